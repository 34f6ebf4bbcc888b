/*
 * Builds a building energy report on 595 x 842 point pages: a cover, then framed pages with
 * numbered headings, tables, notes and a checklist. Two heights share the layout, yFila for the
 * next baseline or row and yActual for the page-break test, and both fall towards limiteInferior
 * because PDF heights grow upwards. The calls go abrir, escribirPortada, which stores the project
 * data that later page headers print, then nuevaPagina, the sections, and cerrar. Table rows
 * marked "SI" are remembered as they are written, so the checklist has to come after them. The
 * edition number and the Chile flag pick titles, logos and wording.
 */
#include "DocumentoPDFZenda.h"

#include "platform/FicheroTexto.h"
#include "platform/PuertoUI.h"
#include "platform/Rutas.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

namespace {

using Tabla = DocumentoPDFZenda::Tabla;

const Tabla tablaEspacios{{{-1, 11, "Nombre", "", 'L'},
                           {11, 8.5f, "Planta", "", 'L'},
                           {8.5f, 4.5f, "Uso", "", 'L'},
                           {4.5f, 2.5f, "Clase", "higrom\xE9trica", 'R'},
                           {2.5f, 1.25f, "\xC1rea", "(m\xB2)", 'R'},
                           {1.25f, 0, "Altura", "(m)", 'R'}},
                          true};
const Tabla tablaHumedad{{{-1, 9, "Nombre", "", 'L'},
                          {9, 6, "kg/h", "", 'R'},
                          {6, 3, "Tasa", "", 'R'},
                          {3, 0, "Humedad", "relativa", 'R'}},
                         false};
const Tabla tablaResultados{{{-1, 12, "Espacios", "", 'L'},
                             {12, 10, "\xC1rea", "(m\xB2)", 'R'},
                             {10, 8, "N\xBA espacios", "iguales", 'R'},
                             {8, 6, "Calefacci\xF3n", "% de max", 'R'},
                             {6, 4, "Calefacci\xF3n", "% de ref", 'R'},
                             {4, 2, "Refrigeraci\xF3n", "% de max", 'R'},
                             {2, 0, "Refrigeraci\xF3n", "% de ref", 'R'}},
                            false};
const Tabla tablaComposicion{{{-1, 9.25f, "Nombre", "", 'L', 10},
                              {9.25f, 7.75f, "U", "(W/m\xB2K)", 'R'},
                              {7.75f, 1.5f, "Material", "", 'L', -1, false, true},
                              {1.5f, 0, "Espesor", "(m)", 'R'}},
                             false};
// The last column, from 0.75 to 0, is filled by escribirFilasMateriales with its own 0.75 cm
// offset. A change to its width has to be made in both places.
const Tabla tablaMateriales{{{-1, 9.2f, "Nombre", "", 'L', -1, false, true},
                             {9.2f, 7.55f, "K", "(W/mK)", 'R'},
                             {7.55f, 5.9f, "e", "(kg/m\xB3)", 'R'},
                             {5.9f, 4.25f, "cp", "(J/kgK)", 'R'},
                             {4.25f, 2.6f, "R", "(m\xB2K/W)", 'C'},
                             {2.6f, 0.75f, "Z", "(m\xB2sPa/Kg)", 'R'},
                             {0.75f, 0, "Just.", "", 'C'}},
                            true};
const Tabla tablaVidrios{{{-1, 6, "Nombre", "", 'L', 4, false, true},
                          {6, 3.5f, "U", "(W/m\xB2K)", 'R'},
                          {3.5f, 1, "Factor solar", "", 'R'},
                          {1, 0, "Just.", "", 'C'}},
                         false};

// A fraction written with either decimal separator.
float fraccion(std::string texto) {
    // "0,25" becomes "0.25" and gives a quarter. Text that does not start with a number gives 0,
    // which makes a column of no width.
    std::replace(texto.begin(), texto.end(), ',', '.');
    return std::strtof(texto.c_str(), nullptr);
}

// Kinds of the requirement log, in the order the chapter lists them, with their notice.
struct TipoRequerimiento {
    // Compared letter by letter with the kind read from the log, so accents and capitals count:
    // the last entry has TERMICOS without an accent. An entry whose kind is not in the list below
    // is not printed.
    const char* tipo;
    // Index into the avisos table of escribirAvisoRequerimiento, not a position in this list. The
    // chapter prints notices 3, 2, 0, 1, 4 in that order.
    int aviso;
};
constexpr TipoRequerimiento ordenRequerimientos[] = {
    {"REQUERIMIENTOS M\xCDNIMOS", 3},
    {"PERMEABILIDAD", 2},
    {"CONDENSACIONES SUPERFICIALES", 0},
    {"CONDENSACIONES INTERSTICIALES", 1},
    {"CONDENSACIONES SUPERFICIALES EN PUENTES TERMICOS", 4},
};

}  // namespace

// Writes into a PDF object owned by the caller's side of the call. The base class is initialised
// before the members, so it reads carpetas.lib before carpetas is moved from; reading the
// parameter after that move would find it emptied.
DocumentoPDFZenda::DocumentoPDFZenda(PDF& pdf, CarpetasInforme carpetas, int edicion, bool chile)
    : MaquetaPDF(pdf, carpetas.lib), carpetas_(std::move(carpetas)), edicion_(edicion),
      chile_(chile) {
    iniciar();
}

DocumentoPDFZenda::DocumentoPDFZenda(CarpetasInforme carpetas, int edicion, bool chile)
    : MaquetaPDF(carpetas.lib), carpetas_(std::move(carpetas)), edicion_(edicion),
      chile_(chile) {
    iniciar();
}

DocumentoPDFZenda::~DocumentoPDFZenda() = default;

// Shared by both constructors, so that the table margins and row height are set before a method
// uses them.
void DocumentoPDFZenda::iniciar() {
    recalcularMargenes();
}

// Tables sit half a centimetre inside the page margin on both sides, which is why the width loses
// one whole centimetre. Table headers call this again, so a change of margen takes effect from the
// next table on. Several methods write the row height as 0.8 cm instead of altoLinea, and the two
// must stay equal for rows to join.
void DocumentoPDFZenda::recalcularMargenes() {
    anchoTabla_ = 595 - 2 * margen - cm;
    altoLinea = 0.8f * cm;
    margenTabla_ = margen + 0.5f * cm;
}

bool DocumentoPDFZenda::abrir(const std::string& nombre) {
    // The name must be a plain file name inside the documents folder. Path separators are refused,
    // and so is ".." anywhere in it, so "casa..v2" fails too. The document is dropped before
    // returning false.
    if (nombre.find('/') != std::string::npos || nombre.find('\\') != std::string::npos ||
        nombre.find("..") != std::string::npos) {
        damePuertoUI().mostrar("El nombre \"" + nombre +
                                   "\" no se puede usar como nombre de fichero",
                               "Error", PuertoUI::Icono::error);
        descartar();
        return false;
    }
    if (!abrirFichero(resolverRuta(carpetas_.doc, nombre + ".pdf"),
                      "No se puede crear la documentaci\xF3n. Puede ser que el fichero ya este "
                      "abierto\n"))
        return false;
    const char* titulo = nullptr;
    const char* creador = nullptr;
    // Editions 0, 1, 4 and 7 have a title and creator of their own. With another number both
    // pointers stay null and just the author is written.
    switch (edicion_) {
    case 0: titulo = "ZENDA"; creador = "ZENDA"; break;
    case 1: titulo = "Movrel"; creador = "Zenda"; break;
    case 4: titulo = "Certificaci\xF3n Energ\xE9tica"; creador = "VASTRON_V"; break;
    case 7:
        titulo = "Comportamiento T\xE9rmico de Carpinterias y Acristalamientos";
        creador = "QUERANTA";
        break;
    default: break;
    }
    if (titulo) {
        pdf().fijarInfo("Title", titulo);
        pdf().fijarInfo("Creator", creador);
    }
    pdf().fijarInfo("Author", "QXD");
    return true;
}

