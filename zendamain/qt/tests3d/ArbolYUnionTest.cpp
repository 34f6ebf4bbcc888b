// The project tree and the join-spaces window beside the 3D editor, in the main window on
// a real display (Xvfb), with the example open; dividing a space and the editing lock.
#include "zendamain/qt/TforVentanaOpciones.h"
#include "zendamain/qt/TforVentanaPrincipal.h"
#include "zendamain/qt/TforVentanaUnionEspacios.h"
#include "zendamain/qt/tests3d/VentanaConEditor.h"
#include "common/prueba/Ficheros.h"
#include "editor2d/TforVentanaCoordenadasPuntos.h"
#include "editor3d/TFormVisualizacion3D.h"
#include "editor3d/TforVentanaArbol.h"
#include "editor3d/nucleo/CreacionElementos.h"
#include "editor3d/poligono.h"
#include "editor3d/tests/AplicacionVTK.h"
#include "model/Edificio.h"
#include "model/Espacio.h"
#include "model/Planta.h"
#include "model/ResultadoUnion.h"
#include "model/UnionEspacios.h"
#include "model/bdBuildingShades.h"
#include "model/bdSombras.h"
#include "platform/qt/TextoQt.h"

#include <QAction>
#include <QGuiApplication>
#include <QScreen>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QStatusBar>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <functional>
#include <sstream>

#include <vtkCallbackCommand.h>
#include <vtkCommand.h>
#include <vtkNew.h>
#include <vtkRenderWindow.h>

#include <xcb/xcb.h>

#include <cstdlib>

namespace {

using namespace prueba;

// The gravity a window asks the window manager for in its size hints: NorthWest (1) when
// its position is its frame's, Static (10) when it is its client area's (the manager then
// puts its title bar above that place); 0 without hints, -1 without a display.
int gravedadPedida(QWidget& w) {
    xcb_connection_t* c = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(c)) {
        xcb_disconnect(c);
        return -1;
    }
    const xcb_get_property_cookie_t pedido = xcb_get_property(
        c, 0, static_cast<xcb_window_t>(w.winId()), XCB_ATOM_WM_NORMAL_HINTS, XCB_ATOM_WM_SIZE_HINTS, 0, 18);
    xcb_get_property_reply_t* r = xcb_get_property_reply(c, pedido, nullptr);
    int gravedad = 0;
    constexpr uint32_t kConGravedad = 1u << 9;
    if (r && xcb_get_property_value_length(r) >= 18 * 4) {
        const auto* v = static_cast<const uint32_t*>(xcb_get_property_value(r));
        if (v[0] & kConGravedad) gravedad = static_cast<int>(v[17]);
    }
    std::free(r);
    xcb_disconnect(c);
    return gravedad;
}

// A number of a space's record in a saved project (NaN when absent).
double valorDelEspacio(const std::string& texto, const std::string& espacio, const std::string& clave) {
    const std::size_t inicio = texto.find("\"" + espacio + "\" = SPACE");
    if (inicio == std::string::npos) return std::nan("");
    const std::string cuerpo = texto.substr(inicio, texto.find("..", inicio) - inicio);
    std::istringstream lineas(cuerpo);
    for (std::string l; std::getline(lineas, l);) {
        std::istringstream campos(l);
        std::string nombre, igual;
        double valor = 0;
        if (campos >> nombre >> igual >> valor && nombre == clave && igual == "=") return valor;
    }
    return std::nan("");
}

class ArbolYUnion : public VentanaConEditor {
protected:
    void SetUp() override {
        VentanaConEditor::SetUp();
        if (HasFatalFailure()) return;
        abrir3D();
    }

    // Opened again without saving what the test changed.
    void abrir() {
        guion.vaciar();
        guion.encolarRespuestaConCancelar(PuertoUI::Respuesta::no);
        ASSERT_TRUE(ventana->abrirProyecto(copia)) << textosMensajes();
        guion.vaciar();
    }
    // The project saved under `nombre` in the data folder; its text.
    std::string guardarComo(const std::string& nombre) {
        const std::string ruta = base + "/Datos/" + nombre;
        ventana->ponElegirFichero([ruta](bool) { return ruta; });
        EXPECT_TRUE(ventana->guardarComo()) << textosMensajes();
        return leerBytes(ruta);
    }
    static QAction* item(QMenu* menu, const std::string& caption) {
        for (QAction* a : menu->actions())
            if (a->text() == aUnicode(caption)) return a;
        return nullptr;
    }
};

}  // namespace

