// PanoxW, the reference-building generator: five words in, the reference description,
// the prescriptive data file and an exit code out.
#include "refgen/GeneradorReferencia.h"

#include "platform/Consola.h"
#include "platform/ContextoProceso.h"
#include "platform/LocaleC.h"

#include <iostream>
#include <string>
#include <vector>

int main(int argc, char** argv) {
    ContextoProceso contexto;   // owns what the run makes for the whole process
    forzarLocaleNumericoC();
    std::vector<std::string> palabras(argv + 1, argv + argc);
    FlujoConsola errores(stderr);
    return ejecutarPanoxW(palabras, std::cout, errores);
}
