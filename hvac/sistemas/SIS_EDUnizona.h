#pragma once

#include "SistemaBase.h"

// A system that conditions one zone with one equipment and supplies it a ventilation
// airflow; it marks its space heated and/or cooled by the kind of its equipment.
class SIS_EDUnizona : public SistemaBase {
public:
    static constexpr unsigned char codigo = 76;

    explicit SIS_EDUnizona(const std::string& nombre);

    void dameTexto(const std::string& propiedad, std::string& valor) override;
    void ponTexto(const std::string& propiedad, const std::string& valor) override;
    float dameVentilacion() override { return vVentilacion; }
    // Heated and/or cooled by the equipment's kind; the airflow is added whatever the marks.
    void marcarZonasAcondicionadas() override;
    // Whether the equipment of the project list heats and cools.
    void dameServicios(bool& calefaccion, bool& refrigeracion);
    void escribirXML(DocumentoXML& documento, pugi::xml_node padreXML) override;
    void escribirXMLSistema(DocumentoXML& documento, pugi::xml_node padreXML) override;
    void leerXML(const std::string& nombreLeido, pugi::xml_node elemento) override;
    void escribirPDFZenda(DocumentoPDFZenda& documento) override;
    // The equipment is looked for in the project, user and reference lists.
    void nombresSinResolver(ListaTextos& faltan) override;

protected:
    const std::vector<PropiedadReal>& propiedadesReales() const override;
    float* campoReal(const std::string& propiedad) override;

private:
    float vVentilacion = 0;   // m³/h
    std::string zona;
    std::string equipo;
};
