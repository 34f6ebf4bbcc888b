/*
 * Builds and runs three side-by-side lists under a system's form: terminal units paired with
 * zones, hot-water demands and generators. Each panel couples a list, holding what the system has,
 * with a combo offering what can be added; text moves from combo to list on adding and back to the
 * combo when a row is clicked. The widgets themselves are the state: no separate model is kept,
 * and dameComposicion reads the rows back. Loading a panel clears its list and refills its offers,
 * so members are added after loading, never before.
 */
#include "hvac/qt/PanelesComposicion.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "platform/PuertoUI.h"
#include "platform/qt/TextoQt.h"

namespace {

// Adding the first item to an empty QComboBox selects it, so the index goes back to -1 at the end;
// otherwise an element nobody chose could be added with one click.
void llenar(QComboBox* combo, const ListaTextos& items) {
    combo->clear();
    for (const auto& i : items) combo->addItem(aUnicode(i));
    combo->setCurrentIndex(-1);
}

// The combo's item of that text selected, or none.
void seleccionar(QComboBox* combo, const QString& texto) { combo->setCurrentIndex(combo->findText(texto)); }

void avisar(const std::string& texto) { damePuertoUI().mostrar(texto, "Informaci\xF3n", PuertoUI::Icono::informacion); }

QPushButton* boton(const char* texto, QWidget* padre) { return new QPushButton(aUnicode(texto), padre); }

// Keeps the row order, so the lists come back in the order the user sees.
ListaTextos textos(const QListWidget* lista) {
    ListaTextos l;
    for (int i = 0; i < lista->count(); ++i) l.push_back(desdeUnicode(lista->item(i)->text()));
    return l;
}

}  // namespace

// The panels are children of contenedor_, so hiding it hides them all. crearPanelLista fills the
// combo and list pointers through its reference parameters, which is why the object names are set
// after it has run. The constructor ends with everything hidden until one of the cargar methods or
// a tab change shows a panel.
PanelesComposicion::PanelesComposicion(QWidget* padre) : QObject(padre), contenedor_(new QWidget(padre)) {
    auto* fila = new QHBoxLayout(contenedor_);
    fila->setContentsMargins(0, 0, 0, 0);
    panelTerminales_ = crearPanelTerminales();
    panelDemandas_ = crearPanelLista("PanelDemandas", "Demandas ACS", demandas_, listaDemandas_,
                                     &PanelesComposicion::agregarDemanda);
    panelCalderas_ = crearPanelLista("PanelCalderas", "Equipos", calderas_, listaCalderas_,
                                     &PanelesComposicion::agregarCaldera);
    for (QWidget* p : {panelTerminales_, panelDemandas_, panelCalderas_}) fila->addWidget(p);
    fila->addStretch();
    demandas_->setObjectName("Demandas");
    listaDemandas_->setObjectName("ListaDemandas");
    calderas_->setObjectName("Calderas");
    listaCalderas_->setObjectName("ListaCalderas");
    ocultar();
}

QWidget* PanelesComposicion::crearPanelTerminales() {
    auto* panel = new QWidget(contenedor_);
    panel->setObjectName("PanelSISMultizona");
    auto* rejilla = new QGridLayout(panel);
    listaTerminales_ = new QTreeWidget(panel);
    listaTerminales_->setObjectName("ListaTerminales");
    listaTerminales_->setHeaderLabels({aUnicode("Terminales"), aUnicode("Zonas")});
    listaTerminales_->setRootIsDecorated(false);
    listaTerminales_->setColumnWidth(0, 170);
    listaTerminales_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    terminales_ = new QComboBox(panel);
    terminales_->setObjectName("Terminales");
    zonas_ = new QComboBox(panel);
    zonas_->setObjectName("Zonas");
    rejilla->addWidget(listaTerminales_, 0, 0, 1, 3);
    rejilla->addWidget(terminales_, 1, 0);
    rejilla->addWidget(zonas_, 1, 1);
    auto* agregar = boton("Agregar", panel);
    auto* borrar = boton("Borrar", panel);
    auto* actualizar = boton("Actualizar", panel);
    rejilla->addWidget(agregar, 2, 0);
    rejilla->addWidget(borrar, 2, 1);
    rejilla->addWidget(actualizar, 2, 2);
    connect(agregar, &QPushButton::clicked, this, &PanelesComposicion::agregarTerminal);
    connect(borrar, &QPushButton::clicked, this, &PanelesComposicion::borrarTerminal);
    connect(actualizar, &QPushButton::clicked, this, &PanelesComposicion::actualizarTerminal);
    // A click copies the row into both combos, which prepares "Actualizar": it finds the row by
    // the unit in the first combo and takes the zone from the second. A text missing from a combo
    // makes findText return -1 and leaves that combo blank.
    connect(listaTerminales_, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* fila) {
        seleccionar(terminales_, fila->text(0));
        seleccionar(zonas_, fila->text(1));
    });
    return panel;
}