TEST_F(ArbolYUnion, ArbolDelProyectoYSusMenus) {
    dameBdSombras();
    editor->dameAccion("btnArbol")->trigger();
    TforVentanaArbol& ventanaArbol = editor->dameVentanaArbol();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&ventanaArbol));
    QTreeWidget& arbol = ventanaArbol.dameArbol();
    ASSERT_EQ(arbol.topLevelItemCount(), 1);
    QTreeWidgetItem* raiz = arbol.topLevelItem(0);
    EXPECT_EQ(raiz->text(0), "Proyecto");
    ASSERT_EQ(raiz->childCount(), 2);
    EXPECT_EQ(raiz->child(0)->text(0), "Edificio");
    EXPECT_EQ(raiz->child(1)->text(0), aUnicode("Obst\xE1" "culos Remotos"));
    EXPECT_EQ(raiz->child(0)->child(0)->text(0), "P01");
    // Every element of the model, as the tree's data has it.
    const auto nodos = arbol::nodosArbol(Edificio::dameInstanciaExistente(), dameBdBuildingShades(), dameBdSombras());
    int items = 0;
    for (QTreeWidgetItemIterator i(&arbol); *i; ++i) ++items;
    EXPECT_EQ(items, static_cast<int>(nodos.size()));
    ventanaArbol.grab().save(QString(ZENDA_TEST_TMP) + "/arbol_proyecto.png");
    // Below the main window's toolbars, every name shown whole.
    for (QToolBar* barra : ventana->findChildren<QToolBar*>(QString(), Qt::FindDirectChildrenOnly))
        if (barra->isVisible()) {
            EXPECT_GE(ventanaArbol.geometry().top(), barra->mapToGlobal(QPoint(0, barra->height())).y()) << barra->objectName().toStdString();
        }
    const QFontMetrics letra(arbol.font());
    for (QTreeWidgetItemIterator i(&arbol); *i; ++i)
        EXPECT_LE(arbol.visualItemRect(*i).left() + arbol.iconSize().width() + letra.horizontalAdvance((*i)->text(0)),
                  arbol.viewport()->width())
            << (*i)->text(0).toStdString();

    // An exterior wall's menu turns it into a party wall; the tree follows.
    QTreeWidgetItem* muro = buscar(arbol, "P01_E01_PE003");
    ASSERT_NE(muro, nullptr);
    EXPECT_EQ(TforVentanaArbol::imagenDe(muro), 3);
    QMenu* menu = ventanaArbol.PopupMenu2Popup(muro);
    ASSERT_EQ(menu->actions().size(), 1);
    QMenu* cabecera = menu->actions()[0]->menu();
    ASSERT_NE(cabecera, nullptr);
    EXPECT_EQ(cabecera->title(), "P01_E01_PE003");
    QAction* cambiar = item(cabecera, "Cambiar a...");
    ASSERT_NE(cambiar, nullptr);
    QAction* medianera = item(cambiar->menu(), "Medianera");
    ASSERT_NE(medianera, nullptr);
    EXPECT_FALSE(item(cabecera, "Triangular"));
    medianera->trigger();
    EXPECT_EQ(buscar(ventanaArbol.dameArbol(), "P01_E01_PE003"), nullptr);
    ObjetoBase* espacio = Edificio::dameInstanciaExistente()->buscarEspacio("P01_E01");
    int medianeras = 0;
    for (int i = 0; i < espacio->dameNumeroHijos(); ++i) {
        std::string vecino;
        espacio->dameHijo(i)->dameTexto("Vecino", vecino);
        medianeras += espacio->dameHijo(i)->dameTipo() == 5 && vecino == "Ninguno";
    }
    EXPECT_EQ(medianeras, 1);

    // A space's type from its menu; the partition between the two spaces is checked against
    // the minimum requirements once their types differ (marked when saving).
    auto comprobar = [&](const std::string& guardado) {
        const std::size_t i = guardado.find("\"P01_E01_PE002\" = INTERIOR-WALL");
        const std::size_t c = guardado.find("COMPROBAR-REQUISITOS-MINIMOS", i);
        return i == std::string::npos || c == std::string::npos ? std::string() : guardado.substr(c, guardado.find('\n', c) - c);
    };
    EXPECT_EQ(comprobar(guardarComo("antes.CTE")), "COMPROBAR-REQUISITOS-MINIMOS = NO");
    QMenu* menuEspacio = ventanaArbol.PopupMenu2Popup(buscar(ventanaArbol.dameArbol(), "P01_E02"));
    QMenu* tipos = item(menuEspacio->actions()[0]->menu(), "Tipo de Espacio")->menu();
    item(tipos, "No habitable")->trigger();
    std::string tipo;
    Edificio::dameInstanciaExistente()->buscarEspacio("P01_E02")->dameTexto("TipoEspacio", tipo);
    EXPECT_EQ(tipo, "No habitable");
    EXPECT_EQ(comprobar(guardarComo("despues.CTE")), "COMPROBAR-REQUISITOS-MINIMOS = YES");
    QTreeWidgetItem* edificio = buscar(ventanaArbol.dameArbol(), "Edificio");
    EXPECT_TRUE(ventanaArbol.PopupMenu2Popup(edificio)->isEmpty());
    ventanaArbol.tvGeometriaClick(edificio);
    // Closing the window raises the editor's button.
    ventanaArbol.close();
    EXPECT_FALSE(editor->dameAccion("btnArbol")->isChecked());
}

