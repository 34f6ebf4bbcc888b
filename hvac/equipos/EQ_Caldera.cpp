/*
 * Connects a boiler's values to the property, XML and report code of Equipos. Numbers are reached
 * through campoReal, the energy type through dameTexto and ponTexto, and the four curve names
 * through numbered slots in tablas. Reading XML works by property name, while writing and the
 * report address fields and slots directly, so both sides have to agree on the numbering.
 */
#include "EQ_Caldera.h"

#include "FilasInforme.h"
#include "hvac/velta/NodoXML.h"

#include "common/FormatoNumero.h"
#include "reports/DocumentoPDFZenda.h"

// The last argument matches the four curve slots, 0 to 3, that this class uses.
EQ_Caldera::EQ_Caldera(const std::string& nombre)
    : Equipos(nombre, codigo, "Caldera el\xE9" "ctrica o de combustible", 4) {}

const std::vector<Equipos::PropiedadReal>& EQ_Caldera::propiedadesReales() const {
    // Efficiency is a fraction limited to 0 to 1, so 92 % is entered as 0.92, which is also the
    // fallback.
    static const std::vector<PropiedadReal> reales = {
        {"capNom", 0, 1e16f, 11, 1},
        {"renNom", 0, 1, 0.92f, 2},
    };
    return reales;
}

const std::vector<Equipos::PropiedadCurva>& EQ_Caldera::propiedadesCurva() const {
    // The number is the index into tablas that escribirXMLDatos and escribirPDFZenda use as a
    // literal. Renumbering a slot here alone would write one curve under another's name.
    static const std::vector<PropiedadCurva> curvas = {
        {"cap_T", 0}, {"ren_T", 1}, {"ren_FCP_Potencia", 2}, {"ren_FCP_Tiempo", 3},
    };
    return curvas;
}

float* EQ_Caldera::campoReal(const std::string& propiedad) {
    if (propiedad == "capNom") return &capNom;
    if (propiedad == "renNom") return &renNom;
    return nullptr;
}

// Only the energy type is answered here, as it is neither a number nor a curve; every other name
// goes on to the base class.
void EQ_Caldera::dameTexto(const std::string& propiedad, std::string& valor) {
    if (propiedad == "tipoEnergia") valor = tipoEnergia;
    else Equipos::dameTexto(propiedad, valor);
}

// Has to recognise the same names as dameTexto, or a property could be read but not set. The text
// is stored unchecked.
void EQ_Caldera::ponTexto(const std::string& propiedad, const std::string& valor) {
    if (propiedad == "tipoEnergia") tipoEnergia = valor;
    else Equipos::ponTexto(propiedad, valor);
}

void EQ_Caldera::escribirXMLDatos(DocumentoXML&, pugi::xml_node padreXML, unsigned char conPrefijo) {
    pugi::xml_node e = nodoXML::anadirElemento(padreXML, "EQ_Caldera", (conPrefijo ? "EQ_" : "") + nombreEquipo);
    nodoXML::anadirTexto(e, "capNom", numeroXMLSinPerder(capNom, 2));
    nodoXML::anadirTexto(e, "renNom", numeroXMLSinPerder(renNom, 2));
    // Curves are written in a different order from their slots; the element name, not the
    // position, ties each one to its slot when it is read back.
    nodoXML::anadirTexto(e, "ren_FCP_Potencia", entrecomillar(tablas[2]));
    nodoXML::anadirTexto(e, "ren_FCP_Tiempo", entrecomillar(tablas[3]));
    nodoXML::anadirTexto(e, "ren_T", entrecomillar(tablas[1]));
    nodoXML::anadirTexto(e, "cap_T", entrecomillar(tablas[0]));
    nodoXML::anadirTexto(e, "tipoEnergia", entrecomillar(tipoEnergia));
}

void EQ_Caldera::leerXML(const std::string& nombreLeido, pugi::xml_node elemento) {
    // The base class handles the element first, then the boiler's own children are read by name.
    Equipos::leerXML(nombreLeido, elemento);
    for (const char* p : {"capNom", "renNom"}) leerHijo(elemento, p, p);
    leerHijo(elemento, "tipoEnergia", "tipoEnergia", true);
    for (const char* p : {"cap_T", "ren_T", "ren_FCP_Potencia", "ren_FCP_Tiempo"}) leerHijo(elemento, p, p);
}

// Names the properties that make up a copy, so a new boiler property must be listed here to be
// included.
ListaTextos EQ_Caldera::propiedadesCopia() const {
    return {"capNom", "renNom", "tipoEnergia", "ren_T", "cap_T", "ren_FCP_Potencia", "ren_FCP_Tiempo"};
}

void EQ_Caldera::escribirPDFZenda(DocumentoPDFZenda& documento) {
    escribirPDFCabecera(documento);
    filasInforme::etiquetaValor(documento, "Capacidad nominal (kW)", FormatoNumero::patron(capNom, 2));
    filasInforme::etiquetaValor(documento, "Rendimiento nominal", FormatoNumero::patron(renNom, 2));
    documento.trazarSeparador();
    filasInforme::etiquetaVariasLineas(documento, {"Capacidad en funci\xF3n de", "la temperatura de impulsi\xF3n"},
                                       tablas[0]);
    filasInforme::etiquetaVariasLineas(
        documento, {"Rendimiento nominal en funci\xF3n", "de la temperatura de impulsi\xF3n"}, tablas[1]);
    filasInforme::etiquetaVariasLineas(
        documento, {"Rendimiento en funci\xF3n", "de la carga parcial", "en t\xE9rminos de potencia"}, tablas[2]);
    filasInforme::etiquetaVariasLineas(
        documento, {"Rendimiento en funci\xF3n", "de la carga parcial", "en t\xE9rminos de tiempo"}, tablas[3]);
    filasInforme::etiquetaValor(documento, "Tipo energ\xED" "a", tipoEnergia);
    documento.bajarLinea();
}
