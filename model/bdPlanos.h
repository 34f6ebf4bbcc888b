#pragma once

#include <cstdio>
#include <memory>
#include <string>

#include "common/Contenedor.h"

// The plan underlays (bitmaps and DXF drawings) placed under the building in the 3D
// view, with the plan the others are aligned with.
class bdPlanos : public Contenedor {
public:
    explicit bdPlanos(const std::string& nombre);

    void dameTexto(const std::string& propiedad, std::string& valor) override;
    // Section banner, then every plan's PLANE record.
    void escribir(FILE* f) override;
    // Nothing for a null object.
    std::unique_ptr<ObjetoBase> eliminarHijo(ObjetoBase* hijo) override;

    // Removes and deletes the children named in the global plan list.
    void eliminarPlanos();

    ObjetoBase* damePlanoReferencia() const { return planoReferencia_; }
    void ponPlanoReferencia(ObjetoBase* plano) { planoReferencia_ = plano; }

private:
    ObjetoBase* planoReferencia_ = nullptr;   // not owned
};

// The plan list ("Planos"), created on first call.
bdPlanos* dameBdPlanos();
// Deletes the plan list and its plans.
void liberarBdPlanos();
