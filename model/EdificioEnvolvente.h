#pragma once

#include <functional>
#include <string>

class ObjetoBase;

// How the envelope elements reach the building without depending on its class: its
// reals "XRef", "YRef", "Building" (plan rotation) and "\xC1ngulo", its text "Localidad",
// and the count of users of a plan polygon. Walls find the building as the owner of their
// floor; shades and windows ask the source installed here, by default the building of
// the process (Edificio::dameInstanciaExistente).
ObjetoBase* dameEdificioEnvolvente();
void ponFuenteEdificio(std::function<ObjetoBase*()> fuente);

// Floors, spaces and surfaces of the building whose "Poligono" names the polygon.
int contarUsosPoligonoEdificio(ObjetoBase* edificio, const std::string& nombrePoligono);

// The 3D form's query "which space of this floor, other than the excluded one, holds
// the plan point": the 3D editor installs it. Without one no space is found.
using BuscadorEspacio = std::function<bool(const std::string& planta, const std::string& excluido,
                                           float x, float y, std::string& espacio)>;
void ponBuscadorEspacioEnPunto(BuscadorEspacio buscador);
bool hayBuscadorEspacioEnPunto();
bool buscarEspacioEnPunto(const std::string& planta, const std::string& excluido, float x, float y,
                          std::string& espacio);
