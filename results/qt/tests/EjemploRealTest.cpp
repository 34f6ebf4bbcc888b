// The forms filled from the bundled example's real results: the result files the
// calculation tool left for Ejemplo.CTE (data/EjemploO.res of the building, EjemploR.res of
// its reference), whose run printed "Calefacción 41.1 % y refrigeración 98.2 % de la
// referencia" and "Veredicto: CUMPLE".
#include "Captura.h"
#include "results/qt/TablaResultados.h"
#include "results/qt/TforResEdificio.h"
#include "results/qt/TforResEdificioZenda.h"
#include "results/qt/TforResEspacio.h"
#include "results/qt/VistaGrafico.h"
#include "results/ResEdificio.h"
#include "results/ResEdificioZenda.h"
#include "results/ResEspacio.h"
#include "results/ResultadosZenda.h"
#include "results/tests/Entorno.h"

#include <QLabel>
#include <QLineEdit>
#include <QTableWidget>
#include <QValueAxis>

#include <algorithm>
#include <filesystem>

namespace {

class EjemploReal : public EntornoResultados {
protected:
    void SetUp() override {
        asegurarAplicacion();
        EntornoResultados::SetUp();
        for (const char* n : {"EjemploO.res", "EjemploR.res"})
            std::filesystem::copy_file(std::string(ZENDA_TEST_DATA) + "/" + n, raiz + "res/" + n,
                                       std::filesystem::copy_options::overwrite_existing);
    }
};

}  // namespace

// The compliance building form shows the tool's percentages and verdict.
TEST_F(EjemploReal, VeredictoComoLaHerramienta) {
    ResultadosZenda r(*directorios, false);
    ASSERT_TRUE(r.cargar("EjemploO", "EjemploR", "Ejemplo"));
    TforResEdificioZenda f;
    f.mostrarEnFormulario(dynamic_cast<ResEdificioZenda&>(*r.dameResultadoEdificio()));
    EXPECT_EQ(f.edCalObj->text(), "41.1");
    EXPECT_EQ(f.edRefObj->text(), "98.2");
    EXPECT_EQ(f.lbCumple->text(), "CUMPLE");
    // Two spaces, the headings and the total.
    EXPECT_EQ(f.sgEspacios->rowCount(), 5);
    EXPECT_EQ(dameCelda(*f.sgEspacios, 2, 0), "P01_E01");
    EXPECT_EQ(dameCelda(*f.sgEspacios, 4, 0), "Total");
    guardarCaptura(f, "ejemplo_cumplimiento");
}

// The building's demand results of the same file in the demand forms: the annual boxes
// the tool printed, both monthly axes ±1.05 L, and a space of the example.
TEST_F(EjemploReal, DemandaDelEdificio) {
    Resultados r(*directorios);
    ASSERT_TRUE(r.cargarFicheroRes("EjemploO", ""));
    ResEdificio& e = *r.dameResultadoEdificio();
    TforResEdificio f;
    f.mostrarEnFormulario(e);
    EXPECT_EQ(f.edCalObj->text(), "-47.08");
    EXPECT_EQ(f.edCalRef->text(), "24.31");
    const BloqueEdificio& b = e.dameBloque();
    float L = 0;
    for (int m = 0; m < 12; ++m)
        L = std::max({L, b.mensualRef[m], -b.mensualCal[m]});
    EXPECT_NEAR(f.chartGraficoCal->dameEjeY()->min(), -1.05 * L, 1e-3);
    EXPECT_NEAR(f.chartGrafico->dameEjeY()->max(), 1.05 * L, 1e-3);
    EXPECT_EQ(f.sgEspacios->rowCount(), 2);
    EXPECT_EQ(dameCelda(*f.sgEspacios, 0, 0), "P01_E01");

    TforResEspacio espacio;
    espacio.ponOpciones(false, "");
    auto& e1 = dynamic_cast<ResEspacio&>(*e.buscarPorNombre("P01_E01"));
    espacio.mostrarEnFormulario(e1, e.dameMaxMin());
    EXPECT_EQ(dameCelda(*espacio.sgConceptos, 1, 0), "Cubiertas");
    EXPECT_EQ(dameCelda(*espacio.sgConceptos, 1, 3), "-52.82");
    guardarCaptura(f, "ejemplo_edificio");
}
