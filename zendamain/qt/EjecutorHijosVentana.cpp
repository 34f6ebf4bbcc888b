/*
 * Runs one child program at a time on the calculation's thread and turns its output into signals.
 * ejecutarYEsperar starts the child, publishes its pid under the lock, reads its output to the end
 * and then collects its exit code. cancelar may come from another thread at any of these points,
 * so the flag is looked at before the start, after the pid is stored and once more when the code
 * is returned.
 */
#include "EjecutorHijosVentana.h"

#include "SeguimientoCalculo.h"

#include "platform/qt/TextoQt.h"

#include <cerrno>
#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// The shell's convention for a program ended by a signal: 128 + 9 = 137.
constexpr int kCodigoMatado = 128 + SIGKILL;

}  // namespace

int EjecutorHijosVentana::ejecutarYEsperar(const std::string& programa, const std::vector<std::string>& argumentos,
                                           const std::string& carpeta) {
    if (cancelado_) return kCodigoMatado;
    // With no slash, npos + 1 wraps round to 0 and the whole string is kept.
    std::string nombre = programa.substr(programa.find_last_of('/') + 1);
    emit ejecucionEmpezada(aUnicode(nombreEjecucion(nombre, argumentos)));
    emit posicionCambiada(0);
    int descriptor = -1;
    Proceso proceso = Proceso::lanzarConSalida(programa, argumentos, carpeta, descriptor);
    {
        std::lock_guard<std::mutex> c(cerrojo_);
        pid_ = proceso.damePid();
    }
    // A cancel that came while the child was being started.
    if (cancelado_) ::kill(proceso.damePid(), SIGKILL);
    // Blocks until the output is closed, so the wait for the exit code comes after it.
    leerSalida(descriptor);
    ::close(descriptor);
    return esperarFin(proceso);
}

void EjecutorHijosVentana::leerSalida(int descriptor) {
    std::string pendiente;
    char bloque[512];
    for (;;) {
        const ssize_t n = ::read(descriptor, bloque, sizeof bloque);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        pendiente.append(bloque, static_cast<std::size_t>(n));
        std::size_t fin;
        // Either character ends a line, so progress redrawn with a bare "\r" shows at once. "\r\n"
        // yields an extra empty line, which is interpreted as nothing.
        while ((fin = pendiente.find_first_of("\r\n")) != std::string::npos) {
            interpretar(pendiente.substr(0, fin));
            pendiente.erase(0, fin + 1);
        }
    }
    if (!pendiente.empty()) interpretar(pendiente);
}

void EjecutorHijosVentana::interpretar(const std::string& linea) {
    const LineaProgreso l = interpretarLineaProgreso(linea);
    if (l.tipo == LineaProgreso::Tipo::titulo) emit tituloCambiado(aUnicode(l.titulo));
    if (l.tipo == LineaProgreso::Tipo::posicion || l.conPosicion) emit posicionCambiada(l.posicion);
}

int EjecutorHijosVentana::esperarFin(Proceso& proceso) {
    siginfo_t info{};
    while (::waitid(P_PID, static_cast<id_t>(proceso.damePid()), &info, WEXITED | WNOWAIT) < 0 && errno == EINTR) {
    }
    {
        std::lock_guard<std::mutex> c(cerrojo_);
        pid_ = -1;
    }
    const int codigo = proceso.esperar();
    return cancelado_ ? kCodigoMatado : codigo;
}

void EjecutorHijosVentana::cancelar() {
    std::lock_guard<std::mutex> c(cerrojo_);
    cancelado_ = true;
    // Sent with the lock held, so esperarFin cannot forget and reap the pid between the test and
    // the signal.
    if (pid_ > 0) ::kill(pid_, SIGKILL);
}

pid_t EjecutorHijosVentana::damePidEnCurso() const {
    std::lock_guard<std::mutex> c(cerrojo_);
    return pid_;
}
