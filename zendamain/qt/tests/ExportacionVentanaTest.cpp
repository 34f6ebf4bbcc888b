// "Exportar" driven in the main window: the compatibility check's findings and the badly
// defined elements of a failed read in the information form, the export's two files with
// their meters, and the demand edition's hand-over as a regulation-check project.
#include "zendamain/qt/TforVentanaPrincipal.h"
#include "app/tests/EntornoApp.h"
#include "common/Version.h"
#include "hvac/ficheros/RegistroHVAC.h"
#include "model/Edificio.h"
#include "platform/PuertoUIInstalado.h"
#include "platform/qt/tests/AplicacionPruebas.h"
#include "reports/formularios/PuertoUIInformacion.h"
#include "reports/formularios/TforInformacion.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace {

namespace fs = std::filesystem;

// What the information form showed while it was up, modally.
struct Informacion {
    int veces = 0;
    QString etiqueta;
    QStringList filas;
};

class ExportacionVentana : public prueba::EntornoApp {
protected:
    void SetUp() override {
        asegurarAplicacion();
        EntornoApp::SetUp();
        proyecto.reset();   // the window holds the project
    }

    std::unique_ptr<TforVentanaPrincipal> nuevaVentana(unsigned char edicion) {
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

// A compatible project: the folder is asked for with the export's title and both files
// are written; the .INP carries one record per floor, space and window of the building,
// and the meters: one electric, six fuel meters and the master meter.
TEST_F(ExportacionVentana, ExportaLosDosFicheros) {
    PuertoUIInstalado instalado(informacion);
    for (unsigned char edicion : {0, 4}) {
        SCOPED_TRACE(static_cast<int>(edicion));
        prueba::ContextoDelCaso caso(informacion, [this] {
            prepararContexto();
            registrarClasesHVAC();   // as the program's start-up does
        });
        titulos.clear();
        auto v = nuevaVentana(edicion);
        ASSERT_TRUE(v->abrirProyecto(copiarEjemplo())) << textosMensajes();
        destino = base + "/Vastron/Proyectos/Casa" + std::to_string(edicion);
        const Informacion info =
            observarInformacion([&] { v->dameBoton("btnExportar")->trigger(); }, "informacion_sin_hallazgos.png");
        EXPECT_EQ(info.veces, 0) << info.filas.join('|').toStdString();
        EXPECT_EQ(titulos, std::vector<std::string>{"Guardar Fichero CTE"});
        const std::string nombre = "Casa" + std::to_string(edicion);
        const std::string pd2 = prueba::leer(destino + "/" + nombre + ".PD2");
        EXPECT_EQ(pd2.rfind("Proj   \"" + nombre + "\"\n", 0), 0u);
        const std::string inp = prueba::leer(destino + "/" + nombre + ".INP");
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
        EXPECT_GT(ventanas, 0);
        EXPECT_EQ(contar(inp, "= FLOOR\n"), plantas);
        EXPECT_EQ(contar(inp, "= SPACE\n"), espacios);
        EXPECT_EQ(contar(inp, "= WINDOW\n"), ventanas);
        EXPECT_EQ(contar(inp, "= ELEC-METER\n"), 1);
        EXPECT_EQ(contar(inp, "= FUEL-METER\n"), 6);
        EXPECT_EQ(contar(inp, "= MASTER-METERS\n"), 1);
        EXPECT_EQ(inp.find("$ DATOS GEOM\xC9TRICOS \n") != std::string::npos, edicion == 0);
        EXPECT_EQ(inp.substr(inp.size() - 8), "STOP ..\n");
        EXPECT_FALSE(v->dameBoton("btnExportar")->isChecked());
    }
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
