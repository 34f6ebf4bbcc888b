/*
 * Holds a closed polygon of 3D vertices and answers where a point lies against it, how long its
 * outline is, what signed area it has and whether edges cross in plan. The vertices are owned
 * pointers in puntos_, null until ponPunto fills them, and the last one joins the first. Point
 * queries meet in clasificar, which answers 0 for outside, 1 for inside, 2 for on a vertex and 3
 * for on an edge. It tries a quick count of quadrants first and falls back on a sum of angles
 * where the count can't be sure. Edge i runs from vertex i to vertex i + 1.
 */
#include "PLinea.h"

#include "Vector3d.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

// The coordinates arrive as float and are widened before subtracting. Neighbouring floats near 1
// are about 6e-8 or more apart, so at that size a limit of 1e-10 means equality.
bool coincidenPuntos(float x1, float y1, float z1, float x2, float y2, float z2) {
    return std::fabs(double(x1) - x2) < 1e-10 && std::fabs(double(y1) - y2) < 1e-10 &&
           std::fabs(double(z1) - z2) < 1e-10;
}

PLinea::PLinea(int n) {
    if (n < 0) throw std::invalid_argument("PLinea: n\xFAmero de v\xE9rtices negativo");
    // Makes n empty places, not n points at the origin: damePunto answers null for a place until
    // ponPunto fills it.
    puntos_.resize(static_cast<size_t>(n));
}

const Point3* PLinea::damePunto(int i) const {
    if (i < 0 || i >= dameNumeroPuntos()) throw std::out_of_range("PLinea::damePunto");
    return puntos_[static_cast<size_t>(i)].get();
}

Point3* PLinea::damePunto(int i) {
    if (i < 0 || i >= dameNumeroPuntos()) throw std::out_of_range("PLinea::damePunto");
    return puntos_[static_cast<size_t>(i)].get();
}

void PLinea::ponPunto(int i, const Space3& p) {
    if (i < 0 || i >= dameNumeroPuntos()) throw std::out_of_range("PLinea::ponPunto");
    // Stores a copy of p and frees the previous point, so a pointer obtained earlier from
    // damePunto(i) must not be used after this.
    puntos_[static_cast<size_t>(i)] = std::make_unique<Point3>(p);
}

int PLinea::clasificar(const Space3& p, const Space3& normal, double toleranciaArista,
                       int* arista) const {
    // This pass also guards the two methods below, which dereference the vertices without testing
    // them. A null vertex met before a match answers 0.
    for (const auto& v : puntos_) {
        if (!v) return 0;
        if (coincidenPuntos(v->x, v->y, v->z, p.x, p.y, p.z)) return 2;
    }
    int r = 0;
    if (clasificarPorCruces(p, normal, toleranciaArista, arista, r)) return r;
    return clasificarPorAngulos(p, normal, toleranciaArista, arista);
}

namespace {

// A vertex seen from the point: its offset, squared length, squared height off the plane
// and quadrant in the plane's axes (0 to 3 counterclockwise about the normal, -1 straight
// above or below the point).
struct Visto {
    Vector3d v;
    double cuadrado, altura2;
    int cuadrante;
};

// The plane through the point, used to place vertices in quadrants. The normal need not have
// length 1, but it must not be zero, as its squared length is a divisor; clasificarPorCruces tests
// that before building one.
struct Plano {
    Vector3d P, N, ejeX, ejeY;
    double inversaN2;

    Plano(const Space3& p, const Space3& normal) : P(p), N(normal) {
        inversaN2 = 1.0 / N.punto(N);
        // Any pair of axes of the plane turning about N: only signs are read.
        const double ax = std::fabs(N.x), ay = std::fabs(N.y), az = std::fabs(N.z);
        // Picks the coordinate axis along which N is smallest, so the cross product can't vanish.
        // For N = (0,0,1) it takes (1,0,0), which gives ejeY = (0,1,0) and ejeX = (1,0,0).
        const Vector3d menor = ax <= ay && ax <= az ? Vector3d(1, 0, 0) : (ay <= az ? Vector3d(0, 1, 0) : Vector3d(0, 0, 1));
        ejeY = N.cruz(menor);
        ejeX = ejeY.cruz(N);
    }

    Visto ver(const Point3& vertice) const {
        const Vector3d v = Vector3d(vertice) - P;
        const double cuadrado = v.punto(v);
        const double x = v.punto(ejeX), y = v.punto(ejeY);
        int c = -1;
        // Each half axis belongs to one quadrant only: +x to 0, +y to 1, -x to 2 and -y to 3. A
        // vertex lying on an axis is thus counted once, and only x = y = 0 leaves -1.
        if (x > 0.0 && y >= 0.0) c = 0;
        else if (x <= 0.0 && y > 0.0) c = 1;
        else if (x < 0.0 && y <= 0.0) c = 2;
        else if (x >= 0.0 && y < 0.0) c = 3;
        const double altura = v.punto(N);
        return {v, cuadrado, altura * altura * inversaN2, c};
    }
};

}  // namespace

