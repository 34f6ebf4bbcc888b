// The demand result forms driven offscreen from the results fixtures: the building form's
// boxes, grid and chart scales, the window form's check boxes, and the pictures the charts
// save and put aside.
#include "Captura.h"
#include "results/qt/ImagenResultado.h"
#include "results/qt/TablaResultados.h"
#include "results/qt/TforResEdificio.h"
#include "results/qt/TforResVentana.h"
#include "results/qt/VistaGrafico.h"
#include "reports/graficos/ListaImagenes.h"
#include "results/ResEdificio.h"
#include "results/ResVentana.h"
#include "results/LecturaResultados.h"
#include "results/tests/Entorno.h"
#include "results/tests/FicheroVentanaPrueba.h"

#include <QCheckBox>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QFile>
#include <QLabel>
#include <QHeaderView>
#include <QLineEdit>
#include <QListWidget>
#include <QTabWidget>
#include <QTableWidget>
#include <QApplication>
#include <QTest>
#include <QValueAxis>

#include <algorithm>
#include <cmath>
#include <filesystem>

namespace {

class FormulariosDemanda : public EntornoResultados {
protected:
    void SetUp() override {
        asegurarAplicacion();
        EntornoResultados::SetUp();
        std::filesystem::copy_file(std::string(ZENDA_RESULTADOS_DATOS) + "/demanda.res", raiz + "res/Demanda.res",
                                   std::filesystem::copy_options::overwrite_existing);
    }
};

// A building block of `n` spaces named E1 …, each of 10 m².
std::string bloqueEdificio(int n) {
    std::string t = "RESULTADOS A NIVEL EDIFICIO\nCalefacci\xF3n, Refrigeraci\xF3n anual\n-1, 1\n"
                    "Calefacci\xF3n mensual\n-1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0\nRefrigeraci\xF3n mensual\n"
                    "0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0\n\nNumero de zonas\n" + std::to_string(n) +
                    "\nNombre, m2, multiplicador, Calefacci\xF3n, Refrigeraci\xF3n\n";
    for (int i = 0; i < n; ++i)
        t += "E" + std::to_string(i + 1) + ", 10.000000, 1.000000, -1.000000, 1.000000\n";
    return t + "TOTAL, " + std::to_string(10 * n) + ".000000, -1.000000, 1.000000\n";
}

std::pair<double, double> rango(const VistaGrafico& g) {
    const auto* eje = g.dameEjeY();
    return eje ? std::pair<double, double>{eje->min(), eje->max()} : std::pair<double, double>{0, 0};
}

}  // namespace

// The example building of the fixture: annual boxes "0.00", both monthly charts on one
// scale 5 % beyond the largest month of either kind, heating downwards, and one grid row
// a space with the TOTAL row under the grid.
TEST_F(FormulariosDemanda, EdificioDelFichero) {
    Resultados r(*directorios);
    ASSERT_TRUE(r.cargarFicheroRes("Demanda", ""));
    TforResEdificio f;
    f.mostrarEnFormulario(*r.dameResultadoEdificio());
    EXPECT_EQ(f.windowTitle(), "Resultados del Edificio");
    EXPECT_EQ(f.edCalObj->text(), "-33.33");
    EXPECT_EQ(f.edCalRef->text(), "8.33");
    EXPECT_FALSE(f.edCalObj->isEnabled());
    const double L = 8.428571;   // January's heating beats July's 3.095238 of cooling
    EXPECT_NEAR(rango(*f.chartGraficoCal).first, -1.05 * L, 1e-4);
    EXPECT_NEAR(rango(*f.chartGraficoCal).second, 0, 1e-9);
    EXPECT_NEAR(rango(*f.chartGrafico).first, 0, 1e-9);
    EXPECT_NEAR(rango(*f.chartGrafico).second, 1.05 * L, 1e-4);
    ASSERT_EQ(f.chartGraficoCal->dameGrafico().dameSeries().size(), 1u);
    EXPECT_NEAR(f.chartGraficoCal->dameGrafico().dameSeries()[0].valores[0], -8.428571, 1e-5);
    EXPECT_EQ(f.chartGraficoCal->dameGrafico().dameCategorias().front(), "Ene");

    const QStringList filas[] = {{"PB_E01", "20.00", "1", "-30.00", "", "10.00", ""},
                                 {"PB E02", "30.00", "2", "-40.00", "", "5.00", ""},
                                 {"P1_E01", "25.00", "1", "-20.00", "", "15.00", ""}};
    ASSERT_EQ(f.sgEspacios->rowCount(), 3);
    for (int i = 0; i < 3; ++i)
        for (int c = 0; c < 7; ++c) {
            SCOPED_TRACE(i * 10 + c);
            EXPECT_EQ(dameCelda(*f.sgEspacios, i, c), filas[i][c]);
        }
    EXPECT_EQ(f.stM2->text(), "105.00");
    EXPECT_EQ(f.stCalefaccion->text(), "-33.33");
    EXPECT_EQ(f.stRefrigeracion->text(), "8.33");
    // Bands: pale green on even rows, the grid's pale yellow on odd rows.
    EXPECT_EQ(f.sgEspacios->item(0, 4)->background().color(), colorFilaPar);
    EXPECT_EQ(f.sgEspacios->item(1, 4)->background().color(), colorFilaImpar);
    EXPECT_EQ(f.resultadoAgrupacion, &r.dameResultadoEdificio()->dameAgrupacionEdificio());
    guardarCaptura(f, "resultados_edificio");
    f.pcDemanda->setCurrentIndex(1);
    guardarCaptura(f, "resultados_edificio_espacios");
}

