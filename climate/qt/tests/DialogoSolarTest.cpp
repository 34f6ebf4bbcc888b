// The window's solar view as the user opens it: sun paths written for the building's
// locality, the animation over them with its fraction lines, and the pictures of the 3D
// view and the chart.
#include "climate/Ciudad.h"
#include "climate/TrayectoriasSolares.h"
#include "climate/qt/TforDialogo.h"
#include "common/prueba/EntornoCarpeta.h"
#include "editor3d/tests/AplicacionVTK.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QMenu>
#include <QVTKOpenGLNativeWidget.h>
#include <vtkRenderWindow.h>
#include <vtkRendererCollection.h>
#include <QImage>
#include <QPushButton>
#include <QTabWidget>
#include <QtCharts/QChartView>
#include <QtCharts/QLineSeries>
#include <QtTest/QTest>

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
    ASSERT_NE(d.dameVista().dameSombraVidrio()->GetMapper(), nullptr);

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

// The window of `bloque` in a south wall at y = 5 (building coordinates, x east, y north)
// and a neighbour's wall 3 m in front of it, up to 2.5 m above the sill.
SombrasEdificio vecino() {
    SombrasEdificio s;
    s.rectanguloVentana = {Point3(10, 5, 3), Point3(11.2f, 5, 3), Point3(11.2f, 5, 4), Point3(10, 5, 4)};
    s.elementos = {{Point3(8, 2, 2), Point3(13.2f, 2, 2), Point3(13.2f, 2, 5.5f), Point3(8, 2, 5.5f)}};
    return s;
}

vtkRenderer* rendererDe(QVTKOpenGLNativeWidget* w) { return w->renderWindow()->GetRenderers()->GetFirstRenderer(); }

// The colour drawn at a point of the chart (chart units).
QColor colorEnCarta(TforDialogo& d, const PuntoCarta& q) {
    d.VentanaStereo->renderWindow()->Render();
    const QImage imagen = d.VentanaStereo->grabFramebuffer();
    vtkRenderer* r = rendererDe(d.VentanaStereo);
    r->SetWorldPoint(q.u, q.v, 0, 1);
    r->WorldToDisplay();
    const double* p = r->GetDisplayPoint();
    return imagen.pixelColor(int(p[0]), imagen.height() - 1 - int(p[1]));
}

int pixelesRojos(const QImage& imagen) {
    int n = 0;
    for (int y = 0; y < imagen.height(); ++y)
        for (int x = 0; x < imagen.width(); ++x) {
            const QColor c = imagen.pixelColor(x, y);
            if (c.red() > 180 && c.green() < 80 && c.blue() < 80) ++n;
        }
    return n;
}

}  // namespace

// The neighbour's wall is written to Objetos.dat and filled in the chart where the glass
// sees it; a window opened afterwards without shading elements shows none of it.
TEST_F(EntornoSolar, ObstaculoEnLaCarta) {
    asegurarAplicacionVTK();
    // Straight ahead, level with the bottom of the glass: the neighbour's wall.
    const std::array<double, 3> delante = {60, -300, 0};
    QColor conObstaculo, sinObstaculo;
    {
        TforDialogo d(nullptr, bloque, "Ninguno", haciaElSur, "Ventana", vecino());
        EXPECT_TRUE(std::filesystem::exists(raiz + "tmp/Objetos.dat"));
        EXPECT_EQ(d.dameVista().dameNumeroObstaculos(), 1);
        d.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&d));
        conObstaculo = colorEnCarta(d, d.dameVista().dameModelo().proyectarEstereografica(delante, 1));
        d.VentanaStereo->grabFramebuffer().save(QString(ZENDA_TEST_TMP) + "/solar_obstaculo_carta.png");
        d.Ventana3d->grabFramebuffer().save(QString(ZENDA_TEST_TMP) + "/solar_obstaculo_3d.png");
        d.close();
    }
    TforDialogo d(nullptr, bloque, "Ninguno", haciaElSur, "Ventana");
    EXPECT_FALSE(std::filesystem::exists(raiz + "tmp/Objetos.dat"));
    EXPECT_EQ(d.dameVista().dameNumeroObstaculos(), 0);
    d.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&d));
    sinObstaculo = colorEnCarta(d, d.dameVista().dameModelo().proyectarEstereografica(delante, 1));
    // The obstacle's dark green (0.042, 0.169, 0.143) over the olive ground (0.6, 0.6, 0.1).
    EXPECT_LT(conObstaculo.red() + conObstaculo.green() + conObstaculo.blue(), 200) << conObstaculo.name().toStdString();
    EXPECT_GT(conObstaculo.green(), conObstaculo.red());
    EXPECT_GT(sinObstaculo.red(), 100) << sinObstaculo.name().toStdString();
    EXPECT_LT(sinObstaculo.blue(), sinObstaculo.red());
}

