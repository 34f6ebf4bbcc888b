// Plan underlays in the 3D editor of the main window on a real display (Xvfb): a drawing
// loaded from the plan list under the example's ground floor and placed by a real click
// and typed coordinates, a picture calibrated by two real clicks, and the plans of a
// saved project loaded again when it is read.
#include "zendamain/qt/TforVentanaPrincipal.h"
#include "zendamain/qt/tests3d/VentanaConEditor.h"
#include "common/prueba/DibujoDXF.h"
#include "editor2d/nucleo/DialogosMedidas.h"
#include "editor3d/DialogosPlano.h"
#include "editor3d/TFormVisualizacion3D.h"
#include "editor3d/tests/AplicacionVTK.h"
#include "model/bdPlanos.h"

#include <QAction>
#include <QImage>
#include <QTableWidget>
#include <QLineEdit>
#include <QTest>
#include <QTimer>

#include <vtkActor.h>
#include <vtkCamera.h>
#include <vtkRenderWindow.h>
#include <vtkRenderer.h>

#include <cmath>
#include <functional>

namespace {

using namespace prueba;

// A drawing of the ground around the example: a grid every 2 m from (-4, -4) to (16, 12).
std::string dibujoDelSolar() {
    std::vector<std::array<double, 4>> lineas;
    for (int x = -4; x <= 16; x += 2) lineas.push_back({double(x), -4, double(x), 12});
    for (int y = -4; y <= 12; y += 2) lineas.push_back({-4, double(y), 16, double(y)});
    return dibujoDXF("SOLAR", lineas, {16, 12});
}

class PlanosEnElEditor : public VentanaConEditor {
protected:
    void SetUp() override {
        VentanaConEditor::SetUp();
        if (HasFatalFailure()) return;
        PlanosEditor3D::Dialogos& d = editor->damePlanos().dameDialogos();
        d.elegirFichero = [this] { return fichero; };
        d.pedirUnidad = [] { return 1.0f; };
        d.elegirCapas = [](std::vector<std::string>&) {};
        d.situar = [this](Plano& plano) { aceptarSituarPlano(plano, situarX, situarY); };
    }
    void clic(double x, double y) {
        QWidget* vista = editor->dameVista().dameVistaVTK();
        QTest::mouseClick(vista, Qt::LeftButton, Qt::NoModifier, pixelDe(x, y, 0));
        QTest::qWait(20);
    }
    Plano* plano(int i) { return dynamic_cast<Plano*>(dameBdPlanos()->dameHijo(i)); }

