#pragma once

#include "engine/nucleo/FicherosMotor.h"

#include <iosfwd>
#include <string>
#include <vector>

class Directorios;

namespace holva {

class TPrincipal;

// The engine's calculation driver: checks the inputs, creates the run-wide objects
// (folders, run context, keyword reader over the description and the catalogue,
// defaults), hands the building side to the registered building stage, writes the
// hourly load files of peak-load runs and frees everything in order. Returns only
// when the results were written; every failure throws FinCalculo (or lets the
// error of a library through) for main to turn into Error.log and the exit code.
void calcularEdificio(TPrincipal& forma, const FicherosMotor& ficheros);

// True when at least one of the four inputs is missing from its folder; `mensaje`
// then holds one "El fichero %s no se encuentra." per missing file.
bool comprobarFicheros(const Directorios& directorios, const FicherosMotor& ficheros, std::string& mensaje);

// True when the file opens for reading.
bool sePuedeLeer(const std::string& ruta);

// The whole program: reads the words of the command line, shows the progress,
// runs the driver on the third tick and answers the exit code: 0 when results were
// written, the code of a FinCalculo, 3 for any other error. Whatever ended the run
// is in Error.log (TMP folder, or the program folder when config.ini cannot give
// one) and on `errores`. Reads nothing from standard input.
int ejecutarHolva(const std::vector<std::string>& palabras, std::ostream& salida, std::ostream& errores,
                  int intervaloMs = 0);

}  // namespace holva
