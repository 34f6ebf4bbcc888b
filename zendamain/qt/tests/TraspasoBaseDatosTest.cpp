// "BD": the project's library handed to the library manager and read back when it ends,
// with a stand-in manager (VorkMain's window would wait for a user) that does what its
// user does through the library window's own controller.
#include "zendamain/qt/TforVentanaDescripcion.h"
#include "zendamain/qt/TforVentanaOpciones.h"
#include "zendamain/qt/TforVentanaPrincipal.h"
#include "zendamain/qt/TraspasoBaseDatos.h"
#include "zendamain/qt/tests/VentanaPrincipalPrueba.h"
#include "app/tests/EntornoApp.h"
#include "common/Cambios.h"
#include "library/GestorBD.h"
#include "library/Layers.h"
#include "platform/FicheroTexto.h"
#include "platform/qt/tests/AplicacionPruebas.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QSignalSpy>
#include <QTimer>
#include <QToolBar>

namespace {

namespace fs = std::filesystem;

class TraspasoBD : public prueba::EntornoApp {
protected:
    void SetUp() override {
        asegurarAplicacion();
        EntornoApp::SetUp();
        proyecto.reset();   // the window holds the project
        fs::copy_file(ZENDA_VORK_SUSTITUTO, ruta("Programas", "VorkMain"), fs::copy_options::overwrite_existing);
        prueba::escribir(ruta("Programas", "config.ini"), "TMP = ../Temporal/\n");
        ventana = std::make_unique<TforVentanaPrincipal>(*dameDirectorios());
        const std::string copia = ruta("Datos", "Ejemplo.CTE");
        fs::copy_file(ZENDA_EJEMPLO, copia, fs::copy_options::overwrite_existing);
        ASSERT_TRUE(ventana->abrirProyecto(copia)) << textosMensajes();
        dameCambios().ponBooleano("Cambios", 0);
        guion.vaciar();
    }

    // "BD" pressed; while the manager runs, `orden` is given to it from the window's own
    // event loop. True when the hand-over ended within the time.
    bool traspasar(const std::string& orden) {
        TraspasoBaseDatos& t = ventana->dameTraspasoBaseDatos();
        QSignalSpy fin(&t, &TraspasoBaseDatos::terminado);
        ventana->dameBoton("btnBaseDatos")->trigger();
        EXPECT_TRUE(t.enCurso());
        esperando.toolbar = ventana->findChild<QToolBar*>()->isEnabled();
        esperando.formularios = ventana->dameAreaMDI().isEnabled();
        // The stand-in goes on only when this timer fires: the window waits without
        // blocking its event loop (blocked, the stand-in gives up after 30 s unchanged).
        // Written whole before it appears: the stand-in reads it as soon as it exists.
        QTimer::singleShot(50, [&] { guardarFicheroSeguro(t.dameFichero() + ".seguir", orden); });
        const bool terminado = fin.wait(25000);
        recargada = terminado && fin.takeFirst().at(0).toBool();
        return terminado;
    }

    bool ofrecidoEnOpciones(const QString& cerramiento) {
        TforVentanaOpciones& o = ventana->dameVentanaOpciones();
        o.cargar();
        return o.findChild<QComboBox*>("cbCerramientoPE")->findText(cerramiento) >= 0;
    }

    QWidget* formularioActivo() {
        QMdiSubWindow* s = ventana->dameAreaMDI().activeSubWindow();
        return s ? s->widget() : nullptr;
    }

    VentanaPrueba ventana;
    struct { bool toolbar = true, formularios = true; } esperando;
    bool recargada = false;
};

}  // namespace

// A closure added in the manager is in the project's library afterwards, offered by the
// options' closure lists, and the project is marked changed.
TEST_F(TraspasoBD, UnCerramientoAnadidoSeOfreceEnElProyecto) {
    ASSERT_FALSE(ofrecidoEnOpciones("Muro BD"));
    ventana->dameBoton("btnOpciones")->trigger();
    ASSERT_EQ(formularioActivo(), &ventana->dameVentanaOpciones());
    ASSERT_TRUE(traspasar("Muro BD")) << textosMensajes();
    EXPECT_FALSE(esperando.toolbar);
    EXPECT_FALSE(esperando.formularios);
    EXPECT_TRUE(recargada);
    TraspasoBaseDatos& t = ventana->dameTraspasoBaseDatos();
    EXPECT_FALSE(t.enCurso());
    // One argument: the full path of the library file in the TMP folder.
    EXPECT_EQ(t.dameFichero(), ruta("Temporal", "Ejemplo.bdc"));
    EXPECT_EQ(prueba::leer(t.dameFichero() + ".argumentos"), t.dameFichero());
    EXPECT_NE(ventana->dameProyecto().dameLibreria().buscar(12, "Muro BD"), nullptr);
    EXPECT_TRUE(ofrecidoEnOpciones("Muro BD"));
    EXPECT_TRUE(dameCambios().dameCambio("Cambios"));
    EXPECT_TRUE(ventana->findChild<QToolBar*>()->isEnabled());
    EXPECT_TRUE(ventana->dameAreaMDI().isEnabled());
    // The form shown before is put away: the bare area, no form left in front.
    EXPECT_FALSE(ventana->dameVentanaOpciones().isVisible());
    EXPECT_EQ(guion.numeroMensajes(), 0u) << textosMensajes();
}

