/*
 * Shows the annual schedule editor and turns user actions into calls on vista_, which holds the
 * working copy. Choosing a tree node decides whether editing is enabled; choosing a slot row
 * decides which 24 values the chart and the hour grid show. After an edit the controls are written
 * again from what vista_ holds, so they show the stored result. Since such writes raise the same
 * signals as typing, rellenando_ marks them and the edit handlers return early. Rows in the colour
 * grid count from 1 and slots from 0, so row f stands for slot f - 1.
 */
#include "TforVentanaHorarios.h"

#include "GraficoHorario.h"
#include "TforCargarHA.h"
#include "TforVentanaCargarHD.h"
#include "TforVentanaGuardarHD.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollBar>
#include <QSplitter>
#include <QTableWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "common/Cambios.h"
#include "platform/qt/TextoQt.h"

namespace {

// Depth of a schedule node as nivel counts it: the root is 0, a group 1, a schedule 2.
constexpr int nivelHorario = 2;

// Counts the ancestors of a node. Null gives 0, the same as the root, so callers that test for 1
// or 2 need no null check of their own.
int nivel(QTreeWidgetItem* n) {
    int k = 0;
    for (; n && n->parent(); n = n->parent()) ++k;
    return k;
}

// A number typed with the regional separator, as the model's text.
std::string textoNumero(const QString& texto) {
    // With a decimal comma, " 12,5 " becomes "12.5". Nothing is validated here; other characters
    // pass through unchanged.
    QString t = texto.trimmed();
    t.replace(QLocale().decimalPoint(), QLatin1Char('.'));
    return desdeUnicode(t);
}

// QColor built from a QRgb ignores the alpha byte, so a plain 0xRRGGBB number gives an opaque
// colour.
QColor colorRanura(int s) { return QColor(QRgb(VistaHorarios::coloresRanura(s))); }

}  // namespace

// The controls have to exist before the painting calls, because pintarCalendario uses the calendar
// items without checking for null. The last steps leave editing disabled until a schedule is
// chosen.
TforVentanaHorarios::TforVentanaHorarios(QWidget* padre) : QWidget(padre) {
    setWindowTitle(QStringLiteral("Horarios"));
    crearControles();
    pintarColores();
    pintarCalendario();
    prepararEdicion(false);
    Arbol->expandItem(raiz_);
}

void TforVentanaHorarios::crearControles() {
    Arbol = new QTreeWidget(this);
    Arbol->setHeaderHidden(true);
    Arbol->setContextMenuPolicy(Qt::CustomContextMenu);
    raiz_ = new QTreeWidgetItem(Arbol, {QStringLiteral("Horarios Anuales")});
    // Group nodes are added in the order of grupos(), so a child's index under the root is its
    // group number. nodoGrupo, grupoDeNodo and the menu handlers rely on this.
    for (const GrupoHorarios& g : VistaHorarios::grupos()) new QTreeWidgetItem(raiz_, {aUnicode(g.nodo)});
    PopUpArbol = new QMenu(this);
    // PopUpArbolPopup enables these actions by position, so a change of order here must be matched
    // there.
    PopUpArbol->addAction(QStringLiteral("Nuevo Horario"), this, &TforVentanaHorarios::mnuNuevoHorarioClick);
    PopUpArbol->addAction(QStringLiteral("Cargar Horario"), this, &TforVentanaHorarios::mnuCargarHorarioClick);
    PopUpArbol->addAction(QStringLiteral("Guardar Horario"), this, &TforVentanaHorarios::mnuGuardarHorarioClick);
    PopUpArbol->addAction(QStringLiteral("Eliminar Horario"), this, &TforVentanaHorarios::mnuEliminarHorarioClick);
    connect(Arbol, &QTreeWidget::customContextMenuRequested, this, &TforVentanaHorarios::PopUpArbolPopup);
    connect(Arbol, &QTreeWidget::currentItemChanged, this, [this] { ArbolChange(); });
    // itemChanged also fires for changes of data and flags made in code, not just for typed text;
    // ArbolEdited sorts those out.
    connect(Arbol, &QTreeWidget::itemChanged, this, [this](QTreeWidgetItem* n) { ArbolEdited(n); });

    auto* division = new QSplitter(this);
    division->addWidget(Arbol);
    division->addWidget(crearPanelDerecho());
    division->setStretchFactor(1, 1);
    auto* caja = new QHBoxLayout(this);
    caja->addWidget(division);
}

