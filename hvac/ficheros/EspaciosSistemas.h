#pragma once

#include <string>
#include <vector>

// The spaces the project's systems name (a single-zone system's zone, the zones of a
// system's list, a terminal unit's zone) against the building's spaces: which systems serve
// a space that is about to be deleted, and the names of spaces deleted since, taken out.
// Either on the project lists (rating edition) or on the systems file beside the project.
namespace espaciosSistemas {

// The project systems (lists loaded) that serve `espacio`, in their order.
std::vector<std::string> sistemasDelEspacio(const std::string& espacio);
// The same in a systems file; none when it is missing or cannot be read.
std::vector<std::string> sistemasDelEspacioEnFichero(const std::string& fichero, const std::string& espacio);

// False, after telling the user each, when a project system (lists loaded) names a space
// the building does not hold (a space deleted since): it would be rated without it.
bool comprobarEspaciosDeSistemas();

// Every space name of the project lists that the building does not hold is taken out: a
// single-zone system or a terminal unit is left serving none, a list loses the name.
// True when one was.
bool quitarEspaciosQueFaltan();
// The same in a systems file, written again (whole, then renamed) only when it named one;
// a file that cannot be read is left as it is. True when it was written.
bool quitarEspaciosQueFaltanEnFichero(const std::string& fichero);

}  // namespace espaciosSistemas
