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

    // The folder of the project file the plans are read from or written to (empty for a
    // project never saved): the records name the plans' files relative to it.
    const std::string& dameCarpetaProyecto() const { return carpetaProyecto_; }
    void ponCarpetaProyecto(const std::string& carpeta) { carpetaProyecto_ = carpeta; }

private:
    ObjetoBase* planoReferencia_ = nullptr;   // not owned
    std::string carpetaProyecto_;
};

// The plan list ("Planos"), created on first call.
bdPlanos* dameBdPlanos();
// Deletes the plan list and its plans.
void liberarBdPlanos();
