#include "engine/zonas/WaterRadiator.h"

#include "PruebasDispositivos.h"

#include <algorithm>
#include <cmath>

namespace holva {
namespace {

using pruebas::EntornoPruebas;

// The collector factors of a plate with the defaults: F, F' and F_R between 0 and 1,
// F_R below F' (the water warms along the pipe), and the removed heat equal to the
// water's temperature drop times its heat capacity flow.
TEST(WaterRadiator, FactoresYBalance) {
    EntornoPruebas e;
    WaterRadiator r(e.dispositivos);
    r.leerDatos(e.registro("WATER-RADIATOR", "Placa"), "Placa");
    EXPECT_FLOAT_EQ(r.anchoRadiador, 3.0f);
    EXPECT_GT(r.eficienciaAleta, 0.0f);
    EXPECT_LE(r.eficienciaAleta, 1.0f);
    EXPECT_GT(r.factorEficiencia, 0.0f);
    EXPECT_LE(r.factorEficiencia, 1.0f);
    EXPECT_GT(r.factorEvacuacion, 0.0f);
    EXPECT_LT(r.factorEvacuacion, r.factorEficiencia);
    EXPECT_NEAR(r.coefRadiacionCielo, r.coefRadiacion * 0.32f, 1e-4f);   // equal emissivities
    const float casos[][3] = {{25.0f, 20.0f, 0.0f}, {22.0f, 28.0f, 10.0f}, {15.0f, 10.0f, -20.0f}};
    for (const auto& c : casos) {
        SCOPED_TRACE(testing::Message() << c[0] << " " << c[1] << " " << c[2]);
        r.temperaturaEntrada = c[0];
        r.calcular(c[1], c[2]);
        EXPECT_NEAR(r.calorExtraido, r.caudalAgua * 4186.0f * (r.temperaturaEntrada - r.temperaturaSalida),
                    1e-3f * std::max(1.0f, std::fabs(r.calorExtraido)));
        // Never cooled below the sky nor warmed above the air.
        EXPECT_GT(r.temperaturaSalida, std::min(c[1], c[2]));
        EXPECT_LT(r.temperaturaSalida, std::max({c[0], c[1], c[2]}));
    }
}

// With an unlimited water flow the heat-removal factor tends to the plate efficiency.
TEST(WaterRadiator, CaudalGrandeDaFactorDePlaca) {
    EntornoPruebas e;
    WaterRadiator r(e.dispositivos);
    r.leerDatos(LeerBDL::desdeTexto("\"X\" = WATER-RADIATOR\n RADIATOR-WIDTH = 3\n WATER-FLOW-WIDTH = 500\n ..\n"), "X");
    EXPECT_NEAR(r.factorEvacuacion, r.factorEficiencia, 1e-3f);
}

TEST(WaterRadiator, LongitudNulaYTemperaturasIguales) {
    EntornoPruebas e;
    WaterRadiator r(e.dispositivos);
    r.leerDatos(e.registro("WATER-RADIATOR", "PlacaCorta"), "PlacaCorta");
    EXPECT_EQ(r.factorEvacuacion, 1.0f);
    WaterRadiator p(e.dispositivos);
    p.leerDatos(e.registro("WATER-RADIATOR", "Placa"), "Placa");
    for (float t : {-3.0f, 18.0f, 31.0f}) {
        SCOPED_TRACE(t);
        p.temperaturaEntrada = t;
        p.calcular(t, t);
        EXPECT_EQ(p.calorExtraido, 0.0f);
        EXPECT_EQ(p.temperaturaSalida, t);
    }
}

TEST(WaterRadiator, ErroresDeEntrada) {
    for (const char* nombre : {"PlacaSinAncho", "PlacaSinCaudal"}) {
        SCOPED_TRACE(nombre);
        EntornoPruebas e;
        WaterRadiator r(e.dispositivos);
        pruebas::esperarErrorEntrada([&] { r.leerDatos(e.registro("WATER-RADIATOR", nombre), nombre); }, nombre);
    }
}

TEST(WaterRadiator, ProgramaNoche) {
    EntornoPruebas e;
    WaterRadiator r(e.dispositivos);
    ASSERT_EQ(r.programaNoche.size(), 48u);
    EXPECT_EQ(r.programaNoche[2], 1.0f);
    EXPECT_EQ(r.programaNoche[14], 0.0f);
}

}  // namespace
}  // namespace holva
