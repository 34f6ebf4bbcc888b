#include "Esfera.h"

#include <vtkProperty.h>
#include <vtkRenderer.h>

Esfera::Esfera(const Point3& centro, double radio, double r, double g, double b, int resolucion)
    : fuente(vtkSmartPointer<vtkSphereSource>::New()), mapeador(vtkSmartPointer<vtkPolyDataMapper>::New()),
      actor(vtkSmartPointer<vtkActor>::New()) {
    fuente->SetCenter(centro.x, centro.y, centro.z);
    fuente->SetRadius(radio);
    if (resolucion > 0) {
        fuente->SetThetaResolution(resolucion);
        fuente->SetPhiResolution(resolucion);
    }
    mapeador->SetInputConnection(fuente->GetOutputPort());
    actor->SetMapper(mapeador);
    actor->GetProperty()->SetColor(r, g, b);
}

void Esfera::ponRadio(double radio) { fuente->SetRadius(radio); }

bool Esfera::enRenderer(vtkRenderer* renderer) const { return renderer->HasViewProp(actor) != 0; }
