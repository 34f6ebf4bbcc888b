/*
 * Checks the three byte sums of Codigo against totals worked out by hand, then their answers for a
 * file that cannot be opened, and last the rules for acceptable report names. The first test
 * writes the bytes of a case to a scratch file and runs the sums over that same file, so their
 * results differ only by their rules. The name checks touch no file.
 */
#include "writer/Codigo.h"
#include "writer/ConstantesCodigo.h"

#include "ArbolPrueba.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

namespace fs = std::filesystem;

struct CasoSuma {
    const char* nombre;
    std::string bytes;
    // An empty optional leaves that sum unchecked for the case, while 0 is a real expectation.
    std::optional<double> fichero;   // whole file, signed, 0xFF skipped
    std::optional<double> informe;   // whole file, unsigned
    double marca;                    // signed, up to the end marker
};

fs::path carpetaSumas()
{
    const fs::path carpeta = fs::path(ZENDA_TEST_TMP) / "sumas";
    fs::create_directories(carpeta);
    return carpeta;
}

}  // namespace

// The three character sums over the same bytes, read as the original text mode did.
TEST(Sumas, EjemplosDeLasTresReglas)
{
    const std::string m = marcaFinCodigo;
    const double marca3 = '&' + '%' + '&';   // the first three characters of the marker
    // In "solo FF" the whole-file sum skips the bytes and gives 0, the report sum counts 255 for
    // each and gives 765, and the marker sum counts -1 for each and, having met no marker, adds
    // the last again: -4. When the marker is present, the marker sum includes its first three
    // characters but not the closing '%', which the other two sums do count.
    const CasoSuma casos[] = {
        {"vacio", "", 0, 0, 0},
        {"solo FF", "\xFF\xFF\xFF", 0, 3 * 255, -3 - 1},
        {"byte 80", "\x80" + m, -128 + marca3 + '%', 128 + marca3 + '%', -128 + marca3},
        {"CR LF como LF", "a\r\nb" + m, 'a' + '\n' + 'b' + marca3 + '%', 'a' + '\n' + 'b' + marca3 + '%',
         'a' + '\n' + 'b' + marca3},
        {"CR suelto", "a\rb" + m, 'a' + 'b' + marca3 + '%', 'a' + 'b' + marca3 + '%', 'a' + 'b' + marca3},
        {"Ctrl-Z termina", "ab\x1Azz" + m, 'a' + 'b', 'a' + 'b', 'a' + 'b' + 'b'},
        {"sin marca: ultimo dos veces", "abc", 'a' + 'b' + 'c', 'a' + 'b' + 'c', 'a' + 'b' + 'c' + 'c'},
        {"marca dos veces", "ab" + m + "cd" + m + "\n$CODE = 1\n", {}, {}, 'a' + 'b' + marca3},
    };
    const fs::path carpeta = carpetaSumas();
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        escribirBytes(carpeta / "datos.PDF", c.bytes);
        const std::string ruta = (carpeta / "datos.PDF").string();
        if (c.fichero) {
            EXPECT_EQ(Codigo::sumaFichero(ruta), *c.fichero);
        }

        // The folder goes in the second place, where reports are looked for, and the name is
        // passed without its extension, which is why the bytes are written to "datos.PDF".
        Codigo informe("Codigo", {"", carpeta.string(), ""});
        if (c.informe) {
            ASSERT_TRUE(informe.sumaInforme("datos"));
            EXPECT_EQ(informe.dameSuma(), *c.informe);
        }

        Codigo marca("codigo", {});
        ASSERT_TRUE(marca.sumaFicheroHastaMarca(ruta));
        EXPECT_EQ(marca.dameSuma(), c.marca);
    }
}

// A file that cannot be opened is reported on standard output, never a crash.
TEST(Sumas, FicheroQueNoExiste)
{
    const std::string ruta = (carpetaSumas() / "no-existe.txt").string();
    // Only EXPECT checks stand between the capture and its release, so a failing one cannot leave
    // standard output captured.
    testing::internal::CaptureStdout();
    EXPECT_EQ(Codigo::sumaFichero(ruta), -1.0);
    Codigo informe("Codigo", {"", carpetaSumas().string(), ""});
    EXPECT_FALSE(informe.sumaInforme("no-existe"));
    Codigo marca("codigo", {});
    EXPECT_FALSE(marca.sumaFicheroHastaMarca(ruta));
    const std::string salida = testing::internal::GetCapturedStdout();
    EXPECT_NE(salida.find("\nEl fichero " + ruta + " NO SE PUDO ABRIR.\n"), std::string::npos);
    EXPECT_NE(salida.find("\nEl informe NO SE PUDO ABRIR.\n"), std::string::npos);
    EXPECT_NE(salida.find("\nEl fichero NO SE PUDO ABRIR.\n"), std::string::npos);
    // A failed read leaves the sum of a new object at 0.
    EXPECT_EQ(informe.dameSuma(), 0.0);
}

// Report names are paths below the DOC folder: nothing climbs out of it.
TEST(Sumas, NombresAdmisibles)
{
    struct Caso { const char* nombre; bool nombreSolo; bool rutaRelativa; };
    // A name on its own may hold no separator; a relative path may use either slash, but no empty
    // part and no climbing step.
    const Caso casos[] = {
        {"informe", true, true},
        {"Tablas(VELM).dat", true, true},
        {"anexos/Anexo1", false, true},
        {"anexos\\Anexo1", false, true},
        {"../informe", false, false},
        {"..\\informe", false, false},
        {"/etc/passwd", false, false},
        {"a//b", false, false},
        {"..", false, false},
        {".", false, false},
        {"", false, false},
        {"linea\nnueva", false, false},
        {"C:informe", false, false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        EXPECT_EQ(Codigo::nombreAdmisible(c.nombre), c.nombreSolo);
        EXPECT_EQ(Codigo::rutaRelativaAdmisible(c.nombre), c.rutaRelativa);
    }
}
