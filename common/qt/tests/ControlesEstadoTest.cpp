#include "common/qt/ControlesEstado.h"

#include <gtest/gtest.h>

#include "platform/qt/tests/AplicacionPruebas.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QTreeWidget>

#include <memory>

#include "common/Contenedor.h"

namespace {

std::unique_ptr<Contenedor> listaDe(std::initializer_list<const char*> nombres) {
    auto lista = std::make_unique<Contenedor>("Lista");
    for (const char* n : nombres) lista->anadirHijo(std::make_unique<ObjetoBase>(n));
    return lista;
}

}  // namespace

// State words are stored blue-green-red, as the forms have always kept them.
TEST(ControlesEstado, ColoresDeLosEstados) {
    struct Caso { Estado estado; QColor color; };
    const Caso casos[] = {
        {clGreen, QColor(0, 0x80, 0)},
        {clBlue, QColor(0, 0, 0xFF)},
        {clBlack, QColor(0, 0, 0)},
        {clRed, QColor(0xFF, 0, 0)},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.estado);
        EXPECT_EQ(colorDeEstado(c.estado), c.color);
    }
}

// The combo lists the names in order and shows the chosen one in its state's colour;
// an absent name selects nothing.
TEST(ControlesEstado, RellenarCombo) {
    asegurarAplicacion();
    auto lista = listaDe({"Fachada", "Cubierta \xC1tico", "Solera"});
    QComboBox combo;
    combo.setEditable(true);
    combo.addItem("viejo");
    rellenarCombo(combo, *lista, "Cubierta \xC1tico", clBlue);
    ASSERT_EQ(combo.count(), 3);
    EXPECT_EQ(combo.itemText(0), QStringLiteral("Fachada"));
    EXPECT_EQ(combo.currentText(), QStringLiteral(u"Cubierta Ático"));
    EXPECT_EQ(combo.lineEdit()->palette().color(QPalette::Text), colorDeEstado(clBlue));

    rellenarCombo(combo, *lista, "Falta", clRed);
    EXPECT_EQ(combo.count(), 3);
    EXPECT_EQ(combo.currentIndex(), -1);
}

// A node keeps its image index and shows that image of its tree's list.
TEST(ControlesEstado, IconoDeNodo) {
    asegurarAplicacion();
    QTreeWidget arbol;
    QPixmap rojo(8, 8), azul(8, 8);
    rojo.fill(Qt::red);
    azul.fill(Qt::blue);
    ponImagenesArbol(arbol, {QIcon(rojo), QIcon(azul)});
    auto* nodo = new QTreeWidgetItem(&arbol, QStringList{"Agrupaciones"});
    EXPECT_EQ(dameIconoNodo(*nodo), -1);
    ponerIconoNodo(*nodo, 1);
    EXPECT_EQ(dameIconoNodo(*nodo), 1);
    EXPECT_EQ(nodo->icon(0).pixmap(8, 8).toImage().pixelColor(4, 4), QColor(Qt::blue));
    ponerIconoNodo(*nodo, 7);   // beyond the list: the index is kept, no image shown
    EXPECT_EQ(dameIconoNodo(*nodo), 7);
    EXPECT_TRUE(nodo->icon(0).isNull());
}
