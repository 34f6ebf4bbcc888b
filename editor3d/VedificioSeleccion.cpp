// Which nodes lie under a point of the window: the ray a bounding-box picker casts, met
// by each drawn face's box (the merged actors hold many nodes each).
#include "Vedificio.h"

#include <vtkBox.h>
#include <vtkCamera.h>
#include <vtkMath.h>
#include <vtkRenderWindow.h>
#include <vtkRenderer.h>

#include <algorithm>
#include <array>
#include <cmath>

namespace {

using Punto = std::array<double, 3>;

Punto aMundo(vtkRenderer* renderer, double x, double y, double z) {
    renderer->SetDisplayPoint(x, y, z);
    renderer->DisplayToWorld();
    double w[4];
    renderer->GetWorldPoint(w);
    // A perspective projection gives homogeneous coordinates, so x, y and z are divided by w; a w
    // of 0 is left undivided.
    if (w[3] != 0 && w[3] != 1)
        for (int i = 0; i < 3; ++i) w[i] /= w[3];
    return {w[0], w[1], w[2]};
}

// The ray from the near to the far clipping plane through the display point, and the
// tolerance in world units: `tolerancia` times the window's diagonal at the focal depth.
struct RayoSeleccion {
    Punto inicio{}, fin{};
    double tolerancia = 0;
    bool valido = false;
};

RayoSeleccion rayoBajo(vtkRenderer* renderer, double x, double y, double tolerancia) {
    RayoSeleccion r;
    vtkCamera* camara = renderer->GetActiveCamera();
    double foco[4], posicion[3];
    camara->GetFocalPoint(foco);
    camara->GetPosition(posicion);
    foco[3] = 1;
    renderer->SetWorldPoint(foco);
    renderer->WorldToDisplay();
    // The depth of the focal point is copied out here because aMundo overwrites the renderer's
    // display point.
    const double zFoco = renderer->GetDisplayPoint()[2];
    const Punto elegido = aMundo(renderer, x, y, zFoco);
    Punto rayo, direccion;
    for (int i = 0; i < 3; ++i) {
        rayo[i] = elegido[i] - posicion[i];
        direccion[i] = foco[i] - posicion[i];
    }
    vtkMath::Normalize(direccion.data());
    // Distance from the camera to the picked point measured along the view axis, not along the
    // ray. At 0 the perspective division below is impossible, so the ray stays invalid.
    const double largo = vtkMath::Dot(direccion.data(), rayo.data());
    if (largo == 0) return r;
    const double* recorte = camara->GetClippingRange();
    // In parallel projection the ray runs along the view direction through the picked point; in
    // perspective it starts from the camera. With largo 10 and a clipping range of 1 to 20, the
    // perspective ends lie at 0.1 and 2 times rayo, and the parallel ones at -9 and +10 along
    // direccion.
    for (int i = 0; i < 3; ++i)
        if (camara->GetParallelProjection()) {
            r.inicio[i] = elegido[i] + (recorte[0] - largo) * direccion[i];
            r.fin[i] = elegido[i] + (recorte[1] - largo) * direccion[i];
        } else {
            r.inicio[i] = posicion[i] + recorte[0] / largo * rayo[i];
            r.fin[i] = posicion[i] + recorte[1] / largo * rayo[i];
        }
    const int* tamano = renderer->GetRenderWindow()->GetSize();
    const double* vista = renderer->GetViewport();
    const Punto abajo = aMundo(renderer, tamano[0] * vista[0], tamano[1] * vista[1], zFoco);
    const Punto arriba = aMundo(renderer, tamano[0] * vista[2], tamano[1] * vista[3], zFoco);
    // If the viewport's corners are 20 m apart at the focal depth, a tolerance of 0.025 gives 0.5
    // m.
    r.tolerancia = std::sqrt(vtkMath::Distance2BetweenPoints(abajo.data(), arriba.data())) * tolerancia;
    r.valido = true;
    return r;
}

}  // namespace

// The nodes come back in list order, not sorted by distance from the camera.
std::vector<poligono*> Vedificio::nodosBajo(double x, double y, double tolerancia) const {
    std::vector<poligono*> tocados;
    if (!renderer_ || !renderer_->GetRenderWindow()) return tocados;
    const RayoSeleccion rayo = rayoBajo(renderer_, x, y, tolerancia);
    if (!rayo.valido) return tocados;
    Punto direccion;
    // Left unnormalised on purpose: IntersectBox accepts parameters from 0 to 1, which here span
    // exactly the near to the far plane.
    for (int i = 0; i < 3; ++i) direccion[i] = rayo.fin[i] - rayo.inicio[i];
    for (const auto& n : nodos_) {
        if (!n->caraDibujada || n->damePuntos().empty()) continue;
        // Thermal bridges get the tube radius as extra margin, because their points describe only
        // a line.
        const double margen = rayo.tolerancia + (codigoEscena::esPuente(n->tipo) ? kRadioTubo : 0.0);
        // The box starts inverted, so the first vertex sets both limits on each axis.
        double caja[6] = {VTK_DOUBLE_MAX, -VTK_DOUBLE_MAX, VTK_DOUBLE_MAX, -VTK_DOUBLE_MAX, VTK_DOUBLE_MAX,
                          -VTK_DOUBLE_MAX};
        for (const Point3& p : n->damePuntos()) {
            // The face's offset is added so the box lies where the face is drawn. The margin then
            // gives a flat face some thickness: at z = 3 with a margin of 0.5, it spans 2.5 to
            // 3.5.
            const double q[3] = {p.x + n->desplazamiento[0], p.y + n->desplazamiento[1], p.z + n->desplazamiento[2]};
            for (int i = 0; i < 3; ++i) {
                caja[2 * i] = std::min(caja[2 * i], q[i] - margen);
                caja[2 * i + 1] = std::max(caja[2 * i + 1], q[i] + margen);
            }
        }
        double punto[3], t;
        double inicio[3] = {rayo.inicio[0], rayo.inicio[1], rayo.inicio[2]};
        if (vtkBox::IntersectBox(caja, inicio, direccion.data(), punto, t)) tocados.push_back(n.get());
    }
    return tocados;
}
