/*
 * Turns a chart outline into two VTK actors fed by one polygon: a triangulated fill and a
 * wireframe edge placed slightly above it.
 */
#include "PoligonoStereo.h"

#include <vtkCellArray.h>
#include <vtkNew.h>
#include <vtkPoints.h>
#include <vtkPolyData.h>
#include <vtkPolyDataMapper.h>
#include <vtkProperty.h>
#include <vtkTriangleFilter.h>

// Each call creates new actors, so pointers taken earlier from the getters must be fetched again.
void PoligonoStereo::construir(const std::vector<PuntoCarta>& puntos) {
    vtkNew<vtkPoints> p;
    vtkNew<vtkCellArray> celda;
    // The count announced here must match the point ids inserted below.
    celda->InsertNextCell(vtkIdType(puntos.size()));
    for (size_t i = 0; i < puntos.size(); ++i) {
        p->InsertNextPoint(puntos[i].u, puntos[i].v, 0);
        celda->InsertCellPoint(vtkIdType(i));
    }
    vtkNew<vtkPolyData> datos;
    datos->SetPoints(p);
    datos->SetPolys(celda);
    vtkNew<vtkTriangleFilter> triangulos;
    triangulos->SetInputData(datos);
    vtkNew<vtkPolyDataMapper> mapaRelleno;
    mapaRelleno->SetInputConnection(triangulos->GetOutputPort());
    vtkNew<vtkPolyDataMapper> mapaContorno;
    // Takes the polygon before triangulation; otherwise the wireframe would show the inner
    // triangle edges too.
    mapaContorno->SetInputData(datos);
    relleno_ = vtkSmartPointer<vtkActor>::New();
    relleno_->SetMapper(mapaRelleno);
    relleno_->GetProperty()->SetColor(0.129, 0.341, 0.51);
    relleno_->SetPosition(0, 0, 0.03);
    contorno_ = vtkSmartPointer<vtkActor>::New();
    contorno_->SetMapper(mapaContorno);
    contorno_->GetProperty()->SetColor(0, 0, 0);
    contorno_->GetProperty()->SetRepresentationToWireframe();
    contorno_->SetPosition(0, 0, 0.04);
}
