#pragma once

#include <functional>
#include <string>

class Directorios;
class ImportacionResultados;
class Proyecto;

// "Abrir" without its dialogs: reads the project file (the path as chosen) and prepares
// what the results need. In the regulation-check edition the used marks are set, the
// engine input is written anew and the kept results are imported through `importacion`,
// so results calculated for another model are refused. False, with the badly defined
// elements listed, when the project cannot be read whole; nothing is imported then.
// `avance` is told after each floor is read (floors read, floors in the file).
bool abrirYPrepararProyecto(Proyecto& proyecto, const Directorios& carpetas, const std::string& fichero,
                            ImportacionResultados& importacion,
                            std::function<void(int hechas, int total)> avance = {});

// Why the project file may not be opened (empty when it may): a file whose data section,
// opened by the line "$          Datos Generales", never reaches the line
// "$      Fin del Fichero de Datos" that closes it was cut short and would open as a smaller
// building. Checked before the current project is let go; a file that cannot be read, or
// has no data section, is left to the reader's own messages.
std::string comprobarProyectoCompleto(const std::string& fichero);
