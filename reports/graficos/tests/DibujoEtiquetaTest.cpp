#include "reports/graficos/DibujoEtiqueta.h"
#include "reports/DocumentoPDF.h"

#include "AplicacionPruebas.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

using E = EtiquetaEnergetica;

DatosEtiqueta vivienda() {
    DatosEtiqueta d;
    d.tipo = E::Tipo::vivienda;
    d.objeto = {45.2, 12.1, "C", "B", 14.3, 3.9, 4.4, "D", "B", "C", 22.6, 0.8, "C"};
    d.referencia = {61.0, 15.5, "D", "C", 19.0, 5.0, 5.1, "D", "C", "C", 29.1, 1.0, "D"};
    d.limites = {5.3, 9.8, 16.2, 27.4};
    return d;
}

DatosEtiqueta terciario() {
    DatosEtiqueta d;
    d.tipo = E::Tipo::terciario;
    d.objeto = {30.0, 40.0, "B", "-", 9.0, 12.0, 1.0, "B", "-", "A", 40.0, 2.5, "G"};
    d.letraIluminacion = "C";
    d.emisionesIluminacion = 18.0;
    return d;
}

QColor color(E::Color c) { return QColor(c.rojo, c.verde, c.azul); }

}  // namespace

TEST(Etiqueta, Disposicion) {
    const auto g = E::disponer(739, 584);
    EXPECT_EQ(g.d, 184);
    EXPECT_EQ(g.x2, 554);
    EXPECT_EQ(g.f, 39);
}

// The indicator's height across its letter's arrow, the index clamped to 0 ... 2.
// Every row caption of both kinds of label ends inside its box, left of the first
// column's line at 370: no black text pixel between the box's end and the figures at 375.
TEST(Etiqueta, RotulosDentroDeSuColumna) {
    asegurarAplicacion();
    const auto g = E::disponer(DibujoEtiqueta::ancho, DibujoEtiqueta::alto);
    for (const DatosEtiqueta& d : {vivienda(), terciario()}) {
        const QImage imagen = DibujoEtiqueta::crear(d);
        const int filas = d.tipo == E::Tipo::vivienda ? 5 : 6;
        for (int i = 0; i < filas; ++i) {
            SCOPED_TRACE("fila " + std::to_string(i));
            int negros = 0;
            for (int y = 355 + i * g.f; y < 355 + i * g.f + g.f - 7; ++y)
                for (int x = 368; x < 375; ++x)
                    if (imagen.pixelColor(x, y) == QColor(Qt::black)) ++negros;
            EXPECT_EQ(negros, 0);
        }
    }
}

TEST(Etiqueta, AlturaDelIndicador) {
    struct Caso { E::Tipo tipo; std::string letra; double indice; double y; double xLetra; };
    const Caso casos[] = {
        {E::Tipo::vivienda, "A", 0.0, 90, 135},   {E::Tipo::vivienda, "A", -1.0, 90, 135},
        {E::Tipo::vivienda, "B", 0.15, 125, 155}, {E::Tipo::vivienda, "C", 0.5, 160, 175},
        {E::Tipo::vivienda, "D", 1.0, 195, 195},  {E::Tipo::vivienda, "E", 2.0, 260, 215},
        {E::Tipo::vivienda, "E", 3.5, 260, 215},  {E::Tipo::vivienda, "B", 0.5, 155, 155},
        {E::Tipo::terciario, "A", 0.2, 105, 135}, {E::Tipo::terciario, "B", 0.4, 125, 155},
        {E::Tipo::terciario, "D", 1.2, 215, 195}, {E::Tipo::terciario, "E", 1.3, 230, 215},
        {E::Tipo::terciario, "F", 1.6, 265, 235}, {E::Tipo::terciario, "G", 2.5, 300, 255},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.letra + " " + std::to_string(c.indice));
        const auto p = E::posicionIndicador(c.tipo, c.letra, c.indice);
        EXPECT_NEAR(p.y, c.y, 1e-9);
        EXPECT_EQ(p.xLetra, c.xLetra);
        EXPECT_EQ(color(p.color), color(E::colorLetra(c.letra)));
    }
}

// Each letter's colour fills the middle of its arrow, and the indicator of the total
// stands at its height in its letter's colour.
TEST(Etiqueta, ColoresDeLasFlechas) {
    asegurarAplicacion();
    const QColor esperados[] = {{0, 255, 0},   {77, 255, 0}, {178, 255, 0}, {255, 255, 0},
                                {255, 178, 0}, {255, 77, 0}, {255, 0, 0}};
    for (const auto& datos : {terciario(), vivienda()}) {
        SCOPED_TRACE(datos.tipo == E::Tipo::vivienda ? "vivienda" : "terciario");
        const QImage imagen = DibujoEtiqueta::crear(datos);
        for (int k = 0; k < 7; ++k) {
            SCOPED_TRACE(k);
            const int t = E::arribaFlecha(k);
            const int centro = (10 + E::largoFlecha(k) + 30) / 2;
            // Below the legend of a dwelling, which stands on the upper arrows.
            const int y = datos.tipo == E::Tipo::vivienda ? t + 27 : t + 15;
            EXPECT_EQ(imagen.pixelColor(centro, y), esperados[k]);
        }
        const auto p = E::posicionIndicador(datos.tipo, datos.objeto.letra, datos.objeto.indice);
        EXPECT_EQ(imagen.pixelColor(410, static_cast<int>(p.y)),
                  color(E::colorLetra(datos.objeto.letra)));
        EXPECT_EQ(imagen.pixelColor(400, static_cast<int>(p.y)), QColor(Qt::black));
    }
}

// The label saved as JPEG and placed in a report at half scale.
TEST(Etiqueta, JPEGEnElInforme) {
    asegurarAplicacion();
    const std::string tmp = ZENDA_TEST_TMP;
    const std::string jpg = tmp + "/graficoEdi.jpg";
    std::filesystem::remove(jpg);
    ASSERT_TRUE(DibujoEtiqueta::guardarJPEG(DibujoEtiqueta::crear(vivienda()), jpg));
    const QImage leida(QString::fromStdString(jpg));
    EXPECT_EQ(leida.size(), QSize(739, 584));
    EXPECT_FALSE(DibujoEtiqueta::guardarJPEG(leida, tmp + "/no_hay/graficoEdi.jpg"));

    const std::string pdf = tmp + "/etiqueta.pdf";
    DocumentoPDF doc(tmp);
    ASSERT_EQ(doc.abrir(pdf), 1);
    doc.nuevaPagina();
    doc.escribirTitulo("Resultados", 0);
    const float antes = doc.yActual;
    doc.insertarImagen(jpg, 0.5f);
    EXPECT_NEAR(doc.yActual, antes - 0.5f * 584 - doc.altoLinea, 1e-3);
    doc.terminarPagina();
    doc.cerrar();
    EXPECT_GT(std::filesystem::file_size(pdf), 10000u);
}
