#pragma once

#include <vector>

namespace holva {

// The engine's small dense linear algebra on row-major matrices: products, inversion by
// Gauss-Jordan elimination with partial pivoting, and linear systems. A zero or
// non-finite pivot throws FinCalculo (exit 3) naming the operation.
class AlgebraDensa {
public:
    using MatrizF = std::vector<std::vector<float>>;
    using MatrizD = std::vector<std::vector<double>>;

    static int multiplicarMatrizVector(const MatrizF& a, const std::vector<float>& x, std::vector<float>& y);
    // Sums in double precision, results in single.
    static int multiplicarMatrizVectorDoble(const MatrizD& a, const std::vector<double>& x, std::vector<float>& y);
    static void multiplicarMatrices(const MatrizF& a, const MatrizF& b, MatrizF& c);
    static void invertirMatriz(MatrizF& a);
    static void invertirMatrizDoble(MatrizD& a);
    // a becomes its inverse and b the solution of a x = b.
    static void resolverSistema(MatrizF& a, std::vector<float>& b);
    // b becomes the solution of a x = b, by Gaussian elimination with partial pivoting; a is
    // used up.
    static void resolverSistemaDoble(MatrizD& a, std::vector<double>& b);
};

}  // namespace holva
