// The compliance building form and the energy-rating window driven offscreen: the
// percentages and verdict the report and the calculation tool give, the table by spaces,
// the messages of other limitations, the label's colours and indicator, the grids and the
// JPEG file.
#include "Captura.h"
#include "reports/graficos/DibujoEtiqueta.h"
#include "results/qt/TablaResultados.h"
#include "results/qt/TforResEdificioZenda.h"
#include "results/qt/TforResultadosZVR.h"
#include "results/qt/VistaGrafico.h"
#include "results/ResEdificioZenda.h"
#include "results/ResultadosZenda.h"
#include "results/VistaResultadosZVR.h"
#include "results/tests/Entorno.h"
#include "platform/qt/TextoQt.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <QValueAxis>

#include <algorithm>
#include <cmath>
#include <filesystem>

namespace {

class FormulariosCumplimiento : public EntornoResultados {
protected:
    void SetUp() override {
        asegurarAplicacion();
        EntornoResultados::SetUp();
    }
    void copiar(const std::string& fixture, const std::string& nombre) {
        std::filesystem::copy_file(std::string(ZENDA_RESULTADOS_DATOS) + "/" + fixture, raiz + "res/" + nombre,
                                   std::filesystem::copy_options::overwrite_existing);
    }
};

ResEdificioZenda& edificioDe(const ResultadosZenda& r) {
    return dynamic_cast<ResEdificioZenda&>(*r.dameResultadoEdificio());
}

}  // namespace

// The fixtures' building: the form's first two percentages and its verdict are those the
// report and the calculation tool print; the table lists every space, then "Total".
TEST_F(FormulariosCumplimiento, EdificioDeLosFicheros) {
    copiar("demanda.res", "CasaO.res");
    copiar("referencia.res", "CasaR.res");
    ResultadosZenda r(*directorios, false);
    ASSERT_TRUE(r.cargar("CasaO", "CasaR", "Casa"));
    ListaTextos informe;
    const bool cumple = r.verificarCumplimiento(informe);
    TforResEdificioZenda f;
    f.mostrarEnFormulario(edificioDe(r));
    EXPECT_EQ(f.dameResultado(), &edificioDe(r));
    EXPECT_EQ(f.windowTitle(), "Resultado Edificio - Casa");
    EXPECT_EQ(f.edCalObj->text().toStdString(), informe[0]);
    EXPECT_EQ(f.edRefObj->text().toStdString(), informe[1]);
    EXPECT_EQ(f.lbCumple->text(), cumple ? "CUMPLE" : "NO CUMPLE");
    EXPECT_FALSE(f.mmCondensaciones->isVisibleTo(&f));
    // Shares of the object's total demand add up to 100.
    EXPECT_NEAR(f.edCalRef->text().toDouble() + f.edRefRef->text().toDouble(), 100, 0.11);
    // The chart: object bars and the reference's, value axis to 1.1 times the largest.
    const ResEdificioZenda::Grafico g = edificioDe(r).dameGrafico();
    ASSERT_NE(f.charGrafico2->dameEjeY(), nullptr);
    EXPECT_NEAR(f.charGrafico2->dameEjeY()->max(), g.maximoEje, 1e-4);
    // The report's own chart: its value axis keeps its numbers.
    EXPECT_TRUE(f.charGrafico2->dameEjeY()->labelsVisible());

    const auto tabla = edificioDe(r).dameTablaEspacios();
    ASSERT_EQ(f.sgEspacios->rowCount(), static_cast<int>(tabla.size()) + 3);
    EXPECT_EQ(dameCelda(*f.sgEspacios, 0, 3), QString::fromUtf8("Calefacción"));
    EXPECT_EQ(f.sgEspacios->columnSpan(0, 3), 3);
    EXPECT_EQ(dameCelda(*f.sgEspacios, 0, 6), QString::fromUtf8("Refrigeración"));
    for (int c : {3, 6}) EXPECT_EQ(dameCelda(*f.sgEspacios, 1, c), QString::fromUtf8("kWh/m²"));
    EXPECT_EQ(dameCelda(*f.sgEspacios, 1, 2), QString::fromUtf8("nº espacios iguales"));
    EXPECT_EQ(f.sgEspacios->rowHeight(1), 40);
    // Three spaces, two headings and the total: 25 px a row plus 25.
    EXPECT_EQ(f.sgEspacios->height(), 25 * 6 + 25 + 2 * f.sgEspacios->frameWidth());
    // The report's seven columns, each space's own demands (kWh/m²) before its percentages;
    // a share of the largest is the demand over the largest one's.
    const int columnaDe[7] = {0, 1, 2, 4, 5, 7, 8};
    const BloqueEdificio& o = edificioDe(r).dameObjeto();
    double mayor = 0;
    for (const FilaEspacio& fila : o.filas) mayor = std::max(mayor, double(std::fabs(fila.calefaccion)));   // TOTAL too
    ASSERT_GT(mayor, 0);
    for (std::size_t i = 0; i < tabla.size(); ++i) {
        const int fila = static_cast<int>(i) + 2;
        for (int c = 0; c < 7; ++c) {
            SCOPED_TRACE(i * 10 + c);
            EXPECT_EQ(dameCelda(*f.sgEspacios, fila, columnaDe[c]).toStdString(), tabla[i][c]);
        }
        EXPECT_NEAR(dameCelda(*f.sgEspacios, fila, 3).toDouble(), std::fabs(o.filas[i].calefaccion), 0.051);
        EXPECT_NEAR(dameCelda(*f.sgEspacios, fila, 6).toDouble(), std::fabs(o.filas[i].refrigeracion), 0.051);
        EXPECT_NEAR(dameCelda(*f.sgEspacios, fila, 4).toDouble(), 100 * std::fabs(o.filas[i].calefaccion) / mayor, 0.051);
    }
    EXPECT_EQ(dameCelda(*f.sgEspacios, 2, 0), "PB_E01");
    EXPECT_EQ(dameCelda(*f.sgEspacios, 2, 1), "20.0  ");
    const int total = static_cast<int>(tabla.size()) + 2;
    EXPECT_EQ(dameCelda(*f.sgEspacios, total, 0), "Total");
    EXPECT_EQ(dameCelda(*f.sgEspacios, total, 1), "105.0  ");
    EXPECT_NEAR(dameCelda(*f.sgEspacios, total, 3).toDouble(), std::fabs(o.anualCal), 0.051);
    EXPECT_EQ(dameCelda(*f.sgEspacios, total, 4), "");
    EXPECT_EQ(f.sgEspacios->selectionBehavior(), QAbstractItemView::SelectRows);
    guardarCaptura(f, "resultados_cumplimiento");
    f.pcEdificio->setCurrentIndex(1);
    guardarCaptura(f, "resultados_cumplimiento_espacios");
}

