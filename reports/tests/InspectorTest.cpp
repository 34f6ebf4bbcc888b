#include "app/Inspector.h"
#include "reports/InspectorPDF.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

const std::string tmp = ZENDA_TEST_TMP;

void escribir(const std::string& ruta, const std::string& bytes) {
    std::ofstream(ruta, std::ios::binary | std::ios::trunc) << bytes;
}

std::string leer(const std::string& ruta) {
    std::ifstream f(ruta, std::ios::binary);
    std::ostringstream s;
    s << f.rdbuf();
    return s.str();
}

const std::string entrada =
    "$ Cabecera\r\n"
    "$          Datos Generales\r\n"
    "\"Edificio\" = BUILDING-PARAMETERS\r\n"
    "   AZIMUTH = 0\r\n"
    "   ..\r\n"
    "$      Fin del Fichero de Datos\r\n";

}  // namespace

TEST(Inspector, VectoresRFC1321EnMayusculas) {
    struct Caso { std::string texto, md5; };
    const Caso casos[] = {
        {"", "D41D8CD98F00B204E9800998ECF8427E"},
        {"a", "0CC175B9C0F1B6A831C399E269772661"},
        {"abc", "900150983CD24FB0D6963F7D28E17F72"},
        {"message digest", "F96B697D7CB7938D525A2F31AAF161D0"},
        {"abcdefghijklmnopqrstuvwxyz", "C3FCD3D76192E4007DFB496CCA67E13B"},
        {"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789",
         "D174AB98D277D9F5A5611C2C9F419D9F"},
        {"1234567890123456789012345678901234567890123456789012345678901234567890123456"
         "7890",
         "57EDF4A22BE3C955AC49DA2E2107B67A"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.texto);
        EXPECT_EQ(inspector::md5Texto(c.texto), c.md5);
        const std::string ruta = tmp + "/vector.bin";
        escribir(ruta, c.texto);
        EXPECT_EQ(inspector::md5Fichero(ruta), c.md5);
    }
}

// A file of exactly one block, and one of a block and a byte, digest as their bytes do.
TEST(Inspector, FicheroDeBloquesEnteros) {
    for (std::size_t n : {std::size_t{2097152}, std::size_t{2097153}}) {
        SCOPED_TRACE(n);
        std::string bytes(n, '\0');
        for (std::size_t i = 0; i < n; ++i)
            bytes[i] = static_cast<char>(i * 7 + 3);
        escribir(tmp + "/bloque.bin", bytes);
        EXPECT_EQ(inspector::md5Fichero(tmp + "/bloque.bin"), inspector::md5Texto(bytes));
    }
    EXPECT_EQ(inspector::md5Fichero(tmp + "/no_existe.bin"), "");
}

// The code line appended after the data section keeps the file valid; a change inside
// the section breaks it, a change after the end line does not.
TEST(Inspector, CodigoDeEntradaDelMotor) {
    struct Caso { std::string nombre; std::string buscar, poner; bool valido; };
    const Caso casos[] = {
        {"sin cambios", "", "", true},
        {"dentro de la seccion", "AZIMUTH = 0", "AZIMUTH = 1", false},
        {"linea de inicio", "Datos Generales", "Datos generales", false},
        {"tras la marca de fin", "", "$ comentario final\n", true},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        const std::string ruta = tmp + "/NewBDL.inp";
        escribir(ruta, entrada);
        inspectorCTE escritor;
        escritor.calcularCodigo(ruta);
        ASSERT_TRUE(escritor.escribirCodigo());
        std::string texto = leer(ruta);
        EXPECT_EQ(texto, entrada + "\n$CODE = " + escritor.dameCodigo());
        if (!c.buscar.empty())
            texto.replace(texto.find(c.buscar), c.buscar.size(), c.poner);
        else
            texto += c.poner;
        escribir(ruta, texto);
        inspectorCTE lector;
        lector.calcularCodigo(ruta);
        EXPECT_EQ(lector.comprobarCodigo(), c.valido);
    }
}

TEST(Inspector, CodigoDeInforme) {
    const std::string pdf = tmp + "/Informe.PDF";
    escribir(pdf, "%PDF-1.3 prueba");
    inspectorPDF i;
    i.calcularCodigo(pdf);
    ASSERT_TRUE(i.escribirFicheroCodigo(tmp + "/Informe.PDF.CLC"));
    EXPECT_EQ(leer(tmp + "/Informe.PDF.CLC"), i.derivarCodigo(inspector::md5Fichero(pdf)));
    EXPECT_EQ(i.dameCodigo().size(), 32u);
    inspectorPDF ausente;
    ausente.calcularCodigo(tmp + "/no_existe.PDF");
    EXPECT_FALSE(ausente.escribirFicheroCodigo(tmp + "/no_existe.CLC"));
}
