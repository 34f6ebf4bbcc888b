// The main window's results: the demand tree's menu, the verdict panel, the compliance and
// demand trees with their forms, the groups of spaces, the comparisons, floor and pictures.
#include "TforVentanaPrincipal.h"

#include "TforVentanaVideo.h"

#include "app/ImportacionResultados.h"
#include "climate/Defectos.h"
#include "climate/Descripcion.h"
#include "common/Cambios.h"
#include "common/Directorios.h"
#include "common/Error.h"
#include "common/qt/ControlesEstado.h"
#include "editor3d/TFormVisualizacion3D.h"
#include "model/Edificio.h"
#include "model/Planta.h"
#include "platform/PuertoUI.h"
#include "platform/qt/TextoQt.h"
#include "reports/InformesProyecto.h"
#include "results/LineasResultados.h"
#include "results/ResEdificio.h"
#include "results/ResEdificioZenda.h"
#include "results/Resultados.h"
#include "results/ResultadosZenda.h"
#include "results/UnionResEspacio.h"
#include "results/qt/TforResEdificio.h"
#include "results/qt/TforResEdificioChileZenda.h"
#include "results/qt/TforResEdificioZenda.h"
#include "results/qt/TforResEspacio.h"
#include "results/qt/TforResEspacioZenda.h"
#include "results/qt/TforResVentana.h"
#include "results/qt/TforVentanaComparar.h"
#include "results/qt/TforVentanaCompararEspacios.h"
#include "results/qt/TforVentanaUnionResEspacio.h"
#include "results/qt/TforVentanaVisualizarFotos.h"
#include "results/qt/VentanasResultados.h"
#include "usage/qt/VentanasCondiciones.h"

#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QTreeWidget>

#include <algorithm>

// Each item's object name is its key: popupResultadosPopup finds the actions by it and
// popupResultadosClick picks the method by it, so a name changed here has to change in both. The
// tree handlers are connected here as well.
void TforVentanaPrincipal::crearPopupResultados() {
    popupResultados_ = new QMenu(tvResultados_);
    popupResultados_->setObjectName("popupResultados");
    const std::pair<const char*, const char*> items[] = {
        {"CompararEspacios1", "Comparar Espacios"}, {"VisualizarImgenes1", "Visualizar Im\xE1genes"},
        {"Comparar1", "Comparar"}, {"VerPlanta1", "Ver Planta"}, {"N1", nullptr},
        {"btnCrearAgrupacion", "Crear Agrupaci\xF3n de Espacios"},
        {"btnEliminarAgrupacion", "Eliminar Agrupaci\xF3n de Espacios"},
        {"btnEditarAgrupacion", "Editar Agrupaci\xF3n de Espacios"},
    };
    // A null caption stands for a separator. It is named like the others so it can be shown or
    // hidden, but gets no click handler.
    for (const auto& [nombre, caption] : items) {
        QAction* a = caption ? popupResultados_->addAction(aUnicode(caption)) : popupResultados_->addSeparator();
        a->setObjectName(nombre);
        if (caption) connect(a, &QAction::triggered, this, [this, a] { popupResultadosClick(a->objectName()); });
    }
    // popupResultadosPopup decides again on the separator and the three group items for the node
    // clicked; it does not touch "CompararEspacios1", which stays as set here.
    for (const char* oculto : {"CompararEspacios1", "N1", "btnCrearAgrupacion", "btnEliminarAgrupacion", "btnEditarAgrupacion"})
        popupResultados_->findChild<QAction*>(oculto)->setVisible(false);
    tvResultados_->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(tvResultados_, &QWidget::customContextMenuRequested, this, [this](const QPoint& punto) {
        // A click below the last node finds no item and opens no menu. The items must be settled
        // before exec, which does not return until the menu closes.
        QTreeWidgetItem* nodo = tvResultados_->itemAt(punto);
        if (!nodo) return;
        popupResultadosPopup(nodo);
        popupResultados_->exec(tvResultados_->viewport()->mapToGlobal(punto));
    });
    // A folder node's image follows its state: 7 open, 8 closed.
    connect(tvResultadosZenda_, &QTreeWidget::itemCollapsed, this, [](QTreeWidgetItem* nodo) {
        // Only an image 7 becomes 8, and the reverse on expanding, so a node with some other image
        // keeps it.
        if (dameIconoNodo(*nodo) == 7) ponerIconoNodo(*nodo, 8);
    });
    connect(tvResultadosZenda_, &QTreeWidget::itemExpanded, this, [](QTreeWidgetItem* nodo) {
        if (dameIconoNodo(*nodo) == 8) ponerIconoNodo(*nodo, 7);
    });
    // The signal also comes with a null node when the tree loses its current item, so both
    // handlers test for it before anything else.
    connect(tvResultadosZenda_, &QTreeWidget::currentItemChanged, this,
            [this](QTreeWidgetItem* nodo) { tvResultadosZendaChange(nodo); });
    connect(tvResultados_, &QTreeWidget::currentItemChanged, this,
            [this](QTreeWidgetItem* nodo) { tvResultadosChange(nodo); });
}

