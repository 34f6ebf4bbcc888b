#pragma once

#include <memory>
#include <string>

#include "bdSeccion.h"

// The project's auxiliary lines, written as one section of AUX-LINE records.
class bdLineas : public bdSeccion<bdLineas> {
public:
    static constexpr const char* titulo = "Lineas Auxiliares";

    explicit bdLineas(const std::string& nombre) : bdSeccion(nombre) {}

    // Removes and deletes the line (nothing for null); gives nothing back.
    std::unique_ptr<ObjetoBase> eliminarHijo(ObjetoBase* hijo) override;
};

bdLineas* dameBdLineas();
