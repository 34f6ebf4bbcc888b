/*
 * Checks DocumentoPDF by letting it draw on a PDFGrabado, which records drawing orders and shown
 * texts, and comparing fonts, strings and coordinates with figures worked out from the page size,
 * the margin and cm. A typical test draws some pages, clears the record so that only the call
 * under test remains, then searches it with the helpers below. Heights grow upwards from the foot
 * of the page, so distances from the top are subtracted from 842, or from 595 when landscape. The
 * cursor yActual is read, and once set, to place rows and images. The last test needs no document
 * and measures plain text.
 */
#include "reports/DocumentoPDF.h"
#include "reports/PDFGrabado.h"
#include "EntornoDocumento.h"
#include "platform/PuertoUIGuion.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

namespace {

constexpr float cm = DocumentoPDF::cm;
constexpr float M = DocumentoPDF::margen;

using Texto = PDFGrabado::TextoMostrado;

// Compares the whole text and gives the first match, or null. The pointer leads into the writer's
// record, so callers read it before they clear the record.
const Texto* buscar(const PDFGrabado& pdf, const std::string& texto) {
    for (const auto& t : pdf.dameTextos())
        if (t.texto == texto)
            return &t;
    return nullptr;
}

// A line counts only when its end point is the very next order after its start and both are given
// in drawing direction; the same line drawn from right to left is not found.
bool hayLinea(const PDFGrabado& pdf, float x0, float y0, float x1, float y1) {
    const auto& o = pdf.dameOrdenes();
    // Written as i + 1 < size because the size is unsigned: size - 1 on an empty record would wrap
    // to a huge number.
    for (std::size_t i = 0; i + 1 < o.size(); ++i)
        if (o[i].operacion == "moverA" && o[i + 1].operacion == "trazarLineaA" &&
            std::abs(o[i].valores[0] - x0) < 1e-3 && std::abs(o[i].valores[1] - y0) < 1e-3 &&
            std::abs(o[i + 1].valores[0] - x1) < 1e-3 && std::abs(o[i + 1].valores[1] - y1) < 1e-3)
            return true;
    return false;
}

// The heading numbers a writer received, in order.
std::vector<std::string> prefijosTitulo(const PDFGrabado& pdf) {
    // DocumentoPDF shows the number as a text of its own, so "1.1. " arrives without its title.
    // The titles in these tests begin with a letter and are left out by the digit check.
    std::vector<std::string> prefijos;
    for (const auto& t : pdf.dameTextos())
        if (t.fuente == "Helvetica-Bold" && t.tamano == 14 && std::isdigit(t.texto[0]))
            prefijos.push_back(t.texto);
    return prefijos;
}

using Documento = EntornoDocumento;

}  // namespace