// The winding number about `normal` counted by quadrants, with the on-edge test of the
// angle sum, decided only where both give the same answer: every edge's sine clear of the
// edge tolerance, no edge through the point, and the vertices close enough to the plane
// that the angle sum stays within 0.02 of 2 pi times the winding number. Answers false,
// leaving `r` alone, where the angle sum must decide.
bool PLinea::clasificarPorCruces(const Space3& p, const Space3& normal, double toleranciaArista,
                                 int* arista, int& r) const {
    const int n = dameNumeroPuntos();
    // Written as !(... > 0.0) so that a NaN in the normal is turned away together with a zero one.
    if (n == 0 || !(Vector3d(normal).punto(Vector3d(normal)) > 0.0)) return false;
    const Plano plano(p, normal);
    const double tolerancia2 = toleranciaArista * toleranciaArista;
    Visto a = plano.ver(*puntos_[0]);
    double errorAngulos = 0.0;
    int cuartos = 0;
    for (int j = 0; j < n; ++j) {
        const Visto b = plano.ver(*puntos_[size_t((j + 1) % n)]);
        // 1e-20 is the square of the 1e-10 that clasificarPorAngulos asks of the distances, so
        // both set the same limit without a square root here.
        if (!(a.cuadrado >= 1e-20) || !(b.cuadrado >= 1e-20) || a.cuadrante < 0 || b.cuadrante < 0) return false;
        const double producto = a.cuadrado * b.cuadrado;
        const double coseno = a.v.punto(b.v);
        const Vector3d cruz = a.v.cruz(b.v);
        // The squared cross product equals `producto` times the squared sine, so the limits below
        // are multiplied by `producto` instead of dividing or taking roots.
        const double seno2 = cruz.punto(cruz);
        // Under a tolerance of 1 or more the sign of a cosine near 0 would decide.
        if (tolerancia2 >= 0.99 && !(std::fabs(coseno) >= 1e-9 * std::sqrt(producto))) return false;
        if (coseno < 0.0 && tolerancia2 > 0.0) {
            // The angle sum makes the same test after rounding differently. The 1e-9 margins leave
            // a thin band around the tolerance where neither branch decides and the method gives
            // way to it.
            if (seno2 < tolerancia2 * producto * (1.0 - 1e-9)) {
                if (arista) *arista = j;
                r = 3;
                return true;
            }
            if (!(seno2 > tolerancia2 * producto * (1.0 + 1e-9))) return false;
        }
        // The squared in-plane sine and the squared elevations of the ends, both times
        // the product of the squared lengths; the 3D angle departs from the in-plane one by
        // about (sum of elevations)^2 / sine, kept under 0.01 / n (an edge seen end-on
        // subtends nearly nothing either way).
        const double orientacion = cruz.punto(plano.N);
        const double seno2Plano = orientacion * orientacion * plano.inversaN2;
        const double elevacion2 = a.altura2 * b.cuadrado + b.altura2 * a.cuadrado;
        // An edge seen almost end-on, with a sine under 0.001, has no reliable direction but adds
        // almost no angle. Its possible error is added up and judged after the loop. Other edges
        // have to pass the elevation limit: with n = 4 and ends at a right angle, each end may
        // rise about 1 degree off the plane.
        if (coseno > 0.0 && seno2Plano < 1e-6 * producto) {
            errorAngulos += 2.0 * (std::sqrt(seno2Plano / producto) + std::sqrt(2.0 * elevacion2 / producto));
        } else if (!(seno2Plano >= 1e-12 * producto) || !(400.0 * n * elevacion2 <= seno2Plano)) {
            return false;
        }
        // Adding 4 keeps the remainder from going negative: from quadrant 3 to 0 gives 1, a
        // quarter forward, and from 0 to 3 gives 3, a quarter back. A turn of 2 is ambiguous, so
        // the sign of `orientacion` decides it.
        const int giro = (b.cuadrante - a.cuadrante + 4) % 4;
        if (giro == 1) ++cuartos;
        else if (giro == 3) --cuartos;
        else if (giro == 2 && seno2Plano >= 1e-12 * producto) cuartos += orientacion > 0.0 ? 2 : -2;
        else if (giro == 2) return false;
        a = b;
    }
    if (!(errorAngulos <= 0.01)) return false;
    // The path closes, so the quarters add up to a multiple of 4. A square around the point passes
    // 0, 1, 2, 3, 0 and gives 4; seen from outside, the quarters cancel to 0. Either direction
    // counts as inside.
    r = cuartos != 0 ? 1 : 0;
    return true;
}

