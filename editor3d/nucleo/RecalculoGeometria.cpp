/*
 * Walks the building from the top down, floor contour, space position, then surfaces, so that each
 * level is recomputed after the one that holds it. A missing space makes recalcularPlanta return
 * false, which stops the walk with later floors untouched.
 */
#include "RecalculoGeometria.h"

#include "model/Espacio.h"
#include "model/Muro.h"
#include "model/Planta.h"
#include "model/Ventana.h"

namespace {

void recalcularVentanas(Muro& muro) {
    // Windows follow their wall's own coordinates, so callers run this after them.
    for (int i = 0; i < muro.dameNumeroHijos(); ++i)
        if (auto* v = dynamic_cast<Ventana*>(muro.dameHijo(i))) v->calcularCoordenadas();
}

void recalcularSuperficie(Muro& muro) {
    switch (muro.dameTipo()) {
    case 3:
        muro.calcularCoordenadas();
        recalcularVentanas(muro);
        break;
    case 8:
        // The polygon and orientation are renewed before the coordinates, and the windows come
        // last.
        muro.calcularPoligonoLocal();
        muro.calcularOrientacion();
        muro.calcularCoordenadas();
        recalcularVentanas(muro);
        break;
    case 5:
    case 6: muro.calcularCoordenadas(); break;
    default: break;
    }
}

// False when a listed space is missing.
bool recalcularPlanta(Planta& planta) {
    planta.calcularContorno();
    ListaTextos espacios;
    planta.listarNombres(espacios);
    for (const std::string& nombre : espacios) {
        // Spaces are reached by listed name, whereas their walls are reached as children.
        auto* espacio = dynamic_cast<Espacio*>(planta.buscarPorNombre(nombre));
        if (!espacio) return false;
        espacio->calcularPosicion();
        for (int i = 0; i < espacio->dameNumeroHijos(); ++i)
            if (auto* muro = dynamic_cast<Muro*>(espacio->dameHijo(i))) recalcularSuperficie(*muro);
    }
    return true;
}

}  // namespace

void recalcularGeometriaPorTipo(ObjetoBase* edificio) {
    if (!edificio) return;
    for (int p = 0; p < edificio->dameNumeroHijos(); ++p) {
        auto* planta = dynamic_cast<Planta*>(edificio->dameHijo(p));
        // Children that are not floors are skipped and do not end the pass.
        if (planta && !recalcularPlanta(*planta)) return;
    }
}
