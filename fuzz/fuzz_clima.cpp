// Weather inputs: the packed weather year, the localities list and GDR.TXT.
#include "EntornoFuzz.h"
#include "climate/Ciudad.h"
#include "climate/DiasExtremos.h"
#include "engine/nucleo/FicheroClimaEmpaquetado.h"

#include <exception>
#include <string>

using holva::FicheroClimaEmpaquetado;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, std::size_t largo) {
    const fuzz::CasoFuzz caso;
    try {
        FicheroClimaEmpaquetado::leer(fuzz::escribir("clima.bin", datos, largo));
    } catch (const std::exception&) {
    }
    const std::string localidades = fuzz::escribir("Localidades", datos, largo);
    for (Ciudad::Formato f : {Ciudad::Formato::localidades, Ciudad::Formato::ninguno}) {
        Ciudad c;
        c.leerFichero(localidades, f);
    }
    fuzz::escribir("GDR.TXT", datos, largo);
    const int cal[12] = {1, 1, 1, 0, 0, 0, 0, 0, 0, 0, 1, 1}, ref[12] = {0, 0, 0, 0, 0, 1, 1, 1, 1, 0, 0, 0};
    DiasExtremos d;
    d.generarDiasExtremos("MADRID", 99, 1, cal, ref, 1, 7);
    return 0;
}