QWidget* TforVentanaHorarios::crearPanelDerecho() {
    auto* panel = new QWidget(this);
    // Row 0 holds the captions and rows 1 to 10 the ten slots.
    cuadriculaColor = new QTableWidget(11, 2, panel);
    cuadriculaColor->horizontalHeader()->hide();
    cuadriculaColor->verticalHeader()->hide();
    cuadriculaColor->setColumnWidth(0, 55);
    cuadriculaColor->setColumnWidth(1, 125);
    cuadriculaColor->setFixedWidth(55 + 125 + 2 * cuadriculaColor->frameWidth() + 20);
    ponTextoCelda(cuadriculaColor, 0, 0, QStringLiteral("Color"));
    ponTextoCelda(cuadriculaColor, 0, 1, QStringLiteral("Esquema horario"));
    connect(cuadriculaColor, &QTableWidget::cellClicked, this, [this](int f, int) { cuadriculaColorClick(f); });
    connect(cuadriculaColor, &QTableWidget::itemChanged, this, &TforVentanaHorarios::cuadriculaColorSetEditText);
    cuadriculaColor->setContextMenuPolicy(Qt::CustomContextMenu);
    PopUpColores = new QMenu(this);
    PopUpColores->addAction(QStringLiteral("Guardar Perfil"), this, &TforVentanaHorarios::btnGuardarPerfilClick);
    PopUpColores->addAction(QStringLiteral("CargarPerfil"), this, &TforVentanaHorarios::btnCargarPefilClick);
    // The signal gives the point in viewport coordinates, so the viewport does the mapping to the
    // screen.
    connect(cuadriculaColor, &QTableWidget::customContextMenuRequested, this,
            [this](const QPoint& p) { PopUpColores->popup(cuadriculaColor->viewport()->mapToGlobal(p)); });
    btnAsignar = new QPushButton(QStringLiteral("Asignar"), panel);
    btnAsignar->setEnabled(false);
    Visualizar = new QPushButton(QStringLiteral("Visualizar"), panel);
    Visualizar->hide();
    btnAceptar = new QPushButton(QStringLiteral("Aceptar"), panel);
    connect(btnAsignar, &QPushButton::clicked, this, &TforVentanaHorarios::btnAsignarClick);
    connect(btnAceptar, &QPushButton::clicked, this, &TforVentanaHorarios::btnAceptarClick);
    connect(Visualizar, &QPushButton::clicked, this, [this] { emit mostrarGrafico3D(vista_.valoresAlfombra()); });

    grafico = new GraficoHorario(panel);
    connect(grafico, &GraficoHorario::barraPulsada, this, &TforVentanaHorarios::graficoBarra);
    // Column 0 holds the captions, so column h is the hour ending at h:00 and belongs to index h -
    // 1 of the values.
    cuadricula = new QTableWidget(2, 25, panel);
    cuadricula->horizontalHeader()->hide();
    cuadricula->verticalHeader()->hide();
    ponTextoCelda(cuadricula, 0, 0, QStringLiteral("Hora"));
    ponTextoCelda(cuadricula, 1, 0, QStringLiteral("Valor"));
    for (int h = 1; h <= 24; ++h) {
        ponTextoCelda(cuadricula, 0, h, QString::number(h) + QStringLiteral(":00"));
        // A first text only: the constructor's call to prepararEdicion reaches mostrarRanura,
        // which overwrites all 24 cells.
        ponTextoCelda(cuadricula, 1, h, QStringLiteral("100"));
        cuadricula->setColumnWidth(h, 46);
    }
    cuadricula->setColumnWidth(0, 46);
    // Room for exactly two rows, the horizontal scroll bar and the frame, so the grid needs no
    // vertical scrolling.
    cuadricula->setFixedHeight(2 * cuadricula->rowHeight(0) + cuadricula->horizontalScrollBar()->sizeHint().height() +
                               2 * cuadricula->frameWidth());
    connect(cuadricula, &QTableWidget::itemChanged, this, &TforVentanaHorarios::cuadriculaSetEditText);
    // CuadAn is created here and must exist before it is added to the layout below, which also
    // moves it under the panel.
    crearCalendario();

    auto* botones = new QVBoxLayout();
    botones->addWidget(btnAsignar);
    botones->addWidget(Visualizar);
    botones->addWidget(btnAceptar);
    botones->addStretch();
    auto* arriba = new QHBoxLayout();
    arriba->addWidget(cuadriculaColor);
    arriba->addLayout(botones);
    arriba->addWidget(CuadAn, 1);
    auto* columna = new QVBoxLayout(panel);
    columna->addLayout(arriba, 3);
    columna->addWidget(grafico, 2);
    columna->addWidget(cuadricula);
    return panel;
}

