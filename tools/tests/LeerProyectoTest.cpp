// leerproyecto, calcular and informe as processes: the bundled example, their usage and
// the files they refuse.
#include "EjecucionPrueba.h"
#include "common/prueba/ArbolEjecucion.h"

#include "platform/FicheroTexto.h"
#include "platform/Texto1252.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

using prueba::Salida;

Salida ejecutar(const std::string& argumento, const std::string& programa = ZENDA_LEERPROYECTO) {
    return prueba::ejecutar(argumento, programa);
}

}  // namespace

TEST(LeerProyecto, MuestraElEjemploAnidado) {
    const Salida s = ejecutar(ZENDA_EJEMPLO);
    EXPECT_EQ(s.codigo, 0) << s.errores;
    const char* const lineas[] = {
        "BUILD-PARAMETERS \"Edificio\"\n",
        "FLOOR \"P01\"\n"
        "  SPACE \"P01_E01\"\n"
        "    EXTERIOR-WALL \"P01_E01_PE001\"\n"
        "      WINDOW \"P01_E01_PE001_V\"\n"
        "    EXTERIOR-WALL \"P01_E01_PE003\"\n"
        "    EXTERIOR-WALL \"P01_E01_PE004\"\n"
        "    INTERIOR-WALL \"P01_E01_PE002\"\n"
        "    UNDERGROUND-WALL \"P01_E01_Solera\"\n"
        "    ROOF \"P01_E01_Techo\"\n"
        "  SPACE \"P01_E02\"\n"
        "    EXTERIOR-WALL \"P01_E02_PE001\"\n"
        "    EXTERIOR-WALL \"P01_E02_PE002\"\n"
        "      WINDOW \"P01_E02_PE002_V\"\n"
        "    EXTERIOR-WALL \"P01_E02_PE003\"\n"
        "    UNDERGROUND-WALL \"P01_E02_Solera\"\n"
        "    ROOF \"P01_E02_Techo\"\n",
        "  POLYGON            3\n",
        "  FLOOR              1\n",
        "  SPACE              2\n",
        "  EXTERIOR-WALL      6\n",
        "  INTERIOR-WALL      1\n",
        "  UNDERGROUND-WALL   2\n",
        "  ROOF               2\n",
        "  WINDOW             2\n",
        "  CONSTRUCTION       11\n",
    };
    for (const char* l : lineas) {
        SCOPED_TRACE(l);
        EXPECT_NE(s.salida.find(l), std::string::npos) << s.salida;
    }
    EXPECT_EQ(s.salida.find("no se ha podido cargar"), std::string::npos);
}

// A stray quote in a value or in a floor's name loses that record only: the later floors
// are shown, and the run says it could not read everything.
TEST(LeerProyecto, ComillaSueltaNoOcultaLasPlantas) {
    const std::string original = leerFicheroBytes(ZENDA_EJEMPLO);
    struct Caso { const char* nombre; std::string de, a; const char* roto; };
    const Caso casos[] = {
        {"localidad", "LOCALIDAD = \"", "LOCALIDAD = \"Al\"", "BUILD-PARAMETERS \"Edificio\" no se ha podido cargar."},
        {"planta", "\"P01\" = FLOOR", "\"P\"01\" = FLOOR", "FLOOR \"P\"01\" no se ha podido cargar."},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        std::string texto = original;
        const std::size_t p = texto.find(c.de);
        ASSERT_NE(p, std::string::npos);
        texto.replace(p, c.de.size(), c.a);
        texto += "\"P02\" = FLOOR\n   Z = 3\n   ..\n";
        const std::string ruta = std::string(ZENDA_TEST_TMP) + "/comilla_" + c.nombre + ".CTE";
        guardarFicheroSeguro(ruta, texto);
        const Salida s = ejecutar(ruta);
        EXPECT_EQ(s.codigo, 1);
        EXPECT_NE(s.salida.find(c.roto), std::string::npos) << s.salida;
        EXPECT_NE(s.salida.find("FLOOR \"P02\"\n"), std::string::npos) << s.salida;
        EXPECT_NE(s.errores.find("comillas sin cerrar"), std::string::npos);
    }
}

TEST(LeerProyecto, SinArgumento) {
    const Salida s = ejecutar("");
    // An empty name is no file either.
    EXPECT_NE(s.codigo, 0);
}

