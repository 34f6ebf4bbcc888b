#pragma once

#include <string>
#include <vector>

class Edificio;
class ObjetoBase;

// An element of the building chosen in the conditions window: the building itself, a
// floor, or a space of a floor.
struct ElementoCondicion {
    enum class Tipo { edificio, planta, espacio };
    Tipo tipo;
    std::string planta;    // the floor (of a space: its floor)
    std::string espacio;
};

// Gives the operating condition `nombre` (whose space type is `tipoEspacio`) to the
// elements: the building's "SpaceCondition", a floor's "Condición operación" and the own
// condition and type of every space of that floor, a space's own condition and type.
// A floor or space that is no longer in the building ends the assignment there: the
// elements before it keep the condition. Answers how many elements were given it.
int asignarCondicion(Edificio& edificio, const std::string& nombre, const std::string& tipoEspacio,
                     const std::vector<ElementoCondicion>& elementos);

// True when the building, a floor or the effective condition of a space names it.
bool condicionEnUso(Edificio& edificio, const std::string& nombre);

// The Delete key on a project condition: a condition in use is refused with a message;
// any other is removed from `lista` (the project conditions) and deleted once the user
// agrees. True when removed.
bool eliminarCondicion(Edificio& edificio, ObjetoBase& lista, const std::string& nombre);
