// The folder table from config.ini and the registry reader behind the install folders.
#include "common/Directorios.h"
#include "common/Error.h"
#include "common/Idioma.h"
#include "common/Registro.h"
#include "platform/ErrorFichero.h"
#include "platform/PuertoUIGuion.h"
#include "common/prueba/ContextoDelCaso.h"
#include "platform/ContextoProceso.h"
#include "platform/PuertoUIInstalado.h"
#include "platform/RegistroIni.h"
#include "platform/Rutas.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;

namespace {

// Gives each test its own folder, named after the test, and a scripted user interface that records
// messages instead of showing them. The order of the members matters: they are destroyed in
// reverse, so instalado, which refers to ui, goes before it, and so does the context.
class DirectoriosTest : public ::testing::Test {
protected:
    void SetUp() override {
        raiz = (fs::path(ZENDA_TEST_TMP) / "directorios" /
                ::testing::UnitTest::GetInstance()->current_test_info()->name()).string();
        // Files left by an earlier run would change what the test finds, for instance where
        // config.ini has to be missing.
        fs::remove_all(raiz);
        fs::create_directories(raiz);
        // The expected paths are built by plain concatenation, so raiz must end in a slash.
        raiz += "/";
    }

    // Creates the folders in nombre as needed and replaces a file that is already there. Binary
    // mode keeps CR LF and null bytes exactly as given.
    void escribir(const std::string& nombre, const std::string& contenido) {
        fs::create_directories(fs::path(raiz + nombre).parent_path());
        std::ofstream(raiz + nombre, std::ios::binary) << contenido;
    }

    // Ties a set of options to the test folder and switches off the two effects that reach outside
    // it, changing the current folder and reading the registry. Tests that need either one set it
    // themselves.
    OpcionesDirectorios opciones(OpcionesDirectorios o = OpcionesDirectorios::programa()) {
        o.carpeta = raiz;
        o.cambiarCarpetaActual = false;
        o.leerRegistro = false;
        return o;
    }

    std::string raiz;
    PuertoUIGuion ui;
    ContextoProceso contexto;   // everything the test makes, deleted after it
    PuertoUIInstalado instalado{ui};
};

}  // namespace

TEST_F(DirectoriosTest, RutasDeCadaClave) {
    escribir("config.ini",
             "PER = Perfiles\\\nMET = Meteo\\\nTMP = \"Temporal 1\\\"\nRES = Resultados/\n"
             "LIB = Librerias\\\nEXE = .\\\nDAT = Datos\\\nIMG = Imagenes\\\nDOC = /var/docs/\n"
             "PLA = Planos\\Sub\\\nOTRA = Desconocida\\\nFOT = \"\"\n");
    const Directorios d(opciones());
    struct Caso {
        std::string ruta;
        std::string esperada;
    };
    const Caso casos[] = {
        {d.dameRutaLIB("Defectos.inp"), raiz + "Librerias/Defectos.inp"},
        {d.dameRutaTMP("Error.log"), raiz + "Temporal 1/Error.log"},
        {d.dameRutaRES("newbdl.res"), raiz + "Resultados/newbdl.res"},
        {d.dameRutaMET("zona.met"), raiz + "Meteo/zona.met"},
        {d.dameRutaDAT("NewBDL.inp"), raiz + "Datos/NewBDL.inp"},
        {d.dameRutaIMG("a.bmp"), raiz + "Imagenes/a.bmp"},
        {d.dameRutaPLA("p1.dxf"), raiz + "Planos/Sub/p1.dxf"},
        {d.dameRutaEXE("HOLVA"), raiz + "./HOLVA"},
        // Absolute folders stand alone.
        {d.dameRutaDOC("informe.pdf"), "/var/docs/informe.pdf"},
        // An empty name gives the folder itself.
        {d.dameRutaLIB(""), raiz + "Librerias/"},
        // Keys that are missing, empty or unknown to this program: the program folder.
        {d.dameRuta("FOT", "f.jpg"), raiz + "f.jpg"},
        {d.dameRuta("BIN", "b"), raiz + "b"},
        {d.dameRuta("OTRA", "x"), raiz + "x"},
        {d.rutaAuxiliar("dia.txt"), raiz + "dia.txt"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.esperada);
        EXPECT_EQ(c.ruta, c.esperada);
    }
    // dameCarpeta gives the folder as configured, with its slashes turned but without the base
    // folder in front.
    EXPECT_EQ(d.dameCarpeta("PER"), "Perfiles/");
    // Unknown keys and empty values are not errors, so the user is told nothing.
    EXPECT_EQ(ui.numeroMensajes(), 0u);
}

