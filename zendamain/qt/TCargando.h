#pragma once

#include <QDialog>

// The wait window shown while a project is read: "Por favor espere ..." over an endless
// progress bar, on top of the main window.
class TCargando : public QDialog {
public:
    explicit TCargando(QWidget* padre = nullptr);
};
