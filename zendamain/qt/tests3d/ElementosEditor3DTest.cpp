// The singular-element and slab tools of the 3D editor in the main window on a real
// display (Xvfb), driven by real clicks on the vertex spheres and the spaces of the
// example.
#include "platform/FicheroTexto.h"
#include "zendamain/qt/TforVentanaPrincipal.h"
#include "editor2d/TforVentanaCoordenadasPuntos.h"
#include "editor2d/TforVentanaSombra.h"
#include "editor3d/TforVentanaArbol.h"
#include "zendamain/qt/tests3d/VentanaConEditor.h"
#include "editor3d/TFormVisualizacion3D.h"
#include "editor3d/tests/AplicacionVTK.h"
#include "model/Espacio.h"
#include "model/Linea.h"
#include "model/bdLineas.h"
#include "model/bdPoliLineas.h"
#include "model/Muro.h"
#include "model/MuroCubierta.h"
#include "model/Planta.h"
#include "model/bdSombras.h"
#include "climate/Defectos.h"
#include "editor3d/poligono.h"
#include "editor3d/nucleo/EliminacionElementos.h"
#include "zendamain/qt/tests3d/ModeloValido.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QTreeWidget>
#include <QMenu>
#include <QTest>

#include <vtkCamera.h>
#include <vtkRenderWindow.h>
#include <vtkRenderer.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <vtkActorCollection.h>

namespace {

using namespace prueba;

// The element's record as the project file has it.
std::string registroDe(ObjetoBase& o) {
    return textoEscrito([&o](FILE* f) { o.escribir(f); });
}

class ElementosEnElEditor : public VentanaConEditor {
protected:
    void SetUp() override {
        VentanaConEditor::SetUp();
        if (HasFatalFailure()) return;
        abrir3D();
        espacio = dynamic_cast<Espacio*>(Edificio::dameInstanciaExistente()->buscarPorNombre("P01_E01"));
        ASSERT_NE(espacio, nullptr);
    }
    int hijosDeTipo(ObjetoBase* o, int tipo) {
        int n = 0;
        for (int i = 0; i < o->dameNumeroHijos(); ++i) n += o->dameHijo(i)->dameTipo() == tipo;
        return n;
    }
    QAction* item(const char* menu, const char* nombre) { return editor->dameMenu(menu)->findChild<QAction*>(nombre); }

