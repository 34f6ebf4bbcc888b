#pragma once

#include <cstdio>
#include <memory>
#include <string>

#include "common/Contenedor.h"

// The project's auxiliary lines, written as one section of AUX-LINE records.
class bdLineas : public Contenedor {
public:
    explicit bdLineas(const std::string& nombre);

    void dameTexto(const std::string& propiedad, std::string& valor) override;
    void escribir(FILE* f) override;
    // Removes and deletes the line (nothing for null); gives nothing back.
    std::unique_ptr<ObjetoBase> eliminarHijo(ObjetoBase* hijo) override;
    void vaciar();
    // vaciar, then deletes the list; dameBdLineas makes a new one.
    void liberar();
};

bdLineas* dameBdLineas();
