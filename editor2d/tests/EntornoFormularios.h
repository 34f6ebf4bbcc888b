#pragma once

// What the form tests share: the VTK test QApplication, the example's context, and the
// picture of a form saved in the test program's scratch folder.

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>
#include <QTest>

#include <string>

#include "editor2d/TforVentanaParedExterior.h"
#include "editor2d/nucleo/VistaParedExterior.h"
#include "editor2d/nucleo/tests/EntornoDialogos.h"
#include "editor3d/tests/AplicacionVTK.h"

namespace prueba {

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

// A form and its view open (not modal) on the element.
template <class Forma, class VistaDe, class Elemento>
struct DialogoAbierto {
    explicit DialogoAbierto(Elemento& elemento) : vista(elemento, forma) {
        forma.ponVista(&vista);
        vista.actualizarFormulario();
        vista.prepararFormulario();
        forma.show();
        QApplication::processEvents();
    }
    Forma forma;
    VistaDe vista;
};

// The exterior wall's form and view open (not modal) on the wall.
struct DialogoPared {
    explicit DialogoPared(ParedExterior& pared) : vista(pared, forma) {
        forma.ponVistaPared(&vista);
        vista.actualizarFormulario();
        forma.show();
        QApplication::processEvents();
    }
    TforVentanaParedExterior forma;
    VistaParedExterior vista;
};

inline QColor colorTexto(QWidget* w) { return w->palette().color(QPalette::Text); }

}  // namespace prueba
