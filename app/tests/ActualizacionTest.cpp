// The update server at start-up: when the next check is due, the date codes of the
// server's and the installed update, the history as the memo shows it, the control file
// that offers the support button, and the whole check against the tests' own server on
// 127.0.0.1 (present, missing, garbage, down, silent, oversized).
#include "app/FechaVisto.h"
#include "app/FicheroControl.h"
#include "app/ServidorActualizaciones.h"
#include "app/VistaFTP.h"
#include "common/prueba/DatosPrueba.h"
#include "platform/ContextoProceso.h"
#include "platform/PuertoUIGuion.h"
#include "platform/PuertoUIInstalado.h"
#include "platform/Rutas.h"
#include "platform/tests/ServidorHttpPrueba.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

namespace {

namespace fs = std::filesystem;
using prueba::ServidorHttpPrueba;

// The accented letters are single bytes written as hex escapes, because the messages are compared
// byte for byte. A hex escape swallows each hex digit that follows it, so the next letter must not
// be a to f, or the literal has to be split.
const std::string kSinConexion = "No hay conexi\xF3n con el servidor de actualizaciones";
const std::string kHistorialFalta = "No hay conexi\xF3n con el servidor. Por favor, int\xE9ntelo m\xE1s tarde";
// The tests place files on the server under this folder, yet hand ServidorActualizaciones the bare
// address. The request lists checked below therefore also prove that the class adds the folder
// itself.
const std::string kCarpeta = "/rer-er1/Zenda/";

// The unnamed stream closes at the end of the statement, so the text is on disk before the next
// line reads it. Binary mode keeps line ends as given, and an existing file is replaced.
void escribir(const std::string& ruta, const std::string& texto) { std::ofstream(ruta, std::ios::binary) << texto; }

// A missing file reads as an empty string, so it fails a comparison with expected text instead of
// stopping the test.
std::string leer(const std::string& ruta) {
    std::ifstream f(ruta, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

// The history window and the connection window as the view sees them: what the memo got
// and how often the window was shown.
struct FormularioGrabado : FormularioFTP {
    // Clearing empties the recorded memo too, so a test sees what the window would hold at the
    // end, not each line ever added.
    void limpiarHistorial() override { memo.clear(); }
    void anadirLineaHistorial(const std::string& linea) override { memo.push_back(linea); }
    void mostrarHistorial() override { ++mostrado; }
    void traerConexionAlFrente() override {}
    std::vector<std::string> memo;
    int mostrado = 0;
};

// The 500 ms limits keep the silent-server cases short. The 4096 bytes lie above the normal bodies
// and below the 5000-byte ones, so changing this limit can turn the oversized cases into ordinary
// downloads.
LimitesDescarga limitesCortos() {
    LimitesDescarga l;
    l.conexionMs = 500;
    l.totalMs = 500;
    l.tamanoMaximo = 4096;
    return l;
}

// A working folder (visto.vt, FechaActualizacion.txt), a TMP folder and the scripted port.
class Actualizacion : public ::testing::Test {
protected:
    // File names are appended straight to both paths, so each must end in a separator. The
    // temporary folder must exist before tmpVacio is called, since is_empty throws on a missing
    // path.
    void SetUp() override {
        trabajo = prueba::carpetaDeLaPrueba();
        tmp = trabajo + "Temporal/";
        fs::create_directories(tmp);
    }
    // Messages told so far.
    std::vector<std::string> mensajes() const {
        std::vector<std::string> textos;
        for (const auto& m : ui.dameMensajes()) textos.push_back(m.texto);
        return textos;
    }
    bool tmpVacio() const { return fs::is_empty(tmp); }

    std::string trabajo, tmp;
    ContextoProceso contexto;
    PuertoUIGuion ui;
    // Built from a reference to ui, so it must stay declared after it: members are constructed in
    // declaration order and destroyed in reverse.
    PuertoUIInstalado instalado{ui};
};

}  // namespace

// Each date is read, written back to the same text and moved to its next check, then tried through
// a real visto.vt. The due day itself still counts as recent; the check is pending from the day
// after.
TEST(FechaVisto, SiguienteComprobacionYCuandoToca) {
    struct Caso {
        std::string visto;
        FechaVisto siguiente, hoyNo, hoySi;
    };
    // The next check is the day plus four while that gives at most 28: 24/02 goes to 28/02. The
    // sums 29, 30 and 31 go to the first of the next month, even where the month has that day:
    // 26/03 gives 30 and becomes 01/04, and 25/02/2008 becomes 01/03 despite the leap year.
    const Caso casos[] = {
        {"10/03/2007", {14, 3, 2007}, {14, 3, 2007}, {15, 3, 2007}},
        {"26/03/2007", {1, 4, 2007}, {1, 4, 2007}, {2, 4, 2007}},
        {"27/12/2007", {1, 1, 2008}, {1, 1, 2008}, {2, 1, 2008}},
        {"24/02/2008", {28, 2, 2008}, {28, 2, 2008}, {29, 2, 2008}},
        {"25/02/2008", {1, 3, 2008}, {1, 3, 2008}, {2, 3, 2008}},
    };
    const std::string carpeta = prueba::temporal("visto/");
    fs::create_directories(carpeta);
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.visto);
        const std::optional<FechaVisto> visto = leerFechaVisto(c.visto);
        ASSERT_TRUE(visto);
        EXPECT_EQ(escribirFechaVisto(*visto), c.visto);
        EXPECT_EQ(escribirFechaVisto(siguienteComprobacion(*visto)), escribirFechaVisto(c.siguiente));
        escribir(carpeta + "visto.vt", c.visto);
        EXPECT_EQ(leerVisto(carpeta, c.hoyNo), EstadoVisto::reciente);
        EXPECT_EQ(leerVisto(carpeta, c.hoySi), EstadoVisto::pendiente);
        EXPECT_EQ(leerVisto(carpeta, *visto), EstadoVisto::reciente);
    }
    // With the file gone the state is sinFichero, kept apart from ilegible because the two lead to
    // opposite decisions: a missing file starts a check, an unreadable one does not.
    fs::remove(carpeta + "visto.vt");
    EXPECT_EQ(leerVisto(carpeta, {1, 1, 2007}), EstadoVisto::sinFichero);
}