    Espacio* espacio = nullptr;
};

// A roof over P01_E01, its flat roof deleted first, picked on its four top vertices: the
// first pick, on the vertex it shares with P01_E02, offers both spaces; a fifth pick on an
// entered vertex is refused with its message; "Fin" leaves two triangles covering the
// 6 x 5 m space.
TEST_F(ElementosEnElEditor, CubiertaPorVerticesPicados) {
    ObjetoBase* plana = espacio->buscarPorNombre("P01_E01_Techo");
    ASSERT_NE(plana, nullptr);
    eliminarMuro(*plana);
    editor->activar();
    oblicua();
    editor->dameAccion("btnCrearCubiertas")->trigger();
    ASSERT_TRUE(editor->dameEstado().modoCerramientoSingular);
    ASSERT_NE(editor->dameElementos().damePantalla("P01_E02"), nullptr);
    std::vector<std::string> ofrecidos;
    editor->dameElementos().ponElegirEspacio([&](const std::vector<std::string>& e) {
        ofrecidos = e;
        return std::string("P01_E01");
    });
    const int cubiertas = hijosDeTipo(espacio, MuroCubierta::codigo);
    clicArriba("P01_E01", 1);   // (6, 0), shared
    EXPECT_EQ(ofrecidos, (std::vector<std::string>{"P01_E01", "P01_E02"}));
    for (int i : {2, 3, 0}) clicArriba("P01_E01", i);
    const ElementoEnCurso& curso = editor->dameElementos().dameElementoEnCurso();
    ASSERT_NE(curso.elemento(), nullptr) << textosMensajes();
    EXPECT_EQ(curso.puntos.size(), 4u) << textosMensajes();
    guion.vaciar();
    clicArriba("P01_E01", 2);
    EXPECT_EQ(guion.ultimoMensaje().texto, "Ha seleccionado un v\xE9rtice repetido que no se a\xF1" "adir\xE1");
    EXPECT_EQ(curso.puntos.size(), 4u);
    editor->dameVista().dameVistaVTK()->grab().save(QString(ZENDA_TEST_TMP) + "/editor_cubierta_picada.png");

    editor->fin();
    EXPECT_FALSE(editor->dameEstado().modoCerramientoSingular);
    EXPECT_FALSE(editor->dameAccion("btnCrearCubiertas")->isChecked());
    ASSERT_EQ(hijosDeTipo(espacio, MuroCubierta::codigo), cubiertas + 2);
    double area = 0;
    for (int i = 0; i < espacio->dameNumeroHijos(); ++i) {
        auto* m = dynamic_cast<Muro*>(espacio->dameHijo(i));
        if (!m || m->dameTipo() != MuroCubierta::codigo || m->dameVertices3D().size() != 3) continue;
        const auto& v = m->dameVertices3D();
        const double ux = v[1][0] - v[0][0], uy = v[1][1] - v[0][1], wx = v[2][0] - v[0][0], wy = v[2][1] - v[0][1];
        area += std::abs(ux * wy - uy * wx) / 2;
        EXPECT_NEAR(v[0][2], 2.7, 0.01);
    }
    EXPECT_NEAR(area, 30, 0.05);
    render();
    editor->dameVista().dameVistaVTK()->grab().save(QString(ZENDA_TEST_TMP) + "/editor_cubierta_terminada.png");
}

// A roof picked on the four top vertices of P01_E01, whose flat roof was drawn by hand (as
// the slab tool names it), would cover the room twice. Finished by "Fin" (cut into
// triangles or whole) or by saving the project while it is drawn, it is refused, naming the
// flat roof, and the space keeps what it had, in the model and in the file saved. Over the
// flat roof the file holds as the slabs made from the geometry are held, the roof drawn is
// made and the flat one gives way to it: the ceiling is held once.
TEST_F(ElementosEnElEditor, CubiertaSobreElTechoDelEspacioSeRechaza) {
    struct Caso {
        const char* nombre;
        bool triangular;   // the option that cuts a finished roof into triangles
        bool guardar;      // saved while drawn, else "Fin"
        bool aMano = true;   // the flat roof drawn by hand
    };
    const Caso casos[] = {
        {"Fin, sobre la cubierta del fichero", true, false, false},
        {"Fin, en triangulos", true, false},
        {"Fin, entera", false, false},
        {"guardada sin terminar", true, true},
        {"guardada sin terminar, entera", false, true},
    };
    const auto piezas = [](ObjetoBase& e) {
        std::vector<std::string> r;
        for (int i = 0; i < e.dameNumeroHijos(); ++i) r.push_back(e.dameHijo(i)->dameNombre());
        return r;
    };
    const auto dobles = [] {
        std::string r;
        for (const std::string& f : faltasDeForjados()) r += f + "\n";
        return r;
    };
    const unsigned char triangular = Defectos::dameInstancia()->Triangular;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        ASSERT_NO_FATAL_FAILURE(reabrirEjemplo());
        espacio = dynamic_cast<Espacio*>(Edificio::dameInstanciaExistente()->buscarPorNombre("P01_E01"));
        ASSERT_NE(espacio, nullptr);
        // (A case saved leaves it renamed in the example's copy.)
        ObjetoBase* plana = espacio->buscarPorNombre("P01_E01_Techo");
        if (!plana) plana = espacio->buscarPorNombre("P01_E01F001");
        ASSERT_NE(plana, nullptr);
        const std::string nombrePlana = c.aMano ? "P01_E01F001" : "P01_E01_Techo";
        plana->ponNombre(nombrePlana);
        const std::vector<std::string> antes = piezas(*espacio);
        Defectos::dameInstancia()->Triangular = c.triangular;
        editor->dameElementos().ponElegirEspacio([](const std::vector<std::string>&) { return std::string("P01_E01"); });
        oblicua();
        editor->dameAccion("btnCrearCubiertas")->trigger();
        for (int i : {0, 1, 2, 3}) clicArriba("P01_E01", i);
        ASSERT_EQ(editor->dameElementos().dameElementoEnCurso().puntos.size(), 4u) << textosMensajes();
        guion.vaciar();
        if (c.guardar) ASSERT_TRUE(ventana->guardarComo()) << textosMensajes();
        else {
            QAction* fin = nullptr;
            for (QAction* a : editor->dameMenu("PopupDerecho")->actions())
                if (a->text() == "Fin") fin = a;
            ASSERT_NE(fin, nullptr);
            fin->trigger();
        }
        if (!c.aMano) {
            EXPECT_TRUE(guion.dameMensajes().empty()) << textosMensajes();
            EXPECT_EQ(espacio->buscarPorNombre(nombrePlana), nullptr);
            EXPECT_EQ(dobles(), "");
            EXPECT_FALSE(editor->dameEstado().modoCerramientoSingular);
            continue;
        }
        bool avisado = false;
        for (const auto& m : guion.dameMensajes())
            avisado |= m.texto.rfind("No se crear\xE1 el elemento: ", 0) == 0 && m.texto.find(nombrePlana) != std::string::npos;
        EXPECT_TRUE(avisado) << textosMensajes();
        EXPECT_EQ(piezas(*espacio), antes);
        EXPECT_EQ(editor->dameElementos().dameElementoEnCurso().elemento(), nullptr);
        // "Fin" ends the tool; a save leaves it on for the next element.
        EXPECT_EQ(editor->dameEstado().modoCerramientoSingular, c.guardar);
        EXPECT_EQ(dobles(), "");
        if (!c.guardar) continue;
        editor->dameAccion("btnCrearCubiertas")->trigger();
        guion.vaciar();
        ASSERT_TRUE(ventana->abrirProyecto(copia)) << textosMensajes();
        ObjetoBase* leido = Edificio::dameInstanciaExistente()->buscarPorNombre("P01_E01");
        ASSERT_NE(leido, nullptr);
        EXPECT_EQ(piezas(*leido), antes);
        EXPECT_EQ(dobles(), "");
    }
    Defectos::dameInstancia()->Triangular = triangular;
}

