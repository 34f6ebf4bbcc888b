#pragma once

#include <string>

#include "common/ObjetoBase.h"

class Directorios;

// What the minimum-requirements log says: nothing verified (no log, or a log without a
// verdict or failures), "CUMPLE", or "NO CUMPLE".
enum class EstadoRequerimientos { noVerificado, cumple, noCumple };

// The minimum-requirements view: reads the engine's log of failing elements
// (TMP/<project>.log) and lists them grouped by requirement.
class VistaRequerimientos {
public:
    VistaRequerimientos(const Directorios& directorios, const std::string& proyecto);

    // One element and its requirement per failure line; answers whether there is
    // something to show.
    bool leerLog(ListaTextos& elementos, ListaTextos& requerimientos);
    EstadoRequerimientos dameEstado() const { return estado_; }

    // Reads the log and makes the list: each requirement once, in order of first
    // appearance, an empty line, its elements, an empty line.
    void actualizarFormulario();
    bool esVisible() const { return visible_; }
    const ListaTextos& dameLineas() const { return lineas_; }

private:
    const Directorios& directorios_;
    std::string proyecto_;
    EstadoRequerimientos estado_ = EstadoRequerimientos::noVerificado;
    bool visible_ = false;
    ListaTextos lineas_;
};
