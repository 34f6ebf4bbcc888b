/*
 * Builds the hourly weather of a heating and a cooling design day from the monthly statistics of
 * one locality in GDR.TXT. generarDiasExtremos drives the work: it reads the record, turns the
 * monthly means and deviations into hourly temperature distributions, looks up the design
 * temperatures at the requested levels and derives the courses of dry bulb, radiation, humidity
 * and sky temperature. The steps pass data through member fields, such as the curve amplitudes,
 * the current month's statistics and the day's clearness index, so their order matters. The
 * results are stored at the end, after the checks have passed.
 */
#include "DiasExtremos.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <sstream>

#include "common/Directorios.h"
#include "common/Error.h"
#include "common/TablaPropiedades.h"
#include "common/ConfiguracionRegional.h"
#include "platform/Texto1252.h"
#include "LineasTexto.h"
#include "Meteorologia.h"
#include "PosicionSolar.h"
#include "platform/ErrorFichero.h"
#include "platform/FicheroTexto.h"
#include "platform/ContextoProceso.h"
#include "platform/PuertoUI.h"

namespace {

// Kept in the process context, not in the object, so the flag is shared by the DiasExtremos
// objects of one process context.
struct Frecuencias {
    bool pendientes = false;
};

const float kPi = 3.1415926f;
const char* const kFichero = "GDR.TXT";
const std::size_t kLineasRegistro = 7;   // header and six rows

// Bin of a temperature: its integer part, one lower when negative, within -49..50.
int binDe(float t) {
    // Clamped before the conversion, which is undefined for a float beyond int's range.
    if (!(t > -49.0f))
        return -49;
    // With both ends returned early, the conversion below sees values between -49 and 50. The
    // negated test above also sends a NaN to the lowest bin.
    if (t >= 50.0f)
        return 50;
    int b = static_cast<int>(t);
    // Truncation goes towards zero, so -3.2 becomes -3 and needs the step down to -4. A whole
    // negative value steps down too: -3.0 lands in bin -4, which therefore covers -4 < t <= -3,
    // while bin 3 covers 3 <= t < 4.
    if (t < 0)
        b -= 1;
    return std::clamp(b, -49, 50);
}

// Largest magnitude a statistic of the file may have (daily radiation in kJ/m2 is the
// largest figure); beyond it the line is broken.
constexpr double kMaximoEstadistica = 1e5;

// Leading numbers of a line read with "%f" one after another; false when fewer than n.
bool leerNumeros(const std::string& linea, int n, float* valores) {
    // strtod skips leading blanks and leaves fin after the number, so the columns may have varying
    // widths. If fin has not moved, there was no number to read.
    const char* p = linea.c_str();
    for (int i = 0; i < n; ++i) {
        char* fin = nullptr;
        const double v = std::strtod(p, &fin);
        // Written as a negated comparison so that a NaN, which strtod accepts as text, fails along
        // with infinities and oversized figures.
        if (fin == p || !(std::fabs(v) <= kMaximoEstadistica))
            return false;
        valores[i] = static_cast<float>(v);
        p = fin;
    }
    return true;
}

// The lines of GDR.TXT, blank lines at its end left out: the records are read seven lines
// at a time up to its end.
std::vector<std::string> lineasGDR(const std::string& texto) {
    auto lineas = lineasDe(texto);
    // A blank line left at the end would start one more record, and leerGDR would report its empty
    // header as a broken file. Blank lines further up stay and count towards the seven lines of a
    // record.
    while (!lineas.empty() && lineas.back().find_first_not_of(" \t\r\x1A") == std::string::npos)
        lineas.pop_back();
    return lineas;
}

void avisar(const std::string& texto) {
    damePuertoUI().mostrar(texto, "Informaci\xF3n", PuertoUI::Icono::informacion);
}

}  // namespace

DiasExtremos::DiasExtremos() : PropiedadesEnTabla("DiasExtremos") {
    // Creating an object arms the shared flag again, so the next successful generarDiasExtremos
    // stores its frequencies, whichever object runs it.
    frecuenciasPendientes() = true;
}

bool& DiasExtremos::frecuenciasPendientes() { return ContextoProceso::actual().dame<Frecuencias>().pendientes; }

float DiasExtremos::cosGrados(float grados) { return std::cos(grados * kPi / 180.0f); }
float DiasExtremos::senoGrados(float grados) { return std::sin(grados * kPi / 180.0f); }

namespace {
double densidad(double z) { return std::exp(-0.5 * z * z) / std::sqrt(2 * 3.141592653589793); }
}  // namespace

double DiasExtremos::normalAcumulada(double z) {
    // Simpson over 80 steps of length z / 80, from Phi(0) = 0.5.
    const int n = 80;
    // The step takes the sign of z, so a negative z gives a negative sum and a result below 0.5;
    // no separate branch is needed.
    const double h = z / n;
    double suma = 0;
    for (int k = 0; k < n; k += 2)
        suma += h / 3 * (densidad(k * h) + 4 * densidad((k + 1) * h) + densidad((k + 2) * h));
    return 0.5 + suma;
}

