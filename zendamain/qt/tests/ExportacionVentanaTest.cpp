// "Exportar" driven in the main window: the compatibility check's findings and the badly
// defined elements of a failed read in the information form, the export's two files with
// their meters, and the demand edition's hand-over as a regulation-check project.
#include "zendamain/qt/TforVentanaPrincipal.h"
#include "zendamain/qt/tests/VentanaPrincipalPrueba.h"
#include "app/tests/EntornoApp.h"
#include "common/Cambios.h"
#include "common/Idioma.h"
#include "common/Version.h"
#include "library/Acristalamiento.h"
#include "library/GestorBD.h"
#include "library/Layers.h"
#include "hvac/ficheros/RegistroHVAC.h"
#include "model/Edificio.h"
#include "platform/PuertoUIInstalado.h"
#include "platform/qt/tests/AplicacionPruebas.h"
#include "reports/formularios/PuertoUIInformacion.h"
#include "reports/formularios/TforInformacion.h"
#include "platform/qt/TextoQt.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <QToolBar>

namespace {

namespace fs = std::filesystem;

// What the information form showed while it was up, modally.
struct Informacion {
    int veces = 0;
    QString etiqueta;
    QStringList filas;
    int desplazamiento = -1;   // horizontal scroll of the list
};

class ExportacionVentana : public prueba::EntornoApp {
protected:
    void SetUp() override {
        asegurarAplicacion();
        EntornoApp::SetUp();
        proyecto.reset();   // the window holds the project
    }

    VentanaPrueba nuevaVentana(unsigned char edicion) {
        dameVersion().ponCodigoVersion(edicion);
        auto v = std::make_unique<TforVentanaPrincipal>(*dameDirectorios());
        v->ponAbrirDocumento([](const std::string&) { return true; });
        v->ponElegirDestino([this](const std::string& titulo, const std::string&, const std::string&) {
            titulos.push_back(titulo);
            return destino;
        });
        return v;
    }

    // The example copied into the data folder, `cambio` applied to its text.
    std::string copiarEjemplo(const std::function<void(std::string&)>& cambio = {}) {
        std::string texto = prueba::leer(ZENDA_EJEMPLO);
        if (cambio) cambio(texto);
        const std::string copia = ruta("Datos", "Ejemplo.CTE");
        prueba::escribir(copia, texto);
        return copia;
    }

    // Every time the information form comes up while `accion` runs: its rows are read, its
    // picture saved as `captura` and "Aceptar" closes it.
    Informacion observarInformacion(const std::function<void()>& accion, const std::string& captura) {
        Informacion info;
        QTimer reloj;
        reloj.setInterval(20);
        QObject::connect(&reloj, &QTimer::timeout, [&] {
            auto* f = qobject_cast<TforInformacion*>(QApplication::activeModalWidget());
            if (!f || !f->isVisible()) return;
            ++info.veces;
            info.etiqueta = f->lbInformacion->text();
            info.filas = f->ListaErrores->toPlainText().split('\n');
            info.desplazamiento = f->ListaErrores->horizontalScrollBar()->value();
            f->grab().save(QString::fromStdString(std::string(ZENDA_TEST_TMP) + "/" + captura));
            QTest::mouseClick(f->Aceptar, Qt::LeftButton);
        });
        reloj.start();
        accion();
        reloj.stop();
        return info;
    }

    std::vector<std::string> titulos;
    std::string destino;
    PuertoUIInformacion informacion{guion};
};

int contar(const std::string& texto, const std::string& buscado) {
    int n = 0;
    for (std::size_t p = texto.find(buscado); p != std::string::npos; p = texto.find(buscado, p + 1)) ++n;
    return n;
}

const QString kNoCompatibles = "No se puede exportar. Los siguientes elementos no son compatibles con Vastron QZT";

}  // namespace

// A window of zero height cannot go to the sibling program: the check lists it in the
// information form and the export stops before the folder is asked for.
TEST_F(ExportacionVentana, ElementoIncompatibleEnElFormularioDeInformacion) {
    PuertoUIInstalado instalado(informacion);
    auto v = nuevaVentana(0);
    const std::string copia = copiarEjemplo([](std::string& t) {
        const std::size_t ventana = t.find("\"P01_E02_PE002_V\" = WINDOW");
        const std::size_t alto = t.find("HEIGHT         =            1.2", ventana);
        t.replace(alto, 31, "HEIGHT         =              0");
    });
    ASSERT_TRUE(v->abrirProyecto(copia)) << textosMensajes();
    destino = base + "/Vastron/Proyectos/Casa";
    const Informacion info = observarInformacion([&] { v->dameBoton("btnExportar")->trigger(); },
                                                 "informacion_exportacion.png");
    EXPECT_EQ(info.veces, 1);
    EXPECT_EQ(info.etiqueta, kNoCompatibles);
    EXPECT_EQ(info.filas, QStringList{"El alto de la ventana: P01_E02_PE002_V es igual a 0"});
    EXPECT_TRUE(titulos.empty());
    EXPECT_FALSE(fs::exists(destino));
}