TEST(FechaVisto, UnVistoIlegibleNoComprueba) {
    // A valid date has a two-digit day and month, a four-digit year, no sign or inner blank, and
    // exists in the calendar: 29/02/2007 fails because 2007 is no leap year.
    const char* textos[] = {"",           "   ",        "ab/03/2007", "10/03/07",   "31/02/2007", "29/02/2007",
                            "00/03/2007", "10/13/2007", "10/00/2007", "1/3/2007",   "-1/03/2007", "10/ 3/2007"};
    const std::string carpeta = prueba::temporal("ilegible/");
    fs::create_directories(carpeta);
    for (const char* t : textos) {
        SCOPED_TRACE(t);
        EXPECT_FALSE(leerFechaVisto(t));
        escribir(carpeta + "visto.vt", t);
        // The year 2030 is far past each date in the list, so a text wrongly taken for a date
        // would show up as pendiente.
        EXPECT_EQ(leerVisto(carpeta, {1, 1, 2030}), EstadoVisto::ilegible);
    }
    // The first word counts; a leap day exists in a leap year.
    EXPECT_TRUE(leerFechaVisto("29/02/2008 y algo"));
    // The file has to go first, since a folder cannot be created under the name of an existing
    // file.
    fs::remove(carpeta + "visto.vt");
    fs::create_directory(carpeta + "visto.vt");   // there, but no file to read
    EXPECT_EQ(leerVisto(carpeta, {1, 1, 2030}), EstadoVisto::ilegible);
}

TEST(VistaFTP, CodigosDeFecha) {
    struct Caso {
        std::string texto;
        std::optional<int> codigo;
    };
    // The code is year, then month, day and a last number in two digits each: 2007 3 27 1 gives
    // 2007032701. Blanks and line ends both separate, text after the fourth number is ignored, and
    // fewer than four numbers give no code.
    const Caso casos[] = {
        {"2007 3 27 1", 2007032701},
        {"2007 3 20 0", 2007032000},
        {"2007\n3\n27\n1\n", 2007032701},
        {"  2007 12 31 99 resto", 2007123199},
        {"2007 3 27", std::nullopt},
        {"", std::nullopt},
        {"<html>no encontrado</html>", std::nullopt},
        {"3000 1 1 1", std::nullopt},   // past a 32-bit integer
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.texto);
        EXPECT_EQ(codigoFecha(c.texto), c.codigo);
    }
    // With the year leading, codes compare as plain integers in date order: 2008010100 is above
    // 2007123199, although the older date has the larger month, day and last number.
    EXPECT_GT(*codigoFecha("2008 1 1 0"), *codigoFecha("2007 12 31 99"));
}

