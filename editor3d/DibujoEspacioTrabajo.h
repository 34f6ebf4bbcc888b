#pragma once

#include "editor3d/nucleo/AparienciaEscena.h"

#include <vtkActor.h>
#include <vtkCellArray.h>
#include <vtkDiskSource.h>
#include <vtkPoints.h>
#include <vtkPolyData.h>
#include <vtkPolyDataMapper.h>
#include <vtkSmartPointer.h>

#include <optional>

class EspacioTrabajo;
class vtkRenderer;

// The work plane drawn in the 3D view: the coloured quad the building stands on and the
// north arrow in its ring, turned by the building angle. The values (width, depth,
// height) are the project's work plane; the drawing keeps the colour and the angle last
// applied to the arrow.
class DibujoEspacioTrabajo {
public:
    explicit DibujoEspacioTrabajo(const EspacioTrabajo& plano);

    void ponRenderer(vtkRenderer* renderer) { renderer_ = renderer; }
    // First display, at the plane's own height.
    void mostrar();
    // The geometry rebuilt for the current values, the arrow turned to `anguloEdificio`
    // (degrees, counter-clockwise from above); at `cotaActual` instead of the plane's
    // height when the editor carries the plane to the current floor.
    void dibujar(float anguloEdificio, std::optional<float> cotaActual = std::nullopt);
    // Colour of the quad (0 ... 255 per channel); drawn flat at once when already shown.
    void ponColor(int rojo, int verde, int azul);

    bool estaMostrado() const { return mostrado_; }
    float dameAnguloMarca() const { return anguloMarca_; }
    vtkActor* dameActorCuadro() const { return actorCuadro_; }
    vtkActor* dameActorFlecha() const { return actorFlecha_; }
    vtkActor* dameActorAnillo() const { return actorAnillo_; }

private:
    void construir(float h);
    void aplicarColor(double difusa, double ambiente);
    void volverAAnadir(vtkActor* actor);

    const EspacioTrabajo& plano_;
    vtkRenderer* renderer_ = nullptr;   // not owned
    vtkSmartPointer<vtkActor> actorCuadro_, actorFlecha_, actorAnillo_;
    vtkSmartPointer<vtkPolyDataMapper> mapeadorCuadro_, mapeadorFlecha_, mapeadorAnillo_;
    vtkSmartPointer<vtkDiskSource> anillo_;
    int color_[3] = {0, 128, 128};   // teal
    bool mostrado_ = false;
    float anguloMarca_ = 0;   // degrees
};
