/*
 * Writes the records of the default values and of the project description, reads them back and
 * compares the results, against stored bytes where a golden file exists. An object writes itself
 * to a FILE whose content comes back as a string, registro picks one record out of such a text,
 * and leer fills a second object from it. Other tests type and query by property name, with a
 * PuertoDePrueba created beforehand to collect the messages. Text that would break a record is
 * treated differently by each way in: Descripcion refuses it with a message when typed but skips
 * it silently when read.
 */
#include <gtest/gtest.h>

#include <cstdio>

#include "climate/Defectos.h"
#include "climate/Descripcion.h"
#include "EntornoPruebas.h"
#include "common/LeerBDL.h"
#include "common/prueba/ComprobarPropiedades.h"

namespace {

using prueba::leerBytes;

// A reader holding the one record of that type and name found in a text.
LeerBDL registro(const std::string& texto, const std::string& tipo, const std::string& nombre) {
    // The text is parsed whole first; a second reader is then narrowed to the one record. The name
    // must carry its quotes, as it does in the text.
    const LeerBDL todo = LeerBDL::desdeTexto(texto);
    return LeerBDL(todo, tipo, nombre);
}

// Reads into `d` the DESCRIPTION record named "Defecto" of a text.
void leerDescripcion(Descripcion& d, const std::string& texto) {
    LeerBDL r = registro(texto, "DESCRIPTION", "\"Defecto\"");
    // A failed ASSERT leaves only this helper, which must return void for that reason; the calling
    // test goes on with `d` unread.
    ASSERT_TRUE(r.tieneTexto());
    d.leer(&r);
}

}  // namespace

// The record of the reset defaults, byte for byte.
TEST(Defectos, RegistroDeLosValoresIniciales) {
    Defectos d;
    // The lambda receives the open FILE and escrito returns what was written to it, so the
    // comparison covers spacing and line ends too.
    const std::string escrito = prueba::escrito([&](FILE* f) { d.escribir(f); });
    EXPECT_EQ(escrito, leerBytes(prueba::datos("defectos.golden")));
}

TEST(Defectos, IdaYVuelta) {
    Defectos d;
    // The values are chosen away from known defaults, for example Radio 0.35 instead of 0.2 and
    // VTipo "Ventana 1" instead of "Ninguno", so a field lost in writing or reading would come
    // back as its default.
    d.PEInclinacion = 75.5f;
    d.PEConstruccionV = "Muro de fachada";
    d.ForjadosTerreno = "";
    d.VTipo = "Ventana 1";
    d.POSITION_LAMAS = "Horizontal";
    d.LAMAS_ANGLE = 30;
    d.Radio = 0.35f;
    d.RadioSeleccion = 0.75f;
    d.PesoForjado = 3;
    d.PosicionMedianera = 2;
    d.Moneda = "EUR";
    // NPERF has to agree with the length of CostePerfiles, because reading cuts or pads the list
    // to that number.
    d.NPERF = 2;
    d.CostePerfiles = {"1.5", "2"};
    d.TamCuad = 0.5f;
    d.Triangular = 0;
    d.cbResEsp = 1;
    d.cbEvoRefBatC = 1;
    d.calPunta = 0;
    d.MarcarCub = 1;
    const std::string texto = prueba::escrito([&](FILE* f) { d.escribir(f); });

    Defectos leido;
    LeerBDL r = registro(texto, "DEFECTOS", "\"Por Defecto\"");
    ASSERT_TRUE(r.tieneTexto());
    leido.leer(&r);
    // The floats are compared exactly: the decimals written must be enough to give back the same
    // value.
    EXPECT_EQ(leido.PEInclinacion, 75.5f);
    EXPECT_EQ(leido.PEConstruccionV, "Muro de fachada");
    // An empty text is a value of its own and has to come back empty.
    EXPECT_EQ(leido.ForjadosTerreno, "");
    EXPECT_EQ(leido.VTipo, "Ventana 1");
    EXPECT_EQ(leido.POSITION_LAMAS, "Horizontal");
    EXPECT_EQ(leido.LAMAS_ANGLE, 30.0f);
    EXPECT_EQ(leido.Radio, 0.35f);
    EXPECT_EQ(leido.RadioSeleccion, 0.75f);
    EXPECT_EQ(leido.PesoForjado, 3);
    EXPECT_EQ(leido.PosicionMedianera, 2);
    EXPECT_EQ(leido.Moneda, "EUR");
    EXPECT_EQ(leido.NPERF, 2);
    EXPECT_EQ(leido.CostePerfiles, (std::vector<std::string>{"1.5", "2"}));
    EXPECT_EQ(leido.TamCuad, 0.5f);
    // The test never sets this state; it is expected to be blue once TamCuad has been read.
    EXPECT_EQ(leido.estadoTamCuad, clBlue);
    EXPECT_EQ(leido.Triangular, 0);
    EXPECT_EQ(leido.cbResEsp, 1);
    EXPECT_EQ(leido.cbEvoRefBatC, 1);
    EXPECT_EQ(leido.calPunta, 0);
    EXPECT_EQ(leido.MarcarCub, 1);
    // Written again, the same bytes.
    EXPECT_EQ(prueba::escrito([&](FILE* f) { leido.escribir(f); }), texto);
}

