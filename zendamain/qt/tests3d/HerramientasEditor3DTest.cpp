// The 3D editor's question before a half-drawn auxiliary line goes, the sun probe of a
// right press over the sun's path, and the spheres resized by a new "Radio" of the
// options, in the main window on a real display (Xvfb) with the example.
#include "zendamain/qt/TforVentanaOpciones.h"
#include "zendamain/qt/tests3d/VentanaConEditor.h"
#include "climate/Defectos.h"
#include "editor3d/EsferasAuxiliares.h"
#include "editor3d/nucleo/CreacionElementos.h"
#include "model/Edificio.h"
#include "platform/qt/TextoQt.h"
#include "model/Linea.h"
#include "model/Planta.h"
#include "model/bdLineas.h"

#include <QAction>
#include <QComboBox>
#include <QImage>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTest>

#include <vtkProperty.h>
#include <vtkRenderWindow.h>
#include <vtkRenderer.h>

#include <algorithm>
#include <array>
#include <functional>

namespace {

using namespace prueba;

const char* const kPreguntaLinea = "Va a cancelar la creaci\xF3n de una l\xEDnea auxiliar \xBF" "Desea continuar?";

class HerramientasEditor3D : public VentanaConEditor {
protected:
    void SetUp() override {
        VentanaConEditor::SetUp();
        if (HasFatalFailure()) return;
        abrir3D();
        editor->dameAccion("PVPlanta")->trigger();
        render();
    }
    void teclear(float x, float y) {
        editor->VentanaVisualizacionMouseDown(BotonRaton::izquierdo, coordenadaTecleada(x), coordenadaTecleada(y), false);
    }
    // A real right press; the element menu or the floor menu closed again.
    void clicDerecho(QPoint pixel) {
        QTest::mouseClick(editor->dameVista().dameVistaVTK(), Qt::RightButton, Qt::NoModifier, pixel);
        for (const char* m : {"PopupMenu2", "PopupPlantaSeleccionada"})
            if (QMenu* menu = editor->dameMenu(m)) menu->hide();
    }
    QAction* itemFin() {
        for (QAction* a : editor->dameMenu("PopupDerecho")->actions())
            if (a->text() == "Fin") return a;
        return nullptr;
    }
    static std::array<double, 4> colorYOpacidad(vtkActor* a) {
        const double* c = a->GetProperty()->GetColor();
        return {c[0], c[1], c[2], a->GetProperty()->GetOpacity()};
    }
};

// A 2D line with its first end only; every command that would leave it asks first. "No"
// keeps the line, its tool and the state the command found; "Sí" deletes exactly that
// line and lets the command run.
TEST_F(HerramientasEditor3D, LineaAMedioDibujarPreguntaAntesDeIrse) {
    editor->dameAccion("btnHacha")->setVisible(true);
    const EstadoEditor& e = editor->dameEstado();
    struct Orden {
        const char* nombre;
        std::function<void()> ejecutar;
        std::function<bool()> empezada;   // what the command does when it runs
    };
    const Orden ordenes[] = {
        {"Fin", [this] { itemFin()->trigger(); }, [&] { return !editor->dameAccion("btnLinea")->isChecked() && !e.modoLinea2D; }},
        {"btnLinea", [this] { editor->dameAccion("btnLinea")->trigger(); }, [&] { return !e.modoLinea2D; }},
        {"btnLineaCumbre", [this] { editor->dameAccion("btnLineaCumbre")->trigger(); },
         [&] { return e.modoLinea3D && editor->dameAccion("btnLineaCumbre")->isChecked(); }},
        {"btnCrearEspacio", [this] { editor->dameAccion("btnCrearEspacio")->trigger(); }, [&] { return e.modoCrearEspacio; }},
        {"btnCrearCubiertas", [this] { editor->dameAccion("btnCrearCubiertas")->trigger(); }, [&] { return e.modoCerramientoSingular; }},
        {"btnForjados", [this] { editor->dameAccion("btnForjados")->trigger(); }, [&] { return e.modoForjado; }},
        {"btnCrearVentana", [this] { editor->dameAccion("btnCrearVentana")->trigger(); }, [&] { return e.modoVentana; }},
        {"btnSombra", [this] { editor->dameAccion("btnSombra")->trigger(); }, [&] { return e.modoSombra; }},
        {"btnHacha", [this] { editor->dameAccion("btnHacha")->trigger(); }, [&] { return e.modoDividirEspacios; }},
        // Last: its "Sí" leaves a new floor current.
        {"btnCrearPlanta", [this] { editor->dameAccion("btnCrearPlanta")->trigger(); }, [&] { return e.modoCrearPlanta; }},
    };
    editor->ponDialogoPlanta([](Planta& p) {
        p.ponTexto("Z", "3");
        return true;
    });
    bdLineas* lineas = dameBdLineas();
    const int antes = lineas->dameNumeroHijos();
    for (const Orden& o : ordenes)
        for (const bool si : {false, true}) {
            SCOPED_TRACE(std::string(o.nombre) + (si ? " / Si" : " / No"));
            editor->fin();
            editor->dameAccion("btnLinea")->trigger();
            ASSERT_TRUE(e.modoLinea2D);
            teclear(13, 1);
            ASSERT_TRUE(e.lineaEnCurso);
            ASSERT_EQ(lineas->dameNumeroHijos(), antes + 1);
            const std::string pendiente = lineas->dameHijo(antes)->dameNombre();
            guion.vaciar();
            guion.encolarRespuesta(si);
            o.ejecutar();
            const auto mensajes = guion.dameMensajes();
            ASSERT_FALSE(mensajes.empty());
            EXPECT_EQ(mensajes.front().texto, kPreguntaLinea);
            EXPECT_EQ(mensajes.front().titulo, "Informaci\xF3n");
            EXPECT_TRUE(mensajes.front().pregunta);
            EXPECT_EQ(std::count_if(mensajes.begin(), mensajes.end(), [](const auto& m) { return m.pregunta; }), 1);
            EXPECT_EQ(guion.preguntasSinRespuesta(), 0u);
            if (si) {
                EXPECT_EQ(lineas->dameNumeroHijos(), antes);
                EXPECT_EQ(lineas->buscarPorNombre(pendiente), nullptr);
                EXPECT_FALSE(e.lineaEnCurso);
                EXPECT_EQ(editor->dameLineas().dameActores(pendiente), nullptr);
                EXPECT_TRUE(o.empezada());
            } else {
                EXPECT_EQ(lineas->dameNumeroHijos(), antes + 1);
                EXPECT_TRUE(e.lineaEnCurso);
                EXPECT_TRUE(e.modoLinea2D);
                EXPECT_TRUE(editor->dameAccion("btnLinea")->isChecked());
                // The other line tool's button is pressed all the same; every other
                // command is left undone.
                EXPECT_EQ(o.empezada(), std::string(o.nombre) == "btnLineaCumbre");
                // The kept line is finished by its second end as if nothing had happened.
                teclear(16, 1);
                EXPECT_FALSE(e.lineaEnCurso);
                ASSERT_EQ(lineas->dameNumeroHijos(), antes + 1);
                auto* l = dynamic_cast<Linea*>(lineas->dameHijo(antes));
                ASSERT_NE(l, nullptr);
                EXPECT_NEAR(l->dameFin().x - l->dameInicio().x, 3, 1e-3);
                lineas->eliminarHijo(l);
                editor->dameLineas().redibujar();
            }
        }
    // With no line half drawn nothing is asked.
    editor->fin();
    guion.vaciar();
    editor->dameAccion("btnCrearVentana")->trigger();
    EXPECT_TRUE(e.modoVentana);
    EXPECT_EQ(guion.numeroMensajes(), 0u);
}

// Three suns of one day above the horizon (south-east, south, south-west at 45°–53° of
// height); the other 69 positions below it.
std::string tresSoles() {
    std::string t = "40.4 -3.7 72\n";
    for (int i = 0; i < 72; ++i)
        t += i == 9 ? "-0.5 0.5 0.7071\n" : i == 12 ? "0 0.6 0.8\n" : i == 15 ? "0.5 0.5 0.7071\n" : "0 0 -1\n";
    return t;
}

// With the sun's path shown, a right press on the southern sun lights the building from
// there: that sun bright, the others dim, and the shadow thrown north exactly as far as
// the building's highest point reaches along the light (y + 0.75 z on the ground). A press
// on no sun puts the shadow away; hiding the path does too, and then a press probes nothing.
TEST_F(HerramientasEditor3D, SondaDelSolSobreLaMalla) {
    escribir(carpetas->dameRutaTMP("Posicion.dat"), tresSoles());
    HerramientasSol& sol = editor->dameSol();
    editor->dameAccion("btnMallaSol")->trigger();
    ASSERT_TRUE(sol.mallaMostrada());
    const std::vector<Esfera>& soles = sol.dameEsferas();
    ASSERT_EQ(soles.size(), 3u);
    vtkRenderer* renderer = editor->dameVista().dameRenderer();
    renderer->ResetCamera();
    render();

    // Where the light along (0, 0.6, -0.8) takes the building's points on the ground.
    float alcance = -1e9f, xMin = 1e9f, xMax = -1e9f, yMin = 1e9f, yMax = -1e9f;
    for (const auto& n : editor->dameEscena().dameNodos())
        for (const Point3& p : n->damePuntos()) {
            alcance = std::max(alcance, p.y + 0.75f * p.z);
            xMin = std::min(xMin, p.x);
            xMax = std::max(xMax, p.x);
            yMin = std::min(yMin, p.y);
            yMax = std::max(yMax, p.y);
        }
    const double* sur = soles[1].fuente->GetCenter();
    ASSERT_LT(sur[1], 0);
    clicDerecho(pixelDe(sur));
    vtkActor* sombra = editor->dameEscena().dameActorSombra();
    ASSERT_TRUE(renderer->HasViewProp(sombra));
    EXPECT_EQ(colorYOpacidad(soles[1].actor), (std::array<double, 4>{1, 1, 0, 1}));
    for (int i : {0, 2}) EXPECT_EQ(colorYOpacidad(soles[i].actor), (std::array<double, 4>{0.1, 0.1, 0, 0.1})) << i;
    double b[6];
    sombra->GetBounds(b);
    EXPECT_NEAR(b[3], alcance, 0.05);   // north: as far as the light carries the highest point
    EXPECT_GE(b[2], yMin - 0.05);       // nothing south of the building
    EXPECT_GE(b[0], xMin - 0.05);       // a light from due south throws no shadow sideways
    EXPECT_LE(b[1], xMax + 0.05);
    const QPoint enSombra = pixelDe((xMin + xMax) / 2, (yMax + alcance) / 2, 0.01);
    const QImage conSombra = editor->dameVista().dameVistaVTK()->grabFramebuffer();
    conSombra.save(QString(ZENDA_TEST_TMP) + "/editor_sonda_sol.png");

    // A press away from every sun: all dim, the shadow gone.
    clicDerecho(pixelDe(sur[0] + 40, sur[1], sur[2]));
    EXPECT_FALSE(renderer->HasViewProp(sombra));
    for (int i : {0, 1, 2}) EXPECT_EQ(colorYOpacidad(soles[i].actor), (std::array<double, 4>{0.1, 0.1, 0, 0.1})) << i;
    render();
    const QImage sinSombra = editor->dameVista().dameVistaVTK()->grabFramebuffer();
    // The teal ground north of the building is grey under the shadow, teal again without it.
    const QColor gris = conSombra.pixelColor(enSombra), suelo = sinSombra.pixelColor(enSombra);
    EXPECT_LT(std::abs(gris.red() - gris.green()), 20) << gris.name().toStdString();
    EXPECT_LT(std::abs(gris.green() - gris.blue()), 20) << gris.name().toStdString();
    EXPECT_GT(suelo.green() - suelo.red(), 60) << suelo.name().toStdString();

    // The path hidden with a sun probed: its shadows go too, and a press on the same place
    // probes nothing.
    clicDerecho(pixelDe(sur));
    ASSERT_TRUE(renderer->HasViewProp(sombra));
    editor->dameAccion("btnMallaSol")->trigger();
    ASSERT_FALSE(sol.mallaMostrada());
    EXPECT_FALSE(renderer->HasViewProp(sombra));
    clicDerecho(pixelDe(sur));
    EXPECT_FALSE(renderer->HasViewProp(sombra));
}

// A second floor over P01 with its walls; the slab tool on it offers P01's top vertices
// (blue) and the crossings of its edges (red).
TEST_F(HerramientasEditor3D, RadioNuevoDeLasOpciones) {
    Edificio* edificio = Edificio::dameInstanciaExistente();
    Planta* p = crearPlanta(*edificio);
    ASSERT_NE(p, nullptr);
    p->ponTexto("Z", "2.7");
    p->ponTexto("PlantaAnterior", "P01");
    p->ponTexto("AlturaEspacios", "3");
    crearPoligonoDe(*p);
    for (auto [x, y] : {std::pair{3.0f, -1.0f}, {9.0f, -1.0f}, {9.0f, 4.0f}, {3.0f, 4.0f}})
        ASSERT_TRUE(anadirVerticeElemento(*p, {x, y}));
    ASSERT_TRUE(terminarPlanta(*p, true));
    std::string actual;
    crearMuros(*p, actual);
    editor->activar();
    editor->dameListaPlantas().setCurrentText(aUnicode(p->dameNombre()));
    ASSERT_EQ(editor->dameEstado().plantaActual, p->dameNombre());
    Defectos::dameInstancia()->Radio = 0.2f;
    // A 2D line on the floor: its end balls take 0.99 of "Radio".
    editor->dameAccion("btnLinea")->trigger();
    teclear(14, 1);
    teclear(18, 1);
    ASSERT_EQ(dameBdLineas()->dameNumeroHijos(), 1);
    const std::string linea = dameBdLineas()->dameHijo(0)->dameNombre();
    editor->fin();
    editor->dameAccion("btnForjados")->trigger();
    const EsferasAuxiliares& auxiliares = editor->dameElementos().dameEsferasAuxiliares();
    ASSERT_EQ(auxiliares.dameNumVertices(), 8);
    ASSERT_GT(auxiliares.dameNumCruces(), 0);
    EXPECT_NEAR(auxiliares.dameVertices()[0].fuente->GetRadius(), 0.196, 1e-6);

    ventana->dameBoton("btnOpciones")->trigger();
    TforVentanaOpciones& opciones = ventana->dameVentanaOpciones();
    struct Caso {
        const char* texto;
        double vertices;   // the blue spheres' radius afterwards
    };
    // "9" is out of range: refused, the radius stays as it was.
    const Caso casos[] = {{"0.50", 0.5}, {"0.50004", 0.5}, {"0.3", 0.3}, {"9", 0.3}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.texto);
        opciones.findChild<QLineEdit*>("edtRadio1")->setText(c.texto);
        QTest::mouseClick(opciones.findChild<QPushButton*>("btnAceptar"), Qt::LeftButton);
        for (const Esfera& e : auxiliares.dameVertices()) EXPECT_NEAR(e.fuente->GetRadius(), c.vertices, 1e-6);
        for (const Esfera& e : auxiliares.dameCruces()) EXPECT_NEAR(e.fuente->GetRadius(), 0.2, 1e-6);
        for (const Esfera& e : auxiliares.dameVertices()) EXPECT_TRUE(e.enRenderer(editor->dameVista().dameRenderer()));
        const ActoresLinea* a = editor->dameLineas().dameActores(linea);
        ASSERT_NE(a, nullptr);
        ASSERT_NE(a->dameActorLinea(), nullptr);
        double b[6];
        a->dameActorLinea()->GetBounds(b);
        EXPECT_NEAR(b[5] - b[4], 2 * 0.99 * Defectos::dameInstancia()->Radio, 0.01);
    }
    // The picture: P01's top corners under the new floor with 0.5 m blue spheres.
    abrir3D();
    oblicua({-1, 19, -2, 6, 0, 6});
    editor->dameVista().dameVistaVTK()->grab().save(QString(ZENDA_TEST_TMP) + "/editor_radio_esferas.png");
    Defectos::dameInstancia()->Radio = 0.2f;
}

}  // namespace
