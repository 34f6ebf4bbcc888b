#pragma once

#include <string>

// The PDF writer every report draws through: one document, its pages, fonts, texts,
// paths, colours, transforms and JPEG images. Coordinates are points from the lower-left
// corner of the page; texts are Windows-1252 bytes; colours are 0 ... 1.
class PDF {
public:
    virtual ~PDF() = default;

    // -1 when the file cannot be created; nothing is written then.
    virtual int abrirFichero(const std::string& ruta) = 0;
    // Finishes the document and writes the file whole, or leaves the file that stood
    // there as it was and throws ErrorFichero (a full disk, a folder that refuses it).
    virtual void cerrar() = 0;
    virtual void fijarInfo(const std::string& clave, const std::string& valor) = 0;

    virtual void empezarPagina(float ancho, float alto) = 0;
    virtual void terminarPagina() = 0;

    virtual int buscarFuente(const std::string& nombre, const std::string& codificacion,
                             int incrustar) = 0;
    virtual void fijarFuente(int fuente, float tamano) = 0;
    virtual float dameTamanoFuente() = 0;
    virtual float dameAnchoTexto(const std::string& texto, int fuente, float tamano) = 0;
    virtual void escribirXY(const std::string& texto, float x, float y) = 0;
    // The text one line below the text shown last, at the same x.
    virtual void continuarTexto(const std::string& texto) = 0;

    virtual void trasladar(float dx, float dy) = 0;
    virtual void rotar(float grados) = 0;

    virtual void fijarAnchoLinea(float ancho) = 0;
    virtual void moverA(float x, float y) = 0;
    virtual void trazarLineaA(float x, float y) = 0;
    virtual void dibujarRectangulo(float x, float y, float ancho, float alto) = 0;
    virtual void trazar() = 0;
    virtual void rellenar() = 0;
    virtual void rellenarYTrazar() = 0;
    virtual void fijarColorRelleno(float rojo, float verde, float azul) = 0;

    // Image handle of a JPEG file; -1 when it cannot be read.
    virtual int abrirJPEG(const std::string& ruta) = 0;
    virtual int dameAnchoImagen(int imagen) = 0;
    virtual int dameAltoImagen(int imagen) = 0;
    virtual void colocarImagen(int imagen, float x, float y, float escala) = 0;
    virtual void cerrarImagen(int imagen) = 0;
};
