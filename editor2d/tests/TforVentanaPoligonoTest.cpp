// The plan editor driven by mouse events on its drawing, offscreen.
#include <gtest/gtest.h>
#include "common/prueba/ArbolEjecucion.h"
#include "common/prueba/DibujoDXF.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QTableWidget>
#include <QPushButton>
#include <QTimer>
#include <QWheelEvent>
#include <QToolButton>

#include <cmath>
#include <functional>
#include <map>
#include <filesystem>
#include <optional>
#include <fstream>

#include "app/LectorProyecto.h"
#include "common/Idioma.h"
#include "model/DatosGenerales.h"
#include "model/Edificio.h"
#include "platform/qt/TextoQt.h"
#include <QLabel>
#include "editor2d/TforVentanaPlanta.h"
#include "editor2d/TforVentanaVisualizacionCubiertas.h"
#include <QVTKOpenGLNativeWidget.h>
#include <vtkActor.h>
#include <vtkActorCollection.h>
#include <vtkGenericOpenGLRenderWindow.h>
#include <vtkRenderer.h>
#include "editor2d/TforVentanaPoligono.h"
#include "editor2d/tests/EntornoFormularios.h"
#include "model/Espacio.h"
#include "model/FaltasForjados.h"
#include "model/tests/AreaEnPlanta.h"
#include "model/Muro.h"
#include "model/Planta.h"
#include "model/Poligono.h"
#include "editor2d/TforVentanaSombra.h"
#include "model/Sombra.h"
#include "model/bdPoligonos.h"
#include "model/bdSombras.h"
#include "climate/Defectos.h"
#include "common/Cambios.h"
#include "tools/tests/EjecucionPrueba.h"
#include "model/Linea.h"
#include "model/bdLineas.h"
#include "editor2d/nucleo/DialogosMedidas.h"
#include <QCheckBox>

namespace {

using prueba::EjemploDialogos;

// Pixels of a plan point at the start (grid 1 m, zoom 1).
QPoint pixel(double x, double y) {
    return QPoint(static_cast<int>(std::lround(300 + 10 * x)), static_cast<int>(std::lround(300 - 10 * y)));
}

void raton(QWidget* w, QEvent::Type tipo, QPoint p, Qt::MouseButton boton, Qt::MouseButtons abajo) {
    QMouseEvent e(tipo, p, w->mapToGlobal(p), boton, abajo, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}

void arrastrar(QWidget* w, QPoint desde, QPoint hasta) {
    raton(w, QEvent::MouseButtonPress, desde, Qt::LeftButton, Qt::LeftButton);
    raton(w, QEvent::MouseMove, (desde + hasta) / 2, Qt::NoButton, Qt::LeftButton);
    raton(w, QEvent::MouseMove, hasta, Qt::NoButton, Qt::LeftButton);
    raton(w, QEvent::MouseButtonRelease, hasta, Qt::LeftButton, Qt::NoButton);
}

void pinchar(QWidget* w, QPoint p) {
    raton(w, QEvent::MouseButtonPress, p, Qt::LeftButton, Qt::LeftButton);
    raton(w, QEvent::MouseButtonRelease, p, Qt::LeftButton, Qt::NoButton);
}

void pulsarBoton(TforVentanaPoligono& forma, const char* nombre) {
    auto* b = qobject_cast<QToolButton*>(forma.control(nombre));
    ASSERT_NE(b, nullptr) << nombre;
    QTest::mouseClick(b, Qt::LeftButton);
}

// The example read and the plan window shown at 1000 x 700 px.
struct VentanaConEjemplo {
    VentanaConEjemplo() {
        forma.resize(1000, 700);
        forma.show();
    }
    EjemploDialogos ejemplo;
    TforVentanaPoligono forma;
    EditorPlano& editor = forma.dameEditor();
};

// "Planta": a new floor over P01, 3 m up with 2.7 m spaces, the dialog's "AceptarCosas"
// set to `aceptar`.
void plantaSobreP01(TforVentanaPoligono& forma, int aceptar = 1) {
    forma.ponDialogoPlanta([aceptar](Planta& p) {
        p.ponTexto("PlantaAnterior", "P01");
        p.ponTexto("Z", "3");
        p.ponTexto("AlturaEspacios", "2.7");
        p.ponEntero("AceptarCosas", aceptar);
        return true;
    });
    pulsarBoton(forma, "btnCrearPlanta");
}

std::vector<std::pair<float, float>> vertices(ObjetoBase* o) {
    std::string nombre;
    o->dameTexto("Poligono", nombre);
    std::vector<std::pair<float, float>> v;
    if (Poligono* p = dameBdPoligonos()->buscarPoligono(nombre))
        for (int i = 0; i < p->dameNumeroVertices(); ++i) v.emplace_back(p->dameX(i), p->dameY(i));
    return v;
}

using Vertices = std::vector<std::pair<float, float>>;

namespace fs = std::filesystem;

// The staged programs, settings and data in a fresh folder, for a calculation run.
std::string arbolDeCalculo(const std::string& nombre) {
    const fs::path base = fs::path(ZENDA_TEST_TMP) / nombre;
    const fs::path stage = ZENDA_STAGE;
    prueba::prepararArbolEjecucion(base, stage, {"HOLVA", "PanoxW", "calcular"});
    return base.string();
}

// Runs `accion` on the modal dialog of type D once it is open.
template <class D>
void alAbrirse(std::function<void(D&)> accion) {
    QTimer::singleShot(0, [accion] {
        if (auto* d = qobject_cast<D*>(QApplication::activeModalWidget())) accion(*d);
    });
}

std::string seccionPoligonos(const std::string& proyecto) {
    const std::size_t inicio = proyecto.find("POLIGONOS");
    return proyecto.substr(inicio, proyecto.find("TEMPLARY", inicio) - inicio);
}

// The plan editor over the example, shown at 1000 x 700.
class FormaPoligono : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(ejemplo.leido);
        forma.resize(1000, 700);
        forma.show();
    }

    // A new ground floor 10 x 8 m at (-20, -20) drawn with the mouse, with two rooms of
    // 5 x 8 m side by side.
    Planta* dibujarDosHabitaciones() {
        forma.ponDialogoPlanta([](Planta& p) { p.ponTexto("AlturaEspacios", "2.7"); return true; });
        pulsarBoton(forma, "btnCrearPlanta");
        pulsarBoton(forma, "btnRectangulo");
        arrastrar(imagen, pixel(-20, -20), pixel(-10, -12));
        for (auto [x0, x1] : {std::pair{-20.0, -15.0}, {-15.0, -10.0}}) {
            pulsarBoton(forma, "btnCrearEspacio");
            pulsarBoton(forma, "btnRectangulo");
            arrastrar(imagen, pixel(x0, -20), pixel(x1, -12));
            pulsarBoton(forma, "btnCrearEspacio");
        }
        return editor.damePlanta(editor.plantaActual);
    }

    bool aplicacion_ = (asegurarAplicacionVTK(), true);
    EjemploDialogos ejemplo;
    TforVentanaPoligono forma;
    QWidget* imagen = forma.dameImagen();
    EditorPlano& editor = forma.dameEditor();
};

TEST_F(FormaPoligono, PlantaYEspaciosDibujadosConElRaton) {
    EXPECT_EQ(editor.plantaActual, "P01");
    // New elements take the example's constructions, so the drawn building can be calculated.
    Defectos* d = Defectos::dameInstancia();
    d->PEConstruccionV = "Muro de ladrillo";
    d->PEConstruccionH = "Forjado sanitario con XPS 5 cm";
    // The new floor overhangs P01 by a metre: that strip is an exposed floor.
    d->ForjadosExteriores = "Forjado sanitario con XPS 5 cm";
    // Its roofs take the roofs' construction.
    d->CUConstruccion = "Cubierta plana";
    d->ParticionesInterioresConstruccion = "Tabique LH sencillo enlucido";
    d->VTipo = "Ventana doble";
    d->VY = 0.9f;
    d->VAltura = 1.2f;

    // The floor dialog as it opens: above P01, at P01's top, repeating P01.
    bool abierto = false;
    alAbrirse<TforVentanaPlanta>([&](TforVentanaPlanta& d) {
        abierto = true;
        EXPECT_EQ(qobject_cast<QComboBox*>(d.control("cbPlantaAnterior"))->currentText(), "P01");
        EXPECT_EQ(qobject_cast<QLineEdit*>(d.control("edtCota"))->text(), "2.70");
        QTest::mouseClick(qobject_cast<QPushButton*>(d.control("btnAceptar")), Qt::LeftButton);
    });
    pulsarBoton(forma, "btnCrearPlanta");
    EXPECT_TRUE(abierto);
    const std::string planta = editor.plantaActual;
    ASSERT_NE(planta, "P01");
    Planta* nueva = editor.damePlanta(planta);
    ASSERT_NE(nueva, nullptr);
    // It took P01's outline.
    EXPECT_EQ(vertices(nueva), (Vertices{{0, 0}, {10, 0}, {10, 5}, {0, 5}}));

    // The floor's outline: a rectangle dragged from (0, 0) to (10, 6).
    pulsarBoton(forma, "btnRectangulo");
    arrastrar(imagen, pixel(0, 0), pixel(10, 6));
    EXPECT_FALSE(qobject_cast<QToolButton*>(forma.control("btnRectangulo"))->isChecked());
    EXPECT_EQ(vertices(nueva), (Vertices{{0, 0}, {10, 0}, {10, 6}, {0, 6}}));

    // First space: a rectangle from (0, 0) to (6, 6).
    pulsarBoton(forma, "btnCrearEspacio");
    const std::string primero = editor.espacioActual;
    ASSERT_FALSE(primero.empty());
    pulsarBoton(forma, "btnRectangulo");
    arrastrar(imagen, pixel(0, 6), pixel(6, 0));
    Espacio* e1 = dynamic_cast<Espacio*>(nueva->buscarPorNombre(primero));
    ASSERT_NE(e1, nullptr);
    EXPECT_EQ(vertices(e1).size(), 4u);

    // Second space point by point; a second click on "Crear Espacio" ends the tool.
    pulsarBoton(forma, "btnCrearEspacio");   // released
    pulsarBoton(forma, "btnCrearEspacio");   // the next space
    const std::string segundo = editor.espacioActual;
    ASSERT_NE(segundo, primero);
    EXPECT_TRUE(qobject_cast<QToolButton*>(forma.control("btnPoliLinea"))->isChecked());
    for (auto [x, y] : {std::pair{6.0, 0.0}, {10.0, 0.0}, {10.0, 6.0}, {6.0, 6.0}}) pinchar(imagen, pixel(x, y));
    pulsarBoton(forma, "btnCrearEspacio");
    EXPECT_FALSE(qobject_cast<QToolButton*>(forma.control("btnPoliLinea"))->isChecked());
    Espacio* e2 = dynamic_cast<Espacio*>(nueva->buscarPorNombre(segundo));
    ASSERT_NE(e2, nullptr);
    EXPECT_EQ(vertices(e2), (Vertices{{6, 0}, {10, 0}, {10, 6}, {6, 6}}));
    EXPECT_EQ(ejemplo.guion.numeroMensajes(), 0u);   // neighbours sharing an edge pass

    // A vertex typed in the grid: V3 of the second space to (10, 7).
    auto* rejilla = qobject_cast<QTableWidget*>(forma.control("SG_Capas"));
    ASSERT_EQ(rejilla->rowCount(), 6);
    rejilla->item(3, 2)->setText("7");
    EXPECT_EQ(vertices(e2)[2], (std::pair<float, float>{10, 7}));

    // A shade towards +X, 3 m.
    const int sombras = dameBdSombras()->dameNumeroHijos();
    pulsarBoton(forma, "btnSombra");
    arrastrar(imagen, pixel(-5, -5), pixel(-2, -5));
    ASSERT_EQ(dameBdSombras()->dameNumeroHijos(), sombras + 1);
    float azimut = 0;
    dameBdSombras()->dameHijo(sombras)->dameReal("Azimuth", azimut);
    EXPECT_FLOAT_EQ(azimut, 180.0f);

    // A window dragged 2 m along the bottom side of the first space.
    auto* lista = qobject_cast<QComboBox*>(forma.control("cbEspacio"));
    lista->setCurrentIndex(lista->findText(QString::fromStdString(primero)));
    ASSERT_EQ(editor.espacioActual, primero);
    pulsarBoton(forma, "btnVentana");
    arrastrar(imagen, pixel(1, 0), pixel(3, 0));
    pulsarBoton(forma, "btnVentana");
    int ventanas = 0;
    for (int i = 0; i < e1->dameNumeroHijos(); ++i) ventanas += e1->dameHijo(i)->dameNumeroHijos();
    EXPECT_EQ(ventanas, 1);
    lista->setCurrentIndex(0);

    // A press inside the first space with no tool makes it current.
    pinchar(imagen, pixel(3, 3));
    EXPECT_EQ(editor.espacioActual, primero);

    // Walls, then the project written and read back holds the floor and both spaces.
    pulsarBoton(forma, "btnCrearMuros");
    const std::string texto = ejemplo.ficheroProyecto();
    EXPECT_NE(texto.find("\"" + primero + "\" = SPACE"), std::string::npos);
    EXPECT_NE(texto.find("\"" + segundo + "\" = SPACE"), std::string::npos);
    EXPECT_NE(texto.find("\"" + planta + "\" = FLOOR"), std::string::npos);
    prueba::guardarCaptura(forma, "plano_nuevo");
    const std::string guardado = std::string(ZENDA_TEST_TMP) + "/plano_guardado.CTE";
    std::ofstream(guardado, std::ios::binary) << texto;

    // Read back into a fresh project: written again, the same bytes; the engine input has
    // the new spaces.
    ejemplo.proyecto.reset();
    ejemplo.proyecto = std::make_unique<Proyecto>();
    ASSERT_TRUE(LectorProyecto(*ejemplo.proyecto, *dameDirectorios()).leerProyecto(guardado));
    const std::string releido = ejemplo.ficheroProyecto();
    std::ofstream(std::string(ZENDA_TEST_TMP) + "/plano_releido.CTE", std::ios::binary) << releido;
    // The polygons come back byte for byte; the floors, spaces and the shade by name.
    EXPECT_EQ(seccionPoligonos(releido), seccionPoligonos(texto));
    for (const std::string& n : {planta, primero, segundo, std::string("Sombra001")})
        EXPECT_NE(releido.find("\"" + n + "\" = "), std::string::npos) << n;
    EXPECT_EQ(releido.find("= WINDOW", releido.find("\"" + primero + "\" = SPACE")) != std::string::npos, true);
    const std::string entrada = ejemplo.entradaCalculo();
    EXPECT_NE(entrada.find(primero), std::string::npos);
    EXPECT_NE(entrada.find(segundo), std::string::npos);

    // The saved project calculates with the real programs, in a staged tree of its own.
    const std::string arbol = arbolDeCalculo("plano_calculo");
    fs::copy_file(guardado, arbol + "/Datos/plano.CTE");
    const prueba::Salida calculo = prueba::ejecutar(arbol + "/Datos/plano.CTE", arbol + "/calcular");
    EXPECT_EQ(calculo.codigo, 0) << calculo.salida << calculo.errores;
    EXPECT_NE(calculo.salida.find("Resultados aceptados"), std::string::npos) << calculo.salida;
    EXPECT_NE(calculo.salida.find("Veredicto: "), std::string::npos) << calculo.salida;
}

