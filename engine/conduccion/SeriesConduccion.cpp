/*
 * Turns a layered construction into transfer-function series. The finite-difference model gives
 * pulse responses and eigenvalues, the eigenvalues become poles, and one FuncTran object fits a
 * numerator to each response over those shared poles. The catalogue stores each result under its
 * full set of inputs, so an equal construction is derived once.
 */
#include "engine/conduccion/SeriesConduccion.h"

#include "engine/conduccion/FiniteDifferences.h"
#include "engine/conduccion/FuncTran.h"
#include "engine/nucleo/ValoresPorDefecto.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace holva {

namespace {

struct Respuestas {
    std::vector<double> x1, y1, y2, z2;   // face-0 self, cross (pulse on 0), cross (pulse on 1), face-1 self
};

// Both runs use the same model, so reiniciar comes between them to keep the first pulse out of the
// second pair of responses.
Respuestas respuestasImpulso(FiniteDifferences& modelo, int pasos) {
    const auto n = size_t(pasos);
    Respuestas r{std::vector<double>(n), std::vector<double>(n), std::vector<double>(n), std::vector<double>(n)};
    std::vector<double> pulso(n, 0.0), cero(n, 0.0);
    if (n > 0) pulso[0] = 1.0;
    modelo.simular(r.x1.data(), r.y1.data(), pulso.data(), cero.data(), pasos);
    modelo.reiniciar(0.0f);
    modelo.simular(r.y2.data(), r.z2.data(), cero.data(), pulso.data(), pasos);
    return r;
}

double suma(const std::vector<double>& v) { return std::accumulate(v.begin(), v.end(), 0.0); }

// Poles exp(lambda dt) of the slowest eigenvalues: from the last (slowest) backwards
// while |lambda| <= ratio x |slowest|.
std::vector<double> polosDelModelo(const FiniteDifferences& modelo, const AjusteConduccion& ajuste) {
    const std::vector<double>& valores = modelo.dameValoresPropios();
    std::vector<double> polos;
    // `valores` must not be empty. With a ratio of 50 and a slowest eigenvalue of -1e-5, values
    // down to -5e-4 are kept; at 3600 s the slowest gives the pole exp(-0.036) = 0.965.
    const double lento = std::fabs(valores.back());
    for (auto v = valores.rbegin(); v != valores.rend(); ++v) {
        if (std::fabs(*v) > double(ajuste.razonValores) * lento) break;
        polos.push_back(std::exp(*v * double(ajuste.pasoPolos)));
    }
    return polos;
}

void podar(std::vector<double>& polos) {
    // After an erase m stays put, so the next pole is compared with the same kept one: from 0.9,
    // 0.8995, 0.5 the second goes and 0.5 is measured against 0.9. The first pole is never
    // dropped.
    for (size_t m = 1; m < polos.size();) {
        if (polos[m] < 0.001f || polos[m - 1] - polos[m] < 0.001f)
            polos.erase(polos.begin() + long(m));
        else
            ++m;
    }
}

}  // namespace

SeriesConduccion derivarSeriesConduccion(Global2& global, const CapasConstruccion& capas, float u,
                                         const AjusteConduccion& ajuste) {
    FiniteDifferences modelo(global, "THERMAL", "constant", capas.numCapas(), capas.conductividad.data(),
                             capas.densidad.data(), capas.calorEspecifico.data(), capas.espesor.data(), 0.0f,
                             ajuste.pasoModelo);
    const int pasos = ajuste.numPasos;
    const Respuestas r = respuestasImpulso(modelo, pasos);
    const std::vector<double>* cruzada = &r.y2;
    // Each error is the relative gap between a face's own response and its cross response, which
    // cancel in a perfect steady balance. Sums of -2.0 and 1.9 give 0.05, -2.0 and 1.98 give 0.01.
    // A tie or a NaN selects y1.
    if (ajuste.elegirCruzada) {
        const double e1 = std::fabs((suma(r.x1) + suma(r.y1)) / suma(r.x1));
        const double e2 = std::fabs((suma(r.z2) + suma(r.y2)) / suma(r.z2));
        if (!(e2 < e1)) cruzada = &r.y1;
    }
    SeriesConduccion s;
    s.polos = polosDelModelo(modelo, ajuste);
    if (ajuste.podarPolos) podar(s.polos);

    FuncTran ajustador(pasos, ajuste.maxDen, ajuste.maxNum);
    const int c = int(s.polos.size());
    int nx = 0, nd = 0, nz = 0, ny = 0;
    // Each numerator is read before the next fit replaces it. The denominator is read once, since
    // the three fits share the same poles.
    ajustador.ajustarSerieConPolos(ajuste.inicioAjuste, pasos, r.x1.data(), c, s.polos.data(), u, true);
    ajustador.dameNumerador(nx, s.x);
    ajustador.dameDenominador(nd, s.d);
    ajustador.ajustarSerieConPolos(ajuste.inicioAjuste, pasos, r.z2.data(), c, s.polos.data(), u, true);
    ajustador.dameNumerador(nz, s.z);
    ajustador.ajustarSerieConPolos(ajuste.inicioAjuste, pasos, cruzada->data(), c, s.polos.data(), u, false);
    ajustador.dameNumerador(ny, s.y);
    // Zeros pad the shorter series to a common length without changing their sums: lengths 5, 4, 5
    // and 6 all become 6.
    s.n = std::max({nx, nd, nz, ny});
    for (auto* v : {&s.x, &s.y, &s.z, &s.d}) v->resize(size_t(s.n), 0.0);
    return s;
}

AjusteConduccion ajusteDeDefectos(const ValoresPorDefecto& d, float pasoModelo, float pasoPolos) {
    AjusteConduccion a;
    a.numPasos = d.nfrMuros;
    a.inicioAjuste = d.minNum;
    a.razonValores = d.eigenRatio;
    a.pasoModelo = pasoModelo;
    a.pasoPolos = pasoPolos;
    a.maxDen = d.maxDen;
    a.maxNum = d.maxNum;
    return a;
}

// There is no history, so d is just 1. With u = 0.5 and faces at 20 and 10 degrees, face 0 gets
// -10 + 5 = -5 W/m2.
SeriesConduccion seriesTransmitancia(float u) {
    SeriesConduccion s;
    s.n = 1;
    s.x = {-double(u)};
    s.y = {double(u)};
    s.z = {-double(u)};
    s.d = {1.0};
    return s;
}

const SeriesConduccion& CatalogoFuncionesTransferencia::dame(Global2& global, const CapasConstruccion& capas,
                                                             float u, const AjusteConduccion& a) {
    // Everything that shapes the result must be in the key, so a new field of AjusteConduccion
    // belongs here too. Three layers make 10 + 12 = 22 floats.
    std::vector<float> clave = {float(a.numPasos), float(a.inicioAjuste), a.razonValores, a.pasoModelo,
                                a.pasoPolos,       float(a.podarPolos),   float(a.elegirCruzada),
                                float(a.maxDen),   float(a.maxNum),       u};
    for (const auto* v : {&capas.espesor, &capas.conductividad, &capas.densidad, &capas.calorEspecifico})
        clave.insert(clave.end(), v->begin(), v->end());
    auto it = series_.find(clave);
    // Map insertions leave existing references valid, so one returned earlier holds for the
    // catalogue's lifetime.
    if (it == series_.end()) it = series_.emplace(clave, derivarSeriesConduccion(global, capas, u, a)).first;
    return it->second;
}

}  // namespace holva
