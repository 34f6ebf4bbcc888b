/*
 * Checks the list of weather localities: which file is read for an edition and a country, how its
 * lines are cut into fields, and what a selected locality answers by field name. Tests that need
 * the process's list set folders, edition and country first and then ask for the shared instance;
 * the others read a fixture file into a Ciudad of their own. A selection made with
 * ponTexto("Ciudad", ...) decides what the later getters answer. Messages to the user go to a
 * scripted port, where the tests count them. Accented letters are written as single-byte escapes.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include "climate/Ciudad.h"
#include "climate/ObjetoCiudad.h"
#include "common/ConfiguracionRegional.h"
#include "EntornoPruebas.h"
#include "common/Idioma.h"
#include "common/Version.h"

namespace {

struct CiudadTest : ::testing::Test {
    // A new port for each test, as gtest builds the fixture anew, so the message counts of one
    // test do not reach the next. The edition, the language and the shared list belong to the
    // process instead.
    prueba::PuertoDePrueba puerto;

    // The process's localities for an edition and a country, from a fixture folder as
    // the weather folder; the messages of the setting up are forgotten.
    Ciudad* localidadesDe(const std::string& caso, const char* carpeta, int edicion, int pais) {
        prueba::usarCarpetas(caso, carpeta, "gdr");
        dameVersion().ponCodigoVersion(static_cast<unsigned char>(edicion));
        dameIdioma()->ponCodigoIdioma(static_cast<signed char>(pais));
        // Emptied before the instance is asked for, not after: a message raised by reading the
        // list must still be counted, as SinFicheroMensajeYListaVacia expects exactly one.
        puerto.guion.vaciar();
        return Ciudad::dameInstancia();
    }
};

}  // namespace

// Every file variant, chosen by edition and country, with its zone and weather file.
TEST_F(CiudadTest, CadaVarianteConSuZonaYFichero) {
    struct Caso {
        const char* carpeta;
        int edicion, pais;
        int cuantas;
        const char* localidad;
        const char* zona;
        const char* fichero;
        float latitud;
    };
    // The folder "met" serves several editions and countries, so a row fails if the file is chosen
    // by folder alone. The rows of editions 6 and 7 expect an empty zone but still a weather file.
    const Caso casos[] = {
        {"met", 0, 0, 4, "Madrid", "D3", "ZonaD3.MET", 40.4167f},
        {"met", 3, 0, 4, "Palma", "B3", "ZonaB3.MET", 39.57f},
        {"met", 4, 0, 4, "Sevilla", "B4", "ZonaB4.MET", 37.1234f},
        {"met", 0, 2, 2, "Punta Arenas", "Z7", "PArenasZ7.MET", -53.15f},
        {"met", 1, 0, 2, "Burgos", "E1", "ZonaE1.MET", 42.34f},
        {"met6", 6, 0, 2, "Huesca", "", "ZonaD2.MET", 42.14f},
        {"met", 7, 0, 1, "Seul", "", "SeulK1.MET", 37.57f},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.carpeta) + " edici\xF3n " + std::to_string(c.edicion) + " pa\xEDs "
                     + std::to_string(c.pais));
        const auto caso = puerto.nuevoCaso();
        // Asked for again in each row, since the list must follow the folder, edition and country
        // just set: 4 localities for edition 0 in country 0, 2 for the same edition in country 2.
        Ciudad* ciudad = localidadesDe("variantes", c.carpeta, c.edicion, c.pais);
        EXPECT_EQ(ciudad->numeroLocalidades(), c.cuantas);
        EXPECT_TRUE(ciudad->dameErrores().empty()) << (ciudad->dameErrores().empty() ? "" : ciudad->dameErrores()[0]);
        EXPECT_EQ(puerto.guion.numeroMensajes(), 0u);
        ciudad->ponTexto("Ciudad", c.localidad);
        // Starts as "x" so that an empty zone has to be written by the getter; a text left
        // untouched would fail the rows that expect "".
        std::string t = "x";
        ciudad->dameTexto("Zona", t);
        EXPECT_EQ(t, c.zona);
        ciudad->dameTexto("Fichero", t);
        EXPECT_EQ(t, c.fichero);
        float lat = 0;
        ciudad->dameReal("Latitud", lat);
        EXPECT_FLOAT_EQ(lat, c.latitud);
    }
}

// One locality answers each name by the getters that know it: texts as they are, reals
// with two decimals or in the plain 15-digit form, numbers without a text; an unknown
// name gives an empty text and leaves numbers as they were.
TEST(ObjetoCiudad, CadaNombreEnCadaConsulta) {
    // Filled by hand, without any file. The reference longitude is not set, and its row below
    // shows the default: text "0", real 0.
    ObjetoCiudad o;
    o.provincia = "Sevilla";
    o.localidad = "Ecija";
    o.localidadCorta = "Eci";
    o.localidadRef = "Osuna";
    o.fichero = "ZonaB4.MET";
    o.zona = "B4";
    o.latitud = 37.54f;
    o.longitud = -5.08f;
    o.altitud = 101;
    o.sevInv = 0.5f;
    // Rounds to zero at two decimals; the expected text is "0.00", without the minus sign.
    o.sevVer = -0.004f;
    o.zonaClimatica = 7;
    o.temperaturaMedia = 18.5f;
    o.codigoRegionVastron = 41;
    o.codigoCiudadVastron = 3;
    o.demCalUni = 1, o.demCalBlo = 2, o.demRefUni = 3, o.demRefBlo = 4;
    // What each of the three getters must give for one name. The value -9 means that the getter
    // does not know the name, because the variables passed in start at -9.
    struct Caso { const char* nombre; const char* texto; float real; int entero; };
    // Latitude and longitude differ in form: 37.54 is written with two decimals, while the float
    // nearest to -5.08 shows its 15 digits, -5.07999992370605. "Meses" is known only as an
    // integer, and its 12 comes from no field set above.
    const Caso casos[] = {
        {"Ciudad", "Ecija", -9, -9},           {"Localidad", "Ecija", -9, -9},
        {"Provincia", "Sevilla", -9, -9},      {"LocalidadRef", "Osuna", -9, -9},
        {"Localidad Corta", "Eci", -9, -9},    {"Fichero", "ZonaB4.MET", -9, -9},
        {"Zona", "B4", -9, -9},                {"Latitud", "37.54", 37.54f, -9},
        {"Altitud", "101.00", 101, -9},        {"Sev inv", "0.50", 0.5f, -9},
        {"Sev ver", "0.00", -0.004f, -9},      {"Longitud", "-5.07999992370605", -5.08f, -9},
        {"LongitudRef", "0", 0, -9},           {"demCalUni", "", 1, -9},
        {"demCalBlo", "", 2, -9},              {"demRefUni", "", 3, -9},
        {"demRefBlo", "", 4, -9},              {"Temperatura media", "", 18.5f, -9},
        {"Meses", "", -9, 12},                 {"Zona clim\xE1tica", "", -9, 7},
        {"Codigo region vastron", "", -9, 41}, {"Codigo ciudad vastron", "", -9, 3},
        {"Desconocida", "", -9, -9},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        EXPECT_EQ(o.dameTexto(c.nombre), c.texto);
        // Set again for each name; otherwise a value from the row before would hide a getter that
        // writes nothing.
        float r = -9;
        o.dameReal(c.nombre, r);
        EXPECT_FLOAT_EQ(r, c.real);
        int n = -9;
        o.dameEntero(c.nombre, n);
        EXPECT_EQ(n, c.entero);
    }
}

// Reads the fixture directly with a given format, so neither the edition nor the country takes
// part in choosing the file.
TEST_F(CiudadTest, CamposDeLaVarianteCompleta) {
    Ciudad c;
    ASSERT_TRUE(c.leerFichero(prueba::datos("met/Localidades"), Ciudad::Formato::localidades));
    c.ponTexto("Ciudad", "Sevilla");
    std::string t;
    c.dameTexto("Latitud", t);
    EXPECT_EQ(t, "37.12");
    // The 15-digit form drops trailing zeros: -5.5 is exact in a float and stays short, while
    // Madrid's -3.7 is not and comes out as -3.70000004768372.
    c.dameTexto("Longitud", t);
    EXPECT_EQ(t, "-5.5");
    c.ponTexto("Ciudad", "Madrid");
    c.dameTexto("Longitud", t);
    EXPECT_EQ(t, "-3.70000004768372");
    c.dameTexto("Altitud", t);
    EXPECT_EQ(t, "657.00");
    c.dameTexto("Sev inv", t);
    EXPECT_EQ(t, "0.94");
    int n = 0;
    c.dameEntero("Zona clim\xE1tica", n);
    EXPECT_EQ(n, 12);
    c.dameEntero("Codigo ciudad vastron", n);
    EXPECT_EQ(n, 79);
    c.dameEntero("Meses", n);
    EXPECT_EQ(n, 12);
    float meses[12] = {};
    c.dameMeses("Meses calefacci\xF3n", meses);
    // The heating season spans the end of the year, so the ones stand at both ends: indices 0 to 2
    // and 10 to 11.
    const float esperados[12] = {1, 1, 1, 0, 0, 0, 0, 0, 0, 0, 1, 1};
    for (int i = 0; i < 12; ++i)
        EXPECT_EQ(meses[i], esperados[i]) << i;
    float v = 0;
    c.dameReal("demRefBlo", v);
    EXPECT_FLOAT_EQ(v, 12.1f);
    c.dameReal("Temperatura media", v);
    EXPECT_FLOAT_EQ(v, 14.5f);
    EXPECT_TRUE(c.esPeninsular());
    c.ponTexto("Ciudad", "Palma");
    EXPECT_FALSE(c.esPeninsular());
    // Texts with two decimals follow the regional separator.
    c.ponTexto("Ciudad", "Sevilla");
    {
        // The text is formatted inside this block, while the comma is in force, and compared after
        // it: the separator counts when dameTexto runs, not when the file is read.
        const auto coma = puerto.nuevoCaso();
        ConfiguracionRegional::ponSeparadorDecimal(',');
        c.dameTexto("Latitud", t);
    }
    EXPECT_EQ(t, "37,12");
    // A blank before a comma stays in the field: the integer still reads.
    c.ponTexto("Ciudad", "Sevilla");
    c.dameEntero("Codigo region vastron", n);
    EXPECT_EQ(n, 41);
}

// "No locality" in every spelling: reals read -1000, texts and integers stay untouched.
TEST_F(CiudadTest, NingunaLocalidadEsUnSoloValor) {
    Ciudad c;
    ASSERT_TRUE(c.leerFichero(prueba::datos("met/Localidades"), Ciudad::Formato::localidades));
    std::string t;
    // Nothing has been selected yet: a list just read starts at no locality, even though it holds
    // four.
    c.dameTexto("Ciudad", t);
    EXPECT_EQ(t, "Ninguno");
    for (const char* ninguna : {"Ninguno", "Ninguna", "", "-- Seleccionar --"}) {
        SCOPED_TRACE(ninguna);
        c.ponTexto("Ciudad", ninguna);
        EXPECT_TRUE(Ciudad::esNingunaLocalidad(ninguna));
        EXPECT_FALSE(c.hayLocalidad());
        c.dameTexto("Ciudad", t);
        EXPECT_EQ(t, "Ninguno");
        // Starts at 5 to show that -1000 is written. This differs from ObjetoCiudad, where an
        // unknown name leaves the real as it was, so callers must test for -1000 and not for an
        // unchanged value.
        float lat = 5;
        c.dameReal("Latitud", lat);
        EXPECT_EQ(lat, -1000.0f);
        // Texts and integers give no sign that there is no locality: the caller keeps its old
        // value, here "sin tocar" and 7. Use hayLocalidad to tell the cases apart.
        t = "sin tocar";
        c.dameTexto("Zona", t);
        EXPECT_EQ(t, "sin tocar");
        int n = 7;
        c.dameEntero("Meses", n);
        EXPECT_EQ(n, 7);
        EXPECT_FALSE(c.esPeninsular());
        EXPECT_EQ(c.buscarLocalidad(ninguna), nullptr);
    }
    // A name of no locality is kept as the selection, and is no locality either.
    c.ponTexto("Ciudad", "Atlantida");
    c.dameTexto("Ciudad", t);
    EXPECT_EQ(t, "Atlantida");
    EXPECT_FALSE(c.hayLocalidad());
}

// A locality is found whatever the case and accents it is written with; the exact name
// comes first and a name that differs otherwise is no locality.
TEST_F(CiudadTest, LocalidadSinMayusculasNiAcentos) {
    Ciudad c;
    ASSERT_TRUE(c.leerFichero(prueba::datos("met/Localidades"), Ciudad::Formato::localidades));
    struct Caso { const char* nombre; const char* encontrada; };
    // "M\xE1" is closed before "drid" because d is a hexadecimal digit and would be taken into the
    // escape. The last two rows show that neither a prefix nor a trailing blank is forgiven.
    const Caso casos[] = {{"Madrid", "Madrid"},   {"MADRID", "Madrid"},  {"M\xE1" "drid", "Madrid"},
                          {"sevilla", "Sevilla"}, {"S\xC9VILLA", "Sevilla"}, {"Madri", nullptr},
                          {"Madrid ", nullptr}};
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.nombre);
        const ObjetoCiudad* o = c.buscarLocalidad(k.nombre);
        if (!k.encontrada) {
            EXPECT_EQ(o, nullptr);
            continue;
        }
        ASSERT_NE(o, nullptr);
        EXPECT_EQ(o->localidad, k.encontrada);
        // Selects by the spelling of the row, not by the name found, so the getters must resolve
        // case and accents as buscarLocalidad does.
        c.ponTexto("Ciudad", k.nombre);
        std::string zona;
        c.dameTexto("Zona", zona);
        // The std::string makes this a comparison of contents; two char pointers would compare
        // addresses.
        EXPECT_EQ(zona, std::string(k.encontrada) == "Madrid" ? "D3" : "B4");
    }
}

TEST_F(CiudadTest, Listas) {
    Ciudad c;
    ASSERT_TRUE(c.leerFichero(prueba::datos("met/Localidades"), Ciudad::Formato::localidades));
    // The listing functions append to the vector and keep what it holds, as "previo" shows; hence
    // the clear() before each later call.
    std::vector<std::string> l = {"previo"};
    c.listarLocalidades(l);
    EXPECT_EQ(l, (std::vector<std::string>{"previo", "Madrid", "Sevilla", "Almeria_Localidad", "Palma"}));
    l.clear();
    c.listarProvinciasOZonas("Provincias", l);
    // Four localities give one entry: a repeated value is listed once, and an empty province
    // counts as a value.
    EXPECT_EQ(l, (std::vector<std::string>{""}));
    l.clear();
    c.listarProvinciasOZonas("Zonas", l);
    // Zones come in the order of the file, not sorted.
    EXPECT_EQ(l, (std::vector<std::string>{"D3", "B4", "A4", "B3"}));
    l.clear();
    c.listarLocalidadesFiltradas("Localidades", "", l);
    EXPECT_EQ(l.size(), 4u);
    l.clear();
    c.listarLocalidadesFiltradas("Zonas", "-- Todas --", l);
    // "-- Todas --" gives three of the four localities: Almeria_Localidad is left out here, yet it
    // is found when its own zone A4 is asked for.
    EXPECT_EQ(l, (std::vector<std::string>{"Madrid", "Sevilla", "Palma"}));
    l.clear();
    c.listarLocalidadesFiltradas("Zonas", "A4", l);
    EXPECT_EQ(l, (std::vector<std::string>{"Almeria_Localidad"}));
    l.clear();
    // An unknown kind of filter adds nothing, even with a zone that exists.
    c.listarLocalidadesFiltradas("Otra", "A4", l);
    EXPECT_TRUE(l.empty());
    l.clear();
    c.listarTexto("Fichero", l);
    EXPECT_EQ(l, (std::vector<std::string>{"ZonaD3.MET", "ZonaB4.MET", "ZonaA4.MET", "ZonaB3.MET"}));

    // This format fills the province and the reference locality, so filtering by province can be
    // checked with real names.
    Ciudad seis;
    ASSERT_TRUE(seis.leerFichero(prueba::datos("met6/LocalidadesCC"), Ciudad::Formato::localidadesCC6));
    l.clear();
    seis.listarProvinciasOZonas("Provincias", l);
    EXPECT_EQ(l, (std::vector<std::string>{"Aragon"}));
    l.clear();
    seis.listarLocalidadesFiltradas("Localidades", "Aragon", l);
    EXPECT_EQ(l, (std::vector<std::string>{"Teruel", "Huesca"}));
    seis.ponTexto("Ciudad", "Huesca");
    std::string t;
    seis.dameTexto("LocalidadRef", t);
    EXPECT_EQ(t, "Zaragoza");
    seis.dameTexto("Sev ver", t);
    EXPECT_EQ(t, "0.70");
}

TEST_F(CiudadTest, SepararCampos) {
    struct Caso { std::string linea; std::vector<std::string> campos; };
    // Blanks and tabs after a comma are skipped, those before it stay. The character that opens a
    // field is never a cut: in "a,,b" the second comma starts the second field, giving "a" and
    // ",b", two fields and not three. A comma at the end still opens an empty field, and an empty
    // line gives one empty field, so the result is never an empty vector.
    const Caso casos[] = {
        {"a, b,c", {"a", "b", "c"}},
        {"a ,  \tb", {"a ", "b"}},
        {"a,,b", {"a", ",b"}},
        {"a, ", {"a", ""}},
        {"solo", {"solo"}},
        {"", {""}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.linea);
        EXPECT_EQ(Ciudad::separarCampos(c.linea), c.campos);
    }
}

// A broken file: the bad lines are reported in one message and the rest kept.
TEST_F(CiudadTest, LineasMalasSeInformanYElRestoSeQueda) {
    // Edition and country are not set here: those in force when the test starts must lead to the
    // file Localidades, which the message below names.
    prueba::usarCarpetas("roto", "metroto", "gdr");
    Ciudad* c = Ciudad::dameInstancia();
    std::vector<std::string> l;
    c->listarLocalidades(l);
    EXPECT_EQ(l, (std::vector<std::string>{"Madrid", "Soria", "Leon"}));
    EXPECT_EQ(c->dameErrores().size(), 6u);
    // The colon closes the number, so a search for one line cannot match a longer number that
    // begins with the same digits.
    for (const char* linea : {"l\xEDnea 3:", "l\xEDnea 4:", "l\xEDnea 6:", "l\xEDnea 8:", "l\xEDnea 9:", "l\xEDnea 11:"}) {
        bool visto = false;
        for (const auto& e : c->dameErrores())
            visto = visto || e.find(linea) != std::string::npos;
        EXPECT_TRUE(visto) << linea;
    }
    ASSERT_EQ(puerto.guion.numeroMensajes(), 1u);
    const auto& m = puerto.guion.ultimoMensaje();
    EXPECT_EQ(m.titulo, "Error");
    EXPECT_EQ(m.texto, "El fichero Localidades (l\xEDneas 3, 4, 6, 8, 9, 11) est\xE1 corrupto.\n");
    // Leon is the last locality kept; its code shows that the bad lines did not shift the fields
    // of a good one.
    c->ponTexto("Ciudad", "Leon");
    int n = 0;
    c->dameEntero("Codigo ciudad vastron", n);
    EXPECT_EQ(n, 50);
}

// No file for the edition and country, or a missing file: message 0 with "Meteorológico",
// an empty list, and no end of the program.
TEST_F(CiudadTest, SinFicheroMensajeYListaVacia) {
    struct Caso { const char* carpeta; int edicion, pais; };
    // Two different causes: the first two rows have no file for their edition and country, while
    // the third uses 0 and 0, which do read a list from "met", with a folder that lacks the file.
    const Caso casos[] = {{"met", 2, 0}, {"met", 0, 1}, {"gdr", 0, 0}};
    for (const auto& c : casos) {
        SCOPED_TRACE(std::to_string(c.edicion) + "/" + std::to_string(c.pais) + " " + c.carpeta);
        const auto caso = puerto.nuevoCaso();
        Ciudad* ciudad = localidadesDe("sinfichero", c.carpeta, c.edicion, c.pais);
        EXPECT_EQ(ciudad->numeroLocalidades(), 0);
        EXPECT_FALSE(ciudad->ficheroLeido());
        ASSERT_EQ(puerto.guion.numeroMensajes(), 1u);
        // Country 1 is also the English interface.
        EXPECT_EQ(puerto.guion.ultimoMensaje().texto, c.pais == 1
                                                          ? "It was impossible to open the file: Meteorol\xF3gico.\n"
                                                          : "No se puede abrir el fichero: Meteorol\xF3gico.\n");
        float lat = 0;
        ciudad->dameReal("Latitud", lat);
        EXPECT_EQ(lat, -1000.0f);
    }
}

// A list of one's own: the folder table only, nothing shown, problems kept.
TEST_F(CiudadTest, ListaPropiaSinMensajes) {
    prueba::usarCarpetas("propia", "metroto", "gdr");
    // Edition and country come as arguments. The file counts as read although six of its lines
    // were bad: ficheroLeido does not mean free of errors, dameErrores tells that.
    Ciudad c(4, 0);
    EXPECT_TRUE(c.ficheroLeido());
    EXPECT_EQ(c.numeroLocalidades(), 3);
    EXPECT_EQ(c.dameErrores().size(), 6u);
    EXPECT_EQ(puerto.guion.numeroMensajes(), 0u);
    // No file for this pair in the folder: the same situation that gives a message through the
    // shared instance is only visible here by ficheroLeido.
    Ciudad chile(0, 2);
    EXPECT_FALSE(chile.ficheroLeido());
    EXPECT_EQ(chile.numeroLocalidades(), 0);
    EXPECT_EQ(puerto.guion.numeroMensajes(), 0u);
}

// A binary file reads to nothing but reports, and nothing runs past its end.
TEST_F(CiudadTest, FicheroBinario) {
    const std::string ruta = std::string(ZENDA_TEST_TMP) + "/binario";
    std::string bytes;
    unsigned v = 12345;
    for (int i = 0; i < 4000; ++i) {
        // A generator with a fixed seed, so every run writes the same bytes and a failure can be
        // repeated. The unsigned product wraps without undefined behaviour, and bits 16 to 23 are
        // taken because the low bits of such a generator repeat after few steps.
        v = v * 1103515245u + 12345u;
        bytes += static_cast<char>((v >> 16) & 0xFF);
    }
    // The length is given because the text holds zero bytes; without it the string would end after
    // "2\n". The literal has nine characters, and the tenth byte is its closing zero.
    bytes.insert(0, std::string("2\n\0\0\0,,,\n", 10));
    // The unnamed stream is destroyed at the end of this statement, so the file is flushed and
    // closed before leerFichero opens it. Binary mode keeps newline bytes from being translated.
    std::ofstream(ruta, std::ios::binary) << bytes;
    Ciudad c;
    // True only says that the file could be read; that no line gave a locality shows in the count
    // and in the errors.
    EXPECT_TRUE(c.leerFichero(ruta, Ciudad::Formato::localidades));
    EXPECT_EQ(c.numeroLocalidades(), 0);
    EXPECT_FALSE(c.dameErrores().empty());
}
