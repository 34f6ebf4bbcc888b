// The building tree beside the 3D editor while the building changes under it (the element
// menu's "Eliminar" and "Cambiar a...", automatic slabs, "Nuevo", "Abrir"), and the editor's
// state across projects and after its creation commands, in the main window on a real
// display (Xvfb) with the example.
#include "zendamain/qt/TforVentanaPrincipal.h"
#include "zendamain/qt/EdicionElementos3D.h"
#include "zendamain/qt/tests3d/VentanaConEditor.h"
#include "zendamain/qt/tests/VentanaPrincipalPrueba.h"
#include "common/prueba/ArbolEjecucion.h"
#include "climate/Defectos.h"
#include "common/Cambios.h"
#include "editor2d/TforVentanaPlanta.h"
#include "editor2d/TforVentanaPoligono.h"
#include "editor3d/TFormVisualizacion3D.h"
#include "editor3d/TforVentanaArbol.h"
#include "editor3d/nucleo/ArbolProyecto.h"
#include "editor3d/poligono.h"
#include "model/Edificio.h"
#include "model/Espacio.h"
#include "model/Muro.h"
#include "model/PiezasHorizontales.h"
#include "model/Planta.h"
#include "model/bdBuildingShades.h"
#include "model/bdSombras.h"
#include "platform/qt/TextoQt.h"

#include <QApplication>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QSignalSpy>
#include <QMenu>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

#include <algorithm>
#include <functional>
#include <set>

