// A project just opened in the main window on a real display is not changed: neither the
// window settling nor a look at it in the 3D and 2D editors gives "Nuevo" anything to ask.
#include "zendamain/qt/tests3d/VentanaConEditor.h"
#include "common/Cambios.h"

namespace {

using namespace prueba;

class AperturaSinCambios : public VentanaConEditor {};

TEST_F(AperturaSinCambios, AbrirYMirarNoCambiaNada) {
    QTest::qWait(200);
    EXPECT_FALSE(dameCambios().dameCambio("Cambios")) << "tras abrir";
    abrir3D();
    EXPECT_FALSE(dameCambios().dameCambio("Cambios")) << "tras mirarlo en 3D";
    ventana->mostrarEditorPlano();
    QTest::qWait(50);
    EXPECT_FALSE(dameCambios().dameCambio("Cambios")) << "tras mirarlo en 2D";
    const std::string original = leer(copia);
    guion.vaciar();
    ventana->dameBoton("btnNuevo")->trigger();
    QTest::qWait(50);
    EXPECT_EQ(guion.numeroMensajes(), 0u) << textosMensajes();
    EXPECT_EQ(ventana->dameProyecto().dameFichero(), "Defecto");
    EXPECT_EQ(leer(copia), original);
}

}  // namespace
