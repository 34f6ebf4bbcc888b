// The reports of the bundled example, written from its project file and result fixtures:
// the verification report and the description chapter of the demand reports, read back
// as text and rendered page by page.
#include "AplicacionPruebas.h"
#include "app/tests/EntornoApp.h"
#include "reports/DocumentoPDF.h"
#include "reports/DocumentoPDFZenda.h"
#include "reports/InformesProyecto.h"
#include "reports/graficos/GraficosInformeQt.h"
#include "reports/tests/ClimatizacionPrueba.h"
#include "reports/tests/SalidaOrden.h"
#include "results/Resultados.h"
#include "results/ResultadosZenda.h"
#include "model/Edificio.h"
#include "model/Ventana.h"
#include "common/Contenedor.h"

#include <QImage>

#include <functional>

using namespace prueba;

namespace {

class InformeEjemplo : public EntornoApp {
protected:
    void SetUp() override {
        asegurarAplicacion();
        EntornoApp::SetUp();
        registrarClasesResultados();
        abrirEjemplo();
        fs::create_directories(base + "/Documentos");
    }
    void copiarResultado(const std::string& fixture, const std::string& nombre) {
        fs::copy_file(std::string(ZENDA_RESULTADOS_DATOS) + "/" + fixture,
                      ruta("Resultados", nombre + ".res"), fs::copy_options::overwrite_existing);
    }
    CarpetasInforme carpetasInforme() const {
        return {base + "/Documentos", std::string(ZENDA_DATOS) + "/Librerias", base + "/Temporal"};
    }
};

}  // namespace

// Chapters in the order the report writes them, with the example's own names and the
// results' figures; the requirement log's lines under the verdict, which they fail.
TEST_F(InformeEjemplo, Verificacion) {
    const NombresProyecto& n = proyecto->dameNombres();
    copiarResultado("demanda.res", n.dameNombreObjeto());
    copiarResultado("referencia.res", n.dameNombreReferencia());
    escribir(ruta("Temporal", n.dameNombreProyecto() + ".log"),
             "\"P01_E01_PE001\":U=1.20 > 0.95, \"REQUERIMIENTOS M\xCDNIMOS\"\n");
    ResultadosZenda resultados(*carpetas, false);
    ASSERT_TRUE(resultados.cargar(n.dameNombreObjeto(), n.dameNombreReferencia(), n.dameNombreProyecto()));
    GraficosInformeQt graficos;
    InformesProyecto informes(*proyecto, *carpetas, graficos);
    ASSERT_TRUE(informes.cargarAvisos(resultados));
    {
        DocumentoPDFZenda doc(carpetasInforme(), 0, false);
        ASSERT_TRUE(informes.escribirInformeVerificacion(doc, resultados));
    }
    const std::string pdf = base + "/Documentos/" + n.dameNombreProyecto() + ".pdf";
    ASSERT_TRUE(fs::exists(pdf));
    EXPECT_TRUE(fs::exists(ruta("Temporal", "graficoEdi.jpg")));
    const std::string texto = salidaDe("pdftotext -enc Latin1 '" + pdf + "' -");
    enOrden(texto, {"C\xF3" "digo T\xE9" "cnico de la Edificaci\xF3n", "1. DATOS GENERALES",
                    "2. CONFORMIDAD CON LA REGLAMENTACI\xD3N", "NO CUMPLE", "83.3",
                    "Los siguientes cerramientos", "P01_E01_PE001U=1.20 > 0.95",
                    "3. DESCRIPCI\xD3N GEOM\xC9TRICA Y CONSTRUCTIVA", "3.1. Espacios", "P01_E01",
                    "P01_E02", "Cerramientos opacos", "Cerramientos semitransparentes",
                    // The zone's library bridges (D3), not zeros.
                    "Puentes Termicos", "Encuentro forjado-fachada", "0.70", "0.74", "Esquina entrante", "-0.10",
                    "0.90", "4. Resultados",
                    "4.1. Resultados por espacios", "PB_E01", "5. Lista de comprobaci\xF3n"});
    EXPECT_EQ(renderizar(pdf), 0);
}

