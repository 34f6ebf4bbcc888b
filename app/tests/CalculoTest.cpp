// The regulation-check calculation with stand-in child programs: what runs, with which
// arguments, what is kept, what the user is told, and when the results are accepted.
#include "app/AperturaProyecto.h"
#include "app/CalculoCumplimiento.h"
#include "EdificioGenerado.h"
#include "EntornoApp.h"
#include "app/EscritorProyecto.h"
#include "app/ImportacionResultados.h"
#include "app/LectorProyecto.h"
#include "common/prueba/Ficheros.h"
#include "model/DerivacionForjados.h"
#include "model/Edificio.h"
#include "model/Espacio.h"
#include "model/FaltasForjados.h"
#include "model/Muro.h"
#include "model/PiezasHorizontales.h"
#include "model/Planta.h"

#include <map>

using namespace prueba;

namespace {

const std::string kObjeto = "HOLVA|newBDL.inp|madrid.bin|D3|rr|Tablas(VELM).dat";
const std::string kGenerador = "PanoxW|newBDL.inp2|NewBDLO.tbl|newBDL.REF|D3|Tablas(VELM).dat";
const std::string kReferencia = "HOLVA|newBDL.ref|madrid.bin|D3|rr|Tablas(VELM).dat";
const std::string kError52 = "Error: Ha ocurrido un error inesperado.\n\n";

class CalculoTest : public EntornoApp {
protected:
    void SetUp() override {
        EntornoApp::SetUp();
        abrirEjemplo();
    }

    CalculoCumplimiento calculo(bool meteoCorrecto = true) {
        return CalculoCumplimiento(*proyecto, *carpetas, [this, meteoCorrecto](const std::string& l, const std::string& f, int c) {
            verificaciones.push_back(l + "|" + f + "|" + std::to_string(c));
            return meteoCorrecto;
        });
    }

    std::vector<std::string> llamadas() const {
        std::vector<std::string> r;
        std::istringstream s(leer(ruta("Temporal", "llamadas.txt")));
        for (std::string l; std::getline(s, l);) r.push_back(l);
        return r;
    }

    bool aceptados() {
        ImportacionResultados importacion(*proyecto, *carpetas, nullptr);
        return importacion.importarResultados();
    }

    std::vector<std::string> verificaciones;
};

std::string unir(const std::vector<std::string>& v) {
    std::string r;
    for (const auto& t : v) r += t + "\n";
    return r;
}

}  // namespace

