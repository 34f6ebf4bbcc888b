// The three desktop programs as a user meets them, on a real display with the real child
// programs, each in a copied staged tree of its own: started on its bundled example by a
// name relative to the folder the user is in (the start-up then works from the program's
// folder), calculated, its verdict, demands or rating read, every result node opened,
// every form closed with its own button and brought back with its content, saved and
// closed with no question about unsaved work.
#include "zendamain/qt/ArranqueZendaMain.h"
#include "zendamain/qt/TforVentanaDescripcion.h"
#include "zendamain/qt/TforVentanaOpciones.h"
#include "zendamain/qt/TforVentanaPrincipal.h"
#include "zendamain/qt/tests/VentanaPrincipalPrueba.h"
#include "common/Cambios.h"
#include "common/Version.h"
#include "common/prueba/ArbolEjecucion.h"
#include "common/prueba/CarpetaPruebas.h"
#include "editor3d/TFormVisualizacion3D.h"
#include "editor3d/tests/AplicacionVTK.h"
#include "hvac/ficheros/bdSistemaBase.h"
#include "platform/ContextoProceso.h"
#include "platform/PuertoUIGuion.h"
#include "platform/PuertoUIInstalado.h"
#include "platform/Texto1252.h"
#include "results/VistaResultadosZVR.h"
#include "results/qt/TforResEdificio.h"
#include "results/qt/TforResultadosZVR.h"
#include "results/qt/VentanasResultados.h"

#include <QAction>
#include <QDialog>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPainter>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <iostream>

namespace {

namespace fs = std::filesystem;

struct Programa {
    const char* nombre;
    unsigned char edicion;
    const char* carpetaEjemplo;   // of the project, below the user's folder
    std::vector<const char*> ficheros;
};

class ProgramasEdicion : public ::testing::Test {
protected:
    void SetUp() override {
        asegurarAplicacionVTK();
        inicio = fs::current_path();
    }
    void TearDown() override {
        ventana.reset();
        fs::current_path(inicio);
        dameVersion().ponCodigoVersion(0);
    }

    // The staged tree of `p` at base, its example in `carpeta` of the user's folder
    // ("Mis proyectos" in it); the relative name of the copied project.
    std::string prepararArbol(const Programa& p) {
        base = (fs::path(ZENDA_TEST_TMP) / p.nombre).string();
        prueba::prepararArbolEjecucion(base, ZENDA_STAGE, {"HOLVA", "PanoxW", "VELTA"});
        usuario = fs::path(base) / "Mis proyectos";
        fs::create_directories(usuario / p.carpetaEjemplo);
        for (const char* f : p.ficheros) fs::copy_file(f, usuario / p.carpetaEjemplo / fs::path(f).filename());
        return (fs::path(p.carpetaEjemplo) / fs::path(p.ficheros[0]).filename()).string();
    }

    // What the program does from its command line on, in the user's folder: the edition
    // byte, the window (which makes the program's folder the working one), the splash and
    // the project opened.
    void arrancar(const Programa& p, const std::string& relativo) {
        fs::current_path(usuario);
        std::string nombre = p.nombre, argumento = relativo;
        char* argv[] = {nombre.data(), argumento.data(), nullptr};
        const std::string fichero = ficheroLineaComandos(2, argv);
        dameVersion().ponCodigoVersion(p.edicion);
        ponCarpetaPruebas(base, false);
        fs::current_path(base);   // the program's folder, as the folder table makes it in the program
        ventana = crearVentanaPrincipal();
        ASSERT_TRUE(ventana) << textosMensajes(guion);
        EXPECT_EQ(fs::current_path(), fs::path(base));
        ventana->ponAbrirDocumento([](const std::string&) { return true; });
        ventana->ponVerificarMeteo([](const std::string&, const std::string&, int) { return true; });
        ventana->ponEjecutarDialogo([this](QDialog& d) {
            if (auto* f = dynamic_cast<TforResultadosZVR*>(&d)) calificacion = f;
            return false;
        });
        mostrarVentanaInicial(*ventana, fichero);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(ventana.get()));
    }

    bool calcularYEsperar() {
        QSignalSpy fin(ventana.get(), &TforVentanaPrincipal::calculoTerminado);
        ventana->dameBoton("btnCalcular")->trigger();
        return ventana->calculando() && fin.wait(600000) && fin.at(0).at(0).toBool();
    }

