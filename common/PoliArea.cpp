/*
 * Fits a plane frame (origin, x axis, y axis, normal) to contour 0 and answers area, containment,
 * ray and sampling queries in it. The contours must be set first and a plane computation must
 * succeed before the queries that read the frame, since replacing a contour or moving its vertices
 * does not refresh it. The plane code works in double and stores the frame as float, origin and x
 * axis first, then the normal, then the y axis and limits that depend on them. Under the strict
 * criterion several failures throw ErrorGeometria where the other criterion answers false or 0.
 */
#include "PoliArea.h"

#include "Vector3d.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <stdexcept>

namespace {

Vector3 aFloat(const Vector3d& v) { return Vector3(float(v.x), float(v.y), float(v.z)); }

// A grid count truncated toward zero and kept within int (huge or undefined extents).
int aCuenta(double v) {
    // Written as a negated comparison so that NaN also gives 0.
    if (!(v > 0.0)) return 0;
    // Converting a double beyond the int range is undefined behaviour, so large values are capped
    // before the cast.
    if (v >= double(INT_MAX)) return INT_MAX;
    return static_cast<int>(v);
}

}  // namespace

PoliArea::PoliArea(int numeroContornos, const CriterioGeometria& criterio) : criterio_(criterio) {
    // Tested before the cast to size_t, which would turn a negative count into an enormous one.
    if (numeroContornos < 0)
        throw std::invalid_argument("PoliArea: n\xFAmero de contornos negativo");
    contornos_.assign(static_cast<size_t>(numeroContornos), nullptr);
}

// Stores the caller's pointer as it is, so the contour must outlive its use here. The frame and
// limits keep their old values until the plane is computed again.
void PoliArea::ponContorno(int i, PLinea* contorno) {
    if (i < 0 || i >= dameNumeroContornos()) throw std::out_of_range("PoliArea::ponContorno");
    contornos_[size_t(i)] = contorno;
}

PLinea* PoliArea::dameContorno(int i) const {
    if (i < 0 || i >= dameNumeroContornos()) throw std::out_of_range("PoliArea::dameContorno");
    return contornos_[size_t(i)];
}

// Dereferences vertices 0 and 1 unchecked, so each caller tests them first. The axis is returned
// in double so that the normal is not built from the rounded ejeX_.
Vector3d PoliArea::ponerOrigenYEje(const PLinea& c) {
    const Vector3d v0(*c.damePunto(0));
    origen_ = Point3(*c.damePunto(0));
    const Vector3d e = Vector3d(*c.damePunto(1)) - v0;
    double l = e.modulo();
    // Coincident vertices would divide by zero; a length of 1 leaves the tiny raw vector as the
    // axis.
    if (l < 1e-10) l = 1.0;
    const Vector3d ex = e * (1.0 / l);
    ejeX_ = aFloat(ex);
    return ex;
}

// The raw normal is stored before the length test, so after a false result normal_ holds this
// unscaled vector and not the previous one.
bool PoliArea::ponerNormal(const Vector3d& nrm, double ln) {
    normal_ = aFloat(nrm);
    if (!(ln >= 1e-10)) return false;
    normal_ = aFloat(nrm * (1.0 / ln));
    return terminarPlano();
}

// Crosses the first edge with the direction from vertex 0 to the last vertex. For the square
// (0,0,0), (1,0,0), (1,1,0), (0,1,0) that is (1,0,0) x (0,1,0) = (0,0,1). A failure found after
// the axis is set still leaves the origin and x axis changed.
bool PoliArea::calcularPlano() {
    if (criterio_.estricto) return calcularPlanoEstricto();
    PLinea* c = contornos_.empty() ? nullptr : contornos_[0];
    if (!c) return false;
    const int n = c->dameNumeroPuntos();
    if (n < 3 || !c->damePunto(0) || !c->damePunto(1)) return false;
    const Vector3d v0(*c->damePunto(0));
    const Vector3d ex = ponerOrigenYEje(*c);
    const Point3* ultimo = c->damePunto(n - 1);
    if (!ultimo) return false;
    const Vector3d nrm = ex.cruz(Vector3d(*ultimo) - v0);
    return ponerNormal(nrm, nrm.modulo());
}