TEST(VistaFTP, HistorialEnLineasDe79) {
    const std::string x200(200, 'x');
    struct Caso {
        std::string texto;
        std::vector<std::string> lineas;
    };
    // A line holds at most 79 characters, so 200 split into 79, 79 and 42. A line end right after
    // 79 characters adds no empty line, nor does the one closing the text, but a blank line in the
    // middle is kept.
    const Caso casos[] = {
        {x200, {x200.substr(0, 79), x200.substr(79, 79), x200.substr(158)}},
        {x200 + "\ncorta\n", {x200.substr(0, 79), x200.substr(79, 79), x200.substr(158), "corta"}},
        {std::string(79, 'a') + "\nb", {std::string(79, 'a'), "b"}},
        {std::string(80, 'a'), {std::string(79, 'a'), "a"}},
        {"uno\n\ntres", {"uno", "", "tres"}},
        {"", {}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.texto.substr(0, 20));
        EXPECT_EQ(partirHistorial(c.texto), c.lineas);
    }
    // 100005 line ends would make that many empty lines; the split stops at 100000, which bounds
    // what a huge history can put in the memo.
    const std::vector<std::string> muchas = partirHistorial(std::string(100005, '\n'));
    EXPECT_EQ(muchas.size(), 100000u);
    EXPECT_EQ(partirHistorial(x200)[2].size(), 42u);
}

TEST(FicheroControl, SoloTrueExacto) {
    struct Caso {
        std::string bytes;
        bool soporte;
    };
    // Bytes 0xFF are skipped and 0x1A ends the text, so what follows it does not count. A trailing
    // line end does count and refuses the support. The literal is split after \x1A because the b
    // of "basura" would otherwise be read as part of the escape.
    const Caso casos[] = {
        {"true", true},   {"true\n", false},  {"true\r\n", false}, {"TRUE", false}, {"", false},
        {" true", false}, {"\xFFtr\xFFue\xFF", true}, {"true\x1A" "basura", true}, {"false", false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.bytes);
        EXPECT_EQ(esControlConSoporte(c.bytes), c.soporte);
    }
}

TEST_F(Actualizacion, ElServidorEsUnAjusteDelArbolInstalado) {
    // delPrograma takes no argument: it finds registry.ini through this shared folder setting, and
    // reads it anew on each call, as the three stages of this test need.
    ponCarpetaPrograma(trabajo);
    EXPECT_FALSE(ServidorActualizaciones::delPrograma().configurado());   // no registry.ini
    escribir(trabajo + "registry.ini", "[HKEY_LOCAL_MACHINE\\SOFTWARE\\Orvane\\ZENDA]\nApp=\n");
    EXPECT_FALSE(ServidorActualizaciones::delPrograma().configurado());   // no value
    escribir(trabajo + "registry.ini",
             "[HKEY_LOCAL_MACHINE\\SOFTWARE\\Orvane\\ZENDA]\nServidorActualizaciones=http://127.0.0.1:9/\n");
    const ServidorActualizaciones servidor = ServidorActualizaciones::delPrograma();
    // The shared folder is reset before the checks, so the setting does not outlast the reading;
    // servidor keeps the address it has read.
    ponCarpetaPrograma("");
    EXPECT_TRUE(servidor.configurado());
    // The closing slash of the setting is dropped, so that a path starting with a slash can be
    // appended.
    EXPECT_EQ(servidor.dameDireccion(), "http://127.0.0.1:9");
    // Without a server nothing is asked of the network.
    EXPECT_EQ(ServidorActualizaciones().descargar("ControlF.txt", tmp + "f"), ResultadoDescarga::direccionNoValida);
}