// A roof begun with one or two picks is finished by "Crear Planta", "Crear Espacio" and
// "Crear Muros" before they start, as "Fin" would: with fewer than three vertices it
// leaves its space (with the message), the tool ends and its spheres go.
TEST_F(ElementosEnElEditor, CrearTerminaElElementoSingular) {
    struct Caso {
        const char* boton;
        int picados;
    };
    const Caso casos[] = {{"btnCrearPlanta", 1}, {"btnCrearEspacio", 2}, {"btnCrearMuros", 2}};
    editor->ponDialogoPlanta([](Planta&) { return false; });   // the new floor's dialog cancelled
    editor->dameElementos().ponElegirEspacio([](const std::vector<std::string>&) { return std::string("P01_E01"); });
    oblicua();
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.boton);
        const int cubiertas = hijosDeTipo(espacio, MuroCubierta::codigo);
        editor->dameAccion("btnCrearCubiertas")->trigger();
        ASSERT_TRUE(editor->dameEstado().modoCerramientoSingular);
        for (int i = 0; i < c.picados; ++i) clicArriba("P01_E01", 3 - i);
        ASSERT_EQ(hijosDeTipo(espacio, MuroCubierta::codigo), cubiertas + 1) << textosMensajes();
        guion.vaciar();
        editor->dameAccion(c.boton)->trigger();
        EXPECT_FALSE(editor->dameEstado().modoCerramientoSingular);
        EXPECT_FALSE(editor->dameAccion("btnCrearCubiertas")->isChecked());
        EXPECT_EQ(hijosDeTipo(espacio, MuroCubierta::codigo), cubiertas);
        EXPECT_EQ(editor->dameElementos().damePantalla("P01_E01"), nullptr);
        EXPECT_EQ(editor->dameElementos().dameElementoEnCurso().elemento(), nullptr);
        bool avisado = false;
        for (const auto& m : guion.dameMensajes())
            avisado |= m.texto == "No se puede crear un elemento con menos de tres v\xE9rtices";
        EXPECT_TRUE(avisado) << textosMensajes();
        // The space tool it started is ended again (its empty space goes).
        if (editor->dameEstado().modoCrearEspacio) editor->dameAccion("btnCrearEspacio")->trigger();
    }
}

