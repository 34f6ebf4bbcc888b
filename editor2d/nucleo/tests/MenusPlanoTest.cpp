// The plan editor's right-click menus on the bundled example (P01: P01_E01 at 0..6 m,
// P01_E02 placed at X = 6, both 5 m deep, ground floors, roofs): what a click opens, and
// the space menu's floor, ceiling and side items.
#include <gtest/gtest.h>

#include <cmath>

#include "editor2d/nucleo/EditorPlano.h"
#include "editor2d/nucleo/tests/EntornoDialogos.h"
#include "model/ElementosSinTerminar.h"
#include "model/Espacio.h"
#include "model/Linea.h"
#include "model/Sombra.h"
#include "model/bdLineas.h"
#include "model/bdSombras.h"

namespace {

using prueba::EjemploDialogos;
using Menu = EditorPlano::Menu;

// Plan metres to bitmap pixels, 10 a metre with plan (0, 0) at (300, 300); the y of the next
// function is flipped because pixel rows grow downwards.
int px(double x) { return static_cast<int>(std::lround(300 + 10 * x)); }
int py(double y) { return static_cast<int>(std::lround(300 - 10 * y)); }

TEST(MenusPlano, QueAbreElBotonDerecho) {
    EjemploDialogos ejemplo;
    ASSERT_TRUE(ejemplo.leido);
    EditorPlano editor;
    editor.activar();
    // The shadow and the line are both drawn outside the floor, so that a click on them cannot
    // also hit a space or one of its sides.
    ASSERT_TRUE(editor.crearSombra(px(-10), py(-10), px(-5), py(-10)));
    ASSERT_TRUE(editor.pulsarLinea(px(-10), py(20), 0));
    ASSERT_TRUE(editor.soltarLinea(px(-2), py(20), nullptr));
    struct Caso { const char* espacio; double x, y; Menu menu; };
    // The answer depends on the current space as well as on the point: (8, 2) lies in P01_E02, so
    // it opens the space menu when that space is current and the exterior menu when P01_E01 is. A
    // corner such as (0, 0) belongs to two sides and opens none.
    const Caso casos[] = {
        {"", 3, 2, Menu::planta},           {"", 20, 20, Menu::exterior},
        {"P01_E01", 3, 2, Menu::espacio},   {"P01_E01", 0, 0, Menu::ninguno},
        {"P01_E01", 3, 0, Menu::lado},      {"P01_E01", 8, 2, Menu::exterior},
        {"P01_E02", 8, 2, Menu::espacio},   {"P01_E02", 10, 2.5, Menu::lado},
        {"P01_E02", 3, 2, Menu::exterior},  {"P01_E01", -7, -10, Menu::sombra},
        {"P01_E01", -6, 20, Menu::linea},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(testing::Message() << c.espacio << " (" << c.x << ", " << c.y << ")");
        editor.cambiarEspacio(c.espacio);
        // More than a query: a hit on a shadow or a line also selects it. The last two rows leave
        // the selections that the deletions below need.
        EXPECT_EQ(editor.menuEnPunto(c.x, c.y), c.menu);
    }
    ASSERT_NE(editor.sombraSeleccionada, nullptr);
    ASSERT_NE(editor.lineaSeleccionada, nullptr);
    const int sombras = dameBdSombras()->dameNumeroHijos(), lineas = dameBdLineas()->dameNumeroHijos();
    EXPECT_TRUE(editor.eliminarSombra());
    EXPECT_TRUE(editor.eliminarLinea());
    EXPECT_EQ(dameBdSombras()->dameNumeroHijos(), sombras - 1);
    EXPECT_EQ(dameBdLineas()->dameNumeroHijos(), lineas - 1);
    // The deletion also cleared the selection, so a second one finds nothing to delete.
    EXPECT_FALSE(editor.eliminarSombra());
}

TEST(MenusPlano, SueloTechoYLado) {
    EjemploDialogos ejemplo;
    ASSERT_TRUE(ejemplo.leido);
    EditorPlano editor;
    editor.activar();
    EXPECT_EQ(editor.definirSuelo("Suelo", 6), nullptr);   // no space current
    editor.cambiarEspacio("P01_E01");
    Espacio* e = editor.dameEspacioActual();
    ASSERT_NE(e, nullptr);
    // The count every later step is held to: setting a floor or ceiling swaps the child and must
    // not leave the old one beside it.
    const int hijos = e->dameNumeroHijos();
    ObjetoBase* suelo = e->dameSuelo();
    ASSERT_NE(suelo, nullptr);
    ASSERT_EQ(suelo->dameTipo(), 6);
    // A slab to another space with no space across (P01 stands on nothing, nothing stands on
    // P01_E01) would name none: refused, told, the side as it was.
    struct Caso { const char* que; const char* clase; int tipo; bool mismo; bool rechazado = false; };
    // The rows run in order on one space, each starting from what the one before left.
    // TechoTerreno appears twice for that reason: the first replaces the ceiling, the second finds
    // the type already right and keeps the object.
    const Caso casos[] = {
        {"suelo", "Suelo", 6, true},          {"suelo", "SueloInterior", 5, true, true},
        {"suelo", "SueloExterior", 3, false}, {"techo", "TechoInterior", 5, true, true},
        {"techo", "TechoTerreno", 6, false},  {"techo", "TechoTerreno", 6, true},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(testing::Message() << c.que << " " << c.clase);
        const std::string que = c.que;
        ObjetoBase* previo = que == "suelo" ? e->dameSuelo() : e->dameTecho();
        // The name is copied before the call because a replacement may destroy the object previo
        // points to; names, not pointers, are compared afterwards.
        const std::string antes = previo ? previo->dameNombre() : "";
        ejemplo.guion.vaciar();
        ObjetoBase* hecho = que == "suelo" ? editor.definirSuelo(c.clase, c.tipo) : editor.definirTecho(c.clase, c.tipo);
        if (c.rechazado) {
            EXPECT_EQ(hecho, nullptr);
            ASSERT_EQ(ejemplo.guion.numeroMensajes(), 1u);
            EXPECT_EQ(ejemplo.guion.ultimoMensaje().texto, std::string(que == "suelo" ? "El suelo" : "El techo") +
                                                       " de P01_E01 no da a ning\xFAn espacio: no puede ser un forjado a "
                                                       "otro espacio.");
            // Fetched again from the space, to show that the refusal left the same element in
            // place and not just returned null.
            ObjetoBase* sigue = que == "suelo" ? e->dameSuelo() : e->dameTecho();
            EXPECT_EQ(sigue ? sigue->dameNombre() : "", antes);
            EXPECT_EQ(e->dameNumeroHijos(), hijos);
            continue;
        }
        ASSERT_NE(hecho, nullptr);
        EXPECT_EQ(hecho->dameTipo(), c.tipo);
        EXPECT_EQ(hecho->dameNombre() == antes, c.mismo);
        EXPECT_EQ(e->dameNumeroHijos(), hijos);   // replaced, never added
    }
    // The side items on a space whose walls "Crear Muros" made: the south side.
    editor.crearPlanta(nullptr);
    // The same 10 x 5 m rectangle is drawn twice: here for the new floor, and after crearEspacio
    // for the new space, from which crearMuros then makes the walls.
    editor.rectangulo(px(20), py(0), px(30), py(5));
    editor.crearEspacio();
    editor.rectangulo(px(20), py(0), px(30), py(5));
    editor.crearMuros();
    Espacio* nuevo = editor.dameEspacioActual();
    ASSERT_NE(nuevo, nullptr);
    const int paredes = nuevo->dameNumeroHijos();
    // Needed for more than its result: definirContorno is given no side, so it works on the one
    // this click at the middle of the south side picked.
    ASSERT_EQ(editor.menuEnPunto(25, 0), Menu::lado);
    // The wall starts as exterior, so the first row keeps it. The others change the type each
    // time, the last one back to exterior, and each must give a new object.
    const Caso lados[] = {
        {"lado", "ParedExterior", 3, true}, {"lado", "ParedInterior", 5, false}, {"lado", "ContactoTerreno", 6, false},
        {"lado", "ParedExterior", 3, false},
    };
    for (const Caso& c : lados) {
        SCOPED_TRACE(c.clase);
        std::string antes;
        // Finds the south wall by its Origen, since its name changes with each replacement. The
        // name is copied out before the wall is replaced.
        for (int i = 0; i < nuevo->dameNumeroHijos(); ++i) {
            std::string origen;
            nuevo->dameHijo(i)->dameTexto("Origen", origen);
            if (origen == "ESPCO-V1") antes = nuevo->dameHijo(i)->dameNombre();
        }
        ASSERT_FALSE(antes.empty());
        ObjetoBase* hecho = editor.definirContorno(c.clase, c.tipo);
        ASSERT_NE(hecho, nullptr);
        EXPECT_EQ(hecho->dameTipo(), c.tipo);
        EXPECT_EQ(hecho->dameNombre() == antes, c.mismo);
        EXPECT_EQ(nuevo->dameNumeroHijos(), paredes);
    }
    // Creating the floor above made it the current one, so P01 has to be chosen again before its
    // space.
    editor.cambiarPlanta("P01");
    // "Exterior" of the ceiling: a roof stays, another ceiling becomes exterior.
    editor.cambiarEspacio("P01_E02");
    Espacio* e2 = editor.dameEspacioActual();
    ObjetoBase* cubierta = e2->dameTecho();
    ASSERT_EQ(cubierta->dameTipo(), 8);
    EXPECT_EQ(editor.definirTechoExterior(), cubierta);
    // Puts a ceiling that is not a roof in place, so that the next call has something to turn into
    // type 3.
    editor.definirTecho("TechoTerreno", 6);
    EXPECT_EQ(editor.definirTechoExterior()->dameTipo(), 3);
    EXPECT_TRUE(editor.tieneTecho());
    EXPECT_TRUE(editor.ponTipoEspacio("No habitable"));
    std::string tipo;
    e2->dameTexto("TipoEspacio", tipo);
    EXPECT_EQ(tipo, "No habitable");
    EXPECT_TRUE(editor.esPrimeraPlanta("P01"));
    EXPECT_TRUE(editor.hayPlantaPosterior());   // Planta_101 came after P01
    editor.cambiarPlanta("Planta_101");
    EXPECT_FALSE(editor.hayPlantaPosterior());
}

}  // namespace