// Nodes are told apart by their text alone: the heading must read exactly "Agrupaciones", and a
// group is a direct child of it. On the heading the menu adds the separator and "Crear"; on a
// group the separator, "Editar" and "Eliminar"; on any other node none of them.
void TforVentanaPrincipal::popupResultadosPopup(QTreeWidgetItem* nodo) {
    if (!nodo) return;
    const bool agrupaciones = nodo->text(0) == "Agrupaciones";
    const bool grupo = nodo->parent() && nodo->parent()->text(0) == "Agrupaciones";
    auto poner = [this](const char* nombre, bool visible) { popupResultados_->findChild<QAction*>(nombre)->setVisible(visible); };
    poner("N1", agrupaciones || grupo);
    poner("btnCrearAgrupacion", agrupaciones);
    poner("btnEditarAgrupacion", grupo);
    poner("btnEliminarAgrupacion", grupo);
}


// Starts afresh for another project. The forms and trees let go first, while the results they
// point into still exist; only then are the loader and the importer replaced.
void TforVentanaPrincipal::nuevaCarga() {
    // Noted before carga_ is replaced, since afterwards nobody could tell whether there had been
    // results to withdraw.
    const bool habia = carga_ && carga_->dameResultados();
    soltarResultados();
    // Demand results belong to the project they were computed for.
    if (resultadosDemanda_) ponResultadosDemanda(nullptr);
    // The importer holds a plain pointer to the loader, so it goes before the loader does and is
    // built again after the new one.
    importacion_.reset();
    carga_ = std::make_unique<CargaResultadosZenda>(carpetas_);
    importacion_ = std::make_unique<ImportacionResultados>(proyecto_, carpetas_, carga_.get());
    lineasResultados_.clear();
    lbResultados_->clear();
    // Sent last, so whoever receives it and asks this window for results meets the new loader and
    // importer, not half-replaced ones.
    if (habia) emit resultadosZendaCambiados(nullptr);
}

// The loader's results are handed out only while the importer counts them as loaded. Ask again
// after nuevaCarga instead of keeping the pointer, because the loader behind it is replaced.
ResultadosZenda* TforVentanaPrincipal::dameResultadosZenda() const {
    return importacion_->resultadosCargados() ? carga_->dameResultados() : nullptr;
}

bool TforVentanaPrincipal::resultadosCargados() const { return importacion_->resultadosCargados(); }

const VistaResultadosZVR* TforVentanaPrincipal::dameCalificacion() const { return importacion_->dameCalificacion(); }

QStringList TforVentanaPrincipal::dameLineasResultados() const { return lineasResultados_; }