namespace {

using namespace prueba;

class ArbolEdificio : public VentanaConEditor {
protected:
    void SetUp() override {
        VentanaConEditor::SetUp();
        if (HasFatalFailure()) return;
        abrir3D();
        mostrarArbol();
    }
    void mostrarArbol() {
        editor->dameAccion("btnArbol")->trigger();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&editor->dameVentanaArbol()));
    }
    TforVentanaArbol& ventanaArbol() { return editor->dameVentanaArbol(); }
    QTreeWidget& tvGeometria() { return ventanaArbol().dameArbol(); }

    std::vector<std::string> textosArbol() {
        std::vector<std::string> textos;
        for (QTreeWidgetItemIterator i(&tvGeometria()); *i; ++i) textos.push_back(desdeUnicode((*i)->text(0)));
        return textos;
    }
    // The tree lists the model as it is now, node for node, and every element node finds
    // the element of its name.
    void comprobarArbolVivo() {
        std::vector<std::string> modelo;
        for (const arbol::Nodo& n :
             arbol::nodosArbol(Edificio::dameInstanciaExistente(), dameBdBuildingShades(), dameBdSombras()))
            modelo.push_back(n.texto);
        ASSERT_EQ(textosArbol(), modelo);
        for (QTreeWidgetItemIterator i(&tvGeometria()); *i; ++i) {
            if (!arbol::esNodoDeElemento(TforVentanaArbol::imagenDe(*i))) continue;
            ObjetoBase* e = ventanaArbol().elementoDe(*i);
            ASSERT_NE(e, nullptr) << desdeUnicode((*i)->text(0));
            EXPECT_EQ(aUnicode(e->dameNombre()), (*i)->text(0));
        }
    }
    // Every node clicked, then right-clicked (its menu opened and closed): real events on a
    // shown tree, the handlers themselves on a hidden one. Nothing is reported corrupt.
    void pulsarTodos() {
        guion.vaciar();
        QTreeWidget& tv = tvGeometria();
        const int nodos = static_cast<int>(textosArbol().size());
        for (int k = 0; k < nodos; ++k) {
            QTreeWidgetItemIterator i(&tv);
            for (int j = 0; j < k && *i; ++j) ++i;
            ASSERT_TRUE(*i);
            QTreeWidgetItem* nodo = *i;
            SCOPED_TRACE(desdeUnicode(nodo->text(0)));
            if (!ventanaArbol().isVisible()) {
                ventanaArbol().tvGeometriaClick(nodo);
                ventanaArbol().PopupMenu2Popup(nodo);
                continue;
            }
            tv.scrollToItem(nodo);
            const QPoint centro = tv.visualItemRect(nodo).center();
            QTest::mouseClick(tv.viewport(), Qt::LeftButton, {}, centro);
            QContextMenuEvent derecho(QContextMenuEvent::Mouse, centro, tv.viewport()->mapToGlobal(centro));
            QApplication::sendEvent(tv.viewport(), &derecho);
            if (auto* menu = ventanaArbol().findChild<QMenu*>("PopupMenu2")) menu->hide();
        }
        EXPECT_EQ(guion.numeroMensajes(), 0u) << textosMensajes();
        EXPECT_EQ(textosArbol().size(), static_cast<std::size_t>(nodos));
    }
    // A real right press on the south wall of `espacio` (in the "Alzado -Y" view) low
    // beside its west end, off any window; the wall's submenu of the element menu.
    QMenu* menuDelMuroSur(const std::string& espacio, std::string& nombre) {
        editor->dameEscena().vistaAlzadoMenosY();
        render();
        poligono* muro = nullptr;
        for (const auto& n : editor->dameEscena().dameNodos())
            if (n->tipo == 3 && n->nombreEspacio == espacio && n->calcularNormal().y < -0.9) muro = n.get();
        if (!muro) return nullptr;
        nombre = muro->nombreElemento;
        double oeste = 1e9, suelo = 1e9, y = 0;
        for (const Point3& p : muro->damePuntos()) {
            oeste = std::min<double>(oeste, p.x);
            suelo = std::min<double>(suelo, p.z);
            y = p.y;
        }
        QTest::mouseClick(editor->dameVista().dameVistaVTK(), Qt::RightButton, Qt::NoModifier,
                          pixelDe(oeste + 0.6, y, suelo + 0.3));
        QMenu* menu = editor->dameMenu("PopupMenu2");
        if (!menu) return nullptr;
        menu->hide();
        for (QAction* a : menu->actions())
            if (a->text() == aUnicode(nombre)) return a->menu();
        return nullptr;
    }
    // The element `nombre` deleted with "Eliminar" of its node's menu, confirmed.
    void eliminarDesdeElArbol(ObjetoBase& espacio, const std::string& nombre) {
        QTreeWidgetItem* nodo = buscar(tvGeometria(), nombre);
        ASSERT_NE(nodo, nullptr) << nombre;
        QMenu* menu = ventanaArbol().PopupMenu2Popup(nodo);
        ASSERT_TRUE(menu && !menu->actions().isEmpty());
        QAction* eliminar = item(menu->actions().front()->menu(), "Eliminar");
        ASSERT_NE(eliminar, nullptr);
        guion.encolarRespuesta(true);
        eliminar->trigger();
        ASSERT_EQ(espacio.buscarPorNombre(nombre), nullptr) << textosMensajes();
    }
    static QAction* item(QMenu* menu, const std::string& caption) {
        for (QAction* a : menu ? menu->actions() : QList<QAction*>())
            if (a->text() == aUnicode(caption)) return a;
        return nullptr;
    }
};

