/*
 * Builds the waiting window in its constructor: a logo, a line of text and an endless bar, stacked
 * in one column. The logo is picked from the edition and the language code, which stands for the
 * country. A logo that is not defined or cannot be loaded leaves its label empty, and the window
 * works without it.
 */
#include "TFormularioConexion.h"

#include "common/Directorios.h"
#include "common/Idioma.h"
#include "common/Version.h"
#include "platform/Rutas.h"
#include "platform/qt/TextoQt.h"

#include <QGuiApplication>
#include <QLabel>
#include <QPixmap>
#include <QProgressBar>
#include <QScreen>
#include <QVBoxLayout>

TFormularioConexion::TFormularioConexion(QWidget* padre) : QWidget(padre, Qt::FramelessWindowHint | Qt::Dialog) {
    setObjectName("FormularioConexion");
    // Lets the widget paint its background from the palette, where the white is set.
    setAutoFillBackground(true);
    QPalette blanco = palette();
    blanco.setColor(QPalette::Window, Qt::white);
    setPalette(blanco);
    setFixedSize(847, 724);
    auto* capas = new QVBoxLayout(this);
    Imagen_ = new QLabel(this);
    Imagen_->setObjectName("Imagen");
    Imagen_->setAlignment(Qt::AlignCenter);
    capas->addWidget(Imagen_, 1);
    auto* estado = new QLabel(aUnicode("Conectando al servidor de actualizaciones, por favor espere."), this);
    estado->setObjectName("Etiqueta");
    capas->addWidget(estado);
    auto* barra = new QProgressBar(this);
    barra->setRange(0, 0);   // endless
    barra->setTextVisible(false);
    capas->addWidget(barra);
    cargarLogo();
    // Centring uses the window's own rectangle, so the fixed size must be set before this.
    if (const QScreen* pantalla = QGuiApplication::primaryScreen())
        move(pantalla->availableGeometry().center() - rect().center());
}

const char* TFormularioConexion::nombreLogo(int edicion, int pais) {
    if (edicion == 4) return "LogoV.BMP";
    // Edition 4 has been dealt with above whatever the country; here country 0 and 2 have a logo,
    // and another, such as 1, gives "".
    return pais == 0 ? "VLogo.bmp" : pais == 2 ? "VChile.jpg" : "";
}

void TFormularioConexion::cargarLogo() {
    const std::string logo = nombreLogo(dameVersion().dameCodigoVersion(), dameIdioma()->dameCodigoIdioma());
    if (logo.empty()) return;
    const QPixmap dibujo(aUnicode(resolverRuta(dameDirectorios()->dameRutaLIB(""), logo)));
    if (!dibujo.isNull()) Imagen_->setPixmap(dibujo);
}
