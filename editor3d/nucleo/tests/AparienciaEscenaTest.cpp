// Colours, depth offsets and level classes of the building scene's nodes by scene code.
#include <gtest/gtest.h>

#include "editor3d/nucleo/AparienciaEscena.h"

#include <string>

// Checks the three lookups that give a node its look from its scene code. Codes 9 and 30 have no
// face colour, so colorCara must return false for them, yet their outline must still be red and
// their offset 0.
TEST(AparienciaEscena, ColorYDesplazamientoPorCodigo) {
    struct Caso {
        int codigo;
        bool conColor;
        ColorRGB cara, contorno;
        double dz;   // offset at level class 1
    };
    const ColorRGB rojo{1, 0, 0}, verde{0.042, 0.169, 0.143};
    const Caso casos[] = {
        {1, true, {0.09, 0.02, 0.7}, rojo, -0.004},
        {2, true, {0.678, 0.976, 0.356}, rojo, 0.004},
        {3, true, {0.5, 0.5, 0.5}, rojo, 0.006},
        {4, true, {0.05, 0.674, 1.0}, rojo, 0},
        {5, true, {0.5, 0.5, 0}, rojo, 0.006},
        {6, true, {0.996, 0.828, 0.773}, rojo, 0.006},
        {7, true, {0.142, 0.169, 0.043}, verde, 0},
        {39, true, {0.142, 0.169, 0.043}, verde, 0},
        {61, true, {0.142, 0.169, 0.043}, verde, 0},
        {8, true, {0.8, 0.4, 0.4}, verde, 0},
        {40, true, {0.8, 0.4, 0.4}, verde, 0},
        {41, true, {0, 1, 0}, verde, 0},
        {42, true, {0.01, 0.674, 0.21}, rojo, 0},
        {47, true, {0.273, 0.5, 0.031}, rojo, 0},
        {53, true, {0.66, 0, 0.738}, rojo, 0},
        {54, true, {0.98, 0.699, 0.3}, {0.042, 0.069, 0.043}, 0},
        {55, true, {0.8, 0.8, 0.8}, rojo, 0},
        {9, false, {}, rojo, 0},
        {30, false, {}, rojo, 0},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::to_string(c.codigo));
        ColorRGB cara;
        // The return value is checked first, and fatally, because cara holds a result only when it
        // is true. The colours are then compared exactly, without a tolerance.
        ASSERT_EQ(colorCara(c.codigo, cara), c.conColor);
        if (c.conColor) {
            EXPECT_EQ(cara, c.cara);
        }
        EXPECT_EQ(colorContornoInicial(c.codigo), c.contorno);
        EXPECT_DOUBLE_EQ(desplazamientoZ(c.codigo, 1), c.dz);
    }
}

TEST(AparienciaEscena, DesplazamientoDeCerramientoPorClaseDeNivel) {
    struct Caso {
        int clase;
        bool importado;
        double dz;
    };
    // Positive offsets go with class 1 and negative ones with class 2. Importing shrinks both,
    // from 0.006 to 0.005 and from -0.006 to -0.003, while class 0 keeps 0.001 either way.
    const Caso casos[] = {{1, false, 0.006}, {2, false, -0.006}, {0, false, 0.001},
                          {1, true, 0.005},  {2, true, -0.003},  {0, true, 0.001}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::to_string(c.clase) + (c.importado ? " importado" : ""));
        for (int codigo : {3, 5, 6}) EXPECT_DOUBLE_EQ(desplazamientoZ(codigo, c.clase, c.importado), c.dz);
    }
}

// A closure counts as away from its floor only 1 m or more above or below it.
TEST(AparienciaEscena, ClaseDeNivel) {
    struct Caso {
        const char* que;
        float z0;
        std::vector<PuntoEscena> vertices;
        int clase;
    };
    // Class 1 needs every vertex less than 1 m from z0, class 2 has none that near, and class 0 is
    // a mix. With z0 = 3 and vertices at z = 2 the distance is exactly 1, which already counts as
    // away, hence 2. An empty list has no near vertex and also expects 2.
    const Caso casos[] = {
        {"muro vertical desde el suelo", 0, {{0, 0, 0}, {4, 0, 0}, {4, 0, 3}, {0, 0, 3}}, 0},
        {"forjado a nivel de planta", 0, {{0, 0, 0}, {4, 0, 0}, {4, 4, 0}}, 1},
        {"techo 3 m encima", 0, {{0, 0, 3}, {4, 0, 3}, {4, 4, 3}}, 2},
        {"inclinado entre 0 y 0.99 m", 0, {{0, 0, 0}, {4, 0, 0.99f}, {4, 4, 0.5f}}, 1},
        {"justo 1 m por debajo", 3, {{0, 0, 2}, {4, 0, 2}, {4, 4, 2}}, 2},
        {"planta a 3 m, muro de 3 a 6", 3, {{0, 0, 3}, {4, 0, 3}, {4, 0, 6}}, 0},
        {"sin vertices", 0, {}, 2},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.que);
        EXPECT_EQ(situacionRespectoPlanta(c.z0, c.vertices), c.clase);
    }
}

TEST(AparienciaEscena, QueColoresSeRestauran) {
    for (int codigo = 0; codigo < 70; ++codigo) {
        SCOPED_TRACE(std::to_string(codigo));
        // Codes 42, 47 and 53 have a face colour in the first table but are not restored here.
        const bool cara = (codigo >= 1 && codigo <= 8) || codigo == 39 || codigo == 40 || codigo == 41 ||
                          codigo == 54 || codigo == 55 || codigo == 61;
        EXPECT_EQ(restauraColorCara(codigo), cara);
        ColorRGB c;
        // The restored outline is not the initial one: 7, 39, 41 and 61 start as 0.042, 0.169,
        // 0.143 and come back darker, while 54 has the same colour in both. Codes 8 and 40 also
        // start green but get no restored outline.
        const bool contorno = codigo == 7 || codigo == 39 || codigo == 61 || codigo == 41 || codigo == 54;
        ASSERT_EQ(colorContornoRestaurado(codigo, c), contorno);
        if (contorno) {
            EXPECT_EQ(c, (ColorRGB{0.042, 0.069, 0.043}));
        }
    }
}
