#pragma once

#include "Point3.h"
#include "Vector3.h"

#include <memory>
#include <vector>

// True when each coordinate of the two points differs by less than 1e-10.
bool coincidenPuntos(float x1, float y1, float z1, float x2, float y2, float z2);

// A closed contour of 3D points (the last vertex joins the first). Vertices are owned;
// a vertex not yet given is missing, and the queries treat the contour as degenerate.
class PLinea {
public:
    explicit PLinea(int n);

    int dameNumeroPuntos() const { return static_cast<int>(puntos_.size()); }
    // Vertex i, null while missing. 0 <= i < n is required.
    const Point3* damePunto(int i) const;
    Point3* damePunto(int i);
    void ponPunto(int i, const Space3& p);
    void ponPunto(int i, float x, float y, float z) { ponPunto(i, Space3(x, y, z)); }

    // Where p lies seen along `normal`: 0 outside, 1 inside, 2 on a vertex, 3 on an edge
    // (the sine of the angle the edge subtends from p under `toleranciaArista`, the angle
    // obtuse).
    int puntoInterior(const Space3& p, const Space3& normal, double toleranciaArista = 0.3) const;
    // The same; on an edge (3) also the edge, from vertex `arista` to the next.
    int puntoInteriorArista(const Space3& p, const Space3& normal, int& arista) const;
    // The same without the on-edge result: 0, 1 or 2.
    int puntoInteriorSinAristas(const Space3& p, const Space3& normal) const;
    // For a point on the contour, the edge it lies on in plan: 3 and `arista`, or 0 and -1;
    // any other classification is returned as it is with `arista` untouched.
    int buscarAristaCercana(const Space3& p, const Space3& normal, int& arista) const;
    // True when two non-adjacent edges cross in plan.
    bool tieneAristasCruzadas() const;
    // Signed area about `normal` (fan from vertex 0); 0 under 3 vertices or with one missing.
    double calcularAreaConSigno(const Space3& normal) const;
    // Length of the closed outline, the edge back to vertex 0 included; 0 with one missing.
    double calcularLongitud() const;

    // Slope and intercept of the plan line through two points of different x.
    static void calcularRecta(double xa, double ya, double xb, double yb,
                              double& pendiente, double& ordenada);

private:
    int clasificar(const Space3& p, const Space3& normal, double toleranciaArista, int* arista) const;
    bool clasificarPorCruces(const Space3& p, const Space3& normal, double toleranciaArista, int* arista,
                             int& r) const;
    int clasificarPorAngulos(const Space3& p, const Space3& normal, double toleranciaArista, int* arista) const;

    std::vector<std::unique_ptr<Point3>> puntos_;
};