// Ignores the strict setting, and throws logic_error where calcularPlano answers false for a
// missing vertex 0 or 1. Other missing vertices are skipped in the search, but the area sum then
// gives 0 and the result is false.
bool PoliArea::calcularPlanoRobusto() {
    PLinea* c = contornos_.empty() ? nullptr : contornos_[0];
    if (!c) return false;
    const int n = c->dameNumeroPuntos();
    if (n < 3) return false;
    if (!c->damePunto(0) || !c->damePunto(1))
        throw std::logic_error("PoliArea::calcularPlanoRobusto: faltan los v\xE9rtices 0 o 1");
    const Vector3d v0(*c->damePunto(0));
    const Vector3d ex = ponerOrigenYEje(*c);
    // Last vertex first, then back towards vertex 2, which is tried last: with only it off
    // the line of the first edge the outline still has a plane.
    Vector3d nrm;
    double ln = 0.0;
    // For (0,0), (2,0), (2,2), (-2,2), (-1,0) the last vertex is on the first edge's line and
    // gives a null product; the one before it gives length 2 and ends the search.
    for (int k = n - 1; k >= 2; --k) {
        const Point3* v = c->damePunto(k);
        if (!v) continue;
        nrm = ex.cruz(Vector3d(*v) - v0);
        ln = nrm.modulo();
        if (ln >= 1e-10) break;
    }
    return ponerNormal(nrm, ln);   // false: every vertex on the first edge's line
}

// Throws whatever the criterion is; callers shared by both criteria put `!criterio_.estricto ||`
// in the condition.
void PoliArea::comprobar(bool condicion, const char* mensaje) const {
    if (!condicion) throw ErrorGeometria(mensaje);
}

bool PoliArea::calcularPlanoEstricto() {
    PLinea* c = contornos_.empty() ? nullptr : contornos_[0];
    // The && order matters: each test guards the dereference in the next, and the lines below rely
    // on all of them.
    comprobar(c && c->dameNumeroPuntos() > 2 && c->damePunto(0) && c->damePunto(1));
    const int n = c->dameNumeroPuntos();
    const Vector3d v0(*c->damePunto(0));
    const Vector3d ex = ponerOrigenYEje(*c);
    // The first vertex back from the last that lies off the first edge's line gives the
    // normal; the search ends at vertex 3 (vertex 2 for a triangle).
    Vector3d nrm;
    for (int k = n - 1; k >= (n == 3 ? 2 : 3); --k) {
        const Point3* v = c->damePunto(k);
        comprobar(v != nullptr, "Error en los pol\xEDgonos: Existe un nodo no especificado");
        nrm = ex.cruz(Vector3d(*v) - v0);
        if (nrm.modulo() >= criterio_.toleranciaPlano) break;
    }
    const double ln = nrm.modulo();
    normal_ = aFloat(ln < 1e-10 ? nrm : nrm * (1.0 / ln));
    // The flip must come before ejeY_, which is derived from the normal: (0,0,1) x (1,0,0) =
    // (0,1,0). The area sign needs origen_ and normal_ already stored.
    if (calcularAreaConSigno() < 0.0) normal_ = Vector3(-normal_.x, -normal_.y, -normal_.z);
    ejeY_ = aFloat(Vector3d(normal_).cruz(Vector3d(ejeX_)));
    // These checks may throw, in which case the frame is already overwritten but limites_ still
    // holds the earlier extent.
    comprobarPlano();
    comprobarVertices();
    calcularLimites();
    return true;
}

// With a unit normal the dot product is the distance to the plane, and holes are held to it too.
// Missing contours and vertices are passed over here because comprobarVertices reports them with
// its own message.
void PoliArea::comprobarPlano() const {
    const Vector3d o(origen_), N(normal_);
    for (const PLinea* c : contornos_) {
        if (!c) continue;
        for (int i = 0; i < c->dameNumeroPuntos(); ++i)
            if (const Point3* v = c->damePunto(i))
                comprobar(std::fabs((Vector3d(*v) - o).punto(N)) < criterio_.toleranciaPlano);
    }
}

// The null checks must finish for every contour before the vertices are gathered, as the loops
// after them dereference without testing.
void PoliArea::comprobarVertices() const {
    const char* noEspecificado = "Error en los pol\xEDgonos: Existe un nodo no especificado";
    for (const PLinea* c : contornos_) {
        comprobar(c != nullptr, noEspecificado);
        comprobar(c->dameNumeroPuntos() > 2, "Error en los pol\xEDgonos: Deben tener m\xE1s de dos nodos");
        for (int i = 0; i < c->dameNumeroPuntos(); ++i) comprobar(c->damePunto(i) != nullptr, noEspecificado);
    }
    // Every vertex against the later ones of its contour and all of the later contours.
    std::vector<const Point3*> todos;
    for (const PLinea* c : contornos_)
        for (int i = 0; i < c->dameNumeroPuntos(); ++i) todos.push_back(c->damePunto(i));
    // Compares each pair once, so the cost grows with the square of the vertex count: an outer
    // square with one square hole has 8 vertices and 28 pairs.
    for (size_t i = 0; i < todos.size(); ++i)
        for (size_t j = i + 1; j < todos.size(); ++j)
            comprobar(!coincidenPuntos(todos[i]->x, todos[i]->y, todos[i]->z, todos[j]->x, todos[j]->y, todos[j]->z),
                      "Error en los pol\xEDgonos: No se pueden repetir nodos");
}

