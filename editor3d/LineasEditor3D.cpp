/*
 * Turns the presses of the line and division tools into model changes, then rebuilds the scene
 * from the model. Each press is snapped to the current floor or handed to the division code, and
 * the lists of lines and polylines are the source of what is drawn. Two maps, keyed by element
 * name, hold the actors, and a redraw erases the entries whose name has left the model. The flag
 * `lineaEnCurso` in the shared editor state is set by a first point and cleared by a second point
 * or a cancel, so those calls have to come in that order.
 */
#include "LineasEditor3D.h"

#include "editor2d/dialogos/DialogosMedidas.h"
#include "VistaEdificio3D.h"

#include "climate/Defectos.h"
#include "editor3d/nucleo/AjustePuntos.h"
#include "editor3d/nucleo/DivisionEspacios.h"
#include "editor3d/nucleo/EstadoEditor.h"
#include "model/Linea.h"
#include "model/PoliLinea.h"
#include "model/bdLineas.h"
#include "model/bdPoliLineas.h"
#include "platform/PuertoUI.h"

#include <vtkCellArray.h>
#include <vtkPoints.h>
#include <vtkPolyData.h>
#include <vtkPolyDataMapper.h>
#include <vtkProperty.h>
#include <vtkRenderWindow.h>
#include <vtkSphereSource.h>
#include <vtkTubeFilter.h>
#include <vtkRenderer.h>

#include <set>

namespace {

// An auxiliary line or polyline in normal display (pale cyan).
constexpr double kColorLinea[3] = {0.729, 0.957, 0.945};

}  // namespace

LineasEditor3D::LineasEditor3D(QWidget* ventana, VistaEdificio3D& vista, EstadoEditor& estado)
    : vista_(vista), estado_(estado) {
    // The window pointer is captured by value, so the dialog's parent must still exist whenever a
    // 3D line asks for its levels.
    pedirCotas_ = [ventana](float& a, float& b) { return pedirCotas(a, b, ventana); };
}

LineasEditor3D::~LineasEditor3D() {
    // The renderer holds its own reference to each actor, so letting the map go would not take the
    // polylines out of the scene.
    for (auto& [nombre, actor] : poliLineas_) vista_.dameRenderer()->RemoveActor(actor);
}

// Moves `p` itself onto the snap target; the answer only says whether that happened, and callers
// pass both on to the model.
bool LineasEditor3D::ajustar(PuntoPlano& p) { return ajustarPunto(estado_.plantaActual, false, p) != 0; }

void LineasEditor3D::primerPunto(PuntoPlano p, bool tresD) {
    const bool ajustado = ajustar(p);
    Linea* linea = primerPuntoLinea(estado_.plantaActual, p, ajustado, estado_.cotaActual, tresD);
    // With no line created, nothing is drawn and `lineaEnCurso` keeps its value.
    if (!linea) return;
    auto actores = std::make_unique<ActoresLinea>();
    actores->dibujarPunto(vista_.dameRenderer(), linea->dameInicio(), linea->dameTipoLinea(), Defectos::dameInstancia()->Radio);
    // The sphere is stored under the line's name, where `redibujar` later finds the same object
    // and replaces the sphere with the tube.
    actores_[linea->dameNombre()] = std::move(actores);
    estado_.lineaEnCurso = true;
    vista_.dameVentanaRender()->Render();
}

void LineasEditor3D::segundoPunto(PuntoPlano p, bool tresD) {
    const bool ajustado = ajustar(p);
    // Only the 3D variant gets the level prompt; the 2D one works from the current level alone.
    if (tresD) segundoPuntoLinea3D(p, ajustado, estado_.cotaActual, pedirCotas_);
    else segundoPuntoLinea2D(p, ajustado, estado_.cotaActual, Defectos::dameInstancia()->Radio);
    estado_.lineaEnCurso = false;
    redibujar();
}

bool LineasEditor3D::puntoDivision(PuntoPlano p) {
    const PulsacionDivision r = anadirPuntoDivision(estado_.plantaActual, estado_.cotaActual, p);
    // Redrawn whether or not the division was completed, because a press that only adds a point
    // also changes the polyline shown.
    redibujar();
    return r.completa;
}

