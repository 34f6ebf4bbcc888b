/*
 * Shows the pictures of a shared list in two panes, each pane filled by clicking a node of the
 * tree. Nodes are created in list order, so a node's position under the root is its picture's
 * index in the list, and the click handling and the panes' popup menus both depend on that. The
 * buttons A and B only choose which pane the next click fills. Pictures can also enter the list
 * without passing through this window, so the tree catches up each time the window is shown.
 */
#include "TforVentanaVisualizarFotos.h"

#include "ImagenResultado.h"
#include "TforVentanaImagen.h"
#include "common/qt/ControlesEstado.h"
#include "platform/qt/TextoQt.h"
#include "reports/graficos/ListaImagenes.h"

#include <QAction>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>

namespace {

const QColor azulCielo(166, 202, 240);
const QColor verdeDinero(192, 220, 192);

}  // namespace

TforVentanaVisualizarFotos::TforVentanaVisualizarFotos(ListaImagenes& lista, QWidget* padre)
    : QWidget(padre), lista_(lista) {
    setWindowTitle(aUnicode("Visualizaci\xF3n de Im\xE1genes"));
    btnA = new QPushButton(aUnicode("    A    "), this);
    btnB = new QPushButton(aUnicode("    B    "), this);
    Arbol = new QTreeWidget(this);
    Arbol->setHeaderHidden(true);
    Arbol->setMaximumWidth(220);
    // The literal is cut after \xE1 because "f" is a hexadecimal digit and would be read as part
    // of the escape.
    raiz = new QTreeWidgetItem(Arbol, {aUnicode("Gr\xE1" "ficos")});
    ponerIconoNodo(*raiz, 0);
    Imagen1 = new QLabel(this);
    Imagen2 = new QLabel(this);
    prepararPanel(Imagen1);
    prepararPanel(Imagen2);
    auto* d = new QGridLayout(this);
    d->addWidget(btnA, 0, 0);
    d->addWidget(btnB, 0, 1);
    // The tree spans both columns under the buttons and both picture rows; column 2 takes the
    // spare width.
    d->addWidget(Arbol, 1, 0, 2, 2);
    d->addWidget(Imagen1, 1, 2);
    d->addWidget(Imagen2, 2, 2);
    d->setColumnStretch(2, 1);
    connect(btnA, &QPushButton::clicked, this, &TforVentanaVisualizarFotos::btnAClick);
    connect(btnB, &QPushButton::clicked, this, &TforVentanaVisualizarFotos::btnBClick);
    connect(Arbol, &QTreeWidget::itemClicked, this, &TforVentanaVisualizarFotos::ArbolClick);
    pintarBotones();
    sincronizar();
}

// Each pane's popup saves its picture or shows it in a window of its own.
void TforVentanaVisualizarFotos::prepararPanel(QLabel* panel) {
    panel->setScaledContents(true);
    panel->setMinimumSize(200, 120);
    panel->setFrameShape(QFrame::Box);
    panel->setContextMenuPolicy(Qt::ActionsContextMenu);
    auto* guardar = new QAction(aUnicode("Guardar Imagen"), panel);
    auto* ventana = new QAction(aUnicode("Visualizar en Ventana"), panel);
    panel->addAction(guardar);
    panel->addAction(ventana);
    connect(guardar, &QAction::triggered, this, [this, panel] {
        // The picture is looked up when the entry is chosen, not when the menu is built, so it is
        // the one then on the pane; an empty pane does nothing.
        if (const QImage* i = imagenDe(panel))
            guardarImagenDialogo(this, *i);
    });
    connect(ventana, &QAction::triggered, this, [this, panel] {
        if (const QImage* i = imagenDe(panel))
            TforVentanaImagen::mostrarImagen(this, *i, panel == Imagen1 ? tituloA : tituloB);
    });
}

// Null for a pane without a picture (index -1); otherwise the address of the picture the list
// returns by reference.
const QImage* TforVentanaVisualizarFotos::imagenDe(const QLabel* panel) const {
    const int indice = panel == Imagen1 ? imagenA_ : imagenB_;
    return indice >= 0 ? &lista_.dameImagen(indice) : nullptr;
}

void TforVentanaVisualizarFotos::anadirImagen(const QImage& imagen, const std::string& titulo) {
    lista_.anadirImagen(imagen, titulo);
    sincronizar();
}

void TforVentanaVisualizarFotos::sincronizar() {
    // Starting at the present node count keeps existing nodes and their marks: with 3 nodes and 4
    // pictures, only index 3 gets a node.
    for (int i = raiz->childCount(); i < lista_.dameNumeroImagenes(); ++i)
        ponerIconoNodo(*new QTreeWidgetItem(raiz, {aUnicode(lista_.dameTitulo(i))}), -1);
    raiz->setExpanded(true);
}

void TforVentanaVisualizarFotos::showEvent(QShowEvent* evento) {
    sincronizar();
    QWidget::showEvent(evento);
}

// The clicked picture goes to the active pane, whose mark leaves every other node; the
// root empties the pane and takes no mark.
void TforVentanaVisualizarFotos::ArbolClick(QTreeWidgetItem* nodo) {
    if (!nodo)
        return;
    const int marca = panelB_ ? 2 : 1;
    // A node holds a single mark, so a picture already on A that is clicked while B is active
    // changes from 1 to 2.
    for (int i = 0; i < raiz->childCount(); ++i)
        if (dameIconoNodo(*raiz->child(i)) == marca)
            ponerIconoNodo(*raiz->child(i), -1);
    // The root gives -1, the value imagenDe takes as an empty pane.
    const int indice = nodo == raiz ? -1 : raiz->indexOfChild(nodo);
    QLabel* panel = panelB_ ? Imagen2 : Imagen1;
    (panelB_ ? imagenB_ : imagenA_) = indice;
    (panelB_ ? tituloB : tituloA) = desdeUnicode(nodo->text(0));
    if (indice >= 0) {
        panel->setPixmap(QPixmap::fromImage(lista_.dameImagen(indice)));
        ponerIconoNodo(*nodo, marca);
    } else {
        panel->clear();
    }
}

void TforVentanaVisualizarFotos::btnAClick() {
    panelB_ = false;
    pintarBotones();
}

void TforVentanaVisualizarFotos::btnBClick() {
    panelB_ = true;
    pintarBotones();
}

void TforVentanaVisualizarFotos::pintarBotones() {
    const QColor cara = palette().color(QPalette::Button);
    btnA->setStyleSheet(QString("background-color: %1").arg((panelB_ ? cara : azulCielo).name()));
    btnB->setStyleSheet(QString("background-color: %1").arg((panelB_ ? verdeDinero : cara).name()));
}