double DiasExtremos::normalInversa(double p) {
    // Phi at z = 0, 2h, ... 80h with h = 0.05, integrated pair by pair.
    const double h = 0.05;
    double anteriorZ = 0, anteriorF = 0.5;
    for (int k = 2; k <= 80; k += 2) {
        const double z = k * h;
        const double f = anteriorF + h / 3 * (densidad(z - 2 * h) + 4 * densidad(z - h) + densidad(z));
        if (f > p)
            return anteriorZ + (z - anteriorZ) * (p - anteriorF) / (f - anteriorF);
        anteriorZ = z;
        anteriorF = f;
    }
    // The table ends at z = 4; a p beyond its last value, about 0.99997, gets 4.
    return anteriorZ;
}

// Names in GDR.TXT are read as a single word, so underscores stand where the name has blanks; both
// sides are brought to blanks before comparing.
bool DiasExtremos::mismaLocalidad(const std::string& registro, const std::string& localidad) {
    auto sinSubrayados = [](std::string s) {
        std::replace(s.begin(), s.end(), '_', ' ');
        return s;
    };
    return igualesSinAcentos(sinSubrayados(registro), sinSubrayados(localidad));
}

// Appends to the list without emptying it. An unreadable file adds nothing and shows no message,
// unlike leerGDR.
void DiasExtremos::listarLocalidadesGDR(std::vector<std::string>& lista) {
    std::string texto;
    try {
        texto = ::leerFicheroTexto(dameDirectorios()->dameRutaLIB(kFichero));
    } catch (const std::exception&) {
        return;
    }
    const auto lineas = lineasGDR(texto);
    for (std::size_t primera = 0; primera < lineas.size(); primera += kLineasRegistro) {
        std::istringstream cabecera(lineas[primera]);
        std::string nombre;
        if (cabecera >> nombre)
            lista.push_back(nombre);
    }
}

// Walks the headers until the first matching name and fills registro only on success. Each failure
// shows its own message, so callers need not add one. A malformed header ends the search even when
// it belongs to another locality ahead of the wanted one.
bool DiasExtremos::leerGDR(const std::string& buscada, Registro& registro) {
    std::string texto;
    try {
        texto = ::leerFicheroTexto(dameDirectorios()->dameRutaLIB(kFichero));
    } catch (const std::exception&) {
        dameError()->mostrar(0, kFichero);
        return false;
    }
    const auto lineas = lineasGDR(texto);
    for (std::size_t primera = 0; primera < lineas.size(); primera += kLineasRegistro) {
        std::istringstream cabecera(lineas[primera]);
        Registro leido;
        std::string resto;
        std::getline(cabecera >> leido.nombre >> leido.tipo, resto);
        float numeros[4] = {};
        if (leido.nombre.empty() || leido.tipo.empty() || !leerNumeros(resto, 4, numeros)) {
            dameError()->mostrar(1, kFichero);
            return false;
        }
        // The six rows of other localities are skipped unparsed, so a bad figure there does not
        // stop this search.
        if (!mismaLocalidad(leido.nombre, buscada))
            continue;
        leido.latitud = numeros[0];
        leido.anios = numeros[3];
        // Fewer than one year of record, or a latitude off the globe, is no statistics.
        bool bien = leido.anios >= 1 && leido.latitud >= -90 && leido.latitud <= 90
                    && primera + 6 < lineas.size();
        // The test on the line count above must hold before this loop, which indexes six lines
        // past the header.
        for (int f = 0; bien && f < 6; ++f)
            bien = leerNumeros(lineas[primera + 1 + f], 12, leido.filas[f]);
        if (!bien) {
            dameError()->mostrar(1, kFichero);
            return false;
        }
        // Row 4 is the monthly mean of daily radiation. 18000 kJ/m2 becomes 5000 Wh/m2, the unit
        // of the extraterrestrial value it is later divided by.
        for (float& v : leido.filas[4])
            v *= 0.27777778f;   // kJ/m2 -> Wh/m2 per day
        registro = leido;
        return true;
    }
    avisar("La localidad " + buscada + " no est\xE1 en el fichero " + kFichero + ".\n");
    return false;
}

