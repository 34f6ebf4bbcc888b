/*
 * Fits a plane map to three pairs of matching points, one set from a space's polygon and the other
 * from its placed contour. desdeEspacio picks the pairs from an existing outline; sondear first
 * writes a known triangle, has the space placed and then does the same. Both end in ajustar, whose
 * matrix and shift serve aAbsoluto directly and aPropio inverted.
 */
#include "MarcoEspacio.h"

#include <cmath>

#include "Espacio.h"
#include "Poligono.h"
#include "bdPoligonos.h"

// Own points (0,0), (10,0), (0,10) placed at (5,5), (5,15), (-5,5) give det = 100, the matrix rows
// (0,-1) and (1,0) and the shift (5,5). A triangle with almost no area returns before any member
// is written, so the earlier map stays.
bool MarcoEspacio::ajustar(const double p[3][2], const double a[3][2]) {
    const double u0 = p[1][0] - p[0][0], u1 = p[1][1] - p[0][1];
    const double v0 = p[2][0] - p[0][0], v1 = p[2][1] - p[0][1];
    const double det = u0 * v1 - v0 * u1;
    if (std::fabs(det) < 1e-9) return false;
    const double U0 = a[1][0] - a[0][0], U1 = a[1][1] - a[0][1];
    const double V0 = a[2][0] - a[0][0], V1 = a[2][1] - a[0][1];
    // M [u v] = [U V]  =>  M = [U V] [u v]^-1
    const double i00 = v1 / det, i01 = -v0 / det, i10 = -u1 / det, i11 = u0 / det;
    m_[0][0] = U0 * i00 + V0 * i10;
    m_[0][1] = U0 * i01 + V0 * i11;
    m_[1][0] = U1 * i00 + V1 * i10;
    m_[1][1] = U1 * i01 + V1 * i11;
    // The shift is what remains after the matrix has acted on the first point, so that point maps
    // exactly.
    t_[0] = a[0][0] - (m_[0][0] * p[0][0] + m_[0][1] * p[0][1]);
    t_[1] = a[0][1] - (m_[1][0] * p[0][0] + m_[1][1] * p[0][1]);
    return true;
}

bool MarcoEspacio::desdeEspacio(Espacio& espacio) {
    Poligono* pol = dameBdPoligonos()->buscarPoligono(espacio.damePoligono());
    Coordenadas& c = espacio.dameContorno();
    if (!pol) return false;
    const int n = pol->dameNumeroVertices();
    // Vertex i is paired with contour point i, so both counts must agree.
    if (n < 3 || c.dameNumeroPuntos() != n) return false;
    // The widest triangle from vertex 0 keeps the map well conditioned.
    int mejorI = -1, mejorJ = -1;
    double mejor = 0;
    for (int i = 1; i < n; ++i)
        for (int j = i + 1; j < n; ++j) {
            const double a = std::fabs((pol->dameX(i) - pol->dameX(0)) * (pol->dameY(j) - pol->dameY(0)) -
                                       (pol->dameX(j) - pol->dameX(0)) * (pol->dameY(i) - pol->dameY(0)));
            if (a > mejor) {
                mejor = a;
                mejorI = i;
                mejorJ = j;
            }
        }
    if (mejorI < 0 || mejor < 1e-6) return false;
    const int idx[3] = {0, mejorI, mejorJ};
    double p[3][2], a[3][2];
    for (int k = 0; k < 3; ++k) {
        p[k][0] = pol->dameX(idx[k]);
        p[k][1] = pol->dameY(idx[k]);
        a[k][0] = c.dameX(idx[k]);
        a[k][1] = c.dameY(idx[k]);
    }
    return ajustar(p, a);
}

bool MarcoEspacio::sondear(Espacio& espacio) {
    Poligono* pol = dameBdPoligonos()->buscarPoligono(espacio.damePoligono());
    if (!pol) return false;
    // Probe points far from each other so that float placement stays exact enough.
    const float sonda[3][2] = {{0, 0}, {10, 0}, {0, 10}};
    pol->ponEntero("nVertices", 3);
    for (int i = 0; i < 3; ++i) {
        pol->ponVertice("X", i, sonda[i][0]);
        pol->ponVertice("Y", i, sonda[i][1]);
    }
    // The contour must be recalculated from the triangle before desdeEspacio reads it.
    espacio.calcularPosicion();
    return desdeEspacio(espacio);
}

void MarcoEspacio::aAbsoluto(float x, float y, float& xa, float& ya) const {
    xa = static_cast<float>(m_[0][0] * x + m_[0][1] * y + t_[0]);
    ya = static_cast<float>(m_[1][0] * x + m_[1][1] * y + t_[1]);
}

void MarcoEspacio::aPropio(float xa, float ya, float& x, float& y) const {
    const double det = m_[0][0] * m_[1][1] - m_[0][1] * m_[1][0];
    // The shift comes off first, then the inverse matrix acts. In the example of ajustar, (5,15)
    // leaves (0,10) and returns to (10,0).
    const double dx = xa - t_[0], dy = ya - t_[1];
    x = static_cast<float>((m_[1][1] * dx - m_[0][1] * dy) / det);
    y = static_cast<float>((-m_[1][0] * dx + m_[0][0] * dy) / det);
}
