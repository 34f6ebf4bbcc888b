/*
 * Draws a wall and its windows as flat unlit polygons and aims the camera with CamaraVistaPrevia.
 * mostrar rebuilds the scene from the model, so it has to be called again after the wall changes;
 * zoom touches only the camera.
 */
#include "VistaPreviaMuro.h"

#include <QVBoxLayout>
#include <QVTKOpenGLNativeWidget.h>

#include <vtkActor.h>
#include <vtkCamera.h>
#include <vtkCellArray.h>
#include <vtkGenericOpenGLRenderWindow.h>
#include <vtkPoints.h>
#include <vtkPolyData.h>
#include <vtkPolyDataMapper.h>
#include <vtkProperty.h>
#include <vtkRenderer.h>

#include "editor2d/PoligonoVTK.h"
#include "editor2d/nucleo/CamaraVistaPrevia.h"
#include "model/Muro.h"
#include "model/Ventana.h"

namespace {

// A closed polygon as a face (filled) or as its outline, unlit.
void anadirPoligono(vtkRenderer* renderer, const std::vector<CamaraVistaPrevia::Punto>& puntos, bool cara,
                    double r, double g, double b) {
    const double color[3] = {r, g, b};
    // Has to come first, as the actor returned below is used at once.
    if (puntos.size() < 3) return;
    anadirPoligonoVTK(renderer, puntos, cara, color)->GetProperty()->LightingOff();
}

}  // namespace

VistaPreviaMuro::VistaPreviaMuro(QWidget* padre) : QWidget(padre), lienzo(new QVTKOpenGLNativeWidget(this)) {
    auto* capa = new QVBoxLayout(this);
    capa->setContentsMargins(0, 0, 0, 0);
    capa->addWidget(lienzo);
    lienzo->setRenderWindow(ventana);
    ventana->AddRenderer(renderer);
    renderer->SetBackground(1, 1, 1);
}

VistaPreviaMuro::~VistaPreviaMuro() = default;

void VistaPreviaMuro::mostrar(Muro& muro) {
    renderer->RemoveAllViewProps();
    muro.calcularCoordenadas();
    std::vector<CamaraVistaPrevia::Punto> contorno;
    for (int i = 0; i < muro.dameNumeroVertices(); ++i) {
        float x, y, z;
        muro.dameVertice(i, x, y, z);
        contorno.push_back({x, y, z});
    }
    anadirPoligono(renderer, contorno, true, 0.85, 0.85, 0.85);
    anadirPoligono(renderer, contorno, false, 0.2, 0.2, 0.2);
    huecos = 0;
    for (int h = 0; h < muro.dameNumeroHijos(); ++h) {
        // Inside the loop this name hides the render window member, which the last line of the
        // method uses.
        auto* ventana = dynamic_cast<Ventana*>(muro.dameHijo(h));
        if (!ventana) continue;
        ventana->calcularCoordenadas();
        std::vector<CamaraVistaPrevia::Punto> esquinas;
        for (const auto& p : ventana->dameCoordenadas().damePuntos()) esquinas.push_back({p.x, p.y, p.z});
        if (esquinas.size() < 3) continue;
        // Drawn a centimetre in front of the wall, so it is never hidden by its face.
        CamaraVistaPrevia camaraHueco;
        // The shift is 0.005 of the way from foco to posicion: 2 units apart gives 0.01. If the
        // camera cannot be placed, the opening stays in its own plane.
        if (camaraHueco.situar(contorno))
            for (auto& e : esquinas)
                for (int k = 0; k < 3; ++k) e[k] += (camaraHueco.posicion[k] - camaraHueco.foco[k]) * 0.005;
        anadirPoligono(renderer, esquinas, true, 0.3, 0.55, 0.9);
        anadirPoligono(renderer, esquinas, false, 0.1, 0.2, 0.5);
        // Counts the openings drawn, not the wall's children.
        ++huecos;
    }
    CamaraVistaPrevia camara;
    if (camara.situar(contorno)) {
        vtkCamera* c = renderer->GetActiveCamera();
        c->SetFocalPoint(camara.foco.data());
        c->SetPosition(camara.posicion.data());
        c->SetViewUp(camara.arriba.data());
        c->OrthogonalizeViewUp();
        // Undoes earlier zooms, which narrow this angle, before ResetCamera works out the distance
        // from it.
        c->SetViewAngle(45);
        renderer->ResetCamera();
        c->Zoom(1.4);
    }
    ventana->Render();
}

void VistaPreviaMuro::zoom(double factor) {
    // Factors multiply over calls: 1.25 twice enlarges 1.5625 times, and a factor below 1 widens
    // the view.
    renderer->GetActiveCamera()->Zoom(factor);
    ventana->Render();
}
