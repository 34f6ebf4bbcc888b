// The 3D scene of a large building as the main program builds it: the project read with
// the scene bound to the model, the engine input written, the geometry computed again
// floor by floor as "3D" does, and the first frame; then frames of the camera turning
// about the building. The project is the bundled example's floor repeated (two spaces
// per floor, with walls, windows, roofs and ground slabs); two spaces are the example.
// The time to close the scene is kept too. Wall-clock times of an onscreen window: run it
// under xvfb-run.
#include "app/bench/ProyectoBench.h"

#include "app/EscritorProyecto.h"
#include "app/LectorProyecto.h"
#include "editor3d/Vedificio.h"
#include "model/Edificio.h"
#include "model/Planta.h"

#include <benchmark/benchmark.h>

#include <vtkActorCollection.h>
#include <vtkCamera.h>
#include <vtkProperty.h>
#include <vtkNew.h>
#include <vtkRenderWindow.h>
#include <vtkRenderer.h>

#include <chrono>

namespace {

using Reloj = std::chrono::steady_clock;

double segundosDesde(Reloj::time_point inicio) {
    return std::chrono::duration<double>(Reloj::now() - inicio).count();
}

// A render window with the building scene bound to the model of a fresh iteration.
struct Escena {
    Escena() {
        ventana->SetSize(800, 600);
        ventana->AddRenderer(renderer);
        renderer->SetBackground(1, 1, 1);
        escena = std::make_unique<Vedificio>(renderer);
        escena->crearEscena();
        ponPuertoEscena(escena.get());
    }
    ~Escena() {
        iteracion.reset();
        ponPuertoEscena(nullptr);
    }

    // Open, prepare, "3D" and the first frame; false when the project was not read whole.
    bool abrir(const std::string& fichero, benchmark::State& estado) {
        auto t = Reloj::now();
        LectorProyecto lector(*iteracion->proyecto, *dameDirectorios());
        if (!lector.leerProyecto(fichero)) return false;
        estado.counters["lectura_s"] = segundosDesde(t);
        t = Reloj::now();
        EscritorProyecto escritor(*iteracion->proyecto, *dameDirectorios());
        escritor.escribirProyecto((bench::carpetaBench() / "Datos" / "NewBDL.inp").string(), 0);
        estado.counters["preparacion_s"] = segundosDesde(t);
        t = Reloj::now();
        escena->dibujarEjes();
        Edificio* edificio = Edificio::dameInstanciaExistente();
        for (int i = 0; i < edificio->dameNumeroHijos(); ++i)
            if (auto* planta = dynamic_cast<Planta*>(edificio->dameHijo(i))) planta->recalcularGeometria();
        estado.counters["boton3D_s"] = segundosDesde(t);
        t = Reloj::now();
        renderer->ResetCamera();
        ventana->Render();
        estado.counters["primerCuadro_s"] = segundosDesde(t);
        estado.counters["actores"] = renderer->GetViewProps()->GetNumberOfItems();
        return true;
    }

    std::unique_ptr<bench::Iteracion> iteracion = std::make_unique<bench::Iteracion>();
    vtkNew<vtkRenderWindow> ventana;
    vtkNew<vtkRenderer> renderer;
    std::unique_ptr<Vedificio> escena;
};

void BM_AbrirEscena(benchmark::State& estado) {
    const std::string fichero = bench::escribirProyectoGenerado(int(estado.range(0)));
    for (auto _ : estado) {
        estado.PauseTiming();
        auto escena = std::make_unique<Escena>();
        estado.ResumeTiming();
        if (!escena->abrir(fichero, estado)) estado.SkipWithError("el proyecto no se ha le\xED" "do entero");
        estado.PauseTiming();
        const auto t = Reloj::now();
        escena.reset();
        estado.counters["cierre_s"] = segundosDesde(t);
        estado.ResumeTiming();
    }
}

// One frame per iteration, the camera turned 2 degrees about the view up.
void BM_GirarEscena(benchmark::State& estado) {
    const std::string fichero = bench::escribirProyectoGenerado(int(estado.range(0)));
    Escena escena;
    if (!escena.abrir(fichero, estado)) {
        estado.SkipWithError("el proyecto no se ha le\xED" "do entero");
        return;
    }
    for (auto _ : estado) {
        escena.renderer->GetActiveCamera()->Azimuth(2.0);
        escena.ventana->Render();
    }
    estado.counters["cuadros_por_s"] = benchmark::Counter(double(estado.iterations()), benchmark::Counter::kIsRate);
}

// What a frame costs by kind of actor: frames of the camera turning with one kind hidden
// (0 none, 1 the outlines, 2 the vertex markers, 3 the faces). Run it with LP_NUM_THREADS=0
// so Mesa's software rasterizer draws on this thread and the CPU time holds a frame's work.
void BM_GirarEscenaSin(benchmark::State& estado) {
    const std::string fichero = bench::escribirProyectoGenerado(int(estado.range(0)));
    Escena escena;
    if (!escena.abrir(fichero, estado)) {
        estado.SkipWithError("el proyecto no se ha le\xED" "do entero");
        return;
    }
    const int oculto = int(estado.range(1));
    vtkActorCollection* actores = escena.renderer->GetActors();
    actores->InitTraversal();
    while (vtkActor* a = actores->GetNextActor()) {
        const bool contorno = a->GetProperty()->GetRepresentation() == VTK_WIREFRAME;
        const bool marcas = a == escena.escena->dameActorEsferas();
        if ((oculto == 1 && contorno) || (oculto == 2 && marcas) || (oculto == 3 && !contorno && !marcas))
            a->VisibilityOff();
    }
    for (auto _ : estado) {
        escena.renderer->GetActiveCamera()->Azimuth(2.0);
        escena.ventana->Render();
    }
    estado.counters["cuadros_por_s"] = benchmark::Counter(double(estado.iterations()), benchmark::Counter::kIsRate);
}

}  // namespace

BENCHMARK(BM_GirarEscenaSin)->ArgsProduct({{2, 300}, {0, 1, 2, 3}})->Unit(benchmark::kMillisecond)->MinTime(2.0)->UseRealTime();
BENCHMARK(BM_AbrirEscena)->Arg(2)->Arg(100)->Arg(300)->Arg(1'000)->Arg(4'000)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();
BENCHMARK(BM_GirarEscena)->Arg(2)->Arg(100)->Arg(300)->Arg(1'000)->Arg(4'000)->Unit(benchmark::kMillisecond)->MinTime(2.0)->UseRealTime();
