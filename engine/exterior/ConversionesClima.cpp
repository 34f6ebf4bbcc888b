#include "engine/exterior/ConversionesClima.h"

#include "engine/nucleo/AnoClimatico.h"
#include "engine/numerico/CorrienteAire.h"

#include <bit>
#include <cmath>

namespace holva {

void ConversionesClima::radiacionHorizontal(float directaNormal, float global, float cenit, float& directa,
                                            float& difusa) {
    directa = float(directaNormal * std::cos(cenit * 3.141592654 / 180.0));
    difusa = global - directa;
    if (difusa < 0.0f) difusa = 0.0f;
}

float ConversionesClima::temperaturaCielo(float seco, float rocio, float nubes) {
    const double despejado = 0.787 + 0.764 * std::log((rocio + 273.15) / 273.15);
    const double e = despejado * (1.0 + 0.0224 * nubes - 0.0035 * nubes * nubes + 0.00028 * nubes * nubes * nubes);
    return float((seco + 273.15) * std::pow(e, 0.25) - 273.15);
}

namespace {

EstadosAire::Estado estadoAire(float seco, float humedo, float presion) {
    CorrienteAire aire;
    aire.pont_th(seco, humedo, presion);
    // The dew point lies just below the wet bulb: the search starts there.
    return {aire.dame("hr"), CorrienteAire::tsat(aire.dame("pv"), humedo), aire.dame("w")};
}

}  // namespace

const EstadosAire::Estado& EstadosAire::de(float secoBruto, float humedoBruto, float presionBruta, float seco,
                                           float humedo, float presion) {
    const Clave clave{std::bit_cast<std::uint32_t>(secoBruto), std::bit_cast<std::uint32_t>(humedoBruto),
                      std::bit_cast<std::uint32_t>(presionBruta)};
    auto it = estados_.find(clave);
    if (it == estados_.end()) it = estados_.emplace(clave, estadoAire(seco, humedo, presion)).first;
    return it->second;
}

HoraClima ConversionesClima::convertir(const AnoClimatico& a, int i, float cenit, EstadosAire& estados) {
    const size_t k = size_t(i);
    HoraClima h;
    h.seco = celsius(a.seco.at(k));
    h.humedo = celsius(a.humedo[k]);
    h.presion = pascales(a.presion[k]);
    const EstadosAire::Estado& e = estados.de(a.seco[k], a.humedo[k], a.presion[k], h.seco, h.humedo, h.presion);
    h.humedadRelativa = e.humedadRelativa;
    h.rocio = e.rocio;
    h.humedad = e.humedad;
    radiacionHorizontal(irradiancia(a.directa[k]), irradiancia(a.total[k]), cenit, h.directaHorizontal,
                        h.difusaHorizontal);
    h.viento = vientoMetrosSegundo(a.viento[k]);
    h.direccion = direccionGrados(a.direccion[k]);
    h.nubes = a.nubes[k];
    h.cielo = temperaturaCielo(h.seco, h.rocio, h.nubes);
    return h;
}

}  // namespace holva
