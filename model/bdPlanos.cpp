#include "bdPlanos.h"

namespace {
bdPlanos* planos = nullptr;
}

bdPlanos::bdPlanos(const std::string& nombre) : Contenedor(nombre) {}

void bdPlanos::dameTexto(const std::string& propiedad, std::string& valor) {
    if (propiedad == "Nombre") valor = nombre;
}

void bdPlanos::escribir(FILE* f) {
    std::fprintf(f, "%s\n", "$ -----------------------------------");
    std::fprintf(f, "%s\n", "$              Planos");
    std::fprintf(f, "%s\n", "$ -----------------------------------");
    std::fprintf(f, "%s\n", "$");
    for (auto& h : hijos) h->escribir(f);
}

std::unique_ptr<ObjetoBase> bdPlanos::eliminarHijo(ObjetoBase* hijo) {
    if (!hijo) return nullptr;
    if (hijo == planoReferencia_) planoReferencia_ = nullptr;
    return Contenedor::eliminarHijo(hijo);
}

void bdPlanos::eliminarPlanos() {
    ListaTextos nombres;
    dameBdPlanos()->listarNombres(nombres);
    for (const std::string& n : nombres)
        for (auto& h : hijos)
            if (h->tieneNombre(n)) {
                eliminarHijo(h.get());
                break;
            }
}

bdPlanos* dameBdPlanos() {
    if (!planos) planos = new bdPlanos("Planos");
    return planos;
}

void liberarBdPlanos() {
    delete planos;
    planos = nullptr;
}
