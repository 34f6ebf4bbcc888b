// The element context menu's space types, floor surfaces and line marking, the floor menu
// of an empty press, and the camera left by the drawing tools, in the main window on a
// real display (Xvfb) with the example.
#include "zendamain/qt/TforVentanaPrincipal.h"
#include "zendamain/qt/tests3d/VentanaConEditor.h"
#include "common/Cambios.h"
#include "editor3d/TFormVisualizacion3D.h"
#include "editor3d/poligono.h"
#include "editor3d/tests/AplicacionVTK.h"
#include "model/Espacio.h"
#include "model/Linea.h"
#include "model/Muro.h"
#include "model/PiezasHorizontales.h"
#include "model/Planta.h"
#include "model/bdLineas.h"
#include "model/bdPoliLineas.h"

#include <QAction>
#include <QApplication>
#include <QImage>
#include <QMenu>
#include <QTest>
#include <QTimer>

#include <vtkActor.h>
#include <vtkProperty.h>
#include <vtkRenderWindow.h>
#include <vtkRenderer.h>

#include <algorithm>
#include <array>
#include <cmath>

namespace {

using namespace prueba;

class MenuContextoEditor : public VentanaConEditor {
protected:
    void SetUp() override {
        VentanaConEditor::SetUp();
        if (HasFatalFailure()) return;
        abrir3D();
        espacio = dynamic_cast<Espacio*>(Edificio::dameInstanciaExistente()->buscarPorNombre("P01_E01"));
        ASSERT_NE(espacio, nullptr);
        editor->dameAccion("PVPlanta")->trigger();
        render();
    }
    // A real right press at a plan point; the element menu (or the floor menu) closed again.
    void clicDerecho(double x, double y) {
        QTest::mouseClick(editor->dameVista().dameVistaVTK(), Qt::RightButton, Qt::NoModifier, pixelDe(x, y, 0));
        for (const char* m : {"PopupMenu2", "PopupPlantaSeleccionada"})
            if (QMenu* menu = editor->dameMenu(m)) menu->hide();
    }
    // A 2D auxiliary line from (x, 1) to (x, 4) drawn by real clicks; its name.
    std::string dibujarLinea(double x) {
        const int antes = dameBdLineas()->dameNumeroHijos();
        editor->dameAccion("btnLinea")->trigger();
        for (double y : {1.0, 4.0}) {
            QTest::mouseClick(editor->dameVista().dameVistaVTK(), Qt::LeftButton, Qt::NoModifier, pixelDe(x, y, 0));
            QTest::qWait(20);
        }
        editor->dameAccion("btnLinea")->trigger();
        return dameBdLineas()->dameNumeroHijos() == antes + 1 ? dameBdLineas()->dameHijo(antes)->dameNombre() : "";
    }
    static QAction* item(QMenu* menu, const QString& texto) {
        if (!menu) return nullptr;
        for (QAction* a : menu->actions())
            if (a->text() == texto) return a;
        return nullptr;
    }
    static std::string texto(ObjetoBase* o, const char* clave) {
        std::string v;
        o->dameTexto(clave, v);
        return v;
    }

