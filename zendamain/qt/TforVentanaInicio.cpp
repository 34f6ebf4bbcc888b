/*
 * Shows the start-up picture in two kinds of frameless window. TforVentanaInicio picks the picture
 * by edition and closes itself after counting timer ticks; TSplash_Form shows a picture it is
 * given and has no timer.
 */
#include "TforVentanaInicio.h"

#include "common/Directorios.h"
#include "common/Idioma.h"
#include "common/Version.h"
#include "platform/qt/TextoQt.h"

#include <QApplication>
#include <QFileInfo>
#include <QIcon>
#include <QLabel>
#include <QPixmap>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// The LIB folder's picture of the edition; empty keeps the built-in one.
std::string imagenEdicion() {
    switch (dameVersion().dameCodigoVersion()) {
        case 1: return "Movrel.bmp";
        case 2: return "Caratula.bmp";
        case 4: return "iconoV.bmp";
        case 0: {
            // Code 0 and code 2 have their own picture; other codes return an empty name.
            const int pais = dameIdioma()->dameCodigoIdioma();
            return pais == 0 ? "VLOGO.JPG" : pais == 2 ? "Vchile.JPG" : "";
        }
        default: return "";
    }
}

}  // namespace

TforVentanaInicio::TforVentanaInicio(QWidget* padre, int intervaloMs) : QDialog(padre) {
    setObjectName("forVentanaInicio");
    setWindowFlags(Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    // Fixed before the picture is scaled to size(): one of 910 x 910 becomes 455 x 455.
    setFixedSize(720, 455);
    Image1_ = new QLabel(this);
    Image1_->setAlignment(Qt::AlignCenter);
    auto* capas = new QVBoxLayout(this);
    capas->setContentsMargins(0, 0, 0, 0);
    capas->addWidget(Image1_);
    const std::string nombre = imagenEdicion();
    // Stays null both without a name and when loading fails, so one test below covers the two
    // cases.
    QPixmap dibujo;
    if (!nombre.empty()) {
        imagen_ = aUnicode(dameDirectorios()->dameRutaLIB(nombre));
        dibujo.load(imagen_);
    }
    // The built-in picture: the program's name on its own.
    if (dibujo.isNull()) Image1_->setText("<h1>ZENDA</h1>");
    else Image1_->setPixmap(dibujo.scaled(size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
    if (dameVersion().dameCodigoVersion() == 4)
        QApplication::setWindowIcon(QIcon(aUnicode(dameDirectorios()->dameRutaLIB("vastron.ICO"))));
    Timer1_ = new QTimer(this);
    Timer1_->setInterval(intervaloMs);
    connect(Timer1_, &QTimer::timeout, this, &TforVentanaInicio::Timer1Timer);
    Timer1_->start();
}

void TforVentanaInicio::Timer1Timer() {
    // The tick that finds 15 closes the window, the others only count. Counting from 0 that is the
    // 16th tick, about 1.6 s at 100 ms.
    if (contador_ == 15) {
        Timer1_->stop();
        setWindowFlag(Qt::WindowStaysOnTopHint, false);
        close();
        return;
    }
    ++contador_;
}

// The picture keeps its own size; what exceeds ancho x alto is cut off.
TSplash_Form::TSplash_Form(int ancho, int alto, const QPixmap& imagen) {
    setObjectName("Splash_Form");
    setWindowFlags(Qt::SplashScreen | Qt::FramelessWindowHint);
    setFixedSize(ancho, alto);
    auto* dibujo = new QLabel(this);
    dibujo->setPixmap(imagen);
    dibujo->adjustSize();
    dibujo->move(0, 0);
}
