#include "engine/conduccion/FuncTran.h"

#include "engine/conduccion/CuatroHoras.h"
#include "engine/conduccion/MemoriaCalculos.h"
#include "engine/nucleo/AlgebraDensa.h"
#include "engine/nucleo/FinCalculo.h"
#include "engine/nucleo/ValoresPorDefecto.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <complex>
#include <cstdint>
#include <cstring>
#include <limits>
#include <numeric>
#include <string>

namespace holva {

namespace {

// The periodic first day is repeated until its fluxes stop changing (relative to the
// day's largest flux of either face), at most this many times: a heavy element forgets its
// start from rest only after weeks, far more than a few passes.
constexpr int maxPasadasCalentamiento = 5000;
constexpr double toleranciaPeriodica = 1e-7;
// A surface balance whose first day has not settled after this many passes has a mode that
// dies out only over months (a ground slab): its periodic day is solved for directly.
constexpr int pasadasAntesDeResolverDia = 50;

// Largest change of `dia` since `anterior` and its largest value; `anterior` takes `dia`.
// A maximum does not depend on the order its values are taken in (an undefined one is never
// taken): four are kept side by side and joined.
struct CambioDia {
    double cambio = 0.0, escala = 0.0;
};

template <typename T>
CambioDia cambioDia(const T* dia, int n, std::vector<double>& anterior) {
    constexpr int carriles = 4;
    double cambio[carriles] = {}, escala[carriles] = {};
    for (int i = 0; i < n; ++i) {
        const int c = i % carriles;
        cambio[c] = std::max(cambio[c], std::fabs(double(dia[i]) - anterior[size_t(i)]));
        escala[c] = std::max(escala[c], std::fabs(double(dia[i])));
        anterior[size_t(i)] = double(dia[i]);
    }
    return {std::max(std::max(cambio[0], cambio[1]), std::max(cambio[2], cambio[3])),
            std::max(std::max(escala[0], escala[1]), std::max(escala[2], escala[3]))};
}

// The larger change of two faces' days relative to the larger flux of both: a face that
// carries no flux (a ground face of deviations) holds rounding noise, whose own relative
// change never falls.
double cambioRelativo(CambioDia a, CambioDia b) {
    const double cambio = std::max(a.cambio, b.cambio), escala = std::max(a.escala, b.escala);
    return escala > 0.0 ? cambio / escala : cambio;
}

constexpr int maxTerminosFiltro = 24;
// Results kept for repeats: enough for the repeats of a floor of spaces.
constexpr std::size_t capacidadMemoriaFiltro = 96;
constexpr std::size_t capacidadMemoriaBalance = 24;
// Hours a filter may read from the history of its first day; from here on it reads its
// own series only, and each hour is filtered once.
constexpr int horasConHistoria = FuncTran::periodoDia + 1;
static_assert(horasConHistoria >= maxTerminosFiltro);

// The stretches of the run being calculated (one run at a time in a process).
FuncTran::Tramos tramosCorrida;

// The numerator's share of hours desde..m-1 of a filter (desde >= a - 1) into u, each hour's
// terms added in ascending order as the filter adds them; eight hours are summed side by side.
void parteNumerador(int a, const float* v, int desde, int m, const float* x, float* u) {
    constexpr int bloque = 8;
    int i0 = desde;
    for (; i0 + bloque <= m; i0 += bloque) {
        float suma[bloque] = {};
        for (int k = 0; k < a; ++k)
            for (int j = 0; j < bloque; ++j) suma[j] += v[k] * x[i0 + j - k];
        std::copy_n(suma, bloque, u + i0);
    }
    for (; i0 < m; ++i0) {
        float suma = 0.0f;
        for (int k = 0; k < a; ++k) suma += v[k] * x[i0 - k];
        u[i0] = suma;
    }
}

// The numerator's share of the first n hours of a filter, the input before hour 0 read
// from its history hx.
void numeradorPrimerDia(int a, const float* v, const float* x, const float* hx, int n, float* u) {
    for (int i = 0; i < n; ++i) {
        float suma = 0.0f;
        for (int k = 0; k < a; ++k) suma += v[k] * (k <= i ? x[i - k] : hx[k - i]);
        u[i] = suma;
    }
}
constexpr int maxCorrecciones = 100;
// Numerator terms cut off a fitted self series, and a cross series' share of its largest term.
constexpr double corteAbsoluto = 1e-5;
constexpr double corteRelativo = 1e-10;
// Largest stray of a fitted step response, as a share of its total, that a lower order may
// keep; and the largest imaginary part of a pole taken as real.
constexpr double toleranciaAjuste = 1e-3;
constexpr double toleranciaRaizReal = 1e-9;

// One series being filtered. Several filters run side by side, hour by hour, so that each
// one's chain of subtractions overlaps the others'.
class FiltroEnCurso {
public:
    FiltroEnCurso(int a, const float* v, int b, const float* w, int m, const float* x, float* y, bool periodico)
        : a_(a), b_(b), m_(m), primerDia_(std::min(m, horasConHistoria)), periodico_(periodico), v_(v), w_(w),
          x_(x), y_(y), hx_(maxTerminosFiltro + 1, 0.0f), numeradorDia_(size_t(primerDia_) + 1),
          salida_(size_t(maxTerminosFiltro + primerDia_), 0.0f) {
        numeradorPrimerDia(a_, v_, x_, hx_.data(), primerDia_, numeradorDia_.data());
    }

    bool enPrimerDia() const { return i_ < primerDia_; }
    int primerDia() const { return primerDia_; }

