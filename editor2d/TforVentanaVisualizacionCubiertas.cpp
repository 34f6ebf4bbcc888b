/*
 * Shows a floor's spaces, roof line ends and roof elements in a VTK scene and turns clicks there
 * into new, edited or deleted elements. Clicks are ignored until mostrarPlanta has created the
 * DefinicionCubiertas. The event filter hands a click to alHacerClic, which goes to definirPunto
 * to pick spheres while the crear action is checked, and to navegar to pick faces otherwise. The
 * maps esferas, caras and contornos lead from actors to model data and back, so dibujar empties
 * them along with the renderer and fills them again from the model.
 */
#include "TforVentanaVisualizacionCubiertas.h"

#include <QAction>
#include <algorithm>
#include <QCursor>
#include <QEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QToolBar>
#include <QVBoxLayout>
#include <QVTKOpenGLNativeWidget.h>

#include <vtkActor.h>
#include <vtkCamera.h>
#include <vtkCellArray.h>
#include <vtkCellPicker.h>
#include <vtkGenericOpenGLRenderWindow.h>
#include <vtkPicker.h>
#include <vtkPoints.h>
#include <vtkPolyData.h>
#include <vtkPolyDataMapper.h>
#include <vtkProp3DCollection.h>
#include <vtkProperty.h>
#include <vtkRenderer.h>
#include <vtkSphereSource.h>

#include "DialogosElementos.h"
#include "PoligonoVTK.h"
#include "editor3d/ActoresCubierta.h"
#include "climate/Defectos.h"
#include "model/Espacio.h"
#include "model/Linea.h"
#include "model/MuroCubierta.h"
#include "model/Planta.h"
#include "model/bdLineas.h"
#include "platform/qt/TextoQt.h"

namespace {

using Punto = DefinicionCubiertas::Punto;

// RGB fractions from 0 to 1: a face turns yellow when its menu entry opens and cyan when it goes
// to the editor; an outline is dark green at rest and blue while its space is highlighted.
const double kCaraResaltada[3] = {1, 1, 0};
const double kCaraEditada[3] = {0, 1, 1};
const double kContornoListado[3] = {0, 0.6, 0};
const double kContornoResaltado[3] = {0, 0, 1};

// A space's outline, not picked.
vtkActor* anadirContorno(vtkRenderer* renderer, const std::vector<Punto>& puntos, const double color[3]) {
    // No actor may come back for the polygon; the null is passed on and dibujar then stores
    // nothing.
    vtkActor* actor = anadirPoligonoVTK(renderer, puntos, false, color);
    if (actor) actor->PickableOff();
    return actor;
}

void colorear(vtkActor* actor, const double color[3]) { actor->GetProperty()->SetColor(color[0], color[1], color[2]); }

}  // namespace

TforVentanaVisualizacionCubiertas::TforVentanaVisualizacionCubiertas(QWidget* padre)
    : QWidget(padre), lienzo(new QVTKOpenGLNativeWidget(this)) {
    setWindowTitle(aUnicode("Definici\xF3n de Cubiertas"));
    auto* barra = new QToolBar(this);
    crear = barra->addAction("Definir elemento de Cubierta", this, [this] {
        if (crear->isChecked()) btnCrearClick();
        else btnFinCrearClick();
    });
    crear->setCheckable(true);
    finCrear = barra->addAction(aUnicode("Terminar definici\xF3n de elementos de Cubierta"), this,
                                &TforVentanaVisualizacionCubiertas::btnFinCrearClick);
    barra->addAction("Vista en planta", this, &TforVentanaVisualizacionCubiertas::btnVistaEnPlantaClick);
    auto* capa = new QVBoxLayout(this);
    capa->setContentsMargins(0, 0, 0, 0);
    capa->addWidget(barra);
    capa->addWidget(lienzo, 1);
    lienzo->setRenderWindow(ventana);
    ventana->AddRenderer(renderer);
    renderer->SetBackground(1, 1, 1);
    // The filter sees the canvas's mouse events first and lets them through, so the VTK widget can
    // still turn the view with them.
    lienzo->installEventFilter(this);
    elegirEspacio = [this](const ListaTextos& nombres) { return menuEspacios(nombres); };
    elegirAccion = [this](const std::vector<MuroCubierta*>& elementos) { return menuElementos(elementos); };
    resize(808, 574);
}

