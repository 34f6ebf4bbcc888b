// Verification codes: MD5 digests, the derived code, the data section of an engine input.
#include "app/Inspector.h"

#include "EntornoApp.h"

using namespace prueba;

TEST(Inspector, Md5DeTextosYFicheros) {
    struct Caso { const char* texto; const char* md5; };
    // RFC 1321 test suite.
    const Caso casos[] = {
        {"", "D41D8CD98F00B204E9800998ECF8427E"},
        {"a", "0CC175B9C0F1B6A831C399E269772661"},
        {"abc", "900150983CD24FB0D6963F7D28E17F72"},
        {"message digest", "F96B697D7CB7938D525A2F31AAF161D0"},
    };
    const std::string fichero = std::string(ZENDA_TEST_TMP) + "/md5.txt";
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.texto);
        EXPECT_EQ(inspector::md5Texto(c.texto), c.md5);
        escribir(fichero, c.texto);
        EXPECT_EQ(inspector::md5Fichero(fichero), c.md5);
    }
    EXPECT_EQ(inspector::md5Fichero(std::string(ZENDA_TEST_TMP) + "/no-existe"), "");
}

// The code line covers the data section only: a change inside it breaks the check, one
// after its closing line does not.
TEST(Inspector, CodigoDeEntrada) {
    const std::string ruta = std::string(ZENDA_TEST_TMP) + "/entrada.inp";
    const std::string cabeza = "$ cabecera\n", seccion = "$          Datos Generales\nA = 1\n",
                      fin = "$      Fin del Fichero de Datos\n";
    escribir(ruta, cabeza + seccion + fin);
    inspectorCTE a;
    a.calcularCodigo(ruta);
    ASSERT_TRUE(a.escribirCodigo());
    EXPECT_EQ(a.dameCodigo().size(), 32u);
    inspectorCTE b;
    b.calcularCodigo(ruta);
    EXPECT_TRUE(b.comprobarCodigo());
    escribir(ruta, "$ otra\n" + seccion + fin + "cola\n$CODE = " + a.dameCodigo());
    EXPECT_TRUE(b.comprobarCodigo());
    escribir(ruta, cabeza + "$          Datos Generales\nA = 2\n" + fin + "$CODE = " + a.dameCodigo());
    EXPECT_FALSE(b.comprobarCodigo());
    escribir(ruta, cabeza + seccion + fin);
    EXPECT_FALSE(b.comprobarCodigo());   // no code line
}

// The section's digest is that of its text with bytes 255 and the CR of CR LF taken out,
// wherever they stand: on the edge of the blocks a large file is read in, or inside a
// marker line; a lone CR stays.
TEST(Inspector, SeccionDeDatosLimpia) {
    const std::string inicio = "$          Datos Generales\n", fin = "$      Fin del Fichero de Datos\n";
    std::string cuerpo;
    while (cuerpo.size() < 200000) cuerpo += "   X = 1\n";
    struct Caso { const char* nombre; std::string fichero, seccion; };
    const std::size_t borde = 65536;
    auto relleno = [](std::size_t n) { return std::string(n, 'c') + "\n"; };
    const Caso casos[] = {
        {"limpio", "$ cabeza\n" + inicio + cuerpo + fin, inicio + cuerpo},
        {"CR LF", "$ cabeza\r\n" + inicio + "A = 1\r\nB\r2\r\n" + fin, inicio + "A = 1\nB\r2\n"},
        {"byte 255", "\xFF$ cabeza\n$          Datos\xFF Generales\nA\xFF = 1\n" + fin, inicio + "A = 1\n"},
        {"CR LF en el borde", relleno(borde - 2) + "\r\n" + inicio + cuerpo + fin, inicio + cuerpo},
        {"CR suelto en el borde", inicio + relleno(borde - inicio.size() - 2) + "\rX\n" + fin,
         inicio + relleno(borde - inicio.size() - 2) + "\rX\n"},
        {"inicio en el borde", relleno(borde - 12) + inicio + cuerpo + fin, inicio + cuerpo},
        {"fin en el borde", inicio + relleno(borde - inicio.size() - 8) + fin,
         inicio + relleno(borde - inicio.size() - 8)},
        {"CR al final", inicio + "A = 1\n" + fin + "\r", inicio + "A = 1\n"},
    };
    const std::string ruta = std::string(ZENDA_TEST_TMP) + "/seccion.inp";
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        escribir(ruta, c.fichero);
        EXPECT_EQ(inspector::codigoSeccionDatos(ruta), inspector::md5Texto(c.seccion));
    }
    for (const std::string& sinFin : {inicio + cuerpo, "$ cabeza\n" + cuerpo + fin, std::string()}) {
        escribir(ruta, sinFin);
        EXPECT_EQ(inspector::codigoSeccionDatos(ruta), "");
    }
}