// "Crear Forjados": a kind from "Suelo", then a real click inside P01_E01 makes its floor
// against the ground in place of the old one; by hand, the same vertex goes in twice.
TEST_F(ElementosEnElEditor, ForjadosDeUnEspacio) {
    oblicua();
    // The other drawing tools are left when it starts.
    for (const char* n : {"btnLinea", "btnCrearVentana", "btnSombra"}) editor->dameAccion(n)->trigger();
    editor->dameAccion("btnForjados")->trigger();
    ASSERT_TRUE(editor->dameEstado().modoForjado);
    for (const char* n : {"btnLinea", "btnCrearVentana", "btnSombra"}) EXPECT_FALSE(editor->dameAccion(n)->isChecked()) << n;
    EXPECT_FALSE(editor->dameEstado().modoLinea2D);
    EXPECT_FALSE(editor->dameEstado().modoVentana);
    EXPECT_FALSE(editor->dameEstado().modoSombra);
    QAction* sueloCT = item("PopupForjados", "btnSueloCT");
    ASSERT_NE(sueloCT, nullptr);
    sueloCT->trigger();
    EXPECT_EQ(editor->dameEstado().tipoForjado, 1);
    EXPECT_FALSE(editor->dameEstado().forjadoManual);
    editor->dameAccion("PVPlanta")->trigger();
    render();
    const double dentro[3] = {3, 2.5, 0};
    QTest::mouseClick(editor->dameVista().dameVistaVTK(), Qt::LeftButton, Qt::NoModifier, pixelDe(dentro));
    ASSERT_NE(espacio->dameSuelo(), nullptr) << textosMensajes();
    EXPECT_EQ(espacio->dameSuelo()->dameTipo(), 6);
    const std::string nombreEspacio = "P01_E01";
    const poligono* nodoEspacio = editor->dameEscena().buscarPoligono(0, &nombreEspacio, "P01", "P01_E01");
    ASSERT_NE(nodoEspacio, nullptr);
    EXPECT_EQ(editor->dameEscena().dameSeleccionado(), nodoEspacio->numeroObjeto);
    int suelos = 0;
    for (int i = 0; i < espacio->dameNumeroHijos(); ++i) {
        std::string origen;
        espacio->dameHijo(i)->dameTexto("Origen", origen);
        suelos += origen == "SUELO";
    }
    EXPECT_EQ(suelos, 1);

    oblicua();
    // Opening "Techo" leaves only the top spheres to pick.
    QMenu* techo = editor->dameMenu("PopupForjados")->findChild<QMenu*>("btnTecho");
    ASSERT_NE(techo, nullptr);
    emit techo->aboutToShow();
    const auto& esferas = editor->dameElementos().damePantalla("P01_E01")->dameEsferas();
    vtkRenderer* r = editor->dameVista().dameRenderer();
    EXPECT_FALSE(esferas.front().enRenderer(r));
    EXPECT_TRUE(esferas.back().enRenderer(r));
    item("PopupForjados", "btnForjadoManual")->trigger();
    EXPECT_TRUE(editor->dameEstado().forjadoManual);
    item("PopupForjados", "SueloAdiabatico")->trigger();
    EXPECT_EQ(editor->dameEstado().tipoForjado, 7);
    editor->dameElementos().ponElegirEspacio([](const std::vector<std::string>& e) { return e.front(); });
    clicArriba("P01_E01", 0);
    clicArriba("P01_E01", 0);
    EXPECT_EQ(editor->dameElementos().dameElementoEnCurso().puntos.size(), 2u) << textosMensajes();
    editor->fin();   // under three vertices: the slab goes without a word
    EXPECT_EQ(editor->dameElementos().dameElementoEnCurso().elemento(), nullptr);
    EXPECT_FALSE(editor->dameEstado().modoForjado);
}

// "Crear Forjados" > "Manual" > "Techo" > "Exterior" over P01_E01 (its flat roof deleted
// first), its four top corners typed in the points window ("Definir v\xE9rtices", "A\xF1adir")
// as a click on their spheres enters them; a typed point that is no vertex is told and
// enters nothing. "Fin" leaves the 6 x 5 m roof drawn by hand at the top of the space.
TEST_F(ElementosEnElEditor, ForjadoManualConVerticesTecleados) {
    ObjetoBase* plana = espacio->buscarPorNombre("P01_E01_Techo");
    ASSERT_NE(plana, nullptr);
    eliminarMuro(*plana);
    editor->activar();
    oblicua();
    editor->dameAccion("btnForjados")->trigger();
    ASSERT_TRUE(editor->dameEstado().modoForjado);
    QMenu* techo = editor->dameMenu("PopupForjados")->findChild<QMenu*>("btnTecho");
    ASSERT_NE(techo, nullptr);
    emit techo->aboutToShow();
    item("PopupForjados", "btnForjadoManual")->trigger();
    item("PopupForjados", "btnTechoExt")->trigger();
    ASSERT_TRUE(editor->dameEstado().forjadoManual);
    editor->dameElementos().ponElegirEspacio([](const std::vector<std::string>&) { return std::string("P01_E01"); });

    editor->dameAccion("btnCoordenadas")->trigger();
    auto* puntos = ventana->findChild<TforVentanaCoordenadasPuntos*>();
    ASSERT_NE(puntos, nullptr);
    ASSERT_TRUE(puntos->isVisible());
    const auto teclear = [&](double x, double y) {
        puntos->findChild<QLineEdit*>("edtX")->setText(QString::number(x, 'f', 2));
        puntos->findChild<QLineEdit*>("edtY")->setText(QString::number(y, 'f', 2));
        QTest::mouseClick(puntos->findChild<QPushButton*>("btnAceptar"), Qt::LeftButton);
    };
    const ElementoEnCurso& curso = editor->dameElementos().dameElementoEnCurso();
    guion.vaciar();
    for (auto [x, y] : {std::pair{0.0, 0.0}, {6.0, 0.0}, {6.0, 5.0}, {0.0, 5.0}}) teclear(x, y);
    ASSERT_NE(curso.elemento(), nullptr) << textosMensajes();
    EXPECT_EQ(curso.puntos.size(), 4u) << textosMensajes();
    EXPECT_EQ(guion.numeroMensajes(), 0u) << textosMensajes();
    teclear(3, 2.5);
    EXPECT_EQ(guion.ultimoMensaje().texto,
              "El punto X = 3.000, Y = 2.500 no es un v\xE9rtice de un espacio ni de una l\xEDnea 3D: en \"Manual\" "
              "el forjado solo toma esos v\xE9rtices (las esferas de la vista).");
    EXPECT_EQ(curso.puntos.size(), 4u);
    const std::string nombre = curso.elemento()->dameNombre();
    EXPECT_EQ(nombre.rfind("P01_E01F", 0), 0u) << nombre;
    editor->dameAccion("btnCoordenadas")->trigger();
    editor->dameVista().dameVistaVTK()->grab().save(QString(ZENDA_TEST_TMP) + "/editor_forjado_tecleado.png");

    editor->fin();
    auto* cubierta = dynamic_cast<Muro*>(espacio->buscarPorNombre(nombre));
    ASSERT_NE(cubierta, nullptr) << textosMensajes();
    EXPECT_EQ(cubierta->dameTipo(), 3);
    double area = 0;
    const auto& v = cubierta->dameVertices3D();
    for (std::size_t i = 0; i < v.size(); ++i) {
        const auto& a = v[i];
        const auto& b = v[(i + 1) % v.size()];
        area += a[0] * b[1] - b[0] * a[1];
        EXPECT_NEAR(a[2], 2.7, 0.01);
    }
    EXPECT_NEAR(std::abs(area) / 2, 30, 0.05);
}