// Adds the signed angle under which each edge is seen from the point. In the plane the total is
// near 2 pi or -2 pi when the outline goes round the point once, and near 0 when it does not, so
// the limit of 0.1 has ample room.
int PLinea::clasificarPorAngulos(const Space3& p, const Space3& normal, double toleranciaArista,
                                 int* arista) const {
    const int n = dameNumeroPuntos();
    const Vector3d P(p), N(normal);
    double suma = 0.0;
    for (int j = 0; j < n; ++j) {
        Vector3d u = Vector3d(*puntos_[size_t(j)]) - P;
        Vector3d w = Vector3d(*puntos_[size_t((j + 1) % n)]) - P;
        const double lu = u.modulo(), lw = w.modulo();
        if (!(lu >= 1e-10) || !(lw >= 1e-10)) return 0;
        u = u * (1.0 / lu);
        w = w * (1.0 / lw);
        const double c = u.punto(w);
        const Vector3d cr = u.cruz(w);
        const double s = cr.modulo();
        // The tolerance is a sine, not a distance, and c < 0 asks that the ends lie on opposite
        // sides of the point. At 0.3 the edge must span more than about 162.5 degrees; for an edge
        // 10 long, that is within about 0.77 of its middle.
        if (s < toleranciaArista && c < 0.0) {
            if (arista) *arista = j;
            return 3;
        }
        const double orient = cr.punto(N);
        const double signo = orient > 0.0 ? 1.0 : (orient < 0.0 ? -1.0 : 0.0);
        // Rounding can take c slightly beyond 1, where acos gives NaN; the sum would then fail
        // both comparisons and answer outside.
        suma += std::acos(std::clamp(c, -1.0, 1.0)) * signo;
    }
    return (suma <= -0.1 || suma >= 0.1) ? 1 : 0;
}

int PLinea::puntoInterior(const Space3& p, const Space3& normal, double toleranciaArista) const {
    return clasificar(p, normal, toleranciaArista, nullptr);
}

// Writes `arista` only when the answer is 3; for other answers the caller's value stays.
int PLinea::puntoInteriorArista(const Space3& p, const Space3& normal, int& arista) const {
    return clasificar(p, normal, 0.3, &arista);
}

int PLinea::puntoInteriorSinAristas(const Space3& p, const Space3& normal) const {
    // With tolerance 0 no sine is small enough, so 3 is not answered. A point exactly on the side
    // of a square gets nothing from that side and about pi from the others, which counts as
    // inside. Vertices still answer 2.
    return clasificar(p, normal, 0.0, nullptr);
}

// Includes the closing edge, so two vertices 5 apart give 10. One missing vertex makes the whole
// length 0.
double PLinea::calcularLongitud() const {
    const size_t n = puntos_.size();
    double l = 0.0;
    for (size_t i = 0; i < n; ++i) {
        if (!puntos_[i] || !puntos_[(i + 1) % n]) return 0.0;
        l += (Vector3d(*puntos_[(i + 1) % n]) - Vector3d(*puntos_[i])).modulo();
    }
    return l;
}

// The caller has to rule out xa == xb, which would divide by zero. Points (0,1) and (2,5) give
// slope 2 and intercept 1.
void PLinea::calcularRecta(double xa, double ya, double xb, double yb, double& pendiente,
                           double& ordenada) {
    pendiente = (ya - yb) / (xa - xb);
    ordenada = ya - xa * pendiente;
}

// Looks for the edge in plan, x and y only, once puntoInterior has answered 3; other answers
// return at once with `arista` untouched. The first edge that passes is taken, in vertex order,
// without comparing distances.
int PLinea::buscarAristaCercana(const Space3& p, const Space3& normal, int& arista) const {
    const int r = puntoInterior(p, normal);
    if (r != 3) return r;
    const int n = dameNumeroPuntos();
    const double px = p.x, py = p.y;
    for (int i = 0; i < n; ++i) {
        const Point3& a = *puntos_[size_t(i)];
        const Point3& b = *puntos_[size_t((i + 1) % n)];
        bool encontrada;
        // Steep edges are tested with a box because their slope magnifies small shifts: with 0.1
        // in x and 5 in y the slope is 50, and moving px by 0.02 moves y by a whole unit.
        if (std::fabs(double(a.x) - b.x) >= 0.2) {
            double m, o;
            calcularRecta(a.x, a.y, b.x, b.y, m, o);
            const double y = m * px + o;
            encontrada = px >= std::min(a.x, b.x) - 0.75 && px <= std::max(a.x, b.x) + 0.75 &&
                         y >= py - 0.75 && y <= py + 0.75;
        } else {
            encontrada = px >= a.x - 1.0 && px <= a.x + 1.0 &&
                         py >= std::min(a.y, b.y) - 1.0 && py <= std::max(a.y, b.y) + 1.0;
        }
        if (encontrada) {
            arista = i;
            return 3;
        }
    }
    // The 3D test put the point on an edge but no edge passed the plan test, so the answer drops
    // to 0, with -1 as index.
    arista = -1;
    return 0;
}