// The panel with the verdict and both demands of the results just accepted.
void TforVentanaPrincipal::mostrarResultados() {
    ResultadosZenda* resultados = dameResultadosZenda();
    lineasResultados_.clear();
    if (!resultados) {
        lbResultados_->clear();
        mostrarPanelResultados(0);
        return;
    }
    for (const std::string& l : lineasResultados(*resultados)) lineasResultados_ << QString::fromStdString(l);
    // A failed verdict says why right under it, as the report does.
    ListaTextos elementos, grupos;
    // The log is looked up in the temporary folder under the project's name: for a project named
    // "Casa" it is "Casa.log".
    InformesProyecto::leerCumplimientoLog(
        carpetas_.dameRutaTMP(proyecto_.dameNombres().dameNombreProyecto() + ".log"), elementos, grupos);
    for (const std::string& l : lineasMotivos(agruparMotivos(elementos, grupos), 6))
        lineasResultados_ << QString::fromStdString(l);
    lbResultados_->setText(lineasResultados_.join('\n'));
    mostrarPanelResultados(1);
    habilitarResultados(true);
    // The tree is filled before its first node is chosen, because choosing it runs
    // tvResultadosZendaChange, which opens the building's form from the copied nodes.
    copiarArbol(resultados->dameArbol(), *tvResultadosZenda_);
    mostrarPrimerNodo(*tvResultadosZenda_);
    emit resultadosZendaCambiados(resultados);
}

// The first node (the building) shows its form.
void TforVentanaPrincipal::mostrarPrimerNodo(QTreeWidget& arbol) {
    if (QTreeWidgetItem* primero = arbol.topLevelItem(0)) {
        // Setting the current item to the one it already is emits no signal. Passing through null
        // forces the change, and the handler ignores the null step.
        arbol.setCurrentItem(nullptr);
        arbol.setCurrentItem(primero);
    }
}

void TforVentanaPrincipal::soltarResultados() {
    // With no result forms made yet there is nothing to let go of.
    if (!ventanasResultados_) return;
    ocultarFormulariosResultados();
    ventanasResultados_->olvidarResultados();
    // Clearing the tree would otherwise move the current item from node to node and open forms for
    // results that are being dropped.
    const QSignalBlocker bloqueo(tvResultadosZenda_);
    tvResultadosZenda_->clear();
}

// A node of the compliance tree shows its form; one without a form, or results no longer
// current, the bare area.
void TforVentanaPrincipal::tvResultadosZendaChange(QTreeWidgetItem* nodo) {
    ResultadosZenda* resultados = dameResultadosZenda();
    if (!nodo || !resultados) return;
    const NodoResultados* n = nodoDe(nodo);
    ventanasResultados_->ponNodoSeleccionado(n);
    QWidget* formulario = ventanasResultados_->mostrarNodo(*resultados, n);
    if (!formulario) ocultarFormulariosResultados();
    if (formulario) mostrarFormulario(formulario);
    else mostrarFondo();
}

// The result forms are owned by VentanasResultados; the MDI area only shows them.
void TforVentanaPrincipal::ponResultadosDemanda(Resultados* resultados) {
    // Whatever may point into the old results is emptied before the pointer changes. Nothing is
    // deleted here, so the group methods can pass null and then the same results again, or just
    // the same results, to rebuild the tree.
    ocultarFormulariosResultados();
    // The comparisons let go of the old results; they are filled again on their next opening.
    comparar_->olvidarResultados();
    if (comparar_->parentWidget()) comparar_->parentWidget()->hide();
    // This window is made on its first use, so it may not exist yet.
    if (compararEspacios_) {
        compararEspacios_->olvidarResultados();
        if (compararEspacios_->parentWidget()) compararEspacios_->parentWidget()->hide();
    }
    ventanasResultados_->olvidarResultados();
    resultadosDemanda_ = resultados;
    // Blocked to the end of the method: refilling the tree opens no form until a node is chosen.
    const QSignalBlocker bloqueo(tvResultados_);
    if (resultados) copiarArbol(resultados->dameArbol(), *tvResultados_);
    else tvResultados_->clear();
}

