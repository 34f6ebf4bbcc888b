#pragma once

#include "EjecucionPrograma.h"

#include <memory>
#include <vector>

class Directorios;
class Proyecto;
class Resultados;

// Where the demand and peak-load runs hand their files: the demand results of the
// results tree. The main window gives its own; tests and tools a light one.
class ResultadosCargas {
public:
    virtual ~ResultadosCargas() = default;
    // Loads RES/Demanda.res for the project; false when it cannot.
    virtual bool cargarDemanda(const std::string& nombreProyecto) = 0;
    // Loads the hourly load files of the cases that ran (1 to 3, in order).
    virtual void cargarResultadosHorarios(const std::vector<int>& casos) = 0;
};

// The project's demand results: RES/Demanda.res read into new results, under whose
// "Agrupaciones" the project's space groups hang again with their members found among
// the new spaces (a name no space has any more is dropped); then the hourly load files
// of the cases that ran.
class ResultadosDemanda : public ResultadosCargas {
public:
    ResultadosDemanda(Proyecto& proyecto, const Directorios& carpetas);
    ~ResultadosDemanda() override;

    // False, after the loader's message, when the file cannot be read whole; no results
    // are left then.
    bool cargarDemanda(const std::string& nombreProyecto) override;
    void cargarResultadosHorarios(const std::vector<int>& casos) override;

    Resultados* dameResultados() const { return resultados_.get(); }

private:
    Proyecto& proyecto_;
    const Directorios& carpetas_;
    std::unique_ptr<Resultados> resultados_;
};

// The demand and peak-loads edition's calculation: the engine on Demanda.inp for the
// yearly demand, then on Punta.inp once per active design level, each on the design-day
// weather file of its level, keeping the hourly load files of case k as Cargas<k>.
class CalculoCargas {
public:
    CalculoCargas(Proyecto& proyecto, const Directorios& carpetas, ResultadosCargas& resultados);

    // Both runs; true when both answered true.
    bool calcularDemandaYCargas();
    // The demand run (skipped when the defaults switch it off) and the results' reload.
    bool calcularDemanda();
    // The peak-load runs; true when they ran or are switched off. Every failure is told
    // to the user.
    bool calcularCargasPunta();

    // The cases of the last peak-load runs (case 1 always, 2 and 3 by their levels).
    const std::vector<int>& dameCasos() const { return casos_; }
    const std::vector<Ejecucion>& dameEjecuciones() const { return ejecucion_.dameEjecuciones(); }

private:
    // The active cases (1 always, 2 and 3 by their levels); false, with the user told,
    // when a level of one of them is outside 0-100.
    bool casosDePunta(std::vector<int>& casos) const;
    // Whether the project's locality has design-day statistics; false, with the user told
    // what to do, when it has none (the demand would run for nothing).
    bool localidadConDiasDeProyecto() const;
    bool ejecutarCaso(int caso, const std::string& localidad, float longitud, float longitudRef, float latitud);

    Proyecto& proyecto_;
    const Directorios& carpetas_;
    ResultadosCargas& resultados_;
    EjecucionPrograma ejecucion_;
    std::vector<int> casos_;
};
