#pragma once

#include "engine/zonas/DispositivosZona.h"

#include <array>
#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace holva {

class CondicionesOperacionales;
class CondicionesPolutantes;
class CondicionesSistemas;
class Domain;
class Elemento;
class Global2;
class Recinto;
class ValoresPorDefecto;
class ZonalModel;
class ZonalZone;
struct SeriesClima;
struct SeriesSuperficie;

// What a direct-method zone sees of the outside: the weather of the run and the hourly
// series of each exterior surface (by its face code), all kept for the whole run.
class ExteriorDirecto {
public:
    virtual ~ExteriorDirecto() = default;
    virtual const SeriesClima& clima() const = 0;   // tSeca, humedadAbs, tCielo
    virtual const SeriesSuperficie& superficie(int codigo) const = 0;
};

// What the zone-method routines leave for the step's results (the last routine run, by
// any zone, is what a zone without its own routine reads).
struct ResumenPaso {
    float horaDelDia = 0.0f;                // 0 .. < 24
    float temperaturaExterior = 0.0f;       // C
    float caudalImpulsion = 0.0f;           // kg/s
    float caudalAireExterior = 0.0f;        // kg/s
    float cargaSensible = 0.0f;             // W, heat added to the air
    float cargaLatente = 0.0f;              // W
    float humedadRelativaExterior = 0.0f;   // %
    float temperaturaHumedaExterior = 0.0f; // C
};

// Sums of the evaporative-cooling estimate written to "FUlaw.txt".
struct AcumuladoresFUlaw {
    float refrigeracion = 0.0f, evaporativa1 = 0.0f, evaporativa2 = 0.0f, total = 0.0f;
    float pasosRefrigeracion = 0.0f, horasEvaporativas = 0.0f, horasTorre = 0.0f;
};

// What the zones of one direct-method run share between calls: the air temperature the
// last balance computed, the step summary and the "FUlaw.txt" sums. The zones step one
// after the other and each reads what the previous one left.
struct ComunZonas {
    bool primeraLlamada = true;
    float ultimaTemperaturaAire = 0.0f;   // C
    ResumenPaso resumen;
    AcumuladoresFUlaw fulaw;
};

// The run a direct-method zone works in, passed explicitly and kept by reference.
struct EntornoZonal {
    Global2& global;
    const ValoresPorDefecto& defectos;
    const ExteriorDirecto& exterior;
    ComunZonas& comun;
    int numHoras = 0;                       // N, hours of the run
    float pasoTiempo = 3600.0f;             // TIME-STEP, s
    std::string carpetaResultados;          // "E%03d.txt"; empty: not written
    std::string carpetaTmp;                 // traces; empty: not written
    const CondicionesPolutantes* polutantes = nullptr;   // null: no pollutants
    std::vector<float> multiplicadores;     // per zone index (ponds fed by panels); missing: 1
    // A zone's own copy of an opaque element between two zones; null keeps the
    // building's element (tests of one zone).
    std::function<std::unique_ptr<Elemento>(const Elemento&)> copiarParticion;
};

// Six values per zone that the zones exchange: each zone steps with the values every
// zone had after the previous step; the run refreshes them after all zones stepped.
struct IntercambioZonas {
    IntercambioZonas(int numZonas, float temperaturaInicial);
    void actualizar(int indice, const ZonalZone& zona);

    std::vector<float> aire;            // C
    std::vector<float> radiante;        // C
    std::vector<float> cargaRadiante;   // W/m2
    std::vector<float> estanque;        // C
    std::vector<float> salidaPanel;     // C
    std::vector<float> caudalPanel;     // kg/s
};

// One zone of the direct calculation method: the elements that bound it, their face
// temperatures solved step by step with the zone's air, the air balance of the zone's
// method (or the zonal model of the room) and the step's result files.
class ZonalZone {
public:
    static constexpr int maxElementos = 100;
    static constexpr int maxContaminantes = 6;
    // Inputs of the air balances and what the ventilation of the fully mixed methods
    // gives (defined with the balances).
    struct Entradas;
    struct Ventilacion;

