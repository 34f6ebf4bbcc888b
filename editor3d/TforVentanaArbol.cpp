#include "TforVentanaArbol.h"

#include "TFormVisualizacion3D.h"
#include "common/Version.h"
#include "model/Edificio.h"
#include "model/bdBuildingShades.h"
#include "model/bdSombras.h"
#include "platform/PuertoUI.h"
#include "platform/qt/TextoQt.h"
#include "platform/qt/VentanasHerramienta.h"

#include <QCloseEvent>
#include <QMenu>
#include <QPainter>
#include <QScrollBar>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <QVBoxLayout>

#include <algorithm>
#include <map>

namespace {

constexpr int kElemento = Qt::UserRole;
constexpr int kImagen = Qt::UserRole + 1;

std::string texto(ObjetoBase* o, const char* propiedad) {
    std::string v;
    o->dameTexto(propiedad, v);
    return v;
}

// A node's picture: a small square in the colour of its kind.
QIcon icono(int imagen) {
    static const std::map<int, QColor> colores = {
        {arbol::imagenProyecto, Qt::darkBlue},   {arbol::imagenEdificio, Qt::darkCyan},
        {arbol::imagenPlanta, Qt::red},          {arbol::imagenEspacio, QColor(0, 160, 0)},
        {arbol::imagenExterior, Qt::gray},       {arbol::imagenInterior, QColor(200, 170, 120)},
        {arbol::imagenTerreno, QColor(140, 90, 40)}, {arbol::imagenTrombe, Qt::darkMagenta},
        {arbol::imagenCubierta, QColor(200, 40, 40)}, {arbol::imagenVentana, QColor(60, 120, 255)},
        {arbol::imagenObstaculos, Qt::darkYellow}, {arbol::imagenSombra, Qt::yellow},
    };
    const auto c = colores.find(imagen);
    if (c == colores.end()) return {};
    QPixmap p(12, 12);
    p.fill(Qt::transparent);
    QPainter pintor(&p);
    pintor.setPen(Qt::black);
    pintor.setBrush(c->second);
    pintor.drawRect(1, 1, 10, 10);
    return QIcon(p);
}

}  // namespace

TforVentanaArbol::TforVentanaArbol(TFormVisualizacion3D& editor, QWidget* padre)
    : QWidget(padre, Qt::Tool), editor_(editor) {
    setObjectName("forVentanaArbol");
    setWindowTitle(aUnicode("Elementos del Edificio"));
    tvGeometria_ = new QTreeWidget(this);
    tvGeometria_->setObjectName("tvGeometria");
    tvGeometria_->setHeaderHidden(true);
    tvGeometria_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    tvGeometria_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tvGeometria_->setContextMenuPolicy(Qt::CustomContextMenu);
    auto* filas = new QVBoxLayout(this);
    filas->setContentsMargins(0, 0, 0, 0);
    filas->addWidget(tvGeometria_);
    resize(260, 420);
    connect(tvGeometria_, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* n) { tvGeometriaClick(n); });
    // The right button selects the node under the mouse before its menu opens.
    connect(tvGeometria_, &QTreeWidget::customContextMenuRequested, this, [this](const QPoint& p) {
        QTreeWidgetItem* n = tvGeometria_->itemAt(p);
        if (n) tvGeometria_->setCurrentItem(n);
        QMenu* menu = PopupMenu2Popup(n);
        if (menu && !menu->isEmpty()) menu->popup(tvGeometria_->viewport()->mapToGlobal(p));
    });
    rellenarArbol();
}

const arbol::Ruta* TforVentanaArbol::rutaDe(const QTreeWidgetItem* nodo) const {
    if (!nodo) return nullptr;
    bool valido = false;
    const int i = nodo->data(0, kElemento).toInt(&valido);
    return valido && i >= 0 && i < static_cast<int>(rutas_.size()) ? &rutas_[i] : nullptr;
}

ObjetoBase* TforVentanaArbol::elementoDe(const QTreeWidgetItem* nodo) const {
    const arbol::Ruta* ruta = rutaDe(nodo);
    return ruta ? arbol::buscarElemento(*ruta, Edificio::dameInstanciaExistente(), dameBdBuildingShades(), dameBdSombras())
                : nullptr;
}

