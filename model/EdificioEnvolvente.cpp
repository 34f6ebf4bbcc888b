/*
 * Two process-wide hooks, one giving the building and one finding a space at a plan point, let
 * callers work through ObjetoBase alone. Installing a hook replaces the earlier one, and an empty
 * building source brings back Edificio's existing instance. The polygon count uses Edificio's own
 * method when the object is one and walks the tree otherwise.
 */
#include "EdificioEnvolvente.h"

#include "Edificio.h"
#include "common/ObjetoBase.h"

namespace {
std::function<ObjetoBase*()> fuenteEdificio;
BuscadorEspacio buscadorEspacio;

// Level 0 is the starting object, whose own polygon isn't compared; descent ends at level 3.
int contarEn(ObjetoBase* o, const std::string& nombrePoligono, int nivel) {
    if (!o) return 0;
    int n = 0;
    if (nivel > 0) {
        std::string p;
        o->dameTexto("Poligono", p);
        if (p == nombrePoligono) ++n;
    }
    // Floors, spaces, surfaces: three levels below the building.
    if (nivel < 3)
        for (int i = 0; i < o->dameNumeroHijos(); ++i) n += contarEn(o->dameHijo(i), nombrePoligono, nivel + 1);
    return n;
}
}  // namespace

ObjetoBase* dameEdificioEnvolvente() {
    return fuenteEdificio ? fuenteEdificio() : Edificio::dameInstanciaExistente();
}
void ponFuenteEdificio(std::function<ObjetoBase*()> fuente) { fuenteEdificio = std::move(fuente); }

int contarUsosPoligonoEdificio(ObjetoBase* edificio, const std::string& nombrePoligono) {
    if (auto* e = dynamic_cast<Edificio*>(edificio)) return e->contarUsosPoligono(nombrePoligono);
    return contarEn(edificio, nombrePoligono, 0);
}

void ponBuscadorEspacioEnPunto(BuscadorEspacio buscador) { buscadorEspacio = std::move(buscador); }
bool hayBuscadorEspacioEnPunto() { return static_cast<bool>(buscadorEspacio); }

bool buscarEspacioEnPunto(const std::string& planta, const std::string& excluido, float x, float y,
                          std::string& espacio) {
    // Testing the hook first matters: calling an empty std::function throws.
    return buscadorEspacio && buscadorEspacio(planta, excluido, x, y, espacio);
}
