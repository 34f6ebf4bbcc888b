#pragma once

#include <string>

#include "common/ObjetoBase.h"
#include "editor2d/nucleo/Formulario.h"

class Planta;

// The new-floor dialog "Propiedades de la Planta" without a window: name, previous floor
// with its level, multiplier, space height and level; the floor it repeats and what to
// take over from the floor below. Acceptance writes the floor and leaves in
// "AceptarCosas" what the editor takes over: 0 nothing, 1 or 3 or 4 the outline (3 and 4
// also ask for one space over the whole floor), 2 the outline and the spaces.
class VistaPlanta {
public:
    // `anteriores`: the previous-floor entries with the one selected (-1: none) and the
    // level each would give; `iguales`: the entries of "Igual a Planta", "Ninguna" last.
    struct Listas {
        ListaTextos anteriores;
        int seleccionAnterior = -1;
        ListaTextos cotas;
        ListaTextos iguales{"Ninguna"};
        int seleccionIgual = 0;
    };

    VistaPlanta(Planta& planta, Formulario& formulario, Listas listas);

    void rellenarFormulario();
    // The level shown follows the previous floor chosen.
    void cambiarPlantaAnterior();
    // The two take-over boxes exclude each other.
    void pulsarEspIgualPlanta();
    void pulsarEspacio();
    // False (the dialog stays open) when a number box holds no number, or when the spaces
    // are asked for without a floor to copy.
    bool pulsarAceptar();
    void pulsarCancelar();

    bool cancelado = false;

    // The list of previous floors for a new floor: the floor names sorted, "Ninguna" last,
    // the current one selected (or "Ninguna"), each with its top level (level + space
    // height) and "0.000" for "Ninguna"; "Igual a Planta" the same names with the current
    // one selected (or "Ninguna").
    static Listas listasNuevaPlanta(const ListaTextos& plantas, const std::string& actual,
                                    const std::string& nueva);

private:
    Planta& planta;            // not owned
    Formulario& formulario;    // not owned
    Listas listas;
};
