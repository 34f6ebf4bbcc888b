#pragma once

#include "SistemaBase.h"

// The domestic hot-water system: its generators (the equipment list), an optional storage
// tank ("ninguno": none), the demands it serves, the supply temperature, the share of the
// demand covered by solar energy and the minimum solar contribution required.
class SIS_Acs : public SistemaBase {
public:
    static constexpr unsigned char codigo = 82;

    explicit SIS_Acs(const std::string& nombre);

    void anadirDemandaACS(const std::string& demanda) { demandasACS.push_back(demanda); }
    void borrarDemandasACS() { demandasACS.clear(); }
    int dameNumeroDemandasACS() override { return static_cast<int>(demandasACS.size()); }
    std::string dameNombreDemandaACS(int i) override { return demandasACS.at(i); }
    // The minimum solar contribution of the first generator and demand (percent).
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
    // The row of the "Contribución solar" table.
    void escribirPDFZendaACS(DocumentoPDFZenda& documento) override;
    void nombresSinResolver(ListaTextos& faltan) override;

protected:
    const std::vector<PropiedadReal>& propiedadesReales() const override;
    float* campoReal(const std::string& propiedad) override;

private:
    float porcentajeES = 0;               // %
    float tImpulsion = 60;                // ºC
    float contribucionSolarMinima = 70;   // %
    ListaTextos demandasACS;
};
