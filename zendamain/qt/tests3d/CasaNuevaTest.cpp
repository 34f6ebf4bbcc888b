// A two-storey house described from nothing in the windows on a real display (Xvfb): a new
// project, its locality, a 10 x 8 m floor typed in the point-coordinates window, two rooms,
// walls, the floor copied up, a roof, two south windows of a chosen glazing, saved, read
// back and calculated to a verdict with the bridges the project brought; then a room split
// and two joined with the roof and the ground slab unchanged.
#include "zendamain/qt/EdicionElementos3D.h"
#include "zendamain/qt/TforVentanaDescripcion.h"
#include "zendamain/qt/TforVentanaOpciones.h"
#include "zendamain/qt/TforVentanaUnionEspacios.h"
#include "zendamain/qt/tests3d/VentanaConEditor.h"
#include "climate/Defectos.h"
#include "common/prueba/ArbolEjecucion.h"
#include "editor2d/TforVentanaCoordenadasPuntos.h"
#include "editor2d/TforVentanaPlanta.h"
#include "library/GestorBD.h"
#include "library/Layers.h"
#include "model/EnvolventeHorizontal.h"
#include "model/Espacio.h"
#include "model/Muro.h"
#include "model/tests/AreaEnPlanta.h"
#include "model/Planta.h"
#include "model/bdPoligonos.h"
#include "model/Poligono.h"
#include "editor3d/PlanosEditor3D.h"
#include "app/Plano.h"
#include "model/bdPlanos.h"

#include <QApplication>
#include <QCheckBox>
#include <QCursor>
#include <QListWidget>
#include <QScreen>
#include <QSignalSpy>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QStatusBar>
#include <QTimer>

#include <cmath>
#include <fstream>
#include <set>