TEST(Defectos, RegistrosParciales) {
    // Each case pairs the body of a record with a check. The lambdas capture nothing, which is
    // what lets them convert to plain function pointers.
    struct Caso {
        const char* cuerpo;
        void (*comprobar)(const Defectos&);
    };
    // NPERF governs the cost list: 2 with (1.5, 2, 7) drops the 7, 3 with (1.5, 2) adds a "0", and
    // 0 leaves the old list alone. Moneda is read up to the first space, so "Peso chileno" gives
    // "Peso".
    const Caso casos[] = {
        {"   PEInclinacion   =             45\n",
         [](const Defectos& d) {
             EXPECT_EQ(d.PEInclinacion, 45.0f);
             // Fields that the record does not mention keep their initial values.
             EXPECT_EQ(d.VY, 1.0f);
             EXPECT_EQ(d.Radio, 0.2f);
             EXPECT_EQ(d.PEConstruccionV, "Ninguno");
         }},
        {"   Moneda            = Peso chileno\n",
         [](const Defectos& d) { EXPECT_EQ(d.Moneda, "Peso"); }},
        {"   NPERF             =           2\n   CostePerfiles = (  1.5 ,2 ,7 )\n",
         [](const Defectos& d) { EXPECT_EQ(d.CostePerfiles, (std::vector<std::string>{"1.5", "2"})); }},
        {"   NPERF             =           3\n   CostePerfiles = (  1.5 ,2 )\n",
         [](const Defectos& d) { EXPECT_EQ(d.CostePerfiles, (std::vector<std::string>{"1.5", "2", "0"})); }},
        {"   NPERF             =           0\n   CostePerfiles = (  4 ,5 )\n",
         [](const Defectos& d) { EXPECT_EQ(d.CostePerfiles, (std::vector<std::string>{"viejo"})); }},
        {"   Triangular        =          7\n   cbCarConst        =          0\n",
         [](const Defectos& d) {
             // A switch given as 7 reads as 0, while cbInformeDemanda, absent from the record,
             // stays at 1.
             EXPECT_EQ(d.Triangular, 0);
             EXPECT_EQ(d.cbCarConst, 0);
             EXPECT_EQ(d.cbInformeDemanda, 1);
         }},
        {"   RadioSeleccion  =           0.9\n",
         [](const Defectos& d) {
             // "Radio" is the beginning of "RadioSeleccion", so the name must match whole;
             // otherwise 0.9 would end up in Radio as well.
             EXPECT_EQ(d.RadioSeleccion, 0.9f);
             EXPECT_EQ(d.Radio, 0.2f);
         }},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.cuerpo);
        Defectos d;
        // A marker set before reading shows whether leer replaced the list or left it untouched.
        d.CostePerfiles = {"viejo"};
        const std::string texto = std::string("\"Por Defecto\" = DEFECTOS\n") + c.cuerpo + "   ..\n";
        LeerBDL r = registro(texto, "DEFECTOS", "\"Por Defecto\"");
        ASSERT_TRUE(r.tieneTexto());
        d.leer(&r);
        c.comprobar(d);
    }
}

