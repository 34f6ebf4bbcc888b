// The generator's element table, limit table and defaults file.
#include "EntornoFuzz.h"
#include "common/LeerBDL.h"
#include "engine/nucleo/FinCalculo.h"
#include "engine/nucleo/ValoresPorDefecto.h"
#include "refgen/EdificioReferencia.h"
#include "refgen/Tablas.h"

#include <exception>
#include <string>

using holva::ValoresPorDefecto;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, std::size_t largo) {
    const fuzz::CasoFuzz caso;
    const std::string texto(reinterpret_cast<const char*>(datos), largo);
    try {
        EdificioReferencia e(texto, "D3", "x.inp");
    } catch (const std::exception&) {
    }
    const LeerBDL lector = LeerBDL::desdeTexto(texto, true);
    for (const char* zona : {"D3", "1"}) {
        try {
            Tablas t(zona, lector);
        } catch (const std::exception&) {
        }
    }
    for (auto quien : {ValoresPorDefecto::Lector::motor, ValoresPorDefecto::Lector::generador}) {
        try {
            ValoresPorDefecto v(lector, quien);
        } catch (const std::exception&) {
        }
    }
    return 0;
}