// Each polyline of two points or more as a tube through its points, in the lines' colour.
void LineasEditor3D::redibujarPoliLineas() {
    for (auto& [nombre, actor] : poliLineas_) vista_.dameRenderer()->RemoveActor(actor);
    poliLineas_.clear();
    bdPoliLineas* lista = dameBdPoliLineas();
    for (int i = 0; i < lista->dameNumeroHijos(); ++i) {
        auto* l = dynamic_cast<PoliLinea*>(lista->dameHijo(i));
        if (!l || l->dameNumeroPuntos() < 1) continue;
        if (l->dameNumeroPuntos() == 1) {
            dibujarPrimerPunto(*l);
            continue;
        }
        vtkNew<vtkPoints> puntos;
        vtkNew<vtkCellArray> celdas;
        // The cell is opened with its point count, so exactly that many `InsertCellPoint` calls
        // must follow. Three points give one cell with the ids 0, 1, 2, which the tube filter
        // turns into a single continuous tube.
        celdas->InsertNextCell(l->dameNumeroPuntos());
        for (int k = 0; k < l->dameNumeroPuntos(); ++k) {
            const auto& q = l->damePunto(k);
            celdas->InsertCellPoint(puntos->InsertNextPoint(q[0], q[1], q[2]));
        }
        vtkNew<vtkPolyData> datos;
        datos->SetPoints(puntos);
        datos->SetLines(celdas);
        vtkNew<vtkTubeFilter> tubo;
        tubo->SetInputData(datos);
        tubo->SetRadius(0.05);
        vtkNew<vtkPolyDataMapper> mapeador;
        mapeador->SetInputConnection(tubo->GetOutputPort());
        auto actor = vtkSmartPointer<vtkActor>::New();
        actor->SetMapper(mapeador);
        actor->GetProperty()->SetColor(kColorLinea[0], kColorLinea[1], kColorLinea[2]);
        vista_.dameRenderer()->AddActor(actor);
        poliLineas_[l->dameNombre()] = actor;
    }
}

// A polyline's first point, while it is alone, as a sphere.
void LineasEditor3D::dibujarPrimerPunto(const PoliLinea& linea) {
    const auto& q = linea.damePunto(0);
    vtkNew<vtkSphereSource> esfera;
    esfera->SetCenter(q[0], q[1], q[2]);
    esfera->SetRadius(0.99 * Defectos::dameInstancia()->Radio);
    vtkNew<vtkPolyDataMapper> mapeador;
    mapeador->SetInputConnection(esfera->GetOutputPort());
    auto actor = vtkSmartPointer<vtkActor>::New();
    actor->SetMapper(mapeador);
    actor->GetProperty()->SetColor(kColorLinea[0], kColorLinea[1], kColorLinea[2]);
    vista_.dameRenderer()->AddActor(actor);
    // Kept in the same map as the tubes, so hiding, highlighting and removal treat the sphere
    // alike, and the next redraw replaces it once a second point exists.
    poliLineas_[linea.dameNombre()] = actor;
}

vtkActor* LineasEditor3D::dameActorPoliLinea(const std::string& poliLinea) const {
    const auto i = poliLineas_.find(poliLinea);
    return i == poliLineas_.end() ? nullptr : i->second.Get();
}

void LineasEditor3D::cancelarLinea() {
    if (!estado_.lineaEnCurso) return;
    bdLineas* lista = dameBdLineas();
    const int n = lista->dameNumeroHijos();
    // The line in progress is looked for at the end of the list. The test on `n` keeps an empty
    // list from being read at index -1.
    auto* linea = n ? dynamic_cast<Linea*>(lista->dameHijo(n - 1)) : nullptr;
    // A last line that is already finished stays in the model; only the pending flag is cleared.
    if (linea && linea->estaEnConstruccion()) lista->eliminarHijo(linea);
    estado_.lineaEnCurso = false;
    // The redraw also drops the removed line's start sphere, since its name is no longer in the
    // list.
    redibujar();
}

