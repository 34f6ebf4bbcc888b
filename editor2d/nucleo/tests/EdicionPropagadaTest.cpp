// What an edit in the plan editor carries along: "Muros" makes the walls and partitions the
// 3D editor's "Crear Muros" makes (and no floor for a space left without outline), and an
// edited floor outline takes its spaces, their walls, floors and ceilings with it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <tuple>

#include "editor2d/nucleo/EditorPlano.h"
#include "editor2d/nucleo/SeguimientoContorno.h"
#include "editor2d/nucleo/tests/EntornoDialogos.h"
#include "editor3d/nucleo/CreacionElementos.h"
#include "editor3d/nucleo/DivisionEspacios.h"
#include "model/EnvolventeHorizontal.h"
#include "model/FaltasForjados.h"
#include "model/Edificio.h"
#include "model/Espacio.h"
#include "model/Muro.h"
#include "model/Planta.h"
#include "model/Poligono.h"
#include "model/bdPoligonos.h"
#include "model/tests/AreaEnPlanta.h"

namespace {

using prueba::EjemploDialogos;
using prueba::areaEnPlanta;

// Pixels of a plan point at the start (grid 1 m, zoom 1).
int px(double x) { return static_cast<int>(std::lround(300 + 10 * x)); }
int py(double y) { return static_cast<int>(std::lround(300 - 10 * y)); }

struct Rectangulo {
    double x0, y0, x1, y1;
};

// A new ground floor 10 x 8 m drawn by rectangles, its rooms, and `vacios` spaces made
// but never drawn.
Planta* dibujarPlanta(EditorPlano& editor, const std::vector<Rectangulo>& habitaciones, int vacios) {
    editor.activar();
    const std::string nombre = editor.crearPlanta([](Planta& p) { p.ponTexto("AlturaEspacios", "2.7"); return true; });
    editor.rectangulo(px(0), py(0), px(10), py(8));
    for (const Rectangulo& r : habitaciones) {
        editor.crearEspacio();
        editor.rectangulo(px(r.x0), py(r.y0), px(r.x1), py(r.y1));
    }
    for (int i = 0; i < vacios; ++i) editor.crearEspacio();
    return editor.damePlanta(nombre);
}

// The ground floor of two rooms side by side with their walls; the floor's outline under
// edit again.
Planta* dosHabitacionesConMuros(EditorPlano& editor) {
    Planta* planta = dibujarPlanta(editor, {{0, 0, 5, 8}, {5, 0, 10, 8}}, 0);
    if (!planta) return nullptr;
    editor.crearMuros();
    editor.cambiarEspacio("");
    return planta;
}

Poligono* poligonoDe(ObjetoBase& o) {
    std::string nombre;
    o.dameTexto("Poligono", nombre);
    return dameBdPoligonos()->buscarPoligono(nombre);
}

std::vector<Espacio*> espacios(Planta& planta) {
    std::vector<Espacio*> v;
    for (int i = 0; i < planta.dameNumeroHijos(); ++i)
        if (auto* e = dynamic_cast<Espacio*>(planta.dameHijo(i))) v.push_back(e);
    return v;
}

std::vector<Muro*> superficies(Espacio& e) {
    std::vector<Muro*> v;
    for (int i = 0; i < e.dameNumeroHijos(); ++i)
        if (auto* m = dynamic_cast<Muro*>(e.dameHijo(i))) v.push_back(m);
    return v;
}

// Each space's vertical elements by type and side ("Origen"), sorted.
std::vector<std::tuple<std::string, int, std::string>> verticales(Planta& planta) {
    std::vector<std::tuple<std::string, int, std::string>> v;
    for (Espacio* e : espacios(planta))
        for (Muro* m : superficies(*e)) {
            if (EnvolventeHorizontal::esHorizontal(m)) continue;
            std::string origen;
            m->dameTexto("Origen", origen);
            v.emplace_back(e->dameNombre(), m->dameTipo(), origen);
        }
    std::sort(v.begin(), v.end());
    return v;
}

int horizontales(Planta& planta) {
    int n = 0;
    for (Espacio* e : espacios(planta))
        for (Muro* m : superficies(*e)) n += EnvolventeHorizontal::esHorizontal(m);
    return n;
}

// The two ends of a vertical element's base (its lowest vertices).
std::vector<std::pair<float, float>> base(Muro& m) {
    float zMin = 1e9f;
    for (int i = 0; i < m.dameNumeroVertices(); ++i) {
        float x, y, z;
        m.dameVertice(i, x, y, z);
        zMin = std::min(zMin, z);
    }
    std::vector<std::pair<float, float>> b;
    for (int i = 0; i < m.dameNumeroVertices(); ++i) {
        float x, y, z;
        m.dameVertice(i, x, y, z);
        if (z < zMin + 1e-3f) b.emplace_back(x, y);
    }
    return b;
}

bool mismoPunto(std::pair<float, float> a, std::pair<float, float> b) {
    return std::hypot(a.first - b.first, a.second - b.second) < 1e-3f;
}

// Every edge of every space of the floor has a vertical element standing on it (its own,
// or its neighbour's partition).
void cadaLadoConSuMuro(Planta& planta) {
    std::vector<std::vector<std::pair<float, float>>> bases;
    for (Espacio* e : espacios(planta))
        for (Muro* m : superficies(*e))
            if (!EnvolventeHorizontal::esHorizontal(m)) bases.push_back(base(*m));
    for (Espacio* e : espacios(planta)) {
        const int n = e->dameNumeroVertices();
        for (int i = 0; i < n; ++i) {
            float x0, y0, z0, x1, y1, z1;
            e->dameVertice(i, x0, y0, z0);
            e->dameVertice((i + 1) % n, x1, y1, z1);
            SCOPED_TRACE(e->dameNombre() + " lado " + std::to_string(i + 1));
            const std::pair<float, float> a{x0, y0}, b{x1, y1};
            const bool cubierto = std::any_of(bases.begin(), bases.end(), [&](const auto& p) {
                return p.size() == 2 && ((mismoPunto(p[0], a) && mismoPunto(p[1], b)) ||
                                         (mismoPunto(p[0], b) && mismoPunto(p[1], a)));
            });
            EXPECT_TRUE(cubierto) << "(" << x0 << ", " << y0 << ") - (" << x1 << ", " << y1 << ")";
        }
    }
}

}  // namespace