// The joins both tests make: two spaces of one floor (a real join) and a space with the one
// over it (a virtual join).
struct CasoUnion {
    const char* nombre;
    bool segundaPlanta;
    const char* base;
    const char* otro;
};
const CasoUnion kCasosUnion[] = {
    {"real", false, "P01_E01", "P01_E02"},
    {"virtual", true, "P01_E01", "P02_E01"},
};

// The same joins from the window and from the model's operations give the same project.
TEST_F(ArbolYUnion, UnionRealYVirtualComoLasOperaciones) {
    for (const CasoUnion& c : kCasosUnion) {
        SCOPED_TRACE(c.nombre);
        abrir();
        if (c.segundaPlanta) plantaEncima();
        const double area = [&] {
            double s = 0;
            for (const char* n : {c.base, c.otro}) s += Edificio::dameInstanciaExistente()->buscarEspacio(n)->dameArea();
            return s;
        }();
        guion.encolarRespuesta(true);
        ASSERT_TRUE(UnionEspacios::unir(c.base, {c.base, c.otro}) == ResultadoUnion::unidos) << textosMensajes();
        const std::string esperado = guardarComo(std::string("operacion_") + c.nombre + ".CTE");

        abrir();
        if (c.segundaPlanta) plantaEncima();
        editor->dameAccion("btnUnirEspacios")->trigger();
        TforVentanaUnionEspacios& ventanaUnion = ventana->dameVentanaUnion();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&ventanaUnion));
        QTreeWidget& arbol = ventanaUnion.dameArbol();
        dobleClic(arbol, buscar(arbol, c.base));
        dobleClic(arbol, buscar(arbol, c.otro));
        ASSERT_EQ(ventanaUnion.dameLista().count(), 2);
        EXPECT_EQ(desdeUnicode(ventanaUnion.dameBase().text()), c.base);
        ventanaUnion.grab().save(QString(ZENDA_TEST_TMP) + "/union_" + c.nombre + ".png");
        guion.encolarRespuesta(true);   // "Está a punto de unir espacios..."
        guion.encolarRespuesta(true);
        QTest::mouseClick(ventanaUnion.findChild<QPushButton*>("btnAceptar"), Qt::LeftButton);
        EXPECT_FALSE(ventanaUnion.isVisible());
        EXPECT_EQ(Edificio::dameInstanciaExistente()->buscarEspacio(c.otro), nullptr);
        ObjetoBase* base = Edificio::dameInstanciaExistente()->buscarEspacio(c.base);
        ASSERT_NE(base, nullptr);
        if (!c.segundaPlanta) {
            EXPECT_NEAR(base->dameArea(), area, 1e-3);
        }
        const std::string guardado = guardarComo(std::string("ventana_") + c.nombre + ".CTE");
        EXPECT_EQ(guardado, esperado);
        // Virtually joined, the base carries the union of both plans (their 3 x 5 m overlap
        // counted once).
        if (c.segundaPlanta) {
            EXPECT_NEAR(valorDelEspacio(guardado, c.base, "AREA"), area - 15, 1e-3);
        }
    }
}

