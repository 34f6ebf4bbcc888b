/*
 * Shows a correction factor, a curve or a table of one to three variables, in grids and reads them
 * back as a DatosFactor. mostrarFactor() takes a stored factor and editarNuevo() an empty one;
 * both set tipo_, fill the grids through llenar() and finish with ponEditable(), which marks the
 * cells that can be typed. tipo_ decides the layout and the headers. A three-variable table does
 * not fit one grid: valoresTabla_ keeps all its values and valores_ shows one page, so
 * guardarPagina() must run before the page changes or the data is read.
 */
#include "hvac/qt/PanelFactorQt.h"

#include <algorithm>

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTableWidget>
#include <QVBoxLayout>

#include "hvac/factores/Curva.h"
#include "hvac/factores/EdicionFactores.h"
#include "hvac/factores/RejillasFactor.h"
#include "hvac/factores/TablaComportamiento.h"
#include "hvac/qt/PanelElementoQt.h"
#include "platform/qt/TextoQt.h"

namespace {

// The types of the tables with one, two and three variables. A curve is type 62, written as a
// plain number in the code below.
constexpr int kTabla1 = 64, kTabla2 = 65, kTabla3 = 66;

std::string texto(ObjetoBase& o, const std::string& propiedad) {
    std::string v;
    o.dameTexto(propiedad, v);
    return v;
}

// The box starts read-only. ponEditable() later opens only the name; a table's kind and property
// are not typed here.
QLineEdit* caja(QFormLayout* formulario, const char* titulo, const char* nombre) {
    auto* e = new QLineEdit;
    e->setObjectName(nombre);
    e->setReadOnly(true);
    formulario->addRow(aUnicode(titulo), e);
    return e;
}

// A table's variables as a curve shows them: a column a variable, its name and range.
RejillaTextos variablesTabla(TablaComportamiento& tabla, int n) {
    // Two variables give 3 columns by 4 rows: row 0 holds Vi1 and Vi2, column 0 the captions, and
    // the cells between them the texts read from the table.
    RejillaTextos r(n + 1, 4);
    r.ponCelda(0, 1, "Nombre");
    r.ponCelda(0, 2, "M\xE1ximo");
    r.ponCelda(0, 3, "M\xEDnimo");
    for (int k = 1; k <= n; ++k) {
        const std::string i = std::to_string(k);
        r.ponCelda(k, 0, "Vi" + i);
        r.ponCelda(k, 1, texto(tabla, "nomVariable" + i));
        r.ponCelda(k, 2, texto(tabla, "MaximoVariableIndependiente" + i));
        r.ponCelda(k, 3, texto(tabla, "MinimoVariableIndependiente" + i));
    }
    return r;
}

}  // namespace

