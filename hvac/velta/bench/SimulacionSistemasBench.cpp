// A year of the systems simulation: zones served by split heat pumps with a correction
// curve, hot water through a boiler.
#include <benchmark/benchmark.h>

#include "hvac/velta/SimulacionSistemas.h"

#include <cmath>

#include <pugixml.hpp>

namespace {

// One system with its own heat pump per zone, its zone named Z0, Z1 and so on to match the names
// the benchmark gives, plus a last system without zones whose boiler makes the hot water.
DescripcionSistemas descripcion(int zonas) {
    DescripcionSistemas d;
    d.energias["Electricidad"] = {2.603, 0.649};
    d.energias["GasNatural"] = {1.011, 0.204};
    pugi::xml_document x;
    x.load_string("<CurvaComportamiento nombre=\"ct\"><numeroVariablesIndependientes>1</numeroVariablesIndependientes>"
                  "<nombreVI_1>Text</nombreVI_1><coeficientes>\"1.14;-0.02\"</coeficientes>"
                  "<exponentes>\"1\"</exponentes></CurvaComportamiento>");
    d.curvas.emplace("ct", CurvaCorreccion::leer(x.first_child()));
    for (int i = 0; i < zonas; ++i) {
        DescripcionSistemas::Sistema s;
        s.zonas = {"Z" + std::to_string(i)};
        s.equipos = {{"EQ_ED_AireAire_BDC", "EQ_S",
                      {{"capCalNom", "4"}, {"conCalNom", "1.1"}, {"capTotRefNom", "3.5"}, {"conRefNom", "1.17"},
                       {"conCal_T", "ct"}}}};
        d.sistemas.push_back(s);
    }
    DescripcionSistemas::Sistema acs;
    acs.equipos = {{"EQ_Caldera", "EQ_C", {{"capNom", "24"}, {"renNom", "0.9"}, {"tipoEnergia", "GasNatural"}}}};
    acs.demandas = {{120, 1, 60, 12}};
    d.sistemas.push_back(acs);
    return d;
}

void SimulacionAnual(benchmark::State& estado) {
    const int n = static_cast<int>(estado.range(0));
    const DescripcionSistemas d = descripcion(n);
    ZonasCarga zonas;
    for (int i = 0; i < n; ++i) {
        ZonasCarga::Zona z;
        z.nombre = "Z" + std::to_string(i);
        // Positive in the first half of the year (cooling) and negative in the second (heating);
        // the 2 kW peak stays below the nominal 3.5 and 4 kW.
        for (int h = 0; h < ZonasCarga::horas; ++h) z.carga[h] = float(2000 * std::sin(h * 2 * M_PI / 8760));
        zonas.zonas.push_back(z);
    }
    std::vector<float> temperatura(ZonasCarga::horas);
    // From 5 ºC at hour 0 to 25 ºC at mid-year, where the curve 1.14 - 0.02·T gives 1.04 and 0.64.
    for (int h = 0; h < ZonasCarga::horas; ++h) temperatura[h] = float(15 - 10 * std::cos(h * 2 * M_PI / 8760));
    for (auto _ : estado) {
        // A new simulation in each pass, so construction is timed too and no balance carries over.
        SimulacionSistemas s(d, temperatura);
        s.simular(zonas);
        benchmark::DoNotOptimize(s.dameTotal().final);
    }
    // Throughput in zone-hours: 2 zones count 17520 per pass, and the hot water adds none.
    estado.SetItemsProcessed(estado.iterations() * n * ZonasCarga::horas);
}
BENCHMARK(SimulacionAnual)->Arg(2)->Arg(20)->Arg(100)->Unit(benchmark::kMillisecond);

}  // namespace
