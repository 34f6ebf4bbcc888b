// leerproyecto, calcular and informe as processes: the bundled example and a missing file.
#include "platform/FicheroTexto.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <fstream>
#include <string>
#include <vector>

namespace {

struct Salida {
    int codigo = -1;
    std::string salida, errores;
};

// Runs a program with one argument, its standard output and error into files.
Salida ejecutar(const std::string& argumento, std::string programa = ZENDA_LEERPROYECTO) {
    // One pair of files per test: CTest runs the tests of this program in parallel.
    const std::string prueba = ::testing::UnitTest::GetInstance()->current_test_info()->name();
    const std::string out = std::string(ZENDA_TEST_TMP) + "/" + prueba + "_salida.txt";
    const std::string err = std::string(ZENDA_TEST_TMP) + "/" + prueba + "_errores.txt";
    posix_spawn_file_actions_t acciones;
    posix_spawn_file_actions_init(&acciones);
    posix_spawn_file_actions_addopen(&acciones, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&acciones, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&acciones, 2, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    std::vector<char*> argv = {programa.data(), const_cast<char*>(argumento.c_str()), nullptr};
    pid_t pid = 0;
    Salida s;
    if (posix_spawn(&pid, programa.c_str(), &acciones, nullptr, argv.data(), environ) == 0) {
        int estado = 0;
        waitpid(pid, &estado, 0);
        s.codigo = WIFEXITED(estado) ? WEXITSTATUS(estado) : 128 + WTERMSIG(estado);
    }
    posix_spawn_file_actions_destroy(&acciones);
    s.salida = leerFicheroBytes(out);
    s.errores = leerFicheroBytes(err);
    return s;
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
        "    ROOF \"P01_E01_Techo\"\n"
        "  SPACE \"P01_E02\"\n"
        "    EXTERIOR-WALL \"P01_E02_PE001\"\n"
        "    EXTERIOR-WALL \"P01_E02_PE002\"\n"
        "      WINDOW \"P01_E02_PE002_V\"\n"
        "    ROOF \"P01_E02_Techo\"\n",
        "  POLYGON            3\n",
        "  FLOOR              1\n",
        "  SPACE              2\n",
        "  EXTERIOR-WALL      5\n",
        "  ROOF               2\n",
        "  WINDOW             2\n",
        "  CONSTRUCTION       7\n",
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

// A missing file, and what is no regular file (a device that never ends), end at once.
TEST(LeerProyecto, FicheroQueFalta) {
    for (const std::string& falta : {std::string(ZENDA_TEST_TMP) + "/no-existe.CTE", std::string("/dev/zero")}) {
        SCOPED_TRACE(falta);
        const Salida s = ejecutar(falta);
        EXPECT_EQ(s.codigo, 3);
        EXPECT_EQ(s.errores, "No se puede abrir el fichero: " + falta + ".\n");
        EXPECT_EQ(s.salida, "");
    }
}

TEST(LeerProyecto, SinArgumento) {
    const Salida s = ejecutar("");
    // An empty name is no file either.
    EXPECT_NE(s.codigo, 0);
}

// The calculation of a project that cannot be read runs nothing.
TEST(Calcular, ProyectoQueFalta) {
    const std::string falta = std::string(ZENDA_TEST_TMP) + "/no-existe.CTE";
    const Salida s = ejecutar(falta, ZENDA_CALCULAR);
    EXPECT_EQ(s.codigo, 3);
    EXPECT_NE(s.errores.find("No se puede abrir el fichero: " + falta), std::string::npos) << s.errores;
    EXPECT_EQ(s.salida, "");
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
        {dir + "/no-existe.CTE", 3, "No se puede abrir el fichero"},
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
