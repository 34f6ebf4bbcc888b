// The message catalogue: every code in both languages, the composed messages about
// model objects, the engine's table and the engine error file.
#include "common/Directorios.h"
#include "common/Error.h"
#include "common/Idioma.h"
#include "platform/PuertoUIGuion.h"
#include "platform/PuertoUIInstalado.h"
#include "common/tests/CarpetaPruebas.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;
using Icono = PuertoUI::Icono;

namespace {

// Drives the process-wide Error object through a scripted UI port and compares what reaches the
// screen with tables of expected bytes. A typical check sets the language on the shared Idioma,
// calls dameError(), and reads the recorded message back from ui. Error, Idioma, the chosen
// catalogue and the folder table all outlive a single test, so SetUp and TearDown put them back to
// a known state. Table loops empty ui before each row, because they assert that exactly one
// message was shown.
class CatalogoTest : public ::testing::Test {
protected:
    // Runs after the members are built, so the scripted port is already in place. Dropping Idioma
    // brings the language back to 0, which tests that never call idioma() rely on. The catalogue
    // is set explicitly because one test switches to the engine's.
    void SetUp() override {
        liberarError();
        liberarIdioma();
        ponCatalogoError(Error::Catalogo::programa);
    }
    // The folder table and its options are restored too, since carpetaConTmp points them at a test
    // folder that later tests must not inherit.
    void TearDown() override {
        liberarError();
        liberarIdioma();
        liberarDirectorios();
        ponOpcionesDirectorios(OpcionesDirectorios::programa());
    }

    void idioma(signed char codigo) { dameIdioma()->ponCodigoIdioma(codigo); }

    // Must be declared before instalado, which is built from it: members are constructed in this
    // order and destroyed in reverse, so the port outlives its installation.
    PuertoUIGuion ui;
    PuertoUIInstalado instalado{ui};
};

// Which codes have a text in each language, and their captions and icons.
struct Codigo {
    int codigo;
    Icono icono;
    const char* tituloEspanol;   // nullptr: no Spanish text
    const char* tituloIngles;    // nullptr: no English text
};

// Texts are single-byte Latin-1, written as hex escapes. An escape swallows every hex digit that
// follows, so literals are split where the next letter is a to f, as in "\xED" "a"; here the n
// ends it by itself.
const char* const INF = "Informaci\xF3n";
const char* const INFO = "Information";

// Codes left out, such as 20, 25 or 31 to 44, are expected to have no text in any language. Codes
// 45 to 49 exist only in English and 50 to 63 only in Spanish. The icon does not follow from the
// caption: 17 and 51 are titled "Error" but carry the information icon.
const Codigo codigos[] = {
    {0, Icono::informacion, INF, INFO},        {1, Icono::error, "Error", "Error"},
    {2, Icono::error, "Error", "Error"},       {3, Icono::informacion, INF, INFO},
    {4, Icono::informacion, INF, INFO},        {5, Icono::informacion, INF, INFO},
    {6, Icono::informacion, "Error de omisi\xF3n", "Omission error"},
    {7, Icono::informacion, INF, INFO},        {8, Icono::informacion, INF, INFO},
    {9, Icono::informacion, INF, INFO},        {10, Icono::informacion, INF, INFO},
    {11, Icono::informacion, INF, INFO},       {12, Icono::informacion, INF, INFO},
    {13, Icono::informacion, INF, INFO},       {14, Icono::informacion, INF, INFO},
    {15, Icono::informacion, INF, INFO},       {16, Icono::informacion, INF, INFO},
    {17, Icono::informacion, "Error", "Error"}, {18, Icono::aviso, INF, INFO},
    {19, Icono::aviso, INF, INFO},             {23, Icono::aviso, INF, INFO},
    {24, Icono::aviso, INF, INFO},             {26, Icono::aviso, INF, INFO},
    {28, Icono::aviso, INF, INFO},             {29, Icono::aviso, INF, INFO},
    {30, Icono::error, "Error", "Error"},      {45, Icono::error, nullptr, "Error"},
    {46, Icono::error, nullptr, "Error"},      {47, Icono::error, nullptr, "Error"},
    {48, Icono::error, nullptr, "Error"},      {49, Icono::error, nullptr, "Error"},
    {50, Icono::error, "Error", nullptr},      {51, Icono::informacion, "Error", nullptr},
    {52, Icono::error, "Error", nullptr},      {53, Icono::error, "Error", nullptr},
    {54, Icono::informacion, INF, nullptr},    {55, Icono::error, "Error", nullptr},
    {56, Icono::informacion, INF, nullptr},    {57, Icono::informacion, INF, nullptr},
    {58, Icono::informacion, INF, nullptr},    {59, Icono::informacion, INF, nullptr},
    {60, Icono::error, "Error", nullptr},      {61, Icono::error, "Error", nullptr},
    {62, Icono::informacion, INF, nullptr},    {63, Icono::informacion, INF, nullptr},
};

}  // namespace

