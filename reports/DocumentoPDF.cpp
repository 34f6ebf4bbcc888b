/*
 * Draws the pages of a report: a cover, then pages with a running header and footer holding
 * numbered headings, captions, table rows, colour legends and images. The drawing methods share a
 * cursor, xActual and yActual, measured from the bottom left corner, so moving down the page means
 * subtracting from yActual. escribirPortada stores the title and date that the header and footer
 * of later pages print, so it comes after abrir and before the first nuevaPagina. The boxed rows,
 * the marked rows and the borderless row all place their columns through bordesColumnas, and none
 * of them tests for the end of the page, which the caller does with comprobarSaltoPagina.
 */
#include "DocumentoPDF.h"

#include <cstdio>
#include <filesystem>

namespace {

// Patterns may use fewer than three conversions, as printf ignores surplus arguments; "%d. "
// simply never reads b and c. Output longer than 63 characters would be cut, which three integers
// with dots cannot reach.
std::string formato(const char* patron, int a, int b = 0, int c = 0) {
    char texto[64];
    std::snprintf(texto, sizeof texto, patron, a, b, c);
    return texto;
}

}  // namespace

DocumentoPDF::DocumentoPDF(PDF& pdf, std::string carpetaLogos)
    : MaquetaPDF(pdf, std::move(carpetaLogos)) {}

DocumentoPDF::DocumentoPDF(std::string carpetaLogos) : MaquetaPDF(std::move(carpetaLogos)) {}

DocumentoPDF::~DocumentoPDF() = default;

int DocumentoPDF::abrir(const std::string& fichero) {
    if (!abrirFichero(fichero, "No se puede crear la documentaci\xF3n. Puede ser que tenga el "
                               "fichero abierto\n"))
        return 0;
    pdf().fijarInfo("Title", "Movrel");
    pdf().fijarInfo("Creator", "Zenda");
    pdf().fijarInfo("Author", "QXD");
    return 1;
}

bool DocumentoPDF::cerrar() { return cerrarDocumento(); }

// Opens and closes its own page without going through nuevaPagina, so numeroPagina_ does not
// advance and the page after the cover is number 1. A missing entry is treated as an empty text.
void DocumentoPDF::escribirPortada(const ListaTextos& textos) {
    proyecto_ = textos.size() > 0 ? textos[0] : std::string();
    const std::string subtitulo = textos.size() > 1 ? textos[1] : std::string();
    fecha_ = fechaCorta(ahora());
    // This start height is used only when the logo is not found; with a logo, y becomes the height
    // at which the picture is placed, and the project lines hang below that instead.
    float y = altoPagina_ - margen;
    pdf().empezarPagina(anchoPagina_, altoPagina_);
    usarFuente("Helvetica-Bold", 12);
    pdf().fijarAnchoLinea(2);
    linea(margen, altoPagina_ - 4.2f * cm, anchoPagina_ - margen, altoPagina_ - 4.2f * cm);
    cambiarTamano(14);
    tituloCabecera_ = "Movrel: " + subtitulo;
    escribirTextoAlineado(subtitulo, margen, anchoPagina_ - margen, altoPagina_ - 3.8f * cm,
                          "Centrado");
    std::string logo;
    if (existeLogo("MOVREL.jpg", logo)) {
        const int imagen = pdf().abrirJPEG(logo);
        y = 0.4f * altoPagina_;
        // Centres the picture by taking half its scaled width from half the page width. On a 595
        // wide page an image 300 wide goes at 297 - 105 = 192, the page half being an integer
        // division.
        pdf().colocarImagen(imagen, anchoPagina_ / 2 - 0.7f * pdf().dameAnchoImagen(imagen) / 2,
                            y, 0.7f);
        pdf().cerrarImagen(imagen);
    }
    cambiarTamano(12);
    const float x = margen + cm;
    y -= 5 * altoLinea;
    y -= 18;
    pdf().escribirXY("Proyecto: " + proyecto_, x, y);
    y -= 18;
    pdf().escribirXY("Fecha: " + fecha_, x, y);
    pdf().fijarAnchoLinea(2);
    linea(margen, 3 * cm, anchoPagina_ - margen, 3 * cm);
    cambiarTamano(12);
    pdf().terminarPagina();
}

