#include "PruebasVentanas.h"
#include "engine/elementos/VidrioComplejo.h"
#include "engine/elementos/VidrioSimple.h"
#include "engine/nucleo/Global2.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace holva;

namespace {

constexpr double sigma = 5.67e-8;
const double pi = std::acos(-1.0);

std::string rutaLibreria() { return std::string(ZENDA_TEST_DATA) + "/BDLLIB.DAT"; }

VidrioSimple vertical(Global2& g, float sc = 0.99f, float u = 5.7f) {
    return VidrioSimple(sc, sc, u, float(pi / 2), 0, 0, g, defectosPrueba());
}

}  // namespace

// The reference glass follows SC x 0.86 >= 0.85.
TEST(VidrioSimple, EligeElVidrioDeReferenciaPorCoeficienteDeSombra) {
    struct Caso { float sc; char vidrio; float absortancia; };
    const Caso casos[] = {{0.99f, 'A', 0.0946f}, {1.0f, 'A', 0.0946f}, {0.98f, 'B', 0.2238905f}, {0.5f, 'B', 0.2238905f}};
    Global2 g;
    for (const auto& c : casos) {
        SCOPED_TRACE(c.sc);
        EXPECT_EQ(VidrioSimple::vidrioReferencia(c.sc), c.vidrio);
        EXPECT_FLOAT_EQ(vertical(g, c.sc).dameAbsortanciaNormal(), c.absortancia);
    }
}

// The fitted curve passes within 0.03 of the reference glasses' transmittance and
// glass A's absorptance samples; f(1) = 1, f(0) = 0 and it never exceeds 1, also for
// glass B's absorptance samples above 1.
TEST(CurvaAngular, ElAjusteReproduceSusMuestras) {
    struct Juego { CurvaAngular::Muestras muestras; bool representable; };
    const Juego juegos[] = {
        {{1, 0.999f, 0.997f, 0.993f, 0.983f, 0.959f, 0.894f, 0.746f, 0.459f, 0}, true},
        {{1, 0.999f, 0.996f, 0.99f, 0.976f, 0.946f, 0.873f, 0.691f, 0.352f, 0}, true},
        {{1, 1, 1.01f, 1.03f, 1.05f, 1.1f, 1.21f, 1.47f, 1.65f, 0}, false},
    };
    for (const auto& j : juegos) {
        const CurvaAngular curva = CurvaAngular::ajustar(j.muestras);
        for (size_t k = 0; k < j.muestras.size(); ++k) {
            SCOPED_TRACE(k * 10);
            const float f = curva.dameFactor(CurvaAngular::cosenos[k]);
            if (j.representable) {
                EXPECT_NEAR(f, j.muestras[k], 0.03f);
            }
            EXPECT_LE(f, 1.0f);
            EXPECT_GE(f, 0.0f);
        }
        EXPECT_FLOAT_EQ(curva.dameFactor(1.0f), 1.0f);
        EXPECT_FLOAT_EQ(curva.dameFactor(0.0f), 0.0f);
    }
}

TEST(VidrioSimple, TransmitanciaNormalYRasante) {
    Global2 g;
    VidrioSimple v = vertical(g);
    v.calcularIncidencia(0);
    EXPECT_FLOAT_EQ(v.dameTransmitanciaDirecta(), 0.8342f);
    EXPECT_FLOAT_EQ(v.dameTransmitanciaDifusa(), 0.7457748f);
    v.calcularIncidencia(90);
    EXPECT_NEAR(v.dameTransmitanciaDirecta(), 0.0f, 1e-6f);
}

