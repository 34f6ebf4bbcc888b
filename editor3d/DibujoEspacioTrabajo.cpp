#include "DibujoEspacioTrabajo.h"

#include "editor3d/nucleo/GeometriaEspacioTrabajo.h"

#include "app/EspacioTrabajo.h"

#include <vtkProperty.h>
#include <vtkRenderWindow.h>
#include <vtkRenderer.h>

namespace {

vtkSmartPointer<vtkPolyData> poligonoDe(const std::array<Point3, 4>& puntos) {
    auto p = vtkSmartPointer<vtkPoints>::New();
    auto c = vtkSmartPointer<vtkCellArray>::New();
    c->InsertNextCell(4);
    for (const Point3& q : puntos) c->InsertCellPoint(p->InsertNextPoint(q.x, q.y, q.z));
    auto d = vtkSmartPointer<vtkPolyData>::New();
    d->SetPoints(p);
    d->SetPolys(c);
    return d;
}

}  // namespace

DibujoEspacioTrabajo::DibujoEspacioTrabajo(const EspacioTrabajo& plano) : plano_(plano) {
    actorCuadro_ = vtkSmartPointer<vtkActor>::New();
    actorFlecha_ = vtkSmartPointer<vtkActor>::New();
    actorAnillo_ = vtkSmartPointer<vtkActor>::New();
    mapeadorCuadro_ = vtkSmartPointer<vtkPolyDataMapper>::New();
    mapeadorFlecha_ = vtkSmartPointer<vtkPolyDataMapper>::New();
    mapeadorAnillo_ = vtkSmartPointer<vtkPolyDataMapper>::New();
    anillo_ = vtkSmartPointer<vtkDiskSource>::New();
    actorCuadro_->SetMapper(mapeadorCuadro_);
    actorFlecha_->SetMapper(mapeadorFlecha_);
    actorAnillo_->SetMapper(mapeadorAnillo_);
    for (vtkActor* a : {actorFlecha_.Get(), actorAnillo_.Get()}) {
        a->GetProperty()->SetColor(0, 0, 0);
        a->GetProperty()->SetOpacity(1);
    }
}

void DibujoEspacioTrabajo::construir(float h) {
    const GeometriaEspacioTrabajo g = calcularEspacioTrabajo(plano_.dameAncho(), plano_.dameAlto(), h);
    mapeadorCuadro_->SetInputData(poligonoDe(g.cuadro));
    mapeadorFlecha_->SetInputData(poligonoDe(g.flecha));
    actorFlecha_->SetPosition(g.esquina.x, g.esquina.y, 0);
    anillo_->SetInnerRadius(g.radioInterior);
    anillo_->SetOuterRadius(g.radioExterior);
    anillo_->SetRadialResolution(80);
    anillo_->SetCircumferentialResolution(80);
    mapeadorAnillo_->SetInputConnection(anillo_->GetOutputPort());
    actorAnillo_->SetPosition(g.esquina.x, g.esquina.y, g.alturaFlecha);
    actorCuadro_->GetProperty()->SetOpacity(1);
}

void DibujoEspacioTrabajo::aplicarColor(double difusa, double ambiente) {
    vtkProperty* p = actorCuadro_->GetProperty();
    p->SetColor(color_[0] / 255.0, color_[1] / 255.0, color_[2] / 255.0);
    p->SetOpacity(1);
    p->SetDiffuse(difusa);
    p->SetAmbient(ambiente);
}

void DibujoEspacioTrabajo::volverAAnadir(vtkActor* actor) {
    renderer_->RemoveActor(actor);
    renderer_->AddActor(actor);
}

void DibujoEspacioTrabajo::mostrar() {
    if (!renderer_) return;
    construir(plano_.dameZ());
    aplicarColor(0.2, 0.8);
    renderer_->AddActor(actorCuadro_);
    renderer_->AddActor(actorFlecha_);
    renderer_->AddActor(actorAnillo_);
    if (renderer_->GetRenderWindow()) renderer_->GetRenderWindow()->Render();
    mostrado_ = true;
}

void DibujoEspacioTrabajo::dibujar(float anguloEdificio, std::optional<float> cotaActual) {
    if (!renderer_) return;
    construir(cotaActual.value_or(plano_.dameZ()));
    actorFlecha_->RotateZ(-anguloMarca_);
    actorFlecha_->RotateZ(anguloEdificio);
    anguloMarca_ = anguloEdificio;
    volverAAnadir(actorFlecha_);
    volverAAnadir(actorAnillo_);
    volverAAnadir(actorCuadro_);
    if (renderer_->GetRenderWindow()) renderer_->GetRenderWindow()->Render();
}

void DibujoEspacioTrabajo::ponColor(int rojo, int verde, int azul) {
    color_[0] = rojo;
    color_[1] = verde;
    color_[2] = azul;
    if (!mostrado_) return;
    aplicarColor(0, 1);
    if (renderer_ && renderer_->GetRenderWindow()) renderer_->GetRenderWindow()->Render();
}
