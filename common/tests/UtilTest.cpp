// Number texts, quotes, paths, lists and comma-separated fields.
#include "common/ConfiguracionRegional.h"
#include "common/Util.h"
#include "platform/ContextoProceso.h"
#include "platform/PuertoUIGuion.h"
#include "platform/PuertoUIInstalado.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

// normalizarSeparadorDecimal edits its argument in place and swaps the other separator for the
// current one, leaving characters already equal to it alone. With '.' set, "1.234,5" turns its
// comma into a second dot and gives "1.234.5". An empty text stays empty and still answers true.
TEST(ConfiguracionRegional, NormalizaElSeparador) {
    struct Caso { char separador; std::string texto, esperado; };
    const Caso casos[] = {
        {'.', "3,5", "3.5"},
        {',', "3.5", "3,5"},
        {'.', "1.234,5", "1.234.5"},   // no thousands handling
        {'.', "5,", "5."},
        {',', "5.", "5,"},
        {'.', "", ""},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.texto);
        // The context is built before the separator is set, and each row does both again, so no
        // row depends on the separator of the one before.
        ContextoProceso contexto;
        ConfiguracionRegional::ponSeparadorDecimal(c.separador);
        std::string t = c.texto;
        EXPECT_TRUE(ConfiguracionRegional::normalizarSeparadorDecimal(t));
        EXPECT_EQ(t, c.esperado);
    }
}

// Fixed decimals shown with the regional separator; a value that rounds to zero may drop
// its sign; a huge value is written whole.
TEST(ConfiguracionRegional, TextosFijos) {
    // `fijo` keeps the minus of a negative value that rounds to zero: -0.001 with 2 decimals gives
    // "-0,00", where the other function gives "0,00". -0.6 with 0 decimals rounds to -1, so both
    // keep the sign. A double holds 1e20 exactly, which is why all 21 digits can be compared.
    struct Caso { char separador; double valor; int decimales; std::string fijo, sinSigno; };
    const Caso casos[] = {
        {'.', 1.005, 1, "1.0", "1.0"},    {',', 2.25, 2, "2,25", "2,25"},  {',', -0.001, 2, "-0,00", "0,00"},
        {'.', -0.4, 0, "-0", "0"},        {'.', -0.6, 0, "-1", "-1"},      {',', -0.05, 2, "-0,05", "-0,05"},
        {'.', 1e20, 1, "100000000000000000000.0", "100000000000000000000.0"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.fijo);
        ContextoProceso contexto;
        ConfiguracionRegional::ponSeparadorDecimal(c.separador);
        EXPECT_EQ(ConfiguracionRegional::fijo(c.valor, c.decimales), c.fijo);
        EXPECT_EQ(ConfiguracionRegional::fijoSinSignoEnCero(c.valor, c.decimales), c.sinSigno);
    }
}

TEST(Util, Comillas) {
    // The result is what stands between an opening quote and the next one: `"a" resto` gives a,
    // and the rest is dropped. Without a closing quote everything after the opening one stays. A
    // backslash before the closing quote is plain text, not an escape, so a quoted folder keeps
    // its final backslash.
    struct Caso { std::string texto, sin; };
    const Caso casos[] = {
        {"\"Lib\\\"", "Lib\\"},
        {"Lib\\", "Lib\\"},
        {"\"a\" resto", "a"},
        {"\"sin cierre", "sin cierre"},
        {"\"\"", ""},
        {"", ""},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.texto);
        std::string t = c.texto;
        // The stripped text comes back both as the result and in the argument, so the two are
        // checked.
        EXPECT_EQ(Util::quitarComillas(t), c.sin);
        EXPECT_EQ(t, c.sin);
    }
    std::string p = "Planta 1";
    EXPECT_EQ(Util::ponerComillas(p), "\"Planta 1\"");
    EXPECT_EQ(Util::quitarComillas(p), "Planta 1");
}

