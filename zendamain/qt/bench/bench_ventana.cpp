// The main window's responsiveness on a large building: a watchdog timer on the window's
// thread notes every stretch in which the window served no events (the window frozen)
// while it opens a project, shows it in 3D with its first frame and runs "Calcular" (the
// preparation and the engine on the calculation's thread and child programs, then the
// import of the results on the window's thread). The counters are the longest stretch of
// each step, in seconds. With the second argument 0 the calculation is cancelled once
// the engine has run two seconds (a 4,000-space run would need gigabytes), so only the
// preparation and the first child's wait are measured. Closing the window (its project
// emptied) is timed too. Run it under xvfb-run, with the staged programs built.
#include "zendamain/qt/ArranqueZendaMain.h"
#include "zendamain/qt/TforVentanaPrincipal.h"

#include "app/bench/ProyectoBench.h"
#include "common/prueba/ArbolEjecucion.h"
#include "common/prueba/CarpetaPruebas.h"
#include "editor3d/TFormVisualizacion3D.h"
#include "editor3d/tests/AplicacionVTK.h"

#include <benchmark/benchmark.h>

#include <QAction>
#include <QElapsedTimer>
#include <QTimer>

#include <vtkCallbackCommand.h>
#include <vtkNew.h>
#include <vtkRenderWindow.h>
#include <vtkRenderer.h>

#include <algorithm>
#include <vector>

namespace {

// Turns of the window's event loop: every stretch between two turns longer than the
// timer's period, with the time it ended (seconds since the watchdog started).
class Vigilante {
public:
    struct Hueco {
        double fin, duracion;
    };

    Vigilante() {
        reloj_.start();
        temporizador_.setTimerType(Qt::PreciseTimer);
        temporizador_.setInterval(5);
        QObject::connect(&temporizador_, &QTimer::timeout, [this] {
            const double ahora = segundos();
            if (ahora - ultimo_ > 0.05) huecos_.push_back({ahora, ahora - ultimo_});
            ultimo_ = ahora;
        });
        temporizador_.start();
    }

    double segundos() const { return double(reloj_.nsecsElapsed()) * 1e-9; }

    // The longest stretch that ended in (desde, hasta] (0 when none).
    double maximo(double desde, double hasta) const {
        double m = 0;
        for (const Hueco& h : huecos_)
            if (h.fin > desde && h.fin <= hasta) m = std::max(m, h.duracion);
        return m;
    }

    // The longest stretch that overlapped `instante`.
    double alrededorDe(double instante) const {
        double m = 0;
        for (const Hueco& h : huecos_)
            if (h.fin >= instante && h.fin - h.duracion <= instante) m = std::max(m, h.duracion);
        return m;
    }

