#pragma once

#include "Equipos.h"

// A packaged direct-expansion air-to-air heat pump that cools and heats: nominal cooling
// and heating ratings, supply airflow, thermostat differential and eight correction
// factors.
class EQ_ED_AireAire_BDC : public Equipos {
public:
    static constexpr unsigned char codigo = 69;

    explicit EQ_ED_AireAire_BDC(const std::string& nombre);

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
    float capCalNom = 4;      // kW
    float conCalNom;          // kW
    float vImpulsionNom;      // m³/h
    float dtTermostato = 1;
    std::string tipoEnergia = "Electricidad";
};
