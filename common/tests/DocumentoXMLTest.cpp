// XML documents: Windows-1252 texts in and out, files declared Latin-1 kept byte for
// byte, UTF-8 files, and broken files that leave the document as it was.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "common/DocumentoXML.h"
#include "common/ErrorXML.h"
#include "common/prueba/DatosPrueba.h"
#include "platform/ErrorFichero.h"

namespace {

using prueba::escribirBytes;
using prueba::leerBytes;
using prueba::temporal;

// The tests only open this file; what they save goes to temporary paths, so it stays fit for the
// comparison byte by byte.
const std::string fixture = prueba::datos("sistemas1252.xml");

}  // namespace

TEST(DocumentoXML, Latin1SeLeeYSeGuardaByteAByte) {
    DocumentoXML d;
    d.abrir(fixture);
    EXPECT_TRUE(d.esWindows1252());
    pugi::xml_node edificio = d.dameNodoRaiz(0);
    ASSERT_TRUE(edificio);
    EXPECT_EQ(d.dameEtiqueta(edificio), "Edificio");
    EXPECT_EQ(d.dameAtributo(edificio, "nombre"), "Edificaci\xF3n \xABN\xBA 1\xBB");
    pugi::xml_node material = edificio.first_child();
    EXPECT_EQ(d.dameAtributo(material, "grupo"), "Cer\xE1micos");
    // Bytes 80, 93 and 94 are the euro sign and curly quotes in Windows-1252 but control codes in
    // strict Latin-1. A file declared Latin-1 is therefore read as Windows-1252.
    EXPECT_EQ(d.dameTexto(material), "Ladrillo \x80 & cal \x93hueco\x94");
    // A missing attribute reads as an empty text, not as an error.
    EXPECT_EQ(d.dameAtributo(material, "falta"), "");

    const std::string salida = temporal("sistemas1252.xml");
    d.guardar(salida);
    EXPECT_EQ(leerBytes(salida), leerBytes(fixture));

    // Texts set through the document come out as single bytes too.
    d.ponerTexto(material, "Hormig\xF3n \x80");
    d.guardar(salida);
    DocumentoXML otra;
    otra.abrir(salida);
    EXPECT_EQ(otra.dameTexto(otra.dameNodoRaiz(0).first_child()), "Hormig\xF3n \x80");
    // Looks at the bytes on disk: reading the file back would also succeed if it had been written
    // in another encoding.
    EXPECT_NE(leerBytes(salida).find("Hormig\xF3n \x80</Material>"), std::string::npos);
}

TEST(DocumentoXML, EscrituraSobreUnaRaizVacia) {
    // As the systems file is written: an empty root first, then the model's elements.
    const std::string ruta = temporal("sistemas_nuevo.xml");
    escribirBytes(ruta,
                  "<?xml version=\"1.0\" encoding=\"windows-1252\"?>\n"
                  "<Definicion_Sistema>\n</Definicion_Sistema>\n");
    DocumentoXML d;
    d.abrir(ruta);
    // The new element goes under the existing root, not beside it. dameNodoRaiz counts those
    // children too, so index 0 is Edificio and not Definicion_Sistema.
    pugi::xml_node edificio = d.anadirNodoRaiz("Edificio");
    d.ponerAtributo(edificio, "nombre", "Viejo");
    d.ponerAtributo(edificio, "nombre", "Sal\xF3n");  // replaces
    pugi::xml_node a = d.anadirNodo(edificio, "Sistema");
    pugi::xml_node b = d.anadirNodo(edificio, "Sistema");
    d.ponerTexto(a, "Caldera \xF1");
    d.ponerTexto(b, "algo");
    d.ponerTexto(b, "");  // an empty text leaves the element empty
    d.guardar(ruta);
    // One blank of indent per level, a single nombre attribute after two calls, and the second
    // Sistema closed in itself because its text was emptied.
    EXPECT_EQ(leerBytes(ruta),
              "<?xml version=\"1.0\" encoding=\"windows-1252\"?>\n"
              "<Definicion_Sistema>\n"
              " <Edificio nombre=\"Sal\xF3n\">\n"
              "  <Sistema>Caldera \xF1</Sistema>\n"
              "  <Sistema />\n"
              " </Edificio>\n"
              "</Definicion_Sistema>\n");
    // An index past the end or below zero gives a null node, which tests as false.
    EXPECT_FALSE(d.dameNodoRaiz(1));
    EXPECT_FALSE(d.dameNodoRaiz(-1));
}

