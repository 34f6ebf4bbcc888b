#include "ZonalFixture.h"

#include "engine/flujos/Energy.h"
#include "engine/flujos/Mass.h"

#include <gtest/gtest.h>

namespace holva {
namespace {

// A 1 x 1 x h box from x0 (two of them side by side share a North-South face).
Cell caja(float x0, float alto, float temperatura) {
    Cell::Bloque g{};
    g[0] = {x0, 0, x0 + 1, 0};
    g[1] = {0, alto, 0, alto};
    g[2] = {x0, 0, x0 + 1, 0};
    g[3] = {0, 0, 0, 0};
    Cell c;
    c.setVertices(1, g);
    c.setFacesY(0, 1);
    c.computeMassCentre();
    c.computeFaces();
    c.computeVolume();
    c.setTemperature(temperatura);
    c.computeDensity();
    return c;
}

struct Balances {
    Properties propiedades;
    Domain dominio;
    std::vector<Cell> celdas;
    Mass masa;
    Energy energia;

    void enlazar() {
        masa.setDomain(&dominio);
        masa.readDomain();
        masa.setCells(&celdas);
        energia.setProperties(&propiedades);
        energia.setDomain(&dominio);
        energia.readDomain();
        energia.setCells(&celdas);
    }
};

// Two cells, 2 Pa apart, through a 0.5 m2 face at the density 1.2 kg/m3.
TEST(Mass, CaudalDeUnaCara) {
    const float t12 = 29.0f / (1.2f * 0.082f);
    Balances b;
    b.celdas = {Cell(), caja(0, 0.5f, t12), caja(1, 0.5f, t12)};
    b.celdas[1].setNeighbour(Cell::north, 2);
    b.celdas[2].setNeighbour(Cell::south, 1);
    b.enlazar();
    b.energia.updateFaceDensities();
    struct Caso { float p1, p2, f; };
    for (const Caso c : {Caso{2.0f, 0.0f, 1.44f}, Caso{5.0f, 5.0f, 0.0f}, Caso{-1.0f, 1.0f, -1.44f}}) {
        SCOPED_TRACE(c.p1);
        b.masa.setPressures({c.p1, c.p2});
        b.masa.updateFacePressures();
        b.masa.computeFaceFlows();
        EXPECT_NEAR(b.celdas[1].getFaceFlows()[Cell::north], c.f, 1e-4);
        EXPECT_NEAR(b.celdas[2].getFaceFlows()[Cell::south], -c.f, 1e-4);
    }
}

// The regular room with only an outlet: a jet cell entrains air, a receiving cell gets
// the jet, and the outlet takes the difference. Once the flow directions settle, the net
// flow out of every cell is minus its jet source, and the outlet carries the room's.
TEST(Mass, ConservacionEnUnaSalaCerrada) {
    SalaDePrueba sala;
    sala.regular();
    auto& celdas = sala.malla.cells();
    celdas[6].setJet(0.05f, 0.1f, 0.10f, 0.16f, 288.0f, 292.0f);
    celdas[7].setJetReceiver(0.1f, 292.0f, 0.20f);
    celdas[24].setNeighbour(Cell::north, -7);
    celdas[24].setOutletRectangular(Cell::north, 0.2f, 0.2f);
    Balances b;
    b.dominio = sala.dominio;
    b.celdas = celdas;
    b.enlazar();
    // A stratified room, warmer along x: every face has a driving pressure.
    std::vector<float> t;
    for (int i = 1; i <= 24; ++i) t.push_back(293.0f + 0.3f * float(3 - (i - 1) % 12 / 4) + 0.1f * float((i - 1) % 4));
    b.energia.setTemperatures(t);
    b.energia.computeDensities();
    b.energia.updateFaceDensities();
    b.masa.computeJetSources();
    b.masa.computePressures();
    for (int it = 0; it < 30; ++it) {
        b.masa.updateFacePressures();
        b.masa.assemblePressureSystem();
        b.masa.setPressures(Algebra::solve(b.masa.getMatrix(), b.masa.getVector()));
    }
    b.masa.updateFacePressures();
    b.masa.computeFaceFlows();
    for (int i = 1; i <= 24; ++i) {
        const auto& f = b.celdas[size_t(i)].getFaceFlows();
        float neto = 0.0f;
        for (float x : f) neto += x;
        EXPECT_NEAR(neto, -b.celdas[size_t(i)].getJetSource(), 1e-4) << i;
    }
    EXPECT_NEAR(b.celdas[24].getFaceFlows()[Cell::north], 0.20f - 0.06f, 1e-4);
}

// One wall face (h A = 2 W/K at 300 K) and one neighbour (k A / d = 0.5 W/K).
TEST(Energy, FilaDeConduccionYAdveccion) {
    Balances b;
    b.celdas = {Cell(), caja(0, 1, 295), caja(1, 1, 295)};
    b.celdas[1].setNeighbour(Cell::up, -1);
    b.celdas[1].setNeighbour(Cell::north, 2);
    b.celdas[2].setNeighbour(Cell::south, 1);
    b.celdas[1].setConvectionCoefficient(Cell::up, 2.0f);
    b.celdas[1].setFaceTemperature(Cell::up, 300.0f);
    const float d = b.propiedades.getConductivity() / 0.5f;
    b.celdas[1].setDistances({0, 0, d, 0, 0, 0});
    b.celdas[2].setDistances({0, 0, 0, d, 0, 0});
    b.enlazar();
    b.energia.assembleConductionSystem();
    EXPECT_NEAR(b.energia.getMatrix()[0][0], 2.5f, 1e-5);
    EXPECT_NEAR(b.energia.getMatrix()[0][1], -0.5f, 1e-5);
    EXPECT_NEAR(b.energia.getVector()[0], 600.0f, 1e-3);

    const float cp = b.propiedades.getSpecificHeat();
    b.celdas[1].setFaceFlows({0, 0, 0.1f, 0, 0, 0});
    b.celdas[2].setFaceFlows({0, 0, 0, -0.1f, 0, 0});
    b.energia.assembleEnergySystem();
    EXPECT_NEAR(b.energia.getMatrix()[0][0], 2.5f + 0.1f * cp, 1e-3);
    EXPECT_NEAR(b.energia.getVector()[0], 600.0f + 0.1f * cp * 273.15f, 0.05f);
    EXPECT_NEAR(b.energia.getMatrix()[1][0], -0.5f - 0.1f * cp, 1e-3);
    EXPECT_NEAR(b.energia.getVector()[1], -0.1f * cp * 273.15f, 0.05f);

    b.celdas[2].setJetReceiver(0.1f, 288.15f, 0.2f);
    b.celdas[2].computeJetSource();
    b.energia.assembleEnergySystem();
    EXPECT_NEAR(b.energia.getVector()[1], -0.1f * cp * 273.15f + 0.2f * cp * 15.0f, 0.05f);
}

// Cells among walls at one temperature settle at it, whatever they started at.
TEST(Energy, SalaIsotermaSinChorro) {
    for (float paredes : {295.0f, 301.0f}) {
        SCOPED_TRACE(paredes);
        SalaDePrueba sala;
        sala.dominio.airTemperature = paredes;
        sala.regular();
        Balances b;
        b.dominio = sala.dominio;
        b.celdas = sala.malla.cells();
        b.enlazar();
        b.energia.setAllTemperatures(295.0f);
        b.energia.computeDensities();
        b.energia.updateFaceTemperatures();
        b.energia.updateConvectionCoefficients();
        b.energia.assembleConductionSystem();
        const auto t = Algebra::solve(b.energia.getMatrix(), b.energia.getVector());
        for (float ti : t) EXPECT_NEAR(ti, paredes, 1e-3);
        b.energia.setTemperatures(t);
        b.energia.assembleEnergySystem();
        for (float ti : Algebra::solve(b.energia.getMatrix(), b.energia.getVector())) EXPECT_NEAR(ti, paredes, 1e-3);
    }
}

TEST(Energy, TemperaturaMedia) {
    Balances b;
    b.celdas = {Cell(), caja(0, 1, 290), caja(1, 1, 300)};
    b.enlazar();
    EXPECT_NEAR(b.energia.meanTemperature(), 295.0f, 1e-4);
    b.celdas = {Cell(), caja(0, 1, 300)};
    b.celdas[1].setJet(0.05f, 0.1f, 0.1f, 0.15f, 290.0f, 294.0f);
    b.enlazar();
    EXPECT_NEAR(b.energia.meanTemperature(), 294.64f, 1e-3);
    EXPECT_NEAR(b.celdas[1].getTemperature(), 294.64f, 1e-3);
    b.celdas = {Cell()};
    b.enlazar();
    EXPECT_EQ(b.energia.meanTemperature(), 0.0f);
}

// One pollutant in a single 1 x 1 x 1 cell: the ceiling emits E per m2 and nothing
// else comes in or out, so the mass over a step grows by E A dt.
// A closed room with the fan off and the air all at one temperature and pressure: no
// face has a driving pressure, so every cell keeps its pressure (the system stays
// solvable) and the air does not move.
TEST(Mass, SalaCerradaEnReposo) {
    SalaDePrueba sala;
    sala.regular();
    Balances b;
    b.dominio = sala.dominio;
    b.celdas = sala.malla.cells();
    b.enlazar();
    b.energia.setTemperatures(std::vector<float>(24, 295.0f));
    b.energia.computeDensities();
    b.energia.updateFaceDensities();
    b.masa.computeJetSources();
    b.masa.setAllPressures(0.0f);
    b.masa.updateFacePressures();
    b.masa.assemblePressureSystem();
    std::vector<float> p;
    ASSERT_NO_THROW(p = Algebra::solve(b.masa.getMatrix(), b.masa.getVector()));
    for (float x : p) EXPECT_EQ(x, 0.0f);
    b.masa.setPressures(p);
    b.masa.updateFacePressures();
    b.masa.computeFaceFlows();
    for (int i = 1; i <= 24; ++i)
        for (float f : b.celdas[size_t(i)].getFaceFlows()) EXPECT_EQ(f, 0.0f) << i;
}

TEST(Mass, ContaminanteEmitidoPorElTecho) {
    Balances b;
    b.dominio.pollutantCount = 1;
    b.dominio.diffusivities = {2e-5f};
    b.celdas = {Cell(), caja(0, 1, 295)};
    b.celdas[1].setNeighbour(Cell::up, -1);
    b.enlazar();
    b.masa.allocatePollutants();
    b.masa.setWallExchangeCoefficients(0.0f);
    b.celdas[1].setWallEmission(0, Cell::up, 1e-9f);
    b.masa.setPreviousConcentrations(0, {2e-6f});
    b.masa.assemblePollutantSystem(0, 3600.0f);
    const float rhoV = b.celdas[1].getDensity() * 1.0f;
    EXPECT_NEAR(b.masa.getPollutantMatrix()[0][0], rhoV / 3600.0f, 1e-9);
    const auto c = Algebra::solve(b.masa.getPollutantMatrix(), b.masa.getPollutantVector());
    EXPECT_NEAR(c[0], 2e-6f + 1e-9f * 3600.0f / rhoV, 1e-10);
    // Wall exchange pulls the cell towards the wall's concentration.
    b.masa.setWallExchangeCoefficients(0.01f);
    b.celdas[1].setFaceConcentration(0, Cell::up, 5e-6f);
    b.celdas[1].setWallEmission(0, Cell::up, 0.0f);
    b.masa.assemblePollutantSystem(0, 3600.0f);
    const float c2 = Algebra::solve(b.masa.getPollutantMatrix(), b.masa.getPollutantVector())[0];
    EXPECT_GT(c2, 2e-6f);
    EXPECT_LT(c2, 5e-6f);
}

TEST(Mass, PerfilDelChorro) {
    Balances b;
    b.dominio.pollutantCount = 1;
    b.dominio.jetPartition = 1;
    b.dominio.jetConcentrations = {0.0f};
    b.celdas = {Cell(), caja(0, 1, 295), caja(1, 1, 295)};
    b.celdas[1].setJet(0.05f, 0.1f, 0.1f, 0.15f, 290.0f, 292.0f);
    b.celdas[2].setJetReceiver(0.1f, 292.0f, 0.15f);
    b.enlazar();
    b.masa.allocatePollutants();
    b.masa.computeJetSources();
    b.masa.initialiseJetConcentrations(0);
    b.celdas[1].setConcentration(0, 2e-6f);
    b.masa.updateJetConcentrations(0);
    EXPECT_NEAR(b.masa.getJetProfile(0, 1), (0.1f * 0.0f + 0.05f * 2e-6f) / 0.15f, 1e-12);
    // The receiving cell gets the jet's flow at the end concentration; the jet cell loses
    // its entrained air.
    b.masa.assemblePollutantSystemWithJet(0, 600.0f);
    const float rhoV = b.celdas[1].getDensity();
    EXPECT_NEAR(b.masa.getPollutantMatrix()[0][0], 0.05f + rhoV / 600.0f, 1e-6);
    EXPECT_NEAR(b.masa.getPollutantVector()[1], 0.15f * b.masa.getJetProfile(0, 1), 1e-12);
    b.celdas[2].setConcentration(0, 1e-6f);
    const auto medias = b.masa.meanConcentrations();
    ASSERT_EQ(medias.size(), 1u);
    const float chorro = ((b.masa.getJetProfile(0, 1) + 0.0f) / 2.0f + 2e-6f) / 2.0f;
    EXPECT_NEAR(b.celdas[1].getConcentration(0), chorro, 1e-12);
    EXPECT_NEAR(medias[0], (chorro + 1e-6f) / 2.0f, 1e-12);
    EXPECT_NEAR(b.celdas[1].getFaceFlows()[Cell::north], 0.15f, 1e-7);
    EXPECT_NEAR(b.celdas[2].getFaceFlows()[Cell::south], -0.15f, 1e-7);
}

}  // namespace
}  // namespace holva