bool DocumentoPDFZenda::cerrar() { return cerrarDocumento(); }

// The header of later pages prints the project, locality, region, date and reference stored here,
// so the cover has to be written before the first nuevaPagina. The page is opened directly on the
// PDF, which leaves it without header and footer and does not advance the page number.
void DocumentoPDFZenda::escribirPortada(const ListaTextos& t) {
    // A list shorter than expected gives empty texts instead of a read past its end. The positions
    // used, 0, 1 and 7, are the same ones escribirDatosGenerales reads.
    auto entrada = [&](std::size_t i) { return i < t.size() ? t[i] : std::string(); };
    proyecto_ = entrada(0);
    fecha_ = fechaCorta(ahora());
    localidad_ = entrada(1);
    comunidad_ = entrada(7);
    if (edicion_ == 0 || edicion_ == 1 || edicion_ == 4)
        referencia_ = generarReferencia();
    pdf().empezarPagina(595, 842);
    usarFuente("Helvetica-Bold", 12);
    pdf().fijarAnchoLinea(2);
    linea(margen, 842 - 4.2f * cm, 595 - margen, 842 - 4.2f * cm);
    tituloPortada();
    // Without a logo the text block starts where it would below one.
    yFila = edicion_ == 1 ? 0.4f * 842 : 842 - 14 * cm;
    // The order matters: logoPortada may lower yFila, and datosPortada starts its lines from the
    // value it leaves.
    logoPortada();
    datosPortada();
    piePortada();
    pdf().terminarPagina();
}

// The edition's title over the cover's upper rule (the locality's name in edition 1).
void DocumentoPDFZenda::tituloPortada() {
    if (edicion_ == 0 || edicion_ == 4) {
        usarFuente("Helvetica-Bold", 24);
        if (chile_) {
            escribirTextoAlineado("Certificaci\xF3n de Comportamiento", margen, 595 - margen,
                                  842 - 2.8f * cm, "Centrado");
            escribirTextoAlineado("T\xE9rmico de la Edificaci\xF3n", margen, 595 - margen,
                                  842 - 3.8f * cm, "Centrado");
        } else {
            // The literals are cut after the escapes because a hex escape takes in every hex digit
            // that follows. Joined, "\xF3" and the "d" of "digo" would be read as one larger
            // number.
            pdf().escribirXY(edicion_ == 0 ? "C\xF3" "digo T\xE9" "cnico de la Edificaci\xF3n"
                                           : "Calificaci\xF3n Energ\xE9tica",
                             1.5f * margen, 842 - 3.8f * cm);
        }
    } else if (edicion_ == 1 || edicion_ == 7) {
        usarFuente("Helvetica-Bold", 14);
        escribirTextoAlineado(edicion_ == 1 ? localidad_
                                            : "Comportamiento T\xE9rmico de Carpinter\xED" "as y "
                                              "Acristalamientos",
                              margen, 595 - margen, 842 - 3.8f * cm, "Centrado");
    }
}

// The edition's logo from the library folder, when there; below yFila it moves the
// text block down by a quarter of its height.
void DocumentoPDFZenda::logoPortada() {
    const char* logo = edicion_ == 0   ? "VLogo.jpg"
                       : edicion_ == 1 ? "MOVREL.jpg"
                       : edicion_ == 4 ? "LogoV.jpg"
                       : edicion_ == 7 ? "logoPo.jpg"
                                       : nullptr;
    std::string ruta;
    // Without a logo yFila keeps the value escribirPortada gave it, so the text below still has
    // its place.
    if (!logo || !existeLogo(logo, ruta))
        return;
    const int imagen = pdf().abrirJPEG(ruta);
    const float ancho = static_cast<float>(pdf().dameAnchoImagen(imagen));
    const float alto = static_cast<float>(pdf().dameAltoImagen(imagen));
    if (edicion_ == 1) {
        // 336.8 is 0.4 x 842, the yFila that escribirPortada sets for edition 1. The logo stands
        // on that height and the text runs down from it, so yFila needs no change here. The two
        // numbers must be altered together.
        pdf().colocarImagen(imagen, 297 - 0.7f * ancho / 2, 336.8f, 0.7f);
    } else {
        // Half the drawn width is taken from 297, the middle of the page: an image 200 wide is
        // drawn 100 wide and starts at 297 - 50 = 247.
        pdf().colocarImagen(imagen, 297 - 0.5f * ancho / 2, yFila - 2 * cm, 0.5f);
        yFila -= alto / 4;
    }
    pdf().cerrarImagen(imagen);
}

// Project and date, and for the verification report its locality and region, right
// aligned one under the other from yFila.
void DocumentoPDFZenda::datosPortada() {
    usarFuente("Helvetica-Bold", 12);
    xActual = margen + cm;
    std::vector<std::string> lineas = {"Proyecto: " + proyecto_, "Fecha: " + fecha_};
    if (edicion_ == 0) {
        lineas.push_back((chile_ ? "Ciudad: " : "Localidad: ") + localidad_);
        lineas.push_back((chile_ ? "Regi\xF3n: " : "Comunidad: ") + comunidad_);
    }
    // A local copy goes down 18 points a line, the first line included, so yFila itself is left as
    // it was.
    float y = yFila;
    for (const auto& l : lineas) {
        y -= 18;
        escribirTextoAlineado(l, xActual, 595 - margen, y, "Derecha");
    }
}

// The lower rule, with the ministry's line under it in the Chile verification report.
void DocumentoPDFZenda::piePortada() {
    pdf().fijarAnchoLinea(2);
    linea(margen, 3 * cm, 595 - margen, 3 * cm);
    if (edicion_ == 0 && chile_) {
        usarFuente("Helvetica-Bold", 8);
        pdf().escribirXY("Ministerio de Vivienda y Urbanismo - Gobierno de Chile", margen,
                         2.7f * cm);
    }
    usarFuente("Helvetica-Bold", 12);
}

// Sets yFila to the top of the body but leaves yActual alone, which after terminarPagina is 842.
// Code that goes on from yActual must first set it to yFila. The current page must have been ended
// before.
void DocumentoPDFZenda::nuevaPagina() {
    pdf().empezarPagina(595, 842);
    escribirCabeceraPagina(numeroPagina_);
    // Raised after the header is drawn, so the header shows the number of the page it stands on.
    ++numeroPagina_;
    yFila = arribaCuerpo;
    xActual = margen;
}

