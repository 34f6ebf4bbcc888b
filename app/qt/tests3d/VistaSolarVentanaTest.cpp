// The solar view of a window opened in the running program: the example with a neighbour's
// wall in front of its south window, the window edited from the 3D editor and its
// "Animación" pressed; the wall must be in the chart.
#include "app/qt/TforVentanaPrincipal.h"
#include "app/tests/EntornoApp.h"
#include "climate/ObstaculosVentana.h"
#include "climate/qt/TforDialogo.h"
#include "editor2d/TforVentanaVentana.h"
#include "editor3d/TFormVisualizacion3D.h"
#include "editor3d/poligono.h"
#include "editor3d/tests/AplicacionVTK.h"
#include "model/Ventana.h"

#include <QAction>
#include <QApplication>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QVTKOpenGLNativeWidget.h>

#include <vtkRenderWindow.h>
#include <vtkRenderer.h>
#include <vtkRendererCollection.h>

#include <cmath>
#include <fstream>

namespace {

using namespace prueba;

const double gr = std::acos(-1.0) / 180.0;

// A wall 40 m long, 10 m south of the window P01_E01_PE001_V (its glass centre at x = 2.7,
// z = 1.5), its top 5 m above that centre; and a wall past the building's north side.
const char* const sombras = R"(
"VECINO" = BUILDING-SHADE
      V1       =( -17.3, -10, 0 )
      V2       =( 22.7, -10, 0 )
      V3       =( 22.7, -10, 6.5 )
      V4       =( -17.3, -10, 6.5 )
           ..
"NORTE" = BUILDING-SHADE
      V1       =( 0, 8, 0 )
      V2       =( 6, 8, 0 )
      V3       =( 6, 8, 4 )
      V4       =( 0, 8, 4 )
           ..
)";

// What the test reads in the open solar view.
struct Lectura {
    bool abierta = false;
    size_t obstaculos = 0;
    QColor bajoElMuro, sobreElMuro;   // the chart's colour where each sun is drawn
};

// The chart's colour at chart point q (chart units) of the view.
QColor colorEnCarta(TforDialogo& d, const QImage& imagen, const PuntoCarta& q) {
    vtkRenderer* r = d.VentanaStereo->renderWindow()->GetRenderers()->GetFirstRenderer();
    r->SetWorldPoint(q.u, q.v, 0, 1);
    r->WorldToDisplay();
    double p[3];
    r->GetDisplayPoint(p);
    const double escala = imagen.height() / double(d.VentanaStereo->renderWindow()->GetSize()[1]);
    const int x = int(std::lround(p[0] * escala));
    const int y = int(std::lround(imagen.height() - 1 - p[1] * escala));
    return imagen.pixelColor(x, y);
}

// A sun due south at `elevacion` degrees, where the chart draws it.
PuntoCarta solAlSur(TforDialogo& d, double elevacion) {
    const double e = elevacion * gr;
    std::array<float, 3> luz{};
    d.dameVista().dameModelo().direccionLuz({0, float(std::cos(e)), float(std::sin(e))}, luz);
    return d.dameVista().dameModelo().proyectarSol(luz);
}

// Reads the solar view that is open, saves its pictures and closes it.
void leerVistaSolar(Lectura& l) {
    auto* d = qobject_cast<TforDialogo*>(QApplication::activeModalWidget());
    if (!d) return;
    l.abierta = true;
    l.obstaculos = d->dameVista().dameObstaculos().size();
    QApplication::processEvents();
    const QImage carta = d->VentanaStereo->grabFramebuffer();
    const double cima = std::atan(0.5) / gr;
    l.bajoElMuro = colorEnCarta(*d, carta, solAlSur(*d, cima - 6));
    l.sobreElMuro = colorEnCarta(*d, carta, solAlSur(*d, cima + 6));
    // The locality's suns over the wall, for the pictures.
    if (d->Animacion->isEnabled()) QTest::mouseClick(d->Animacion, Qt::LeftButton);
    QApplication::processEvents();
    d->VentanaStereo->grabFramebuffer().save(QString(ZENDA_TEST_TMP) + "/solar_programa_carta.png");
    d->grab().save(QString(ZENDA_TEST_TMP) + "/solar_programa.png");
    d->reject();
}

bool parecido(const QColor& a, const QColor& b) {
    return std::abs(a.red() - b.red()) < 12 && std::abs(a.green() - b.green()) < 12 &&
           std::abs(a.blue() - b.blue()) < 12;
}

class VistaSolarEnElPrograma : public EntornoApp {
protected:
    void SetUp() override {
        asegurarAplicacionVTK();
        EntornoApp::SetUp();
        proyecto.reset();   // the window holds the project
        principal = std::make_unique<TforVentanaPrincipal>(*dameDirectorios());
        principal->resize(1280, 800);
        principal->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(principal.get()));
        const std::string copia = base + "/Datos/Ejemplo.CTE";
        fs::copy_file(ZENDA_EJEMPLO, copia, fs::copy_options::overwrite_existing);
        std::ofstream(copia, std::ios::binary | std::ios::app) << sombras;
        ASSERT_TRUE(principal->abrirProyecto(copia)) << textosMensajes();
        editor = &principal->dameVisualizacion3D();
        principal->dameBoton("btn3D")->trigger();
        QTest::qWait(100);
    }
    void TearDown() override { principal.reset(); }

    poligono* nodoDe(const std::string& nombre) {
        for (const auto& n : editor->dameEscena().dameNodos())
            if (n->propietario && n->propietario->dameNombre() == nombre) return n.get();
        return nullptr;
    }

    std::unique_ptr<TforVentanaPrincipal> principal;
    TFormVisualizacion3D* editor = nullptr;
};

}  // namespace

// The window's dialog, opened by the 3D editor's "Editar", shows its solar view with the
// neighbour's wall in the chart (the wall behind the building is not drawn): a sun due
// south 6 degrees under the wall's top, atan(5 / 10), is drawn over the wall and one 6
// degrees over it over the sky.
TEST_F(VistaSolarEnElPrograma, ElMuroDeEnfrenteEnLaCarta) {
    poligono* nodo = nodoDe("P01_E01_PE001_V");
    ASSERT_NE(nodo, nullptr);
    Lectura lectura;
    QTimer::singleShot(0, [&lectura] {
        auto* f = qobject_cast<TforVentanaVentana*>(QApplication::activeModalWidget());
        if (!f) return;
        f->findChild<QTabWidget*>()->setCurrentIndex(1);
        QTimer::singleShot(0, [&lectura] { leerVistaSolar(lectura); });
        QTest::mouseClick(qobject_cast<QPushButton*>(f->control("btnAnimacion")), Qt::LeftButton);
        QTest::mouseClick(qobject_cast<QPushButton*>(f->control("btnCancelar")), Qt::LeftButton);
    });
    EXPECT_TRUE(editor->EditarElemento(*nodo));
    ASSERT_TRUE(lectura.abierta) << textosMensajes();
    EXPECT_EQ(lectura.obstaculos, 1u);
    const QColor muro = QColor::fromRgbF(0.042, 0.169, 0.143);
    EXPECT_TRUE(parecido(lectura.bajoElMuro, muro)) << lectura.bajoElMuro.name().toStdString();
    EXPECT_FALSE(parecido(lectura.sobreElMuro, muro)) << lectura.sobreElMuro.name().toStdString();
    const auto escritos = ObstaculosVentana::leer(dameDirectorios()->dameRutaTMP("Objetos.dat"));
    EXPECT_EQ(escritos.size(), 2u);
}
