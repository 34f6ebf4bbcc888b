#include "platform/ContextoProceso.h"
#include "platform/ErrorProceso.h"
#include "platform/FicheroTexto.h"
#include "platform/Proceso.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <filesystem>
#include <thread>
#include <unistd.h>

namespace fs = std::filesystem;

TEST(Proceso, CodigoDeSalida) {
    struct Caso { std::string programa; std::vector<std::string> argumentos; int codigo; };
    const Caso casos[] = {
        {"/bin/true", {}, 0},
        {"/bin/false", {}, 1},
        {"/bin/sh", {"-c", "exit 3"}, 3},
        {"sh", {"-c", "exit 2"}, 2},                       // a bare name is searched in PATH
        {"/bin/sh", {"-c", "kill -9 $$"}, 128 + 9},
        {"/bin/sh", {"-c", "read linea; exit 7"}, 7},      // standard input is empty, no wait
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.programa);
        EXPECT_EQ(ejecutarYEsperar(c.programa, c.argumentos), c.codigo);
    }
}

// Arguments reach the program as they are: no shell splits blanks or reads quotes.
TEST(Proceso, ArgumentosYCarpeta) {
    const fs::path carpeta = fs::path(ZENDA_TEST_TMP) / "proceso carpeta";
    fs::remove_all(carpeta);
    fs::create_directories(carpeta);
    const std::vector<std::string> argumentos = {
        "-c", "pwd > salida.txt; printf '%s|' \"$@\" >> salida.txt", "sh",
        "newBDL.inp", "a b", "\"comillas\"", "$HOME", "; rm -rf x", ""};
    EXPECT_EQ(ejecutarYEsperar("/bin/sh", argumentos, carpeta.string()), 0);
    EXPECT_EQ(leerFicheroTexto((carpeta / "salida.txt").string()),
              fs::canonical(carpeta).string() + "\nnewBDL.inp|a b|\"comillas\"|$HOME|; rm -rf x||");
}

TEST(Proceso, ProgramaOCarpetaQueNoExisten) {
    struct Caso { std::string programa, carpeta; int codigo; };
    const Caso casos[] = {
        {std::string(ZENDA_TEST_TMP) + "/no_existe", "", ENOENT},
        {"programa_que_no_existe_zenda", "", ENOENT},
        {"/bin/true", std::string(ZENDA_TEST_TMP) + "/carpeta_que_no_existe", ENOENT},
        {ZENDA_TEST_TMP, "", EACCES},                      // a folder is no program
        {"", "", ENOENT},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.programa + " en " + c.carpeta);
        try {
            ejecutarYEsperar(c.programa, {}, c.carpeta);
            ADD_FAILURE() << "no error";
        } catch (const ErrorProceso& e) {
            EXPECT_EQ(e.dameCodigo(), c.codigo);
            EXPECT_EQ(e.damePrograma(), c.programa);
            EXPECT_NE(std::string(e.what()).find(c.carpeta.empty() ? c.programa : c.carpeta),
                      std::string::npos);
        }
    }
}

TEST(Proceso, SinEsperar) {
    const fs::path carpeta = fs::path(ZENDA_TEST_TMP) / "sin_esperar";
    fs::remove_all(carpeta);
    fs::create_directories(carpeta);
    // The child writes its file whole before it appears under the name polled for.
    ejecutarSinEsperar("/bin/sh", {"-c", "echo hecho > fin.tmp && mv fin.tmp fin.txt"}, carpeta.string());
    // Polls for the child's file; the bound only keeps a broken build from hanging.
    for (int i = 0; i < 500 && !fs::exists(carpeta / "fin.txt"); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    ASSERT_TRUE(fs::exists(carpeta / "fin.txt"));

    Proceso p = Proceso::lanzar("/bin/sh", {"-c", "exit 5"});
    EXPECT_GT(p.damePid(), 0);
    Proceso q = std::move(p);
    EXPECT_EQ(p.damePid(), -1);
    EXPECT_EQ(q.esperar(), 5);
    EXPECT_EQ(q.esperar(), -1);   // already waited for
}

// The child's standard output comes through the pipe as it prints, whole, and the pipe
// ends with the child.
TEST(Proceso, LanzarConSalida) {
    int salida = -1;
    Proceso p = Proceso::lanzarConSalida("/bin/sh", {"-c", "echo 'Calculando ...'; printf '50 %%\\n'; exit 4"}, "",
                                         salida);
    ASSERT_GE(salida, 0);
    std::string texto;
    char bloque[64];
    for (ssize_t n; (n = ::read(salida, bloque, sizeof bloque)) > 0;) texto.append(bloque, static_cast<std::size_t>(n));
    ::close(salida);
    EXPECT_EQ(texto, "Calculando ...\n50 %\n");
    EXPECT_EQ(p.esperar(), 4);
    EXPECT_THROW(Proceso::lanzarConSalida("/no/existe", {}, "", salida), ErrorProceso);
}

namespace {

// Records what it is asked to run and answers a fixed code.
class EjecutorAnotado : public EjecutorHijos {
public:
    int ejecutarYEsperar(const std::string& programa, const std::vector<std::string>& argumentos,
                         const std::string& carpeta) override {
        llamadas.push_back(programa + "|" + (argumentos.empty() ? "" : argumentos[0]) + "|" + carpeta);
        return 42;
    }
    std::vector<std::string> llamadas;
};

}  // namespace

// While a runner is installed, ejecutarYEsperar hands it the child instead of starting it;
// the context's end, or nullptr, puts the ordinary start back.
TEST(Proceso, EjecutorHijosInstalado) {
    EjecutorAnotado anotado;
    {
        ContextoProceso contexto;
        ponEjecutorHijos(&anotado);
        EXPECT_EQ(ejecutarYEsperar("/bin/false", {"uno"}, "/tmp"), 42);
        ponEjecutorHijos(nullptr);
        EXPECT_EQ(ejecutarYEsperar("/bin/false", {}), 1);
        ponEjecutorHijos(&anotado);
    }
    EXPECT_EQ(ejecutarYEsperar("/bin/true", {}), 0);
    EXPECT_EQ(anotado.llamadas, std::vector<std::string>({"/bin/false|uno|/tmp"}));
}

// Asking whether a child has ended never waits: false while it runs, then its exit code
// once, after which the process is done with.
TEST(Proceso, TerminadoSinEsperar) {
    const fs::path senal = fs::path(ZENDA_TEST_TMP) / "terminado_senal";
    fs::remove(senal);
    Proceso p = Proceso::lanzar("/bin/sh", {"-c", "while [ ! -e \"$0\" ]; do sleep 0.01; done; exit 5", senal.string()});
    int codigo = -2;
    EXPECT_FALSE(p.terminado(codigo));
    EXPECT_EQ(codigo, -2);
    guardarFicheroSeguro(senal.string(), std::string());
    const auto limite = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!p.terminado(codigo) && std::chrono::steady_clock::now() < limite)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    EXPECT_EQ(codigo, 5);
    EXPECT_FALSE(p.terminado(codigo));
    EXPECT_EQ(p.esperar(), -1);

    Proceso muerto = Proceso::lanzar("/bin/sh", {"-c", "kill -9 $$"});
    while (!muerto.terminado(codigo)) std::this_thread::sleep_for(std::chrono::milliseconds(5));
    EXPECT_EQ(codigo, 128 + 9);
}