TEST_F(CatalogoTest, CadaCodigoEnAmbosIdiomasConSuTituloEIcono) {
    // Language 2 is checked against the Spanish column, the same as 0; only 1 reads the English
    // one.
    for (signed char lengua : {0, 1, 2}) {
        idioma(lengua);
        // Runs past the last code of the table, 63, so that the numbers just beyond it are also
        // checked as missing.
        for (int codigo = 0; codigo <= 70; ++codigo) {
            SCOPED_TRACE("idioma " + std::to_string(lengua) + " codigo " + std::to_string(codigo));
            const Codigo* esperado = nullptr;
            for (const auto& c : codigos)
                if (c.codigo == codigo) esperado = &c;
            // A null caption covers both ways of being missing: no row at all, or a row without
            // this language. Code 45 gives null for languages 0 and 2, which expects an empty box,
            // and "Error" for language 1.
            const char* titulo = esperado == nullptr ? nullptr
                                 : lengua == 1      ? esperado->tituloIngles
                                                    : esperado->tituloEspanol;
            ui.vaciar();
            dameError()->mostrar(codigo, "ARG");
            // An ASSERT rather than an EXPECT: it leaves the test before ultimoMensaje is asked
            // for a message that was not shown.
            ASSERT_EQ(ui.numeroMensajes(), 1u);
            const auto m = ui.ultimoMensaje();
            if (titulo == nullptr) {
                // A code the language lacks: an empty box.
                EXPECT_EQ(m.texto, "");
                EXPECT_EQ(m.titulo, "");
                // The box alone cannot tell a missing code from an empty text; callers that need
                // the difference get it from existe.
                EXPECT_FALSE(dameError()->formatear(codigo, "ARG").existe);
            } else {
                EXPECT_FALSE(m.texto.empty());
                EXPECT_EQ(m.titulo, titulo);
                EXPECT_EQ(m.icono, esperado->icono);
                EXPECT_TRUE(dameError()->formatear(codigo, "ARG").existe);
            }
        }
    }
}

// Pins whole texts, odd spacing, wording and line breaks included, so any edit to a catalogue
// string has to be repeated here.
TEST_F(CatalogoTest, TextosByteAByte) {
    struct Caso {
        signed char idioma;
        int codigo;
        const char* argumento;
        const char* texto;
    };
    // Rows cover codes that place the argument (0, 8, 62, 63) and one that drops it: code 2 gets
    // "ignorado" and its text does not contain it.
    const Caso casos[] = {
        {0, 0, "C:\\datos\\a.ctr", "No se puede abrir el fichero: C:\\datos\\a.ctr.\n"},
        {1, 0, "x", "It was impossible to open the file: x.\n"},
        {0, 2, "ignorado", "La librer\xED" "a est\xE1 corrupta.\nDebe ponerse en contacto con su administrador.\n"},
        {0, 5, "", "No se puede calcular sin \n elegir antes una localidad\n"},
        {1, 5, "", "It could not be calculate before selecting a town.\n"},
        {0, 8, "P1", "El Pol\xEDgono \"P1\" que est\xE1 utilizando aun no ha sido definido.\n"},
        {1, 11, "E", "The building \"E\" is not correctly defined."},
        {0, 18, "", "El pol\xEDgono es incorrecto.\nAlg\xFAn lado del pol\xEDgono se cruza con otro.\n"},
        {1, 29, "", "There aren\xB4t Roof. No CoolPanel has been defined. \n"},
        {0, 30, "", "La librer\xED" "a est\xE1 corrupta. P\xF3ngase en contacto con su administrador.\n"},
        {1, 47, "", "It has been impossible to open library.\n"},
        {0, 57, "", "El elemento  no puede ser eliminado.\n Puede que este siendo utilizado por otro elemento.\n"},
        {0, 58, "", "No se puede cambiar el nombre. \nEst\xE1 siendo utilizado en el edificio.  \n"},
        {2, 59, "", "Elija una zona para poder ense\xF1" "ar los puentes t\xE9rmicos.\n"},
        {0, 60, "", "El fichero de configuraci\xF3n no existe, el programa no se puede ejecutar.\n"},
        {0, 62, "Estandar", "La librer\xED" "a Estandar es est\xE1ndar.\n"},
        {0, 63, "nombre", "Rellene los datos siguientes:\n nombre.\n"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.codigo);
        idioma(c.idioma);
        ui.vaciar();
        dameError()->mostrar(c.codigo, c.argumento);
        ASSERT_EQ(ui.numeroMensajes(), 1u);
        EXPECT_EQ(ui.ultimoMensaje().texto, c.texto);
    }
}

