/*
 * Runs the main window, which holds at most one library window at a time in its MDI area. The menu
 * actions work on that window through actual_ and its controller, so they check actual_ first.
 * Opening a file goes through nuevaVentana, which closes the previous library and enables the save
 * actions, then loads the file, and last calls restringirEstandar, which may disable saving again.
 * Both save commands pass through guardarActual.
 */
#include "TforPrincipal.h"

#include <algorithm>

#include <QCloseEvent>
#include <QPoint>
#include <QFileDialog>
#include <QMenuBar>
#include <QMdiArea>
#include <QMdiSubWindow>

#include "TforAcercade.h"
#include "TforGestorBD.h"
#include "common/Directorios.h"
#include "common/DocumentoXML.h"
#include "common/Error.h"
#include "libmanager/VistaGestorBD.h"
#include "library/GestorBD.h"
#include "platform/qt/TextoQt.h"

TforPrincipal::TforPrincipal(QWidget* padre) : QMainWindow(padre), area_(new QMdiArea) {
    setWindowTitle(aUnicode("Gesti\xF3n de la Base de Datos"));
    setCentralWidget(area_);
    QMenu* archivo = menuBar()->addMenu("Archivo");
    nuevo_ = archivo->addAction("Nuevo", this, [this] {
        if (TforGestorBD* v = nuevaVentana()) v->dameControlador().mostrar();
    });
    abrir_ = archivo->addAction("Abrir", this, [this] {
        const QString f = pedirFichero(false, "Ficheros BDC (*.bdc *.BDC);;Ficheros XML (*.xml)", "bdc");
        if (!f.isEmpty()) abrir(desdeUnicode(f));
    });
    guardar_ = archivo->addAction("Guardar", this, [this] {
        if (actual_) guardarActual(actual_->dameControlador().dameFichero());
    });
    guardarComo_ = archivo->addAction("Guardar como ", this, [this] {
        const QString f = pedirFichero(true, "Ficheros BDC (*.bdc *.BDC)", "bdc");
        if (actual_ && !f.isEmpty()) guardarActual(desdeUnicode(f));
    });
    exportar_ = archivo->addMenu("Exportar")->addAction("XML", this, [this] {
        const QString f = pedirFichero(true, "Ficheros XML (*.XML *.xml)", "xml");
        DocumentoXML documento;
        if (actual_ && !f.isEmpty()) actual_->dameControlador().exportarXML(desdeUnicode(f), documento);
    });
    salir_ = archivo->addAction("Salir", this, &QWidget::close);
    // "Edición" is never shown: its items are the tree's create and delete, reachable by
    // their actions.
    edicion_ = menuBar()->addMenu(aUnicode("Edici\xF3n"));
    edicion_->menuAction()->setVisible(false);
    crear_ = edicion_->addAction("Crear", this, [this] {
        if (actual_) actual_->dameControlador().crearDesdeMenu();
    });
    eliminar_ = edicion_->addAction("Eliminar", this, [this] {
        if (actual_) actual_->dameControlador().eliminar();
    });
    QMenu* ventana = menuBar()->addMenu("Ventana");
    ventana->addAction("Cascada", area_, &QMdiArea::cascadeSubWindows);
    ventana->addAction("Horizontal", area_, &QMdiArea::tileSubWindows);
    ventana->addAction("Vertical", area_, &QMdiArea::tileSubWindows);
    ventana->addAction("Minimizar", this, &TforPrincipal::organizarIconos);
    ventana->addAction("Organizar");
    menuBar()->addMenu("Ayuda")->addAction("Acerca de ...", this, [this] {
        TforAcercade acercade(this);
        acercade.exec();
    });
    // Nothing is open yet; nuevaVentana enables these together with the edit menu.
    for (QAction* a : {guardar_, guardarComo_, exportar_}) a->setEnabled(false);
    edicion_->setEnabled(false);
}

// Fills rows from the bottom edge upwards, left to right. With an area of 500 x 400 and icons of
// 160 x 30 there are 3 per row: icon 0 goes to (0, 370), icon 2 to (320, 370) and icon 3 starts
// the next row at (0, 340).
std::vector<QPoint> TforPrincipal::posicionesIconos(QSize area, QSize icono, int n) {
    std::vector<QPoint> posiciones;
    // The inner max avoids a division by zero; the outer one keeps one icon per row when the area
    // is narrower than an icon, as the modulo below needs a nonzero divisor.
    const int porFila = std::max(1, area.width() / std::max(1, icono.width()));
    for (int i = 0; i < n; ++i)
        posiciones.emplace_back((i % porFila) * icono.width(), area.height() - (i / porFila + 1) * icono.height());
    return posiciones;
}

