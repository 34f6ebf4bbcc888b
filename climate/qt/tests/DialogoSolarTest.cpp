// The window's solar view as the user opens it: sun paths written for the building's
// locality, the animation over them with its fraction lines, the 3D view's camera by the
// window's normal and its turn and zoom buttons, and the pictures of the 3D view and the
// chart.
#include "climate/Ciudad.h"
#include "climate/TrayectoriasSolares.h"
#include "climate/qt/TforDialogo.h"
#include "common/prueba/EntornoCarpeta.h"
#include "editor3d/tests/AplicacionVTK.h"
#include "platform/qt/TextoQt.h"

#include <QApplication>
#include <QAction>
#include <QImage>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>
#include <QtCharts/QChartView>
#include <QtCharts/QLineSeries>
#include <QtTest/QTest>

#include <QVTKOpenGLNativeWidget.h>
#include <vtkActor.h>
#include <vtkCamera.h>
#include <vtkLight.h>
#include <vtkLightCollection.h>
#include <vtkRenderWindow.h>
#include <vtkRenderer.h>
#include <vtkRendererCollection.h>
#include <vtkMapper.h>
#include <vtkPoints.h>
#include <vtkPolyData.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace {


// A program folder whose weather folder holds the test localities and a TMP of its own.
class EntornoSolar : public prueba::EntornoCarpeta {
protected:
    void llenarCarpeta() override {
        std::filesystem::create_directories(raiz + "tmp");
        std::ofstream(raiz + "config.ini") << "$ carpetas\nMET = \"" ZENDA_MET_PRUEBA "/\"\nTMP = tmp\\\n";
    }
};

// A south-facing window 1.2 x 1.0 m with a 0.6 m overhang, two 0.3 m fins and a 0.15 m
// setback, in a building turned by 0.
const std::array<float, 17> bloque = {1.2f, 1.0f, 0.2f, 0.1f, 0.6f, 1.5707963f, 1.6f, 0.1f, -0.1f, 0.3f, 1.4f,
                                      0.1f, -0.1f, 0.3f, 1.4f, 0.15f, 0.0f};
const std::array<float, 3> haciaElSur = {0, -1, 0};   // building y points north

}  // namespace

