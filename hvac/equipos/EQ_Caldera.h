#pragma once

#include "Equipos.h"

// A boiler, electric or burning a fuel: nominal capacity and efficiency, energy type and
// the factors of capacity and efficiency against supply temperature and part load.
class EQ_Caldera : public Equipos {
public:
    static constexpr unsigned char codigo = 68;

    explicit EQ_Caldera(const std::string& nombre);

    void dameTexto(const std::string& propiedad, std::string& valor) override;
    void ponTexto(const std::string& propiedad, const std::string& valor) override;
    void escribirXMLDatos(DocumentoXML& documento, pugi::xml_node padreXML, unsigned char conPrefijo) override;
    void leerXML(const std::string& nombreLeido, pugi::xml_node elemento) override;
    void escribirPDFZenda(DocumentoPDFZenda& documento) override;

protected:
    ListaTextos propiedadesCopia() const override;
    const std::vector<PropiedadReal>& propiedadesReales() const override;
    const std::vector<PropiedadCurva>& propiedadesCurva() const override;
    float* campoReal(const std::string& propiedad) override;

private:
    std::string tipoEnergia = "Electricidad";
    float capNom = 11;     // kW
    float renNom = 0.92f;
};
