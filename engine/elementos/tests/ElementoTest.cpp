// The element base: thermal bridges, orientation, whole-run face calculations against
// steady physics, user film functions.
#include "engine/elementos/Muro1D.h"
#include "engine/nucleo/FinCalculo.h"
#include "PruebasElementos.h"

#include "common/PLinea.h"
#include "common/PoliArea.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <utility>
#include <vector>

using namespace holva;
using namespace holva::pruebas;

namespace {

// A partition from the defaults (a U-value partition of U_PARTITION).
std::unique_ptr<Muro1D> particion(const EntornoElementos& e, float area = 10.0f) {
    return std::make_unique<Muro1D>(e, 1, std::array<float, 2>{area, area},
                                    std::array<int, 2>{codigoZona(0), codigoZona(1)});
}

// Outside at tExterior (hc 20, hr 4), by default -5 C, and the zones at their temperatures,
// by default both at 20 C.
struct EntornoExterior {
    explicit EntornoExterior(int n, float tExterior = -5.0f, std::vector<float> tZonas = {20.0f, 20.0f})
        : p(n), exterior(n, tExterior, tExterior, 0.0f, 20.0f, 4.0f), zonas(n, std::move(tZonas)) {
        p.entorno.excitacion = &exterior;
        p.entorno.zonas = &zonas;
    }
    Entorno p;
    ExcitacionConstante exterior;
    ZonasConstantes zonas;
};

}  // namespace

TEST(Elemento, PromedioDePuentesTermicos) {
    Entorno p;
    auto m = particion(p.entorno);
    ASSERT_GE(m->dameNumTiposPuente(), 2);
    EXPECT_EQ(m->dameCoeficientePuentes(), 0.0f);
    m->anadirPuenteTermico(0, 0.5f, 0.7f, 2.0f, 1.0f);
    m->anadirPuenteTermico(0, 0.1f, 0.8f, 1.0f, 1.0f);
    EXPECT_NEAR(m->damePsiPuente(0), 0.3667f, 1e-4f);
    EXPECT_FLOAT_EQ(m->dameLongitudPuente(0), 3.0f);
    EXPECT_FLOAT_EQ(m->dameFRsiPuente(0), 0.8f);
    EXPECT_NEAR(m->dameCoeficientePuentes(), 1.1f, 1e-5f);
    // A shared edge carries its share; a type outside the list adds length, no heat.
    m->anadirPuenteTermico(1, 0.4f, 0.7f, 5.0f, 0.5f);
    EXPECT_NEAR(m->dameCoeficientePuentes(), 1.1f + 1.0f, 1e-5f);
    const int ultimo = m->dameNumTiposPuente() - 1;
    m->anadirPuenteTermico(ultimo + 7, 3.0f, 0.2f, 4.0f, 1.0f);
    m->anadirPuenteTermico(-1, 3.0f, 0.2f, 1.0f, 1.0f);
    EXPECT_FLOAT_EQ(m->dameLongitudPuente(ultimo), 5.0f);
    EXPECT_EQ(m->damePsiPuente(ultimo), 0.0f);
    EXPECT_NEAR(m->dameCoeficientePuentes(), 2.1f, 1e-5f);
}

TEST(Elemento, FRsiDePuentes) {
    Entorno p;
    auto m = particion(p.entorno);
    m->comprobarFRsiPuentes(0.71f);
    const auto& fallos = p.global.dameIncumplimientos(4);
    // Every type of the defaults whose fRsi is below 0.71 is listed once, by name.
    int esperados = 0;
    for (float f : p.defectos.frsi) esperados += f < 0.71f ? 1 : 0;
    ASSERT_EQ(int(fallos.size()), esperados);
    ASSERT_GT(esperados, 0);
    EXPECT_NE(fallos[0].find(": fRsi = 0.70 fRsi_minimo = 0.71"), std::string::npos) << fallos[0];
}