TEST_F(EntornoSolar, AnimacionSobreLasTrayectoriasDeLaLocalidad) {
    asegurarAplicacionVTK();
    Ciudad::dameInstancia()->ponTexto("Ciudad", "Madrid");
    TforDialogo d(nullptr, bloque, "Madrid", haciaElSur, "Ventana Sur");
    EXPECT_EQ(d.windowTitle(), QStringLiteral("Ventana Sur"));
    EXPECT_EQ(d.dameVista().dameModelo().dameNormal()[1], 1.0f);   // facing south in the sun frame
    const std::vector<VectorSol> soles = leerPosiciones(raiz + "tmp/Posicion.dat");
    ASSERT_EQ(soles.size(), 72u);
    EXPECT_TRUE(d.Animacion->isEnabled());
    EXPECT_FALSE(d.BorrarTrayectorias->isEnabled());
    d.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&d));
    // The animation shows one sun at a time: at each step the suns so far are marked, the
    // step's shadows are on the model and its fraction is on its line.
    int pasos = 0, conSombras = 0, fraccionesEnPaso = 0;
    QObject::connect(&d, &TforDialogo::pasoAnimacion, [&](int posicion) {
        ++pasos;
        EXPECT_EQ(d.dameVista().dameNumeroSoles(), pasos);
        if (d.dameVista().contarSombrasMostradas() > 0) ++conSombras;
        const int serie = posicion <= 23 ? 0 : (posicion <= 47 ? 1 : 2);
        if (d.dameSerie(serie)->count() == posicion - 24 * serie + 1) ++fraccionesEnPaso;
        if (pasos == 8) d.Ventana3d->grabFramebuffer().save(QString(ZENDA_TEST_TMP) + "/solar_paso_3d.png");
    });
    QTest::mouseClick(d.Animacion, Qt::LeftButton);
    EXPECT_FALSE(d.Animacion->isEnabled());
    EXPECT_TRUE(d.BorrarTrayectorias->isEnabled());
    for (int s = 0; s < 3; ++s) {
        SCOPED_TRACE(s);
        ASSERT_EQ(d.dameSerie(s)->count(), 24);
        EXPECT_EQ(d.dameSerie(s)->at(0), QPointF(1, 1.0));   // midnight: no sun, all shade
    }
    // At the June noon the overhang shades more of the glass than at the December noon.
    EXPECT_GT(d.dameSerie(2)->at(14).y(), d.dameSerie(0)->at(13).y());
    const int soles_delante = d.dameVista().dameNumeroSoles();
    EXPECT_GT(soles_delante, 20);
    EXPECT_LT(soles_delante, 40);
    EXPECT_EQ(pasos, soles_delante);
    EXPECT_EQ(conSombras, pasos);
    EXPECT_EQ(fraccionesEnPaso, pasos);
    ASSERT_NE(d.dameVista().dameSombraVidrio()->GetMapper(), nullptr);
    // At the end the shadows are taken off the model; the suns stay in the chart.
    EXPECT_EQ(d.dameVista().contarSombrasMostradas(), 0);

    QApplication::processEvents();
    d.Ventana3d->grabFramebuffer().save(QString(ZENDA_TEST_TMP) + "/solar_3d.png");
    d.VentanaStereo->grabFramebuffer().save(QString(ZENDA_TEST_TMP) + "/solar_carta.png");
    d.Estereografica->setCurrentIndex(1);
    EXPECT_FALSE(d.ObtenerImagen->isEnabled());
    QApplication::processEvents();
    d.Grafico->grab().save(QString(ZENDA_TEST_TMP) + "/solar_fraccion.png");
    d.grab().save(QString(ZENDA_TEST_TMP) + "/solar_dialogo.png");
    d.Estereografica->setCurrentIndex(0);
    EXPECT_TRUE(d.ObtenerImagen->isEnabled());

    QTest::mouseClick(d.BorrarTrayectorias, Qt::LeftButton);
    EXPECT_EQ(d.dameVista().dameNumeroSoles(), 0);
    EXPECT_EQ(d.dameSerie(0)->count(), 0);
    EXPECT_TRUE(d.Animacion->isEnabled());
    d.close();
}

TEST_F(EntornoSolar, SinLocalidadNoHayAnimacion) {
    asegurarAplicacionVTK();
    TforDialogo d(nullptr, bloque, "Ninguno", haciaElSur, "Ventana");
    EXPECT_EQ(ui.ultimoMensaje().texto, "Imposible visualizar animaci\xF3n. No hay ciudad seleccionada.");
    EXPECT_EQ(ui.ultimoMensaje().titulo, "Informaci\xF3n");
    EXPECT_FALSE(d.Animacion->isEnabled());
    EXPECT_FALSE(d.BorrarTrayectorias->isEnabled());
    EXPECT_FALSE(std::filesystem::exists(raiz + "tmp/Posicion.dat"));
    EXPECT_NE(d.dameVista().dameVidrio(), nullptr);   // the view and the chart are still built
}

// Posicion.dat removed after the form opened: the animation says so and stays available.
TEST_F(EntornoSolar, PosicionDatDesaparecido) {
    asegurarAplicacionVTK();
    Ciudad::dameInstancia()->ponTexto("Ciudad", "Madrid");
    TforDialogo d(nullptr, bloque, "Madrid", haciaElSur, "Ventana");
    std::filesystem::remove(raiz + "tmp/Posicion.dat");
    d.AnimacionClick();
    EXPECT_EQ(ui.ultimoMensaje().titulo, "Error");
    EXPECT_TRUE(d.Animacion->isEnabled());
    EXPECT_EQ(d.dameVista().dameNumeroSoles(), 0);
}