// The hidden sun tools over the solar view's positions: the path of three days (13 hours
// above the horizon each) as a mesh with its spheres, shown and hidden in turn; the sweep
// draws the shadows for each position and leaves none behind.
TEST_F(ElementosEnElEditor, HerramientasDelSol) {
    HerramientasSol& sol = editor->dameSol();
    sol.ToolButton1Click();   // no file yet: nothing is built
    EXPECT_FALSE(sol.mallaConstruida());
    std::string texto = "40.4 -3.7 72\n";
    for (int i = 0; i < 72; ++i) {
        const double h = (i % 24 - 6) * M_PI / 12;
        texto += std::to_string(0.8 * std::cos(h)) + " " + std::to_string(-0.6 * std::cos(h) * 0.5) + " " +
                 std::to_string(std::sin(h) * 0.8) + "\n";
    }
    escribir(carpetas->dameRutaTMP("Posicion.dat"), texto);
    const int actores = editor->dameVista().dameRenderer()->GetActors()->GetNumberOfItems();
    editor->dameAccion("btnMallaSol")->trigger();
    ASSERT_TRUE(sol.mallaConstruida());
    EXPECT_TRUE(sol.mallaMostrada());
    EXPECT_EQ(sol.dameEsferas().size(), 39u);
    EXPECT_EQ(editor->dameVista().dameRenderer()->GetActors()->GetNumberOfItems(), actores + 40);
    oblicua();
    editor->dameVista().dameRenderer()->ResetCamera();
    render();
    editor->dameVista().dameVistaVTK()->grab().save(QString(ZENDA_TEST_TMP) + "/editor_malla_sol.png");
    editor->dameAccion("btnMallaSol")->trigger();
    EXPECT_FALSE(sol.mallaMostrada());
    EXPECT_EQ(editor->dameVista().dameRenderer()->GetActors()->GetNumberOfItems(), actores);

    EXPECT_EQ(sol.ToolButton2Click(), 39);
    EXPECT_EQ(editor->dameVista().dameRenderer()->GetActors()->GetNumberOfItems(), actores);
}

