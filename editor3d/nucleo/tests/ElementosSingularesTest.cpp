// The singular-element and slab tools of the 3D editor over the model: which picked
// sphere a press enters, who owns the element, the repeated-vertex rule, the 30-vertex
// warnings, finishing, and slabs equal to a space by kind.
#include "editor3d/nucleo/ElementosSingulares.h"

#include "common/Version.h"
#include "model/BuildingShade.h"
#include "model/MuroCubierta.h"
#include "model/bdBuildingShades.h"
#include "model/bdPoligonos.h"
#include "model/tests/EntornoSuperficies.h"

namespace prueba {
namespace {

class ElementosSingulares : public EntornoSuperficies {
protected:
    static EsferaTocada esfera(float x, float y, float z, const std::string& espacio = "", int vertice = -1) {
        return {{x, y, z}, espacio, vertice};
    }
    // A press on one sphere.
    static VerticeElegido sobre(const ElementoEnCurso& curso, const EsferaTocada& t) {
        return elegirVerticeSingular(curso.puntos, {t});
    }
    // Area of a surface's absolute vertices in 3D (Newell's normal).
    static double area3D(ObjetoBase* s) {
        auto* m = dynamic_cast<Muro*>(s);
        if (!m) return 0;
        double nx = 0, ny = 0, nz = 0;
        const auto& v = m->dameVertices3D();
        for (std::size_t i = 0; i < v.size(); ++i) {
            const auto& a = v[i];
            const auto& b = v[(i + 1) % v.size()];
            nx += double(a[1] - b[1]) * (a[2] + b[2]);
            ny += double(a[2] - b[2]) * (a[0] + b[0]);
            nz += double(a[0] - b[0]) * (a[1] + b[1]);
        }
        return std::sqrt(nx * nx + ny * ny + nz * nz) / 2;
    }
    static std::vector<ObjetoBase*> deTipo(ObjetoBase* e, int tipo) {
        std::vector<ObjetoBase*> r;
        for (int i = 0; i < e->dameNumeroHijos(); ++i)
            if (e->dameHijo(i)->dameTipo() == tipo) r.push_back(e->dameHijo(i));
        return r;
    }
    std::vector<std::string> textos() const {
        std::vector<std::string> r;
        for (const auto& m : guion.dameMensajes()) r.push_back(m.texto);
        return r;
    }
    const ElegirEspacio sinMenu = [](const std::vector<std::string>&) -> std::string {
        ADD_FAILURE() << "no menu expected";
        return "";
    };
};

const std::string kRepetido = "Ha seleccionado un v\xE9rtice repetido que no se a\xF1" "adir\xE1";
const std::string kNoValido =
    "No ha seleccionado un v\xE9rtice v\xE1lido.\n S\xF3lo v\xE9rtices de espacios y l\xEDneas 3D son v\xE1lidos";

// The hit spheres of one press, in candidate order: the last new centre is the point; a
// hit within 0.01 m of an entered point makes the press a repeat and stops storing.
TEST_F(ElementosSingulares, VerticeDeUnaPulsacion) {
    const std::vector<PuntoEspacial> entrados = {{0, 0, 3}, {6, 0, 3}};
    struct Caso {
        const char* nombre;
        std::vector<EsferaTocada> tocadas;
        std::optional<std::pair<float, float>> punto;   // x, y
        bool repetido;
        std::vector<std::string> espacios;
    };
    const Caso casos[] = {
        {"nada", {}, std::nullopt, false, {}},
        {"un vertice nuevo", {esfera(6, 4, 3, "E1", 2)}, std::pair{6.f, 4.f}, false, {"E1"}},
        {"un vertice ya entrado", {esfera(6, 0.005f, 3, "E1", 1)}, std::nullopt, true, {"E1"}},
        {"a dos centimetros", {esfera(6, 0.02f, 3, "E1", 1)}, std::pair{6.f, 0.02f}, false, {"E1"}},
        {"misma planta, otra altura", {esfera(6, 0, 0, "E1", 1)}, std::pair{6.f, 0.f}, false, {"E1"}},
        {"compartido por dos espacios", {esfera(6, 4, 3, "E1", 2), esfera(6, 4, 3, "E2", 3)}, std::pair{6.f, 4.f}, false,
         {"E1", "E2"}},
        {"repetido y luego nuevo", {esfera(0, 0, 3, "E1", 0), esfera(0, 4, 3, "E1", 3)}, std::nullopt, true, {"E1", "E1"}},
        {"nuevo y luego repetido", {esfera(0, 4, 3, "E1", 3), esfera(0, 0, 3, "E1", 0)}, std::pair{0.f, 4.f}, true,
         {"E1", "E1"}},
        {"extremo de linea 3D", {esfera(3, 2, 5)}, std::pair{3.f, 2.f}, false, {}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        const VerticeElegido v = elegirVerticeSingular(entrados, c.tocadas);
        ASSERT_EQ(v.punto.has_value(), c.punto.has_value());
        if (c.punto) {
            EXPECT_FLOAT_EQ(v.punto->x, c.punto->first);
            EXPECT_FLOAT_EQ(v.punto->y, c.punto->second);
        }
        EXPECT_EQ(v.repetido, c.repetido);
        EXPECT_EQ(v.espacios, c.espacios);
    }
}

// Hand-drawn slabs never refuse a repeat; the auxiliary spheres count only while the
// vertices and line ends gave nothing, the first set before the second.
TEST_F(ElementosSingulares, VerticeDeUnForjado) {
    const auto a1 = std::vector<EsferaTocada>{esfera(1, 1, 0)};
    const auto a2 = std::vector<EsferaTocada>{esfera(2, 2, 0)};
    EXPECT_FLOAT_EQ(elegirVerticeForjado({esfera(0, 0, 0, "E1", 0)}, a1, a2).punto->x, 0);
    EXPECT_FLOAT_EQ(elegirVerticeForjado({}, a1, a2).punto->x, 1);
    EXPECT_FLOAT_EQ(elegirVerticeForjado({}, {}, a2).punto->x, 2);
    EXPECT_FALSE(elegirVerticeForjado({}, {}, {}).punto);
}

// The owner: the only candidate; the menu of candidates; with none, the floor's only
// space for a singular element and the menu of all spaces otherwise.
TEST_F(ElementosSingulares, EspacioAsignado) {
    Planta* p = nuevaPlanta("P1", {{0, 0}, {10, 0}, {10, 4}, {0, 4}});
    nuevoEspacio(p, "E1", {{0, 0}, {6, 0}, {6, 4}, {0, 4}});
    Planta* q = nuevaPlanta("P2", {{0, 0}, {10, 0}, {10, 4}, {0, 4}}, 3, "P1");
    nuevoEspacio(q, "F1", {{0, 0}, {6, 0}, {6, 4}, {0, 4}});
    nuevoEspacio(q, "F2", {{6, 0}, {10, 0}, {10, 4}, {6, 4}});
    struct Caso {
        const char* nombre;
        Planta* planta;
        std::vector<std::string> candidatos;
        bool singular;
        std::string eleccion;
        std::vector<std::string> menu;   // empty: no menu
        std::string asignado;
    };
    const Caso casos[] = {
        {"un candidato", q, {"F2"}, true, "", {}, "F2"},
        {"dos candidatos", q, {"F1", "F2"}, true, "F2", {"F1", "F2"}, "F2"},
        {"menu cerrado", q, {"F1", "F2"}, true, "", {"F1", "F2"}, ""},
        {"esferas de suelo y de techo de un espacio", p, {"E1", "E1"}, true, "", {}, "E1"},
        {"dos espacios, cada uno dos veces", q, {"F1", "F2", "F1", "F2"}, true, "F1", {"F1", "F2"}, "F1"},
        {"linea, planta de un espacio", p, {}, true, "", {}, "E1"},
        {"linea, forjado en planta de un espacio", p, {}, false, "E1", {"E1"}, "E1"},
        {"linea, planta de dos espacios", q, {}, true, "F1", {"F1", "F2"}, "F1"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        VerticeElegido v;
        v.punto = PuntoEspacial{6, 0, 3};
        v.espacios = c.candidatos;
        std::vector<std::string> ofrecidos;
        const std::string asignado = asignarEspacio(v, *c.planta, c.singular, [&](const std::vector<std::string>& e) {
            ofrecidos = e;
            return c.eleccion;
        });
        EXPECT_EQ(asignado, c.asignado);
        EXPECT_EQ(ofrecidos, c.menu);
    }
}

// A roof drawn on the four top vertices of a 6 x 4 space: the element is made at the
// first press with the roof construction; a fifth press on an entered vertex is refused
// with its message and enters nothing; "Fin" triangulates it into two roofs whose areas
// add up to the rectangle's 24 m².
TEST_F(ElementosSingulares, CubiertaConVerticeRepetido) {
    Planta* p = nuevaPlanta("P1", {{0, 0}, {6, 0}, {6, 4}, {0, 4}});
    Espacio* e = nuevoEspacio(p, "E1", {{0, 0}, {6, 0}, {6, 4}, {0, 4}});
    ElementoEnCurso curso;
    const float esquinas[4][2] = {{0, 0}, {6, 0}, {6, 4}, {0, 4}};
    for (int i = 0; i < 4; ++i) {
        const auto t = esfera(esquinas[i][0], esquinas[i][1], 3, "E1", i);
        EXPECT_EQ(pulsarVerticeSingular(curso, *p, sobre(curso, t), false, sinMenu), ResultadoVertice::anadido);
    }
    ASSERT_NE(curso.elemento(), nullptr);
    EXPECT_EQ(curso.elemento()->dameTipo(), MuroCubierta::codigo);
    EXPECT_EQ(curso.elemento()->dameNombre().rfind("E1C", 0), 0u);
    EXPECT_EQ(txt(curso.elemento(), "Construcci\xF3n"), "C_CUBIERTA");
    EXPECT_EQ(curso.espacioAsignado, "E1");
    EXPECT_TRUE(guion.dameMensajes().empty());

    const auto repetida = esfera(6, 4.004f, 3, "E1", 2);
    EXPECT_EQ(pulsarVerticeSingular(curso, *p, sobre(curso, repetida), false, sinMenu), ResultadoVertice::repetido);
    EXPECT_EQ(guion.ultimoMensaje().texto, kRepetido);
    EXPECT_EQ(curso.elemento()->dameVertices3D().size(), 4u);
    EXPECT_EQ(pulsarVerticeSingular(curso, *p, elegirVerticeSingular(curso.puntos, {}), false, sinMenu),
              ResultadoVertice::noValido);
    EXPECT_EQ(guion.ultimoMensaje().texto, kNoValido);

    ASSERT_NE(terminarElementoSingular(curso, false), nullptr);
    EXPECT_EQ(curso.elemento(), nullptr);
    EXPECT_TRUE(curso.primerVertice);
    const std::vector<ObjetoBase*> cubiertas = deTipo(e, MuroCubierta::codigo);
    ASSERT_EQ(cubiertas.size(), 2u);
    double total = 0;
    for (ObjetoBase* c : cubiertas) {
        EXPECT_EQ(dynamic_cast<Muro*>(c)->dameVertices3D().size(), 3u);
        total += area3D(c);
    }
    EXPECT_NEAR(total, 24, 1e-4);
}

// An element finished over a 6 x 4 m space with a flat roof drawn by hand, 3 m high: one on
// the roof's corners, whole or cut into triangles, and a pitch over half of it are refused,
// naming the flat roof, and leave the space as it was; a gable standing on the roof's edge
// covers nothing and is made, as is a roof over a space without one. The flat roof the
// slabs made from the geometry gives way instead: the element is made, and the ceiling is
// held once, by the element and what is left of the flat roof around it.
TEST_F(ElementosSingulares, ElementoSobreElTechoDelEspacioNoSeDobla) {
    using Vertices = std::vector<PuntoEspacial>;
    const Vertices esquinas = {{0, 0, 3}, {6, 0, 3}, {6, 4, 3}, {0, 4, 3}};
    struct Caso {
        const char* nombre;
        bool conTecho, triangular;
        Vertices puntos;
        bool creado;
        bool techoAutomatico = false;
    };
    const Vertices mitad = {{0, 0, 3}, {6, 0, 3}, {6, 2, 4}, {0, 2, 4}};
    const Caso casos[] = {
        {"cubierta entera sobre el techo", true, false, esquinas, false},
        {"cubierta en triangulos sobre el techo", true, true, esquinas, false},
        {"faldon sobre medio techo", true, false, mitad, false},
        {"hastial sobre el borde del techo", true, false, {{0, 0, 3}, {6, 0, 3}, {3, 0, 4.5f}}, true},
        {"cubierta sobre un espacio sin techo", false, true, esquinas, true},
        {"cubierta entera sobre el techo automatico", true, false, esquinas, true, true},
        {"faldon sobre medio techo automatico", true, false, mitad, true, true},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        const auto caso = nuevoCaso();
        guion.vaciar();
        Defectos::dameInstancia()->Triangular = c.triangular;
        const Puntos rectangulo = {{0, 0}, {6, 0}, {6, 4}, {0, 4}};
        Planta* p = nuevaPlanta("P1", rectangulo);
        Espacio* e = nuevoEspacio(p, "E1", rectangulo);
        if (c.conTecho) {
            auto* techo = dynamic_cast<Muro*>(e->crearSuperficie("TechoExterior", 3));
            ASSERT_NE(techo, nullptr);
            // Named as the slab tool names a roof drawn by hand.
            if (!c.techoAutomatico) techo->ponNombre("E1F001");
            techo->calcularCoordenadas();
        }
        std::vector<std::string> antes;
        for (int i = 0; i < e->dameNumeroHijos(); ++i) antes.push_back(e->dameHijo(i)->dameNombre());
        ElementoEnCurso curso;
        for (const PuntoEspacial& v : c.puntos)
            ASSERT_EQ(pulsarVerticeSingular(curso, *p, sobre(curso, esfera(v.x, v.y, v.z, "E1")), false, sinMenu),
                      ResultadoVertice::anadido);
        Muro* hecho = terminarElementoSingular(curso, false);
        EXPECT_EQ(curso.elemento(), nullptr);
        if (c.creado) {
            EXPECT_NE(hecho, nullptr);
            EXPECT_TRUE(guion.dameMensajes().empty()) << textos().front();
            EXPECT_EQ(faltas(), std::vector<std::string>{});
            continue;
        }
        EXPECT_EQ(hecho, nullptr);
        std::vector<std::string> despues;
        for (int i = 0; i < e->dameNumeroHijos(); ++i) despues.push_back(e->dameHijo(i)->dameNombre());
        EXPECT_EQ(despues, antes);
        const std::string mensaje = guion.dameMensajes().empty() ? "" : guion.ultimoMensaje().texto;
        EXPECT_EQ(mensaje.rfind("No se crear\xE1 el elemento: ", 0), 0u) << mensaje;
        EXPECT_NE(mensaje.find(antes.back()), std::string::npos) << mensaje;
    }
}

// An element or a slab drawn in one room that reaches over the room beside it would hold
// that room's ceiling a second time: refused whole, naming the element, its room, the room
// it reaches and how much of it; nothing of it is left. One within its room is made.
TEST_F(ElementosSingulares, ElementoSobreOtroEspacioSeRechaza) {
    using Vertices = std::vector<PuntoEspacial>;
    struct Caso {
        const char* nombre;
        bool forjado, triangular;
        Vertices puntos;
        const char* sobre;   // null: made
    };
    const Vertices faldon = {{0, 0, 3}, {10, 0, 3}, {10, 3, 4.5f}, {0, 3, 4.5f}};
    const Caso casos[] = {
        {"faldon sobre los dos espacios", false, false, faldon, "B (15.00 m\xB2)"},
        {"faldon en triangulos sobre los dos espacios", false, true, faldon, "B (15.00 m\xB2)"},
        {"techo del util de forjados sobre los dos espacios", true, false,
         {{0, 0, 3}, {10, 0, 3}, {10, 6, 3}, {0, 6, 3}}, "B (30.00 m\xB2)"},
        {"faldon dentro de su espacio", false, false, {{0, 0, 3}, {5, 0, 3}, {5, 3, 4.5f}, {0, 3, 4.5f}}, nullptr},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        const auto caso = nuevoCaso();
        guion.vaciar();
        Defectos::dameInstancia()->Triangular = c.triangular;
        Planta* p = nuevaPlanta("P1", {{0, 0}, {10, 0}, {10, 6}, {0, 6}});
        Espacio* a = nuevoEspacio(p, "A", {{0, 0}, {5, 0}, {5, 6}, {0, 6}});
        Espacio* b = nuevoEspacio(p, "B", {{5, 0}, {10, 0}, {10, 6}, {5, 6}});
        const auto hijos = [&] {
            std::vector<std::string> r;
            for (Espacio* e : {a, b})
                for (int i = 0; i < e->dameNumeroHijos(); ++i) r.push_back(e->dameHijo(i)->dameNombre());
            return r;
        };
        const std::vector<std::string> antes = hijos();
        ElementoEnCurso curso;
        for (const PuntoEspacial& v : c.puntos) {
            const EsferaTocada t = esfera(v.x, v.y, v.z, "A");
            const ResultadoVertice r = c.forjado ? pulsarForjadoManual(curso, *p, 3, elegirVerticeForjado({t}, {}, {}), sinMenu)
                                                 : pulsarVerticeSingular(curso, *p, sobre(curso, t), false, sinMenu);
            ASSERT_EQ(r, ResultadoVertice::anadido);
        }
        const std::string nombre = curso.elemento() ? curso.elemento()->dameNombre() : "";
        ASSERT_NE(nombre, "");
        Muro* hecho = c.forjado ? terminarForjadoManual(curso, 3, true) : terminarElementoSingular(curso, false);
        if (!c.sobre) {
            EXPECT_NE(hecho, nullptr);
            EXPECT_EQ(textos(), std::vector<std::string>{});
            continue;
        }
        EXPECT_EQ(hecho, nullptr);
        EXPECT_EQ(hijos(), antes);
        ASSERT_EQ(guion.numeroMensajes(), 1u);
        EXPECT_EQ(guion.ultimoMensaje().titulo, "Error");
        EXPECT_EQ(guion.ultimoMensaje().texto, "No se crear\xE1 el elemento " + nombre +
                                                   " de A, dibujado a mano: quedar\xED" "a tambi\xE9n sobre " + c.sobre +
                                                   ". Dibuje un elemento en cada espacio.");
    }
}

// The same repeated vertex goes in again on a hand-drawn slab, which is of its kind's
// class with its construction.
TEST_F(ElementosSingulares, ForjadoManualConVerticeRepetido) {
    struct Caso {
        int tipo, codigo;
        const char* construccion;
        const char* paramento;
    } casos[] = {
        {1, 6, "C_CUBIERTA", ""}, {2, 5, "C_TABIQUE", ""},  {3, 3, "C_FORJADO", ""},
        {7, 5, "C_TABIQUE", "ADIABATICO"}, {8, 5, "C_TABIQUE", "ADIABATICO"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.tipo);
        const auto caso = nuevoCaso();
        Planta* p = nuevaPlanta("P1", {{0, 0}, {6, 0}, {6, 4}, {0, 4}});
        nuevoEspacio(p, "E1", {{0, 0}, {6, 0}, {6, 4}, {0, 4}});
        ElementoEnCurso curso;
        const auto t = esfera(6, 4, 0, "E1", 2);
        for (int i = 0; i < 2; ++i)
            EXPECT_EQ(pulsarForjadoManual(curso, *p, c.tipo, elegirVerticeForjado({t}, {}, {}), sinMenu),
                      ResultadoVertice::anadido);
        ASSERT_NE(curso.elemento(), nullptr);
        EXPECT_EQ(curso.puntos.size(), 2u);
        EXPECT_EQ(curso.elemento()->dameTipo(), c.codigo);
        EXPECT_EQ(curso.elemento()->dameNombre().rfind("E1F", 0), 0u);
        EXPECT_EQ(txt(curso.elemento(), "Construcci\xF3n"), c.construccion);
        EXPECT_EQ(txt(curso.elemento(), "TipoParamento") == "ADIABATICO", std::string(c.paramento) == "ADIABATICO");
        EXPECT_TRUE(guion.dameMensajes().empty());
    }
}

// A hand-drawn slab finished by "Fin" or by a new kind takes its kind's reference
// construction in edition 7 (not when "Igual al Espacio" finishes it), keeps kinds 7 and
// 8 adiabatic; one of two vertices, of three on one line (no area), of vertices up a wall
// (not flat) or of corners picked crosswise (its outline crossing itself) is refused by "Fin"
// with its message and dropped silently otherwise.
TEST_F(ElementosSingulares, ForjadoManualTerminado) {
    struct Caso {
        int edicion, tipo, vertices;
        bool porFin, referencia;
        const char* construccion;   // null: the slab is gone
        FinForjado fin;
        int forma = 0;              // the vertices picked: 0 the corners, 1 along one edge, 2 up a wall,
                                    // 3 the corners crosswise, 4 a triangle begun along one edge
    };
    const Caso casos[] = {
        {7, 2, 4, true, true, "LAY_referencia_Forjado", FinForjado::terminado},
        {7, 3, 4, true, true, "LAY_referencia_Cubierta", FinForjado::terminado},
        {7, 4, 4, false, true, "LAY_referencia_CTerreno", FinForjado::terminado},
        {7, 8, 4, false, true, "LAY_referencia_Forjado", FinForjado::terminado},
        {7, 3, 4, false, false, "C_FORJADO", FinForjado::terminado},
        {0, 2, 4, true, true, "C_TABIQUE", FinForjado::terminado},
        {0, 7, 3, true, true, "C_TABIQUE", FinForjado::terminado},
        {7, 2, 2, true, true, nullptr, FinForjado::incorrecto},
        {7, 2, 2, false, true, nullptr, FinForjado::incorrecto},
        {7, 2, 0, true, true, nullptr, FinForjado::sinPendiente},
        {7, 3, 3, true, true, nullptr, FinForjado::incorrecto, 1},
        {0, 6, 3, false, true, nullptr, FinForjado::incorrecto, 1},
        {7, 8, 4, true, true, nullptr, FinForjado::incorrecto, 2},
        {7, 8, 4, true, true, nullptr, FinForjado::incorrecto, 3},
        {0, 2, 4, true, true, "C_TABIQUE", FinForjado::terminado, 4},
    };
    struct Restaurar {
        ~Restaurar() { dameVersion().ponCodigoVersion(0); }
    } restaurar;
    const EsferaTocada esquinas[] = {esfera(0, 0, 0, "E1", 0), esfera(6, 0, 0, "E1", 1), esfera(6, 4, 0, "E1", 2),
                                     esfera(0, 4, 0, "E1", 3)};
    const EsferaTocada enLinea[] = {esfera(0, 0, 0, "E1", 0), esfera(3, 0, 0), esfera(6, 0, 0, "E1", 1)};
    const EsferaTocada enPared[] = {esfera(0, 0, 0, "E1", 0), esfera(6, 0, 0, "E1", 1), esfera(6, 0, 3), esfera(0, 0, 3)};
    const EsferaTocada cruzadas[] = {esquinas[0], esquinas[2], esquinas[1], esquinas[3]};
    const EsferaTocada triangulo[] = {esquinas[0], esfera(3, 0, 0), esquinas[1], esquinas[2]};
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::to_string(c.edicion) + " tipo " + std::to_string(c.tipo) + " vertices " +
                     std::to_string(c.vertices) + (c.porFin ? " Fin" : " tipo nuevo") + " forma " + std::to_string(c.forma));
        const auto caso = nuevoCaso();
        dameVersion().ponCodigoVersion(c.edicion);
        Planta* p = nuevaPlanta("P1", {{0, 0}, {6, 0}, {6, 4}, {0, 4}});
        Espacio* e1 = nuevoEspacio(p, "E1", {{0, 0}, {6, 0}, {6, 4}, {0, 4}});
        ElementoEnCurso curso;
        for (int i = 0; i < c.vertices; ++i)
            pulsarForjadoManual(curso, *p, c.tipo, elegirVerticeForjado({c.forma == 1   ? enLinea[i]
                                                        : c.forma == 2 ? enPared[i]
                                                        : c.forma == 3 ? cruzadas[i]
                                                        : c.forma == 4 ? triangulo[i]
                                                                       : esquinas[i]},
                                                       {}, {}),
                                sinMenu);
        ASSERT_EQ(curso.puntos.size(), static_cast<std::size_t>(c.vertices));
        const std::string nombre = curso.elemento() ? curso.elemento()->dameNombre() : "";
        guion.vaciar();
        if (c.porFin) {
            EXPECT_EQ(finForjadoManual(curso, c.tipo), c.fin);
        } else {
            terminarForjadoManual(curso, c.tipo, c.referencia);
        }
        EXPECT_EQ(curso.elemento(), nullptr);
        const bool avisado = c.porFin && c.fin == FinForjado::incorrecto;
        ASSERT_EQ(guion.numeroMensajes(), avisado ? 1u : 0u);
        if (avisado) {
            EXPECT_EQ(guion.ultimoMensaje().texto, "El elemento definido no es correcto");
            EXPECT_EQ(guion.ultimoMensaje().titulo, "Error");
        }
        ObjetoBase* forjado = nombre.empty() ? nullptr : e1->buscarPorNombre(nombre);
        if (!c.construccion) {
            EXPECT_EQ(forjado, nullptr);
            continue;
        }
        ASSERT_NE(forjado, nullptr);
        EXPECT_EQ(txt(forjado, "Construcci\xF3n"), c.construccion);
        EXPECT_EQ(txt(forjado, "TipoParamento") == "ADIABATICO", c.tipo == 7 || c.tipo == 8);
        const double area = c.vertices == 4 && c.forma != 4 ? 24 : 12;
        EXPECT_NEAR(area3D(forjado), area, 1e-4);
        // Its own polygon, in the slab's frame, of the same area (a frame taken from three
        // corners on one line had none).
        Poligono* propio = dameBdPoligonos()->buscarPoligono(dynamic_cast<Muro*>(forjado)->damePoligonoLocal());
        ASSERT_NE(propio, nullptr);
        float areaPropia = 0;
        propio->calcularArea(areaPropia);
        EXPECT_NEAR(std::fabs(areaPropia), area, 1e-3);
    }
}

// The 30th vertex warns before the limit, the 31st and later that it is past; every one
// goes in. The element holds at most 100.
TEST_F(ElementosSingulares, AvisosDeTreintaVertices) {
    Planta* p = nuevaPlanta("P1", {{0, 0}, {200, 0}, {200, 4}, {0, 4}});
    nuevoEspacio(p, "E1", {{0, 0}, {200, 0}, {200, 4}, {0, 4}});
    ElementoEnCurso curso;
    const std::string treinta = "Ha definido un elemento con 30 v\xE9rtices. Si a\xF1" "ade un nuevo v\xE9rtice a \xE9"
                                "ste elemento el fichero generado no ser\xE1 compatible con VASTRON";
    const std::string mas = "Ha definido un elemento con m\xE1s de 30 v\xE9rtices. El fichero generado no es compatible con VASTRON";
    for (int i = 1; i <= 101; ++i) {
        SCOPED_TRACE(i);
        guion.vaciar();
        const ResultadoVertice r = pulsarVerticeSingular(curso, *p, sobre(curso, esfera(float(i), 0, 3, "E1", 0)), false, sinMenu);
        EXPECT_EQ(r, i <= 100 ? ResultadoVertice::anadido : ResultadoVertice::lleno);
        const std::vector<std::string> esperados = i < 30 ? std::vector<std::string>{}
                                                 : i == 30 ? std::vector<std::string>{treinta}
                                                 : i <= 100 ? std::vector<std::string>{mas}
                                                            : std::vector<std::string>{"El elemento ya tiene 100 v\xE9rtices y no admite m\xE1s"};
        EXPECT_EQ(textos(), esperados);
    }
    EXPECT_EQ(curso.elemento()->dameVertices3D().size(), 100u);
}

// Without an owner: an error for a roof, nothing entered; a shade collects its points
// and "Fin" makes a building shade of them, named after the shades that exist. Under
// three points neither an element nor a shade is left behind.
TEST_F(ElementosSingulares, SinEspacioYSombras) {
    Planta* p = nuevaPlanta("P1", {{0, 0}, {10, 0}, {10, 4}, {0, 4}});
    Espacio* e1 = nuevoEspacio(p, "E1", {{0, 0}, {6, 0}, {6, 4}, {0, 4}});
    nuevoEspacio(p, "E2", {{6, 0}, {10, 0}, {10, 4}, {6, 4}});
    const ElegirEspacio cerrado = [](const std::vector<std::string>&) { return std::string(); };
    ElementoEnCurso curso;
    EXPECT_EQ(pulsarVerticeSingular(curso, *p, sobre(curso, esfera(3, 2, 6)), false, cerrado), ResultadoVertice::sinEspacio);
    EXPECT_EQ(guion.ultimoMensaje().texto, "No hay espacio al que asignar el cerramiento");
    EXPECT_TRUE(curso.primerVertice);
    EXPECT_TRUE(curso.puntos.empty());

    for (auto [x, y] : {std::pair{3.f, 2.f}, {5.f, 2.f}, {5.f, 6.f}})
        EXPECT_EQ(pulsarVerticeSingular(curso, *p, sobre(curso, esfera(x, y, 6)), true, cerrado), ResultadoVertice::anadido);
    EXPECT_EQ(curso.elemento(), nullptr);
    EXPECT_EQ(terminarElementoSingular(curso, true), nullptr);
    bdBuildingShades* sombras = dameBdBuildingShades();
    ASSERT_EQ(sombras->dameNumeroHijos(), 1);
    auto* sombra = dynamic_cast<BuildingShade*>(sombras->dameHijo(0));
    EXPECT_EQ(sombra->dameNombre(), "Sombra002");
    EXPECT_EQ(sombra->dameVertices().dameNumeroPuntos(), 3);

    guion.vaciar();
    for (auto [x, y] : {std::pair{3.f, 2.f}, {5.f, 2.f}})
        pulsarVerticeSingular(curso, *p, sobre(curso, esfera(x, y, 6)), true, cerrado);
    EXPECT_EQ(terminarElementoSingular(curso, true), nullptr);
    EXPECT_EQ(sombras->dameNumeroHijos(), 1);
    EXPECT_EQ(guion.ultimoMensaje().texto, "No se puede crear un Elemento de Sombra con menos de 3 v\xE9rtices");

    const int antes = e1->dameNumeroHijos();
    for (auto [x, y] : {std::pair{0.f, 0.f}, {6.f, 0.f}})
        pulsarVerticeSingular(curso, *p, sobre(curso, esfera(x, y, 3, "E1", 0)), false, cerrado);
    EXPECT_EQ(e1->dameNumeroHijos(), antes + 1);
    EXPECT_EQ(terminarElementoSingular(curso, false), nullptr);
    EXPECT_EQ(guion.ultimoMensaje().texto, "No se puede crear un elemento con menos de tres v\xE9rtices");
    EXPECT_EQ(e1->dameNumeroHijos(), antes);
}

// Slabs equal to a space, by kind, on a middle floor with floors below and above: class,
// side, neighbour and construction; the slab covers the space (24 m²). A ground, exterior
// or roof piece where a space stands across is refused naming it. The refusals come before
// the old slab goes, so the space keeps it.
TEST_F(ElementosSingulares, ForjadoIgualAlEspacio) {
    struct Caso {
        int tipo;
        bool conInferior, conSuperior;
        int codigo;            // 0: refused
        const char* origen;
        const char* vecino;
        const char* mensaje;
    };
    const Caso casos[] = {
        {1, false, true, 6, "SUELO", "", ""},
        {1, true, true, 0, "", "",
         "El suelo de E da a Bajo, que est\xE1 debajo: no puede ser un cerramiento en contacto con el terreno. "
         "Elimine antes el espacio Bajo o cambie su contorno."},
        {2, true, true, 5, "SUELO", "Bajo", ""},
        {2, false, true, 0, "", "", "No es posible crear un suelo interior en una planta que no tiene planta anterior"},
        {3, true, true, 0, "", "",
         "El suelo de E da a Bajo, que est\xE1 debajo: no puede ser un cerramiento exterior. "
         "Elimine antes el espacio Bajo o cambie su contorno."},
        {3, false, true, 3, "SUELO", "", ""},
        {4, true, false, 6, "TECHO", "", ""},
        {4, true, true, 0, "", "",
         "El techo de E da a Alto, que est\xE1 encima: no puede ser un cerramiento en contacto con el terreno. "
         "Elimine antes el espacio Alto o cambie su contorno."},
        {5, true, true, 5, "TECHO", "Alto", ""},
        {5, true, false, 0, "", "", "No se ha encontrado el espacio al que da el Techo interior. No se crear\xE1 ning\xFAn Techo"},
        {6, true, false, 3, "TECHO", "", ""},
        {6, true, true, 0, "", "",
         "El techo de E da a Alto, que est\xE1 encima: no puede ser una cubierta. "
         "Elimine antes el espacio Alto o cambie su contorno."},
        {7, true, true, 5, "SUELO", "", ""},
        {8, true, true, 5, "TECHO", "", ""},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::to_string(c.tipo) + (c.conInferior ? " inferior" : "") + (c.conSuperior ? " superior" : ""));
        const auto caso = nuevoCaso();
        guion.vaciar();
        if (c.conInferior) nuevoEspacio(nuevaPlanta("P0", {{0, 0}, {6, 0}, {6, 4}, {0, 4}}), "Bajo", {{0, 0}, {6, 0}, {6, 4}, {0, 4}});
        Planta* p = nuevaPlanta("P1", {{0, 0}, {6, 0}, {6, 4}, {0, 4}}, 3, c.conInferior ? "P0" : "");
        Espacio* e = nuevoEspacio(p, "E", {{0, 0}, {6, 0}, {6, 4}, {0, 4}});
        if (c.conSuperior)
            nuevoEspacio(nuevaPlanta("P2", {{0, 0}, {6, 0}, {6, 4}, {0, 4}}, 6, "P1"), "Alto", {{0, 0}, {6, 0}, {6, 4}, {0, 4}});
        ObjetoBase* suelo = e->crearSuelo();
        ObjetoBase* techo = e->crearSuperficie("TechoExterior", 3);
        ASSERT_TRUE(suelo && techo);
        EXPECT_EQ(crearForjadoIgualAlEspacio(*p, c.tipo, {9, 9}), nullptr);   // outside every space
        Muro* f = crearForjadoIgualAlEspacio(*p, c.tipo, {2, 2});
        if (std::string(c.mensaje).empty()) {
            EXPECT_TRUE(guion.dameMensajes().empty());
        } else {
            EXPECT_EQ(guion.ultimoMensaje().texto, c.mensaje);
        }
        if (!c.codigo) {
            EXPECT_EQ(f, nullptr);
            EXPECT_EQ(e->dameSuelo(), suelo);
            EXPECT_EQ(e->dameTecho(), techo);
            continue;
        }
        ASSERT_NE(f, nullptr);
        EXPECT_EQ(f->dameTipo(), c.codigo);
        EXPECT_EQ(txt(f, "Origen"), c.origen);
        EXPECT_EQ(std::string(c.origen) == "SUELO" ? e->dameSuelo() : e->dameTecho(), f);
        EXPECT_EQ(conOrigen(e, c.origen).size(), 1u);
        if (*c.vecino) {
            EXPECT_EQ(txt(f, "Vecino"), c.vecino);
        }
        EXPECT_EQ(txt(f, "TipoParamento") == "ADIABATICO", c.tipo >= 7);
        // A roof takes the roof default, not the exterior floor's.
        const std::map<int, std::string> construcciones = {{1, "C_SOLERA"}, {6, "C_CUBIERTA"}};
        if (construcciones.count(c.tipo)) {
            EXPECT_EQ(txt(f, "Construcci\xF3n"), construcciones.at(c.tipo));
        }
        EXPECT_NEAR(areaPlanta(f), 24, 1e-3);
    }
}

// A space whose ceiling is already the floor of the space above (its piece names the space
// below) takes no ceiling of its own, of any kind: the slab would be held twice (a roof or
// a ceiling against the ground is refused first, the space above being there). Its old
// ceiling stays; a floor, which nothing else holds, is made as asked.
TEST_F(ElementosSingulares, ForjadoQueOtraPiezaYaTieneNoSeDobla) {
    // P1 with the 6 x 4 m space E, under P2 whose space Alto has the floor that names E.
    const auto dosPlantas = [this] {
        const Puntos rectangulo = {{0, 0}, {6, 0}, {6, 4}, {0, 4}};
        Planta* p = nuevaPlanta("P1", rectangulo);
        nuevoEspacio(p, "E", rectangulo);
        Espacio* alto = nuevoEspacio(nuevaPlanta("P2", rectangulo, 3, "P1"), "Alto", rectangulo);
        auto* sueloAlto = dynamic_cast<Muro*>(alto->crearSuperficie("SueloInterior", 5));
        EXPECT_NE(sueloAlto, nullptr);
        if (sueloAlto) {
            sueloAlto->ponTexto("Vecino", "E");
            sueloAlto->calcularCoordenadas();
        }
        return p;
    };
    const auto espacioDe = [](Planta& p) { return dynamic_cast<Espacio*>(p.dameHijo(0)); };
    struct Caso {
        int tipo;
        bool creado;
        bool doble;   // refused as held twice, else as a kind that cannot lie under Alto
    };
    const Caso casos[] = {{4, false, false}, {5, false, true}, {6, false, false}, {8, false, true}, {1, true, false}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.tipo);
        const auto caso = nuevoCaso();
        guion.vaciar();
        Planta* p = dosPlantas();
        Espacio* e = espacioDe(*p);
        ObjetoBase* suelo = e->crearSuelo();
        const int piezas = e->dameNumeroHijos();
        Muro* f = crearForjadoIgualAlEspacio(*p, c.tipo, {2, 2});
        if (c.creado) {
            EXPECT_NE(f, nullptr);
            EXPECT_EQ(e->dameSuelo(), f);
            continue;
        }
        EXPECT_EQ(f, nullptr);
        EXPECT_EQ(e->dameNumeroHijos(), piezas);
        EXPECT_EQ(e->dameSuelo(), suelo);
        EXPECT_EQ(e->dameTecho(), nullptr);
        const std::string mensaje = guion.dameMensajes().empty() ? "" : guion.ultimoMensaje().texto;
        if (!c.doble) {
            EXPECT_EQ(mensaje.rfind("El techo de E da a Alto, que est\xE1 encima: no puede ser ", 0), 0u) << mensaje;
            continue;
        }
        EXPECT_EQ(mensaje.rfind("No se crear\xE1 el forjado: ", 0), 0u) << mensaje;
        EXPECT_NE(mensaje.find("Alto_"), std::string::npos) << mensaje;
        EXPECT_NE(mensaje.find("24.00 m\xB2 de su techo."), std::string::npos) << mensaje;
    }
    // An old ceiling the refused one would have replaced is put back where it stood among
    // the space's records, so the project is written as before.
    const auto caso = nuevoCaso();
    Planta* p = dosPlantas();
    Espacio* e = espacioDe(*p);
    ObjetoBase* techo = e->crearSuperficie("TechoExterior", 3);
    ASSERT_NE(techo, nullptr);
    ASSERT_NE(e->crearSuelo(), nullptr);
    std::vector<ObjetoBase*> antes;
    for (int i = 0; i < e->dameNumeroHijos(); ++i) antes.push_back(e->dameHijo(i));
    ASSERT_NE(antes.back(), techo);
    EXPECT_EQ(crearForjadoIgualAlEspacio(*p, 8, {2, 2}), nullptr);
    std::vector<ObjetoBase*> despues;
    for (int i = 0; i < e->dameNumeroHijos(); ++i) despues.push_back(e->dameHijo(i));
    EXPECT_EQ(despues, antes);
    EXPECT_EQ(e->dameTecho(), techo);
}

