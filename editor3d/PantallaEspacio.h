#pragma once

#include "Esfera.h"

#include <vtkActor.h>
#include <vtkSmartPointer.h>

#include <vector>

class Espacio;
class vtkRenderer;

// What a space shows while it is edited in the 3D view: a blue sphere on every vertex of
// its contour at floor level and at the top of the floor's spaces, its lower contour as a
// red line and a translucent green tube. It remembers how many spheres it made, so the
// contour may change meanwhile.
class PantallaEspacio {
public:
    ~PantallaEspacio() { quitarActores3D(); }

    // `contorno`: the space's absolute contour; `altura`: the floor's space height.
    void crearActores3D(vtkRenderer* renderer, const std::vector<Point3>& contorno, float altura, double radio,
                        bool esferasEspacio, bool esferasCoronacion);
    void quitarActores3D();
    void mostrarVerticesInferiores();
    void mostrarVerticesSuperiores();

    bool tienePantalla() const { return renderer_ != nullptr; }
    const std::vector<Esfera>& dameEsferas() const { return esferas_; }   // lower n, then upper n
    vtkActor* dameActorContorno() const { return actorContorno_; }
    vtkActor* dameActorTubo() const { return actorTubo_; }

private:
    void mostrarMitad(bool superiores);

    vtkRenderer* renderer_ = nullptr;   // not owned
    std::vector<Esfera> esferas_;
    vtkSmartPointer<vtkActor> actorContorno_, actorTubo_;
};

// The display of a model space: its contour and its floor's "AlturaEspacios".
void crearActores3D(PantallaEspacio& pantalla, vtkRenderer* renderer, Espacio& espacio, double radio,
                    bool esferasEspacio, bool esferasCoronacion);