    // Lets the loop turn for `ms`, so a stretch that just ended is noted.
    static void esperar(int ms) {
        QElapsedTimer t;
        t.start();
        while (t.elapsed() < ms) QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }

private:
    QElapsedTimer reloj_;
    QTimer temporizador_;
    double ultimo_ = 0;
    std::vector<Hueco> huecos_;
};

struct Entorno {
    Entorno() {
        asegurarAplicacionVTK();
        const std::filesystem::path base = std::filesystem::temp_directory_path() / "bench_ventana";
        prueba::prepararArbolEjecucion(base, ZENDA_STAGE, {"HOLVA", "PanoxW", "calcular"});
        carpeta = base.string();
        ponCarpetaPruebas(carpeta, false);
    }
    ContextoProceso contexto;
    PuertoUIGuion guion;
    PuertoUIInstalado instalado{guion};
    std::string carpeta;
};

void BM_VentanaSinCongelar(benchmark::State& estado) {
    const int espacios = int(estado.range(0));
    const bool completo = estado.range(1) != 0;
    for (auto _ : estado) {
        Entorno entorno;
        const std::string fichero = entorno.carpeta + "/Datos/Bench" + std::to_string(espacios) + ".CTE";
        std::ofstream(fichero, std::ios::binary) << bench::generarProyecto(espacios);
        std::unique_ptr<TforVentanaPrincipal> ventana = crearVentanaPrincipal();
        if (!ventana) {
            estado.SkipWithError("sin ventana principal");
            return;
        }
        ventana->resize(1280, 800);
        ventana->show();
        ventana->ponVerificarMeteo([](const std::string&, const std::string&, int) { return true; });
        Vigilante::esperar(200);

        Vigilante vigilante;
        const double t0 = vigilante.segundos();
        if (!ventana->abrirProyecto(fichero)) {
            estado.SkipWithError("el proyecto no se ha le\xED" "do");
            return;
        }
        Vigilante::esperar(50);
        const double t1 = vigilante.segundos();
        vtkRenderWindow* render = ventana->dameVisualizacion3D().dameVista().dameVentanaRender();
        int cuadros = 0;
        vtkNew<vtkCallbackCommand> contar;
        contar->SetClientData(&cuadros);
        contar->SetCallback([](vtkObject*, unsigned long, void* n, void*) { ++*static_cast<int*>(n); });
        const unsigned long observador = render->AddObserver(vtkCommand::StartEvent, contar);
        // "3D" shows the view and draws the scene's first frame in later turns of the loop.
        int dibujados = 0;
        vtkRenderer* renderer = ventana->dameVisualizacion3D().dameVista().dameRenderer();
        vtkNew<vtkCallbackCommand> dibujado;
        dibujado->SetClientData(&dibujados);
        dibujado->SetCallback([](vtkObject*, unsigned long, void* n, void*) { ++*static_cast<int*>(n); });
        const unsigned long observadorEscena = renderer->AddObserver(vtkCommand::EndEvent, dibujado);
        ventana->dameBoton("btn3D")->trigger();
        QElapsedTimer espera;
        espera.start();
        while (dibujados == 0 && espera.elapsed() < 60'000) Vigilante::esperar(10);
        renderer->RemoveObserver(observadorEscena);
        Vigilante::esperar(50);
        render->Render();
        Vigilante::esperar(50);
        const double t2 = vigilante.segundos();
        render->RemoveObserver(observador);
        estado.counters["cuadros_3D"] = cuadros;

        bool terminado = false, calculado = false;
        double tFin = 0;
        QObject::connect(ventana.get(), &TforVentanaPrincipal::calculoTerminado, [&](bool conResultados) {
            terminado = true;
            calculado = conResultados;
            tFin = vigilante.segundos();
        });
        if (!ventana->calcular()) {
            estado.SkipWithError("el c\xE1lculo no ha empezado");
            return;
        }
        double tHijo = 0;
        while (!terminado) {
            Vigilante::esperar(10);
            if (tHijo == 0 && ventana->damePidEnCurso() > 0) tHijo = vigilante.segundos();
            if (!completo && tHijo > 0 && vigilante.segundos() - tHijo > 2.0) ventana->cancelarCalculo();
        }
        Vigilante::esperar(50);
        const double t3 = vigilante.segundos();

        estado.counters["apertura_s"] = t1 - t0;
        estado.counters["apertura_hueco_s"] = vigilante.maximo(t0, t1);
        estado.counters["3D_s"] = t2 - t1;
        estado.counters["3D_hueco_s"] = vigilante.maximo(t1, t2);
        estado.counters["preparacion_s"] = tHijo > 0 ? tHijo - t2 : 0;
        estado.counters["preparacion_hueco_s"] = vigilante.maximo(t2, tHijo > 0 ? tHijo : t3);
        estado.counters["calculo_s"] = tFin - t2;
        estado.counters["calculo_hueco_s"] = vigilante.maximo(t2, tFin);
        estado.counters["importacion_hueco_s"] = vigilante.alrededorDe(tFin);
        estado.counters["calculado"] = calculado;
        const double t4 = vigilante.segundos();
        ventana.reset();
        estado.counters["cierre_s"] = vigilante.segundos() - t4;
    }
}

}  // namespace

BENCHMARK(BM_VentanaSinCongelar)
    ->Args({2, 1})
    ->Args({300, 1})
    ->Args({4'000, 0})
    ->Unit(benchmark::kSecond)
    ->Iterations(1)
    ->UseRealTime();
