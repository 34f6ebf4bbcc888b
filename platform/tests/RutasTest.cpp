/*
 * Checks the path helpers that take names written the Windows way, with backslashes, any case and
 * Windows-1252 letters, to files on a case-sensitive disk. Joining, bare names and extensions are
 * tested as plain text, without files. The tests on NombresEnCarpeta build a folder of known
 * entries and ask for them under other spellings. The last test changes the program folder, which
 * the whole process shares, and then restores the default.
 */
#include "platform/Rutas.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace fs = std::filesystem;

TEST(Rutas, UnirRuta) {
    struct Caso { std::string carpeta, nombre, ruta; };
    // A slash is added only where the folder lacks one, and none after an empty folder, which
    // would turn "x.inp" into an absolute path. A final separator in the name is kept.
    const Caso casos[] = {
        {"/opt/zenda/", "Librerias\\", "/opt/zenda/Librerias/"},
        {"/opt/zenda", "Librerias\\Defectos.inp", "/opt/zenda/Librerias/Defectos.inp"},
        {"/opt/zenda/Temporal 1\\", "Error.log", "/opt/zenda/Temporal 1/Error.log"},
        {"C\\datos\\", "x.inp", "C/datos/x.inp"},
        {"/opt/zenda/", "/var/datos/", "/var/datos/"},       // an absolute folder stands alone
        {"/opt/zenda/", "\\var\\datos", "/var/datos"},
        {"", "x.inp", "x.inp"},
        {"/opt/zenda/", "", "/opt/zenda/"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.carpeta + " + " + c.nombre);
        EXPECT_EQ(unirRuta(c.carpeta, c.nombre), c.ruta);
    }
    EXPECT_EQ(aSeparadorLocal("a\\b/c\\"), "a/b/c/");
}

