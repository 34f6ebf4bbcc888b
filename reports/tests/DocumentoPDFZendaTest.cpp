/*
 * Checks the reports of DocumentoPDFZenda by recording what they draw on a PDFGrabado and
 * comparing texts, heights, rules and page breaks with the expected ones. The fixture gives each
 * test a writer, a scripted user interface that counts messages, and folders for documents, logos
 * and logs. Tests draw the cover or begin a page, often set yActual and yFila together to choose
 * the height, clear the record and call one section. A document keeps state between calls, namely
 * its heading counters and the elements to justify, so the order of calls shapes the result. One
 * test compares whole covers with a reference file.
 */
#include "reports/DocumentoPDFZenda.h"
#include "reports/PDFGrabado.h"
#include "common/prueba/DatosPrueba.h"
#include "platform/ContextoProceso.h"
#include "platform/PuertoUIGuion.h"
#include "platform/PuertoUIInstalado.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <cstdio>
#include <fstream>
#include <memory>

namespace {

constexpr float cm = MaquetaPDF::cm;
constexpr float M = MaquetaPDF::margen;
// The tables lie half a centimetre inside the margins, from X0 to XR, so a rule across a table
// runs between these two.
constexpr float X0 = M + 0.5f * cm;
constexpr float XR = 595 - X0;
// Height of one table row.
constexpr float L = 0.8f * cm;

using Texto = PDFGrabado::TextoMostrado;

// Members are built in the order written and destroyed in reverse, so guion has to stand before
// instalado, which is built from it.
struct Verificacion : ::testing::Test {
    PDFGrabado pdf;
    PuertoUIGuion guion;
    ContextoProceso contexto;
    PuertoUIInstalado instalado{guion};
    // The logo folder stays empty, so covers are drawn without a logo unless a test names another
    // folder.
    CarpetasInforme carpetas{ZENDA_TEST_TMP "/doc", ZENDA_TEST_TMP "/sinlogos",
                             ZENDA_TEST_TMP "/tmp"};
    void SetUp() override {
        // Folders left by an earlier run are accepted, and the files in them stay.
        for (const auto& c : {carpetas.doc, carpetas.lib, carpetas.tmp})
            std::filesystem::create_directories(c);
    }

    // Matches only a text written in one piece; a sentence spread over several orders has to be
    // searched by its parts.
    const Texto* buscar(const std::string& texto) const {
        for (const auto& t : pdf.dameTextos())
            if (t.texto == texto)
                return &t;
        return nullptr;
    }
    std::vector<std::string> textos() const {
        std::vector<std::string> v;
        for (const auto& t : pdf.dameTextos())
            v.push_back(t.texto);
        return v;
    }
};

// The fields are told apart by position alone, for the cover and for the general data table. The
// empty seventh one keeps the places of those after it, so an entry added in the middle would
// shift values under the wrong labels.
const ListaTextos datos = {"Casa", "Madrid", "Calle Mayor 1", "Ana", "Luis", "a@b.es", "",
                           "Madrid (Comunidad)", "910000000", "Unifamiliar", "D3 (madrid.bin)"};

}  // namespace

TEST_F(Verificacion, PortadaYPiesDePagina) {
    DocumentoPDFZenda doc(pdf, carpetas, 0, false);
    ASSERT_TRUE(doc.abrir("Casa"));
    doc.escribirPortada(datos);
    // Only a least length is asked for, as the reference can grow beyond eight characters.
    EXPECT_GE(doc.dameReferencia().size(), 8u);
    // No logo: the text block starts where it would below one.
    const auto* proyecto = buscar("Proyecto: Casa");
    ASSERT_NE(proyecto, nullptr);
    EXPECT_NEAR(proyecto->y, 842 - 14 * cm - 18, 1e-3);
    EXPECT_NE(buscar("Localidad: Madrid"), nullptr);
    EXPECT_NE(buscar("Comunidad: Madrid (Comunidad)"), nullptr);
    // The literal is split after the escape because d is a hexadecimal digit and would be read as
    // part of it. The other split literals here have the same reason.
    EXPECT_NE(buscar("C\xF3" "digo T\xE9" "cnico de la Edificaci\xF3n"), nullptr);
    EXPECT_EQ(buscar("P\xE1gina: 1"), nullptr);
    // The cover is not counted, so the first page after it is number 1.
    doc.nuevaPagina();
    const auto* pagina = buscar("P\xE1gina: 1");
    ASSERT_NE(pagina, nullptr);
    EXPECT_NEAR(pagina->x, 595 - M - 1.7f * cm, 1e-3);
    EXPECT_NEAR(pagina->y, 2.2f * cm, 1e-3);
    EXPECT_NE(buscar("Ref: " + doc.dameReferencia()), nullptr);
    EXPECT_NE(buscar(" HE-1"), nullptr);
    EXPECT_NEAR(doc.yFila, 842 - 4.8f * cm, 1e-3);
    EXPECT_NEAR(doc.limiteInferior, 5.5f * cm, 1e-3);
}

