#include "reports/graficos/Grafico.h"
#include "reports/graficos/GraficosInformeQt.h"

#include "AplicacionPruebas.h"

#include <QChart>
#include <QLegendMarker>
#include <QValueAxis>

#include <gtest/gtest.h>

#include <memory>
#include <set>

namespace {

int contar(const QImage& imagen, QColor color) {
    int n = 0;
    for (int y = 0; y < imagen.height(); ++y)
        for (int x = 0; x < imagen.width(); ++x)
            n += imagen.pixelColor(x, y) == color;
    return n;
}

}  // namespace

// Each series is drawn in its own colour, bars in proportion to their values.
TEST(Grafico, BarrasEnSuColor) {
    asegurarAplicacion();
    Grafico g("Demanda mensual", Grafico::Tipo::barras);
    g.ponCategorias({"Ene", "Feb", "Mar"});
    g.ponTituloEjeY("kWh/m\xB2");
    g.anadirSerie({"Calefacci\xF3n", {30, 20, 10}, 255, 0, 0});
    g.anadirSerie({"Refrigeraci\xF3n", {0, 0, 5}, 0, 0, 255});
    const QImage imagen = g.dibujar(600, 400);
    EXPECT_EQ(imagen.size(), QSize(600, 400));
    const int rojo = contar(imagen, QColor(255, 0, 0));
    const int azul = contar(imagen, QColor(0, 0, 255));
    EXPECT_GT(rojo, 1000);
    EXPECT_GT(azul, 50);
    // 60 against 5 units of bar height, bars of equal width.
    EXPECT_GT(rojo, 5 * azul);
}

TEST(Grafico, LineasYFichero) {
    asegurarAplicacion();
    Grafico g("Temperatura", Grafico::Tipo::lineas);
    g.ponCategorias({"1", "2", "3", "4"});
    g.anadirSerie({"Interior", {20, 21, 22, 21}, 0, 128, 0});
    EXPECT_GT(contar(g.dibujar(500, 300), QColor(0, 128, 0)), 50);
    const std::string ruta = ZENDA_TEST_TMP "/grafico.jpg";
    EXPECT_TRUE(g.guardarJPEG(ruta, 500, 300));
    EXPECT_EQ(QImage(QString::fromStdString(ruta)).size(), QSize(500, 300));
    EXPECT_FALSE(g.guardarJPEG(ZENDA_TEST_TMP "/no_hay/grafico.jpg", 500, 300));
}

// A fixed value axis: a bar of 100 on an axis to 200 stands half as tall as on an
// axis to 100.
TEST(Grafico, RangoFijo) {
    asegurarAplicacion();
    auto pixelesRojos = [](double maximo) {
        Grafico g("", Grafico::Tipo::barras);
        g.ponCategorias({"Ene"});
        g.anadirSerie({"Calefacci\xF3n", {100}, 255, 0, 0});
        g.ponRangoY(0, maximo);
        const QImage imagen = g.dibujar(400, 300);
        int n = 0;
        for (int y = 0; y < imagen.height(); ++y)
            for (int x = 0; x < imagen.width(); ++x)
                n += imagen.pixelColor(x, y) == QColor(255, 0, 0);
        return n;
    };
    const double proporcion = static_cast<double>(pixelesRojos(200)) / pixelesRojos(100);
    EXPECT_NEAR(proporcion, 0.5, 0.03);
}

// A line series left out of the legend is still drawn across the 25 hours; only its
// legend marker goes.
TEST(Grafico, SerieFueraDeLaLeyenda) {
    asegurarAplicacion();
    ListaTextos horas;
    for (int h = 0; h < 25; ++h) horas.push_back(std::to_string(h));
    auto pixeles = [&](bool enLeyenda) {
        Grafico g("Temperatura", Grafico::Tipo::lineas);
        g.ponCategorias(horas);
        g.anadirSerie({"Consigna", std::vector<double>(25, 20.0), 0, 0, 255, enLeyenda});
        return contar(g.dibujar(600, 400), QColor(0, 0, 255));
    };
    const int conMarca = pixeles(true), sinMarca = pixeles(false);
    EXPECT_GT(sinMarca, 300);   // the 20 degC line across the plot
    EXPECT_GT(conMarca, sinMarca);
}

// The building's compliance chart: every legend entry has a colour of its own (object bars
// of one colour share one entry), each category holds its object bar and its reference
// bar, and the value axis shows its numbers up to 1.1 times the largest bar.
TEST(Grafico, CumplimientoConLeyendaDistinguible) {
    asegurarAplicacion();
    struct Caso { bool calRojo, refRojo; std::vector<std::string> nombres; };
    const Caso casos[] = {
        {false, false, {"Edificio", "Referencia"}},
        {true, true, {"Edificio", "Referencia"}},
        {true, false, {"Edificio: calefacci\xF3n", "Edificio: refrigeraci\xF3n", "Referencia"}},
        {false, true, {"Edificio: calefacci\xF3n", "Edificio: refrigeraci\xF3n", "Referencia"}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::to_string(c.calRojo) + std::to_string(c.refRojo));
        ResEdificioZenda::Grafico datos;
        datos.calObjeto = 40;
        datos.calReferencia = 30;
        datos.refObjeto = 60;
        datos.refReferencia = 70;
        datos.calRojo = c.calRojo;
        datos.refRojo = c.refRojo;
        datos.maximoEje = 77;
        datos.total = 52.24f;
        const Grafico g = GraficosInformeQt::graficoEdificio(datos);
        std::vector<std::string> nombres;
        std::vector<double> calefaccion(2, 0), refrigeracion(2, 0);
        for (const Grafico::Serie& s : g.dameSeries()) {
            nombres.push_back(s.nombre);
            const bool referencia = s.nombre == "Referencia";
            calefaccion[referencia] += s.valores.at(0);
            refrigeracion[referencia] += s.valores.at(1);
        }
        EXPECT_EQ(nombres, c.nombres);
        EXPECT_EQ(calefaccion, (std::vector<double>{40, 30}));
        EXPECT_EQ(refrigeracion, (std::vector<double>{60, 70}));

        const std::unique_ptr<QtCharts::QChart> grafico(g.crear(300));
        std::set<QRgb> colores;
        for (QtCharts::QLegendMarker* marca : grafico->legend()->markers())
            colores.insert(marca->brush().color().rgb());
        EXPECT_EQ(colores.size(), c.nombres.size());
        const auto ejes = grafico->axes(Qt::Vertical);
        ASSERT_EQ(ejes.size(), 1);
        auto* eje = qobject_cast<QtCharts::QValueAxis*>(ejes.first());
        ASSERT_NE(eje, nullptr);
        EXPECT_TRUE(eje->labelsVisible());
        EXPECT_DOUBLE_EQ(eje->max(), 77);
        EXPECT_DOUBLE_EQ(eje->min(), 0);
        // The axis says what its 100 % is.
        EXPECT_EQ(eje->titleText(), QString::fromUtf8("% de 52.2 kWh/m\xC2\xB2\xC2\xB7" "a\xC3\xB1o, la demanda del edificio"));
    }
}
