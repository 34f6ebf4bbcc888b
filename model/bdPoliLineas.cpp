#include "bdPoliLineas.h"

#include <memory>

namespace {
bdPoliLineas* lista = nullptr;
}

bdPoliLineas::bdPoliLineas(const std::string& nombre) : Contenedor(nombre) {}

void bdPoliLineas::dameTexto(const std::string& propiedad, std::string& valor) {
    if (propiedad == "Nombre") valor = nombre;
}

void bdPoliLineas::vaciar() {
    while (!hijos.empty()) eliminarHijo(hijos.front().get());
}

bdPoliLineas* dameBdPoliLineas() {
    if (!lista) lista = new bdPoliLineas("ListaPoliUsuario");
    return lista;
}

void liberarBdPoliLineas() {
    if (!lista) return;
    lista->vaciar();
    delete lista;
    lista = nullptr;
}
