/*
 * Fills the systems lists from XML, checks the names their systems refer to, and writes the
 * systems out. Loading looks up each element's tag in a table, creates the matching child, and
 * lets that child read its own content. On the way to the report sections or the simulation input
 * each system is checked first: its unresolved names are shown to the user and it is skipped,
 * while the rest are still written.
 */
#include "bdSistemaBase.h"

#include "hvac/equipos/FilasInforme.h"
#include "hvac/velta/NodoXML.h"
#include "hvac/sistemas/SistemaBase.h"

#include "platform/PuertoUI.h"
#include "reports/DocumentoPDFZenda.h"

#include <map>

const char* bdSistemaBase::nombreDeLista(unsigned char tipoLista) {
    switch (tipoLista) {
    case 0: return "ListaSisEstandar";
    case 2: return "ListaSisUsuario";
    case 3: return "ListaSisPrograma";
    case 4: return "ListaSisReferencia";
    default: return nullptr;
    }
}

// A child that is not a SistemaBase answers false without any message. Nothing remembers what was
// already told, so each check of the same system shows its messages again.
bool bdSistemaBase::resuelto(ObjetoBase* sistema) {
    auto* s = dynamic_cast<SistemaBase*>(sistema);
    if (!s) return false;
    ListaTextos faltan;
    s->nombresSinResolver(faltan);
    for (const std::string& f : faltan) damePuertoUI().mostrar(f, "Error", PuertoUI::Icono::error);
    return faltan.empty();
}

bool bdSistemaBase::comprobarNombres() {
    bool todos = true;
    // The call stands on the left of && so that it runs for every system. The other way round, the
    // first failure would short-circuit the rest and their names would go untold.
    for (auto& h : hijos) todos = resuelto(h.get()) && todos;
    return todos;
}

void bdSistemaBase::escribirPDFZenda(DocumentoPDFZenda& documento) {
    if (hijos.empty()) return;
    documento.escribirTitulo("Sistemas", 0);
    for (auto& h : hijos)
        if (resuelto(h.get())) h->escribirPDFZenda(documento);
}

void bdSistemaBase::escribirXMLSistema(DocumentoXML& documento, pugi::xml_node padreXML) {
    for (auto& h : hijos)
        if (resuelto(h.get())) h->escribirXMLSistema(documento, padreXML);
}

void bdSistemaBase::escribirPDFContribucionSolar(DocumentoPDFZenda& documento) {
    if (hijos.empty()) return;
    documento.escribirTitulo("Contribuci\xF3n solar", 1);
    documento.trazarSeparador();
    filasInforme::fila(documento, {"Nombre", "Contribuci\xF3n Solar Minima", "Contribuci\xF3n Solar Minima HE-4"},
                       {filasInforme::ancho(0.3), filasInforme::ancho(0.35, 2), filasInforme::ancho(0.35, 2)},
                       {"Black", "Black", "Black"});
    for (auto& h : hijos) h->escribirPDFZendaACS(documento);
}

int bdSistemaBase::cargarXML(pugi::xml_node contenedor) {
    struct Clase {
        unsigned char codigo;
        const char* prefijo;
    };
    // The code must stand for a class derived from SistemaBase, otherwise the cast below gives
    // null and the element is counted as left out.
    static const std::map<std::string, Clase> clases = {
        {"SIS_UNIZONA", {76, "SIS_EDUnizona"}},         {"SIS_CAL_MULTIZONA_AGUA", {77, "Multizona_Cal"}},
        {"SIS_MULTIZONA_ED", {78, "Multizona_ED"}},     {"SIS_MULTIZONA_CD", {79, "Multizona_CD"}},
        {"SIS_MULTIZONA_ED2", {80, "Multizona_ED2_"}},  {"SIS_MULTIZONA_CD2", {81, "Multizona_CD2_"}},
        {"SIS_ACS", {82, "SIS_ACS"}},                   {"SIS_MIXTO", {83, "SIS_MIXTO"}},
    };
    int omitidos = 0;
    for (pugi::xml_node e = contenedor.first_child(); e; e = e.next_sibling()) {
        // Comments and text between elements are passed over without adding to the count.
        if (e.type() != pugi::node_element) continue;
        const auto c = clases.find(nodoXML::dameEtiqueta(e));
        auto* s = c == clases.end()
                      ? nullptr
                      : dynamic_cast<SistemaBase*>(buscarEntrada(crearHijoNombreUnico(c->second.prefijo, c->second.codigo)));
        if (s) s->leerXML(nodoXML::dameAtributo(e, "nombre"), e);
        else ++omitidos;
    }
    return omitidos;
}