// The cover has no number, header or footer; the next page is page 1 with its header
// band and footer where they belong.
TEST_F(Documento, PortadaCabeceraYPie) {
    DocumentoPDF doc(pdf, sinLogos);
    ASSERT_EQ(doc.abrir("x.pdf"), 1);
    // Accented letters are written as single Latin-1 bytes, so the comparison does not depend on
    // the encoding of the source file.
    doc.escribirPortada({"Casa", "Informe de Demanda Energ\xE9tica"});
    const float alto = 842;
    const auto* proyecto = buscar(pdf, "Proyecto: Casa");
    ASSERT_NE(proyecto, nullptr);
    EXPECT_NEAR(proyecto->x, M + cm, 1e-3);
    EXPECT_NEAR(proyecto->y, alto - M - 5 * 0.6f * cm - 18, 1e-3);
    const auto* subtitulo = buscar(pdf, "Informe de Demanda Energ\xE9tica");
    ASSERT_NE(subtitulo, nullptr);
    EXPECT_NEAR(subtitulo->y, alto - 3.8f * cm, 1e-3);
    EXPECT_EQ(subtitulo->tamano, 14);
    EXPECT_TRUE(hayLinea(pdf, M, alto - 4.2f * cm, 595 - M, alto - 4.2f * cm));
    EXPECT_TRUE(hayLinea(pdf, M, 3 * cm, 595 - M, 3 * cm));
    // Looked for as part of each text, so that a page number of any value would be caught.
    for (const auto& t : pdf.dameTextos())
        EXPECT_EQ(t.texto.find("P\xE1gina"), std::string::npos);

    // Cleared so that the searches below cannot stop at a text left by the cover.
    pdf.vaciar();
    doc.nuevaPagina();
    const auto* pagina = buscar(pdf, "P\xE1gina: 1");
    ASSERT_NE(pagina, nullptr);
    EXPECT_NEAR(pagina->x, 595 - M - 1.7f * cm, 1e-3);
    EXPECT_NEAR(pagina->y, cm, 1e-3);
    // The day changes, so only the start of the text is fixed; rfind with position 0 matches
    // nowhere but at the beginning.
    const auto fecha = std::find_if(pdf.dameTextos().begin(), pdf.dameTextos().end(),
                                     [](const Texto& t) { return t.texto.rfind("Fecha: ", 0) == 0; });
    ASSERT_NE(fecha, pdf.dameTextos().end());
    EXPECT_NEAR(fecha->x, M + 0.3f * cm, 1e-3);
    const auto* cabecera = buscar(pdf, "Movrel: Informe de Demanda Energ\xE9tica");
    ASSERT_NE(cabecera, nullptr);
    // The extra 0.1 cm is the inset of a left-aligned text in its cell, the same one expected in
    // TextoAjustadoALaCelda.
    EXPECT_NEAR(cabecera->x, M + 1.5f * cm + 0.1f * cm, 1e-3);
    EXPECT_NEAR(cabecera->y, alto - 2.5f * cm, 1e-3);
    EXPECT_EQ(cabecera->fuente, "Helvetica");
    EXPECT_TRUE(hayLinea(pdf, M, alto - 2.7f * cm, 595 - M, alto - 2.7f * cm));
    EXPECT_TRUE(hayLinea(pdf, M, 1.5f * cm, 595 - M, 1.5f * cm));
    EXPECT_NEAR(doc.yActual, alto - 4.3f * cm, 1e-3);
    EXPECT_NEAR(doc.limiteInferior, 7.7f * cm, 1e-3);
    doc.terminarPagina();
    doc.nuevaPagina();
    EXPECT_NE(buscar(pdf, "P\xE1gina: 2"), nullptr);
}

// Chapter, section and subsection numbers, reset by every new document.
TEST_F(Documento, NumeracionDeTitulos) {
    // The second round builds a new document on the same writer, so counters that outlived the
    // first one would show up as higher numbers.
    for (int vez = 0; vez < 2; ++vez) {
        SCOPED_TRACE(vez);
        pdf.vaciar();
        DocumentoPDF doc(pdf, sinLogos);
        doc.nuevaPagina();
        // A section before the first chapter is numbered under chapter 0, giving "0.1. ".
        doc.escribirTitulo("Antes", 1);
        doc.escribirTitulo("Uno", 0);
        doc.escribirTitulo("Seccion", 1);
        doc.escribirTitulo("Sub", 2);
        doc.escribirTitulo("Sub", 2);
        doc.escribirTitulo("Otra", 1);
        doc.escribirTitulo("Dos", 0);
        doc.escribirTitulo("Seccion", 1);
        // A heading at a fixed position goes on with the same counters, 2.1 followed by 2.1.1, but
        // its number ends without the last dot.
        doc.escribirTituloEnPosicion("Fija", 2, M, 300);
        const std::vector<std::string> esperados = {"0.1. ", "1. ", "1.1. ", "1.1.1. ",
                                                    "1.1.2. ", "1.2. ", "2. ", "2.1. ",
                                                    "2.1.1 "};
        EXPECT_EQ(prefijosTitulo(pdf), esperados);
    }
}

// Two documents written at the same time: a new one does not renumber the other.
TEST_F(Documento, NumeracionPropiaDeCadaDocumento) {
    DocumentoPDF primero(pdf, sinLogos);
    primero.nuevaPagina();
    primero.escribirTitulo("Uno", 0);
    primero.escribirTitulo("Seccion", 1);
    PDFGrabado otroPdf;
    DocumentoPDF segundo(otroPdf, sinLogos);
    segundo.nuevaPagina();
    segundo.escribirTitulo("Uno", 0);
    // With shared counters, the start of segundo would have set the sections back and this heading
    // would come out as 1.1 instead of 1.2.
    primero.escribirTitulo("Seccion", 1);
    segundo.escribirTitulo("Seccion", 1);
    EXPECT_EQ(prefijosTitulo(pdf), (std::vector<std::string>{"1. ", "1.1. ", "1.2. "}));
    EXPECT_EQ(prefijosTitulo(otroPdf), (std::vector<std::string>{"1. ", "1.1. "}));
    EXPECT_EQ(primero.dameContadorCapitulo(), 1);
}