void TforVentanaHorarios::crearCalendario() {
    CuadAn = new QTableWidget(VistaHorarios::filasCalendario, VistaHorarios::columnasCalendario, this);
    CuadAn->horizontalHeader()->hide();
    CuadAn->verticalHeader()->hide();
    CuadAn->verticalHeader()->setDefaultSectionSize(16);
    CuadAn->horizontalHeader()->setDefaultSectionSize(64);
    CuadAn->setEditTriggers(QAbstractItemView::NoEditTriggers);
    CuadAn->setSelectionMode(QAbstractItemView::ContiguousSelection);
    CuadAn->setStyleSheet(QStringLiteral("QTableWidget::item:selected { background: #404040; color: white; }"));
    for (int f = 0; f < VistaHorarios::filasCalendario; ++f)
        for (int c = 0; c < VistaHorarios::columnasCalendario; ++c)
            ponTextoCelda(CuadAn, f, c, aUnicode(VistaHorarios::textoCelda(f, c)));
    // Mouse events of a table arrive at its viewport, so a filter on the table itself would not
    // see them.
    CuadAn->viewport()->installEventFilter(this);
    // Double-clicking a day picks the slot assigned to it; cells without a day are ignored.
    // cuadriculaColorClick is called explicitly because moving the current cell in code does not
    // emit cellClicked.
    connect(CuadAn, &QTableWidget::cellDoubleClicked, this, [this](int f, int c) {
        if (VistaHorarios::diaDeCelda(f, c) < 0) return;
        cuadriculaColor->setCurrentCell(vista_.ranuraDeCelda(f, c) + 1, 1);
        cuadriculaColorClick(vista_.ranuraDeCelda(f, c) + 1);
    });
}

void TforVentanaHorarios::ponTextoCelda(QTableWidget* tabla, int fila, int columna, const QString& texto) {
    // The earlier flag is restored instead of cleared, because pintarColores calls this in the
    // middle of its own guarded block. Clearing it would let the rest of that block pass for user
    // edits.
    const bool antes = rellenando_;
    rellenando_ = true;
    QTableWidgetItem* celda = tabla->item(fila, columna);
    if (!celda) {
        celda = new QTableWidgetItem();
        celda->setTextAlignment(Qt::AlignCenter);
        // Editability is settled once, when the item is created: slot names and hour values can be
        // typed over, captions and other cells cannot.
        const bool editable = (tabla == cuadriculaColor && columna == 1 && fila > 0) ||
                              (tabla == cuadricula && fila == 1 && columna > 0);
        if (!editable) celda->setFlags(celda->flags() & ~Qt::ItemIsEditable);
        tabla->setItem(fila, columna, celda);
    }
    celda->setText(texto);
    rellenando_ = antes;
}

