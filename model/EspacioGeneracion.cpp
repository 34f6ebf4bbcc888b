// Generation of a space's walls from its outline and the floor's outline, the pairing of
// its partitions, and the wall upkeep after a vertex deletion. Its floors and ceilings are
// the derivation's (DerivacionForjados).
#include "Espacio.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "Muro.h"
#include "Planta.h"
#include "Poligono.h"
#include "UtilSuperficies.h"
#include "NivelPlanta.h"
#include "bdPoligonos.h"
#include "platform/PuertoUI.h"

namespace {

using U = UtilSuperficies;
// The accented letter is given as its Latin-1 byte, so the property name stays the same whatever
// encoding the source is saved in.
const std::string kInclinacion = "Inclinaci\xF3n";
const std::string kConstruccion = "Construcci\xF3n";

// How one vertex of the space meets the floor's outline: enContorno is 1 when it lies on it, a is
// the floor edge that leaves the point and b the one that arrives there. In the middle of an edge
// both are that edge; the values of -1 mean the vertex is off the outline.
struct RegistroVertice {
    int enContorno = -1, a = -1, b = -1;
};

// A plan polygon of absolute points, for the edge queries with the outline's tolerances.
std::unique_ptr<Poligono> poligonoAbsoluto(const Coordenadas& c) {
    // A loose polygon owned by the caller, not registered in the polygon database, so it goes when
    // the pointer does.
    auto p = std::make_unique<Poligono>("");
    p->ponEntero("nVertices", c.dameNumeroPuntos());
    for (int i = 0; i < c.dameNumeroPuntos(); ++i) {
        p->ponVertice("X", i, c.dameX(i));
        p->ponVertice("Y", i, c.dameY(i));
    }
    return p;
}

// Sorts the space by its height over ground level, taken as 0: 0 stands on or above it, 1 crosses
// it, 2 is buried. A base at -3 with height 4 tops out at 1 and gives 1; with height 3 it tops out
// at 0, not over the 0.01 margin, and gives 2.
int claseVertical(Espacio& e) {
    Planta* p = U::plantaDe(e);
    const float z = (p ? p->dameZ() : 0.0f) + U::real(&e, "Z");
    const float h = U::real(&e, "Altura");
    if (z >= 0) return 0;
    return z + h > 0.01f ? 1 : 2;
}

// Walls of the current edge for a vertical class; the one to recompute afterwards.
ObjetoBase* murosDelLado(Espacio& e, int clase) {
    // crearSuperficie reads the edge from ladoActual_, so the caller must set that first. It also
    // returns a wall already on the edge, so a second call adjusts it instead of adding another.
    Planta* p = U::plantaDe(e);
    const float z = (p ? p->dameZ() : 0.0f) + U::real(&e, "Z");
    const float h = U::real(&e, "Altura");
    if (clase == 2) return e.crearSuperficie("ContactoTerreno", 6);
    if (clase == 0) return e.crearSuperficie("ParedExterior", 3);
    ObjetoBase* exterior = e.crearSuperficie("ParedExterior", 3);
    // A crossing space gets two walls on the edge, split at ground level. With the base at -3 and
    // height 4, the outside wall is 1 high and starts 3 above the base, and the ground wall is 3
    // high.
    if (exterior) {
        exterior->ponTexto("Altura", U::fijo2(h + z));
        exterior->ponTexto("Z", U::fijo2(-z));
    }
    ObjetoBase* terreno = e.crearSuperficie("ContactoTerreno", 6);
    if (terreno) terreno->ponTexto("Altura", U::fijo2(-z));
    // The ground wall is recomputed here because only the outside wall is returned, and the
    // callers recompute just what they get back.
    U::calcular(terreno);
    return exterior;
}

std::vector<RegistroVertice> registros(Espacio& e, Planta* planta) {
    // Records start off the outline. If the floor has no polygon they are returned like that, and
    // enContorno then takes each edge for an inner one.
    std::vector<RegistroVertice> r(e.dameNumeroVertices());
    Poligono* pf = planta ? dameBdPoligonos()->buscarPoligono(planta->damePoligono()) : nullptr;
    if (!pf) return r;
    // Both outlines in the building's frame: a floor or space with an origin or an
    // azimuth compares where they really stand.
    if (planta->dameContorno().dameNumeroPuntos() != pf->dameNumeroVertices()) planta->calcularContorno();
    auto suelo = poligonoAbsoluto(planta->dameContorno());
    const int nf = suelo->dameNumeroVertices();
    for (int i = 0; i < static_cast<int>(r.size()); ++i) {
        const float x = e.dameContorno().dameX(i), y = e.dameContorno().dameY(i);
        const int lado = suelo->buscarLado(x, y);
        if (lado >= 0) r[i] = {1, lado, lado};
        // A floor vertex touches two edges, so it overrides the single edge set above: vertex 2
        // leaves on edge 2 and arrives on edge 1, and vertex 0 of a four-sided floor arrives on
        // edge 3.
        const int v = suelo->buscarVertice(x, y);
        if (v >= 0) {
            r[i].a = v;
            r[i].b = v == 0 ? nf - 1 : v - 1;
        }
    }
    return r;
}

// Edge i runs along the floor's outline when the floor edge leaving its first vertex is the one
// arriving at its second. From floor vertex 0 to a point halfway along edge 0, a is 0 and b is 0,
// so it does; across a square from vertex 0 to vertex 2, a is 0 but b is 1, so it does not, though
// both ends touch the outline. This relies on both outlines turning the same way.
bool enContorno(const std::vector<RegistroVertice>& r, int i) {
    const RegistroVertice& a = r[i];
    const RegistroVertice& b = r[(i + 1) % r.size()];
    return a.enContorno == 1 && b.enContorno == 1 && a.a == b.b;
}

}  // namespace

