// "Calcular" through the real window with the real child programs, in a copy of the
// staged tree of its own: what the window shows equals what the calculation tool prints,
// and a cancel stops the running child and loads nothing.
#include "zendamain/qt/ArranqueZendaMain.h"
#include "common/prueba/ArbolEjecucion.h"
#include "zendamain/qt/TforVentanaPrincipal.h"
#include "zendamain/qt/tests/VentanaPrincipalPrueba.h"
#include "zendamain/qt/TforVentanaDescripcion.h"
#include "zendamain/qt/TforVentanaOpciones.h"
#include "zendamain/qt/VentanaProgreso.h"
#include "common/Cambios.h"
#include "common/Directorios.h"
#include "common/prueba/CarpetaPruebas.h"
#include "platform/CerrojoFichero.h"
#include "platform/FicheroTexto.h"
#include "platform/ContextoProceso.h"
#include "platform/PuertoUIGuion.h"
#include "platform/PuertoUIInstalado.h"
#include "platform/Texto1252.h"
#include "platform/qt/PuertoUIQt.h"
#include "platform/qt/tests/AplicacionPruebas.h"
#include "model/Edificio.h"
#include "results/ResEdificioZenda.h"
#include "results/ResultadosZenda.h"
#include "climate/Defectos.h"
#include "climate/Descripcion.h"
#include "common/Version.h"
#include "results/ResEdificio.h"
#include "results/ResEspacio.h"
#include "results/MaxMin.h"
#include "results/Resultados.h"
#include "results/UnionResEspacio.h"
#include "results/qt/TforResEdificio.h"
#include "results/qt/TforResEdificioZenda.h"
#include "results/qt/TforResEspacio.h"
#include "results/qt/TforResEspacioZenda.h"
#include "results/qt/PaginaMaximos.h"
#include "results/qt/VentanasResultados.h"
#include "tools/tests/EjecucionPrueba.h"

#include <QAction>
#include <QLabel>
#include <QCheckBox>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTableWidget>
#include <QTreeWidget>
#include <QMdiArea>
#include <QApplication>
#include <QTimer>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <cerrno>
#include <functional>
#include <csignal>
#include <filesystem>
#include <set>
#include <sstream>

namespace {

namespace fs = std::filesystem;

// The staged programs, settings and data in a fresh folder: the child programs read
// config.ini beside themselves, so the runs of this test touch only this folder.
std::string copiarArbol(const std::string& nombre) {
    const fs::path base = fs::path(ZENDA_TEST_TMP) / nombre;
    const fs::path stage = ZENDA_STAGE;
    prueba::prepararArbolEjecucion(base, stage, {"HOLVA", "PanoxW", "calcular"});
    fs::copy_file(ZENDA_EJEMPLO, base / "Datos" / "Ejemplo.CTE");
    return base.string();
}

// The lines of the tool's output that the results panel shows.
QStringList lineasDelPanel(const std::string& salida) {
    QStringList lineas;
    std::istringstream texto(salida);
    for (std::string l; std::getline(texto, l);)
        for (const char* inicio : {"Demanda del edificio", "Demanda de la referencia", "Calefacci", "Veredicto"})
            if (l.rfind(inicio, 0) == 0) lineas << QString::fromStdString(l);
    return lineas;
}

// The heating and cooling shares of the tool's line "Calefacción 41.1 % y refrigeración
// 98.2 % de la referencia".
std::pair<double, double> porcentajes(const QString& linea) {
    const QRegularExpressionMatch m = QRegularExpression("([0-9.]+) %.* ([0-9.]+) %").match(linea);
    return {m.captured(1).toDouble(), m.captured(2).toDouble()};
}

class CalculoVentana : public ::testing::Test {
protected:
    void SetUp() override {
        asegurarAplicacion();
        base = copiarArbol(::testing::UnitTest::GetInstance()->current_test_info()->name());
        ponCarpetaPruebas(base, false);
        ventana = crearVentanaPrincipal();
        ASSERT_TRUE(ventana) << textosMensajes(guion);
        ventana->show();
        ventana->ponAbrirDocumento([this](const std::string& ruta) {
            abiertos.push_back(ruta);
            return true;
        });
        // The code library finds its folders beside the running program, which is not in
        // this tree; the tool's run in the same tree checks the weather codes for real.
        ventana->ponVerificarMeteo([](const std::string&, const std::string&, int) { return true; });
        ASSERT_TRUE(ventana->abrirProyecto(base + "/Datos/Ejemplo.CTE")) << textosMensajes(guion);
    }

    // The example with a group of its two spaces (0: means, 1: "M\xE1ximo de la suma"), written
    // where the program writes groups, before the closing lines, and opened.
    void abrirEjemploConGrupo(const std::string& nombre, int tipo) {
        const std::string proyecto = base + "/Datos/Ejemplo.CTE";
        std::string texto = leerFicheroBytes(proyecto);
        std::size_t final = texto.find("$ Final del fichero");
        ASSERT_NE(final, std::string::npos);
        final = texto.rfind("\n$ ---", final) + 1;
        texto.insert(final, "\"" + nombre + "\" = SPC-UNION \n    UNION-TYPE = " + std::to_string(tipo) +
                                "\n    MEMBER-SPACES = (\"P01_E01\",\n\"P01_E02\")\n  ..\n");
        guardarFicheroSeguro(proyecto, texto);
        guion.encolarRespuestaConCancelar(PuertoUI::Respuesta::no);
        ASSERT_TRUE(ventana->abrirProyecto(proyecto)) << textosMensajes(guion);
    }

    // "Opciones" with the demand ticked and "Carga Punta" as given, accepted with no message.
    void aceptarOpciones(bool punta) {
        ventana->dameBoton("btnOpciones")->trigger();
        TforVentanaOpciones& opciones = ventana->dameVentanaOpciones();
        opciones.findChild<QCheckBox*>("cbDemanda")->setChecked(true);
        opciones.findChild<QCheckBox*>("cbPunta")->setChecked(punta);
        guion.vaciar();
        opciones.findChild<QPushButton*>("btnAceptar")->click();
        ASSERT_EQ(guion.numeroMensajes(), 0u) << textosMensajes(guion);
    }

    // "Calcular", waited for to its end, which must be a success.
    void calcularConExito() {
        QSignalSpy fin(ventana.get(), &TforVentanaPrincipal::calculoTerminado);
        ASSERT_TRUE(ventana->calcular());
        ASSERT_TRUE(fin.wait(600000)) << textosMensajes(guion);
        ASSERT_TRUE(fin.at(0).at(0).toBool()) << textosMensajes(guion);
    }

    // The pid of the child the calculation runs, once it runs (-1 after 30 s).
    pid_t esperarPrograma() {
        pid_t pid = -1;
        for (int i = 0; i < 3000 && pid <= 0; ++i) {
            QTest::qWait(10);
            pid = ventana->damePidEnCurso();
        }
        return pid;
    }

    ContextoProceso contexto;
    PuertoUIGuion guion;
    PuertoUIInstalado instalado{guion};
    std::string base;
    VentanaPrueba ventana;
    std::vector<std::string> abiertos;
};

}  // namespace