namespace {

using namespace prueba;

class CasaNueva : public VentanaConEditor {
protected:
    // The staged programs and data, so that "Calcular" runs the real calculation.
    void crearArbol() override { prueba::prepararArbolEjecucion(base, ZENDA_STAGE, {"HOLVA", "PanoxW"}); }
    TforVentanaCoordenadasPuntos* coordenadas() { return ventana->findChild<TforVentanaCoordenadasPuntos*>(); }
    // A vertex typed in the point-coordinates window and added.
    void teclear(double x, double y) {
        TforVentanaCoordenadasPuntos* c = coordenadas();
        c->findChild<QLineEdit*>("edtX")->setText(QString::number(x, 'f', 2));
        c->findChild<QLineEdit*>("edtY")->setText(QString::number(y, 'f', 2));
        QTest::mouseClick(c->findChild<QPushButton*>("btnAceptar"), Qt::LeftButton);
    }
    void contorno(std::initializer_list<std::pair<double, double>> puntos) {
        for (auto [x, y] : puntos) teclear(x, y);
    }
    Planta* planta(const char* nombre) { return dynamic_cast<Planta*>(Edificio::dameInstanciaExistente()->buscarPorNombre(nombre)); }
    void foto(const char* fichero) {
        render();
        editor->dameVista().dameVistaVTK()->grabFramebuffer().save(QString(ZENDA_TEST_TMP) + "/" + fichero);
    }
    void vistaOblicua() { oblicua({-1, 11, -1, 9, 0, 6}, 30); }
    // The whole screen: the editor with the windows and menus open over it.
    void pantalla(const char* fichero) {
        render();
        QGuiApplication::primaryScreen()->grabWindow(0).save(QString(ZENDA_TEST_TMP) + "/" + fichero);
    }
    // The items a right press shows while the tool in use is on, separators left out; the
    // menu is left open for a picture and closed by the next call.
    std::string itemsDelMenuDerecho() {
        QWidget* vista = editor->dameVista().dameVistaVTK();
        QMenu* menu = editor->dameMenu("PopupDerecho");
        menu->hide();
        QCursor::setPos(vista->mapToGlobal(QPoint(vista->width() / 3, vista->height() / 3)));
        QTest::mouseClick(vista, Qt::RightButton, Qt::NoModifier, QPoint(vista->width() / 3, vista->height() / 3));
        QTest::qWait(50);
        std::string items;
        for (QAction* a : menu->actions())
            if (a->isVisible() && !a->isSeparator()) items += (items.empty() ? "" : "|") + desdeUnicode(a->text());
        return items;
    }
    // "Calcular" pressed, waited for; the lines of the results panel, also kept in `fichero`.
    QStringList calcular(const char* fichero) {
        QSignalSpy fin(ventana.get(), &TforVentanaPrincipal::calculoTerminado);
        ventana->dameBoton("btnCalcular")->trigger();
        EXPECT_TRUE(ventana->calculando());
        EXPECT_TRUE(fin.wait(600000));
        const QStringList lineas = ventana->dameLineasResultados();
        std::ofstream(std::string(ZENDA_TEST_TMP) + "/" + fichero) << lineas.join('\n').toStdString() << "\n";
        return lineas;
    }
    void clicEnPlanta(double x, double y, double z) {
        QTest::mouseClick(editor->dameVista().dameVistaVTK(), Qt::LeftButton, Qt::NoModifier, pixelDe(x, y, z));
        QTest::qWait(20);
    }
};

// Plan areas of the horizontal envelope by class, and their constructions.
struct Horizontal {
    double cubierta = 0, solera = 0, forjados = 0;
    std::set<std::string> construcciones;
};
Horizontal horizontal() {
    Horizontal h;
    Edificio* edificio = Edificio::dameInstanciaExistente();
    for (int i = 0; i < edificio->dameNumeroHijos(); ++i)
        for (int j = 0; j < edificio->dameHijo(i)->dameNumeroHijos(); ++j) {
            ObjetoBase* e = edificio->dameHijo(i)->dameHijo(j);
            for (int k = 0; k < e->dameNumeroHijos(); ++k) {
                auto* s = dynamic_cast<Muro*>(e->dameHijo(k));
                if (!s || !EnvolventeHorizontal::esHorizontal(s)) continue;
                const double a = prueba::areaEnPlanta(s);
                (EnvolventeHorizontal::esTecho(s) && s->dameTipo() != 5 ? h.cubierta
                 : s->dameTipo() == 6                                   ? h.solera
                                                                        : h.forjados) += a;
                std::string c;
                s->dameTexto("Construcci\xF3n", c);
                h.construcciones.insert(c);
            }
        }
    return h;
}

TEST_F(CasaNueva, DescritaEnLasVentanasCalculadaDivididaYUnida) {
    ventana->ponVerificarMeteo([](const std::string&, const std::string&, int) { return true; });
    // "Nuevo" over the example (its opening left it marked changed): close it unsaved.
    guion.encolarRespuesta(true);
    guion.encolarRespuesta(false);
    ventana->dameBoton("btnNuevo")->trigger();
    QTest::qWait(50);
    ASSERT_EQ(Edificio::dameInstanciaExistente()->dameNumeroHijos(), 0) << textosMensajes();
    // The catalogue's constructions are on offer at once.
    EXPECT_GT(ventana->dameProyecto().dameLibreria().dameCerramientos()->dameNumeroHijos(), 20);

    // The locality in the description form.
    auto* descripcion = ventana->findChild<TforVentanaDescripcion*>();
    ASSERT_NE(descripcion, nullptr);
    auto* localidades = descripcion->findChild<QComboBox*>("CBLocalidad");
    localidades->setCurrentIndex(localidades->findText("Madrid"));
    ASSERT_EQ(localidades->currentText(), "Madrid");
    QTest::mouseClick(descripcion->findChild<QPushButton*>("btnAceptar"), Qt::LeftButton);
    std::string zona;
    Edificio::dameInstanciaExistente()->dameTexto("Zona", zona);
    EXPECT_EQ(zona, "D3");

    // The default constructions and glazing chosen in the options dialog from the
    // catalogue's names.
    ventana->dameBoton("btnOpciones")->trigger();
    TforVentanaOpciones& opciones = ventana->dameVentanaOpciones();
    elegirEnOpciones(opciones, {
        {"cbCerramientoPE", "Fachada LP con MW 5 cm y LHD"},
        {"cbConstruccionForjado", "Forjado entre plantas"},
        {"cbComposicionCubiertas", "Cubierta transitable XPS 6 cm"},
        {"cbForjadosTerreno", "Forjado sanitario con XPS 5 cm"},
        {"cbForjadosExteriores", "Forjado al exterior con EPS 6 cm"},
        {"cbParticiones", "Tabique LH sencillo enlucido"},
        {"cbMedianeras", "Medianera LP con MW 4 cm"},
        {"cbTipoVentana", "Madera MB + Doble bajo emisivo 4-16-4"},
    });
    Defectos* d = Defectos::dameInstancia();
    EXPECT_EQ(d->PEConstruccionV, "Fachada LP con MW 5 cm y LHD");
    EXPECT_EQ(d->CUConstruccion, "Cubierta transitable XPS 6 cm");
    EXPECT_EQ(d->VTipo, "Madera MB + Doble bajo emisivo 4-16-4");

    ventana->resize(1600, 1000);
    abrir3D();
    editor->ponDialogoPlanta([](Planta& p) {
        p.ponTexto("AlturaEspacios", "2.7");
        p.ponTexto("AlturaPlanta", "3");
        return true;
    });
    mirarEnPlanta(5, 4, 1.5);
    // "Definir vértices" opens the point-coordinates window; a point picked in the scene
    // shows there.
    editor->dameAccion("btnCoordenadas")->trigger();
    ASSERT_NE(coordenadas(), nullptr);
    ASSERT_TRUE(coordenadas()->isVisible());
    clicEnPlanta(4, 3, 0);
    EXPECT_NEAR(coordenadas()->findChild<QLineEdit*>("edtX")->text().toDouble(), 4, 0.05);
    EXPECT_NEAR(coordenadas()->findChild<QLineEdit*>("edtY")->text().toDouble(), 3, 0.05);
    pantalla("casa_punto_elegido.png");
    // The floor typed there.
    editor->dameAccion("btnCrearPlanta")->trigger();
    contorno({{0, 0}, {10, 0}, {10, 8}});
    foto("casa_dibujando_planta.png");
    // The right-button menu of the floor tool: "Nuevo Elemento", no element kinds.
    EXPECT_EQ(itemsDelMenuDerecho(), "Nuevo Elemento|Definir Puntos|Zoom|Desplazar|Vista en Planta|"
                                     "Mostrar Planta Seleccionada|Fin");
    pantalla("casa_menu_planta.png");
    editor->dameMenu("PopupDerecho")->hide();
    // At 1600 px the pointer's X, Y and Z stay in sight.
    for (const char* caja : {"stX", "stY", "stZ"}) {
        auto* lectura = editor->findChild<QLineEdit*>(caja);
        ASSERT_NE(lectura, nullptr);
        EXPECT_FALSE(lectura->visibleRegion().isEmpty()) << caja;
    }
    editor->window()->grab().save(QString(ZENDA_TEST_TMP) + "/casa_editor_1600.png");
    teclear(0, 8);
    editor->dameAccion("btnCrearPlanta")->trigger();
    Planta* p01 = planta("P01");
    ASSERT_NE(p01, nullptr) << textosMensajes();
    Poligono* contornoP01 = dameBdPoligonos()->buscarPoligono(p01->damePoligono());
    ASSERT_NE(contornoP01, nullptr);
    float area = 0;
    contornoP01->calcularArea(area);
    EXPECT_NEAR(area, 80, 1e-3);

    // Two rooms, west and east: the second started by the menu's "Nuevo Elemento".
    editor->dameAccion("btnCrearEspacio")->trigger();
    contorno({{0, 0}, {5, 0}, {5, 8}, {0, 8}});
    editor->dameMenu("PopupDerecho")->findChild<QAction*>("btnNuevoElemento")->trigger();
    contorno({{5, 0}, {10, 0}, {10, 8}, {5, 8}});
    editor->dameAccion("btnCrearEspacio")->trigger();
    ASSERT_EQ(p01->dameNumeroHijos(), 2) << textosMensajes();
    editor->dameAccion("btnCoordenadas")->trigger();
    EXPECT_FALSE(coordenadas()->isVisible());
    editor->dameAccion("btnCrearMuros")->trigger();
    editor->dameAccion("ToolButton8")->trigger();
    // The same menu of the singular-element tool: the element kinds too.
    editor->dameAccion("btnCrearCubiertas")->trigger();
    EXPECT_EQ(itemsDelMenuDerecho(), "Nuevo Elemento|Definir Puntos|Zoom|Desplazar|Vista en Planta|"
                                     "Mostrar Planta Seleccionada|Tipo de Elemento|Fin");
    pantalla("casa_menu_cerramientos.png");
    editor->dameMenu("PopupDerecho")->hide();
    editor->dameAccion("btnCrearCubiertas")->trigger();
    EXPECT_FALSE(editor->dameEstado().modoCerramientoSingular);

    // Two windows on the south wall of the ground floor, dragged in plan (the copy above
    // takes them too); the window menu's "Fin" ends the tool.
    QWidget* vista = editor->dameVista().dameVistaVTK();
    ASSERT_EQ(editor->dameEstado().plantaActual, "P01");
    mirarEnPlanta(5, 0, 2);
    editor->dameAccion("btnCrearVentana")->trigger();
    ASSERT_TRUE(editor->dameEstado().modoVentana) << textosMensajes();
    for (auto [x0, x1] : {std::pair{1.0, 3.5}, {6.0, 8.5}}) {
        QTest::mousePress(vista, Qt::LeftButton, {}, pixelDe(x0, 0, p01->dameZ()));
        QTest::mouseRelease(vista, Qt::LeftButton, {}, pixelDe(x1, 0, p01->dameZ()));
        QTest::qWait(20);
    }
    editor->dameMenu("PopupVentanas")->findChild<QAction*>("btnFin3")->trigger();
    EXPECT_FALSE(editor->dameAccion("btnCrearVentana")->isChecked());
    int ventanas = 0;
    for (int i = 0; i < p01->dameNumeroHijos(); ++i)
        for (int j = 0; j < p01->dameHijo(i)->dameNumeroHijos(); ++j)
            for (int k = 0; k < p01->dameHijo(i)->dameHijo(j)->dameNumeroHijos(); ++k) {
                ObjetoBase* v = p01->dameHijo(i)->dameHijo(j)->dameHijo(k);
                ++ventanas;
                std::string hueco;
                v->dameTexto("Hueco", hueco);
                EXPECT_EQ(hueco, d->VTipo);
            }
    EXPECT_EQ(ventanas, 2) << textosMensajes();
    // The floor copied up with its rooms through the real floor dialog.
    editor->ponDialogoPlanta([this](Planta& p) { return dialogoPlantaNueva(p, ventana.get()); });
    bool dialogoVisto = false;
    QTimer::singleShot(200, [&] {
        auto* dialogo = qobject_cast<TforVentanaPlanta*>(QApplication::activeModalWidget());
        if (!dialogo) return;
        dialogoVisto = true;
        for (const char* lista : {"cbPlantaAnterior", "cbPlanta"}) {
            auto* c = dialogo->findChild<QComboBox*>(lista);
            c->setCurrentIndex(c->findText("P01"));
        }
        QTest::mouseClick(dialogo->findChild<QCheckBox*>("cbEspacio"), Qt::LeftButton);
        QTest::mouseClick(dialogo->findChild<QPushButton*>("btnAceptar"), Qt::LeftButton);
    });
    editor->dameAccion("btnCrearPlanta")->trigger();
    ASSERT_TRUE(dialogoVisto);
    Planta* p02 = planta("P02");
    ASSERT_NE(p02, nullptr) << textosMensajes();
    ASSERT_EQ(p02->dameNumeroHijos(), 2);

    // The roof: "Techo" > "Exterior" equal to each room of the upper floor.
    editor->dameListaPlantas().setCurrentText("P02");
    mirarEnPlanta(5, 4, 1.5);
    editor->dameAccion("btnForjados")->trigger();
    editor->dameMenu("PopupForjados")->findChild<QAction*>("btnTechoExt")->trigger();
    for (double x : {2.5, 7.5}) clicEnPlanta(x, 4, p02->dameZ());
    editor->dameMenu("PopupForjados")->actions().last()->trigger();
    EXPECT_FALSE(editor->dameEstado().modoForjado);
    for (int i = 0; i < p02->dameNumeroHijos(); ++i) {
        auto* e = dynamic_cast<Espacio*>(p02->dameHijo(i));
        ASSERT_NE(e->dameTecho(), nullptr) << e->dameNombre() << textosMensajes();
    }

    vistaOblicua();
    foto("casa_terminada.png");

    // Saved, read back, and "Calcular" to the verdict the window shows.
    const std::string guardado = base + "/Datos/CasaNueva.CTE";
    ventana->ponElegirFichero([guardado](bool) { return guardado; });
    ASSERT_TRUE(ventana->guardarComo()) << textosMensajes();
    guion.encolarRespuestaConCancelar(PuertoUI::Respuesta::no);
    ASSERT_TRUE(ventana->abrirProyecto(guardado)) << textosMensajes();
    const Horizontal antes = horizontal();
    EXPECT_NEAR(antes.cubierta, 80, 1e-2);
    EXPECT_NEAR(antes.solera, 80, 1e-2);
    EXPECT_NEAR(antes.forjados, 80, 1e-2);
    const QStringList calculada = calcular("casa_nueva_calculo.txt");
    ASSERT_EQ(calculada.size(), 4) << calculada.join('\n').toStdString() << textosMensajes();
    EXPECT_EQ(calculada[3], "Veredicto: CUMPLE") << calculada.join('\n').toStdString();
    ventana->grab().save(QString(ZENDA_TEST_TMP) + "/casa_veredicto.png");

    // A room of the upper floor split by "Dividir Espacios" along typed points, beside its
    // window (a cut through one is refused), the two of the ground floor joined in the
    // "Unir Espacios" window.
    abrir3D();
    editor->dameListaPlantas().setCurrentText("P02");
    ASSERT_EQ(editor->dameEstado().plantaActual, "P02");
    editor->dameAccion("btnCoordenadas")->trigger();
    ASSERT_TRUE(coordenadas()->isVisible());
    editor->dameAccion("btnHacha")->trigger();
    ASSERT_TRUE(editor->dameEstado().modoDividirEspacios) << textosMensajes();
    contorno({{4, 0}, {4, 8}});
    editor->dameAccion("btnHacha")->trigger();
    ASSERT_EQ(planta("P02")->dameNumeroHijos(), 3) << textosMensajes();
    editor->dameAccion("btnCoordenadas")->trigger();
    editor->dameAccion("btnUnirEspacios")->trigger();
    TforVentanaUnionEspacios& union_ = ventana->dameVentanaUnion();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&union_));
    const std::string oeste = planta("P01")->dameHijo(0)->dameNombre(), este = planta("P01")->dameHijo(1)->dameNombre();
    for (const std::string& n : {oeste, este}) dobleClic(union_.dameArbol(), buscar(union_.dameArbol(), n));
    ASSERT_EQ(union_.dameLista().count(), 2);
    guion.encolarRespuesta(true);   // "Está a punto de unir espacios..."
    guion.encolarRespuesta(true);
    QTest::mouseClick(union_.findChild<QPushButton*>("btnAceptar"), Qt::LeftButton);
    ASSERT_EQ(planta("P01")->dameNumeroHijos(), 1) << textosMensajes();
    const Horizontal despues = horizontal();
    EXPECT_NEAR(despues.cubierta, antes.cubierta, 1e-2);
    EXPECT_NEAR(despues.solera, antes.solera, 1e-2);
    EXPECT_NEAR(despues.forjados, antes.forjados, 1e-2);
    EXPECT_EQ(despues.construcciones, antes.construcciones);
    vistaOblicua();
    foto("casa_dividida_y_unida.png");
    // Calculated again: the same envelope, the same verdict.
    const QStringList otra = calcular("casa_dividida_y_unida_calculo.txt");
    ASSERT_EQ(otra.size(), 4) << otra.join('\n').toStdString() << textosMensajes();
    EXPECT_EQ(otra[3], "Veredicto: CUMPLE") << otra.join('\n').toStdString();
}