// "Muros" of the plan editor against "Crear Muros" of the 3D editor on the same floor: the
// same walls and partitions on the same sides; its floor slab and its roof a room, none for
// a space made but never drawn, which is removed.
TEST(EdicionPropagada, MurosComoLosDelEditor3D) {
    struct Caso {
        const char* nombre;
        std::vector<Rectangulo> habitaciones;
        int vacios;
        int particiones;   // vertical interior elements left after pairing
    };
    const Caso casos[] = {
        {"una habitacion", {{0, 0, 10, 8}}, 0, 0},
        {"dos habitaciones", {{0, 0, 5, 8}, {5, 0, 10, 8}}, 0, 1},
        {"tres habitaciones en fila y un espacio vacio", {{0, 0, 3, 8}, {3, 0, 7, 8}, {7, 0, 10, 8}}, 1, 2},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        std::vector<std::tuple<std::string, int, std::string>> en3D;
        {
            EjemploDialogos ejemplo;
            ASSERT_TRUE(ejemplo.leido);
            EditorPlano editor;
            Planta* planta = dibujarPlanta(editor, c.habitaciones, c.vacios);
            ASSERT_NE(planta, nullptr);
            // As the 3D editor leaves them, the floor and its spaces placed as drawn.
            planta->recalcularGeometria();
            std::string actual;
            crearMuros(*planta, actual);
            en3D = verticales(*planta);
        }
        EjemploDialogos ejemplo;
        EditorPlano editor;
        Planta* planta = dibujarPlanta(editor, c.habitaciones, c.vacios);
        ASSERT_NE(planta, nullptr);
        ASSERT_EQ(espacios(*planta).size(), c.habitaciones.size() + c.vacios);
        editor.crearMuros();
        EXPECT_EQ(verticales(*planta), en3D);
        ASSERT_EQ(espacios(*planta).size(), c.habitaciones.size());
        // The space left current was the empty one: the floor's outline is under edit again.
        if (c.vacios > 0) {
            EXPECT_TRUE(editor.espacioActual.empty());
            std::string poligono;
            planta->dameTexto("Poligono", poligono);
            EXPECT_EQ(editor.poligonoActual, dameBdPoligonos()->buscarPoligono(poligono));
        }
        int interiores = 0;
        for (const auto& [espacio, tipo, origen] : verticales(*planta)) interiores += tipo == 5;
        EXPECT_EQ(interiores, c.particiones);
        EXPECT_EQ(horizontales(*planta), 2 * static_cast<int>(c.habitaciones.size()));
        cadaLadoConSuMuro(*planta);
    }
}

