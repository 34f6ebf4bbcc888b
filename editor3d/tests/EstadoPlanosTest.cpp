// The picks that calibrate a picture's scale and mark plans' reference points, with the
// dialogs answered by the test.
#include <gtest/gtest.h>

#include "editor3d/EstadoPlanos.h"

#include "editor2d/nucleo/DialogosMedidas.h"

#include "model/bdPlanos.h"
#include "platform/ContextoProceso.h"
#include "platform/PuertoUIGuion.h"
#include "platform/PuertoUIInstalado.h"

namespace {

class EstadoPlanosTest : public ::testing::Test {
protected:
    EstadoPlanos estado() {
        return EstadoPlanos({[this](float medida) -> std::optional<float> {
                                 medidas.push_back(medida);
                                 std::string texto = distancia ? std::to_string(*distancia) : "";
                                 double resultado = 0;
                                 if (!distancia || !aceptarCalibracion(texto, medida, resultado)) return std::nullopt;
                                 return static_cast<float>(resultado);
                             },
                             [this](Plano& p) {
                                 ++situados;
                                 p.situar(destino);
                             },
                             [this](const std::string& t) { barra = t; },
                             [this](Plano&) { ++actualizados; }});
    }

    Plano& nuevo(const std::string& nombre, Plano::Formato formato) {
        auto p = std::make_unique<Plano>(nombre);
        p->ponFormato(formato);
        if (formato == Plano::Formato::bitmap) p->cargarImagen(nombre + ".bmp", 0, {24, 319, 239});
        Plano& r = *p;
        dameBdPlanos()->anadirHijo(std::move(p));
        return r;
    }

    PuertoUIGuion ui;
    ContextoProceso contexto;
    PuertoUIInstalado instalado{ui};
    std::optional<float> distancia;
    std::vector<float> medidas;
    Plano::Punto destino{10, 10};
    int situados = 0, actualizados = 0;
    std::string barra;
};

}  // namespace

// Two picks and the real distance typed in the calibration dialog set the picture's metres
// per pixel; a cancelled dialog, a real distance of 0 or two picks on one spot leave it,
// and the calibration ends either way.
TEST_F(EstadoPlanosTest, CalibracionDeEscala) {
    struct Caso {
        const char* nombre;
        Plano::Punto a, b;
        std::optional<float> real;
        float escala;
        std::size_t preguntas;
    };
    const Caso casos[] = {
        {"10 m en 2 m", {0, 0}, {2, 0}, 10.0f, 0.15625f, 1},
        {"en diagonal", {1, 1}, {4, 5}, 5.0f, 0.03125f, 1},
        {"cancelado", {0, 0}, {2, 0}, std::nullopt, 0.03125f, 1},
        {"distancia real 0", {0, 0}, {2, 0}, 0.0f, 0.03125f, 1},
        {"un solo punto", {3, 3}, {3, 3}, 10.0f, 0.03125f, 0},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        ui.vaciar();
        medidas.clear();
        distancia = c.real;
        Plano& p = nuevo(std::string("Plano") + c.nombre, Plano::Formato::bitmap);
        EstadoPlanos e = estado();
        e.iniciarCalibracion(p);
        EXPECT_EQ(ui.ultimoMensaje().texto, "Haga click sobre dos puntos, e indique la distancia real entre ellos.");
        EXPECT_EQ(ui.ultimoMensaje().titulo, "Informaci\xF3n");
        EXPECT_TRUE(e.picar(c.a.x, c.a.y));
        EXPECT_TRUE(e.calibrando());
        EXPECT_TRUE(e.picar(c.b.x, c.b.y));
        EXPECT_FALSE(e.calibrando());
        EXPECT_EQ(medidas.size(), c.preguntas);
        EXPECT_FLOAT_EQ(p.dameUnidad(), c.escala);
        EXPECT_FALSE(e.picar(0, 0));
    }
}

