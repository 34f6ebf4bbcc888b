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
