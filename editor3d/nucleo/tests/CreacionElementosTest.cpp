// The creation commands of the 3D editor over the model: floors, spaces drawn vertex by
// vertex, and the walls of a floor's spaces.
#include "editor3d/nucleo/CreacionElementos.h"

#include "editor3d/nucleo/EliminacionElementos.h"
#include "editor3d/nucleo/VentanasEditor.h"
#include "model/ContornoPlano.h"
#include "model/FaltasForjados.h"
#include "model/ParedInterior.h"
#include "model/RequisitosMinimos.h"
#include "model/UtilSuperficies.h"
#include "model/Ventana.h"
#include "model/tests/EntornoSuperficies.h"

namespace prueba {
namespace {

class CreacionElementos : public EntornoSuperficies {
protected:
    static int numeroVertices(ObjetoBase* o) {
        Poligono* p = dameBdPoligonos()->buscarPoligono(txt(o, "Poligono"));
        return p ? p->dameNumeroVertices() : -1;
    }
    static void dibujar(ObjetoBase& o, const Puntos& puntos) {
        for (auto [x, y] : puntos) ASSERT_TRUE(anadirVerticeElemento(o, {x, y}));
    }
    // Walls of a space (on the edges of its outline) by type code.
    static std::map<int, int> tipos(ObjetoBase* e) {
        std::map<int, int> t;
        for (int i = 0; i < e->dameNumeroHijos(); ++i)
            if (txt(e->dameHijo(i), "Origen").rfind("ESPCO", 0) == 0) ++t[e->dameHijo(i)->dameTipo()];
        return t;
    }
};

// A floor is named from "P" at level 0 with an empty "<name>_Poligono"; ending it with
// fewer than three vertices removes it and its polygon; with three or more it stays, and
// the "space equal to the floor" choice gives one space with the floor's contour.
TEST_F(CreacionElementos, PlantaDibujadaYTerminada) {
    struct Caso {
        const char* nombre;
        Puntos contorno;
        bool espacioIgual, queda;
        int espacios;
    };
    const Caso casos[] = {
        {"dos vertices", {{0, 0}, {6, 0}}, false, false, 0},
        {"dos vertices y espacio", {{0, 0}, {6, 0}}, true, false, 0},
        {"rectangulo", {{0, 0}, {6, 0}, {6, 4}, {0, 4}}, false, true, 0},
        {"rectangulo y espacio", {{0, 0}, {6, 0}, {6, 4}, {0, 4}}, true, true, 1},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        const auto caso = nuevoCaso();
        Planta* p = crearPlanta(*edificio);
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(p->dameNombre(), "P01");
        EXPECT_EQ(p->dameZ(), 0.0f);
        p->ponTexto("AlturaEspacios", "2.8");
        Poligono* pol = crearPoligonoDe(*p);
        ASSERT_NE(pol, nullptr);
        const std::string nombrePoligono = pol->dameNombre();
        EXPECT_EQ(nombrePoligono.rfind("P01_Poligono", 0), 0u);
        EXPECT_EQ(txt(p, "Poligono"), nombrePoligono);
        dibujar(*p, c.contorno);
        EXPECT_EQ(terminarPlanta(*p, c.espacioIgual), c.queda);
        EXPECT_EQ(edificio->buscarPorNombre("P01") != nullptr, c.queda);
        EXPECT_EQ(dameBdPoligonos()->buscarPoligono(nombrePoligono) != nullptr, c.queda);
        if (!c.queda) continue;
        ASSERT_EQ(p->dameNumeroHijos(), c.espacios);
        if (c.espacios) {
            ObjetoBase* e = p->dameHijo(0);
            EXPECT_EQ(numeroVertices(e), 4);
            EXPECT_NEAR(realDe(e, "Altura"), 2.8f, 1e-3f);
        }
    }
}

// A floor that holds spaces when it ends (drawn on it meanwhile in the plan editor) stays,
// whatever its own outline, and "space equal to the floor" adds none over them.
TEST_F(CreacionElementos, PlantaConEspaciosAlTerminar) {
    struct Caso {
        const char* nombre;
        Puntos contorno;
        bool espacioIgual;
    };
    const Caso casos[] = {
        {"rectangulo y espacio", {{0, 0}, {10, 0}, {10, 6}, {0, 6}}, true},
        {"rectangulo", {{0, 0}, {10, 0}, {10, 6}, {0, 6}}, false},
        {"sin contorno y espacio", {}, true},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        const auto caso = nuevoCaso();
        Planta* p = crearPlanta(*edificio);
        ASSERT_NE(p, nullptr);
        crearPoligonoDe(*p);
        dibujar(*p, c.contorno);
        Espacio* a = nuevoEspacio(p, "A", {{0, 0}, {5, 0}, {5, 6}, {0, 6}});
        Espacio* b = nuevoEspacio(p, "B", {{5, 0}, {10, 0}, {10, 6}, {5, 6}});
        EXPECT_TRUE(terminarPlanta(*p, c.espacioIgual));
        ASSERT_EQ(p->dameNumeroHijos(), 2);
        EXPECT_EQ(p->dameHijo(0), a);
        EXPECT_EQ(p->dameHijo(1), b);
    }
}

// The second floor of a building takes the next name; a floor whose dialog was cancelled
// leaves nothing behind.
TEST_F(CreacionElementos, PlantaDescartada) {
    const auto caso = nuevoCaso();
    nuevaPlanta("P01", {{0, 0}, {4, 0}, {4, 4}});
    Planta* p = crearPlanta(*edificio);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->dameNombre(), "P02");
    crearPoligonoDe(*p);
    const int antes = dameBdPoligonos()->dameNumeroHijos();
    descartarPlanta(*p);
    EXPECT_EQ(edificio->buscarPorNombre("P02"), nullptr);
    EXPECT_EQ(dameBdPoligonos()->dameNumeroHijos(), antes - 1);
    EXPECT_NE(edificio->buscarPorNombre("P01"), nullptr);
}

// A space is named from its floor and "_E", takes the floor's space height, and its
// picked vertices follow the contour rules; ending it with two vertices or fewer removes
// it with its polygon.
TEST_F(CreacionElementos, EspacioDibujadoYTerminado) {
    struct Caso {
        const char* nombre;
        Puntos puntos;
        int vertices;
        bool queda;
    };
    const Caso casos[] = {
        {"vacio", {}, 0, false},
        {"dos vertices", {{0, 0}, {5, 0}}, 2, false},
        {"un vertice repetido", {{0, 0}, {5, 0}, {5.1f, 0.1f}}, 2, false},
        {"rectangulo", {{0, 0}, {5, 0}, {5, 4}, {0, 4}}, 4, true},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        const auto caso = nuevoCaso();
        Planta* p = nuevaPlanta("P01", {{0, 0}, {10, 0}, {10, 6}, {0, 6}});
        p->ponTexto("AlturaEspacios", "3.1");
        Espacio* e = crearEspacio(*p);
        ASSERT_NE(e, nullptr);
        EXPECT_EQ(e->dameNombre(), "P01_E01");
        const std::string nombrePoligono = txt(e, "Poligono");
        EXPECT_EQ(nombrePoligono.rfind("P01_E01_Poligono", 0), 0u);
        EXPECT_NEAR(realDe(e, "Altura"), 3.1f, 1e-3f);
        for (auto [x, y] : c.puntos) anadirVerticeElemento(*e, {x, y});
        EXPECT_EQ(numeroVertices(e), c.vertices);
        EXPECT_EQ(terminarEspacio(*e), c.queda);
        EXPECT_EQ(p->buscarPorNombre("P01_E01") != nullptr, c.queda);
        EXPECT_EQ(dameBdPoligonos()->buscarPoligono(nombrePoligono) != nullptr, c.queda);
        // The next space takes the next free name.
        Espacio* otro = crearEspacio(*p);
        ASSERT_NE(otro, nullptr);
        EXPECT_EQ(otro->dameNombre(), c.queda ? "P01_E02" : "P01_E01");
    }
}

// "Crear Muros": two spaces side by side get their exterior walls and one shared
// partition, a multiplied space gets nothing, a space of two vertices goes (and stops
// being the current space). The walls' area is the perimeter times the height. Then the
// slabs: each room its ground floor and its roof, every side held once.
TEST_F(CreacionElementos, MurosDeLaPlanta) {
    struct Caso {
        const char* actual;
        bool conDosVertices;
    };
    for (const Caso& c : {Caso{"Suelto", true}, Caso{"A", true}, Caso{"A", false}}) {
        SCOPED_TRACE(std::string(c.actual) + (c.conDosVertices ? " con suelto" : ""));
        const auto caso = nuevoCaso();
        Planta* p = nuevaPlanta("P01", {{0, 0}, {10, 0}, {10, 6}, {0, 6}});
        Espacio* a = nuevoEspacio(p, "A", {{0, 0}, {5, 0}, {5, 6}, {0, 6}});
        Espacio* b = nuevoEspacio(p, "B", {{5, 0}, {10, 0}, {10, 6}, {5, 6}});
        Espacio* m = nuevoEspacio(p, "M", {{20, 0}, {24, 0}, {24, 4}, {20, 4}});
        m->ponEntero("Multiplicado", 1);
        if (c.conDosVertices) nuevoEspacio(p, "Suelto", {{30, 0}, {31, 0}});
        std::string actual = c.actual;
        crearMuros(*p, actual);
        EXPECT_EQ(p->buscarPorNombre("Suelto"), nullptr);
        EXPECT_EQ(actual, c.conDosVertices && actual != "A" ? "" : c.actual);
        EXPECT_EQ(tipos(a), (std::map<int, int>{{3, 3}, {5, 1}}));
        EXPECT_EQ(tipos(b), (std::map<int, int>{{3, 3}}));
        EXPECT_EQ(m->dameNumeroHijos(), 0);
        double area = 0;
        for (Espacio* e : {a, b})
            for (int i = 0; i < e->dameNumeroHijos(); ++i)
                if (txt(e->dameHijo(i), "Origen").rfind("ESPCO", 0) == 0)
                    area += areaPoligono3D(*dynamic_cast<Muro*>(e->dameHijo(i)));
        EXPECT_NEAR(area, (10 + 6 + 10 + 6 + 6) * 3.0, 1e-2);
        for (Espacio* e : {a, b}) {
            ASSERT_NE(e->dameSuelo(), nullptr);
            EXPECT_EQ(e->dameSuelo()->dameTipo(), 6);
            ASSERT_NE(e->dameTecho(), nullptr);
            EXPECT_EQ(e->dameTecho()->dameTipo(), 3);
        }
        EXPECT_EQ(faltas(), std::vector<std::string>{});
        // A second pass keeps the walls there are.
        crearMuros(*p, actual);
        EXPECT_EQ(tipos(a), (std::map<int, int>{{3, 3}, {5, 1}}));
    }
}

// An outline whose sides cross is refused as it is drawn, vertex by vertex (the walk's
// floor (20,0) (25,5) (25,0) (20,5) draws an X), and when it closes crossed; a space read
// crossed gets no walls. Each refusal is told to the user.
TEST_F(CreacionElementos, ContornoQueSeCruza) {
    const auto caso = nuevoCaso();
    Planta* p = crearPlanta(*edificio);
    ASSERT_NE(p, nullptr);
    crearPoligonoDe(*p);
    dibujar(*p, {{20, 0}, {25, 5}, {25, 0}});
    guion.vaciar();
    EXPECT_FALSE(anadirVerticeElemento(*p, {20, 5}));
    EXPECT_EQ(numeroVertices(p), 3);
    ASSERT_EQ(guion.numeroMensajes(), 1u);
    EXPECT_EQ(guion.ultimoMensaje().texto,
              "El v\xE9rtice definido no se insertar\xE1. Su lado se cruza con otro lado del contorno");
    // Another fourth vertex closes a plain outline.
    EXPECT_TRUE(anadirVerticeElemento(*p, {20, -5}));
    EXPECT_TRUE(terminarPlanta(*p, true));

    // A space drawn so that only its closing side crosses: refused when it ends.
    Espacio* e = crearEspacio(*p);
    ASSERT_NE(e, nullptr);
    const std::string nombre = e->dameNombre();
    for (auto [x, y] : Puntos{{0, 0}, {10, 0}, {10, 10}, {20, 10}, {20, 5}})
        ASSERT_TRUE(anadirVerticeElemento(*e, {x, y}));
    guion.vaciar();
    EXPECT_FALSE(terminarEspacio(*e));
    EXPECT_EQ(p->buscarPorNombre(nombre), nullptr);
    ASSERT_EQ(guion.numeroMensajes(), 1u);
    EXPECT_NE(guion.ultimoMensaje().texto.find("se cruza con otro"), std::string::npos);

    // "Crear Muros" leaves a crossed space without walls and says so; the plain one gets its walls.
    Planta* q = nuevaPlanta("P02", {{0, 0}, {30, 0}, {30, 10}, {0, 10}});
    Espacio* cruzado = nuevoEspacio(q, "X", {{20, 0}, {25, 5}, {25, 0}, {20, 5}});
    Espacio* sano = nuevoEspacio(q, "A", {{0, 0}, {5, 0}, {5, 6}, {0, 6}});
    std::string actual;
    guion.vaciar();
    crearMuros(*q, actual);
    EXPECT_EQ(cruzado->dameNumeroHijos(), 0);
    EXPECT_EQ(tipos(sano), (std::map<int, int>{{3, 4}}));
    ASSERT_EQ(guion.numeroMensajes(), 1u);
    EXPECT_EQ(guion.ultimoMensaje().texto,
              "El contorno de X es incorrecto: alg\xFAn lado se cruza con otro. No se acepta.");
}

// A floor or a space whose points lie on one line, or go there and back, encloses nothing:
// it is refused when it ends, and the user is told.
TEST_F(CreacionElementos, ContornoSinArea) {
    const std::vector<std::pair<const char*, Puntos>> casos = {
        {"en una linea", {{0, 0}, {5, 0}, {10, 0}}},
        {"ida y vuelta", {{0, 0}, {10, 0}, {5, 0}}},
    };
    for (const auto& [nombreCaso, puntos] : casos) {
        SCOPED_TRACE(nombreCaso);
        const auto caso = nuevoCaso();
        Planta* p = crearPlanta(*edificio);
        ASSERT_NE(p, nullptr);
        crearPoligonoDe(*p);
        dibujar(*p, puntos);
        const std::string planta = p->dameNombre();
        guion.vaciar();
        EXPECT_FALSE(terminarPlanta(*p, true));
        EXPECT_EQ(edificio->buscarPorNombre(planta), nullptr);
        ASSERT_EQ(guion.numeroMensajes(), 1u);
        EXPECT_EQ(guion.ultimoMensaje().texto, "El contorno de " + planta + " no encierra ninguna superficie. No se acepta.");

        Planta* q = nuevaPlanta("P09", {{0, 0}, {30, 0}, {30, 10}, {0, 10}});
        Espacio* e = crearEspacio(*q);
        ASSERT_NE(e, nullptr);
        const std::string espacio = e->dameNombre();
        dibujar(*e, puntos);
        guion.vaciar();
        EXPECT_FALSE(terminarEspacio(*e));
        EXPECT_EQ(q->buscarPorNombre(espacio), nullptr);
        ASSERT_EQ(guion.numeroMensajes(), 1u);
        EXPECT_EQ(guion.ultimoMensaje().texto, "El contorno de " + espacio + " no encierra ninguna superficie. No se acepta.");
    }
}

}  // namespace
}  // namespace prueba

