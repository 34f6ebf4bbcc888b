#pragma once

#include "Equipos.h"

// A packaged direct-expansion air-to-air unit that only cools: nominal cooling ratings,
// supply airflow, thermostat differential and five correction factors.
class EQ_ED_AireAire_SF : public Equipos {
public:
    static constexpr unsigned char codigo = 71;

    explicit EQ_ED_AireAire_SF(const std::string& nombre);

    void escribirXMLDatos(DocumentoXML& documento, pugi::xml_node padreXML, unsigned char conPrefijo) override;
    void leerXML(const std::string& nombreLeido, pugi::xml_node elemento) override;
    void escribirPDFZenda(DocumentoPDFZenda& documento) override;

protected:
    ListaTextos propiedadesCopia() const override;
    const std::vector<PropiedadReal>& propiedadesReales() const override;
    const std::vector<PropiedadCurva>& propiedadesCurva() const override;
    float* campoReal(const std::string& propiedad) override;

private:
    float capTotRefNom = 4;   // kW
    float capSenRefNom;       // kW
    float conRefNom;          // kW
    float vImpulsionNom;      // m³/h
    float dtTermostato = 1;
    std::string tipoEnergia = "Electricidad";
};
