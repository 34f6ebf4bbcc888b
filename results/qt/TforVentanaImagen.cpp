/*
 * Shows one image in a new dialog of its own. mostrarImagen fills, sizes, centres and shows it in
 * that order, since centring uses the size just set.
 */
#include "TforVentanaImagen.h"

#include "platform/qt/TextoQt.h"

#include <QLabel>
#include <QScreen>
#include <QVBoxLayout>

TforVentanaImagen::TforVentanaImagen(QWidget* propietario) : QDialog(propietario) {
    // Closing deletes the window, so it must be created with new, and the pointer from
    // mostrarImagen is valid only until then.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowFlags(windowFlags() | Qt::WindowStaysOnTopHint);
    Imagen = new QLabel(this);
    Imagen->setScaledContents(true);
    auto* disposicion = new QVBoxLayout(this);
    disposicion->setContentsMargins(0, 0, 0, 0);
    disposicion->addWidget(Imagen);
}

TforVentanaImagen* TforVentanaImagen::mostrarImagen(QWidget* propietario, const QImage& imagen,
                                                    const std::string& titulo) {
    auto* ventana = new TforVentanaImagen(propietario);
    ventana->Imagen->setPixmap(QPixmap::fromImage(imagen));
    ventana->setWindowTitle(aUnicode(titulo));
    ventana->resize(imagen.size());
    // On a 1920 by 1080 area a 400 by 300 picture goes to (959 - 199, 539 - 149) = (760, 390).
    if (const QScreen* pantalla = ventana->screen())
        ventana->move(pantalla->availableGeometry().center() - ventana->rect().center());
    ventana->show();
    return ventana;
}
