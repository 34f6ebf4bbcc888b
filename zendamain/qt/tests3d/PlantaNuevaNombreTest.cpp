// The 3D editor's "Crear Planta" in a project where a floor names a floor below the file
// does not hold, in the main window on a real display (Xvfb): the new floor takes another
// name, so cancelling its dialog leaves no floor behind and accepting it does not put it
// under that floor; the project saved then reads back without a fault.
#include "zendamain/qt/tests3d/VentanaConEditor.h"

#include "app/EscritorProyecto.h"
#include "app/LectorProyecto.h"
#include "editor2d/TforVentanaPlanta.h"

#include <QPushButton>
#include <QTimer>

#include <functional>
#include <string>

namespace {

using namespace prueba;

class PlantaNuevaNombre : public VentanaConEditor {};

TEST_F(PlantaNuevaNombre, NoTomaElDeUnaPlantaAnteriorQueFalta) {
    struct Caso {
        const char* nombre;
        bool aceptar;
        int plantas;   // after the tool is left
    };
    const Caso casos[] = {
        {"dialogo cancelado", false, 1},
        {"dialogo aceptado, sin vertices", true, 1},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        // P01 saved standing on "P02", which the file does not hold, and read again.
        fs::copy_file(ZENDA_EJEMPLO, copia, fs::copy_options::overwrite_existing);
        guion.encolarRespuestaConCancelar(PuertoUI::Respuesta::no);
        ASSERT_TRUE(ventana->abrirProyecto(copia)) << textosMensajes();
        Edificio::dameInstanciaExistente()->buscarPorNombre("P01")->ponTexto("PlantaAnterior", "P02");
        ventana->guardarComo();
        guion.encolarRespuestaConCancelar(PuertoUI::Respuesta::no);
        ASSERT_TRUE(ventana->abrirProyecto(copia)) << textosMensajes();
        editor = &ventana->dameVisualizacion3D();
        guion.vaciar();

        abrir3D();
        std::function<void()> responder = [&] {
            auto* dialogo = qobject_cast<TforVentanaPlanta*>(QApplication::activeModalWidget());
            if (!dialogo) {
                QTimer::singleShot(20, responder);
                return;
            }
            if (c.aceptar) QTest::mouseClick(dialogo->findChild<QPushButton*>("btnAceptar"), Qt::LeftButton);
            else QMetaObject::invokeMethod(dialogo, "reject", Qt::QueuedConnection);
        };
        QTimer::singleShot(20, responder);
        editor->dameAccion("btnCrearPlanta")->trigger();
        const std::string nueva = editor->dameEstado().plantaActual;
        EXPECT_NE(nueva, "P02");
        if (editor->dameEstado().modoCrearPlanta) editor->dameAccion("btnCrearPlanta")->trigger();
        EXPECT_EQ(Edificio::dameInstanciaExistente()->dameNumeroHijos(), c.plantas) << textosMensajes();

        const std::string guardado = base + "/Temporal/planta_nueva.CTE";
        ASSERT_TRUE(EscritorProyecto(ventana->dameProyecto(), *carpetas).escribirProyecto(guardado, 0));
        auto caso = nuevoCaso();
        guion.vaciar();
        LectorProyecto lector(*proyecto, *carpetas);
        ASSERT_TRUE(lector.leerProyecto(guardado)) << textosMensajes();
        EXPECT_TRUE(guion.dameMensajes().empty()) << textosMensajes();
        EXPECT_EQ(Edificio::dameInstanciaExistente()->dameNumeroHijos(), c.plantas);
    }
}

}  // namespace
