// The smaller result windows driven offscreen: the minimum-requirements window, the
// compliance space form and its text export.
#include "Captura.h"
#include "results/qt/TablaResultados.h"
#include "results/qt/TforRequerimientos.h"
#include "results/qt/TforResEspacioZenda.h"
#include "results/ResultadosZenda.h"
#include "results/VistaRequerimientos.h"
#include "results/tests/Entorno.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

#include <filesystem>

namespace {

class FormulariosVarios : public EntornoResultados {
protected:
    void SetUp() override {
        asegurarAplicacion();
        EntornoResultados::SetUp();
    }
};

}  // namespace

// The log's failures grouped by requirement, in the order of their first line; a log
// that says "CUMPLE", or none, shows no list.
TEST_F(FormulariosVarios, RequerimientosMinimos) {
    struct Caso {
        const char* nombre;
        const char* log;   // nullptr: no log
        bool visible;
        const char* lineas;
    };
    const Caso casos[] = {
        {"un elemento", "MURO1, \"CONDENSACIONES SUPERFICIALES\"\nNO CUMPLE", true,
         "\"CONDENSACIONES SUPERFICIALES\"\n\nMURO1\n"},
        {"intercalados", "M1, \"A\"\nV1,\t\"B\"\nM2, \"A\"\nNO CUMPLE", true, "\"A\"\n\nM1\nM2\n\n\"B\"\n\nV1\n"},
        {"cumple", "CUMPLE", false, ""},
        {"sin log", nullptr, false, ""},
    };
    TforRequerimientos f;
    EXPECT_EQ(f.windowTitle(), QString::fromUtf8("Requerimientos mínimos"));
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        std::filesystem::remove(raiz + "tmp/Casa.log");
        if (c.log)
            escribirEn("tmp/Casa.log", c.log);
        VistaRequerimientos vista(*directorios, "Casa");
        f.actualizarFormulario(vista);
        EXPECT_EQ(f.mmCondensaciones->isVisibleTo(&f), c.visible);
        EXPECT_EQ(f.lbCondensaciones->isVisibleTo(&f), c.visible);
        if (c.visible) {
            EXPECT_EQ(f.mmCondensaciones->toPlainText(), c.lineas);
        }
    }
}

// The compliance space form: concepts with their totals, components; the export writes
// the space's text byte for byte and opens it, but only while the form's node is the
// selected one.
TEST_F(FormulariosVarios, EspacioDeCumplimientoYSuTexto) {
    std::filesystem::copy_file(std::string(ZENDA_RESULTADOS_DATOS) + "/demanda.res", raiz + "res/CasaO.res",
                               std::filesystem::copy_options::overwrite_existing);
    ResultadosZenda r(*directorios, false);
    ASSERT_TRUE(r.cargarObjeto("CasaO", "Casa"));
    auto* e = dynamic_cast<ResEspacioZenda*>(r.buscarObjetoNodo(r.dameArbol().dameRaices()[0]->hijos[0]->hijos[0].get()));
    ASSERT_NE(e, nullptr);
    TforResEspacioZenda f(*directorios);
    std::vector<std::string> abiertos;
    bool seleccionado = false;
    f.ponSeleccionado([&] { return seleccionado; });
    f.ponAbrirDocumento([&](const std::string& ruta) { abiertos.push_back(ruta); });
    f.mostrarEnFormulario(*e);
    EXPECT_EQ(f.windowTitle(), "Resultados del espacio - PB_E01");
    EXPECT_EQ(dameCelda(*f.sgConceptos, 0, 0), "Paredes Exteriores");
    EXPECT_EQ(dameCelda(*f.sgConceptos, 7, 6), "4.80");
    EXPECT_EQ(f.totales[1]->text(), "-54.00");
    EXPECT_EQ(f.sgComponentes->rowCount(), 3);
    EXPECT_EQ(f.sgComponentes->height(), 75 + 2 * f.sgComponentes->frameWidth());

    const std::string ruta = raiz + "doc/PB_E01.txt";
    QTest::mouseClick(f.btnExportar, Qt::LeftButton);
    EXPECT_FALSE(std::filesystem::exists(ruta));
    EXPECT_TRUE(abiertos.empty());
    seleccionado = true;
    QTest::mouseClick(f.btnExportar, Qt::LeftButton);
    ASSERT_EQ(abiertos, std::vector<std::string>{ruta});
    EXPECT_EQ(leerBytesFichero(ruta), leerBytesFichero(std::string(ZENDA_TEST_DATA) + "/PB_E01.txt"));
}
