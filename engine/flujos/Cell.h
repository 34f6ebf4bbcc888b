#pragma once

#include "engine/flujos/Algebra.h"

#include <array>
#include <cstdio>
#include <cstddef>
#include <vector>

namespace holva {

using std::size_t;

class Properties;

// One hexahedral air cell of the zonal model of a room: its vertices (face E at low y,
// face W at high y; vertex 0 low x high z, 1 high x high z, 2 low x low z, 3 high x
// low z), its faces and neighbours, and the state the balances solve. Face slots:
// 0 Up, 1 Down, 2 North (high x), 3 South (low x), 4 East (face E), 5 West (face W).
// Neighbour codes: > 0 the adjacent cell, -1 ceiling, -2 floor, -3 wall x = length,
// -4 wall x = 0, -5 wall y = 0, -6 wall y = width, -7 the outlet, 0 no exchange.
class Cell {
public:
    using Punto = std::array<float, 3>;
    using Cara = std::array<Punto, 4>;
    using Seis = std::array<float, 6>;
    using Bloque = std::array<std::array<float, 4>, 4>;

    enum Tipo { comun = 0, chorro = 1, receptora = 2, salida = 3 };
    enum Ranura { up = 0, down = 1, north = 2, south = 3, east = 4, west = 5 };

    void setProperties(const Properties* propiedades) { properties_ = propiedades; }
    void setNumber(int numero) { number_ = numero; }
    int getNumber() const { return number_; }
    int getType() const { return type_; }

    void setFaceE(const Cara& cara) { nodesE_ = cara; }
    void setFaceW(const Cara& cara) { nodesW_ = cara; }
    const Cara& getFaceE() const { return nodesE_; }
    const Cara& getFaceW() const { return nodesW_; }
    void setFacesY(float yE, float yW);
    // x and z of the four vertices of both faces from a block of two node rows and
    // columns (variant 1 a quadrilateral, 2 to 7 triangles repeating one point).
    void setVertices(int variante, const Bloque& bloque);

    void setNeighbour(int ranura, int codigo) { neighbours_[size_t(ranura)] = codigo; }
    const std::array<int, 6>& getNeighbours() const { return neighbours_; }
    void setDistances(const Seis& distancias) { faceDistance_ = distancias; }
    const Seis& getDistances() const { return faceDistance_; }

    void setJet(float radioEntrada, float radioSalida, float caudalEntrada, float caudalSalida,
                float temperaturaEntrada, float temperaturaSalida);
    void setJetReceiver(float radio, float temperatura, float caudal);
    void setOutletCircular(int ranura, float diametro);
    void setOutletRectangular(int ranura, float ancho, float alto);
    float getJetRadiusOut() const { return jetRadiusOut_; }
    float getJetFlowIn() const { return jetFlowIn_; }
    float getJetFlowOut() const { return jetFlowOut_; }
    float getJetEntrainment() const { return jetEntrainment_; }
    float getJetTemperatureIn() const { return jetTemperatureIn_; }
    float getJetTemperatureOut() const { return jetTemperatureOut_; }
    float getReceivedFlow() const { return receivedFlow_; }
    float getReceivedTemperature() const { return receivedTemperature_; }
    float getOutletArea() const { return outletArea_; }
    int getOutletFace() const { return outletFace_; }
    float getJetLateralArea() const { return jetLateralArea_; }

    // Geometry, in this order: mass centre, faces, volume, openings.
    void computeMassCentre();
    void computeFaces();
    void computeJetGeometry();
    void computeVolume();
    void subtractOpenings();
    const Seis& getFaceAreas() const { return faceArea_; }
    const Seis& getFacePerimeters() const { return facePerimeter_; }
    const Seis& getFaceX() const { return faceX_; }
    const Seis& getFaceY() const { return faceY_; }
    const Seis& getFaceZ() const { return faceZ_; }
    const Punto& getMassCentre() const { return massCentre_; }
    float getVolume() const { return volume_; }

    void setTemperature(float t) { temperature_ = t; }
    float getTemperature() const { return temperature_; }
    void computeDensity();
    float getDensity() const { return density_; }
    void setPressure(float p) { pressure_ = p; }
    float getPressure() const { return pressure_; }
    void computePressure();
    void computeJetSource();
    float getJetSource() const { return jetSource_; }
    void setFaceFlows(const Seis& caudales) { faceFlow_ = caudales; }
    Seis& faceFlows() { return faceFlow_; }
    const Seis& getFaceFlows() const { return faceFlow_; }
    void computeConvectionCoefficients(float largo, float ancho, float alto);
    void setConvectionCoefficient(int ranura, float h) { hConvection_[size_t(ranura)] = h; }
    const Seis& getConvectionCoefficients() const { return hConvection_; }