void DocumentoPDFZenda::terminarPagina() {
    pdf().terminarPagina();
    // Both heights go to the top edge of the sheet, so a break test made before the next page is
    // laid out cannot fire on the old position.
    yActual = yFila = 842;
}

// Draws the frame and footer of a page, and also sets limiteInferior, the height the break tests
// compare with. It leaves Helvetica 12 as the font, so a method that may break the page has to
// choose its own font after the break test, not before.
void DocumentoPDFZenda::escribirCabeceraPagina(int numero) {
    usarFuente("Helvetica", 8);
    pdf().fijarAnchoLinea(1);
    const float ancho = 595 - 2 * margen;
    const float base = 842 - 3.2f * cm;
    rectangulo(margen, base, ancho, 1.7f * cm);
    rectangulo(margen, base, 3.3f * cm, 1.7f * cm);
    rectangulo(margen + 3.3f * cm, base, 7 * cm, 0.85f * cm);
    // The boxes of the lower half lie side by side: 3.3 cm for the logo and 7 cm for the locality
    // bring this one to 10.3 cm, and it takes what is left up to the right margin.
    rectangulo(margen + 10.3f * cm, base, 595 - margen - (margen + 10.3f * cm), 0.85f * cm);
    const char* logo = chile_ ? "logoChile.jpg" : edicion_ == 4 ? "logoVa.jpg" : "logo.jpg";
    std::string ruta;
    // The logo at the left of its box, the edition's three lines beside it: drawn over
    // them, the logo hid "Opción".
    const float medio = base + 0.85f * cm;
    if (existeLogo(logo, ruta)) {
        const int imagen = pdf().abrirJPEG(ruta);
        pdf().colocarImagen(imagen, margen + 3, medio - 9, 0.05f);
        pdf().cerrarImagen(imagen);
    }
    // Stays null for editions other than 0 and 4, and the loop below then writes nothing. Each
    // array needs three entries, which is why the second one is filled up with an empty text.
    const char* const* lineas = nullptr;
    static const char* const he1[] = {" HE-1", "Opci\xF3n", "General"};
    static const char* const cal[] = {"Calificaci\xF3n", "Energ\xE9tica", ""};
    if (edicion_ == 0)
        lineas = he1;
    else if (edicion_ == 4)
        lineas = cal;
    // The baselines are 11 points apart around the middle of the box: 9 above it, then 2 and 13
    // below it.
    for (int i = 0; lineas && i < 3; ++i)
        pdf().escribirXY(lineas[i], margen + 1.7f * cm, medio + 9 - 11 * i);
    pdf().escribirXY("Proyecto", margen + 3.5f * cm, 842 - 1.8f * cm);
    pdf().escribirXY(proyecto_, margen + 5.2f * cm, 842 - 2.2f * cm);
    pdf().escribirXY(chile_ ? "Ciudad" : "Localidad", margen + 3.5f * cm, 842 - 2.7f * cm);
    pdf().escribirXY(localidad_, margen + 5.2f * cm, 842 - 3.1f * cm);
    pdf().escribirXY(chile_ ? "Regi\xF3n" : "Comunidad", margen + 10.5f * cm, 842 - 2.7f * cm);
    pdf().escribirXY(comunidad_, margen + 12.2f * cm, 842 - 3.1f * cm);
    rectangulo(margen, 2.1f * cm, ancho, 0.5f * cm);
    // The footer frame reaches up to 2.6 cm. The limit at 5.5 cm leaves 2.9 cm above it, because
    // several callers test before they step down: a row begun exactly at the limit ends at 4.7 cm
    // and still clears the frame.
    limiteInferior = 5.5f * cm;
    pdf().escribirXY("Fecha: " + fecha_, margen + 0.3f * cm, 2.2f * cm);
    pdf().escribirXY("Ref: " + referencia_, margen + ancho / 2 - cm, 2.2f * cm);
    char pagina[32];
    std::snprintf(pagina, sizeof pagina, "P\xE1gina: %d", numero);
    pdf().escribirXY(pagina, 595 - margen - 1.7f * cm, 2.2f * cm);
    usarFuente("Helvetica", 12);
}

// Tests yActual, not yFila, and a position exactly on the limit still fits. After a break yFila is
// the top of the body, while yActual is left 0.8 cm above the sheet's upper edge. A caller that
// continues from yActual must therefore replace it when this returns true, as bajarConSalto does.
bool DocumentoPDFZenda::comprobarSaltoPagina() {
    if (!(limiteInferior > yActual))
        return false;
    terminarPagina();
    nuevaPagina();
    yActual += 0.8f * cm;
    return true;
}

bool DocumentoPDFZenda::comprobarSaltoPaginaImagen() {
    // Images are tested by yFila and may start up to 60 points lower than text may.
    if (!(limiteInferior - 60 > yFila))
        return false;
    terminarPagina();
    nuevaPagina();
    return true;
}

// Gives the number and also uses it up: a call raises its own level's counter and sets the deeper
// ones to zero. Call it once for a heading that is really printed. After chapter 2, a level 1 call
// gives "2.1. " and a level 2 call then gives "2.1.1 ", without a final dot; the next level 1 call
// gives "2.2. ".
std::string DocumentoPDFZenda::prefijoTitulo(int nivel) {
    char texto[48];
    if (nivel == 0) {
        ++contadorCapitulo;
        contadorSeccion = contadorSubseccion = 0;
        std::snprintf(texto, sizeof texto, "%d. ", contadorCapitulo);
    } else if (nivel == 1) {
        ++contadorSeccion;
        contadorSubseccion = 0;
        std::snprintf(texto, sizeof texto, "%d.%d. ", contadorCapitulo, contadorSeccion);
    } else {
        ++contadorSubseccion;
        std::snprintf(texto, sizeof texto, "%d.%d.%d ", contadorCapitulo, contadorSeccion,
                      contadorSubseccion);
    }
    return texto;
}

void DocumentoPDFZenda::escribirTitulo(const std::string& texto, int nivel) {
    xActual = margen;
    yFila -= altoLinea;
    // A heading never stands alone at the foot of a page: it needs room for a row after it.
    yActual = yFila - 2.5f * altoLinea;
    if (comprobarSaltoPagina())
        yActual = yFila;
    const std::string prefijo = prefijoTitulo(nivel);
    pdf().fijarAnchoLinea(nivel == 0 ? 2 : 1);
    linea(margen, yFila, 595 - margen, yFila);
    usarFuente("Helvetica-Bold", 14);
    pdf().escribirXY(prefijo + texto, margen + 0.3f * cm, yFila + 0.2f * cm);
    usarFuente("Helvetica", 12);
    pdf().fijarAnchoLinea(1);
    // yActual stays on the rule while yFila goes one and a half rows below it. Table sections
    // measure from the first, plain rows are written at the second.
    yActual = yFila;
    yFila -= 1.5f * altoLinea;
}

// Draws at the height given and moves neither yFila nor yActual, nor does it test for a page
// break. The caller finds room beforehand and steps down afterwards.
void DocumentoPDFZenda::escribirTituloEnPosicion(const std::string& texto, int nivel, float x,
                                                 float y) {
    pdf().fijarAnchoLinea(1);
    if (nivel == 0)
        rectangulo(x, y, 595 - 2 * margen, 0.7f * cm);
    else
        linea(x, y, 595 - margen, y);
    const std::string prefijo = prefijoTitulo(nivel);
    usarFuente("Helvetica-Bold", 14);
    pdf().escribirXY(prefijo + texto, x + 0.3f * cm, y + 0.2f * cm);
    medirCon("Helvetica");
}

