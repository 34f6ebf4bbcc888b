// The floor list of the 3D editor: the current floor chosen outside the creation tools,
// and the Delete key deleting it with everything on it.
#include "TFormVisualizacion3D.h"

#include "app/EspacioTrabajo.h"
#include "app/Proyecto.h"
#include "climate/Descripcion.h"
#include "common/Cambios.h"
#include "editor3d/nucleo/EliminacionElementos.h"
#include "editor3d/nucleo/GeometriaEspacioTrabajo.h"
#include "model/Edificio.h"
#include "platform/PuertoUI.h"
#include "platform/qt/TextoQt.h"

#include <QAction>
#include <QComboBox>
#include <QKeyEvent>
#include <QMenu>

#include <cstdlib>
#include <functional>

namespace {

// The list's keys go to the editor first.
class FiltroTeclas : public QObject {
public:
    // The parent owns the filter and deletes it, so whatever the callback captures must live as
    // long as that parent.
    FiltroTeclas(QObject* padre, std::function<bool(QKeyEvent&)> tecla) : QObject(padre), tecla_(std::move(tecla)) {}
    bool eventFilter(QObject*, QEvent* evento) override {
        // The type is tested first, which makes the cast valid. Returning true swallows the key;
        // false lets the list handle it as usual.
        return evento->type() == QEvent::KeyPress && tecla_(*static_cast<QKeyEvent*>(evento));
    }

private:
    std::function<bool(QKeyEvent&)> tecla_;
};

}  // namespace

// Both the key filter and the change handler ask this, so a mode added here pins the current floor
// against keys and list choices alike.
bool TFormVisualizacion3D::creandoEnPlanta() const {
    return estado_.modoCrearPlanta || estado_.modoCrearEspacio || estado_.modoLinea2D || estado_.modoCerramientoSingular;
}

void TFormVisualizacion3D::volverAPlantaActual() {
    // Setting the index would otherwise emit the list's change signals. A name not in the list
    // gives index -1, which leaves nothing selected.
    const QSignalBlocker bloqueo(cbListaPlantas_);
    cbListaPlantas_->setCurrentIndex(cbListaPlantas_->findText(aUnicode(estado_.plantaActual)));
}

void TFormVisualizacion3D::instalarTeclasListaPlantas() {
    cbListaPlantas_->installEventFilter(new FiltroTeclas(this, [this](QKeyEvent& tecla) {
        // Any other key first puts the list back on the current floor, so an arrow key steps from
        // there. While drawing, Delete takes this path too and deletes nothing.
        if (creandoEnPlanta() || tecla.key() != Qt::Key_Delete) {
            volverAPlantaActual();
            return false;
        }
        // The result is ignored: Delete is used up even when the user declines or the deletion is
        // refused.
        eliminarPlantaActual();
        return true;
    }));
}

void TFormVisualizacion3D::cbListaPlantasChange(const std::string& nombre) {
    // While something is drawn on the current floor, it stays current.
    if (creandoEnPlanta()) return volverAPlantaActual();
    Edificio* edificio = Edificio::dameInstanciaExistente();
    if (edificio && edificio->buscarPorNombre(nombre)) elegirPlanta(nombre);
}

void TFormVisualizacion3D::MostrarPlantaSeleccionada1Click() {
    const std::string nombre = desdeUnicode(cbListaPlantas_->currentText());
    if (nombre.empty()) return;
    dameEscena().mostrarSoloPlanta(nombre, true);
    dameEscena().render();
}

void TFormVisualizacion3D::LlevarespaciodeTrabajoalacotaactual1Click() {
    llevarEspacioTrabajo_ = !llevarEspacioTrabajo_;
    // The flag is the real state and the check mark follows it. Index 1 depends on the order in
    // which menuPlantaSeleccionada adds its actions. setChecked does not emit triggered, so this
    // handler is not called again.
    menuPlantaSeleccionada()->actions().at(1)->setChecked(llevarEspacioTrabajo_);
    redibujarEspacioTrabajo();
}

