// Cost of opening a project as the programs do (LectorProyecto: library, polygons, floors,
// spaces, walls, windows and ground slabs with their groups' areas and perimeters) and
// writing it back, for 300, 1,000 and 4,000 spaces: the bundled example's floor (two spaces,
// eleven walls, two windows) repeated as floors stacked in towers. The cost per space
// should stay the same as the project grows. Each iteration also reports the page faults
// of its reading and writing (the heap is marked for huge pages, as in the programs that
// open projects); the reading is also timed alone. Closing the project
// (emptying the building and every list) should cost in proportion to what it holds as well.
#include "ProyectoBench.h"

#include "app/EscritorProyecto.h"
#include "app/LectorProyecto.h"
#include "model/Edificio.h"

#include <benchmark/benchmark.h>

#include <sys/resource.h>

namespace {

// Page faults of the process so far.
long fallosPagina() {
    rusage uso{};
    getrusage(RUSAGE_SELF, &uso);
    return uso.ru_minflt + uso.ru_majflt;
}

// What an iteration times: the opening, the opening and the writing, or the writing of a
// project opened beforehand.
enum class Tramo { abrir, abrirYEscribir, escribir };

// Each iteration opens the project in a context of its own and, but for `Tramo::abrir`,
// writes it back; the page faults of the timed work are reported beside the time.
void abrirProyecto(benchmark::State& estado, Tramo tramo) {
    const int espacios = static_cast<int>(estado.range(0));
    const std::string fichero = bench::escribirProyectoGenerado(espacios);
    const std::string salida = (bench::carpetaBench() / "Datos" / "NewBDL.inp").string();
    for (auto _ : estado) {
        estado.PauseTiming();
        auto iteracion = std::make_unique<bench::Iteracion>();
        long fallosAntes = fallosPagina();
        if (tramo != Tramo::escribir) estado.ResumeTiming();
        LectorProyecto lector(*iteracion->proyecto, *dameDirectorios());
        if (!lector.leerProyecto(fichero)) estado.SkipWithError("el proyecto no se ha le\xED" "do entero");
        if (tramo == Tramo::escribir) {
            fallosAntes = fallosPagina();
            estado.ResumeTiming();
        }
        if (tramo != Tramo::abrir) {
            EscritorProyecto escritor(*iteracion->proyecto, *dameDirectorios());
            benchmark::DoNotOptimize(escritor.escribirProyecto(salida, 0));
        }
        estado.PauseTiming();
        estado.counters["fallosPagina"] = static_cast<double>(fallosPagina() - fallosAntes);
        estado.counters["espacios"] = Edificio::dameInstancia("Edificio")->dameNumeroHijos() * 2.0;
        estado.counters["mensajes"] = static_cast<double>(iteracion->mensajes());
        iteracion.reset();
        estado.ResumeTiming();
    }
}

void BM_AbrirYEscribirProyecto(benchmark::State& estado) { abrirProyecto(estado, Tramo::abrirYEscribir); }

// The reading alone, as the programs open a project.
void BM_AbrirProyecto(benchmark::State& estado) { abrirProyecto(estado, Tramo::abrir); }

// The writing alone: the engine input of a project opened beforehand.
void BM_EscribirProyecto(benchmark::State& estado) { abrirProyecto(estado, Tramo::escribir); }

void BM_CerrarProyecto(benchmark::State& estado) {
    const std::string fichero = bench::escribirProyectoGenerado(static_cast<int>(estado.range(0)));
    for (auto _ : estado) {
        estado.PauseTiming();
        auto iteracion = std::make_unique<bench::Iteracion>();
        LectorProyecto lector(*iteracion->proyecto, *dameDirectorios());
        if (!lector.leerProyecto(fichero)) estado.SkipWithError("el proyecto no se ha le\xED" "do entero");
        estado.counters["espacios"] = Edificio::dameInstancia("Edificio")->dameNumeroHijos() * 2.0;
        estado.ResumeTiming();
        iteracion->proyecto->cerrar();
        estado.PauseTiming();
        iteracion.reset();
        estado.ResumeTiming();
    }
}

}  // namespace

BENCHMARK(BM_EscribirProyecto)->Arg(300)->Arg(1'000)->Arg(4'000)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_CerrarProyecto)->Arg(1'000)->Arg(4'000)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_AbrirYEscribirProyecto)->Arg(300)->Arg(1'000)->Arg(4'000)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_AbrirProyecto)->Arg(300)->Arg(1'000)->Arg(4'000)->Unit(benchmark::kMillisecond)->Iterations(1);

int main(int argc, char** argv) { return bench::ejecutar(argc, argv); }
