#include "engine/nucleo/FicherosMotor.h"

namespace holva {

std::string FicherosMotor::leer(const std::vector<std::string>& palabras) {
    std::string* ranuras[6] = {&descripcion, &clima, &zona, &resultados, &limites, &defectos};
    for (size_t i = 0; i < palabras.size() && i < 6; ++i) {
        if (palabras[i].size() > maxNombre)
            return "El nombre de fichero del argumento " + std::to_string(i + 1) + " pasa de " +
                   std::to_string(maxNombre) + " caracteres";
        *ranuras[i] = palabras[i];
    }
    if (palabras.size() < 5)
        return "N\xFAmero de argumentos incorrecto (" + std::to_string(palabras.size()) +
               "): se esperan la descripci\xF3n del edificio, el fichero clim\xE1tico, la zona "
               "clim\xE1tica, el fichero de resultados, la tabla de l\xEDmites y, opcionalmente, el "
               "fichero de valores por defecto";
    return "";
}

}  // namespace holva