bool LineasEditor3D::cancelarLineaPendiente() {
    if (!estado_.lineaEnCurso) return false;
    // The literal is split after \xBF because the D that follows is a hexadecimal digit and would
    // be read as part of the escape.
    if (!damePuertoUI().preguntar("Va a cancelar la creaci\xF3n de una l\xEDnea auxiliar \xBF" "Desea continuar?",
                                  "Informaci\xF3n"))
        return true;
    cancelarLinea();
    return false;
}

// A finished line gets its tube (the pieces of a split line too); a line that left the
// model loses its actors.
void LineasEditor3D::redibujar() {
    bdLineas* lista = dameBdLineas();
    std::set<std::string> nombres;
    for (int i = 0; i < lista->dameNumeroHijos(); ++i) {
        auto* l = dynamic_cast<Linea*>(lista->dameHijo(i));
        // Type 2 lines get no tube, and as their name is not collected, actors stored under it are
        // erased below.
        if (!l || l->dameTipoLinea() == 2) continue;
        // The name is noted before the construction test, so a line still waiting for its end
        // keeps its start sphere through the redraw.
        nombres.insert(l->dameNombre());
        if (l->estaEnConstruccion()) continue;
        std::unique_ptr<ActoresLinea>& a = actores_[l->dameNombre()];
        if (!a) a = std::make_unique<ActoresLinea>();
        // The old actors go first, so a line that moved or changed radius is not drawn twice.
        a->eliminarActores();
        a->crearActor(vista_.dameRenderer(), l->dameInicio(), l->dameFin(), l->dameTipoLinea(), Defectos::dameInstancia()->Radio);
    }
    // `erase` returns the next valid iterator, which lets the loop delete while it walks. With
    // actors for A, B and C and only A and C in the model, B alone goes.
    for (auto i = actores_.begin(); i != actores_.end();)
        i = nombres.count(i->first) ? std::next(i) : actores_.erase(i);
    redibujarPoliLineas();
    vista_.dameVentanaRender()->Render();
}

void LineasEditor3D::quitarEliminadas() {
    std::set<std::string> lineas, poliLineas;
    bdLineas* listaLineas = dameBdLineas();
    // Names are taken from every child whatever its type, so here an entry is dropped only when
    // its line is really gone.
    for (int i = 0; i < listaLineas->dameNumeroHijos(); ++i) lineas.insert(listaLineas->dameHijo(i)->dameNombre());
    bdPoliLineas* listaPoliLineas = dameBdPoliLineas();
    for (int i = 0; i < listaPoliLineas->dameNumeroHijos(); ++i)
        poliLineas.insert(listaPoliLineas->dameHijo(i)->dameNombre());
    for (auto i = actores_.begin(); i != actores_.end();)
        i = lineas.count(i->first) ? std::next(i) : actores_.erase(i);
    for (auto i = poliLineas_.begin(); i != poliLineas_.end();) {
        if (poliLineas.count(i->first)) {
            ++i;
            continue;
        }
        // The actor leaves the renderer before its entry is erased, as the erase invalidates `i`.
        vista_.dameRenderer()->RemoveActor(i->second);
        i = poliLineas_.erase(i);
    }
}

// Does not render, so the change is seen at the next render.
void LineasEditor3D::mostrar(bool visibles) {
    for (const auto& [nombre, a] : actores_) {
        if (visibles) a->mostrar();
        else a->ocultar();
    }
    for (const auto& [nombre, actor] : poliLineas_) actor->SetVisibility(visibles);
}

void LineasEditor3D::actualizarRadio() {
    bool extremos = false;
    // Read before `redibujar`, which rebuilds the actors. One line with visible end spheres is
    // enough for all finished type 1 lines to get them afterwards.
    for (const auto& [nombre, a] : actores_) extremos = extremos || a->extremosVisibles();
    redibujar();
    if (extremos) mostrarExtremos3D(true);
}

