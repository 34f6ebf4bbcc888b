#include "EliminacionElementos.h"

#include "common/Cambios.h"
#include "model/DerivacionForjados.h"
#include "model/Edificio.h"
#include "model/Espacio.h"
#include "model/Planta.h"
#include "model/Linea.h"
#include "model/PoliLinea.h"
#include "model/bdBuildingShades.h"
#include "model/bdLineas.h"
#include "model/bdPoliLineas.h"
#include "model/Poligono.h"
#include "model/bdPoligonos.h"
#include "model/bdSombras.h"
#include "platform/PuertoUI.h"

#include <string>
#include <vector>

namespace {

std::string texto(ObjetoBase& o, const char* clave) {
    std::string v;
    o.dameTexto(clave, v);
    return v;
}

// Out of the scene, out of its parent, freed.
void quitar(ObjetoBase& o) {
    o.borrarActor3D();
    if (ObjetoBase* padre = o.damePadre()) padre->eliminarHijo(&o);
}

// The owner out of the model, and its polygon with it unless another element of the
// building names it too (counted while the owner is still there).
void quitarConPoligono(ObjetoBase& duenno) {
    const std::string nombre = texto(duenno, "Poligono");
    Edificio* edificio = Edificio::dameInstanciaExistente();
    const bool compartido = nombre.empty() || !edificio || edificio->contarUsosPoligono(nombre) > 1;
    quitar(duenno);
    if (compartido) return;
    bdPoligonos* lista = dameBdPoligonos();
    if (ObjetoBase* p = lista->buscarPoligono(nombre)) lista->eliminarHijo(p);
}

std::vector<ObjetoBase*> hijos(ObjetoBase& o) {
    std::vector<ObjetoBase*> v;
    for (int i = 0; i < o.dameNumeroHijos(); ++i) v.push_back(o.dameHijo(i));
    return v;
}

// Lines and polylines drawn on a floor go with it.
void quitarLineasDePlanta(const std::string& planta) {
    for (ObjetoBase* o : hijos(*dameBdLineas()))
        if (auto* l = dynamic_cast<Linea*>(o); l && l->propietarioPlanta == planta) quitar(*l);
    for (ObjetoBase* o : hijos(*dameBdPoliLineas()))
        if (auto* p = dynamic_cast<PoliLinea*>(o); p && p->plantaPropietaria == planta) quitar(*p);
}

// The space, its surfaces and their windows out of the model; its neighbours untouched.
void quitarEspacio(ObjetoBase& espacio) {
    for (ObjetoBase* muro : hijos(espacio)) {
        for (ObjetoBase* v : hijos(*muro)) quitar(*v);
        quitar(*muro);
    }
    quitarConPoligono(espacio);
}

}  // namespace

void eliminarVentana(ObjetoBase& ventana) { quitar(ventana); }

void eliminarMuro(ObjetoBase& muro) {
    for (ObjetoBase* v : hijos(muro)) quitar(*v);
    quitarConPoligono(muro);
}

void eliminarEspacio(ObjetoBase& espacio) {
    if (auto* e = dynamic_cast<Espacio*>(&espacio)) e->soltarVecinos();
    quitarEspacio(espacio);
}

bool eliminarPlanta(ObjetoBase& planta) {
    Edificio* edificio = Edificio::dameInstanciaExistente();
    if (!edificio) return false;
    const std::string nombre = planta.dameNombre();
    for (ObjetoBase* otra : hijos(*edificio))
        if (texto(*otra, "PlantaAnterior") == nombre) {
            damePuertoUI().mostrar(nombre + " es la planta anterior de " + otra->dameNombre() +
                                       ". Para eliminar esta planta debe eliminar antes " + otra->dameNombre(),
                                   "Error", PuertoUI::Icono::error);
            return false;
        }
    // The whole floor goes: no neighbour is left to close its edges.
    for (ObjetoBase* espacio : hijos(planta)) quitarEspacio(*espacio);
    quitarConPoligono(planta);
    quitarLineasDePlanta(nombre);
    return true;
}

void eliminarCerramientosDePlanta(Planta& planta) {
    for (ObjetoBase* espacio : hijos(planta))
        for (ObjetoBase* muro : hijos(*espacio)) eliminarMuro(*muro);
    if (Edificio* edificio = Edificio::dameInstanciaExistente()) derivarForjados(*edificio, {&planta});
}

// Every deletion marks the project changed (the model is no longer what was saved). A floor
// or a space gone, the slabs of the floor it stood on (or of its own floor) are made again:
// the roofs it covered come back.
bool eliminarElemento(int tipo, ObjetoBase& elemento) {
    bool hecho = true;
    Edificio* edificio = Edificio::dameInstanciaExistente();
    Planta* rehacer = nullptr;
    if (tipo == 1 && edificio) rehacer = dynamic_cast<Planta*>(edificio->buscarPorNombre(texto(elemento, "PlantaAnterior")));
    if (tipo == 2) rehacer = dynamic_cast<Planta*>(elemento.damePadre());
    switch (tipo) {
        case 1: hecho = eliminarPlanta(elemento); break;
        case 2: eliminarEspacio(elemento); break;
        case 3: case 5: case 6: case 8: case 40: case 41: eliminarMuro(elemento); break;
        case 4: eliminarVentana(elemento); break;
        case 7: case 39: case 61: quitar(elemento); break;
        default: hecho = false;
    }
    if (hecho && rehacer && edificio) derivarForjados(*edificio, {rehacer});
    if (hecho) dameCambios().ponBooleano("Cambios", 1);
    return hecho;
}
