#include "SeriesSuperficie.h"

#include "engine/conduccion/MemoriaCalculos.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace holva {

namespace {

constexpr double kGrado = 0.01745329251994;
constexpr float kAlturaMinima = 2.0f;   // degrees: lower suns give no beam
// Series kept for repeats: enough for the orientations and shadings of a building's facades.
constexpr std::size_t capacidadMemoria = 16;

// The sun's direction in an hour, the same for every surface: the sine of its altitude, the
// parts of its direction east and north as the cosine of its incidence takes them, and its
// place on the sunlit tables' grid.
struct SolHora {
    double sh;
    double este, norte;   // -cos(h) sin(A), cos(h) cos(A)
    TablaSoleamiento::Posicion posicion;
};

bool mismosBits(const std::vector<float>& a, const std::vector<float>& b) {
    return a.size() == b.size() && (a.empty() || std::memcmp(a.data(), b.data(), a.size() * sizeof(float)) == 0);
}

// The sun of every hour of the weather, taken once for all the surfaces of a run.
const std::vector<SolHora>& solDe(const SeriesClima& clima) {
    thread_local std::vector<float> azimut, cenit;
    thread_local std::vector<SolHora> sol;
    if (mismosBits(azimut, clima.azimutSol) && mismosBits(cenit, clima.cenitSol) && !sol.empty()) return sol;
    azimut = clima.azimutSol;
    cenit = clima.cenitSol;
    sol.resize(std::min(azimut.size(), cenit.size()));
    for (size_t i = 0; i < sol.size(); ++i) {
        const float A = azimut[i], h = 90.0f - cenit[i];
        const double ch = std::cos(h * kGrado);
        sol[i] = {std::sin(h * kGrado), -ch * std::sin(A * kGrado), ch * std::cos(A * kGrado),
                  TablaSoleamiento::posicion(TablaSoleamiento::azimutSolar(A), h)};
    }
    return sol;
}

}  // namespace

ConstantesExteriores ConstantesExteriores::de(const ValoresPorDefecto& d) {
    ConstantesExteriores c;
    c.hcExt = d.hcExt;
    c.hrExt = d.hrExt;
    c.hrExtLeido = d.hrExtLeido == 'S';
    c.emisividad = d.emisividad;
    c.reflectanciaSuelo = d.reflectanciaSuelo;
    c.factorCieloDefecto = d.ffSkyC;
    return c;
}

float ConstantesExteriores::hRadiacion(float tRadiante) const {
    if (hrExtLeido) return hrExt;
    const double t = tRadiante + 273.15;
    return float(emisividad * 2.268e-7 * t * t * t);
}

// Surfaces of the same orientation and shading share their series: a building's many
// facades are a few of each.
void SeriesSuperficie::calcular(const SeriesClima& clima, const Vector3& n,
                                const SombraSuperficie& sombra, const ConstantesExteriores& k,
                                bool sombrear) {
    dimensionar(size_t(clima.dameNumeroHoras()), sombra.esVentana);
    using M = MemoriaCalculos;
    auto serie = [](const std::vector<float>& v) { return M::bytes(v.data(), v.size()); };
    const auto entradas = {serie(clima.tSeca), serie(clima.tCielo), serie(clima.radDirectaHor),
                           serie(clima.radDifusaHor), serie(clima.azimutSol), serie(clima.cenitSol),
                           serie(clima.humedadAbs), M::bytes(&n.x, 1), M::bytes(&n.y, 1), M::bytes(&n.z, 1),
                           M::bytes(sombra.tabla.datos(), TablaSoleamiento::kValores), M::bytes(&sombra.factorCielo, 1),
                           M::bytes(&sombra.esVentana, 1),
                           M::bytes(sombra.tablaObstaculos.datos(), TablaSoleamiento::kValores),
                           M::bytes(&sombra.factorCieloObstaculos, 1), M::bytes(&k.hcExt, 1), M::bytes(&k.hrExt, 1),
                           M::bytes(&k.hrExtLeido, 1), M::bytes(&k.emisividad, 1), M::bytes(&k.reflectanciaSuelo, 1),
                           M::bytes(&k.factorCieloDefecto, 1), M::bytes(&sombrear, 1)};
    std::vector<float>* const salidas[] = {&radDirecta,          &radDifusa,           &anguloIncidencia,
                                           &tRadiante,           &tAire,               &humedad,
                                           &hConvExt,            &hRadExt,             &tCieloSup,
                                           &radDirectaSinSombra, &radDirectaObstaculos, &radDifusaDefecto,
                                           &radDifusaObstaculos};
    auto destino = [&](int i) { return M::destino(salidas[i]->data(), salidas[i]->size()); };
    auto resultado = [&](int i) { return serie(*salidas[i]); };
    thread_local MemoriaCalculos memoria(capacidadMemoria);
    const size_t huella = M::huella(entradas);
    if (memoria.recordar(huella, entradas,
                         {destino(0), destino(1), destino(2), destino(3), destino(4), destino(5), destino(6),
                          destino(7), destino(8), destino(9), destino(10), destino(11), destino(12)}))
        return;
    calcularHoras(clima, n, sombra, k, sombrear);
    memoria.guardar(huella, entradas,
                    {resultado(0), resultado(1), resultado(2), resultado(3), resultado(4), resultado(5),
                     resultado(6), resultado(7), resultado(8), resultado(9), resultado(10), resultado(11),
                     resultado(12)});
}

