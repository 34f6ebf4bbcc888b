#include "bdPoliLineas.h"

#include "platform/ContextoProceso.h"

#include <memory>

namespace {
struct PoliLineasDelProceso {
    std::unique_ptr<bdPoliLineas> lista;
};

std::unique_ptr<bdPoliLineas>& lista() { return ContextoProceso::actual().dame<PoliLineasDelProceso>().lista; }
}  // namespace

bdPoliLineas::bdPoliLineas(const std::string& nombre) : Contenedor(nombre) {}

void bdPoliLineas::dameTexto(const std::string& propiedad, std::string& valor) {
    if (propiedad == "Nombre") valor = nombre;
}

void bdPoliLineas::vaciar() {
    while (!hijos.empty()) eliminarHijo(hijos.front().get());
}

bdPoliLineas* dameBdPoliLineas() {
    std::unique_ptr<bdPoliLineas>& l = lista();
    if (!l) l = std::make_unique<bdPoliLineas>("ListaPoliUsuario");
    return l.get();
}

void liberarBdPoliLineas() {
    std::unique_ptr<bdPoliLineas>& l = lista();
    if (!l) return;
    l->vaciar();
    l.reset();
}
