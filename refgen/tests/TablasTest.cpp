// The limit table: blocks by zone and orientation, defaults, lists and their faults.
#include "refgen/Tablas.h"

#include "engine/nucleo/FinCalculo.h"

#include "common/LeerBDL.h"

#include <gtest/gtest.h>

using holva::FinCalculo;

namespace {

const std::string datos = ZENDA_TEST_DATA;

LeerBDL lector(const std::string& texto) { return LeerBDL::desdeTexto(texto, true); }

std::string bloque(const std::string& nombre, const std::string& extra = "") {
    return "\"" + nombre + "\" = ORIENTACION\n" + extra +
           "  Transmitancia-media-de-huecos = ( 3, 3, 3, 3, 3, 3 )\n"
           "  Factor-solar-modificado-de-huecos-bajo = ( 1, 1, 1, 1, 1, 1 )\n"
           "  Factor-solar-modificado-de-huecos-medio = ( 1, 1, 1, 1, 1, 1 )\n"
           "  Factor-solar-modificado-de-huecos-alto = ( 1, 1, 1, 1, 1, 1 )\n  ..\n";
}

std::string cuatroBloques(const std::string& zona) {
    return bloque("NORTE-" + zona) + bloque("ESTE/OESTE-" + zona) + bloque("SURESTE/SUROESTE-" + zona) +
           bloque("SUR-" + zona);
}

}  // namespace

TEST(Tablas, LeeLaZonaD3DelFichero) {
    Tablas t("D3", datos + "/Tablas.dat");
    EXPECT_FLOAT_EQ(t.uMuros[0], 0.66f);
    EXPECT_EQ(t.porcentajeHuecosOrientacion[0], 60);   // from the SET-DEFAULT block
    EXPECT_EQ(t.porcentajeHuecosOrientacion[3], 30);   // its own value wins
    EXPECT_FLOAT_EQ(t.uHuecos[1][4], 2.6f);            // "&D" repeats the previous value
    EXPECT_FLOAT_EQ(t.uHuecos[2][4], 3.4f);            // four values read as six
    EXPECT_FLOAT_EQ(t.uHuecos[2][5], 3.4f);
    EXPECT_FLOAT_EQ(t.factorSolarHuecos[3][0][3], 0.45f);
    EXPECT_FLOAT_EQ(t.uCubierta, 0.38f);
    EXPECT_FLOAT_EQ(t.uLucernarios, 0.38f);            // missing: the roof value
    EXPECT_FLOAT_EQ(t.uMaximaHuecos, 3.5f);            // missing: band 0 of the north list
    EXPECT_FLOAT_EQ(t.uMaximaMurosSuelos, 0.66f);      // missing: the north wall value
    EXPECT_EQ(t.porcentajeHuecosMaximo, 5);
    EXPECT_FLOAT_EQ(t.permeabilidadMaximaHuecos, 27.0f);
    EXPECT_FLOAT_EQ(t.multiplicadorInercia, 1.0f);
}

TEST(Tablas, ClavesSueltasQueFaltanTomanSuValorPorDefecto) {
    Tablas t("B4", datos + "/Tablas.dat");
    EXPECT_FLOAT_EQ(t.uMuros[0], 0.94f);
    EXPECT_FLOAT_EQ(t.uMuros[1], 0.82f);
    EXPECT_FLOAT_EQ(t.factorSolarLucernarios, 0.32f);
    EXPECT_FLOAT_EQ(t.permeabilidadMaximaHuecos, 100.0f);
    EXPECT_FLOAT_EQ(t.multiplicadorInercia, 2.0f);

    Tablas s("X1", lector(cuatroBloques("X1")));   // no ZONA block: every key at its default
    EXPECT_FLOAT_EQ(s.uCubierta, 0.5f);
    EXPECT_FLOAT_EQ(s.uSuelos, 0.53f);
    EXPECT_FLOAT_EQ(s.uLucernarios, 0.5f);
    EXPECT_EQ(s.porcentajeHuecosMaximo, 100);
    EXPECT_EQ(s.porcentajeHuecosOrientacion[2], 100);
}

// A list the derivation needs is an input error when missing, and "&D" cannot open one.
TEST(Tablas, ListasQueFaltanOMalDefinidasTerminanConCodigo3) {
    struct Caso {
        const char* nombre;
        const char* zona;
        std::string texto;
        const char* mensaje;
    };
    std::string sinLista = cuatroBloques("D3");
    const std::string medio = "  Factor-solar-modificado-de-huecos-medio = ( 1, 1, 1, 1, 1, 1 )\n";
    sinLista.erase(sinLista.rfind(medio), medio.size());   // the SUR block loses it
    const Caso casos[] = {
        {"zona sin bloques", "B4", cuatroBloques("D3"), "NORTE-B4"},
        {"lista ausente", "D3", sinLista, "Factor-solar-modificado-de-huecos-medio en el bloque SUR-D3"},
        {"&D al principio", "B4",
         "\"NORTE-B4\" = ORIENTACION\n  Transmitancia-media-de-huecos = ( &D, 3, 3 )\n  ..\n",
         "El schedule Transmitancia-media-de-huecos esta mal definido"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        try {
            Tablas t(c.zona, lector(c.texto));
            FAIL() << "sin error";
        } catch (const FinCalculo& e) {
            EXPECT_EQ(e.dameCodigo(), 3);
            EXPECT_NE(std::string(e.what()).find(c.mensaje), std::string::npos) << e.what();
        }
    }
}

TEST(Tablas, UnFicheroQueNoExisteEsUnError) {
    try {
        Tablas t("D3", datos + "/noexiste.dat");
        FAIL();
    } catch (const FinCalculo& e) {
        EXPECT_EQ(e.dameCodigo(), 3);
    }
}
