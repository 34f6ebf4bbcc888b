#pragma once

#include "SIS_Multizona_CD.h"

// The ducted installation for non-residential buildings, with air returned from the
// zones, a heat-recovery unit and free cooling. It answers no per-unit airflows.
class SIS_Multizona_CD2 : public SIS_Multizona_CD {
public:
    static constexpr unsigned char codigo = 81;

    explicit SIS_Multizona_CD2(const std::string& nombre);

    void dameTexto(const std::string& propiedad, std::string& valor) override;
    void ponTexto(const std::string& propiedad, const std::string& valor) override;
    float dameCaudalImpulsionUnidad(int) override { return 0; }
    int dameNumeroUnidadesZona(const std::string&) override { return 0; }
    void escribirXML(DocumentoXML& documento, pugi::xml_node padreXML) override;
    void escribirXMLSistema(DocumentoXML& documento, pugi::xml_node padreXML) override;
    void leerXML(const std::string& nombreLeido, pugi::xml_node elemento) override;
    void escribirPDFZenda(DocumentoPDFZenda& documento) override;

protected:
    const std::vector<PropiedadReal>& propiedadesReales() const override;
    float* campoReal(const std::string& propiedad) override;

private:
    float vRetorno = 0;                            // m³/h
    std::string enfriamientoGratuito = "No tiene";  // or "Control por temperatura", "Control por entalpía"
    std::string recuperacionCalor = "No tiene";
    float eficienciaRecuperador = 0;               // fraction
};
