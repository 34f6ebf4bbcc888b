// Opaque walls: construction reading, transfer functions, zone filtering, direct-method
// history, surface condensation.
#include "engine/elementos/Muro1D.h"
#include "engine/nucleo/FinCalculo.h"
#include "PruebasElementos.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <numeric>
#include <thread>

using namespace holva;
using namespace holva::pruebas;

namespace {

std::unique_ptr<Muro1D> muro(Entorno& p, const std::string& nombre, bool invertidas = false,
                             std::array<int, 2> codigos = {0, codigoZona(0)}) {
    return std::make_unique<Muro1D>(p.entorno, p.lector, nombre, std::array<float, 2>{10.0f, 10.0f}, codigos,
                                    invertidas);
}

std::string mensajeFatal(Entorno& p, const std::string& nombre) {
    try {
        muro(p, nombre);
    } catch (const FinCalculo& e) {
        return e.what();
    }
    return "";
}

}  // namespace

TEST(Muro1D, RegistrosYPalabras) {
    Entorno p;
    auto m1 = muro(p, "M1");
    EXPECT_EQ(m1->dameModelo(), "onedimensional_wall");
    EXPECT_EQ(m1->dameTipo(), "none");
    EXPECT_TRUE(m1->comprobarRequisitos);
    EXPECT_FLOAT_EQ(m1->dameAbsortividad(0), 0.6f);
    EXPECT_FLOAT_EQ(m1->dameEmisividad(1), 0.9f);
    auto m2 = muro(p, "M2");   // a ROOF record
    EXPECT_FALSE(m2->comprobarRequisitos);
    EXPECT_FLOAT_EQ(m2->dameAbsortividad(0), p.defectos.absCorta);
    auto m3 = muro(p, "M3");   // an INTERIOR-WALL record
    EXPECT_EQ(m3->dameTipo(), "PARTY-WALL");
    EXPECT_EQ(mensajeFatal(p, "MX"), "No se encuentra: MX");
    EXPECT_EQ(mensajeFatal(p, "M5"), "No se encuentra: \"NINGUNA\"");
}

// Layers in record order or reversed; the THICKNESS list follows the record's order.
TEST(Muro1D, OrdenDeCapasYEspesores) {
    Entorno p;
    struct Caso { bool invertidas; float espesores[3]; };
    const Caso casos[] = {{false, {0.1f, 0.06f, 0.3f}}, {true, {0.3f, 0.06f, 0.1f}}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.invertidas);
        auto m = muro(p, "M1", c.invertidas);
        const auto& capas = m->dameCapas().capas;
        ASSERT_EQ(capas.size(), 3u);
        for (size_t k = 0; k < 3; ++k) EXPECT_FLOAT_EQ(capas[k].espesor, c.espesores[k]);
        EXPECT_FLOAT_EQ(m->dameU(), 1.0f / (0.1f / 0.85f + 0.06f / 0.035f + 0.3f / 1.65f));
        float masa = 0.0f;
        m->dameMasaSuperficial(masa);
        EXPECT_FLOAT_EQ(masa, 0.1f * 1800 + 0.06f * 30 + 0.3f * 2300);
        // Vapour factor 5e6 taken as 1e6; equivalent air thickness at most 10000 m.
        const auto& hormigon = capas[c.invertidas ? 0 : 2];
        EXPECT_FLOAT_EQ(hormigon.vapor, 10000.0f);
        EXPECT_FLOAT_EQ(capas[1].vapor, 0.06f);
    }
}

// A resistance material and a material without density: both resist without mass; the
// model sees the resistance as a 0.01 m layer of conductivity 0.01 / R.
TEST(Muro1D, CapasDeResistencia) {
    Entorno p;
    auto m = muro(p, "M3");
    const auto& capas = m->dameCapas().capas;
    ASSERT_EQ(capas.size(), 4u);
    EXPECT_FLOAT_EQ(capas[1].espesor, 0.01f);
    EXPECT_FLOAT_EQ(capas[1].conductividad, 0.01f / 0.18f);
    EXPECT_FLOAT_EQ(capas[1].densidad, 1.0f);
    EXPECT_FLOAT_EQ(capas[1].calorEspecifico, 1000.0f);
    EXPECT_FLOAT_EQ(capas[2].resistencia, 0.02f / 0.1f);
    EXPECT_FLOAT_EQ(m->dameU(), 1.0f / (0.115f / 0.85f + 0.18f + 0.2f + 0.2f / 1.65f));
    float masa = 0.0f;
    m->dameMasaSuperficial(masa);
    EXPECT_FLOAT_EQ(masa, 0.115f * 1800 + 0.2f * 2300);
}

