// The systems simulation's input: its commands carried out by VELTA as the program does,
// over a weather year of constant temperature; the log and report go to the scratch tree.
#include "EntornoFuzz.h"
#include "hvac/ProgramaVELTA.h"
#include "hvac/RegistroHVAC.h"

#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, std::size_t largo) {
    const fuzz::CasoFuzz caso;
    registrarClasesHVAC();
    ProgramaVELTA programa(fuzz::carpeta(), [](const std::string&) { return std::vector<float>(8760, 15.0f); });
    programa.ejecutar({fuzz::escribir("Entrada_DS.XML", datos, largo)});
    return 0;
}
