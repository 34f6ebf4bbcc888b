// The export for the sibling program: the framing of the .INP file, the fixed meters
// block and the header file made from its template.
#include "EntornoApp.h"
#include "app/ExportacionVastron.h"
#include "app/LectorProyecto.h"

#include "platform/FicheroTexto.h"

using namespace prueba;

namespace {

class ExportacionTest : public EntornoApp {
protected:
    // The sibling program's template in a library folder of the test's own, and a folder
    // table that points at it (the process's keeps the installed libraries).
    Directorios instalarPlantilla(const std::string& texto) {
        const std::string lib = ruta("Datos", "Lib");
        fs::create_directories(lib);
        escribir(lib + "/PD2.PD2", texto);
        std::string ini = leer(base + "/config.ini");
        ini.replace(ini.find("LIB = "), ini.find('\n', ini.find("LIB = ")) - ini.find("LIB = "), "LIB = Datos/Lib/");
        escribir(base + "/config.ini", ini);
        return Directorios(opcionesCarpetaPruebas(base, false));
    }
};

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
    const std::string carpeta = ruta("Datos", "Exportado");
    // The template is an installation file; a missing one stops the export.
    const Directorios sinPlantilla = instalarPlantilla("");
    fs::remove(ruta("Datos", "Lib") + "/PD2.PD2");
    ExportacionVastron exportacion(*proyecto, sinPlantilla);
    EXPECT_FALSE(exportacion.exportarVastron(carpeta));
    EXPECT_EQ(guion.ultimoMensaje().texto, "No se encuentra el archivo de librer\xED" "a pd2.pd2");
    const Directorios conPlantilla = instalarPlantilla("Proj   \"Plantilla\"\nUNO\nDOS\nsin fin de linea");
    ExportacionVastron otra(*proyecto, conPlantilla);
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

// The compatibility check comes first: its findings are shown in one information
// message, and elements the sibling program cannot take stop the export before any file
// is written; notices alone do not. After the export the log's errors are shown.
TEST_F(ExportacionTest, ComprobacionAntesDeExportar) {
    abrirEjemplo();
    const Directorios conPlantilla = instalarPlantilla("Proj   \"Plantilla\"\nUNO\n");
    const std::string cabecera =
        "Informaci\xF3n: No se puede exportar. Los siguientes elementos no son compatibles con Vastron QZT";
    struct Caso {
        const char* nombre;
        ListaTextos elementos, avisos, errores;
        bool exportado;
        std::string mensajes;
    };
    const Caso casos[] = {
        {"nada que decir", {}, {}, {}, true, ""},
        {"un elemento incompatible", {"El cerramiento: C1 contiene mas de 9 materiales"},
         {"El elemento: S1 no es compatible con Vastron QZT, no se exportara"}, {"no se lee"}, false,
         cabecera + "\nEl cerramiento: C1 contiene mas de 9 materiales"
                    "\nEl elemento: S1 no es compatible con Vastron QZT, no se exportara\n"},
        {"solo avisos", {}, {"El elemento: S1 no es compatible con Vastron QZT, no se exportara"}, {}, true,
         cabecera + "\nEl elemento: S1 no es compatible con Vastron QZT, no se exportara\n"},
        {"errores del registro", {}, {}, {"P01_E01 mal definido", "P01_E02 mal definido"}, true,
         cabecera + "\nP01_E01 mal definido\nP01_E02 mal definido\n"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        const std::string carpeta = ruta("Datos", "Revisado");
        fs::remove_all(carpeta);
        guion.vaciar();
        ExportacionVastron exportacion(*proyecto, conPlantilla);
        exportacion.ponRevision({[&](ListaTextos& e, ListaTextos& a) {
                                     e = c.elementos;
                                     a = c.avisos;
                                 },
                                 [&] { return c.errores; }});
        EXPECT_EQ(exportacion.exportarVastron(carpeta), c.exportado);
        EXPECT_EQ(fs::exists(carpeta + "/Revisado.INP"), c.exportado);
        EXPECT_EQ(textosMensajes(), c.mensajes);
    }
}
