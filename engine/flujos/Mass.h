#pragma once

#include "engine/flujos/Algebra.h"
#include "engine/flujos/Cell.h"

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
    void assemblePressureSystem();
    const Algebra::Matriz& getMatrix() const { return pressureMatrix_; }
    const std::vector<float>& getVector() const { return pressureVector_; }

private:
    int cellCount() const { return int(cells_->size()) - 1; }
    // Driving pressure of face r of cell c (Pa).
    float drivingPressure(const Cell& c, int r) const;

    const Domain* domain_ = nullptr;
    std::vector<Cell>* cells_ = nullptr;
    int nJetCells_ = 0;
    float outletPressure_ = 0;    // Pa
    float flowCoefficient_ = 1.2f;
    Algebra::Matriz pressureMatrix_;
    std::vector<float> pressureVector_;
};

}  // namespace holva