TEST_F(FormaPoligono, CapturaPlantaBajaDelEjemplo) {
    QApplication::processEvents();
    auto* espacios = qobject_cast<QComboBox*>(forma.control("cbEspacio"));
    ASSERT_EQ(espacios->count(), 3);
    espacios->setCurrentIndex(1);
    EXPECT_EQ(forma.dameEditor().espacioActual, "P01_E01");
    // The floor's outline is blue, the space under edit red, on the white dot grid.
    const QImage& d = forma.dameDibujo();
    EXPECT_EQ(d.pixelColor(pixel(10, 2.5)), QColor(Qt::blue));
    EXPECT_EQ(d.pixelColor(pixel(0, 2.5)), QColor(Qt::red));
    EXPECT_EQ(d.pixelColor(pixel(-20, -20) + QPoint(5, 5)), QColor(Qt::white));
    // The read-out follows the pointer.
    raton(forma.dameImagen(), QEvent::MouseMove, QPoint(310, 290), Qt::NoButton, Qt::NoButton);
    EXPECT_EQ(qobject_cast<QLineEdit*>(forma.control("edX"))->text(), "1.000");
    EXPECT_EQ(qobject_cast<QLineEdit*>(forma.control("edY"))->text(), "1.000");
    prueba::guardarCaptura(forma, "plano_ejemplo");
    // P01_E02 lies at X = 6: drawn beside P01_E01 (6..10 m), not over it.
    espacios->setCurrentIndex(2);
    EXPECT_EQ(d.pixelColor(pixel(6, 2.5)), QColor(Qt::red));
    EXPECT_NE(d.pixelColor(pixel(4, 2.5)), QColor(Qt::red));
    EXPECT_EQ(qobject_cast<QTableWidget*>(forma.control("SG_Capas"))->item(2, 1)->text(), "10.000");
    prueba::guardarCaptura(forma, "plano_ejemplo_e02");
}

}  // namespace

namespace {

TEST(TforVentanaPoligono, TextosPorIdioma) {
    asegurarAplicacionVTK();
    EjemploDialogos ejemplo;
    struct Caso { signed char idioma; const char* pista; const char* tamano; bool barra; const char* titulo; };
    const Caso casos[] = {
        {0, "Desplazar", "Tam cuadr\xED" "cula(m)", true, "Definici\xF3n Geom\xE9" "trica"},
        {1, "Scroll", "Cell size(m)", true, "Definici\xF3n Geom\xE9" "trica"},
        {2, "Desplazar", "Tam cuadr\xED" "cula(m)", false, ""},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(static_cast<int>(c.idioma));
        dameIdioma()->ponCodigoIdioma(c.idioma);
        TforVentanaPoligono forma;
        EXPECT_EQ(forma.control("btnDesplaza")->toolTip(), QString::fromLatin1(c.pista));
        EXPECT_EQ(qobject_cast<QLabel*>(forma.control("lbTamano"))->text(), QString::fromLatin1(c.tamano));
        for (const char* n : {"CoolBar1", "cbListaPlantas", "edCota", "lbPlanta", "lbCota"})
            EXPECT_EQ(forma.control(n)->isHidden(), !c.barra) << n;
        EXPECT_EQ(forma.windowTitle(), QString::fromLatin1(c.titulo));
    }
    dameIdioma()->ponCodigoIdioma(0);
}

TEST(TforVentanaPoligono, DatosGeneralesYReinicio) {
    asegurarAplicacionVTK();
    EjemploDialogos ejemplo;
    ASSERT_TRUE(ejemplo.leido);
    TforVentanaPoligono forma;
    forma.show();
    forma.ponEditorDatos([](DatosGenerales& d) {
        d.ponTexto("Localidad", "Burgos");
        d.ponTexto("Dia", "3");
    });
    forma.mostrarDatosGenerales();
    std::string localidad, dia;
    Edificio::dameInstancia("Edificio")->dameTexto("Localidad", localidad);
    Edificio::dameInstancia("Edificio")->dameTexto("Dia", dia);
    EXPECT_EQ(localidad, "Burgos");
    EXPECT_EQ(dia, "3");
    // The reset empties the editor and its origin returns; the building keeps its floors.
    qobject_cast<QToolButton*>(forma.control("btnArriba"))->click();
    EXPECT_EQ(forma.dameEditor().pantalla.origenY, 290);
    forma.reiniciar();
    EXPECT_EQ(forma.dameEditor().pantalla.origenY, 300);
    EXPECT_TRUE(forma.dameEditor().plantaActual.empty());
    EXPECT_EQ(qobject_cast<QComboBox*>(forma.control("cbListaPlantas"))->count(), 0);
    EXPECT_EQ(qobject_cast<QTableWidget*>(forma.control("SG_Capas"))->rowCount(), 2);
    EXPECT_NE(forma.dameEditor().damePlanta("P01"), nullptr);
}

}  // namespace