// Adds nodes without removing those present, so limpiarVentana has to run first when the tree is
// already filled. The user role keeps the last accepted name, which ArbolEdited compares with and
// goes back to.
void TforVentanaHorarios::cargarArbolHorarios() {
    rellenando_ = true;
    const auto nombres = vista_.cargarArbolHorarios();
    for (int g = 0; g < VistaHorarios::numeroGrupos; ++g)
        for (const std::string& n : nombres[size_t(g)]) {
            auto* nodo = new QTreeWidgetItem(nodoGrupo(g), {aUnicode(n)});
            nodo->setData(0, Qt::UserRole, aUnicode(n));
            nodo->setFlags(nodo->flags() | Qt::ItemIsEditable);
        }
    rellenando_ = false;
}

void TforVentanaHorarios::limpiarVentana() {
    vista_.seleccionarGrupo();
    rellenando_ = true;
    // takeChildren only detaches the nodes and passes their ownership to the caller, hence the
    // explicit deletion.
    for (int g = 0; g < VistaHorarios::numeroGrupos; ++g) qDeleteAll(nodoGrupo(g)->takeChildren());
    rellenando_ = false;
    Arbol->setCurrentItem(raiz_);
    // Needed even after the root is made current: if it already was, no change signal arrives and
    // ArbolChange does not run.
    prepararEdicion(false);
}

QTreeWidgetItem* TforVentanaHorarios::nodoGrupo(int grupo) const { return raiz_->child(grupo); }

// Climbs from a schedule to its group and returns the group's index. The root and null give -1.
int TforVentanaHorarios::grupoDeNodo(QTreeWidgetItem* nodo) const {
    while (nodo && nivel(nodo) > 1) nodo = nodo->parent();
    return nodo && nivel(nodo) == 1 ? raiz_->indexOfChild(nodo) : -1;
}

void TforVentanaHorarios::ArbolChange() {
    QTreeWidgetItem* nodo = Arbol->currentItem();
    cuadriculaColor->setCurrentCell(1, 1);
    // The level test comes first, which also keeps a null node from being dereferenced. If vista_
    // cannot select the schedule, the node is handled like a group and editing stays off.
    const bool horario = nivel(nodo) == nivelHorario &&
                         vista_.seleccionarHorario(desdeUnicode(nodo->text(0)), grupoDeNodo(nodo));
    if (!horario) {
        vista_.seleccionarGrupo();
        if (nodo && nivel(nodo) == 1) nodo->setExpanded(true);
    }
    prepararEdicion(horario);
    grafico->ponEje(vista_.dameMaximo(), vista_.dameMinimo(), vista_.damePaso());
    // Starts on the first slot, after prepararEdicion has enabled the controls and repainted them.
    if (horario) cuadriculaColorClick(1);
}

// Accepts or undoes a rename typed in the tree. Changes made by the window, nodes at other levels
// and unchanged text are left alone.
void TforVentanaHorarios::ArbolEdited(QTreeWidgetItem* nodo) {
    if (rellenando_ || nivel(nodo) != nivelHorario) return;
    const QString antes = nodo->data(0, Qt::UserRole).toString();
    if (nodo->text(0) == antes) return;
    // Gathers the texts of the other nodes, root and groups included, for vista_ to judge the new
    // name against.
    ListaTextos textos;
    for (QTreeWidgetItemIterator it(Arbol); *it; ++it)
        if (*it != nodo) textos.push_back(desdeUnicode((*it)->text(0)));
    // Both outcomes write to the node and so emit itemChanged again; the flag stops the handler
    // from re-entering.
    rellenando_ = true;
    if (vista_.dameHorarioEditado() && vista_.renombrar(desdeUnicode(nodo->text(0)), textos))
        nodo->setData(0, Qt::UserRole, nodo->text(0));
    else
        nodo->setText(0, antes);
    rellenando_ = false;
}

