#pragma once

#include "PDF.h"

#include <hpdf.h>

#include <string>
#include <vector>

// The PDF writer over libharu. The file is written by `cerrar`, through a temporary file
// renamed over the old one; `abrirFichero` only checks that the folder takes a new file. Fonts are the standard ones, not embedded, in the
// WinAnsi encoding. Paint operations with no path pending do nothing, and transforms
// outside a page are skipped.
class PDFHaru : public PDF {
public:
    PDFHaru();
    ~PDFHaru() override;
    PDFHaru(const PDFHaru&) = delete;
    PDFHaru& operator=(const PDFHaru&) = delete;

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

    // Number of library errors met so far (a broken image, an operation out of place).
    int dameErrores() const { return errores_; }

private:
    static void alError(HPDF_STATUS error, HPDF_STATUS detalle, void* datos);
    HPDF_Font fuente(int indice) const;
    HPDF_Image imagen(int indice) const;
    void pintar(HPDF_STATUS (*operacion)(HPDF_Page));

    HPDF_Doc doc_ = nullptr;
    HPDF_Page pagina_ = nullptr;
    std::string ruta_;               // empty until a file could be created
    std::vector<HPDF_Font> fuentes_;
    std::vector<HPDF_Image> imagenes_;
    int fuente_ = -1;
    float tamano_ = 0.0f;
    float xTexto_ = 0.0f;            // start of the text shown last
    float yTexto_ = 0.0f;
    float anchoLinea_ = 1.0f;
    float rojo_ = 0.0f, verde_ = 0.0f, azul_ = 0.0f;
    bool rutaPendiente_ = false;
    int errores_ = 0;
};