// Spreads the hours of one month over one-degree bins. The days are taken as normally distributed
// and cut into 15 classes; each class gets its own maximum and minimum, a daily temperature course
// and a weight. The monthly statistics, aniosRegistro and the curve amplitudes must be set
// beforehand.
void DiasExtremos::distribucionMensual(int mes, Distribucion& d) {
    d = Distribucion();
    const int dias = diasDelMes(mes);
    const double n = dias * static_cast<double>(aniosRegistro);
    // The deviate exceeded on average once in the n days of record. Ten years of a 30-day month
    // give n = 300, p = 0.99667 and zmax of about 2.7, so the classes are about 0.36 wide.
    const double zmax = normalInversa(1.0 - 1.0 / n);
    const double e = 2 * zmax / 15;
    double z[16];
    for (int i = 0; i <= 15; ++i)
        z[i] = zmax - i * e;
    double peso[16] = {}, zc[16] = {};
    // z runs downwards, so class 1 is the warmest and class 8 straddles the mean. zc is the mean
    // deviate within the class, not its midpoint: the difference of densities at its edges over
    // its probability.
    for (int i = 1; i <= 8; ++i) {
        const double dif = normalAcumulada(z[i - 1]) - normalAcumulada(z[i]);
        peso[i] = std::fabs(dif);
        zc[i] = (densidad(z[i]) - densidad(z[i - 1])) / dif;
    }
    // The distribution is symmetric, so class 9 mirrors class 7 and class 15 mirrors class 1.
    for (int i = 9; i <= 15; ++i) {
        zc[i] = -zc[16 - i];
        peso[i] = peso[16 - i];
    }
    double suma = 0;
    for (int i = 1; i <= 15; ++i)
        suma += peso[i];
    // The tails beyond zmax on both sides go to the central class. The weights then add up to 1
    // and the bins to the full hours of the month.
    peso[8] += 1 - suma;

    std::array<double, 100> horas{};
    for (int i = 1; i <= 15; ++i) {
        const float maxima = static_cast<float>(maximaMedia + desviacionMaxima * zc[i]);
        const float minima = static_cast<float>(minimaMedia + desviacionMinima * zc[i]);
        const float m = (maxima + minima) / 2, a = (maxima - minima) / 2;
        std::array<int, 100> cuenta{};
        // 72 samples, one every 20 minutes, over the 24 hours of the day.
        for (int k = 1; k <= 72; ++k) {
            const float t = k / 3.0f;
            const float temp = m + a * (amplitud1 * cosGrados(15 * t - fase1)
                                        + amplitud2 * cosGrados(30 * t - fase2));
            const int b = binDe(temp);
            // Bins run from -49 to 50 and the array from 0 to 99, hence the shift of 49 used
            // throughout.
            ++cuenta[b + 49];
            d.ampliar(b);
        }
        for (int b = 0; b < 100; ++b)
            horas[b] += cuenta[b] * peso[i];
    }
    // Turns weighted samples into hours: a bin that caught all 72 samples of every class in a
    // 31-day month would get 744 hours.
    for (int b = 0; b < 100; ++b)
        d.f[b] = static_cast<float>(dias * 24.0 * horas[b] / 72.0);
}

// Entries outside the range primero to ultimo stay at zero, above it as well, so readers must
// limit the index as buscarPercentil does.
void DiasExtremos::acumular(const Distribucion& d, std::array<float, 100>& acumulada) {
    acumulada.fill(0);
    float suma = 0;
    for (int b = d.primero; b <= d.ultimo; ++b) {
        suma += d.f[b + 49];
        acumulada[b + 49] = suma;
    }
}

// Mode 1 turns a cumulative fraction into a temperature; other modes turn a temperature into its
// cumulative fraction. Both interpolate linearly inside a one-degree bin, so they undo each other
// on the same distribution.
float DiasExtremos::buscarPercentil(int modo, float valor, const Distribucion& rango,
                                    const std::array<float, 100>& acumulada) {
    // Nothing below the range; everything above it.
    auto F = [&](int b) {
        if (b < rango.primero || b < -49) return 0.0f;
        return acumulada[std::min({b, rango.ultimo, 50}) + 49];
    };
    // With F(4) = 0.010, F(5) = 0.018 and a fraction of 0.012, the search stops at bin 5 and
    // returns 5 + 0.002 / 0.008 = 5.25. For a fraction of zero or more the divisor is positive,
    // because the loop stops at the first sum above it.
    if (modo == 1) {
        for (int b = rango.primero; b <= rango.ultimo; ++b)
            if (F(b) > valor)
                return b + (valor - F(b - 1)) / (F(b) - F(b - 1));
        // No bin exceeds the fraction: the upper edge of the highest bin.
        return static_cast<float>(rango.ultimo + 1);
    }
    // The running sum at T itself, interpolated within T's bin as mode 1 does: the bin's
    // upper sum taken from a truncated T put each design day up to 1 K off its level.
    const int b = binDe(valor);
    // For 5.25 this gives 0.25 of bin 5. A whole negative value falls in the bin below with a
    // share of 1, which yields the same sum as the start of its own bin. The clamp covers
    // temperatures outside the bins.
    const float dentro = std::clamp(valor - static_cast<float>(b), 0.0f, 1.0f);
    return F(b - 1) + dentro * (F(b) - F(b - 1));
}