TEST(Defectos, ConsultasYTextosQueRompenElRegistro) {
    prueba::PuertoDePrueba puerto;
    Defectos d;
    std::string t = "sin tocar";
    // Property names are case sensitive: "VTIPO" is unknown and leaves the text as it was.
    d.dameTexto("VTIPO", t);
    EXPECT_EQ(t, "sin tocar");
    d.dameTexto("VTipo", t);
    EXPECT_EQ(t, "Ninguno");
    d.dameTexto("Nombre", t);
    EXPECT_EQ(t, "Defectos");
    float v = -1;
    // dameReal answers neither of these names, not even "Radio", which is a field with a value of
    // 0.2; the -1 therefore survives both calls.
    d.dameReal("LAMAS-WIDTH", v);
    d.dameReal("Radio", v);
    EXPECT_EQ(v, -1.0f);
    d.dameReal("GAlturaEspacios", v);
    EXPECT_EQ(v, 3.0f);
    // A quote, an asterisk and a line break are each refused with one message, and the fields keep
    // their previous values.
    d.ponTexto("PEConstruccionV", "Muro \"bueno\"");
    d.ponTexto("Moneda", "a*b");
    d.ponTexto("VTipo", "dos\nl\xEDneas");
    EXPECT_EQ(puerto.guion.numeroMensajes(), 3u);
    EXPECT_EQ(d.PEConstruccionV, "Ninguno");
    EXPECT_EQ(d.Moneda, "\x80");
    EXPECT_EQ(d.VTipo, "Ninguno");
    d.ponTexto("PEConstruccionV", "Muro 25 cm");
    EXPECT_EQ(d.PEConstruccionV, "Muro 25 cm");
    // The reset keeps MarcarCub.
    d.MarcarCub = 1;
    d.Radio = 9;
    d.ponerValoresDefecto();
    EXPECT_EQ(d.MarcarCub, 1);
    EXPECT_EQ(d.Radio, 0.2f);
    // Repeated calls must give the same shared object.
    EXPECT_EQ(Defectos::dameInstancia(), Defectos::dameInstancia());
}

TEST(Descripcion, RegistrosNuevos) {
    Descripcion d("Defecto");
    EXPECT_EQ(prueba::escrito([&](FILE* f) { d.escribir(f); }),
              leerBytes(prueba::datos("descripcion.golden")));
    // The name given to the constructor also becomes the project name.
    Descripcion con("Vivienda");
    std::string t;
    con.dameTexto("NombreProyecto", t);
    EXPECT_EQ(t, "Vivienda");
    Estado e = clGreen;
    con.dameEstado("\xC1ngulo", e);
    EXPECT_EQ(e, clGreen);
}

// Every field read is written back: client, observations and country included; the
// telephone is text.
TEST(Descripcion, GuardaTodoLoQueLee) {
    // The record fills every field with a text of its own, except that both localities are
    // "Soria". The angle has six decimals here but is answered with two.
    const std::string entrada =
        "\"Defecto\" = DESCRIPTION\n"
        "    PROJECTNAME    = \"Bloque A\"\n"
        "    COMMUNITY      = \"Castilla y Le\xF3n\"\n"
        "    LOCALITY       = \"Soria\"\n"
        "    ADDRESS        = \"Calle Mayor 1\"\n"
        "    AUTHOR         = \"Ana\"\n"
        "    AUTHOR-VALUE   = \"Estudio\"\n"
        "    E-MAIL         = \"ana@example.com\"\n"
        "    PHONE          = \"+34 0975 123456\"\n"
        "    CLIENT-NAME    = \"Comunidad de vecinos\"\n"
        "    OBSERVATIONS   = \"Rehabilitaci\xF3n\"\n"
        "    COUNTRY        = \"Espa\xF1" "a\"\n"
        "    COMON-LOCALITY = \"Soria\"\n"
        "    ANGLE          =  32.500000\n"
        "    ..\n";
    Descripcion d("Defecto");
    leerDescripcion(d, entrada);
    std::string t;
    d.dameTexto("Telefono", t);
    // Read as a number, this would lose the plus sign, the spaces and the leading zero of 0975.
    EXPECT_EQ(t, "+34 0975 123456");
    EXPECT_EQ(d.dameClienteNombre(), "Comunidad de vecinos");
    EXPECT_EQ(d.dameObservaciones(), "Rehabilitaci\xF3n");
    EXPECT_EQ(d.damePais(), "Espa\xF1" "a");
    // The chosen locality comes from COMON-LOCALITY, and tieneLocalidad looks at that one.
    EXPECT_EQ(d.dameLocalidadElegida(), "Soria");
    EXPECT_TRUE(d.tieneLocalidad());
    EXPECT_FLOAT_EQ(d.dameAngulo(), 32.5f);
    Estado e = clGreen;
    d.dameEstado("Telefono", e);
    // Blue marks a value taken from the file; the variable starts at green, so the getter must
    // have written it.
    EXPECT_EQ(e, clBlue);
    d.dameTexto("\xC1ngulo", t);
    EXPECT_EQ(t, "32.50");

    const std::string salida = prueba::escrito([&](FILE* f) { d.escribir(f); });
    EXPECT_NE(salida.find("    CLIENT-NAME    = \"Comunidad de vecinos\"\n"), std::string::npos);
    EXPECT_NE(salida.find("    OBSERVATIONS   = \"Rehabilitaci\xF3n\"\n"), std::string::npos);
    EXPECT_NE(salida.find("    COUNTRY        = \"Espa\xF1" "a\"\n"), std::string::npos);
    EXPECT_NE(salida.find("    PHONE          = \"+34 0975 123456\"\n"), std::string::npos);
    Descripcion otra("Defecto");
    leerDescripcion(otra, salida);
    // The second object is compared through what it writes, so a field dropped on either way
    // changes the text.
    EXPECT_EQ(prueba::escrito([&](FILE* f) { otra.escribir(f); }), salida);

    // This record puts its texts between asterisks instead of quotes, so an asterisk inside a text
    // would end it early. It leaves out the localities, community, client, observations, country
    // and angle.
    EXPECT_EQ(prueba::escrito([&](FILE* f) { d.escribirVastron(f); }),
              "    \"Datos generales\" = COMPLIANCE\n"
              "          C-PROJ-NAME      = *Bloque A*\n"
              "          C-PROJ-ADDRESS   = *Calle Mayor 1*\n"
              "          C-DOCU-AUTHOR    = *Ana*\n"
              "          C-C-AUTOR-PROY   = *Estudio*\n"
              "          C-C-AUTOR-E-MAIL = *ana@example.com*\n"
              "          C-DOCU-AUTHOR-PH = *+34 0975 123456*\n"
              "          ..\n\n");

    ListaTextos filas;
    d.dameFilasInforme(filas);
    // The order of the rows matters: the community comes after the e-mail address, and the
    // telephone closes the list.
    EXPECT_EQ(filas, (ListaTextos{"Bloque A", "Soria", "Calle Mayor 1", "Ana", "Estudio", "ana@example.com",
                                  "Castilla y Le\xF3n", "+34 0975 123456"}));
    ListaTextos datos;
    d.listarDatosInforme(datos, "Residencial");
    // This list has two entries more than the rows above, the last being the text passed in.
    EXPECT_EQ(datos.size(), 10u);
    EXPECT_EQ(datos.back(), "Residencial");
}

