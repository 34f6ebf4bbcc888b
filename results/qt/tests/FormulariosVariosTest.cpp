// The smaller result windows driven offscreen: the minimum-requirements window, the
// compliance space form and its text export, the Chile building form, and the forms the
// nodes of a results tree show.
#include "Captura.h"
#include "results/qt/TablaResultados.h"
#include "results/qt/TforRequerimientos.h"
#include "results/qt/TforResEspacioZenda.h"
#include "results/qt/TforResVentanaZenda.h"
#include "results/qt/TforVentanaComparar.h"
#include "results/qt/TforVentanaImagen.h"
#include "common/qt/ControlesEstado.h"
#include "results/qt/TforResEdificioChileZenda.h"
#include "results/qt/TforResPlantaZenda.h"
#include "results/qt/VentanasResultados.h"
#include "results/qt/TforResEdificio.h"
#include "results/qt/TforResEspacio.h"
#include "results/qt/VentanasResultados.h"
#include "results/qt/VistaGrafico.h"
#include "results/ResEdificio.h"
#include "results/ResEdificioChileZenda.h"
#include "results/UnionResEspacio.h"
#include "platform/qt/TextoQt.h"
#include "results/ResultadosZenda.h"
#include "results/VistaRequerimientos.h"
#include "results/tests/Entorno.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QScreen>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <QTreeWidget>

#include <filesystem>

namespace {

class FormulariosVarios : public EntornoResultados {
protected:
    void SetUp() override {
        asegurarAplicacion();
        EntornoResultados::SetUp();
    }
};

}  // namespace

// The log's failures grouped by requirement, in the order of their first line; a log
// that says "CUMPLE", or none, shows no list.
TEST_F(FormulariosVarios, RequerimientosMinimos) {
    struct Caso {
        const char* nombre;
        const char* log;   // nullptr: no log
        bool visible;
        const char* lineas;
    };
    const Caso casos[] = {
        {"un elemento", "MURO1, \"CONDENSACIONES SUPERFICIALES\"\nNO CUMPLE", true,
         "\"CONDENSACIONES SUPERFICIALES\"\n\nMURO1\n"},
        {"intercalados", "M1, \"A\"\nV1,\t\"B\"\nM2, \"A\"\nNO CUMPLE", true, "\"A\"\n\nM1\nM2\n\n\"B\"\n\nV1\n"},
        {"cumple", "CUMPLE", false, ""},
        {"sin log", nullptr, false, ""},
    };
    TforRequerimientos f;
    EXPECT_EQ(f.windowTitle(), QString::fromUtf8("Requerimientos mínimos"));
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        std::filesystem::remove(raiz + "tmp/Casa.log");
        if (c.log)
            escribirEn("tmp/Casa.log", c.log);
        VistaRequerimientos vista(*directorios, "Casa");
        f.actualizarFormulario(vista);
        EXPECT_EQ(f.mmCondensaciones->isVisibleTo(&f), c.visible);
        EXPECT_EQ(f.lbCondensaciones->isVisibleTo(&f), c.visible);
        if (c.visible) {
            EXPECT_EQ(f.mmCondensaciones->toPlainText(), c.lineas);
        }
    }
}

