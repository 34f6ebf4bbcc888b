// A construction library file: materials, closures, glazings, frames, openings, bridges.
#include "EntornoFuzz.h"
#include "common/LeerBDL.h"
#include "library/GestorBD.h"
#include "library/RegistroLibreria.h"

#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, std::size_t largo) {
    const fuzz::CasoFuzz caso;
    registrarLibreriaConstruccion();
    bool cambio = false;
    GestorBD gestor("Programa", 0);
    gestor.leerFicheroLibreria(fuzz::escribir("libreria.bdc", datos, largo), cambio);
    gestor.vaciar();
    return 0;
}