// A heading too wide for one line breaks at the last blank that leaves room; without
// such a blank only the number stays on the first line.
TEST_F(Documento, TituloEnDosLineas) {
    // An empty primera means that no title text at all follows the number on the first line.
    struct Caso { std::string titulo; std::string primera; std::string segunda; };
    // Bold 14 at 7 points a character; A = 451.03, prefix "1. " is 21 points wide,
    // so the first line must stay under 428.03 points: 61 characters.
    const std::string palabra60(60, 'a');
    // In the first case the blank after "bb" lies at 63 characters, 441 points, which is too far,
    // so the cut falls at 60 characters, 420 points. The blank at the cut is kept and opens the
    // second line.
    const Caso casos[] = {
        {palabra60 + " bb cc", palabra60, " bb cc"},
        {std::string(70, 'x'), "", std::string(70, 'x')},
        {"aaaa " + std::string(65, 'y'), "aaaa", " " + std::string(65, 'y')},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.titulo);
        pdf.vaciar();
        DocumentoPDF doc(pdf, sinLogos);
        doc.nuevaPagina();
        // Drops the header and footer texts, so that t[0] is the heading's number.
        pdf.vaciar();
        // A heading first moves down one line. The whole of a two-line heading takes 3.5 lines
        // from the old cursor: this one and the 2.5 checked at the end.
        const float y = doc.yActual - doc.altoLinea;
        doc.escribirTitulo(c.titulo, 0);
        const auto& t = pdf.dameTextos();
        ASSERT_GE(t.size(), 2u);
        EXPECT_EQ(t[0].texto, "1. ");
        if (c.primera.empty()) {
            ASSERT_EQ(t.size(), 2u);
        } else {
            ASSERT_EQ(t.size(), 3u);
            EXPECT_EQ(t[1].texto, c.primera);
            EXPECT_NEAR(t[1].y, y + 0.2f * cm, 1e-3);
        }
        EXPECT_EQ(t.back().texto, c.segunda);
        EXPECT_NEAR(t.back().y, y + 0.2f * cm - doc.altoLinea, 1e-3);
        EXPECT_NEAR(doc.yActual, y - 2.5f * doc.altoLinea, 1e-3);
    }
}

// Texts are cut from their end until they fit: strictly narrower than the cell when
// centred or right-aligned, more than 2 points narrower when left-aligned.
TEST_F(Documento, TextoAjustadoALaCelda) {
    struct Caso {
        std::string alineacion;
        float ancho;             // cell width; characters are 4 points wide at size 8
        std::string mostrado;    // empty: nothing shown
        float x;                 // where it is shown, from the cell's left edge 100
    };
    const std::string diez = "0123456789";   // 40 points
    // Right-aligned, 40 points fit in 41 but not in 40, so one character goes and 36 remain.
    // Left-aligned, a whole text is still kept with 1 point to spare (40 in 41); once it has to be
    // cut, the 2 points count: in 38, 36 is not enough and 32 remains.
    const Caso casos[] = {
        {"Derecha", 41, diez, 141 - 40 - 0.2f * cm},
        {"Derecha", 40, "012345678", 140 - 36 - 0.2f * cm},
        {"Centrado", 40, "012345678", 120 - 18},
        {"Centrado", 60, diez, 130 - 20},
        {"Izquierda", 41, diez, 100 + 0.1f * cm},
        {"Izquierda", 40, "012345678", 100 + 0.1f * cm},
        {"Izquierda", 38, "01234567", 100 + 0.1f * cm},
        {"Centrado", 3, "", 0},
        {"Izquierda", 5, "", 0},
        {"Justificado", 100, "", 0},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.alineacion + " " + std::to_string(c.ancho));
        DocumentoPDF doc(pdf, sinLogos);
        doc.nuevaPagina();
        doc.escribirFilaTabla({"x"}, {1.0});   // Helvetica 8 in force
        pdf.vaciar();
        doc.escribirTextoAlineado(diez, 100, 100 + c.ancho, 500, c.alineacion);
        // Nothing shown means no text order, not an order with an empty text. It happens when not
        // even one character fits and when the alignment is none of the three known ones.
        if (c.mostrado.empty()) {
            EXPECT_TRUE(pdf.dameTextos().empty());
            continue;
        }
        ASSERT_EQ(pdf.dameTextos().size(), 1u);
        EXPECT_EQ(pdf.dameTextos()[0].texto, c.mostrado);
        EXPECT_NEAR(pdf.dameTextos()[0].x, c.x, 1e-3);
    }
}