// A vertex of the floor's outline moved, by the mouse or typed in the grid: the rooms'
// vertices that stood on it follow, the others stay; every edge keeps a wall standing on
// it where it now runs, and the floor slabs cover the new outline.
TEST(EdicionPropagada, ContornoDeLaPlantaLlevaSusEspacios) {
    enum class Forma { raton, rejilla };
    struct Caso {
        const char* nombre;
        Forma forma;
        double x, y;   // where the outline's corner (10, 8) goes
    };
    const Caso casos[] = {
        {"arrastrado", Forma::raton, 12, 8},
        {"tecleado", Forma::rejilla, 12, 9},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        EjemploDialogos ejemplo;
        ASSERT_TRUE(ejemplo.leido);
        EditorPlano editor;
        Planta* planta = dosHabitacionesConMuros(editor);
        ASSERT_NE(planta, nullptr);
        // The example sets no default constructions: the new floor's warning is not the edit's.
        ejemplo.guion.vaciar();
        ASSERT_TRUE(editor.espacioActual.empty());
        const std::vector<Espacio*> e = espacios(*planta);
        ASSERT_EQ(e.size(), 2u);
        const double areaOeste = areaEnPlanta(e[0]->dameSuelo());
        EXPECT_NEAR(areaOeste, 40, 1e-3);
        if (c.forma == Forma::raton) {
            editor.pulsarDesplaza(px(10), py(8));
            editor.arrastrarDesplaza(px(11), py(8));
            editor.soltarDesplaza(px(c.x), py(c.y));
        } else {
            editor.rejilla.ponCelda(3, 1, std::to_string(c.x));
            editor.aceptarRejilla();
            editor.rejilla.ponCelda(3, 2, std::to_string(c.y));
            editor.aceptarRejilla();
        }
        EXPECT_EQ(ejemplo.guion.numeroMensajes(), 0u);
        // The floor's contour and the east room's corner are where the vertex went.
        EXPECT_FLOAT_EQ(planta->dameContorno().dameX(2), static_cast<float>(c.x));
        EXPECT_FLOAT_EQ(planta->dameContorno().dameY(2), static_cast<float>(c.y));
        Poligono* este = poligonoDe(*e[1]);
        ASSERT_NE(este, nullptr);
        EXPECT_FLOAT_EQ(este->dameX(2), static_cast<float>(c.x));
        EXPECT_FLOAT_EQ(este->dameY(2), static_cast<float>(c.y));
        EXPECT_FLOAT_EQ(este->dameX(3), 5.0f);
        EXPECT_FLOAT_EQ(este->dameY(3), 8.0f);
        cadaLadoConSuMuro(*planta);
        // The east room's slab has the new outline's area (shoelace), the west one its own.
        const float areaEste = [&] {
            float a = 0;
            este->calcularArea(a);
            return std::fabs(a);
        }();
        EXPECT_NEAR(areaEnPlanta(e[1]->dameSuelo()), areaEste, 1e-3);
        EXPECT_NEAR(areaEste, 40 + (c.x - 10) * 8 / 2 + (c.y - 8) * 5 / 2, 1e-3);
        EXPECT_NEAR(areaEnPlanta(e[0]->dameSuelo()), areaOeste, 1e-3);
    }
}