// Gives each test a fresh folder named after the test, so that tests run at the same time do not
// delete each other's files. It needs a case-sensitive file system, since a.txt and A.txt must be
// two files. One name is stored in Windows-1252 bytes and another in UTF-8, to be found by the
// same kind of request.
class NombresEnCarpeta : public ::testing::Test {
protected:
    void SetUp() override {
        carpeta_ = fs::path(ZENDA_TEST_TMP) /
                   (std::string("nombres_") + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(carpeta_);
        // The subfolders come first because opening a stream for writing does not create them.
        fs::create_directories(carpeta_ / "Librerias" / "Horarios");
        for (const char* n : {"NewBDL.inp", "newbdl.res", "a.txt", "A.txt", "\xC1ngulos.tbl",
                              "A\xC3\xB1o.dat", "Librerias/Defectos.inp", "Librerias/Horarios/Usos.lib"})
            std::ofstream(carpeta_ / n) << "x";
    }
    // Has no slash at its end, so the expected paths below start with one.
    std::string c() const { return carpeta_.string(); }
    fs::path carpeta_;
};

TEST_F(NombresEnCarpeta, NombreReal) {
    struct Caso { std::string pedido, real; };
    // A.TXT fits both a.txt and A.txt, and A.txt is chosen because 'A' (0x41) sorts before 'a'
    // (0x61). A match returns the bytes stored on disk: the single byte D1 asked for comes back as
    // the pair C3 B1.
    const Caso casos[] = {
        {"NewBDL.inp", "NewBDL.inp"},
        {"newBDL.inp", "NewBDL.inp"},
        {"NEWBDL.RES", "newbdl.res"},
        {"a.txt", "a.txt"},                   // the exact spelling wins
        {"A.TXT", "A.txt"},                   // else the first in byte order
        {"\xE1NGULOS.TBL", "\xC1ngulos.tbl"},   // Windows-1252 letters
        {"A\xD1O.DAT", "A\xC3\xB1o.dat"},       // a name stored in UTF-8
        {"librerias", "Librerias"},
        {"Nuevo.inp", "Nuevo.inp"},           // missing: as given
        {"NewBDL.inp2", "NewBDL.inp2"},
    };
    for (const auto& cs : casos) {
        SCOPED_TRACE(cs.pedido);
        EXPECT_EQ(dameNombreReal(c(), cs.pedido), cs.real);
    }
    // A folder that does not exist is treated like a missing file: the name comes back unchanged
    // and nothing is thrown.
    EXPECT_EQ(dameNombreReal(c() + "/no_existe", "x.inp"), "x.inp");
}

TEST_F(NombresEnCarpeta, RutaConSubcarpetas) {
    struct Caso { std::string nombre, ruta; };
    // Each part is looked up inside the folder found for the part before it. In
    // "librerias\\Nueva\\x.lib" the first part is corrected to Librerias, and the rest, which is
    // not on disk, stays as written.
    const Caso casos[] = {
        {"LIBRERIAS\\defectos.INP", "/Librerias/Defectos.inp"},
        {"librerias/horarios/usos.lib", "/Librerias/Horarios/Usos.lib"},
        {"librerias\\Nueva\\x.lib", "/Librerias/Nueva/x.lib"},
        {"LIBRERIAS\\", "/Librerias/"},
        {"newbdl.inp", "/NewBDL.inp"},
    };
    for (const auto& cs : casos) {
        SCOPED_TRACE(cs.nombre);
        EXPECT_EQ(resolverRuta(c(), cs.nombre), c() + cs.ruta);
    }
    // An absolute name sets the folder argument aside, yet its own parts are still corrected.
    EXPECT_EQ(resolverRuta("/ignorada", c() + "/librerias/DEFECTOS.inp"), c() + "/Librerias/Defectos.inp");
}

// A bare name never leads out of its folder.
TEST(Rutas, NombreDesnudo) {
    struct Caso { const char* nombre; bool desnudo; };
    // Two dots in a row are refused anywhere, even in "a..b", and so are both kinds of slash; a
    // single dot passes.
    const Caso casos[] = {
        {"default.bulb", true}, {"V", true}, {"a b", true},
        {"", false}, {"..", false}, {"a..b", false}, {"sub/x", false}, {"sub\\x", false}, {"/x", false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        EXPECT_EQ(esNombreDesnudo(c.nombre), c.desnudo);
    }
}

// A name typed without an extension gets the one of its kind; a backup takes the name's
// place of the extension, never part of the name.
TEST(Rutas, Extensiones) {
    struct Caso { const char* ruta; bool tiene; const char* con; const char* cambiada; };
    // A dot counts only in the last part of the path, with a name before it and an extension after
    // it. So "/d.x/Casa" and ".oculto" have none, nor has "Casa Sr. P\xE9rez", where a blank
    // follows the dot. "Casa." becomes "Casa.CTE" without a second dot. An empty path stays empty
    // in conExtension but becomes ".BAK" in cambiarExtension.
    const Caso casos[] = {
        {"/d/CasaBurgos", false, "/d/CasaBurgos.CTE", "/d/CasaBurgos.BAK"},
        {"/d/Casa.CTE", true, "/d/Casa.CTE", "/d/Casa.BAK"},
        {"/d/casa.cte", true, "/d/casa.cte", "/d/casa.BAK"},
        {"/d/Casa.v2", true, "/d/Casa.v2", "/d/Casa.BAK"},
        {"/d/Casa.", false, "/d/Casa.CTE", "/d/Casa.BAK"},
        {"/d.x/Casa", false, "/d.x/Casa.CTE", "/d.x/Casa.BAK"},
        {"C:\\d.x\\Casa", false, "C:\\d.x\\Casa.CTE", "C:\\d.x\\Casa.BAK"},
        {"/d/.oculto", false, "/d/.oculto.CTE", "/d/.oculto.BAK"},
        {"Casa Sr. P\xE9rez", false, "Casa Sr. P\xE9rez.CTE", "Casa Sr. P\xE9rez.BAK"},
        {"Casa Sr. P\xE9rez.cte", true, "Casa Sr. P\xE9rez.cte", "Casa Sr. P\xE9rez.BAK"},
        {"", false, "", ".BAK"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.ruta);
        EXPECT_EQ(tieneExtension(c.ruta), c.tiene);
        EXPECT_EQ(conExtension(c.ruta, ".CTE"), c.con);
        EXPECT_EQ(cambiarExtension(c.ruta, ".BAK"), c.cambiada);
    }
}

TEST(Rutas, CarpetaDelPrograma) {
    const std::string carpeta = dameCarpetaPrograma();
    // Stops here on an empty string, on which back() would be undefined.
    ASSERT_FALSE(carpeta.empty());
    EXPECT_EQ(carpeta.back(), '/');
    char exe[4096] = {};
    // readlink() writes no final zero; the zeroed buffer and the byte held back from its size
    // supply it.
    ASSERT_GT(::readlink("/proc/self/exe", exe, sizeof exe - 1), 0);
    EXPECT_EQ(fs::path(exe).parent_path().string() + "/", carpeta);

    // The folder given is normalised: the backslash becomes a slash and a final slash is added.
    ponCarpetaPrograma("/tmp\\zenda");
    EXPECT_EQ(dameCarpetaPrograma(), "/tmp/zenda/");
    // Returns to the folder of the executable; otherwise later tests in this process would see
    // /tmp/zenda/.
    ponCarpetaPrograma("");
    EXPECT_EQ(dameCarpetaPrograma(), carpeta);
}
