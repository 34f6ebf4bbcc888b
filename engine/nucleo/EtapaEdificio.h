#pragma once

#include <functional>
#include <memory>

namespace holva {

struct ContextoCalculo;

// The building side of a run, as the driver calls it: the objects read from the
// description (result writer, outside excitation, schedules, pollutant conditions,
// the building), the run itself and the post-processing. The engine's building
// library registers its stage at start-up; a run needs one.
class EtapaEdificio {
public:
    using Fabrica = std::function<std::unique_ptr<EtapaEdificio>()>;

    virtual ~EtapaEdificio() = default;

    // Result writer, outside excitation, schedule list and pollutant conditions.
    virtual void prepararEntrada(ContextoCalculo& contexto) = 0;
    // Builds the building; answers its number of zones.
    virtual int construirEdificio(ContextoCalculo& contexto) = 0;
    // Minimum-requirements check when the run asks for it, then the building run;
    // results are written here.
    virtual void calcular(ContextoCalculo& contexto) = 0;
    // Post-processing and the element table (indirect method, not in peak-load runs).
    virtual void postprocesar(ContextoCalculo& contexto) = 0;

    // The factory of the stage of the process context in force; an empty one removes it.
    static void ponFabrica(Fabrica fabrica);
    // A new stage, or null when none is registered.
    static std::unique_ptr<EtapaEdificio> crear();
};

}  // namespace holva
