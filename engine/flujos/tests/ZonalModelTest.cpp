#include "ZonalFixture.h"

#include "engine/flujos/ZonalModel.h"

#include "common/prueba/Ficheros.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <unistd.h>

namespace holva {
namespace {

namespace fs = std::filesystem;

class ZonalModelTest : public ::testing::Test {
protected:
    void SetUp() override {
        carpeta_ = fs::temp_directory_path() / ("zonalmodel_" + std::to_string(::getpid()));
        fs::create_directories(carpeta_);
        sala_.dominio.pollutantCount = 1;
        sala_.dominio.diffusivities = {2e-5f};
        sala_.dominio.jetConcentrations = {0.0f};
    }
    void TearDown() override { fs::remove_all(carpeta_); }
    SalaDePrueba sala_;
    fs::path carpeta_;
};

// Walls and air at one temperature, the fan off: every cell stays at it, the air does
// not move and a uniform pollutant stays as it was.
TEST_F(ZonalModelTest, SalaIsotermaSinChorro) {
    for (float t : {295.0f, 299.0f}) {
        SCOPED_TRACE(t);
        sala_.dominio.airTemperature = t;
        ZonalModel modelo(&sala_.dominio, carpeta_.string() + "/", 0.0f);
        modelo.prepareStep(577, 600.0f, 105.5f, 0);
        ASSERT_EQ(modelo.cellCount(), 24);
        modelo.solveStep({std::vector<float>(24, 3e-6f)});
        for (int i = 1; i <= 24; ++i) {
            EXPECT_NEAR(modelo.cells()[size_t(i)].getTemperature(), t, 1e-3) << i;
            for (float f : modelo.cells()[size_t(i)].getFaceFlows()) EXPECT_NEAR(f, 0.0f, 1e-5) << i;
        }
        EXPECT_NEAR(modelo.meanTemperature(), t, 1e-3);
        ASSERT_EQ(modelo.meanConcentrations().size(), 1u);
        EXPECT_NEAR(modelo.meanConcentrations()[0], 3e-6f, 1e-10);
        EXPECT_TRUE(fs::exists(carpeta_ / "001_Mesh.dat"));
        EXPECT_TRUE(fs::exists(carpeta_ / "001_Results.dat"));
        EXPECT_TRUE(fs::exists(carpeta_ / "Temps.dat"));
        modelo.releaseStep();
        EXPECT_EQ(modelo.cellCount(), 0);
    }
}

// A cold supply jet into a room among walls at 295 K: the room ends between the
// supply's temperature and the walls', and the mesh follows the fan from step to step.
TEST_F(ZonalModelTest, ChorroFrioYCambioDeMalla) {
    ZonalModel modelo(&sala_.dominio, carpeta_.string() + "/", 0.0f);
    modelo.prepareStep(578, 600.0f, 105.6f, 1);
    ASSERT_EQ(modelo.cellCount(), 87);
    modelo.solveStep({std::vector<float>(87, 0.0f)});
    EXPECT_GT(modelo.meanTemperature(), 292.0f);
    EXPECT_LT(modelo.meanTemperature(), 295.0f);
    for (int i = 1; i <= 87; ++i) {
        const float t = modelo.cells()[size_t(i)].getTemperature();
        EXPECT_GT(t, 291.0f) << i;
        EXPECT_LT(t, 296.0f) << i;
    }
    modelo.releaseStep();
    modelo.prepareStep(579, 600.0f, 105.7f, 0);
    EXPECT_EQ(modelo.cellCount(), 24);
    modelo.releaseStep();
    modelo.prepareStep(580, 600.0f, 105.8f, 2);
    EXPECT_EQ(modelo.cellCount(), 0);
}

// A room without an outlet and the fan off: the pressures are fixed only up to a
// constant, so one cell is the reference; the air does not move and walls warmer than
// the air still warm it.
TEST_F(ZonalModelTest, SalaCerradaSinSalida) {
    sala_.dominio.outletShape = Domain::sinForma;
    sala_.dominio.airTemperature = 295.0f;
    ZonalModel modelo(&sala_.dominio, carpeta_.string() + "/", 0.0f);
    modelo.prepareStep(10, 600.0f, 100.0f, 0);
    ASSERT_EQ(modelo.cellCount(), 24);
    ASSERT_NO_THROW(modelo.solveStep({std::vector<float>(24, 0.0f)}));
    for (int i = 1; i <= 24; ++i) {
        for (float f : modelo.cells()[size_t(i)].getFaceFlows()) EXPECT_NEAR(f, 0.0f, 1e-5) << i;
        EXPECT_NEAR(modelo.cells()[size_t(i)].getTemperature(), 295.0f, 1e-3) << i;
    }
}

// The console shows the banner at step 0 only, before the step's clock (hours from the
// first zonal hour, so hour 95.5 reads -1:30).
TEST_F(ZonalModelTest, EstandarteYRelojEnConsola) {
    struct Caso { int paso; float hora; bool estandarte; const char* reloj; };
    for (const Caso c : {Caso{0, 95.5f, true, "\n\n-1:30\n\n"}, Caso{577, 105.5f, false, "\n\n09:30\n\n"}}) {
        SCOPED_TRACE(c.paso);
        ZonalModel modelo(&sala_.dominio, carpeta_.string() + "/", 0.0f);
        ::testing::internal::CaptureStdout();
        modelo.prepareStep(c.paso, 600.0f, c.hora, 0);
        const std::string salida = ::testing::internal::GetCapturedStdout();
        const std::string estandarte = prueba::escrito([](FILE* f) { Results::printBanner(f); });
        EXPECT_EQ(salida, (c.estandarte ? estandarte : std::string()) + c.reloj);
    }
}

// The files of two steps: per-step mesh, cell table and results under the step's number,
// the pollutant log and, with the fan off, the pollutant system; the jet's traces only
// when the jet is on.
TEST_F(ZonalModelTest, FicherosDeDosPasos) {
    ZonalModel modelo(&sala_.dominio, carpeta_.string() + "/", 0.0f);
    modelo.prepareStep(577, 600.0f, 105.5f, 0);
    modelo.solveStep({std::vector<float>(24, 1e-6f)});
    modelo.releaseStep();
    for (const char* f : {"001_Mesh.dat", "001_Res.dat", "001_Results.dat", "Pollutants.dat", "Pol_Matrix.dat"})
        EXPECT_TRUE(fs::exists(carpeta_ / f)) << f;
    for (const char* f : {"Jet.dat", "M_r.dat"}) EXPECT_FALSE(fs::exists(carpeta_ / f)) << f;
    EXPECT_EQ(prueba::leerBytes((carpeta_ / "001_Res.dat").string()).rfind("09:30\n\n24\n\n1\n\n", 0), 0u);

    modelo.prepareStep(578, 600.0f, 105.6f, 1);
    modelo.solveStep({std::vector<float>(87, 1e-6f)});
    modelo.releaseStep();
    for (const char* f : {"002_Mesh.dat", "002_Res.dat", "002_Results.dat", "Jet.dat", "M_r.dat"})
        EXPECT_TRUE(fs::exists(carpeta_ / f)) << f;
    const std::string contaminantes = prueba::leerBytes((carpeta_ / "Pollutants.dat").string());
    const size_t pol = contaminantes.find("\n\tPol. 1:\t");
    ASSERT_NE(pol, std::string::npos);
    EXPECT_EQ(contaminantes.find("Pol.", pol + 5), std::string::npos);
    // 87 cell values and their mean.
    EXPECT_EQ(std::count(contaminantes.begin() + long(pol) + 10, contaminantes.end(), '\t'), 88);
}

// Mass over a jet step: with the jet's own flows on the faces (supply into the first jet
// cell, the jet out of the last into the receiving cell), every cell's net outflow is
// zero, and the outlet takes out what the supply brings in.
TEST_F(ZonalModelTest, ConservacionDeLaMasaConChorro) {
    const float m0 = Properties::density(292.0f) * 3.1416f * 0.1f * 0.1f * 1.0f * 0.25f;
    ZonalModel modelo(&sala_.dominio, carpeta_.string() + "/", 0.0f);
    modelo.prepareStep(578, 600.0f, 105.6f, 1);
    modelo.solveStep({std::vector<float>(87, 0.0f)});
    float porLaSalida = 0.0f;
    for (int i = 1; i <= modelo.cellCount(); ++i) {
        const Cell& c = modelo.cells()[size_t(i)];
        float neto = 0.0f;
        for (int r = 0; r < 6; ++r) {
            neto += c.getFaceFlows()[size_t(r)];
            if (c.getNeighbours()[size_t(r)] == -7) porLaSalida += c.getFaceFlows()[size_t(r)];
        }
        EXPECT_NEAR(neto, 0.0f, 1e-3f * m0) << i;
    }
    EXPECT_NEAR(porLaSalida, m0, 2e-3f * m0);
}

// Systems whose matrix did not change reuse their factorisation: fewer factorisations
// than solves over a jet step, with the results the tests above pin.
TEST_F(ZonalModelTest, ReutilizaFactorizaciones) {
    ZonalModel modelo(&sala_.dominio, carpeta_.string() + "/", 0.0f);
    modelo.prepareStep(578, 600.0f, 105.6f, 1);
    modelo.solveStep({std::vector<float>(87, 1e-6f)});
    EXPECT_LT(modelo.factorizations(), modelo.solves());
    EXPECT_GT(modelo.factorizations(), 0);
}

}  // namespace
}  // namespace holva
