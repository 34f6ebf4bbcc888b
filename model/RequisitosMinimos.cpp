#include "RequisitosMinimos.h"

#include "model/ElementosSinTerminar.h"
#include "model/Espacio.h"
#include "model/ParedInterior.h"
#include "model/Planta.h"

#include <string>

namespace {

std::string texto(ObjetoBase* o, const char* propiedad) {
    std::string v;
    o->dameTexto(propiedad, v);
    return v;
}

int multiplicador(ObjetoBase* planta) {
    int m = 0;
    planta->dameEntero("Multiplicador", m);
    return m;
}

// The marks are those of the building as its file holds it: a floor or space a tool is
// drawing, left out of the file, is nobody's floor above or neighbour, or the project read
// back would be marked otherwise.
ObjetoBase* escrito(ObjetoBase* o) { return o && !sinTerminar(*o) ? o : nullptr; }

// The floor above: the first whose "PlantaAnterior" names this one.
ObjetoBase* plantaSuperior(ObjetoBase* edificio, const std::string& planta) {
    for (int i = 0; i < edificio->dameNumeroHijos(); ++i)
        if (texto(edificio->dameHijo(i), "PlantaAnterior") == planta && escrito(edificio->dameHijo(i)))
            return edificio->dameHijo(i);
    return nullptr;
}

bool comprobarMedianera(ObjetoBase* edificio, ObjetoBase* planta, ParedInterior& muro, int propio) {
    int adyacente = 0;
    const std::string anterior = texto(planta, "PlantaAnterior");
    if (muro.estaEnSuelo() && !anterior.empty())
        if (ObjetoBase* debajo = edificio->buscarPorNombre(anterior)) adyacente = multiplicador(debajo);
    if (muro.estaEnTecho())
        if (ObjetoBase* encima = plantaSuperior(edificio, planta->dameNombre())) adyacente = multiplicador(encima);
    return propio <= 1 && adyacente <= 1;
}

// The neighbour by name: on the same floor first, then on the floors in order.
ObjetoBase* buscarVecino(ObjetoBase* edificio, ObjetoBase* planta, const std::string& nombre) {
    if (ObjetoBase* e = planta->buscarPorNombre(nombre)) return e;
    // The building's own search walks its floors in order, from its index at once.
    if (!edificio->tieneNombre(nombre)) return edificio->buscarPorNombre(nombre);
    for (int i = 0; i < edificio->dameNumeroHijos(); ++i)
        if (ObjetoBase* e = edificio->dameHijo(i)->buscarPorNombre(nombre)) return e;
    return nullptr;
}

void marcarEspacio(ObjetoBase* edificio, ObjetoBase* planta, ObjetoBase* espacio) {
    const std::string tipo = texto(espacio, "TipoEspacio");
    const int propio = multiplicador(planta);
    for (int i = 0; i < espacio->dameNumeroHijos(); ++i) {
        auto* muro = dynamic_cast<ParedInterior*>(espacio->dameHijo(i));
        if (!muro || muro->dameTipo() != 5) continue;
        const std::string vecino = texto(muro, "Vecino");
        if (vecino == "Ninguno") {
            muro->ponComprobarRequisitos(comprobarMedianera(edificio, planta, *muro, propio));
            continue;
        }
        // A neighbour on no floor is checked, as a neighbour of another type would be.
        ObjetoBase* otro = escrito(buscarVecino(edificio, planta, vecino));
        muro->ponComprobarRequisitos(!otro || texto(otro, "TipoEspacio") != tipo);
    }
}

}  // namespace

void marcarComprobacionRequisitos(ObjetoBase* edificio) {
    if (!edificio) return;
    for (int p = 0; p < edificio->dameNumeroHijos(); ++p) {
        ObjetoBase* planta = edificio->dameHijo(p);
        for (int e = 0; e < planta->dameNumeroHijos(); ++e) {
            ObjetoBase* espacio = planta->dameHijo(e);
            if (dynamic_cast<Espacio*>(espacio)) marcarEspacio(edificio, planta, espacio);
        }
    }
}