namespace {

double areaPoligono(ObjetoBase& o) {
    Poligono* p = poligonoDe(o);
    float a = 0;
    if (p) p->calcularArea(a);
    return std::fabs(a);
}

// The rooms tile the floor: their areas add up to the floor's and each room's slab covers it.
void espaciosCubrenLaPlanta(Planta& planta) {
    double suma = 0;
    for (Espacio* e : espacios(planta)) {
        SCOPED_TRACE(e->dameNombre());
        suma += areaPoligono(*e);
        EXPECT_NEAR(areaEnPlanta(e->dameSuelo()), areaPoligono(*e), 1e-3);
    }
    EXPECT_NEAR(suma, areaPoligono(planta), 1e-3);
}

}  // namespace

// A vertex inserted into the floor's outline or removed from it: the rooms' vertices on
// the edges it touches are laid on the new edges, a room whose edge runs past a new vertex
// gains it and the new edge its wall (a partition right below a new corner ends at it), a
// room's corner left on a straight edge goes; the rooms still tile the floor, every edge
// keeps its wall, the slabs follow. Removals go through the plan editor's "Borrar",
// insertions through the code both editors share.
TEST(EdicionPropagada, VerticeInsertadoOQuitadoDelContorno) {
    struct Caso {
        const char* nombre;
        std::vector<std::pair<float, float>> insertar;   // after the outline's vertex 2, in order
        std::pair<float, float> quitar;                   // in the plan editor ({-1, -1}: none)
        std::pair<float, float> particion;                // where the rooms' common corner on the north side ends
        std::size_t verticesOeste;
    };
    const Caso casos[] = {
        {"un pico en medio del lado norte", {{5, 9}}, {-1, -1}, {5, 9}, 4},
        {"un pico hacia el oeste", {{3, 9}}, {-1, -1}, {5, 8.7143f}, 5},
        {"el pico quitado otra vez", {{5, 9}}, {5, 9}, {5, 8}, 4},
        {"la esquina noreste quitada", {}, {10, 8}, {3.0488f, 5.5610f}, 4},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        EjemploDialogos ejemplo;
        ASSERT_TRUE(ejemplo.leido);
        EditorPlano editor;
        Planta* planta = dosHabitacionesConMuros(editor);
        ASSERT_NE(planta, nullptr);
        // The example sets no default constructions: the new floor's warning is not the edit's.
        ejemplo.guion.vaciar();
        const std::vector<Espacio*> e = espacios(*planta);
        ASSERT_EQ(e.size(), 2u);
        Poligono* contorno = poligonoDe(*planta);
        for (const auto& [x, y] : c.insertar) {
            const std::vector<PuntoPlano> antes = verticesPlanta(*planta);
            contorno->insertarVertice(x, y, 2);
            seguirContornoPlanta(*planta, antes);
            editor.rejilla.mostrarVertices(editor.poligonoActual);
        }
        if (c.quitar.first >= 0) {
            ASSERT_TRUE(editor.borrarEnPunto(px(c.quitar.first), py(c.quitar.second)));
        }
        EXPECT_EQ(ejemplo.guion.numeroMensajes(), 0u);
        cadaLadoConSuMuro(*planta);
        espaciosCubrenLaPlanta(*planta);
        Poligono* oeste = poligonoDe(*e[0]);
        ASSERT_NE(oeste, nullptr);
        EXPECT_EQ(static_cast<std::size_t>(oeste->dameNumeroVertices()), c.verticesOeste);
        EXPECT_NEAR(oeste->dameX(2), c.particion.first, 1e-3);
        EXPECT_NEAR(oeste->dameY(2), c.particion.second, 1e-3);
    }
}

