// Keyword text: every lookup, list, record cut and extent of the reader.
#include "EntornoFuzz.h"
#include "common/tests/RecorridoLeerBDL.h"

#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, std::size_t largo) {
    const fuzz::CasoFuzz caso;
    for (const bool normalizado : {true, false}) {
        LeerBDL l = LeerBDL::desdeTexto(std::string(reinterpret_cast<const char*>(datos), largo), normalizado);
        prueba::recorrer(l, 200);
    }
    return 0;
}
