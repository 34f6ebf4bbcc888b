#include "engine/nucleo/CalculoEdificio.h"
#include "engine/nucleo/ContextoCalculo.h"
#include "engine/nucleo/EtapaEdificio.h"
#include "engine/nucleo/FinCalculo.h"
#include "engine/nucleo/Global2.h"
#include "engine/nucleo/SalidasCalculo.h"
#include "InstalacionPrueba.h"
#include "engine/nucleo/TPrincipal.h"

#include "common/Directorios.h"
#include "platform/ContextoProceso.h"
#include "platform/Rutas.h"

#include <gtest/gtest.h>

#include <muParser.h>
#include <sstream>

namespace holva {

namespace {

// A building stage that stands in for the engine's building: two zones, fills the load
// arrays, writes its result files where the run says, or fails in one of several ways.
struct EtapaPrueba : EtapaEdificio {
    enum class Fallo { ninguno, fatal, sinTabla, requisitos };
    // What the test asks of the stage and what the stage was asked.
    struct Guion {
        std::vector<std::string> llamadas;
        bool lanzarParser = false;
        Fallo fallo = Fallo::ninguno;
    };

    explicit EtapaPrueba(Guion& guion) : guion(guion) {}

    // The factory of stages that follow `guion`.
    static Fabrica fabrica(Guion& guion) {
        return [&guion] { return std::make_unique<EtapaPrueba>(guion); };
    }

    void prepararEntrada(ContextoCalculo& c) override {
        guion.llamadas.push_back("entrada " + c.modo + " " + c.metodo);
        escribirFicheroPrueba(c.salidas->dameRutaResultados(), "");
    }
    int construirEdificio(ContextoCalculo& c) override {
        guion.llamadas.push_back("edificio");
        c.global.ponNumZonas(2);
        return 2;
    }
    void calcular(ContextoCalculo& c) override {
        guion.llamadas.push_back("calcular");
        if (guion.fallo == Fallo::requisitos) {
            c.global.anadirIncumplimiento(false, "M1: U = 0.58W/m2K Ulimite = 0.57W/m2K", 0);
            c.global.finalizar();
            c.global.terminar(2);
        }
        if (guion.lanzarParser) {
            mu::Parser p;
            p.SetExpr("1+");
            p.Eval();
        }
        if (c.modo == "PUNTA") {
            float v[17];
            for (int k = 0; k < 17; ++k) v[k] = float(k + 1);
            c.global.ponCargasTC(30, 1, v);
            c.global.ponCargaTV(30, 1, 1.0f, 99.0f, 2.0f);
        }
        c.forma.ponPosicion(100);
        escribirFicheroPrueba(c.salidas->dameRutaResultados(), "resultados");
        escribirFicheroPrueba(c.directorios.dameRutaTMP("E001.txt"), "zona 1");
        escribirFicheroPrueba(c.salidas->dameRutaResumen(), std::string(4, '\0'));
        c.global.comprobar(guion.fallo != Fallo::fatal, "Fallo a mitad del c\xE1lculo");
    }
    void postprocesar(ContextoCalculo& c) override {
        guion.llamadas.push_back("postproceso");
        escribirFicheroPrueba(c.salidas->dameRutaRes(), "Numero de plantas\n");
        if (guion.fallo != Fallo::sinTabla) escribirFicheroPrueba(c.salidas->dameRutaTabla(), "tabla");
    }

