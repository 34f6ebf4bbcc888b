/*
 * Lets the user choose a space in each of two trees and compares the pair. A click in either tree
 * goes through elegir, which fills that tree's box, draws the space in the shared Imagen and
 * returns the result object to keep. rbCalClick builds the monthly chart from espacio1_ and
 * espacio2_ as they stand at that moment. Both pointers are borrowed from the results given to
 * asignarArbol, so olvidarResultados has to run before those are deleted.
 */
#include "TforVentanaCompararEspacios.h"

#include "TforVentanaComparar.h"
#include "VistaGrafico.h"
#include "common/Contenedor.h"
#include "model/Espacio.h"
#include "platform/qt/TextoQt.h"
#include "reports/graficos/LienzoImagen.h"
#include "results/ArbolResultados.h"
#include "results/ResEspacio.h"
#include "results/Resultados.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTabWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

TforVentanaCompararEspacios::TforVentanaCompararEspacios(Contenedor& edificio, QWidget* padre)
    : QWidget(padre), edificio_(edificio) {
    setWindowTitle(aUnicode("Comparar 2 Espacios"));
    auto* paginas = new QTabWidget(this);
    auto* eleccion = new QWidget(paginas);
    Arbol1 = new QTreeWidget(eleccion);
    Arbol2 = new QTreeWidget(eleccion);
    Edit1 = new QLineEdit(eleccion);
    Edit2 = new QLineEdit(eleccion);
    Imagen = new QLabel(eleccion);
    Imagen->setFixedSize(209, 201);
    // The plan is stretched to the fixed 209 by 201 px, whatever size the drawing has.
    Imagen->setScaledContents(true);
    auto* d = new QGridLayout(eleccion);
    d->addWidget(new QLabel(aUnicode("Espacio 1:"), eleccion), 0, 0);
    d->addWidget(Edit1, 1, 0);
    d->addWidget(Arbol1, 2, 0);
    d->addWidget(new QLabel(aUnicode("Espacio 2:"), eleccion), 0, 1);
    d->addWidget(Edit2, 1, 1);
    d->addWidget(Arbol2, 2, 1);
    d->addWidget(Imagen, 2, 2, Qt::AlignTop);
    for (QTreeWidget* a : {Arbol1, Arbol2})
        a->setHeaderHidden(true);
    paginas->addTab(eleccion, "");
    auto* mensual = new QWidget(paginas);
    // Radio buttons with the same parent exclude one another, so sharing mensual is what makes
    // these two a pair.
    rbRef = new QRadioButton(aUnicode("Refrigeraci\xF3n"), mensual);
    rbCal = new QRadioButton(aUnicode("Calefacci\xF3n"), mensual);
    rbRef->setChecked(true);
    ChartRef = new VistaGrafico(mensual);
    ChartRef->ponTituloImagen("Comparaci\xF3n Demanda Mensual");
    auto* dm = new QGridLayout(mensual);
    dm->addWidget(rbRef, 0, 0);
    dm->addWidget(rbCal, 0, 1);
    // The chart spans three columns and the empty third takes the spare width, which keeps the two
    // buttons together at the left.
    dm->addWidget(ChartRef, 1, 0, 1, 3);
    dm->setColumnStretch(2, 1);
    paginas->addTab(mensual, aUnicode("Demanda Mensual"));
    HorarioC1Ver = new VistaGrafico(paginas);
    HorarioC1Ver->ponTituloImagen("Comparaci\xF3n Cargas Horarias");
    paginas->addTab(HorarioC1Ver, aUnicode("Cargas Horarias"));
    auto* disposicion = new QVBoxLayout(this);
    disposicion->addWidget(paginas);
    // Single and double clicks share one slot; a double click may run it more than once, which
    // only chooses the same space again.
    connect(Arbol1, &QTreeWidget::itemClicked, this, &TforVentanaCompararEspacios::Arbol1Click);
    connect(Arbol1, &QTreeWidget::itemDoubleClicked, this, &TforVentanaCompararEspacios::Arbol1Click);
    connect(Arbol2, &QTreeWidget::itemClicked, this, &TforVentanaCompararEspacios::Arbol2Click);
    connect(Arbol2, &QTreeWidget::itemDoubleClicked, this, &TforVentanaCompararEspacios::Arbol2Click);
    connect(rbCal, &QRadioButton::clicked, this, &TforVentanaCompararEspacios::rbCalClick);
}

