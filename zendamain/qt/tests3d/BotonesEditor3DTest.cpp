// Every button and menu entry of the 3D editor reaches its handler: each one is triggered
// as the user would, and what its handler shows (mode, prompt, pointer, check mark,
// caption, window) is read back. Then the camera and dividing tools giving the mouse back
// to the other tools, and the coordinate boxes following the pointer. In the main window
// on a real display (Xvfb) with the example.
#include "zendamain/qt/TforVentanaUnionEspacios.h"
#include "zendamain/qt/tests3d/VentanaConEditor.h"
#include "common/Cambios.h"
#include "editor2d/TforVentanaCoordenadasPuntos.h"
#include "editor3d/TforVentanaArbol.h"
#include "editor3d/TforVentanaPlanos.h"
#include "model/Planta.h"
#include "model/bdLineas.h"
#include "model/bdPoliLineas.h"
#include "platform/qt/TextoQt.h"

#include <QAction>
#include <QFileDialog>
#include <QTimer>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QApplication>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTest>

#include <vtkCamera.h>
#include <vtkRenderer.h>

#include <filesystem>
#include <functional>

namespace {

using namespace prueba;

// The literal is cut in two before "celo" because a hex escape takes in every hex digit that
// follows it: written in one piece, \xE1 would run on through the c and the e. The other accented
// letters here are followed by letters that are not hex digits, so they need no cut.
const char* const kZoom =
    "Zoom. Pulse el bot\xF3n izquierdo del rat\xF3n y despl\xE1" "celo arriba o abajo para acercar o alejar";
const char* const kDesplazar =
    "Desplazar. Pulse el bot\xF3n izquierdo del rat\xF3n y arr\xE1strelo para desplazar el punto de vista";
const char* const kRegla = "Pulse el rat\xF3n sobre los dos puntos entre los que quiere medir la distancia";

// The fixture opens the 3D editor inside the main window and gives the tests short readers for the
// places where a handler leaves its mark: the editor's state, the status bar, the pointer, the
// check marks and the camera. Tools are started through their actions; points are given either as
// typed coordinates with teclear() or as real mouse events on the VTK widget.
class BotonesEditor3D : public VentanaConEditor {
protected:
    // A fatal failure in the base SetUp() only returns from that function, so it has to be looked
    // for here before the editor is used. The plan view is set and rendered before any test runs,
    // since the tests that turn model coordinates into pixels count on looking straight down. The
    // floor's dialog is given its answer in code: Z is "3" and the result is true.
    void SetUp() override {
        VentanaConEditor::SetUp();
        if (HasFatalFailure()) return;
        abrir3D();
        editor->dameAccion("PVPlanta")->trigger();
        render();
        editor->ponDialogoPlanta([](Planta& p) {
            p.ponTexto("Z", "3");
            return true;
        });
    }
    // Returned by reference and asked for again at each use, so a check made after a trigger reads
    // the state as it is then and not a copy from before.
    const EstadoEditor& e() { return editor->dameEstado(); }
    // The message is turned back into a byte string so that it can be compared directly with the
    // literals of this file, whose accented letters are single bytes.
    std::string estado() { return desdeUnicode(editor->dameBarraEstado().currentMessage()); }
    // The pointer shape belongs to the widget that VTK draws in, not to the editor's window, so it
    // is read there.
    Qt::CursorShape cursor() { return editor->dameVista().dameVistaVTK()->cursor().shape(); }
    bool marcado(const char* accion) { return editor->dameAccion(accion)->isChecked(); }
    // A control: a button or item by name, or "Menu/caption" (or "Menu/name") of a menu.
    QAction* control(const std::string& ruta) {
        // Only the first slash divides the path: "PopupDerecho/Zoom" looks for "Zoom" in the menu
        // PopupDerecho, while "btnZoom3" has no slash and goes straight to the editor's actions.
        // An unknown menu or item gives null, which the caller has to check before triggering.
        const std::size_t barra = ruta.find('/');
        if (barra == std::string::npos) return editor->dameAccion(ruta);
        QMenu* menu = editor->dameMenu(ruta.substr(0, barra));
        if (!menu) return nullptr;
        const QString item = aUnicode(ruta.substr(barra + 1));
        // Captions are tried before object names and must match in full. Only the entries directly
        // in the menu are compared this way.
        for (QAction* a : menu->actions())
            if (a->text() == item) return a;
        // No caption matched, so the text is taken as an object name, as in
        // "PopupVentanas/btnFin3". Unlike the caption search, findChild() also goes down into
        // nested children.
        return menu->findChild<QAction*>(item);
    }
    // The direction the camera looks along.
    std::array<double, 3> mirada() {
        // VTK gives the direction as a unit vector, so its third component alone tells the views
        // apart: close to 1 or -1 when looking vertically, as in plan, and close to 0 when looking
        // horizontally, as in an elevation. The tests take the absolute value and so do not depend
        // on the sign.
        double d[3];
        editor->dameVista().dameRenderer()->GetActiveCamera()->GetDirectionOfProjection(d);
        return {d[0], d[1], d[2]};
    }
    // Calls the editor's press handler directly with model coordinates, so the point is exact and
    // depends neither on the camera nor on the rounding of pixels.
    void teclear(float x, float y) {
        editor->VentanaVisualizacionMouseDown(BotonRaton::izquierdo, coordenadaTecleada(x), coordenadaTecleada(y), false);
    }
};

// Each control from the state `preparar` leaves; `hecho` reads what only its handler does.
TEST_F(BotonesEditor3D, CadaControlLlegaASuManejador) {
    editor->dameAccion("btnHacha")->setVisible(true);
    const std::string imagen = std::string(ZENDA_TEST_TMP) + "/vista_botones";
    // The image row takes the existence of this file as its proof. A file left by an earlier run
    // would make the row true before its control is triggered, and so fail it.
    std::filesystem::remove(imagen + ".BMP");
    // Takes the place of asking the user for a file: it chooses BMP by setting jpeg to false and
    // gives a name without extension. The row then looks for that name with ".BMP" added.
    editor->ponElegirImagen([imagen](bool& jpeg) {
        jpeg = false;
        return imagen;
    });
    // The spy counts over the whole table, not per row. The row of ToolButton7 expects exactly one
    // signal, so an earlier row that raised it would spoil that count.
    QSignalSpy condiciones(editor, &TFormVisualizacion3D::editarCondiciones);
    // Accepts null because a window may not have been created before its button is first pressed;
    // that counts as not visible.
    auto ventanaVisible = [this](auto* ventanaHija) { return ventanaHija && ventanaHija->isVisible(); };
    // Builds a `preparar` step that presses one button. The inner lambda keeps only the pointer to
    // the name, which is enough because the names passed are string literals.
    auto pulsar = [this](const char* accion) { return [this, accion] { editor->dameAccion(accion)->trigger(); }; };
    // Lowers the "Cambios" flag so that the row can see its own handler raise it; a flag still up
    // from an earlier row would count as already done.
    auto sinCambios = [] { dameCambios().ponBooleano("Cambios", 0); };
    // Each round starts in plan view, so a row that tests a plan view control must first turn the
    // camera to an elevation. Otherwise the check would hold before the trigger.
    auto enAlzado = [this] { editor->dameEscena().vistaAlzadoY(); };
    // North of the example's rooms (0..10 x 0..5 m): a space drawn over one is refused.
    auto espacioConTres = [this] {
        // Starts a space and enters three vertices, (1,6), (2,6) and (2,7): a triangle whose
        // lowest Y is 6, clear of the rooms that end at 5. It is left unfinished for "Nuevo
        // Elemento" to close.
        editor->dameAccion("btnCrearEspacio")->trigger();
        teclear(1, 6), teclear(2, 6), teclear(2, 7);
    };
    std::string espacioAntes;
    // One row of the table. `preparar` may be null when the starting state is enough; `hecho` must
    // be false after it and true once the control has been triggered. A new row whose effect
    // already holds at the start therefore needs a preparation that undoes it.
    struct Fila {
        std::string control;
        std::function<void()> preparar;
        std::function<bool()> hecho;
    };
    // The lambdas capture the locals above by reference, so the table can only be used inside this
    // test. Rows run in this order on one and the same editor, with the cleaning at the end of the
    // loop between them.
    const Fila filas[] = {
        // The top tool bar.
        {"btnZoom3", nullptr,
         [&] { return e().modoZoom && e().modoCamara && marcado("btnMover") && cursor() == Qt::SplitVCursor && estado() == kZoom; }},
        {"btnDesplazar3", nullptr,
         [&] { return e().modoDesplazar && e().modoCamara && cursor() == Qt::SizeAllCursor && estado() == kDesplazar; }},
        {"btnTrackball3", nullptr,
         [&] {
             return e().modoTrackball && marcado("btnMover") && cursor() == Qt::PointingHandCursor &&
                    estado() == "Movimiento libre del punto de vista";
         }},
        {"btnMover", nullptr, [&] { return e().modoDesplazar && e().modoCamara && cursor() == Qt::SizeAllCursor; }},
        {"btnRegla", pulsar("btnZoom3"),
         [&] { return e().modoRegla && marcado("btnRegla") && !e().navegando() && !marcado("btnZoom3") && estado() == kRegla; }},
        {"btnArbol", nullptr, [&] { return editor->dameVentanaArbol().isVisible(); }},
        {"btnCoordenadas", nullptr, [&] { return ventanaVisible(ventana->findChild<TforVentanaCoordenadasPuntos*>()); }},
        {"btnCargarPlano", nullptr, [&] { return ventanaVisible(editor->findChild<TforVentanaPlanos*>()); }},
        {"PVPlanta", enAlzado, [&] { return std::abs(mirada()[2]) > 0.99; }},
        {"PVNorte", nullptr, [&] { return std::abs(mirada()[2]) < 0.01; }},
        {"PlantasVisibles1", nullptr, [&] { return editor->dameAccion("PlantasVisibles1")->text().contains("No Visibles"); }},
        {"btnEsferas", nullptr, [&] { return editor->dameAccion("btnEsferas")->text() == "Mostrar Esferas"; }},
        {"btnMostrarLineas", nullptr,
         [&] { return editor->dameAccion("btnMostrarLineas")->text() == "Mostrar Lineas Auxiliares"; }},
        {"btnMostrarTodo", pulsar("PlantasVisibles1"),
         [&] { return !editor->dameAccion("PlantasVisibles1")->text().contains("No Visibles"); }},
        {"popModoVisualizacion/Transparente", nullptr, [&] { return control("popModoVisualizacion/Transparente")->isChecked(); }},
        {"popModoSeleccion/Selecci\xF3n Desactivada", nullptr,
         [&] { return control("popModoSeleccion/Selecci\xF3n Desactivada")->isChecked(); }},
        {"popImagen/Obtener Imagen del Edificio", nullptr, [&] { return std::filesystem::exists(imagen + ".BMP"); }},
        // The left tool bar.
        {"btnCrearPlanta", nullptr, [&] { return e().modoCrearPlanta && marcado("btnCrearPlanta"); }},
        {"btnCrearEspacio", nullptr,
         [&] { return e().modoCrearEspacio && estado() == "Creando Espacio. Pulse el rat\xF3n sobre cada uno de los v\xE9rtices del mismo"; }},
        {"btnCrearMuros", sinCambios, [&] { return dameCambios().dameCambio("Cambios"); }},
        {"btnCrearVentana", nullptr, [&] { return e().modoVentana && estado().rfind("Creando Ventanas.", 0) == 0; }},
        {"ToolButton8", sinCambios, [&] { return dameCambios().dameCambio("Cambios"); }},
        {"btnForjados", nullptr, [&] { return e().modoForjado && estado().rfind("Creando Forjados.", 0) == 0; }},
        {"btnSombra", nullptr, [&] { return e().modoSombra && estado().rfind("Creando Sombras Lejanas.", 0) == 0; }},
        {"btnCrearCubiertas", nullptr, [&] { return e().modoCerramientoSingular && estado() == "Creando Cubiertas"; }},
        {"btnLinea", nullptr, [&] { return e().modoLinea2D && estado().rfind("Creando L\xEDnea Auxiliar.", 0) == 0; }},
        {"btnLineaCumbre", nullptr, [&] { return e().modoLinea3D && estado().rfind("Creando Linea Auxiliar 3D.", 0) == 0; }},
        {"btnHacha", nullptr, [&] { return e().modoDividirEspacios && estado().rfind("Dividiendo Espacios.", 0) == 0; }},
        {"btnUnirEspacios", nullptr, [&] { return ventanaVisible(ventana->findChild<TforVentanaUnionEspacios*>()); }},
        {"btnBorrar", pulsar("btnCrearEspacio"), [&] { return e().modoBorrarVertices && !e().modoDibujarVertices; }},
        {"btnInsertarVertice", pulsar("btnCrearEspacio"), [&] { return e().modoInsertarVertice && !e().modoDibujarVertices; }},
        {"btnPoliLinea", pulsar("btnCrearEspacio"), [&] { return !e().modoDibujarVertices && !marcado("btnPoliLinea"); }},
        {"ToolButton7", nullptr, [&] { return condiciones.count() == 1; }},
        // The drawing tools' menu.
        {"PopupDerecho/Nuevo Elemento",
         [&] {
             // Old messages are dropped first, because the row ends by requiring that none was
             // shown. The name of the space being drawn is kept so that it can be compared with
             // the one current afterwards.
             guion.vaciar();
             espacioConTres();
             espacioAntes = e().espacioActual;
         },
         [&] {
             // The old space must still be found in the building under its name while a different
             // one, not empty, is now being drawn. Before the trigger both names are equal, so the
             // row starts out false.
             return e().modoCrearEspacio && !e().espacioActual.empty() && e().espacioActual != espacioAntes &&
                    Edificio::dameInstanciaExistente()->buscarEspacio(espacioAntes) && guion.numeroMensajes() == 0;
         }},
        {"PopupDerecho/Definir Puntos", pulsar("btnZoom3"),
         [&] { return !e().navegando() && !marcado("btnMover") && !marcado("btnZoom3") && cursor() == Qt::ArrowCursor; }},
        {"PopupDerecho/Zoom", nullptr,
         [&] { return e().modoZoom && !e().modoCamara && marcado("btnZoom3") && cursor() == Qt::SplitVCursor; }},
        {"PopupDerecho/Desplazar", nullptr, [&] { return e().modoDesplazar && marcado("btnDesplazar3") && cursor() == Qt::SizeAllCursor; }},
        {"PopupDerecho/TrackBall", nullptr, [&] { return e().modoTrackball && marcado("btnTrackball3"); }},
        {"PopupDerecho/Vista en Planta", enAlzado, [&] { return std::abs(mirada()[2]) > 0.99; }},
        {"PopupDerecho/CerramientoExterior2", pulsar("btnCrearCubiertas"),
         [&] {
             // Drawing roofs and drawing exterior walls share one tool here, so the element class
             // is checked together with the prompt. The cleaning step triggers Cubierta2 to put
             // the class back for later rows.
             return editor->dameElementos().dameClase() == ElementosEditor3D::Clase::exterior &&
                    estado() == "Creando Cerramientos Exteriores";
         }},
        {"PopupDerecho/Fin", pulsar("btnLinea"), [&] { return !e().modoLinea2D && !marcado("btnLinea"); }},
        // The camera menu.
        {"PopUpZoom/Zoom", pulsar("btnMover"), [&] { return e().modoZoom && e().modoCamara && marcado("btnZoom3"); }},
        {"PopUpZoom/Desplazar", pulsar("btnZoom3"), [&] { return e().modoDesplazar && marcado("btnDesplazar3"); }},
        {"PopUpZoom/TrackBall", pulsar("btnZoom3"), [&] { return e().modoTrackball && marcado("btnTrackball3"); }},
        {"PopUpZoom/Vista en Planta", enAlzado, [&] { return std::abs(mirada()[2]) > 0.99; }},
        {"PopUpZoom/Fin", pulsar("btnZoom3"),
         [&] { return !e().navegando() && !marcado("btnMover") && !marcado("btnZoom3") && estado().empty(); }},
        // The slab menu.
        {"PopupForjados/btnSueloInt", pulsar("btnForjados"), [&] { return e().tipoForjado == 2; }},
        {"PopupForjados/TechoAdiabatico", pulsar("btnForjados"), [&] { return e().tipoForjado == 8; }},
        {"PopupForjados/btnForjadoManual", pulsar("btnForjados"), [&] { return e().forjadoManual; }},
        {"PopupForjados/btnForjadoAutomatico",
         [&] {
             // Automatic is only a visible change when manual is on, so the manual entry is
             // triggered first.
             editor->dameAccion("btnForjados")->trigger();
             control("PopupForjados/btnForjadoManual")->trigger();
         },
         [&] { return !e().forjadoManual; }},
        {"PopupForjados/Definir Puntos", pulsar("btnZoom3"), [&] { return !e().navegando() && !marcado("btnMover"); }},
        {"PopupForjados/Zoom", nullptr, [&] { return e().modoZoom && marcado("btnZoom3"); }},
        {"PopupForjados/Desplazar", nullptr, [&] { return e().modoDesplazar && marcado("btnDesplazar3"); }},
        {"PopupForjados/Fin", pulsar("btnForjados"), [&] { return !e().modoForjado && !marcado("btnForjados"); }},
        {"PopupForjados/Forjado Autom\xE1tico", sinCambios, [&] { return dameCambios().dameCambio("Cambios"); }},
        // The window tool's menu.
        {"PopupVentanas/btnSeleccionarEspacio", pulsar("btnCrearVentana"),
         [&] { return !e().modoVentana && marcado("btnCrearVentana"); }},
        {"PopupVentanas/btnDefinirVentana",
         [&] {
             // Selecting a space switches modoVentana off while the button stays down, as the row
             // above checks. That is the state from which "btnDefinirVentana" can be seen to
             // switch it on again.
             editor->dameAccion("btnCrearVentana")->trigger();
             control("PopupVentanas/btnSeleccionarEspacio")->trigger();
         },
         [&] { return e().modoVentana; }},
        {"PopupVentanas/mnuigualmuro", nullptr, [&] { return control("PopupVentanas/mnuigualmuro")->isChecked(); }},
        {"PopupVentanas/btnFin3", pulsar("btnCrearVentana"), [&] { return !e().modoVentana && !marcado("btnCrearVentana"); }},
        // The floor menu of a right press on nothing.
        {"PopupPlantaSeleccionada/Llevar espacio de Trabajo a la Planta actual",
         [&] { editor->VentanaVisualizacionDblClick(1, 1, false); }, [&] { return editor->espacioTrabajoEnPlantaActual(); }},
    };
    // Each round prepares, reads, triggers, reads again and then cleans up. SCOPED_TRACE puts the
    // control's path in every failure, since all rows share the same lines of checks.
    for (const Fila& f : filas) {
        SCOPED_TRACE(f.control);
        if (f.preparar) f.preparar();
        QAction* a = control(f.control);
        // Fatal on purpose: a mistyped path gives null, and triggering it would crash. The rows
        // after it are then not run.
        ASSERT_NE(a, nullptr);
        // Read after the preparation and before the trigger. Without this value a row could pass
        // on something that was already true and prove nothing about its handler.
        const bool antes = f.hecho();
        a->trigger();
        // Lets the event loop run for a moment, so that windows being shown or hidden and other
        // queued events are dealt with before the result is read.
        QTest::qWait(10);
        EXPECT_FALSE(antes) << "already so before the control";
        EXPECT_TRUE(f.hecho()) << estado();
        // Back to the start: windows closed, switches back, every tool ended.
        for (const char* alternado : {"btnArbol", "btnCoordenadas", "btnUnirEspacios", "PlantasVisibles1",
                                      "btnEsferas", "btnMostrarLineas"})
            if (f.control == alternado) a->trigger();
        // The planes window is hidden directly instead of by a second press of its button, unlike
        // the controls in the list above.
        if (QWidget* planos = editor->findChild<TforVentanaPlanos*>()) planos->hide();
        // These entries choose a value rather than flip one, so triggering them in every round
        // does no harm and brings back opaque drawing, active selection and the roof class.
        for (const char* inicial : {"popModoVisualizacion/Opaco", "popModoSeleccion/Selecci\xF3n Activada",
                                    "PopupDerecho/Cubierta2"})
            control(inicial)->trigger();
        // This entry and the one below flip their state, so they are undone only when on; an
        // unconditional trigger would switch them on for the next row.
        if (control("PopupVentanas/mnuigualmuro")->isChecked()) control("PopupVentanas/mnuigualmuro")->trigger();
        if (editor->espacioTrabajoEnPlantaActual()) editor->LlevarespaciodeTrabajoalacotaactual1Click();
        editor->fin();
        editor->dameAccion("PVPlanta")->trigger();
        // A camera mode left on would take the presses of the rows that follow, so the test stops
        // here instead of failing in a row that is not to blame.
        ASSERT_FALSE(e().navegando());
    }
}

// The dividing tool ends in full when another tool starts: its presses no longer come
// first, so picks reach the new tool and no space is split unasked.
TEST_F(BotonesEditor3D, DividirEspaciosTerminaAlEmpezarOtraHerramienta) {
    editor->dameAccion("btnHacha")->setVisible(true);
    // Both tools are tried from a clean state: fin() at the top of the round ends the tool that
    // the previous round left on.
    for (const char* otra : {"btnCrearCubiertas", "btnForjados"}) {
        SCOPED_TRACE(otra);
        editor->fin();
        editor->dameAccion("btnHacha")->trigger();
        ASSERT_TRUE(e().modoDividirEspacios);
        editor->dameAccion(otra)->trigger();
        // Makes sure that the other tool really started. If its button had done nothing, the
        // checks below would say nothing about the change of tool.
        ASSERT_TRUE(editor->dameAccion(otra)->isChecked());
        EXPECT_FALSE(editor->dameAccion("btnHacha")->isChecked());
        EXPECT_FALSE(e().modoDividirEspacios);
        // Asks the function that maps the state to the meaning of a press, so the order of
        // priority is checked without having to click on a space.
        EXPECT_NE(accionPulsacion(e()), AccionPulsacion::puntoDivision);
    }
}

// After the tool bar's "Zoom", "Definir Puntos" gives the presses back to the tool in use:
// a real click enters the first end of an auxiliary line.
TEST_F(BotonesEditor3D, DefinirPuntosSueltaLaCamara) {
    // The order matters: the line tool is in use first and the camera is laid over it, so that
    // letting go of the camera has a tool to go back to.
    editor->dameAccion("btnLinea")->trigger();
    ASSERT_TRUE(e().modoLinea2D);
    editor->dameAccion("btnZoom3")->trigger();
    ASSERT_TRUE(e().navegando());
    control("PopupDerecho/Definir Puntos")->trigger();
    EXPECT_FALSE(e().navegando());
    EXPECT_FALSE(marcado("btnZoom3"));
    EXPECT_FALSE(marcado("btnMover"));
    // The view keeps its own zoom mode apart from the editor's state. Both have to be off, or the
    // view would go on treating a drag as zoom while the buttons look raised.
    EXPECT_EQ(editor->dameVista().dameModos().modoZoom, 0);
    QWidget* vtk = editor->dameVista().dameVistaVTK();
    // The point (-3, -3) lies outside the rooms, which start at 0, so the click falls on empty
    // ground and not on an element of the building.
    QTest::mouseClick(vtk, Qt::LeftButton, Qt::NoModifier, pixelDe(-3, -3, 0));
    EXPECT_TRUE(e().lineaEnCurso);
    // Only one end of the line has been entered, so a yes is queued beforehand: a question asked
    // by fin() about the unfinished line would find its answer ready.
    guion.encolarRespuesta(true);
    editor->fin();
}

// With the tool bar's camera on, a right press opens the camera menu; its "Fin" ends the
// camera and the next right press opens the drawing tools' menu again.
TEST_F(BotonesEditor3D, MenuDeLaCamaraYSuFin) {
    QWidget* vtk = editor->dameVista().dameVistaVTK();
    const QPoint p = pixelDe(-3, -3, 0);
    // A drawing tool is started before the camera. It stays in use underneath, and so its menu is
    // the one expected once the camera has ended.
    editor->dameAccion("btnCrearEspacio")->trigger();
    editor->dameAccion("btnDesplazar3")->trigger();
    render();
    editor->grab().save(QString(ZENDA_TEST_TMP) + "/editor_desplazar.png");
    QTest::mouseClick(vtk, Qt::RightButton, Qt::NoModifier, p);
    // The last menu is an optional value and is checked before it is dereferenced in the next
    // line.
    ASSERT_TRUE(editor->dameUltimoMenu());
    EXPECT_EQ(*editor->dameUltimoMenu(), MenuDerecho::PopUpZoom);
    // An open popup takes the mouse in Qt, so it is hidden before the next right click, which
    // would otherwise go to the menu and not to the view.
    editor->dameMenu("PopUpZoom")->hide();
    control("PopUpZoom/Fin")->trigger();
    QTest::mouseClick(vtk, Qt::RightButton, Qt::NoModifier, p);
    EXPECT_EQ(*editor->dameUltimoMenu(), MenuDerecho::PopupDerecho);
    editor->dameMenu("PopupDerecho")->hide();
    editor->fin();
}

// "Fin" of the drawing tools leaves the window tool, the shade tool and the ruler on.
TEST_F(BotonesEditor3D, FinDejaVentanasSombrasYRegla) {
    for (const char* boton : {"btnCrearVentana", "btnSombra", "btnRegla"}) {
        SCOPED_TRACE(boton);
        editor->fin();
        editor->dameAccion(boton)->trigger();
        editor->dameAccion("btnLinea")->trigger();
        // Checked before "Fin" as well: starting the line tool must not have raised the button
        // already, or the check after it would blame the wrong step.
        ASSERT_TRUE(marcado(boton));
        control("PopupDerecho/Fin")->trigger();
        EXPECT_FALSE(e().modoLinea2D);
        EXPECT_TRUE(marcado(boton));
    }
    // The last round leaves the ruler on. The menu's "Fin" kept it, whereas the editor's own
    // fin(), which ends every tool, switches it off.
    EXPECT_TRUE(e().modoRegla);
    editor->fin();
    EXPECT_FALSE(e().modoRegla);
}

// "Para medir distancias" and "Definir v\xE9rtices" are one group: pressing one raises the
// other (the ruler ends, the points window hides); either may be raised alone.
TEST_F(BotonesEditor3D, ReglaYCoordenadasNuncaJuntas) {
    // Relies on the points window already existing: the first step reads it after pressing only
    // the ruler, and the pointer is used without a check.
    const auto coordenadas = [this] { return ventana->findChild<TforVentanaCoordenadasPuntos*>()->isVisible(); };
    // Each step starts from the state left by the one before, so the order is part of the test.
    // The ruler goes down, the points button replaces it and the ruler replaces that in turn;
    // pressing the ruler again raises it with nothing else down, and the points button is then
    // lowered and raised alone.
    struct Paso {
        const char* boton;
        bool regla, puntos;   // down afterwards
    } pasos[] = {{"btnRegla", true, false},        {"btnCoordenadas", false, true}, {"btnRegla", true, false},
                 {"btnRegla", false, false},       {"btnCoordenadas", false, true}, {"btnCoordenadas", false, false}};
    for (const Paso& p : pasos) {
        SCOPED_TRACE(p.boton);
        editor->dameAccion(p.boton)->trigger();
        QTest::qWait(10);
        EXPECT_EQ(marcado("btnRegla"), p.regla);
        EXPECT_EQ(e().modoRegla, p.regla);
        EXPECT_EQ(marcado("btnCoordenadas"), p.puntos);
        EXPECT_EQ(coordenadas(), p.puntos);
    }
}

// "Obtener Imagen del Edificio" asks the file with the JPEG filter chosen.
TEST_F(BotonesEditor3D, ImagenConFiltroJPEG) {
    QString filtro;
    // The timer must be set before the trigger, because the file dialog blocks there in its own
    // event loop; the timer fires inside that loop, when the dialog is the active modal widget.
    // reject() closes it without choosing a file and lets the trigger return. An ASSERT in here
    // leaves only the lambda, but the filter would then stay empty and the check at the end would
    // fail.
    QTimer::singleShot(0, [&filtro] {
        auto* dialogo = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialogo, nullptr);
        filtro = dialogo->selectedNameFilter();
        dialogo->reject();
    });
    control("popImagen/Obtener Imagen del Edificio")->trigger();
    EXPECT_TRUE(filtro.startsWith("JPEG")) << filtro.toStdString();
}

