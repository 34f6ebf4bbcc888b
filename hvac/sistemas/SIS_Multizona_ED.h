#pragma once

#include "SistemaConUnidades.h"

// A multizone direct-expansion installation for dwellings: one equipment (the outdoor
// unit) and indoor terminal units, each serving one zone with its ventilation airflow.
class SIS_Multizona_ED : public SistemaConUnidades {
public:
    static constexpr unsigned char codigo = 78;

    explicit SIS_Multizona_ED(const std::string& nombre);

    void dameTexto(const std::string& propiedad, std::string& valor) override;
    void ponTexto(const std::string& propiedad, const std::string& valor) override;
    // The unit's "vVentilacion" text read into a range-checked value (0 when the unit is
    // missing or gives no number).
    float dameVentilacionUnidad(int i) override;
    void escribirXML(DocumentoXML& documento, pugi::xml_node padreXML) override;
    void escribirXMLSistema(DocumentoXML& documento, pugi::xml_node padreXML) override;
    void leerXML(const std::string& nombreLeido, pugi::xml_node elemento) override;
    void escribirPDFZenda(DocumentoPDFZenda& documento) override;

protected:
    SIS_Multizona_ED(const std::string& nombre, unsigned char codigoClase, const char* grupoClase,
                     const char* ambitoClase);
    // What the heat-recovery form adds: its element name, VELTA name and multiplier,
    // airflow bound and rows.
    virtual const char* etiquetaXML() const { return "SIS_MULTIZONA_ED"; }
    virtual std::string nombreVELTA() const { return "S_" + nombre; }
    virtual void escribirMultiplicadorVELTA(pugi::xml_node sistema);
    virtual float maximoVentilacion() const { return 1e20f; }
    virtual void escribirPDFRecuperacion(DocumentoPDFZenda&) {}

    std::string equipo = "Sin Definir";
};

// The form for non-residential buildings, with a heat-recovery setting ("No tiene": none).
class SIS_Multizona_ED2 : public SIS_Multizona_ED {
public:
    static constexpr unsigned char codigo = 80;

    explicit SIS_Multizona_ED2(const std::string& nombre);

    void dameTexto(const std::string& propiedad, std::string& valor) override;
    void ponTexto(const std::string& propiedad, const std::string& valor) override;
    void escribirXML(DocumentoXML& documento, pugi::xml_node padreXML) override;
    void leerXML(const std::string& nombreLeido, pugi::xml_node elemento) override;

protected:
    const char* etiquetaXML() const override { return "SIS_MULTIZONA_ED2"; }
    std::string nombreVELTA() const override { return nombre; }
    void escribirMultiplicadorVELTA(pugi::xml_node sistema) override;
    float maximoVentilacion() const override { return 1e18f; }
    void escribirPDFRecuperacion(DocumentoPDFZenda& documento) override;

private:
    std::string recuperacionCalor = "No tiene";
};