    // Every node of `arbol` selected in turn; the forms it brought forward. A node without
    // a form of its own (a floor, "Agrupaciones") leaves the area bare, never an empty
    // window in front.
    std::vector<QWidget*> abrirNodos(QTreeWidget& arbol) {
        std::vector<QWidget*> formularios;
        std::vector<QTreeWidgetItem*> pendientes;
        for (int i = arbol.topLevelItemCount() - 1; i >= 0; --i) pendientes.push_back(arbol.topLevelItem(i));
        while (!pendientes.empty()) {
            QTreeWidgetItem* nodo = pendientes.back();
            pendientes.pop_back();
            for (int i = nodo->childCount() - 1; i >= 0; --i) pendientes.push_back(nodo->child(i));
            arbol.setCurrentItem(nodo);
            SCOPED_TRACE(nodo->text(0).toStdString());
            QWidget* f = formularioActivo(*ventana);
            EXPECT_EQ(ventanasVaciasMDI(*ventana), "");
            if (!f) {
                for (QMdiSubWindow* s : ventana->dameAreaMDI().subWindowList()) EXPECT_FALSE(s->isVisible());
                continue;
            }
            EXPECT_TRUE(f->isVisible());
            formularios.push_back(f);
        }
        return formularios;
    }

    // The form of `boton` closed with its sub-window's own button, then asked for again:
    // back with its content.
    void cerrarYVolver(const char* boton) {
        SCOPED_TRACE(boton);
        ventana->dameBoton(boton)->trigger();
        QTest::qWait(50);
        QMdiSubWindow* s = ventana->dameAreaMDI().activeSubWindow();
        ASSERT_NE(s, nullptr);
        QWidget* formulario = s->widget();
        EXPECT_TRUE(formulario->isVisible());
        s->close();
        QTest::qWait(20);
        EXPECT_FALSE(formulario->isVisible());
        ventana->dameBoton(boton)->trigger();
        QTest::qWait(50);
        EXPECT_EQ(formularioActivo(*ventana), formulario);
        EXPECT_TRUE(formulario->isVisible());
        EXPECT_TRUE(formulario->isVisibleTo(s));
    }

    void guardarCaptura(const std::string& nombre, QWidget* encima = nullptr) {
        QImage imagen = ventana->grab().toImage();
        if (encima) {
            QPainter pintor(&imagen);
            const QImage dialogo = encima->grab().toImage();
            pintor.drawImage((imagen.width() - dialogo.width()) / 2, (imagen.height() - dialogo.height()) / 2, dialogo);
        }
        EXPECT_TRUE(imagen.save(QString::fromStdString(std::string(ZENDA_TEST_TMP) + "/" + nombre)));
    }

    // Saved, then closed: the only question is whether to leave the program.
    void guardarYCerrar() {
        aceptarNombrePropuesto(*ventana);
        ventana->dameBoton("btnGuardar")->trigger();
        guion.vaciar();
        guion.encolarRespuesta(true);
        EXPECT_TRUE(ventana->close());
        const auto mensajes = guion.dameMensajes();
        ASSERT_EQ(mensajes.size(), 1u) << textosMensajes(guion);
        EXPECT_EQ(mensajes[0].texto, "\xBF" "Desea salir de la Aplicaci\xF3n?");
        EXPECT_EQ(guion.preguntasSinRespuesta(), 0u);
    }

    ContextoProceso contexto;
    PuertoUIGuion guion;
    PuertoUIInstalado instalado{guion};
    fs::path inicio, usuario;
    std::string base;
    std::unique_ptr<TforVentanaPrincipal> ventana;
    TforResultadosZVR* calificacion = nullptr;
};

const std::string ejemploCalificacion = std::string(ZENDA_EJEMPLO_CALIFICACION) + "/Vivienda.CTE";
const std::string sistemasCalificacion = std::string(ZENDA_EJEMPLO_CALIFICACION) + "/Vivienda.xml";

TEST_F(ProgramasEdicion, ZendaMainVerificaElEjemplo) {
    const Programa p{"ZendaMain", 0, "ejemplos de c\xC3\xA1lculo", {ZENDA_EJEMPLO}};
    arrancar(p, prepararArbol(p));
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(ventana->windowTitle(), "ZENDA - Ejemplo");
    EXPECT_EQ(guion.numeroMensajes(), 0u) << textosMensajes(guion);
    ASSERT_TRUE(calcularYEsperar()) << textosMensajes(guion);
    const QStringList lineas = ventana->dameLineasResultados();
    ASSERT_FALSE(lineas.isEmpty());
    const int veredicto = lineas.indexOf(QRegularExpression("^Veredicto: (CUMPLE|NO CUMPLE)$"));
    EXPECT_GE(veredicto, 0) << lineas.join('|').toStdString();
    std::cout << "[ ZendaMain ] " << lineas.join(" | ").toStdString() << "\n";
    guardarCaptura("ZendaMain_calculado.png");
    const std::vector<QWidget*> formularios = abrirNodos(ventana->dameArbolResultadosZenda());
    EXPECT_GE(formularios.size(), 3u);
    for (const char* b : {"btnComparar", "btn3D", "btnOpciones"}) cerrarYVolver(b);
    ventana->dameArbolResultadosZenda().setCurrentItem(nullptr);
    ventana->dameBoton("btnResultados")->trigger();
    QMdiSubWindow* edificio = ventana->dameAreaMDI().activeSubWindow();
    ASSERT_NE(edificio, nullptr);
    QWidget* formulario = edificio->widget();
    edificio->close();
    ventana->dameBoton("btnResultados")->trigger();
    EXPECT_EQ(formularioActivo(*ventana), formulario);
    EXPECT_TRUE(formulario->isVisible());
    guardarYCerrar();
}

