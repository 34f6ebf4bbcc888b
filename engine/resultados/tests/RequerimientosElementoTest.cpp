// The minimum-requirements check over the engine's own walls: sides from the elements'
// codes, transmittance from their construction with the surface coefficients in series,
// and the elements' own surface-condensation and thermal-bridge checks.
#include "engine/elementos/Muro1D.h"
#include "engine/resultados/RequerimientosElemento.h"
#include "PruebasResultados.h"

#include <gtest/gtest.h>

#include <memory>

namespace holva {

namespace {

struct Muros {
    explicit Muros(Global2& g)
        : lector(std::string(ZENDA_TEST_DATA) + "/requerimientos.inp"), entorno{g, defectosPrueba(), 24, 2} {}

    RequerimientosElemento& anadir(const std::string& nombre, std::array<int, 2> codigos, int categoria) {
        muros.push_back(std::make_unique<Muro1D>(entorno, lector, nombre, std::array<float, 2>{10.0f, 10.0f},
                                                 codigos, false));
        vistas.push_back(std::make_unique<RequerimientosElemento>(*muros.back(), categoria));
        return *vistas.back();
    }

    LeerBDL lector;
    EntornoElementos entorno;
    std::vector<std::unique_ptr<Muro1D>> muros;
    std::vector<std::unique_ptr<RequerimientosElemento>> vistas;
};

// U of a construction U0 between films h1 and h2, resistances in series.
float enSerie(float u0, float h1, float h2) { return 1.0f / (1.0f / u0 + 1.0f / h1 + 1.0f / h2); }

}  // namespace

// What the check reads of an engine element: name, kind, sides, area and UA.
TEST(RequerimientosElemento, LecturaDelElemento) {
    Global2 g;
    Muros m(g);
    struct Caso {
        const char* nombre;
        std::array<int, 2> codigos;
        int zonaA, zonaB;
        float u0;
        const char* tipoMuro;
        bool comprueba;
    };
    const Caso casos[] = {
        {"ME1", {0, codigoZona(0)}, -1, 0, 1.0f, "none", true},
        {"ME2", {3, codigoZona(1)}, -1, 1, 0.5f, "none", true},
        {"MI1", {codigoZona(1), codigoZona(0)}, 1, 0, 3.0f, "none", true},
        {"MP", {2, codigoZona(0)}, -1, 0, 1.0f, "PARTY-WALL", true},
        {"MR", {1, codigoZona(0)}, -1, 0, 1.0f, "none", false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        const RequerimientosElemento& e = m.anadir(c.nombre, c.codigos, 0);
        EXPECT_EQ(e.dameNombre(), c.nombre);
        EXPECT_EQ(e.dameTipo(), "onedimensional_wall");
        EXPECT_EQ(e.dameTipoMuro(), c.tipoMuro);
        EXPECT_EQ(e.seComprueba(), c.comprueba);
        EXPECT_EQ(e.dameZonaA(), c.zonaA);
        EXPECT_EQ(e.dameZonaB(), c.zonaB);
        EXPECT_FLOAT_EQ(e.dameArea(), 10.0f);
        for (float h1 : {8.0f, 25.0f}) EXPECT_NEAR(e.dameUA(h1, 8.0f), 10.0f * enSerie(c.u0, h1, 8.0f), 1e-4);
    }
}

// A whole check over engine walls: an exterior wall above the limit fails with its U and
// its surface condensation; one below passes both; a partition toward a non-habitable
// zone is tested with its reduced U; an element that asks for no check is skipped; the
// walls' thermal bridges are tested against the building's largest minimum factor.
TEST(RequerimientosElemento, ComprobacionSobreMurosDelMotor) {
    Global2 g;
    Muros m(g);
    std::vector<ZonaRequerimientos> zonas(2);
    zonas[0].claseHigrometria = 4;
    zonas[1].habitable = false;
    zonas[1].claseHigrometria = 3;
    zonas[1].area = 20.0f;
    zonas[1].infiltracion = 0.5f;
    auto& me1 = m.anadir("ME1", {0, codigoZona(0)}, 0);
    auto& me2 = m.anadir("ME2", {1, codigoZona(0)}, 0);
    auto& mi1 = m.anadir("MI1", {codigoZona(1), codigoZona(0)}, 1);
    auto& mr = m.anadir("MR", {2, codigoZona(0)}, 2);
    auto& mnh = m.anadir("MNH", {3, codigoZona(1)}, 0);
    zonas[0].elementos = {&me1, &me2, &mi1, &mr};
    zonas[1].elementos = {&mi1, &mnh};

    RequerimientosMinimos::Ajustes a;
    a.limites.uMuro = 0.57f;
    a.limites.uCubierta = 0.35f;
    a.limites.fRsiMinimo = {0.64f, 0.80f, 0.90f};
    a.hext = 25.0f;
    a.hint = 8.0f;
    CondicionesMensuales c;
    c.te.fill(4.0f);
    c.hre.fill(80.0f);
    c.ti.fill(20.0f);
    RequerimientosMinimos r(g, zonas, a);
    r.comprobar(c);

    // Hiu: MI1 met from both zones, halved; Hue: MNH plus 0.34 n A.
    const float uParticion = enSerie(3.0f, 8.0f, 8.0f);
    const float hiu = 10.0f * uParticion;
    const float hue = 10.0f * enSerie(1.0f, 25.0f, 8.0f) + 0.34f * 0.5f * 20.0f;
    const float reducida = uParticion * hue / (hiu + hue);
    ASSERT_GT(reducida, 0.57f);
    EXPECT_EQ(g.dameIncumplimientos(0),
              (std::vector<std::string>{
                  RequerimientosMinimos::textoTransmitancia("ME1", enSerie(1.0f, 25.0f, 8.0f), 0.57f),
                  RequerimientosMinimos::textoTransmitancia("MI1", reducida, 0.57f)}));
    // fRsi = 1 - 0.25 U: 0.79 for ME1 fails 0.80, 0.88 for ME2 passes.
    EXPECT_EQ(g.dameIncumplimientos(1), std::vector<std::string>{"ME1: fRsi = 0.79 fRsi_minimo = 0.80"});
    // Every bridge type of the defaults below 0.80 is listed once (walls ME1 and ME2 share them).
    int puentesBajos = 0;
    for (float f : defectosPrueba().frsi) puentesBajos += f < 0.80f;
    ASSERT_GT(puentesBajos, 0);
    ASSERT_EQ(int(g.dameIncumplimientos(4).size()), puentesBajos);
    for (const auto& t : g.dameIncumplimientos(4)) EXPECT_NE(t.find(" fRsi_minimo = 0.80"), std::string::npos) << t;
    EXPECT_TRUE(g.dameIncumple());
}

}  // namespace holva