// Two documents written at the same time: a new one does not renumber the other.
TEST_F(Verificacion, NumeracionPropiaDeCadaDocumento) {
    auto prefijos = [](const PDFGrabado& escrito) {
        std::vector<std::string> v;
        // Number and title come as one text here, as in "1. Uno". The cast is needed because
        // isdigit must not receive a negative value, which an accented letter gives where char is
        // signed.
        for (const auto& t : escrito.dameTextos())
            if (t.fuente == "Helvetica-Bold" && std::isdigit(static_cast<unsigned char>(t.texto[0])))
                v.push_back(t.texto);
        return v;
    };
    // A document on its first page, its first chapter written.
    auto empezado = [this](PDFGrabado& escritor, const std::string& nombre) {
        // Held by pointer so that the lambda can hand over the finished document without moving or
        // copying it.
        auto doc = std::make_unique<DocumentoPDFZenda>(escritor, carpetas, 0, false);
        // EXPECT and not ASSERT, because ASSERT leaves with a plain return and this lambda has to
        // return a document.
        EXPECT_TRUE(doc->abrir(nombre));
        doc->nuevaPagina();
        doc->escribirTitulo("Uno", 0);
        return doc;
    };
    const auto primero = empezado(pdf, "Casa");
    primero->escribirTitulo("Seccion", 1);
    // Declared before segundo, so that the writer outlives the document that draws on it.
    PDFGrabado otroPdf;
    const auto segundo = empezado(otroPdf, "Otra");
    // Written after segundo has begun its own chapter; with common counters this section would not
    // be 1.2.
    primero->escribirTitulo("Seccion", 1);
    segundo->escribirTitulo("Seccion", 1);
    EXPECT_EQ(prefijos(pdf), (std::vector<std::string>{"1. Uno", "1.1. Seccion", "1.2. Seccion"}));
    EXPECT_EQ(prefijos(otroPdf), (std::vector<std::string>{"1. Uno", "1.1. Seccion"}));
}

TEST_F(Verificacion, EdicionSieteSinReferencia) {
    DocumentoPDFZenda doc(pdf, carpetas, 7, false);
    ASSERT_TRUE(doc.abrir("Ventana"));
    doc.escribirPortada(datos);
    doc.nuevaPagina();
    EXPECT_EQ(doc.dameReferencia(), "");
    // The label is still printed, with nothing after it.
    EXPECT_NE(buscar("Ref: "), nullptr);
    EXPECT_EQ(buscar("Localidad: Madrid"), nullptr);
}

// A project name that would leave the documents folder is refused, once, and nothing
// is drawn afterwards.
TEST_F(Verificacion, NombreDeFicheroRechazado) {
    // Covers both kinds of separator and the bare parent folder, which contains no separator.
    for (const std::string nombre : {"../fuera", "sub/casa", "a\\b", ".."}) {
        SCOPED_TRACE(nombre);
        // Both records are emptied in each round, so the single message expected below belongs to
        // this name.
        guion.vaciar();
        pdf.vaciar();
        DocumentoPDFZenda doc(pdf, carpetas, 0, false);
        EXPECT_FALSE(doc.abrir(nombre));
        doc.escribirPortada(datos);
        doc.nuevaPagina();
        // Not even an opening order is recorded: the name is refused before the writer is asked
        // for a file.
        EXPECT_TRUE(pdf.dameOrdenes().empty());
        EXPECT_EQ(guion.numeroMensajes(), 1u);
    }
}