namespace {

// The ruler, the line tools and an underlay with its calibration and zoom, by mouse.
TEST_F(FormaPoligono, ReglaLineasYPlanoDeFondo) {
    // Ruler over 100 pixels: 10 m; the button releases itself.
    ejemplo.guion.vaciar();
    pulsarBoton(forma, "btnRegla");
    arrastrar(imagen, pixel(-20, -10), pixel(-10, -10));
    ASSERT_EQ(ejemplo.guion.numeroMensajes(), 1u);
    EXPECT_EQ(ejemplo.guion.ultimoMensaje().texto, "La distancia entre los dos puntos vale: 10.00 m.\n");
    EXPECT_FALSE(qobject_cast<QToolButton*>(forma.control("btnRegla"))->isChecked());
    // An auxiliary line from the floor's corner, drawn dotted blue between red dots.
    const int lineas = dameBdLineas()->dameNumeroHijos();
    pulsarBoton(forma, "btnLinea");
    arrastrar(imagen, pixel(10.2, 5.1), pixel(20, 5));
    ASSERT_EQ(dameBdLineas()->dameNumeroHijos(), lineas + 1);
    auto* linea = dynamic_cast<Linea*>(dameBdLineas()->dameHijo(lineas));
    EXPECT_FLOAT_EQ(linea->dameInicio().x, 10.0f);
    EXPECT_EQ(forma.dameDibujo().pixelColor(pixel(20, 5)), QColor(Qt::red));
    // A roof line: its levels from the two-levels dialog.
    forma.ponDialogoCotas([](float& z0, float& z1) { z0 = 3, z1 = 5; });
    pulsarBoton(forma, "btnLineaCubierta");
    EXPECT_FALSE(qobject_cast<QToolButton*>(forma.control("btnLinea"))->isChecked());
    arrastrar(imagen, pixel(2, 2.5), pixel(8, 2.5));
    auto* cumbrera = dynamic_cast<Linea*>(dameBdLineas()->dameHijo(lineas + 1));
    ASSERT_NE(cumbrera, nullptr);
    EXPECT_EQ(cumbrera->dameTipoLinea(), 1);
    EXPECT_FLOAT_EQ(cumbrera->dameFin().z, 5.0f);
    // The line menu: "Editar" only for a roof line.
    raton(imagen, QEvent::MouseButtonRelease, pixel(15, 5), Qt::RightButton, Qt::NoButton);
    auto* menuLineas = qobject_cast<QMenu*>(forma.control("popupCubiertas"));
    EXPECT_TRUE(menuLineas->isVisible());
    EXPECT_FALSE(forma.accion("btnEditarLineaCubierta")->isEnabled());
    menuLineas->hide();
    raton(imagen, QEvent::MouseButtonRelease, pixel(5, 2.5), Qt::RightButton, Qt::NoButton);
    EXPECT_TRUE(forma.accion("btnEditarLineaCubierta")->isEnabled());
    forma.accion("btnEliminarLineaCubierta")->trigger();
    EXPECT_EQ(dameBdLineas()->dameNumeroHijos(), lineas + 1);
    menuLineas->hide();

    // An 800 x 500 underlay: the calibration prompt, the zoom panel, the picture's size.
    const QString fichero = QString(ZENDA_TEST_TMP) + "/fondo.bmp";
    QImage plano(800, 500, QImage::Format_RGB32);
    plano.fill(QColor(255, 255, 200));
    ASSERT_TRUE(plano.save(fichero));
    forma.ponElegirPlano([&](bool& dxf) {
        dxf = false;
        return desdeUnicode(fichero);
    });
    EXPECT_FALSE(forma.control("PanelZoom")->isEnabled());
    ejemplo.guion.vaciar();
    pulsarBoton(forma, "btnCargarPlano");
    ASSERT_EQ(ejemplo.guion.numeroMensajes(), 1u);
    EXPECT_NE(ejemplo.guion.ultimoMensaje().texto.find("indique la distancia real"), std::string::npos);
    EXPECT_TRUE(editor.calibrando);
    EXPECT_TRUE(forma.control("PanelZoom")->isEnabled());
    EXPECT_EQ(imagen->size(), QSize(800, 500));
    EXPECT_EQ(forma.dameDibujo().pixelColor(700, 450), QColor(255, 255, 200));
    // 5 m between two points 250 pixels apart: 0.2 m a cell.
    forma.ponDialogoCalibrar([](double medida) -> std::optional<double> {
        std::string texto = "5";
        double tam = 0;
        return aceptarCalibracion(texto, medida, tam) ? std::optional<double>(tam) : std::nullopt;
    });
    arrastrar(imagen, QPoint(100, 100), QPoint(250, 300));
    EXPECT_FALSE(editor.calibrando);
    EXPECT_EQ(qobject_cast<QLineEdit*>(forma.control("Edit1"))->text(), "0.2000");
    prueba::guardarCaptura(forma, "plano_fondo");
    // Zoom: + by 10 %, a bad step becomes 100 %, "Ajustar" fits the view.
    QTest::mouseClick(qobject_cast<QToolButton*>(forma.control("btnAumentar")), Qt::LeftButton);
    EXPECT_EQ(imagen->size(), QSize(880, 550));
    auto* factor = qobject_cast<QLineEdit*>(forma.control("edtFactorZoom"));
    factor->clear();
    QTest::keyClicks(factor, "x");
    EXPECT_EQ(factor->text(), "100");
    QTest::mouseClick(qobject_cast<QToolButton*>(forma.control("btnReducir")), Qt::LeftButton);
    EXPECT_EQ(imagen->size(), QSize(440, 275));
    QTest::mouseClick(qobject_cast<QToolButton*>(forma.control("btnAjustar")), Qt::LeftButton);
    auto* scroll = forma.control("Scroll");
    EXPECT_TRUE(imagen->width() == scroll->width() || imagen->height() == scroll->height());
}

// A DXF underlay in millimetres: the example's ground floor outline and a line across it
// at y = 1 m, 40 m away a line the view must still take in. Its lines are drawn light
// blue at their own plan coordinates, under the plan, with the view fitted to them; no
// calibration is asked for.
TEST_F(FormaPoligono, DibujoDXFBajoElPlano) {
    const std::string fichero = std::string(ZENDA_TEST_TMP) + "/planta_baja.dxf";
    std::ofstream(fichero, std::ios::binary) << prueba::dibujoDXF(
        "MUROS",
        {{0, 0, 10000, 0}, {10000, 0, 10000, 5000}, {10000, 5000, 0, 5000}, {0, 5000, 0, 0},
         {2000, 1000, 8000, 1000}, {40000, 0, 40000, 5000}},
        {40000, 5000});
    forma.ponElegirPlano([&](bool& dxf) {
        dxf = true;
        return fichero;
    });
    float unidadPedida = 0;
    forma.ponDialogosDXF([&] { return unidadPedida = 0.001f; }, [](std::vector<std::string>& capas) {
        EXPECT_EQ(capas, std::vector<std::string>{"MUROS"});
    });
    ejemplo.guion.vaciar();
    pulsarBoton(forma, "btnCargarPlano");
    EXPECT_EQ(unidadPedida, 0.001f);
    EXPECT_EQ(ejemplo.guion.numeroMensajes(), 0u);
    EXPECT_FALSE(editor.calibrando);
    EXPECT_TRUE(forma.control("PanelZoom")->isEnabled());
    ASSERT_EQ(editor.dameFondoDXF().size(), 6u);
    EXPECT_EQ(imagen->size(), QSize(600, 600));
    const PlanoPantalla& p = editor.pantalla;
    auto enPantalla = [&](double x, double y) { return QPoint(p.pasarAPantalla("X", x), p.pasarAPantalla("Y", y)); };
    // The whole drawing is in sight.
    for (auto [x, y] : {std::pair{0.0, 0.0}, {40.0, 5.0}}) {
        SCOPED_TRACE(x);
        EXPECT_TRUE(QRect(0, 0, 600, 600).contains(enPantalla(x, y)));
    }
    // The line across the floor is light blue where no plan line covers it (within a
    // pixel: the drawing's millimetres are single floats); the floor's outline, drawn over
    // the drawing, is the plan's.
    const QColor azul(40, 140, 252);
    auto azulCerca = [&](QPoint c) {
        for (int dx = -1; dx <= 1; ++dx)
            for (int dy = -1; dy <= 1; ++dy)
                if (forma.dameDibujo().pixelColor(c + QPoint(dx, dy)) == azul) return true;
        return false;
    };
    for (double x : {3.0, 5.0, 7.0}) {
        SCOPED_TRACE(x);
        EXPECT_TRUE(azulCerca(enPantalla(x, 1)));
    }
    EXPECT_TRUE(azulCerca(enPantalla(40, 2.5)));
    EXPECT_FALSE(azulCerca(enPantalla(5, 0)));
    // A pointer on the drawing's line reads the drawing's coordinates, within a grid pixel.
    const QPoint sobreLinea = enPantalla(40, 2.5);
    EXPECT_NEAR(p.pasarAPlano("X", sobreLinea.x()), 40, p.tamanoCuadricula / 10);
    EXPECT_EQ(qobject_cast<QLineEdit*>(forma.control("Edit1"))->text(),
              QString::number(p.tamanoCuadricula, 'f', 4));
    prueba::guardarCaptura(forma, "plano_dxf_2d");
    // The axes buttons move the drawing with the plan.
    const QPoint antes = enPantalla(5, 1);
    QTest::mouseClick(qobject_cast<QToolButton*>(forma.control("btnDerecha")), Qt::LeftButton);
    EXPECT_EQ(enPantalla(5, 1), antes + QPoint(10, 0));
    EXPECT_TRUE(azulCerca(enPantalla(5, 1)));
}

// The wheel over the plan magnifies away from the user and reduces towards the user, by
// the zoom factor, also before any underlay.
TEST_F(FormaPoligono, RuedaDelRatonAmplia) {
    QApplication::processEvents();
    auto rueda = [&](int giro) {
        QWheelEvent e(QPointF(300, 300), imagen->mapToGlobal(QPoint(300, 300)), QPoint(), QPoint(0, giro),
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(imagen, &e);
    };
    rueda(120);
    EXPECT_DOUBLE_EQ(editor.pantalla.zoom, 1.1);
    EXPECT_EQ(imagen->size(), QSize(660, 660));
    rueda(120);
    EXPECT_EQ(imagen->size(), QSize(726, 726));
    rueda(-120);
    rueda(-120);
    EXPECT_NEAR(editor.pantalla.zoom, 1.0, 1e-12);
    EXPECT_EQ(imagen->size(), QSize(600, 600));
    // A pointer's plan point follows the magnification: (10, 5) m is still found there.
    rueda(120);
    const QPoint esquina(static_cast<int>(std::lround((300 + 100) * 1.1)), static_cast<int>(std::lround((300 - 50) * 1.1)));
    EXPECT_NEAR(editor.pantalla.pasarAPlano("X", esquina.x()), 10, 0.1);
    EXPECT_NEAR(editor.pantalla.pasarAPlano("Y", esquina.y()), 5, 0.1);
}

// A new ground floor with two rooms drawn with the mouse, and a third space started and
// never drawn; "Muros" leaves one partition between the rooms, gives each its ground floor
// and its roof, removes the stray space from the model and the list, and gives no floor to
// it.
TEST_F(FormaPoligono, MurosEntreDosHabitaciones) {
    Planta* planta = dibujarDosHabitaciones();
    ASSERT_NE(planta, nullptr);
    pulsarBoton(forma, "btnCrearEspacio");
    const std::string vacio = editor.espacioActual;
    auto* lista = qobject_cast<QComboBox*>(forma.control("cbEspacio"));
    ASSERT_NE(lista->findText(QString::fromStdString(vacio)), -1);
    ASSERT_EQ(planta->dameNumeroHijos(), 3);
    pulsarBoton(forma, "btnCrearEspacio");
    ejemplo.guion.vaciar();
    pulsarBoton(forma, "btnCrearMuros");
    ASSERT_EQ(planta->dameNumeroHijos(), 2);
    EXPECT_EQ(planta->buscarPorNombre(vacio), nullptr);
    EXPECT_EQ(lista->findText(QString::fromStdString(vacio)), -1);
    int particiones = 0, suelos = 0, exteriores = 0;
    for (int i = 0; i < 2; ++i) {
        ObjetoBase* e = planta->dameHijo(i);
        for (int j = 0; j < e->dameNumeroHijos(); ++j) {
            const int tipo = e->dameHijo(j)->dameTipo();
            particiones += tipo == 5;
            suelos += tipo == 6;
            exteriores += tipo == 3;
        }
    }
    EXPECT_EQ(particiones, 1);
    EXPECT_EQ(suelos, 2);
    EXPECT_EQ(exteriores, 6 + 2);
    EXPECT_EQ(ejemplo.guion.numeroMensajes(), 0u);
}

// The window tool on a side that already has an element: a click or a drag on the
// partition between two rooms leaves it as it is (its record, neighbour and openings) and
// places nothing in it; a drag on a side with an exterior wall puts the window in that wall.
TEST_F(FormaPoligono, VentanaNoSustituyeElElementoDelLado) {
    Planta* planta = dibujarDosHabitaciones();
    ASSERT_NE(planta, nullptr);
    pulsarBoton(forma, "btnCrearMuros");
    Espacio* sala = nullptr;
    std::string particion;
    for (int i = 0; i < planta->dameNumeroHijos() && !sala; ++i) {
        auto* e = dynamic_cast<Espacio*>(planta->dameHijo(i));
        for (int j = 0; e && j < e->dameNumeroHijos(); ++j)
            if (e->dameHijo(j)->dameTipo() == 5) {
                sala = e;
                particion = e->dameHijo(j)->dameNombre();
            }
    }
    ASSERT_NE(sala, nullptr);
    auto* lista = qobject_cast<QComboBox*>(forma.control("cbEspacio"));
    lista->setCurrentIndex(lista->findText(QString::fromStdString(sala->dameNombre())));
    ASSERT_EQ(editor.espacioActual, sala->dameNombre());
    ObjetoBase* muro = sala->buscarPorNombre(particion);
    const std::string registro = prueba::registro(*muro);
    const int hijos = sala->dameNumeroHijos();
    auto ventanas = [&] {
        int n = 0;
        for (int j = 0; j < sala->dameNumeroHijos(); ++j) n += sala->dameHijo(j)->dameNumeroHijos();
        return n;
    };
    ejemplo.guion.vaciar();
    pulsarBoton(forma, "btnVentana");
    // A click on the shared side.
    pinchar(imagen, pixel(-15, -16));
    ASSERT_EQ(sala->buscarPorNombre(particion), muro);
    EXPECT_EQ(prueba::registro(*muro), registro);
    EXPECT_EQ(sala->dameNumeroHijos(), hijos);
    EXPECT_EQ(ejemplo.guion.numeroMensajes(), 0u);
    // A drag along it: no window, the partition as it was.
    arrastrar(imagen, pixel(-15, -17), pixel(-15, -15));
    ASSERT_EQ(sala->buscarPorNombre(particion), muro);
    EXPECT_EQ(prueba::registro(*muro), registro);
    EXPECT_EQ(sala->dameNumeroHijos(), hijos);
    EXPECT_EQ(ventanas(), 0);
    ASSERT_EQ(ejemplo.guion.numeroMensajes(), 1u);
    EXPECT_EQ(ejemplo.guion.ultimoMensaje().texto,
              "El muro " + particion + " no da al exterior (es una partici\xF3n interior): no puede tener huecos.");
    EXPECT_EQ(ejemplo.guion.ultimoMensaje().titulo, "Error");
    // A drag along its bottom side: the window goes in the exterior wall already there.
    float izquierda = 1e9f;
    for (auto [x, y] : vertices(sala)) izquierda = std::min(izquierda, x);
    arrastrar(imagen, pixel(izquierda + 1, -20), pixel(izquierda + 3, -20));
    EXPECT_EQ(sala->dameNumeroHijos(), hijos);
    EXPECT_EQ(ventanas(), 1);
    EXPECT_EQ(prueba::registro(*muro), registro);
}

// What the plan editor refuses on the sides of a space and its openings, naming what it
// meets, the building left as it was: a space drawn over a room of the floor (ended by "Crear
// Espacio", by the next space or by "Muros") or over two (both named), and a window dragged
// onto a wall it does not fit.
TEST_F(FormaPoligono, LadosYHuecosRechazados) {
    struct Caso {
        const char* nombre;
        std::function<void()> hacer;
        std::vector<std::string> mensaje;   // parts of the message
    };
    const auto espacioSobreE01 = [this] {
        pulsarBoton(forma, "btnCrearEspacio");
        pulsarBoton(forma, "btnRectangulo");
        arrastrar(imagen, pixel(1, 4), pixel(5, 1));
    };
    const Caso casos[] = {
        {"espacio sobre otro, terminado con su boton",
         [&] {
             espacioSobreE01();
             pulsarBoton(forma, "btnCrearEspacio");
         },
         {"El espacio P01_E03 se solapa con el espacio P01_E01 en 12.00 m\xB2.", "No se acepta."}},
        {"espacio sobre otro, terminado con Muros",
         [&] {
             espacioSobreE01();
             pulsarBoton(forma, "btnCrearEspacio");
             pulsarBoton(forma, "btnCrearMuros");
         },
         {"se solapa con el espacio P01_E01"}},
        {"espacio sobre dos",
         [&] {
             pulsarBoton(forma, "btnCrearEspacio");
             pulsarBoton(forma, "btnRectangulo");
             arrastrar(imagen, pixel(4, 4), pixel(8, 1));
             pulsarBoton(forma, "btnCrearEspacio");
         },
         {"El espacio P01_E03 se solapa con el espacio P01_E01 en 6.00 m\xB2 y con el espacio P01_E02 en 6.00 m\xB2.",
          "No se acepta."}},
        {"ventana que no cabe",
         [this] {
             auto* lista = qobject_cast<QComboBox*>(forma.control("cbEspacio"));
             lista->setCurrentIndex(lista->findText("P01_E01"));
             Defectos::dameInstancia()->VY = 0;
             Defectos::dameInstancia()->VAltura = 3.2f;
             pulsarBoton(forma, "btnVentana");
             arrastrar(imagen, pixel(1, 5), pixel(3, 5));
         },
         {"no cabe en el muro P01_E01_PE003: sale de su contorno."}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        Edificio* edificio = Edificio::dameInstanciaExistente();
        // Every element by name and kind, each wall with its record, and the plan polygons.
        const auto firma = [&] {
            std::string r = std::to_string(dameBdPoligonos()->dameNumeroHijos());
            const std::function<void(ObjetoBase&)> listar = [&](ObjetoBase& o) {
                for (int i = 0; i < o.dameNumeroHijos(); ++i) {
                    ObjetoBase* h = o.dameHijo(i);
                    r += "\n" + h->dameNombre() + " " + std::to_string(h->dameTipo());
                    if (dynamic_cast<Muro*>(h)) r += "\n" + prueba::registro(*h);
                    else listar(*h);
                }
            };
            listar(*edificio);
            return r;
        };
        const std::string antes = firma();
        ejemplo.guion.vaciar();
        c.hacer();
        std::string textos;
        for (const auto& m : ejemplo.guion.dameMensajes()) textos += m.texto + "\n";
        for (const std::string& parte : c.mensaje) EXPECT_NE(textos.find(parte), std::string::npos) << textos;
        EXPECT_EQ(firma(), antes);
        Planta* p01 = editor.damePlanta("P01");
        ASSERT_NE(p01, nullptr);
        EXPECT_EQ(p01->dameNumeroHijos(), 2);
    }
}

// The vertex grid of the floor's outline (0, 0), (10, 0), (10, 5), (0, 5): a vertex typed
// into the empty entry row extends the outline once both its coordinates are in; selecting
// a vertex row marks its vertex red on the drawing; selecting the entry row opens it; a
// text typed that is no number gives message 17 and the cell its value back.
TEST_F(FormaPoligono, RejillaDeVertices) {
    auto* espacios = qobject_cast<QComboBox*>(forma.control("cbEspacio"));
    espacios->setCurrentIndex(0);
    ASSERT_TRUE(editor.espacioActual.empty());
    Planta* p01 = editor.damePlanta("P01");
    ASSERT_NE(p01, nullptr);
    auto* rejilla = qobject_cast<QTableWidget*>(forma.control("SG_Capas"));
    ASSERT_EQ(rejilla->rowCount(), 6);
    ejemplo.guion.vaciar();
    rejilla->item(5, 1)->setText("-2");
    EXPECT_EQ(rejilla->rowCount(), 7);
    EXPECT_EQ(vertices(p01).size(), 4u);
    rejilla->item(5, 2)->setText("2.5");
    EXPECT_EQ(vertices(p01), (Vertices{{0, 0}, {10, 0}, {10, 5}, {0, 5}, {-2, 2.5f}}));
    EXPECT_EQ(rejilla->item(5, 0)->text(), "V5");
    EXPECT_EQ(rejilla->item(6, 0)->text(), "V6");
    EXPECT_EQ(ejemplo.guion.numeroMensajes(), 0u);

    // V2 (10, 0) selected: a red mark 6 pixels wide over the outline's corner, gone when
    // V3 is selected.
    auto rojosJunto = [&](QPoint centro) {
        int n = 0;
        for (int dx = -4; dx <= 4; ++dx)
            for (int dy = -4; dy <= 4; ++dy) n += forma.dameDibujo().pixelColor(centro + QPoint(dx, dy)) == Qt::red;
        return n;
    };
    const int antes = rojosJunto(pixel(10, 0));
    rejilla->setCurrentCell(2, 1);
    EXPECT_GE(rojosJunto(pixel(10, 0)), antes + 12);
    EXPECT_EQ(forma.dameDibujo().pixelColor(pixel(10, 0) + QPoint(2, -2)), QColor(Qt::red));
    prueba::guardarCaptura(forma, "rejilla_vertice_marcado");
    rejilla->setCurrentCell(3, 1);
    EXPECT_EQ(rojosJunto(pixel(10, 0)), antes);
    EXPECT_GE(rojosJunto(pixel(10, 5)), antes + 12);

    // Entering the empty entry row opens it: one more vertex row and a new entry row.
    rejilla->setCurrentCell(6, 1);
    EXPECT_EQ(rejilla->rowCount(), 8);
    EXPECT_EQ(editor.rejilla.dameNumeroVertices(), 6);
    EXPECT_EQ(rejilla->item(7, 0)->text(), "V7");

    // "abc" typed in V3: message 17, and the cell shows the vertex's value again (the
    // outline keeps it; it was stored as 0 before).
    const QString v3 = rejilla->item(3, 1)->text();
    const float x3 = editor.poligonoActual->dameX(2);
    ejemplo.guion.vaciar();
    rejilla->item(3, 1)->setText("abc");
    ASSERT_EQ(ejemplo.guion.numeroMensajes(), 1u);
    EXPECT_EQ(ejemplo.guion.ultimoMensaje().titulo, "Error");
    EXPECT_EQ(ejemplo.guion.ultimoMensaje().texto.rfind("El valor que introdujo no es v\xE1lido", 0), 0u);
    EXPECT_EQ(rejilla->item(3, 1)->text(), v3);
    EXPECT_FLOAT_EQ(editor.poligonoActual->dameX(2), x3);
    rejilla->setCurrentCell(1, 2);
    EXPECT_EQ(ejemplo.guion.numeroMensajes(), 1u);
}

// Delete in the space list deletes the current space after the question; in the floor
// list the current floor, refused while another floor names it as its floor below.
TEST_F(FormaPoligono, TeclaSuprimirEnLasListas) {
    auto* espacios = qobject_cast<QComboBox*>(forma.control("cbEspacio"));
    auto* plantas = qobject_cast<QComboBox*>(forma.control("cbListaPlantas"));
    Planta* p01 = editor.damePlanta("P01");
    ASSERT_NE(p01, nullptr);
    espacios->setCurrentIndex(espacios->findText("P01_E02"));
    ASSERT_EQ(editor.espacioActual, "P01_E02");
    for (bool si : {false, true}) {
        SCOPED_TRACE(si);
        ejemplo.guion.vaciar();
        ejemplo.guion.encolarRespuesta(si);
        QTest::keyClick(espacios, Qt::Key_Delete);
        ASSERT_EQ(ejemplo.guion.numeroMensajes(), 1u);
        EXPECT_EQ(ejemplo.guion.ultimoMensaje().texto,
                  "\xBF" "Est\xE1 seguro de que desea eliminar el espacio P01_E02?");
        EXPECT_EQ(ejemplo.guion.ultimoMensaje().titulo, "Confirmaci\xF3n");
        EXPECT_EQ(p01->buscarPorNombre("P01_E02") == nullptr, si);
        EXPECT_EQ(espacios->findText("P01_E02") == -1, si);
    }
    EXPECT_TRUE(editor.espacioActual.empty());

    forma.ponDialogoPlanta([](Planta& p) { p.ponTexto("PlantaAnterior", "P01"); return true; });
    pulsarBoton(forma, "btnCrearPlanta");
    const std::string arriba = editor.plantaActual;
    ASSERT_NE(arriba, "P01");
    plantas->setCurrentIndex(plantas->findText("P01"));
    ASSERT_EQ(editor.plantaActual, "P01");
    ejemplo.guion.vaciar();
    QTest::keyClick(plantas, Qt::Key_Delete);
    ASSERT_EQ(ejemplo.guion.numeroMensajes(), 1u);
    EXPECT_EQ(ejemplo.guion.ultimoMensaje().titulo, "Error");
    EXPECT_NE(editor.damePlanta("P01"), nullptr);
    EXPECT_NE(plantas->findText("P01"), -1);

    plantas->setCurrentIndex(plantas->findText(QString::fromStdString(arriba)));
    ejemplo.guion.vaciar();
    ejemplo.guion.encolarRespuesta(true);
    QTest::keyClick(plantas, Qt::Key_Delete);
    ASSERT_EQ(ejemplo.guion.numeroMensajes(), 1u);
    EXPECT_EQ(ejemplo.guion.ultimoMensaje().titulo, "Confirmaci\xF3n");
    EXPECT_EQ(editor.damePlanta(arriba), nullptr);
    EXPECT_EQ(plantas->findText(QString::fromStdString(arriba)), -1);
    EXPECT_EQ(editor.plantaActual, "P01");
}

// The grid size typed in "Tam. cuadrícula (m)" and the calibrated one become the options'
// grid size ("TamCuad").
TEST_F(FormaPoligono, TamanoDeCuadriculaEnLasOpciones) {
    struct Caso {
        const char* texto;
        float tamano;
        bool mensaje;
    };
    const Caso casos[] = {{"2", 2, false}, {"0.0005", 1, true}, {"0.5", 0.5f, false}, {"600", 1, true}};
    auto* edit1 = qobject_cast<QLineEdit*>(forma.control("Edit1"));
    Defectos* opciones = Defectos::dameInstancia();
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.texto);
        opciones->TamCuad = 7;
        ejemplo.guion.vaciar();
        edit1->setText(c.texto);
        QTest::keyClick(edit1, Qt::Key_Return);
        EXPECT_FLOAT_EQ(opciones->TamCuad, c.tamano);
        EXPECT_FLOAT_EQ(static_cast<float>(editor.pantalla.tamanoCuadricula), c.tamano);
        EXPECT_EQ(ejemplo.guion.numeroMensajes(), c.mensaje ? 1u : 0u);
    }
    // A 100-pixel calibration drag that the dialog makes 0.03 m per pixel: 3 m a cell.
    double medido = 0;
    forma.ponDialogoCalibrar([&](double medida) {
        medido = medida;
        return std::optional<double>(0.03);
    });
    editor.iniciarCalibracion();
    arrastrar(imagen, QPoint(100, 100), QPoint(200, 100));
    EXPECT_DOUBLE_EQ(medido, 100);
    EXPECT_FLOAT_EQ(opciones->TamCuad, 3);
    EXPECT_EQ(edit1->text(), "3.0000");
}

// The options' grid size taken by the editor (what the main window's "Siguiente" hands it):
// shown with four decimals, drawn 10 pixels a cell; a size the box would refuse becomes
// 1 m in the options too. Taking it changes nothing to save.
TEST_F(FormaPoligono, TamanoDeCuadriculaTomadoDeLasOpciones) {
    struct Caso {
        double dado;
        double tamano;
        const char* texto;
    };
    const Caso casos[] = {{0.5, 0.5, "0.5000"}, {2, 2, "2.0000"},   {0.001, 0.001, "0.0010"},
                          {500, 500, "500.0000"}, {0, 1, "1.0000"}, {-2, 1, "1.0000"},
                          {600, 1, "1.0000"},     {std::nan(""), 1, "1.0000"}};
    auto* edit1 = qobject_cast<QLineEdit*>(forma.control("Edit1"));
    Defectos* opciones = Defectos::dameInstancia();
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.dado);
        dameCambios().ponBooleano("Cambios", 0);
        ejemplo.guion.vaciar();
        forma.tomarTamanoCuadricula(c.dado);
        EXPECT_EQ(edit1->text(), c.texto);
        EXPECT_DOUBLE_EQ(editor.pantalla.tamanoCuadricula, c.tamano);
        EXPECT_FLOAT_EQ(opciones->TamCuad, static_cast<float>(c.tamano));
        const PlanoPantalla& p = editor.pantalla;
        EXPECT_EQ(p.pasarAPantalla("X", 4.5 * c.tamano) - p.origenX, 45);
        EXPECT_NEAR(p.pasarAPlano("Y", p.origenY - 30), 3 * c.tamano, 1e-9 * c.tamano);
        EXPECT_FALSE(dameCambios().dameCambio("Cambios"));
        EXPECT_EQ(ejemplo.guion.numeroMensajes(), 0u);
    }
}

