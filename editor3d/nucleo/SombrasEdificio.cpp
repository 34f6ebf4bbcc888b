/*
 * Works out which scene elements face away from the sun and the shadow polygons the others cast on
 * the ground and on each other. calcularSombras drives it in two passes: the first marks the
 * elements in shadow and casts the lit ones on the ground, the second casts lit elements on lit
 * receivers. Each shadow on a receiver is projected by proyectarSombra, cut to the receiver's
 * outline by recortarSombras and then to the scene extent. The light vector points away from the
 * sun, and polygons are plain lists of points whose last joins the first.
 */
#include "SombrasEdificio.h"

#include "AparienciaEscena.h"

#include "common/AreaBooleana.h"
#include "common/PLinea.h"
#include "common/PoliArea.h"
#include "common/Rayo.h"
#include "common/Vector3d.h"

#include <algorithm>
#include <cmath>
#include <memory>

namespace {

constexpr double kAlejamiento = 0.01;   // m: shadows drawn off their receiving plane
constexpr float kLejos = 100000;        // m: a ground point this far means no shadow

// A PoliArea over one contour, with the contour it holds.
struct PlanoPoligono {
    // The area is given the address of the contour, so both live in one object; the contour is
    // declared first and therefore destroyed last. Check valido before using the plane.
    explicit PlanoPoligono(const std::vector<Point3>& puntos) : contorno(static_cast<int>(puntos.size())), area(1) {
        for (size_t i = 0; i < puntos.size(); ++i) contorno.ponPunto(static_cast<int>(i), puntos[i]);
        area.ponContorno(0, &contorno);
        valido = area.calcularPlanoRobusto();
    }
    PLinea contorno;
    PoliArea area;
    bool valido = false;
};

Vector3 aVector(const Vector3d& v) { return Vector3(float(v.x), float(v.y), float(v.z)); }

Vector3d unitario(const Vector3& v) {
    const Vector3d w(v);
    const double m = w.modulo();
    // A vector of nearly no length is returned as it is rather than divided by almost zero.
    return w * (1.0 / (m < 1e-10 ? 1.0 : m));
}

// The ground plane under the extent: four corners at -1e-6 m, facing up.
std::vector<Point3> rectanguloSuelo(const ExtensionEscena& e) {
    const float k = 0.9090909f, z = -0.000001f;
    return {Point3(-k * e.xMax, -k * e.yMax, z), Point3(k * e.xMax, -k * e.yMax, z),
            Point3(k * e.xMax, k * e.yMax, z), Point3(-k * e.xMax, k * e.yMax, z)};
}

bool sombraSobrePlano(const std::vector<Point3>& puntos, const PoliArea& suelo, const Vector3& d,
                      PoligonoSombra& sombra) {
    Vector3 n;
    suelo.copiarNormal(n);
    // Light that runs along the plane would meet it nowhere or extremely far away.
    if (std::fabs(n.productoEscalar(d)) < 0.00001) return false;
    sombra.clear();
    for (const Point3& v : puntos) {
        double distancia = 0;
        const auto q = suelo.intersectarPlano(Rayo{v, d}, distancia);
        // One vertex without a usable hit drops the whole shadow. The output may then be partly
        // filled, so read it only when the result is true. A vertex at (0, 0, 10) with light (0.6,
        // 0, -0.8) lands at about x = 7.5.
        if (!q || std::fabs(q->x) >= kLejos || std::fabs(q->y) >= kLejos || std::fabs(q->z) >= kLejos) return false;
        sombra.push_back(*q);
    }
    return sombra.size() >= 3;
}

// The polygon cut to the extent in plan, in the order y <= yMax, x >= -xMax, y >= -yMax, x <= xMax.
PoligonoSombra recortarAExtension(PoligonoSombra p, const ExtensionEscena& e) {
    // Each normal points into the extent. A cut that leaves nothing passes an empty polygon
    // through the remaining ones.
    p = recortarPorPlano(p, Point3(0, e.yMax, 0), Vector3(0, -1, 0));
    p = recortarPorPlano(p, Point3(-e.xMax, 0, 0), Vector3(1, 0, 0));
    p = recortarPorPlano(p, Point3(0, -e.yMax, 0), Vector3(0, 1, 0));
    return recortarPorPlano(p, Point3(e.xMax, 0, 0), Vector3(-1, 0, 0));
}

bool probadaEnSombra(int c) {
    using namespace codigoEscena;
    return c == paredExterior || c == ventana || c == cubierta || c == obstaculoLejano || c == comoCubierta ||
           c == dispositivoVentana || c == grisClaro;
}
// The next three tests narrow probadaEnSombra. Windows are only tested for shadow themselves,
// roofs of kind cubierta cast but do not receive, and distant obstacles receive and darken the
// ground but do not cast on other elements.
bool proyectaAlSuelo(int c) { return probadaEnSombra(c) && c != codigoEscena::ventana; }
bool recibe(int c) { return proyectaAlSuelo(c) && c != codigoEscena::cubierta; }
bool proyectaSobreOtro(int c) { return proyectaAlSuelo(c) && c != codigoEscena::obstaculoLejano; }

}  // namespace