    // A periodic first day is the one the recursion repeats for ever: it starts from the
    // hours it ends with, and its input before hour 0 is the end of the day. A pass is
    // affine in the b - 1 hours it starts from, s -> M s + c, and those of the periodic day
    // solve (I - M) s = c, in double; its hours are then rounded once. A recursion without
    // a periodic day (a pole on the day's cycle) starts from rest.
    void asentarDiaPeriodico() {
        if (!periodico_ || primerDia_ <= FuncTran::periodoDia) return;
        for (int k = 0; k < a_; ++k) hx_[size_t(k)] = x_[FuncTran::periodoDia - k];
        numeradorPrimerDia(a_, v_, x_, hx_.data(), primerDia_, numeradorDia_.data());
        const auto r = size_t(b_ - 1);
        std::vector<double> inicio(r, 0.0), c = finalDia(pasadaDoble(inicio, true));
        AlgebraDensa::MatrizD sistema(r, std::vector<double>(r));
        for (size_t j = 0; j < r; ++j) {
            std::fill(inicio.begin(), inicio.end(), 0.0);
            inicio[j] = 1.0;
            const std::vector<double> columna = finalDia(pasadaDoble(inicio, false));
            for (size_t i = 0; i < r; ++i) sistema[i][j] = (i == j ? 1.0 : 0.0) - columna[i];
        }
        std::fill(inicio.begin(), inicio.end(), 0.0);
        try {
            AlgebraDensa::resolverSistemaDoble(sistema, c);
            if (std::all_of(c.begin(), c.end(), [](double v) { return std::isfinite(v); })) inicio = c;
        } catch (const FinCalculo&) {
        }
        const std::vector<double> dia = pasadaDoble(inicio, true);
        float* dia0 = salida_.data() + maxTerminosFiltro;
        for (int h = 0; h < FuncTran::periodoDia; ++h) dia0[h] = y_[h] = float(dia[r + size_t(h)]);
        i_ = FuncTran::periodoDia;
    }

    // The next hour of the first day.
    void horaPrimerDia() {
        // The output's history (hours before 0) followed by the first day's output.
        float* dia0 = salida_.data() + maxTerminosFiltro;
        float v0 = numeradorDia_[size_t(i_)];
        for (int k = 1; k < b_; ++k) v0 -= w_[k] * dia0[i_ - k];
        dia0[i_] = v0;
        y_[i_] = v0;
        ++i_;
    }

    // The hours after the first day hold the numerator's share until each is filtered (the
    // output lies apart from every input).
    void prepararResto() { parteNumerador(a_, v_, primerDia_, m_, x_, y_); }

    // Hour i after the first day.
    void hora(int i) {
        float v0 = y_[i];
        for (int k = 1; k < b_; ++k) v0 -= w_[k] * y_[i - k];
        y_[i] = v0;
    }

private:
    // Hours 0 to 23 in double from the hours before them (inicio[k - 1] is hour -k), with the
    // numerator or without: entry b - 1 + h is hour h, entry b - 1 - k hour -k.
    std::vector<double> pasadaDoble(const std::vector<double>& inicio, bool conEntrada) const {
        const auto r = size_t(b_ - 1);
        std::vector<double> y(r + FuncTran::periodoDia);
        for (size_t k = 1; k <= r; ++k) y[r - k] = inicio[k - 1];
        for (size_t h = 0; h < size_t(FuncTran::periodoDia); ++h) {
            double v = conEntrada ? double(numeradorDia_[h]) : 0.0;
            for (size_t k = 1; k <= r; ++k) v -= double(w_[k]) * y[r + h - k];
            y[r + h] = v;
        }
        return y;
    }
    // The hours a pass ends with, in the order it starts from them: entry k - 1 is hour 24 - k.
    std::vector<double> finalDia(const std::vector<double>& y) const {
        const auto r = size_t(b_ - 1);
        std::vector<double> s(r);
        for (size_t k = 1; k <= r; ++k) s[k - 1] = y[r + size_t(FuncTran::periodoDia) - k];
        return s;
    }