TEST_F(DirectoriosTest, ClavesConComillasBlancosYPosicion) {
    struct Caso {
        const char* config;
        const char* clave;
        const char* carpeta;
    };
    const Caso casos[] = {
        // A key at the very first byte is found.
        {"LIB = Lib\\\n", "LIB", "Lib/"},
        // An unquoted value is cut at the blank; a quoted one keeps it.
        {"$\nTMP = Temporal 1\\\n", "TMP", "Temporal"},
        {"$\nTMP = \"Temporal 1\\\"\n", "TMP", "Temporal 1/"},
        // Quoted and unquoted give the same folder.
        {"$\nDAT = \"DAT\\\"\n", "DAT", "DAT/"},
        {"$\nDAT = DAT\\\n", "DAT", "DAT/"},
        // Blanks and CR LF around the '=' do not matter; keys may come in any order.
        {"$\r\n   RES    =    R\\   \r\nLIB=L\\\r\n", "RES", "R/"},
        // A longer word holding the key is not the key.
        {"$\nDATOS = X\\\nDAT = Y\\\n", "DAT", "Y/"},
        // Other keywords are ignored.
        {"$\nFOO = a\\\nBAR = \"b c\"\nLIB = L\\\n", "LIB", "L/"},
        {"$\nFOO = a\\\n", "LIB", ""},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.config);
        // The file is rewritten for each case, and a new Directorios reads it, so no folder
        // carries over from the case before.
        escribir("config.ini", c.config);
        const Directorios d(opciones());
        EXPECT_EQ(d.dameCarpeta(c.clave), c.carpeta);
    }
    // A key that is absent gives an empty folder and no message, unlike the damaged files in
    // ConfiguracionRota.
    EXPECT_EQ(ui.numeroMensajes(), 0u);
}

// The spelling found on disk wins over the one in config.ini and over the one asked for: LIBRERIAS
// and defectos.inp come back as librerias/Defectos.INP. The configuration file itself is also
// found under another case.
TEST_F(DirectoriosTest, NombresSinDistinguirMayusculas) {
    escribir("librerias/Defectos.INP", "x");
    escribir("Config.INI", "$\nLIB = LIBRERIAS\\\n");
    const Directorios d(opciones());
    EXPECT_EQ(d.dameRutaLIB("defectos.inp"), raiz + "librerias/Defectos.INP");
    // A file that does not exist yet keeps the spelling given.
    EXPECT_EQ(d.dameRutaLIB("Nuevo.bdc"), raiz + "librerias/Nuevo.bdc");
}

TEST_F(DirectoriosTest, CadaRutaEsIndependiente) {
    escribir("config.ini", "$\nLIB = L\\\nRES = R\\\n");
    const Directorios d(opciones());
    const std::string a = d.dameRutaLIB("a");
    const std::string b = d.dameRutaRES("b");
    EXPECT_EQ(a, raiz + "L/a");
    EXPECT_EQ(b, raiz + "R/b");
}

TEST_F(DirectoriosTest, NombreDemasiadoLargo) {
    escribir("config.ini", "$\nLIB = L\\\n");
    const Directorios d(opciones());
    try {
        // The name alone has 5000 characters, so the limit is passed whatever the length of the
        // test folder.
        d.dameRutaLIB(std::string(5000, 'a'));
        // FAIL records the failure and returns from the test; it throws nothing, so the catch
        // below does not see it.
        FAIL() << "se esperaba ErrorFichero";
    } catch (const ErrorFichero& e) {
        EXPECT_NE(std::string(e.what()).find("demasiado largo"), std::string::npos);
    }
}

