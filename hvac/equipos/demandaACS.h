#pragma once

#include "ElementoHVAC.h"

// One domestic hot-water demand: the daily consumption per unit of its multiplier, the
// use and mains-water temperatures and the name of its daily profile. A new demand's
// consumption follows the building's habitable area and type.
class demandaACS : public ElementoHVAC {
public:
    static constexpr unsigned char codigo = 87;

    explicit demandaACS(const std::string& nombre);

    // Litres per day of the whole demand: the consumption times the multiplier.
    float dameConsumoDiarioTotal() const { return conACSDiario * multiplicador; }

    void dameTexto(const std::string& propiedad, std::string& valor) override;
    void dameReal(const std::string& propiedad, float& valor) override;
    void ponTexto(const std::string& propiedad, const std::string& valor) override;
    std::optional<Rango> dameRango(const std::string& propiedad) const override;
    void escribirXML(DocumentoXML& documento, pugi::xml_node padreXML) override;
    void escribirXMLDatos(DocumentoXML& documento, pugi::xml_node padreXML, unsigned char conPrefijo) override;

protected:
    const std::vector<PropiedadReal>& propiedadesReales() const override;
    float* campoReal(const std::string& propiedad) override;

private:
    float conACSDiario;        // l/day per unit of the multiplier
    float multiplicador = 1;
    float TUso = 60;           // ºC
    float Tred;                // ºC
    std::string perfilDiario = "Demanda_Hor";
};

// The 24 hourly fractions of a daily profile; nothing fills or writes them.
class Perfil_Diario : public ElementoHVAC {
public:
    static constexpr unsigned char codigo = 88;

    explicit Perfil_Diario(const std::string& nombre);

private:
    float fHoraria[24] = {};
};
