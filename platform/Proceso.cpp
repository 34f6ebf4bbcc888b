#include "Proceso.h"

#include "ContextoProceso.h"
#include "ErrorProceso.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <atomic>
#include <thread>
#include <unistd.h>

extern char** environ;

namespace {

int esperarPid(pid_t pid) {
    int estado = 0;
    while (::waitpid(pid, &estado, 0) < 0)
        if (errno != EINTR) return -1;
    if (WIFEXITED(estado)) return WEXITSTATUS(estado);
    if (WIFSIGNALED(estado)) return 128 + WTERMSIG(estado);
    return -1;
}

class AccionesSpawn {
public:
    AccionesSpawn() { posix_spawn_file_actions_init(&acciones_); }
    ~AccionesSpawn() { posix_spawn_file_actions_destroy(&acciones_); }
    posix_spawn_file_actions_t* operator&() { return &acciones_; }

private:
    posix_spawn_file_actions_t acciones_;
};

struct EjecutorDelProceso {
    std::atomic<EjecutorHijos*> instalado{nullptr};
};

std::atomic<EjecutorHijos*>& ejecutorInstalado() { return ContextoProceso::actual().dame<EjecutorDelProceso>().instalado; }

}  // namespace

Proceso Proceso::lanzar(const std::string& programa, const std::vector<std::string>& argumentos,
                        const std::string& carpeta) {
    return lanzarEn(programa, argumentos, carpeta, -1);
}

Proceso Proceso::lanzarConSalida(const std::string& programa, const std::vector<std::string>& argumentos,
                                 const std::string& carpeta, int& salida) {
    int extremos[2];
    if (::pipe2(extremos, O_CLOEXEC) != 0)
        throw ErrorProceso("No se puede leer la salida de " + programa + " (" + std::strerror(errno) + ")",
                           programa, errno);
    try {
        Proceso p = lanzarEn(programa, argumentos, carpeta, extremos[1]);
        ::close(extremos[1]);
        salida = extremos[0];
        return p;
    } catch (...) {
        ::close(extremos[0]);
        ::close(extremos[1]);
        throw;
    }
}

Proceso Proceso::lanzarEn(const std::string& programa, const std::vector<std::string>& argumentos,
                          const std::string& carpeta, int tuberia) {
    if (programa.empty()) throw ErrorProceso("No se ha indicado el programa que ejecutar", programa, ENOENT);
    if (!carpeta.empty()) {
        struct stat info {};
        if (::stat(carpeta.c_str(), &info) != 0 || !S_ISDIR(info.st_mode))
            throw ErrorProceso("No existe la carpeta " + carpeta + " para ejecutar " + programa,
                               programa, ENOENT);
    }

    std::vector<char*> argv;
    argv.reserve(argumentos.size() + 2);
    argv.push_back(const_cast<char*>(programa.c_str()));
    for (const auto& a : argumentos) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);

    AccionesSpawn acciones;
    posix_spawn_file_actions_addopen(&acciones, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    if (tuberia >= 0) posix_spawn_file_actions_adddup2(&acciones, tuberia, STDOUT_FILENO);
    if (!carpeta.empty()) posix_spawn_file_actions_addchdir_np(&acciones, carpeta.c_str());

    pid_t pid = -1;
    const bool conRuta = programa.find('/') != std::string::npos;
    const int error = conRuta
        ? ::posix_spawn(&pid, programa.c_str(), &acciones, nullptr, argv.data(), environ)
        : ::posix_spawnp(&pid, programa.c_str(), &acciones, nullptr, argv.data(), environ);
    if (error != 0) {
        const std::string texto = error == ENOENT
            ? "No existe el programa " + programa
            : "No se puede ejecutar el programa " + programa + " (" + std::strerror(error) + ")";
        throw ErrorProceso(texto, programa, error);
    }
    return Proceso(pid);
}

Proceso::Proceso(Proceso&& otro) noexcept : pid_(otro.pid_) { otro.pid_ = -1; }

Proceso& Proceso::operator=(Proceso&& otro) noexcept {
    if (this != &otro) {
        soltar();
        pid_ = otro.pid_;
        otro.pid_ = -1;
    }
    return *this;
}

Proceso::~Proceso() { soltar(); }

int Proceso::esperar() {
    if (pid_ <= 0) return -1;
    const int codigo = esperarPid(pid_);
    pid_ = -1;
    return codigo;
}

bool Proceso::terminado(int& codigo) {
    if (pid_ <= 0) return false;
    int estado = 0;
    pid_t r;
    while ((r = ::waitpid(pid_, &estado, WNOHANG)) < 0 && errno == EINTR) {}
    if (r == 0) return false;
    codigo = r < 0 ? -1 : WIFEXITED(estado) ? WEXITSTATUS(estado) : WIFSIGNALED(estado) ? 128 + WTERMSIG(estado) : -1;
    pid_ = -1;
    return true;
}

void Proceso::soltar() {
    if (pid_ <= 0) return;
    // A waiting thread per child keeps it from lingering as a zombie.
    std::thread([pid = pid_] { esperarPid(pid); }).detach();
    pid_ = -1;
}

void ponEjecutorHijos(EjecutorHijos* ejecutor) { ejecutorInstalado().store(ejecutor); }

int ejecutarYEsperar(const std::string& programa, const std::vector<std::string>& argumentos,
                     const std::string& carpeta) {
    if (EjecutorHijos* ejecutor = ejecutorInstalado().load())
        return ejecutor->ejecutarYEsperar(programa, argumentos, carpeta);
    return Proceso::lanzar(programa, argumentos, carpeta).esperar();
}

void ejecutarSinEsperar(const std::string& programa, const std::vector<std::string>& argumentos,
                        const std::string& carpeta) {
    Proceso::lanzar(programa, argumentos, carpeta).soltar();
}
