#pragma once

#include "engine/flujos/Algebra.h"
#include "engine/flujos/Cell.h"

#include <string>
#include <vector>

namespace holva {

class Domain;

// Mass conservation of the cells of the zonal model: a linear system in the cell
// pressures (relative, referred to the plane z = 0), linearised round the last
// pressure field with upwind densities, from which the face flows follow.
class Mass {
public:
    static constexpr float outdoorDensity = 1.2042f;  // kg/m3, air entering by the outlet

    void setFlowCoefficient(float c) { flowCoefficient_ = c; }
    void setDomain(const Domain* dominio) { domain_ = dominio; }
    void readDomain();
    // The mesh's cells, cell i at index i (index 0 unused).
    void setCells(std::vector<Cell>* celdas);

    void computeJetSources();
    void setAllPressures(float p);
    void setPressures(const std::vector<float>& p);  // element i - 1 to cell i
    void computePressures();
    std::vector<float> getPressures() const;
    void updateFacePressures();
    void computeFaceFlows();
    // The pressure system. A cell that exchanges with nothing (a closed room with the
    // fan off and no pressure difference anywhere) keeps its pressure, so its flows are
    // 0 and the system stays solvable.
    void assemblePressureSystem();
    const Algebra::Matriz& getMatrix() const { return pressureMatrix_; }
    const std::vector<float>& getVector() const { return pressureVector_; }

    // Pollutant k: implicit transient transport over the time step (s) by the face
    // flows, diffusion between cells and exchange with the walls; with the jet, the
    // entrained air leaves the jet cells and the receiving cell gets the jet's end.
    void allocatePollutants();
    void setWallExchangeCoefficients(float hpint);
    void updateWallEmissions(int k);
    void setAllConcentrations(int k, float c);
    void updateFaceConcentrations(int k);
    void setPreviousConcentrations(int k, const std::vector<float>& c);
    void setConcentrations(int k, const std::vector<float>& c);
    void assemblePollutantSystem(int k, float dt);
    void assemblePollutantSystemWithJet(int k, float dt);
    void initialiseJetConcentrations(int k);
    void updateJetConcentrations(int k);
    // Concentration of pollutant k leaving the m-th jet cell (0: the supply's).
    float getJetProfile(int k, int m) const { return jetProfile_[size_t(k)][size_t(m)]; }
    const Algebra::Matriz& getPollutantMatrix() const { return pollutantMatrix_; }
    const std::vector<float>& getPollutantVector() const { return pollutantVector_; }
    // The last pollutant system assembled, as "Pol_Matrix.dat" in `carpeta`.
    void writePollutantMatrix(const std::string& carpeta) const;
    // Volume-weighted mean mass fractions; jet cells first take the mean of their
    // sections and their own, and their face flows gain the jet's. 0 without volume.
    std::vector<float> meanConcentrations();

private:
    void assemblePollutant(int k, float dt, bool conChorro);
    int cellCount() const { return int(cells_->size()) - 1; }
    // Driving pressure of face r of cell c (Pa).
    float drivingPressure(const Cell& c, int r) const;
    void fixPressureReferences();

    const Domain* domain_ = nullptr;
    std::vector<Cell>* cells_ = nullptr;
    int nJetCells_ = 0;
    float outletPressure_ = 0;    // Pa
    float flowCoefficient_ = 1.2f;
    Algebra::Matriz pressureMatrix_;
    std::vector<float> pressureVector_;
    int nPollutants_ = 0;
    std::vector<float> diffusivity_, jetConcentration_;
    Algebra::Matriz pollutantMatrix_;
    std::vector<float> pollutantVector_;
    std::vector<std::vector<float>> jetProfile_;  // [pollutant][0..nJetCells]
};

}  // namespace holva