namespace {

bool entreCerrado(double v, double a, double b) {
    return v >= std::min(a, b) && v <= std::max(a, b);
}

bool entreAbierto(double v, double a, double b) {
    return v > std::min(a, b) && v < std::max(a, b);
}

}  // namespace

// Compares pairs of edges that share no vertex, in plan only, and stops at the first crossing
// found. For (0,0), (1,1), (1,0), (0,1), edges 0 and 2 lie on y = x and y = 1 - x, meet at (0.5,
// 0.5) and give true. A triangle has no such pair and gives false.
bool PLinea::tieneAristasCruzadas() const {
    const int n = dameNumeroPuntos();
    if (n < 3) return false;
    for (const auto& v : puntos_)
        if (!v) return false;
    for (int p = 0; p <= n - 3; ++p) {
        const double xp0 = puntos_[size_t(p)]->x, yp0 = puntos_[size_t(p)]->y;
        const double xp1 = puntos_[size_t(p + 1)]->x, yp1 = puntos_[size_t(p + 1)]->y;
        const bool pVertical = xp0 == xp1;
        double mp = 0.0, bp = 0.0;
        if (!pVertical) calcularRecta(xp0, yp0, xp1, yp1, mp, bp);
        // Starting at p + 2 skips the edge that shares vertex p + 1, and earlier pairs were
        // already compared when p was smaller.
        for (int i = p + 2; i <= n - 1; ++i) {
            const int fin = (i + 1) % n;
            if (fin == p) break;  // adjacent to edge p through vertex p
            const double xi0 = puntos_[size_t(i)]->x, yi0 = puntos_[size_t(i)]->y;
            const double xi1 = puntos_[size_t(fin)]->x, yi1 = puntos_[size_t(fin)]->y;
            bool cruzan = false;
            if (xi0 == xi1) {
                // Later edge vertical: against a vertical edge p, a shared x and
                // overlapping y-ranges; otherwise edge p's line at x_i within both edges.
                if (pVertical) {
                    cruzan = xp0 == xi0 && std::max(std::min(yp0, yp1), std::min(yi0, yi1)) <=
                                               std::min(std::max(yp0, yp1), std::max(yi0, yi1));
                } else {
                    const double Y = mp * xi0 + bp;
                    cruzan = entreCerrado(xi0, xp0, xp1) && entreCerrado(Y, yi0, yi1);
                }
            } else {
                double mi, bi;
                calcularRecta(xi0, yi0, xi1, yi1, mi, bi);
                if (pVertical) {
                    const double Y = mi * xp0 + bi;
                    cruzan = entreAbierto(Y, yp0, yp1) && entreAbierto(Y, yi0, yi1);
                } else if (mp != mi) {
                    // Equal slopes were ruled out just above, since parallel lines would divide by
                    // zero.
                    const double X = (bi - bp) / (mp - mi);
                    const double Y = mi * X + bi;
                    if (entreCerrado(X, xp0, xp1) && entreCerrado(X, xi0, xi1) &&
                        entreCerrado(Y, yi0, yi1)) {
                        // When edge p is level its y-range is a single value, and Y, worked out
                        // from the other edge's line, can miss it by rounding; hence the allowance
                        // of 0.00001.
                        cruzan = entreCerrado(Y, yp0, yp1) ||
                                 (yp0 == yp1 && std::fabs(Y - yp0) <= 0.00001);
                    }
                }
            }
            if (cruzan) return true;
        }
    }
    return false;
}

// Cuts the polygon into triangles fanning out from vertex 0 and adds each with the sign of its
// turn about `normal`. Only the direction of `normal` matters, not its length; reversing it turns
// the area of a unit square from 1 to -1.
double PLinea::calcularAreaConSigno(const Space3& normal) const {
    const int n = dameNumeroPuntos();
    if (n < 3) return 0.0;
    for (const auto& v : puntos_)
        if (!v) return 0.0;
    const Vector3d N(normal), v0(*puntos_[0]);
    double area = 0.0;
    for (int i = 1; i <= n - 2; ++i) {
        const Vector3d c =
            (Vector3d(*puntos_[size_t(i)]) - v0).cruz(Vector3d(*puntos_[size_t(i + 1)]) - v0);
        // The sign is taken per triangle so that a hollow corner subtracts. The outline (4,0),
        // (1,1), (0,4), (0,0) gives -4 and then 8 about +z, so 4 in all.
        area += (c.punto(N) >= 0.0 ? 0.5 : -0.5) * c.modulo();
    }
    return area;
}
