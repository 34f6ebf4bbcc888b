// The description and the options left by another toolbar button instead of their
// "Aceptar", in the main window on a real display (Xvfb): the choice made there is stored
// as "Aceptar" stores it, or, where it cannot be, the user is asked; nothing chosen goes
// without a word.
#include "zendamain/qt/tests3d/VentanaConEditor.h"
#include "zendamain/qt/TforVentanaDescripcion.h"
#include "zendamain/qt/TforVentanaOpciones.h"
#include "climate/Defectos.h"
#include "common/Cambios.h"

#include <QComboBox>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QToolBar>

#include <string>
#include <vector>

namespace {

using namespace prueba;

class DialogoDejado : public VentanaConEditor {
protected:
    void SetUp() override {
        VentanaConEditor::SetUp();
        if (HasFatalFailure()) return;
        nueva = base + "/Datos/Nueva.CTE";
        ventana->ponElegirFichero([this](bool guardar) { return guardar ? nueva : std::string(); });
        ventana->ponElegirDestino([](const std::string&, const std::string&, const std::string&) { return std::string(); });
    }

    // A real click on the toolbar's button.
    void pulsar(const char* boton) {
        QAction* a = ventana->dameBoton(boton);
        ASSERT_NE(a, nullptr) << boton;
        QWidget* w = ventana->findChild<QToolBar*>("ToolBar")->widgetForAction(a);
        ASSERT_NE(w, nullptr) << boton;
        QTest::mouseClick(w, Qt::LeftButton, Qt::NoModifier, QPoint(w->width() / 3, w->height() / 2));
        QTest::qWait(50);
    }
    QWidget* delante() {
        QMdiSubWindow* s = ventana->dameAreaMDI().activeSubWindow();
        return s && s->isVisible() ? s->widget() : nullptr;
    }
    // "Nuevo" over an unchanged project: its description in front.
    void proyectoNuevo() {
        dameCambios().ponBooleano("Cambios", 0);
        pulsar("btnNuevo");
        ASSERT_EQ(delante(), &ventana->dameVentanaDescripcion()) << textosMensajes();
        guion.vaciar();
    }
    static void elegir(QComboBox* lista, const char* texto) {
        ASSERT_NE(lista, nullptr);
        const int i = lista->findText(aUnicode(texto));
        ASSERT_GE(i, 0) << texto;
        lista->setCurrentIndex(i);
        QMetaObject::invokeMethod(lista, "activated", Q_ARG(int, i));
    }
    void elegirZaragoza() {
        TforVentanaDescripcion& d = ventana->dameVentanaDescripcion();
        elegir(d.findChild<QComboBox*>("cbZonas"), "D3");
        elegir(d.findChild<QComboBox*>("CBLocalidad"), "Zaragoza");
    }
    std::string localidadDelEdificio() {
        std::string l;
        Edificio::dameInstanciaExistente()->dameTexto("Localidad", l);
        return l;
    }
    // The answers the road asks for, queued: questions yes/no, then yes/no/cancel.
    struct Respuestas {
        std::vector<bool> simples;
        std::vector<PuertoUI::Respuesta> triples;
    };
    void encolar(const Respuestas& r) {
        for (bool b : r.simples) guion.encolarRespuesta(b);
        for (PuertoUI::Respuesta t : r.triples) guion.encolarRespuestaConCancelar(t);
    }

