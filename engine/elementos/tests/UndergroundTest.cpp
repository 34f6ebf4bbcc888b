// Ground-contact elements: position, perimeter insulation, steady ground conductance
// and slab U after EN ISO 13370, whole-run flux.
#include "engine/elementos/Underground.h"
#include "engine/nucleo/FinCalculo.h"
#include "engine/nucleo/LectorMotor.h"
#include "PruebasElementos.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numeric>
#include <cstdio>
#include <tuple>

using namespace holva;
using namespace holva::pruebas;

namespace {

std::unique_ptr<Underground> terreno(Entorno& p, const std::string& nombre, const LeerBDL* lector = nullptr) {
    return std::make_unique<Underground>(p.entorno, lector ? *lector : p.lector, nombre,
                                         std::array<float, 2>{100.0f, 40.0f}, std::array<int, 2>{5, codigoZona(0)},
                                         3.0f, 0.0f, false);
}

}  // namespace

TEST(Underground, Posicion) {
    using P = Underground::Posicion;
    struct Caso { const char* localizacion; float tilt; bool hayTilt; P esperada; };
    const Caso casos[] = {
        {nullptr, 90, true, P::muro},      {nullptr, -90, true, P::muro},   {nullptr, 270, true, P::muro},
        {nullptr, 180, true, P::suelo},    {nullptr, -170, true, P::suelo}, {nullptr, 0, true, P::cubierta},
        {nullptr, 30, true, P::cubierta},  {nullptr, 350, true, P::cubierta}, {nullptr, 46, true, P::muro},
        {nullptr, 134, true, P::muro},     {nullptr, 44, true, P::cubierta}, {nullptr, 136, true, P::suelo},
        {nullptr, 0, false, P::muro},      {"BOTTOM", 0, true, P::suelo},   {"TOP", 180, true, P::cubierta},
        {"SIDE", 180, true, P::muro},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.localizacion ? c.localizacion : "-") + " " + std::to_string(c.tilt));
        EXPECT_EQ(Underground::clasificarPosicion(c.localizacion != nullptr, c.localizacion ? c.localizacion : "",
                                                  c.hayTilt, c.tilt),
                  c.esperada);
    }
}

TEST(Underground, ResistenciaEquivalente) {
    struct Caso { float d, ra, r; };
    for (const auto& c : {Caso{2.0f, 1.0f, 1.0f}, Caso{1.5f, 1.0f, 1.0f}, Caso{0.75f, 1.0f, 0.5f},
                          Caso{0.0f, 1.0f, 0.0f}, Caso{-1.0f, 1.0f, 0.0f}}) {
        SCOPED_TRACE(c.d);
        EXPECT_NEAR(Underground::resistenciaEquivalente(c.d, c.ra), c.r, 1e-6f);
    }
}

// Ground layer in front; R_eq = 1 (D = 2 m) added to the insulation layer, the most
// resistive; U without films over all layers.
TEST(Underground, CapasYAislamientoPerimetral) {
    Entorno p;
    auto s = terreno(p, "S1");
    EXPECT_EQ(s->dameModelo(), "underground_wall");
    EXPECT_TRUE(s->esSueloTerreno);
    const auto& capas = s->dameCapas().capas;
    ASSERT_EQ(capas.size(), 4u);
    EXPECT_FLOAT_EQ(capas[0].espesor, p.defectos.groundL);
    EXPECT_FLOAT_EQ(capas[0].conductividad, p.defectos.groundK);
    const float rAislante = 0.06f / 0.035f;
    EXPECT_NEAR(capas[2].dameResistencia(), rAislante + 1.0f, 1e-4f);
    const float r = p.defectos.groundL / p.defectos.groundK + 2 * 0.2f / 1.65f + rAislante + 1.0f;
    EXPECT_NEAR(s->dameU(), 1.0f / r, 1e-5f);
    EXPECT_FLOAT_EQ(s->dameAnchoAislamiento(), 2.0f);
    EXPECT_FLOAT_EQ(s->dameResistenciaAislamiento(), 1.0f);
}

