// The update check of the main window at start-up against the tests' own server on
// 127.0.0.1: the support button, the history window when the server's update is later,
// and start-up going on when the server is silent, down or absent.
#include "zendamain/qt/TFormularioConexion.h"
#include "zendamain/qt/TforAcercaDe.h"
#include "zendamain/qt/TforVentanaPrincipal.h"
#include "zendamain/qt/tests/VentanaPrincipalPrueba.h"
#include "app/tests/EntornoApp.h"
#include "platform/qt/tests/AplicacionPruebas.h"
#include "platform/tests/ServidorHttpPrueba.h"

#include <QPlainTextEdit>
#include <QPushButton>

#include <chrono>

namespace {

namespace fs = std::filesystem;
using prueba::ServidorHttpPrueba;

// Used both to place the served files and to spell the expected requests. The window is given just
// the server's address, so the folder in a request comes from its own code, and a change there
// shows up here.
const std::string kCarpeta = "/rer-er1/Zenda/";
// Written in Latin-1 bytes, since the message texts are compared byte for byte.
const std::string kSinConexion = "No hay conexi\xF3n con el servidor de actualizaciones";

// No local copy of a download, complete or not, is left in `carpeta` (the window keeps
// its own log there).
bool sinDescargas(const std::string& carpeta) {
    // The iterator throws when the folder does not exist, so a missing folder fails the test
    // instead of passing as empty.
    for (const auto& e : fs::directory_iterator(carpeta)) {
        const std::string nombre = e.path().filename().string();
        // A match at position 0 is a starts-with test, so a partial copy with a suffix after
        // either name counts too.
        if (nombre.rfind("fichAux.txt", 0) == 0 || nombre.rfind("T20C01T.3N2", 0) == 0) return false;
    }
    return true;
}

// Each window reports back through the fixture: its history callback fills `memo` and
// `historiales`, and its messages reach `guion`. The callback captures the fixture, which outlives
// the windows local to a test.
class ActualizacionVentana : public prueba::EntornoApp {
protected:
    void SetUp() override {
        asegurarAplicacion();
        EntornoApp::SetUp();
        proyecto.reset();   // the window holds the project
        // The edition is global and tests here change it, so each one starts again from 0.
        dameVersion().ponCodigoVersion(0);
    }

    // A window that checks against `direccion` with short limits, and whose history
    // window, instead of waiting for the user, is looked at and its picture kept.
    VentanaPrueba nuevaVentana(const std::string& direccion) {
        auto v = std::make_unique<TforVentanaPrincipal>(*dameDirectorios());
        LimitesDescarga limites;
        // Short enough for a silent server to be given up in half a second per download.
        limites.conexionMs = 500;
        limites.totalMs = 500;
        // 65536 bytes; the oversized answer further down sends 100 * 1024 = 102400 and must be
        // refused.
        limites.tamanoMaximo = 64 * 1024;
        v->ponServidorActualizaciones(ServidorActualizaciones(direccion, limites));
        v->ponMostrarHistorial([this](TforVisuFTP& ventana) {
            ventana.show();
            memo = ventana.dameMemo().toPlainText().split('\n');
            // Splitting an empty text gives a list with one empty string; it is cleared so that an
            // empty history reads as no lines.
            if (memo == QStringList{""}) memo.clear();
            ventana.grab().save(QString(ZENDA_TEST_TMP) + "/historial.png");
            ventana.close();
            ++historiales;
        });
        return v;
    }

    std::vector<std::string> mensajes() const {
        std::vector<std::string> textos;
        for (const auto& m : guion.dameMensajes()) textos.push_back(m.texto);
        return textos;
    }

    QStringList memo;
    // Counts over the whole test and is not reset between the cases of a loop.
    int historiales = 0;
};

}  // namespace

