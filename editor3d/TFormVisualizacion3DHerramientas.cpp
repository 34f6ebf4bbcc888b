// The 3D editor's window, shade and auxiliary-line tools, the right-button menu of the
// drawing tools as it opens, and its "Nuevo Elemento" and "Fin".
#include "TFormVisualizacion3D.h"

#include "common/Cambios.h"
#include "editor3d/nucleo/DivisionEspacios.h"
#include "model/Edificio.h"
#include "platform/PuertoUI.h"
#include "platform/qt/TextoQt.h"

#include <QAction>
#include <QMenu>
#include <QStatusBar>
#include <QToolBar>
#include <QVTKOpenGLNativeWidget.h>

namespace {

void informar(const std::string& texto, const char* titulo = "Informaci\xF3n") {
    damePuertoUI().mostrar(texto, titulo,
                           std::string(titulo) == "Error" ? PuertoUI::Icono::error : PuertoUI::Icono::informacion);
}

QAction* itemDe(QMenu* menu, const char* caption) {
    for (QAction* a : menu->actions())
        if (a->text() == aUnicode(caption)) return a;
    return nullptr;
}

}  // namespace

// Not while a floor or a space is being drawn: `elemento` names what the user wanted.
bool TFormVisualizacion3D::sinPlantaNiEspacioEnCurso(const char* elemento) {
    if (estado_.modoCrearPlanta) informar(std::string("Termine de crear la Planta antes de crear ") + elemento);
    else if (estado_.modoCrearEspacio) informar(std::string("Termine de crear el Espacio antes de crear ") + elemento);
    return !estado_.modoCrearPlanta && !estado_.modoCrearEspacio;
}

// The singular element being drawn is finished and its tool left.
void TFormVisualizacion3D::cerrarCerramientosSingulares() {
    if (estado_.modoCerramientoSingular) elementos_->btnCrearCubiertasClick();
}

// Floors and spaces are no longer drawn: their buttons and the vertex tools raised.
void TFormVisualizacion3D::soltarPlantaYEspacio() {
    ponerHerramienta("btnCrearPlanta", &EstadoEditor::modoCrearPlanta, false);
    ponerHerramienta("btnCrearEspacio", &EstadoEditor::modoCrearEspacio, false);
    ponerHerramientasVertice(false);
}

// The click toggled the button; the tool's state puts it back. Whether it was down.
bool TFormVisualizacion3D::antesDelClic(const char* boton, bool EstadoEditor::*modo) {
    const bool abajo = !acciones_[boton]->isChecked();
    ponerHerramienta(boton, modo, abajo);
    return abajo;
}

// A second click ends the tool.
void TFormVisualizacion3D::terminarHerramienta(const char* boton, bool EstadoEditor::*modo) {
    ponerHerramienta(boton, modo, false);
    BarraEstado_->showMessage(" ");
}

// A line tool goes on: no half-drawn line kept (the clicked tool's button then stays
// down), no floor or space being drawn (the two guards' texts are crossed, as the users
// know them); a singular element is finished.
bool TFormVisualizacion3D::lineaPuedeEmpezar(const char* boton, bool EstadoEditor::*modo) {
    if (lineas_->cancelarLineaPendiente()) {
        ponerHerramienta(boton, modo, true);
        return false;
    }
    if (estado_.modoCrearEspacio) informar("Termine de crear el Espacio antes de crear una nueva Planta");
    else if (estado_.modoCrearPlanta) informar("Termine de crear la Planta antes de crear un nuevo Espacio");
    if (estado_.modoCrearEspacio || estado_.modoCrearPlanta) return false;
    cerrarCerramientosSingulares();
    return true;
}

QAction* TFormVisualizacion3D::itemVentanas(const char* nombre) const {
    return menus_.at("PopupVentanas")->findChild<QAction*>(nombre);
}

void TFormVisualizacion3D::btnCrearVentanaClick() {
    // While "Seleccionar espacio" holds the button down, a click starts the tool again.
    const bool definiendo = antesDelClic("btnCrearVentana", &EstadoEditor::modoVentana) &&
                            itemVentanas("btnDefinirVentana")->isChecked();
    estado_.modoVentana = definiendo;
    if (lineas_->cancelarLineaPendiente()) return;
    if (!sinPlantaNiEspacioEnCurso("una Ventana")) return;
    cerrarCerramientosSingulares();
    ponerHerramienta("btnBorrar", &EstadoEditor::modoBorrarVertices, false);
    ponerHerramienta("btnHacha", &EstadoEditor::modoDividirEspacios, false);
    if (definiendo) return terminarHerramienta("btnCrearVentana", &EstadoEditor::modoVentana);
    dameCambios().ponBooleano("Cambios", 1);
    ponerHerramienta("btnCrearVentana", &EstadoEditor::modoVentana, true);
    btnDefinirVentanaClick();
    soltarPlantaYEspacio();
    // A press in a camera mode moves the view and never reaches a wall: free rotation is
    // left too, so that the window tool takes the next drag.
    soltarCamara();
    BarraEstado_->showMessage(
        aUnicode("Creando Ventanas. Pulse el rat\xF3n en el comienzo de la misma y lev\xE1ntelo al final"));
}

