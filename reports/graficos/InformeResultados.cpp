/*
 * Writes demand results into a document as titles, tables and chart pictures. A building, a space,
 * a group of spaces and a window each have an escribirPDF overload; the space and group ones first
 * copy their data into a Mensuales, so escribirMensuales lays both out identically. Charts are
 * saved under fixed names in the temporary folder and then inserted from the same path, so saving
 * must come before inserting, and a later section of the same kind reuses the file names. The
 * sections write at the document's current position, so the order of calls is the order of the
 * report.
 */
#include "InformeResultados.h"

#include "Grafico.h"
#include "reports/DocumentoPDF.h"
#include "results/ResEdificio.h"
#include "results/ResEspacio.h"
#include "results/ResVentana.h"
#include "results/UnionResEspacio.h"

#include <cmath>

namespace {

constexpr int anchoGrafico = 640;   // pixels of a saved chart
constexpr int altoGrafico = 360;

// Serves both as chart categories and as table headings, so entry 0 must stay the month that index
// 0 of the monthly arrays holds.
const ListaTextos mesesCortos = {"Ene", "Feb", "Mar", "Abr", "May", "Jun",
                                 "Jul", "Ago", "Sep", "Oct", "Nov", "Dic"};

// The label column and the twelve months fill the whole width: 0.22 + 12 * 0.065 = 1.
std::vector<double> anchosMeses() {
    std::vector<double> a{0.22};
    a.insert(a.end(), 12, 0.065);
    return a;
}

ListaTextos fila(const std::string& etiqueta, const std::array<float, 12>& valores, double factor,
                 int decimales) {
    ListaTextos t{etiqueta};
    for (float v : valores)
        t.push_back(formatoFijo(v * factor, decimales));
    return t;
}

// Compares absolute values, so negative heating demands count too. One month of either series is
// enough to switch both rows: -20 kWh/m² over 500 m² is 10000 in size and passes, while exactly
// 9999 does not.
bool pasaDe9999(const std::array<float, 12>& cal, const std::array<float, 12>& ref, float area) {
    for (int m = 0; m < 12; ++m)
        if (std::fabs(cal[m] * area) > 9999 || std::fabs(ref[m] * area) > 9999)
            return true;
    return false;
}

// Leaves the Y range unset; a caller that needs two charts to be comparable sets it afterwards, as
// graficoMensualEdificio does.
Grafico graficoMensual(const std::string& serie, const std::array<float, 12>& valores, int r, int g,
                       int b) {
    Grafico grafico("", Grafico::Tipo::barras);
    grafico.ponCategorias(mesesCortos);
    grafico.anadirSerie({serie, std::vector<double>(valores.begin(), valores.end()), r, g, b});
    return grafico;
}

// The window's radiation series of a day with their legend colours (0 ... 1).
struct SerieVentana {
    const char* leyenda;
    float r, g, b;
};
// The order matters: entry k belongs to series k of the summer day and 8 + k of the winter day.
// Literals are split after \xE1 because the following "c" is a hexadecimal digit and would
// otherwise be read as part of the escape.
constexpr SerieVentana seriesVentana[] = {
    {"Radiaci\xF3n antes de obst\xE1" "culos remotos", 1, 0, 0},
    {"Radiaci\xF3n tras obst\xE1" "culos remotos", 0, 0, 1},
    {"Radiaci\xF3n tras obst\xE1" "culos de fachada", 0.02f, 0.9f, 0.02f},
    {"Radiaci\xF3n tras vidrio", 0, 1, 1},
    {"Ganancia vidrio", 1, 1, 0},
    {"Ganancia marco", 0, 0, 0},
};

ListaTextos horas() {
    ListaTextos h;
    for (int i = 0; i < ResVentana::horas; ++i)
        h.push_back(std::to_string(i));
    return h;
}

// Copies one series of the window, with one value for each label that horas() produces.
std::vector<double> serie(const ResVentana& v, int indice) {
    std::vector<double> valores;
    for (int h = 0; h < ResVentana::horas; ++h)
        valores.push_back(v.dameValorSerie(indice, h));
    return valores;
}

}  // namespace