    // codigo: -(zone index + 1); alturaAire: the height of the zone's air (m, the space's
    // net height); elementos: all the building's elements (the zone takes
    // those with a face on it). A zone without elements, an element of unknown model,
    // more than 100 elements or 6 pollutants, a cooler or air-radiator method without
    // its device, a zonal-model zone without pollutant conditions and one whose room
    // could not be read whole are input errors naming the zone (exit 3). suelos: the names
    // of the zone's floors, which take the floor's share of the beam sun let in.
    ZonalZone(EntornoZonal& entorno, int codigo, const std::string& nombre, float areaSuelo, float alturaAire,
              const std::vector<Elemento*>& elementos, Domain* dominio, const CondicionesOperacionales& operacionales,
              const CondicionesSistemas& sistemas, const std::vector<std::string>& suelos = {});
    ~ZonalZone();
    ZonalZone(const ZonalZone&) = delete;
    ZonalZone& operator=(const ZonalZone&) = delete;

    void setInitialSurfaceTemperatures(float t);
    void setInitialSurfaceConcentrations(float interior, float exterior);
    // The downdraught cooler's trace, opened and closed by the run (may be null).
    void setPdecFile(std::FILE* f) { pdecFile_ = f; }
    std::FILE* pdecFile() const { return pdecFile_; }

    // Step s with the values every zone had after the previous step.
    void timeStep(int paso, const IntercambioZonas& intercambio);

    // Read by the run and the post-processing.
    int zoneCode() const { return zoneCode_; }
    int zoneIndex() const { return -(zoneCode_ + 1); }
    const std::string& name() const { return name_; }
    float floorArea() const { return floorArea_; }
    bool habitable() const { return habitable_; }
    bool conditioned() const { return conditioned_; }
    int method() const;
    int elementCount() const { return int(elements_.size()); }
    int pollutantCount() const { return pollutantCount_; }
    const std::vector<Elemento*>& elements() const { return elements_; }
    const std::vector<int>& elementKinds() const { return elementKind_; }
    const std::vector<float>& areaFractions() const { return areaFraction_; }

    float airTemperature() const { return airTemperature_; }
    float humidityRatio() const { return previousHumidityRatio_; }
    float totalLoad() const { return totalLoad_; }
    float pondEvaporation() const { return pondEvaporation_; }
    float pondTemperature() const { return pondTemperature_; }
    float panelOutletTemperature() const { return panelOutletTemperature_; }
    float panelWaterFlow() const { return panelWaterFlow_; }
    float radiantLoadPerArea() const { return radiantLoadPerArea_; }
    float faceTemperature(int i) const { return faceTemperature_[size_t(i)][0]; }
    float farFaceTemperature(int i) const { return farFaceTemperature_[size_t(i)][0]; }
    float adjacentAirTemperature(int i) const { return adjacentAirTemperature_[size_t(i)]; }
    float meanRadiantTemperature(int i) const { return meanRadiantTemperature_[size_t(i)]; }
    // Short-wave and radiant gains the element's zone face takes in the step, W/m2.
    float insideRadiantLoad(int i) const { return insideRadiantLoad_[size_t(i)]; }
    float concentration(int k) const { return concentration_[size_t(k)]; }
    float meanConcentration(int k) const { return meanConcentration_[size_t(k)]; }
    float surfaceConcentration(int k, int i) const { return surfaceConcentration_[size_t(k)][size_t(i)][0]; }
    // Heat the elements' zone faces give the air by convection in the last pass, W.
    float surfaceConvection() const;
    // Comfort figures read in the program mode that asks for them; never changed here.
    float comfortHours23 = 0.0f, comfortHours25 = 0.0f, comfortHours27 = 0.0f, comfortHoursMax = 0.0f,
          comfortHoursMean = 0.0f;

    // Hourly sensible gains per floor area the zone uses (whole-zone values divided by
    // its floor area).
    const std::vector<float>& peopleGain() const { return people_; }
    const std::vector<float>& lightingGain() const { return lighting_; }
    const std::vector<float>& equipmentGain() const { return equipment_; }

private:
    using Concentraciones = std::array<float, maxContaminantes>;

    // Set-up.
    void selectElements(const std::vector<Elemento*>& todos);
    void classifyElements();
    void computeAreaFractions();
    void computeRadiantShares(const std::vector<std::string>& suelos);
    void buildDomainEnclosures();
    void wholeZoneGains();
    void setHabitable();
    void openFiles();

