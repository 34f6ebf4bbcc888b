#pragma once

#include "reports/InformesProyecto.h"

// The pictures of the reports drawn with the chart layer offscreen.
class GraficosInformeQt : public GraficosInforme {
public:
    static constexpr int ancho = 600;   // pixels of a saved chart
    static constexpr int alto = 400;

    // Heating and cooling of the building as shares of its total demand, against the
    // reference's: an object bar is red when not below its reference, green otherwise.
    bool guardarGraficoEdificio(const ResultadosZenda& resultados,
                                const std::string& ruta) override;
};