TEST_F(DirectoriosTest, ConfiguracionQueFalta) {
    for (signed char lengua : {0, 1}) {
        SCOPED_TRACE(lengua);
        dameIdioma()->ponCodigoIdioma(lengua);
        // The recorder outlives the loop, so it is emptied for each language; otherwise the count
        // of 1 below would fail on the second turn.
        ui.vaciar();
        try {
            Directorios d(opciones());
            FAIL() << "se esperaba ErrorConfiguracion";
        } catch (const ErrorConfiguracion& e) {
            // The exception carries the full path of the file, while its text is the same one the
            // user sees.
            EXPECT_EQ(e.dameFichero(), raiz + "config.ini");
            EXPECT_STREQ(e.what(), "El fichero de configuraci\xF3n no existe, el programa no se puede ejecutar.\n");
        }
        // Message 60 is shown in Spanish in every language (it has no English text).
        ASSERT_EQ(ui.numeroMensajes(), 1u);
        EXPECT_EQ(ui.ultimoMensaje().texto, "El fichero de configuraci\xF3n no existe, el programa no se puede ejecutar.\n");
        EXPECT_EQ(ui.ultimoMensaje().titulo, "Error");
        EXPECT_EQ(ui.ultimoMensaje().icono, PuertoUI::Icono::error);
    }
}

// Each case breaks one rule of the format: a quote must close on its line, a value must stand on
// the line of its key and have a bounded length, and null bytes are not allowed. The null bytes
// case passes an explicit length, because a plain literal would end at the first zero.
TEST_F(DirectoriosTest, ConfiguracionRota) {
    struct Caso {
        const char* nombre;
        std::string config;
    };
    const Caso casos[] = {
        {"comillas sin cerrar", "$\nTMP = \"Temporal\\\nLIB = L\\\n"},
        {"valor en la linea siguiente", "$\nTMP =\nTemporal\\\n"},
        {"valor vacio al final", "$\nLIB = L\\\nTMP ="},
        {"valor demasiado largo", "$\nTMP = " + std::string(3000, 'x') + "\\\n"},
        {"bytes nulos", std::string("$\nTMP = T\\\n\0\0\0LIB = L\\\n", 20)},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        escribir("config.ini", c.config);
        ui.vaciar();
        EXPECT_THROW(Directorios d(opciones()), ErrorConfiguracion);
        // The error is reported twice over, once as a message to the user and once as the
        // exception, but the user must see it exactly once.
        ASSERT_EQ(ui.numeroMensajes(), 1u);
        EXPECT_EQ(ui.ultimoMensaje().texto, "El fichero " + raiz + "config.ini est\xE1 corrupto.\n");
        EXPECT_EQ(ui.ultimoMensaje().titulo, "Error");
    }
}

TEST_F(DirectoriosTest, ConfiguracionIlegible) {
    // The name exists but cannot be opened as a file, so the message differs from the one for a
    // missing config.ini.
    fs::create_directories(raiz + "config.ini");   // a folder where the file should be
    EXPECT_THROW(Directorios d(opciones()), ErrorConfiguracion);
    ASSERT_EQ(ui.numeroMensajes(), 1u);
    EXPECT_EQ(ui.ultimoMensaje().texto, "No se puede abrir el fichero: " + raiz + "config.ini.\n");
}

// The bytes come from a generator with a fixed seed, so each run tests the same file and a failure
// can be repeated. The unsigned arithmetic wraps around by definition.
TEST_F(DirectoriosTest, BinarioAleatorioNoRompeNada) {
    std::string basura;
    unsigned x = 12345;
    for (int i = 0; i < 200000; ++i) {
        x = x * 1103515245u + 12345u;
        char c = static_cast<char>((x >> 16) & 0xFF);
        // Null bytes are replaced because they count as damage on their own, which
        // ConfiguracionRota covers.
        basura += c == '\0' ? '\x01' : c;
    }
    escribir("config.ini", basura);
    // Either the keys are not there (folders empty) or a value is no folder: never a crash.
    try {
        const Directorios d(opciones());
        // The message count must agree with the outcome: none when construction succeeds, one when
        // it throws.
        EXPECT_EQ(ui.numeroMensajes(), 0u);
    } catch (const ErrorConfiguracion&) {
        EXPECT_EQ(ui.numeroMensajes(), 1u);
    }
}

TEST_F(DirectoriosTest, SingletonReintentaTrasElError) {
    // The options are stored first because dameDirectorios takes no arguments and builds its
    // object from them.
    ponOpcionesDirectorios(opciones());
    // A failed construction must leave nothing behind. Once the file exists, the next call builds
    // the object, and later calls return that same one.
    EXPECT_THROW(dameDirectorios(), ErrorConfiguracion);
    escribir("config.ini", "$\nTMP = T\\\n");
    Directorios* d = dameDirectorios();
    EXPECT_EQ(d, dameDirectorios());
    EXPECT_EQ(d->dameRutaTMP("x"), raiz + "T/x");
}

