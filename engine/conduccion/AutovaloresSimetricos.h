#pragma once

#include <vector>

namespace holva {

// Eigenvalues (ascending) and orthonormal eigenvectors of the symmetric tridiagonal
// matrix with diagonal `diagonal` and off-diagonal `lateral` (lateral[i] couples rows
// i-1 and i; lateral[0] is not used). Column m of `vectores` (row-major n x n, entry
// [i * n + m]) belongs to valores[m].
void autovaloresSimetricos(const std::vector<double>& diagonal, const std::vector<double>& lateral,
                           std::vector<double>& valores, std::vector<double>& vectores);

}  // namespace holva