// An interior floor or ceiling that names the space across is refused when that space
// holds the slab already: a roof, a party-wall ceiling or an interior ceiling of the space
// below, the exposed or interior floor of the space above. Nothing changes on either side.
TEST_F(ElementosSingulares, ForjadoQueElVecinoYaTieneNoSeDobla) {
    struct Caso {
        int tipo;                  // 2: floor over Bajo; 5: ceiling under Alto
        const char* clase;         // the piece the space across holds
        int codigo;
        bool adiabatica, nombraE;
        const char* solape;        // the piece named in the refusal; "" when made
    };
    const Caso casos[] = {
        {2, "TechoExterior", 3, false, false, "Bajo_FE"},
        {2, "TechoInterior", 5, false, true, "Bajo_FI"},
        {2, "TechoInterior", 5, true, false, "Bajo_FI"},
        {2, "", 0, false, false, ""},
        {5, "SueloExterior", 3, false, false, "Alto__FE"},
        {5, "SueloInterior", 5, false, true, "Alto_FI"},
        {5, "", 0, false, false, ""},
    };
    const Puntos rectangulo = {{0, 0}, {6, 0}, {6, 4}, {0, 4}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::to_string(c.tipo) + " " + c.clase + (c.adiabatica ? " adiabatica" : ""));
        const auto caso = nuevoCaso();
        guion.vaciar();
        Espacio* bajo = nuevoEspacio(nuevaPlanta("P0", rectangulo), "Bajo", rectangulo);
        Planta* p = nuevaPlanta("P1", rectangulo, 3, "P0");
        Espacio* e = nuevoEspacio(p, "E", rectangulo);
        Espacio* alto = nuevoEspacio(nuevaPlanta("P2", rectangulo, 6, "P1"), "Alto", rectangulo);
        Espacio* otro = c.tipo == 2 ? bajo : alto;
        if (*c.clase) {
            auto* pieza = dynamic_cast<Muro*>(otro->crearSuperficie(c.clase, c.codigo));
            ASSERT_NE(pieza, nullptr);
            if (c.nombraE) pieza->ponTexto("Vecino", "E");
            if (c.adiabatica) pieza->ponTexto("TipoParamento", "ADIABATICO");
            pieza->calcularCoordenadas();
        }
        const int propias = e->dameNumeroHijos(), delOtro = otro->dameNumeroHijos();
        Muro* f = crearForjadoIgualAlEspacio(*p, c.tipo, {2, 2});
        if (!*c.solape) {
            ASSERT_NE(f, nullptr);
            EXPECT_EQ(txt(f, "Vecino"), otro->dameNombre());
            EXPECT_TRUE(guion.dameMensajes().empty());
            continue;
        }
        EXPECT_EQ(f, nullptr);
        EXPECT_EQ(e->dameNumeroHijos(), propias);
        EXPECT_EQ(otro->dameNumeroHijos(), delOtro);
        const std::string mensaje = guion.dameMensajes().empty() ? "" : guion.ultimoMensaje().texto;
        EXPECT_EQ(mensaje.rfind("No se crear\xE1 el forjado: ", 0), 0u) << mensaje;
        EXPECT_NE(mensaje.find(c.solape), std::string::npos) << mensaje;
        EXPECT_NE(mensaje.find("24.00 m\xB2"), std::string::npos) << mensaje;
    }
}

