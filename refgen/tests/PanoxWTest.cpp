// PanoxW as a program: folders from config.ini in the current folder, five words in,
// the reference and prescriptive files and an exit code out, reasons in Error.log.
#include "refgen/GeneradorReferencia.h"

#include "platform/FicheroTexto.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

const std::string datos = ZENDA_TEST_DATA;

// A runnable tree of its own: config.ini and the four folders with the fixtures.
class PanoxW : public testing::Test {
public:
    void SetUp() override {
        raiz_ = fs::path(ZENDA_TEST_TMP) / testing::UnitTest::GetInstance()->current_test_info()->name();
        fs::remove_all(raiz_);
        for (const char* c : {"Datos", "Librerias", "Resultados", "Meteo", "Temporal"}) fs::create_directories(raiz_ / c);
        copiar("config.ini", "config.ini");
        copiar("edificio1.inp", "Datos/newBDL.inp2");
        copiar("edificio1.tbl", "Resultados/NewBDLO.tbl");
        copiar("Tablas.dat", "Librerias/Tablas(VELM).dat");
        copiar("defectos.inp", "Librerias/defectos.inp");
        anterior_ = fs::current_path();
    }
    void TearDown() override { fs::current_path(anterior_); }

    void copiar(const std::string& de, const std::string& a) { fs::copy_file(datos + "/" + de, raiz_ / a); }
    // A file the programs install.
    void copiarDatos(const std::string& de, const std::string& a) {
        fs::copy_file(datos + "/../../../data/Librerias/" + de, raiz_ / a);
    }
    void escribir(const std::string& a, const std::string& texto) { std::ofstream(raiz_ / a, std::ios::binary) << texto; }
    std::string leer(const std::string& a) { return leerFicheroBytes((raiz_ / a).string()); }
    bool existe(const std::string& a) { return fs::exists(raiz_ / a); }

    // In this process, without the progress pauses.
    int ejecutar(std::vector<std::string> palabras) {
        fs::current_path(raiz_);
        std::ostringstream salida, errores;
        int codigo = ejecutarPanoxW(palabras, salida, errores, 0);
        fs::current_path(anterior_);
        return codigo;
    }
    static std::vector<std::string> normales(const std::string& zona = "D3") {
        return {"newBDL.inp2", "NewBDLO.tbl", "newBDL.REF", zona, "Tablas(VELM).dat"};
    }
    // The program itself, started in the tree.
    int lanzar(const std::string& argumentos) {
        std::string orden = "cd '" + raiz_.string() + "' && '" + ZENDA_PANOXW + "' " + argumentos + " >/dev/null 2>&1";
        int r = std::system(orden.c_str());
        return WIFEXITED(r) ? WEXITSTATUS(r) : -1;
    }

    fs::path raiz_, anterior_;
};

}  // namespace

TEST_F(PanoxW, ComoProcesoEscribeLaReferenciaYTerminaCon0) {
    escribir("Temporal/Error.log", "de una ejecucion anterior");
    copiar("edificio1.inp", "Datos/edificio1.inp");   // the prescriptive file names the building
    ASSERT_EQ(lanzar("edificio1.inp NewBDLO.tbl newBDL.REF D3 'Tablas(VELM).dat'"), 0);
    EXPECT_EQ(leer("Datos/newBDL.REF"), leerFicheroBytes(datos + "/edificio1_D3.ref"));
    EXPECT_EQ(leer("Resultados/newBDL.pro"), leerFicheroBytes(datos + "/edificio1_D3.pro"));
    EXPECT_EQ(leer("Temporal/Error.log"), "");   // emptied at the start of the run
}

TEST_F(PanoxW, ComoProcesoSinEntradaTerminaCon3YQuitaLaSalidaAnterior) {
    escribir("Datos/newBDL.REF", "referencia anterior");
    escribir("Resultados/newBDL.pro", "anterior");
    fs::remove(raiz_ / "Resultados/NewBDLO.tbl");
    fs::remove(raiz_ / "Librerias/defectos.inp");
    ASSERT_EQ(lanzar("newBDL.inp2 NewBDLO.tbl newBDL.REF D3 'Tablas(VELM).dat'"), 3);
    EXPECT_EQ(leer("Temporal/Error.log"),
              "El fichero NewBDLO.tbl no se encuentra. El fichero defectos.inp no se encuentra.");
    EXPECT_FALSE(existe("Datos/newBDL.REF"));
    EXPECT_FALSE(existe("Resultados/newBDL.pro"));
}

