#pragma once

#include "engine/flujos/Energy.h"
#include "engine/flujos/Mass.h"
#include "engine/flujos/Mesh.h"
#include "engine/flujos/Properties.h"
#include "engine/flujos/Results.h"

#include <string>
#include <vector>

namespace holva {

class Domain;

// The air of one room for one time step, cell by cell: the mesh of the step, then
// pressures and face flows coupled with the cell temperatures by two fixed-point
// loops, then the pollutants; the room's mean temperature and concentrations out.
class ZonalModel {
public:
    // carpetaTmp: where the result files go; hpint: the wall exchange coefficient of
    // the pollutants (defaults file).
    ZonalModel(Domain* dominio, std::string carpetaTmp, float hpint);

    // jetOn: 1 the supply jet's mesh, 0 the regular grid, any other value no cells.
    // Prints the step's clock, after the model's banner at step 0.
    void prepareStep(int paso, float timeStep, float hora, int jetOn);
    int cellCount() const { return mesh_.cellCount(); }
    // One array of cellCount starting concentrations per pollutant.
    void solveStep(const std::vector<std::vector<float>>& zoneConcentrations);
    float meanTemperature() const { return meanTemperature_; }
    const std::vector<float>& meanConcentrations() const { return meanConcentrations_; }
    void releaseStep() { mesh_.releaseCells(); }

    const std::vector<Cell>& cells() const { return mesh_.cells(); }
    int outerPasses() const { return outerPass_; }
    // Dense systems solved so far and how many of them needed a new factorisation (a
    // system whose matrix did not change reuses the last one).
    int solves() const;
    int factorizations() const;
    bool outerConverged() const { return outerConverged_; }

private:
    void initialTemperatures();
    void solveFlows();
    void solveCoupled();
    void solvePollutants(const std::vector<std::vector<float>>& zoneConcentrations);
    // Densities, face temperatures, film coefficients and face densities after new
    // cell temperatures.
    void refreshTemperatures(const std::vector<float>& t);

    Domain* domain_;
    float hpint_;
    Properties properties_;
    Mesh mesh_;
    Mass mass_;
    Energy energy_;
    Results results_;
    ResolutorRepetido pressureSolver_, temperatureSolver_, pollutantSolver_;
    int step_ = 0;
    float timeStep_ = 0;  // s
    int hours_ = 0, minutes_ = 0;
    int jetOn_ = 0;
    int outerPass_ = 0;
    bool outerConverged_ = false;
    float meanTemperature_ = 0;  // K
    std::vector<float> meanConcentrations_;
};

}  // namespace holva