Vector3 calcularNormal(const std::vector<Point3>& puntos) {
    if (puntos.size() < 3) return Vector3();
    PlanoPoligono p(puntos);
    if (!p.valido) return Vector3();
    return aVector(unitario(*p.area.dameNormal()));
}

// The small negative limit puts surfaces that the light merely grazes in shadow as well.
bool estaEnSombra(const Vector3& n, const Vector3& d) { return d.productoEscalar(n) >= -0.001; }

// Uses the default extent only to build the ground plane; the result is not cut to it, unlike the
// shadows of calcularSombras.
bool sombraSobreSuelo(const std::vector<Point3>& puntos, const Vector3& d, PoligonoSombra& sombra) {
    ExtensionEscena e;
    PlanoPoligono suelo(rectanguloSuelo(e));
    return sombraSobrePlano(puntos, suelo.area, d, sombra);
}

// Keeps the side the normal points to, points on the plane included, walking the edges once. A
// concave polygon that the plane splits remains a single polygon.
PoligonoSombra recortarPorPlano(const PoligonoSombra& poligono, const Point3& punto, const Vector3& normal) {
    const Vector3d o(punto), n(normal);
    auto lado = [&](const Point3& p) { return (Vector3d(p) - o).punto(n); };
    PoligonoSombra r;
    const size_t m = poligono.size();
    for (size_t i = 0; i < m; ++i) {
        const Point3& a = poligono[i];
        const Point3& b = poligono[(i + 1) % m];
        const double sa = lado(a), sb = lado(b);
        if (sa >= 0) r.push_back(a);
        if ((sa >= 0) != (sb >= 0)) {
            // The signs differ here, so the divisor cannot be 0. Distances 2 and -1 give t = 2 /
            // 3, the crossing two thirds of the way from a to b.
            const double t = sa / (sa - sb);
            const Vector3d q = Vector3d(a) + (Vector3d(b) - Vector3d(a)) * t;
            r.push_back(Point3(float(q.x), float(q.y), float(q.z)));
        }
    }
    return r.size() >= 3 ? r : PoligonoSombra();
}

bool proyectarSombra(const std::vector<Point3>& receptor, const std::vector<Point3>& emisor, const Vector3& d,
                     PoligonoSombra& sombra) {
    if (receptor.size() < 3 || emisor.size() < 3) return false;
    const Vector3 nf = calcularNormal(receptor);
    const Vector3d n(nf), dir = unitario(d), p0(receptor[0]);
    const double dn = dir.punto(n);
    // Light almost parallel to the receiver would stretch the shadow without limit.
    if (std::fabs(dn) < 0.01) return false;
    // At least one vertex must rise clearly in front of the receiver, measured as the sine of its
    // angle seen from the first receiver point. This keeps coplanar neighbours from shading each
    // other.
    const bool delante = std::any_of(emisor.begin(), emisor.end(), [&](const Point3& v) {
        const Vector3d w = Vector3d(v) - p0;
        const double l = w.modulo();
        return n.punto(w) / (l < 1e-10 ? 1.0 : l) > 0.01;
    });
    if (!delante) return false;
    // The part behind the receiver is cut off, since projecting it would move it against the
    // light.
    const PoligonoSombra parte = recortarPorPlano(emisor, receptor[0], nf);
    if (parte.empty()) return false;
    sombra.clear();
    for (const Point3& q : parte) {
        // The distance along the light to the plane: a point 5 m in front with dn = -0.5 gives t =
        // 10.
        const double t = -(Vector3d(q) - p0).punto(n) / dn;
        const Vector3d s = Vector3d(q) + dir * t + n * kAlejamiento;
        sombra.push_back(Point3(float(s.x), float(s.y), float(s.z)));
    }
    return true;
}

