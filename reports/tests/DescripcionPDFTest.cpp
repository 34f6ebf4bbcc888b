#include "reports/DocumentoPDF.h"
#include "reports/PDFGrabado.h"
#include "EntornoDocumento.h"
#include "platform/PuertoUIGuion.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

constexpr float cm = DocumentoPDF::cm;
constexpr float M = DocumentoPDF::margen;
constexpr float L = M + 0.5f * cm;     // tables' left edge
constexpr float R = 595 - L;           // and right edge
constexpr float alto = 842;

using Texto = PDFGrabado::TextoMostrado;

std::vector<const Texto*> todos(const PDFGrabado& pdf, const std::string& texto) {
    std::vector<const Texto*> r;
    for (const auto& t : pdf.dameTextos())
        if (t.texto == texto)
            r.push_back(&t);
    return r;
}

int paginas(const PDFGrabado& pdf) {
    int n = 0;
    for (const auto& o : pdf.dameOrdenes())
        n += o.operacion == "empezarPagina";
    return n;
}

struct Descripcion : EntornoDocumento {
    // A document on its first body page, as the main window begins the chapter.
    void empezar(DocumentoPDF& doc) {
        ASSERT_EQ(doc.abrir("x.pdf"), 1);
        doc.escribirPortada({"Casa", "Informe de Demanda Energ\xE9tica"});
        doc.nuevaPagina();
    }
};

}  // namespace

// The chapter opens at the top of the body: chapter and "Espacios" headings, the header
// band 1.8 cm below, then each row 0.8 cm below the one before, texts 0.3 cm above
// the row's lower edge, cells where their column boundaries put them.
TEST_F(Descripcion, EspaciosBajoElCapitulo) {
    DocumentoPDF doc(pdf, sinLogos);
    empezar(doc);
    doc.escribirSeccionEspacios();
    doc.escribirFilasEspacios({"P01_E01", "P01", "Residencial", "3", "20.00", "2.70"});
    doc.escribirFilasEspacios({"P01_E02", "P01", "Residencial", "-", "12.50", "2.70"});
    const float yEspacios = alto - 6.3f * cm;
    const float yCabecera = yEspacios - 1.8f * cm;
    ASSERT_EQ(todos(pdf, "1. ").size(), 1u);
    EXPECT_NEAR(todos(pdf, "1. ")[0]->y, alto - 4.8f * cm + 0.2f * cm, 1e-3);
    ASSERT_EQ(todos(pdf, "1.1. ").size(), 1u);
    EXPECT_NEAR(todos(pdf, "1.1. ")[0]->y, yEspacios + 0.2f * cm, 1e-3);
    struct Caso { std::string texto; float x; float y; std::string fuente; };
    const Caso casos[] = {
        {"Nombre", L + 0.1f * cm, yCabecera + 0.3f * cm, "Helvetica-Bold"},
        {"Planta", R - 11 * cm + 0.1f * cm, yCabecera + 0.3f * cm, "Helvetica-Bold"},
        {"Uso", R - 8 * cm + 0.1f * cm, yCabecera + 0.3f * cm, "Helvetica-Bold"},
        {"P01_E01", L + 0.1f * cm, yCabecera - 0.8f * cm + 0.3f * cm, "Helvetica"},
        {"P01_E02", L + 0.1f * cm, yCabecera - 1.6f * cm + 0.3f * cm, "Helvetica"},
        {"Residencial", R - 8 * cm + 0.1f * cm, yCabecera - 0.8f * cm + 0.3f * cm, "Helvetica"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.texto);
        const auto t = todos(pdf, c.texto);
        ASSERT_FALSE(t.empty());
        EXPECT_NEAR(t[0]->x, c.x, 1e-3);
        EXPECT_NEAR(t[0]->y, c.y, 1e-3);
        EXPECT_EQ(t[0]->fuente, c.fuente);
        EXPECT_EQ(t[0]->tamano, 8);
    }
    // Right-aligned figures end 0.2 cm before their cell's right edge.
    const auto area = todos(pdf, "20.00");
    ASSERT_EQ(area.size(), 1u);
    EXPECT_NEAR(area[0]->x + 5 * 0.5f * 8, R - 1.5f * cm - 0.2f * cm, 1e-3);
}