// A project whose slabs fail the check, through the toolbar's "Exportar": refused as
// "Calcular" refuses it, naming the fault, before the folder is asked for and with nothing
// written: a ceiling held twice (a second roof over the example's first room), and a room
// left with no ceiling (its roof taken out of the file).
TEST_F(ExportacionVentana, ForjadosQueFallanNoSeExportan) {
    struct Caso {
        const char* nombre;
        std::function<void(std::string&)> cambio;
        QString fila;
    };
    const Caso casos[] = {
        {"techo doble",
         [](std::string& t) {
             t.insert(t.find("\"P01_E01_Techo\" = ROOF"),
                      "\"P01_E01_Techo2\" = ROOF\n      CONSTRUCTION  = \"Cubierta plana\"\n      TILT = 0\n"
                      "      LOCATION      = TOP\n      ..\n");
         },
         aUnicode("P01_E01: P01_E01_Techo2 se solapa con P01_E01_Techo en 30.00 m\xB2 de su techo.")},
        {"sin techo",
         [](std::string& t) {
             const std::size_t ini = t.find("\"P01_E01_Techo\" = ROOF");
             t.erase(ini, t.find("..\n", ini) + 3 - ini);
         },
         aUnicode("P01_E01 sin techo en 30.00 m\xB2.")},
    };
    PuertoUIInstalado instalado(informacion);
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        titulos.clear();
        auto v = nuevaVentana(0);
        v->resize(1200, 800);
        v->show();
        const std::string copia = copiarEjemplo(c.cambio);
        ASSERT_TRUE(v->abrirProyecto(copia)) << textosMensajes();
        destino = base + "/Vastron/Proyectos/Forjados";
        QWidget* boton = v->findChild<QToolBar*>("ToolBar")->widgetForAction(v->dameBoton("btnExportar"));
        ASSERT_NE(boton, nullptr);
        const Informacion info = observarInformacion([&] { QTest::mouseClick(boton, Qt::LeftButton); },
                                                     std::string("exportacion_forjados_") + c.nombre + ".png");
        EXPECT_EQ(info.veces, 1) << textosMensajes();
        EXPECT_EQ(info.etiqueta, kNoCompatibles);
        bool nombrada = false;
        for (const QString& f : info.filas) nombrada = nombrada || f.contains(c.fila);
        EXPECT_TRUE(nombrada) << info.filas.join("\n").toStdString();
        EXPECT_TRUE(titulos.empty());
        EXPECT_FALSE(fs::exists(destino));
        dameCambios().ponBooleano("Cambios", 0);
        guion.encolarRespuesta(true);
        v->close();
    }
}