// A node of the demand tree shows its form while there are demand results.
void TforVentanaPrincipal::tvResultadosChange(QTreeWidgetItem* nodo) {
    if (!nodo || !resultadosDemanda_) return;
    const NodoResultados* n = nodoDe(nodo);
    // Without them the space and group forms showed the peak-load tabs of a calculation
    // that searched no peaks, as tables of zeros; "Carga Punta" ticked after it as well.
    const Defectos* d = Defectos::dameInstancia();
    // Set again at each node, before its form is filled, so a change of calPunta counts from the
    // next click. With no Defectos the peaks are left out.
    ventanasResultados_->ponOpciones(d && d->calPunta != 0 && resultadosDemanda_->hayPuntas(),
                                     carpetas_.dameRutaTMP("Tempera.e"));
    ventanasResultados_->ponNodoSeleccionado(n);
    QWidget* formulario = ventanasResultados_->mostrarNodo(*resultadosDemanda_, n);
    if (!formulario) ocultarFormulariosResultados();
    if (formulario) mostrarFormulario(formulario);
    else mostrarFondo();
}

// The demand tree's menu: the comparison, pictures, floor and group windows over the
// demand results.
void TforVentanaPrincipal::popupResultadosClick(const QString& item) {
    // The pictures need no demand results, so they come before the test; the methods below use
    // resultadosDemanda_ without testing it and rely on that line.
    if (item == "VisualizarImgenes1") VisualizarImgenes1Click();
    if (!resultadosDemanda_) return;
    if (item == "Comparar1") Comparar1Click();
    else if (item == "VerPlanta1") VerPlanta1Click();
    else if (item == "CompararEspacios1") CompararEspacios1Click();
    else if (item == "btnCrearAgrupacion") btnCrearAgrupacionClick();
    else if (item == "btnEditarAgrupacion") btnEditarAgrupacionClick();
    else if (item == "btnEliminarAgrupacion") btnEliminarAgrupacionClick();
}

void TforVentanaPrincipal::CompararEspacios1Click() {
    if (!compararEspacios_) {
        compararEspacios_ = new TforVentanaCompararEspacios(*Edificio::dameInstancia("Edificio"));
        anadirFormulario(compararEspacios_);
    }
    // Assigned at every opening, because ponResultadosDemanda makes the window forget its results.
    compararEspacios_->asignarArbol(resultadosDemanda_->dameArbol(), *resultadosDemanda_);
    mostrarFormulario(compararEspacios_);
}

namespace {

// A group marks the project changed, yet the building its results were computed for is
// the same: the results stay current.
class ConservarCalculado {
public:
    // The mark is read before the group is touched and put back on leaving the scope, early
    // returns included. If it was 1 and the edit cleared it, it returns to 1; if it was 0, nothing
    // is written, so outdated results are not made current.
    ConservarCalculado() : calculado_(dameCambios().dameCambio("Calculado")) {}
    ~ConservarCalculado() {
        if (calculado_) dameCambios().ponBooleano("Calculado", 1);
    }
    ConservarCalculado(const ConservarCalculado&) = delete;
    ConservarCalculado& operator=(const ConservarCalculado&) = delete;

private:
    unsigned char calculado_;
};

}  // namespace

bool TforVentanaPrincipal::ejecutarDialogo(QDialog& dialogo) {
    if (ejecutarDialogo_) return ejecutarDialogo_(dialogo);
    return dialogo.exec() == QDialog::Accepted;
}

void TforVentanaPrincipal::btnCrearAgrupacionClick() {
    ResEdificio* edificio = resultadosDemanda_->dameResultadoEdificio();
    if (!edificio) return;
    // Declared before the dialog and kept to the end of the method, so it also covers the
    // project's adopting the group.
    const ConservarCalculado calculado;
    TforVentanaUnionResEspacio dialogo(*Edificio::dameInstancia("Edificio"), *edificio, this);
    if (!ejecutarDialogo(dialogo)) return;
    std::unique_ptr<UnionResEspacio> grupo = dialogo.tomarGrupoNuevo();
    if (!grupo) return;
    Resultados* resultados = resultadosDemanda_;
    // The project takes ownership of the group and the results receive only its address. Setting
    // the same results again rebuilds the tree with the new node.
    resultados->anadirAgrupacion(&proyecto_.adoptarGrupoEspacios(std::move(grupo)));
    ponResultadosDemanda(resultados);
}

