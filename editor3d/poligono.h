#pragma once

#include "Esfera.h"

#include "common/PuertoEscena.h"
#include "common/Point3.h"
#include "common/Vector3.h"

#include <vtkActor.h>
#include <vtkCellArray.h>
#include <vtkPoints.h>
#include <vtkPolyData.h>
#include <vtkPolyDataMapper.h>
#include <vtkSmartPointer.h>
#include <vtkTriangleFilter.h>
#include <vtkTubeFilter.h>

#include <string>
#include <vector>

class ObjetoBase;
class vtkRenderer;

// One node of the building scene: the polygon a model object draws, its three names,
// scene code and object number, and the VTK objects that draw it (face, back face for
// windows, wireframe outline; a tube for thermal-bridge lines; sphere markers on the
// vertices of floors and spaces).
class poligono {
public:
    poligono(int tipo, int numeroObjeto, int indice, const std::string& planta, const std::string& espacio,
             const std::string& elemento, ObjetoBase* propietario);
    ~poligono();
    poligono(const poligono&) = delete;
    poligono& operator=(const poligono&) = delete;

    // Takes the points and rebuilds cells, poly data and mapper inputs. Codes 42-53 draw
    // the cell as a tube; a node of one point gets no polygon cell.
    void ponerPuntos(const std::vector<PuntoEscena>& puntos);
    std::vector<Point3> damePuntos() const;
    int dameNumeroPuntos() const { return static_cast<int>(puntos->GetNumberOfPoints()); }
    // Unit normal by the right-hand rule of the vertices; zero with fewer than three.
    Vector3 calcularNormal() const;

    // Vertex markers in `renderer`: red floor spheres of `radio`, spaces 1.02 × `radio`,
    // green for the current space and blue otherwise.
    void crearEsferas(vtkRenderer* renderer, double radio, const std::string& espacioActual);
    void eliminarEsferas(vtkRenderer* renderer);
    int dameNumeroEsferas() const { return static_cast<int>(esferas_.size()); }
    vtkActor* dameEsfera(int i) const { return esferas_[i].actor; }

    std::string nombrePlanta, nombreEspacio, nombreElemento;
    int tipo = 0;
    int indice = 0;
    int visible = 0;
    int numeroObjeto = 0;
    Vector3 normal;
    unsigned char enSombra = 0;
    ObjetoBase* propietario = nullptr;

    vtkSmartPointer<vtkActor> actorCara, actorTrasero, actorContorno;
    vtkSmartPointer<vtkPoints> puntos;
    vtkSmartPointer<vtkPolyDataMapper> mapeadorContorno, mapeadorCara;
    vtkSmartPointer<vtkTriangleFilter> filtroTriangulos;
    vtkSmartPointer<vtkCellArray> celdas;
    vtkSmartPointer<vtkPolyData> datos;
    vtkSmartPointer<vtkTubeFilter> tubo;   // thermal-bridge codes only

private:
    std::vector<Esfera> esferas_;
    vtkRenderer* rendererEsferas_ = nullptr;   // where the markers are, not owned
};
