#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "climate/DiasExtremos.h"
#include "EntornoPruebas.h"
#include "common/prueba/ComprobarPropiedades.h"
#include "SolIndependiente.h"

namespace {

// An independent rebuild of the design days in double precision: the normal
// distribution through erf and bisection, exact pi, SI psychrometrics (ASHRAE dew point
// correlation and Hyland-Wexler saturation pressure over water).
namespace ref {

constexpr double kPi = 3.14159265358979323846;
const int kDias[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

double Phi(double z) { return 0.5 * std::erfc(-z / std::sqrt(2.0)); }
double phi(double z) { return std::exp(-0.5 * z * z) / std::sqrt(2 * kPi); }
double invPhi(double p) {
    double a = 0, b = 10;
    for (int i = 0; i < 200; ++i) {
        const double m = (a + b) / 2;
        (Phi(m) < p ? a : b) = m;
    }
    return (a + b) / 2;
}

struct Registro {
    bool costa;
    double latitud, anios;
    double filas[6][12];
};

// Hours per bin (index b + 49) of one month.
std::vector<double> horasMes(const Registro& r, int m, const double forma[4]) {
    std::vector<double> horas(100, 0.0);
    const int dias = kDias[m - 1];
    const double zmax = invPhi(1 - 1 / (dias * r.anios));
    const double e = 2 * zmax / 15;
    double peso[16], zc[16], total = 0;
    for (int i = 1; i <= 15; ++i) {
        const double hi = zmax - (i - 1) * e, lo = zmax - i * e;
        peso[i] = Phi(hi) - Phi(lo);
        zc[i] = (phi(lo) - phi(hi)) / peso[i];
        total += peso[i];
    }
    peso[8] += 1 - total;
    for (int i = 1; i <= 15; ++i) {
        const double mx = r.filas[0][m - 1] + r.filas[2][m - 1] * zc[i];
        const double mn = r.filas[1][m - 1] + r.filas[3][m - 1] * zc[i];
        const double M = (mx + mn) / 2, A = (mx - mn) / 2;
        for (int k = 1; k <= 72; ++k) {
            const double t = k / 3.0;
            const double T = M + A * (forma[0] * std::cos((15 * t - forma[1]) * kPi / 180)
                                      + forma[2] * std::cos((30 * t - forma[3]) * kPi / 180));
            const int b = std::clamp(static_cast<int>(std::floor(T)), -49, 50);
            horas[b + 49] += peso[i] * dias * 24.0 / 72.0;
        }
    }
    return horas;
}

// Temperature below which a fraction q of the hours lies (linear within a bin).
double percentil(const std::vector<double>& fraccion, double q) {
    double acumulada = 0;
    for (int b = -49; b <= 50; ++b) {
        const double antes = acumulada;
        acumulada += fraccion[b + 49];
        if (acumulada > q)
            return b + (q - antes) / (acumulada - antes);
    }
    return 51;
}

double salida(double latitud, int mes) {
    int n = 15;
    for (int m = 1; m < mes; ++m) n += kDias[m - 1];
    const double d = 23.45 * std::sin(2 * kPi * (n + 284) / 365);
    return solref::salida(latitud, d);
}

std::vector<double> curva(double tmin, double tmax, double s, double p) {
    std::vector<double> t(24);
    const double M = (tmin + tmax) / 2, A = (tmax - tmin) / 2;
    for (int h = 1; h <= 24; ++h) {
        const double x = h - 0.5;
        // Cosine rise from the minimum at sunrise to the maximum at p, fall back after.
        if (x > s && x <= p)
            t[h - 1] = M - A * std::cos(kPi * (x - s) / (p - s));
        else {
            const double desde = x > p ? x - p : x - p + 24;
            t[h - 1] = M + A * std::cos(kPi * desde / (24 - p + s));
        }
    }
    return t;
}

void extraterrestre(int mes, double lat, double& h0, double& ws) {
    const double n = (mes - 1) * 30.4 + 15;
    const double d = 23.45 * std::sin(2 * kPi * (n + 284) / 365) * kPi / 180;
    const double f = lat * kPi / 180;
    ws = std::acos(-std::tan(f) * std::tan(d));
    h0 = 24 / kPi * 1353 * (1 + 0.033 * std::cos(2 * kPi * n / 365))
         * (std::cos(f) * std::cos(d) * std::sin(ws) + ws * std::sin(f) * std::sin(d));
}

double curvaK(int c, double F) {
    const double g[5] = {-2.112, 0.126, 2.366, 4.669, 8.24};
    const double k[5] = {0.69, 0.74, 0.76, 0.79, 0.82};
    const double gg = g[c - 1];
    return std::log(std::exp(0.05 * gg) - (std::exp(0.05 * gg) - std::exp(gg * k[c - 1])) * F) / gg;
}

double disenoK(double kMedio, double F) {
    if (kMedio <= 0.3) return curvaK(1, F);
    if (kMedio > 0.7) return curvaK(5, F);
    int c = 4;
    if (kMedio <= 0.4) c = 1;
    else if (kMedio <= 0.5) c = 2;
    else if (kMedio <= 0.6) c = 3;
    return curvaK(c, F) + (curvaK(c + 1, F) - curvaK(c, F)) * (kMedio - (0.1 * c + 0.2)) / 0.1;
}

// Saturation pressure over water, Pa (Hyland-Wexler).
double ps(double tc) {
    const double T = tc + 273.15;
    return std::exp(-5.8002206e3 / T + 1.3914993 - 4.8640239e-2 * T + 4.1764768e-5 * T * T
                    - 1.4452093e-8 * T * T * T + 6.5459673 * std::log(T));
}

// Dew point of a vapour pressure in Pa (ASHRAE correlation, above 0 degC).
double rocio(double pw) {
    const double a = std::log(pw / 1000);
    return 6.54 + 14.526 * a + 0.7389 * a * a + 0.09486 * a * a * a + 0.4569 * std::pow(pw / 1000, 0.1984);
}

}  // namespace ref

const int kMesesCal[12] = {1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1};
const int kMesesRef[12] = {0, 0, 0, 0, 0, 1, 1, 1, 1, 0, 0, 0};

struct DiasExtremosTest : ::testing::Test {
    prueba::PuertoDePrueba puerto;
    void SetUp() override { prueba::usarCarpetas("gdr", "met", "gdr"); }
};

}  // namespace

TEST_F(DiasExtremosTest, ListaLocalidadesDelFichero) {
    DiasExtremos d;
    std::vector<std::string> l;
    d.listarLocalidadesGDR(l);
    EXPECT_EQ(l, (std::vector<std::string>{"ALMERIA", "MADRID", "BURGOS", "VALENCIA", "SEVILLA", "BILBAO",
                                           "SORIA", "PALMA"}));
}

// Every record of the file is read, past the eighth too: the ninth, named with '_' for the
// blanks of its locality, is listed and makes the design days of its rows under each
// spelling of the locality; blank lines at the end of the file are no record.
TEST_F(DiasExtremosTest, TodosLosRegistrosDelFichero) {
    prueba::usarCarpetas("gdr-nueve", "met", "gdrnueve");
    std::vector<std::string> l;
    DiasExtremos().listarLocalidadesGDR(l);
    ASSERT_EQ(l.size(), 9u);
    EXPECT_EQ(l.back(), "LAS_PALMAS_DE_GRAN_CANARIA");
    auto seca = [](const std::string& localidad) {
        DiasExtremos d;
        EXPECT_TRUE(d.generarDiasExtremos(localidad, 99, 1, kMesesCal, kMesesRef, 1, 7));
        return d.dameResultado(DiasExtremos::secaCalefaccion);
    };
    const auto palma = seca("PALMA");   // the same rows
    for (const char* nombre : {"LAS PALMAS DE GRAN CANARIA", "Las Palmas de Gran Canaria",
                               "LAS_PALMAS_DE_GRAN_CANARIA"}) {
        SCOPED_TRACE(nombre);
        EXPECT_EQ(seca(nombre), palma);
    }
    EXPECT_EQ(puerto.guion.numeroMensajes(), 0u);
    DiasExtremos d;
    EXPECT_FALSE(d.generarDiasExtremos("ZARAGOZA", 99, 1, kMesesCal, kMesesRef, 1, 7));
    ASSERT_EQ(puerto.guion.numeroMensajes(), 1u);
    EXPECT_EQ(puerto.guion.ultimoMensaje().texto, "La localidad ZARAGOZA no est\xE1 en el fichero GDR.TXT.\n");
}

// Both design days of an inland and of a coastal record against the independent rebuild.
TEST_F(DiasExtremosTest, DiasDeProyectoContraReferencia) {
    struct Caso { const char* nombre; ref::Registro r; int mesCal, mesRef; double pico; };
    const Caso casos[] = {
        {"MADRID",
         {false, 40.41, 20,
          {{10.6, 12.9, 16.4, 18.5, 22.7, 28.9, 32.5, 32.0, 27.2, 20.5, 14.6, 10.8},
           {1.4, 2.0, 4.2, 5.9, 9.7, 14.8, 18.0, 17.7, 14.2, 9.3, 4.8, 2.2},
           {2.5, 2.8, 3.0, 3.2, 3.0, 2.8, 2.2, 2.3, 2.7, 2.9, 2.6, 2.4},
           {2.8, 2.9, 2.6, 2.4, 2.3, 2.2, 1.9, 1.9, 2.1, 2.5, 2.7, 2.9},
           {7200, 10400, 15100, 19800, 23400, 26600, 27700, 24500, 18700, 12200, 8300, 6500},
           {4.2, 4.3, 4.8, 5.6, 6.8, 8.0, 8.2, 8.4, 8.0, 6.9, 5.4, 4.5}}},
         1, 7, 15},
        {"ALMERIA",
         {true, 36.84, 10,
          {{16.9, 17.5, 19.2, 20.9, 23.4, 27.0, 29.8, 30.4, 28.1, 24.1, 20.5, 17.8},
           {8.3, 8.9, 10.3, 12.0, 14.8, 18.4, 21.2, 21.9, 19.7, 15.8, 12.2, 9.5},
           {1.8, 1.9, 2.0, 2.1, 2.0, 1.9, 1.7, 1.6, 1.8, 1.9, 1.8, 1.7},
           {2.0, 2.1, 1.9, 1.8, 1.7, 1.6, 1.4, 1.4, 1.6, 1.8, 2.0, 2.1},
           {10100, 13300, 17900, 22400, 25600, 27500, 27300, 24500, 19600, 14800, 10900, 9000},
           {6.1, 6.0, 6.5, 7.4, 8.9, 11.0, 12.9, 13.6, 12.3, 9.9, 7.6, 6.5}}},
         1, 8, 13},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        DiasExtremos d;
        ASSERT_TRUE(d.generarDiasExtremos(c.nombre, 99, 1, kMesesCal, kMesesRef, c.mesCal, c.mesRef));
        EXPECT_EQ(puerto.guion.numeroMensajes(), 0u);

        const double forma[4] = {c.r.costa ? 0.9141667 : 0.9208333, c.r.costa ? 219.8167 : 236.0008,
                                 c.r.costa ? 0.2391667 : 0.2175, c.r.costa ? 18.61667 : 62.37083};
        std::vector<double> cal(100, 0.0), refr(100, 0.0), mesCal, mesRef;
        double horasCal = 0, horasRef = 0;
        for (int m = 1; m <= 12; ++m) {
            const auto h = ref::horasMes(c.r, m, forma);
            const double horasMes = 24.0 * ref::kDias[m - 1];
            if (m == c.mesCal) { mesCal = h; for (double& v : mesCal) v /= horasMes; }
            if (m == c.mesRef) { mesRef = h; for (double& v : mesRef) v /= horasMes; }
            if (kMesesCal[m - 1]) { for (int b = 0; b < 100; ++b) cal[b] += h[b]; horasCal += horasMes; }
            if (kMesesRef[m - 1]) { for (int b = 0; b < 100; ++b) refr[b] += h[b]; horasRef += horasMes; }
        }
        for (double& v : cal) v /= horasCal;
        for (double& v : refr) v /= horasRef;
        const double tCal = ref::percentil(cal, 0.01);
        const double tRef = ref::percentil(refr, 0.99);
        EXPECT_NEAR(d.dameTemperaturaCalefaccion(), tCal, 0.1);
        EXPECT_NEAR(d.dameTemperaturaRefrigeracion(), tRef, 0.1);

        // 1 % of the heating-season hours lie below the heating design temperature.
        double debajo = 0;
        for (int b = -49; b <= 50; ++b)
            debajo += b + 1 <= tCal ? cal[b + 49] : (b < tCal ? cal[b + 49] * (tCal - b) : 0);
        EXPECT_NEAR(debajo, 0.01, 1e-6);

        const double aCal = (c.r.filas[0][c.mesCal - 1] - c.r.filas[1][c.mesCal - 1]) / 2;
        const double aRef = (c.r.filas[0][c.mesRef - 1] - c.r.filas[1][c.mesRef - 1]) / 2;
        const auto secaCal = ref::curva(tCal, tCal + 2 * aCal, ref::salida(c.r.latitud, c.mesCal), 14);
        const auto secaRef = ref::curva(tRef - 2 * aRef, tRef, ref::salida(c.r.latitud, c.mesRef), c.pico);
        const auto& sc = d.dameResultado(DiasExtremos::secaCalefaccion);
        const auto& sr = d.dameResultado(DiasExtremos::secaRefrigeracion);
        for (int h = 0; h < 24; ++h) {
            SCOPED_TRACE(h + 1);
            EXPECT_NEAR(sc[h], secaCal[h], 0.15);
            EXPECT_NEAR(sr[h], secaRef[h], 0.15);
        }
        // The cooling day peaks at 13 h on the coast, at 15 h inland (hours hold t = h - 0.5).
        const int pico = static_cast<int>(std::max_element(sr.begin(), sr.end()) - sr.begin()) + 1;
        EXPECT_TRUE(pico == c.pico || pico == c.pico + 1) << pico;
        const int picoCal = static_cast<int>(std::max_element(sc.begin(), sc.end()) - sc.begin()) + 1;
        EXPECT_TRUE(picoCal == 14 || picoCal == 15) << picoCal;

        // Radiation: design daily global from the clearness-index curves, split by hour.
        const struct { int mes; float F; DiasExtremos::Resultado directa, difusa; } dias[2] = {
            {c.mesCal, d.dameFrecuenciaCalefaccion(), DiasExtremos::directaCalefaccion, DiasExtremos::difusaCalefaccion},
            {c.mesRef, d.dameFrecuenciaRefrigeracion(), DiasExtremos::directaRefrigeracion,
             DiasExtremos::difusaRefrigeracion}};
        for (const auto& dia : dias) {
            SCOPED_TRACE(dia.mes);
            double h0 = 0, ws = 0;
            ref::extraterrestre(dia.mes, c.r.latitud, h0, ws);
            const double kMedio = c.r.filas[4][dia.mes - 1] / 3.6 / h0;
            const double H = ref::disenoK(kMedio, dia.F) * h0;
            const auto& dir = d.dameResultado(dia.directa);
            const auto& dif = d.dameResultado(dia.difusa);
            double suma = 0;
            for (int h = 0; h < 24; ++h)
                suma += dir[h] + dif[h];
            // The hourly ratios of the published correlation add up to about the day.
            EXPECT_NEAR(suma, H, 0.06 * H);
            for (int h : {1, 2, 3, 4, 5, 20, 21, 22, 23, 24}) {
                EXPECT_EQ(dir[h - 1], 0.0f) << h;
                EXPECT_EQ(dif[h - 1], 0.0f) << h;
            }
            EXPECT_EQ(dir[12], dir[11]);
            EXPECT_EQ(dif[12], dif[11]);
            EXPECT_EQ(dir[18], dir[5]);
            EXPECT_EQ(dif[18], dif[5]);
            EXPECT_GT(dir[11], dir[8]);
        }
        EXPECT_GT(d.dameFrecuenciaCalefaccion(), 0.0f);
        EXPECT_GT(d.dameFrecuenciaRefrigeracion(), 0.9f);

        // Humidity and sky temperature of the cooling day against SI psychrometrics.
        const double w = c.r.filas[5][c.mesRef - 1] / 1000;
        const double pw = 101325 * w / (0.621945 + w);
        const double tdp = ref::rocio(pw);
        const auto& rocio = d.dameResultado(DiasExtremos::rocioRefrigeracion);
        const auto& hr = d.dameResultado(DiasExtremos::relativaRefrigeracion);
        const auto& hum = d.dameResultado(DiasExtremos::humedadRefrigeracion);
        const auto& cielo = d.dameResultado(DiasExtremos::cieloRefrigeracion);
        double kt = d.dameIndiceClaridadDia();
        double n = 10 * std::clamp(1 - (kt - 0.25) / 0.48, 0.0, 1.0);
        const double C = 1 + 0.0224 * n - 0.0035 * n * n + 0.00028 * n * n * n;
        for (int h = 0; h < 24; ++h) {
            SCOPED_TRACE(h + 1);
            ASSERT_GT(sr[h], tdp + 1);   // a dry summer day: the day's dew point holds
            EXPECT_NEAR(rocio[h], tdp, 0.3);
            EXPECT_NEAR(hum[h], w * 1000, 1e-3);
            EXPECT_NEAR(hr[h], 100 * pw / ref::ps(sr[h]), 1.0);
            const double eps = (0.787 + 0.0028 * tdp) * C;
            EXPECT_NEAR(cielo[h], std::pow(eps, 0.25) * (sr[h] + 273) - 273, 0.3);
        }
    }
}

// The heating day at sunrise equals its minimum; just after 14 h it has passed its maximum.
TEST_F(DiasExtremosTest, FormaDelDiaDeCalefaccion) {
    DiasExtremos d;
    ASSERT_TRUE(d.generarDiasExtremos("MADRID", 99, 1, kMesesCal, kMesesRef, 1, 7));
    const auto& t = d.dameResultado(DiasExtremos::secaCalefaccion);
    const float tmin = d.dameTemperaturaCalefaccion();
    for (float v : t)
        EXPECT_GE(v, tmin - 1e-4f);
    const float tmax = tmin + (10.6f - 1.4f);
    // Hour 15 holds t = 14.5, just past the maximum at 14 h.
    EXPECT_LT(t[14], tmax);
    EXPECT_GT(t[14], t[13]);
    EXPECT_GT(t[14], t[15]);
    EXPECT_NEAR(t[14], tmax, 0.05);
}

// A cold heating hour near the day's dew point is taken at 90 % relative humidity.
TEST_F(DiasExtremosTest, HorasHumedasAlNoventaPorCiento) {
    DiasExtremos d;
    ASSERT_TRUE(d.generarDiasExtremos("ALMERIA", 99, 1, kMesesCal, kMesesRef, 1, 8));
    const auto& seca = d.dameResultado(DiasExtremos::secaCalefaccion);
    const auto& hr = d.dameResultado(DiasExtremos::relativaCalefaccion);
    const auto& rocio = d.dameResultado(DiasExtremos::rocioCalefaccion);
    // The day's dew point is the one of its warmest hour.
    const int masCalida = static_cast<int>(std::max_element(seca.begin(), seca.end()) - seca.begin());
    const float tdp = rocio[masCalida];
    int al90 = 0;
    for (int h = 0; h < 24; ++h) {
        SCOPED_TRACE(h + 1);
        if (tdp + 1 >= seca[h]) {
            ++al90;
            EXPECT_EQ(hr[h], 90.0f);
            EXPECT_LT(rocio[h], seca[h]);
        } else {
            EXPECT_EQ(rocio[h], tdp);
        }
    }
    EXPECT_GT(al90, 0);
}

TEST(DiasExtremosModelos, CorrelacionesPublicadas) {
    struct Fd { float kt, fd; };
    for (const Fd& c : {Fd{0.1f, 0.99f}, Fd{0.17f, 0.99f}, Fd{0.78f, 0.2108f}, Fd{0.8f, 0.2f}, Fd{0.95f, 0.2f}}) {
        SCOPED_TRACE(c.kt);
        EXPECT_NEAR(DiasExtremos::fraccionDifusaDiaria(c.kt), c.fd, 1e-5);
    }
    EXPECT_NEAR(DiasExtremos::factorNubes(0.25f), 1.154f, 1e-5);
    EXPECT_NEAR(DiasExtremos::factorNubes(0.1f), 1.154f, 1e-5);
    EXPECT_FLOAT_EQ(DiasExtremos::factorNubes(0.73f), 1.0f);
    EXPECT_FLOAT_EQ(DiasExtremos::factorNubes(0.9f), 1.0f);
    const float kmax[5] = {0.69f, 0.74f, 0.76f, 0.79f, 0.82f};
    for (int c = 1; c <= 5; ++c) {
        SCOPED_TRACE(c);
        EXPECT_NEAR(DiasExtremos::indiceClaridad(c, 0), 0.05, 1e-5);
        EXPECT_NEAR(DiasExtremos::indiceClaridad(c, 1), kmax[c - 1], 1e-5);
    }
    // Normal distribution by Simpson's rule and its tabulated inverse.
    for (double z : {-2.0, -0.5, 0.0, 1.0, 2.5}) {
        SCOPED_TRACE(z);
        EXPECT_NEAR(DiasExtremos::normalAcumulada(z), 0.5 * std::erfc(-z / std::sqrt(2.0)), 1e-7);
    }
    EXPECT_NEAR(DiasExtremos::normalInversa(0.975), 1.95996, 0.005);
    // Saturation pressure at 20 degC: 2.339 kPa = 0.6907 inHg.
    EXPECT_NEAR(DiasExtremos::presionSaturacion(20), 0.6907, 0.002);
    EXPECT_NEAR(DiasExtremos::presionSaturacion(-10), 0.2598 / 3.38639 * 1.0, 0.001);
    float rocio = 0, w = 0, hr = 0;
    DiasExtremos::humedadDesdeRelativa(20, 100, 29.921f, rocio, w);
    EXPECT_NEAR(rocio, 20, 0.3);
    DiasExtremos::rocioDesdeHumedad(20, w, 29.921f, rocio, hr);
    EXPECT_NEAR(hr, 1.0, 1e-4);
}

// A missing or broken statistics file, or an unknown locality: the user is told and no
// design day is made.
TEST_F(DiasExtremosTest, FicheroAusenteORotoNoHaceDia) {
    struct Caso { const char* lib; const char* localidad; const char* mensaje; };
    const Caso casos[] = {
        {"met", "MADRID", "No se puede abrir el fichero: GDR.TXT.\n"},
        {"gdrroto", "MADRID", "El fichero GDR.TXT est\xE1 corrupto.\n"},
        {"gdrmalo", "ALMERIA", "El fichero GDR.TXT est\xE1 corrupto.\n"},
        {"gdrenorme", "ALMERIA", "El fichero GDR.TXT est\xE1 corrupto.\n"},   // a mean maximum of 1e30
        {"gdr", "TOLEDO", "La localidad TOLEDO no est\xE1 en el fichero GDR.TXT.\n"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.lib);
        prueba::usarCarpetas(std::string("gdr-") + c.lib, "met", c.lib);
        puerto.guion.vaciar();
        DiasExtremos d;
        EXPECT_FALSE(d.generarDiasExtremos(c.localidad, 99, 1, kMesesCal, kMesesRef, 1, 7));
        ASSERT_EQ(puerto.guion.numeroMensajes(), 1u);
        EXPECT_EQ(puerto.guion.ultimoMensaje().texto, c.mensaje);
        for (float v : d.dameResultado(DiasExtremos::secaRefrigeracion))
            EXPECT_EQ(v, 0.0f);
    }
    // The complete record before the broken one still reads.
    prueba::usarCarpetas("gdr-roto-bien", "met", "gdrroto");
    DiasExtremos d;
    EXPECT_TRUE(d.generarDiasExtremos("ALMERIA", 99, 1, kMesesCal, kMesesRef, 1, 7));
}

// Levels that are no percentile, design months off the calendar and no season month are
// refused with a message (a caller that only saw false ended its work without a word) and
// make no design day.
TEST_F(DiasExtremosTest, ArgumentosFueraDeRangoSeDicen) {
    prueba::usarCarpetas("gdr-rango", "met", "gdr");
    const int ninguno[12] = {};
    struct Caso {
        float cal, ref;
        const int* mesesCal;
        int mesCal;
        const char* mensaje;
    };
    const Caso casos[] = {
        {150, 1, kMesesCal, 1, "El nivel de invierno de los d\xED" "as de proyecto, 150, est\xE1 fuera del intervalo de 0 a 100.\n"},
        {99, -5, kMesesCal, 1, "El nivel de verano de los d\xED" "as de proyecto, -5, est\xE1 fuera del intervalo de 0 a 100.\n"},
        {NAN, 1, kMesesCal, 1, "El nivel de invierno de los d\xED" "as de proyecto, nan, est\xE1 fuera del intervalo de 0 a 100.\n"},
        {99, 1, kMesesCal, 13, "Los meses de los d\xED" "as de proyecto deben estar entre 1 y 12.\n"},
        {99, 1, ninguno, 1, "Los d\xED" "as de proyecto necesitan al menos un mes de calefacci\xF3n y uno de refrigeraci\xF3n.\n"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.mensaje);
        puerto.guion.vaciar();
        DiasExtremos d;
        EXPECT_FALSE(d.generarDiasExtremos("ALMERIA", c.cal, c.ref, c.mesesCal, kMesesRef, c.mesCal, 7));
        ASSERT_EQ(puerto.guion.numeroMensajes(), 1u);
        EXPECT_EQ(puerto.guion.ultimoMensaje().texto, c.mensaje);
        EXPECT_EQ(puerto.guion.ultimoMensaje().titulo, "Error");
        for (float v : d.dameResultado(DiasExtremos::secaRefrigeracion)) EXPECT_EQ(v, 0.0f);
    }
    // The ends of the range are levels.
    for (float nivel : {0.0f, 100.0f}) {
        DiasExtremos d;
        EXPECT_TRUE(d.generarDiasExtremos("ALMERIA", nivel, 100 - nivel, kMesesCal, kMesesRef, 1, 7)) << nivel;
    }
}

// A project's locality in capitals with its accents finds the station's plain capitals,
// and gives the same design days.
TEST_F(DiasExtremosTest, LocalidadConAcentosEsSuEstacion) {
    DiasExtremos llana, acentuada;
    ASSERT_TRUE(llana.generarDiasExtremos("ALMERIA", 99, 1, kMesesCal, kMesesRef, 1, 7));
    ASSERT_TRUE(acentuada.generarDiasExtremos("ALMER\xCD" "A", 99, 1, kMesesCal, kMesesRef, 1, 7));
    EXPECT_EQ(puerto.guion.numeroMensajes(), 0u);
    EXPECT_EQ(acentuada.dameResultado(DiasExtremos::secaRefrigeracion),
              llana.dameResultado(DiasExtremos::secaRefrigeracion));
}

TEST_F(DiasExtremosTest, Propiedades) {
    DiasExtremos d;
    std::string t;
    d.dameTexto("Localidad", t);
    EXPECT_EQ(t, "Almeria");
    d.dameTexto("Percentil calefacci\xF3n", t);
    EXPECT_EQ(t, "99.0");
    d.dameTexto("Mes refrigeraci\xF3n", t);
    EXPECT_EQ(t, "7.0");
    d.ponTexto("Percentil refrigeraci\xF3n", "150");
    float v = 0;
    d.dameReal("Percentil refrigeraci\xF3n", v);
    EXPECT_EQ(v, 1.0f);
    Estado e = clBlack;
    d.dameEstado("Percentil refrigeraci\xF3n", e);
    EXPECT_EQ(e, clRed);
    d.ponTexto("Mes calefacci\xF3n", "2");
    int m = 0;
    d.dameEntero("Mes calefacci\xF3n", m);
    EXPECT_EQ(m, 2);
    d.ponTexto("Localidad", "Ninguno");
    d.dameEstado("Localidad", e);
    EXPECT_EQ(e, clGreen);
}

// Each name by each getter, as built; an unknown name leaves every output as it was.
TEST_F(DiasExtremosTest, CadaNombreEnCadaConsulta) {
    const prueba::Pregunta preguntas[] = {
        {"Localidad", {.texto = "Almeria", .estado = clGreen}},
        {"Percentil calefacci\xF3n", {.texto = "99.0", .real = 99, .estado = clGreen}},
        {"Percentil refrigeraci\xF3n", {.texto = "1.0", .real = 1, .estado = clGreen}},
        {"Mes calefacci\xF3n", {.texto = "1.0", .entero = 1, .estado = clGreen}},
        {"Mes refrigeraci\xF3n", {.texto = "7.0", .entero = 7, .estado = clGreen}},
        {"Desconocida", {}},
    };
    DiasExtremos d;
    prueba::comprobarRespuestas(d, preguntas);
}

// Typed values: refused ones store the default, turn red and tell the user; accepted
// ones are stored and turn black (green again for the locality's own default text).
TEST_F(DiasExtremosTest, CadaNombreConSuRango) {
    const prueba::Tecleo tecleos[] = {
        {"Localidad", "Madrid", {.texto = "Madrid", .estado = clBlack}, 0},
        {"Localidad", "Ninguno", {.texto = "Ninguno", .estado = clGreen}, 0},
        {"Percentil calefacci\xF3n", "150", {.texto = "99.0", .real = 99, .estado = clRed}, 1},
        {"Percentil calefacci\xF3n", "95", {.texto = "95.0", .real = 95, .estado = clBlack}, 0},
        {"Percentil refrigeraci\xF3n", "2,5", {.texto = "2.5", .real = 2.5f, .estado = clBlack}, 0},
        {"Percentil refrigeraci\xF3n", "-1", {.texto = "1.0", .real = 1, .estado = clRed}, 1},
        {"Mes calefacci\xF3n", "13", {.texto = "1.0", .entero = 1, .estado = clRed}, 1},
        {"Mes refrigeraci\xF3n", "8", {.texto = "8.0", .entero = 8, .estado = clBlack}, 0},
        {"Mes refrigeraci\xF3n", "0", {.texto = "7.0", .entero = 7, .estado = clRed}, 1},
    };
    prueba::comprobarTecleos(puerto.guion, [] { return std::make_unique<DiasExtremos>(); }, tecleos);
    DiasExtremos d;
    d.ponTexto("Desconocida", "3");
    d.ponReal("Percentil calefacci\xF3n", 50);
    float r = 0;
    d.dameReal("Percentil calefacci\xF3n", r);
    EXPECT_EQ(r, 99.0f);
}
