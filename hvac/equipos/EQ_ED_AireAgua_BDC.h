#pragma once

#include "Equipos.h"

// An air-to-water heat pump heating the water of the water-based systems: nominal
// capacity and consumption and the factors of capacity and consumption against the
// temperatures and part load.
class EQ_ED_AireAgua_BDC : public Equipos {
public:
    static constexpr unsigned char codigo = 70;

    explicit EQ_ED_AireAgua_BDC(const std::string& nombre);

    void escribirXMLDatos(DocumentoXML& documento, pugi::xml_node padreXML, unsigned char conPrefijo) override;
    void leerXML(const std::string& nombreLeido, pugi::xml_node elemento) override;
    void escribirPDFZenda(DocumentoPDFZenda& documento) override;

protected:
    ListaTextos propiedadesCopia() const override;
    const std::vector<PropiedadReal>& propiedadesReales() const override;
    const std::vector<PropiedadCurva>& propiedadesCurva() const override;
    float* campoReal(const std::string& propiedad) override;

private:
    float capNom = 11;   // kW
    float conNom;        // kW
    std::string tipoEnergia = "Electricidad";
};
