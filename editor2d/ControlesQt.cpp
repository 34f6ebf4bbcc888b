/*
 * Lets a view read and change Qt widgets knowing only their names. Each call finds the widget
 * through control(), and casts to the Qt classes choose how to treat it; a missing widget or one
 * of the wrong kind is ignored when writing and gives an empty text, -1 or false when reading. Two
 * things are kept between calls: the state last given to each coloured control, and the grid,
 * which must be set through ponRejilla before the cell methods have any effect.
 */
#include "ControlesQt.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QTabWidget>
#include <QTableWidget>

#include "common/qt/ControlesEstado.h"
#include "platform/qt/TextoQt.h"

namespace {

// The tab widget holding the page, when the control is a tab page.
QTabWidget* pestanasDe(QWidget* pagina) {
    // Qt puts an inner container between a page and its tab widget, so the direct parent is not
    // enough. The first tab widget met decides: for a control placed deeper inside a page indexOf
    // gives -1, and it is not taken for a page.
    for (QWidget* p = pagina->parentWidget(); p; p = p->parentWidget())
        if (auto* t = qobject_cast<QTabWidget*>(p)) return t->indexOf(pagina) >= 0 ? t : nullptr;
    return nullptr;
}

}  // namespace

void ControlesQt::ponTexto(const std::string& nombre, const std::string& texto) {
    const QString t = aUnicode(texto);
    if (nombre == "caption") return raiz().setWindowTitle(t);
    QWidget* w = control(nombre);
    if (auto* e = qobject_cast<QLineEdit*>(w)) e->setText(t);
    else if (auto* l = qobject_cast<QLabel*>(w)) l->setText(t);
    else if (auto* b = qobject_cast<QAbstractButton*>(w)) b->setText(t);
    else if (auto* g = qobject_cast<QGroupBox*>(w)) g->setTitle(t);
    else if (auto* c = qobject_cast<QComboBox*>(w)) {
        // An editable list takes any text. A fixed one can only select an existing entry; findText
        // gives -1 for an unknown text, which clears the selection.
        if (c->isEditable()) c->setEditText(t);
        else c->setCurrentIndex(c->findText(t));
    }
    else if (w) {
        // Reached only by widgets of none of the kinds above; one that is not a tab page is left
        // alone.
        if (QTabWidget* p = pestanasDe(w)) p->setTabText(p->indexOf(w), t);
    }
}

std::string ControlesQt::dameTexto(const std::string& nombre) const {
    if (nombre == "caption") return desdeUnicode(raiz().windowTitle());
    QWidget* w = control(nombre);
    if (auto* e = qobject_cast<QLineEdit*>(w)) return desdeUnicode(e->text());
    if (auto* l = qobject_cast<QLabel*>(w)) return desdeUnicode(l->text());
    if (auto* b = qobject_cast<QAbstractButton*>(w)) return desdeUnicode(b->text());
    if (auto* g = qobject_cast<QGroupBox*>(w)) return desdeUnicode(g->title());
    if (auto* c = qobject_cast<QComboBox*>(w))
        return c->isEditable() || c->currentIndex() >= 0 ? desdeUnicode(c->currentText()) : "";
    // Tab pages end here too: their title can be set by name but is not read back.
    return {};
}

void ControlesQt::ponColor(const std::string& nombre, Estado estado) {
    if (QWidget* w = control(nombre)) {
        // The state is kept beside the colouring, so dameColor returns the word that was given
        // without working it out from the widget's colours.
        colorearPorEstado(*w, estado);
        colores.insert(QString::fromStdString(nombre), estado);
    }
}

Estado ControlesQt::dameColor(const std::string& nombre) const {
    return colores.value(QString::fromStdString(nombre), clBlack);
}

void ControlesQt::ponElementos(const std::string& nombre, const ListaTextos& elementos) {
    auto* c = qobject_cast<QComboBox*>(control(nombre));
    if (!c) return;
    c->clear();
    for (const auto& e : elementos) c->addItem(aUnicode(e));
    // Qt selects the first item added to an empty list by itself; this undoes it, so that nothing
    // is chosen until seleccionar or the user does so.
    c->setCurrentIndex(-1);
}