TEST_F(Actualizacion, FicheroControlContraElServidor) {
    struct Caso {
        std::string nombre;
        std::optional<ServidorHttpPrueba::Respuesta> respuesta;   // none: the file is missing
        bool caido;
        ResultadoControl resultado;
        bool avisa;
    };
    using R = ServidorHttpPrueba::Respuesta;
    using M = ServidorHttpPrueba::Modo;
    // A complete answer counts as downloaded even when it is an error or the file is absent; it
    // merely gives no support, and a 500 whose body says "true" gives none either. Without a
    // complete answer, or with 5000 bytes against the limit of 4096, the download fails and the
    // user is told.
    const Caso casos[] = {
        {"presente", R{200, "true", M::normal}, false, {true, true}, false},
        {"con fin de linea", R{200, "true\r\n", M::normal}, false, {true, false}, false},
        {"basura", R{200, "\x01\x02<html>", M::normal}, false, {true, false}, false},
        {"vacio", R{200, "", M::normal}, false, {true, false}, false},
        {"ausente", std::nullopt, false, {true, false}, false},
        {"error del servidor", R{500, "true", M::normal}, false, {true, false}, false},
        {"servidor caido", std::nullopt, true, {false, false}, true},
        {"mudo", R{200, "", M::mudo}, false, {false, false}, true},
        {"cortado", R{200, "true", M::truncada}, false, {false, false}, true},
        {"demasiado grande", R{200, std::string(5000, 't'), M::sinLongitud}, false, {false, false}, true},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        ui.vaciar();
        // A new server for each case, so its request list starts empty and no file of the previous
        // case is left on it.
        ServidorHttpPrueba http;
        if (c.respuesta) http.poner(kCarpeta + "ControlF.txt", *c.respuesta);
        const ServidorActualizaciones servidor(c.caido ? ServidorHttpPrueba::direccionSinServidor() : http.direccion(),
                                               limitesCortos());
        const ResultadoControl r = descargarFicheroControl(servidor, tmp);
        EXPECT_EQ(r.descargado, c.resultado.descargado);
        EXPECT_EQ(r.accesoSoporte, c.resultado.accesoSoporte);
        EXPECT_EQ(mensajes(), c.avisa ? std::vector<std::string>{kSinConexion} : std::vector<std::string>{});
        EXPECT_TRUE(tmpVacio()) << "fichAux.txt or a temporary file left";
        if (!c.caido) {
            // Exactly one request: neither an error nor a silent server leads to a second try. The
            // server that is down is left out, because there the request goes to another address.
            EXPECT_EQ(http.peticiones(), std::vector<std::string>{kCarpeta + "ControlF.txt"});
        }
    }
}