TEST(Descripcion, Textos) {
    prueba::PuertoDePrueba puerto;
    Descripcion d("Defecto");
    d.ponTexto("Localidad", "Madrid");
    std::string t = "x";
    d.dameTexto("Localidad", t);
    // Typing "Localidad" sets the chosen locality, while asking for it answers the postal one,
    // which is still empty.
    EXPECT_EQ(t, "");
    EXPECT_EQ(d.dameLocalidadElegida(), "Madrid");
    // These four texts stand for no choice; typing one after "Madrid" takes the locality away
    // again.
    for (const char* ninguna : {"Ninguna", "Ninguno", "", "-- Seleccionar --"}) {
        d.ponTexto("Localidad", ninguna);
        EXPECT_FALSE(d.tieneLocalidad()) << ninguna;
    }
    d.ponTexto("Telefono", "0034 600 000 000");
    d.dameTexto("Telefono", t);
    EXPECT_EQ(t, "0034 600 000 000");
    struct Malo { const char* propiedad; const char* valor; };
    // One forbidden character for each property: quote, asterisk, carriage return and tab.
    for (const Malo& m : {Malo{"Autor", "Ana \"la\" arquitecta"}, Malo{"Direccion", "Calle *1*"},
                          Malo{"Emilio", "a\rb"}, Malo{"NombreProyecto", "tab\there"}}) {
        SCOPED_TRACE(m.propiedad);
        // The messages are emptied on each pass so that the count below belongs to this one value.
        puerto.guion.vaciar();
        std::string antes;
        d.dameTexto(m.propiedad, antes);
        d.ponTexto(m.propiedad, m.valor);
        std::string despues;
        d.dameTexto(m.propiedad, despues);
        EXPECT_EQ(despues, antes);
        ASSERT_EQ(puerto.guion.numeroMensajes(), 1u);
        EXPECT_EQ(puerto.guion.ultimoMensaje().titulo, "Error");
    }
    puerto.guion.vaciar();
    d.ponTexto("\xC1ngulo", "400");
    // 400 is out of range: 0 is stored, the state turns red and one message appears.
    EXPECT_EQ(d.dameAngulo(), 0.0f);
    Estado e = clGreen;
    d.dameEstado("\xC1ngulo", e);
    EXPECT_EQ(e, clRed);
    EXPECT_EQ(puerto.guion.numeroMensajes(), 1u);
    d.ponTexto("\xC1ngulo", "90,5");
    EXPECT_EQ(d.dameAngulo(), 90.5f);
}

