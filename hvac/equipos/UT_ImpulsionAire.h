#pragma once

#include "UnidadesTerminales.h"

// An air-supply outlet of a ducted all-air installation: its nominal supply airflow and
// its share of the ventilation air.
class UT_ImpulsionAire : public UnidadesTerminales {
public:
    static constexpr unsigned char codigo = 85;

    explicit UT_ImpulsionAire(const std::string& nombre);

protected:
    const std::vector<PropiedadReal>& propiedadesReales() const override;
    float* campoReal(const std::string& propiedad) override;
    const char* etiquetaXML() const override { return "UT_ImpulsionAire"; }
    ListaTextos hijosEscritos() const override { return {"zona", "vImpulsionNom", "multiplicador"}; }
    ListaTextos hijosLeidos() const override { return {"vImpulsionNom", "zona", "multiplicador"}; }
    ListaTextos propiedadesCopia() const override { return {"vImpulsionNom", "multiplicador"}; }
    void escribirPDFFilas(DocumentoPDFZenda& documento) override;

private:
    float vImpulsionNom = 1200;         // m³/h
    float dtTermostato = 0;             // ºC, shown only
    float proporcionvVentilacion = 0;   // never left undefined
};
