/*
 * Creates terminal units from XML, with the class chosen by the tag, and prints the section of
 * those in use.
 */
#include "bdUnidadesTerminales.h"

#include "hvac/velta/NodoXML.h"
#include "hvac/equipos/UnidadesTerminales.h"

#include "reports/DocumentoPDFZenda.h"

#include <map>

// The texts for 0, 2 and 3 are the same ones bdTablas answers, so the name alone does not tell the
// two kinds of list apart.
const char* bdUnidadesTerminales::nombreDeLista(unsigned char tipoLista) {
    switch (tipoLista) {
    case 0: return "ListaTablEstandar";
    case 2: return "ListaAcrUsuario";
    case 3: return "ListaPrograma";
    default: return nullptr;
    }
}

void bdUnidadesTerminales::escribirPDFZenda(DocumentoPDFZenda& documento) {
    if (hijos.empty()) return;
    documento.escribirTitulo("Unidades terminales", 0);
    for (auto& h : hijos)
        if (h->estaEnUso()) h->escribirPDFZenda(documento);
}

int bdUnidadesTerminales::cargarXML(pugi::xml_node contenedor) {
    static const std::map<std::string, unsigned char> codigos = {
        {"UT_AguaCaliente", 84}, {"UT_ImpulsionAire", 85}, {"UT_ED_UnidadInterior", 86}};
    int omitidos = 0;
    for (pugi::xml_node e = contenedor.first_child(); e; e = e.next_sibling()) {
        if (e.type() != pugi::node_element) continue;
        const std::string etiqueta = nodoXML::dameEtiqueta(e);
        const auto c = codigos.find(etiqueta);
        // The tag doubles as the provisional name; the "nombre" attribute reaches the unit through
        // leerXML. An unknown tag creates nothing.
        auto* unidad = c == codigos.end()
                           ? nullptr
                           : dynamic_cast<UnidadesTerminales*>(buscarEntrada(crearHijoNombreUnico(etiqueta, c->second)));
        if (unidad) unidad->leerXML(nodoXML::dameAtributo(e, "nombre"), e);
        else ++omitidos;
    }
    return omitidos;
}
