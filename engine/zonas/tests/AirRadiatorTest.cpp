#include "engine/zonas/AirRadiator.h"

#include "PruebasDispositivos.h"

#include <cmath>

namespace holva {
namespace {

using pruebas::EntornoPruebas;

// All defaults, 1 m wide: the channel and outer-face coefficients and the outlet of
// 20 C air under a 0 C sky.
TEST(AirRadiator, EjemploResuelto) {
    EntornoPruebas e;
    AirRadiator r(e.dispositivos);
    r.leerDatos(e.registro("AIR-RADIATOR", "Canal"), "Canal");
    EXPECT_NEAR(r.diametroEquivalente, 0.0392f, 5e-5f);
    EXPECT_NEAR(r.velocidadAire, 1.181f, 5e-4f);
    EXPECT_NEAR(r.reynolds, 3028.0f, 1.0f);
    EXPECT_NEAR(r.nusselt, 12.19f, 0.005f);
    EXPECT_NEAR(r.coefConveccionCanal, 8.08f, 0.005f);
    EXPECT_NEAR(r.coefRadiacionCanal, 3.81f, 0.005f);
    EXPECT_NEAR(r.coefConveccionExterior, 13.3f, 1e-4f);
    EXPECT_NEAR(r.coefRadiacionCielo, 1.648f, 5e-4f);
    EXPECT_NEAR(r.calcularSalida(20.0f, 0.0f), 17.70f, 0.005f);
    EXPECT_FLOAT_EQ(r.dameCaudal(), 0.028f);
}

// Without a sky colder than the air nothing is cooled; a colder sky cools the air,
// never below the sky, and a longer channel cools it more.
TEST(AirRadiator, SalidaEntreCieloYAire) {
    EntornoPruebas e;
    AirRadiator r(e.dispositivos);
    r.leerDatos(e.registro("AIR-RADIATOR", "Canal"), "Canal");
    const float casos[][2] = {{20.0f, 20.0f}, {-5.0f, -5.0f}, {35.0f, 35.0f}, {20.0f, 0.0f}, {30.0f, -10.0f}, {5.0f, 15.0f}};
    for (const auto& c : casos) {
        const float ta = c[0], ts = c[1];
        SCOPED_TRACE(testing::Message() << ta << " " << ts);
        r.longitudRadiador = 10.0f;
        const float salida = r.calcularSalida(ta, ts);
        if (ts == ta) {
            EXPECT_EQ(salida, ta);
            continue;
        }
        EXPECT_GT((ta - salida) / (ta - ts), 0.0f);
        EXPECT_LT((ta - salida) / (ta - ts), 1.0f);
        r.longitudRadiador = 20.0f;
        EXPECT_GT(std::fabs(ta - r.calcularSalida(ta, ts)), std::fabs(ta - salida));
    }
}

// The outlet written through the temperature the outer face sees gives the same value.
TEST(AirRadiator, FormaEquivalente) {
    EntornoPruebas e;
    AirRadiator r(e.dispositivos);
    r.leerDatos(LeerBDL::desdeTexto("\"X\" = AIR-RADIATOR\n RADIATOR-WIDTH = 0.7\n EMISIVITY-INT = 0.5\n"
                                    " WIND-VELOCITY = 6\n AIR-FLOW-WIDTH = 0.05\n RADIATOR-LENGTH = 6\n ..\n"),
                "X");
    const double hc = r.coefConveccionCanal, hr = r.coefRadiacionCanal, L = r.longitudRadiador;
    const double H = r.coefConveccionExterior + r.coefRadiacionCielo, c = r.caudalAncho * 1017.0;
    const double K = 2 * c * (hc * hc + hc * H + hr * H + 2 * hc * hr), M = hc * L * H * (hc + 2 * hr);
    const double ta = 24.0, ts = 3.0, te = (r.coefConveccionExterior * ta + r.coefRadiacionCielo * ts) / H;
    EXPECT_NEAR(r.calcularSalida(float(ta), float(ts)), ta + 2 * M * (te - ta) / (K + M), 1e-4);
}

TEST(AirRadiator, CoeficienteExteriorSegunViento) {
    const float casos[][2] = {{0.0f, 5.7f}, {2.0f, 13.3f}, {4.0f, 20.9f}, {5.0f, 7.3f * std::pow(5.0f, 0.8f)}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c[0]);
        EXPECT_NEAR(coefConveccionViento(c[0]), c[1], 1e-4f);
    }
}

TEST(AirRadiator, FuncionamientoSegunPrograma) {
    EntornoPruebas e;
    AirRadiator r(e.dispositivos);
    r.leerDatos(e.registro("AIR-RADIATOR", "Canal"), "Canal");
    float v = -1.0f;
    r.dameFuncionamiento("Funcionamiento", 3, v);
    EXPECT_EQ(v, 1.0f);
    r.dameFuncionamiento("Funcionamiento", 12, v);
    EXPECT_EQ(v, 0.0f);
    v = -1.0f;
    r.dameFuncionamiento("Otra", 3, v);
    EXPECT_EQ(v, -1.0f);
}

// Without RADIATOR-WIDTH the channel and the delivered flow are undefined.
TEST(AirRadiator, SinAnchoEsErrorDeEntrada) {
    EntornoPruebas e;
    AirRadiator r(e.dispositivos);
    pruebas::esperarErrorEntrada([&] { r.leerDatos(e.registro("AIR-RADIATOR", "CanalSinAncho"), "CanalSinAncho"); },
                                 "CanalSinAncho");
}

// Every radiator of a run writes into one "ar.txt", a line every second calculation.
TEST(AirRadiator, TrazaCompartida) {
    const std::string carpeta = pruebas::carpetaLimpia("traza_ar");
    {
        EntornoPruebas e(48, carpeta);
        AirRadiator a(e.dispositivos), b(e.dispositivos);
        a.leerDatos(e.registro("AIR-RADIATOR", "Canal"), "Canal");
        b.leerDatos(e.registro("AIR-RADIATOR", "Canal"), "Canal");
        for (int i = 0; i < 4; ++i) a.calcularSalida(20.0f, 0.0f);
        for (int i = 0; i < 2; ++i) b.calcularSalida(20.0f, 20.0f);
    }
    const auto l = pruebas::lineas(carpeta + "/ar.txt");
    ASSERT_EQ(l.size(), 4u);
    EXPECT_EQ(l[0], "Text\t Tcielo\t Tin\t Tout ");
    EXPECT_EQ(l[1], "20.00\t 0.00\t 20.00\t 17.70");
    EXPECT_EQ(l[3], "20.00\t 20.00\t 20.00\t 20.00");
}

}  // namespace
}  // namespace holva
