// The 3D editor's commands as a user meets them in the main window on a real display
// (Xvfb) with the example: a picked point shown in the point-coordinates window, the
// window, shade and auxiliary-line tools' guards and prompts, the window tool's sub-modes
// and free rotation, the drawing tools' menu by state, "Nuevo Elemento" and "Fin" on a
// dividing line, and the vertex tools on a floor being drawn.
#include "zendamain/qt/tests3d/VentanaConEditor.h"
#include "common/Cambios.h"
#include "editor2d/TforVentanaCoordenadasPuntos.h"
#include "editor3d/nucleo/VentanasEditor.h"
#include "model/Edificio.h"
#include "model/Espacio.h"
#include "model/Muro.h"
#include "model/Planta.h"
#include "model/PoliLinea.h"
#include "model/Poligono.h"
#include "model/bdPoliLineas.h"
#include "model/bdPoligonos.h"
#include "platform/qt/TextoQt.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QStatusBar>

#include <algorithm>
#include <cmath>
#include <functional>

namespace {

using namespace prueba;

class ComandosEditor3D : public VentanaConEditor {
protected:
    void SetUp() override {
        VentanaConEditor::SetUp();
        if (HasFatalFailure()) return;
        abrir3D();
        editor->dameAccion("PVPlanta")->trigger();
        editor->dameEscena().dameRenderer()->GetActiveCamera()->Zoom(3);
        render();
        editor->ponDialogoPlanta([](Planta& p) {
            p.ponTexto("Z", "3");
            return true;
        });
    }
    TforVentanaCoordenadasPuntos& coordenadas() { return *ventana->findChild<TforVentanaCoordenadasPuntos*>(); }
    std::string texto(const char* caja) { return desdeUnicode(coordenadas().findChild<QLineEdit*>(caja)->text()); }
    void teclear(float x, float y) {
        editor->VentanaVisualizacionMouseDown(BotonRaton::izquierdo, coordenadaTecleada(x), coordenadaTecleada(y), false);
    }
    std::string estado() { return desdeUnicode(editor->dameBarraEstado().currentMessage()); }
    QAction* item(const char* menu, const char* nombre) { return editor->dameMenu(menu)->findChild<QAction*>(nombre); }
    // The items the drawing tools' menu shows as it opens, separators left out; a checked
    // one marked with '*'.
    std::string itemsMenuDerecho() {
        editor->PopupDerechoPopup();
        std::string items;
        for (QAction* a : editor->dameMenu("PopupDerecho")->actions())
            if (a->isVisible() && !a->isSeparator())
                items += (items.empty() ? "" : "|") + desdeUnicode(a->text()) + (a->isChecked() ? "*" : "");
        return items;
    }
};

// A point picked in the scene shows in the coordinates window, shown or not: always as the
// base of offsets, in the typed boxes unless "Relativas" is checked. A typed point leaves
// the window as it is; a press on the background off the floor's plane shows nothing.
TEST_F(ComandosEditor3D, PuntoElegidoEnLaVentanaDeCoordenadas) {
    struct Caso {
        const char* nombre;
        bool relativas, mostrada;
        std::function<void()> pulsar;
        const char *x, *y, *xr, *yr;   // null: about the point (-3, -2) of the ground
    };
    const Caso casos[] = {
        {"absolutas, ventana oculta", false, false, [this] {
             QTest::mouseClick(editor->dameVista().dameVistaVTK(), Qt::LeftButton, {}, pixelDe(-3, -2, 0));
         }, nullptr, nullptr, nullptr, nullptr},
        {"relativas, ventana abierta", true, true, [this] {
             QTest::mouseClick(editor->dameVista().dameVistaVTK(), Qt::LeftButton, {}, pixelDe(-3, -2, 0));
         }, "9.99", "9.99", nullptr, nullptr},
        {"un punto tecleado no se muestra", false, true, [this] { teclear(7, 8); }, "9.99", "9.99", "9.99", "9.99"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        editor->dameAccion("btnCoordenadas")->setChecked(c.mostrada);
        EXPECT_EQ(coordenadas().isVisible(), c.mostrada);
        auto* relativas = coordenadas().findChild<QCheckBox*>("chkRelativas");
        if (relativas->isChecked() != c.relativas) relativas->click();
        for (const char* caja : {"edtX", "edtY", "edtXR", "edtYR"}) coordenadas().findChild<QLineEdit*>(caja)->setText("9.99");
        c.pulsar();
        const std::pair<const char*, const char*> cajas[] = {{"edtX", c.x}, {"edtY", c.y}, {"edtXR", c.xr}, {"edtYR", c.yr}};
        for (int i = 0; i < 4; ++i) {
            SCOPED_TRACE(cajas[i].first);
            if (cajas[i].second) {
                EXPECT_EQ(texto(cajas[i].first), cajas[i].second);
            } else {
                EXPECT_NEAR(std::stod(texto(cajas[i].first)), i % 2 == 0 ? -3 : -2, 0.1);
            }
        }
    }
}

// Each tool's command against the state it finds: the guard's box, or the tool on with its
// prompt and the project marked changed; the 2D line needs a current floor, the 3D one not.
TEST_F(ComandosEditor3D, GuardasYAvisosDeVentanasSombrasYLineas) {
    const std::string planta = "Termine de crear la Planta antes de crear ", espacio = "Termine de crear el Espacio antes de crear ";
    const char* const lineaPlanta = "Termine de crear la Planta antes de crear un nuevo Espacio";
    const char* const lineaEspacio = "Termine de crear el Espacio antes de crear una nueva Planta";
    const char* const avisoVentana = "Creando Ventanas. Pulse el rat\xF3n en el comienzo de la misma y lev\xE1ntelo al final";
    const char* const avisoSombra =
        "Creando Sombras Lejanas. Pulse el bot\xF3n izquierdo del rat\xF3n en el primer extremo, y su\xE9ltelo en el segundo";
    const char* const avisoLinea = "Creando L\xEDnea Auxiliar. Pulse el rat\xF3n para definir cada extremo de la l\xEDnea";
    const char* const avisoLinea3D =
        "Creando Linea Auxiliar 3D. Pulse el rat\xF3n para definir cada extremo de la l\xEDnea. Luego introduzca las cotas";
    enum class Antes { nada, planta, espacio, sinPlanta };
    struct Caso {
        const char* boton;
        Antes antes;
        std::string mensaje, titulo;   // empty: none
        bool encendida;
        const char* aviso;             // the status bar afterwards (null: not checked)
        bool cambios;
    };
    const Caso casos[] = {
        {"btnCrearVentana", Antes::planta, planta + "una Ventana", "Informaci\xF3n", false, nullptr, false},
        {"btnCrearVentana", Antes::espacio, espacio + "una Ventana", "Informaci\xF3n", false, nullptr, false},
        {"btnCrearVentana", Antes::nada, "", "", true, avisoVentana, true},
        {"btnSombra", Antes::planta, planta + "Sombras", "Informaci\xF3n", false, nullptr, false},
        {"btnSombra", Antes::espacio, espacio + "Sombras", "Informaci\xF3n", false, nullptr, false},
        {"btnSombra", Antes::nada, "", "", true, avisoSombra, true},
        {"btnLinea", Antes::planta, lineaPlanta, "Informaci\xF3n", false, nullptr, false},
        {"btnLinea", Antes::espacio, lineaEspacio, "Informaci\xF3n", false, nullptr, false},
        {"btnLinea", Antes::sinPlanta, "Debe seleccionar una planta antes de crear L\xEDneas Auxiliares", "Error", false,
         nullptr, true},
        {"btnLinea", Antes::nada, "", "", true, avisoLinea, true},
        {"btnLineaCumbre", Antes::planta, lineaPlanta, "Informaci\xF3n", false, nullptr, false},
        {"btnLineaCumbre", Antes::espacio, lineaEspacio, "Informaci\xF3n", false, nullptr, false},
        {"btnLineaCumbre", Antes::sinPlanta, "", "", true, avisoLinea3D, true},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.boton) + " / " + std::to_string(static_cast<int>(c.antes)));
        editor->fin();
        editor->cbListaPlantasChange("P01");
        ASSERT_EQ(editor->dameEstado().plantaActual, "P01");
        if (c.antes == Antes::planta) editor->dameAccion("btnCrearPlanta")->trigger();
        if (c.antes == Antes::espacio) editor->dameAccion("btnCrearEspacio")->trigger();
        if (c.antes == Antes::sinPlanta) editor->dameEstado().plantaActual.clear();
        guion.vaciar();
        dameCambios().ponBooleano("Cambios", 0);
        editor->dameAccion(c.boton)->trigger();
        if (c.mensaje.empty()) {
            EXPECT_EQ(guion.numeroMensajes(), 0u) << textosMensajes();
        } else {
            ASSERT_EQ(guion.numeroMensajes(), 1u) << textosMensajes();
            EXPECT_EQ(guion.ultimoMensaje().texto, c.mensaje);
            EXPECT_EQ(guion.ultimoMensaje().titulo, c.titulo);
        }
        EXPECT_EQ(editor->dameAccion(c.boton)->isChecked(), c.encendida);
        if (c.aviso) {
            EXPECT_EQ(estado(), c.aviso);
        }
        EXPECT_EQ(dameCambios().dameCambio("Cambios") != 0, c.cambios);
        // A refused tool leaves the floor or space being drawn as it was.
        if (c.antes == Antes::planta) {
            EXPECT_TRUE(editor->dameEstado().modoCrearPlanta);
        }
        if (c.antes == Antes::espacio) {
            EXPECT_TRUE(editor->dameEstado().modoCrearEspacio);
        }
    }
    // A second click ends a tool that is on, without marking the project.
    editor->cbListaPlantasChange("P01");
    for (const char* boton : {"btnCrearVentana", "btnSombra", "btnLinea", "btnLineaCumbre"}) {
        SCOPED_TRACE(boton);
        editor->fin();
        editor->dameAccion(boton)->trigger();
        ASSERT_TRUE(editor->dameAccion(boton)->isChecked());
        dameCambios().ponBooleano("Cambios", 0);
        editor->dameAccion(boton)->trigger();
        EXPECT_FALSE(editor->dameAccion(boton)->isChecked());
        EXPECT_EQ(estado(), " ");
        EXPECT_EQ(dameCambios().dameCambio("Cambios"), 0);
    }
    // The two line tools exclude each other; the shade tool ends the window tool.
    const std::pair<const char*, const char*> excluye[] = {
        {"btnLinea", "btnLineaCumbre"}, {"btnLineaCumbre", "btnLinea"}, {"btnCrearVentana", "btnSombra"}};
    for (auto [primero, segundo] : excluye) {
        SCOPED_TRACE(std::string(primero) + " > " + segundo);
        editor->fin();
        editor->dameAccion(primero)->trigger();
        editor->dameAccion(segundo)->trigger();
        EXPECT_TRUE(editor->dameAccion(segundo)->isChecked());
        EXPECT_FALSE(editor->dameAccion(primero)->isChecked());
    }
    EXPECT_FALSE(editor->dameEstado().modoVentana);
}

