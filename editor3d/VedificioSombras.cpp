// The building's shadows drawn: the polygons come from the headless computation; here
// the faces turned away are greyed and every shadow goes into the one shadow actor.
#include "Vedificio.h"

#include "editor3d/nucleo/AparienciaEscena.h"
#include "editor3d/nucleo/SombrasEdificio.h"

#include <vtkCellArray.h>
#include <vtkPoints.h>
#include <vtkPolyData.h>
#include <vtkProperty.h>
#include <vtkRenderer.h>
#include <vtkTriangleFilter.h>

#include <algorithm>

namespace {

void anadirPoligonos(const std::vector<PoligonoSombra>& poligonos, vtkPoints* puntos, vtkCellArray* celdas) {
    for (const PoligonoSombra& p : poligonos) {
        celdas->InsertNextCell(static_cast<vtkIdType>(p.size()));
        for (const Point3& q : p) celdas->InsertCellPoint(puntos->InsertNextPoint(q.x, q.y, q.z));
    }
}

}  // namespace

void Vedificio::dibujarSombras(const Rayo& rayo) {
    std::vector<NodoSombra> entrada;
    for (const auto& n : nodos_) entrada.push_back({n->numeroObjeto, n->tipo, n->damePuntos()});
    const ResultadoSombras r = calcularSombras(entrada, rayo.direccion, extension_);
    for (auto& n : nodos_) {
        n->normal = n->calcularNormal();
        if (std::find(r.enSombra.begin(), r.enSombra.end(), n->numeroObjeto) == r.enSombra.end()) continue;
        n->enSombra = 1;
        pintarCara(*n, {0.3, 0.3, 0.3});
    }
    auto puntos = vtkSmartPointer<vtkPoints>::New();
    auto celdas = vtkSmartPointer<vtkCellArray>::New();
    anadirPoligonos(r.suelo, puntos, celdas);
    anadirPoligonos(r.elementos, puntos, celdas);
    auto datos = vtkSmartPointer<vtkPolyData>::New();
    datos->SetPoints(puntos);
    datos->SetPolys(celdas);
    auto triangulos = vtkSmartPointer<vtkTriangleFilter>::New();
    triangulos->SetInputData(datos);
    triangulos->Update();
    auto* mapeador = vtkPolyDataMapper::SafeDownCast(actorSombra_->GetMapper());
    mapeador->SetInputData(triangulos->GetOutput());
    actorSombra_->GetProperty()->SetOpacity(1.0);
    if (sombraPendiente_) renderer_->AddActor(actorSombra_);
    render();
    sombraPendiente_ = false;
}

void Vedificio::quitarSombras() {
    renderer_->RemoveActor(actorSombra_);
    sombraPendiente_ = true;
}