PanelFactorQt::PanelFactorQt(QWidget* padre) : QWidget(padre) {
    setObjectName("PanelFactor");
    auto* columna = new QVBoxLayout(this);
    auto* formulario = new QFormLayout;
    nombre_ = caja(formulario, "Nombre", "NombreFactor");
    PanelElementoQt::limitarNombre(*nombre_);
    tipoEquipo_ = caja(formulario, "Tipo de Equipo", "TipoEquipoFactor");
    propiedad_ = caja(formulario, "Tipo de Tabla", "TipoFactor");
    cabecera_ = formulario;
    // The form holds the kind and the property twice: read-only boxes for a table and lists for a
    // curve. mostrarTipos() shows one pair and hides the other, with the captions it finds through
    // cabecera_.
    tipoCurvaEquipo_ = new QComboBox;
    tipoCurvaEquipo_->setObjectName("TipoCurvaEquipo");
    for (int p = 0; p < EdicionFactores::numeroTipos(); ++p)
        tipoCurvaEquipo_->addItem(aUnicode(EdicionFactores::textoCurvaTipo(p)));
    tipoCurva_ = new QComboBox;
    tipoCurva_->setObjectName("TipoCurva");
    formulario->addRow(aUnicode("Tipo de Equipo"), tipoCurvaEquipo_);
    formulario->addRow(aUnicode("Tipo de Curva"), tipoCurva_);
    connect(tipoCurvaEquipo_, QOverload<int>::of(&QComboBox::currentIndexChanged), this, [this] {
        // llenarRolesCurva() keeps tipoCurva_ silent, so one choice of kind emits modificado once.
        llenarRolesCurva();
        emit modificado();
    });
    connect(tipoCurva_, QOverload<int>::of(&QComboBox::currentIndexChanged), this, [this] { emit modificado(); });
    columna->addLayout(formulario);
    variables_ = new QTableWidget(this);
    variables_->setObjectName("Cur_MaxMin");
    tituloValores_ = new QLabel(this);
    valores_ = new QTableWidget(this);
    valores_->setObjectName("ListaValores");
    formula_ = new QPlainTextEdit(this);
    formula_->setObjectName("formula");
    formula_->setReadOnly(true);
    formula_->setMaximumHeight(60);
    for (QTableWidget* t : {variables_, valores_}) {
        t->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);
        t->horizontalHeader()->hide();
        t->verticalHeader()->hide();
        t->setEditTriggers(QAbstractItemView::NoEditTriggers);
    }
    variables_->setFixedHeight(4 * 24 + 4);
    columna->addWidget(variables_);
    columna->addWidget(tituloValores_);
    paginado_ = new QWidget(this);
    auto* fila = new QHBoxLayout(paginado_);
    fila->setContentsMargins(0, 0, 0, 0);
    paginas_ = new QTableWidget(paginado_);
    paginas_->setObjectName("ListaVal3V1");
    paginas_->horizontalHeader()->hide();
    paginas_->verticalHeader()->hide();
    paginas_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    paginas_->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);
    auto* atras = new QPushButton(aUnicode("<"), paginado_);
    atras->setObjectName("Atras");
    auto* delante = new QPushButton(aUnicode(">"), paginado_);
    delante->setObjectName("Delante");
    fila->addWidget(paginas_);
    fila->addWidget(atras);
    fila->addWidget(delante);
    fila->addStretch(1);
    connect(atras, &QPushButton::clicked, this, &PanelFactorQt::paginaAnterior);
    connect(delante, &QPushButton::clicked, this, &PanelFactorQt::paginaSiguiente);
    columna->addWidget(paginado_);
    columna->addWidget(valores_, 0, Qt::AlignLeft | Qt::AlignTop);
    columna->addWidget(formula_);
    columna->addStretch(1);
    boton_ = new QPushButton(aUnicode("Importar"), this);
    columna->addWidget(boton_, 0, Qt::AlignRight);
    connect(boton_, &QPushButton::clicked, this, [this] {
        // One button does both jobs: deBiblioteca_ picks the signal, while ponEditable() writes
        // the matching text on it.
        if (deBiblioteca_) emit importar();
        else emit aceptar();
    });
    connect(valores_, &QTableWidget::cellChanged, this, [this] { actualizarFormula(); });
}

// Choosing a curve's kind offers that kind's roles, none chosen yet.
void PanelFactorQt::llenarRolesCurva() {
    // Refilling the roles is not a choice by the user, so the list's own signal, and modificado
    // with it, is held back.
    const QSignalBlocker bloqueo(tipoCurva_);
    tipoCurva_->clear();
    for (const RolFactor& r : EdicionFactores::roles(tipoCurvaEquipo_->currentIndex()))
        tipoCurva_->addItem(aUnicode(r.propiedad));
    tipoCurva_->setCurrentIndex(-1);
}

// A value the lists lack (a curve of a library that names another kind) is kept as an
// item of its own, so that an unchanged curve accepts as it was.
void PanelFactorQt::mostrarTipos(bool curva, const std::string& tipoEquipo, const std::string& propiedad) {
    tipoEquipo_->setText(aUnicode(tipoEquipo));
    propiedad_->setText(aUnicode(propiedad));
    for (QWidget* w : {static_cast<QWidget*>(tipoEquipo_), static_cast<QWidget*>(propiedad_)}) {
        w->setVisible(!curva);
        if (QWidget* t = cabecera_->labelForField(w)) t->setVisible(!curva);
    }
    for (QWidget* w : {static_cast<QWidget*>(tipoCurvaEquipo_), static_cast<QWidget*>(tipoCurva_)}) {
        w->setVisible(curva);
        if (QWidget* t = cabecera_->labelForField(w)) t->setVisible(curva);
    }
    if (!curva) return;
    // With both lists silent, showing a curve does not emit modificado. It also means that the
    // roles do not refill by themselves, so llenarRolesCurva() is called directly below.
    const QSignalBlocker bloqueoTipo(tipoCurvaEquipo_), bloqueoRol(tipoCurva_);
    // A kind kept for an earlier curve is no choice for this one.
    while (tipoCurvaEquipo_->count() > EdicionFactores::numeroTipos()) tipoCurvaEquipo_->removeItem(tipoCurvaEquipo_->count() - 1);
    int tipo = tipoCurvaEquipo_->findText(aUnicode(tipoEquipo));
    if (tipo < 0 && !tipoEquipo.empty()) {
        tipoCurvaEquipo_->addItem(aUnicode(tipoEquipo));
        tipo = tipoCurvaEquipo_->count() - 1;
    }
    tipoCurvaEquipo_->setCurrentIndex(tipo);
    llenarRolesCurva();
    if (tipoCurva_->findText(aUnicode(propiedad)) < 0 && !propiedad.empty()) tipoCurva_->addItem(aUnicode(propiedad));
    tipoCurva_->setCurrentIndex(tipoCurva_->findText(aUnicode(propiedad)));
}

