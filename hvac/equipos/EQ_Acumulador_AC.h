#pragma once

#include "Equipos.h"

// A hot-water storage tank: volume, heat-loss coefficient, set points and the mains and
// surroundings temperatures. Systems name it in their own tank field.
class EQ_Acumulador_AC : public Equipos {
public:
    static constexpr unsigned char codigo = 74;

    explicit EQ_Acumulador_AC(const std::string& nombre);

    // True when a project system names this tank in its tank field.
    bool estaEnUso() override;
    void escribirXMLDatos(DocumentoXML& documento, pugi::xml_node padreXML, unsigned char conPrefijo) override;
    void leerXML(const std::string& nombreLeido, pugi::xml_node elemento) override;
    void escribirPDFZenda(DocumentoPDFZenda& documento) override;

protected:
    ListaTextos propiedadesCopia() const override;
    const std::vector<PropiedadReal>& propiedadesReales() const override;
    float* campoReal(const std::string& propiedad) override;

private:
    float volumen = 100;             // l
    float UA = 1;
    float tConsignaBaja = 60;        // ºC
    float tConsignaAlta = 80;        // ºC
    float temperaturaEntrada = 15;   // ºC
    float temperaturaAmbiente = 25;  // ºC
};