// 25 px a row up to 7 spaces; from 8 on the grid stays 200 px high and scrolls.
TEST_F(FormulariosDemanda, AlturaDeLaTablaDeEspacios) {
    struct Caso { int espacios, alto; bool barra; };
    const Caso casos[] = {{0, 0, false}, {1, 25, false}, {7, 175, false}, {8, 200, true}, {30, 200, true}};
    TforResEdificio f;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.espacios);
        ResEdificio e("E");
        FicheroResultados fichero;
        ASSERT_TRUE(fichero.abrirTexto(bloqueEdificio(c.espacios)));
        e.leerBloqueEdificio(fichero.dameFichero());
        f.mostrarEnFormulario(e);
        EXPECT_EQ(f.sgEspacios->rowCount(), c.espacios);
        EXPECT_EQ(altoFilas(*f.sgEspacios), c.alto);
        EXPECT_EQ(f.sgEspacios->verticalScrollBarPolicy() == Qt::ScrollBarAlwaysOn, c.barra);
    }
}

// A name wider than column 0 widens it to 5 px a character plus 10, and the grid with it.
TEST_F(FormulariosDemanda, ColumnaDeNombres) {
    QTableWidget t(1, 2);
    t.setColumnWidth(0, 50);
    t.setFixedWidth(200);
    ajustarColumnaNombres(t, "corto");
    EXPECT_EQ(t.columnWidth(0), 50);
    ajustarColumnaNombres(t, std::string(30, 'x'));
    EXPECT_EQ(t.columnWidth(0), 160);
    EXPECT_EQ(t.width(), 310);
}

// The window form's pages with hidden tabs ("Gráfico 2", "Mensuales" with its cases) stay
// empty and hidden when a window is shown.
TEST_F(FormulariosDemanda, PaginasOcultasDeLaVentana) {
    ResVentana v1("V1");
    TforResVentana f;
    f.mostrarEnFormulario(v1);
    const int grafico2 = f.paginas->indexOf(f.Chart1);
    const int mensuales = f.paginas->indexOf(f.ChartMensual[0]->parentWidget());
    ASSERT_GE(grafico2, 0);
    ASSERT_GE(mensuales, 0);
    EXPECT_EQ(f.paginas->tabText(grafico2), QString::fromUtf8("Gráfico 2"));
    EXPECT_EQ(f.paginas->tabText(mensuales), "Mensuales");
    EXPECT_FALSE(f.paginas->isTabVisible(grafico2));
    EXPECT_FALSE(f.paginas->isTabVisible(mensuales));
    EXPECT_FALSE(f.Chart1->tieneGrafico());
    EXPECT_FALSE(f.ChartMensual[1]->tieneGrafico());
    ASSERT_EQ(f.lbCasos->count(), 2);
    EXPECT_EQ(f.lbCasos->item(1)->text(), "Caso 2");
    EXPECT_EQ(f.paginas->currentWidget(), f.ChartTemp1);
}

