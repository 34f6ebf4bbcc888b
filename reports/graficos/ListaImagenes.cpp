#include "ListaImagenes.h"

#include "reports/DocumentoPDF.h"

#include <filesystem>

void ListaImagenes::anadirImagen(const QImage& imagen, const std::string& titulo) {
    imagenes_.push_back({imagen, titulo});
}

void ListaImagenes::escribirPDF(DocumentoPDF& doc, const std::string& carpetaTmp) const {
    if (imagenes_.empty())
        return;
    doc.terminarPagina();
    doc.nuevaPagina();
    doc.escribirTitulo("Gr\xE1" "ficos Adicionales", 1);
    const std::string ruta = (std::filesystem::path(carpetaTmp) / "Imag.jpg").string();
    for (std::size_t i = 0; i < imagenes_.size(); ++i) {
        const Imagen& im = imagenes_[i];
        doc.escribirTitulo(im.titulo, 2);
        // A picture that cannot be saved leaves no earlier picture in its place.
        std::error_code error;
        std::filesystem::remove(ruta, error);
        if (!im.imagen.isNull() && im.imagen.save(QString::fromLocal8Bit(ruta.c_str()), "JPG", 95))
            doc.insertarImagen(ruta, 0.52f);
        doc.escribirPieFigura(im.titulo);
        // One picture on the section's first page, two on each later one; no empty page
        // after the last.
        if (i % 2 == 0 && i + 1 < imagenes_.size()) {
            doc.terminarPagina();
            doc.nuevaPagina();
        }
    }
}
