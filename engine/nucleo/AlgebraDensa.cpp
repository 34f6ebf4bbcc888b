/*
 * Multiplies, inverts and solves with small matrices held as vectors of rows. Inversion and the
 * double-precision solver both take their pivots from pivotar, which keeps the companion matrix or
 * vector in step with the row swaps. The single-precision solver goes through the full inverse,
 * while the double one only reduces to a triangle and substitutes back. Inversion and solving
 * overwrite their arguments, so a caller that needs the original matrix must copy it first.
 */
#include "engine/nucleo/AlgebraDensa.h"

#include "engine/nucleo/FinCalculo.h"

#include <cmath>
#include <cstring>
#include <stdexcept>
#include <string>

namespace holva {

namespace {

// Runs before any element is touched, since the indexing that follows is unchecked. An empty
// matrix passes and the later loops do nothing.
template <class M>
void comprobarCuadrada(const M& a, const char* nombre) {
    for (const auto& fila : a)
        if (fila.size() != a.size()) throw std::invalid_argument(std::string(nombre) + ": matriz no cuadrada");
}

// Row i takes the row from i on with the largest entry in column i; that entry is returned.
template <class M, class... Filas>
typename M::value_type::value_type pivotar(M& a, size_t i, const char* nombre, Filas&... otras) {
    size_t pivote = i;
    // With 1, -4 and 2 in the column, -4 is chosen, which keeps the elimination factors at 1 or
    // below in size. On a tie the upper row stays.
    for (size_t k = i + 1; k < a.size(); ++k)
        if (std::fabs(a[k][i]) > std::fabs(a[pivote][i])) pivote = k;
    std::swap(a[i], a[pivote]);
    (std::swap(otras[i], otras[pivote]), ...);
    const auto p = a[i][i];
    // A singular matrix would fill everything after it with non-finite numbers.
    if (!(p != 0 && std::isfinite(p))) throw FinCalculo(3, std::string("Matriz singular en ") + nombre);
    return p;
}

// Reduces a to the identity while applying the same steps to inv. For rows (2, 1) and (1, 1) the
// result is (1, -1) and (-1, 2).
template <class M>
void invertir(M& a, const char* nombre) {
    using T = typename M::value_type::value_type;
    size_t n = a.size();
    comprobarCuadrada(a, nombre);
    M inv(n, typename M::value_type(n, T(0)));
    for (size_t i = 0; i < n; ++i) inv[i][i] = T(1);
    for (size_t i = 0; i < n; ++i) {
        // Has to be a copy, because the loop below turns a[i][i] itself into 1 while still
        // dividing by p.
        const T p = pivotar(a, i, nombre, inv);
        for (size_t j = 0; j < n; ++j) {
            a[i][j] /= p;
            inv[i][j] /= p;
        }
        for (size_t k = i + 1; k < n; ++k) {
            T f = a[k][i];
            for (size_t j = 0; j < n; ++j) {
                a[k][j] -= f * a[i][j];
                inv[k][j] -= f * inv[i][j];
            }
        }
    }
    // Works from the last column up, so row j already has a single 1 left when it is subtracted
    // from the rows above. Orders 0 and 1 skip the loop.
    for (size_t j = n; j-- > 1;)
        for (size_t k = j; k-- > 0;) {
            T f = a[k][j];
            for (size_t c = 0; c < n; ++c) {
                a[k][c] -= f * a[j][c];
                inv[k][c] -= f * inv[j][c];
            }
        }
    // Assigned only at the end; if a pivot fails earlier, a is left partly reduced.
    a = std::move(inv);
}

// fila[j] -= f * pivote[j] for j < n, two entries at a time, each with its own operations.
void restarMultiplo(double* __restrict fila, const double* __restrict pivote, double f, size_t n) {
    using Par = double __attribute__((vector_size(2 * sizeof(double))));
    const Par factor = {f, f};
    size_t j = 0;
    for (; j + 2 <= n; j += 2) {
        Par a, p;
        // Copied with memcpy because the rows start at i + 1, which need not be aligned for a
        // pair.
        std::memcpy(&a, fila + j, sizeof a);
        std::memcpy(&p, pivote + j, sizeof p);
        a -= factor * p;
        std::memcpy(fila + j, &a, sizeof a);
    }
    // Takes the last entry of an odd length: with n = 5, index 4.
    if (j < n) fila[j] -= f * pivote[j];
}

void eliminar(AlgebraDensa::MatrizD& a, std::vector<double>& b, const char* nombre) {
    const size_t n = a.size();
    comprobarCuadrada(a, nombre);
    if (b.size() != n) throw std::invalid_argument(std::string(nombre) + ": vector de otro orden");
    for (size_t i = 0; i < n; ++i) {
        const double p = pivotar(a, i, nombre, b);
        for (size_t k = i + 1; k < n; ++k) {
            const double f = a[k][i] / p;
            if (f == 0.0) continue;
            // Starts right of the pivot. Column i below it keeps its old values, which nothing
            // reads again.
            restarMultiplo(a[k].data() + i + 1, a[i].data() + i + 1, f, n - i - 1);
            b[k] -= f * b[i];
        }
    }
    // Each b[j] with j > i already holds a solution value when row i uses it.
    for (size_t i = n; i-- > 0;) {
        double v = b[i];
        for (size_t j = i + 1; j < n; ++j) v -= a[i][j] * b[j];
        b[i] = v / a[i][i];
    }
}

}  // namespace

// Stops at the shorter of x and the row, ignoring the excess. y must not be the same vector as x,
// since it is cleared first.
int AlgebraDensa::multiplicarMatrizVector(const MatrizF& a, const std::vector<float>& x, std::vector<float>& y) {
    y.assign(a.size(), 0.0f);
    for (size_t i = 0; i < a.size(); ++i) {
        float s = 0.0f;
        for (size_t j = 0; j < x.size() && j < a[i].size(); ++j) s += a[i][j] * x[j];
        y[i] = s;
    }
    return int(a.size());
}

int AlgebraDensa::multiplicarMatrizVectorDoble(const MatrizD& a, const std::vector<double>& x,
                                               std::vector<float>& y) {
    y.assign(a.size(), 0.0f);
    for (size_t i = 0; i < a.size(); ++i) {
        double s = 0.0;
        for (size_t j = 0; j < x.size() && j < a[i].size(); ++j) s += a[i][j] * x[j];
        y[i] = float(s);
    }
    return int(a.size());
}

// Every row of a needs as many entries as b has rows, and c must be a separate matrix because it
// is reset before the sums.
void AlgebraDensa::multiplicarMatrices(const MatrizF& a, const MatrizF& b, MatrizF& c) {
    size_t n = a.size(), m = b.size(), p = m > 0 ? b[0].size() : 0;
    c.assign(n, std::vector<float>(p, 0.0f));
    for (size_t i = 0; i < n; ++i)
        for (size_t k = 0; k < p; ++k) {
            float s = 0.0f;
            for (size_t j = 0; j < m; ++j) s += a[i][j] * b[j][k];
            c[i][k] = s;
        }
}

void AlgebraDensa::invertirMatriz(MatrizF& a) { invertir(a, "invertirMatriz"); }
void AlgebraDensa::invertirMatrizDoble(MatrizD& a) { invertir(a, "invertirMatrizDoble"); }

void AlgebraDensa::resolverSistemaDoble(MatrizD& a, std::vector<double>& b) {
    eliminar(a, b, "resolverSistemaDoble");
}

void AlgebraDensa::resolverSistema(MatrizF& a, std::vector<float>& b) {
    invertir(a, "resolverSistema");
    // b is both input and output, so the product needs its own vector.
    std::vector<float> x;
    multiplicarMatrizVector(a, b, x);
    b = std::move(x);
}

}  // namespace holva
