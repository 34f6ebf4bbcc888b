#include "engine/exterior/Excitacion.h"
#include "ClimaPrueba.h"
#include "GeometriaPrueba.h"

#include "engine/nucleo/FinCalculo.h"

#include <gtest/gtest.h>

#include <cstring>
#include <numeric>

using namespace holva;
using prueba::Poligonos;

namespace {

// A whole year of constant weather with the sun high in the south.
SeriesClima anoConstante(int horas = 8760) {
    return prueba::climaConstante(horas, 0.0f, 60.0f, 500.0f, 100.0f, 15.0f, 0.0f);
}

ConstantesExteriores constantes() { return prueba::constantesPrueba(); }

// A flat roof (surface 0), a south window (1) and a south wall (2).
Excitacion::RecintoExterior recinto(Poligonos& p) {
    p.anadir({{0, 0, 3}, {6, 0, 3}, {6, 5, 3}, {0, 5, 3}});
    p.anadir({{1, 0, 1}, {2, 0, 1}, {2, 0, 2}, {1, 0, 2}});
    p.anadir({{3, 0, 0}, {6, 0, 0}, {6, 0, 3}, {3, 0, 3}});
    Excitacion::RecintoExterior r;
    r.superficies = p.todas();
    r.ventanas = {1};
    r.muros = {0, 2};
    r.datosVentanas = {{1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}};
    return r;
}

}  // namespace

// The method word is read by its capital first letter only.
TEST(Excitacion, Metodo) {
    struct Caso { const char* palabra; int esperado; };
    const Caso casos[] = {{"DIRECTO", 1}, {"directo", 0}, {"INDIRECTO", 0}, {"", 0}, {"X", 0}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.palabra);
        Excitacion e("clima.bin");
        e.ponMetodo(c.palabra);
        EXPECT_EQ(e.dameMetodo(), c.esperado);
    }
    Excitacion e("clima.bin");
    e.ponMetodo("DIRECTO");
    e.ponMetodo("indirecto");
    EXPECT_EQ(e.dameMetodo(), 1);
    EXPECT_EQ(e.dameNombre(), "Excitacion");
}

// Surface kinds by the first side code that is an exterior surface.
TEST(Excitacion, TipoSuperficie) {
    Poligonos p;
    Excitacion e("clima.bin");
    e.ponRecinto(recinto(p), constantes(), {11, 7, 3, 3});
    struct Caso { int a, b, tipo; bool ventana; };
    const Caso casos[] = {{-1, -2, 1, false}, {-1, 1, 4, true}, {-1, 2, 2, false},
                          {1, 2, 4, true},    {2, 1, 2, false}, {-3, 7, 0, false}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(testing::Message() << c.a << "," << c.b);
        EXPECT_EQ(e.tipoSuperficie(c.a, c.b), c.tipo);
        EXPECT_EQ(e.esVentanaLado(c.a, c.b), c.ventana);
    }
}

// Indirect method: the series of the surface last prepared; an unobstructed roof sees the
// table of ones' sky factor.
TEST(Excitacion, SuperficieIndirecto) {
    Poligonos p;
    Excitacion e("clima.bin");
    e.ponClima(anoConstante(48), 40.0f, 3.7f, 650.0f);
    e.ponRecinto(recinto(p), constantes(), {11, 7, 3, 3});
    e.prepararSuperficie(0);
    const SeriesSuperficie& s = e.dameSeries();
    ASSERT_EQ(s.radDifusa.size(), 48u);
    const float F = 0.99428f;
    EXPECT_NEAR(s.radDifusa[5], F * 100.0f + 0.2f * (1 - F) * 600.0f, 1e-2);
    EXPECT_NEAR(s.radDirecta[5], 500.0f, 1e-2);   // horizontal: the beam itself
    EXPECT_NEAR(s.tRadiante[5], F * 0.0f + (1 - F) * 15.0f, 1e-4);
    EXPECT_TRUE(s.radDirectaSinSombra.empty());
    e.prepararSuperficie(1);
    EXPECT_EQ(e.dameSeries().radDirectaSinSombra.size(), 48u);
}