void Espacio::generarMuros() { generarMurosYParticiones(false); }

void Espacio::generarMurosYParticiones(bool particiones) {
    const int ns = contorno_.dameNumeroPuntos();
    if (ns == 0) return;
    Planta* planta = U::plantaDe(*this);
    const std::vector<RegistroVertice> r = registros(*this, planta);
    const int clase = claseVertical(*this);
    // Outline edges get the walls of the space's vertical class; the others get a partition only
    // on request. ladoActual_ moves with the loop, since crearSuperficie places the wall by it.
    for (int i = 0; i < ns; ++i) {
        if (enContorno(r, i)) {
            ladoActual_ = i;
            U::calcular(murosDelLado(*this, clase));
        } else if (particiones) {
            ladoActual_ = i;
            U::calcular(crearSuperficie("ParedInterior", 5));
        }
    }
}

void Espacio::emparejarParticionesVerticales(const ListaTextos& vecinos) {
    Planta* planta = U::plantaDe(*this);
    ListaTextos nombres;
    listarNombres(nombres);
    // The loop removes and creates children, so it walks a copy of the names and looks each one up
    // again.
    for (const std::string& nw : nombres) {
        Muro* w = U::comoMuro(buscarPorNombre(nw));
        if (!w || w->damePadre() != this || w->dameTipo() != 5) continue;
        Estado estado = 0;
        w->dameEstado(kInclinacion, estado);
        const std::string pol = U::texto(w, "Poligono");
        const std::string origen = U::texto(w, "Origen");
        // Only vertical partitions in the green inclination state and without a polygon of their
        // own go on to be paired.
        if (estado != clGreen || (pol != "Ninguno" && !pol.empty()) || !U::esVertical(w) || w->estaEnSuelo())
            continue;
        if (w->dameNumeroVertices() < 3) return;
        float x0, y0, z0, x1, y1, z1;
        w->dameVertice(0, x0, y0, z0);
        w->dameVertice(1, x1, y1, z1);
        const float mx = (x0 + x1) / 2, my = (y0 + y1) / 2;
        bool emparejada = false;
        // The search does not stop at the first neighbour that fits: if several have an edge under
        // the midpoint, the last one in the list gives the final Vecino.
        for (const std::string& nv : vecinos) {
            auto* vecino = dynamic_cast<Espacio*>(planta ? planta->buscarPorNombre(nv) : nullptr);
            if (!vecino || !vecino->damePoligonoPlanta()) continue;
            // The midpoint is absolute: test it against the neighbour's absolute contour.
            const int e = poligonoAbsoluto(vecino->dameContorno())->buscarLado(mx, my);
            if (e < 0) continue;
            const std::string lado = U::textoLado(e + 1);
            for (int i = 0; i < vecino->dameNumeroHijos(); ++i) {
                ObjetoBase* h = vecino->dameHijo(i);
                // One partition stands for both spaces, so the neighbour's own on that edge is
                // removed. The loop must end there, because the child list has just changed.
                if (h->dameTipo() == 5 && U::texto(h, "Origen") == lado) {
                    h->borrarActor3D();
                    vecino->eliminarHijo(h);
                    break;
                }
            }
            // A multiplied neighbour is not linked by name: the partition becomes adiabatic and
            // names this space as its own neighbour.
            if (U::entero(vecino, "Multiplicado") != 0) {
                w->ponTexto("TipoParamento", "ADIABATICO");
                w->ponTexto("Vecino", nombre);
            } else {
                w->ponTexto("Vecino", vecino->dameNombre());
                w->ponTexto("TipoParamento", "ESTANDAR");
            }
            emparejada = true;
        }
        if (emparejada || U::texto(w, "TipoParamento") == "ADIABATICO") continue;
        // No neighbour behind it: back to an outside wall on its edge. A partition
        // without an edge number has no edge to go back to and stays.
        const int n = U::numeroLado(origen);
        if (n < 1) continue;
        w->borrarActor3D();
        eliminarHijo(w);
        // murosDelLado builds on ladoActual_, so the edge is borrowed for the call and put back
        // afterwards. Origen counts edges from 1 and ladoActual_ from 0: number 3 becomes 2.
        const int guardado = ladoActual_;
        ladoActual_ = n - 1;
        U::calcular(murosDelLado(*this, claseVertical(*this)));
        ladoActual_ = guardado;
    }
}