// With the tree shown, a wall deleted from the element menu of the view, and another
// turned into a party wall, leave the tree listing the building as it is; every node can
// be clicked and opened.
TEST_F(ArbolEdificio, EliminarYCambiarDesdeElMenuDeLaVista) {
    ObjetoBase* e01 = Edificio::dameInstanciaExistente()->buscarEspacio("P01_E01");
    ObjetoBase* e02 = Edificio::dameInstanciaExistente()->buscarEspacio("P01_E02");
    ASSERT_NE(e01, nullptr);
    ASSERT_NE(e02, nullptr);
    std::string sur01, sur02;
    QMenu* muro = menuDelMuroSur("P01_E01", sur01);
    ASSERT_NE(muro, nullptr) << sur01;
    const std::vector<std::string> antes = textosArbol();
    ASSERT_NE(std::find(antes.begin(), antes.end(), sur01), antes.end());
    guion.encolarRespuesta(true);
    QAction* eliminar = item(muro, "Eliminar");
    ASSERT_NE(eliminar, nullptr);
    eliminar->trigger();
    ASSERT_EQ(e01->buscarPorNombre(sur01), nullptr) << textosMensajes();
    comprobarArbolVivo();
    pulsarTodos();

    muro = menuDelMuroSur("P01_E02", sur02);
    ASSERT_NE(muro, nullptr) << sur02;
    QAction* cambiar = item(muro, "Cambiar a...");
    ASSERT_NE(cambiar, nullptr);
    QAction* medianera = item(cambiar->menu(), "Medianera");
    ASSERT_NE(medianera, nullptr);
    medianera->trigger();
    ASSERT_EQ(e02->buscarPorNombre(sur02), nullptr);
    comprobarArbolVivo();
    pulsarTodos();
    ventanaArbol().grab().save(QString(ZENDA_TEST_TMP) + "/arbol_tras_eliminar.png");
}

// A command of a node's own menu refills the tree as the user left it: P01_E01's branch,
// folded by the keyboard, stays folded and the others open, so the row under the mouse
// is still P01_E02 after "Cambiar a... > Medianera" on one of its walls (every branch
// opened again used to move it, and the next command went to another element).
TEST_F(ArbolEdificio, CambiarAConservaLasRamasPlegadas) {
    QTreeWidget& tv = tvGeometria();
    QTreeWidgetItem* e01 = buscar(tv, "P01_E01");
    ASSERT_NE(e01, nullptr);
    tv.setCurrentItem(e01);
    QTest::keyClick(&tv, Qt::Key_Left);
    ASSERT_FALSE(e01->isExpanded());
    QTreeWidgetItem* e02 = buscar(tv, "P01_E02");
    ASSERT_NE(e02, nullptr);
    const QPoint raton = tv.visualItemRect(e02).center();
    QTreeWidgetItem* pared = nullptr;
    for (int i = 0; i < e02->childCount() && !pared; ++i)
        if (auto* m = dynamic_cast<Muro*>(ventanaArbol().elementoDe(e02->child(i))); m && m->dameTipo() == 3)
            pared = e02->child(i);
    ASSERT_NE(pared, nullptr);
    const std::string nombre = desdeUnicode(pared->text(0));
    QMenu* menu = ventanaArbol().PopupMenu2Popup(pared);
    ASSERT_TRUE(menu && !menu->actions().isEmpty());
    QAction* cambiar = item(menu->actions().front()->menu(), "Cambiar a...");
    ASSERT_NE(cambiar, nullptr);
    QAction* medianera = item(cambiar->menu(), "Medianera");
    ASSERT_NE(medianera, nullptr);
    medianera->trigger();
    ASSERT_EQ(Edificio::dameInstanciaExistente()->buscarEspacio("P01_E02")->buscarPorNombre(nombre), nullptr)
        << textosMensajes();
    comprobarArbolVivo();
    e01 = buscar(tv, "P01_E01");
    ASSERT_NE(e01, nullptr);
    EXPECT_FALSE(e01->isExpanded());
    EXPECT_TRUE(buscar(tv, "P01_E02")->isExpanded());
    QTreeWidgetItem* bajoElRaton = tv.itemAt(raton);
    ASSERT_NE(bajoElRaton, nullptr);
    EXPECT_EQ(bajoElRaton->text(0), "P01_E02");
    ventanaArbol().grab().save(QString(ZENDA_TEST_TMP) + "/arbol_rama_plegada.png");
}