    Espacio* espacio = nullptr;
};

// A right press inside P01_E01 lists the space; "Tipo de Espacio" > "No habitable" makes it
// unheated with a condition of that type, "Acondicionado" gives it back the building's.
TEST_F(MenuContextoEditor, TipoDeEspacioDesdeElMenu) {
    clicDerecho(2, 2.5);
    QAction* deEspacio = item(editor->dameMenu("PopupMenu2"), "P01_E01");
    ASSERT_NE(deEspacio, nullptr);
    ASSERT_NE(deEspacio->menu(), nullptr);
    QAction* tipos = item(deEspacio->menu(), "Tipo de Espacio");
    ASSERT_NE(tipos, nullptr);
    ASSERT_NE(tipos->menu(), nullptr);
    dameCambios().ponBooleano("Cambios", 0);
    item(tipos->menu(), "No habitable")->trigger();
    EXPECT_EQ(texto(espacio, "TipoEspacio"), "No habitable");
    EXPECT_EQ(dameCambios().dameCambio("Cambios"), 1);
    const std::string condicionNoHabitable = texto(espacio, "CondicionesOperacionales");

    clicDerecho(2, 2.5);
    deEspacio = item(editor->dameMenu("PopupMenu2"), "P01_E01");
    tipos = item(deEspacio->menu(), "Tipo de Espacio");
    EXPECT_TRUE(item(tipos->menu(), "No habitable")->isChecked());
    item(tipos->menu(), "Acondicionado")->trigger();
    EXPECT_EQ(texto(espacio, "TipoEspacio"), "Acondicionado");
    std::string condicionEdificio;
    Edificio::dameInstanciaExistente()->dameTexto("SpaceCondition", condicionEdificio);
    EXPECT_EQ(texto(espacio, "CondicionesOperacionales"), condicionEdificio);
    EXPECT_NE(condicionNoHabitable, condicionEdificio);
}

// "Eliminar Cerramientos" of the floor deletes every surface of its spaces, which stay
// spaces of the building: each holds only the floor and ceiling laid again from the
// geometry, and the scene shows no node of what went.
TEST_F(MenuContextoEditor, EliminarCerramientosDeLaPlanta) {
    Planta* planta = dynamic_cast<Planta*>(espacio->damePadre());
    ASSERT_GT(espacio->dameNumeroHijos(), 0);
    std::vector<std::string> antes;
    for (int i = 0; i < planta->dameNumeroHijos(); ++i)
        for (int j = 0; j < planta->dameHijo(i)->dameNumeroHijos(); ++j)
            antes.push_back(planta->dameHijo(i)->dameHijo(j)->dameNombre());
    clicDerecho(2, 2.5);
    QAction* dePlanta = item(editor->dameMenu("PopupMenu2"), "P01");
    ASSERT_NE(dePlanta, nullptr);
    ASSERT_NE(dePlanta->menu(), nullptr);
    item(dePlanta->menu(), "Eliminar Cerramientos")->trigger();
    for (int i = 0; i < planta->dameNumeroHijos(); ++i) {
        auto* e = dynamic_cast<Espacio*>(planta->dameHijo(i));
        ASSERT_NE(e, nullptr);
        SCOPED_TRACE(e->dameNombre());
        int techos = 0, suelos = 0;
        for (int j = 0; j < e->dameNumeroHijos(); ++j) {
            auto* m = dynamic_cast<Muro*>(e->dameHijo(j));
            ASSERT_NE(m, nullptr) << e->dameHijo(j)->dameNombre();
            EXPECT_EQ(std::find(antes.begin(), antes.end(), m->dameNombre()), antes.end()) << m->dameNombre();
            EXPECT_TRUE(piezas::proyeccionHorizontal(*m) && piezas::esAutomatica(*e, *m)) << m->dameNombre();
            ++(piezas::estaArriba(*e, *m) ? techos : suelos);
        }
        EXPECT_GT(techos, 0);
        EXPECT_GT(suelos, 0);
    }
    for (const auto& n : editor->dameEscena().dameNodos())
        if (n->tipo >= 3) {
            ObjetoBase* o = Edificio::dameInstanciaExistente()->buscarPorNombre(n->nombreElemento);
            EXPECT_TRUE(o && o->damePadre() && o->damePadre()->damePadre() == planta) << n->nombreElemento;
        }
}

// Opening a line's item marks it red; an empty press gives every line its pale colour back
// and offers the floor menu.
TEST_F(MenuContextoEditor, MarcarUnaLinea) {
    const std::string nombre = dibujarLinea(14);
    ASSERT_FALSE(nombre.empty());
    vtkActor* tubo = editor->dameLineas().dameActores(nombre)->dameActorLinea();
    clicDerecho(14, 2.5);
    QAction* deLinea = item(editor->dameMenu("PopupMenu2"), QString::fromStdString(nombre));
    ASSERT_NE(deLinea, nullptr);
    ASSERT_NE(deLinea->menu(), nullptr);
    emit deLinea->menu()->aboutToShow();
    EXPECT_DOUBLE_EQ(tubo->GetProperty()->GetColor()[0], 1);
    EXPECT_DOUBLE_EQ(tubo->GetProperty()->GetColor()[1], 0);

    clicDerecho(40, 40);
    EXPECT_TRUE(editor->dameMenu("PopupMenu2")->isEmpty());
    EXPECT_NEAR(tubo->GetProperty()->GetColor()[0], 0.729, 1e-6);
    ASSERT_NE(editor->dameMenu("PopupPlantaSeleccionada"), nullptr);
}

// A line's item of the element menu outlives the line, deleted by the item's own
// "Eliminar" or by another path: opening it and its "Eliminar" again afterwards find no
// line and do nothing (no question, no other line touched).
TEST_F(MenuContextoEditor, MenuDeUnaLineaEliminada) {
    const bool porElMenu[] = {true, false};
    for (bool propio : porElMenu) {
        SCOPED_TRACE(propio ? "Eliminar del menu" : "otro camino");
        const std::string nombre = dibujarLinea(14);
        ASSERT_FALSE(nombre.empty());
        const std::string otra = dibujarLinea(16);
        ASSERT_FALSE(otra.empty());
        clicDerecho(14, 2.5);
        QAction* deLinea = item(editor->dameMenu("PopupMenu2"), QString::fromStdString(nombre));
        ASSERT_NE(deLinea, nullptr);
        ASSERT_NE(deLinea->menu(), nullptr);
        QAction* eliminar = item(deLinea->menu(), "Eliminar");
        ASSERT_NE(eliminar, nullptr);
        if (propio) {
            guion.encolarRespuesta(true);
            eliminar->trigger();
        } else {
            dameBdLineas()->eliminarHijo(dameBdLineas()->buscarPorNombre(nombre));
            editor->dameLineas().redibujar();
        }
        ASSERT_EQ(dameBdLineas()->buscarPorNombre(nombre), nullptr) << textosMensajes();
        const int lineas = dameBdLineas()->dameNumeroHijos();
        guion.vaciar();
        guion.encolarRespuesta(true);   // taken only by a question that should not come
        emit deLinea->menu()->aboutToShow();
        eliminar->trigger();
        EXPECT_EQ(guion.numeroMensajes(), 0u) << textosMensajes();
        EXPECT_EQ(dameBdLineas()->dameNumeroHijos(), lineas);
        EXPECT_NE(dameBdLineas()->buscarPorNombre(otra), nullptr);
        guion.vaciar();
        dameBdLineas()->eliminarHijo(dameBdLineas()->buscarPorNombre(otra));
        editor->dameLineas().redibujar();
    }
}

// The floor menu: "Mostrar Sólo la Planta Actual" brings back the hidden floor's elements;
// "Llevar espacio de Trabajo a la Planta actual" carries the work plane to the current
// floor's level and back.
TEST_F(MenuContextoEditor, MenuDeLaPlanta) {
    clicDerecho(40, 40);
    QMenu* menu = editor->dameMenu("PopupPlantaSeleccionada");
    ASSERT_NE(menu, nullptr);
    ASSERT_EQ(menu->actions().size(), 2);
    poligono* nodo = editor->dameEscena().dameNodos().front().get();
    editor->OcultarFloor1Click(*nodo);
    for (const auto& n : editor->dameEscena().dameNodos()) {
        if (n->nombrePlanta == "P01") {
            ASSERT_FALSE(n->visible);
        }
    }
    menu->actions().at(0)->trigger();
    for (const auto& n : editor->dameEscena().dameNodos()) {
        if (n->nombrePlanta == "P01") {
            EXPECT_TRUE(n->visible) << n->nombreElemento;
        }
    }

    auto alturaDelPlano = [this] {
        double b[6];
        editor->dameDibujoEspacioTrabajo().dameActorCuadro()->GetBounds(b);
        return b[4];
    };
    const double propia = alturaDelPlano();
    editor->dameEstado().cotaActual = 3;
    menu->actions().at(1)->trigger();
    EXPECT_TRUE(menu->actions().at(1)->isChecked());
    EXPECT_NEAR(alturaDelPlano(), 2.99, 1e-4);
    menu->actions().at(1)->trigger();
    EXPECT_FALSE(menu->actions().at(1)->isChecked());
    EXPECT_NEAR(alturaDelPlano(), propia, 1e-4);
}

// Starting the slab or the singular-element tool raises the camera's zoom and pan, so the
// next click picks.
TEST_F(MenuContextoEditor, LasHerramientasDejanLaCamara) {
    for (const char* herramienta : {"btnForjados", "btnCrearCubiertas"}) {
        SCOPED_TRACE(herramienta);
        editor->dameAccion("btnZoom3")->trigger();
        ASSERT_TRUE(editor->dameEstado().modoZoom);
        ASSERT_TRUE(editor->dameVista().dameModos().modoZoom);
        editor->dameAccion(herramienta)->trigger();
        EXPECT_FALSE(editor->dameEstado().modoZoom);
        EXPECT_FALSE(editor->dameVista().dameModos().modoZoom);
        EXPECT_FALSE(editor->dameAccion("btnZoom3")->isChecked());
        editor->fin();
    }
}

// The owner menu's candidate spaces: green, the one whose item is open blue; after the
// choice every candidate green.
TEST_F(MenuContextoEditor, EspaciosCandidatosResaltados) {
    editor->dameAccion("btnCrearCubiertas")->trigger();
    auto color = [this](const char* nombre) {
        for (const auto& n : editor->dameEscena().dameNodos())
            if (n->tipo == 2 && n->nombreEspacio == nombre) {
                const ColorRGB& c = n->colorCara;
                return std::array<double, 3>{c.r, c.g, c.b};
            }
        return std::array<double, 3>{-1, -1, -1};
    };
    const std::vector<std::string> candidatos{"P01_E01", "P01_E02"};
    editor->dameElementos().resaltarEspacios(candidatos, "P01_E02");
    EXPECT_EQ(color("P01_E01"), (std::array<double, 3>{0, 0.6, 0}));
    EXPECT_EQ(color("P01_E02"), (std::array<double, 3>{0, 0, 1}));
    editor->dameEscena().ocultarTipo(8);   // the roofs, to see the spaces from above
    const double edificio[6] = {-1, 11, -1, 6, 0, 3};
    editor->dameVista().dameRenderer()->ResetCamera(edificio);
    render();
    editor->dameVista().dameVistaVTK()->grab().save(QString(ZENDA_TEST_TMP) + "/editor_espacios_candidatos.png");
    editor->dameElementos().resaltarEspacios(candidatos, "");
    EXPECT_EQ(color("P01_E02"), (std::array<double, 3>{0, 0.6, 0}));
    editor->fin();
}

// The real owner menu of a pick on the vertex P01_E01 shares with P01_E02, walked by
// keys: while P01_E02's item is open, the view shows it blue and P01_E01 green over
// their floor slabs (read in the rendered picture); "Asignar Espacio" gives the element
// to P01_E02.
TEST_F(MenuContextoEditor, CandidatoAzulBajoElMenuAbierto) {
    editor->dameEscena().ocultarTipo(8);   // the roofs, to see the spaces from above
    editor->dameAccion("btnCrearCubiertas")->trigger();
    ASSERT_TRUE(editor->dameEstado().modoCerramientoSingular);
    const double edificio[6] = {-1, 11, -1, 6, 0, 3};
    editor->dameVista().dameRenderer()->ResetCamera(edificio);
    render();
    auto centro = [this](const char* espacio) {
        double x = 0, y = 0;
        int n = 0;
        for (const auto& nodo : editor->dameEscena().dameNodos())
            if (nodo->tipo == 2 && nodo->nombreEspacio == espacio)
                for (const Point3& p : nodo->damePuntos()) x += p.x, y += p.y, ++n;
        return pixelDe(x / n, y / n, 0);
    };
    const QPoint e01 = centro("P01_E01"), e02 = centro("P01_E02");
    QImage antes = editor->dameVista().dameVistaVTK()->grabFramebuffer();
    QImage abierto;
    QStringList items;
    QTimer::singleShot(300, [&] {
        QWidget* menu = QApplication::activePopupWidget();
        if (!menu) return;
        for (QAction* a : static_cast<QMenu*>(menu)->actions()) items << a->text();
        for (int k : {Qt::Key_Down, Qt::Key_Down, Qt::Key_Right}) QTest::keyClick(menu, static_cast<Qt::Key>(k));
        QTimer::singleShot(300, [&] {
            abierto = editor->dameVista().dameVistaVTK()->grabFramebuffer();
            abierto.save(QString(ZENDA_TEST_TMP) + "/editor_candidato_azul.png");
            if (QWidget* sub = QApplication::activePopupWidget()) QTest::keyClick(sub, Qt::Key_Return);
        });
    });
    const PantallaEspacio* pantalla = editor->dameElementos().damePantalla("P01_E01");
    ASSERT_NE(pantalla, nullptr);
    const auto& esferas = pantalla->dameEsferas();
    QTest::mouseClick(editor->dameVista().dameVistaVTK(), Qt::LeftButton, Qt::NoModifier,
                      pixelDe(esferas[esferas.size() / 2 + 1].fuente->GetCenter()));   // (6, 0) at the top
    EXPECT_EQ(items, (QStringList{"P01_E01", "P01_E02"}));
    ASSERT_FALSE(abierto.isNull());
    const QColor azul = abierto.pixelColor(e02), verde = abierto.pixelColor(e01), losa = antes.pixelColor(e02);
    SCOPED_TRACE(("losa " + losa.name() + " azul " + azul.name() + " verde " + verde.name()).toStdString());
    EXPECT_GT(azul.blue(), azul.red() + 50);
    EXPECT_GT(azul.blue(), azul.green() + 50);
    EXPECT_GT(verde.green(), verde.red() + 30);
    EXPECT_GT(verde.green(), verde.blue() + 50);
    EXPECT_GT(losa.red(), losa.blue());   // the pale slab before the menu
    EXPECT_EQ(editor->dameElementos().dameElementoEnCurso().espacioAsignado, "P01_E02");
    editor->fin();
    // The tool over: the spaces lie in their floor's plane again.
    for (const auto& nodo : editor->dameEscena().dameNodos())
        if (nodo->tipo == 2) {
            EXPECT_DOUBLE_EQ(nodo->desplazamiento[2], 0) << nodo->nombreEspacio;
        }
}

// A pick on a corner only P01_E01 has, seen from straight above (parallel projection),
// hits the space's floor and top spheres at once: one candidate, taken at once with no
// menu (the menu used to come up listing P01_E01 twice).
TEST_F(MenuContextoEditor, EsquinaDeUnSoloEspacioSinMenu) {
    editor->dameEscena().ocultarTipo(8);   // the roofs, to see the spaces from above
    editor->dameAccion("btnCrearCubiertas")->trigger();
    ASSERT_TRUE(editor->dameEstado().modoCerramientoSingular);
    vtkRenderer* r = editor->dameVista().dameRenderer();
    r->GetActiveCamera()->SetParallelProjection(true);
    const double edificio[6] = {-1, 11, -1, 6, 0, 3};
    r->ResetCamera(edificio);
    render();
    const PantallaEspacio* pantalla = editor->dameElementos().damePantalla("P01_E01");
    ASSERT_NE(pantalla, nullptr);
    const double* esquina = nullptr;
    for (const auto& e : pantalla->dameEsferas()) {
        const double* c = e.fuente->GetCenter();
        if (std::fabs(c[0]) < 1e-3 && std::fabs(c[1]) < 1e-3 && (!esquina || c[2] > esquina[2])) esquina = c;
    }
    ASSERT_NE(esquina, nullptr);
    bool menu = false;
    QStringList items;
    QTimer::singleShot(300, [&] {
        QWidget* abierto = QApplication::activePopupWidget();
        if (!abierto) return;
        menu = true;
        for (QAction* a : static_cast<QMenu*>(abierto)->actions()) items << a->text();
        abierto->close();
    });
    QTest::mouseClick(editor->dameVista().dameVistaVTK(), Qt::LeftButton, Qt::NoModifier, pixelDe(esquina));
    QTest::qWait(400);
    EXPECT_FALSE(menu) << items.join(", ").toStdString();
    EXPECT_EQ(editor->dameElementos().dameElementoEnCurso().espacioAsignado, "P01_E01");
    editor->fin();
    r->GetActiveCamera()->SetParallelProjection(false);
}

// The dividing line shows its first point while it is alone, then its tube.
TEST_F(MenuContextoEditor, LineaDeDivisionMientrasSePica) {
    editor->dameAccion("btnHacha")->setVisible(true);
    editor->dameAccion("btnHacha")->trigger();
    ASSERT_TRUE(editor->dameEstado().modoDividirEspacios);
    editor->VentanaVisualizacionMouseDown(BotonRaton::izquierdo, coordenadaTecleada(3), coordenadaTecleada(0), false);
    ASSERT_EQ(dameBdPoliLineas()->dameNumeroHijos(), 1);
    const std::string nombre = dameBdPoliLineas()->dameHijo(0)->dameNombre();
    vtkActor* punto = editor->dameLineas().dameActorPoliLinea(nombre);
    ASSERT_NE(punto, nullptr);
    double b[6];
    punto->GetBounds(b);
    EXPECT_NEAR((b[0] + b[1]) / 2, 3, 1e-3);
    EXPECT_NEAR((b[2] + b[3]) / 2, 0, 1e-3);
    editor->VentanaVisualizacionMouseDown(BotonRaton::izquierdo, coordenadaTecleada(3), coordenadaTecleada(5), false);
    vtkActor* tubo = editor->dameLineas().dameActorPoliLinea(nombre);
    ASSERT_NE(tubo, nullptr);
    tubo->GetBounds(b);
    EXPECT_NEAR(b[3] - b[2], 5, 0.2);
}

}  // namespace