TEST_F(PanoxW, SinConfigIniTerminaCon3) {
    fs::remove(raiz_ / "config.ini");
    EXPECT_EQ(ejecutar(normales()), 3);
    const std::string log = leer("Error.log");   // no TMP folder: the current one
    EXPECT_EQ(log.rfind("No se pueden llevar a cabo los c\xE1lculos.", 0), 0u) << log;
}

// Every failure: exit 3 (1 without BUILD-PARAMETERS), a reason in Error.log, no output.
TEST_F(PanoxW, EntradasRotasTerminanSinSalida) {
    struct Caso {
        const char* nombre;
        std::function<void(PanoxW&)> preparar;
        std::vector<std::string> palabras;
        int codigo;
        const char* motivo;
    };
    const std::string sinLista = [] {
        std::string t = leerFicheroBytes(datos + "/Tablas.dat");
        t.erase(t.find("  Transmitancia-media-de-huecos = ( 3.5, 3.5, 3.5, 3.4, 3.2, 3.0 )\n"), 68);
        return t;
    }();
    const Caso casos[] = {
        {"zona desconocida", nullptr, normales("Z9"), 3, "Zona clim\xE1tica no v\xE1lida: Z9"},
        {"zona con ruta", nullptr, normales("../x/D3"), 3, "Zona clim\xE1tica no v\xE1lida"},
        {"clima con ruta", nullptr, normales("../clima.met"), 3, "Nombre de fichero de clima no v\xE1lido"},
        {"clima corto", [](PanoxW& t) { t.escribir("Meteo/ZonaD3.MET", "x\n40\n1 1 1 5 0 0 0 0.004 0 0 0 0 90\n"); t.escribir("Meteo/Localidades", "1, l\nMadrid, ZonaD3.MET, 40.4, -3.7, 657, 0, 111000000011, 000001111000, 0.94, 1.5, P, D3, 12, 14.5, 70.1, 15.2, 60.3, 12.1, 28, 79\n"); },
         normales("ZonaD3.MET"), 3, "no tiene un a\xF1o completo"},
        {"faltan palabras", nullptr, {"newBDL.inp2", "NewBDLO.tbl", "newBDL.REF"}, 3, "cinco argumentos"},
        {"sin tabla de limites", [](PanoxW& t) { fs::remove(t.raiz_ / "Librerias/Tablas(VELM).dat"); }, normales(), 3,
         "El fichero Tablas(VELM).dat no se encuentra."},
        {"lista ausente", [&](PanoxW& t) { t.escribir("Librerias/Tablas(VELM).dat", sinLista); }, normales(), 3,
         "falta Transmitancia-media-de-huecos en el bloque SUR-D3"},
        {"tabla de elementos corta", [](PanoxW& t) { t.escribir("Resultados/NewBDLO.tbl", "Nombre\n A\n3 1\n"); },
         normales(), 3, "tabla de elementos"},
        {"defectos rotos", [](PanoxW& t) { t.escribir("Librerias/defectos.inp", "NO-HABITABLES = ( )\n"); }, normales(),
         3, "defectos.inp"},
        {"defectos con lista que empieza repitiendo",
         [](PanoxW& t) { t.escribir("Librerias/defectos.inp", "NO-HABITABLES = ( &D, \"X\" )\n"); }, normales(), 3,
         "Uno de los Schedules esta mal definido"},
        {"tabla de limites cortada",
         [](PanoxW& t) {
             // Cut inside a record, half way.
             const std::string tabla = leerFicheroBytes((t.raiz_ / "Librerias/Tablas(VELM).dat").string());
             t.escribir("Librerias/Tablas(VELM).dat", tabla.substr(0, tabla.find("Transmitancia", tabla.size() / 2)));
         },
         normales(), 3, "La tabla de l\xEDmites Tablas(VELM).dat est\xE1 cortada"},
        {"zona que la tabla no tiene", [](PanoxW& t) { t.copiarDatos("Tablas(Chile1).dat", "Librerias/Tablas(Chile1).dat"); },
         {"newBDL.inp2", "NewBDLO.tbl", "newBDL.REF", "D3", "Tablas(Chile1).dat"}, 3, "Zona clim\xE1tica no v\xE1lida: D3"},
        {"area infinita en la tabla de elementos",
         [](PanoxW& t) { t.escribir("Resultados/NewBDLO.tbl", "Nombre\n A\n1 1\n\"M\"\n 1e39 1 0 0 0 0 90 0 -1 0\n\"E\"\n 0 1 10 4\n"); },
         normales(), 3, "fuera de rango"},
        {"sin BUILD-PARAMETERS", [](PanoxW& t) { t.escribir("Datos/newBDL.inp2", "\"E\" = SPACE\n  ..\n"); },
         normales(), 1, " Error al generar el Edificio de Referencia No se ha encontrado la clave: BUILD-PARAMETERS"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        TearDown();
        SetUp();
        escribir("Datos/newBDL.REF", "referencia anterior");
        escribir("Resultados/newBDL.pro", "anterior");
        if (c.preparar) c.preparar(*this);
        EXPECT_EQ(ejecutar(c.palabras), c.codigo);
        const std::string log = leer("Temporal/Error.log");
        EXPECT_NE(log.find(c.motivo), std::string::npos) << log;
        if (c.palabras.size() >= 3) {
            EXPECT_FALSE(existe("Datos/newBDL.REF"));
            EXPECT_FALSE(existe("Resultados/newBDL.pro"));
        }
    }
}

// Inputs cut short: the description cut inside a record or between records (the element
// table then names records it lacks), and the element table cut anywhere. Each run exits
// 3 with its reason in Error.log and leaves no reference behind; the first rows run the
// program itself, the rest its entry point in this process (without the progress pauses).
TEST_F(PanoxW, EntradasTruncadasTerminanCon3) {
    const std::string descripcion = leerFicheroBytes(datos + "/edificio1.inp");
    const std::string tabla = leerFicheroBytes(datos + "/edificio1.tbl");
    const auto hasta = [](const std::string& t, const std::string& marca) { return t.substr(0, t.find(marca)); };
    struct Caso {
        std::string nombre;
        std::string descripcion, tabla;
        const char* motivo;
    };
    std::vector<Caso> casos = {
        {"descripcion antes del primer elemento", hasta(descripcion, "\"P01_E01_PE001\" ="), tabla,
         "no tiene \"P01_E01_PE001\""},
        {"descripcion entre dos registros", hasta(descripcion, "\"P01_E01_PI001\" ="), tabla,
         "no tiene \"P01_E01_PI001\""},
        {"descripcion sin el ultimo cierre", descripcion.substr(0, descripcion.rfind("  ..")), tabla,
         "termina dentro del registro \"SOMBRA1\""},
        {"descripcion a media linea", hasta(descripcion, "HEIGHT = 1.5"), tabla,
         "termina dentro del registro \"P01_E01_PE001_V\""},
        {"tabla sin espacios", descripcion, hasta(tabla, "\"P01_E01\"\n 0"), "faltan filas (espacios)"},
        {"tabla a media fila", descripcion, tabla.substr(0, tabla.size() / 2), "tabla de elementos"},
        {"tabla solo cabecera", descripcion, hasta(tabla, "15 3"), "tabla de elementos"},
    };
    for (std::size_t n = 100; n < descripcion.size(); n += 100)
        casos.push_back({"descripcion de " + std::to_string(n) + " bytes", descripcion.substr(0, n), tabla, "descripci\xF3n"});
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        TearDown();
        SetUp();
        escribir("Datos/newBDL.inp2", c.descripcion);
        escribir("Resultados/NewBDLO.tbl", c.tabla);
        escribir("Datos/newBDL.REF", "referencia anterior");
        if (&c < &casos[2]) EXPECT_EQ(lanzar("newBDL.inp2 NewBDLO.tbl newBDL.REF D3 'Tablas(VELM).dat'"), 3);
        else EXPECT_EQ(ejecutar(normales()), 3);
        const std::string log = leer("Temporal/Error.log");
        EXPECT_NE(log.find(c.motivo), std::string::npos) << log;
        EXPECT_FALSE(existe("Datos/newBDL.REF"));
        EXPECT_FALSE(existe("Resultados/newBDL.pro"));
    }
}