// Shared by demands and generators. The created combo and list are handed back through the
// references, and agregar is the slot the "Agregar" button calls; deleting needs no slot, since
// the lambda below works on the two widgets alone.
QWidget* PanelesComposicion::crearPanelLista(const char* nombre, const char* titulo, QComboBox*& combo,
                                             QListWidget*& lista, void (PanelesComposicion::*agregar)()) {
    auto* panel = new QWidget(contenedor_);
    panel->setObjectName(nombre);
    auto* columna = new QVBoxLayout(panel);
    columna->addWidget(new QLabel(aUnicode(titulo), panel));
    lista = new QListWidget(panel);
    combo = new QComboBox(panel);
    columna->addWidget(lista);
    columna->addWidget(combo);
    auto* botones = new QHBoxLayout;
    auto* bAgregar = boton("Agregar", panel);
    auto* bBorrar = boton("Borrar", panel);
    botones->addWidget(bAgregar);
    botones->addWidget(bBorrar);
    columna->addLayout(botones);
    connect(bAgregar, &QPushButton::clicked, this, agregar);
    QListWidget* l = lista;
    QComboBox* c = combo;
    connect(bBorrar, &QPushButton::clicked, this, [l, c] {
        // Deleting a QListWidgetItem also takes it out of its list. With no current row the
        // pointer is null and the delete does nothing.
        delete l->currentItem();
        c->setCurrentIndex(-1);
    });
    connect(lista, &QListWidget::itemClicked, this, [c](QListWidgetItem* i) { seleccionar(c, i->text()); });
    return panel;
}

// Hides without clearing: the rows stay in the lists until the matching cargar method empties
// them.
void PanelesComposicion::ocultar() {
    for (QWidget* p : {panelTerminales_, panelDemandas_, panelCalderas_}) p->hide();
    contenedor_->hide();
}

void PanelesComposicion::cargarTerminalesYZonas(const std::string& grupo) {
    contenedor_->show();
    panelTerminales_->show();
    listaTerminales_->clear();
    llenar(terminales_, vistaGeneral::terminalesLibres(grupo));
    llenar(zonas_, vistaGeneral::itemsDeLista("LZonas"));
}

void PanelesComposicion::cargarDemandasLibres() {
    contenedor_->show();
    panelDemandas_->show();
    listaDemandas_->clear();
    llenar(demandas_, vistaGeneral::demandasLibres());
}

void PanelesComposicion::cargarCalderasLibres() {
    contenedor_->show();
    panelCalderas_->show();
    listaCalderas_->clear();
    llenar(calderas_, vistaGeneral::calderasLibres());
}

// Appends to what the lists already hold, so the cargar methods must have cleared them first;
// calling this twice would repeat every member. The lists are filled whether or not their panels
// are showing.
void PanelesComposicion::anadirMiembros(const ComposicionSistema& composicion) {
    // A member no stored system uses is on offer already.
    auto ofrecer = [](QComboBox* combo, const std::string& nombre) {
        if (combo->findText(aUnicode(nombre)) < 0) combo->addItem(aUnicode(nombre));
    };
    for (const auto& [unidad, zona] : composicion.terminales) {
        listaTerminales_->addTopLevelItem(new QTreeWidgetItem({aUnicode(unidad), aUnicode(zona)}));
        ofrecer(terminales_, unidad);
    }
    for (const auto& d : composicion.demandas) {
        listaDemandas_->addItem(aUnicode(d));
        ofrecer(demandas_, d);
    }
    for (const auto& c : composicion.calderas) {
        listaCalderas_->addItem(aUnicode(c));
        ofrecer(calderas_, c);
    }
    // The first item added to an empty combo becomes its selection, so all three are deselected
    // again once the offers are complete.
    for (QComboBox* c : {terminales_, demandas_, calderas_}) c->setCurrentIndex(-1);
}