TEST(Muro1D, SeriesDeTransmitancia) {
    struct Caso { bool directo; float y0, z0; };
    for (const auto& c : {Caso{false, 0.5f, -0.5f}, Caso{true, -0.5f, 0.5f}}) {
        SCOPED_TRACE(c.directo);
        Entorno p(200, c.directo);
        auto m = muro(p, "M2");
        const auto& s = m->dameSeries();
        ASSERT_EQ(s.n, 1);
        EXPECT_FLOAT_EQ(s.x[0], -0.5f);
        EXPECT_FLOAT_EQ(s.y[0], c.y0);
        EXPECT_FLOAT_EQ(s.z[0], c.z0);
        EXPECT_FLOAT_EQ(s.d[0], 1.0f);
        float masa = -1.0f;
        m->dameMasaSuperficial(masa);
        EXPECT_EQ(masa, 0.0f);
        if (c.directo) {
            m->inicializarHistoria(20.0f, 0.0f);
            float y0, x0, z0, s1, s0;
            m->dameCoeficientesPaso(y0, x0, z0, s1, s0);
            EXPECT_FLOAT_EQ(y0, -0.5f);
            EXPECT_FLOAT_EQ(x0, -0.5f);
            EXPECT_FLOAT_EQ(z0, 0.5f);
            EXPECT_EQ(s0, 0.0f);
            EXPECT_EQ(s1, 0.0f);
        }
    }
}

TEST(Muro1D, SeriesCruzadasIntercambiadasEnMetodoDirecto) {
    Entorno indirecto(200, false), directo(200, true);
    const auto a = muro(indirecto, "M1")->dameSeries();
    const auto b = muro(directo, "M1")->dameSeries();
    ASSERT_GT(a.n, 1);
    EXPECT_EQ(a.y, b.z);
    EXPECT_EQ(a.z, b.y);
    EXPECT_EQ(a.x, b.x);
}

TEST(Muro1D, ConstruccionesCompartidasSeDerivanUnaVez) {
    Entorno p;
    CatalogoFuncionesTransferencia catalogo;
    p.entorno.catalogo = &catalogo;
    auto a = muro(p, "M1");
    auto b = muro(p, "M4");
    auto c = muro(p, "M3");
    EXPECT_EQ(catalogo.dameNumDerivadas(), 2);
    EXPECT_EQ(a->dameSeries().x, b->dameSeries().x);
}

// U' = 1 / (1/0.5 + 1/4 + 1/4) = 0.4 gives fRsi = 0.90: the minimum 0.90 passes,
// 0.91 fails with the wall's message.
TEST(Muro1D, CondensacionSuperficial) {
    Entorno p;
    auto m = muro(p, "M2");
    m->comprobarCondensacionSuperficial(0.90f, 4.0f, 4.0f);
    EXPECT_TRUE(p.global.dameIncumplimientos(1).empty());
    m->comprobarCondensacionSuperficial(0.91f, 4.0f, 4.0f);
    ASSERT_EQ(p.global.dameIncumplimientos(1).size(), 1u);
    EXPECT_EQ(p.global.dameIncumplimientos(1)[0], "M2: fRsi = 0.90 fRsi_minimo = 0.91");
    float ua = 0.0f;
    m->dameUAConSuperficies(ua, 4.0f, 4.0f);
    EXPECT_FLOAT_EQ(ua, 4.0f);
}

