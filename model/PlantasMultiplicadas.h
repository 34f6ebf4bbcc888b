#pragma once

#include <string>
#include <vector>

class ObjetoBase;

// A floor with a multiplier stands for that many equal floors stacked, and the slabs that
// touch it are adiabatic, as between two of them. Where its top or its bottom meets no
// such floor, a slab taken as adiabatic hides a real boundary of the building: a heated
// space under a roof or an unheated space, over the ground, the outside or an unheated
// space (or an unheated space of the floor against a heated one). Nothing passes through
// it in the calculation.

// What lies across such a slab.
enum class FrenteForjado { noHabitable, habitable, exterior, terreno };

struct LimiteOculto {
    std::string espacio;   // the multiplied floor's space whose slab it is
    bool techo = true;     // on its ceiling side, else its floor side
    FrenteForjado frente = FrenteForjado::exterior;
    std::string vecino;    // the space across (noHabitable, habitable)
    double area = 0;       // m², in plan
};

struct PlantaConLimitesOcultos {
    std::string planta;
    int multiplicador = 1;
    std::vector<LimiteOculto> limites;   // ceiling sides first, each as found
};

// The multiplied floors of the building whose adiabatic slabs hide a real boundary, in the
// building's order; parts under 0.01 m² are left out.
std::vector<PlantaConLimitesOcultos> limitesOcultosPorMultiplicador(ObjetoBase& edificio);

// The notice of those floors: what each hides and how to draw it so that it is
// calculated. Empty when there are none.
std::string avisoLimitesOcultos(const std::vector<PlantaConLimitesOcultos>& plantas);

// The notice told through the UI port ("Información") when the building has such floors.
// It refuses nothing: a calculation goes on.
void avisarLimitesOcultosPorMultiplicador(ObjetoBase& edificio);
