#include "engine/elementos/ExcitacionParaElementos.h"
#include "engine/exterior/tests/ClimaPrueba.h"
#include "engine/exterior/tests/GeometriaPrueba.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace holva;

// The elements read the series of the surface prepared last, in both methods, and may put
// back series of their own for it.
TEST(ExcitacionParaElementos, SeriesDeLaUltimaSuperficie) {
    for (const char* metodo : {"INDIRECTO", "DIRECTO"}) {
        SCOPED_TRACE(metodo);
        prueba::Poligonos p;
        p.anadir({{0, 0, 3}, {6, 0, 3}, {6, 5, 3}, {0, 5, 3}});   // roof
        p.anadir({{0, 0, 0}, {6, 0, 0}, {6, 0, 3}, {0, 0, 3}});   // south wall
        Excitacion e("clima.bin");
        e.ponMetodo(metodo);
        e.ponClima(prueba::climaConstante(24, 0.0f, 60.0f, 500.0f, 100.0f), 40.0f, 3.7f, 650.0f);
        Excitacion::RecintoExterior r;
        r.superficies = p.todas();
        r.muros = {0, 1};
        e.ponRecinto(std::move(r), prueba::constantesPrueba(), {11, 7, 3, 3});
        ExcitacionParaElementos elementos(e);
        EXPECT_EQ(elementos.dameMetodoCalculo(), metodo[0] == 'D' ? 1 : 0);

        elementos.prepararSuperficie(0);
        EXPECT_NEAR(elementos.radDirecta()[3], 500.0f, 1e-2);          // horizontal roof
        elementos.prepararSuperficie(1);
        EXPECT_NEAR(elementos.radDirecta()[3], 500.0f / std::tan(60.0 * 3.14159265 / 180.0), 1e-2);
        EXPECT_NEAR(elementos.anguloIncidencia()[3], 60.0f, 1e-3);
        EXPECT_EQ(elementos.velViento().size(), 24u);
        EXPECT_EQ(elementos.hConvExt()[0], 20.0f);

        const std::vector<float> uno(24, 1.0f);
        elementos.ponSeries(uno, uno, uno, uno, uno);
        EXPECT_EQ(elementos.radDirecta()[5], 1.0f);
        EXPECT_EQ(elementos.tRadiante()[5], 1.0f);
    }
}
