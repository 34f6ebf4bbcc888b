// The floor animation window's frame: it starts at the window's start values and only
// widens from one floor to the next.
#include "app/PlantaVideo.h"
#include "common/Coordenadas.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Feeds one frame a sequence of floor outlines and checks its bounds and whole-number height after
// each; the helper builds an outline from x, y pairs, with 0 as the last coordinate of each point.
Coordenadas contorno(const std::vector<std::pair<float, float>>& puntos) {
    Coordenadas c;
    c.reservar(static_cast<int>(puntos.size()));
    for (std::size_t i = 0; i < puntos.size(); ++i) c.ponPunto(static_cast<int>(i), puntos[i].first, puntos[i].second, 0);
    return c;
}

}  // namespace

TEST(MarcoVideo, SoloSeAmplia) {
    MarcoVideo marco;
    EXPECT_EQ(marco.alto, 20);
    struct Caso {
        std::vector<std::pair<float, float>> puntos;
        float xMinimo, xMaximo, yMinimo, yMaximo;
        int alto;
    };
    const Caso casos[] = {
        {{{10, 5}, {30, 5}, {30, 17.9f}, {10, 17.9f}}, 10, 30, 5, 17.9f, 12},
        {{{12, 8}, {20, 8}, {20, 9}}, 10, 30, 5, 17.9f, 12},            // inside: nothing changes
        {{{-4, 2}, {50, 2}, {50, 40}}, -4, 50, 2, 40, 38},
        {{{3000, 3000}}, -4, 3000, 2, 3000, 2998},
    };
    // The same frame goes through the rows in order, so each row's bounds also hold what earlier
    // rows widened. The height drops its fraction: 17.9 - 5 = 12.9 gives 12, which replaces the
    // initial 20.
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.alto);
        marco.ampliar(contorno(c.puntos));
        EXPECT_FLOAT_EQ(marco.xMinimo, c.xMinimo);
        EXPECT_FLOAT_EQ(marco.xMaximo, c.xMaximo);
        EXPECT_FLOAT_EQ(marco.yMinimo, c.yMinimo);
        EXPECT_FLOAT_EQ(marco.yMaximo, c.yMaximo);
        EXPECT_EQ(marco.alto, c.alto);
    }
}