// A room drawn over P01 and beyond it, with its walls and slabs; then the 3D editor's
// "Dividir Espacios" splits a room of P01 under it, or the room itself: the floor above is
// held once, over P01's rooms and exposed beyond them, its exposed part with the
// construction chosen for it.
TEST(EdicionPropagada, DividirBajoUnaSalaQueVuelaOLaSala) {
    struct Caso {
        const char* nombre;
        bool arriba;                   // the room above is split, else P01_E01 (6 x 5 m)
        PuntoPlano primero, segundo;   // the presses
    };
    const Caso casos[] = {
        {"debajo, corte horizontal", false, {0.2f, 2.5f}, {5.8f, 2.5f}},
        {"debajo, corte vertical", false, {4.5f, 0.2f}, {4.5f, 4.8f}},
        {"la sala, a lo largo", true, {0.2f, 2.5f}, {11.8f, 2.5f}},
        {"la sala, en lo volado", true, {11.0f, 0.2f}, {11.0f, 4.8f}},
    };
    const std::string elegida = "Forjado sanitario con XPS 5 cm";
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        EjemploDialogos ejemplo;
        ASSERT_TRUE(ejemplo.leido);
        EditorPlano editor;
        editor.activar();
        editor.crearPlanta([](Planta& p) {
            p.ponTexto("PlantaAnterior", "P01");
            p.ponTexto("Z", "3");
            p.ponTexto("AlturaEspacios", "2.7");
            p.ponEntero("AceptarCosas", 1);
            return true;
        });
        Planta* planta = editor.damePlanta(editor.plantaActual);
        ASSERT_NE(planta, nullptr);
        editor.crearEspacio();
        editor.rectangulo(px(0), py(0), px(12), py(5));   // 2 m beyond P01's east side
        editor.crearMuros();
        // The floor pieces' areas over P01's rooms and exposed; the exposed pieces take the
        // construction `elegida` while `construccion` is empty, else give theirs.
        const auto suelos = [&](std::string& construccion) {
            std::pair<double, double> areas;
            for (int i = 0; i < planta->dameNumeroHijos(); ++i) {
                auto* e = dynamic_cast<Espacio*>(planta->dameHijo(i));
                for (int j = 0; e && j < e->dameNumeroHijos(); ++j) {
                    auto* m = dynamic_cast<Muro*>(e->dameHijo(j));
                    if (!m || !EnvolventeHorizontal::esSuelo(m) || areaEnPlanta(m) < 1e-6) continue;
                    if (m->dameTipo() != 3) {
                        areas.first += areaEnPlanta(m);
                        continue;
                    }
                    areas.second += areaEnPlanta(m);
                    if (construccion.empty()) m->ponTexto("Construcci\xF3n", elegida);
                    else m->dameTexto("Construcci\xF3n", construccion);
                }
            }
            return areas;
        };
        std::string eleccion;
        suelos(eleccion);

        const std::string dividida = c.arriba ? planta->dameNombre() : "P01";
        const float cota = c.arriba ? 3.0f : 0.0f;
        ASSERT_NE(anadirPuntoDivision(dividida, cota, c.primero).linea, nullptr);
        const PulsacionDivision dos = anadirPuntoDivision(dividida, cota, c.segundo);
        ASSERT_TRUE(dos.completa);
        ASSERT_NE(dos.nuevo, nullptr);

        for (const FaltaForjado& s : faltasForjados(*Edificio::dameInstanciaExistente()))
            ADD_FAILURE() << s.espacio << ": " << textoFalta(s);
        std::string construccion = "?";
        const auto [interior, expuesto] = suelos(construccion);
        EXPECT_NEAR(interior, 50, 1e-2);
        EXPECT_NEAR(expuesto, 10, 1e-2);
        EXPECT_EQ(construccion, elegida);
    }
}