std::vector<PoligonoSombra> recortarSombras(const std::vector<Point3>& receptor,
                                            const std::vector<PoligonoSombra>& sombras) {
    std::vector<PoligonoSombra> r;
    PlanoPoligono plano(receptor);
    if (!plano.valido) return r;
    const Vector3d o(plano.area.dameOrigen()), ex(plano.area.dameEjeX()), ey(plano.area.dameEjeY());
    Vector3 nf;
    plano.area.copiarNormal(nf);
    const Vector3d n(nf);
    // Expresses points in the plane's own two axes on an integer grid, where the polygon
    // intersection is done. The offset along the normal drops out here and is added once on the
    // way back.
    auto enRejilla = [&](const std::vector<Point3>& puntos, AreaBooleana::Contorno& c) {
        for (const Point3& p : puntos) {
            const Vector3d w = Vector3d(p) - o;
            AreaBooleana::PuntoEntero q;
            if (!AreaBooleana::aRejilla(w.punto(ex), q.x) || !AreaBooleana::aRejilla(w.punto(ey), q.y)) return false;
            c.push_back(q);
        }
        return true;
    };
    AreaBooleana::Contorno cr;
    // A receiver that does not fit the grid yields no shadows at all, while a shadow that does not
    // fit is skipped alone.
    if (!enRejilla(receptor, cr)) return r;
    const auto areaReceptor = AreaBooleana::desdeContorno(cr);
    for (const PoligonoSombra& s : sombras) {
        AreaBooleana::Contorno cs;
        if (!enRejilla(s, cs)) continue;
        const auto comun = AreaBooleana::operar(*areaReceptor, *AreaBooleana::desdeContorno(cs),
                                                AreaBooleana::Operacion::intersectar);
        if (!comun) continue;
        // One shadow can leave several pieces on a concave receiver, and each becomes its own
        // polygon.
        for (const AreaBooleana::Region& region : comun->dameRegiones()) {
            PoligonoSombra p;
            for (const AreaBooleana::PuntoEntero& q : region.exterior) {
                // Grid units are thousandths of a metre: 2500 goes back to 2.5 m along the axis.
                const Vector3d v = o + ex * (q.x / 1000.0) + ey * (q.y / 1000.0) + n * kAlejamiento;
                p.push_back(Point3(float(v.x), float(v.y), float(v.z)));
            }
            r.push_back(std::move(p));
        }
    }
    return r;
}

ResultadoSombras calcularSombras(const std::vector<NodoSombra>& nodos, const Vector3& d, const ExtensionEscena& e) {
    ResultadoSombras r;
    PlanoPoligono suelo(rectanguloSuelo(e));
    // Indexed like nodos and completed before the second pass, which looks at casters both before
    // and after the receiver.
    std::vector<bool> sombreado(nodos.size(), false);
    for (size_t i = 0; i < nodos.size(); ++i) {
        const NodoSombra& nodo = nodos[i];
        if (!probadaEnSombra(nodo.tipo)) continue;
        sombreado[i] = estaEnSombra(calcularNormal(nodo.puntos), d);
        PoligonoSombra s;
        // An element facing away is listed by its object number and casts nothing; its lit
        // counterparts supply the shadows.
        if (sombreado[i]) r.enSombra.push_back(nodo.numeroObjeto);
        else if (proyectaAlSuelo(nodo.tipo) && sombraSobrePlano(nodo.puntos, suelo.area, d, s)) {
            s = recortarAExtension(s, e);
            if (!s.empty()) r.suelo.push_back(std::move(s));
        }
    }
    // Every receiver is compared with every caster, so the cost grows with the square of the
    // number of nodes.
    for (size_t i = 0; i < nodos.size(); ++i) {
        if (!recibe(nodos[i].tipo) || sombreado[i]) continue;
        std::vector<PoligonoSombra> proyectadas;
        for (size_t j = 0; j < nodos.size(); ++j) {
            PoligonoSombra s;
            // An element never shades itself, and both sides of the pair must be lit.
            if (j != i && proyectaSobreOtro(nodos[j].tipo) && !sombreado[j] &&
                proyectarSombra(nodos[i].puntos, nodos[j].puntos, d, s))
                proyectadas.push_back(std::move(s));
        }
        for (PoligonoSombra& s : recortarSombras(nodos[i].puntos, proyectadas)) {
            s = recortarAExtension(std::move(s), e);
            if (!s.empty()) r.elementos.push_back(std::move(s));
        }
    }
    return r;
}