// A compatible project: the folder is asked for with the export's title and both files
// are written, with nothing listed before: the bundled examples as opened, and new
// projects, which hold the whole catalogue of their country. The .INP carries one record
// per floor, space and window of the building, the used closures and glazings of the
// library, and the meters: one electric, six fuel meters and the master meter.
TEST_F(ExportacionVentana, ExportaLosDosFicheros) {
    PuertoUIInstalado instalado(informacion);
    const std::string ejemplo = ZENDA_EJEMPLO;
    const std::string vivienda = std::string(ZENDA_EJEMPLO_CALIFICACION) + "/Vivienda.CTE";
    struct Caso {
        const char* nombre;
        unsigned char edicion;
        signed char idioma;
        std::string proyecto;   // empty: a new project
    };
    const Caso casos[] = {
        {"ejemplo", 0, 0, ejemplo},
        {"ejemplo_calificacion", 4, 0, ejemplo},
        {"vivienda_calificacion", 4, 0, vivienda},
        {"nuevo", 0, 0, ""},
        {"nuevo_chile", 0, 2, ""},
        {"nuevo_calificacion", 4, 0, ""},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        prueba::ContextoDelCaso caso(informacion, [this] {
            prepararContexto();
            registrarClasesHVAC();   // as the program's start-up does
        });
        dameIdioma()->ponCodigoIdioma(c.idioma);
        titulos.clear();
        auto v = nuevaVentana(c.edicion);
        if (c.proyecto.empty()) {
            v->nuevo();
        } else {
            // The energy-rating example keeps its systems beside it.
            const fs::path sistemas = fs::path(c.proyecto).replace_extension(".xml");
            if (fs::exists(sistemas))
                fs::copy_file(sistemas, ruta("Datos", sistemas.filename().string()), fs::copy_options::overwrite_existing);
            const std::string copia = ruta("Datos", fs::path(c.proyecto).filename().string());
            fs::copy_file(c.proyecto, copia, fs::copy_options::overwrite_existing);
            ASSERT_TRUE(v->abrirProyecto(copia)) << textosMensajes();
        }
        const std::string nombre = std::string("Casa_") + c.nombre;
        destino = base + "/Vastron/Proyectos/" + nombre;
        const Informacion info = observarInformacion([&] { v->dameBoton("btnExportar")->trigger(); },
                                                     std::string("informacion_") + c.nombre + ".png");
        EXPECT_EQ(info.veces, 0) << info.filas.join('|').toStdString();
        EXPECT_EQ(titulos, std::vector<std::string>{"Guardar Fichero CTE"});
        const std::string pd2 = prueba::leer(destino + "/" + nombre + ".PD2");
        EXPECT_EQ(pd2.rfind("Proj   \"" + nombre + "\"\n", 0), 0u);
        const std::string inp = prueba::leer(destino + "/" + nombre + ".INP");
        ASSERT_GT(inp.size(), 8u);
        EXPECT_EQ(inp.rfind("INPUT BDL INPUT-UNITS=METRIC OUTPUT-UNITS=METRIC ..\n", 0), 0u);
        int plantas = 0, espacios = 0, ventanas = 0;
        Edificio* edificio = Edificio::dameInstanciaExistente();
        ASSERT_NE(edificio, nullptr);
        for (int i = 0; i < edificio->dameNumeroHijos(); ++i) {
            ObjetoBase* planta = edificio->dameHijo(i);
            ++plantas;
            for (int j = 0; j < planta->dameNumeroHijos(); ++j) {
                ObjetoBase* espacio = planta->dameHijo(j);
                ++espacios;
                for (int k = 0; k < espacio->dameNumeroHijos(); ++k)
                    for (int w = 0; w < espacio->dameHijo(k)->dameNumeroHijos(); ++w)
                        ventanas += espacio->dameHijo(k)->dameHijo(w)->dameTipo() == 4;
            }
        }
        EXPECT_EQ(ventanas > 0, !c.proyecto.empty());
        EXPECT_EQ(contar(inp, "= FLOOR\n"), plantas);
        EXPECT_EQ(contar(inp, "= SPACE\n"), espacios);
        EXPECT_EQ(contar(inp, "= WINDOW\n"), ventanas);
        // A closure or glazing goes to the sibling program only when the building uses it.
        int cerramientos = 0, vidrios = 0;
        GestorBD& libreria = v->dameProyecto().dameLibreria();
        for (int i = 0; i < libreria.dameCerramientos()->dameNumeroHijos(); ++i)
            cerramientos += libreria.dameCerramientos()->dameHijo(i)->estaUtilizado();
        for (int i = 0; i < libreria.dameAcristalamientos()->dameNumeroHijos(); ++i)
            vidrios += libreria.dameAcristalamientos()->dameHijo(i)->estaUtilizado();
        EXPECT_EQ(cerramientos > 0, !c.proyecto.empty());
        EXPECT_EQ(contar(inp, "= LAYERS\n"), cerramientos);
        EXPECT_GE(contar(inp, "= GLASS-TYPE\n"), vidrios);
        EXPECT_EQ(contar(inp, "= ELEC-METER\n"), 1);
        EXPECT_EQ(contar(inp, "= FUEL-METER\n"), 6);
        EXPECT_EQ(contar(inp, "= MASTER-METERS\n"), 1);
        EXPECT_EQ(inp.find("$ DATOS GEOM\xC9TRICOS \n") != std::string::npos, c.edicion == 0);
        EXPECT_EQ(inp.substr(inp.size() - 8), "STOP ..\n");
        EXPECT_FALSE(v->dameBoton("btnExportar")->isChecked());
    }
}

