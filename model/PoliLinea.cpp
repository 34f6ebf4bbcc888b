/*
 * Holds an auxiliary polyline drawn point by point on a floor's plan, and snaps it to nearby
 * geometry as it grows. Each added point is checked against the existing ones, stored, and usually
 * followed by an adjustment of the last segment's two points. That adjustment looks for a guide in
 * a fixed order: the floor's outline, auxiliary lines, then other polylines, and slides the point
 * to where the guide crosses the segment's line. The end is kept twice, as the last stored point
 * and in `fin_`, so code that moves one while drawing must move the other.
 */
#include "PoliLinea.h"

#include <cmath>

#include "Edificio.h"
#include "Espacio.h"
#include "Linea.h"
#include "Planta.h"
#include "Poligono.h"
#include "bdLineas.h"
#include "bdPoliLineas.h"
#include "bdPoligonos.h"
#include "climate/Defectos.h"
#include "common/FabricaObjetos.h"
#include "platform/PuertoUI.h"

namespace {

float radio() { return Defectos::dameInstancia()->RadioSeleccion; }

float distanciaPlanta(float x1, float y1, float x2, float y2) { return std::hypot(x1 - x2, y1 - y2); }

void avisarPlanta() {
    damePuertoUI().mostrar("La planta actual tiene menos de tres v\xE9rtices", "Informaci\xF3n",
                           PuertoUI::Icono::informacion);
}

// A segment a point may snap onto, by its plan ends, and whether it belongs to the floor
// below.
struct Guia {
    float ax = 0, ay = 0, bx = 0, by = 0;
    bool debajo = false;
};

// The floor edge holding a point (class 3 of the outline). 1 found, 0 not on an edge, -1 on
// an edge that cannot be determined.
int aristaPlanta(Poligono* p, float x, float y, Guia& g) {
    // Stays negative if the outline classifies the point as on an edge without naming the edge,
    // which is how the -1 answer arises.
    int arista = -1;
    if (p->clasificarPunto(x, y, arista) != 3) return 0;
    if (arista < 0) return -1;
    const int n = p->dameNumeroVertices();
    p->dameVertice(arista, g.ax, g.ay);
    // The last edge closes the outline: with 4 vertices, edge 3 runs from vertex 3 to vertex 0.
    p->dameVertice(arista >= n - 1 ? 0 : arista + 1, g.bx, g.by);
    return 1;
}

// The last auxiliary line near the point among those `acepta` lets guide, as a guide.
template <class Acepta>
bool lineaCercana(float px, float py, const std::string& anterior, Acepta acepta, Guia& g) {
    bdLineas* lineas = dameBdLineas();
    for (int i = lineas->dameNumeroHijos() - 1; i >= 0; --i) {
        auto* l = dynamic_cast<Linea*>(lineas->dameHijo(i));
        if (l && acepta(*l) && l->puntoCercano(Point3(px, py, 0))) {
            g = {l->dameInicio().x, l->dameInicio().y, l->dameFin().x, l->dameFin().y,
                 l->propietarioPlanta == anterior};
            return true;
        }
    }
    return false;
}

// The last polyline of the floor or the floor below with a segment near the point, as a guide.
bool poliLineaCercana(float px, float py, const std::string& planta, const std::string& anterior, Guia& g) {
    bdPoliLineas* polis = dameBdPoliLineas();
    for (int i = polis->dameNumeroHijos() - 1; i >= 0; --i) {
        auto* pl = dynamic_cast<PoliLinea*>(polis->dameHijo(i));
        std::array<float, 3> a, b;
        if (pl && (pl->plantaPropietaria == planta || pl->plantaPropietaria == anterior) &&
            pl->buscarTramoCercano(px, py, a, b)) {
            g = {a[0], a[1], b[0], b[1], pl->plantaPropietaria == anterior};
            return true;
        }
    }
    return false;
}

// Moves the point along the polyline's last segment onto the guide, when the guide crosses
// that segment's line within the selection radius of the point.
bool llevarSobreGuia(const PoliLinea& l, const Guia& g, std::array<float, 3>& p) {
    float qx, qy;
    // The intersection must come first: qx and qy have no value unless it succeeds. The point
    // moves along its own segment's line, so the segment keeps its direction; z is left alone.
    if (!l.interseccionUltimoTramo(g.ax, g.ay, g.bx, g.by, qx, qy) || !(distanciaPlanta(p[0], p[1], qx, qy) < radio()))
        return false;
    p[0] = qx;
    p[1] = qy;
    return true;
}

}  // namespace

