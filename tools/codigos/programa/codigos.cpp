// codigos <folder>: writes the verification codes of the installed tree in <folder>
// (the folder of config.ini). Exit code 0 when every code that applies was written.
#include "tools/codigos/GeneradorCodigos.h"

#include "platform/LocaleC.h"
#include "platform/Rutas.h"

#include <exception>
#include <filesystem>
#include <iostream>

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::cerr << "uso: codigos <carpeta con config.ini>\n";
        return 2;
    }
    forzarLocaleNumericoC();
    try {
        ponCarpetaPrograma(std::filesystem::absolute(argv[1]).string());
        GeneradorCodigos generador;
        const bool bien = generador.escribir();
        for (const auto& s : generador.dameEscritos())
            std::cout << "codigos: escrito " << s << '\n';
        for (const auto& s : generador.dameOmitidos())
            std::cout << "codigos: omitido " << s << '\n';
        for (const auto& s : generador.dameErrores())
            std::cerr << "codigos: error: " << s << '\n';
        return bien ? 0 : 1;
    } catch (const std::exception& e) {
        std::cerr << "codigos: error: " << e.what() << '\n';
        return 1;
    }
}