// A space a tool (the 3D editor's) is still drawing takes no floor or ceiling from the space
// menu: told, nothing made (its slabs are laid when it is finished).
TEST(MenusPlano, SueloTechoDeUnEspacioEnCurso) {
    EjemploDialogos ejemplo;
    ASSERT_TRUE(ejemplo.leido);
    EditorPlano editor;
    editor.activar();
    editor.cambiarPlanta("P01");
    // Also makes the new space the current one, which is the one the floor and ceiling calls below
    // act on.
    const std::string nombre = editor.crearEspacio();
    Espacio* e = editor.dameEspacioActual();
    ASSERT_NE(e, nullptr);
    ASSERT_EQ(e->dameNombre(), nombre);
    // Registers the space as being drawn for as long as this object lives, with its own address as
    // the key. Declared after the example and the editor, it is destroyed before them, so the
    // query never outlives the space it points to.
    struct Dibujando {
        explicit Dibujando(ObjetoBase* e) { ponConsultaEnCurso(this, [e] { return std::vector<ObjetoBase*>{e}; }); }
        ~Dibujando() { quitarConsultaEnCurso(this); }
    } dibujando(e);
    // Both ways in are tried, the ceiling through definirTechoExterior and the floor through
    // definirSuelo, as each has to make the check.
    for (bool techo : {true, false}) {
        SCOPED_TRACE(techo ? "techo" : "suelo");
        ejemplo.guion.vaciar();
        EXPECT_EQ(techo ? editor.definirTechoExterior() : editor.definirSuelo("SueloExterior", 3), nullptr);
        // The new space has no children yet, so a count of zero proves that no slab was made and
        // then left behind.
        EXPECT_EQ(e->dameNumeroHijos(), 0);
        ASSERT_EQ(ejemplo.guion.numeroMensajes(), 1u);
        EXPECT_EQ(ejemplo.guion.ultimoMensaje().texto, "El espacio " + nombre + " se est\xE1 dibujando: term\xEDnelo antes de "
                                                       "definir su " + (techo ? "techo." : "suelo."));
    }
}
