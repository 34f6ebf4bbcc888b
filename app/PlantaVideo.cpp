#include "PlantaVideo.h"

#include "common/Coordenadas.h"
#include "model/Planta.h"
#include "results/ArbolResultados.h"
#include "results/Resultados.h"

#include <algorithm>

void MarcoVideo::ampliar(const Coordenadas& contorno) {
    for (const Point3& p : contorno.damePuntos()) {
        xMaximo = std::max(xMaximo, p.x);
        xMinimo = std::min(xMinimo, p.x);
        yMaximo = std::max(yMaximo, p.y);
        yMinimo = std::min(yMinimo, p.y);
    }
    alto = static_cast<int>(yMaximo - yMinimo);
}

bool cargarPlantaVideo(ObjetoBase& edificioModelo, const Resultados& resultados, const NodoResultados& nodo,
                       MarcoVideo& marco, PlantaVideo& planta) {
    if (nodo.nivel() != 1 || nodo.texto.empty())
        return false;
    auto* modelo = dynamic_cast<Planta*>(edificioModelo.buscarPorNombre(nodo.texto));
    if (!modelo)
        return false;
    planta = PlantaVideo{};
    planta.modelo = modelo;
    marco.ampliar(modelo->dameContorno());
    for (const auto& hijo : nodo.hijos) {
        ObjetoBase* espacio = modelo->buscarPorNombre(hijo->texto);
        if (!espacio || espacio == modelo)
            continue;
        planta.espacios.push_back({espacio, resultados.buscarObjetoNodo(hijo.get())});
    }
    return true;
}
