#include "engine/nucleo/FicheroClimaTexto.h"

#include "engine/nucleo/FicheroClimaEmpaquetado.h"
#include "engine/nucleo/LectorMotor.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <sstream>

namespace holva {

namespace {

// What the file lacks: a whole year, or the hours of a shorter run.
std::string falta(int numHoras) {
    if (numHoras == FicheroClimaTexto::horasAno) return "no tiene un a\xF1o completo";
    return "no cubre las " + std::to_string(numHoras) + " horas del c\xE1lculo";
}

// Saturation humidity ratio (kg/kg) at a dry bulb (degC) and one standard atmosphere,
// by the Magnus formula over water and over ice; 0.1 beyond the boiling point.
double humedadSaturacion(double t) {
    const double ps = t >= 0 ? 610.94 * std::exp(17.625 * t / (t + 243.04)) : 611.21 * std::exp(22.587 * t / (t + 273.86));
    const double p = 101325.0;
    return ps >= p * 0.9 ? 0.1 : 0.622 * ps / (p - ps);
}

// Highest humidity ratio accepted at a dry bulb: saturation with room for the pressure of
// a site up to about 3000 m and for the rounding of the file, never above 0.1 kg/kg. A
// figure in g/kg, or one far beyond saturation, would otherwise be clamped to saturation
// where it is used and the run would go on with saturated air.
double humedadMaxima(double t) { return std::min(0.1, 1.5 * humedadSaturacion(t) + 0.0005); }

std::string numero(double v) {
    char t[32];
    std::snprintf(t, sizeof t, "%g", v);
    return t;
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
        const double w = h[humedad], t = h[seco];
        if (!(w >= 0 && w <= humedadMaxima(t)))
            throw ErrorFicheroClima("El fichero de clima " + nombre + ", l\xEDnea " + std::to_string(i + 3) +
                                    ": la humedad absoluta " + numero(w) + " kg/kg no es posible con " + numero(t) +
                                    " \xBA" "C de temperatura seca (debe estar entre 0 y " +
                                    numero(humedadMaxima(t)) + ")");
        f.horas.push_back(h);
    }
    return f;
}

}  // namespace holva
