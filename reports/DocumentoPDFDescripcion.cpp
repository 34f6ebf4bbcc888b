// The description chapter of the demand and peak-load reports.
#include "DocumentoPDF.h"

#include <algorithm>
#include <iterator>

namespace {

using Tabla = MaquetaPDF::Tabla;

// Column limits are centimetres back from the table's right edge: "Planta" runs from 11 to 8, so
// it is 3 cm wide. Each column begins where the one before it ends, so moving a border means
// changing two numbers. The texts of a row fill the columns by position, and a column added here
// needs an entry in the rows as well.
const Tabla tablaEspacios{{{-1, 11, "Nombre", "", 'L'},
                           {11, 8, "Planta", "", 'L', -1, true},
                           {8, 5, "Uso", "", 'L', -1, true},
                           {5, 3, "Multiplicador", "", 'R'},
                           {3, 1.5f, "\xC1rea", "(m\xB2)", 'R'},
                           {1.5f, 0, "Altura", "(m)", 'R'}},
                          false};
const Tabla tablaExteriores{{{-1, 11, "Nombre", "", 'L'},
                             {11, 8, "Construcci\xF3n", "", 'L', -1, true},
                             {8, 4.5f, "Espacio", "", 'L', -1, true},
                             {4.5f, 3, "Color", "", 'R'},
                             {3, 1.5f, "\xC1rea", "(m\xB2)", 'R'},
                             {1.5f, 0, "Orient.", "", 'C'}},
                            false};
const Tabla tablaTerreno{{{-1, 10, "Nombre", "", 'L'},
                          {10, 6, "Construcci\xF3n", "", 'L', -1, true},
                          {6, 1.5f, "Espacio", "", 'L', -1, true},
                          {1.5f, 0, "\xC1rea", "(m\xB2)", 'R'}},
                         false};
const Tabla tablaInteriores{{{-1, 11, "Nombre", "", 'L'},
                             {11, 7, "Construcci\xF3n", "", 'L', -1, true},
                             {7, 3, "Espacio", "", 'L', -1, true},
                             {3, 1.5f, "\xC1rea", "(m\xB2)", 'R'},
                             {1.5f, 0, "Orient.", "", 'C'}},
                            false};
const Tabla tablaHuecos{{{-1, 10.5f, "Nombre", "", 'L'},
                         {10.5f, 8, "Acristalamiento", "", 'L', -1, true},
                         {8, 5.5f, "Marco", "", 'L', -1, true},
                         {5.5f, 3, "Espacio", "", 'L', -1, true},
                         {3, 1.5f, "\xC1rea", "(m\xB2)", 'R'},
                         {1.5f, 0, "Orient.", "", 'C'}},
                        false};
const Tabla tablaObstaculos{{{-1, 10, "Nombre", "", 'L'},
                             {10, 7.5f, "Retranqueo", "(m)", 'R'},
                             {7.5f, 5, "Voladizo", "(m)", 'R'},
                             {5, 2.5f, "Sal. Der.", "(m)", 'R'},
                             {2.5f, 0, "Sal. Izq.", "(m)", 'R'}},
                            false};
const Tabla tablaLamas{{{-1, 10, "Nombre", "", 'L'},
                        {10, 7.5f, "TipoLama", "", 'L'},
                        {7.5f, 5, "Ancho", "(m)", 'R'},
                        {5, 2.5f, "Distancia", "(m)", 'R'},
                        {2.5f, 0, "\xC1ngulo", "\xBA", 'R'}},
                       false};
// Four columns for rows of five entries: escribirFilasAcristalamientos joins the first two into
// the name.
const Tabla tablaAcristalamientos{{{-1, 6, "Nombre", "", 'L'},
                                   {6, 3.5f, "U", "(W/m\xB2K)", 'R'},
                                   {3.5f, 1, "Factor solar", "", 'R'},
                                   {1, 0, "Just.", "", 'C'}},
                                  false};
// The first three columns are filled once per closure and page, by datosCerramiento; the last two
// are filled for every layer.
const Tabla tablaComposicion{{{-1, 10, "Nombre", "", 'L'},
                              {10, 8.5f, "U", "(W/m\xB2K)", 'R'},
                              {8.5f, 7, "Peso", "(kg/m\xB2)", 'R'},
                              {7, 1.5f, "Material", "", 'L', -1, true},
                              {1.5f, 0, "Espesor", "(m)", 'R'}},
                             false};
// The width of the last column, 0.75 cm, is repeated in escribirFilasMateriales, which places that
// mark itself; change both together.
const Tabla tablaMateriales{{{-1, 9.2f, "Nombre", "", 'L', 10},
                             {9.2f, 7.55f, "K", "(W/mK)", 'R'},
                             {7.55f, 5.9f, "e", "(kg/m\xB3)", 'R'},
                             {5.9f, 4.25f, "cp", "(J/kgK)", 'R'},
                             {4.25f, 2.6f, "R", "(m\xB2K/W)", 'C'},
                             {2.6f, 0.75f, "Z", "(m\xB2sPa/Kg)", 'R'},
                             {0.75f, 0, "Just.", "", 'C'}},
                            true};
// The column names are empty because escribirDatosGenerales starts straight with the rows: labels
// on the left, values over the last 10 cm.
const Tabla tablaDatosGenerales{{{-1, 10, "", "", 'L'}, {10, 0, "", "", 'L', -1, true}}, false};

// Labels of the project description's report rows, in their order.
const char* const etiquetasDatosGenerales[] = {
    "Nombre del Proyecto", "Localidad", "Direcci\xF3n del Proyecto", "Autor del Proyecto",
    "Autor de la Calificaci\xF3n", "E-mail de contacto", nullptr, "Tel\xE9" "fono de contacto"};

// A glazing's or frame's name: " -- " stands for the opening type's own.
std::string nombreConTipo(const ListaTextos& fila) {
    // Reads the first entry unchecked, so callers must rule out an empty row first. {" -- ",
    // "Doble"} gives " -- Doble", while any other first entry is returned alone and the second is
    // ignored.
    return fila[0] == " -- " && fila.size() > 1 ? fila[0] + fila[1] : fila[0];
}

// A missing entry becomes an empty cell, so short rows can be printed without reading past their
// end.
std::string entrada(const ListaTextos& fila, std::size_t i) {
    return i < fila.size() ? fila[i] : std::string();
}

}  // namespace