TEST_F(CalculoVentana, ElVeredictoYLasDemandasSonLosDeLaHerramienta) {
    const prueba::Salida herramienta = prueba::ejecutar(base + "/Datos/Ejemplo.CTE", base + "/calcular");
    ASSERT_EQ(herramienta.codigo, 0) << herramienta.salida << herramienta.errores;
    const QStringList esperadas = lineasDelPanel(herramienta.salida);
    ASSERT_EQ(esperadas.size(), 4) << herramienta.salida;

    QSignalSpy fin(ventana.get(), &TforVentanaPrincipal::calculoTerminado);
    QStringList ejecuciones, titulos;
    auto* progreso = &ventana->dameVentanaProgreso();
    QObject::connect(progreso, &VentanaProgreso::ejecucionMostrada, [&](const QString& nombre) {
        if (!nombre.isEmpty() && (ejecuciones.isEmpty() || ejecuciones.last() != nombre)) ejecuciones << nombre;
    });
    QObject::connect(progreso, &VentanaProgreso::tituloMostrado, [&](const QString& titulo) {
        if (!titulo.isEmpty() && !titulos.contains(titulo)) titulos << titulo;
    });
    QObject::connect(progreso, &VentanaProgreso::posicionMostrada, [&](int posicion) {
        if (posicion > 0 && !fs::exists(std::string(ZENDA_TEST_TMP) + "/progreso.png"))
            progreso->grab().save(QString(ZENDA_TEST_TMP) + "/progreso.png");
    });
    fs::remove(std::string(ZENDA_TEST_TMP) + "/progreso.png");
    ASSERT_TRUE(ventana->calcular());
    EXPECT_FALSE(ventana->dameBoton("btnCalcular")->parentWidget()->isEnabled());   // commands off while it runs
    EXPECT_FALSE(ventana->dameAreaMDI().isEnabled());
    EXPECT_TRUE(progreso->isVisible());
    ASSERT_TRUE(fin.wait(600000)) << textosMensajes(guion);
    EXPECT_TRUE(fin.at(0).at(0).toBool()) << textosMensajes(guion);
    EXPECT_FALSE(progreso->isVisible());
    EXPECT_EQ(ejecuciones, QStringList({"Edificio objeto", "Generador de referencia", "Edificio de referencia"}));
    EXPECT_TRUE(titulos.contains("Generando el edificio de referencia")) << titulos.join('|').toStdString();
    EXPECT_EQ(ventana->dameLineasResultados(), esperadas);
    EXPECT_TRUE(ventana->panelResultadosVisible());
    EXPECT_TRUE(ventana->dameBoton("btnPDF")->isEnabled());
    ventana->resize(1280, 800);
    QTest::qWait(50);
    ventana->grab().save(QString(ZENDA_TEST_TMP) + "/principal_resultados.png");

    // "Resultados" loads them again, as long as they still belong to the project.
    ventana->mostrarPanelResultados(0);
    ventana->dameBoton("btnResultados")->trigger();
    EXPECT_TRUE(ventana->panelResultadosVisible());
    EXPECT_EQ(ventana->dameLineasResultados(), esperadas);

    ventana->dameBoton("btnPDF")->trigger();
    ASSERT_EQ(abiertos.size(), 1u) << textosMensajes(guion);
    EXPECT_TRUE(fs::is_regular_file(abiertos[0])) << abiertos[0];
    EXPECT_GT(fs::file_size(abiertos[0]), 1000u);

    // No program opens it: the user is told where it is.
    ventana->ponAbrirDocumento([](const std::string&) { return false; });
    guion.vaciar();
    ventana->dameBoton("btnPDF")->trigger();
    ASSERT_EQ(guion.numeroMensajes(), 1u) << textosMensajes(guion);
    EXPECT_NE(guion.ultimoMensaje().texto.find(abiertos[0]), std::string::npos) << textosMensajes(guion);
}

// The heating demand of the tool's line "Demanda del edificio: calefacción 67.86 kWh/m²·año, ...".
double calefaccionDelEdificio(const QStringList& lineas) {
    for (const QString& l : lineas)
        if (l.startsWith("Demanda del edificio"))
            return QRegularExpression("([0-9.]+) kWh").match(l).captured(1).toDouble();
    ADD_FAILURE() << lineas.join('|').toStdString();
    return 0;
}

// The example with its floor lowered to -2.5 m stands on slabs 2.5 m deep, however its file
// was stored: without Z-GROUND, with the 0 a slab kept whatever its level (as projects were
// saved), or with -2.5. The tool and "Calcular" give the same figures for the three, the
// engine input carries the depth, and a basement's floor loses less heat than the example's
// slab on the ground.
TEST_F(CalculoVentana, SotanoCalculadoConSuProfundidad) {
    const prueba::Salida aRas = prueba::ejecutar(base + "/Datos/Ejemplo.CTE", base + "/calcular");
    ASSERT_EQ(aRas.codigo, 0) << aRas.salida << aRas.errores;
    const double calefaccionARas = calefaccionDelEdificio(lineasDelPanel(aRas.salida));
    std::string bajado = leerFicheroBytes(base + "/Datos/Ejemplo.CTE");
    const std::string cota = "      Z             =               0\n";
    ASSERT_NE(bajado.find(cota), std::string::npos);
    bajado.replace(bajado.find(cota), cota.size(), "      Z             =            -2.5\n");
    struct Caso {
        const char* nombre;
        const char* zTerreno;   // null: no Z-GROUND line
    };
    const Caso casos[] = {{"SinZGround", nullptr}, {"ZGroundCero", "0"}, {"ZGroundPropio", "-2.5"}};
    QStringList primeras;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        std::string texto = bajado;
        const std::string cabecera = "= UNDERGROUND-WALL\n";
        int losas = 0;
        for (std::size_t p = texto.find(cabecera); p != std::string::npos; p = texto.find(cabecera, p + 1), ++losas)
            if (c.zTerreno)
                texto.insert(p + cabecera.size(), std::string("                  Z-GROUND      = ") + c.zTerreno + "\n");
        ASSERT_EQ(losas, 2);
        const std::string proyecto = base + "/Datos/" + c.nombre + ".CTE";
        guardarFicheroSeguro(proyecto, texto);

        const prueba::Salida herramienta = prueba::ejecutar(proyecto, base + "/calcular");
        ASSERT_EQ(herramienta.codigo, 0) << herramienta.salida << herramienta.errores;
        const QStringList lineas = lineasDelPanel(herramienta.salida);
        ASSERT_EQ(lineas.size(), 4) << herramienta.salida;
        if (primeras.isEmpty()) primeras = lineas;
        EXPECT_EQ(lineas.join('|').toStdString(), primeras.join('|').toStdString());
        EXPECT_LT(calefaccionDelEdificio(lineas), calefaccionARas - 0.3);

        guion.encolarRespuestaConCancelar(PuertoUI::Respuesta::no);
        ASSERT_TRUE(ventana->abrirProyecto(proyecto)) << textosMensajes(guion);
        guion.vaciar();
        calcularConExito();
        EXPECT_EQ(ventana->dameLineasResultados().join('|').toStdString(), lineas.join('|').toStdString());
        const std::string entrada = leerFicheroBytes(base + "/Datos/NewBDL.inp");
        const std::string profundidad = "Z-GROUND      =           -2.5\n";
        int profundas = 0;
        for (std::size_t p = entrada.find(profundidad); p != std::string::npos; p = entrada.find(profundidad, p + 1))
            ++profundas;
        EXPECT_EQ(profundas, 2) << "the engine input of \"Calcular\"";
    }
    ventana->resize(1280, 800);
    QTest::qWait(50);
    ventana->grab().save(QString(ZENDA_TEST_TMP) + "/principal_sotano.png");
}

