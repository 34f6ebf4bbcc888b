// The options dialog's page "Espacio de Trabajo" driven in the main window with its 3D
// editor drawn: the colour box and its dialog paint the work plane at once, the projection
// choice switches the 3D view's camera on "Aceptar", and the geometry choice decides
// whether new elements get generated names.
#include "VentanaConEditor.h"

#include "zendamain/qt/TforVentanaDescripcion.h"
#include "zendamain/qt/TforVentanaOpciones.h"
#include "climate/Defectos.h"
#include "editor3d/DibujoEspacioTrabajo.h"
#include "editor3d/PantallaEspacio.h"

#include <QCheckBox>
#include <QLineEdit>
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
    // The quad's extent and height as drawn, and the scene's ground reference.
    struct Plano {
        double ancho, fondo, z;
        float xMin, xMax, yMin, yMax;
    };
    Plano plano() const {
        double b[6];
        editor->dameDibujoEspacioTrabajo().dameActorCuadro()->GetBounds(b);
        const ExtensionEscena& e = editor->dameEscena().dameExtension();
        return {b[1] - b[0], b[3] - b[2], b[4], e.xMin, e.xMax, e.yMin, e.yMax};
    }
    void esperarPlano(double ancho, double fondo, double z) {
        const Plano p = plano();
        EXPECT_NEAR(p.ancho, ancho, 1e-4);
        EXPECT_NEAR(p.fondo, fondo, 1e-4);
        EXPECT_NEAR(p.z, z - 0.01, 1e-4);
        EXPECT_FLOAT_EQ(p.xMin, -ancho / 2);
        EXPECT_FLOAT_EQ(p.xMax, ancho / 2);
        EXPECT_FLOAT_EQ(p.yMin, -fondo / 2);
        EXPECT_FLOAT_EQ(p.yMax, fondo / 2);
    }
    double giroFlecha() const { return editor->dameDibujoEspacioTrabajo().dameActorFlecha()->GetOrientation()[2]; }
    // Visible lower and upper vertex spheres of a space's display.
    std::pair<int, int> esferasVisibles(const std::string& espacio) const {
        const PantallaEspacio* p = editor->dameElementos().damePantalla(espacio);
        if (!p) return {-1, -1};
        const auto& esferas = p->dameEsferas();
        std::pair<int, int> r{0, 0};
        for (std::size_t i = 0; i < esferas.size(); ++i)
            (i < esferas.size() / 2 ? r.first : r.second) += esferas[i].enRenderer(editor->dameVista().dameRenderer());
        return r;
    }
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

