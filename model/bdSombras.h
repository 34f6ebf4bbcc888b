#pragma once

#include <cstdio>
#include <memory>
#include <string>

#include "library/bdLibreria.h"

// The project's remote shading obstacles, written as the "Sombras exteriores" section.
class bdSombras : public bdLibreria {
public:
    explicit bdSombras(const std::string& nombre);

    void dameTexto(const std::string& propiedad, std::string& valor) override;
    void escribir(FILE* f) override;
    // Takes the obstacle out of the list (nothing for null) and gives it back.
    std::unique_ptr<ObjetoBase> eliminarHijo(ObjetoBase* hijo) override;
    void vaciar() override;

protected:
    // Deletes the singleton, so dameBdSombras makes a new list.
    void liberarSingleton() override;
};

bdSombras* dameBdSombras();