// The cursor is set after the header because escribirCabeceraPagina moves it into the footer. The
// number is printed before it is raised, so between pages numeroPagina_ holds the number of the
// next page. yTabla is not set here: it keeps the value terminarPagina gave it.
void DocumentoPDF::nuevaPagina() {
    pdf().empezarPagina(anchoPagina_, altoPagina_);
    escribirCabeceraPagina(numeroPagina_);
    ++numeroPagina_;
    yActual = altoPagina_ - 4.3f * cm;
    xActual = margen;
}

// Both heights go back to the top edge of the sheet. nuevaPagina then lowers yActual below the
// header, while yTabla stays at the edge until a table or section method places it.
void DocumentoPDF::terminarPagina() {
    pdf().terminarPagina();
    yActual = yTabla = static_cast<float>(altoPagina_);
}

// Draws the footer too, and leaves the cursor, the font and the line width changed. Whoever writes
// next has to set its own position, as nuevaPagina does.
void DocumentoPDF::escribirCabeceraPagina(int numero) {
    usarFuente("Helvetica", 10);
    pdf().fijarAnchoLinea(1);
    linea(margen, altoPagina_ - 2.7f * cm, anchoPagina_ - margen, altoPagina_ - 2.7f * cm);
    std::string logo;
    if (existeLogo("logoMOVRELCABE.jpg", logo)) {
        const int imagen = pdf().abrirJPEG(logo);
        pdf().colocarImagen(imagen, margen, altoPagina_ - 2.5f * cm, 1);
        pdf().cerrarImagen(imagen);
    }
    escribirTextoAlineado(tituloCabecera_, margen + 1.5f * cm, anchoPagina_ - margen,
                          altoPagina_ - 2.5f * cm, "Izquierda");
    linea(margen, 1.5f * cm, anchoPagina_ - margen, 1.5f * cm);
    xActual = margen + 0.3f * cm;
    yActual = cm;
    pdf().escribirXY("Fecha: " + fecha_, xActual, yActual);
    xActual = anchoPagina_ - margen - 1.7f * cm;
    pdf().escribirXY(formato("P\xE1gina: %d", numero), xActual, yActual);
    // The break limit, 7.7 cm from the bottom edge, from which the two page tests take a further
    // 50 or 60 points. It is 0 until the first page with a header has been begun.
    limiteInferior = 2.7f * cm + 5 * cm;
}

void DocumentoPDF::fijarOrientacion(int modo) {
    if (modo == 1) {
        // The shift needs the width as it was before the swap, 595 when coming from portrait, so
        // it has to run ahead of the assignments below. Those also change anchoUtil(), and with it
        // the width of tables and headings.
        pdf().trasladar(anchoPagina_, 0);
        pdf().rotar(90);
        anchoPagina_ = 842;
        altoPagina_ = 595;
    } else {
        pdf().rotar(-90);
        pdf().trasladar(-anchoPagina_, 0);
        anchoPagina_ = 595;
        altoPagina_ = 842;
    }
}

// Advances the counters as well as building the text, so it must be called exactly once per
// heading. After 1.3.2, level 0 gives "2. ", then level 1 "2.1. ", then level 2 "2.1.1. ", or
// "2.1.1 " without the final dot. Any level other than 0 or 1 counts as a subsection. The figure
// counter is not touched here and runs on across chapters.
std::string DocumentoPDF::prefijoTitulo(int nivel, bool puntoFinal) {
    if (nivel == 0) {
        ++contadorCapitulo;
        contadorSeccion = contadorSubseccion = 0;
        return formato("%d. ", contadorCapitulo);
    }
    if (nivel == 1) {
        ++contadorSeccion;
        contadorSubseccion = 0;
        return formato("%d.%d. ", contadorCapitulo, contadorSeccion);
    }
    ++contadorSubseccion;
    return formato(puntoFinal ? "%d.%d.%d. " : "%d.%d.%d ", contadorCapitulo, contadorSeccion,
                   contadorSubseccion);
}