// The first half starts from 0x0813, which is 2067 = 5 + 3 + 2008 + 14 + 37: day, month counted
// from 1, full year, hour and minute. The 59 seconds do not enter.
TEST_F(Documento, ReferenciaDelInforme) {
    std::tm m{};
    m.tm_mday = 5;
    m.tm_mon = 2;
    m.tm_year = 108;
    m.tm_hour = 14;
    m.tm_min = 37;
    m.tm_sec = 59;
    EXPECT_EQ(DocumentoPDF::generarReferencia(m, 0, 0), "08130000");
    // Only what exceeds the two large constants counts: 1 turns 0813 into 0814, and 0x2A becomes
    // 002A.
    EXPECT_EQ(DocumentoPDF::generarReferencia(m, 122416835L + 1, 1471167099L + 0x2A),
              "0814002A");
    // Four hexadecimal digits are the least width of each half, not a limit: 0x10000 + 0x0813
    // gives 10813, and 123456 is shown whole.
    EXPECT_EQ(DocumentoPDF::generarReferencia(m, 0x10000, 0x123456), "10813123456");
}

// After a failed open the user is told once and nothing more reaches the writer.
TEST_F(Documento, FalloDeAperturaNoDibujaNada) {
    pdf.ponFalloApertura(true);
    DocumentoPDF doc(pdf, sinLogos);
    EXPECT_EQ(doc.abrir("bloqueado.pdf"), 0);
    doc.escribirPortada({"Casa", "Informe"});
    doc.nuevaPagina();
    doc.escribirTitulo("Uno", 0);
    doc.escribirFilaTabla({"a", "b"}, {0.5, 0.5});
    doc.terminarPagina();
    doc.cerrar();
    // The one order is the failed opening itself; even cerrar must not reach the writer.
    ASSERT_EQ(pdf.dameOrdenes().size(), 1u);
    EXPECT_EQ(pdf.dameOrdenes()[0].operacion, "abrirFichero");
    ASSERT_EQ(guion.numeroMensajes(), 1u);
    EXPECT_EQ(guion.ultimoMensaje().titulo, "Informaci\xF3n");
}

TEST_F(Documento, TamanoSangradoSeRestaura) {
    DocumentoPDF doc(pdf, sinLogos);
    doc.nuevaPagina();
    doc.escribirTitulo("Uno", 0);   // leaves Helvetica 12
    const float y = doc.yActual;
    doc.escribirTextoSangradoTamano("Horario: ", "H1", 3.0, 8);
    const auto& t = pdf.dameTextos().back();
    EXPECT_EQ(t.texto, "Horario: H1");
    EXPECT_EQ(t.tamano, 8);
    // The indent is given in centimetres from the edge of the paper, not from the margin.
    EXPECT_NEAR(t.x, 3 * cm, 1e-3);
    EXPECT_NEAR(doc.yActual, y - doc.altoLinea, 1e-3);
    EXPECT_EQ(pdf.dameTamanoFuente(), 12);
}

// A landscape page: 842 wide, header and footer follow the swapped size.
TEST_F(Documento, PaginaApaisada) {
    DocumentoPDF doc(pdf, sinLogos);
    doc.nuevaPagina();
    doc.terminarPagina();
    // Set between two pages: the orientation holds for the page that begins next, while the page
    // count goes on.
    doc.fijarOrientacion(1);
    pdf.vaciar();
    doc.nuevaPagina();
    const auto& inicio = pdf.dameOrdenes()[0];
    EXPECT_EQ(inicio.operacion, "empezarPagina");
    EXPECT_EQ(inicio.valores, (std::vector<float>{842, 595}));
    EXPECT_TRUE(hayLinea(pdf, M, 595 - 2.7f * cm, 842 - M, 595 - 2.7f * cm));
    EXPECT_NEAR(buscar(pdf, "P\xE1gina: 2")->x, 842 - M - 1.7f * cm, 1e-3);
    pdf.vaciar();
    doc.escribirCabeceraTabla({"a", "b"}, {0.5, 0.5});
    const auto& caja = pdf.dameOrdenes()[2];
    ASSERT_EQ(caja.operacion, "dibujarRectangulo");
    EXPECT_NEAR(caja.valores[2], 842 - 2 * M, 1e-3);
    doc.fijarOrientacion(0);
    EXPECT_EQ(doc.dameAnchoPagina(), 595);
}

