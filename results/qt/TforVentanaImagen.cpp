#include "TforVentanaImagen.h"

#include "platform/qt/TextoQt.h"

#include <QLabel>
#include <QVBoxLayout>

TforVentanaImagen::TforVentanaImagen(QWidget* propietario) : QDialog(propietario) {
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
    ventana->show();
    return ventana;
}
