/*
 * Takes an exclusive flock on a lock file and keeps its descriptor open for as long as the lock is
 * held. Both constructors first try without blocking, so the callback runs only when there is
 * someone to wait for. One then blocks inside flock; the other polls every 50 ms and may give up,
 * leaving fd_ at -1. Closing the descriptor releases the lock.
 */
#include "CerrojoFichero.h"

#include "ErrorFichero.h"

#include <cerrno>
#include <chrono>
#include <cstring>
#include <fcntl.h>
#include <thread>
#include <sys/file.h>
#include <unistd.h>

namespace {

[[noreturn]] void fallar(const std::string& ruta, int codigo) {
    throw ErrorFichero("No se puede bloquear el fichero " + ruta + " (" + std::strerror(codigo) + ")", ruta,
                       codigo);
}

// flock, retried when a signal interrupts the wait.
int bloquear(int fd, int operacion) {
    int r;
    do r = ::flock(fd, operacion);
    while (r != 0 && errno == EINTR);
    return r;
}

}  // namespace

CerrojoFichero::CerrojoFichero(const std::string& ruta, const std::function<void()>& alEsperar) {
    fd_ = ::open(ruta.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
    if (fd_ < 0) fallar(ruta, errno);
    if (bloquear(fd_, LOCK_EX | LOCK_NB) == 0) return;
    // Saved at once, since the callback and close may change errno.
    int codigo = errno;
    if (codigo == EWOULDBLOCK) {
        if (alEsperar) alEsperar();
        if (bloquear(fd_, LOCK_EX) == 0) return;
        codigo = errno;
    }
    ::close(fd_);
    // The destructor does not run when a constructor throws, hence the close just before.
    fallar(ruta, codigo);
}

CerrojoFichero::CerrojoFichero(const std::string& ruta, const std::function<void()>& alEsperar,
                               const std::function<bool()>& seguirEsperando) {
    fd_ = ::open(ruta.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
    if (fd_ < 0) fallar(ruta, errno);
    bool avisado = false;
    while (bloquear(fd_, LOCK_EX | LOCK_NB) != 0) {
        const int codigo = errno;
        if (codigo != EWOULDBLOCK) {
            ::close(fd_);
            fallar(ruta, codigo);
        }
        if (!avisado && alEsperar) alEsperar();
        avisado = true;
        if (!seguirEsperando()) {
            ::close(fd_);
            fd_ = -1;
            return;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
}

CerrojoFichero::~CerrojoFichero() {
    if (fd_ >= 0) ::close(fd_);
}