// With the tree shown, an element picked on three top vertices of P01_E01 and finished as
// each kind of "Tipo de Elemento" but the roof, by "Fin", "Nuevo Elemento" or the tool's
// own button: the tree lists the element it became and no entry of the roof it was drawn
// as; every node can be clicked and opened. The space's flat roof is deleted first, and
// each element after its turn, so that none covers what another covers (the roof made from
// the geometry fills the rest of the ceiling around each).
TEST_F(ArbolEdificio, ElementoSingularConvertidoEnElArbol) {
    struct Caso {
        const char* clase;   // the item of "Tipo de Elemento"
        const char* final;   // the item of "PopupDerecho" that finishes it; null: the tool's button
        const char* prefijo;
        int tipo;
    };
    const Caso casos[] = {
        {"CerramientoExterior2", "Fin", "P01_E01_ME", 3},
        {"Medianera2", "Fin", "P01_E01_MED", 5},
        {"MuroTrombe2", "Nuevo Elemento", "P01_E01_MT", 41},
        {"CerramientoContactoconTerreno2", nullptr, "P01_E01_TER", 6},
        {"ElementodeSombra1", "Fin", "Sombra", 61},
    };
    ObjetoBase* espacio = Edificio::dameInstanciaExistente()->buscarEspacio("P01_E01");
    ASSERT_NE(espacio, nullptr);
    // The names of the space's surfaces but the roofs made from the geometry, and of the
    // building shades.
    const auto nombres = [espacio] {
        std::set<std::string> n;
        for (ObjetoBase* lista : {espacio, static_cast<ObjetoBase*>(dameBdBuildingShades())})
            for (int i = 0; i < lista->dameNumeroHijos(); ++i) {
                auto* m = dynamic_cast<Muro*>(lista->dameHijo(i));
                if (lista == espacio && m && m->estaEnTecho() &&
                    piezas::esAutomatica(*dynamic_cast<Espacio*>(espacio), *m))
                    continue;
                n.insert(lista->dameHijo(i)->dameNombre());
            }
        return n;
    };
    eliminarDesdeElArbol(*espacio, "P01_E01_Techo");
    if (HasFatalFailure()) return;
    editor->dameElementos().ponElegirEspacio([](const std::vector<std::string>&) { return std::string("P01_E01"); });
    QMenu* derecho = editor->dameMenu("PopupDerecho");
    oblicua();
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.clase);
        const std::set<std::string> antes = nombres();
        editor->dameAccion("btnCrearCubiertas")->trigger();
        ASSERT_TRUE(editor->dameEstado().modoCerramientoSingular);
        QAction* clase = derecho->findChild<QAction*>(c.clase);
        ASSERT_NE(clase, nullptr);
        clase->trigger();
        for (int i : {0, 1, 2}) clicArriba("P01_E01", i);
        const Muro* cubierta = editor->dameElementos().dameElementoEnCurso().elemento();
        ASSERT_NE(cubierta, nullptr) << textosMensajes();
        const std::string nombreCubierta = cubierta->dameNombre();
        std::vector<std::string> textos = textosArbol();
        ASSERT_NE(std::find(textos.begin(), textos.end(), nombreCubierta), textos.end());

        QAction* final = c.final ? item(derecho, c.final) : editor->dameAccion("btnCrearCubiertas");
        ASSERT_NE(final, nullptr);
        final->trigger();
        std::vector<std::string> nuevos;
        for (const std::string& n : nombres())
            if (!antes.count(n)) nuevos.push_back(n);
        ASSERT_EQ(nuevos.size(), 1u) << textosMensajes();
        EXPECT_EQ(nuevos[0].rfind(c.prefijo, 0), 0u) << nuevos[0];
        ObjetoBase* nuevo = espacio->buscarPorNombre(nuevos[0]);
        if (!nuevo) nuevo = dameBdBuildingShades()->buscarPorNombre(nuevos[0]);
        ASSERT_NE(nuevo, nullptr);
        EXPECT_EQ(nuevo->dameTipo(), c.tipo);
        textos = textosArbol();
        EXPECT_NE(std::find(textos.begin(), textos.end(), nuevos[0]), textos.end());
        EXPECT_EQ(std::find(textos.begin(), textos.end(), nombreCubierta), textos.end());
        comprobarArbolVivo();
        pulsarTodos();
        // "Nuevo Elemento" leaves the tool on.
        if (editor->dameEstado().modoCerramientoSingular) editor->dameAccion("btnCrearCubiertas")->trigger();
        ASSERT_FALSE(editor->dameEstado().modoCerramientoSingular);
        if (nuevo->damePadre() == espacio) eliminarDesdeElArbol(*espacio, nuevos[0]);
        if (HasFatalFailure()) return;
    }
    ventanaArbol().grab().save(QString(ZENDA_TEST_TMP) + "/arbol_elementos_singulares.png");
}

