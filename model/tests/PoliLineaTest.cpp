// The user's polylines: points, snapping of the ends, the space of the first segment,
// and the AUX-LINE record.
#include "EntornoSuperficies.h"
#include "model/TrozosRegion.h"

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