// The compliance space form: concepts with their totals, components; the export writes
// the space's text byte for byte and opens it, but only while the form's node is the
// selected one.
TEST_F(FormulariosVarios, EspacioDeCumplimientoYSuTexto) {
    std::filesystem::copy_file(std::string(ZENDA_RESULTADOS_DATOS) + "/demanda.res", raiz + "res/CasaO.res",
                               std::filesystem::copy_options::overwrite_existing);
    ResultadosZenda r(*directorios, false);
    ASSERT_TRUE(r.cargarObjeto("CasaO", "Casa"));
    auto* e = dynamic_cast<ResEspacioZenda*>(r.buscarObjetoNodo(r.dameArbol().dameRaices()[0]->hijos[0]->hijos[0].get()));
    ASSERT_NE(e, nullptr);
    TforResEspacioZenda f(*directorios);
    std::vector<std::string> abiertos;
    bool seleccionado = false;
    f.ponSeleccionado([&] { return seleccionado; });
    f.ponAbrirDocumento([&](const std::string& ruta) { abiertos.push_back(ruta); });
    f.mostrarEnFormulario(*e);
    EXPECT_EQ(f.windowTitle(), "Resultados del espacio - PB_E01");
    EXPECT_EQ(dameCelda(*f.sgConceptos, 0, 0), "Paredes Exteriores");
    EXPECT_EQ(dameCelda(*f.sgConceptos, 7, 6), "4.80");
    EXPECT_EQ(f.totales[1]->text(), "-54.00");
    EXPECT_EQ(f.sgComponentes->rowCount(), 3);
    EXPECT_EQ(altoFilas(*f.sgComponentes), 75);

    const std::string ruta = raiz + "doc/PB_E01.txt";
    QTest::mouseClick(f.btnExportar, Qt::LeftButton);
    EXPECT_FALSE(std::filesystem::exists(ruta));
    EXPECT_TRUE(abiertos.empty());
    seleccionado = true;
    QTest::mouseClick(f.btnExportar, Qt::LeftButton);
    ASSERT_EQ(abiertos, std::vector<std::string>{ruta});
    EXPECT_EQ(leerBytesFichero(ruta), leerBytesFichero(std::string(ZENDA_TEST_DATA) + "/PB_E01.txt"));
}

// The Chile form: the three buildings of the chosen mode in the boxes and the chart, in
// the order "Insuficiente", "Objeto", "Referencial"; the mode buttons redisplay only while
// the building's node is selected; the fuel mode has no unit.
TEST_F(FormulariosVarios, EdificioChile) {
    for (const char* n : {"demanda.res", "peor.res", "mejor.res"})
        std::filesystem::copy_file(std::string(ZENDA_RESULTADOS_DATOS) + "/" + n, raiz + "res/" + n,
                                   std::filesystem::copy_options::overwrite_existing);
    ResultadosZenda r(*directorios, true);
    ASSERT_TRUE(r.cargarChile("demanda", "peor", "mejor", "Casa"));
    auto& e = dynamic_cast<ResEdificioChileZenda&>(*r.dameResultadoEdificio());
    TforResEdificioChileZenda f;
    bool seleccionado = false;
    f.ponSeleccionado([&] { return seleccionado; });
    f.mostrarEnFormulario(e);
    const auto d = e.calcular(ResEdificioChileZenda::Modo::demanda);
    EXPECT_EQ(desdeUnicode(f.edCalefaccion->text()), formatoFijo(d.objetoCal, 2));
    EXPECT_EQ(desdeUnicode(f.edCaleMaxima->text()), formatoFijo(d.peorCal, 2));
    EXPECT_EQ(desdeUnicode(f.edRefriMinima->text()), formatoFijo(d.mejorRef, 2));
    EXPECT_TRUE(f.rbDemanda->isChecked());
    EXPECT_FALSE(f.rbUnidad->isVisibleTo(&f));
    const auto& series = f.chartGrafico->dameGrafico().dameSeries();
    ASSERT_EQ(series.size(), 2u);
    EXPECT_EQ(series[0].valores, (std::vector<double>{d.peorCal, d.objetoCal, d.mejorCal}));
    EXPECT_EQ(f.chartGrafico->dameGrafico().dameCategorias(), (ListaTextos{"Insuficiente", "Objeto", "Referencial"}));
    EXPECT_EQ(f.lbDemandaCalM->text(), QString::fromUtf8("(kWh/m² Edificio)"));
    f.rbUnidad->click();
    EXPECT_EQ(f.lbDemandaCalM->text(), QString::fromUtf8("(kWh/m² Edificio)"));
    seleccionado = true;
    f.rbUnidad->click();
    EXPECT_EQ(f.lbDemandaCalM->text(), "");
}