// A floor of the building: the same figures, the table by spaces with that floor's spaces
// alone and their area in the total row, the table shown first.
TEST_F(FormulariosCumplimiento, PlantaConSusEspacios) {
    copiar("demanda.res", "CasaO.res");
    copiar("referencia.res", "CasaR.res");
    ResultadosZenda r(*directorios, false);
    ASSERT_TRUE(r.cargar("CasaO", "CasaR", "Casa"));
    const auto tabla = edificioDe(r).dameTablaEspacios();
    ASSERT_GE(tabla.size(), 2u);
    TforResEdificioZenda f;
    f.mostrarPlanta(edificioDe(r), "P01", {tabla[0][0]});
    EXPECT_EQ(f.windowTitle(), "Resultado Planta - P01");
    EXPECT_EQ(f.pcEdificio->currentIndex(), 1);
    ASSERT_EQ(f.sgEspacios->rowCount(), 1 + 3);
    EXPECT_EQ(dameCelda(*f.sgEspacios, 2, 0).toStdString(), tabla[0][0]);
    EXPECT_EQ(dameCelda(*f.sgEspacios, 3, 0), "Total");
    const FilaEspacio& fila = edificioDe(r).dameObjeto().filas[0];
    EXPECT_NEAR(dameCelda(*f.sgEspacios, 3, 1).toDouble(), fila.area * fila.multiplicador, 0.051);
    f.mostrarEnFormulario(edificioDe(r));
    EXPECT_EQ(f.sgEspacios->rowCount(), static_cast<int>(tabla.size()) + 3);
}

