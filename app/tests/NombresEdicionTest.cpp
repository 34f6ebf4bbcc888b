// Project names from a project file path, and what each edition shows.
#include "app/Edicion.h"
#include "app/NombresProyecto.h"

#include <gtest/gtest.h>

// Two table-driven tests run each row through one call and compare the result field by field. The
// first gives a path and an application title to a names object and reads back the project name,
// window title and suffixed names; the second asks for the settings of an edition, language and
// flag.
TEST(NombresProyecto, DeLaRuta) {
    struct Caso { const char* ruta; const char* nombre; const char* titulo; };
    // The extension goes whatever its case and inner blanks stay: "/obras/Bloque A.cte" gives
    // "Bloque A". With an empty path the title loses its " - " too.
    const Caso casos[] = {
        {"/obras/Casa.CTE", "Casa", "ZENDA - Casa"},
        {"Casa.CTE", "Casa", "ZENDA - Casa"},
        {"/obras/Bloque A.cte", "Bloque A", "ZENDA - Bloque A"},
        {"", "", "ZENDA"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.ruta);
        NombresProyecto n;
        n.ponerNombreProyecto(c.ruta, "ZENDA");
        EXPECT_EQ(n.dameNombreProyecto(), c.nombre);
        EXPECT_EQ(n.dameTitulo(), c.titulo);
        // The suffix is added even to an empty name, so the last row expects just "O".
        EXPECT_EQ(n.dameNombreObjeto(), std::string(c.nombre) + "O");
        EXPECT_EQ(n.dameNombreReferencia(), std::string(c.nombre) + "R");
        EXPECT_EQ(n.dameNombrePeor(), std::string(c.nombre) + "P");
        EXPECT_EQ(n.dameNombreMejor(), std::string(c.nombre) + "M");
    }
}

TEST(ConfiguracionEdicion, PorEdicionEIdioma) {
    struct Caso { int edicion, idioma; bool vastron; const char* titulo; const char* icono; bool exportar, sistema, cambiar, cof; };
    // Edition 0 with language 1, and edition 7, expect a blank title and icon; only the former
    // still exports.
    const Caso casos[] = {
        {0, 0, false, "ZENDA", "LOGO.ICO", true, false, false, false},
        {0, 2, true, "VELM_CL", "LOGOCHI.ICO", true, false, false, false},
        {0, 1, false, "", "", true, false, false, false},
        {1, 0, false, "Movrel", "Movrel.ico", true, false, false, true},
        {4, 0, false, "Vastron RSM", "vastron.ICO", false, true, true, false},
        {7, 0, false, "", "", false, false, false, false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::to_string(c.edicion) + "/" + std::to_string(c.idioma));
        const ConfiguracionEdicion e = configurarEdicion(c.edicion, c.idioma, c.vastron);
        EXPECT_EQ(e.titulo, c.titulo);
        EXPECT_EQ(e.icono, c.icono);
        EXPECT_EQ(e.exportar, c.exportar);
        EXPECT_EQ(e.sistema, c.sistema);
        EXPECT_EQ(e.cambiar, c.cambiar);
        EXPECT_EQ(e.cof, c.cof);
        // Set only in the 0/2 row, the one that passes true.
        EXPECT_EQ(e.vastron, c.vastron && c.edicion == 0);
        // Holds in every row, even edition 7 with its blank title.
        EXPECT_TRUE(e.calcular && e.resultados && e.pdf);
    }
    EXPECT_EQ(configurarEdicion(0, 0, false).captionCalcular, "Calcular");
    EXPECT_EQ(configurarEdicion(4, 0, false).captionCalcular, "C.Calif");
    EXPECT_EQ(configurarEdicion(1, 0, false).captionExportar, "ZENDA");
}
