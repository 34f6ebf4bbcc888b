#pragma once

#include <QApplication>
#include <QSurfaceFormat>
#include <QVTKOpenGLNativeWidget.h>

// One QApplication for a test program that renders with VTK: on the display of the Xvfb its
// tests run in (offscreen without one), with VTK's surface format set before it is made.
inline void asegurarAplicacionVTK() {
    if (QApplication::instance()) return;
    qputenv("QT_QPA_PLATFORM", qEnvironmentVariableIsEmpty("DISPLAY") ? "offscreen" : "xcb");
    QSurfaceFormat::setDefaultFormat(QVTKOpenGLNativeWidget::defaultFormat());
    static int argc = 1;
    static char nombre[] = "zenda_vtk_tests";
    static char* argv[] = {nombre, nullptr};
    new QApplication(argc, argv);
}