namespace prueba {
namespace {

class ForjadosAutomaticos : public EntornoSuperficies {};

// An unheated room enclosed by heated ones, under a floor of the same rooms: "Crear Muros"
// mirrors its partitions into its neighbours, so it holds no surface of its own; it keeps its
// floor and its ceiling all the same, through "Crear Muros" again, a split and a deleted
// neighbour, and every side of the building stays held once.
TEST_F(ForjadosAutomaticos, NoHabitableEncerradoConservaSusForjados) {
    Planta* plantas[2] = {nuevaPlanta("P0", {{0, 0}, {9, 0}, {9, 9}, {0, 9}}),
                          nuevaPlanta("P1", {{0, 0}, {9, 0}, {9, 9}, {0, 9}}, 3, "P0")};
    for (Planta* p : plantas)
        for (int i = 0; i < 3; ++i)
            for (int j = 0; j < 3; ++j) {
                const float x = 3.0f * i, y = 3.0f * j;
                nuevoEspacio(p, p->dameNombre() + "_E" + std::to_string(3 * i + j + 1),
                             {{x, y}, {x + 3, y}, {x + 3, y + 3}, {x, y + 3}});
            }
    const auto buscar = [&](const std::string& n) { return dynamic_cast<Espacio*>(edificio->buscarPorNombre(n)); };
    buscar("P0_E5")->ponTexto("TipoEspacio", "No habitable");
    std::string actual;
    for (Planta* p : plantas) crearMuros(*p, actual);
    // What it is to hold: its floor on the ground and a slab under the room above.
    const auto sinMurosPropios = [&] {
        for (int i = 0; i < buscar("P0_E5")->dameNumeroHijos(); ++i)
            if (txt(buscar("P0_E5")->dameHijo(i), "Origen").rfind("ESPCO", 0) == 0) return false;
        return true;
    };
    const auto comprobar = [&](const char* paso) {
        SCOPED_TRACE(paso);
        EXPECT_EQ(faltas(), std::vector<std::string>{});
        Espacio* centro = buscar("P0_E5");
        ASSERT_NE(centro, nullptr);
        ASSERT_NE(centro->dameSuelo(), nullptr);
        EXPECT_EQ(centro->dameSuelo()->dameTipo(), 6);
        EXPECT_NEAR(areaPlanta(centro->dameSuelo()), 9, 1e-3);
        double techo = 0;
        for (ObjetoBase* s : conOrigen(buscar("P1_E5"), "SUELO")) {
            EXPECT_EQ(txt(s, "Vecino"), "P0_E5");
            techo += areaPlanta(s);
        }
        EXPECT_NEAR(techo, 9, 1e-3);
    };
    EXPECT_TRUE(sinMurosPropios());
    comprobar("Crear Muros");
    crearMuros(*plantas[0], actual);
    EXPECT_TRUE(sinMurosPropios());
    comprobar("Crear Muros otra vez");
    ASSERT_NE(buscar("P0_E2")->dividir(*linea({{0, 4.5f}, {3, 4.5f}}, "P0")), nullptr);
    comprobar("division de un vecino");
    ASSERT_TRUE(eliminarElemento(2, *buscar("P0_E8")));
    comprobar("vecino borrado");
}

// Without a floor below, the level chooses the floor: against the ground at 0 or below,
// exterior above, an existing floor of the other class replaced; with a floor below whose
// multiplier is 3, adiabatic interior slabs on both sides, with a multiplier of 1 the
// shared slab from the overlap; multiplied spaces untouched. Every side held once.
TEST_F(ForjadosAutomaticos, SuelosSegunCotaYMultiplicador) {
    struct Caso {
        const char* nombre;
        float z;
        bool conInferior;
        int multiplicadorInferior;
        int tipoSuelo;
    };
    const Caso casos[] = {
        {"en el terreno", 0, false, 1, 6},
        {"bajo rasante", -3, false, 1, 6},
        {"sobre rasante", 3, false, 1, 3},
        {"sobre otra planta", 3, true, 1, 5},
        {"sobre una planta multiplicada", 3, true, 3, 5},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        const auto caso = nuevoCaso();
        Planta* abajo = nullptr;
        Espacio* bajo = nullptr;
        if (c.conInferior) {
            abajo = nuevaPlanta("P0", {{0, 0}, {6, 0}, {6, 4}, {0, 4}});
            abajo->ponTexto("Multiplicador", std::to_string(c.multiplicadorInferior));
            bajo = nuevoEspacio(abajo, "Bajo", {{0, 0}, {6, 0}, {6, 4}, {0, 4}});
        }
        Planta* p = nuevaPlanta("P1", {{0, 0}, {6, 0}, {6, 4}, {0, 4}}, c.z, c.conInferior ? "P0" : "");
        Espacio* e = nuevoEspacio(p, "E", {{0, 0}, {6, 0}, {6, 4}, {0, 4}});
        Espacio* m = nuevoEspacio(p, "M", {{10, 0}, {12, 0}, {12, 2}, {10, 2}});
        m->ponEntero("Multiplicado", 1);
        // A floor of the wrong class, to be replaced where there is no floor below.
        if (!c.conInferior) e->crearSuperficie(c.tipoSuelo == 6 ? "SueloExterior" : "Suelo", c.tipoSuelo == 6 ? 3 : 6);
        crearForjadosAutomaticos(*p);
        ASSERT_NE(e->dameSuelo(), nullptr);
        EXPECT_EQ(e->dameSuelo()->dameTipo(), c.tipoSuelo);
        EXPECT_EQ(conOrigen(e, "SUELO").size(), 1u);
        EXPECT_NEAR(areaPlanta(e->dameSuelo()), 24, 1e-3);
        EXPECT_EQ(m->dameNumeroHijos(), 0);
        EXPECT_EQ(faltas(), std::vector<std::string>{});
        if (c.multiplicadorInferior > 1) {
            EXPECT_EQ(txt(e->dameSuelo(), "TipoParamento"), "ADIABATICO");
            EXPECT_EQ(txt(e->dameSuelo(), "Construcci\xF3n"), "C_FORJADO");
        }
        // The space below: an adiabatic ceiling of its own when a floor is multiplied;
        // otherwise the floor above is their shared slab and nothing is left uncovered.
        if (bajo && c.multiplicadorInferior > 1) {
            ASSERT_EQ(conOrigen(bajo, "TECHO", 5).size(), 1u);
            EXPECT_NEAR(areaPlanta(conOrigen(bajo, "TECHO", 5)[0]), 24, 1e-3);
        } else if (bajo) {
            // Its ground floor (the floor below gets its slabs too); its ceiling is E's floor.
            EXPECT_EQ(bajo->dameNumeroHijos(), 1);
            EXPECT_TRUE(conOrigen(bajo, "TECHO").empty());
            EXPECT_EQ(txt(e->dameSuelo(), "Vecino"), "Bajo");
        }
    }
}

}  // namespace
}  // namespace prueba

