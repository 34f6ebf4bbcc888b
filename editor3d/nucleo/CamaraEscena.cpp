/*
 * Turns a scene extent, a pointer motion or a camera's current pose into new poses, angles and
 * dolly factors. The functions keep no state and touch no camera, so the caller applies what they
 * return.
 */
#include "CamaraEscena.h"

#include <algorithm>
#include <cmath>

PosicionCamara posicionCamara(VistaCamara vista, const ExtensionEscena& e) {
    const float cx = std::trunc((e.xMin + e.xMax) / 2), cy = std::trunc((e.yMin + e.yMax) / 2);
    PosicionCamara p;
    p.foco = Point3(cx, cy, 0);
    p.arriba = Point3(0, 0, 1);
    switch (vista) {
    case VistaCamara::planta:
        p.posicion = Point3(cx, cy, 5);
        // The line of sight is vertical here, so the default z view up would be parallel to it and
        // leave the roll undefined.
        p.arriba = Point3(0, 1, 0);
        p.planta = true;
        break;
    case VistaCamara::alzadoY: p.posicion = Point3(0, cy + 1, 0); break;
    case VistaCamara::alzadoMenosY: p.posicion = Point3(0, -cy - 1, 0); break;
    case VistaCamara::alzadoX: p.posicion = Point3(cx + 1, 0, 0); break;
    case VistaCamara::alzadoMenosX: p.posicion = Point3(-cx - 1, 0, 0); break;
    }
    return p;
}

// A 200-pixel drag across 800 pixels with factor 10 gives -50 degrees.
double anguloRotacion(double pixeles, double tamano, double factor) { return pixeles * (-20.0 / tamano) * factor; }

double factorAcercamiento(double dy, double cy, double factor) { return std::pow(1.1, factor * dy / cy); }

// The difference is not wrapped: crossing from 179 to -179 degrees yields -358, the same roll as
// +2.
double anguloGiro(double x, double y, double x0, double y0, double cx, double cy) {
    constexpr double kGrados = 57.29578;
    return (std::atan2(y - cy, x - cx) - std::atan2(y0 - cy, x0 - cx)) * kGrados;
}

Orbita girarEnTorno(const double foco[3], const double posicion[3], const double arriba[3], double dAzimut,
                    double dElevacion) {
    constexpr double kRadian = M_PI / 180;
    const double d[3] = {posicion[0] - foco[0], posicion[1] - foco[1], posicion[2] - foco[2]};
    const double r = std::sqrt(d[0] * d[0] + d[1] * d[1] + d[2] * d[2]);
    const double horizontal = std::hypot(d[0], d[1]);
    double azimut = -M_PI / 2;   // from the south
    if (horizontal > 1e-9 * r) azimut = std::atan2(d[1], d[0]);
    else if (std::hypot(arriba[0], arriba[1]) > 1e-9) azimut = std::atan2(-arriba[1], -arriba[0]);
    const double elevacion0 = r > 0 ? std::atan2(d[2], horizontal) / kRadian : 0;
    Orbita o;
    o.elevacion = std::clamp(elevacion0 + dElevacion, kElevacionMinima, kElevacionMaxima);
    azimut += dAzimut * kRadian;
    const double e = o.elevacion * kRadian;
    const double c = std::cos(e), s = std::sin(e), ca = std::cos(azimut), sa = std::sin(azimut);
    o.posicion = {foco[0] + r * c * ca, foco[1] + r * c * sa, foco[2] + r * s};
    // Unit vector perpendicular to the line of sight; at 90 degrees it lies flat and carries the
    // azimuth into the next call.
    o.arriba = {-s * ca, -s * sa, c};
    return o;
}

bool miraDesdeArriba(const double direccion[3]) {
    return -direccion[2] >= std::cos(kInclinacionDesdeArriba * M_PI / 180);
}

// Each axis is tested alone: (4, 4) is still a click, (5, 0) a drag.
bool esArrastre(int dx, int dy) { return std::abs(dx) > kPixelesClic || std::abs(dy) > kPixelesClic; }