    std::string nueva;
};

// The roads out of the description and the options: every toolbar button that shows
// another form, saves, exports, opens or makes a project, or shows the same form again;
// the questions they ask over a changed project answered so that it stays.
struct Salida {
    const char* boton;
    std::vector<bool> simples;
    std::vector<PuertoUI::Respuesta> triples;
};
const Salida kSalidas[] = {
    {"btnOpciones", {}, {}},
    {"btnComparar", {}, {}},
    {"btn3D", {}, {}},
    {"btnGuardar", {}, {}},
    {"btnExportar", {}, {}},
    {"btnNuevo", {false}, {}},                               // "Va a cerrar el proyecto actual": no
    {"btnAbrir", {}, {PuertoUI::Respuesta::cancelar}},      // "Desea guardar los cambios": cancel
};

// Zaragoza chosen in the description of a new project, then another button instead of
// "Aceptar": back in the description, Zaragoza is still chosen, and the building holds it.
TEST_F(DialogoDejado, LocalidadDeLaDescripcionSeGuarda) {
    for (const Salida& s : kSalidas) {
        SCOPED_TRACE(s.boton);
        proyectoNuevo();
        if (HasFatalFailure()) return;
        elegirZaragoza();
        if (HasFatalFailure()) return;
        encolar({s.simples, s.triples});
        pulsar(s.boton);
        if (std::string(s.boton) == "btnOpciones") ventana->grab().save(QString(ZENDA_TEST_TMP) + "/dejada_descripcion_opciones.png");
        pulsar("btnComparar");
        TforVentanaDescripcion& d = ventana->dameVentanaDescripcion();
        EXPECT_EQ(delante(), &d);
        EXPECT_EQ(d.findChild<QComboBox*>("CBLocalidad")->currentText(), "Zaragoza") << textosMensajes();
        EXPECT_EQ(localidadDelEdificio(), "Zaragoza");
        EXPECT_EQ(guion.preguntasSinRespuesta(), 0u) << textosMensajes();
        if (std::string(s.boton) == "btnOpciones") ventana->grab().save(QString(ZENDA_TEST_TMP) + "/dejada_descripcion_vuelta.png");
    }
}

// Another default facade chosen in the options of the example, then another button:
// back in the options, it is still chosen, and the defaults hold it.
TEST_F(DialogoDejado, ConstruccionDeLasOpcionesSeGuarda) {
    for (const Salida& s : kSalidas) {
        const std::string boton = s.boton;
        SCOPED_TRACE(boton);
        guion.encolarRespuestaConCancelar(PuertoUI::Respuesta::no);
        ASSERT_TRUE(ventana->abrirProyecto(copia)) << textosMensajes();
        guion.vaciar();
        pulsar("btnOpciones");
        TforVentanaOpciones& o = ventana->dameVentanaOpciones();
        ASSERT_EQ(delante(), &o);
        auto* fachada = o.findChild<QComboBox*>("cbCerramientoPE");
        ASSERT_NE(fachada, nullptr);
        int otra = 0;
        while (otra < fachada->count() && fachada->itemText(otra) == fachada->currentText()) ++otra;
        ASSERT_LT(otra, fachada->count());
        const QString elegida = fachada->itemText(otra);
        fachada->setCurrentIndex(otra);
        encolar({s.simples, s.triples});
        pulsar(boton.c_str());
        pulsar("btnOpciones");
        EXPECT_EQ(delante(), &o);
        EXPECT_EQ(o.findChild<QComboBox*>("cbCerramientoPE")->currentText(), elegida) << textosMensajes();
        EXPECT_EQ(aUnicode(Defectos::dameInstancia()->PEConstruccionV), elegida);
        EXPECT_EQ(guion.preguntasSinRespuesta(), 0u) << textosMensajes();
    }
}

// A choice the form refuses (a description with no locality, an angle that is no number)
// is told, then the user is asked: "No" stays on the form with what was typed, its button
// down; "Sí" lets it go and the form shows again what is stored.
TEST_F(DialogoDejado, LoQueNoSePuedeGuardarSePregunta) {
    struct Caso {
        const char* nombre;
        bool dejar;
    };
    const Caso casos[] = {{"quedarse", false}, {"dejarlo", true}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        {
            SCOPED_TRACE("descripcion sin localidad");
            proyectoNuevo();
            if (HasFatalFailure()) return;
            TforVentanaDescripcion& d = ventana->dameVentanaDescripcion();
            elegir(d.findChild<QComboBox*>("cbZonas"), "-- Todas --");
            elegir(d.findChild<QComboBox*>("CBLocalidad"), "-- Seleccionar --");
            d.findChild<QLineEdit*>("edNombre")->setText("Casa en Zaragoza");
            guion.encolarRespuesta(c.dejar);
            pulsar("btnOpciones");
            const auto mensajes = guion.dameMensajes();
            ASSERT_EQ(mensajes.size(), 2u) << textosMensajes();
            EXPECT_EQ(mensajes[0].texto, "Debe seleccionar una Localidad para el Edificio\n");
            EXPECT_EQ(mensajes[1].texto,
                      "Los cambios de Descripci\xF3n no se han guardado. \xBF" "Desea dejarlos sin guardar?");
            EXPECT_TRUE(mensajes[1].pregunta);
            EXPECT_EQ(delante() == &d, !c.dejar);
            EXPECT_EQ(ventana->dameBoton("btnComparar")->isChecked(), !c.dejar);
            EXPECT_EQ(ventana->dameBoton("btnOpciones")->isChecked(), c.dejar);
            EXPECT_EQ(d.findChild<QLineEdit*>("edNombre")->text() == "Casa en Zaragoza", !c.dejar);
            guion.vaciar();
            if (!c.dejar) {
                // Still there to choose a locality, the name kept: both go at the next road.
                elegir(d.findChild<QComboBox*>("cbZonas"), "D3");
                elegir(d.findChild<QComboBox*>("CBLocalidad"), "Zaragoza");
                pulsar("btnOpciones");
                pulsar("btnComparar");
                EXPECT_EQ(d.findChild<QLineEdit*>("edNombre")->text(), "Casa en Zaragoza");
                EXPECT_EQ(localidadDelEdificio(), "Zaragoza");
            } else {
                pulsar("btnComparar");
                EXPECT_EQ(guion.numeroMensajes(), 0u) << textosMensajes();
                EXPECT_EQ(d.findChild<QLineEdit*>("edNombre")->text(), "");
            }
            EXPECT_EQ(guion.preguntasSinRespuesta(), 0u) << textosMensajes();
        }
        {
            SCOPED_TRACE("opciones con un angulo que no es un numero");
            pulsar("btnOpciones");
            TforVentanaOpciones& o = ventana->dameVentanaOpciones();
            ASSERT_EQ(delante(), &o);
            guion.vaciar();
            auto* angulo = o.findChild<QLineEdit*>("edtBuildingAz");
            ASSERT_NE(angulo, nullptr);
            const QString antes = angulo->text();
            angulo->setText("abc");
            guion.encolarRespuesta(c.dejar);
            pulsar("btn3D");
            ASSERT_EQ(guion.numeroMensajes(), 2u) << textosMensajes();
            EXPECT_EQ(guion.dameMensajes()[1].texto,
                      "Los cambios de Opciones no se han guardado. \xBF" "Desea dejarlos sin guardar?");
            EXPECT_EQ(delante() == &o, !c.dejar);
            EXPECT_EQ(ventana->dameBoton("btnOpciones")->isChecked(), !c.dejar);
            EXPECT_EQ(angulo->text(), c.dejar ? antes : QString("abc"));
            if (!c.dejar) angulo->setText(antes);
            EXPECT_EQ(guion.preguntasSinRespuesta(), 0u) << textosMensajes();
        }
    }
}

}  // namespace
