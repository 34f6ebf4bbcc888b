/*
 * Checks the reading of a text file of [section] headers and name=value lines as a tree of
 * registry keys. Each test makes a RegistroIni from a path or from the program's folder, then asks
 * it for keys, subkeys and values. Section names are split at the backslash, so a parent key
 * exists without a section of its own. Ordinary lookups use a fixed data file; broken text and the
 * program's own registry are written under the temporary folder.
 */
#include "platform/ErrorFichero.h"
#include "platform/RegistroIni.h"
#include "platform/Rutas.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;

namespace {
const std::string orvane = "HKEY_LOCAL_MACHINE\\SOFTWARE\\Orvane";
}

TEST(RegistroIni, ClavesYValores) {
    const RegistroIni registro(std::string(ZENDA_TEST_DATA) + "/registry.ini");
    EXPECT_TRUE(registro.existeFichero());

    struct Caso { std::string clave; bool existe; };
    // Case, the kind of slash and a final slash do not matter, but each part of the key must match
    // whole: ZEND does not find ZENDA.
    const Caso claves[] = {
        {"HKEY_LOCAL_MACHINE", true},
        {orvane, true},                                     // parent of sections only
        {"hkey_local_machine/software/orvane/", true},
        {orvane + "\\ZENDA", true},
        {orvane + "\\ZJ", false},
        {orvane + "\\ZEND", false},
        {"HKEY_LOCAL_MACHINE\\SOFTWARE\\Orv", false},
        {"", false},
    };
    for (const auto& c : claves) {
        SCOPED_TRACE(c.clave);
        EXPECT_EQ(registro.existeClave(c.clave), c.existe);
    }

    // Only the next level down is listed, so Opciones, which hangs from ZENDA, is missing here.
    // The comparison also fixes the order, which is not alphabetical.
    EXPECT_EQ(registro.dameSubclaves(orvane),
              (std::vector<std::string>{"ZENDA", "VASTRON", "SinApp", "Movrel"}));
    EXPECT_EQ(registro.dameSubclaves(orvane + "\\ZENDA"), std::vector<std::string>{"Opciones"});
    EXPECT_EQ(registro.dameSubclaves(orvane + "\\VASTRON"), std::vector<std::string>{});
    EXPECT_EQ(registro.dameSubclaves("HKEY_LOCAL_MACHINE"), std::vector<std::string>{"SOFTWARE"});

    struct Valor { std::string clave, nombre; std::optional<std::string> valor; };
    // An empty value and an absent one differ: Vacio gives "", while App under SinApp gives
    // nullopt, the same as under a key that does not exist.
    const Valor valores[] = {
        {orvane + "\\ZENDA", "App", "/opt/zenda/"},
        {orvane + "\\zenda", "APP", "/opt/zenda/"},
        {orvane + "\\VASTRON", "App", "/opt/Vastron 2/"},     // quotes removed, inner blank kept
        {orvane + "\\Movrel", "App", "/opt/movrel/"},        // the last of two lines holds
        {orvane + "\\SinApp", "App", std::nullopt},
        {orvane + "\\SinApp", "Version", "3"},
        {orvane + "\\ZENDA", "Ruta", "C:\\Archivos\\Zenda\\"},
        {orvane + "\\ZENDA", "Vacio", ""},
        {orvane + "\\ZENDA\\Opciones", "Idioma", "0"},
        {orvane + "\\ZJ", "App", std::nullopt},
        {orvane, "App", std::nullopt},
    };
    for (const auto& v : valores) {
        SCOPED_TRACE(v.clave + " " + v.nombre);
        EXPECT_EQ(registro.leerTexto(v.clave, v.nombre), v.valor);
    }
}

TEST(RegistroIni, SinFicheroNoHayClaves) {
    const RegistroIni registro(std::string(ZENDA_TEST_TMP) + "/no_existe.ini");
    EXPECT_FALSE(registro.existeFichero());
    EXPECT_FALSE(registro.existeClave(orvane));
    EXPECT_TRUE(registro.dameSubclaves(orvane).empty());
    EXPECT_EQ(registro.leerTexto(orvane + "\\ZENDA", "App"), std::nullopt);

    // A missing file counts as an empty registry, but a path that exists and is no file is an
    // error.
    EXPECT_THROW(RegistroIni(std::string(ZENDA_TEST_TMP)), ErrorFichero);   // a folder
}

// Broken lines, binary bytes and values outside any section are ignored, never fatal.
TEST(RegistroIni, TextoRoto) {
    const fs::path carpeta = fs::path(ZENDA_TEST_TMP) / "registro_roto";
    fs::create_directories(carpeta);
    using namespace std::string_literals;
    // The s suffix keeps the length of the literal; built from a plain char pointer, the string
    // would end at the first zero byte and lose the sections after it.
    const std::string bytes =
        "App=fuera\n[\n[]\n[A\\B\nsin igual\n=\n[A\\C]\n\0\xFF=\x01\nApp=bien\n[A\\D\0\x1A[A\\E]\nApp=no\n"s;
    // The temporary stream closes at the end of this statement, so the bytes are on disk before
    // the constructor reads them.
    std::ofstream(carpeta / "r.ini", std::ios::binary) << bytes;
    const RegistroIni registro((carpeta / "r.ini").string());
    EXPECT_EQ(registro.leerTexto("A\\C", "App"), "bien");
    EXPECT_FALSE(registro.existeClave("A\\E"));   // after the end-of-text byte
    // The App=fuera line, which comes before any section, is not filed under the empty key.
    EXPECT_EQ(registro.leerTexto("", "App"), std::nullopt);
}

TEST(RegistroIni, DelPrograma) {
    const fs::path carpeta = fs::path(ZENDA_TEST_TMP) / "programa";
    fs::remove_all(carpeta);
    fs::create_directories(carpeta);
    // The mixed case of the file name must not hide it, and the carriage returns must not end up
    // in the key or the value.
    std::ofstream(carpeta / "Registry.INI") << "[HKEY_LOCAL_MACHINE\\SOFTWARE\\Orvane\\ZJ]\r\nApp=/opt/zj/\r\n";
    ponCarpetaPrograma(carpeta.string());
    const RegistroIni registro = RegistroIni::delPrograma();
    // The folder is a setting of the whole process, so it is put back at once; the lookup below
    // works without it.
    ponCarpetaPrograma("");
    EXPECT_EQ(registro.leerTexto(orvane + "\\ZJ", "App"), "/opt/zj/");
}
