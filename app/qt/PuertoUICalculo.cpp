#include "PuertoUICalculo.h"

#include <QMetaObject>
#include <QThread>

template <class F>
void PuertoUICalculo::enHiloPropio(F f) {
    if (QThread::currentThread() == thread()) f();
    else QMetaObject::invokeMethod(this, f, Qt::BlockingQueuedConnection);
}

void PuertoUICalculo::mostrar(const std::string& texto, const std::string& titulo, Icono icono) {
    if (silencio_) return;
    enHiloPropio([&] { anterior_.mostrar(texto, titulo, icono); });
}

bool PuertoUICalculo::preguntar(const std::string& texto, const std::string& titulo) {
    bool respuesta = false;
    if (!silencio_) enHiloPropio([&] { respuesta = anterior_.preguntar(texto, titulo); });
    return respuesta;
}

PuertoUI::Respuesta PuertoUICalculo::preguntarConCancelar(const std::string& texto, const std::string& titulo) {
    Respuesta respuesta = Respuesta::cancelar;
    if (!silencio_) enHiloPropio([&] { respuesta = anterior_.preguntarConCancelar(texto, titulo); });
    return respuesta;
}
