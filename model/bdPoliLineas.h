#pragma once

#include <string>

#include "common/Contenedor.h"

// The polylines drawn since the model was last cleared ("ListaPoliUsuario").
class bdPoliLineas : public Contenedor {
public:
    explicit bdPoliLineas(const std::string& nombre);
    void dameTexto(const std::string& propiedad, std::string& valor) override;
    void vaciar();
};

bdPoliLineas* dameBdPoliLineas();
void liberarBdPoliLineas();
