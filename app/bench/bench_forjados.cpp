// Cost of the check that every space's ceiling and floor is held once, where it weighs: in
// every save, "Calcular" and report the project is written and each space's sides checked.
// The projects are realistic ones of 1,000 and 4,000 spaces: the bundled example's floor
// stacked in towers, with the slabs the derivation lays between the storeys (each room's
// floor names the room under it, a roof only on top) and the ground floors. Writing 4,000
// should cost within five times what writing 1,000 does. The derivation that lays them is
// timed too, for a whole tower, as "Crear Forjados Automáticos" on every floor would.
#include "ProyectoBench.h"

#include "app/EscritorProyecto.h"
#include "app/LectorProyecto.h"
#include "climate/Defectos.h"
#include "model/DerivacionForjados.h"
#include "model/Edificio.h"
#include "model/FaltasForjados.h"
#include "model/Espacio.h"
#include "model/Planta.h"
#include "model/Poligono.h"
#include "model/bdPoligonos.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <map>
#include <vector>

namespace {

std::vector<Planta*> plantas() {
    std::vector<Planta*> v;
    Edificio* e = Edificio::dameInstancia("Edificio");
    for (int i = 0; i < e->dameNumeroHijos(); ++i)
        if (auto* p = dynamic_cast<Planta*>(e->dameHijo(i))) v.push_back(p);
    return v;
}

// The generated project with its slabs laid, written once per size; its path.
std::string proyectoConForjados(int espacios) {
    static std::map<int, std::string> hechos;
    if (auto it = hechos.find(espacios); it != hechos.end()) return it->second;
    const std::string generado = bench::escribirProyectoGenerado(espacios);
    const std::string fichero =
        (bench::carpetaBench() / "Datos" / ("Forjados" + std::to_string(espacios) + ".CTE")).string();
    bench::Iteracion iteracion;
    LectorProyecto lector(*iteracion.proyecto, *dameDirectorios());
    if (!lector.leerProyecto(generado)) return {};
    // The slabs between storeys take the example's floor construction.
    Defectos::dameInstancia()->PEConstruccionH = "Forjado sanitario con XPS 5 cm";
    derivarForjados(*Edificio::dameInstancia("Edificio"), plantas());
    EscritorProyecto(*iteracion.proyecto, *dameDirectorios()).escribirProyecto(fichero, 0);
    return hechos[espacios] = fichero;
}

// A new model with the project `fichero` read into it; the run is marked failed when it
// cannot be read.
std::unique_ptr<bench::Iteracion> abierto(const std::string& fichero, benchmark::State& estado) {
    auto iteracion = std::make_unique<bench::Iteracion>();
    LectorProyecto lector(*iteracion->proyecto, *dameDirectorios());
    if (fichero.empty() || !lector.leerProyecto(fichero)) estado.SkipWithError("el proyecto no se ha le\xED" "do");
    return iteracion;
}

// Writing the project opened beforehand, as every save does; the ill-defined elements found
// are counted (none in a project whose slabs were laid).
void BM_EscribirProyectoConForjados(benchmark::State& estado) {
    const std::string fichero = proyectoConForjados(static_cast<int>(estado.range(0)));
    const std::string salida = (bench::carpetaBench() / "Datos" / "Escrito.CTE").string();
    for (auto _ : estado) {
        estado.PauseTiming();
        auto iteracion = abierto(fichero, estado);
        estado.ResumeTiming();
        EscritorProyecto escritor(*iteracion->proyecto, *dameDirectorios());
        benchmark::DoNotOptimize(escritor.escribirProyecto(salida, 0));
        estado.PauseTiming();
        estado.counters["espacios"] = Edificio::dameInstancia("Edificio")->dameNumeroHijos() * 2.0;
        estado.counters["faltas"] = static_cast<double>(dameFicheroLog()->dameMensajes().size());
        iteracion.reset();
        estado.ResumeTiming();
    }
}

// The check alone over the whole building.
void BM_ComprobarForjados(benchmark::State& estado) {
    const std::string fichero = proyectoConForjados(static_cast<int>(estado.range(0)));
    auto iteracion = abierto(fichero, estado);
    for (auto _ : estado) benchmark::DoNotOptimize(faltasForjados(*Edificio::dameInstancia("Edificio")));
}

// Laying the slabs of every floor of the generated project (nothing laid between storeys yet).
void BM_DerivarForjados(benchmark::State& estado) {
    const std::string fichero = bench::escribirProyectoGenerado(static_cast<int>(estado.range(0)));
    for (auto _ : estado) {
        estado.PauseTiming();
        auto iteracion = abierto(fichero, estado);
        const std::vector<Planta*> todas = plantas();
        estado.ResumeTiming();
        benchmark::DoNotOptimize(derivarForjados(*Edificio::dameInstancia("Edificio"), todas));
        estado.PauseTiming();
        iteracion.reset();
        estado.ResumeTiming();
    }
}

// A floor of `lado` x `lado` rooms of 4 x 4 m at level z, laid on `anterior` ("" none).
Planta* plantaAncha(const std::string& nombre, int lado, float z, const std::string& anterior) {
    Edificio* edificio = Edificio::dameInstancia("Edificio");
    const auto poligono = [](const std::string& n, float x0, float y0, float x1, float y1) {
        auto p = std::make_unique<Poligono>(n);
        const float v[4][2] = {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}};
        p->ponEntero("nVertices", 4);
        for (int i = 0; i < 4; ++i) {
            p->ponVertice("X", i, v[i][0]);
            p->ponVertice("Y", i, v[i][1]);
        }
        dameBdPoligonos()->anadirHijo(std::move(p));
    };
    const float ancho = 4.0f * lado;
    poligono(nombre + "_Pol", 0, 0, ancho, ancho);
    auto nueva = std::make_unique<Planta>(nombre);
    Planta* planta = nueva.get();
    edificio->anadirHijo(std::move(nueva));
    planta->ponTexto("Poligono", nombre + "_Pol");
    planta->ponTexto("Z", std::to_string(z));
    if (!anterior.empty()) planta->ponTexto("PlantaAnterior", anterior);
    planta->calcularContorno();
    for (int i = 0; i < lado; ++i)
        for (int j = 0; j < lado; ++j) {
            const std::string n = nombre + "_E" + std::to_string(i * lado + j + 1);
            poligono(n + "_Pol", 4.0f * i, 4.0f * j, 4.0f * (i + 1), 4.0f * (j + 1));
            auto e = std::make_unique<Espacio>(n);
            Espacio* espacio = e.get();
            planta->anadirHijo(std::move(e));
            espacio->ponTexto("Poligono", n + "_Pol");
            espacio->ponTexto("Altura", "3");
            espacio->calcularPosicion();
        }
    return planta;
}

