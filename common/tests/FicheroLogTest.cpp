// The validation log: its file ZudiVur.log in TMP, the sorted message list and the verdict.
#include "common/Directorios.h"
#include "common/Error.h"
#include "common/FicheroLog.h"
#include "common/Idioma.h"
#include "common/tests/CarpetaPruebas.h"
#include "platform/PuertoUIGuion.h"
#include "platform/ContextoProceso.h"
#include "platform/PuertoUIInstalado.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;

namespace {

const std::string estadosBien =
    "EDIFICIO  =bien\nPLANTA    =bien\nESPACIO   =bien\nMUROEXT   =bien\nMUROINT   =bien\n"
    "MUROCT    =bien\nMUROTR    =bien\nVENTANA   =bien\nHUECO     =bien\nCONDICION =bien\n";
const std::string cabecera = "\n**** LISTA DE ERRORES **** \n";
const std::string cierre = "**************************";

class FicheroLogTest : public ::testing::Test {
protected:
    void SetUp() override {
        raiz = (fs::path(ZENDA_TEST_TMP) / "log" /
                ::testing::UnitTest::GetInstance()->current_test_info()->name()).string() + "/";
        fs::remove_all(raiz);
        fs::create_directories(raiz + "Temporal");
        std::ofstream(raiz + "config.ini") << "$ carpetas\nTMP = Temporal\\\n";
        ponCarpetaPruebas(raiz);
    }

    std::string fichero() const { return leerBytesFichero(raiz + "Temporal/ZudiVur.log"); }

    std::string raiz;
    PuertoUIGuion ui;
    ContextoProceso contexto;   // everything the test makes, deleted after it
    PuertoUIInstalado instalado{ui};
};

}  // namespace

TEST_F(FicheroLogTest, TrasInicializarTodoBien) {
    FicheroLog* log = dameFicheroLog();
    EXPECT_EQ(fichero(), estadosBien + cabecera + cierre);
    EXPECT_TRUE(log->esCorrecto());
    EXPECT_EQ(ui.numeroMensajes(), 0u);
}

TEST_F(FicheroLogTest, LineasDeEstadoYMensajes) {
    FicheroLog* log = dameFicheroLog();
    log->ponEstado(3, "mal");                      // MUROEXT is written fourth, before MUROINT
    log->anadirErrorLog(3, "M1 sin cerramiento");
    log->anadirErrorLog(99, "sin prefijo");
    log->anadirErrorLog(36, "C1 caudal");
    log->anadirErrorLog(16, "H1");
    const std::string esperado =
        "EDIFICIO  =bien\nPLANTA    =bien\nESPACIO   =bien\nMUROEXT   =mal\nMUROINT   =bien\n"
        "MUROCT    =bien\nMUROTR    =bien\nVENTANA   =bien\nHUECO     =bien\nCONDICION =bien\n" +
        cabecera +
        "CONDICI\xD3N OPERACI\xD3N: C1 caudal\n"
        "HUECO: H1\n"
        "MURO EXTERIOR: M1 sin cerramiento\n"
        "sin prefijo\n" +
        cierre;
    EXPECT_EQ(fichero(), esperado);
    EXPECT_FALSE(log->esCorrecto());
}

TEST_F(FicheroLogTest, PrefijosPorTipo) {
    struct Caso {
        int tipo;
        const char* linea;
    };
    const Caso casos[] = {
        {0, "EDIFICIO: x\n"}, {1, "PLANTA: x\n"}, {2, "ESPACIO: x\n"}, {3, "MURO EXTERIOR: x\n"},
        {4, "VENTANA: x\n"}, {5, "MURO INTERIOR: x\n"}, {6, "MURO CONT TER: x\n"},
        {7, "SOMBRA: x\n"}, {10, "VIDRIO: x\n"}, {11, "MARCO: x\n"}, {12, "CERRAMIENTO: x\n"},
        {13, "MATERIAL: x\n"}, {16, "HUECO: x\n"}, {36, "CONDICI\xD3N OPERACI\xD3N: x\n"},
        {8, "x\n"}, {99, "x\n"},
    };
    FicheroLog* log = dameFicheroLog();
    for (const auto& c : casos) {
        SCOPED_TRACE(c.tipo);
        log->inicializar();
        log->anadirErrorLog(c.tipo, "x");
        ASSERT_EQ(log->dameMensajes().size(), 1u);
        EXPECT_EQ(log->dameMensajes()[0], c.linea);
    }
}

TEST_F(FicheroLogTest, ListaOrdenadaSinRepetidos) {
    FicheroLog* log = dameFicheroLog();
    log->anadirErrorLog(99, "b");
    log->anadirErrorLog(99, "A");
    log->anadirErrorLog(99, "a");      // equal to "A" but for case: not added
    log->anadirErrorLog(99, "\xC1rbol");
    log->anadirErrorLog(99, "c");
    log->anadirErrorLog(99, "b");
    const std::vector<std::string> esperado = {"A\n", "\xC1rbol\n", "b\n", "c\n"};
    EXPECT_EQ(log->dameMensajes(), esperado);
    EXPECT_EQ(dameCadena(log->dameMensajes(), 1), "\xC1rbol\n");
    EXPECT_EQ(dameCadena(log->dameMensajes(), 4), "");
    EXPECT_EQ(dameCadena(log->dameMensajes(), -1), "");
}

