#include "ZonalFixture.h"

#include "engine/nucleo/FinCalculo.h"

#include <gtest/gtest.h>

#include <cmath>

namespace holva {
namespace {

// Each face seen from both sides: Up of i is j exactly when Down of j is i, and so on.
void vecinosSimetricos(const Mesh& m) {
    const int opuesta[6] = {Cell::down, Cell::up, Cell::south, Cell::north, Cell::west, Cell::east};
    for (int i = 1; i <= m.cellCount(); ++i)
        for (int r = 0; r < 6; ++r) {
            const int j = m.cells()[size_t(i)].getNeighbours()[size_t(r)];
            if (j > 0) {
                EXPECT_EQ(m.cells()[size_t(j)].getNeighbours()[size_t(opuesta[r])], i) << i << " " << r;
            }
        }
}

float volumenTotal(const Mesh& m) {
    float v = 0.0f;
    for (int i = 1; i <= m.cellCount(); ++i) v += m.cells()[size_t(i)].getVolume();
    return v;
}

TEST(Mesh, MallaRegular) {
    SalaDePrueba sala;
    sala.regular();
    const Mesh& m = sala.malla;
    EXPECT_EQ(m.cellsPerSlice(), 12);
    ASSERT_EQ(m.cellCount(), 24);
    EXPECT_NEAR(volumenTotal(m), 4.0f * 3.0f * 2.5f, 1e-4);
    vecinosSimetricos(m);
    // Cell 1: top slice corner at x = 0, y = 0, under the ceiling.
    const auto& v1 = m.cells()[1].getNeighbours();
    EXPECT_EQ(v1[Cell::up], -1);
    EXPECT_EQ(v1[Cell::south], -4);
    EXPECT_EQ(v1[Cell::east], -5);
    EXPECT_EQ(v1[Cell::north], 2);
    EXPECT_EQ(v1[Cell::down], 5);
    EXPECT_EQ(v1[Cell::west], 13);
    // The last cell: floor, wall x = Lx, wall y = Ly; no outlet on a regular grid.
    const auto& v24 = m.cells()[24].getNeighbours();
    EXPECT_EQ(v24[Cell::down], -2);
    EXPECT_EQ(v24[Cell::north], -3);
    EXPECT_EQ(v24[Cell::west], -6);
    int caras = 0;
    for (int i = 1; i <= m.cellCount(); ++i)
        for (int r = 0; r < 6; ++r) caras += m.cells()[size_t(i)].getNeighbours()[size_t(r)] < 0;
    EXPECT_EQ(caras, 2 * (4 * 2 + 4 * 3 + 2 * 3));
    sala.malla.releaseCells();
    EXPECT_EQ(sala.malla.cellCount(), 0);
}

TEST(Mesh, ClasificacionDelChorro) {
    struct Caso { const char* nombre; int forma; float hoi, loi, x, z, t0; int tipo, direccion, flotacion; };
    const Caso casos[] = {
        {"redonda, fria", Domain::redonda, 0, 0, 0.0f, 2.2f, 288.0f, Mesh::redondo, Mesh::horizontal, Mesh::frio},
        {"Loi/Hoi = 40 es plano", Domain::cuadrada, 0.01f, 0.4f, 0.0f, 2.2f, 300.0f, Mesh::plano, Mesh::horizontal,
         Mesh::caliente},
        {"Loi/Hoi = 39.9 es redondo", Domain::cuadrada, 0.01f, 0.399f, 0.005f, 2.2f, 288.0f, Mesh::redondo,
         Mesh::horizontal, Mesh::frio},
        {"junto al techo es descendente", Domain::redonda, 0, 0, 0.005f, 2.495f, 288.0f, Mesh::redondo,
         Mesh::descendente, Mesh::frio},
        {"isotermo", Domain::redonda, 0, 0, 0.0f, 2.2f, 295.0f, Mesh::redondo, Mesh::horizontal, Mesh::isotermo},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        SalaDePrueba sala;
        sala.dominio.inletShape = c.forma;
        sala.dominio.Hoi = c.hoi;
        sala.dominio.Loi = c.loi;
        sala.dominio.inletCentre = {c.x, 1.5f, c.z};
        sala.dominio.T0 = c.t0;
        sala.malla.readDomain();
        sala.malla.classifyJet();
        EXPECT_EQ(sala.malla.jetType(), c.tipo);
        EXPECT_EQ(sala.malla.jetDirection(), c.direccion);
        EXPECT_EQ(sala.malla.jetBuoyancy(), c.flotacion);
        if (c.forma == Domain::cuadrada && c.tipo == Mesh::redondo) {
            EXPECT_NEAR(sala.malla.inletDiameter(), std::sqrt(c.hoi * c.loi / 3.1416f), 1e-5);
        }
    }
}

// A cold jet falls, widens and entrains air: its flow grows and its temperature
// approaches the room's along the trajectory.
TEST(Mesh, TrayectoriaDeUnChorroFrio) {
    SalaDePrueba sala;
    sala.malla.readDomain();
    sala.malla.classifyJet();
    sala.malla.traceJet();
    const auto& t = sala.malla.trajectory();
    ASSERT_GT(sala.malla.pointCount(), 10);
    EXPECT_NEAR(sala.malla.extinction(), 4 * 6.2f * 1.0f * 0.1f, 1e-5);
    EXPECT_NEAR(t[0].m, Properties::density(292.0f) * 3.1416f * 0.01f * 1.0f * 0.25f, 1e-7);
    for (size_t i = 2; i < t.size(); ++i) {
        EXPECT_LT(t[i].z, t[i - 1].z);
        EXPECT_GT(t[i].m, t[i - 1].m);
        EXPECT_GT(t[i].s, t[i - 1].s);
        EXPECT_GT(t[i].za, t[i].zb);
    }
    const auto& u = t.back();
    EXPECT_FALSE(0 < u.xb && u.xb < 4 && 0 < u.zb && u.zb < 2.5f && 0 < u.xa && u.xa < 4 && 0 < u.za && u.za < 2.5f);
}

TEST(Mesh, MallaDelChorro) {
    SalaDePrueba sala;
    sala.chorro();
    const Mesh& m = sala.malla;
    EXPECT_EQ(m.cellsPerSlice(), 29);
    EXPECT_NEAR(volumenTotal(m), 4.0f * 3.0f * 2.5f, 1e-3);
    ASSERT_EQ(m.cellCount(), 87);
    vecinosSimetricos(m);
    // The jet runs through the middle slice's first three cells into a receiving cell.
    int chorros = 0, receptoras = 0, salidas = 0;
    for (int i = 1; i <= m.cellCount(); ++i) {
        const int tipo = m.cells()[size_t(i)].getType();
        chorros += tipo == Cell::chorro;
        receptoras += tipo == Cell::receptora;
        salidas += tipo == Cell::salida;
        if (tipo == Cell::chorro) {
            EXPECT_TRUE(i >= 30 && i <= 32) << i;
        }
    }
    EXPECT_EQ(chorros, 3);
    EXPECT_EQ(receptoras, 1);
    EXPECT_EQ(salidas, 1);
    EXPECT_EQ(m.cells()[30].getNeighbours()[Cell::north], 31);
    EXPECT_NEAR(m.cells()[31].getJetFlowIn(), m.cells()[30].getJetFlowOut(), 1e-7);
}

// Input the jet mesh cannot be built from ends the run naming the space.
TEST(Mesh, ChorrosNoAdmitidos) {
    struct Caso { const char* nombre; int cruce; float x, z; int forma; };
    const Caso casos[] = {
        {"CROSS-PARTITION 1", 1, 0.0f, 2.2f, Domain::redonda},
        {"descendente", 3, 0.0f, 2.5f, Domain::redonda},
        {"lejos de la pared x = 0", 3, 1.0f, 2.2f, Domain::redonda},
        {"sin forma", 3, 0.0f, 2.2f, Domain::sinForma},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        SalaDePrueba sala;
        sala.dominio.crossPartition = c.cruce;
        sala.dominio.inletCentre = {c.x, 1.5f, c.z};
        sala.dominio.inletShape = c.forma;
        try {
            sala.chorro();
            ADD_FAILURE() << "no error";
        } catch (const FinCalculo& e) {
            EXPECT_EQ(e.dameCodigo(), 3);
            EXPECT_NE(std::string(e.what()).find("\"Sala\""), std::string::npos) << e.what();
        }
    }
}

}  // namespace
}  // namespace holva
