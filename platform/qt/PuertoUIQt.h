#pragma once

#include "platform/PuertoUI.h"

#include <QPointer>
#include <QWidget>

// The UI port of the programs with windows: a modal QMessageBox with the caption, the icon
// and one OK button; questions get Yes and No (closing the box answers no).
class PuertoUIQt : public PuertoUI {
public:
    // `ventana` is the parent of the boxes (the main window); it may be null.
    explicit PuertoUIQt(QWidget* ventana = nullptr) : ventana_(ventana) {}

    void ponVentana(QWidget* ventana) { ventana_ = ventana; }

    void mostrar(const std::string& texto, const std::string& titulo, Icono icono) override;
    bool preguntar(const std::string& texto, const std::string& titulo) override;
    Respuesta preguntarConCancelar(const std::string& texto, const std::string& titulo) override;

private:
    QPointer<QWidget> ventana_;
};

// Whether the running Qt platform shows windows to a user. Under the display-less plugins
// (offscreen, minimal) nobody could see or answer a message box: it would wait forever.
bool plataformaConPantalla();
