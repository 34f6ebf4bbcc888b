#pragma once

#include "SistemaConUnidades.h"

// Hot-water heating of several zones: one or more generators (the equipment list), an
// optional storage tank ("ninguno": none) and hot-water terminal units, with the supply
// water temperature. It heats its zones and never cools them.
class SIS_Cal_Multizona_Agua : public SistemaConUnidades {
public:
    static constexpr unsigned char codigo = 77;

    explicit SIS_Cal_Multizona_Agua(const std::string& nombre);

    void dameTexto(const std::string& propiedad, std::string& valor) override;
    void ponTexto(const std::string& propiedad, const std::string& valor) override;
    void escribirXML(DocumentoXML& documento, pugi::xml_node padreXML) override;
    void escribirXMLSistema(DocumentoXML& documento, pugi::xml_node padreXML) override;
    void leerXML(const std::string& nombreLeido, pugi::xml_node elemento) override;
    void escribirPDFZenda(DocumentoPDFZenda& documento) override;

protected:
    const std::vector<PropiedadReal>& propiedadesReales() const override;
    float* campoReal(const std::string& propiedad) override;

private:
    float tImpulsion = 80;   // ºC
    std::string equipo = "Sin definir";
    std::string acumulador = "ninguno";
};