namespace {

// Pixels of the picture within 12 of the colour (0..255 per channel).
int pixelesDeColor(const QImage& imagen, const QColor& color) {
    int n = 0;
    for (int y = 0; y < imagen.height(); ++y)
        for (int x = 0; x < imagen.width(); ++x) {
            const QColor c = imagen.pixelColor(x, y);
            if (std::abs(c.red() - color.red()) < 12 && std::abs(c.green() - color.green()) < 12 &&
                std::abs(c.blue() - color.blue()) < 12)
                ++n;
        }
    return n;
}

}  // namespace

// The building's obstacles reach the chart through Objetos.dat; an inclined window gets its
// horizon; the Y marker is drawn; "Visualización de Ventana" redraws without the suns and
// without doubling anything; a later window without obstacles shows none.
TEST_F(EntornoSolar, ObstaculosHorizonteYRedibujado) {
    asegurarAplicacionVTK();
    Ciudad::dameInstancia()->ponTexto("Ciudad", "Madrid");
    ObstaculosEdificio obstaculos;
    // The glass tilted back 45 degrees: up its slope is north and up.
    obstaculos.rectangulo = {{{0, 0, 0}, {1.2, 0, 0}, {1.2, 0.70710678, 0.70710678}, {0, 0.70710678, 0.70710678}}};
    obstaculos.poligonos = {{{-4.4, -5, 0}, {5.6, -5, 0}, {5.6, -5, 3}, {-4.4, -5, 3}},   // a wall 5 m south
                            {{-4.4, 5, 0}, {5.6, 5, 0}, {5.6, 5, 3}, {-4.4, 5, 3}}};      // behind: not drawn
    const std::array<float, 3> inclinada = {0, -0.70710678f, 0.70710678f};
    const QColor relleno = QColor::fromRgbF(0.042, 0.169, 0.143);
    {
        TforDialogo d(nullptr, bloque, "Madrid", inclinada, "Lucernario", obstaculos);
        EXPECT_TRUE(std::filesystem::exists(raiz + "tmp/Objetos.dat"));
        EXPECT_EQ(d.dameVista().dameObstaculos().size(), 1u);
        EXPECT_NE(d.dameVista().dameHorizonte(), nullptr);
        EXPECT_EQ(d.dameVista().dameIndicadorY().size(), 3u);
        d.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&d));
        QTest::mouseClick(d.Animacion, Qt::LeftButton);
        EXPECT_GT(d.dameVista().dameNumeroSoles(), 0);
        QApplication::processEvents();
        const QImage carta = d.VentanaStereo->grabFramebuffer();
        carta.save(QString(ZENDA_TEST_TMP) + "/solar_obstaculo.png");
        d.Ventana3d->grabFramebuffer().save(QString(ZENDA_TEST_TMP) + "/solar_inclinada_3d.png");
        const int pixeles = pixelesDeColor(carta, relleno);
        EXPECT_GT(pixeles, 200);

        ASSERT_EQ(d.PopupMenu1->actions().size(), 1);
        EXPECT_EQ(d.PopupMenu1->actions()[0]->text(), QStringLiteral("Visualizaci\u00F3n de Ventana"));
        d.PopupMenu1->actions()[0]->trigger();
        EXPECT_EQ(d.dameVista().dameNumeroSoles(), 0);
        EXPECT_EQ(d.dameSerie(0)->count(), 0);
        EXPECT_TRUE(d.Animacion->isEnabled());
        EXPECT_EQ(d.dameVista().dameObstaculos().size(), 1u);
        EXPECT_EQ(d.dameVista().dameIndicadorY().size(), 3u);
        QApplication::processEvents();
        EXPECT_NEAR(pixelesDeColor(d.VentanaStereo->grabFramebuffer(), relleno), pixeles, pixeles / 5);
    }
    TforDialogo otra(nullptr, bloque, "Madrid", haciaElSur, "Ventana Sur");
    EXPECT_FALSE(std::filesystem::exists(raiz + "tmp/Objetos.dat"));
    EXPECT_TRUE(otra.dameVista().dameObstaculos().empty());
    EXPECT_EQ(otra.dameVista().dameHorizonte(), nullptr);   // vertical: no horizon
    EXPECT_EQ(otra.dameVista().dameIndicadorY().size(), 3u);
}