// The current node decides what is enabled, not the point p: new and load need a group, save and
// delete need a schedule.
void TforVentanaHorarios::PopUpArbolPopup(const QPoint& p) {
    const int n = nivel(Arbol->currentItem());
    const QList<QAction*> acciones = PopUpArbol->actions();
    acciones[0]->setEnabled(n == 1);
    acciones[1]->setEnabled(n == 1);
    acciones[2]->setEnabled(n == nivelHorario);
    acciones[3]->setEnabled(n == nivelHorario);
    PopUpArbol->popup(Arbol->viewport()->mapToGlobal(p));
}

void TforVentanaHorarios::prepararEdicion(bool habilitar) {
    // The working copy is cleared before the painting below, which reads names, slots and values
    // from it.
    if (!habilitar) vista_.limpiarCopiaTrabajo();
    cuadriculaColor->setEnabled(habilitar);
    CuadAn->setEnabled(habilitar);
    grafico->setEnabled(habilitar);
    pintarColores();
    pintarCalendario();
    mostrarRanura();
}

// The caption row is ignored. vista_ takes the grid row here but reports the slot afterwards: row
// 3 is reported as slot 2.
void TforVentanaHorarios::cuadriculaColorClick(int fila) {
    if (fila < 1) return;
    vista_.elegirRanura(fila);
    btnAsignar->setEnabled(vista_.asignarHabilitado());
    mostrarRanura();
}

void TforVentanaHorarios::mostrarRanura() {
    // With no slot chosen the index can be negative, so slot 0 is shown instead.
    const int s = std::max(0, vista_.dameRanuraActual());
    const auto& v = vista_.dameValoresRanura(s);
    grafico->ponValores(v.data());
    // QString::number writes six significant digits with a point in any locale, so a float 0.1
    // shows as "0.1" and not as its longer double value.
    for (int h = 0; h < 24; ++h) ponTextoCelda(cuadricula, 1, h + 1, QString::number(double(v[size_t(h)])));
}

// The availability of the assign button is asked for again, since a new name can change it.
void TforVentanaHorarios::cuadriculaColorSetEditText(QTableWidgetItem* celda) {
    if (rellenando_ || celda->column() != 1 || celda->row() < 1) return;
    vista_.ponNombreRanura(celda->row(), desdeUnicode(celda->text()));
    btnAsignar->setEnabled(vista_.asignarHabilitado());
}

void TforVentanaHorarios::cuadriculaSetEditText(QTableWidgetItem* celda) {
    if (rellenando_ || celda->row() != 1 || celda->column() < 1) return;
    const int hora = celda->column() - 1;
    // vista_ returns the text the cell must end up with, which replaces whatever was typed. Column
    // 5, for example, edits index 4.
    const std::string queda = vista_.ponValorCelda(hora, textoNumero(celda->text()));
    ponTextoCelda(cuadricula, 1, celda->column(), aUnicode(queda));
    grafico->ponValor(hora, vista_.dameValoresRanura(std::max(0, vista_.dameRanuraActual()))[size_t(hora)]);
}

// Handles a press or drag on the chart. vista_ turns the height y within alto into a value, and
// what it returns is written to both the bar and the cell. While dragging, the current cell
// follows the hour under the pointer.
void TforVentanaHorarios::graficoBarra(int hora, double y, double alto, bool arrastrando) {
    const float v = vista_.ponValorRaton(hora, y, alto, arrastrando);
    grafico->ponValor(hora, v);
    ponTextoCelda(cuadricula, 1, hora + 1, QString::number(double(v)));
    if (arrastrando) cuadricula->setCurrentCell(1, hora + 1);
}

