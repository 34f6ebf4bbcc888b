#pragma once

#include "ElementoSombra.h"

// A remote shading obstacle: the plane rectangle of its fields around the building.
// Written as BUILDING-SHADE (project, engine) and FIXED-SHADE (sibling export, turned by
// the building's angle).
class Sombra : public ElementoSombra {
public:
    static constexpr unsigned char codigo = 7;

    explicit Sombra(const std::string& nombre) : ElementoSombra(nombre, codigo) {}

    // Whether a plan point lies on the rectangle's base: x within the base's ends and 1 m, and
    // nearly on its line.
    bool puntoSobreBase(float px, float py) const;
    void escribir(FILE* f) override;
    Coordenadas& dameEsquinas() { return puntos; }

private:
    Contenedor* dameLista() override;
};
