/*
 * Copies a results tree into a tree view and keeps a list of the spaces clicked in it. Each item
 * stores the address of its node; a click goes from item to node through nodoDe and from node to
 * result object through resultados_. Neither the items nor the selection own what they point to,
 * so olvidarResultados has to run before the results are deleted. copiarArbol and nodoDe are free
 * functions, used by the two-space window as well.
 */
#include "TforVentanaComparar.h"

#include "GrupoRadio.h"
#include "VistaGrafico.h"
#include "common/qt/ControlesEstado.h"
#include "platform/PuertoUI.h"
#include "platform/qt/TextoQt.h"
#include "results/ArbolResultados.h"
#include "results/ResEspacio.h"
#include "results/Resultados.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QTabWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace {

void copiarNodo(const NodoResultados& nodo, QTreeWidgetItem& item) {
    item.setText(0, aUnicode(nodo.texto));
    // The address of the caller's own node goes in as an integer, so the tree must not be rebuilt
    // or freed while these items can still be clicked.
    item.setData(0, Qt::UserRole, QVariant::fromValue(reinterpret_cast<quintptr>(&nodo)));
    ponerIconoNodo(item, nodo.imagen);
    // Constructing a child with its parent item attaches it and gives the parent ownership, so
    // clearing the view frees the whole copy.
    for (const auto& hijo : nodo.hijos)
        copiarNodo(*hijo, *new QTreeWidgetItem(&item));
}

// A chart page: the two season radio buttons over the chart.
QWidget* pagina(VistaGrafico*& grafico, QWidget* padre) {
    auto* p = new QWidget(padre);
    grafico = new VistaGrafico(p);
    auto* d = new QVBoxLayout(p);
    d->addWidget(new GrupoRadio("", {"Refrigeraci\xF3n", "Calefacci\xF3n"}, 2, p));
    d->addWidget(grafico, 1);
    return p;
}

}  // namespace

void copiarArbol(const ArbolResultados& arbol, QTreeWidget& vista) {
    vista.clear();
    for (const auto& raiz : arbol.dameRaices())
        copiarNodo(*raiz, *new QTreeWidgetItem(&vista));
    vista.expandAll();
}

const NodoResultados* nodoDe(const QTreeWidgetItem* item) {
    // An item without stored data yields 0 and so nullptr, the same answer as for no item.
    return item ? reinterpret_cast<const NodoResultados*>(item->data(0, Qt::UserRole).value<quintptr>()) : nullptr;
}

TforVentanaComparar::TforVentanaComparar(QWidget* padre) : QWidget(padre) {
    setWindowTitle(aUnicode("Comparar"));
    Arbol = new QTreeWidget(this);
    Arbol->setHeaderHidden(true);
    Arbol->setMaximumWidth(200);
    auto* paginas = new QTabWidget(this);
    paginas->addTab(pagina(ChartRef, paginas), aUnicode("Demanda Mensual"));
    paginas->addTab(pagina(HorarioC1Ver, paginas), aUnicode("Cargas Horarias "));
    auto* d = new QHBoxLayout(this);
    d->addWidget(Arbol);
    d->addWidget(paginas, 1);
    connect(Arbol, &QTreeWidget::itemClicked, this, &TforVentanaComparar::ArbolClick);
}

// The tree and the results must belong together, because the nodes copied here are later looked up
// in resultados.
void TforVentanaComparar::asignarArbol(const ArbolResultados& arbol, Resultados& resultados) {
    resultados_ = &resultados;
    copiarArbol(arbol, *Arbol);
}

void TforVentanaComparar::olvidarResultados() {
    resultados_ = nullptr;
    seleccion_.clear();
    Arbol->clear();
}

// A space node joins the selection or leaves it; a seventh is refused with a message.
void TforVentanaComparar::ArbolClick(QTreeWidgetItem* item) {
    const NodoResultados* nodo = nodoDe(item);
    if (!nodo || nodo->formulario != FormularioResultado::espacio || !resultados_)
        return;
    // A node with no object, or with one of another type, ends the click without a change.
    auto* espacio = dynamic_cast<ResEspacio*>(resultados_->buscarObjetoNodo(nodo));
    if (!espacio)
        return;
    // Looking for the space comes before the limit, so with six chosen a click on one of them
    // still removes it, while a new one meets 6 >= 6 and is refused.
    const auto donde = std::find(seleccion_.begin(), seleccion_.end(), espacio);
    if (donde != seleccion_.end())
        seleccion_.erase(donde);
    else if (static_cast<int>(seleccion_.size()) >= maximoEspacios)
        damePuertoUI().mostrar("No puede a\xF1" "adir m\xE1s de 6 espacios", "Error", PuertoUI::Icono::error);
    else
        seleccion_.push_back(espacio);
}

void TforVentanaComparar::closeEvent(QCloseEvent* evento) {
    // Only the selection goes; the tree and resultados_ stay until the next asignarArbol or
    // olvidarResultados.
    seleccion_.clear();
    QWidget::closeEvent(evento);
}