// Without BUILD-PARAMETERS nothing is added; afterwards D = 1.5 m and Ra = the largest
// layer resistance. Of two equal layers the one nearer the ground would take it.
TEST(Underground, SinAislamientoPerimetral) {
    Entorno p;
    std::string texto = p.lector.dameTexto();
    texto.replace(texto.find("D-AISLAMIENTO"), 13, "X-AISLAMIENTO");
    texto.replace(texto.find("RA-AISLAMIENTO"), 14, "XA-AISLAMIENTO");
    const LeerBDL lector = LeerBDL::desdeTexto(texto, false);
    auto s = terreno(p, "S1", &lector);
    EXPECT_FLOAT_EQ(s->dameAnchoAislamiento(), 1.5f);
    EXPECT_NEAR(s->dameResistenciaAislamiento(), 0.06f / 0.035f, 1e-5f);
    EXPECT_NEAR(s->dameCapas().capas[2].dameResistencia(), 0.06f / 0.035f, 1e-5f);
}

// A U-value construction of U = 0 becomes a 1e6 m2K/W layer behind the ground; with no
// LOCATION the TILT makes it a wall, which has no ground conductance.
TEST(Underground, ConstruccionUNulaYMuro) {
    Entorno p;
    auto s = terreno(p, "S2");
    EXPECT_TRUE(s->esMuroTerreno);
    ASSERT_EQ(s->dameCapas().numCapas(), 2);
    EXPECT_GE(s->dameCapas().capas[1].dameResistencia(), 1e6f);
    s->anadirPerimetro(40.0f);
    s->leerTerreno(p.lector);
    EXPECT_EQ(s->dameConductanciaTerreno(), 0.0f);
}

// Slab on ground, z = 0, B' = 2 A / P: EN ISO 13370 with d_t = w + lambda (Rse + R + Rsi).
TEST(Underground, ConductanciaDeSoleraISO13370) {
    Entorno p;
    const auto& d = p.defectos;
    struct Caso { float area, perimetro; };
    for (const auto& c : {Caso{100.0f, 40.0f}, Caso{400.0f, 20.0f}, Caso{100.0f, 0.0f}}) {
        SCOPED_TRACE(c.perimetro);
        auto s = std::make_unique<Underground>(p.entorno, p.lector, "S1", std::array<float, 2>{c.area, 40.0f},
                                               std::array<int, 2>{5, codigoZona(0)}, 3.0f, 0.0f, false);
        s->anadirPerimetro(c.perimetro);
        s->leerTerreno(p.lector);
        // Layers but the last: ground, concrete, insulation with its R_eq.
        const double r = d.groundL / d.groundK + 0.2 / 1.65 + 0.06 / 0.035 + 1.0;
        const double w = d.groundL + 0.2 + 0.06;
        const double lambda = d.groundK;
        const double dt = w + lambda * (1.0 / (d.hcExt + d.hrExt) + r + 1.0 / (d.hcInt + d.hrInt));
        EXPECT_NEAR(s->dameEspesorEquivalente(), dt, 1e-4 * dt);
        double hg = 0.0;
        if (c.perimetro > 0.0f) {
            const double b = 2.0 * c.area / c.perimetro;
            const double ug = dt >= b ? lambda / (0.457 * b + dt)
                                      : 2.0 * lambda / (3.141592 * b + dt) * std::log(3.141592 * b / dt + 1.0);
            hg = ug * c.area + d.groundEit * c.perimetro;
        }
        EXPECT_NEAR(s->dameConductanciaTerreno(), hg, 1e-4 * std::max(hg, 1.0));
    }
}

