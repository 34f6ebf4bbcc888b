#pragma once

#include <QApplication>

// One QApplication for the whole test program, offscreen unless a platform is chosen.
inline void asegurarAplicacion() {
    if (QApplication::instance())
        return;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char nombre[] = "zenda_reports_graficos_tests";
    static char* argv[] = {nombre, nullptr};
    new QApplication(argc, argv);
}
