#pragma once

#include "Equipos.h"

// Single-zone electric heating: nominal capacity and consumption, the thermostat's
// temperature difference and the factor of consumption at part load. A refused nominal
// consumption falls back to the nominal capacity.
class EQ_CalefaccionElectrica : public Equipos {
public:
    static constexpr unsigned char codigo = 73;

    explicit EQ_CalefaccionElectrica(const std::string& nombre);

    void escribirXMLDatos(DocumentoXML& documento, pugi::xml_node padreXML, unsigned char conPrefijo) override;
    void leerXML(const std::string& nombreLeido, pugi::xml_node elemento) override;
    void escribirPDFZenda(DocumentoPDFZenda& documento) override;

protected:
    ListaTextos propiedadesCopia() const override;
    const std::vector<PropiedadReal>& propiedadesReales() const override;
    const std::vector<PropiedadCurva>& propiedadesCurva() const override;
    float* campoReal(const std::string& propiedad) override;

private:
    float capNom = 4;
    float conNom = 4;
    float dtTermostato = 1;   // ºC
    std::string tipoEnergia = "Electricidad";
};
