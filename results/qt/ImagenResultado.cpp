/*
 * Writes chart pictures to disk, either directly or after asking for a name and format in a save
 * dialog, and supplies blank pictures to draw on.
 */
#include "ImagenResultado.h"

#include "platform/qt/TextoQt.h"

#include <QFileDialog>
#include <QStringList>

// The format is passed by name, so Qt does not deduce it from the extension. JPEG is written at
// quality 95.
bool guardarImagen(const QImage& imagen, const std::string& ruta, FormatoImagen formato) {
    const QString nombre = aUnicode(ruta);
    return formato == FormatoImagen::mapaBits ? imagen.save(nombre, "BMP") : imagen.save(nombre, "JPG", 95);
}

bool guardarImagenDialogo(QWidget* padre, const QImage& imagen) {
    const QString mapaBits = aUnicode("Mapa de bits (.BMP) (*.BMP)");
    const QString jpeg = aUnicode("JPEG (.JPG) (*.JPG)");
    QFileDialog dialogo(padre, aUnicode("Guardar Imagen"));
    dialogo.setAcceptMode(QFileDialog::AcceptSave);
    dialogo.setNameFilters({mapaBits, jpeg});
    dialogo.selectNameFilter(jpeg);
    dialogo.setDefaultSuffix("BMP");
    // Cancelling counts as success, so that false is left to mean a failed write. The empty list
    // is tested before first() is called on it.
    if (dialogo.exec() != QDialog::Accepted || dialogo.selectedFiles().isEmpty())
        return true;
    const QString nombre = dialogo.selectedFiles().first();
    if (nombre.isEmpty())
        return true;
    // The chosen filter decides the format, not the suffix of the name.
    const FormatoImagen formato =
        dialogo.selectedNameFilter() == mapaBits ? FormatoImagen::mapaBits : FormatoImagen::jpeg;
    return guardarImagen(imagen, desdeUnicode(nombre), formato);
}

QImage imagenEnBlanco(const QSize& tamano) {
    QImage imagen(tamano, QImage::Format_RGB32);
    // A QImage created from a size holds uninitialised pixels until it is filled.
    imagen.fill(Qt::white);
    return imagen;
}