TEST(Elemento, Orientacion) {
    Entorno p;
    struct Caso { const char* nombre; float normal[3]; float inclinacion, azimut; };
    const Caso casos[] = {
        {"cubierta", {0, 0, 1}, 0, 270},   {"suelo", {0, 0, -1}, 180, 270}, {"este", {1, 0, 0}, 90, 90},
        {"sur", {0, -1, 0}, 90, 180},      {"norte", {0, 1, 0}, 90, 0},     {"oeste", {-1, 0, 0}, 90, 270},
        {"inclinada", {0.5f, 0, 0.8660254f}, 30, 90},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        // A unit square in the plane through the origin with the given normal.
        const Vector3 n(c.normal[0], c.normal[1], c.normal[2]);
        Vector3 a = std::fabs(n.z) > 0.9f ? Vector3(1, 0, 0) : Vector3(0, 0, 1);
        Vector3 u(a.y * n.z - a.z * n.y, a.z * n.x - a.x * n.z, a.x * n.y - a.y * n.x);
        Vector3 v(n.y * u.z - n.z * u.y, n.z * u.x - n.x * u.z, n.x * u.y - n.y * u.x);
        PLinea linea(4);
        linea.ponPunto(0, 0, 0, 0);
        linea.ponPunto(1, u.x, u.y, u.z);
        linea.ponPunto(2, u.x + v.x, u.y + v.y, u.z + v.z);
        linea.ponPunto(3, v.x, v.y, v.z);
        PoliArea poligono(1);
        poligono.ponContorno(0, &linea);
        auto m = particion(p.entorno);
        m->ponPoligonosGlobales(poligono, poligono);
        float inclinacion = -1, azimut = -1;
        m->dameOrientacion(inclinacion, azimut);
        EXPECT_NEAR(inclinacion, c.inclinacion, 1e-3f);
        EXPECT_NEAR(azimut, c.azimut, 1e-3f);
    }
}

// Constant outside and inside temperatures: after the periodic warm-up the heat into
// the zone is U' (Te - Ti) with U' = 1 / (1/he + 1/U + 1/hi); a bridge adds
// B (Te - Ti) / A. The pulse response of the interior case gives no bridge heat.
TEST(Elemento, RespuestaExteriorEstacionaria) {
    const int n = 120;
    EntornoExterior e(n);
    auto& p = e.p;
    auto& exterior = e.exterior;
    Muro1D muro(p.entorno, p.lector, "M1", {10.0f, 10.0f}, {3, codigoZona(0)}, false);
    muro.anadirPuenteTermico(0, 0.5f, 0.7f, 4.0f, 1.0f);
    muro.calcularFlujoFinal(codigoZona(0));
    const float he = 24.0f, hi = p.defectos.hcInt + p.defectos.hrInt;
    const float uSup = 1.0f / (1.0f / he + 1.0f / muro.dameU() + 1.0f / hi);
    const float dt = -5.0f - 20.0f;
    EXPECT_NEAR(muro.flujoConduccion.back(), uSup * dt, 0.003f * std::fabs(uSup * dt));
    EXPECT_NEAR(muro.flujoPuentes.back(), 2.0f * dt / 10.0f, 1e-4f);
    EXPECT_EQ(exterior.preparadas.back(), 3);
}

// The same wall with a user function for the outside convective coefficient: hc +
// hr <= 0 is a fatal check naming the wall; a function using a variable outside the
// fifteen is refused when the wall is read.
TEST(Elemento, FuncionesDeUsuario) {
    const int n = 48;
    {
        Entorno p(n);
        p.global.crearFunciones({"\"FVIENTO\""}, {"-X1"}, {{"HREXT"}});
        ExcitacionConstante exterior(n, -5.0f, -5.0f, 0.0f, 20.0f, 4.0f);
        p.entorno.excitacion = &exterior;
        Muro1D muro(p.entorno, p.lector, "M4", {10.0f, 10.0f}, {3, codigoZona(0)}, false);
        std::vector<float> t(static_cast<size_t>(n), 20.0f);
        try {
            muro.calcularRespuestaExterior(codigoZona(0), t);
            FAIL();
        } catch (const FinCalculo& e) {
            EXPECT_NE(std::string(e.what()).find("M4"), std::string::npos);
        }
    }
    {
        Entorno p(n);
        p.global.crearFunciones({"\"FVIENTO\""}, {"X1"}, {{"VIENTO"}});
        try {
            Muro1D muro(p.entorno, p.lector, "M4", {10.0f, 10.0f}, {3, codigoZona(0)}, false);
            FAIL();
        } catch (const FinCalculo& e) {
            EXPECT_NE(std::string(e.what()).find("VIENTO"), std::string::npos);
            EXPECT_NE(std::string(e.what()).find("M4"), std::string::npos);
        }
    }
    for (const char* v : {"TEXT", "TREXT", "RDIR", "RDIF", "RGLO", "ANG", "VEXT", "HCEXT", "HREXT", "HCINT",
                          "HRINT", "TINT", "HORA", "DIA", "MES"})
        EXPECT_TRUE(Elemento1D::esVariableFuncion(v)) << v;
    EXPECT_FALSE(Elemento1D::esVariableFuncion("text"));
}

