/*
 * Builds and removes the temporary actors of a space being edited. The contour yields two equal
 * runs of spheres in one vector, lower then upper, and the switching code relies on that pairing.
 * A non-null `renderer_` means that a display exists, so building sets it last and removal clears
 * it.
 */
#include "PantallaEspacio.h"

#include "model/Espacio.h"

#include <vtkCellArray.h>
#include <vtkPoints.h>
#include <vtkPolyData.h>
#include <vtkPolyDataMapper.h>
#include <vtkProperty.h>
#include <vtkRenderer.h>
#include <vtkTubeFilter.h>

void PantallaEspacio::crearActores3D(vtkRenderer* renderer, const std::vector<Point3>& contorno, float altura,
                                     double radio, bool esferasEspacio, bool esferasCoronacion) {
    // Building again replaces the earlier display, even one in another renderer.
    quitarActores3D();
    auto puntos = vtkSmartPointer<vtkPoints>::New();
    auto celdas = vtkSmartPointer<vtkCellArray>::New();
    celdas->InsertNextCell(static_cast<vtkIdType>(contorno.size()));
    for (const Point3& p : contorno) {
        esferas_.emplace_back(p, radio, 0, 0, 1);
        // Every sphere is stored even when it is not added, so `mostrarMitad` can show it later.
        if (esferasEspacio) renderer->AddActor(esferas_.back().actor);
        celdas->InsertCellPoint(puntos->InsertNextPoint(p.x, p.y, p.z));
    }
    for (const Point3& p : contorno) {
        esferas_.emplace_back(Point3(p.x, p.y, p.z + altura), radio, 0, 0, 1);
        if (esferasCoronacion) renderer->AddActor(esferas_.back().actor);
    }
    auto datos = vtkSmartPointer<vtkPolyData>::New();
    datos->SetPoints(puntos);
    datos->SetLines(celdas);
    auto tubo = vtkSmartPointer<vtkTubeFilter>::New();
    tubo->SetInputData(datos);
    auto mapeadorContorno = vtkSmartPointer<vtkPolyDataMapper>::New();
    mapeadorContorno->SetInputData(datos);
    auto mapeadorTubo = vtkSmartPointer<vtkPolyDataMapper>::New();
    mapeadorTubo->SetInputConnection(tubo->GetOutputPort());
    actorContorno_ = vtkSmartPointer<vtkActor>::New();
    actorContorno_->SetMapper(mapeadorContorno);
    actorContorno_->GetProperty()->SetColor(1, 0, 0);
    actorTubo_ = vtkSmartPointer<vtkActor>::New();
    actorTubo_->SetMapper(mapeadorTubo);
    actorTubo_->GetProperty()->SetColor(0, 0.6, 0);
    actorTubo_->GetProperty()->SetOpacity(0.5);
    renderer->AddActor(actorContorno_);
    renderer->AddActor(actorTubo_);
    renderer_ = renderer;
}

void PantallaEspacio::quitarActores3D() {
    // Makes repeated calls harmless, including the destructor's. The renderer is a raw pointer and
    // must outlive a display that is still up.
    if (!renderer_) return;
    for (const Esfera& e : esferas_) renderer_->RemoveActor(e.actor);
    esferas_.clear();
    renderer_->RemoveActor(actorContorno_);
    renderer_->RemoveActor(actorTubo_);
    actorContorno_ = nullptr;
    actorTubo_ = nullptr;
    renderer_ = nullptr;
}

void PantallaEspacio::mostrarMitad(bool superiores) {
    if (!renderer_) return;
    const size_t n = esferas_.size() / 2;
    for (size_t i = 0; i < n; ++i) {
        // Both spheres of a pair are removed first, since either may be showing. With n = 4,
        // vertex 1 uses sphere 1 below and sphere 5 above.
        renderer_->RemoveActor(esferas_[i].actor);
        renderer_->RemoveActor(esferas_[n + i].actor);
        renderer_->AddActor(esferas_[superiores ? n + i : i].actor);
    }
}

void PantallaEspacio::mostrarVerticesInferiores() { mostrarMitad(false); }

void PantallaEspacio::mostrarVerticesSuperiores() { mostrarMitad(true); }

void crearActores3D(PantallaEspacio& pantalla, vtkRenderer* renderer, Espacio& espacio, double radio,
                    bool esferasEspacio, bool esferasCoronacion) {
    std::vector<Point3> contorno;
    for (int i = 0; i < espacio.dameNumeroVertices(); ++i) {
        Point3 p;
        espacio.dameVertice(i, p.x, p.y, p.z);
        contorno.push_back(p);
    }
    // The height of 3 stands when the space has no parent to ask.
    float altura = 3;
    if (ObjetoBase* planta = espacio.damePadre()) planta->dameReal("AlturaEspacios", altura);
    pantalla.crearActores3D(renderer, contorno, altura, radio, esferasEspacio, esferasCoronacion);
}
