#pragma once
// The form of the main window's active sub-window, when that sub-window is shown.
#include "app/qt/TforVentanaPrincipal.h"

#include <QMdiArea>
#include <QMdiSubWindow>

inline QWidget* formularioActivo(TforVentanaPrincipal& v) {
    QMdiSubWindow* s = v.dameAreaMDI().activeSubWindow();
    return s && s->isVisible() ? s->widget() : nullptr;
}
