// The plan-underlay dialogs: the drawing unit, the plan's level, placing a plan by its
// first reference point, the layer chooser and the plan list, driven as the user would.
#include <gtest/gtest.h>

#include "editor3d/DialogosPlano.h"
#include "editor3d/TforVentanaPlanos.h"
#include "editor3d/VistaEdificio3D.h"

#include "common/Cambios.h"
#include "model/bdPlanos.h"
#include "platform/ContextoProceso.h"
#include "platform/PuertoUIGuion.h"
#include "platform/PuertoUIInstalado.h"
#include "editor3d/tests/AplicacionVTK.h"

#include <QApplication>
#include <QHeaderView>
#include <QImage>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>
#include <QtTest/QTest>

#include <cstdlib>

namespace {


class DialogosPlanoTest : public ::testing::Test {
protected:
    void SetUp() override { asegurarAplicacionVTK(); }

    PuertoUIGuion ui;
    ContextoProceso contexto;
    PuertoUIInstalado instalado{ui};
};

// What the plan list asked of the 3D editor.
class EditorFalso : public EditorPlanos {
public:
    void cargarPlano() override { llamadas += "cargar "; }
    void actualizarPlano(Plano& p) override { llamadas += "actualizar:" + p.dameNombre() + " "; }
    void marcarPuntosReferencia(Plano& p) override { llamadas += "marcar:" + p.dameNombre() + " "; }
    void olvidarPlano(Plano& p) override { llamadas += "olvidar:" + p.dameNombre() + " "; }
    std::string llamadas;
};

}  // namespace

// A unit is a number greater than 0, with either decimal separator; an empty box or a
// word is told as no number, by the box's name.
TEST_F(DialogosPlanoTest, UnidadDelDibujo) {
    const std::tuple<const char*, std::optional<float>, const char*> casos[] = {
        {"1.000", 1.0f, ""},
        {"0,001", 0.001f, ""},
        {"25.4", 25.4f, ""},
        {"0", std::nullopt, "Valor no valido"},
        {"-2", std::nullopt, "Valor no valido"},
        {"1e40", std::nullopt, "Valor no valido"},
        {"abc", std::nullopt, "Unidad de Dibujo: \"abc\" no es un n\xFAmero"},
        {"", std::nullopt, "Unidad de Dibujo: \"\" no es un n\xFAmero"},
    };
    for (const auto& [texto, esperado, mensaje] : casos) {
        SCOPED_TRACE(texto);
        ui.vaciar();
        EXPECT_EQ(leerUnidadDXF(texto), esperado);
        EXPECT_EQ(ui.numeroMensajes(), esperado ? 0u : 1u);
        if (esperado) continue;
        EXPECT_EQ(ui.ultimoMensaje().texto, mensaje);
    }
    float unidad = 7;
    TforVentanaUnidadesDXF d(nullptr, unidad);
    EXPECT_EQ(d.dameEdit()->text(), "1.000");
    d.show();
    d.dameEdit()->setText("0");
    EXPECT_FALSE(d.Button1Click());
    EXPECT_FALSE(d.close());   // it cannot be left with a unit of 0
    EXPECT_TRUE(d.isVisible());
    d.dameEdit()->setText("0.01");
    QTest::mouseClick(d.findChild<QPushButton*>("Button1"), Qt::LeftButton);
    EXPECT_FLOAT_EQ(unidad, 0.01f);
    EXPECT_EQ(d.result(), QDialog::Accepted);
}

// The level: a number typed is stored and the project changes; an empty box or a word is
// refused by the box's name, the dialog stays open and the level and the project stay.
TEST_F(DialogosPlanoTest, CotaDelPlano) {
    const std::tuple<const char*, float, float> casos[] = {{"", 3, 3}, {"2,5", 3, 2.5f}, {"-1.25", 3, -1.25f}, {"abc", 3, 3}};
    for (const auto& [texto, antes, despues] : casos) {
        SCOPED_TRACE(texto);
        const bool numero = antes != despues;
        float cota = antes;
        dameCambios().limpiar();
        ui.vaciar();
        TforVentanaCotaPlano d(nullptr, cota);
        d.show();
        d.dameEdit()->setText(texto);
        QTest::keyClick(d.dameEdit(), Qt::Key_Return);   // Enter accepts
        EXPECT_EQ(d.result(), numero ? QDialog::Accepted : QDialog::Rejected);
        EXPECT_EQ(d.isVisible(), !numero);
        EXPECT_FLOAT_EQ(cota, despues);
        EXPECT_EQ(dameCambios().dameCambio("Cambios"), numero ? 1 : 0);
        EXPECT_EQ(ui.numeroMensajes(), numero ? 0u : 1u);
        if (!numero) {
            EXPECT_EQ(ui.ultimoMensaje().texto, "Cota: \"" + std::string(texto) + "\" no es un n\xFAmero");
        }
    }
}

