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
    // As lanzar, with the child's standard output going into a pipe: `salida` gets its
    // read end, which the caller closes.
    static Proceso lanzarConSalida(const std::string& programa, const std::vector<std::string>& argumentos,
                                   const std::string& carpeta, int& salida);

    Proceso(Proceso&& otro) noexcept;
    Proceso& operator=(Proceso&& otro) noexcept;
    Proceso(const Proceso&) = delete;
    Proceso& operator=(const Proceso&) = delete;

    // A process neither waited for nor let go is let go.
    ~Proceso();

    // Waits for the end: the exit code, or 128 + signal when a signal ended it.
    int esperar();

    // Whether the child has ended, without waiting: then `codigo` gets what esperar would
    // answer and the process is done with. False while it runs.
    bool terminado(int& codigo);

    // Stops caring: the child runs on and is reaped in the background when it ends.
    void soltar();

    pid_t damePid() const { return pid_; }

private:
    explicit Proceso(pid_t pid) : pid_(pid) {}
    // `tuberia`: the write end the child's standard output goes to; -1 keeps the parent's.
    static Proceso lanzarEn(const std::string& programa, const std::vector<std::string>& argumentos,
                            const std::string& carpeta, int tuberia);

    pid_t pid_ = -1;
};

// Runs, in ejecutarYEsperar's place, the children it is asked to start and wait for,
// while installed in the process context: a window that shows a child's progress as it
// prints it, and can stop it.
class EjecutorHijos {
public:
    virtual ~EjecutorHijos() = default;
    // The child's exit code, as ejecutarYEsperar answers it; throws ErrorProceso as it does.
    virtual int ejecutarYEsperar(const std::string& programa, const std::vector<std::string>& argumentos,
                                 const std::string& carpeta) = 0;
};

// Installs `ejecutor` (not owned) in the process context; nullptr starts and waits again.
void ponEjecutorHijos(EjecutorHijos* ejecutor);

// Starts the program and waits for it: its exit code (see Proceso::esperar), or what the
// installed EjecutorHijos answers.
int ejecutarYEsperar(const std::string& programa, const std::vector<std::string>& argumentos,
                     const std::string& carpeta = std::string());

// Starts the program and returns at once; it is reaped when it ends.
void ejecutarSinEsperar(const std::string& programa, const std::vector<std::string>& argumentos,
                        const std::string& carpeta = std::string());
