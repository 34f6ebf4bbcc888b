#include "FuenteEscena.h"

#include <vtkInformationVector.h>
#include <vtkObjectFactory.h>
#include <vtkPolyData.h>

vtkStandardNewMacro(FuenteEscena);

FuenteEscena::FuenteEscena() { SetNumberOfInputPorts(0); }

int FuenteEscena::RequestData(vtkInformation*, vtkInformationVector**, vtkInformationVector* salida) {
    std::vector<vtkPolyData*> salidas;
    for (int i = 0; i < GetNumberOfOutputPorts(); ++i) salidas.push_back(vtkPolyData::GetData(salida, i));
    if (construir) construir(salidas);
    return 1;
}
