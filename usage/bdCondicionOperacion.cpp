#include "bdCondicionOperacion.h"

#include <set>
#include <strings.h>

#include "CargadorRegistros.h"
#include "CondicionOperacion.h"
#include "common/LeerBDL.h"
#include "library/ListasPorTipo.h"

namespace {

ListasPorTipo<bdCondicionOperacion>& listas() { return ListasPorTipo<bdCondicionOperacion>::delProceso(); }

bool igualesSinCaja(const std::string& a, const std::string& b) {
    return a.size() == b.size() && ::strncasecmp(a.c_str(), b.c_str(), a.size()) == 0;
}

// The text before the first occurrence of `fin`, or the whole text.
std::string antesDe(const std::string& texto, const std::string& fin) {
    const std::size_t p = texto.find(fin);
    return p == std::string::npos ? texto : texto.substr(0, p);
}

}  // namespace

bdCondicionOperacion::bdCondicionOperacion(const std::string& nombre, unsigned char tipoLista)
    : bdLibreria(nombre, tipoLista) {}

bdCondicionOperacion* bdCondicionOperacion::dameInstancia(unsigned char tipoLista) {
    const char* nombre = nullptr;
    switch (tipoLista) {
    case 0: nombre = "BDCondicionesEstandar"; break;
    case 3: nombre = "BDCondicionesPrograma"; break;
    default: return nullptr;
    }
    if (bdCondicionOperacion* l = listas().dame(tipoLista)) return l;
    return listas().guardar(tipoLista, std::make_unique<bdCondicionOperacion>(nombre, tipoLista));
}

void bdCondicionOperacion::liberarSingleton() { listas().liberar(this); }

CondicionOperacion* bdCondicionOperacion::buscarCondicion(const std::string& nombreCondicion) const {
    return dynamic_cast<CondicionOperacion*>(buscarEntrada(nombreCondicion));
}

void bdCondicionOperacion::leer(LeerBDL* lector) {
    if (!lector || !lector->tieneTexto()) return;
    std::set<std::string> nuevas;
    CargadorRegistros::cargar(this, lector, "SPACE-CONDITIONS", CondicionOperacion::codigo,
                              [&nuevas](ObjetoBase* e, LeerBDL* r) {
                                  e->leerCondicionesEspacio(r);
                                  e->ponTexto("Nombre espacio", e->dameNombre());
                                  nuevas.insert(e->dameNombre());
                              });

    const int n = lector->contarRegistros("SYSTEM-CONDITIONS");
    lector->rebobinar();
    std::set<std::string> vistos;
    for (int i = 0; i < n; ++i) {
        std::string nombreRegistro;
        if (!lector->leerSiguienteNombre("SYSTEM-CONDITIONS", nombreRegistro)) break;
        if (!vistos.insert(nombreRegistro).second) {
            CargadorRegistros::anotarRepetido(CondicionOperacion::codigo, nombreRegistro);
            continue;
        }
        // Conditions read before this text keep their system record.
        if (!nuevas.count(nombreRegistro)) continue;
        CondicionOperacion* c = buscarCondicion(nombreRegistro);
        if (!c) continue;
        bool encontrado = true;
        LeerBDL registro(*lector, "SYSTEM-CONDITIONS", "\"" + nombreRegistro + "\"", encontrado);
        if (!encontrado || !registro.tieneTexto()) {
            CargadorRegistros::anotarNoCargado(CondicionOperacion::codigo, nombreRegistro);
            continue;
        }
        c->leerCondicionesSistema(&registro);
        c->ponTexto("Nombre sistema", nombreRegistro);
    }
    cargada_ = true;
}