// The arrow of the Y marker as drawn lies level and points along the building's Y axis
// (north for a building not turned), whatever way the window faces, facing down included.
TEST_F(EntornoSolar, FlechaDelIndicadorYHaciaElNorte) {
    asegurarAplicacionVTK();
    struct Caso { const char* que; std::array<float, 3> normalMuro; };   // building coordinates
    const Caso casos[] = {
        {"sur", {0, -1, 0}},
        {"este", {1, 0, 0}},
        {"oeste", {-1, 0, 0}},
        {"norte", {0, 1, 0}},
        {"suroeste", {-0.707107f, -0.707107f, 0}},
        {"sur, 30 hacia arriba", {0, -0.866025f, 0.5f}},
        {"este, 45 hacia arriba", {0.707107f, 0, 0.707107f}},
        {"sur, 20 hacia abajo", {0, -0.939693f, -0.34202f}},
        {"norte, 40 hacia abajo", {0, 0.766044f, -0.642788f}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.que);
        TforDialogo d(nullptr, bloque, "Ninguno", c.normalMuro, "Ventana");
        ASSERT_EQ(d.dameVista().dameIndicadorY().size(), 3u);
        vtkMapper* m = d.dameVista().dameIndicadorY()[0]->GetMapper();
        m->Update();
        vtkPoints* p = vtkPolyData::SafeDownCast(m->GetInput())->GetPoints();
        ASSERT_EQ(p->GetNumberOfPoints(), 7);
        std::array<double, 3> a, b, punta, direccion;
        p->GetPoint(0, a.data());
        p->GetPoint(1, b.data());
        p->GetPoint(4, punta.data());
        for (size_t j = 0; j < 3; ++j) direccion[j] = punta[j] - (a[j] + b[j]) / 2;   // from the middle of the tail
        // North (x west, y south, z up) in the window frame, as the view turns the sun's vectors.
        std::array<float, 3> luz{};
        d.dameVista().dameModelo().direccionLuz({0, -1, 0}, luz);
        const double l = std::sqrt(direccion[0] * direccion[0] + direccion[1] * direccion[1] + direccion[2] * direccion[2]);
        for (size_t j = 0; j < 3; ++j) EXPECT_NEAR(direccion[j] / l, -luz[j], 2e-3) << j;
        if (c.normalMuro[2] < 0 && c.normalMuro[1] < 0) {
            d.show();
            ASSERT_TRUE(QTest::qWaitForWindowExposed(&d));
            d.Ventana3d->renderWindow()->Render();
            d.Ventana3d->grabFramebuffer().save(QString(ZENDA_TEST_TMP) + "/solar_hacia_abajo_3d.png");
        }
    }
}

namespace {

using Vector = std::array<double, 3>;

Vector cruz(const Vector& a, const Vector& b) {
    return {a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]};
}
double punto(const Vector& a, const Vector& b) { return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]; }
Vector unitario(const Vector& v) {
    const double l = std::sqrt(punto(v, v));
    return {v[0] / l, v[1] / l, v[2] / l};
}
constexpr double kGrado = 3.14159265358979323846 / 180;

// `v` turned by `grados` about `eje`, right-handed.
Vector girado(const Vector& v, const Vector& eje, double grados) {
    const Vector k = unitario(eje), kv = cruz(k, v);
    const double c = std::cos(grados * kGrado), s = std::sin(grados * kGrado), kp = punto(k, v) * (1 - c);
    return {v[0] * c + kv[0] * s + k[0] * kp, v[1] * c + kv[1] * s + k[1] * kp, v[2] * c + kv[2] * s + k[2] * kp};
}

