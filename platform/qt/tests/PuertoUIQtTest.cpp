/*
 * Shows real message boxes and answers them from inside their own event loop. A test first calls
 * vigilar, which starts a timer, and then the port's method, which blocks in exec. The timer fires
 * while the box is open, copies what it shows into a Caja and runs the given action, which closes
 * it. The port's method then returns, and the test checks both the answer and the Caja.
 */
#include "platform/PuertoUIInstalado.h"
#include "platform/qt/PuertoUIQt.h"

#include <gtest/gtest.h>

#include "AplicacionPruebas.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QPixmap>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>

namespace {

// What a message box showed.
struct Caja {
    // Stays false when no box was caught; the tests assert it first, so that the other fields are
    // not compared at their defaults.
    bool vista = false;
    QString titulo, texto;
    QMessageBox::Icon icono = QMessageBox::NoIcon;
    QMessageBox::StandardButtons botones;
    QMessageBox::StandardButton porDefecto = QMessageBox::NoButton;
};

// Watches for the next modal box, records it and hands it to `actuar`, which closes it.
std::shared_ptr<Caja> vigilar(std::function<void(QMessageBox&)> actuar) {
    // Shared between the timer's lambda and the test, because the box is a local of the port's
    // method and is gone by the time the test looks.
    auto caja = std::make_shared<Caja>();
    auto* reloj = new QTimer;
    reloj->setInterval(10);
    QObject::connect(reloj, &QTimer::timeout, [caja, reloj, actuar] {
        // The cast gives null when there is no modal widget or it is not a message box; the timer
        // then tries again 10 ms later.
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || !box->isVisible()) return;
        // Stopped before acting, so that events handled during the action cannot record the box
        // twice. deleteLater is needed because deleting the timer here would destroy the lambda
        // while it runs.
        reloj->stop();
        reloj->deleteLater();
        caja->vista = true;
        caja->titulo = box->windowTitle();
        caja->texto = box->text();
        caja->icono = box->icon();
        caja->botones = box->standardButtons();
        if (auto* b = box->defaultButton()) caja->porDefecto = box->standardButton(b);
        // Comes last, since closing the box ends the state recorded above.
        actuar(*box);
    });
    reloj->start();
    return caja;
}

// The button is captured by value: the returned function runs later, from the timer, when this
// call is over.
auto pulsar(QMessageBox::StandardButton boton) {
    return [boton](QMessageBox& box) { QTest::mouseClick(box.button(boton), Qt::LeftButton); };
}

}  // namespace

class PuertoUIQtTest : public ::testing::Test {
protected:
    // Runs once, before the first test of the suite, since Qt widgets need an application object.
    static void SetUpTestSuite() { asegurarAplicacion(); }
};

// Each icon of the port becomes its box: caption and text converted from Windows-1252,
// the text shown as plain text, one OK button.
TEST_F(PuertoUIQtTest, Mostrar) {
    // Holds the Windows-1252 bytes given to the port beside the Unicode text expected in the box;
    // "\x80", for one, must show as the euro sign.
    struct Caso { PuertoUI::Icono icono; QMessageBox::Icon iconoQt; std::string titulo, texto;
                  QString tituloQt, textoQt; };
    const Caso casos[] = {
        {PuertoUI::Icono::informacion, QMessageBox::Information, "Informaci\xF3n",
         "El fichero de configuraci\xF3n no existe, el programa no se puede ejecutar.\n",
         QStringLiteral(u"Información"),
         QStringLiteral(u"El fichero de configuración no existe, el programa no se puede ejecutar.\n")},
        {PuertoUI::Icono::aviso, QMessageBox::Warning, "Aviso", "\xC1rea < 0 & <b>no</b>",
         QStringLiteral(u"Aviso"), QStringLiteral(u"Área < 0 & <b>no</b>")},
        {PuertoUI::Icono::error, QMessageBox::Critical, "Error", "Coste: 5 \x80",
         QStringLiteral(u"Error"), QStringLiteral(u"Coste: 5 €")},
    };
    PuertoUIQt puerto;
    PuertoUIInstalado instalado(puerto);
    for (const auto& c : casos) {
        SCOPED_TRACE(c.texto);
        // The watcher must be started before mostrar, which does not return until the box is
        // closed.
        auto caja = vigilar(pulsar(QMessageBox::Ok));
        damePuertoUI().mostrar(c.texto, c.titulo, c.icono);
        ASSERT_TRUE(caja->vista);
        EXPECT_EQ(caja->titulo, c.tituloQt);
        EXPECT_EQ(caja->texto, c.textoQt);
        EXPECT_EQ(caja->icono, c.iconoQt);
        EXPECT_EQ(caja->botones, QMessageBox::StandardButtons(QMessageBox::Ok));
    }
}

