/*
 * Loads hot-water demands and energy types from XML and writes them out. Both loaders create one
 * child per element without looking at its tag, give it the name read, and copy the properties
 * found in the file as text. Both classes take their list names from one shared function.
 */
#include "bddemandaACS.h"

#include "hvac/velta/NodoXML.h"
#include "hvac/equipos/TipoEnergia.h"
#include "hvac/equipos/demandaACS.h"

#include "reports/DocumentoPDFZenda.h"

namespace {

const char* nombreSinReferencia(unsigned char tipoLista) {
    switch (tipoLista) {
    case 0: return "ListaTablEstandar";
    case 2: return "ListaAcrUsuario";
    case 3: return "ListaPrograma";
    default: return nullptr;
    }
}

}  // namespace

const char* bddemandaACS::nombreDeLista(unsigned char tipoLista) { return nombreSinReferencia(tipoLista); }

void bddemandaACS::escribirPDFZenda(DocumentoPDFZenda& documento) {
    if (hijos.empty()) return;
    documento.escribirTitulo("Demandas", 0);
    for (auto& h : hijos) h->escribirPDFZenda(documento);
}

int bddemandaACS::cargarXML(pugi::xml_node contenedor) {
    int omitidos = 0;
    for (pugi::xml_node e = contenedor.first_child(); e; e = e.next_sibling()) {
        if (e.type() != pugi::node_element) continue;
        // The provisional name is unique, but ponNombre then sets the one read, so two demands of
        // the same name can stand in the list.
        ObjetoBase* d = buscarEntrada(crearHijoNombreUnico("Demanda_ACS", demandaACS::codigo));
        if (!d) {
            ++omitidos;
            continue;
        }
        d->ponNombre(nodoXML::dameAtributo(e, "nombre"));
        std::string texto;
        // A property absent from the element is not set, so the demand keeps the value it was
        // created with.
        for (const char* p : {"conACSDiario", "multiplicador", "TUso"})
            if (nodoXML::leerTexto(e, p, texto)) d->ponTexto(p, texto);
        // The mains temperature written is kept (a typed one survives a reload).
        if (nodoXML::leerTexto(e, "TRed", texto) || nodoXML::leerTexto(e, "Tred", texto)) d->ponTexto("TredLibre", texto);
    }
    return omitidos;
}

const char* bdTipoEnergia::nombreDeLista(unsigned char tipoLista) { return nombreSinReferencia(tipoLista); }

void bdTipoEnergia::escribirXMLDatos(DocumentoXML& documento, pugi::xml_node padreXML, unsigned char peninsular) {
    for (auto& h : hijos) h->escribirXMLDatos(documento, padreXML, peninsular);
}

int bdTipoEnergia::cargarXML(pugi::xml_node contenedor) {
    int omitidos = 0;
    for (pugi::xml_node e = contenedor.first_child(); e; e = e.next_sibling()) {
        if (e.type() != pugi::node_element) continue;
        ObjetoBase* t = buscarEntrada(crearHijoNombreUnico("TipoEnergia", TipoEnergia::codigo));
        if (!t) {
            ++omitidos;
            continue;
        }
        t->ponNombre(nodoXML::dameAtributo(e, "nombre"));
        std::string texto;
        // f is a std::string so that f + "Pen" joins texts; with a const char* it would not
        // compile.
        for (const std::string f : {"precioEnergia", "conversionEnergiaPrimaria", "conversionEmisionesCO2"}) {
            // A factor given once ends the work for that factor: continue goes on to the next one,
            // and any "Pen" or "ExtPen" variant beside it is not read.
            if (nodoXML::leerTexto(e, f, texto)) {
                t->ponTexto(f, texto);
                continue;
            }
            if (nodoXML::leerTexto(e, f + "Pen", texto)) t->ponTexto(f + "Pen", texto);
            // The suffix changes on the way in: "precioEnergiaExtPen" in the file is set as the
            // property "precioEnergiaIns".
            if (nodoXML::leerTexto(e, f + "ExtPen", texto)) t->ponTexto(f + "Ins", texto);
        }
    }
    return omitidos;
}