// A join made in the window shows at once, as a split does: the project tree shown beside
// the editor lists only the base, and the view is drawn again with the joined pieces (it
// kept the other space's pieces until something else redrew it).
TEST_F(ArbolYUnion, UnionSeVeEnElArbolYEnLaVista) {
    vtkRenderWindow* vista = editor->dameVista().dameVentanaRender();
    int dibujos = 0;
    vtkNew<vtkCallbackCommand> contar;
    contar->SetClientData(&dibujos);
    contar->SetCallback([](vtkObject*, unsigned long, void* n, void*) { ++*static_cast<int*>(n); });
    vista->AddObserver(vtkCommand::EndEvent, contar);
    for (const CasoUnion& c : kCasosUnion) {
        SCOPED_TRACE(c.nombre);
        reabrirEjemplo();
        if (c.segundaPlanta) plantaEncima();
        if (!editor->dameAccion("btnArbol")->isChecked()) editor->dameAccion("btnArbol")->trigger();
        TforVentanaArbol& ventanaArbol = editor->dameVentanaArbol();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&ventanaArbol));
        ventanaArbol.rellenarArbol();
        ASSERT_NE(buscar(ventanaArbol.dameArbol(), c.otro), nullptr);

        editor->dameAccion("btnUnirEspacios")->trigger();
        TforVentanaUnionEspacios& ventanaUnion = ventana->dameVentanaUnion();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&ventanaUnion));
        QTreeWidget& arbolUnion = ventanaUnion.dameArbol();
        dobleClic(arbolUnion, buscar(arbolUnion, c.base));
        dobleClic(arbolUnion, buscar(arbolUnion, c.otro));
        ASSERT_EQ(ventanaUnion.dameLista().count(), 2);
        guion.encolarRespuesta(true);   // the confirmation
        guion.encolarRespuesta(true);   // a virtual join, when asked
        dibujos = 0;
        QTest::mouseClick(ventanaUnion.findChild<QPushButton*>("btnAceptar"), Qt::LeftButton);
        ASSERT_EQ(Edificio::dameInstanciaExistente()->buscarEspacio(c.otro), nullptr) << textosMensajes();

        EXPECT_EQ(buscar(ventanaArbol.dameArbol(), c.otro), nullptr);
        EXPECT_NE(buscar(ventanaArbol.dameArbol(), c.base), nullptr);
        EXPECT_GT(dibujos, 0);
        for (const auto& n : editor->dameEscena().dameNodos()) EXPECT_NE(n->nombreEspacio, c.otro) << n->nombreElemento;
        render();
        editor->grab().save(QString(ZENDA_TEST_TMP) + "/union_vista_" + c.nombre + ".png");
        ventanaArbol.grab().save(QString(ZENDA_TEST_TMP) + "/union_arbol_" + c.nombre + ".png");
    }
    vista->RemoveObserver(contar);
}

TEST_F(ArbolYUnion, ListaDeLaVentanaDeUnion) {
    editor->dameAccion("btnUnirEspacios")->trigger();
    TforVentanaUnionEspacios& u = ventana->dameVentanaUnion();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&u));
    plantaEncima();
    u.cargarArbolGeometria();
    QTreeWidget& arbol = u.dameArbol();
    // The root and a floor are not spaces.
    dobleClic(arbol, buscar(arbol, "Edificio"));
    dobleClic(arbol, buscar(arbol, "P01"));
    EXPECT_EQ(u.dameLista().count(), 0);
    for (const char* n : {"P01_E01", "P01_E02"}) dobleClic(arbol, buscar(arbol, n));
    ASSERT_EQ(u.dameLista().count(), 2);
    dobleClic(arbol, buscar(arbol, "P01_E01"));
    ASSERT_EQ(u.dameLista().count(), 1);
    EXPECT_EQ(u.dameBase().text(), "P01_E02");
    dobleClic(arbol, buscar(arbol, "P01_E01"));
    guion.vaciar();
    dobleClic(arbol, buscar(arbol, "P02_E01"));
    EXPECT_EQ(u.dameLista().count(), 2);
    EXPECT_EQ(guion.ultimoMensaje().texto, "No se pueden unir m\xE1s de dos espacios en la misma operaci\xF3n");
    // The chosen space drawn on its floor's plan: some red on the cream picture.
    int rojos = 0;
    const QImage& foto = u.dameFoto();
    for (int y = 0; y < foto.height(); ++y)
        for (int x = 0; x < foto.width(); ++x) {
            const QColor p = foto.pixelColor(x, y);
            rojos += p.red() > 200 && p.green() < 80 && p.blue() < 80;
        }
    EXPECT_GT(rojos, 100);
    // "Aceptar" answered No changes nothing; "Cancelar" hides the window; the button shows it again.
    guion.encolarRespuesta(false);
    QTest::mouseClick(u.findChild<QPushButton*>("btnAceptar"), Qt::LeftButton);
    EXPECT_TRUE(u.isVisible());
    EXPECT_NE(Edificio::dameInstanciaExistente()->buscarEspacio("P02_E01"), nullptr);
    QTest::mouseClick(u.findChild<QPushButton*>("btnCancelar"), Qt::LeftButton);
    EXPECT_FALSE(u.isVisible());
    editor->dameAccion("btnUnirEspacios")->trigger();
    EXPECT_TRUE(u.isVisible());
    EXPECT_EQ(u.dameLista().count(), 0);
    editor->dameAccion("btnUnirEspacios")->trigger();
    EXPECT_FALSE(u.isVisible());
}