// Has to run while this space still hangs from its floor, because the floor is found through it
// and the neighbours read its partitions. The names they return are gathered into a single notice.
void Espacio::soltarVecinos() {
    Planta* planta = U::plantaDe(*this);
    if (!planta) return;
    ListaTextos sinConstruccion;
    for (int i = 0; i < planta->dameNumeroHijos(); ++i) {
        auto* vecino = dynamic_cast<Espacio*>(planta->dameHijo(i));
        if (!vecino || vecino == this || U::entero(vecino, "Multiplicado") != 0) continue;
        for (const std::string& n : vecino->cerrarLadosCon(*this)) sinConstruccion.push_back(n);
    }
    if (sinConstruccion.empty()) return;
    std::string lista;
    for (const std::string& n : sinConstruccion) lista += (lista.empty() ? "" : ", ") + n;
    damePuertoUI().mostrar("Al eliminar " + nombre + ", " + lista +
                               (sinConstruccion.size() == 1 ? " queda" : " quedan") +
                               " sin construcci\xF3n. Seleccione una composici\xF3n de cerramiento.",
                           "Aviso", PuertoUI::Icono::aviso);
}

// Works in two passes: it first collects the edges that faced the removed space, from the
// partitions of both, and then raises walls on those left bare. It returns the names of the walls
// that end up without a construction.
ListaTextos Espacio::cerrarLadosCon(Espacio& quitado) {
    ListaTextos sinConstruccion;
    if (contorno_.dameNumeroPuntos() < 3) return sinConstruccion;
    const auto contorno = poligonoAbsoluto(contorno_);
    // The edge of this space under the first edge of a vertical surface, -1 when none.
    const auto ladoBajo = [&](ObjetoBase* s) {
        Muro* w = U::comoMuro(s);
        if (!w || w->dameNumeroVertices() < 2) return -1;
        float x0, y0, z0, x1, y1, z1;
        w->dameVertice(0, x0, y0, z0);
        w->dameVertice(1, x1, y1, z1);
        return contorno->buscarLado((x0 + x1) / 2, (y0 + y1) / 2);
    };
    const auto particionHacia = [](ObjetoBase* s, const std::string& vecino) {
        return s->dameTipo() == 5 && U::esVertical(s) && U::texto(s, "Vecino") == vecino;
    };
    // Each edge to close, with the construction of the partition that stood on it.
    std::vector<std::pair<int, std::string>> lados;
    for (const std::string& n : U::nombresHijos(this)) {
        ObjetoBase* w = U::hijoDe(this, n);
        if (!w || !particionHacia(w, quitado.dameNombre())) continue;
        int lado = U::numeroLado(U::texto(w, "Origen")) - 1;
        // A partition without an edge number is placed by geometry, from the midpoint of its first
        // edge. This has to come before the removal below, as does reading its construction.
        if (lado < 0) lado = ladoBajo(w);
        const std::string construccion = U::texto(w, kConstruccion);
        U::quitar(*this, w);
        if (lado >= 0) lados.emplace_back(lado, construccion);
    }
    // Its partitions towards this space stood for both sides: this space has none there.
    for (int i = 0; i < quitado.dameNumeroHijos(); ++i)
        if (ObjetoBase* p = quitado.dameHijo(i); particionHacia(p, nombre))
            if (const int lado = ladoBajo(p); lado >= 0) lados.emplace_back(lado, U::texto(p, kConstruccion));
    const auto enElLado = [&](int lado) {
        std::vector<ObjetoBase*> r;
        for (int i = 0; i < dameNumeroHijos(); ++i)
            if (U::esVertical(dameHijo(i)) && U::numeroLado(U::texto(dameHijo(i), "Origen")) == lado + 1)
                r.push_back(dameHijo(i));
        return r;
    };
    const auto sinValor = [](const std::string& c) { return c.empty() || c == "Ninguno"; };
    const int guardado = ladoActual_;
    for (const auto& [lado, construccion] : lados) {
        // An edge can be listed twice, once from each space, or still hold another vertical
        // surface; in both cases there is nothing left to close.
        if (!enElLado(lado).empty()) continue;
        ladoActual_ = lado;
        U::calcular(murosDelLado(*this, claseVertical(*this)));
        // The side keeps the wall that stood there: its construction, not the default.
        for (ObjetoBase* w : enElLado(lado)) {
            if (!sinValor(construccion)) w->ponTexto(kConstruccion, construccion);
            // Checked after the old construction is carried over, so a wall is reported only if
            // neither the partition nor the defaults gave it one.
            if (sinValor(U::texto(w, kConstruccion))) sinConstruccion.push_back(w->dameNombre());
        }
    }
    ladoActual_ = guardado;
    return sinConstruccion;
}

