// Downloads against the tests' own server on 127.0.0.1: whole answers land under the
// target name, every failure leaves no file (neither target nor temporary) and the
// limits of time and size hold.
#include "platform/DescargaHttp.h"
#include "platform/tests/ServidorHttpPrueba.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace fs = std::filesystem;
using prueba::ServidorHttpPrueba;

namespace {

// Wiped at each call, so files left by an earlier run or by the previous case can't add to the
// entry counts checked later.
fs::path carpetaLimpia(const std::string& nombre) {
    const fs::path carpeta = fs::path(ZENDA_TEST_TMP) / nombre;
    fs::remove_all(carpeta);
    fs::create_directories(carpeta);
    return carpeta;
}

// A file that can't be opened reads as "", just like an empty one, so callers check existence
// separately where the difference matters.
std::string leer(const fs::path& ruta) {
    std::ifstream f(ruta, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

std::size_t numeroEntradas(const fs::path& carpeta) {
    return static_cast<std::size_t>(std::distance(fs::directory_iterator(carpeta), fs::directory_iterator()));
}

}  // namespace

TEST(DescargaHttp, RespuestasDelServidor) {
    ServidorHttpPrueba servidor;
    // Five times the 1000-byte limit set below. It is served in two modes, and both must end as
    // demasiadoGrande.
    const std::string grande(5000, 'x');
    servidor.poner("/bien.txt", "2007 3 27 1");
    servidor.poner("/vacio.txt", "");
    servidor.poner("/error.txt", ServidorHttpPrueba::Respuesta{500, "fallo", ServidorHttpPrueba::Modo::normal});
    servidor.poner("/corta.txt", ServidorHttpPrueba::Respuesta{200, "a medias", ServidorHttpPrueba::Modo::truncada});
    servidor.poner("/grande.txt", grande);
    servidor.poner("/grande_sin_longitud.txt",
                   ServidorHttpPrueba::Respuesta{200, grande, ServidorHttpPrueba::Modo::sinLongitud});
    // Exactly as long as the limit: 1000 bytes are still accepted, so the limit is inclusive.
    servidor.poner("/justa.txt", std::string(1000, 'y'));
    struct Caso {
        std::string ruta;
        ResultadoDescarga resultado;
        std::string contenido;   // of the target when complete
    };
    // /falta.txt is never registered with the server, and /error.txt answers with status 500; both
    // count as noEncontrado. An empty body is a complete download and must leave an empty target.
    const Caso casos[] = {
        {"/bien.txt", ResultadoDescarga::completa, "2007 3 27 1"},
        {"/vacio.txt", ResultadoDescarga::completa, ""},
        {"/justa.txt", ResultadoDescarga::completa, std::string(1000, 'y')},
        {"/falta.txt", ResultadoDescarga::noEncontrado, ""},
        {"/error.txt", ResultadoDescarga::noEncontrado, ""},
        {"/corta.txt", ResultadoDescarga::incompleta, ""},
        {"/grande.txt", ResultadoDescarga::demasiadoGrande, ""},
        {"/grande_sin_longitud.txt", ResultadoDescarga::demasiadoGrande, ""},
    };
    LimitesDescarga limites;
    limites.tamanoMaximo = 1000;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.ruta);
        const fs::path carpeta = carpetaLimpia("descarga");
        const fs::path destino = carpeta / "T20C01T.3N2";
        // Results are compared through their texts so that a failure prints a readable word.
        EXPECT_STREQ(textoResultado(descargarHttp(servidor.direccion() + c.ruta, destino.string(), limites)),
                     textoResultado(c.resultado));
        const bool completa = c.resultado == ResultadoDescarga::completa;
        EXPECT_EQ(fs::exists(destino), completa);
        if (completa) {
            EXPECT_EQ(leer(destino), c.contenido);
        }
        // A complete download leaves one entry, the target itself. A leftover temporary would make
        // it 2, or 1 instead of 0 after a failure.
        EXPECT_EQ(numeroEntradas(carpeta), completa ? 1u : 0u) << "a temporary file was left";
    }
}

TEST(DescargaHttp, UnaDescargaFallidaNoTocaElFicheroAnterior) {
    ServidorHttpPrueba servidor;
    servidor.poner("/corta.txt", ServidorHttpPrueba::Respuesta{200, "nuevo", ServidorHttpPrueba::Modo::truncada});
    const fs::path carpeta = carpetaLimpia("anterior");
    const fs::path destino = carpeta / "fichAux.txt";
    // The unnamed stream is closed at the end of this statement, so "anterior" is on disk before
    // the download starts.
    std::ofstream(destino) << "anterior";
    EXPECT_EQ(descargarHttp(servidor.direccion() + "/corta.txt", destino.string()), ResultadoDescarga::incompleta);
    // Neither emptied nor partly overwritten: the bytes received before the cut must not reach the
    // target name.
    EXPECT_EQ(leer(destino), "anterior");
}

TEST(DescargaHttp, ServidorCaidoYDireccionesNoValidas) {
    const fs::path carpeta = carpetaLimpia("caido");
    const std::string destino = (carpeta / "f.txt").string();
    EXPECT_EQ(descargarHttp(ServidorHttpPrueba::direccionSinServidor() + "/f.txt", destino), ResultadoDescarga::sinConexion);
    // Only http and https: nothing else is even tried (no file, no other address).
    for (const char* d : {"", "file:///etc/passwd", "ftp://127.0.0.1/f.txt", "127.0.0.1/f.txt", "http://127.0.0.1/a b",
                          "http://"}) {
        SCOPED_TRACE(d);
        EXPECT_EQ(descargarHttp(d, destino), ResultadoDescarga::direccionNoValida);
    }
    EXPECT_EQ(numeroEntradas(carpeta), 0u);
    // With the same dead address as the first check, a missing folder gives errorFichero instead
    // of sinConexion: the file problem is reported ahead of the connection one.
    EXPECT_EQ(descargarHttp(ServidorHttpPrueba::direccionSinServidor() + "/f.txt", (carpeta / "no" / "f.txt").string()),
              ResultadoDescarga::errorFichero);
}

// A server that accepts and never answers: the time limit ends the wait.
TEST(DescargaHttp, UnServidorMudoAgotaElTiempo) {
    ServidorHttpPrueba servidor;
    servidor.poner("/mudo.txt", ServidorHttpPrueba::Respuesta{200, "", ServidorHttpPrueba::Modo::mudo});
    const fs::path carpeta = carpetaLimpia("mudo");
    LimitesDescarga limites;
    // Short enough to keep the test quick; the other limits stay at their defaults.
    limites.totalMs = 400;
    const auto inicio = std::chrono::steady_clock::now();
    EXPECT_EQ(descargarHttp(servidor.direccion() + "/mudo.txt", (carpeta / "f.txt").string(), limites),
              ResultadoDescarga::tiempoAgotado);
    // The gap between 400 ms and 3 s allows for a slow machine, yet a wait not governed by totalMs
    // still fails. The steady clock keeps changes of the system time out of the measure.
    EXPECT_LT(std::chrono::steady_clock::now() - inicio, std::chrono::seconds(3));
    EXPECT_EQ(numeroEntradas(carpeta), 0u);
    // One entry proves two things: the request did reach the server, so the wait was for the
    // answer and not for the connection, and it was not sent again after the time ran out.
    EXPECT_EQ(servidor.peticiones(), std::vector<std::string>{"/mudo.txt"});
}