// A floor's Z-GROUND is its level: below 0 it lies that deep in the ground, and EN ISO
// 13370's basement floor adds half the depth to d_t; at or above the ground's level it is a
// slab on ground, as its U with films takes it (a raised floor conducted as one buried as
// deep as it stands above the ground).
TEST(Underground, ProfundidadDeLaSolera) {
    Entorno p;
    const auto& d = p.defectos;
    struct Caso {
        const char* zTerreno;   // null: no Z-GROUND, a zone at level 0
        double profundidad;
    };
    const Caso casos[] = {{nullptr, 0.0}, {"0", 0.0}, {"-1", 1.0}, {"-2.5", 2.5}, {"0.6", 0.0}, {"3", 0.0}};
    constexpr float area = 100.0f, perimetro = 40.0f;
    float uaSobreElTerreno = 0.0f;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.zTerreno ? c.zTerreno : "sin Z-GROUND");
        std::string texto = p.lector.dameTexto();
        if (c.zTerreno) {
            const size_t cabecera = texto.find("\"S1\" = UNDERGROUND-WALL");
            ASSERT_NE(cabecera, std::string::npos);
            texto.insert(texto.find('\n', cabecera) + 1, "  Z-GROUND = " + std::string(c.zTerreno) + "\n");
        }
        const LeerBDL lector = LeerBDL::desdeTexto(texto, false);
        Underground s(p.entorno, lector, "S1", {area, perimetro}, {5, codigoZona(0)}, 3.0f, 0.0f, false);
        s.anadirPerimetro(perimetro);
        s.leerTerreno(lector);
        const double dt = s.dameEspesorEquivalente() + c.profundidad / 2.0;
        const double b = 2.0 * area / perimetro, lambda = d.groundK;
        const double ug = dt >= b ? lambda / (0.457 * b + dt)
                                  : 2.0 * lambda / (3.141592 * b + dt) * std::log(3.141592 * b / dt + 1.0);
        const double hg = ug * area + d.groundEit * perimetro;
        EXPECT_NEAR(s.dameConductanciaTerreno(), hg, 1e-4 * hg);
        float ua = -1.0f;
        s.dameUAConSuperficies(ua, 25.0f, 7.7f);
        if (c.profundidad == 0.0) {
            if (uaSobreElTerreno == 0.0f) uaSobreElTerreno = ua;
            EXPECT_FLOAT_EQ(ua, uaSobreElTerreno);
        } else {
            EXPECT_LT(ua, uaSobreElTerreno);
        }
    }
}

TEST(Underground, UValueDelRegistro) {
    Entorno p;
    auto s = terreno(p, "S3");
    s->anadirPerimetro(40.0f);
    s->leerTerreno(p.lector);
    EXPECT_FLOAT_EQ(s->dameConductanciaTerreno(), 5.0f);
}

// Slab U for the perimeter-insulation requirement: B' = 1 m, D capped at 1 m, the
// element's own Ra when the building gives none; after the floor formula by hand.
TEST(Underground, USolera) {
    Entorno p;
    auto s = terreno(p, "S1");
    const auto& d = p.defectos;
    auto aMano = [&](double dAncho, double ra) {
        const double rf = std::max(1.0 / s->dameU() - d.groundL / d.groundK - ra, 0.0);
        auto t = [](double x, double r) { return std::log((1.5708 * x + 0.295 + r) / (0.295 + r)); };
        return 1.2732 * (t(1.0, rf) - t(dAncho, rf) + t(dAncho, ra));
    };
    float u = 0.0f;
    s->dameUSolera(u, 0.5f, 2.0f, 0, 0);
    EXPECT_NEAR(u, aMano(0.5, 2.0), 1e-4);
    s->dameUSolera(u, 2.0f, 2.0f, 0, 0);
    EXPECT_NEAR(u, aMano(1.0, 2.0), 1e-4);
    s->dameUSolera(u, 0.0f, 0.0f, 0, 0);
    EXPECT_NEAR(u, aMano(1.0, s->dameResistenciaAislamiento()), 1e-4);
    // Insulation lowers U.
    float sinAislar = 0.0f, aislada = 0.0f;
    s->dameUSolera(sinAislar, 1.0f, 0.01f, 0, 0);
    s->dameUSolera(aislada, 1.0f, 2.0f, 0, 0);
    EXPECT_LT(aislada, sinAislar);
}

// Constant temperatures: the flux is the steady ground conductance on the mean
// difference; equal means give no flux.
TEST(Underground, FlujoEstacionario) {
    const int n = 72;
    Entorno p(n);
    auto s = terreno(p, "S1");
    s->anadirPerimetro(40.0f);
    s->leerTerreno(p.lector);
    struct Caso { float terreno, zona; };
    for (const auto& c : {Caso{12.0f, 20.0f}, Caso{15.0f, 15.0f}}) {
        SCOPED_TRACE(c.terreno);
        std::vector<float> cero(static_cast<size_t>(n), 0.0f), te(static_cast<size_t>(n), c.terreno), ti(static_cast<size_t>(n), c.zona),
            hc(static_cast<size_t>(n), 2.5f), hr(static_cast<size_t>(n), 5.13f);
        const SeriesCara cara0{cero.data(), cero.data(), cero.data(), te.data(), te.data(), hc.data(), hr.data()};
        const SeriesCara cara1{cero.data(), cero.data(), cero.data(), ti.data(), ti.data(), hc.data(), hr.data()};
        s->calcularConduccion(n, codigoZona(0), cara0, cara1, true);
        const float esperado = (c.terreno - c.zona) * s->dameConductanciaTerreno() / 100.0f;
        for (float v : s->flujoConduccion) EXPECT_NEAR(v, esperado, 1e-4f);
    }
}

