// When the building stage checks the minimum requirements before the run.
#include "engine/edificio/EtapaMotor.h"
#include "engine/nucleo/Global2.h"
#include "engine/nucleo/ValoresPorDefecto.h"

#include "common/LeerBDL.h"

#include <gtest/gtest.h>

namespace holva {

// The building type, the reference longitude, the method word (case matters) and the
// program mode decide it; the mode alone does not.
TEST(EtapaMotor, CuandoSeCompruebanLosRequerimientos) {
    struct Caso {
        const char* descripcion;
        const char* metodo;
        const char* modo;
        bool comprueba;
    };
    const Caso casos[] = {
        {"BUILDING-TYPE = OBJETO\n", "INDIRECTO", "DEMANDA", true},
        {"BUILDING-TYPE = OBJETO\n", "INDIRECTO", "PUNTA", true},
        {"BUILDING-TYPE = OBJETO\nLONGITUD-DE-REFERENCIA = -30\n", "INDIRECTO", "ZENDA", true},
        {"BUILDING-TYPE = OBJETO\nLONGITUD-DE-REFERENCIA = -31\n", "INDIRECTO", "ZENDA", false},
        {"BUILDING-TYPE = REFERENCIA\n", "INDIRECTO", "ZENDA", false},
        {"BUILDING-TYPE = OBJETO\n", "DIRECTO", "ZENDA", false},
        {"BUILDING-TYPE = REFERENCIA\n", "indirecto", "ZENDA", true},
        {"BUILDING-TYPE = OBJETO\nLONGITUD-DE-REFERENCIA = -31\n", "indirecto", "ZENDA", true},
        {"BUILDING-TYPE = OBJETO\n", "indirecto", "DEMANDA", false},
        {"BUILDING-TYPE = OBJETO\n", "Indirecto", "ZENDA", false},
    };
    const ValoresPorDefecto defectos(ZENDA_DEFECTOS);
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.descripcion) + c.metodo + " " + c.modo);
        Global2 g;
        g.leerParametros(LeerBDL::desdeTexto(c.descripcion), std::string(ZENDA_TEST_TMP) + "/newBDL.inp", defectos);
        EXPECT_EQ(EtapaMotor::compruebaRequerimientos(g, c.metodo, c.modo), c.comprueba);
    }
}

}  // namespace holva
