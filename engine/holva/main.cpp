// HOLVA, the calculation engine: six file names in, result files and an exit code out.
#include "engine/edificio/EtapaMotor.h"
#include "engine/nucleo/CalculoEdificio.h"

#include "platform/Consola.h"
#include "platform/ContextoProceso.h"
#include "platform/LocaleC.h"
#include "platform/PaginasGrandes.h"

#include <cstddef>
#include <iostream>
#include <string>
#include <vector>

// Address space of the heap marked for huge pages (none of it touched until used): a run of
// 300 spaces stays within it.
constexpr std::size_t reservaMonton = std::size_t(1) << 30;

int main(int argc, char** argv) {
    reservarMontonConPaginasGrandes(reservaMonton);
    ContextoProceso contexto;   // owns what the run makes for the whole process
    forzarLocaleNumericoC();
    holva::registrarEtapaMotor();
    std::vector<std::string> palabras(argv + 1, argv + argc);
    FlujoConsola errores(stderr);
    return holva::ejecutarHolva(palabras, std::cout, errores);
}
