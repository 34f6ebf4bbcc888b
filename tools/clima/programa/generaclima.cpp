// Writes the installed climate data (weather files, localities files, design-day
// statistics) from the table of monthly normals: generaclima <normales.txt> <data folder>.
#include <cstdio>
#include <exception>

#include "tools/clima/DatosClima.h"
#include "platform/ContextoProceso.h"
#include "platform/LocaleC.h"

int main(int argc, char** argv) {
    ContextoProceso contexto;   // owns what the run makes for the whole process
    forzarLocaleNumericoC();
    if (argc != 3) {
        std::fprintf(stderr, "uso: generaclima <normales.txt> <carpeta de datos>\n");
        return 2;
    }
    try {
        DatosClima datos(NormalesClima::leer(argv[1]));
        auto escritos = datos.escribir(argv[2]);
        std::printf("%zu ficheros escritos en %s\n", escritos.size(), argv[2]);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "generaclima: %s\n", e.what());
        return 1;
    }
    return 0;
}