// A value of the description written as a number that is no finite one never reaches the
// reference: exit 3 with the record, the key and the value in Error.log, and no reference.
TEST_F(PanoxW, ValoresNoFinitosTerminanCon3) {
    const std::string descripcion = leerFicheroBytes(datos + "/edificio1.inp");
    const std::string tabla = leerFicheroBytes(datos + "/edificio1.tbl");
    const std::size_t p = descripcion.find("HEIGHT = 1.5");
    ASSERT_NE(p, std::string::npos);
    for (const std::string valor : {"nan", "-inf", "Infinity", "1e39", "-NaN"}) {
        SCOPED_TRACE(valor);
        TearDown();
        SetUp();
        std::string roto = descripcion;
        roto.replace(p, 12, "HEIGHT = " + valor);
        escribir("Datos/newBDL.inp2", roto);
        escribir("Resultados/NewBDLO.tbl", tabla);
        EXPECT_EQ(ejecutar(normales()), 3);
        const std::string log = leer("Temporal/Error.log");
        EXPECT_NE(log.find("\"P01_E01_PE001_V\" (WINDOW): HEIGHT = " + valor + " no es un n\xFAmero finito"), std::string::npos)
            << log;
        EXPECT_FALSE(existe("Datos/newBDL.REF"));
    }
}