// A roof line drawn while the roofs viewer is open shows its two end spheres there at once.
TEST_F(FormaPoligono, LineaDeCubiertaEnElVisorAbierto) {
    pulsarBoton(forma, "btnDefCubierta");
    TforVentanaVisualizacionCubiertas* visor = forma.dameVisorCubiertas();
    ASSERT_NE(visor, nullptr);
    const int antes = visor->dameRenderer()->GetActors()->GetNumberOfItems();
    forma.ponDialogoCotas([](float& z0, float& z1) {
        z0 = 3;
        z1 = 4;
    });
    pulsarBoton(forma, "btnLineaCubierta");
    arrastrar(imagen, pixel(-25, 25), pixel(-17, 25));
    vtkActorCollection* actores = visor->dameRenderer()->GetActors();
    ASSERT_EQ(actores->GetNumberOfItems(), antes + 2);
    const double esperados[2][3] = {{-25, 25, 3}, {-17, 25, 4}};
    for (int i = 0; i < 2; ++i) {
        auto* esfera = vtkActor::SafeDownCast(actores->GetItemAsObject(antes + i));
        ASSERT_NE(esfera, nullptr);
        const double* centro = esfera->GetCenter();
        for (int k = 0; k < 3; ++k) EXPECT_NEAR(centro[k], esperados[i][k], 1e-3) << i << " " << k;
    }
    visor->close();
}

