// A zone's own weighting factors from its surfaces' unit responses.
#include "engine/zonas/FactoresPropios.h"

#include "PruebasZonas.h"
#include "engine/conduccion/FuncTran.h"
#include "engine/nucleo/RegistroCalculo.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <iterator>
#include <limits>
#include <set>
#include <string>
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

namespace {

// The exchange as first written: one running sum per term, each surface's mean radiant
// response made afresh, rounds until every surface's sum settles.
std::vector<float> intercambioCorrido(const std::vector<FactoresPropios::Superficie>& s, int nTerminos, int n) {
    const auto& d = defectosMotor();
    const size_t nE = s.size(), nT = size_t(nTerminos);
    std::vector<float> x(nE * nT);
    auto en = [&](size_t i, size_t t) -> float& { return x[i * nT + t]; };
    for (size_t t = 0; t < nT; ++t) en(size_t(n), t) = s[size_t(n)].r4[t];
    std::vector<float> previa(nE, 100.0f), suma(nE);
    for (int ronda = 0; ronda < 100; ++ronda) {
        for (size_t i = 0; i < nE; ++i) {
            float areaOtras = 0.0f;
            for (size_t j = 0; j < nE; ++j)
                if (j != i) areaOtras += s[j].area;
            std::vector<float> media(nT);
            if (areaOtras != 0.0f)
                for (size_t j = 0; j < nE; ++j)
                    if (j != i)
                        for (size_t t = 0; t < nT; ++t) media[t] += s[j].area / areaOtras * en(j, t);
            suma[i] = 0.0f;
            for (float v : media) suma[i] += v;
            for (size_t t = 0; t < nT; ++t) {
                float y = 0.0f;
                for (size_t k = 1; k <= t; ++k) {
                    y += s[i].r4[k] * (d.hrInt * media[t - k + 1]);
                    if (s[i].entreZonas) y += s[i].r3[k] * (d.hrInt * media[t - k + 1]);
                }
                en(i, t) = y;
            }
            if (i == size_t(n))
                for (size_t t = 0; t < nT; ++t) en(i, t) += s[i].r4[t] + (s[i].entreZonas ? s[i].r3[t] : 0.0f);
        }
        bool convergido = true;
        for (size_t e = 0; e < nE; ++e)
            if (suma[e] != 0.0f && std::fabs((suma[e] - previa[e]) / suma[e]) > 0.0001f) convergido = false;
        previa = suma;
        if (convergido) break;
    }
    return x;
}

}  // namespace

