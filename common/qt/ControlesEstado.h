#pragma once

#include <QColor>
#include <QIcon>
#include <QList>
#include <QString>

#include <string>

#include "common/ObjetoBase.h"

class Contenedor;
class QComboBox;
class QTreeWidget;
class QTreeWidgetItem;
class QWidget;

// The forms' shared helpers: controls coloured by a property's state word, combo boxes
// filled from a model list, and tree nodes that show an image of their tree's list.

// The colour of a state word (stored as blue-green-red, as the files and forms keep it).
QColor colorDeEstado(Estado estado);

// Sets the text colour of an edit box, combo box or label to the state's colour.
void colorearPorEstado(QWidget& control, Estado estado);

// Replaces the combo's items by the names of the list, in order, and selects `nombre`;
// when the name is there the combo shows it in the colour of `estado`, otherwise nothing
// is selected.
void rellenarCombo(QComboBox& combo, Contenedor& lista, const std::string& nombre, Estado estado);

// The images a tree's nodes index, in order.
void ponImagenesArbol(QTreeWidget& arbol, const QList<QIcon>& imagenes);

// Gives the node the image `indice` of its tree's list, as image and as selected image.
void ponerIconoNodo(QTreeWidgetItem& nodo, int indice);

// The image index of a node; -1 when it has none.
int dameIconoNodo(const QTreeWidgetItem& nodo);

// What a form's controls show, as one text (every edit box's text, every combo's choice,
// every check and radio button's state): compared with the text taken when the form was
// filled, it tells whether the user changed anything.
QString firmaControles(const QWidget& formulario);