RejillaTextos PanelFactorQt::leer(const QTableWidget* rejilla) {
    // Headers are read too, at the same column and row, so the result has the layout llenar() was
    // given. Cells without an item are skipped: while llenar() is still placing a curve's items,
    // cellChanged already brings actualizarFormula() here with the grid half built.
    RejillaTextos r(rejilla->columnCount(), rejilla->rowCount());
    for (int f = 0; f < rejilla->rowCount(); ++f)
        for (int c = 0; c < rejilla->columnCount(); ++c)
            if (const QTableWidgetItem* i = rejilla->item(f, c)) r.ponCelda(c, f, desdeUnicode(i->text()));
    return r;
}

// The headers of a grid: its first row and column (and, in a two-variable table, the
// corner between the two variables' values).
bool PanelFactorQt::esCabecera(const QTableWidget* t, int fila, int columna) const {
    if (t == variables_ || tipo_ == 62) return fila == 0 || columna == 0;
    if (t == paginas_) return fila == 0;
    if (tipo_ == 65 || tipo_ == kTabla3) return fila == 0 || columna == 0 || (fila == 1 && columna == 1);
    // In a one-variable table no value cell is a header: column 0 holds the variable's own values,
    // which are typed as well.
    return false;
}

// Headers stay fixed; the values, the name and the variables can be typed.
void PanelFactorQt::ponEditable(bool editable) {
    // To be called after tipo_ is set and the grids are filled: the flags live on the items,
    // llenar() makes new items, and esCabecera() goes by tipo_.
    nombre_->setReadOnly(!editable);
    tipoCurvaEquipo_->setEnabled(editable);
    tipoCurva_->setEnabled(editable);
    // Setting an item's flags counts as a change of its cell; without the blocker each one would
    // rebuild a curve's formula.
    const QSignalBlocker bloqueo(valores_);
    for (QTableWidget* t : {variables_, valores_, paginas_}) {
        t->setEditTriggers(editable ? QAbstractItemView::AllEditTriggers : QAbstractItemView::NoEditTriggers);
        for (int f = 0; f < t->rowCount(); ++f)
            for (int c = 0; c < t->columnCount(); ++c)
                if (QTableWidgetItem* i = t->item(f, c))
                    i->setFlags(esCabecera(t, f, c) ? Qt::ItemIsEnabled
                                                    : Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable);
    }
    boton_->setText(aUnicode(editable ? "Aceptar" : "Importar"));
}

void PanelFactorQt::actualizarFormula() {
    if (tipo_ == 62) formula_->setPlainText(aUnicode(RejillasFactor::formula(leer(valores_))));
}

