#pragma once

#include <memory>
#include <string>

class Directorios;
class Proyecto;

// The start shared by the tools that work on a project from the staged tree: the object
// classes registered, the folder table, and the project read whole. A relative path means
// the folder the tool was started from (the folder table makes the programs' folder
// current, and so does creating a project). Answers the project read, with `carpetas` set,
// or null after saying why on standard error.
std::unique_ptr<Proyecto> abrirProyectoHerramienta(const std::string& argumento, Directorios*& carpetas);
