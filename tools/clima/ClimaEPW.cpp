#include "ClimaEPW.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <sstream>
#include <vector>

#include "GeneradorClima.h"
#include "SolClima.h"

using holva::ErrorFicheroClima;
using holva::FicheroClimaEmpaquetado;

namespace {

// The fields of an hour row that the packed year keeps, in the row's units.
struct FilaEPW {
    int mes = 0, dia = 0, hora = 0;
    double seca = 0, rocio = 0, presion = 0;   // degC, degC, Pa
    double global = 0, directa = 0;            // W/m2 over the hour ending at `hora`
    double direccion = 0, viento = 0;          // degrees, m/s
    double cubiertaOpaca = 0;                  // tenths
};

std::vector<std::string> campos(const std::string& linea) {
    std::vector<std::string> c;
    std::istringstream in(linea);
    for (std::string x; std::getline(in, x, ',');) c.push_back(x);
    return c;
}

[[noreturn]] void roto(const std::string& nombre, const std::string& detalle) {
    throw ErrorFicheroClima("El fichero clim\xE1tico " + nombre + " no es un EPW v\xE1lido: " + detalle);
}

// A number of a field within [minimo, maximo]; anything else (a missing-value mark
// included) refuses the file.
double numero(const std::vector<std::string>& c, size_t i, double minimo, double maximo, const std::string& nombre,
              int fila) {
    const char* texto = i < c.size() ? c[i].c_str() : "";
    char* fin = nullptr;
    const double v = std::strtod(texto, &fin);
    if (fin == texto || !(v >= minimo && v <= maximo))
        roto(nombre, "la fila " + std::to_string(fila) + " tiene el campo " + std::to_string(i + 1) + " fuera de rango");
    return v;
}

FilaEPW leerFila(const std::string& linea, const std::string& nombre, int fila) {
    const std::vector<std::string> c = campos(linea);
    if (c.size() < 24) roto(nombre, "la fila " + std::to_string(fila) + " tiene menos de 24 campos");
    FilaEPW f;
    f.mes = int(numero(c, 1, 1, 12, nombre, fila));
    f.dia = int(numero(c, 2, 1, 31, nombre, fila));
    f.hora = int(numero(c, 3, 1, 24, nombre, fila));
    f.seca = numero(c, 6, -70, 70, nombre, fila);
    f.rocio = numero(c, 7, -70, 70, nombre, fila);
    f.presion = numero(c, 9, 31000, 120000, nombre, fila);
    f.global = numero(c, 13, 0, 1500, nombre, fila);
    f.directa = numero(c, 14, 0, 1500, nombre, fila);
    f.direccion = numero(c, 20, 0, 360, nombre, fila);
    f.viento = numero(c, 21, 0, 40, nombre, fila);
    f.cubiertaOpaca = numero(c, 23, 0, 10, nombre, fila);
    return f;
}

// The 0.5 m ground temperatures of the header (degC by month), if it gives them.
bool temperaturasSuelo(const std::string& linea, std::array<double, 12>& t) {
    const std::vector<std::string> c = campos(linea);
    if (c.size() < 18 || std::atoi(c[1].c_str()) < 1) return false;
    for (size_t m = 0; m < 12; ++m) t[m] = std::atof(c[6 + m].c_str());
    return true;
}

}  // namespace

