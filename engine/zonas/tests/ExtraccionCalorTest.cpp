// Heat extraction and air temperature of a zone: thermostat, capacities and the
// steady balance of a box against U·A·ΔT plus the outdoor air.
#include "engine/zonas/ExtraccionCalor.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <memory>
#include <vector>

using holva::ExtraccionCalor;
using holva::FactoresPonderacion;

namespace {

constexpr int horasAno = 8760;
constexpr float area = 100.0f;     // m2
constexpr float sumaUA = 150.0f;   // W/K
constexpr float caudal = 0.05f;    // m3/s
constexpr float roCp = 1200.0f;    // J/m3K

// A one-zone box whose only gains are conduction at the reference temperature.
struct Caja {
    Caja(float pesoSuelo, float tExterior, float tRef, int horas = horasAno) : factores(6, 8), tExterior(tExterior), tRef(tRef) {
        factores.ponEstandar(pesoSuelo, area, sumaUA);
        extraccion = std::make_unique<ExtraccionCalor>(factores, horas, area, sumaUA);
        extraccion->ponCarga(std::vector<float>(size_t(horas), sumaUA * (tExterior - tRef)));
    }
    void hora(int t, const ExtraccionCalor::Termostato& termostato) {
        extraccion->acoplarAireEstandar(t, tRef, tExterior, roCp, caudal);
        extraccion->calcularHora(t, tRef, termostato);
    }
    FactoresPonderacion factores;
    std::unique_ptr<ExtraccionCalor> extraccion;
    float tExterior, tRef;
};

const ExtraccionCalor::Termostato amplio{20.0f, 25.0f, 1e6f, -1e6f};

}  // namespace

TEST(ExtraccionCalor, CajaConExteriorConstanteNecesitaUAMasVentilacionPorSaltoTermico) {
    for (float peso : {100.0f, 300.0f, 600.0f}) {
        SCOPED_TRACE(peso);
        Caja caja(peso, 5.0f, 22.0f);
        double calefaccion = 0.0, refrigeracion = 0.0;
        for (int t = 0; t < horasAno; ++t) {
            caja.hora(t, amplio);
            const double e = caja.extraccion->dameCargaSistema(t);
            (e < 0 ? calefaccion : refrigeracion) += std::abs(e);
        }
        const double esperado = (sumaUA + roCp * caudal) * (20.0 - 5.0) * horasAno;
        EXPECT_NEAR(calefaccion, esperado, 0.005 * esperado);
        EXPECT_EQ(refrigeracion, 0.0);
        EXPECT_NEAR(caja.extraccion->dameTemperatura(horasAno - 1), 20.0f, 1e-3);
    }
}

TEST(ExtraccionCalor, CajaEntreConsignasFlotaSinDemanda) {
    Caja caja(300.0f, 22.0f, 21.0f);
    for (int t = 0; t < horasAno; ++t) {
        caja.hora(t, amplio);
        ASSERT_EQ(caja.extraccion->dameCargaSistema(t), 0.0f) << t;
        ASSERT_FALSE(caja.extraccion->encendido(t)) << t;
    }
    EXPECT_NEAR(caja.extraccion->dameTemperatura(horasAno - 1), 22.0f, 1e-3);
}

TEST(ExtraccionCalor, TermostatoYCapacidades) {
    const float demanda = (sumaUA + roCp * caudal) * 15.0f;   // heating at 5 C outside, W
    const struct {
        const char* caso;
        float tExterior;
        ExtraccionCalor::Termostato termostato;
        float cargaSistema;   // steady E (W)
        bool encendido;
        float tMin, tMax;     // steady air temperature bounds
    } casos[] = {
        {"calefaccion sin limite", 5.0f, {20, 25, 1e6f, -1e6f}, -demanda, true, 19.999f, 20.001f},
        {"calefaccion limitada", 5.0f, {20, 25, 500, -1e6f}, -500.0f, true, 5.0f, 19.9f},
        {"sin capacidad de calefaccion", 5.0f, {20, 25, 0, -1e6f}, 0.0f, false, 4.99f, 5.01f},
        {"ventilador parado", 5.0f, {20, 25, 1e6f, -1e6f, false}, 0.0f, false, 4.99f, 5.01f},
        {"refrigeracion limitada", 40.0f, {20, 25, 1e6f, -500}, 500.0f, true, 25.1f, 40.0f},
        {"refrigeracion sin limite", 40.0f, {20, 25, 1e6f, -1e6f}, (sumaUA + roCp * caudal) * 15.0f, true, 24.999f,
         25.001f},
        {"banda muerta", 23.0f, {20, 25, 1e6f, -1e6f}, 0.0f, false, 22.99f, 23.01f},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        const int horas = 400;
        Caja caja(300.0f, c.tExterior, 21.0f, horas);
        for (int t = 0; t < horas; ++t) caja.hora(t, c.termostato);
        EXPECT_NEAR(caja.extraccion->dameCargaSistema(horas - 1), c.cargaSistema, 1e-3 * demanda);
        EXPECT_EQ(caja.extraccion->encendido(horas - 1), c.encendido);
        EXPECT_GE(caja.extraccion->dameTemperatura(horas - 1), c.tMin);
        EXPECT_LE(caja.extraccion->dameTemperatura(horas - 1), c.tMax);
    }
}

