/*
 * Describes an air-to-water heat pump by capacity, consumption and three curves held as text.
 * Unlike a class that spells out its XML children, it lets propiedadesCopia drive copying, writing
 * and reading alike, so one list keeps the three in step. The report reads the members and slots
 * directly.
 */
#include "EQ_ED_AireAgua_BDC.h"

#include "FilasInforme.h"

#include "common/FormatoNumero.h"
#include "reports/DocumentoPDFZenda.h"

namespace {

// Consumption per unit of capacity at a COP of 2.8.
constexpr long double inversoCOP = 1 / 2.8L;

}  // namespace

// A new unit consumes capacity / 2.8, so 11 gives about 3.93. Members are initialised in
// declaration order, so capNom must be declared before conNom.
EQ_ED_AireAgua_BDC::EQ_ED_AireAgua_BDC(const std::string& nombre)
    : Equipos(nombre, codigo, "Expansi\xF3n directa bomba de calor aire-agua", 3),
      conNom(static_cast<float>(capNom * inversoCOP)) {}

const std::vector<Equipos::PropiedadReal>& EQ_ED_AireAgua_BDC::propiedadesReales() const {
    // The consumption's fallback is capNom times the factor, not the plain 0: a capacity of 14
    // gives 5.
    static const std::vector<PropiedadReal> reales = {
        {"capNom", 0, 1e16f, 11, 1},
        {"conNom", 0, 1e16f, 0, 1, "capNom", inversoCOP},
    };
    return reales;
}

// The slots keep the text as given.
const std::vector<Equipos::PropiedadCurva>& EQ_ED_AireAgua_BDC::propiedadesCurva() const {
    static const std::vector<PropiedadCurva> curvas = {{"cap_T", 0, true}, {"con_T", 1, true}, {"con_FCP", 2, true}};
    return curvas;
}

float* EQ_ED_AireAgua_BDC::campoReal(const std::string& propiedad) {
    if (propiedad == "capNom") return &capNom;
    if (propiedad == "conNom") return &conNom;
    return nullptr;
}

// A name added here is copied, written and read, and must also be known to campoReal or
// propiedadesCurva.
ListaTextos EQ_ED_AireAgua_BDC::propiedadesCopia() const { return {"capNom", "conNom", "cap_T", "con_T", "con_FCP"}; }

void EQ_ED_AireAgua_BDC::escribirXMLDatos(DocumentoXML&, pugi::xml_node padreXML, unsigned char conPrefijo) {
    escribirHijos(elementoXML(padreXML, "EQ_ED_AireAgua_BDC", conPrefijo), propiedadesCopia());
}

void EQ_ED_AireAgua_BDC::leerXML(const std::string& nombreLeido, pugi::xml_node elemento) {
    Equipos::leerXML(nombreLeido, elemento);
    leerHijos(elemento, propiedadesCopia());
}

void EQ_ED_AireAgua_BDC::escribirPDFZenda(DocumentoPDFZenda& documento) {
    escribirPDFCabecera(documento);
    filasInforme::etiquetaValor(documento, "Capacidad nominal", FormatoNumero::patron(capNom, 2));
    filasInforme::etiquetaValor(documento, "Consumo nominal", FormatoNumero::patron(conNom, 2));
    documento.trazarSeparador();
    // Slots 0, 1 and 2 follow the numbering in propiedadesCurva; changing it there means changing
    // it here.
    filasInforme::etiquetaVariasLineas(documento, {"Capacidad en funci\xF3n", "de las temperaturas"}, tablas[0]);
    filasInforme::etiquetaVariasLineas(documento, {"Consumo en funci\xF3n", "de las temperaturas"}, tablas[1]);
    filasInforme::etiquetaVariasLineas(documento, {"Consumo en funci\xF3n", "de la carga parcial"}, tablas[2]);
    filasInforme::etiquetaValor(documento, "Tipo energ\xED" "a", tipoEnergia);
    documento.bajarLinea();
}
