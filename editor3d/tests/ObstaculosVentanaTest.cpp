// What the solar view of a window receives from the building: the example with shades
// added, read into the 3D editor's scene, and the south window P01_E01_PE001_V (2.4 x 1.2 m,
// its sill 0.9 m up, in the wall y = 0 from x = 1.5) asked for its solar view.
#include "EntornoEjemplo.h"

#include "climate/ObstaculosVentana.h"
#include "climate/VentanaSolar.h"
#include "model/Ventana.h"

#include <algorithm>
#include <cmath>

using namespace prueba;

namespace {

using V3 = std::array<double, 3>;

const double gr = std::acos(-1.0) / 180.0;

// In front of the window: a wall 10 m away whose top is 5 m above the glass centre, and a
// flat canopy at that height from 10 to 12 m away. Behind it, past the building's north
// wall, a wall of the neighbour.
const char* const sombras = R"(
"FRENTE" = BUILDING-SHADE
      V1       =( -7.3, -10, 0 )
      V2       =( 12.7, -10, 0 )
      V3       =( 12.7, -10, 6.5 )
      V4       =( -7.3, -10, 6.5 )
           ..
"PERGOLA" = FIXED-SHADE
      X        = 12.7
      Y        = -10
      Z        = 6.5
      HEIGHT   = 2
      WIDTH    = 20
      TILT     = 0
      AZIMUTH  = 0
           ..
"DETRAS" = BUILDING-SHADE
      V1       =( 0, 8, 0 )
      V2       =( 6, 8, 0 )
      V3       =( 6, 8, 4 )
      V4       =( 0, 8, 4 )
           ..
)";

struct Pedida {
    int veces = 0;
    std::array<float, 17> valores{};
    ObstaculosEdificio obstaculos;
};
Pedida pedida;

void visorDePrueba(Ventana&, const std::string&, const float valores[17], const ObstaculosEdificio& obstaculos) {
    ++pedida.veces;
    std::copy(valores, valores + 17, pedida.valores.begin());
    pedida.obstaculos = obstaculos;
}

// The view's model of the window as the form loads it (lengths in cm), facing south.
VentanaSolar modeloDeLaVista(const std::array<float, 17>& valores) {
    std::array<float, 16> p{};
    for (int i = 0; i < 16; ++i) p[size_t(i)] = i == VentanaSolar::ALERO_ANGULO ? valores[size_t(i)] : 100 * valores[size_t(i)];
    VentanaSolar v;
    v.cargarVentana(p.data(), {0, 1, 0});
    v.construirModelo();
    v.situarObservador();
    return v;
}

bool dentro(const PuntoCarta& q, const std::vector<PuntoCarta>& poligono) {
    bool r = false;
    for (size_t i = 0, j = poligono.size() - 1; i < poligono.size(); j = i++) {
        const PuntoCarta &a = poligono[i], &b = poligono[j];
        if ((a.v > q.v) != (b.v > q.v) && q.u < (b.u - a.u) * (q.v - a.v) / (b.v - a.v) + a.u) r = !r;
    }
    return r;
}

class ObstaculosDeLaVentana : public EntornoEscena {
protected:
    void SetUp() override {
        EntornoEscena::SetUp();
        ejemplo = std::make_unique<LecturaEjemplo>(*escena);
        std::string mensajes;
        ASSERT_TRUE(ejemplo->leer(mensajes, sombras)) << mensajes;
        ventana = dynamic_cast<Ventana*>(Edificio::dameInstanciaExistente()->buscarPorNombre("P01_E01_PE001_V"));
        ASSERT_NE(ventana, nullptr);
        pedida = {};
        ponVisorSolar(&visorDePrueba);
        ventana->abrirVisualizacionSolar();
        ASSERT_EQ(pedida.veces, 1);
        ruta = std::string(ZENDA_TEST_TMP) + "/Objetos.dat";
        ASSERT_TRUE(ObstaculosVentana::escribir(ruta, pedida.obstaculos.rectangulo, pedida.obstaculos.poligonos));
    }
    void TearDown() override {
        ponVisorSolar(nullptr);
        ejemplo.reset();
    }

    std::unique_ptr<LecturaEjemplo> ejemplo;
    Ventana* ventana = nullptr;
    std::string ruta;
};

}  // namespace