// Auxiliary lines by real clicks on the work plane east of the building: a 2D line at the
// floor's level, a 3D line whose levels come from the "Cota" dialog; then "Dividir
// Espacios" with two typed points across P01_E01 (6 x 5 m), clear of its window, leaves
// two spaces of 15 m².
TEST_F(ElementosEnElEditor, LineasYDivision) {
    editor->dameAccion("PVPlanta")->trigger();
    render();
    auto clic = [this](double x, double y) {
        const double p[3] = {x, y, 0};
        QTest::mouseClick(editor->dameVista().dameVistaVTK(), Qt::LeftButton, Qt::NoModifier, pixelDe(p));
        QTest::qWait(20);
    };
    const int antes = dameBdLineas()->dameNumeroHijos();
    editor->dameAccion("btnLinea")->trigger();
    ASSERT_TRUE(editor->dameEstado().modoLinea2D);
    clic(13, 1);
    EXPECT_TRUE(editor->dameEstado().lineaEnCurso);
    clic(17, 1);
    EXPECT_FALSE(editor->dameEstado().lineaEnCurso);
    ASSERT_EQ(dameBdLineas()->dameNumeroHijos(), antes + 1);
    auto* l = dynamic_cast<Linea*>(dameBdLineas()->dameHijo(antes));
    EXPECT_NEAR(l->dameFin().x - l->dameInicio().x, 4, 0.1);
    EXPECT_NEAR(l->dameFin().y, 1, 0.1);
    ASSERT_NE(editor->dameLineas().dameActores(l->dameNombre()), nullptr);
    EXPECT_NE(editor->dameLineas().dameActores(l->dameNombre())->dameActorLinea(), nullptr);

    editor->dameAccion("btnLineaCumbre")->trigger();   // the 3D tool ends the 2D one
    ASSERT_TRUE(editor->dameEstado().modoLinea3D);
    ASSERT_FALSE(editor->dameEstado().modoLinea2D);
    editor->dameLineas().ponPedirCotas([](float& a, float& b) {
        a = 1;
        b = 4;
        return true;
    });
    clic(13, 3);
    clic(17, 3);
    ASSERT_EQ(dameBdLineas()->dameNumeroHijos(), antes + 2);
    auto* cumbre = dynamic_cast<Linea*>(dameBdLineas()->dameHijo(antes + 1));
    EXPECT_EQ(cumbre->dameTipoLinea(), 1);
    EXPECT_FLOAT_EQ(cumbre->dameInicio().z, 1);
    EXPECT_FLOAT_EQ(cumbre->dameFin().z, 4);
    oblicua();
    editor->dameVista().dameRenderer()->ResetCamera();
    editor->dameVista().dameRenderer()->GetActiveCamera()->Zoom(3);
    render();
    editor->dameVista().dameVistaVTK()->grab().save(QString(ZENDA_TEST_TMP) + "/editor_lineas.png");
    editor->dameAccion("btnLineaCumbre")->trigger();

    Planta* planta = dynamic_cast<Planta*>(espacio->damePadre());
    const int espacios = planta->dameNumeroHijos();
    editor->dameAccion("btnHacha")->setVisible(true);
    editor->dameAccion("btnHacha")->trigger();
    ASSERT_TRUE(editor->dameEstado().modoDividirEspacios);
    editor->VentanaVisualizacionMouseDown(BotonRaton::izquierdo, coordenadaTecleada(0), coordenadaTecleada(2.5), false);
    editor->VentanaVisualizacionMouseDown(BotonRaton::izquierdo, coordenadaTecleada(6), coordenadaTecleada(2.5), false);
    ASSERT_EQ(planta->dameNumeroHijos(), espacios + 1) << textosMensajes();
    EXPECT_NEAR(espacio->dameArea(), 15, 1e-3);
    auto* nuevo = dynamic_cast<Espacio*>(planta->dameHijo(planta->dameNumeroHijos() - 1));
    ASSERT_NE(nuevo, nullptr);
    EXPECT_NEAR(nuevo->dameArea(), 15, 1e-3);

    // The dividing polyline is drawn; a right press on it offers "Eliminar".
    ASSERT_EQ(dameBdPoliLineas()->dameNumeroHijos(), 1);
    const std::string poliLinea = dameBdPoliLineas()->dameHijo(0)->dameNombre();
    ASSERT_NE(editor->dameLineas().dameActorPoliLinea(poliLinea), nullptr);
    editor->dameAccion("btnHacha")->trigger();
    editor->dameAccion("PVPlanta")->trigger();
    render();
    editor->dameVista().dameVistaVTK()->grab().save(QString(ZENDA_TEST_TMP) + "/editor_division.png");
    const double medio[3] = {3, 2.5, 0};
    QTest::mouseClick(editor->dameVista().dameVistaVTK(), Qt::RightButton, Qt::NoModifier, pixelDe(medio));
    QMenu* menu = editor->dameMenu("PopupMenu2");
    ASSERT_NE(menu, nullptr);
    QAction* item = nullptr;
    for (QAction* a : menu->actions())
        if (a->text() == QString::fromStdString(poliLinea)) item = a;
    ASSERT_NE(item, nullptr);
    menu->hide();
    guion.encolarRespuesta(true);   // "¿Está seguro de que desea eliminar la ...?"
    item->menu()->actions().at(0)->trigger();
    EXPECT_EQ(dameBdPoliLineas()->dameNumeroHijos(), 0);
    EXPECT_EQ(editor->dameLineas().dameActorPoliLinea(poliLinea), nullptr);
}

