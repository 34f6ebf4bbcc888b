#pragma once

#include <QDialog>
#include <QImage>

#include <string>

class QLabel;

// One picture in a window of its own, titled by the picture, on top and centred; each
// request makes a new window, which frees itself when closed.
class TforVentanaImagen : public QDialog {
    Q_OBJECT
public:
    explicit TforVentanaImagen(QWidget* propietario);

    // A new window owned by `propietario`, showing the picture.
    static TforVentanaImagen* mostrarImagen(QWidget* propietario, const QImage& imagen,
                                            const std::string& titulo);

    QLabel* Imagen;
};
