// The 3D editor in the main window on a real display (Xvfb): the example drawn in it by
// "3D", its menus and switches acting on the scene, and the mouse handlers driven by real
// events on the render widget.
#include "zendamain/qt/TforVentanaPrincipal.h"
#include "common/prueba/ArbolEjecucion.h"
#include "zendamain/qt/tests3d/VentanaConEditor.h"
#include "editor3d/TFormVisualizacion3D.h"
#include "editor3d/nucleo/EliminacionElementos.h"
#include "common/PuertoEscena.h"
#include "common/prueba/Ficheros.h"
#include "editor3d/poligono.h"
#include "climate/Defectos.h"
#include "model/Edificio.h"
#include "model/Espacio.h"
#include "model/Muro.h"
#include "model/Planta.h"
#include "model/Poligono.h"
#include "model/bdPoligonos.h"
#include "model/Ventana.h"
#include "model/bdSombras.h"
#include "platform/qt/TextoQt.h"
#include "editor3d/tests/AplicacionVTK.h"
#include "tools/tests/EjecucionPrueba.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QImage>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QTest>
#include <QTimer>

#include <cmath>
#include <cstdlib>
#include <functional>
#include <regex>
#include <sstream>
#include <utility>

#include <vtkCamera.h>
#include <vtkRenderWindow.h>
#include <vtkRenderer.h>

namespace {

using namespace prueba;


// Pixels of a picture that pass a colour test.
template <class Prueba>
int contarPixeles(const QImage& imagen, Prueba prueba) {
    int n = 0;
    for (int y = 0; y < imagen.height(); ++y)
        for (int x = 0; x < imagen.width(); ++x) n += prueba(imagen.pixelColor(x, y)) ? 1 : 0;
    return n;
}
bool rojizo(const QColor& p) { return p.red() > 120 && p.red() > p.green() + 40 && p.red() > p.blue() + 40; }
bool azulado(const QColor& p) { return p.blue() > 150 && p.blue() > p.red() + 60; }

class Visualizacion3D : public VentanaConEditor {
protected:
    QImage foto(const char* nombre) {
        render();
        const QImage imagen = editor->dameVista().dameVistaVTK()->grabFramebuffer();
        imagen.save(QString(ZENDA_TEST_TMP) + "/" + nombre);
        return imagen;
    }
    int nodosVisiblesDeTipo(int tipo) {
        int n = 0;
        for (const auto& p : editor->dameEscena().dameNodos()) n += p->tipo == tipo && p->visible;
        return n;
    }
};

}  // namespace

TEST_F(Visualizacion3D, ElEjemploSeDibujaEnLaVentanaPrincipal) {
    // The scene was bound before the project was read: every element is drawn.
    EXPECT_EQ(editor->dameEscena().dameNumeroPoligonos(), 16);
    abrir3D();
    EXPECT_TRUE(editor->isVisible());
    ASSERT_NE(ventana->dameAreaMDI().activeSubWindow(), nullptr);
    EXPECT_EQ(ventana->dameAreaMDI().activeSubWindow()->widget(), editor);
    EXPECT_TRUE(ventana->dameAreaMDI().activeSubWindow()->isMaximized());
    EXPECT_TRUE(ventana->dameBoton("btn3D")->isChecked());
    EXPECT_EQ(editor->windowTitle(), aUnicode("Visualizaci\xF3n del Edificio"));
    EXPECT_EQ(editor->dameListaPlantas().count(), 1);
    EXPECT_EQ(editor->dameEstado().plantaActual, desdeUnicode(editor->dameListaPlantas().itemText(0)));
    // Right after construction clicks enter points; these tools wait for a contour.
    EXPECT_FALSE(editor->dameEstado().navegando());
    for (const char* b : {"btnBorrar", "btnPoliLinea", "btnInsertarVertice"}) EXPECT_FALSE(editor->dameAccion(b)->isEnabled()) << b;
    EXPECT_TRUE(editor->dameAccion("btnHacha")->isVisible());

    editor->dameEscena().vistaAlzadoMenosY();
    editor->dameEscena().dameRenderer()->GetActiveCamera()->Azimuth(-35);
    editor->dameEscena().dameRenderer()->GetActiveCamera()->Elevation(30);
    editor->dameEscena().dameRenderer()->GetActiveCamera()->OrthogonalizeViewUp();
    editor->dameEscena().dameRenderer()->GetActiveCamera()->Zoom(3);
    render();
    ventana->grab().save(QString(ZENDA_TEST_TMP) + "/principal_3d.png");
    const QImage oblicua = foto("editor_oblicua.png");
    EXPECT_GT(contarPixeles(oblicua, rojizo), 5000);    // the two roofs
    EXPECT_GT(contarPixeles(oblicua, azulado), 300);    // the south window
}

