// A generated building of two floors of five spaces each: read, written as engine
// inputs and calculated with the stand-in programs.
#include "app/CalculoCumplimiento.h"
#include "EdificioGenerado.h"
#include "EntornoApp.h"
#include "app/EscritorProyecto.h"
#include "app/ImportacionResultados.h"
#include "app/LectorProyecto.h"

#include "common/FicheroLog.h"

using namespace prueba;

namespace {

int cuenta(const std::string& texto, const std::string& patron) {
    int n = 0;
    for (std::size_t p = texto.find(patron); p != std::string::npos; p = texto.find(patron, p + 1)) ++n;
    return n;
}

class EdificioGeneradoTest : public EntornoApp {};

}  // namespace

TEST_F(EdificioGeneradoTest, DiezEspacios) {
    const std::string fichero = ruta("Datos", "Generado.CTE");
    escribir(fichero, proyectoGenerado(leer(ZENDA_EJEMPLO), 2));
    LectorProyecto lector(*proyecto, *carpetas);
    ASSERT_TRUE(lector.leerProyecto(fichero)) << textosMensajes();
    EscritorProyecto escritor(*proyecto, *carpetas);
    ASSERT_TRUE(escritor.escribirProyecto(carpetas->dameRutaDAT("NewBDL.inp"), 0));
    EXPECT_TRUE(dameFicheroLog()->esCorrecto()) << textosMensajes();
    const std::string entrada = leer(ruta("Datos", "NewBDL.inp"));
    EXPECT_EQ(cuenta(entrada, "\" = SPACE\n"), 10);
    EXPECT_EQ(cuenta(entrada, "\" = EXTERIOR-WALL\n"), 24);
    EXPECT_EQ(cuenta(entrada, "\" = ROOF\n"), 5);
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

// Three hundred spaces (sixty floors) read and written twice: the project file and the
// engine input come out byte for byte the same from the generated file and from the
// project written out of it.
TEST_F(EdificioGeneradoTest, TrescientosEspaciosIdaYVuelta) {
    const std::string fichero = ruta("Datos", "Generado.CTE");
    escribir(fichero, proyectoGenerado(leer(ZENDA_EJEMPLO), 60));
    const std::string a = ruta("Datos", "A.CTE"), b = ruta("Datos", "B.CTE");
    const std::string motor = carpetas->dameRutaDAT("NewBDL.inp");
    std::string entradas[2];
    const std::string* origenes[2] = {&fichero, &a};
    for (int vuelta = 0; vuelta < 2; ++vuelta) {
        SCOPED_TRACE(*origenes[vuelta]);
        LectorProyecto lector(*proyecto, *carpetas);
        ASSERT_TRUE(lector.leerProyecto(*origenes[vuelta])) << textosMensajes();
        EscritorProyecto escritor(*proyecto, *carpetas);
        ASSERT_TRUE(escritor.escribirProyecto(motor, 0));
        EXPECT_TRUE(dameFicheroLog()->esCorrecto()) << textosMensajes();
        entradas[vuelta] = leer(motor);
        ASSERT_TRUE(escritor.escribirProyecto(vuelta == 0 ? a : b, 0));
    }
    EXPECT_EQ(cuenta(entradas[0], "\" = SPACE\n"), 300);
    EXPECT_TRUE(entradas[0] == entradas[1]) << "la entrada del motor cambia al leer el proyecto escrito";
    EXPECT_TRUE(leer(a) == leer(b)) << "el proyecto cambia al leerlo y escribirlo otra vez";
}
