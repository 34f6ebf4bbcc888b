#pragma once

#include <cstdio>
#include <functional>
#include <initializer_list>
#include <string>

class Contenedor;

// Saves lists over the file they were read from. When reading skipped records of that
// file the old file is first kept beside it as "<file>.bak" (once: the lists then forget
// their skipped records) and the user is told, so no record read from disk is lost by the
// save. Throws ErrorFichero as guardarFicheroSeguro does; a backup that cannot be made
// stops the save.
void guardarLista(const std::string& ruta, std::initializer_list<Contenedor*> listas,
                  const std::function<void(std::FILE*)>& escribir);