// The boxes follow the pointer: over the roof the height of the roof, off the building the
// floor's level; a "Dibujar Vértices" drag changes X and Y every second move, never Z.
TEST_F(BotonesEditor3D, CoordenadasBajoElPuntero) {
    QWidget* vtk = editor->dameVista().dameVistaVTK();
    auto caja = [this](const char* nombre) { return editor->dameBarraEstado().findChild<QLineEdit*>(nombre)->text(); };
    // A move as the window system delivers it, the left button held or not.
    auto mover = [vtk](QPoint p, Qt::MouseButtons botones = Qt::NoButton) {
        // The event names no button as its cause, since a move presses nothing; the buttons held
        // go in the next argument, and that is what makes it a drag. sendEvent() delivers it at
        // once, so the boxes can be read in the next line.
        QMouseEvent evento(QEvent::MouseMove, p, vtk->mapToGlobal(p), Qt::NoButton, botones, Qt::NoModifier);
        QApplication::sendEvent(vtk, &evento);
    };
    // The "0.00" expected further down is the level of the current floor, so this must be 0 for
    // that check to mean anything.
    ASSERT_EQ(e().cotaActual, 0);
    // The point is inside the rooms, seen from above. X and Y allow 0.2 m because the position
    // goes through a whole pixel; Z must exceed 2.5, which shows that the roof was found and not
    // the floor at 0.
    mover(pixelDe(3, 2.5, 0));
    EXPECT_NEAR(caja("stX").toDouble(), 3, 0.2);
    EXPECT_NEAR(caja("stY").toDouble(), 2.5, 0.2);
    EXPECT_GT(caja("stZ").toDouble(), 2.5) << caja("stZ").toStdString();
    mover(pixelDe(-4, -4, 0));
    EXPECT_EQ(caja("stZ"), "0.00");

    editor->dameAccion("btnCrearEspacio")->trigger();
    // Starting a space also presses the "btnPoliLinea" button, and the drag below depends on that
    // mode.
    ASSERT_TRUE(marcado("btnPoliLinea"));
    const QString z = caja("stZ");
    QTest::mousePress(vtk, Qt::LeftButton, Qt::NoModifier, pixelDe(-4, -4, 0));
    ASSERT_TRUE(e().botonPulsado);
    // First move of the drag: the pointer is now at X = -2 but the box must still say -4. The
    // second move, to (-2, -3), updates both boxes, and the third, to (-1, -1), is skipped again,
    // so X stays at -2.
    mover(pixelDe(-2, -4, 0), Qt::LeftButton);
    EXPECT_NEAR(caja("stX").toDouble(), -4, 0.2);
    mover(pixelDe(-2, -3, 0), Qt::LeftButton);
    EXPECT_NEAR(caja("stX").toDouble(), -2, 0.2);
    EXPECT_NEAR(caja("stY").toDouble(), -3, 0.2);
    EXPECT_EQ(caja("stZ"), z);
    mover(pixelDe(-1, -1, 0), Qt::LeftButton);
    EXPECT_NEAR(caja("stX").toDouble(), -2, 0.2);
    QTest::mouseRelease(vtk, Qt::LeftButton, Qt::NoModifier, pixelDe(-1, -1, 0));
    editor->fin();
}

