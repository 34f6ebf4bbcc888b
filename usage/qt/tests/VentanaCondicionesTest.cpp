// The operating-conditions window as the user drives it: a condition typed and accepted on
// a floor reaches every space of the floor; the breakdown of the occupancy gain sets the
// condition's total to the sum of its parts.
#include "usage/tests/EntornoUso.h"

#include "model/Edificio.h"
#include "model/Espacio.h"
#include "model/Planta.h"
#include "usage/CondicionOperacion.h"
#include "usage/DescripcionCondicion.h"
#include "usage/qt/TforVentanaAsignarPropiedades.h"
#include "editor3d/tests/AplicacionVTK.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QtTest/QTest>

#include <cstdlib>

namespace {


// Two floors: P01 with E1 and E2, P02 with E3.
void edificioDePrueba() {
    Edificio* e = Edificio::dameInstancia();
    for (const auto& [planta, espacios] : {std::pair<const char*, std::vector<const char*>>{"P01", {"E1", "E2"}},
                                           {"P02", {"E3"}}}) {
        auto p = std::make_unique<Planta>(planta);
        for (const char* n : espacios) p->anadirHijo(std::make_unique<Espacio>(n));
        e->anadirHijo(std::move(p));
    }
}

std::string efectiva(const char* espacio) {
    std::string v = "(sin)";
    Edificio::dameInstancia()->buscarPorNombre(espacio)->dameTexto("CondicionesOperacionales", v);
    return v;
}

QTreeWidgetItem* nodo(QTreeWidget* t, const QString& texto) {
    const auto encontrados = t->findItems(texto, Qt::MatchExactly | Qt::MatchRecursive);
    return encontrados.isEmpty() ? nullptr : encontrados.first();
}

}  // namespace

TEST_F(EntornoUso, CondicionEnUnaPlantaLlegaASusEspacios) {
    asegurarAplicacionVTK();
    edificioDePrueba();
    TforVentanaAsignarPropiedades v;
    v.resize(1000, 700);
    v.cargarArbolGeometria();
    v.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&v));
    const std::string antes = efectiva("E3");
    QTreeWidgetItem* e1 = nodo(v.tvGeometria, QStringLiteral("E1"));
    ASSERT_NE(e1, nullptr);
    v.tvGeometria->setCurrentItem(e1);   // shows a new condition with the defaults
    EXPECT_TRUE(v.pcPagina->isVisible());
    QTreeWidgetItem* p01 = nodo(v.tvGeometria, QStringLiteral("P01"));
    v.tvGeometria->clearSelection();
    p01->setSelected(true);
    v.cbNombre->setEditText(QStringLiteral("Oficinas"));
    v.cbTipEsp->setCurrentIndex(1);
    QTest::mouseClick(v.btnAceptar, Qt::LeftButton);

    EXPECT_NE(bdCondicionOperacion::dameInstancia(3)->buscarCondicion("Oficinas"), nullptr);
    EXPECT_EQ(efectiva("E1"), "Oficinas");
    EXPECT_EQ(efectiva("E2"), "Oficinas");
    EXPECT_EQ(efectiva("E3"), antes);
    std::string tipo;
    Edificio::dameInstancia()->buscarPorNombre("E2")->dameTexto("TipoEspacio", tipo);
    EXPECT_EQ(tipo, "No acondicionado");
    EXPECT_NE(nodo(v.tvGeometria, QStringLiteral("Oficinas")), nullptr);
    QApplication::processEvents();
    EXPECT_TRUE(v.grab().save(QString(ZENDA_TEST_TMP) + "/condiciones.png"));
}

TEST_F(EntornoUso, DesgloseDeOcupacionSumaElTotal) {
    asegurarAplicacionVTK();
    edificioDePrueba();
    bdCondicionOperacion::dameInstancia(3)->crearHijo("Aula", CondicionOperacion::codigo, 0);
    TforVentanaAsignarPropiedades v;
    v.cargarArbolGeometria();
    v.tvGeometria->setCurrentItem(nodo(v.tvGeometria, QStringLiteral("Aula")));
    v.ponEditorDescripcion([](DescripcionCondicion& d) {
        d.ponTexto("Fracci\xF3n latente", "35");
        d.ponTexto("Fracci\xF3n convectivo", "42.5");
        d.ponTexto("Fracci\xF3n radiante", "22");
        return true;
    });
    v.cbDescripcionO->setCurrentIndex(v.cbDescripcionO->findText(QStringLiteral("Definido por usuario")));
    QTest::mouseClick(v.btnDescripcionO, Qt::LeftButton);
    auto* c = bdCondicionOperacion::dameInstancia(3)->buscarCondicion("Aula");
    float l = 0, cv = 0, r = 0, total = 0;
    c->dameReal("Latente Ocupaci\xF3n", l);
    c->dameReal("Convectivo Ocupaci\xF3n", cv);
    c->dameReal("Radiante Ocupaci\xF3n", r);
    c->dameReal("Potencia Ocupaci\xF3n", total);
    EXPECT_FLOAT_EQ(total, 99.5f);
    EXPECT_FLOAT_EQ(total, l + cv + r);
    EXPECT_EQ(v.edPotOcu->text(), QStringLiteral("99.50"));
    EXPECT_TRUE(fs::exists(rutaLIB("FueInt.lib")));
}
