#pragma once

#include "Equipos.h"

// The outdoor unit of a direct-expansion multi-split installation: nominal cooling and
// heating ratings and eight correction factors. Its indoor units are terminal units.
class EQ_ED_UnidadExterior : public Equipos {
public:
    static constexpr unsigned char codigo = 75;

    explicit EQ_ED_UnidadExterior(const std::string& nombre);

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
    std::string tipoEnergia = "Electricidad";
};
