/*
 * Runs one calculation on a worker thread while the window's thread stays free. Starting it
 * installs a message port and a child-program runner for the whole process, and the worker then
 * takes the folder lock, calculates and leaves its outcome in final_. When the thread has ended,
 * the window's thread joins it, restores the port, announces the outcome and only then gives up
 * the lock.
 */
#include "CalculoSegundoPlano.h"

#include "PuertoUICalculo.h"

#include "app/CalculoCargas.h"
#include "app/ImportacionResultados.h"
#include "common/Directorios.h"
#include "app/calificacion/CalculoCalificacion.h"
#include "platform/ErrorFichero.h"
#include "reports/InspectorLibreria.h"
#include "writer/writer.h"

#include <QCoreApplication>

CalculoSegundoPlano::CalculoSegundoPlano(Proyecto& proyecto, const Directorios& carpetas, QObject* padre)
    : QObject(padre), proyecto_(proyecto), carpetas_(carpetas) {
    verificarMeteo_ = [](const std::string& l, const std::string& f, int clase) {
        return verificarCodigoMeteo(l.c_str(), f.c_str(), static_cast<unsigned char>(clase)) == 1;
    };
}

CalculoSegundoPlano::~CalculoSegundoPlano() {
    if (!hilo_) return;
    cancelar();
    // A message the thread queued for this thread is let through (silenced), so the
    // thread never waits for a thread that waits for it.
    while (!hilo_->wait(20)) QCoreApplication::sendPostedEvents(puerto_.get());
    liberar();
}

bool CalculoSegundoPlano::empezar() {
    if (hilo_) return false;
    ejecutor_.reiniciar();
    // The previous port is remembered and wrapped before the new one is installed; afterwards the
    // wrapper would be handed itself.
    puertoAnterior_ = damePuertoUIInstalado();
    puerto_ = std::make_unique<PuertoUICalculo>(damePuertoUI());
    ponPuertoUI(puerto_.get());
    ponEjecutorHijos(&ejecutor_);
    hilo_ = QThread::create([this] {
        // Set first, so that a run that never gets the lock reports a failure and not the outcome
        // of an earlier run.
        final_ = CalculoCumplimiento::Final::fallo;
        if (!tomarCerrojo()) return;
        if (cargas_) {
            CalculoCargas cargas(proyecto_, carpetas_, *cargas_);
            final_ = cargas.calcularDemandaYCargas() ? CalculoCumplimiento::Final::calculado
                                                     : CalculoCumplimiento::Final::fallo;
            return;
        }
        final_ = calcularCumplimiento();
    });
    // Queued, so that alTerminar runs on this object's thread and not on the one that is ending,
    // which it has to join and delete.
    connect(hilo_, &QThread::finished, this, &CalculoSegundoPlano::alTerminar, Qt::QueuedConnection);
    hilo_->start();
    return true;
}

// Edition 4 rates the building: the results that calculation imports on this thread are
// its own; the window loads the kept files again once the thread ended.
CalculoCumplimiento::Final CalculoSegundoPlano::calcularCumplimiento() {
    CalculoCumplimiento calculo(proyecto_, carpetas_, verificarMeteo_);
    calculo.ponVerificarInstalacion([this] {
        inspectorLibreria inspector(carpetas_.dameRutaLIB(""), carpetas_.dameRutaMET(""));
        inspector.cargarTablaFicheros();
        return inspector.comprobarFicheros();
    });
    CargaResultadosZenda carga(carpetas_);
    ImportacionResultados importacion(proyecto_, carpetas_, &carga);
    CalculoCalificacion calificacion(proyecto_, carpetas_, calculo, importacion);
    // The rating needs the calculation to be built, and the calculation needs the rating to run,
    // so the link back is set afterwards. The captured reference holds because calcular() returns
    // before these locals go.
    calculo.ponCalculoCalificacion([&calificacion] { return calificacion.calcularCalificacion(); });
    return calculo.calcular();
}

bool CalculoSegundoPlano::tomarCerrojo() {
    try {
        cerrojo_ = std::make_unique<CerrojoFichero>(
            rutaCerrojoCalculo(carpetas_),
            [this] {
                ejecutor_.anunciar(QString::fromUtf8("Otro c\xC3\xA1lculo usa las carpetas de trabajo; se espera a que termine"));
            },
            [this] { return !ejecutor_.cancelado(); });
    } catch (const ErrorFichero& e) {
        damePuertoUI().mostrar(e.what(), "Error", PuertoUI::Icono::error);
        return false;
    }
    return cerrojo_->tenido();
}

void CalculoSegundoPlano::cancelar() {
    if (!hilo_) return;
    // Silenced before the stop, so that messages raised by the interrupted steps do not reach the
    // user.
    if (puerto_) puerto_->silenciar();
    ejecutor_.cancelar();
}

void CalculoSegundoPlano::liberar() {
    // A QThread must not be deleted while it runs; after a normal end this wait returns at once.
    hilo_->wait();
    delete hilo_;
    hilo_ = nullptr;
    ponEjecutorHijos(nullptr);
    // The old port goes back before puerto_ is destroyed, so the process never points to a deleted
    // port.
    ponPuertoUI(puertoAnterior_);
    puerto_.reset();
}

void CalculoSegundoPlano::alTerminar() {
    if (!hilo_ || !hilo_->isFinished()) return;
    liberar();
    emit terminado(ejecutor_.cancelado() ? CalculoCumplimiento::Final::fallo : final_, ejecutor_.cancelado());
    // Released after the signal, so slots connected directly load the results while the folders
    // are still held.
    cerrojo_.reset();
}
