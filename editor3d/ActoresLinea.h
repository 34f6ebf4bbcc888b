#pragma once

#include "Esfera.h"

#include <vtkActor.h>
#include <vtkPolyDataMapper.h>
#include <vtkSmartPointer.h>

#include <optional>

class vtkRenderer;

// An auxiliary line drawn in the 3D view: while its second point is missing, a sphere at
// its start; then a tube of 0.1 m between two end spheres, pale cyan, or red for lines of
// type 1; and, on request, two red spheres marking its ends.
class ActoresLinea {
public:
    ~ActoresLinea() { eliminarActores(); }

    // `radio` is the snap radius ("Radio" of the defaults); the spheres take 0.99 of it.
    void dibujarPunto(vtkRenderer* renderer, const Point3& inicio, int tipo, double radio);
    void crearActor(vtkRenderer* renderer, const Point3& inicio, const Point3& fin, int tipo, double radio);
    void mostrar();
    void ocultar();
    void eliminarActorLinea();
    void mostrarExtremos(vtkRenderer* renderer, const Point3& inicio, const Point3& fin, double radio);
    void ocultarExtremos();
    void eliminarActores();

    vtkActor* dameActorLinea() const { return actorLinea_; }
    bool extremosVisibles() const { return extremos_.has_value(); }
    // End sphere 0 (start) or 1 (end); null while they are not shown.
    const Esfera* dameExtremo(int i) const {
        if (!extremos_) return nullptr;
        return i == 0 ? &extremos_->first : &extremos_->second;
    }

private:
    void ponerActor(vtkRenderer* renderer, vtkPolyDataMapper* mapeador, int tipo);

    vtkRenderer* renderer_ = nullptr;   // where the line was last drawn, not owned
    vtkSmartPointer<vtkActor> actorLinea_;
    std::optional<std::pair<Esfera, Esfera>> extremos_;
};
