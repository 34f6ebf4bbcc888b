// Writes VDef.dat, the DEFECTOS record a new project starts from: the project defaults
// as the program resets them, written by their own writer.
#include "climate/Defectos.h"
#include "platform/LocaleC.h"

#include <cstdio>

int main(int argc, char** argv) {
    forzarLocaleNumericoC();
    if (argc != 2) {
        std::fprintf(stderr, "uso: generar_vdef <fichero>\n");
        return 1;
    }
    FILE* f = std::fopen(argv[1], "wb");
    if (!f) {
        std::fprintf(stderr, "no se puede crear %s\n", argv[1]);
        return 1;
    }
    Defectos d;
    d.ponerValoresDefecto();
    d.escribir(f);
    return std::fclose(f) == 0 ? 0 : 1;
}