// A partition not a window gets nothing from the exterior calculation. In the final
// calculation each zone reads the heat it gains through its own face,
// U' (T_otra - T_zona): what one zone gains the other loses.
TEST(Elemento, Particion) {
    const int n = 60;
    EntornoExterior e(n, 0.0f, {20.0f, 10.0f});
    auto& p = e.p;
    auto m = particion(p.entorno);
    std::vector<float> t(static_cast<size_t>(n), 20.0f);
    m->calcularRespuestaExterior(codigoZona(0), t);
    for (float v : m->flujoConduccion) EXPECT_EQ(v, 0.0f);
    const float hi = p.defectos.hcInt + p.defectos.hrInt;
    const float uSup = 1.0f / (2.0f / hi + 1.0f / p.defectos.uParticion);
    m->calcularFlujoFinal(codigoZona(1));
    EXPECT_NEAR(m->flujoConduccion.back(), uSup * (20.0f - 10.0f), 1e-3f);
    // Zone 0, at 20 C beside zone 1 at 10 C, loses what zone 1 gains.
    m->calcularFlujoFinal(codigoZona(0));
    EXPECT_NEAR(m->flujoConduccion.back(), uSup * (10.0f - 20.0f), 1e-3f);
}

// A partition lets its inputs go once a zone has blended them and makes them again for the
// other zone's pass: each zone gets, bit for bit, what it gets from a twin that kept them,
// and the steady flow U' (T_otra - T_zona) of its own face. The bridges' series goes too
// when it is all zeros (no bridges), and reads as the twin's every hour; with bridges each
// zone gains B (T_otra - T_zona) / A through them, at once: what one gains the other loses
// (the bridges once gave a zone warmer than its neighbour the heat it lost).
TEST(Elemento, EntradasSoltadasEntreZonas) {
    const int n = 60;
    EntornoExterior e(n, 0.0f, {20.0f, 10.0f});
    auto& p = e.p;
    const float hi = p.defectos.hcInt + p.defectos.hrInt;
    const float uSup = 1.0f / (2.0f / hi + 1.0f / p.defectos.uParticion);
    const SerieZona zona{{1.0f, -0.6f}, {0.3f, 0.1f}};
    auto leida = [](const std::vector<float>& s, size_t h) { return h < s.size() ? s[h] : 0.0f; };
    for (const float longitudPuente : {0.0f, 2.0f}) {
        SCOPED_TRACE(longitudPuente);
        auto soltada = particion(p.entorno), guardada = particion(p.entorno);
        for (Muro1D* m : {soltada.get(), guardada.get()})
            if (longitudPuente > 0.0f) m->anadirPuenteTermico(0, 0.5f, 0.7f, longitudPuente, 1.0f);
        struct Caso { int zona; float salto; };   // K, T_otra - T_zona
        for (const Caso c : {Caso{1, 20.0f - 10.0f}, Caso{0, 10.0f - 20.0f}}) {
            SCOPED_TRACE(c.zona);
            for (Muro1D* m : {soltada.get(), guardada.get()}) {
                m->calcularFlujoFinal(codigoZona(c.zona));
                EXPECT_NEAR(m->flujoConduccion.back(), uSup * c.salto, 1e-3f);
                m->calcularFlujoZona(n, zona, 0.4f, zona, 0.0f, 1.0f, true);
            }
            soltada->liberarEntradas();
            EXPECT_TRUE(soltada->flujoConduccion.empty() && soltada->flujoPuentes.empty());
            EXPECT_EQ(soltada->flujoPuentesZona.empty(), longitudPuente == 0.0f);
            ASSERT_EQ(soltada->flujoZona.size(), guardada->flujoZona.size());
            EXPECT_EQ(std::memcmp(soltada->flujoZona.data(), guardada->flujoZona.data(), sizeof(float) * size_t(n)), 0);
            for (size_t h = 0; h < size_t(n); ++h)
                ASSERT_EQ(std::bit_cast<std::uint32_t>(leida(soltada->flujoPuentesZona, h)),
                          std::bit_cast<std::uint32_t>(guardada->flujoPuentesZona[h]))
                    << h;
            EXPECT_NEAR(soltada->flujoZona.back(), uSup * c.salto, 1e-3f);
            const float b = 0.5f * longitudPuente;
            for (size_t h : {size_t(0), size_t(n - 1)})
                EXPECT_NEAR(leida(soltada->flujoPuentesZona, h), b * c.salto / 10.0f, 1e-5f) << h;
        }
    }
}