// Joins two half cosines: a rise from tmin at sunrise s to tmax at hour p, and a fall from p
// through midnight to the next sunrise. With s = 7 and p = 15 the rise takes 8 hours and the fall
// 16. It needs s < p. Values are taken at half hours, so for a whole p the exact maximum falls
// between two entries.
void DiasExtremos::curvaDiaria(float tmin, float tmax, float s, float p, std::array<float, 24>& t) {
    const float m = (tmin + tmax) / 2, a = (tmax - tmin) / 2;
    const float w1 = kPi / (24 - p + s), w2 = kPi / (p - s);
    for (int h = 1; h <= 24; ++h) {
        const float x = h - 0.5f;
        if (x <= s)
            t[h - 1] = m + a * std::cos((x - p + 24) * w1);
        else if (x > p)
            t[h - 1] = m + a * std::cos((x - p) * w1);
        else
            t[h - 1] = m - a * std::cos((x - s) * w2);
    }
}

// Gives the daily radiation outside the atmosphere on a horizontal surface, h0, and the sunset
// hour angle ws in radians, for a day near the middle of the month: July gives n = 197.4. The
// latitude is in degrees.
void DiasExtremos::extraterrestre(int mes, float latitud, float& h0, float& ws) {
    const float n = (mes - 1) * 30.4f + 15;
    const float d = 23.45f * std::sin(2 * 3.1415925f * (n + 284) / 365);
    // x is the cosine of the sunset angle. At 1 or more the sun does not rise, and at -1 or less
    // it does not set, so the arc is fixed at 0 or half a turn.
    const float x = -(senoGrados(latitud) / cosGrados(latitud)) * (senoGrados(d) / cosGrados(d));
    if (x >= 1)
        ws = 0;
    else if (x <= -1)
        ws = kPi;
    else {
        // An arc cosine written with atan, which answers a negative angle when x is negative. For
        // x = -0.5 it gives -60 degrees, and adding half a turn makes it 120.
        ws = std::atan(std::sqrt(1 - x * x) / x);
        if (ws < 0)
            ws += kPi;
    }
    const float e = 1 + 0.033f * cosGrados(360 * n / 365);
    h0 = 24 / kPi * 1353 * e
         * (cosGrados(latitud) * cosGrados(d) * std::sin(ws) + ws * senoGrados(latitud) * senoGrados(d));
}

// Clearness index not exceeded by the fraction f of the days, on one of five curves numbered from
// 1. f = 0 gives 0.05 and f = 1 gives the curve's kmax; between them the curve bends according to
// gamma.
float DiasExtremos::indiceClaridad(int curva, float f) {
    static const float gamma[5] = {-2.112f, 0.126f, 2.366f, 4.669f, 8.24f};
    static const float kmax[5] = {0.69f, 0.74f, 0.76f, 0.79f, 0.82f};
    const float g = gamma[curva - 1];
    const float e = std::exp(0.05f * g);
    return std::log(e - (e - std::exp(g * kmax[curva - 1])) * f) / g;
}

// Picks the daily radiation that matches the fraction f in a month with the given mean. The
// month's mean clearness selects the curves, and the index found is scaled back by h0.
float DiasExtremos::radiacionDiaria(int mes, float latitud, float mediaMensual, float f) {
    float h0 = 0, ws = 0;
    extraterrestre(mes, latitud, h0, ws);
    const float kMedio = mediaMensual / h0;
    int clase;
    if (kMedio <= 0.3f) clase = 0;
    else if (kMedio <= 0.4f) clase = 1;
    else if (kMedio <= 0.5f) clase = 2;
    else if (kMedio <= 0.6f) clase = 3;
    else if (kMedio <= 0.7f) clase = 4;
    else clase = 5;
    float k;
    if (clase == 0)
        k = indiceClaridad(1, f);
    else if (clase == 5)
        k = indiceClaridad(5, f);
    else {
        // Curves 1 to 5 stand for mean indices 0.3 to 0.7. A mean of 0.46 is class 2 and is taken
        // 0.6 of the way from curve 2 to curve 3. Beyond either end the outer curve is used alone.
        const float kc = indiceClaridad(clase, f), kc1 = indiceClaridad(clase + 1, f);
        k = kc + (kc1 - kc) * (kMedio - (0.1f * clase + 0.2f)) / 0.1f;
    }
    return k * h0;
}

// Diffuse share of a day's radiation, falling as the sky clears. The upper pieces join: the
// polynomial and the line both give about 0.227 at 0.75, and the line reaches 0.2 at 0.8.
float DiasExtremos::fraccionDifusaDiaria(float kt) {
    if (kt <= 0.17f)
        return 0.99f;
    if (kt <= 0.75f)
        return 1.188f - 2.272f * kt + 9.473f * kt * kt - 21.856f * kt * kt * kt + 14.648f * kt * kt * kt * kt;
    if (kt < 0.8f)
        return 0.632f - 0.54f * kt;
    return 0.2f;
}

