#pragma once

#include "UnidadesTerminales.h"

// The indoor unit of a direct-expansion multi-split installation: cooling and heating
// capacities, supply and outdoor airflows and thermostat band.
class UT_ED_UnidadInterior : public UnidadesTerminales {
public:
    static constexpr unsigned char codigo = 86;

    explicit UT_ED_UnidadInterior(const std::string& nombre);

protected:
    const std::vector<PropiedadReal>& propiedadesReales() const override;
    float* campoReal(const std::string& propiedad) override;
    const char* etiquetaXML() const override { return "UT_ED_UnidadInterior"; }
    ListaTextos hijosEscritos() const override {
        return {"zona", "capTotRefNom", "capSenRefNom", "capCalNom", "vImpulsionNom", "vVentilacion", "dtTermostato",
                "multiplicador"};
    }
    // The airflow before the capacities and the outdoor airflow, whose bound it is.
    ListaTextos hijosLeidos() const override {
        return {"vImpulsionNom", "zona", "capTotRefNom", "capSenRefNom", "capCalNom", "vVentilacion", "dtTermostato",
                "multiplicador"};
    }
    ListaTextos propiedadesCopia() const override {
        return {"capTotRefNom", "capSenRefNom", "capCalNom", "vImpulsionNom", "vVentilacion", "dtTermostato",
                "multiplicador"};
    }
    void escribirPDFFilas(DocumentoPDFZenda& documento) override;

private:
    float capTotRefNom = 4;   // kW
    float capSenRefNom;       // kW
    float capCalNom = 4;      // kW
    float vImpulsionNom;      // m³/h
    float vVentilacion = 0;   // m³/h
    float dtTermostato = 1;   // ºC
};