// The corner of a floor outline dragged with "Mover": the room standing on it follows, and
// its walls stand on its new sides.
TEST_F(FormaPoligono, VerticeDelContornoMovidoConElRaton) {
    Planta* planta = dibujarDosHabitaciones();
    ASSERT_NE(planta, nullptr);
    pulsarBoton(forma, "btnCrearMuros");
    auto* lista = qobject_cast<QComboBox*>(forma.control("cbEspacio"));
    lista->setCurrentIndex(0);
    ASSERT_TRUE(editor.espacioActual.empty());
    ejemplo.guion.vaciar();
    pulsarBoton(forma, "btnDesplaza");
    arrastrar(imagen, pixel(-10, -12), pixel(-7, -12));
    EXPECT_EQ(ejemplo.guion.numeroMensajes(), 0u);
    auto* este = dynamic_cast<Espacio*>(planta->dameHijo(1));
    ASSERT_NE(este, nullptr);
    EXPECT_EQ(vertices(este), (Vertices{{-15, -20}, {-10, -20}, {-7, -12}, {-15, -12}}));
    EXPECT_EQ(vertices(planta->dameHijo(0)), (Vertices{{-20, -20}, {-15, -20}, {-15, -12}, {-20, -12}}));
    // An exterior wall stands on the moved side, from (-10, -20) to (-7, -12).
    auto cerca = [](std::pair<float, float> a, std::pair<float, float> b) {
        return std::hypot(a.first - b.first, a.second - b.second) < 1e-3;
    };
    bool muroNuevo = false;
    for (int j = 0; j < este->dameNumeroHijos(); ++j) {
        auto* m = dynamic_cast<Muro*>(este->dameHijo(j));
        if (!m || m->dameTipo() != 3) continue;
        float zMin = 1e9f;
        for (int v = 0; v < m->dameNumeroVertices(); ++v) {
            float x, y, z;
            m->dameVertice(v, x, y, z);
            zMin = std::min(zMin, z);
        }
        std::vector<std::pair<float, float>> base;
        for (int v = 0; v < m->dameNumeroVertices(); ++v) {
            float x, y, z;
            m->dameVertice(v, x, y, z);
            if (z < zMin + 1e-3f) base.emplace_back(x, y);
        }
        if (base.size() != 2) continue;
        const std::pair<float, float> a{-10, -20}, b{-7, -12};
        muroNuevo = muroNuevo || (cerca(base[0], a) && cerca(base[1], b)) || (cerca(base[0], b) && cerca(base[1], a));
    }
    EXPECT_TRUE(muroNuevo);
    prueba::guardarCaptura(forma, "planta_contorno_editado");
}

// The space, floor and outer menus of a right click, and their items.
TEST_F(FormaPoligono, MenusDelBotonDerecho) {
    auto menu = [&](const char* nombre) { return qobject_cast<QMenu*>(forma.control(nombre)); };
    auto derecho = [&](double x, double y) {
        for (const char* m : {"pmPropiedades", "pmPlanta", "pmPropiedadesExternas"}) menu(m)->hide();
        raton(imagen, QEvent::MouseButtonRelease, pixel(x, y), Qt::RightButton, Qt::NoButton);
    };
    // No space current: inside the floor its menu, outside the outer one.
    derecho(3, 2);
    EXPECT_TRUE(menu("pmPlanta")->isVisible());
    std::string alturas;
    forma.ponDialogoAlturas([&](Planta& p) { alturas = p.dameNombre(); });
    forma.accion("AlturaPlanta1")->trigger();
    EXPECT_EQ(alturas, "P01");
    EXPECT_EQ(forma.accion("AlturaPlanta1")->text(), aUnicode("Editar  Alturas"));
    derecho(30, 2);
    EXPECT_TRUE(menu("pmPropiedadesExternas")->isVisible());
    // P01_E02 (placed at X = 6): inside it the space menu, on its side the side menu.
    auto* lista = qobject_cast<QComboBox*>(forma.control("cbEspacio"));
    lista->setCurrentIndex(lista->findText("P01_E02"));
    derecho(8, 2);
    EXPECT_TRUE(menu("pmPropiedades")->isVisible());
    EXPECT_FALSE(forma.accion("mnuContorno")->isEnabled());
    EXPECT_TRUE(forma.accion("btnAcondicionado")->isVisible());
    Espacio* e2 = editor.dameEspacioActual();
    // A slab to another space under P01_E02, on the ground floor, would name none: refused.
    ejemplo.guion.vaciar();
    forma.accion("mnuOtroEspacio")->trigger();
    EXPECT_EQ(e2->dameSuelo()->dameTipo(), 6);
    EXPECT_EQ(ejemplo.guion.numeroMensajes(), 1u);
    forma.accion("mnuExterior")->trigger();
    EXPECT_EQ(e2->dameSuelo()->dameTipo(), 3);
    forma.accion("btnNoHabitable")->trigger();
    std::string tipo;
    e2->dameTexto("TipoEspacio", tipo);
    EXPECT_EQ(tipo, "No habitable");
    EXPECT_FALSE(forma.accion("btnAcondicionado")->isChecked());
    derecho(10, 2.5);
    EXPECT_TRUE(forma.accion("mnuContorno")->isEnabled());
    EXPECT_FALSE(forma.accion("btnAcondicionado")->isVisible());
    forma.accion("Medianero1")->trigger();
    EXPECT_EQ(editor.menuEnPunto(10, 2.5), EditorPlano::Menu::lado);
    // "Exterior": the side's element becomes an exterior wall, then its dialog opens.
    std::vector<int> dialogos;
    forma.ponEditorPared([&](ObjetoBase& pared) { dialogos.push_back(pared.dameTipo()); });
    forma.accion("Exterior1")->trigger();
    forma.accion("Exterior1")->trigger();   // already exterior: only the dialog
    EXPECT_EQ(dialogos, (std::vector<int>{3, 3}));
    // On a vertex: no menu.
    derecho(10, 5);
    for (const char* m : {"pmPropiedades", "pmPlanta", "pmPropiedadesExternas"}) EXPECT_FALSE(menu(m)->isVisible());
}

// The floor dialog itself: two decimals at most, the take-over boxes, the refusal.
TEST(TforVentanaPlanta, TeclasCasillasYRechazo) {
    asegurarAplicacionVTK();
    EjemploDialogos ejemplo;
    ASSERT_TRUE(ejemplo.leido);
    Planta* p = dynamic_cast<Planta*>(Edificio::dameInstancia("Edificio")->buscarPorNombre("P01"));
    ASSERT_NE(p, nullptr);
    TforVentanaPlanta d(nullptr, *p, VistaPlanta::listasNuevaPlanta({"P01"}, "", ""));
    d.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&d));
    auto* altura = qobject_cast<QLineEdit*>(d.control("edtAltura"));
    altura->setText("12.34");
    altura->setFocus();
    altura->end(false);
    QTest::keyClick(altura, Qt::Key_5);
    EXPECT_EQ(altura->text(), "12.34");
    QTest::keyClick(altura, Qt::Key_Backspace);
    EXPECT_EQ(altura->text(), "12.3");
    altura->selectAll();
    QTest::keyClick(altura, Qt::Key_5);
    EXPECT_EQ(altura->text(), "5");
    prueba::guardarCaptura(d, "dialogo_planta");
    auto* espacios = qobject_cast<QCheckBox*>(d.control("cbEspacio"));
    auto* igual = qobject_cast<QCheckBox*>(d.control("cbEspIgualPlanta"));
    EXPECT_TRUE(igual->isChecked());
    QTest::mouseClick(espacios, Qt::LeftButton, {}, QPoint(6, espacios->height() / 2));
    EXPECT_FALSE(igual->isChecked());
    // "Ninguna" to repeat with the spaces asked for: refused, the dialog stays.
    ejemplo.guion.vaciar();
    QTest::mouseClick(qobject_cast<QPushButton*>(d.control("btnAceptar")), Qt::LeftButton);
    ASSERT_EQ(ejemplo.guion.numeroMensajes(), 1u);
    EXPECT_EQ(ejemplo.guion.ultimoMensaje().titulo, "Error");
    EXPECT_TRUE(d.isVisible());
    QTest::mouseClick(espacios, Qt::LeftButton, {}, QPoint(6, espacios->height() / 2));
    QTest::mouseClick(qobject_cast<QPushButton*>(d.control("btnAceptar")), Qt::LeftButton);
    EXPECT_FALSE(d.isVisible());
    int codigo = -1;
    p->dameEntero("AceptarCosas", codigo);
    EXPECT_EQ(codigo, 0);
}

}  // namespace

