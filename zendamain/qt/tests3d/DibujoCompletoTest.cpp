// A building drawn whole in the 3D editor of the main window on a real display (Xvfb):
// floor, space, walls, floor slab, a roof picked on the space's top vertices, a window and
// a shade dragged, saved and calculated by the tool to a verdict.
#include "zendamain/qt/TforVentanaPrincipal.h"
#include "common/prueba/ArbolEjecucion.h"
#include "zendamain/qt/tests3d/VentanaConEditor.h"
#include "editor3d/TFormVisualizacion3D.h"
#include "editor3d/tests/AplicacionVTK.h"
#include "model/Espacio.h"
#include "model/MuroCubierta.h"
#include "model/Planta.h"
#include "model/bdSombras.h"
#include "tools/tests/EjecucionPrueba.h"

#include <QAction>
#include <QTest>

#include <vtkRenderWindow.h>
#include <vtkRenderer.h>

#include <cmath>
#include <regex>

namespace {

using namespace prueba;

class DibujoCompleto : public VentanaConEditor {
protected:
    void teclear(float x, float y) {
        editor->VentanaVisualizacionMouseDown(BotonRaton::izquierdo, coordenadaTecleada(x), coordenadaTecleada(y), false);
    }
};


// The staged programs and data beside the saved project.
std::string arbolDeCalculo(const std::string& proyecto) {
    return prueba::arbolDeCalculo(fs::path(ZENDA_TEST_TMP) / "calculo_completo", ZENDA_STAGE, proyecto);
}

std::string texto(ObjetoBase* o, const char* clave) {
    std::string v;
    o->dameTexto(clave, v);
    return v;
}

TEST_F(DibujoCompleto, CubiertaVentanaYSombraHastaElVeredicto) {
    ventana->dameBoton("btn3D")->trigger();
    QTest::qWait(100);
    Edificio* edificio = Edificio::dameInstanciaExistente();
    // The options' default constructions, as the options dialog sets them; the roof takes
    // the example's own.
    Defectos* d = Defectos::dameInstancia();
    d->PEConstruccionV = "Muro de ladrillo";
    d->VTipo = "Ventana doble";
    d->ForjadosTerreno = "Forjado sanitario con XPS 5 cm";
    for (int i = 0; i < edificio->buscarPorNombre("P01_E01")->dameNumeroHijos(); ++i) {
        ObjetoBase* h = edificio->buscarPorNombre("P01_E01")->dameHijo(i);
        if (h->dameTipo() == MuroCubierta::codigo) d->CUConstruccion = texto(h, "Construcci\xF3n");
    }
    ASSERT_FALSE(d->CUConstruccion.empty());
    editor->ponDialogoPlanta([](Planta& p) {
        p.ponTexto("AlturaEspacios", "3");
        p.ponTexto("AlturaPlanta", "3");
        return true;
    });
    mirarEnPlanta(17, 2.5, 3);

    editor->dameAccion("btnCrearPlanta")->trigger();
    for (auto [x, y] : {std::pair{14.f, 0.f}, {20.f, 0.f}, {20.f, 5.f}, {14.f, 5.f}}) teclear(x, y);
    editor->dameAccion("btnCrearPlanta")->trigger();
    auto* planta = dynamic_cast<Planta*>(edificio->buscarPorNombre("P02"));
    ASSERT_NE(planta, nullptr) << textosMensajes();
    editor->dameAccion("btnCrearEspacio")->trigger();
    for (auto [x, y] : {std::pair{14.f, 0.f}, {20.f, 0.f}, {20.f, 5.f}, {14.f, 5.f}}) teclear(x, y);
    editor->dameAccion("btnCrearEspacio")->trigger();
    auto* espacio = dynamic_cast<Espacio*>(planta->buscarPorNombre("P02_E01"));
    ASSERT_NE(espacio, nullptr) << textosMensajes();
    editor->dameAccion("btnCrearMuros")->trigger();
    editor->dameAccion("ToolButton8")->trigger();
    ASSERT_NE(espacio->dameSuelo(), nullptr);

    // The roof: the four top vertices picked with real clicks, seen from the south-west.
    oblicua({13, 21, -1, 6, 0, 3});
    editor->dameAccion("btnCrearCubiertas")->trigger();
    QWidget* vista = editor->dameVista().dameVistaVTK();
    for (auto [x, y] : {std::pair{14.0, 0.0}, {20.0, 0.0}, {20.0, 5.0}, {14.0, 5.0}}) {
        QTest::mouseClick(vista, Qt::LeftButton, {}, pixelDe(x, y, 3));
        QTest::qWait(20);
    }
    ASSERT_EQ(editor->dameElementos().dameElementoEnCurso().puntos.size(), 4u) << textosMensajes();
    editor->fin();
    int cubiertas = 0;
    for (int i = 0; i < espacio->dameNumeroHijos(); ++i) cubiertas += espacio->dameHijo(i)->dameTipo() == MuroCubierta::codigo;
    EXPECT_EQ(cubiertas, 2);

    // A window on the south wall and a shade south of the building, dragged in plan.
    mirarEnPlanta(17, 0, 2);
    editor->dameAccion("btnCrearVentana")->setChecked(true);
    QTest::mousePress(vista, Qt::LeftButton, {}, pixelDe(16, 0, 0));
    QTest::mouseRelease(vista, Qt::LeftButton, {}, pixelDe(18, 0, 0));
    editor->dameAccion("btnCrearVentana")->setChecked(false);
    int ventanas = 0;
    for (int i = 0; i < espacio->dameNumeroHijos(); ++i) ventanas += espacio->dameHijo(i)->dameNumeroHijos();
    EXPECT_EQ(ventanas, 1) << textosMensajes();
    const int sombras = dameBdSombras()->dameNumeroHijos();
    editor->dameAccion("btnSombra")->setChecked(true);
    QTest::mousePress(vista, Qt::LeftButton, {}, pixelDe(20, -3, 0));
    QTest::mouseRelease(vista, Qt::LeftButton, {}, pixelDe(14, -3, 0));
    EXPECT_EQ(dameBdSombras()->dameNumeroHijos(), sombras + 1);

    oblicua({-1, 21, -4, 6, 0, 5}, 25);
    editor->dameVista().dameVistaVTK()->grabFramebuffer().save(QString(ZENDA_TEST_TMP) + "/dibujo_completo.png");

    ASSERT_TRUE(ventana->guardarComo()) << textosMensajes();
    const Salida herramienta =
        ejecutar(arbolDeCalculo(copia), (fs::path(ZENDA_TEST_TMP) / "calculo_completo" / "calcular").string());
    ASSERT_EQ(herramienta.codigo, 0) << herramienta.salida << herramienta.errores;
    const std::vector<double> v = prueba::demandasCalculadas(herramienta.salida);
    ASSERT_EQ(v.size(), 4u) << herramienta.salida;
    for (double x : v) EXPECT_TRUE(std::isfinite(x)) << herramienta.salida;
    EXPECT_NE(herramienta.salida.find("Veredicto"), std::string::npos) << herramienta.salida;
    std::ofstream(std::string(ZENDA_TEST_TMP) + "/dibujo_completo_calculo.txt") << herramienta.salida;
}

}  // namespace
