// The floor drawing list of the plan editor: the current polygon and its space on the
// private floor, the names it answers itself, forwarding to the current polygon, the
// POLYGON records in list order, the overlap check, and emptying.
#include "EntornoModelo.h"

#include "model/ListaPoligono.h"
#include "model/Planta.h"
#include "model/Poligono.h"

using prueba::EntornoModelo;
using prueba::escrito;

namespace {

class ListaPoligonoTest : public EntornoModelo {};

// The current polygon of `lista` set to the rectangle (x0, y0) - (x1, y1).
void rectangulo(ListaPoligono& lista, float x0, float y0, float x1, float y1) {
    lista.ponEntero("nVertices", 4);
    const float xs[] = {x0, x1, x1, x0}, ys[] = {y0, y0, y1, y1};
    for (int i = 0; i < 4; ++i) {
        lista.ponVertice("X", i, xs[i]);
        lista.ponVertice("Y", i, ys[i]);
    }
}

}  // namespace

// An empty list answers every name with an empty text and forwards nothing; the level
// and multiplier are the private floor's.
TEST_F(ListaPoligonoTest, NombresQueContestaLaLista) {
    ListaPoligono lista("Baja");
    std::string t = "x";
    lista.dameTexto("Nombre", t);
    EXPECT_EQ(t, "");
    int n = 7;
    lista.dameEntero("nVertices", n);
    EXPECT_EQ(n, 0);
    EXPECT_EQ(lista.dameActual(), nullptr);
    lista.ponTexto("Cota", "3.5");
    lista.ponTexto("Multiplicador", "2");
    const std::string poligono = lista.crearPoligonoNuevo();
    ASSERT_FALSE(poligono.empty());
    EXPECT_EQ(lista.dameActual()->dameNombre(), poligono);
    struct Caso {
        const char* propiedad;
        std::string valor;
    };
    const Caso casos[] = {{"Nombre", "Baja"}, {"NombrePoligono", poligono}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.propiedad);
        std::string v;
        lista.dameTexto(c.propiedad, v);
        EXPECT_EQ(v, c.valor);
    }
    float cota = 0;
    lista.dameReal("Cota", cota);
    EXPECT_FLOAT_EQ(cota, 3.5f);
    lista.dameEntero("Multiplicador", n);
    EXPECT_EQ(n, 2);
    // "Nombre" renames the list and its floor alike.
    lista.ponTexto("Nombre", "Primera");
    EXPECT_EQ(lista.dameNombre(), "Primera");
    EXPECT_EQ(lista.damePlanta()->dameNombre(), "Primera");
    // The drawing's floor has one space per polygon, drawn on it.
    std::string espacio;
    ASSERT_EQ(lista.damePlanta()->dameNumeroHijos(), 1);
    lista.damePlanta()->dameHijo(0)->dameTexto("Poligono", espacio);
    EXPECT_EQ(espacio, poligono);
}

// Vertices go to the current polygon; the list writes every polygon's record in order,
// lists one space per polygon, and its area is the current polygon's.
TEST_F(ListaPoligonoTest, RegistrosYArea) {
    ListaPoligono lista("Baja");
    lista.crearEspacioNuevo("A");
    const std::string a = lista.dameActual()->dameNombre();
    rectangulo(lista, 0, 0, 4, 3);
    lista.crearEspacioNuevo("B");
    const std::string b = lista.dameActual()->dameNombre();
    rectangulo(lista, 10, 0, 12, 5);
    float area = 0;
    lista.calcularArea(area);
    EXPECT_NEAR(area, 10.0, 1e-5);
    const std::string texto = escrito([&](FILE* f) { lista.escribir(f); });
    const std::size_t pa = texto.find("\"" + a + "\" = POLYGON"), pb = texto.find("\"" + b + "\" = POLYGON");
    ASSERT_NE(pa, std::string::npos);
    ASSERT_NE(pb, std::string::npos);
    EXPECT_LT(pa, pb);
    ListaTextos espacios;
    lista.listarEspacios(espacios);
    EXPECT_EQ(espacios, (ListaTextos{"Espacio" + a, "Espacio" + b}));
}

// 0 for apart, 1 for a current polygon that crosses itself, 2 when a vertex of one lies
// inside another.
TEST_F(ListaPoligonoTest, Solapes) {
    struct Caso {
        const char* nombre;
        std::vector<std::pair<float, float>> segundo;
        int error;
    };
    const Caso casos[] = {
        {"separados", {{10, 0}, {12, 0}, {12, 5}, {10, 5}}, 0},
        {"cruzado", {{10, 0}, {12, 5}, {12, 0}, {10, 5}}, 1},
        {"encima", {{2, 1}, {8, 1}, {8, 2}, {2, 2}}, 2},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        ListaPoligono lista("Baja");
        lista.crearEspacioNuevo("A");
        rectangulo(lista, 0, 0, 4, 3);
        lista.crearEspacioNuevo("B");
        lista.ponEntero("nVertices", 4);
        for (int i = 0; i < 4; ++i) {
            lista.ponVertice("X", i, c.segundo[i].first);
            lista.ponVertice("Y", i, c.segundo[i].second);
        }
        EXPECT_EQ(lista.tieneErrores(), c.error);
    }
}

// Taking the current polygon out makes the first one left current; emptying leaves no
// polygon, no current one and a new floor named "Planta".
TEST_F(ListaPoligonoTest, EliminarYVaciar) {
    ListaPoligono lista("Baja");
    lista.crearEspacioNuevo("A");
    const std::string a = lista.dameActual()->dameNombre();
    lista.crearEspacioNuevo("B");
    lista.crearEspacioNuevo("C");
    lista.eliminarActual();
    ASSERT_NE(lista.dameActual(), nullptr);
    EXPECT_EQ(lista.dameActual()->dameNombre(), a);
    EXPECT_EQ(lista.dameNumeroHijos(), 2);
    lista.vaciar();
    EXPECT_EQ(lista.dameNumeroHijos(), 0);
    EXPECT_EQ(lista.dameActual(), nullptr);
    EXPECT_EQ(lista.damePlanta()->dameNombre(), "Planta");
    lista.eliminarActual();   // nothing to take out
    EXPECT_EQ(lista.dameNumeroHijos(), 0);
}
