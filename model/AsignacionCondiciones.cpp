/*
 * Gives an operating condition to chosen elements of a building, tells whether one is in use and
 * removes it from its list when it is not. Elements are found by name, going down from the
 * building to its floors and from a floor to its spaces. The state lives in the text properties of
 * those objects, so each function reads or writes the model directly. Deletion asks condicionEnUso
 * first and the user second.
 */
#include "AsignacionCondiciones.h"

#include "model/Edificio.h"
#include "platform/PuertoUI.h"

namespace {

// Takes the first direct child whose name is exactly equal; it does not go down to grandchildren.
// Null when none matches.
ObjetoBase* hijoLlamado(ObjetoBase& padre, const std::string& nombre) {
    for (int i = 0; i < padre.dameNumeroHijos(); ++i)
        if (padre.dameHijo(i)->dameNombre() == nombre) return padre.dameHijo(i);
    return nullptr;
}

void asignarEspacio(ObjetoBase& espacio, const std::string& nombre, const std::string& tipoEspacio) {
    espacio.ponTexto("Condicion", nombre);
    espacio.ponTexto("TipoEspacio", tipoEspacio);
}

}  // namespace

int asignarCondicion(Edificio& edificio, const std::string& nombre, const std::string& tipoEspacio,
                     const std::vector<ElementoCondicion>& elementos) {
    int hechos = 0;
    for (const ElementoCondicion& e : elementos) {
        if (e.tipo == ElementoCondicion::Tipo::edificio) {
            edificio.ponTexto("SpaceCondition", nombre);
            ++hechos;
            continue;
        }
        // An empty floor name counts as not found, without searching for a child that has no name.
        ObjetoBase* planta = e.planta.empty() ? nullptr : hijoLlamado(edificio, e.planta);
        // Nothing is undone on this exit. With three elements and the floor of the second gone,
        // the first keeps its condition, the third is not tried and the answer is 1.
        if (!planta) return hechos;
        if (e.tipo == ElementoCondicion::Tipo::planta) {
            planta->ponTexto("Condici\xF3n operaci\xF3n", nombre);
            // The spaces of the floor take it as their own: a floor's condition alone
            // does not reach the spaces' effective condition.
            for (int i = 0; i < planta->dameNumeroHijos(); ++i) asignarEspacio(*planta->dameHijo(i), nombre, tipoEspacio);
        } else {
            ObjetoBase* espacio = hijoLlamado(*planta, e.espacio);
            if (!espacio) return hechos;
            asignarEspacio(*espacio, nombre, tipoEspacio);
        }
        ++hechos;
    }
    return hechos;
}

bool condicionEnUso(Edificio& edificio, const std::string& nombre) {
    std::string v;
    edificio.dameTexto("SpaceCondition", v);
    if (v == nombre) return true;
    for (int i = 0; i < edificio.dameNumeroHijos(); ++i) {
        ObjetoBase* planta = edificio.dameHijo(i);
        // Emptied before each read, so that a text left from the previous object cannot pass for
        // this one's if the read writes nothing.
        v.clear();
        planta->dameTexto("Condici\xF3n operaci\xF3n", v);
        if (v == nombre) return true;
        for (int j = 0; j < planta->dameNumeroHijos(); ++j) {
            v.clear();
            // Spaces are asked for their effective condition, a different key from the own
            // "Condicion" that asignarEspacio writes.
            planta->dameHijo(j)->dameTexto("CondicionesOperacionales", v);
            if (v == nombre) return true;
        }
    }
    return false;
}

bool eliminarCondicion(Edificio& edificio, ObjetoBase& lista, const std::string& nombre) {
    ObjetoBase* condicion = lista.buscarPorNombre(nombre);
    if (!condicion) return false;
    // Checked before the question, so the user is not asked to confirm a deletion that would then
    // be refused.
    if (condicionEnUso(edificio, nombre)) {
        damePuertoUI().mostrar("La condici\xF3n: " + nombre + ", est\xE1 siendo utilizada.\n", "Informaci\xF3n",
                               PuertoUI::Icono::informacion);
        return false;
    }
    if (!damePuertoUI().preguntar("\xBFrealmente desea eliminar la condici\xF3n: " + nombre + "?\n", "Informaci\xF3n"))
        return false;
    // `condicion` must not be used after this call, which takes it out of the list and deletes it.
    lista.eliminarHijo(condicion);
    return true;
}