namespace prueba {
namespace {

// "Crear Forjados Autom\xE1ticos" on a floor laid over a space whose ceiling is an interior
// slab of its own (adiabatic, or one naming the space above): the floor laid above is the
// slab where it covers the space and takes what the old ceiling had (its construction, an
// adiabatic kind), the old ceiling goes, the part left uncovered is roofed. No slab is held
// twice, and nothing the user chose is lost.
TEST_F(ForjadosAutomaticos, TechoInteriorBajoElSueloNuevo) {
    struct Caso {
        const char* nombre;
        bool adiabatico;
    };
    for (const Caso& c : {Caso{"adiabatico", true}, Caso{"techo interior", false}}) {
        SCOPED_TRACE(c.nombre);
        const auto caso = nuevoCaso();
        Espacio* bajo = nuevoEspacio(nuevaPlanta("P0", {{0, 0}, {6, 0}, {6, 4}, {0, 4}}), "Bajo", {{0, 0}, {6, 0}, {6, 4}, {0, 4}});
        auto* techo = dynamic_cast<Muro*>(bajo->crearSuperficie("TechoInterior", 5));
        ASSERT_NE(techo, nullptr);
        techo->ponTexto("Construcci\xF3n", "C_TECHO_BAJO");
        if (c.adiabatico) techo->ponTexto("TipoParamento", "ADIABATICO");
        else techo->ponTexto("Vecino", "E");
        techo->calcularCoordenadas();
        const std::string nombreTecho = techo->dameNombre();
        Planta* p = nuevaPlanta("P1", {{0, 0}, {6, 0}, {6, 4}, {0, 4}}, 3, "P0");
        Espacio* e = nuevoEspacio(p, "E", {{0, 0}, {4, 0}, {4, 4}, {0, 4}});
        guion.vaciar();
        crearForjadosAutomaticos(*p);
        EXPECT_EQ(faltas(), std::vector<std::string>{});
        ASSERT_NE(e->dameSuelo(), nullptr);
        EXPECT_EQ(txt(e->dameSuelo(), "Vecino"), "Bajo");
        EXPECT_EQ(txt(e->dameSuelo(), "Construcci\xF3n"), "C_TECHO_BAJO");
        EXPECT_EQ(txt(e->dameSuelo(), "TipoParamento"), c.adiabatico ? "ADIABATICO" : "ESTANDAR");
        EXPECT_NEAR(areaPlanta(e->dameSuelo()), 16, 1e-3);
        EXPECT_EQ(bajo->buscarPorNombre(nombreTecho), nullptr);
        double cubierta = 0;
        for (ObjetoBase* t : conOrigen(bajo, "TECHO")) {
            EXPECT_EQ(t->dameTipo(), 3) << t->dameNombre();
            cubierta += areaPlanta(t);
        }
        EXPECT_NEAR(cubierta, 8, 1e-3);
        EXPECT_EQ(guion.numeroMensajes(), 0u) << (guion.numeroMensajes() ? guion.ultimoMensaje().texto : "");
    }
}

// A block of three floors of two flats, drawn with the middle floor standing for two, over
// a ground floor with a shop (C) under no flat: the slabs between floors follow its
// multiplier as it goes 2 -> 1 -> 2 -> 3 -> 1. Across 1 they are made again as "Crear
// Forjados Autom\xE1ticos" makes them for the multiplier there is now (adiabatic, or shared
// with the flat below); the minimum requirements then check no slab between two heated
// flats, which at 1 would otherwise be judged as party walls. What the user put on the
// slabs stays: a flat's floor keeps its construction, the shop's roof its construction and
// its skylight, where it stood; a ceiling whose slab is now the floor above's goes, and
// the user is told which construction went.
TEST_F(ForjadosAutomaticos, SiguenAlMultiplicador) {
    const auto caso = nuevoCaso();
    const Puntos planta = {{0, 0}, {12, 0}, {12, 8}, {0, 8}};
    const Puntos a = {{0, 0}, {6, 0}, {6, 8}, {0, 8}}, b = {{6, 0}, {12, 0}, {12, 8}, {6, 8}};
    std::vector<Planta*> plantas;
    std::vector<std::vector<Espacio*>> pisos;
    for (int i = 0; i < 3; ++i) {
        const std::string n = "P" + std::to_string(i + 1);
        plantas.push_back(nuevaPlanta(n, i == 0 ? Puntos{{0, 0}, {16, 0}, {16, 8}, {0, 8}} : planta, 3.0f * i,
                                      i > 0 ? "P" + std::to_string(i) : ""));
        pisos.push_back({nuevoEspacio(plantas[i], n + "_A", a), nuevoEspacio(plantas[i], n + "_B", b)});
    }
    Espacio* tienda = nuevoEspacio(plantas[0], "P1_C", {{12, 0}, {16, 0}, {16, 8}, {12, 8}});
    for (Planta* p : plantas) crearForjadosAutomaticos(*p);
    // The shop's roof, with a construction and a skylight of the user's.
    const auto cubiertaDeTienda = [&]() -> Muro* {
        const auto cubiertas = conOrigen(tienda, "TECHO", 3);
        return cubiertas.size() == 1 ? dynamic_cast<Muro*>(cubiertas[0]) : nullptr;
    };
    Muro* cubierta = cubiertaDeTienda();
    ASSERT_NE(cubierta, nullptr);
    cubierta->ponTexto("Construcci\xF3n", "C_CUBIERTA_TIENDA");
    const std::string nombreLucernario = cubierta->crearHijoNombreUnico("Lucernario", Ventana::codigo);
    auto* lucernario = dynamic_cast<Ventana*>(cubierta->buscarPorNombre(nombreLucernario));
    ASSERT_NE(lucernario, nullptr);
    for (auto [clave, valor] : {std::pair{"X", "1"}, {"Y", "2"}, {"Anchura", "1.5"}, {"Altura", "1"}})
        lucernario->ponTexto(clave, valor);
    lucernario->calcularCoordenadas();
    const std::vector<Point3> esquinas = lucernario->dameCoordenadas().damePuntos();
    ASSERT_EQ(esquinas.size(), 4u);

    // The middle floor stands for two; the user then picks the flats' slab constructions.
    plantas[1]->ponTexto("Multiplicador", "2");
    seguirMultiplicador(*plantas[1], 1);
    ASSERT_EQ(conOrigen(pisos[1][0], "SUELO").size(), 1u);
    conOrigen(pisos[1][0], "SUELO")[0]->ponTexto("Construcci\xF3n", "C_FORJADO_PISO");
    ASSERT_EQ(conOrigen(pisos[0][1], "TECHO", 5).size(), 1u);
    ObjetoBase* techoB = conOrigen(pisos[0][1], "TECHO", 5)[0];
    techoB->ponTexto("Construcci\xF3n", "C_TECHO_LOCAL");
    const std::string nombreTechoB = techoB->dameNombre();

    struct Paso {
        const char* multiplicador;
        bool adiabaticos;
        const char* perdido;   // what the message names, or nothing said
    };
    const Paso pasos[] = {{"2", true, nullptr}, {"1", false, "C_TECHO_LOCAL"}, {"2", true, nullptr},
                          {"3", true, nullptr}, {"1", false, nullptr}};
    for (const Paso& paso : pasos) {
        SCOPED_TRACE(paso.multiplicador);
        int anterior = 0;
        plantas[1]->dameEntero("Multiplicador", anterior);
        plantas[1]->ponTexto("Multiplicador", paso.multiplicador);
        guion.vaciar();
        seguirMultiplicador(*plantas[1], anterior);
        marcarComprobacionRequisitos(edificio);
        EXPECT_EQ(guion.numeroMensajes(), paso.perdido ? 1u : 0u)
            << (guion.numeroMensajes() ? guion.ultimoMensaje().texto : "");
        if (paso.perdido && guion.numeroMensajes() == 1) {
            EXPECT_EQ(guion.ultimoMensaje().titulo, "Informaci\xF3n");
            EXPECT_EQ(guion.ultimoMensaje().texto, "Los forjados de P2 se han rehecho para su nuevo multiplicador. "
                                                   "No se conserva:\nLa construcci\xF3n " +
                                                       std::string(paso.perdido) + " de " + nombreTechoB);
        }
        for (int i = 1; i < 3; ++i)
            for (int k = 0; k < 2; ++k) {
                Espacio* arriba = pisos[i][k];
                Espacio* abajo = pisos[i - 1][k];
                SCOPED_TRACE(arriba->dameNombre());
                // One slab over the flat below, of the flat's whole area.
                const auto suelos = conOrigen(arriba, "SUELO");
                ASSERT_EQ(suelos.size(), 1u);
                ASSERT_EQ(suelos[0]->dameTipo(), 5);
                EXPECT_NEAR(areaPlanta(suelos[0]), 48, 1e-3);
                EXPECT_EQ(txt(suelos[0], "TipoParamento") == "ADIABATICO", paso.adiabaticos);
                EXPECT_EQ(conOrigen(abajo, "TECHO", 5).size(), paso.adiabaticos ? 1u : 0u);
                if (!paso.adiabaticos) {
                    EXPECT_EQ(txt(suelos[0], "Vecino"), abajo->dameNombre());
                }
                auto* forjado = dynamic_cast<ParedInterior*>(suelos[0]);
                ASSERT_NE(forjado, nullptr);
                EXPECT_FALSE(forjado->dameComprobarRequisitos());
                EXPECT_EQ(txt(suelos[0], "Construcci\xF3n"), i == 1 && k == 0 ? "C_FORJADO_PISO" : "C_FORJADO");
            }
        // The shop's roof, remade or not, keeps its construction and its skylight in place.
        Muro* techo = cubiertaDeTienda();
        ASSERT_NE(techo, nullptr);
        EXPECT_NEAR(areaPlanta(techo), 32, 1e-3);
        EXPECT_EQ(txt(techo, "Construcci\xF3n"), "C_CUBIERTA_TIENDA");
        ASSERT_EQ(techo->dameNumeroHijos(), 1);
        auto* hueco = dynamic_cast<Ventana*>(techo->dameHijo(0));
        ASSERT_NE(hueco, nullptr);
        EXPECT_EQ(hueco->dameNombre(), nombreLucernario);
        const std::vector<Point3>& ahora = hueco->dameCoordenadas().damePuntos();
        ASSERT_EQ(ahora.size(), 4u);
        for (int n = 0; n < 4; ++n) {
            SCOPED_TRACE(n);
            EXPECT_NEAR(ahora[n].x, esquinas[n].x, 1e-3);
            EXPECT_NEAR(ahora[n].y, esquinas[n].y, 1e-3);
            EXPECT_NEAR(ahora[n].z, esquinas[n].z, 1e-3);
        }
    }
}

// A shop's roof with two skylights while the floor above stands for two; a room is then
// drawn above over one skylight and the floor goes back to 1: the roof is made again over
// what stays uncovered, the skylight there keeps its place, the one under the new room
// has none and goes, named in the message.
TEST_F(ForjadosAutomaticos, HuecoSinSitioSeNombra) {
    const auto caso = nuevoCaso();
    Planta* abajo = nuevaPlanta("P1", {{0, 0}, {4, 0}, {4, 8}, {0, 8}});
    Espacio* tienda = nuevoEspacio(abajo, "P1_C", {{0, 0}, {4, 0}, {4, 8}, {0, 8}});
    Planta* arriba = nuevaPlanta("P2", {{0, 0}, {4, 0}, {4, 8}, {0, 8}}, 3, "P1");
    nuevoEspacio(arriba, "P2_A", {{0, 4}, {4, 4}, {4, 8}, {0, 8}});
    crearForjadosAutomaticos(*abajo);
    crearForjadosAutomaticos(*arriba);
    const auto cubiertas = [&] { return conOrigen(tienda, "TECHO", 3); };
    ASSERT_EQ(cubiertas().size(), 1u);
    auto* cubierta = dynamic_cast<Muro*>(cubiertas()[0]);
    ASSERT_NE(cubierta, nullptr);
    EXPECT_NEAR(areaPlanta(cubierta), 16, 1e-3);
    const std::string nombreCubierta = cubierta->dameNombre();
    // Each skylight 1 x 1 m in plan at the roof's height, placed by its corners.
    const auto lucernario = [&](const std::string& nombre, float x, float y) {
        const std::vector<Point3> esquinas = {{x, y, 3}, {x + 1, y, 3}, {x + 1, y + 1, 3}, {x, y + 1, 3}};
        float hx, hy, anchura, altura;
        EXPECT_TRUE(situarHuecoEnMuro(*cubierta, esquinas, hx, hy, anchura, altura));
        auto* v = dynamic_cast<Ventana*>(cubierta->buscarPorNombre(cubierta->crearHijoNombreUnico(nombre, Ventana::codigo)));
        EXPECT_NE(v, nullptr);
        if (!v) return std::string();
        v->ponTexto("X", std::to_string(hx));
        v->ponTexto("Y", std::to_string(hy));
        v->ponTexto("Anchura", std::to_string(anchura));
        v->ponTexto("Altura", std::to_string(altura));
        v->calcularCoordenadas();
        return v->dameNombre();
    };
    const std::string bajoSala = lucernario("L1", 1, 0.5f), libre = lucernario("L2", 1, 2.5f);
    ASSERT_EQ(cubierta->dameNumeroHijos(), 2);

    arriba->ponTexto("Multiplicador", "2");
    seguirMultiplicador(*arriba, 1);
    // A room drawn with its walls.
    conMuros(nuevoEspacio(arriba, "P2_B", {{0, 0}, {4, 0}, {4, 2}, {0, 2}}));
    guion.vaciar();
    arriba->ponTexto("Multiplicador", "1");
    seguirMultiplicador(*arriba, 2);

    ASSERT_EQ(cubiertas().size(), 1u);
    Muro* rehecha = dynamic_cast<Muro*>(cubiertas()[0]);
    EXPECT_NEAR(areaPlanta(rehecha), 8, 1e-3);
    ASSERT_EQ(rehecha->dameNumeroHijos(), 1);
    auto* queda = dynamic_cast<Ventana*>(rehecha->dameHijo(0));
    ASSERT_NE(queda, nullptr);
    EXPECT_EQ(queda->dameNombre(), libre);
    float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
    for (const Point3& p : queda->dameCoordenadas().damePuntos()) {
        EXPECT_NEAR(p.z, 3, 1e-3);
        x0 = std::min(x0, p.x), y0 = std::min(y0, p.y), x1 = std::max(x1, p.x), y1 = std::max(y1, p.y);
    }
    EXPECT_NEAR(x0, 1, 1e-3);
    EXPECT_NEAR(x1, 2, 1e-3);
    EXPECT_NEAR(y0, 2.5, 1e-3);
    EXPECT_NEAR(y1, 3.5, 1e-3);
    EXPECT_EQ(edificio->buscarPorNombre(bajoSala), nullptr);
    ASSERT_EQ(guion.numeroMensajes(), 1u);
    EXPECT_EQ(guion.ultimoMensaje().texto, "Los forjados de P2 se han rehecho para su nuevo multiplicador. No se "
                                           "conserva:\nEl hueco " + bajoSala + " de " + nombreCubierta);
}

}  // namespace
}  // namespace prueba

