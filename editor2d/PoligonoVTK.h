#pragma once

#include <vtkActor.h>
#include <vtkCellArray.h>
#include <vtkNew.h>
#include <vtkPoints.h>
#include <vtkPolyData.h>
#include <vtkPolyDataMapper.h>
#include <vtkProperty.h>
#include <vtkRenderer.h>

#include <vector>

// Adds a closed polygon to `renderer`, as a filled face or as its outline (line width 2),
// in `color`. Nothing is added, and null answered, for fewer than three corners (two for
// an outline). `Punto` is any three-component point.
template <class Punto>
vtkActor* anadirPoligonoVTK(vtkRenderer* renderer, const std::vector<Punto>& puntos, bool cara, const double color[3]) {
    if (puntos.size() < (cara ? 3u : 2u)) return nullptr;
    vtkNew<vtkPoints> p;
    for (const auto& q : puntos) p->InsertNextPoint(q[0], q[1], q[2]);
    vtkNew<vtkCellArray> celdas;
    celdas->InsertNextCell(static_cast<vtkIdType>(puntos.size() + (cara ? 0 : 1)));
    for (vtkIdType i = 0; i < static_cast<vtkIdType>(puntos.size()); ++i) celdas->InsertCellPoint(i);
    if (!cara) celdas->InsertCellPoint(0);
    vtkNew<vtkPolyData> datos;
    datos->SetPoints(p);
    if (cara) datos->SetPolys(celdas);
    else datos->SetLines(celdas);
    vtkNew<vtkPolyDataMapper> mapa;
    mapa->SetInputData(datos);
    vtkNew<vtkActor> actor;
    actor->SetMapper(mapa);
    actor->GetProperty()->SetColor(color[0], color[1], color[2]);
    actor->GetProperty()->SetLineWidth(2);
    renderer->AddActor(actor);
    return actor;
}