void TFormVisualizacion3D::btnDefinirVentanaClick() {
    estado_.modoVentana = acciones_["btnCrearVentana"]->isChecked();
    itemVentanas("btnDefinirVentana")->setChecked(true);
    itemVentanas("btnSeleccionarEspacio")->setChecked(false);
}

void TFormVisualizacion3D::btnSeleccionarEspacioClick() {
    estado_.modoVentana = false;
    itemVentanas("btnDefinirVentana")->setChecked(false);
    itemVentanas("btnSeleccionarEspacio")->setChecked(true);
}

// "Fin" of the window menu: the window tool only; the prompt stays.
void TFormVisualizacion3D::btnFin3Click() { ponerHerramienta("btnCrearVentana", &EstadoEditor::modoVentana, false); }

void TFormVisualizacion3D::btnSombraClick() {
    const bool abajo = antesDelClic("btnSombra", &EstadoEditor::modoSombra);
    if (lineas_->cancelarLineaPendiente()) return;
    if (!sinPlantaNiEspacioEnCurso("Sombras")) return;
    ponerHerramienta("btnHacha", &EstadoEditor::modoDividirEspacios, false);
    if (abajo) return terminarHerramienta("btnSombra", &EstadoEditor::modoSombra);
    dameCambios().ponBooleano("Cambios", 1);
    ponerHerramienta("btnSombra", &EstadoEditor::modoSombra, true);
    BarraEstado_->showMessage(aUnicode("Creando Sombras Lejanas. Pulse el bot\xF3n izquierdo del rat\xF3n en el primer "
                                       "extremo, y su\xE9ltelo en el segundo"));
    soltarPlantaYEspacio();
    soltarCamara();
    ponerHerramienta("btnLineaCumbre", &EstadoEditor::modoLinea3D, false);
    ponerHerramienta("btnLinea", &EstadoEditor::modoLinea2D, false);
    ponerHerramienta("btnCrearVentana", &EstadoEditor::modoVentana, false);
    if (estado_.modoForjado) elementos_->btnForjadosClick();
    cerrarCerramientosSingulares();
}

void TFormVisualizacion3D::btnLineaClick() {
    const bool abajo = antesDelClic("btnLinea", &EstadoEditor::modoLinea2D);
    if (!lineaPuedeEmpezar("btnLinea", &EstadoEditor::modoLinea2D)) return;
    ponerHerramientasVertice(false);
    ponerHerramienta("btnHacha", &EstadoEditor::modoDividirEspacios, false);
    ponerHerramienta("btnLineaCumbre", &EstadoEditor::modoLinea3D, false);
    if (abajo) return terminarHerramienta("btnLinea", &EstadoEditor::modoLinea2D);
    dameCambios().ponBooleano("Cambios", 1);
    if (estado_.plantaActual.empty())
        return informar("Debe seleccionar una planta antes de crear L\xEDneas Auxiliares", "Error");
    BarraEstado_->showMessage(
        aUnicode("Creando L\xEDnea Auxiliar. Pulse el rat\xF3n para definir cada extremo de la l\xEDnea"));
    ponerHerramienta("btnLinea", &EstadoEditor::modoLinea2D, true);
    soltarPlantaYEspacio();
    soltarZoomYDesplazar();
}

void TFormVisualizacion3D::btnLineaCumbreClick() {
    const bool abajo = antesDelClic("btnLineaCumbre", &EstadoEditor::modoLinea3D);
    if (!lineaPuedeEmpezar("btnLineaCumbre", &EstadoEditor::modoLinea3D)) return;
    soltarPlantaYEspacio();
    soltarZoomYDesplazar();
    ponerHerramienta("btnLinea", &EstadoEditor::modoLinea2D, false);
    ponerHerramienta("btnCrearVentana", &EstadoEditor::modoVentana, false);
    ponerHerramienta("btnHacha", &EstadoEditor::modoDividirEspacios, false);
    if (abajo) return terminarHerramienta("btnLineaCumbre", &EstadoEditor::modoLinea3D);
    dameCambios().ponBooleano("Cambios", 1);
    BarraEstado_->showMessage(aUnicode("Creando Linea Auxiliar 3D. Pulse el rat\xF3n para definir cada extremo de la "
                                       "l\xEDnea. Luego introduzca las cotas"));
    ponerHerramienta("btnLineaCumbre", &EstadoEditor::modoLinea3D, true);
}

