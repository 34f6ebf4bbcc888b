#pragma once

#include <QImage>

#include <string>

class QWidget;

// Saving the picture of a chart as the result forms offer it: a bitmap file with the
// first filter of the save dialog, a JPEG file otherwise, whatever extension was typed.
enum class FormatoImagen { mapaBits, jpeg };

// False when it cannot be written.
bool guardarImagen(const QImage& imagen, const std::string& ruta, FormatoImagen formato);

// The save dialog "Guardar Imagen" with its two filters, JPEG chosen at start; a
// cancelled dialog or an empty name writes nothing. False only when writing failed.
bool guardarImagenDialogo(QWidget* padre, const QImage& imagen);

// A white picture of that size.
QImage imagenEnBlanco(const QSize& tamano);