// The first picture whose points are marked becomes the reference and is placed by typed
// coordinates; a second picture marked on the same features is scaled and moved onto it;
// a drawing takes only its first point and is placed.
TEST_F(EstadoPlanosTest, PuntosDeReferencia) {
    EstadoPlanos e = estado();
    Plano& a = nuevo("Plano001", Plano::Formato::bitmap);
    e.marcarPuntos(a);
    EXPECT_EQ(barra, "Haga clic en el punto de referencia e indique sus coordenadas");
    ASSERT_TRUE(e.picar(1, 1));
    EXPECT_EQ(situados, 1);
    EXPECT_TRUE(a.esReferencia());
    EXPECT_EQ(dameBdPlanos()->damePlanoReferencia(), &a);
    EXPECT_EQ(barra, "Haga clic en el segundo punto de referencia");
    EXPECT_TRUE(e.marcandoSegundoPunto());
    ASSERT_TRUE(e.picar(20, 10));
    EXPECT_EQ(barra, " ");
    EXPECT_FLOAT_EQ(a.damePrimerPunto()->x, 10);
    EXPECT_FLOAT_EQ(a.dameSegundoPunto()->x, 20);
    EXPECT_FLOAT_EQ(a.dameUnidad(), Plano::escalaInicial);

    Plano& b = nuevo("Plano002", Plano::Formato::bitmap);
    e.marcarPuntos(b);
    ASSERT_TRUE(e.picar(1, 1));
    EXPECT_EQ(situados, 1);   // not the reference: no placing
    ASSERT_TRUE(e.picar(3, 1));
    EXPECT_FALSE(b.esReferencia());
    EXPECT_FLOAT_EQ(b.dameUnidad(), 0.15625f);
    EXPECT_FLOAT_EQ(b.damePrimerPunto()->x, 10);
    EXPECT_FLOAT_EQ(b.dameSegundoPunto()->x, 20);

    Plano& d = nuevo("Plano003", Plano::Formato::dxf);
    destino = {-4, 2};
    e.marcarPuntos(d);
    ASSERT_TRUE(e.picar(5, 5));
    EXPECT_EQ(situados, 2);
    EXPECT_FALSE(e.marcandoPrimerPunto() || e.marcandoSegundoPunto());
    EXPECT_FLOAT_EQ(d.dameOrigenX(), -9);
    EXPECT_FALSE(d.dameSegundoPunto());
    EXPECT_FALSE(e.picar(6, 6));
    dameBdPlanos()->ponPlanoReferencia(nullptr);
}

// A plan deleted while its picks are pending is never used by them.
TEST_F(EstadoPlanosTest, PlanoEliminadoConPicadasPendientes) {
    EstadoPlanos e = estado();
    Plano& a = nuevo("Plano001", Plano::Formato::bitmap);
    e.marcarPuntos(a);
    e.olvidar(a);
    EXPECT_FALSE(e.picar(1, 1));
    EXPECT_EQ(barra, " ");
    e.iniciarCalibracion(a);
    ASSERT_TRUE(e.picar(0, 0));
    e.olvidar(a);
    EXPECT_FALSE(e.calibrando());
    EXPECT_FALSE(e.picar(2, 0));
    EXPECT_TRUE(medidas.empty());

    // Taken out of the list without a word: the next pick finds it gone and drops what
    // was pending on it.
    e.iniciarCalibracion(a);
    ASSERT_TRUE(e.picar(0, 0));
    dameBdPlanos()->eliminarHijo(&a);
    EXPECT_FALSE(e.picar(2, 0));
    EXPECT_FALSE(e.calibrando());
    EXPECT_TRUE(medidas.empty());
    Plano& b = nuevo("Plano002", Plano::Formato::dxf);
    e.marcarPuntos(b);
    ASSERT_TRUE(e.marcandoPrimerPunto());
    dameBdPlanos()->eliminarHijo(&b);
    barra.clear();
    EXPECT_FALSE(e.picar(1, 1));
    EXPECT_FALSE(e.marcandoPrimerPunto());
    EXPECT_EQ(barra, " ");
    EXPECT_EQ(situados, 0);
}
