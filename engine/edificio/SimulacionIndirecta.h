#pragma once

#include "engine/resultados/DatosResultados.h"
#include "engine/resultados/ResumenRCC.h"
#include "engine/zonas/CaudalesZona.h"

#include <functional>
#include <string>
#include <vector>

namespace holva {

class Global2;
class Resultados;
class ValoresPorDefecto;
class Zona;

// The indirect-method run of a building: the zones' interior radiation and air flows,
// the building's infiltration rate, the loads at the reference temperatures, the hour
// loop with its warm-up and coupling iterations, the closing loads and the zone hour
// files. Zones are given by position (null for a MULTIPLIED space) and not owned.
class SimulacionIndirecta {
public:
    // Progress display: the maximum, then one step at a time (either may be empty).
    struct Progreso {
        std::function<void(int)> ponMaximo;
        std::function<void()> avanzar;
    };

    SimulacionIndirecta(Global2& global, const ValoresPorDefecto& defectos, std::vector<Zona*> zonas,
                        std::vector<float> multiplicadores, std::string tipoEdificio, Progreso progreso = {});

    // Everything up to the zone hour files. No conditioned zone ends the run (exit 3).
    void simular();

    // Every zone's outdoor air and air from other zones, into its row of the table.
    void calcularCaudales();
    // The building's air infiltration rate (1/h) from the habitable zones' windows,
    // volumes and first-hour outdoor air.
    float calcularInfiltracion();

    // Comfort tables and ResumenRCC.bin after simular().
    void escribirConfortYResumen(Resultados& resultados, const EdificioResultados& edificio,
                                 const std::vector<float>& tExterior, const std::string& rutaResumen) const;

    int numIteraciones() const;   // coupling iterations per hour
    // The rounds of an hour stop once they converge, and a zone whose later rounds cannot
    // change its hour runs only the first (the default); with false every zone runs every
    // round of the fixed count.
    void ponPararPorConvergencia(bool parar) { pararPorConvergencia_ = parar; }
    long dameRondasCorridas() const { return rondasCorridas_; }
    // After the relaxed ones, the most restarts, unrelaxed, a stretch's first day gets to
    // settle its loads and air temperatures (a zone of heavy surfaces with factors of its
    // own keeps a start transient for days); one left unsettled is named in the run log.
    void ponMaximoReinicios(int maximo) { maxReiniciosEstables_ = maximo; }
    float dameInfiltracion() const { return infiltracion_; }
    const std::vector<CaudalesZona>& dameCaudales() const { return caudales_; }
    // Per position, the closing load times the zone multiplier (W), made when asked (nothing
    // of the run reads it); empty for a MULTIPLIED space.
    std::vector<std::vector<float>> dameCargasCierre() const;
    // The zone result block of every position (empty for a MULTIPLIED space).
    BloquesResumen bloquesResumen() const;
    static BloqueResumenZona bloqueResumen(const Zona& zona, const std::vector<Zona*>& zonas);
    // What the post-processing reads of one zone.
    static ZonaResultados resultadosZona(const Zona& zona);

private:
    template <class F> void paraCadaZona(F&& f);
    template <class F> void porHabitabilidad(F&& f);
    static void reservarMargenMemoria();
    void comprobarAcondicionadas() const;
    void bucleHorario();
    // How far the first day of a stretch moved since the last pass: the zones' loads,
    // relative to the largest of them, and their air temperatures (K).
    struct CambioDia {
        float carga = 0.0f, temperatura = 0.0f;
    };
    CambioDia cambioPrimerDia(int inicio, std::vector<float>& anterior);
    static float desviacion(const Zona& zona, int hora);
    bool zonaAsentada(const Zona& zona, size_t posicion, int hora, std::vector<float>& ultima) const;
    void comprobarFinita(const Zona& zona, int hora, float temperatura, float carga) const;
    void avanzar() const;
    // The run log's line for a stretch whose first day reached the restarts' cap unsettled.
    void anotarSinAsentar(int inicio, int reinicios) const;

    Global2& global_;
    const ValoresPorDefecto& defectos_;
    std::vector<Zona*> zonas_;
    std::vector<float> multiplicadores_;
    std::string tipoEdificio_;
    Progreso progreso_;
    std::vector<CaudalesZona> caudales_;
    std::vector<float> desviaciones_;   // each zone's deviation as the rounds last left it
    float infiltracion_ = 0;
    bool pararPorConvergencia_ = true;
    int maxReiniciosEstables_ = 200;
    long rondasCorridas_ = 0;
};

}  // namespace holva
