#include "ZonalFixture.h"

#include "engine/flujos/Results.h"

#include <gtest/gtest.h>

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

TEST_F(ResultsFicheros, MallaYResultadosDeUnPaso) {
    SalaDePrueba sala;
    sala.dominio.partitions = {3, 4, 2};
    sala.regular();
    Results r(carpeta_.string() + "/");
    r.setDomain(&sala.dominio);
    r.readDomain();
    r.setCells(&sala.malla.cells());
    r.writeMesh(577, 105, 30);
    r.writeResults(577);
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
}

}  // namespace
}  // namespace holva
