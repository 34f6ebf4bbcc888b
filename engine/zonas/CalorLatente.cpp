#include "engine/zonas/CalorLatente.h"

#include <bit>

namespace holva {

namespace {

constexpr float presionAtmosferica = 101325.0f;

std::uint64_t bits(float a, float b) {
    return std::uint64_t(std::bit_cast<std::uint32_t>(a)) << 32 | std::bit_cast<std::uint32_t>(b);
}

}  // namespace

const CorrienteAire& CalorLatente::exterior(float t, float w) {
    const auto entradas = bits(t, w);
    for (int k : {ultimoExterior_, 1 - ultimoExterior_}) {
        const Estado& e = exteriores_[size_t(k)];
        if (e.hecho && e.entradas == entradas) {
            ultimoExterior_ = k;
            return e.aire;
        }
    }
    ultimoExterior_ = 1 - ultimoExterior_;
    Estado& e = exteriores_[size_t(ultimoExterior_)];
    e.entradas = entradas;
    e.aire.pont_w(t, w, presionAtmosferica);
    e.hecho = true;
    return e.aire;
}

const CorrienteAire& CalorLatente::zona(float t, float hr) {
    const auto entradas = bits(t, hr);
    if (!zona_.hecho || zona_.entradas != entradas) {
        zona_.entradas = entradas;
        zona_.aire.pont_hr(t, hr * 100.0f, presionAtmosferica);
        zona_.hecho = true;
    }
    return zona_.aire;
}

float CalorLatente::caudalMasico(float tExterior, float wExterior, float caudal) {
    CorrienteAire entrada = exterior(tExterior, wExterior);
    entrada.ponm(caudal, "m3/s");
    return entrada.m;
}

float CalorLatente::calcular(float tExterior, float wExterior, float tZona, float hrZona, float caudal, float& masa) {
    masa = caudalMasico(tExterior, wExterior, caudal);
    if (masa <= 0.0f) return 0.0f;
    CorrienteAire entrada = exterior(tExterior, wExterior);
    entrada.m = masa;
    CorrienteAire aire = zona(tZona, hrZona);
    aire.ponm(masa, "kg/s");
    // dameQLat gives the heat that brings the outdoor air to the zone's humidity; the
    // zone gains its opposite, as the load tables and the coil total take it.
    return -dameQLat(entrada, aire);
}

}  // namespace holva
