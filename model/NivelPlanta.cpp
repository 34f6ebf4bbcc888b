/*
 * Applies a new level or height to a floor and carries it to what depends on them. The old values
 * are taken before the setters run; then the spaces get their height, the geometry is calculated
 * again, the walls are split at ground level and the slabs are derived. Walls removed on the way
 * are gathered and named in one message at the end.
 */
#include "NivelPlanta.h"

#include <cmath>

#include "DerivacionForjados.h"
#include "Espacio.h"
#include "Planta.h"
#include "TextoNumero.h"
#include "platform/PuertoUIInstalado.h"

bool cambiarNivelPlanta(Planta& planta, const std::string& cota, const std::string& altura) {
    const float cotaAntes = planta.dameZ();
    float alturaAntes = 0;
    planta.dameReal("AlturaEspacios", alturaAntes);
    if (!cota.empty()) planta.ponTexto("Z", cota);
    if (!altura.empty()) planta.ponTexto("AlturaPlanta", altura);
    float alturaNueva = alturaAntes;
    planta.dameReal("AlturaEspacios", alturaNueva);
    // Texts that change neither value end here, before anything is rebuilt.
    if (planta.dameZ() == cotaAntes && alturaNueva == alturaAntes) return false;
    for (int i = 0; i < planta.dameNumeroHijos(); ++i)
        if (auto* e = dynamic_cast<Espacio*>(planta.dameHijo(i))) {
            float h = 0;
            e->dameReal("Altura", h);
            // Within 5 mm of the old height a space follows the floor: from 3 m, one of 3.004
            // follows and one of 3.2 stays.
            if (std::fabs(h - alturaAntes) < 0.005f) e->ponTexto("Altura", textoGeneral(alturaNueva));
        }
    planta.recalcularGeometria();
    ListaTextos quitados;
    for (int i = 0; i < planta.dameNumeroHijos(); ++i)
        if (auto* e = dynamic_cast<Espacio*>(planta.dameHijo(i)))
            for (const std::string& n : repartirMurosTerreno(*e)) quitados.push_back(n);
    if (ObjetoBase* edificio = planta.damePadre()) {
        OpcionesDerivacion opciones;
        opciones.cabecera = "Los forjados se han rehecho al cambiar la cota o la altura de " + planta.dameNombre() + ".";
        derivarForjados(*edificio, {&planta}, opciones);
    }
    if (!quitados.empty()) {
        std::string lista;
        for (const std::string& n : quitados) lista += "\n  " + n;
        damePuertoUI().mostrar("Con la nueva cota de " + planta.dameNombre() +
                                   " estos cerramientos quedan enteros sobre o bajo el terreno y se han eliminado:" +
                                   lista,
                               "Informaci\xF3n", PuertoUI::Icono::informacion);
    }
    return true;
}