TEST_F(ActualizacionVentana, HistorialDescargadoYMostrado) {
    ServidorHttpPrueba http;
    // 11 characters of date and space plus 189 asterisks make 200, long enough to be broken twice.
    const std::string x200 = "2007-03-27 " + std::string(189, '*');
    http.poner(kCarpeta + "ControlF.txt", "true");
    http.poner(kCarpeta + "FechaActualizacion.txt", "2007 3 27 1");
    http.poner(kCarpeta + "HistorialDeCambiosZenda.txt",
               "Versi\xF3n 1.0.1 (27/03/2007)\r\n"
               "- Corregido el c\xE1lculo de la demanda con huecos en cubierta.\r\n" +
                   x200 + "\r\n- Nuevas localidades.\r\n");
    // The local date, 20 March, is earlier than the server's 27 March, which is what makes the
    // history be fetched and shown.
    prueba::escribir(base + "/FechaActualizacion.txt", "2007 3 20 0");
    const auto v = nuevaVentana(http.direccion());
    v->comprobarActualizaciones({15, 3, 2007});
    EXPECT_TRUE(v->dameAccesoSoporte());
    ASSERT_EQ(historiales, 1);
    // The CRLF endings leave no trace and the last one adds no empty line. The 200-character line
    // comes out in pieces of 79, 79 and 200 - 158 = 42.
    const QStringList esperado = {QStringLiteral(u"Versión 1.0.1 (27/03/2007)"),
                                  QStringLiteral(u"- Corregido el cálculo de la demanda con huecos en cubierta."),
                                  QString::fromLatin1(x200.substr(0, 79).c_str()),
                                  QString::fromLatin1(x200.substr(79, 79).c_str()),
                                  QString::fromLatin1(x200.substr(158).c_str()),
                                  "- Nuevas localidades."};
    EXPECT_EQ(memo, esperado);
    EXPECT_EQ(memo[4].size(), 42);
    EXPECT_EQ(mensajes(), std::vector<std::string>{});
    EXPECT_EQ(prueba::leer(base + "/visto.vt"), "15/03/2007");
    EXPECT_TRUE(sinDescargas(base + "/Temporal"));
    // Order and number both matter: control, date, then history, each asked for once.
    const std::vector<std::string> pedidos = {kCarpeta + "ControlF.txt", kCarpeta + "FechaActualizacion.txt",
                                              kCarpeta + "HistorialDeCambiosZenda.txt"};
    EXPECT_EQ(http.peticiones(), pedidos);
}

// Whatever the server does, start-up goes on: at most a message, never a wait past the
// limits, and the support button only for an exact "true".
TEST_F(ActualizacionVentana, ElArranqueSigueSinAviso) {
    using R = ServidorHttpPrueba::Respuesta;
    using M = ServidorHttpPrueba::Modo;
    struct Caso {
        std::string nombre;
        std::optional<R> control;   // none: missing
        bool caido;
        bool soporte;
        std::vector<std::string> mensajes;
        // Requests that reach the test server, which tells a check that went on to the date file
        // from one that stopped at the control file.
        std::size_t peticiones;
    };
    // A missing or garbage control file does not stop the check: the date is asked for as well,
    // hence 2 requests but a single message. A silent or oversized answer ends it after the first
    // request.
    const Caso casos[] = {
        {"control ausente, la fecha se consulta", std::nullopt, false, false, {kSinConexion}, 2},
        {"control basura", R{200, "<html>\x01", M::normal}, false, false, {kSinConexion}, 2},
        {"servidor caido", std::nullopt, true, false, {kSinConexion}, 0},
        {"servidor mudo", R{200, "", M::mudo}, false, false, {kSinConexion}, 1},
        {"respuesta demasiado grande", R{200, std::string(100 * 1024, 't'), M::sinLongitud}, false, false, {kSinConexion}, 1},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        guion.vaciar();
        // The cases share `base`, so the mark written by one check would otherwise reach the next.
        // Removing a file that is not there is no error.
        fs::remove(base + "/visto.vt");
        ServidorHttpPrueba http;   // no date file: a check that runs is told so
        if (c.control) http.poner(kCarpeta + "ControlF.txt", *c.control);
        // With `caido` the window gets an address where nobody listens, while `http` still runs
        // and must count 0 requests.
        const auto v = nuevaVentana(c.caido ? ServidorHttpPrueba::direccionSinServidor() : http.direccion());
        const auto inicio = std::chrono::steady_clock::now();
        v->comprobarActualizaciones({15, 3, 2007});
        // Two downloads of at most 500 ms each take about 1 s; the rest is slack for a slow
        // machine.
        EXPECT_LT(std::chrono::steady_clock::now() - inicio, std::chrono::seconds(5));
        EXPECT_EQ(v->dameAccesoSoporte(), c.soporte);
        EXPECT_EQ(historiales, 0);
        EXPECT_EQ(mensajes(), c.mensajes);
        EXPECT_EQ(http.peticiones().size(), c.peticiones);
        EXPECT_TRUE(sinDescargas(base + "/Temporal"));
    }
}

