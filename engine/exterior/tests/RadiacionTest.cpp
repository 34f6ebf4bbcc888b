#include "engine/exterior/Radiacion.h"

#include "engine/nucleo/FinCalculo.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numeric>

using namespace holva;

namespace {

// A 5 x 4 x 3 m room with windows on the walls of the given orientations (2 m2 each, one
// per wall), optionally furnished.
Radiacion::Zona caja(std::vector<float> orientaciones, float muebles = 0.0f) {
    Radiacion::Zona z;
    const int K = int(orientaciones.size());
    z.areas = {15, 12, 15, 12, 20, 20};
    z.reflectancias = {0.5f, 0.5f, 0.5f, 0.5f, 0.3f, 0.7f};
    z.transmitancias = {0, 0, 0, 0, 0, 0};
    for (int k = 0; k < K; ++k) {
        z.areas.push_back(2.0f);
        z.reflectancias.push_back(0.08f);
        z.transmitancias.push_back(0.75f);
        z.ratios.push_back(1.25f);
    }
    z.orientaciones = std::move(orientaciones);
    z.fraccionMuebles = muebles;
    if (muebles > 0.0f) {
        z.areas.push_back(20.0f * muebles);
        z.reflectancias.push_back(0.1f);
        z.transmitancias.push_back(0.0f);
    }
    return z;
}

}  // namespace

// What the room's surfaces absorb plus what leaves again through its windows is what came
// in, for beam and diffuse, in both seasons, with and without furniture.
TEST(Radiacion, ConservaLaEnergia) {
    struct Caso { const char* nombre; std::vector<float> orientaciones; float muebles; };
    const Caso casos[] = {
        {"una ventana al sur", {180}, 0.0f},
        {"una ventana al este", {90}, 0.0f},
        {"una ventana al oeste, amueblada", {270}, 0.3f},
        {"dos ventanas", {180, 270}, 0.0f},
        {"cuatro ventanas, amueblada", {45, 135, 225, 315}, 0.2f},
    };
    for (const Caso& c : casos)
        for (bool verano : {false, true}) {
            SCOPED_TRACE(testing::Message() << c.nombre << (verano ? ", verano" : ", invierno"));
            const Radiacion::Zona z = caja(c.orientaciones, c.muebles);
            std::vector<Radiacion::Entrada> entradas;
            for (size_t k = 0; k < c.orientaciones.size(); ++k)
                entradas.push_back({100.0f + 50.0f * float(k), 40.0f});
            const Radiacion::Balance b = Radiacion::repartir(z, entradas, verano);
            const double absorbida = std::accumulate(b.absorbida.begin(), b.absorbida.end(), 0.0);
            EXPECT_NEAR(absorbida + b.saliente, b.entrante, 1e-9 * b.entrante);
            EXPECT_GT(b.saliente, 0.0);
            const double partes = std::accumulate(b.fracciones.begin(), b.fracciones.end(), 0.0);
            EXPECT_NEAR(partes + b.saliente / b.entrante, 1.0, 1e-6);
            for (size_t i = 0; i < b.absorbida.size(); ++i) EXPECT_GE(b.absorbida[i], 0.0) << i;
        }
}

// A window facing 180 sends nothing toward the opposite wall, and in winter nothing toward
// the side walls either: all its winter beam falls on the floor.
TEST(Radiacion, HazVentanaA180) {
    for (float X : {0.5f, 1.0f, 2.0f}) {
        SCOPED_TRACE(X);
        const auto invierno = Radiacion::repartoHaz(180.0f, X, 20.0f, false);
        EXPECT_EQ(invierno[0], 0.0f);
        EXPECT_EQ(invierno[1], 0.0f);
        EXPECT_EQ(invierno[2], 0.0f);
        EXPECT_EQ(invierno[3], 1.0f);
        const auto verano = Radiacion::repartoHaz(180.0f, X, 20.0f, true);
        EXPECT_EQ(verano[1], 0.0f);
        EXPECT_NEAR(verano[0] + verano[1] + verano[2] + verano[3], 1.0f, 1e-6);
    }
}

// The correlation at a node against a hand evaluation (table P, node 270, winter):
// D = -0.0389 X^2 + 0.3839 X + 0.1024, w = 1 - (A - 10) D / A, f = (-0.2825 ln X + 0.6099) w.
TEST(Radiacion, CorrelacionEnUnNodo) {
    const float X = 1.5f, A = 24.0f;
    const double D = -0.0389 * X * X + 0.3839 * X + 0.1024;
    const double w = 1.0 - (A - 10.0) * D / A;
    const double f = (-0.2825 * std::log(X) + 0.6099) * w;
    EXPECT_NEAR(Radiacion::repartoHaz(270.0f, X, A, false)[0], f, 1e-6);
    // 0 and 360 are the same orientation.
    EXPECT_EQ(Radiacion::repartoHaz(0.0f, X, A, true), Radiacion::repartoHaz(360.0f, X, A, true));
}

// Inputs that do not match the zone's pseudo-surfaces end the run.
TEST(Radiacion, DatosIncompletos) {
    Radiacion::Zona z = caja({180});
    EXPECT_THROW(Radiacion::repartir(z, {}, false), FinCalculo);
    z.areas.pop_back();
    EXPECT_THROW(Radiacion::repartir(z, {{1, 1}}, false), FinCalculo);
}

// The distribution of two rooms pinned surface by surface: one window in winter, and
// four windows over a furnished floor in summer.
TEST(Radiacion, RepartoPorSuperficie) {
    struct Caso {
        const char* nombre;
        std::vector<float> orientaciones;
        float muebles;
        bool verano;
        std::vector<double> absorbida;
        double saliente;
    };
    const Caso casos[] = {
        {"una ventana al sur, invierno", {180}, 0.0f, false,
         {7.43808085926, 10.7275946491, 13.1429292965, 10.7275946491, 89.5978983333, 6.26035316542, 0.389068849038},
         1.71648019829},
        {"dos ventanas, verano", {180, 270}, 0.0f, true,
         {23.6556982634, 47.8555428922, 31.0573394217, 29.9413716574, 164.110354101, 15.6648865823, 1.2373749991,
          2.03601329412},
         14.4414187888},
        {"cuatro ventanas, amueblada, verano", {45, 135, 225, 315}, 0.2f, true,
         {70.6823954258, 50.714755377, 69.0921953199, 63.112368422, 371.171721505, 34.4660209071, 3.69723303039,
          4.29164109784, 3.61405333167, 3.44860340191, 119.305200254},
         66.4038119272},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        std::vector<Radiacion::Entrada> entradas;
        for (size_t k = 0; k < c.orientaciones.size(); ++k) entradas.push_back({100.0f + 50.0f * float(k), 40.0f});
        const Radiacion::Balance b = Radiacion::repartir(caja(c.orientaciones, c.muebles), entradas, c.verano);
        ASSERT_EQ(b.absorbida.size(), c.absorbida.size());
        for (size_t i = 0; i < b.absorbida.size(); ++i) EXPECT_NEAR(b.absorbida[i], c.absorbida[i], 1e-8) << i;
        EXPECT_NEAR(b.saliente, c.saliente, 1e-8);
    }
}