// Messages of other limitations show grouped in the form and make the building fail, in
// the form and in the report alike.
TEST_F(FormulariosCumplimiento, OtrasLimitaciones) {
    copiar("demanda.res", "CasaO.res");
    copiar("demanda.res", "CasaR.res");
    ResultadosZenda r(*directorios, false);
    ASSERT_TRUE(r.cargar("CasaO", "CasaR", "Casa"));
    r.mostrarAvisos({"\"M1\": U = 0.90", "\"V1\": U = 3.1", "\"M2\": U = 0.80"},
                    {"\"CONDENSACIONES\"", "\"TRANSMITANCIAS\"", "\"CONDENSACIONES\""});
    TforResEdificioZenda f;
    f.mostrarEnFormulario(edificioDe(r));
    EXPECT_TRUE(f.mmCondensaciones->isVisibleTo(&f));
    EXPECT_TRUE(f.lbCondensaciones->isVisibleTo(&f));
    EXPECT_EQ(f.mmCondensaciones->toPlainText(),
              "\"CONDENSACIONES\"\n\n\"M1\": U = 0.90\n\"M2\": U = 0.80\n\n\"TRANSMITANCIAS\"\n\n\"V1\": U = 3.1\n");
    EXPECT_EQ(f.lbCumple->text(), "NO CUMPLE");
    ListaTextos informe;
    EXPECT_FALSE(r.verificarCumplimiento(informe));
}

// The grid of the compliance building: 25 px a row up to 12 rows (9 spaces, the two
// headings and the total), then 325 px with a scroll bar.
TEST(MedidaTabla, FilasYBarra) {
    struct Caso { int filas, sinBarra, maximo, alto; bool barra; };
    const Caso casos[] = {{3, 12, 325, 75, false}, {12, 12, 325, 300, false}, {13, 12, 325, 325, true},
                          {9, 8, 225, 225, true},  {8, 8, 225, 200, false},   {0, 8, 225, 0, false}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.filas);
        const MedidaTabla m = medirTabla(c.filas, 25, c.sinBarra, c.maximo);
        EXPECT_EQ(m.alto, c.alto);
        EXPECT_EQ(m.barraVertical, c.barra);
    }
}

namespace {

// A dwelling rated `letra` with total index `indice`.
DatosEtiqueta vivienda(const std::string& letra, double indice) {
    DatosEtiqueta d;
    d.objeto = {40, 8, "C", "B", 12.3, 0.1, 3.1, "C", "A", "B", 15.5, indice, letra};
    d.referencia = {45, 9, "D", "C", 14, 0.2, 3.5, "D", "A", "C", 17.7, 0.8, "C"};
    d.limites = {5, 10, 15, 20};
    return d;
}

}  // namespace

// Each letter's colour at its arrow's centre, and the object's indicator at the height of
// its index: 0.15 at the top of B, 0.5 at the top of C, 2 at the foot of E.
TEST_F(FormulariosCumplimiento, EtiquetaColoresEIndicador) {
    TforResultadosZVR f;
    const QColor flechas[] = {{0, 255, 0},   {77, 255, 0}, {178, 255, 0}, {255, 255, 0},
                              {255, 178, 0}, {255, 77, 0}, {255, 0, 0}};
    struct Caso { const char* letra; double indice; int y; };
    const Caso casos[] = {{"B", 0.15, 125}, {"C", 0.5, 160}, {"E", 2, 260}, {"E", 7, 260}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.indice);
        f.mostrarEtiqueta(vivienda(c.letra, c.indice));
        const QImage& e = f.dameEtiqueta();
        ASSERT_EQ(e.size(), QSize(739, 584));
        for (int k = 0; k < 7; ++k) {
            SCOPED_TRACE(k);
            const int centro = (10 + EtiquetaEnergetica::largoFlecha(k) + 30) / 2;
            EXPECT_EQ(e.pixelColor(centro, EtiquetaEnergetica::arribaFlecha(k) + 27), flechas[k]);
        }
        const QColor color = flechas[EtiquetaEnergetica::indiceLetra(c.letra)];
        EXPECT_EQ(e.pixelColor(410, c.y), color);
        EXPECT_EQ(e.pixelColor(410, c.y - 9), QColor(Qt::white));
        EXPECT_EQ(e.pixelColor(410, c.y + 9), QColor(Qt::white));
        EXPECT_EQ(f.imgDibujo->pixmap(Qt::ReturnByValue).toImage().pixelColor(410, c.y), color);
    }
}