void PanelFactorQt::editarNuevo(const DatosFactor& d, int tipo) {
    // Set first, since filling the grids already fires actualizarFormula(), which reads it.
    // tresVariables_ is cleared so that dameDatos() does not store pages for a smaller factor;
    // prepararPaginas() sets it again.
    tipo_ = tipo;
    tresVariables_ = false;
    paginado_->hide();
    deBiblioteca_ = false;
    nombre_->setText(aUnicode(d.nombre));
    mostrarTipos(tipo == 62, d.tipoEquipo, d.tipoPropiedad);
    const int n = static_cast<int>(d.nombresVariables.size());
    RejillaTextos variables = d.variables;
    // A curve brings its variable grid ready made. A table's is built here from its names and
    // limits, so maximos and minimos must be as long as nombresVariables.
    if (tipo != 62) {
        variables = RejillaTextos(n + 1, 4);
        variables.ponCelda(0, 1, "Nombre");
        variables.ponCelda(0, 2, "M\xE1ximo");
        variables.ponCelda(0, 3, "M\xEDnimo");
        for (int k = 1; k <= n; ++k) {
            variables.ponCelda(k, 0, "Vi" + std::to_string(k));
            variables.ponCelda(k, 1, d.nombresVariables[k - 1]);
            variables.ponCelda(k, 2, d.maximos[k - 1]);
            variables.ponCelda(k, 3, d.minimos[k - 1]);
        }
    }
    llenar(variables_, variables, 1, 1);
    // Heading rows and columns: 1 for a curve, none for a one-variable table, 2 for the larger
    // tables.
    const int fijas = tipo == 62 ? 1 : tipo == 64 ? 0 : 2;
    llenar(valores_, d.valores, fijas, fijas);
    if (tipo == kTabla1) formaTabla1();
    if (tipo == kTabla2) unirCabeceras();
    tituloValores_->setText(aUnicode(tipo == 62 ? "Coeficientes y exponentes" : "Valores"));
    formula_->setVisible(tipo == 62);
    // Filling a curve's grid has already written a formula from the blank terms; it is emptied
    // here and comes back when a cell changes.
    formula_->clear();
    // Comes after the value grid is filled, as that grid's size gives the values per page, and
    // before ponEditable(), which must find the items of the page grid.
    if (tipo == kTabla3) prepararPaginas(d.valoresVI1, d.valoresTabla);
    ponEditable(true);
    show();
}

DatosFactor PanelFactorQt::dameDatos() {
    DatosFactor d;
    if (tresVariables_) {
        // Values typed on the page in view are only in the grid, so they are stored before the
        // whole list is copied.
        guardarPagina();
        d.valoresTabla = valoresTabla_;
        for (int c = 0; c < paginas_->columnCount(); ++c)
            d.valoresVI1.push_back(paginas_->item(1, c) ? desdeUnicode(paginas_->item(1, c)->text()) : "");
    }
    d.nombre = desdeUnicode(nombre_->text());
    const bool curva = tipo_ == 62;
    d.tipoEquipo = desdeUnicode(curva ? tipoCurvaEquipo_->currentText() : tipoEquipo_->text());
    d.tipoPropiedad = desdeUnicode(curva ? tipoCurva_->currentText() : propiedad_->text());
    // For a three-variable table this holds just the page in view with its headings; the full set
    // is in valoresTabla.
    d.valores = leer(valores_);
    d.variables = leer(variables_);
    for (int c = 1; c < d.variables.dameColumnas(); ++c) {
        d.nombresVariables.push_back(d.variables.celda(c, 1));
        d.maximos.push_back(d.variables.celda(c, 2));
        d.minimos.push_back(d.variables.celda(c, 3));
    }
    return d;
}

// Every grid starts afresh: clear() keeps merged cells, and a header merged over the rows
// of an earlier table would hide the values of the next one.
void PanelFactorQt::llenar(QTableWidget* rejilla, const RejillaTextos& r, int filasFijas, int columnasFijas) {
    rejilla->clearSpans();
    rejilla->clear();
    rejilla->setColumnCount(r.dameColumnas());
    rejilla->setRowCount(r.dameFilas());
    for (int f = 0; f < r.dameFilas(); ++f)
        for (int c = 0; c < r.dameColumnas(); ++c) {
            auto* item = new QTableWidgetItem(aUnicode(r.celda(c, f)));
            if (f < filasFijas || c < columnasFijas) item->setBackground(rejilla->palette().button());
            rejilla->setItem(f, c, item);
        }
    rejilla->verticalHeader()->setDefaultSectionSize(24);
    rejilla->resizeColumnsToContents();
    for (int c = 0; c < rejilla->columnCount(); ++c) rejilla->setColumnWidth(c, std::max(rejilla->columnWidth(c), 64));
    if (rejilla == valores_) {
        // formaTabla1() fixes the size of this grid; the limits are lifted here, or the next
        // factor would be squeezed into them.
        rejilla->setMinimumSize(0, 0);
        rejilla->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    }
}

// A one-variable table: two columns of 64 pixels, the variable's on grey, the grid as high
// as its rows up to 200 pixels, then scrolled.
void PanelFactorQt::formaTabla1() {
    for (int c = 0; c < 2 && c < valores_->columnCount(); ++c) valores_->setColumnWidth(c, 64);
    for (int f = 0; f < valores_->rowCount(); ++f)
        if (QTableWidgetItem* i = valores_->item(f, 0)) i->setBackground(Qt::lightGray);
    // The size depends on the number of rows and llenar() lifts it, so this method has to follow
    // each fill of a one-variable table.
    const auto [ancho, alto] = RejillasFactor::tamanoTabla1(valores_->rowCount());
    valores_->setFixedSize(ancho, alto);
}