// Defined here because the header only forward-declares ActoresCubierta, and destroying the
// unique_ptr vector needs the complete type.
TforVentanaVisualizacionCubiertas::~TforVentanaVisualizacionCubiertas() = default;

void TforVentanaVisualizacionCubiertas::mostrarPlanta(Planta& p) {
    planta = &p;
    definicion = std::make_unique<DefinicionCubiertas>(p);
    // setChecked does not emit triggered, so no finishing step runs here: points gathered for the
    // previous floor belonged to the definition just replaced.
    crear->setChecked(false);
    // Must precede dibujar, because a sphere takes its radius when it is created. Without a
    // positive Radio the last value stays, 0.15 at first.
    if (Defectos* d = Defectos::dameInstancia(); d && d->Radio > 0) radio = d->Radio;
    dibujar();
    // The camera is fitted here but not in dibujar, so the user's view survives the redraw after
    // an edit or a deletion.
    renderer->ResetCamera();
    render();
}

// Rebuilds the scene from the model but does not render it; that is left to the caller.
void TforVentanaVisualizacionCubiertas::dibujar() {
    cubiertas.clear();
    // The sphere actors live on the renderer's references alone, as esferas holds plain pointers.
    // Once they are removed those pointers are dead, so the maps have to be emptied before
    // anything looks at them.
    renderer->RemoveAllViewProps();
    esferas.clear();
    caras.clear();
    contornos.clear();
    espacioResaltado.clear();
    if (!definicion) return;
    for (Espacio* e : definicion->espacios()) {
        // Height added to each floor vertex to get the ceiling one: z = 3 with a height of 2.5
        // gives 5.5. If it stays 0, both outlines coincide.
        float altura = 0;
        e->dameReal("Altura", altura);
        std::vector<Punto> abajo, arriba;
        for (int i = 0; i < e->dameNumeroVertices(); ++i) {
            float x, y, z;
            e->dameVertice(i, x, y, z);
            abajo.push_back({x, y, z});
            arriba.push_back({x, y, z + altura});
        }
        for (const auto* nivel : {&abajo, &arriba}) {
            if (vtkActor* a = anadirContorno(renderer, *nivel, kContornoListado))
                contornos[e->dameNombre()].push_back(a);
            // Corners shared by several spaces get one sphere per space at the same centre, which
            // is how a single pick can yield several candidate spaces. A space with 4 vertices
            // adds 8 spheres over its two levels.
            for (const Punto& q : *nivel) anadirEsfera(q, e->dameNombre());
        }
    }
    if (bdLineas* lineas = dameBdLineas())
        for (int i = 0; i < lineas->dameNumeroHijos(); ++i)
            if (auto* l = dynamic_cast<Linea*>(lineas->dameHijo(i)); l && l->dameTipoLinea() == 1)
                for (const Point3* q : {&l->dameInicio(), &l->dameFin()}) anadirEsfera({q->x, q->y, q->z}, "");
    for (MuroCubierta* m : definicion->elementos()) anadirElemento(*m);
}

// Adds to the scene without a rebuild and without testing the line's type; after the next dibujar
// the spheres are there only if bdLineas holds the line with type 1.
void TforVentanaVisualizacionCubiertas::mostrarExtremos(Linea& linea) {
    if (!definicion) return;
    for (const Point3* q : {&linea.dameInicio(), &linea.dameFin()}) anadirEsfera({q->x, q->y, q->z}, "");
    render();
}

void TforVentanaVisualizacionCubiertas::anadirEsfera(const Punto& c, const std::string& espacio) {
    vtkNew<vtkSphereSource> fuente;
    fuente->SetCenter(c[0], c[1], c[2]);
    fuente->SetRadius(radio);
    vtkNew<vtkPolyDataMapper> mapa;
    mapa->SetInputConnection(fuente->GetOutputPort());
    vtkNew<vtkActor> actor;
    actor->SetMapper(mapa);
    // The renderer's reference keeps the actor alive after the vtkNew lets go at the end of this
    // method.
    renderer->AddActor(actor);
    esferas[actor] = {espacio, c};
    // Gives the new sphere its resting colour by the common rule, and also puts spheres still
    // green from an earlier pick back to theirs.
    colorearEsferas({});
}