namespace prueba {
namespace {

class EspacioMultiplicado : public EntornoSuperficies {};

// An empty space alternates between multiplied and conditioned; one with walls is refused
// with its message and keeps its type.
TEST_F(EspacioMultiplicado, AlternaSoloSinCerramientos) {
    const auto caso = nuevoCaso();
    Planta* p = nuevaPlanta("P1", {{0, 0}, {4, 0}, {4, 4}, {0, 4}});
    Espacio* e = nuevoEspacio(p, "E", {{0, 0}, {4, 0}, {4, 4}, {0, 4}});
    const std::pair<int, const char*> pasos[] = {{1, "Multiplicado"}, {0, "Acondicionado"}, {1, "Multiplicado"}};
    for (const auto& [valor, tipo] : pasos) {
        SCOPED_TRACE(tipo);
        ASSERT_TRUE(alternarEspacioMultiplicado(*e));
        int m = -1;
        e->dameEntero("Multiplicado", m);
        EXPECT_EQ(m, valor);
        EXPECT_EQ(txt(e, "TipoEspacio"), tipo);
    }
    Espacio* conMuros = nuevoEspacio(p, "F", {{0, 0}, {4, 0}, {4, 4}, {0, 4}});
    conMuros->generarMurosYParticiones(true);
    guion.vaciar();
    const std::string antes = txt(conMuros, "TipoEspacio");
    EXPECT_FALSE(alternarEspacioMultiplicado(*conMuros));
    ASSERT_EQ(guion.numeroMensajes(), 1u);
    EXPECT_EQ(guion.ultimoMensaje().titulo, "Error");
    EXPECT_EQ(txt(conMuros, "TipoEspacio"), antes);
}

}  // namespace
}  // namespace prueba