void SeriesSuperficie::calcularSinMemoria(const SeriesClima& clima, const Vector3& n, const SombraSuperficie& sombra,
                                          const ConstantesExteriores& k, bool sombrear) {
    dimensionar(size_t(clima.dameNumeroHoras()), sombra.esVentana);
    calcularHoras(clima, n, sombra, k, sombrear);
}

// Every hour of every series is written by calcularHoras: no series is cleared first.
void SeriesSuperficie::dimensionar(size_t horas, bool ventana) {
    for (auto* s : {&radDirecta, &radDifusa, &anguloIncidencia, &tRadiante, &tAire, &humedad,
                    &hConvExt, &hRadExt, &tCieloSup})
        s->resize(horas);
    for (auto* s : {&radDirectaSinSombra, &radDirectaObstaculos, &radDifusaDefecto,
                    &radDifusaObstaculos})
        s->resize(ventana ? horas : 0);
}

void SeriesSuperficie::calcularHoras(const SeriesClima& clima, const Vector3& n, const SombraSuperficie& sombra,
                                     const ConstantesExteriores& k, bool sombrear) {
    const size_t horas = size_t(clima.dameNumeroHoras());
    const float F = sombra.factorCielo;
    const float rho = k.reflectanciaSuelo;
    auto difusa = [&](float f, float Id, float Ib) { return rho * (1.0f - f) * (Id + Ib) + f * Id; };
    const std::vector<SolHora>& sol = solDe(clima);
    std::copy_n(clima.tSeca.begin(), horas, tAire.begin());
    std::copy_n(clima.tCielo.begin(), horas, tCieloSup.begin());
    std::copy_n(clima.humedadAbs.begin(), horas, humedad.begin());
    std::fill(hConvExt.begin(), hConvExt.end(), k.hcExt);
    for (size_t i = 0; i < horas; ++i) {
        const float Ta = clima.tSeca[i], Ts = clima.tCielo[i];
        const float Ib = clima.radDirectaHor[i], Id = clima.radDifusaHor[i];
        const float h = 90.0f - clima.cenitSol[i];
        tRadiante[i] = F * Ts + (1.0f - F) * Ta;
        hRadExt[i] = k.hRadiacion(tRadiante[i]);
        // Without sun on the surface: no beam, incidence 0.
        float angulo = 0.0f, directa = 0.0f, directaObstaculos = 0.0f, directaSinSombra = 0.0f;
        if (h >= kAlturaMinima) {
            const SolHora& s = sol[i];
            const double sh = s.sh;
            const double c = s.este * n.x - s.norte * n.y + sh * n.z;
            if (c > 0.0) {
                angulo = c >= 1.0 ? 0.0f : float(std::acos(c) / kGrado);
                const double R = sh == 0.0 ? 0.0 : std::fabs(c) / std::fabs(sh);
                const float S = sombrear ? sombra.tabla.fraccionSoleadaEn(s.posicion) : 1.0f;
                directa = float(S * R * Ib);
                if (sombra.esVentana) {
                    directaObstaculos = float(sombra.tablaObstaculos.fraccionSoleadaEn(s.posicion) * R * Ib);
                    directaSinSombra = float(R * Ib);
                }
            }
        }
        anguloIncidencia[i] = angulo;
        radDirecta[i] = directa;
        radDifusa[i] = difusa(F, Id, Ib);
        if (sombra.esVentana) {
            radDirectaObstaculos[i] = directaObstaculos;
            radDirectaSinSombra[i] = directaSinSombra;
            radDifusaObstaculos[i] = difusa(sombra.factorCieloObstaculos, Id, Ib);
            radDifusaDefecto[i] = difusa(k.factorCieloDefecto, Id, Ib);
        }
    }
}

}  // namespace holva