// "Crear Forjados Automáticos" on both floors of one wide floor under another: the ground
// floors, the slab between them and the roofs of every room.
void BM_DerivarPlantaAnchaBajoOtra(benchmark::State& estado) {
    const int lado = static_cast<int>(std::lround(std::sqrt(static_cast<double>(estado.range(0)))));
    for (auto _ : estado) {
        estado.PauseTiming();
        bench::Iteracion iteracion;
        const std::vector<Planta*> dos = {plantaAncha("P0", lado, 0, ""), plantaAncha("P1", lado, 3, "P0")};
        OpcionesDerivacion opciones;
        for (Planta* p : dos)
            for (int i = 0; i < p->dameNumeroHijos(); ++i)
                if (auto* e = dynamic_cast<Espacio*>(p->dameHijo(i))) opciones.construir.push_back(e);
        estado.ResumeTiming();
        const ResultadoDerivacion r = derivarForjados(*Edificio::dameInstancia("Edificio"), dos, opciones);
        estado.PauseTiming();
        estado.counters["piezas"] = r.cambios;
        estado.counters["faltas"] = static_cast<double>(faltasForjados(*Edificio::dameInstancia("Edificio")).size());
        estado.ResumeTiming();
    }
}

}  // namespace

BENCHMARK(BM_DerivarPlantaAnchaBajoOtra)->Arg(100)->Arg(400)->Arg(900)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_EscribirProyectoConForjados)->Arg(1'000)->Arg(4'000)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_ComprobarForjados)->Arg(1'000)->Arg(4'000)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_DerivarForjados)->Arg(1'000)->Arg(4'000)->Unit(benchmark::kMillisecond)->Iterations(1);

int main(int argc, char** argv) { return bench::ejecutar(argc, argv); }