TEST_F(DirectoriosTest, OpcionesDelMotor) {
    escribir("config.ini", "$\nPLA = Planos\\\nDAT = D\\\nEXE = E\\\n");
    // The engine has its own set of keys, so DAT and EXE are read from the same config.ini while
    // PLA is passed over.
    const Directorios d(opciones(OpcionesDirectorios::motor()));
    EXPECT_EQ(d.dameRutaDAT("b.inp"), raiz + "D/b.inp");
    EXPECT_EQ(d.dameRutaEXE("x"), raiz + "E/x");
    // The engine reads no PLA key.
    EXPECT_EQ(d.dameRutaPLA("p"), raiz + "p");

    // A missing config.ini is told to no one: the engine writes it to Error.log.
    fs::remove(raiz + "config.ini");
    try {
        Directorios d2(opciones(OpcionesDirectorios::motor()));
        FAIL();
    } catch (const ErrorConfiguracion& e) {
        EXPECT_STREQ(e.what(), "El fichero de configuraci\xF3n no existe, el programa no se puede ejecutar.\n");
    }
    // The exception is then the only report of the error, so whoever creates the object with these
    // options has to catch it.
    EXPECT_EQ(ui.numeroMensajes(), 0u);
}

// No folder is given in the options, so the base is the current folder at the moment of
// construction. It is kept as an absolute path, and the paths still hold after the current folder
// has been put back.
TEST_F(DirectoriosTest, OpcionesDelGeneradorDesdeLaCarpetaActual) {
    escribir("config.ini", "$\nRES = R\\\nLIB = L\\\n");
    const fs::path antes = fs::current_path();
    fs::current_path(raiz);
    OpcionesDirectorios o = OpcionesDirectorios::generador();
    o.leerRegistro = false;
    const Directorios d(o);
    fs::current_path(antes);
    // The test folder may contain links or dots, so its canonical form is what compares equal to
    // the stored base.
    EXPECT_EQ(d.dameCarpetaBase(), fs::canonical(raiz).string() + "/");
    EXPECT_EQ(d.dameCarpeta("STV"), "R/");   // STV falls back to RES
    EXPECT_EQ(d.dameRutaLIB("t.dat"), d.dameCarpetaBase() + "L/t.dat");
}

// Here the base comes from ponCarpetaPrograma, and the options leave the change of current folder
// switched on. The constructor must move the process into the program folder.
TEST_F(DirectoriosTest, CarpetaDelProgramaYCarpetaActual) {
    escribir("config.ini", "$\nLIB = L\\\n");
    ponCarpetaPrograma(raiz);
    // The current folder belongs to the whole process. It is saved here, read again after
    // construction, and restored before the checks so that a failing one cannot leave later tests
    // elsewhere.
    const fs::path antes = fs::current_path();
    OpcionesDirectorios o = OpcionesDirectorios::programa();
    o.leerRegistro = false;
    const Directorios d(o);
    const fs::path despues = fs::current_path();
    fs::current_path(antes);
    EXPECT_EQ(d.dameRutaLIB("a"), raiz + "L/a");
    EXPECT_EQ(fs::canonical(despues), fs::canonical(raiz));
}