TEST_F(ProgramasEdicion, MovrelCalculaLasDemandasDelEjemplo) {
    const Programa p{"Movrel", 1, "ejemplos de c\xC3\xA1lculo", {ZENDA_EJEMPLO}};
    arrancar(p, prepararArbol(p));
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(ventana->windowTitle(), "Movrel - Ejemplo");
    EXPECT_EQ(guion.numeroMensajes(), 0u) << textosMensajes(guion);
    ASSERT_TRUE(calcularYEsperar()) << textosMensajes(guion);
    QTreeWidget& arbol = ventana->dameArbolResultados();
    EXPECT_TRUE(arbol.isVisible());
    ASSERT_GT(arbol.topLevelItemCount(), 0);
    arbol.setCurrentItem(arbol.topLevelItem(0));
    const TforResEdificio& edificio = ventana->dameVentanasResultados().dameEdificio();
    EXPECT_EQ(formularioActivo(*ventana), &edificio);
    EXPECT_NE(edificio.edCalObj->text().toDouble(), 0.0);
    std::cout << "[ Movrel ] demanda anual del edificio: calefacci\xC3\xB3n " << edificio.edCalObj->text().toStdString()
              << ", referencia " << edificio.edCalRef->text().toStdString() << "\n";
    guardarCaptura("Movrel_calculado.png");
    abrirNodos(arbol);
    for (const char* b : {"btnComparar", "btn3D", "btnOpciones"}) cerrarYVolver(b);
    guardarYCerrar();
}

TEST_F(ProgramasEdicion, VastronRSMCalificaElEjemplo) {
    const Programa p{"VastronRSM", 4, "Calificaci\xC3\xB3n", {ejemploCalificacion.c_str(), sistemasCalificacion.c_str()}};
    arrancar(p, prepararArbol(p));
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(ventana->windowTitle(), "Vastron RSM - Vivienda");
    EXPECT_EQ(guion.numeroMensajes(), 0u) << textosMensajes(guion);
    EXPECT_EQ(bdSistemaBase::dameInstancia(3)->dameNumeroHijos(), 2);
    ASSERT_TRUE(calcularYEsperar()) << textosMensajes(guion);
    ASSERT_NE(calificacion, nullptr);
    const VistaResultadosZVR* vista = ventana->dameCalificacion();
    ASSERT_NE(vista, nullptr);
    std::cout << "[ VastronRSM ] letras de emisiones:";
    for (const std::string& letra : vista->dameLetrasEmisiones()) {
        EXPECT_EQ(letra.size(), 1u) << letra;
        std::cout << " " << letra;
    }
    std::cout << "\n";
    ventana->resize(1280, 900);
    calificacion->show();
    QTest::qWait(50);
    guardarCaptura("VastronRSM_calculado.png", calificacion);
    EXPECT_TRUE(calificacion->dameEtiqueta().save(QString(ZENDA_TEST_TMP) + "/VastronRSM_etiqueta.png"));
    for (int i = 0; i < calificacion->paginas->count(); ++i) {
        calificacion->paginas->setCurrentIndex(i);
        EXPECT_TRUE(calificacion->paginas->currentWidget()->isVisible());
    }
    calificacion->hide();
    for (const char* b : {"btnComparar", "btn3D", "btnOpciones"}) cerrarYVolver(b);

    // To the regulation check and back: the systems stay.
    ventana->dameBoton("btnCambiar")->trigger();
    EXPECT_EQ(dameVersion().dameCodigoVersion(), 0);
    ventana->dameBoton("btnCambiar")->trigger();
    EXPECT_EQ(dameVersion().dameCodigoVersion(), 4);
    EXPECT_EQ(bdSistemaBase::dameInstancia(3)->dameNumeroHijos(), 2);
    EXPECT_NE(bdSistemaBase::dameInstancia(3)->buscarPorNombre("Salon"), nullptr);
    guardarYCerrar();
}

}  // namespace