// A zone side that swings about its means, in any one of its series, moves the flux off
// the steady one; over whole days of a daily swing the flux keeps the steady mean.
TEST(Underground, FlujoConDesviacionesDeLaZona) {
    const int n = 72;
    const auto nn = static_cast<size_t>(n);
    Entorno p(n);
    auto s = terreno(p, "S1");
    s->anadirPerimetro(40.0f);
    s->leerTerreno(p.lector);
    enum Serie { directa, difusa, aire, radiante };
    for (Serie oscila : {directa, difusa, aire, radiante}) {
        SCOPED_TRACE(oscila);
        std::vector<float> cero(nn, 0.0f), te(nn, 12.0f), hc(nn, 2.5f), hr(nn, 5.13f);
        std::array<std::vector<float>, 4> zona = {cero, cero, std::vector<float>(nn, 20.0f),
                                                  std::vector<float>(nn, 20.0f)};
        for (size_t h = 0; h < nn; ++h)
            zona[oscila][h] += (oscila <= difusa ? 50.0f : 3.0f) * (1.0f + std::sin(float(h) * 0.2617994f));
        const SeriesCara cara0{cero.data(), cero.data(), cero.data(), te.data(), te.data(), hc.data(), hr.data()};
        const SeriesCara cara1{zona[directa].data(), zona[difusa].data(), cero.data(), zona[aire].data(),
                               zona[radiante].data(), hc.data(), hr.data()};
        s->calcularConduccion(n, codigoZona(0), cara0, cara1, true);
        const auto& q = s->flujoConduccion;
        const auto [menor, mayor] = std::minmax_element(q.begin(), q.begin() + n);
        const double suma = std::accumulate(q.begin(), q.begin() + n, 0.0);
        float tZona = 20.0f;
        if (oscila == aire) tZona += 3.0f;
        const float esperado = (12.0f - tZona) * s->dameConductanciaTerreno() / 100.0f;
        EXPECT_GT(*mayor - *menor, 0.01f);
        EXPECT_NEAR(suma / n, esperado, 1e-3);
    }
}

// U x A of a floor with films from the ground formulas: it falls as the floor grows
// against its perimeter, and a floor without perimeter gives 0, not a NaN.
TEST(Underground, UAConSuperficies) {
    Entorno p;
    float previa = 1e9f;
    for (float perimetro : {80.0f, 40.0f, 20.0f, 0.0f}) {
        SCOPED_TRACE(perimetro);
        Underground s(p.entorno, p.lector, "S1", {100.0f, perimetro}, {5, codigoZona(0)}, 3.0f, 0.0f, false);
        float ua = -1.0f;
        s.dameUAConSuperficies(ua, 25.0f, 7.7f);
        EXPECT_FALSE(std::isnan(ua));
        EXPECT_LT(ua, previa);
        EXPECT_GE(ua, 0.0f);
        previa = ua;
    }
}