// Every tool answers --help with its usage on standard output and exit 0.
TEST(Herramientas, Ayuda) {
    for (const char* programa : {ZENDA_LEERPROYECTO, ZENDA_CALCULAR, ZENDA_INFORME, ZENDA_CALIFICAR}) {
        SCOPED_TRACE(programa);
        for (const char* ayuda : {"--help", "-h"}) {
            const Salida s = ejecutar(ayuda, programa);
            EXPECT_EQ(s.codigo, 0);
            const std::string nombre = std::string(programa).substr(std::string(programa).rfind('/') + 1);
            EXPECT_EQ(s.salida.rfind("Uso: " + nombre + " <proyecto.CTE>", 0), 0u) << s.salida;
            EXPECT_EQ(s.errores.find("Uso:"), std::string::npos);
        }
    }
}

// What is no project the tools can work on is refused before anything runs, with why,
// the same way by the three tools: a missing file, a device that never ends, a text that
// is no project, a project saved in UTF-8, a name holding a folder separator or "..", a
// name too long for its result files. Nothing is written beside the refused file.
TEST(Herramientas, FicheroQueNoEsUnProyecto) {
    const std::string dir = std::string(ZENDA_TEST_TMP) + "/rechazos";
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    const std::string ejemplo = leerFicheroBytes(ZENDA_EJEMPLO);
    const std::string utf8 = utf8DesdeWin1252(ejemplo);
    struct Caso {
        std::string fichero;
        const std::string* texto;
        std::string mensaje;
    };
    const std::string notas = "Notas de la obra\n";
    const Caso casos[] = {
        {dir + "/no-existe.CTE", nullptr, "No existe el fichero " + dir + "/no-existe.CTE\n"},
        {"/dev/zero", nullptr, "no es un fichero normal"},
        {dir + "/notas.CTE", &notas, dir + "/notas.CTE no es un fichero de proyecto\n"},
        {dir + "/utf8.CTE", &utf8, "est\xC3\xA1 guardado en UTF-8"},
        {dir + "/x\\..\\..\\evil.CTE", &ejemplo, "barra invertida"},
        {dir + "/a..b.CTE", &ejemplo, "\"a..b\" no puede nombrar sus ficheros"},
        {dir + "/" + std::string(247, 'n') + ".CTE", &ejemplo, "tiene 247 caracteres"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.fichero.substr(0, 80));
        // Written directly: a safe save's temporary name would not fit beside the longest.
        if (c.texto) std::ofstream(c.fichero, std::ios::binary) << *c.texto;
        for (const char* programa : {ZENDA_LEERPROYECTO, ZENDA_CALCULAR, ZENDA_INFORME}) {
            SCOPED_TRACE(programa);
            const Salida s = ejecutar(c.fichero, programa);
            EXPECT_EQ(s.codigo, 3);
            EXPECT_NE(s.errores.find(c.mensaje), std::string::npos) << s.errores;
            EXPECT_EQ(s.salida, "");
        }
        if (c.texto) {
            EXPECT_EQ(leerFicheroBytes(c.fichero), *c.texto);
        }
    }
    std::size_t ficheros = 0;
    for (const auto& e : std::filesystem::directory_iterator(dir)) ficheros += e.is_regular_file();
    EXPECT_EQ(ficheros, 5u);   // no backup copy of a refused file
}