Grafico graficoMensualEdificio(const ResEdificio& edificio, bool calefaccion) {
    const BloqueEdificio& b = edificio.dameBloque();
    // Both charts share one scale, heating downwards and cooling upwards.
    const double limite = 1.05 * edificio.dameLimiteMensual();
    // Heating values have to be zero or negative to fall inside this range. With a monthly limit
    // of 20 the heating chart runs from -21 to 0 and the cooling chart from 0 to 21, so bar
    // lengths can be compared between them.
    if (calefaccion) {
        Grafico grafico = graficoMensual("Calefacci\xF3n", b.mensualCal, 255, 0, 0);
        grafico.ponRangoY(-limite, 0);
        return grafico;
    }
    Grafico grafico = graficoMensual("Refrigeraci\xF3n", b.mensualRef, 0, 0, 255);
    grafico.ponRangoY(0, limite);
    return grafico;
}

// Keeps a reference to the document, which must outlive this object; the folder and the options
// are held as its own copies.
InformeResultados::InformeResultados(DocumentoPDF& doc, std::string carpetaTmp,
                                     OpcionesInformeResultados opciones)
    : doc_(doc), carpetaTmp_(std::move(carpetaTmp)), opciones_(opciones) {}

std::string InformeResultados::rutaTmp(const char* nombre) const { return carpetaTmp_ + "/" + nombre; }

// Expects both series per m² and derives the absolute rows from the area. The decimals argument
// does not reach the MWh rows, which use two because the numbers are a thousand times smaller:
// 10000 kWh prints as 10.00.
void InformeResultados::tablaMensual(const std::array<float, 12>& cal,
                                     const std::array<float, 12>& ref, float area, int decimales) {
    const auto anchos = anchosMeses();
    ListaTextos cabecera{" "};
    cabecera.insert(cabecera.end(), mesesCortos.begin(), mesesCortos.end());
    doc_.escribirCabeceraTablaPrimeraLibre(cabecera, anchos);
    doc_.escribirFilaTabla(fila("Calefacci\xF3n (kWh/m\xB2)", cal, 1, decimales), anchos);
    doc_.escribirFilaTabla(fila("Refrigeraci\xF3n (kWh/m\xB2)", ref, 1, decimales), anchos);
    if (pasaDe9999(cal, ref, area)) {
        doc_.escribirFilaTabla(fila("Calefacci\xF3n (MWh)", cal, area * 0.001, 2), anchos);
        doc_.escribirFilaTabla(fila("Refrigeraci\xF3n (MWh)", ref, area * 0.001, 2), anchos);
    } else {
        doc_.escribirFilaTabla(fila("Calefacci\xF3n (kWh)", cal, area, decimales), anchos);
        doc_.escribirFilaTabla(fila("Refrigeraci\xF3n (kWh)", ref, area, decimales), anchos);
    }
}

// Building chapter.

void InformeResultados::tablaEspacios(const ResEdificio& edificio, bool calefaccion) {
    const std::vector<double> anchos{0.4, 0.2, 0.2, 0.2};
    const ListaTextos cabecera{"Espacio", "Superficie (m\xB2)", "Demanda (kWh/m\xB2)", "Demanda (kWh)"};
    doc_.escribirTextoSangradoTamano(calefaccion ? "Demanda Anual de Calefacci\xF3n (kWh/m\xB2)"
                                                 : "Demanda Anual de Refrigeraci\xF3n (kWh/m\xB2)",
                                     "", 3, 12);
    doc_.escribirCabeceraTabla(cabecera, anchos);
    const BloqueEdificio& b = edificio.dameBloque();
    for (int i = 0; i < b.numEspacios; ++i) {
        const FilaEspacio& f = b.filas[static_cast<std::size_t>(i)];
        const float d = calefaccion ? f.calefaccion : f.refrigeracion;
        // The total is computed from the unrounded area and demand, so it may differ from the
        // product of the printed cells: 10.04 m² at 50 kWh/m² prints 10.0, 50.00 and 502.00.
        doc_.escribirFilaTabla({f.nombre, formatoFijo(f.area, 1), formatoFijo(d, 2),
                                formatoFijo(d * f.area, 2)},
                               anchos);
        // Repeats the column headings after a page break, so that rows continued on the next page
        // can still be read.
        if (doc_.comprobarSaltoPagina())
            doc_.escribirCabeceraTabla(cabecera, anchos);
    }
}

