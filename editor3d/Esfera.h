#pragma once

#include "common/Point3.h"

#include <vtkActor.h>
#include <vtkPolyDataMapper.h>
#include <vtkSmartPointer.h>
#include <vtkSphereSource.h>

class vtkRenderer;

// One sphere drawn in the 3D view: its source, mapper and actor.
struct Esfera {
    Esfera(const Point3& centro, double radio, double r, double g, double b, int resolucion = 0);
    void ponRadio(double radio);
    bool enRenderer(vtkRenderer* renderer) const;

    vtkSmartPointer<vtkSphereSource> fuente;
    vtkSmartPointer<vtkPolyDataMapper> mapeador;
    vtkSmartPointer<vtkActor> actor;
};