// A file without its data section never passes, whatever code line it carries, and a
// missing input is not created by writing its code.
TEST(Inspector, SinSeccionDeDatosNoSeVerifica) {
    const std::string ruta = std::string(ZENDA_TEST_TMP) + "/sin_seccion.inp";
    inspectorCTE vacio;
    escribir(ruta, "$ solo cabecera\n$CODE = " + vacio.derivarCodigo(inspector::md5Texto("")));
    inspectorCTE b;
    b.calcularCodigo(ruta);
    EXPECT_FALSE(b.comprobarCodigo());

    const std::string falta = std::string(ZENDA_TEST_TMP) + "/no_existe.inp";
    std::filesystem::remove(falta);
    inspectorCTE c;
    c.calcularCodigo(falta);
    EXPECT_FALSE(c.escribirCodigo());
    EXPECT_FALSE(std::filesystem::exists(falta));
}

// A derived code depends on every byte of its text through the character table.
TEST(Inspector, CodigoDerivado) {
    inspector i;
    EXPECT_EQ(i.derivarCodigo("A").size(), 32u);
    EXPECT_NE(i.derivarCodigo("A"), i.derivarCodigo("B"));
    EXPECT_EQ(i.derivarCodigo("AB"), i.derivarCodigo("AB"));
    EXPECT_NE(i.derivarCodigo("A"), inspector::md5Texto("A"));
}

// The section's digest is that of the text with its CR of CR LF and bytes 255 dropped,
// from the first start line to the first end line after it, wherever the file's read
// blocks cut it (they divide a megabyte).
TEST(Inspector, SeccionDeDatosNormalizada) {
    const std::string inicio = "$          Datos Generales", fin = "$      Fin del Fichero de Datos";
    // The text the digest must cover, built as the definition says.
    auto esperado = [&](const std::string& bytes) {
        std::string t;
        for (std::size_t i = 0; i < bytes.size(); ++i) {
            const unsigned char c = bytes[i];
            if (c == 255 || (c == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n')) continue;
            t += static_cast<char>(c);
        }
        const std::size_t a = t.find(inicio);
        const std::size_t b = a == std::string::npos ? a : t.find(fin, a);
        return b == std::string::npos ? std::string() : inspector::md5Texto(t.substr(a, b - a));
    };
    const std::size_t bloque = 1 << 20;
    const std::string relleno(bloque, 'x');
    struct Caso { std::string nombre, bytes; };
    const Caso casos[] = {
        {"LF", "a\n" + inicio + "\nA = 1\n" + fin + "\n"},
        {"CR LF", "a\r\n" + inicio + "\r\nA = 1\r\n" + fin + "\r\n"},
        {"CR suelto, CR CR LF, CR 255 LF", inicio + "\rA\r\r\nB\r\xFF\nC\n" + fin},
        {"255 dentro de la linea de inicio", "\xFF$      \xFF    Datos Generales\nA\n" + fin},
        {"sin linea de fin", inicio + "\nA\n"},
        {"fin antes del inicio", fin + "\n" + inicio + "\nA\n"},
        {"dos inicios", inicio + "\nA\n" + inicio + "\nB\n" + fin + "\nC\n" + fin},
        {"inicio partido entre bloques", relleno.substr(0, bloque - 10) + inicio + "\nA\n" + fin},
        {"fin partido entre bloques", inicio + relleno.substr(0, bloque - inicio.size() - 5) + fin + "\nB"},
        {"CR LF partido entre bloques", inicio + relleno.substr(0, bloque - inicio.size() - 1) + "\r\nA\n" + fin},
        {"CR al final de un bloque sin LF", inicio + relleno.substr(0, bloque - inicio.size() - 1) + "\rA\n" + fin},
        {"CR al final del fichero", inicio + "\n" + fin + "\r"},
        {"seccion de varios bloques", "c\r\n" + inicio + relleno + "\r\n" + relleno + "\xFF" + relleno + fin},
    };
    const std::string ruta = std::string(ZENDA_TEST_TMP) + "/seccion.inp";
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        escribir(ruta, c.bytes);
        EXPECT_EQ(inspector::codigoSeccionDatos(ruta), esperado(c.bytes));
        // Fed as a writer sends its text: in blocks cut anywhere, markers and CR LF split.
        for (const std::size_t corte : {std::size_t{1}, std::size_t{2}, std::size_t{3}, std::size_t{25},
                                        std::size_t{26}, std::size_t{31}, std::size_t{65536}}) {
            if (corte < 1000 && c.bytes.size() > 100000) continue;
            SCOPED_TRACE(corte);
            DigestoSeccionDatos digesto;
            for (std::size_t i = 0; i < c.bytes.size(); i += corte)
                digesto.anadir(c.bytes.data() + i, std::min(corte, c.bytes.size() - i));
            EXPECT_EQ(digesto.terminar(), esperado(c.bytes));
        }
    }
    EXPECT_EQ(esperado(casos[0].bytes), esperado(casos[1].bytes));
    EXPECT_EQ(inspector::codigoSeccionDatos(std::string(ZENDA_TEST_TMP) + "/no_existe.inp"), "");
}
