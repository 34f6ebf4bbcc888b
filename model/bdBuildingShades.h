#pragma once

#include <cstdio>
#include <memory>
#include <string>

#include "common/Contenedor.h"

// The building's shading elements, written as the "Sombras Del Edificio" section.
class bdBuildingShades : public Contenedor {
public:
    explicit bdBuildingShades(const std::string& nombre);

    void escribir(FILE* f) override;
    // Takes out and deletes the first shade until none is left.
    void vaciar();
};

bdBuildingShades* dameBdBuildingShades();
// Empties the list and deletes it; dameBdBuildingShades makes a new one.
void liberarBdBuildingShades(bdBuildingShades* lista);
