#pragma once

#include <memory>
#include <string>

class CerrojoFichero;
class Directorios;
class Proyecto;

// The start shared by the tools that work on a project from the staged tree: the object
// classes registered, the folder table, and the project read whole. A relative path means
// the folder the tool was started from (the folder table makes the programs' folder
// current, and so does creating a project). A file that is missing, is no project file or
// has a name its result files cannot take is refused before reading. Answers the project
// read, with `carpetas` set, or null after saying why on standard error (for a project not
// read whole, the records the validation log names).
std::unique_ptr<Proyecto> abrirProyectoHerramienta(const std::string& argumento, Directorios*& carpetas);

// The lock over the tree's work folders (calculation inputs, results, logs), held while a
// tool calculates or reads kept results so that two runs never mix their files; says on
// standard error when it waits for another run. Null, after saying why, when it cannot be
// taken.
std::unique_ptr<CerrojoFichero> bloquearCarpetasTrabajo(const Directorios& carpetas);