// Needs origen_ and normal_ set. A near-zero or NaN area is refused before ejeY_ and limites_ are
// touched; a negative one means the outline runs clockwise about the normal, which is then
// reversed.
bool PoliArea::terminarPlano() {
    const double a = calcularAreaConSigno();
    if (!(std::fabs(a) >= 1e-10)) return false;
    if (a < 0.0) normal_ = Vector3(-normal_.x, -normal_.y, -normal_.z);
    ejeY_ = aFloat(Vector3d(normal_).cruz(Vector3d(ejeX_)));
    calcularLimites();
    return true;
}

// Sums triangles fanned from origen_, each counted negative when it turns against the normal, so
// concave parts cancel out. The closing edge is left out because origen_ is vertex 0 and its
// triangle is null. A unit square gives 0 + 0.5 + 0.5 = 1.
double PoliArea::calcularAreaConSigno() const {
    const PLinea* c = contornos_.empty() ? nullptr : contornos_[0];
    if (!c) return 0.0;
    const int n = c->dameNumeroPuntos();
    if (n < 3) return 0.0;
    const Vector3d o(origen_), N(normal_);
    double area = 0.0;
    for (int i = 0; i <= n - 2; ++i) {
        const Point3* a = c->damePunto(i);
        const Point3* b = c->damePunto(i + 1);
        if (!a || !b) return 0.0;
        const Vector3d cr = (Vector3d(*a) - o).cruz(Vector3d(*b) - o);
        area += (cr.punto(N) >= 0.0 ? 0.5 : -0.5) * cr.modulo();
    }
    return area;
}

// Vertex 0 is the frame's origin, so starting from zeros already counts it and keeps the minima <=
// 0 <= the maxima. A missing vertex ends the scan with the extent found so far.
void PoliArea::calcularLimites() {
    for (float& l : limites_) l = 0.0f;
    const PLinea* c = contornos_.empty() ? nullptr : contornos_[0];
    if (!c || c->dameNumeroPuntos() < 1 || !c->damePunto(0)) return;
    const Vector3d v0(*c->damePunto(0)), ex(ejeX_), ey(ejeY_);
    for (int i = 1; i < c->dameNumeroPuntos(); ++i) {
        const Point3* q = c->damePunto(i);
        if (!q) break;
        const Vector3d d = Vector3d(*q) - v0;
        const float u = float(d.punto(ex)), v = float(d.punto(ey));
        limites_[0] = std::min(limites_[0], u);
        limites_[1] = std::min(limites_[1], v);
        limites_[2] = std::max(limites_[2], u);
        limites_[3] = std::max(limites_[3], v);
    }
}

// Holes are subtracted by absolute value, so their winding does not matter: a 4 x 3 outline with a
// 1 x 1 hole gives 11. One missing hole makes the whole area 0.
double PoliArea::dameArea() const {
    const PLinea* exterior = contornos_.empty() ? nullptr : contornos_[0];
    if (!exterior) return 0.0;
    double a = exterior->calcularAreaConSigno(normal_);
    comprobar(!criterio_.estricto || a > 0.0);
    if (!(a > 0.0)) return 0.0;
    for (size_t i = 1; i < contornos_.size(); ++i) {
        if (!contornos_[i]) return 0.0;
        a -= std::fabs(contornos_[i]->calcularAreaConSigno(normal_));
    }
    return a;
}

int PoliArea::puntoInteriorArista(const Space3& p, int& arista) const {
    const PLinea* c = contornos_.empty() ? nullptr : contornos_[0];
    return c ? c->puntoInteriorArista(p, normal_, arista) : 0;
}

int PoliArea::puntoInteriorSinAristas(const Space3& p) const {
    const PLinea* c = contornos_.empty() ? nullptr : contornos_[0];
    return c ? c->puntoInteriorSinAristas(p, normal_) : 0;
}