// The chosen space's floor fills the preview: the plan's drawing, centred, spans the
// picture but for a margin in one direction (it used to sit a hundred pixels high in the
// top left corner).
TEST_F(ArbolYUnion, VistaPreviaAjustadaALaFoto) {
    editor->dameAccion("btnUnirEspacios")->trigger();
    TforVentanaUnionEspacios& u = ventana->dameVentanaUnion();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&u));
    QTreeWidget& arbol = u.dameArbol();
    QTreeWidgetItem* nodo = buscar(arbol, "P01_E02");
    ASSERT_NE(nodo, nullptr);
    arbol.setCurrentItem(nodo);
    const QImage& foto = u.dameFoto();
    const QColor crema(255, 251, 240);
    int x0 = foto.width(), x1 = -1, y0 = foto.height(), y1 = -1;
    for (int y = 0; y < foto.height(); ++y)
        for (int x = 0; x < foto.width(); ++x)
            if (foto.pixelColor(x, y) != crema) {
                x0 = std::min(x0, x), x1 = std::max(x1, x);
                y0 = std::min(y0, y), y1 = std::max(y1, y);
            }
    u.grab().save(QString(ZENDA_TEST_TMP) + "/union_vista_previa.png");
    ASSERT_GE(x1, x0);
    SCOPED_TRACE(QString("dibujo %1..%2 x %3..%4 en %5 x %6")
                     .arg(x0).arg(x1).arg(y0).arg(y1).arg(foto.width()).arg(foto.height())
                     .toStdString());
    const double ancho = x1 - x0 + 1, alto = y1 - y0 + 1;
    EXPECT_GT(std::max(ancho / foto.width(), alto / foto.height()), 0.85);
    EXPECT_NEAR(x0, foto.width() - 1 - x1, 3);
    EXPECT_NEAR(y0, foto.height() - 1 - y1, 3);
    // The example's floor is 10 x 5 m: drawn wider than high, as it is.
    EXPECT_NEAR(ancho / alto, 2.0, 0.15);
}

// "Dividir Espacios" and two typed points across P01_E01 split it in two.
TEST_F(ArbolYUnion, DividirUnEspacioDesdeElEditor) {
    Planta* p01 = dynamic_cast<Planta*>(Edificio::dameInstanciaExistente()->buscarPorNombre("P01"));
    const int espacios = p01->dameNumeroHijos();
    const double area = p01->dameHijo(0)->dameArea() + p01->dameHijo(1)->dameArea();
    editor->dameAccion("btnHacha")->trigger();
    ASSERT_TRUE(editor->dameEstado().modoDividirEspacios) << textosMensajes();
    for (auto [x, y] : {std::pair{4500, 200}, {4500, 4800}})
        editor->VentanaVisualizacionMouseDown(BotonRaton::izquierdo, x, y, false);
    ASSERT_EQ(p01->dameNumeroHijos(), espacios + 1) << textosMensajes();
    double total = 0;
    for (int i = 0; i < p01->dameNumeroHijos(); ++i) total += p01->dameHijo(i)->dameArea();
    EXPECT_NEAR(total, area, 1e-3);
    // A second click ends the tool.
    editor->dameAccion("btnHacha")->trigger();
    EXPECT_FALSE(editor->dameEstado().modoDividirEspacios);
    EXPECT_EQ(editor->dameBarraEstado().currentMessage(), " ");
}

