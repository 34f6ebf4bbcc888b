// Neighbour upkeep of a space: removing surfaces, carrying a split point into the
// neighbouring spaces, and moving the partitions of a non-habitable space into its
// habitable neighbours.
#include "Espacio.h"

#include <cmath>

#include "MarcoEspacio.h"
#include "Muro.h"
#include "ParedInterior.h"
#include "Planta.h"
#include "Poligono.h"
#include "UtilSuperficies.h"
#include "bdPoligonos.h"
#include "common/PuertoLienzo.h"
#include "platform/PuertoUI.h"

namespace {
using U = UtilSuperficies;
const std::string kConstruccion = "Construcci\xF3n";
}  // namespace

void Espacio::eliminarCerramiento(ObjetoBase* superficie) {
    if (!superficie) return;
    ListaTextos ventanas;
    for (int i = 0; i < superficie->dameNumeroHijos(); ++i)
        ventanas.push_back(superficie->dameHijo(i)->dameNombre());
    for (const std::string& n : ventanas) {
        ObjetoBase* v = nullptr;
        for (int i = 0; i < superficie->dameNumeroHijos() && !v; ++i)
            if (superficie->dameHijo(i)->dameNombre() == n) v = superficie->dameHijo(i);
        if (!v) continue;
        v->borrarActor3D();
        superficie->eliminarHijo(v);
    }
    eliminarHijo(superficie);
}

void Espacio::insertarVerticeEnVecinos(float x, float y) {
    Planta* planta = U::plantaDe(*this);
    if (!planta) return;
    ListaTextos otros;
    for (int i = 0; i < planta->dameNumeroHijos(); ++i)
        if (planta->dameHijo(i) != this) otros.push_back(planta->dameHijo(i)->dameNombre());
    const float radio = U::radioSeleccion();
    for (const std::string& nombreVecino : otros) {
        auto* vecino = dynamic_cast<Espacio*>(planta->buscarPorNombre(nombreVecino));
        if (!vecino) continue;
        Poligono* pol = dameBdPoligonos()->buscarPoligono(vecino->damePoligono());
        if (!pol) continue;
        // The point is absolute; the neighbour's outline lives in its own frame.
        MarcoEspacio marco;
        marco.desdeEspacio(*vecino);
        float px, py;
        marco.aPropio(x, y, px, py);
        const int e = pol->buscarLado(px, py);
        if (e < 0) continue;
        bool cerca = false;
        for (int i = 0; i < pol->dameNumeroVertices() && !cerca; ++i)
            cerca = std::hypot(pol->dameX(i) - px, pol->dameY(i) - py) <= radio;
        if (cerca) continue;
        const int antes = pol->dameNumeroVertices();
        pol->insertarVertice(px, py, e);
        // A point the outline refused (too near a vertex) leaves the walls as they are.
        if (pol->dameNumeroVertices() == antes) continue;
        vecino->calcularPosicion();
        ListaTextos nombres;
        vecino->listarNombres(nombres);
        for (const std::string& ns : nombres) {
            ObjetoBase* s = vecino->buscarPorNombre(ns);
            if (!s || s->damePadre() != vecino) continue;
            if (!U::esVertical(s)) {
                // A floor or ceiling on the outline takes the new vertex too: a slab
                // left without it no longer touches the pieces of the split space.
                U::calcular(s);
                continue;
            }
            const std::string origen = U::texto(s, "Origen");
            auto* muro = dynamic_cast<Muro*>(s);
            const int k = U::numeroLado(origen);
            if (k > e + 1) {
                s->ponTexto("Origen", U::textoLado(k + 1));
                if (muro) muro->calcularCoordenadas();
            } else if (k == e + 1) {
                // The wall is cut at the point: its second piece is the same wall (kind,
                // construction, neighbour), with the windows beyond the point.
                const std::string prefijo = vecino->dameNombre() + (s->dameTipo() == 5 ? "_PI" : "_PE");
                ObjetoBase* nueva = U::trozoDeMuro(*vecino, prefijo, s);
                if (muro) muro->calcularCoordenadas();
                if (nueva) {
                    nueva->ponTexto("Origen", U::textoLado(k + 1));
                    if (auto* m = dynamic_cast<Muro*>(nueva)) m->calcularCoordenadas();
                    U::pasarVentanas(s, nueva, U::longitudPlanta(s));
                }
            } else if (muro) {
                muro->calcularCoordenadas();
            }
        }
    }
}

