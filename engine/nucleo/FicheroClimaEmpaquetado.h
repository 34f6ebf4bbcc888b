#pragma once

#include <array>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

namespace holva {

// A broken packed weather file: missing, short, or holding what no weather file holds.
class ErrorFicheroClima : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Station header of a packed weather file.
struct EstacionClima {
    std::string identificador;   // at most 20 characters
    int32_t ano = 0;
    float latitud = 0.0f;        // degrees, north positive
    float longitud = 0.0f;       // degrees, west positive as stored
    int32_t husoHorario = 0;     // hours
};

// One year of hourly weather in the packed binary layout: 24 records of 6208 bytes,
// two per month (days 1-16, days 17 to the end), each a station header and sixteen
// days of four 32-bit words per hour. Reads and writes the whole year; holds no
// engine state, so the engine, the reference generator and the weather encoder
// share it.
class FicheroClimaEmpaquetado {
public:
    // The fourteen values of one hour, in the units of the file.
    enum Campo {
        humedo,      // wet-bulb temperature, F
        seco,        // dry-bulb temperature, F
        presion,     // atmospheric pressure, inHg
        nubes,       // cloud amount, tenths
        nieve,       // snow flag
        lluvia,      // rain flag
        direccion,   // wind direction sector, 0-15 (22.5 degrees each)
        humedad,     // humidity ratio
        densidad,    // air density
        entalpia,    // enthalpy
        total,       // global horizontal solar, Btu/(ft2 h)
        directa,     // direct normal solar, Btu/(ft2 h)
        tipoNubes,   // cloud type
        viento,      // wind speed, knots
        numCampos
    };
    using Hora = std::array<float, numCampos>;
    using Palabras = std::array<int32_t, 4>;

    static constexpr int bytesRegistro = 6208;
    static constexpr int numRegistros = 24;
    static constexpr int bytesFichero = bytesRegistro * numRegistros;   // 148992
    static constexpr int horasAno = 8760;

    // A year of zero words (every value at its field's offset), station all zero.
    FicheroClimaEmpaquetado();

    // Reads a whole file; throws ErrorFicheroClima when it is missing, shorter than
    // 24 records, or its headers or hourly words are not those of a weather file.
    static FicheroClimaEmpaquetado leer(const std::string& ruta);
    // The bytes of a file, undecoded; throws ErrorFicheroClima when it cannot be read.
    static std::string leerBytes(const std::string& ruta);
    static FicheroClimaEmpaquetado desdeBytes(const std::string& bytes, const std::string& nombre);

    // Writes the 24 records; throws ErrorFicheroClima when the file cannot be written
    // and std::out_of_range when a value does not fit its field.
    void escribir(const std::string& ruta) const;
    std::string aBytes() const;

    // The four words of one hour and back. codificar rounds every value to its field's
    // resolution and throws std::out_of_range naming the field that does not fit.
    static Hora decodificar(const Palabras& palabras);
    static Palabras codificar(const Hora& hora);
    // Step between two neighbouring values of a field (its scale).
    static float resolucion(Campo campo);
    static const char* nombreCampo(Campo campo);

    // Month (1-12), day of the month (1-31) and hour (1-24) of hour i of the year (0-8759).
    static void calendario(int i, int& mes, int& dia, int& hora);
    // Whether a weather file name is of the packed kind (extension ".bin", any case).
    static bool esNombreEmpaquetado(const std::string& nombre);

    EstacionClima estacion;                  // written in every record
    std::array<float, 12> claridad{};        // offset 48 of each month's records
    std::array<float, 12> mensual{};         // offset 52 of each month's records
    std::vector<Hora> horas;                 // 8760 hours, 1 January hour 1 first
};

}  // namespace holva
