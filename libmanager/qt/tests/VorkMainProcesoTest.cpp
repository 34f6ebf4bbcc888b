// VorkMain as a process: started where no config.ini stands beside it, under the Qt
// platforms that show nothing to a user, it tells message 60 on standard error and ends
// with exit code 3 instead of waiting on a message box nobody can answer.
#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

namespace {

namespace fs = std::filesystem;

struct Salida {
    int codigo = -1;   // -1: it had to be killed
    std::string error;
};

// Runs `programa` with QT_QPA_PLATFORM set and its standard error into a file; a run that
// does not end within 30 s is killed.
Salida ejecutar(const std::string& programa, const std::string& plataforma, const std::string& errores) {
    std::vector<std::string> entorno = {"QT_QPA_PLATFORM=" + plataforma};
    for (char** e = environ; *e; ++e)
        if (std::string(*e).rfind("QT_QPA_PLATFORM=", 0) != 0) entorno.emplace_back(*e);
    std::vector<char*> env;
    for (auto& e : entorno) env.push_back(e.data());
    env.push_back(nullptr);
    std::string nombre = programa;
    char* argv[] = {nombre.data(), nullptr};

    posix_spawn_file_actions_t acciones;
    posix_spawn_file_actions_init(&acciones);
    posix_spawn_file_actions_addopen(&acciones, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&acciones, STDERR_FILENO, errores.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    pid_t pid = -1;
    const int fallo = posix_spawn(&pid, programa.c_str(), &acciones, nullptr, argv, env.data());
    posix_spawn_file_actions_destroy(&acciones);
    Salida s;
    if (fallo != 0) return s;
    int estado = 0;
    const auto limite = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (waitpid(pid, &estado, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() > limite) {
            kill(pid, SIGKILL);
            waitpid(pid, &estado, 0);
            return s;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    s.codigo = WIFEXITED(estado) ? WEXITSTATUS(estado) : 128 + WTERMSIG(estado);
    std::stringstream texto;
    texto << std::ifstream(errores).rdbuf();
    s.error = texto.str();
    return s;
}

}  // namespace

TEST(VorkMainProceso, SinConfigIniMensaje60YCodigo3) {
    const fs::path carpeta = fs::path(ZENDA_TEST_TMP) / "sin_config";
    fs::remove_all(carpeta);
    fs::create_directories(carpeta);
    const fs::path programa = carpeta / "VorkMain";
    fs::copy_file(ZENDA_VORKMAIN, programa);
    for (const char* plataforma : {"offscreen", "minimal"}) {
        SCOPED_TRACE(plataforma);
        const Salida s = ejecutar(programa.string(), plataforma, (carpeta / "errores.txt").string());
        EXPECT_EQ(s.codigo, 3) << s.error;
        EXPECT_NE(s.error.find("Error: El fichero de configuraci\u00f3n no existe, el programa no se puede ejecutar."),
                  std::string::npos)
            << s.error;
        EXPECT_FALSE(fs::exists(carpeta / "config.ini"));
    }
}
