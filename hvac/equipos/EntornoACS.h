#pragma once

#include <string>

// What the hot-water elements and the energy types ask of the building and the current
// locality. The process's own answers come from the building (Edificio) and the
// localities (Ciudad); a test or a tool may install others.
class EntornoACS {
public:
    virtual ~EntornoACS() = default;

    virtual double areaHabitable() = 0;            // m², each copy of a multiplied floor or space
    virtual std::string tipoEdificio() = 0;        // "Unifamiliar", "Bloque" or "Terciario"
    virtual float temperaturaMedia() = 0;          // ºC; -1000 without a locality
    virtual bool zonaClimatica(int& zona) = 0;     // false without a locality
    virtual bool esPeninsular() = 0;               // false without a locality
};

// The environment in force in the process context.
EntornoACS& dameEntornoACS();
// Installs `entorno` (not owned; it must outlive its use); nullptr restores the process's own.
void ponEntornoACS(EntornoACS* entorno);