// The window's rectangle in building coordinates, and only the three shades, in the frame
// of the glass (along the width, along the normal into the room, up), whatever else the
// scene holds: its own wall, the other walls, roofs, floors and the other window are not
// obstacles.
TEST_F(ObstaculosDeLaVentana, LasSombrasEnElMarcoDeLaVentana) {
    const auto& r = pedida.obstaculos.rectangulo;
    const std::array<V3, 4> rectangulo = {{{1.5, 0, 0.9}, {3.9, 0, 0.9}, {3.9, 0, 2.1}, {1.5, 0, 2.1}}};
    for (int i = 0; i < 4; ++i)
        for (int k = 0; k < 3; ++k) EXPECT_NEAR(r[size_t(i)][size_t(k)], rectangulo[size_t(i)][size_t(k)], 1e-5) << i;
    EXPECT_GT(escena->dameNumeroPoligonos(), 15);
    EXPECT_EQ(escena->dameNumeroSombreadores(), 3);

    struct Caso { const char* nombre; std::vector<V3> esquinas; bool delante; };
    // Order of the scene: the project reads fixed shades before building shades.
    const Caso casos[] = {
        {"PERGOLA", {{11.2, -10, 5.6}, {-8.8, -10, 5.6}, {-8.8, -12, 5.6}, {11.2, -12, 5.6}}, true},
        {"FRENTE", {{-8.8, -10, -0.9}, {11.2, -10, -0.9}, {11.2, -10, 5.6}, {-8.8, -10, 5.6}}, true},
        {"DETRAS", {{-1.5, 8, -0.9}, {4.5, 8, -0.9}, {4.5, 8, 3.1}, {-1.5, 8, 3.1}}, false},
    };
    const std::vector<ObstaculoVentana> leidos = ObstaculosVentana::leer(ruta);
    ASSERT_EQ(leidos.size(), std::size(casos));
    const VentanaSolar vista = modeloDeLaVista(pedida.valores);
    for (size_t i = 0; i < leidos.size(); ++i) {
        const Caso& c = casos[i];
        SCOPED_TRACE(c.nombre);
        ASSERT_EQ(leidos[i].size(), 4u);
        for (size_t j = 0; j < 4; ++j)
            for (size_t k = 0; k < 3; ++k) EXPECT_NEAR(leidos[i][j][k], c.esquinas[j][k], 1e-5) << j << " " << k;
        // What is behind the glass is written but never drawn.
        EXPECT_EQ(vista.proyectarObstaculo(leidos[i]).size(), c.delante ? 80u : 0u);
    }
}

// The wall's top and the canopy's edges straight ahead of the glass centre land where a
// hand formula puts them: at the angle atan(h / d) off the normal, r = R tan(angle / 2),
// on the chart's upward axis; a sun 4 degrees under the wall's top, whose elevation is
// atan(5 cos(az) / 10), is inside the drawn wall and one 4 degrees over it is not.
TEST_F(ObstaculosDeLaVentana, AlturaAngularDeLasSombras) {
    const std::vector<ObstaculoVentana> leidos = ObstaculosVentana::leer(ruta);
    ASSERT_EQ(leidos.size(), 3u);
    const VentanaSolar vista = modeloDeLaVista(pedida.valores);
    struct Caso { const char* borde; size_t objeto, punto; double h, d; };
    const Caso casos[] = {
        {"cima del muro", 1, 50, 5, 10},
        {"borde cercano de la pérgola", 0, 10, 5, 10},
        {"borde lejano de la pérgola", 0, 50, 5, 12},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.borde);
        const std::vector<PuntoCarta> contorno = vista.proyectarObstaculo(leidos[c.objeto]);
        ASSERT_EQ(contorno.size(), 80u);
        EXPECT_NEAR(contorno[c.punto].u, 0, 1.0);
        EXPECT_NEAR(contorno[c.punto].v, 1000 * std::tan(std::atan(c.h / c.d) / 2), 1.0);
    }
    const std::vector<PuntoCarta> muro = vista.proyectarObstaculo(leidos[1]);
    for (double az : {0.0, 20.0, -35.0})
        for (double delta : {-4.0, 4.0}) {
            SCOPED_TRACE(std::to_string(az) + " " + std::to_string(delta));
            const double e = std::atan(5 * std::cos(az * gr) / 10) + delta * gr, a = az * gr;
            const VectorSol sol = {float(std::sin(a) * std::cos(e)), float(std::cos(a) * std::cos(e)),
                                   float(std::sin(e))};
            std::array<float, 3> luz{};
            ASSERT_TRUE(vista.direccionLuz(sol, luz));
            EXPECT_EQ(dentro(vista.proyectarSol(luz), muro), delta < 0);
        }
}