// Widths arrive as texts holding fractions of the table width, with a comma or a point. "Black" is
// bold and centred, "Black-Izq" bold to the left, "Normal-dch" plain to the right, and another or
// missing style plain to the left. Cells without a matching width are left out. No header is
// repeated when the row moves to a new page.
void DocumentoPDFZenda::escribirFilaTabla(const ListaTextos& textos, const ListaTextos& anchos,
                                          const ListaTextos& estilos) {
    usarFuente("Helvetica", 12);
    comprobarSaltoPagina();
    xActual = margenTabla_;
    const float ancho = 595 - 2 * margenTabla_;
    // The box reaches 0.2 cm below the baseline. Rows step down by exactly one box height, so the
    // bottom of one is the top of the next.
    const float banda = yFila - 0.2f * cm;
    rectangulo(margenTabla_, banda, ancho, altoLinea);
    float x = margenTabla_;
    for (std::size_t i = 0; i < textos.size() && i < anchos.size(); ++i) {
        const float w = fraccion(anchos[i]) * ancho;
        linea(x + w, banda, x + w, banda + altoLinea);
        const std::string estilo = i < estilos.size() ? estilos[i] : std::string();
        const bool negrita = estilo == "Black" || estilo == "Black-Izq";
        usarFuente(negrita ? "Helvetica-Bold" : "Helvetica", 8);
        escribirTextoAlineado(textos[i], x, x + w, yFila,
                              estilo == "Black"        ? "Centrado"
                              : estilo == "Normal-dch" ? "Derecha"
                                                       : "Izquierda");
        x += w;
    }
    yFila -= altoLinea;
    yActual = yFila;
    usarFuente("Helvetica", 12);
}

void DocumentoPDFZenda::escribirFilaTablaAltura(const ListaTextos& textos,
                                                const ListaTextos& anchos,
                                                const ListaTextos& estilos, float factor) {
    comprobarSaltoPagina();
    xActual = margenTabla_;
    usarFuente("Helvetica", 8);
    const float alto = factor * altoLinea;
    // A factor of exactly 1 places the row as escribirFilaTabla does, 0.2 cm below yFila with the
    // text on yFila. Another factor puts the bottom of the row on yFila and lifts the text 0.2 cm.
    const bool normal = factor == 1.0f;
    const float y0 = normal ? yFila - 0.2f * cm : yFila;
    const float yTexto = normal ? yFila : yFila + 0.2f * cm;
    const float ancho = 595 - 2 * margenTabla_;
    // Just the vertical rules are drawn, so that several rows can read as one cell. The horizontal
    // ones come from trazarSeparador.
    linea(margenTabla_, y0, margenTabla_, y0 + alto);
    float x = margenTabla_;
    for (std::size_t i = 0; i < textos.size() && i < anchos.size(); ++i) {
        const float w = fraccion(anchos[i]) * ancho;
        linea(x + w, y0, x + w, y0 + alto);
        const bool negrita = i < estilos.size() && estilos[i] == "Black";
        usarFuente(negrita ? "Helvetica-Bold" : "Helvetica", 8);
        escribirTextoAlineado(textos[i], x, x + w, yTexto, negrita ? "Centrado" : "Izquierda");
        x += w;
    }
    linea(595 - margenTabla_, y0, 595 - margenTabla_, y0 + alto);
    yFila -= alto;
    yActual = yFila;
    usarFuente("Helvetica", 8);
}

void DocumentoPDFZenda::trazarSeparador() {
    comprobarSaltoPagina();
    xActual = margen;
    // yFila is already the baseline of the next row, so this is the top edge of that row and also
    // the bottom edge of a normal row just written.
    const float y = yFila + altoLinea - 0.2f * cm;
    linea(margen + 0.5f * cm, y, 595 - margen - 0.5f * cm, y);
}

// Moves yFila alone. The break test does not see the step until yActual is set again.
void DocumentoPDFZenda::bajarLinea() { yFila -= altoLinea; }

// The indent is in centimetres from the left edge of the sheet, not from margen. The text is
// written in whatever font is current.
void DocumentoPDFZenda::escribirTextoSangrado(const std::string& etiqueta,
                                              const std::string& texto, double sangria) {
    comprobarSaltoPagina();
    pdf().escribirXY(etiqueta + texto, static_cast<float>(sangria * cm), yFila);
    yFila -= altoLinea;
    yActual = yFila;
}

// The widths are fractions of the space between the page margins, not of the table, and the first
// cell starts half a centimetre inside the left margin.
void DocumentoPDFZenda::escribirFilaSinBorde(const ListaTextos& textos,
                                             const std::vector<double>& anchos) {
    comprobarSaltoPagina();
    usarFuente("Helvetica", 10);
    float x = margen + 0.5f * cm;
    for (std::size_t i = 0; i < textos.size() && i < anchos.size(); ++i) {
        const float w = static_cast<float>(anchos[i]) * (595 - 2 * margen);
        escribirTextoAlineado(textos[i], x, x + w, yFila, "Izquierda");
        x += w;
    }
    yFila -= altoLinea;
    yActual = yFila;
}

void DocumentoPDFZenda::escribirParrafoSinBorde(const std::string& texto) {
    // The font has to be chosen before the lines are cut, because anchoTexto measures with the
    // current one. It must match the font escribirFilaSinBorde writes with, or lines would come
    // out too long or too short.
    usarFuente("Helvetica", 10);
    // The half centimetre taken off is the inset at which escribirFilaSinBorde starts, so a full
    // line ends at the right margin.
    const float ancho = 595 - 2 * margen - 0.5f * cm;
    for (const std::string& l : partirEnLineas(texto, ancho, [this](const std::string& t) { return anchoTexto(t); }))
        escribirFilaSinBorde({l}, {1.0});
}

void DocumentoPDFZenda::insertarImagen(const std::string& ruta, float escala) {
    // The page-break test is handed over as a callback, so the break can come before the image is
    // placed. If placing returns false, nothing below runs and the text goes on without a gap.
    if (!colocarImagenCentrada(ruta, escala, 297, yFila,
                               [this] { return comprobarSaltoPaginaImagen(); }))
        return;
    yFila -= altoLinea;
    // What follows breaks the page by the image's lower edge, never over the footer.
    yActual = yFila;
    xActual = margen;
}

// Tables.

void DocumentoPDFZenda::cabeceraTabla(const Tabla& tabla, float y) {
    recalcularMargenes();
    // Keeps the address and not a copy, so the table must outlive this use. The constant tables
    // above last as long as the program.
    tablaActual_ = &tabla;
    dibujarCabecera(tabla, margenTabla_, xr(), y, altoLinea);
    usarFuente("Helvetica", 8);
    yActual = yFila = y;
}