// The element as the roof actors draw it: its triangulated face, picked, and its red outline.
void TforVentanaVisualizacionCubiertas::anadirElemento(MuroCubierta& elemento) {
    const std::vector<std::array<float, 3>>& vertices = elemento.dameVertices3D();
    // Fewer than three vertices enclose no face, so the element is not drawn and cannot be picked
    // in navegar.
    if (vertices.size() < 3) return;
    auto actores = std::make_unique<ActoresCubierta>();
    actores->crearActores(renderer, vertices);
    actores->dameActorContorno()->PickableOff();
    actores->dameActorContorno()->GetProperty()->SetLineWidth(2);
    // The key belongs to the ActoresCubierta kept in cubiertas on the next line, so the two
    // containers must be cleared together.
    caras[actores->dameActorCara()] = &elemento;
    cubiertas.push_back(std::move(actores));
}

// Picked spheres green; the others blue (a space's) or red (a roof line's).
void TforVentanaVisualizacionCubiertas::colorearEsferas(const std::vector<vtkActor*>& elegidas) {
    for (auto& [actor, esfera] : esferas) {
        const bool elegida = std::find(elegidas.begin(), elegidas.end(), actor) != elegidas.end();
        const double verde[3] = {0, 1, 0}, azul[3] = {0, 0, 1}, rojo[3] = {1, 0, 0};
        colorear(actor, elegida ? verde : esfera.espacio.empty() ? rojo : azul);
    }
}

void TforVentanaVisualizacionCubiertas::btnCrearClick() {
    // For direct calls, which have not toggled the button. setChecked does not emit triggered, so
    // the action's handler is not entered again.
    crear->setChecked(true);
    if (definicion) definicion->empezar();
}

void TforVentanaVisualizacionCubiertas::btnFinCrearClick() {
    if (!crear->isChecked() || !definicion) return;
    crear->setChecked(false);
    // A finished element may have been cut into triangles: every piece not yet drawn is.
    if (definicion->terminar())
        for (MuroCubierta* m : definicion->elementos())
            if (std::none_of(caras.begin(), caras.end(), [m](const auto& c) { return c.second == m; }))
                anadirElemento(*m);
    colorearEsferas({});
    render();
}

void TforVentanaVisualizacionCubiertas::alHacerClic(int x, int y, bool derecho) {
    if (!definicion) return;
    // A space menu closed without a choice leaves its outline blue; the next click puts it back to
    // green.
    colorearEspacio("", {});
    // The right click that closes an element does only that: the menu of the faces under
    // it would offer the element just made.
    if (derecho && crear->isChecked()) {
        btnFinCrearClick();
        return;
    }
    // The button matters only while an element is being defined: when browsing, a right click
    // opens the same menu as a left one.
    if (crear->isChecked()) definirPunto(x, y);
    else navegar(x, y);
}

void TforVentanaVisualizacionCubiertas::definirPunto(int x, int y) {
    // vtkPicker gathers all the props whose bounding box the ray meets, not just the nearest, so
    // coincident spheres are found together.
    vtkNew<vtkPicker> picker;
    picker->SetTolerance(0.001);
    // Clicks count y from the top and VTK from the bottom: with a height of 600, y = 0 becomes 599
    // and y = 599 becomes 0.
    const int alto = renderer->GetRenderWindow()->GetSize()[1];
    picker->Pick(x, alto - 1 - y, 0, renderer);
    std::vector<vtkActor*> elegidas;
    ListaTextos espacios;
    const Punto* punto = nullptr;
    vtkProp3DCollection* actores = picker->GetProp3Ds();
    actores->InitTraversal();
    while (vtkProp3D* p = actores->GetNextProp3D()) {
        // Faces can be among the hits too. The cast pointer serves only as a key, and whatever is
        // not in esferas is skipped.
        auto e = esferas.find(static_cast<vtkActor*>(p));
        if (e == esferas.end()) continue;
        elegidas.push_back(e->first);
        // Overwritten at each hit, so the last sphere in the picker's list gives the point
        // although all those hit turn green.
        punto = &e->second.centro;
        // Each space is listed once. A roof line's end gives a point but no space, so the list can
        // reach anadirPunto empty.
        if (!e->second.espacio.empty() &&
            std::find(espacios.begin(), espacios.end(), e->second.espacio) == espacios.end())
            espacios.push_back(e->second.espacio);
    }
    colorearEsferas(elegidas);
    if (punto) definicion->anadirPunto(*punto, espacios, elegirEspacio);
    render();
}

