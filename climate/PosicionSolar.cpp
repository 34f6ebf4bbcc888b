/*
 * Computes where the sun stands for a latitude, day and solar hour, and the same direction seen
 * from a rotated frame. The constructor runs the whole chain: declination with sunrise and sunset,
 * then the direction cosines, then the angles, then the rotation. Each step reads members left by
 * earlier ones, so the order is fixed. A table gives access by name to the inputs and some other
 * fields.
 */
#include "PosicionSolar.h"

#include <cmath>

#include "common/ConfiguracionRegional.h"
#include "common/TablaPropiedades.h"

namespace {

const int kDiasMes[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

bool latitudValida(float latitud) {
    return latitud >= -90.0f && latitud <= 90.0f;
}

}  // namespace

PosicionSolar::PosicionSolar(float latitud_, int mes_, int dia_, float hora_)
    : PropiedadesEnTabla("PosicionSolar"), latitud(latitud_), mes(mes_), dia(dia_), hora(hora_) {
    // The conversion factor must be set before the calculations. acimut and altura still hold
    // their initial 0 here, so the rotation is the identity and the relative angles equal those of
    // the sun.
    pi = std::acos(-1.0L);
    gradosARadianes = pi / 180.0L;
    calcularPosicion();
    calcularRelativa(acimut, altura);
}

void PosicionSolar::calcularHorasSol() {
    // Day of the year with a 28-day February: 21 March gives 21 + 31 + 28 = 80 and a declination
    // near -0.4 degrees.
    float n = static_cast<float>(dia);
    for (int m = 1; m < mes && m <= 12; ++m)
        n += static_cast<float>(kDiasMes[m - 1]);
    declinacion = 23.45L * std::sin(2 * pi * (n + 284) / 365.0L);
    if (!latitudValida(latitud)) {
        // No locality: no sun.
        salida = puesta = -1;
        return;
    }
    // x is the cosine of the hour angle at sunset; on the equator it is 0, which gives sunrise at
    // 6 and sunset at 18. At -1 or below the sun does not set, and the pair -1 and 25 encloses the
    // hours 0 to 24.
    const float x = static_cast<float>(-std::tan(latitud * gradosARadianes)
                                       * std::tan(declinacion * gradosARadianes));
    if (x <= -1) {
        salida = -1;
        puesta = 25;
    } else if (x >= 1) {
        salida = puesta = -1;
    } else {
        const long double h = std::acos(static_cast<long double>(x));
        salida = static_cast<float>(12 - 12 * h / pi);
        puesta = 24 - salida;
    }
}

void PosicionSolar::calcularCosenos() {
    const float t = hora;
    // The factors trim the day slightly: with sunrise 6 and sunset 18 the hour must lie between
    // 6.0006 and 17.99982.
    if (salida * 1.0001f >= t || !(puesta * 0.99999f > t)) {
        esDeDia = 0;
        cosenos[0] = cosenos[1] = cosenos[2] = 0;
        return;
    }
    esDeDia = 1;
    const float omega = (t - 12) * 15;
    const long double w = omega * gradosARadianes;
    const long double f = latitud * gradosARadianes;
    const long double d = declinacion * gradosARadianes;
    const float vertical = static_cast<float>(std::sin(f) * std::sin(d) + std::cos(f) * std::cos(d) * std::cos(w));
    const float oeste = static_cast<float>(std::cos(d) * std::sin(w));
    // The third cosine follows from the unit length of the vector; rounding can take the remainder
    // just below zero, where the root would be NaN.
    const double arg = 1.0 - static_cast<double>(oeste) * oeste - static_cast<double>(vertical) * vertical;
    float ecuador = arg < 0 ? 0.0f : static_cast<float>(std::sqrt(arg));
    // The root loses the sign. At latitude 40 and declination 23.45 the quotient is about 0.52, so
    // at 17 hours, where cos(w) is 0.26, the sun stands on the side away from the equator.
    if (std::cos(w) < std::tan(d) / std::tan(f))
        ecuador = -ecuador;
    cosenos[0] = ecuador;
    cosenos[1] = oeste;
    cosenos[2] = vertical;
}

void PosicionSolar::calcularAngulos(float a, float b, float c, float& acimutOut, float& alturaOut,
                                    float& cenitOut) {
    const long double rad = std::acos(-1.0L) / 180.0L;
    if (std::fabs(a) < 0.0001f)
        a = 0;
    if (std::fabs(b) < 0.0001f)
        b = 0;
    long double alt;
    // The last branch is the arcsine of c; at 1 or beyond, its root would be zero or NaN.
    if (c >= 1)
        alt = 90 * rad;
    else if (c <= -1)
        alt = -90 * rad;
    else
        alt = std::atan(c / std::sqrt(1.0L - static_cast<long double>(c) * c));
    long double az;
    // The all-zero cosines of the night end here, with azimuth 0, altitude 0 and zenith 90.
    if (a == 0 && b == 0)
        az = 0;
    else if (a == 0)
        az = (b > 0 ? 90 : -90) * rad;
    else
        az = std::atan2(static_cast<long double>(b), static_cast<long double>(a));
    acimutOut = static_cast<float>(az / rad);
    alturaOut = static_cast<float>(alt / rad);
    cenitOut = 90 - alturaOut;
}

void PosicionSolar::calcularPosicion() {
    calcularHorasSol();
    calcularCosenos();
    calcularAngulos(cosenos[0], cosenos[1], cosenos[2], acimutSol, alturaSol, cenitSol);
}

void PosicionSolar::calcularRelativa(float a, float b) {
    anguloA = a;
    anguloB = b;
    const long double A = a * gradosARadianes, B = b * gradosARadianes;
    const float m[9] = {
        static_cast<float>(std::cos(A) * std::cos(B)), static_cast<float>(std::sin(A) * std::cos(B)),
        static_cast<float>(std::sin(B)),
        static_cast<float>(-std::sin(A)), static_cast<float>(std::cos(A)), 0.0f,
        static_cast<float>(-std::cos(A) * std::sin(B)), static_cast<float>(-std::sin(A) * std::sin(B)),
        static_cast<float>(std::cos(B))};
    for (int i = 0; i < 9; ++i)
        matriz[i] = m[i];
    girarVector();
    calcularAngulos(vectorSuperficie[0], vectorSuperficie[1], vectorSuperficie[2], acimutRelativo,
                    alturaRelativa, cenitRelativo);
}

void PosicionSolar::girarVector() {
    // x points east, so it goes with column 2 and y with column 1; the minus on the second result
    // makes west positive again. With angles 90 and 0 the result is (-oeste, ecuador, vertical).
    const float x = -cosenos[1], y = cosenos[0], z = cosenos[2];
    // mij is row i, column j of matriz.
    auto mm = [this](int i, int j) { return matriz[(i - 1) * 3 + (j - 1)]; };
    vectorSuperficie[0] = mm(1, 2) * x + mm(1, 1) * y + mm(1, 3) * z;
    vectorSuperficie[1] = -(mm(2, 2) * x + mm(2, 1) * y + mm(2, 3) * z);
    vectorSuperficie[2] = mm(3, 2) * x + mm(3, 1) * y + mm(3, 3) * z;
}

const TablaPropiedades<PosicionSolar>& PosicionSolar::propiedades() {
    using P = PosicionSolar;
    using T = TablaPropiedades<P>;
    using F = T::Fila;
    // Some names are split after the hex escape because the letter a is a hex digit and would be
    // read as part of it.
    static const T tabla(
        {
            T::real("Latitud", &P::latitud, &P::estadoLatitud, -89, 89, 1),
            F("Mes", &P::mes).conEstado(&P::estadoMes).conRango(1, 12, 1),
            F("D\xED" "a", &P::dia).conEstado(&P::estadoDia).conRango(1, 31, 1),
            T::real("Hora", &P::hora, &P::estadoHora, 0, 24, 0),
            T::real("Acimut", &P::acimut, &P::estadoAcimut, 0, 10000, 0),
            T::real("Altura", &P::altura, &P::estadoAltura, 0, 10000, 0),
            F("Es de d\xED" "a", &P::esDeDia).conEstado(&P::estadoEsDeDia).soloLectura(),
            T::real("Inclinaci\xF3n", &P::inclinacion, &P::estadoInclinacion, 0, 180, 90),
            T::real("Orientaci\xF3n", &P::orientacion, &P::estadoOrientacion, -180, 180, 0),
            T::real("Albedo", &P::albedo, &P::estadoAlbedo, 0, 1, 0.2f),
            F("Tama\xF1o horizonte", &P::tamanoHorizonte).soloLectura().sinTexto(),
        },
        {ConfiguracionRegional::fijoSinSignoEnCero, nullptr, nullptr});
    return tabla;
}

// Whether the sun is up is answered in words.
void PosicionSolar::dameTexto(const std::string& p, std::string& valor) {
    if (p == "Es de d\xED" "a") valor = esDeDia ? "Es de d\xED" "a" : "Es de noche";
    else propiedades().dameTexto(*this, p, valor);
}

void PosicionSolar::ponTexto(const std::string& p, const std::string& valor) {
    propiedades().ponTexto(*this, p, valor);
}
