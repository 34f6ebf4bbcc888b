// VELTA, the systems simulation: the input file's name in, VELTA.log beside the
// program (as started) and the report the input names out.
#include "engine/exterior/Meteo.h"
#include "hvac/velta/ProgramaVELTA.h"

#include "platform/ContextoProceso.h"
#include "platform/LocaleC.h"

#include <filesystem>
#include <string>
#include <vector>

namespace {

std::vector<float> leerClima(const std::string& ruta) {
    holva::Meteo meteo;
    meteo.leer(ruta);
    return meteo.dameSeco();
}

}  // namespace

int main(int argc, char** argv) {
    ContextoProceso contexto;
    forzarLocaleNumericoC();
    // The log goes to the folder the program was started from, links not followed.
    std::error_code ec;
    const std::string carpeta = std::filesystem::absolute(argc > 0 ? argv[0] : "VELTA", ec).parent_path().string();
    ProgramaVELTA programa(carpeta, leerClima);
    return programa.ejecutar(std::vector<std::string>(argv + 1, argv + argc));
}