void Espacio::eliminarVertice(float x, float y, float tolerancia) {
    Poligono* p = dameBdPoligonos()->buscarPoligono(nombrePoligono_);
    if (!p) return;
    const int k = p->eliminarVertice(x, y, tolerancia);
    // With no vertex within the tolerance the outline is unchanged, and the walls must keep their
    // numbers.
    if (k < 0) return;
    renumerarMuros(k);
}

void Espacio::renumerarMuros(int k) {
    // Edge numbers and name counters are read whole: walls on edges 10 and above, and
    // names ending in several digits, are matched by their number.
    for (auto& h : hijos) {
        if (h->dameTipo() == 3 && U::texto(h.get(), "Origen") != "TECHO" && U::numeroFinal(h->dameNombre()) == k) {
            ObjetoBase* s = h.get();
            U::quitar(*this, s);
            // The removal changes the list being walked, so the loop cannot go on after it.
            break;
        }
    }
    ListaTextos nombres;
    listarNombres(nombres);
    for (const std::string& n : nombres) {
        ObjetoBase* h = buscarPorNombre(n);
        if (!h || h->damePadre() != this) continue;
        if (h->dameTipo() == 5 || h->dameTipo() == 6) {
            U::calcular(h);
        } else if (h->dameTipo() == 3 && U::texto(h, "Origen") != "TECHO") {
            const int d = U::numeroFinal(U::texto(h, "Origen"));
            // The edge that left vertex k, number k + 1 counted from 1, is gone, and the later
            // ones move down by one: with k = 2, a wall on edge 5 passes to edge 4 and one on edge
            // 2 stays.
            if (d > k + 1) {
                h->ponNombre("_PE" + nombre + std::to_string(d - 1));
                h->ponTexto("Origen", U::textoLado(d - 1));
            }
            U::calcular(h);
        }
    }
}

