// A year of the surface balance of one wall, periodic: a three-layer wall's fitted series
// and a heavy element's long history. The memories are emptied so that every run calculates.
#include "engine/conduccion/FuncTran.h"
#include "engine/conduccion/MemoriaCalculos.h"
#include "engine/conduccion/SeriesConduccion.h"
#include "engine/conduccion/tests/ConduccionPrueba.h"
#include "engine/nucleo/Global2.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

using namespace holva;

namespace {

constexpr int horas = 8760;

// The three-layer wall's fitted series.
SeriesConduccion seriesMuro() {
    Global2 global;
    const CapasConstruccion capas = prueba::muroTresCapas();
    return derivarSeriesConduccion(global, capas, prueba::transmitancia(capas), prueba::ajusteMuro());
}

// Argument 0 runs the fitted wall and any other the long history. Series and excitations are built
// before the timed loop, so their cost is not measured.
void BalanceAnual(benchmark::State& estado) {
    const SeriesConduccion s = estado.range(0) == 0 ? seriesMuro() : prueba::seriesLargas();
    std::vector<float> solar(horas), exterior(horas), interior(horas, 20.0f), hc(horas), hr(horas, 4.5f),
        cero(horas, 0.0f), absortancia(horas, 0.6f);
    for (int i = 0; i < horas; ++i) {
        // The daily wave peaks at hour 6, with solar 500 and film 18, and bottoms at hour 18, with
        // solar cut to 0 and film 12.
        const float dia = float(std::sin(2 * 3.14159265 * i / 24));
        solar[size_t(i)] = std::max(0.0f, 500.0f * dia);
        exterior[size_t(i)] = 10.0f + 8.0f * dia + 6.0f * float(std::sin(2 * 3.14159265 * i / horas));
        hc[size_t(i)] = 15.0f + 3.0f * dia;
    }
    std::vector<float> q(horas);
    for (auto _ : estado) {
        // This stays inside the loop because a second pass with equal inputs could otherwise be
        // answered from memory. Emptying and building the FuncTran are therefore timed as well.
        MemoriaCalculos::vaciarTodas();
        FuncTran f(horas, 4, 12);
        f.ponCoeficientes(s.n, s.x.data(), s.y.data(), s.z.data(), s.d.data());
        f.ponAbsortanciasHorarias(absortancia.data(), 0.6f);
        f.ponCoeficientesPelicula(hc.data(), hr.data(), hc.data(), hr.data());
        f.ponExcitaciones(horas, solar.data(), cero.data(), exterior.data(), exterior.data(), cero.data(),
                          cero.data(), interior.data(), interior.data());
        // Temperatures are left at their default of being asked for, so the measured time includes
        // them although only a flux is read.
        f.calcular(true);
        f.dameFlujoCara1(q.data());
        benchmark::DoNotOptimize(q.data());
    }
    // Reports the number of coefficients beside the time, so the two cases can be compared by
    // length of history.
    estado.counters["terminos"] = s.n;
}
BENCHMARK(BalanceAnual)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
