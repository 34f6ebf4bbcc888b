/*
 * Loads correction factors from XML as curves or tables, counts the modified ones, and writes the
 * list to the simulation input and the report. The tag alone tells a curve from a table, and for a
 * table the variable count then picks one of three classes. Each factor is created under a
 * provisional name and filled afterwards.
 */
#include "bdTablas.h"

#include "hvac/factores/Curva.h"
#include "hvac/velta/NodoXML.h"
#include "hvac/factores/TablaComportamiento.h"
#include "hvac/factores/TablasTip1.h"
#include "hvac/factores/TablasTip2.h"
#include "hvac/factores/TablasTip3.h"

#include "reports/DocumentoPDFZenda.h"

#include <cstdlib>

const char* bdTablas::nombreDeLista(unsigned char tipoLista) {
    switch (tipoLista) {
    case 0: return "ListaTablEstandar";
    case 2: return "ListaAcrUsuario";
    case 3: return "ListaPrograma";
    case 4: return "ListaReferencia";
    default: return nullptr;
    }
}

int bdTablas::contarModificados() {
    int n = 0;
    for (auto& h : hijos) {
        // Reset for each child, so one that leaves it untouched counts as not modified.
        unsigned char modificado = 0;
        h->dameBooleano("Modificado", modificado);
        n += modificado != 0;
    }
    return n;
}

void bdTablas::escribirXMLElemento(DocumentoXML& documento, pugi::xml_node padreXML) {
    for (auto& h : hijos) h->escribirXMLElemento(documento, padreXML);
}

void bdTablas::escribirPDFZenda(DocumentoPDFZenda& documento) {
    // Without a modified factor the whole section is dropped, title included.
    if (contarModificados() < 1) return;
    documento.escribirTitulo("Factores de correcci\xF3n", 0);
    for (auto& h : hijos)
        if (h->estaEnUso()) h->escribirPDFZenda(documento);
}

int bdTablas::cargarXML(pugi::xml_node contenedor, bool cuentaExacta) {
    int omitidos = 0;
    for (pugi::xml_node e = contenedor.first_child(); e; e = e.next_sibling())
        if (e.type() == pugi::node_element && !cargarElemento(e, cuentaExacta)) ++omitidos;
    return omitidos;
}

bool bdTablas::cargarElemento(pugi::xml_node elemento, bool cuentaExacta) {
    std::string tipoObjeto, tipoPropiedad, variables;
    nodoXML::leerTexto(elemento, "tipoObjeto", tipoObjeto);
    nodoXML::leerTexto(elemento, "tipoPropiedad", tipoPropiedad);
    nodoXML::leerTexto(elemento, "numeroVariablesIndependientes", variables);
    const std::string nombreLeido = nodoXML::dameAtributo(elemento, "nombre");
    if (nodoXML::dameEtiqueta(elemento) == "CurvaComportamiento") {
        auto* curva = dynamic_cast<Curva*>(buscarEntrada(crearHijoNombreUnico("Curva", Curva::codigo)));
        if (!curva) return false;
        curva->ponNombre(nombreLeido);
        curva->ponTexto("tipoObjeto", tipoObjeto);
        curva->ponTexto("tipoPropiedad", tipoPropiedad);
        curva->ponTexto("numeroVariablesIndependientes", variables);
        // The texts go in first because the curve is asked here for its variable count. Neither
        // the 1 to 3 range nor cuentaExacta applies to curves.
        curva->leerXML(curva->dameNumeroVariables(), elemento);
        return true;
    }
    // The order matters: n - 1 is the index, so a count of 2 takes the second code, that of
    // TablasTip2.
    const unsigned char codigos[] = {TablasTip1::forma.codigo, TablasTip2::forma.codigo, TablasTip3::forma.codigo};
    const int n = std::atoi(variables.c_str());
    // atoi skips leading blanks and stops at the first non-digit, so "2.0" and " 2" both give 2.
    // With cuentaExacta they are compared with "2" and refused. Empty or non-numeric text gives 0
    // and is refused either way.
    if (n < 1 || n > 3 || (cuentaExacta && variables != std::to_string(n))) return false;
    auto* tabla = dynamic_cast<TablaComportamiento*>(buscarEntrada(crearHijoNombreUnico("tabla", codigos[n - 1])));
    if (!tabla) return false;
    tabla->leerXML(elemento);
    tabla->ponNombre(nombreLeido);
    tabla->ponTexto("SubTipo", tipoPropiedad);
    tabla->ponTexto("TipoTabla", tipoObjeto);
    return true;
}
