#pragma once

#include <string>
#include <vector>

class Espacio;
class ObjetoBase;
class Planta;

// The floors and ceilings of spaces as they were before a split or a join made them
// again: the kind and construction of each. The spaces made again get their roof back
// when no floor lies above, and each new floor or ceiling the construction its kind had,
// so the envelope (roof, slab, ground floor) neither vanishes nor falls to the defaults.
class EnvolventeHorizontal {
public:
    // Notes the floors and ceilings of a space (esSuelo); earlier notes win for a kind.
    void anotar(Espacio& espacio);
    // The roof again (when the space has no ceiling and no floor lies above) and the
    // noted constructions on the space's floors and ceilings.
    void devolver(Espacio& espacio, bool sinPlantaEncima) const;

    // Whether a surface lies on its space's floor or ceiling (placed there or drawn
    // there by its vertices), and whether it is a ceiling.
    static bool esHorizontal(ObjetoBase* superficie);
    static bool esTecho(ObjetoBase* superficie);
    static bool tieneTecho(Espacio& espacio);
    // Whether a surface is one of its space's floors: placed there, or a horizontal piece
    // standing at the floor's level on its own vertices (the exposed part of a floor partly
    // over the floor below is made so).
    static bool esSuelo(ObjetoBase* superficie);
    // Whether an interior slab piece of the space stands for a multiplied floor's copies:
    // adiabatic, naming its own space.
    static bool esSustituto(Espacio& espacio, ObjetoBase& pieza);

    // The floors of the spaces of the floor above `planta` made again over its spaces,
    // each keeping the constructions of its own; false when no floor stands on it.
    static bool rehacerSuelosEncima(Planta& planta);

private:
    struct Superficie {
        bool techo;
        int tipo;
        std::string construccion;
    };
    const Superficie* buscar(bool techo, int tipo) const;
    const Superficie* primerTecho() const;

    std::vector<Superficie> superficies_;
};