// A two- or three-variable table: the header over the columns' values and the one beside
// the rows' values, each one merged cell.
void PanelFactorQt::unirCabeceras() {
    // Six columns give one heading over columns 2 to 5. With 3 there is a single body column and
    // nothing to merge; the same holds for the rows.
    if (valores_->columnCount() > 3) valores_->setSpan(0, 2, 1, valores_->columnCount() - 2);
    if (valores_->rowCount() > 3) valores_->setSpan(2, 0, valores_->rowCount() - 2, 1);
}

bool PanelFactorQt::mostrarFactor(ObjetoBase& factor, bool deBiblioteca) {
    auto* tabla = dynamic_cast<TablaComportamiento*>(&factor);
    auto* curva = dynamic_cast<Curva*>(&factor);
    const int tipo = factor.dameTipo();
    // Nothing is changed before this test, so a factor the panel cannot show leaves the earlier
    // one in view.
    if (!(curva || (tabla && (tipo == kTabla1 || tipo == kTabla2 || tipo == kTabla3)))) return false;
    tipo_ = tipo;
    deBiblioteca_ = deBiblioteca;
    nombre_->setText(aUnicode(factor.dameNombre()));
    tresVariables_ = false;
    paginado_->setVisible(tipo == kTabla3);
    if (tipo == kTabla3) mostrarTabla3(*tabla);
    else if (tabla) mostrarTabla(*tabla, deBiblioteca);
    else mostrarCurva(*curva);
    formula_->setVisible(curva != nullptr);
    ponEditable(!deBiblioteca);
    show();
    return true;
}

void PanelFactorQt::mostrarTabla(TablaComportamiento& tabla, bool deBiblioteca) {
    const std::string clase = texto(tabla, "TipoTabla");
    const bool una = tabla.dameTipo() == kTabla1;
    // Only a one-variable table of the project has its kind put through dameTextoTablaEquipo();
    // the others show the stored text as it is.
    mostrarTipos(false, una && !deBiblioteca ? RejillasFactor::dameTextoTablaEquipo(clase) : clase,
                 texto(tabla, "SubTipo"));
    llenar(variables_, variablesTabla(tabla, una ? 1 : 2), 1, 1);
    tituloValores_->setText(aUnicode("Valores"));
    if (una) {
        llenar(valores_, RejillasFactor::tabla1(tabla), 0, 0);
        formaTabla1();
    } else {
        llenar(valores_, RejillasFactor::tabla2(tabla), 2, 2);
        unirCabeceras();
    }
}

void PanelFactorQt::mostrarTabla3(TablaComportamiento& tabla) {
    // The kind is taken from the table's group here, not from TipoTabla as in mostrarTabla().
    mostrarTipos(false, tabla.dameGrupo(), texto(tabla, "SubTipo"));
    llenar(variables_, variablesTabla(tabla, 3), 1, 1);
    tituloValores_->setText(aUnicode("Valores"));
    // This fill gives the grid its size and the headings and values of Vi2 and Vi3.
    // prepararPaginas() works out the page size from it and writes the body again from the full
    // list.
    llenar(valores_, RejillasFactor::tabla3Pagina(tabla, 0), 2, 2);
    ListaTextos vi1, todos;
    for (int k = 0; k < tabla.dameNumeroValoresVI(1); ++k) vi1.push_back(tabla.dameValorVI(k, 1));
    for (int i = 0; i < tabla.dameNumeroValoresVD(); ++i) todos.push_back(tabla.dameValorVD(i));
    prepararPaginas(vi1, todos);
}

