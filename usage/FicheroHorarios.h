#pragma once

#include <functional>
#include <string>

#include "common/ObjetoBase.h"

class Contenedor;

// The user schedule files HDiario.bin and HAnual.bin: a count line, then one line per
// schedule that the schedule writes and reads itself. A line that does not read is
// noted in the validation log and skipped; the other lines load.
class FicheroHorarios {
public:
    // `crear` makes a new child of `lista` and answers it. Names already in the list
    // are not loaded again; a name repeated in the file is noted and skipped. `leidos`
    // receives the names the file holds. False when the file cannot be read.
    static bool cargar(Contenedor* lista, const std::string& ruta, int tipoLog,
                       const std::function<ObjetoBase*()>& crear, ListaTextos& leidos);
    // Writes every child of the list through the safe save. False, after message 0
    // with `nombreFichero`, when the file cannot be written.
    static bool guardar(Contenedor* lista, const std::string& ruta, const std::string& nombreFichero);
};
