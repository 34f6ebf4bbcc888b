#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "common/ObjetoBase.h"

class Espacio;
class MuroCubierta;
class Planta;

// The work of the singular-elements viewer on one floor: an element is started, gets a
// space, takes the points picked for it (a space's vertex or an auxiliary line's end) as
// its vertices, and is finished (kept with 3 vertices or more, dropped otherwise); an
// element picked while browsing can be deleted. The window does the picking and menus.
class DefinicionCubiertas {
public:
    using Punto = std::array<float, 3>;   // m
    // Asked for the space of a new element among `espacios`; answers the one chosen,
    // or "" for none.
    using ElegirEspacio = std::function<std::string(const ListaTextos& espacios)>;

    explicit DefinicionCubiertas(Planta& planta) : planta(planta) {}

    // "Definir elemento de Cubierta": a new element begins with the next point.
    void empezar();
    // "Terminar definición": the element is kept with more than 2 vertices (placed and
    // ready for the next one; cut into triangles of its space when the options ask for
    // it) or, as the user is told, removed from its space. True when one was kept.
    bool terminar();
    bool definiendo() const { return activo; }

    // A point picked while defining, with the spaces whose vertex it is (none for an
    // auxiliary line's end). The first point needs a space: a single candidate is taken
    // at once, otherwise `elegir` chooses among the candidates, or among all the floor's
    // spaces when there are none (the only one is taken at once). Without a space the
    // point is not used. A point the
    // element already has is told and refused, as are points beyond an element's 100
    // vertices. True when the point was taken.
    bool anadirPunto(const Punto& punto, const ListaTextos& espacios, const ElegirEspacio& elegir);

    // Removes the element from its space (its polygon too when nothing else uses it).
    void eliminar(MuroCubierta& elemento);

    // The floor's spaces, and their singular elements, in order.
    std::vector<Espacio*> espacios() const;
    std::vector<MuroCubierta*> elementos() const;
    MuroCubierta* dameNuevo() const { return nuevo; }
    int dameNumeroPuntos() const { return static_cast<int>(puntos.size()); }

private:
    bool asignarEspacio(const ListaTextos& candidatos, const ElegirEspacio& elegir);
    void crearElemento();

    Planta& planta;
    bool activo = false;
    bool porEmpezar = false;
    std::string nombreEspacio;
    MuroCubierta* nuevo = nullptr;   // owned by its space
    std::vector<Punto> puntos;
};