// A real right press on the south wall of P01_E01 with no tool on: the element menu lists
// the wall with its commands in order; its "Ocultar" hides it, its "Cambiar a..." >
// "Medianera" is refused for the window it holds. A press on the sky gives the floor menu.
TEST_F(ElementosEnElEditor, MenuDeLosElementos) {
    editor->dameEscena().vistaAlzadoMenosY();
    render();
    poligono* muro = nullptr;
    for (const auto& n : editor->dameEscena().dameNodos())
        if (n->tipo == 3 && n->nombreEspacio == "P01_E01" && n->calcularNormal().y < -0.9) muro = n.get();
    ASSERT_NE(muro, nullptr);
    double centro[3] = {0, 0, 0};
    const std::vector<Point3> puntos = muro->damePuntos();
    for (const Point3& p : puntos) {
        centro[0] += p.x / puntos.size();
        centro[1] += p.y / puntos.size();
        centro[2] += p.z / puntos.size();
    }
    centro[0] -= 2;   // beside the window
    QWidget* vista = editor->dameVista().dameVistaVTK();
    QTest::mouseClick(vista, Qt::RightButton, Qt::NoModifier, pixelDe(centro));
    QMenu* menu = editor->dameMenu("PopupMenu2");
    ASSERT_NE(menu, nullptr);
    QAction* item = nullptr;
    for (QAction* a : menu->actions())
        if (a->text() == QString::fromStdString(muro->nombreElemento)) item = a;
    ASSERT_NE(item, nullptr);
    ASSERT_NE(item->menu(), nullptr);
    QStringList textos;
    for (QAction* a : item->menu()->actions()) textos << a->text();
    EXPECT_EQ(textos.join("|"), "Editar|Eliminar|Cambiar a...|Ocultar|Mostrar la normal exterior");
    menu->grab().save(QString(ZENDA_TEST_TMP) + "/menu_elementos.png");
    menu->hide();
    item->menu()->actions().at(3)->trigger();
    EXPECT_FALSE(muro->visible);

    const std::string nombre = muro->nombreElemento;
    QAction* cambiar = item->menu()->actions().at(2);
    QAction* medianera = nullptr;
    for (QAction* a : cambiar->menu()->actions())
        if (a->text() == "Medianera") medianera = a;
    ASSERT_NE(medianera, nullptr);
    const int nodos = editor->dameEscena().dameNumeroPoligonos();
    guion.vaciar();
    medianera->trigger();
    // The wall holds the window: a party wall opens to no outside, so it is refused.
    ASSERT_EQ(guion.numeroMensajes(), 1u) << textosMensajes();
    EXPECT_NE(guion.ultimoMensaje().texto.find("no puede ser una medianera"), std::string::npos);
    EXPECT_NE(espacio->buscarPorNombre(nombre), nullptr);
    EXPECT_EQ(editor->dameEscena().dameNumeroPoligonos(), nodos);

    const double cielo[3] = {5, 0, 60};
    QTest::mouseClick(vista, Qt::RightButton, Qt::NoModifier, pixelDe(cielo));
    ASSERT_NE(editor->dameMenu("PopupPlantaSeleccionada"), nullptr);
    EXPECT_TRUE(editor->dameMenu("PopupMenu2")->isEmpty());
    editor->dameMenu("PopupPlantaSeleccionada")->hide();
}

// With the options' automatic naming off, a shade dragged with the tool is named in the
// "Nombre" dialog at its release; a name already used keeps the automatic one.
TEST_F(ElementosEnElEditor, SombraConNombreManual) {
    Defectos::dameInstancia()->nombresAutomaticos = 0;
    std::vector<std::string> nombres = {"Pergola", "Pergola"};
    int preguntas = 0;
    editor->ponPedirNombre([&](std::string& nombre) {
        nombre = nombres[preguntas++];
        return true;
    });
    editor->dameAccion("PVPlanta")->trigger();
    render();
    QWidget* vista = editor->dameVista().dameVistaVTK();
    for (int i = 0; i < 2; ++i) {
        const double a[3] = {-8, -8.0 - 3 * i, 0}, b[3] = {-5, -4.0 - 3 * i, 0};
        editor->dameAccion("btnSombra")->setChecked(true);
        QTest::mousePress(vista, Qt::LeftButton, {}, pixelDe(a));
        QTest::mouseRelease(vista, Qt::LeftButton, {}, pixelDe(b));
    }
    Defectos::dameInstancia()->nombresAutomaticos = 1;
    EXPECT_EQ(preguntas, 2);
    ASSERT_EQ(dameBdSombras()->dameNumeroHijos(), 2) << textosMensajes();
    EXPECT_EQ(dameBdSombras()->dameHijo(0)->dameNombre(), "Pergola");
    EXPECT_EQ(dameBdSombras()->dameHijo(1)->dameNombre().rfind("Sombra0", 0), 0u);
}

