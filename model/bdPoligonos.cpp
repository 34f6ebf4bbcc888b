#include "bdPoligonos.h"

#include "Poligono.h"
#include "platform/ContextoProceso.h"

namespace {
struct PoligonosDelProceso {
    std::unique_ptr<bdPoligonos> proyecto;   // kind 2
    std::unique_ptr<bdPoligonos> programa;   // kind 3
};

PoligonosDelProceso& listas() { return ContextoProceso::actual().dame<PoligonosDelProceso>(); }
}  // namespace

bdPoligonos::bdPoligonos(const std::string& nombre, unsigned char tipo) : Contenedor(nombre) {
    tipoLista = tipo;
}

void bdPoligonos::dameTexto(const std::string& propiedad, std::string& valor) {
    if (propiedad == "Nombre") valor = nombre;
}

void bdPoligonos::escribir(FILE* f) {
    std::fputs("\n$ -----------------------------------", f);
    std::fputs("\n$             POLIGONOS", f);
    std::fputs("\n$ -----------------------------------", f);
    std::fputs("\n$\n", f);
    for (auto& h : hijos) h->escribir(f);
}

void bdPoligonos::vaciar() {
    bdPoligonos* global = dameBdPoligonosDeTipo(tipoLista);
    if (!global) return;
    ListaTextos nombres;
    global->listarNombres(nombres);
    for (const std::string& n : nombres)
        if (ObjetoBase* hijo = buscarPoligono(n)) eliminarHijo(hijo);   // deleted here
}

void bdPoligonos::liberar() {
    const unsigned char tipo = tipoLista;
    vaciar();
    if (tipo != 2 && tipo != 3) return;
    PoligonosDelProceso& l = listas();
    std::unique_ptr<bdPoligonos> viejo = std::move(tipo == 3 ? l.programa : l.proyecto);
    viejo.reset();   // may be this list: nothing follows
}

Poligono* bdPoligonos::buscarPoligono(const std::string& nombrePoligono) {
    // The index answers at once when the name is a single child's (or no one's below).
    ObjetoBase* hallado = buscarPorNombre(nombrePoligono);
    if (hallado == nullptr) return nullptr;
    if (hallado != this && hallado->damePadre() == this) return dynamic_cast<Poligono*>(hallado);
    for (auto& h : hijos)
        if (h->tieneNombre(nombrePoligono)) return dynamic_cast<Poligono*>(h.get());
    return nullptr;
}

void bdPoligonos::eliminarSiLibre(const std::string& nombrePoligono, int usos) {
    if (usos <= 1)
        if (Poligono* p = buscarPoligono(nombrePoligono)) eliminarHijo(p);
}

bdPoligonos* dameBdPoligonos() { return dameBdPoligonosDeTipo(2); }

bdPoligonos* dameBdPoligonosDeTipo(unsigned char tipo) {
    PoligonosDelProceso& l = listas();
    if (tipo == 2) {
        if (!l.proyecto) l.proyecto = std::make_unique<bdPoligonos>("ListaPoligonos", 2);
        return l.proyecto.get();
    }
    if (tipo == 3) {
        if (!l.programa) l.programa = std::make_unique<bdPoligonos>("ListaPrograma", 3);
        return l.programa.get();
    }
    return nullptr;
}