// Writes one bordered row under the last, and repeats the header first if the page had to change.
// Afterwards yActual is the row's bottom edge and yFila lies one row lower: with the header at 20
// cm, the first row's bottom is at 19.2 cm and yFila ends at 18.4 cm. An empty list draws nothing.
void DocumentoPDFZenda::filaTabla(const Tabla& tabla, const ListaTextos& textos) {
    if (textos.empty())
        return;
    if (comprobarSaltoPagina())
        cabeceraTabla(tabla, yFila - altoLinea);
    yActual -= 0.8f * cm;
    yFila = yActual;
    rectangulo(margenTabla_, yFila, anchoTabla_, altoLinea);
    reglasTabla(tabla, margenTabla_, xr(), yFila, yFila + altoLinea);
    celdasTabla(tabla, margenTabla_, xr(), textos, yFila);
    yFila -= altoLinea;
}

// Lowers yActual, and leaves yFila alone unless the page changes, when both start at the top of
// the body. The distance is not carried over to the new page.
void DocumentoPDFZenda::bajarConSalto(float distancia) {
    yActual -= distancia;
    if (comprobarSaltoPagina())
        yActual = yFila;
}

void DocumentoPDFZenda::seccion(const std::string& titulo, int nivel, const Tabla& tabla) {
    bajarConSalto(1.5f * cm);
    // Heading and header row go to the next page with the table's first row when it would
    // not fit below them.
    if (yActual - 2.3f * cm - 2 * altoLinea < limiteInferior) {
        terminarPagina();
        nuevaPagina();
        yActual = yFila;
    }
    escribirTituloEnPosicion(titulo, nivel, margen, yActual);
    cabeceraTabla(tabla, yActual - 1.5f * cm);
}

// Both headings have fixed heights at the top of the body, whatever yFila says. It therefore has
// to be called on a page where nothing has been written yet.
void DocumentoPDFZenda::escribirSeccionEspacios() {
    bajarConSalto(1.5f * cm);
    escribirTituloEnPosicion("DESCRIPCI\xD3N GEOM\xC9TRICA Y CONSTRUCTIVA", 0, margen, arribaCuerpo);
    yActual = 842 - 6.3f * cm;
    escribirTituloEnPosicion("Espacios", 1, margen, yActual);
    cabeceraTabla(tablaEspacios, yActual - 1.5f * cm);
}

void DocumentoPDFZenda::escribirFilasEspacios(const ListaTextos& fila) {
    filaTabla(tablaEspacios, fila);
}

void DocumentoPDFZenda::escribirNotaHumedad() {
    bajarConSalto(1.5f * cm);
    usarFuente("Helvetica", 8);
    pdf().escribirXY("Los espacios que se indican, se debe acreditar la producci\xF3n de humedad "
                     "utilizada.",
                     margen, yActual);
}

void DocumentoPDFZenda::escribirSeccionHumedad() {
    // This table has no heading of its own. Its header lies 3.3 cm below the last position, 1.5 cm
    // here and 1.8 cm in the next line, which leaves room for the note written before it.
    bajarConSalto(1.5f * cm);
    cabeceraTabla(tablaHumedad, yActual - 1.8f * cm);
}

void DocumentoPDFZenda::escribirFilasHumedad(const ListaTextos& fila) {
    filaTabla(tablaHumedad, fila);
}

void DocumentoPDFZenda::escribirSeccionResultados() {
    yActual = yFila;
    comprobarSaltoPagina();
    escribirTituloEnPosicion("Resultados", 0, margen, yActual);
}

void DocumentoPDFZenda::escribirSeccionResultadosEspacios() {
    seccion("Resultados por espacios", 1, tablaResultados);
}

// The data come by columns and are turned into rows here, in the column order of tablaResultados.
// The first column sets the number of rows: with three values there, a column of two gives an
// empty last cell and one of five loses its last two.
void DocumentoPDFZenda::escribirFilasResultadosEspacios(const std::vector<ListaTextos>& columnas) {
    const std::size_t n = columnas.empty() ? 0 : columnas[0].size();
    for (std::size_t fila = 0; fila < n; ++fila) {
        ListaTextos textos;
        for (const auto& c : columnas)
            textos.push_back(fila < c.size() ? c[fila] : std::string());
        filaTabla(tablaResultados, textos);
    }
}

void DocumentoPDFZenda::escribirSeccionComposicion() {
    seccion("Composici\xF3n de Cerramientos", 2, tablaComposicion);
}

void DocumentoPDFZenda::cerrarTabla(float y) { linea(margenTabla_, y, xr(), y); }

// Writes one construction as a block with a line for each material and no rules between them. The
// name and U value, filas[0] and filas[1], stand on the first line alone. A construction without
// materials still gets one line.
void DocumentoPDFZenda::escribirFilasComposicion(const ListaTextos& filas,
                                                 const ListaTextos& materiales,
                                                 const ListaTextos& espesores) {
    if (filas.empty())
        return;
    const std::size_t lineas = std::max<std::size_t>(1, materiales.size());
    bool primeraDePagina = true;
    for (std::size_t i = 0; i < lineas; ++i) {
        yActual -= 0.8f * cm;
        yFila = yActual;
        // Unlike filaTabla, this tests after stepping down, so it is the new line's bottom edge
        // that must lie above the limit.
        if (limiteInferior > yFila) {
            // The step is already taken, so adding 0.8 cm gives the bottom of the last line
            // written. The open block is closed there before the page ends.
            cerrarTabla(yFila + 0.8f * cm);
            terminarPagina();
            nuevaPagina();
            cabeceraTabla(tablaComposicion, yFila - altoLinea);
            yActual -= 0.8f * cm;
            yFila = yActual;
            // Makes the name and U value appear again under the repeated header. With three
            // materials and a break before the third, they stand on lines one and three.
            primeraDePagina = true;
        }
        ListaTextos textos(4);
        if (primeraDePagina) {
            textos[0] = filas[0];
            textos[1] = filas.size() > 1 ? filas[1] : std::string();
        }
        if (i < materiales.size()) {
            textos[2] = materiales[i];
            textos[3] = i < espesores.size() ? espesores[i] : std::string();
        }
        reglasTabla(tablaComposicion, margenTabla_, xr(), yFila, yFila + altoLinea);
        celdasTabla(tablaComposicion, margenTabla_, xr(), textos, yFila);
        primeraDePagina = false;
    }
    cerrarTabla(yFila);
    // yFila goes to the block's bottom edge as well. The next construction starts from yActual and
    // so shares the closing rule.
    yActual = yFila;
}

void DocumentoPDFZenda::escribirSeccionMateriales() {
    seccion("Materiales", 2, tablaMateriales);
}

// Names and kinds are two lists read by the same index, so they must grow together. With
// sinRepetir a name already in the list, under whatever kind, is not added again.
void DocumentoPDFZenda::registrarJustificar(const std::string& nombre, const char* tipo,
                                            bool sinRepetir) {
    if (sinRepetir && std::find(nombresJustificar_.begin(), nombresJustificar_.end(), nombre) !=
                          nombresJustificar_.end())
        return;
    nombresJustificar_.push_back(nombre);
    tiposJustificar_.push_back(tipo);
}

