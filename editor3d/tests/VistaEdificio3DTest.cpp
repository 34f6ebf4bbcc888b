// The widget that shows a building: bound to the model before the example is read, it
// draws it in its own VTK window inside Qt.
#include "EntornoEjemplo.h"

#include "editor3d/VistaEdificio3D.h"
#include "editor3d/tests/AplicacionVTK.h"

#include <QApplication>
#include <QImage>
#include <QMouseEvent>
#include <QtTest/QTest>

#include <vtkCamera.h>

#include <cstdlib>

using namespace prueba;

namespace {


}  // namespace

TEST(VistaEdificio3D, MuestraElEjemploLeidoConLaEscenaEnlazada) {
    // Comes before the view because Qt cannot build a widget without a QApplication.
    asegurarAplicacionVTK();
    VistaEdificio3D vista;
    vista.resize(640, 480);
    LecturaEjemplo ejemplo(vista.dameEscena());
    enlazarEscenaAlModelo(vista.dameEscena());
    EXPECT_EQ(&damePuertoEscena(), &vista.dameEscena());
    std::string mensajes;
    ASSERT_TRUE(ejemplo.leer(mensajes)) << mensajes;
    // The scene was filled by the reading itself through the link, one node for each element of
    // the model.
    EXPECT_EQ(vista.dameEscena().dameNumeroPoligonos(), ejemplo.elementosDelModelo());

    vista.show();
    // An assertion that stops the test, since an image of a window not yet exposed would prove
    // nothing.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&vista));
    vista.dameEscena().vistaAlzadoMenosY();
    vtkCamera* c = vista.dameRenderer()->GetActiveCamera();
    // The front view is turned 35 degrees sideways and raised 30, so that the roof, whose colour
    // is looked for below, comes into sight.
    c->Azimuth(-35);
    c->Elevation(30);
    c->OrthogonalizeViewUp();
    vista.dameVistaVTK()->renderWindow()->Render();
    QTest::qWait(50);
    const QImage imagen = vista.dameVistaVTK()->grabFramebuffer();
    ASSERT_FALSE(imagen.isNull());
    imagen.save(QString::fromStdString(std::string(ZENDA_TEST_TMP) + "/vista_edificio_3d.png"));
    int cubierta = 0, fondo = 0;
    for (int y = 0; y < imagen.height(); ++y)
        for (int x = 0; x < imagen.width(); ++x) {
            const QColor p = imagen.pixelColor(x, y);
            // Reddish means red above 120 and more than 40 above both others: (180, 100, 90)
            // counts, a grey (200, 200, 200) does not.
            if (p.red() > 120 && p.red() > p.green() + 40 && p.red() > p.blue() + 40) ++cubierta;
            if (p.red() > 245 && p.green() > 245 && p.blue() > 245) ++fondo;
        }
    EXPECT_GT(cubierta, 300);
    EXPECT_GT(fondo, imagen.width() * imagen.height() / 2);

    // The style turns the camera with a free left drag.
    const double antes = c->GetPosition()[0];
    QWidget* destino = vista.dameVistaVTK();
    // Events go straight to the VTK widget with y fixed at 240, so the drag is purely horizontal.
    auto raton = [destino](QEvent::Type tipo, Qt::MouseButton boton, Qt::MouseButtons botones, int x) {
        QMouseEvent e(tipo, QPointF(x, 240), boton, botones, Qt::NoModifier);
        QApplication::sendEvent(destino, &e);
    };
    raton(QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton, 300);
    // A move has no button of its own; the held one goes in the second argument. The 60 pixels
    // from the press must exceed what the style still takes as a click.
    raton(QEvent::MouseMove, Qt::NoButton, Qt::LeftButton, 360);
    raton(QEvent::MouseButtonRelease, Qt::LeftButton, Qt::NoButton, 360);
    EXPECT_NE(c->GetPosition()[0], antes);

    vista.close();
}