TEST_F(Actualizacion, AvisoConHistorialContraElServidor) {
    const std::string x200(200, 'h');
    struct Caso {
        std::string nombre;
        std::optional<std::string> local;        // FechaActualizacion.txt; none: missing
        std::optional<std::string> historial;    // none: missing on the server
        int mostrado;
        std::vector<std::string> memo;
    };
    // The server's code is 2007032701. The history appears when the installed code is lower, such
    // as 2007032000, or when it is missing or unreadable; an equal or later one shows nothing. If
    // the history itself is absent, the window still opens, with the notice as its one line.
    const Caso casos[] = {
        {"misma fecha", "2007 3 27 1", x200, 0, {}},
        {"servidor posterior", "2007 3 20 0", x200 + "\nfin\n", 1, {x200.substr(0, 79), x200.substr(79, 79), x200.substr(158), "fin"}},
        {"sin fecha instalada", std::nullopt, "linea", 1, {"linea"}},
        {"fecha instalada ilegible", "nada", "linea", 1, {"linea"}},
        {"instalada posterior", "2008 1 1 0", "linea", 0, {}},
        {"historial ausente", "2007 3 20 0", std::nullopt, 1, {kHistorialFalta}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        ui.vaciar();
        ServidorHttpPrueba http;
        http.poner(kCarpeta + "FechaActualizacion.txt", "2007 3 27 1");
        if (c.historial) http.poner(kCarpeta + "HistorialDeCambiosZenda.txt", *c.historial);
        // Removed first, or the case without an installed date would find the file written by the
        // case before it.
        fs::remove(trabajo + "FechaActualizacion.txt");
        if (c.local) escribir(trabajo + "FechaActualizacion.txt", *c.local);
        const ServidorActualizaciones servidor(http.direccion(), limitesCortos());
        FormularioGrabado formulario;
        VistaFTP vista(servidor, formulario, trabajo, tmp);
        vista.comprobarFecha();
        EXPECT_EQ(formulario.mostrado, c.mostrado);
        EXPECT_EQ(formulario.memo, c.memo);
        // Even the missing history is told inside the memo, not as a message.
        EXPECT_EQ(mensajes(), std::vector<std::string>{});
        EXPECT_TRUE(tmpVacio()) << "the temporary copy was not deleted";
    }
}

TEST_F(Actualizacion, FechaDelServidorQueFalla) {
    using R = ServidorHttpPrueba::Respuesta;
    using M = ServidorHttpPrueba::Modo;
    struct Caso {
        std::string nombre;
        std::optional<R> fecha;
        bool caido;
    };
    // Unlike the control file, an absent date file is a failure the user is told about. The cut
    // and the oversized bodies both begin with a valid date, so they prove that an incomplete or
    // overlong download is refused before its text is used.
    const Caso casos[] = {
        {"ausente", std::nullopt, false},
        {"basura", R{200, "<html>", M::normal}, false},
        {"caido", std::nullopt, true},
        {"mudo", R{200, "", M::mudo}, false},
        {"cortada", R{200, "2007 3 27 1", M::truncada}, false},
        {"demasiado grande", R{200, "2007 3 27 1" + std::string(5000, ' '), M::normal}, false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        ui.vaciar();
        ServidorHttpPrueba http;
        if (c.fecha) http.poner(kCarpeta + "FechaActualizacion.txt", *c.fecha);
        // The history is available in each case, so a window that stays closed is due to the date
        // alone.
        http.poner(kCarpeta + "HistorialDeCambiosZenda.txt", "linea");
        const ServidorActualizaciones servidor(c.caido ? ServidorHttpPrueba::direccionSinServidor() : http.direccion(),
                                               limitesCortos());
        FormularioGrabado formulario;
        VistaFTP vista(servidor, formulario, trabajo, tmp);
        vista.comprobarFecha();
        EXPECT_EQ(formulario.mostrado, 0);
        EXPECT_EQ(mensajes(), std::vector<std::string>{kSinConexion});
        EXPECT_TRUE(tmpVacio());
    }
}

// visto.vt decides whether the server is asked at all; it moves only when a check ran,
// whatever its outcome.
TEST_F(Actualizacion, VistoDecideSiSePregunta) {
    struct Caso {
        std::optional<std::string> visto;
        FechaVisto hoy;
        bool comprueba;
        std::string vistoDespues;
    };
    // From 10/03/2007 the check is due on the 14th, so it runs on the 15th. A check that runs
    // stores today's date with leading zeros, though the server has no files; an unreadable
    // visto.vt is left as it is and blocks the check even in 2030.
    const Caso casos[] = {
        {std::nullopt, {15, 3, 2007}, true, "15/03/2007"},
        {"10/03/2007", {14, 3, 2007}, false, "10/03/2007"},
        {"10/03/2007", {15, 3, 2007}, true, "15/03/2007"},
        {"27/12/2007", {2, 1, 2008}, true, "02/01/2008"},
        {"basura", {2, 1, 2030}, false, "basura"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.visto.value_or("(ninguno)") + " " + escribirFechaVisto(c.hoy));
        ui.vaciar();
        fs::remove(trabajo + "visto.vt");
        if (c.visto) escribir(trabajo + "visto.vt", *c.visto);
        ServidorHttpPrueba http;   // holds no files: a check that runs is told so
        const ServidorActualizaciones servidor(http.direccion(), limitesCortos());
        FormularioGrabado formulario;
        VistaFTP vista(servidor, formulario, trabajo, tmp);
        EXPECT_EQ(comprobarActualizacion(vista, c.hoy), c.comprueba);
        // One request and one message at most: once the date file fails, the history is not asked
        // for.
        EXPECT_EQ(http.peticiones().size(), c.comprueba ? 1u : 0u);
        EXPECT_EQ(mensajes().size(), c.comprueba ? 1u : 0u);
        EXPECT_EQ(leer(trabajo + "visto.vt"), c.vistoDespues);
    }
}
