// The calculation thread's messages reach the window's port on the window's thread, and
// none after a cancel.
#include "zendamain/qt/PuertoUICalculo.h"
#include "platform/PuertoUIGuion.h"
#include "platform/qt/tests/AplicacionPruebas.h"

#include <QThread>

#include <gtest/gtest.h>

namespace {

// Records the thread each message arrived on.
class PuertoHilos : public PuertoUIGuion {
public:
    void mostrar(const std::string& texto, const std::string& titulo, Icono icono) override {
        // Only this call is overridden, so a question put through preguntar leaves no entry in
        // hilos.
        hilos.push_back(QThread::currentThread());
        PuertoUIGuion::mostrar(texto, titulo, icono);
    }
    std::vector<QThread*> hilos;
};

}  // namespace

TEST(PuertoUICalculo, MensajesEnElHiloDeLaVentanaYSilencio) {
    asegurarAplicacion();
    PuertoHilos ventana;
    PuertoUICalculo puerto(ventana);
    // The reply is queued before the thread starts, so the scripted port already has it when the
    // question arrives.
    ventana.encolarRespuesta(true);
    bool respuesta = false;
    QThread* hilo = QThread::create([&] {
        puerto.mostrar("uno", "Informaci\xF3n", PuertoUI::Icono::informacion);
        respuesta = puerto.preguntar("\xBFSeguir?", "Confirmaci\xF3n");
    });
    // This thread has to keep processing events while it waits, since the messages are delivered
    // on it; a plain wait would leave the worker's question unanswered.
    hilo->start();
    while (!hilo->wait(10)) QCoreApplication::processEvents();
    delete hilo;
    EXPECT_TRUE(respuesta);
    ASSERT_EQ(ventana.hilos.size(), 1u);
    EXPECT_EQ(ventana.hilos[0], QThread::currentThread());
    EXPECT_EQ(ventana.numeroMensajes(), 2u);

    puerto.silenciar();
    // A yes is left ready on purpose: the false and cancelar results below then come from the
    // silenced port, and the count stays at 2.
    ventana.encolarRespuesta(true);
    puerto.mostrar("dos", "Error", PuertoUI::Icono::error);
    EXPECT_FALSE(puerto.preguntar("\xBFSeguir?", "Confirmaci\xF3n"));
    EXPECT_EQ(puerto.preguntarConCancelar("\xBFGuardar?", "Confirmaci\xF3n"), PuertoUI::Respuesta::cancelar);
    EXPECT_EQ(ventana.numeroMensajes(), 2u);
}