// Writes at the cursor and moves it down: 2.5 lines for a heading that fits on one line, 3.5 for
// one that needs two. No heading gets a third line, so the second one may be of any length.
void DocumentoPDF::escribirTitulo(const std::string& texto, int nivel) {
    const float A = anchoUtil();
    xActual = margen;
    yActual -= altoLinea;
    const std::string prefijo = prefijoTitulo(nivel, true);
    pdf().fijarAnchoLinea(nivel == 0 ? 2 : 1);
    usarFuente("Helvetica-Bold", 14);
    const float wp = anchoTexto(prefijo);
    const float wt = anchoTexto(texto);
    const float x = margen + 0.3f * cm;
    pdf().escribirXY(prefijo, x, yActual + 0.2f * cm);
    if (wp + wt <= A) {
        pdf().escribirXY(texto, x + wp, yActual + 0.2f * cm);
        linea(margen, yActual, A + margen, yActual);
        yActual -= 1.5f * altoLinea;
    } else {
        // Searches backwards for the last space whose preceding text still fits beside the number.
        // If there is none, corte stays 0, the first line holds only the number and the whole text
        // goes on the second.
        std::size_t corte = 0;
        for (std::size_t n = texto.size() - 1; n > 0; --n)
            if (texto[n] == ' ' && A - wp - 2 > anchoTexto(texto.substr(0, n))) {
                corte = n;
                break;
            }
        if (corte > 0)
            pdf().escribirXY(texto.substr(0, corte), x + wp, yActual + 0.2f * cm);
        pdf().escribirXY(texto.substr(corte), x + wp, yActual + 0.2f * cm - altoLinea);
        linea(margen, yActual - altoLinea, A + margen, yActual - altoLinea);
        yActual -= altoLinea + 1.5f * altoLinea;
    }
    // Body font for what follows; escribirTextoSangrado sets none of its own and writes with
    // whatever is current.
    usarFuente("Helvetica", 12);
}

// Unlike escribirTitulo, this leaves xActual and yActual alone, so the caller must place whatever
// comes under the heading. It advances the same counters, and a level 2 number has no final dot.
void DocumentoPDF::escribirTituloEnPosicion(const std::string& texto, int nivel, float x,
                                            float y) {
    pdf().fijarAnchoLinea(1);
    const float A = anchoUtil();
    const std::string prefijo = prefijoTitulo(nivel, false);
    if (nivel == 0) {
        pdf().dibujarRectangulo(x, y, A, 0.7f * cm);
        pdf().trazar();
    } else {
        linea(x, y, A + margen, y);
    }
    usarFuente("Helvetica-Bold", 14);
    const float wp = anchoTexto(prefijo);
    pdf().escribirXY(prefijo, x + 0.3f * cm, y + 0.2f * cm);
    // Drops characters from the end until the head fits, so the cut may fall inside a word. If not
    // even one character fits, n reaches 0 and the whole text goes on the second line.
    std::size_t n = texto.size();
    if (anchoTexto(texto) > A - wp)
        while (n > 0 && !(anchoTexto(texto.substr(0, n)) < A - wp - 2))
            --n;
    pdf().escribirXY(texto.substr(0, n), x + 0.3f * cm + wp, y + 0.2f * cm);
    if (n < texto.size())
        pdf().escribirXY(texto.substr(n), x + 0.3f * cm + wp, y + 0.2f * cm - altoLinea);
    medirCon("Helvetica");
}

// The cursor is lowered first and the text is then placed one line above it, so the caption lands
// where the cursor stood on entry. In total the cursor falls 2.5 lines.
void DocumentoPDF::escribirPieFigura(const std::string& texto) {
    pdf().fijarAnchoLinea(1);
    xActual = margen;
    yActual -= altoLinea;
    ++contadorFigura;
    char prefijo[64];
    std::snprintf(prefijo, sizeof prefijo, "Figura %d.%d: ", contadorCapitulo, contadorFigura);
    usarFuente("Helvetica-Oblique", 8);
    escribirTextoAlineado(prefijo + texto, margen, anchoPagina_ - margen, yActual + altoLinea,
                          "Centrado");
    yActual -= 1.5f * altoLinea;
    usarFuente("Helvetica", 12);
}

// The indent is in centimetres from the edge of the sheet, not from the margin.
void DocumentoPDF::escribirTextoSangrado(const std::string& texto1, const std::string& texto2,
                                         double sangria) {
    xActual = static_cast<float>(sangria * cm);
    pdf().escribirXY(texto1 + texto2, xActual, yActual);
    yActual -= altoLinea;
}

