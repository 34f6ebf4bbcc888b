/*
 * Checks one cell on its own: its shape, the openings cut in its faces, its jet source, its air
 * state and its printed row. Each test builds a box with caja, sets any jet or outlet on it, and
 * then calls darForma, which derives areas, volume and centre. Density and pressure follow from
 * the temperature set afterwards.
 */
#include "engine/flujos/Cell.h"
#include "engine/flujos/Properties.h"

#include "common/prueba/Ficheros.h"

#include <gtest/gtest.h>

#include <cmath>

namespace holva {
namespace {

// A cell spanning x0..x1, z0..z1 and y0..y1 with the given fill variant.
Cell caja(float x0, float x1, float z0, float z1, float y0, float y1, int variante = 1) {
    // Rows 0 and 2 carry x in columns 0 and 2, rows 1 and 3 carry z in columns 1 and 3; the rest
    // stays zero.
    Cell::Bloque g{};
    g[0] = {x0, 0, x1, 0};
    g[1] = {0, z1, 0, z1};
    g[2] = {x0, 0, x1, 0};
    g[3] = {0, z0, 0, z0};
    Cell c;
    c.setVertices(variante, g);
    c.setFacesY(y0, y1);
    return c;
}

// Openings must be set before this call. They are subtracted last because they come off the face
// areas that computeFaces works out.
void darForma(Cell& c) {
    c.computeMassCentre();
    c.computeFaces();
    c.computeJetGeometry();
    c.computeVolume();
    c.subtractOpenings();
}

TEST(Celda, GeometriaDeUnaCaja) {
    Cell c = caja(0, 2, 0, 1, 0, 3);
    darForma(c);
    // Opposite faces are paired: up and down 2 x 3, north and south 3 x 1, east and west 2 x 1.
    const float areas[6] = {6, 6, 3, 3, 2, 2};
    for (int r = 0; r < 6; ++r) EXPECT_NEAR(c.getFaceAreas()[size_t(r)], areas[r], 1e-5) << r;
    EXPECT_NEAR(c.getVolume(), 6.0f, 1e-5);
    EXPECT_NEAR(c.getMassCentre()[0], 1.0f, 1e-5);
    EXPECT_NEAR(c.getMassCentre()[1], 1.5f, 1e-5);
    EXPECT_NEAR(c.getMassCentre()[2], 0.5f, 1e-5);
    EXPECT_NEAR(c.getFaceZ()[Cell::up], 1.0f, 1e-6);
    EXPECT_NEAR(c.getFaceX()[Cell::north], 2.0f, 1e-6);
    EXPECT_NEAR(c.getFaceY()[Cell::west], 3.0f, 1e-6);
    EXPECT_NEAR(c.getFacePerimeters()[Cell::east], 6.0f, 1e-5);
}

// A triangular prism has half the box's volume and a closed North face.
TEST(Celda, PrismaTriangular) {
    // Variant 2 keeps the corners (0,0), (2,0) and (0,1) in x and z, so the face at x = 2 shrinks
    // to an edge and the volume is 2 x 1 / 2 x 3 = 3.
    Cell c = caja(0, 2, 0, 1, 0, 3, 2);
    darForma(c);
    EXPECT_NEAR(c.getFaceAreas()[Cell::north], 0.0f, 1e-6);
    EXPECT_NEAR(c.getVolume(), 3.0f, 1e-5);
    EXPECT_NEAR(c.getMassCentre()[0], 2.0f / 3.0f, 1e-5);
    EXPECT_NEAR(c.getMassCentre()[2], 1.0f / 3.0f, 1e-5);
}

TEST(Celda, AberturasYFuentesDelChorro) {
    Cell chorro = caja(0, 2, 0, 1, 0, 3);
    // The jet widens from radius 0.1 at the south face to 0.2 at the north one, cutting pi 0.1^2
    // and pi 0.2^2 from them. Its flow grows from 0.10 to 0.15, and the source is that gain, 0.05.
    chorro.setJet(0.1f, 0.2f, 0.1f, 0.15f, 290.0f, 294.0f);
    darForma(chorro);
    EXPECT_NEAR(chorro.getFaceAreas()[Cell::north], 3.0f - 0.12566f, 1e-5);
    EXPECT_NEAR(chorro.getFaceAreas()[Cell::south], 3.0f - 0.031416f, 1e-5);
    EXPECT_NEAR(chorro.getJetLateralArea(), 3.1416f * 0.03f * std::sqrt(401.0f), 1e-4);
    chorro.computeJetSource();
    EXPECT_NEAR(chorro.getJetSource(), 0.05f, 1e-7);

    Cell receptora = caja(0, 2, 0, 1, 0, 3);
    receptora.setJetReceiver(0.2f, 294.0f, 0.3f);
    darForma(receptora);
    receptora.computeJetSource();
    // Negative because the receiving cell takes in the whole jet flow, where a jet cell loses the
    // air entrained.
    EXPECT_NEAR(receptora.getJetSource(), -0.3f, 1e-7);
    EXPECT_NEAR(receptora.getFaceAreas()[Cell::south], 3.0f - 0.12566f, 1e-5);

    Cell salida = caja(0, 2, 0, 1, 0, 3);
    salida.setOutletRectangular(Cell::up, 0.5f, 0.4f);
    darForma(salida);
    salida.computeJetSource();
    // An outlet only cuts its face, 6 - 0.5 x 0.4 = 5.8, and adds no jet source.
    EXPECT_EQ(salida.getJetSource(), 0.0f);
    EXPECT_NEAR(salida.getFaceAreas()[Cell::up], 5.8f, 1e-5);
}

// Relative pressure of a cell: the hydrostatic term of its centre over the state's own.
TEST(Celda, DensidadYPresion) {
    Cell c = caja(0, 2, 0, 1, 0, 3);
    darForma(c);
    c.setTemperature(295.0f);
    c.computeDensity();
    EXPECT_NEAR(c.getDensity(), 29.0f / (295.0f * 0.082f), 1e-5);
    c.computePressure();
    // The centre is 0.5 m up, so about 1.199 x 9.8 x 0.5 = 5.87 Pa.
    EXPECT_NEAR(c.getPressure(), c.getDensity() * 9.8f * 0.5f, 0.05f);
}

// A row of the cell table: concentrations in parts per 1e9 (1e-9 prints as 1.00000),
// wall values only on the boundary faces (the ceiling here, not the cell below).
TEST(Celda, FilaDeResultados) {
    Cell c = caja(0, 2, 0, 1, 0, 3);
    darForma(c);
    c.setNumber(7);
    c.setTemperature(295.5f);
    c.computeDensity();
    c.setPressure(-1.25f);
    c.setFaceFlows({0.1f, -0.1f, 0, 0, 0.00001f, 0});
    c.setNeighbour(Cell::up, -1);
    // A positive neighbour is a cell number and -1 a boundary. Both faces get wall values below,
    // so a row that printed the lower ones would differ from the golden file.
    c.setNeighbour(Cell::down, 5);
    c.setFaceTemperature(Cell::up, 300.0f);
    c.setFaceTemperature(Cell::down, 290.0f);
    c.allocatePollutants(1);
    c.setConcentration(0, 1e-9f);
    c.setFaceConcentration(0, Cell::up, 0.5f);
    c.setFaceConcentration(0, Cell::down, 0.25f);
    prueba::compararConDorado(prueba::escrito([&](FILE* f) { c.writeResultRow(f); }),
                              ZENDA_TEST_DATA "/fila_celda.golden", ::testing::TempDir() + "fila_celda.actual");
}

}  // namespace
}  // namespace holva
