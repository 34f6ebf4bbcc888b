#include "engine/flujos/Mass.h"

#include "engine/flujos/Domain.h"

namespace holva {

namespace {

constexpr float g = 9.8f;  // m/s2
constexpr int salida = -7;

}  // namespace

void Mass::readDomain() {
    nJetCells_ = domain_->jetPartition;
    outletPressure_ = domain_->externalPressure;
}

void Mass::setCells(std::vector<Cell>* celdas) {
    cells_ = celdas;
    const size_t n = size_t(cellCount());
    pressureMatrix_.assign(n, std::vector<float>(n, 0.0f));
    pressureVector_.assign(n, 0.0f);
}

void Mass::computeJetSources() {
    for (int i = 1; i <= cellCount(); ++i) (*cells_)[size_t(i)].computeJetSource();
}

void Mass::setAllPressures(float p) {
    for (int i = 1; i <= cellCount(); ++i) (*cells_)[size_t(i)].setPressure(p);
}

void Mass::setPressures(const std::vector<float>& p) {
    for (int i = 1; i <= cellCount(); ++i) (*cells_)[size_t(i)].setPressure(p[size_t(i - 1)]);
}

void Mass::computePressures() {
    for (int i = 1; i <= cellCount(); ++i) (*cells_)[size_t(i)].computePressure();
}

std::vector<float> Mass::getPressures() const {
    std::vector<float> p;
    for (int i = 1; i <= cellCount(); ++i) p.push_back((*cells_)[size_t(i)].getPressure());
    return p;
}

void Mass::updateFacePressures() {
    for (int i = 1; i <= cellCount(); ++i) {
        Cell& c = (*cells_)[size_t(i)];
        for (int r = 0; r < 6; ++r) {
            const int v = c.getNeighbours()[size_t(r)];
            if (v < 0) c.setFacePressure(r, v == salida ? outletPressure_ : 0.0f);
            else if (v > 0) c.setFacePressure(r, (*cells_)[size_t(v)].getPressure());
        }
    }
}

float Mass::drivingPressure(const Cell& c, int r) const {
    const size_t k = size_t(r);
    const float rhoOtro = c.getNeighbours()[k] == salida ? 0.0f : c.getFaceDensities()[k];
    return (c.getPressure() - c.getFacePressures()[k]) - (c.getDensity() - rhoOtro) * g * c.getFaceZ()[k];
}

void Mass::computeFaceFlows() {
    const float C = flowCoefficient_;
    for (int i = 1; i <= cellCount(); ++i) {
        Cell& c = (*cells_)[size_t(i)];
        Cell::Seis f{};
        for (int r = 0; r < 6; ++r) {
            const size_t k = size_t(r);
            const int v = c.getNeighbours()[k];
            if (v == 0 || (v < 0 && v != salida)) continue;
            const float dp = drivingPressure(c, r);
            if (v == salida) f[k] = C * c.getDensity() * c.getOutletArea() * dp;
            else if (dp > 0) f[k] = C * c.getDensity() * c.getFaceAreas()[k] * dp;
            else if (dp < 0) f[k] = C * c.getFaceDensities()[k] * c.getFaceAreas()[k] * dp;
        }
        c.setFaceFlows(f);
    }
}

void Mass::assemblePressureSystem() {
    const float C = flowCoefficient_;
    for (auto& fila : pressureMatrix_) std::fill(fila.begin(), fila.end(), 0.0f);
    std::fill(pressureVector_.begin(), pressureVector_.end(), 0.0f);
    for (int i = 1; i <= cellCount(); ++i) {
        const Cell& c = (*cells_)[size_t(i)];
        auto& fila = pressureMatrix_[size_t(i - 1)];
        float& b = pressureVector_[size_t(i - 1)];
        const float rhoI = c.getDensity();
        for (int r = 0; r < 6; ++r) {
            const size_t k = size_t(r);
            const int v = c.getNeighbours()[k];
            const float dp = (v > 0 || v == salida) ? drivingPressure(c, r) : 0.0f;
            if (dp == 0.0f) continue;
            const float z = c.getFaceZ()[k];
            if (v > 0) {
                const float rhoJ = c.getFaceDensities()[k];
                const float coef = C * (dp > 0 ? rhoI : rhoJ) * c.getFaceAreas()[k];
                fila[size_t(i - 1)] += coef;
                fila[size_t(v - 1)] = -coef;
                b += (rhoI - rhoJ) * g * z * coef;
            } else {
                const float coef = C * (dp > 0 ? rhoI : outdoorDensity) * c.getOutletArea();
                fila[size_t(i - 1)] += coef;
                b += (rhoI * g * z + outletPressure_) * coef;
            }
        }
        b -= c.getJetSource();
    }
}

}  // namespace holva
