/*
 * Gathers from one floor what a roofs view draws: the outline is computed first, then each space
 * is placed and its type 8 children are computed and copied out as plain vertices, and last the
 * roof lines are picked from the line list. Spaces and lines are answered as pointers into the
 * model, not copies, so the result is good only while they exist.
 */
#include "editor2d/nucleo/CubiertasPlanta.h"

#include "model/Espacio.h"
#include "model/Linea.h"
#include "model/Muro.h"
#include "model/Planta.h"
#include "model/bdLineas.h"

CubiertasPlanta reunirCubiertas(Planta& planta) {
    CubiertasPlanta c;
    planta.calcularContorno();
    for (int i = 0; i < planta.dameNumeroHijos(); ++i) {
        auto* espacio = dynamic_cast<Espacio*>(planta.dameHijo(i));
        if (!espacio) continue;
        espacio->calcularPosicion();
        if (espacio->dameNumeroVertices() < 3) {
            // Leaves only the loop over spaces: the lines are still gathered, so an incomplete
            // result isn't an empty one.
            c.completa = false;
            break;
        }
        c.espacios.push_back(espacio);
        for (int j = 0; j < espacio->dameNumeroHijos(); ++j) {
            auto* cubierta = dynamic_cast<Muro*>(espacio->dameHijo(j));
            if (!cubierta || cubierta->dameTipo() != 8) continue;
            cubierta->calcularCoordenadas();
            std::vector<std::array<float, 3>> vertices(cubierta->dameCoordenadas().dameNumeroPuntos());
            for (std::size_t k = 0; k < vertices.size(); ++k)
                cubierta->dameVertice(static_cast<int>(k), vertices[k][0], vertices[k][1], vertices[k][2]);
            c.cubiertas.push_back(std::move(vertices));
        }
    }
    bdLineas* lineas = dameBdLineas();
    for (int i = 0; i < lineas->dameNumeroHijos(); ++i) {
        auto* l = dynamic_cast<Linea*>(lineas->dameHijo(i));
        if (l && l->dameTipoLinea() == 1 && !l->estaEnConstruccion()) c.lineas.push_back(l);
    }
    return c;
}