TEST_F(Visualizacion3D, PuntosDeVistaEImagen) {
    abrir3D();
    editor->dameAccion("PVPlanta")->trigger();
    const QImage planta = foto("editor_planta.png");
    editor->dameAccion("PVSur")->trigger();
    const QImage alzado = foto("editor_alzado.png");
    // From above the roofs cover the building (only the spaces' vertex marks show blue);
    // from the south its window shows.
    EXPECT_GT(contarPixeles(planta, rojizo), 2000);
    EXPECT_LT(contarPixeles(planta, azulado), 50);
    EXPECT_GT(contarPixeles(alzado, azulado), 200);
    // The picture of the view, as a bitmap and as a JPEG.
    const std::string bmp = base + "/vista.bmp", jpg = base + "/vista.jpg";
    editor->ponElegirImagen([&](bool& jpeg) { jpeg = false; return bmp; });
    editor->dameMenu("popImagen")->actions().at(0)->trigger();
    editor->ponElegirImagen([&](bool& jpeg) { jpeg = true; return jpg; });
    editor->dameMenu("popImagen")->actions().at(0)->trigger();
    EXPECT_TRUE(QImage(QString::fromStdString(bmp)).size().isValid());
    EXPECT_EQ(QImage(QString::fromStdString(jpg)).format() != QImage::Format_Invalid, true);
    EXPECT_EQ(leer(bmp).substr(0, 2), "BM");
    EXPECT_EQ(leer(jpg).substr(0, 3), std::string("\xFF\xD8\xFF"));
    // A cancelled dialog writes nothing.
    editor->ponElegirImagen([](bool&) { return std::string(); });
    fs::remove(bmp);
    editor->dameMenu("popImagen")->actions().at(0)->trigger();
    EXPECT_FALSE(fs::exists(bmp));
}

TEST_F(Visualizacion3D, ElementosVisiblesYModos) {
    abrir3D();
    ASSERT_EQ(nodosVisiblesDeTipo(8), 2);
    QAction* cubiertas = editor->dameAccion("CubiertasVisibles1");
    cubiertas->trigger();
    EXPECT_EQ(cubiertas->text(), "Cubiertas No Visibles");
    EXPECT_EQ(nodosVisiblesDeTipo(8), 0);
    EXPECT_EQ(nodosVisiblesDeTipo(3), 6);   // the walls stay
    foto("editor_sin_cubiertas.png");
    QAction* ventanas = editor->dameAccion("VentanasVisibles1");
    ventanas->trigger();
    EXPECT_EQ(nodosVisiblesDeTipo(4), 0);
    editor->dameAccion("btnMostrarTodo")->trigger();
    EXPECT_EQ(cubiertas->text(), "Cubiertas Visibles");
    EXPECT_EQ(nodosVisiblesDeTipo(8), 2);
    EXPECT_EQ(nodosVisiblesDeTipo(4), 2);
    // Display mode: the tick follows the choice.
    QMenu* modo = editor->dameMenu("popModoVisualizacion");
    modo->actions().at(0)->trigger();
    EXPECT_TRUE(modo->actions().at(0)->isChecked());
    EXPECT_FALSE(modo->actions().at(1)->isChecked());
}

// Real presses on the render widget: a right press opens the tool's menu and enters no
// point; navigation presses never mark the project changed, other releases do; the
// distance tool measures between two picked points.
TEST_F(Visualizacion3D, RatonSobreLaEscena) {
    abrir3D();
    editor->dameAccion("PVPlanta")->trigger();
    render();
    QWidget* vtk = editor->dameVista().dameVistaVTK();
    const QPoint a = pixelDe(-5, -5, 0), b = pixelDe(-2, -1, 0);

    editor->dameAccion("btnForjados")->setChecked(true);
    QTest::mousePress(vtk, Qt::RightButton, {}, a);
    ASSERT_TRUE(editor->dameUltimoMenu());
    EXPECT_EQ(*editor->dameUltimoMenu(), MenuDerecho::PopupForjados);
    editor->dameMenu("PopupForjados")->hide();
    QTest::mouseRelease(vtk, Qt::RightButton, {}, a);
    editor->dameAccion("btnForjados")->setChecked(false);

    dameCambios().ponBooleano("Cambios", 0);
    editor->dameAccion("btnZoom3")->trigger();
    ASSERT_TRUE(editor->dameEstado().modoZoom);
    QTest::mousePress(vtk, Qt::LeftButton, {}, a);
    EXPECT_TRUE(editor->dameEstado().botonPulsado);
    QTest::mouseRelease(vtk, Qt::LeftButton, {}, a);
    EXPECT_FALSE(dameCambios().dameCambio("Cambios"));
    editor->dameAccion("btnZoom3")->trigger();   // back to point entry
    ASSERT_FALSE(editor->dameEstado().navegando());
    editor->dameAccion("PVPlanta")->trigger();
    render();
    QTest::mouseClick(vtk, Qt::LeftButton, {}, a);
    EXPECT_TRUE(dameCambios().dameCambio("Cambios"));

    guion.vaciar();
    editor->dameAccion("btnRegla")->setChecked(true);
    QTest::mouseClick(vtk, Qt::LeftButton, {}, a);
    EXPECT_EQ(guion.numeroMensajes(), 0u);
    QTest::mouseClick(vtk, Qt::LeftButton, {}, b);
    ASSERT_EQ(guion.numeroMensajes(), 1u) << textosMensajes();
    const std::string texto = guion.ultimoMensaje().texto;
    const std::string prefijo = "La distancia entre los puntos marcados es: ";
    ASSERT_EQ(texto.rfind(prefijo, 0), 0u) << texto;
    EXPECT_NEAR(std::stod(texto.substr(prefijo.size())), 5.0, 0.1);
    editor->dameAccion("btnRegla")->setChecked(false);

    // Typed points enter the same way, in millimetres rounded up.
    editor->dameAccion("btnRegla")->setChecked(true);
    guion.vaciar();
    editor->VentanaVisualizacionMouseDown(BotonRaton::izquierdo, coordenadaTecleada(1.2341), coordenadaTecleada(2.5), false);
    editor->VentanaVisualizacionMouseDown(BotonRaton::izquierdo, coordenadaTecleada(4.2341), coordenadaTecleada(6.5), false);
    ASSERT_EQ(guion.numeroMensajes(), 1u);
    EXPECT_EQ(guion.ultimoMensaje().texto, prefijo + "5.00");

    // The right-button menus switch the navigation; "Fin" ends the tool too.
    auto item = [this](const char* menu, const char* caption) {
        for (QAction* a : editor->dameMenu(menu)->actions())
            if (a->text() == caption) return a;
        return static_cast<QAction*>(nullptr);
    };
    item("PopupForjados", "Zoom")->trigger();
    EXPECT_TRUE(editor->dameEstado().modoZoom);
    EXPECT_EQ(editor->dameVista().dameModos().modoZoom, 1);
    item("PopUpZoom", "TrackBall")->trigger();
    EXPECT_FALSE(editor->dameEstado().modoZoom);
    EXPECT_TRUE(editor->dameEstado().modoTrackball);
    editor->dameAccion("btnSombra")->setChecked(true);
    item("PopupDerecho", "Fin")->trigger();
    EXPECT_FALSE(editor->dameEstado().navegando());
    // The ruler and the shade tool have their own ends; Escape ends them too.
    EXPECT_TRUE(editor->dameEstado().modoRegla);
    EXPECT_TRUE(editor->dameEstado().btnSombra);
    editor->fin();
    EXPECT_FALSE(editor->dameEstado().modoRegla);
    EXPECT_FALSE(editor->dameEstado().btnSombra);
    EXPECT_FALSE(editor->dameAccion("btnRegla")->isChecked());
    EXPECT_FALSE(editor->dameAccion("btnSombra")->isChecked());
}

