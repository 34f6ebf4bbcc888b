#pragma once

#include "platform/Proceso.h"

#include <QObject>
#include <QString>

#include <atomic>
#include <mutex>
#include <string>
#include <vector>

// Runs a calculation's child programs for the main window: reads what each prints as it
// runs and hands it on as signals (which run, its title, its progress), and can stop the
// running child by its process id. Installed as the process's EjecutorHijos while a
// calculation runs; ejecutarYEsperar runs on the calculation's thread.
class EjecutorHijosVentana : public QObject, public EjecutorHijos {
    Q_OBJECT
public:
    explicit EjecutorHijosVentana(QObject* padre = nullptr) : QObject(padre) {}

    int ejecutarYEsperar(const std::string& programa, const std::vector<std::string>& argumentos,
                         const std::string& carpeta) override;

    // From any thread: ends the running child (SIGKILL to its pid) and every later one
    // before it starts, which then answers the exit code of a killed program.
    void cancelar();
    bool cancelado() const { return cancelado_; }
    // Ready for a new calculation.
    void reiniciar() { cancelado_ = false; }
    // From any thread: a title line of the calculation's own (a wait before the runs).
    void anunciar(const QString& titulo) { emit tituloCambiado(titulo); }
    // The pid of the running child; -1 when none runs.
    pid_t damePidEnCurso() const;

signals:
    void ejecucionEmpezada(const QString& nombre);
    void tituloCambiado(const QString& titulo);
    void posicionCambiada(int posicion);

private:
    void leerSalida(int descriptor);
    void interpretar(const std::string& linea);
    // Waits for the child's end without reaping it, forgets its pid, then reaps it, so a
    // cancel never signals a pid that was handed to another process.
    int esperarFin(Proceso& proceso);

    mutable std::mutex cerrojo_;
    pid_t pid_ = -1;
    std::atomic<bool> cancelado_{false};
};