// Share of the day's global radiation that falls in the hour centred on hour angle w, both angles
// in radians. Beyond sunrise or sunset the cosine difference turns negative and the result is held
// at zero. ws must be above zero, or d vanishes.
float DiasExtremos::fraccionGlobal(float w, float ws) {
    const float a = 0.409f + 0.5016f * std::sin(ws - 1.047f);
    const float b = 0.6609f - 0.4767f * std::sin(ws - 1.047f);
    const float d = std::sin(ws) - ws * std::cos(ws);
    return std::max(0.0f, (a + b * std::cos(w)) * (std::cos(w) - std::cos(ws)) * 0.1308997f / d);
}

float DiasExtremos::fraccionDifusa(float w, float ws) {
    const float d = std::sin(ws) - ws * std::cos(ws);
    return std::max(0.0f, (std::cos(w) - std::cos(ws)) * 0.1308997f / d);
}

// Splits the day's total h into hourly beam and diffuse values. It also leaves the day's clearness
// index in indiceClaridadDia, which calcularDias reads straight afterwards for the cloud factor.
void DiasExtremos::radiacionHoraria(int mes, float latitud, float h, std::array<float, 24>& directa,
                                    std::array<float, 24>& difusa) {
    float h0 = 0, ws = 0;
    extraterrestre(mes, latitud, h0, ws);
    const float kt = h / h0;
    indiceClaridadDia = kt;
    const float fd = fraccionDifusaDiaria(kt);
    const float hb = std::max(0.0f, h - fd * h);
    const float hd = h - hb;
    float manana[7][2];   // beam, diffuse at t = 5.5 ... 11.5
    for (int i = 0; i < 7; ++i) {
        const float t = 5.5f + i;
        const float w = (t - 12) * 15 * 0.017453292f;
        const float global = h * fraccionGlobal(w, ws);
        // Diffuse may not exceed global, which keeps the beam part from going negative.
        const float dif = std::min(hd * fraccionDifusa(w, ws), global);
        float dir = global - dif;
        // Beam radiation may not drop towards noon: an hour below the one before it takes that
        // hour's value.
        if (i > 0 && dir <= manana[i - 1][0])
            dir = manana[i - 1][0];
        manana[i][0] = dir;
        manana[i][1] = dif;
    }
    directa.fill(0);
    difusa.fill(0);
    // Hours 12 and 13 share the value computed for 11.5, and hours 6 and 19 the one for 5.5. Hours
    // outside 6 to 19 keep the zeros filled in above.
    for (int hora = 6; hora <= 19; ++hora) {
        // Hour h holds the value at solar time h - 0.5, mirrored about noon.
        const int i = hora <= 12 ? hora - 6 : 19 - hora;
        directa[hora - 1] = manana[i][0];
        difusa[hora - 1] = manana[i][1];
    }
}

// Saturation pressure of water vapour in inches of mercury for a temperature in Celsius, over
// water from 273.16 K upwards and over ice below. The factor 29.921 turns atmospheres into inches,
// so callers must give the air pressure in the same unit.
float DiasExtremos::presionSaturacion(float temperatura) {
    const double f = 1.8 * temperatura + 32;
    const double tk = (f + 459.688) * 0.55555557;
    const double r = 273.16 / tk;
    double lg;
    if (tk >= 273.16)
        lg = 10.79586 * (1 - r) + 5.02808 * std::log10(r)
             + 0.000150474 * (1 - std::pow(10.0, -8.29692 * (1 / r - 1)))
             + 0.00042873 * (std::pow(10.0, 4.76955 * (1 - r)) - 1) + std::log10(0.0060273);
    else
        lg = -9.09718 * (r - 1) - 3.56654 * std::log10(r) + 0.876793 * (1 - 1 / r) + std::log10(0.0060273);
    return static_cast<float>(29.921 * std::pow(10.0, lg));
}

namespace {
// Dew point in Celsius from a vapour pressure in inches of mercury, which must be above zero for
// the logarithm. The polynomials work in Fahrenheit and change over near the freezing point.
float rocioDePresion(double pw) {
    const double a = std::log(pw);
    const double f = pw >= 0.18063 ? 79.05 + 30.579 * a + 1.8893 * a * a : 71.98 + 24.873 * a + 0.8927 * a * a;
    return static_cast<float>((f - 32) * 0.55555557);
}
}  // namespace

// w is in kg of water per kg of dry air, and relativa comes out as a fraction, whereas
// humedadDesdeRelativa takes a percentage. With w = 0.010 and p = 29.921 the vapour pressure is
// about 0.47.
void DiasExtremos::rocioDesdeHumedad(float t, float w, float p, float& rocio, float& relativa) {
    const double pw = static_cast<double>(p) * w / (w + 0.62198);
    relativa = static_cast<float>(pw / presionSaturacion(t));
    rocio = rocioDePresion(pw);
}