void PanelesComposicion::aplicarPagina(const PanelesPagina& pagina) {
    const std::pair<QWidget*, VisibilidadPanel> paneles[] = {
        {panelTerminales_, pagina.terminales}, {panelDemandas_, pagina.demandas}, {panelCalderas_, pagina.calderas}};
    for (const auto& [panel, visibilidad] : paneles) {
        // igual leaves the panel as it is, shown or hidden; the other values set it explicitly.
        if (visibilidad == VisibilidadPanel::igual) continue;
        panel->setVisible(visibilidad == VisibilidadPanel::visible);
        if (visibilidad == VisibilidadPanel::visible) {
            // A child of a hidden widget stays off screen, so the container has to be shown along
            // with the panel.
            contenedor_->show();
            panel->raise();
        }
    }
}

// Reads all three lists regardless of visibility, so members on a panel hidden by the active tab
// still belong to the result.
ComposicionSistema PanelesComposicion::dameComposicion() const {
    ComposicionSistema c;
    for (int i = 0; i < listaTerminales_->topLevelItemCount(); ++i) {
        const QTreeWidgetItem* fila = listaTerminales_->topLevelItem(i);
        c.terminales.emplace_back(desdeUnicode(fila->text(0)), desdeUnicode(fila->text(1)));
    }
    c.demandas = textos(listaDemandas_);
    c.calderas = textos(listaCalderas_);
    return c;
}

void PanelesComposicion::agregarTerminal() {
    const QString unidad = terminales_->currentText();
    // Uniqueness goes by the unit's name alone: the same unit with another zone is refused, and
    // its zone is changed through "Actualizar" instead.
    if (!listaTerminales_->findItems(unidad, Qt::MatchExactly, 0).isEmpty()) return avisar("Ya existe ese terminal");
    if (unidad.isEmpty() || zonas_->currentText().isEmpty()) {
        // The empty boxes are named by their column: the bare sentence left the user guessing.
        std::string faltan = unidad.isEmpty() ? "Terminales" : "";
        // With both boxes empty faltan becomes "Terminales, Zonas"; with just the zone empty it is
        // "Zonas", without the comma.
        if (zonas_->currentText().isEmpty()) faltan += faltan.empty() ? "Zonas" : ", Zonas";
        return avisar("Debe completar todos los campos: " + faltan + ".");
    }
    listaTerminales_->addTopLevelItem(new QTreeWidgetItem({unidad, zonas_->currentText()}));
    terminales_->setCurrentIndex(-1);
    zonas_->setCurrentIndex(-1);
}

void PanelesComposicion::borrarTerminal() {
    // The list allows extended selection, so several rows may go at once. Deleting a
    // QTreeWidgetItem detaches it from the tree, and selectedItems returns a separate list that is
    // not disturbed by this.
    qDeleteAll(listaTerminales_->selectedItems());
    terminales_->setCurrentIndex(-1);
    zonas_->setCurrentIndex(-1);
}

void PanelesComposicion::actualizarTerminal() {
    // The row is found by the unit named in the combo, not by the selection, so choosing another
    // unit after clicking a row updates that other unit. An unlisted unit changes nothing.
    const auto filas = listaTerminales_->findItems(terminales_->currentText(), Qt::MatchExactly, 0);
    if (!filas.isEmpty()) filas.first()->setText(1, zonas_->currentText());
    terminales_->setCurrentIndex(-1);
    zonas_->setCurrentIndex(-1);
}

// An empty choice or a demand already listed is ignored without a message, and the combo then
// keeps its selection.
void PanelesComposicion::agregarDemanda() {
    const QString d = demandas_->currentText();
    if (d.isEmpty() || !listaDemandas_->findItems(d, Qt::MatchExactly).isEmpty()) return;
    listaDemandas_->addItem(d);
    demandas_->setCurrentIndex(-1);
}

// Same rule as for demands: empty and repeated names are dropped silently, and the combo is
// cleared after a successful add.
void PanelesComposicion::agregarCaldera() {
    const QString c = calderas_->currentText();
    if (c.isEmpty() || !listaCalderas_->findItems(c, Qt::MatchExactly).isEmpty()) return;
    listaCalderas_->addItem(c);
    calderas_->setCurrentIndex(-1);
}
