#pragma once

#include <functional>
#include <string>

// An advisory lock held on a lock file for the life of the object, so that runs of the
// programs that share one tree's work folders follow each other instead of mixing their
// files. Other holders of the same file wait; the lock goes when the object does or the
// process ends (a crashed run never leaves the tree locked).
class CerrojoFichero {
public:
    // Takes the lock of `ruta` (made when missing), waiting for its holder; `alEsperar` is
    // called once, before waiting, when another process holds it. Throws ErrorFichero when
    // the lock file cannot be made or locked.
    CerrojoFichero(const std::string& ruta, const std::function<void()>& alEsperar = {});
    // The same, waiting only while `seguirEsperando` answers true (asked every few
    // milliseconds): a false answer gives the wait up and the object holds no lock.
    CerrojoFichero(const std::string& ruta, const std::function<void()>& alEsperar,
                   const std::function<bool()>& seguirEsperando);
    ~CerrojoFichero();

    bool tenido() const { return fd_ >= 0; }

    CerrojoFichero(const CerrojoFichero&) = delete;
    CerrojoFichero& operator=(const CerrojoFichero&) = delete;

private:
    int fd_ = -1;
};