// Terms convolved side by side add in the order of one running sum: the same floats, bit for
// bit, for surfaces facing a zone on one side or both, series of any length, responses
// with an infinite term (those cannot be padded with zero terms), and responses that end in
// zeros, cut short only while the excitation is finite (zero times infinity is no zero), also
// where the excitation turns infinite only in its last few terms.
TEST(FactoresPropios, IntercambioComoSumaCorrida) {
    using Superficies = std::vector<FactoresPropios::Superficie>;
    auto geometricas = [](int n, float area, bool entreZonas, float a4, float rho) {
        FactoresPropios::Superficie s{area, entreZonas, std::vector<float>(size_t(n)), std::vector<float>(size_t(n))};
        for (int t = 0; t < n; ++t) {
            s.r3[size_t(t)] = 0.07f * std::pow(0.65f, float(t)) - 0.01f * std::pow(0.3f, float(t));
            s.r4[size_t(t)] = a4 * std::pow(rho, float(t)) * (t % 3 == 2 ? -0.2f : 1.0f);
        }
        return s;
    };
    // The response with its terms from fin4 (r4) and fin3 (r3) on set to zero.
    auto cortada = [](FactoresPropios::Superficie s, int fin4, int fin3) {
        std::fill(s.r4.begin() + fin4, s.r4.end(), 0.0f);
        std::fill(s.r3.begin() + fin3, s.r3.end(), 0.0f);
        return s;
    };
    struct Caso {
        const char* nombre;
        int nT;
        Superficies superficies;
    };
    const Caso casos[] = {
        {"una cara a zonas", 48, {geometricas(48, 12, false, 0.05f, 0.5f), geometricas(48, 20, false, 0.04f, 0.7f),
                                  geometricas(48, 8, false, 0.06f, 0.6f)}},
        {"ambas caras a zonas", 48, {geometricas(48, 12, true, 0.05f, 0.5f), geometricas(48, 20, true, 0.04f, 0.7f)}},
        {"mezcla y serie impar", 21,
         {geometricas(21, 12, false, 0.05f, 0.9f), geometricas(21, 20, true, 0.04f, 0.8f),
          geometricas(21, 8, false, 0.06f, 0.95f), geometricas(21, 30, true, 0.02f, 0.85f)}},
        {"serie mas corta que un bloque", 5,
         {geometricas(5, 12, true, 0.05f, 0.9f), geometricas(5, 9, false, 0.1f, 0.9f)}},
        {"serie larga", 200, {geometricas(200, 12, false, 0.05f, 0.97f), geometricas(200, 20, true, 0.04f, 0.95f),
                              geometricas(200, 8, false, 0.06f, 0.9f)}},
        {"respuestas que acaban en ceros", 40,
         {cortada(geometricas(40, 2, false, 0.08f, 0.5f), 2, 0), geometricas(40, 20, true, 0.04f, 0.7f),
          cortada(geometricas(40, 13, true, 0.05f, 0.8f), 30, 17),
          cortada(geometricas(40, 9, true, 0.05f, 0.8f), 17, 30)}},
        {"ceros ante una respuesta infinita", 40,
         {cortada(geometricas(40, 2, false, 0.08f, 0.5f), 2, 0), geometricas(40, 20, false, 0.04f, 0.7f)}},
        {"ceros ante una respuesta infinita en los ultimos terminos", 40,
         {cortada(geometricas(40, 2, false, 0.08f, 0.5f), 2, 0), geometricas(40, 20, false, 0.04f, 0.7f)}},
        {"r4 infinita", 40, {geometricas(40, 12, false, 0.05f, 0.5f), geometricas(40, 20, false, 0.04f, 0.7f)}},
        {"r3 infinita", 40, {geometricas(40, 12, true, 0.05f, 0.5f), geometricas(40, 20, false, 0.04f, 0.7f)}},
    };
    const float infinito = std::numeric_limits<float>::infinity();
    std::vector<Caso> todos(std::begin(casos), std::end(casos));
    todos[todos.size() - 4].superficies[1].r4[20] = infinito;
    todos[todos.size() - 3].superficies[1].r4[37] = infinito;
    todos[todos.size() - 2].superficies[1].r4[33] = infinito;
    todos.back().superficies[0].r3[35] = -infinito;
    for (const Caso& c : todos) {
        SCOPED_TRACE(c.nombre);
        FactoresPropios f(c.superficies, c.nT, defectosMotor());
        const int nE = int(c.superficies.size());
        for (int n = 0; n < nE; ++n) {
            f.resolverIntercambio(n);
            const std::vector<float> esperado = intercambioCorrido(c.superficies, c.nT, n);
            for (int i = 0; i < nE; ++i)
                for (int t = 0; t < c.nT; ++t)
                    ASSERT_EQ(std::bit_cast<std::uint32_t>(f.dameRespuesta(i, n, t)),
                              std::bit_cast<std::uint32_t>(esperado[size_t(i * c.nT + t)]))
                        << n << " " << i << " " << t;
        }
    }
}

namespace {

// A unit response of a few geometric decays, given as (share, ratio) pairs.
std::vector<float> decaimientos(int n, float a, std::initializer_list<std::pair<float, float>> modos) {
    std::vector<float> r(static_cast<size_t>(n));
    for (int t = 0; t < n; ++t)
        for (const auto& [peso, rho] : modos) r[size_t(t)] += a * peso * std::pow(rho, float(t));
    return r;
}

// The largest gap between the running sums of the transfer function's response to a pulse
// and of the series, over the series' total.
double desvioEscalon(const std::vector<float>& numerador, int nDen, const std::vector<float>& den,
                     const std::vector<double>& serie) {
    const int n = int(serie.size());
    std::vector<float> impulso(static_cast<size_t>(n)), salida(impulso);
    impulso[0] = 1.0f;
    FuncTran::filtrarSerie(int(numerador.size()), numerador.data(), nDen, den.data(), n, impulso.data(),
                           salida.data(), false);
    double suma = 0.0, sumaSerie = 0.0, peor = 0.0;
    for (int t = 0; t < n; ++t) {
        suma += salida[size_t(t)];
        sumaSerie += serie[size_t(t)];
        peor = std::max(peor, std::fabs(suma - sumaSerie));
    }
    return peor / std::fabs(sumaSerie);
}

}  // namespace

