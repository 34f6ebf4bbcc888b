#pragma once

#include <cstdio>
#include <string>

#include "ObjetoBase.h"

// The project's change flags: changed since saved ("Cambios"), demand results up to date
// ("Calculado"), and the same pair for the energy-rating systems ("Cambios Vastron",
// "Calculado Vastron"). They travel in the project file as the CAMBIO lines.
class Cambios : public ObjetoBase {
public:
    Cambios();

    void limpiar();
    // The flag of that name; 0 for any other name (names are exact, case included).
    unsigned char dameCambio(const std::string& flag) const;
    // A change clears its calculated flag; other names are ignored.
    void ponBooleano(const std::string& flag, unsigned char valor) override;
    void leer(LeerBDL* lector) override;
    void escribir(FILE* f) override;

private:
    unsigned char cambios = 0;
    unsigned char calculado = 0;
    unsigned char cambiosVastron = 0;
    unsigned char calculadoVastron = 0;
};

// The change-flags object of the process context, created with all flags 0 on first use.
Cambios& dameCambios();
