/*
 * Colours controls from state words, fills combos and keeps a tree's image data inside the Qt
 * objects themselves: the image list is a property of the tree, the indexes are data of the node's
 * column 0. A node's icon is looked up when its index is set, so the tree needs its images, and
 * the node its tree, before that.
 */
#include "ControlesEstado.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>
#include <QPalette>
#include <QStringList>
#include <QTreeWidget>
#include <QVariant>
#include <QWidget>

#include "platform/qt/TextoQt.h"
#include "common/Contenedor.h"

namespace {

// Where a node keeps its image indexes, and a tree its image list.
constexpr int rolImagen = Qt::UserRole + 1;
constexpr int rolImagenSeleccionada = Qt::UserRole + 2;
constexpr char propiedadImagenes[] = "zendaImagenes";

}  // namespace

QColor colorDeEstado(Estado estado) {
    // The low byte is red: 0x008000 gives (0, 128, 0) and 0x0000FF gives (255, 0, 0). Bits above
    // the third byte are ignored.
    return QColor(estado & 0xFF, (estado >> 8) & 0xFF, (estado >> 16) & 0xFF);
}

void colorearPorEstado(QWidget& control, Estado estado) {
    QPalette paleta = control.palette();
    const QColor color = colorDeEstado(estado);
    paleta.setColor(QPalette::Text, color);
    paleta.setColor(QPalette::WindowText, color);
    paleta.setColor(QPalette::ButtonText, color);
    control.setPalette(paleta);
    // An editable combo draws its text in an inner edit box, which needs the palette too.
    if (auto* combo = qobject_cast<QComboBox*>(&control); combo && combo->lineEdit())
        combo->lineEdit()->setPalette(paleta);
}

void rellenarCombo(QComboBox& combo, Contenedor& lista, const std::string& nombre, Estado estado) {
    ListaTextos nombres;
    lista.listarNombres(nombres);
    combo.clear();
    for (const std::string& n : nombres) combo.addItem(aUnicode(n));
    // An absent name gives -1, which clears the selection; the combo then keeps the colour it had.
    const int indice = combo.findText(aUnicode(nombre), Qt::MatchExactly | Qt::MatchCaseSensitive);
    combo.setCurrentIndex(indice);
    if (indice >= 0) colorearPorEstado(combo, estado);
}

void ponImagenesArbol(QTreeWidget& arbol, const QList<QIcon>& imagenes) {
    arbol.setProperty(propiedadImagenes, QVariant::fromValue(imagenes));
}

void ponerIconoNodo(QTreeWidgetItem& nodo, int indice) {
    nodo.setData(0, rolImagen, indice);
    nodo.setData(0, rolImagenSeleccionada, indice);
    // Stays null for a node without a tree or an index outside the list, so any earlier image is
    // removed while the index is kept.
    QIcon icono;
    if (const QTreeWidget* arbol = nodo.treeWidget()) {
        const auto imagenes = arbol->property(propiedadImagenes).value<QList<QIcon>>();
        if (indice >= 0 && indice < imagenes.size()) icono = imagenes.at(indice);
    }
    nodo.setIcon(0, icono);
}

int dameIconoNodo(const QTreeWidgetItem& nodo) {
    const QVariant v = nodo.data(0, rolImagen);
    return v.isValid() ? v.toInt() : -1;
}

QString firmaControles(const QWidget& formulario) {
    QStringList partes;
    for (const QLineEdit* caja : formulario.findChildren<QLineEdit*>()) partes << caja->text();
    for (const QComboBox* lista : formulario.findChildren<QComboBox*>()) partes << lista->currentText();
    // Plain push buttons hold no state and are left out. Parts go by kind of control, so two
    // signatures compare only for the same set of controls.
    for (const QAbstractButton* boton : formulario.findChildren<QAbstractButton*>())
        if (boton->isCheckable()) partes << (boton->isChecked() ? "1" : "0");
    return partes.join(QChar('\n'));
}
