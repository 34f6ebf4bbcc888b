#include "engine/exterior/Excitacion.h"
#include "ClimaPrueba.h"
#include "GeometriaPrueba.h"

#include "engine/nucleo/FinCalculo.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>

using namespace holva;
using prueba::Poligonos;

namespace {

constexpr int kHoras = 6;

// A local-system file: seven words, three numbers, then one line of fourteen numbers per
// hour with the sun in the south at 50 degrees (zenith 40).
std::string ficheroLocal() {
    const std::string ruta = std::string(ZENDA_TEST_TMP) + "/local.met";
    std::ofstream f(ruta);
    f << "sistema local de prueba con siete palabras\n40 -3.7 650\n";
    for (int i = 0; i < kHoras; ++i) f << "6 21 " << i + 1 << " 20 -5 600 100 0.01 0 1 0 0 40 0\n";
    return ruta;
}

// A roof (0) and a south wall (1); with `suelo` also a ground facing up in front of the
// wall (2).
Excitacion preparada(Poligonos& p, bool suelo, float reflectancia) {
    p.anadir({{0, 0, 3}, {6, 0, 3}, {6, 5, 3}, {0, 5, 3}});
    p.anadir({{0, 0, 0}, {6, 0, 0}, {6, 0, 3}, {0, 0, 3}});
    if (suelo) p.anadir({{0, -6, 0}, {6, -6, 0}, {6, -0.01f, 0}, {0, -0.01f, 0}});
    Excitacion e(ficheroLocal());
    e.ponClima(prueba::climaConstante(kHoras, 0.0f, 50.0f, 600.0f, 100.0f), 40.0f, -3.7f, 650.0f);
    Excitacion::RecintoExterior r;
    r.superficies = p.todas();
    e.ponRecinto(std::move(r), prueba::constantesPrueba(), {11, 7, 3, 3});
    e.ponModo("LUPRESKAN", std::vector<float>(p.todas().size(), reflectancia));
    return e;
}

}  // namespace

// Without reflections the local-system beam is the surface's own: the horizontal beam on a
// roof, I_b cos h / sin h on a south wall under a southern sun; the diffuse is the sky's
// share seen by the surface.
TEST(ExcitacionLocal, SinReflexiones) {
    Poligonos p;
    Excitacion e = preparada(p, false, 0.0f);
    ASSERT_TRUE(e.esModoLocal());
    e.prepararSuperficie(0);
    EXPECT_NEAR(e.dameSeries().radDirecta[2], 600.0f, 0.05);
    EXPECT_NEAR(e.dameSeries().radDifusa[2], 100.0f * 0.99428f, 0.01);
    EXPECT_FLOAT_EQ(e.dameSeries().tAire[2], 20.0f);
    EXPECT_FLOAT_EQ(e.dameSeries().hConvExt[2], 17.0f);
    EXPECT_NEAR(e.dameSeries().tRadiante[2], 0.99428f * -5.0f + (1 - 0.99428f) * 20.0f, 1e-3);
    e.prepararSuperficie(1);
    const double h = 50.0 * 3.14159265358979 / 180.0;
    EXPECT_NEAR(e.dameSeries().radDirecta[2], 600.0 * std::cos(h) / std::sin(h), 0.05);
    EXPECT_NEAR(e.dameSeries().anguloIncidencia[2], 50.0f, 1e-3);
}

// Reflections off a ground in front of the wall add to the wall's share of the sky.
TEST(ExcitacionLocal, ReflexionesDelSuelo) {
    Poligonos negro, claro;
    Excitacion sin = preparada(negro, true, 0.0f);
    Excitacion con = preparada(claro, true, 0.6f);
    sin.prepararSuperficie(1);
    con.prepararSuperficie(1);
    EXPECT_GT(con.dameSeries().radDifusa[0], sin.dameSeries().radDifusa[0] + 1.0f);
}

// The local-system file must be there and hold every hour; the direct method refuses the
// mode.
TEST(ExcitacionLocal, Errores) {
    Poligonos p;
    Excitacion e = preparada(p, false, 0.0f);
    e.ponClima(prueba::climaConstante(kHoras + 1, 0.0f, 50.0f, 600.0f, 100.0f), 40.0f, -3.7f, 650.0f);
    EXPECT_THROW(e.prepararSuperficie(0), FinCalculo);
    Excitacion d("no-existe.met");
    d.ponMetodo("DIRECTO");
    EXPECT_THROW(d.ponModo("lupreskan"), FinCalculo);
    EXPECT_THROW(preparada(p, false, 0.0f).ponModo("LUPRESKAN", {0.1f}), FinCalculo);
}