void DocumentoPDF::escribirTextoSangradoTamano(const std::string& etiqueta,
                                               const std::string& texto, double sangria,
                                               int tamano) {
    if (comprobarSaltoPagina())
        yActual -= 0.8f * cm;
    const float anterior = pdf().dameTamanoFuente();
    usarFuente("Helvetica", static_cast<float>(tamano));
    pdf().escribirXY(etiqueta + texto, static_cast<float>(sangria * cm), yActual);
    yActual -= altoLinea;
    // The earlier size comes back as whole points, so 10.5 returns as 10; the font itself stays
    // Helvetica.
    cambiarTamano(static_cast<float>(static_cast<int>(anterior)));
}

void DocumentoPDF::fijarColor(float rojo, float verde, float azul) {
    pdf().fijarColorRelleno(rojo, verde, azul);
    pdf().rellenar();
}

// The cursor falls only by the 0.25 cm of the swatch, so the caller adds any gap wanted before the
// next entry. Black is restored before the text because PDF paints letters with the fill colour.
void DocumentoPDF::escribirLeyendaColor(const std::string& texto, float rojo, float verde,
                                        float azul) {
    fijarColor(rojo, verde, azul);
    xActual = margen;
    yActual -= 0.25f * cm;
    pdf().dibujarRectangulo(margen, yActual, 0.25f * cm, 0.25f * cm);
    pdf().rellenarYTrazar();
    cambiarTamano(8);
    fijarColor(0, 0, 0);
    escribirTextoAlineado(texto, margen + cm, anchoPagina_ - margen, yActual, "Izquierda");
    cambiarTamano(12);
    xActual = margen;
}

// Turns width fractions of anchoUtil() into column edges, one more edge than there are columns.
// Fractions 0.5, 0.25 and 0.25 of a width of 400 from x0 = 50 give 50, 250, 350 and 450. The
// result holds at least x0, so taking 1 from its size cannot wrap round.
std::vector<float> DocumentoPDF::bordesColumnas(const std::vector<double>& anchos,
                                                float x0) const {
    std::vector<float> bordes{x0};
    for (double f : anchos)
        bordes.push_back(bordes.back() + static_cast<float>(f) * anchoUtil());
    return bordes;
}

// Vertical rules across the row band at the left edge of every column but the first,
// and at the right edge of the last when asked.
void DocumentoPDF::reglasColumnas(const std::vector<float>& bordes, float yBanda, bool ultima) {
    // With three columns there are four edges: rules go at edges 1 and 2, and at 3 as well when
    // the last is asked for. A row inside a full box leaves it out, as the box already draws that
    // side.
    const std::size_t fin = ultima ? bordes.size() : bordes.size() - 1;
    for (std::size_t i = 1; i < fin; ++i)
        linea(bordes[i], yBanda, bordes[i], yBanda + altoLinea);
}

// A row boxed over the whole band with rules between its columns; each text placed in
// its cell from `sangria` after the cell's left edge, `bajada` below the cursor.
void DocumentoPDF::filaEnCaja(const char* fuente, const ListaTextos& textos,
                              const std::vector<double>& anchos, float sangria, float bajada,
                              bool centrada) {
    usarFuente(fuente, 8);
    // The band starts 0.2 cm under the text's base line, leaving room for descenders inside the
    // box.
    const float banda = yActual - 0.2f * cm;
    const auto b = bordesColumnas(anchos, margen);
    rectangulo(margen, banda, anchoUtil(), altoLinea);
    reglasColumnas(b, banda, false);
    // Texts beyond the last column are dropped, and columns without a text stay empty. In rows
    // that are not centred the first column is set left and the others right.
    for (std::size_t i = 0; i < textos.size() && i + 1 < b.size(); ++i)
        escribirTextoAlineado(textos[i], b[i] + sangria, b[i + 1], yActual - bajada,
                              centrada ? "Centrado" : i == 0 ? "Izquierda" : "Derecha");
    yActual -= altoLinea;
}

void DocumentoPDF::escribirCabeceraTabla(const ListaTextos& textos,
                                         const std::vector<double>& anchos) {
    filaEnCaja("Helvetica-Bold", textos, anchos, 0, 0.1f * cm, true);
}

