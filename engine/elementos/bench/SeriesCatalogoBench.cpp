// Deriving the transfer functions of the shipped catalogue's closures: each closure
// alone, and a building whose walls share them (with and without the shared cache).
#include "common/LeerBDL.h"
#include "engine/conduccion/SeriesConduccion.h"
#include "engine/elementos/CapasMuro.h"
#include "engine/nucleo/Global2.h"
#include "engine/nucleo/ValoresPorDefecto.h"

#include <benchmark/benchmark.h>

using namespace holva;

namespace {

struct Cerramiento {
    CapasConstruccion capas;
    float u;
};

const std::vector<Cerramiento>& cerramientos() {
    static const std::vector<Cerramiento> lista = [] {
        Global2 global;
        const ValoresPorDefecto defectos(ZENDA_DEFECTOS);
        const LeerBDL catalogo(ZENDA_CATALOGO);
        LeerBDL recorrido = catalogo;
        recorrido.rebobinar();
        std::vector<Cerramiento> r;
        std::string nombre;
        while (recorrido.leerSiguienteNombre("LAYERS", nombre)) {
            CapasMuro capas =
                CapasMuro::leer(global, defectos, catalogo, "\"" + nombre + "\"", nombre, false, 20);
            const float u = capas.dameU();
            capas.prepararModelo(0.01f);
            r.push_back({capas.paraModelo(), u});
        }
        return r;
    }();
    return lista;
}

AjusteConduccion ajuste() {
    static const ValoresPorDefecto defectos(ZENDA_DEFECTOS);
    return ajusteDeDefectos(defectos, 3600.0f, 3600.0f);
}

void CatalogoCompleto(benchmark::State& estado) {
    Global2 global;
    const auto& lista = cerramientos();
    for (auto _ : estado)
        for (const auto& c : lista) benchmark::DoNotOptimize(derivarSeriesConduccion(global, c.capas, c.u, ajuste()));
    estado.counters["cerramientos"] = double(lista.size());
}
BENCHMARK(CatalogoCompleto)->Unit(benchmark::kMillisecond);

// A building of 400 walls over the catalogue's closures.
void EdificioDeMuros(benchmark::State& estado) {
    Global2 global;
    const auto& lista = cerramientos();
    const bool compartidas = estado.range(0) != 0;
    for (auto _ : estado) {
        CatalogoFuncionesTransferencia catalogo;
        for (int muro = 0; muro < 400; ++muro) {
            const auto& c = lista[size_t(muro) % lista.size()];
            if (compartidas)
                benchmark::DoNotOptimize(catalogo.dame(global, c.capas, c.u, ajuste()));
            else
                benchmark::DoNotOptimize(derivarSeriesConduccion(global, c.capas, c.u, ajuste()));
        }
    }
}
BENCHMARK(EdificioDeMuros)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
