#include "ElementosSinTerminar.h"

#include "Muro.h"
#include "Poligono.h"
#include "bdPoligonos.h"

namespace {
constexpr int kTipoPlanta = 1;
constexpr int kTipoEspacio = 2;
}  // namespace

bool sinTerminar(ObjetoBase& elemento) {
    if (auto* muro = dynamic_cast<Muro*>(&elemento)) {
        const std::size_t picados = muro->dameVertices3D().size();
        return picados > 0 && picados < 3;
    }
    if (elemento.dameTipo() != kTipoPlanta && elemento.dameTipo() != kTipoEspacio) return false;
    bdPoligonos* poligonos = dameBdPoligonos();
    Poligono* contorno = poligonos ? poligonos->buscarPoligono(elemento.damePoligono()) : nullptr;
    return contorno && contorno->dameNumeroVertices() < 3;
}