// The window tool started while "Movimiento Libre" is pressed takes the next drag (free
// rotation ends); "Seleccionar espacio" keeps the button down but makes no window, a
// click on the button starts it again; "Definir Ventana" and the menu's "Fin".
TEST_F(ComandosEditor3D, HerramientaDeVentanas) {
    QWidget* vtk = editor->dameVista().dameVistaVTK();
    const EstadoEditor& e = editor->dameEstado();
    Muro* oeste = muroDeVentana("P01", {0, 2});
    ASSERT_NE(oeste, nullptr);
    const int ventanas = oeste->dameNumeroHijos();
    auto arrastrar = [&](double y0, double y1) {
        QTest::mousePress(vtk, Qt::LeftButton, {}, pixelDe(0, y0, 3));
        QTest::mouseRelease(vtk, Qt::LeftButton, {}, pixelDe(0, y1, 3));
        QTest::qWait(20);
    };
    editor->dameAccion("btnTrackball3")->trigger();
    ASSERT_TRUE(e.modoTrackball);
    editor->dameAccion("btnCrearVentana")->trigger();
    EXPECT_FALSE(e.navegando());
    EXPECT_FALSE(editor->dameAccion("btnTrackball3")->isChecked());
    EXPECT_TRUE(e.modoVentana);
    arrastrar(1, 2.5);
    EXPECT_EQ(oeste->dameNumeroHijos(), ventanas + 1) << textosMensajes();

    item("PopupVentanas", "btnSeleccionarEspacio")->trigger();
    EXPECT_FALSE(e.modoVentana);
    EXPECT_TRUE(editor->dameAccion("btnCrearVentana")->isChecked());
    EXPECT_TRUE(item("PopupVentanas", "btnSeleccionarEspacio")->isChecked());
    EXPECT_FALSE(item("PopupVentanas", "btnDefinirVentana")->isChecked());
    arrastrar(3, 4);
    EXPECT_EQ(oeste->dameNumeroHijos(), ventanas + 1);
    // The button clicked in this state starts the tool again.
    editor->dameBarraEstado().showMessage("otro");
    editor->dameAccion("btnCrearVentana")->trigger();
    EXPECT_TRUE(e.modoVentana);
    EXPECT_TRUE(editor->dameAccion("btnCrearVentana")->isChecked());
    EXPECT_TRUE(item("PopupVentanas", "btnDefinirVentana")->isChecked());
    EXPECT_EQ(estado(), "Creando Ventanas. Pulse el rat\xF3n en el comienzo de la misma y lev\xE1ntelo al final");
    item("PopupVentanas", "btnSeleccionarEspacio")->trigger();
    item("PopupVentanas", "btnDefinirVentana")->trigger();
    EXPECT_TRUE(e.modoVentana);
    arrastrar(3, 4);
    EXPECT_EQ(oeste->dameNumeroHijos(), ventanas + 2) << textosMensajes();
    // "Fin" of the window menu: the tool off, the prompt left.
    item("PopupVentanas", "btnFin3")->trigger();
    EXPECT_FALSE(e.modoVentana);
    EXPECT_FALSE(editor->dameAccion("btnCrearVentana")->isChecked());
    EXPECT_EQ(estado(), "Creando Ventanas. Pulse el rat\xF3n en el comienzo de la misma y lev\xE1ntelo al final");
}