// A roof cut around the floor above into parts (each on an outline of its own), replaced by
// a ceiling equal to the space of each kind that names no space: the new ceiling covers the
// whole space, and every old part goes with its outline, none left to be taken for the
// new ceiling or to lie under it. Where the floor above names the space, or a roof or a
// ceiling against the ground would lie under the space above, the new ceiling is refused
// naming it and the parts stay as they were, each with its outline.
TEST_F(ElementosSingulares, TechoIgualAlEspacioSustituyeLaCubiertaPartida) {
    enum class Arriba { nada, espacio, sueloQueLoNombra };   // over the middle of E
    struct Caso {
        int tipo;
        Arriba arriba;
        bool rechazado;
    };
    const Caso casos[] = {
        {6, Arriba::sueloQueLoNombra, true}, {8, Arriba::sueloQueLoNombra, true}, {4, Arriba::espacio, true},
        {6, Arriba::espacio, true},          {8, Arriba::espacio, false},         {4, Arriba::nada, false},
        {6, Arriba::nada, false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::to_string(c.tipo) + " arriba " + std::to_string(static_cast<int>(c.arriba)));
        const auto caso = nuevoCaso();
        guion.vaciar();
        const Puntos rectangulo = {{0, 0}, {6, 0}, {6, 4}, {0, 4}};
        Planta* p = nuevaPlanta("P1", rectangulo);
        Espacio* e = nuevoEspacio(p, "E", rectangulo);
        Espacio* alto = nullptr;
        if (c.arriba != Arriba::nada)
            alto = nuevoEspacio(nuevaPlanta("P2", rectangulo, 3, "P1"), "Alto", {{2, 0}, {4, 0}, {4, 4}, {2, 4}});
        if (c.arriba == Arriba::sueloQueLoNombra) {
            auto* suelo = dynamic_cast<Muro*>(alto->crearSuperficie("SueloInterior", 5));
            ASSERT_NE(suelo, nullptr);
            suelo->ponTexto("Vecino", "E");
            suelo->calcularCoordenadas();
        }
        // The roof cut around the space above, in two parts each on an outline of its own.
        for (float x0 : {0.0f, 4.0f}) {
            auto* parte = dynamic_cast<Muro*>(e->buscarPorNombre(e->crearHijoNombreUnico("E_FE", 3)));
            ASSERT_NE(parte, nullptr);
            Coordenadas puntos;
            puntos.reservar(4);
            puntos.ponPunto(0, x0, 0, 3);
            puntos.ponPunto(1, x0 + 2, 0, 3);
            puntos.ponPunto(2, x0 + 2, 4, 3);
            puntos.ponPunto(3, x0, 4, 3);
            parte->ponVertices3D(puntos);
            parte->ponTexto("Origen", "TECHO");
            parte->calcularCoordenadas();
        }
        const std::vector<ObjetoBase*> partes = conOrigen(e, "TECHO");
        std::vector<std::string> nombres, poligonos;
        for (ObjetoBase* t : partes) {
            nombres.push_back(t->dameNombre());
            poligonos.push_back(txt(t, "Poligono"));
        }
        ASSERT_EQ(partes.size(), 2u);
        Muro* f = crearForjadoIgualAlEspacio(*p, c.tipo, {1, 2});
        if (c.rechazado) {
            EXPECT_EQ(f, nullptr);
            EXPECT_EQ(conOrigen(e, "TECHO"), partes);
            for (const std::string& poligono : poligonos)
                EXPECT_NE(dameBdPoligonos()->buscarPoligono(poligono), nullptr) << poligono;
            const std::string mensaje = guion.dameMensajes().empty() ? "" : guion.ultimoMensaje().texto;
            EXPECT_NE(mensaje.find("Alto"), std::string::npos) << mensaje;
            continue;
        }
        ASSERT_NE(f, nullptr) << (guion.dameMensajes().empty() ? "" : guion.ultimoMensaje().texto);
        EXPECT_EQ(conOrigen(e, "TECHO"), std::vector<ObjetoBase*>{f});
        EXPECT_NEAR(areaPlanta(f), 24, 1e-3);
        for (std::size_t i = 0; i < nombres.size(); ++i) {
            EXPECT_EQ(e->buscarPorNombre(nombres[i]), nullptr) << nombres[i];
            EXPECT_EQ(dameBdPoligonos()->buscarPoligono(poligonos[i]), nullptr) << poligonos[i];
        }
    }
}

// A multiplied space takes no slab, and a kind not chosen yet is asked for.
TEST_F(ElementosSingulares, ForjadoRechazado) {
    Planta* p = nuevaPlanta("P1", {{0, 0}, {6, 0}, {6, 4}, {0, 4}});
    Espacio* e = nuevoEspacio(p, "E", {{0, 0}, {6, 0}, {6, 4}, {0, 4}});
    EXPECT_EQ(crearForjadoIgualAlEspacio(*p, 0, {2, 2}), nullptr);
    EXPECT_EQ(guion.ultimoMensaje().texto, "Seleccione el tipo de forjado a crear");
    e->ponEntero("Multiplicado", 1);
    EXPECT_EQ(crearForjadoIgualAlEspacio(*p, 1, {2, 2}), nullptr);
    EXPECT_EQ(guion.ultimoMensaje().texto, "Imposible a\xF1" "adir Forjado. El Espacio seleccionado est\xE1 Multiplicado");
    EXPECT_EQ(e->dameNumeroHijos(), 0);
}

}  // namespace
}  // namespace prueba