TEST(Muro1D, FlujoDeZona) {
    const int n = 48;
    Entorno p(n);
    auto m = muro(p, "M1");
    m->prepararEntradas();
    for (int i = 0; i < n; ++i) {
        m->flujoConduccion[size_t(i)] = std::sin(i * 0.4f);
        m->flujoPuentes[size_t(i)] = 0.1f * i;
    }
    const SerieZona zona{{1.0f, -0.8f}, {0.3f, 0.1f}};
    m->calcularFlujoZona(n, zona, 1.0f, {}, 0, 0, true);
    EXPECT_EQ(m->flujoZona, m->flujoConduccion);
    m->calcularFlujoZona(n, zona, 0.0f, {}, 0, 0, true);
    // y = 0.3 x + 0.1 x(-1) + 0.8 y(-1) after the periodic warm-up.
    for (int i = 30; i < n; ++i) {
        const auto k = size_t(i);
        EXPECT_NEAR(m->flujoZona[k],
                    0.3f * m->flujoConduccion[k] + 0.1f * m->flujoConduccion[k - 1] + 0.8f * m->flujoZona[k - 1],
                    1e-5f);
    }
    std::vector<float> salida(static_cast<size_t>(n));
    m->dameFlujo(codigoZona(0), salida, n);
    EXPECT_FLOAT_EQ(salida[40], m->flujoZona[40] + m->flujoPuentesZona[40]);
}

// Several walls weighted in one call, as a zone runs them, get what each gets alone, bit
// for bit: a series repeated in another wall, a wall without bridges. Each way runs on a
// thread of its own, so that neither answers from the other's kept series.
TEST(Muro1D, FlujosDeZonaJuntosComoUnoAUno) {
    const int n = 24 * 10;
    Entorno p(n);
    const SerieZona zona{{1.0f, -1.5f, 0.56f}, {0.05f, 0.01f}};
    const float fc = 0.3f;
    auto preparar = [&] {
        std::vector<std::unique_ptr<Muro1D>> muros;
        for (const char* nombre : {"M1", "M3", "M1"}) muros.push_back(muro(p, nombre));
        for (size_t j = 0; j < muros.size(); ++j) {
            muros[j]->prepararEntradas();
            for (int i = 0; i < n; ++i) {
                muros[j]->flujoConduccion[size_t(i)] = std::sin(float(i) * 0.26f + float(j % 2)) * float(j % 2 + 1);
                muros[j]->flujoPuentes[size_t(i)] = j == 1 ? 0.0f : 0.1f * float(i % 24);
            }
        }
        return muros;
    };
    auto solos = preparar(), juntos = preparar();
    std::thread([&] {
        for (auto& m : solos) m->calcularFlujoZona(n, zona, fc, zona, 0, 0, true);
    }).join();
    std::thread([&] {
        std::vector<FuncTran::Filtrado> filtros;
        for (auto& m : juntos) m->anadirFiltrosZona(zona, zona, filtros);
        FuncTran::filtrarSeries(filtros, n, true);
        for (auto& m : juntos) m->mezclarFlujoZona(n, fc, 0, 0);
    }).join();
    auto mismosBits = [n](const std::vector<float>& a, const std::vector<float>& b) {
        return std::memcmp(a.data(), b.data(), sizeof(float) * size_t(n)) == 0;
    };
    for (size_t j = 0; j < solos.size(); ++j) {
        SCOPED_TRACE(j);
        EXPECT_TRUE(mismosBits(juntos[j]->flujoZona, solos[j]->flujoZona));
        EXPECT_TRUE(mismosBits(juntos[j]->flujoPuentesZona, solos[j]->flujoPuentesZona));
        EXPECT_FALSE(mismosBits(solos[j]->flujoZona, solos[j]->flujoConduccion));
    }
    EXPECT_TRUE(mismosBits(juntos[2]->flujoZona, juntos[0]->flujoZona));
}

