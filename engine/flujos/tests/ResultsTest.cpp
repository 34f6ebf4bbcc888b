#include "ZonalFixture.h"

#include "engine/flujos/Mass.h"
#include "engine/flujos/Results.h"

#include "common/prueba/Ficheros.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace holva {
namespace {

namespace fs = std::filesystem;

std::string leer(const fs::path& p) {
    std::ifstream f(p, std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}

TEST(Results, NombresYHoraDeCadaPaso) {
    struct Caso { int paso, hora, minuto; const char* fichero; const char* reloj; };
    const Caso casos[] = {{577, 105, 30, "001_Mesh.dat", "09:30"}, {576, 96, 0, "000_Mesh.dat", "00:00"},
                          {720, 119, 50, "144_Mesh.dat", "23:50"}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.paso);
        EXPECT_EQ(Results::stepFileName(c.paso, "Mesh.dat"), c.fichero);
        EXPECT_EQ(Results::clockLine(c.hora, c.minuto), c.reloj);
    }
}

class ResultsFicheros : public ::testing::Test {
protected:
    void SetUp() override {
        carpeta_ = fs::temp_directory_path() / ("zonal_" + std::to_string(::getpid()));
        fs::create_directories(carpeta_);
    }
    void TearDown() override { fs::remove_all(carpeta_); }
    fs::path carpeta_;
};

// The per-step files under the step's number; the cell table has its clock line, cell and
// pollutant counts, then two lines per cell (a step without pollutants writes the count 0
// and no concentration columns).
TEST_F(ResultsFicheros, FicherosDeUnPaso) {
    SalaDePrueba sala;
    sala.dominio.partitions = {3, 4, 2};
    sala.regular();
    Results r(carpeta_.string() + "/");
    r.setDomain(&sala.dominio);
    r.readDomain();
    r.setCells(&sala.malla.cells());
    r.writeMesh(577, 105, 30);
    r.writeResults(577);
    r.writeCellTable(577, 105, 30);
    const std::string malla = leer(carpeta_ / "001_Mesh.dat");
    EXPECT_EQ(malla.rfind("09:30\n\n========================================\n", 0), 0u);
    EXPECT_NE(malla.find("Jet is not present\n\nJet partition: 3\nY-direction partition: 4\n"
                         "TOTAL number of cells: 24\n\n\n\n"),
              std::string::npos);
    EXPECT_NE(malla.find("Cell:  24\n=========\nType: common-cell\n\n"), std::string::npos);
    EXPECT_NE(malla.find("Neighbor:                     21       -2       -3       23       18       -6\n"),
              std::string::npos);
    std::istringstream res(leer(carpeta_ / "001_Results.dat"));
    std::string linea;
    std::getline(res, linea);
    EXPECT_EQ(linea, "4 6 0");
    std::getline(res, linea);
    EXPECT_EQ(linea, "4.000000 2.500000");
    int lineas = 0;
    while (std::getline(res, linea)) ++lineas;
    EXPECT_EQ(lineas, 6 + 24);
    const std::string tabla = leer(carpeta_ / "001_Res.dat");
    EXPECT_EQ(tabla.rfind("09:30\n\n24\n\n0\n\n   1\t", 0), 0u) << tabla.substr(0, 40);
    EXPECT_EQ(std::count(tabla.begin(), tabla.end(), '\n'), 6 + 2 * 24);
    EXPECT_EQ(std::count(tabla.begin(), tabla.end(), '\t'), 24 * (1 + 3 + 1 + 1 + 1 + 5 + 6));
}

// The iteration logs and the pollutant system of two cells, byte for byte.
TEST_F(ResultsFicheros, RegistrosDeIteraciones) {
    SalaDePrueba sala;
    sala.dominio.partitions = {2, 1, 1};
    sala.dominio.pollutantCount = 1;
    sala.dominio.diffusivities = {2e-5f};
    sala.dominio.jetConcentrations = {0.0f};
    sala.regular();
    auto& celdas = sala.malla.cells();
    ASSERT_EQ(celdas.size(), 3u);
    const float presiones[] = {0, 1.5f, -0.25f}, temperaturas[] = {0, 295.0f, 296.5f};
    for (size_t i = 1; i < 3; ++i) {
        celdas[i].setTemperature(temperaturas[i]);
        celdas[i].computeDensity();
        celdas[i].setPressure(presiones[i]);
    }
    Results r(carpeta_.string() + "/");
    r.setCells(&celdas);
    r.startPressureLog();
    r.startTemperatureLog();
    r.logPressureIteration(0);
    r.logTemperatureIteration(1);
    r.startPollutantLog();
    r.logPollutant(1, {1e-6f, 3e-6f});
    Mass masa;
    masa.setDomain(&sala.dominio);
    masa.readDomain();
    masa.setCells(&celdas);
    masa.allocatePollutants();
    masa.setWallExchangeCoefficients(0.0f);
    masa.setPreviousConcentrations(0, {1e-6f, 3e-6f});
    masa.assemblePollutantSystem(0, 1.0f);
    masa.writePollutantMatrix(carpeta_.string() + "/");
    for (const char* nombre : {"Linear_Press.dat", "Temps.dat", "Pollutants.dat", "Pol_Matrix.dat"}) {
        SCOPED_TRACE(nombre);
        prueba::compararConDorado(leer(carpeta_ / nombre), std::string(ZENDA_TEST_DATA "/") + nombre + ".golden",
                                  ::testing::TempDir() + nombre);
    }
}

// The banner: seven lines of 37 characters framed by asterisks, after two newlines.
TEST(Results, Estandarte) {
    const std::string texto = prueba::escrito([](FILE* f) { Results::printBanner(f); });
    ASSERT_EQ(texto.rfind("\n\n", 0), 0u);
    std::istringstream lineas(texto.substr(2));
    std::vector<std::string> marco;
    for (std::string l; std::getline(lineas, l) && !l.empty();) marco.push_back(l);
    ASSERT_EQ(marco.size(), 7u);
    for (const auto& l : marco) {
        SCOPED_TRACE(l);
        EXPECT_EQ(l.size(), 37u);
        EXPECT_EQ(l.front(), '*');
        EXPECT_EQ(l.back(), '*');
    }
    EXPECT_EQ(marco.front(), std::string(37, '*'));
    EXPECT_EQ(marco.back(), std::string(37, '*'));
    EXPECT_NE(texto.find("ZONAL JET MODEL"), std::string::npos);
}

}  // namespace
}  // namespace holva