// The element menu of a wall, built before the wall is deleted through the tree's own
// menu: every item of it run afterwards (its submenus opened, its actions triggered) finds
// the wall gone and does nothing: no question, dialog or message, and the building, the
// scene and the change flag as they were.
TEST_F(ArbolEdificio, MenuDeUnMuroEliminadoNoHaceNada) {
    ObjetoBase* e01 = Edificio::dameInstanciaExistente()->buscarEspacio("P01_E01");
    ASSERT_NE(e01, nullptr);
    std::string sur;
    QMenu* muro = menuDelMuroSur("P01_E01", sur);
    ASSERT_NE(muro, nullptr) << sur;
    QMenu* menuArbol = ventanaArbol().PopupMenu2Popup(buscar(tvGeometria(), sur));
    ASSERT_FALSE(menuArbol->actions().isEmpty());
    QAction* eliminar = item(menuArbol->actions().front()->menu(), "Eliminar");
    ASSERT_NE(eliminar, nullptr);
    guion.encolarRespuesta(true);
    eliminar->trigger();
    ASSERT_EQ(e01->buscarPorNombre(sur), nullptr) << textosMensajes();

    int dialogos = 0;
    editor->ponEditorElementos([&](ObjetoBase&, QWidget*) { return ++dialogos > 0; });
    const int hijos = e01->dameNumeroHijos();
    const int nodos = editor->dameEscena().dameNumeroPoligonos();
    const std::vector<std::string> arbolAntes = textosArbol();
    dameCambios().ponBooleano("Cambios", 0);
    guion.vaciar();
    int ejecutados = 0;
    const std::function<void(QMenu*)> ejecutarTodo = [&](QMenu* menu) {
        emit menu->aboutToShow();
        for (QAction* a : menu->actions()) {
            SCOPED_TRACE(desdeUnicode(a->text()));
            if (a->menu()) ejecutarTodo(a->menu());
            else if (!a->isSeparator()) a->trigger();
            ++ejecutados;
        }
    };
    ejecutarTodo(muro);
    EXPECT_GE(ejecutados, 9);
    EXPECT_EQ(guion.numeroMensajes(), 0u) << textosMensajes();
    EXPECT_EQ(dialogos, 0);
    EXPECT_EQ(e01->dameNumeroHijos(), hijos);
    EXPECT_EQ(editor->dameEscena().dameNumeroPoligonos(), nodos);
    EXPECT_EQ(dameCambios().dameCambio("Cambios"), 0);
    EXPECT_EQ(textosArbol(), arbolAntes);
    comprobarArbolVivo();
}

// "Crear Forjados Automáticos" on a floor over the example whose space lost its floor and
// roof makes them again: the tree lists them as they are now.
TEST_F(ArbolEdificio, ForjadosAutomaticos) {
    plantaEncima();
    auto* alto = dynamic_cast<Espacio*>(Edificio::dameInstanciaExistente()->buscarPorNombre("P02_E01"));
    ASSERT_NE(alto, nullptr);
    for (int i = alto->dameNumeroHijos() - 1; i >= 0; --i)
        if (auto* m = dynamic_cast<Muro*>(alto->dameHijo(i)); m && (m->estaEnSuelo() || m->estaEnTecho()))
            alto->eliminarHijo(m);
    ventanaArbol().rellenarArbol();
    editor->activar();
    editor->dameListaPlantas().setCurrentText("P02");
    ASSERT_EQ(editor->dameEstado().plantaActual, "P02");
    const std::vector<std::string> antes = textosArbol();
    guion.vaciar();
    editor->dameAccion("ToolButton8")->trigger();
    comprobarArbolVivo();
    // The new slabs are listed (the ceilings below are made again).
    EXPECT_GT(textosArbol().size(), antes.size());
    pulsarTodos();
}

