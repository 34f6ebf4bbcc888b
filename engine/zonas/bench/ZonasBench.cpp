// Annual heat extraction of generated buildings of n zones: standard factors (object
// building) and factors of their own fitted first (reference building, floor weight 0); the
// radiant exchange of those factors alone.
#include "engine/nucleo/RegistroCalculo.h"
#include "engine/nucleo/ValoresPorDefecto.h"
#include "engine/zonas/ExtraccionCalor.h"
#include "engine/zonas/FactoresPropios.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <vector>

using namespace holva;

namespace {

constexpr int horasAno = 8760;

const ValoresPorDefecto& defectos() {
    static ValoresPorDefecto d(ZENDA_DEFECTOS);
    return d;
}

// Six surfaces of a box room with responses decaying at different rates.
std::vector<FactoresPropios::Superficie> caja(int nT) {
    std::vector<FactoresPropios::Superficie> s;
    for (int e = 0; e < 6; ++e) {
        std::vector<float> r3(static_cast<size_t>(nT)), r4(static_cast<size_t>(nT));
        for (int t = 0; t < nT; ++t) {
            r3[size_t(t)] = 0.02f * std::pow(0.7f, float(t));
            r4[size_t(t)] = 0.15f * std::pow(0.4f + 0.05f * float(e), float(t));
        }
        s.push_back({e < 2 ? 25.0f : 15.0f, e == 5, r3, r4});
    }
    return s;
}

struct Zonas {
    RegistroCalculo registro;
    std::vector<std::unique_ptr<FactoresPonderacion>> factores;
    std::vector<std::unique_ptr<ExtraccionCalor>> extracciones;
};

void crearZonas(int nZonas, bool propios, Zonas& zonas) {
    const auto& d = defectos();
    for (int z = 0; z < nZonas; ++z) {
        zonas.factores.push_back(std::make_unique<FactoresPonderacion>(d.maxDen, d.maxNum));
        zonas.factores.back()->ponEstandar(300.0f, 25.0f, 40.0f);
        if (propios) {
            FactoresPropios f(caja(d.nintWF), d.nintWF, d);
            const std::vector<float> reparto(6, 1.0f / 6.0f);
            f.calcular(*zonas.factores.back(), reparto, reparto, [] { return 1.0f; }, "Z", zonas.registro);
        }
        zonas.extracciones.push_back(std::make_unique<ExtraccionCalor>(*zonas.factores.back(), horasAno, 25.0f, 40.0f));
        std::vector<float> carga(horasAno);
        for (int t = 0; t < horasAno; ++t) carga[size_t(t)] = 400.0f * std::sin(float(t) * 0.26f) - 600.0f;
        zonas.extracciones.back()->ponCarga(carga);
    }
}

void anoDeZonas(benchmark::State& estado, bool propios) {
    const int nZonas = int(estado.range(0));
    for (auto _ : estado) {
        Zonas zonas;
        crearZonas(nZonas, propios, zonas);
        for (int t = 0; t < horasAno; ++t)
            for (auto& zona : zonas.extracciones) {
                zona->acoplarAireEstandar(t, 21.0f, 8.0f, 1200.0f, 0.01f);
                zona->calcularHora(t, 21.0f, {20.0f, 25.0f, 5000.0f, -5000.0f});
            }
        benchmark::DoNotOptimize(zonas.extracciones.back()->dameCargaSistema(horasAno - 1));
    }
    estado.SetComplexityN(nZonas);
}

// The building's coupling rounds of each hour with factors of the zones' own: the
// conductances repeat from round to round while the gains from the neighbours settle.
void RondasAcoplePropio(benchmark::State& estado) {
    const int nZonas = int(estado.range(0));
    constexpr int rondas = 8;
    const std::vector<float> conductancias{60.0f, 55.0f, 50.0f};
    for (auto _ : estado) {
        estado.PauseTiming();
        Zonas zonas;
        crearZonas(nZonas, true, zonas);
        estado.ResumeTiming();
        for (int t = 0; t < horasAno; ++t)
            for (int r = 0; r < rondas; ++r)
                for (auto& zona : zonas.extracciones) {
                    zona->acoplarAirePropio(t, 200.0f + 100.0f / float(r + 1), conductancias, 30.0f);
                    zona->calcularHora(t, 21.0f, {20.0f, 25.0f, 5000.0f, -5000.0f});
                }
        benchmark::DoNotOptimize(zonas.extracciones.back()->dameCargaSistema(horasAno - 1));
    }
    estado.SetComplexityN(nZonas);
}

// The radiant exchange of the box alone, each surface excited in turn (resolved afresh,
// without the memory of zones alike).
void Intercambio(benchmark::State& estado) {
    const int nT = int(estado.range(0));
    const auto superficies = caja(nT);
    for (auto _ : estado) {
        FactoresPropios f(superficies, nT, defectos());
        for (int n = 0; n < int(superficies.size()); ++n) f.resolverIntercambio(n);
        benchmark::DoNotOptimize(f.dameRespuesta(0, 0, nT - 1));
    }
}

void Objeto(benchmark::State& estado) { anoDeZonas(estado, false); }
void Referencia(benchmark::State& estado) { anoDeZonas(estado, true); }

}  // namespace

BENCHMARK(Objeto)->Arg(10)->Arg(30)->Arg(100)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);
BENCHMARK(Intercambio)->Arg(48)->Arg(200)->Unit(benchmark::kMicrosecond);
BENCHMARK(Referencia)->Arg(10)->Arg(30)->Arg(100)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);
BENCHMARK(RondasAcoplePropio)->Arg(10)->Arg(100)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);
