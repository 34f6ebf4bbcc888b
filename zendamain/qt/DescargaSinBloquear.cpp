/*
 * Downloads on another thread while a local event loop keeps the window painting, and returns the
 * result as a plain call would.
 */
#include "DescargaSinBloquear.h"

#include <QEventLoop>
#include <QTimer>

#include <chrono>
#include <future>

ResultadoDescarga descargarSinBloquear(const std::string& direccion, const std::string& ruta,
                                       const LimitesDescarga& limites) {
    // The explicit launch policy matters: a deferred task would never be reported as ready, and
    // the loop would not end.
    std::future<ResultadoDescarga> descarga = std::async(std::launch::async, descargarHttp, direccion, ruta, limites);
    QEventLoop bucle;
    QTimer sondeo;
    QObject::connect(&sondeo, &QTimer::timeout, &bucle, [&] {
        if (descarga.wait_for(std::chrono::seconds(0)) == std::future_status::ready) bucle.quit();
    });
    sondeo.start(20);
    if (descarga.wait_for(std::chrono::seconds(0)) != std::future_status::ready)
        bucle.exec(QEventLoop::ExcludeUserInputEvents);
    // Also rethrows here an exception raised in the download.
    return descarga.get();
}