TEST_F(ActualizacionVentana, SinServidorOEnOtraEdicionNadaSePide) {
    ServidorHttpPrueba http;
    http.poner(kCarpeta + "ControlF.txt", "true");
    struct Caso {
        int edicion;
        bool conServidor;
    };
    // Editions 0 and 4 do check, but here have no server; 1 and 7 have one that would answer
    // "true" and must still not ask.
    for (const Caso c : {Caso{0, false}, Caso{4, false}, Caso{1, true}, Caso{7, true}}) {
        SCOPED_TRACE(c.edicion);
        dameVersion().ponCodigoVersion(static_cast<unsigned char>(c.edicion));
        const auto v = nuevaVentana(c.conServidor ? http.direccion() : "");
        v->comprobarActualizaciones({15, 3, 2007});
        EXPECT_FALSE(v->dameAccesoSoporte());
        EXPECT_FALSE(fs::exists(base + "/visto.vt"));
    }
    // One server serves the whole loop, so this covers the four cases. It has to come before the
    // edition 4 window below, which does make requests.
    EXPECT_TRUE(http.peticiones().empty());
    EXPECT_EQ(mensajes(), std::vector<std::string>{});
    dameVersion().ponCodigoVersion(4);
    const auto v = nuevaVentana(http.direccion());
    v->comprobarActualizaciones({15, 3, 2007});
    EXPECT_TRUE(v->dameAccesoSoporte());   // the energy-rating edition checks too
}

TEST_F(ActualizacionVentana, BotonDeSoporteEnAcercaDe) {
    for (bool soporte : {false, true}) {
        TforAcercaDe acerca;
        acerca.ponAccesoSoporte(soporte);
        EXPECT_EQ(acerca.accesoSoporteVisible(), soporte);
        // The button is found whether shown or hidden, so its text is checked in both states.
        EXPECT_EQ(acerca.findChild<QPushButton*>("btnAccesoForo")->text(),
                  QStringLiteral(u"Acceso al Centro de Atención al Usuario"));
        if (soporte) acerca.grab().save(QString(ZENDA_TEST_TMP) + "/acerca_soporte.png");
    }
}

TEST_F(ActualizacionVentana, VentanaDeConexion) {
    struct Caso {
        int edicion, pais;
        std::string logo;
    };
    // Edition 4 has the same logo for countries 0 and 2, while edition 0 chooses by country and
    // has none for country 1.
    const Caso casos[] = {{4, 0, "LogoV.BMP"}, {4, 2, "LogoV.BMP"}, {0, 0, "VLogo.bmp"}, {0, 2, "VChile.jpg"}, {0, 1, ""}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.logo);
        EXPECT_EQ(std::string(TFormularioConexion::nombreLogo(c.edicion, c.pais)), c.logo);
    }
    TFormularioConexion conexion;
    // Checked before `show()`, so the size must already be set by the constructor.
    EXPECT_EQ(conexion.size(), QSize(847, 724));
    EXPECT_TRUE(conexion.windowFlags() & Qt::FramelessWindowHint);
    conexion.show();
    conexion.grab().save(QString(ZENDA_TEST_TMP) + "/conexion.png");
}