// A cut through the example's window (1.5 to 3.9 m along P01_E01's south wall) is
// refused naming it: the floor keeps its spaces, the project saved afterwards is the one
// saved before, byte for byte, and the tool stays down for another line.
TEST_F(ArbolYUnion, DividirPorUnaVentanaSeRechaza) {
    Planta* p01 = dynamic_cast<Planta*>(Edificio::dameInstanciaExistente()->buscarPorNombre("P01"));
    const int espacios = p01->dameNumeroHijos();
    const std::string antes = guardarComo("antes_del_corte.CTE");
    editor->dameAccion("btnHacha")->trigger();
    ASSERT_TRUE(editor->dameEstado().modoDividirEspacios) << textosMensajes();
    guion.vaciar();
    for (auto [x, y] : {std::pair{3000, 200}, {3000, 4800}})
        editor->VentanaVisualizacionMouseDown(BotonRaton::izquierdo, x, y, false);
    EXPECT_EQ(p01->dameNumeroHijos(), espacios);
    ASSERT_EQ(guion.dameMensajes().size(), 1u) << textosMensajes();
    EXPECT_EQ(guion.ultimoMensaje().texto, "El corte atraviesa la ventana P01_E01_PE001_V: quedar\xED" "a partida entre "
                                           "los dos trozos de su muro. No se divide: mueva la ventana o corte por "
                                           "otro punto.");
    EXPECT_EQ(guion.ultimoMensaje().titulo, "Informaci\xF3n");
    EXPECT_TRUE(editor->dameEstado().modoDividirEspacios);
    render();
    editor->dameVista().dameVistaVTK()->grabFramebuffer().save(QString(ZENDA_TEST_TMP) + "/corte_por_ventana.png");
    editor->dameAccion("btnHacha")->trigger();
    EXPECT_FALSE(editor->dameEstado().modoDividirEspacios);
    EXPECT_EQ(guardarComo("despues_del_corte.CTE"), antes);
}

TEST_F(ArbolYUnion, BloqueoDeEdicion) {
    editor->dameAccion("btnForjados")->setChecked(true);
    editor->dameEstado().modoForjado = true;
    editor->deshabilitarEdicion();
    for (const char* n : {"btnCrearPlanta", "btnCrearEspacio", "btnCrearMuros", "btnForjados", "ToolButton8",
                          "btnUnirEspacios", "btnLinea", "btnLineaCumbre", "btnCrearCubiertas", "btnCrearVentana"})
        EXPECT_FALSE(editor->dameAccion(n)->isEnabled()) << n;
    EXPECT_FALSE(editor->dameAccion("btnForjados")->isChecked());
    EXPECT_FALSE(editor->dameEstado().modoForjado);
    // The lock leaves the shade tool and the divider alone.
    EXPECT_TRUE(editor->dameAccion("btnSombra")->isEnabled());
    EXPECT_TRUE(editor->dameAccion("btnHacha")->isEnabled());
    editor->habilitarEdicion();
    for (const char* n : {"btnCrearPlanta", "btnCrearEspacio", "btnCrearMuros", "btnForjados", "btnUnirEspacios"})
        EXPECT_TRUE(editor->dameAccion(n)->isEnabled()) << n;
    for (const char* n : {"btnBorrar", "btnPoliLinea", "btnInsertarVertice"}) EXPECT_FALSE(editor->dameAccion(n)->isEnabled()) << n;
}

// "Editar" from a window's node of the tree opens the opening dialog on that window;
// "Cancelar" leaves it as it was.
TEST_F(ArbolYUnion, EditarUnHuecoDesdeElArbol) {
    editor->dameAccion("btnArbol")->trigger();
    TforVentanaArbol& ventanaArbol = editor->dameVentanaArbol();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&ventanaArbol));
    QTreeWidgetItem* hueco = nullptr;
    for (QTreeWidgetItemIterator i(&ventanaArbol.dameArbol()); *i; ++i)
        if (TforVentanaArbol::imagenDe(*i) == arbol::imagenVentana) hueco = *i;
    ASSERT_NE(hueco, nullptr);
    ObjetoBase* ventanaModelo = ventanaArbol.elementoDe(hueco);
    std::string antes;
    ventanaModelo->dameTexto("Anchura", antes);
    QMenu* menu = ventanaArbol.PopupMenu2Popup(hueco);
    ASSERT_EQ(menu->actions().size(), 1);
    QAction* editar = item(menu->actions()[0]->menu(), "Editar");
    ASSERT_NE(editar, nullptr);
    std::string visto;
    std::function<void()> cerrar = [&] {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal) {
            QTimer::singleShot(50, cerrar);
            return;
        }
        visto = modal->metaObject()->className();
        modal->grab().save(QString(ZENDA_TEST_TMP) + "/dialogo_hueco.png");
        QMetaObject::invokeMethod(modal, "reject", Qt::QueuedConnection);
    };
    QTimer::singleShot(50, cerrar);
    editar->trigger();
    EXPECT_EQ(visto, "TforVentanaVentana");
    std::string despues;
    ventanaModelo->dameTexto("Anchura", despues);
    EXPECT_EQ(despues, antes);
}