// Without an outer contour the 0 comes back with `arista` untouched, whereas the contour's own 0
// sets it to -1.
int PoliArea::buscarAristaCercana(const Space3& p, int& arista) const {
    const PLinea* c = contornos_.empty() ? nullptr : contornos_[0];
    return c ? c->buscarAristaCercana(p, normal_, arista) : 0;
}

// Works in plan without the normal, so it can be asked before the plane is computed.
bool PoliArea::tieneAristasCruzadas() const {
    const PLinea* c = contornos_.empty() ? nullptr : contornos_[0];
    return c ? c->tieneAristasCruzadas() : false;
}

// The parameter `estricto` governs the outer boundary, while criterio_.estricto governs the holes'
// boundaries. A point on a hole's corner (code 2) is therefore kept by the editor's criterion and
// refused by the engine's. A missing hole refuses every point.
bool PoliArea::contienePuntoEstricto(const Space3& p, bool estricto) const {
    const PLinea* c = contornos_.empty() ? nullptr : contornos_[0];
    if (!c) return false;
    const double arista = criterio_.toleranciaArista;
    const int r = c->puntoInterior(p, normal_, arista);
    if (estricto ? r != 1 : r == 0) return false;
    for (size_t i = 1; i < contornos_.size(); ++i) {
        if (!contornos_[i]) return false;
        const int h = contornos_[i]->puntoInterior(p, normal_, arista);
        // The engine counts a hole's boundary as outside the polygon.
        if (h == 1 || (criterio_.estricto && h != 0)) return false;
    }
    return true;
}

bool PoliArea::contienePunto(const Space3& p) const { return contienePuntoEstricto(p, false); }

// `punto` changes only on a hit, thanks to the local copy, but `distancia` may already be written
// when the point falls outside the polygon.
bool PoliArea::intersectarRayo(const Rayo& rayo, Point3& punto, double& distancia) const {
    Point3 h3;
    if (!cortarPlano(rayo, h3, distancia) || !contienePunto(h3)) return false;
    punto = h3;
    return true;
}

// h is the origin's height over the plane and k the height gained per unit of travel, so t = -h /
// k: 3 m above with direction (0,0,-1) gives t = 3. Origins on or behind the plane are refused
// first, so a strict ray from there answers false without its length being checked.
bool PoliArea::cortarPlano(const Rayo& rayo, Point3& punto, double& distancia) const {
    const Vector3d O(rayo.origen), d(rayo.direccion), N(normal_);
    const double h = (O - Vector3d(origen_)).punto(N);
    if (!(h >= 1e-10)) return false;
    const double l = d.modulo();
    const bool unitaria = l > 1.0 - criterio_.toleranciaRayo && l < 1.0 + criterio_.toleranciaRayo;
    comprobar(!criterio_.estricto || unitaria);
    if (!unitaria) return false;
    const double k = N.punto(d);
    // Refuses rays parallel to the plane or leaving it, which also keeps the division below away
    // from zero.
    if (!(k <= -1e-10)) return false;
    const double t = -h / k;
    distancia = t;
    comprobar(!criterio_.estricto || t > 1e-10);
    if (!(t > 1e-10)) return false;
    const Vector3d H = O + d * t;
    punto = Point3(float(H.x), float(H.y), float(H.z));
    return true;
}

// Accepts a direction of any length and does not throw on it, so `distancia` counts multiples of
// that length: from 3 m above, direction (0,0,-2) gives 1.5.
std::unique_ptr<Point3> PoliArea::intersectarPlano(const Rayo& rayo, double& distancia) const {
    const Vector3d O(rayo.origen), d(rayo.direccion), N(normal_);
    const double h = (O - Vector3d(origen_)).punto(N);
    if (!(h >= 1e-10)) return nullptr;
    const double k = N.punto(d);
    if (!(k <= -1e-10)) return nullptr;
    const double t = -h / k;
    distancia = t;
    if (!(t > 1e-10)) return nullptr;
    const Vector3d H = O + d * t;
    return std::make_unique<Point3>(float(H.x), float(H.y), float(H.z));
}

// Projects on the three perpendicular unit axes, undoing aCoordenadasGlobales up to rounding. It
// treats v as a direction: the origin is not subtracted.
std::unique_ptr<Vector3> PoliArea::aCoordenadasLocales(const Vector3& v) const {
    return std::make_unique<Vector3>(float(v.productoEscalar(ejeX_)),
                                     float(v.productoEscalar(ejeY_)),
                                     float(v.productoEscalar(normal_)));
}

std::unique_ptr<Vector3> PoliArea::dameNormal() const { return std::make_unique<Vector3>(normal_); }