// Without a declaration the file counts as UTF-8 and is saved without one. Texts in memory stay in
// Windows-1252 and are converted on the way: byte E1 becomes C3 A1, and 80, the euro sign, becomes
// E2 82 AC.
TEST(DocumentoXML, Utf8SeGuardaComoUtf8) {
    const std::string ruta = temporal("utf8.xml");
    escribirBytes(ruta, "<Definicion_Sistema>\n</Definicion_Sistema>\n");
    DocumentoXML d;
    d.abrir(ruta);
    EXPECT_FALSE(d.esWindows1252());
    pugi::xml_node n = d.anadirNodoRaiz("Zona");
    d.ponerTexto(n, "Cer\xE1mica \x80");
    d.guardar(ruta);
    EXPECT_EQ(leerBytes(ruta),
              "<Definicion_Sistema>\n <Zona>Cer\xC3\xA1mica \xE2\x82\xAC</Zona>\n</Definicion_Sistema>\n");
    DocumentoXML otra;
    otra.abrir(ruta);
    EXPECT_EQ(otra.dameTexto(otra.dameNodoRaiz(0)), "Cer\xE1mica \x80");
}

TEST(DocumentoXML, FicherosRotosNoCambianElDocumento) {
    struct Caso {
        const char* nombre;
        std::string bytes;
    };
    // The binary case gives its length of 6 because its first byte is zero, which would otherwise
    // make an empty string.
    const Caso casos[] = {
        {"truncado", "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\n<Definicion_Sistema>\n <Edif"},
        {"sin_cerrar", "<a><b></a>"},
        {"binario", std::string("\x00\x01\xFF\xFE<\x02", 6)},
        {"vacio", ""},
        {"cortado", "<?xml version=\"1.0\"?>\n<a>\n <b>uno</b>\n <c>"},
    };
    // One document goes through all the broken files, so each failed abrir has to leave both the
    // tree and the encoding of the fixture in place.
    DocumentoXML d;
    d.abrir(fixture);
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        const std::string ruta = temporal(std::string(c.nombre) + ".xml");
        escribirBytes(ruta, c.bytes);
        try {
            d.abrir(ruta);
            // ADD_FAILURE does not return, so the remaining checks and cases still run.
            ADD_FAILURE() << "no error";
        } catch (const ErrorXML& e) {
            EXPECT_EQ(e.dameRuta(), ruta);
            EXPECT_NE(std::string(e.what()).find(ruta), std::string::npos);
            // Where it broke, in the user's words: never the parser's English.
            EXPECT_NE(e.dameDetalle().find("l\xEDnea "), std::string::npos) << e.dameDetalle();
            EXPECT_NE(std::string(e.what()).find(e.dameDetalle()), std::string::npos);
            for (const char* ingles : {"mismatch", "Unexpected", "No document element", "Error parsing"})
                EXPECT_EQ(std::string(e.what()).find(ingles), std::string::npos) << e.what();
        }
        EXPECT_EQ(d.dameAtributo(d.dameNodoRaiz(0), "zona"), "D3");
        EXPECT_TRUE(d.esWindows1252());
    }
    // A file that is not there raises ErrorFichero; ErrorXML is for content that cannot be parsed.
    EXPECT_THROW(d.abrir(temporal("no_existe.xml")), ErrorFichero);
    EXPECT_EQ(d.dameAtributo(d.dameNodoRaiz(0), "zona"), "D3");
}

TEST(DocumentoXML, GuardarEnCarpetaInexistenteNoBorraNada) {
    const std::string ruta = temporal("conservado.xml");
    escribirBytes(ruta, "<a />\n");
    DocumentoXML d;
    d.abrir(fixture);
    // guardar does not create missing folders: it throws, and the file saved earlier beside them
    // keeps its bytes.
    EXPECT_THROW(d.guardar(temporal("no/hay/carpeta.xml")), ErrorFichero);
    EXPECT_EQ(leerBytes(ruta), "<a />\n");
}
