/*
 * Defines one roof element at a time, as a small state machine. empezar arms it, the first point
 * accepted settles the space and creates the element in it, each later point rewrites its
 * vertices, and terminar keeps or drops it. activo says that a definition is running, porEmpezar
 * that its element does not exist yet, and nuevo and puntos hold the one under way. Keeping an
 * element, or deleting a finished one, derives the floor's slabs again.
 */
#include "DefinicionCubiertas.h"

#include "climate/Defectos.h"
#include "common/Coordenadas.h"
#include "model/DerivacionForjados.h"
#include "model/Espacio.h"
#include "model/Muro.h"
#include "model/MuroCubierta.h"
#include "model/Planta.h"
#include "platform/PuertoUIInstalado.h"

#include <cmath>

namespace {

constexpr float kRepetido = 0.01f;   // m: two picks closer than this are one vertex

}  // namespace

void DefinicionCubiertas::empezar() {
    activo = true;
    porEmpezar = true;
    nombreEspacio.clear();
    // The element under way is only forgotten, not taken out of its space, so it has to go through
    // terminar or eliminar before a new start.
    nuevo = nullptr;
    puntos.clear();
}

bool DefinicionCubiertas::terminar() {
    const bool estaba = activo;
    activo = false;
    porEmpezar = false;
    MuroCubierta* elemento = nuevo;
    nuevo = nullptr;
    if (!estaba || !elemento) return false;
    if (puntos.size() > 2) {
        // As in the 3D editor: with the automatic triangulation option the element is cut into
        // triangles of its space; an outline that cannot be cut is dropped, as told.
        if (!elemento->cortarAlTerminar()) {
            // nuevo is already null here, so eliminar takes the element for a finished one: it
            // derives the slabs again and leaves puntos alone, which is why they are cleared next.
            eliminar(*elemento);
            puntos.clear();
            return false;
        }
        elemento->calcularPoligonoLocal();
        elemento->calcularOrientacion();
        elemento->calcularCoordenadas();
        // The roofs made from the geometry give way to it.
        if (ObjetoBase* edificio = planta.damePadre()) derivarForjados(*edificio, {&planta});
        // Arms the next definition at once: definiendo stays true after an element is kept, and is
        // false after the other exits.
        empezar();
        return true;
    }
    damePuertoUI().mostrar("No se puede crear un elemento con menos de tres v\xE9rtices", "Error",
                           PuertoUI::Icono::error);
    if (ObjetoBase* espacio = elemento->damePadre()) espacio->eliminarHijo(elemento);
    puntos.clear();
    return false;
}

bool DefinicionCubiertas::anadirPunto(const Punto& punto, const ListaTextos& candidatos, const ElegirEspacio& elegir) {
    if (!activo) return false;
    if (porEmpezar) {
        // porEmpezar is lowered only once crearElemento has its element, so after a failed choice
        // or creation the next point tries again.
        if (!asignarEspacio(candidatos, elegir)) return false;
        crearElemento();
        if (!nuevo) return false;
    }
    if (!nuevo || static_cast<int>(puntos.size()) >= Muro::kMaxVertices3D) return false;
    // The distance is taken in three dimensions: a point 0.008 m from an earlier one is refused,
    // while one straight above it by 0.5 m is a vertex of its own.
    for (const Punto& p : puntos)
        if (std::hypot(p[0] - punto[0], p[1] - punto[1], p[2] - punto[2]) < kRepetido) {
            damePuertoUI().mostrar("Ha seleccionado un v\xE9rtice repetido que no se a\xF1" "adir\xE1", "Informaci\xF3n",
                                   PuertoUI::Icono::informacion);
            return false;
        }
    puntos.push_back(punto);
    Coordenadas vertices;
    vertices.reservar(static_cast<int>(puntos.size()));
    for (std::size_t i = 0; i < puntos.size(); ++i)
        vertices.ponPunto(static_cast<int>(i), puntos[i][0], puntos[i][1], puntos[i][2]);
    nuevo->ponVertices3D(vertices);
    return true;
}

bool DefinicionCubiertas::asignarEspacio(const ListaTextos& candidatos, const ElegirEspacio& elegir) {
    if (candidatos.size() == 1) {
        nombreEspacio = candidatos.front();
        return true;
    }
    ListaTextos ofrecidos = candidatos;
    if (ofrecidos.empty())
        for (Espacio* e : espacios()) ofrecidos.push_back(e->dameNombre());
    // A line's end on a floor of one space: no menu of a single entry to answer.
    if (candidatos.empty() && ofrecidos.size() == 1) {
        nombreEspacio = ofrecidos.front();
        return true;
    }
    // Without an elegir the answer is the empty name, the same as choosing none.
    nombreEspacio = elegir ? elegir(ofrecidos) : std::string();
    return !nombreEspacio.empty();
}

void DefinicionCubiertas::crearElemento() {
    auto* espacio = dynamic_cast<Espacio*>(planta.buscarPorNombre(nombreEspacio));
    // Only a space hanging directly from this floor is accepted, whatever the search by name
    // finds.
    if (!espacio || espacio->damePadre() != &planta) return;
    const std::string nombre = espacio->crearHijoNombreUnico(nombreEspacio + "C", MuroCubierta::codigo);
    nuevo = dynamic_cast<MuroCubierta*>(nombre.empty() ? nullptr : espacio->buscarPorNombre(nombre));
    if (!nuevo) return;
    nuevo->ponTexto("Construcci\xF3n", Defectos::dameInstancia()->CUConstruccion);
    nuevo->ponGenerador(&planta, nombreEspacio);
    porEmpezar = false;
}

void DefinicionCubiertas::eliminar(MuroCubierta& elemento) {
    // Read before nuevo is cleared: afterwards the element being defined would pass for a finished
    // one and the slabs would be derived for nothing.
    const bool terminado = &elemento != nuevo;
    if (!terminado) {
        nuevo = nullptr;
        puntos.clear();
    }
    elemento.borrarActor3D();
    if (ObjetoBase* espacio = elemento.damePadre()) espacio->eliminarHijo(&elemento);
    // The roofs made from the geometry take the place it held.
    if (ObjetoBase* edificio = terminado ? planta.damePadre() : nullptr) derivarForjados(*edificio, {&planta});
}

std::vector<Espacio*> DefinicionCubiertas::espacios() const {
    std::vector<Espacio*> lista;
    for (int i = 0; i < planta.dameNumeroHijos(); ++i)
        if (auto* e = dynamic_cast<Espacio*>(planta.dameHijo(i))) lista.push_back(e);
    return lista;
}

std::vector<MuroCubierta*> DefinicionCubiertas::elementos() const {
    std::vector<MuroCubierta*> lista;
    for (Espacio* e : espacios())
        for (int i = 0; i < e->dameNumeroHijos(); ++i)
            if (auto* m = dynamic_cast<MuroCubierta*>(e->dameHijo(i))) lista.push_back(m);
    return lista;
}