void registrarPoliLineas() { dameFabricaObjetos().registrarClase<PoliLinea>(PoliLinea::codigo); }

PoliLinea::PoliLinea(const std::string& nombre) : Contenedor(nombre) { tipo = codigo; }

void PoliLinea::dameTexto(const std::string& p, std::string& v) {
    if (p == "Nombre") v = nombre;
}

void PoliLinea::dameReal(const std::string& p, float& v) {
    const int i = indiceExtremo(p);
    if (i < 0) return;
    // Indices 0 to 2 are the start's x, y, z and 3 to 5 the end's: index 4 reads `fin_[1]`. An
    // unknown property leaves the caller's value as it was.
    v = i < 3 ? dameInicio()[i] : fin_[i - 3];
}

void PoliLinea::ponReal(const std::string& p, float v) {
    const int i = indiceExtremo(p);
    if (i < 0) return;
    if (i >= 3) {
        fin_[i - 3] = v;
        return;
    }
    // A start coordinate may be set before any point exists; the other two then begin at 0.
    if (puntos_.empty()) puntos_.push_back({0, 0, 0});
    puntos_[0][i] = v;
}

void PoliLinea::ponEntero(const std::string& p, int v) {
    if (p == "Tipo") tipo = static_cast<unsigned char>(v);
}

void PoliLinea::ponPunto(int i, float x, float y) {
    // at() throws on an index out of range, before anything is changed.
    puntos_.at(i)[0] = x;
    puntos_.at(i)[1] = y;
    // Keeps `fin_` in step with the last point. A lone point is the start, not an end, so it does
    // not touch `fin_`.
    if (i == dameNumeroPuntos() - 1 && i > 0) {
        fin_[0] = x;
        fin_[1] = y;
    }
}

// The record's TYPE is the object's own kind, not read back.
RegistroLineaAuxiliar PoliLinea::registro() const {
    return {static_cast<int>(tipo), dameInicio(), fin_, plantaPropietaria, espacioPropietario};
}

void PoliLinea::leer(LeerBDL* lector) {
    if (lector) {
        // The record starts from the object's present values, and carries only the two ends and
        // the owners, not the points between. With a null reader nothing is read, but construction
        // still ends.
        RegistroLineaAuxiliar r = registro();
        r.leer(lector);
        if (puntos_.empty()) puntos_.push_back(r.inicio);
        else puntos_[0] = r.inicio;
        fin_ = r.fin;
        plantaPropietaria = r.planta;
        espacioPropietario = r.espacio;
    }
    enConstruccion_ = false;
}

void PoliLinea::escribir(FILE* f) { registro().escribir(f, nombre); }

// The answer is true when the adjustment or a closing point type ends the drawing, false when more
// points may follow or the point was refused. A type of 0 or less is an ordinary point, 1 closes
// the polyline there, and 2 stores the point without adjusting anything.
bool PoliLinea::anadirPunto(float x, float y, float z, int tipoPunto) {
    if (puntos_.empty()) {
        puntos_.push_back({x, y, z});
        tipoInicio_ = tipoPunto;
        return false;
    }
    // Compared with every stored point, not just the last, and in plan only: two points differing
    // only in z count as coincident.
    for (const auto& p : puntos_)
        if (distanciaPlanta(p[0], p[1], x, y) < radio()) {
            damePuertoUI().mostrar("No se pueden definir puntos coincidentes", "Error", PuertoUI::Icono::error);
            return false;
        }
    // The storage holds 81 points; a further point is refused.
    if (dameNumeroPuntos() >= kMaxPuntos) return false;
    if (tipoPunto <= 0) {
        puntos_.push_back({x, y, z});
        // Set before adjusting, since snapping the end rewrites both this copy and the stored
        // point.
        fin_ = {x, y, z};
        return ajustarExtremos() != 0;
    }
    // Without an owning floor a point with a positive type is refused before anything is stored.
    if (plantaPropietaria.empty()) return false;
    if (tipoPunto == 1) {
        enConstruccion_ = false;
        tipoFin_ = 1;
    }
    fin_ = {x, y, z};
    puntos_.push_back({x, y, z});
    if (tipoPunto == 2) return false;
    // For type 1 `tipoFin_` is already 1, so this can move only the point before the last; the
    // closing point stays where it was put.
    if (tipoInicio_ == 0) ajustarExtremos();
    return true;
}