void TFormVisualizacion3D::redibujarEspacioTrabajo() {
    // The building angle of the project description turns the north arrow.
    std::string angulo;
    proyecto_.dameDescripcion().dameTexto("\xC1ngulo", angulo);
    const float cota = cotaDibujoEspacioTrabajo(proyecto_.dameEspacioTrabajo().dameZ(), estado_.cotaActual,
                                                llevarEspacioTrabajo_);
    // Text that does not start with a number makes strtof return 0.
    espacioTrabajo_.dibujar(std::strtof(angulo.c_str(), nullptr), cota);
}

void TFormVisualizacion3D::actualizarEspacioTrabajo() {
    redibujarEspacioTrabajo();
    const EspacioTrabajo& plano = proyecto_.dameEspacioTrabajo();
    // Half sizes centre the extent on the origin: a 100 by 60 workspace spans -50 to 50 in x and
    // -30 to 30 in y.
    const float x = plano.dameAncho() / 2, y = plano.dameAlto() / 2;
    dameEscena().ponerExtension(-x, x, -y, y);
    dameEscena().render();
}

// The menu of a right press on empty space.
QMenu* TFormVisualizacion3D::menuPlantaSeleccionada() {
    // A reference to the map's slot, so the assignment below also stores the menu and later calls
    // return the same one.
    QMenu*& menu = menus_["PopupPlantaSeleccionada"];
    if (menu) return menu;
    menu = new QMenu(this);
    menu->setObjectName("PopupPlantaSeleccionada");
    connect(menu->addAction(aUnicode("Mostrar S\xF3lo la Planta Actual")), &QAction::triggered, this,
            &TFormVisualizacion3D::MostrarPlantaSeleccionada1Click);
    QAction* llevar = menu->addAction("Llevar espacio de Trabajo a la Planta actual");
    llevar->setCheckable(true);
    connect(llevar, &QAction::triggered, this, &TFormVisualizacion3D::LlevarespaciodeTrabajoalacotaactual1Click);
    return menu;
}

// Returns true only once the floor is gone; every earlier exit leaves the building and the list as
// they were.
bool TFormVisualizacion3D::eliminarPlantaActual() {
    PuertoUI& ui = damePuertoUI();
    // A copy, because the name is still needed to find the list entry after the floor has been
    // deleted.
    const std::string nombre = estado_.plantaActual;
    if (nombre.empty()) {
        ui.mostrar("No hay planta seleccionada", "Error", PuertoUI::Icono::error);
        return false;
    }
    // The literal is split after \xBF because the E that follows is a hex digit and would be read
    // as part of the escape.
    if (!ui.preguntar("\xBF" "Est\xE1 seguro de que desea eliminar la planta " + nombre + "?", "Confirmaci\xF3n"))
        return false;
    Edificio* edificio = Edificio::dameInstanciaExistente();
    ObjetoBase* planta = edificio ? edificio->buscarPorNombre(nombre) : nullptr;
    if (!planta) {
        ui.mostrar("No se encuentra la Planta Actual", "Error", PuertoUI::Icono::error);
        // Forgetting the stale name makes the next Delete report that no floor is selected.
        estado_.plantaActual.clear();
        return false;
    }
    // Refused, with its message, while another floor stands on it; the floor below gets its
    // roofs back.
    if (!eliminarElemento(1, *planta)) return false;
    // Its lines' tubes went with it (they used to stay drawn until the next redraw).
    lineas_->quitarEliminadas();
    dameCambios().ponBooleano("Cambios", 1);
    {
        // Removing the entry and choosing another would both emit change signals while the state
        // still names the deleted floor.
        const QSignalBlocker bloqueo(cbListaPlantas_);
        cbListaPlantas_->removeItem(cbListaPlantas_->findText(aUnicode(nombre)));
        if (cbListaPlantas_->count() > 0) cbListaPlantas_->setCurrentIndex(0);
    }
    // With signals blocked, the state is taken from the list by hand: deleting B from A, B, C
    // makes A current, and deleting the only floor leaves the name empty.
    estado_.plantaActual = desdeUnicode(cbListaPlantas_->currentText());
    estado_.espacioActual.clear();
    rellenarArbolSiVisible();
    dameEscena().render();
    return true;
}