poligono* TforVentanaArbol::nodoEscena(const arbol::Ruta& ruta) const {
    ObjetoBase* e = arbol::buscarElemento(ruta, Edificio::dameInstanciaExistente(), dameBdBuildingShades(), dameBdSombras());
    return e ? editor_.dameEscena().buscarPoligono(e->dameActor()) : nullptr;
}

int TforVentanaArbol::imagenDe(const QTreeWidgetItem* nodo) {
    return nodo ? nodo->data(0, kImagen).toInt() : arbol::sinImagen;
}

// A node's path of texts from its root: what names it across refills.
QStringList TforVentanaArbol::claveDe(const QTreeWidgetItem* nodo) {
    QStringList clave;
    for (; nodo; nodo = nodo->parent()) clave.prepend(nodo->text(0));
    return clave;
}

// The tree refilled keeps what the user left: a branch folded stays folded, an open one
// open, the current node and the scroll where they were, so that the row under the mouse
// is the same element after a command of its menu. The first fill, and a node not seen
// before, open every branch.
void TforVentanaArbol::rellenarArbol() {
    std::map<QStringList, bool> abiertas;
    for (QTreeWidgetItemIterator i(tvGeometria_); *i; ++i)
        if ((*i)->childCount() > 0) abiertas[claveDe(*i)] = (*i)->isExpanded();
    const QStringList actual = claveDe(tvGeometria_->currentItem());
    const int desplazamiento = tvGeometria_->verticalScrollBar()->value();
    tvGeometria_->clear();
    rutas_.clear();
    std::vector<QTreeWidgetItem*> ramas;
    QTreeWidgetItem* nuevoActual = nullptr;
    for (const arbol::Nodo& n : arbol::nodosArbol(Edificio::dameInstanciaExistente(), dameBdBuildingShades(), dameBdSombras())) {
        auto* item = n.nivel == 0 ? new QTreeWidgetItem(tvGeometria_) : new QTreeWidgetItem(ramas[n.nivel - 1]);
        item->setText(0, aUnicode(n.texto));
        item->setIcon(0, icono(n.imagen));
        if (n.ruta.raiz != arbol::Ruta::Raiz::ninguna) {
            item->setData(0, kElemento, static_cast<int>(rutas_.size()));
            rutas_.push_back(n.ruta);
        }
        item->setData(0, kImagen, n.imagen);
        ramas.resize(n.nivel);
        ramas.push_back(item);
    }
    for (QTreeWidgetItemIterator i(tvGeometria_); *i; ++i) {
        const QStringList clave = claveDe(*i);
        const auto a = abiertas.find(clave);
        (*i)->setExpanded(a == abiertas.end() || a->second);
        if (!actual.isEmpty() && clave == actual) nuevoActual = *i;
    }
    if (nuevoActual) {
        const QSignalBlocker bloqueo(tvGeometria_);
        tvGeometria_->setCurrentItem(nuevoActual);
    }
    tvGeometria_->verticalScrollBar()->setValue(desplazamiento);
}

void TforVentanaArbol::tvGeometriaClick(QTreeWidgetItem* nodo) {
    if (!nodo) return;
    Vedificio& escena = editor_.dameEscena();
    ObjetoBase* e = elementoDe(nodo);
    if (arbol::esNodoDeElemento(imagenDe(nodo)) && e) {
        escena.resaltarPoligono(e->dameActor());
        return;
    }
    escena.restaurarColores();
    escena.render();
}

arbol::ContextoMenu TforVentanaArbol::contextoDe(ObjetoBase* elemento) const {
    arbol::ContextoMenu c;
    c.edicion = dameVersion().dameCodigoVersion();
    if (Edificio* edificio = Edificio::dameInstanciaExistente()) c.terciario = texto(edificio, "Tipo edificio") == "Terciario";
    c.tipoEspacio = texto(elemento, "TipoEspacio");
    c.condicionEspacio = texto(elemento, "CondicionesOperacionales");
    elemento->dameEntero("Multiplicado", c.multiplicado);
    if (c.edicion == 1)
        for (const char* tipo : {"Acondicionado", "No acondicionado", "No habitable"})
            c.condiciones[tipo] = editor_.condicionesDeTipo(tipo);
    return c;
}

