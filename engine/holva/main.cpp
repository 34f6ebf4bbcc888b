// HOLVA, the calculation engine: six file names in, result files and an exit code out.
#include "engine/edificio/EtapaMotor.h"
#include "engine/nucleo/CalculoEdificio.h"

#include "platform/Consola.h"
#include "platform/ContextoProceso.h"
#include "platform/LocaleC.h"
#include "platform/PaginasGrandes.h"

#include <iostream>
#include <string>
#include <vector>

int main(int argc, char** argv) {
    reiniciarConPaginasGrandes(argv);
    ContextoProceso contexto;   // owns what the run makes for the whole process
    forzarLocaleNumericoC();
    holva::registrarEtapaMotor();
    std::vector<std::string> palabras(argv + 1, argv + argc);
    FlujoConsola errores(stderr);
    return holva::ejecutarHolva(palabras, std::cout, errores);
}