// A shade dragged on the ground west of the building: named, sized and turned by the drag,
// drawn in the scene, and the tool raised.
TEST_F(Visualizacion3D, SombraArrastrada) {
    abrir3D();
    editor->dameAccion("PVPlanta")->trigger();
    render();
    QWidget* vtk = editor->dameVista().dameVistaVTK();
    const QPoint a = pixelDe(-8, -8, 0), b = pixelDe(-5, -4, 0);
    const int nodos = editor->dameEscena().dameNumeroPoligonos();
    editor->dameAccion("btnSombra")->setChecked(true);
    QTest::mousePress(vtk, Qt::LeftButton, {}, a);
    QTest::mouseRelease(vtk, Qt::LeftButton, {}, b);
    ASSERT_EQ(dameBdSombras()->dameNumeroHijos(), 1) << textosMensajes();
    ObjetoBase* sombra = dameBdSombras()->dameHijo(0);
    EXPECT_EQ(sombra->dameNombre().rfind("Sombra0", 0), 0u);
    float anchura = 0, azimuth = 0;
    sombra->dameReal("Anchura", anchura);
    sombra->dameReal("Azimuth", azimuth);
    EXPECT_NEAR(anchura, 5.0f, 0.15f);
    EXPECT_NEAR(azimuth, 126.87f, 1.5f);
    EXPECT_EQ(editor->dameEscena().dameNumeroPoligonos(), nodos + 1);
    EXPECT_FALSE(editor->dameAccion("btnSombra")->isChecked());
    EXPECT_TRUE(dameCambios().dameCambio("Cambios"));
    // Seen from the south-east, facing the shade.
    editor->dameEscena().vistaAlzadoMenosY();
    editor->dameEscena().dameRenderer()->GetActiveCamera()->Azimuth(40);
    editor->dameEscena().dameRenderer()->GetActiveCamera()->Elevation(25);
    editor->dameEscena().dameRenderer()->GetActiveCamera()->Zoom(2);
    foto("editor_sombra.png");
}

