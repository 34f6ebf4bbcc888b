#include "reports/DocumentoPDFZenda.h"

#include "SalidaOrden.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;

namespace {

// A verification report of a small building from fixed figures, chapter by chapter in
// the order the main window writes them.
void escribirVerificacion(DocumentoPDFZenda& doc, const std::string& tmp) {
    const ListaTextos datos = {"Vivienda", "Madrid", "Calle Mayor 1", "Ana Ruiz", "Luis Gil",
                               "ana@estudio.es", "", "Madrid", "910000000", "Unifamiliar"};
    doc.escribirPortada(datos);
    doc.nuevaPagina();
    doc.escribirDatosGenerales(datos);
    doc.escribirVerificacion(true, {"78.4", "55.0", "0.92", "0.31"});
    doc.escribirNotaParticiones();
    doc.terminarPagina();
    doc.nuevaPagina();
    doc.leerLogRequerimientos("Vivienda");
    doc.escribirSeccionEspacios();
    for (int i = 1; i <= 10; ++i) {
        char nombre[16];
        std::snprintf(nombre, sizeof nombre, "P01_E%02d", i);
        doc.escribirFilasEspacios({nombre, "P01", "Residencial", "3", std::to_string(12 + i) + ".00", "2.70"});
    }
    doc.escribirTitulo("Cerramientos opacos", 1);
    doc.escribirSeccionMateriales();
    doc.escribirFilasMateriales({"Ladrillo perforado", "PROPIEDADES", "0.35", "900", "1000", "10", "", "SI"});
    doc.escribirFilasMateriales({"Camara de aire", "RESISTENCIA", "", "", "", "", "0.18", "NO"});
    doc.escribirSeccionComposicion();
    doc.escribirFilasComposicion({"Fachada", "0.62"}, {"Ladrillo perforado", "EPS", "Yeso"},
                                 {"0.115", "0.040", "0.015"});
    doc.escribirTitulo("Cerramientos semitransparentes", 1);
    doc.escribirSeccionAcristalamientos();
    doc.escribirFilasAcristalamientos({"Doble 4-12-4", "2.80", "0.75", "SI"});
    doc.escribirSeccionMarcos();
    doc.escribirFilasMarcos({"PVC", "2.20", "SI"});
    doc.escribirTitulo("Puentes Termicos", 1);
    doc.escribirNotaPuentesTermicos();
    doc.escribirFilaTabla({"", "Y W/(mK)", "FRSI"}, {"0.5", "0.25", "0.25"}, {"Black", "Black", "Black"});
    doc.escribirFilaTabla({"Pilar", "0.89", "0.64"}, {"0.5", "0.25", "0.25"},
                          {"Black-Izq", "Normal-dch", "Normal-dch"});
    doc.terminarPagina();
    doc.nuevaPagina();
    doc.escribirSeccionResultados();
    doc.escribirSeccionResultadosEspacios();
    doc.escribirFilasResultadosEspacios({{"P01_E01", "P01_E02"}, {"13.00", "14.00"}, {"1", "1"},
                                         {"60.1", "61.2"}, {"80.0", "81.0"}, {"20.0", "21.0"},
                                         {"50.0", "51.0"}});
    doc.escribirListaComprobacion({"Pilar"});
    doc.escribirNotaHumedad();
    doc.escribirSeccionHumedad();
    doc.escribirFilasHumedad({"P01_E03", "0.50", "0.12", "70"});
    doc.terminarPagina();
    doc.cerrar();
    (void)tmp;
}

}  // namespace

TEST(InformeVerificacionReal, CapitulosEnOrden) {
    const std::string tmp = ZENDA_TEST_TMP "/verificacion";
    fs::remove_all(tmp);
    fs::create_directories(tmp);
    std::ofstream(tmp + "/Vivienda.log")
        << "\"Muro1\":U=1.20 > 0.95, \"REQUERIMIENTOS M\xCDNIMOS\"\n"
           "\"V1\":27 > 12, \"PERMEABILIDAD\"\nNO CUMPLE\n";
    {
        DocumentoPDFZenda doc({tmp, tmp, tmp}, 0, false);
        ASSERT_TRUE(doc.abrir("Vivienda"));
        escribirVerificacion(doc, tmp);
    }
    const std::string pdf = tmp + "/Vivienda.pdf";
    ASSERT_TRUE(fs::exists(pdf));
    const std::string texto = salidaDe("pdftotext -enc Latin1 '" + pdf + "' -");
    const std::string orden[] = {"C\xF3" "digo T\xE9" "cnico de la Edificaci\xF3n",
                                 "1. DATOS GENERALES",
                                 "2. CONFORMIDAD CON LA REGLAMENTACI\xD3N",
                                 "CUMPLE",
                                 "78.4",
                                 "Los siguientes cerramientos",
                                 "Muro1U=1.20 > 0.95",
                                 "V127 > 12",
                                 "3. DESCRIPCI\xD3N GEOM\xC9TRICA Y CONSTRUCTIVA",
                                 "3.1. Espacios",
                                 "P01_E10",
                                 "Ladrillo perforado",
                                 "Fachada",
                                 "Doble 4-12-4",
                                 "Pilar",
                                 "4. Resultados",
                                 "4.1. Resultados por espacios",
                                 "5. Lista de comprobaci\xF3n",
                                 "P01_E03"};
    enOrden(texto, {std::begin(orden), std::end(orden)});
}
