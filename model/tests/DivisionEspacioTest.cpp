// Splitting a space along a line: outlines, walls, windows, partitions and floors of
// both pieces, also for spaces placed with an origin, an azimuth and a rotated building.
#include "EntornoSuperficies.h"
#include "model/UtilSuperficies.h"
#include "model/Ventana.h"

#include <set>

namespace prueba {
namespace {

class DivisionEspacioTest : public EntornoSuperficies {
protected:
    // The square of the worked example on a floor of its own size.
    Espacio* cuadrado() {
        Planta* p = nuevaPlanta("P1", {{0, 0}, {4, 0}, {4, 4}, {0, 4}});
        return nuevoEspacio(p, "S", {{0, 0}, {4, 0}, {4, 4}, {0, 4}});
    }
    Planta* plantaDe(Espacio* e) { return dynamic_cast<Planta*>(e->damePadre()); }
};

TEST_F(DivisionEspacioTest, EjemploEnAmbosSentidos) {
    for (bool invertida : {false, true}) {
        SCOPED_TRACE(invertida);
        const auto caso = nuevoCaso();
        Espacio* s = cuadrado();
        Puntos l = {{2, 0}, {2, 4}};
        if (invertida) std::reverse(l.begin(), l.end());
        Espacio* n = s->dividir(*linea(l));
        ASSERT_NE(n, nullptr);
        EXPECT_EQ(n->dameNombre(), "P1_E01");
        mismosPuntos(vertices(s), {{2, 0}, {2, 4}, {0, 4}, {0, 0}});
        mismosPuntos(vertices(n), {{2, 4}, {2, 0}, {4, 0}, {4, 4}});
        EXPECT_FLOAT_EQ(realDe(n, "Altura"), 3);
    }
}

TEST_F(DivisionEspacioTest, DeVerticeAVertice) {
    Espacio* s = cuadrado();
    Espacio* n = s->dividir(*linea({{4, 0}, {0, 4}}));
    ASSERT_NE(n, nullptr);
    mismosPuntos(vertices(s), {{4, 0}, {0, 4}, {0, 0}});
    mismosPuntos(vertices(n), {{0, 4}, {4, 0}, {4, 4}});
}

TEST_F(DivisionEspacioTest, MismoLado) {
    Espacio* s = cuadrado();
    s->generarMuros();
    Espacio* n = s->dividir(*linea({{1, 0}, {1, 1}, {3, 1}, {3, 0}}));
    ASSERT_NE(n, nullptr);
    mismosPuntos(vertices(s), {{0, 0}, {1, 0}, {1, 1}, {3, 1}, {3, 0}, {4, 0}, {4, 4}, {0, 4}});
    mismosPuntos(vertices(n), {{3, 0}, {3, 1}, {1, 1}, {1, 0}});
    // S: the old walls renumbered past the notch, the two pieces of the cut edge; N: the
    // partitions along the line and the closing wall on the old edge. Each its ground floor
    // and, with nothing above, its roof.
    EXPECT_EQ(resumen(s), (std::vector<std::string>{"3:ESPCO-V1", "3:ESPCO-V5", "3:ESPCO-V6", "3:ESPCO-V7",
                                                    "3:ESPCO-V8", "3:TECHO", "6:SUELO"}));
    EXPECT_EQ(resumen(n), (std::vector<std::string>{"3:ESPCO-V4", "3:TECHO", "5:ESPCO-V1:S", "5:ESPCO-V2:S",
                                                    "5:ESPCO-V3:S", "6:SUELO"}));
}

TEST_F(DivisionEspacioTest, LineaRechazadaNoCambiaNada) {
    struct Caso {
        const char* nombre;
        Puntos linea;
        float radio;
    };
    const Caso casos[] = {
        {"extremo dentro", {{2, 0}, {2, 2.5f}}, 0.5f},
        // With a small selection radius an end can lie inside the edge yet 0.15 m from a vertex.
        {"muesca junto a un vertice", {{1, 0}, {1, 1}, {3.85f, 1}, {3.85f, 0}}, 0.1f},
        // A line along the outline cuts off no area: a piece of two vertices, or of none.
        {"un lado entero", {{0, 0}, {4, 0}}, 0.5f},
        {"un lado entero al reves", {{4, 0}, {0, 0}}, 0.5f},
        {"de un vertice a la mitad de su lado", {{4, 0}, {2, 0}}, 0.5f},
        {"dentro de un lado", {{1, 0}, {3, 0}}, 0.5f},
        {"quebrada sobre un lado", {{0, 0}, {2, 0}, {4, 0}}, 0.5f},
        {"muesca sin area", {{1, 0}, {2, 0}, {3, 0}}, 0.5f},
    };
    for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    const auto caso = nuevoCaso();
    Defectos::dameInstancia()->RadioSeleccion = c.radio;
    Espacio* s = cuadrado();
    s->generarMuros();
    const auto antes = resumen(s);
    EXPECT_EQ(s->dividir(*linea(c.linea)), nullptr);
    EXPECT_EQ(guion.ultimoMensaje().texto,
              "La l\xEDnea definida no es v\xE1lida.Debe tener sus extremos en el contorno del espacio a cortar");
    EXPECT_EQ(plantaDe(s)->dameNumeroHijos(), 1);
    EXPECT_EQ(resumen(s), antes);
    mismosPuntos(vertices(s), {{0, 0}, {4, 0}, {4, 4}, {0, 4}});
    }
}

// The worked example with walls and windows: which wall goes where.
TEST_F(DivisionEspacioTest, MurosYVentanasDelEjemplo) {
    Espacio* s = cuadrado();
    s->generarMuros();
    derivarForjados(*edificio, {plantaDe(s)});
    ObjetoBase* muro1 = conOrigen(s, "ESPCO-V1")[0];
    auto* contenedor = dynamic_cast<Contenedor*>(muro1);
    for (const char* x : {"1", "3"}) {
        const std::string nv = contenedor->crearVentana(muro1->dameNombre() + "_V", 0, 4);
        ObjetoBase* v = contenedor->buscarPorNombre(nv);
        v->ponTexto("X", x);
        v->ponTexto("Anchura", "0.5");
    }
    muro1->ponTexto("Construcci\xF3n", "C_VIEJA");
    Espacio* n = s->dividir(*linea({{2, 0}, {2, 4}}));
    ASSERT_NE(n, nullptr);
    EXPECT_EQ(resumen(s), (std::vector<std::string>{"3:ESPCO-V2", "3:ESPCO-V3", "3:ESPCO-V4", "3:TECHO",
                                                    "5:ESPCO-V1:P1_E01", "6:SUELO"}));
    EXPECT_EQ(resumen(n), (std::vector<std::string>{"3:ESPCO-V2", "3:ESPCO-V3", "3:ESPCO-V4", "3:TECHO", "6:SUELO"}));
    // The old wall of edge 1 stays in S on V0-A with the first window.
    ObjetoBase* enS = conOrigen(s, "ESPCO-V4")[0];
    EXPECT_EQ(enS, muro1);
    ASSERT_EQ(enS->dameNumeroHijos(), 1);
    EXPECT_FLOAT_EQ(realDe(enS->dameHijo(0), "X"), 1);
    EXPECT_NEAR(UtilSuperficies::longitudPlanta(enS), 2, 1e-4);
    // Its new piece in N carries the second window, 2 m further back, and the construction.
    ObjetoBase* trozo = conOrigen(n, "ESPCO-V2")[0];
    EXPECT_EQ(trozo->dameNombre().rfind("P1_E01_PE", 0), 0u);
    EXPECT_EQ(txt(trozo, "Construcci\xF3n"), "C_VIEJA");
    ASSERT_EQ(trozo->dameNumeroHijos(), 1);
    EXPECT_FLOAT_EQ(realDe(trozo->dameHijo(0), "X"), 1);
    EXPECT_EQ(trozo->dameHijo(0)->dameNombre().rfind(trozo->dameNombre() + "_V", 0), 0u);
    // The floors are rebuilt for both pieces, each 8 m2.
    EXPECT_NEAR(areaPlanta(conOrigen(s, "SUELO")[0]), 8, 1e-3);
    EXPECT_NEAR(areaPlanta(conOrigen(n, "SUELO")[0]), 8, 1e-3);
}

// A cut through a window or a door of a wall is refused with a message naming it, the
// floor left as it was: the split and the neighbour's wall cut at the cut's end would
// leave it sticking out of its wall. A cut at a window's side, or clear of windows, splits,
// every window whole on its piece, where it stood.
TEST_F(DivisionEspacioTest, CorteQueAtraviesaUnaVentana) {
    struct Hueco {
        const char* espacio;
        const char* lado;   // the wall holding it
        float x, anchura, y, altura;
    };
    struct Caso {
        const char* nombre;
        std::vector<Hueco> huecos;
        Puntos linea;
        const char* mensaje;   // {0}, {1}: the windows' names; null: the cut is taken
    };
    const Hueco ventana{"S", "ESPCO-V1", 1.5f, 1, 1, 1.2f};
    const char* unaVentana = "El corte atraviesa la ventana {0}: quedar\xED" "a partida entre los dos trozos "
                             "de su muro. No se divide: mueva la ventana o corte por otro punto.";
    const Caso casos[] = {
        {"ventana del lado donde empieza", {ventana}, {{2, 0}, {2, 4}}, unaVentana},
        {"ventana, linea al reves", {ventana}, {{2, 4}, {2, 0}}, unaVentana},
        {"puerta del lado donde acaba", {{"S", "ESPCO-V3", 1.5f, 1, 0, 2.1f}}, {{2, 0}, {2, 4}}, unaVentana},
        {"dos a la vez", {ventana, {"S", "ESPCO-V3", 1.8f, 0.8f, 0, 2.1f}}, {{2, 0}, {2, 4}},
         "El corte atraviesa las ventanas {0} y {1}: quedar\xED" "an partidas entre los dos "
         "trozos de sus muros. No se divide: mueva las ventanas o corte por otro punto."},
        {"muesca, segundo corte", {{"S", "ESPCO-V1", 2.5f, 1, 1, 1.2f}}, {{1, 0}, {1, 1}, {3, 1}, {3, 0}}, unaVentana},
        {"puerta de la particion del vecino", {{"V", "ESPCO-V4", 1.5f, 1, 0, 2.1f}}, {{0, 2}, {4, 2}}, unaVentana},
        {"ventana que acaba en el corte", {{"S", "ESPCO-V1", 1, 1, 1, 1.2f}}, {{2, 0}, {2, 4}}, nullptr},
        {"ventana que empieza en el corte", {{"S", "ESPCO-V1", 2, 1, 1, 1.2f}}, {{2, 0}, {2, 4}}, nullptr},
        {"puerta que empieza en el corte, al reves", {{"S", "ESPCO-V3", 2, 1, 0, 2.1f}}, {{2, 4}, {2, 0}}, nullptr},
        {"puerta del vecino que acaba en el corte", {{"V", "ESPCO-V4", 1, 1, 0, 2.1f}}, {{0, 2}, {4, 2}}, nullptr},
        {"muesca entre dos ventanas", {{"S", "ESPCO-V1", 0.2f, 0.8f, 1, 1.2f}, {"S", "ESPCO-V1", 3, 0.5f, 1, 1.2f}},
         {{1, 0}, {1, 1}, {3, 1}, {3, 0}}, nullptr},
        {"lejos de las ventanas", {{"S", "ESPCO-V1", 0.4f, 1, 1, 1.2f}, {"V", "ESPCO-V4", 3, 0.8f, 0, 2.1f}},
         {{2, 0}, {2, 4}}, nullptr},
    };
    // A window: its name, width and plan ends, where it stands.
    struct Sitio {
        std::string nombre;
        float anchura, x0, y0, x1, y1, largoMuro, xEnMuro;
    };
    const auto sitios = [](Planta* p) {
        std::vector<Sitio> r;
        for (int i = 0; i < p->dameNumeroHijos(); ++i)
            for (int j = 0; j < p->dameHijo(i)->dameNumeroHijos(); ++j) {
                auto* w = dynamic_cast<Muro*>(p->dameHijo(i)->dameHijo(j));
                for (int k = 0; w && k < w->dameNumeroHijos(); ++k) {
                    ObjetoBase* v = w->dameHijo(k);
                    float a0, b0, c0, a1, b1, c1;
                    w->dameVertice(0, a0, b0, c0);
                    w->dameVertice(1, a1, b1, c1);
                    const float l = std::hypot(a1 - a0, b1 - b0), x = realDe(v, "X"), ancho = realDe(v, "Anchura");
                    r.push_back({v->dameNombre(), ancho, a0 + x * (a1 - a0) / l, b0 + x * (b1 - b0) / l,
                                 a0 + (x + ancho) * (a1 - a0) / l, b0 + (x + ancho) * (b1 - b0) / l, l, x});
                }
            }
        return r;
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        const auto caso = nuevoCaso();
        Planta* p = nuevaPlanta("P1", {{0, 0}, {8, 0}, {8, 4}, {0, 4}});
        Espacio* s = nuevoEspacio(p, "S", {{0, 0}, {4, 0}, {4, 4}, {0, 4}});
        Espacio* v = nuevoEspacio(p, "V", {{4, 0}, {8, 0}, {8, 4}, {4, 4}});
        s->generarMurosYParticiones(true);
        v->generarMurosYParticiones(true);
        v->emparejarParticionesVerticales({"S"});
        s->emparejarParticionesVerticales({"V"});
        derivar({p});
        std::string mensaje = c.mensaje ? c.mensaje : "";
        for (const Hueco& h : c.huecos) {
            const auto muros = conOrigen(h.espacio == std::string("S") ? s : v, h.lado);
            ASSERT_EQ(muros.size(), 1u);
            auto* muro = dynamic_cast<Contenedor*>(muros[0]);
            ObjetoBase* hueco = muro->buscarPorNombre(muro->crearVentana(muros[0]->dameNombre() + "_V", 0, 4));
            ASSERT_NE(hueco, nullptr);
            const std::string marca = "{" + std::to_string(&h - c.huecos.data()) + "}";
            if (const std::size_t i = mensaje.find(marca); i != std::string::npos)
                mensaje.replace(i, marca.size(), hueco->dameNombre());
            for (auto [clave, valor] : {std::pair{"X", h.x}, {"Anchura", h.anchura}, {"Y", h.y}, {"Altura", h.altura}})
                hueco->ponTexto(clave, std::to_string(valor));
        }
        const auto resumenS = resumen(s), resumenV = resumen(v);
        const Puntos verticesS = vertices(s), verticesV = vertices(v);
        const std::vector<Sitio> antes = sitios(p);
        ASSERT_EQ(antes.size(), c.huecos.size());
        guion.vaciar();

        Espacio* n = s->dividir(*linea(c.linea));

        if (c.mensaje) {
            EXPECT_EQ(n, nullptr);
            ASSERT_EQ(guion.numeroMensajes(), 1u);
            EXPECT_EQ(guion.ultimoMensaje().texto, mensaje);
            EXPECT_EQ(p->dameNumeroHijos(), 2);
            EXPECT_EQ(resumen(s), resumenS);
            EXPECT_EQ(resumen(v), resumenV);
            mismosPuntos(vertices(s), verticesS);
            mismosPuntos(vertices(v), verticesV);
        } else {
            ASSERT_NE(n, nullptr) << guion.ultimoMensaje().texto;
        }
        // Every window whole, within its wall, where it stood.
        const std::vector<Sitio> despues = sitios(p);
        ASSERT_EQ(despues.size(), antes.size());
        for (const Sitio& d : despues) {
            SCOPED_TRACE(d.nombre);
            EXPECT_GE(d.xEnMuro, -1e-4f);
            EXPECT_LE(d.xEnMuro + d.anchura, d.largoMuro + 1e-3f);
            const auto igual = [&](const Sitio& a) {
                const auto cerca = [](float u, float w) { return std::fabs(u - w) < 1e-3f; };
                return cerca(a.anchura, d.anchura) && cerca(a.x0, d.x0) && cerca(a.y0, d.y0) && cerca(a.x1, d.x1) &&
                       cerca(a.y1, d.y1);
            };
            EXPECT_TRUE(std::any_of(antes.begin(), antes.end(), igual));
        }
    }
}

// The same split on a space placed with an origin and an azimuth, in a rotated and
// shifted building: the outlines stay in their own frames.
TEST_F(DivisionEspacioTest, MarcoGiradoYDesplazado) {
    colocarEdificio(30, 5, -2);
    Planta* p = nuevaPlanta("P1", {{-50, -50}, {50, -50}, {50, 50}, {-50, 50}});
    pol("S_Pol", {{0, 0}, {4, 0}, {4, 4}, {0, 4}});
    Espacio* s = espacio(p, "S", "S_Pol");
    s->ponTexto("Altura", "3");
    s->ponTexto("X", "2");
    s->ponTexto("Y", "1");
    s->ponTexto("Azimuth", "90");
    s->calcularPosicion();
    const Puntos c = contorno(s);
    ASSERT_EQ(c.size(), 4u);
    // The frames really differ: the outline's (4, 0) is far from its absolute place.
    ASSERT_GT(std::hypot(c[1].first - 4, c[1].second), 1);
    // Absolute ends: halfway along edges 1 and 3.
    const std::pair<float, float> a{(c[0].first + c[1].first) / 2, (c[0].second + c[1].second) / 2};
    const std::pair<float, float> b{(c[2].first + c[3].first) / 2, (c[2].second + c[3].second) / 2};
    for (bool invertida : {false, true}) {
        SCOPED_TRACE(invertida);
        if (invertida) {
            // Start again from the whole square.
            Poligono* ps = dameBdPoligonos()->buscarPoligono("S_Pol");
            ps->ponEntero("nVertices", 4);
            const float v[4][2] = {{0, 0}, {4, 0}, {4, 4}, {0, 4}};
            for (int i = 0; i < 4; ++i) {
                ps->ponVertice("X", i, v[i][0]);
                ps->ponVertice("Y", i, v[i][1]);
            }
            for (int i = p->dameNumeroHijos() - 1; i >= 0; --i)
                if (p->dameHijo(i) != s) p->eliminarHijo(p->dameHijo(i));
            s->calcularPosicion();
        }
        Espacio* n = s->dividir(*linea(invertida ? Puntos{b, a} : Puntos{a, b}));
        ASSERT_NE(n, nullptr);
        mismosPuntos(vertices(s), {{2, 0}, {2, 4}, {0, 4}, {0, 0}});
        mismosPuntos(contorno(s), {a, b, c[3], c[0]});
        mismosPuntos(contorno(n), {b, a, c[1], c[2]});
        EXPECT_NEAR(n->dameArea() + s->dameArea(), 16, 1e-3);
        // N has no placement of its own: its outline is the building frame before the
        // building's rotation and shift, not the absolute points.
        EXPECT_GT(std::hypot(vertices(n)[0].first - b.first, vertices(n)[0].second - b.second), 1);
        mismosPuntos(enElSitio(vertices(n), 30, 5, -2), contorno(n));
    }
}

TEST_F(DivisionEspacioTest, VecinosRecibenElPuntoYSeReenlazan) {
    Planta* p = nuevaPlanta("P1", {{0, 0}, {8, 0}, {8, 4}, {0, 4}});
    Espacio* s = nuevoEspacio(p, "S", {{0, 0}, {4, 0}, {4, 4}, {0, 4}});
    Espacio* v = nuevoEspacio(p, "V", {{4, 0}, {8, 0}, {8, 4}, {4, 4}});
    s->generarMurosYParticiones(true);
    v->generarMurosYParticiones(true);
    v->emparejarParticionesVerticales({"S"});
    ASSERT_EQ(resumen(v), (std::vector<std::string>{"3:ESPCO-V1", "3:ESPCO-V2", "3:ESPCO-V3", "5:ESPCO-V4:S"}));
    // A horizontal cut from the outline to the shared edge: (4, 2) falls inside V's edge 4.
    Espacio* n = s->dividir(*linea({{0, 2}, {4, 2}}));
    ASSERT_NE(n, nullptr);
    mismosPuntos(vertices(v), {{4, 0}, {8, 0}, {8, 4}, {4, 4}, {4, 2}});
    // V's partition on edge 4 keeps its first part; the second part is a new partition
    // on edge 5 facing the split space. The part of V's wall facing the new space now
    // names it.
    const auto r = resumen(v);
    EXPECT_EQ(std::count(r.begin(), r.end(), "5:ESPCO-V4:S") + std::count(r.begin(), r.end(), "5:ESPCO-V4:P1_E01"),
              1);
    EXPECT_EQ(std::count(r.begin(), r.end(), "5:ESPCO-V5:S") + std::count(r.begin(), r.end(), "5:ESPCO-V5:P1_E01"),
              1);
    std::set<std::string> vecinos;
    for (ObjetoBase* w : conOrigen(v, "ESPCO-V4")) vecinos.insert(txt(w, "Vecino"));
    for (ObjetoBase* w : conOrigen(v, "ESPCO-V5")) vecinos.insert(txt(w, "Vecino"));
    EXPECT_EQ(vecinos, (std::set<std::string>{"S", "P1_E01"}));
}


// A split floor under another floor: the floors above are rebuilt against both pieces,
// then the pieces' ceilings.
TEST_F(DivisionEspacioTest, ConPlantaEncima) {
    Planta* p0 = nuevaPlanta("P1", {{0, 0}, {4, 0}, {4, 4}, {0, 4}});
    Espacio* s = nuevoEspacio(p0, "S", {{0, 0}, {4, 0}, {4, 4}, {0, 4}});
    Planta* p1 = nuevaPlanta("P2", {{0, 0}, {4, 0}, {4, 4}, {0, 4}}, 3, "P1");
    Espacio* u = nuevoEspacio(p1, "U", {{0, 0}, {4, 0}, {4, 4}, {0, 4}});
    s->generarMuros();
    derivar({p1});
    ASSERT_EQ(resumen(u), (std::vector<std::string>{"3:TECHO", "5:SUELO:S"}));
    Espacio* n = s->dividir(*linea({{2, 0}, {2, 4}}));
    ASSERT_NE(n, nullptr);
    EXPECT_EQ(resumen(u), (std::vector<std::string>{"3:TECHO", "5:SUELO:P1_E01", "5:SUELO:S"}));
    EXPECT_TRUE(conOrigen(s, "TECHO").empty());
    EXPECT_TRUE(conOrigen(n, "TECHO").empty());
    for (ObjetoBase* f : conOrigen(u, "SUELO")) EXPECT_NEAR(areaPlanta(f), 8, 1e-3);
}

// A Trombe wall holding B gives its piece back to S as a Trombe wall; a surface placed
// by its own vertices stays in S with one message.
TEST_F(DivisionEspacioTest, TrombeYCerramientoEspecial) {
    Espacio* s = cuadrado();
    s->ponEntero("Contorno", 2);
    dynamic_cast<Muro*>(s->crearSuperficie("ParedTrombe", 41))->calcularCoordenadas();
    const std::string ne = s->crearHijoNombreUnico("S_Especial", 8);
    ObjetoBase* especial = s->buscarPorNombre(ne);
    ASSERT_NE(especial, nullptr);
    especial->ponTexto("Origen", "Ninguno");
    guion.vaciar();
    Espacio* n = s->dividir(*linea({{2, 0}, {2, 4}}));
    ASSERT_NE(n, nullptr);
    const auto trombeS = conOrigen(s, "ESPCO-V2", 41);
    ASSERT_EQ(trombeS.size(), 1u);
    EXPECT_EQ(trombeS[0]->dameNombre().rfind("S_MT", 0), 0u);
    EXPECT_EQ(conOrigen(n, "ESPCO-V4", 41).size(), 1u);
    EXPECT_EQ(s->buscarPorNombre(ne), especial);
    int avisos = 0;
    for (const auto& m : guion.dameMensajes())
        if (m.texto.rfind("El Espacio que va a dividir contiene cerramientos especiales", 0) == 0) ++avisos;
    EXPECT_EQ(avisos, 1);
}

}  // namespace
}  // namespace prueba
