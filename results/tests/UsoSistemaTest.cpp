// Which system uses the report lists under default systems and load not covered.
#include "results/UsoSistema.h"

#include <gtest/gtest.h>

TEST(UsoSistema, SoloPorDefectoOCargaNoCubierta) {
    struct Caso {
        const char* nombre;
        bool defecto;
        double servida, noServida;
        bool listado;
    };
    const Caso casos[] = {
        {"sistema que cubre su carga", false, 16018.3, 0, false},
        {"sistema por encima de su capacidad", false, 9000, 120.5, true},
        {"sistema por defecto que sirve", true, 800, 0, true},
        {"sistema por defecto sin nada que servir", true, 0, 0, false},
        {"sistema que no sirvio nada", false, 0, 0, false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        UsoSistema u;
        u.sistema = "S";
        u.defecto = c.defecto;
        u.servida = c.servida;
        u.noServida = c.noServida;
        u.horasNoServidas = c.noServida > 0 ? 3 : 0;
        EXPECT_EQ(u.esPorDefectoONoCubierta(), c.listado);
    }
}
