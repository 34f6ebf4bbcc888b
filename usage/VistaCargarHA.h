#pragma once

#include <string>

#include "common/ObjetoBase.h"

// The logic of the dialog that copies an annual schedule of the user file HAnual.bin into
// the project: the file's schedules of one type are offered; a name the project already
// has is refused.
class VistaCargarHA {
public:
    // `tipo`: "FRACCIÓN", "TEMPERATURA" or "ON/OFF"; `grupo`: the editor group the copy
    // goes into (the file keeps no group).
    VistaCargarHA(const std::string& tipo, const std::string& grupo);

    // Loads HAnual.bin into the user list; the names read whose "Tipo" is the type, in
    // file order.
    ListaTextos actualizarFormulario();
    // "Aceptar" on the selected name: true when the schedule was copied into the project.
    bool aceptar(const std::string& nombre);
    // The name copied into the project; empty when none was.
    const std::string& dameNombreElegido() const { return elegido_; }

private:
    std::string tipo_;
    std::string grupo_;
    std::string elegido_;
};
