// The horizontal envelope made from the geometry: what the slabs between floors, the roofs
// and the ground floors are for each shape of building, that a second run changes nothing,
// that a multiplier set and set back gives the pieces back with the kinds the user chose,
// that splits under two towers or under a multiplied floor leave every side held once, that
// hand-drawn pieces stay, and what the check of every side says.
#include "EntornoSuperficies.h"
#include "model/EnvolventeHorizontal.h"
#include "model/FaltasForjados.h"
#include "model/MuroCubierta.h"
#include "model/ParedInterior.h"
#include "model/PiezasHorizontales.h"
#include "model/UtilSuperficies.h"
#include "model/Ventana.h"
#include "common/FabricaObjetos.h"
#include "common/FicheroLog.h"

#include <algorithm>
#include <functional>

#include <cmath>
#include <map>

namespace prueba {
namespace {

using U = UtilSuperficies;

class DerivacionForjadosTest : public EntornoSuperficies {
protected:
    // Every surface of the building as a line: space, name, kind, placement, neighbour,
    // partition type, construction, own polygon and vertices to the centimetre.
    std::vector<std::string> superficies() {
        std::vector<std::string> r;
        for (Espacio* e : piezas::espaciosDe(*edificio))
            for (int i = 0; i < e->dameNumeroHijos(); ++i) {
                auto* m = dynamic_cast<Muro*>(e->dameHijo(i));
                if (!m) continue;
                std::string t = e->dameNombre() + " " + m->dameNombre() + " " + std::to_string(m->dameTipo()) + " " +
                                txt(m, "Origen") + " " + txt(m, "Construcci\xF3n") + " " + txt(m, "Poligono");
                if (m->dameTipo() == 5) t += " " + txt(m, "TipoParamento") + ":" + txt(m, "Vecino");
                for (int k = 0; k < m->dameNumeroVertices(); ++k) {
                    float x, y, z;
                    m->dameVertice(k, x, y, z);
                    char p[64];
                    std::snprintf(p, sizeof p, " (%.2f %.2f %.2f)", x, y, z);
                    t += p;
                }
                for (int w = 0; w < m->dameNumeroHijos(); ++w) t += " [" + m->dameHijo(w)->dameNombre() + "]";
                r.push_back(t);
            }
        return r;
    }

    // Plan areas (mÂ², hundredths) of a space's side by what holds it: "5" an interior piece of
    // its own or across, "5s" a stand-in, "3" a roof or exposed floor, "6" the ground; with the
    // constructions of its own pieces.
    std::map<std::string, double> cara(Espacio* e, bool techo) {
        std::map<std::string, double> r;
        CarasForjados caras(piezas::espaciosDe(*edificio));
        for (const PiezaHorizontal* p : caras.de(*e, techo)) {
            const int tipo = p->muro->dameTipo() == 8 ? 3 : p->muro->dameTipo();
            std::string clase = std::to_string(tipo);
            if (tipo == 5 && p->duenno == e && piezas::nombraA(*e, *p->muro).empty() &&
                txt(p->muro, "TipoParamento") != "ESTANDAR")
                clase += "s";
            r[clase] += p->planta->dameArea();
        }
        for (auto& [k, a] : r) a = std::round(a * 100) / 100;
        return r;
    }

    // A piece standing on its own outline, at level z.
    static void colocar(Muro* m, const Puntos& v, float z) {
        Coordenadas puntos;
        puntos.reservar(static_cast<int>(v.size()));
        for (std::size_t i = 0; i < v.size(); ++i) puntos.ponPunto(static_cast<int>(i), v[i].first, v[i].second, z);
        m->ponVertices3D(puntos);
        m->calcularCoordenadas();
    }

    Espacio* sala(Planta* p, const std::string& n, const Puntos& v, float altura = 3) {
        Espacio* e = nuevoEspacio(p, n, v, altura);
        e->generarMuros();
        return e;
    }