// A project saved with the catalogue's former long names keeps them: it opens as before,
// with its own closure and glazing, and the export lists both, each line from its start,
// and stops.
TEST_F(ExportacionVentana, ProyectoConNombresLargosGuardados) {
    PuertoUIInstalado instalado(informacion);
    auto v = nuevaVentana(0);
    const std::string cerramiento = "Fachada bloque de hormig\xF3n con SATE EPS 6 cm";
    const std::string vidrio = "Doble control solar bajo emisivo 6-16-4 arg\xF3n";
    const std::string copia = copiarEjemplo([&](std::string& t) {
        for (auto [antes, despues] : {std::pair{std::string("\"Muro de ladrillo\""), "\"" + cerramiento + "\""},
                                      std::pair{std::string("\"Doble 4-12-4\""), "\"" + vidrio + "\""}})
            for (std::size_t p = t.find(antes); p != std::string::npos; p = t.find(antes, p + despues.size()))
                t.replace(p, antes.size(), despues);
    });
    ASSERT_TRUE(v->abrirProyecto(copia)) << textosMensajes();
    GestorBD& libreria = v->dameProyecto().dameLibreria();
    EXPECT_NE(libreria.dameCerramientos()->buscarEntrada(cerramiento), nullptr);
    EXPECT_NE(libreria.dameAcristalamientos()->buscarEntrada(vidrio), nullptr);
    destino = base + "/Vastron/Proyectos/Antigua";
    const Informacion info = observarInformacion([&] { v->dameBoton("btnExportar")->trigger(); },
                                                 "informacion_nombres_largos.png");
    EXPECT_EQ(info.veces, 1);
    EXPECT_EQ(info.etiqueta, kNoCompatibles);
    EXPECT_EQ(info.filas, (QStringList{aUnicode("El elemento: " + cerramiento + " tiene mas de 32 caracteres"),
                                       aUnicode("El elemento: " + vidrio + " tiene mas de 32 caracteres")}));
    EXPECT_EQ(info.desplazamiento, 0);
    EXPECT_TRUE(titulos.empty());
    EXPECT_FALSE(fs::exists(destino));
}

// The demand edition's "ZENDA" writes the project beside it in the regulation-check form.
TEST_F(ExportacionVentana, EdicionDeDemandaEscribeElProyectoDeCumplimiento) {
    auto v = nuevaVentana(1);
    ASSERT_TRUE(v->abrirProyecto(copiarEjemplo())) << textosMensajes();
    ASSERT_EQ(v->dameBoton("btnExportar")->text(), "ZENDA");
    v->dameBoton("btnExportar")->setEnabled(true);
    v->dameBoton("btnExportar")->trigger();
    const std::string cte = prueba::leer(ruta("Datos", "EjemploZENDA.cte"));
    EXPECT_NE(cte.find("$PROGRAM = ZENDA\n"), std::string::npos);
    EXPECT_NE(cte.find("\"P01_E02_PE002_V\" = WINDOW"), std::string::npos);
    EXPECT_TRUE(titulos.empty());
}

// A project whose read fails lists its badly defined elements, sorted, in the information
// form, not in a message box.
TEST_F(ExportacionVentana, MalDefinidosDeUnaLecturaFallida) {
    PuertoUIInstalado instalado(informacion);
    auto v = nuevaVentana(0);
    const std::string roto = ruta("Datos", "registro_roto.CTE");
    fs::copy_file(fs::path(ZENDA_EJEMPLO).parent_path().parent_path() / "app/tests/data/registro_roto.CTE", roto);
    guion.vaciar();
    bool abierto = true;
    const Informacion info = observarInformacion([&] { abierto = v->abrirProyecto(roto); }, "informacion_mal_definidos.png");
    EXPECT_FALSE(abierto);
    EXPECT_EQ(info.veces, 1);
    EXPECT_EQ(info.etiqueta, QString::fromUtf8("Los siguientes elementos están mal definidos"));
    ASSERT_FALSE(info.filas.isEmpty());
    QStringList ordenadas = info.filas;
    ordenadas.sort();
    EXPECT_EQ(info.filas, ordenadas);
    EXPECT_FALSE(info.filas.contains(QString())) << info.filas.join('|').toStdString();
    EXPECT_TRUE(info.filas.join('\n').contains("no se ha podido cargar")) << info.filas.join('|').toStdString();
    // Only the form lists them: no message box repeats them.
    EXPECT_EQ(textosMensajes().find("mal definidos"), std::string::npos) << textosMensajes();
}
