#pragma once

// What the form tests share: one offscreen QApplication, the example's context, and the
// picture of a form saved in the test program's scratch folder.

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>
#include <QTest>

#include <string>

#include "editor2d/nucleo/tests/EntornoDialogos.h"
#include "editor3d/VistaEdificio3D.h"

namespace prueba {

// On the X display Xvfb gives the test (the preview renders with OpenGL), offscreen
// when there is none.
inline void asegurarAplicacion() {
    if (QApplication::instance()) return;
    qputenv("QT_QPA_PLATFORM", qEnvironmentVariableIsEmpty("DISPLAY") ? "offscreen" : "xcb");
    prepararFormatoVTK();
    static int argc = 1;
    static char nombre[] = "zenda_editor2d_tests";
    static char* argv[] = {nombre, nullptr};
    new QApplication(argc, argv);
}

// The form's picture as a PNG in the scratch folder; its path.
inline std::string guardarCaptura(QWidget& ventana, const std::string& nombre) {
    ventana.show();
    QApplication::processEvents();
    const std::string ruta = std::string(ZENDA_TEST_TMP) + "/" + nombre + ".png";
    ventana.grab().save(QString::fromStdString(ruta));
    return ruta;
}

// Clicks the named button of the form.
template <class Forma>
void pulsar(Forma& forma, const char* boton) {
    auto* b = qobject_cast<QPushButton*>(forma.control(boton));
    ASSERT_NE(b, nullptr) << boton;
    QTest::mouseClick(b, Qt::LeftButton);
}

// Types the text over the edit box's contents.
template <class Forma>
void teclear(Forma& forma, const char* edicion, const QString& texto) {
    auto* e = qobject_cast<QLineEdit*>(forma.control(edicion));
    ASSERT_NE(e, nullptr) << edicion;
    e->selectAll();
    QTest::keyClick(e, Qt::Key_Backspace);
    QTest::keyClicks(e, texto);
}

inline QColor colorTexto(QWidget* w) { return w->palette().color(QPalette::Text); }

}  // namespace prueba