namespace {

using prueba::mismasSeries;

bool mismosBits(const std::vector<float>& a, const std::vector<float>& b) {
    return a.size() == b.size() && std::memcmp(a.data(), b.data(), a.size() * sizeof(float)) == 0;
}

// The series of surface s of a fresh excitation under `clima`, prepared alone.
SeriesSuperficie seriesSolas(const SeriesClima& clima, int s) {
    Poligonos p;
    Excitacion e("clima.bin");
    e.ponClima(clima, 40.0f, 3.7f, 650.0f);
    e.ponRecinto(recinto(p), constantes(), {11, 7, 3, 3});
    e.prepararSuperficie(s);
    return e.dameSeries();
}

}  // namespace

// Indirect method: the series are computed when first read, and they are those of the
// surface prepared last under the weather it was prepared with, bit for bit those of that
// surface prepared alone, whatever was prepared before it or set after it.
TEST(Excitacion, SeriesAlLeerlas) {
    const SeriesClima frio = prueba::climaConstante(48, 30.0f, 40.0f, 300.0f, 80.0f, -2.0f, -10.0f);
    const SeriesClima calido = prueba::climaConstante(48, -20.0f, 60.0f, 600.0f, 120.0f, 25.0f, 5.0f);
    struct Caso { const char* nombre; std::vector<int> preparadas; bool climaCambiado; };
    const Caso casos[] = {
        {"una", {2}, false},
        {"otras sin leer antes", {0, 2, 1}, false},
        {"la misma dos veces", {1, 1}, false},
        {"clima cambiado despues", {0, 1}, true},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        Poligonos p;
        Excitacion e("clima.bin");
        e.ponClima(frio, 40.0f, 3.7f, 650.0f);
        e.ponRecinto(recinto(p), constantes(), {11, 7, 3, 3});
        for (int s : c.preparadas) e.prepararSuperficie(s);
        if (c.climaCambiado) e.ponClima(calido, 40.0f, 3.7f, 650.0f);
        const int s = c.preparadas.back();
        EXPECT_TRUE(mismasSeries(e.dameSeries(), seriesSolas(frio, s)));
        EXPECT_FALSE(mismasSeries(e.dameSeries(), seriesSolas(calido, s)));
    }
}

// A surface read again after the weather changed gets the new weather's series, not those
// kept from its first reading.
TEST(Excitacion, SeriesTrasCambiarElClima) {
    const SeriesClima frio = prueba::climaConstante(48, 30.0f, 40.0f, 300.0f, 80.0f, -2.0f, -10.0f);
    const SeriesClima calido = prueba::climaConstante(48, -20.0f, 60.0f, 600.0f, 120.0f, 25.0f, 5.0f);
    Poligonos p;
    Excitacion e("clima.bin");
    e.ponClima(frio, 40.0f, 3.7f, 650.0f);
    e.ponRecinto(recinto(p), constantes(), {11, 7, 3, 3});
    for (int s : {2, 1}) {
        SCOPED_TRACE(s);
        e.ponClima(frio, 40.0f, 3.7f, 650.0f);
        e.prepararSuperficie(s);
        EXPECT_TRUE(mismasSeries(e.dameSeries(), seriesSolas(frio, s)));
        e.ponClima(calido, 40.0f, 3.7f, 650.0f);
        e.prepararSuperficie(s);
        EXPECT_TRUE(mismasSeries(e.dameSeries(), seriesSolas(calido, s)));
    }
}

// Series put back stay until the next preparation, which computes the surface's own again;
// a surface out of the enclosure is refused when it is prepared.
TEST(Excitacion, SeriesDevueltas) {
    const SeriesClima clima = anoConstante(48);
    Poligonos p;
    Excitacion e("clima.bin");
    e.ponClima(clima, 40.0f, 3.7f, 650.0f);
    e.ponRecinto(recinto(p), constantes(), {11, 7, 3, 3});
    e.prepararSuperficie(2);
    const std::vector<float> uno(48, 1.0f);
    e.ponSeries(uno, uno, uno, uno, uno);
    EXPECT_TRUE(mismosBits(e.dameSeries().radDirecta, uno));
    EXPECT_TRUE(mismosBits(e.dameSeries().hConvExt, seriesSolas(clima, 2).hConvExt));
    e.prepararSuperficie(2);
    EXPECT_TRUE(mismasSeries(e.dameSeries(), seriesSolas(clima, 2)));
    EXPECT_THROW(e.prepararSuperficie(3), FinCalculo);
    EXPECT_THROW(e.prepararSuperficie(-1), FinCalculo);
}

