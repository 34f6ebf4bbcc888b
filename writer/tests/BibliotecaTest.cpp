// libwriter.so as a caller sees it: loaded with dlopen, its eight functions found by name,
// working on the staged folder tree beside the test program.
#include "ArbolPrueba.h"

#include <dlfcn.h>
#include <gtest/gtest.h>

namespace {

namespace fs = std::filesystem;

using FTipo = int (*)(unsigned char);
using FTexto = int (*)(const char*);
using FFichero = int (*)(const char*, const char*);
using FDameCodigo = int (*)(const char*, char*, int);
using FVerificar = int (*)(const char*, const char*, unsigned char);

class Biblioteca : public testing::Test {
protected:
    static void SetUpTestSuite()
    {
        modulo_ = dlopen(WRITER_SO, RTLD_NOW | RTLD_LOCAL);
        ASSERT_NE(modulo_, nullptr) << dlerror();
    }
    static void TearDownTestSuite()
    {
        if (modulo_)
            dlclose(modulo_);
        modulo_ = nullptr;
    }

    void SetUp() override
    {
        ASSERT_NE(modulo_, nullptr);
        programa_ = montarArbolPrueba();
        escribir = funcion<FTipo>("escribir");
        comparar = funcion<FTipo>("comparar");
        escribirCodigo = funcion<FTexto>("escribirCodigo");
        compararCodigoPDF = funcion<FTexto>("compararCodigoPDF");
        escribirCodigoFichero = funcion<FFichero>("escribirCodigoFichero");
        dameCodigo = funcion<FDameCodigo>("dameCodigo");
        crearCodigoMeteo = funcion<FTipo>("crearCodigoMeteo");
        verificarCodigoMeteo = funcion<FVerificar>("verificarCodigoMeteo");
    }

    template <class F>
    static F funcion(const char* nombre)
    {
        void* p = dlsym(modulo_, nombre);
        EXPECT_NE(p, nullptr) << nombre;
        return reinterpret_cast<F>(p);
    }

    fs::path lib(const char* n) const { return programa_ / "Librerias" / n; }
    fs::path doc(const char* n) const { return programa_ / "Documentos" / n; }
    fs::path met(const char* n) const { return programa_ / "Meteo" / n; }

    std::string codigoDe(const fs::path& fichero)
    {
        char buffer[64];
        const int n = dameCodigo(fichero.c_str(), buffer, sizeof buffer);
        EXPECT_LT(n, 64);
        return buffer;
    }

    static inline void* modulo_ = nullptr;
    fs::path programa_;
    FTipo escribir{}, comparar{}, crearCodigoMeteo{};
    FTexto escribirCodigo{}, compararCodigoPDF{};
    FFichero escribirCodigoFichero{};
    FDameCodigo dameCodigo{};
    FVerificar verificarCodigoMeteo{};
};

}  // namespace

// Only the eight functions leave the library.
TEST_F(Biblioteca, SoloExportaLasOchoFunciones)
{
    for (const char* oculto :
         {"_ZN6Codigo11sumaFicheroERKNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEEE",
          "_Z15dameDirectoriosv", "_Z12damePuertoUIv",
          "_ZN7LeerBDLC1ERKNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEEE"}) {
        SCOPED_TRACE(oculto);
        EXPECT_EQ(dlsym(modulo_, oculto), nullptr);
    }
}

