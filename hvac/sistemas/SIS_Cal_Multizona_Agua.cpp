/*
 * Stores, reads, writes and reports a water heating system that serves several zones. The
 * generator and the tank are each held twice, once in a private field that answers the text
 * properties and once in the inherited members, and ponTexto and leerXML are the places that keep
 * the copies in step. Unit and zone handling, and most of the report, come from the base class;
 * what is added here is the supply temperature and the layout of the XML.
 */
#include "SIS_Cal_Multizona_Agua.h"

#include "hvac/equipos/FilasInforme.h"
#include "hvac/velta/NodoXML.h"

#include "common/FormatoNumero.h"
#include "reports/DocumentoPDFZenda.h"

SIS_Cal_Multizona_Agua::SIS_Cal_Multizona_Agua(const std::string& nombre) : SistemaConUnidades(nombre) {
    tipo = codigo;
    grupo = "Calefacci\xF3n multizona por agua";
    ambito = "Viviendas";
}

const std::vector<ElementoHVAC::PropiedadReal>& SIS_Cal_Multizona_Agua::propiedadesReales() const {
    static const std::vector<PropiedadReal> reales = {{"tImpulsion", 20, 100, 80, 1}};
    return reales;
}

float* SIS_Cal_Multizona_Agua::campoReal(const std::string& propiedad) {
    return propiedad == "tImpulsion" ? &tImpulsion : nullptr;
}

void SIS_Cal_Multizona_Agua::dameTexto(const std::string& propiedad, std::string& valor) {
    if (dameTextoReal(propiedad, valor)) return;
    if (propiedad == "Equipo") valor = equipo;
    else if (propiedad == "EquipoAcumulador") valor = acumulador;
    else dameTextoComun(propiedad, valor);
}

void SIS_Cal_Multizona_Agua::ponTexto(const std::string& propiedad, const std::string& valor) {
    if (ponTextoReal(propiedad, valor)) return;
    if (propiedad == "Equipo") {
        equipo = valor;
        // Setting the single generator replaces the whole list: with A and B stored, setting "C"
        // leaves only C.
        equipos = {valor};
    } else if (propiedad == "EquipoAcumulador") {
        acumulador = valor;
        // Both copies must change together, since the XML methods here read acumulador while
        // inherited code can only see equipoAcumulador.
        equipoAcumulador = valor;
    } else {
        ponTextoComun(propiedad, valor);
    }
}

void SIS_Cal_Multizona_Agua::escribirXML(DocumentoXML&, pugi::xml_node padreXML) {
    pugi::xml_node e = nodoXML::anadirElemento(padreXML, "SIS_CAL_MULTIZONA_AGUA", nombre);
    escribirListaXML(e, "Equipos", "Equipo", equipos);
    // Unlike the generators, the tank gets no element at all when there is none.
    if (acumulador != "ninguno") nodoXML::anadirTexto(e, "EquipoAcumulador", acumulador);
    nodoXML::anadirTexto(e, "tImpulsion", FormatoNumero::flotanteConPunto(tImpulsion));
    nodoXML::anadirTexto(e, "multiplicador", std::to_string(multiplicador));
    escribirListaXML(e, "UnidadesTerminales", "Terminal", unidadesTerminales);
    escribirListaXML(e, "Zonas", "Zona", zonas);
}

// A file that names one generator in a single "Equipo" child reads as that generator.
void SIS_Cal_Multizona_Agua::leerXML(const std::string& nombreLeido, pugi::xml_node elemento) {
    ponNombre(nombreLeido);
    leerHijo(elemento, "tImpulsion", "tImpulsion");
    leerHijo(elemento, "multiplicador", "multiplicador");
    if (elemento.child("Equipos")) {
        equipos.clear();
        leerListaXML(elemento, "Equipos", equipos);
        // The field is assigned directly because going through ponTexto would cut the list down to
        // one name. After reading A and B, equipos holds both and equipo is "B"; an empty list
        // leaves equipo as it was.
        if (!equipos.empty()) equipo = equipos.back();
    } else {
        leerHijo(elemento, "Equipo", "Equipo");
    }
    leerHijo(elemento, "EquipoAcumulador", "EquipoAcumulador");
    leerListaXML(elemento, "UnidadesTerminales", unidadesTerminales);
    leerListaXML(elemento, "Zonas", zonas);
}

// The supply temperature carries a point whatever the regional separator.
void SIS_Cal_Multizona_Agua::escribirXMLSistema(DocumentoXML& documento, pugi::xml_node padreXML) {
    pugi::xml_node e = nodoXML::anadirElemento(padreXML, "SIS_CAL_MULTIZONA_AGUA", "S_" + nombre);
    for (const std::string& g : equipos) escribirEquipoVELTA(documento, e, g);
    if (acumulador != "ninguno") escribirEquipoVELTA(documento, e, acumulador);
    escribirUnidadesVELTA(documento, e);
    // Both numbers are put in front of the children already written. As each prepend goes to the
    // very front, the later one comes first: tImpulsion, then multiplicador, then the equipment.
    // Swapping the two statements would swap the elements.
    pugi::xml_node m = e.prepend_child("multiplicador");
    m.text().set(multiplicador);
    e.prepend_child("tImpulsion").text().set(FormatoNumero::flotanteConPunto(tImpulsion).c_str());
}

void SIS_Cal_Multizona_Agua::escribirPDFZenda(DocumentoPDFZenda& documento) {
    escribirPDFCabecera(documento);
    escribirPDFEquipos(documento);
    escribirPDFUnidades(documento);
    filasInforme::etiquetaValor(documento, "Temperatura impulsi\xF3n (\xBA" "C)", FormatoNumero::patron(tImpulsion, 1));
    filasInforme::etiquetaValor(documento, "multiplicador", std::to_string(multiplicador));
    documento.bajarLinea();
}
