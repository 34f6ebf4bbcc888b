// The previous calculation's files set aside while a new one runs: back when it does not
// finish, gone when it does.
#include "app/ResultadosApartados.h"
#include "common/prueba/Ficheros.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace fs = std::filesystem;

TEST(ResultadosApartados, VuelvenSiNoTermina) {
    const std::string carpeta = std::string(ZENDA_TEST_TMP) + "/apartados/RES";
    const std::string apartado = std::string(ZENDA_TEST_TMP) + "/apartados/TMP/Anteriores";
    struct Caso { const char* nombre; bool termina; bool nuevoObjeto; };
    const Caso casos[] = {
        {"cancelado antes de escribir nada", false, false},
        {"cancelado con el objeto nuevo ya escrito", false, true},
        {"terminado", true, true},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        fs::remove_all(std::string(ZENDA_TEST_TMP) + "/apartados");
        fs::create_directories(carpeta);
        // The object's result is spelt in another case, as the engine writes it.
        prueba::escribirBytes(carpeta + "/casao.res", "objeto anterior");
        prueba::escribirBytes(carpeta + "/CasaO.cl", "codigo anterior");
        prueba::escribirBytes(carpeta + "/otro.res", "de otro proyecto");
        ResultadosApartados anteriores(apartado, {{carpeta, "CasaO.res"}, {carpeta, "CasaO.cl"}, {carpeta, "CasaR.res"}});
        anteriores.apartar();
        // Nothing of the previous run is left to pass for the new one's.
        EXPECT_FALSE(fs::exists(carpeta + "/casao.res"));
        EXPECT_FALSE(fs::exists(carpeta + "/CasaO.cl"));
        if (c.nuevoObjeto) {
            prueba::escribirBytes(carpeta + "/CasaO.res", "objeto nuevo");
            prueba::escribirBytes(carpeta + "/CasaO.cl", "codigo nuevo");
            prueba::escribirBytes(carpeta + "/CasaR.res", "referencia nueva");
        }
        if (c.termina) anteriores.descartar();
        else anteriores.restaurar();
        if (c.termina) {
            EXPECT_EQ(prueba::leerBytes(carpeta + "/CasaO.res"), "objeto nuevo");
            EXPECT_EQ(prueba::leerBytes(carpeta + "/CasaO.cl"), "codigo nuevo");
        } else {
            EXPECT_EQ(prueba::leerBytes(carpeta + "/casao.res"), "objeto anterior");
            EXPECT_FALSE(fs::exists(carpeta + "/CasaO.res"));
            EXPECT_EQ(prueba::leerBytes(carpeta + "/CasaO.cl"), "codigo anterior");
        }
        // Nothing was there before: what the run wrote stays.
        EXPECT_EQ(fs::exists(carpeta + "/CasaR.res"), c.nuevoObjeto);
        EXPECT_EQ(prueba::leerBytes(carpeta + "/otro.res"), "de otro proyecto");
        EXPECT_FALSE(fs::exists(apartado));
    }
}