TEST_F(CatalogoTest, ArgumentoLargoNoSeCorta) {
    // Long enough to overrun a usual fixed-size buffer; the whole argument must come through, with
    // the closing ".\n" after it.
    const std::string largo(5000, 'n');
    dameError()->mostrar(0, largo);
    EXPECT_EQ(ui.ultimoMensaje().texto, "No se puede abrir el fichero: " + largo + ".\n");
}

// An unknown language differs from a code missing in a known one: mostrar opens no box at all
// here, while there it opens an empty one.
TEST_F(CatalogoTest, IdiomaDesconocidoNoMuestraNada) {
    idioma(3);
    dameError()->mostrar(0, "x");
    EXPECT_EQ(ui.numeroMensajes(), 0u);
    // The composed messages show an empty box.
    dameError()->mostrarNombreEnUso(2, "Zona 1");
    // ui was not emptied in between, so a count of one also confirms that the earlier mostrar
    // added nothing.
    ASSERT_EQ(ui.numeroMensajes(), 1u);
    EXPECT_EQ(ui.ultimoMensaje().texto, "");
    EXPECT_EQ(ui.ultimoMensaje().titulo, "");
    EXPECT_EQ(dameError()->dameNombreTipo(2), "");
}

// The language is looked up for each message, so a change takes effect without releasing the Error
// object.
TEST_F(CatalogoTest, CambioDeIdiomaValeParaElMensajeSiguiente) {
    dameError()->mostrar(5);
    EXPECT_EQ(ui.ultimoMensaje().titulo, INF);
    idioma(1);
    dameError()->mostrar(5);
    EXPECT_EQ(ui.ultimoMensaje().titulo, INFO);
    idioma(2);
    dameError()->mostrar(5);
    EXPECT_EQ(ui.ultimoMensaje().titulo, INF);
}

TEST_F(CatalogoTest, MensajesCompuestos) {
    struct Caso {
        signed char idioma;
        int operacion;   // 0 reference, 1 name in use, 2 object error
        const char* texto;
        const char* titulo;
    };
    // Type names end in a blank, which explains the double space in "Ventana  - V1" and the blank
    // before the full stop in "Espacio .".
    const Caso casos[] = {
        {0, 0, "En el Ventana  - V1 se hace referencia a un Acristalamiento  - Vidrio X\n que NO EXISTE en la base de datos.\n ", INF},
        {1, 0, "In the Window  - V1 it is referenced a Glass  - Vidrio X\n that DOES NOT EXIST in the database.\n ", INFO},
        {0, 1, "El nombre Zona 1 est\xE1 siendo utilizado por otro/a Espacio .\n", INF},
        {1, 1, "The name Zona 1 is being used by another Zone .\n", INFO},
        {0, 2, "En el Planta  - P1 : sin espacios\n ", INF},
        {1, 2, "En el Floor  - P1 : sin espacios\n ", INFO},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.texto);
        idioma(c.idioma);
        ui.vaciar();
        // Each type number pairs with a name: 4 and "V1" give "Ventana  - V1", the object holding
        // the reference, and 10 and "Vidrio X" give the missing "Acristalamiento  - Vidrio X".
        if (c.operacion == 0) dameError()->mostrarReferenciaInexistente(4, 10, "V1", "Vidrio X");
        if (c.operacion == 1) dameError()->mostrarNombreEnUso(2, "Zona 1");
        if (c.operacion == 2) dameError()->mostrarErrorObjeto(1, "P1", "sin espacios");
        ASSERT_EQ(ui.numeroMensajes(), 1u);
        EXPECT_EQ(ui.ultimoMensaje().texto, c.texto);
        EXPECT_EQ(ui.ultimoMensaje().titulo, c.titulo);
        EXPECT_EQ(ui.ultimoMensaje().icono, Icono::informacion);
    }
}

TEST_F(CatalogoTest, NombresDeTipo) {
    struct Caso {
        int tipo;
        const char* espanol;
        const char* ingles;
    };
    // The last four types have no name and must give an empty string in every language, including
    // the negative one.
    const Caso casos[] = {
        {0, "Edificio ", "Building "}, {2, "Espacio ", "Zone "},
        {6, "Cerramiento en Contacto con el Terreno ", "Underground wall "},
        {9, "Pol\xEDgono ", "Polygon "}, {14, "Condiciones Operacionales ", "Operational conditions "},
        {7, "", ""}, {8, "", ""}, {15, "", ""}, {-1, "", ""},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.tipo);
        idioma(0);
        EXPECT_EQ(dameError()->dameNombreTipo(c.tipo), c.espanol);
        idioma(2);
        EXPECT_EQ(dameError()->dameNombreTipo(c.tipo), c.espanol);
        idioma(1);
        EXPECT_EQ(dameError()->dameNombreTipo(c.tipo), c.ingles);
    }
}