// Seven rows of one row height from 842 - 6.9 cm down; rows 1, 5 and 6 split in two. The
// last states the climatic zone and the weather file the calculation used.
TEST_F(Verificacion, DatosGeneralesASusAlturas) {
    // Drawing does not require a call to abrir; it is a refused one that silences the document.
    DocumentoPDFZenda doc(pdf, carpetas, 0, false);
    doc.escribirPortada(datos);
    doc.nuevaPagina();
    pdf.vaciar();
    doc.escribirDatosGenerales(datos);
    // fila counts from 0, and derecha marks the right half of a split row.
    struct Caso { std::string etiqueta, valor; int fila; bool derecha; };
    const Caso casos[] = {
        {"Nombre del Proyecto", "Casa", 0, false},
        {"Localidad", "Madrid", 1, false},
        {"Comunidad Aut\xF3noma", "Madrid (Comunidad)", 1, true},
        {"Direcci\xF3n del Proyecto", "Calle Mayor 1", 2, false},
        {"Autor del Proyecto", "Ana", 3, false},
        {"Autor de la Calificaci\xF3n", "Luis", 4, false},
        {"E-mail de contacto", "a@b.es", 5, false},
        {"Tel\xE9" "fono de contacto", "910000000", 5, true},
        {"Tipo de edificio", "Unifamiliar", 6, false},
        {"Zona clim\xE1tica y fichero meteorol\xF3gico", "D3 (madrid.bin)", 6, true},
    };
    // The table's width, equal to XR - X0; the right half of a split row starts at its middle.
    const float W = 595 - 2 * M - cm;
    for (const auto& c : casos) {
        SCOPED_TRACE(c.etiqueta);
        // The foot of the row. The label stands 0.5 cm above it and the value 0.1 cm above it, 1
        // cm further in.
        const float y = 842 - 6.9f * cm - c.fila * L;
        const float x = X0 + (c.derecha ? W / 2 : 0);
        const auto* e = buscar(c.etiqueta);
        ASSERT_NE(e, nullptr);
        EXPECT_NEAR(e->x, x + 0.3f * cm, 1e-3);
        EXPECT_NEAR(e->y, y + 0.5f * cm, 1e-3);
        EXPECT_EQ(e->fuente, "Helvetica-Bold");
        const auto* v = buscar(c.valor);
        ASSERT_NE(v, nullptr);
        EXPECT_NEAR(v->x, x + 1.3f * cm, 1e-3);
        EXPECT_NEAR(v->y, y + 0.1f * cm, 1e-3);
        EXPECT_EQ(v->fuente, "Helvetica");
    }
    // Seven rows of 0.8 cm make 5.6, and 6.9 + 5.6 = 12.5: both cursors end one row below the foot
    // of the last row, ready for what follows.
    EXPECT_NEAR(doc.yActual, 842 - 12.5f * cm, 1e-3);
    EXPECT_NEAR(doc.yFila, 842 - 12.5f * cm, 1e-3);
    ASSERT_NE(buscar("1. DATOS GENERALES"), nullptr);
}

