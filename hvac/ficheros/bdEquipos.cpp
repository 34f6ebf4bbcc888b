/*
 * Names the equipment lists by kind, prints their equipment in the reports and loads it from XML.
 * Loading turns each element's tag into a type code, has the object created inside the list and
 * lets it read its own element.
 */
#include "bdEquipos.h"

#include "hvac/equipos/EQ_RendimientoCte.h"
#include "hvac/equipos/Equipos.h"
#include "hvac/velta/NodoXML.h"

#include "common/FabricaObjetos.h"
#include "reports/DocumentoPDFZenda.h"

#include <map>

// Null, as for kind 1, means that there is no such list, and ListaHVAC::dameInstancia then returns
// null too.
const char* bdEquipos::nombreDeLista(unsigned char tipoLista) {
    switch (tipoLista) {
    case 0: return "ListaTablEstandar";
    case 2: return "ListaAcrUsuario";
    case 3: return "ListaPrograma";
    case 4: return "ListaReferencia";
    default: return nullptr;
    }
}

void bdEquipos::escribirPDFZenda(DocumentoPDFZenda& documento) {
    if (hijos.empty()) return;
    documento.escribirTitulo("Equipos", 0);
    for (auto& h : hijos)
        if (h->estaEnUso()) h->escribirPDFZenda(documento);
}

void bdEquipos::escribirPDFZendaResumen(DocumentoPDFZenda& documento) {
    const auto resumible = [](ObjetoBase* h) { return h->dameTipo() == EQ_RendimientoCte::codigo && h->estaEnUso(); };
    // A first pass looks for constant-performance equipment in use, so that the title and notes
    // are not printed around an empty section.
    bool alguno = false;
    for (auto& h : hijos) alguno = alguno || resumible(h.get());
    if (!alguno) return;
    documento.escribirTitulo("Equipos rendimiento constante", 1);
    documento.escribirNotaSistemasRendimientoConstante();
    for (auto& h : hijos)
        if (resumible(h.get())) h->escribirPDFZendaResumen(documento);
    documento.escribirNotaJustificarRendimientos();
}

// Returns how many elements were skipped, so 0 means that all were loaded.
int bdEquipos::cargarXML(pugi::xml_node contenedor) {
    static const std::map<std::string, unsigned char> codigos = {
        {"Equipos", 67},           {"EQ_Caldera", 68},          {"EQ_ED_AireAire_BDC", 69},
        {"EQ_ED_AireAgua_BDC", 70}, {"EQ_ED_AireAire_SF", 71},   {"EQ_RendimientoCte", 72},
        {"EQ_CalefaccionElectrica", 73}, {"EQ_Acumulador_AC", 74}, {"EQ_ED_UnidadExterior", 75},
    };
    int omitidos = 0;
    for (pugi::xml_node e = contenedor.first_child(); e; e = e.next_sibling()) {
        // Comments and loose text between elements are not counted as skipped.
        if (e.type() != pugi::node_element) continue;
        const auto c = codigos.find(nodoXML::dameEtiqueta(e));
        if (c == codigos.end() || !dameFabricaObjetos().estaRegistrado(c->second)) {
            ++omitidos;
            continue;
        }
        // The object is created under a provisional unique name and found again by it; leerXML
        // then receives the name from the file.
        auto* equipo = dynamic_cast<Equipos*>(buscarEntrada(crearHijoNombreUnico("equipo", c->second)));
        if (equipo) equipo->leerXML(nodoXML::dameAtributo(e, "nombre"), e);
        else ++omitidos;
    }
    return omitidos;
}