TEST(ExtraccionCalor, LaHistoriaArrancaElAnoDesdeLaUltimaPasada) {
    const int horas = 48;
    Caja caja(600.0f, 5.0f, 22.0f, horas);
    for (int t = 0; t < horas; ++t) caja.hora(t, amplio);
    const float hora24 = caja.extraccion->dameCargaSistema(24);
    EXPECT_GT(std::abs(caja.extraccion->dameCargaSistema(0) - hora24), 1.0f);
    // Fully relaxed, the hours before hour 0 are those before hour 24.
    caja.extraccion->iniciarHistoria(1.0f);
    caja.hora(0, amplio);
    EXPECT_NEAR(caja.extraccion->dameCargaSistema(0), hora24, 1e-5f * std::abs(hora24));
    // Partly relaxed, the restart lies between the cold start and the last pass.
    Caja otra(600.0f, 5.0f, 22.0f, horas);
    for (int t = 0; t < horas; ++t) otra.hora(t, amplio);
    const float frio = otra.extraccion->dameCargaSistema(0);
    otra.extraccion->iniciarHistoria(0.4f);
    otra.hora(0, amplio);
    EXPECT_GT(std::abs(otra.extraccion->dameCargaSistema(0) - frio), 1.0f);
    EXPECT_GT(std::abs(otra.extraccion->dameCargaSistema(0) - hora24), 1.0f);
}

TEST(ExtraccionCalor, CoeficienteDeAireNuloTomaElConjuntoLigero) {
    FactoresPonderacion factores(6, 8);
    ExtraccionCalor extraccion(factores, 24, area, sumaUA);
    extraccion.ponCarga(std::vector<float>(24, -1000.0f));
    EXPECT_EQ(extraccion.dameReposiciones(), 0);
    extraccion.temperaturaDesdeExtraccion(0);
    EXPECT_EQ(extraccion.dameDesviacion(0), 0.0f);
    EXPECT_FLOAT_EQ(factores.w[1], -0.82f);
    EXPECT_FLOAT_EQ(factores.g[0], area * 9.54f + sumaUA);
    EXPECT_EQ(extraccion.dameReposiciones(), 1);
    extraccion.calcularHora(0, 21.0f, {20, 25, 1e6f, -1e6f, false});
    EXPECT_NEAR(extraccion.dameDesviacion(0), -1000.0f / factores.g[0], 1e-5);
    EXPECT_EQ(extraccion.dameReposiciones(), 1);
}

TEST(ExtraccionCalor, CoeficientesPropiosConMueblesYAcoplamiento) {
    FactoresPonderacion factores(6, 8);
    factores.ponEstandar(300.0f, area, sumaUA);
    const int horas = 400;
    ExtraccionCalor extraccion(factores, horas, area, sumaUA);
    extraccion.ponCarga(std::vector<float>(size_t(horas), 0.0f));
    const float c = 80.0f, ganancias = 300.0f;   // conductance to neighbours (W/K), their gains (W)
    for (float k : {0.0f, 40.0f, 400.0f}) {
        SCOPED_TRACE(k);
        for (int t = 0; t < horas; ++t) {
            extraccion.acoplarAirePropio(t, ganancias, {c, c}, k);
            extraccion.calcularHora(t, 21.0f, {-100, 100, 0, 0});
        }
        // The furniture only delays: in steady state the air settles where the gains
        // leave through the exterior and the neighbours' conductance.
        EXPECT_FLOAT_EQ(extraccion.dameCarga(horas - 1), ganancias);
        EXPECT_NEAR(extraccion.dameTemperatura(horas - 1), 21.0f + ganancias / (sumaUA + c), 1e-3);
        EXPECT_EQ(extraccion.dameCargaSistema(horas - 1), 0.0f);
    }
}