// Back from the manager the MDI area holds no empty, untitled window, whatever was shown
// before; the commands that show a form show it again.
TEST_F(TraspasoBD, VueltaSinVentanasVacias) {
    ventana->resize(1000, 700);
    ventana->show();
    struct Caso {
        const char* boton;   // null: nothing shown before
        QWidget* formulario;
    };
    const Caso casos[] = {{nullptr, nullptr},
                          {"btnComparar", &ventana->dameVentanaDescripcion()},
                          {"btnOpciones", &ventana->dameVentanaOpciones()}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.boton ? c.boton : "nada");
        if (c.boton) {
            ventana->dameBoton(c.boton)->trigger();
            ASSERT_EQ(::formularioActivo(*ventana), c.formulario);
        }
        EXPECT_EQ(ventanasVaciasMDI(*ventana), "");
        ASSERT_TRUE(traspasar("cerrar")) << textosMensajes();
        QApplication::processEvents();
        EXPECT_EQ(ventanasVaciasMDI(*ventana), "");
        EXPECT_EQ(::formularioActivo(*ventana), nullptr);
        if (c.boton) {
            ventana->dameBoton(c.boton)->trigger();
            EXPECT_EQ(::formularioActivo(*ventana), c.formulario);
            EXPECT_EQ(ventanasVaciasMDI(*ventana), "");
        }
    }
    ventana->grab().save(QString(ZENDA_TEST_TMP) + "/vuelta_de_bd.png");
    EXPECT_EQ(guion.numeroMensajes(), 0u) << textosMensajes();
}

// Going back without saving leaves the library as it was and the project unchanged.
TEST_F(TraspasoBD, VolverSinGuardarNoCambiaNada) {
    ListaTextos antes;
    ventana->dameProyecto().dameLibreria().dameCerramientos()->listarNombres(antes);
    ASSERT_TRUE(traspasar("cerrar")) << textosMensajes();
    EXPECT_TRUE(recargada);
    ListaTextos despues;
    ventana->dameProyecto().dameLibreria().dameCerramientos()->listarNombres(despues);
    EXPECT_EQ(despues, antes);
    EXPECT_FALSE(dameCambios().dameCambio("Cambios"));
    EXPECT_TRUE(ventana->findChild<QToolBar*>()->isEnabled());
}

// Without the manager in the program folder: message 1 naming "Base de datos", nothing
// starts and the window stays usable.
TEST_F(TraspasoBD, SinElGestorLoDice) {
    fs::remove(ruta("Programas", "VorkMain"));
    ventana->dameBoton("btnBaseDatos")->trigger();
    EXPECT_FALSE(ventana->dameTraspasoBaseDatos().enCurso());
    ASSERT_EQ(guion.numeroMensajes(), 1u);
    EXPECT_EQ(guion.ultimoMensaje().texto, "El fichero Base de datos est\xE1 corrupto.\n");
    EXPECT_TRUE(ventana->findChild<QToolBar*>()->isEnabled());
    EXPECT_FALSE(ventana->dameBoton("btnBaseDatos")->isChecked());
}

// While the manager is open the window cannot be closed: the library is out there.
TEST_F(TraspasoBD, NoSeCierraConElGestorAbierto) {
    ventana->show();
    ventana->dameBoton("btnBaseDatos")->trigger();
    ASSERT_TRUE(ventana->dameTraspasoBaseDatos().enCurso());
    EXPECT_FALSE(ventana->close());
    QSignalSpy fin(&ventana->dameTraspasoBaseDatos(), &TraspasoBaseDatos::terminado);
    guardarFicheroSeguro(ventana->dameTraspasoBaseDatos().dameFichero() + ".seguir", "cerrar");
    EXPECT_TRUE(fin.wait(25000));
}