namespace {

// "Definir Cubierta" fills the roofs viewer with the floor's spaces and roofs; pressed
// again, the floor's objects are replaced, not added.
TEST_F(FormaPoligono, VisorDeCubiertas) {
    pulsarBoton(forma, "btnDefCubierta");
    EXPECT_FALSE(qobject_cast<QToolButton*>(forma.control("btnDefCubierta"))->isChecked());
    TforVentanaVisualizacionCubiertas* visor = forma.dameVisorCubiertas();
    ASSERT_NE(visor, nullptr);
    EXPECT_TRUE(visor->isVisible());
    const int actores = visor->dameRenderer()->GetActors()->GetNumberOfItems();
    EXPECT_GT(actores, 4);
    pulsarBoton(forma, "btnDefCubierta");
    EXPECT_EQ(visor->dameRenderer()->GetActors()->GetNumberOfItems(), actores);
}

}  // namespace

namespace {

// With manual names the name dialog names new spaces and shades.
TEST(TforVentanaPoligono, NombresManuales) {
    asegurarAplicacionVTK();
    EjemploDialogos ejemplo;
    ASSERT_TRUE(ejemplo.leido);
    Defectos::dameInstancia()->nombresAutomaticos = 0;
    TforVentanaPoligono forma;
    forma.resize(1000, 700);
    forma.show();
    std::vector<std::string> respuestas = {"Cocina", "Pino"};
    forma.ponDialogoNombre([&](std::string& nombre) {
        nombre = respuestas.front();
        respuestas.erase(respuestas.begin());
    });
    pulsarBoton(forma, "btnCrearEspacio");
    EXPECT_EQ(forma.dameEditor().espacioActual.rfind("Cocina", 0), 0u) << forma.dameEditor().espacioActual;
    pulsarBoton(forma, "btnCrearEspacio");   // released
    const int sombras = dameBdSombras()->dameNumeroHijos();
    pulsarBoton(forma, "btnSombra");
    arrastrar(forma.dameImagen(), pixel(-5, -5), pixel(-2, -5));
    ASSERT_EQ(dameBdSombras()->dameNumeroHijos(), sombras + 1);
    std::string nombre;
    dameBdSombras()->dameHijo(sombras)->dameTexto("Nombre", nombre);
    EXPECT_EQ(nombre.rfind("Pino", 0), 0u) << nombre;
    EXPECT_TRUE(respuestas.empty());
    Defectos::dameInstancia()->nombresAutomaticos = 1;
}

// The shade menu's "Editar" opens the obstacle dialog on the shade under the pointer; its
// "Aceptar" changes the shade the plan then draws.
TEST_F(FormaPoligono, EditarSombraDesdeSuMenu) {
    const int sombras = dameBdSombras()->dameNumeroHijos();
    pulsarBoton(forma, "btnSombra");
    arrastrar(forma.dameImagen(), pixel(-5, -5), pixel(-2, -5));
    ASSERT_EQ(dameBdSombras()->dameNumeroHijos(), sombras + 1);
    ObjetoBase* sombra = dameBdSombras()->dameHijo(sombras);
    raton(forma.dameImagen(), QEvent::MouseButtonRelease, pixel(-3.5, -5), Qt::RightButton, Qt::NoButton);
    auto* menu = qobject_cast<QMenu*>(forma.control("popupSombras"));
    ASSERT_TRUE(menu && menu->isVisible());
    EXPECT_EQ(menu->actions().front()->text(), QStringLiteral("Editar"));
    menu->hide();
    std::string titulo;
    alAbrirse<TforVentanaSombra>([&](TforVentanaSombra& d) {
        titulo = desdeUnicode(d.windowTitle());
        prueba::teclear(d, "edAltura", QStringLiteral("8"));
        prueba::pulsar(d, "btAceptar");
    });
    forma.accion("Editar1")->trigger();
    EXPECT_EQ(titulo, "Obst\xE1" "culo Remoto - " + sombra->dameNombre());
    float altura = 0;
    sombra->dameReal("Altura", altura);
    EXPECT_EQ(altura, 8.0f);
}

}  // namespace

