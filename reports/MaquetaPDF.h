#pragma once

#include "PDF.h"
#include "common/ObjetoBase.h"
#include "PDFGrabado.h"

#include <ctime>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

// What the report documents share: the PDF writer they draw through (a discarded one
// once a file could not be opened), fonts looked up by name, texts fitted to a cell,
// logos of the library folder and the report reference.
class MaquetaPDF {
public:
    static constexpr float cm = 28.34f;
    static constexpr float margen = 71.9836f;   // M: left and right page margin

    // A column of a ruled report table: edges as distances from the table's right edge
    // (cm; a left edge below 0 is the table's left edge), captions and alignment of its
    // texts. A caption is shown at the cell's left (`etiqueta`) or centred; a second
    // caption (the unit) goes under the first.
    struct Columna {
        float izquierda, derecha;
        std::string titulo1, titulo2;
        char alineacion;          // 'L', 'R' or 'C'
        float recorte = -1;       // texts and a centred caption end here (cm) when set
        bool etiqueta = false;
        bool dosLineas = false;   // a left text too wide goes on two lines of its band (0.8 cm)
    };
    struct Tabla {
        std::vector<Columna> columnas;
        bool primeraCentrada;     // first caption centred in its column, else at its left
    };

    virtual ~MaquetaPDF();

    void escribirCentrado(float x0, float x1, float y, const std::string& texto);
    // Alignment "Izquierda", "Derecha" or "Centrado"; a text too wide is cut from its end.
    void escribirTextoAlineado(const std::string& texto, float x0, float x1, float y,
                               const std::string& alineacion);

    // The report reference of a moment and two draws of the generator.
    static std::string generarReferencia(const std::tm& momento, long r1, long r2);
    // The same for now and the next two draws of the process's long generator.
    static std::string generarReferencia();
    // Short date text "dd/mm/yyyy".
    static std::string fechaCorta(const std::tm& momento);
    static std::tm ahora();

    // The text cut at blanks into lines no wider than `ancho` as `medir` measures them; a
    // word wider than that stands alone on its line.
    static ListaTextos partirEnLineas(const std::string& texto, float ancho,
                                      const std::function<float(const std::string&)>& medir);

protected:
    // Draws through `pdf` (not owned), or into a PDF file of its own.
    MaquetaPDF(PDF& pdf, std::string carpetaLogos);
    explicit MaquetaPDF(std::string carpetaLogos);

    // False after telling the user `mensaje` once; the rest of the drawing is discarded.
    bool abrirFichero(const std::string& ruta, const std::string& mensaje);
    // Finishes the document and writes its file whole; false, after telling the user why,
    // when it was discarded or could not be written (the file that stood there is kept).
    bool cerrarDocumento();
    // The rest of the drawing goes nowhere.
    void descartar() { pdf_ = &descartado_; }
    PDF& pdf() { return *pdf_; }
    void usarFuente(const char* nombre, float tamano);
    void cambiarTamano(float tamano);
    // Looks a font up as the one texts are measured with, without selecting it.
    void medirCon(const char* nombre);
    float anchoTexto(const std::string& texto);
    void linea(float x0, float y0, float x1, float y1);
    void rectangulo(float x, float y, float ancho, float alto);
    // Places a JPEG centred on x = `centro` with its top at `y`, which ends at its lower
    // edge; when `saltar` begins a new page (and resets `y`) the image goes below the new
    // top. False, with nothing drawn, when the file does not exist.
    bool colocarImagenCentrada(const std::string& ruta, float escala, float centro, float& y,
                               const std::function<bool()>& saltar);
    // Ruled tables between `izquierda` and `derecha`: the header band (box, column rules,
    // bold 8 captions) with its lower edge at `y`, the column rules of a band, and the
    // texts of a row on its band (regular 8, 0.3 cm above the band's lower edge; a
    // two-line text 0.12 and 0.48 cm above it).
    void dibujarCabecera(const Tabla& tabla, float izquierda, float derecha, float y, float alto);
    void reglasTabla(const Tabla& tabla, float izquierda, float derecha, float y0, float y1);
    void celdasTabla(const Tabla& tabla, float izquierda, float derecha,
                     const ListaTextos& textos, float y);
    // The frames' table, the same in both report documents.
    static const Tabla& tablaMarcos();
    // The cells of a material's row: by its properties, or by its resistance alone.
    static ListaTextos celdasMaterial(const ListaTextos& fila);

    // Path of a logo of the library folder; false when there is none.
    bool existeLogo(const std::string& nombre, std::string& ruta) const;

private:
    std::string cortar(std::string texto, float disponible);
    // The longest start of `texto` that fits `disponible`, broken after a blank when one
    // fits, and the rest (blanks at the break dropped).
    std::pair<std::string, std::string> partir(const std::string& texto, float disponible);

    std::unique_ptr<PDF> propio_;
    PDF* pdf_;
    PDFGrabado descartado_;
    std::string carpetaLogos_;
    int fuente_ = -1;
};
