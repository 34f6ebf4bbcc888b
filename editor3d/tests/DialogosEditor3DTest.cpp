// The small dialogs of the 3D editor's tools: the real distance of a calibration, the two
// levels of a line and an element's name, driven as the user would.
#include <gtest/gtest.h>

#include "editor3d/DialogosEditor3D.h"

#include "common/Cambios.h"
#include "editor3d/tests/AplicacionVTK.h"
#include "platform/ContextoProceso.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QtTest/QTest>

namespace {

class DialogosEditor3DTest : public ::testing::Test {
protected:
    void SetUp() override {
        asegurarAplicacionVTK();
        dameCambios().limpiar();
    }
    static bool cambios() { return dameCambios().dameCambio("Cambios") != 0; }
    ContextoProceso contexto;
};

TEST_F(DialogosEditor3DTest, NumerosTecleados) {
    struct Caso {
        const char* texto;
        std::optional<float> valor;
        const char* trasRechazo;
    } casos[] = {
        {"5", 5.0f, ""}, {"2,5", 2.5f, ""}, {"-1.25", -1.25f, ""}, {"", std::nullopt, "1.0"},
        {"abc", std::nullopt, "1.0"}, {"3 m", std::nullopt, "1.0"}, {"0.", 0.0f, ""}, {"1e40", std::nullopt, "1.0"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.texto);
        EXPECT_EQ(leerNumeroDialogo(c.texto), c.valor);
        if (!c.valor) {
            EXPECT_EQ(textoTrasRechazo(c.texto), c.trasRechazo);
        }
    }
    EXPECT_EQ(textoTrasRechazo("0."), "0.");
}

// "Distancia Real": a text that is no number is corrected to "1.0" and the dialog stays;
// Enter accepts a number and marks the project changed.
TEST_F(DialogosEditor3DTest, DistanciaReal) {
    float distancia = -1;
    TforVentanaCalibrar d(nullptr, 250, distancia);
    EXPECT_EQ(d.windowTitle(), "Distancia Real");
    d.show();
    d.dameEdit()->setText("cinco");
    EXPECT_FALSE(d.btnAceptarClick());
    EXPECT_EQ(d.dameEdit()->text(), "1.0");
    EXPECT_FLOAT_EQ(distancia, -1);
    EXPECT_FALSE(cambios());
    d.dameEdit()->setText("5");
    QTest::keyClick(d.dameEdit(), Qt::Key_Return);
    EXPECT_EQ(d.result(), QDialog::Accepted);
    EXPECT_FLOAT_EQ(distancia, 5);
    EXPECT_TRUE(cambios());
}

TEST_F(DialogosEditor3DTest, CotasDeUnaLinea) {
    float c1 = 0, c2 = 0;
    TforVentanaCota d(nullptr, c1, c2);
    EXPECT_EQ(d.dameEdit(1)->text(), "0.00");
    EXPECT_EQ(d.dameEdit(2)->text(), "0.00");
    d.dameEdit(1)->setText("2.5");
    d.dameEdit(2)->setText("x");
    EXPECT_FALSE(d.btnAceptarClick());
    EXPECT_FLOAT_EQ(c1, 2.5);   // the first level is written before the second is refused
    EXPECT_EQ(d.dameEdit(2)->text(), "1.0");
    EXPECT_FALSE(cambios());
    d.dameEdit(2)->setText("4,75");
    EXPECT_TRUE(d.btnAceptarClick());
    EXPECT_FLOAT_EQ(c2, 4.75);
    EXPECT_TRUE(cambios());
}

TEST_F(DialogosEditor3DTest, NombreDelElemento) {
    std::string nombre = "Sombra001";
    TforVentanaNombre d(nullptr, nombre);
    EXPECT_TRUE(cambios());   // from the moment it opens
    EXPECT_FALSE(d.btnAceptarClick());
    EXPECT_EQ(nombre, "Sombra001");
    d.dameEdit()->setText(QString::fromLatin1("Porche \xF1"));
    EXPECT_TRUE(d.btnAceptarClick());
    EXPECT_EQ(nombre, "Porche \xF1");
}

// The entry points show their dialog modally; closing it without "Aceptar" gives nothing.
TEST_F(DialogosEditor3DTest, EntradasModales) {
    QTimer::singleShot(0, [] {
        auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(d, nullptr);
        d->reject();
    });
    EXPECT_EQ(pedirDistanciaReal(nullptr, 4), std::nullopt);
    QTimer::singleShot(0, [] {
        auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(d, nullptr);
        d->findChild<QLineEdit*>("edtDistancia")->setText("8");
        d->findChild<QPushButton*>("btnAceptar")->click();
    });
    EXPECT_EQ(pedirDistanciaReal(nullptr, 4), 8.0f);
}

}  // namespace
