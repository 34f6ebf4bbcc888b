/*
 * Supplies what is particular to the hot-water unit: its class code, its two numeric properties
 * and its report rows. The base class does the text, XML and copy work through propiedadesReales
 * and campoReal, so a new number needs an entry in both.
 */
#include "UT_AguaCaliente.h"

#include "FilasInforme.h"

#include "common/FormatoNumero.h"

UT_AguaCaliente::UT_AguaCaliente(const std::string& nombre) : UnidadesTerminales(nombre) {
    tipo = codigo;
    grupo = "U.T. De Agua Caliente";
}

const std::vector<ElementoHVAC::PropiedadReal>& UT_AguaCaliente::propiedadesReales() const {
    static const std::vector<PropiedadReal> reales = {
        {"capNom", 0, 1e16f, 4, 1},
        {"dtTermostato", 0.1f, 10, 1, 1},
    };
    return reales;
}

float* UT_AguaCaliente::campoReal(const std::string& propiedad) {
    if (propiedad == "capNom") return &capNom;
    if (propiedad == "dtTermostato") return &dtTermostato;
    return nullptr;
}

void UT_AguaCaliente::dameReal(const std::string& propiedad, float& valor) {
    // An unknown name leaves valor untouched, so callers can seed it with a default.
    if (float* r = campoReal(propiedad)) valor = *r;
}

void UT_AguaCaliente::escribirPDFFilas(DocumentoPDFZenda& documento) {
    filasInforme::etiquetaVariasLineas(documento, {"Capacidad o ", "potencia m\xE1xima (kW)"},
                                       FormatoNumero::patron(capNom, 2));
    // The literal is split because C is a hexadecimal digit and would otherwise be taken into the
    // \xBA escape.
    filasInforme::etiquetaVariasLineas(documento, {"Ancho de banda", "del termostato (\xBA" "C)"},
                                       FormatoNumero::patron(dtTermostato, 2));
}
