// The ground reference (axes and labels) and the camera presets of the scene.
#include "Vedificio.h"

#include <vtkCamera.h>
#include <vtkCellArray.h>
#include <vtkLight.h>
#include <vtkLightCollection.h>
#include <vtkMath.h>
#include <vtkPoints.h>
#include <vtkPolyData.h>
#include <vtkProperty.h>
#include <vtkRenderer.h>

#include <cmath>
#include <vector>

namespace {

// The renderer fits the camera to what is drawn keeping its view angle: VTK's own reset
// sets the angle to 30 degrees and fits for it, so the angle is put back and the distance
// refitted, which lets the presets' zooms narrow the angle from one call to the next.
void reiniciarCamara(vtkRenderer* renderer) {
    vtkCamera* camara = renderer->GetActiveCamera();
    const double angulo = camara->GetViewAngle();
    renderer->ResetCamera();
    const double ajustado = camara->GetViewAngle();
    camara->SetViewAngle(angulo);
    camara->Dolly(std::sin(vtkMath::RadiansFromDegrees(angulo) / 2) /
                  std::sin(vtkMath::RadiansFromDegrees(ajustado) / 2));
    renderer->ResetCameraClippingRange();
}

}  // namespace

void Vedificio::construirReferencia() {
    const ReferenciaSuelo r = calcularReferenciaSuelo(extension_);
    auto puntos = vtkSmartPointer<vtkPoints>::New();
    for (const Point3& p : r.ejes) puntos->InsertNextPoint(p.x, p.y, p.z);
    auto lineas = vtkSmartPointer<vtkCellArray>::New();
    const vtkIdType ejeY[2] = {2, 3}, ejeX[2] = {0, 1};
    lineas->InsertNextCell(2, ejeY);
    lineas->InsertNextCell(2, ejeX);
    auto datos = vtkSmartPointer<vtkPolyData>::New();
    datos->SetPoints(puntos);
    datos->SetLines(lineas);
    auto mapeador = vtkSmartPointer<vtkPolyDataMapper>::New();
    mapeador->SetInputData(datos);
    actorEjes_ = vtkSmartPointer<vtkActor>::New();
    actorEjes_->SetMapper(mapeador);
    actorEjes_->GetProperty()->SetColor(0.1, 0.1, 0.1);
    for (size_t i = 0; i < etiquetas_.size(); ++i) {
        Etiqueta& e = etiquetas_[i];
        e.texto = vtkSmartPointer<vtkVectorText>::New();
        e.texto->SetText(r.etiquetas[i].texto.c_str());
        e.mapeador = vtkSmartPointer<vtkPolyDataMapper>::New();
        e.mapeador->SetInputConnection(e.texto->GetOutputPort());
        e.actor = vtkSmartPointer<vtkFollower>::New();
        e.actor->SetMapper(e.mapeador);
        e.actor->SetCamera(renderer_->GetActiveCamera());
        vtkProperty* p = e.actor->GetProperty();
        p->SetColor(0, 0, 0);
        p->SetAmbient(1.0);
        p->SetSpecular(1.0);
        e.actor->SetOrigin(e.actor->GetCenter());
        const Point3& q = r.etiquetas[i].posicion;
        e.actor->SetPosition(q.x, q.y, q.z);
        e.actor->SetScale(1.5, 1.5, 1.5);
    }
}

void Vedificio::quitarReferencia() {
    for (Etiqueta& e : etiquetas_)
        if (e.actor) renderer_->RemoveActor(e.actor);
    if (actorEjes_) renderer_->RemoveActor(actorEjes_);
}

void Vedificio::crearEscena() {
    extension_ = ExtensionEscena();
    quitarReferencia();
    extension_.hacerSimetrica();
    construirReferencia();
    renderer_->AddActor(actorEjes_);
    for (Etiqueta& e : etiquetas_) renderer_->AddActor(e.actor);
    const PosicionCamara p = posicionCamara(VistaCamara::planta, extension_);
    vtkCamera* camara = renderer_->GetActiveCamera();
    camara->ParallelProjectionOff();
    camara->SetFocalPoint(p.foco.x, p.foco.y, p.foco.z);
    camara->SetPosition(p.posicion.x, p.posicion.y, p.posicion.z);
    camara->SetViewUp(p.arriba.x, p.arriba.y, p.arriba.z);
    camara->ComputeViewPlaneNormal();
    camara->OrthogonalizeViewUp();
    camara->SetViewAngle(kAnguloVista);
    reiniciarCamara(renderer_);
    camara->Zoom(kZoomVista);
    render();
}

void Vedificio::dibujarEjes() {
    quitarReferencia();
    extension_.hacerSimetrica();
    construirReferencia();
    for (Etiqueta& e : etiquetas_) renderer_->AddActor(e.actor);
    renderer_->AddActor(actorEjes_);
}

void Vedificio::ponerExtension(float xMin, float xMax, float yMin, float yMax) {
    extension_.ponLimites(xMin, xMax, yMin, yMax);
    dibujarEjes();
}

// The plan view sets perspective; the elevations keep the projection chosen. Every preset
// starts from the 45-degree angle, so the same preset gives the same view each time (the
// elevations kept the angle the last zoom left, and each choice narrowed it further).
void Vedificio::aplicarVista(VistaCamara vista) {
    const PosicionCamara p = posicionCamara(vista, extension_);
    vtkCamera* camara = renderer_->GetActiveCamera();
    if (p.planta) camara->ParallelProjectionOff();
    camara->SetFocalPoint(p.foco.x, p.foco.y, p.foco.z);
    camara->SetPosition(p.posicion.x, p.posicion.y, p.posicion.z);
    camara->SetViewUp(p.arriba.x, p.arriba.y, p.arriba.z);
    if (p.planta) {
        camara->ComputeViewPlaneNormal();
        camara->OrthogonalizeViewUp();
    }
    camara->SetViewAngle(kAnguloVista);
    // The axis labels turn to face the camera, so their extent depends on where it looked
    // before: fitted with them, the same preset framed the scene differently each time.
    std::vector<int> visibles;
    for (Etiqueta& e : etiquetas_) {
        visibles.push_back(e.actor ? e.actor->GetVisibility() : 0);
        if (e.actor) e.actor->VisibilityOff();
    }
    reiniciarCamara(renderer_);
    for (std::size_t i = 0; i < etiquetas_.size(); ++i)
        if (etiquetas_[i].actor) etiquetas_[i].actor->SetVisibility(visibles[i]);
    camara->Zoom(kZoomVista);
    luzSigueCamara();
    render();
}

void Vedificio::luzSigueCamara() {
    vtkLightCollection* luces = renderer_->GetLights();
    luces->InitTraversal();
    vtkLight* luz = luces->GetNextItem();
    if (!luz) return;
    vtkCamera* camara = renderer_->GetActiveCamera();
    luz->SetPosition(camara->GetPosition());
    luz->SetFocalPoint(camara->GetFocalPoint());
}

void Vedificio::vistaPlanta() { aplicarVista(VistaCamara::planta); }
void Vedificio::vistaAlzadoY() { aplicarVista(VistaCamara::alzadoY); }
void Vedificio::vistaAlzadoMenosY() { aplicarVista(VistaCamara::alzadoMenosY); }
void Vedificio::vistaAlzadoX() { aplicarVista(VistaCamara::alzadoX); }
void Vedificio::vistaAlzadoMenosX() { aplicarVista(VistaCamara::alzadoMenosX); }
