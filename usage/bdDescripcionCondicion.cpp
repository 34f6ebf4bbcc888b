#include "bdDescripcionCondicion.h"

#include <memory>

#include "CargadorRegistros.h"
#include "DescripcionCondicion.h"
#include "common/Directorios.h"
#include "common/Error.h"
#include "common/GuardadoLista.h"
#include "common/LeerBDL.h"
#include "platform/ContextoProceso.h"
#include "platform/ErrorFichero.h"
#include "platform/MotivoFichero.h"
#include "platform/FicheroTexto.h"

namespace {
struct DescripcionesDelProceso {
    std::unique_ptr<bdDescripcionCondicion> lista;
};

std::unique_ptr<bdDescripcionCondicion>& instancia() {
    return ContextoProceso::actual().dame<DescripcionesDelProceso>().lista;
}
}  // namespace

bdDescripcionCondicion::bdDescripcionCondicion(const std::string& nombre) : Contenedor(nombre) {}

bdDescripcionCondicion* bdDescripcionCondicion::dameInstancia() {
    if (!instancia()) instancia() = std::make_unique<bdDescripcionCondicion>("ListaUsuario");
    return instancia().get();
}

void bdDescripcionCondicion::liberarInstancia() { instancia().reset(); }

DescripcionCondicion* bdDescripcionCondicion::buscarDescripcion(const std::string& n) const {
    for (const auto& h : hijos)
        if (h->tieneNombre(n)) return dynamic_cast<DescripcionCondicion*>(h.get());
    return nullptr;
}

void bdDescripcionCondicion::cargarFueInt() {
    LeerBDL lector(dameDirectorios()->dameRutaLIB(fichero));
    if (!lector.tieneTexto()) return;
    CargadorRegistros::cargar(this, &lector, "DESCRIPTION-CONDICTION", DescripcionCondicion::codigo,
                              [](ObjetoBase* e, LeerBDL* r) { e->leer(r); });
    cargada_ = true;
}

void bdDescripcionCondicion::leer(LeerBDL* lector) {
    if (!lector || !lector->tieneTexto()) return;
    const int n = lector->contarRegistros("DESCRIPTION-CONDICTION");
    lector->rebobinar();
    for (int i = 0; i < n; ++i) {
        std::string nombreRegistro;
        if (!lector->leerSiguienteNombre("DESCRIPTION-CONDICTION", nombreRegistro)) break;
        bool encontrado = true;
        LeerBDL registro(*lector, "DESCRIPTION-CONDICTION", "\"" + nombreRegistro + "\"", encontrado);
        if (!encontrado || !registro.tieneTexto()) {
            CargadorRegistros::anotarNoCargado(DescripcionCondicion::codigo, nombreRegistro);
            continue;
        }
        if (DescripcionCondicion* anterior = buscarDescripcion(nombreRegistro))
            Contenedor::eliminarHijo(anterior);
        const std::string creado = crearHijo(nombreRegistro, DescripcionCondicion::codigo, 0);
        if (DescripcionCondicion* d = buscarDescripcion(creado)) d->leer(&registro);
    }
}

bool bdDescripcionCondicion::guardarFueInt() {
    if (!cargada_) cargarFueInt();
    try {
        guardarLista(dameDirectorios()->dameRutaLIB(fichero), {this}, [this](std::FILE* f) {
            std::fprintf(f, "$\n");
            escribir(f);
        });
    } catch (const ErrorFichero& e) {
        dameError()->mostrar(0, rutaConMotivo(e));
        return false;
    }
    return true;
}

void bdDescripcionCondicion::escribir(FILE* f) {
    for (auto& h : hijos) h->escribir(f);
}

std::unique_ptr<ObjetoBase> bdDescripcionCondicion::eliminarHijo(ObjetoBase* entrada) {
    if (!entrada) return nullptr;
    return Contenedor::eliminarHijo(entrada);
}

int bdDescripcionCondicion::listarNombres(ListaTextos& lista) { return Contenedor::listarNombres(lista); }

void bdDescripcionCondicion::listarNombresPorClave(ListaTextos& lista, const std::string& clave) {
    for (const auto& h : hijos) {
        std::string t;
        h->dameTexto("Tipo", t);
        if (t == clave) lista.push_back(h->dameNombre());
    }
}
