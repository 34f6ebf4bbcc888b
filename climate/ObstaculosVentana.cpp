/*
 * Picks the shading polygons out of a scene, writes them in the frame of one window and reads such
 * a file back. reunir gathers the rectangle and the polygons in building coordinates, the two
 * inputs escribir takes. escribir turns each point into three distances from corner 0 and puts
 * counts ahead of the data; leer relies on those counts to find its way.
 */
#include "ObstaculosVentana.h"

#include <cmath>
#include <cstdio>

namespace ObstaculosVentana {

namespace {

using V3 = std::array<double, 3>;

V3 restar(const V3& a, const V3& b) { return {a[0] - b[0], a[1] - b[1], a[2] - b[2]}; }
double punto(const V3& a, const V3& b) { return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]; }
V3 vectorial(const V3& a, const V3& b) {
    return {a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]};
}

bool unitario(V3& v) {
    const double l = std::sqrt(punto(v, v));
    if (l == 0) return false;
    for (double& c : v) c /= l;
    return true;
}

V3 enMetros(const PuntoEscena& p) { return {p.x, p.y, p.z}; }

}  // namespace

bool esObstaculo(int tipo) { return tipo == 7 || tipo == 39 || tipo == 61; }

ObstaculosEdificio reunir(const std::vector<PuntoEscena>& rectangulo, const std::vector<PoligonoEscena>& escena) {
    ObstaculosEdificio r;
    // With fewer than four points the corners stay at zero, and escribir then refuses the
    // rectangle because its sides have no length.
    if (rectangulo.size() >= 4)
        for (size_t i = 0; i < 4; ++i) r.rectangulo[i] = enMetros(rectangulo[i]);
    for (const PoligonoEscena& p : escena) {
        if (!esObstaculo(p.tipo)) continue;
        std::vector<V3> puntos;
        for (const PuntoEscena& v : p.puntos) puntos.push_back(enMetros(v));
        r.poligonos.push_back(std::move(puntos));
    }
    return r;
}

bool escribir(const std::string& ruta, const std::array<V3, 4>& rectangulo, const std::vector<std::vector<V3>>& obstaculos) {
    const V3& o = rectangulo[0];
    V3 e1 = restar(rectangulo[1], o), e3 = restar(rectangulo[3], o);
    if (!unitario(e1) || !unitario(e3)) return false;
    const V3 n = vectorial(e3, e1);
    // Writing goes to a side file and ruta is touched at the rename, so a failed write leaves an
    // earlier file as it was.
    const std::string temporal = ruta + ".tmp";
    FILE* f = std::fopen(temporal.c_str(), "w");
    if (!f) return false;
    bool bien = std::fprintf(f, "%d\n", int(obstaculos.size())) > 0;
    for (const std::vector<V3>& puntos : obstaculos) {
        bien = bien && std::fprintf(f, "%d\n", int(puntos.size())) > 0;
        for (const V3& p : puntos) {
            const V3 d = restar(p, o);
            // With corner 0 at (2,0,1), width along x and height along z, the point (3,5,4) is
            // written as 1 5 3.
            bien = bien && std::fprintf(f, "%f %f %f\n", punto(e1, d), punto(n, d), punto(e3, d)) > 0;
        }
    }
    bien = (std::fclose(f) == 0) && bien;
    if (bien && std::rename(temporal.c_str(), ruta.c_str()) == 0) return true;
    std::remove(temporal.c_str());
    return false;
}

std::vector<ObstaculoVentana> leer(const std::string& ruta) {
    std::vector<ObstaculoVentana> r;
    FILE* f = std::fopen(ruta.c_str(), "r");
    if (!f) return r;
    int objetos = 0;
    if (std::fscanf(f, "%d", &objetos) != 1) objetos = 0;
    for (int k = 0; k < objetos && k < maximoObjetos; ++k) {
        int n = 0;
        // A missing or negative count ends the reading, and the objects already stored are
        // returned. Zero is accepted and gives an empty object.
        if (std::fscanf(f, "%d", &n) != 1 || n < 0) break;
        ObstaculoVentana puntos;
        bool entero = true;
        for (int i = 0; entero && i < n; ++i) {
            PuntoObstaculo p{};
            entero = std::fscanf(f, "%f %f %f", &p[0], &p[1], &p[2]) == 3;
            if (entero && n <= maximoPuntos) puntos.push_back(p);
        }
        if (!entero) break;   // a truncated object is never drawn
        if (n <= maximoPuntos) r.push_back(std::move(puntos));
    }
    std::fclose(f);
    return r;
}

}  // namespace ObstaculosVentana
