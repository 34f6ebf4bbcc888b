#include "writer/Codigo.h"

#include "ArbolPrueba.h"

#include <gtest/gtest.h>

namespace {

namespace fs = std::filesystem;

class CodigoArbol : public testing::Test {
protected:
    void SetUp() override
    {
        programa_ = montarArbolPrueba();
        carpetas_ = {(programa_ / "Librerias").string(), (programa_ / "Documentos").string(),
                     (programa_ / "Meteo").string()};
    }

    Codigo nuevo(char separador = '.') { return Codigo("Codigo", carpetas_, separador); }
    fs::path lib(const char* nombre) const { return programa_ / "Librerias" / nombre; }
    fs::path doc(const char* nombre) const { return programa_ / "Documentos" / nombre; }
    static std::string golden(const char* nombre) { return leerBytes(fs::path(ZENDA_TEST_DATA) / nombre); }

    fs::path programa_;
    CarpetasCodigo carpetas_;
};

}  // namespace

// The installation code file and the report code file, byte for byte.
TEST_F(CodigoArbol, FicherosDeCodigoExactos)
{
    {
        Codigo c = nuevo();
        ASSERT_TRUE(c.sumaFicherosInstalacion(0));
        EXPECT_EQ(c.dameSuma(), 70939.0);
        ASSERT_TRUE(c.escribirCodigoInstalacion(0));
    }
    EXPECT_EQ(leerBytes(lib("codZen.clc")), golden("codZen.golden"));
    {
        Codigo c = nuevo();
        ASSERT_TRUE(c.sumaInforme("informe"));   // informe.pdf answers for informe.PDF
        EXPECT_EQ(c.dameSuma(), 2393.0);
        ASSERT_TRUE(c.escribirCodigoInforme("informe"));
    }
    EXPECT_EQ(leerBytes(doc("informe.clc")), golden("informe.golden"));
    {
        Codigo c = nuevo();
        c.leerCodigoInforme("informe");          // <base>.CLC finds informe.clc
        std::string texto;
        c.dameTexto("Codigo", texto);
        EXPECT_EQ(texto, "174.9283");
    }
}

// Kind 4 adds the systems files; kinds without a code file write nothing.
TEST_F(CodigoArbol, TiposDeInstalacion)
{
    Codigo c = nuevo();
    ASSERT_TRUE(c.sumaFicherosInstalacion(4));
    EXPECT_EQ(c.dameSuma(), 80386.0);
    ASSERT_TRUE(c.escribirCodigoInstalacion(4));
    EXPECT_EQ(leerBytes(lib("codVas.clc")), "\nCODLIBCTE = 5876.2166\n");

    testing::internal::CaptureStdout();
    EXPECT_FALSE(c.escribirCodigoInstalacion(1));
    c.leerCodigoInstalacion(1);
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "\nEl fichero de Codigo NO SE PUDO ABRIR.\n\nEl fichero de Codigo NO SE PUDO ABRIR.\n");
    EXPECT_EQ(c.dameCodigo(), "");
    EXPECT_FALSE(fs::exists(lib("codZen.clc")));
}

// An installation code written with '.' still matches where the separator is ','; a
// report code does not, since it is compared as stored.
TEST_F(CodigoArbol, SeparadorDecimal)
{
    {
        Codigo c = nuevo('.');
        c.sumaFicherosInstalacion(0);
        c.escribirCodigoInstalacion(0);
        Codigo d = nuevo('.');
        d.sumaInforme("informe");
        d.escribirCodigoInforme("informe");
    }
    Codigo coma = nuevo(',');
    coma.sumaFicherosInstalacion(0);
    coma.leerCodigoInstalacion(0);
    EXPECT_EQ(coma.dameCodigo(), "5185,6409");
    EXPECT_TRUE(coma.codigoCoincide());

    Codigo informe = nuevo(',');
    informe.sumaInforme("informe");
    informe.leerCodigoInforme("informe");
    EXPECT_EQ(informe.dameCodigo(), "174.9283");
    EXPECT_FALSE(informe.codigoCoincide());
}

