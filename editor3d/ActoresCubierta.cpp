/*
 * Turns one polygon, given as a list of corners, into two actors that share the same points, and
 * takes them out of the scene again. The renderer is kept from creation to removal and also tells
 * whether there are actors, so it must outlive them or they must be removed first.
 */
#include "ActoresCubierta.h"

#include <vtkCellArray.h>
#include <vtkPoints.h>
#include <vtkPolyData.h>
#include <vtkPolyDataMapper.h>
#include <vtkProperty.h>
#include <vtkRenderer.h>
#include <vtkTriangleFilter.h>

void ActoresCubierta::crearActores(vtkRenderer* renderer, const std::vector<std::array<float, 3>>& vertices) {
    eliminarActores();
    auto puntos = vtkSmartPointer<vtkPoints>::New();
    auto celdas = vtkSmartPointer<vtkCellArray>::New();
    celdas->InsertNextCell(static_cast<vtkIdType>(vertices.size()));
    for (const auto& v : vertices) celdas->InsertCellPoint(puntos->InsertNextPoint(v[0], v[1], v[2]));
    auto datos = vtkSmartPointer<vtkPolyData>::New();
    datos->SetPoints(puntos);
    datos->SetPolys(celdas);
    // The face is split into triangles so that a concave polygon is filled correctly. The outline
    // uses the unsplit polygon: with four corners it shows four edges and no diagonal.
    auto triangulos = vtkSmartPointer<vtkTriangleFilter>::New();
    triangulos->SetInputData(datos);
    auto mapeadorCara = vtkSmartPointer<vtkPolyDataMapper>::New();
    mapeadorCara->SetInputConnection(triangulos->GetOutputPort());
    auto mapeadorContorno = vtkSmartPointer<vtkPolyDataMapper>::New();
    mapeadorContorno->SetInputData(datos);
    actorCara_ = vtkSmartPointer<vtkActor>::New();
    actorCara_->SetMapper(mapeadorCara);
    actorCara_->GetProperty()->SetColor(colorCara[0], colorCara[1], colorCara[2]);
    actorContorno_ = vtkSmartPointer<vtkActor>::New();
    actorContorno_->SetMapper(mapeadorContorno);
    actorContorno_->GetProperty()->SetColor(1, 0, 0);
    actorContorno_->GetProperty()->SetRepresentationToWireframe();
    renderer->AddActor(actorCara_);
    renderer->AddActor(actorContorno_);
    renderer_ = renderer;
}

void ActoresCubierta::eliminarActores() {
    // Makes removal harmless before the first creation, where crearActores also calls it, and in
    // the destructor.
    if (!renderer_) return;
    renderer_->RemoveActor(actorCara_);
    renderer_->RemoveActor(actorContorno_);
    actorCara_ = nullptr;
    actorContorno_ = nullptr;
    renderer_ = nullptr;
}
