/*
 * Collects snapping points from the floors around the current one. Neighbour vertices are simply
 * copied at the right height, while crossings come from two edge lists, one at floor level and one
 * at ceiling level. The current floor fills both lists in step, the neighbours then add their
 * edges, and every pair within a list is tested.
 */
#include "PuntosAuxiliares.h"

#include "common/Vector3d.h"

#include <algorithm>

namespace {

struct Arista {
    Point3 a, b;
    // Exact and directed: the same edge run the other way, as two adjoining spaces may do, counts
    // as different.
    bool operator==(const Arista& o) const {
        return a.x == o.a.x && a.y == o.a.y && a.z == o.a.z && b.x == o.b.x && b.y == o.b.y && b.z == o.b.z;
    }
};

Arista elevada(const Point3& a, const Point3& b, float dz) {
    return {Point3(a.x, a.y, a.z + dz), Point3(b.x, b.y, b.z + dz)};
}

// Appends the edges of every space raised by `dz` (its height when `porAltura`), skipping
// those already listed.
void anadirAristas(std::vector<Arista>& lista, const std::vector<EspacioEnPlanta>& espacios, bool porAltura) {
    for (const EspacioEnPlanta& e : espacios) {
        const size_t n = e.vertices.size();
        for (size_t i = 0; i < n; ++i) {
            // The modulo closes the contour by joining the last vertex to the first.
            const Arista a = elevada(e.vertices[i], e.vertices[(i + 1) % n], porAltura ? e.altura : 0);
            if (std::find(lista.begin(), lista.end(), a) == lista.end()) lista.push_back(a);
        }
    }
}

// The closest approach of the two edges' lines, when it lies strictly inside both and the
// lines meet there.
bool cruce(const Arista& p, const Arista& q, Point3& punto) {
    // Solves p1 + d1·u = q1 + d2·v through the cross product of the directions. For
    // (0,0,0)-(4,0,0) and (2,-1,0)-(2,1,0), c is (0,0,8) and c2 is 64, so u = v = 32 / 64 = 0.5
    // and the point is (2,0,0).
    const Vector3d p1(p.a), d1 = Vector3d(p.b) - p1, q1(q.a), d2 = Vector3d(q.b) - q1;
    const Vector3d c = d1.cruz(d2);
    const double c2 = c.punto(c);
    // Parallel or zero-length edges have no usable cross product; leaving here also avoids
    // dividing by zero.
    if (std::sqrt(c2) < 0.001) return false;
    const Vector3d w = q1 - p1;
    const double u = w.cruz(d2).punto(c) / c2, v = w.cruz(d1).punto(c) / c2;
    auto dentro = [](double t) { return t > 0.00001 && t < 0.99999; };
    if (!dentro(u) || !dentro(v)) return false;
    const Vector3d en = p1 + d1 * u;
    // In space the two lines may pass without touching, so a gap over 0.1 mm is no crossing.
    if ((en - (q1 + d2 * v)).modulo() > 1e-4) return false;
    punto = Point3(float(en.x), float(en.y), float(en.z));
    return true;
}

void anadirCruces(const std::vector<Arista>& lista, std::vector<Point3>& puntos) {
    for (size_t i = 0; i < lista.size(); ++i)
        for (size_t j = i + 1; j < lista.size(); ++j) {
            Point3 p;
            if (cruce(lista[i], lista[j], p)) puntos.push_back(p);
        }
}

}  // namespace

VerticesVecinos calcularVerticesVecinos(const std::vector<EspacioEnPlanta>& superior,
                                        const std::vector<EspacioEnPlanta>& inferior) {
    VerticesVecinos r;
    for (const EspacioEnPlanta& e : superior)
        for (const Point3& p : e.vertices) r.puntos.push_back(p);
    // Taken before the lower floor is added; the caller can split the list by these two counts.
    r.numVerticesSuperior = static_cast<int>(r.puntos.size());
    for (const EspacioEnPlanta& e : inferior)
        for (const Point3& p : e.vertices) r.puntos.push_back(Point3(p.x, p.y, p.z + e.altura));
    r.numVerticesInferior = static_cast<int>(r.puntos.size()) - r.numVerticesSuperior;
    return r;
}

Cruces calcularCruces(const std::vector<EspacioEnPlanta>& actual, const std::vector<EspacioEnPlanta>& superior,
                      const std::vector<EspacioEnPlanta>& inferior) {
    Cruces r;
    std::vector<Arista> suelo, techo;
    for (const EspacioEnPlanta& e : actual) {
        const size_t n = e.vertices.size();
        for (size_t i = 0; i < n; ++i) {
            const Arista a = elevada(e.vertices[i], e.vertices[(i + 1) % n], 0);
            // Repeats are judged at floor level only, so an edge shared by two spaces takes the
            // height of the first for the ceiling.
            if (std::find(suelo.begin(), suelo.end(), a) != suelo.end()) continue;
            suelo.push_back(a);
            techo.push_back(elevada(a.a, a.b, e.altura));
            // The levels kept are those of the last edge added: z 3 and height 2.7 give 3 and 5.7.
            // With no edges both stay 0.
            r.cotaSuelo = a.a.z;
            r.cotaTecho = a.a.z + e.altura;
        }
    }
    anadirAristas(suelo, inferior, true);
    anadirAristas(techo, superior, false);
    anadirCruces(techo, r.puntos);
    anadirCruces(suelo, r.puntos);
    return r;
}
