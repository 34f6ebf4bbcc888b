/*
 * Gives HVAC systems their shared services: finding equipment and terminal units by name, the
 * common property texts, name lists in XML and the report rows. A system holds names, not
 * pointers, so each use looks the name up again and must accept that it is gone. Missing names are
 * left out of the simulation XML, get an empty type or zone in the report, and are listed by
 * nombresSinResolver.
 */
#include "SistemaBase.h"

#include "hvac/equipos/FilasInforme.h"
#include "hvac/velta/NodoXML.h"
#include "hvac/equipos/UnidadesTerminales.h"
#include "hvac/ficheros/bdEquipos.h"
#include "hvac/ficheros/bdUnidadesTerminales.h"

#include "reports/DocumentoPDFZenda.h"

namespace {

// Plain functions, so that anotarSinResolver can take them as function pointers.
bool existeEquipo(const std::string& nombre) { return bdEquipos::dameInstancia(3)->buscarEntrada(nombre) != nullptr; }
bool existeUnidad(const std::string& nombre) {
    return bdUnidadesTerminales::dameInstancia(3)->buscarEntrada(nombre) != nullptr;
}

}  // namespace

SistemaBase::SistemaBase(const std::string& nombre) : ElementoHVAC(nombre) {}

std::string SistemaBase::dameZonaUnidadTerminal(int i) {
    UnidadesTerminales* u = buscarUnidad(dameUnidadTerminal(i));
    return u ? u->dameZona() : std::string();
}

// Appends one text per missing entry in list order; a missing name that stands twice is reported
// twice. faltan is not cleared, so several calls can gather into it.
void SistemaBase::anotarSinResolver(ListaTextos& faltan, const ListaTextos& nombres, const char* que,
                                    bool (*existe)(const std::string&)) const {
    for (const std::string& n : nombres)
        if (!existe(n)) faltan.push_back("El sistema '" + nombre + "' usa " + que + " '" + n + "', que no existe");
}

void SistemaBase::nombresSinResolver(ListaTextos& faltan) {
    anotarSinResolver(faltan, equipos, "el equipo", existeEquipo);
    // An empty name and "ninguno" both mean no tank, so neither is reported.
    if (!equipoAcumulador.empty() && equipoAcumulador != "ninguno")
        anotarSinResolver(faltan, {equipoAcumulador}, "el acumulador", existeEquipo);
    ListaTextos unidades;
    // Goes through the virtual methods, so a class without terminal units answers 0 and adds
    // nothing.
    for (int i = 0; i < dameNumeroUnidadesTerminales(); ++i) unidades.push_back(dameUnidadTerminal(i));
    anotarSinResolver(faltan, unidades, "la unidad terminal", existeUnidad);
}

// For an unknown name it returns false and leaves valor as it was.
bool SistemaBase::dameTextoComun(const std::string& propiedad, std::string& valor) {
    if (propiedad == "Nombre") valor = nombre;
    else if (propiedad == "Ambito") valor = ambito;
    else if (propiedad == "multiplicador") valor = std::to_string(multiplicador);
    else return false;
    return true;
}

bool SistemaBase::ponTextoComun(const std::string& propiedad, const std::string& valor) {
    if (propiedad == "Nombre") {
        ponNombre(valor);
    } else if (propiedad == "multiplicador") {
        Estado sinEstado = clGreen;
        // The range is 0 to 100 with 1 as default; the state it wants is local and dropped.
        ponEnteroComprobado(multiplicador, sinEstado, valor, 0, 100, 1);
    } else {
        // "Ambito" counts as known but its value is ignored, because the scope is fixed by the
        // class; any other name gives false.
        return propiedad == "Ambito";
    }
    return true;
}

UnidadesTerminales* SistemaBase::buscarUnidad(const std::string& unidad) {
    // The cast gives null both for a name not found and for an entry of another type.
    return dynamic_cast<UnidadesTerminales*>(bdUnidadesTerminales::dameInstancia(3)->buscarEntrada(unidad));
}

ObjetoBase* SistemaBase::buscarEquipo(const std::string& equipo, std::initializer_list<unsigned char> tipos) {
    // Kinds are tried in the order given and the first match wins. Each must be a kind bdEquipos
    // has, since the list is used without a null check.
    for (unsigned char t : tipos)
        if (ObjetoBase* e = bdEquipos::dameInstancia(t)->buscarEntrada(equipo)) return e;
    return nullptr;
}

void SistemaBase::escribirEquipoVELTA(DocumentoXML& documento, pugi::xml_node sistema, const std::string& equipo,
                                      std::initializer_list<unsigned char> tipos) {
    if (ObjetoBase* e = buscarEquipo(equipo, tipos)) e->escribirXMLDatos(documento, sistema, 1);
}

void SistemaBase::escribirListaXML(pugi::xml_node elemento, const char* etiqueta, const char* hijo,
                                   const ListaTextos& lista) {
    // The element is written even for an empty list.
    pugi::xml_node l = elemento.append_child(etiqueta);
    for (const std::string& n : lista) nodoXML::anadirTexto(l, hijo, n);
}

void SistemaBase::leerListaXML(pugi::xml_node elemento, const char* etiqueta, ListaTextos& lista) {
    // Appends to what the list already holds. Child names are not checked, non-element nodes such
    // as comments are skipped, and a missing element reads as no entries.
    for (pugi::xml_node h : elemento.child(etiqueta).children())
        if (h.type() == pugi::node_element) lista.push_back(nodoXML::dameTextoNodo(h));
}

void SistemaBase::escribirPDFCabecera(DocumentoPDFZenda& documento) {
    filasInforme::etiquetaValor(documento, "Nombre", nombre);
    // The "Tipo" row shows the text grupo, not the numeric class code.
    filasInforme::etiquetaValor(documento, "Tipo", grupo);
}

void SistemaBase::escribirPDFEquipos(DocumentoPDFZenda& documento) {
    for (const std::string& e : equipos) {
        filasInforme::etiquetaValor(documento, "Nombre Equipo", e);
        ObjetoBase* equipo = buscarEquipo(e);
        // A missing equipment still gets its row, with an empty type.
        filasInforme::etiquetaValor(documento, "Tipo Equipo", equipo ? equipo->dameGrupo() : std::string());
    }
}

void SistemaBase::escribirPDFUnidades(DocumentoPDFZenda& documento) {
    for (int i = 0; i < dameNumeroUnidadesTerminales(); ++i) {
        filasInforme::etiquetaValor(documento, "Nombre unidad terminal", dameUnidadTerminal(i));
        filasInforme::etiquetaValor(documento, "Zona asociada", dameZonaUnidadTerminal(i));
    }
}