    void setFaceTemperature(int ranura, float t) { faceTemperature_[size_t(ranura)] = t; }
    void setFaceDensity(int ranura, float rho) { faceDensity_[size_t(ranura)] = rho; }
    void setFacePressure(int ranura, float p) { facePressure_[size_t(ranura)] = p; }
    const Seis& getFaceTemperatures() const { return faceTemperature_; }
    const Seis& getFaceDensities() const { return faceDensity_; }
    const Seis& getFacePressures() const { return facePressure_; }

    // Pollutant mass fractions and their exchange with the walls (per pollutant; the
    // face arrays one value per slot).
    void allocatePollutants(int np);
    int getPollutantCount() const { return int(concentration_.size()); }
    void setConcentration(int k, float c) { concentration_[size_t(k)] = c; }
    float getConcentration(int k) const { return concentration_[size_t(k)]; }
    void setPreviousConcentration(int k, float c) { previousConcentration_[size_t(k)] = c; }
    float getPreviousConcentration(int k) const { return previousConcentration_[size_t(k)]; }
    void setFaceConcentration(int k, int ranura, float c) { faceConcentration_[size_t(k)][size_t(ranura)] = c; }
    const Seis& getFaceConcentrations(int k) const { return faceConcentration_[size_t(k)]; }
    void setWallEmission(int k, int ranura, float e) { wallEmission_[size_t(k)][size_t(ranura)] = e; }
    const Seis& getWallEmissions(int k) const { return wallEmission_[size_t(k)]; }
    // Every boundary slot exchanges with the wall by the default coefficient; others 0.
    void setWallExchangeCoefficients(float hpint);
    const Seis& getWallExchangeCoefficients(int k) const { return wallExchange_[size_t(k)]; }

    // Blocks and columns of the zonal result files.
    void writeDescription(std::FILE* f) const;
    // One row of the step's cell table: centre, temperature, concentrations (parts per
    // 1e9), density, pressure, face flows, then the wall values of the boundary faces.
    void writeResultRow(std::FILE* f) const;
    void writeNumber(std::FILE* f) const { std::fprintf(f, "%10d  ", number_); }
    void writePressure(std::FILE* f) const { std::fprintf(f, "% 10.4f  ", double(pressure_)); }
    void writeTemperature(std::FILE* f) const { std::fprintf(f, "% 10.4f  ", double(temperature_)); }

private:
    void computeFace(int ranura, const Punto& p, const Punto& a, const Punto& b, const Punto& c,
                     const Punto& pp, const Punto& pa, const Punto& pb, const Punto& pc);

    const Properties* properties_ = nullptr;
    int number_ = 0;
    int type_ = comun;
    Cara nodesE_{};
    Cara nodesW_{};
    float jetRadiusIn_ = 0, jetRadiusOut_ = 0;          // m
    float jetFlowIn_ = 0, jetFlowOut_ = 0;              // kg/s
    float jetEntrainment_ = 0;                          // kg/s
    float jetTemperatureOut_ = 0, jetTemperatureIn_ = 0;  // K
    float jetAreaIn_ = 0, jetAreaOut_ = 0, jetLateralArea_ = 0;  // m2
    float receivedRadius_ = 0, receivedArea_ = 0, receivedTemperature_ = 0, receivedFlow_ = 0;
    int outletFace_ = 0;
    float outletArea_ = 0;  // m2
    std::array<int, 6> neighbours_{};
    Seis faceArea_{}, facePerimeter_{}, faceX_{}, faceY_{}, faceZ_{};
    Punto massCentre_{};
    Seis faceDistance_{};
    float volume_ = 0;  // m3
    Seis faceTemperature_{}, faceDensity_{}, facePressure_{};
    float density_ = 0, pressure_ = 0, temperature_ = 0;
    float jetSource_ = 0;  // kg/s
    Seis faceFlow_{};      // kg/s, positive leaving the cell
    Seis hConvection_{};   // W/(m2 K)
    std::vector<float> concentration_, previousConcentration_;
    std::vector<Seis> faceConcentration_, wallEmission_, wallExchange_;
};

}  // namespace holva
