// The obstacle dialog: the values shown, applied through the obstacle's checks on
// "Aceptar", a name in use refused, and nothing changed without "Aceptar".
#include "app/qt/TforVentanaSombra.h"
#include "app/tests/EntornoApp.h"
#include "model/Sombra.h"
#include "model/bdSombras.h"
#include "platform/qt/TextoQt.h"
#include "platform/qt/tests/AplicacionPruebas.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {

class VentanaSombra : public prueba::EntornoApp {
protected:
    void SetUp() override {
        asegurarAplicacion();
        EntornoApp::SetUp();
    }
    static ElementoSombra* obstaculo(const std::string& nombre) {
        return dynamic_cast<ElementoSombra*>(dameBdSombras()->buscarPorNombre(nombre));
    }
    static float real(ElementoSombra* e, const char* p) {
        float v = -1;
        e->dameReal(p, v);
        return v;
    }
};

}  // namespace

TEST_F(VentanaSombra, AceptarAplicaLosValoresComprobados) {
    dameBdSombras()->crearHijo("Arbol", 7, 0);
    dameBdSombras()->crearHijo("Muro vecino", 7, 0);
    ElementoSombra* e = obstaculo("Arbol");
    ASSERT_NE(e, nullptr);
    {
        TforVentanaSombra d;
        d.mostrar(*e);
        EXPECT_EQ(d.windowTitle(), aUnicode("Obst\xE1" "culo Remoto - Arbol"));
        EXPECT_EQ(d.edInclinacion->text(), QStringLiteral("90.00"));
        d.edX->setText(QStringLiteral("12.5"));   // closed without "Aceptar"
    }
    EXPECT_EQ(real(e, "X"), 0.0f);

    struct Caso { const char* campo; const char* texto; const char* propiedad; float esperado; };
    const Caso casos[] = {{"X", "12.5", "X", 12.5f}, {"Y", "900", "Y", 0.0f}, {"Altura", "8", "Altura", 8.0f},
                          {"Anchura", "-3", "Anchura", 5.0f}, {"Azimuth", "45", "Azimuth", 45.0f}};
    TforVentanaSombra d;
    d.mostrar(*e);
    QLineEdit* porCampo[] = {d.edX, d.edY, d.edAltura, d.edAnchura, d.edAzimuth};
    for (size_t i = 0; i < std::size(casos); ++i) porCampo[i]->setText(QString::fromLatin1(casos[i].texto));
    d.edNombre->setText(QStringLiteral("Muro vecino"));
    EXPECT_TRUE(d.grab().save(QString(ZENDA_TEST_TMP) + "/obstaculo.png"));
    QTest::mouseClick(d.btAceptar, Qt::LeftButton);
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.campo);
        EXPECT_EQ(real(e, c.propiedad), c.esperado);
    }
    EXPECT_EQ(e->dameNombre(), "Arbol");   // the name is another obstacle's
    EXPECT_NE(textosMensajes().find("Muro vecino"), std::string::npos);
    EXPECT_TRUE(dameCambios().dameCambio("Cambios"));
}