// Every zone face holds the defaults' inside film coefficients for each hour of its run.
// Elements of runs of other lengths or defaults on the same thread keep their own; those
// of one run share one series.
TEST(Elemento, CoeficientesInterioresDeCadaRecorrido) {
    struct Caso {
        int horas;
        float hc, hr;
    };
    const Caso casos[] = {{30, 2.5f, 5.5f}, {60, 2.5f, 5.5f}, {30, 4.0f, 5.5f}, {30, 2.5f, 0.0f}};
    std::vector<std::unique_ptr<Entorno>> entornos;
    std::vector<std::unique_ptr<Muro1D>> particiones;
    for (const Caso& c : casos) {
        entornos.push_back(std::make_unique<Entorno>(c.horas));
        entornos.back()->defectos.hcInt = c.hc;
        entornos.back()->defectos.hrInt = c.hr;
        particiones.push_back(particion(entornos.back()->entorno));
    }
    for (size_t k = 0; k < std::size(casos); ++k) {
        SCOPED_TRACE(k);
        const Muro1D& m = *particiones[k];
        ASSERT_EQ(m.hcInterior.size(), 2u);
        ASSERT_EQ(m.hrInterior.size(), 2u);
        for (size_t cara = 0; cara < 2; ++cara) {
            EXPECT_EQ(*m.hcInterior[cara], std::vector<float>(size_t(casos[k].horas), casos[k].hc));
            EXPECT_EQ(*m.hrInterior[cara], std::vector<float>(size_t(casos[k].horas), casos[k].hr));
        }
    }
    const auto otra = particion(entornos[0]->entorno);
    EXPECT_EQ(otra->hcInterior[1], particiones[0]->hcInterior[0]);
    EXPECT_EQ(otra->hrInterior[1], particiones[0]->hrInterior[0]);
}

// The bridges' flux of a whole run is, bit for bit, that of each hour on its own: a wall
// with bridges of two types under changing sol-air temperatures, over the whole series and
// over hours that do not fill the last group of four, and a wall of no area (no flux at all).
TEST(Elemento, PuentesDelRecorridoComoHoraAHora) {
    const int n = 48;
    const auto nn = static_cast<size_t>(n);
    Entorno p(n);
    std::vector<float> directa(nn), aire(nn), radiante(nn), hc(nn), hr(nn, 4.0f), cero(nn, 0.0f), t(nn),
        hci(nn, 2.5f), hri(nn, 5.5f);
    for (size_t i = 0; i < nn; ++i) {
        const float dia = std::sin(0.2618f * float(i));
        directa[i] = std::max(0.0f, 600.0f * dia);
        aire[i] = 5.0f + 7.0f * dia;
        radiante[i] = aire[i] - 3.0f;
        hc[i] = 18.0f + 4.0f * dia;
        t[i] = 21.0f + 0.3f * float(i % 5);
    }
    const SeriesCara primera{directa.data(), cero.data(), cero.data(), aire.data(), radiante.data(), hc.data(), hr.data()};
    const SeriesCara segunda{cero.data(), cero.data(), cero.data(), t.data(), t.data(), hci.data(), hri.data()};
    struct Caso { float area; int horas; };
    for (const Caso c : {Caso{10.0f, n}, Caso{10.0f, n - 3}, Caso{0.0f, n}}) {
        SCOPED_TRACE(testing::Message() << c.area << " m2, " << c.horas << " h");
        const float area = c.area;
        auto recorrido = particion(p.entorno, area), horaAHora = particion(p.entorno, area);
        for (Muro1D* m : {recorrido.get(), horaAHora.get()}) {
            m->anadirPuenteTermico(0, 0.5f, 0.7f, 4.0f, 1.0f);
            m->anadirPuenteTermico(1, 0.3f, 0.7f, 2.5f, 1.0f);
        }
        recorrido->calcularFlujoPuentes(c.horas, codigoZona(0), primera, segunda);
        for (int h = 0; h < c.horas; ++h) horaAHora->calcularFlujoPuentesHora(h, primera, segunda);
        ASSERT_EQ(recorrido->flujoPuentes.size(), horaAHora->flujoPuentes.size());
        EXPECT_EQ(std::memcmp(recorrido->flujoPuentes.data(), horaAHora->flujoPuentes.data(), sizeof(float) * nn), 0);
        const bool conFlujo = std::any_of(recorrido->flujoPuentes.begin(), recorrido->flujoPuentes.end(),
                                          [](float q) { return q != 0.0f; });
        EXPECT_EQ(conFlujo, area > 0.0f);
    }
}

