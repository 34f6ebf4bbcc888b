#pragma once

#include <vtkActor.h>
#include <vtkSmartPointer.h>

#include <vector>

#include "climate/VentanaSolar.h"

// One closed outline of the stereographic chart (80 points) with the actors that fill it
// (triangulated, so concave outlines fill correctly) and draw its edge.
class PoligonoStereo {
public:
    // Builds both actors from the chart points; the fill in (0.129, 0.341, 0.51) at z 0.03,
    // the black outline at z 0.04.
    void construir(const std::vector<PuntoCarta>& puntos);

    vtkActor* dameRelleno() const { return relleno_; }
    vtkActor* dameContorno() const { return contorno_; }

private:
    vtkSmartPointer<vtkActor> relleno_;
    vtkSmartPointer<vtkActor> contorno_;
};
