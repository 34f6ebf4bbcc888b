#include "editor2d/nucleo/SeguimientoContorno.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <string>
#include <utility>

#include "editor2d/nucleo/ColocacionEspacio.h"
#include "model/Espacio.h"
#include "model/Muro.h"
#include "model/Planta.h"
#include "model/Poligono.h"
#include "model/UtilSuperficies.h"
#include "model/bdPoligonos.h"

namespace {

using U = UtilSuperficies;
using Vertices = std::vector<PuntoPlano>;

constexpr double kMismoPunto = 0.001;   // m

double distancia(PuntoPlano a, PuntoPlano b) { return std::hypot(a.x - b.x, a.y - b.y); }
bool mismo(PuntoPlano a, PuntoPlano b) { return distancia(a, b) <= kMismoPunto; }

// An open path on the plan from P to N, measured by the parameter of the straight edge
// from P to N: each of its points stands at the parameter of its foot on that edge, so a
// vertex on the straight edge right below a new corner goes to the corner.
struct Camino {
    Vertices puntos;
    std::vector<double> cortes;   // the parameter of each point

    // Where the point lies on the path; nothing when it lies off it.
    std::optional<double> fraccion(PuntoPlano p) const {
        for (std::size_t i = 1; i < puntos.size(); ++i) {
            const PuntoPlano a = puntos[i - 1], b = puntos[i];
            const double l2 = (b.x - a.x) * (b.x - a.x) + (b.y - a.y) * (b.y - a.y);
            const double t = l2 > 0 ? ((p.x - a.x) * (b.x - a.x) + (p.y - a.y) * (b.y - a.y)) / l2 : 0;
            if (t < 0 || t > 1) continue;
            const PuntoPlano pie{static_cast<float>(a.x + t * (b.x - a.x)), static_cast<float>(a.y + t * (b.y - a.y))};
            if (mismo(pie, p)) return cortes[i - 1] + t * (cortes[i] - cortes[i - 1]);
        }
        return std::nullopt;
    }
    PuntoPlano punto(double f) const {
        std::size_t i = 1;
        while (i + 1 < puntos.size() && f > cortes[i]) ++i;
        const PuntoPlano a = puntos[i - 1], b = puntos[i];
        const double t = (f - cortes[i - 1]) / (cortes[i] - cortes[i - 1]);
        return {static_cast<float>(a.x + t * (b.x - a.x)), static_cast<float>(a.y + t * (b.y - a.y))};
    }
};

// A removed or inserted vertex: the outline's path between its two neighbours before and
// after the edit.
struct Tramo {
    Camino antes, ahora;
};

std::optional<Tramo> tramoEditado(const Vertices& antes, const Vertices& ahora) {
    if (antes.size() < 3 || ahora.size() < 3 || std::abs(static_cast<int>(antes.size()) - static_cast<int>(ahora.size())) != 1)
        return std::nullopt;
    const Vertices& largo = antes.size() > ahora.size() ? antes : ahora;
    const Vertices& corto = antes.size() > ahora.size() ? ahora : antes;
    std::size_t k = 0;
    while (k < corto.size() && mismo(largo[k], corto[k])) ++k;
    for (std::size_t i = k; i < corto.size(); ++i)
        if (!mismo(largo[i + 1], corto[i])) return std::nullopt;
    const std::size_t n = largo.size();
    const PuntoPlano p = largo[(k + n - 1) % n], x = largo[k], q = largo[(k + 1) % n];
    const double l2 = (q.x - p.x) * (q.x - p.x) + (q.y - p.y) * (q.y - p.y);
    if (l2 <= 0) return std::nullopt;
    // The corner's foot on the straight edge, kept inside it.
    const double pie = ((x.x - p.x) * (q.x - p.x) + (x.y - p.y) * (q.y - p.y)) / l2;
    const Camino conVertice{{p, x, q}, {0, std::clamp(pie, 0.001, 0.999), 1}}, sinVertice{{p, q}, {0, 1}};
    if (antes.size() > ahora.size()) return Tramo{conVertice, sinVertice};
    return Tramo{sinVertice, conVertice};
}

Poligono* poligonoDe(ObjetoBase& o) {
    std::string nombre;
    o.dameTexto("Poligono", nombre);
    return dameBdPoligonos()->buscarPoligono(nombre);
}

// The walls, partitions and other vertical surfaces of a space with the edge they stand on.
std::vector<std::pair<ObjetoBase*, int>> murosPorLado(Espacio& espacio) {
    std::vector<std::pair<ObjetoBase*, int>> muros;
    for (int i = 0; i < espacio.dameNumeroHijos(); ++i) {
        ObjetoBase* h = espacio.dameHijo(i);
        const int lado = U::esVertical(h) ? U::numeroLado(U::texto(h, "Origen")) : -1;
        if (lado > 0) muros.emplace_back(h, lado);
    }
    return muros;
}

// A surface like `muro` standing on edge `lado`: its kind, data, construction and neighbour.
void copiarMuro(Espacio& espacio, ObjetoBase& muro, int lado) {
    const std::string nombre = espacio.crearHijoNombreUnico(muro.dameNombre(), static_cast<unsigned char>(muro.dameTipo()));
    ObjetoBase* nuevo = nombre.empty() ? nullptr : U::hijoDe(&espacio, nombre);
    if (!nuevo) return;
    if (Muro* m = U::comoMuro(nuevo)) m->copiarDatosMuro(&muro);
    for (const char* propiedad : {"Construcci\xF3n", "Vecino"}) {
        const std::string valor = U::texto(&muro, propiedad);
        if (!valor.empty()) nuevo->ponTexto(propiedad, valor);
    }
    nuevo->ponTexto("Origen", U::textoLado(lado));
}

// Edge k runs from vertex k - 1 to vertex k (the last closes on vertex 0).
void insertarVertice(Espacio& espacio, Vertices& v, std::size_t despues, PuntoPlano punto) {
    v.insert(v.begin() + static_cast<long>(despues) + 1, punto);
    const int partido = static_cast<int>(despues) + 1;
    for (const auto& [muro, lado] : murosPorLado(espacio)) {
        if (lado > partido) muro->ponTexto("Origen", U::textoLado(lado + 1));
        else if (lado == partido) copiarMuro(espacio, *muro, partido + 1);
    }
}

// The vertex goes; the wall of its first edge runs on along the second, whose wall goes.
void quitarVertice(Espacio& espacio, Vertices& v, std::size_t i) {
    v.erase(v.begin() + static_cast<long>(i));
    const int salida = static_cast<int>(i) + 1;
    for (const auto& [muro, lado] : murosPorLado(espacio)) {
        if (lado == salida) U::quitar(espacio, muro);
        else if (lado > salida || i == 0) muro->ponTexto("Origen", U::textoLado(lado - 1));
    }
}

bool alineados(PuntoPlano a, PuntoPlano b, PuntoPlano c) {
    const double cruz = (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
    return std::fabs(cruz) <= kMismoPunto * std::max(distancia(a, c), 1.0);
}

// The space's vertices on the edited stretch of the outline laid on its new course.
void seguirTramo(Espacio& espacio, Vertices& v, const Tramo& tramo) {
    std::vector<std::optional<double>> f(v.size());
    std::vector<bool> enVerticeQuitado(v.size(), false);
    for (std::size_t i = 0; i < v.size(); ++i) {
        f[i] = tramo.antes.fraccion(v[i]);
        enVerticeQuitado[i] = tramo.antes.puntos.size() == 3 && mismo(v[i], tramo.antes.puntos[1]);
        if (f[i]) v[i] = tramo.ahora.punto(*f[i]);
    }
    // A vertex the outline gained falls inside the edges of the space that run past it.
    if (tramo.ahora.puntos.size() == 3) {
        const PuntoPlano nuevo = tramo.ahora.puntos[1];
        const double fn = tramo.ahora.cortes[1];
        for (std::size_t i = v.size(); i-- > 0;) {
            const std::size_t j = (i + 1) % v.size();
            if (f[i] && f[j] && std::min(*f[i], *f[j]) < fn && fn < std::max(*f[i], *f[j]) && !mismo(v[i], nuevo) &&
                !mismo(v[j], nuevo)) {
                insertarVertice(espacio, v, i, nuevo);
                f.insert(f.begin() + static_cast<long>(i) + 1, fn);
                enVerticeQuitado.insert(enVerticeQuitado.begin() + static_cast<long>(i) + 1, false);
            }
        }
    }
    // A corner that stood on the removed vertex and now lies on a straight edge goes.
    for (std::size_t i = v.size(); i-- > 0 && v.size() > 3;) {
        const std::size_t a = (i + v.size() - 1) % v.size(), b = (i + 1) % v.size();
        if (enVerticeQuitado[i] && f[a] && f[b] && alineados(v[a], v[i], v[b])) {
            quitarVertice(espacio, v, i);
            f.erase(f.begin() + static_cast<long>(i));
            enVerticeQuitado.erase(enVerticeQuitado.begin() + static_cast<long>(i));
        }
    }
}

// The space's vertices that stood on a moved vertex of the outline move with it.
void seguirMovidos(Vertices& v, const Vertices& antes, const Vertices& ahora) {
    for (PuntoPlano& p : v)
        for (std::size_t i = 0; i < antes.size(); ++i)
            if (mismo(p, antes[i]) && !mismo(antes[i], ahora[i])) {
                p = ahora[i];
                break;
            }
}

void seguirEspacio(Espacio& espacio, const Vertices& antes, const Vertices& ahora, const std::optional<Tramo>& tramo) {
    Poligono* p = poligonoDe(espacio);
    if (!p) return;
    const ColocacionEspacio colocacion = ColocacionEspacio::de(espacio);
    Vertices v;
    for (int i = 0; i < p->dameNumeroVertices(); ++i) {
        double x = 0, y = 0;
        colocacion.aPlano(p->dameX(i), p->dameY(i), x, y);
        v.push_back({static_cast<float>(x), static_cast<float>(y)});
    }
    const Vertices original = v;
    if (tramo) seguirTramo(espacio, v, *tramo);
    else if (antes.size() == ahora.size()) seguirMovidos(v, antes, ahora);
    if (v.size() == original.size() &&
        std::equal(v.begin(), v.end(), original.begin(), [](PuntoPlano a, PuntoPlano b) { return a.x == b.x && a.y == b.y; }))
        return;
    p->ponEntero("nVertices", static_cast<int>(v.size()));
    for (std::size_t i = 0; i < v.size(); ++i) {
        double x = 0, y = 0;
        colocacion.aPropio(v[i].x, v[i].y, x, y);
        p->ponVertice("X", static_cast<int>(i), static_cast<float>(x));
        p->ponVertice("Y", static_cast<int>(i), static_cast<float>(y));
    }
}

}  // namespace

std::vector<PuntoPlano> verticesPlanta(Planta& planta) {
    Vertices v;
    if (Poligono* p = poligonoDe(planta))
        for (int i = 0; i < p->dameNumeroVertices(); ++i) v.push_back({p->dameX(i), p->dameY(i)});
    return v;
}

void seguirContornoPlanta(Planta& planta, const std::vector<PuntoPlano>& antes) {
    const Vertices ahora = verticesPlanta(planta);
    const std::optional<Tramo> tramo = tramoEditado(antes, ahora);
    for (int i = 0; i < planta.dameNumeroHijos(); ++i)
        if (auto* e = dynamic_cast<Espacio*>(planta.dameHijo(i))) seguirEspacio(*e, antes, ahora, tramo);
    planta.recalcularGeometria();
}
