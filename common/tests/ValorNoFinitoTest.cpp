// The first keyword value of a text that no number reader can take as a finite float.
#include "common/ValorEnRango.h"

#include <gtest/gtest.h>

#include <string>

TEST(ValorNoFinito, PrimerValorNoFinito) {
    // The accented letters are single bytes, written as escapes so that the source file's encoding
    // does not matter.
    const std::string fin = " no es un n\xFAmero finito (l\xEDnea ";
    struct Caso { std::string texto, mensaje; };
    const Caso casos[] = {
        {"", ""},
        {"\"A\" = SPACE\n  AREA = 20\n  HEIGHT = 3.4e38\n..\n", ""},
        {"\"A\" = SPACE\n  AREA = 20\n  HEIGHT = nan\n", "\"A\" (SPACE): HEIGHT = nan" + fin + "3)"},
        {"\"V\" = WINDOW\r\n\r\n  VALUES = ( 1, 2, -Infinity )\r\n", "\"V\" (WINDOW): VALUES = -Infinity" + fin + "3)"},
        {"\"V\" = WINDOW\n  VALUES = (INF)\n", "\"V\" (WINDOW): VALUES = INF" + fin + "2)"},
        {"H=1e39\n", "descripci\xF3n: H = 1e39" + fin + "1)"},
        {"H = -1e400,\n", "descripci\xF3n: H = -1e400" + fin + "1)"},
        {"H = NaN(12)\n", "descripci\xF3n: H = NaN(12" + fin + "1)"},
        {"A = 1 B = +inf\n", "descripci\xF3n: B = +inf" + fin + "1)"},
        {"H = " + std::string(45, '9') + "\n", "descripci\xF3n: H = " + std::string(40, '9') + "..." + fin + "1)"},
        {"H = " + std::string(38, '9') + "\n", ""},
        {"\"nan\" = SPACE\n  NAME = \"inf\"\n  X = \"a b\" inf\n", "\"nan\" (SPACE): X = inf" + fin + "3)"},
        {"$ H = nan\n   $ H = inf\nnan = 1\nH = nano infinite 0x1 1e38\n", ""},
        {"\"B\" =\nH = inf", "\"B\": H = inf" + fin + "2)"},
        {"\"A\" = SPACE\nH = 1\n\"B\" = WALL ..\nH = inf\n", "\"B\" (WALL): H = inf" + fin + "4)"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.texto);
        EXPECT_EQ(valorNoFinito(c.texto), c.mensaje);
    }
}