// A window dragged along the west wall of the first space, then walls filled "Igual al
// muro" until the wall refuses one more.
TEST_F(Visualizacion3D, VentanaEnUnMuro) {
    abrir3D();
    ASSERT_EQ(editor->dameEstado().plantaActual, "P01");
    editor->dameAccion("PVPlanta")->trigger();
    editor->dameEscena().dameRenderer()->GetActiveCamera()->Zoom(5);
    render();
    Muro* oeste = muroDeVentana("P01", {0, 2});
    ASSERT_NE(oeste, nullptr);
    EXPECT_EQ(oeste->dameNombre(), "P01_E01_PE004");
    float ax, ay, az;
    oeste->dameVertice(0, ax, ay, az);
    const int ventanas = oeste->dameNumeroHijos(), nodos = editor->dameEscena().dameNumeroPoligonos();

    QWidget* vtk = editor->dameVista().dameVistaVTK();
    editor->dameAccion("btnCrearVentana")->setChecked(true);
    dameCambios().ponBooleano("Cambios", 0);
    QTest::mousePress(vtk, Qt::LeftButton, {}, pixelDe(0, 1, 3));
    QTest::mouseRelease(vtk, Qt::LeftButton, {}, pixelDe(0, 2.5, 3));
    ASSERT_EQ(oeste->dameNumeroHijos(), ventanas + 1) << textosMensajes();
    ObjetoBase* nueva = oeste->dameHijo(oeste->dameNumeroHijos() - 1);
    float x = 0, anchura = 0;
    std::string hueco;
    nueva->dameReal("X", x);
    nueva->dameReal("Anchura", anchura);
    nueva->dameTexto("Hueco", hueco);
    EXPECT_NEAR(anchura, 1.5f, 0.05f);
    EXPECT_NEAR(x, std::min(std::hypot(ax, ay - 1.0f), std::hypot(ax, ay - 2.5f)), 0.05f);
    EXPECT_EQ(hueco, Defectos::dameInstancia()->VTipo);
    EXPECT_EQ(editor->dameEscena().dameNumeroPoligonos(), nodos + 1);
    EXPECT_TRUE(dameCambios().dameCambio("Cambios"));
    editor->dameEscena().vistaAlzadoMenosX();
    editor->dameEscena().dameRenderer()->GetActiveCamera()->Zoom(4);
    foto("editor_ventana_oeste.png");

    // "Igual al muro" on the north wall (6 m): 1 cm clear at each end; a second one would be
    // stacked on it, and a window larger than the wall is refused by its area first.
    Muro* norte = muroDeVentana("P01", {3, 5});
    ASSERT_NE(norte, nullptr);
    EXPECT_EQ(norte->dameNombre(), "P01_E01_PE003");
    const int antes = norte->dameNumeroHijos();
    guion.vaciar();
    Ventana* entera = crearVentanaEnMuro(norte, {3, 5}, {3, 5}, true);
    ASSERT_NE(entera, nullptr) << textosMensajes();
    entera->dameReal("X", x);
    entera->dameReal("Anchura", anchura);
    EXPECT_FLOAT_EQ(x, 0.01f);
    EXPECT_FLOAT_EQ(anchura, 5.98f);
    guion.vaciar();
    EXPECT_EQ(crearVentanaEnMuro(norte, {3, 5}, {3, 5}, true), nullptr);
    EXPECT_EQ(norte->dameNumeroHijos(), antes + 1);
    ASSERT_GE(guion.numeroMensajes(), 1u);
    EXPECT_NE(guion.ultimoMensaje().texto.find("se solapa con el hueco " + entera->dameNombre() + "."), std::string::npos)
        << guion.ultimoMensaje().texto;
    EXPECT_EQ(guion.ultimoMensaje().titulo, "Error");
    norte->eliminarHijo(entera);
    const float altura = std::exchange(Defectos::dameInstancia()->VAltura,
                                       static_cast<float>(areaPoligono3D(*norte) / 5.98 + 0.1));
    guion.vaciar();
    EXPECT_EQ(crearVentanaEnMuro(norte, {3, 5}, {3, 5}, true), nullptr);
    Defectos::dameInstancia()->VAltura = altura;
    EXPECT_EQ(norte->dameNumeroHijos(), antes);
    ASSERT_GE(guion.numeroMensajes(), 1u);
    EXPECT_EQ(guion.ultimoMensaje().texto, "El \xE1rea de la ventana definida es mayor que el \xE1rea del cerramiento.\n");
    EXPECT_EQ(guion.ultimoMensaje().titulo, "Error");
    // A press away from every wall: the release says it cannot place the window.
    guion.vaciar();
    EXPECT_EQ(crearVentanaEnMuro(muroDeVentana("P01", {-20, -20}), {-20, -20}, {-19, -20}, false), nullptr);
    ASSERT_EQ(guion.numeroMensajes(), 1u);
    EXPECT_EQ(guion.ultimoMensaje().texto, "Imposible situar la ventana: donde empez\xF3 el arrastre no hay ning\xFAn muro. "
                      "Pulse sobre un muro exterior y arrastre a lo largo de \xE9l.");
}

namespace {

// Model objects that own a scene node.
int elementosDibujados(ObjetoBase* o) {
    if (!o) return 0;
    int n = o->dameActor() != 0 ? 1 : 0;
    for (int i = 0; i < o->dameNumeroHijos(); ++i) n += elementosDibujados(o->dameHijo(i));
    return n;
}

}  // namespace