// Insets the tables 0.5 cm from each margin. Run again for every header and row, so a change of
// page width is picked up. It also leaves altoLinea at 0.8 cm, which later headings and rows of
// the document go on using until somebody sets it again. xActual comes after the two table fields
// because derechaTabla() is computed from them.
void DocumentoPDF::recalcularMargenes() {
    margenTabla_ = margen + 0.5f * cm;
    anchoTabla_ = anchoPagina_ - 2 * margen - cm;
    xActual = derechaTabla();
    altoLinea = 0.8f * cm;
}

// The header hangs from yActual, so callers have to place that first; whatever yTabla held before
// is overwritten.
void DocumentoPDF::cabeceraDescripcion(const Tabla& tabla) {
    recalcularMargenes();
    yTabla = yActual;
    dibujarCabecera(tabla, margenTabla_, derechaTabla(), yTabla, 0.8f * cm);
}

// Places the heading 1.5 cm under the previous table, whose lower edge is in yTabla, so it relies
// on the earlier table having left that value right. On a page break that distance is discarded,
// because the break resets yTabla, and the heading goes 4 cm below the top edge of the new page.
void DocumentoPDF::seccionDescripcion(const std::string& titulo, int nivel, const Tabla& tabla) {
    yTabla -= 1.5f * cm;
    if (comprobarSaltoPagina())
        yTabla -= 4.8f * cm;
    escribirTituloEnPosicion(titulo, nivel, margen, yTabla);
    yActual = yTabla - 1.5f * cm;
    cabeceraDescripcion(tabla);
}

