// The plan editor's right-click menus: what lies under the pointer, and the commands of
// the space, shade and line menus.
#include "common/Cambios.h"
#include "common/Util.h"
#include "editor2d/nucleo/EditorPlano.h"
#include "model/DerivacionForjados.h"
#include "model/Edificio.h"
#include "model/Espacio.h"
#include "model/Linea.h"
#include "model/Muro.h"
#include "model/Planta.h"
#include "model/PiezasHorizontales.h"
#include "model/Poligono.h"
#include "model/Sombra.h"
#include "model/bdLineas.h"
#include "model/bdSombras.h"
#include "platform/PuertoUI.h"

namespace {

template <class T>
std::vector<T*> hijosDe(ObjetoBase& o) {
    std::vector<T*> hijos;
    for (int i = 0; i < o.dameNumeroHijos(); ++i)
        if (auto* h = dynamic_cast<T*>(o.dameHijo(i))) hijos.push_back(h);
    return hijos;
}

void marcarCambio() { dameCambios().ponBooleano("Cambios", 1); }

// The vertical element standing on side `lado` (from 0) of the space: the one whose
// "Origen" names that side, whatever its name.
ObjetoBase* elementoDelLado(Espacio& espacio, int lado) {
    const std::string origen = "ESPCO-V" + std::to_string(lado + 1);
    for (ObjetoBase* h : hijosDe<ObjetoBase>(espacio)) {
        std::string o;
        h->dameTexto("Origen", o);
        if (o == origen) return h;
    }
    return nullptr;
}

// A roof, an exterior floor or a floor on the ground where a space of the floor above or
// below stands across the side would leave that space's floor or ceiling open: refused,
// naming it, before anything changes (as "Cambiar a..." in 3D refuses it). A slab to
// another space where none stands across would name none: refused too (as the 3D slab tool
// refuses it).
bool separaEspacios(ObjetoBase& edificio, Espacio& espacio, bool techo, int tipo) {
    // A space still being drawn has no slabs yet: they are laid when it is finished.
    if (!piezas::participa(espacio)) {
        damePuertoUI().mostrar("El espacio " + espacio.dameNombre() + " se est\xE1 dibujando: term\xEDnelo antes de definir su " +
                                   (techo ? "techo." : "suelo."),
                               "Informaci\xF3n", PuertoUI::Icono::informacion);
        return true;
    }
    const std::vector<Espacio*> enfrente = espaciosEnfrenteDeLado(edificio, espacio, techo);
    if (tipo == 5 && enfrente.empty()) {
        damePuertoUI().mostrar(std::string(techo ? "El techo de " : "El suelo de ") + espacio.dameNombre() +
                                   " no da a ning\xFAn espacio: no puede ser un forjado a otro espacio.",
                               "Informaci\xF3n", PuertoUI::Icono::informacion);
        return true;
    }
    if (tipo == 5 || enfrente.empty()) return false;
    std::vector<std::string> nombres;
    for (Espacio* e : enfrente) nombres.push_back(e->dameNombre());
    const std::string otros = Util::enumerar(nombres);
    const bool varios = enfrente.size() > 1;
    const char* clase = tipo == 6 ? "un cerramiento en contacto con el terreno"
                        : techo   ? "una cubierta"
                                  : "un cerramiento exterior";
    damePuertoUI().mostrar(std::string(techo ? "El techo de " : "El suelo de ") + espacio.dameNombre() + " da a " +
                               otros + (varios ? ", que est\xE1n " : ", que est\xE1 ") +
                               (techo ? "encima" : "debajo") + ": no puede ser " + clase + ". Elimine antes " +
                               (varios ? "los espacios " : "el espacio ") + otros + " o cambie su contorno.",
                           "Informaci\xF3n", PuertoUI::Icono::informacion);
    return true;
}

// Where a space stands across the side, the slabs of the space's floor and those around it
// derived again around what a menu item made: the element that holds the side then (null
// when none does). With none across, what the user chose stays as made.
ObjetoBase* seguirForjadosDe(ObjetoBase& edificio, Espacio& espacio, ObjetoBase* hecho) {
    auto* planta = dynamic_cast<Planta*>(espacio.damePadre());
    if (!hecho || !planta) return hecho;
    const std::string nombre = hecho->dameNombre();
    const bool techo = hecho == espacio.dameTecho();
    if (espaciosEnfrenteDeLado(edificio, espacio, techo).empty()) return hecho;
    derivarForjados(edificio, {planta});
    if (ObjetoBase* sigue = espacio.buscarPorNombre(nombre)) return sigue;
    return techo ? espacio.dameTecho() : espacio.dameSuelo();
}

}  // namespace