void DiasExtremos::humedadDesdeRelativa(float t, float relativa, float p, float& rocio, float& w) {
    const double pw = presionSaturacion(t) * static_cast<double>(relativa) * 0.01;
    w = static_cast<float>(0.62198 * pw / (p - pw));
    rocio = rocioDePresion(pw);
}

// Holds the moisture content constant through the day, so the dew point is worked out once, at the
// warmest hour, and depends only on w and p. Moisture goes in and out in g/kg, and relative
// humidity comes out in percent.
void DiasExtremos::humedadHoraria(float wGramos, const std::array<float, 24>& seca,
                                  std::array<float, 24>& rocio, std::array<float, 24>& humedad,
                                  std::array<float, 24>& relativa) {
    const float w = wGramos * 0.001f;
    const float p = 29.921f;
    const float tmax = *std::max_element(seca.begin(), seca.end());
    float tdp = 0, rh = 0;
    rocioDesdeHumedad(tmax, w, p, tdp, rh);
    for (int h = 0; h < 24; ++h) {
        const float t = seca[h];
        // An hour no more than one degree above the dew point cannot hold this moisture at a
        // plausible humidity, so it is set to 90 percent and its moisture and dew point are
        // recomputed. With a dew point of 12, an hour at 13 is treated so.
        if (tdp + 1 >= t) {
            float dp = 0, wh = 0;
            humedadDesdeRelativa(t, 90, p, dp, wh);
            rocio[h] = dp;
            humedad[h] = wh * 1000;
            relativa[h] = 90;
        } else {
            float dp = 0, r = 0;
            rocioDesdeHumedad(t, w, p, dp, r);
            rocio[h] = tdp;
            humedad[h] = w * 1000;
            relativa[h] = r * 100;
        }
    }
}

// Raises the sky emissivity with cloud cover, estimated from the clearness index: full cover at
// 0.25 or less, none from 0.73. For kt = 0.49 the cover is 5 tenths and the factor 1.0595.
float DiasExtremos::factorNubes(float kt) {
    const float cubierta = std::clamp(1 - (kt - 0.25f) * 2.0833333f, 0.0f, 1.0f);
    const float n = 10 * cubierta;
    return 1 + 0.0224f * n - 0.0035f * n * n + 0.00028f * n * n * n;
}

// Checks the input, reads the record and computes both days; each false return has already shown
// its reason. The results, locality and percentiles change only on success, but working fields
// such as the distributions may already have been overwritten by a failed run.
bool DiasExtremos::generarDiasExtremos(const std::string& nombre, float percentilCal, float percentilRef,
                                       const int mesesCal[12], const int mesesRef[12], int mesCal,
                                       int mesRef) {
    // Refused with a word: a caller that only sees false would end without telling why.
    for (const auto& [estacion, percentil] : {std::pair{"invierno", percentilCal}, std::pair{"verano", percentilRef}})
        if (!(percentil >= 0 && percentil <= 100)) {
            char texto[160];
            std::snprintf(texto, sizeof texto,
                          "El nivel de %s de los d\xED" "as de proyecto, %g, est\xE1 fuera del intervalo de 0 a 100.\n",
                          estacion, static_cast<double>(percentil));
            damePuertoUI().mostrar(texto, "Error", PuertoUI::Icono::error);
            return false;
        }
    if (mesCal < 1 || mesCal > 12 || mesRef < 1 || mesRef > 12) {
        damePuertoUI().mostrar("Los meses de los d\xED" "as de proyecto deben estar entre 1 y 12.\n", "Error",
                               PuertoUI::Icono::error);
        return false;
    }
    Registro reg;
    if (!leerGDR(nombre, reg))
        return false;
    // Has to be set before sumarDistribuciones, since distribucionMensual sizes its classes by the
    // years of record.
    aniosRegistro = reg.anios;

    // Sunrise of each design day.
    const float salidaCal = PosicionSolar(reg.latitud, mesCal, 15, 12).dameSalida();
    const float salidaRef = PosicionSolar(reg.latitud, mesRef, 15, 12).dameSalida();
    if (salidaCal < 0 || salidaRef < 0) {
        avisar("En la localidad " + nombre + " el sol no sale o no se pone en los d\xED" "as de proyecto.\n");
        return false;
    }

    // Also sets the amplitudes and phases of the daily course, so it must run before the
    // distributions are summed.
    const float picoRef = ajustarCurvaAnual(reg.tipo);
    if (!sumarDistribuciones(reg, mesesCal, mesesRef, mesCal, mesRef)) {
        damePuertoUI().mostrar("Los d\xED" "as de proyecto necesitan al menos un mes de calefacci\xF3n y uno de "
                               "refrigeraci\xF3n.\n", "Error", PuertoUI::Icono::error);
        return false;
    }

    // A level is the share of hours to be warmer than the design temperature: 99 in winter looks
    // for the cumulative fraction 0.01, and 1 in summer for 0.99.
    const float qCal = (100 - percentilCal) * 0.01f;
    const float qRef = (100 - percentilRef) * 0.01f;
    const float tCal = buscarPercentil(1, qCal, distCalefaccion, acumCalefaccion);
    const float tRef = buscarPercentil(1, qRef, distRefrigeracion, acumRefrigeracion);
    temperaturaCal_ = tCal;
    temperaturaRef_ = tRef;
    // Places the seasonal design temperature within its own design month. The fraction found later
    // selects the day's radiation in calcularDias.
    const float fCal = buscarPercentil(2, tCal, distMesCalefaccion, acumMesCalefaccion);
    const float fRef = buscarPercentil(2, tRef, distMesRefrigeracion, acumMesRefrigeracion);
    // The fields keep the frequencies of the first successful run after an object is created. The
    // days below are computed with the fresh values either way.
    if (frecuenciasPendientes()) {
        frecuenciaCalefaccion = fCal;
        frecuenciaRefrigeracion = fRef;
        frecuenciasPendientes() = false;
    }
    const float picoCal = 14;
    calcularDias(reg, {mesCal, tCal, fCal, salidaCal, picoCal}, {mesRef, tRef, fRef, salidaRef, picoRef});
    localidad = nombre;
    percentilCalefaccion = percentilCal;
    percentilRefrigeracion = percentilRef;
    return true;
}

