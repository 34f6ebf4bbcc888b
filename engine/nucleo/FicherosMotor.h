#pragma once

#include <string>
#include <vector>

namespace holva {

// The six names of the engine's command line, in slot order. Words are taken by
// position only: four words leave the limit table without a value.
struct FicherosMotor {
    static constexpr size_t maxNombre = 299;

    std::string descripcion;   // DAT
    std::string clima;         // MET
    std::string zona;          // climatic zone, a plain text
    std::string resultados;    // RES
    std::string limites;       // LIB
    std::string defectos = "defectos.inp";   // LIB

    // Fills the slots from the words after the program name (a seventh and later word
    // is ignored). Answers an empty text, or the reason the words cannot make a run:
    // fewer than five words, or a word longer than 299 characters.
    std::string leer(const std::vector<std::string>& palabras);
};

}  // namespace holva