// The pages of a three-variable table: variable 1 in its own grid, every value kept apart
// and the slice of the first page in the value grid.
void PanelFactorQt::prepararPaginas(const ListaTextos& valoresVI1, ListaTextos valoresTabla) {
    tresVariables_ = true;
    // Body cells without the two heading rows and columns: a grid of 6 columns by 5 rows holds 4·3
    // = 12 values a page. max() keeps a grid smaller than its headings from giving a negative
    // count.
    const std::size_t porPagina = static_cast<std::size_t>(std::max(0, valores_->columnCount() - 2)) *
                                  std::max(0, valores_->rowCount() - 2);
    // With 12 values a page, two values of variable 1 make 24 entries; a shorter list is filled up
    // with empty texts and a longer one cut. Without values of variable 1 there is still one page.
    valoresTabla.resize(std::max<std::size_t>(1, valoresVI1.size()) * porPagina);
    valoresTabla_ = std::move(valoresTabla);
    RejillaTextos v1(std::max<int>(1, static_cast<int>(valoresVI1.size())), 2);
    v1.ponCelda(0, 0, "Vi1");
    for (std::size_t k = 0; k < valoresVI1.size(); ++k) v1.ponCelda(static_cast<int>(k), 1, valoresVI1[k]);
    llenar(paginas_, v1, 1, 0);
    if (paginas_->columnCount() > 1) paginas_->setSpan(0, 0, 1, paginas_->columnCount());
    unirCabeceras();
    paginado_->show();
    paginaActual_ = 0;
    mostrarPagina(0);
}

// Entry p·N3·N2 + (row − 2)·N2 + (column − 2) of the table's values, for each body cell.
void PanelFactorQt::mostrarPagina(int pagina) {
    const QSignalBlocker bloqueo(valores_);
    paginaActual_ = pagina;
    const int n2 = valores_->columnCount() - 2, n3 = valores_->rowCount() - 2;
    for (int f = 2; f < valores_->rowCount(); ++f)
        for (int c = 2; c < valores_->columnCount(); ++c) {
            // For page 1 with N2 = 4 and N3 = 3, the cell at row 3, column 4 reads entry 12 + 4 +
            // 2 = 18.
            const std::size_t i = static_cast<std::size_t>(pagina) * n3 * n2 + (f - 2) * n2 + (c - 2);
            if (QTableWidgetItem* item = valores_->item(f, c))
                item->setText(aUnicode(i < valoresTabla_.size() ? valoresTabla_[i] : ""));
        }
    // Each column of the page grid is one page, with its value of variable 1 in row 1; red marks
    // the page in view.
    for (int c = 0; c < paginas_->columnCount(); ++c)
        if (QTableWidgetItem* i = paginas_->item(1, c)) i->setBackground(c == pagina ? Qt::red : Qt::white);
}

void PanelFactorQt::guardarPagina() {
    const int n2 = valores_->columnCount() - 2, n3 = valores_->rowCount() - 2;
    for (int f = 2; f < valores_->rowCount(); ++f)
        for (int c = 2; c < valores_->columnCount(); ++c) {
            // The same index as in mostrarPagina(), in the other direction, so paginaActual_ must
            // still name the page the grid holds. Headings are not stored: the values of Vi2 and
            // Vi3 serve for every page.
            const std::size_t i = static_cast<std::size_t>(paginaActual_) * n3 * n2 + (f - 2) * n2 + (c - 2);
            if (i < valoresTabla_.size() && valores_->item(f, c)) valoresTabla_[i] = desdeUnicode(valores_->item(f, c)->text());
        }
}

void PanelFactorQt::paginaAnterior() {
    if (!tresVariables_ || paginaActual_ - 1 < 0) return;
    // Stored before the other page overwrites the grid; otherwise the values just typed would be
    // lost.
    guardarPagina();
    mostrarPagina(paginaActual_ - 1);
}

void PanelFactorQt::paginaSiguiente() {
    // paginas_ has a column per page, so with 2 columns page 1 is the last and the button does
    // nothing there.
    if (!tresVariables_ || paginaActual_ + 1 >= paginas_->columnCount()) return;
    guardarPagina();
    mostrarPagina(paginaActual_ + 1);
}

void PanelFactorQt::mostrarCurva(Curva& curva) {
    // mostrarTipos() looks for the converted kind in the list; a text it does not find there
    // becomes an extra item.
    mostrarTipos(true, RejillasFactor::dameTextoTipoEquipo(texto(curva, "tipoObjeto")), texto(curva, "tipoPropiedad"));
    llenar(variables_, RejillasFactor::curvaVariables(curva), 1, 1);
    tituloValores_->setText(aUnicode("Coeficientes y exponentes"));
    const RejillaTextos terminos = RejillasFactor::curvaTerminos(curva);
    llenar(valores_, terminos, 1, 1);
    // Written from the same terms the grid was filled with, so the formula and the grid agree
    // before anything is typed.
    formula_->setPlainText(aUnicode(RejillasFactor::formula(terminos)));
}
