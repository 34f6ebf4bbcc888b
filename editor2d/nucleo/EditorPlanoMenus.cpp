// The plan editor's right-click menus: what lies under the pointer, and the commands of
// the space, shade and line menus.
#include "common/Cambios.h"
#include "editor2d/nucleo/EditorPlano.h"
#include "model/Edificio.h"
#include "model/Espacio.h"
#include "model/Linea.h"
#include "model/Muro.h"
#include "model/Planta.h"
#include "model/Poligono.h"
#include "model/Sombra.h"
#include "model/bdLineas.h"
#include "model/bdSombras.h"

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

ObjetoBase* EditorPlano::definirSuelo(const std::string& clase, int tipo) {
    Espacio* espacio = dameEspacioActual();
    return espacio ? sustituir(espacio->dameSuelo(), clase, tipo) : nullptr;
}

ObjetoBase* EditorPlano::definirTecho(const std::string& clase, int tipo) {
    Espacio* espacio = dameEspacioActual();
    return espacio ? sustituir(espacio->dameTecho(), clase, tipo) : nullptr;
}

ObjetoBase* EditorPlano::definirTechoExterior() {
    Espacio* espacio = dameEspacioActual();
    if (!espacio) return nullptr;
    ObjetoBase* techo = espacio->dameTecho();
    if (techo && techo->dameTipo() == 8) return techo;
    if (techo) {
        techo->borrarActor3D();
        espacio->eliminarHijo(techo);
    }
    return sustituir(nullptr, "TechoExterior", 3);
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
