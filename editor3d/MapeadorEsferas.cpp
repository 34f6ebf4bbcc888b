/*
 * Configures a sphere mapper to size each point from its "Radios" array and derives its bounds
 * from that same array, so the input must carry it under that name.
 */
#include "MapeadorEsferas.h"

#include <vtkDataArray.h>
#include <vtkMath.h>
#include <vtkObjectFactory.h>
#include <vtkPointData.h>
#include <vtkPoints.h>
#include <vtkPolyData.h>

vtkStandardNewMacro(MapeadorEsferas);

MapeadorEsferas::MapeadorEsferas() {
    SetScaleArray("Radios");
    SetScalarModeToUsePointData();
    SetColorModeToDirectScalars();
}

// The centres' box (the points make no cells) widened by the largest radius.
void MapeadorEsferas::ComputeBounds() {
    vtkPolyData* centros = GetInput();
    vtkDataArray* radios = centros ? centros->GetPointData()->GetArray("Radios") : nullptr;
    if (!radios || centros->GetNumberOfPoints() == 0) {
        vtkMath::UninitializeBounds(Bounds);
        return;
    }
    centros->GetPoints()->GetBounds(Bounds);
    // Centres spanning x from 0 to 10 with a largest radius of 2 give -2 to 12.
    const double r = radios->GetRange()[1];
    for (int i = 0; i < 3; ++i) {
        Bounds[2 * i] -= r;
        Bounds[2 * i + 1] += r;
    }
}
