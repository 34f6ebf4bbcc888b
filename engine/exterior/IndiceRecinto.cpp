#include "IndiceRecinto.h"

#include "common/Vector3d.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <map>

namespace holva {

namespace {

// Boxes grow by this much (m): a face's vertices may lie up to 0.01 m off its plane, where
// the hit points are.
constexpr float kMargen = 0.02f;
// ... and by this part of the longest edge: the polygon test counts as on an edge (so
// inside) the points that see the edge under more than about 163 degrees, which lie
// within 1/13 of its length.
constexpr float kMargenArista = 1.0f / 12.0f;
constexpr int kHojaMaxima = 4;

}  // namespace

IndiceRecinto::Caja IndiceRecinto::cajaDe(const std::vector<Point3>& puntos) {
    constexpr float kMayor = std::numeric_limits<float>::max();
    Caja c{{kMayor, kMayor, kMayor}, {-kMayor, -kMayor, -kMayor}};
    for (const Point3& p : puntos) {
        const float v[3] = {p.x, p.y, p.z};
        for (int e = 0; e < 3; ++e) {
            c.min[e] = std::min(c.min[e], v[e]);
            c.max[e] = std::max(c.max[e], v[e]);
        }
    }
    return c;
}

IndiceRecinto::IndiceRecinto(std::vector<const PoliArea*> superficies)
    : superficies_(std::move(superficies)) {
    entradas_.reserve(superficies_.size());
    std::map<Orientacion, int> orientaciones;
    for (size_t posicion = 0; posicion < superficies_.size(); ++posicion) {
        const PoliArea* s = superficies_[posicion];
        if (!s) continue;
        Caja c{{std::numeric_limits<float>::max(), std::numeric_limits<float>::max(),
                std::numeric_limits<float>::max()},
               {-std::numeric_limits<float>::max(), -std::numeric_limits<float>::max(),
                -std::numeric_limits<float>::max()}};
        float arista = 0.0f;
        for (int k = 0; k < s->dameNumeroContornos(); ++k) {
            const PLinea* contorno = s->dameContorno(k);
            if (!contorno) continue;
            const int n = contorno->dameNumeroPuntos();
            for (int i = 0; i < n; ++i) {
                const Point3* p = contorno->damePunto(i);
                const Point3* q = contorno->damePunto((i + 1) % n);
                if (!p) continue;
                const float v[3] = {p->x, p->y, p->z};
                for (int e = 0; e < 3; ++e) {
                    c.min[e] = std::min(c.min[e], v[e]);
                    c.max[e] = std::max(c.max[e], v[e]);
                }
                if (q) arista = std::max(arista, float(Vector3(q->x - p->x, q->y - p->y, q->z - p->z).modulo()));
            }
        }
        const float margen = kMargen + kMargenArista * arista;
        for (int e = 0; e < 3; ++e) {
            c.min[e] -= margen + 1e-5f * std::fabs(c.min[e]);
            c.max[e] += margen + 1e-5f * std::fabs(c.max[e]);
        }
        Vector3 normal;
        s->copiarNormal(normal);
        const Vector3d n(normal), origen(s->dameOrigen());
        const auto [it, nueva] = orientaciones.emplace(orientacionDe(*s), int(orientaciones_.size()));
        if (nueva) orientaciones_.push_back(s);
        entradas_.push_back({s, int(posicion), c, HuellaSuperficie(*s), n, origen, origen.punto(n), it->second});
    }
    construirArbol(true);
}

IndiceRecinto::Orientacion IndiceRecinto::orientacionDe(const PoliArea& s) {
    Vector3 n;
    s.copiarNormal(n);
    return Orientacion(std::bit_cast<std::uint32_t>(n.x), std::bit_cast<std::uint32_t>(n.y),
                       std::bit_cast<std::uint32_t>(n.z), std::bit_cast<std::uint64_t>(s.dameCriterio().toleranciaRayo));
}

void IndiceRecinto::construirArbol(bool porOrientaciones) {
    orden_.resize(entradas_.size());
    for (size_t i = 0; i < entradas_.size(); ++i) orden_[i] = int(i);
    if (porOrientaciones)
        std::stable_sort(orden_.begin(), orden_.end(), [&](int a, int b) {
            return entradas_[size_t(a)].orientacion < entradas_[size_t(b)].orientacion;
        });
    if (!orden_.empty()) {
        nodos_.reserve(2 * orden_.size());
        construir(0, int(orden_.size()), porOrientaciones);
    }
}

// A node over the surfaces orden_[desde, hasta); answers its position in nodos_. By
// orientations, a range of several (orden_ holds them in runs) is split between runs.
int IndiceRecinto::construir(int desde, int hasta, bool porOrientaciones) {
    const int yo = int(nodos_.size());
    nodos_.emplace_back();
    const Entrada& primera = entradas_[size_t(orden_[size_t(desde)])];
    Caja caja = primera.caja;
    int orientacion = primera.orientacion;
    double alturaMinima = primera.altura;
    int corte = -1;   // the start of a run of another orientation nearest the middle
    const int medio = (desde + hasta) / 2;
    for (int k = desde + 1; k < hasta; ++k) {
        const Entrada& entrada = entradas_[size_t(orden_[size_t(k)])];
        const Caja& c = entrada.caja;
        for (int e = 0; e < 3; ++e) {
            caja.min[e] = std::min(caja.min[e], c.min[e]);
            caja.max[e] = std::max(caja.max[e], c.max[e]);
        }
        alturaMinima = std::min(alturaMinima, entrada.altura);
        if (entrada.orientacion != entradas_[size_t(orden_[size_t(k - 1)])].orientacion &&
            (corte < 0 || std::abs(k - medio) < std::abs(corte - medio)))
            corte = k;
        if (entrada.orientacion != orientacion) orientacion = -1;
    }
    Nodo& nodo = nodos_[size_t(yo)];
    nodo.caja = caja;
    nodo.orientacion = orientacion;
    nodo.alturaMinima = alturaMinima;
    if (porOrientaciones && corte >= 0) {
        const int izquierdo = construir(desde, corte, true);
        const int derecho = construir(corte, hasta, true);
        nodos_[size_t(yo)].izquierdo = izquierdo;
        nodos_[size_t(yo)].derecho = derecho;
        return yo;
    }
    if (hasta - desde <= kHojaMaxima) {
        nodo.primero = desde;
        nodo.cuenta = hasta - desde;
        return yo;
    }
    // Split at the median of the box centres along the widest axis.
    int eje = 0;
    for (int e = 1; e < 3; ++e)
        if (caja.max[e] - caja.min[e] > caja.max[eje] - caja.min[eje]) eje = e;
    std::nth_element(orden_.begin() + desde, orden_.begin() + medio, orden_.begin() + hasta,
                     [&](int a, int b) {
                         const Caja& ca = entradas_[size_t(a)].caja;
                         const Caja& cb = entradas_[size_t(b)].caja;
                         return ca.min[eje] + ca.max[eje] < cb.min[eje] + cb.max[eje];
                     });
    const int izquierdo = construir(desde, medio, porOrientaciones);
    const int derecho = construir(medio, hasta, porOrientaciones);
    nodos_[size_t(yo)].izquierdo = izquierdo;
    nodos_[size_t(yo)].derecho = derecho;
    return yo;
}

bool IndiceRecinto::cruzaCaja(const Caja& c, const double o[3], const double inv[3]) {
    double t0 = 0.0, t1 = std::numeric_limits<double>::max();
    for (int e = 0; e < 3; ++e) {
        if (std::isinf(inv[e])) {
            if (o[e] < c.min[e] || o[e] > c.max[e]) return false;
            continue;
        }
        double a = (c.min[e] - o[e]) * inv[e];
        double b = (c.max[e] - o[e]) * inv[e];
        if (a > b) std::swap(a, b);
        t0 = std::max(t0, a);
        t1 = std::min(t1, b);
        if (t0 > t1) return false;
    }
    return true;
}

bool IndiceRecinto::impactaSuperficie(int i, const Rayo& rayo) const {
    const Entrada& e = entradas_[size_t(i)];
    const PoliArea& s = *e.superficie;
    Point3 punto;
    double distancia = 0.0;
    if (!s.cortarPlano(rayo, punto, distancia)) return false;
    // The box holds every point the polygon counts as its own: outside it, no need to ask.
    const Caja& c = e.caja;
    const float p[3] = {punto.x, punto.y, punto.z};
    for (int k = 0; k < 3; ++k)
        if (p[k] < c.min[k] || p[k] > c.max[k]) return false;
    return !e.huella.descarta(punto) && s.contienePunto(punto);
}

template <class Entra, class Hoja> bool IndiceRecinto::recorrer(Entra&& entra, Hoja&& hoja) const {
    if (nodos_.empty()) return false;
    int pila[128];
    int cima = 0;
    pila[cima++] = 0;
    while (cima > 0) {
        const Nodo& n = nodos_[size_t(pila[--cima])];
        if (!entra(n)) continue;
        if (n.cuenta > 0) {
            for (int k = n.primero; k < n.primero + n.cuenta; ++k)
                if (hoja(orden_[size_t(k)])) return true;
        } else {
            pila[cima++] = n.derecho;
            pila[cima++] = n.izquierdo;
        }
    }
    return false;
}

bool IndiceRecinto::hazCruzaCaja(const Caja& c, const Caja& origenes, const Vector3& direccion) {
    const double d[3] = {direccion.x, direccion.y, direccion.z};
    double t0 = 0.0, t1 = std::numeric_limits<double>::max();
    for (int e = 0; e < 3; ++e) {
        if (std::fabs(d[e]) < 1e-12) {
            if (origenes.max[e] < c.min[e] || origenes.min[e] > c.max[e]) return false;
            continue;
        }
        // The stretch of some origin's ray inside the slab of axis e.
        double a = (double(c.min[e]) - origenes.max[e]) / d[e];
        double b = (double(c.max[e]) - origenes.min[e]) / d[e];
        if (a > b) std::swap(a, b);
        // Far above the rounding of cruzaCaja's own products.
        const double holgura = 1e-9 * (std::fabs(a) + std::fabs(b) + 1.0);
        t0 = std::max(t0, a - holgura);
        t1 = std::min(t1, b + holgura);
        if (t0 > t1) return false;
    }
    return true;
}

bool IndiceRecinto::algunImpacto(const Rayo& rayo) const {
    const double o[3] = {rayo.origen.x, rayo.origen.y, rayo.origen.z};
    const double d[3] = {rayo.direccion.x, rayo.direccion.y, rayo.direccion.z};
    double inv[3];
    for (int e = 0; e < 3; ++e)
        inv[e] = std::fabs(d[e]) < 1e-12 ? std::numeric_limits<double>::infinity() : 1.0 / d[e];
    return recorrer([&](const Nodo& n) { return cruzaCaja(n.caja, o, inv); },
                    [&](int i) { return impactaSuperficie(i, rayo); });
}

bool IndiceRecinto::algunImpactoLineal(const Rayo& rayo) const {
    Point3 punto;
    double distancia = 0.0;
    for (const PoliArea* s : superficies_)
        if (s && s->intersectarRayo(rayo, punto, distancia)) return true;
    return false;
}

// True when some origin passes the first test of a ray against the entry's surface: lying
// in front of its plane. The box of the origins decides for most surfaces; the rest ask
// each origin.
bool IndiceRecinto::delanteDeAlguno(const Entrada& e, const std::vector<Vector3d>& origenes,
                                    const Caja& cajaOrigenes) {
    const Vector3d& N = e.normal;
    const Vector3d& o = e.origen;
    // The heights of the box's corners span [menor, mayor]: each axis adds the range of its
    // own term, as a corner's height sums them.
    const double n[3] = {N.x, N.y, N.z}, centro[3] = {o.x, o.y, o.z};
    double menor = 0.0, mayor = 0.0;
    for (int k = 0; k < 3; ++k) {
        const double a = (cajaOrigenes.min[k] - centro[k]) * n[k], b = (cajaOrigenes.max[k] - centro[k]) * n[k];
        menor += std::min(a, b);
        mayor += std::max(a, b);
    }
    // Far above the rounding of the sums (m).
    constexpr double kHolgura = 1e-6;
    if (mayor + kHolgura < 1e-10) return false;
    if (menor - kHolgura >= 1e-10) return true;
    for (const Vector3d& p : origenes)
        if ((p - o).punto(N) >= 1e-10) return true;
    return false;
}

IndiceRecinto IndiceRecinto::alcanzables(const std::vector<Point3>& origenes, const Vector3& normal,
                                        const std::vector<Vector3>& direcciones) const {
    IndiceRecinto r;
    r.superficies_.assign(superficies_.size(), nullptr);
    r.orientaciones_ = orientaciones_;
    if (origenes.empty()) return r;
    const Caja cajaOrigenes = cajaDe(origenes);
    const std::vector<Vector3d> puntos(origenes.begin(), origenes.end());   // widened once, asked often
    const Vector3d n(normal);
    double alturaMinima = std::numeric_limits<double>::max();
    for (const Vector3d& p : puntos) alturaMinima = std::min(alturaMinima, p.punto(n));
    // A box wholly behind the origins (the hit points lie in the boxes, and a ray rises off
    // the origins' plane as it goes, so it rounds the hit point far less than this): a
    // node's box holds its surfaces' boxes.
    auto delante = [&](const Caja& c) {
        const double x = std::max(c.min[0] * n.x, c.max[0] * n.x), y = std::max(c.min[1] * n.y, c.max[1] * n.y),
                     z = std::max(c.min[2] * n.z, c.max[2] * n.z);
        return x + y + z >= alturaMinima - 1e-3;
    };
    // Per orientation: whether some direction faces it, and the origins' greatest height
    // along its normal. A node of one orientation is left whole when no direction faces it
    // or no origin lies in front of any of its planes (delanteDeAlguno, rounding included).
    std::vector<char> encarada(orientaciones_.size(), 0);
    std::vector<double> alturaOrigenes(orientaciones_.size(), -std::numeric_limits<double>::max());
    for (size_t g = 0; g < orientaciones_.size(); ++g) {
        const PoliArea& s = *orientaciones_[g];
        encarada[g] = std::any_of(direcciones.begin(), direcciones.end(),
                                  [&](const Vector3& d) { return encara(s, d); });
        Vector3 normalGrupo;
        s.copiarNormal(normalGrupo);
        for (const Vector3d& p : puntos)
            alturaOrigenes[g] = std::max(alturaOrigenes[g], p.punto(Vector3d(normalGrupo)));
    }
    constexpr double kHolgura = 1e-6;   // m, far above the rounding of the heights
    auto entra = [&](const Nodo& nodo) {
        if (!delante(nodo.caja)) return false;
        const int g = nodo.orientacion;
        return g < 0 || (encarada[size_t(g)] && alturaOrigenes[size_t(g)] - nodo.alturaMinima + kHolgura >= 1e-10);
    };
    std::vector<int> tomadas;
    recorrer(entra, [&](int i) {
        const Entrada& e = entradas_[size_t(i)];
        if (delante(e.caja) && encarada[size_t(e.orientacion)] && delanteDeAlguno(e, puntos, cajaOrigenes))
            tomadas.push_back(i);
        return false;
    });
    // In position order, as the index they come from holds them.
    std::sort(tomadas.begin(), tomadas.end());
    r.entradas_.reserve(tomadas.size());
    for (int i : tomadas) {
        const Entrada& e = entradas_[size_t(i)];
        r.superficies_[size_t(e.posicion)] = e.superficie;
        r.entradas_.push_back(e);
    }
    r.construirArbol(true);
    return r;
}

void IndiceRecinto::anadir(const Entrada& e) {
    entradas_.push_back(e);
    entradas_.back().posicion = int(superficies_.size());
    superficies_.push_back(e.superficie);
}

bool IndiceRecinto::encara(const PoliArea& s, const Vector3& direccion) {
    const Vector3d d(direccion);
    const double l = d.modulo();
    Vector3 normal;
    s.copiarNormal(normal);
    // The ray's own tests: a direction of no unit length is left for the surface to judge.
    const double tolerancia = s.dameCriterio().toleranciaRayo;
    const bool unitaria = l > 1.0 - tolerancia && l < 1.0 + tolerancia;
    return !unitaria || Vector3d(normal).punto(d) <= -1e-10;
}

IndiceRecinto IndiceRecinto::deCara(const Vector3& direccion) const {
    IndiceRecinto r;
    r.orientaciones_ = orientaciones_;
    for (int i : orden_) {
        const Entrada& e = entradas_[size_t(i)];
        if (!encara(*e.superficie, direccion)) continue;
        r.anadir(e);
    }
    r.construirArbol();
    return r;
}

IndiceRecinto IndiceRecinto::alAlcance(const Caja& origenes, const Vector3& direccion) const {
    IndiceRecinto r;
    r.orientaciones_ = orientaciones_;
    // deCara's test, once per orientation: a node of one the ray does not face is left whole.
    std::vector<char> encarada(orientaciones_.size());
    for (size_t g = 0; g < orientaciones_.size(); ++g) encarada[g] = encara(*orientaciones_[g], direccion);
    // No ray from the box enters a node whose box the beam misses, nor any surface below it.
    recorrer(
        [&](const Nodo& n) {
            return (n.orientacion < 0 || encarada[size_t(n.orientacion)]) && hazCruzaCaja(n.caja, origenes, direccion);
        },
        [&](int i) {
            const Entrada& e = entradas_[size_t(i)];
            if (encarada[size_t(e.orientacion)] && hazCruzaCaja(e.caja, origenes, direccion) &&
                !e.huella.descartaHaz(origenes.min, origenes.max, direccion))
                r.anadir(e);
            return false;
        });
    r.construirArbol();
    return r;
}

}  // namespace holva