void TforVentanaHorarios::pintarColores() {
    rellenando_ = true;
    const ListaTextos& nombres = vista_.dameNombresRanuras();
    for (int f = 1; f <= HorarioAnual::numeroHuecos; ++f) {
        ponTextoCelda(cuadriculaColor, f, 0, QString());
        cuadriculaColor->item(f, 0)->setBackground(colorRanura(f - 1));
        // Names are indexed by row and colours by slot, so row 1 takes nombres[1] but the colour
        // of slot 0.
        ponTextoCelda(cuadriculaColor, f, 1, aUnicode(nombres[size_t(f)]));
    }
    rellenando_ = false;
}

void TforVentanaHorarios::pintarCalendario() {
    rellenando_ = true;
    const QColor cabecera = palette().color(QPalette::Inactive, QPalette::Highlight).lighter(150);
    for (int f = 0; f < VistaHorarios::filasCalendario; ++f)
        for (int c = 0; c < VistaHorarios::columnasCalendario; ++c) {
            QTableWidgetItem* celda = CuadAn->item(f, c);
            // Row 0 and column 0 are headings. Their slot is looked up too, but fija is tested
            // first, so it is not used for colouring.
            const bool fija = f == 0 || c == 0;
            const int s = vista_.ranuraDeCelda(f, c);
            celda->setBackground(fija ? cabecera : colorRanura(s));
            // Black text on headings and on white slots, white text on the other colours.
            const bool blanco = fija || VistaHorarios::coloresRanura(s) == 0xFFFFFF;
            celda->setForeground(blanco ? Qt::black : Qt::white);
        }
    rellenando_ = false;
}

// Replaces the free selection of the calendar with the one that ajustarSeleccion makes from the
// pressed and the released cell. Presses go on to the table as well; the matching release is
// consumed.
bool TforVentanaHorarios::eventFilter(QObject* objeto, QEvent* e) {
    if (objeto != CuadAn->viewport()) return QWidget::eventFilter(objeto, e);
    if (e->type() == QEvent::MouseButtonPress) {
        const QModelIndex i = CuadAn->indexAt(static_cast<QMouseEvent*>(e)->pos());
        // A press outside the cells gives row -1, so the release that follows is passed on
        // untouched.
        filaPulsada_ = i.row();
        columnaPulsada_ = i.column();
    } else if (e->type() == QEvent::MouseButtonRelease && filaPulsada_ >= 0) {
        const QModelIndex i = CuadAn->indexAt(static_cast<QMouseEvent*>(e)->pos());
        // Releasing outside the cells counts as releasing on the pressed one.
        const int fila = i.isValid() ? i.row() : filaPulsada_, columna = i.isValid() ? i.column() : columnaPulsada_;
        const auto r = VistaHorarios::ajustarSeleccion(filaPulsada_, columnaPulsada_, fila, columna);
        CuadAn->clearSelection();
        CuadAn->setRangeSelected(QTableWidgetSelectionRange(r[0], r[1], r[2], r[3]), true);
        // Forgets the press. The second press of a double click arrives as another event type, so
        // its release finds -1 here and reaches the table normally.
        filaPulsada_ = -1;
        return true;
    }
    return QWidget::eventFilter(objeto, e);
}

void TforVentanaHorarios::btnAsignarClick() {
    std::vector<std::array<int, 4>> rectangulos;
    for (const QTableWidgetSelectionRange& r : CuadAn->selectedRanges())
        rectangulos.push_back({r.topRow(), r.leftColumn(), r.bottomRow(), r.rightColumn()});
    vista_.asignar(rectangulos, cuadriculaColor->currentRow());
    pintarCalendario();
}

void TforVentanaHorarios::btnAceptarClick() {
    // The copy is stored before the signal goes out, because the assignment window refills its
    // lists as soon as it receives it.
    vista_.guardarCopia();
    dameCambios().ponBooleano("Cambios", 1);
    emit aceptado();
}

