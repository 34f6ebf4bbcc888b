#pragma once

#include <string>
#include <sys/types.h>
#include <vector>

// A child program, started over posix_spawn with an argument vector (never through a
// shell, so blanks and quotes in arguments reach the program as they are). The child's
// standard input is /dev/null: nothing may wait on it.
class Proceso {
public:
    // Starts `programa` (a path; a bare name is searched in PATH) with `argumentos`
    // (argv[1] on) in `carpeta` (empty: the current folder). Throws ErrorProceso when the
    // program or the folder is missing or the program cannot be run.
    static Proceso lanzar(const std::string& programa, const std::vector<std::string>& argumentos,
                          const std::string& carpeta = std::string());

    Proceso(Proceso&& otro) noexcept;
    Proceso& operator=(Proceso&& otro) noexcept;
    Proceso(const Proceso&) = delete;
    Proceso& operator=(const Proceso&) = delete;

    // A process neither waited for nor let go is let go.
    ~Proceso();

    // Waits for the end: the exit code, or 128 + signal when a signal ended it.
    int esperar();

    // Stops caring: the child runs on and is reaped in the background when it ends.
    void soltar();

    pid_t damePid() const { return pid_; }

private:
    explicit Proceso(pid_t pid) : pid_(pid) {}

    pid_t pid_ = -1;
};

// Starts the program and waits for it: its exit code (see Proceso::esperar).
int ejecutarYEsperar(const std::string& programa, const std::vector<std::string>& argumentos,
                     const std::string& carpeta = std::string());

// Starts the program and returns at once; it is reaped when it ends.
void ejecutarSinEsperar(const std::string& programa, const std::vector<std::string>& argumentos,
                        const std::string& carpeta = std::string());
