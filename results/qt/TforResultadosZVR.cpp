/*
 * Turns one results view into the modal results window. datosEtiqueta gathers the label's figures
 * for the object and the reference building, mostrarEtiqueta draws them into etiqueta_ and shows
 * that image, and rellenar writes each text table into its grid. actualizarFormulario runs these
 * steps and then evens out the grid widths; mostrar adds the modal loop. guardarGrafico writes the
 * image kept in etiqueta_, so it has something to save only after a label has been drawn.
 */
#include "TforResultadosZVR.h"

#include "TablaResultados.h"
#include "common/Directorios.h"
#include "platform/qt/TextoQt.h"
#include "reports/graficos/DibujoEtiqueta.h"
#include "results/VistaResultadosZVR.h"

#include <QApplication>
#include <QHeaderView>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace {

constexpr int altoFila = 22;
constexpr int anchoCaptions = 220;

// The figures of one building, picked by position. Emissions and their letters hold the object
// building at 0 to 2 and the reference at 3 to 5, in the order heating, cooling, ACS: with
// referencia set, base is 3 and e[4] is the reference cooling. The demand letters are laid out
// differently, in pairs: 0 and 1 for the object, 2 and 3 for the reference.
DatosEtiqueta::Edificio edificio(const VistaResultadosZVR& v, bool referencia) {
    const DatosCalificacion& d = v.dameDatos();
    const auto& e = v.dameEmisiones();
    const int base = referencia ? 3 : 0;
    DatosEtiqueta::Edificio r;
    // Heating demand loses its sign here, so -35.2 is shown as 35.2; cooling demand is passed on
    // as stored.
    r.demandaCalefaccion = std::fabs(referencia ? d.demandaCalReferencia : d.demandaCal);
    r.demandaRefrigeracion = referencia ? d.demandaRefReferencia : d.demandaRef;
    r.letraDemandaCalefaccion = v.dameLetrasDemanda()[referencia ? 2 : 0];
    r.letraDemandaRefrigeracion = v.dameLetrasDemanda()[referencia ? 3 : 1];
    r.emisionesCalefaccion = e[base + 0];
    r.emisionesRefrigeracion = e[base + 1];
    r.emisionesACS = e[base + 2];
    r.letraEmisionesCalefaccion = v.dameLetrasEmisiones()[base + 0];
    r.letraEmisionesRefrigeracion = v.dameLetrasEmisiones()[base + 1];
    r.letraEmisionesACS = v.dameLetrasEmisiones()[base + 2];
    r.emisionesTotales = referencia ? v.dameEmisionesTotalesReferencia() : v.dameEmisionesTotales();
    r.indice = referencia ? v.dameIndiceTotalReferencia() : v.dameIndiceTotal();
    r.letra = referencia ? v.dameLetraTotalReferencia() : v.dameLetraTotal();
    return r;
}

QTableWidget* crearTabla(QWidget* padre) {
    auto* t = new QTableWidget(0, 3, padre);
    t->horizontalHeader()->hide();
    t->verticalHeader()->hide();
    t->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // With no scroll bars, whatever exceeds the grid's fixed size is cut off, so rellenar must fit
    // the height to the rows and actualizarFormulario the width to the columns.
    t->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    t->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    prepararRejilla(*t);
    const int anchos[] = {220, 150, 150};
    for (int c = 0; c < 3; ++c)
        t->setColumnWidth(c, anchos[c]);
    // 524 px: the three columns and 4 px over. actualizarFormulario repeats this sum with the
    // measured first column, so a change to the 150 px columns must be made there too.
    t->setFixedWidth(220 + 150 + 150 + 4);
    return t;
}

}  // namespace

DatosEtiqueta datosEtiqueta(const VistaResultadosZVR& vista) {
    DatosEtiqueta d;
    d.tipo = vista.esTerciario() ? EtiquetaEnergetica::Tipo::terciario : EtiquetaEnergetica::Tipo::vivienda;
    d.objeto = edificio(vista, false);
    d.referencia = edificio(vista, true);
    const auto& l = vista.dameLimitesLeyenda();
    // Copied by position, so the legend must have at least four limits.
    d.limites = {l[0], l[1], l[2], l[3]};
    d.letraIluminacion = vista.dameLetraIluminacion();
    d.emisionesIluminacion = vista.dameDatos().emisionesIluminacion;
    return d;
}

