/*
 * Computes the sun's position by closed formulas, going from the day to its declination, then to
 * sunrise and sunset, direction cosines, and finally azimuth and altitude. Each stage calls the
 * one before it, so callers may start at any public one. The declination and the day flag stay in
 * the object, where the getters read them afterwards.
 */
#include "possol.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "Meteorologia.h"

possol possol::delMotor() {
    possol p;
    p.limiteVertical = 0.9999;
    p.haciaSur = true;
    return p;
}

void possol::calcularHorasSol(float latitud, int mes, int dia, float& salida, float& puesta) {
    const DiaCalculado& u = ultimoDia;
    // Comparing the latitude bit by bit lets a NaN match itself. A hit must also restore
    // declinacion, which cosenosDirectores reads next.
    if (u.valido && u.mes == mes && u.dia == dia && std::memcmp(&u.latitud, &latitud, sizeof latitud) == 0) {
        declinacion = u.declinacion;
        salida = u.salida;
        puesta = u.puesta;
        return;
    }
    calcularDia(latitud, mes, dia, salida, puesta);
    ultimoDia = {true, latitud, mes, dia, declinacion, salida, puesta};
}

void possol::calcularDia(float latitud, int mes, int dia, float& salida, float& puesta) {
    const int n = diaDelAno(dia, mes);
    declinacion = static_cast<float>(23.45 * std::sin(2 * pi * (n + 284) / 365.0));
    // Written as a negation so that a NaN latitude also lands here.
    if (!(latitud >= -90.0f && latitud <= 90.0f)) {
        // No locality (latitude -1000): no sun.
        salida = puesta = -1;
        return;
    }
    // Cosine of the sunset hour angle: latitude 40 and declination 23.45 give -0.364, so h is
    // about 111 degrees, with sunrise at 4.58 and sunset at 19.42.
    const float x = static_cast<float>(-std::tan(latitud * gradosARadianes)
                                       * std::tan(declinacion * gradosARadianes));
    if (x <= -1) {
        salida = -1;
        puesta = 25;
        return;
    }
    if (x >= 1) {
        salida = -1;
        puesta = -1;
        return;
    }
    double h = std::acos(static_cast<double>(x));
    if (h < 0)
        h += pi;
    salida = static_cast<float>(12 - h * 12 / pi);
    puesta = 24 - salida;
}

void possol::cosenosDirectores(float latitud, int mes, int dia, float hora, float& ecuador,
                               float& oeste, float& vertical) {
    float salida = 0, puesta = 0;
    calcularHorasSol(latitud, mes, dia, salida, puesta);
    if (salida * 1.0001f >= hora || !(puesta * 0.99999f > hora)) {
        esDeDia = 0;
        ecuador = oeste = vertical = 0;
        return;
    }
    esDeDia = 1;
    const double w = (hora - 12.0) * 15.0 * gradosARadianes;
    const double fi = latitud * gradosARadianes;
    const double d = declinacion * gradosARadianes;
    vertical = static_cast<float>(std::sin(fi) * std::sin(d) + std::cos(fi) * std::cos(d) * std::cos(w));
    oeste = static_cast<float>(std::cos(d) * std::sin(w));
    const double s = static_cast<double>(oeste) * oeste + static_cast<double>(vertical) * vertical;
    // Rounding can bring s above 1, where the root would be NaN.
    ecuador = std::fabs(s) > 1 ? 0.0f : static_cast<float>(std::sqrt(1 - s));
    // The sun stands on the pole side of the east-west line.
    if (std::cos(w) < std::tan(d) / std::tan(fi))
        ecuador = -ecuador;
    if (haciaSur && latitud < 0)
        ecuador = -ecuador;
}

void possol::alturaAzimutSol(float latitud, int mes, int dia, float hora, float& azimut,
                             float& altura, float& cenit) {
    float ecuador = 0, oeste = 0, vertical = 0;
    cosenosDirectores(latitud, mes, dia, hora, ecuador, oeste, vertical);
    // The clamp keeps the root below away from 0; with 0.999 the altitude stops near 87.4 degrees.
    // At night the cosines are 0, which gives altitude 0 and zenith angle 90.
    const double v = std::min(static_cast<double>(vertical), limiteVertical);
    const double a = std::atan(v / std::sqrt(1 - v * v));
    const double g = oeste / std::cos(a);
    double az;
    if (std::fabs(std::fabs(g) - 1) >= 0.001)
        az = std::atan(g / std::sqrt(1 - g * g));
    else
        az = (hora >= 12 ? 90.0 : -90.0) * gradosARadianes;
    // The arctangent covers only -90 to 90, so a sun on the other side is mirrored: 80 becomes
    // 100.
    if (ecuador < 0)
        az = az >= 0 ? pi - az : -pi - az;
    azimut = static_cast<float>(az / gradosARadianes);
    altura = static_cast<float>(a / gradosARadianes);
    cenit = 90 - altura;
}