    std::string fichero;
    std::string situarX, situarY;
};

// A drawing is loaded from the plan list at the current floor's level where it was drawn;
// its first reference point is clicked east of the building and typed as the drawing's
// own coordinates there: the drawing stays where it was drawn, under the building. Saved and read again, it comes back.
TEST_F(PlanosEnElEditor, DibujoBajoLaPlantaBaja) {
    abrir3D();
    fichero = carpetas->dameRutaPLA("solar.dxf");
    escribir(fichero, dibujoDelSolar());
    editor->dameAccion("btnCargarPlano")->trigger();
    TforVentanaPlanos& lista = editor->damePlanos().dameLista();
    ASSERT_TRUE(lista.isVisible());
    lista.btnCargarClick();
    ASSERT_EQ(dameBdPlanos()->dameNumeroHijos(), 1) << textosMensajes();
    Plano* p = plano(0);
    EXPECT_EQ(p->dameFormato(), Plano::Formato::dxf);
    EXPECT_EQ(p->dameFichero(), fichero);
    EXPECT_EQ(editor->damePlanos().damePlanoActual(), p->dameNombre());
    ASSERT_NE(editor->damePlanos().dameActores(*p), nullptr);
    EXPECT_FALSE(editor->dameEstado().calibrandoPlano);   // drawings need no scale

    // The drawing starts where it was drawn, its lower-left corner at (-4, -4).
    double b[6];
    editor->damePlanos().dameActores(*p)->dameActorLineas()->GetBounds(b);
    EXPECT_NEAR(b[0], -4, 1e-3);
    EXPECT_NEAR(b[2], -4, 1e-3);
    mirarEnPlanta(6, 4, 1.0);
    editor->dameAccion("btnCargarPlano")->trigger();
    lista.dameRejilla()->setCurrentCell(0, 0);
    lista.btnCalibrarClick();
    EXPECT_TRUE(editor->dameEstado().situandoPlano);
    situarX = "13";   // world (13, 1) is the drawing's own (13, 1)
    situarY = "1";
    clic(13, 1);
    EXPECT_FALSE(editor->dameEstado().situandoPlano);
    EXPECT_FALSE(editor->dameEstado().segundoPuntoPlano);
    editor->damePlanos().dameActores(*p)->dameActorLineas()->GetBounds(b);
    EXPECT_NEAR(b[0], -4, 0.15);   // the click was within a few centimetres of the corner
    EXPECT_NEAR(b[2], -4, 0.15);
    EXPECT_NEAR(b[1], 16, 0.15);

    editor->dameEscena().vistaAlzadoMenosY();
    vtkCamera* c = editor->dameVista().dameRenderer()->GetActiveCamera();
    c->Azimuth(-30);
    c->Elevation(35);
    c->OrthogonalizeViewUp();
    editor->dameVista().dameRenderer()->ResetCamera(editor->damePlanos().dameActores(*p)->dameActorPlano()->GetBounds());
    c->Zoom(1.4);
    render();
    editor->dameVista().dameVistaVTK()->grabFramebuffer().save(QString(ZENDA_TEST_TMP) + "/editor_plano_dxf.png");

    ASSERT_TRUE(ventana->guardarComo()) << textosMensajes();
    guion.encolarRespuestaConCancelar(PuertoUI::Respuesta::no);
    ASSERT_TRUE(ventana->abrirProyecto(copia)) << textosMensajes();
    ASSERT_EQ(dameBdPlanos()->dameNumeroHijos(), 1);
    abrir3D();
    ASSERT_NE(editor->damePlanos().dameActores(*plano(0)), nullptr);
    editor->damePlanos().dameActores(*plano(0))->dameActorLineas()->GetBounds(b);
    EXPECT_NEAR(b[0], -4, 0.15);
}

// The first picture starts the scale calibration: two real clicks 4 m apart on it and a
// real distance of 8 m give 0.03125 × 8 / 4 m per pixel. A dialog closed without
// "Aceptar" changes nothing. A second picture starts none (the first became reference).
TEST_F(PlanosEnElEditor, CalibracionDeUnaImagen) {
    abrir3D();
    fichero = base + "/fachada.bmp";
    QImage imagen(640, 640, QImage::Format_RGB888);   // 20 m at 32 pixels a metre
    imagen.fill(Qt::yellow);
    ASSERT_TRUE(imagen.save(QString::fromStdString(fichero), "BMP"));
    float real = 0;
    bool cancelar = true;
    editor->ponPedirCalibracion([&](float medida) -> std::optional<float> {
        EXPECT_NEAR(medida, 4, 0.1);
        std::string texto = std::to_string(real);
        double resultado = 0;
        if (cancelar || !aceptarCalibracion(texto, medida, resultado)) return std::nullopt;
        return static_cast<float>(resultado);
    });
    editor->damePlanos().cargarPlano();
    ASSERT_EQ(dameBdPlanos()->dameNumeroHijos(), 1) << textosMensajes();
    Plano* p = plano(0);
    EXPECT_EQ(p->dameFormato(), Plano::Formato::bitmap);
    EXPECT_EQ(guion.ultimoMensaje().texto, "Haga click sobre dos puntos, e indique la distancia real entre ellos.");
    EXPECT_TRUE(editor->dameEstado().calibrandoPlano);
    const float antes = p->dameUnidad();

    mirarEnPlanta(10, 5, 1.0);
    clic(12, 2);   // east of the building, on the picture
    EXPECT_TRUE(editor->dameEstado().calibrandoPlano);
    clic(12, 6);
    EXPECT_FALSE(editor->dameEstado().calibrandoPlano);
    EXPECT_FLOAT_EQ(p->dameUnidad(), antes);   // cancelled

    editor->damePlanos().cargarPlano();   // again while no reference plan exists
    ASSERT_EQ(dameBdPlanos()->dameNumeroHijos(), 2);
    Plano* q = plano(1);
    cancelar = false;
    real = 8;
    clic(12, 2);
    clic(12, 6);
    EXPECT_NEAR(q->dameUnidad(), 0.03125 * 8 / 4, 0.002);

    dameBdPlanos()->ponPlanoReferencia(q);
    guion.vaciar();
    editor->damePlanos().cargarPlano();
    EXPECT_EQ(dameBdPlanos()->dameNumeroHijos(), 3);
    EXPECT_FALSE(editor->dameEstado().calibrandoPlano);
    EXPECT_TRUE(guion.dameMensajes().empty());
}

// A picture loaded while a camera tool holds the mouse: the calibration gives the mouse
// back (every camera mode off, its button raised), so its two clicks measure instead of
// moving the view.
TEST_F(PlanosEnElEditor, CalibracionSueltaLaCamara) {
    abrir3D();
    fichero = base + "/fachada.bmp";
    QImage imagen(640, 640, QImage::Format_RGB888);
    imagen.fill(Qt::yellow);
    ASSERT_TRUE(imagen.save(QString::fromStdString(fichero), "BMP"));
    editor->ponPedirCalibracion([](float medida) -> std::optional<float> {
        std::string texto = "8";
        double resultado = 0;
        if (!aceptarCalibracion(texto, medida, resultado)) return std::nullopt;
        return static_cast<float>(resultado);
    });
    const std::pair<const char*, std::function<void()>> camaras[] = {
        {"Zoom", [this] { editor->dameAccion("btnZoom3")->trigger(); }},
        {"Desplazar", [this] { editor->dameAccion("btnDesplazar3")->trigger(); }},
        {"Movimiento Libre", [this] { editor->dameAccion("btnTrackball3")->trigger(); }},
        {"Zoom del men\xFA", [this] { editor->btnZoomClick(); }},
    };
    for (const auto& [nombre, poner] : camaras) {
        SCOPED_TRACE(nombre);
        for (int i = dameBdPlanos()->dameNumeroHijos() - 1; i >= 0; --i) {
            dameBdPlanos()->ponPlanoReferencia(nullptr);
            editor->damePlanos().olvidarPlano(*plano(i));
            dameBdPlanos()->eliminarHijo(plano(i));
        }
        mirarEnPlanta(10, 5, 1.0);
        poner();
        ASSERT_TRUE(editor->dameEstado().navegando());
        editor->damePlanos().cargarPlano();
        ASSERT_EQ(dameBdPlanos()->dameNumeroHijos(), 1) << textosMensajes();
        EXPECT_TRUE(editor->dameEstado().calibrandoPlano);
        const EstadoEditor& e = editor->dameEstado();
        EXPECT_FALSE(e.navegando());
        EXPECT_FALSE(e.modoRotar || e.modoGirar);
        const ModosNavegacion& m = editor->dameVista().dameModos();
        EXPECT_FALSE(m.modoZoom || m.modoDesplazar || m.modoTrackball || m.modoRotar || m.modoGirar);
        for (const char* boton : {"btnZoom3", "btnDesplazar3", "btnTrackball3", "btnMover"}) {
            EXPECT_FALSE(editor->dameAccion(boton)->isChecked()) << boton;
        }
        clic(12, 2);
        clic(12, 6);
        EXPECT_FALSE(editor->dameEstado().calibrandoPlano);
        EXPECT_NEAR(plano(0)->dameUnidad(), 0.03125 * 8 / 4, 0.002);
    }
}

// The same calibration through the real "Distancia Real" dialog: a word is refused with
// "1.0" in the box, then 8 m and Enter give 0.03125 × 8 / 4 m per pixel.
TEST_F(PlanosEnElEditor, CalibracionConElDialogo) {
    abrir3D();
    fichero = base + "/fachada.bmp";
    QImage imagen(640, 640, QImage::Format_RGB888);
    imagen.fill(Qt::yellow);
    ASSERT_TRUE(imagen.save(QString::fromStdString(fichero), "BMP"));
    editor->damePlanos().cargarPlano();
    ASSERT_EQ(dameBdPlanos()->dameNumeroHijos(), 1) << textosMensajes();
    mirarEnPlanta(10, 5, 1.0);
    clic(12, 2);
    QString tras;
    QTimer::singleShot(0, [&tras] {
        auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(d->windowTitle(), "Distancia Real");
        auto* caja = d->findChild<QLineEdit*>("edtDistancia");
        ASSERT_NE(caja, nullptr);
        caja->setText("ocho");
        QTest::keyClick(caja, Qt::Key_Return);
        tras = caja->text();
        caja->setText("8");
        QTest::keyClick(caja, Qt::Key_Return);
    });
    clic(12, 6);
    EXPECT_EQ(tras, "1.0");
    EXPECT_FALSE(editor->dameEstado().calibrandoPlano);
    EXPECT_NEAR(plano(0)->dameUnidad(), 0.03125 * 8 / 4, 0.002);
}

// A file that is no plan leaves nothing behind; deleting a plan from the list drops its
// actors and any pick pending on it.
TEST_F(PlanosEnElEditor, CargaFallidaYEliminacion) {
    abrir3D();
    fichero = base + "/roto.dxf";
    escribir(fichero, "0\nSECTION\n2\nENTITIES\n");
    editor->damePlanos().cargarPlano();
    EXPECT_EQ(dameBdPlanos()->dameNumeroHijos(), 0);
    EXPECT_EQ(editor->damePlanos().damePlanoActual(), "");
    EXPECT_FALSE(guion.dameMensajes().empty());

    fichero = carpetas->dameRutaPLA("solar.dxf");
    escribir(fichero, dibujoDelSolar());
    editor->damePlanos().cargarPlano();
    ASSERT_EQ(dameBdPlanos()->dameNumeroHijos(), 1);
    const int actores = editor->dameVista().dameRenderer()->GetActors()->GetNumberOfItems();
    TforVentanaPlanos& lista = editor->damePlanos().dameLista();
    lista.show();
    lista.dameRejilla()->setCurrentCell(0, 0);
    lista.btnCalibrarClick();
    EXPECT_TRUE(editor->dameEstado().situandoPlano);
    lista.show();
    lista.dameRejilla()->setCurrentCell(0, 0);
    guion.encolarRespuesta(true);
    lista.btnEliminarClick();
    EXPECT_EQ(dameBdPlanos()->dameNumeroHijos(), 0);
    EXPECT_FALSE(editor->dameEstado().situandoPlano);
    EXPECT_EQ(editor->dameVista().dameRenderer()->GetActors()->GetNumberOfItems(), actores - 2);
}

}  // namespace