// The drawing tools' menu as it opens, by the tool that is on.
TEST_F(ComandosEditor3D, MenuDerechoSegunLaHerramienta) {
    editor->dameAccion("btnHacha")->setVisible(true);
    const std::string camara = "Definir Puntos*|Zoom|Desplazar|Vista en Planta|Mostrar Planta Seleccionada";
    struct Caso {
        const char* boton;
        std::string items;
    };
    const Caso casos[] = {
        {"btnCrearPlanta", "Nuevo Elemento|" + camara + "|Fin"},
        {"btnCrearEspacio", "Nuevo Elemento|" + camara + "|Fin"},
        {"btnLinea", camara + "|Fin"},
        {"btnCrearCubiertas", "Nuevo Elemento|" + camara + "|Tipo de Elemento|Fin"},
        {"btnHacha", "Nuevo Elemento|" + camara + "|Fin"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.boton);
        editor->fin();
        editor->cbListaPlantasChange("P01");
        editor->dameAccion(c.boton)->trigger();
        ASSERT_TRUE(editor->dameAccion(c.boton)->isChecked()) << textosMensajes();
        EXPECT_EQ(itemsMenuDerecho(), c.items);
    }
    // A camera mode chosen in the menu is the one checked.
    for (QAction* a : editor->dameMenu("PopupDerecho")->actions())
        if (a->text() == "Zoom") a->trigger();
    EXPECT_EQ(itemsMenuDerecho(), "Nuevo Elemento|Definir Puntos|Zoom*|Desplazar|Vista en Planta|"
                                  "Mostrar Planta Seleccionada|Fin");
}

