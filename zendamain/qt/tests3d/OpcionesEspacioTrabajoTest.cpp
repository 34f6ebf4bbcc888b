// The options dialog's page "Espacio de Trabajo" driven in the main window with its 3D
// editor drawn: the colour box and its dialog paint the work plane at once, the projection
// choice switches the 3D view's camera on "Aceptar", and the geometry choice decides
// whether new elements get generated names.
#include "VentanaConEditor.h"

#include "zendamain/qt/TforVentanaOpciones.h"
#include "climate/Defectos.h"
#include "editor3d/DibujoEspacioTrabajo.h"

#include <QPushButton>
#include <QRadioButton>

#include <vtkActor.h>
#include <vtkProperty.h>

using namespace prueba;

namespace {

class OpcionesEspacioTrabajo : public VentanaConEditor {
protected:
    // The colour of the work plane's quad as drawn, 0 ... 255 per channel.
    QColor colorDelPlano() const {
        double c[3];
        editor->dameDibujoEspacioTrabajo().dameActorCuadro()->GetProperty()->GetColor(c);
        return QColor::fromRgbF(c[0], c[1], c[2]);
    }
    vtkCamera* camara() const { return editor->dameVista().dameRenderer()->GetActiveCamera(); }
};

}  // namespace

// "..." and the colour box run the colour dialog; its colour paints the box and the plane
// at once, and a cancelled dialog applies the last colour again.
TEST_F(OpcionesEspacioTrabajo, ColorDelPlanoDeTrabajo) {
    abrir3D();
    ASSERT_TRUE(editor->dameDibujoEspacioTrabajo().estaMostrado());
    ventana->dameBoton("btnOpciones")->trigger();
    TforVentanaOpciones& o = ventana->dameVentanaOpciones();
    struct Caso {
        const char* control;
        QColor elegido, esperado;
    };
    const Caso casos[] = {
        {"SpeedButton1", QColor(200, 30, 40), QColor(200, 30, 40)},
        {"CuadroColor", QColor(20, 90, 210), QColor(20, 90, 210)},
        {"SpeedButton1", QColor(), QColor(20, 90, 210)},   // cancelled
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.control);
        o.ponElegirColor([&](const QColor&) { return c.elegido; });
        o.findChild<QPushButton*>(c.control)->click();
        EXPECT_EQ(colorDelPlano(), c.esperado);
        EXPECT_EQ(o.findChild<QPushButton*>("CuadroColor")->palette().color(QPalette::Button), c.esperado);
    }
    EXPECT_TRUE(ventana->grab().save(QString(ZENDA_TEST_TMP) + "/opciones_espacio_trabajo.png"));
    ventana->dameBoton("btn3D")->trigger();
    render();
    EXPECT_EQ(colorDelPlano(), QColor(20, 90, 210));
    EXPECT_TRUE(editor->dameVista().dameVistaVTK()->grab().save(QString(ZENDA_TEST_TMP) + "/editor3d.png"));
}

// "Proyección Paralela" and "Aceptar": the 3D view's camera projects in parallel;
// "Proyección Cónica" brings back the perspective at 45 degrees.
TEST_F(OpcionesEspacioTrabajo, ProyeccionDeLaVista) {
    abrir3D();
    ventana->dameBoton("btnOpciones")->trigger();
    TforVentanaOpciones& o = ventana->dameVentanaOpciones();
    for (const bool conica : {false, true, false}) {
        SCOPED_TRACE(conica);
        o.findChild<QRadioButton*>(conica ? "rbConica" : "rbParalela")->click();
        camara()->SetViewAngle(30);
        o.findChild<QPushButton*>("btnAceptar")->click();
        EXPECT_EQ(camara()->GetParallelProjection() != 0, !conica);
        if (conica) {
            EXPECT_DOUBLE_EQ(camara()->GetViewAngle(), 45);
        }
        EXPECT_TRUE(o.findChild<QRadioButton*>(conica ? "rbConica" : "rbParalela")->isChecked());
    }
}

// "Automático" / "Manual": stored on "Aceptar" into the defaults' naming switch, and shown
// from it when the dialog loads.
TEST_F(OpcionesEspacioTrabajo, GeometriaAutomaticaOManual) {
    ventana->dameBoton("btnOpciones")->trigger();
    TforVentanaOpciones& o = ventana->dameVentanaOpciones();
    Defectos& d = *Defectos::dameInstancia();
    for (const bool automatico : {false, true}) {
        SCOPED_TRACE(automatico);
        o.findChild<QRadioButton*>(automatico ? "rbAutomatico" : "rbManual")->click();
        o.findChild<QPushButton*>("btnAceptar")->click();
        EXPECT_EQ(d.nombresAutomaticos != 0, automatico);
        d.nombresAutomaticos = !automatico;
        o.cargar();
        EXPECT_TRUE(o.findChild<QRadioButton*>(automatico ? "rbManual" : "rbAutomatico")->isChecked());
        d.nombresAutomaticos = automatico;
    }
}