// yTabla is the lower edge of what is already drawn, and the new row is boxed under it: from 10 cm
// the box spans 9.2 to 10 and yTabla becomes 9.2. The margins are recomputed even for an empty
// row, which then neither breaks the page nor draws.
bool DocumentoPDF::empezarFilaDescripcion(const Tabla& tabla, const ListaTextos& fila) {
    recalcularMargenes();
    if (fila.empty())
        return false;
    // After an earlier row yActual is one row below yTabla, so the test looks at where the lower
    // edge of this row would fall. On a new page the header resets yTabla, and the subtraction
    // below then starts from there.
    if (comprobarSaltoPagina())
        cabeceraDescripcion(tabla);
    yTabla -= 0.8f * cm;
    yActual = yTabla;
    rectangulo(margenTabla_, yActual, anchoTabla_, 0.8f * cm);
    reglasTabla(tabla, margenTabla_, derechaTabla(), yActual, yActual + 0.8f * cm);
    return true;
}

void DocumentoPDF::filaDescripcion(const Tabla& tabla, const ListaTextos& textos) {
    if (!empezarFilaDescripcion(tabla, textos))
        return;
    celdasTabla(tabla, margenTabla_, derechaTabla(), textos, yActual);
    // Leaves yActual at the lower edge of the row to come, ready for the next page test.
    yActual -= 0.8f * cm;
}

void DocumentoPDF::escribirDatosGenerales(const ListaTextos& filas, bool chile) {
    const float arriba = altoPagina_ - 4.8f * cm;
    escribirTituloEnPosicion("DATOS GENERALES", 0, margen, arriba);
    yTabla = arriba - 0.5f * cm;
    yActual = yTabla;
    // Labels and values are paired by position; values beyond the last label are not printed.
    const std::size_t n = std::min(filas.size(), std::size(etiquetasDatosGenerales));
    for (std::size_t i = 0; i < n; ++i) {
        const char* etiqueta = etiquetasDatosGenerales[i];
        // The null label marks the one row whose name depends on the country variant. An empty
        // value still gets its row, because the list passed on always holds the label.
        if (!etiqueta)
            etiqueta = chile ? "Regi\xF3n" : "Comunidad Aut\xF3noma";
        filaDescripcion(tablaDatosGenerales, {etiqueta, filas[i]});
    }
}

// Opens the chapter, so it writes at fixed heights from the top edge and makes no page test: it
// needs a page just begun. The level 0 heading restarts the section numbers, which makes
// "Espacios" number 1 of the chapter and puts its header 8.1 cm below the edge.
void DocumentoPDF::escribirSeccionEspacios() {
    const float arriba = altoPagina_ - 4.8f * cm;
    escribirTituloEnPosicion("DESCRIPCI\xD3N GEOM\xC9TRICA Y CONSTRUCTIVA", 0, margen, arriba);
    yTabla = arriba - 1.5f * cm;
    escribirTituloEnPosicion("Espacios", 1, margen, yTabla);
    yActual = yTabla - 1.8f * cm;
    escribirCabeceraEspacios();
}

void DocumentoPDF::escribirCabeceraEspacios() { cabeceraDescripcion(tablaEspacios); }
void DocumentoPDF::escribirFilasEspacios(const ListaTextos& f) { filaDescripcion(tablaEspacios, f); }

// The section writers from here on take their numbers from the order in which they are called;
// leaving one out renumbers those after it.
void DocumentoPDF::escribirSeccionCerramientosExteriores() {
    seccionDescripcion("Cerramientos exteriores", 1, tablaExteriores);
}
void DocumentoPDF::escribirCabeceraCerramientosExteriores() { cabeceraDescripcion(tablaExteriores); }
void DocumentoPDF::escribirFilasCerramientosExteriores(const ListaTextos& f) {
    filaDescripcion(tablaExteriores, f);
}

void DocumentoPDF::escribirSeccionCerramientosTerreno() {
    seccionDescripcion("Cerramientos en contacto con el terreno", 1, tablaTerreno);
}
void DocumentoPDF::escribirCabeceraCerramientosTerreno() { cabeceraDescripcion(tablaTerreno); }
void DocumentoPDF::escribirFilasCerramientosTerreno(const ListaTextos& f) {
    filaDescripcion(tablaTerreno, f);
}

