// The demand results of the demand edition: the project's space groups hang again under
// "Agrupaciones" of the new results with their members found anew, and only the
// hourly files of the cases that ran are opened.
#include "app/CalculoCargas.h"
#include "EntornoApp.h"

#include "results/FicheroCargas.h"
#include "results/ResEdificio.h"
#include "results/ResEspacio.h"
#include "results/Resultados.h"
#include "results/UnionResEspacio.h"

using namespace prueba;

namespace {

class ResultadosDemandaTest : public EntornoApp {
protected:
    void SetUp() override {
        EntornoApp::SetUp();
        abrirEjemplo();
    }

    void guardarDemanda() {
        fs::copy_file(std::string(ZENDA_RESULTADOS_DATOS) + "/demanda.res", ruta("Resultados", "Demanda.res"),
                      fs::copy_options::overwrite_existing);
    }
};

}  // namespace

TEST_F(ResultadosDemandaTest, GruposEnLosNuevosResultados) {
    guardarDemanda();
    UnionResEspacio& grupo = proyecto->anadirGrupoEspacios("Viviendas");
    grupo.ponMiembros({"PB_E01", "Derribado", "P1_E01"}, {});
    ResultadosDemanda demanda(*proyecto, *carpetas);
    ASSERT_TRUE(demanda.cargarDemanda("Ejemplo")) << textosMensajes();
    const NodoResultados* agrupaciones = demanda.dameResultados()->dameArbol().buscarRaiz("Agrupaciones");
    ASSERT_NE(agrupaciones, nullptr);
    ASSERT_EQ(agrupaciones->hijos.size(), 1u);
    EXPECT_EQ(agrupaciones->hijos[0]->texto, "Viviendas");
    EXPECT_EQ(agrupaciones->hijos[0]->grupo, &grupo);
    EXPECT_EQ(grupo.dameNombresMiembros(), (std::vector<std::string>{"PB_E01", "P1_E01"}));
    ASSERT_EQ(grupo.dameMiembros().size(), 2u);
    EXPECT_EQ(grupo.dameMiembros()[1]->dameNombre(), "P1_E01");

    // A second calculation's results take the same group again.
    ASSERT_TRUE(demanda.cargarDemanda("Ejemplo"));
    EXPECT_EQ(demanda.dameResultados()->dameArbol().buscarRaiz("Agrupaciones")->hijos[0]->grupo, &grupo);
    EXPECT_EQ(grupo.dameMiembros().size(), 2u);
}

// A missing or broken results file leaves no results, after the loader's message.
TEST_F(ResultadosDemandaTest, FicheroQueNoSeLee) {
    struct Caso {
        const char* nombre;
        const char* texto;   // null: no file
    };
    for (const Caso& c : {Caso{"sin fichero", nullptr}, Caso{"fichero cortado", "Numero de plantas\n2\n"}}) {
        SCOPED_TRACE(c.nombre);
        fs::remove(ruta("Resultados", "Demanda.res"));
        if (c.texto) escribir(ruta("Resultados", "Demanda.res"), c.texto);
        guion.vaciar();
        ResultadosDemanda demanda(*proyecto, *carpetas);
        EXPECT_FALSE(demanda.cargarDemanda("Ejemplo"));
        EXPECT_EQ(demanda.dameResultados(), nullptr);
        EXPECT_GE(guion.numeroMensajes(), 1u);
    }
}

// Level 3 without level 2: cases 1 and 3 are opened, an old file of case 2 is not.
TEST_F(ResultadosDemandaTest, SoloLosCasosCalculados) {
    guardarDemanda();
    // Whole days of the results file's three spaces: a file of another size is refused.
    const std::string dias(std::size_t(3) * kRegistrosPorEspacio * RegistroDia::bytes, '\0');
    for (int k = 1; k <= 3; ++k)
        for (const char* t : {".TV", ".TC"}) escribir(ruta("Temporal", "Cargas" + std::to_string(k) + t), dias);
    ResultadosDemanda demanda(*proyecto, *carpetas);
    ASSERT_TRUE(demanda.cargarDemanda("Ejemplo"));
    demanda.cargarResultadosHorarios({1, 3});
    const Resultados& r = *demanda.dameResultados();
    for (bool constante : {false, true}) {
        SCOPED_TRACE(constante);
        EXPECT_TRUE(r.dameFicheroCargas(1, constante).estaAbierto());
        EXPECT_FALSE(r.dameFicheroCargas(2, constante).estaAbierto());
        EXPECT_TRUE(r.dameFicheroCargas(3, constante).estaAbierto());
    }
}

// A group of the example's two spaces (30 and 20 m² in the results file and the model)
// holds the area-weighted means of its members, whether the peak-load run's hourly
// files were read or not.
TEST_F(ResultadosDemandaTest, AgrupacionPonderadaConYSinCargasPunta) {
    const fs::path reales = fs::path(ZENDA_EJEMPLO).parent_path().parent_path() / "results/qt/tests/data";
    fs::copy_file(reales / "EjemploO.res", ruta("Resultados", "Demanda.res"), fs::copy_options::overwrite_existing);
    UnionResEspacio& grupo = proyecto->anadirGrupoEspacios("Vivienda");
    grupo.ponMiembros({"P01_E01", "P01_E02"}, {});
    for (const bool puntas : {false, true}) {
        SCOPED_TRACE(puntas);
        ResultadosDemanda demanda(*proyecto, *carpetas);
        ASSERT_TRUE(demanda.cargarDemanda("Ejemplo")) << textosMensajes();
        if (puntas) demanda.cargarResultadosHorarios({1});
        ASSERT_EQ(grupo.dameMiembros().size(), 2u);
        const ResEspacio& a = *grupo.dameMiembros()[0];
        const ResEspacio& b = *grupo.dameMiembros()[1];
        EXPECT_NEAR(a.dameSuperficie(), 30, 1e-3);
        EXPECT_NEAR(b.dameSuperficie(), 20, 1e-3);
        EXPECT_NEAR(grupo.dameSuperficie(), 50, 1e-3);
        for (int mes : {0, 6, 11}) {
            SCOPED_TRACE(mes);
            const float cal = (30 * a.dameDemandaMensualCal()[mes] + 20 * b.dameDemandaMensualCal()[mes]) / 50;
            const float ref = (30 * a.dameDemandaMensualRef()[mes] + 20 * b.dameDemandaMensualRef()[mes]) / 50;
            EXPECT_NEAR(grupo.dameDemandaMensualCal(mes), cal, 1e-4);
            EXPECT_NEAR(grupo.dameDemandaMensualRef(mes), ref, 1e-4);
        }
        // The group is the whole building: its year adds up to the building's -47.08 and 24.31 kWh/m².
        float anualCal = 0, anualRef = 0;
        for (int mes = 0; mes < 12; ++mes) {
            anualCal += grupo.dameDemandaMensualCal(mes);
            anualRef += grupo.dameDemandaMensualRef(mes);
        }
        EXPECT_NEAR(anualCal, -47.08, 0.01);
        EXPECT_NEAR(anualRef, 24.31, 0.01);
        const auto neto = [](const ResEspacio& e) { return e.dameBalance().conceptos[8].valores[2]; };
        const float total = (30 * neto(a) + 20 * neto(b)) / 50;
        EXPECT_NEAR(grupo.dameValorConcepto(8, 2), total, 1e-4);
    }
}