// Elements to justify are gathered while the library rows are written: a frame once,
// materials and glazings each time; the kind heads its group, a rule above each new group.
TEST_F(Verificacion, ListaDeComprobacionAgrupada) {
    DocumentoPDFZenda doc(pdf, carpetas, 0, false);
    doc.escribirPortada(datos);
    doc.nuevaPagina();
    doc.escribirSeccionMateriales();
    // The last field decides whether the element must be justified: SI gathers it, NO leaves it
    // out, as with "Camara" and "Metal".
    doc.escribirFilasMateriales({"Ladrillo", "PROPIEDADES", "0.49", "1000", "1000", "10", "", "SI"});
    doc.escribirFilasMateriales({"Camara", "RESISTENCIA", "", "", "", "", "0.18", "NO"});
    doc.escribirFilasMateriales({"Ladrillo", "PROPIEDADES", "0.49", "1000", "1000", "10", "", "SI"});
    doc.escribirSeccionAcristalamientos();
    doc.escribirFilasAcristalamientos({"Doble", "2.8", "0.75", "SI"});
    doc.escribirSeccionMarcos();
    doc.escribirFilasMarcos({"PVC", "2.2", "SI"});
    // The same frame again, which must not add a second entry, while the repeated material above
    // does.
    doc.escribirFilasMarcos({"PVC", "2.2", "SI"});
    doc.escribirFilasMarcos({"Metal", "5.7", "NO"});
    EXPECT_EQ(doc.dameNombresJustificar(), (ListaTextos{"Ladrillo", "Ladrillo", "Doble", "PVC"}));
    EXPECT_EQ(doc.dameTiposJustificar(),
              (ListaTextos{"Material", "Material", "Acristalamiento", "Marco"}));

    // Both rounds use the same document, so writing the list must leave the gathered names in
    // place for the next time.
    for (const bool conPuentes : {false, true}) {
        SCOPED_TRACE(conPuentes);
        pdf.vaciar();
        doc.escribirListaComprobacion(conPuentes ? ListaTextos{"Pilar", "Esquina"} : ListaTextos{});
        std::vector<std::string> filas;
        std::vector<float> ys;
        // Keeps only the table's texts: the height limits leave out header and footer, and the
        // size, the left edge and the "Los par" prefix leave out the other text around it.
        for (const auto& t : pdf.dameTextos())
            if (t.y < 842 - 5 * cm && t.y > 3 * cm && t.tamano == 8 && t.x > X0 &&
                t.texto.rfind("Los par", 0) != 0) {
                filas.push_back(t.texto);
                ys.push_back(t.y);
            }
        std::vector<std::string> esperadas = {"Tipo",  "Nombre",          "Material",
                                              "Ladrillo", "Ladrillo",     "Acristalamiento",
                                              "Doble", "Marco",           "PVC"};
        if (conPuentes)
            esperadas.insert(esperadas.end(), {"Puentes t\xE9rmicos", "Pilar", "Esquina"});
        EXPECT_EQ(filas, esperadas);
        // Group rules: across the table at the top of the rows of "Doble" and "PVC".
        int reglasDeGrupo = 0;
        const auto& o = pdf.dameOrdenes();
        // A full rule is a move to X0 followed by an order that ends at XR at the same height, so
        // shorter rules are not counted. The first group has no rule above it: glazings and frames
        // give two, the closing rule makes three.
        for (std::size_t i = 0; i + 1 < o.size(); ++i)
            if (o[i].operacion == "moverA" && std::abs(o[i].valores[0] - X0) < 1e-3 &&
                std::abs(o[i + 1].valores[0] - XR) < 1e-3 &&
                std::abs(o[i].valores[1] - o[i + 1].valores[1]) < 1e-3)
                ++reglasDeGrupo;
        // Two group rules and the closing rule; with bridges one more closing rule.
        EXPECT_EQ(reglasDeGrupo, conPuentes ? 4 : 3);
    }
}

