#pragma once

#include <vtkActor.h>
#include <vtkSmartPointer.h>

#include <array>
#include <vector>

class vtkRenderer;

// A roof or singular element drawn in the singular-elements viewer: its face, triangulated,
// and its red wireframe outline.
class ActoresCubierta {
public:
    static constexpr double colorCara[3] = {0.8, 0.4, 0.4};

    ~ActoresCubierta() { eliminarActores(); }

    // Both actors added to `renderer`, face first; the caller renders.
    void crearActores(vtkRenderer* renderer, const std::vector<std::array<float, 3>>& vertices);
    // Takes both out of the renderer they went into; a second call does nothing.
    void eliminarActores();

    bool tieneActores() const { return renderer_ != nullptr; }
    vtkActor* dameActorCara() const { return actorCara_; }
    vtkActor* dameActorContorno() const { return actorContorno_; }

private:
    vtkRenderer* renderer_ = nullptr;   // not owned
    vtkSmartPointer<vtkActor> actorCara_, actorContorno_;
};
