#include "engine/flujos/Energy.h"

#include "engine/flujos/Domain.h"
#include "engine/flujos/Properties.h"

#include <algorithm>

namespace holva {

namespace {

constexpr int salida = -7;

}  // namespace

void Energy::readDomain() {
    roomLength_ = domain_->Lx;
    roomWidth_ = domain_->Ly;
    roomHeight_ = domain_->H;
}

void Energy::setCells(std::vector<Cell>* celdas) {
    cells_ = celdas;
    const size_t n = size_t(getCellCount());
    energyMatrix_.assign(n, std::vector<float>(n, 0.0f));
    energyVector_.assign(n, 0.0f);
}

void Energy::setAllTemperatures(float t) {
    for (int i = 1; i <= getCellCount(); ++i) (*cells_)[size_t(i)].setTemperature(t);
}

void Energy::setTemperatures(const std::vector<float>& t) {
    for (int i = 1; i <= getCellCount(); ++i) (*cells_)[size_t(i)].setTemperature(t[size_t(i - 1)]);
}

std::vector<float> Energy::getTemperatures() const {
    std::vector<float> t;
    for (int i = 1; i <= getCellCount(); ++i) t.push_back((*cells_)[size_t(i)].getTemperature());
    return t;
}

void Energy::computeDensities() {
    for (int i = 1; i <= getCellCount(); ++i) (*cells_)[size_t(i)].computeDensity();
}

void Energy::updateFaceTemperatures() {
    for (int i = 1; i <= getCellCount(); ++i) {
        Cell& c = (*cells_)[size_t(i)];
        for (int r = 0; r < 6; ++r) {
            const int v = c.getNeighbours()[size_t(r)];
            if (v < 0) c.setFaceTemperature(r, domain_->surfaceTemperatureSeen(c.getMassCentre(), r));
            else if (v > 0) c.setFaceTemperature(r, (*cells_)[size_t(v)].getTemperature());
        }
    }
}

void Energy::updateFaceDensities() {
    for (int i = 1; i <= getCellCount(); ++i) {
        Cell& c = (*cells_)[size_t(i)];
        for (int r = 0; r < 6; ++r) {
            const int v = c.getNeighbours()[size_t(r)];
            c.setFaceDensity(r, v > 0 ? (*cells_)[size_t(v)].getDensity() : 0.0f);
        }
    }
}

void Energy::updateConvectionCoefficients() {
    for (int i = 1; i <= getCellCount(); ++i)
        (*cells_)[size_t(i)].computeConvectionCoefficients(roomLength_, roomWidth_, roomHeight_);
}

void Energy::assembleConductionSystem() { assemble(false); }

void Energy::assembleEnergySystem() { assemble(true); }

void Energy::assemble(bool conFlujos) {
    const float k = properties_->getConductivity();
    const float cp = properties_->getSpecificHeat();
    for (auto& fila : energyMatrix_) std::fill(fila.begin(), fila.end(), 0.0f);
    std::fill(energyVector_.begin(), energyVector_.end(), 0.0f);
    for (int i = 1; i <= getCellCount(); ++i) {
        const Cell& c = (*cells_)[size_t(i)];
        auto& fila = energyMatrix_[size_t(i - 1)];
        float& diagonal = fila[size_t(i - 1)];
        float& b = energyVector_[size_t(i - 1)];
        for (int r = 0; r < 6; ++r) {
            const size_t s = size_t(r);
            const int v = c.getNeighbours()[s];
            const float area = c.getFaceAreas()[s];
            const float flujo = conFlujos ? c.getFaceFlows()[s] : 0.0f;
            if (v < 0) {
                const float hA = c.getConvectionCoefficients()[s] * area;
                diagonal += hA;
                b += hA * c.getFaceTemperatures()[s];
                if (v == salida && conFlujos) {
                    diagonal += flujo * cp;
                    b += flujo * cp * T0;
                }
            } else if (v > 0) {
                // A zero distance (coincident centres) conducts nothing.
                const float d = c.getDistances()[s];
                const float kA = d > 0.0f ? k * area / d : 0.0f;
                diagonal += kA + (flujo > 0 ? flujo * cp : 0.0f);
                fila[size_t(v - 1)] = -kA + (flujo < 0 ? flujo * cp : 0.0f);
                b += flujo * cp * T0;
            }
        }
        const float fuente = conFlujos ? c.getJetSource() : 0.0f;
        if (fuente > 0) {
            diagonal += fuente * cp;
            b += fuente * cp * T0;
        } else if (fuente < 0) {
            b += -fuente * cp * (c.getReceivedTemperature() - T0);
        }
    }
}

float Energy::meanTemperature() {
    float tv = 0.0f, v = 0.0f;
    for (int i = 1; i <= getCellCount(); ++i) {
        Cell& c = (*cells_)[size_t(i)];
        if (c.getType() == Cell::chorro)
            c.setTemperature(0.67f * (c.getJetTemperatureIn() + c.getJetTemperatureOut()) / 2.0f +
                             0.33f * c.getTemperature());
        tv += c.getTemperature() * c.getVolume();
        v += c.getVolume();
    }
    return v > 0.0f ? tv / v : 0.0f;
}

}  // namespace holva