TEST_F(DirectoriosTest, RutasDeInstalacionDesdeElRegistro) {
    escribir("config.ini", "$\nLIB = L\\\n");
    escribir("registry.ini",
             "[HKEY_LOCAL_MACHINE\\SOFTWARE\\Orvane\\VASTRON]\nApp=C:\\Vastron\\\n"
             "[HKEY_LOCAL_MACHINE\\SOFTWARE\\Orvane\\ZENDA]\nApp=/opt/zenda/\n");
    // The reader looks for registry.ini in the program folder, so the folder has to be set before
    // the registry is first used.
    ponCarpetaPrograma(raiz);
    OpcionesDirectorios o = opciones();
    o.leerRegistro = true;
    const Directorios d(o);
    EXPECT_EQ(d.dameCarpetaInstalacion("VASTRON"), "C:\\Vastron\\");
    // The main program is asked for as VELM, but its registry key is ZENDA. A program that is not
    // listed gives an empty folder.
    EXPECT_EQ(d.dameCarpetaInstalacion("VELM"), "/opt/zenda/");
    EXPECT_EQ(d.dameCarpetaInstalacion("ZJ"), "");
    // The installation folder comes back as the registry spells it, and only the built path has
    // its backslashes turned into slashes.
    EXPECT_EQ(d.dameRutaVastron("VASTRON.exe"), "C:/Vastron/VASTRON.exe");

    // Not installed: the name alone (the registry is read once per process context).
    escribir("registry.ini", "");
    // A second context stands for a new process with its own registry reader. Rewriting the file
    // alone would change nothing, as the first reader has already read it. The lambda sets the
    // program folder again for the new context.
    const prueba::ContextoDelCaso otroProceso(ui, [this] { ponCarpetaPrograma(raiz); });
    const Directorios d2(o);
    EXPECT_EQ(d2.dameRutaVastron("VASTRON.exe"), "VASTRON.exe");
}

// The registry is read once; what changes in it afterwards is seen only once the reader
// is freed.
TEST_F(DirectoriosTest, LiberarRegistroLoLeeOtraVez) {
    escribir("registry.ini", "[HKEY_LOCAL_MACHINE\\SOFTWARE\\Orvane\\ZENDA]\nApp=/opt/zenda/\n");
    ponCarpetaPrograma(raiz);
    // The text starts as "sin leer" so that an empty result proves the reader wrote it.
    auto rutaZenda = [] {
        std::string ruta = "sin leer";
        dameRegistro()->dameRuta("VELM", ruta);
        return ruta;
    };
    EXPECT_EQ(rutaZenda(), "/opt/zenda/");
    escribir("registry.ini", "");
    // The file is already empty here, but the values read the first time still answer.
    EXPECT_EQ(rutaZenda(), "/opt/zenda/");
    liberarRegistro();
    EXPECT_EQ(rutaZenda(), "");
}

namespace {

struct RegistroTest : ::testing::Test {
    // Each call overwrites the same file in the test folder and returns a reader made for it, so a
    // test can state the registry it needs as plain text.
    RegistroIni ini(const std::string& texto) {
        const std::string ruta = std::string(ZENDA_TEST_TMP) + "/registry_prueba.ini";
        std::ofstream(ruta, std::ios::binary) << texto;
        return RegistroIni(ruta);
    }
    PuertoUIGuion ui;
    ContextoProceso contexto;   // everything the test makes, deleted after it
    PuertoUIInstalado instalado{ui};
};

}  // namespace

// Being installed depends on the subkey alone, and App only supplies the folder, so VASTRON is
// installed with an empty path. Names are compared with their case, and the maker's key must match
// too.
TEST_F(RegistroTest, ProgramasInstalados) {
    const Registro r(ini("; pruebas\n"
                         "[HKEY_LOCAL_MACHINE\\SOFTWARE\\Orvane\\ZENDA]\nApp=/opt/zenda/\n"
                         "[HKEY_LOCAL_MACHINE\\SOFTWARE\\Orvane\\VASTRON]\n"
                         "[HKEY_LOCAL_MACHINE\\SOFTWARE\\Orvane\\movrel]\nApp=/opt/movrel/\n"
                         "[HKEY_LOCAL_MACHINE\\SOFTWARE\\Otro\\ZJ]\nApp=/opt/zj/\n"));
    struct Caso {
        const char* clave;
        unsigned char instalado;
        const char* ruta;
    };
    const Caso casos[] = {
        {"VELM", 1, "/opt/zenda/"},
        {"VASTRON", 1, ""},   // a subkey without App: installed, no folder
        {"Movrel", 0, ""},    // spelled in lower case: not recognised
        {"ZJ", 0, ""},        // under another maker
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.clave);
        // 7 is neither of the two answers, so a flag left unwritten shows up. This local hides the
        // fixture member of the same name.
        unsigned char instalado = 7;
        std::string ruta = "sin tocar";
        r.estaInstalado(c.clave, instalado);
        r.dameRuta(c.clave, ruta);
        EXPECT_EQ(instalado, c.instalado);
        // For a program the reader knows, the path is written even when it is not installed: "sin
        // tocar" becomes empty.
        EXPECT_EQ(ruta, c.ruta);
    }
    // Other keys leave the outputs as they were; the main program is asked for as VELM.
    unsigned char instalado = 7;
    std::string ruta = "sin tocar";
    r.estaInstalado("ZENDA", instalado);
    r.dameRuta("ZENDA", ruta);
    EXPECT_EQ(instalado, 7);
    EXPECT_EQ(ruta, "sin tocar");
}

