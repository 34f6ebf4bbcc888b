#include "GeneradorClima.h"

#include <algorithm>
#include <cmath>

#include "SolClima.h"

using holva::FicheroClimaEmpaquetado;

namespace {

constexpr double kPi = 3.14159265358979323846;
const int diasMes[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
constexpr int kDias = 365;

int mesDelDia(int d) {   // d 0..364 -> month 0..11
    int m = 0;
    while (d >= diasMes[m]) d -= diasMes[m++];
    return m;
}

// Day values whose monthly means are the normals, linear between mid-months.
std::array<double, kDias> suavizar(const std::array<double, 12>& mensual) {
    double centro[12];
    int inicio = 0;
    for (int m = 0; m < 12; ++m) {
        centro[m] = inicio + 0.5 * diasMes[m] - 0.5;
        inicio += diasMes[m];
    }
    std::array<double, kDias> dia{};
    for (int d = 0; d < kDias; ++d) {
        int m = mesDelDia(d);
        int otro = d < centro[m] ? (m + 11) % 12 : (m + 1) % 12;
        double c0 = centro[m], c1 = centro[otro];
        if (otro == 11 && m == 0) c1 -= kDias;
        if (otro == 0 && m == 11) c1 += kDias;
        double x = (d - c0) / (c1 - c0);
        dia[d] = mensual[m] + (mensual[otro] - mensual[m]) * x;
    }
    // A few passes take the interpolation's bias off each month.
    for (int paso = 0; paso < 4; ++paso) {
        int d0 = 0;
        for (int m = 0; m < 12; ++m) {
            double s = 0;
            for (int d = d0; d < d0 + diasMes[m]; ++d) s += dia[d];
            double ajuste = mensual[m] - s / diasMes[m];
            for (int d = d0; d < d0 + diasMes[m]; ++d) dia[d] += ajuste;
            d0 += diasMes[m];
        }
    }
    return dia;
}

template <class T>
T acotar(T v, T a, T b) { return std::min(std::max(v, a), b); }

}  // namespace

GeneradorClima::GeneradorClima(const SitioClima& sitio) : sitio_(sitio), azar_(semilla(sitio.fichero)) {}

std::uint32_t GeneradorClima::semilla(const std::string& fichero) {
    std::uint32_t h = 2166136261u;   // FNV-1a
    for (unsigned char c : fichero) h = (h ^ c) * 16777619u;
    return h ^ 19812010u;
}

double GeneradorClima::uniforme() {
    // From the 32-bit words of the Mersenne twister, whose sequence is fixed by the
    // standard (the library's distributions are not).
    return (double(azar_()) + 0.5) / 4294967296.0;
}

double GeneradorClima::normal() {
    if (hayNormal_) {
        hayNormal_ = false;
        return normalGuardada_;
    }
    double u1 = uniforme(), u2 = uniforme();
    double r = std::sqrt(-2.0 * std::log(u1));
    normalGuardada_ = r * std::sin(2 * kPi * u2);
    hayNormal_ = true;
    return r * std::cos(2 * kPi * u2);
}

double GeneradorClima::fraccionDifusa(double kt) {
    if (kt <= 0.22) return 1.0 - 0.09 * kt;
    if (kt <= 0.80) return 0.9511 - 0.1604 * kt + 4.388 * kt * kt - 16.638 * kt * kt * kt + 12.336 * kt * kt * kt * kt;
    return 0.165;
}

// The year being drawn, filled step by step; hourly series hold kDias * 24 values.
struct GeneradorClima::Serie {
    std::vector<double> senoMedio, senoHora, g0;   // sun: mean height over the hour, at the hour, extraterrestrial
    std::array<double, kDias> h0{};                // daily extraterrestrial
    std::array<double, kDias> kt{};                // daily clearness
    std::array<double, 12> ktMes{}, sigmaMes{};
    std::vector<double> global, directa;
    std::array<double, kDias> tx{}, tn{}, salida{};   // daily extremes, sunrise
    std::vector<double> seca, vapor, viento;
    std::array<int, kDias> sectorDia{};
};

FicheroClimaEmpaquetado GeneradorClima::generar(const std::string& identificador) {
    // The steps draw from the generator in this order, which fixes the bytes.
    Serie serie;
    sol(serie);
    claridad(serie);
    radiacionHoraria(serie);
    extremosDiarios(serie);
    temperaturaSeca(serie);
    vaporAgua(serie);
    vientos(serie);
    FicheroClimaEmpaquetado fichero = codificar(serie, identificador);
    cabeceraMensual(serie, fichero);
    return fichero;
}

// Sun of every hour: mean height over the hour, height at the hour, extraterrestrial.
void GeneradorClima::sol(Serie& y) const {
    const SitioClima& s = sitio_;
    y.senoMedio.assign(kDias * 24, 0.0);
    y.senoHora.assign(kDias * 24, 0.0);
    y.g0.assign(kDias * 24, 0.0);
    for (int d = 0; d < kDias; ++d) {
        double i0 = SolClima::extraterrestreNormal(d + 1);
        for (int h = 1; h <= 24; ++h) {
            int i = d * 24 + h - 1;
            y.senoMedio[i] = SolClima::senoAlturaMedio(s.latitud, s.longitud, s.meridiano, d + 1, h);
            y.senoHora[i] = SolClima::senoAlturaHora(s.latitud, s.longitud, s.meridiano, d + 1, h);
            y.g0[i] = y.senoMedio[i] > 0.002 ? i0 * y.senoMedio[i] : 0.0;
            y.h0[d] += y.g0[i];
        }
    }
}

// Daily clearness with persistence, each month scaled to its normal irradiation.
void GeneradorClima::claridad(Serie& y) {
    const SitioClima& s = sitio_;
    double z = 0;
    int d0 = 0;
    for (int m = 0; m < 12; ++m) {
        double h0Mes = 0;
        for (int d = d0; d < d0 + diasMes[m]; ++d) h0Mes += y.h0[d];
        double objetivo = s.h[m] * 1e6 / 3600.0 * diasMes[m];   // Wh/m2 in the month
        y.ktMes[m] = acotar(objetivo / h0Mes, 0.08, 0.76);
        y.sigmaMes[m] = 0.6 * y.ktMes[m] * (1 - y.ktMes[m]) + 0.02;
        for (int d = d0; d < d0 + diasMes[m]; ++d) {
            z = 0.4 * z + std::sqrt(1 - 0.16) * normal();
            y.kt[d] = acotar(y.ktMes[m] + y.sigmaMes[m] * z, 0.04, 0.78);
        }
        for (int paso = 0; paso < 40; ++paso) {
            double suma = 0;
            for (int d = d0; d < d0 + diasMes[m]; ++d) suma += y.kt[d] * y.h0[d];
            double factor = objetivo / suma;
            if (std::fabs(factor - 1) < 1e-9) break;
            for (int d = d0; d < d0 + diasMes[m]; ++d) y.kt[d] = acotar(y.kt[d] * factor, 0.03, 0.80);
        }
        d0 += diasMes[m];
    }
}

// Hourly global around the day's clearness; beam and diffuse by the Erbs split.
void GeneradorClima::radiacionHoraria(Serie& y) {
    y.global.assign(kDias * 24, 0.0);
    y.directa.assign(kDias * 24, 0.0);
    for (int d = 0; d < kDias; ++d) {
        double e = 0;
        double ruido = 0.35 * y.kt[d] * (1 - y.kt[d]) + 0.01;   // intermittent cloud on mixed days
        double suma = 0;
        for (int h = 0; h < 24; ++h) {
            int i = d * 24 + h;
            e = 0.6 * e + 0.8 * normal();
            if (y.g0[i] <= 0) continue;
            // Clearness falls with the air mass towards sunrise and sunset.
            double masa = std::exp(-0.075 / std::max(y.senoMedio[i], 0.02));
            double k = acotar((y.kt[d] + ruido * e) * masa, 0.02, 0.82);
            y.global[i] = k * y.g0[i];
            suma += y.global[i];
        }
        double factor = suma > 0 ? y.kt[d] * y.h0[d] / suma : 0.0;
        for (int h = 0; h < 24; ++h) {
            int i = d * 24 + h;
            if (y.g0[i] <= 0) continue;
            y.global[i] = std::min(y.global[i] * factor, 0.85 * y.g0[i]);
            double kh = y.global[i] / y.g0[i];
            double haz = y.global[i] * (1 - fraccionDifusa(kh));
            double i0 = SolClima::extraterrestreNormal(d + 1);
            if (y.senoHora[i] >= 0.0872) {   // the sun at least 5 degrees high
                // Never above a clear sky's beam (Meinel's air-mass law, transmittance 0.75).
                double claro = i0 * std::pow(0.75, std::pow(1.0 / y.senoHora[i], 0.678));
                y.directa[i] = std::min({haz / y.senoHora[i], claro, maximaDirecta * i0});
            }
        }
    }
}

// Daily extremes: smoothed normals, persistent anomalies, range tied to the sky.
void GeneradorClima::extremosDiarios(Serie& y) {
    const SitioClima& s = sitio_;
    std::array<double, kDias> baseMax = suavizar(s.tmax), baseMin = suavizar(s.tmin);
    std::array<double, kDias> anomalia{};
    double a = 0, sigma = s.costa ? 2.0 : 3.0;
    for (int d = 0; d < kDias; ++d) {
        a = 0.75 * a + std::sqrt(1 - 0.75 * 0.75) * sigma * normal();
        anomalia[d] = a;
    }
    int d0 = 0;
    for (int m = 0; m < 12; ++m) {
        double media = 0;
        for (int d = d0; d < d0 + diasMes[m]; ++d) media += anomalia[d] / diasMes[m];
        for (int d = d0; d < d0 + diasMes[m]; ++d) {
            double cielo = acotar((y.kt[d] - y.ktMes[m]) / y.sigmaMes[m], -2.0, 2.0);
            double rango = std::max(0.5, (baseMax[d] - baseMin[d]) * (1 + 0.3 * cielo));
            double medio = 0.5 * (baseMax[d] + baseMin[d]) + anomalia[d] - media;
            y.tx[d] = medio + 0.5 * rango;
            y.tn[d] = medio - 0.5 * rango;
            y.salida[d] = acotar(SolClima::salidaSol(s.latitud, d + 1), 2.0, 10.0);
        }
        d0 += diasMes[m];
    }
}

// Dry bulb: a cosine course from the minimum at sunrise to the maximum in the afternoon,
// each month moved to its normal mean.
void GeneradorClima::temperaturaSeca(Serie& y) const {
    const SitioClima& s = sitio_;
    const double pico = s.costa ? 14.0 : 15.0;   // solar hour of the daily maximum
    y.seca.assign(kDias * 24, 0.0);
    for (int d = 0; d < kDias; ++d) {
        int ayer = (d + kDias - 1) % kDias, manana = (d + 1) % kDias;
        for (int h = 1; h <= 24; ++h) {
            double t = SolClima::horaSolar(d + 1, h, s.longitud, s.meridiano);
            double v;
            if (t < y.salida[d]) {
                double x = (t + 24 - pico) / (y.salida[d] + 24 - pico);
                v = y.tn[d] + (y.tx[ayer] - y.tn[d]) * 0.5 * (1 + std::cos(kPi * x));
            } else if (t <= pico) {
                double x = (t - y.salida[d]) / (pico - y.salida[d]);
                v = y.tn[d] + (y.tx[d] - y.tn[d]) * 0.5 * (1 - std::cos(kPi * x));
            } else {
                double x = (t - pico) / (y.salida[manana] + 24 - pico);
                v = y.tn[manana] + (y.tx[d] - y.tn[manana]) * 0.5 * (1 + std::cos(kPi * x));
            }
            y.seca[d * 24 + h - 1] = v;
        }
    }
    int i0 = 0;
    for (int m = 0; m < 12; ++m) {
        int n = diasMes[m] * 24;
        double suma = 0;
        for (int i = i0; i < i0 + n; ++i) suma += y.seca[i];
        double ajuste = s.tmedia(m) - suma / n;
        for (int i = i0; i < i0 + n; ++i) y.seca[i] += ajuste;
        i0 += n;
    }
}

// Vapour pressure: the night minimum's saturation, a persistent daily factor and one
// factor per month found so that the month's mean relative humidity is the normal.
void GeneradorClima::vaporAgua(Serie& y) {
    const SitioClima& s = sitio_;
    y.vapor.assign(kDias * 24, 0.0);
    std::array<double, kDias> factorDia{};
    double z = 0;
    for (int d = 0; d < kDias; ++d) {
        z = 0.6 * z + 0.8 * normal();
        factorDia[d] = std::exp(0.15 * z);
    }
    int d0 = 0;
    for (int m = 0; m < 12; ++m) {
        auto relativaMedia = [&](double f) {
            double suma = 0;
            for (int d = d0; d < d0 + diasMes[m]; ++d)
                for (int h = 0; h < 24; ++h) {
                    double es = SolClima::presionSaturacion(y.seca[d * 24 + h]);
                    suma += std::min(f * SolClima::presionSaturacion(y.tn[d]) * factorDia[d], 0.97 * es) / es;
                }
            return suma / (diasMes[m] * 24);
        };
        double a = 0.01, b = 5.0, objetivo = s.hr[m] / 100.0;
        if (objetivo > relativaMedia(b)) objetivo = relativaMedia(b);
        for (int paso = 0; paso < 60; ++paso) {
            double c = 0.5 * (a + b);
            if (relativaMedia(c) < objetivo) a = c;
            else b = c;
        }
        double f = 0.5 * (a + b);
        for (int d = d0; d < d0 + diasMes[m]; ++d)
            for (int h = 0; h < 24; ++h) {
                double es = SolClima::presionSaturacion(y.seca[d * 24 + h]);
                y.vapor[d * 24 + h] = std::min(f * SolClima::presionSaturacion(y.tn[d]) * factorDia[d], 0.97 * es);
            }
        d0 += diasMes[m];
    }
}

// Wind: a Weibull speed (shape 1.8) around the site's mean, with day-to-day spells and
// hour-to-hour persistence, stronger in the afternoon; speeds below 0.5 m/s are calm,
// as stations report them. A direction that drifts from day to day.
void GeneradorClima::vientos(Serie& y) {
    const SitioClima& s = sitio_;
    y.viento.assign(kDias * 24, 0.0);
    constexpr double forma = 1.8;
    double zDia = 0, zHora = 0, suma = 0;
    int sector = int(uniforme() * 16) % 16;
    for (int d = 0; d < kDias; ++d) {
        zDia = 0.5 * zDia + std::sqrt(0.75) * normal();
        double factorDia = std::exp(0.3 * zDia);
        for (int h = 0; h < 24; ++h) {
            zHora = 0.8 * zHora + 0.6 * normal();
            double u = acotar(0.5 * std::erfc(-zHora / std::sqrt(2.0)), 1e-9, 1 - 1e-9);
            double t = SolClima::horaSolar(d + 1, h + 1, s.longitud, s.meridiano);
            double diario = 1 + 0.25 * std::cos(2 * kPi * (t - 15.0) / 24.0);
            y.viento[d * 24 + h] = factorDia * diario * std::pow(-std::log(1 - u), 1 / forma);
            suma += y.viento[d * 24 + h];
        }
        double u = uniforme();
        sector = (sector + (u < 0.2 ? 15 : u < 0.4 ? 1 : 0)) % 16;
        y.sectorDia[d] = sector;
    }
    const double escala = s.viento * kDias * 24 / suma;
    for (double& v : y.viento) {
        v *= escala;
        if (v < 0.5) v = 0;
    }
}

// Encode, keeping every value inside what its field and the physics allow.
FicheroClimaEmpaquetado GeneradorClima::codificar(const Serie& y, const std::string& identificador) const {
    using F = FicheroClimaEmpaquetado;
    const SitioClima& s = sitio_;
    F fichero;
    fichero.estacion.identificador = identificador.substr(0, 20);
    fichero.estacion.ano = 0;
    fichero.estacion.latitud = float(s.latitud);
    fichero.estacion.longitud = float(-s.longitud);                    // west positive
    fichero.estacion.husoHorario = int(std::lround(-s.meridiano / 15.0));   // hours, west positive
    const double presion = SolClima::presionAltitud(s.altitud);
    const double presionInHg = 15.0 + 0.1 * std::nearbyint((presion / 3386.38815789 - 15.0) / 0.1);
    const double presionQ = presionInHg * 3386.38815789;
    double arrastre = 0;   // rounding carried from hour to hour keeps the means exact
    for (int d = 0; d < kDias; ++d) {
        double cubierta = acotar(1 - (y.kt[d] - 0.25) / 0.48, 0.0, 1.0);
        int nubes = int(std::lround(10 * cubierta));
        for (int h = 1; h <= 24; ++h) {
            int i = d * 24 + h - 1;
            F::Hora v{};
            double tf = y.seca[i] * 1.8 + 32.0 + arrastre;
            double rf = std::nearbyint(tf);
            arrastre = tf - rf;
            double tq = (rf - 32.0) / 1.8;
            v[F::seco] = float(rf);
            v[F::presion] = float(presionInHg);
            double w = SolClima::humedadDesdePresion(y.vapor[i], presionQ);
            // The cap holds at the whole-degree temperature the file keeps.
            double wMax = std::floor(SolClima::humedadDesdePresion(0.97 * SolClima::presionSaturacion(tq), presionQ) / 1e-4);
            double wRaw = std::min(std::nearbyint(w / 1e-4), wMax);
            v[F::humedad] = float(wRaw) * 0.0001f;
            v[F::nubes] = float(nubes);
            completarHora(v);
            bool lluvia = nubes >= 9 && y.kt[d] < 0.2;
            v[F::lluvia] = lluvia ? 1.0f : 0.0f;
            v[F::nieve] = lluvia && tq < 1.0 ? 1.0f : 0.0f;
            double nudos = y.viento[i] / 0.51444;
            v[F::viento] = float(acotar(std::nearbyint(nudos), 0.0, 60.0));
            v[F::direccion] = float(y.sectorDia[d]);
            // Irradiance in whole Btu/(ft2 h): the beam on the horizontal never above the
            // global, the direct normal never above the extraterrestrial.
            double gRaw = std::nearbyint(y.global[i] / wattsPorBtu);
            double dRaw = std::nearbyint(y.directa[i] / wattsPorBtu);
            double i0 = SolClima::extraterrestreNormal(d + 1);
            while (dRaw > 0 && (dRaw * wattsPorBtu > maximaDirecta * i0 || dRaw * y.senoHora[i] > gRaw)) dRaw -= 1;
            v[F::total] = float(gRaw);
            v[F::directa] = float(dRaw);
            fichero.horas[i] = v;
        }
    }
    return fichero;
}

void GeneradorClima::completarHora(FicheroClimaEmpaquetado::Hora& v) {
    using F = FicheroClimaEmpaquetado;
    const double rf = v[F::seco], tq = (rf - 32.0) / 1.8;
    // The field's tenths of inHg, in the double the generator encodes them from.
    const double presionQ = (15.0 + 0.1 * std::nearbyint((v[F::presion] - 15.0) / 0.1)) * 3386.38815789;
    const double wq = std::nearbyint(v[F::humedad] / 1e-4) * 1e-4;
    double tw = SolClima::bulboHumedo(tq, wq, presionQ) * 1.8 + 32.0;
    v[F::humedo] = float(std::min(std::nearbyint(tw), rf));
    double entalpia = 0.240 * rf + wq * (1061.0 + 0.444 * rf);
    v[F::entalpia] = float(std::nearbyint((entalpia + 30.0) / 0.5)) * 0.5f - 30.0f;
    double densidad = presionQ / (287.055 * (tq + 273.15) * (1 + 1.6078 * wq)) * 0.0624279606;
    v[F::densidad] = float(acotar(std::nearbyint((densidad - 0.02) / 0.001), 0.0, 127.0)) * 0.001f + 0.02f;
    const double nubes = v[F::nubes];
    v[F::tipoNubes] = float(nubes >= 8 ? 1 : nubes >= 3 ? 2 : 0);
}

// Monthly header values: mean clearness and a ground temperature (degF) that follows
// the air a month and a half late with a damped swing.
void GeneradorClima::cabeceraMensual(const Serie& y, FicheroClimaEmpaquetado& fichero) const {
    const SitioClima& s = sitio_;
    double anual = s.tmediaAnual();
    int calido = 0;
    for (int m = 1; m < 12; ++m)
        if (s.tmedia(m) > s.tmedia(calido)) calido = m;
    int frio = 0;
    for (int m = 1; m < 12; ++m)
        if (s.tmedia(m) < s.tmedia(frio)) frio = m;
    double oscilacion = 0.5 * (s.tmedia(calido) - s.tmedia(frio));
    for (int m = 0; m < 12; ++m) {
        fichero.claridad[m] = float(y.ktMes[m]);
        double suelo = anual + 0.6 * oscilacion * std::cos(2 * kPi * (m - calido - 1.5) / 12.0);
        fichero.mensual[m] = float(std::nearbyint((suelo * 1.8 + 32.0) * 10.0) / 10.0);
    }
}
