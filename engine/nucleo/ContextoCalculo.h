#pragma once

#include "engine/nucleo/FicherosMotor.h"

#include <string>

class Directorios;
class LeerBDL;

namespace holva {

class Global2;
class Resultados;
class SalidasCalculo;
class TPrincipal;
class ValoresPorDefecto;

// The run-wide objects of one engine run, created by the driver in its order and
// handed explicitly to the stages that need them.
struct ContextoCalculo {
    TPrincipal& forma;
    Directorios& directorios;
    Global2& global;
    LeerBDL& lector;                    // description followed by the catalogue
    const ValoresPorDefecto& defectos;
    FicherosMotor nombres;              // as they stood on the command line
    std::string rutaDescripcion, rutaClima, rutaLimites, rutaDefectos;   // full paths
    std::string metodo;                 // CALCULATION-METHOD, "INDIRECTO" by default
    std::string modo;                   // PROGRAM, "DEMANDA" by default
    SalidasCalculo* salidas = nullptr;  // where the result files go (the driver's)
    Resultados* resultados = nullptr;   // the run results writer, once the building stage made it
};

}  // namespace holva