EditorPlano::Menu EditorPlano::menuEnPunto(double x, double y) {
    const float fx = static_cast<float>(x), fy = static_cast<float>(y);
    for (Sombra* s : hijosDe<Sombra>(*dameBdSombras()))
        if (s->puntoSobreBase(fx, fy)) {
            sombraSeleccionada = s;
            return Menu::sombra;
        }
    for (Linea* l : hijosDe<Linea>(*dameBdLineas()))
        if (l->puntoCercano(Point3(fx, fy, 0))) {
            lineaSeleccionada = l;
            return Menu::linea;
        }
    if (!poligonoActual || plantaActual.empty()) return Menu::exterior;
    double xp = x, yp = y;
    rejilla.colocacion.aPropio(x, y, xp, yp);
    if (!espacioActual.empty()) {
        switch (poligonoActual->localizarPunto(static_cast<float>(xp), static_cast<float>(yp))) {
            case 1: return Menu::espacio;
            case 2: return Menu::ninguno;
            case 3: return Menu::lado;
            default: return Menu::exterior;
        }
    }
    return poligonoActual->contienePunto(fx, fy, true) ? Menu::planta : Menu::exterior;
}

bool EditorPlano::esPrimeraPlanta(const std::string& nombre) const {
    Planta* planta = damePlanta(nombre);
    if (!planta) return false;
    std::string anterior;
    planta->dameTexto("PlantaAnterior", anterior);
    return anterior == "Ninguna" || anterior.empty();
}

bool EditorPlano::hayPlantaPosterior() const {
    const ListaTextos plantas = nombresPlantas();
    for (std::size_t i = 0; i < plantas.size(); ++i)
        if (plantas[i] == plantaActual) return i + 1 < plantas.size();
    return false;
}

bool EditorPlano::tieneTecho() const {
    Espacio* espacio = dameEspacioActual();
    return espacio && espacio->dameTecho() != nullptr;
}

// `actual` (when not of `tipo`) is removed from the current space and an element of
// `clase` made in its place, with its vertices computed.
ObjetoBase* EditorPlano::sustituir(ObjetoBase* actual, const std::string& clase, int tipo) {
    Espacio* espacio = dameEspacioActual();
    if (!espacio) return nullptr;
    if (actual && actual->dameTipo() == tipo) return actual;
    if (actual) {
        actual->borrarActor3D();
        espacio->eliminarHijo(actual);
    }
    ObjetoBase* nuevo = espacio->crearSuperficie(clase, tipo);
    if (auto* m = dynamic_cast<Muro*>(nuevo)) m->calcularCoordenadas();
    marcarCambio();
    return nuevo;
}

// The space menu's floor and ceiling items go through the same guard and derivation as
// "Cambiar a..." in 3D: refused where a space across would be left open, else made and the
// slabs derived again around them.
ObjetoBase* EditorPlano::definirSuelo(const std::string& clase, int tipo) {
    Espacio* espacio = dameEspacioActual();
    if (!espacio || separaEspacios(*edificio(), *espacio, false, tipo)) return nullptr;
    return seguirForjadosDe(*edificio(), *espacio, sustituir(espacio->dameSuelo(), clase, tipo));
}

ObjetoBase* EditorPlano::definirTecho(const std::string& clase, int tipo) {
    Espacio* espacio = dameEspacioActual();
    if (!espacio || separaEspacios(*edificio(), *espacio, true, tipo)) return nullptr;
    return seguirForjadosDe(*edificio(), *espacio, sustituir(espacio->dameTecho(), clase, tipo));
}

ObjetoBase* EditorPlano::definirTechoExterior() {
    Espacio* espacio = dameEspacioActual();
    if (!espacio || separaEspacios(*edificio(), *espacio, true, 3)) return nullptr;
    ObjetoBase* techo = espacio->dameTecho();
    if (techo && techo->dameTipo() == 8) return techo;
    if (techo) {
        techo->borrarActor3D();
        espacio->eliminarHijo(techo);
    }
    return seguirForjadosDe(*edificio(), *espacio, sustituir(nullptr, "TechoExterior", 3));
}


ObjetoBase* EditorPlano::definirContorno(const std::string& clase, int tipo) {
    Espacio* espacio = dameEspacioActual();
    if (!espacio || !poligonoActual) return nullptr;
    int lado = 0;
    poligonoActual->dameEntero("Contorno", lado);
    espacio->ponEntero("Contorno", lado);
    return sustituir(elementoDelLado(*espacio, lado), clase, tipo);
}

bool EditorPlano::ponTipoEspacio(const std::string& tipo) {
    Espacio* espacio = dameEspacioActual();
    if (!espacio) return false;
    espacio->ponTexto("TipoEspacio", tipo);
    marcarCambio();
    return true;
}

bool EditorPlano::eliminarSombra() {
    if (!sombraSeleccionada) return false;
    sombraSeleccionada->borrarActor3D();
    dameBdSombras()->eliminarHijo(sombraSeleccionada);
    sombraSeleccionada = nullptr;
    marcarCambio();
    return true;
}

bool EditorPlano::eliminarLinea() {
    if (!lineaSeleccionada) return false;
    dameBdLineas()->eliminarHijo(lineaSeleccionada);
    lineaSeleccionada = nullptr;
    marcarCambio();
    return true;
}
