#include "engine/flujos/ZonalModel.h"

#include "engine/flujos/Domain.h"
#include "engine/flujos/Room101.h"

#include <cstdio>

namespace holva {

namespace {

constexpr int innerLimit = 10;
constexpr int outerLimit = 30;
constexpr float innerTolerance = 1.0f;
constexpr float outerTolerance = 0.001f;
constexpr float pressureFactor = 0.95f;
constexpr int jetPasses = 4;  // pollutant solves with the jet on

}  // namespace

ZonalModel::ZonalModel(Domain* dominio, std::string carpetaTmp, float hpint)
    : domain_(dominio), hpint_(hpint), results_(std::move(carpetaTmp)) {
    mesh_.setTraceFolder(results_.folder());
}

void ZonalModel::prepareStep(int paso, float timeStep, float hora, int jetOn) {
    step_ = paso;
    timeStep_ = timeStep;
    jetOn_ = jetOn;
    Clock::splitHour(hora, hours_, minutes_);
    if (paso == 0) Results::printBanner(stdout);
    std::printf("\n\n%s\n\n", Results::clockLine(hours_, minutes_).c_str());
    properties_.setAir();
    mesh_.setProperties(&properties_);
    mesh_.setDomain(domain_);
    mesh_.readDomain();
    mesh_.releaseCells();
    if (jetOn == 1) mesh_.buildJet();
    else if (jetOn == 0) mesh_.buildRegular();

    std::vector<Cell>* celdas = &mesh_.cells();
    if (celdas->empty()) celdas->resize(1);
    results_.setDomain(domain_);
    results_.readDomain();
    results_.setJetMode(jetOn == 1);
    results_.setCells(celdas);

    mass_.setFlowCoefficient(1.2f);
    mass_.setDomain(domain_);
    mass_.readDomain();
    mass_.setCells(celdas);
    mass_.computeJetSources();
    mass_.setAllPressures(0.0f);
    mass_.updateFacePressures();
    mass_.computeFaceFlows();

    energy_.setProperties(&properties_);
    energy_.setDomain(domain_);
    energy_.readDomain();
    energy_.setCells(celdas);
    energy_.setAllTemperatures(295.0f);
    energy_.updateFaceTemperatures();
    energy_.updateConvectionCoefficients();
}

void ZonalModel::refreshTemperatures(const std::vector<float>& t) {
    energy_.setTemperatures(t);
    energy_.computeDensities();
    energy_.updateFaceTemperatures();
    energy_.updateConvectionCoefficients();
    energy_.updateFaceDensities();
}

void ZonalModel::initialTemperatures() {
    energy_.assembleConductionSystem();
    refreshTemperatures(temperatureSolver_.resolver(energy_.getMatrix(), energy_.getVector()));
}

void ZonalModel::solveFlows() {
    std::vector<float> viejas = mass_.getPressures();
    results_.logPressureIteration(0);
    for (int k = 1; k <= innerLimit; ++k) {
        mass_.assemblePressureSystem();
        const std::vector<float> nuevas = pressureSolver_.resolver(mass_.getMatrix(), mass_.getVector());
        mass_.setPressures(nuevas);
        mass_.updateFacePressures();
        results_.logPressureIteration(k);
        float ratio = 0.0f;
        if (Room101::checkConvergence(viejas, nuevas, innerTolerance, ratio)) break;
        mass_.setPressures(Room101::relax(pressureFactor, viejas, nuevas));
        mass_.updateFacePressures();
        viejas = nuevas;
    }
    mass_.computeFaceFlows();
}

void ZonalModel::solveCoupled() {
    results_.startTemperatureLog();
    results_.startPressureLog();
    results_.logTemperatureIteration(0);
    outerConverged_ = false;
    outerPass_ = 0;
    mass_.computePressures();
    mass_.updateFacePressures();
    for (int k = 1; k <= outerLimit; ++k) {
        outerPass_ = k;
        const std::vector<float> viejas = energy_.getTemperatures();
        solveFlows();
        energy_.assembleEnergySystem();
        const std::vector<float> nuevas = temperatureSolver_.resolver(energy_.getMatrix(), energy_.getVector());
        refreshTemperatures(nuevas);
        results_.logTemperatureIteration(k);
        float ratio = 0.0f;
        outerConverged_ = Room101::checkConvergence(viejas, nuevas, outerTolerance, ratio);
        if (outerConverged_) break;
        refreshTemperatures(Room101::relax(Room101::temperatureFactor(k), viejas, nuevas));
    }
}

void ZonalModel::solvePollutants(const std::vector<std::vector<float>>& zoneConcentrations) {
    results_.startPollutantLog();
    mass_.allocatePollutants();
    mass_.setWallExchangeCoefficients(hpint_);
    for (int p = 0; p < domain_->pollutantCount; ++p) {
        mass_.updateWallEmissions(p);
        mass_.setAllConcentrations(p, 0.0f);
        mass_.updateFaceConcentrations(p);
        mass_.setPreviousConcentrations(p, zoneConcentrations[size_t(p)]);
        std::vector<float> concentraciones;
        if (jetOn_ == 1) mass_.initialiseJetConcentrations(p);
        for (int pasada = 0; pasada < (jetOn_ == 1 ? jetPasses : 1); ++pasada) {
            if (jetOn_ == 1) {
                mass_.assemblePollutantSystemWithJet(p, timeStep_);
            } else {
                mass_.assemblePollutantSystem(p, timeStep_);
                mass_.writePollutantMatrix(results_.folder());
            }
            concentraciones = pollutantSolver_.resolver(mass_.getPollutantMatrix(), mass_.getPollutantVector());
            mass_.setConcentrations(p, concentraciones);
            mass_.updateFaceConcentrations(p);
            if (jetOn_ == 1) mass_.updateJetConcentrations(p);
        }
        results_.logPollutant(p + 1, concentraciones);
    }
}

void ZonalModel::solveStep(const std::vector<std::vector<float>>& zoneConcentrations) {
    initialTemperatures();
    solveCoupled();
    solvePollutants(zoneConcentrations);
    meanConcentrations_ = mass_.meanConcentrations();
    meanTemperature_ = energy_.meanTemperature();
    energy_.updateFaceTemperatures();
    results_.writeMesh(step_, hours_, minutes_);
    results_.writeCellTable(step_, hours_, minutes_);
    results_.writeResults(step_);
}

int ZonalModel::factorizations() const {
    return pressureSolver_.factorizaciones() + temperatureSolver_.factorizaciones() + pollutantSolver_.factorizaciones();
}

int ZonalModel::solves() const {
    return pressureSolver_.resoluciones() + temperatureSolver_.resoluciones() + pollutantSolver_.resoluciones();
}

}  // namespace holva
