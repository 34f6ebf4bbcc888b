// The camera tools of the 3D editor: the top tool bar's "Zoom", "Desplazar" and
// "Movimiento Libre", the hidden "Mover", the camera items of the right-button menus and
// the ruler. The rules are the headless core's (HerramientasCamara); this shows them.
#include "TFormVisualizacion3D.h"

#include "platform/qt/TextoQt.h"

#include <QAction>
#include <QMenu>
#include <QStatusBar>
#include <QVTKOpenGLNativeWidget.h>

namespace {

Qt::CursorShape formaDe(CursorEditor cursor) {
    switch (cursor) {
        case CursorEditor::zoom: return Qt::SplitVCursor;
        case CursorEditor::desplazar: return Qt::SizeAllCursor;
        case CursorEditor::mano: return Qt::PointingHandCursor;
        default: return Qt::ArrowCursor;
    }
}

}  // namespace

// The buttons and the menus' checks follow the modes; the pointer and the prompt follow
// the answer.
void TFormVisualizacion3D::aplicarCamara(const RespuestaCamara& respuesta) {
    acciones_["btnMover"]->setChecked(estado_.modoCamara);
    acciones_["btnZoom3"]->setChecked(estado_.modoZoom);
    acciones_["btnDesplazar3"]->setChecked(estado_.modoDesplazar);
    acciones_["btnTrackball3"]->setChecked(estado_.modoTrackball);
    const bool puntos = !estado_.modoZoom && !estado_.modoDesplazar && !estado_.modoTrackball;
    for (const char* nombre : {"PopupDerecho", "PopupForjados", "PopUpZoom"})
        for (QAction* a : menus_[nombre]->actions()) {
            if (a->text() == "Zoom") a->setChecked(estado_.modoZoom);
            else if (a->text() == "Desplazar") a->setChecked(estado_.modoDesplazar);
            else if (a->text() == "TrackBall") a->setChecked(estado_.modoTrackball);
            else if (a->text() == "Definir Puntos") a->setChecked(puntos);
        }
    QWidget* ventana = vista_->dameVistaVTK();
    if (respuesta.cursor == CursorEditor::normal) ventana->unsetCursor();
    else ventana->setCursor(formaDe(respuesta.cursor));
    if (respuesta.mensaje) BarraEstado_->showMessage(aUnicode(*respuesta.mensaje));
    aplicarNavegacion();
}

void TFormVisualizacion3D::ToolButton15Click() { aplicarCamara(botonCamara(estado_, EstadoEditor::Navegacion::zoom)); }

void TFormVisualizacion3D::ToolButton14Click() {
    aplicarCamara(botonCamara(estado_, EstadoEditor::Navegacion::desplazar));
}

void TFormVisualizacion3D::ToolButton16Click() {
    aplicarCamara(botonCamara(estado_, EstadoEditor::Navegacion::trackball));
}

void TFormVisualizacion3D::btnMoverClick() { aplicarCamara(botonMover(estado_)); }

void TFormVisualizacion3D::btnZoomClick() { aplicarCamara(itemCamara(estado_, EstadoEditor::Navegacion::zoom)); }

void TFormVisualizacion3D::btnDesplazarClick() {
    aplicarCamara(itemCamara(estado_, EstadoEditor::Navegacion::desplazar));
}

void TFormVisualizacion3D::btnTrackballClick() {
    aplicarCamara(itemCamara(estado_, EstadoEditor::Navegacion::trackball));
}

// Back to picking: the tool-bar camera goes too, or presses would still move the view.
void TFormVisualizacion3D::btnDefinirPuntosClick() {
    aplicarCamara(itemCamara(estado_, EstadoEditor::Navegacion::puntos));
}

void TFormVisualizacion3D::btnFin1Click() {
    soltarCamara();
    BarraEstado_->showMessage("");
}

void TFormVisualizacion3D::btnReglaClick() {
    QAction* regla = acciones_["btnRegla"];
    // The click toggled the button; the ruler's state decides.
    const bool midiendo = !regla->isChecked();
    soltarCamara();
    regla->setChecked(!midiendo);
    BarraEstado_->showMessage(
        midiendo ? QString(" ") : aUnicode("Pulse el rat\xF3n sobre los dos puntos entre los que quiere medir la distancia"));
}

// The camera items the right-button menus share, "Vista en Planta" and "Mostrar Planta
// Seleccionada".
void TFormVisualizacion3D::conectarNavegacion(QMenu* menu) {
    const std::pair<const char*, void (TFormVisualizacion3D::*)()> items[] = {
        {"Zoom", &TFormVisualizacion3D::btnZoomClick},
        {"Desplazar", &TFormVisualizacion3D::btnDesplazarClick},
        {"TrackBall", &TFormVisualizacion3D::btnTrackballClick},
        {"Definir Puntos", &TFormVisualizacion3D::btnDefinirPuntosClick},
        {"Mostrar Planta Seleccionada", &TFormVisualizacion3D::MostrarPlantaSeleccionada1Click},
    };
    for (QAction* a : menu->actions()) {
        for (const auto& [caption, manejador] : items)
            if (a->text() == caption) {
                a->setCheckable(std::string(caption) != "Mostrar Planta Seleccionada");
                connect(a, &QAction::triggered, this, manejador);
            }
        if (a->text() == "Vista en Planta") connect(a, &QAction::triggered, acciones_["PVPlanta"], &QAction::trigger);
    }
}