// Deleting from the 3D view: a wall goes with its windows, a shared polygon stays until its
// last user goes, a floor below another is refused with its text; the scene keeps one node
// per drawn model element throughout.
TEST_F(Visualizacion3D, EliminarElementos) {
    abrir3D();
    Edificio* edificio = Edificio::dameInstanciaExistente();
    Vedificio& escena = editor->dameEscena();
    auto coherente = [&] { EXPECT_EQ(escena.dameNumeroPoligonos(), elementosDibujados(edificio)); };
    coherente();
    auto* planta = edificio->buscarPorNombre("P01");
    ObjetoBase* e01 = edificio->buscarPorNombre("P01_E01");
    ObjetoBase* e02 = edificio->buscarPorNombre("P01_E02");
    ASSERT_TRUE(planta && e01 && e02);

    ObjetoBase* sur = e01->buscarPorNombre("P01_E01_PE001");
    ASSERT_NE(sur, nullptr);
    ASSERT_EQ(sur->dameNumeroHijos(), 1);   // its window
    const int muros = e01->dameNumeroHijos(), nodos = escena.dameNumeroPoligonos();
    dameCambios().ponBooleano("Cambios", 0);
    EXPECT_TRUE(eliminarElemento(3, *sur));
    EXPECT_EQ(e01->dameNumeroHijos(), muros - 1);
    EXPECT_EQ(escena.dameNumeroPoligonos(), nodos - 2);
    EXPECT_TRUE(dameCambios().dameCambio("Cambios"));
    coherente();

    // Both spaces on one polygon: the first deletion keeps it, the last frees it.
    e02->ponTexto("Poligono", "P01_E01");
    ASSERT_EQ(edificio->contarUsosPoligono("P01_E01"), 2);
    eliminarElemento(2, *e01);
    EXPECT_EQ(edificio->buscarPorNombre("P01_E01"), nullptr);
    EXPECT_NE(dameBdPoligonos()->buscarPoligono("P01_E01"), nullptr);
    coherente();
    eliminarElemento(2, *e02);
    EXPECT_EQ(dameBdPoligonos()->buscarPoligono("P01_E01"), nullptr);
    coherente();

    // A floor over P01: P01 cannot go first.
    const std::string p02 = edificio->crearHijoNombreUnico("P02", 1);
    ObjetoBase* arriba = edificio->buscarPorNombre(p02);
    ASSERT_NE(arriba, nullptr);
    arriba->ponTexto("PlantaAnterior", "P01");
    guion.vaciar();
    EXPECT_FALSE(eliminarElemento(1, *planta));
    ASSERT_EQ(guion.numeroMensajes(), 1u);
    EXPECT_EQ(guion.ultimoMensaje().texto, "P01 es la planta anterior de " + p02 +
                                               ". Para eliminar esta planta debe eliminar antes " + p02);
    EXPECT_EQ(guion.ultimoMensaje().titulo, "Error");
    EXPECT_NE(edificio->buscarPorNombre("P01"), nullptr);
    EXPECT_TRUE(eliminarElemento(1, *arriba));
    EXPECT_TRUE(eliminarElemento(1, *planta));
    EXPECT_EQ(edificio->dameNumeroHijos(), 0);
    EXPECT_EQ(dameBdPoligonos()->buscarPoligono("P01_Contorno"), nullptr);
    coherente();
    foto("editor_vacio.png");
}

// Each activation refills the floor list: the first floor becomes current when none was
// chosen, a floor the user chose stays chosen. Edition 7 does not offer the space divider.
TEST_F(Visualizacion3D, ActivacionYEdicion) {
    Edificio* edificio = Edificio::dameInstanciaExistente();
    const std::string p02 = edificio->crearHijoNombreUnico("P02", 1);
    abrir3D();
    QComboBox& plantas = editor->dameListaPlantas();
    ASSERT_EQ(plantas.count(), 2);
    EXPECT_EQ(editor->dameEstado().plantaActual, "P01");
    plantas.setCurrentIndex(1);
    EXPECT_EQ(editor->dameEstado().plantaActual, p02);
    editor->activar();
    EXPECT_EQ(plantas.currentText().toStdString(), p02);
    EXPECT_EQ(editor->dameEstado().plantaActual, p02);

    dameVersion().ponCodigoVersion(7);
    TFormVisualizacion3D siete(ventana->dameProyecto(), *dameDirectorios());
    EXPECT_FALSE(siete.dameAccion("btnHacha")->isVisible());
    dameVersion().ponCodigoVersion(0);
    TFormVisualizacion3D cero(ventana->dameProyecto(), *dameDirectorios());
    EXPECT_TRUE(cero.dameAccion("btnHacha")->isVisible());
    // The main window's editor stays the bound scene.
    EXPECT_EQ(&damePuertoEscena(), &editor->dameEscena());
}

// The element commands: hidden alone, shown again with its floor; deleted after the
// confirmation only.
TEST_F(Visualizacion3D, ComandosDeElemento) {
    abrir3D();
    Vedificio& escena = editor->dameEscena();
    auto nodo = [&escena](const std::string& elemento) -> poligono* {
        for (const auto& p : escena.dameNodos())
            if (p->nombreElemento == elemento) return p.get();
        return nullptr;
    };
    poligono* muro = nodo("P01_E01_PE003");
    poligono* otro = nodo("P01_E02_PE003");
    ASSERT_TRUE(muro && otro);
    editor->NoVisible1Click(*muro);
    EXPECT_FALSE(muro->visible);
    EXPECT_TRUE(otro->visible);
    editor->MostrarFloor1Click(*otro);
    EXPECT_TRUE(muro->visible);
    editor->OcultarSpaceClick(*muro);
    EXPECT_FALSE(muro->visible);
    EXPECT_TRUE(otro->visible);
    editor->MostrarSpace1Click(*muro);
    EXPECT_TRUE(muro->visible);

    const int nodos = escena.dameNumeroPoligonos();
    guion.vaciar();
    EXPECT_FALSE(editor->EliminarElemento(*muro));
    EXPECT_EQ(escena.dameNumeroPoligonos(), nodos);
    ASSERT_EQ(guion.numeroMensajes(), 1u);
    EXPECT_EQ(guion.ultimoMensaje().texto, "\xBF" "Est\xE1 seguro de que desea eliminar el elemento P01_E01_PE003?");
    guion.encolarRespuesta(true);
    EXPECT_TRUE(editor->EliminarElemento(*muro));
    EXPECT_EQ(escena.dameNumeroPoligonos(), nodos - 1);
    EXPECT_EQ(nodo("P01_E01_PE003"), nullptr);

    // The floor: everything drawn goes, and no floor is current.
    poligono* planta = nullptr;
    for (const auto& p : escena.dameNodos())
        if (p->tipo == 1) planta = p.get();
    ASSERT_NE(planta, nullptr);
    guion.encolarRespuesta(true);
    EXPECT_TRUE(editor->EliminarElemento(*planta));
    EXPECT_EQ(escena.dameNumeroPoligonos(), 0);
    EXPECT_EQ(editor->dameListaPlantas().count(), 0);
    EXPECT_EQ(editor->dameEstado().plantaActual, "");
}