// Every element whose face lies under the pointer is offered.
void TforVentanaVisualizacionCubiertas::navegar(int x, int y) {
    // A menu closed without a choice leaves its face highlighted, so browsing starts by putting
    // all faces back to normal.
    colorearElemento(nullptr);
    vtkNew<vtkPicker> picker;
    picker->SetTolerance(0.001);
    const int alto = renderer->GetRenderWindow()->GetSize()[1];
    picker->Pick(x, alto - 1 - y, 0, renderer);
    std::vector<MuroCubierta*> elegidos;
    std::map<MuroCubierta*, vtkActor*> caraDe;
    vtkProp3DCollection* actores = picker->GetProp3Ds();
    actores->InitTraversal();
    while (vtkProp3D* p = actores->GetNextProp3D()) {
        auto c = caras.find(static_cast<vtkActor*>(p));
        // caraDe serves both to offer an element once and to find its face again for colouring.
        if (c == caras.end() || caraDe.count(c->second)) continue;
        elegidos.push_back(c->second);
        caraDe[c->second] = c->first;
    }
    render();
    if (elegidos.empty()) return;
    const Eleccion eleccion = elegirAccion ? elegirAccion(elegidos) : Eleccion{};
    MuroCubierta* elemento = eleccion.elemento;
    // The answer must be one of the elements just picked; a replaced chooser that returns another
    // one is ignored.
    if (!elemento || !caraDe.count(elemento)) return;
    if (eleccion.accion == "Editar") {
        elemento->calcularPoligonoLocal();
        elemento->calcularOrientacion();
        elemento->calcularCoordenadas();
        colorear(caraDe[elemento], kCaraEditada);
        render();
        editarMuroCubierta(*elemento, this);
        // Runs whatever the outcome of the editor, and the cyan goes away with the old actors.
        dibujar();
    } else if (eleccion.accion == "Eliminar") {
        // caras still points to the element after this, so dibujar has to follow before any face
        // is looked up.
        definicion->eliminar(*elemento);
        dibujar();
    }
    render();
}

// Every element's face in its normal colour, the one given highlighted.
void TforVentanaVisualizacionCubiertas::colorearElemento(const MuroCubierta* elemento) {
    for (const auto& [cara, m] : caras) colorear(cara, m == elemento ? kCaraResaltada : ActoresCubierta::colorCara);
    render();
}

// The picked elements' menu at the mouse: opening an element's entry highlights it.
TforVentanaVisualizacionCubiertas::Eleccion TforVentanaVisualizacionCubiertas::menuElementos(
    const std::vector<MuroCubierta*>& elementos) {
    QMenu menu(this);
    std::map<QAction*, Eleccion> acciones;
    for (MuroCubierta* m : elementos) {
        QMenu* sub = menu.addMenu(aUnicode(m->dameNombre()));
        connect(sub, &QMenu::aboutToShow, this, [this, m] { colorearElemento(m); });
        for (const char* accion : {"Editar", "Eliminar"}) acciones[sub->addAction(accion)] = {m, accion};
    }
    QAction* elegida = menu.exec(QCursor::pos());
    // exec gives null when the menu is dismissed; null is not a key, so the result is an empty
    // Eleccion.
    const auto a = acciones.find(elegida);
    return a == acciones.end() ? Eleccion{} : a->second;
}