// A dividing line left open: "Nuevo Elemento" closes it and applies it (here refused with
// the split's own message: its end is off the outline), the tool stays and the next point
// starts a new line; "Fin" does the same and ends the tool. A line completed by its last
// point was applied then and is not applied again.
TEST_F(ComandosEditor3D, NuevoElementoYFinCierranLaLineaDeDivision) {
    editor->dameAccion("btnHacha")->setVisible(true);
    const EstadoEditor& e = editor->dameEstado();
    Planta* p01 = dynamic_cast<Planta*>(Edificio::dameInstanciaExistente()->buscarPorNombre("P01"));
    const int espacios = p01->dameNumeroHijos();
    bdPoliLineas* lineas = dameBdPoliLineas();
    auto ultima = [&] { return dynamic_cast<PoliLinea*>(lineas->dameHijo(lineas->dameNumeroHijos() - 1)); };
    struct Caso {
        const char* nombre;
        std::function<void()> terminar;
        bool herramienta;   // still on afterwards
    };
    const Caso casos[] = {
        {"Nuevo Elemento", [this] { item("PopupDerecho", "btnNuevoElemento")->trigger(); }, true},
        {"Fin", [this] { item("PopupDerecho", "btnFin")->trigger(); }, false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        editor->fin();
        editor->dameAccion("btnHacha")->trigger();
        ASSERT_TRUE(e.modoDividirEspacios);
        teclear(3, 0.2f);
        teclear(3, 2.5f);
        PoliLinea* abierta = ultima();
        ASSERT_TRUE(abierta->estaEnConstruccion());
        guion.vaciar();
        c.terminar();
        EXPECT_FALSE(abierta->estaEnConstruccion());
        EXPECT_EQ(guion.numeroMensajes(), 1u) << textosMensajes();
        EXPECT_EQ(p01->dameNumeroHijos(), espacios);
        EXPECT_EQ(e.modoDividirEspacios, c.herramienta);
        EXPECT_EQ(editor->dameAccion("btnHacha")->isChecked(), c.herramienta);
        if (c.herramienta) {
            teclear(1, 0.2f);
            EXPECT_NE(ultima(), abierta);
            EXPECT_TRUE(ultima()->estaEnConstruccion());
        }
    }
    // Completed by its last point (clear of the window): split once, "Fin" splits nothing more.
    editor->fin();
    editor->dameAccion("btnHacha")->trigger();
    teclear(4.5f, 0.2f);
    teclear(4.5f, 4.8f);
    ASSERT_EQ(p01->dameNumeroHijos(), espacios + 1) << textosMensajes();
    guion.vaciar();
    item("PopupDerecho", "btnFin")->trigger();
    EXPECT_EQ(p01->dameNumeroHijos(), espacios + 1);
    EXPECT_EQ(guion.numeroMensajes(), 0u) << textosMensajes();
    EXPECT_FALSE(e.modoDividirEspacios);
}

// A dividing line whose last point is typed off the outline but lands on the end of an
// auxiliary line standing on it (a point of another reference) stays open; "Nuevo Elemento"
// or "Fin" closes it and splits the room along it: two pieces whose floor areas add up to
// the room's, the line's end on the outline, the project marked changed, no message.
TEST_F(ComandosEditor3D, NuevoElementoYFinDividenPorLaLineaAbierta) {
    editor->dameAccion("btnHacha")->setVisible(true);
    const EstadoEditor& e = editor->dameEstado();
    Planta* p01 = dynamic_cast<Planta*>(Edificio::dameInstanciaExistente()->buscarPorNombre("P01"));
    ASSERT_NE(p01, nullptr);
    bdPoliLineas* lineas = dameBdPoliLineas();
    auto ultima = [&] { return dynamic_cast<PoliLinea*>(lineas->dameHijo(lineas->dameNumeroHijos() - 1)); };
    auto area = [&](const std::string& espacio) {
        auto* s = dynamic_cast<Espacio*>(p01->buscarPorNombre(espacio));
        Poligono* poligono = s ? dameBdPoligonos()->buscarPoligono(s->damePoligono()) : nullptr;
        float a = -1;
        if (poligono) poligono->calcularArea(a);
        return std::fabs(a);
    };
    struct Caso {
        const char* nombre;
        const char* item;
        const char* espacio;   // the room the line crosses, at x
        float x;
        bool herramienta;      // still on afterwards
    };
    // Near the ends of the top edge, 0.4 m off it is off the outline.
    const Caso casos[] = {
        {"Nuevo Elemento", "btnNuevoElemento", "P01_E01", 1, true},
        {"Fin", "btnFin", "P01_E02", 9, false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        // An auxiliary line from the top edge (x, 5) outwards.
        editor->fin();
        editor->cbListaPlantasChange("P01");
        editor->dameAccion("btnLinea")->trigger();
        teclear(c.x, 5);
        teclear(c.x, 7);
        editor->fin();
        const int espacios = p01->dameNumeroHijos();
        const double antes = area(c.espacio);
        editor->dameAccion("btnHacha")->trigger();
        ASSERT_TRUE(e.modoDividirEspacios);
        teclear(c.x, 0.1f);   // onto the bottom edge
        teclear(c.x, 4.6f);   // onto the auxiliary line's end
        PoliLinea* linea = ultima();
        ASSERT_EQ(linea->dameNumeroPuntos(), 2);
        EXPECT_TRUE(linea->estaEnConstruccion());
        EXPECT_EQ(p01->dameNumeroHijos(), espacios);
        guion.vaciar();
        dameCambios().ponBooleano("Cambios", 0);
        item("PopupDerecho", c.item)->trigger();
        EXPECT_EQ(guion.numeroMensajes(), 0u) << textosMensajes();
        EXPECT_FALSE(linea->estaEnConstruccion());
        ASSERT_EQ(p01->dameNumeroHijos(), espacios + 1);
        EXPECT_NE(dameCambios().dameCambio("Cambios"), 0);
        EXPECT_FLOAT_EQ(linea->damePunto(1)[1], 5.0f);
        const std::string nuevo = p01->dameHijo(p01->dameNumeroHijos() - 1)->dameNombre();
        EXPECT_NEAR(area(c.espacio) + area(nuevo), antes, 1e-3);
        EXPECT_NEAR(std::min(area(c.espacio), area(nuevo)), 5.0, 1e-3);
        EXPECT_EQ(e.modoDividirEspacios, c.herramienta);
        EXPECT_EQ(editor->dameAccion("btnHacha")->isChecked(), c.herramienta);
    }
}

// "Insertar V\xE9rtice" and "Borrar V\xE9rtices" on the outline of a floor being drawn (a
// 10 x 8 m rectangle typed vertex by vertex): a press on a vertex and a second press put
// a point after it, a press off every vertex waits for one, a point 0.1 m from a vertex is
// refused with its message, a confirmed press on a vertex removes it; each change is
// recomputed into the floor's contour and marks the project changed.
TEST_F(ComandosEditor3D, InsertarYBorrarVerticesDelContorno) {
    const char* const refusado = "El v\xE9rtice definido no se insertar\xE1. Distancia menor de 0,2m a uno ya existente";
    struct Caso {
        const char* nombre;
        const char* boton;
        std::vector<std::pair<float, float>> pulsaciones;
        bool confirmar;
        std::vector<std::pair<float, float>> contorno;   // the floor's contour afterwards
        const char* mensaje;                              // null: none but the question
    };
    const Caso casos[] = {
        {"insertado tras la esquina noreste", "btnInsertarVertice", {{10, 8}, {5, 9}}, false,
         {{0, 0}, {10, 0}, {10, 8}, {5, 9}, {0, 8}}, nullptr},
        {"la primera pulsaci\xF3n lejos de un v\xE9rtice", "btnInsertarVertice", {{7, 7}, {5, 9}}, false,
         {{0, 0}, {10, 0}, {10, 8}, {0, 8}}, nullptr},
        {"a 0,1 m de un v\xE9rtice", "btnInsertarVertice", {{10, 8}, {9.9f, 8}}, false,
         {{0, 0}, {10, 0}, {10, 8}, {0, 8}}, refusado},
        {"esquina noreste borrada", "btnBorrar", {{10, 8}}, true, {{0, 0}, {10, 0}, {0, 8}}, nullptr},
        {"borrado no confirmado", "btnBorrar", {{10, 8}}, false, {{0, 0}, {10, 0}, {10, 8}, {0, 8}}, nullptr},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        editor->fin();
        editor->cbListaPlantasChange("P01");
        editor->dameAccion("btnCrearPlanta")->trigger();
        ASSERT_TRUE(editor->dameEstado().modoCrearPlanta) << textosMensajes();
        for (auto [x, y] : std::vector<std::pair<float, float>>{{0, 0}, {10, 0}, {10, 8}, {0, 8}}) teclear(x, y);
        Planta* planta =
            dynamic_cast<Planta*>(Edificio::dameInstanciaExistente()->buscarPorNombre(editor->dameEstado().plantaActual));
        ASSERT_NE(planta, nullptr);
        ASSERT_EQ(planta->dameContorno().dameNumeroPuntos(), 4);
        editor->dameAccion(c.boton)->trigger();
        guion.vaciar();
        if (c.confirmar) guion.encolarRespuesta(true);
        dameCambios().ponBooleano("Cambios", 0);
        for (auto [x, y] : c.pulsaciones) teclear(x, y);
        const std::size_t preguntas = std::string(c.boton) == "btnBorrar" ? 1 : 0;
        ASSERT_EQ(guion.numeroMensajes(), preguntas + (c.mensaje ? 1 : 0)) << textosMensajes();
        if (c.mensaje) {
            EXPECT_EQ(guion.ultimoMensaje().texto, c.mensaje);
        }
        Coordenadas& contorno = planta->dameContorno();
        ASSERT_EQ(static_cast<std::size_t>(contorno.dameNumeroPuntos()), c.contorno.size());
        for (std::size_t i = 0; i < c.contorno.size(); ++i) {
            EXPECT_NEAR(contorno.dameX(static_cast<int>(i)), c.contorno[i].first, 1e-4) << i;
            EXPECT_NEAR(contorno.dameY(static_cast<int>(i)), c.contorno[i].second, 1e-4) << i;
        }
        EXPECT_EQ(dameCambios().dameCambio("Cambios") != 0, c.contorno.size() != 4);
    }
}

}  // namespace