// A record without ANGLE leaves the angle at 0 and its state default.
TEST(Descripcion, SinAngulo) {
    Descripcion d("Defecto");
    leerDescripcion(d, "\"Defecto\" = DESCRIPTION\n    AUTHOR         = \"Ana\"\n    ..\n");
    EXPECT_EQ(d.dameAngulo(), 0.0f);
    // Starting from blue, the colour of a value read from the file, shows that the getter really
    // answers green.
    Estado e = clBlue;
    d.dameEstado("\xC1ngulo", e);
    EXPECT_EQ(e, clGreen);
    const std::string salida = prueba::escrito([&](FILE* f) { d.escribir(f); });
    // An empty client name writes no line at all.
    EXPECT_EQ(salida.find("CLIENT-NAME"), std::string::npos);
}

// Each text by name: what is typed is answered back, and typing leaves the state as the
// file left it; "Localidad" answers the postal locality but types the chosen one.
TEST(Descripcion, CadaTextoPorSuNombre) {
    using R = prueba::Respuestas;
    prueba::PuertoDePrueba puerto;
    struct Caso { const char* nombre; Estado estado; };
    // The project name is black from the start and the building type has no state, so typing must
    // leave those two as they are as well.
    const Caso casos[] = {
        {"NombreProyecto", clBlack}, {"Comunidad", clGreen},         {"Direccion", clGreen},
        {"Autor", clGreen},          {"AutorCalificacion", clGreen}, {"Emilio", clGreen},
        {"Telefono", clGreen},       {"TipoEdificio", R::kSinEstado},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        // A new object for each row keeps one typed text from showing up under another name.
        Descripcion d("Defecto");
        const std::string valor = std::string("Valor de ") + c.nombre;
        d.ponTexto(c.nombre, valor);
        // The whole set of answers is compared, so a name that also answered as a number would
        // fail.
        EXPECT_EQ(prueba::preguntar(d, c.nombre), (R{.texto = valor, .estado = c.estado}));
        EXPECT_EQ(d.dameLocalidadElegida(), "");
    }
    Descripcion d("Defecto");
    d.ponTexto("Localidad", "Soria");
    EXPECT_EQ(prueba::preguntar(d, "Localidad"), (R{.texto = "", .estado = clGreen}));
    EXPECT_EQ(d.dameLocalidadElegida(), "Soria");
    d.ponTexto("Desconocida", "algo");
    // An unknown name takes the text without a message and answers nothing afterwards.
    EXPECT_EQ(prueba::preguntar(d, "Desconocida"), R{});
    EXPECT_EQ(puerto.guion.numeroMensajes(), 0u);
}

// A text of the record that would break the records is not taken, silently: value and
// state stay as they were, the rest of the record is read.
TEST(Descripcion, TextoQueRompeElRegistroNoSeLee) {
    prueba::PuertoDePrueba puerto;
    const std::string entrada =
        "\"Defecto\" = DESCRIPTION\n"
        "    AUTHOR         = \"Ana*\"\n"
        "    ADDRESS        = \"Calle Mayor 1\"\n"
        "    COUNTRY        = \"*\"\n"
        "    COMON-LOCALITY = \"So*ria\"\n"
        "    ..\n";
    Descripcion d("Defecto");
    leerDescripcion(d, entrada);
    using R = prueba::Respuestas;
    // The refused author stays empty and green, while the address on the following line is read
    // and turns blue.
    EXPECT_EQ(prueba::preguntar(d, "Autor"), (R{.texto = "", .estado = clGreen}));
    EXPECT_EQ(prueba::preguntar(d, "Direccion"), (R{.texto = "Calle Mayor 1", .estado = clBlue}));
    EXPECT_EQ(d.damePais(), "");
    EXPECT_EQ(d.dameLocalidadElegida(), "");
    EXPECT_EQ(puerto.guion.numeroMensajes(), 0u);
    const std::string salida = prueba::escrito([&](FILE* f) { d.escribir(f); });
    // The asterisk was the country's whole text; with nothing stored, the record is written
    // without that line.
    EXPECT_EQ(salida.find("COUNTRY"), std::string::npos);
}