// The Chile variant's space form: a space result fills it as it fills the space form, with
// the export button on the concepts page and the rows without bands. Nothing is exported
// while it holds no space; the Chile tree's space node fills it, its floor node the floor
// form.
TEST_F(FormulariosVarios, EspacioChile) {
    for (const char* n : {"demanda.res", "peor.res", "mejor.res"})
        std::filesystem::copy_file(std::string(ZENDA_RESULTADOS_DATOS) + "/" + n, raiz + "res/" + n,
                                   std::filesystem::copy_options::overwrite_existing);
    ResultadosZenda r(*directorios, true);
    ASSERT_TRUE(r.cargarChile("demanda", "peor", "mejor", "Casa"));
    const NodoResultados* nodoEspacio = r.dameArbol().dameRaices()[0]->hijos[0]->hijos[0].get();
    auto* e = dynamic_cast<ResEspacioZenda*>(r.buscarObjetoNodo(nodoEspacio));
    ASSERT_NE(e, nullptr);

    VentanasResultados ventanas(*directorios, nullptr);
    TforResEspacioChileZenda& f = ventanas.dameEspacioChile();
    std::vector<std::string> abiertos;
    f.ponSeleccionado([] { return true; });
    f.ponAbrirDocumento([&](const std::string& ruta) { abiertos.push_back(ruta); });
    EXPECT_EQ(f.dameResultado(), nullptr);
    f.btnExportar->click();
    EXPECT_TRUE(abiertos.empty());
    EXPECT_EQ(f.btnExportar->parentWidget(), f.paginas->widget(0));
    EXPECT_EQ(f.windowTitle(), "Resultados de Espacios");

    ventanas.ponNodoSeleccionado(nodoEspacio);
    EXPECT_EQ(ventanas.mostrarNodo(r, nodoEspacio), &f);
    EXPECT_EQ(f.dameResultado(), e);
    const NodoResultados* nodoPlanta = r.dameArbol().dameRaices()[0]->hijos[0].get();
    auto* planta = r.buscarObjetoNodo(nodoPlanta);
    ASSERT_NE(planta, nullptr);
    EXPECT_EQ(ventanas.mostrarNodo(r, nodoPlanta), &ventanas.damePlantaZenda());
    EXPECT_EQ(desdeUnicode(ventanas.damePlantaZenda().windowTitle()), "Resultados planta - " + planta->dameNombre());
    TforResEspacioZenda& espacio = ventanas.dameEspacioZenda();
    espacio.mostrarEnFormulario(*e);
    EXPECT_EQ(f.windowTitle(), espacio.windowTitle());
    for (int fila = 0; fila < 8; ++fila)
        for (int c = 0; c < 7; ++c) {
            SCOPED_TRACE(fila * 10 + c);
            EXPECT_EQ(dameCelda(*f.sgConceptos, fila, c), dameCelda(*espacio.sgConceptos, fila, c));
        }
    EXPECT_EQ(f.totales[5]->text(), espacio.totales[5]->text());
    EXPECT_EQ(f.sgComponentes->rowCount(), espacio.sgComponentes->rowCount());
    EXPECT_EQ(f.sgConceptos->item(0, 1)->background().style(), Qt::NoBrush);
    EXPECT_EQ(f.sgComponentes->item(0, 1)->background().style(), Qt::NoBrush);
    EXPECT_NE(espacio.sgConceptos->item(0, 1)->background().style(), Qt::NoBrush);
    f.btnExportar->click();
    ASSERT_EQ(abiertos, std::vector<std::string>{raiz + "doc/" + e->dameNombre() + ".txt"});
    guardarCaptura(f, "chile_espacio");
    ventanas.olvidarResultados();
    EXPECT_EQ(f.dameResultado(), nullptr);
}

// The Chile variant's floor form: the floor's name in the caption and, in its six boxes,
// what the building's floor table holds for it (the floor results answer no figure, so
// they stay empty); a floor the table lacks is refused.
TEST_F(FormulariosVarios, PlantaChile) {
    for (const char* n : {"demanda.res", "peor.res", "mejor.res"})
        std::filesystem::copy_file(std::string(ZENDA_RESULTADOS_DATOS) + "/" + n, raiz + "res/" + n,
                                   std::filesystem::copy_options::overwrite_existing);
    ResultadosZenda r(*directorios, true);
    ASSERT_TRUE(r.cargarChile("demanda", "peor", "mejor", "Casa"));
    auto& e = dynamic_cast<ResEdificioChileZenda&>(*r.dameResultadoEdificio());
    std::vector<ListaTextos> tabla;
    const int plantas = e.obtenerTablaPlantas(tabla);
    ASSERT_GE(plantas, 1);
    TforResPlantaZenda f;
    EXPECT_EQ(f.windowTitle(), "Resultados planta - ");
    for (QLabel* v : f.valores) v->setText("x");
    ASSERT_TRUE(f.mostrarPlanta(e, plantas - 1));
    EXPECT_EQ(desdeUnicode(f.windowTitle()), "Resultados planta - " + tabla[0].back());
    for (QLabel* v : f.valores) EXPECT_EQ(v->text(), "");
    EXPECT_EQ(f.stM2->text(), "");
    EXPECT_FALSE(f.mostrarPlanta(e, plantas));
    EXPECT_FALSE(f.mostrarPlanta(e, -1));
    EXPECT_EQ(desdeUnicode(f.windowTitle()), "Resultados planta - " + tabla[0].back());
    guardarCaptura(f, "chile_planta", {900, 300});
}