// A 3D auxiliary line: "Ocultar Esferas" takes its end spheres away and "Mostrar Esferas"
// brings them back; the lock of a turned building removes the lines and unlocking draws
// them again.
TEST_F(BotonesEditor3D, LineasAuxiliaresConEsferasYBloqueo) {
    // Answers the question about the heights of the two ends in code: the line rises from 0 to 2
    // as it goes from (-3, -3) to (-3, -1).
    editor->dameLineas().ponPedirCotas([](float& a, float& b) {
        a = 0;
        b = 2;
        return true;
    });
    editor->dameAccion("btnLineaCumbre")->trigger();
    teclear(-3, -3);
    teclear(-3, -1);
    editor->fin();
    bdLineas* lista = dameBdLineas();
    ASSERT_GT(lista->dameNumeroHijos(), 0);
    // The line just drawn is taken to be the last child, at index count minus 1; the check above
    // keeps that index from being -1 on an empty list. Its name is the key to its actors from here
    // on.
    const std::string nombre = lista->dameHijo(lista->dameNumeroHijos() - 1)->dameNombre();
    ASSERT_NE(editor->dameLineas().dameActores(nombre), nullptr);

    editor->dameAccion("btnCrearCubiertas")->trigger();
    // The spheres must be seen with the roof tool on before they are hidden, or their absence
    // afterwards would prove nothing.
    ASSERT_TRUE(editor->dameLineas().dameActores(nombre)->extremosVisibles());
    editor->dameAccion("btnEsferas")->trigger();
    EXPECT_FALSE(editor->dameLineas().dameActores(nombre)->extremosVisibles());
    EXPECT_TRUE(editor->dameLineas().dameExtremosVisibles().empty());
    editor->dameAccion("btnEsferas")->trigger();
    EXPECT_TRUE(editor->dameLineas().dameActores(nombre)->extremosVisibles());
    editor->fin();

    // Locking removes the line's actors, so they are asked for by name after each step; a pointer
    // kept from before the lock must not be used after it.
    editor->deshabilitarEdicion();
    EXPECT_FALSE(editor->dameAccion("btnCrearPlanta")->isEnabled());
    EXPECT_EQ(editor->dameLineas().dameActores(nombre), nullptr);
    editor->habilitarEdicion();
    EXPECT_TRUE(editor->dameAccion("btnCrearPlanta")->isEnabled());
    ASSERT_NE(editor->dameLineas().dameActores(nombre), nullptr);
    EXPECT_NE(editor->dameLineas().dameActores(nombre)->dameActorLinea(), nullptr);
}