// Without LOCATION and TILT the element is a wall and the run log says so, without ending
// the run: the line naming the element, then the default taken, with no line end.
TEST(Underground, SinInclinacionEnElRegistro) {
    Entorno p;
    const std::string ruta = std::string(ZENDA_TEST_TMP) + "/Error.log";
    std::remove(ruta.c_str());
    Global2 g(ruta);
    g.dameRegistro().abrir(std::string(ZENDA_TEST_TMP) + "/terreno.inp");
    EntornoElementos e{g, p.defectos, 200, 2, 3600.0f, false};
    struct Caso { const char* nombre; bool muro; const char* log; };
    const Caso casos[] = {
        {"S1", false, ""},   // LOCATION BOTTOM
        {"S2", true, ""},    // TILT 90
        {"S4", true,
         "El cerramiento en contacto con el terreno S4 est\xE1 mal definido\n"
         "falta TILT. Se tomar\xE1 por defecto  90"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        std::string antes;
        LectorMotor::leerFicheroTexto(ruta, antes);
        Underground s(e, p.lector, c.nombre, {100.0f, 40.0f}, {5, codigoZona(0)}, 3.0f, 0.0f, false);
        EXPECT_EQ(s.esMuroTerreno, c.muro);
        std::string despues;
        ASSERT_TRUE(LectorMotor::leerFicheroTexto(ruta, despues));
        EXPECT_EQ(despues.substr(antes.size()), c.log);
    }
}

// Pollutants through a ground floor (direct method with pollutant conditions): the ground
// layer in front of the construction's, the coating's emissions; at steady state what
// enters through the zone face leaves through the ground face at the series rate
// 1 / sum(s / D); and all that the layers took in while filling comes out when emptied.
TEST(Underground, BalanceDeContaminantes) {
    Entorno p(200, true);
    ContaminantesElementos contaminantes{{"\"HCHO\""}, {1e-5f}};
    p.entorno.hayContaminantes = true;
    p.entorno.contaminantes = &contaminantes;
    Underground s(p.entorno, p.lector, "SP", {100.0f, 40.0f}, {5, codigoZona(0)}, 3.0f, 0.0f, false);
    EXPECT_EQ(s.dameTipoCalculo(), "POLLUTANT");
    ASSERT_EQ(s.dameNumModelosContaminantes(), 1);
    ASSERT_EQ(s.dameCapas().numCapas(), 4);
    float tasa = -1.0f;
    s.dameTasaEmision(1, tasa);
    EXPECT_NEAR(tasa, 2.0f, 1e-6f);

    const float paso = 3600.0f;
    auto avanzar = [&](float c0, float c1, int pasos) {
        double neto = 0.0, anterior = 0.0;   // what the layers take in, kg/m2 (trapezoids)
        float q0 = 0, q1 = 0;
        for (int k = 0; k < pasos; ++k) {
            float x, y, zc, h0, h1;
            s.dameCoefsContaminante(0, x, y, zc, h0, h1);
            q0 = x * c0 + zc * c1 + h0;
            q1 = y * c1 + zc * c0 + h1;
            s.avanzarContaminante(0, c0, c1);
            const double entra = -(double(q0) + q1);
            neto += 0.5 * (anterior + entra) * paso;
            anterior = entra;
        }
        return std::tuple{neto, q0, q1};
    };
    const auto d = [](float porosidad, float tortuosidad) { return 1e-5f * porosidad / tortuosidad * 1.2f; };
    const float flujo = 1.0f / (p.defectos.groundL / d(0.3f, 2.0f) + 0.1f / d(0.2f, 2.0f) +
                                0.06f / d(0.9f, 1.5f) + 0.3f / d(0.15f, 3.0f));
    const auto [llenado, q0, q1] = avanzar(0.0f, 1.0f, 6000);
    EXPECT_NEAR(q0, flujo, 2e-3f * flujo);
    EXPECT_NEAR(q1, -flujo, 2e-3f * flujo);
    EXPECT_GT(llenado, 0.0);
    const auto [vaciado, r0, r1] = avanzar(0.0f, 0.0f, 6000);
    EXPECT_NEAR(-vaciado, llenado, 0.01 * llenado);
    EXPECT_NEAR(r0, 0.0f, 1e-3f * flujo);
    EXPECT_NEAR(r1, 0.0f, 1e-3f * flujo);
}

// A layer the pollutants cannot cross as the model needs (a pure resistance: no thickness,
// porosity or tortuosity) is refused by name when the run has pollutants; the thermal
// element is built as ever.
TEST(Underground, CapaSinDatosDeContaminantes) {
    Entorno p(200, true);
    ContaminantesElementos contaminantes{{"\"HCHO\""}, {1e-5f}};
    Underground termico(p.entorno, p.lector, "SR", {100.0f, 40.0f}, {5, codigoZona(0)}, 3.0f, 0.0f, false);
    EXPECT_EQ(termico.dameCapas().numCapas(), 5);
    p.entorno.hayContaminantes = true;
    p.entorno.contaminantes = &contaminantes;
    try {
        Underground s(p.entorno, p.lector, "SR", {100.0f, 40.0f}, {5, codigoZona(0)}, 3.0f, 0.0f, false);
        ADD_FAILURE() << "sin error";
    } catch (const FinCalculo& e) {
        EXPECT_EQ(std::string(e.what()),
                  "Capa sin espesor, porosidad o tortuosidad para los contaminantes: \"Camara\" en SR");
    }
}