void TforPrincipal::organizarIconos() {
    std::vector<QMdiSubWindow*> minimizadas;
    for (QMdiSubWindow* s : area_->subWindowList())
        if (s->isMinimized()) minimizadas.push_back(s);
    if (minimizadas.empty()) return;
    // The first minimized window gives the cell size for all of them, hence the return above when
    // there are none.
    const QSize icono = minimizadas.front()->size();
    const auto posiciones = posicionesIconos(area_->viewport()->size(), icono, static_cast<int>(minimizadas.size()));
    for (std::size_t i = 0; i < minimizadas.size(); ++i) minimizadas[i]->move(posiciones[i]);
}

// Returns an empty string when the dialog is cancelled, which callers take as "do nothing". The
// extension is added to a typed name that has none.
QString TforPrincipal::pedirFichero(bool guardar, const QString& filtro, const QString& extension) {
    QFileDialog dialogo(this, QString(), aUnicode(dameDirectorios()->dameRutaLIB("")), filtro);
    dialogo.setAcceptMode(guardar ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialogo.setDefaultSuffix(extension);
    return dialogo.exec() == QDialog::Accepted && !dialogo.selectedFiles().isEmpty() ? dialogo.selectedFiles()[0]
                                                                                    : QString();
}

TforGestorBD* TforPrincipal::dameActual() const {
    return actual_;
}

// Returns nullptr, with the old window left in place, when that window refuses to close.
TforGestorBD* TforPrincipal::nuevaVentana() {
    if (actual_ && !actual_->close()) return nullptr;
    // The parent is the MDI subwindow, so deleting it takes the library window with it before the
    // new one is created.
    if (actual_) delete actual_->parentWidget();
    actual_ = nullptr;
    auto controlador = std::make_unique<VistaGestorBD>(std::make_unique<GestorBD>("nombre", 3), nullptr);
    auto* ventana = new TforGestorBD(std::move(controlador));
    QMdiSubWindow* sub = area_->addSubWindow(ventana);
    sub->setAttribute(Qt::WA_DeleteOnClose);
    sub->showMaximized();
    actual_ = ventana;
    for (QAction* a : {guardar_, guardarComo_, exportar_}) a->setEnabled(true);
    edicion_->setEnabled(true);
    return ventana;
}

TforGestorBD* TforPrincipal::abrir(const std::string& fichero) {
    TforGestorBD* v = nuevaVentana();
    if (!v) return nullptr;
    // Loading comes before restringirEstandar, which asks this controller about the library and
    // must run after nuevaVentana has enabled saving.
    v->dameControlador().abrir(fichero);
    restringirEstandar();
    return v;
}

// Starts a session tied to one given file: Nuevo and Abrir are disabled and the library window
// keeps only its title bar, without buttons. An empty name leaves the normal menus untouched.
void TforPrincipal::abrirDesdeLineaOrdenes(const std::string& fichero) {
    if (fichero.empty()) return;
    TforGestorBD* v = nuevaVentana();
    nuevo_->setEnabled(false);
    abrir_->setEnabled(false);
    // Has to follow nuevaVentana, which enables this action.
    guardarComo_->setEnabled(false);
    salir_->setText("Volver a ...");
    v->parentWidget()->setWindowFlags(Qt::SubWindow | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    v->dameControlador().ocultarPuentes();
    v->dameControlador().abrir(fichero);
    restringirEstandar();
}

// For a standard library both save commands are disabled and the user is told so by name;
// exporting stays available. The next nuevaVentana lifts the restriction.
void TforPrincipal::restringirEstandar() {
    if (!actual_ || !actual_->dameControlador().esEstandar()) return;
    guardar_->setEnabled(false);
    guardarComo_->setEnabled(false);
    dameError()->mostrar(62, actual_->dameControlador().dameNombre());
}

// Needs an open window, which its callers check. Returns false without writing anything while the
// solar factor check fails; otherwise returns the result of the controller's guardar.
bool TforPrincipal::guardarActual(const std::string& fichero) {
    if (!actual_->dameControlador().comprobarFactorSolar()) {
        dameError()->mostrarMensaje("Existen acristalamientos sin el factor solar definido\n"
                                    "Por favor completelos para continuar",
                                    "Informaci\xF3n");
        return false;
    }
    return actual_->dameControlador().guardar(fichero);
}

void TforPrincipal::closeEvent(QCloseEvent* evento) {
    // The controller can veto the exit: when cerrar returns false the event is ignored and the
    // main window stays open.
    if (actual_ && !actual_->dameControlador().cerrar()) {
        evento->ignore();
        return;
    }
    evento->accept();
}
