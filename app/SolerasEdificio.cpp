#include "SolerasEdificio.h"

#include "common/ObjetoBase.h"
#include "model/EdificioEnvolvente.h"
#include "model/Muro.h"
#include "model/ParedContactoTerreno.h"

#include <strings.h>

#include <string>
#include <vector>

namespace {

struct Losa {
    Muro* muro;
    std::string construccion;
    int grupo = -1;
};

std::vector<Losa> recogerLosas(ObjetoBase* edificio) {
    std::vector<Losa> losas;
    for (int i = 0; i < edificio->dameNumeroHijos(); ++i) {
        ObjetoBase* planta = edificio->dameHijo(i);
        for (int j = 0; j < planta->dameNumeroHijos(); ++j) {
            ObjetoBase* espacio = planta->dameHijo(j);
            for (int k = 0; k < espacio->dameNumeroHijos(); ++k) {
                ObjetoBase* hijo = espacio->dameHijo(k);
                auto* muro = dynamic_cast<Muro*>(hijo);
                if (!muro || hijo->dameTipo() != ParedContactoTerreno::codigo || !muro->estaEnSuelo()) continue;
                std::string construccion;
                muro->dameTexto("Construcci\xF3n", construccion);
                losas.push_back({muro, construccion});
            }
        }
    }
    return losas;
}

// The space of `planta` other than `excluido` whose bottom surface holds the plan point.
bool espacioPorSuelos(ObjetoBase* edificio, const std::string& planta, const std::string& excluido, float x, float y,
                      std::string& encontrado) {
    for (int i = 0; i < edificio->dameNumeroHijos(); ++i) {
        ObjetoBase* p = edificio->dameHijo(i);
        if (p->dameNombre() != planta) continue;
        for (int j = 0; j < p->dameNumeroHijos(); ++j) {
            ObjetoBase* espacio = p->dameHijo(j);
            if (espacio->dameNombre() == excluido) continue;
            for (int k = 0; k < espacio->dameNumeroHijos(); ++k) {
                auto* muro = dynamic_cast<Muro*>(espacio->dameHijo(k));
                if (muro && muro->estaEnSuelo() && muro->dameCoordenadas().contienePunto(x, y)) {
                    encontrado = espacio->dameNombre();
                    return true;
                }
            }
        }
    }
    return false;
}

// Same construction and touching, as chains of neighbours: group numbers in the order
// the groups' first slabs are met.
int agrupar(std::vector<Losa>& losas) {
    int grupos = 0;
    for (size_t a = 0; a < losas.size(); ++a) {
        if (losas[a].grupo < 0) losas[a].grupo = grupos++;
        for (size_t b = 0; b < losas.size(); ++b) {
            if (b == a || losas[b].grupo == losas[a].grupo) continue;
            if (strcasecmp(losas[a].construccion.c_str(), losas[b].construccion.c_str()) != 0) continue;
            if (!losas[a].muro->esAdyacente(losas[b].muro)) continue;
            const int anterior = losas[b].grupo;
            for (Losa& l : losas)
                if (&l == &losas[b] || (anterior >= 0 && l.grupo == anterior)) l.grupo = losas[a].grupo;
        }
    }
    return grupos;
}

}  // namespace

void calcularAreaPerimetroSoleras(ObjetoBase* edificio) {
    if (!edificio) return;
    std::vector<Losa> losas = recogerLosas(edificio);
    const int grupos = agrupar(losas);
    const bool consultaPropia = !hayBuscadorEspacioEnPunto();
    if (consultaPropia)
        ponBuscadorEspacioEnPunto([edificio](const std::string& planta, const std::string& excluido, float x, float y,
                                             std::string& espacio) {
            return espacioPorSuelos(edificio, planta, excluido, x, y, espacio);
        });
    for (int g = 0; g < grupos; ++g) {
        float area = 0, perimetro = 0;   // single precision, as the sums are kept
        for (Losa& l : losas) {
            if (l.grupo != g) continue;
            area += static_cast<float>(l.muro->dameCoordenadas().calcularArea());
            perimetro += l.muro->calcularPerimetroExpuesto();
        }
        for (Losa& l : losas) {
            if (l.grupo != g) continue;
            l.muro->ponArea(area);
            l.muro->ponPerimetro(perimetro);
        }
    }
    if (consultaPropia) ponBuscadorEspacioEnPunto(nullptr);
}