TEST_F(PuertoUIQtTest, Preguntar) {
    struct Caso { std::function<void(QMessageBox&)> actuar; bool respuesta; const char* como; };
    // The keys go to the box rather than to a button: Escape must find the escape button, No, and
    // Return the default one, Yes.
    const Caso casos[] = {
        {pulsar(QMessageBox::Yes), true, "Yes"},
        {pulsar(QMessageBox::No), false, "No"},
        {[](QMessageBox& b) { QTest::keyClick(&b, Qt::Key_Escape); }, false, "Escape"},
        {[](QMessageBox& b) { QTest::keyClick(&b, Qt::Key_Return); }, true, "Enter"},
    };
    PuertoUIQt puerto;
    for (const auto& c : casos) {
        SCOPED_TRACE(c.como);
        auto caja = vigilar(c.actuar);
        // The literal is split after \xBF because D is a hexadecimal digit and would otherwise be
        // read as part of the escape.
        const bool respuesta = puerto.preguntar("\xBF" "Desea guardar los cambios?", "Confirmaci\xF3n");
        ASSERT_TRUE(caja->vista);
        EXPECT_EQ(respuesta, c.respuesta);
        EXPECT_EQ(caja->titulo, QStringLiteral(u"Confirmación"));
        EXPECT_EQ(caja->texto, QStringLiteral(u"¿Desea guardar los cambios?"));
        EXPECT_EQ(caja->icono, QMessageBox::Question);
        EXPECT_EQ(caja->botones, QMessageBox::Yes | QMessageBox::No);
        EXPECT_EQ(caja->porDefecto, QMessageBox::Yes);
    }
}

// A picture of a box, to look at: /tmp/zenda_caja_mensaje.png.
TEST_F(PuertoUIQtTest, Captura) {
    PuertoUIQt puerto;
    bool guardada = false;
    // Capturing guardada by reference works because mostrar blocks until this function has closed
    // the box, so the variable is still alive.
    auto caja = vigilar([&guardada](QMessageBox& box) {
        // The picture is taken while the box is still open; accept then closes it and lets mostrar
        // return.
        guardada = box.grab().save(QStringLiteral("/tmp/zenda_caja_mensaje.png"));
        box.accept();
    });
    puerto.mostrar("El fichero de configuraci\xF3n no existe, el programa no se puede ejecutar.\n",
                   "Informaci\xF3n", PuertoUI::Icono::error);
    ASSERT_TRUE(caja->vista);
    EXPECT_TRUE(guardada);
}

// The yes/no/cancel question: three buttons, Yes by default, and each button (or closing
// the box, which cancels) gives its answer.
TEST_F(PuertoUIQtTest, PreguntarConCancelar) {
    using R = PuertoUI::Respuesta;
    struct Caso {
        std::function<void(QMessageBox&)> actuar;
        R respuesta;
    };
    // reject() closes the box without pressing a button; like Cancel, it ends in the default
    // branch of the port's switch, which answers cancelar.
    const Caso casos[] = {
        {pulsar(QMessageBox::Yes), R::si},
        {pulsar(QMessageBox::No), R::no},
        {pulsar(QMessageBox::Cancel), R::cancelar},
        {[](QMessageBox& box) { box.reject(); }, R::cancelar},
    };
    PuertoUIQt puerto;
    for (const Caso& c : casos) {
        // The enumerator is traced as its number, so the two cancelar cases carry the same trace.
        SCOPED_TRACE(static_cast<int>(c.respuesta));
        auto caja = vigilar(c.actuar);
        EXPECT_EQ(puerto.preguntarConCancelar("\xBF" "Desea guardar los cambios?", "Confirmaci\xF3n"), c.respuesta);
        ASSERT_TRUE(caja->vista);
        EXPECT_EQ(caja->titulo, QStringLiteral(u"Confirmación"));
        EXPECT_EQ(caja->texto, QStringLiteral(u"¿Desea guardar los cambios?"));
        EXPECT_EQ(caja->botones, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        EXPECT_EQ(caja->porDefecto, QMessageBox::Yes);
    }
}