// The zone derived from a climate file of the localities.
TEST_F(PanoxW, ZonaDesdeFicheroDeClima) {
    std::string s = "Clima de prueba\n40.0 -3.7\n";
    char b[200];
    const int dias[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    for (int m = 0; m < 12; ++m)
        for (int d = 0; d < dias[m]; ++d)
            for (int h = 0; h < 24; ++h) {
                const bool dia = h >= 8 && h <= 17;
                // Worked by hand to D3: winter severity 1.16, summer severity 0.98.
                const float t = (m <= 1 || m == 11) ? 5.2f : (m >= 5 && m <= 8) ? 23.5f : 12.0f;
                std::snprintf(b, sizeof b, "%d %d %d %.1f 0 %d %d 0.005 0 0 0 0 %d\n", m + 1, d + 1, h + 1, t,
                              dia ? 300 : 0, dia ? 100 : 0, dia ? 40 : 90);
                s += b;
            }
    escribir("Meteo/clima.met", s);
    escribir("Meteo/Localidades", "1, l\nPrueba, clima.met, 40.0, -3.7, 657, 0, 111000000011, 000001111000, 0.94, 1.5, P, D3, 12, 14.5, 70.1, 15.2, 60.3, 12.1, 28, 79\n");
    ASSERT_EQ(ejecutar(normales("clima.met")), 0) << leer("Temporal/Error.log");
    const std::string pro = leer("Resultados/newBDL.pro");
    EXPECT_NE(pro.find("ZONA-CLIMATICA = clima\n"), std::string::npos);   // the file's stem
    EXPECT_EQ(leer("Datos/newBDL.REF"), leerFicheroBytes(datos + "/edificio1_D3.ref"));

    // Any weather file of MET, whether a locality names it or not.
    escribir("Meteo/mio.met", s);
    ASSERT_EQ(ejecutar(normales("mio.met")), 0) << leer("Temporal/Error.log");
    EXPECT_NE(leer("Resultados/newBDL.pro").find("ZONA-CLIMATICA = mio\n"), std::string::npos);
    EXPECT_EQ(leer("Datos/newBDL.REF"), leerFicheroBytes(datos + "/edificio1_D3.ref"));
}

// The Chile tables name their zones by number; the defaults need only what the generator
// reads (no ROCP).
TEST_F(PanoxW, ZonaDeLaTablaElegidaYDefectosDelGenerador) {
    copiarDatos("Tablas(Chile1).dat", "Librerias/Tablas(Chile1).dat");
    std::string defectos = leer("Librerias/defectos.inp");
    const std::size_t rocp = defectos.find("ROCP");
    ASSERT_NE(rocp, std::string::npos);
    defectos.erase(rocp, defectos.find('\n', rocp) - rocp);
    escribir("Librerias/defectos.inp", defectos);
    ASSERT_EQ(ejecutar({"newBDL.inp2", "NewBDLO.tbl", "newBDL.REF", "3", "Tablas(Chile1).dat"}), 0)
        << leer("Temporal/Error.log");
    const std::string pro = leer("Resultados/newBDL.pro");
    EXPECT_EQ(pro.find("nan"), std::string::npos);
    EXPECT_EQ(pro.find("inf"), std::string::npos);
}