// Options accepted after "Calcular" change the project: "PDF" refuses to print the new
// inputs beside the earlier verdict and asks for a new calculation; after it, it prints.
TEST_F(CalculoVentana, OpcionesTrasCalcularPidenCalcularDeNuevo) {
    QSignalSpy fin(ventana.get(), &TforVentanaPrincipal::calculoTerminado);
    ASSERT_TRUE(ventana->calcular());
    ASSERT_TRUE(fin.wait(600000)) << textosMensajes(guion);
    ASSERT_TRUE(fin.at(0).at(0).toBool()) << textosMensajes(guion);
    ventana->dameBoton("btnPDF")->trigger();
    ASSERT_EQ(abiertos.size(), 1u) << textosMensajes(guion);

    ventana->dameBoton("btnOpciones")->trigger();
    TforVentanaOpciones& opciones = ventana->dameVentanaOpciones();
    opciones.findChild<QLineEdit*>("edTransFor")->setText("0.93");
    guion.vaciar();
    opciones.findChild<QPushButton*>("btnAceptar")->click();
    ASSERT_EQ(guion.numeroMensajes(), 0u) << textosMensajes(guion);
    ventana->dameBoton("btnPDF")->trigger();
    EXPECT_EQ(abiertos.size(), 1u);   // no report of the new inputs
    ASSERT_EQ(guion.numeroMensajes(), 1u) << textosMensajes(guion);
    EXPECT_EQ(guion.ultimoMensaje().texto, "Ha efectuado un cambio en el edificio. Debe volver a calcular.\n");
    EXPECT_FALSE(ventana->dameBoton("btnPDF")->isEnabled());

    ASSERT_TRUE(ventana->calcular());
    ASSERT_TRUE(fin.wait(600000)) << textosMensajes(guion);
    ASSERT_TRUE(fin.at(1).at(0).toBool()) << textosMensajes(guion);
    ventana->dameBoton("btnPDF")->trigger();
    EXPECT_EQ(abiertos.size(), 2u) << textosMensajes(guion);
}

// Options accepted unchanged after "Calcular" close and keep the results: "PDF" prints and
// "Resultados" shows them without asking for a new calculation.
TEST_F(CalculoVentana, OpcionesAceptadasSinCambiosConservanLosResultados) {
    QSignalSpy fin(ventana.get(), &TforVentanaPrincipal::calculoTerminado);
    ASSERT_TRUE(ventana->calcular());
    ASSERT_TRUE(fin.wait(600000)) << textosMensajes(guion);
    ASSERT_TRUE(fin.at(0).at(0).toBool()) << textosMensajes(guion);
    ventana->dameBoton("btnOpciones")->trigger();
    TforVentanaOpciones& opciones = ventana->dameVentanaOpciones();
    ASSERT_TRUE(opciones.isVisible());
    guion.vaciar();
    opciones.findChild<QPushButton*>("btnAceptar")->click();
    EXPECT_FALSE(opciones.isVisible());
    ventana->dameBoton("btnPDF")->trigger();
    EXPECT_EQ(abiertos.size(), 1u) << textosMensajes(guion);
    ventana->dameBoton("btnResultados")->trigger();
    EXPECT_EQ(guion.numeroMensajes(), 0u) << textosMensajes(guion);
    EXPECT_TRUE(ventana->dameBoton("btnResultados")->isEnabled());
}

// A failed verdict's first reasons stand under it in the results panel, in words and
// units, the rest counted.
TEST_F(CalculoVentana, MotivosBajoElVeredicto) {
    QSignalSpy fin(ventana.get(), &TforVentanaPrincipal::calculoTerminado);
    ASSERT_TRUE(ventana->calcular());
    ASSERT_TRUE(fin.wait(600000)) << textosMensajes(guion);
    ASSERT_TRUE(fin.at(0).at(0).toBool()) << textosMensajes(guion);
    std::string log;
    for (int i = 1; i <= 8; ++i)
        log += "M" + std::to_string(i) + ": U = 3.20W/m2K Ulimite = 0.57W/m2K, \"REQUERIMIENTOS M\xCDNIMOS\"\n";
    log += "V1: Permeabilidad = 60.00 Permeabilidad_limite = 50.00, \"PERMEABILIDAD\"\nNO CUMPLE";
    guardarFicheroSeguro(base + "/Temporal/Ejemplo.log", log);
    ventana->dameBoton("btnResultados")->trigger();
    const QStringList lineas = ventana->dameLineasResultados();
    const int veredicto = lineas.indexOf(QRegularExpression("^Veredicto: .*"));
    ASSERT_GE(veredicto, 0) << lineas.join('|').toStdString();
    EXPECT_EQ(lineas.mid(veredicto + 1),
              QStringList({"Motivos del incumplimiento:", QString::fromUtf8("REQUERIMIENTOS M\xC3\x8DNIMOS"),
                           QString::fromUtf8("  M1: transmitancia 3.20 W/m\xC2\xB2K, l\xC3\xADmite 0.57 W/m\xC2\xB2K"),
                           QString::fromUtf8("  M2: transmitancia 3.20 W/m\xC2\xB2K, l\xC3\xADmite 0.57 W/m\xC2\xB2K"),
                           QString::fromUtf8("  M3: transmitancia 3.20 W/m\xC2\xB2K, l\xC3\xADmite 0.57 W/m\xC2\xB2K"),
                           QString::fromUtf8("  M4: transmitancia 3.20 W/m\xC2\xB2K, l\xC3\xADmite 0.57 W/m\xC2\xB2K"),
                           QString::fromUtf8("  M5: transmitancia 3.20 W/m\xC2\xB2K, l\xC3\xADmite 0.57 W/m\xC2\xB2K"),
                           QString::fromUtf8("  M6: transmitancia 3.20 W/m\xC2\xB2K, l\xC3\xADmite 0.57 W/m\xC2\xB2K"),
                           QString::fromUtf8("y 3 m\xC3\xA1s (v\xC3\xA9" "ase el informe)")}))
        << lineas.join('|').toStdString();
    ventana->resize(1280, 800);
    QTest::qWait(50);
    ventana->grab().save(QString(ZENDA_TEST_TMP) + "/principal_motivos.png");
}

