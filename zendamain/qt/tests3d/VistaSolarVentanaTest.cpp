// The solar view of a window opened in the running program: the example with a neighbour's
// wall in front of its south window, the window edited from the 3D editor and its
// "Animación" pressed; the wall must be in the chart.
#include "zendamain/qt/TforVentanaPrincipal.h"
#include "app/tests/EntornoApp.h"
#include "climate/ObstaculosVentana.h"
#include "climate/qt/TforDialogo.h"
#include "editor2d/TforVentanaVentana.h"
#include "editor3d/TFormVisualizacion3D.h"
#include "editor3d/poligono.h"
#include "editor3d/tests/AplicacionVTK.h"
#include "model/Edificio.h"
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

using V3 = std::array<double, 3>;

// A wall 40 m long, 10 m south of the window P01_E01_PE001_V (its glass centre at x = 2.7,
// z = 1.5), its top 5 m above that centre; a tower 10 m east of the window P01_E02_PE002_V
// (glass centre (10, 1.6, 1.5)), north of its centre only; and a wall past the building's
// north side.
const char* const sombras = R"(
"VECINO" = BUILDING-SHADE
      V1       =( -17.3, -10, 0 )
      V2       =( 22.7, -10, 0 )
      V3       =( 22.7, -10, 6.5 )
      V4       =( -17.3, -10, 6.5 )
           ..
"TORRE" = BUILDING-SHADE
      V1       =( 20, 1.6, 0 )
      V2       =( 20, 9.6, 0 )
      V3       =( 20, 9.6, 15 )
      V4       =( 20, 1.6, 15 )
           ..
"NORTE" = BUILDING-SHADE
      V1       =( 0, 8, 0 )
      V2       =( 6, 8, 0 )
      V3       =( 6, 8, 4 )
      V4       =( 0, 8, 4 )
           ..
)";

// What the test asks of the open solar view: suns towards two points of the building,
// seen from the glass centre.
struct Pregunta {
    V3 centro, tapado, libre;   // m, building frame
    double angulo = 0;          // the building's, degrees
};

// What the test reads in the open solar view.
struct Lectura {
    bool abierta = false;
    size_t obstaculos = 0;
    bool tapado = false, libre = true;   // each sun inside a drawn obstacle
    QColor colorTapado, colorLibre;      // the chart's colour where each sun is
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

// Where the chart draws a sun seen from `desde` towards `hacia` (building frame), for a
// building turned by `angulo`: the sun frame has x west, y south, z up.
PuntoCarta solHacia(TforDialogo& d, const V3& desde, const V3& hacia, double angulo) {
    const double c = std::cos(angulo * gr), s = std::sin(angulo * gr);
    const double x = hacia[0] - desde[0], y = hacia[1] - desde[1], z = hacia[2] - desde[2];
    const double l = std::sqrt(x * x + y * y + z * z);
    const VectorSol sol = {float(-(c * x + s * y) / l), float(-(-s * x + c * y) / l), float(z / l)};
    std::array<float, 3> luz{};
    d.dameVista().dameModelo().direccionLuz(sol, luz);
    return d.dameVista().dameModelo().proyectarSol(luz);
}

bool dentro(const PuntoCarta& q, const std::vector<PuntoCarta>& poligono) {
    bool r = false;
    for (size_t i = 0, j = poligono.size() - 1; i < poligono.size(); j = i++) {
        const PuntoCarta &a = poligono[i], &b = poligono[j];
        if ((a.v > q.v) != (b.v > q.v) && q.u < (b.u - a.u) * (q.v - a.v) / (b.v - a.v) + a.u) r = !r;
    }
    return r;
}

// Whether a drawn obstacle of the view, as its obstacle file gives them, holds q.
bool tapadoEn(TforDialogo& d, const PuntoCarta& q) {
    for (const ObstaculoVentana& o : ObstaculosVentana::leer(dameDirectorios()->dameRutaTMP("Objetos.dat"))) {
        const std::vector<PuntoCarta> contorno = d.dameVista().dameModelo().proyectarObstaculo(o);
        if (!contorno.empty() && dentro(q, contorno)) return true;
    }
    return false;
}

// Reads the solar view that is open, saves its pictures as `foto` and closes it.
void leerVistaSolar(const Pregunta& p, const QString& foto, Lectura& l) {
    auto* d = qobject_cast<TforDialogo*>(QApplication::activeModalWidget());
    if (!d) return;
    l.abierta = true;
    l.obstaculos = d->dameVista().dameObstaculos().size();
    QApplication::processEvents();
    const QImage carta = d->VentanaStereo->grabFramebuffer();
    const PuntoCarta tapado = solHacia(*d, p.centro, p.tapado, p.angulo);
    const PuntoCarta libre = solHacia(*d, p.centro, p.libre, p.angulo);
    l.tapado = tapadoEn(*d, tapado);
    l.libre = !tapadoEn(*d, libre);
    l.colorTapado = colorEnCarta(*d, carta, tapado);
    l.colorLibre = colorEnCarta(*d, carta, libre);
    // The locality's suns over the obstacles, for the pictures.
    if (d->Animacion->isEnabled()) QTest::mouseClick(d->Animacion, Qt::LeftButton);
    QApplication::processEvents();
    d->VentanaStereo->grabFramebuffer().save(QString(ZENDA_TEST_TMP) + "/" + foto + "_carta.png");
    d->grab().save(QString(ZENDA_TEST_TMP) + "/" + foto + ".png");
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

    // The window's dialog through the 3D editor's "Editar", its "Animación" pressed and
    // the solar view read.
    Lectura abrirVistaSolar(poligono& nodo, const Pregunta& p, const QString& foto) {
        Lectura lectura;
        QTimer::singleShot(0, [&] {
            auto* f = qobject_cast<TforVentanaVentana*>(QApplication::activeModalWidget());
            if (!f) return;
            f->findChild<QTabWidget*>()->setCurrentIndex(1);
            QTimer::singleShot(0, [&] { leerVistaSolar(p, foto, lectura); });
            QTest::mouseClick(qobject_cast<QPushButton*>(f->control("btnAnimacion")), Qt::LeftButton);
            QTest::mouseClick(qobject_cast<QPushButton*>(f->control("btnCancelar")), Qt::LeftButton);
        });
        EXPECT_TRUE(editor->EditarElemento(nodo));
        return lectura;
    }

    std::unique_ptr<TforVentanaPrincipal> principal;
    TFormVisualizacion3D* editor = nullptr;
};

}  // namespace

