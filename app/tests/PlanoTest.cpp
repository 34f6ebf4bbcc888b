// A plan underlay's scale, level, reference points, placing and calibration against the
// reference plan, its loading checks, and its PLANE record after them.
#include "EntornoApp.h"
#include "app/Plano.h"

#include "common/LeerBDL.h"
#include "common/prueba/Ficheros.h"
#include "model/bdPlanos.h"

#include <cmath>

using namespace prueba;

namespace {

constexpr float kTol = 1e-4f;

class PlanoTest : public EntornoApp {
protected:
    // A picture 320 × 240 pixels, just loaded at level 3.
    static void cargar(Plano& p) { EXPECT_TRUE(p.cargarImagen("/planos/planta.bmp", 3, {24, 319, 239})); }

    // Where a pixel of the picture lies in the plane (m).
    static Plano::Punto dondeCae(const Plano& p, float columna, float fila) {
        return {p.dameOrigenX() + columna * p.dameUnidad(), p.dameOrigenY() + fila * p.dameUnidad()};
    }
};

void esperarPunto(const std::optional<Plano::Punto>& p, Plano::Punto esperado) {
    ASSERT_TRUE(p);
    EXPECT_NEAR(p->x, esperado.x, kTol);
    EXPECT_NEAR(p->y, esperado.y, kTol);
}

}  // namespace

// Two picks on a fresh picture and the real distance between them give, through the
// calibration dialog's tenth of real over measured, the metres per pixel; the picked
// pixels are then that real distance apart. A distance that is not positive is refused
// (the scale would be infinite or unset).
TEST_F(PlanoTest, CalibracionPorDosPuntos) {
    struct Caso {
        float medida, real;
        std::optional<float> escala;
    };
    const Caso casos[] = {
        {2.0f, 10.0f, 0.15625f},   // 64 pixels are 10 m
        {10.0f, 10.0f, 0.03125f},  // already right
        {0.5f, 0.25f, 0.015625f},
        {0.0f, 10.0f, std::nullopt},
        {2.0f, 0.0f, std::nullopt},
        {-1.0f, 5.0f, std::nullopt},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::to_string(c.medida) + " " + std::to_string(c.real));
        const std::optional<float> e = escalaCalibrada(0.1f * c.real / c.medida);
        ASSERT_EQ(e.has_value(), c.escala.has_value());
        if (!e) continue;
        EXPECT_NEAR(*e, *c.escala, 1e-7);
        Plano p("Plano001");
        cargar(p);
        p.ponEscala(*e);
        const float pixeles = c.medida / Plano::escalaInicial;
        EXPECT_NEAR(dondeCae(p, pixeles, 0).x - dondeCae(p, 0, 0).x, c.real, kTol);
        EXPECT_NEAR(p.dameTamano().x, 319 * *e, kTol);
    }
}

// The first reference point placed by typed coordinates: the plan moves by the same
// amount and the point lands there; without a first point nothing moves.
TEST_F(PlanoTest, SituarPorElPrimerPunto) {
    Plano p("Plano001");
    cargar(p);
    EXPECT_FALSE(p.situar({5, 5}));
    EXPECT_FLOAT_EQ(p.dameOrigenX(), 0);
    p.ponPrimerPunto({2, 1});
    const Plano::Punto antes = dondeCae(p, 64, 32);   // the pixel under the point
    ASSERT_TRUE(p.situar({-3, 4.5f}));
    esperarPunto(p.damePrimerPunto(), {-3, 4.5f});
    EXPECT_NEAR(p.dameOrigenX(), -5, kTol);
    EXPECT_NEAR(p.dameOrigenY(), 3.5f, kTol);
    const Plano::Punto despues = dondeCae(p, 64, 32);
    EXPECT_NEAR(despues.x - antes.x, -5, kTol);
    EXPECT_NEAR(despues.y, 4.5f, kTol);
    ASSERT_TRUE(p.situar({-3, 4.5f}));   // placing again where it is moves nothing
    EXPECT_NEAR(p.dameOrigenX(), -5, kTol);
}