TforResultadosZVR::TforResultadosZVR(QWidget* padre) : QDialog(padre) {
    setWindowTitle(aUnicode("Resultados"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    setFixedSize(755, 707);
    paginas = new QTabWidget(this);
    imgDibujo = new QLabel(paginas);
    imgDibujo->setFixedSize(DibujoEtiqueta::ancho, DibujoEtiqueta::alto);
    // The literal is split because a hex escape takes in every hex digit that follows, and the "f"
    // of "fico" is one.
    paginas->addTab(imgDibujo, aUnicode("Gr\xE1" "fico"));
    paginas->addTab(crearResultados(), aUnicode("Resultados"));
    // Made as a child of the tabs but not yet as a page, hence hidden; mostrarRequisitos adds it
    // as a page when there is something to list.
    mmRequisitos = new QPlainTextEdit(paginas);
    mmRequisitos->setReadOnly(true);
    mmRequisitos->hide();
    lbRequisitos = new QLabel(this);
    lbRequisitos->setStyleSheet("color: #b00000; font-weight: bold");
    lbRequisitos->setWordWrap(true);   // the notice is a sentence: it wraps to the window
    lbRequisitos->hide();
    Cerrar = new QPushButton(aUnicode("Cerrar"), this);
    connect(Cerrar, &QPushButton::clicked, this, &TforResultadosZVR::CerrarClick);
    auto* disposicion = new QVBoxLayout(this);
    disposicion->addWidget(lbRequisitos);
    disposicion->addWidget(paginas, 1);
    disposicion->addWidget(Cerrar, 0, Qt::AlignRight);
}

QWidget* TforResultadosZVR::crearResultados() {
    auto* pagina = new QWidget(paginas);
    sgEspaciosDem = crearTabla(pagina);
    sgEspaciosEP = crearTabla(pagina);
    sgEspaciosEF = crearTabla(pagina);
    sgEspaciosEmi = crearTabla(pagina);
    // Demands at the top, then primary energy, final energy and emissions, evenly spaced.
    auto* disposicion = new QVBoxLayout(pagina);
    // The stretches share out the spare height as 2 above the first grid, 1 between grids and 1 +
    // 1 = 2 below the last.
    disposicion->addStretch(2);
    for (QTableWidget* t : {sgEspaciosDem, sgEspaciosEP, sgEspaciosEF, sgEspaciosEmi}) {
        disposicion->addWidget(t, 0, Qt::AlignHCenter);
        disposicion->addStretch(1);
    }
    disposicion->addStretch(1);
    return pagina;
}

// Can be called again for new results, since each step replaces what the last call left. The grids
// must be filled before their widths are compared, because rellenar is what fits each first column
// to its captions.
void TforResultadosZVR::actualizarFormulario(const VistaResultadosZVR& vista) {
    mostrarEtiqueta(datosEtiqueta(vista));
    mostrarRequisitos(vista.dameRequisitosIncumplidos());
    rellenar(*sgEspaciosDem, vista.dameTabla(VistaResultadosZVR::Tabla::demandas));
    rellenar(*sgEspaciosEP, vista.dameTabla(VistaResultadosZVR::Tabla::energiaPrimaria));
    rellenar(*sgEspaciosEF, vista.dameTabla(VistaResultadosZVR::Tabla::energiaFinal));
    rellenar(*sgEspaciosEmi, vista.dameTabla(VistaResultadosZVR::Tabla::emisiones));
    // All four as wide as the widest, in one column.
    int ancho = 0;
    for (QTableWidget* t : {sgEspaciosDem, sgEspaciosEP, sgEspaciosEF, sgEspaciosEmi})
        ancho = std::max(ancho, t->columnWidth(0));
    // First columns of 220, 260, 220 and 240 px all become 260, and each grid 260 + 300 + 4 = 564
    // px wide.
    for (QTableWidget* t : {sgEspaciosDem, sgEspaciosEP, sgEspaciosEF, sgEspaciosEmi}) {
        t->setColumnWidth(0, ancho);
        t->setFixedWidth(ancho + 2 * 150 + 4);
    }
}

// Works from either state: indexOf gives -1 while the list is not a page, so repeated calls
// neither add the page twice nor remove one that is not there.
void TforResultadosZVR::mostrarRequisitos(const std::vector<std::string>& lineas) {
    const int pagina = paginas->indexOf(mmRequisitos);
    lbRequisitos->setVisible(!lineas.empty());
    if (lineas.empty()) {
        // removeTab takes the page out without deleting the widget, so the same mmRequisitos can
        // be added again later.
        if (pagina >= 0) paginas->removeTab(pagina);
        mmRequisitos->hide();
        mmRequisitos->clear();
        return;
    }
    lbRequisitos->setText(aUnicode(std::string(VistaResultadosZVR::avisoRequisitos) +
                                   " la lista est\xE1 en la p\xE1gina \xABRequisitos m\xEDnimos\xBB."));
    std::string texto = VistaResultadosZVR::avisoRequisitos;
    texto += "\n\n";
    for (const std::string& l : lineas) texto += l + "\n";
    mmRequisitos->setPlainText(aUnicode(texto));
    if (pagina < 0) paginas->addTab(mmRequisitos, aUnicode("Requisitos m\xEDnimos"));
}

void TforResultadosZVR::mostrarEtiqueta(const DatosEtiqueta& datos) {
    // The image is kept as well as shown, because guardarGrafico saves it and dameEtiqueta hands
    // it out.
    etiqueta_ = DibujoEtiqueta::crear(datos);
    imgDibujo->setPixmap(QPixmap::fromImage(etiqueta_));
}

// Replaces the whole content of a grid and fits its height and first column to it. The other two
// columns keep the width given by crearTabla.
void TforResultadosZVR::rellenar(QTableWidget& tabla, const std::vector<std::array<std::string, 3>>& filas) {
    tabla.clearContents();
    tabla.setRowCount(static_cast<int>(filas.size()));
    for (int f = 0; f < tabla.rowCount(); ++f)
        for (int c = 0; c < 3; ++c) {
            // ponerCelda must leave an item in the cell, since item(f, c) is dereferenced straight
            // after for the centred first row.
            ponerCelda(tabla, f, c, filas[static_cast<std::size_t>(f)][static_cast<std::size_t>(c)]);
            if (f == 0)
                tabla.item(f, c)->setTextAlignment(Qt::AlignCenter);
        }
    // Rows of 22 px: the energy grids are 110 px high, 130 with the tertiary lighting row.
    for (int f = 0; f < tabla.rowCount(); ++f)
        tabla.setRowHeight(f, altoFila);
    // Five rows give 5 * 22 = 110 px plus the frame at top and bottom. altoFila has to serve both
    // the rows and this sum, or the last row is cut or a gap appears.
    tabla.setFixedHeight(altoFila * tabla.rowCount() + 2 * tabla.frameWidth());
    // The captions are never cut: the first column grows to the longest.
    tabla.resizeColumnToContents(0);
    // 220 px is the least width: a column fitted to 90 px goes back to 220, one fitted to 260
    // stays.
    tabla.setColumnWidth(0, std::max(anchoCaptions, tabla.columnWidth(0)));
}

void TforResultadosZVR::mostrar(const VistaResultadosZVR& vista) {
    actualizarFormulario(vista);
    QApplication::processEvents();
    // exec runs its own event loop and returns only once the dialog is closed, so the caller waits
    // here.
    exec();
    raise();
}

bool TforResultadosZVR::guardarGrafico(const Directorios& directorios, const std::string& nombre) const {
    // The null test comes first, so with no label drawn yet the result is false and no file is
    // attempted.
    return !etiqueta_.isNull() && DibujoEtiqueta::guardarJPEG(etiqueta_, directorios.dameRutaTMP(nombre));
}

void TforResultadosZVR::CerrarClick() { close(); }
