#pragma once

#include "engine/nucleo/EtapaEdificio.h"

#include <memory>
#include <string>

namespace holva {

class CondicionesPolutantes;
class Edificio;
struct EdificioResultados;
class Excitacion;
class Global2;
class ListaSchedule;
class Resultados;

// The building stage of HOLVA: the run results writer, the outside excitation, the
// schedule list and the pollutant conditions, the building, its minimum-requirements
// check and run, and the post-processing with the element table. The objects are freed
// in the driver's order: pollutant conditions, building, schedules, excitation, writer.
class EtapaMotor : public EtapaEdificio {
public:
    EtapaMotor();
    ~EtapaMotor() override;

    void prepararEntrada(ContextoCalculo& contexto) override;
    int construirEdificio(ContextoCalculo& contexto) override;
    void calcular(ContextoCalculo& contexto) override;
    void postprocesar(ContextoCalculo& contexto) override;

    const Edificio* dameEdificio() const { return edificio_.get(); }

    // Whether a run checks the minimum requirements before it is simulated: a building
    // of type "OBJETO" by the method "INDIRECTO" with a reference longitude of -30 or
    // more, or any building by the method "indirecto" in the mode "ZENDA" (case matters).
    static bool compruebaRequerimientos(const Global2& global, const std::string& metodo, const std::string& modo);

private:
    void comprobarRequerimientosMinimos(ContextoCalculo& contexto);
    // What the comfort summary and the post-processing read of the built building, taken
    // from its zones once.
    const EdificioResultados& dameDatosResultados();

    // Declared in reverse order of release.
    std::unique_ptr<Resultados> resultados_;
    std::unique_ptr<Excitacion> excitacion_;
    std::unique_ptr<ListaSchedule> horarios_;
    std::unique_ptr<Edificio> edificio_;
    std::unique_ptr<CondicionesPolutantes> contaminantes_;
    std::unique_ptr<EdificioResultados> datos_;
};

// Makes EtapaMotor the building stage of the process's runs.
void registrarEtapaMotor();

struct CondicionesMensuales;
// Design conditions of every month: the weather year's monthly means outdoors, 20 degC
// and 75 % indoors (the indoor humidity is set per zone by the check). A text weather
// file needs only the hours of the run (a peak-load run's design days).
CondicionesMensuales condicionesDeDiseno(const std::string& rutaClima, int horasCubiertas);

}  // namespace holva
