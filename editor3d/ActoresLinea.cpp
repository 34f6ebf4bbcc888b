/*
 * Draws an auxiliary line as a single actor, first a sphere at its start and later a tube with a
 * sphere at each end, plus two optional red end markers. Each new drawing replaces the previous
 * actor. The line and the markers share one renderer pointer, so both belong in the same renderer,
 * which must outlive them. The two drawing methods render at once; showing, hiding and removing
 * leave that to the caller.
 */
#include "ActoresLinea.h"

#include <vtkAppendPolyData.h>
#include <vtkCellArray.h>
#include <vtkPoints.h>
#include <vtkPolyData.h>
#include <vtkProperty.h>
#include <vtkRenderWindow.h>
#include <vtkRenderer.h>
#include <vtkTubeFilter.h>

namespace {

vtkSmartPointer<vtkSphereSource> esferaEn(const Point3& p, double radio) {
    auto e = vtkSmartPointer<vtkSphereSource>::New();
    e->SetCenter(p.x, p.y, p.z);
    e->SetRadius(radio);
    e->SetThetaResolution(6);
    e->SetPhiResolution(6);
    return e;
}

// A renderer not yet attached to a window has nothing to draw on, so the call is skipped.
void render(vtkRenderer* r) {
    if (r->GetRenderWindow()) r->GetRenderWindow()->Render();
}

}  // namespace

// The old actor is removed before renderer_ is overwritten, because the removal needs the renderer
// it was added to.
void ActoresLinea::ponerActor(vtkRenderer* renderer, vtkPolyDataMapper* mapeador, int tipo) {
    eliminarActorLinea();
    renderer_ = renderer;
    actorLinea_ = vtkSmartPointer<vtkActor>::New();
    actorLinea_->SetMapper(mapeador);
    if (tipo == 1) actorLinea_->GetProperty()->SetColor(1, 0.2, 0.2);
    else actorLinea_->GetProperty()->SetColor(0.729, 0.957, 0.945);
    renderer->AddActor(actorLinea_);
}

void ActoresLinea::dibujarPunto(vtkRenderer* renderer, const Point3& inicio, int tipo, double radio) {
    auto mapeador = vtkSmartPointer<vtkPolyDataMapper>::New();
    mapeador->SetInputConnection(esferaEn(inicio, 0.99 * radio)->GetOutputPort());
    ponerActor(renderer, mapeador, tipo);
    // A lone start point of type 1 is pure red, replacing the lighter red that ponerActor has just
    // set for lines.
    if (tipo == 1) actorLinea_->GetProperty()->SetColor(1, 0, 0);
    render(renderer);
}

void ActoresLinea::crearActor(vtkRenderer* renderer, const Point3& inicio, const Point3& fin, int tipo,
                              double radio) {
    auto puntos = vtkSmartPointer<vtkPoints>::New();
    puntos->InsertNextPoint(inicio.x, inicio.y, inicio.z);
    puntos->InsertNextPoint(fin.x, fin.y, fin.z);
    auto celdas = vtkSmartPointer<vtkCellArray>::New();
    const vtkIdType ids[2] = {0, 1};
    celdas->InsertNextCell(2, ids);
    auto datos = vtkSmartPointer<vtkPolyData>::New();
    datos->SetPoints(puntos);
    datos->SetLines(celdas);
    auto tubo = vtkSmartPointer<vtkTubeFilter>::New();
    tubo->SetInputData(datos);
    tubo->SetNumberOfSides(6);
    tubo->SetRadius(0.1);
    // Both spheres and the tube are merged into one data set, so one actor is enough to show, hide
    // or remove the whole line.
    auto conjunto = vtkSmartPointer<vtkAppendPolyData>::New();
    conjunto->AddInputConnection(esferaEn(inicio, 0.99 * radio)->GetOutputPort());
    conjunto->AddInputConnection(esferaEn(fin, 0.99 * radio)->GetOutputPort());
    conjunto->AddInputConnection(tubo->GetOutputPort());
    auto mapeador = vtkSmartPointer<vtkPolyDataMapper>::New();
    mapeador->SetInputConnection(conjunto->GetOutputPort());
    ponerActor(renderer, mapeador, tipo);
    // The new line may reach beyond the current near and far planes and would be cut off there
    // without this.
    renderer->ResetCameraClippingRange();
    render(renderer);
}

void ActoresLinea::mostrar() {
    if (!renderer_ || !actorLinea_) return;
    // Removing first leaves the actor in the renderer once, whether it was hidden or already
    // shown.
    renderer_->RemoveActor(actorLinea_);
    renderer_->AddActor(actorLinea_);
}

void ActoresLinea::ocultar() {
    if (renderer_ && actorLinea_) renderer_->RemoveActor(actorLinea_);
}

// Unlike ocultar, this also drops the actor, so mostrar does nothing until a line is drawn again.
// renderer_ is kept because the end markers may still need it.
void ActoresLinea::eliminarActorLinea() {
    ocultar();
    actorLinea_ = nullptr;
}

void ActoresLinea::mostrarExtremos(vtkRenderer* renderer, const Point3& inicio, const Point3& fin, double radio) {
    ocultarExtremos();
    renderer_ = renderer;
    // The markers take the full radius and the line's own spheres 0.99 of it, so with a radius of
    // 0.5 the red 0.5 sphere encloses the 0.495 one and hides it.
    extremos_.emplace(Esfera(inicio, radio, 1, 0, 0), Esfera(fin, radio, 1, 0, 0));
    renderer->AddActor(extremos_->first.actor);
    renderer->AddActor(extremos_->second.actor);
}

void ActoresLinea::ocultarExtremos() {
    if (extremos_ && renderer_) {
        renderer_->RemoveActor(extremos_->first.actor);
        renderer_->RemoveActor(extremos_->second.actor);
    }
    extremos_.reset();
}

void ActoresLinea::eliminarActores() {
    eliminarActorLinea();
    ocultarExtremos();
}