// Own factors with a second-order denominator (a double pole at 0.9): the conductance to
// outside air and neighbours passes through the whole denominator, so the air settles at
// gains / (sum g / sum w + C) and does not run away, with or without furniture.
TEST(ExtraccionCalor, AcoplamientoPropioConDenominadorDeOrdenDos) {
    FactoresPonderacion factores(6, 8);
    factores.w = {1.0f, -1.8f, 0.81f, 0.0f, 0.0f, 0.0f};
    factores.g = {100.0f, -170.0f, 70.4f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f};   // sum g / sum w = 40 W/K
    factores.nW = 3;
    factores.nG = 3;
    const int horas = 3000;
    const float c = 80.0f, ganancias = 300.0f;
    for (float k : {0.0f, 40.0f}) {
        SCOPED_TRACE(k);
        ExtraccionCalor extraccion(factores, horas, area, sumaUA);
        extraccion.ponCarga(std::vector<float>(size_t(horas), 0.0f));
        float extremo = 0.0f;
        for (int t = 0; t < horas; ++t) {
            extraccion.acoplarAirePropio(t, ganancias, {c, c, c}, k);
            extraccion.calcularHora(t, 21.0f, {-100, 100, 0, 0});
            extremo = std::max(extremo, std::fabs(extraccion.dameDesviacion(t)));
        }
        EXPECT_NEAR(extraccion.dameTemperatura(horas - 1), 21.0f + ganancias / (40.0f + c), 1e-3f);
        EXPECT_LT(extremo, 2.0f * ganancias / (40.0f + c));
    }
}

// Coupling rounds of one hour that repeat the coupling keep G, the sum over the past hours'
// deviations and the extraction at a set point; a round whose coupling changes, a restart
// of the history or a step back to an hour already made builds them again. Either way every
// round's results are bit for bit those of a zone that builds them in every round (another
// coupling in between makes it do so).
TEST(ExtraccionCalor, RondasQueRepitenElAcopleDanLosMismosBits) {
    constexpr int reinicio = -1;   // the history restarts from the last pass, as the warm-up does
    const auto horasDe = [](int desde, int hasta) {
        std::vector<int> h;
        for (int t = desde; t <= hasta; ++t) h.push_back(t);
        return h;
    };
    const auto seguidas = [](std::vector<std::vector<int>> tramos) {
        std::vector<int> h;
        for (const auto& tramo : tramos) h.insert(h.end(), tramo.begin(), tramo.end());
        return h;
    };
    const struct {
        const char* caso;
        bool propio;
        bool cambiaEnLaHora;   // the coupling's values change from round to round
        std::vector<int> horas;
        float vaiven = 0.0f;   // W the gains swing by from round to round: heating, then cooling
    } casos[] = {
        {"propio repetido", true, false, horasDe(0, 47)},
        {"propio que cambia", true, true, horasDe(0, 47)},
        {"propio con reinicio", true, false, seguidas({horasDe(0, 24), {reinicio}, horasDe(0, 47)})},
        {"reinicio en la hora recien hecha", true, false, seguidas({horasDe(0, 30), {0, reinicio}, horasDe(0, 5)})},
        {"vuelta a horas hechas", true, false, seguidas({horasDe(0, 30), {29, 30, 28, 30}})},
        {"consignas alternas en la hora", true, false, horasDe(0, 47), 4000.0f},
        {"estandar repetido", false, false, horasDe(0, 47)},
        {"estandar que cambia", false, true, seguidas({horasDe(0, 24), {reinicio}, horasDe(0, 47)})},
    };
    const auto bits = [](float v) { return std::bit_cast<std::uint32_t>(v); };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        const int horas = 48;
        FactoresPonderacion fa(6, 8), fb(6, 8);
        for (FactoresPonderacion* f : {&fa, &fb}) {
            f->w = {1.0f, -1.8f, 0.81f, 0.0f, 0.0f, 0.0f};
            f->g = {100.0f, -170.0f, 70.4f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f};
            f->nW = 3;
            f->nG = 3;
        }
        ExtraccionCalor a(fa, horas, area, sumaUA), b(fb, horas, area, sumaUA);
        std::vector<float> carga(static_cast<size_t>(horas));
        for (int t = 0; t < horas; ++t) carga[size_t(t)] = 800.0f * std::sin(0.3f * float(t)) - 200.0f;
        a.ponCarga(carga);
        b.ponCarga(carga);
        int paso = 0;   // hours stepped: an hour made again takes other gains
        const auto acoplar = [&](ExtraccionCalor& e, int t, int ronda) {
            const float cambio = c.cambiaEnLaHora ? float(ronda) : 0.0f;
            const float ganancias = 150.0f + 40.0f * float(ronda) + 30.0f * float(paso % 7) +
                                    (ronda % 2 == 0 ? -c.vaiven : c.vaiven);
            if (c.propio) e.acoplarAirePropio(t, ganancias, {80.0f + cambio, 60.0f, 70.0f}, 40.0f);
            else e.acoplarAireEstandar(t, 21.0f, 8.0f + 0.1f * float(ronda), 1200.0f, 0.05f + 0.01f * cambio);
        };
        const ExtraccionCalor::Termostato termostato{20.0f, 25.0f, 3000.0f, -3000.0f};
        for (int t : c.horas) {
            if (t == reinicio) {
                a.iniciarHistoria(0.6f);
                b.iniciarHistoria(0.6f);
                continue;
            }
            for (int ronda = 0; ronda < 4; ++ronda) {
                acoplar(a, t, ronda);
                if (c.propio) b.acoplarAireEstandar(t, 21.0f, 8.0f, 1200.0f, 0.05f);
                else b.acoplarAirePropio(t, 0.0f, {}, 0.0f);
                acoplar(b, t, ronda);
                a.calcularHora(t, 21.0f, termostato);
                b.calcularHora(t, 21.0f, termostato);
                ASSERT_EQ(bits(a.dameTemperatura(t)), bits(b.dameTemperatura(t))) << t << " " << ronda;
                ASSERT_EQ(bits(a.dameCargaSistema(t)), bits(b.dameCargaSistema(t))) << t << " " << ronda;
            }
            ++paso;
        }
    }
}

