/*
 * Describes equipment by one fixed efficiency for heating and one for cooling, with a flag that
 * tells whether each service is given. dameTexto and ponTexto handle the flags and energy types
 * themselves and pass other names to Equipos. The XML leaves out the efficiency of a service that
 * is off. The demand limits are loaded apart from the other numbers, because the table's range for
 * them does not admit the 0 they start with.
 */
#include "EQ_RendimientoCte.h"

#include "FilasInforme.h"
#include "hvac/velta/NodoXML.h"

#include "common/FormatoNumero.h"
#include "reports/DocumentoPDFZenda.h"

// The 0 is the number of correction slots; accordingly this class does not override
// propiedadesCurva.
EQ_RendimientoCte::EQ_RendimientoCte(const std::string& nombre)
    : Equipos(nombre, codigo, "Rendimiento Constante", 0) {}

// Each demand limit takes only its one value.
const std::vector<Equipos::PropiedadReal>& EQ_RendimientoCte::propiedadesReales() const {
    // Neither efficiency has a base, so a refused text falls back to the fixed 0.9 or 2.5,
    // whatever the other values are.
    static const std::vector<PropiedadReal> reales = {
        {"renCal", 0, 10, 0.9f, 1},
        {"renRef", 0, 10, 2.5f, 1},
        {"demandaMinLimCal", 1.2f, 1.2f, 1.2f, 1},
        {"demandaMinLimRef", 1.5f, 1.5f, 1.5f, 1},
    };
    return reales;
}

float* EQ_RendimientoCte::campoReal(const std::string& propiedad) {
    if (propiedad == "renCal") return &renCal;
    if (propiedad == "renRef") return &renRef;
    if (propiedad == "demandaMinLimCal") return &demandaMinLimCal;
    if (propiedad == "demandaMinLimRef") return &demandaMinLimRef;
    return nullptr;
}

void EQ_RendimientoCte::dameTexto(const std::string& propiedad, std::string& valor) {
    if (propiedad == "daCal") valor = nodoXML::textoBooleano(daCal);
    else if (propiedad == "daRef") valor = nodoXML::textoBooleano(daRef);
    else if (propiedad == "tipoEnergiaCal") valor = tipoEnergiaCal;
    else if (propiedad == "tipoEnergiaRef") valor = tipoEnergiaRef;
    else Equipos::dameTexto(propiedad, valor);
}

void EQ_RendimientoCte::ponTexto(const std::string& propiedad, const std::string& valor) {
    // Only the exact text "True" turns the service on; "true", "1" or an empty text turns it off.
    if (propiedad == "daCal") daCal = valor == "True";
    else if (propiedad == "daRef") daRef = valor == "True";
    else if (propiedad == "tipoEnergiaCal") tipoEnergiaCal = valor;
    else if (propiedad == "tipoEnergiaRef") tipoEnergiaRef = valor;
    else Equipos::ponTexto(propiedad, valor);
}

void EQ_RendimientoCte::escribirXMLDatos(DocumentoXML&, pugi::xml_node padreXML, unsigned char conPrefijo) {
    // A nonzero conPrefijo puts "EQ_" before the equipment name.
    pugi::xml_node e =
        nodoXML::anadirElemento(padreXML, "EQ_RendimientoCte", (conPrefijo ? "EQ_" : "") + nombreEquipo);
    nodoXML::anadirTexto(e, "daCal", nodoXML::textoBooleano(daCal));
    nodoXML::anadirTexto(e, "daRef", nodoXML::textoBooleano(daRef));
    // numeroXMLSinPerder writes two decimals when they give the same float back, and the full
    // value otherwise, so 0.925 is not rounded by a save.
    if (daCal) nodoXML::anadirTexto(e, "renCal", numeroXMLSinPerder(renCal, 2));
    if (daRef) nodoXML::anadirTexto(e, "renRef", numeroXMLSinPerder(renRef, 2));
    nodoXML::anadirTexto(e, "demandaMinLimCal", numeroXMLCompleto(demandaMinLimCal));
    nodoXML::anadirTexto(e, "demandaMinLimRef", numeroXMLCompleto(demandaMinLimRef));
    // The quotes added here are taken off again in leerXML before the text reaches ponTexto.
    nodoXML::anadirTexto(e, "tipoEnergiaRef", entrecomillar(tipoEnergiaRef));
    nodoXML::anadirTexto(e, "tipoEnergiaCal", entrecomillar(tipoEnergiaCal));
}

void EQ_RendimientoCte::leerXML(const std::string& nombreLeido, pugi::xml_node elemento) {
    Equipos::leerXML(nombreLeido, elemento);
    std::string texto;
    // A child that is absent leaves its property untouched, which is what happens to the
    // efficiency of a service that was off when the file was written.
    for (const char* p : {"daCal", "daRef", "renCal", "renRef", "vVentilacion"}) leerHijo(elemento, p, p);
    for (const char* p : {"tipoEnergiaCal", "tipoEnergiaRef"})
        if (nodoXML::leerTexto(elemento, p, texto)) ponTexto(p, borrarComillas(texto));
    // The demand limits written are read back: 0 (none) or the one value each takes.
    Estado sinEstado = clGreen;
    // Through leerHijo, a stored 0 would fail the table's range of 1.2 to 1.2 and be recorded as
    // refused. This direct call uses 0 as both minimum and default, and `sinEstado` is dropped
    // afterwards.
    if (nodoXML::leerTexto(elemento, "demandaMinLimCal", texto))
        ponRealComprobado(demandaMinLimCal, sinEstado, texto, 0, 1.2f, 0);
    if (nodoXML::leerTexto(elemento, "demandaMinLimRef", texto))
        ponRealComprobado(demandaMinLimRef, sinEstado, texto, 0, 1.5f, 0);
}

// The demand limits are not listed, so a copy made from this list leaves the receiver's own limits
// in place.
ListaTextos EQ_RendimientoCte::propiedadesCopia() const {
    return {"daCal", "daRef", "renCal", "renRef", "vVentilacion", "tipoEnergiaCal", "tipoEnergiaRef"};
}

void EQ_RendimientoCte::escribirPDFZenda(DocumentoPDFZenda& documento) {
    escribirPDFCabecera(documento);
    filasInforme::etiquetaValor(documento, "\xBF" "El equipo suministra calefacci\xF3n?", daCal ? "SI" : "NO");
    filasInforme::etiquetaValor(documento, "\xBF" "El equipo suministra refrigeraci\xF3n?", daRef ? "SI" : "NO");
    filasInforme::etiquetaValor(documento, "Rendimiento de calefacci\xF3n", FormatoNumero::patron(renCal, 2));
    filasInforme::etiquetaValor(documento, "Rendimiento de refrigeraci\xF3n", FormatoNumero::patron(renRef, 2));
    filasInforme::etiquetaValor(documento, "Tipo energ\xED" "a calefacci\xF3n ", tipoEnergiaCal);
    filasInforme::etiquetaValor(documento, "Tipo energ\xED" "a refrigeraci\xF3n", tipoEnergiaRef);
    documento.bajarLinea();
}

// The summary prints just the name, without the header and ratings of the full report.
void EQ_RendimientoCte::escribirPDFZendaResumen(DocumentoPDFZenda& documento) {
    filasInforme::etiquetaValor(documento, "Nombre", nombre);
}
