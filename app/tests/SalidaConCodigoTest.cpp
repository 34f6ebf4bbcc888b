// An engine input's text written through the stream that digests it on the way: the file
// gets the text and the code line the file itself would give, ftell answers the bytes
// written, and a write that fails stays on the file's stream.
#include "app/SalidaConCodigo.h"

#include "EntornoApp.h"

#include <cstdio>

using namespace prueba;

TEST(SalidaConCodigo, LineaDeCodigoComoLaDelFichero) {
    const std::string inicio = "$          Datos Generales\n", fin = "$      Fin del Fichero de Datos\n";
    std::string grande;
    while (grande.size() < 300000) grande += "   X = 1\r\n";
    struct Caso { const char* nombre; std::string texto; };
    const Caso casos[] = {
        {"pequeno", "$ cabeza\n" + inicio + "A = 1\n" + fin},
        {"varios buferes, CR LF", "$ cabeza\r\n" + inicio + grande + fin + "cola\n"},
        {"fin partido entre buferes", inicio + std::string(65536 - inicio.size() - 10, 'x') + fin},
        {"sin seccion", "$ nada\n"},
    };
    const std::string ruta = std::string(ZENDA_TEST_TMP) + "/salida.inp";
    const std::string soloTexto = std::string(ZENDA_TEST_TMP) + "/texto.inp";
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        std::FILE* f = std::fopen(ruta.c_str(), "wb");
        ASSERT_NE(f, nullptr);
        {
            SalidaConCodigo salida(f);
            // Written in pieces of uneven size, as the records go out.
            for (std::size_t i = 0, n = 1; i < c.texto.size(); i += n, n = n * 3 % 1000 + 1)
                std::fwrite(c.texto.data() + i, 1, std::min(n, c.texto.size() - i), salida.flujo());
            EXPECT_EQ(std::ftell(salida.flujo()), long(c.texto.size()));
            salida.cerrar();
        }
        ASSERT_EQ(std::fclose(f), 0);
        escribir(soloTexto, c.texto);
        inspectorCTE delFichero;
        delFichero.calcularCodigo(soloTexto);
        EXPECT_EQ(leer(ruta), c.texto + "\n$CODE = " + delFichero.dameCodigo());
    }
}

TEST(SalidaConCodigo, EscrituraFallida) {
    const std::string ruta = std::string(ZENDA_TEST_TMP) + "/solo_lectura.inp";
    escribir(ruta, "antes");
    std::FILE* f = std::fopen(ruta.c_str(), "rb");
    ASSERT_NE(f, nullptr);
    {
        SalidaConCodigo salida(f);
        std::fputs("$          Datos Generales\n", salida.flujo());
        salida.cerrar();
    }
    EXPECT_TRUE(std::ferror(f));
    std::fclose(f);
    EXPECT_EQ(leer(ruta), "antes");
}
