#pragma once

#include <QWidget>

class QLabel;

// The window shown while the update check talks to the server: borderless, white,
// centred, with the edition's logo and a line that says the program is connecting.
class TFormularioConexion : public QWidget {
public:
    explicit TFormularioConexion(QWidget* padre = nullptr);

    // The logo's file in the LIB folder for an edition and country; "" for none.
    static const char* nombreLogo(int edicion, int pais);

private:
    void cargarLogo();

    QLabel* Imagen_;
};