// The log's records regrouped: minimum requirements, permeability, surface, interstitial
// condensation, thermal bridges, whatever their order in the file.
TEST_F(Verificacion, RequerimientosReagrupados) {
    // A record is a quoted name, an optional detail after a colon, then a comma and the quoted
    // requirement. The last line has no such form and gives no record.
    const std::string log =
        "\"Muro1\":U=1.2 > 0.95, \"REQUERIMIENTOS M\xCDNIMOS\"\n"
        "\"Forjado\", \"CONDENSACIONES INTERSTICIALES\"\n"
        "\"V1\":27 > 12, \"PERMEABILIDAD\"\n"
        "\"Pilar\":0.52 < 0.61, \"CONDENSACIONES SUPERFICIALES EN PUENTES TERMICOS\"\n"
        "\"Muro2\":0.6 < 0.61, \"CONDENSACIONES SUPERFICIALES\"\n"
        "\"Cubierta\":U=0.7 > 0.53, \"REQUERIMIENTOS M\xCDNIMOS\"\n"
        "NO CUMPLE\n";
    // Binary mode keeps line ends and accented bytes exactly as they are in the text.
    std::ofstream(carpetas.tmp + "/Casa.log", std::ios::binary) << log;
    // Reading keeps the order of the file and stores an empty detail where there is none, so names
    // and details stay paired by position. The regrouping belongs to the writing step.
    const auto r = DocumentoPDFZenda::leerRequerimientos(log);
    EXPECT_EQ(r.nombres, (ListaTextos{"Muro1", "Forjado", "V1", "Pilar", "Muro2", "Cubierta"}));
    EXPECT_EQ(r.detalles, (ListaTextos{"U=1.2 > 0.95", "", "27 > 12", "0.52 < 0.61",
                                       "0.6 < 0.61", "U=0.7 > 0.53"}));

    DocumentoPDFZenda doc(pdf, carpetas, 0, false);
    doc.escribirPortada(datos);
    doc.nuevaPagina();
    pdf.vaciar();
    doc.leerLogRequerimientos("Casa");
    std::vector<std::string> vistos;
    // Picks out the introductory sentences and the element rows. "Forjado" has no detail, hence no
    // comparison sign, and must be named. Cutting at 22 characters still tells "Los siguientes
    // cerrami" from "Los siguientes puentes".
    for (const auto& t : textos())
        if (t.rfind("Los siguientes", 0) == 0 || t.rfind("La permeab", 0) == 0 ||
            t.rfind("Existe riesgo", 0) == 0 || t.find('>') != std::string::npos ||
            t.find('<') != std::string::npos || t == "Forjado")
            vistos.push_back(t.substr(0, 22));
    // Within a group the file's order remains: Muro1 comes before Cubierta although four other
    // records lie between them. Name and detail form one text.
    const std::vector<std::string> esperados = {
        "Los siguientes cerrami", "Muro1U=1.2 > 0.95",    "CubiertaU=0.7 > 0.53",
        "La permeabilidad de lo", "V127 > 12",            "Existe riesgo de forma",
        "Muro20.6 < 0.61",        "Existe riesgo de forma", "Forjado",
        "Los siguientes puentes", "Pilar0.52 < 0.61"};
    EXPECT_EQ(vistos, esperados);
    // The chapter ends on a new page.
    EXPECT_EQ(pdf.dameOrdenes().back().operacion, "fijarFuente");
    EXPECT_NE(buscar("P\xE1gina: 2"), nullptr);
}

// A log without records and a log that does not exist are treated alike: no heading, no text, and
// not the new page that otherwise ends the chapter.
TEST_F(Verificacion, LogSinRegistrosNoEscribeNada) {
    std::ofstream(carpetas.tmp + "/Bien.log") << "CUMPLE\n";
    DocumentoPDFZenda doc(pdf, carpetas, 0, false);
    doc.escribirPortada(datos);
    doc.nuevaPagina();
    pdf.vaciar();
    doc.leerLogRequerimientos("Bien");
    doc.leerLogRequerimientos("NoExiste");
    EXPECT_TRUE(pdf.dameOrdenes().empty());
}

TEST_F(Verificacion, VeredictoDeLaReglamentacion) {
    for (const bool cumple : {true, false}) {
        pdf.vaciar();
        DocumentoPDFZenda doc(pdf, carpetas, 0, false);
        doc.nuevaPagina();
        // The height at which the general data table leaves both cursors, so the section is drawn
        // as if it followed that table.
        doc.yActual = doc.yFila = 842 - 12.5f * cm;
        doc.escribirVerificacion(cumple, {"85.3", "40.1", "0.9", "1.1"});
        const std::string palabra = cumple ? "CUMPLE" : "NO CUMPLE";
        // The whole sentence is compared, so "NO CUMPLE" cannot pass for "CUMPLE".
        EXPECT_NE(buscar("  El edificio descrito en este informe " + palabra +
                         " con la reglamentaci\xF3n establecida por el c\xF3" "digo"),
                  nullptr);
        EXPECT_NE(buscar("Proporci\xF3n relativa calefacci\xF3n refrigeraci\xF3n"), nullptr);
        EXPECT_NE(buscar("85.3"), nullptr);
    }
}