// Installation codes of every kind: written, checked, broken by one byte, mended again.
TEST_F(Biblioteca, CodigosDeInstalacion)
{
    struct Caso { unsigned char tipo; const char* ficheroCodigo; const char* dato; };
    const Caso casos[] = {
        {0, "codZen.clc", "FDEFAULT"},
        {2, "codKel.clc", "Nerola.dat"},
        {4, "codVas.clc", "bdTablasyEquipos.xml"},
        {4, "codVas.clc", "METEOCOD"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.dato);
        testing::internal::CaptureStdout();
        EXPECT_EQ(comparar(c.tipo), 0);   // no code file yet
        ASSERT_EQ(escribir(c.tipo), 1);
        EXPECT_TRUE(fs::exists(lib(c.ficheroCodigo)));
        EXPECT_EQ(comparar(c.tipo), 1);
        const std::string original = leerBytes(lib(c.dato));
        cambiarUnByte(lib(c.dato), 3);
        EXPECT_EQ(comparar(c.tipo), 0);
        escribirBytes(lib(c.dato), original);
        EXPECT_EQ(comparar(c.tipo), 1);
        // A CR more or less is no change: the files are read in text mode.
        escribirBytes(lib(c.dato), original + "\r");
        EXPECT_EQ(comparar(c.tipo), 1);
        escribirBytes(lib(c.dato), original);
        fs::remove(lib(c.ficheroCodigo));
        testing::internal::GetCapturedStdout();
    }
}

// Kinds without a code file: the code is not written, yet the call answers 1 as before.
TEST_F(Biblioteca, TipoSinFicheroDeCodigo)
{
    testing::internal::CaptureStdout();
    EXPECT_EQ(escribir(1), 1);
    EXPECT_EQ(comparar(1), 0);
    EXPECT_NE(testing::internal::GetCapturedStdout().find("\nEl fichero de Codigo NO SE PUDO ABRIR.\n"),
              std::string::npos);
}

// A set whose total is exactly -1 answers 0, though its code file is written.
TEST_F(Biblioteca, TotalMenosUno)
{
    for (const auto& entrada : fs::directory_iterator(programa_ / "Librerias"))
        escribirBytes(entrada.path(), "");
    escribirBytes(lib("METEOCOD"), "\x01\xFE");
    EXPECT_EQ(escribir(0), 0);
    EXPECT_EQ(leerBytes(lib("codZen.clc")), "\nCODLIBCTE = -0.0731\n");
    EXPECT_EQ(comparar(0), 1);
}

// A missing data file fails writing (the old code file stays) and fails the check.
TEST_F(Biblioteca, FicheroDeDatosQueFalta)
{
    testing::internal::CaptureStdout();
    ASSERT_EQ(escribir(0), 1);
    const std::string codigo = leerBytes(lib("codZen.clc"));
    fs::remove(lib("VLogo.bmp"));
    EXPECT_EQ(escribir(0), 0);
    EXPECT_EQ(comparar(0), 0);
    const std::string salida = testing::internal::GetCapturedStdout();
    EXPECT_NE(salida.find("VLogo.bmp NO SE PUDO ABRIR.\n"), std::string::npos);
    EXPECT_EQ(leerBytes(lib("codZen.clc")), codigo);
}

// Report codes round-trip; a one-byte change, a missing report and names that climb out
// of the DOC folder all fail.
TEST_F(Biblioteca, CodigosDeInformes)
{
    testing::internal::CaptureStdout();
    ASSERT_EQ(escribirCodigo("informe"), 1);
    EXPECT_EQ(compararCodigoPDF("informe"), 1);
    ASSERT_EQ(escribirCodigo("anexos/Anexo1"), 1);
    EXPECT_EQ(compararCodigoPDF("anexos\\Anexo1"), 1);

    cambiarUnByte(doc("informe.pdf"), 10);
    EXPECT_EQ(compararCodigoPDF("informe"), 0);

    // An unreadable report is a failure, even against the code of a sum of 0.
    escribirBytes(doc("perdido.clc"), "\nCODIGO = 0\n");
    EXPECT_EQ(compararCodigoPDF("perdido"), 0);
    EXPECT_EQ(escribirCodigo("perdido"), 0);

    fs::copy_file(doc("informe.pdf"), programa_ / "Otros" / "fuera.PDF");
    EXPECT_EQ(escribirCodigo("../Otros/fuera"), 0);
    EXPECT_EQ(compararCodigoPDF("../Otros/fuera"), 0);
    EXPECT_FALSE(fs::exists(programa_ / "Otros" / "fuera.clc"));
    EXPECT_EQ(escribirCodigo(""), 0);
    EXPECT_EQ(escribirCodigo(nullptr), 0);
    const std::string salida = testing::internal::GetCapturedStdout();
    EXPECT_NE(salida.find("\nEl informe NO SE PUDO ABRIR.\n"), std::string::npos);
}

