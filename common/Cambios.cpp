/*
 * Holds two independent pairs of change flags and converts them to and from two lines of the
 * project file. Raising a change flag drops its calculated partner, so results count as up to date
 * only until the next change, and each pair is saved as a single SI or NO.
 */
#include "Cambios.h"

#include "platform/ContextoProceso.h"

Cambios::Cambios() : ObjetoBase("Cambios") {}

void Cambios::limpiar() { cambios = calculado = cambiosVastron = calculadoVastron = 0; }

unsigned char Cambios::dameCambio(const std::string& flag) const {
    if (flag == "Cambios") return cambios;
    if (flag == "Calculado") return calculado;
    if (flag == "Cambios Vastron") return cambiosVastron;
    if (flag == "Calculado Vastron") return calculadoVastron;
    return 0;
}

void Cambios::ponBooleano(const std::string& flag, unsigned char valor) {
    // Nonzero values are stored as 1, which escribir relies on when it compares with 1.
    valor = valor ? 1 : 0;
    if (flag == "Cambios") {
        cambios = valor;
        if (valor && calculado) calculado = 0;
    } else if (flag == "Calculado") {
        calculado = valor;
    } else if (flag == "Cambios Vastron") {
        cambiosVastron = valor;
        if (valor && calculadoVastron) calculadoVastron = 0;
    } else if (flag == "Calculado Vastron") {
        calculadoVastron = valor;
    }
}

void Cambios::leer(LeerBDL* lector) {
    std::string texto;
    Estado estado = clGreen;
    leerTexto(lector, "CAMBIO ", texto, estado);
    if (texto == "SI") {
        cambios = 1;
    } else {
        cambios = 0;
        // Text other than SI gives the unchanged and calculated state, the one escribir saves as
        // NO.
        calculado = 1;
    }
    // A missing line keeps the text of the first one.
    leerTexto(lector, "CAMBIO-VASTRON", texto, estado);
    if (texto == "SI") {
        cambiosVastron = 1;
    } else {
        cambiosVastron = 0;
        calculadoVastron = 1;
    }
}

void Cambios::escribir(FILE* f) {
    std::fputs("$\n", f);
    // NO needs both conditions, so the 0/0 state that limpiar leaves is written as SI.
    std::fprintf(f, "CAMBIO = %s\n", cambios == 0 && calculado == 1 ? "NO" : "SI");
    std::fprintf(f, "CAMBIO-VASTRON = %s\n",
                 cambiosVastron == 0 && calculadoVastron == 1 ? "NO" : "SI");
}

Cambios& dameCambios() { return ContextoProceso::actual().dame<Cambios>(); }
