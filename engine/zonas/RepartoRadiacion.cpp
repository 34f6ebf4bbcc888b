#include "engine/zonas/RepartoRadiacion.h"

#include "engine/elementos/RegistroNombrado.h"
#include "engine/nucleo/RegistroCalculo.h"

#include <algorithm>
#include <numeric>

namespace holva {

namespace {

constexpr int categoriaSuelo = 3;

void dividirPorSuma(std::vector<float>::iterator inicio, std::vector<float>::iterator fin) {
    const float suma = std::accumulate(inicio, fin, 0.0f);
    if (suma > 0)
        std::for_each(inicio, fin, [suma](float& x) { x /= suma; });
}

}  // namespace

int RepartoRadiacion::orientacionCardinal(float azimut) {
    if (azimut > 315.0f || azimut <= 45.0f) return 180;
    if (azimut <= 135.0f) return 270;
    if (azimut <= 225.0f) return 0;
    return 90;
}

std::vector<int> RepartoRadiacion::orientacionesVentanas(const std::vector<float>& azimutsVentanas) {
    std::vector<int> orientaciones;
    for (float azimut : azimutsVentanas) {
        const int o = orientacionCardinal(azimut);
        if (std::find(orientaciones.begin(), orientaciones.end(), o) == orientaciones.end()) orientaciones.push_back(o);
    }
    std::sort(orientaciones.begin(), orientaciones.end());
    return orientaciones;
}

bool RepartoRadiacion::esSuelo(const std::string& elemento, const std::vector<std::string>& suelos) {
    const std::string nombre = sinComillas(elemento);
    return std::any_of(suelos.begin(), suelos.end(), [&](const std::string& s) { return sinComillas(s) == nombre; });
}

std::vector<float> RepartoRadiacion::repartoAproximado(const std::vector<Superficie>& superficies, float fs, float ff,
                                                       bool habitable, const std::string& zona,
                                                       RegistroCalculo& registro) {
    float areaSuelos = 0.0f, areaOtras = 0.0f;
    bool haySuelo = false;
    for (const Superficie& s : superficies) {
        (s.suelo ? areaSuelos : areaOtras) += float(s.multiplicidad) * s.area;
        haySuelo = haySuelo || s.suelo;
    }
    if (habitable) registro.comprobar(haySuelo, "La zona " + zona + " no tiene definido ning\xFAn suelo");
    const float divisor = 1.0f - fs * ff;
    std::vector<float> reparto;
    reparto.reserve(superficies.size());
    for (const Superficie& s : superficies)
        reparto.push_back(s.suelo ? (1.0f - ff) * fs / divisor * s.area / areaSuelos
                                  : (1.0f - fs) / divisor * s.area / areaOtras);
    return reparto;
}

std::vector<float> RepartoRadiacion::normalizarReparto(int tipo, bool conMuebles, std::vector<float> resultados0,
                                                       std::vector<float> resultados1, const std::vector<int>& grupo,
                                                       const std::vector<int>& categoria, int nSuelos) {
    dividirPorSuma(resultados0.begin(), resultados0.end() - 1);
    dividirPorSuma(resultados1.begin(), resultados1.end() - 1);
    std::vector<float> reparto(grupo.size());
    for (size_t i = 0; i < grupo.size(); ++i) {
        const size_t g = size_t(grupo[i]);
        reparto[i] = tipo == 0 ? resultados0[g] : (tipo == 1 ? resultados1[g] : 0.5f * (resultados0[g] + resultados1[g]));
        if (conMuebles && categoria[i] == categoriaSuelo && tipo != 0) {
            const float muebles =
                tipo == 1 ? resultados1.back() : 0.5f * (resultados0.back() + resultados1.back());
            reparto[i] += muebles / float(nSuelos);
        }
    }
    dividirPorSuma(reparto.begin(), reparto.end());
    return reparto;
}

}  // namespace holva
