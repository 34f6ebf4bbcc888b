#pragma once

// What the tests of the library manager's windows share: the test program's one
// application object, the captions of the opaque families' tabs, and a child control
// found by its name.
#include <gtest/gtest.h>

#include <QApplication>
#include <QString>
#include <QWidget>

inline QApplication& aplicacion() {
    static int argc = 1;
    static char nombre[] = "zenda_libmanager_qt_tests";
    static char* argv[] = {nombre, nullptr};
    static QApplication app(argc, argv);
    return app;
}

inline const QString materiales = "Materiales y productos";
inline const QString cerramientos = "Cerramientos y particiones interiores";

template <class T>
T* hijo(QWidget& w, const char* nombre) {
    T* c = w.findChild<T*>(nombre);
    EXPECT_NE(c, nullptr) << nombre;
    return c;
}