    Guion& guion;
};

struct Ejecucion {
    int codigo;
    std::string salida, errores;
};

// One run as the program makes it: a process context of its own, installed in `inst`,
// with the building stage `etapa` registered (none when it is empty).
Ejecucion ejecutar(const InstalacionPrueba& inst, const std::vector<std::string>& palabras,
                   EtapaEdificio::Fabrica etapa = nullptr) {
    ContextoProceso contexto;
    ponCarpetaPrograma(inst.carpeta);
    EtapaEdificio::ponFabrica(std::move(etapa));
    std::ostringstream salida, errores;
    int codigo = ejecutarHolva(palabras, salida, errores, 0);
    return {codigo, salida.str(), errores.str()};
}

const std::vector<std::string> ordinaria = {"newBDL.inp", "Madrid.bin", "D3", "rr", "Tablas(VELM).dat"};

}  // namespace

// The building stage belongs to the process context it was registered in.
TEST(CalculoEdificio, EtapaDelContextoEnVigor) {
    EtapaPrueba::Guion guion;
    ContextoProceso programa;
    EtapaEdificio::ponFabrica(EtapaPrueba::fabrica(guion));
    EXPECT_NE(EtapaEdificio::crear(), nullptr);
    {
        ContextoProceso otro;
        EXPECT_EQ(EtapaEdificio::crear(), nullptr);
    }
    EXPECT_NE(EtapaEdificio::crear(), nullptr);
}

// Without a building stage a valid input cannot be calculated: exit 3, reason in Error.log.
TEST(CalculoEdificio, SinEtapaDeEdificio) {
    InstalacionPrueba inst("sin_etapa");
    Ejecucion e = ejecutar(inst, ordinaria);
    EXPECT_EQ(e.codigo, 3);
    EXPECT_NE(inst.leer("TMP/Error.log").find("No se pueden llevar a cabo los c\xE1lculos."), std::string::npos)
        << inst.leer("TMP/Error.log");
    EXPECT_FALSE(inst.existe("RES/rr"));
}

// A demand run through a stage: every step in order, results, verdict in Error.log, exit 0.
TEST(CalculoEdificio, EjecucionCompletaConEtapa) {
    EtapaPrueba::Guion guion;
    InstalacionPrueba inst("completa");
    Ejecucion e = ejecutar(inst, ordinaria, EtapaPrueba::fabrica(guion));
    EXPECT_EQ(e.codigo, 0) << e.errores;
    EXPECT_EQ(guion.llamadas,
              (std::vector<std::string>{"entrada DEMANDA INDIRECTO", "edificio", "calcular", "postproceso"}));
    EXPECT_EQ(inst.leer("RES/rr"), "resultados");
    EXPECT_TRUE(inst.existe("RES/newBDL.res"));
    EXPECT_TRUE(inst.existe("RES/newBDL.tbl"));
    EXPECT_TRUE(inst.existe("TMP/ResumenRCC.bin"));
    EXPECT_EQ(inst.leer("TMP/Error.log"), "CUMPLE");
    EXPECT_EQ(inst.leer("TMP/newBDL.log"), "CUMPLE");
    EXPECT_NE(e.salida.find("Calculando Demanda..."), std::string::npos);
    EXPECT_FALSE(inst.existe("TMP/cargas.TC"));
}

// The peak-load form of the main window: five words, a text weather file, hourly load
// files of 2 zones x 2 days, no post-processing.
TEST(CalculoEdificio, CargasPunta) {
    EtapaPrueba::Guion guion;
    InstalacionPrueba inst("punta");
    inst.escribir("DAT/Punta.inp", "PROGRAM = PUNTA\nNUM-HORAS = 48\n");
    inst.escribir("MET/Extremo.ext", "dise\xF1o\n40.4 3.7 650\n");
    inst.escribir("LIB/Tablas(VELM).dat", "$ l\xEDmites\n");
    Ejecucion e = ejecutar(inst, {"Punta.inp", "Extremo.ext", "A3", "Res1E.res", "Tablas(velm).Dat"},
                           EtapaPrueba::fabrica(guion));
    EXPECT_EQ(e.codigo, 0) << e.errores;
    EXPECT_EQ(guion.llamadas, (std::vector<std::string>{"entrada PUNTA INDIRECTO", "edificio", "calcular"}));
    std::string tc = inst.leer("TMP/cargas.TC"), tv = inst.leer("TMP/cargas.TV");
    ASSERT_EQ(tc.size(), size_t(8064));
    ASSERT_EQ(tv.size(), size_t(8064));
    float fila0;
    std::memcpy(&fila0, &tc[6048 + 6 * 4], 4);   // zone 1, day 2, row 0, hour 6
    EXPECT_FLOAT_EQ(fila0, 122.0f);              // values 1-14 and the storage, 17
    EXPECT_NE(e.salida.find("Calculando Punta..."), std::string::npos);
}

// An expression error escaping the building is exit 3 with its text, never a dialog.
TEST(CalculoEdificio, ErrorDelAnalizadorDeExpresiones) {
    EtapaPrueba::Guion guion;
    guion.lanzarParser = true;
    InstalacionPrueba inst("parser");
    Ejecucion e = ejecutar(inst, ordinaria, EtapaPrueba::fabrica(guion));
    EXPECT_EQ(e.codigo, 3);
    EXPECT_NE(inst.leer("TMP/Error.log").find("funci\xF3n"), std::string::npos);
    EXPECT_FALSE(inst.existe("RES/rr"));
}

// Inputs that are missing or broken: exit 3 and the reason in Error.log.
TEST(CalculoEdificio, EntradasQueFaltanORotas) {
    EtapaPrueba::Guion guion;
    struct Caso {
        const char* nombre;
        std::function<void(InstalacionPrueba&)> preparar;
        const char* errorLog;   // in TMP
        const char* texto;
    };
    const Caso casos[] = {
        {"descripcion", [](auto& i) { i.borrar("DAT/newBDL.inp"); }, "TMP/Error.log",
         "El fichero newBDL.inp no se encuentra."},
        {"clima", [](auto& i) { i.borrar("MET/Madrid.bin"); }, "TMP/Error.log", "El fichero Madrid.bin no se encuentra."},
        {"limites", [](auto& i) { i.borrar("LIB/Tablas(VELM).dat"); }, "TMP/Error.log", "Tablas(VELM).dat"},
        {"defectos", [](auto& i) { i.borrar("LIB/defectos.inp"); }, "TMP/Error.log", "defectos.inp no se encuentra"},
        {"catalogo", [](auto& i) { i.borrar("LIB/BDCatalogo.bdc"); }, "TMP/Error.log", "BDCatalogo.bdc no existe"},
        {"clave", [](auto& i) { i.escribir("LIB/defectos.inp", defectosSin("HPOUT")); }, "TMP/Error.log",
         "no se encuentra HPOUT"},
        {"clima_corto", [](auto& i) { i.escribir("MET/Madrid.bin", std::string(6208, '\0')); }, "TMP/Error.log",
         "incompleto"},
        {"periodo", [](auto& i) { i.escribir("DAT/newBDL.inp", "START-MONTH = 14\n"); }, "TMP/Error.log", "START-MONTH"},
        {"referencia", [](auto& i) { i.escribir("DAT/newBDL.inp", "BUILDING-TYPE = REFERENCIA\nEND-MONTH = 0\n"); },
         "TMP/Error.log", "END-MONTH"},
        {"config", [](auto& i) { i.borrar("config.ini"); }, "Error.log", "No se pueden llevar a cabo los c\xE1lculos."},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        InstalacionPrueba inst(std::string("falta_") + c.nombre);
        c.preparar(inst);
        Ejecucion e = ejecutar(inst, ordinaria, EtapaPrueba::fabrica(guion));
        EXPECT_EQ(e.codigo, 3);
        std::string log = inst.leer(c.errorLog);
        EXPECT_NE(log.find(c.texto), std::string::npos) << log;
        EXPECT_FALSE(inst.existe("RES/rr"));
    }
}

// A run that fails leaves no result file: neither what it wrote itself nor what an
// earlier run left (in whatever case it was spelled). Its logs stay: the reason in
// Error.log, and for the requirements stop both logs with exit code 2.
TEST(CalculoEdificio, FalloSinResultadosViejosNiNuevos) {
    using Fallo = EtapaPrueba::Fallo;
    struct Caso {
        const char* nombre;
        Fallo fallo;
        int codigo;
        const char* errorLog;
    };
    const Caso casos[] = {
        {"fatal", Fallo::fatal, 3, "Fallo a mitad del c\xE1lculo"},
        {"sin_tabla", Fallo::sinTabla, 3, "No se ha escrito el fichero de resultados"},
        {"requisitos", Fallo::requisitos, 2, "NO CUMPLE"},
    };
    const char* resultados[] = {"RES/rr", "RES/newBDL.res", "RES/newbdl.res", "RES/NEWBDL.TBL", "RES/newBDL.tbl",
                                "TMP/ResumenRCC.bin", "TMP/E001.txt", "TMP/E002.txt"};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        InstalacionPrueba inst(std::string("fallo_") + c.nombre);
        for (const char* r : resultados) inst.escribir(r, "de una ejecuci\xF3n anterior");
        EtapaPrueba::Guion guion;
        guion.fallo = c.fallo;
        Ejecucion e = ejecutar(inst, ordinaria, EtapaPrueba::fabrica(guion));
        EXPECT_EQ(e.codigo, c.codigo) << e.errores;
        EXPECT_NE(inst.leer("TMP/Error.log").find(c.errorLog), std::string::npos) << inst.leer("TMP/Error.log");
        for (const char* r : resultados) EXPECT_FALSE(inst.existe(r)) << r;
        EXPECT_EQ(inst.existe("TMP/newBDL.log"), c.codigo == 2);
    }
}

TEST(CalculoEdificio, ArgumentosIncorrectos) {
    InstalacionPrueba inst("argumentos");
    const std::vector<std::string> casos[] = {
        {},
        {"newBDL.inp"},
        {"Punta.inp", "Extremo.ext", "Res1E.res", "Tablas(VELM).dat"},
        {"newBDL.inp", "Madrid.bin", "D3", "rr", std::string(300, 'x')},
    };
    for (const auto& palabras : casos) {
        SCOPED_TRACE(palabras.size());
        inst.borrar("TMP/Error.log");
        Ejecucion e = ejecutar(inst, palabras);
        EXPECT_EQ(e.codigo, 3);
        EXPECT_FALSE(inst.leer("TMP/Error.log").empty());
    }
}

}  // namespace holva