// The floor list: Delete deletes the current floor after asking, refused while a floor
// stands on it; while a space is drawn the list keeps the current floor.
TEST_F(ArbolYUnion, ListaDePlantasYTeclaSuprimir) {
    plantaEncima();
    editor->activar();
    QComboBox& lista = editor->dameListaPlantas();
    ASSERT_EQ(lista.count(), 2);
    Edificio* edificio = Edificio::dameInstanciaExistente();
    auto suprimir = [&] { QTest::keyClick(&lista, Qt::Key_Delete); };

    // Drawing a space: the choice and the key only bring the current floor back.
    editor->dameEstado().modoCrearEspacio = true;
    lista.setCurrentIndex(1);
    EXPECT_EQ(editor->dameEstado().plantaActual, "P01");
    EXPECT_EQ(lista.currentText(), "P01");
    suprimir();
    EXPECT_NE(edificio->buscarPorNombre("P01"), nullptr);
    editor->dameEstado().modoCrearEspacio = false;

    // P02 stands on P01: refused, naming both; then "No" keeps P02.
    guion.encolarRespuesta(true);
    suprimir();
    EXPECT_NE(edificio->buscarPorNombre("P01"), nullptr);
    EXPECT_EQ(guion.ultimoMensaje().texto,
              "P01 es la planta anterior de P02. Para eliminar esta planta debe eliminar antes P02");
    lista.setCurrentIndex(1);
    ASSERT_EQ(editor->dameEstado().plantaActual, "P02");
    guion.encolarRespuesta(false);
    suprimir();
    EXPECT_NE(edificio->buscarPorNombre("P02"), nullptr);
    // Both deleted, the top one first: the list and the current floor end empty.
    for (const char* planta : {"P02", "P01"}) {
        SCOPED_TRACE(planta);
        lista.setCurrentIndex(lista.findText(planta));
        guion.encolarRespuesta(true);
        suprimir();
        EXPECT_EQ(edificio->buscarPorNombre(planta), nullptr);
    }
    EXPECT_EQ(lista.count(), 0);
    EXPECT_EQ(editor->dameEstado().plantaActual, "");
    guion.vaciar();
    editor->dameAccion("btnCrearEspacio")->trigger();
    EXPECT_EQ(guion.ultimoMensaje().texto, "No hay seleccionada una planta");
}

// The building's angle set in the options, by "Aceptar" or by "Siguiente" (which goes on
// to the plan editor), locks the editor; set back to 0 it opens it.
TEST_F(ArbolYUnion, AnguloDeLasOpcionesBloqueaLaEdicion) {
    TforVentanaOpciones& opciones = ventana->dameVentanaOpciones();
    struct Caso {
        const char* boton;
        const char* angulo;
        bool habilitado;
    };
    const Caso casos[] = {{"btnAceptar", "30", false},   {"btnAceptar", "0", true},  {"btnSiguiente", "30", false},
                          {"btnSiguiente", "0", true},   {"btnAceptar", "30", false}, {"btnSiguiente", "0", true},
                          {"btnSiguiente", "30", false}, {"btnAceptar", "0", true}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.boton) + " " + c.angulo);
        ventana->dameBoton("btnOpciones")->trigger();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&opciones));
        opciones.findChild<QLineEdit*>("edtBuildingAz")->setText(c.angulo);
        QTest::mouseClick(opciones.findChild<QPushButton*>(c.boton), Qt::LeftButton);
        for (const char* n : {"btnCrearPlanta", "btnCrearEspacio", "btnUnirEspacios"})
            EXPECT_EQ(editor->dameAccion(n)->isEnabled(), c.habilitado) << n;
    }
}

