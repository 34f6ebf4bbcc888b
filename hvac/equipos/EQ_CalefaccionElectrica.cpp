/*
 * Gives single-zone electric heating its property table, XML form and report page. The three
 * numbers live in members found by campoReal, and the part-load curve is the single text in
 * tablas[0]. XML children carry the same names as the properties, so a value written by
 * escribirXMLDatos is looked up under that name by leerXML.
 */
#include "EQ_CalefaccionElectrica.h"

#include "FilasInforme.h"
#include "hvac/velta/NodoXML.h"

#include "common/FormatoNumero.h"
#include "reports/DocumentoPDFZenda.h"

EQ_CalefaccionElectrica::EQ_CalefaccionElectrica(const std::string& nombre)
    : Equipos(nombre, codigo, "Calefacci\xF3n el\xE9" "ctrica unizona", 1) {}

const std::vector<Equipos::PropiedadReal>& EQ_CalefaccionElectrica::propiedadesReales() const {
    // Consumption names capNom as its fallback, so it follows the current capacity: with a
    // capacity of 6, a refused consumption becomes 6, not 4.
    static const std::vector<PropiedadReal> reales = {
        {"capNom", 0, 1e16f, 4, 1},
        {"conNom", 0, 1e16f, 4, 1, "capNom"},
        {"dtTermostato", 0.1f, 10, 1, 1},
    };
    return reales;
}

// The slot keeps the text as given, double quotes included.
const std::vector<Equipos::PropiedadCurva>& EQ_CalefaccionElectrica::propiedadesCurva() const {
    static const std::vector<PropiedadCurva> curvas = {{"con_FCP", 0, true}};
    return curvas;
}

// Covers only the three numbers; con_FCP is text held in a slot, so it gets nullptr here.
float* EQ_CalefaccionElectrica::campoReal(const std::string& propiedad) {
    if (propiedad == "capNom") return &capNom;
    if (propiedad == "conNom") return &conNom;
    if (propiedad == "dtTermostato") return &dtTermostato;
    return nullptr;
}

void EQ_CalefaccionElectrica::escribirXMLDatos(DocumentoXML&, pugi::xml_node padreXML, unsigned char conPrefijo) {
    pugi::xml_node e =
        nodoXML::anadirElemento(padreXML, "EQ_CalefaccionElectrica", (conPrefijo ? "EQ_" : "") + nombreEquipo);
    nodoXML::anadirTexto(e, "capNom", numeroXMLCompleto(capNom));
    nodoXML::anadirTexto(e, "conNom", numeroXMLCompleto(conNom));
    nodoXML::anadirTexto(e, "con_FCP", entrecomillar(tablas[0]));
    nodoXML::anadirTexto(e, "dtTermostato", numeroXMLCompleto(dtTermostato));
}

void EQ_CalefaccionElectrica::leerXML(const std::string& nombreLeido, pugi::xml_node elemento) {
    Equipos::leerXML(nombreLeido, elemento);
    // Capacity is read before consumption, so a fallback to capacity at that point would use the
    // value just read.
    leerHijo(elemento, "capNom", "capNom");
    leerHijo(elemento, "conNom", "conNom");
    leerHijo(elemento, "con_FCP", "con_FCP", true);
    leerHijo(elemento, "dtTermostato", "dtTermostato");
}

ListaTextos EQ_CalefaccionElectrica::propiedadesCopia() const {
    return {"capNom", "conNom", "con_FCP", "dtTermostato"};
}

void EQ_CalefaccionElectrica::escribirPDFZenda(DocumentoPDFZenda& documento) {
    escribirPDFCabecera(documento);
    filasInforme::etiquetaValor(documento, "Capacidad nominal", FormatoNumero::patron(capNom, 2));
    filasInforme::etiquetaValor(documento, "Consumo nominal", FormatoNumero::patron(conNom, 2));
    filasInforme::etiquetaValor(documento, "Consumo a carga parcial", tablas[0]);
    filasInforme::etiquetaValor(documento, "Dif. temperatura del termostato (\xBA" "C)",
                                FormatoNumero::patron(dtTermostato, 2));
    // This is the member's initial value: no accessor, XML child or copy entry of this class
    // changes it.
    filasInforme::etiquetaValor(documento, "Tipo energ\xED" "a", tipoEnergia);
    documento.bajarLinea();
}