void InformeResultados::escribirPDF(const ResEdificio& edificio) {
    const BloqueEdificio& b = edificio.dameBloque();
    const float area = edificio.dameAreaTotal();
    // Both pictures must exist on disk before insertarImagen is given their paths further down.
    graficoMensualEdificio(edificio, true).guardarJPEG(rutaTmp("CalEdi.jpg"), anchoGrafico, altoGrafico);
    graficoMensualEdificio(edificio, false).guardarJPEG(rutaTmp("RefrigEdi.jpg"), anchoGrafico, altoGrafico);
    doc_.escribirTitulo("Resultados Para el Edificio", 0);
    doc_.terminarPagina();
    doc_.nuevaPagina();
    doc_.escribirTitulo("Demanda Anual", 1);
    doc_.escribirTextoSangradoTamano("", "", 3, 12);
    const std::vector<double> anchos{0.4, 0.3, 0.3};
    doc_.escribirCabeceraTablaPrimeraLibre({" ", "Demanda (kWh/m\xB2)", "Demanda (kWh)"}, anchos);
    // The annual figures are stored per m²; the last column multiplies them by the building's
    // total area.
    doc_.escribirFilaTabla({"Calefacci\xF3n", formatoFijo(b.anualCal, 1), formatoFijo(b.anualCal * area, 1)},
                           anchos);
    doc_.escribirFilaTabla({"Refrigeraci\xF3n", formatoFijo(b.anualRef, 1), formatoFijo(b.anualRef * area, 1)},
                           anchos);
    doc_.escribirTextoSangradoTamano("", "", 3, 12);
    doc_.escribirTitulo("Demanda Mensual", 1);
    doc_.escribirTextoSangradoTamano("", "", 3, 12);
    doc_.insertarImagen(rutaTmp("CalEdi.jpg"), 0.8f);
    doc_.escribirPieFigura(" Demanda de Calefacci\xF3n (kWh/m\xB2)");
    doc_.insertarImagen(rutaTmp("RefrigEdi.jpg"), 0.8f);
    doc_.escribirPieFigura("Demanda de Refrigeraci\xF3n (kWh/m\xB2)");
    tablaMensual(b.mensualCal, b.mensualRef, area, 1);
    // The spaces' tables are optional and come last, so returning here leaves a complete building
    // chapter.
    if (!opciones_.resPorEspacio)
        return;
    doc_.terminarPagina();
    doc_.nuevaPagina();
    doc_.escribirTitulo("Demanda Anual por Espacios", 1);
    tablaEspacios(edificio, true);
    doc_.escribirTextoSangradoTamano("", "", 5, 12);
    tablaEspacios(edificio, false);
}

// Monthly section of a space or a group.