// Refits the walls on the outline edges after the space's height over the ground changes, keeping
// those that still apply, and returns the names of the ones removed.
ListaTextos repartirMurosTerreno(Espacio& espacio) {
    ListaTextos quitados;
    const int ns = espacio.dameContorno().dameNumeroPuntos();
    if (ns == 0) return quitados;
    Planta* planta = U::plantaDe(espacio);
    const std::vector<RegistroVertice> r = registros(espacio, planta);
    const int clase = claseVertical(espacio);
    const float z = (planta ? planta->dameZ() : 0.0f) + U::real(&espacio, "Z");
    const float h = U::real(&espacio, "Altura");
    const int lado = espacio.dameLadoActual();
    for (int i = 0; i < ns; ++i) {
        if (!enContorno(r, i)) continue;
        const std::string origen = U::textoLado(i + 1);
        // Walls are gathered before any is touched, since removing or creating one alters the
        // child list.
        std::vector<ObjetoBase*> exteriores, terreno;
        for (int k = 0; k < espacio.dameNumeroHijos(); ++k) {
            ObjetoBase* hijo = espacio.dameHijo(k);
            if (U::texto(hijo, "Origen") != origen) continue;
            if (hijo->dameTipo() == 3) exteriores.push_back(hijo);
            if (hijo->dameTipo() == 6) terreno.push_back(hijo);
        }
        // A side held by a party wall or a partition is left as it is.
        if (exteriores.empty() && terreno.empty()) continue;
        // Sets the current edge that crearSuperficie reads below; the caller's edge is put back
        // after the loop.
        espacio.ponEntero("Contorno", i);
        const auto quitar = [&](std::vector<ObjetoBase*>& muros) {
            for (ObjetoBase* m : muros) {
                // The name is noted before the wall is destroyed, and the list is emptied
                // afterwards so the loops below do not reach deleted walls.
                quitados.push_back(m->dameNombre());
                m->borrarActor3D();
                espacio.eliminarCerramiento(m);
            }
            muros.clear();
        };
        if (clase == 2) quitar(exteriores);
        if (clase == 0) quitar(terreno);
        if (clase != 2 && exteriores.empty()) exteriores.push_back(espacio.crearSuperficie("ParedExterior", 3));
        if (clase != 0 && terreno.empty()) terreno.push_back(espacio.crearSuperficie("ContactoTerreno", 6));
        for (ObjetoBase* m : exteriores) {
            if (!m) continue;
            // Both heights are rewritten in each class, so a wall kept from a crossing position
            // loses its old split. With z = -1 and h = 3 the outside wall starts at 1 and is 2
            // high over a ground wall of 1; once z is 0 it starts at 0 and is 3 high.
            m->ponTexto("Z", U::fijo2(clase == 1 ? -z : 0.0f));
            m->ponTexto("Altura", U::fijo2(clase == 1 ? h + z : h));
            U::calcular(m);
        }
        for (ObjetoBase* m : terreno) {
            if (!m) continue;
            m->ponTexto("Altura", U::fijo2(clase == 1 ? -z : h));
            U::calcular(m);
        }
    }
    espacio.ponEntero("Contorno", lado);
    return quitados;
}