// "Nuevo" and "Abrir" close the tree; what it lists afterwards is the project now open,
// and its nodes can be used.
TEST_F(ArbolEdificio, NuevoYAbrirCierranElArbol) {
    ASSERT_GT(textosArbol().size(), 10u);
    guion.vaciar();
    guion.encolarRespuesta(true);    // close the example, if it asks
    guion.encolarRespuesta(false);   // unsaved
    ventana->dameBoton("btnNuevo")->trigger();
    QTest::qWait(50);
    ASSERT_EQ(Edificio::dameInstanciaExistente()->dameNumeroHijos(), 0) << textosMensajes();
    EXPECT_FALSE(editor->dameAccion("btnArbol")->isChecked());
    EXPECT_FALSE(ventanaArbol().isVisible());
    comprobarArbolVivo();
    pulsarTodos();

    abrir3D();
    mostrarArbol();
    ventana->ponElegirFichero([this](bool) { return copia; });
    guion.vaciar();
    guion.encolarRespuestaConCancelar(PuertoUI::Respuesta::no);
    ventana->dameBoton("btnAbrir")->trigger();
    QTest::qWait(50);
    ASSERT_NE(Edificio::dameInstanciaExistente()->buscarPorNombre("P01"), nullptr) << textosMensajes();
    EXPECT_FALSE(editor->dameAccion("btnArbol")->isChecked());
    EXPECT_FALSE(ventanaArbol().isVisible());
    comprobarArbolVivo();
    pulsarTodos();
    // Shown again, it lists the project opened.
    abrir3D();
    mostrarArbol();
    comprobarArbolVivo();
    pulsarTodos();
}

// The tree shown beside the 3D editor, then "Calcular" with the real programs: the
// results come up without the tree left floating, greyed, over them, and nothing empty
// is left in the MDI area.
class ArbolYCalculo : public ArbolEdificio {
protected:
    void crearArbol() override { prueba::prepararArbolEjecucion(base, ZENDA_STAGE, {"HOLVA", "PanoxW"}); }
};

TEST_F(ArbolYCalculo, ResultadosSinElArbolEncima) {
    ASSERT_TRUE(ventanaArbol().isVisible());
    QSignalSpy fin(ventana.get(), &TforVentanaPrincipal::calculoTerminado);
    ventana->dameBoton("btnCalcular")->trigger();
    ASSERT_TRUE(fin.wait(600000)) << textosMensajes();
    QTest::qWait(50);
    // Whatever the calculation's end, the tree does not stay floating over the window.
    EXPECT_FALSE(ventanaArbol().isVisible());
    EXPECT_FALSE(editor->dameAccion("btnArbol")->isChecked());
    if (fin.at(0).at(0).toBool()) {
        EXPECT_NE(formularioActivo(*ventana), editor);
    }
    EXPECT_EQ(ventanasVaciasMDI(*ventana), "");
    QGuiApplication::primaryScreen()->grabWindow(0).save(QString(ZENDA_TEST_TMP) + "/resultados_sin_arbol.png");
    // The editor shown again, its tree comes back on its button.
    abrir3D();
    mostrarArbol();
    EXPECT_TRUE(ventanaArbol().isVisible());
}

class EstadoEditor3D : public VentanaConEditor {
protected:
    void SetUp() override {
        VentanaConEditor::SetUp();
        if (HasFatalFailure()) return;
        abrir3D();
    }
    // The menu of the element `nombre` among what lies under plan point (x, y) (plan view).
    QMenu* menuEnPlanta(double x, double y, const std::string& nombre) {
        editor->dameAccion("PVPlanta")->trigger();
        render();
        QTest::mouseClick(editor->dameVista().dameVistaVTK(), Qt::RightButton, Qt::NoModifier, pixelDe(x, y, 0));
        QMenu* menu = editor->dameMenu("PopupMenu2");
        if (!menu) return nullptr;
        menu->hide();
        for (QAction* a : menu->actions())
            if (a->text() == aUnicode(nombre)) return a->menu();
        return nullptr;
    }
    Planta* planta(const char* nombre) {
        return dynamic_cast<Planta*>(Edificio::dameInstanciaExistente()->buscarPorNombre(nombre));
    }
};