// Both are taken as endless lines, so the crossing may lie outside either segment; callers limit
// the distance. On false, qx and qy are not written.
bool PoliLinea::interseccionUltimoTramo(float ax, float ay, float bx, float by, float& qx, float& qy) const {
    const int n = dameNumeroPuntos();
    if (n < 2) return false;
    const auto& p1 = puntos_[n - 2];
    const auto& p2 = puntos_[n - 1];
    // A vertical line has no slope, so each vertical case is solved by its fixed x, which also
    // avoids dividing by zero.
    if (p1[0] == p2[0]) {
        if (ax == bx) return false;
        const double m = (double(by) - ay) / (double(bx) - ax), b = ay - ax * m;
        qx = p1[0];
        qy = static_cast<float>(m * p1[0] + b);
        return true;
    }
    const double m1 = (double(p2[1]) - p1[1]) / (double(p2[0]) - p1[0]), b1 = p1[1] - p1[0] * m1;
    if (ax == bx) {
        qx = ax;
        qy = static_cast<float>(m1 * ax + b1);
        return true;
    }
    const double m2 = (double(by) - ay) / (double(bx) - ax), b2 = ay - ax * m2;
    if (std::fabs(m2 - m1) < 1e-6) return false;
    // Example: segment (0,0)-(2,2) and guide (0,4)-(4,0) give m1 = 1, b1 = 0, m2 = -1, b2 = 4, so
    // x = 4 / 2 = 2 and y = -2 + 4 = 2. Nearly equal slopes were turned away above, as the divisor
    // would be close to 0.
    const double x = (b2 - b1) / (m1 - m2);
    qx = static_cast<float>(x);
    qy = static_cast<float>(m2 * x + b2);
    return true;
}

bool PoliLinea::buscarTramoCercano(float px, float py, std::array<float, 3>& a, std::array<float, 3>& b) const {
    const float r = radio();
    for (int i = 0; i + 1 < dameNumeroPuntos(); ++i) {
        const auto& p = puntos_[i];
        const auto& q = puntos_[i + 1];
        const double dx = q[0] - p[0], dy = q[1] - p[1];
        const double l2 = dx * dx + dy * dy;
        // Position of the point's projection along the segment, 0 at p and 1 at q; a zero-length
        // segment gets 0 instead of a division by zero.
        const double t = l2 > 0 ? ((px - p[0]) * dx + (py - p[1]) * dy) / l2 : 0;
        // Clamped so that a point past an end is measured to that end, not to the line's
        // extension.
        const double tc = t < 0 ? 0 : t > 1 ? 1 : t;
        const double ex = p[0] + tc * dx - px, ey = p[1] + tc * dy - py;
        const double d2 = ex * ex + ey * ey;
        if (t > 1.1 || t < -0.1 || d2 >= r) continue;
        if (!(px > std::min(p[0], q[0]) - r && px < std::max(p[0], q[0]) + r && py > std::min(p[1], q[1]) - r &&
              py < std::max(p[1], q[1]) + r))
            continue;
        a = {p[0], p[1], 0};
        b = {q[0], q[1], 0};
        return true;
    }
    return false;
}

int PoliLinea::buscarVerticeCercano(float x, float y) const {
    const int n = dameNumeroPuntos();
    if (n == 0) return -1;
    const float r = radio();
    // The ends are tried before the inner points, so an end wins even when an inner vertex is
    // nearer.
    if (distanciaPlanta(puntos_[0][0], puntos_[0][1], x, y) <= r) return 0;
    if (distanciaPlanta(fin_[0], fin_[1], x, y) <= r) return n - 1;
    for (int i = 1; i + 1 < n; ++i)
        if (distanciaPlanta(puntos_[i][0], puntos_[i][1], x, y) <= r) return i;
    return -1;
}