// The spaces table's heading: the hygrometry class column under "Clase" / "higrom\xE9trica".
TEST_F(Verificacion, CabeceraDeLosEspacios) {
    DocumentoPDFZenda doc(pdf, carpetas, 0, false);
    doc.nuevaPagina();
    pdf.vaciar();
    doc.escribirSeccionEspacios();
    // The two halves of the hygrometry heading are separate texts, one per line, and are therefore
    // searched one by one.
    for (const char* titulo : {"Nombre", "Planta", "Uso", "Clase", "higrom\xE9trica", "\xC1rea", "Altura"}) {
        SCOPED_TRACE(titulo);
        EXPECT_NE(buscar(titulo), nullptr);
    }
}

// The Chile variant prints no verdict word: its two reference rows and the certification box.
TEST_F(Verificacion, VarianteDeChile) {
    DocumentoPDFZenda doc(pdf, carpetas, 0, true);
    doc.escribirPortada(datos);
    EXPECT_NE(buscar("Ciudad: Madrid"), nullptr);
    EXPECT_NE(buscar("Regi\xF3n: Madrid (Comunidad)"), nullptr);
    doc.nuevaPagina();
    doc.yActual = doc.yFila = 842 - 12.5f * cm;
    // This variant takes six figures where the other takes four.
    doc.escribirVerificacion(true, {"40.0", "10.0", "60.0", "15.0", "50.0", "12.0"});
    EXPECT_NE(buscar("energ\xED" "a por conceptos de calegacci\xF3n y refrigeraci\xF3n."), nullptr);
    EXPECT_NE(buscar("Demanda Edificio Referencia Insuficiente"), nullptr);
    EXPECT_NE(buscar("Demanda Edificio Referencia Referencial"), nullptr);
    EXPECT_NE(buscar("Nombre:"), nullptr);
    // Searched as part of each text, which also rules out "NO CUMPLE", even though the verdict
    // passed in is true.
    for (const auto& t : textos())
        EXPECT_EQ(t.find("CUMPLE"), std::string::npos) << t;
}

TEST_F(Verificacion, PortadaDeCarpinterias) {
    DocumentoPDFZenda doc(pdf, carpetas, 7, false);
    doc.escribirPortada(datos);
    EXPECT_NE(buscar("Comportamiento T\xE9rmico de Carpinter\xED" "as y Acristalamientos"), nullptr);
}

// The cover of every edition, in both variants, with and without its logo, as the
// drawing orders it records (the day's date and the scratch folder written as names).
TEST_F(Verificacion, PortadaDeCadaEdicion) {
    const std::string logos = ZENDA_TEST_TMP "/logos";
    std::filesystem::create_directories(logos);
    // All four names exist, so whichever logo an edition and variant asks for is found. The
    // content is never a real picture; the size is the one set below.
    for (const char* logo : {"VLogo.jpg", "MOVREL.jpg", "LogoV.jpg", "logoPo.jpg"})
        std::ofstream(logos + "/" + logo) << "jpeg";
    pdf.ponTamanoImagen(200, 120);
    std::string texto;
    // Four editions, two variants and two logo states give 16 covers. The nesting of the loops
    // fixes their order in the reference file.
    for (int edicion : {0, 1, 4, 7})
        for (bool chile : {false, true})
            for (bool conLogo : {false, true}) {
                // A fresh copy each time, so that the logo folder of one round does not carry over
                // to the next.
                CarpetasInforme c = carpetas;
                if (conLogo)
                    c.lib = logos;
                DocumentoPDFZenda doc(pdf, c, edicion, chile);
                ASSERT_TRUE(doc.abrir("Casa"));
                // Drops the orders of the opening, so that the text holds the cover alone.
                pdf.vaciar();
                doc.escribirPortada(datos);
                texto += "edicion " + std::to_string(edicion) + (chile ? " chile" : "") +
                         (conLogo ? " con logo" : "") + "\n";
                for (const auto& o : pdf.dameOrdenes()) {
                    texto += o.operacion;
                    if (!o.texto.empty())
                        texto += " \"" + o.texto + "\"";
                    for (float v : o.valores) {
                        // Six significant digits keep tiny rounding differences out of the
                        // comparison, and 32 characters are ample for one such number.
                        char numero[32];
                        std::snprintf(numero, sizeof numero, " %.6g", v);
                        texto += numero;
                    }
                    texto += "\n";
                }
            }
    auto sustituir = [&](const std::string& de, const std::string& por) {
        // The search goes on after the inserted text, so it would end even if the replacement
        // contained the text replaced.
        for (std::size_t p = texto.find(de); p != std::string::npos; p = texto.find(de, p + por.size()))
            texto.replace(p, de.size(), por);
    };
    // The date and the folder differ between days and machines, and would otherwise make the
    // reference file fail.
    sustituir(MaquetaPDF::fechaCorta(MaquetaPDF::ahora()), "<fecha>");
    sustituir(ZENDA_TEST_TMP, "<tmp>");
    prueba::compararConReferencia(texto, "portadas.golden");
}

