#include "ElementosSinTerminar.h"

#include "Espacio.h"
#include "Muro.h"
#include "Planta.h"
#include "Poligono.h"
#include "bdPoligonos.h"

bool sinTerminar(ObjetoBase& elemento) {
    if (auto* muro = dynamic_cast<Muro*>(&elemento)) {
        const std::size_t picados = muro->dameVertices3D().size();
        return picados > 0 && picados < 3;
    }
    if (!dynamic_cast<Planta*>(&elemento) && !dynamic_cast<Espacio*>(&elemento)) return false;
    bdPoligonos* poligonos = dameBdPoligonos();
    Poligono* contorno = poligonos ? poligonos->buscarPoligono(elemento.damePoligono()) : nullptr;
    return contorno && contorno->dameNumeroVertices() < 3;
}