TEST_F(CalculoVentana, CancelarParaElProgramaYNoCargaNada) {
    QSignalSpy fin(ventana.get(), &TforVentanaPrincipal::calculoTerminado);
    ASSERT_TRUE(ventana->calcular());
    // The object run is going: its pid is known.
    const pid_t pid = esperarPrograma();
    ASSERT_GT(pid, 0);
    EXPECT_EQ(::kill(pid, 0), 0);
    ventana->dameVentanaProgreso().dameBotonCancelar().click();
    ASSERT_TRUE(fin.wait(60000));
    EXPECT_FALSE(fin.at(0).at(0).toBool());
    EXPECT_FALSE(ventana->calculando());
    EXPECT_FALSE(ventana->resultadosCargados());
    EXPECT_EQ(ventana->dameResultadosZenda(), nullptr);
    EXPECT_TRUE(ventana->dameLineasResultados().isEmpty());
    EXPECT_FALSE(ventana->panelResultadosVisible());
    EXPECT_FALSE(ventana->dameBoton("btnResultados")->isEnabled());
    EXPECT_FALSE(fs::exists(base + "/Resultados/EjemploO.res"));
    EXPECT_FALSE(fs::exists(base + "/Resultados/EjemploR.res"));
    // The child is gone and reaped: no process has its pid.
    EXPECT_EQ(::kill(pid, 0), -1);
    EXPECT_EQ(errno, ESRCH);
    // Nothing the stopped run left behind is shown to the user.
    EXPECT_EQ(guion.numeroMensajes(), 0u) << textosMensajes(guion);
    EXPECT_TRUE(ventana->dameBoton("btnCalcular")->parentWidget()->isEnabled());
}

// A recalculation cancelled midway leaves the previous results as they were: the same
// files, shown again with the same verdict.
TEST_F(CalculoVentana, CancelarDevuelveLosResultadosAnteriores) {
    QSignalSpy fin(ventana.get(), &TforVentanaPrincipal::calculoTerminado);
    ASSERT_TRUE(ventana->calcular());
    ASSERT_TRUE(fin.wait(120000));
    ASSERT_TRUE(fin.at(0).at(0).toBool()) << textosMensajes(guion);
    const QStringList lineas = ventana->dameLineasResultados();
    const std::string objeto = leerFicheroBytes(base + "/Resultados/EjemploO.res");
    const std::string referencia = leerFicheroBytes(base + "/Resultados/EjemploR.res");
    ASSERT_FALSE(objeto.empty());
    ASSERT_TRUE(ventana->calcular());
    const pid_t pid = esperarPrograma();
    ASSERT_GT(pid, 0);
    // While it runs nothing of the previous run is in the results folder.
    EXPECT_FALSE(fs::exists(base + "/Resultados/EjemploO.res"));
    ventana->dameVentanaProgreso().dameBotonCancelar().click();
    ASSERT_TRUE(fin.wait(60000));
    EXPECT_FALSE(fin.at(1).at(0).toBool());
    EXPECT_EQ(leerFicheroBytes(base + "/Resultados/EjemploO.res"), objeto);
    EXPECT_EQ(leerFicheroBytes(base + "/Resultados/EjemploR.res"), referencia);
    EXPECT_TRUE(ventana->resultadosCargados());
    EXPECT_EQ(ventana->dameLineasResultados(), lineas);
    EXPECT_TRUE(ventana->panelResultadosVisible());
    EXPECT_TRUE(ventana->dameBoton("btnResultados")->isEnabled());
    ventana->grab().save(QString(ZENDA_TEST_TMP) + "/principal_cancelado.png");
}

// The block of flats whose flats, drawn once at multiplier 2, hide their ceiling to the
// attic and part of their floor to the hall: "Calcular" shows it in a box "Información"
// over the window, as the user sees it, and once it is accepted calculates to its verdict.
TEST_F(CalculoVentana, PlantaMultiplicadaSeDiceYSeCalcula) {
    const std::string proyecto = base + "/Datos/Bloque.CTE";
    fs::copy_file(ZENDA_BLOQUE, proyecto);
    guion.encolarRespuestaConCancelar(PuertoUI::Respuesta::no);
    ASSERT_TRUE(ventana->abrirProyecto(proyecto)) << textosMensajes(guion);
    guion.vaciar();
    PuertoUIQt cajas(ventana.get());
    PuertoUIInstalado conCajas(cajas);
    QStringList titulos, textos;
    QTimer reloj;
    reloj.setInterval(10);
    QObject::connect(&reloj, &QTimer::timeout, [&] {
        auto* caja = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!caja || !caja->isVisible()) return;
        titulos << caja->windowTitle();
        textos << caja->text();
        QApplication::processEvents();
        caja->grab().save(QString(ZENDA_TEST_TMP) + "/planta_multiplicada_aviso.png");
        caja->accept();
    });
    reloj.start();
    QSignalSpy fin(ventana.get(), &TforVentanaPrincipal::calculoTerminado);
    ASSERT_TRUE(ventana->calcular());
    ASSERT_TRUE(fin.wait(600000)) << textos.join('\n').toStdString();
    reloj.stop();
    EXPECT_TRUE(fin.at(0).at(0).toBool()) << textos.join('\n').toStdString();
    ASSERT_EQ(textos.size(), 1) << textos.join('\n').toStdString();
    EXPECT_EQ(titulos[0], QStringLiteral(u"Información"));
    EXPECT_TRUE(textos[0].startsWith(QStringLiteral(u"La planta P03 tiene Multiplicador 2: se calcula como 2 plantas "
                                                    u"iguales, una sobre otra, y los forjados que la tocan se toman "
                                                    u"como adiabáticos")))
        << textos[0].toStdString();
    EXPECT_TRUE(textos[0].contains(QStringLiteral(u"- el techo de P03_E01 y P03_E02 da a P04_E01, un espacio no "
                                                  u"habitable (120.00 m²);")))
        << textos[0].toStdString();
    EXPECT_TRUE(textos[0].contains(QStringLiteral(u"- el suelo de P03_E02 da a P02_E03, un espacio no habitable "
                                                  u"(40.00 m²).")))
        << textos[0].toStdString();
    EXPECT_TRUE(ventana->panelResultadosVisible());
    const QStringList lineas = ventana->dameLineasResultados();
    EXPECT_TRUE(lineas.filter("Veredicto").size() == 1) << lineas.join('\n').toStdString();
    ventana->resize(1280, 800);
    QTest::qWait(50);
    ventana->grab().save(QString(ZENDA_TEST_TMP) + "/planta_multiplicada_resultados.png");
}

// A wall without construction stops the calculation before any program runs: the list of
// badly defined elements is shown once, naming the wall.
TEST_F(CalculoVentana, MalDefinidosUnaSolaVez) {
    ObjetoBase* muro = Edificio::dameInstanciaExistente()->dameHijo(0)->dameHijo(0)->dameHijo(0);
    muro->ponTexto("Construcci\xF3n", "Ninguno");
    guion.vaciar();
    QSignalSpy fin(ventana.get(), &TforVentanaPrincipal::calculoTerminado);
    ASSERT_TRUE(ventana->calcular());
    ASSERT_TRUE(fin.wait(60000)) << textosMensajes(guion);
    EXPECT_FALSE(fin.at(0).at(0).toBool());
    int listas = 0;
    for (const PuertoUIGuion::Mensaje& m : guion.dameMensajes())
        if (m.texto.find("mal definidos") != std::string::npos) {
            ++listas;
            EXPECT_NE(m.texto.find(muro->dameNombre()), std::string::npos) << m.texto;
        }
    EXPECT_EQ(listas, 1) << textosMensajes(guion);
    EXPECT_FALSE(fs::exists(base + "/Resultados/EjemploO.res"));
}