// The inside film of the glass resistance depends on the tilt; dameU always uses the vertical pair.
TEST(VidrioSimple, PeliculaInteriorSegunInclinacion) {
    const ValoresPorDefecto& d = defectosPrueba();
    const float hiHor = d.hcIntHor + d.hrIntHor, hiVer = d.hcInt + d.hrInt;
    ASSERT_NE(hiHor, hiVer);
    struct Caso { float inclinacion; float hi; };
    const Caso casos[] = {{0.5f, hiHor}, {1.6f, hiVer}, {3.2f, hiHor}, {float(pi / 2), hiVer}};
    Global2 g;
    const float u = 3.0f;
    for (const auto& c : casos) {
        SCOPED_TRACE(c.inclinacion);
        VidrioSimple v(0.8f, 0.8f, u, c.inclinacion, 0, 0, g, d);
        EXPECT_NEAR(v.dameResistencia(), 1 / u - 1 / (d.hcExt + d.hrExt) - 1 / c.hi, 1e-6);
        const float esperado = 1 / (1 / (d.hcExt + d.hrExt) + v.dameResistencia() + 1 / hiVer);
        EXPECT_NEAR(v.dameU(), esperado, 1e-5);
        if (c.hi == hiVer) {
            EXPECT_NEAR(v.dameU(), u, 1e-5);
        }
    }
}

TEST(VidrioSimple, UDemasiadoAltoTerminaElCalculo) {
    Global2 g;
    EXPECT_EQ(mensajeFatal([&] { vertical(g, 0.9f, 8.0f); }), "Error en Vidrio Simple, U demasiado alto");
}

// Without sun the glass conducts U (To - Ti) through the two films and its resistance.
TEST(VidrioSimple, TemperaturasEnRegimenSinSol) {
    Global2 g;
    VidrioSimple v = vertical(g, 0.9f, 3.0f);
    const float hoc = 18, hor = 5, hic = 2.5f, hir = 5.5f;
    v.ponCoeficientesPelicula(hoc, hor, hic, hir);
    const float to = -5, ti = 20;
    float t0, t1;
    v.calcularTemperaturas(0, 0, 0, to, to, 0, ti, ti, t0, t1);
    const double u = 1 / (1 / (hoc + hor) + v.dameResistencia() + 1 / (hic + hir));
    const double q = u * (ti - to);
    EXPECT_NEAR((hic + hir) * (ti - t1), q, 1e-3);
    EXPECT_NEAR((hoc + hor) * (t0 - to), q, 1e-3);
    EXPECT_NEAR((t1 - t0) / v.dameResistencia(), q, 1e-3);
}

// COEFF multipliers: c0 and c2 in active hours, c1 and c3 in the others.
TEST(VidrioSimple, MultiplicadoresPorHoraActiva) {
    Global2 g;
    g.ponModoPrograma("DEMANDA");
    g.dameEstacion() = {1.0f, 0.0f};
    VidrioSimple v(0.8f, 0.6f, 3.0f, float(pi / 2), 0, 0, g, defectosPrueba());   // glass B
    v.ponMultiplicadores(0.5f, 0.25f, 2.0f, 4.0f);
    const Vidrio::Hora activa = v.calcularHora(0, 0, 100, 0, 0);
    EXPECT_FLOAT_EQ(activa.multiplicadorU, 2.0f);
    EXPECT_NEAR(activa.directaTransmitida, 100 * 0.7998f * 0.8f * 0.5f, 1e-4);
    EXPECT_FLOAT_EQ(v.dameCoeficienteSombra(), 0.8f);
    const Vidrio::Hora inactiva = v.calcularHora(1, 0, 0, 100, 0);
    EXPECT_FLOAT_EQ(inactiva.multiplicadorU, 4.0f);
    EXPECT_NEAR(inactiva.difusaTransmitida, 100 * 0.6990252f * 0.6f * 0.25f, 1e-4);
    EXPECT_FLOAT_EQ(v.dameCoeficienteSombra(), 0.6f);
}