namespace {

// The staged programs and data beside a saved project: calcular reads config.ini beside
// itself, so the run touches only this folder.
std::string arbolDeCalculo(const std::string& proyecto) {
    return prueba::arbolDeCalculo(fs::path(ZENDA_TEST_TMP) / "calculo_dibujado", ZENDA_STAGE, proyecto);
}


}  // namespace

// The road a user walks: "Crear Planta" with its contour typed, "Crear Espacio" drawn by
// mouse picks on the work plane, "Crear Muros", "Crear Forjados Automáticos", a window
// dragged on a wall, the project saved and calculated by the tool, which finishes with
// finite demands.
TEST_F(Visualizacion3D, DibujarUnEdificioYCalcularlo) {
    abrir3D();
    editor->dameAccion("PVPlanta")->trigger();
    vtkCamera* camara = editor->dameVista().dameRenderer()->GetActiveCamera();
    double foco[3], posicion[3];
    camara->GetFocalPoint(foco);
    camara->GetPosition(posicion);
    camara->SetFocalPoint(17, 2.5, foco[2]);
    camara->SetPosition(17 + posicion[0] - foco[0], 2.5 + posicion[1] - foco[1], posicion[2]);
    camara->Zoom(3);
    render();
    int dialogos = 0;
    editor->ponDialogoPlanta([&](Planta& p) {
        ++dialogos;
        p.ponTexto("AlturaEspacios", "3");
        p.ponTexto("AlturaPlanta", "3");
        return true;
    });
    // The default constructions and glazing, as the options dialog sets them.
    Defectos::dameInstancia()->PEConstruccionV = "Muro de ladrillo";
    Defectos::dameInstancia()->VTipo = "Ventana doble";
    Defectos::dameInstancia()->ForjadosTerreno = "Forjado sanitario con XPS 5 cm";
    Defectos::dameInstancia()->MedianerasConstruccion = "Muro de ladrillo";
    Defectos::dameInstancia()->ForjadosExteriores = "Cubierta plana";
    Defectos::dameInstancia()->CUConstruccion = "Cubierta plana";
    Edificio* edificio = Edificio::dameInstanciaExistente();
    const int plantas = edificio->dameNumeroHijos();

    // The floor's contour typed (millimetres, never snapped); a second click ends it.
    editor->dameAccion("btnCrearPlanta")->trigger();
    ASSERT_EQ(dialogos, 1);
    ASSERT_EQ(editor->dameEstado().plantaActual, "P02");
    EXPECT_TRUE(editor->dameAccion("btnCrearPlanta")->isChecked());
    EXPECT_TRUE(editor->dameAccion("btnPoliLinea")->isChecked());
    EXPECT_EQ(desdeUnicode(editor->dameListaPlantas().currentText()), "P02");
    for (auto [x, y] : {std::pair{14000, 0}, {20000, 0}, {20000, 5000}, {14000, 5000}})
        editor->VentanaVisualizacionMouseDown(BotonRaton::izquierdo, x, y, false);
    editor->dameAccion("btnCrearPlanta")->trigger();
    EXPECT_FALSE(editor->dameAccion("btnCrearPlanta")->isChecked());
    ASSERT_EQ(edificio->dameNumeroHijos(), plantas + 1) << textosMensajes();
    auto* planta = dynamic_cast<Planta*>(edificio->buscarPorNombre("P02"));
    ASSERT_NE(planta, nullptr);
    EXPECT_EQ(planta->dameContorno().dameNumeroPuntos(), 4);

    // The space by real clicks on the work plane at the floor's corners.
    editor->dameAccion("btnCrearEspacio")->trigger();
    ASSERT_EQ(editor->dameEstado().espacioActual, "P02_E01");
    QWidget* vtk = editor->dameVista().dameVistaVTK();
    for (auto [x, y] : {std::pair{14.0, 0.0}, {20.0, 0.0}, {20.0, 5.0}, {14.0, 5.0}}) {
        QTest::mouseClick(vtk, Qt::LeftButton, {}, pixelDe(x, y, 0));
        QTest::qWait(20);
    }
    editor->dameAccion("btnCrearEspacio")->trigger();
    EXPECT_FALSE(editor->dameAccion("btnCrearEspacio")->isChecked());
    auto* espacio = dynamic_cast<Espacio*>(planta->buscarPorNombre("P02_E01"));
    ASSERT_NE(espacio, nullptr) << textosMensajes();
    Poligono* contorno = dameBdPoligonos()->buscarPoligono(espacio->damePoligono());
    ASSERT_NE(contorno, nullptr);
    ASSERT_EQ(contorno->dameNumeroVertices(), 4);
    const std::pair<float, float> esquinas[] = {{14, 0}, {20, 0}, {20, 5}, {14, 5}};
    for (int i = 0; i < 4; ++i) {
        EXPECT_NEAR(contorno->dameX(i), esquinas[i].first, 0.1f) << i;
        EXPECT_NEAR(contorno->dameY(i), esquinas[i].second, 0.1f) << i;
    }
    // Typed points of the contour are exact: put them there, as the user would retype them.
    for (int i = 0; i < 4; ++i) {
        contorno->ponVertice("X", i, esquinas[i].first);
        contorno->ponVertice("Y", i, esquinas[i].second);
    }
    espacio->calcularPosicion();

    // The four walls, and with them the floor and the roof.
    editor->dameAccion("btnCrearMuros")->trigger();
    EXPECT_FALSE(editor->dameAccion("btnCrearMuros")->isChecked());
    ASSERT_EQ(espacio->dameNumeroHijos(), 6) << textosMensajes();
    ASSERT_NE(espacio->dameTecho(), nullptr);
    ASSERT_NE(espacio->dameSuelo(), nullptr);
    // The slabs are laid when the space is ended, the walls come after them.
    int muros = 0;
    for (int i = 0; i < espacio->dameNumeroHijos(); ++i) {
        ObjetoBase* hijo = espacio->dameHijo(i);
        if (hijo != espacio->dameTecho() && hijo != espacio->dameSuelo() && hijo->dameTipo() == 3) ++muros;
    }
    EXPECT_EQ(muros, 4);
    EXPECT_EQ(espacio->dameTecho()->dameTipo(), 3);
    // Its floor, at level 0 with no floor below, against the ground; "Crear Forjados
    // Automáticos" leaves it.
    ObjetoBase* suelo = espacio->dameSuelo();
    editor->dameAccion("ToolButton8")->trigger();
    ASSERT_NE(espacio->dameSuelo(), nullptr) << textosMensajes();
    EXPECT_EQ(espacio->dameSuelo(), suelo);
    EXPECT_EQ(espacio->dameSuelo()->dameTipo(), 6);

    // A window dragged along the south wall (y = 0) from x = 16 to 18.
    camara->Zoom(2);
    render();
    editor->dameAccion("btnCrearVentana")->setChecked(true);
    QTest::mousePress(vtk, Qt::LeftButton, {}, pixelDe(16, 0, 0));
    QTest::mouseRelease(vtk, Qt::LeftButton, {}, pixelDe(18, 0, 0));
    editor->dameAccion("btnCrearVentana")->setChecked(false);
    int ventanas = 0;
    for (int i = 0; i < espacio->dameNumeroHijos(); ++i) ventanas += espacio->dameHijo(i)->dameNumeroHijos();
    EXPECT_EQ(ventanas, 1) << textosMensajes();

    // The east wall turned into a party wall from its scene node: one node for one node.
    Muro* este = muroDeVentana("P02", {20, 2.5f});
    ASSERT_NE(este, nullptr);
    poligono* nodoEste = nullptr;
    for (const auto& n : editor->dameEscena().dameNodos())
        if (n->propietario == este) nodoEste = n.get();
    ASSERT_NE(nodoEste, nullptr);
    const int nodosAntes = editor->dameEscena().dameNumeroPoligonos();
    ASSERT_TRUE(editor->CambiarTipoMuro(*nodoEste, TipoCambio::medianera));
    EXPECT_EQ(editor->dameEscena().dameNumeroPoligonos(), nodosAntes);
    int medianeras = 0;
    for (int i = 0; i < espacio->dameNumeroHijos(); ++i) {
        std::string paramento;
        espacio->dameHijo(i)->dameTexto("TipoParamento", paramento);
        medianeras += espacio->dameHijo(i)->dameTipo() == 5 && paramento == "ADIABATICO";
    }
    EXPECT_EQ(medianeras, 1);

    editor->dameEscena().vistaAlzadoMenosY();
    camara->Azimuth(-30);
    camara->Elevation(25);
    camara->OrthogonalizeViewUp();
    camara->Zoom(1.5);
    foto("dibujado_oblicua.png");

    ASSERT_TRUE(ventana->guardarComo()) << textosMensajes();
    const prueba::Salida herramienta = prueba::ejecutar(arbolDeCalculo(base + "/Datos/Ejemplo.CTE"), fs::path(ZENDA_TEST_TMP) / "calculo_dibujado" / "calcular");
    ASSERT_EQ(herramienta.codigo, 0) << herramienta.salida << herramienta.errores;
    const std::vector<double> d = prueba::demandasCalculadas(herramienta.salida);
    ASSERT_EQ(d.size(), 4u) << herramienta.salida;
    for (double v : d) EXPECT_TRUE(std::isfinite(v)) << herramienta.salida;
    EXPECT_NE(herramienta.salida.find("Veredicto"), std::string::npos) << herramienta.salida;

    // Read back: the same drawn floor, space and surfaces.
    const std::string antes = escrito([&](FILE* f) { planta->escribir(f); espacio->escribir(f); });
    // It was saved: the question about unsaved changes is answered "No".
    guion.encolarRespuestaConCancelar(PuertoUI::Respuesta::no);
    ASSERT_TRUE(ventana->abrirProyecto(base + "/Datos/Ejemplo.CTE")) << textosMensajes();
    edificio = Edificio::dameInstanciaExistente();
    auto* leida = dynamic_cast<Planta*>(edificio->buscarPorNombre("P02"));
    ASSERT_NE(leida, nullptr);
    auto* espacioLeido = dynamic_cast<Espacio*>(leida->buscarPorNombre("P02_E01"));
    ASSERT_NE(espacioLeido, nullptr);
    EXPECT_EQ(escrito([&](FILE* f) { leida->escribir(f); espacioLeido->escribir(f); }), antes);
}