// Another program's calculation on the same tree holds its work folders: the window says
// it waits and starts no program; a cancel gives the wait up and loads nothing.
TEST_F(CalculoVentana, EsperaAOtroCalculoDelArbol) {
    CerrojoFichero otro(base + "/Temporal/Calculo.lck");
    QStringList titulos;
    QObject::connect(&ventana->dameVentanaProgreso(), &VentanaProgreso::tituloMostrado,
                     [&](const QString& titulo) { titulos << titulo; });
    QSignalSpy fin(ventana.get(), &TforVentanaPrincipal::calculoTerminado);
    ASSERT_TRUE(ventana->calcular());
    for (int i = 0; i < 3000 && titulos.isEmpty(); ++i) QTest::qWait(10);
    ASSERT_EQ(titulos.size(), 1);
    EXPECT_TRUE(titulos[0].startsWith(QString::fromUtf8("Otro c\xC3\xA1lculo usa las carpetas de trabajo")));
    QTest::qWait(200);
    EXPECT_TRUE(ventana->calculando());
    EXPECT_EQ(ventana->damePidEnCurso(), -1);
    ventana->dameVentanaProgreso().dameBotonCancelar().click();
    ASSERT_TRUE(fin.wait(10000));
    EXPECT_FALSE(fin.at(0).at(0).toBool());
    EXPECT_FALSE(ventana->resultadosCargados());
    EXPECT_EQ(guion.numeroMensajes(), 0u) << textosMensajes(guion);
}

// Closing the window while the calculation runs stops it first: the child is killed and
// nothing is asked about the stopped run; destroying the window mid-run never hangs.
TEST_F(CalculoVentana, CerrarDuranteElCalculo) {
    ASSERT_TRUE(ventana->calcular());
    pid_t pid = esperarPrograma();
    ASSERT_GT(pid, 0);
    guion.vaciar();
    guion.encolarRespuestaConCancelar(PuertoUI::Respuesta::no);
    guion.encolarRespuesta(true);
    EXPECT_TRUE(ventana->close());
    EXPECT_FALSE(ventana->calculando());
    EXPECT_EQ(::kill(pid, 0), -1);

    // A second window, destroyed while its child runs.
    ventana.reset();
    ventana = crearVentanaPrincipal();
    ventana->ponVerificarMeteo([](const std::string&, const std::string&, int) { return true; });
    ASSERT_TRUE(ventana->abrirProyecto(base + "/Datos/Ejemplo.CTE")) << textosMensajes(guion);
    ASSERT_TRUE(ventana->calcular());
    pid = esperarPrograma();
    ASSERT_GT(pid, 0) << textosMensajes(guion);
    ventana.reset();
    EXPECT_EQ(::kill(pid, 0), -1);
}

// The report needs the compliance log of the calculation: without it the user is told the
// project is not verified and no report is written.
TEST_F(CalculoVentana, InformeSinRegistroDeCumplimiento) {
    QSignalSpy fin(ventana.get(), &TforVentanaPrincipal::calculoTerminado);
    ASSERT_TRUE(ventana->calcular());
    ASSERT_TRUE(fin.wait(600000)) << textosMensajes(guion);
    ASSERT_TRUE(fin.at(0).at(0).toBool()) << textosMensajes(guion);
    fs::remove(base + "/Temporal/Ejemplo.log");
    guion.vaciar();
    ventana->dameBoton("btnPDF")->trigger();
    EXPECT_TRUE(abiertos.empty());
    ASSERT_EQ(guion.numeroMensajes(), 1u);
    EXPECT_NE(guion.ultimoMensaje().texto.find("no est\xE1 verificado"), std::string::npos);
    EXPECT_FALSE(fs::exists(base + "/Documentos/Ejemplo.pdf"));
    EXPECT_FALSE(ventana->dameBoton("btnGrabarDiscos")->isEnabled());
}

// After the calculation the building node of the results tree shows the compliance
// building form with the tool's verdict; once the model changes, no node shows results;
// results dropped leave no form holding them.
TEST_F(CalculoVentana, ElNodoDelEdificioMuestraElVeredicto) {
    const prueba::Salida herramienta = prueba::ejecutar(base + "/Datos/Ejemplo.CTE", base + "/calcular");
    ASSERT_EQ(herramienta.codigo, 0) << herramienta.salida << herramienta.errores;
    const QStringList lineas = lineasDelPanel(herramienta.salida);
    ASSERT_EQ(lineas.size(), 4) << herramienta.salida;
    const QString veredicto = lineas[3].mid(QString("Veredicto: ").size());
    const auto [calefaccion, refrigeracion] = porcentajes(lineas[2]);

    QSignalSpy fin(ventana.get(), &TforVentanaPrincipal::calculoTerminado);
    ASSERT_TRUE(ventana->calcular());
    ASSERT_TRUE(fin.wait(600000)) << textosMensajes(guion);
    ASSERT_TRUE(fin.at(0).at(0).toBool()) << textosMensajes(guion);

    QTreeWidget& arbol = ventana->dameArbolResultadosZenda();
    ASSERT_GT(arbol.topLevelItemCount(), 0);
    QTreeWidgetItem* edificio = arbol.topLevelItem(0);
    EXPECT_TRUE(arbol.isVisible());
    TforResEdificioZenda& formulario = ventana->dameVentanasResultados().dameEdificioZenda();
    // The first node is shown at once; selecting it again shows it again.
    EXPECT_EQ(formularioActivo(*ventana), &formulario);
    ventana->mostrarFondo();
    arbol.setCurrentItem(nullptr);
    arbol.setCurrentItem(edificio);
    ASSERT_EQ(formularioActivo(*ventana), &formulario);
    EXPECT_EQ(formulario.lbCumple->text(), veredicto);
    EXPECT_NEAR(formulario.edCalObj->text().toDouble(), calefaccion, 0.051);
    EXPECT_NEAR(formulario.edRefObj->text().toDouble(), refrigeracion, 0.051);
    EXPECT_EQ(static_cast<Contenedor*>(formulario.dameResultado()), ventana->dameResultadosZenda()->dameResultadoEdificio());
    ventana->resize(1280, 800);
    QTest::qWait(50);
    ventana->grab().save(QString(ZENDA_TEST_TMP) + "/principal_nodo_edificio.png");

    // A floor node shows the building form over that floor's spaces; a space node its
    // space form with that space's balance.
    ASSERT_GT(edificio->childCount(), 0);
    QTreeWidgetItem* planta = edificio->child(0);
    arbol.setCurrentItem(planta);
    EXPECT_EQ(formularioActivo(*ventana), &formulario);
    EXPECT_EQ(formulario.windowTitle(), "Resultado Planta - " + planta->text(0));
    EXPECT_EQ(formulario.sgEspacios->rowCount(), planta->childCount() + 3);
    ASSERT_GT(planta->childCount(), 0);
    arbol.setCurrentItem(planta->child(0));
    TforResEspacioZenda& espacio = ventana->dameVentanasResultados().dameEspacioZenda();
    EXPECT_EQ(formularioActivo(*ventana), &espacio);
    ASSERT_NE(espacio.dameResultado(), nullptr);
    EXPECT_EQ(espacio.dameResultado()->dameNombre(), planta->child(0)->text(0).toStdString());
    formulario.pcEdificio->setCurrentIndex(0);

    // "Resultados" reads them again: the form holds the new building result.
    ventana->dameBoton("btnResultados")->trigger();
    ASSERT_NE(ventana->dameResultadosZenda(), nullptr);
    EXPECT_EQ(static_cast<Contenedor*>(formulario.dameResultado()), ventana->dameResultadosZenda()->dameResultadoEdificio());

    // The model changes: the results are no longer the model's, and no node shows them.
    TforVentanaDescripcion& d = ventana->dameVentanaDescripcion();
    d.mostrarDatosEdificio();
    d.findChild<QLineEdit*>("edRenovaciones")->setText("2.5");
    ASSERT_TRUE(d.aceptar()) << textosMensajes(guion);
    EXPECT_FALSE(dameCambios().dameCambio("Calculado"));
    edificio = arbol.topLevelItem(0);   // the tree was filled again by "Resultados"
    ASSERT_NE(edificio, nullptr);
    formulario.lbCumple->clear();
    arbol.setCurrentItem(nullptr);
    arbol.setCurrentItem(edificio);
    EXPECT_NE(formularioActivo(*ventana), &formulario);
    EXPECT_FALSE(formulario.isVisible());
    EXPECT_TRUE(formulario.lbCumple->text().isEmpty());

    // Results dropped (a new project): no form keeps a pointer into them.
    dameCambios().ponBooleano("Cambios", 0);
    dameCambios().ponBooleano("Cambios Vastron", 0);
    // Another form shown after them never brings them back.
    ventana->dameBoton("btnComparar")->trigger();
    EXPECT_FALSE(formulario.isVisible());
    ventana->nuevo();
    EXPECT_EQ(ventana->dameResultadosZenda(), nullptr);
    EXPECT_EQ(formulario.dameResultado(), nullptr);
    EXPECT_EQ(arbol.topLevelItemCount(), 0);
    EXPECT_FALSE(formulario.isVisible());
}

