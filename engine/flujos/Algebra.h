#pragma once

#include <memory>
#include <vector>

namespace holva {

// Small vector operations of the zonal cells and the mesh (points are three floats:
// x, y, z), and the dense linear solver every balance of the zonal model uses.
class Algebra {
public:
    using Matriz = std::vector<std::vector<float>>;

    static void sortAscending(float* a, int n);
    static bool equalVectors(const float* a, const float* b, int n);
    static bool equalMatrices(const Matriz& a, const Matriz& b, int rows, int cols);
    static float norm(const float* v, int n);
    static void difference(float* out, const float* a, const float* b, int n);
    static void cross(float* out, const float* a, const float* b);
    // Angle between a and b taken over their first two components.
    static float angle2D(const float* a, const float* b);
    // Quadrilateral split by the diagonal P-C into the triangles P, B, C and P, A, C.
    static float quadArea(const float* p, const float* a, const float* b, const float* c);
    static float quadPerimeter(const float* p, const float* a, const float* b, const float* c);
    // Lateral area of the truncated cone of radii r1 < r2 and length l.
    static float frustumLateralArea(float r2, float r1, float l);
    // Intersection of the lines a-b and c-d in the x-z plane (y of a).
    static void intersectLinesXZ(float* out, const float* a, const float* b, const float* c, const float* d);
    // Centroid of a triangle in the x-z plane; the origin for a degenerate triangle.
    static void triangleCentroid(float* out, const float* a, const float* b, const float* c);

    // x of a x = b by LU factorisation with partial pivoting. A singular matrix ends
    // the run (FinCalculo, exit 3); an empty system has an empty solution.
    static std::vector<float> solve(const Matriz& a, const std::vector<float>& b);
    // The same on a column-major n x n array (element [row][col] = a[col * n + row]).
    static std::vector<float> solveLU(int n, const std::vector<float>& columnas, const std::vector<float>& b);
};

// The LU factorisation (partial pivoting) of one matrix, kept to solve for several
// right-hand sides: each solution is the one Algebra::solve gives for that matrix. A
// singular matrix ends the run (FinCalculo, exit 3).
class FactorizacionLU {
public:
    explicit FactorizacionLU(const Algebra::Matriz& a);
    ~FactorizacionLU();
    FactorizacionLU(const FactorizacionLU&) = delete;
    FactorizacionLU& operator=(const FactorizacionLU&) = delete;

    std::vector<float> resolver(const std::vector<float>& b) const;
    bool esDe(const Algebra::Matriz& a) const { return a == matriz_; }

private:
    struct Meschach;
    Algebra::Matriz matriz_;
    std::unique_ptr<Meschach> lu_;
};

// Solves a sequence of systems, factorising again only when the matrix changes.
class ResolutorRepetido {
public:
    std::vector<float> resolver(const Algebra::Matriz& a, const std::vector<float>& b);
    int factorizaciones() const { return factorizaciones_; }
    int resoluciones() const { return resoluciones_; }

private:
    std::unique_ptr<FactorizacionLU> lu_;
    int factorizaciones_ = 0, resoluciones_ = 0;
};

}  // namespace holva