    int a_, b_, m_, primerDia_;
    bool periodico_;
    const float *v_, *w_, *x_;
    float* y_;
    std::vector<float> hx_;
    std::vector<float> numeradorDia_, salida_;
    int i_ = 0;
};

void filtrarJuntos(std::vector<FiltroEnCurso>& filtros, int m) {
    for (FiltroEnCurso& f : filtros) f.asentarDiaPeriodico();
    for (bool quedan = true; quedan;) {
        quedan = false;
        for (FiltroEnCurso& f : filtros)
            if (f.enPrimerDia()) {
                f.horaPrimerDia();
                quedan = true;
            }
    }
    if (filtros.empty()) return;
    for (FiltroEnCurso& f : filtros) f.prepararResto();
    for (int i = filtros.front().primerDia(); i < m; ++i)
        for (FiltroEnCurso& f : filtros) f.hora(i);
}

}  // namespace

void FuncTran::ponTramos(Tramos t) { tramosCorrida = t; }

int FuncTran::horasTramo(int m) {
    const Tramos& t = tramosCorrida;
    const bool enTramos = m == t.horas && t.tramo > periodoDia && t.tramo < m && m % t.tramo == 0;
    return enTramos ? t.tramo : m;
}

FuncTran::FuncTran(int n, int maxDenominador, int maxNumerador)
    : maxPolos(maxDenominador),
      maxDen(maxDenominador),
      maxNum(maxNumerador),
      numHoras(n) {
    const auto nn = size_t(std::max(n, 0));
    absortanciaCara0.assign(nn, 0.0f);
    for (auto* s : {&hc0, &hc1, &hr0, &hr1, &tEquivalente0, &tEquivalente1}) s->assign(nn, 0.0f);
    for (auto* s : {&ts0, &ts1, &q0, &q1}) s->assign(nn, 0.0);
}

FuncTran::FuncTran(int n, const ValoresPorDefecto& d) : FuncTran(n, d.maxDen, d.maxNum) {}

// The matrix and the flags go back to a fresh one's: the calculation memory keys on them.
// The hour of the results a periodic run reads as found is cleared by ponExcitaciones.
void FuncTran::nuevoBalance() {
    m00 = m01 = m10 = m11 = 0.0;
    coeficientesPuestos = excitacionesPuestas = matrizFija = peliculasPuestas = false;
    numHoras = int(ts0.size());
    resultado.clear();
}

// ---------------------------------------------------------------------------------
// Surface balance

void FuncTran::ponCoeficientes(int n, const double* x, const double* y, const double* z, const double* phi) {
    numTerminos = n;
    coefX.assign(x, x + n);
    coefY.assign(y, y + n);
    coefZ.assign(z, z + n);
    coefPhi.assign(phi, phi + n);
    for (auto* h : {&historiaTs0, &historiaTs1, &historiaQ0, &historiaQ1}) h->assign(size_t(n), 0.0);
    coeficientesPuestos = true;
}

void FuncTran::ponAbsortancias(float a0, float a1) {
    std::fill(absortanciaCara0.begin(), absortanciaCara0.end(), a0);
    absortanciaCara1 = a1;
}

void FuncTran::ponAbsortanciasHorarias(const float* a0, float a1) {
    std::copy_n(a0, absortanciaCara0.size(), absortanciaCara0.begin());
    absortanciaCara1 = a1;
}

void FuncTran::ponCoeficientesPelicula(const float* c0, const float* r0, const float* c1, const float* r1) {
    const size_t n = hc0.size();
    std::copy_n(c0, n, hc0.begin());
    std::copy_n(r0, n, hr0.begin());
    std::copy_n(c1, n, hc1.begin());
    std::copy_n(r1, n, hr1.begin());
    peliculasPuestas = true;
}

namespace {

// Sol-air temperature of a face: its mixed air and radiant temperature plus its absorbed
// solar; without films, its air temperature.
template <typename T, typename A>
T equivalente(T hc, T hr, T aire, T radiante, T solar, A absortancia) {
    const T h = hc + hr;
    const T mezcla = (hc * aire + hr * radiante) / h;
    return h > 0.001f ? mezcla + solar * absortancia / h : aire;
}

}  // namespace

// Four hours are taken side by side, each with the operations of its hour alone.
void FuncTran::ponExcitaciones(int m, const float* dir0, const float* dif0, const float* a0, const float* rad0,
                               const float* dir1, const float* dif1, const float* a1, const float* rad1) {
    numHoras = std::min<int>(m, int(ts0.size()));
    resultado.clear();
    // A periodic run reads hour 24 of the results as found, a fresh balance's zero; every other
    // hour it reads it has written first.
    if (ts0.size() > size_t(periodoDia))
        for (auto* s : {&ts0, &ts1, &q0, &q1}) (*s)[periodoDia] = 0.0;
    porCuatroHoras(numHoras, [&]<typename T>(int i) {
        escribirHoras(tEquivalente0.data(), i,
                      equivalente(leerHoras<T>(hc0.data(), i), leerHoras<T>(hr0.data(), i), leerHoras<T>(a0, i),
                                  leerHoras<T>(rad0, i), leerHoras<T>(dir0, i) + leerHoras<T>(dif0, i),
                                  leerHoras<T>(absortanciaCara0.data(), i)));
        escribirHoras(tEquivalente1.data(), i,
                      equivalente(leerHoras<T>(hc1.data(), i), leerHoras<T>(hr1.data(), i), leerHoras<T>(a1, i),
                                  leerHoras<T>(rad1, i), leerHoras<T>(dir1, i) + leerHoras<T>(dif1, i),
                                  absortanciaCara1));
    });
    excitacionesPuestas = true;
}

// Entry k of each history takes the result of hour 24 - a_k of the stretch (entries 0..24
// hours 24..0, then hours 23..0 again): its first day is taken as periodic.
void FuncTran::rellenarHistorias() {
    int a = 0;
    for (int k = 0; k < numTerminos; ++k) {
        const auto hora = size_t(inicioTramo_ + periodoDia - a);
        const auto e = size_t(k);
        historiaTs0[e] = ts0[hora];
        historiaTs1[e] = ts1[hora];
        historiaQ0[e] = q0[hora];
        historiaQ1[e] = q1[hora];
        a = a + 1 <= periodoDia ? a + 1 : a - (periodoDia - 1);
    }
}

void FuncTran::calcular(bool periodico, bool conTemperaturas) {
    if (!excitacionesPuestas) return;
    if (periodico && numHoras <= periodoDia)
        throw ErrorConduccion("Periodo de c\xE1lculo menor de 25 horas");
    using M = MemoriaCalculos;
    const auto n = size_t(numHoras), t = size_t(numTerminos);
    // The warm-up's test of settling reads hour 24 of the fluxes as found.
    const double hora24[2] = {n > periodoDia ? q0[periodoDia] : 0.0, n > periodoDia ? q1[periodoDia] : 0.0};
    const bool estado[4] = {periodico, matrizFija, peliculasPuestas, conTemperaturas};
    const int tramo = horasTramo(numHoras);
    const double matriz[4] = {m00, m01, m10, m11};
    const auto entradas = {M::bytes(coefX.data(), t),   M::bytes(coefY.data(), t),   M::bytes(coefZ.data(), t),
                           M::bytes(coefPhi.data(), t), M::bytes(hc0.data(), n),     M::bytes(hr0.data(), n),
                           M::bytes(hc1.data(), n),     M::bytes(hr1.data(), n),     M::bytes(tEquivalente0.data(), n),
                           M::bytes(tEquivalente1.data(), n), M::bytes(hora24, 2), M::bytes(estado, std::size(estado)),
                           M::bytes(matriz, 4), M::bytes(&tramo, 1)};
    thread_local MemoriaCalculos memoria(capacidadMemoriaBalance);
    const size_t huella = M::huella(entradas);
    resultado = memoria.recordar(huella, entradas);
    if (!resultado.empty()) {
        tomarEstadoFinal();
        return;
    }
    resolverBalance(periodico);
    guardarResultado(conTemperaturas);
    memoria.guardar(huella, entradas, resultado);
}

namespace {

// What a balance leaves behind for the next one in its room: hour 24 of both fluxes, the
// matrix of the faces and whether it stays fixed.
using EstadoFinal = std::array<double, 7>;

std::shared_ptr<const std::string> serieSimple(const std::vector<double>& v, size_t n) {
    auto s = std::make_shared<std::string>(n * sizeof(float), '\0');
    for (size_t h = 0; h < n; ++h) {
        const auto x = float(v[h]);
        std::memcpy(s->data() + h * sizeof(float), &x, sizeof(float));
    }
    return s;
}

}  // namespace

void FuncTran::guardarResultado(bool conTemperaturas) {
    const auto n = size_t(numHoras);
    const bool conHora24 = n > periodoDia;
    const EstadoFinal estado = {conHora24 ? q0[periodoDia] : 0.0, conHora24 ? q1[periodoDia] : 0.0, m00, m01, m10, m11,
                                matrizFija ? 1.0 : 0.0};
    resultado = {serieSimple(q0, n), serieSimple(q1, n)};
    if (conTemperaturas) resultado.insert(resultado.end(), {serieSimple(ts0, n), serieSimple(ts1, n)});
    resultado.push_back(std::make_shared<const std::string>(MemoriaCalculos::bytes(estado.data(), estado.size())));
}

// A balance recalled leaves what the one calculated left.
void FuncTran::tomarEstadoFinal() {
    EstadoFinal estado;
    std::memcpy(estado.data(), resultado.back()->data(), sizeof(estado));
    if (size_t(numHoras) > periodoDia) {
        q0[periodoDia] = estado[0];
        q1[periodoDia] = estado[1];
    }
    m00 = estado[2];
    m01 = estado[3];
    m10 = estado[4];
    m11 = estado[5];
    matrizFija = estado[6] != 0.0;
}

namespace {

// Face 0 and face 1 side by side in one register.
using Caras = double __attribute__((vector_size(2 * sizeof(double))));

// The results of one hour of a surface balance, both faces side by side; the temperatures
// also face for face crossed.
struct HoraCaras {
    Caras t, tCruzadas, q;