// Exit codes 0, 1, 2 and 3 of the object run, the generator and the reference run.
TEST_F(CalculoTest, TablaDeCodigosDeSalida) {
    struct Caso {
        const char* nombre;
        const char* guion;
        CalculoCumplimiento::Final final;
        std::vector<std::string> llamadas;
        std::vector<std::string> hay, falta;   // files of the RES and TMP folders
        std::string mensajes;
    };
    const Caso casos[] = {
        {"todo bien", "", CalculoCumplimiento::Final::calculado, {kObjeto, kGenerador, kReferencia},
         {"Resultados/EjemploO.res", "Resultados/EjemploR.res", "Resultados/EjemploO.cl", "Resultados/EjemploR.cl",
          "Resultados/NewBDLO.tbl", "Temporal/Ejemplo.log", "Datos/newBDL.REF"},
         {}, ""},
        {"objeto 1", "HOLVA newBDL.inp 1", CalculoCumplimiento::Final::fallo, {kObjeto}, {},
         {"Resultados/EjemploO.res", "Resultados/EjemploO.cl", "Temporal/Ejemplo.log"}, ""},
        {"objeto 2", "HOLVA newBDL.inp 2", CalculoCumplimiento::Final::requisitos, {kObjeto}, {"Temporal/Ejemplo.log"},
         {"Resultados/EjemploO.res", "Resultados/NewBDLO.tbl"}, ""},
        {"objeto 3", "HOLVA newBDL.inp 3", CalculoCumplimiento::Final::fallo, {kObjeto}, {},
         {"Resultados/EjemploO.res"}, "Error de c\xE1lculo: HOLVA ha fallado con newBDL.inp\n\n"},
        {"objeto 3 sin Error.log", "HOLVA newBDL.inp 3 sinlog", CalculoCumplimiento::Final::fallo, {kObjeto}, {},
         {"Resultados/EjemploO.res"}, kError52},
        {"objeto sin tabla", "HOLVA newBDL.inp 0 sintabla", CalculoCumplimiento::Final::fallo, {kObjeto},
         {"Resultados/EjemploO.res"}, {"Resultados/NewBDLO.tbl", "Resultados/EjemploR.res"},
         "Informaci\xF3n: No se puede abrir el fichero: " + std::string(ZENDA_TEST_TMP) +
             "/arbol/Resultados/NewBDL.tbl.\n\n"},
        {"generador 1", "PanoxW newBDL.inp2 1", CalculoCumplimiento::Final::fallo, {kObjeto, kGenerador},
         {"Resultados/EjemploO.res", "Resultados/EjemploO.cl"}, {"Resultados/EjemploR.res", "Resultados/EjemploR.cl"},
         kError52},
        {"generador 3", "PanoxW newBDL.inp2 3", CalculoCumplimiento::Final::fallo, {kObjeto, kGenerador},
         {"Resultados/EjemploO.res"}, {"Resultados/EjemploR.res", "Datos/newBDL.REF"},
         "Error de c\xE1lculo: PanoxW ha fallado con newBDL.inp2\n\n"},
        {"referencia 2", "HOLVA newBDL.ref 2", CalculoCumplimiento::Final::fallo, {kObjeto, kGenerador, kReferencia},
         {"Resultados/EjemploO.res"}, {"Resultados/EjemploR.res", "Temporal/Ejemplo.log"}, kError52},
        {"referencia 3", "HOLVA newBDL.ref 3", CalculoCumplimiento::Final::fallo, {kObjeto, kGenerador, kReferencia},
         {"Resultados/EjemploO.res"}, {"Resultados/EjemploR.res"},
         "Error de c\xE1lculo: HOLVA ha fallado con newBDL.ref\n\n"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        // Results and logs of an earlier calculation that must not survive this one.
        for (const char* viejo : {"Resultados/EjemploO.res", "Resultados/EjemploR.res", "Resultados/EjemploO.cl",
                                  "Resultados/EjemploR.cl", "Resultados/newbdl.res",
                                  "Resultados/NewBDL.tbl", "Temporal/Ejemplo.log", "Temporal/llamadas.txt"})
            fs::remove(base + "/" + viejo);
        escribir(ruta("Temporal", "Error.log"), "un error antiguo\n");
        fs::remove(ruta("Resultados", "NewBDLO.tbl"));
        instalarSustitutos(c.guion);
        guion.vaciar();
        CalculoCumplimiento calc = calculo();
        EXPECT_EQ(calc.calcular(), c.final);
        EXPECT_EQ(unir(llamadas()), unir(c.llamadas));
        for (const std::string& f : c.hay) EXPECT_TRUE(fs::exists(base + "/" + f)) << f;
        for (const std::string& f : c.falta) EXPECT_FALSE(fs::exists(base + "/" + f)) << f;
        EXPECT_EQ(textosMensajes(), c.mensajes);
        EXPECT_EQ(aceptados(), c.final == CalculoCumplimiento::Final::calculado);
        EXPECT_EQ(unir(verificaciones), "Madrid|madrid.bin|0\n");
        verificaciones.clear();
    }
}

// Results are accepted only for the engine input of the model as it is: a change of the
// model refuses them until the next calculation.
TEST_F(CalculoTest, ModeloCambiadoRechazaResultados) {
    instalarSustitutos();
    ASSERT_EQ(calculo().calcular(), CalculoCumplimiento::Final::calculado);
    EscritorProyecto escritor(*proyecto, *carpetas);
    ASSERT_TRUE(escritor.escribirProyecto(carpetas->dameRutaDAT("NewBDL.inp"), 0));
    EXPECT_TRUE(aceptados());
    Edificio::dameInstancia("Edificio")->buscarPorNombre("P01_E01")->ponTexto("Altura", "3.1");
    ASSERT_TRUE(escritor.escribirProyecto(carpetas->dameRutaDAT("NewBDL.inp"), 0));
    EXPECT_FALSE(aceptados());
    // A result file changed after its code was written is refused too.
    ASSERT_EQ(calculo().calcular(), CalculoCumplimiento::Final::calculado);
    EXPECT_TRUE(aceptados());
    escribir(ruta("Resultados", "EjemploR.res"), leer(ruta("Resultados", "EjemploR.res")) + " ");
    EXPECT_FALSE(aceptados());
}

// Editions judge the same results differently: the regulation check by their codes, the
// energy rating whenever they load, the demand edition keeps the state it had.
TEST_F(CalculoTest, AceptacionPorEdicion) {
    instalarSustitutos();
    ASSERT_EQ(calculo().calcular(), CalculoCumplimiento::Final::calculado);
    escribir(ruta("Resultados", "EjemploR.res"), "cambiado\n");
    struct Caso { unsigned char edicion; bool antes, despues; };
    const Caso casos[] = {{0, true, false}, {4, false, true}, {1, true, true}, {1, false, false}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(static_cast<int>(c.edicion));
        dameVersion().ponCodigoVersion(c.edicion);
        ImportacionResultados importacion(*proyecto, *carpetas, nullptr);
        importacion.ponResultadosCargados(c.antes);
        EXPECT_EQ(importacion.importarResultados(), c.despues);
    }
    // A loader that refuses the files refuses the results in every edition.
    dameVersion().ponCodigoVersion(4);
    CargaResultadosZenda carga(*carpetas);
    ImportacionResultados rechazo(*proyecto, *carpetas, &carga);
    EXPECT_FALSE(rechazo.importarResultados());
    EXPECT_FALSE(rechazo.resultadosCargados());
}

// What stops a calculation before any program runs, with the message the user sees.
TEST_F(CalculoTest, ParadasAntesDeEjecutar) {
    struct Caso {
        const char* nombre;
        std::function<void()> preparar;
        bool meteoCorrecto;
        std::string mensaje;
    };
    const Caso casos[] = {
        {"sin localidad", [] { Edificio::dameInstancia("Edificio")->ponTexto("Localidad", "Ninguna"); }, true,
         "Informaci\xF3n: No se puede calcular sin \n elegir antes una localidad\n"},
        {"fichero de clima que falta", [this] { fs::remove(ruta("Meteo", "madrid.bin")); }, true,
         "Error: No se encuentra el fichero meteorol\xF3gico madrid.bin.\n"},
        {"clima con otro c\xF3" "digo", [] {}, false, "Error: El fichero meteorol\xF3gico de Madrid esta corrupto.\n"},
        {"motor que falta", [this] { fs::remove(ruta("Programas", "HOLVA")); }, true,
         "Informaci\xF3n: No se pudo abrir el programa: C\xC1LCULO.\n"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        instalarSustitutos();
        fs::copy_file(std::string(ZENDA_DATOS) + "/Meteo/madrid.bin", ruta("Meteo", "madrid.bin"),
                      fs::copy_options::overwrite_existing);
        Edificio::dameInstancia("Edificio")->ponTexto("Localidad", "Madrid");
        fs::remove(ruta("Temporal", "llamadas.txt"));
        c.preparar();
        guion.vaciar();
        EXPECT_EQ(calculo(c.meteoCorrecto).calcular(), CalculoCumplimiento::Final::fallo);
        EXPECT_EQ(textosMensajes(), c.mensaje + "\n");
        EXPECT_TRUE(llamadas().empty());
        // Both inputs were written before the checks.
        EXPECT_TRUE(fs::exists(ruta("Datos", "NewBDL.inp")));
        EXPECT_TRUE(fs::exists(ruta("Datos", "NewBDL.inp2")));
    }
}

// The Chile variant: worst reference by the outside generator, best by both generators,
// each kept with its element table; its results are accepted by the codes of what it keeps.
TEST_F(CalculoTest, VarianteChile) {
    dameIdioma()->ponCodigoIdioma(2);
    instalarSustitutos();
    ASSERT_EQ(calculo().calcular(), CalculoCumplimiento::Final::calculado) << textosMensajes();
    EXPECT_EQ(unir(llamadas()), unir({"HOLVA|newBDL.inp|madrid.bin|D3|rr|Tablas(Chile1).dat",
                                      "Talvisk|newBDL.inp|NewBDLO.tbl|Peor.REF|D3|Tablas(Chile1).dat",
                                      "HOLVA|peor.ref|madrid.bin|D3|rr|Tablas(Chile1).dat",
                                      "Talvisk|newBDL.inp|NewBDLO.tbl|Mejor.REF|D3|Tablas(Chile1).dat",
                                      "PanoxW|newBDL.inp2|NewBDLO.tbl|Mejor.REF|D3|Tablas(Chile1).dat",
                                      "HOLVA|mejor.ref|madrid.bin|D3|rr|Tablas(Chile1).dat"}));
    for (const char* f : {"EjemploO.res", "EjemploP.res", "EjemploM.res", "EjemploP.cl", "EjemploM.cl"})
        EXPECT_TRUE(fs::exists(ruta("Resultados", f))) << f;
    // Each reference keeps the element table of the building (names found whatever their case).
    for (const char* f : {"Peor.tbl", "Mejor.tbl"})
        EXPECT_EQ(leer(carpetas->dameRutaRES(f)), "tabla de newBDL.inp\n") << f;
    // The Chile variant checks no weather code in this run.
    EXPECT_TRUE(verificaciones.empty());
    EXPECT_TRUE(aceptados());
}

// English takes the Spanish path: it calculates, checking the weather code as Spain does.
TEST_F(CalculoTest, InglesCalculaComoEspana) {
    dameIdioma()->ponCodigoIdioma(1);
    instalarSustitutos();
    EXPECT_EQ(calculo().calcular(), CalculoCumplimiento::Final::calculado) << textosMensajes();
    EXPECT_EQ(unir(verificaciones), "Madrid|madrid.bin|0\n");
}

// What "Calcular" runs by edition and language: the energy-rating edition its own
// calculation, the regulation check in Spanish (and English) only on intact installed
// files, in Chile without that check; other editions nothing. Kept results stay until a
// calculation finishes.
TEST_F(CalculoTest, EdicionesEIntegridad) {
    struct Caso {
        const char* nombre;
        unsigned char edicion;
        int idioma;
        bool instalacionIntacta, calificacion;
        CalculoCumplimiento::Final final;
        bool comprobada, motor, calificada;
    };
    using F = CalculoCumplimiento::Final;
    const Caso casos[] = {
        {"espa\xF1ol intacto", 0, 0, true, false, F::calculado, true, true, false},
        {"espa\xF1ol alterado", 0, 0, false, false, F::fallo, true, false, false},
        {"ingl\xE9s alterado", 0, 1, false, false, F::fallo, true, false, false},
        {"Chile sin comprobar", 0, 2, false, false, F::calculado, false, true, false},
        {"calificaci\xF3n que calcula", 4, 0, true, true, F::calculado, false, false, true},
        {"calificaci\xF3n que falla", 4, 0, true, false, F::fallo, false, false, true},
        {"otra edici\xF3n", 7, 0, true, true, F::fallo, false, false, false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        dameVersion().ponCodigoVersion(c.edicion);
        dameIdioma()->ponCodigoIdioma(c.idioma);
        instalarSustitutos();
        fs::remove(ruta("Temporal", "llamadas.txt"));
        escribir(ruta("Resultados", "EjemploO.res"), "antiguo\n");
        bool comprobada = false, calificada = false;
        CalculoCumplimiento calc = calculo();
        calc.ponVerificarInstalacion([&] { comprobada = true; return c.instalacionIntacta; });
        calc.ponCalculoCalificacion([&] { calificada = true; return c.calificacion; });
        EXPECT_EQ(calc.calcular(), c.final);
        EXPECT_EQ(comprobada, c.comprobada);
        EXPECT_EQ(calificada, c.calificada);
        EXPECT_EQ(!llamadas().empty(), c.motor);
        // Without the engine: a calculation that did not finish leaves the kept result as it
        // was, one that finished leaves none of it.
        if (!c.motor) {
            if (c.final == F::fallo) EXPECT_EQ(prueba::leerBytes(ruta("Resultados", "EjemploO.res")), "antiguo\n");
            else EXPECT_FALSE(fs::exists(ruta("Resultados", "EjemploO.res")));
        }
    }
}

TEST(NombreSeguro, ArgumentosYFicheros) {
    struct Caso { const char* texto; bool seguro; };
    const Caso casos[] = {{"madrid.bin", true}, {"D3", true}, {"", false}, {"D 3", false}, {"../D3", false},
                          {"a/b.bin", false}, {"a\\b.bin", false}, {"..", false}, {"x\ty", false}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.texto);
        EXPECT_EQ(esNombreSeguro(c.texto), c.seguro);
    }
}

// Opening a calculated project writes its engine input anew and imports its results:
// the same model is accepted, a model changed in its file is refused, and a project that
// cannot be read whole lists its badly defined elements and imports nothing.
TEST_F(CalculoTest, AbrirYPreparar) {
    instalarSustitutos();
    ASSERT_EQ(calculo().calcular(), CalculoCumplimiento::Final::calculado);
    const std::string fichero = ruta("Datos", "Ejemplo.CTE");
    const std::string original = leer(fichero);
    struct Caso {
        const char* nombre;
        std::string texto;
        bool abierto, aceptados;
    };
    auto cambiar = [&original](const std::string& de, const std::string& a) {
        std::string t = original;
        return t.replace(t.find(de), de.size(), a);
    };
    const Caso casos[] = {
        {"el mismo modelo", original, true, true},
        {"una ventana cambiada", cambiar("WIDTH          =            2.4", "WIDTH          =            2.0"), true,
         false},
        {"un espacio sin nombre posible", cambiar("\"P01_E02\" = SPACE", "\"P01_E\x01\" = SPACE"), false, false}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        escribir(fichero, c.texto);
        guion.vaciar();
        ImportacionResultados importacion(*proyecto, *carpetas, nullptr);
        importacion.ponResultadosCargados(true);
        EXPECT_EQ(abrirYPrepararProyecto(*proyecto, *carpetas, fichero, importacion), c.abierto);
        EXPECT_EQ(importacion.resultadosCargados(), c.aceptados);
        EXPECT_EQ(guion.numeroMensajes() > 0, !c.abierto) << textosMensajes();
    }
}

// A stored project with a second window on the example's wall P01_E01_PE001 (whose window
// spans 1.5 .. 3.9 m): stacked on it or partly over it, it is named in the list of
// ill-defined elements and no program runs; beside it, touching or over it by no more than
// the editors' rounding of half a centimetre, the project calculates.
TEST_F(CalculoTest, VentanasSolapadasDeUnFicheroNoSeCalculan) {
    const std::string fichero = ruta("Datos", "Ejemplo.CTE");
    const std::string original = leer(fichero);
    const std::string primera = "\"P01_E01_PE001_V\" = WINDOW";
    const std::size_t fin = original.find("\n..\n", original.find(primera)) + 4;
    struct Caso {
        const char* nombre;
        const char* x;
        const char* anchura;
        bool calculado;
    };
    const Caso casos[] = {
        {"apilada sobre la primera", "1.5", "2.4", false},
        {"en parte sobre la primera", "3", "1", false},
        {"tocando la primera", "3.9", "1", true},
        {"tres milimetros sobre la primera", "3.897", "1", true},
        {"dos centimetros sobre la primera", "3.88", "1", false},
        {"separada", "4.5", "1", true},
    };
    const std::string linea = "VENTANA: P01_E01_PE001_V2: se solapa con el hueco P01_E01_PE001_V.";
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        std::string texto = original;
        texto.insert(fin, std::string("\"P01_E01_PE001_V2\" = WINDOW\nX              = ") + c.x +
                              "\nY              = 0.9\nSETBACK        = 0\nHEIGHT         = 1.2\nWIDTH          = " +
                              c.anchura + "\nGAP            = \"Ventana doble\"\n..\n");
        escribir(fichero, texto);
        LectorProyecto lector(*proyecto, *carpetas);
        ASSERT_TRUE(lector.leerProyecto(fichero)) << textosMensajes();
        ASSERT_NE(Edificio::dameInstancia("Edificio")->buscarPorNombre("P01_E01_PE001_V2"), nullptr);
        instalarSustitutos();
        fs::remove(ruta("Temporal", "llamadas.txt"));
        fs::remove(ruta("Resultados", "EjemploO.res"));
        guion.vaciar();
        EXPECT_EQ(calculo().calcular(),
                  c.calculado ? CalculoCumplimiento::Final::calculado : CalculoCumplimiento::Final::fallo);
        EXPECT_EQ(textosMensajes().find(linea) != std::string::npos, !c.calculado) << textosMensajes();
        EXPECT_EQ(llamadas().empty(), !c.calculado);
        EXPECT_EQ(fs::exists(ruta("Resultados", "EjemploO.res")), c.calculado);
    }
}

// A stored project whose window P01_E01_PE001_V has no glazing: no opening type ("Ninguno"
// or nothing), or a type whose glazing is none. The list of ill-defined elements names it
// and no program runs (the engine stopped on a window without GLASS-TYPE, a message the
// user could not place).
TEST_F(CalculoTest, VentanaSinVidrioNoSeCalcula) {
    const std::string fichero = ruta("Datos", "Ejemplo.CTE");
    const std::string original = leer(fichero);
    const std::string gap = "\"P01_E01_PE001_V\" = WINDOW";
    const std::size_t ventana = original.find(gap);
    ASSERT_NE(ventana, std::string::npos);
    const std::size_t linea = original.find("GAP            = \"Ventana doble\"", ventana);
    ASSERT_NE(linea, std::string::npos);
    const std::string tipo = "\"Ventana doble\" = GAP";
    const std::size_t registroTipo = original.find(tipo);
    ASSERT_NE(registroTipo, std::string::npos);
    const auto conHueco = [&](const std::string& hueco, const std::string& registro) {
        std::string t = original;
        t.replace(linea, std::string("GAP            = \"Ventana doble\"").size(), "GAP            = \"" + hueco + "\"");
        return t.insert(registroTipo, registro);
    };
    const std::string sinVidrio = "\"Sin vidrio\" = GAP\n     GROUP          = \"Ventanas\"\n"
                                  "     GROUP-GLASS         = \"Ninguno\"\n     GLASS-TYPE          = \"Ninguno\"\n"
                                  "     GROUP-FRAME       = \"Metalicos\"\n     NAME-FRAME        = \"Aluminio con rotura\"\n"
                                  "     PORCENTAGE        = 20.000000\n     INF-COEF          = 27.000000\n"
                                  "     LIBRARY           =  NO\n     UTIL              =  YES\n     ISDOOR            =  NO\n"
                                  "    ..\n";
    struct Caso {
        const char* nombre;
        std::string texto;
        const char* linea;   // null: calculated
    };
    const char* sinHueco = "VENTANA: P01_E01_PE001_V: no tiene definici\xF3n de hueco (vidrio y marco).";
    const Caso casos[] = {
        {"con su hueco", original, nullptr},
        {"hueco Ninguno", conHueco("Ninguno", ""), sinHueco},
        {"hueco vac\xEDo", conHueco("", ""), sinHueco},
        {"hueco sin vidrio", conHueco("Sin vidrio", sinVidrio), "HUECO: Sin vidrio: no tiene definido el acristalamiento."},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        escribir(fichero, c.texto);
        LectorProyecto lector(*proyecto, *carpetas);
        ASSERT_TRUE(lector.leerProyecto(fichero)) << textosMensajes();
        instalarSustitutos();
        fs::remove(ruta("Temporal", "llamadas.txt"));
        fs::remove(ruta("Resultados", "EjemploO.res"));
        guion.vaciar();
        EXPECT_EQ(calculo().calcular(), c.linea ? CalculoCumplimiento::Final::fallo : CalculoCumplimiento::Final::calculado);
        if (c.linea) {
            EXPECT_NE(textosMensajes().find("Los siguientes elementos est\xE1n mal definidos"), std::string::npos)
                << textosMensajes();
            EXPECT_NE(textosMensajes().find(c.linea), std::string::npos) << textosMensajes();
        }
        EXPECT_EQ(llamadas().empty(), c.linea != nullptr);
        // The project as the user had it: nothing of it changed by the refusal.
        EXPECT_EQ(leer(fichero), c.texto);
    }
}

// A stored project whose living room (P01_E01, 6 x 5 m under the roof P01_E01_Techo) gets a
// second piece on its ceiling or its floor: the slab held twice is named in the list of
// ill-defined elements and no program runs. A piece that only touches it calculates.
TEST_F(CalculoTest, ForjadosDoblesDeUnFicheroNoSeCalculan) {
    const std::string fichero = ruta("Datos", "Ejemplo.CTE");
    const std::string original = leer(fichero);
    const std::string techo = "\"P01_E01_Techo\" = ROOF";
    const std::size_t sitio = original.find(techo);
    ASSERT_NE(sitio, std::string::npos);
    const auto pieza = [](const char* nombre, const char* clase, const char* lugar) {
        return std::string("\"") + nombre + "\" = " + clase + "\n      INT-WALL-TYPE = ADIABATIC\n" +
               "      CONSTRUCTION  = \"Cubierta plana\"\n      TILT = 0\n" + lugar + "      ..\n";
    };
    // The outline "Tira", 4 m long and `ancho` wide, and a roof piece on it at the middle of
    // the room.
    const auto poligonoTira = [](double ancho) {
        char y[32];
        std::snprintf(y, sizeof y, "%g", ancho);
        return std::string("\"Tira\" = POLYGON\n    V1   =( -2, 0 )\n    V2   =( 2, 0 )\n    V3   =( 2, ") + y +
               " )\n    V4   =( -2, " + y + " )\n    ..\n";
    };
    const std::string tira = "\"P01_E01_Tira\" = ROOF\n      CONSTRUCTION  = \"Cubierta plana\"\n      X = 3\n"
                             "      Y = 2.5\n      Z = 2.7\n      AZIMUTH = 0\n      TILT = 0\n      POLYGON = \"Tira\"\n"
                             "      ..\n";
    struct Caso {
        const char* nombre;
        std::string pieza;
        const char* linea;         // null: calculated
        std::string poligono{};    // a polygon record the piece takes
    };
    const Caso casos[] = {
        {"una segunda cubierta", "\"P01_E01_Techo2\" = ROOF\n      CONSTRUCTION  = \"Cubierta plana\"\n"
                                 "      TILT = 0\n      LOCATION      = TOP\n      ..\n",
         "ESPACIO: P01_E01: P01_E01_Techo2 se solapa con P01_E01_Techo en 30.00 m\xB2 de su techo."},
        {"un techo interior bajo la cubierta", pieza("P01_E01_FI", "INTERIOR-WALL", "      LOCATION = TOP\n"),
         "ESPACIO: P01_E01: P01_E01_FI se solapa con P01_E01_Techo en 30.00 m\xB2 de su techo."},
        {"un suelo interior sobre la solera", pieza("P01_E01_FI", "INTERIOR-WALL", "      LOCATION = BOTTOM\n"),
         "ESPACIO: P01_E01: P01_E01_FI se solapa con P01_E01_Solera en 30.00 m\xB2 de su suelo."},
        // A 4 m strip of roof of its own outline across the room's middle: 2 cm wide it holds
        // 0.08 m2 twice; 3 mm wide it is two edges that meet, rounded.
        {"una tira de 2 cm", tira, "ESPACIO: P01_E01: P01_E01_Tira se solapa con P01_E01_Techo en 0.08 m\xB2 de su techo.",
         poligonoTira(0.02)},
        {"una tira de 3 mm", tira, nullptr, poligonoTira(0.003)},
        {"el proyecto tal cual", "", nullptr},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        std::string texto = original;
        texto.insert(sitio, c.pieza);
        if (!c.poligono.empty()) texto.insert(texto.find("\"P01_E01\" = POLYGON"), c.poligono);
        escribir(fichero, texto);
        LectorProyecto lector(*proyecto, *carpetas);
        ASSERT_TRUE(lector.leerProyecto(fichero)) << textosMensajes();
        instalarSustitutos();
        fs::remove(ruta("Temporal", "llamadas.txt"));
        guion.vaciar();
        EXPECT_EQ(calculo().calcular(),
                  c.linea ? CalculoCumplimiento::Final::fallo : CalculoCumplimiento::Final::calculado);
        if (c.linea) EXPECT_NE(textosMensajes().find(c.linea), std::string::npos) << textosMensajes();
        else EXPECT_EQ(textosMensajes().find("se solapa"), std::string::npos) << textosMensajes();
        EXPECT_EQ(llamadas().empty(), c.linea != nullptr);
    }
}

// A double-height room A (10 x 10 m, 5 m) with a mezzanine M (4 x 4 m at 2.5 m) in its
// corner, and a storey B over both: the mezzanine and the storey are laid on A's floor. The
// slabs made, saved and read back, the building calculates with one roof, over B: the
// storey stands on the mezzanine where it is, and M's ceiling is the slab under B.
TEST_F(CalculoTest, EntreplantaBajoUnaPlantaSinCubiertaDentro) {
    const std::string ejemplo = leer(ZENDA_EJEMPLO);
    std::string t = ejemplo.substr(0, ejemplo.find("\"P01_E01\" = POLYGON"));
    t += poligono("Contorno10", 0, 0, 10, 10) + poligono("Contorno4", 0, 0, 4, 4) + poligono("A", 0, 0, 10, 10) +
         poligono("M", 0, 0, 4, 4) + poligono("B", 0, 0, 10, 10);
    const std::size_t libreria = ejemplo.find("TEMPLARY");
    const std::size_t acristalamientos = ejemplo.find("$++++++++++++++++++++++++++++++\n$  ACRISTALAMIENTOS");
    t += ejemplo.substr(libreria, acristalamientos - libreria) + libreriaEntrePlantas();
    t += ejemplo.substr(acristalamientos, ejemplo.find("\"P01\" = FLOOR") - acristalamientos);
    const auto planta = [](const std::string& n, const char* z, const char* contorno, const char* alto,
                           const std::string& anterior) {
        return "\"" + n + "\" = FLOOR\n      Z             =  " + z + "\n      POLYGON       =  \"" + contorno +
               "\"\n      FLOOR-HEIGHT  =  " + alto + "\n      SPACE-HEIGHT  =  " + alto +
               "\n      MULTIPLIER    = 1\n      SHAPE         =  POLYGON\n      PREVIOUS      =  \"" + anterior +
               "\"\n      ..\n";
    };
    const auto espacio = [](const std::string& n, const char* alto, const std::vector<std::string>& lados) {
        std::string e = "    \"" + n + "\" = SPACE\n            X                 =  0\n            Y                 =  0\n"
                        "                   HEIGHT        =  " + alto + "\n            SHAPE             = POLYGON \n"
                        "            POLYGON           = \"" + n + "\"\n            TYPE              = CONDITIONED\n"
                        "            SPACE-TYPE        = \"Residencial\"\n            ..\n";
        for (std::size_t i = 0; i < lados.size(); ++i) {
            const std::string lugar = "SPACE-V" + std::to_string(i + 1), m = n + "_M" + std::to_string(i + 1);
            e += lados[i].empty() ? muroGenerado(m, "EXTERIOR-WALL", "Muro de ladrillo", lugar)
                                  : muroGenerado(m, "INTERIOR-WALL", "Tabique LH sencillo enlucido", lugar, lados[i]);
        }
        return e;
    };
    t += planta("P1", "0", "Contorno10", "5", "") + espacio("A", "5", {"", "", "", ""});
    t += planta("PM", "2.5", "Contorno4", "2.5", "P1") + espacio("M", "2.5", {"", "A", "A", ""});
    t += planta("P2", "5", "Contorno10", "3", "P1") + espacio("B", "3", {"", "", "", ""});
    t += ejemplo.substr(ejemplo.rfind("$ ---", ejemplo.find("$ Final del fichero")));
    const std::string fichero = ruta("Datos", "Entreplanta.CTE");
    escribir(fichero, t);
    LectorProyecto lector(*proyecto, *carpetas);
    ASSERT_TRUE(lector.leerProyecto(fichero)) << textosMensajes();

    Edificio* edificio = Edificio::dameInstancia("Edificio");
    OpcionesDerivacion opciones;
    opciones.construir = piezas::espaciosDe(*edificio);
    std::vector<Planta*> plantas;
    for (const char* n : {"P1", "PM", "P2"}) plantas.push_back(dynamic_cast<Planta*>(edificio->buscarPorNombre(n)));
    derivarForjados(*edificio, plantas, opciones);
    // The slabs made take the library's constructions of their kinds (the test sets no
    // defaults).
    const std::map<int, std::string> construcciones = {
        {3, "Cubierta plana"}, {5, "Forjado entre plantas"}, {6, "Forjado sanitario con XPS 5 cm"}};
    for (Espacio* e : piezas::espaciosDe(*edificio))
        for (int i = 0; i < e->dameNumeroHijos(); ++i)
            if (auto* m = dynamic_cast<Muro*>(e->dameHijo(i)); m && construcciones.count(m->dameTipo()))
                if (std::string c; m->dameTexto("Construcci\xF3n", c), c.empty() || c == "Ninguno")
                    m->ponTexto("Construcci\xF3n", construcciones.at(m->dameTipo()));
    EscritorProyecto escritor(*proyecto, *carpetas);
    ASSERT_TRUE(escritor.escribirProyecto(fichero, 0));
    ASSERT_TRUE(lector.leerProyecto(fichero)) << textosMensajes();
    edificio = Edificio::dameInstancia("Edificio");
    std::vector<std::string> faltas;
    for (const FaltaForjado& f : faltasForjados(*edificio)) faltas.push_back(lineaFalta(f));
    EXPECT_EQ(faltas, std::vector<std::string>{});
    // The roofs of the building: B's alone.
    double cubierta = 0;
    const std::vector<Espacio*> espacios = piezas::espaciosDe(*edificio);
    const CarasForjados caras(espacios);
    for (Espacio* e : espacios)
        for (const PiezaHorizontal* p : caras.de(*e, true))
            if (p->duenno == e && p->muro->dameTipo() != 5) {
                EXPECT_EQ(e->dameNombre(), "B") << p->muro->dameNombre();
                cubierta += p->planta->dameArea();
            }
    EXPECT_NEAR(cubierta, 100, 1e-3);

    instalarSustitutos();
    fs::remove(ruta("Temporal", "llamadas.txt"));
    guion.vaciar();
    EXPECT_EQ(calculo().calcular(), CalculoCumplimiento::Final::calculado) << textosMensajes();
    EXPECT_EQ(llamadas().size(), 3u);
}

// The block of flats drawn once at multiplier 2 (P03) under an unheated attic and partly
// over the unheated hall: "Calcular" tells it, as information, and calculates. With P03 at 1, or in the example, nothing is told.
TEST_F(CalculoTest, PlantaMultiplicadaQueOcultaUnLimiteSeAvisaYSeCalcula) {
    const std::string bloque = leer(datos("BloqueValencia.CTE"));
    fs::copy_file(std::string(ZENDA_DATOS) + "/Meteo/valencia.bin", ruta("Meteo", "valencia.bin"),
                  fs::copy_options::overwrite_existing);
    const std::string dos = "      MULTIPLIER    = 2\n";
    ASSERT_NE(bloque.find(dos), std::string::npos);
    std::string bloqueUno = bloque;
    bloqueUno.replace(bloqueUno.find(dos), dos.size(), "      MULTIPLIER    = 1\n");
    const std::string aviso =
        "La planta P03 tiene Multiplicador 2: se calcula como 2 plantas iguales, una sobre otra, y los forjados que "
        "la tocan se toman como adiab\xE1ticos, como entre dos de ellas. Tambi\xE9n se toman as\xED, sin "
        "p\xE9rdidas ni ganancias, estos forjados, que son l\xEDmites reales del edificio:\n"
        "- el techo de P03_E01 y P03_E02 da a P04_E01, un espacio no habitable (120.00 m\xB2);\n"
        "- el suelo de P03_E02 da a P02_E03, un espacio no habitable (40.00 m\xB2).\n"
        "\nEl c\xE1lculo sigue con ellos adiab\xE1ticos. Para que cuenten como l\xEDmites del edificio, baje el "
        "Multiplicador de P03 a 1 y dibuje aparte la \xFAltima planta del grupo: una planta igual sobre P03, con "
        "Multiplicador 1, y encima de ella lo que hoy est\xE1 sobre P03. Los pasos est\xE1n en la ayuda, "
        "\xABPlantas iguales: el multiplicador\xBB.\n";
    struct Caso {
        const char* nombre;
        std::string texto;
        bool avisado;
    };
    const Caso casos[] = {
        {"bloque", bloque, true},
        {"bloque con P03 a 1", bloqueUno, false},
        {"ejemplo", leer(ZENDA_EJEMPLO), false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        const std::string fichero = ruta("Datos", "Proyecto.CTE");
        escribir(fichero, c.texto);
        LectorProyecto lector(*proyecto, *carpetas);
        ASSERT_TRUE(lector.leerProyecto(fichero)) << textosMensajes();
        instalarSustitutos();
        fs::remove(ruta("Temporal", "llamadas.txt"));
        guion.vaciar();
        EXPECT_EQ(calculo().calcular(), CalculoCumplimiento::Final::calculado) << textosMensajes();
        EXPECT_EQ(llamadas().size(), 3u);
        if (!c.avisado) {
            EXPECT_EQ(textosMensajes(), "");
            continue;
        }
        ASSERT_EQ(guion.numeroMensajes(), 1u) << textosMensajes();
        EXPECT_EQ(guion.ultimoMensaje().titulo, "Informaci\xF3n");
        EXPECT_EQ(guion.ultimoMensaje().texto, aviso);
    }
}

// The object run alone (a tertiary building's rating) stopped on the minimum requirements
// keeps their log and says so, as the full check does, instead of a calculation error.
TEST_F(CalculoTest, ObjetoSoloParadoPorRequisitosGuardaSuLog) {
    struct Caso {
        const char* guion;
        bool calculado, requisitos;
        std::string mensajes;
    };
    const Caso casos[] = {
        {"HOLVA newBDL.inp 2", false, true, ""},
        {"", true, false, ""},
        {"HOLVA newBDL.inp 3", false, false, "Error de c\xE1lculo: HOLVA ha fallado con newBDL.inp\n\n"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.guion);
        fs::remove(ruta("Temporal", "Ejemplo.log"));
        fs::remove(ruta("Temporal", "Ejemplo.inp"));
        instalarSustitutos(c.guion);
        guion.vaciar();
        CalculoCumplimiento calc = calculo();
        EXPECT_EQ(calc.calcularObjeto(), c.calculado);
        EXPECT_EQ(calc.requisitosIncumplidos(), c.requisitos);
        EXPECT_EQ(textosMensajes(), c.mensajes);
        // The log the requirements window, the rating and its report read.
        EXPECT_EQ(fs::exists(ruta("Temporal", "Ejemplo.log")), c.calculado || c.requisitos);
        EXPECT_EQ(fs::exists(ruta("Temporal", "Ejemplo.inp")), c.requisitos);
    }
}
