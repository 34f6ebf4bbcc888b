#pragma once

#include <string>

// Whether a saved project file reaches its end. Its data section runs from the line
// "$          Datos Generales" to the line "$      Fin del Fichero de Datos"; a file that
// opens the section and never closes it was cut short and would read as a smaller building.
// Shared by the main window and the command-line programs, which both refuse such a file.

// True when `texto` (read in text mode) opens the data section and never closes it. A text
// without the start line is no saved project and is left to the reader.
bool proyectoCortado(const std::string& texto);

// The refusal of a cut file, naming it as given.
std::string avisoProyectoCortado(const std::string& fichero);