// The demand edition's "Calcular" with the real engine (yearly demand run only): it
// leaves RES/Demanda.res, and the demand tree shows what that file holds: the building
// form's annual demand as a second reading of the file gives it, and a space's form.
TEST_F(CalculoVentana, EdicionDeDemandaLlenaElArbol) {
    // The example written again, then read as a project of the demand edition.
    aceptarNombrePropuesto(*ventana);
    ASSERT_TRUE(ventana->guardarComo()) << textosMensajes(guion);
    dameVersion().ponCodigoVersion(1);
    guion.encolarRespuestaConCancelar(PuertoUI::Respuesta::no);
    ASSERT_TRUE(ventana->abrirProyecto(base + "/Datos/Ejemplo.CTE")) << textosMensajes(guion);
    Defectos::dameInstancia()->calDemanda = 1;
    Defectos::dameInstancia()->calPunta = 0;
    QSignalSpy fin(ventana.get(), &TforVentanaPrincipal::calculoTerminado);
    ASSERT_TRUE(ventana->calcular());
    ASSERT_TRUE(fin.wait(600000)) << textosMensajes(guion);
    ASSERT_TRUE(fin.at(0).at(0).toBool()) << textosMensajes(guion);
    ASSERT_NE(ventana->dameResultadosDemanda(), nullptr);
    Resultados lectura(*dameDirectorios());
    ASSERT_TRUE(lectura.cargarFicheroRes("Demanda", "")) << textosMensajes(guion);

    QTreeWidget& arbol = ventana->dameArbolResultados();
    EXPECT_TRUE(arbol.isVisible());
    ASSERT_EQ(arbol.topLevelItemCount(), 2);
    QTreeWidgetItem* edificio = arbol.topLevelItem(0);
    arbol.setCurrentItem(edificio);
    TforResEdificio& formulario = ventana->dameVentanasResultados().dameEdificio();
    EXPECT_EQ(formularioActivo(*ventana), &formulario);
    const BloqueEdificio& b = lectura.dameResultadoEdificio()->dameBloque();
    EXPECT_EQ(formulario.edCalObj->text().toStdString(), formatoFijo(b.anualCal, 2));
    EXPECT_EQ(formulario.edCalRef->text().toStdString(), formatoFijo(b.anualRef, 2));
    EXPECT_NE(b.anualCal, 0);
    ventana->resize(1280, 800);
    QTest::qWait(50);
    ventana->grab().save(QString(ZENDA_TEST_TMP) + "/principal_demanda_real.png");

    ASSERT_GT(edificio->childCount(), 0);
    QTreeWidgetItem* espacio = edificio->child(0)->child(0);
    ASSERT_NE(espacio, nullptr);
    arbol.setCurrentItem(espacio);
    TforResEspacio& formEspacio = ventana->dameVentanasResultados().dameEspacio();
    EXPECT_EQ(formularioActivo(*ventana), &formEspacio);
    EXPECT_EQ(formEspacio.nombreResultado, espacio->text(0).toStdString());
    dameVersion().ponCodigoVersion(0);
}

// The demand edition's "Calcular" with peak loads on, through the real engine, on the
// bundled example of the regulation-check edition: the engine takes the design-day
// weather file the window writes for the peak-load run, and every space of the demand
// tree carries its design-day peaks: heating in a heating month, cooling in a cooling
// month, both read from the hourly load files of case 1; the space form shows the peak
// month and hour.
TEST_F(CalculoVentana, EdicionDeDemandaConCargasPunta) {
    // The bundled example as it is, read straight into the demand edition.
    dameVersion().ponCodigoVersion(1);
    guion.encolarRespuestaConCancelar(PuertoUI::Respuesta::no);
    ASSERT_TRUE(ventana->abrirProyecto(base + "/Datos/Ejemplo.CTE")) << textosMensajes(guion);
    Defectos::dameInstancia()->calDemanda = 1;
    Defectos::dameInstancia()->calPunta = 1;
    const size_t mensajes = guion.dameMensajes().size();
    QSignalSpy fin(ventana.get(), &TforVentanaPrincipal::calculoTerminado);
    ASSERT_TRUE(ventana->calcular());
    ASSERT_TRUE(fin.wait(600000)) << textosMensajes(guion);
    ASSERT_TRUE(fin.at(0).at(0).toBool()) << textosMensajes(guion);
    EXPECT_EQ(guion.dameMensajes().size(), mensajes) << textosMensajes(guion);
    for (const char* f : {"Cargas1.TV", "Cargas1.TC"})
        EXPECT_GT(fs::file_size(dameDirectorios()->dameRutaTMP(f)), 0u) << f;
    Resultados* r = ventana->dameResultadosDemanda();
    ASSERT_NE(r, nullptr);

    QTreeWidget& arbol = ventana->dameArbolResultados();
    ASSERT_EQ(arbol.topLevelItemCount(), 2);
    QTreeWidgetItem* planta = arbol.topLevelItem(0)->child(0);
    ASSERT_NE(planta, nullptr);
    ASSERT_GT(planta->childCount(), 0);
    const std::set<int> mesesCalefaccion = {0, 1, 11}, mesesRefrigeracion = {5, 6, 7, 8};
    for (int i = 0; i < planta->childCount(); ++i) {
        const std::string nombre = planta->child(i)->text(0).toStdString();
        SCOPED_TRACE(nombre);
        auto* p = dynamic_cast<Contenedor*>(r->dameResultadoEdificio()->buscarPorNombre(planta->text(0).toStdString()));
        ASSERT_NE(p, nullptr);
        auto* espacio = dynamic_cast<ResEspacio*>(p->buscarPorNombre(nombre));
        ASSERT_NE(espacio, nullptr);
        const PicoCarga& cal = espacio->damePico(Temperatura::variable, Estacion::calefaccion, Criterio::local);
        const PicoCarga& ref = espacio->damePico(Temperatura::variable, Estacion::refrigeracion, Criterio::local);
        EXPECT_TRUE(mesesCalefaccion.count(cal.mesPuntaAnual)) << cal.mesPuntaAnual;
        EXPECT_TRUE(mesesRefrigeracion.count(ref.mesPuntaAnual)) << ref.mesPuntaAnual;
        // The room's sensible peaks: a heating load and a cooling load of a few tens of
        // W/m2 of floor.
        const float area = espacio->dameSuperficie();
        ASSERT_GT(area, 0.0f);
        EXPECT_LT(cal.cargasPunta[0][0] / area, -5.0f);
        EXPECT_GT(cal.cargasPunta[0][0] / area, -300.0f);
        EXPECT_GT(ref.cargasPunta[0][0] / area, 2.0f);
        EXPECT_LT(ref.cargasPunta[0][0] / area, 300.0f);
    }

    arbol.setCurrentItem(planta->child(0));
    TforResEspacio& formEspacio = ventana->dameVentanasResultados().dameEspacio();
    ASSERT_EQ(formularioActivo(*ventana), &formEspacio);
    const PicoCarga& cal =
        formEspacio.resultadoEspacio->damePico(Temperatura::variable, Estacion::calefaccion, Criterio::local);
    EXPECT_EQ(formEspacio.maximosCal[0]->edtMes[0]->text().toFloat(), cal.mesPunta);
    EXPECT_EQ(cal.mesPunta, float(cal.mesPuntaAnual + 1));
    EXPECT_EQ(formEspacio.maximosCal[0]->edtHora[0]->text().toFloat(), cal.horaPunta);
    formEspacio.PageControl1->setCurrentIndex(1);
    ventana->resize(1280, 800);
    QTest::qWait(50);
    ventana->grab().save(QString(ZENDA_TEST_TMP) + "/principal_puntas_real.png");
    dameVersion().ponCodigoVersion(0);
}