// What the active camera of a view shows: the unit vector from the focal point to the
// camera, the view-up, the focal point and the view angle.
struct Camara {
    Vector direccion, arriba, foco;
    double angulo;
};
Camara camaraDe(vtkRenderer* r) {
    vtkCamera* c = r->GetActiveCamera();
    Camara k{};
    Vector posicion;
    c->GetPosition(posicion.data());
    c->GetFocalPoint(k.foco.data());
    c->GetViewUp(k.arriba.data());
    k.direccion = unitario({posicion[0] - k.foco[0], posicion[1] - k.foco[1], posicion[2] - k.foco[2]});
    k.angulo = c->GetViewAngle();
    return k;
}

// The camera a window of normal vertical component nz (horizontal hz) is shown from,
// turned from the first view (from +z, y up): an elevation moves the camera towards the
// view-up, an azimuth turns it about the view-up.
std::pair<Vector, Vector> camaraEsperada(double nz, double hz) {
    Vector d{0, 0, 1}, arriba{0, 1, 0};
    auto elevar = [&](double g) { d = girado(d, cruz(d, arriba), g); };
    auto acimut = [&](double g) { d = girado(d, arriba, g); };
    const double a = std::acos(hz) / kGrado;
    if (nz < 0) {
        elevar(-a);
        arriba = {0, -nz, hz};
        acimut(-60);
    } else if (nz > 0) {
        elevar(-90);
        arriba = {0, 0, 1};
        if (nz != 1) {
            elevar(-a + 10);
            arriba = {0, -nz, hz};
            acimut(-53);
        } else {
            elevar(-60);
            arriba = {0, -0.99, 0.14};
        }
    } else {
        elevar(-78);
        arriba = {0, 0, 1};
        acimut(-35);
    }
    const double p = punto(arriba, d);
    return {d, unitario({arriba[0] - p * d[0], arriba[1] - p * d[1], arriba[2] - p * d[2]})};
}

void esperarCerca(const Vector& real, const Vector& esperado, double tolerancia, const char* que) {
    for (size_t j = 0; j < 3; ++j) EXPECT_NEAR(real[j], esperado[j], tolerancia) << que << " " << j;
}

vtkRenderer* renderer3d(TforDialogo& d) { return d.Ventana3d->renderWindow()->GetRenderers()->GetFirstRenderer(); }

}  // namespace

// The 3D view faces the window from outside, by the window's normal: from above and to
// the side for a vertical window, 10 degrees over the horizon for one tilted up, from
// the sky for one facing straight up, from high in front for one facing down; always on
// the outside of the wall, centred on the model and zoomed by 1.2.
TEST_F(EntornoSolar, CamaraSegunLaNormalDeLaVentana) {
    asegurarAplicacionVTK();
    struct Caso {
        const char* que;
        std::array<float, 3> normalMuro;   // building coordinates
        double sobreHorizonte;             // degrees of the camera over the real horizon
    };
    const Caso casos[] = {
        {"sur", {0, -1, 0}, 12},
        {"este", {1, 0, 0}, 12},
        {"casi vertical", {0, -1, 5e-8f}, 12},
        {"sur, 30 hacia arriba", {0, -0.866025f, 0.5f}, 10},
        {"oeste, 60 hacia arriba", {-0.5f, 0, 0.866025f}, 10},
        {"hacia arriba", {0, 0, 1}, 30},
        {"sur, 20 hacia abajo", {0, -0.939693f, -0.34202f}, 50},
        {"norte, 40 hacia abajo", {0, 0.766044f, -0.642788f}, 10},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.que);
        TforDialogo d(nullptr, bloque, "Ninguno", c.normalMuro, "Ventana");
        const std::array<float, 3> n = d.dameVista().dameModelo().dameNormal();
        const double hz = std::sqrt(double(n[0]) * n[0] + double(n[1]) * n[1]);
        const double nz = std::abs(n[2]) <= 1e-7f ? 0 : n[2];
        const Camara k = camaraDe(renderer3d(d));
        const auto [direccion, arriba] = camaraEsperada(nz, hz);
        esperarCerca(k.direccion, direccion, 1e-4, "direccion");
        esperarCerca(unitario(k.arriba), arriba, 1e-4, "arriba");
        // The real up in the window's frame (x along the width, y into the room).
        const Vector cielo{0, -nz, hz};
        EXPECT_NEAR(std::asin(punto(k.direccion, cielo)) / kGrado, c.sobreHorizonte, 1e-3);
        EXPECT_LT(k.direccion[1], 0);   // outside the wall
        double caja[6];
        renderer3d(d)->ComputeVisiblePropBounds(caja);
        esperarCerca(k.foco, {(caja[0] + caja[1]) / 2, (caja[2] + caja[3]) / 2, (caja[4] + caja[5]) / 2}, 1e-6, "foco");
        EXPECT_NEAR(k.angulo, 30 / 1.2, 1e-9);
    }
}

