/*
 * Creates the assignment, schedule and carpet plot windows inside an MDI area and wires them
 * together by signals. No pointers are stored: each window is found again by its type in the area,
 * which therefore should hold one of each. The first two are made together on the first call to
 * abrir or editar; the plot waits until it is asked for.
 */
#include "VentanasCondiciones.h"

#include <QMdiArea>
#include <QMdiSubWindow>

#include "TforVentanaAsignarPropiedades.h"
#include "TforVentanaGrafico3D.h"
#include "TforVentanaHorarios.h"

namespace VentanasCondiciones {

namespace {

// Returns the first subwindow content of type T, or null if there is none.
template <class T>
T* buscar(QMdiArea* area) {
    for (QMdiSubWindow* sub : area->subWindowList())
        if (auto* v = qobject_cast<T*>(sub->widget())) return v;
    return nullptr;
}

template <class T>
T* crear(QMdiArea* area) {
    auto* v = new T();
    QMdiSubWindow* sub = area->addSubWindow(v);
    sub->setWindowFlags(Qt::SubWindow | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    // addSubWindow makes the subwindow delete itself on close. With that off, closing only hides
    // it, so the pointers captured by the connections stay valid.
    sub->setAttribute(Qt::WA_DeleteOnClose, false);
    return v;
}

void mostrar(QWidget* ventana) {
    // The parent is the MDI subwindow, so the window must have come from crear.
    ventana->parentWidget()->showMaximized();
    ventana->show();
}

void crearVentanas(QMdiArea* area, const std::function<void(bool)>& barra) {
    auto* condiciones = crear<TforVentanaAsignarPropiedades>(area);
    auto* horarios = crear<TforVentanaHorarios>(area);
    horarios->cargarArbolHorarios();
    QObject::connect(condiciones, &TforVentanaAsignarPropiedades::mostrarHorarios, horarios,
                     [horarios, barra] {
                         // barra may be empty, so it is tested before each call. It gets false on
                         // going to the schedules and true on coming back.
                         if (barra) barra(false);
                         mostrar(horarios);
                     });
    QObject::connect(horarios, &TforVentanaHorarios::aceptado, condiciones, [condiciones, barra] {
        if (barra) barra(true);
        condiciones->rellenarListas();
        mostrar(condiciones);
    });
    QObject::connect(horarios, &TforVentanaHorarios::mostrarGrafico3D, horarios, [area](const std::vector<float>& v) {
        TforVentanaGrafico3D* alfombra = buscar<TforVentanaGrafico3D>(area);
        if (!alfombra) alfombra = crear<TforVentanaGrafico3D>(area);
        // The plot is shown first, so that the rendering at the end of dibujarAlfombra works on a
        // visible widget.
        mostrar(alfombra);
        alfombra->dibujarAlfombra(v);
    });
}

}  // namespace

TforVentanaAsignarPropiedades* dameCondiciones(QMdiArea* area) { return buscar<TforVentanaAsignarPropiedades>(area); }

TforVentanaHorarios* dameHorarios(QMdiArea* area) { return buscar<TforVentanaHorarios>(area); }

// The levels are filled in before editar loads the geometry tree. barra is used only when the
// windows are created; on later calls the first one stays connected.
TforVentanaAsignarPropiedades* abrir(QMdiArea* area, int niveles, std::function<void(bool)> barra) {
    if (!dameCondiciones(area)) crearVentanas(area, barra);
    dameCondiciones(area)->rellenarNiveles(niveles);
    return editar(area, std::move(barra));
}

TforVentanaAsignarPropiedades* editar(QMdiArea* area, std::function<void(bool)> barra) {
    if (!dameCondiciones(area)) crearVentanas(area, barra);
    TforVentanaAsignarPropiedades* v = dameCondiciones(area);
    v->cargarArbolGeometria();
    mostrar(v);
    return v;
}

void limpiar(QMdiArea* area) {
    if (TforVentanaAsignarPropiedades* c = dameCondiciones(area)) c->limpiar();
    if (TforVentanaHorarios* h = dameHorarios(area)) {
        // Emptying comes before loading, since cargarArbolHorarios only adds nodes. Windows not
        // yet created are skipped.
        h->limpiarVentana();
        h->cargarArbolHorarios();
    }
}

}  // namespace VentanasCondiciones