// The guards of the creation commands: one tool at a time, a floor ended with two vertices
// leaves nothing (and leaves the floor list), a space needs a current floor.
TEST_F(Visualizacion3D, OrdenDeLosComandosDeCreacion) {
    abrir3D();
    editor->ponDialogoPlanta([](Planta&) { return true; });
    QComboBox& lista = editor->dameListaPlantas();
    const int plantas = lista.count();
    editor->dameAccion("btnCrearPlanta")->trigger();
    ASSERT_EQ(lista.count(), plantas + 1);
    const std::string nueva = editor->dameEstado().plantaActual;
    guion.vaciar();
    editor->dameAccion("btnCrearEspacio")->trigger();
    ASSERT_EQ(guion.numeroMensajes(), 1u);
    EXPECT_EQ(guion.ultimoMensaje().texto, "Termine de crear la Planta antes de crear un nuevo Espacio");
    EXPECT_FALSE(editor->dameAccion("btnCrearEspacio")->isChecked());
    EXPECT_TRUE(editor->dameAccion("btnCrearPlanta")->isChecked());
    guion.vaciar();
    editor->dameAccion("btnCrearMuros")->trigger();
    EXPECT_EQ(guion.ultimoMensaje().texto, "Termine de crear la Planta antes de crear los Cerramientos");
    // Two typed vertices, the second refused under 0.2 m, a third accepted; then ended.
    editor->VentanaVisualizacionMouseDown(BotonRaton::izquierdo, 30000, 0, false);
    guion.vaciar();
    editor->VentanaVisualizacionMouseDown(BotonRaton::izquierdo, 30100, 0, false);
    EXPECT_NE(guion.ultimoMensaje().texto.find("Distancia menor de 0,2m"), std::string::npos);
    editor->VentanaVisualizacionMouseDown(BotonRaton::izquierdo, 34000, 0, false);
    editor->dameAccion("btnCrearPlanta")->trigger();
    EXPECT_EQ(Edificio::dameInstanciaExistente()->buscarPorNombre(nueva), nullptr);
    EXPECT_EQ(lista.count(), plantas);
    EXPECT_EQ(lista.findText(aUnicode(nueva)), -1);
    EXPECT_EQ(editor->dameEstado().plantaActual, desdeUnicode(lista.itemText(0)));
    // A cancelled floor dialog leaves no floor and no drawing tool.
    editor->ponDialogoPlanta([](Planta&) { return false; });
    editor->dameAccion("btnCrearPlanta")->trigger();
    EXPECT_EQ(lista.count(), plantas);
    EXPECT_FALSE(editor->dameAccion("btnCrearPlanta")->isChecked());
    EXPECT_FALSE(editor->dameEstado().modoDibujarVertices);
    EXPECT_EQ(Edificio::dameInstanciaExistente()->dameNumeroHijos(), plantas);
}

