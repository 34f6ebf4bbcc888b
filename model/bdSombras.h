#pragma once

#include <memory>
#include <string>

#include "bdSeccion.h"

// The project's remote shading obstacles, written as the "Sombras exteriores" section.
class bdSombras : public bdSeccion<bdSombras> {
public:
    static constexpr const char* titulo = "Sombras exteriores";

    explicit bdSombras(const std::string& nombre) : bdSeccion(nombre) {}

    // Takes the obstacle out of the list (nothing for null) and gives it back.
    std::unique_ptr<ObjetoBase> eliminarHijo(ObjetoBase* hijo) override;
};

bdSombras* dameBdSombras();
