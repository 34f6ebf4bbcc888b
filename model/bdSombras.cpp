#include "bdSombras.h"

namespace {
std::unique_ptr<bdSombras> listaSombras;
}

bdSombras* dameBdSombras() {
    if (!listaSombras) listaSombras = std::make_unique<bdSombras>("ListaSombrasUsuario");
    return listaSombras.get();
}

bdSombras::bdSombras(const std::string& nombre) : bdLibreria(nombre) {}

void bdSombras::dameTexto(const std::string& p, std::string& v) {
    if (p == "Nombre") v = nombre;
}

void bdSombras::escribir(FILE* f) {
    std::fprintf(f, "$ -----------------------------------\n");
    std::fprintf(f, "$         Sombras exteriores\n");
    std::fprintf(f, "$ -----------------------------------\n");
    std::fprintf(f, "$\n");
    for (auto& h : hijos) h->escribir(f);
}

std::unique_ptr<ObjetoBase> bdSombras::eliminarHijo(ObjetoBase* hijo) {
    if (!hijo) return nullptr;
    return Contenedor::eliminarHijo(hijo);
}

void bdSombras::vaciar() {
    while (!hijos.empty()) Contenedor::eliminarHijo(hijos.front().get()).reset();
}

void bdSombras::liberarSingleton() {
    if (listaSombras.get() == this) listaSombras.reset();
}
