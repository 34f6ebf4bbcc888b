#include "engine/edificio/AberturasZonales.h"

#include "engine/edificio/GeometriaCerramiento.h"
#include "engine/flujos/Domain.h"
#include "engine/zonas/RegistrosDescripcion.h"

#include <cmath>

namespace holva {

namespace {

Domain::Punto punto(const Point3& p) { return {p.x, p.y, p.z}; }

}  // namespace

bool nombraElemento(const std::string& muro, const std::string& nombre) {
    return muro != Domain::sinMuro && conComillas(muro) == nombre;
}

Point3 puntoEnMuro(const GeometriaCerramiento& muro, double a, double b) {
    return muro.aEdificio(muro.situarEnEspacio({muro.puntoEnPlano(a, b)})).front();
}

void situarEntradaMuro(Domain& d, const GeometriaCerramiento& muro) {
    d.inletCentre = punto(puntoEnMuro(muro, d.inletX, d.inletY));
}

void situarSalidaMuro(Domain& d, const GeometriaCerramiento& muro) {
    d.outletCentre = punto(puntoEnMuro(muro, d.outletX, d.outletY));
}

Point3 puntoEnPoligono(const std::string& lado, const std::vector<Point3>& vertices, double a, double b) {
    if (vertices.size() < 2) return vertices.empty() ? Point3(0, 0, 0) : vertices.front();
    const Point3& p0 = vertices[0];
    const double ex = double(vertices[1].x) - p0.x, ey = double(vertices[1].y) - p0.y,
                 ez = double(vertices[1].z) - p0.z;
    const double s = std::sqrt(ex * ex + ey * ey + ez * ez);
    if (s <= 0) return p0;
    const bool horizontal = lado == "TOP" || lado == "BOTTOM";
    const double ux = horizontal ? -ey : 0, uy = horizontal ? ex : 0, uz = horizontal ? ez : s;
    return Point3(float(p0.x + (a * ex + b * ux) / s), float(p0.y + (a * ey + b * uy) / s),
                  float(p0.z + (a * ez + b * uz) / s));
}

void situarEntradaPoligono(Domain& d, const std::string& lado, const std::vector<Point3>& vertices) {
    d.inletCentre = punto(puntoEnPoligono(lado, vertices, d.inletX, d.inletY));
}

void situarSalidaPoligono(Domain& d, const std::string& lado, const std::vector<Point3>& vertices) {
    d.outletCentre = punto(puntoEnPoligono(lado, vertices, d.outletX, d.outletY));
}

void medirPlantaZona(Domain& d, const std::vector<Point3>& c) {
    if (c.empty()) return;
    d.setOrigin(c[0].x, c[0].y, c[0].z);
    // Lengths of the runs of sides that keep one direction, from the first vertex; the
    // outline went through a float frame change, so "the same direction" has a tolerance.
    std::vector<double> tramos;
    double ux = 0, uy = 0;
    for (size_t i = 0; i < c.size() && tramos.size() < 3; ++i) {
        const Point3& p = c[i];
        const Point3& q = c[(i + 1) % c.size()];
        const double dx = double(q.x) - p.x, dy = double(q.y) - p.y, l = std::hypot(dx, dy);
        if (l <= 0) continue;
        if (!tramos.empty() && std::fabs(dx / l * ux + dy / l * uy - 1) < 1e-6) {
            tramos.back() += l;
            continue;
        }
        if (tramos.empty()) d.setAxis(float(dx / l), float(dy / l));
        ux = dx / l;
        uy = dy / l;
        tramos.push_back(l);
    }
    if (!tramos.empty()) d.setLength(float(tramos[0]));
    if (tramos.size() > 1) d.setWidth(float(tramos[1]));
}

}  // namespace holva