// A missing registry.ini is a normal state, not an error: nothing is installed and no message
// appears. The folder is cleared first so that no file from an earlier run is read.
TEST_F(RegistroTest, SinFicheroNadaInstalado) {
    const std::string carpeta = std::string(ZENDA_TEST_TMP) + "/sinregistro/";
    fs::remove_all(carpeta);
    fs::create_directories(carpeta);
    ponCarpetaPrograma(carpeta);
    const Registro r;
    unsigned char instalado = 7;
    r.estaInstalado("VELM", instalado);
    EXPECT_EQ(instalado, 0);
    EXPECT_EQ(ui.numeroMensajes(), 0u);
}

TEST_F(RegistroTest, FicheroIlegibleSeAvisa) {
    const std::string carpeta = std::string(ZENDA_TEST_TMP) + "/registroilegible/";
    fs::remove_all(carpeta);
    // A folder with the file's name exists but cannot be read as a file. The user is told once and
    // the program goes on as if nothing were installed; nothing is thrown.
    fs::create_directories(carpeta + "registry.ini");
    ponCarpetaPrograma(carpeta);
    const Registro r;
    unsigned char instalado = 7;
    r.estaInstalado("VASTRON", instalado);
    EXPECT_EQ(instalado, 0);
    ASSERT_EQ(ui.numeroMensajes(), 1u);
    // rfind with position 0 can match only at the start, so this tests the beginning of the
    // message and leaves the path open.
    EXPECT_EQ(ui.ultimoMensaje().texto.rfind("No se puede abrir el fichero: ", 0), 0u);
}

// The config.ini and registry.ini the runnable tree ships with.
TEST_F(DirectoriosTest, FicherosDelArbolEjecutable) {
    const fs::path datos = fs::path(ZENDA_TEST_DATA) / ".." / ".." / ".." / "data";
    fs::copy_file(datos / "config.ini", raiz + "config.ini");
    fs::copy_file(datos / "registry.ini", raiz + "registry.ini");
    // Registry reading stays switched on in this test, so the copied registry.ini must be found
    // through the program folder.
    ponCarpetaPrograma(raiz);
    OpcionesDirectorios o = OpcionesDirectorios::programa();
    o.cambiarCarpetaActual = false;
    const Directorios d(o);
    for (const std::string clave : {"PER", "MET", "TMP", "RES", "LIB", "EXE", "DAT", "IMG", "FOT", "DOC", "BIN", "IMT", "PLA"}) {
        SCOPED_TRACE(clave);
        const std::string carpeta = d.dameCarpeta(clave);
        // Stops here on an empty folder, since front and back below need at least one character.
        ASSERT_FALSE(carpeta.empty());
        // The shipped folders must be relative and end in a slash, so that the tree works wherever
        // it is copied.
        EXPECT_NE(carpeta.front(), '/');
        EXPECT_EQ(carpeta.back(), '/');
        EXPECT_EQ(d.dameRuta(clave, "x").rfind(raiz, 0), 0u);
    }
    EXPECT_EQ(d.dameRutaTMP("ZudiVur.log"), raiz + "Temporal/ZudiVur.log");

    // The lambda adjusts the generator's options in place, so that g can be const like d.
    const Directorios g([&] {
        OpcionesDirectorios og = OpcionesDirectorios::generador();
        og.carpeta = raiz;
        return og;
    }());
    EXPECT_EQ(g.dameCarpeta("STV"), "Resultados/");

    unsigned char instalado = 7;
    dameRegistro()->estaInstalado("VELM", instalado);
    // The shipped registry lists the main program but not VASTRON, so the path to VASTRON.exe
    // below is the bare name.
    EXPECT_EQ(instalado, 1);
    dameRegistro()->estaInstalado("VASTRON", instalado);
    EXPECT_EQ(instalado, 0);
    EXPECT_EQ(d.dameRutaVastron("VASTRON.exe"), "VASTRON.exe");
    EXPECT_EQ(ui.numeroMensajes(), 0u);
}
