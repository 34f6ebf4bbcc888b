// Importing the kept results: the object alone, the reference into them, the energy
// rating, and the requirement messages of the kept log, through the compliance loader.
#include "EntornoApp.h"
#include "app/ImportacionResultados.h"

#include "results/ResEdificioZenda.h"
#include "results/ResultadosZenda.h"

using namespace prueba;

namespace {

class ImportacionTest : public EntornoApp {
protected:
    void SetUp() override {
        EntornoApp::SetUp();
        abrirEjemplo();
    }

    // A fixture of engine results kept under a result name of the project.
    void guardarResultado(const char* fixture, const std::string& nombre) {
        fs::copy_file(std::string(ZENDA_RESULTADOS_DATOS) + "/" + fixture, ruta("Resultados", nombre + ".res"),
                      fs::copy_options::overwrite_existing);
    }

    const ResEdificioZenda* edificio(const CargaResultadosZenda& carga) const {
        return carga.dameResultados() ? dynamic_cast<ResEdificioZenda*>(carga.dameResultados()->dameResultadoEdificio())
                                      : nullptr;
    }
};

}  // namespace

// The object results alone, then the reference added to them: each accepted when its
// file is there and loads, in every edition, without any code check.
TEST_F(ImportacionTest, ObjetoYReferencia) {
    struct Caso {
        const char* nombre;
        const char* objeto;       // fixture kept as EjemploO.res, "roto", or none
        const char* referencia;   // fixture kept as EjemploR.res, or none
        bool objetoAceptado, referenciaAceptada;
    };
    const Caso casos[] = {
        {"ambos", "demanda.res", "referencia.res", true, true},
        {"sin referencia", "demanda.res", nullptr, true, false},
        {"sin objeto", nullptr, "referencia.res", false, false},
        {"objeto que no es un resultado", "roto", "referencia.res", false, false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        for (const char* n : {"EjemploO.res", "EjemploR.res"}) fs::remove(ruta("Resultados", n));
        if (c.objeto && std::string(c.objeto) == "roto") escribir(ruta("Resultados", "EjemploO.res"), "no es un resultado\n");
        else if (c.objeto) guardarResultado(c.objeto, "EjemploO");
        if (c.referencia) guardarResultado(c.referencia, "EjemploR");
        dameCambios().limpiar();
        CargaResultadosZenda carga(*carpetas);
        ImportacionResultados importacion(*proyecto, *carpetas, &carga);
        EXPECT_EQ(importacion.importarResultadosObjeto(), c.objetoAceptado);
        EXPECT_EQ(dameCambios().dameCambio("Calculado"), c.objetoAceptado ? 1 : 0);
        EXPECT_EQ(importacion.importarResultadosReferencia(), c.referenciaAceptada);
        EXPECT_EQ(importacion.resultadosCargados(), c.referenciaAceptada);
        guion.vaciar();
    }
}

// The kept log's failures are shown in the building results; a log that says "CUMPLE"
// hides the message area.
TEST_F(ImportacionTest, AvisosDelRegistro) {
    guardarResultado("demanda.res", "EjemploO");
    guardarResultado("referencia.res", "EjemploR");
    struct Caso {
        const char* log;
        bool visibles;
    };
    const Caso casos[] = {{"P01_E01_PE001, Transmitancia\nNO CUMPLE", true}, {"CUMPLE", false}, {nullptr, false}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.log ? c.log : "sin registro");
        fs::remove(ruta("Temporal", "Ejemplo.log"));
        if (c.log) escribir(ruta("Temporal", "Ejemplo.log"), c.log);
        dameVersion().ponCodigoVersion(4);
        CargaResultadosZenda carga(*carpetas);
        ImportacionResultados importacion(*proyecto, *carpetas, &carga);
        ASSERT_TRUE(importacion.importarResultados());
        ASSERT_NE(edificio(carga), nullptr);
        EXPECT_EQ(edificio(carga)->avisosVisibles(), c.visibles);
    }
}

// The rating follows the building's kind; a missing report refuses it and clears the mark.
TEST_F(ImportacionTest, Calificacion) {
    const std::string informe = "\"Global Energ\xED" "a Final\" = INFORME\n   CAL = 1000\n   REF = 500\n   ACS = 250\n   ..\n"
                                "\"Global Emisiones CO2\" = INFORME\n   CAL = 1234\n   REF = 6\n   ACS = 307\n   ..\n";
    struct Caso {
        const char* nombre;
        const char* tipo;
        bool objeto, referencia, aceptada;
    };
    const Caso casos[] = {
        {"terciario con ambos informes", "Terciario", true, true, true},
        {"terciario sin el de referencia", "Terciario", true, false, false},
        {"vivienda sin informe", "Unifamiliar", false, false, false},
    };
    DatosCalificacion datos;
    datos.areaHabitable = 100;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        Edificio::dameInstancia("Edificio")->ponTexto("Tipo edificio", c.tipo);
        for (const char* n : {"EjemploObj.res", "EjemploRef.res"}) fs::remove(ruta("Resultados", n));
        if (c.objeto) escribir(ruta("Resultados", "EjemploObj.res"), informe);
        if (c.referencia) escribir(ruta("Resultados", "EjemploRef.res"), informe);
        dameCambios().ponBooleano("Calculado Vastron", 1);
        ImportacionResultados importacion(*proyecto, *carpetas, nullptr);
        EXPECT_EQ(importacion.importarCalificacion(datos), c.aceptada);
        EXPECT_EQ(importacion.resultadosCargados(), c.aceptada);
        EXPECT_EQ(dameCambios().dameCambio("Calculado Vastron"), c.aceptada ? 1 : 0);
        ASSERT_NE(importacion.dameCalificacion(), nullptr);
        guion.vaciar();
    }
}