// A unit absorbed pulse on the zone face of a partition: only that face is pulsed, and
// the heat the two surfaces give to their rooms over the following days adds up to
// the 1 Wh/m2 absorbed.
TEST(Muro1D, PulsoEnLaCaraDeLaZona) {
    const int m = 200;
    Entorno p(m);
    auto pared = muro(p, "M3", false, {codigoZona(0), codigoZona(1)});
    const float h = 7.63f;
    std::vector<float> hc(static_cast<size_t>(m), 2.5f), hr(static_cast<size_t>(m), h - 2.5f);
    for (int z : {codigoZona(0), codigoZona(1)}) {
        SCOPED_TRACE(z);
        std::vector<float> q0(static_cast<size_t>(m)), q1(static_cast<size_t>(m)), t0(static_cast<size_t>(m)), t1(static_cast<size_t>(m));
        pared->calcularRespuestaImpulso(z, m, q0, q1, t0, t1, hc, hr, hc, hr);
        float entregado = 0.0f;
        for (size_t i = 0; i < size_t(m); ++i) entregado += h * (t0[i] + t1[i]);
        EXPECT_NEAR(entregado, 1.0f, 0.01f);
        EXPECT_GT(z == codigoZona(0) ? t0[1] : t1[1], z == codigoZona(0) ? t1[1] : t0[1]);
    }
}

// The direct method's copy of an interior wall reads the record again without its
// requirement flag, and its THICKNESS list reaches the resistance layers too.
TEST(Muro1D, CopiaZonal) {
    Entorno p(200, true);
    const std::array<float, 2> areas{10.0f, 10.0f};
    const std::array<int, 2> codigos{codigoZona(0), codigoZona(1)};
    Muro1D original(p.entorno, p.lector, "M6", areas, codigos, false);
    Muro1D copia(Muro1D::CopiaZonal{}, p.entorno, p.lector, "M6", areas, codigos);
    EXPECT_FALSE(original.comprobarRequisitos);
    EXPECT_TRUE(copia.comprobarRequisitos);
    EXPECT_FLOAT_EQ(original.dameCapas().capas[1].espesor, 0.01f);
    EXPECT_FLOAT_EQ(copia.dameCapas().capas[1].espesor, 0.05f);
    EXPECT_FLOAT_EQ(copia.dameCapas().capas[1].conductividad, 0.05f / 0.18f);
    EXPECT_FLOAT_EQ(copia.dameU(), original.dameU());
    EXPECT_EQ(copia.dameNombre(), "M6");
}

// Direct method with pollutant conditions: the coating's rates per second by position,
// and each pollutant's diffusion model settling at the layers' steady flux
// 1 / sum (s / D), D = Da porosity / tortuosity x 1.2.
TEST(Muro1D, Contaminantes) {
    Entorno p(200, true);
    ContaminantesElementos contaminantes{{"\"HCHO\""}, {1e-5f}};
    p.entorno.hayContaminantes = true;
    p.entorno.contaminantes = &contaminantes;
    auto m = muro(p, "MP");
    EXPECT_EQ(m->dameTipoCalculo(), "POLLUTANT");
    ASSERT_EQ(m->dameNumModelosContaminantes(), 1);
    float tasa = -1.0f;
    m->dameTasaEmision(0, tasa);
    EXPECT_NEAR(tasa, 1.0f, 1e-6f);
    m->dameTasaEmision(1, tasa);
    EXPECT_NEAR(tasa, 2.0f, 1e-6f);
    m->dameTasaEmision(2, tasa);
    EXPECT_EQ(tasa, 0.0f);
    for (int i = 0; i < 3000; ++i) m->avanzarContaminante(0, 0.0f, 1.0f);
    float x, y, zc, h0, h1;
    m->dameCoefsContaminante(0, x, y, zc, h0, h1);
    const auto d = [](float porosidad, float tortuosidad) { return 1e-5f * porosidad / tortuosidad * 1.2f; };
    const float flujo = 1.0f / (0.1f / d(0.2f, 2.0f) + 0.06f / d(0.9f, 1.5f) + 0.3f / d(0.15f, 3.0f));
    EXPECT_NEAR(y + h1, -flujo, 2e-3f * flujo);
    EXPECT_NEAR(zc + h0, flujo, 2e-3f * flujo);
    // A pollutant without its partition coefficients ends the run.
    ContaminantesElementos otro{{"\"NOX\""}, {1e-5f}};
    p.entorno.contaminantes = &otro;
    EXPECT_EQ(mensajeFatal(p, "MP"), "No se encuentra: \"NOX\"");
}
