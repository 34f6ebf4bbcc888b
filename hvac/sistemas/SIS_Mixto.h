#pragma once

#include "SistemaConUnidades.h"

// A system whose generators give both domestic hot water and space heating: it serves
// hot-water demands as the hot-water system does and heats its zones through terminal
// units.
class SIS_Mixto : public SistemaConUnidades {
public:
    static constexpr unsigned char codigo = 83;

    explicit SIS_Mixto(const std::string& nombre);

    void anadirDemandaACS(const std::string& demanda) { demandasACS.push_back(demanda); }
    void borrarDemandasACS() { demandasACS.clear(); }
    int dameNumeroDemandasACS() override { return static_cast<int>(demandasACS.size()); }
    std::string dameNombreDemandaACS(int i) override { return demandasACS.at(i); }
    int calcularContribucionSolarMinima();

    void dameTexto(const std::string& propiedad, std::string& valor) override;
    void dameReal(const std::string& propiedad, float& valor) override;
    void dameEntero(const std::string& propiedad, int& valor) override;
    // A refused solar share falls back to the minimum solar contribution computed then.
    void ponTexto(const std::string& propiedad, const std::string& valor) override;
    void escribirXML(DocumentoXML& documento, pugi::xml_node padreXML) override;
    void escribirXMLSistema(DocumentoXML& documento, pugi::xml_node padreXML) override;
    void leerXML(const std::string& nombreLeido, pugi::xml_node elemento) override;
    void escribirPDFZenda(DocumentoPDFZenda& documento) override;
    void escribirPDFZendaACS(DocumentoPDFZenda& documento) override;
    void nombresSinResolver(ListaTextos& faltan) override;

protected:
    const std::vector<PropiedadReal>& propiedadesReales() const override;
    float* campoReal(const std::string& propiedad) override;

private:
    float porcentajeES = 0;               // %
    float tImpulsionACS = 50;             // ºC
    float tImpulsionCal = 80;             // ºC
    float contribucionSolarMinima = 70;   // %
    ListaTextos demandasACS;
    std::string equipo = "sin definir";
};