void Espacio::actualizarVecinos() {
    ListaTextos nombres;
    listarNombres(nombres);
    ObjetoBase* edificio = U::edificioDe(*this);
    for (const std::string& nw : nombres) {
        ObjetoBase* w = buscarPorNombre(nw);
        if (!w || w->damePadre() != this || w->dameTipo() != 5) continue;
        Espacio* vecino = U::buscarEspacio(edificio, U::texto(w, "Vecino"));
        if (!vecino) continue;
        for (int i = 0; i < vecino->dameNumeroHijos(); ++i) {
            auto* l = dynamic_cast<Muro*>(vecino->dameHijo(i));
            if (l && l->dameTipo() == 5 && U::texto(l, "Vecino") == nombre && l->estaEnTecho()) {
                w->borrarActor3D();
                eliminarCerramiento(w);
                break;
            }
        }
    }
}

void Espacio::crearParticionesEnVecinos() {
    ListaTextos nombres;
    listarNombres(nombres);
    ObjetoBase* edificio = U::edificioDe(*this);
    for (const std::string& nw : nombres) {
        auto* w = dynamic_cast<ParedInterior*>(buscarPorNombre(nw));
        if (!w || w->damePadre() != this) continue;
        Espacio* vecino = U::buscarEspacio(edificio, U::texto(w, "Vecino"));
        if (!vecino) continue;
        if (U::texto(vecino, "TipoEspacio") == "No habitable") {
            w->ponComprobarRequisitos(false);
            continue;
        }
        const bool vertical = U::esVertical(w);
        const std::string n = vecino->crearHijoNombreUnico(vecino->dameNombre() + (vertical ? "_PI" : "_FI"), 5);
        auto* espejo = dynamic_cast<ParedInterior*>(n.empty() ? nullptr : vecino->buscarPorNombre(n));
        if (!espejo) continue;
        if (!vertical) {
            espejarPorVertices(*w, *vecino, *espejo, true);
        } else if (U::texto(w, "Origen").find('V') != std::string::npos) {
            if (!espejarPorArista(*w, *vecino, *espejo)) return;
        } else {
            espejarPorVertices(*w, *vecino, *espejo, false);
        }
        espejo->ponComprobarRequisitos(true);
        w->borrarActor3D();
        eliminarHijo(w);
    }
}

// The mirror takes the partition's vertices in reverse order: always for a floor or
// ceiling, for a free surface only when it lies rather flat.
void Espacio::espejarPorVertices(Muro& particion, Espacio& vecino, ParedInterior& espejo, bool invertir) {
    espejo.ponGenerador(U::plantaDe(vecino), vecino.dameNombre());
    Coordenadas puntos = particion.dameCoordenadas();
    if (!invertir) {
        const Vector3* normal = puntos.calcularNormal();
        invertir = normal && std::fabs(normal->z) > 0.7f;
    }
    if (invertir) puntos.invertirOrden();
    espejo.ponVertices3D(puntos);
    espejo.ponTexto(kConstruccion, U::texto(&particion, kConstruccion));
    espejo.ponTexto("Vecino", nombre);
    espejo.calcularCoordenadas();
}

// A partition on an edge goes onto the neighbour's edge between the same two vertices;
// without a common vertex the mirror is taken back and the user told (false).
bool Espacio::espejarPorArista(Muro& particion, Espacio& vecino, ParedInterior& espejo) {
    const int k = U::numeroLado(U::texto(&particion, "Origen"));
    const int nc = contorno_.dameNumeroPuntos();
    int inicio = -1, fin = -1;
    if (k >= 1 && k <= nc) {
        Coordenadas& cv = vecino.dameContorno();
        cv.buscarVerticeCercano(contorno_.dameX(k - 1), contorno_.dameY(k - 1), inicio);
        const int kf = k == nc ? 0 : k;
        cv.buscarVerticeCercano(contorno_.dameX(kf), contorno_.dameY(kf), fin);
    }
    if (inicio < 0 || fin < 0) {
        vecino.eliminarHijo(&espejo);
        damePuertoUI().mostrar("No hay v\xE9rtice com\xFAn entre los dos espacios", "Informaci\xF3n",
                               PuertoUI::Icono::informacion);
        return false;
    }
    espejo.copiar(&particion);
    espejo.ponTexto("Origen", U::textoLado(fin + 1));
    espejo.ponTexto("Vecino", nombre);
    espejo.ponGenerador(U::plantaDe(vecino), vecino.dameNombre());
    espejo.actualizarGeometria();
    return true;
}

void Espacio::dibujarEnPlanta(PuertoLienzo& lienzo) {
    Planta* planta = U::plantaDe(*this);
    if (!planta) return;
    int origenX = 0, origenY = 0;
    float escala = 1;
    planta->dibujarPlanta(lienzo, origenX, origenY, escala);
    dibujarContorno(lienzo, contorno_, 0x0000FF, origenX, origenY, escala);
}
