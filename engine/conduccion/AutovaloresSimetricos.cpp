#include "engine/conduccion/AutovaloresSimetricos.h"

#include <algorithm>
#include <numeric>

// Meschach's symmetric eigen-solver (its headers define macros of their own: kept to
// this file).
extern "C" {
#include <meschach/matrix.h>
#include <meschach/matrix2.h>
}

namespace holva {

void autovaloresSimetricos(const std::vector<double>& diagonal, const std::vector<double>& lateral,
                           std::vector<double>& valores, std::vector<double>& vectores) {
    const int n = int(diagonal.size());
    MAT* s = m_get(n, n);
    MAT* q = m_get(n, n);
    VEC* lambda = v_get(n);
    for (int i = 0; i < n; ++i) {
        s->me[i][i] = diagonal[size_t(i)];
        if (i > 0) s->me[i][i - 1] = s->me[i - 1][i] = lateral[size_t(i)];
    }
    symmeig(s, q, lambda);
    std::vector<int> orden(static_cast<size_t>(n));
    std::iota(orden.begin(), orden.end(), 0);
    std::stable_sort(orden.begin(), orden.end(), [&](int a, int b) { return lambda->ve[a] < lambda->ve[b]; });
    valores.resize(size_t(n));
    vectores.resize(size_t(n) * size_t(n));
    for (int m = 0; m < n; ++m) {
        valores[size_t(m)] = lambda->ve[orden[size_t(m)]];
        for (int i = 0; i < n; ++i) vectores[size_t(i) * size_t(n) + size_t(m)] = q->me[i][orden[size_t(m)]];
    }
    M_FREE(s);
    M_FREE(q);
    V_FREE(lambda);
}

}  // namespace holva
