// A generated building of two floors of five spaces each: read, written as engine
// inputs and calculated with the stand-in programs.
#include "CalculoCumplimiento.h"
#include "EntornoApp.h"
#include "EscritorProyecto.h"
#include "ImportacionResultados.h"
#include "LectorProyecto.h"

#include "common/FicheroLog.h"

using namespace prueba;

namespace {

std::string poligono(const std::string& n, float x0, float y0, float x1, float y1) {
    char t[512];
    std::snprintf(t, sizeof t,
                  "\"%s\" = POLYGON\n    V1   =( %g, %g )\n    V2   =( %g, %g )\n    V3   =( %g, %g )\n    V4   =( %g, %g )\n    ..\n",
                  n.c_str(), x0, y0, x1, y0, x1, y1, x0, y1);
    return t;
}

std::string muro(const std::string& n, const char* lugar) {
    return "            \"" + n + "\" = EXTERIOR-WALL\n                  ABSORPTANCE   =            0.6\n"
           "                  CONSTRUCTION  = \"Muro de ladrillo\"\n                  LOCATION      = " + lugar +
           "\n                      ..\n";
}

// The example's header and library, then the generated geometry: floors of 5 spaces of
// 4 x 5 m side by side, each with four walls, a roof and a window.
std::string proyectoGenerado(int plantas) {
    const std::string ejemplo = leer(ZENDA_EJEMPLO);
    std::string t = ejemplo.substr(0, ejemplo.find("\"P01_E01\" = POLYGON"));
    for (int p = 1; p <= plantas; ++p) {
        t += poligono("Contorno" + std::to_string(p), 0, 0, 20, 5);
        for (int e = 0; e < 5; ++e) t += poligono("P" + std::to_string(p) + "E" + std::to_string(e), 0, 0, 4, 5);
    }
    // The library, the geometry chapter's head and the building record, as they are.
    const std::size_t libreria = ejemplo.find("TEMPLARY");
    t += ejemplo.substr(libreria, ejemplo.find("\"P01\" = FLOOR") - libreria);
    for (int p = 1; p <= plantas; ++p) {
        const std::string np = "P" + std::to_string(p);
        t += "\"" + np + "\" = FLOOR\n      Z             =  " + std::to_string(3 * (p - 1)) +
             "\n      POLYGON       =  \"Contorno" + std::to_string(p) +
             "\"\n      FLOOR-HEIGHT  =              3\n      SPACE-HEIGHT  =            2.7\n      MULTIPLIER    = 1\n"
             "      SHAPE         =  POLYGON\n      PREVIOUS      =  \"" + (p > 1 ? "P" + std::to_string(p - 1) : "") + "\"\n      ..\n";
        for (int e = 0; e < 5; ++e) {
            const std::string ne = np + "E" + std::to_string(e);
            t += "    \"" + ne + "\" = SPACE\n            X                 =  " + std::to_string(4 * e) +
                 "\n            Y                 =              0\n                   HEIGHT        =            2.7\n"
                 "            SHAPE             = POLYGON \n            POLYGON           = \"" + ne +
                 "\"\n            TYPE              = CONDITIONED\n            SPACE-TYPE        = \"Residencial\"\n"
                 "            ..\n";
            for (int v = 1; v <= 4; ++v) {
                t += muro(ne + "_M" + std::to_string(v), ("SPACE-V" + std::to_string(v)).c_str());
                if (v == 1)
                    t += "\"" + ne + "_V\" = WINDOW\nX              =            1\nY              =            0.9\n"
                         "HEIGHT         =            1.2\nWIDTH          =            1.5\nGAP            = \"Ventana doble\"\n..\n";
            }
            t += "            \"" + ne + "_Techo\" = ROOF\n                  CONSTRUCTION  = \"Cubierta plana\"\n"
                 "                  TILT          =              0\n                  LOCATION      = TOP\n                      ..\n";
        }
    }
    return t;
}

int cuenta(const std::string& texto, const std::string& patron) {
    int n = 0;
    for (std::size_t p = texto.find(patron); p != std::string::npos; p = texto.find(patron, p + 1)) ++n;
    return n;
}

class EdificioGeneradoTest : public EntornoApp {};

}  // namespace

TEST_F(EdificioGeneradoTest, DiezEspacios) {
    const std::string fichero = ruta("Datos", "Generado.CTE");
    escribir(fichero, proyectoGenerado(2));
    LectorProyecto lector(*proyecto, *carpetas);
    ASSERT_TRUE(lector.leerProyecto(fichero)) << textosMensajes();
    EscritorProyecto escritor(*proyecto, *carpetas);
    ASSERT_TRUE(escritor.escribirProyecto(carpetas->dameRutaDAT("NewBDL.inp"), 0));
    EXPECT_TRUE(dameFicheroLog()->esCorrecto()) << textosMensajes();
    const std::string entrada = leer(ruta("Datos", "NewBDL.inp"));
    EXPECT_EQ(cuenta(entrada, "\" = SPACE\n"), 10);
    EXPECT_EQ(cuenta(entrada, "\" = EXTERIOR-WALL\n"), 40);
    EXPECT_EQ(cuenta(entrada, "\" = ROOF\n"), 10);
    EXPECT_EQ(cuenta(entrada, "\" = WINDOW\n"), 10);
    // The spaces keep their order, floor by floor.
    EXPECT_LT(entrada.find("\"P1E4\" = SPACE"), entrada.find("\"P2E0\" = SPACE"));

    // Written, read and written again: the same project file.
    const std::string a = ruta("Datos", "A.CTE"), b = ruta("Datos", "B.CTE");
    ASSERT_TRUE(escritor.escribirProyecto(a, 0));
    ASSERT_TRUE(lector.leerProyecto(a));
    EscritorProyecto otro(*proyecto, *carpetas);
    ASSERT_TRUE(otro.escribirProyecto(b, 0));
    EXPECT_EQ(leer(a), leer(b));

    // The whole calculation with the stand-in programs; its results are accepted.
    instalarSustitutos();
    guion.vaciar();
    CalculoCumplimiento calculo(*proyecto, *carpetas, [](const std::string&, const std::string&, int) { return true; });
    EXPECT_EQ(calculo.calcular(), CalculoCumplimiento::Final::calculado) << textosMensajes();
    ImportacionResultados importacion(*proyecto, *carpetas, nullptr);
    EXPECT_TRUE(importacion.importarResultados());
}