// The demand edition's "Calcular" whose peak-load step cannot run tells the user what
// failed and shows no results: a design level outside 0-100 (from a file, or typed
// before the description checked its boxes) is named before any program runs; a
// locality without design-day statistics is named after the demand run.
TEST_F(CalculoVentana, EdicionDeDemandaPuntaQueFallaSeDice) {
    dameVersion().ponCodigoVersion(1);
    guion.encolarRespuestaConCancelar(PuertoUI::Respuesta::no);
    ASSERT_TRUE(ventana->abrirProyecto(base + "/Datos/Ejemplo.CTE")) << textosMensajes(guion);
    Defectos::dameInstancia()->calDemanda = 1;
    Defectos::dameInstancia()->calPunta = 1;
    struct Caso {
        const char* nombre;
        std::function<void()> preparar;
        const char* mensaje;
        const char* titulo;
        bool demanda;   // the demand run took place
    };
    Descripcion& d = ventana->dameProyecto().dameDescripcion();
    const Caso casos[] = {
        {"nivel 150", [&] { d.niveles[0] = 150; }, "Nivel 1 Invierno: 150 est\xE1 fuera del intervalo de 0 a 100",
         "Error", false},
        {"nivel -5 del caso 2", [&] { d.niveles[0] = 99; d.nivel2 = 1; d.niveles[2] = 97.5f; d.niveles[3] = -5; },
         "Nivel 2 Verano: -5 est\xE1 fuera del intervalo de 0 a 100", "Error", false},
        {"sin estadisticas", [&] {
             d.nivel2 = 0;
             fs::remove(base + "/Librerias/GDR.TXT");
         },
         "No se puede abrir el fichero: GDR.TXT.\n", "Informaci\xF3n", true},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        c.preparar();
        fs::remove(dameDirectorios()->dameRutaRES("Demanda.res"));
        guion.vaciar();
        QSignalSpy fin(ventana.get(), &TforVentanaPrincipal::calculoTerminado);
        ASSERT_TRUE(ventana->calcular());
        ASSERT_TRUE(fin.wait(600000)) << textosMensajes(guion);
        EXPECT_FALSE(fin.at(0).at(0).toBool());
        ASSERT_GE(guion.numeroMensajes(), 1u);
        EXPECT_EQ(guion.ultimoMensaje().texto, c.mensaje) << textosMensajes(guion);
        EXPECT_EQ(guion.ultimoMensaje().titulo, c.titulo);
        EXPECT_EQ(ventana->dameResultadosDemanda(), nullptr);
        EXPECT_FALSE(ventana->dameBoton("btnResultados")->isEnabled());
        EXPECT_EQ(fs::exists(dameDirectorios()->dameRutaRES("Demanda.res")), c.demanda);
        EXPECT_FALSE(fs::exists(dameDirectorios()->dameRutaTMP("Cargas1.TV")));
    }
    dameVersion().ponCodigoVersion(0);
}

// "Carga Punta" of the options reaches the space results form: unticked, "Calcular" runs
// the demand only, and neither a space nor a group shows the two peak-load tabs (they
// showed tables of zeros); ticked, both show them with the peaks found.
TEST_F(CalculoVentana, CargaPuntaDeLasOpcionesEnLasPestanas) {
    dameVersion().ponCodigoVersion(1);
    ASSERT_NO_FATAL_FAILURE(abrirEjemploConGrupo("G1", 0));

    for (const bool punta : {false, true}) {
        SCOPED_TRACE(punta ? "Carga Punta" : "sin Carga Punta");
        ASSERT_NO_FATAL_FAILURE(aceptarOpciones(punta));
        ASSERT_NO_FATAL_FAILURE(calcularConExito());
        EXPECT_EQ(fs::exists(dameDirectorios()->dameRutaTMP("Cargas1.TV")), punta);

        QTreeWidget& arbol = ventana->dameArbolResultados();
        ASSERT_EQ(arbol.topLevelItemCount(), 2);
        QTreeWidgetItem* espacio = arbol.topLevelItem(0)->child(0)->child(0);
        QTreeWidgetItem* grupo = arbol.topLevelItem(1)->child(0);
        ASSERT_TRUE(espacio && grupo);
        TforResEspacio& f = ventana->dameVentanasResultados().dameEspacio();
        for (QTreeWidgetItem* nodo : {espacio, grupo}) {
            SCOPED_TRACE(nodo->text(0).toStdString());
            arbol.setCurrentItem(nodo);
            ASSERT_EQ(formularioActivo(*ventana), &f);
            EXPECT_EQ(f.PageControl1->count(), 3);
            EXPECT_TRUE(f.PageControl1->isTabVisible(0));
            EXPECT_EQ(f.PageControl1->isTabVisible(1), punta);
            EXPECT_EQ(f.PageControl1->isTabVisible(2), punta);
        }
        ventana->resize(1280, 800);
        QTest::qWait(50);
        ventana->grab().save(QString(ZENDA_TEST_TMP) + (punta ? "/grupo_con_puntas.png" : "/grupo_sin_puntas.png"));
        if (punta) {
            EXPECT_NE(f.maximosCal[0]->sgMax[0]->item(1, 1)->text(), "0.00");
        }
    }
    dameVersion().ponCodigoVersion(0);
}

