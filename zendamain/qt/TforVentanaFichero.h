#pragma once

#include <QWidget>

class QButtonGroup;

// The project chooser: create a new project or open an existing one. It only says which;
// the main window runs the command and gives back its buttons.
class TforVentanaFichero : public QWidget {
    Q_OBJECT
public:
    explicit TforVentanaFichero(QWidget* padre = nullptr);

    // "Aceptar": the chosen command (none without a choice), then `elegido` in every case.
    void btnAceptarClick();

signals:
    void nuevoProyecto();
    // Open, asking for the file.
    void abrirProyecto();
    void elegido();

private:
    QButtonGroup* rgFichero_;
};