namespace {

std::string registro(const std::string& nombre, const std::string& cuerpo) {
    return "\"" + nombre + "\" = INFORME\n" + cuerpo + "   ..\n";
}

DatosCalificacion viviendaEnBloque() {
    DatosCalificacion d;
    d.tipoEdificio = "Bloque";
    d.areaHabitable = 100;
    d.zona = "D3";
    d.temperaturaMedia = 15;
    d.demCalBlo = 50;
    d.demRefBlo = 10;
    d.demandaCal = -40;
    d.demandaRef = 8;
    d.demandaCalReferencia = -45;
    d.demandaRefReferencia = 9;
    d.sistemasACS = {SistemaACS{70, 1, {DemandaACS{100, 1, 60, 10}}}};
    return d;
}

}  // namespace

// A dwelling's rating: the four grids as the view gives them, the label with both
// indicators, and the JPEG file of the temporary folder.
TEST_F(FormulariosCumplimiento, VentanaDeCalificacion) {
    escribirEn("res/CasaObj.res",
               registro("Global Energ\xED" "a Final", "   CAL = 1000\n   REF = 500\n   ACS = 250\n") +
                   registro("Global Energ\xED" "a Primaria", "   CAL = 1200\n   REF = 600\n   ACS = 300\n") +
                   registro("Global Emisiones CO2", "   CAL = 1234\n   REF = 6\n   ACS = 307\n"));
    VistaResultadosZVR v(*directorios);
    v.ponDatos(viviendaEnBloque());
    ASSERT_TRUE(v.cargarResidencial("Casa"));
    TforResultadosZVR f;
    f.actualizarFormulario(v);
    EXPECT_EQ(f.windowTitle(), "Resultados");
    EXPECT_EQ(f.size(), QSize(755, 707));
    struct Caso { QTableWidget* tabla; VistaResultadosZVR::Tabla cual; int filas; };
    const Caso casos[] = {{f.sgEspaciosDem, VistaResultadosZVR::Tabla::demandas, 3},
                          {f.sgEspaciosEP, VistaResultadosZVR::Tabla::energiaPrimaria, 5},
                          {f.sgEspaciosEF, VistaResultadosZVR::Tabla::energiaFinal, 5},
                          {f.sgEspaciosEmi, VistaResultadosZVR::Tabla::emisiones, 5}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.filas);
        const auto filas = v.dameTabla(c.cual);
        ASSERT_EQ(c.tabla->rowCount(), c.filas);
        for (int i = 0; i < c.filas; ++i)
            for (int k = 0; k < 3; ++k)
                EXPECT_EQ(desdeUnicode(dameCelda(*c.tabla, i, k)), filas[i][k]);
        EXPECT_GE(c.tabla->width(), 524);
        EXPECT_EQ(c.tabla->height(), 22 * c.filas + 2 * c.tabla->frameWidth());
    }
    EXPECT_EQ(dameCelda(*f.sgEspaciosEF, 4, 1), " 17.5  ");
    EXPECT_EQ(dameCelda(*f.sgEspaciosEF, 0, 0), "Consumos (kWh/m2)");
    // The label's indicators in the letters' colours.
    const DatosEtiqueta d = datosEtiqueta(v);
    for (const auto* e : {&d.objeto, &d.referencia}) {
        const auto p = EtiquetaEnergetica::posicionIndicador(d.tipo, e->letra, e->indice);
        const int x = e == &d.objeto ? 410 : 184 + 410;
        const auto c = EtiquetaEnergetica::colorLetra(e->letra);
        EXPECT_EQ(f.dameEtiqueta().pixelColor(x, static_cast<int>(p.y)), QColor(c.rojo, c.verde, c.azul));
    }
    const std::string jpg = raiz + "tmp/graficoEdi.jpg";
    std::filesystem::remove(jpg);
    ASSERT_TRUE(f.guardarGrafico(*directorios, "graficoEdi.jpg"));
    const QImage leida(QString::fromStdString(jpg));
    EXPECT_EQ(leida.size(), QSize(739, 584));
    guardarCaptura(f, "calificacion_etiqueta", f.size());
    f.paginas->setCurrentIndex(1);
    guardarCaptura(f, "calificacion_tablas", f.size());
    QTest::mouseClick(f.Cerrar, Qt::LeftButton);
    EXPECT_FALSE(f.isVisible());
}
