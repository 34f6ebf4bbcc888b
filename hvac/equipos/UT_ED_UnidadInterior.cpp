/*
 * Describes the indoor unit to its base class through a table of numeric properties, a lookup from
 * name to field and a set of report rows. Sensible capacity and supply airflow start as multiples
 * of the total cooling capacity, and the table repeats the same factors. The outdoor airflow is
 * bounded by the supply airflow, which makes the order of reading matter.
 */
#include "UT_ED_UnidadInterior.h"

#include "FilasInforme.h"

#include "common/FormatoNumero.h"
#include "reports/DocumentoPDFZenda.h"

// capTotRefNom is declared before the two members derived from it, so its initial 4 is already set
// when they are computed: 4 * 0.65 = 2.6 kW and 4 * 300 = 1200 m³/h. Moving its declaration below
// theirs would make them read an unset value.
UT_ED_UnidadInterior::UT_ED_UnidadInterior(const std::string& nombre)
    : UnidadesTerminales(nombre), capSenRefNom(static_cast<float>(capTotRefNom * 0.65L)),
      vImpulsionNom(capTotRefNom * 300) {
    tipo = codigo;
    grupo = "U.T. Unidad Interior";
}

// The outdoor airflow cannot pass the supply airflow.
const std::vector<ElementoHVAC::PropiedadReal>& UT_ED_UnidadInterior::propiedadesReales() const {
    // The supply airflow has to be set before the outdoor one: with 2000 and 1500 in a file,
    // reading 1500 first would judge it against the initial 1200.
    static const std::vector<PropiedadReal> reales = {
        {"capTotRefNom", 0, 1e16f, 4, 1},
        {"capSenRefNom", 0, 1e16f, 0, 4, "capTotRefNom", 0.65L},
        {"capCalNom", 0, 1e16f, 4, 1},
        {"vImpulsionNom", 0, 1e16f, 0, 1, "capTotRefNom", 300},
        {"vVentilacion", 0, 0, 0, 1, nullptr, 1, "vImpulsionNom"},
        {"dtTermostato", 0.1f, 10, 1, 1},
    };
    return reales;
}

float* UT_ED_UnidadInterior::campoReal(const std::string& propiedad) {
    if (propiedad == "capTotRefNom") return &capTotRefNom;
    if (propiedad == "capSenRefNom") return &capSenRefNom;
    if (propiedad == "capCalNom") return &capCalNom;
    if (propiedad == "vImpulsionNom") return &vImpulsionNom;
    if (propiedad == "vVentilacion") return &vVentilacion;
    if (propiedad == "dtTermostato") return &dtTermostato;
    return nullptr;
}

void UT_ED_UnidadInterior::escribirPDFFilas(DocumentoPDFZenda& documento) {
    const auto numero = [](float v) { return FormatoNumero::patron(v, 2); };
    filasInforme::etiquetaVariasLineas(
        documento, {"Capacidad total m\xE1xima", "de refrigeraci\xF3n en", "condiciones nominales (kW)"},
        numero(capTotRefNom));
    filasInforme::etiquetaVariasLineas(
        documento, {"Capacidad sensible", "m\xE1xima de refrigeraci\xF3n", "condiciones nominales (kW)"},
        numero(capSenRefNom));
    // The literal is split because the f that follows is a hexadecimal digit and would be taken
    // into the \xED escape.
    filasInforme::etiquetaVariasLineas(
        documento, {"Capacidad calor\xED" "fica m\xE1xima ", "en condiciones nominales (kW)"}, numero(capCalNom));
    filasInforme::etiquetaVariasLineas(
        documento, {"Caudal nominal de", "aire impulsado por", "la unidad interior (m\xB3/h)"}, numero(vImpulsionNom));
    filasInforme::etiquetaVariasLineas(
        documento, {"Caudal de aire exterior", "impulsado por la", "unidad interior (m\xB3/h)"}, numero(vVentilacion));
    filasInforme::etiquetaValor(documento, "Ancho de banda del termostato (\xBA" "C)", numero(dtTermostato));
}
