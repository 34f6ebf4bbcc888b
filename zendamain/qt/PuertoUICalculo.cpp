/*
 * Carries messages and questions from the calculation's thread to the earlier port. Each method
 * wraps its call in a lambda that enHiloPropio runs on this object's thread. The caller is held
 * until it ends, so the lambdas can capture arguments and answers by reference.
 */
#include "PuertoUICalculo.h"

#include <QMetaObject>
#include <QThread>

template <class F>
void PuertoUICalculo::enHiloPropio(F f) {
    // A blocking queued call to the caller's own thread would wait for itself for ever, hence the
    // direct call.
    if (QThread::currentThread() == thread()) f();
    else QMetaObject::invokeMethod(this, f, Qt::BlockingQueuedConnection);
}

// Each call looks at the silence again when its turn comes: one queued before a cancel
// shows nothing after it.
void PuertoUICalculo::mostrar(const std::string& texto, const std::string& titulo, Icono icono) {
    enHiloPropio([&] {
        if (!silencio_) anterior_.mostrar(texto, titulo, icono);
    });
}

bool PuertoUICalculo::preguntar(const std::string& texto, const std::string& titulo) {
    bool respuesta = false;
    enHiloPropio([&] {
        if (!silencio_) respuesta = anterior_.preguntar(texto, titulo);
    });
    return respuesta;
}

PuertoUI::Respuesta PuertoUICalculo::preguntarConCancelar(const std::string& texto, const std::string& titulo) {
    // The answer that stands when the port has been silenced and nobody is asked.
    Respuesta respuesta = Respuesta::cancelar;
    enHiloPropio([&] {
        if (!silencio_) respuesta = anterior_.preguntarConCancelar(texto, titulo);
    });
    return respuesta;
}

void PuertoUICalculo::mostrarLista(const std::string& cabecera, const std::vector<std::string>& lineas) {
    enHiloPropio([&] {
        if (!silencio_) ::mostrarLista(anterior_, cabecera, lineas);
    });
}