// Direct method: every surface once, kept for the run; the window series exist only for
// windows; the local-system mode is refused.
TEST(Excitacion, MetodoDirecto) {
    Poligonos p;
    Excitacion e("clima.bin");
    e.ponMetodo("DIRECTO");
    e.ponClima(anoConstante(24), 40.0f, 3.7f, 650.0f);
    e.ponRecinto(recinto(p), constantes(), {11, 7, 3, 3});
    e.prepararMetodoDirecto();
    for (int s = 0; s < 3; ++s) EXPECT_EQ(e.dameSeriesSuperficie(s).radDirecta.size(), 24u);
    EXPECT_EQ(e.dameSerieVentana(1, &SeriesSuperficie::radDirectaSinSombra).size(), 24u);
    EXPECT_THROW(e.dameSerieVentana(2, &SeriesSuperficie::radDirectaSinSombra), FinCalculo);
    EXPECT_THROW(e.dameSeriesSuperficie(3), FinCalculo);
    EXPECT_THROW(e.ponModo("LUPRESKAN"), FinCalculo);
    EXPECT_NO_THROW(e.ponModo("ZENDA"));
}

// Seasonal sums: summer hours 4104 .. 6312, winter hours 0 .. 1896 and 8494 .. 8759.
TEST(Excitacion, SumasEstacionales) {
    Poligonos p;
    Excitacion e("clima.bin");
    e.ponClima(anoConstante(), 40.0f, 3.7f, 650.0f);
    e.ponRecinto(recinto(p), constantes(), {11, 7, 3, 3});
    const auto s = e.sumasEstacionales(0);
    EXPECT_NEAR(s.hazVerano, 2209 * 500.0 * 0.001, 0.05);
    EXPECT_NEAR(s.hazInvierno, 2163 * 500.0 * 0.001, 0.05);
    const double difusa = 0.99428 * 100.0 + 0.2 * (1 - 0.99428) * 600.0;
    EXPECT_NEAR(s.difusaVerano, 2209 * difusa * 0.001, 0.05);
    EXPECT_NEAR(s.difusaInvierno, 2163 * difusa * 0.001, 0.05);
}

// The APPROACHED distribution takes each window group's seasonal sums times its area (half
// the diffuse) and shares them over the zone; seasons not asked for stay zero.
TEST(Excitacion, RepartoAproximado) {
    Poligonos p;
    Excitacion e("clima.bin");
    e.ponClima(anoConstante(), 40.0f, 3.7f, 650.0f);
    e.ponRecinto(recinto(p), constantes(), {11, 7, 3, 3});
    Radiacion::Zona z;
    z.areas = {15, 12, 15, 12, 20, 20, 1};
    z.reflectancias = {0.5f, 0.5f, 0.5f, 0.5f, 0.3f, 0.7f, 0.08f};
    z.transmitancias = {0, 0, 0, 0, 0, 0, 0.75f};
    z.orientaciones = {0};
    z.ratios = {1.25f};
    struct Caso { int estacion; bool invierno, verano; };
    for (const Caso c : {Caso{0, true, false}, Caso{1, false, true}, Caso{2, true, true}}) {
        SCOPED_TRACE(c.estacion);
        const auto r = e.repartoAproximado(c.estacion, z, {1});
        const double inv = std::accumulate(r.invierno.begin(), r.invierno.end(), 0.0);
        const double ver = std::accumulate(r.verano.begin(), r.verano.end(), 0.0);
        EXPECT_EQ(inv > 0.0, c.invierno);
        EXPECT_EQ(ver > 0.0, c.verano);
        EXPECT_LT(inv, 1.0);
        EXPECT_LT(ver, 1.0);
    }
    const auto s = e.sumasEstacionales(1);
    const auto esperado = Radiacion::repartir(z, {{s.hazInvierno, s.difusaInvierno / 2.0f}}, false);
    const auto r = e.repartoAproximado(0, z, {1});
    for (size_t i = 0; i < r.invierno.size(); ++i) EXPECT_NEAR(r.invierno[i], esperado.fracciones[i], 1e-6) << i;
    EXPECT_THROW(e.repartoAproximado(0, z, {}), FinCalculo);
}
