#pragma once

#include "engine/flujos/Algebra.h"
#include "engine/flujos/Cell.h"

#include <vector>

namespace holva {

class Domain;
class Properties;

// Steady energy balance of the cells of the zonal model: convection to the room
// surfaces, conduction between neighbours, upwind advection by the face flows, the
// outlet and the jet. One equation per cell in its temperature (K); enthalpy is
// referred to 273.15 K.
class Energy {
public:
    static constexpr float T0 = 273.15f;  // K

    void setProperties(const Properties* propiedades) { properties_ = propiedades; }
    void setDomain(const Domain* dominio) { domain_ = dominio; }
    void readDomain();
    // The mesh's cells, cell i at index i (index 0 unused).
    void setCells(std::vector<Cell>* celdas);
    int getCellCount() const { return int(cells_->size()) - 1; }

    void setAllTemperatures(float t);
    void setTemperatures(const std::vector<float>& t);  // element i - 1 to cell i
    std::vector<float> getTemperatures() const;
    void computeDensities();
    void updateFaceTemperatures();
    void updateFaceDensities();
    void updateConvectionCoefficients();

    // Convection and conduction only, the first solution before any air flow.
    void assembleConductionSystem();
    void assembleEnergySystem();
    const Algebra::Matriz& getMatrix() const { return energyMatrix_; }
    const std::vector<float>& getVector() const { return energyVector_; }

    // Volume-weighted mean temperature (K) of the room; a jet cell first takes the
    // blend of its own and its jet's temperature. 0 for a room without volume.
    float meanTemperature();

private:
    void assemble(bool conFlujos);

    const Properties* properties_ = nullptr;
    const Domain* domain_ = nullptr;
    std::vector<Cell>* cells_ = nullptr;
    float roomLength_ = 0, roomWidth_ = 0, roomHeight_ = 0;  // m
    Algebra::Matriz energyMatrix_;
    std::vector<float> energyVector_;
};

}  // namespace holva