// An index outside the list clears the selection: with three entries, 0 to 2 select and 3 gives
// -1.
void ControlesQt::seleccionar(const std::string& nombre, int indice) {
    if (auto* c = qobject_cast<QComboBox*>(control(nombre)))
        c->setCurrentIndex(indice >= 0 && indice < c->count() ? indice : -1);
}

int ControlesQt::dameSeleccion(const std::string& nombre) const {
    auto* c = qobject_cast<QComboBox*>(control(nombre));
    return c ? c->currentIndex() : -1;
}

void ControlesQt::marcar(const std::string& nombre, bool marcado) {
    if (auto* b = qobject_cast<QAbstractButton*>(control(nombre))) b->setChecked(marcado);
}

bool ControlesQt::estaMarcado(const std::string& nombre) const {
    auto* b = qobject_cast<QAbstractButton*>(control(nombre));
    return b && b->isChecked();
}

void ControlesQt::ponVisible(const std::string& nombre, bool visible) {
    QWidget* w = control(nombre);
    if (!w) return;
    // A page is shown or hidden through its tab, since hiding the page widget alone would leave
    // the tab in the bar.
    if (QTabWidget* p = pestanasDe(w)) return p->setTabVisible(p->indexOf(w), visible);
    w->setVisible(visible);
}

void ControlesQt::ponHabilitado(const std::string& nombre, bool habilitado) {
    if (QWidget* w = control(nombre)) w->setEnabled(habilitado);
}

void ControlesQt::ponCelda(int fila, int columna, const std::string& texto) {
    // Row 0 is the heading, so rowCount itself is a valid row: a table of 5 rows takes 0 to 5, and
    // row 5 lands on table row 4. Columns have no such shift.
    if (!tabla || fila < 0 || fila > tabla->rowCount() || columna < 0 || columna >= tabla->columnCount()) return;
    const QString t = aUnicode(texto);
    if (fila == 0) {
        // The table takes ownership of the items it is given and deletes the ones they replace.
        auto* cabecera = new QTableWidgetItem(t);
        cabecera->setTextAlignment(Qt::AlignCenter);
        return tabla->setHorizontalHeaderItem(columna, cabecera);
    }
    auto* celda = new QTableWidgetItem(t);
    // Without the editable flag the user can select the cell but not type in it.
    celda->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
    celda->setTextAlignment(columna == 1 ? Qt::AlignLeft | Qt::AlignVCenter : Qt::AlignRight | Qt::AlignVCenter);
    tabla->setItem(fila - 1, columna, celda);
}

std::string ControlesQt::dameCelda(int fila, int columna) const {
    if (!tabla || fila < 0 || fila > tabla->rowCount()) return {};
    // The column needs no check here: Qt answers null for a position without an item, and that
    // reads as an empty text.
    const QTableWidgetItem* celda = fila == 0 ? tabla->horizontalHeaderItem(columna) : tabla->item(fila - 1, columna);
    return celda ? desdeUnicode(celda->text()) : std::string();
}

// Qt gives -1 when no row is current, so the shift by one turns that into 0, the same answer as
// without a grid.
int ControlesQt::dameFilaActual() const { return tabla ? tabla->currentRow() + 1 : 0; }

// A picture that cannot be read, or no file, leaves an empty frame.
void ControlesQt::ponImagen(const std::string& nombre, const std::string& fichero) {
    auto* l = qobject_cast<QLabel*>(control(nombre));
    if (!l) return;
    QPixmap imagen;
    if (fichero.empty() || !imagen.load(aUnicode(fichero))) return l->clear();
    l->setPixmap(imagen);
}

void ponImagenPropia(QLabel& etiqueta, const QString& recurso) {
    // Resources linked in from a static library are not registered unless this is called. The
    // macro must be used outside any namespace, as it is here.
    Q_INIT_RESOURCE(editor2d_imagenes);
    etiqueta.setPixmap(QPixmap(recurso));
}

QWidget* FormularioPagina::control(const std::string& nombre) const {
    // An empty name must not reach findChild, which could answer with a child that merely has no
    // name.
    return nombre.empty() ? nullptr : pagina.findChild<QWidget*>(QString::fromStdString(nombre));
}