    // A floor's multiplier as its dialog sets it, then the road that follows it.
    void multiplicador(Planta* p, const char* valor) {
        p->ponTexto("Multiplicador", valor);
        derivarForjados(*edificio, {p});
    }
};

const DerivacionForjadosTest::Puntos kRect10x6 = {{0, 0}, {10, 0}, {10, 6}, {0, 6}};

// Two rooms on the ground floor, a room over the first one: each slab, roof and ground floor
// where the geometry puts it, every side held once; a second run changes no surface.
// The measure of what two pieces share, or a side lacks, that the derivation and the check
// both use: a rounded edge (a strip under 5 mm wide) counts nothing, and a part wider than
// that counts whole even when a rounded edge runs on from it (a roof's old corner beside the
// new cut of the piece that took it, with the cut's end 1 mm off the old edge).
TEST(AreaApreciable, PartesAnchasYFranjas) {
    using A = AreaBooleana;
    auto viejo = A::desdeContorno({{4396, 5156}, {7000, 7700}, {5000, 7400}});
    auto nuevo = A::desdeContorno({{4535, 5292}, {7000, 7700}, {5000, 7400}, {4436, 5305}});
    auto esquina = A::desdeContorno({{4396, 5156}, {4535, 5292}, {4436, 5305}});
    auto cambio = A::operar(*viejo, *nuevo, A::Operacion::oExclusivo);
    auto franja = A::desdeContorno({{550, 275}, {1155, 577}, {4277, 2138}, {5198, 2599}});
    auto sala = A::desdeContorno({{100, 3700}, {3500, 3700}, {3500, 4500}, {100, 4500}});
    struct Caso {
        const char* nombre;
        const A* area;
        double apreciable;
    };
    for (const Caso& c : {Caso{"esquina con su franja", cambio.get(), esquina->dameArea()},
                          Caso{"franja sola", franja.get(), 0.0}, Caso{"sala", sala.get(), 2.72},
                          Caso{"triangulo agudo", viejo.get(), viejo->dameArea()}}) {
        SCOPED_TRACE(c.nombre);
        ASSERT_NE(c.area, nullptr);
        EXPECT_NEAR(piezas::areaApreciable(*c.area), c.apreciable, 2e-4);
    }
    // The change of the piece is more than a rounded edge: the old piece is not kept for the new.
    EXPECT_GT(piezas::areaApreciable(*cambio), piezas::kAreaTolerada);
}

TEST_F(DerivacionForjadosTest, UnaVezYOtraNoCambiaNada) {
    Planta* p0 = nuevaPlanta("P0", kRect10x6);
    Espacio* a = sala(p0, "A", {{0, 0}, {6, 0}, {6, 6}, {0, 6}});
    Espacio* b = sala(p0, "B", {{6, 0}, {10, 0}, {10, 6}, {6, 6}});
    Planta* p1 = nuevaPlanta("P1", {{0, 0}, {6, 0}, {6, 6}, {0, 6}}, 3, "P0");
    Espacio* c = sala(p1, "C", {{0, 0}, {6, 0}, {6, 6}, {0, 6}});
    const ResultadoDerivacion primera = derivarForjados(*edificio, {p0, p1});
    EXPECT_GT(primera.cambios, 0);
    EXPECT_EQ(faltas(), std::vector<std::string>{});
    EXPECT_EQ(cara(a, false), (std::map<std::string, double>{{"6", 36}}));
    EXPECT_EQ(cara(a, true), (std::map<std::string, double>{{"5", 36}}));
    EXPECT_EQ(cara(b, true), (std::map<std::string, double>{{"3", 24}}));
    EXPECT_EQ(cara(c, false), (std::map<std::string, double>{{"5", 36}}));
    EXPECT_EQ(cara(c, true), (std::map<std::string, double>{{"3", 36}}));
    // The slab is C's floor, naming A; A holds no piece of its own there.
    EXPECT_EQ(resumen(c), (std::vector<std::string>{"3:ESPCO-V1", "3:ESPCO-V2", "3:ESPCO-V3", "3:ESPCO-V4",
                                                    "3:TECHO", "5:SUELO:A"}));
    EXPECT_TRUE(conOrigen(a, "TECHO").empty());

    const std::vector<std::string> antes = superficies();
    for (int vez = 0; vez < 2; ++vez) {
        SCOPED_TRACE(vez);
        const ResultadoDerivacion otra = derivarForjados(*edificio, {p0, p1});
        EXPECT_EQ(otra.cambios, 0);
        EXPECT_EQ(superficies(), antes);
    }
    EXPECT_EQ(guion.numeroMensajes(), 0u);
}

// Two rooms of the ground floor drawn overlapping (4 x 6 m over 2 x 6 m), under a room over
// both, the upper floor standing for one or for two: the upper room's floor is held once,
// each part of it by one piece, and so is each lower room's ceiling; a second run changes
// nothing.
TEST_F(DerivacionForjadosTest, EspaciosSolapadosDebajo) {
    for (const char* m : {"1", "2"}) {
        SCOPED_TRACE(m);
        const auto caso = nuevoCaso();
        Planta* p0 = nuevaPlanta("P0", kRect10x6);
        Espacio* a = sala(p0, "A", {{0, 0}, {6, 0}, {6, 6}, {0, 6}});
        Espacio* b = sala(p0, "B", {{4, 0}, {10, 0}, {10, 6}, {4, 6}});
        Planta* p1 = nuevaPlanta("P1", kRect10x6, 3, "P0");
        p1->ponTexto("Multiplicador", m);
        Espacio* c = sala(p1, "C", kRect10x6);
        derivarForjados(*edificio, {p0, p1});
        EXPECT_EQ(faltas(), std::vector<std::string>{});
        double suelo = 0;
        for (const auto& [k, area] : cara(c, false)) suelo += area;
        EXPECT_NEAR(suelo, 60, 1e-2);
        for (Espacio* e : {a, b}) {
            double techo = 0;
            for (const auto& [k, area] : cara(e, true)) techo += area;
            EXPECT_NEAR(techo, e->dameArea(), 1e-2) << e->dameNombre();
        }
        const std::vector<std::string> antes = superficies();
        EXPECT_EQ(derivarForjados(*edificio, {p0, p1}).cambios, 0);
        EXPECT_EQ(superficies(), antes);
    }
}

// The slab between two floors under a multiplier set and set back, for each kind the user
// may have given it: while multiplied, each side holds an adiabatic piece of its own and
// nothing is held twice; set back, every surface is as it was, kind included.
TEST_F(DerivacionForjadosTest, MultiplicadorIdaYVueltaConservaElTipo) {
    struct Caso {
        const char* tipo;
        bool pareja;   // each side its own piece, as a file with party walls holds them
    };
    for (const Caso& k : {Caso{"ESTANDAR", false}, Caso{"ADIABATICO", false}, Caso{"MEDIANERA", true}}) {
        SCOPED_TRACE(k.tipo);
        const auto caso = nuevoCaso();
        Planta* p0 = nuevaPlanta("P0", kRect10x6);
        Espacio* a = sala(p0, "A", kRect10x6);
        Planta* p1 = nuevaPlanta("P1", kRect10x6, 3, "P0");
        Espacio* c = sala(p1, "C", kRect10x6);
        derivarForjados(*edificio, {p0, p1});
        ObjetoBase* losa = conOrigen(c, "SUELO", 5).at(0);
        losa->ponTexto("Construcci\xF3n", "C_LOSA");
        losa->ponTexto("TipoParamento", k.tipo);
        if (k.pareja) {
            // A party wall names nobody: the space below holds its own ceiling.
            dynamic_cast<ParedInterior*>(losa)->olvidarVecino();
            U::calcular(a->crearSuperficie("TechoInterior", 5));
        }
        ASSERT_EQ(faltas(), std::vector<std::string>{});
        const std::vector<std::string> antes = superficies();

        multiplicador(p1, "2");
        EXPECT_EQ(faltas(), std::vector<std::string>{});
        EXPECT_EQ(cara(a, true), (std::map<std::string, double>{{"5s", 60}}));
        EXPECT_EQ(cara(c, false), (std::map<std::string, double>{{"5s", 60}}));
        EXPECT_EQ(txt(losa, "Construcci\xF3n"), "C_LOSA");
        EXPECT_NE(txt(losa, "TipoParamento"), "ESTANDAR");
        multiplicador(p1, "3");
        EXPECT_EQ(faltas(), std::vector<std::string>{});

        multiplicador(p1, "1");
        EXPECT_EQ(superficies(), antes);
        EXPECT_EQ(txt(losa, "TipoParamento"), k.tipo);
        EXPECT_EQ(guion.numeroMensajes(), 0u) << (guion.numeroMensajes() ? guion.ultimoMensaje().texto : "");
    }
}

// The same building laid with its first floor multiplied from the start, or multiplied
// after its slabs were laid: the same envelope.
TEST_F(DerivacionForjadosTest, ElOrdenNoCambiaLaEnvolvente) {
    std::vector<std::map<std::string, double>> envolventes[2];
    for (int orden = 0; orden < 2; ++orden) {
        SCOPED_TRACE(orden);
        const auto caso = nuevoCaso();
        // A shop under a smaller flat.
        Planta* p0 = nuevaPlanta("P0", kRect10x6);
        Espacio* tienda = sala(p0, "Tienda", kRect10x6);
        Planta* p1 = nuevaPlanta("P1", {{2, 0}, {8, 0}, {8, 6}, {2, 6}}, 3, "P0");
        Espacio* piso = sala(p1, "Piso", {{2, 0}, {8, 0}, {8, 6}, {2, 6}});
        if (orden == 0) p1->ponTexto("Multiplicador", "3");
        derivarForjados(*edificio, {p0, p1});
        if (orden == 1) multiplicador(p1, "3");
        EXPECT_EQ(faltas(), std::vector<std::string>{});
        for (Espacio* e : {tienda, piso})
            for (bool techo : {true, false}) envolventes[orden].push_back(cara(e, techo));
        EXPECT_EQ(cara(tienda, true), (std::map<std::string, double>{{"3", 24}, {"5s", 36}}));
    }
    EXPECT_EQ(envolventes[0], envolventes[1]);
}

// A podium with two towers laid on it, and its room split under the second tower: that
// tower's floor names each piece under it, and every side is held once.
TEST_F(DerivacionForjadosTest, DivisionBajoLaSegundaTorre) {
    Planta* p0 = nuevaPlanta("P0", {{0, 0}, {20, 0}, {20, 10}, {0, 10}});
    Espacio* a = sala(p0, "A", {{0, 0}, {20, 0}, {20, 10}, {0, 10}});
    Planta* t1 = nuevaPlanta("T1", {{0, 0}, {8, 0}, {8, 10}, {0, 10}}, 3, "P0");
    sala(t1, "T1_A", {{0, 0}, {8, 0}, {8, 10}, {0, 10}});
    Planta* t2 = nuevaPlanta("T2", {{12, 0}, {20, 0}, {20, 10}, {12, 10}}, 3, "P0");
    Espacio* torre2 = sala(t2, "T2_A", {{12, 0}, {20, 0}, {20, 10}, {12, 10}});
    derivarForjados(*edificio, {p0, t1, t2});
    ASSERT_EQ(faltas(), std::vector<std::string>{});
    ASSERT_EQ(cara(a, true), (std::map<std::string, double>{{"3", 40}, {"5", 160}}));

    Espacio* n = a->dividir(*linea({{16, 0}, {16, 10}}, "P0"));
    ASSERT_NE(n, nullptr);
    EXPECT_EQ(faltas(), std::vector<std::string>{});
    EXPECT_EQ(cara(n, true), (std::map<std::string, double>{{"5", 40}}));
    EXPECT_EQ(cara(a, true), (std::map<std::string, double>{{"3", 40}, {"5", 120}}));
    std::map<std::string, double> nombrados;
    for (ObjetoBase* s : conOrigen(torre2, "SUELO", 5)) nombrados[txt(s, "Vecino")] += areaPlanta(s);
    EXPECT_NEAR(nombrados["A"], 40, 1e-3);
    EXPECT_NEAR(nombrados[n->dameNombre()], 40, 1e-3);
}

// A room under two rooms of the floor above: one over it but for a corner 0.2 mm out
// across its edge, one that cuts off its corner. The walls and slabs made (as "Crear Muros"
// on each floor makes them), the roof is the room's ceiling less both, around the hole the
// first leaves, and every side is held once.
TEST_F(DerivacionForjadosTest, HuecoQueTocaElBordeDelTecho) {
    const Puntos contorno = {{-1, -0.3f}, {2.1f, -0.3f}, {2.1f, 3}, {-1, 3}};
    Planta* p0 = nuevaPlanta("P0", contorno);
    Espacio* a = conMuros(nuevoEspacio(p0, "A", {{2.1f, -0.3f}, {2, 3}, {-1, 3}, {-0.8f, 2.7f}, {1.3f, 1.9f}}));
    Planta* p1 = nuevaPlanta("P1", contorno, 3, "P0");
    conMuros(nuevoEspacio(p1, "B", {{1.606f, 1.058f}, {2, 1.2f}, {1.5f, 2}}));
    conMuros(nuevoEspacio(p1, "C", {{1, 2.5f}, {0, 3}, {-0.8f, 2.7f}}));
    derivarForjados(*edificio, {p0, p1});
    EXPECT_EQ(faltas(), std::vector<std::string>{});
    EXPECT_EQ(cara(a, true), (std::map<std::string, double>{{"3", 2.55}, {"5", 0.54}}));
    EXPECT_EQ(guion.numeroMensajes(), 0u) << (guion.numeroMensajes() ? guion.ultimoMensaje().texto : "");
}

// A room under a multiplied floor, split: both pieces keep an adiabatic ceiling of their
// own, with the slab's construction, and the floor above stands for its copies over both.
TEST_F(DerivacionForjadosTest, DivisionBajoUnaPlantaMultiplicada) {
    Planta* p0 = nuevaPlanta("P0", kRect10x6);
    Espacio* a = sala(p0, "A", kRect10x6);
    Planta* p1 = nuevaPlanta("P1", kRect10x6, 3, "P0");
    Espacio* arriba = sala(p1, "Arriba", kRect10x6);
    p1->ponTexto("Multiplicador", "3");
    derivarForjados(*edificio, {p0, p1});
    for (ObjetoBase* s : conOrigen(a, "TECHO", 5)) s->ponTexto("Construcci\xF3n", "C_LOSA");
    ASSERT_EQ(cara(a, true), (std::map<std::string, double>{{"5s", 60}}));

    Espacio* n = a->dividir(*linea({{4, 0}, {4, 6}}, "P0"));
    ASSERT_NE(n, nullptr);
    EXPECT_EQ(faltas(), std::vector<std::string>{});
    EXPECT_EQ(cara(a, true), (std::map<std::string, double>{{"5s", 24}}));
    EXPECT_EQ(cara(n, true), (std::map<std::string, double>{{"5s", 36}}));
    for (Espacio* e : {a, n})
        for (ObjetoBase* s : conOrigen(e, "TECHO", 5)) {
            EXPECT_EQ(txt(s, "Construcci\xF3n"), "C_LOSA");
            EXPECT_EQ(txt(s, "Vecino"), e->dameNombre());
        }
    EXPECT_EQ(cara(arriba, false), (std::map<std::string, double>{{"5s", 60}}));
}

// Pieces drawn by hand stay as they are and the derived ones fill around them: a slab of
// the slab tool over part of a ceiling, a pitched roof over a whole one. Whether a piece is
// drawn by hand follows from its name and kind, as a file keeps them.
TEST_F(DerivacionForjadosTest, LoDibujadoAManoSeQueda) {
    Planta* p0 = nuevaPlanta("P0", kRect10x6);
    Espacio* a = sala(p0, "A", {{0, 0}, {5, 0}, {5, 6}, {0, 6}});
    Espacio* b = sala(p0, "B", {{5, 0}, {10, 0}, {10, 6}, {5, 6}});
    // The slab tool's piece over the west half of A's ceiling.
    auto* losa = dynamic_cast<Muro*>(a->buscarPorNombre(a->crearHijoNombreUnico("AF", 3)));
    colocar(losa, {{0, 0}, {2.5f, 0}, {2.5f, 6}, {0, 6}}, 3);
    // A pitched roof drawn as a singular element over the whole of B, ridge along y = 3.
    const auto faldon = [&](std::vector<Point3> p) {
        auto* m = dynamic_cast<Muro*>(b->buscarPorNombre(b->crearHijoNombreUnico("BC", MuroCubierta::codigo)));
        Coordenadas c;
        c.reservar(static_cast<int>(p.size()));
        for (std::size_t i = 0; i < p.size(); ++i) c.ponPunto(static_cast<int>(i), p[i].x, p[i].y, p[i].z);
        m->ponVertices3D(c);
        m->calcularCoordenadas();
        return m;
    };
    Muro* sur = faldon({{5, 0, 3}, {10, 0, 3}, {10, 3, 4.5}, {5, 3, 4.5}});
    Muro* norte = faldon({{10, 6, 3}, {5, 6, 3}, {5, 3, 4.5}, {10, 3, 4.5}});
    for (Muro* m : {losa, sur, norte}) EXPECT_FALSE(piezas::esAutomatica(*dynamic_cast<Espacio*>(m->damePadre()), *m));
    derivarForjados(*edificio, {p0});
    EXPECT_EQ(faltas(), std::vector<std::string>{});
    EXPECT_EQ(a->buscarPorNombre(losa->dameNombre()), losa);
    EXPECT_EQ(cara(a, true), (std::map<std::string, double>{{"3", 30}}));
    EXPECT_NEAR(areaPlanta(conOrigen(a, "TECHO", 3).at(0)), 15, 1e-3);
    EXPECT_TRUE(conOrigen(b, "TECHO").empty());
    EXPECT_EQ(b->buscarPorNombre(sur->dameNombre()), sur);
    // The names of what a file reads back decide the same.
    struct Caso {
        const char* nombre;
        int tipo;
        bool automatica;
    };
    for (const Caso& c : {Caso{"A_Techo", 8, true}, Caso{"A_FE007", 3, true}, Caso{"A_FI012", 5, true},
                          Caso{"AF004", 5, false}, Caso{"AC002", 8, false}, Caso{"A_MED003", 5, false},
                          Caso{"A_CUB001", 8, false}, Caso{"A_MCP002", 3, false}, Caso{"A_Solera", 6, true}}) {
        SCOPED_TRACE(c.nombre);
        std::unique_ptr<ObjetoBase> o = dameFabricaObjetos().crear(static_cast<unsigned char>(c.tipo), c.nombre);
        ASSERT_NE(dynamic_cast<Muro*>(o.get()), nullptr);
        EXPECT_EQ(piezas::esAutomatica(*a, *dynamic_cast<Muro*>(o.get())), c.automatica);
    }
}

// What the user put on a roof goes with the part it stands on: a floor laid over half a
// room, the rest of the roof keeps its construction and the skylight over it; a skylight
// under the new floor has no roof left and is named in the message.
TEST_F(DerivacionForjadosTest, LoElegidoSigueASuSitio) {
    Planta* p0 = nuevaPlanta("P0", kRect10x6);
    Espacio* a = sala(p0, "A", kRect10x6);
    derivarForjados(*edificio, {p0});
    ObjetoBase* cubierta = conOrigen(a, "TECHO", 3).at(0);
    cubierta->ponTexto("Construcci\xF3n", "C_PROPIA");
    auto* contenedor = dynamic_cast<Contenedor*>(cubierta);
    for (const char* x : {"1", "7"}) {
        ObjetoBase* v = contenedor->buscarPorNombre(contenedor->crearVentana(cubierta->dameNombre() + "_V", 0, 4));
        v->ponTexto("X", x);
        v->ponTexto("Y", "2");
        v->ponTexto("Anchura", "1");
        v->ponTexto("Altura", "1");
    }
    const std::string lucernarioOeste = cubierta->dameHijo(0)->dameNombre();
    const std::string lucernarioEste = cubierta->dameHijo(1)->dameNombre();

    Planta* p1 = nuevaPlanta("P1", {{5, 0}, {10, 0}, {10, 6}, {5, 6}}, 3, "P0");
    sala(p1, "Arriba", {{5, 0}, {10, 0}, {10, 6}, {5, 6}});
    derivarForjados(*edificio, {p1});
    EXPECT_EQ(faltas(), std::vector<std::string>{});
    const auto cubiertas = conOrigen(a, "TECHO", 3);
    ASSERT_EQ(cubiertas.size(), 1u);
    EXPECT_EQ(txt(cubiertas[0], "Construcci\xF3n"), "C_PROPIA");
    EXPECT_NEAR(areaPlanta(cubiertas[0]), 30, 1e-3);
    // Whichever end the skylights were counted from, the one over the west half stays.
    const bool oesteQueda = cubiertas[0]->dameNumeroHijos() == 1;
    ASSERT_TRUE(oesteQueda);
    auto* queda = dynamic_cast<Ventana*>(cubiertas[0]->dameHijo(0));
    queda->calcularCoordenadas();
    EXPECT_LT(queda->dameCoordenadas().dameX(0), 5);
    ASSERT_EQ(guion.numeroMensajes(), 1u);
    const std::string texto = guion.ultimoMensaje().texto;
    EXPECT_NE(texto.find("El hueco"), std::string::npos) << texto;
    EXPECT_TRUE(texto.find(lucernarioOeste) != std::string::npos || texto.find(lucernarioEste) != std::string::npos)
        << texto;
    EXPECT_EQ(texto.find("C_PROPIA"), std::string::npos) << texto;
}

// Where a ceiling that named nobody gives way to the slab of a floor laid above it, the
// user is told; its construction goes on in the slab.
TEST_F(DerivacionForjadosTest, TechoSinVecinoSeNombra) {
    Planta* p0 = nuevaPlanta("P0", kRect10x6);
    Espacio* a = sala(p0, "A", kRect10x6);
    derivarForjados(*edificio, {p0});
    for (ObjetoBase* s : conOrigen(a, "TECHO")) U::quitar(*a, s);
    ObjetoBase* techo = a->crearTechoInterior();
    techo->ponTexto("Construcci\xF3n", "C_FORJADO");
    U::calcular(techo);
    const std::string nombre = techo->dameNombre();
    Planta* p1 = nuevaPlanta("P1", kRect10x6, 3, "P0");
    sala(p1, "Arriba", kRect10x6);
    derivarForjados(*edificio, {p1});
    EXPECT_EQ(faltas(), std::vector<std::string>{});
    ASSERT_EQ(guion.numeroMensajes(), 1u);
    EXPECT_NE(guion.ultimoMensaje().texto.find("El forjado " + nombre), std::string::npos) << guion.ultimoMensaje().texto;
}

// A room over a room that misses a 3 x 3 cm corner of it, whose ceiling holds a strip drawn
// by hand that reaches 3 x 3 cm under the other corner: each leftover of the upper floor is a
// rounded edge or less, the two together more. The side keeps both then, as small pieces,
// and is held once; with one leftover alone it is let go, the slab made whole. A second run
// changes nothing.
TEST_F(DerivacionForjadosTest, RestosQueSumanUnHueco) {
    struct Caso {
        const char* nombre;
        bool aMano;
        int pequennas;   // pieces of C's floor of 10 cm² or less
    };
    for (const Caso& k : {Caso{"dos restos", true, 2}, Caso{"un resto", false, 0}}) {
        SCOPED_TRACE(k.nombre);
        const auto caso = nuevoCaso();
        Planta* p0 = nuevaPlanta("P0", kRect10x6);
        Espacio* a = sala(p0, "A", {{0.03f, 0}, {7, 0}, {7, 6}, {0, 6}, {0, 0.03f}, {0.03f, 0.03f}});
        if (k.aMano) {
            auto* tira = dynamic_cast<Muro*>(a->buscarPorNombre(a->crearHijoNombreUnico("AF", 3)));
            colocar(tira, {{5.97f, 5.97f}, {7, 5.97f}, {7, 6}, {5.97f, 6}}, 3);
        }
        Planta* p1 = nuevaPlanta("P1", {{0, 0}, {6, 0}, {6, 6}, {0, 6}}, 3, "P0");
        Espacio* c = sala(p1, "C", {{0, 0}, {6, 0}, {6, 6}, {0, 6}});
        derivarForjados(*edificio, {p0, p1});
        EXPECT_EQ(faltas(), std::vector<std::string>{});
        double suelo = 0;
        int pequennas = 0;
        const CarasForjados caras(piezas::espaciosDe(*edificio));
        for (const PiezaHorizontal* p : caras.de(*c, false)) {
            suelo += p->planta->dameArea();
            pequennas += p->planta->dameArea() <= piezas::kAreaTolerada;
        }
        EXPECT_NEAR(suelo, 36, 1e-3);
        EXPECT_EQ(pequennas, k.pequennas);
        const std::vector<std::string> antes = superficies();
        EXPECT_EQ(derivarForjados(*edificio, {p0, p1}).cambios, 0);
        EXPECT_EQ(superficies(), antes);
    }
}

// The check of every side, whatever the space's multiplier: a hole and a double named, each
// with the floor whose automatic slabs make it again; none for a space that stands for
// others.
TEST_F(DerivacionForjadosTest, ComprobacionDeCadaCara) {
    struct Caso {
        const char* nombre;
        std::function<void(Espacio*, Espacio*)> preparar;
        std::vector<std::string> faltas;
    };
    const Caso casos[] = {
        {"sin cubiertas",
         [](Espacio* a, Espacio* b) {
             for (Espacio* e : {a, b})
                 for (ObjetoBase* s : conOrigen(e, "TECHO")) U::quitar(*e, s);
         },
         {"A sin techo en 36.00 m\xB2.", "B sin techo en 24.00 m\xB2."}},
        {"dos cubiertas con multiplicador 2",
         [](Espacio* a, Espacio*) {
             a->ponTexto("Repetidor", "2");
             ObjetoBase* otra = a->buscarPorNombre(a->crearHijoNombreUnico("A_FE", 3));
             otra->ponTexto("Origen", "TECHO");
             U::calcular(otra);
         },
         {"A: A_FE00* se solapa con A_FE00* en 36.00 m\xB2 de su techo."}},
        {"sin suelo en unos centimetros",
         [](Espacio* a, Espacio*) {
             // The floor less a 6 x 6 cm corner: a hole a user can make, however small.
             colocar(dynamic_cast<Muro*>(conOrigen(a, "SUELO").at(0)),
                     {{0, 6}, {6, 6}, {6, 0}, {0.06f, 0}, {0.06f, 0.06f}, {0, 0.06f}}, 0);
         },
         {"A sin suelo en 0.00 m\xB2."}},
        {"sin suelo a medias",
         [](Espacio* a, Espacio*) {
             colocar(dynamic_cast<Muro*>(conOrigen(a, "SUELO").at(0)), {{0, 6}, {3, 6}, {3, 0}, {0, 0}}, 0);
         },
         {"A sin suelo en 18.00 m\xB2."}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        const auto caso = nuevoCaso();
        Planta* p0 = nuevaPlanta("P0", kRect10x6);
        Espacio* a = sala(p0, "A", {{0, 0}, {6, 0}, {6, 6}, {0, 6}});
        Espacio* b = sala(p0, "B", {{6, 0}, {10, 0}, {10, 6}, {6, 6}});
        derivarForjados(*edificio, {p0});
        c.preparar(a, b);
        std::vector<std::string> f = faltas();
        // Piece numbers are the counters' business.
        for (std::string& linea : f)
            for (std::size_t p = 0; (p = linea.find("_FE00", p)) != std::string::npos; p += 6) linea[p + 5] = '*';
        EXPECT_EQ(f, c.faltas);
        // The calculation's log names them, each followed on its line by the floor that
        // mends it (the list is sorted: a line of its own would come before the fault).
        dameFicheroLog()->inicializar();
        edificio->comprobar();
        EXPECT_FALSE(dameFicheroLog()->esCorrecto());
        const std::vector<std::string>& mensajes = dameFicheroLog()->dameMensajes();
        for (const FaltaForjado& falta : faltasForjados(*edificio)) {
            const std::string linea = "ESPACIO: " + lineaFalta(falta) + " \"Crear Forjados Autom\xE1ticos\" en la planta P0";
            EXPECT_TRUE(std::any_of(mensajes.begin(), mensajes.end(),
                                    [&](const std::string& m) { return m.rfind(linea, 0) == 0; }))
                << linea;
        }
        // Made again, the building is whole.
        derivarForjados(*edificio, {p0});
        EXPECT_EQ(faltas(), std::vector<std::string>{});
    }
    // A space that stands for others holds no slab and is not checked.
    const auto caso = nuevoCaso();
    Planta* p0 = nuevaPlanta("P0", kRect10x6);
    Espacio* m = nuevoEspacio(p0, "M", kRect10x6);
    m->ponEntero("Multiplicado", 1);
    EXPECT_EQ(faltas(), std::vector<std::string>{});
}

// The check places every horizontal piece by its plan against the spaces of its level,
// whoever owns it and whatever it names: a piece of one room reaching over another holds that
// room's side a second time and is named there; a roof left under a room of a floor laid
// later, and the floor of that room that names nobody, are named as pieces out of place. Each
// goes to the calculation's log.
TEST_F(DerivacionForjadosTest, LaComprobacionMiraLaGeometria) {
    struct Caso {
        const char* nombre;
        std::function<std::vector<std::string>()> preparar;   // the faults it leaves
    };
    const auto aMano = [](Espacio* e, const char* prefijo, int tipo) {
        return dynamic_cast<Muro*>(e->buscarPorNombre(e->crearHijoNombreUnico(prefijo, static_cast<unsigned char>(tipo))));
    };
    const Caso casos[] = {
        {"losa del util de forjados sobre dos espacios",
         [&] {
             // What a split through a room with a roof of the slab tool leaves: 72 m² of roof
             // over 60 m².
             Planta* p0 = nuevaPlanta("P0", kRect10x6);
             Espacio* a = sala(p0, "A", {{0, 0}, {8, 0}, {8, 6}, {0, 6}});
             Espacio* b = sala(p0, "B", {{8, 0}, {10, 0}, {10, 6}, {8, 6}});
             Muro* losa = aMano(a, "AF", 3);
             colocar(losa, kRect10x6, 3);
             derivarForjados(*edificio, {p0});
             const std::string cubiertaB = conOrigen(b, "TECHO").at(0)->dameNombre();
             return std::vector<std::string>{
                 "B: " + cubiertaB + " se solapa con " + losa->dameNombre() + " en 12.00 m\xB2 de su techo.",
                 "B: la cubierta " + losa->dameNombre() + " de A est\xE1 en su techo en 12.00 m\xB2."};
         }},
        {"cubierta inclinada de un espacio sobre dos",
         [&] {
             Planta* p0 = nuevaPlanta("P0", kRect10x6);
             sala(p0, "A", {{0, 0}, {5, 0}, {5, 6}, {0, 6}});
             Espacio* b = sala(p0, "B", {{5, 0}, {10, 0}, {10, 6}, {5, 6}});
             Espacio* a = dynamic_cast<Espacio*>(p0->buscarPorNombre("A"));
             std::vector<std::string> faldones;
             for (const std::vector<Point3>& v : {std::vector<Point3>{{0, 0, 3}, {10, 0, 3}, {10, 3, 4.5f}, {0, 3, 4.5f}},
                                                  std::vector<Point3>{{10, 6, 3}, {0, 6, 3}, {0, 3, 4.5f}, {10, 3, 4.5f}}}) {
                 Muro* m = aMano(a, "AC", MuroCubierta::codigo);
                 Coordenadas c;
                 c.reservar(static_cast<int>(v.size()));
                 for (std::size_t i = 0; i < v.size(); ++i) c.ponPunto(static_cast<int>(i), v[i].x, v[i].y, v[i].z);
                 m->ponVertices3D(c);
                 m->calcularCoordenadas();
                 faldones.push_back(m->dameNombre());
             }
             derivarForjados(*edificio, {p0});
             const std::string cubiertaB = conOrigen(b, "TECHO").at(0)->dameNombre();
             std::vector<std::string> r;
             for (const std::string& f : faldones)
                 r.push_back("B: " + cubiertaB + " se solapa con " + f + " en 15.00 m\xB2 de su techo.");
             for (const std::string& f : faldones)
                 r.push_back("B: la cubierta " + f + " de A est\xE1 en su techo en 15.00 m\xB2.");
             return r;
         }},
        {"cubierta a mano bajo una planta puesta despues",
         [&] {
             // What laying a floor over a roof of the slab tool left: the roof kept under the
             // room above, whose floor is an interior piece that names nobody.
             Planta* p0 = nuevaPlanta("P0", kRect10x6);
             Espacio* a = sala(p0, "A", kRect10x6);
             Planta* p1 = nuevaPlanta("P1", kRect10x6, 3, "P0");
             Espacio* c = sala(p1, "C", kRect10x6);
             derivarForjados(*edificio, {p0, p1});
             for (ObjetoBase* s : conOrigen(a, "TECHO")) U::quitar(*a, s);
             for (ObjetoBase* s : conOrigen(c, "SUELO")) U::quitar(*c, s);
             Muro* losa = aMano(a, "AF", 3);
             colocar(losa, kRect10x6, 3);
             ObjetoBase* suelo = c->crearSueloInterior();
             U::calcular(suelo);
             return std::vector<std::string>{
                 "A: la cubierta " + losa->dameNombre() + " est\xE1 debajo de C en 60.00 m\xB2.",
                 "C: el forjado " + suelo->dameNombre() + " est\xE1 encima de A sin nombrarlo en 60.00 m\xB2."};
         }},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        const auto caso = nuevoCaso();
        const std::vector<std::string> esperadas = c.preparar();
        EXPECT_EQ(faltas(), esperadas);
        dameFicheroLog()->inicializar();
        edificio->comprobar();
        EXPECT_FALSE(dameFicheroLog()->esCorrecto());
        const std::vector<std::string> log = dameFicheroLog()->dameMensajes();
        for (const std::string& f : esperadas)
            EXPECT_NE(std::find_if(log.begin(), log.end(), [&](const std::string& m) { return m.find(f) != std::string::npos; }),
                      log.end())
                << f;
    }
}

// Shapes whose slabs follow the levels as well as the floor each floor is laid on, every side
// held once by what stands across: a mezzanine and the storey over it laid on the same floor
// as the double-height room they stand in (in either order in the file) makes the slab
// between them and no roof under the storey; the room's ceiling is the mezzanine's floor
// where it stands, the storey's elsewhere. The shapes laid on one floor are as before.
TEST_F(DerivacionForjadosTest, LoQueSeApoyaPorSuNivel) {
    using Caras = std::map<std::string, std::map<std::string, double>>;
    const DerivacionForjadosTest::Puntos k10x10 = {{0, 0}, {10, 0}, {10, 10}, {0, 10}};
    const DerivacionForjadosTest::Puntos k4x4 = {{0, 0}, {4, 0}, {4, 4}, {0, 4}};
    struct Caso {
        const char* nombre;
        std::function<void()> preparar;
        Caras caras;   // by space: "techo" and "suelo"
    };
    const auto entreplanta = [&](bool plantaPrimero, bool conPlanta) {
        Planta* p0 = nuevaPlanta("P0", k10x10);
        sala(p0, "A", k10x10, 5);
        const auto alta = [&] {
            if (!conPlanta) return;
            Planta* p2 = nuevaPlanta("P2", k10x10, 5, "P0");
            sala(p2, "B", k10x10);
        };
        if (plantaPrimero) alta();
        Planta* pm = nuevaPlanta("PM", k4x4, 2.5f, "P0");
        sala(pm, "M", k4x4, 2.5f);
        if (!plantaPrimero) alta();
    };
    const Caso casos[] = {
        {"entreplanta bajo una planta",
         [&] { entreplanta(false, true); },
         {{"A", {{"techo", 100}}}, {"M", {{"techo", 16}, {"suelo", 16}}}, {"B", {{"suelo", 100}}}}},
        {"planta escrita antes que la entreplanta",
         [&] { entreplanta(true, true); },
         {{"A", {{"techo", 100}}}, {"M", {{"techo", 16}, {"suelo", 16}}}, {"B", {{"suelo", 100}}}}},
        {"entreplanta sin nada encima",
         [&] { entreplanta(false, false); },
         {{"A", {{"techo", 16}}}, {"M", {{"suelo", 16}}}}},
        {"planta que vuela sobre la de abajo",
         [&] {
             Planta* p0 = nuevaPlanta("P0", kRect10x6);
             sala(p0, "A", kRect10x6);
             const DerivacionForjadosTest::Puntos vuela = {{-2, 0}, {10, 0}, {10, 6}, {-2, 6}};
             Planta* p1 = nuevaPlanta("P1", vuela, 3, "P0");
             sala(p1, "C", vuela);
         },
         {{"A", {{"techo", 60}}}, {"C", {{"suelo", 60}}}}},
        {"dos torres sobre un zocalo",
         [&] {
             Planta* p0 = nuevaPlanta("P0", {{0, 0}, {20, 0}, {20, 10}, {0, 10}});
             sala(p0, "A", {{0, 0}, {20, 0}, {20, 10}, {0, 10}});
             Planta* t1 = nuevaPlanta("T1", {{0, 0}, {8, 0}, {8, 10}, {0, 10}}, 3, "P0");
             sala(t1, "T1_A", {{0, 0}, {8, 0}, {8, 10}, {0, 10}});
             Planta* t2 = nuevaPlanta("T2", {{12, 0}, {20, 0}, {20, 10}, {12, 10}}, 3, "P0");
             sala(t2, "T2_A", {{12, 0}, {20, 0}, {20, 10}, {12, 10}});
         },
         {{"A", {{"techo", 160}}}, {"T1_A", {{"suelo", 80}}}, {"T2_A", {{"suelo", 80}}}}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        const auto caso = nuevoCaso();
        c.preparar();
        std::vector<Planta*> plantas;
        for (int i = 0; i < edificio->dameNumeroHijos(); ++i)
            if (auto* p = dynamic_cast<Planta*>(edificio->dameHijo(i))) plantas.push_back(p);
        derivarForjados(*edificio, plantas);
        EXPECT_EQ(faltas(), std::vector<std::string>{});
        // The interior area of each side (the rest is a roof, the ground or an exposed floor),
        // and no interior piece that names nobody.
        Caras interiores;
        for (Espacio* e : piezas::espaciosDe(*edificio))
            for (const bool techo : {true, false}) {
                const auto area = cara(e, techo);
                if (area.count("5")) interiores[e->dameNombre()][techo ? "techo" : "suelo"] = area.at("5");
                for (ObjetoBase* o : conOrigen(e, techo ? "TECHO" : "SUELO", 5))
                    EXPECT_NE(txt(o, "Vecino"), "") << o->dameNombre();
            }
        EXPECT_EQ(interiores, c.caras);
        // No floor holds a slab of the floor below that another floor holds too, as the plan
        // editor asks before it lays one.
        for (Planta* p : plantas)
            if (Planta* abajo = piezas::plantaDebajo(*edificio, *p)) {
                std::vector<Espacio*> propios;
                for (int i = 0; i < p->dameNumeroHijos(); ++i)
                    if (auto* e = dynamic_cast<Espacio*>(p->dameHijo(i))) propios.push_back(e);
                const auto solape = otraPlantaSobre(propios, p->dameNombre(), *abajo);
                EXPECT_FALSE(solape) << textoPlantasSobre(*solape);
            }
        // One road or another, a floor at a time: nothing changes.
        const std::vector<std::string> antes = superficies();
        for (Planta* p : plantas) EXPECT_EQ(derivarForjados(*edificio, {p}).cambios, 0) << p->dameNombre();
        EXPECT_EQ(superficies(), antes);
        EXPECT_EQ(guion.numeroMensajes(), 0u) << (guion.numeroMensajes() ? guion.ultimoMensaje().texto : "");
    }
}

}  // namespace
}  // namespace prueba