// A second picture calibrated against the reference plan: the pixels under its two marked
// points fall on the reference plan's points, and its cones move there.
TEST_F(PlanoTest, CalibrarContraLaReferencia) {
    Plano ref("Plano001");
    cargar(ref);
    ref.ponPrimerPunto({10, 10});
    ref.ponSegundoPunto({20, 10});
    struct Caso {
        const char* nombre;
        Plano::Punto p1, p2;
        float escala;
    };
    const Caso casos[] = {
        {"cinco veces mayor", {1, 1}, {3, 1}, 0.15625f},
        {"girada la distancia", {2, 2}, {2, 4}, 0.15625f},   // only distances count
        {"igual", {10, 10}, {20, 10}, 0.03125f},
        {"la mitad", {4, 6}, {24, 6}, 0.015625f},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        Plano p("Plano002");
        cargar(p);
        p.ponPrimerPunto(c.p1);
        p.ponSegundoPunto(c.p2);
        const Plano::Punto pixel1 = {c.p1.x / Plano::escalaInicial, c.p1.y / Plano::escalaInicial};
        ASSERT_TRUE(p.calibrarCon(ref));
        EXPECT_NEAR(p.dameUnidad(), c.escala, 1e-6);
        const Plano::Punto cae = dondeCae(p, pixel1.x, pixel1.y);
        EXPECT_NEAR(cae.x, 10, kTol);
        EXPECT_NEAR(cae.y, 10, kTol);
        esperarPunto(p.damePrimerPunto(), {10, 10});
        esperarPunto(p.dameSegundoPunto(), {20, 10});
    }
    // Two points on one spot, or a missing point, would give an infinite or unset scale.
    for (const auto& [p1, p2] : {std::pair{Plano::Punto{1, 1}, Plano::Punto{1, 1}}}) {
        Plano p("Plano003");
        cargar(p);
        p.ponPrimerPunto(p1);
        p.ponSegundoPunto(p2);
        EXPECT_FALSE(p.calibrarCon(ref));
        EXPECT_FLOAT_EQ(p.dameUnidad(), Plano::escalaInicial);
    }
    Plano solo("Plano004");
    cargar(solo);
    solo.ponPrimerPunto({1, 1});
    EXPECT_FALSE(solo.calibrarCon(ref));
    EXPECT_EQ(guion.numeroMensajes(), 2u);
}

