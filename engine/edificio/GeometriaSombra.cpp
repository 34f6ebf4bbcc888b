#include "engine/edificio/GeometriaSombra.h"

#include "common/LeerBDL.h"
#include "engine/edificio/ColocacionEdificio.h"

#include <array>
#include <cmath>

namespace holva {

std::vector<Point3> contornoSombra(const LeerBDL& registro, float azimutEdificio, float xRef, float yRef) {
    float alto = 0, ancho = 0, azimut = 0, inclinacion = 90, x = 0, y = 0, z = 0;
    registro.leerReal("HEIGHT", alto);
    registro.leerReal("WIDTH", ancho);
    std::vector<Point3> puntos;
    if (alto * ancho > 0) {
        registro.leerReal("AZIMUTH", azimut);
        registro.leerReal("TILT", inclinacion);
        registro.leerReal("X", x);
        registro.leerReal("Y", y);
        registro.leerReal("Z", z);
        double a = azimut * gradoARadian, t = inclinacion * gradoARadian;
        Point3 c0(x, y, z);
        Point3 c1(float(x - ancho * std::cos(a)), float(y + ancho * std::sin(a)), z);
        // Up the slope: along the plan direction opposite to the face's bearing.
        double mx = -std::sin(a) * alto * std::cos(t), my = -std::cos(a) * alto * std::cos(t), mz = alto * std::sin(t);
        puntos = {c0, c1, Point3(float(c1.x + mx), float(c1.y + my), float(c1.z + mz)),
                  Point3(float(c0.x + mx), float(c0.y + my), float(c0.z + mz))};
    } else {
        std::vector<std::array<float, 3>> v;
        registro.leerVertices3D(registro.contarVertices(), v);
        for (const auto& p : v) puntos.emplace_back(p[0], p[1], p[2]);
    }
    const Point3 o(0, 0, 0), e(1, 0, 0);
    ColocacionEdificio::cambiarReferencia(o, e, o, e, azimutEdificio, xRef, yRef, puntos);
    return puntos;
}

}  // namespace holva
