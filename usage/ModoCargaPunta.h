#pragma once

#include <string>

// A condition's peak-load treatment ("Carga punta") as the conditions window's radio
// buttons hold it: conditioned with one of four calculation modes, or unconditioned.
struct ModoCargaPunta {
    enum Modo { ninguno, multizona, temperaturaImpuesta, temperaturaMedia, temperaturaPonderada };
    bool acondicionado = false;
    bool noAcondicionado = false;   // "No acondicionado" or "No habitable"
    Modo modo = ninguno;

    // The radios of a stored text; false (and nothing changed) for a text of none of them.
    bool leerTexto(const std::string& texto);
    // The text the radios store; empty when conditioned without a mode or nothing chosen.
    std::string dameTexto() const;
    // The summer and winter temperatures are shown and read only in this mode.
    bool temperaturasImpuestas() const { return acondicionado && modo == temperaturaImpuesta; }
};