QMenu* TforVentanaArbol::PopupMenu2Popup(QTreeWidgetItem* nodo) {
    delete PopupMenu2_;
    PopupMenu2_ = new QMenu(this);
    PopupMenu2_->setObjectName("PopupMenu2");
    ObjetoBase* e = elementoDe(nodo);
    if (!e || !arbol::esNodoDeElemento(imagenDe(nodo))) return PopupMenu2_;
    poligono* escena = editor_.dameEscena().buscarPoligono(e->dameActor());
    if (!escena) {
        // The element or slab being drawn has no scene node until it is finished: it is
        // not corrupt, and deleting it would pull it from under the tool.
        if (editor_.dameElementos().esElementoEnCurso(e)) return PopupMenu2_;
        if (arbol::eliminarSiCorrupto(imagenDe(nodo))) quitarCorrupto(nodo);
        return PopupMenu2_;
    }
    const arbol::Menu m = arbol::componerMenu(escena->tipo, escena->nombrePlanta, escena->nombreEspacio,
                                              escena->nombreElemento, contextoDe(e));
    // The items find their element again when they run: a command may have deleted it.
    const arbol::Ruta ruta = *rutaDe(nodo);
    QMenu* cabecera = PopupMenu2_->addMenu(icono(m.cabecera.imagen), aUnicode(m.cabecera.caption));
    connect(cabecera->menuAction(), &QAction::triggered, this, [this, ruta] {
        if (poligono* n = nodoEscena(ruta)) editor_.MarcarElemento(*n);
    });
    anadirItems(cabecera, m.cabecera.hijos, ruta);
    return PopupMenu2_;
}

void TforVentanaArbol::anadirItems(QMenu* menu, const std::vector<arbol::Item>& items, const arbol::Ruta& ruta) {
    for (const arbol::Item& i : items) {
        QAction* a = nullptr;
        if (i.hijos.empty()) {
            a = menu->addAction(aUnicode(i.caption));
            const bool ejecutable = editor_.puedeEjecutarComandoArbol(i.comando);
            a->setEnabled(i.habilitado && ejecutable);
            connect(a, &QAction::triggered, this, [this, ruta, i] {
                if (poligono* n = nodoEscena(ruta)) editor_.ejecutarComandoArbol(i.comando, *n, i.caption);
            });
        } else {
            QMenu* sub = menu->addMenu(aUnicode(i.caption));
            anadirItems(sub, i.hijos, ruta);
            a = sub->menuAction();
            a->setEnabled(i.habilitado);
        }
        a->setCheckable(i.marcado);
        a->setChecked(i.marcado);
        a->setVisible(i.visible);
    }
}

// A surface without scene node: its parent lets it go, the user is told.
void TforVentanaArbol::quitarCorrupto(QTreeWidgetItem* nodo) {
    ObjetoBase* padre = elementoDe(nodo->parent());
    ObjetoBase* elemento = elementoDe(nodo);
    if (padre && elemento) padre->eliminarHijo(elemento);
    damePuertoUI().mostrar("El elemento seleccionado est\xE1 corrupto, y ser\xE1 eliminado", "Informaci\xF3n",
                           PuertoUI::Icono::informacion);
    delete nodo;
}

void TforVentanaArbol::setVisible(bool visible) {
    // Placed before it shows, so that the window manager takes the place as its frame's:
    // placed once shown, its title bar went above that place, over the editor's toolbar.
    if (visible && !isVisible()) {
        rellenarArbol();
        colocar();
    }
    QWidget::setVisible(visible);
}

int TforVentanaArbol::anchoNombres() const {
    const QFontMetrics letra(tvGeometria_->font());
    int ancho = 0;
    for (QTreeWidgetItemIterator i(tvGeometria_); *i; ++i) {
        int nivel = 0;
        for (const QTreeWidgetItem* p = (*i)->parent(); p; p = p->parent()) ++nivel;
        ancho = std::max(ancho, (nivel + 1) * tvGeometria_->indentation() + tvGeometria_->iconSize().width() +
                                    letra.horizontalAdvance((*i)->text(0)));
    }
    return ancho + 2 * tvGeometria_->frameWidth() + tvGeometria_->verticalScrollBar()->sizeHint().width() + 16;
}

// Wide enough for its longest name (at most half the main window), below the toolbars at
// the main window's right edge.
void TforVentanaArbol::colocar() {
    QWidget* principal = editor_.window();
    resize(std::clamp(anchoNombres(), 260, std::max(260, principal->width() / 2)), height());
    colocarBajoBarras(*this);
}

void TforVentanaArbol::closeEvent(QCloseEvent* evento) {
    if (QAction* boton = editor_.dameAccion("btnArbol")) boton->setChecked(false);
    QWidget::closeEvent(evento);
}
