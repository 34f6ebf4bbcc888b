// VELTA, the systems simulation: the input file's name in, VELTA.log beside the
// program and the report the input names out.
#include "engine/exterior/Meteo.h"
#include "hvac/ProgramaVELTA.h"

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
    std::error_code ec;
    const std::string carpeta = std::filesystem::canonical("/proc/self/exe", ec).parent_path().string();
    ProgramaVELTA programa(carpeta, leerClima);
    return programa.ejecutar(std::vector<std::string>(argv + 1, argv + argc));
}
