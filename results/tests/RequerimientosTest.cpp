// The minimum-requirements log: failing elements grouped by requirement, the verdict
// line, and logs that verify nothing.
#include "Entorno.h"

#include "results/VistaRequerimientos.h"

// Each case leaves its text in tmp/Casa.log, and the view finds it through directorios and the
// project name "Casa".
class RequerimientosTest : public EntornoResultados {};

TEST_F(RequerimientosTest, CasosDelLog) {
    // One row pairs a log text with what the view must report: whether it shows, the verdict, and
    // the display lines, built per requirement as heading, blank, elements, blank.
    struct Caso {
        const char* nombre;
        const char* log;   // nullptr: no log
        bool visible;
        EstadoRequerimientos estado;
        ListaTextos lineas;
    };
    // The quotation marks belong to the requirement as the log writes it, and the view keeps them
    // in its headings.
    const std::string cs = "\"CONDENSACIONES SUPERFICIALES\"";
    const std::string rm = "\"REQUERIMIENTOS M\xCDNIMOS\"";
    // Groups follow the first appearance of their requirement, so M2 joins M1 although V1 stands
    // between them. With a line end after NO CUMPLE the state is still noCumple, but the verdict
    // is also listed as an element whose requirement is empty: a blank heading, a blank line, then
    // the text.
    const Caso casos[] = {
        {"un elemento", "MURO1, \"CONDENSACIONES SUPERFICIALES\"\nNO CUMPLE", true,
         EstadoRequerimientos::noCumple, {cs, "", "MURO1", ""}},
        {"solo CUMPLE", "CUMPLE", false, EstadoRequerimientos::cumple, {}},
        {"dos requisitos intercalados",
         "\"M1\": U = 0.90W/m2K Ulimite = 0.57W/m2K, \"REQUERIMIENTOS M\xCDNIMOS\"\n"
         "V1, \t\"CONDENSACIONES SUPERFICIALES\"\n"
         "\"M2\": U = 0.70W/m2K Ulimite = 0.57W/m2K, \"REQUERIMIENTOS M\xCDNIMOS\"\nNO CUMPLE",
         true, EstadoRequerimientos::noCumple,
         {rm, "", "\"M1\": U = 0.90W/m2K Ulimite = 0.57W/m2K", "\"M2\": U = 0.70W/m2K Ulimite = 0.57W/m2K", "",
          cs, "", "V1", ""}},
        {"veredicto con fin de l\xEDnea", "MURO1, \"PERMEABILIDAD\"\nNO CUMPLE\n", true,
         EstadoRequerimientos::noCumple, {"\"PERMEABILIDAD\"", "", "MURO1", "", "", "", "NO CUMPLE", ""}},
        {"fin de l\xEDnea de Windows", "MURO1, \"PERMEABILIDAD\"\r\nNO CUMPLE", true,
         EstadoRequerimientos::noCumple, {"\"PERMEABILIDAD\"", "", "MURO1", ""}},
        {"sin log", nullptr, false, EstadoRequerimientos::noVerificado, {}},
        {"log vac\xEDo", "", false, EstadoRequerimientos::noVerificado, {}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        // The nullptr case writes nothing, so a log left by the previous case would be read in its
        // place.
        std::filesystem::remove(raiz + "tmp/Casa.log");
        if (c.log) escribirEn("tmp/Casa.log", c.log);
        VistaRequerimientos v(*directorios, "Casa");
        v.actualizarFormulario();
        EXPECT_EQ(v.esVisible(), c.visible);
        EXPECT_EQ(v.dameEstado(), c.estado);
        EXPECT_EQ(v.dameLineas(), c.lineas);
    }
}

TEST_F(RequerimientosTest, ParejasDeElementoYRequisito) {
    // B has no comma: it is kept with an empty requirement, so both lists stay the same length,
    // and C is not reached. The call still returns true.
    escribirEn("tmp/Casa.log", "A, \"R1\"\nB sin coma\nC, \"R2\"\nNO CUMPLE");
    VistaRequerimientos v(*directorios, "Casa");
    ListaTextos elementos, requisitos;
    // A line without a comma ends the reading.
    EXPECT_TRUE(v.leerLog(elementos, requisitos));
    EXPECT_EQ(elementos, (ListaTextos{"A", "B sin coma"}));
    EXPECT_EQ(requisitos, (ListaTextos{"\"R1\"", ""}));
}