namespace {

// "Cancelar" of the new floor's dialog, or its window closed, creates nothing: the floors,
// the current floor, its outline on the grid and the change mark stay as they were, and
// the next floor accepted takes the name the cancelled one would have had.
TEST_F(FormaPoligono, PlantaCanceladaNoSeCrea) {
    const char* const cierres[] = {"btnCancelar", "cerrada"};
    for (const char* cierre : cierres) {
        SCOPED_TRACE(cierre);
        const ListaTextos antes = editor.nombresPlantas();
        const std::string actual = editor.plantaActual;
        auto* rejilla = qobject_cast<QTableWidget*>(forma.control("SG_Capas"));
        ASSERT_NE(rejilla, nullptr);
        const QString primera = rejilla->item(0, 1) ? rejilla->item(0, 1)->text() : QString();
        dameCambios().limpiar();
        bool abierto = false;
        alAbrirse<TforVentanaPlanta>([&](TforVentanaPlanta& d) {
            abierto = true;
            if (std::string(cierre) == "btnCancelar")
                QTest::mouseClick(qobject_cast<QPushButton*>(d.control("btnCancelar")), Qt::LeftButton);
            else
                d.close();
        });
        pulsarBoton(forma, "btnCrearPlanta");
        ASSERT_TRUE(abierto);
        EXPECT_EQ(editor.nombresPlantas(), antes);
        EXPECT_EQ(editor.plantaActual, actual);
        EXPECT_EQ(qobject_cast<QComboBox*>(forma.control("cbListaPlantas"))->count(), static_cast<int>(antes.size()));
        EXPECT_EQ(rejilla->item(0, 1) ? rejilla->item(0, 1)->text() : QString(), primera);
        EXPECT_FALSE(dameCambios().dameCambio("Cambios"));
    }
    forma.ponDialogoPlanta([](Planta&) { return true; });
    pulsarBoton(forma, "btnCrearPlanta");
    EXPECT_EQ(editor.plantaActual, "Planta_101");
    forma.grab().save(QString(ZENDA_TEST_TMP) + "/plano_planta_cancelada.png");
}

// "Planta" through the real floor dialog, over P01 and with its outline, with only the
// facade's default chosen in the options: the floor is made, and a warning names each other
// default its walls and slabs would take, by its box's caption, and where to choose it; the
// ground's and the exposed floor's (it does not overhang P01) are not asked for.
TEST_F(FormaPoligono, PlantaAvisaDeConstruccionesPorDefectoQueFaltan) {
    Defectos* d = Defectos::dameInstancia();
    for (std::string* v : {&d->PEConstruccionH, &d->CUConstruccion, &d->TEConstruccion,
                           &d->ParticionesInterioresConstruccion, &d->ForjadosExteriores, &d->ForjadosTerreno})
        *v = "";
    d->PEConstruccionV = "Muro de ladrillo";
    ejemplo.guion.vaciar();
    bool abierto = false;
    alAbrirse<TforVentanaPlanta>([&](TforVentanaPlanta& dialogo) {
        abierto = true;
        EXPECT_EQ(qobject_cast<QComboBox*>(dialogo.control("cbPlantaAnterior"))->currentText(), "P01");
        QTest::mouseClick(qobject_cast<QPushButton*>(dialogo.control("btnAceptar")), Qt::LeftButton);
    });
    pulsarBoton(forma, "btnCrearPlanta");
    ASSERT_TRUE(abierto);
    ASSERT_NE(editor.plantaActual, "P01");
    ASSERT_NE(editor.damePlanta(editor.plantaActual), nullptr);
    ASSERT_EQ(ejemplo.guion.numeroMensajes(), 1u);
    const PuertoUIGuion::Mensaje aviso = ejemplo.guion.ultimoMensaje();
    EXPECT_EQ(aviso.titulo, "Aviso");
    EXPECT_EQ(aviso.texto, "No ha seleccionado las construcciones por defecto de \"Partici\xF3n interior horizontal\", "
                           "\"Elementos singulares\" y \"Partici\xF3n interior vertical\": los cerramientos y forjados de esas clases que se creen en la planta " +
                               editor.plantaActual +
                               " quedar\xE1n sin construcci\xF3n (\"Ninguno\") y no se podr\xE1 calcular hasta "
                               "elegirles una. Elija las construcciones por defecto en \"Opciones\", pesta\xF1"
                               "a \"Construcci\xF3n\", \"Cerramientos y particiones interiores\".");
}

// A new floor over P01 taking its outline and its spaces, one of them cut to two vertices,
// then "Muros": the short copy goes, the new floor stays the one shown with its outline in
// the grid, and its vertices can still be deleted.
TEST_F(FormaPoligono, PlantaConLosEspaciosDeAbajoYMuros) {
    editor.cambiarEspacio("P01_E02");
    ASSERT_NE(editor.poligonoActual, nullptr);
    editor.poligonoActual->ponEntero("nVertices", 2);
    editor.cambiarEspacio("");
    forma.ponDialogoPlanta([](Planta& p) {
        p.ponTexto("PlantaAnterior", "P01");
        p.ponTexto("Z", "3");
        p.ponEntero("AceptarCosas", 2);
        return true;
    });
    pulsarBoton(forma, "btnCrearPlanta");
    const std::string planta = editor.plantaActual;
    ASSERT_EQ(planta, "Planta_101");
    forma.grab().save(QString(ZENDA_TEST_TMP) + "/plano_espacios_de_abajo.png");
    auto* rejilla = qobject_cast<QTableWidget*>(forma.control("SG_Capas"));
    ASSERT_NE(rejilla, nullptr);
    ASSERT_NE(rejilla->item(4, 1), nullptr);   // the floor's four vertices, not a copy's two
    EXPECT_FALSE(rejilla->item(4, 1)->text().isEmpty());
    EXPECT_EQ(editor.damePlanta(planta)->dameNumeroHijos(), 2);

    pulsarBoton(forma, "btnCrearMuros");
    EXPECT_EQ(editor.damePlanta(planta)->dameNumeroHijos(), 1);
    EXPECT_EQ(editor.plantaActual, planta);
    ASSERT_NE(editor.poligonoActual, nullptr);
    EXPECT_EQ(editor.poligonoActual->dameNumeroVertices(), 4);
    forma.grab().save(QString(ZENDA_TEST_TMP) + "/plano_espacios_de_abajo_muros.png");
}

// A floor over P01 (the example's two rooms, 6 x 5 and 4 x 5 m) and then "Muros": the slab
// between the storeys is held once, by the floors of the rooms above, each piece naming the
// room below it; the rooms below keep no roof and no ceiling of their own under it.
TEST_F(FormaPoligono, MurosSobreOtraPlantaNombranSuVecino) {
    struct Caso {
        const char* nombre;
        int aceptar;              // "AceptarCosas" of the floor dialog
        bool habitacionEntera;    // one room drawn over the whole floor
    };
    const Caso casos[] = {
        {"los espacios de abajo", 2, false},
        {"una habitacion sobre las dos", 1, true},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        VentanaConEjemplo ventana;
        ASSERT_TRUE(ventana.ejemplo.leido);
        TforVentanaPoligono& forma = ventana.forma;
        EditorPlano& editor = ventana.editor;
        plantaSobreP01(forma, c.aceptar);
        Planta* planta = editor.damePlanta(editor.plantaActual);
        ASSERT_NE(planta, nullptr);
        if (c.habitacionEntera) {
            pulsarBoton(forma, "btnCrearEspacio");
            pulsarBoton(forma, "btnRectangulo");
            arrastrar(forma.dameImagen(), pixel(0, 0), pixel(10, 5));
            pulsarBoton(forma, "btnCrearEspacio");
        }
        ejemplo.guion.vaciar();
        pulsarBoton(forma, "btnCrearMuros");
        EXPECT_EQ(ejemplo.guion.numeroMensajes(), 0u);
        forma.grab().save(QString(ZENDA_TEST_TMP) + "/plano_muros_sobre_p01.png");

        for (const FaltaForjado& s : faltasForjados(*Edificio::dameInstanciaExistente()))
            ADD_FAILURE() << s.espacio << ": " << textoFalta(s);
        std::map<std::string, double> nombrados;   // room below -> area of the floors naming it
        for (int i = 0; i < planta->dameNumeroHijos(); ++i) {
            auto* e = dynamic_cast<Espacio*>(planta->dameHijo(i));
            for (int j = 0; e && j < e->dameNumeroHijos(); ++j) {
                auto* m = dynamic_cast<Muro*>(e->dameHijo(j));
                std::string origen, vecino;
                m->dameTexto("Origen", origen);
                if (origen != "SUELO") continue;
                m->dameTexto("Vecino", vecino);
                EXPECT_EQ(m->dameTipo(), 5) << m->dameNombre();
                nombrados[vecino] += prueba::areaEnPlanta(m);
            }
        }
        EXPECT_EQ(nombrados.size(), 2u);
        EXPECT_NEAR(nombrados["P01_E01"], 30, 1e-2);
        EXPECT_NEAR(nombrados["P01_E02"], 20, 1e-2);
        for (const char* abajo : {"P01_E01", "P01_E02"}) {
            auto* e = dynamic_cast<Espacio*>(Edificio::dameInstanciaExistente()->buscarPorNombre(abajo));
            ASSERT_NE(e, nullptr);
            for (int j = 0; j < e->dameNumeroHijos(); ++j) {
                auto* m = dynamic_cast<Muro*>(e->dameHijo(j));
                EXPECT_FALSE(m && m->estaEnTecho() && m->dameNumeroVertices() > 0) << abajo << ": " << m->dameNombre();
            }
        }
    }
}

// Every side not held once, but those of a space that holds nothing yet (a space that got no
// walls takes no part in the slabs, and is refused at "Calcular" for that).
std::vector<std::string> faltasDeLoConstruido() {
    std::vector<std::string> r;
    Edificio* edificio = Edificio::dameInstanciaExistente();
    for (const FaltaForjado& f : faltasForjados(*edificio)) {
        auto* e = dynamic_cast<Espacio*>(edificio->buscarPorNombre(f.espacio));
        if (f.hueco && e && e->dameNumeroHijos() == 0) continue;
        r.push_back(lineaFalta(f));
    }
    return r;
}

// A floor over P01 (10 x 5 m) with one room, then "Muros" pressed again: the room's floor
// is made again in place of the first, held once, as the first press made it. The room
// stands over P01 by 15 m2 and beyond it by 25 m2 (an interior part and an exposed one cut
// to its own outline), or beside P01 with sides that cross (exposed parts only, which
// "Muros" leaves alone).
TEST_F(FormaPoligono, MurosOtraVezNoDoblanElSuelo) {
    struct Caso {
        const char* nombre;
        std::vector<std::pair<double, double>> sala;   // drawn point by point
        double interior, exterior;                     // m2 of the first floor, by kind
    };
    const Caso casos[] = {
        {"sobre P01 y fuera", {{5, 2}, {13, 2}, {13, 7}, {5, 7}}, 15, 25},
        {"lados cruzados fuera de P01", {{15.7, 6.7}, {10.6, -0.1}, {12.3, 7.6}, {11.5, 6.7}}, 0, -1},
    };
    for (const Caso& c : casos)
        for (int veces : {2, 3}) {
            SCOPED_TRACE(std::string(c.nombre) + ", " + std::to_string(veces) + " veces");
            VentanaConEjemplo ventana;
            ASSERT_TRUE(ventana.ejemplo.leido);
            TforVentanaPoligono& forma = ventana.forma;
            EditorPlano& editor = ventana.editor;
            plantaSobreP01(forma);
            pulsarBoton(forma, "btnCrearEspacio");
            if (!qobject_cast<QToolButton*>(forma.control("btnPoliLinea"))->isChecked()) pulsarBoton(forma, "btnPoliLinea");
            for (auto [x, y] : c.sala) pinchar(forma.dameImagen(), pixel(x, y));
            pulsarBoton(forma, "btnCrearEspacio");
            Planta* planta = editor.damePlanta(editor.plantaActual);
            ASSERT_NE(planta, nullptr);
            ASSERT_EQ(planta->dameNumeroHijos(), 1);
            auto* sala = dynamic_cast<Espacio*>(planta->dameHijo(0));
            ASSERT_NE(sala, nullptr);
            const auto suelo = [&] {
                std::map<int, double> areas;   // kind -> m2 on the room's floor
                for (int j = 0; j < sala->dameNumeroHijos(); ++j) {
                    auto* m = dynamic_cast<Muro*>(sala->dameHijo(j));
                    if (m && m->dameNumeroVertices() > 0 && m->estaEnSuelo())
                        areas[m->dameTipo()] += std::round(prueba::areaEnPlanta(m) * 100) / 100;
                }
                return areas;
            };

            pulsarBoton(forma, "btnCrearMuros");
            const std::map<int, double> primero = suelo();
            EXPECT_NEAR(primero.count(5) ? primero.at(5) : 0.0, c.interior, 1e-2);
            if (c.exterior >= 0) {
                EXPECT_NEAR(primero.count(3) ? primero.at(3) : 0.0, c.exterior, 1e-2);
            }
            for (int i = 1; i < veces; ++i) pulsarBoton(forma, "btnCrearMuros");
            for (const std::string& f : faltasDeLoConstruido()) ADD_FAILURE() << f;
            EXPECT_EQ(suelo(), primero);
        }
}

// A room over P01 that overhangs it, then "Muros" pressed again and again: each time the
// room's floor is held once, over P01's rooms and exposed beyond them, and the exposed part
// keeps the construction chosen for it.
TEST(MurosSobreOtraPlanta, OtraVezNoDoblanElSueloExpuesto) {
    struct Caso {
        const char* nombre;
        double x0, y0, x1, y1;   // the room (m); P01 is 10 x 5 m from the origin
        double expuesto;         // m2 beyond P01's rooms
    };
    const Caso casos[] = {
        {"al este", 0, 0, 12, 5, 10},
        {"alrededor", -2, -1, 12, 6, 48},
        {"fuera", 12, 0, 15, 5, 15},
    };
    asegurarAplicacionVTK();
    const std::string elegida = "Forjado sanitario con XPS 5 cm";
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        VentanaConEjemplo ventana;
        ASSERT_TRUE(ventana.ejemplo.leido);
        TforVentanaPoligono& forma = ventana.forma;
        EditorPlano& editor = ventana.editor;
        plantaSobreP01(forma);
        pulsarBoton(forma, "btnCrearEspacio");
        Espacio* espacio = editor.dameEspacioActual();
        ASSERT_NE(espacio, nullptr);
        pulsarBoton(forma, "btnRectangulo");
        arrastrar(forma.dameImagen(), pixel(c.x0, c.y0), pixel(c.x1, c.y1));
        pulsarBoton(forma, "btnCrearEspacio");
        for (int vez = 1; vez <= 3; ++vez) {
            SCOPED_TRACE(vez);
            pulsarBoton(forma, "btnCrearMuros");
            for (const FaltaForjado& s : faltasForjados(*Edificio::dameInstanciaExistente()))
                ADD_FAILURE() << s.espacio << ": " << textoFalta(s);
            double interior = 0, expuesto = 0;
            for (int j = 0; j < espacio->dameNumeroHijos(); ++j) {
                auto* m = dynamic_cast<Muro*>(espacio->dameHijo(j));
                if (!m || m->dameNumeroVertices() < 3 || !m->estaEnSuelo() || prueba::areaEnPlanta(m) < 1e-6) continue;
                std::string construccion;
                m->dameTexto("Construcci\xF3n", construccion);
                if (m->dameTipo() == 3) {
                    expuesto += prueba::areaEnPlanta(m);
                    // The user's choice, made after the first "Muros".
                    if (vez == 1) m->ponTexto("Construcci\xF3n", elegida);
                    else EXPECT_EQ(construccion, elegida) << m->dameNombre();
                } else {
                    interior += prueba::areaEnPlanta(m);
                }
            }
            EXPECT_NEAR(expuesto, c.expuesto, 1e-2);
            EXPECT_NEAR(interior + expuesto, (c.x1 - c.x0) * (c.y1 - c.y0), 1e-2);
        }
    }
}

// The floor and the ceiling of a space as the calculation takes them (m2 in plan): its own
// horizontal pieces on each side, with the pieces of other spaces that name it on theirs.
struct Caras {
    double suelo = 0, techo = 0;
};
Caras carasDe(Espacio& espacio) {
    Caras c;
    Edificio* edificio = Edificio::dameInstanciaExistente();
    for (int i = 0; i < edificio->dameNumeroHijos(); ++i) {
        ObjetoBase* planta = edificio->dameHijo(i);
        for (int j = 0; j < planta->dameNumeroHijos(); ++j) {
            auto* e = dynamic_cast<Espacio*>(planta->dameHijo(j));
            for (int k = 0; e && k < e->dameNumeroHijos(); ++k) {
                auto* m = dynamic_cast<Muro*>(e->dameHijo(k));
                if (!m || m->dameNumeroVertices() < 3 || !(m->estaEnSuelo() || m->estaEnTecho())) continue;
                std::string vecino;
                m->dameTexto("Vecino", vecino);
                if (e == &espacio) (m->estaEnSuelo() ? c.suelo : c.techo) += prueba::areaEnPlanta(m);
                else if (vecino == espacio.dameNombre()) (m->estaEnSuelo() ? c.techo : c.suelo) += prueba::areaEnPlanta(m);
            }
        }
    }
    return c;
}

// The spaces' floors and ceilings between P01 (its rooms 6 x 5 and 4 x 5 m) and a floor
// laid on it, held once and whole after the plan editor changed a space of either.
void comprobarForjadosEntera(const char* nombrePlanta) {
    for (const FaltaForjado& s : faltasForjados(*Edificio::dameInstanciaExistente()))
        ADD_FAILURE() << s.espacio << ": " << textoFalta(s);
    for (const std::string& nombre : {std::string("P01"), std::string(nombrePlanta)}) {
        auto* planta = dynamic_cast<Planta*>(Edificio::dameInstanciaExistente()->buscarPorNombre(nombre));
        ASSERT_NE(planta, nullptr);
        for (int j = 0; j < planta->dameNumeroHijos(); ++j) {
            auto* e = dynamic_cast<Espacio*>(planta->dameHijo(j));
            if (!e) continue;
            const Caras c = carasDe(*e);
            // Each piece stands against a space there is.
            for (int k = 0; k < e->dameNumeroHijos(); ++k) {
                std::string vecino;
                e->dameHijo(k)->dameTexto("Vecino", vecino);
                if (!vecino.empty() && vecino != "Ninguno") {
                    EXPECT_NE(dynamic_cast<Espacio*>(Edificio::dameInstanciaExistente()->buscarPorNombre(vecino)), nullptr)
                        << e->dameHijo(k)->dameNombre() << " nombra " << vecino;
                }
            }
            if (nombre == "P01") EXPECT_NEAR(c.techo, e->dameArea(), 1e-2) << e->dameNombre() << " techo";
            else EXPECT_NEAR(c.suelo, e->dameArea(), 1e-2) << e->dameNombre() << " suelo";
        }
    }
}

