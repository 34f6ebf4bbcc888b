// Turns a measured weather year in the EnergyPlus text layout into the packed year the
// engine reads: epwclima <entrada.epw> <salida.bin>.
#include <cstdio>
#include <exception>

#include "tools/clima/ClimaEPW.h"
#include "platform/ContextoProceso.h"
#include "platform/FicheroTexto.h"
#include "platform/LocaleC.h"

int main(int argc, char** argv) {
    ContextoProceso contexto;   // owns what the run makes for the whole process
    forzarLocaleNumericoC();
    if (argc != 3) {
        std::fprintf(stderr, "uso: epwclima <entrada.epw> <salida.bin>\n");
        return 2;
    }
    try {
        ClimaEPW::convertir(leerFicheroBytes(argv[1]), argv[1]).escribir(argv[2]);
        std::printf("%s escrito\n", argv[2]);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "epwclima: %s\n", e.what());
        return 1;
    }
    return 0;
}
