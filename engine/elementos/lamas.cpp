#include "lamas.h"

#include "engine/nucleo/Global2.h"

#include <algorithm>
#include <cmath>

namespace holva {

namespace {

constexpr double pi = 3.14159265358979323846;

// Radiation leaving the back opening of a cell whose slat surfaces reflect (rho) and
// transmit (tau) diffusely: surface i sends J_i = rho G_i + tau G_p(i), p(i) the slat
// surface on the other side of i's slat. `entrada` is the irradiance each slat surface
// receives straight from the front opening and the beam; the openings send nothing back.
template <size_t N, size_t M>
double transmitido(const std::array<std::array<double, N>, N>& f, const std::array<size_t, M>& slats,
                   const std::array<size_t, M>& pareja, size_t trasera, const std::array<double, N>& entrada,
                   double rho, double tau) {
    // (I - rho F_ss - tau F_ps) J = rho e + tau e_p, solved by elimination with pivoting.
    std::array<std::array<double, M + 1>, M> a{};
    for (size_t r = 0; r < M; ++r) {
        const size_t i = slats[r], p = pareja[r];
        for (size_t c = 0; c < M; ++c) {
            const size_t j = slats[c];
            a[r][c] = (r == c ? 1.0 : 0.0) - rho * f[i][j] - tau * f[p][j];
        }
        a[r][M] = rho * entrada[i] + tau * entrada[p];
    }
    for (size_t k = 0; k < M; ++k) {
        size_t piv = k;
        for (size_t r = k + 1; r < M; ++r)
            if (std::fabs(a[r][k]) > std::fabs(a[piv][k])) piv = r;
        std::swap(a[k], a[piv]);
        for (size_t r = 0; r < M; ++r) {
            if (r == k) continue;
            const double m = a[r][k] / a[k][k];
            for (size_t c = k; c <= M; ++c) a[r][c] -= m * a[k][c];
        }
    }
    double t = 0;
    for (size_t r = 0; r < M; ++r) t += f[trasera][slats[r]] * a[r][M] / a[r][r];
    return t;
}

bool solDetras(double alfa, double gamma) {
    if (alfa < 0 || alfa > pi / 2) return true;
    const bool delante = (gamma > -pi / 2 && gamma < pi / 2) || (gamma > 3 * pi / 2 && gamma <= 2 * pi) ||
                         (gamma >= -2 * pi && gamma < -3 * pi / 2);
    return !delante;
}

}  // namespace

lamas::lamas(float ancho, float distancia, float angulo, float latitud, int muestras, float transmisividad,
             float reflectividad, bool vertical)
    : ancho_(ancho), distancia_(distancia), angulo_(angulo), latitud_(latitud), reflectividad_(reflectividad),
      transmisividad_(transmisividad), vertical_(vertical), muestras_(muestras),
      columnas_(std::max(2, muestras / 7)), sol_(std::make_unique<possol>()) {}

lamas::Geometria lamas::calcularGeometria(float cenit, float azimut) const {
    const double alfa = (90.0 - cenit) * gradosARadianes;
    const double gamma = (azimut - orientacion_) * gradosARadianes;
    const double phi = angulo_ * gradosARadianes;
    const double w = ancho_, s = distancia_;
    Geometria g;
    if (solDetras(alfa, gamma)) return g;
    double x, y, signo;
    if (!vertical_) {
        if (std::sin(alfa) + std::tan(phi) * std::cos(alfa) == 0) return {1.0f, ancho_, 0.0f};
        const double d = std::sin(alfa) + std::tan(phi) * std::cos(alfa) * std::cos(gamma);
        x = -s * std::cos(alfa) * std::cos(gamma) / d;
        y = -x * std::tan(phi);
        signo = x;
    } else {
        const double d = std::tan(phi) * std::cos(gamma) - std::sin(gamma);
        if (d == 0) return {1.0f, ancho_, 0.0f};
        y = s * std::cos(gamma) / d;
        x = -y * std::tan(phi);
        signo = y;
    }
    g.signo = float(signo);
    const double l = std::sqrt(x * x + y * y);
    if (l < w) {
        g.ls = float(l);
        return g;
    }
    g.ls = ancho_;
    const double c = w * std::sin(phi);
    double f = 0;
    if (!vertical_) {
        const double a = s - w * std::cos(phi) * std::tan(alfa);
        if (c <= a && a < c + s) f = (a - c) / s;
        else if (c + s <= a && a <= c + 2 * s) f = (c + 2 * s - a) / s;
    } else {
        // Outside these two bands no beam passes straight (the fraction would leave [0, 1]).
        const double a = w * std::cos(phi) * std::tan(gamma) - s;
        if (c - s <= a && a <= c) f = (c - a) / s;
        else if (c - 2 * s <= a && a < c - s) f = (a + 2 * s - c) / s;
    }
    g.f = float(f);
    return g;
}

lamas::Matriz4 lamas::factoresForma4() const {
    const double phi = (vertical_ ? -angulo_ : angulo_) * gradosARadianes;
    const double co = std::cos(phi), si = std::sin(phi), w = ancho_, s = distancia_;
    const double da = std::sqrt((w * co) * (w * co) + (w * si + s) * (w * si + s));
    const double db = std::sqrt((w * co) * (w * co) + (s - w * si) * (s - w * si));
    Matriz4 f{};
    f[0][1] = (w + s - db) / (2 * s);
    f[0][2] = (da + db - 2 * w) / (2 * s);
    f[0][3] = (w + s - da) / (2 * s);
    f[1][0] = f[0][1] * s / w;
    f[1][2] = (w + s - da) / (2 * w);
    f[1][3] = (da + db - 2 * s) / (2 * w);
    f[2][0] = f[0][2];
    f[2][1] = f[1][2] * w / s;
    f[2][3] = (s + w - db) / (2 * s);
    f[3][0] = f[0][3] * s / w;
    f[3][1] = f[1][3];
    f[3][2] = f[2][3] * s / w;
    return f;
}

lamas::Matriz6 lamas::factoresForma6(float sol) const {
    const double phi = (vertical_ ? -angulo_ : angulo_) * gradosARadianes;
    const double co = std::cos(phi), si = std::sin(phi), w = ancho_, s = distancia_;
    const double ls = sol, m = w - ls;
    auto hyp = [](double a, double b) { return std::sqrt(a * a + b * b); };
    const double da = hyp(w * co, w * si + s), db = hyp(w * co, s - w * si);
    const double e = hyp(ls * co, ls * si + s), o = hyp(m * si + s, m * co);
    const double x = hyp(m * co, s - m * si), g = hyp(s - ls * si, ls * co);
    Matriz6 f{};
    f[0][1] = (ls + s - g) / (2 * s);
    f[0][2] = (g + w - db - ls) / (2 * s);
    f[0][3] = (db + da - 2 * w) / (2 * s);
    f[0][4] = (w + e - ls - da) / (2 * s);
    f[0][5] = (s + ls - e) / (2 * s);
    f[1][0] = f[0][1] * s / ls;
    f[1][3] = (w + o - m - da) / (2 * ls);
    f[1][4] = (da + s - o - e) / (2 * ls);
    f[1][5] = (g + e - 2 * s) / (2 * ls);
    f[2][0] = f[0][2] * s / m;
    f[2][3] = (m + s - o) / (2 * m);
    f[2][4] = (o + x - 2 * s) / (2 * m);
    f[2][5] = (db + s - g - x) / (2 * m);
    f[3][0] = f[0][3];
    f[3][1] = f[1][3] * ls / s;
    f[3][2] = f[2][3] * m / s;
    f[3][4] = (s + m - x) / (2 * s);
    f[3][5] = (w + x - db - m) / (2 * s);
    f[4][0] = f[0][4] * s / m;
    f[4][1] = f[1][4] * ls / m;
    f[4][2] = f[2][4];
    f[4][3] = f[3][4] * s / m;
    f[5][0] = f[0][5] * s / ls;
    f[5][1] = f[1][5];
    f[5][2] = f[2][5] * m / ls;
    f[5][3] = f[3][5] * s / ls;
    return f;
}

std::array<double, 4> lamas::longitudes4() const { return {distancia_, ancho_, distancia_, ancho_}; }

std::array<double, 6> lamas::longitudes6(float ls) const {
    const double m = double(ancho_) - ls;
    return {distancia_, ls, m, distancia_, m, ls};
}

float lamas::factorDirectoPosicion(float cenit, float azimut) {
    const Geometria g = calcularGeometria(cenit, azimut);
    const double rho = reflectividad_, tau = transmisividad_, s = distancia_;
    if (g.f == 0 && g.ls > 0 && g.ls < ancho_) {
        // The whole beam lands on the sunlit part of one slat.
        const Matriz6 f = factoresForma6(g.ls);
        std::array<double, 6> entrada{};
        entrada[g.signo <= 0 ? 1 : 5] = s / g.ls;
        return float(transmitido<6, 4>(f, {1, 2, 4, 5}, {5, 4, 2, 1}, 3, entrada, rho, tau));
    }
    if (g.ls == ancho_) {
        const Matriz4 f = factoresForma4();
        std::array<double, 4> entrada{};
        entrada[g.signo <= 0 ? 1 : 3] = (1 - g.f) * s / ancho_;
        return float(g.f + transmitido<4, 2>(f, {1, 3}, {3, 1}, 2, entrada, rho, tau));
    }
    return 0.0f;
}

void lamas::ponOrientacion(float azimut) {
    orientacion_ = azimut - 180.0f;
    sol_ = std::make_unique<possol>();
    const Matriz4 f = factoresForma4();
    factorDifuso_ = float(f[2][0] + transmitido<4, 2>(f, {1, 3}, {3, 1}, 2, {0, f[1][0], 0, f[3][0]},
                                                      reflectividad_, transmisividad_));
    calcularTabla();
}

float lamas::alturaMediodia(int mes, int dia) {
    float azimut, altura, cenit;
    sol_->alturaAzimutSol(latitud_, mes, dia, 12.0f, azimut, altura, cenit);
    return altura;
}

void lamas::calcularTabla() {
    fraccionesDia_.resize(size_t(columnas_));
    for (int j = 0; j < columnas_; ++j) fraccionesDia_[size_t(j)] = 0.1f + j * 0.8f / (columnas_ - 1);
    alturaJunio_ = alturaMediodia(6, 21);
    alturaDiciembre_ = alturaMediodia(12, 21);
    tabla_.assign(7, std::vector<float>(size_t(columnas_), 0.0f));
    pesosFila_.assign(7, 0.0f);
    for (int fila = 0; fila < 7; ++fila) {
        const int mes = fila == 0 ? 12 : fila;
        if (fila > 0)
            pesosFila_[size_t(fila)] =
                (alturaMediodia(mes, 21) - alturaDiciembre_) / (alturaJunio_ - alturaDiciembre_);
        float salida, puesta;
        sol_->calcularHorasSol(latitud_, mes, 21, salida, puesta);
        for (int j = 0; j < columnas_; ++j) {
            float azimut, altura, cenit;
            sol_->alturaAzimutSol(latitud_, mes, 21, salida + (puesta - salida) * fraccionesDia_[size_t(j)], azimut,
                                  altura, cenit);
            tabla_[size_t(fila)][size_t(j)] = factorDirectoPosicion(cenit, azimut);
        }
    }
}

// The two abscissae around `valor`; outside the table the last or first pair, with the
// weight held at its end.
lamas::Intervalo lamas::buscarIntervalo(const std::vector<float>& abscisas, float valor) {
    const int n = int(abscisas.size());
    int i = 1;
    while (i < n - 1 && !(abscisas[size_t(i)] > valor)) ++i;
    const float x0 = abscisas[size_t(i - 1)], x1 = abscisas[size_t(i)];
    const float t = std::clamp((valor - x0) / (x1 - x0), 0.0f, 1.0f);
    return {i - 1, i, t};
}

float lamas::dameFactorDirecto(int hora) {
    int h, dia, mes;
    Global2::descomponerHora(hora, h, dia, mes);
    float salida, puesta;
    sol_->calcularHorasSol(latitud_, mes, dia, salida, puesta);
    const float x = (h - salida) / (puesta - salida);
    if (x < fraccionesDia_.front() || x > fraccionesDia_.back()) return 0.0f;
    const float peso = (alturaMediodia(mes, dia) - alturaDiciembre_) / (alturaJunio_ - alturaDiciembre_);
    const Intervalo filas = buscarIntervalo(pesosFila_, peso);
    const Intervalo columnas = buscarIntervalo(fraccionesDia_, x);
    auto enColumna = [&](int j) {
        const float a = tabla_[size_t(filas.i0)][size_t(j)], b = tabla_[size_t(filas.i1)][size_t(j)];
        return a + (b - a) * filas.t;
    };
    const float a = enColumna(columnas.i0), b = enColumna(columnas.i1);
    return a + (b - a) * columnas.t;
}

}  // namespace holva