// Rooms of light and heavy surfaces whose window-like surface grows a per cent at a time:
// the fitted conduction and solar transfer functions follow the unfitted convective series
// (their step responses within 3 % of its total), and neighbouring rooms keep one order. The
// poles were once read off ratios of single hours: the order hopped from one area to the
// next, and some steps strayed by the whole total.
TEST(FactoresPropios, AjusteDeLaSalaSigueSuSerieConUnOrden) {
    constexpr int n = 200;
    const auto ligera = [](float area) {
        return FactoresPropios::Superficie{area, false, std::vector<float>(n),
                                           decaimientos(n, 0.05f, {{0.7f, 0.4f}, {0.3f, 0.8f}})};
    };
    const auto pesada = [](float area) {
        return FactoresPropios::Superficie{
            area, false, std::vector<float>(n),
            decaimientos(n, 0.025f, {{0.5f, 0.45f}, {0.3f, 0.85f}, {0.15f, 0.93f}, {0.05f, 0.97f}})};
    };
    struct Caso {
        const char* nombre;
        std::function<std::vector<FactoresPropios::Superficie>(float)> sala;
    };
    const Caso casos[] = {
        {"ligera", [&](float v) { return std::vector{ligera(v), ligera(30.0f), ligera(20.0f), ligera(20.0f)}; }},
        {"pesada", [&](float v) { return std::vector{ligera(v), pesada(30.0f), pesada(20.0f), pesada(20.0f)}; }},
        {"suelo pesado", [&](float v) { return std::vector{ligera(v), ligera(30.0f), pesada(20.0f), ligera(20.0f)}; }},
    };
    // The installed defaults' orders: three poles, twelve numerator terms.
    holva::ValoresPorDefecto d = defectosMotor();
    d.maxDen = 4;
    d.maxNum = 12;
    for (const Caso& c : casos) {
        std::set<int> ordenes;
        for (int paso = 0; paso <= 10; ++paso) {
            SCOPED_TRACE(std::string(c.nombre) + ", paso " + std::to_string(paso));
            const auto superficies = c.sala(5.0f * (1.0f + 0.01f * float(paso)));
            const int nE = int(superficies.size());
            std::vector<float> area(static_cast<size_t>(nE)), solar(area);
            float total = 0.0f;
            for (const auto& s : superficies) total += s.area;
            for (int k = 0; k < nE; ++k) area[size_t(k)] = superficies[size_t(k)].area / total;
            solar[2] = 1.0f;
            FactoresPropios f(superficies, n, d);
            FactoresPonderacion factores(d.maxDen, d.maxNum);
            RegistroCalculo registro;
            f.calcular(factores, area, solar, [] { return 1.0f; }, "Z", registro);
            // The convective series one hour on, as the fit sees it.
            const auto serie = [&](const std::vector<float>& reparto) {
                std::vector<double> s(size_t(n - 1));
                for (int t = 0; t + 1 < n; ++t)
                    for (int i = 0; i < nE; ++i)
                        for (int e = 0; e < nE; ++e)
                            s[size_t(t)] += double(reparto[size_t(i)]) * d.hcInt * f.dameRespuesta(i, e, t + 1);
                return s;
            };
            const double conduccion = desvioEscalon(factores.numConduccionPropio, factores.nW, factores.w, serie(area));
            const double sol = desvioEscalon(factores.numSolarPropio, factores.nW, factores.w, serie(solar));
            std::printf("%-12s paso %2d: %d polos, desvio conduccion %.4f %%, solar %.4f %%\n", c.nombre, paso,
                        factores.nW - 1, 100 * conduccion, 100 * sol);
            EXPECT_LT(conduccion, 0.03);
            EXPECT_LT(sol, 0.03);
            ordenes.insert(factores.nW);
        }
        EXPECT_EQ(ordenes.size(), 1u) << c.nombre;
    }
}