// A project cut before its end line, every record kept and only the closing lines gone,
// is refused by every tool, naming the file: no verdict, no results, no report.
TEST(Herramientas, ProyectoCortadoAntesDeSuFin) {
    const std::string ejemplo = leerFicheroBytes(ZENDA_EJEMPLO);
    const std::size_t cierre = ejemplo.find("$ ------------------------------------------------------------------\n$ Final del fichero");
    ASSERT_NE(cierre, std::string::npos);
    const std::string cortado = ejemplo.substr(0, cierre);
    ASSERT_NE(cortado.rfind("..\n"), std::string::npos);
    const std::filesystem::path base = std::filesystem::path(ZENDA_TEST_TMP) / "cortado";
    const std::filesystem::path stage = std::filesystem::path(ZENDA_CALCULAR).parent_path();
    prueba::prepararArbolEjecucion(base, stage, {"HOLVA", "PanoxW", "VELTA", "calcular", "calificar", "informe", "leerproyecto"});
    const std::string ruta = (base / "Datos" / "Cortado.CTE").string();
    guardarFicheroSeguro(ruta, cortado);
    for (const char* programa : {"calcular", "calificar", "informe", "leerproyecto"}) {
        SCOPED_TRACE(programa);
        const Salida s = ejecutar(ruta, (base / programa).string());
        EXPECT_EQ(s.codigo, 3) << s.salida << s.errores;
        EXPECT_NE(s.errores.find("El fichero " + ruta + " est\xC3\xA1 incompleto: no llega a su final "
                                 "(\"Fin del Fichero de Datos\")"),
                  std::string::npos)
            << s.errores;
        EXPECT_EQ(s.salida, "");
        for (const char* carpeta : {"Resultados", "Documentos", "Temporal"}) {
            SCOPED_TRACE(carpeta);
            EXPECT_TRUE(std::filesystem::is_empty(base / carpeta));
        }
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(base / "Datos"), std::filesystem::directory_iterator()), 1);
        EXPECT_EQ(leerFicheroBytes(ruta), cortado);
    }
}

// A project not read whole is refused by calcular and informe with the records that
// could not be loaded and the line of each.
TEST(Herramientas, ProyectoNoLeidoEnteroDiceLaLinea) {
    std::string texto = leerFicheroBytes(ZENDA_EJEMPLO);
    const std::size_t p = texto.find("\"P01\" = FLOOR");
    ASSERT_NE(p, std::string::npos);
    texto.replace(p, 5, "\"P\"01\"");
    const long linea = 1 + std::count(texto.begin(), texto.begin() + static_cast<long>(p), '\n');
    const std::string ruta = std::string(ZENDA_TEST_TMP) + "/planta_rota.CTE";
    guardarFicheroSeguro(ruta, texto);
    for (const char* programa : {ZENDA_CALCULAR, ZENDA_INFORME}) {
        SCOPED_TRACE(programa);
        const Salida s = ejecutar(ruta, programa);
        EXPECT_EQ(s.codigo, 3);
        EXPECT_NE(s.errores.find("no se ha le\xC3\xAD" "do entero:\n  PLANTA: P\"01 no se ha podido cargar (l\xC3\xADnea " +
                                 std::to_string(linea) + ").\n"),
                  std::string::npos)
            << s.errores;
        EXPECT_EQ(s.salida, "");
    }
    EXPECT_EQ(leerFicheroBytes(ruta), texto);
}

// A stray quote in the name of a material, glazing or frame record of the project loses
// that record: the calculation is refused with the record's line in the validation log
// and the entry that names it reported, instead of running on an entry of default values.
// Nothing runs and the project file stays as it was.
TEST(Calcular, NombreDeLibreriaRotoRechazaElCalculo) {
    struct Caso {
        const char* nombre;
        const char* registro;
        const char* roto;
        const char* perdido;
        const char* referencia;   // the entry that names the lost one, when no list holds it
    };
    const Caso casos[] = {
        {"material", "\"Lana mineral\" = MATERIAL", "\"Lana m\"ineral\" = MATERIAL",
         "MATERIAL: Lana m\"ineral (l\xEDnea 67) no se ha cargado",
         "CERRAMIENTO: Muro de ladrillo: el material \"Lana mineral\" no existe."},
        {"vidrio", "\"Doble 4-12-4\" = GLASS-TYPE", "\"Doble 4-1\"2-4\" = GLASS-TYPE",
         "VIDRIO: Doble 4-1\"2-4 (l\xEDnea 231) no se ha cargado", nullptr},   // the catalogue has one
        {"marco", "\"Aluminio con rotura\" = NAME-FRAME", "\"Aluminio \"con rotura\" = NAME-FRAME",
         "MARCO: Aluminio \"con rotura (l\xEDnea 242) no se ha cargado",
         "HUECO: Ventana doble: el marco \"Aluminio con rotura\" no existe."},
    };
    const std::string ejemplo = leerFicheroBytes(ZENDA_EJEMPLO);
    const std::string stage = std::string(ZENDA_CALCULAR).substr(0, std::string(ZENDA_CALCULAR).rfind('/'));
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        std::string texto = ejemplo;
        const std::size_t p = texto.find(c.registro);
        ASSERT_NE(p, std::string::npos);
        texto.replace(p, std::string(c.registro).size(), c.roto);
        const std::string ruta = std::string(ZENDA_TEST_TMP) + "/roto_" + c.nombre + ".CTE";
        guardarFicheroSeguro(ruta, texto);
        const Salida s = ejecutar(ruta, ZENDA_CALCULAR);
        EXPECT_EQ(s.codigo, 3) << s.salida << s.errores;
        EXPECT_EQ(s.salida, "");   // no run was started
        const std::string log = leerFicheroBytes(stage + "/Temporal/ZudiVur.log");
        EXPECT_NE(log.find(c.perdido), std::string::npos) << log;
        if (c.referencia) {
            EXPECT_NE(log.find(c.referencia), std::string::npos) << log;
        }
        EXPECT_EQ(leerFicheroBytes(ruta), texto);
    }
}

