#include "bdLineas.h"

namespace {
std::unique_ptr<bdLineas> listaLineas;
}

bdLineas* dameBdLineas() {
    if (!listaLineas) listaLineas = std::make_unique<bdLineas>("ListaSombrasUsuario");
    return listaLineas.get();
}

bdLineas::bdLineas(const std::string& nombre) : bdLibreria(nombre) {}

void bdLineas::dameTexto(const std::string& p, std::string& v) {
    if (p == "Nombre") v = nombre;
}

void bdLineas::escribir(FILE* f) {
    std::fprintf(f, "$ -----------------------------------\n");
    std::fprintf(f, "$         Lineas Auxiliares\n");
    std::fprintf(f, "$ -----------------------------------\n");
    std::fprintf(f, "$\n");
    for (auto& h : hijos) h->escribir(f);
}

std::unique_ptr<ObjetoBase> bdLineas::eliminarHijo(ObjetoBase* hijo) {
    if (!hijo) return nullptr;
    Contenedor::eliminarHijo(hijo).reset();
    return nullptr;
}

void bdLineas::vaciar() {
    while (!hijos.empty()) eliminarHijo(hijos.front().get());
}

void bdLineas::liberarSingleton() {
    if (listaLineas.get() == this) listaLineas.reset();
}
