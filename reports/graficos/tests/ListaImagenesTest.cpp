// The pictures put aside for the report: the section they make at its end.
#include "AplicacionPruebas.h"
#include "reports/DocumentoPDF.h"
#include "reports/PDFGrabado.h"
#include "reports/graficos/ListaImagenes.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace {

const std::string carpeta = ZENDA_TEST_TMP "/imagenes";

QImage imagen(Qt::GlobalColor color) {
    QImage i(200, 100, QImage::Format_RGB32);
    i.fill(color);
    return i;
}

struct Recuento {
    int paginas = 0, imagenes = 0;
    std::vector<std::string> textos;
};

// The section written after a first body page, as the calls it makes to the PDF.
Recuento escribir(const ListaImagenes& lista) {
    PDFGrabado pdf;
    DocumentoPDF doc(pdf, carpeta);
    EXPECT_EQ(doc.abrir("x.pdf"), 1);
    doc.nuevaPagina();
    pdf.vaciar();
    lista.escribirPDF(doc, carpeta);
    Recuento r;
    for (const auto& o : pdf.dameOrdenes()) {
        r.paginas += o.operacion == "empezarPagina";
        r.imagenes += o.operacion == "colocarImagen";
    }
    for (const auto& t : pdf.dameTextos())
        r.textos.push_back(t.texto);
    return r;
}

}  // namespace

// The first picture alone on the section's first page, the others two to a page, and no
// empty page after the last: n pictures take 1 + n / 2 pages, none take none.
TEST(ListaImagenes, PaginasDeLaSeccion) {
    asegurarAplicacion();
    std::filesystem::create_directories(carpeta);
    const Qt::GlobalColor colores[] = {Qt::red, Qt::green, Qt::blue, Qt::yellow, Qt::cyan};
    for (int n = 0; n <= 5; ++n) {
        SCOPED_TRACE(n);
        ListaImagenes lista;
        for (int i = 0; i < n; ++i)
            lista.anadirImagen(imagen(colores[i]), "Imagen " + std::to_string(i + 1));
        const Recuento r = escribir(lista);
        EXPECT_EQ(r.paginas, n == 0 ? 0 : 1 + n / 2);
        EXPECT_EQ(r.imagenes, n);
        if (n == 0) {
            EXPECT_TRUE(r.textos.empty());
        }
    }
}

// Each picture under a heading with its title and over a caption with it; a picture that
// cannot be saved is left out, not replaced by the one saved before it.
TEST(ListaImagenes, TitulosYPies) {
    asegurarAplicacion();
    std::filesystem::create_directories(carpeta);
    std::ofstream(carpeta + "/Imag.jpg") << "anterior";
    ListaImagenes lista;
    lista.anadirImagen(imagen(Qt::red), "Demanda Mensual");
    lista.anadirImagen(QImage(), "Sin imagen");
    EXPECT_EQ(lista.dameNumeroImagenes(), 2);
    EXPECT_EQ(lista.dameTitulo(1), "Sin imagen");
    const Recuento r = escribir(lista);
    EXPECT_EQ(r.imagenes, 1);
    std::vector<std::string> cuerpo;
    for (const auto& t : r.textos)
        if (t.find("Gr\xE1" "ficos") != std::string::npos || t.find("Demanda") != std::string::npos ||
            t.find("Sin imagen") != std::string::npos)
            cuerpo.push_back(t);
    const std::vector<std::string> esperado = {"Gr\xE1" "ficos Adicionales", "Demanda Mensual",
                                               "Figura 0.1: Demanda Mensual", "Sin imagen",
                                               "Figura 0.2: Sin imagen"};
    EXPECT_EQ(cuerpo, esperado);
}