// A plan drawing in millimetres, written here: the outline of a 10 x 8 m house whose
// lower-left corner stands at (30, 20) m, and its partition.
std::string planoDXF() {
    auto g = [](int codigo, const std::string& valor) { return std::to_string(codigo) + "\n" + valor + "\n"; };
    std::string s = g(0, "SECTION") + g(2, "HEADER") + g(9, "$EXTMAX") + g(10, "40000") + g(20, "28000") + g(0, "ENDSEC");
    s += g(0, "SECTION") + g(2, "TABLES") + g(0, "TABLE") + g(2, "LAYER") + g(0, "LAYER") + g(2, "MUROS") +
         g(0, "ENDTAB") + g(0, "ENDSEC");
    s += g(0, "SECTION") + g(2, "ENTITIES");
    s += g(0, "LWPOLYLINE") + g(8, "MUROS") + g(90, "4") + g(70, "1");
    for (auto [x, y] : {std::pair{30000, 20000}, {40000, 20000}, {40000, 28000}, {30000, 28000}})
        s += g(10, std::to_string(x)) + g(20, std::to_string(y));
    s += g(0, "LINE") + g(8, "MUROS") + g(10, "35000") + g(20, "20000") + g(11, "35000") + g(21, "28000");
    return s + g(0, "ENDSEC") + g(0, "EOF");
}

