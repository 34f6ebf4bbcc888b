// The export for the sibling program: the framing of the .INP file, the fixed meters
// block and the header file made from its template.
#include "EntornoApp.h"
#include "ExportacionVastron.h"
#include "LectorProyecto.h"

#include "platform/FicheroTexto.h"

using namespace prueba;

namespace {

class ExportacionTest : public EntornoApp {};

// What a writer puts in a file.
std::string escrito(const std::function<void(FILE*)>& escribir) {
    const std::string ruta = std::string(ZENDA_TEST_TMP) + "/escrito.txt";
    guardarFicheroSeguro(ruta, escribir);
    return leer(ruta);
}

}  // namespace

TEST_F(ExportacionTest, BloqueDeContadores) {
    compararConReferencia(escrito(ExportacionVastron::escribirContadores), "contadores.golden");
}

// An empty project: only the framing, both shade headings, the meters and the closing.
TEST_F(ExportacionTest, MarcoDelFichero) {
    ExportacionVastron exportacion(*proyecto, *carpetas);
    for (unsigned char edicion : {0, 4}) {
        SCOPED_TRACE(static_cast<int>(edicion));
        const std::string inp = escrito([&](FILE* f) { exportacion.escribirEntrada(f, edicion); });
        EXPECT_EQ(inp.rfind("INPUT BDL INPUT-UNITS=METRIC OUTPUT-UNITS=METRIC ..\n"
                            "$ ------------------------------------------------------------------\n"
                            "$ Fichero de entrada de Vastron Generado por ZENDA\n"
                            "$ ------------------------------------------------------------------\n"
                            "$\n$ -----------------------------------\n$          Datos Generales\n"
                            "$ -----------------------------------\n$\n",
                            0),
                  0u);
        EXPECT_NE(inp.find("$ -----------------------------------\n$         Sombras exteriores\n"
                           "$ -----------------------------------\n$\n$ -----------------------------------\n"
                           "$         Sombras Del Edificio\n$ -----------------------------------\n$\n"),
                  std::string::npos);
        EXPECT_EQ(inp.find("$ DATOS GEOM\xC9TRICOS \n") != std::string::npos, edicion == 0);
        EXPECT_NE(inp.find(escrito(ExportacionVastron::escribirContadores)), std::string::npos);
        const std::string final = "\n$ ------------------------------------------------------------------"
                                  "\n$ Final del fichero "
                                  "\n$ ------------------------------------------------------------------"
                                  "\n$ -----------------------------------\n$      Fin del Fichero de Datos"
                                  "\n$ -----------------------------------\nEND ..\n\nCOMPUTE ..\n\nSTOP ..\n";
        ASSERT_GE(inp.size(), final.size());
        EXPECT_EQ(inp.substr(inp.size() - final.size()), final);
    }
}

// Both files of the bundled example in a folder named after the export; the header keeps
// every template line after the first that ends with a line end.
TEST_F(ExportacionTest, CarpetaDelEjemplo) {
    abrirEjemplo();
    ExportacionVastron exportacion(*proyecto, *carpetas);
    const std::string carpeta = ruta("Datos", "Exportado");
    // The template is an installation file; a missing one stops the export.
    EXPECT_FALSE(exportacion.exportarVastron(carpeta));
    EXPECT_EQ(guion.ultimoMensaje().texto, "No se encuentra el archivo de librer\xED" "a pd2.pd2");
    const std::string lib = ruta("Datos", "Lib");
    fs::create_directories(lib);
    escribir(lib + "/PD2.PD2", "Proj   \"Plantilla\"\nUNO\nDOS\nsin fin de linea");
    std::string ini = leer(base + "/config.ini");
    ini.replace(ini.find("LIB = "), ini.find('\n', ini.find("LIB = ")) - ini.find("LIB = "), "LIB = Datos/Lib/");
    escribir(base + "/config.ini", ini);
    liberarDirectorios();
    ExportacionVastron otra(*proyecto, *dameDirectorios());
    ASSERT_TRUE(otra.exportarVastron(carpeta)) << textosMensajes();
    EXPECT_EQ(leer(carpeta + "/Exportado.PD2"), "Proj   \"Exportado\"\nUNO\nDOS\n");
    const std::string inp = leer(carpeta + "/Exportado.INP");
    EXPECT_NE(inp.find("P01_E01"), std::string::npos);
    EXPECT_EQ(inp.substr(inp.size() - 8), "STOP ..\n");
}

// The demand edition hands its project over as a regulation-check project file beside it.
TEST_F(ExportacionTest, ProyectoParaLaEdicionDeCumplimiento) {
    dameVersion().ponCodigoVersion(1);
    abrirEjemplo();
    ExportacionVastron exportacion(*proyecto, *carpetas);
    ASSERT_TRUE(exportacion.exportarProyectoZenda()) << textosMensajes();
    const std::string cte = leer(ruta("Datos", "EjemploZENDA.cte"));
    EXPECT_EQ(cte.rfind("$ ------------------------------------------------------------------\n"
                        "$ Fichero de entrada de datos ZENDA\n$PROGRAM = ZENDA\n",
                        0),
              0u);
    EXPECT_NE(cte.find("\"P01_E02_PE002_V\" = WINDOW"), std::string::npos);
}