// Selecting nodes of the demand tree fills and answers their forms; "Agrupaciones" and
// results out of date show nothing.
TEST_F(FormulariosVarios, NodosDelArbolDeDemanda) {
    std::filesystem::copy_file(std::string(ZENDA_RESULTADOS_DATOS) + "/demanda.res", raiz + "res/Demanda.res",
                               std::filesystem::copy_options::overwrite_existing);
    Resultados r(*directorios);
    ASSERT_TRUE(r.cargarFicheroRes("Demanda", ""));
    UnionResEspacio grupo;
    grupo.ponNombre("G");
    const NodoResultados* nodoGrupo = r.anadirAgrupacion(&grupo);
    VentanasResultados v(*directorios, nullptr);
    v.ponOpciones(false, "");
    bool vigentes = true;
    v.ponVigencia([&] { return vigentes; });
    const auto& raices = r.dameArbol().dameRaices();
    const NodoResultados* espacio = raices[0]->hijos[0]->hijos[1].get();
    EXPECT_EQ(v.mostrarNodo(r, raices[0].get()), &v.dameEdificio());
    EXPECT_EQ(v.dameEdificio().windowTitle(), "Resultados del Edificio");
    EXPECT_EQ(v.mostrarNodo(r, espacio), &v.dameEspacio());
    EXPECT_EQ(v.dameEspacio().windowTitle(), "Resultados del espacio - PB E02");
    EXPECT_EQ(v.mostrarNodo(r, nodoGrupo), &v.dameEspacio());
    EXPECT_EQ(v.dameEspacio().windowTitle(), QString::fromUtf8("Resultados de la agrupación - G"));
    EXPECT_EQ(v.mostrarNodo(r, r.dameArbol().buscarRaiz("Agrupaciones")), nullptr);
    vigentes = false;
    EXPECT_EQ(v.mostrarNodo(r, raices[0]->hijos[0]->hijos[0].get()), nullptr);
    EXPECT_EQ(v.dameEspacio().windowTitle(), QString::fromUtf8("Resultados de la agrupación - G"));
}

// At most four rows of the windows form at once: a fifth box stays unticked and refreshes
// nothing; unticking one of the four makes room again.
TEST(SeleccionFilas, HastaCuatro) {
    SeleccionFilas s;
    struct Paso { int fila; bool marcada; bool refresco; int numero; };
    const Paso pasos[] = {{0, true, true, 1}, {1, true, true, 2}, {2, true, true, 3}, {3, true, true, 4},
                          {4, false, false, 4}, {1, false, true, 3}, {4, true, true, 4}, {5, false, false, 4}};
    for (const Paso& p : pasos) {
        SCOPED_TRACE(p.fila);
        bool refresco = false;
        EXPECT_EQ(s.pulsar(p.fila, refresco), p.marcada);
        EXPECT_EQ(refresco, p.refresco);
        EXPECT_EQ(s.dameNumero(), p.numero);
    }
}