// Loading checks: a picture under 8 bits or one pixel wide, a drawing whose rounded extent
// has no width, each refused with its message.
TEST_F(PlanoTest, CargaRechazada) {
    struct Caso {
        const char* nombre;
        std::function<bool(Plano&)> cargar;
        const char* mensaje;
        Plano::Punto tamano;
    };
    const std::string kDimensiones = "Las dimensiones del dibujo no son correctas";
    const Caso casos[] = {
        {"8 bits", [](Plano& p) { return p.cargarImagen("a.bmp", 0, {8, 99, 49}); }, "", {99 * 0.03125f, 49 * 0.03125f}},
        {"4 bits", [](Plano& p) { return p.cargarImagen("a.bmp", 0, {4, 99, 49}); },
         "La profundidad de color del dibujo debe ser al menos de 8 bits", {}},
        {"un p\xEDxel de ancho", [](Plano& p) { return p.cargarImagen("a.bmp", 0, {24, 0, 49}); }, kDimensiones.c_str(), {}},
        {"dibujo", [](Plano& p) { p.ponFormato(Plano::Formato::dxf); return p.cargarDXF(0, {100.2f, 50.5f}, {110.1f, 58}, {"A"}); },
         "", {11, 8}},
        {"dibujo sin anchura", [](Plano& p) { return p.cargarDXF(0, {0, 0}, {0, 5}, {"A"}); }, kDimensiones.c_str(), {}},
        {"dibujo sin extensi\xF3n", [](Plano& p) { return p.cargarDXF(0, {0, 0}, {0, 0}, {"A"}); }, kDimensiones.c_str(), {}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        guion.vaciar();
        Plano p("Plano001");
        const bool bien = c.cargar(p);
        EXPECT_EQ(bien, *c.mensaje == '\0');
        EXPECT_EQ(p.esVisible(), bien);
        if (bien) {
            EXPECT_EQ(guion.numeroMensajes(), 0u);
            EXPECT_NEAR(p.dameTamano().x, c.tamano.x, kTol);
            EXPECT_NEAR(p.dameTamano().y, c.tamano.y, kTol);
            continue;
        }
        ASSERT_EQ(guion.numeroMensajes(), 1u);
        EXPECT_EQ(guion.ultimoMensaje().texto, c.mensaje);
        EXPECT_EQ(guion.ultimoMensaje().titulo, "Error");
    }
}

// After placing and calibrating, the PLANE record carries the plan's scale, offset, level,
// layers and points, and reads back into the same values.
TEST_F(PlanoTest, RegistroTrasCalibrar) {
    Plano ref("Plano001");
    cargar(ref);
    ref.ponPrimerPunto({10, 10});
    ref.ponSegundoPunto({20, 10});
    ref.ponReferencia(true);
    Plano bmp("Plano002");
    cargar(bmp);
    bmp.ponPrimerPunto({1, 1});
    bmp.ponSegundoPunto({3, 1});
    ASSERT_TRUE(bmp.calibrarCon(ref));
    bmp.ponCota(6.5f);
    Plano dxf("Plano003");
    dxf.ponFormato(Plano::Formato::dxf);
    ASSERT_TRUE(dxf.cargarDXF(3, {0, 0}, {10, 8}, {"MUROS", "Cotas y textos"}));
    dxf.ponUnidad(0.001f);
    dxf.ponFichero(carpetas->dameRutaPLA("planta.dxf"));
    dxf.ponPrimerPunto({1, 2});
    ASSERT_TRUE(dxf.situar({4, 6}));

    for (Plano* p : {&ref, &bmp, &dxf}) {
        SCOPED_TRACE(p->dameNombre());
        const std::string texto = escrito([&](FILE* f) { p->escribir(f); });
        LeerBDL registro = LeerBDL::desdeTexto(texto);
        Plano leido(p->dameNombre());
        leido.leer(&registro);
        EXPECT_EQ(leido.dameFormato(), p->dameFormato());
        EXPECT_EQ(leido.dameFichero(), p->dameFichero());
        EXPECT_NEAR(leido.dameUnidad(), p->dameUnidad(), 1e-6);
        EXPECT_NEAR(leido.dameOrigenX(), p->dameOrigenX(), 1e-5);
        EXPECT_NEAR(leido.dameOrigenY(), p->dameOrigenY(), 1e-5);
        EXPECT_NEAR(leido.dameCota(), p->dameCota(), 1e-6);
        EXPECT_EQ(leido.dameCapas(), p->dameCapas());
        esperarPunto(leido.damePrimerPunto(), *p->damePrimerPunto());
        EXPECT_EQ(leido.dameSegundoPunto().has_value(), p->dameSegundoPunto().has_value());
        EXPECT_EQ(leido.esReferencia(), p->esReferencia());
        EXPECT_EQ(escrito([&](FILE* f) { leido.escribir(f); }), texto);
    }
    EXPECT_EQ(dxf.dameFichero(), "planta.dxf");
    const std::string texto = escrito([&](FILE* f) { dxf.escribir(f); });
    EXPECT_NE(texto.find("    X    = 3.000000\n    Y    = 4.000000\n    Z    = 3.000000\n"), std::string::npos) << texto;
    EXPECT_NE(texto.find("    ACADLAYER = (\"MUROS\",\n\"Cotas y textos\")\n    XC1  = 4.000000\n    YC1  = 6.000000\n"),
              std::string::npos) << texto;
    dameBdPlanos()->ponPlanoReferencia(nullptr);
}