TEST(Util, TextoAReal) {
    // Both separators are read under either setting. An empty text is a valid 0, while a text that
    // is not wholly a number, such as "3x", leaves the variable as it was.
    struct Caso { char separador; std::string texto; float esperado; };
    const Caso casos[] = {
        {'.', "", 0.0f},
        {'.', "2,5", 2.5f},
        {'.', "2.5", 2.5f},
        {',', "2.5", 2.5f},
        {',', "2,5", 2.5f},
        {'.', " -4 ", -4.0f},
        {'.', "abc", 9.0f},     // unchanged, nothing shown
        {'.', "3x", 9.0f},
        {'.', "1e99", 9.0f},    // out of range for a float
    };
    // Declared outside the loops so that the single count at the end covers all 18 conversions, 9
    // rows in each of 2 modes.
    PuertoUIGuion guion;
    for (const auto modo : {Util::ModoTextoAReal::silencioso, Util::ModoTextoAReal::avisarNoFlotante}) {
        for (const auto& c : casos) {
            SCOPED_TRACE(c.texto);
            ContextoProceso contexto;
            PuertoUIInstalado instalado(guion);
            ConfiguracionRegional::ponSeparadorDecimal(c.separador);
            // No row converts to 9, so finding 9 afterwards proves that the variable was not
            // written.
            float v = 9.0f;
            Util::textoAReal(v, c.texto, modo);
            EXPECT_FLOAT_EQ(v, c.esperado);
        }
    }
    EXPECT_EQ(guion.numeroMensajes(), 0u);
}

TEST(Util, Rutas) {
    // The name starts after the last separator and the extension after the last dot, so
    // "casa.nueva.ctr" splits into "casa.nueva" and "ctr". The directory loses its final
    // separator, even at a drive root: "C:\proyecto.ctr" gives "C:". For a path ending in a
    // separator the file name is the last folder with that separator, and the name without
    // extension is empty.
    struct Caso { std::string ruta, fichero, sinExtension, directorio, extension; };
    const Caso casos[] = {
        {"C:\\obras\\casa.ctr", "casa.ctr", "casa", "C:\\obras", "ctr"},
        {"casa.ctr", "casa.ctr", "casa", "", "ctr"},
        {"C:\\obras\\", "obras\\", "", "C:\\obras", ""},
        {"C:\\obras\\casa.nueva.ctr", "casa.nueva.ctr", "casa.nueva", "C:\\obras", "ctr"},
        {"C:\\obras\\a.ctr", "a.ctr", "a", "C:\\obras", "ctr"},
        {"C:\\obras\\casa", "casa", "casa", "C:\\obras", ""},
        {"C:\\proyecto.ctr", "proyecto.ctr", "proyecto", "C:", "ctr"},
        {"D:\\a\\b.x", "b.x", "b", "D:\\a", "x"},
        // '/' separates as '\' does.
        {"/home/u/obras/casa.ctr", "casa.ctr", "casa", "/home/u/obras", "ctr"},
        {"obras/sub\\casa.CTE", "casa.CTE", "casa", "obras/sub", "CTE"},
        {"/tmp/obras/", "obras/", "", "/tmp/obras", ""},
        {"", "", "", "", ""},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.ruta);
        EXPECT_EQ(Util::dameNombreFichero(c.ruta), c.fichero);
        EXPECT_EQ(Util::dameNombreSinExtension(c.ruta), c.sinExtension);
        EXPECT_EQ(Util::dameDirectorio(c.ruta), c.directorio);
        EXPECT_EQ(Util::dameExtension(c.ruta), c.extension);
    }
}