// The annual course of the site's kind (coast or inland); the solar hour of the cooling
// day's maximum.
float DiasExtremos::ajustarCurvaAnual(const std::string& tipo) {
    // The comparison is exact; any other kind of site takes the inland values.
    if (tipo == "COSTA") {
        amplitud1 = 0.9141667f; fase1 = 219.8167f; amplitud2 = 0.2391667f; fase2 = 18.61667f;
        return 13;
    }
    amplitud1 = 0.9208333f; fase1 = 236.0008f; amplitud2 = 0.2175f; fase2 = 62.37083f;
    return 15;
}

// Hourly temperature distributions of the heating and cooling months, and of each design
// month, as frequencies with their running sums; false without a heating or a cooling month.
bool DiasExtremos::sumarDistribuciones(const Registro& reg, const int mesesCal[12], const int mesesRef[12],
                                       int mesCal, int mesRef) {
    // The totals are reset because sumarMes adds to whatever they hold.
    distCalefaccion = Distribucion();
    distRefrigeracion = Distribucion();
    distMesCalefaccion = Distribucion();
    distMesRefrigeracion = Distribucion();
    float totalCal = 0, totalRef = 0;
    for (int m = 1; m <= 12; ++m) {
        // These fields are how the month's statistics reach distribucionMensual, so they must be
        // loaded before the call.
        maximaMedia = reg.filas[0][m - 1];
        minimaMedia = reg.filas[1][m - 1];
        desviacionMaxima = reg.filas[2][m - 1];
        desviacionMinima = reg.filas[3][m - 1];
        const bool cal = mesesCal[m - 1] == 1, ref = mesesRef[m - 1] == 1;
        // A design month is computed even if it is not marked for its season, because its own
        // distribution is needed.
        if (!cal && !ref && m != mesCal && m != mesRef)
            continue;
        Distribucion d;
        distribucionMensual(m, d);
        const float horasMes = 24.0f * diasDelMes(m);
        if (m == mesCal) {
            distMesCalefaccion = d;
            for (float& v : distMesCalefaccion.f) v /= horasMes;
        }
        if (m == mesRef) {
            distMesRefrigeracion = d;
            for (float& v : distMesRefrigeracion.f) v /= horasMes;
        }
        if (cal) sumarMes(distCalefaccion, d, horasMes, totalCal);
        if (ref) sumarMes(distRefrigeracion, d, horasMes, totalRef);
    }
    if (totalCal <= 0 || totalRef <= 0)
        return false;
    // Dividing the summed hours by the season's hours weights the months by their length. acumular
    // must come after this, so that its running sums end near 1.
    for (float& v : distCalefaccion.f) v /= totalCal;
    for (float& v : distRefrigeracion.f) v /= totalRef;
    acumular(distCalefaccion, acumCalefaccion);
    acumular(distRefrigeracion, acumRefrigeracion);
    acumular(distMesCalefaccion, acumMesCalefaccion);
    acumular(distMesRefrigeracion, acumMesRefrigeracion);
    return true;
}

// Adds bins and hours, and widens the range to both ends of the month so that acumular covers its
// bins.
void DiasExtremos::sumarMes(Distribucion& total, const Distribucion& mes, float horasMes, float& horas) {
    for (int b = 0; b < 100; ++b) total.f[b] += mes.f[b];
    horas += horasMes;
    total.ampliar(mes.primero);
    total.ampliar(mes.ultimo);
}

