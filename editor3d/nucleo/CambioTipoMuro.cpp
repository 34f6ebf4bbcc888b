#include "CambioTipoMuro.h"

#include "EliminacionElementos.h"
#include "climate/Defectos.h"
#include "common/Util.h"
#include "common/Version.h"
#include "library/Acristalamiento.h"
#include "model/DerivacionForjados.h"
#include "model/Edificio.h"
#include "model/Espacio.h"
#include "model/Muro.h"
#include "model/ParedInterior.h"
#include "model/PiezasHorizontales.h"
#include "model/Planta.h"
#include "model/Poligono.h"
#include "model/Ventana.h"
#include "model/bdPoligonos.h"
#include "platform/PuertoUI.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

namespace {

constexpr unsigned char kTipoVentana = 4;

struct Destino {
    const char* sufijo;
    unsigned char codigo;
};

Destino destinoDe(TipoCambio tipo) {
    switch (tipo) {
        case TipoCambio::exterior: return {"_ME", 3};
        case TipoCambio::interior: return {"_PI", 5};
        case TipoCambio::cubierta: return {"_CUB", 8};
        case TipoCambio::terreno: return {"_TER", 6};
        case TipoCambio::medianera: return {"_MED", 5};
        case TipoCambio::trombe: return {"_MT", 41};
    }
    return {"_ME", 3};
}

// Horizontal: the unit normal's z above 0.9 in magnitude (exactly 0.9 is vertical).
bool horizontal(Muro& muro) {
    const Vector3* n = muro.dameCoordenadas().calcularNormal();
    return n && std::fabs(n->z) > 0.9f;
}

std::vector<ObjetoBase*> hijos(ObjetoBase& o) {
    std::vector<ObjetoBase*> v;
    for (int i = 0; i < o.dameNumeroHijos(); ++i) v.push_back(o.dameHijo(i));
    return v;
}

// The windows of the old surface into the new one, renamed after it.
void moverVentanas(Muro& viejo, Muro& nuevo) {
    for (ObjetoBase* v : hijos(viejo)) {
        const std::string nombre = nuevo.crearHijoNombreUnico(nuevo.dameNombre() + "_V", kTipoVentana);
        auto* copia = dynamic_cast<Ventana*>(nuevo.buscarPorNombre(nombre));
        if (!copia) continue;
        copia->copiar(v);
        copia->calcularCoordenadas();
        eliminarVentana(*v);
    }
}

// The neighbour of a new interior element: the last other space of the floor whose
// polygon has an edge through the midpoint of the element's first edge.
void buscarVecino(Muro& nuevo, Espacio& espacio) {
    ObjetoBase* planta = espacio.damePadre();
    if (!planta || nuevo.dameNumeroVertices() < 2) return;
    float x0, y0, z0, x1, y1, z1;
    nuevo.dameVertice(0, x0, y0, z0);
    nuevo.dameVertice(1, x1, y1, z1);
    const float mx = (x0 + x1) / 2, my = (y0 + y1) / 2;
    for (ObjetoBase* otro : hijos(*planta)) {
        if (otro == &espacio) continue;
        Poligono* poligono = dameBdPoligonos()->buscarPoligono(otro->damePoligono());
        if (!poligono || poligono->buscarLado(mx, my) < 0) continue;
        int multiplicado = 0;
        otro->dameEntero("Multiplicado", multiplicado);
        if (multiplicado)
            damePuertoUI().mostrar("Elimine el cerramiento, ya que pertenece a un espacio multiplicado", "Error",
                                   PuertoUI::Icono::error);
        else
            nuevo.ponTexto("Vecino", otro->dameNombre());
    }
}

// A Trombe wall takes the first glazing of the project's library, the one its dialog shows
// first; with none there it keeps "Ninguno", and the check before calculating names it.
void ponerAcristalamiento(Muro& trombe) {
    std::string actual;
    trombe.dameTexto("Acristalamiento", actual);
    if (!actual.empty() && actual != "Ninguno") return;
    ListaTextos nombres;
    if (bdAcristalamientos* lista = dameBdAcristalamientos(3)) lista->listarNombres(nombres);
    for (const std::string& n : nombres)
        if (!n.empty() && n != "Ninguno") {
            trombe.ponTexto("Acristalamiento", n);
            return;
        }
}

// The kind's own steps on the new surface.
void completar(TipoCambio tipo, Muro& viejo, Muro& nuevo, Espacio& espacio) {
    const Defectos& d = *Defectos::dameInstancia();
    nuevo.calcularCoordenadas();
    switch (tipo) {
        case TipoCambio::exterior:
            nuevo.ponTexto("Construcci\xF3n", horizontal(nuevo) ? d.ForjadosExteriores : d.PEConstruccionV);
            for (ObjetoBase* v : hijos(nuevo))
                if (auto* ventana = dynamic_cast<Ventana*>(v)) ventana->calcularCoordenadas();
            break;
        case TipoCambio::terreno:
            nuevo.ponTexto("Construcci\xF3n", horizontal(nuevo) ? d.ForjadosTerreno : d.TEConstruccion);
            break;
        case TipoCambio::cubierta:
            nuevo.ponTexto("Construcci\xF3n", d.CUConstruccion);
            moverVentanas(viejo, nuevo);
            break;
        case TipoCambio::interior:
            nuevo.ponTexto("Construcci\xF3n", d.ParticionesInterioresConstruccion);
            if (auto* p = dynamic_cast<ParedInterior*>(&nuevo)) p->ponComprobarRequisitos(false);
            buscarVecino(nuevo, espacio);
            break;
        case TipoCambio::medianera:
            nuevo.ponTexto("TipoParamento", "ADIABATICO");
            nuevo.ponTexto("Construcci\xF3n", dameVersion().dameCodigoVersion() == 7 ? std::string("LAY_referencia_CMedianera")
                                                                                     : d.MedianerasConstruccion);
            if (auto* p = dynamic_cast<ParedInterior*>(&nuevo)) p->ponComprobarRequisitos(true);
            break;
        case TipoCambio::trombe: ponerAcristalamiento(nuevo); break;
    }
}

std::string listaEspacios(const std::vector<Espacio*>& espacios) {
    std::vector<std::string> nombres;
    for (Espacio* e : espacios) nombres.push_back(e->dameNombre());
    return Util::enumerar(nombres);
}

// A roof, a floor on the ground or an exterior floor where a space stands across the slab
// would leave that space's ceiling or floor open: refused, naming the space, before anything
// changes.
bool separaEspacios(Muro& muro, TipoCambio tipo, Espacio& espacio) {
    // An interior floor or ceiling where no space stands across would name none.
    if (tipo == TipoCambio::interior && piezas::proyeccionHorizontal(muro))
        if (ObjetoBase* edificio = Edificio::dameInstanciaExistente();
            edificio && espaciosEnfrente(*edificio, espacio, muro).empty()) {
            damePuertoUI().mostrar("El forjado " + muro.dameNombre() + " de " + espacio.dameNombre() +
                                       " no da a ning\xFAn espacio: no puede ser un cerramiento interior.",
                                   "Informaci\xF3n", PuertoUI::Icono::informacion);
            return true;
        }
    const char* clase = tipo == TipoCambio::cubierta  ? "una cubierta"
                        : tipo == TipoCambio::terreno ? "un cerramiento en contacto con el terreno"
                        : tipo == TipoCambio::exterior ? "un cerramiento exterior"
                                                       : nullptr;
    ObjetoBase* edificio = Edificio::dameInstanciaExistente();
    if (!clase || !edificio) return false;
    const std::vector<Espacio*> enfrente = espaciosEnfrente(*edificio, espacio, muro);
    if (enfrente.empty()) return false;
    const bool arriba = piezas::estaArriba(espacio, muro);
    const std::string otros = listaEspacios(enfrente);
    const bool varios = enfrente.size() > 1;
    damePuertoUI().mostrar("El forjado " + muro.dameNombre() + " separa " + espacio.dameNombre() + " de " + otros +
                               (varios ? ", que est\xE1n " : ", que est\xE1 ") + (arriba ? "encima" : "debajo") +
                               ": no puede ser " + clase + ". Elimine antes " + (varios ? "los espacios " : "el espacio ") +
                               otros + " o cambie su contorno.",
                           "Informaci\xF3n", PuertoUI::Icono::informacion);
    return true;
}

// The change itself; the surface's floor and those around it are then derived again when
// it lay flat (a roof, a slab, a floor).
Muro* cambiar(Muro& muro, TipoCambio tipo, Espacio& espacio, const std::function<void(Muro&)>& ajustar) {
    const bool horizontalAntes = piezas::proyeccionHorizontal(muro) != nullptr;
    const Destino destino = destinoDe(tipo);
    const std::string nombre = espacio.crearHijoNombreUnico(espacio.dameNombre() + destino.sufijo, destino.codigo);
    auto* nuevo = dynamic_cast<Muro*>(espacio.buscarPorNombre(nombre));
    if (!nuevo) return nullptr;
    nuevo->copiar(&muro);
    completar(tipo, muro, *nuevo, espacio);
    eliminarMuro(muro);
    if (ajustar) ajustar(*nuevo);
    ObjetoBase* edificio = Edificio::dameInstanciaExistente();
    Planta* planta = dynamic_cast<Planta*>(espacio.damePadre());
    if (edificio && planta && (horizontalAntes || piezas::proyeccionHorizontal(*nuevo)))
        derivarForjados(*edificio, {planta});
    return nuevo;
}

// A surface with windows is not turned against the ground, nor into a party wall, which
// opens to no outside: refused, the party wall naming the windows.
bool conVentanas(Muro& muro, TipoCambio tipo) {
    if (muro.dameNumeroHijos() == 0) return false;
    if (tipo == TipoCambio::terreno) {
        damePuertoUI().mostrar("Elimine las ventanas que pertenecen al cerramiento antes de cambiar el tipo",
                               "Informaci\xF3n", PuertoUI::Icono::informacion);
        return true;
    }
    if (tipo != TipoCambio::medianera) return false;
    std::vector<std::string> ventanas;
    for (ObjetoBase* h : hijos(muro))
        if (dynamic_cast<Ventana*>(h)) ventanas.push_back(h->dameNombre());
    if (ventanas.empty()) return false;
    const bool varias = ventanas.size() > 1;
    damePuertoUI().mostrar("El cerramiento " + muro.dameNombre() + (varias ? " tiene las ventanas " : " tiene la ventana ") +
                               Util::enumerar(ventanas) +
                               ": no puede ser una medianera, que no da al exterior. Elimine antes " +
                               (varias ? "las ventanas." : "la ventana."),
                           "Informaci\xF3n", PuertoUI::Icono::informacion);
    return true;
}

// Only what reaches down to the ground's level or below touches the ground: an element wholly
// above it (a terrace, a wall of an upper floor) is refused, naming it and its height.
bool sobreElTerreno(Muro& muro, TipoCambio tipo) {
    constexpr float kTolerancia = 0.01f;   // m
    const auto& puntos = muro.dameCoordenadas().damePuntos();
    if (tipo != TipoCambio::terreno || puntos.empty()) return false;
    float bajo = puntos[0].z;
    for (const Point3& p : puntos) bajo = std::min(bajo, p.z);
    if (bajo <= kTolerancia) return false;
    char altura[32];
    std::snprintf(altura, sizeof altura, "%.2f", double(bajo));
    damePuertoUI().mostrar("El cerramiento " + muro.dameNombre() + " est\xE1 a " + altura +
                               " m sobre el terreno: no puede ser un cerramiento en contacto con el terreno.",
                           "Informaci\xF3n", PuertoUI::Icono::informacion);
    return true;
}

}  // namespace

Muro* cambiarTipoMuro(Muro& muro, TipoCambio tipo) {
    auto* espacio = dynamic_cast<Espacio*>(muro.damePadre());
    // A slab between two spaces is told by the space across first: its height is beside the point.
    if (!espacio || conVentanas(muro, tipo) || separaEspacios(muro, tipo, *espacio) || sobreElTerreno(muro, tipo))
        return nullptr;
    return cambiar(muro, tipo, *espacio, {});
}

Muro* convertirElementoSingular(Muro& muro, TipoCambio tipo) {
    auto* espacio = dynamic_cast<Espacio*>(muro.damePadre());
    if (!espacio || conVentanas(muro, tipo)) return nullptr;
    return cambiar(muro, tipo, *espacio, [tipo](Muro& nuevo) {
        const Defectos& d = *Defectos::dameInstancia();
        if (tipo == TipoCambio::exterior) {
            nuevo.ponTexto("Construcci\xF3n", horizontal(nuevo) ? d.PEConstruccionH : d.PEConstruccionV);
            nuevo.calcularCoordenadas();
        } else if (tipo == TipoCambio::trombe) {
            nuevo.ponTexto("Construcci\xF3n", d.PEConstruccionV);
            nuevo.calcularCoordenadas();
        }
    });
}