// A heading or a table's header row never stands alone at the foot of a page: with too
// little room for a row below them they begin on the next page; with room, on this one.
TEST_F(Verificacion, TituloYCabeceraNoQuedanSolosAlPie) {
    struct Caso {
        const char* nombre;
        float espacio;        // room above the bottom limit
        bool nuevaPagina;
        std::function<void(DocumentoPDFZenda&)> escribir;
        std::string titulo;
    };
    const Caso casos[] = {
        {"seccion al pie", 2.5f * cm, true, [](DocumentoPDFZenda& d) { d.escribirSeccionMarcos(); }, "Marcos"},
        {"seccion con sitio", 8 * cm, false, [](DocumentoPDFZenda& d) { d.escribirSeccionMarcos(); }, "Marcos"},
        {"titulo al pie", 2.2f * cm, true, [](DocumentoPDFZenda& d) { d.escribirTitulo("Puentes Termicos", 1); },
         "Puentes Termicos"},
        {"titulo con sitio", 6 * cm, false, [](DocumentoPDFZenda& d) { d.escribirTitulo("Puentes Termicos", 1); },
         "Puentes Termicos"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        DocumentoPDFZenda doc(pdf, carpetas, 0, false);
        doc.nuevaPagina();
        // Both cursors are set, as elsewhere, and measured from the bottom limit, so the cases do
        // not depend on where that limit lies.
        doc.yActual = doc.yFila = doc.limiteInferior + c.espacio;
        pdf.vaciar();
        c.escribir(doc);
        // The loop stops at the heading, so empezada says whether a page began before it; a page
        // begun later does not count.
        bool empezada = false, encontrado = false;
        for (const auto& o : pdf.dameOrdenes()) {
            if (o.operacion == "empezarPagina") empezada = true;
            // A partial match, because the heading's number stands before the title in the same
            // text.
            if (o.operacion == "escribirXY" && o.texto.find(c.titulo) != std::string::npos) {
                encontrado = true;
                break;
            }
        }
        EXPECT_TRUE(encontrado);
        EXPECT_EQ(empezada, c.nuevaPagina);
    }
}

// The reasons under a failed verdict: each requirement in bold, its elements below; a
// group that runs onto a new page names its requirement again there.
TEST_F(Verificacion, MotivosPorRequisitoSeguidosEnOtraPagina) {
    DocumentoPDFZenda doc(pdf, carpetas, 0, false);
    doc.nuevaPagina();
    // Two centimetres hold the opening lines but not all eight elements, which forces one break
    // inside the first group.
    doc.yActual = doc.yFila = doc.limiteInferior + 2 * cm;
    pdf.vaciar();
    std::vector<MotivosRequisito> motivos = {{"REQUERIMIENTOS M\xCDNIMOS", {}}, {"PERMEABILIDAD", {"V1"}}};
    for (int i = 0; i < 8; ++i) motivos[0].elementos.push_back("M" + std::to_string(i));
    doc.escribirMotivosVerificacion(motivos);
    std::vector<std::string> vistos;
    int paginas = 0;
    for (const auto& o : pdf.dameOrdenes()) {
        // The bar marks the page break among the texts, so that what comes right after it can be
        // examined.
        if (o.operacion == "empezarPagina") {
            ++paginas;
            vistos.push_back("|");
        }
        // The elements M0 to M7 are recognised by their two characters and the initial M; texts of
        // header and footer are left out.
        const bool motivo = o.texto == "REQUERIMIENTOS M\xCDNIMOS" || o.texto == "PERMEABILIDAD" ||
                            o.texto == "V1" || o.texto == "Motivos del incumplimiento:" ||
                            (o.texto.size() == 2 && o.texto[0] == 'M');
        if (o.operacion == "escribirXY" && motivo) vistos.push_back(o.texto);
    }
    ASSERT_EQ(paginas, 1);
    const auto salto = std::find(vistos.begin(), vistos.end(), "|");
    // One page was counted, so the bar exists and salto + 1 can be formed; this makes sure that
    // something follows it.
    ASSERT_NE(salto + 1, vistos.end());
    EXPECT_EQ(*(salto + 1), "REQUERIMIENTOS M\xCDNIMOS");
    EXPECT_EQ(vistos.front(), "Motivos del incumplimiento:");
    // Once where the group starts and once on the page where it goes on. PERMEABILIDAD, whose
    // group is not divided, appears once.
    EXPECT_EQ(std::count(vistos.begin(), vistos.end(), "REQUERIMIENTOS M\xCDNIMOS"), 2);
    EXPECT_EQ(vistos.back(), "V1");
    EXPECT_EQ(std::count(vistos.begin(), vistos.end(), "PERMEABILIDAD"), 1);
}

// A material name wider than its column goes whole on two lines of its row, broken after a
// blank; a name that fits stays on one line in the middle of the row.
TEST_F(Verificacion, NombreDeMaterialEntero) {
    struct Caso { std::string material; std::vector<std::string> lineas; };
    const std::string largo = "Bloque de hormigon convencional de arido denso hueco 20 cm";
    // The long name is cut after 40 characters; with "denso" the first line would have 46, too
    // many for the column.
    const Caso casos[] = {
        {"Ladrillo perforado", {"Ladrillo perforado"}},
        {largo, {"Bloque de hormigon convencional de arido", "denso hueco 20 cm"}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.material);
        DocumentoPDFZenda doc(pdf, carpetas, 0, false);
        doc.nuevaPagina();
        doc.escribirSeccionComposicion();
        pdf.vaciar();
        doc.escribirFilasComposicion({"Fachada", "0.62"}, {c.material}, {"0.200"});
        // Read after the row is written, this is the foot of that row, and its band reaches up to
        // fila + L.
        const float fila = doc.yFila;
        // These pointers lead into the writer's record and are used only within this round, before
        // the record is cleared again.
        std::vector<const Texto*> columna;
        // Selects the material column by its horizontal place, between 7.75 and 1.5 cm from the
        // table's right edge, which leaves out the other columns.
        for (const auto& t : pdf.dameTextos())
            if (t.x > XR - 7.75f * cm && t.x < XR - 1.5f * cm) columna.push_back(&t);
        // Has to stop the test on a mismatch, since the loop below uses the same index for both
        // lists.
        ASSERT_EQ(columna.size(), c.lineas.size());
        for (std::size_t i = 0; i < columna.size(); ++i) {
            EXPECT_EQ(columna[i]->texto, c.lineas[i]);
            // Inside its row band, the first line above the second.
            EXPECT_GT(columna[i]->y, fila);
            EXPECT_LT(columna[i]->y + columna[i]->tamano, fila + L);
            if (i > 0) {
                EXPECT_LT(columna[i]->y, columna[i - 1]->y);
            }
        }
    }
}