// Spaces chosen earlier may belong to other results, so they are dropped along with their names.
// Both trees point to the same nodes, so one space can be chosen on both sides.
void TforVentanaCompararEspacios::asignarArbol(const ArbolResultados& arbol, Resultados& resultados) {
    resultados_ = &resultados;
    espacio1_ = espacio2_ = nullptr;
    Edit1->clear();
    Edit2->clear();
    copiarArbol(arbol, *Arbol1);
    copiarArbol(arbol, *Arbol2);
}

// With resultados_ null, elegir returns before any lookup, and the cleared trees leave no item
// holding the address of a node.
void TforVentanaCompararEspacios::olvidarResultados() {
    resultados_ = nullptr;
    espacio1_ = espacio2_ = nullptr;
    Edit1->clear();
    Edit2->clear();
    Arbol1->clear();
    Arbol2->clear();
}

void TforVentanaCompararEspacios::Arbol1Click(QTreeWidgetItem* item) { espacio1_ = elegir(item, *Edit1, espacio1_); }

void TforVentanaCompararEspacios::Arbol2Click(QTreeWidgetItem* item) { espacio2_ = elegir(item, *Edit2, espacio2_); }

// The caller stores the returned pointer as its choice. For a node that is not a space, or with no
// results, it gets actual back, so the choice, the box and the picture all stay as they were. For
// a space node the result is nullptr if the object found is not a ResEspacio.
ResEspacio* TforVentanaCompararEspacios::elegir(QTreeWidgetItem* item, QLineEdit& caja, ResEspacio* actual) {
    const NodoResultados* nodo = nodoDe(item);
    if (!nodo || nodo->formulario != FormularioResultado::espacio || !resultados_)
        return actual;
    caja.setText(item->text(0));
    dibujarEspacio(*item);
    return dynamic_cast<ResEspacio*>(resultados_->buscarObjetoNodo(nodo));
}

// The floor of the node's parent with this space filled red.
void TforVentanaCompararEspacios::dibujarEspacio(const QTreeWidgetItem& item) {
    // A top-level item has no parent to name the floor, so there is no plan to draw.
    if (!item.parent() || item.parent()->text(0).isEmpty())
        return;
    // Tree and model are linked by name alone. The floor is found first and the space is then
    // looked for inside it, so that spaces of equal name on different floors are told apart.
    auto* planta = dynamic_cast<Contenedor*>(edificio_.buscarPorNombre(desdeUnicode(item.parent()->text(0))));
    auto* espacio = planta ? dynamic_cast<Espacio*>(planta->buscarPorNombre(desdeUnicode(item.text(0)))) : nullptr;
    // Leaving here keeps the picture drawn before.
    if (!espacio)
        return;
    LienzoImagen lienzo;
    espacio->dibujarEnPlanta(lienzo);
    Imagen->setPixmap(QPixmap::fromImage(lienzo.dameImagen()));
}

// The monthly heating of both spaces; a space not chosen puts no series.
void TforVentanaCompararEspacios::rbCalClick() {
    if (!rbCal->isChecked())
        return;
    Grafico g("", Grafico::Tipo::barras);
    g.ponCategorias({"Ene", "Feb", "Mar", "Abr", "May", "Jun", "Jul", "Ago", "Sep", "Oct", "Nov", "Dic"});
    // Red for the first space and blue for the second, indexed by k.
    const int colores[2][3] = {{255, 0, 0}, {0, 0, 255}};
    int k = 0;
    for (const ResEspacio* e : {espacio1_, espacio2_}) {
        if (e) {
            const auto& m = e->dameDemandaMensualCal();
            g.anadirSerie({e->dameNombre(), std::vector<double>(m.begin(), m.end()), colores[k][0], colores[k][1],
                           colores[k][2]});
        }
        // k advances for a missing space too, so the second one stays blue when it is charted
        // alone.
        ++k;
    }
    ChartRef->mostrar(g);
}
