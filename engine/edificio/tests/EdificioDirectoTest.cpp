// The bundled example by the direct method: a January of zones stepped together.
#include "ConstruccionPrueba.h"

#include "engine/edificio/SimulacionDirecta.h"
#include "engine/zonas/ZonalZone.h"

#include <cmath>

using namespace holva;

TEST(EdificioDirecto, EneroDelEjemplo) {
    const std::string texto = cambiar(entradaEjemplo(), "           END-MONTH = 12\n           END-DAY   = 31",
                                      "           END-MONTH = 1\n           END-DAY   = 31");
    ConstruccionPrueba p(texto, "DIRECTO", carpetaDatos("Meteo/madrid.bin"));
    Edificio& e = *p.edificio;
    testing::internal::CaptureStdout();
    e.simular(nullptr, "");
    testing::internal::GetCapturedStdout();
    const std::vector<ZonalZone*> zonas = e.dameZonasZonales();
    ASSERT_FALSE(zonas.empty());
    for (const ZonalZone* z : zonas) {
        if (!z) continue;
        SCOPED_TRACE(z->name());
        EXPECT_TRUE(std::isfinite(z->airTemperature()));
        EXPECT_GT(z->airTemperature(), -20.0f);
        EXPECT_LT(z->airTemperature(), 40.0f);
        for (int i = 0; i < z->elementCount(); ++i) EXPECT_TRUE(std::isfinite(z->faceTemperature(i)));
    }
    // One result line per January hour for each zone, numbered from 1, in the results folder.
    const std::string res = std::string(ZENDA_TEST_TMP) + "/instalacion/res/";
    for (const char* f : {"E001.txt", "E002.txt"}) {
        SCOPED_TRACE(f);
        std::ifstream in(res + f);
        int n = 0;
        for (std::string l; std::getline(in, l);) ++n;
        EXPECT_EQ(n, 31 * 24);
    }
}
