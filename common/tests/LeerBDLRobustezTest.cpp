// The keyword reader on broken input: truncated, binary and large random texts end every
// search without hanging or reading past the text.
#include "common/ErrorLectura.h"
#include "common/LeerBDL.h"
#include "RecorridoLeerBDL.h"
#include "platform/PuertoUIGuion.h"
#include "platform/PuertoUIInstalado.h"

#include <gtest/gtest.h>

#include <random>

namespace {

using prueba::recorrer;

// One small sample holds a piece of each construct the reader searches for, and the tests pass it,
// cut at every length, or large generated texts to the shared walk recorrer. What is checked is
// mainly that the walk returns. Each test first installs a scripted UI port, since the reader can
// report a bad list through a message.
const char* const kMuestra =
    "\"Planta 1\" = FLOOR\n Z = 0\n POLYGON = \"P1\"\n ..\n"
    "\"Zona A\" = SPACE\n HEIGHT = 3\n VALUES = ( 1, &D, 0.5 )\n LIST = ( \"a\", \"b\" )\n ..\n"
    "\"M\" = EXTERIOR-WALL\n ..\n\"V\" = WINDOW\n ..\n\"T\" = ROOF\n ..\n"
    "\"P1\" = POLYGON\nV1 =( 0, 0 )\nV2 =( 5, 0, 1 )\n..\n"
    "SET-DEFAULT FOR SPACE\n MULTIPLIER = 1\n ..\n"
    "$LIBRARY-ENTRY 10                              GLASS-TYPE      G\n U-CENTER = 1\n ..\n";

}  // namespace

// The loop includes both ends, the empty text and the whole sample, and walks each prefix
// normalised and raw.
TEST(LeerBDLRobustez, CadaPrefijoDeUnFichero) {
    PuertoUIGuion guion;
    PuertoUIInstalado instalado(guion);
    const std::string muestra = kMuestra;
    for (std::size_t n = 0; n <= muestra.size(); ++n) {
        SCOPED_TRACE(n);
        for (const bool normalizado : {true, false}) {
            LeerBDL l = LeerBDL::desdeTexto(muestra.substr(0, n), normalizado);
            recorrer(l, 50);
        }
    }
}

TEST(LeerBDLRobustez, BytesAlAzar) {
    PuertoUIGuion guion;
    PuertoUIInstalado instalado(guion);
    // A fixed seed gives the same bytes on every run, so a failure can be repeated.
    std::mt19937 azar(12345);
    std::string bytes(10 * 1024 * 1024, '\0');
    for (char& c : bytes) c = static_cast<char>(azar() & 0xFF);
    LeerBDL l = LeerBDL::desdeTexto(bytes);
    EXPECT_GE(recorrer(l, 200), 0);
    LeerBDL crudo = LeerBDL::desdeTexto(bytes, false);
    EXPECT_GE(recorrer(crudo, 200), 0);
}

// Random pieces of the format itself hit the searches far more often than random bytes.
TEST(LeerBDLRobustez, PiezasDelFormatoAlAzar) {
    PuertoUIGuion guion;
    PuertoUIInstalado instalado(guion);
    // Lone quotes, open brackets and half headers such as "\"N" are included so that searches
    // start and then miss their end.
    const char* const piezas[] = {"\"", "\"N", " = ", "=", "SPACE", "FLOOR", "ROOF", "WINDOW",
                                  "EXTERIOR-WALL", "INTERIOR-WALL", "POLYGON", "..", "(", ")",
                                  ",", "&D", "1.5", "-2", "V1", "V2 =( 1, 2, 3 )", "\n", " ",
                                  "HEIGHT", "VALUES", "LIST", "SET-DEFAULT FOR SPACE",
                                  "$LIBRARY-ENTRY", "GLASS-TYPE", "\x1A", "\r", "\t", "\xCD"};
    std::mt19937 azar(777);
    std::string texto;
    while (texto.size() < 10 * 1024 * 1024) texto += piezas[azar() % std::size(piezas)];
    // Whole pieces are appended until the size is reached, so the text may run slightly past 10
    // MiB.
    LeerBDL l = LeerBDL::desdeTexto(texto);
    EXPECT_GE(recorrer(l, 200), 0);
}
