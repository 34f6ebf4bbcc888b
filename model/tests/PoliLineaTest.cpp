// The user's polylines: points, snapping of the ends, the space of the first segment,
// and the AUX-LINE record.
#include "EntornoSuperficies.h"

#include <functional>

#include "model/Linea.h"
#include "model/TrozosRegion.h"
#include "model/bdLineas.h"

namespace prueba {
namespace {

class PoliLineaTest : public EntornoSuperficies {};

TEST_F(PoliLineaTest, PuntosCoincidentesRechazados) {
    nuevaPlanta("P1", {{0, 0}, {10, 0}, {10, 10}, {0, 10}});
    PoliLinea* l = linea({});
    EXPECT_FALSE(l->anadirPunto(2, 0, 0, 1));
    EXPECT_FALSE(l->anadirPunto(2.3f, 0.1f, 0, 0));
    EXPECT_EQ(guion.ultimoMensaje().texto, "No se pueden definir puntos coincidentes");
    EXPECT_EQ(l->dameNumeroPuntos(), 1);
    EXPECT_FALSE(l->anadirPunto(2, 5, 0, 2));
    EXPECT_FALSE(l->anadirPunto(2.2f, 5.2f, 0, 0));
    EXPECT_EQ(l->dameNumeroPuntos(), 2);
    // An end on the outline (kind 1) completes it, without snapping.
    EXPECT_TRUE(l->anadirPunto(2, 10, 0, 1));
    EXPECT_FALSE(l->estaEnConstruccion());
    EXPECT_EQ(l->dameTipoFin(), 1);
}

TEST_F(PoliLineaTest, ExtremoLibreSeAjustaAlContorno) {
    nuevaPlanta("P1", {{0, 0}, {10, 0}, {10, 10}, {0, 10}});
    PoliLinea* l = linea({});
    EXPECT_FALSE(l->anadirPunto(2, 0, 0, 1));
    // A free end 0.05 m off the top edge: snapped onto it, the line complete.
    EXPECT_TRUE(l->anadirPunto(2.5f, 9.95f, 0, 0));
    EXPECT_EQ(l->dameTipoFin(), 2);
    EXPECT_NEAR(l->damePunto(1)[1], 10, 1e-4);
    // Moved along the direction of the last segment.
    EXPECT_NEAR(l->damePunto(1)[0], 2 + 0.5 * 10 / 9.95, 1e-4);
    float y1 = 0;
    l->dameReal("Y1", y1);
    EXPECT_NEAR(y1, 10, 1e-4);
}

TEST_F(PoliLineaTest, InterseccionYTramos) {
    PoliLinea l("L");
    l.plantaPropietaria = "P";
    l.anadirPunto(0, 0, 0, 2);   // first point: kind only recorded
    l.anadirPunto(2, 2, 0, 2);
    float qx = 0, qy = 0;
    EXPECT_TRUE(l.interseccionUltimoTramo(0, 4, 4, 4, qx, qy));
    EXPECT_NEAR(qx, 4, 1e-5);
    EXPECT_NEAR(qy, 4, 1e-5);
    EXPECT_FALSE(l.interseccionUltimoTramo(0, 1, 1, 2, qx, qy));   // parallel
    std::array<float, 3> a{}, b{};
    EXPECT_TRUE(l.buscarTramoCercano(1, 1.1f, a, b));
    EXPECT_FALSE(l.buscarTramoCercano(3, 0, a, b));
    EXPECT_EQ(l.buscarVerticeCercano(2.1f, 2), 1);
    EXPECT_EQ(l.buscarVerticeCercano(5, 5), -1);
}

TEST_F(PoliLineaTest, EspacioDelPrimerTramo) {
    Planta* p = nuevaPlanta("P1", {{0, 0}, {10, 0}, {10, 10}, {0, 10}});
    nuevoEspacio(p, "Izq", {{0, 0}, {5, 0}, {5, 10}, {0, 10}});
    Espacio* der = nuevoEspacio(p, "Der", {{5, 0}, {10, 0}, {10, 10}, {5, 10}});
    PoliLinea* l = linea({{7, 0}, {7, 10}});
    EXPECT_EQ(l->buscarEspacioPrimerTramo(p), der);
}

TEST_F(PoliLineaTest, Registro) {
    PoliLinea* l = linea({{1, 0}, {1, 4}});
    l->espacioPropietario = "";
    const std::string r = escrito([&](FILE* f) { l->escribir(f); });
    EXPECT_EQ(r, "\"PoliLinea01\" = AUX-LINE\n"
                 "           TYPE = 37\n"
                 "           X0   = 1.000000\n"
                 "           Y0   = 0.000000\n"
                 "           Z0   = 0.000000\n"
                 "           X1   = 1.000000\n"
                 "           Y1   = 4.000000\n"
                 "           Z1   = 0.000000\n"
                 "           OWNERF = \"P1\"\n"
                 "           OWNERS = \"\"\n"
                 "           ..\n");
}

// Freeing the list ends its polylines; the next use starts an empty one.
TEST_F(PoliLineaTest, LiberarBdPoliLineasEmpiezaOtraLista) {
    linea({{1, 0}, {1, 4}});
    ASSERT_EQ(dameBdPoliLineas()->dameNumeroHijos(), 1);
    liberarBdPoliLineas();
    EXPECT_EQ(dameBdPoliLineas()->dameNumeroHijos(), 0);
}

// Snapping of a free point's segment: the point before it onto the floor's outline, an
// auxiliary line of the floor (or the floor below) or another polyline; the new end onto
// any line or polyline near it, an end on the floor below leaving the polyline open.
// Each snapped point moves along the segment's line onto the guide.
TEST_F(PoliLineaTest, AjusteDeExtremos) {
    enum class Guia { ninguna, linea, polilinea };
    struct Tramo { float x0, y0, x1, y1; };
    struct Punto { float x, y; int tipo; };
    struct Caso {
        const char* nombre;
        const char* anterior;            // the floor below of P1, "" none
        Guia guia;
        Tramo tramo;                     // the guide
        const char* plantaGuia;          // the guide's floor
        int tipoLinea;                   // an auxiliary line's type
        Punto a, b;                      // the points added, in order
        bool completa;                   // what adding b answers
        float inicio[2], fin[2];
        int tipoInicio, tipoFin;
    };
    const float xEnY6 = 2 + 0.5f * 6 / 5.9f;     // (2, 0)-(2.5, 5.9) produced to y = 6
    const float yEnX5 = 3 - 0.1f * 0.5f / 2.9f;  // (5.1, 3)-(8, 3.5) produced to x = 5
    const Caso casos[] = {
        {"fin sobre una linea auxiliar", "", Guia::linea, {0, 6, 10, 6}, "P1", 0, {2, 0, 1}, {2.5f, 5.9f, 0},
         true, {2, 0}, {xEnY6, 6}, 2, 2},
        {"fin sobre una linea de la planta de debajo", "P0", Guia::linea, {0, 6, 10, 6}, "P0", 0, {2, 0, 1},
         {2.5f, 5.9f, 0}, false, {2, 0}, {xEnY6, 6}, 2, 0},
        {"fin sobre cualquier linea", "", Guia::linea, {0, 6, 10, 6}, "P9", 1, {2, 0, 1}, {2.5f, 5.9f, 0}, true,
         {2, 0}, {xEnY6, 6}, 2, 2},
        {"fin sobre otra polilinea", "", Guia::polilinea, {0, 6, 10, 6}, "P1", 0, {2, 0, 1}, {2.5f, 5.9f, 0},
         true, {2, 0}, {xEnY6, 6}, 2, 2},
        {"fin libre", "", Guia::ninguna, {}, "", 0, {2, 0, 1}, {2.5f, 5.9f, 0}, false, {2, 0}, {2.5f, 5.9f}, 2, 0},
        {"inicio sobre una linea auxiliar", "", Guia::linea, {5, 0, 5, 10}, "P1", 0, {5.1f, 3, 0}, {8, 3.5f, 0},
         false, {5, yEnX5}, {8, 3.5f}, 2, 0},
        {"inicio sobre una linea de la planta de debajo", "P0", Guia::linea, {5, 0, 5, 10}, "P0", 0,
         {5.1f, 3, 0}, {8, 3.5f, 0}, false, {5, yEnX5}, {8, 3.5f}, 2, 0},
        {"inicio: una linea de otra planta no guia", "", Guia::linea, {5, 0, 5, 10}, "P7", 0, {5.1f, 3, 0},
         {8, 3.5f, 0}, false, {5.1f, 3}, {8, 3.5f}, 0, 0},
        {"inicio: una linea de cubierta no guia", "", Guia::linea, {5, 0, 5, 10}, "P1", 1, {5.1f, 3, 0},
         {8, 3.5f, 0}, false, {5.1f, 3}, {8, 3.5f}, 0, 0},
        {"inicio sobre otra polilinea", "", Guia::polilinea, {5, 0, 5, 10}, "P1", 0, {5.1f, 3, 0}, {8, 3.5f, 0},
         false, {5, yEnX5}, {8, 3.5f}, 2, 0},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        const auto caso = nuevoCaso();
        nuevaPlanta("P1", {{0, 0}, {10, 0}, {10, 10}, {0, 10}}, 0, c.anterior);
        if (c.guia == Guia::linea) {
            const std::string n = dameBdLineas()->crearHijoNombreUnico("Linea", Linea::codigo);
            auto* l = dynamic_cast<Linea*>(dameBdLineas()->buscarPorNombre(n));
            l->ponReal("X0", c.tramo.x0);
            l->ponReal("Y0", c.tramo.y0);
            l->ponReal("X1", c.tramo.x1);
            l->ponReal("Y1", c.tramo.y1);
            l->ponEntero("Tipo", c.tipoLinea);
            l->propietarioPlanta = c.plantaGuia;
        } else if (c.guia == Guia::polilinea) {
            linea({{c.tramo.x0, c.tramo.y0}, {c.tramo.x1, c.tramo.y1}}, c.plantaGuia);
        }
        guion.vaciar();
        PoliLinea l("L");
        l.plantaPropietaria = "P1";
        EXPECT_FALSE(l.anadirPunto(c.a.x, c.a.y, 0, c.a.tipo));
        EXPECT_EQ(l.anadirPunto(c.b.x, c.b.y, 0, c.b.tipo), c.completa);
        ASSERT_EQ(l.dameNumeroPuntos(), 2);
        EXPECT_NEAR(l.damePunto(0)[0], c.inicio[0], 1e-4);
        EXPECT_NEAR(l.damePunto(0)[1], c.inicio[1], 1e-4);
        EXPECT_NEAR(l.damePunto(1)[0], c.fin[0], 1e-4);
        EXPECT_NEAR(l.damePunto(1)[1], c.fin[1], 1e-4);
        float x1 = 0, y1 = 0;
        l.dameReal("X1", x1);
        l.dameReal("Y1", y1);
        EXPECT_NEAR(x1, c.fin[0], 1e-4);
        EXPECT_NEAR(y1, c.fin[1], 1e-4);
        EXPECT_EQ(l.dameTipoInicio(), c.tipoInicio);
        EXPECT_EQ(l.dameTipoFin(), c.tipoFin);
        EXPECT_EQ(guion.numeroMensajes(), 0u);
    }
}

// Without a floor of three vertices, or without a floor at all, nothing snaps and the
// polyline counts as complete; a floor with too few vertices is told.
TEST_F(PoliLineaTest, AjusteSinPlantaValida) {
    struct Caso { const char* nombre; const char* planta; bool aviso; };
    for (const Caso& c : {Caso{"planta de dos vertices", "P1", true}, Caso{"sin planta", "", false},
                          Caso{"planta desconocida", "P5", false}}) {
        SCOPED_TRACE(c.nombre);
        const auto caso = nuevoCaso();
        nuevaPlanta("P1", {{0, 0}, {10, 0}});
        guion.vaciar();
        PoliLinea l("L");
        l.plantaPropietaria = c.planta;
        l.anadirPunto(2, 0.1f, 0, 0);
        EXPECT_TRUE(l.anadirPunto(2.5f, 5.9f, 0, 0));
        EXPECT_NEAR(l.damePunto(0)[1], 0.1f, 1e-6);
        EXPECT_NEAR(l.damePunto(1)[1], 5.9f, 1e-6);
        ASSERT_EQ(guion.numeroMensajes() > 0, c.aviso);
        if (c.aviso) {
            EXPECT_EQ(guion.ultimoMensaje().texto, "La planta actual tiene menos de tres v\xE9rtices");
        }
    }
}

// A line and a polyline by their ends' names "X0" ... "Z1": set, answered, written in the
// AUX-LINE record and read back; a keyword missing from a record keeps its value, and
// another name is neither set nor answered.
TEST_F(PoliLineaTest, ExtremosPorNombreYRegistro) {
    struct Caso { const char* clase; std::function<std::unique_ptr<ObjetoBase>()> crear; int tipo; };
    const Caso casos[] = {
        {"Linea", [] { return std::make_unique<Linea>("A"); }, 0},
        {"PoliLinea", [] { return std::make_unique<PoliLinea>("A"); }, 37},
    };
    const char* const nombres[] = {"X0", "Y0", "Z0", "X1", "Y1", "Z1"};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.clase);
        auto o = c.crear();
        float v = -1;
        o->dameReal("X0", v);
        EXPECT_EQ(v, 0.0f);
        for (int i = 0; i < 6; ++i) o->ponReal(nombres[i], 1.5f + i);
        o->ponReal("X2", 99);
        for (int i = 0; i < 6; ++i) {
            SCOPED_TRACE(nombres[i]);
            o->dameReal(nombres[i], v);
            EXPECT_EQ(v, 1.5f + i);
        }
        v = -1;
        o->dameReal("X2", v);
        EXPECT_EQ(v, -1.0f);
        const std::string registro = escrito([&](FILE* f) { o->escribir(f); });
        EXPECT_EQ(registro, "\"A\" = AUX-LINE\n"
                            "           TYPE = " + std::to_string(c.tipo) + "\n"
                            "           X0   = 1.500000\n"
                            "           Y0   = 2.500000\n"
                            "           Z0   = 3.500000\n"
                            "           X1   = 4.500000\n"
                            "           Y1   = 5.500000\n"
                            "           Z1   = 6.500000\n"
                            "           OWNERF = \"\"\n"
                            "           OWNERS = \"\"\n"
                            "           ..\n");
        auto leida = c.crear();
        LeerBDL r = LeerBDL::desdeTexto(registro);
        leida->leer(&r);
        EXPECT_EQ(escrito([&](FILE* f) { leida->escribir(f); }), registro);