// The form: the fifth box is unticked again; the chart button with no row brings its
// message and requests nothing; the month list ends with "Total".
TEST_F(FormulariosVarios, VentanasDeCumplimiento) {
    TforResVentanaZenda f;
    int refrescos = 0;
    f.ponRefresco([&] { ++refrescos; });
    EXPECT_EQ(f.CBMes->count(), 13);
    EXPECT_EQ(f.CBMes->itemText(12), "Total");
    EXPECT_EQ(dameCelda(*f.SG_Ventana, 6, 0), "TOTAL");
    f.btGrafico->click();
    ASSERT_EQ(ui.numeroMensajes(), 1u);
    EXPECT_EQ(ui.ultimoMensaje().texto, "Perdone, debe de elegir algunos de los datos a representar.\n");
    EXPECT_EQ(ui.ultimoMensaje().titulo, "Informaci\xF3n");
    EXPECT_FALSE(f.graficoPedido());
    for (int k = 0; k < 5; ++k)
        f.casillas[static_cast<std::size_t>(k)]->click();
    EXPECT_FALSE(f.casillas[4]->isChecked());
    EXPECT_TRUE(f.casillas[3]->isChecked());
    EXPECT_EQ(refrescos, 4);
    f.RB_N->click();
    f.CBMes->setCurrentIndex(5);
    EXPECT_EQ(refrescos, 6);
    f.btGrafico->click();
    EXPECT_TRUE(f.graficoPedido());
    EXPECT_EQ(refrescos, 7);
}

// The results tree as a tree view: texts, image indices and each item's node.
TEST_F(FormulariosVarios, ArbolDeResultadosEnVista) {
    std::filesystem::copy_file(std::string(ZENDA_RESULTADOS_DATOS) + "/demanda.res", raiz + "res/Demanda.res",
                               std::filesystem::copy_options::overwrite_existing);
    Resultados r(*directorios);
    ASSERT_TRUE(r.cargarFicheroRes("Demanda", ""));
    QTreeWidget vista;
    copiarArbol(r.dameArbol(), vista);
    ASSERT_EQ(vista.topLevelItemCount(), 2);
    struct Caso { QTreeWidgetItem* item; const char* texto; int imagen; };
    QTreeWidgetItem* edificio = vista.topLevelItem(0);
    const Caso casos[] = {{edificio, "Edificio", 6},
                          {edificio->child(0), "PB", 0},
                          {edificio->child(0)->child(1), "PB E02", 1},
                          {edificio->child(1)->child(0), "P1_E01", 1},
                          {vista.topLevelItem(1), "Agrupaciones", 58}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.texto);
        ASSERT_NE(c.item, nullptr);
        EXPECT_EQ(c.item->text(0), c.texto);
        EXPECT_EQ(dameIconoNodo(*c.item), c.imagen);
        ASSERT_NE(nodoDe(c.item), nullptr);
        EXPECT_EQ(nodoDe(c.item)->texto, c.texto);
    }
    EXPECT_EQ(r.buscarObjetoNodo(nodoDe(edificio->child(0)->child(1))),
              r.dameResultadoEdificio()->buscarPorNombre("PB E02"));
}

// A picture in a window of its own: titled by the picture, on top, centred on the screen,
// the whole picture shown; each request is a new window, freed when closed.
TEST_F(FormulariosVarios, VentanaDeImagen) {
    QWidget propietario;
    QImage imagen(160, 90, QImage::Format_RGB32);
    imagen.fill(Qt::red);
    for (int x = 80; x < 160; ++x)
        for (int y = 0; y < 90; ++y) imagen.setPixel(x, y, qRgb(0, 0, 255));
    QPointer<TforVentanaImagen> v =
        TforVentanaImagen::mostrarImagen(&propietario, imagen, "Demanda mensual de calefacci\xF3n");
    ASSERT_TRUE(v);
    EXPECT_TRUE(v->isVisible());
    EXPECT_EQ(v->windowTitle(), QString::fromUtf8("Demanda mensual de calefacción"));
    EXPECT_TRUE(v->windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_EQ(v->size(), QSize(160, 90));
    const QPoint centro = v->screen()->availableGeometry().center();
    EXPECT_LE((v->geometry().center() - centro).manhattanLength(), 4);   // the frame's few pixels
    const QImage vista = v->grab().toImage();
    EXPECT_EQ(vista.pixelColor(40, 45), QColor(Qt::red));
    EXPECT_EQ(vista.pixelColor(120, 45), QColor(Qt::blue));
    guardarCaptura(*v, "ventana_imagen", QSize(160, 90));
    QPointer<TforVentanaImagen> otra = TforVentanaImagen::mostrarImagen(&propietario, imagen, "Otra");
    EXPECT_NE(otra.data(), v.data());
    v->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(v.isNull());
    EXPECT_FALSE(otra.isNull());
}