// The 3D view found as it was left: "Alzado Y", then "Opciones" accepted as it is and
// "3D" again, keeps the camera; "Alzado Y" chosen again gives the same camera, in either
// projection (the accepted options set the angle back, and each elevation zoomed further).
TEST_F(OpcionesEspacioTrabajo, VolverAl3DConservaLaCamara) {
    struct Estado {
        double posicion[3], foco[3], angulo, escala;
    };
    const auto estado = [this] {
        Estado e;
        camara()->GetPosition(e.posicion);
        camara()->GetFocalPoint(e.foco);
        e.angulo = camara()->GetViewAngle();
        e.escala = camara()->GetParallelScale();
        return e;
    };
    const auto igual = [](const Estado& a, const Estado& b) {
        for (int i = 0; i < 3; ++i) {
            EXPECT_NEAR(a.posicion[i], b.posicion[i], 1e-6);
            EXPECT_NEAR(a.foco[i], b.foco[i], 1e-6);
        }
        EXPECT_NEAR(a.angulo, b.angulo, 1e-9);
        EXPECT_NEAR(a.escala, b.escala, 1e-9);
    };
    for (const bool conica : {true, false}) {
        SCOPED_TRACE(conica ? "conica" : "paralela");
        ventana->dameBoton("btnOpciones")->trigger();
        TforVentanaOpciones& o = ventana->dameVentanaOpciones();
        o.findChild<QRadioButton*>(conica ? "rbConica" : "rbParalela")->click();
        o.findChild<QPushButton*>("btnAceptar")->click();
        abrir3D();
        editor->dameAccion("PVNorte")->trigger();
        render();
        const Estado dejado = estado();
        ventana->dameBoton("btnOpciones")->trigger();
        o.findChild<QPushButton*>("btnAceptar")->click();
        abrir3D();
        {
            SCOPED_TRACE("de vuelta");
            igual(estado(), dejado);
        }
        editor->dameAccion("PVNorte")->trigger();
        SCOPED_TRACE("Alzado Y otra vez");
        igual(estado(), dejado);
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

// Width, depth and height typed in the options and accepted: the plane is drawn at once
// with that extent, at that height, and the scene's ground reference spans it; "3D"
// keeps it.
TEST_F(OpcionesEspacioTrabajo, PlanoDeTrabajoSigueLasOpciones) {
    abrir3D();
    ventana->dameBoton("btnOpciones")->trigger();
    TforVentanaOpciones& o = ventana->dameVentanaOpciones();
    struct Caso {
        const char *ancho, *fondo, *z;
        double esperadoAncho, esperadoFondo, esperadoZ;
    };
    const Caso casos[] = {{"20", "30", "0", 20, 30, 0}, {"100", "40", "2.5", 100, 40, 2.5}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.ancho);
        o.findChild<QLineEdit*>("edtAncho")->setText(c.ancho);
        o.findChild<QLineEdit*>("edtAlto")->setText(c.fondo);
        o.findChild<QLineEdit*>("edtCotaEsp")->setText(c.z);
        o.findChild<QPushButton*>("btnAceptar")->click();
        esperarPlano(c.esperadoAncho, c.esperadoFondo, c.esperadoZ);
    }
    ventana->dameBoton("btn3D")->trigger();
    render();
    esperarPlano(100, 40, 2.5);
    EXPECT_TRUE(editor->dameVista().dameVistaVTK()->grab().save(QString(ZENDA_TEST_TMP) + "/plano_100x40.png"));
}

// A project whose WORK-SPACE record says 20 x 30 m is shown on a 20 x 30 m plane.
TEST_F(OpcionesEspacioTrabajo, PlanoDeTrabajoDelProyectoLeido) {
    const std::string fichero = base + "/Datos/Plano.CTE";
    escribir(fichero, leer(copia) + "\"Espacio de Trabajo\" = WORK-SPACE\n    WIDTH      =             20\n"
                                    "    HIGHT      =             30\n      ..\n");
    dameCambios().ponBooleano("Cambios", 0);
    ASSERT_TRUE(ventana->abrirProyecto(fichero)) << textosMensajes();
    esperarPlano(20, 30, 0);
    abrir3D();
    esperarPlano(20, 30, 0);
    EXPECT_TRUE(editor->dameVista().dameVistaVTK()->grab().save(QString(ZENDA_TEST_TMP) + "/plano_20x30.png"));
}

// The building angle accepted in the description turns the north arrow at once, by that
// angle and not by the sum of the angles accepted.
TEST_F(OpcionesEspacioTrabajo, FlechaNorteSigueElAnguloDelEdificio) {
    abrir3D();
    TforVentanaDescripcion& d = ventana->dameVentanaDescripcion();
    d.mostrarDatosEdificio();
    for (const char* angulo : {"30", "30", "45", "0"}) {
        SCOPED_TRACE(angulo);
        d.findChild<QLineEdit*>("edAngulo")->setText(angulo);
        ASSERT_TRUE(d.aceptar()) << textosMensajes();
        EXPECT_NEAR(giroFlecha(), std::atof(angulo), 1e-6);
    }
}

// "Mostrar esferas a nivel de Espacio" and "... de Coronación de Cerramientos": the
// lower and the upper vertex spheres of the spaces shown by the singular-element tool.
TEST_F(OpcionesEspacioTrabajo, EsferasDeLosEspaciosSegunLasOpciones) {
    abrir3D();
    struct Caso {
        bool espacio, coronacion;
        std::pair<int, int> esperado;   // lower, upper visible of the 4-vertex P01_E01
    };
    const Caso casos[] = {{true, true, {4, 4}}, {false, true, {0, 4}}, {true, false, {4, 0}}, {false, false, {0, 0}}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::to_string(c.espacio) + std::to_string(c.coronacion));
        ventana->dameBoton("btnOpciones")->trigger();
        TforVentanaOpciones& o = ventana->dameVentanaOpciones();
        o.findChild<QCheckBox*>("cbNivelEspacio1")->setChecked(c.espacio);
        o.findChild<QCheckBox*>("cbNivelCoronacion1")->setChecked(c.coronacion);
        o.findChild<QPushButton*>("btnAceptar")->click();
        abrir3D();
        editor->dameAccion("btnCrearCubiertas")->trigger();
        ASSERT_TRUE(editor->dameEstado().modoCerramientoSingular);
        EXPECT_EQ(esferasVisibles("P01_E01"), c.esperado);
        if (!c.espacio && c.coronacion) {
            EXPECT_TRUE(editor->dameVista().dameVistaVTK()->grab().save(QString(ZENDA_TEST_TMP) + "/esferas_coronacion.png"));
        }
        editor->fin();
    }
}