// Unticking a box takes that series off both day charts; another window brings every
// series back while the box stays unticked.
TEST_F(FormulariosDemanda, CasillasDeLaVentana) {
    ResVentana v1("V1"), v2("V2");
    TforResVentana f;
    f.mostrarEnFormulario(v1);
    EXPECT_EQ(f.windowTitle(), "Resultados de ventana - V1");
    EXPECT_EQ(f.paginas->currentWidget(), f.ChartTemp1);
    EXPECT_EQ(f.HorarioC1Ver->dameGrafico().dameSeries().size(), 6u);
    EXPECT_EQ(f.ChartTemp1->dameGrafico().dameSeries().size(), 4u);
    EXPECT_EQ(f.HorarioC1Ver->dameGrafico().dameCategorias().size(), 25u);
    QTest::mouseClick(f.casillas[3], Qt::LeftButton);
    EXPECT_FALSE(f.casillas[3]->isChecked());
    for (VistaGrafico* g : {f.HorarioC1Ver, f.HorarioC1Inv}) {
        ASSERT_EQ(g->dameGrafico().dameSeries().size(), 5u);
        for (const auto& s : g->dameGrafico().dameSeries())
            EXPECT_NE(s.nombre, "Radiaci\xF3n tras vidrio");
    }
    f.mostrarEnFormulario(v2);
    EXPECT_FALSE(f.casillas[3]->isChecked());
    EXPECT_EQ(f.HorarioC1Inv->dameGrafico().dameSeries().size(), 6u);
}

// A window's form shows the rows of the run's January heating day and July cooling day,
// 0 to 24 h: each radiation series is the sum of its two columns, each temperature its
// column, as the file holds them.
TEST_F(FormulariosDemanda, DiasDeLaVentanaSonLosDelFichero) {
    // Outdoor air of a design day: 10 C of swing around 2 C (heating days) or 28 C (cooling).
    const auto valor = [](int i, int c) {
        const bool calefaccion = i / 24 < kRegistrosCalefaccion;
        const double onda = std::sin((i % 24 - 9) * 3.14159265 / 12);
        if (c == 14) return (calefaccion ? 2 : 28) + 5 * onda;
        if (c == 13) return (calefaccion ? 12 : 30) + 3 * onda;
        return std::max(0.0, 100 * c * onda);
    };
    FicheroResultados fichero;
    ASSERT_TRUE(fichero.abrirTexto(ficheroVentanaPunta("P01_E01_V", 2.88, valor)));
    ResVentana v("P01_E01_V");
    v.leerFicheroVentana(fichero.dameFichero());
    TforResVentana f;
    f.mostrarEnFormulario(v);
    const auto& temperaturas = f.ChartTemp1->dameGrafico().dameSeries();
    ASSERT_EQ(temperaturas.size(), 4u);
    struct Dia {
        const char* nombre;
        int primera;
        VistaGrafico* horario;
        std::size_t vidrio, exterior;
    };
    const Dia dias[] = {{"invierno", ResVentana::primeraHoraInvierno, f.HorarioC1Inv, 2, 3},
                        {"verano", ResVentana::primeraHoraVerano, f.HorarioC1Ver, 0, 1}};
    for (const Dia& d : dias) {
        SCOPED_TRACE(d.nombre);
        const auto& radiacion = d.horario->dameGrafico().dameSeries();
        ASSERT_EQ(radiacion.size(), 6u);
        ASSERT_EQ(d.horario->dameGrafico().dameCategorias().size(), std::size_t(ResVentana::horas));
        for (int h = 0; h < ResVentana::horas; ++h) {
            const int i = d.primera + h;
            for (int k = 0; k < 6; ++k)
                EXPECT_NEAR(radiacion[std::size_t(k)].valores[std::size_t(h)], valor(i, 2 * k + 1) + valor(i, 2 * k + 2), 1e-3);
            EXPECT_NEAR(temperaturas[d.vidrio].valores[std::size_t(h)], valor(i, 13), 1e-4) << h;
            EXPECT_NEAR(temperaturas[d.exterior].valores[std::size_t(h)], valor(i, 14), 1e-4) << h;
        }
    }
    f.paginas->setCurrentWidget(f.ChartTemp1);
    guardarCaptura(f, "ventana_dias");
}