// The weather-code file: an empty first line, one line per locality, a final line end.
TEST_F(CodigoArbol, FicheroDeCodigosMeteoExacto)
{
    Codigo c = nuevo();
    testing::internal::CaptureStdout();
    ASSERT_TRUE(c.escribirCodigosMeteo(0, {{"Nueva Madrid", "NuevaMadrid.MET"},
                                           {"Madrid", "madrid.met"},
                                           {"Sevilla", "SEVILLA.MET"},
                                           {"Sin Tiempo", "noexiste.met"}}));
    EXPECT_NE(testing::internal::GetCapturedStdout().find("NO SE PUDO ABRIR"), std::string::npos);
    EXPECT_EQ(leerBytes(lib("METEOCOD")), golden("METEOCOD.golden"));

    EXPECT_FALSE(c.escribirCodigosMeteo(1, {{"Madrid", "madrid.met"}}));
    ASSERT_TRUE(c.escribirCodigosMeteo(2, {}));
    EXPECT_EQ(leerBytes(lib("METEOCODCHILE")), "\n");
}

// The weather codes of the localities file of the MET folder, in its order.
TEST_F(CodigoArbol, CodigosMeteoDeLasLocalidades)
{
    fs::remove(lib("METEOCOD"));
    testing::internal::CaptureStdout();
    ASSERT_TRUE(nuevo().crearFicheroCodigosMeteo(0));
    testing::internal::GetCapturedStdout();
    EXPECT_EQ(leerBytes(lib("METEOCOD")), golden("METEOCOD.golden"));

    // Without a localities file nothing is overwritten.
    fs::remove(programa_ / "Meteo" / "Localidades");
    testing::internal::CaptureStdout();
    EXPECT_FALSE(nuevo().crearFicheroCodigosMeteo(0));
    EXPECT_NE(testing::internal::GetCapturedStdout().find("NO SE PUDO ABRIR"), std::string::npos);
    EXPECT_EQ(leerBytes(lib("METEOCOD")), golden("METEOCOD.golden"));
}

// The stored code is the one on the locality's own line, whatever the separator.
TEST_F(CodigoArbol, ComprobacionMeteo)
{
    struct Caso { const char* localidad; const char* fichero; char separador; bool valido; };
    const Caso casos[] = {
        {"Madrid", "madrid.met", '.', true},
        {"Madrid", "madrid.met", ',', true},
        {"Nueva Madrid", "NuevaMadrid.MET", '.', true},
        {"Nueva  Madrid", "NuevaMadrid.MET", '.', true},
        {"Madrid", "NuevaMadrid.MET", '.', false},
        {"Nueva", "NuevaMadrid.MET", '.', false},
        {"Sevilla", "sevilla.met", '.', true},
        {"Sin Tiempo", "noexiste.met", '.', true},   // stored as the code of a sum of -1
        {"Toledo", "madrid.met", '.', false},
        {"", "madrid.met", '.', false},
        {"Madrid", "../Meteo/madrid.met", '.', false},
        {"Madrid", "", '.', false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.localidad) + " / " + c.fichero);
        testing::internal::CaptureStdout();
        Codigo codigo = nuevo(c.separador);
        EXPECT_EQ(codigo.comprobarCodigoMeteo(c.localidad, c.fichero, 0), c.valido);
        testing::internal::GetCapturedStdout();
    }
}

// Codes written where the separator is ',' are accepted where it is '.'.
TEST_F(CodigoArbol, ComprobacionMeteoConComa)
{
    ASSERT_TRUE(nuevo(',').escribirCodigosMeteo(0, {{"Madrid", "madrid.met"}}));
    EXPECT_EQ(leerBytes(lib("METEOCOD")), "\nMadrid = 252,7\n");
    EXPECT_TRUE(nuevo('.').comprobarCodigoMeteo("Madrid", "madrid.met", 0));
    EXPECT_TRUE(nuevo(',').comprobarCodigoMeteo("Madrid", "madrid.met", 0));
}