// One pane, opaque to long waves: the network is the two films (convective plus
// linearised radiative) and the pane's conduction in series.
TEST(VidrioComplejo, UnPanelEsLaResistenciaEnSerie) {
    Global2 g;
    auto v = VidrioComplejo::leer(rutaLibreria(), "MONO-4", g);
    ASSERT_EQ(v->dameNumeroCapas(), 1);
    const float to = 0, ti = 20;
    float t0, t1;
    v->calcularTemperaturas(0, 0, 0, to, to, 0, ti, ti, t0, t1);
    const double c4 = 4 * sigma * std::pow((to + ti) / 2.0 + 273.15, 3);
    const double ho = 20.0 + c4 * 0.84, hi = (7.7 - 5.0) + c4 * 0.84;
    const double r = 1 / ho + 0.004 / 1.0 + 1 / hi;
    const double q = (ti - to) / r;
    EXPECT_NEAR(t0, to + q / ho, 1e-3);
    EXPECT_NEAR(t1, ti - q / hi, 1e-3);
    EXPECT_NEAR(v->dameConveccionInterior(), -(7.7 - 5.0) * q / hi, 1e-2);
    EXPECT_FLOAT_EQ(v->dameU(), 5.7f);
    EXPECT_FLOAT_EQ(v->dameTransmitanciaDifusa(), 0.75f);
}

// Two panes: the gap is its two face films in series and the grey-plate exchange
// 4 sigma Tm^3 / (1/e1 + 1/e2 - 1).
TEST(VidrioComplejo, DosPanelesConCamara) {
    Global2 g;
    auto v = VidrioComplejo::leer(rutaLibreria(), "DOBLE-4-12-4", g);
    ASSERT_EQ(v->dameNumeroCapas(), 2);
    const float to = -2, ti = 21;
    float t0, t1;
    v->calcularTemperaturas(0, 0, 0, to, to, 0, ti, ti, t0, t1);
    const double c4 = 4 * sigma * std::pow((to + ti) / 2.0 + 273.15, 3);
    const double ho = 20.0 + c4 * 0.84, hi = 2.7 + c4 * 0.84;
    const double hCamara = 2.5 + c4 / (1 / 0.10 + 1 / 0.84 - 1);
    const double r = 1 / ho + 0.004 + 1 / hCamara + 0.004 + 1 / hi;
    const double q = (ti - to) / r;
    const auto& t = v->dameTemperaturasNodos();
    EXPECT_NEAR(t0, to + q / ho, 1e-3);
    EXPECT_NEAR(t[2] - t[1], q / hCamara, 1e-3);
    EXPECT_NEAR(t1, ti - q / hi, 1e-3);
}

TEST(VidrioComplejo, SinSolNiSaltoTodoEstaALaMismaTemperatura) {
    Global2 g;
    auto v = VidrioComplejo::leer(rutaLibreria(), "DOBLE-4-12-4", g);
    float t0, t1;
    v->calcularTemperaturas(30, 0, 0, 15, 15, 0, 15, 15, t0, t1);
    for (float t : v->dameTemperaturasNodos()) EXPECT_NEAR(t, 15.0f, 1e-3);
    EXPECT_NEAR(v->dameGananciaTotal(), 0.0f, 1e-2);
}

TEST(VidrioComplejo, EntradasErroneasTerminanElCalculo) {
    struct Caso { std::string ruta, codigo, mensaje; };
    const Caso casos[] = {
        {std::string(ZENDA_TEST_DATA) + "/NOEXISTE.DAT", "MONO-4",
         "Edificio mal definido. No se encuentra: " + std::string(ZENDA_TEST_DATA) + "/NOEXISTE.DAT"},
        {rutaLibreria(), "OTRO", "No se encuentra: OTRO"},
        {rutaLibreria(), "SIN-CAPAS", "GLASS-TYPE-CODE mal definido: SIN-CAPAS"},
        {rutaLibreria(), "CORTA", "GLASS-TYPE-CODE mal definido: CORTA"},
        {rutaLibreria(), "ENORME", "No hay memoria suficiente en Buffer"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.codigo);
        Global2 g;
        EXPECT_EQ(mensajeFatal([&] { VidrioComplejo::leer(c.ruta, c.codigo, g); }), c.mensaje);
    }
}
