#include "reports/graficos/Grafico.h"

#include "AplicacionPruebas.h"

#include <gtest/gtest.h>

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