TEST_F(FicheroLogTest, Veredicto) {
    struct Informe {
        int tipo;
        const char* estado;
    };
    struct Caso {
        const char* nombre;
        std::vector<Informe> informes;
        bool correcto;
    };
    const Caso casos[] = {
        {"nada", {}, true},
        {"todo bien", {{0, "bien"}, {1, "bien"}, {2, "bien"}}, true},
        {"mal y luego bien sigue mal", {{2, "mal"}, {2, "bien"}}, false},
        {"otro texto no cambia", {{2, "regular"}}, true},
        {"mal en condiciones", {{36, "mal"}}, false},
        {"mal en huecos", {{16, "mal"}}, false},
        {"tipo sin estado no cuenta", {{7, "mal"}, {99, "mal"}}, true},
    };
    FicheroLog* log = dameFicheroLog();
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        log->inicializar();
        for (const auto& i : c.informes) log->ponEstado(i.tipo, i.estado);
        EXPECT_EQ(log->esCorrecto(), c.correcto);
    }
    log->inicializar();
    EXPECT_EQ(log->dameEstado(2), "bien");
    EXPECT_EQ(log->dameEstado(7), "");
}

TEST_F(FicheroLogTest, VeredictoDesdeLaMemoriaNoDesdeElFichero) {
    FicheroLog* log = dameFicheroLog();
    log->ponEstado(1, "mal");
    // The file edited by hand to say "bien" does not make the building correct.
    std::ofstream(raiz + "Temporal/ZudiVur.log", std::ios::binary) << estadosBien;
    EXPECT_FALSE(log->esCorrecto());

    // A "mal" in the file for a kind never reported does not count either.
    log->inicializar();
    std::ofstream(raiz + "Temporal/ZudiVur.log", std::ios::binary)
        << "EDIFICIO  =mal\nESPACIO   =mal\n" << cabecera << cierre;
    EXPECT_TRUE(log->esCorrecto());

    // leerLog brings the file's statuses back; only reported kinds decide.
    log->leerLog();
    EXPECT_TRUE(log->esCorrecto());
    log->ponEstado(0, "bien");
    EXPECT_EQ(log->dameEstado(0), "mal");
    EXPECT_EQ(log->dameEstado(2), "mal");
    EXPECT_FALSE(log->esCorrecto());
}

TEST_F(FicheroLogTest, FicheroQueNoSePuedeEscribir) {
    FicheroLog* log = dameFicheroLog();
    fs::remove_all(raiz + "Temporal");   // the TMP folder is gone
    log->ponEstado(4, "mal");
    ASSERT_EQ(ui.numeroMensajes(), 1u);
    EXPECT_EQ(ui.ultimoMensaje().texto, "No se puede abrir el fichero: ZudiVur.log.\n");
    // The state in memory is intact and decides the verdict.
    EXPECT_EQ(log->dameEstado(4), "mal");
    EXPECT_FALSE(log->esCorrecto());
    EXPECT_FALSE(log->escribirLog());
    // Once the folder is back, the next report writes the whole state.
    fs::create_directories(raiz + "Temporal");
    log->anadirErrorLog(4, "V1");
    EXPECT_NE(fichero().find("VENTANA   =mal\n"), std::string::npos);
    EXPECT_NE(fichero().find("VENTANA: V1\n"), std::string::npos);
}

// A config.ini the folder table refuses (a zero byte, an unclosed quote, none at all)
// leaves the log without a TMP folder: reports are told and kept, nothing is thrown.
TEST_F(FicheroLogTest, ConfiguracionRotaNoEscapaDelLog) {
    using namespace std::string_literals;
    const std::string casos[] = {"TMP = Temp\0oral\\\n"s, "TMP = \"Temporal\n", ""};
    for (const std::string& config : casos) {
        SCOPED_TRACE(config);
        fs::remove(raiz + "config.ini");
        if (!config.empty()) std::ofstream(raiz + "config.ini", std::ios::binary) << config;
        ponCarpetaPruebas(raiz);
        const std::size_t antes = ui.numeroMensajes();
        FicheroLog log;
        EXPECT_NO_THROW(log.inicializar());
        EXPECT_NO_THROW(log.ponEstado(2, "mal"));
        EXPECT_NO_THROW(log.anadirErrorLog(2, "E1"));
        EXPECT_FALSE(log.escribirLog());
        EXPECT_NO_THROW(log.leerLog());
        EXPECT_GT(ui.numeroMensajes(), antes);
        EXPECT_EQ(log.dameEstado(2), "mal");
        EXPECT_FALSE(log.esCorrecto());
        EXPECT_FALSE(fs::exists(raiz + "Temporal/ZudiVur.log"));
    }
}

// Inside an operation the reports stay in memory and the file is written once, when the
// outermost operation ends; a report that changes nothing leaves the file alone.
TEST_F(FicheroLogTest, UnaEscrituraPorOperacion) {
    FicheroLog* log = dameFicheroLog();
    const std::string inicial = fichero();
    {
        FicheroLog::Operacion proyecto;
        for (int i = 0; i < 1000; ++i) {
            FicheroLog::Operacion espacio;
            log->ponEstado(2, i == 500 ? "mal" : "bien");
            log->anadirErrorLog(2, "E" + std::to_string(i));
        }
        EXPECT_EQ(fichero(), inicial);
        EXPECT_EQ(log->dameMensajes().size(), 1000u);
    }
    EXPECT_NE(fichero().find("ESPACIO   =mal\n"), std::string::npos);
    EXPECT_NE(fichero().find("ESPACIO: E999\n"), std::string::npos);
    fs::remove(raiz + "Temporal/ZudiVur.log");
    log->ponEstado(2, "bien");
    log->anadirErrorLog(2, "e999");   // a repeat, case aside
    EXPECT_FALSE(fs::exists(raiz + "Temporal/ZudiVur.log"));
}
