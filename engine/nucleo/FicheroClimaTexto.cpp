#include "engine/nucleo/FicheroClimaTexto.h"

#include "engine/nucleo/FicheroClimaEmpaquetado.h"
#include "engine/nucleo/LectorMotor.h"

#include <algorithm>
#include <cstdio>
#include <sstream>

namespace holva {

namespace {

// What the file lacks: a whole year, or the hours of a shorter run.
std::string falta(int numHoras) {
    if (numHoras == FicheroClimaTexto::horasAno) return "no tiene un a\xF1o completo";
    return "no cubre las " + std::to_string(numHoras) + " horas del c\xE1lculo";
}

}  // namespace

FicheroClimaTexto FicheroClimaTexto::leer(const std::string& ruta, int numHoras) {
    std::string texto;
    if (!LectorMotor::leerFicheroTexto(ruta, texto)) throw ErrorFicheroClima("El fichero " + ruta + " no existe");
    return desdeTexto(texto, ruta, numHoras);
}

FicheroClimaTexto FicheroClimaTexto::desdeTexto(const std::string& texto, const std::string& nombre, int numHoras) {
    auto roto = [&](const std::string& motivo) {
        return ErrorFicheroClima("El fichero de clima " + nombre + " " + falta(numHoras) + ": " + motivo);
    };
    std::istringstream in(texto);
    std::string linea;
    FicheroClimaTexto f;
    if (!std::getline(in, linea)) throw roto("falta la cabecera");
    if (!std::getline(in, linea) || std::sscanf(linea.c_str(), "%f %f %f", &f.latitud, &f.longitud, &f.altitud) < 1)
        throw roto("falta la latitud");
    f.horas.reserve(size_t(std::max(numHoras, 0)));
    for (int i = 0; i < numHoras; ++i) {
        const std::string cual = "la hora " + std::to_string(i + 1);
        if (!std::getline(in, linea))
            throw roto("tiene " + std::to_string(i) + " horas, faltan " + std::to_string(numHoras - i));
        if (linea.size() > longitudMaxima) throw roto(cual + " es demasiado larga");
        Hora h{};
        const int n = std::sscanf(linea.c_str(), "%f %f %f %f %f %f %f %f %f %f %f %f %f %f", &h[0], &h[1], &h[2],
                                  &h[3], &h[4], &h[5], &h[6], &h[7], &h[8], &h[9], &h[10], &h[11], &h[12], &h[13]);
        if (n < 13) throw roto(cual + " no se puede leer");
        f.horas.push_back(h);
    }
    return f;
}

}  // namespace holva
