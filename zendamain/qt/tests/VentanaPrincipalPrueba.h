#pragma once
// What the main window's tests read of it: the form shown in its active sub-window, and
// the messages the scripted port took, in UTF-8 for a failure's text.
#include "zendamain/qt/TforVentanaPrincipal.h"
#include "platform/PuertoUIGuion.h"
#include "platform/Texto1252.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <string>

inline QWidget* formularioActivo(TforVentanaPrincipal& v) {
    QMdiSubWindow* s = v.dameAreaMDI().activeSubWindow();
    return s && s->isVisible() ? s->widget() : nullptr;
}

// The save dialog accepted as it opens, on the project's own file; opening is cancelled.
inline void aceptarNombrePropuesto(TforVentanaPrincipal& v) {
    v.ponElegirFichero([&v](bool guardar) { return guardar ? v.dameProyecto().dameFichero() : std::string(); });
}

inline std::string textosMensajes(const PuertoUIGuion& guion) {
    std::string r;
    for (const auto& m : guion.dameMensajes()) r += m.titulo + ": " + utf8DesdeWin1252(m.texto) + "\n";
    return r;
}
