#include "EdificioEnvolvente.h"

#include "Edificio.h"
#include "common/ObjetoBase.h"
#include "platform/ContextoProceso.h"

namespace {
struct Ganchos {
    std::function<ObjetoBase*()> fuenteEdificio;
    BuscadorEspacio buscadorEspacio;
};

Ganchos& ganchos() { return ContextoProceso::actual().dame<Ganchos>(); }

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
    const auto& fuente = ganchos().fuenteEdificio;
    return fuente ? fuente() : Edificio::dameInstanciaExistente();
}
void ponFuenteEdificio(std::function<ObjetoBase*()> fuente) { ganchos().fuenteEdificio = std::move(fuente); }

int contarUsosPoligonoEdificio(ObjetoBase* edificio, const std::string& nombrePoligono) {
    if (auto* e = dynamic_cast<Edificio*>(edificio)) return e->contarUsosPoligono(nombrePoligono);
    return contarEn(edificio, nombrePoligono, 0);
}

void ponBuscadorEspacioEnPunto(BuscadorEspacio buscador) { ganchos().buscadorEspacio = std::move(buscador); }
bool hayBuscadorEspacioEnPunto() { return static_cast<bool>(ganchos().buscadorEspacio); }

bool buscarEspacioEnPunto(const std::string& planta, const std::string& excluido, float x, float y,
                          std::string& espacio) {
    const BuscadorEspacio& buscador = ganchos().buscadorEspacio;
    return buscador && buscador(planta, excluido, x, y, espacio);
}
