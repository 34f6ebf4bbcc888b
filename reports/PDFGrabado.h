#pragma once

#include "PDF.h"

#include <string>
#include <vector>

// A PDF writer that records every call instead of drawing, for tests and for the
// drawing a document discards. Text widths are measured as a fixed share of the font
// size per character; images have the size set with ponTamanoImagen.
class PDFGrabado : public PDF {
public:
    struct Orden {
        std::string operacion;      // the PDF operation's name, e.g. "escribirXY"
        std::string texto;          // its text argument, if any
        std::vector<float> valores; // its numeric arguments, in order
    };

    int abrirFichero(const std::string& ruta) override;
    void cerrar() override;
    void fijarInfo(const std::string& clave, const std::string& valor) override;
    void empezarPagina(float ancho, float alto) override;
    void terminarPagina() override;
    int buscarFuente(const std::string& nombre, const std::string& codificacion,
                     int incrustar) override;
    void fijarFuente(int fuente, float tamano) override;
    float dameTamanoFuente() override;
    float dameAnchoTexto(const std::string& texto, int fuente, float tamano) override;
    void escribirXY(const std::string& texto, float x, float y) override;
    void continuarTexto(const std::string& texto) override;
    void trasladar(float dx, float dy) override;
    void rotar(float grados) override;
    void fijarAnchoLinea(float ancho) override;
    void moverA(float x, float y) override;
    void trazarLineaA(float x, float y) override;
    void dibujarRectangulo(float x, float y, float ancho, float alto) override;
    void trazar() override;
    void rellenar() override;
    void rellenarYTrazar() override;
    void fijarColorRelleno(float rojo, float verde, float azul) override;
    int abrirJPEG(const std::string& ruta) override;
    int dameAnchoImagen(int imagen) override;
    int dameAltoImagen(int imagen) override;
    void colocarImagen(int imagen, float x, float y, float escala) override;
    void cerrarImagen(int imagen) override;

    // abrirFichero answers -1 from now on.
    void ponFalloApertura(bool falla) { fallaApertura_ = falla; }
    // Width of one character as a share of the font size.
    void ponAnchoCaracter(float proporcion) { anchoCaracter_ = proporcion; }
    void ponTamanoImagen(int ancho, int alto) { anchoImagen_ = ancho; altoImagen_ = alto; }

    const std::vector<Orden>& dameOrdenes() const { return ordenes_; }
    // The font names looked up, by handle.
    const std::vector<std::string>& dameFuentes() const { return fuentes_; }
    // Texts shown, in order, with the font name and size in force.
    struct TextoMostrado {
        std::string texto;
        float x, y;
        std::string fuente;
        float tamano;
    };
    const std::vector<TextoMostrado>& dameTextos() const { return textos_; }
    void vaciar();

private:
    void grabar(const std::string& operacion, std::vector<float> valores = {},
                const std::string& texto = {});

    std::vector<Orden> ordenes_;
    std::vector<std::string> fuentes_;
    std::vector<TextoMostrado> textos_;
    int fuente_ = -1;
    float tamano_ = 0.0f;
    float xTexto_ = 0.0f, yTexto_ = 0.0f;
    float anchoCaracter_ = 0.5f;
    int anchoImagen_ = 100, altoImagen_ = 50;
    bool fallaApertura_ = false;
};
