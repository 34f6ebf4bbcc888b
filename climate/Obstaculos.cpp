/*
 * Stores the shading polygons of a building as a text file in the frame of one window, and loads
 * them again. The file holds the number of objects, then for each object its number of points and
 * one line of three coordinates per point. The writer projects onto three axes built from the
 * rectangle; the reader returns the projected points as they are.
 */
#include "Obstaculos.h"

#include <cmath>
#include <cstdio>

namespace {

constexpr int maxObjetos = 100;
constexpr int maxPuntos = 200;

using V3 = std::array<double, 3>;

V3 resta(const Point3& a, const Point3& b) { return {double(a.x) - b.x, double(a.y) - b.y, double(a.z) - b.z}; }
double punto(const V3& a, const V3& b) { return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]; }

bool unitario(V3& v) {
    const double l = std::sqrt(punto(v, v));
    if (l == 0) return false;
    for (double& c : v) c /= l;
    return true;
}

bool escribirElementos(FILE* f, const Point3& o, const V3& e1, const V3& n, const V3& e3,
                       const std::vector<std::vector<Point3>>& elementos) {
    bool bien = std::fprintf(f, "%d\n", int(elementos.size())) > 0;
    for (const auto& e : elementos) {
        bien = bien && std::fprintf(f, "%d\n", int(e.size())) > 0;
        for (const Point3& p : e) {
            const V3 d = resta(p, o);
            bien = bien && std::fprintf(f, "%f %f %f\n", punto(e1, d), punto(n, d), punto(e3, d)) > 0;
        }
    }
    return bien;
}

}  // namespace

bool escribirObstaculos(const std::string& ruta, const std::array<Point3, 4>& rectangulo,
                        const std::vector<std::vector<Point3>>& elementos) {
    const Point3& o = rectangulo[0];
    V3 e1 = resta(rectangulo[1], o), e3 = resta(rectangulo[3], o);
    if (!unitario(e1) || !unitario(e3)) return false;
    // Cross product of height by width, in that order: width (1,0,0) and height (0,0,1) give
    // (0,1,0). Swapping the factors would flip the sign of the middle coordinate.
    const V3 n = {e3[1] * e1[2] - e3[2] * e1[1], e3[2] * e1[0] - e3[0] * e1[2], e3[0] * e1[1] - e3[1] * e1[0]};
    const std::string temporal = ruta + ".tmp";
    FILE* f = std::fopen(temporal.c_str(), "w");
    if (!f) return false;
    bool bien = escribirElementos(f, o, e1, n, e3, elementos);
    // fclose stands first so that the file is closed even after a failed write; buffered data may
    // also fail as late as the closing.
    bien = (std::fclose(f) == 0) && bien;
    if (bien && std::rename(temporal.c_str(), ruta.c_str()) == 0) return true;
    std::remove(temporal.c_str());
    return false;
}

std::vector<Obstaculo> leerObstaculos(const std::string& ruta) {
    std::vector<Obstaculo> r;
    FILE* f = std::fopen(ruta.c_str(), "r");
    if (!f) return r;
    int objetos = 0;
    if (std::fscanf(f, "%d", &objetos) != 1) objetos = 0;
    for (int i = 0; i < objetos && i < maxObjetos; ++i) {
        int n = 0;
        if (std::fscanf(f, "%d", &n) != 1 || n < 0) break;
        Obstaculo o;
        bool completo = true;
        for (int k = 0; k < n && completo; ++k) {
            std::array<float, 3> p{};
            completo = std::fscanf(f, "%f %f %f", &p[0], &p[1], &p[2]) == 3;
            // An object of 250 points is still scanned to its end, so that the next number read is
            // the count of the following object.
            if (completo && n <= maxPuntos) o.push_back(p);
        }
        if (!completo) break;
        if (n <= maxPuntos) r.push_back(o);
    }
    std::fclose(f);
    return r;
}