// Closing the hours keeps what the results read of each one: the system load, whether the
// system ran and, when asked, the free-floating temperature; the air temperatures stay.
TEST(ExtraccionCalor, CerrarLasHorasConservaLoQueLeenLosResultados) {
    const int horas = 72;
    for (bool conFlotante : {false, true}) {
        SCOPED_TRACE(conFlotante);
        // A day at 5 C outside with the system on, then days whose gains about make up for
        // the outdoor air: the air floats between the set points.
        Caja caja(300.0f, 5.0f, 22.0f, horas);
        std::vector<float> carga(static_cast<size_t>(horas), sumaUA * (5.0f - 22.0f));
        for (int t = 24; t < horas; ++t) carga[size_t(t)] = roCp * caudal * (22.0f - 5.0f) + 50.0f;
        caja.extraccion->ponCarga(carga);
        std::vector<float> e, flotante, t;
        std::vector<bool> encendido;
        for (int h = 0; h < horas; ++h) {
            caja.hora(h, amplio);
            e.push_back(caja.extraccion->dameCargaSistema(h));
            flotante.push_back(caja.extraccion->dameFlotante(h));
            t.push_back(caja.extraccion->dameTemperatura(h));
            encendido.push_back(caja.extraccion->encendido(h));
        }
        ASSERT_TRUE(encendido.front());
        ASSERT_FALSE(encendido.back());
        caja.extraccion->cerrarHoras(conFlotante);
        for (int h = 0; h < horas; ++h) {
            SCOPED_TRACE(h);
            const auto i = size_t(h);
            EXPECT_EQ(caja.extraccion->dameCargaSistema(h), e[i]);
            EXPECT_EQ(caja.extraccion->encendido(h), encendido[i]);
            EXPECT_EQ(caja.extraccion->dameTemperatura(h), t[i]);
            if (conFlotante) {
                EXPECT_EQ(caja.extraccion->dameFlotante(h), flotante[i]);
            }
        }
    }
}