void InformeResultados::tablaDesglose(const char* titulo, const char* primera,
                                      const std::vector<FilaBalance>& filas) {
    doc_.terminarPagina();
    doc_.nuevaPagina();
    doc_.escribirTitulo(titulo, 2);
    // Two heading rows are stacked: each 0.3 cell of this one spans three of the 0.1 columns
    // below, which keeps gains, losses and net under their season.
    doc_.escribirCabeceraTablaPrimeraLibre({" ", "Calefacci\xF3n", "Refrigeraci\xF3n"}, {0.4, 0.3, 0.3});
    const std::vector<double> anchos{0.4, 0.1, 0.1, 0.1, 0.1, 0.1, 0.1};
    doc_.escribirCabeceraTabla({primera, "Ganancias", "P\xE9rdidas", "Neto", "Ganancias", "P\xE9rdidas", "Neto"},
                               anchos);
    for (const auto& f : filas) {
        ListaTextos t{f.nombre};
        // The values must come as gains, losses and net for heating, then the same for cooling;
        // six of them plus the name fill the seven columns.
        for (float v : f.valores)
            t.push_back(formatoFijo(v, 2));
        doc_.escribirFilaTabla(t, anchos);
    }
}

// Unlike the building's charts, these two get no common range, so their bar heights should not be
// compared with each other. Each breakdown asked for starts its own page through tablaDesglose.
void InformeResultados::escribirMensuales(const Mensuales& m) {
    graficoMensual("Calefacci\xF3n", m.calefaccion, 255, 0, 0)
        .guardarJPEG(rutaTmp("EMCal.jpg"), anchoGrafico, altoGrafico);
    graficoMensual("Refrigeraci\xF3n", m.refrigeracion, 0, 0, 255)
        .guardarJPEG(rutaTmp("EMRef.jpg"), anchoGrafico, altoGrafico);
    doc_.escribirTitulo("Resultados Mensuales", 2);
    doc_.insertarImagen(rutaTmp("EMCal.jpg"), 0.6f);
    doc_.escribirPieFigura(" Demanda de Calefacci\xF3n (KWh/m\xB2)");
    doc_.insertarImagen(rutaTmp("EMRef.jpg"), 0.6f);
    doc_.escribirPieFigura(" Demanda de Refrigeraci\xF3n (KWh/m\xB2)");
    tablaMensual(m.calefaccion, m.refrigeracion, m.superficie, 1);
    if (opciones_.desgloseConceptos)
        tablaDesglose("Desglose por Conceptos (kWh/m\xB2)", "Concepto", m.conceptos);
    if (opciones_.desgloseComponentes)
        tablaDesglose("Desglose por Componentes (kWh/m\xB2)", "Componente", m.componentes);
}

void InformeResultados::escribirPDF(const ResEspacio& espacio) {
    Mensuales m;
    m.calefaccion = espacio.dameDemandaMensualCal();
    m.refrigeracion = espacio.dameDemandaMensualRef();
    m.superficie = espacio.dameSuperficie();
    // The balance must hold at least one concept row, since the copy below stops one short of the
    // end.
    const BalanceEspacio& b = espacio.dameBalance();
    // The concepts without their total row.
    m.conceptos.assign(b.conceptos.begin(), b.conceptos.end() - 1);
    m.componentes = b.componentes;
    escribirMensuales(m);
}

void InformeResultados::escribirPDF(const UnionResEspacio& grupo) {
    Mensuales m;
    for (int mes = 0; mes < 12; ++mes) {
        m.calefaccion[mes] = grupo.dameDemandaMensualCal(mes);
        m.refrigeracion[mes] = grupo.dameDemandaMensualRef(mes);
    }
    m.superficie = grupo.dameSuperficie();
    // The group hands out its concepts cell by cell: eight rows by six columns, in the column
    // order tablaDesglose prints.
    for (int f = 0; f < 8; ++f) {
        FilaBalance fila{grupo.dameNombreConcepto(f), {}};
        for (int c = 0; c < 6; ++c)
            fila.valores[c] = grupo.dameValorConcepto(f, c);
        m.conceptos.push_back(fila);
    }
    m.componentes = grupo.listarComponentes();
    escribirMensuales(m);
}

// A window's design days.