TEST_F(CatalogoTest, MensajePlanoYPregunta) {
    dameError()->mostrarMensaje("Hola", "T\xEDtulo");
    EXPECT_EQ(ui.ultimoMensaje().texto, "Hola");
    EXPECT_EQ(ui.ultimoMensaje().titulo, "T\xEDtulo");
    // The answer is queued before the question is asked, because preguntar returns it within the
    // same call.
    ui.encolarRespuesta(true);
    EXPECT_TRUE(dameError()->preguntar("\xBF" "Desea guardar los cambios?", INF));
    EXPECT_TRUE(ui.ultimoMensaje().pregunta);
}

// The engine's catalogue reuses the numbers with other meanings: 18 is a repeated vertex here and
// a self-crossing polygon in the program's. Code 50, which the program has in Spanish, does not
// exist here.
TEST_F(CatalogoTest, CatalogoDelMotorFormateaSinMostrar) {
    ponCatalogoError(Error::Catalogo::motor);
    idioma(1);   // the engine speaks Spanish whatever the language
    Error* e = dameError();
    EXPECT_EQ(e->formatear(11, "Casa").texto,
              "El Edificio Casa no est\xE1 bien definido.\nNo se puede realizar  NBE.\n");
    EXPECT_EQ(e->formatear(18).texto, "El v\xE9rtice introducido es igual a otro ya existente.\n");
    EXPECT_EQ(e->formatear(34, "a.met").texto, "El fichero a.met no se encuentra.\n");
    EXPECT_EQ(e->formatear(31).titulo, "Error");
    EXPECT_FALSE(e->formatear(50).existe);
    // Formatting leaves the calculation error flag down, even for a text titled "Error". Of the
    // two codes passed to mostrar below, 4 leaves it down and 35 raises it.
    EXPECT_FALSE(e->hayErrorCalculo());
    e->mostrar(4);
    EXPECT_FALSE(e->hayErrorCalculo());
    e->mostrar(35, "divergencia");
    EXPECT_TRUE(e->hayErrorCalculo());
    // With this catalogue mostrar opens no box, so the flag is what tells the caller of a failure.
    EXPECT_EQ(ui.numeroMensajes(), 0u);
}

namespace {

// A program folder with a config.ini whose TMP folder is `tmp/`.
std::string carpetaConTmp(const std::string& nombre) {
    const fs::path raiz = fs::path(ZENDA_TEST_TMP) / nombre;
    // Removes what an earlier run left behind, so that an old Error.log cannot be taken for the
    // engine's.
    fs::remove_all(raiz);
    fs::create_directories(raiz / "tmp");
    // The temporary stream closes at the end of this statement, so config.ini is complete on disk
    // before the folder is put in use.
    std::ofstream(raiz / "config.ini") << "$ carpetas\nTMP = tmp\\\n";
    ponCarpetaPruebas(raiz.string());
    return (raiz / "tmp").string();
}

}  // namespace

TEST_F(CatalogoTest, ErrorDeCalculoDelMotor) {
    const std::string tmp = carpetaConTmp("errorcalculo");
    struct Caso {
        const char* contenido;   // nullptr: no file
        const char* texto;
        const char* titulo;
    };
    // A missing file, an empty one and one that starts with a blank all give the generic text and
    // the plain "Error" caption. Otherwise the file's text is shown with CRLF turned into LF, and
    // it stops at a 0xFF byte: "Hasta aqu\xED\xFF y no m\xE1s" shows only "Hasta aqu\xED".
    const Caso casos[] = {
        {nullptr, "Ha ocurrido un error inesperado.\n", "Error"},
        {"", "Ha ocurrido un error inesperado.\n", "Error"},
        {" empieza con blanco", "Ha ocurrido un error inesperado.\n", "Error"},
        {"Falta el fichero x.met\r\nlinea 2\r\n", "Falta el fichero x.met\nlinea 2\n", "Error de c\xE1lculo"},
        {"Hasta aqu\xED\xFF y no m\xE1s", "Hasta aqu\xED", "Error de c\xE1lculo"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.texto);
        // Keeps a row from reading the previous row's file; removing a file that is not there is
        // no error.
        fs::remove(fs::path(tmp) / "Error.log");
        // Binary mode keeps the \r\n and 0xFF bytes exactly as the row gives them on any platform.
        if (c.contenido != nullptr) std::ofstream(fs::path(tmp) / "Error.log", std::ios::binary) << c.contenido;
        ui.vaciar();
        dameError()->mostrarErrorCalculo();
        ASSERT_EQ(ui.numeroMensajes(), 1u);
        EXPECT_EQ(ui.ultimoMensaje().texto, c.texto);
        EXPECT_EQ(ui.ultimoMensaje().titulo, c.titulo);
        EXPECT_EQ(ui.ultimoMensaje().icono, Icono::error);
    }
}
