#pragma once

#include "Equipos.h"

// Heating and/or cooling equipment of constant seasonal efficiencies, without correction
// factors: which services it gives, one efficiency and one energy type per service, and
// the minimum-demand limits handed to the systems simulation.
class EQ_RendimientoCte : public Equipos {
public:
    static constexpr unsigned char codigo = 72;

    explicit EQ_RendimientoCte(const std::string& nombre);

    bool daCalefaccion() const { return daCal != 0; }
    bool daRefrigeracion() const { return daRef != 0; }

    void dameTexto(const std::string& propiedad, std::string& valor) override;
    void ponTexto(const std::string& propiedad, const std::string& valor) override;
    void escribirXMLDatos(DocumentoXML& documento, pugi::xml_node padreXML, unsigned char conPrefijo) override;
    void leerXML(const std::string& nombreLeido, pugi::xml_node elemento) override;
    void escribirPDFZenda(DocumentoPDFZenda& documento) override;
    void escribirPDFZendaResumen(DocumentoPDFZenda& documento) override;

protected:
    ListaTextos propiedadesCopia() const override;
    const std::vector<PropiedadReal>& propiedadesReales() const override;
    float* campoReal(const std::string& propiedad) override;

private:

    unsigned char daCal = 1;
    unsigned char daRef = 1;
    float renCal = 0.9f;
    float renRef = 2.5f;
    std::string tipoEnergiaRef = "Electricidad";
    std::string tipoEnergiaCal = "Gasoleo";
    float demandaMinLimCal = 0;
    float demandaMinLimRef = 0;
};
