#pragma once

#include "Esfera.h"

#include "editor3d/nucleo/PuntosAuxiliares.h"

#include <vector>

class ObjetoBase;
class vtkRenderer;

// The slab tool's candidate points drawn as spheres: blue on the vertices of the floors
// above and below that lie at the current floor's levels, red where space edges cross.
// Both sets are built whole and removed whole; the tool shows the floor level's or the
// ceiling level's.
class EsferasAuxiliares {
public:
    ~EsferasAuxiliares() { eliminarEsferas(); }

    void crearEsferasVertices(vtkRenderer* renderer, double radio, const std::vector<EspacioEnPlanta>& superior,
                              const std::vector<EspacioEnPlanta>& inferior);
    void crearEsferasCruces(vtkRenderer* renderer, double radio, const std::vector<EspacioEnPlanta>& actual,
                            const std::vector<EspacioEnPlanta>& superior,
                            const std::vector<EspacioEnPlanta>& inferior);
    void eliminarEsferas();
    void mostrarNivelSuelo();
    void mostrarNivelTecho();
    // The blue spheres take the new radius (without the 0.98); the red ones keep theirs.
    void actualizarRadio(double radio);

    int dameNumVertices() const { return static_cast<int>(vertices_.size()); }
    int dameNumVerticesSuperior() const { return numVerticesSuperior_; }
    int dameNumCruces() const { return static_cast<int>(cruces_.size()); }
    float dameCotaSuelo() const { return cotaSuelo_; }
    float dameCotaTecho() const { return cotaTecho_; }
    const std::vector<Esfera>& dameVertices() const { return vertices_; }
    const std::vector<Esfera>& dameCruces() const { return cruces_; }

private:
    void mostrarNivel(float cota, bool superiores);

    vtkRenderer* renderer_ = nullptr;   // not owned
    std::vector<Esfera> vertices_, cruces_;
    int numVerticesSuperior_ = 0;
    float cotaSuelo_ = 0, cotaTecho_ = 0;
};

// The spaces of a floor as the tool reads them (none for a missing floor).
std::vector<EspacioEnPlanta> espaciosDePlanta(ObjetoBase* planta);
