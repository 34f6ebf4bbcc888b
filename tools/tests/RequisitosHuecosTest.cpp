// The minimum requirements of the openings of a real house (a terraced house in Zaragoza,
// D3, as drawn through the windows) calculated by calcular: its entrance door, the
// library's "Puerta de madera maciza" (all frame), is checked on its frame, and the same
// door with 60 % of glass fails on its glass.
#include "EjecucionPrueba.h"

#include "platform/FicheroTexto.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using prueba::ejecutar;
using prueba::Salida;

// The house with the engine stopped at the minimum requirements, its entrance door's
// library entry given `porcentaje` % of frame (100 as the library has it: no glass).
std::string casaConPuerta(const std::string& nombre, const std::string& porcentaje) {
    std::string texto = leerFicheroBytes(ZENDA_CASA_ZARAGOZA);
    const std::string parar = "STOP-AFTER-MINIMUM-REQUIREMENTS = \"NO\"";
    const std::size_t p = texto.find(parar);
    EXPECT_NE(p, std::string::npos);
    texto.replace(p, parar.size(), "STOP-AFTER-MINIMUM-REQUIREMENTS = \"YES\"");
    const std::size_t puerta = texto.find("\"Puerta de madera maciza\" = GAP");
    const std::string marco = "PORCENTAGE        = 100.000000";
    const std::size_t m = texto.find(marco, puerta);
    EXPECT_NE(puerta, std::string::npos);
    EXPECT_LT(m, texto.find(" = GAP", puerta + 30));   // the door's own entry
    texto.replace(m, marco.size(), "PORCENTAGE        = " + porcentaje);
    const std::string ruta = std::string(ZENDA_TEST_TMP) + "/" + nombre + ".CTE";
    guardarFicheroSeguro(ruta, texto);
    return ruta;
}

TEST(RequisitosHuecos, PuertaMacizaSeCompruebaPorSuMarco) {
    struct Caso {
        const char* nombre;
        const char* porcentaje;   // of frame
        bool fallaVidrio;
    };
    const Caso casos[] = {
        {"CasaPuertaMaciza", "100.000000", false},
        {"CasaPuertaAcristalada", "40.000000", true},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        const Salida s = ejecutar(casaConPuerta(c.nombre, c.porcentaje), ZENDA_CALCULAR);
        // The house fails on other openings' frames all the same: the engine stops there.
        ASSERT_EQ(s.codigo, 2) << s.salida << s.errores;
        const std::string log = leerFicheroBytes(std::string(ZENDA_CALCULAR).substr(0, std::string(ZENDA_CALCULAR).rfind('/')) +
                                                 "/Temporal/" + c.nombre + ".log");
        EXPECT_NE(log.find("Umarco"), std::string::npos) << log;
        EXPECT_EQ(log.find("\"P02_E01_PE003_V05\": Uvidrio = 5.70W/m2K Ulimite = 3.50W/m2K") != std::string::npos,
                  c.fallaVidrio)
            << log;
        // Its frame, 2.2 W/m2K, is within the limit.
        EXPECT_EQ(log.find("\"P02_E01_PE003_V05\": Umarco"), std::string::npos) << log;
    }
}

}  // namespace
