#include "engine/zonas/FactoresPropios.h"

#include "engine/conduccion/FuncTran.h"
#include "engine/conduccion/MemoriaCalculos.h"
#include "engine/nucleo/RegistroCalculo.h"
#include "engine/nucleo/ValoresPorDefecto.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <numeric>

namespace holva {

namespace {

constexpr int maxIntercambios = 100;
constexpr float toleranciaIntercambio = 0.0001f;
// Exchanges kept for zones alike.
constexpr std::size_t capacidadMemoriaIntercambio = 16;
// Terms convolved side by side; the excitation is kept with this many zeros on either side.
constexpr int bloque = 32;

// Drops the first term; returns the sum of the remaining ones.
float desplazar(std::vector<float>& s) {
    std::rotate(s.begin(), s.begin() + 1, s.end());
    s.back() = 0.0f;
    return std::accumulate(s.begin(), s.end(), 0.0f);
}

// x[t] for t0 <= t < t0 + ancho: the sum over k = 1..t of the surface's response at k times
// the radiant excitation m at t - k + 1, each term added in ascending k (r4 before r3) as a
// single running sum would; the block's terms are independent sums kept side by side.
template <bool conR3>
void convolucionarBloque(const float* m, const float* r4, const float* r3, int t0, int ancho, float* x) {
    float suma[bloque] = {};
    const int comunes = ancho == bloque ? t0 : 0;
    for (int k = 1; k <= comunes; ++k) {
        const float* mk = m + t0 - k + 1;
        for (int j = 0; j < bloque; ++j) suma[j] += r4[k] * mk[j];
        if constexpr (conR3)
            for (int j = 0; j < bloque; ++j) suma[j] += r3[k] * mk[j];
    }
    for (int j = 0; j < ancho; ++j) {
        const int t = t0 + j;
        for (int k = comunes + 1; k <= t; ++k) {
            suma[j] += r4[k] * m[t - k + 1];
            if constexpr (conR3) suma[j] += r3[k] * m[t - k + 1];
        }
        x[j] = suma[j];
    }
}

// Eight terms side by side: one register where the processor has AVX, two elsewhere.
using Ocho = float __attribute__((vector_size(8 * sizeof(float))));

// The same sums with the excitation read as zero at and before t = 0: every sum of the block
// runs on to k = t0 + ancho - 1, the terms past its own t adding a finite response times zero.
// A running sum that starts at +0 is never -0, and adding a zero of either sign leaves any
// other sum as it is, so the block needs no uneven tail and keeps its sums in registers.
// For the same reason the sums stop at kFin: past it the response is zero and the excitation finite.
template <bool conR3>
[[gnu::always_inline]] inline void sumarConCeros(const float* m, const float* r4, const float* r3, int t0, int ancho,
                                                 int kFin, float* x) {
    static_assert(bloque == 32);
    Ocho s0{}, s1{}, s2{}, s3{};
    for (int k = 1; k < std::min(t0 + ancho, kFin); ++k) {
        const float* mk = m + t0 - k + 1;
        Ocho m0, m1, m2, m3;
        std::memcpy(&m0, mk, sizeof m0);
        std::memcpy(&m1, mk + 8, sizeof m1);
        std::memcpy(&m2, mk + 16, sizeof m2);
        std::memcpy(&m3, mk + 24, sizeof m3);
        s0 += r4[k] * m0;
        s1 += r4[k] * m1;
        s2 += r4[k] * m2;
        s3 += r4[k] * m3;
        if constexpr (conR3) {
            s0 += r3[k] * m0;
            s1 += r3[k] * m1;
            s2 += r3[k] * m2;
            s3 += r3[k] * m3;
        }
    }
    float suma[bloque];
    std::memcpy(suma, &s0, sizeof s0);
    std::memcpy(suma + 8, &s1, sizeof s1);
    std::memcpy(suma + 16, &s2, sizeof s2);
    std::memcpy(suma + 24, &s3, sizeof s3);
    std::copy_n(suma, ancho, x);
}

// Built for AVX as well, taken where the processor has it: each lane does the same
// single-precision operations either way, so the sums are the same bit for bit.
[[gnu::target_clones("avx", "default")]] void convolucionarConCerosR3(const float* m, const float* r4, const float* r3,
                                                                      int t0, int ancho, int kFin, float* x) {
    sumarConCeros<true>(m, r4, r3, t0, ancho, kFin, x);
}

[[gnu::target_clones("avx", "default")]] void convolucionarConCerosR4(const float* m, const float* r4, int t0,
                                                                      int ancho, int kFin, float* x) {
    sumarConCeros<false>(m, r4, nullptr, t0, ancho, kFin, x);
}

// media[t] = media[t] + peso * x[t], eight terms at a time where they fit: each term the
// same single-precision operations as one at a time.
[[gnu::target_clones("avx", "default")]] void acumularPonderada(float* media, const float* x, float peso, int n) {
    int t = 0;
    for (; t + 8 <= n; t += 8) {
        Ocho a, b;
        std::memcpy(&a, media + t, sizeof a);
        std::memcpy(&b, x + t, sizeof b);
        a = a + peso * b;
        std::memcpy(media + t, &a, sizeof a);
    }
    for (; t < n; ++t) media[t] = media[t] + peso * x[t];
}

// m[t] = hr * media[t] for 1 <= t < n; whether all of them are finite (x - x is zero for a
// finite x and NaN otherwise, and a NaN stays in the sum).
[[gnu::target_clones("avx", "default")]] bool escalarRadiante(const float* media, float hr, int n, float* m) {
    Ocho resto{};
    float restoSuelto = 0.0f;
    int t = 1;
    for (; t + 8 <= n; t += 8) {
        Ocho a;
        std::memcpy(&a, media + t, sizeof a);
        a = hr * a;
        resto += a - a;
        std::memcpy(m + t, &a, sizeof a);
    }
    for (; t < n; ++t) {
        m[t] = hr * media[t];
        restoSuelto += m[t] - m[t];
    }
    for (int j = 0; j < 8; ++j) restoSuelto += resto[j];
    return restoSuelto == 0.0f;
}

bool finitas(const std::vector<float>& v) {
    return std::all_of(v.begin(), v.end(), [](float r) { return std::isfinite(r); });
}

// One past the last term of the surface's response (r4, and r3 when it counts) that is not zero.
int finRespuesta(const FactoresPropios::Superficie& s) {
    int fin = 0;
    for (int k = 0; k < int(s.r4.size()); ++k)
        if (s.r4[size_t(k)] != 0.0f || (s.entreZonas && s.r3[size_t(k)] != 0.0f)) fin = k + 1;
    return fin;
}

}  // namespace

FactoresPropios::FactoresPropios(std::vector<Superficie> superficies, int nT, const ValoresPorDefecto& defectos)
    : superficies_(std::move(superficies)), nT_(nT), hcInt_(defectos.hcInt), hrInt_(defectos.hrInt),
      maxDen_(defectos.maxDen), minNum_(defectos.minNum), maxNum_(defectos.maxNum),
      x_(superficies_.size() * superficies_.size() * size_t(nT)) {
    for (const Superficie& s : superficies_) {
        respuestasFinitas_.push_back(finitas(s.r4) && (!s.entreZonas || finitas(s.r3)));
        finRespuestas_.push_back(finRespuesta(s));
    }
}

// Mean radiant response seen by surface i, the area-weighted response of the others, into
// media_; returns its sum. radiante_ takes hr times it from the second term on.
float FactoresPropios::excitar(int i, int n) {
    std::fill(media_.begin(), media_.end(), 0.0f);
    float areaOtras = 0.0f;
    for (size_t j = 0; j < superficies_.size(); ++j)
        if (int(j) != i) areaOtras += superficies_[j].area;
    if (areaOtras != 0.0f)
        for (size_t j = 0; j < superficies_.size(); ++j)
            if (int(j) != i)
                acumularPonderada(media_.data(), &x_[indice(int(j), n, 0)], superficies_[j].area / areaOtras, nT_);
    radianteFinito_ = escalarRadiante(media_.data(), hrInt_, nT_, radiante_.data() + bloque);
    return std::accumulate(media_.begin(), media_.end(), 0.0f);
}

void FactoresPropios::responder(int i, int n) {
    const Superficie& s = superficies_[size_t(i)];
    float* x = &x_[indice(i, n, 0)];
    for (int t0 = 0; t0 < nT_; t0 += bloque) convolucionar(i, t0, std::min(bloque, nT_ - t0), x + t0);
    if (i == n)
        for (int t = 0; t < nT_; ++t) x[t] += s.r4[size_t(t)] + (s.entreZonas ? s.r3[size_t(t)] : 0.0f);
}

void FactoresPropios::convolucionar(int i, int t0, int ancho, float* x) const {
    const Superficie& s = superficies_[size_t(i)];
    const float* m = radiante_.data() + bloque;
    const float *r4 = s.r4.data(), *r3 = s.r3.data();
    // An infinite or NaN response times zero is no zero: those surfaces keep the uneven tail.
    if (respuestasFinitas_[size_t(i)]) {
        // A zero response term times an infinite or NaN excitation is no zero either.
        const int kFin = radianteFinito_ ? finRespuestas_[size_t(i)] : nT_;
        if (s.entreZonas) convolucionarConCerosR3(m, r4, r3, t0, ancho, kFin, x);
        else convolucionarConCerosR4(m, r4, t0, ancho, kFin, x);
    } else if (s.entreZonas) {
        convolucionarBloque<true>(m, r4, r3, t0, ancho, x);
    } else {
        convolucionarBloque<false>(m, r4, r3, t0, ancho, x);
    }
}

void FactoresPropios::resolverIntercambio(int n) {
    const int nE = int(superficies_.size());
    for (int j = 0; j < nE; ++j)
        for (int t = 0; t < nT_; ++t) x_[indice(j, n, t)] = j == n ? superficies_[size_t(n)].r4[size_t(t)] : 0.0f;
    // The excitation keeps its zeros around the terms excitar writes, and at t = 0.
    radiante_.assign(size_t(nT_ + 2 * bloque), 0.0f);
    media_.resize(size_t(nT_));
    std::vector<float> previa(static_cast<size_t>(nE), 100.0f), suma(static_cast<size_t>(nE));
    for (int ronda = 0; ronda < maxIntercambios; ++ronda) {
        for (int i = 0; i < nE; ++i) {
            suma[size_t(i)] = excitar(i, n);
            responder(i, n);
        }
        bool convergido = true;
        for (int e = 0; e < nE; ++e)
            if (suma[size_t(e)] != 0.0f &&
                std::fabs((suma[size_t(e)] - previa[size_t(e)]) / suma[size_t(e)]) > toleranciaIntercambio)
                convergido = false;
        previa = suma;
        if (convergido) return;
    }
}

// Every surface's exchange depends only on the surfaces' areas and responses: zones alike
// (a space repeated floor after floor) take the answer of the first.
std::string FactoresPropios::claveIntercambio() const {
    std::string clave;
    auto anadir = [&clave](const auto* p, std::size_t n) { clave.append(MemoriaCalculos::bytes(p, n)); };
    anadir(&nT_, 1);
    anadir(&hrInt_, 1);
    for (const Superficie& s : superficies_) {
        const std::size_t tamanos[2] = {s.r3.size(), s.r4.size()};
        anadir(&s.area, 1);
        anadir(&s.entreZonas, 1);
        anadir(tamanos, 2);
        anadir(s.r3.data(), s.r3.size());
        anadir(s.r4.data(), s.r4.size());
    }
    return clave;
}

void FactoresPropios::resolverIntercambios() {
    using M = MemoriaCalculos;
    thread_local MemoriaCalculos memoria(capacidadMemoriaIntercambio);
    const std::string clave = claveIntercambio();
    const auto entradas = {M::Bytes(clave)};
    const std::size_t huella = M::huella(entradas);
    if (memoria.recordar(huella, entradas, {M::destino(x_.data(), x_.size())})) return;
    for (int n = 0; n < int(superficies_.size()); ++n) resolverIntercambio(n);
    memoria.guardar(huella, entradas, {M::bytes(x_.data(), x_.size())});
}

std::vector<float> FactoresPropios::serieConvectiva(const std::vector<float>& reparto) const {
    std::vector<float> s(static_cast<size_t>(nT_));
    const int nE = int(superficies_.size());
    for (int n = 0; n < nE; ++n)
        for (int k = 0; k < nE; ++k)
            for (int t = 0; t < nT_; ++t) s[size_t(t)] += reparto[size_t(k)] * hcInt_ * x_[indice(k, n, t)];
    return s;
}

void FactoresPropios::ajustarFuncionTransferencia(FactoresPonderacion& factores, std::vector<float> s,
                                                  std::vector<float>& terminos, int& nTerminos) {
    FuncTran ajuste(nT_, maxDen_, maxNum_);
    std::vector<double> resultado;
    if (factores.nW == 0) {
        ajuste.ajustarSerie(maxDen_, minNum_ + 4, maxNum_, nT_, s.data(), 0.0f);
        std::vector<double> w;
        ajuste.dameDenominador(factores.nW, w);
        std::fill(factores.w.begin(), factores.w.end(), 0.0f);
        std::transform(w.begin(), w.begin() + long(std::min(w.size(), factores.w.size())), factores.w.begin(),
                       [](double v) { return float(v); });
    } else {
        ajuste.ajustarSerieConDenominador(minNum_ + 4, maxNum_, factores.nW, factores.w.data(), nT_, s.data(), 0.0f);
    }
    ajuste.dameNumerador(nTerminos, resultado);
    std::fill(terminos.begin(), terminos.end(), 0.0f);
    nTerminos = std::min(nTerminos, int(terminos.size()));
    std::transform(resultado.begin(), resultado.begin() + nTerminos, terminos.begin(),
                   [](double v) { return float(v); });
}

void FactoresPropios::calcular(FactoresPonderacion& factores, const std::vector<float>& repartoArea,
                               const std::vector<float>& repartoSolar, const std::function<float()>& cargaUnitaria,
                               const std::string& zona, RegistroCalculo& registro, float conductanciaInmediata) {
    factores.limpiar();
    resolverIntercambios();

    int nConduccion = 0, nSolar = 0;
    auto s = serieConvectiva(repartoArea);
    auto sAire = s;
    desplazar(s);
    ajustarFuncionTransferencia(factores, s, factores.numConduccionPropio, nConduccion);

    const float areaTotal = std::accumulate(superficies_.begin(), superficies_.end(), 0.0f,
                                            [](float a, const Superficie& e) { return a + e.area; });
    const float x = areaTotal * hcInt_;
    const std::string mensaje = "Error en la definici\xF3n geom\xE9trica y/o constructiva del espacio: " + zona;
    registro.comprobar(nT_ > 1 && sAire[1] > 0.0f, mensaje);
    registro.comprobar(sAire[1] < 1.0f, mensaje);
    sAire[1] = (1.0f - sAire[1]) * x;
    for (int t = 2; t < nT_; ++t) sAire[size_t(t)] *= -x;
    float sigma = desplazar(sAire);
    // The faces' series hold no bridge: its conductance answers the air at once, in the first
    // term, and not in the last, which makes up the steady load.
    sAire.front() += conductanciaInmediata;
    sigma += conductanciaInmediata;
    sAire.back() = cargaUnitaria() - sigma;
    ajustarFuncionTransferencia(factores, sAire, factores.g, factores.nG);

    // The responses do not depend on the distribution: the solar fit reuses them.
    ajustarFuncionTransferencia(factores, [&] {
        auto solar = serieConvectiva(repartoSolar);
        desplazar(solar);
        return solar;
    }(), factores.numSolarPropio, nSolar);
}

}  // namespace holva