// A 3D line's ends are vertices for singular elements: a pick on one, a candidate of no
// space, offers every space of the floor; the element made of both ends and a vertex of
// P01_E02 is a triangle there, at the line's levels.
TEST_F(ElementosEnElEditor, ExtremosDeLineaComoVertices) {
    editor->dameLineas().ponPedirCotas([](float& a, float& b) {
        a = 3;
        b = 5;
        return true;
    });
    editor->dameAccion("btnLineaCumbre")->trigger();
    for (auto [x, y] : {std::pair{6000, 6000}, {10000, 6000}})
        editor->VentanaVisualizacionMouseDown(BotonRaton::izquierdo, x, y, false);
    editor->dameAccion("btnLineaCumbre")->trigger();
    oblicua();
    editor->dameAccion("btnCrearCubiertas")->trigger();
    const std::vector<const Esfera*> extremos = editor->dameLineas().dameExtremosVisibles();
    ASSERT_EQ(extremos.size(), 2u);
    std::vector<std::string> ofrecidos;
    editor->dameElementos().ponElegirEspacio([&](const std::vector<std::string>& e) {
        ofrecidos = e;
        return std::string("P01_E02");
    });
    QWidget* vista = editor->dameVista().dameVistaVTK();
    for (const Esfera* e : extremos) {
        QTest::mouseClick(vista, Qt::LeftButton, Qt::NoModifier, pixelDe(e->fuente->GetCenter()));
        QTest::qWait(20);
    }
    EXPECT_EQ(ofrecidos, (std::vector<std::string>{"P01_E01", "P01_E02"}));
    clicArriba("P01_E02", 2);
    const ElementoEnCurso& curso = editor->dameElementos().dameElementoEnCurso();
    ASSERT_EQ(curso.puntos.size(), 3u) << textosMensajes();
    EXPECT_FLOAT_EQ(curso.puntos[0].z, 3);
    EXPECT_FLOAT_EQ(curso.puntos[1].z, 5);
    EXPECT_EQ(curso.espacioAsignado, "P01_E02");
    editor->dameVista().dameVistaVTK()->grab().save(QString(ZENDA_TEST_TMP) + "/editor_extremos_linea.png");
    Muro* elemento = curso.elemento();
    editor->fin();
    EXPECT_TRUE(editor->dameLineas().dameExtremosVisibles().empty());
    ASSERT_NE(elemento, nullptr);
    EXPECT_EQ(elemento->dameVertices3D().size(), 3u);
    EXPECT_EQ(elemento->damePadre()->dameNombre(), "P01_E02");
}

// "Editar" of a shade drawn with the tool opens the obstacle dialog on it; "Aceptar"
// changes it and "Cancelar" leaves its record as it was.
TEST_F(ElementosEnElEditor, EditarSombraAbreSuDialogo) {
    editor->dameAccion("PVPlanta")->trigger();
    render();
    QWidget* vista = editor->dameVista().dameVistaVTK();
    const double a[3] = {-8, -8, 0}, b[3] = {-5, -4, 0};
    editor->dameAccion("btnSombra")->setChecked(true);
    QTest::mousePress(vista, Qt::LeftButton, {}, pixelDe(a));
    QTest::mouseRelease(vista, Qt::LeftButton, {}, pixelDe(b));
    ASSERT_EQ(dameBdSombras()->dameNumeroHijos(), 1) << textosMensajes();
    ObjetoBase* sombra = dameBdSombras()->dameHijo(0);
    poligono* nodo = nullptr;
    for (const auto& n : editor->dameEscena().dameNodos())
        if (n->propietario == sombra) nodo = n.get();
    ASSERT_NE(nodo, nullptr);
    editor->dameAccion("btnArbol")->trigger();
    const auto editar = [&](const char* boton) {
        QTimer::singleShot(0, [boton] {
            auto* d = qobject_cast<TforVentanaSombra*>(QApplication::activeModalWidget());
            if (!d) return;
            qobject_cast<QLineEdit*>(d->control("edAltura"))->setText(QStringLiteral("7"));
            qobject_cast<QLineEdit*>(d->control("edNombre"))->setText(QStringLiteral("Pergola"));
            QTest::mouseClick(qobject_cast<QPushButton*>(d->control(boton)), Qt::LeftButton);
        });
        return editor->EditarElemento(*nodo);
    };
    const std::string antes = registroDe(*sombra);
    EXPECT_TRUE(editar("btnCancelar"));
    EXPECT_EQ(registroDe(*sombra), antes);
    EXPECT_TRUE(editar("btAceptar"));
    float altura = 0;
    sombra->dameReal("Altura", altura);
    EXPECT_EQ(altura, 7.0f);
    EXPECT_EQ(sombra->dameNombre(), "Pergola");
    QTreeWidget& arbol = editor->dameVentanaArbol().dameArbol();
    EXPECT_FALSE(arbol.findItems(QStringLiteral("Pergola"), Qt::MatchExactly | Qt::MatchRecursive).isEmpty());
}

}  // namespace