void DocumentoPDFZenda::escribirFilasMateriales(const ListaTextos& f) {
    // Fields 0 and 7 are read directly further down, so a shorter list is left out altogether.
    if (f.size() < 8)
        return;
    filaTabla(tablaMateriales, celdasMaterial(f));
    // filaTabla has left yFila one row too low, so altoLinea is added back to reach the row's
    // bottom edge, and 0.3 cm more for the baseline. The mark goes into the "Just." column, the
    // last 0.75 cm of the table.
    escribirCentrado(xr() - 0.75f * cm, xr(), yFila + altoLinea + 0.3f * cm, f[7]);
    if (f[7] == "SI")
        registrarJustificar(f[0], "Material", false);
}

void DocumentoPDFZenda::escribirSeccionAcristalamientos() {
    seccion("Vidrios", 2, tablaVidrios);
}

void DocumentoPDFZenda::escribirFilasAcristalamientos(const ListaTextos& f) {
    filaTabla(tablaVidrios, f);
    // The size is checked first because an empty or short list is accepted here: filaTabla ignores
    // the empty one, and f[0] and f[3] must not be read from it.
    if (f.size() > 3 && f[3] == "SI")
        registrarJustificar(f[0], "Acristalamiento", false);
}

void DocumentoPDFZenda::escribirSeccionMarcos() { seccion("Marcos", 2, tablaMarcos()); }

void DocumentoPDFZenda::escribirFilasMarcos(const ListaTextos& f) {
    filaTabla(tablaMarcos(), f);
    // Frames are entered in the checklist once by name, while materials and glazings are entered
    // for each marked row.
    if (f.size() > 2 && f[2] == "SI")
        registrarJustificar(f[0], "Marco", true);
}

// Fills a form at fixed heights from the top of the sheet, so it needs a page with an empty body.
// The entries are found by position in the list, and a missing one leaves its cell blank.
void DocumentoPDFZenda::escribirDatosGenerales(const ListaTextos& d) {
    auto entrada = [&](std::size_t i) { return i < d.size() ? d[i] : std::string(); };
    escribirTituloEnPosicion("DATOS GENERALES", 0, margen, arribaCuerpo);
    // i and j are positions in d. A null derecha means the row has one cell across the whole
    // width, and j is then not used.
    struct Fila { const char* izquierda; std::size_t i; const char* derecha; std::size_t j; };
    const Fila filas[] = {
        {"Nombre del Proyecto", 0, nullptr, 0},
        {"Localidad", 1, chile_ ? "Regi\xF3n" : "Comunidad Aut\xF3noma", 7},
        {"Direcci\xF3n del Proyecto", 2, nullptr, 0},
        {"Autor del Proyecto", 3, nullptr, 0},
        {"Autor de la Calificaci\xF3n", 4, nullptr, 0},
        {"E-mail de contacto", 5, "Tel\xE9" "fono de contacto", 8},
        {"Tipo de edificio", 9, "Zona clim\xE1tica y fichero meteorol\xF3gico", 10},
    };
    pdf().fijarAnchoLinea(1);
    float y = 842 - 6.9f * cm;
    // Takes y by reference, so the cells follow the loop as it goes down the rows.
    auto celda = [&](float x, const char* etiqueta, const std::string& valor) {
        usarFuente("Helvetica-Bold", 8);
        pdf().escribirXY(etiqueta, x + 0.3f * cm, y + 0.5f * cm);
        usarFuente("Helvetica", 8);
        pdf().escribirXY(valor, x + 1.3f * cm, y + 0.1f * cm);
    };
    for (const auto& f : filas) {
        rectangulo(margenTabla_, y, anchoTabla_, altoLinea);
        celda(margenTabla_, f.izquierda, entrada(f.i));
        if (f.derecha) {
            // A second box over the left half draws the dividing line in the middle.
            rectangulo(margenTabla_, y, anchoTabla_ / 2, altoLinea);
            celda(margenTabla_ + anchoTabla_ / 2, f.derecha, entrada(f.j));
        }
        y -= altoLinea;
    }
    yActual = yFila = y;
}

void DocumentoPDFZenda::escribirMotivosVerificacion(const std::vector<MotivosRequisito>& motivos) {
    if (motivos.empty())
        return;
    usarFuente("Helvetica-Bold", 8);
    yFila -= 0.5f * cm;
    pdf().escribirXY("Motivos del incumplimiento:", margenTabla_, yFila);
    // Points into the caller's list, which stays unchanged for the whole loop, so no text is
    // copied. It is set before the first line of each group, as the lambda reads it after a break.
    const std::string* requisito = nullptr;   // the group being written
    auto linea = [&](const std::string& texto, bool elemento) {
        yActual = yFila -= 0.45f * cm;
        // A group continued on a new page names its requirement again.
        if (comprobarSaltoPagina()) {
            yActual = yFila;
            // If the line that broke the page is the requirement itself, it is printed just below,
            // so it is repeated for elements alone.
            if (elemento) {
                usarFuente("Helvetica-Bold", 8);
                pdf().escribirXY(*requisito, margenTabla_ + 0.3f * cm, yFila);
                yActual = yFila -= 0.45f * cm;
            }
        }
        // Chosen after the break test, because a new page leaves Helvetica 12 as the font.
        usarFuente(elemento ? "Helvetica" : "Helvetica-Bold", 8);
        pdf().escribirXY(texto, margenTabla_ + (elemento ? 0.6f : 0.3f) * cm, yFila);
    };
    for (const MotivosRequisito& m : motivos) {
        requisito = &m.requisito;
        linea(m.requisito, false);
        for (const std::string& e : m.elementos)
            linea(e, true);
    }
    // The gap the verdict's table leaves before what follows.
    yFila -= altoLinea;
    yActual = yFila;
}