// A roof window: the level plane through the top of its wall patch, and the Y marker.
TEST_F(EntornoSolar, VentanaInclinada) {
    asegurarAplicacionVTK();
    struct Caso { const char* que; std::array<float, 3> normal; bool horizonte; const char* imagen; };
    const Caso casos[] = {
        {"vertical", haciaElSur, false, "solar_vertical_3d.png"},
        {"30 hacia arriba", {0, -0.866025f, 0.5f}, true, "solar_inclinada_3d.png"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.que);
        TforDialogo d(nullptr, bloque, "Ninguno", c.normal, "Ventana");
        EXPECT_EQ(d.dameVista().dameHorizonte() != nullptr, c.horizonte);
        for (const auto& a : d.dameVista().dameIndicadorY()) EXPECT_NE(a, nullptr);
        d.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&d));
        d.Ventana3d->renderWindow()->Render();
        const QImage imagen = d.Ventana3d->grabFramebuffer();
        imagen.save(QString(ZENDA_TEST_TMP) + "/" + c.imagen);
        EXPECT_GT(pixelesRojos(imagen), 30);   // the red arrow and letter
        d.VentanaStereo->grabFramebuffer().save(QString(ZENDA_TEST_TMP) + "/" + QString(c.imagen).replace("3d", "carta"));
        d.close();
    }
}

// "Visualización de Ventana" on the 3D view's menu redraws the view from the window it was
// opened with: the markers and fraction lines of the last run go, nothing is drawn twice,
// and the animation is offered again only when there are sun paths.
TEST_F(EntornoSolar, MenuVisualizacionRedibuja) {
    asegurarAplicacionVTK();
    Ciudad::dameInstancia()->ponTexto("Ciudad", "Madrid");
    TforDialogo d(nullptr, bloque, "Madrid", haciaElSur, "Ventana", vecino());
    d.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&d));
    const int actores3d = rendererDe(d.Ventana3d)->GetActors()->GetNumberOfItems();
    const int actoresCarta = rendererDe(d.VentanaStereo)->GetActors()->GetNumberOfItems();
    QTest::mouseClick(d.Animacion, Qt::LeftButton);
    ASSERT_GT(d.dameVista().dameNumeroSoles(), 0);
    QContextMenuEvent menu(QContextMenuEvent::Mouse, QPoint(100, 100));
    QApplication::sendEvent(d.Ventana3d, &menu);
    EXPECT_TRUE(d.PopupMenu1->isVisible());
    EXPECT_EQ(d.VisualizacindeVentana1->text(), QStringLiteral("Visualizaci\u00F3n de Ventana"));
    d.PopupMenu1->hide();
    d.VisualizacindeVentana1->trigger();
    EXPECT_EQ(d.dameVista().dameNumeroSoles(), 0);
    for (int s = 0; s < 3; ++s) EXPECT_EQ(d.dameSerie(s)->count(), 0);
    EXPECT_TRUE(d.Animacion->isEnabled());
    EXPECT_FALSE(d.BorrarTrayectorias->isEnabled());
    EXPECT_EQ(d.dameVista().dameNumeroObstaculos(), 1);
    EXPECT_EQ(rendererDe(d.Ventana3d)->GetActors()->GetNumberOfItems(), actores3d);
    EXPECT_EQ(rendererDe(d.VentanaStereo)->GetActors()->GetNumberOfItems(), actoresCarta);
    QTest::mouseClick(d.Animacion, Qt::LeftButton);
    EXPECT_EQ(d.dameSerie(0)->count(), 24);
    d.close();

    TforDialogo sinLocalidad(nullptr, bloque, "Ninguno", haciaElSur, "Ventana");
    sinLocalidad.VisualizacindeVentana1->trigger();
    EXPECT_FALSE(sinLocalidad.Animacion->isEnabled());
    EXPECT_NE(sinLocalidad.dameVista().dameVidrio(), nullptr);
}