// Placing: typed coordinates move the first point and the plan with it; an empty text keeps
// that coordinate; out of range gives 0 after the range message.
TEST_F(DialogosPlanoTest, SituarPlano) {
    struct Caso {
        const char *x, *y;
        Plano::Punto punto, origen;
        std::size_t mensajes;
    };
    const Caso casos[] = {
        {"", "", {2, 1}, {0, 0}, 0},
        {"10", "", {10, 1}, {8, 0}, 0},
        {"-3,5", "4", {-3.5f, 4}, {-5.5f, 3}, 0},
        {"600", "3", {0, 3}, {-2, 2}, 1},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.x) + " " + c.y);
        ui.vaciar();
        Plano p("Plano001");
        p.ponPrimerPunto({2, 1});
        TforVentanaSituarPlano d(nullptr, p);
        d.dameEditX()->setText(c.x);
        d.dameEditY()->setText(c.y);
        QTest::mouseClick(d.findChild<QPushButton*>("btnAceptar"), Qt::LeftButton);
        EXPECT_FLOAT_EQ(p.damePrimerPunto()->x, c.punto.x);
        EXPECT_FLOAT_EQ(p.damePrimerPunto()->y, c.punto.y);
        EXPECT_FLOAT_EQ(p.dameOrigenX(), c.origen.x);
        EXPECT_FLOAT_EQ(p.dameOrigenY(), c.origen.y);
        EXPECT_EQ(ui.numeroMensajes(), c.mensajes);
    }
    Plano sinPunto("Plano002");
    EXPECT_FALSE(aceptarSituarPlano(sinPunto, "1", "1"));
    EXPECT_FALSE(pedirSituacionPlano(nullptr, sinPunto));
}

// The layer chooser removes the layers the user unticks.
TEST_F(DialogosPlanoTest, ElegirCapas) {
    std::vector<std::string> capas = {"MUROS", "Cotas", "Puertas"};
    TforVentanaCapas d(nullptr, capas);
    ASSERT_EQ(d.dameLista()->count(), 3);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(d.dameLista()->item(i)->checkState(), Qt::Checked);
    d.dameLista()->item(1)->setCheckState(Qt::Unchecked);
    QTest::mouseClick(d.findChild<QPushButton*>("Button1"), Qt::LeftButton);
    EXPECT_EQ(capas, (std::vector<std::string>{"MUROS", "Puertas"}));
    EXPECT_FALSE(d.windowFlags() & Qt::WindowCloseButtonHint);
}

// The plan list: filled when shown, "Visible" and "Cota" cells, marking reference points,
// and deleting the reference plan, which the editor forgets first.
TEST_F(DialogosPlanoTest, ListaDePlanos) {
    bdPlanos* planos = dameBdPlanos();
    for (const char* n : {"Plano001", "Plano002"}) {
        auto p = std::make_unique<Plano>(n);
        p->cargarImagen(std::string("/planos/") + n + ".bmp", 1.5f, {24, 99, 99});
        planos->anadirHijo(std::move(p));
    }
    auto* primero = dynamic_cast<Plano*>(planos->dameHijo(0));
    planos->ponPlanoReferencia(primero);
    EditorFalso editor;
    TforVentanaPlanos lista(nullptr, editor);
    QTableWidget* g = lista.dameRejilla();
    EXPECT_EQ(g->horizontalHeaderItem(0)->text(), "      Planta");
    lista.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&lista));
    EXPECT_EQ(g->horizontalHeaderItem(0)->text(), "      Nombre");
    ASSERT_EQ(g->rowCount(), 2);
    EXPECT_EQ(g->item(1, 1)->text(), "/planos/Plano002.bmp");
    EXPECT_EQ(g->item(1, 2)->text(), "Si");
    EXPECT_EQ(g->item(1, 3)->text(), "1.500");
    lista.grab().save(QString(ZENDA_TEST_TMP) + "/lista_planos.png");

    lista.gdPlanosClick(1, 2);
    EXPECT_EQ(g->item(1, 2)->text(), "No");
    EXPECT_FALSE(dynamic_cast<Plano*>(planos->dameHijo(1))->esVisible());
    lista.gdPlanosClick(1, 2);
    EXPECT_EQ(g->item(1, 2)->text(), "Si");

    g->setCurrentCell(-1, -1);
    lista.btnCalibrarClick();
    EXPECT_EQ(ui.ultimoMensaje().texto, "Debe seleccionar un plano antes");
    g->setCurrentCell(1, 0);
    lista.btnCalibrarClick();

    ui.encolarRespuesta(false);
    g->setCurrentCell(0, 0);
    lista.show();
    lista.btnEliminarClick();
    EXPECT_EQ(ui.ultimoMensaje().texto, "\xBF" "Est\xE1 seguro de que desea eliminar el elemento Plano001?");
    EXPECT_EQ(planos->dameNumeroHijos(), 2);
    ui.encolarRespuesta(true);
    lista.btnEliminarClick();
    EXPECT_EQ(planos->dameNumeroHijos(), 1);
    EXPECT_EQ(planos->damePlanoReferencia(), nullptr);
    EXPECT_EQ(g->rowCount(), 1);
    EXPECT_EQ(g->item(0, 0)->text(), "Plano002");
    EXPECT_EQ(editor.llamadas, "actualizar:Plano002 actualizar:Plano002 marcar:Plano002 olvidar:Plano001 ");
    EXPECT_EQ(ui.preguntasSinRespuesta(), 0u);
}