// The tool windows of the 3D editor (the building tree, the vertex coordinates and the
// join window) open beside the toolbars, hiding none of their commands, and beside each
// other: the tree opened over "Coordenadas" took the vertices typed there.
// The 3D editor's tool windows go with it: with the points window, the tree and the union
// window open, "Opciones" shows its form alone, the buttons raised, and what the user
// types goes to the options' box; back in "3D", "Definir vértices" brings the points window.
TEST_F(ArbolYUnion, HerramientasSeVanConElEditor) {
    editor->dameAccion("btnCoordenadas")->trigger();
    editor->dameAccion("btnArbol")->trigger();
    editor->dameAccion("btnUnirEspacios")->trigger();
    QWidget* coordenadas = ventana->findChild<TforVentanaCoordenadasPuntos*>();
    ASSERT_NE(coordenadas, nullptr);
    QWidget* herramientas[] = {coordenadas, &editor->dameVentanaArbol(), &ventana->dameVentanaUnion()};
    for (QWidget* w : herramientas) ASSERT_TRUE(QTest::qWaitForWindowExposed(w)) << w->windowTitle().toStdString();
    QWidget* barra = ventana->findChild<QToolBar*>("ToolBar")->widgetForAction(ventana->dameBoton("btnOpciones"));
    QTest::mouseClick(barra, Qt::LeftButton);
    QTest::qWait(50);
    for (QWidget* w : herramientas) EXPECT_FALSE(w->isVisible()) << w->windowTitle().toStdString();
    for (const char* boton : {"btnCoordenadas", "btnArbol"}) EXPECT_FALSE(editor->dameAccion(boton)->isChecked()) << boton;
    auto* angulo = ventana->dameVentanaOpciones().findChild<QLineEdit*>("edtBuildingAz");
    ASSERT_NE(angulo, nullptr);
    const QString antes = angulo->text();
    ventana->activateWindow();
    angulo->setFocus();
    angulo->selectAll();
    QTest::keyClicks(QApplication::focusWidget(), "12");
    EXPECT_EQ(angulo->text(), "12");
    ventana->grab().save(QString(ZENDA_TEST_TMP) + "/opciones_sin_coordenadas.png");
    angulo->setText(antes);
    ventana->dameBoton("btn3D")->trigger();
    QTest::qWait(50);
    editor->dameAccion("btnCoordenadas")->trigger();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(coordenadas));
}

TEST_F(ArbolYUnion, VentanasDeHerramientasJuntoALasBarras) {
    editor->dameAccion("btnCoordenadas")->trigger();
    editor->dameAccion("btnArbol")->trigger();
    editor->dameAccion("btnUnirEspacios")->trigger();
    QWidget* arbol = &editor->dameVentanaArbol();
    QWidget* coordenadas = ventana->findChild<TforVentanaCoordenadasPuntos*>();
    QWidget* union_ = &ventana->dameVentanaUnion();
    for (QWidget* w : {arbol, coordenadas, union_}) {
        ASSERT_NE(w, nullptr);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(w)) << w->windowTitle().toStdString();
    }
    QTest::qWait(50);
    const QList<QToolBar*> barras = ventana->findChildren<QToolBar*>();
    int vistas = 0;
    for (QWidget* w : {arbol, coordenadas, union_})
        for (QToolBar* barra : barras) {
            if (!barra->isVisible()) continue;
            ++vistas;
            const QRect rect(barra->mapToGlobal(QPoint(0, 0)), barra->size());
            EXPECT_FALSE(w->frameGeometry().intersects(rect))
                << w->windowTitle().toStdString() << " sobre " << barra->objectName().toStdString();
        }
    EXPECT_GE(vistas, 9);   // the main toolbar and the editor's two, for each window
    const QWidget* abiertas[] = {coordenadas, arbol, union_};
    for (const QWidget* a : abiertas)
        for (const QWidget* b : abiertas)
            if (a < b) {
                EXPECT_FALSE(a->frameGeometry().intersects(b->frameGeometry()))
                    << a->windowTitle().toStdString() << " sobre " << b->windowTitle().toStdString();
            }
    // Under a window manager too: each is placed by its frame, so that the title bar the
    // manager adds stays below the toolbars as well.
    for (QWidget* w : {arbol, coordenadas, union_}) {
        SCOPED_TRACE(w->windowTitle().toStdString());
        EXPECT_EQ(gravedadPedida(*w), XCB_GRAVITY_NORTH_WEST);
        int fondo = 0;
        for (QToolBar* barra : barras)
            if (barra->isVisible() && barra->orientation() == Qt::Horizontal)
                fondo = std::max(fondo, barra->mapToGlobal(QPoint(0, barra->height())).y());
        EXPECT_GE(w->frameGeometry().top(), fondo);
    }
    ventana->grab().save(QString(ZENDA_TEST_TMP) + "/herramientas_principal.png");
    QGuiApplication::primaryScreen()->grabWindow(0).save(QString(ZENDA_TEST_TMP) + "/herramientas_pantalla.png");
}
