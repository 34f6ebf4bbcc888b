#pragma once

#include <QDialog>
#include <QElapsedTimer>

class QProgressBar;

// The wait window shown while a project is read: "Por favor espere ..." over a progress
// bar, endless until the work tells how far it is, on top of the main window.
class TCargando : public QDialog {
public:
    explicit TCargando(QWidget* padre = nullptr);

    // `hechas` of `total` done. The window's events are served at most every 100 ms
    // (user input held back), so the program never stands frozen while it works; a
    // window not shown yet shows itself then, so work done sooner shows none.
    void avanzar(int hechas, int total);

private:
    QProgressBar* barra_;
    QElapsedTimer reloj_;
};
