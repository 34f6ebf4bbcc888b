// The peak-load section of a space from a planted hourly load file: its area line, the
// heating and cooling peak tables with the peaks' moments, and the hourly sections on
// landscape pages. Read back as text and rendered.
#include "AplicacionPruebas.h"
#include "reports/DocumentoPDF.h"
#include "reports/graficos/InformeResultados.h"
#include "reports/tests/SalidaOrden.h"
#include "results/MaxMin.h"
#include "results/ResEspacio.h"
#include "results/tests/Entorno.h"

namespace {

constexpr int kDiaCalefaccion = 5;          // a January design day
constexpr int kDiaRefrigeracion = 84 + 11;  // a settled cooling design day

class InformePuntas : public EntornoResultados {};

}  // namespace

TEST_F(InformePuntas, TablasYSeccionesHorarias) {
    asegurarAplicacion();
    // The only loads of the year: -150 kW at 8 h of a January heating day, of which
    // -20 kW through the bridges and -30 kW the room's storage, +150 kW at 14 h of a
    // cooling day (room sensible load).
    escribirCargas(raiz + "tmp/c.TV", 1, [](int, int r, int s, int h) {
        if (r == kDiaCalefaccion && h == 8) return s == 0 ? -150000.0f : s == 17 ? -20000.0f : s == 19 ? -30000.0f : 0.0f;
        if (s != 0) return 0.0f;
        if (r == kDiaRefrigeracion && h == 14) return 150000.0f;
        return 0.0f;
    });
    FicheroCargas tv;
    ASSERT_TRUE(tv.abrir(raiz + "tmp/c.TV"));
    ResEspacio espacio("P01_E01");
    MaxMin maxMin;
    espacio.ponIndiceEspacio(0);
    espacio.ponFicheros(&tv, nullptr);
    espacio.ponSuperficie(20);
    espacio.calcularPuntasVariable(maxMin);
    ASSERT_EQ(espacio.damePico(Temperatura::variable, Estacion::calefaccion, Criterio::local).horaPunta, 8);

    OpcionesInformeResultados opciones;
    opciones.puntasVariable = {true, true, false, true, true, false};
    const std::string pdf = raiz + "doc/Puntas.pdf";
    {
        DocumentoPDF doc(raiz + "doc");
        ASSERT_EQ(doc.abrir(pdf), 1);
        doc.escribirPortada({"Diez", "Informe de Cargas Punta"});
        doc.nuevaPagina();
        doc.escribirTitulo("P01_E01", 1);
        InformeResultados secciones(doc, raiz + "tmp", opciones);
        secciones.escribirPDFCargasPunta(espacio, raiz + "tmp/no-existe.e");
        doc.terminarPagina();
        doc.cerrar();
    }
    for (const char* imagen : {"EHI1.jpg", "EHV1.jpg"})
        EXPECT_TRUE(std::filesystem::exists(raiz + "tmp/" + imagen)) << imagen;
    const std::string texto = salidaDe("pdftotext -enc Latin1 '" + pdf + "' -");
    enOrden(texto, {"Superficie: 20.0 m\xB2", "Carga Punta de Calefacci\xF3n a Temperatura Variable (kW)",
                    "Para Punta Sensible en el Local", "Para Punta Sensible en la Bater\xED" "a",
                    "enero, ", "a las 8 horas", "-150.0", "Desglose:", "Cond. Muros Int.",
                    "Puentes T\xE9rmicos", "-20.0", "Infiltraci\xF3n", "Almacenamiento", "-30.0",
                    "Resultados Horarios de Calefacci\xF3n para Punta en el",
                    "Tabla de Evoluci\xF3n Horaria de Cargas de Calefacci\xF3n", "-20.00", "-30.00",
                    "-150.0",
                    "Carga Punta de Refrigeraci\xF3n, a Temperatura Variable (kW)",
                    "Para Punta Total en la Bater\xED" "a", "a las 14 horas", "150.0",
                    "Resultados Horarios de Refrigeraci\xF3n para Punta en el", "150.0"});
    // The hourly table has the bridges' and the storage's columns, so that its sensible
    // parts add up to the room's load.
    const std::size_t tabla = texto.find("Tabla de Evoluci\xF3n Horaria de Cargas de Calefacci\xF3n");
    for (const char* columna : {"P.T.", "Almac."})
        EXPECT_NE(texto.find(columna, tabla), std::string::npos) << columna;
    // Two decimals only below 99.99 kW: the cooling peak's hourly cell is not "150.00".
    EXPECT_EQ(texto.find("150.00", texto.find("Tabla de Evoluci\xF3n Horaria de Cargas de Refrigeraci\xF3n")),
              std::string::npos);
    const std::string paginas = salidaDe("pdfinfo -f 1 -l 99 '" + pdf + "'");
    EXPECT_NE(paginas.find("842 x 595"), std::string::npos) << paginas;
    EXPECT_EQ(renderizar(pdf), 0);
}

// Which parts the options write and where: every option off leaves the area line alone;
// cooling tables alone follow it on the same page; after heating tables they begin a
// new page.
TEST_F(InformePuntas, OpcionesYPaginas) {
    asegurarAplicacion();
    escribirCargas(raiz + "tmp/c.TV", 1, [](int, int r, int s, int h) {
        return s == 0 && r == kDiaRefrigeracion && h == 14 ? 2000.0f : 0.0f;
    });
    FicheroCargas tv;
    ASSERT_TRUE(tv.abrir(raiz + "tmp/c.TV"));
    ResEspacio espacio("P01_E01");
    MaxMin maxMin;
    espacio.ponFicheros(&tv, nullptr);
    espacio.ponSuperficie(12.5f);
    espacio.calcularPuntasVariable(maxMin);
    struct Caso {
        const char* nombre;
        OpcionesPuntas opciones;
        int paginas;          // body pages
        bool calefaccion, refrigeracion;
    };
    const Caso casos[] = {
        {"nada", {}, 1, false, false},
        {"solo refrigeracion", {false, false, false, true, false, false}, 1, false, true},
        {"calefaccion y refrigeracion", {true, false, false, true, false, false}, 2, true, true},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        OpcionesInformeResultados opciones;
        opciones.puntasVariable = c.opciones;
        const std::string pdf = raiz + "doc/Opciones.pdf";
        {
            DocumentoPDF doc(raiz + "doc");
            ASSERT_EQ(doc.abrir(pdf), 1);
            doc.escribirPortada({"Diez", "Informe de Cargas Punta"});
            doc.nuevaPagina();
            InformeResultados(doc, raiz + "tmp", opciones).escribirPDFCargasPunta(espacio, "");
            doc.terminarPagina();
            doc.cerrar();
        }
        const std::string texto = salidaDe("pdftotext -enc Latin1 '" + pdf + "' -");
        EXPECT_NE(texto.find("Superficie: 12.5 m\xB2"), std::string::npos);
        EXPECT_EQ(texto.find("Carga Punta de Calefacci\xF3n") != std::string::npos, c.calefaccion);
        EXPECT_EQ(texto.find("Carga Punta de Refrigeraci\xF3n") != std::string::npos, c.refrigeracion);
        const std::string info = salidaDe("pdfinfo '" + pdf + "'");
        const std::size_t p = info.find("Pages:");
        ASSERT_NE(p, std::string::npos);
        EXPECT_EQ(std::atoi(info.c_str() + p + 6), 1 + c.paginas);
    }
}
