/*
 * Decides whether a correction factor is in use by comparing its name with every table name of the
 * equipments in bdEquipos list 3, passing over children that are not Equipos.
 */
#include "FactCorreccion.h"

#include "hvac/equipos/Equipos.h"
#include "hvac/ficheros/bdEquipos.h"

FactCorreccion::FactCorreccion(const std::string& nombre) : Contenedor(nombre) {}

bool FactCorreccion::estaEnUso() {
    bdEquipos* equipos = bdEquipos::dameInstancia(3);
    for (int i = 0; i < equipos->dameNumeroHijos(); ++i) {
        auto* equipo = dynamic_cast<Equipos*>(equipos->dameHijo(i));
        if (!equipo) continue;
        for (int t = 0; t < equipo->dameNumeroTablas(); ++t)
            if (equipo->dameTabla(t) == nombre) return true;
    }
    return false;
}
