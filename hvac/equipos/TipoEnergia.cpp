/*
 * Keeps the price and conversion factors of an energy carrier for two regions, told apart by the
 * suffix "Pen" or "Ins" on the property name. Setting an unsuffixed name writes both regions,
 * while the XML output picks one region and drops the suffix from the tag. The unsuffixed names,
 * the property table and campoReal have to stay in step.
 */
#include "TipoEnergia.h"

#include "hvac/velta/NodoXML.h"

#include "common/FormatoNumero.h"

namespace {

// Each name plus "Pen" or "Ins" must give an entry of propiedadesReales and of campoReal.
const char* const factores[] = {"precioEnergia", "conversionEnergiaPrimaria", "conversionEmisionesCO2"};

}  // namespace

TipoEnergia::TipoEnergia(const std::string& nombre) : ElementoHVAC(nombre) {
    tipo = codigo;
    grupo = "Tipo Energia";
}

const std::vector<ElementoHVAC::PropiedadReal>& TipoEnergia::propiedadesReales() const {
    static const std::vector<PropiedadReal> reales = {
        {"precioEnergiaPen", 0, 1e16f, 1, 3}, {"conversionEnergiaPrimariaPen", 0, 1e16f, 1, 3},
        {"conversionEmisionesCO2Pen", 0, 1e16f, 1, 3}, {"precioEnergiaIns", 0, 1e16f, 1, 3},
        {"conversionEnergiaPrimariaIns", 0, 1e16f, 1, 3}, {"conversionEmisionesCO2Ins", 0, 1e16f, 1, 3},
    };
    return reales;
}

float* TipoEnergia::campoReal(const std::string& propiedad) {
    if (propiedad == "precioEnergiaPen") return &precioEnergiaPen;
    if (propiedad == "conversionEnergiaPrimariaPen") return &conversionEnergiaPrimariaPen;
    if (propiedad == "conversionEmisionesCO2Pen") return &conversionEmisionesCO2Pen;
    if (propiedad == "precioEnergiaIns") return &precioEnergiaIns;
    if (propiedad == "conversionEnergiaPrimariaIns") return &conversionEnergiaPrimariaIns;
    if (propiedad == "conversionEmisionesCO2Ins") return &conversionEmisionesCO2Ins;
    // Null means that the name is no number of this class, and unsuffixed names end here as well.
    return nullptr;
}

// Reading needs the suffix, since the two regions may hold different values.
void TipoEnergia::dameTexto(const std::string& propiedad, std::string& valor) { dameTextoReal(propiedad, valor); }

void TipoEnergia::ponTexto(const std::string& propiedad, const std::string& valor) {
    for (const char* f : factores)
        if (propiedad == f) {
            // For example, "precioEnergia" with "0.2" sets precioEnergiaPen and precioEnergiaIns
            // to the same text, each checked against its own row of the table.
            ponTextoReal(propiedad + "Pen", valor);
            ponTextoReal(propiedad + "Ins", valor);
            return;
        }
    ponTextoReal(propiedad, valor);
}

// The factors travel as their three-decimal texts, always with a point.
void TipoEnergia::escribirXMLDatos(DocumentoXML&, pugi::xml_node padreXML, unsigned char peninsular) {
    pugi::xml_node e = nodoXML::anadirElemento(padreXML, "TipoEnergia", nombre);
    for (const char* f : factores) {
        std::string texto;
        // With peninsular nonzero, "precioEnergiaPen" is read here and written below as the child
        // "precioEnergia".
        dameTexto(std::string(f) + (peninsular ? "Pen" : "Ins"), texto);
        nodoXML::anadirTexto(e, f, FormatoNumero::cambiarComaPorPunto(texto));
    }
}