void TforVentanaPrincipal::btnEditarAgrupacionClick() {
    QTreeWidgetItem* nodo = tvResultados_->currentItem();
    const NodoResultados* n = nodo ? nodoDe(nodo) : nullptr;
    ResEdificio* edificio = resultadosDemanda_->dameResultadoEdificio();
    if (!n || !n->grupo || !edificio) {
        damePuertoUI().mostrar("Debe seleccionar un nodo del arbol", "Error", PuertoUI::Icono::error);
        return;
    }
    // Kept outside the block so the answer outlives the dialog, which is destroyed, and the
    // "Calculado" mark restored, before the tree and form are refreshed.
    bool aceptado = false;
    {
        const ConservarCalculado calculado;
        TforVentanaUnionResEspacio dialogo(*Edificio::dameInstancia("Edificio"), *edificio);
        dialogo.editar(*n->grupo);
        aceptado = ejecutarDialogo(dialogo);
    }
    if (!aceptado) return;
    // The group is edited in place, so its node is renamed instead of rebuilding the tree. The
    // current node has not changed and no signal comes, hence the direct call that refills the
    // form.
    resultadosDemanda_->renombrarAgrupacion(n->grupo);
    nodo->setText(0, aUnicode(n->grupo->dameNombre()));
    tvResultadosChange(nodo);
}

void TforVentanaPrincipal::btnEliminarAgrupacionClick() {
    QTreeWidgetItem* nodo = tvResultados_->currentItem();
    const NodoResultados* n = nodo ? nodoDe(nodo) : nullptr;
    if (!n || !n->grupo) return;
    if (!damePuertoUI().preguntar("\xBF" "Desea eliminar la agrupaci\xF3n " + desdeUnicode(nodo->text(0)) + " ?",
                                  "Confirmaci\xF3n"))
        return;
    // The forms and the tree let go of the group before it goes.
    UnionResEspacio* grupo = n->grupo;
    Resultados* resultados = resultadosDemanda_;
    ponResultadosDemanda(nullptr);
    resultados->eliminarAgrupacion(grupo);
    proyecto_.eliminarGrupoEspacios(grupo);
    ponResultadosDemanda(resultados);
}

void TforVentanaPrincipal::VerPlanta1Click() {
    Edificio* edificio = Edificio::dameInstanciaExistente();
    if (!edificio) return;
    TforVentanaVideo video(*resultadosDemanda_, visualizacion3D_->dameEscena(), *edificio, this);
    video.exec();
}

void TforVentanaPrincipal::Comparar1Click() {
    comparar_->asignarArbol(resultadosDemanda_->dameArbol(), *resultadosDemanda_);
    mostrarFormulario(comparar_);
}

void TforVentanaPrincipal::VisualizarImgenes1Click() {
    fotos_->sincronizar();
    mostrarFormulario(fotos_);
}

void TforVentanaPrincipal::ocultarFormulariosResultados() {
    VentanasResultados& v = *ventanasResultados_;
    const QWidget* formularios[] = {&v.dameEdificio(), &v.dameEspacio(), &v.dameVentana(),
                                    &v.dameEdificioZenda(), &v.dameEdificioChile(), &v.dameEspacioZenda()};
    // Out of the MDI area altogether: a hidden sub-window comes back when another is maximised.
    for (QMdiSubWindow* s : area_->subWindowList())
        if (std::find(std::begin(formularios), std::end(formularios), s->widget()) != std::end(formularios)) {
            // A sub-window deletes its child widgets, so the form is detached first;
            // VentanasResultados still owns it and will show it again. subWindowList returns a
            // copy, which lets the loop delete sub-windows as it goes.
            s->widget()->setParent(nullptr);
            delete s;
        }
}
