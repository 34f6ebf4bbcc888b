#pragma once

#include "ElementoHVAC.h"

// An energy carrier ("Electricidad" and the fuels): price, primary-energy and CO2
// factors, each for the mainland ("Pen") and for the other regions ("Ins").
class TipoEnergia : public ElementoHVAC {
public:
    static constexpr unsigned char codigo = 89;

    explicit TipoEnergia(const std::string& nombre);

    void dameTexto(const std::string& propiedad, std::string& valor) override;
    // The six values by name; "precioEnergia", "conversionEnergiaPrimaria" and
    // "conversionEmisionesCO2" set both regions.
    void ponTexto(const std::string& propiedad, const std::string& valor) override;
    // The systems-simulation element with the factors of the region given.
    void escribirXMLDatos(DocumentoXML& documento, pugi::xml_node padreXML, unsigned char peninsular) override;

protected:
    const std::vector<PropiedadReal>& propiedadesReales() const override;
    float* campoReal(const std::string& propiedad) override;

private:
    float precioEnergiaPen = 1;
    float conversionEnergiaPrimariaPen = 1;
    float conversionEmisionesCO2Pen = 1;
    float precioEnergiaIns = 1;
    float conversionEnergiaPrimariaIns = 1;
    float conversionEmisionesCO2Ins = 1;
};
