#pragma once

// Tests of windows: doing something on the modal dialog a user action opens, while it is up.
#include <QApplication>
#include <QDialog>
#include <QTimer>
#include <QWidget>

#include <functional>

namespace prueba {

// Does `accion` on the modal dialog `abrir` opens, once it is up; a dialog left open after
// it is cancelled so that `abrir` returns (`seguiaAbierto` is told first). False when no
// dialog opened.
inline bool enDialogoModal(const std::function<void()>& abrir, const std::function<void(QWidget&)>& accion,
                           const std::function<void()>& seguiaAbierto = {}) {
    bool abierto = false;
    QTimer::singleShot(0, [&] {
        QWidget* d = QApplication::activeModalWidget();
        if (!d) return;
        abierto = true;
        accion(*d);
        if (d->isVisible()) {
            if (seguiaAbierto) seguiaAbierto();
            if (auto* q = qobject_cast<QDialog*>(d)) q->reject();
            if (d->isVisible()) d->hide();
        }
    });
    abrir();
    QApplication::processEvents();
    return abierto;
}

}  // namespace prueba
