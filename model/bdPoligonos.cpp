#include "bdPoligonos.h"

#include "Poligono.h"

namespace {
bdPoligonos* listaProyecto = nullptr;   // kind 2
bdPoligonos* listaPrograma = nullptr;   // kind 3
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
    bdPoligonos*& global = (tipo == 3) ? listaPrograma : listaProyecto;
    if (tipo != 2 && tipo != 3) return;
    bdPoligonos* viejo = global;
    global = nullptr;
    delete viejo;   // may be this list: nothing follows
}

Poligono* bdPoligonos::buscarPoligono(const std::string& nombrePoligono) {
    for (auto& h : hijos)
        if (h->tieneNombre(nombrePoligono)) return dynamic_cast<Poligono*>(h.get());
    return nullptr;
}

bdPoligonos* dameBdPoligonos() { return dameBdPoligonosDeTipo(2); }

bdPoligonos* dameBdPoligonosDeTipo(unsigned char tipo) {
    if (tipo == 2) {
        if (!listaProyecto) listaProyecto = new bdPoligonos("ListaPoligonos", 2);
        return listaProyecto;
    }
    if (tipo == 3) {
        if (!listaPrograma) listaPrograma = new bdPoligonos("ListaPrograma", 3);
        return listaPrograma;
    }
    return nullptr;
}