// A floor traced over the drawing with the mouse, each click a few centimetres off its
// corner: the drawing stays at its own coordinates and the floor's vertices are the
// drawing's within a millimetre.
TEST_F(CasaNueva, PlantaCalcadaSobreUnDXF) {
    const std::string ruta = std::string(ZENDA_TEST_TMP) + "/casa.dxf";
    std::ofstream(ruta, std::ios::binary) << planoDXF();
    abrir3D();
    PlanosEditor3D::Dialogos& dialogos = editor->damePlanos().dameDialogos();
    dialogos.elegirFichero = [ruta] { return ruta; };
    dialogos.pedirUnidad = [] { return 0.001f; };
    dialogos.elegirCapas = [](std::vector<std::string>& capas) { capas = {"MUROS"}; };
    editor->damePlanos().cargarPlano();
    ASSERT_TRUE(editor->damePlanos().planoCargado()) << textosMensajes();
    // The drawing stays where it was drawn: its lines in plan coordinates are its own.
    auto* plano = dynamic_cast<Plano*>(dameBdPlanos()->buscarPorNombre(editor->damePlanos().damePlanoActual()));
    ASSERT_NE(plano, nullptr);
    const std::vector<TrazoPlano> trazos = editor->damePlanos().dameActores(*plano)->dameTrazos();
    ASSERT_EQ(trazos.size(), 5u);
    EXPECT_NEAR(trazos[0].a.x, 30, 1e-3);
    EXPECT_NEAR(trazos[0].a.y, 20, 1e-3);
    EXPECT_NEAR(trazos[4].b.x, 35, 1e-3);
    EXPECT_NEAR(trazos[4].b.y, 28, 1e-3);
    editor->ponDialogoPlanta([](Planta& p) {
        p.ponTexto("AlturaEspacios", "2.7");
        return true;
    });
    mirarEnPlanta(35, 24, 1.0);
    const double caja[6] = {28, 42, 18, 30, 0, 0};
    editor->dameVista().dameRenderer()->ResetCamera(caja);
    render();
    const int plantas = Edificio::dameInstanciaExistente()->dameNumeroHijos();
    editor->dameAccion("btnCrearPlanta")->trigger();
    const std::pair<double, double> esquinas[] = {{30, 20}, {40, 20}, {40, 28}, {30, 28}};
    const std::pair<double, double> desvios[] = {{0.06, 0.04}, {-0.05, 0.07}, {-0.08, -0.03}, {0.04, -0.06}};
    for (int i = 0; i < 4; ++i) {
        clicEnPlanta(esquinas[i].first + desvios[i].first, esquinas[i].second + desvios[i].second, 0);
        if (i == 2) foto("dxf_calcando.png");
    }
    editor->dameAccion("btnCrearPlanta")->trigger();
    ASSERT_EQ(Edificio::dameInstanciaExistente()->dameNumeroHijos(), plantas + 1) << textosMensajes();
    auto* nueva = dynamic_cast<Planta*>(Edificio::dameInstanciaExistente()->dameHijo(plantas));
    Poligono* contorno = dameBdPoligonos()->buscarPoligono(nueva->damePoligono());
    ASSERT_NE(contorno, nullptr);
    ASSERT_EQ(contorno->dameNumeroVertices(), 4);
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_NEAR(contorno->dameX(i), esquinas[i].first, 1e-3);
        EXPECT_NEAR(contorno->dameY(i), esquinas[i].second, 1e-3);
    }
    foto("dxf_calcada.png");
}

}  // namespace
