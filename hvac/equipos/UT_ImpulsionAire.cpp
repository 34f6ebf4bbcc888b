/*
 * Supplies the class code, the numeric properties and the report rows of an air-supply outlet,
 * leaving text, XML and copy handling to the base class.
 */
#include "UT_ImpulsionAire.h"

#include "FilasInforme.h"

#include "common/FormatoNumero.h"

UT_ImpulsionAire::UT_ImpulsionAire(const std::string& nombre) : UnidadesTerminales(nombre) {
    tipo = codigo;
    grupo = "U.T. De impulsi\xF3n de aire";
}

const std::vector<ElementoHVAC::PropiedadReal>& UT_ImpulsionAire::propiedadesReales() const {
    // The 1200 equals the field's initial value in the header, so both should change together.
    static const std::vector<PropiedadReal> reales = {
        {"vImpulsionNom", 0, 1e16f, 1200, 1},
        {"proporcionvVentilacion", 0, 1e16f, 0, 5},
    };
    return reales;
}

float* UT_ImpulsionAire::campoReal(const std::string& propiedad) {
    if (propiedad == "vImpulsionNom") return &vImpulsionNom;
    if (propiedad == "proporcionvVentilacion") return &proporcionvVentilacion;
    // The base class dereferences this result when writing XML, so each numeric name in
    // hijosEscritos needs a line above.
    return nullptr;
}

void UT_ImpulsionAire::escribirPDFFilas(DocumentoPDFZenda& documento) {
    filasInforme::etiquetaVariasLineas(documento, {"Caudal nominal del", "aire impulsado (m\xB3/h)"},
                                       FormatoNumero::patron(vImpulsionNom, 2));
    // A one-line label needs no continuation rows, so the plain label and value row is enough.
    filasInforme::etiquetaValor(documento, "Ancho de banda del termostato (\xBA" "C)",
                                FormatoNumero::patron(dtTermostato, 2));
}