// The candidate spaces' menu at the mouse: opening a space's entry shows its outlines blue.
std::string TforVentanaVisualizacionCubiertas::menuEspacios(const ListaTextos& nombres) {
    QMenu menu(this);
    for (const std::string& n : nombres) {
        QMenu* sub = menu.addMenu(aUnicode(n));
        connect(sub, &QMenu::aboutToShow, this, [this, n, nombres] { colorearEspacio(n, nombres); });
        // The entries all have the same text, so the space's name travels in the action's data.
        sub->addAction("Asignar Espacio")->setData(aUnicode(n));
    }
    QAction* elegida = menu.exec(QCursor::pos());
    if (!elegida) return {};
    colorearEspacio("", {});
    return desdeUnicode(elegida->data().toString());
}

void TforVentanaVisualizacionCubiertas::colorearEspacio(const std::string& espacio, const ListaTextos& listados) {
    auto pintar = [this](const std::string& n, const double color[3]) {
        const auto c = contornos.find(n);
        if (c != contornos.end())
            for (vtkActor* a : c->second) colorear(a, color);
    };
    // Nothing is highlighted and nothing is to be, so a plain click costs no extra render.
    if (espacio.empty() && espacioResaltado.empty()) return;
    // The order matters because names can repeat. Going from A to B with both listed, A turns
    // green, then A and B are painted green, and B turns blue last.
    pintar(espacioResaltado, kContornoListado);
    for (const std::string& n : listados) pintar(n, kContornoListado);
    espacioResaltado = espacio;
    pintar(espacio, kContornoResaltado);
    render();
}

std::array<double, 3> TforVentanaVisualizacionCubiertas::dameColorContorno(const std::string& espacio) const {
    // Returned for a space without outlines; -1 lies outside the colour range, so it cannot be
    // taken for a real colour.
    std::array<double, 3> color{-1, -1, -1};
    const auto c = contornos.find(espacio);
    if (c != contornos.end() && !c->second.empty()) c->second.front()->GetProperty()->GetColor(color.data());
    return color;
}

void TforVentanaVisualizacionCubiertas::btnVistaEnPlantaClick() {
    vtkCamera* camara = renderer->GetActiveCamera();
    // Only the direction of these two points counts, straight down the z axis with y upwards,
    // since ResetCamera then moves the camera to fit the scene.
    camara->SetFocalPoint(0, 0, 0);
    camara->SetPosition(0, 0, 5);
    camara->SetViewUp(0, 1, 0);
    camara->ComputeViewPlaneNormal();
    camara->OrthogonalizeViewUp();
    // Zoom narrows the view angle, to about 32 degrees here (45 / 1.4). Setting 45 again first
    // stops repeated calls from adding up, and zooming before ResetCamera would be undone by the
    // fit.
    camara->SetViewAngle(45);
    renderer->ResetCamera();
    camara->Zoom(1.4);
    render();
}

void TforVentanaVisualizacionCubiertas::render() { ventana->Render(); }

// A click is a press and release at one place; a drag turns the view.
bool TforVentanaVisualizacionCubiertas::eventFilter(QObject* objeto, QEvent* evento) {
    if (objeto == lienzo && evento->type() == QEvent::MouseButtonPress)
        pulsado = static_cast<QMouseEvent*>(evento)->pos();
    if (objeto == lienzo && evento->type() == QEvent::MouseButtonRelease) {
        auto* raton = static_cast<QMouseEvent*>(evento);
        // The distance is the sum of both axes: a shift of (1, 1) gives 2 and is a click, one of
        // (2, 1) gives 3 and is a drag.
        if ((raton->pos() - pulsado).manhattanLength() < 3) {
            // Qt reports logical pixels while the render window counts device pixels: at a ratio
            // of 2, (100, 50) becomes (200, 100).
            const qreal escala = lienzo->devicePixelRatioF();
            alHacerClic(static_cast<int>(raton->pos().x() * escala), static_cast<int>(raton->pos().y() * escala),
                        raton->button() == Qt::RightButton);
        }
    }
    return QWidget::eventFilter(objeto, evento);
}
