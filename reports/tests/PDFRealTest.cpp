#include "reports/DocumentoPDF.h"
#include "reports/PDFHaru.h"
#include "platform/prueba/DiscoLleno.h"
#include "platform/FicheroTexto.h"
#include "platform/PuertoUIGuion.h"
#include "platform/PuertoUIInstalado.h"

#include "SalidaOrden.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace fs = std::filesystem;

namespace {

const std::string tmp = ZENDA_TEST_TMP;

// A short description report drawn from fixed rows: cover, headings, tables, legend
// and a landscape page. True when the file was written whole.
bool escribirInforme(DocumentoPDF& doc) {
    doc.escribirPortada({"Vivienda de prueba", "Informe de Demanda Energ\xE9tica"});
    doc.nuevaPagina();
    doc.escribirTitulo("Datos del proyecto", 0);
    doc.escribirTitulo("Espacios", 1);
    doc.escribirCabeceraTabla({"Espacio", "Superficie (m2)", "Altura (m)"}, {0.5, 0.25, 0.25});
    for (int i = 1; i <= 12; ++i) {
        char nombre[32];
        std::snprintf(nombre, sizeof nombre, "P01_E%02d", i);
        doc.escribirFilaTabla({nombre, std::to_string(10 + i) + ".50", "2.70"},
                              {0.5, 0.25, 0.25});
    }
    doc.escribirTitulo("Horarios", 1);
    doc.escribirCabeceraTablaMarcada({"Horario", "Lunes", "Martes"}, {0.4, 0.3, 0.3},
                                     {"No", "Si", "Si"});
    doc.escribirFilaTablaMarcada({"Residencial", "H1", "H2"}, {0.4, 0.3, 0.3},
                                 {"No", "Si", "Si"});
    doc.escribirLeyendaColor("Calefacci\xF3n", 1, 0, 0);
    doc.escribirLeyendaColor("Refrigeraci\xF3n", 0, 0, 1);
    doc.yActual -= doc.altoLinea;
    doc.escribirTextoSangrado("Observaciones: ", "ninguna", 3.0);
    doc.escribirPieFigura("Demanda mensual");
    doc.terminarPagina();
    doc.fijarOrientacion(1);
    doc.nuevaPagina();
    doc.escribirTitulo("Resultados por espacio en una tabla muy ancha", 1);
    doc.escribirFilaTabla({"P01_E01", "1.0", "2.0", "3.0"}, {0.4, 0.2, 0.2, 0.2});
    doc.fijarOrientacion(0);
    doc.terminarPagina();
    return doc.cerrar();
}

// Files of a folder whose name starts with `prefijo`.
std::size_t contarFicheros(const std::string& carpeta, const std::string& prefijo) {
    std::size_t n = 0;
    for (const auto& e : fs::directory_iterator(carpeta))
        n += e.path().filename().string().rfind(prefijo, 0) == 0;
    return n;
}

}  // namespace

TEST(PDFReal, InformeLegibleConSusTextosEnOrden) {
    const std::string ruta = tmp + "/descripcion.pdf";
    fs::remove(ruta);
    {
        DocumentoPDF doc(tmp);
        ASSERT_EQ(doc.abrir(ruta), 1);
        escribirInforme(doc);
    }
    std::ifstream f(ruta, std::ios::binary);
    std::string cabecera(5, '\0');
    f.read(cabecera.data(), 5);
    EXPECT_EQ(cabecera, "%PDF-");
    const std::string texto = salidaDe("pdftotext -layout -enc Latin1 '" + ruta + "' -");
    const std::string esperados[] = {
        "Informe de Demanda Energ\xE9tica", "Proyecto: Vivienda de prueba",
        "1. Datos del proyecto", "1.1. Espacios", "P01_E12", "1.2. Horarios",
        "Calefacci\xF3n", "Observaciones: ninguna", "Figura 1.1: Demanda mensual",
        "P\xE1gina: 1", "1.3. Resultados por espacio", "P\xE1gina: 2"};
    enOrden(texto, {std::begin(esperados), std::end(esperados)});
    EXPECT_EQ(salidaDe("pdfinfo '" + ruta + "' | grep -c 'Pages: *3'"), "1\n");
}

// A file that cannot be created: -1, one message from the document, no file.
TEST(PDFReal, FicheroQueNoSePuedeCrear) {
    PuertoUIGuion guion;
    const std::string ruta = tmp + "/no_hay_carpeta/informe.pdf";
    {
        PuertoUIInstalado instalado(guion);
        DocumentoPDF doc(tmp);
        EXPECT_EQ(doc.abrir(ruta), 0);
        escribirInforme(doc);
    }
    EXPECT_FALSE(fs::exists(ruta));
    EXPECT_EQ(guion.numeroMensajes(), 1u);
}

// A disk that fills while the report is written (a file size limit, as a full disk
// answers a write): the save fails with one message, no file is left half written and
// the report written before stays byte for byte.
TEST(PDFReal, DiscoLlenoConservaElInformeAnterior) {
    const std::string carpeta = tmp + "/disco_lleno";
    fs::remove_all(carpeta);
    fs::create_directories(carpeta);
    const std::string ruta = carpeta + "/informe.pdf";
    {
        DocumentoPDF doc(tmp);
        ASSERT_EQ(doc.abrir(ruta), 1);
        ASSERT_TRUE(escribirInforme(doc));
    }
    const std::string anterior = leerFicheroBytes(ruta);
    ASSERT_GT(anterior.size(), 2048u);

    PuertoUIGuion guion;
    bool escrito = true;
    {
        PuertoUIInstalado instalado(guion);
        prueba::DiscoLleno lleno(1024);
        DocumentoPDF doc(tmp);
        if (doc.abrir(ruta) == 1) escrito = escribirInforme(doc);
    }
    EXPECT_FALSE(escrito);
    ASSERT_EQ(guion.numeroMensajes(), 1u);
    EXPECT_NE(guion.dameMensajes()[0].texto.find("el documento anterior sigue como estaba"), std::string::npos)
        << guion.dameMensajes()[0].texto;
    EXPECT_EQ(leerFicheroBytes(ruta), anterior);
    EXPECT_EQ(contarFicheros(carpeta, "informe"), 1u);
}

// A font handle kept as a real and truncated back selects the same font; a stroke with
// no path pending (right after an image) is harmless.
TEST(PDFReal, FuentesYTrazosSinRuta) {
    PDFHaru pdf;
    ASSERT_EQ(pdf.abrirFichero(tmp + "/fuentes.pdf"), 1);
    pdf.empezarPagina(595, 842);
    const int negrita = pdf.buscarFuente("Helvetica-Bold", "winansi", 0);
    const float guardada = static_cast<float>(negrita);
    EXPECT_EQ(pdf.buscarFuente("Helvetica-Bold", "winansi", 0), static_cast<int>(guardada));
    EXPECT_NE(pdf.buscarFuente("Helvetica", "winansi", 0), negrita);
    pdf.fijarFuente(static_cast<int>(guardada), 12);
    EXPECT_NEAR(pdf.dameAnchoTexto("Informaci\xF3n", negrita, 12),
                pdf.dameAnchoTexto("Informacion", negrita, 12), 1e-3);
    EXPECT_GT(pdf.dameAnchoTexto("MMMM", negrita, 12), pdf.dameAnchoTexto("iiii", negrita, 12));
    pdf.trazar();
    pdf.escribirXY("texto", 100, 700);
    pdf.terminarPagina();
    pdf.cerrar();
    EXPECT_EQ(pdf.dameErrores(), 0);
    EXPECT_GT(fs::file_size(tmp + "/fuentes.pdf"), 100u);
}