// "Carga Punta" ticked after a calculation made without it keeps the results, which hold
// no peaks: neither a space nor a group shows the peak-load tabs (they showed tables of
// zeros), and no peak report is printed.
TEST_F(CalculoVentana, CargaPuntaMarcadaTrasCalcularSinElla) {
    dameVersion().ponCodigoVersion(1);
    ASSERT_NO_FATAL_FAILURE(abrirEjemploConGrupo("G1", 0));
    ASSERT_NO_FATAL_FAILURE(aceptarOpciones(false));
    ASSERT_NO_FATAL_FAILURE(calcularConExito());
    ASSERT_NO_FATAL_FAILURE(aceptarOpciones(true));

    QTreeWidget& arbol = ventana->dameArbolResultados();
    ASSERT_EQ(arbol.topLevelItemCount(), 2);
    QTreeWidgetItem* espacio = arbol.topLevelItem(0)->child(0)->child(0);
    QTreeWidgetItem* grupo = arbol.topLevelItem(1)->child(0);
    ASSERT_TRUE(espacio && grupo);
    TforResEspacio& f = ventana->dameVentanasResultados().dameEspacio();
    for (QTreeWidgetItem* nodo : {espacio, grupo}) {
        SCOPED_TRACE(nodo->text(0).toStdString());
        arbol.setCurrentItem(nodo);
        ASSERT_EQ(formularioActivo(*ventana), &f);
        EXPECT_TRUE(f.PageControl1->isTabVisible(0));
        EXPECT_FALSE(f.PageControl1->isTabVisible(1));
        EXPECT_FALSE(f.PageControl1->isTabVisible(2));
    }
    ventana->resize(1280, 800);
    QTest::qWait(50);
    ventana->grab().save(QString(ZENDA_TEST_TMP) + "/punta_marcada_tras_calcular.png");
    // Nor is a peak report printed of them.
    std::vector<std::string> pedidos;
    ventana->ponElegirDestino([&pedidos](const std::string& titulo, const std::string&, const std::string&) {
        pedidos.push_back(titulo);
        return std::string();
    });
    Defectos& d = *Defectos::dameInstancia();
    d.cbInformeDemanda = 1;
    d.cbInformePunta = 1;
    guion.vaciar();
    ventana->dameBoton("btnPDF")->trigger();
    EXPECT_EQ(pedidos, std::vector<std::string>{"Generar Informe de Demanda"});
    ASSERT_EQ(guion.numeroMensajes(), 1u) << textosMensajes(guion);
    EXPECT_EQ(guion.ultimoMensaje().texto, "No se puede generar un informe sin haber calculado los resultados antes");
    dameVersion().ponCodigoVersion(0);
}

// A "Máximo de la suma" group read from the project gets its peak searches with the
// results of every "Calcular": its pages show the summed peak's month and hour, and its
// peaks are those a search over the new results finds, also after a second calculation
// on other design levels.
TEST_F(CalculoVentana, AgrupacionMaximoDeLaSumaLeidaDelProyecto) {
    dameVersion().ponCodigoVersion(1);
    ASSERT_NO_FATAL_FAILURE(abrirEjemploConGrupo("Planta 1", 1));
    ASSERT_EQ(ventana->dameProyecto().dameGruposEspacios().size(), 1u);
    UnionResEspacio& grupo = *ventana->dameProyecto().dameGruposEspacios().front();
    ASSERT_EQ(grupo.dameTipoUnion(), 1);
    Defectos::dameInstancia()->calDemanda = 1;
    Defectos::dameInstancia()->calPunta = 1;

    float picoAnterior = 0;
    for (const float invierno : {99.0f, 90.0f}) {
        SCOPED_TRACE(invierno);
        ventana->dameProyecto().dameDescripcion().niveles[0] = invierno;
        QSignalSpy fin(ventana.get(), &TforVentanaPrincipal::calculoTerminado);
        ASSERT_TRUE(ventana->calcular());
        ASSERT_TRUE(fin.wait(600000)) << textosMensajes(guion);
        ASSERT_TRUE(fin.at(0).at(0).toBool()) << textosMensajes(guion);

        QTreeWidget& arbol = ventana->dameArbolResultados();
        ASSERT_EQ(arbol.topLevelItemCount(), 2);
        QTreeWidgetItem* agrupaciones = arbol.topLevelItem(1);
        ASSERT_EQ(agrupaciones->childCount(), 1);
        arbol.setCurrentItem(agrupaciones->child(0));
        TforResEspacio& f = ventana->dameVentanasResultados().dameEspacio();
        ASSERT_EQ(formularioActivo(*ventana), &f);
        ASSERT_EQ(f.resultadoAgrupacion, &grupo);
        ASSERT_EQ(grupo.dameMiembros().size(), 2u);

        // A search over the members of these results finds the group's peaks.
        UnionResEspacio otra;
        otra.ponTipoUnion(1);
        otra.ponMiembros(grupo.dameNombresMiembros(), grupo.dameMiembros());
        MaxMin rangos;
        otra.calcularPuntas(rangos);
        for (int k = 0; k < 8; ++k) {
            SCOPED_TRACE(k);
            const PicoCarga& propio = grupo.damePicos()[size_t(k)];
            EXPECT_EQ(propio.diaPuntaAnual, otra.damePicos()[size_t(k)].diaPuntaAnual);
            EXPECT_FLOAT_EQ(propio.cargasPunta[2][2], otra.damePicos()[size_t(k)].cargasPunta[2][2]);
        }
        const PicoCarga& cal = grupo.damePico(Temperatura::variable, Estacion::calefaccion, Criterio::local);
        const PicoCarga& ref = grupo.damePico(Temperatura::variable, Estacion::refrigeracion, Criterio::local);
        EXPECT_TRUE(std::set<int>({0, 1, 11}).count(cal.mesPuntaAnual)) << cal.mesPuntaAnual;
        EXPECT_TRUE(std::set<int>({5, 6, 7, 8}).count(ref.mesPuntaAnual)) << ref.mesPuntaAnual;
        EXPECT_GE(grupo.damePico(Temperatura::constante, Estacion::calefaccion, Criterio::local).mesPuntaAnual, 0);
        EXPECT_LT(cal.cargasPunta[0][0], -1000.0f);   // two rooms of 70 and 30 m²
        EXPECT_EQ(f.maximosCal[0]->edtMes[0]->text().toFloat(), cal.mesPunta);
        EXPECT_EQ(f.maximosCal[0]->edtHora[0]->text().toFloat(), cal.horaPunta);
        EXPECT_EQ(f.maximosRef[0]->edtMes[0]->text().toFloat(), ref.mesPunta);
        EXPECT_NE(f.maximosCal[0]->sgMax[0]->item(1, 1)->text(), "0.00");
        if (picoAnterior != 0) {
            EXPECT_NE(cal.cargasPunta[0][0], picoAnterior);   // another design day
        }
        picoAnterior = cal.cargasPunta[0][0];
        f.PageControl1->setCurrentIndex(1);
        ventana->resize(1280, 800);
        QTest::qWait(50);
        ventana->grab().save(QString(ZENDA_TEST_TMP) + "/principal_agrupacion_puntas.png");
        f.PageControl1->setCurrentIndex(0);
    }
    dameVersion().ponCodigoVersion(0);
}
