#pragma once

#include "Grafico.h"
#include "reports/InformesProyecto.h"
#include "results/ResEdificioZenda.h"

// The pictures of the reports drawn with the chart layer offscreen.
class GraficosInformeQt : public GraficosInforme {
public:
    // Pixels of the building chart: at the report's scale 0.5 it fits under the verdict
    // and the note that qualifies it.
    static constexpr int ancho = 560;
    static constexpr int alto = 220;

    // Heating and cooling of the building as shares of its total demand, against the
    // reference's: an object bar is red when not below its reference, green otherwise.
    // The same chart as the building form shows it, value axis up to 1.1 times the
    // largest bar.
    static Grafico graficoEdificio(const ResEdificioZenda& edificio);
    static Grafico graficoEdificio(const ResEdificioZenda::Grafico& g);
    // The value axis' title: what its 100 % stands for (`total` kWh/m² a year).
    static std::string tituloEjeEdificio(float total);
    bool guardarGraficoEdificio(const ResultadosZenda& resultados,
                                const std::string& ruta) override;
};