// Writes a heading, the verdict and a small table of heating and cooling values without testing
// for the page's end, so the caller must leave room. From the starting yActual the table's last
// row ends 6.3 cm lower, and with the Chile box the layout reaches 12.7 cm. The Chile wording does
// not use cumple.
void DocumentoPDFZenda::escribirVerificacion(bool cumple, const ListaTextos& v) {
    auto entrada = [&](std::size_t i) { return i < v.size() ? v[i] : std::string(); };
    escribirTituloEnPosicion(chile_ ? "VERIFICACI\xD3N DE COMPORTAMIENTO T\xC9RMICO"
                                    : "CONFORMIDAD CON LA REGLAMENTACI\xD3N",
                             0, margen, yActual - 1.7f * cm);
    yActual -= 1.7f * cm;
    usarFuente("Helvetica", 10);
    pdf().escribirXY(chile_ ? "  Para el edificio descrito en este informe se verifican las "
                              "siguientes demandas probables de "
                            : std::string("  El edificio descrito en este informe ") +
                                  (cumple ? "CUMPLE" : "NO CUMPLE") +
                                  " con la reglamentaci\xF3n establecida por el c\xF3" "digo",
                     margenTabla_, yActual - cm);
    pdf().continuarTexto(chile_ ? "energ\xED" "a por conceptos de calegacci\xF3n y refrigeraci\xF3n."
                                : "t\xE9" "cnico de la edificaci\xF3n, en su documento b\xE1sico "
                                  "HE1.");
    yActual -= 3 * cm;
    const float y = yFila = yActual;
    usarFuente("Helvetica", 8);
    rectangulo(xr() - 6 * cm, y, 6 * cm, altoLinea);
    linea(xr() - 3 * cm, y, xr() - 3 * cm, y + altoLinea);
    escribirTextoAlineado("Calefacci\xF3n", xr() - 6 * cm, xr() - 3 * cm, y + 0.3f * cm,
                          "Centrado");
    escribirTextoAlineado("Refrigeraci\xF3n", xr() - 3 * cm, xr(), y + 0.3f * cm, "Centrado");
    // a and b are the positions in v of the heating and cooling values. A position past the end of
    // the list gives an empty cell.
    struct Fila { const char* texto; std::size_t a, b; };
    std::vector<Fila> filas = {{"% de la demanda de Referencia", 0, 1}};
    if (chile_) {
        filas.push_back({"Demanda Edificio Referencia Insuficiente", 2, 3});
        filas.push_back({"Demanda Edificio Referencia Referencial", 4, 5});
    } else {
        filas.push_back({"Proporci\xF3n relativa calefacci\xF3n refrigeraci\xF3n", 2, 3});
    }
    for (std::size_t i = 0; i < filas.size(); ++i) {
        // y is the bottom of the header, so row 0 ends one row height below it and row 2 three.
        const float fila = y - (i + 1) * altoLinea;
        rectangulo(margenTabla_, fila, anchoTabla_, altoLinea);
        linea(xr() - 6 * cm, fila, xr() - 6 * cm, fila + altoLinea);
        linea(xr() - 3 * cm, fila, xr() - 3 * cm, fila + altoLinea);
        pdf().escribirXY(filas[i].texto, margenTabla_ + 0.1f * cm, fila + 0.3f * cm);
        escribirTextoAlineado(entrada(filas[i].a), xr() - 6 * cm, xr() - 3 * cm,
                              fila + 0.3f * cm, "Derecha");
        escribirTextoAlineado(entrada(filas[i].b), xr() - 3 * cm, xr(), fila + 0.3f * cm,
                              "Derecha");
    }
    if (chile_) {
        // The box runs from 6 to 10 rows below the header. The third and last table row ends at 3,
        // which leaves three rows of space between them.
        rectangulo(margenTabla_, y - 10 * altoLinea, anchoTabla_, 4 * altoLinea);
        usarFuente("Helvetica-Bold", 14);
        pdf().escribirXY("Certificaci\xF3n oficial del Ministerio de Vivienda y Urbanismo",
                         margenTabla_ + 0.3f * cm, y - 6.9f * altoLinea);
        usarFuente("Helvetica-Bold", 12);
        escribirTextoAlineado("Nombre:", margenTabla_ + 0.3f * cm, xr(), y - 9.7f * altoLinea,
                              "Izquierda");
        escribirTextoAlineado("Fecha:", xr() - 4 * cm, xr(), y - 9.7f * altoLinea, "Izquierda");
    }
    yFila = yActual = y - 4 * altoLinea;
}

// Checklist.

void DocumentoPDFZenda::cabeceraListaComprobacion() {
    recalcularMargenes();
    yActual = yFila;
    yFila -= 0.8f * cm;
    rectangulo(margenTabla_, yFila, anchoTabla_, altoLinea);
    linea(xr() - 8 * cm, yFila, xr() - 8 * cm, yFila + altoLinea);
    usarFuente("Helvetica-Bold", 8);
    escribirTextoAlineado("Tipo", margenTabla_ + 0.1f * cm, xr() - 8 * cm, yFila + 0.3f * cm,
                          "Izquierda");
    escribirTextoAlineado("Nombre", xr() - 8 * cm, xr(), yFila + 0.3f * cm, "Izquierda");
    usarFuente("Helvetica", 8);
    yFila -= altoLinea;
}

// Lists the names gathered by registrarJustificar and then the thermal bridges, on a page of its
// own. It ends the current page itself, so one must be open, and the tables of materials, glazings
// and frames must have been written before.
void DocumentoPDFZenda::escribirListaComprobacion(const ListaTextos& puentesTermicos) {
    terminarPagina();
    nuevaPagina();
    escribirTituloEnPosicion("Lista de comprobaci\xF3n", 0, margen, yFila);
    yActual = yFila = yFila - 0.8f * cm;
    usarFuente("Helvetica", 8);
    pdf().escribirXY("Los par\xE1metros caracter\xEDsticos de los siguientes elementos del "
                     "edificio deben acreditarse en el proyecto",
                     margen, yFila);
    comprobarSaltoPagina();
    yFila -= 19.5f;
    cabeceraListaComprobacion();
    auto fila = [&](const std::string& tipo, const std::string& nombre, bool separar) {
        if (limiteInferior > yActual) {
            // yFila is the bottom of the row about to be written, so one row higher is the bottom
            // of the last one, where the table is closed before the page ends.
            cerrarTabla(yFila + altoLinea);
            terminarPagina();
            nuevaPagina();
            cabeceraListaComprobacion();
        }
        linea(margenTabla_, yFila, margenTabla_, yFila + altoLinea);
        linea(xr() - 8 * cm, yFila, xr() - 8 * cm, yFila + altoLinea);
        linea(xr(), yFila, xr(), yFila + altoLinea);
        if (separar)
            cerrarTabla(yFila + 0.8f * cm);
        if (!tipo.empty())
            escribirTextoAlineado(tipo, margenTabla_, xr() - 8 * cm, yFila + 0.3f * cm,
                                  "Izquierda");
        escribirTextoAlineado(nombre, xr() - 8 * cm, xr(), yFila + 0.3f * cm, "Izquierda");
        yFila = yActual = yFila - altoLinea;
    };
    for (std::size_t i = 0; i < nombresJustificar_.size(); ++i) {
        // The kind is printed when it differs from the entry before, so grouping relies on the
        // order of registration. Material, Material, Marco prints two labels, with a rule above
        // the second; a Material after that would start a third group.
        const bool nuevoGrupo = i == 0 || tiposJustificar_[i] != tiposJustificar_[i - 1];
        fila(nuevoGrupo ? tiposJustificar_[i] : std::string(), nombresJustificar_[i],
             nuevoGrupo && i > 0);
    }
    cerrarTabla(yFila + altoLinea);
    for (std::size_t i = 0; i < puentesTermicos.size(); ++i)
        fila(i == 0 ? "Puentes t\xE9rmicos" : "", puentesTermicos[i], false);
    if (!puentesTermicos.empty())
        cerrarTabla(yFila + altoLinea);
}

// Notes.

void DocumentoPDFZenda::nota(const char* fuente, float tamano,
                             const std::vector<std::string>& lineas, float bajada) {
    bajarConSalto(1.5f * cm);
    usarFuente(fuente, tamano);
    for (std::size_t i = 0; i < lineas.size(); ++i) {
        if (i == 0)
            pdf().escribirXY(lineas[i], margen + 0.5f * cm, yFila);
        else
            pdf().continuarTexto(lineas[i]);
    }
    yFila = yActual = yFila - bajada;
}

void DocumentoPDFZenda::escribirNotaParticiones() {
    nota("Helvetica", 8,
         {"En el caso de edificios de viviendas el cumplimiento indicado anteriormente no "
          "incluye la comprobaci\xF3n de la transmitancia",
          "l\xEDmite de 1,2 W/m\xB2K establecida para las particiones interiores que separan las "
          "unidades de uso con  sistema de ",
          "calefacci\xF3n previsto en el proyecto, con las zonas comunes del edificio no "
          "calefactadas."},
         1.5f * cm);
}