void DocumentoPDF::escribirSeccionCerramientosInteriores() {
    seccionDescripcion("Cerramientos interiores", 1, tablaInteriores);
}
void DocumentoPDF::escribirCabeceraCerramientosInteriores() { cabeceraDescripcion(tablaInteriores); }
void DocumentoPDF::escribirFilasCerramientosInteriores(const ListaTextos& f) {
    filaDescripcion(tablaInteriores, f);
}

void DocumentoPDF::escribirSeccionHuecos() { seccionDescripcion("Huecos", 1, tablaHuecos); }
void DocumentoPDF::escribirCabeceraHuecos() { cabeceraDescripcion(tablaHuecos); }
void DocumentoPDF::escribirFilasHuecos(const ListaTextos& f) { filaDescripcion(tablaHuecos, f); }

// At level 2 the heading is numbered under the last level 1 section written, so the order of calls
// decides where it belongs.
void DocumentoPDF::escribirSeccionObstaculos() {
    // The literal is split because a hexadecimal escape takes in every hex digit that follows, and
    // the "c" of "culos" is one.
    seccionDescripcion("Obst\xE1" "culos de fachada", 2, tablaObstaculos);
}
void DocumentoPDF::escribirCabeceraObstaculos() { cabeceraDescripcion(tablaObstaculos); }
void DocumentoPDF::escribirFilasObstaculos(const ListaTextos& f) {
    filaDescripcion(tablaObstaculos, f);
}

void DocumentoPDF::escribirSeccionLamas() { seccionDescripcion("Lamas", 2, tablaLamas); }
void DocumentoPDF::escribirCabeceraLamas() { cabeceraDescripcion(tablaLamas); }
// Entries 5 and 6 (transmissivity and reflectivity) are not printed.
void DocumentoPDF::escribirFilasLamas(const ListaTextos& f) {
    // Keeps as many entries as the table has columns: a row of seven becomes five, a shorter one
    // passes unchanged, and an empty one stays empty and draws nothing.
    filaDescripcion(tablaLamas, ListaTextos(f.begin(), f.begin() + std::min<std::size_t>(5, f.size())));
}

void DocumentoPDF::escribirSeccionAcristalamientos() {
    seccionDescripcion("Acristalamientos", 2, tablaAcristalamientos);
}
void DocumentoPDF::escribirCabeceraAcristalamientos() { cabeceraDescripcion(tablaAcristalamientos); }
void DocumentoPDF::escribirFilasAcristalamientos(const ListaTextos& f) {
    // Needed here although filaDescripcion skips empty rows: nombreConTipo reads the first entry,
    // and the list built below always has four, so an empty input would print a blank row.
    if (f.empty())
        return;
    filaDescripcion(tablaAcristalamientos,
                    {nombreConTipo(f), entrada(f, 2), entrada(f, 3), entrada(f, 4)});
}

void DocumentoPDF::escribirSeccionMarcos() { seccionDescripcion("Marcos", 2, tablaMarcos()); }
void DocumentoPDF::escribirCabeceraMarcos() { cabeceraDescripcion(tablaMarcos()); }
// A frame named " -- " shows the opening type's name after it, over the U column's room.
void DocumentoPDF::escribirFilasMarcos(const ListaTextos& f) {
    // The row has to be begun before anything reads f[0], since a false result covers the empty
    // list.
    if (!empezarFilaDescripcion(tablaMarcos(), f))
        return;
    // The name cell is passed empty because the name is written apart, with its own right limit.
    // Entry 1, the type, is used only inside that name.
    celdasTabla(tablaMarcos(), margenTabla_, derechaTabla(), {"", entrada(f, 2), entrada(f, 3)},
                yActual);
    const float fin = derechaTabla() - (f[0] == " -- " ? 6 : 4) * cm;
    escribirTextoAlineado(nombreConTipo(f), margenTabla_, fin, yActual + 0.3f * cm, "Izquierda");
    yActual -= 0.8f * cm;
}