FicheroClimaEmpaquetado ClimaEPW::convertir(const std::string& texto, const std::string& nombre) {
    using F = FicheroClimaEmpaquetado;
    std::istringstream in(texto);
    std::string linea;
    if (!std::getline(in, linea) || linea.rfind("LOCATION,", 0) != 0) roto(nombre, "falta la l\xEDnea LOCATION");
    const std::vector<std::string> lugar = campos(linea);
    const double latitud = numero(lugar, 6, -90, 90, nombre, 0), longitud = numero(lugar, 7, -180, 180, nombre, 0);
    const double huso = numero(lugar, 8, -12, 14, nombre, 0);
    std::array<double, 12> suelo{};
    bool haySuelo = false;
    for (int i = 0; i < 7 && std::getline(in, linea); ++i)
        if (linea.rfind("GROUND TEMPERATURES,", 0) == 0) haySuelo = temperaturasSuelo(linea, suelo);

    std::vector<FilaEPW> filas;
    while (std::getline(in, linea)) {
        if (linea.find_first_not_of(" \r") == std::string::npos) continue;
        if (filas.size() == size_t(F::horasAno)) roto(nombre, "tiene m\xE1s de 8760 filas horarias");
        filas.push_back(leerFila(linea, nombre, int(filas.size()) + 1));
    }
    if (filas.size() != size_t(F::horasAno))
        roto(nombre, "tiene " + std::to_string(filas.size()) + " filas horarias de 8760");

    F fichero;
    fichero.estacion.identificador = lugar[1].substr(0, 20);
    fichero.estacion.latitud = float(latitud);
    fichero.estacion.longitud = float(-longitud);               // west positive
    fichero.estacion.husoHorario = int(std::lround(-huso));      // hours, west positive
    std::array<double, 12> global{}, extraterrestre{}, seca{};
    std::array<int, 12> horas{};
    for (int i = 0; i < F::horasAno; ++i) {
        int mes, dia, hora;
        F::calendario(i, mes, dia, hora);
        const FilaEPW& f = filas[size_t(i)];
        if (f.mes != mes || f.dia != dia || f.hora != hora)
            roto(nombre, "la fila " + std::to_string(i + 1) + " no es la hora " + std::to_string(hora) + " del " +
                             std::to_string(dia) + "/" + std::to_string(mes));
        const FilaEPW& siguiente = filas[size_t(std::min(i + 1, F::horasAno - 1))];
        const int diaAno = i / 24 + 1;
        F::Hora v{};
        v[F::seco] = float(std::nearbyint(f.seca * 1.8 + 32.0));
        const double tq = (v[F::seco] - 32.0) / 1.8;
        const double presionInHg = 15.0 + 0.1 * std::nearbyint((f.presion / 3386.38815789 - 15.0) / 0.1);
        const double presion = presionInHg * 3386.38815789;
        v[F::presion] = float(presionInHg);
        // Humidity from the dew point, never above saturation at the temperature kept.
        const double w = SolClima::humedadDesdePresion(SolClima::presionSaturacion(std::min(f.rocio, tq)), presion);
        v[F::humedad] = float(std::nearbyint(w / 1e-4)) * 0.0001f;
        v[F::nubes] = float(std::nearbyint(f.cubiertaOpaca));
        GeneradorClima::completarHora(v);
        v[F::viento] = float(std::min(std::nearbyint(f.viento / 0.51444), 127.0));
        v[F::direccion] = float(int(std::nearbyint(f.direccion / 22.5)) % 16);
        // Irradiance in whole Btu/(ft2 h), centred on the hour; the beam on the horizontal
        // at the hour's sun never above the global.
        const double gRaw = std::nearbyint(0.5 * (f.global + siguiente.global) / GeneradorClima::wattsPorBtu);
        double dRaw = std::nearbyint(0.5 * (f.directa + siguiente.directa) / GeneradorClima::wattsPorBtu);
        const double seno = SolClima::senoAlturaHora(latitud, longitud, 15.0 * huso, diaAno, hora);
        if (seno <= 0) dRaw = 0;
        while (dRaw > 0 && dRaw * seno > gRaw) dRaw -= 1;
        v[F::total] = float(gRaw);
        v[F::directa] = float(dRaw);
        fichero.horas[size_t(i)] = v;
        const size_t m = size_t(mes - 1);
        global[m] += f.global;
        extraterrestre[m] += SolClima::extraterrestreNormal(diaAno) *
                             SolClima::senoAlturaMedio(latitud, longitud, 15.0 * huso, diaAno, hora);
        seca[m] += f.seca;
        ++horas[m];
    }
    for (size_t m = 0; m < 12; ++m) {
        fichero.claridad[m] = float(extraterrestre[m] > 0 ? global[m] / extraterrestre[m] : 0.0);
        const double t = haySuelo ? suelo[m] : seca[m] / horas[m];
        fichero.mensual[m] = float(std::nearbyint((t * 1.8 + 32.0) * 10.0) / 10.0);
    }
    return fichero;
}
