/*
 * Edits a named group of result spaces in a dialog. While the user works, the members are only
 * names in Lista; a group is written when Button3Click has passed its checks. That is the group
 * given to editar or, without that call, a new one held in grupoNuevo_ until the caller takes it
 * with tomarGrupoNuevo. The tree and plans come from edificio_ and the results from resultados_,
 * both held by reference, so both must outlive the dialog.
 */
#include "TforVentanaUnionResEspacio.h"

#include "GrupoRadio.h"
#include "common/Cambios.h"
#include "common/Contenedor.h"
#include "common/qt/ControlesEstado.h"
#include "model/Espacio.h"
#include "platform/PuertoUI.h"
#include "platform/qt/TextoQt.h"
#include "reports/graficos/LienzoImagen.h"
#include "results/ResEdificio.h"
#include "results/ResEspacio.h"
#include "results/UnionResEspacio.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScrollArea>
#include <QTreeWidget>

namespace {

// The containers among an object's children, in order.
std::vector<Contenedor*> hijosContenedores(const Contenedor& padre) {
    std::vector<Contenedor*> hijos;
    // Children of other types are left out by the cast; the pointers are borrowed from the parent.
    for (int i = 0; i < padre.dameNumeroHijos(); ++i)
        if (auto* c = dynamic_cast<Contenedor*>(padre.dameHijo(i)))
            hijos.push_back(c);
    return hijos;
}

// Relies on the two levels built by construirArbol: "Edificio" and the floors are roots without a
// parent, so an item that has one is a space. A null item is accepted and gives false.
bool esEspacio(const QTreeWidgetItem* nodo) { return nodo && nodo->parent(); }

}  // namespace

TforVentanaUnionResEspacio::TforVentanaUnionResEspacio(Contenedor& edificio, ResEdificio& resultados, QWidget* padre)
    : QDialog(padre), edificio_(edificio), resultados_(resultados) {
    setWindowTitle(aUnicode("Agrupaci\xF3n de espacios"));
    resize(749, 490);
    Arbol = new QTreeWidget(this);
    Arbol->setHeaderHidden(true);
    Arbol->setIndentation(19);
    Arbol->setFixedWidth(137);
    edtNombre = new QLineEdit(this);
    Lista = new QListWidget(this);
    // Split so that the "a" of "adir", a hex digit, is not read as part of the escape.
    Button1 = new QPushButton(aUnicode("A\xF1" "adir"), this);
    Button2 = new QPushButton(aUnicode("Eliminar"), this);
    rg = new GrupoRadio("M\xE9todo", {"Suma de los m\xE1ximos", "M\xE1ximo de la suma"}, 1, this);
    foto = new QLabel(this);
    auto* scrol = new QScrollArea(this);
    // The scroll area does not resize its widget by default, so ArbolChange has to size the label
    // to each picture.
    scrol->setWidget(foto);
    Button3 = new QPushButton(aUnicode("Aceptar"), this);
    Button4 = new QPushButton(aUnicode("Cancelar"), this);
    auto* d = new QGridLayout(this);
    d->addWidget(Arbol, 0, 0, 8, 1);
    d->addWidget(new QLabel(aUnicode("Nombre"), this), 0, 1);
    d->addWidget(edtNombre, 1, 1);
    d->addWidget(new QLabel(aUnicode("Espacios que pertenecen a la agrupaci\xF3n"), this), 2, 1);
    d->addWidget(Lista, 3, 1, 2, 1);
    d->addWidget(Button1, 3, 2);
    d->addWidget(Button2, 4, 2);
    d->addWidget(rg, 5, 1);
    d->addWidget(scrol, 0, 3, 6, 1);
    d->addWidget(Button3, 7, 2);
    d->addWidget(Button4, 7, 3, Qt::AlignLeft);
    d->setColumnStretch(3, 1);
    connect(Button1, &QPushButton::clicked, this, &TforVentanaUnionResEspacio::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &TforVentanaUnionResEspacio::Button2Click);
    connect(Button3, &QPushButton::clicked, this, &TforVentanaUnionResEspacio::Button3Click);
    connect(Button4, &QPushButton::clicked, this, &TforVentanaUnionResEspacio::Button4Click);
    connect(Arbol, &QTreeWidget::currentItemChanged, this, &TforVentanaUnionResEspacio::ArbolChange);
    connect(Arbol, &QTreeWidget::itemDoubleClicked, this, &TforVentanaUnionResEspacio::ArbolDblClick);
    construirArbol();
}

// Defined here, where UnionResEspacio is a complete type, as destroying the group held by
// grupoNuevo_ requires.
TforVentanaUnionResEspacio::~TforVentanaUnionResEspacio() = default;

// "Edificio", then each floor as a root of its own with its spaces under it.
void TforVentanaUnionResEspacio::construirArbol() {
    auto* raiz = new QTreeWidgetItem(Arbol, {aUnicode("Edificio")});
    ponerIconoNodo(*raiz, 6);
    for (Contenedor* planta : hijosContenedores(edificio_)) {
        auto* nodoPlanta = new QTreeWidgetItem(Arbol, {aUnicode(planta->dameNombre())});
        ponerIconoNodo(*nodoPlanta, 0);
        for (Contenedor* espacio : hijosContenedores(*planta))
            ponerIconoNodo(*new QTreeWidgetItem(nodoPlanta, {aUnicode(espacio->dameNombre())}), 1);
    }
}

