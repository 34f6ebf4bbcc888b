#include "CamaraEscena.h"

#include <cmath>

PosicionCamara posicionCamara(VistaCamara vista, const ExtensionEscena& e) {
    const float cx = std::trunc((e.xMin + e.xMax) / 2), cy = std::trunc((e.yMin + e.yMax) / 2);
    PosicionCamara p;
    p.foco = Point3(cx, cy, 0);
    p.arriba = Point3(0, 0, 1);
    switch (vista) {
    case VistaCamara::planta:
        p.posicion = Point3(cx, cy, 5);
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

double anguloRotacion(double pixeles, double tamano, double factor) { return pixeles * (-20.0 / tamano) * factor; }

double factorAcercamiento(double dy, double cy, double factor) { return std::pow(1.1, factor * dy / cy); }

double anguloGiro(double x, double y, double x0, double y0, double cx, double cy) {
    constexpr double kGrados = 57.29578;
    return (std::atan2(y - cy, x - cx) - std::atan2(y0 - cy, x0 - cx)) * kGrados;
}