// A table that reaches the text break goes on on a new page that starts with the
// table's header at the top of the body; its section heading is not repeated.
TEST_F(Descripcion, TablaQueSigueEnOtraPaginaRepiteSuCabecera) {
    DocumentoPDF doc(pdf, sinLogos);
    empezar(doc);
    doc.escribirSeccionEspacios();
    doc.escribirSeccionCerramientosExteriores();
    for (int i = 0; i < 30; ++i)
        doc.escribirFilasCerramientosExteriores({"M" + std::to_string(i), "Fachada", "P01_E01",
                                                 "0.60", "10.00", "N"});
    EXPECT_EQ(paginas(pdf), 1 + 2);
    const auto cabeceras = todos(pdf, "Color");
    ASSERT_EQ(cabeceras.size(), 2u);
    EXPECT_NEAR(cabeceras[1]->y, alto - 4.3f * cm + 0.3f * cm, 1e-3);
    EXPECT_EQ(todos(pdf, "Cerramientos exteriores").size(), 1u);
    // Every row of the table sits below the page's header band and above the break.
    for (const auto& t : pdf.dameTextos()) {
        if (t.texto.rfind("M", 0) == 0 && t.fuente == "Helvetica") {
            EXPECT_GT(t.y, doc.limiteInferior - 50 - 0.8f * cm);
        }
    }
}

// A section whose heading would fall below the text break starts on a new page, its
// heading 4 cm below the top edge and its header 1.5 cm below the heading.
TEST_F(Descripcion, SeccionAlPieEmpiezaPagina) {
    DocumentoPDF doc(pdf, sinLogos);
    empezar(doc);
    doc.escribirSeccionEspacios();
    for (int i = 0; i < 19; ++i)
        doc.escribirFilasEspacios({"E" + std::to_string(i), "P01", "R", "3", "1.00", "2.70"});
    const int antes = paginas(pdf);
    doc.escribirSeccionCerramientosTerreno();
    ASSERT_EQ(paginas(pdf), antes + 1);
    const auto titulo = todos(pdf, "Cerramientos en contacto con el terreno");
    ASSERT_EQ(titulo.size(), 1u);
    EXPECT_NEAR(titulo[0]->y, alto - 4 * cm + 0.2f * cm, 1e-3);
    const auto cabecera = todos(pdf, "Construcci\xF3n");
    ASSERT_EQ(cabecera.size(), 1u);
    EXPECT_NEAR(cabecera[0]->y, alto - 5.5f * cm + 0.3f * cm, 1e-3);
}

// A closure whose layers run past the bottom limit is closed on its page by a rule and
// goes on with its name, U and weight again on the next page's first row.
TEST_F(Descripcion, ComposicionQueCruzaLaPagina) {
    DocumentoPDF doc(pdf, sinLogos);
    empezar(doc);
    doc.escribirSeccionEspacios();
    for (int i = 0; i < 10; ++i)
        doc.escribirFilasEspacios({"E" + std::to_string(i), "P01", "R", "3", "1.00", "2.70"});
    doc.escribirSeccionComposicion();
    ListaTextos materiales, espesores;
    for (int i = 0; i < 12; ++i) {
        materiales.push_back("Capa" + std::to_string(i));
        espesores.push_back("0.010");
    }
    doc.escribirFilasComposicion({"Fachada", "0.62", "210.00"}, materiales, espesores);
    EXPECT_EQ(todos(pdf, "Fachada").size(), 2u);
    EXPECT_EQ(todos(pdf, "0.62").size(), 2u);
    for (int i = 0; i < 12; ++i)
        EXPECT_EQ(todos(pdf, "Capa" + std::to_string(i)).size(), 1u) << i;
    // The layers on the new page follow its header directly.
    const auto primera = todos(pdf, "Fachada");
    ASSERT_EQ(primera.size(), 2u);
    EXPECT_NEAR(primera[1]->y, alto - 4.3f * cm - 0.8f * cm + 0.3f * cm, 1e-3);
}

// A closure whose first layer would fall below the bottom limit moves to the next page
// whole: its name is not left behind on the old page.
TEST_F(Descripcion, ComposicionQueNoCabeEmpiezaEnLaPaginaSiguiente) {
    DocumentoPDF doc(pdf, sinLogos);
    empezar(doc);
    doc.escribirSeccionEspacios();
    for (int i = 0; i < 14; ++i)
        doc.escribirFilasEspacios({"E" + std::to_string(i), "P01", "R", "3", "1.00", "2.70"});
    doc.escribirSeccionComposicion();
    doc.escribirFilasComposicion({"Fachada", "0.62", "210.00"}, {"Ladrillo", "EPS"},
                                 {"0.115", "0.040"});
    const auto nombre = todos(pdf, "Fachada");
    ASSERT_EQ(nombre.size(), 1u);
    EXPECT_NEAR(nombre[0]->y, alto - 4.3f * cm - 0.8f * cm + 0.3f * cm, 1e-3);
}

