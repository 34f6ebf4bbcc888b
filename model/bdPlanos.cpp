#include "bdPlanos.h"

#include "platform/ContextoProceso.h"

namespace {
struct PlanosDelProceso {
    std::unique_ptr<bdPlanos> lista;
};

std::unique_ptr<bdPlanos>& planos() { return ContextoProceso::actual().dame<PlanosDelProceso>().lista; }
}  // namespace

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
    std::unique_ptr<bdPlanos>& p = planos();
    if (!p) p = std::make_unique<bdPlanos>("Planos");
    return p.get();
}

void liberarBdPlanos() { planos().reset(); }
