#pragma once

// HOLVA started as a process over a test installation: standard input a pipe nobody
// writes to (a read would hang), output to salida.txt, exit code or -1 after a limit.
#include "engine/nucleo/tests/InstalacionPrueba.h"

#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <filesystem>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace holva::pruebas {

// One started HOLVA: its standard input is a pipe nobody writes to, so a read would hang.
struct Corrida {
    pid_t pid = -1;
    int tuberia[2] = {-1, -1};
};

inline Corrida lanzar(const holva::InstalacionPrueba& inst, const std::vector<std::string>& palabras) {
    namespace fs = std::filesystem;
    std::string programa = inst.carpeta + "HOLVA";
    if (!fs::exists(programa)) {
        // A hard link keeps the scratch folders small; the program folder is still theirs.
        std::error_code ec;
        fs::create_hard_link(ZENDA_HOLVA, programa, ec);
        if (ec) fs::copy_file(ZENDA_HOLVA, programa);
    }
    Corrida c;
    if (pipe(c.tuberia) != 0) return c;
    posix_spawn_file_actions_t acciones;
    posix_spawn_file_actions_init(&acciones);
    posix_spawn_file_actions_adddup2(&acciones, c.tuberia[0], 0);
    std::string salida = inst.carpeta + "salida.txt";
    posix_spawn_file_actions_addopen(&acciones, 1, salida.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&acciones, 2, salida.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
    std::vector<char*> argv;
    argv.push_back(const_cast<char*>(programa.c_str()));
    for (const auto& p : palabras) argv.push_back(const_cast<char*>(p.c_str()));
    argv.push_back(nullptr);
    if (posix_spawn(&c.pid, programa.c_str(), &acciones, nullptr, argv.data(), environ) != 0) c.pid = -1;
    posix_spawn_file_actions_destroy(&acciones);
    close(c.tuberia[0]);
    return c;
}

// The exit code, or -1 when the run did not end in time (it is then stopped).
inline int esperar(Corrida& c, std::chrono::seconds limite) {
    auto fin = std::chrono::steady_clock::now() + limite;
    int estado = 0;
    while (true) {
        pid_t r = waitpid(c.pid, &estado, WNOHANG);
        if (r == c.pid) break;
        if (std::chrono::steady_clock::now() > fin) {
            kill(c.pid, SIGKILL);
            waitpid(c.pid, &estado, 0);
            close(c.tuberia[1]);
            return -1;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    close(c.tuberia[1]);
    return WIFEXITED(estado) ? WEXITSTATUS(estado) : 128 + WTERMSIG(estado);
}

}  // namespace holva::pruebas