void DocumentoPDFZenda::escribirNotaPuentesTermicos() {
    nota("Helvetica", 10,
         {"En el c\xE1lculo de la demanda energ\xE9tica, se han utilizado los siguientes valores "
          "de transmitancias",
          "t\xE9rmicas lineales y factores de temperatura superficial de los puentes t\xE9rmicos, "
          "los cuales han ",
          "de ser justificados en el proyecto:"},
         2 * cm);
}

void DocumentoPDFZenda::escribirNotaSistemasRendimientoConstante() {
    nota("Helvetica", 10, {"En el edificio se utilizan los sistemas de rendimiento constante:"},
         1.5f * cm);
}

// The text finishes the sentence begun by escribirNotaSistemasRendimientoConstante, so it belongs
// after the systems listed under that note.
void DocumentoPDFZenda::escribirNotaJustificarRendimientos() {
    nota("Helvetica", 10, {"cuyos rendimientos deben ser justificados en el proyecto."},
         1.5f * cm);
}

// Minimum requirements.

DocumentoPDFZenda::Requerimientos DocumentoPDFZenda::leerRequerimientos(const std::string& bruto) {
    std::string t = bruto;
    std::erase(t, '\xFF');
    const std::size_t ultima = t.rfind('"');
    // What follows the last quote is cut off, so the loop ends with the last quoted text. A log
    // without quotes gives no records.
    t = ultima == std::string::npos ? std::string() : t.substr(0, ultima + 1);
    Requerimientos r;
    // Returns the text before c and removes it from t together with c. If c is not there, it
    // returns all that is left and empties t, which ends the loop.
    auto hasta = [&](char c) {
        const std::size_t p = t.find(c);
        std::string antes = t.substr(0, p);
        t = p == std::string::npos ? std::string() : t.substr(p + 1);
        return antes;
    };
    while (!t.empty()) {
        // Takes away the opening quote without looking at it, so a record must begin with one.
        // From the second record on, the cut at siguiente sees to that.
        t.erase(0, 1);
        std::string nombre = hasta('"');
        std::string detalle;
        if (!t.empty() && t[0] == ':') {
            const std::size_t coma = t.find(',');
            // The length is coma - 1 because the copy starts after the colon. The text is copied
            // and not consumed; the next call skips it on its way to the quote that opens the
            // kind.
            detalle = t.substr(1, coma == std::string::npos ? std::string::npos : coma - 1);
        }
        hasta('"');
        std::string tipo = hasta('"');
        const std::size_t siguiente = t.find('"');
        if (siguiente != std::string::npos)
            t.erase(0, siguiente);
        else
            t.clear();
        r.nombres.push_back(std::move(nombre));
        r.tipos.push_back(std::move(tipo));
        r.detalles.push_back(std::move(detalle));
    }
    return r;
}

void DocumentoPDFZenda::leerLogRequerimientos(const std::string& proyecto, bool pasarPagina) {
    std::string texto;
    try {
        texto = leerFicheroTexto(resolverRuta(carpetas_.tmp, proyecto + ".log"));
    } catch (const std::exception&) {
        // A log that cannot be read counts as having no requirements: the chapter is left out
        // without a message, and the page is not turned even if pasarPagina is set.
        return;
    }
    const Requerimientos r = leerRequerimientos(texto);
    escribirRequerimientosMinimos(r.nombres, r.tipos, r.detalles, pasarPagina);
}

void DocumentoPDFZenda::escribirAvisoRequerimiento(int codigo) {
    // bajada is the drop in centimetres from the notice's first line to where yFila is left, so it
    // includes the second line when there is one.
    struct Aviso { const char* linea1; const char* linea2; float bajada; };
    static const Aviso avisos[] = {
        {"Existe riesgo de formaci\xF3n de condensaciones superficiales en los siguientes "
         "cerramientos y/o",
         "particiones interiores.", 1.5f},
        {"Existe riesgo de formaci\xF3n de condensaciones intersticiales en los siguientes "
         "cerramientos y/o",
         "particiones interiores.", 1.5f},
        {"La permeabilidad de los siguientes huecos es superior a la m\xE1xima permitida.",
         nullptr, 0.75f},
        {"Los siguientes cerramientos y/o particiones interiores no cumplen los requisitos "
         "m\xEDnimos.",
         nullptr, 1.5f},
        {"Los siguientes puentes t\xE9rmicos tienen un factor de temperatura superficial menor "
         "que el m\xEDnimo permitido.",
         nullptr, 0.75f},
    };
    // A code outside the table writes nothing, but still brings yActual level with yFila.
    if (codigo < 0 || codigo > 4) {
        yActual = yFila;
        return;
    }
    bajarConSalto(1.5f * cm);
    usarFuente("Helvetica", 10);
    pdf().escribirXY(avisos[codigo].linea1, margen, yFila);
    if (avisos[codigo].linea2)
        pdf().continuarTexto(avisos[codigo].linea2);
    yFila -= avisos[codigo].bajada * cm;
    yActual = yFila;
}

// Goes through the kinds in their fixed order and, for each, through all the names, so entries
// come out grouped however the log mixes them. Within a kind they keep the log's order. With no
// names it returns at once, without turning the page.
void DocumentoPDFZenda::escribirRequerimientosMinimos(const ListaTextos& nombres,
                                                      const ListaTextos& tipos,
                                                      const ListaTextos& detalles, bool pasarPagina) {
    if (nombres.empty())
        return;
    recalcularMargenes();
    comprobarSaltoPagina();
    // Needed if the page has just changed, since the break leaves yActual above the sheet.
    yActual = yFila;
    for (const auto& k : ordenRequerimientos) {
        if (std::find(tipos.begin(), tipos.end(), k.tipo) != tipos.end()) {
            escribirAvisoRequerimiento(k.aviso);
            // Notice 3 already drops 1.5 cm for its single line. The other single-line notices
            // drop 0.75 cm, and the extra row brings them to 1.55 cm, about the same gap.
            if (k.aviso != 3) {
                yFila -= 0.8f * cm;
                yActual -= 0.8f * cm;
            }
        }
        for (std::size_t i = 0; i < nombres.size(); ++i) {
            if (comprobarSaltoPagina()) {
                escribirAvisoRequerimiento(k.aviso);
                yActual = yFila;
            }
            if (i < tipos.size() && tipos[i] == k.tipo) {
                usarFuente("Helvetica", 10);
                // The detail is joined to the name with nothing in between, as leerRequerimientos
                // has removed the colon.
                pdf().escribirXY(nombres[i] + (i < detalles.size() ? detalles[i] : ""), margen,
                                 yFila);
                yFila -= 0.8f * cm;
                yActual -= 0.8f * cm;
            }
        }
        if (k.aviso == 2 || k.aviso == 0 || k.aviso == 1)
            bajarLinea();
    }
    // bajarLinea has moved yFila alone, so yActual is brought level for whatever is written next.
    yActual = yFila;
    if (!pasarPagina)
        return;
    terminarPagina();
    nuevaPagina();
}