// A floor and level chosen in one project do not survive opening another one or making a
// new one: the list shows the new project's floors, the current floor is its first one.
TEST_F(EstadoEditor3D, OtroProyectoNoHeredaLaPlantaActual) {
    plantaEncima();
    editor->activar();
    editor->dameListaPlantas().setCurrentText("P02");
    ASSERT_EQ(editor->dameEstado().plantaActual, "P02");
    ASSERT_FLOAT_EQ(editor->dameEstado().cotaActual, 3);

    ASSERT_NO_FATAL_FAILURE(reabrirEjemplo());
    QComboBox& lista = editor->dameListaPlantas();
    ASSERT_EQ(lista.count(), 1);
    EXPECT_EQ(lista.currentText(), "P01");
    EXPECT_EQ(editor->dameEstado().plantaActual, "P01");
    EXPECT_FLOAT_EQ(editor->dameEstado().cotaActual, 0);
    guion.vaciar();
    editor->dameAccion("btnCrearEspacio")->trigger();
    EXPECT_EQ(editor->dameEstado().espacioActual.rfind("P01_E", 0), 0u) << textosMensajes();
    editor->dameAccion("btnCrearEspacio")->trigger();

    // "Nuevo": no floor at all; "Crear Espacio" says so.
    editor->dameListaPlantas().setCurrentText("P01");
    guion.vaciar();
    guion.encolarRespuesta(true);
    guion.encolarRespuesta(false);
    ventana->dameBoton("btnNuevo")->trigger();
    abrir3D();
    EXPECT_EQ(editor->dameListaPlantas().count(), 0);
    EXPECT_EQ(editor->dameEstado().plantaActual, "");
    EXPECT_EQ(editor->dameEstado().espacioActual, "");
    EXPECT_FLOAT_EQ(editor->dameEstado().cotaActual, 0);
    guion.vaciar();
    editor->dameAccion("btnCrearEspacio")->trigger();
    EXPECT_EQ(guion.ultimoMensaje().texto, "No hay seleccionada una planta");
}

// "Editar" on a floor: afterwards picks go to the level of the current floor, also when
// the edited floor was another one.
TEST_F(EstadoEditor3D, EditarUnaPlantaLlevaLaCotaActual) {
    plantaEncima();
    editor->activar();
    ASSERT_EQ(editor->dameEstado().plantaActual, "P01");
    struct Caso {
        const char* editada;
        const char* z;
        float cota;
    };
    const Caso casos[] = {{"P01", "1.5", 1.5f}, {"P02", "4", 1.5f}, {"P01", "0", 0}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.editada) + " a " + c.z);
        editor->ponEditorElementos([&c](ObjetoBase& e, QWidget*) {
            e.ponTexto("Z", c.z);
            return true;
        });
        // P02 lies over x 3 ... 9; P01 alone west of it.
        QMenu* menu = menuEnPlanta(std::string(c.editada) == "P01" ? 1 : 5, 2.5, c.editada);
        ASSERT_NE(menu, nullptr);
        QAction* editar = nullptr;
        for (QAction* a : menu->actions())
            if (a->text() == "Editar") editar = a;
        ASSERT_NE(editar, nullptr);
        editar->trigger();
        EXPECT_FLOAT_EQ(editor->dameEstado().cotaActual, c.cota);
        EXPECT_EQ(editor->dameEstado().plantaActual, "P01");
    }
}