void TforVentanaHorarios::mnuNuevoHorarioClick() {
    QTreeWidgetItem* grupo = Arbol->currentItem();
    if (nivel(grupo) != 1) return;
    // An empty name adds nothing. Otherwise the new node becomes current, and ArbolChange then
    // opens it for editing.
    anadirNodoHorario(grupo, vista_.nuevoHorario(raiz_->indexOfChild(grupo)));
}

void TforVentanaHorarios::mnuCargarHorarioClick() {
    QTreeWidgetItem* grupo = Arbol->currentItem();
    if (nivel(grupo) != 1) return;
    const GrupoHorarios& g = VistaHorarios::grupos().at(size_t(raiz_->indexOfChild(grupo)));
    TforCargarHA dialogo(g.tipo, g.grupo, this);
    dialogo.exec();
    // The result of exec is not used: an empty chosen name is what means that nothing was picked.
    // The added node is not selected, so the group stays current.
    if (dialogo.dameNombreElegido().empty()) return;
    anadirNodoHorario(grupo, dialogo.dameNombreElegido(), false);
}

void TforVentanaHorarios::btnCargarPefilClick() {
    if (!vista_.dameHorarioEditado()) return;
    TforVentanaCargarHD dialogo(vista_.dameTipoEditado(), this);
    dialogo.exec();
    std::string nombre;
    std::array<float, 24> valores{};
    if (!dialogo.dameElegido(nombre, valores)) return;
    // vista_ takes the grid row, hence the + 1. Repainting brings in the new name, and the click
    // call then refreshes the values and the assign button.
    const int fila = vista_.dameRanuraActual() + 1;
    vista_.cargarPerfil(fila, nombre, valores);
    pintarColores();
    cuadriculaColorClick(fila);
}

void TforVentanaHorarios::btnGuardarPerfilClick() {
    if (!vista_.dameHorarioEditado()) return;
    const int fila = vista_.dameRanuraActual() + 1;
    // The values are indexed by slot and the names by row, so the same slot is fila - 1 in one and
    // fila in the other.
    TforVentanaGuardarHD dialogo(vista_.dameTipoEditado(), vista_.dameValoresRanura(fila - 1),
                                 vista_.dameNombresRanuras()[size_t(fila)], this);
    dialogo.exec();
    // The typed name reaches the grid whether the dialog saved or not.
    vista_.ponNombreRanura(fila, desdeUnicode(dialogo.edtNombre->text()));
    pintarColores();
    btnAsignar->setEnabled(vista_.asignarHabilitado());
}

// Adds a schedule node under a group. The name also goes into the user role, for without it a
// refused rename would leave the node blank.
void TforVentanaHorarios::anadirNodoHorario(QTreeWidgetItem* grupo, const std::string& nombre, bool elegir) {
    if (nombre.empty()) return;
    rellenando_ = true;
    auto* nodo = new QTreeWidgetItem(grupo, {aUnicode(nombre)});
    nodo->setData(0, Qt::UserRole, aUnicode(nombre));
    nodo->setFlags(nodo->flags() | Qt::ItemIsEditable);
    rellenando_ = false;
    grupo->setExpanded(true);
    // Done after the guard is lifted and the node complete, because it runs ArbolChange at once.
    if (elegir) Arbol->setCurrentItem(nodo);
}

void TforVentanaHorarios::mnuGuardarHorarioClick() { vista_.guardarHorario(); }

void TforVentanaHorarios::mnuEliminarHorarioClick() {
    QTreeWidgetItem* nodo = Arbol->currentItem();
    if (nivel(nodo) != nivelHorario || !vista_.eliminarHorario()) return;
    // The parent is read before the node is deleted, and the node goes only once vista_ has
    // confirmed the deletion. Making the group current then leaves editing disabled.
    QTreeWidgetItem* grupo = nodo->parent();
    rellenando_ = true;
    delete nodo;
    rellenando_ = false;
    Arbol->setCurrentItem(grupo);
}