// The demand reports' description chapter of the example: its spaces, walls, windows,
// glazings, frames, compositions and materials, then the operating conditions.
TEST_F(InformeEjemplo, DescripcionGeometricaYConstructiva) {
    proyecto->marcarUtilizados();
    GraficosInformeQt graficos;
    InformesProyecto informes(*proyecto, *carpetas, graficos);
    const std::string pdf = base + "/Documentos/Descripcion.pdf";
    {
        DocumentoPDF doc(std::string(ZENDA_DATOS) + "/Librerias");
        ASSERT_EQ(doc.abrir(pdf), 1);
        doc.escribirPortada({"Ejemplo", "Informe de Demanda Energ\xE9tica"});
        doc.nuevaPagina();
        informes.escribirSeccionGeometria(doc);
        informes.escribirSeccionConstrucciones(doc);
        doc.terminarPagina();
        doc.cerrar();
    }
    const std::string texto = salidaDe("pdftotext -enc Latin1 '" + pdf + "' -");
    enOrden(texto, {"1. DESCRIPCI\xD3N GEOM\xC9TRICA Y CONSTRUCTIVA", "1.1. Espacios", "P01_E01",
                    "P01_E02", "1.2. Cerramientos exteriores", "P01_E01_PE001",
                    "1.3. Cerramientos en contacto con el terreno", "1.4. Cerramientos interiores",
                    "1.5. Huecos", "P01_E01_PE001_V", "Acristalamientos", "Marcos",
                    "Composici\xF3n de Cerramientos", "Materiales"});
    EXPECT_EQ(renderizar(pdf), 0);
}

// A window with a setback and louvres gets a row in the facade-obstacles table and in the
// louvres table, each table headed once, between the windows and the glazings.
TEST_F(InformeEjemplo, DescripcionConObstaculosYLamas) {
    proyecto->marcarUtilizados();
    Ventana* ventana = nullptr;
    std::function<void(ObjetoBase*)> buscar = [&](ObjetoBase* o) {
        if (auto* v = dynamic_cast<Ventana*>(o); v && v->dameNombre() == "P01_E01_PE001_V") ventana = v;
        if (auto* c = dynamic_cast<Contenedor*>(o))
            for (int i = 0; i < c->dameNumeroHijos(); ++i) buscar(c->dameHijo(i));
    };
    buscar(Edificio::dameInstanciaExistente());
    ASSERT_NE(ventana, nullptr);
    ventana->ponTexto("Retranqueo", "0.35");
    ventana->ponTexto("Tipo lama", "HORIZONTAL");
    GraficosInformeQt graficos;
    InformesProyecto informes(*proyecto, *carpetas, graficos);
    const std::string pdf = base + "/Documentos/DescripcionLamas.pdf";
    {
        DocumentoPDF doc(std::string(ZENDA_DATOS) + "/Librerias");
        ASSERT_EQ(doc.abrir(pdf), 1);
        doc.nuevaPagina();
        informes.escribirSeccionGeometria(doc);
        doc.terminarPagina();
        doc.cerrar();
    }
    const std::string texto = salidaDe("pdftotext -enc Latin1 '" + pdf + "' -");
    enOrden(texto, {"Huecos", "P01_E01_PE001_V", "Obst\xE1" "culos de fachada", "P01_E01_PE001_V", "0.35", "Lamas",
                    "P01_E01_PE001_V", "HORIZONTAL", "Acristalamientos", "Marcos"});
    for (const char* titulo : {"Obst\xE1" "culos de fachada", "Lamas"}) {
        SCOPED_TRACE(titulo);
        const auto primero = texto.find(titulo);
        ASSERT_NE(primero, std::string::npos);
        EXPECT_EQ(texto.find(titulo, primero + 1), std::string::npos);
    }
}