// "Editar" on a picked element opens its property dialog from the element dialogs; while
// it is open the editor is locked and a pick enters nothing; "Cancelar" leaves the element
// as it was. An element without a dialog is told so.
TEST_F(Visualizacion3D, EditarUnElemento) {
    abrir3D();
    Vedificio& escena = editor->dameEscena();
    auto nodo = [&escena](const std::string& elemento) -> poligono* {
        for (const auto& p : escena.dameNodos())
            if (p->nombreElemento == elemento) return p.get();
        return nullptr;
    };
    struct Caso {
        const char* elemento;
        const char* dialogo;
    };
    for (const Caso& c : {Caso{"P01_E01_PE003", "TforVentanaParedExterior"}, Caso{"P01_E01", "TforVentanaEspacio"}}) {
        SCOPED_TRACE(c.elemento);
        poligono* p = nodo(c.elemento);
        ASSERT_NE(p, nullptr);
        const std::string antes = escrito([&](FILE* f) { p->propietario->escribir(f); });
        std::string visto;
        bool bloqueado = false;
        int verticesDurante = -1;
        std::function<void()> cerrar = [&] {
            QWidget* modal = QApplication::activeModalWidget();
            if (!modal) {
                QTimer::singleShot(50, cerrar);
                return;
            }
            visto = modal->metaObject()->className();
            bloqueado = editor->edicionBloqueada();
            modal->grab().save(QString(ZENDA_TEST_TMP) + "/editar_" + c.elemento + ".png");
            // A pick while the dialog is open changes nothing.
            editor->dameEstado().modoDibujarVertices = true;
            editor->VentanaVisualizacionMouseDown(BotonRaton::izquierdo, 1000, 1000, false);
            editor->dameEstado().modoDibujarVertices = false;
            verticesDurante = escena.dameNumeroPoligonos();
            QMetaObject::invokeMethod(modal, "reject", Qt::QueuedConnection);
        };
        QTimer::singleShot(50, cerrar);
        const int nodos = escena.dameNumeroPoligonos();
        EXPECT_TRUE(editor->EditarElemento(*p));
        EXPECT_EQ(visto, c.dialogo);
        EXPECT_TRUE(bloqueado);
        EXPECT_EQ(verticesDurante, nodos);
        EXPECT_FALSE(editor->edicionBloqueada());
        EXPECT_EQ(escrito([&](FILE* f) { p->propietario->escribir(f); }), antes);
    }
    // No dialog for the element: told, nothing opened.
    editor->ponEditorElementos([](ObjetoBase&, QWidget*) { return false; });
    guion.vaciar();
    EXPECT_FALSE(editor->EditarElemento(*nodo("P01_E01_PE003")));
    ASSERT_EQ(guion.numeroMensajes(), 1u);
    EXPECT_EQ(guion.ultimoMensaje().texto, "No es posible editar el elemento");
}
