/*
 * Declares the hot-water terminal unit, whose lists of names steer the XML and copy loops of the
 * base class.
 */
#pragma once

#include "UnidadesTerminales.h"

// A terminal unit fed with hot water, rated by its capacity and thermostat band.
class UT_AguaCaliente : public UnidadesTerminales {
public:
    // The constructor stores it in tipo, which copiarAProyecto compares before copying.
    static constexpr unsigned char codigo = 84;

    explicit UT_AguaCaliente(const std::string& nombre);

    void dameReal(const std::string& propiedad, float& valor) override;

protected:
    const std::vector<PropiedadReal>& propiedadesReales() const override;
    float* campoReal(const std::string& propiedad) override;
    const char* etiquetaXML() const override { return "UT_AguaCaliente"; }
    ListaTextos hijosEscritos() const override { return {"zona", "capNom", "dtTermostato", "multiplicador"}; }
    ListaTextos hijosLeidos() const override { return {"capNom", "dtTermostato", "zona", "multiplicador"}; }
    // The zone is left out, so a copy does not take over the source's zone.
    ListaTextos propiedadesCopia() const override { return {"capNom", "dtTermostato", "multiplicador"}; }
    void escribirPDFFilas(DocumentoPDFZenda& documento) override;

private:
    // The initial 4 and 1 also stand in the rows of propiedadesReales; change them together.
    float capNom = 4;         // kW
    float dtTermostato = 1;   // ºC
};