// Zoom and pan give the mouse back to the tools; free rotation stays as it is.
void TFormVisualizacion3D::soltarZoomYDesplazar() {
    for (const char* n : {"btnMover", "btnZoom3", "btnDesplazar3"}) acciones_[n]->setChecked(false);
    estado_.btnMover = estado_.modoZoom = estado_.modoDesplazar = false;
    estado_.modoCamara = estado_.modoTrackball;
    aplicarNavegacion();
}

// The menu of the drawing tools shows what the tool in use offers.
void TFormVisualizacion3D::PopupDerechoPopup() {
    QMenu* menu = menus_["PopupDerecho"];
    const QList<QAction*> items = menu->actions();
    // "Nuevo Elemento" and its separator: not for the 2D line tool.
    items.at(0)->setVisible(!estado_.btnLinea);
    items.at(1)->setVisible(!estado_.btnLinea);
    const std::pair<const char*, bool> camara[] = {
        {"Zoom", estado_.modoZoom}, {"Desplazar", estado_.modoDesplazar}, {"TrackBall", estado_.modoTrackball}};
    bool puntos = true;
    for (const auto& [caption, modo] : camara) {
        itemDe(menu, caption)->setChecked(modo);
        puntos = puntos && !modo;
    }
    itemDe(menu, "Definir Puntos")->setChecked(puntos);
    // "Tipo de Elemento" and the separator before it: only for the singular elements.
    QAction* tipo = itemDe(menu, "Tipo de Elemento");
    tipo->setVisible(estado_.btnCrearCubiertas);
    items.at(items.indexOf(tipo) - 1)->setVisible(estado_.btnCrearCubiertas);
}

void TFormVisualizacion3D::PopUpZoomPopup() {
    QMenu* menu = menus_["PopUpZoom"];
    itemDe(menu, "Zoom")->setChecked(estado_.modoZoom);
    itemDe(menu, "Desplazar")->setChecked(estado_.modoDesplazar);
    itemDe(menu, "TrackBall")->setChecked(estado_.modoTrackball);
}

// "Nuevo Elemento": the element being drawn is ended and the tool waits for the next.
void TFormVisualizacion3D::btnNuevoElementoClick() {
    if (estado_.modoCrearEspacio) btnCrearEspacioClick(false);
    else if (estado_.modoCrearPlanta) btnCrearPlanta1Click(false);
    else if (estado_.modoCerramientoSingular) elementos_->terminarElemento();
    else if (estado_.modoDividirEspacios && !cerrarDivisionClick()) return;
    rellenarArbolSiVisible();
}

// The open dividing line closed and applied; false without a current floor.
bool TFormVisualizacion3D::cerrarDivisionClick() {
    cerrarDivision(estado_.plantaActual);
    lineas_->redibujar();
    Edificio* edificio = Edificio::dameInstanciaExistente();
    return edificio && !estado_.plantaActual.empty() && edificio->buscarPorNombre(estado_.plantaActual);
}

// "Fin" of the drawing tools' menu: the camera tools end, then every drawing tool,
// finishing or discarding what is half drawn. The slab, window and shade tools and the
// ruler have menus or buttons of their own and stay as they are.
bool TFormVisualizacion3D::btnFinClick() {
    btnFin1Click();
    cerrarCerramientosSingulares();
    if (estado_.modoCrearEspacio) btnCrearEspacioClick();
    if (estado_.modoCrearPlanta) terminarPlantaDibujada();
    if (estado_.modoDividirEspacios) {
        ponerHerramienta("btnHacha", &EstadoEditor::modoDividirEspacios, false);
        cerrarDivisionClick();
    }
    // A kept half-drawn line keeps the line tools.
    if (lineas_->cancelarLineaPendiente()) return false;
    for (const auto& [boton, modo] : {std::pair{"btnLinea", &EstadoEditor::modoLinea2D},
                                      {"btnLineaCumbre", &EstadoEditor::modoLinea3D},
                                      {"btnCrearEspacio", &EstadoEditor::modoCrearEspacio},
                                      {"btnCrearCubiertas", &EstadoEditor::modoCerramientoSingular},
                                      {"btnCrearPlanta", &EstadoEditor::modoCrearPlanta}})
        ponerHerramienta(boton, modo, false);
    ponerHerramientasVertice(false);
    vista_->dameVistaVTK()->unsetCursor();
    rellenarArbolSiVisible();
    return true;
}
