#pragma once

#include <functional>
#include <string>
#include <vector>

#include "SimulacionSistemas.h"

// The systems-simulation program: reads its input, carries out its commands in order
// (load the zones, simulate, write the report) and writes its log VELTA.log. A run that
// cannot be completed writes the abort line in the log and answers exit code 1.
class ProgramaVELTA {
public:
    // The hourly outdoor temperatures (8760, ºC) of a weather file; throws when it
    // cannot be read.
    using LectorClima = std::function<std::vector<float>(const std::string& ruta)>;

    ProgramaVELTA(std::string carpetaLog, LectorClima clima);

    // The log line of a run that could not be completed; the reason follows it.
    static constexpr const char* lineaAbortado = "### Proceso de simulaci\xF3n abortado ###";

    // Exit code: 0 done, 1 aborted (reason in the log), 2 wrong arguments.
    int ejecutar(const std::vector<std::string>& argumentos);

    // The report's records: "Global Demanda", "Global Energía Final", "Global Energía
    // Primaria" and "Global Emisiones CO2", each with CAL, REF, ACS and TOT; then one
    // "USO-SISTEMA" record for each system and service (the default systems' last).
    static std::string textoInforme(const SimulacionSistemas& simulacion);

private:
    void ejecutarOrdenes(const std::string& entrada, std::string& log);

    std::string carpetaLog_;
    LectorClima clima_;
};