// The "$CODE" line of a coded text file and its value read back.
TEST_F(Biblioteca, LineaDeCodigo)
{
    const std::string texto = std::string("Datos de prueba\r\nSegunda l\xEDnea\r\n") + "&%&%" + "\r\n";
    const fs::path a = programa_ / "Otros" / "a.txt";
    const fs::path b = programa_ / "Otros" / "b.txt";
    escribirBytes(a, texto);
    std::string cambiado = texto;
    cambiado[3] = static_cast<char>(cambiado[3] + 1);
    escribirBytes(b, cambiado);

    ASSERT_EQ(escribirCodigoFichero(a.c_str(), "CTE"), 1);
    const std::string codigoA = codigoDe(a);
    EXPECT_FALSE(codigoA.empty());
    EXPECT_EQ(leerBytes(a), texto + "\n$CODE = " + codigoA + "\n");
    // Coding again sums up to the marker only: the same value.
    ASSERT_EQ(escribirCodigoFichero(a.c_str(), "CTE"), 1);
    EXPECT_EQ(leerBytes(a), texto + "\n$CODE = " + codigoA + "\n" + "\n$CODE = " + codigoA + "\n");

    ASSERT_EQ(escribirCodigoFichero(b.c_str(), "CTE"), 1);
    EXPECT_NE(codigoDe(b), codigoA);

    // Each kind word has its own scale; another word, or another case, an empty value.
    struct Caso { const char* palabra; bool vacio; };
    const Caso casos[] = {{"ZJ", false}, {"QUERANTA", false}, {"MVR", false}, {"cte", true}, {"", true}};
    std::vector<std::string> vistos{codigoA};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.palabra);
        escribirBytes(b, texto);
        ASSERT_EQ(escribirCodigoFichero(b.c_str(), c.palabra), 1);
        EXPECT_EQ(codigoDe(b).empty(), c.vacio);
        if (std::string(c.palabra) == "ZJ")
            EXPECT_EQ(codigoDe(b), codigoA);
        else if (!c.vacio)
            vistos.push_back(codigoDe(b));
    }
    std::sort(vistos.begin(), vistos.end());
    EXPECT_EQ(std::unique(vistos.begin(), vistos.end()), vistos.end());
}

// dameCodigo never overruns the caller's buffer and answers what it needs.
TEST_F(Biblioteca, DameCodigo)
{
    const fs::path f = programa_ / "Otros" / "c.txt";
    escribirBytes(f, "uno\n$CODE = 123.456\n");
    char buffer[7] = "xxxxxx";
    EXPECT_EQ(dameCodigo(f.c_str(), buffer, sizeof buffer), 7);
    EXPECT_STREQ(buffer, "");
    char amplio[8];
    EXPECT_EQ(dameCodigo(f.c_str(), amplio, sizeof amplio), 7);
    EXPECT_STREQ(amplio, "123.456");
    escribirBytes(f, "uno\n$CODE = 123,456\n");
    EXPECT_EQ(codigoDe(f), "123.456");   // separator of the place it is read

    escribirBytes(f, "sin codigo\n");
    EXPECT_EQ(codigoDe(f), "");
    testing::internal::CaptureStdout();
    EXPECT_EQ(codigoDe(programa_ / "Otros" / "no-existe.txt"), "");
    EXPECT_EQ(dameCodigo(nullptr, amplio, sizeof amplio), 0);
    EXPECT_EQ(escribirCodigoFichero((programa_ / "Otros" / "no-existe.txt").c_str(), "CTE"), 0);
    EXPECT_NE(testing::internal::GetCapturedStdout().find("\nEl fichero NO SE PUDO ABRIR.\n"),
              std::string::npos);
    EXPECT_FALSE(fs::exists(programa_ / "Otros" / "no-existe.txt"));
}

