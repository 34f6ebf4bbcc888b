#pragma once

#include <QImage>

#include <string>
#include <vector>

class DocumentoPDF;

// The pictures the result windows put aside for the report: each the picture of a chart
// under its title, in the order added. The pictures window shows them two at a time;
// the demand and peak-load reports print them all as their last section.
class ListaImagenes {
public:
    void anadirImagen(const QImage& imagen, const std::string& titulo);
    int dameNumeroImagenes() const { return static_cast<int>(imagenes_.size()); }
    const std::string& dameTitulo(int indice) const { return imagenes_.at(indice).titulo; }
    const QImage& dameImagen(int indice) const { return imagenes_.at(indice).imagen; }

    // Section "Gr\xE1ficos Adicionales" on a new page: each picture under its heading and
    // over its caption, the first alone on its page and the others two to a page. Each
    // picture goes through the JPEG file "Imag.jpg" of `carpetaTmp`. Nothing for an
    // empty list.
    void escribirPDF(DocumentoPDF& doc, const std::string& carpetaTmp) const;

private:
    struct Imagen {
        QImage imagen;
        std::string titulo;
    };
    std::vector<Imagen> imagenes_;
};