namespace prueba {
namespace {

class EspacioEliminado : public EntornoSuperficies {};

// Two rooms side by side sharing one partition, one of them deleted from the 3D view: the
// other closes the shared edge with an outside wall of the partition's construction,
// whichever room held the partition. A partition with no construction leaves the project's
// default for outside walls, and with no default either the message names the wall left
// without one; nothing is said when every new wall has one.
TEST_F(EspacioEliminado, VecinoCierraConLaConstruccionDeLaParticion) {
    struct Caso {
        const char* nombre;
        bool borrarDuenno;           // the room that holds the partition goes
        const char* particion;       // its construction
        const char* defecto;         // the default for outside walls
        const char* esperada;        // the construction of the wall left on the edge
        bool mensaje;
    };
    const Caso casos[] = {
        {"se va el vecino", false, "C_MEDIANERA", "C_FACHADA", "C_MEDIANERA", false},
        {"se va el duenno", true, "C_MEDIANERA", "C_FACHADA", "C_MEDIANERA", false},
        {"particion sin construccion", false, "Ninguno", "C_FACHADA", "C_FACHADA", false},
        {"sin nada que poner", false, "Ninguno", "", "Ninguno", true},
        {"sin nada que poner, se va el duenno", true, "Ninguno", "", "Ninguno", true},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        const auto caso = nuevoCaso();
        Defectos::dameInstancia()->PEConstruccionV = c.defecto;
        Planta* p = nuevaPlanta("P0", {{0, 0}, {8, 0}, {8, 3}, {0, 3}});
        nuevoEspacio(p, "P0_E1", {{0, 0}, {4, 0}, {4, 3}, {0, 3}});
        nuevoEspacio(p, "P0_E2", {{4, 0}, {8, 0}, {8, 3}, {4, 3}});
        std::string actual;
        crearMuros(*p, actual);
        ObjetoBase* particion = nullptr;
        for (const char* e : {"P0_E1", "P0_E2"}) {
            ObjetoBase* espacio = edificio->buscarPorNombre(e);
            for (int i = 0; i < espacio->dameNumeroHijos(); ++i)
                if (espacio->dameHijo(i)->dameTipo() == 5 && UtilSuperficies::esVertical(espacio->dameHijo(i)))
                    particion = espacio->dameHijo(i);
        }
        ASSERT_NE(particion, nullptr);
        particion->ponTexto("Construcci\xF3n", c.particion);
        const std::string duenno = particion->damePadre()->dameNombre();
        const std::string otro = duenno == "P0_E1" ? "P0_E2" : "P0_E1";
        const std::string borrado = c.borrarDuenno ? duenno : otro;
        const std::string queda = c.borrarDuenno ? otro : duenno;
        guion.vaciar();

        ASSERT_TRUE(eliminarElemento(2, *edificio->buscarPorNombre(borrado)));

        ObjetoBase* espacio = edificio->buscarPorNombre(queda);
        std::vector<std::string> enLaArista;
        for (int i = 0; i < espacio->dameNumeroHijos(); ++i) {
            ObjetoBase* w = espacio->dameHijo(i);
            if (!UtilSuperficies::esVertical(w)) continue;
            float x0, y0, z0, x1, y1, z1;
            dynamic_cast<Muro*>(w)->dameVertice(0, x0, y0, z0);
            dynamic_cast<Muro*>(w)->dameVertice(1, x1, y1, z1);
            if (std::fabs(x0 - 4) > 1e-3 || std::fabs(x1 - 4) > 1e-3) continue;
            EXPECT_EQ(w->dameTipo(), 3) << w->dameNombre();
            EXPECT_EQ(txt(w, "Construcci\xF3n"), c.esperada) << w->dameNombre();
            enLaArista.push_back(w->dameNombre());
        }
        ASSERT_EQ(enLaArista.size(), 1u);
        if (c.mensaje) {
            ASSERT_EQ(guion.numeroMensajes(), 1u);
            EXPECT_EQ(guion.ultimoMensaje().texto, "Al eliminar " + borrado + ", " + enLaArista[0] +
                                                       " queda sin construcci\xF3n. Seleccione una composici\xF3n de "
                                                       "cerramiento.");
        } else {
            EXPECT_EQ(guion.numeroMensajes(), 0u);
        }
    }
}

}  // namespace
}  // namespace prueba
