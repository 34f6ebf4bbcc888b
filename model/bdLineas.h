#pragma once

#include <cstdio>
#include <memory>
#include <string>

#include "library/bdLibreria.h"

// The project's auxiliary lines, written as one section of AUX-LINE records.
class bdLineas : public bdLibreria {
public:
    explicit bdLineas(const std::string& nombre);

    void dameTexto(const std::string& propiedad, std::string& valor) override;
    void escribir(FILE* f) override;
    // Removes and deletes the line (nothing for null); gives nothing back.
    std::unique_ptr<ObjetoBase> eliminarHijo(ObjetoBase* hijo) override;
    void vaciar() override;

protected:
    // Deletes the singleton, so dameBdLineas makes a new list.
    void liberarSingleton() override;
};

bdLineas* dameBdLineas();
