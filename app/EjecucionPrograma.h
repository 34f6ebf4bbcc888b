#pragma once

#include <string>
#include <vector>

class Directorios;

// One child program run of a calculation: the program, its arguments and its exit code.
struct Ejecucion {
    std::string programa;
    std::vector<std::string> argumentos;
    int codigo = -1;   // -1: the program could not be started
};

// Runs the calculation's child programs from the EXE folder through the spawn helper,
// with an argument vector, waiting for each; keeps what ran. A run's output files and the
// engine's Error.log are removed before it starts, so whatever stands there afterwards
// was written by that run and nothing left by an earlier one passes for its output.
class EjecucionPrograma {
public:
    explicit EjecucionPrograma(const Directorios& carpetas);

    // The program (found in the EXE folder whatever its case) exists.
    bool existe(const std::string& programa) const;
    // Runs it and answers its exit code; -1, with message 54 ("C\xC1LCULO"), when it cannot
    // be started. `salidas`: the run's output files (the TMP folder's Error.log is always one).
    int ejecutar(const std::string& programa, const std::vector<std::string>& argumentos,
                 const std::vector<std::string>& salidas = {});

    // The engine's Error.log after a failed run, when that run wrote it; otherwise
    // message 52: an old log never passes for the error of this run.
    void mostrarErrorCalculo() const;


    const std::vector<Ejecucion>& dameEjecuciones() const { return ejecuciones_; }

private:
    const Directorios& carpetas_;
    std::vector<Ejecucion> ejecuciones_;
};

// The file exists.
bool existeFichero(const std::string& ruta);

// The building's weather file, climatic zone and locality, as a calculation needs them.
struct ClimaEdificio {
    std::string meteo, zona, localidad;
    std::string zonaLocalidad;   // the locality's own zone; another zone may be chosen (altitude)

    // Reads them from the building. False, with the user told, when no locality was
    // chosen (message 5), a name cannot stand as one argument and one file name, or the
    // weather file is missing from the MET folder ("No se encuentra"). A locality written
    // with other case or accents is taken by the locality table's own name.
    bool leer(const Directorios& carpetas);
};

// Refuses, with a message, a name that is not esNombreSeguro.
bool comprobarNombreSeguro(const std::string& texto);

// A weather name or a climatic zone that can stand alone as one argument and one file
// name: not empty, no blank, no path separator, no "..".
bool esNombreSeguro(const std::string& texto);

// Copies a file over another; false when the source is missing or the copy fails.
bool copiarFichero(const std::string& origen, const std::string& destino);
