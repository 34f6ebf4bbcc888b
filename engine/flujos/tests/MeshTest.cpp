#include "ZonalFixture.h"

#include "engine/flujos/Results.h"

#include "engine/nucleo/FinCalculo.h"

#include "common/prueba/Ficheros.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <iterator>
#include <sstream>
#include <unistd.h>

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

// The jet mesh refused: the run ends (exit 3) naming the space and why.
void esperaErrorDeEntrada(SalaDePrueba& sala, const char* motivo) {
    try {
        sala.chorro();
        ADD_FAILURE() << "no error";
    } catch (const FinCalculo& e) {
        EXPECT_EQ(e.dameCodigo(), 3);
        EXPECT_NE(std::string(e.what()).find("\"Sala\""), std::string::npos) << e.what();
        EXPECT_NE(std::string(e.what()).find(motivo), std::string::npos) << e.what();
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

// A step that cannot tell the jet's shape, direction or buoyancy keeps the previous
// jet step's; the first step starts from none.
TEST(Mesh, LaClasificacionPersiste) {
    SalaDePrueba sala;
    sala.dominio.T0 = 295.0f;
    sala.dominio.inletCentre = {1.0f, 1.5f, 2.2f};
    sala.malla.readDomain();
    sala.malla.classifyJet();
    EXPECT_EQ(sala.malla.jetDirection(), Mesh::sinDireccion);
    EXPECT_EQ(sala.malla.jetBuoyancy(), Mesh::isotermo);
    sala.dominio.T0 = 300.0f;
    sala.dominio.inletCentre = {1.0f, 1.5f, 2.5f};
    sala.malla.readDomain();
    sala.malla.classifyJet();
    sala.dominio.T0 = 295.0f;
    sala.dominio.inletShape = Domain::sinForma;
    sala.dominio.inletCentre = {1.0f, 1.5f, 2.2f};
    sala.malla.readDomain();
    sala.malla.classifyJet();
    EXPECT_EQ(sala.malla.jetType(), Mesh::redondo);
    EXPECT_EQ(sala.malla.jetDirection(), Mesh::descendente);
    EXPECT_EQ(sala.malla.jetBuoyancy(), Mesh::caliente);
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
    // Along the jet the flow passes on unchanged from cell to cell and into the receiving cell.
    for (int i = 31; i <= 32; ++i) EXPECT_EQ(m.cells()[size_t(i)].getJetFlowIn(), m.cells()[size_t(i - 1)].getJetFlowOut());
    const int receptora = m.cells()[32].getNeighbours()[Cell::north];
    ASSERT_GT(receptora, 0);
    EXPECT_EQ(m.cells()[size_t(receptora)].getType(), Cell::receptora);
    EXPECT_EQ(m.cells()[size_t(receptora)].getReceivedFlow(), m.cells()[32].getJetFlowOut());
    EXPECT_EQ(m.cells()[size_t(receptora)].getReceivedTemperature(), m.cells()[32].getJetTemperatureOut());
}

// Cold, isothermal and warm horizontal jets: their cells fill the room exactly, each face
// is seen from both sides, and each buoyancy lays its own number of cells per slice.
TEST(Mesh, MallaDelChorroSegunSuFlotacion) {
    struct Caso { const char* nombre; float t0; int celdasPorCorte; };
    const Caso casos[] = {
        {"frio", 292.0f, 29},
        {"isotermo", 295.0f, 24},
        {"caliente", 298.0f, 29},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        SalaDePrueba sala;
        sala.dominio.T0 = c.t0;
        sala.chorro();
        const Mesh& m = sala.malla;
        EXPECT_EQ(m.cellsPerSlice(), c.celdasPorCorte);
        EXPECT_NEAR(volumenTotal(m), 4.0f * 3.0f * 2.5f, 1e-3);
        vecinosSimetricos(m);
    }
}

// The six jet laws. Widths spread by 2 x 2.578 K with each law's spreading coefficient K;
// along the jet its momentum flux (flow times mean velocity over the section: m/b for a
// round jet, m/sqrt(b) for a plane one) and its excess enthalpy flux m (T - Ta) keep
// their values, and the flow only grows (the jet entrains, never sheds, room air).
TEST(Mesh, LeyesDeLosChorros) {
    struct Caso { const char* nombre; int forma; float x, z, t0, k; int direccion; };
    const Caso casos[] = {
        {"redondo horizontal", Domain::redonda, 0.0f, 1.6f, 292.0f, 0.089f, Mesh::horizontal},
        {"plano horizontal", Domain::cuadrada, 0.0f, 1.6f, 292.0f, 0.109f, Mesh::horizontal},
        {"redondo descendente frio", Domain::redonda, 2.0f, 2.5f, 290.0f, 0.086f, Mesh::descendente},
        {"redondo descendente caliente", Domain::redonda, 2.0f, 2.5f, 300.0f, 0.11f, Mesh::descendente},
        {"plano descendente frio", Domain::cuadrada, 2.0f, 2.5f, 290.0f, 0.11f, Mesh::descendente},
        {"plano descendente caliente", Domain::cuadrada, 2.0f, 2.5f, 300.0f, 0.11f, Mesh::descendente},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        SalaDePrueba sala;
        sala.dominio.inletShape = c.forma;
        sala.dominio.Hoi = 0.02f;
        sala.dominio.Loi = 1.0f;
        sala.dominio.inletCentre = {c.x, 1.5f, c.z};
        sala.dominio.T0 = c.t0;
        sala.malla.readDomain();
        sala.malla.classifyJet();
        sala.malla.traceJet();
        ASSERT_EQ(sala.malla.jetDirection(), c.direccion);
        const bool redondo = sala.malla.jetType() == Mesh::redondo;
        const auto& t = sala.malla.trajectory();
        ASSERT_GT(sala.malla.pointCount(), 20);
        ASSERT_EQ(t.size(), size_t(sala.malla.pointCount()) + 1);
        auto impulso = [&](const Mesh::PuntoChorro& p) { return redondo ? p.m / p.b : p.m / std::sqrt(p.b); };
        auto entalpia = [&](const Mesh::PuntoChorro& p) { return p.m * (p.t - 295.0f); };
        for (size_t i = 1; i < t.size(); ++i) {
            SCOPED_TRACE(i);
            EXPECT_NEAR(t[i].b / t[i].s, 2 * 2.578f * c.k, 1e-5);
            EXPECT_NEAR(impulso(t[i]) / impulso(t[1]), 1.0f, 1e-4);
            EXPECT_NEAR(entalpia(t[i]) / entalpia(t[1]), 1.0f, 1e-4);
            if (i > 1) {
                EXPECT_GT(t[i].m, t[i - 1].m);
            }
            if (c.direccion == Mesh::descendente) {
                EXPECT_EQ(t[i].x, c.x);
                EXPECT_NEAR(t[i].z, c.z - 0.01f * float(i), 1e-4);
                EXPECT_NEAR(t[i].s, c.z - t[i].z, 1e-6);
                EXPECT_NEAR(t[i].xa - t[i].x, 0.65f * t[i].b, 1e-5);
                EXPECT_NEAR(t[i].x - t[i].xb, 0.65f * t[i].b, 1e-5);
                EXPECT_EQ(t[i].za, t[i].z);
            } else {
                EXPECT_NEAR(t[i].x, 0.01f * float(i), 1e-4);
            }
        }
        const auto& u = t.back();
        EXPECT_FALSE(0 < u.xb && u.xb < 4 && 0 < u.zb && u.zb < 2.5f && 0 < u.xa && u.xa < 4 && 0 < u.za && u.za < 2.5f);
    }
}

// Where a downward jet dies out: at the floor when cold; when warm, where buoyancy has
// spent its momentum (Archimedes number Ar of the inlet).
TEST(Mesh, ExtincionDeLosChorrosDescendentes) {
    const double ta = 295.0, v0 = 1.0, doi = 0.1, hoi = 0.02;
    auto ar = [&](double l, double t0) { return 9.8 * l * std::fabs(t0 - ta) / (v0 * v0 * ta); };
    struct Caso { const char* nombre; int forma; float t0; double extincion; };
    const Caso casos[] = {
        {"redondo frio", Domain::redonda, 290.0f, 2.5},
        {"plano frio", Domain::cuadrada, 290.0f, 2.5},
        {"redondo caliente", Domain::redonda, 300.0f, 2.4 * doi * std::sqrt(3.1416 / (20 * ar(doi, 300)))},
        {"plano caliente", Domain::cuadrada, 300.0f, 0.68 * hoi * std::pow(2.4, 1.33) / std::pow(2 * ar(hoi, 300), 0.67)},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        SalaDePrueba sala;
        sala.dominio.inletShape = c.forma;
        sala.dominio.Hoi = float(hoi);
        sala.dominio.Loi = 1.0f;
        sala.dominio.inletCentre = {2.0f, 1.5f, 2.5f};
        sala.dominio.T0 = c.t0;
        sala.malla.readDomain();
        sala.malla.classifyJet();
        sala.malla.traceJet();
        EXPECT_NEAR(sala.malla.extinction(), c.extincion, 1e-4 * c.extincion);
    }
    // A downward jet at the room's temperature has no law: the inlet alone.
    SalaDePrueba sala;
    sala.dominio.inletCentre = {2.0f, 1.5f, 2.5f};
    sala.dominio.T0 = 295.0f;
    sala.malla.readDomain();
    sala.malla.classifyJet();
    sala.malla.traceJet();
    EXPECT_EQ(sala.malla.jetBuoyancy(), Mesh::isotermo);
    EXPECT_EQ(sala.malla.pointCount(), 0);
    EXPECT_EQ(sala.malla.trajectory().size(), 1u);
}

class TrazasDelChorro : public ::testing::Test {
protected:
    void SetUp() override {
        carpeta_ = std::filesystem::temp_directory_path() / ("chorro_" + std::to_string(::getpid()));
        std::filesystem::create_directories(carpeta_);
        sala_.malla.setTraceFolder(carpeta_.string() + "/");
    }
    void TearDown() override { std::filesystem::remove_all(carpeta_); }
    std::string leer(const char* nombre) const { return prueba::leerBytes((carpeta_ / nombre).string()); }
    SalaDePrueba sala_;
    std::filesystem::path carpeta_;
};

// "Jet.dat": the status report, then one row per traced point with the trajectory's
// values and the point count last.
TEST_F(TrazasDelChorro, InformeDelChorro) {
    struct Caso { const char* dorado; int entrada; float hoi, loi; int salida; };
    const Caso casos[] = {
        {"jet_cabecera", Domain::redonda, 0, 0, Domain::cuadrada},
        {"jet_cabecera_cuadrada", Domain::cuadrada, 0.05f, 0.4f, Domain::redonda},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.dorado);
        SalaDePrueba sala;
        sala.malla.setTraceFolder(carpeta_.string() + "/");
        sala.dominio.inletShape = c.entrada;
        sala.dominio.Hoi = c.hoi;
        sala.dominio.Loi = c.loi;
        sala.dominio.outletShape = c.salida;
        sala.dominio.Doo = 0.25f;
        sala.malla.readDomain();
        sala.malla.classifyJet();
        sala.malla.traceJet();
        const std::string texto = leer("Jet.dat");
        const std::string regla =
            "**\t********\t********\t********\t********\t********\t********\t********\t**********\t********\n";
        const size_t tabla = texto.find(regla);
        ASSERT_NE(tabla, std::string::npos);
        prueba::compararConDorado(texto.substr(0, tabla + regla.size()),
                                  std::string(ZENDA_TEST_DATA "/") + c.dorado + ".golden",
                                  ::testing::TempDir() + c.dorado + ".actual");
        std::istringstream filas(texto.substr(tabla + regla.size()));
        const auto& t = sala.malla.trajectory();
        const int n = sala.malla.pointCount();
        for (int i = 0; i < n; ++i) {
            SCOPED_TRACE(i);
            int indice = -1;
            float v[9];
            filas >> indice;
            for (float& x : v) filas >> x;
            ASSERT_TRUE(filas);
            EXPECT_EQ(indice, i);
            const auto& p = t[size_t(i)];
            const float esperado[9] = {p.x, p.z, p.s, p.xa, p.za, p.xb, p.zb, p.m, p.t};
            for (int k = 0; k < 9; ++k) EXPECT_NEAR(v[k], esperado[k], 1e-5 + 1e-6 * std::fabs(esperado[k])) << k;
        }
        std::string resto;
        std::getline(filas, resto, '\0');
        EXPECT_EQ(resto, "\n\n\n" + std::to_string(n) + "\n");
    }
}

// "M_r.dat": the far column of the jet mesh from the ceiling down, two matrix rows per
// node row; an isothermal jet's column is laid after the file, which keeps it zero.
TEST_F(TrazasDelChorro, ColumnaLejana) {
    for (float t0 : {292.0f, 295.0f}) {
        SCOPED_TRACE(t0);
        SalaDePrueba sala;
        sala.malla.setTraceFolder(carpeta_.string() + "/");
        sala.dominio.T0 = t0;
        sala.chorro();
        std::istringstream filas(leer("M_r.dat"));
        std::string linea;
        std::getline(filas, linea);
        EXPECT_EQ(linea, Results::identificacion);
        std::vector<std::vector<float>> m;
        while (std::getline(filas, linea)) {
            if (linea.empty()) continue;
            std::istringstream f(linea);
            std::string etiqueta;
            f >> etiqueta;
            EXPECT_EQ(etiqueta, "r" + std::to_string(m.size() + 1) + ":");
            m.emplace_back(std::istream_iterator<float>(f), std::istream_iterator<float>());
            EXPECT_EQ(m.back().size(), 4u);
        }
        ASSERT_EQ(m.size(), 2u * 3u + 8u);
        if (t0 == 295.0f) {
            for (const auto& fila : m)
                for (float v : fila) EXPECT_EQ(v, 0.0f);
            continue;
        }
        // Top node row at the ceiling, bottom one on the floor, both from the jet's end to x = Lx.
        EXPECT_GT(m[0][0], 0.0f);
        EXPECT_NEAR(m[0][2], 4.0f, 1e-3);
        EXPECT_NEAR(m[1][1], 2.5f, 1e-3);
        EXPECT_NEAR(m[12][2], 4.0f, 1e-3);
        EXPECT_EQ(m[13][1], 0.0f);
        for (size_t r = 3; r < m.size(); r += 2) EXPECT_LE(m[r][1], m[r - 2][1]) << r;
    }
}

// A downward jet is traced and reported, but no cell mesh is laid round it: the run ends
// naming the space.
TEST_F(TrazasDelChorro, ChorroDescendenteSinMalla) {
    sala_.dominio.inletCentre = {2.0f, 1.5f, 2.5f};
    esperaErrorDeEntrada(sala_, "downward");
    EXPECT_GT(sala_.malla.pointCount(), 100);
    EXPECT_NE(leer("Jet.dat").find("Jet type: 1, 2, 1 jet\n"), std::string::npos);
}

// Input the jet mesh cannot be built from ends the run naming the space.
TEST(Mesh, ChorrosNoAdmitidos) {
    struct Caso { const char* nombre; int cruce; float x, z; int forma; float t0; const char* motivo; };
    const Caso casos[] = {
        {"CROSS-PARTITION 1", 1, 0.0f, 2.2f, Domain::redonda, 292.0f, "CROSS-PARTITION"},
        {"descendente", 3, 0.0f, 2.5f, Domain::redonda, 292.0f, "downward"},
        {"lejos de la pared x = 0", 3, 1.0f, 2.2f, Domain::redonda, 292.0f, "neither"},
        {"sin forma", 3, 0.0f, 2.2f, Domain::sinForma, 292.0f, "neither"},
        {"sin celda tras el chorro", 3, 0.0f, 1.6f, Domain::redonda, 294.9f, "receive"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        SalaDePrueba sala;
        sala.dominio.crossPartition = c.cruce;
        sala.dominio.inletCentre = {c.x, 1.5f, c.z};
        sala.dominio.inletShape = c.forma;
        sala.dominio.T0 = c.t0;
        esperaErrorDeEntrada(sala, c.motivo);
    }
}

}  // namespace
}  // namespace holva
