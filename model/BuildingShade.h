#pragma once

#include <array>
#include <vector>

#include "ElementoSombra.h"

// A shading element of the building: a free planar polygon of 3D vertices (polygon form,
// while X is not given) or a rectangle like a remote obstacle (rectangle form).
// BUILDING-SHADE record; only the rectangle form goes into the sibling export.
class BuildingShade : public ElementoSombra {
public:
    static constexpr unsigned char codigo = 61;

    explicit BuildingShade(const std::string& nombre);

    void leer(LeerBDL* lector) override;
    void escribir(FILE* f) override;

    void copiarVertices(const Coordenadas& vertices);
    // Fewer than 3 points: the user is told and nothing changes.
    void ponerVertices(const std::vector<std::array<float, 3>>& vertices);
    bool esPoligonal() const { return estadoX == clGreen; }
    Coordenadas& dameVertices() { return puntos; }

private:
    Contenedor* dameLista() override;
    bool esRectangulo() const override { return !esPoligonal(); }
    // An emptied X makes the shade polygonal, keeping its last corners.
    void trasDialogo(const std::string& textoX) override;
    void actualizarEscena();
};