// Call it before the dialog is shown. The group is only read here and its address kept, so
// cancelling leaves it untouched, and it must still exist when the user accepts.
void TforVentanaUnionResEspacio::editar(UnionResEspacio& grupo) {
    modoEdicion_ = true;
    grupoEditado_ = &grupo;
    edtNombre->setText(aUnicode(grupo.dameNombre()));
    // The group's type is the index of the radio button, read back in Button3Click, so reordering
    // the two options in the constructor would change the meaning of groups already made.
    rg->ponIndice(grupo.dameTipoUnion());
    Lista->clear();
    for (const std::string& n : grupo.dameNombresMiembros())
        Lista->addItem(aUnicode(n));
}

// Hands ownership to the caller, so a second call returns null, as does a call after cancelling or
// after editing an existing group.
std::unique_ptr<UnionResEspacio> TforVentanaUnionResEspacio::tomarGrupoNuevo() { return std::move(grupoNuevo_); }

void TforVentanaUnionResEspacio::error(const char* mensaje) const {
    damePuertoUI().mostrar(mensaje, "Error", PuertoUI::Icono::error);
}

// Adds the space's name to the list, or returns false with the list unchanged. avisar governs only
// the message for a node that is not a space; a duplicate or a space without results is reported
// either way.
bool TforVentanaUnionResEspacio::anadir(QTreeWidgetItem* nodo, bool avisar) {
    if (!esEspacio(nodo)) {
        if (avisar)
            error("Debe seleccionar un espacio del arbol");
        return false;
    }
    // The list's own search ignores letter case.
    if (!Lista->findItems(nodo->text(0), Qt::MatchFixedString).isEmpty()) {
        error("El espacio seleccionado ya pertenece a la agrupaci\xF3n");
        return false;
    }
    // Button3Click finds the members by name in these same results, so a name that has no
    // ResEspacio there is kept out of the list.
    if (!dynamic_cast<ResEspacio*>(resultados_.buscarPorNombre(desdeUnicode(nodo->text(0))))) {
        error("No se encuentra el objeto de resultados");
        return false;
    }
    Lista->addItem(nodo->text(0));
    return true;
}

void TforVentanaUnionResEspacio::Button1Click() { anadir(Arbol->currentItem(), true); }

void TforVentanaUnionResEspacio::ArbolDblClick() {
    // Double-clicking a root also folds or unfolds it in the tree, so that case passes without an
    // error message.
    if (esEspacio(Arbol->currentItem()))
        anadir(Arbol->currentItem(), false);
}

void TforVentanaUnionResEspacio::Button2Click() {
    const int fila = Lista->currentRow();
    // The current row can remain set while nothing is selected, so both are tested; the row test
    // comes first because currentItem is null when there is no row.
    if (fila < 0 || !Lista->currentItem()->isSelected()) {
        error("Debe seleccionar un elemento de la lista");
        return;
    }
    // takeItem gives up ownership of the item, so it has to be deleted here.
    delete Lista->takeItem(fila);
}

// The floor plan with the space filled red.
void TforVentanaUnionResEspacio::ArbolChange(QTreeWidgetItem* nodo) {
    // esEspacio goes first because the current item may be null, for instance when the tree
    // empties, and because it guarantees the parent used next.
    if (!esEspacio(nodo) || nodo->parent()->text(0).isEmpty())
        return;
    // Searching inside the floor tells apart spaces that share a name on different floors.
    auto* planta = dynamic_cast<Contenedor*>(edificio_.buscarPorNombre(desdeUnicode(nodo->parent()->text(0))));
    auto* espacio = planta ? dynamic_cast<Espacio*>(planta->buscarPorNombre(desdeUnicode(nodo->text(0)))) : nullptr;
    if (!espacio)
        return;
    LienzoImagen lienzo;
    espacio->dibujarEnPlanta(lienzo);
    foto->setPixmap(QPixmap::fromImage(lienzo.dameImagen()));
    // The label takes the size of the new picture, from which the scroll area works out how far it
    // can scroll.
    foto->adjustSize();
    foto->move(1, 1);
}

void TforVentanaUnionResEspacio::Button3Click() {
    // Both checks come before any write, so a refused entry leaves the group as it was and the
    // dialog open for correction.
    if (edtNombre->text().isEmpty()) {
        error("Debe introducir un nombre para la agrupaci\xF3n");
        return;
    }
    if (Lista->count() < 2) {
        error("Debe a\xF1" "adir al menos dos espacios para crear la agrupaci\xF3n");
        return;
    }
    UnionResEspacio* grupo = grupoEditado_;
    // grupoNuevo_ owns the new group and grupo only points to it; when editing, grupo is the
    // caller's own object, changed in place.
    if (!modoEdicion_) {
        grupoNuevo_ = std::make_unique<UnionResEspacio>();
        grupo = grupoNuevo_.get();
    }
    grupo->ponNombre(desdeUnicode(edtNombre->text()));
    std::vector<std::string> nombres;
    for (int i = 0; i < Lista->count(); ++i)
        nombres.push_back(desdeUnicode(Lista->item(i)->text()));
    // The members are found again from the names, as after a calculation: a member list
    // kept beside the names fell out of step with them when a name was on two floors, and
    // the group went on summing a space taken out of it.
    grupo->ponMiembros(nombres, {});
    // Order matters: the names and the method are set first, the members are then found from those
    // names, and the peaks come last, worked out on the group as it now stands.
    grupo->ponTipoUnion(rg->indice());
    grupo->reconstruirMiembros(resultados_);
    grupo->calcularPuntas(resultados_.dameMaxMin());
    // Set on this path alone, so cancelling does not register a change.
    dameCambios().ponBooleano("Cambios", 1);
    accept();
}

void TforVentanaUnionResEspacio::Button4Click() { reject(); }
