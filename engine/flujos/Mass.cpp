#include "engine/flujos/Mass.h"

#include "engine/flujos/Domain.h"
#include "engine/flujos/Results.h"

#include <algorithm>
#include <cstdio>

namespace holva {

namespace {

constexpr float g = 9.8f;  // m/s2
constexpr int salida = -7;

}  // namespace

void Mass::readDomain() {
    nJetCells_ = domain_->jetPartition;
    outletPressure_ = domain_->externalPressure;
    nPollutants_ = domain_->pollutantCount;
    diffusivity_ = domain_->diffusivities;
    jetConcentration_ = domain_->jetConcentrations;
    diffusivity_.resize(size_t(nPollutants_), 0.0f);
    jetConcentration_.resize(size_t(nPollutants_), 0.0f);
}

void Mass::setCells(std::vector<Cell>* celdas) {
    cells_ = celdas;
    const size_t n = size_t(cellCount());
    pressureMatrix_.assign(n, std::vector<float>(n, 0.0f));
    pressureVector_.assign(n, 0.0f);
    pollutantMatrix_.assign(n, std::vector<float>(n, 0.0f));
    pollutantVector_.assign(n, 0.0f);
    jetProfile_.assign(size_t(nPollutants_), std::vector<float>(size_t(nJetCells_ + 1), 0.0f));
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
    fixPressureReferences();
}

void Mass::fixPressureReferences() {
    for (size_t i = 0; i < pressureMatrix_.size(); ++i) {
        auto& fila = pressureMatrix_[i];
        if (std::any_of(fila.begin(), fila.end(), [](float a) { return a != 0.0f; })) continue;
        fila[i] = 1.0f;
        pressureVector_[i] = (*cells_)[i + 1].getPressure();
    }
}

void Mass::allocatePollutants() {
    for (int i = 1; i <= cellCount(); ++i) (*cells_)[size_t(i)].allocatePollutants(nPollutants_);
}

void Mass::setWallExchangeCoefficients(float hpint) {
    for (int i = 1; i <= cellCount(); ++i) (*cells_)[size_t(i)].setWallExchangeCoefficients(hpint);
}

void Mass::updateWallEmissions(int k) {
    for (int i = 1; i <= cellCount(); ++i) {
        Cell& c = (*cells_)[size_t(i)];
        for (int r = 0; r < 6; ++r)
            c.setWallEmission(k, r, c.getNeighbours()[size_t(r)] < 0 ? domain_->surfaceEmissionSeen(c.getMassCentre(), r, k)
                                                                     : 0.0f);
    }
}

void Mass::setAllConcentrations(int k, float valor) {
    for (int i = 1; i <= cellCount(); ++i) (*cells_)[size_t(i)].setConcentration(k, valor);
}

void Mass::updateFaceConcentrations(int k) {
    for (int i = 1; i <= cellCount(); ++i) {
        Cell& c = (*cells_)[size_t(i)];
        for (int r = 0; r < 6; ++r) {
            const int v = c.getNeighbours()[size_t(r)];
            if (v < 0) c.setFaceConcentration(k, r, domain_->surfaceConcentrationSeen(c.getMassCentre(), r, k));
            else if (v > 0) c.setFaceConcentration(k, r, (*cells_)[size_t(v)].getConcentration(k));
        }
    }
}

void Mass::setPreviousConcentrations(int k, const std::vector<float>& valores) {
    for (int i = 1; i <= cellCount(); ++i) (*cells_)[size_t(i)].setPreviousConcentration(k, valores[size_t(i - 1)]);
}

void Mass::setConcentrations(int k, const std::vector<float>& valores) {
    for (int i = 1; i <= cellCount(); ++i) (*cells_)[size_t(i)].setConcentration(k, valores[size_t(i - 1)]);
}

void Mass::assemblePollutantSystem(int k, float dt) { assemblePollutant(k, dt, false); }

void Mass::assemblePollutantSystemWithJet(int k, float dt) { assemblePollutant(k, dt, true); }

void Mass::assemblePollutant(int k, float dt, bool conChorro) {
    const float D = diffusivity_[size_t(k)];
    for (auto& fila : pollutantMatrix_) std::fill(fila.begin(), fila.end(), 0.0f);
    std::fill(pollutantVector_.begin(), pollutantVector_.end(), 0.0f);
    for (int i = 1; i <= cellCount(); ++i) {
        const Cell& c = (*cells_)[size_t(i)];
        auto& fila = pollutantMatrix_[size_t(i - 1)];
        float& diagonal = fila[size_t(i - 1)];
        float& q = pollutantVector_[size_t(i - 1)];
        const float rhoI = c.getDensity();
        for (int r = 0; r < 6; ++r) {
            const size_t s = size_t(r);
            const int v = c.getNeighbours()[s];
            const float A = c.getFaceAreas()[s];
            const float F = c.getFaceFlows()[s];
            if (v > 0) {
                // Diffusion carried by the upwind density; none across a zero distance.
                const float d = c.getDistances()[s];
                const float rho = F < 0 ? c.getFaceDensities()[s] : rhoI;
                const float difusion = d > 0.0f ? D * A * rho / d : 0.0f;
                diagonal += difusion + (F > 0 ? F : 0.0f);
                fila[size_t(v - 1)] = -difusion + (F < 0 ? F : 0.0f);
            } else if (v < 0) {
                const float K = c.getWallExchangeCoefficients(k)[s];
                diagonal += rhoI * K * A + (v == salida ? F : 0.0f);
                q += rhoI * K * A * c.getFaceConcentrations(k)[s] + c.getWallEmissions(k)[s] * A;
            }
        }
        if (conChorro && c.getType() == Cell::chorro) diagonal += c.getJetSource();
        if (conChorro && c.getType() == Cell::receptora) q += -c.getJetSource() * jetProfile_[size_t(k)][size_t(nJetCells_)];
        diagonal += rhoI * c.getVolume() / dt;
        q += rhoI * c.getVolume() * c.getPreviousConcentration(k) / dt;
    }
}

void Mass::initialiseJetConcentrations(int k) {
    std::fill(jetProfile_[size_t(k)].begin(), jetProfile_[size_t(k)].end(), jetConcentration_[size_t(k)]);
}

void Mass::updateJetConcentrations(int k) {
    auto& perfil = jetProfile_[size_t(k)];
    int m = 0;
    for (int i = 1; i <= cellCount() && m < nJetCells_; ++i) {
        const Cell& c = (*cells_)[size_t(i)];
        if (c.getType() != Cell::chorro) continue;
        ++m;
        // A jet that carries nothing leaves its section as it came.
        const float salidaChorro = c.getJetFlowOut();
        perfil[size_t(m)] = salidaChorro != 0.0f ? (c.getJetFlowIn() * perfil[size_t(m - 1)] +
                                                     c.getJetEntrainment() * c.getConcentration(k)) / salidaChorro
                                                  : perfil[size_t(m - 1)];
    }
}

void Mass::writePollutantMatrix(const std::string& carpeta) const {
    std::FILE* f = std::fopen((carpeta + "Pol_Matrix.dat").c_str(), "w");
    if (f == nullptr) return;
    Results::writeModelHeader(f);
    std::fprintf(f, "POLLUTANT MATRIX:\n****************\n\n");
    for (size_t i = 0; i < pollutantMatrix_.size(); ++i) {
        std::fprintf(f, "c%d:\t", int(i + 1));
        for (float a : pollutantMatrix_[i]) std::fprintf(f, "% 9.3f ", double(a));
        std::fprintf(f, "\n");
    }
    for (size_t i = 0; i < pollutantVector_.size(); ++i) std::fprintf(f, "\np%d:\t% 9.3f ", int(i + 1), double(pollutantVector_[i]));
    std::fclose(f);
}

std::vector<float> Mass::meanConcentrations() {
    std::vector<float> cv(size_t(nPollutants_), 0.0f);
    float v = 0.0f;
    int m = 0;
    for (int i = 1; i <= cellCount(); ++i) {
        Cell& c = (*cells_)[size_t(i)];
        if (c.getType() == Cell::chorro && m < nJetCells_) {
            ++m;
            c.faceFlows()[Cell::north] += c.getJetFlowOut();
            c.faceFlows()[Cell::south] -= c.getJetFlowIn();
            for (int k = 0; k < nPollutants_; ++k) {
                const auto& perfil = jetProfile_[size_t(k)];
                c.setConcentration(k, ((perfil[size_t(m)] + perfil[size_t(m - 1)]) / 2.0f + c.getConcentration(k)) / 2.0f);
            }
        } else if (c.getType() == Cell::receptora) {
            c.faceFlows()[Cell::south] -= c.getReceivedFlow();
        }
        for (int k = 0; k < nPollutants_; ++k) cv[size_t(k)] += c.getConcentration(k) * c.getVolume();
        v += c.getVolume();
    }
    for (float& x : cv) x = v > 0.0f ? x / v : 0.0f;
    return cv;
}

}  // namespace holva