// "Eliminar" of an auxiliary line's menu asks first: "No" keeps the line, "S\xED" deletes it.
TEST_F(BotonesEditor3D, EliminarLineaPreguntaAntes) {
    editor->dameAccion("btnLinea")->trigger();
    teclear(-4, -3);
    teclear(-1, -3);
    editor->fin();
    bdLineas* lista = dameBdLineas();
    const std::string nombre = lista->dameHijo(lista->dameNumeroHijos() - 1)->dameNombre();
    // "No" has to come first, because "Yes" deletes the line and there would be nothing left to
    // click on.
    for (const bool si : {false, true}) {
        SCOPED_TRACE(si);
        // The line runs from X = -4 to X = -1 at Y = -3, so X = -2.5 is its middle and the click
        // falls on it.
        QTest::mouseClick(editor->dameVista().dameVistaVTK(), Qt::RightButton, Qt::NoModifier, pixelDe(-2.5, -3, 0));
        QMenu* menu = editor->dameMenu("PopupMenu2");
        ASSERT_NE(menu, nullptr);
        menu->hide();
        QAction* eliminar = nullptr;
        // The menu holds a submenu captioned with the line's name, and "Eliminar" is looked for
        // inside that one only, so the entry of another element under the pointer is not taken by
        // mistake.
        for (QAction* a : menu->actions())
            if (a->menu() && desdeUnicode(a->text()) == nombre)
                for (QAction* h : a->menu()->actions())
                    if (h->text() == "Eliminar") eliminar = h;
        ASSERT_NE(eliminar, nullptr);
        // Cleared in each round so that exactly one message can be required; the answer is queued
        // after that and before the trigger, which asks for it straight away.
        guion.vaciar();
        guion.encolarRespuesta(si);
        eliminar->trigger();
        ASSERT_EQ(guion.numeroMensajes(), 1u);
        EXPECT_EQ(guion.ultimoMensaje().texto, "\xBF" "Est\xE1 seguro de que desea eliminar la  " + nombre + "?");
        EXPECT_EQ(guion.ultimoMensaje().titulo, "Confirmaci\xF3n");
        // Compares two truths: with "No" the line is still found, so null is false and equals si;
        // with "Yes" it is gone and both are true.
        EXPECT_EQ(lista->buscarPorNombre(nombre) == nullptr, si);
    }
}

}  // namespace