// An image that would cross the image break goes to the top of a new page.
TEST_F(Documento, ImagenPasaALaPaginaSiguiente) {
    const std::string jpg = sinLogos + "/figura.jpg";
    // The content does not matter, because the size comes from ponTamanoImagen; the file only has
    // to exist.
    std::ofstream(jpg) << "x";
    pdf.ponTamanoImagen(400, 300);
    DocumentoPDF doc(pdf, sinLogos);
    doc.nuevaPagina();
    // At half scale the image measures 200 by 150, so from 300 it would reach down to 150, below
    // the image break.
    doc.yActual = 300;
    doc.insertarImagen(jpg, 0.5f);
    const auto& o = pdf.dameOrdenes();
    auto coloca = std::find_if(o.begin(), o.end(),
                               [](const auto& x) { return x.operacion == "colocarImagen"; });
    ASSERT_NE(coloca, o.end());
    EXPECT_NEAR(coloca->valores[2], 842 - 4.3f * cm - 150, 1e-3);
    // 595 / 2 is an integer division giving 297, so the left edge is expected at 197; with 297.5
    // the check would fail.
    EXPECT_NEAR(coloca->valores[1], 595 / 2 - 100, 1e-3);
    // The count is already that of the next page: the image stands on the second page and the
    // number is 3.
    EXPECT_EQ(doc.dameNumeroPagina(), 3);
    // Kept as a number, since a reference to the record would show the later size as well.
    const std::size_t antes = o.size();
    doc.insertarImagen(sinLogos + "/no_existe.jpg", 0.5f);
    EXPECT_EQ(pdf.dameOrdenes().size(), antes);
}

// Boxed rows: the box over the band, rules between columns, first text left, others right.
TEST_F(Documento, FilaDeTabla) {
    DocumentoPDF doc(pdf, sinLogos);
    doc.nuevaPagina();
    pdf.vaciar();
    const float y = doc.yActual;
    doc.escribirFilaTabla({"Muro", "1.25"}, {0.75, 0.25});
    const float A = 595 - 2 * M;
    const auto& caja = pdf.dameOrdenes()[2];
    ASSERT_EQ(caja.operacion, "dibujarRectangulo");
    // Compared without tolerance, so these expressions must round exactly as the document's own
    // do.
    EXPECT_EQ(caja.valores, (std::vector<float>{M, y - 0.2f * cm, A, doc.altoLinea}));
    EXPECT_TRUE(hayLinea(pdf, M + 0.75f * A, y - 0.2f * cm, M + 0.75f * A,
                         y - 0.2f * cm + doc.altoLinea));
    const auto& t = pdf.dameTextos();
    ASSERT_EQ(t.size(), 2u);
    EXPECT_NEAR(t[0].x, M + 0.3f * cm + 0.1f * cm, 1e-3);
    // "1.25" is four characters of 4 points, hence the 16.
    EXPECT_NEAR(t[1].x, M + A - 16 - 0.2f * cm, 1e-3);
    EXPECT_NEAR(t[1].y, y - 0.15f * doc.altoLinea, 1e-3);
    EXPECT_NEAR(doc.yActual, y - doc.altoLinea, 1e-3);
}

// A long line is cut at blanks into lines that fit the width; the words stay in order, and
// a word wider than the width stands alone.
TEST(PartirEnLineas, CortaEnLosBlancosSinPasarDelAncho) {
    // Each character measures 1, so the widths below are counts of characters.
    const auto letras = [](const std::string& t) { return static_cast<float>(t.size()); };
    struct Caso {
        std::string texto;
        float ancho;
        ListaTextos lineas;
    };
    // With width 10, "uno dos" takes 7 and adding "tres" would make 12; "tres cuatro" would make
    // 11. A line exactly as wide as the limit is accepted, as "uno dos" in 7 shows. Blanks at the
    // ends vanish and runs of them shrink to one, and an empty text gives no lines at all.
    const Caso casos[] = {
        {"", 10, {}},
        {"corto", 10, {"corto"}},
        {"uno dos tres cuatro", 10, {"uno dos", "tres", "cuatro"}},
        {"uno dos tres", 7, {"uno dos", "tres"}},
        {"palabramuylarga y mas", 6, {"palabramuylarga", "y mas"}},
        {"  blancos   de  sobra ", 20, {"blancos de sobra"}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.texto);
        const ListaTextos lineas = MaquetaPDF::partirEnLineas(c.texto, c.ancho, letras);
        EXPECT_EQ(lineas, c.lineas);
    }
}
