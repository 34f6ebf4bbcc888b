#include "reports/InformesProyecto.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

// The compliance log: a verdict line ends the reading only without its line end; other
// lines are element and value; a line without a comma fails; an unreadable log leaves
// the building not verified.
TEST(CumplimientoLog, LineasYVeredicto) {
    using C = InformesProyecto::Cumplimiento;
    struct Caso {
        const char* nombre;
        std::string texto;
        C resultado;
        ListaTextos elementos, valores;
    };
    const Caso casos[] = {
        {"solo CUMPLE", "CUMPLE", C::cumple, {}, {}},
        {"CUMPLE con fin de linea", "CUMPLE\n", C::noCumple, {"CUMPLE"}, {""}},
        {"campos y NO CUMPLE", "\"M1\":U=1.20 > 0.95, \"REQ\"\nNO CUMPLE", C::noCumple,
         {"\"M1\":U=1.20 > 0.95"}, {"\"REQ\""}},
        {"tercer campo ignorado", "a,\t  b,c\nCUMPLE", C::cumple, {"a"}, {"b"}},
        {"sin veredicto", "a, b\n", C::noCumple, {"a"}, {"b"}},
        {"fin de texto de Windows", "a, b\r\nCUMPLE", C::cumple, {"a"}, {"b"}},
        {"vacio", "", C::noCumple, {}, {}},
    };
    const std::string ruta = ZENDA_TEST_TMP "/cumplimiento.log";
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        std::ofstream(ruta, std::ios::binary) << c.texto;
        ListaTextos elementos, valores;
        EXPECT_EQ(InformesProyecto::leerCumplimientoLog(ruta, elementos, valores), c.resultado);
        EXPECT_EQ(elementos, c.elementos);
        EXPECT_EQ(valores, c.valores);
    }
    std::filesystem::remove(ruta);
    ListaTextos elementos, valores;
    EXPECT_EQ(InformesProyecto::leerCumplimientoLog(ruta, elementos, valores),
              InformesProyecto::Cumplimiento::sinVerificar);
    EXPECT_TRUE(elementos.empty());
}