void DocumentoPDF::escribirSeccionComposicion() {
    seccionDescripcion("Composici\xF3n de Cerramientos", 1, tablaComposicion);
}
void DocumentoPDF::escribirCabeceraComposicion() { cabeceraDescripcion(tablaComposicion); }

// Writes the closure's cells at the current height without moving the cursor, so the first layer
// shares its row.
void DocumentoPDF::datosCerramiento(const ListaTextos& c) {
    celdasTabla(tablaComposicion, margenTabla_, derechaTabla(), {entrada(c, 0), entrada(c, 1), entrada(c, 2)},
                yActual);
}

// The layers of one closure are separated by the column rules only; a horizontal rule
// closes the closure. A closure running past the bottom limit is closed on its page and
// goes on with its name, U and weight again on the next; one whose first layer would
// fall below the limit moves to the next page whole. A closure without layers gets one
// row of its own.
void DocumentoPDF::escribirFilasComposicion(const ListaTextos& cerramiento,
                                            const ListaTextos& materiales,
                                            const ListaTextos& espesores) {
    recalcularMargenes();
    if (cerramiento.empty())
        return;
    if (comprobarSaltoPagina())
        escribirCabeceraComposicion();
    yTabla -= 0.8f * cm;
    yActual = yTabla;
    const float fin = derechaTabla();
    // The materials decide the number of rows; thicknesses beyond them are not printed, and a
    // missing one leaves its cell empty. At least one pass is made so that a closure without
    // layers still shows its name.
    const std::size_t capas = std::max<std::size_t>(1, materiales.size());
    bool primeraDePagina = true;
    for (std::size_t i = 0; i < capas; ++i) {
        // Stricter than comprobarSaltoPagina, which allows 50 points more, so a closure that
        // passed the first test can still be moved here before its first layer.
        if (limiteInferior > yActual) {
            if (i > 0) {
                // yActual already stands at the row that does not fit, so one row is added back to
                // find the lower edge of the last layer drawn. With the limit at 7.7 cm, a layer
                // at 8.4 is drawn, the next would be at 7.6, and the closing rule goes at 8.4.
                yActual += 0.8f * cm;
                linea(margenTabla_, yActual, fin, yActual);
            }
            terminarPagina();
            nuevaPagina();
            escribirCabeceraComposicion();
            yTabla -= 0.8f * cm;
            yActual = yTabla;
            // Makes the name, U and weight appear again beside the first layer on the new page.
            primeraDePagina = true;
        }
        if (primeraDePagina)
            datosCerramiento(cerramiento);
        primeraDePagina = false;
        reglasTabla(tablaComposicion, margenTabla_, fin, yActual, yActual + 0.8f * cm);
        celdasTabla(tablaComposicion, margenTabla_, fin,
                    {"", "", "", entrada(materiales, i), entrada(espesores, i)}, yActual);
        yActual -= 0.8f * cm;
    }
    // Undoes the last step of the loop so that the closing rule meets the last layer. yTabla takes
    // that same height, and the next closure or section starts directly from it.
    yActual += 0.8f * cm;
    linea(margenTabla_, yActual, fin, yActual);
    yTabla = yActual;
}

void DocumentoPDF::escribirSeccionMateriales() {
    seccionDescripcion("Materiales", 1, tablaMateriales);
}
void DocumentoPDF::escribirCabeceraMateriales() { cabeceraDescripcion(tablaMateriales); }
// The justification mark is centred in its narrow cell without shortening.
void DocumentoPDF::escribirFilasMateriales(const ListaTextos& f) {
    // The length is checked first, so a short row is dropped before it can break the page or draw
    // a box; it also guarantees that f[7] exists.
    if (f.size() < 8 || !empezarFilaDescripcion(tablaMateriales, f))
        return;
    celdasTabla(tablaMateriales, margenTabla_, derechaTabla(), celdasMaterial(f), yActual);
    // The text base line is 0.3 cm above the lower edge of the row, as for the frame names.
    escribirCentrado(derechaTabla() - 0.75f * cm, derechaTabla(), yActual + 0.3f * cm, f[7]);
    yActual -= 0.8f * cm;
}
