#pragma once

#include <vtkPolyDataAlgorithm.h>

#include <functional>
#include <vector>

// A VTK source whose meshes a function of ours builds: built again on the next request
// after Modified(), so the scene's many changes cost one build when VTK asks (a bound, a
// pick or a frame).
class FuenteEscena : public vtkPolyDataAlgorithm {
public:
    static FuenteEscena* New();
    vtkTypeMacro(FuenteEscena, vtkPolyDataAlgorithm);

    void ponNumeroSalidas(int n) { SetNumberOfOutputPorts(n); }
    std::function<void(const std::vector<vtkPolyData*>& salidas)> construir;

protected:
    FuenteEscena();
    int RequestData(vtkInformation*, vtkInformationVector**, vtkInformationVector* salida) override;
};