// Zones stepped hour by hour side by side, as the building's rounds take them, each with its
// own weight, load and an outdoor air flow that changes by the hour: every zone reads back
// after the loop, bit for bit, the hours it reads when it runs alone, and each hour's own
// values agree with one another (air at tRef + D, floating air where the system is off).
TEST(ExtraccionCalor, ZonasJuntasLeenSusPropiasHoras) {
    const int horas = 24 * 5;
    struct Zona { float peso, tExterior, tRef; };
    const Zona zonas[] = {{100.0f, 5.0f, 22.0f}, {300.0f, 30.0f, 24.0f}, {600.0f, 18.0f, 21.0f}};
    auto caudalHora = [](int t, size_t z) { return caudal * float(1 + (t + int(z)) % 4); };
    auto paso = [&](Caja& c, int t, size_t z) {
        c.extraccion->acoplarAireEstandar(t, c.tRef, c.tExterior, roCp, caudalHora(t, z));
        c.extraccion->calcularHora(t, c.tRef, amplio);
    };
    auto nueva = [&](const Zona& z) { return std::make_unique<Caja>(z.peso, z.tExterior, z.tRef, horas); };
    std::vector<std::unique_ptr<Caja>> juntas, solas;
    for (const Zona& z : zonas) {
        juntas.push_back(nueva(z));
        solas.push_back(nueva(z));
    }
    for (int t = 0; t < horas; ++t)
        for (size_t z = 0; z < juntas.size(); ++z) paso(*juntas[z], t, z);
    for (size_t z = 0; z < solas.size(); ++z)
        for (int t = 0; t < horas; ++t) paso(*solas[z], t, z);
    auto bits = [](float v) { return std::bit_cast<std::uint32_t>(v); };
    for (size_t z = 0; z < juntas.size(); ++z) {
        SCOPED_TRACE(z);
        const ExtraccionCalor& a = *juntas[z]->extraccion;
        const ExtraccionCalor& b = *solas[z]->extraccion;
        for (int t = 0; t < horas; ++t) {
            SCOPED_TRACE(t);
            ASSERT_EQ(bits(a.dameCarga(t)), bits(b.dameCarga(t)));
            ASSERT_EQ(bits(a.dameDesviacion(t)), bits(b.dameDesviacion(t)));
            ASSERT_EQ(bits(a.dameCargaSistema(t)), bits(b.dameCargaSistema(t)));
            ASSERT_EQ(a.encendido(t), b.encendido(t));
            ASSERT_EQ(a.dameTemperatura(t), juntas[z]->tRef + a.dameDesviacion(t));
            if (!a.encendido(t)) {
                ASSERT_EQ(a.dameFlotante(t), a.dameTemperatura(t));
            }
        }
    }
    // The zones differ: one reading another's hours would not match its twin above.
    EXPECT_NE(juntas[0]->extraccion->dameCargaSistema(horas - 1), juntas[1]->extraccion->dameCargaSistema(horas - 1));
}

// The outdoor air of the standard coupling is heat like any other: each hour's air brings
// C(t) (tExterior - T(t)), C of that hour. A floating box whose flow changes by the hour
// reaches the temperatures of a twin without air that takes that heat as load.
TEST(ExtraccionCalor, AireDeCadaHoraEsCargaDeEsaHora) {
    const int horas = 24 * 4;
    const float tExterior = 5.0f, tRef = 22.0f;
    const ExtraccionCalor::Termostato flotante{20.0f, 25.0f, 0.0f, 0.0f, false};
    auto caudalHora = [](int t) { return caudal * float(1 + (t * 7) % 5); };
    for (float peso : {100.0f, 600.0f}) {
        SCOPED_TRACE(peso);
        Caja conAire(peso, tExterior, tRef, horas);
        for (int t = 0; t < horas; ++t) {
            conAire.extraccion->acoplarAireEstandar(t, tRef, tExterior, roCp, caudalHora(t));
            conAire.extraccion->calcularHora(t, tRef, flotante);
        }
        std::vector<float> carga(static_cast<size_t>(horas));
        for (int t = 0; t < horas; ++t)
            carga[size_t(t)] = sumaUA * (tExterior - tRef) +
                               roCp * caudalHora(t) * (tExterior - conAire.extraccion->dameTemperatura(t));
        Caja sinAire(peso, tExterior, tRef, horas);
        sinAire.extraccion->ponCarga(carga);
        for (int t = 0; t < horas; ++t) {
            sinAire.extraccion->acoplarAireEstandar(t, tRef, tExterior, roCp, 0.0f);
            sinAire.extraccion->calcularHora(t, tRef, flotante);
            ASSERT_NEAR(sinAire.extraccion->dameTemperatura(t), conAire.extraccion->dameTemperatura(t), 1e-3f) << t;
        }
        // The box cools towards outside: the test is not one of constant temperatures.
        EXPECT_LT(conAire.extraccion->dameTemperatura(horas - 1), tRef - 5.0f);
    }
}