        LeerBDL parcial = LeerBDL::desdeTexto("\"A\" = AUX-LINE\n Y1 = 8\n OWNERF = \"P1\"\n ..\n");
        o->leer(&parcial);
        const std::string tras = escrito([&](FILE* f) { o->escribir(f); });
        EXPECT_NE(tras.find("X0   = 1.500000\n"), std::string::npos);
        EXPECT_NE(tras.find("Y1   = 8.000000\n"), std::string::npos);
        EXPECT_NE(tras.find("OWNERF = \"P1\"\n"), std::string::npos);
    }
}

// Regions with holes or too many vertices become plain pieces that cover them exactly.
TEST(TrozosRegion, HuecosYVerticesDeMas) {
    struct Caso {
        const char* nombre;
        AreaBooleana::Contorno exterior;
        AreaBooleana::Contorno hueco;
        int maximo;
        double area;   // m2
    };
    AreaBooleana::Contorno circulo;
    for (int i = 0; i < 150; ++i) {
        const double t = 2 * 3.14159265358979 * i / 150;
        circulo.push_back({int32_t(10000 * std::cos(t)), int32_t(10000 * std::sin(t))});
    }
    const Caso casos[] = {
        {"cuadrado con hueco", {{0, 0}, {10000, 0}, {10000, 10000}, {0, 10000}},
         {{3000, 3000}, {3000, 7000}, {7000, 7000}, {7000, 3000}}, 100, 84},
        {"circulo de 150 vertices", circulo, {}, 100, -1},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        auto area = AreaBooleana::desdeContorno(c.exterior);
        ASSERT_TRUE(area);
        if (!c.hueco.empty()) {
            auto h = AreaBooleana::desdeContorno(c.hueco);
            area = AreaBooleana::operar(*area, *h, AreaBooleana::Operacion::restar);
            ASSERT_TRUE(area);
            ASSERT_EQ(area->dameRegion(0).huecos.size(), 1u);
        }
        std::vector<AreaBooleana::Contorno> trozos;
        ASSERT_TRUE(TrozosRegion::trocear(*area, c.maximo, trozos));
        EXPECT_GE(trozos.size(), 2u);
        double suma = 0;
        for (const auto& t : trozos) {
            EXPECT_LE(static_cast<int>(t.size()), c.maximo);
            auto pieza = AreaBooleana::desdeContorno(t);
            ASSERT_TRUE(pieza);
            EXPECT_EQ(pieza->dameRegion(0).huecos.size(), 0u);
            suma += pieza->dameArea();
        }
        EXPECT_NEAR(suma, c.area > 0 ? c.area : area->dameArea(), 1e-6);
    }
}

}  // namespace
}  // namespace prueba