void LineasEditor3D::marcarLinea(const std::string& nombre, bool claras) {
    bdLineas* lista = dameBdLineas();
    for (int i = 0; i < lista->dameNumeroHijos(); ++i) {
        auto* l = dynamic_cast<Linea*>(lista->dameHijo(i));
        const ActoresLinea* a = l ? dameActores(l->dameNombre()) : nullptr;
        // A line without a tube, such as one still missing its second end, has nothing to colour.
        if (!a || !a->dameActorLinea()) continue;
        vtkProperty* propiedad = a->dameActorLinea()->GetProperty();
        // With `claras` false, marking a type 0 line turns it red along with every type 1 line;
        // with `claras` true only the named line is red. A name that matches no line just restores
        // the normal colours.
        if (l->dameNombre() == nombre || (!claras && l->dameTipoLinea() == 1)) propiedad->SetColor(1, 0, 0);
        else propiedad->SetColor(kColorLinea[0], kColorLinea[1], kColorLinea[2]);
    }
    vista_.dameVentanaRender()->Render();
}

void LineasEditor3D::marcarPoliLinea(const std::string& nombre) {
    for (auto& [n, actor] : poliLineas_) {
        if (n == nombre) actor->GetProperty()->SetColor(1, 0, 0);
        else actor->GetProperty()->SetColor(kColorLinea[0], kColorLinea[1], kColorLinea[2]);
    }
    vista_.dameVentanaRender()->Render();
}

const ActoresLinea* LineasEditor3D::dameActores(const std::string& linea) const {
    const auto i = actores_.find(linea);
    return i == actores_.end() ? nullptr : i->second.get();
}

void LineasEditor3D::mostrarExtremos3D(bool mostrar) {
    // An explicit show or hide replaces what `retirarExtremos` remembered, so a later
    // `reponerExtremos` brings nothing back.
    extremosRetirados_.clear();
    bdLineas* lista = dameBdLineas();
    for (int i = 0; i < lista->dameNumeroHijos(); ++i) {
        auto* l = dynamic_cast<Linea*>(lista->dameHijo(i));
        // A failed cast yields the same `end()` as a missing entry, so the first test below covers
        // both before `l` is used.
        const auto a = l ? actores_.find(l->dameNombre()) : actores_.end();
        if (a == actores_.end() || l->dameTipoLinea() != 1 || l->estaEnConstruccion()) continue;
        if (!mostrar) a->second->ocultarExtremos();
        else if (!a->second->extremosVisibles())
            a->second->mostrarExtremos(vista_.dameRenderer(), l->dameInicio(), l->dameFin(), Defectos::dameInstancia()->Radio);
    }
    vista_.dameVentanaRender()->Render();
}

std::vector<const Esfera*> LineasEditor3D::dameExtremosVisibles() const {
    std::vector<const Esfera*> esferas;
    bdLineas* lista = dameBdLineas();
    for (int i = 0; i < lista->dameNumeroHijos(); ++i) {
        // Walks the model list rather than the map, whose order is alphabetical by name.
        const ActoresLinea* a = dameActores(lista->dameHijo(i)->dameNombre());
        if (!a || !a->extremosVisibles()) continue;
        esferas.push_back(a->dameExtremo(0));
        esferas.push_back(a->dameExtremo(1));
    }
    return esferas;
}

void LineasEditor3D::retirarExtremos() {
    for (const auto& [nombre, a] : actores_)
        if (a->extremosVisibles()) {
            a->ocultarExtremos();
            // Names are added without clearing the set, so a second call, finding no visible
            // spheres, does not lose the first call's names.
            extremosRetirados_.insert(nombre);
        }
}

void LineasEditor3D::reponerExtremos() {
    std::set<std::string> nombres;
    // The swap empties the member, so calling this twice restores the spheres once. Names whose
    // line has since left the model are simply dropped.
    std::swap(nombres, extremosRetirados_);
    bdLineas* lista = dameBdLineas();
    for (int i = 0; i < lista->dameNumeroHijos(); ++i) {
        auto* l = dynamic_cast<Linea*>(lista->dameHijo(i));
        const auto a = l ? actores_.find(l->dameNombre()) : actores_.end();
        if (a != actores_.end() && nombres.count(l->dameNombre()))
            a->second->mostrarExtremos(vista_.dameRenderer(), l->dameInicio(), l->dameFin(), Defectos::dameInstancia()->Radio);
    }
}

void LineasEditor3D::quitarLineas() {
    actores_.clear();
    // Without their actors the remembered lines have nothing to restore. The polylines' actors are
    // not touched here.
    extremosRetirados_.clear();
}
