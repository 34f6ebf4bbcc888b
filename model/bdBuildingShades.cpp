#include "bdBuildingShades.h"

#include "platform/ContextoProceso.h"

namespace {
struct ShadesDelProceso {
    std::unique_ptr<bdBuildingShades> lista;
};

std::unique_ptr<bdBuildingShades>& listaShades() { return ContextoProceso::actual().dame<ShadesDelProceso>().lista; }
}  // namespace

bdBuildingShades* dameBdBuildingShades() {
    std::unique_ptr<bdBuildingShades>& l = listaShades();
    if (!l) l = std::make_unique<bdBuildingShades>("ListaSombrasUsuario");
    return l.get();
}

void liberarBdBuildingShades(bdBuildingShades* lista) {
    if (!lista) return;
    lista->vaciar();
    if (listaShades().get() == lista) listaShades().reset();
}

bdBuildingShades::bdBuildingShades(const std::string& nombre) : Contenedor(nombre) {}

void bdBuildingShades::escribir(FILE* f) {
    std::fprintf(f, "$ -----------------------------------\n");
    std::fprintf(f, "$         Sombras Del Edificio\n");
    std::fprintf(f, "$ -----------------------------------\n");
    std::fprintf(f, "$\n");
    for (auto& h : hijos) h->escribir(f);
}

void bdBuildingShades::vaciar() {
    while (!hijos.empty()) Contenedor::eliminarHijo(hijos.front().get()).reset();
}