void PoliArea::calcularMalla(double densidad, int& nU, int& nV) const {
    const double du = double(limites_[2]) - limites_[0];
    const double dv = double(limites_[3]) - limites_[1];
    if (criterio_.estricto) {
        // s is cells per metre, chosen so that (du * s) * (dv * s) = densidad: a 4 x 1 extent with
        // 16 cells gives s = 2, hence 8 by 2. A zero side makes its product NaN, which aCuenta
        // turns into 0 and the branches below into a single row.
        const double s = std::sqrt(densidad / (du * dv));
        nU = aCuenta(du * s + 0.5);
        if (nU < 1) {
            nU = 1;
            nV = aCuenta(densidad);
            return;
        }
        nV = aCuenta(dv * s + 0.5);
        if (nV < 1) {
            nV = 1;
            nU = aCuenta(densidad);
        }
        return;
    }
    // At least one point here implies both sides are positive, so the divisions below are defined.
    const int n = aCuenta(std::trunc(du * dv * densidad));
    if (n < 1) {
        nU = nV = 0;
        return;
    }
    // Splits n in proportion to the sides: 4 x 1 at density 4 gives n = 16, a = 2 and u = 8.
    // Truncation can lose points, as n = 10 on a square gives 3 by 3.
    const double a = std::sqrt(n * dv / du);
    double u, v;
    if (a >= 1.0) {
        v = a;
        u = a * du / dv;
    } else {
        v = 1.0;
        u = n;
    }
    // A narrow extent puts all points in one column: 0.5 x 8 at density 2 gives n = 8 and u = 0.7,
    // so 1 by 8.
    if (u < 1.0) {
        v = n;
        u = 1.0;
    }
    nU = aCuenta(u);
    nV = aCuenta(v);
}

// Both counts must be non-zero, which the callers check. With du = 4 and nU = 8, j = 0 lies at
// 0.25 and j = 7 at 3.75.
Point3 PoliArea::centroDeCelda(int i, int nV, int j, int nU) const {
    const double du = double(limites_[2]) - limites_[0];
    const double dv = double(limites_[3]) - limites_[1];
    const double fv = (2.0 * i + 1.0) / (2.0 * nV) * dv;
    const double fu = (2.0 * j + 1.0) / (2.0 * nU) * du;
    const Vector3d q = Vector3d(origen_) + Vector3d(ejeY_) * fv + Vector3d(ejeX_) * fu;
    return Point3(float(q.x), float(q.y), float(q.z));
}

std::unique_ptr<Point3> PoliArea::damePuntoMalla(int i, int nV, int j, int nU) const {
    if (nV <= 0 || nU <= 0) return nullptr;
    auto p = std::make_unique<Point3>(centroDeCelda(i, nV, j, nU));
    if (!criterio_.estricto && !contienePunto(*p)) return nullptr;
    return p;
}

// Unlike damePuntoMalla it tests containment under both criteria, and `punto` receives the centre
// even when the answer is false.
bool PoliArea::puntoMallaInterior(Point3& punto, int i, int nV, int j, int nU) const {
    if (nV <= 0 || nU <= 0) return false;
    punto = centroDeCelda(i, nV, j, nU);
    return contienePunto(punto);
}

double PoliArea::damePerimetro() const {
    const PLinea* c = contornos_.empty() ? nullptr : contornos_[0];
    const double l = c ? c->calcularLongitud() : 0.0;
    // A length of 0 also stands for a missing contour or vertex, so those throw too under the
    // strict criterion.
    comprobar(!criterio_.estricto || l > 0.0);
    return l;
}

Vector3 PoliArea::aCoordenadasGlobales(const Vector3& v) const {
    return aFloat(Vector3d(ejeX_) * v.x + Vector3d(ejeY_) * v.y + Vector3d(normal_) * v.z);
}

std::unique_ptr<Point3> PoliArea::dameCentro() const {
    // The mean of the first four vertices present (fewer on shorter contours).
    const PLinea* c = contornos_.empty() ? nullptr : contornos_[0];
    Vector3d s;
    int cuenta = 0;
    if (c) {
        for (int i = 0; i < c->dameNumeroPuntos() && i < 4; ++i) {
            if (const Point3* v = c->damePunto(i)) {
                s = s + Vector3d(*v);
                ++cuenta;
            }
        }
    }
    // Skipped when no vertex was found, to avoid dividing by zero; a point is returned in that
    // case as well, not null.
    if (cuenta > 0) s = s * (1.0 / cuenta);
    return std::make_unique<Point3>(float(s.x), float(s.y), float(s.z));
}