Espacio* PoliLinea::buscarEspacioPrimerTramo(Planta* planta) const {
    if (!planta || dameNumeroPuntos() < 2) return nullptr;
    // The midpoint is tested rather than an end, since an end may lie on a contour shared by two
    // spaces. A segment (0,0)-(4,2) is looked up at (2,1).
    const float mx = (puntos_[0][0] + puntos_[1][0]) / 2, my = (puntos_[0][1] + puntos_[1][1]) / 2;
    for (int i = 0; i < planta->dameNumeroHijos(); ++i) {
        auto* e = dynamic_cast<Espacio*>(planta->dameHijo(i));
        if (e && e->dameContorno().contienePunto(mx, my) == 1) return e;
    }
    return nullptr;
}

// Answers 1 when the polyline is finished and 0 when it can go on. A missing floor or unusable
// outline also answers 1. The start side goes first, because the end is then snapped along the
// segment as already corrected.
int PoliLinea::ajustarExtremos() {
    std::string anterior;
    Poligono* contorno = contornoDePlanta(anterior);
    if (!contorno) return 1;
    if (dameNumeroPuntos() < 2) return 0;
    if (!ajustarInicio(contorno, anterior)) return 1;
    if (tipoFin_ >= 1) return 1;
    return ajustarFin(contorno, anterior);
}

// Null when there is no owner, the owner is not a floor, or its outline is missing or has under
// three vertices; only the last case shows the notice. `anterior` is filled only on success.
Poligono* PoliLinea::contornoDePlanta(std::string& anterior) const {
    if (plantaPropietaria.empty()) return nullptr;
    Edificio* edificio = Edificio::dameInstancia("Edificio");
    auto* planta = dynamic_cast<Planta*>(edificio->buscarPorNombre(plantaPropietaria));
    if (!planta) return nullptr;
    Poligono* contorno = dameBdPoligonos()->buscarPoligono(planta->damePoligono());
    if (!contorno || contorno->dameNumeroVertices() < 3) {
        avisarPlanta();
        return nullptr;
    }
    planta->dameTexto("PlantaAnterior", anterior);
    return contorno;
}

bool PoliLinea::ajustarInicio(Poligono* contorno, const std::string& anterior) {
    const int n = dameNumeroPuntos();
    // The point before the last, which is the polyline's start only while there are two points.
    // The caller has already made sure of at least two.
    auto& p = puntos_[n - 2];
    Guia g;
    const int e = aristaPlanta(contorno, p[0], p[1], g);
    if (e < 0) {
        avisarPlanta();
        return false;
    }
    // Auxiliary lines of this floor, or of the one below when there is one.
    const std::string& otra = (anterior == "Ninguna" || anterior.empty()) ? plantaPropietaria : anterior;
    const auto deLaPlanta = [&](const Linea& l) {
        return l.dameTipoLinea() == 0 && (l.propietarioPlanta == plantaPropietaria || l.propietarioPlanta == otra);
    };
    // Short-circuit order sets the priority, and `g` holds the first guide found; later kinds are
    // not tried even if that guide's crossing turns out too far.
    const bool hallada = e == 1 || lineaCercana(p[0], p[1], anterior, deLaPlanta, g) ||
                         poliLineaCercana(p[0], p[1], plantaPropietaria, anterior, g);
    // The move happens for any number of points; only the mark on the start depends on there being
    // two. Finding no guide is not a failure, so the answer is still true.
    if (hallada && llevarSobreGuia(*this, g, p) && n == 2) tipoInicio_ = 2;
    return true;
}

int PoliLinea::ajustarFin(Poligono* contorno, const std::string& anterior) {
    auto& p = puntos_.back();
    Guia g;
    const int e = aristaPlanta(contorno, p[0], p[1], g);
    if (e < 0) return 0;
    // Unlike the start, the end may snap to any auxiliary line, whatever its type or floor.
    const auto cualquiera = [](const Linea&) { return true; };
    const bool hallada = e == 1 || lineaCercana(p[0], p[1], anterior, cualquiera, g) ||
                         poliLineaCercana(p[0], p[1], plantaPropietaria, anterior, g);
    if (!hallada || !llevarSobreGuia(*this, g, p)) return 0;
    fin_[0] = p[0];
    fin_[1] = p[1];
    // An end on the floor below leaves the polyline open.
    tipoFin_ = g.debajo ? 0 : 2;
    return g.debajo ? 0 : 1;
}