TEST(Util, CopiarACarpeta) {
    namespace fs = std::filesystem;
    const fs::path base = fs::path(ZENDA_TEST_TMP) / "copiar";
    // Files left by an earlier run would spoil the checks: an old p1.dxf in Planos would pass for
    // a fresh copy.
    fs::remove_all(base);
    fs::create_directories(base / "Planos");
    fs::create_directories(base / "otros");
    { std::ofstream(base / "otros" / "p1.dxf") << "nuevo"; }
    { std::ofstream(base / "otros" / "p2.dxf") << "nuevo"; }
    { std::ofstream(base / "Planos" / "p2.dxf") << "viejo"; }
    const std::string carpeta = (base / "Planos").string() + "/";

    // p3.dxf is never created, so getting its name back without an exception shows that a path
    // inside the folder is only shortened to its file name.
    EXPECT_EQ(Util::copiarACarpeta(carpeta, carpeta + "p3.dxf"), "p3.dxf");   // inside: no copy
    EXPECT_FALSE(fs::exists(base / "Planos" / "p3.dxf"));

    EXPECT_EQ(Util::copiarACarpeta(carpeta, (base / "otros" / "p1.dxf").string()), "p1.dxf");
    EXPECT_TRUE(fs::exists(base / "Planos" / "p1.dxf"));

    // Both folders hold a p2.dxf, "nuevo" at the source and "viejo" at the target, so the content
    // read back tells which one survived. The name is returned all the same.
    EXPECT_EQ(Util::copiarACarpeta(carpeta, (base / "otros" / "p2.dxf").string()), "p2.dxf");
    std::ifstream f(base / "Planos" / "p2.dxf");
    std::string contenido;
    f >> contenido;
    EXPECT_EQ(contenido, "viejo");   // an existing file is kept

    // A source outside the folder has to exist; a missing one throws instead of returning a name.
    EXPECT_ANY_THROW(Util::copiarACarpeta(carpeta, (base / "otros" / "falta.dxf").string()));
}

TEST(Util, Listas) {
    const std::vector<std::string> lista = {"Horario A", "Horario B", "Otro"};
    // The search is for a part of an entry and the first match wins: "B" occurs only in "Horario
    // B", index 1, while "Horario" occurs in two entries and gives 0. No match, or an empty list,
    // gives -1.
    EXPECT_EQ(Util::buscarEnLista(lista, "B"), 1);
    EXPECT_EQ(Util::buscarEnLista(lista, "Horario"), 0);
    EXPECT_EQ(Util::buscarEnLista(lista, "horario"), -1);   // case counts
    EXPECT_EQ(Util::buscarEnLista({}, "x"), -1);
}

TEST(Util, SepararCampos) {
    // The return value counts commas, so there is one field more than that, and an empty line
    // still yields one empty field. Spaces and tabs after a comma are dropped, as is the line end
    // after "12".
    struct Caso { std::string linea; int comas; std::vector<std::string> campos; };
    const Caso casos[] = {
        {"CUMPLE, 12\n", 1, {"CUMPLE", "12"}},
        {"a,\t b,c", 2, {"a", "b", "c"}},
        {"a,\n", 1, {"a", "\n"}},   // a line ending in a comma: its line end is the last field
        {"", 0, {""}},
        {"uno", 0, {"uno"}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.linea);
        std::vector<std::string> campos;
        EXPECT_EQ(Util::separarCampos(c.linea, campos), c.comas);
        EXPECT_EQ(campos, c.campos);
    }
}

TEST(Util, ProtegerEspacios) {
    std::string t = "Horario 1";
    // The literal is split after \xCD because a hexadecimal escape takes every hex digit that
    // follows it; joined, the 1 would become part of the escape.
    EXPECT_EQ(Util::protegerEspacios(t), "Horario\xCD" "1");
    EXPECT_EQ(Util::restaurarEspacios(t), "Horario 1");
    // The round trip is not exact for a text that already holds the byte 0xCD: it cannot be told
    // from a protected space, so it comes back as a space too.
    std::string raro = "A\xCD" "B C";
    Util::protegerEspacios(raro);
    EXPECT_EQ(Util::restaurarEspacios(raro), "A B C");
}