// Weather codes: written for every locality, checked per locality, broken by one byte.
TEST_F(Biblioteca, CodigosMeteo)
{
    testing::internal::CaptureStdout();
    fs::remove(lib("METEOCOD"));
    ASSERT_EQ(crearCodigoMeteo(0), 1);
    EXPECT_EQ(leerBytes(lib("METEOCOD")), leerBytes(fs::path(ZENDA_TEST_DATA) / "METEOCOD.golden"));
    ASSERT_EQ(crearCodigoMeteo(2), 1);
    EXPECT_EQ(leerBytes(lib("METEOCODCHILE")), leerBytes(lib("METEOCOD")));
    EXPECT_EQ(crearCodigoMeteo(1), 0);

    EXPECT_EQ(verificarCodigoMeteo("Madrid", "madrid.met", 0), 1);
    EXPECT_EQ(verificarCodigoMeteo("Nueva Madrid", "NuevaMadrid.MET", 0), 1);
    EXPECT_EQ(verificarCodigoMeteo("Sevilla", "sevilla.met", 2), 1);
    EXPECT_EQ(verificarCodigoMeteo("Madrid", "madrid.met", 1), 0);

    // A CR more or less, or anything after a Ctrl-Z, leaves the code as it was.
    const std::string original = leerBytes(met("madrid.met"));
    escribirBytes(met("madrid.met"), original + "\x1A" + "resto");
    EXPECT_EQ(verificarCodigoMeteo("Madrid", "madrid.met", 0), 1);
    cambiarUnByte(met("madrid.met"), 12);
    EXPECT_EQ(verificarCodigoMeteo("Madrid", "madrid.met", 0), 0);
    escribirBytes(met("madrid.met"), original);
    EXPECT_EQ(verificarCodigoMeteo("Madrid", "madrid.met", 0), 1);

    // A locality without a code, a missing weather file and names that leave the MET
    // folder fail the check; none of them escapes as an exception.
    EXPECT_EQ(verificarCodigoMeteo("Toledo", "madrid.met", 0), 0);
    EXPECT_EQ(verificarCodigoMeteo(nullptr, "madrid.met", 0), 0);
    EXPECT_EQ(verificarCodigoMeteo("Madrid", "perdido.met", 0), 0);
    EXPECT_EQ(verificarCodigoMeteo("Madrid", "../Meteo/madrid.met", 0), 0);
    EXPECT_EQ(verificarCodigoMeteo("Madrid", nullptr, 0), 0);
    fs::remove(lib("METEOCOD"));
    EXPECT_EQ(verificarCodigoMeteo("Madrid", "madrid.met", 0), 0);
    const std::string salida = testing::internal::GetCapturedStdout();
    EXPECT_NE(salida.find("\nLa localidad Toledo no tiene c\xF3" "digo meteorol\xF3gico.\n"), std::string::npos);
    EXPECT_NE(salida.find("perdido.met NO SE PUDO ABRIR.\n"), std::string::npos);
}

// Without config.ini every function fails with a message; nothing crashes.
TEST_F(Biblioteca, SinConfiguracion)
{
    fs::remove(programa_ / "config.ini");
    char buffer[16];
    testing::internal::CaptureStdout();
    EXPECT_EQ(escribir(0), 0);
    EXPECT_EQ(comparar(0), 0);
    EXPECT_EQ(escribirCodigo("informe"), 0);
    EXPECT_EQ(compararCodigoPDF("informe"), 0);
    EXPECT_EQ(escribirCodigoFichero("x", "CTE"), 0);
    EXPECT_EQ(dameCodigo("x", buffer, sizeof buffer), 0);
    EXPECT_EQ(crearCodigoMeteo(0), 0);
    EXPECT_EQ(verificarCodigoMeteo("Madrid", "madrid.met", 0), 0);
    EXPECT_NE(testing::internal::GetCapturedStdout().find("config"), std::string::npos);
}
