/*
 * Runs the modal dialog of each kind of element. Most functions follow one pattern: a form and a
 * view are built as locals, the view receives the element and the form, the form receives a
 * pointer to the view, and the view then shows itself until the dialog closes. The floor dialog
 * has no separate view: its form takes the element directly. Form and view do not outlive the
 * call; the element belongs to the caller.
 */
#include "DialogosElementos.h"

#include "TforVentanaDatosGenerales.h"
#include "TforVentanaEditarPlanta.h"
#include "TforVentanaEspacio.h"
#include "TforVentanaParedExterior.h"
#include "TforVentanaSombra.h"
#include "TforVentanaVentana.h"
#include "TforVentanasParedes.h"
#include "editor2d/nucleo/VistaDatosGenerales.h"
#include "editor2d/nucleo/VistaEspacio.h"
#include "editor2d/nucleo/VistaMuroCubierta.h"
#include "editor2d/nucleo/VistaParedExterior.h"
#include "editor2d/nucleo/VistaSombra.h"
#include "editor2d/nucleo/VistaVentana.h"
#include "editor2d/nucleo/VistasParedes.h"

namespace {

// Create the view on its form, show it modally, destroy both.
template <class Forma, class VistaDe, class Elemento>
void abrir(Elemento& elemento, QWidget* padre) {
    // The form comes first because the view is built on it. Locals are destroyed in reverse order,
    // so the view goes while its form still exists.
    Forma forma(padre);
    VistaDe vista(elemento, forma);
    // The form must know its view before it is shown, as mostrar does not return until the dialog
    // is closed.
    forma.ponVista(&vista);
    vista.mostrar();
}

}  // namespace

void editarParedExterior(ParedExterior& pared, QWidget* padre) {
    // Written out because this form receives its view through ponVistaPared, whereas `abrir` calls
    // ponVista.
    TforVentanaParedExterior forma(padre);
    VistaParedExterior vista(pared, forma);
    forma.ponVistaPared(&vista);
    vista.mostrar();
}

void editarParedInterior(ParedInterior& pared, QWidget* padre) {
    abrir<TforVentanaParedInterior, VistaParedInterior>(pared, padre);
}

void editarParedContactoTerreno(ParedContactoTerreno& pared, QWidget* padre) {
    abrir<TforVentanaParedContactoTerreno, VistaParedContactoTerreno>(pared, padre);
}

void editarParedTrombe(ParedTrombe& pared, QWidget* padre) {
    abrir<TforVentanaParedTrombe, VistaParedTrombe>(pared, padre);
}

void editarDatosGenerales(DatosGenerales& datos, const std::string& localidadProyecto, QWidget* padre) {
    TforVentanaDatosGenerales forma(padre);
    VistaDatosGenerales vista(datos, forma);
    // Handed over before the dialog opens, so that the view already has it when the user accepts.
    vista.ponLocalidadProyecto(localidadProyecto);
    forma.ponVista(&vista);
    vista.mostrar();
}

void editarPlanta(Planta& planta, QWidget* padre) {
    TforVentanaEditarPlanta forma(padre, planta);
    forma.exec();
}

void editarEspacio(Espacio& espacio, QWidget* padre) { abrir<TforVentanaEspacio, VistaEspacio>(espacio, padre); }

void editarVentana(Ventana& ventana, QWidget* padre) { abrir<TforVentanaVentana, VistaVentana>(ventana, padre); }

void editarMuroCubierta(MuroCubierta& elemento, QWidget* padre) {
    // Same steps as for the exterior wall, whose ponVistaPared this form shares.
    TforVentanaMuroCubierta forma(padre);
    VistaMuroCubierta vista(elemento, forma);
    forma.ponVistaPared(&vista);
    vista.mostrar();
}

void editarSombra(ElementoSombra& sombra, QWidget* padre) { abrir<TforVentanaSombra, VistaSombra>(sombra, padre); }
