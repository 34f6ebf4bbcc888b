#pragma once

// Test support of the result forms: one QApplication (offscreen unless a platform is
// chosen), and the picture of a form saved in the test program's scratch folder, so a
// person can look at what the test drove.
#include "reports/graficos/tests/AplicacionPruebas.h"

#include <QApplication>
#include <QWidget>

#include <string>

inline std::string guardarCaptura(QWidget& ventana, const std::string& nombre, QSize tamano = {1100, 760}) {
    if (!ventana.isWindow() || ventana.size() != tamano)
        ventana.resize(tamano);
    ventana.show();
    QApplication::processEvents();
    const std::string ruta = std::string(ZENDA_TEST_TMP) + "/" + nombre + ".png";
    ventana.grab().save(QString::fromStdString(ruta));
    return ruta;
}