    HoraCaras() = default;
    HoraCaras(Caras temperaturas, Caras flujos)
        : t(temperaturas), tCruzadas(__builtin_shufflevector(temperaturas, temperaturas, 1, 0)), q(flujos) {}
};

// The hours a surface balance reads back, in one row: the hour being solved at hora(), the
// ones before it just behind (before hour 0, the entries of the histories). The row's last
// hours move to its front as it fills.
class HorasAnteriores {
public:
    explicit HorasAnteriores(size_t terminos) : atras_(std::max<size_t>(terminos, 1) - 1), fila_(atras_ + tramo) {}

    // Hour 0 comes next, after entries 1 .. terminos - 1 of the histories.
    void empezar(const std::vector<double>& t0, const std::vector<double>& t1, const std::vector<double>& q0,
                 const std::vector<double>& q1) {
        for (size_t e = 1; e <= atras_; ++e) fila_[atras_ - e] = HoraCaras(Caras{t0[e], t1[e]}, Caras{q0[e], q1[e]});
        actual_ = atras_;
    }
    HoraCaras* hora() { return &fila_[actual_]; }
    void avanzar() {
        if (++actual_ < fila_.size()) return;
        std::copy(fila_.end() - std::ptrdiff_t(atras_), fila_.end(), fila_.begin());
        actual_ = atras_;
    }

private:
    static constexpr size_t tramo = 512;
    size_t atras_;
    std::vector<HoraCaras> fila_;
    size_t actual_ = 0;
};

// The history sums of both faces of a surface balance at once: term k adds
// Y_k t1 - X_k t0 - Phi_k q0 to face 0's and Y_k t0 - Z_k t1 - Phi_k q1 to face 1's, each lane
// with its own sum's operations in their order. A long run of terms past the last nonzero X,
// Z and Phi (the cross series of a ground slab) adds its Y products alone: the same sums,
// without the products by zero.
class SumasHistoria {
public:
    // Terms up to the last nonzero X, Z or Phi, when at least `minimoCola` terms come after
    // them; else all n.
    static int terminosCompletos(int n, const double* x, const double* z, const double* phi) {
        int completos = n;
        while (completos > 1 && x[completos - 1] == 0.0 && z[completos - 1] == 0.0 && phi[completos - 1] == 0.0)
            --completos;
        return n - completos >= minimoCola ? completos : n;
    }

    SumasHistoria(int n, int completos, const double* x, const double* y, const double* z, const double* phi) {
        for (int k = 0; k < completos; ++k)
            coeficientes_.push_back(Termino{Caras{y[k], y[k]}, Caras{x[k], z[k]}, Caras{phi[k], phi[k]}});
        for (int k = completos; k < n; ++k) soloCruzados_.push_back(Caras{y[k], y[k]});
    }

    // The sums of the hour at `hora`, term k reading hora[-k]; conCola when Y runs on alone.
    template <bool conCola>
    __attribute__((always_inline)) Caras sumar(const HoraCaras* hora) const {
        Caras suma = sumarCompletos(hora);
        if constexpr (conCola) {
            const HoraCaras* h = hora - coeficientes_.size();
            const Caras* y = soloCruzados_.data();
            const size_t n = soloCruzados_.size();
            size_t i = 0;
            for (; i + 4 <= n; i += 4) {
                suma += y[i] * h[-std::ptrdiff_t(i)].tCruzadas;
                suma += y[i + 1] * h[-std::ptrdiff_t(i) - 1].tCruzadas;
                suma += y[i + 2] * h[-std::ptrdiff_t(i) - 2].tCruzadas;
                suma += y[i + 3] * h[-std::ptrdiff_t(i) - 3].tCruzadas;
            }
            for (; i < n; ++i) suma += y[i] * h[-std::ptrdiff_t(i)].tCruzadas;
        }
        return suma;
    }

private:
    __attribute__((always_inline)) Caras sumarCompletos(const HoraCaras* hora) const {
        Caras suma = {0.0, 0.0};
#pragma GCC unroll 2
        for (size_t k = 1; k < coeficientes_.size(); ++k) {
            const Termino& c = coeficientes_[k];
            const HoraCaras& h = *(hora - k);
            suma += c.y * h.tCruzadas - c.xz * h.t - c.phi * h.q;
        }
        return suma;
    }