// Glazing and frame names " -- " print the opening type's name after them; a material
// not defined by its properties shows "-" under K, e, cp and Z and its resistance under R.
TEST_F(Descripcion, NombresDeTipoYMateriales) {
    DocumentoPDF doc(pdf, sinLogos);
    empezar(doc);
    doc.escribirSeccionEspacios();
    doc.escribirSeccionAcristalamientos();
    doc.escribirFilasAcristalamientos({});
    doc.escribirFilasAcristalamientos({" -- ", "Ventana tipo", "2.80", "0.75", "SI"});
    doc.escribirSeccionMarcos();
    doc.escribirFilasMarcos({" -- ", "Ventana tipo", "2.20", "SI"});
    doc.escribirFilasMarcos({"PVC", "Ventana tipo", "2.20", "--"});
    doc.escribirSeccionMateriales();
    doc.escribirFilasMateriales({"Camara", "RESISTENCIA", "", "", "", "", "0.18", "--"});
    EXPECT_EQ(todos(pdf, " -- Ventana tipo").size(), 2u);
    EXPECT_EQ(todos(pdf, "PVC").size(), 1u);
    EXPECT_EQ(todos(pdf, "-").size(), 4u);
    const auto r = todos(pdf, "0.18");
    ASSERT_EQ(r.size(), 1u);
    EXPECT_GT(r[0]->x, R - 4.25f * cm);
    EXPECT_LT(r[0]->x, R - 2.6f * cm);
    EXPECT_EQ(todos(pdf, "2.80").size(), 1u);
}

// The general-data chapter at the top of the body: its heading, then one row a datum,
// 0.8 cm apart, the label at the table's left and the value in the second column; the
// community's label is the region's in the Chile variant. A shorter list writes only
// the rows it has.
TEST_F(Descripcion, DatosGeneralesFilaAFila) {
    const ListaTextos filas = {"Casa", "Alcal\xE1", "Calle Mayor 1", "Ana", "Estudio", "ana@ejemplo.es",
                               "Madrid", "910000000"};
    for (const bool chile : {false, true}) {
        SCOPED_TRACE(chile);
        PDFGrabado grabado;
        DocumentoPDF doc(grabado, sinLogos);
        ASSERT_EQ(doc.abrir("x.pdf"), 1);
        doc.escribirPortada({"Casa", "Informe de Demanda Energ\xE9tica"});
        doc.nuevaPagina();
        doc.escribirDatosGenerales(filas, chile);
        ASSERT_EQ(todos(grabado, "DATOS GENERALES").size(), 1u);
        EXPECT_NEAR(todos(grabado, "DATOS GENERALES")[0]->y, alto - 4.8f * cm + 0.2f * cm, 1e-3);
        const char* comunidad = chile ? "Regi\xF3n" : "Comunidad Aut\xF3noma";
        EXPECT_TRUE(todos(grabado, chile ? "Comunidad Aut\xF3noma" : "Regi\xF3n").empty());
        const char* etiquetas[] = {"Nombre del Proyecto", "Localidad", "Direcci\xF3n del Proyecto",
                                   "Autor del Proyecto", "Autor de la Calificaci\xF3n", "E-mail de contacto",
                                   comunidad, "Tel\xE9" "fono de contacto"};
        const float primera = alto - 4.8f * cm - 0.5f * cm - 0.8f * cm + 0.3f * cm;
        for (std::size_t i = 0; i < filas.size(); ++i) {
            SCOPED_TRACE(etiquetas[i]);
            const auto etiqueta = todos(grabado, etiquetas[i]);
            const auto valor = todos(grabado, filas[i]);
            ASSERT_EQ(etiqueta.size(), 1u);
            ASSERT_FALSE(valor.empty());
            const float y = primera - 0.8f * cm * static_cast<float>(i);
            EXPECT_NEAR(etiqueta[0]->y, y, 1e-3);
            EXPECT_NEAR(etiqueta[0]->x, L + 0.1f * cm, 1e-3);
            EXPECT_NEAR(valor.back()->y, y, 1e-3);
            EXPECT_NEAR(valor.back()->x, R - 10 * cm + 0.1f * cm, 1e-3);
        }
    }
    PDFGrabado grabado;
    DocumentoPDF doc(grabado, sinLogos);
    ASSERT_EQ(doc.abrir("x.pdf"), 1);
    doc.nuevaPagina();
    doc.escribirDatosGenerales({"Casa"}, false);
    EXPECT_EQ(todos(grabado, "Localidad").size(), 0u);
    EXPECT_EQ(todos(grabado, "Nombre del Proyecto").size(), 1u);
}
