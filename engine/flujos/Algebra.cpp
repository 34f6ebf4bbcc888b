#include "engine/flujos/Algebra.h"

#include "engine/nucleo/FinCalculo.h"

#include <cfloat>
#include <cmath>
#include <string>
#include <utility>

// Meschach's LU factorisation (its headers define macros of their own: kept to this file).
extern "C" {
#include <meschach/matrix.h>
#include <meschach/matrix2.h>
}

namespace holva {

void Algebra::sortAscending(float* a, int n) {
    for (int i = 0; i < n - 1; ++i)
        for (int j = i + 1; j < n; ++j)
            if (a[j] < a[i]) std::swap(a[i], a[j]);
}

bool Algebra::equalVectors(const float* a, const float* b, int n) {
    for (int i = 0; i < n; ++i)
        if (a[i] != b[i]) return false;
    return true;
}

bool Algebra::equalMatrices(const Matriz& a, const Matriz& b, int rows, int cols) {
    for (int i = 0; i < rows; ++i)
        if (!equalVectors(a[size_t(i)].data(), b[size_t(i)].data(), cols)) return false;
    return true;
}

float Algebra::norm(const float* v, int n) {
    float suma = 0.0f;
    for (int i = 0; i < n; ++i) suma += std::pow(v[i], 2.0f);
    return std::sqrt(suma);
}

void Algebra::difference(float* out, const float* a, const float* b, int n) {
    for (int i = 0; i < n; ++i) out[i] = a[i] - b[i];
}

void Algebra::cross(float* out, const float* a, const float* b) {
    const float x = a[1] * b[2] - a[2] * b[1];
    const float y = a[2] * b[0] - a[0] * b[2];
    const float z = a[0] * b[1] - a[1] * b[0];
    out[0] = x;
    out[1] = y;
    out[2] = z;
}

float Algebra::angle2D(const float* a, const float* b) {
    return std::acos((a[0] * b[0] + a[1] * b[1]) / (norm(a, 2) * norm(b, 2)));
}

namespace {

// |(p - q) x (r - q)|: twice the area of the triangle p, q, r.
float dobleAreaTriangulo(const float* p, const float* q, const float* r) {
    float u[3], v[3], w[3];
    Algebra::difference(u, p, q, 3);
    Algebra::difference(v, r, q, 3);
    Algebra::cross(w, u, v);
    return Algebra::norm(w, 3);
}

float distancia(const float* a, const float* b) {
    float d[3];
    Algebra::difference(d, a, b, 3);
    return Algebra::norm(d, 3);
}

}  // namespace

float Algebra::quadArea(const float* p, const float* a, const float* b, const float* c) {
    return (dobleAreaTriangulo(p, b, c) + dobleAreaTriangulo(p, a, c)) / 2.0f;
}

float Algebra::quadPerimeter(const float* p, const float* a, const float* b, const float* c) {
    return distancia(a, p) + distancia(b, a) + distancia(c, b) + distancia(p, c);
}

float Algebra::frustumLateralArea(float r2, float r1, float l) {
    const float pendiente = l / (r2 - r1);
    return (r2 * r2 - r1 * r1) * 3.1416f * std::sqrt(pendiente * pendiente + 1.0f);
}

void Algebra::intersectLinesXZ(float* out, const float* a, const float* b, const float* c, const float* d) {
    const float s1 = (b[2] - a[2]) / (b[0] - a[0]);
    const float s2 = (d[2] - c[2]) / (d[0] - c[0]);
    const float x = (a[2] - c[2] - a[0] * s1 + c[0] * s2) / (s2 - s1);
    const float z = a[2] + s1 * (x - a[0]);
    out[0] = x;
    out[1] = a[1];
    out[2] = z;
}

void Algebra::triangleCentroid(float* out, const float* a, const float* b, const float* c) {
    out[0] = out[1] = out[2] = 0.0f;
    float p[3], q[3];
    for (int k = 0; k < 3; ++k) {
        p[k] = (a[k] + b[k]) / 2.0f;
        q[k] = (a[k] + c[k]) / 2.0f;
    }
    float u[3], v[3], w[3];
    difference(u, p, c, 3);
    difference(v, q, b, 3);
    cross(w, u, v);
    if (norm(w, 3) > 1e-6f) intersectLinesXZ(out, p, c, q, b);
}

std::vector<float> Algebra::solve(const Matriz& a, const std::vector<float>& b) {
    return FactorizacionLU(a).resolver(b);
}

std::vector<float> Algebra::solveLU(int n, const std::vector<float>& columnas, const std::vector<float>& b) {
    Matriz a(size_t(n), std::vector<float>(size_t(n), 0.0f));
    for (int col = 0; col < n; ++col)
        for (int fila = 0; fila < n; ++fila) a[size_t(fila)][size_t(col)] = columnas[size_t(col * n + fila)];
    return solve(a, b);
}

struct FactorizacionLU::Meschach {
    int n = 0;
    MAT* m = nullptr;
    PERM* pivote = nullptr;
    ~Meschach() {
        if (m) M_FREE(m);
        if (pivote) PX_FREE(pivote);
    }
};

FactorizacionLU::FactorizacionLU(const Algebra::Matriz& a) : matriz_(a), lu_(std::make_unique<Meschach>()) {
    const int n = int(a.size());
    lu_->n = n;
    if (n == 0) return;
    lu_->m = m_get(n, n);
    lu_->pivote = px_get(n);
    for (int fila = 0; fila < n; ++fila)
        for (int col = 0; col < n; ++col) lu_->m->me[fila][col] = a[size_t(fila)][size_t(col)];
    LUfactor(lu_->m, lu_->pivote);
    bool singular = false;
    for (int i = 0; i < n; ++i) singular = singular || !(std::fabs(lu_->m->me[i][i]) > DBL_EPSILON);
    // Meschach would end the process on a zero pivot; a singular cell system is a
    // fatal check of the run instead.
    if (singular) throw FinCalculo(3, "Error Grave: singular system of the zonal model (" + std::to_string(n) + " cells).");
}

FactorizacionLU::~FactorizacionLU() = default;

std::vector<float> FactorizacionLU::resolver(const std::vector<float>& b) const {
    const int n = lu_->n;
    if (n == 0) return {};
    VEC* v = v_get(n);
    VEC* x = v_get(n);
    for (int fila = 0; fila < n; ++fila) v->ve[fila] = b[size_t(fila)];
    LUsolve(lu_->m, lu_->pivote, v, x);
    std::vector<float> solucion(x->ve, x->ve + n);
    V_FREE(v);
    V_FREE(x);
    return solucion;
}

std::vector<float> ResolutorRepetido::resolver(const Algebra::Matriz& a, const std::vector<float>& b) {
    if (!lu_ || !lu_->esDe(a)) {
        lu_.reset();
        lu_ = std::make_unique<FactorizacionLU>(a);
        ++factorizaciones_;
    }
    ++resoluciones_;
    return lu_->resolver(b);
}

}  // namespace holva