// The energy-rating report: a tertiary building gets the lighting chapter with a row per
// space, before the justification and the results with the rating picture; a dwelling
// has no lighting chapter.
TEST_F(InformeEjemplo, CalificacionConYSinIluminacion) {
    Edificio* edificio = Edificio::dameInstanciaExistente();
    ASSERT_NE(edificio, nullptr);
    const std::string etiqueta = ruta("Temporal", "graficoEdi.jpg");
    QImage(400, 300, QImage::Format_RGB32).save(QString::fromStdString(etiqueta), "JPG");
    GraficosInformeQt graficos;
    InformesProyecto informes(*proyecto, *carpetas, graficos);
    const std::string pdf = base + "/Documentos/" + proyecto->dameNombres().dameNombreProyecto() + "CAL.pdf";
    struct Caso {
        const char* tipo;
        bool iluminacion;
    };
    for (const Caso& c : {Caso{"Terciario", true}, Caso{"Unifamiliar", false}}) {
        SCOPED_TRACE(c.tipo);
        edificio->ponTexto("Tipo edificio", c.tipo);
        {
            DocumentoPDFZenda doc(carpetasInforme(), 4, false);
            ASSERT_TRUE(informes.escribirInformeCalificacion(doc, etiqueta, nullptr));
        }
        const std::string texto = salidaDe("pdftotext -enc Latin1 '" + pdf + "' -");
        enOrden(texto, {"Calificaci\xF3n Energ\xE9tica", "1. DATOS GENERALES",
                        "2. DESCRIPCI\xD3N GEOM\xC9TRICA Y CONSTRUCTIVA", "P01_E02"});
        const bool hay = texto.find("3. Iluminacion") != std::string::npos;
        EXPECT_EQ(hay, c.iluminacion);
        if (hay) {
            // The lighting power as typed, 4.4 W/m2 by default.
            enOrden(texto, {"3. Iluminacion", "Pot. Iluminaci\xF3n", "VEEIRef", "P01_E01", "4.4", "P01_E02",
                            "4.4", "4. Justificaci\xF3n", "5. Resultados"});
            EXPECT_EQ(texto.find("4.4000"), std::string::npos);
            EXPECT_EQ(renderizar(pdf), 0);
        } else {
            enOrden(texto, {"3. Justificaci\xF3n", "4. Resultados"});
        }
    }
}

// With the project's HVAC lists: the systems after the constructions, the equipment after
// the lighting, the constant-efficiency summary and the solar contribution under the
// justification, before the results.
TEST_F(InformeEjemplo, CalificacionConSistemas) {
    Edificio::dameInstanciaExistente()->ponTexto("Tipo edificio", "Terciario");
    const std::string etiqueta = ruta("Temporal", "graficoEdi.jpg");
    QImage(400, 300, QImage::Format_RGB32).save(QString::fromStdString(etiqueta), "JPG");
    ListasPrueba listas;
    anadirElemento(listas.sistemas, "Sistema ACS", 82, true);
    anadirElemento(listas.equipos, "Caldera", InformeClimatizacion::codigoRendimientoConstante, true);
    anadirElemento(listas.unidades, "Radiador", 85, true);
    GraficosInformeQt graficos;
    InformesProyecto informes(*proyecto, *carpetas, graficos);
    {
        DocumentoPDFZenda doc(carpetasInforme(), 4, false);
        ASSERT_TRUE(informes.escribirInformeCalificacion(doc, etiqueta, &listas));
    }
    const std::string pdf = base + "/Documentos/" + proyecto->dameNombres().dameNombreProyecto() + "CAL.pdf";
    const std::string texto = salidaDe("pdftotext -enc Latin1 '" + pdf + "' -");
    enOrden(texto, {"2. DESCRIPCI\xD3N GEOM\xC9TRICA Y CONSTRUCTIVA", "3. Sistemas", "Sistema ACS",
                    "4. Iluminacion", "5. Equipos", "Caldera", "6. Unidades terminales", "Radiador",
                    "7. Justificaci\xF3n", "7.1. Equipos rendimiento constante", "resumen Caldera",
                    "7.2. Contribuci\xF3n solar", "acs Sistema ACS", "8. Resultados"});
    EXPECT_EQ(renderizar(pdf), 0);
}