TEST(Elemento, LongitudDeRespuestaMayorQueLaSerie) {
    Entorno p(30);
    auto m = particion(p.entorno);
    std::vector<float> r(40);
    EXPECT_THROW(m->inicializarRespuesta(codigoZona(0), 40, r, r, r, r), FinCalculo);
}

// The whole-run face calculations leave a Trombe wall's series as they were (its zone
// runs an hourly iteration instead); its pulse response still runs.
TEST(Elemento, TrombeNoSeCalculaPorCaras) {
    const int n = 48;
    EntornoExterior e(n);
    auto& p = e.p;
    auto& exterior = e.exterior;
    Muro1D muro(p.entorno, p.lector, "M2", {10.0f, 10.0f}, {3, codigoZona(0)}, false);
    muro.esTrombe = true;
    muro.prepararEntradas();
    std::fill(muro.flujoConduccion.begin(), muro.flujoConduccion.end(), 7.0f);
    std::vector<float> t(static_cast<size_t>(n), 20.0f);
    muro.calcularRespuestaExterior(codigoZona(0), t);
    muro.calcularRespuestaInterior(codigoZona(0), n);
    muro.calcularFlujoFinal(codigoZona(0));
    for (float v : muro.flujoConduccion) EXPECT_EQ(v, 7.0f);
    EXPECT_TRUE(exterior.preparadas.empty());
    std::vector<float> r1(static_cast<size_t>(n)), r2(static_cast<size_t>(n)), r3(static_cast<size_t>(n)), r4(static_cast<size_t>(n));
    muro.inicializarRespuesta(codigoZona(0), n, r1, r2, r3, r4);
    EXPECT_GT(r4[1], 0.0f);
}

// A wall's blend of its weighted conduction with its input gives, bit for bit, each hour's
// own blend, over hours that fill groups of four and hours that do not; the bridges' flux
// reaches the zone as it is, unweighted; later hours stay.
TEST(Elemento, MezclaDeSeriesPonderadas) {
    const int n = 11;
    const float fc = 0.37f;
    Entorno p(n);
    for (int horas : {8, 11, 3}) {
        SCOPED_TRACE(horas);
        auto m = particion(p.entorno);
        m->prepararEntradas();
        for (size_t i = 0; i < size_t(n); ++i) {
            m->flujoConduccion[i] = 3.0f * std::sin(0.7f * float(i));
            m->flujoZona[i] = 1.0f + std::cos(0.3f * float(i));
            m->flujoPuentes[i] = 0.1f * float(i);
            m->flujoPuentesZona[i] = -0.2f * float(i) + 0.05f;
        }
        std::vector<float> zona = m->flujoZona, puentes = m->flujoPuentesZona;
        for (size_t i = 0; i < size_t(horas); ++i) {
            zona[i] = fc * m->flujoConduccion[i] + (1.0f - fc) * zona[i];
            puentes[i] = m->flujoPuentes[i];
        }
        m->mezclarFlujoZona(horas, fc, 0.0f, 1.0f);
        EXPECT_EQ(std::memcmp(m->flujoZona.data(), zona.data(), sizeof(float) * zona.size()), 0);
        EXPECT_EQ(std::memcmp(m->flujoPuentesZona.data(), puentes.data(), sizeof(float) * puentes.size()), 0);
    }
}