// A picture saved with the bitmap filter is a bitmap whatever extension was typed; the
// JPEG filter writes JPEG.
TEST_F(FormulariosDemanda, GuardarImagenPorFiltro) {
    QImage imagen(40, 30, QImage::Format_RGB32);
    imagen.fill(Qt::red);
    struct Caso { const char* nombre; FormatoImagen formato; const char* firma; };
    const Caso casos[] = {{"a.jpg", FormatoImagen::mapaBits, "BM"},
                          {"b.BMP", FormatoImagen::mapaBits, "BM"},
                          {"c.bmp", FormatoImagen::jpeg, "\xFF\xD8"}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        const std::string ruta = raiz + "tmp/" + c.nombre;
        ASSERT_TRUE(guardarImagen(imagen, ruta, c.formato));
        QFile fichero(QString::fromStdString(ruta));
        ASSERT_TRUE(fichero.open(QIODevice::ReadOnly));
        EXPECT_EQ(fichero.read(2), QByteArray(c.firma));
    }
    EXPECT_FALSE(guardarImagen(imagen, raiz + "no_hay/x.bmp", FormatoImagen::mapaBits));
}

// "Añadir a Lista de Imágenes" puts the chart's picture aside under the form's title.
TEST_F(FormulariosDemanda, ImagenALaLista) {
    Resultados r(*directorios);
    ASSERT_TRUE(r.cargarFicheroRes("Demanda", ""));
    TforResEdificio f;
    ListaImagenes lista;
    f.ponListaImagenes(&lista);
    f.mostrarEnFormulario(*r.dameResultadoEdificio());
    f.chartGraficoCal->resize(320, 200);
    f.chartGraficoCal->AadiraListadeImgenes1Click();
    f.chartGrafico->AadiraListadeImgenes1Click();
    ASSERT_EQ(lista.dameNumeroImagenes(), 2);
    EXPECT_EQ(lista.dameTitulo(0), "Demanda Anual Cal.");
    EXPECT_EQ(lista.dameTitulo(1), "Demanda Anual Ref.");
    EXPECT_EQ(lista.dameImagen(0).size(), QSize(320, 200));
    // Drawn on white: the corner of the picture.
    EXPECT_EQ(lista.dameImagen(0).pixelColor(1, 1), QColor(Qt::white));
}

// Value hints: a clicked bar gives its value "0.00", a click beside the bars empties the
// hint; on a line chart the hint is the value axis at the pointer's height.
TEST_F(FormulariosDemanda, PistasDeValor) {
    Resultados r(*directorios);
    ASSERT_TRUE(r.cargarFicheroRes("Demanda", ""));
    TforResEdificio f;
    f.mostrarEnFormulario(*r.dameResultadoEdificio());
    guardarCaptura(f, "pistas");
    auto* barras = qobject_cast<QtCharts::QBarSeries*>(f.chartGraficoCal->chart()->series().first());
    ASSERT_NE(barras, nullptr);
    emit barras->clicked(0, barras->barSets().first());
    EXPECT_EQ(f.chartGraficoCal->damePista(), "-8.43");
    QTest::mousePress(f.chartGraficoCal->viewport(), Qt::LeftButton, {}, QPoint(2, 2));
    EXPECT_EQ(f.chartGraficoCal->damePista(), "");

    ResVentana v("V");
    TforResVentana fv;
    fv.mostrarEnFormulario(v);
    fv.paginas->setCurrentIndex(0);
    guardarCaptura(fv, "ventana");
    VistaGrafico& g = *fv.HorarioC1Ver;
    const QPointF centro = g.chart()->plotArea().center();
    QTest::mousePress(g.viewport(), Qt::LeftButton, {}, centro.toPoint());
    const double y = g.chart()->mapToValue(centro.toPoint(), g.chart()->series().first()).y();
    EXPECT_EQ(g.damePista().toStdString(), formatoFijo(y, 2));
    // The pointer leaving the chart empties its hint: the next hover shows no old value.
    QEvent salida(QEvent::Leave);
    QApplication::sendEvent(&g, &salida);
    EXPECT_EQ(g.damePista(), "");
}
