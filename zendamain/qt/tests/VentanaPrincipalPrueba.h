#pragma once
// What the main window's tests read of it: the form shown in its active sub-window, and
// the messages the scripted port took, in UTF-8 for a failure's text; how a test lets a
// main window go.
#include "zendamain/qt/TforVentanaPrincipal.h"
#include "platform/PuertoUIGuion.h"
#include "platform/Texto1252.h"

#include <QCoreApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <memory>
#include <string>

// A test's main window, deleted with the window events still queued for it delivered
// first (the activation a closing dialog such as "Abrir"'s progress hands back to it).
// Left queued, the offscreen platform delivers them while the window's drawing surface is
// torn down, after Qt has let go of it as the active window: Qt takes the dying window as
// active again, and the next window of the test program sends its activation to freed
// memory. A window from crearVentanaPrincipal or make_unique is taken as it comes.
struct SoltarVentana {
    SoltarVentana() = default;
    SoltarVentana(std::default_delete<TforVentanaPrincipal>) {}
    void operator()(TforVentanaPrincipal* ventana) const {
        QCoreApplication::processEvents();
        delete ventana;
    }
};
using VentanaPrueba = std::unique_ptr<TforVentanaPrincipal, SoltarVentana>;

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

// The MDI area's visible sub-windows that show nothing: no title, or no form with a visible
// control in it (an empty frame left in front of the user); "" when there is none.
inline std::string ventanasVaciasMDI(TforVentanaPrincipal& v) {
    std::string vacias;
    for (QMdiSubWindow* s : v.dameAreaMDI().subWindowList()) {
        if (!s->isVisible()) continue;
        QWidget* w = s->widget();
        bool contenido = false;
        if (w && w->isVisible())
            for (QWidget* hijo : w->findChildren<QWidget*>())
                contenido = contenido || (hijo->isVisible() && !hijo->size().isEmpty());
        const QString titulo = s->windowTitle().trimmed();
        if (titulo.isEmpty() || !contenido)
            vacias += "[" + titulo.toStdString() + "] " + (w ? w->metaObject()->className() : "(nada)") + " " +
                      (w ? w->objectName().toStdString() : "") + (contenido ? "" : " sin contenido") + "\n";
    }
    return vacias;
}
