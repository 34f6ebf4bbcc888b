// A zone's own weighting factors from its surfaces' unit responses.
#include "engine/zonas/FactoresPropios.h"

#include "PruebasZonas.h"
#include "engine/conduccion/FuncTran.h"
#include "engine/nucleo/RegistroCalculo.h"

#include <cmath>
#include <utility>
#include <vector>

using holva::FactoresPonderacion;
using holva::FactoresPropios;
using holva::FuncTran;
using holva::RegistroCalculo;

namespace {

constexpr int nT = 48;

// Unit responses decaying geometrically: r(t) = a * rho^t.
std::vector<float> geometrica(float a, float rho) {
    std::vector<float> r(nT);
    for (int t = 0; t < nT; ++t) r[size_t(t)] = a * std::pow(rho, float(t));
    return r;
}

FactoresPropios::Superficie superficie(float area, bool entreZonas, float a4, float a3 = 0.05f) {
    return {area, entreZonas, geometrica(a3, 0.6f), geometrica(a4, 0.5f)};
}

}  // namespace

TEST(FactoresPropios, UnaSuperficieSoloConservaSuRespuesta) {
    for (bool entreZonas : {false, true}) {
        SCOPED_TRACE(entreZonas);
        const auto s = superficie(20.0f, entreZonas, 0.2f);
        FactoresPropios f({s}, nT, defectosMotor());
        f.resolverIntercambio(0);
        for (int t = 0; t < nT; ++t)
            EXPECT_FLOAT_EQ(f.dameRespuesta(0, 0, t), s.r4[size_t(t)] + (entreZonas ? s.r3[size_t(t)] : 0.0f));
    }
}

TEST(FactoresPropios, DosSuperficiesIgualesSonReciprocas) {
    FactoresPropios f({superficie(10.0f, false, 0.05f), superficie(10.0f, false, 0.05f)}, nT, defectosMotor());
    f.resolverIntercambio(0);
    f.resolverIntercambio(1);
    bool recibe = false;
    for (int t = 0; t < nT; ++t) {
        // Receivers are updated in list order, so the two agree once the exchange settles.
        EXPECT_NEAR(f.dameRespuesta(1, 0, t), f.dameRespuesta(0, 1, t), 1e-4);
        EXPECT_NEAR(f.dameRespuesta(0, 0, t), f.dameRespuesta(1, 1, t), 1e-4);
        recibe = recibe || f.dameRespuesta(1, 0, t) != 0.0f;
    }
    EXPECT_TRUE(recibe);
}

TEST(FactoresPropios, AjusteDeUnaSuperficieReproduceSuSerie) {
    const float hc = defectosMotor().hcInt;
    const auto s = superficie(20.0f, false, 0.05f);
    FactoresPropios f({s}, nT, defectosMotor());
    FactoresPonderacion factores(defectosMotor().maxDen, defectosMotor().maxNum);
    RegistroCalculo registro;
    f.calcular(factores, {1.0f}, {1.0f}, [] { return 1.0f; }, "Z", registro);
    ASSERT_GE(factores.nW, 1);
    EXPECT_FLOAT_EQ(factores.w[0], 1.0f);
    // The fitted transfer function gives back the convective series one hour on.
    std::vector<float> impulso(nT), salida(nT);
    impulso[0] = 1.0f;
    FuncTran::filtrarSerie(int(factores.numConduccionPropio.size()), factores.numConduccionPropio.data(), factores.nW,
                           factores.w.data(), nT, impulso.data(), salida.data(), false);
    for (int t = 0; t < 12; ++t) EXPECT_NEAR(salida[size_t(t)], hc * s.r4[size_t(t + 1)], 5e-4) << t;
    // The solar fit keeps the denominator of the first fit.
    EXPECT_EQ(factores.numSolarPropio, factores.numConduccionPropio);
}

TEST(FactoresPropios, RespuestaInicialFueraDeRangoDetieneElCalculo) {
    const float hc = defectosMotor().hcInt;
    for (float a4 : {0.0f, 1.0f / (hc * 0.5f), 2.0f / (hc * 0.5f)}) {
        SCOPED_TRACE(a4);
        FactoresPropios f({superficie(20.0f, false, a4)}, nT, defectosMotor());
        FactoresPonderacion factores(defectosMotor().maxDen, defectosMotor().maxNum);
        RegistroCalculo registro;
        try {
            f.calcular(factores, {1.0f}, {1.0f}, [] { return 1.0f; }, "P02_E03", registro);
            FAIL() << "no stop";
        } catch (const FinCalculo& e) {
            EXPECT_NE(std::string(e.what()).find(
                          "Error en la definici\xF3n geom\xE9trica y/o constructiva del espacio: P02_E03"),
                      std::string::npos);
        }
    }
}

// Zones alike share one exchange: whatever was solved before, every zone's responses are
// those its own surfaces give, bit for bit.
TEST(FactoresPropios, ZonasIgualesYZonasDistintas) {
    using Superficies = std::vector<FactoresPropios::Superficie>;
    const Superficies base = {superficie(12.0f, false, 0.05f), superficie(20.0f, true, 0.04f),
                              superficie(8.0f, false, 0.06f)};
    struct Caso {
        const char* nombre;
        Superficies superficies;
    };
    std::vector<Caso> casos = {{"base", base}};
    auto variante = [&](const char* nombre, auto cambio) {
        Superficies s = base;
        cambio(s);
        casos.push_back({nombre, s});
        casos.push_back({"base de nuevo", base});
    };
    variante("un area", [](Superficies& s) { s[2].area = 9.0f; });
    variante("entre zonas", [](Superficies& s) { s[0].entreZonas = true; });
    variante("respuesta r3", [](Superficies& s) { s[1].r3[3] *= 1.5f; });
    variante("respuesta r4", [](Superficies& s) { s[2].r4[nT - 1] += 0.001f; });
    variante("una superficie menos", [](Superficies& s) { s.pop_back(); });
    variante("orden", [](Superficies& s) { std::swap(s[0], s[2]); });
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        FactoresPropios memoria(c.superficies, nT, defectosMotor()), directa(c.superficies, nT, defectosMotor());
        FactoresPonderacion factores(defectosMotor().maxDen, defectosMotor().maxNum);
        RegistroCalculo registro;
        memoria.calcular(factores, std::vector<float>(c.superficies.size(), 0.3f),
                         std::vector<float>(c.superficies.size(), 0.3f), [] { return 1.0f; }, "Z", registro);
        const int nE = int(c.superficies.size());
        for (int n = 0; n < nE; ++n) directa.resolverIntercambio(n);
        for (int i = 0; i < nE; ++i)
            for (int n = 0; n < nE; ++n)
                for (int t = 0; t < nT; ++t)
                    ASSERT_EQ(memoria.dameRespuesta(i, n, t), directa.dameRespuesta(i, n, t)) << i << " " << n << " " << t;
    }
}