    // A shorter run costs more apart than among the whole terms.
    static constexpr int minimoCola = 8;
    struct Termino {
        Caras y, xz, phi;
    };
    std::vector<Termino> coeficientes_;
    std::vector<Caras> soloCruzados_;   // Y of the terms from coeficientes_.size() on
};

}  // namespace

void FuncTran::resolverBalance(bool periodico) {
    const int completos = SumasHistoria::terminosCompletos(numTerminos, coefX.data(), coefZ.data(), coefPhi.data());
    if (completos < numTerminos)
        resolverBalance<true>(periodico, completos);
    else
        resolverBalance<false>(periodico, completos);
}

template <bool conCola>
void FuncTran::resolverBalance(bool periodico, int completos) {
    for (auto* h : {&historiaTs0, &historiaTs1, &historiaQ0, &historiaQ1}) std::fill(h->begin(), h->end(), 0.0);
    int reinicios = 0;
    std::vector<double> dia0(size_t(periodoDia) + 1, 0.0), dia1(dia0);
    const SumasHistoria historia(numTerminos, completos, coefX.data(), coefY.data(), coefZ.data(), coefPhi.data());
    HorasAnteriores anteriores{size_t(numTerminos)};
    anteriores.empezar(historiaTs0, historiaTs1, historiaQ0, historiaQ1);
    // The films of the matrix last made: hours of the same films, bit for bit, share it.
    std::uint64_t pelicula0 = 0, pelicula1 = 0;
    bool conMatriz = false;
    // Hour j from the hours behind it; without the surroundings' temperatures, the part of
    // its results that the hours behind it make.
    auto resolverHora = [&](int j, bool conExcitacion) __attribute__((always_inline)) {
        const auto jj = size_t(j);
        const double h0 = double(hc0[jj]) + hr0[jj];
        const double h1 = double(hc1[jj]) + hr1[jj];
        const bool mismaMatriz =
            conMatriz && std::bit_cast<std::uint64_t>(h0) == pelicula0 && std::bit_cast<std::uint64_t>(h1) == pelicula1;
        if (!matrizFija && !mismaMatriz) {
            const double d = (h1 - coefZ[0]) * (h0 - coefX[0]) - coefY[0] * coefY[0];
            if (d == 0.0) throw ErrorConduccion("Determinante nulo en el balance de superficies");
            m00 = (h1 - coefZ[0]) / d;
            m01 = m10 = coefY[0] / d;
            m11 = (h0 - coefX[0]) / d;
            matrizFija = !peliculasPuestas;
            pelicula0 = std::bit_cast<std::uint64_t>(h0);
            pelicula1 = std::bit_cast<std::uint64_t>(h1);
            conMatriz = true;
        }
        HoraCaras* hora = anteriores.hora();
        const Caras sumas = historia.template sumar<conCola>(hora);
        const double suma0 = sumas[0], suma1 = sumas[1];
        const double b0 = conExcitacion ? suma0 + h0 * tEquivalente0[jj] : suma0;
        const double b1 = conExcitacion ? suma1 + h1 * tEquivalente1[jj] : suma1;
        ts0[jj] = m00 * b0 + m01 * b1;
        ts1[jj] = m10 * b0 + m11 * b1;
        q0[jj] = coefX[0] * ts0[jj] + coefY[0] * ts1[jj] + suma0;
        q1[jj] = coefY[0] * ts0[jj] + coefZ[0] * ts1[jj] + suma1;
        *hora = HoraCaras(Caras{ts0[jj], ts1[jj]}, Caras{q0[jj], q1[jj]});
        anteriores.avanzar();
    };
    // The stretch's hours 0 to 23 again, from the histories of the day as it stands.
    auto pasarDia = [&](bool conExcitacion) {
        rellenarHistorias();
        anteriores.empezar(historiaTs0, historiaTs1, historiaQ0, historiaQ1);
        for (int j = 0; j < periodoDia; ++j) resolverHora(inicioTramo_ + j, conExcitacion);
    };
    const int tramo = horasTramo(numHoras);
    inicioTramo_ = 0;
    for (int j = 0; j < numHoras; ++j) {
        // A stretch's first pass starts from the end of the one before.
        if (periodico && j == inicioTramo_ + tramo) {
            inicioTramo_ = j;
            reinicios = 0;
        }
        if (periodico && j == inicioTramo_ + periodoDia && reinicios < maxPasadasCalentamiento) {
            const auto* dia = q0.data() + inicioTramo_;
            const double cambio = cambioRelativo(cambioDia(dia, periodoDia + 1, dia0),
                                                 cambioDia(q1.data() + inicioTramo_, periodoDia + 1, dia1));
            if (reinicios == 0 || cambio > toleranciaPeriodica) {
                if (reinicios == pasadasAntesDeResolverDia) resolverDiaPeriodico(pasarDia);
                rellenarHistorias();
                anteriores.empezar(historiaTs0, historiaTs1, historiaQ0, historiaQ1);
                ++reinicios;
                j = inicioTramo_;
            }
        }
        resolverHora(j, true);
    }
    inicioTramo_ = 0;
}

// The hours 0 to 23 of ts0, ts1, q0 and q1 that a pass of the first day gives back unchanged.
// A pass is affine in the day it starts from, x -> A x + b: b is the pass from a day of
// zeros, column i of A the pass without the surroundings from unit day i, and the day is
// the solution of (I - A) x = b. A day that no pass leaves (I - A singular, a mode that never
// dies out) is left as it was, and the passes go on.
void FuncTran::resolverDiaPeriodico(const std::function<void(bool)>& pasarDia) {
    constexpr auto horas = std::ptrdiff_t(periodoDia);
    const std::array<std::vector<double>*, 4> series = {&ts0, &ts1, &q0, &q1};
    const size_t n = series.size() * size_t(horas);
    const std::ptrdiff_t inicio = inicioTramo_;
    auto ponerDia = [&](const std::vector<double>& x) {
        for (size_t s = 0; s < series.size(); ++s)
            std::copy_n(x.begin() + std::ptrdiff_t(s) * horas, horas, series[s]->begin() + inicio);
    };
    auto tomarDia = [&](std::vector<double>& x) {
        for (size_t s = 0; s < series.size(); ++s)
            std::copy_n(series[s]->begin() + inicio, horas, x.begin() + std::ptrdiff_t(s) * horas);
    };
    std::vector<double> anterior(n), dia(n, 0.0), b(n);
    tomarDia(anterior);
    ponerDia(dia);
    pasarDia(true);
    tomarDia(b);
    AlgebraDensa::MatrizD sistema(n, std::vector<double>(n));
    for (size_t i = 0; i < n; ++i) {
        std::fill(dia.begin(), dia.end(), 0.0);
        dia[i] = 1.0;
        ponerDia(dia);
        pasarDia(false);
        tomarDia(dia);
        for (size_t k = 0; k < n; ++k) sistema[k][i] = (k == i ? 1.0 : 0.0) - dia[k];
    }
    try {
        AlgebraDensa::resolverSistemaDoble(sistema, b);
    } catch (const FinCalculo&) {
        ponerDia(anterior);
        return;
    }
    const bool finito = std::all_of(b.begin(), b.end(), [](double x) { return std::isfinite(x); });
    ponerDia(finito ? b : anterior);
}

namespace {

void copiar(const std::vector<double>& v, int n, float* salida) {
    std::transform(v.begin(), v.begin() + n, salida, [](double x) { return float(x); });
}

}  // namespace

void FuncTran::dameSerie(size_t k, const std::vector<double>& calculada, float* salida) const {
    if (resultado.empty()) return copiar(calculada, numHoras, salida);
    if (k + 1 >= resultado.size()) throw std::logic_error("Temperaturas de superficie no pedidas al calcular");
    std::memcpy(salida, resultado[k]->data(), resultado[k]->size());
}

void FuncTran::dameFlujoCara0(float* salida) const { dameSerie(0, q0, salida); }
void FuncTran::dameFlujoCara1(float* salida) const { dameSerie(1, q1, salida); }
void FuncTran::dameTemperaturaCara0(float* salida) const { dameSerie(2, ts0, salida); }
void FuncTran::dameTemperaturaCara1(float* salida) const { dameSerie(3, ts1, salida); }

// ---------------------------------------------------------------------------------
// Fitting

template <typename T>
void FuncTran::reservarAjuste(int m, const T* s) {
    longitudSerie = m;
    polos.assign(size_t(std::max(maxPolos, 0)), 0.0);
    respuesta.assign(s, s + m);
    den.assign(size_t(std::max(maxDen, 1)), 0.0);
    num.assign(size_t(std::max(maxNum, 1)), 0.0);
    numPolos = 0;
}

// An all-zero series fits as denominator (1) and inicioAjuste zero numerator terms.
bool FuncTran::esSerieNula(int inicioAjuste) {
    if (std::any_of(respuesta.begin(), respuesta.end(), [](double v) { return v != 0.0; })) return false;
    numDen = 1;
    den[0] = 1.0;
    numNum = inicioAjuste;
    num.assign(size_t(std::max<int>(inicioAjuste, int(num.size()))), 0.0);
    return true;
}

namespace {

// Least-squares solution of the n x p system whose columns are `a` and right-hand side `b`,
// by Householder reflections (the columns of a slow decay are nearly parallel).
std::vector<double> minimosCuadrados(std::vector<std::vector<double>> a, std::vector<double> b) {
    const size_t p = a.size(), n = b.size();
    for (size_t k = 0; k < p; ++k) {
        double norma = 0.0;
        for (size_t i = k; i < n; ++i) norma += a[k][i] * a[k][i];
        norma = std::sqrt(norma);
        if (norma == 0.0) continue;
        const double alfa = a[k][k] > 0.0 ? -norma : norma;
        std::vector<double> v(a[k].begin() + long(k), a[k].end());
        v[0] -= alfa;
        double vv = 0.0;
        for (double x : v) vv += x * x;
        const auto reflejar = [&](std::vector<double>& c) {
            double vc = 0.0;
            for (size_t i = k; i < n; ++i) vc += v[i - k] * c[i];
            for (size_t i = k; i < n; ++i) c[i] -= 2.0 * vc / vv * v[i - k];
        };
        for (size_t j = k; j < p; ++j) reflejar(a[j]);
        reflejar(b);
    }
    std::vector<double> x(p, 0.0);
    for (size_t k = p; k-- > 0;) {
        double v = b[k];
        for (size_t j = k + 1; j < p; ++j) v -= a[j][k] * x[j];
        if (a[k][k] == 0.0) return {};
        x[k] = v / a[k][k];
    }
    return x;
}

// The roots of z^p + d[1] z^(p-1) + ... + d[p] by simultaneous Newton steps, from largest
// to smallest, when all are real and in (0, 1); none otherwise.
std::vector<double> raicesEnIntervaloUnidad(const std::vector<double>& d) {
    const size_t p = d.size() - 1;
    std::vector<std::complex<double>> z(p);
    for (size_t i = 0; i < p; ++i) z[i] = std::pow(std::complex<double>(0.4, 0.9), double(i));
    const auto valor = [&](std::complex<double> x) {
        std::complex<double> v = 1.0;
        for (size_t k = 1; k <= p; ++k) v = v * x + d[k];
        return v;
    };
    for (int iteracion = 0; iteracion < 500; ++iteracion) {
        double cambio = 0.0;
        for (size_t i = 0; i < p; ++i) {
            std::complex<double> producto = 1.0;
            for (size_t j = 0; j < p; ++j)
                if (j != i) producto *= z[i] - z[j];
            if (producto == 0.0) producto = 1e-12;
            const std::complex<double> paso = valor(z[i]) / producto;
            z[i] -= paso;
            cambio = std::max(cambio, std::abs(paso));
        }
        if (cambio < 1e-15) break;
    }
    std::vector<double> r;
    for (const auto& x : z) {
        if (std::fabs(x.imag()) > toleranciaRaizReal || !(x.real() > 0.0 && x.real() < 1.0)) return {};
        r.push_back(x.real());
    }
    std::sort(r.rbegin(), r.rend());
    return r;
}

}  // namespace

// The poles of order p whose recursion best carries the series from hour `desde` on, when
// all are real and in (0, 1) as a room's decays are.
std::vector<double> FuncTran::polosPorMinimosCuadrados(int p, int inicio) const {
    const int m = longitudSerie, desde = std::max(inicio, p);
    if (p == 0 || m - desde < 2 * p) return {};
    auto columnas = std::vector<std::vector<double>>(size_t(p));
    std::vector<double> b;
    for (int t = desde; t < m; ++t) {
        for (int k = 1; k <= p; ++k) columnas[size_t(k - 1)].push_back(respuesta[size_t(t - k)]);
        b.push_back(-respuesta[size_t(t)]);
    }
    const std::vector<double> coef = minimosCuadrados(std::move(columnas), std::move(b));
    if (coef.empty()) return {};
    std::vector<double> d = {1.0};
    d.insert(d.end(), coef.begin(), coef.end());
    return raicesEnIntervaloUnidad(d);
}

// The largest gap between the running sums of the fitted response and of the series, over
// the series' total: how far the fit's step response strays.
double FuncTran::errorDelAjuste() const {
    std::vector<double> h(size_t(longitudSerie), 0.0);
    double suma = 0.0, sumaSerie = 0.0, peor = 0.0;
    for (int t = 0; t < longitudSerie; ++t) {
        double v = t < numNum ? num[size_t(t)] : 0.0;
        for (int k = 1; k < numDen && k <= t; ++k) v -= den[size_t(k)] * h[size_t(t - k)];
        h[size_t(t)] = v;
        suma += v;
        sumaSerie += respuesta[size_t(t)];
        peor = std::max(peor, std::fabs(suma - sumaSerie));
    }
    return total != 0.0 ? peor / std::fabs(total) : peor;
}

void FuncTran::calcularDenominador(int ordenDen) {
    numDen = ordenDen != 0 ? ordenDen : numPolos + 1;
    numDen = std::min({numDen, numPolos + 1, maxDen});
    numPolos = numDen - 1;
    den.assign(std::max(size_t(maxDen), size_t(numDen)), 0.0);
    den[0] = 1.0;
    for (int i = 0; i < numPolos; ++i)
        for (int k = i + 1; k >= 1; --k) den[size_t(k)] -= polos[size_t(i)] * den[size_t(k - 1)];
}

void FuncTran::calcularNumerador(int ordenNum) {
    numNum = ordenNum != 0 ? ordenNum : longitudSerie;
    numNum = std::min(numNum, maxNum);
    num.assign(size_t(std::max(numNum, 1)), 0.0);
    for (int i = 0; i < numNum; ++i) {
        double v = 0.0;
        for (int j = 0; j <= std::min(numDen - 1, i); ++j)
            if (i - j < longitudSerie) v += respuesta[size_t(i - j)] * den[size_t(j)];
        num[size_t(i)] = v;
    }
}

int FuncTran::truncarDesde(int k, int e) {
    for (int i = k; i <= e; ++i) num[size_t(i)] = 0.0;
    return k - 1;
}

int FuncTran::truncarEnCambioSigno(int inicio, int e) {
    for (int k = inicio; k <= e; ++k)
        if (num[size_t(k)] * num[size_t(k - 1)] < 0.0) return truncarDesde(k, e);
    return e;
}

// A last coefficient larger than the one before it, of the same sign, is dropped.
bool FuncTran::reglaCola(int inicio, int& e) {
    if (inicio < e && e >= 1) {
        const double a = num[size_t(e)], b = num[size_t(e - 1)];
        if (a * b > 0.0 && std::fabs(a) > std::fabs(b)) {
            num[size_t(e)] = 0.0;
            --e;
            return true;
        }
    }
    return false;
}

double FuncTran::sumaDenominador() const {
    double suma = 0.0;
    for (int j = 0; j < numDen; ++j) suma += den[size_t(j)];
    return suma;
}

void FuncTran::ajustarGanancia(int inicioAjuste, double objetivoTotal) {
    const double objetivo = objetivoTotal * sumaDenominador();
    int e = numNum - 1;
    const int inicio = std::max(std::min(inicioAjuste, numNum), 1);
    for (int correcciones = 0;; ++correcciones) {
        e = truncarEnCambioSigno(inicio, e);
        double suma = 0.0;
        for (int k = 0; k <= e; ++k) suma += num[size_t(k)];
        const double delta = objetivo - suma;
        bool parar = true;
        if (objetivo != 0.0 && std::fabs(delta / objetivo) >= 0.001 && correcciones < maxCorrecciones) {
            double cola = 0.0;
            bool nula = true;
            for (int k = 2; k <= e; ++k) {
                cola += num[size_t(k)];
                nula = nula && num[size_t(k)] == 0.0;
            }
            if (nula) {
                num[0] = 1.0;
            } else {
                for (int k = 2; k <= e; ++k) num[size_t(k)] += delta * num[size_t(k)] / cola;
                parar = false;
            }
        }
        if (reglaCola(inicio, e) || parar) break;
    }
    numNum = e + 1;
}

// Truncation of the numerator of a response whose sign was turned: the tail is cut
// where its sign pattern stops alternating as the denominator's order allows.
int FuncTran::truncarInvertido(int inicio, int e) {
    int cambios = inicio;
    for (int k = inicio; k <= e; ++k) {
        const double producto = num[size_t(k)] * num[size_t(k - 1)];
        if (producto > 0.0 && cambios < numDen) return truncarDesde(k, e);
        if (producto < 0.0 && ++cambios > numDen) return truncarDesde(k, e);
    }
    return e;
}

// The gain correction runs whenever its target is not zero: a heavy construction's
// target U x sum(d) is far below any fixed threshold, and without it the series
// carry another U.
void FuncTran::ajustarGanancia2(int inicioAjuste, double objetivoTotal, bool invertido) {
    const double objetivo = objetivoTotal * sumaDenominador();
    int e = numNum - 1;
    int inicio = inicioAjuste;
    if (inicioAjuste < numDen + 1) inicio = invertido ? numDen + 1 : numDen;
    inicio = std::max(std::min(inicio, numNum), 1);
    signoInvertido = invertido;
    if (invertido)
        for (int k = 0; k < numNum; ++k) num[size_t(k)] = -num[size_t(k)];
    // A cross series is cut below a share of its largest term: its terms all lie far below
    // a fixed cut-off for ground build-ups and multi-leaf walls, which ended it early.
    double mayor = 0.0;
    for (int k = 0; k <= e; ++k) mayor = std::max(mayor, std::fabs(num[size_t(k)]));
    const double corte = invertido ? corteAbsoluto : corteRelativo * mayor;
    for (int correcciones = 0;; ++correcciones) {
        for (int k = inicio; k <= e; ++k)
            if (std::fabs(num[size_t(k)]) < corte) {
                e = truncarDesde(k, e);
                break;
            }
        e = signoInvertido ? truncarInvertido(inicio, e) : truncarEnCambioSigno(inicio, e);
        double suma = 0.0;
        for (int k = 0; k <= e; ++k) suma += num[size_t(k)];
        const double delta = objetivo - suma;
        bool parar = true;
        if (objetivo != 0.0 && std::fabs(delta / objetivo) >= 0.001 && correcciones < maxCorrecciones) {
            int g = e;
            while (g > numDen && g >= 1 && num[size_t(g)] * num[size_t(g - 1)] >= 0.0) --g;
            g = std::max(g, 0);
            double tramo = 0.0;
            bool nulo = true;
            for (int k = g; k <= e; ++k) {
                tramo += num[size_t(k)];
                nulo = nulo && num[size_t(k)] == 0.0;
            }
            if (nulo || tramo == 0.0) {
                num[0] = 1.0;
            } else {
                for (int k = g; k <= e; ++k) num[size_t(k)] += delta * num[size_t(k)] / tramo;
                parar = false;
            }
        }
        if (reglaCola(inicio, e) || parar) break;
    }
    numNum = e + 1;
    if (signoInvertido) num[0] = -num[0];
}

// Each order from none up is fitted by least squares; the first whose step response keeps
// within tolerance is taken, or else the closest. Neighbouring series thus keep their order
// unless their error demands another, and no order rests on a ratio of two single hours.
void FuncTran::ajustarSerie(int ordenDen, int inicioAjuste, int ordenNum, int m, const float* s, float totalDado) {
    reservarAjuste(m, s);
    total = std::accumulate(respuesta.begin(), respuesta.end(), 0.0);
    if (esSerieNula(inicioAjuste)) return;
    if (totalDado > 0.0f) total = totalDado;
    const int maxOrden = std::min({ordenDen != 0 ? ordenDen - 1 : maxPolos, maxPolos, maxDen - 1});
    const int desde = std::min(ordenNum != 0 ? ordenNum : m, m);
    struct Ajuste {
        std::vector<double> polos, den, num;
        int numPolos, numDen, numNum;
        double error;
    };
    Ajuste mejor{{}, {}, {}, 0, 0, 0, std::numeric_limits<double>::infinity()};
    for (int p = 0; p <= maxOrden; ++p) {
        const std::vector<double> candidatos = polosPorMinimosCuadrados(p, desde);
        if (int(candidatos.size()) != p) continue;
        std::fill(polos.begin(), polos.end(), 0.0);
        std::copy(candidatos.begin(), candidatos.end(), polos.begin());
        numPolos = p;
        calcularDenominador(p + 1);
        calcularNumerador(ordenNum);
        const double error = errorDelAjuste();
        if (mejor.den.empty() || error < mejor.error) mejor = {polos, den, num, numPolos, numDen, numNum, error};
        if (error <= toleranciaAjuste) break;
    }
    polos = mejor.polos;
    den = mejor.den;
    num = mejor.num;
    numPolos = mejor.numPolos;
    numDen = mejor.numDen;
    numNum = mejor.numNum;
    ajustarGanancia(inicioAjuste, total);
}

void FuncTran::ajustarSerieConPolos(int inicioAjuste, int m, const double* s, int c, const double* polosDados,
                                    double totalDado, bool invertido) {
    maxPolos = c;
    maxDen = c + 1;
    maxNum = m;
    reservarAjuste(m, s);
    numPolos = c;
    if (esSerieNula(inicioAjuste)) return;
    std::copy_n(polosDados, c, polos.begin());
    // Every coefficient of the denominator is kept: the steady gain is U x sum(d), and for
    // slow poles sum(d) is far smaller than a dropped coefficient (it would turn the sign
    // of the gain and make the recursion grow without bound).
    calcularDenominador(c + 1);
    calcularNumerador(m);
    if (totalDado > 0.0) total = totalDado;
    ajustarGanancia2(inicioAjuste, total, invertido);
}

void FuncTran::ajustarSerieConDenominador(int inicioAjuste, int ordenNum, int k, const float* d, int m,
                                          const float* s, float totalDado) {
    reservarAjuste(m, s);
    if (esSerieNula(inicioAjuste)) return;
    numDen = std::min(k, maxDen);
    numPolos = numDen - 1;
    std::copy_n(d, numDen, den.begin());
    calcularNumerador(ordenNum);
    total = std::fabs(std::accumulate(respuesta.begin(), respuesta.end(), 0.0));
    if (totalDado > 0.0f) total = totalDado;
    ajustarGanancia(inicioAjuste, total);
}

void FuncTran::dameDenominador(int& cuenta, std::vector<double>& coeficientes) const {
    cuenta = numDen;
    coeficientes.assign(den.begin(), den.begin() + numDen);
}

void FuncTran::dameNumerador(int& cuenta, std::vector<double>& coeficientes) const {
    cuenta = numNum;
    coeficientes.assign(num.begin(), num.begin() + numNum);
}

// ---------------------------------------------------------------------------------
// Filtering

void FuncTran::filtrarSerie(int numNumerador, const float* v, int numDenominador, const float* w, int m,
                            const float* x, float* y, bool periodico) {
    filtrarSeries({{numNumerador, v, numDenominador, w, x, y}}, m, periodico);
}

void FuncTran::filtrarSeries(const std::vector<Filtrado>& filtros, int m, bool periodico) {
    if (periodico && m <= periodoDia) throw ErrorConduccion("Periodo de c\xE1lculo menor de 25 horas");
    const int tramo = periodico ? horasTramo(m) : m;
    for (int inicio = 0; inicio < m; inicio += tramo) {
        std::vector<Filtrado> delTramo = filtros;
        for (Filtrado& f : delTramo) {
            f.x += inicio;
            f.y += inicio;
        }
        filtrarTramo(delTramo, tramo, periodico);
    }
}

void FuncTran::filtrarTramo(const std::vector<Filtrado>& filtros, int m, bool periodico) {
    using M = MemoriaCalculos;
    const auto n = size_t(std::max(m, 0));
    auto conEntradas = [&](size_t j, auto&& usar) {
        const Filtrado& f = filtros[j];
        const auto entradas = {M::bytes(f.num, size_t(std::min(f.numNum, maxTerminosFiltro))),
                               M::bytes(f.den, size_t(std::min(f.numDen, maxTerminosFiltro))), M::bytes(f.x, n),
                               M::bytes(&periodico, 1)};
        return usar(entradas);
    };
    std::vector<size_t> huellas(filtros.size());
    auto mismasEntradas = [&](size_t i, size_t j) {
        return huellas[i] == huellas[j] && conEntradas(i, [&](auto a) {
                   return conEntradas(j, [&](auto b) { return std::equal(a.begin(), a.end(), b.begin(), b.end()); });
               });
    };
    thread_local MemoriaCalculos memoria(capacidadMemoriaFiltro);
    std::vector<size_t> pendientes;
    std::vector<std::pair<size_t, size_t>> copias;   // a filter and the pending one with its very inputs
    std::vector<FiltroEnCurso> enCurso;
    for (size_t j = 0; j < filtros.size(); ++j) {
        const Filtrado& f = filtros[j];
        const bool recordado = conEntradas(j, [&](auto entradas) {
            huellas[j] = M::huella(entradas);
            return memoria.recordar(huellas[j], entradas, {M::destino(f.y, n)});
        });
        if (recordado) continue;
        const auto igual =
            std::find_if(pendientes.begin(), pendientes.end(), [&](size_t i) { return mismasEntradas(i, j); });
        if (igual != pendientes.end()) {
            copias.emplace_back(j, *igual);
            continue;
        }
        pendientes.push_back(j);
        enCurso.emplace_back(std::min(f.numNum, maxTerminosFiltro), f.num, std::min(f.numDen, maxTerminosFiltro),
                             f.den, m, f.x, f.y, periodico);
    }
    filtrarJuntos(enCurso, m);
    for (const auto& [j, i] : copias) std::copy_n(filtros[i].y, n, filtros[j].y);
    for (size_t j : pendientes)
        conEntradas(j, [&](auto entradas) { memoria.guardar(huellas[j], entradas, {M::bytes(filtros[j].y, n)}); });
}

void FuncTran::filtrarHora(int a, const float* v, int b, const float* w, int i, int l, const float* x, float* y) {
    if (i >= l) return;
    float v0 = 0.0f;
    for (int k = 0; k < a && k <= i; ++k) v0 += v[k] * x[i - k];
    for (int k = 1; k < b && k <= i; ++k) v0 -= w[k] * y[i - k];
    y[i] = v0;
}

}  // namespace holva
