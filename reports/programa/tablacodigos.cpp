// Writes the C++ table of the shipped codes of the integrity check from the shipped
// library and weather folders: tablacodigos <library folder> <weather folder> <output>.
#include "app/Inspector.h"
#include "reports/TablaIntegridad.h"
#include "platform/ContextoProceso.h"
#include "platform/Rutas.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>

int main(int argc, char** argv) {
    ContextoProceso contexto;   // owns what the run makes for the whole process
    if (argc != 4) {
        std::cerr << "uso: tablacodigos <carpeta LIB> <carpeta MET> <salida.cpp>\n";
        return 2;
    }
    const inspector codigos;
    std::string texto =
        "// Written by the build from the shipped files; not kept in the sources.\n"
        "#include \"reports/TablaIntegridad.h\"\n\n"
        "const std::vector<CodigoInstalado>& codigosInstalados() {\n"
        "    using C = FicheroIntegridad::Carpeta;\n"
        "    static const std::vector<CodigoInstalado> tabla = {\n";
    for (const auto& f : ficherosIntegridad()) {
        const bool lib = f.carpeta == FicheroIntegridad::Carpeta::lib;
        const std::string ruta = resolverRuta(lib ? argv[1] : argv[2], f.nombre);
        std::error_code error;
        if (!std::filesystem::is_regular_file(ruta, error))
            continue;
        const std::string md5 = inspector::md5Fichero(ruta);
        if (md5.empty()) {
            std::cerr << "tablacodigos: no se puede leer " << ruta << "\n";
            return 1;
        }
        texto += std::string("        {") + (lib ? "C::lib" : "C::met") + ", \"" + f.nombre +
                 "\", \"" + codigos.derivarCodigo(md5) + "\"},\n";
    }
    texto += "    };\n    return tabla;\n}\n";
    // Rewritten only when it changes, so an unchanged tree compiles nothing again.
    std::ifstream anterior(argv[3], std::ios::binary);
    const std::string viejo((std::istreambuf_iterator<char>(anterior)), {});
    if (viejo == texto)
        return 0;
    std::ofstream salida(argv[3], std::ios::binary | std::ios::trunc);
    salida << texto;
    return salida.good() ? 0 : 1;
}