void DocumentoPDF::escribirCabeceraTablaPrimeraLibre(const ListaTextos& textos,
                                                     const std::vector<double>& anchos) {
    usarFuente("Helvetica-Bold", 8);
    const float banda = yActual - 0.2f * cm;
    const auto b = bordesColumnas(anchos, margen);
    // Without widths there is no first column to leave out, and the box takes the whole width.
    const float w0 = b.size() > 1 ? b[1] - b[0] : 0.0f;
    pdf().dibujarRectangulo(margen + w0, banda, anchoUtil() - w0, altoLinea);
    pdf().trazar();
    reglasColumnas(b, banda, false);
    for (std::size_t i = 0; i < textos.size() && i + 1 < b.size(); ++i) {
        const float y = i == 0 ? yActual - 0.5f * altoLinea - 0.1f * cm
                               : yActual - 0.1f * altoLinea;
        escribirTextoAlineado(textos[i], b[i], b[i + 1], y, "Centrado");
    }
    yActual -= altoLinea;
}

// Only the cells flagged "Si" are boxed; flagged texts sit on the row, the others half a
// row lower, between the two rows of a header.
void DocumentoPDF::filaMarcada(const char* fuente, const ListaTextos& textos,
                               const std::vector<double>& anchos, const ListaTextos& marcas) {
    usarFuente(fuente, 8);
    const float banda = yActual - 0.2f * cm;
    const auto b = bordesColumnas(anchos, margen);
    // Only the exact text "Si" marks a cell; a marks list shorter than the columns leaves the rest
    // unmarked.
    auto marcada = [&](std::size_t i) { return i < marcas.size() && marcas[i] == "Si"; };
    for (std::size_t i = 0; i + 1 < b.size(); ++i)
        if (marcada(i)) {
            pdf().dibujarRectangulo(b[i], banda, b[i + 1] - b[i], altoLinea);
            pdf().trazar();
        }
    // The right edge is asked for here because no box surrounds the whole row.
    reglasColumnas(b, banda, true);
    for (std::size_t i = 0; i < textos.size() && i + 1 < b.size(); ++i)
        escribirTextoAlineado(textos[i], b[i], b[i + 1],
                              marcada(i) ? yActual : yActual - 0.5f * altoLinea, "Centrado");
    yActual -= altoLinea;
}

void DocumentoPDF::escribirCabeceraTablaMarcada(const ListaTextos& textos,
                                                const std::vector<double>& anchos,
                                                const ListaTextos& marcas) {
    filaMarcada("Helvetica-Bold", textos, anchos, marcas);
}

void DocumentoPDF::escribirFilaTablaMarcada(const ListaTextos& textos,
                                            const std::vector<double>& anchos,
                                            const ListaTextos& marcas) {
    filaMarcada("Helvetica", textos, anchos, marcas);
}

void DocumentoPDF::escribirFilaTabla(const ListaTextos& textos,
                                     const std::vector<double>& anchos) {
    filaEnCaja("Helvetica", textos, anchos, 0.3f * cm, 0.15f * altoLinea, false);
}

void DocumentoPDF::escribirFilaSinBorde(const ListaTextos& textos,
                                        const std::vector<double>& anchos) {
    usarFuente("Helvetica", 10);
    const auto b = bordesColumnas(anchos, margen + 0.5f * cm);
    for (std::size_t i = 0; i < textos.size() && i + 1 < b.size(); ++i)
        escribirTextoAlineado(textos[i], b[i], b[i + 1], yActual, "Izquierda");
    yActual -= altoLinea;
}

void DocumentoPDF::insertarImagen(const std::string& ruta, float escala) {
    // The page test goes in as a callback because starting a page is this class's work. If the
    // placing fails, the line feed below is skipped.
    if (!colocarImagenCentrada(ruta, escala, static_cast<float>(anchoPagina_ / 2), yActual,
                               [this] { return comprobarSaltoPaginaImagen(); }))
        return;
    yActual -= altoLinea;
    xActual = margen;
}

// Tests yActual, not yTabla, and returns true so that the caller can repeat its table header.
// After a break yTabla lies 0.8 cm above the top edge, so it must be brought down before drawing:
// seccionDescripcion takes off 4.8 cm and so writes 4 cm below the edge.
bool DocumentoPDF::comprobarSaltoPagina() {
    if (!(limiteInferior - 50 > yActual))
        return false;
    terminarPagina();
    nuevaPagina();
    yTabla += 0.8f * cm;
    return true;
}

// Lets the cursor go 10 points lower than comprobarSaltoPagina does, and leaves yTabla at the top
// edge after a break.
bool DocumentoPDF::comprobarSaltoPaginaImagen() {
    if (!(limiteInferior - 60 > yActual))
        return false;
    terminarPagina();
    nuevaPagina();
    return true;
}