// The hourly courses of both design days: dry bulb, radiation, humidity and sky.
void DiasExtremos::calcularDias(const Registro& reg, const DiaProyecto& cal, const DiaProyecto& ref) {
    const float aCal = (reg.filas[0][cal.mes - 1] - reg.filas[1][cal.mes - 1]) / 2;
    const float aRef = (reg.filas[0][ref.mes - 1] - reg.filas[1][ref.mes - 1]) / 2;
    std::array<std::array<float, 24>, numeroResultados> r{};
    // The winter design temperature is the day's minimum and the summer one its maximum; the
    // month's mean daily swing gives the other end. With -2 in winter and means of 10 and 2, the
    // day runs from -2 to 6.
    curvaDiaria(cal.temperatura, cal.temperatura + 2 * aCal, cal.salida, cal.pico, r[secaCalefaccion]);
    curvaDiaria(ref.temperatura - 2 * aRef, ref.temperatura, ref.salida, ref.pico, r[secaRefrigeracion]);

    const float hCal = radiacionDiaria(cal.mes, reg.latitud, reg.filas[4][cal.mes - 1], cal.frecuencia);
    const float hRef = radiacionDiaria(ref.mes, reg.latitud, reg.filas[4][ref.mes - 1], ref.frecuencia);

    // Holds positions in r for each magnitude, so one loop can serve both days.
    struct Dia { int mes; float h; int seca, cielo, rocio, directa, difusa, humedad, relativa; };
    const Dia dias[2] = {
        {cal.mes, hCal, secaCalefaccion, cieloCalefaccion, rocioCalefaccion, directaCalefaccion,
         difusaCalefaccion, humedadCalefaccion, relativaCalefaccion},
        {ref.mes, hRef, secaRefrigeracion, cieloRefrigeracion, rocioRefrigeracion, directaRefrigeracion,
         difusaRefrigeracion, humedadRefrigeracion, relativaRefrigeracion}};
    for (const Dia& d : dias) {
        // Comes first because factorNubes needs the clearness index it leaves behind;
        // humedadHoraria must then fill the dew points before the sky loop reads them.
        radiacionHoraria(d.mes, reg.latitud, d.h, r[d.directa], r[d.difusa]);
        const float c = factorNubes(indiceClaridadDia);
        humedadHoraria(reg.filas[5][d.mes - 1], r[d.seca], r[d.rocio], r[d.humedad], r[d.relativa]);
        for (int h = 0; h < 24; ++h) {
            // Sky temperature from an emissivity that grows with dew point and cloud. A dew point
            // of 10 with a clear sky gives 0.815, and air at 20 degrees then sees a sky at about
            // 5.4.
            const float emisividad = (0.787f + 0.0028f * r[d.rocio][h]) * c;
            r[d.cielo][h] = std::pow(emisividad, 0.25f) * (r[d.seca][h] + 273) - 273;
        }
    }
    resultados = r;
}

const TablaPropiedades<DiasExtremos>& DiasExtremos::propiedades() {
    using D = DiasExtremos;
    using T = TablaPropiedades<D>;
    using F = T::Fila;
    // Built once, on first use, and shared by the objects. The two null entries stand where
    // Descripcion passes its text checks, so no such check applies here.
    static const T tabla(
        {
            T::texto("Localidad", &D::localidad, &D::estadoLocalidad, "Ninguno"),
            T::real("Percentil calefacci\xF3n", &D::percentilCalefaccion, &D::estadoPercentilCalefaccion, 0, 100, 99)
                .conDecimales(1),
            T::real("Percentil refrigeraci\xF3n", &D::percentilRefrigeracion, &D::estadoPercentilRefrigeracion, 0,
                    100, 1)
                .conDecimales(1),
            F("Mes calefacci\xF3n", &D::mesCalefaccion).conEstado(&D::estadoMesCalefaccion).conRango(1, 12, 1),
            F("Mes refrigeraci\xF3n", &D::mesRefrigeracion).conEstado(&D::estadoMesRefrigeracion).conRango(1, 12, 7),
        },
        {ConfiguracionRegional::fijo, nullptr, nullptr});
    return tabla;
}

// The months are shown as the percentiles are, with one decimal.
void DiasExtremos::dameTexto(const std::string& p, std::string& valor) {
    int mes = 0;
    if (propiedades().dameEntero(*this, p, mes)) valor = ConfiguracionRegional::fijo(mes, 1);
    else propiedades().dameTexto(*this, p, valor);
}

void DiasExtremos::ponTexto(const std::string& p, const std::string& valor) {
    propiedades().ponTexto(*this, p, valor);
}

// Setting a real by name leaves the object unchanged; the percentiles are entered as text through
// ponTexto, where the table holds their ranges.
void DiasExtremos::ponReal(const std::string&, float) {}