// With "Manual" element names the name dialog names each new space; without a name
// given, the space keeps the automatic one.
TEST_F(EstadoEditor3D, EspacioConNombreManual) {
    Defectos::dameInstancia()->nombresAutomaticos = 0;
    std::vector<std::string> nombres = {"Salon", ""};
    int preguntas = 0;
    editor->ponPedirNombre([&](std::string& nombre) {
        nombre = nombres[preguntas++];
        return !nombre.empty();
    });
    editor->dameAccion("btnCrearEspacio")->trigger();
    const std::string primero = editor->dameEstado().espacioActual;
    editor->dameMenu("PopupDerecho")->findChild<QAction*>("btnNuevoElemento")->trigger();
    const std::string segundo = editor->dameEstado().espacioActual;
    editor->dameAccion("btnCrearEspacio")->trigger();
    Defectos::dameInstancia()->nombresAutomaticos = 1;
    EXPECT_EQ(preguntas, 2);
    EXPECT_EQ(primero.rfind("Salon", 0), 0u) << primero;
    EXPECT_EQ(segundo.rfind("P01_E", 0), 0u) << segundo;

    // Automatic names ask nothing.
    editor->dameAccion("btnCrearEspacio")->trigger();
    EXPECT_EQ(editor->dameEstado().espacioActual.rfind("P01_E", 0), 0u);
    editor->dameAccion("btnCrearEspacio")->trigger();
    EXPECT_EQ(preguntas, 2);
}

// The floor dialog of "Crear Planta" starts "Planta Anterior" on the plan editor's current
// floor ("Ninguna" while the plan editor was never opened); "Igual a Planta" on "Ninguna".
TEST_F(EstadoEditor3D, PlantaAnteriorDelEditorDePlano) {
    plantaEncima();
    std::vector<std::string> vistas;
    std::function<void()> mirar = [&] {
        auto* dialogo = qobject_cast<TforVentanaPlanta*>(QApplication::activeModalWidget());
        if (!dialogo) {
            QTimer::singleShot(50, mirar);
            return;
        }
        vistas.push_back(desdeUnicode(dialogo->findChild<QComboBox*>("cbPlantaAnterior")->currentText()) + "/" +
                         desdeUnicode(dialogo->findChild<QComboBox*>("cbPlanta")->currentText()));
        QMetaObject::invokeMethod(dialogo, "reject", Qt::QueuedConnection);
    };
    auto crearPlanta = [&] {
        abrir3D();
        QTimer::singleShot(50, mirar);
        editor->dameAccion("btnCrearPlanta")->trigger();
    };
    crearPlanta();
    ventana->mostrarEditorPlano();
    TforVentanaPoligono* plano = nullptr;   // a plain QWidget to findChild
    for (QWidget* w : ventana->findChildren<QWidget*>())
        if (auto* p = dynamic_cast<TforVentanaPoligono*>(w)) plano = p;
    ASSERT_NE(plano, nullptr);
    plano->dameEditor().cambiarPlanta("P02");
    crearPlanta();
    plano->dameEditor().cambiarPlanta("P01");
    crearPlanta();
    EXPECT_EQ(vistas, (std::vector<std::string>{"Ninguna/Ninguna", "P02/Ninguna", "P01/Ninguna"}));
    EXPECT_EQ(Edificio::dameInstanciaExistente()->dameNumeroHijos(), 2);
}

TEST(ListasPlantaNueva, PlantaAnteriorElegida) {
    struct Caso {
        const char* anterior;
        int seleccion;
    };
    const Caso casos[] = {{"", 2}, {"P01", 0}, {"P02", 1}, {"P09", 2}, {"Ninguna", 2}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.anterior);
        const VistaPlanta::Listas l = listasPlantaNueva({"P01", "P02"}, {"2.7", "5.4", "0.000"}, c.anterior);
        EXPECT_EQ(l.anteriores, (std::vector<std::string>{"P01", "P02", "Ninguna"}));
        EXPECT_EQ(l.seleccionAnterior, c.seleccion);
        EXPECT_EQ(l.seleccionIgual, 2);
    }
}

}  // namespace
