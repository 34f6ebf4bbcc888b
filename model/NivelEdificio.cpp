/*
 * Sums the children's areas, marks each child as used, and hands the lighting getters as member
 * pointers to one subclass method that adds up either pair.
 */
#include "NivelEdificio.h"

double NivelEdificio::dameArea() {
    // Stays 0 without children.
    double total = 0;
    for (auto& h : hijos) total += h->dameArea();
    return total;
}

void NivelEdificio::dameEmisionesIluminacion(float& emisiones, float& emisionesReferencia) {
    sumarIluminacion(&ObjetoBase::dameEmisionesIluminacion, emisiones, emisionesReferencia);
}

void NivelEdificio::dameConsumoIluminacion(float& consumo, float& consumoReferencia) {
    sumarIluminacion(&ObjetoBase::dameConsumoIluminacion, consumo, consumoReferencia);
}

void NivelEdificio::marcarUtilizados() {
    for (auto& h : hijos) h->marcarUtilizados();
}
