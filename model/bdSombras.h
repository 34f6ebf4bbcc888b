#pragma once

#include <cstdio>
#include <memory>
#include <string>

#include "common/Contenedor.h"

// The project's remote shading obstacles, written as the "Sombras exteriores" section.
class bdSombras : public Contenedor {
public:
    explicit bdSombras(const std::string& nombre);

    void dameTexto(const std::string& propiedad, std::string& valor) override;
    void escribir(FILE* f) override;
    // Takes the obstacle out of the list (nothing for null) and gives it back.
    std::unique_ptr<ObjetoBase> eliminarHijo(ObjetoBase* hijo) override;
    void vaciar();
    // vaciar, then deletes the list; dameBdSombras makes a new one.
    void liberar();
};

bdSombras* dameBdSombras();