Grafico graficoDiaVentana(const ResVentana& ventana, bool verano, const std::array<bool, 6>& visibles) {
    // A window's series lie in two blocks of eight, summer from 0 and winter from 8. The first six
    // of a block are radiation and gains, the last two the glass and outdoor temperatures; k = 2
    // in winter therefore reads series 10.
    const int primera = verano ? 0 : 8;
    Grafico g("", Grafico::Tipo::lineas);
    g.ponCategorias(horas());
    for (int k = 0; k < 6; ++k) {
        // Skipping keeps k tied to its series, so the remaining ones hold their colours whatever
        // is hidden.
        if (!visibles[static_cast<std::size_t>(k)])
            continue;
        // Colours are scaled from 0 ... 1 to 0 ... 255 and truncated: 0.02 becomes 5 and 0.9
        // becomes 229.
        const auto& s = seriesVentana[k];
        // The radiation series are named by the legend lines under the picture.
        g.anadirSerie({s.leyenda, serie(ventana, primera + k), static_cast<int>(s.r * 255),
                       static_cast<int>(s.g * 255), static_cast<int>(s.b * 255), false});
    }
    return g;
}

// Plots both seasons together, taking offsets 6 and 7 of each block: 6 and 7 for summer, 14 and 15
// for winter.
Grafico graficoTemperaturasVentana(const ResVentana& ventana) {
    Grafico temperaturas("", Grafico::Tipo::lineas);
    temperaturas.ponCategorias(horas());
    temperaturas.anadirSerie({"Temp. Vidrio Verano", serie(ventana, 6), 255, 0, 0});
    temperaturas.anadirSerie({"Temp. Exterior Verano", serie(ventana, 7), 255, 0, 255});
    temperaturas.anadirSerie({"Temp. Vidrio Invierno", serie(ventana, 14), 0, 0, 255});
    temperaturas.anadirSerie({"Temp. Exterior Invierno", serie(ventana, 15), 0, 128, 0});
    return temperaturas;
}

void InformeResultados::escribirPDF(const ResVentana& ventana) {
    const std::array<bool, 6> todas{true, true, true, true, true, true};
    graficoDiaVentana(ventana, true, todas).guardarJPEG(rutaTmp("VHC1V.jpg"), anchoGrafico, altoGrafico);
    graficoDiaVentana(ventana, false, todas).guardarJPEG(rutaTmp("VHC1I.jpg"), anchoGrafico, altoGrafico);
    graficoTemperaturasVentana(ventana).guardarJPEG(rutaTmp("VHT1.jpg"), anchoGrafico, altoGrafico);

    // Writes one chart page and then opens the next, so the window's name shares a page with the
    // first chart and whatever follows the section begins on a new page.
    auto pagina = [&](const char* titulo, const char* imagen, const char* pie, bool leyenda) {
        doc_.escribirTitulo(titulo, 2);
        doc_.insertarImagen(rutaTmp(imagen), 0.7f);
        doc_.escribirPieFigura(pie);
        if (leyenda) {
            for (const auto& s : seriesVentana)
                doc_.escribirLeyendaColor(s.leyenda, s.r, s.g, s.b);
            // Returns to black after the coloured legend, so that later text does not take on a
            // legend colour.
            doc_.fijarColor(0, 0, 0);
        }
        doc_.terminarPagina();
        doc_.nuevaPagina();
    };
    doc_.escribirTitulo(ventana.dameNombre(), 1);
    pagina("Demanda Horaria Verano", "VHC1V.jpg", " Demanda de Refrigeraci\xF3n (W/m\xB2) Caso 1", true);
    pagina("Demanda Horaria Invierno", "VHC1I.jpg", " Demanda de Calefacci\xF3n (W/m\xB2) Caso 1", true);
    // No legend lines here, because seriesVentana describes only the radiation charts. The literal
    // is split since "C" would be read as part of the hexadecimal escape.
    pagina("Temperaturas", "VHT1.jpg", " (\xBA" "C) Caso 1", false);
}