    // Step.
    bool zonalModelActive() const;   // method ZONAL-MODEL from hour 96
    float interpolate(const std::vector<float>& serie) const;
    float atHour(const std::vector<float>& serie) const;
    int exteriorCode(int i) const;     // the element's outside surface; -1 none
    int otherZone(int i) const;        // the other zone's index; -1 when outside
    void startStep();
    void computeFilmCoefficients();
    void computeMeanRadiantTemperatures();
    void computeFarSideConditions(const IntercambioZonas& x);
    void advanceElements(int paso, const IntercambioZonas& x);
    void updateWindows();
    void computeRadiantLoads(const IntercambioZonas& x);
    void solveSurfaceTemperatures(int paso, const IntercambioZonas& x);
    void solveRoofPond(int paso, int i, const IntercambioZonas& x, float& hcFar, float& hrFar, float& taFar,
                       float& trFar, float& qFar);
    void acceptSurfaceValues();
    void airBalance(Concentraciones& c);
    void zonalModelStep(int paso);
    void writeStepResults(const Concentraciones& c);
    void writeFUlaw();
    void writeZonalResults();

    // Air balances of the zone methods (one pass), their inputs and shared parts.
    Entradas gatherBalanceInputs() const;
    float bridgeSolAirTemperature(int i) const;   // C, the outside of exterior element i
    void balanceIdealSystem(const Entradas& e, Concentraciones& c);
    void balanceFullyMixed(const Entradas& e, Concentraciones& c);
    void balanceFreeCooling(const Entradas& e, Concentraciones& c);
    void balanceFullyMixedPdec(const Entradas& e, Concentraciones& c);
    void balanceIdealSystemPdec(const Entradas& e, Concentraciones& c);
    void balanceFullyMixedAirRadiator(const Entradas& e, Concentraciones& c);
    void balanceIdealSystemAirRadiator(const Entradas& e, Concentraciones& c);
    void balanceMezclado(const Entradas& e, Concentraciones& c, bool freeCooling, float caudalOtra,
                         float temperaturaOtra, bool otraSiempre);
    void pollutantBalance(const Entradas& e, float caudalImpulsion, float caudalExterior, Concentraciones& c);
    void closeBalance(const Entradas& e, float t, float w);

    EntornoZonal& entorno_;
    int zoneCode_;
    std::string name_;
    float floorArea_;
    float airHeight_;   // m
    Domain* domain_;
    const CondicionesOperacionales& operatingConditions_;
    const CondicionesSistemas& systemConditions_;
    std::unique_ptr<ZonalModel> zonalModel_;
    DispositivosZona devices_;

    std::vector<Elemento*> elements_;
    std::vector<std::unique_ptr<Elemento>> copies_;
    std::vector<int> elementKind_;
    std::vector<float> areaFraction_;
    // Per element, the share of the beam sun let in and of the diffuse sun and radiant gains.
    std::vector<float> beamShare_, diffuseShare_;
    std::unique_ptr<Recinto> windowEnclosure_, otherEnclosure_;

    int pollutantCount_ = 0;
    int step_ = 0;
    float hour_ = 0.0f;
    float airTemperature_ = 0.0f;
    float previousAirTemperature_ = 0.0f;
    float previousHumidityRatio_ = 0.01f;
    float downdraughtState_ = 50.0f;
    float freeCoolingState_ = 0.0f;
    float pdecState_ = 0.0f;
    float totalLoad_ = 0.0f;
    float pondEvaporation_ = 0.0f;
    float pondTemperature_ = 22.0f;
    float panelOutletTemperature_ = 22.0f;
    float panelWaterFlow_ = 0.0f;
    float radiantLoadPerArea_ = 0.0f;
    bool habitable_ = true;
    bool conditioned_ = true;

    std::vector<std::array<float, 2>> faceTemperature_, farFaceTemperature_;
    std::vector<float> insideConvection_, farConvection_, insideRadiation_, farRadiation_;
    std::vector<float> responseInside_, responseFar_, responseCross_, historyInside_, historyFar_;
    std::vector<float> insideRadiantLoad_, farRadiantLoad_;
    std::vector<float> meanRadiantTemperature_, farRadiantTemperature_, adjacentAirTemperature_, farAirTemperature_;
    // Per pollutant, per element.
    std::vector<std::vector<std::array<float, 2>>> surfaceConcentration_, farSurfaceConcentration_;
    std::vector<std::vector<float>> insideMassTransfer_, farMassTransfer_, adjacentConcentration_, farConcentration_;
    std::vector<std::vector<std::array<float, 5>>> pollutantResponse_;
    std::vector<float> concentration_, meanConcentration_;
    std::vector<float> people_, lighting_, equipment_, latent_;   // W/m2 of floor, hourly

    std::FILE* resultsFile_ = nullptr;
    std::FILE* surfaceTemperatureFile_ = nullptr;
    std::FILE* pdecFile_ = nullptr;
};

}  // namespace holva