// "Izquierda" and "Derecha" turn the camera 5 degrees about the view-up each way and
// light the model from where the camera stands; "-" and "+" zoom by 0.9 and 1.1 without
// moving it; "Visualizacion de Ventana" draws again from the first view.
TEST_F(EntornoSolar, BotonesGirarYZoom) {
    asegurarAplicacionVTK();
    TforDialogo d(nullptr, bloque, "Ninguno", haciaElSur, "Ventana Sur");
    d.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&d));
    vtkRenderer* r = renderer3d(d);
    const Camara primera = camaraDe(r);
    const int luces = r->GetLights()->GetNumberOfItems();
    struct Caso {
        QPushButton* boton;
        double giro;     // degrees about the view-up from the camera before
        double factor;   // of the view angle
    };
    const Caso casos[] = {{d.Izquierda, 5, 1}, {d.Izquierda, 5, 1}, {d.Derecha, -5, 1},
                          {d.Button1, 0, 1 / 0.9}, {d.Button2, 0, 1 / 1.1}, {d.Button2, 0, 1 / 1.1}};
    int pulsados = 0, giros = 0;
    for (const Caso& c : casos) {
        SCOPED_TRACE(desdeUnicode(c.boton->text()) + " " + std::to_string(++pulsados));
        const Camara antes = camaraDe(r);
        QTest::mouseClick(c.boton, Qt::LeftButton);
        const Camara despues = camaraDe(r);
        esperarCerca(despues.direccion, girado(antes.direccion, antes.arriba, c.giro), 1e-6, "direccion");
        esperarCerca(despues.foco, antes.foco, 1e-9, "foco");
        esperarCerca(despues.arriba, antes.arriba, 1e-9, "arriba");
        EXPECT_NEAR(despues.angulo, antes.angulo * c.factor, 1e-5);   // the factors are floats
        if (c.giro != 0) ++giros;
        ASSERT_EQ(r->GetLights()->GetNumberOfItems(), luces + giros);
        if (c.giro != 0) {
            auto* luz = vtkLight::SafeDownCast(r->GetLights()->GetItemAsObject(luces + giros - 1));
            ASSERT_NE(luz, nullptr);
            Vector posicion, foco, camara;
            luz->GetPosition(posicion.data());
            luz->GetFocalPoint(foco.data());
            r->GetActiveCamera()->GetPosition(camara.data());
            esperarCerca(posicion, camara, 1e-9, "luz");
            esperarCerca(foco, despues.foco, 1e-9, "foco de la luz");
        }
    }
    // Turned 5 degrees left in all, zoomed out by 0.9 and in by 1.1 twice.
    const Camara ahora = camaraDe(r);
    EXPECT_NEAR(std::acos(punto(ahora.direccion, primera.direccion)) / kGrado, 5, 1e-6);
    EXPECT_NEAR(ahora.angulo, primera.angulo / 0.9 / 1.1 / 1.1, 1e-5);
    d.Ventana3d->renderWindow()->Render();
    d.Ventana3d->grabFramebuffer().save(QString(ZENDA_TEST_TMP) + "/solar_girada_3d.png");

    d.PopupMenu1->actions()[0]->trigger();
    const Camara otra = camaraDe(r);
    esperarCerca(otra.direccion, primera.direccion, 1e-6, "direccion");
    esperarCerca(otra.arriba, primera.arriba, 1e-6, "arriba");
    EXPECT_NEAR(otra.angulo, primera.angulo, 1e-9);
}