// A room's corner moved across the room beside it, by the mouse or typed in the grid, to
// where no corner of either lies inside the other: the two would still lie over one another.
// Refused, naming both, as when the room is drawn; the outline stays as it was.
TEST(EdicionPropagada, VerticeSobreOtroEspacioSeRechaza) {
    enum class Forma { raton, rejilla };
    for (Forma forma : {Forma::raton, Forma::rejilla}) {
        SCOPED_TRACE(forma == Forma::raton ? "arrastrado" : "tecleado");
        EjemploDialogos ejemplo;
        ASSERT_TRUE(ejemplo.leido);
        EditorPlano editor;
        Planta* planta = dosHabitacionesConMuros(editor);
        ASSERT_NE(planta, nullptr);
        const std::vector<Espacio*> e = espacios(*planta);
        ASSERT_EQ(e.size(), 2u);
        editor.cambiarEspacio(e[0]->dameNombre());
        Poligono* oeste = poligonoDe(*e[0]);
        ASSERT_NE(oeste, nullptr);
        ASSERT_EQ(editor.poligonoActual, oeste);
        int esquina = -1;   // the west room's corner at (5, 0)
        for (int i = 0; i < oeste->dameNumeroVertices(); ++i)
            if (std::hypot(oeste->dameX(i) - 5, oeste->dameY(i)) < 1e-3) esquina = i;
        ASSERT_GE(esquina, 0);
        // Typed, the corner first goes up its own side to (5, 4).
        if (forma == Forma::rejilla) editor.escribirCelda(esquina + 1, 2, "4");
        std::vector<std::pair<float, float>> antes;
        for (int i = 0; i < oeste->dameNumeroVertices(); ++i) antes.emplace_back(oeste->dameX(i), oeste->dameY(i));
        ejemplo.guion.vaciar();
        if (forma == Forma::raton) {
            editor.pulsarDesplaza(px(5), py(0));
            editor.arrastrarDesplaza(px(6), py(1));
            editor.soltarDesplaza(px(11), py(4));
        } else {
            editor.escribirCelda(esquina + 1, 1, "11");
        }
        bool dicho = false;
        for (const auto& m : ejemplo.guion.dameMensajes())
            dicho |= m.texto.find("se solapa con el espacio " + e[1]->dameNombre()) != std::string::npos;
        EXPECT_TRUE(dicho) << (ejemplo.guion.dameMensajes().empty() ? "" : ejemplo.guion.ultimoMensaje().texto);
        oeste = poligonoDe(*e[0]);
        ASSERT_NE(oeste, nullptr);
        ASSERT_EQ(oeste->dameNumeroVertices(), static_cast<int>(antes.size()));
        for (int i = 0; i < oeste->dameNumeroVertices(); ++i) {
            EXPECT_FLOAT_EQ(oeste->dameX(i), antes[i].first) << i;
            EXPECT_FLOAT_EQ(oeste->dameY(i), antes[i].second) << i;
        }
        EXPECT_TRUE(faltasForjados(*Edificio::dameInstanciaExistente()).empty());
    }
}

// A vertex added with the polyline tool to a room already ended is an edit of its outline:
// one that makes it cross itself over the room beside it is told and undone; one to the
// open side is kept.
TEST(EdicionPropagada, VerticeAnadidoAUnEspacioTerminado) {
    struct Caso {
        const char* nombre;
        double x, y;
        bool aceptado;
    };
    const Caso casos[] = {
        {"sobre el espacio vecino", 3, 4, false},
        {"muesca hacia dentro", 7, 4, true},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        EjemploDialogos ejemplo;
        ASSERT_TRUE(ejemplo.leido);
        EditorPlano editor;
        Planta* planta = dosHabitacionesConMuros(editor);
        ASSERT_NE(planta, nullptr);
        const std::vector<Espacio*> e = espacios(*planta);
        ASSERT_EQ(e.size(), 2u);
        editor.cambiarEspacio(e[1]->dameNombre());
        Poligono* este = poligonoDe(*e[1]);
        ASSERT_NE(este, nullptr);
        const int vertices = este->dameNumeroVertices();
        ejemplo.guion.vaciar();
        editor.poliLinea(px(c.x), py(c.y));
        este = poligonoDe(*e[1]);
        ASSERT_NE(este, nullptr);
        EXPECT_EQ(este->dameNumeroVertices(), vertices + (c.aceptado ? 1 : 0));
        EXPECT_EQ(ejemplo.guion.numeroMensajes(), c.aceptado ? 0u : 1u);
        EXPECT_FALSE(este->tieneErrores());
        EXPECT_TRUE(faltasForjados(*Edificio::dameInstanciaExistente()).empty());
    }
}
