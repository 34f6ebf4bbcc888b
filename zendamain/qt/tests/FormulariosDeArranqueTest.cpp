// The forms the main window makes at start-up that no command shows: the compliance
// window results form waits hidden in the MDI area, the developers' systems test window
// hidden beside it, and both stay hidden once the window shows.
#include "zendamain/qt/TforVentanaPrincipal.h"
#include "app/tests/EntornoApp.h"
#include "hvac/qt/TFormPrueba.h"
#include "platform/qt/tests/AplicacionPruebas.h"
#include "results/qt/TforResVentanaZenda.h"

#include <QComboBox>
#include <QMdiArea>
#include <QMdiSubWindow>

class FormulariosDeArranque : public prueba::EntornoApp {
protected:
    void SetUp() override {
        asegurarAplicacion();
        EntornoApp::SetUp();
        proyecto.reset();
    }
};

TEST_F(FormulariosDeArranque, HechosYOcultos) {
    TforVentanaPrincipal v(*dameDirectorios());
    v.show();
    QApplication::processEvents();
    auto* ventanaZenda = v.findChild<TforResVentanaZenda*>("forResVentanaZenda");
    ASSERT_NE(ventanaZenda, nullptr);
    bool enArea = false;
    for (QMdiSubWindow* s : v.dameAreaMDI().subWindowList()) enArea |= s->widget() == ventanaZenda;
    EXPECT_TRUE(enArea);
    EXPECT_FALSE(ventanaZenda->isVisible());
    EXPECT_EQ(ventanaZenda->CBMes->count(), 13);
    auto* prueba = v.findChild<TFormPrueba*>("FormPrueba");
    ASSERT_NE(prueba, nullptr);
    EXPECT_FALSE(prueba->isVisible());
}