// A room drawn over P01 (by its corners, with a vertex at the middle of its south side),
// "Muros", and then a space of either floor changed in the plan editor: the floor of the
// room above and the ceilings of P01's rooms are made again for the outlines left, each
// held once and whole, the construction chosen for the slab kept.
TEST(MurosSobreOtraPlanta, EspacioCambiadoRehaceElForjado) {
    enum class Cambio { verticeArriba, verticeAbajo, verticesAbajo, espacioArriba, espacioAbajo };
    struct Caso {
        const char* nombre;
        Cambio cambio;
        int salas;   // drawn above: the room, and a strip north of it
    };
    const Caso casos[] = {
        {"vertice de la sala de arriba", Cambio::verticeArriba, 2},
        {"vertice de una sala de P01", Cambio::verticeAbajo, 2},
        {"todos los vertices de una sala de P01", Cambio::verticesAbajo, 2},
        {"sala de arriba eliminada", Cambio::espacioArriba, 2},
        {"unica sala de arriba eliminada", Cambio::espacioArriba, 1},
        {"sala de P01 eliminada", Cambio::espacioAbajo, 2},
    };
    asegurarAplicacionVTK();
    const std::string elegida = "Forjado sanitario con XPS 5 cm";
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        VentanaConEjemplo ventana;
        EjemploDialogos& ejemplo = ventana.ejemplo;
        ASSERT_TRUE(ejemplo.leido);
        TforVentanaPoligono& forma = ventana.forma;
        EditorPlano& editor = ventana.editor;
        plantaSobreP01(forma);
        const std::string arriba = editor.plantaActual;
        const std::vector<std::vector<std::pair<double, double>>> salas = {
            {{1, 1}, {4.5, 1}, {8, 1}, {8, 4}, {1, 4}}, {{1, 4}, {8, 4}, {8, 4.5}, {1, 4.5}}};
        for (int i = 0; i < c.salas; ++i) {
            const auto& sala = salas[i];
            pulsarBoton(forma, "btnCrearEspacio");
            if (!qobject_cast<QToolButton*>(forma.control("btnPoliLinea"))->isChecked()) pulsarBoton(forma, "btnPoliLinea");
            for (auto [x, y] : sala) pinchar(forma.dameImagen(), pixel(x, y));
            pulsarBoton(forma, "btnCrearEspacio");
        }
        pulsarBoton(forma, "btnCrearMuros");
        comprobarForjadosEntera(arriba.c_str());
        Espacio* sala = dynamic_cast<Espacio*>(editor.damePlanta(arriba)->buscarPorNombre(arriba + "_E01"));
        ASSERT_NE(sala, nullptr);
        for (int k = 0; k < sala->dameNumeroHijos(); ++k)
            if (auto* m = dynamic_cast<Muro*>(sala->dameHijo(k)); m && m->estaEnSuelo())
                m->ponTexto("Construcci\xF3n", elegida);

        ejemplo.guion.vaciar();
        const bool deArriba = c.cambio == Cambio::verticeArriba || c.cambio == Cambio::espacioArriba;
        auto* lista = qobject_cast<QComboBox*>(forma.control("cbListaPlantas"));
        lista->setCurrentIndex(lista->findText(deArriba ? QString::fromStdString(arriba) : QString("P01")));
        ASSERT_EQ(editor.plantaActual, deArriba ? arriba : "P01");
        editor.cambiarEspacio(deArriba ? arriba + "_E01" : "P01_E01");
        ASSERT_NE(editor.dameEspacioActual(), nullptr);
        if (c.cambio == Cambio::verticeArriba || c.cambio == Cambio::verticeAbajo) {
            pulsarBoton(forma, "btnBorra");
            ejemplo.guion.encolarRespuesta(true);
            if (deArriba) pinchar(forma.dameImagen(), pixel(1, 1));
            else pinchar(forma.dameImagen(), pixel(0, 5));
            EXPECT_EQ(editor.poligonoActual->dameNumeroVertices(), deArriba ? 4 : 3);
        } else if (c.cambio == Cambio::verticesAbajo) {
            pulsarBoton(forma, "btnBorra");
            for (auto [x, y] : {std::pair{0, 5}, {6, 5}, {6, 0}, {0, 0}}) {
                ejemplo.guion.encolarRespuesta(true);
                pinchar(forma.dameImagen(), pixel(x, y));
            }
            EXPECT_EQ(editor.poligonoActual->dameNumeroVertices(), 0);
        } else {
            ejemplo.guion.encolarRespuesta(true);
            forma.accion("btnEliminarEspacio2")->trigger();
            ASSERT_EQ(editor.dameEspacioActual(), nullptr);
        }
        // Where the room below went, the room's floor stands over nothing: the slab's
        // construction cannot stay there, and the user is told so.
        const bool sinSala = c.cambio == Cambio::verticesAbajo || c.cambio == Cambio::espacioAbajo;
        for (const auto& m : ejemplo.guion.dameMensajes()) {
            if (sinSala && m.titulo == "Informaci\xF3n") {
                EXPECT_NE(m.texto.find("La construcci\xF3n " + elegida), std::string::npos) << m.texto;
                continue;
            }
            // The strip closes the edge it shared with the room deleted above; its partition had
            // no construction, nor is there a default: the new wall is named.
            if (c.cambio == Cambio::espacioArriba && c.salas == 2 && m.titulo == "Aviso") {
                EXPECT_EQ(m.texto.rfind("Al eliminar " + arriba + "_E01, " + arriba + "_E02_PE", 0), 0u) << m.texto;
                EXPECT_NE(m.texto.find(" queda sin construcci\xF3n."), std::string::npos) << m.texto;
                continue;
            }
            EXPECT_EQ(m.titulo, "Confirmaci\xF3n") << m.texto;
        }
        comprobarForjadosEntera(arriba.c_str());
        if (c.cambio == Cambio::espacioArriba) continue;
        // The slab keeps it; a part left exposed is another kind, with the default of its own.
        double conElegida = 0;
        for (int k = 0; k < sala->dameNumeroHijos(); ++k)
            if (auto* m = dynamic_cast<Muro*>(sala->dameHijo(k));
                m && m->dameTipo() == 5 && m->estaEnSuelo() && m->dameNumeroVertices() >= 3) {
                std::string construccion;
                m->dameTexto("Construcci\xF3n", construccion);
                EXPECT_EQ(construccion, elegida) << m->dameNombre();
                conElegida += prueba::areaEnPlanta(m);
            }
        EXPECT_GT(conElegida, 1.0);
    }
}

// Every floor, space and surface of the building, by name.
std::vector<std::string> nombresDelEdificio() {
    std::vector<std::string> nombres;
    Edificio* edificio = Edificio::dameInstanciaExistente();
    for (int i = 0; i < edificio->dameNumeroHijos(); ++i) {
        ObjetoBase* planta = edificio->dameHijo(i);
        nombres.push_back(planta->dameNombre());
        for (int j = 0; j < planta->dameNumeroHijos(); ++j) {
            ObjetoBase* e = planta->dameHijo(j);
            nombres.push_back(e->dameNombre());
            for (int k = 0; k < e->dameNumeroHijos(); ++k) nombres.push_back(e->dameHijo(k)->dameNombre());
        }
    }
    return nombres;
}

// A floor over P01 (rooms P01_E01 6 x 5 and P01_E02 4 x 5 m) with a room and its slab, and
// then a second floor laid on P01 too. Rooms of the two floors side by side each hold their
// part of P01's ceiling, once; over the same part of a room of P01 the slab would be held
// twice: the second floor's room, ended there, or the second floor taking P01's spaces, is
// refused naming the overlap, and the building stays as it was before it ("Muros" after it
// makes nothing either).
TEST(MurosSobreOtraPlanta, DosPlantasSobreLaMisma) {
    struct Caso {
        const char* nombre;
        int aceptar;              // "AceptarCosas" of the second floor's dialog
        double x0, x1;            // its room, from y = 1 to 4 m (none when aceptar is 2)
        const char* rechazo;      // what the refusal names; null when accepted
    };
    const Caso casos[] = {
        {"salas una al lado de la otra", 1, 5.5, 9, nullptr},
        {"salas solapadas", 1, 4, 9, "P01_E01"},
        {"espacios de P01 copiados", 2, 0, 0, "P01_E01"},
    };
    asegurarAplicacionVTK();
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        VentanaConEjemplo ventana;
        EjemploDialogos& ejemplo = ventana.ejemplo;
        ASSERT_TRUE(ejemplo.leido);
        TforVentanaPoligono& forma = ventana.forma;
        EditorPlano& editor = ventana.editor;
        // The defaults a floor laid on another takes chosen: a floor is made without a word.
        Defectos* d = Defectos::dameInstancia();
        d->PEConstruccionV = "Muro de ladrillo";
        d->PEConstruccionH = d->ForjadosExteriores = "Forjado sanitario con XPS 5 cm";
        d->CUConstruccion = "Cubierta plana";
        d->ParticionesInterioresConstruccion = "Tabique LH sencillo enlucido";
        const auto sala = [&](double x0, double x1) {
            pulsarBoton(forma, "btnCrearEspacio");
            if (!qobject_cast<QToolButton*>(forma.control("btnRectangulo"))->isChecked()) pulsarBoton(forma, "btnRectangulo");
            arrastrar(forma.dameImagen(), pixel(x0, 1), pixel(x1, 4));
            pulsarBoton(forma, "btnCrearEspacio");
        };
        plantaSobreP01(forma);
        const std::string primera = editor.plantaActual;
        sala(1, 5);
        pulsarBoton(forma, "btnCrearMuros");
        ejemplo.guion.vaciar();

        std::vector<std::string> antes = nombresDelEdificio();
        plantaSobreP01(forma, c.aceptar);
        const std::string segunda = editor.plantaActual;
        if (c.aceptar != 2) {
            ASSERT_NE(segunda, primera);
            antes = nombresDelEdificio();
            sala(c.x0, c.x1);
            pulsarBoton(forma, "btnCrearMuros");
        }
        if (c.rechazo) {
            EXPECT_EQ(ejemplo.guion.numeroMensajes(), 1u);
            const std::string texto = ejemplo.guion.numeroMensajes() ? ejemplo.guion.ultimoMensaje().texto : "";
            if (ejemplo.guion.numeroMensajes()) {
                EXPECT_EQ(ejemplo.guion.ultimoMensaje().titulo, "Error");
            }
            for (const std::string& nombrado : {primera + "_E01", std::string(c.rechazo)})
                EXPECT_NE(texto.find(nombrado), std::string::npos) << texto;
            EXPECT_EQ(nombresDelEdificio(), antes);
        } else {
            EXPECT_EQ(ejemplo.guion.numeroMensajes(), 0u);
        }
        for (const std::string& f : faltasDeLoConstruido()) ADD_FAILURE() << f;
        for (const char* abajo : {"P01_E01", "P01_E02"}) {
            auto* e = dynamic_cast<Espacio*>(Edificio::dameInstanciaExistente()->buscarPorNombre(abajo));
            ASSERT_NE(e, nullptr);
            EXPECT_NEAR(carasDe(*e).techo, e->dameArea(), 1e-2) << abajo;
        }
    }
}

}  // namespace