// The window's dialog, opened by the 3D editor's "Editar", shows its solar view with the
// obstacles in front of its glass in the chart (the wall behind the building is not drawn;
// the south wall reaches in front of the east window too), for both windows of the
// example and the building turned or not: a sun seen through the
// obstacle from the glass centre is drawn over it, and one seen past it is not. For the
// south window those suns are due south 6 degrees under and over the wall's top, whose
// elevation is atan(5 / 10).
TEST_F(VistaSolarEnElPrograma, ElObstaculoDeEnfrenteEnLaCarta) {
    const double cima = 1.5 + 10 * std::tan(std::atan(0.5) - 6 * gr), sobre = 1.5 + 10 * std::tan(std::atan(0.5) + 6 * gr);
    struct Caso { const char* ventana; Pregunta pregunta; size_t dibujados; const char* foto; };
    const Caso casos[] = {
        {"P01_E01_PE001_V", {{2.7, 0, 1.5}, {2.7, -10, cima}, {2.7, -10, sobre}, 0}, 1, "solar_programa"},
        {"P01_E01_PE001_V", {{2.7, 0, 1.5}, {-3, -10, 3}, {2.7, -10, sobre}, 30}, 1, "solar_programa_girado"},
        {"P01_E02_PE002_V", {{10, 1.6, 1.5}, {20, 5, 8}, {20, -2, 8}, 0}, 2, "solar_programa_este"},
        {"P01_E02_PE002_V", {{10, 1.6, 1.5}, {20, 3, 12}, {20, 0.5, 12}, 300}, 2, "solar_programa_este_girado"},
    };
    const QColor relleno = QColor::fromRgbF(0.042, 0.169, 0.143);
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.ventana) + " " + std::to_string(c.pregunta.angulo));
        Edificio::dameInstanciaExistente()->ponTexto("\xC1ngulo", std::to_string(int(c.pregunta.angulo)));
        poligono* nodo = nodoDe(c.ventana);
        ASSERT_NE(nodo, nullptr);
        const Lectura l = abrirVistaSolar(*nodo, c.pregunta, c.foto);
        ASSERT_TRUE(l.abierta) << textosMensajes();
        EXPECT_EQ(l.obstaculos, c.dibujados);
        EXPECT_TRUE(l.tapado);
        EXPECT_TRUE(l.libre);
        EXPECT_TRUE(parecido(l.colorTapado, relleno)) << l.colorTapado.name().toStdString();
        EXPECT_FALSE(parecido(l.colorLibre, relleno)) << l.colorLibre.name().toStdString();
        // Every shade of the project is written, in front of the glass or not.
        EXPECT_EQ(ObstaculosVentana::leer(dameDirectorios()->dameRutaTMP("Objetos.dat")).size(), 3u);
    }
}
