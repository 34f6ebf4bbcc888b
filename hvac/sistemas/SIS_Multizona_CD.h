#pragma once

#include "SistemaConUnidades.h"

// A multizone ducted all-air installation: one central equipment supplies air through
// air-supply terminal units to several zones; the outdoor-air flow is shared among the
// zones in proportion to their supply airflow.
class SIS_Multizona_CD : public SistemaConUnidades {
public:
    static constexpr unsigned char codigo = 79;

    explicit SIS_Multizona_CD(const std::string& nombre);

    void dameTexto(const std::string& propiedad, std::string& valor) override;
    void ponTexto(const std::string& propiedad, const std::string& valor) override;
    // Supply airflows (m³/h) of the units as their one-decimal texts give them; a unit
    // that is missing or gives no number counts 0. Sums in single precision.
    float dameCaudalImpulsionTotal() override;
    float dameCaudalImpulsionZona(const std::string& zona) override;
    float dameCaudalImpulsionUnidad(int i) override;
    int dameNumeroUnidadesZona(const std::string& zona) override;
    // The outdoor-air flow times the zone's share of the total; 0 when the total is 0.
    float dameVentilacionProporcional(float caudalZona, float caudalTotal) override;
    void escribirXML(DocumentoXML& documento, pugi::xml_node padreXML) override;
    void escribirXMLSistema(DocumentoXML& documento, pugi::xml_node padreXML) override;
    void leerXML(const std::string& nombreLeido, pugi::xml_node elemento) override;
    void escribirPDFZenda(DocumentoPDFZenda& documento) override;

protected:
    SIS_Multizona_CD(const std::string& nombre, unsigned char codigoClase, const char* grupoClase,
                     const char* ambitoClase);
    const std::vector<PropiedadReal>& propiedadesReales() const override;
    float* campoReal(const std::string& propiedad) override;
    // The supply airflow of the unit of that name.
    float caudalUnidad(const std::string& unidad) const;
    // The zone of the unit of that name ("" when missing).
    static std::string zonaDe(const std::string& unidad);

    float vVentilacion = 0;   // m³/h
    std::string zonaControl = "Sin Definir";
    std::string equipo = "Sin Definir";
};