void bdCondicionOperacion::leerCondicionProyecto(LeerBDL* lector, const std::string& nombreCondicion) {
    if (!lector || !lector->tieneTexto() || buscarCondicion(nombreCondicion)) return;

    int n = lector->contarRegistros("SPACE-CONDITIONS");
    lector->rebobinar();
    for (int i = 0; i < n; ++i) {
        std::string r;
        if (!lector->leerSiguienteNombre("SPACE-CONDITIONS", r)) break;
        if (antesDe(r, "_SPC") != nombreCondicion) continue;
        const std::string creado = crearHijo(nombreCondicion, CondicionOperacion::codigo, 0);
        CondicionOperacion* c = buscarCondicion(creado);
        if (!c) return;
        bool encontrado = true;
        LeerBDL registro(*lector, "SPACE-CONDITIONS", "\"" + r + "\"", encontrado);
        if (!encontrado || !registro.tieneTexto()) return;
        c->leerCondicionesEspacio(&registro);
        c->ponTexto("Nombre espacio", nombreCondicion);
        break;
    }

    n = lector->contarRegistros("SYSTEM-CONDITIONS");
    lector->rebobinar();
    for (int i = 0; i < n; ++i) {
        std::string r;
        if (!lector->leerSiguienteNombre("SYSTEM-CONDITIONS", r)) break;
        std::string base = r;
        if (r.find("_AC") != std::string::npos)
            base = antesDe(r, "_AC");
        else if (r.find("_NOAC") != std::string::npos)
            base = antesDe(r, "_NOAC");
        if (base != nombreCondicion) continue;
        CondicionOperacion* c = buscarCondicion(nombreCondicion);
        bool encontrado = true;
        LeerBDL registro(*lector, "SYSTEM-CONDITIONS", "\"" + r + "\"", encontrado);
        if (!encontrado || !registro.tieneTexto()) return;
        if (c) {
            c->leerCondicionesSistema(&registro);
            c->ponTexto("Nombre sistema", r);
        }
        break;
    }
    cargada_ = true;
}

void bdCondicionOperacion::anotarUsada(const std::string& nombreCondicion) {
    for (const auto& u : usadas_)
        if (igualesSinCaja(u, nombreCondicion)) return;
    usadas_.push_back(nombreCondicion);
}

void bdCondicionOperacion::escribirProyecto(FILE* f, unsigned char opcion) {
    for (const auto& u : usadas_)
        if (CondicionOperacion* c = buscarCondicion(u)) c->escribirProyecto(f, opcion);
}

void bdCondicionOperacion::escribirCondiciones(FILE* f, unsigned char opcion, const ListaTextos& nombres) {
    for (const auto& n : nombres)
        if (CondicionOperacion* c = buscarCondicion(n)) c->escribirProyecto(f, opcion);
}

void bdCondicionOperacion::listarNombresVisibles(ListaTextos& lista) {
    for (const auto& h : hijos) {
        std::string v;
        h->dameTexto("NombreV", v);
        lista.push_back(v);
    }
}

void bdCondicionOperacion::listarPorTipoEspacio(ListaTextos& lista, const std::string& tipoEspacio,
                                                bool visible) {
    for (const auto& h : hijos) {
        std::string t;
        h->dameTexto("Tipo espacio", t);
        if (t != tipoEspacio) continue;
        std::string v = h->dameNombre();
        if (visible) h->dameTexto("NombreV", v);
        lista.push_back(v);
    }
}

void bdCondicionOperacion::copiarFaltantes(bdCondicionOperacion* otra) {
    if (!otra || otra == this) return;
    ListaTextos nombres;
    otra->listarNombres(nombres);
    for (const auto& n : nombres) {
        bool esta = false;
        for (const auto& h : hijos)
            if (igualesSinCaja(h->dameNombre(), n)) esta = true;
        if (esta) continue;
        CondicionOperacion* origen = otra->buscarCondicion(n);
        if (!origen) continue;
        const std::string creado = crearHijo(n, CondicionOperacion::codigo, 0);
        if (CondicionOperacion* c = buscarCondicion(creado)) c->copiar(origen);
    }
}

void bdCondicionOperacion::completarDesde(bdLibreria* otra) {
    copiarFaltantes(dynamic_cast<bdCondicionOperacion*>(otra));
}

bool bdCondicionOperacion::validarNombre(const std::string& texto) { return !buscarEntrada(texto); }

int bdCondicionOperacion::listarNombres(ListaTextos& lista) { return Contenedor::listarNombres(lista); }

std::unique_ptr<ObjetoBase> bdCondicionOperacion::eliminarHijo(ObjetoBase* entrada) {
    if (!entrada) return nullptr;
    return Contenedor::eliminarHijo(entrada);
}

void bdCondicionOperacion::vaciar() { vaciarHijos(); }

void bdCondicionOperacion::liberar() {
    vaciar();
    liberarSingleton();
}