// The report of a project that cannot be read, or that has no current results, writes
// nothing and says why.
TEST(Informe, SinProyectoOSinResultados) {
    const std::string dir = std::string(ZENDA_TEST_TMP);
    const std::string sinCalcular = dir + "/SinCalcularInforme.CTE";
    guardarFicheroSeguro(sinCalcular, leerFicheroBytes(ZENDA_EJEMPLO));
    struct Caso {
        std::string proyecto;
        int codigo;
        std::string mensaje;
    };
    const Caso casos[] = {
        {dir + "/no-existe.CTE", 3, "No existe el fichero"},
        {sinCalcular, 1, "No hay resultados del proyecto"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.proyecto);
        const Salida s = ejecutar(c.proyecto, ZENDA_INFORME);
        EXPECT_EQ(s.codigo, c.codigo);
        EXPECT_NE(s.errores.find(c.mensaje), std::string::npos) << s.errores;
        EXPECT_EQ(s.salida, "");
    }
    const std::string stage = std::string(ZENDA_INFORME).substr(0, std::string(ZENDA_INFORME).rfind('/'));
    EXPECT_FALSE(std::ifstream(stage + "/Documentos/SinCalcularInforme.pdf").good());
}

// Standard error in the terminal's character set: the program's own accented words and an
// accented path typed on the command line, each shown once and readable (UTF-8 for a UTF-8
// terminal, plain ASCII for the C locale).
TEST(LeerProyecto, ErroresEnLaCodificacionDelTerminal) {
    std::string texto = leerFicheroBytes(ZENDA_EJEMPLO);
    const std::size_t p = texto.find("\"P01\" = FLOOR");
    ASSERT_NE(p, std::string::npos);
    texto.replace(p, 13, "\"P\"01\" = FLOOR");
    const std::string ruta = std::string(ZENDA_TEST_TMP) + "/Ca\xC3\xB1" "ada.CTE";
    guardarFicheroSeguro(ruta, texto);
    const std::string ausente = std::string(ZENDA_TEST_TMP) + "/Ca\xC3\xB1" "ada ausente.CTE";
    struct Caso { const char* locale; const char* linea; const char* nombre; };
    const Caso casos[] = {
        {"C.UTF-8", "L\xC3\xADnea ", "/Ca\xC3\xB1" "ada ausente.CTE"},
        {"C", "Linea ", "/Ca??ada ausente.CTE"},
    };
    const char* antes = std::getenv("LC_ALL");
    const std::string guardado = antes ? antes : "";
    for (const auto& c : casos) {
        SCOPED_TRACE(c.locale);
        setenv("LC_ALL", c.locale, 1);
        const Salida roto = ejecutar(ruta);
        const Salida falta = ejecutar(ausente);
        for (const std::string& e : {roto.errores, falta.errores}) {
            EXPECT_TRUE(esUtf8Valido(e)) << e;
            if (std::string(c.locale) == "C") {
                EXPECT_TRUE(std::all_of(e.begin(), e.end(), [](char b) { return static_cast<unsigned char>(b) < 0x80; })) << e;
            }
        }
        EXPECT_NE(roto.errores.find(std::string(c.linea) + "290: comillas sin cerrar"), std::string::npos) << roto.errores;
        EXPECT_NE(falta.errores.find(std::string("No existe el fichero ") + ZENDA_TEST_TMP + c.nombre), std::string::npos)
            << falta.errores;
    }
    if (antes) setenv("LC_ALL", guardado.c_str(), 1);
    else unsetenv("LC_ALL");
}
