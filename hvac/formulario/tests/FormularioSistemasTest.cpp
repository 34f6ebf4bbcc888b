// The systems window's forms without a display: control.txt read into a form
// description, the form rules over a form held in memory, the usage rules of the
// project elements and the guarded deletions.
#include "hvac/tests/EntornoHVAC.h"

#include "hvac/formulario/DescripcionFormulario.h"
#include "hvac/equipos/EQ_Acumulador_AC.h"
#include "hvac/equipos/EQ_Caldera.h"
#include "hvac/formulario/ReglasFormulario.h"
#include "hvac/sistemas/SIS_Acs.h"
#include "hvac/sistemas/SIS_EDUnizona.h"
#include "hvac/sistemas/SIS_Multizona_CD.h"
#include "hvac/equipos/UT_AguaCaliente.h"
#include "hvac/ficheros/bdEquipos.h"
#include "hvac/ficheros/bdSistemaBase.h"
#include "hvac/ficheros/bdTablas.h"
#include "hvac/ficheros/bdUnidadesTerminales.h"
#include "hvac/ficheros/bddemandaACS.h"
#include "hvac/equipos/demandaACS.h"
#include "hvac/ficheros/vistaGeneral.h"
#include "platform/FicheroTexto.h"

namespace {

// Hands back the raw text of the fixture, so each test picks the section it wants. The per-type
// test and the section-limits test share this one file, and an edit to it can move the
// expectations of both.
std::string fixture() { return leerFicheroTexto(std::string(ZENDA_TEST_DATA) + "/control_prueba.txt"); }

// Reads one section that holds each kind of control and compares the result row by row, then
// checks the fields that belong to only some kinds. The numbers used as c[i] below are positions
// in the order of reading, not tags: the group box with tag 10 is c[11].
TEST(DescripcionFormulario, CadaTipoYSusLineas) {
    DescripcionFormulario d;
    ASSERT_TRUE(d.leer(fixture(), "SIS_MULTIZONA_CD")) << d.dameError();
    const auto& c = d.dameControles();
    struct Fila { const char* tipo; int tag; const char* nombre; const char* texto; const char* condicion; int padre; };
    // The last column, padre, is the position of the containing control in this same list, or -1
    // for the form itself. The labels with tags 11 and 12 give 11 because their group box is the
    // twelfth entry. The sheet with tag 20 gives 15, its page control, although a group box was
    // still open on the sheet before it: a new sheet closes that group.
    const Fila filas[] = {
        {"TLabel", 1, "no", "Nombre", "no", -1},          {"TEdit", 2, "Nombre", "", "no", -1},
        {"TEdit", 3, "vVentilacion", "20.0", "5 == 1", -1}, {"TEdit", 4, "total", "-999.00", "no", -1},
        {"TBevel", 0, "no", "", "no", -1},                {"TImage", 0, "no", "", "no", -1},
        {"TChequeo", 5, "recuperador", "Recuperador", "no", -1}, {"TRadio", 6, "modo", "Modo A", "5 == 1", -1},
        {"TComboBox", 7, "Equipo", "", "no", -1},         {"TComboBox", 8, "Acumulador", "", "no", -1},
        {"TComboBox", 9, "vacia", "", "no", -1},          {"TGroupBox", 10, "no", "Grupo", "no", -1},
        {"TLabel", 11, "no", "En grupo 1", "no", 11},     {"TLabel", 12, "no", "En grupo 2", "no", 11},
        {"TLabel", 13, "no", "Fuera", "no", -1},          {"TPageControl", 14, "no", "", "no", -1},
        {"TTabSheet", 15, "no", "Primera", "no", 15},     {"TLabel", 16, "no", "En pagina", "no", 16},
        {"TGroupBox", 17, "no", "Abierto", "no", 16},     {"TLabel", 18, "no", "Dentro", "no", 18},
        {"TTabSheet", 20, "no", "Segunda", "no", 15},     {"TChequeo", 21, "otro", "Otro", "no", 20},
    };
    // Has to be an ASSERT: the loop indexes filas by the size of c, so a surplus control would
    // read past the end of the table.
    ASSERT_EQ(c.size(), std::size(filas));
    for (std::size_t i = 0; i < c.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(c[i].tipo, filas[i].tipo);
        EXPECT_EQ(c[i].tag, filas[i].tag);
        EXPECT_EQ(c[i].nombre, filas[i].nombre);
        EXPECT_EQ(c[i].texto, filas[i].texto);
        EXPECT_EQ(c[i].condicion, filas[i].condicion);
        EXPECT_EQ(c[i].padre, filas[i].padre);
    }
    // A label stores its right edge in x, and its left side depends on the width of its text: 300
    // - 120 = 180.
    EXPECT_EQ(c[0].izquierda(120), 180);  // right edge at 300
    EXPECT_EQ(c[1].izquierda(160), 200);
    EXPECT_TRUE(c[1].limites->esTexto());
    // A box with a default of its own, here 20.0, has no formula line, and its formula stays at
    // the word "no". The box at c[3] has the default -999, which makes the reader take one more
    // line as its formula.
    EXPECT_EQ(c[2].limites->formula, "no");
    EXPECT_FLOAT_EQ(c[2].limites->maximo, 100);
    EXPECT_TRUE(c[2].soloTerciario);   // "PyMT"
    EXPECT_TRUE(c[12].soloTerciario);  // any scope mark of a label
    EXPECT_FALSE(c[13].soloTerciario);
    // The formula is kept as the text read, in postfix order with # before a tag: here (box 3 +
    // box 9) / 2. It is only worked out later, by the form rules.
    EXPECT_EQ(c[3].limites->formula, "#3, #9, +, 2, /");
    EXPECT_EQ(c[4].alto, 2);
    EXPECT_TRUE(c[6].marcado);
    EXPECT_FALSE(c[7].marcado);
    EXPECT_EQ(c[8].items, (ListaTextos{"Uno", "Dos", "Tres"}));
    EXPECT_EQ(c[8].seleccion, 2);
    // This combo names a list instead of carrying its elements, so the reader keeps the name and
    // leaves items empty.
    EXPECT_EQ(c[9].lista, "ListaAcumuladores");
    EXPECT_TRUE(c[9].items.empty());
    EXPECT_TRUE(c[10].items.empty());
    EXPECT_EQ(c[15].x, 380);
    EXPECT_EQ(c[15].ancho, 550);
    EXPECT_EQ(c[15].alto, 300);
    // The count says how many of the following controls the group takes. With 2 it holds c[12] and
    // c[13], and the label "Fuera" at c[14] is back on the form with parent -1.
    EXPECT_EQ(c[11].cuenta, 2);
}

// Checks where a section starts and stops. The name asked for must match the whole header:
// SIS_MULTIZONA_CD is a prefix of SIS_MULTIZONA_CD2, and a looser match would return the wrong
// form.
TEST(DescripcionFormulario, LimitesDeLasSecciones) {
    struct Caso { const char* seccion; std::vector<std::string> textos; };
    const Caso casos[] = {
        {"SIS_MULTIZONA_CD2", {"Segunda"}},  // the bracket is part of the header
        {"Otra", {"Otra"}},
        {"Ultima", {"Con fin"}},             // a last line without a line end is not read
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.seccion);
        DescripcionFormulario d;
        ASSERT_TRUE(d.leer(fixture(), c.seccion));
        // Collecting all the texts and comparing whole lists catches a control leaked in from the
        // next section as well as one that is lacking.
        std::vector<std::string> textos;
        for (const auto& control : d.dameControles()) textos.push_back(control.texto);
        EXPECT_EQ(textos, c.textos);
    }
}

TEST(DescripcionFormulario, EntradasRotasRechazadas) {
    // Long enough to break the limit on a whole line. The field of 70 letters further down stays
    // within that limit and breaks the one on a single field, so the two checks are told apart.
    const std::string largo(300, 'x');
    struct Caso { std::string texto; std::string error; };
    const Caso casos[] = {
        {"[A]\nLabel, 1, no, i, 1, 1, x, no\n", "La secci\xF3n no ha sido encontrada."},
        {"[S]\nPesta\xF1" "a, 1, Sin paginas\n", "Pesta\xF1" "a sin control de p\xE1ginas (l\xEDnea 2 de control.txt)"},
        {"[S]\nEdit, 1, a, no, i, 1, 1, 1, no\n%.1f 0 100\nLabel, 2\n", "L\xEDmites incompletos de a (l\xEDnea 3 de control.txt)"},
        {"[S]\nEdit, 1, a, no, i, 1, 1, 1, no\n%s%s 0 1 0\n", "Formato no v\xE1lido de a: %s%s (l\xEDnea 3 de control.txt)"},
        {"[S]\nEdit, 1, a, no, i, 1, 1, 1, no\n%n 0 1 0\n", "Formato no v\xE1lido de a: %n (l\xEDnea 3 de control.txt)"},
        {"[S]\nEdit, 1, a, no, i, 1, 1, 1, no\n%.2f 0 1 -999\n", "Falta la f\xF3rmula de a (l\xEDnea 3 de control.txt)"},
        {"[S]\nCombo, 1, e, no, i, 1, 1, 1, no\n3\nUno\n", "Faltan elementos de la lista (control.txt, e)"},
        {"[S]\nLabel, " + largo + "\n", "L\xEDnea 2 de control.txt demasiado larga"},
        {"[S]\nLabel, 1, " + std::string(70, 'y') + "\n", "Campo demasiado largo: yyyyyyyyyyyyyyyyyyyy... (l\xEDnea 2 de control.txt)"},
        {"[S]\nLabel" + std::string(20, ',') + "\n", "Demasiados campos en un control (l\xEDnea 2 de control.txt)"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.texto);
        DescripcionFormulario d;
        EXPECT_FALSE(d.leer(c.texto, "S"));
        EXPECT_EQ(d.dameError(), c.error);
        EXPECT_TRUE(d.dameControles().empty());  // nothing half built
    }
    DescripcionFormulario d;
    // A file that cannot be opened fails through the same false and dameError as bad content, but
    // the message is fixed: it gives neither the path nor the section, and it ends in a line feed.
    EXPECT_FALSE(d.leerFichero(std::string(ZENDA_TEST_TMP) + "/no_existe.txt", "S"));
    EXPECT_EQ(d.dameError(), "No se puede abrir el fichero: Control.\n");
}

// Fields are cut at commas. Blanks and tabs after a comma are dropped, while those before the next
// comma stay, so " no " becomes "no ". The first field keeps its leading blank, the line end is
// removed, a line starting with a semicolon gives just that sign, and an empty line gives one
// empty field rather than none.
TEST(DescripcionFormulario, SeparacionDeCampos) {
    struct Caso { std::string linea; std::vector<std::string> campos; };
    const Caso casos[] = {
        {"Label, 1,\t no , x", {"Label", "1", "no ", "x"}},
        {" a,b\r\n", {" a", "b"}},
        {"; comentario, 2", {";"}},
        {"", {""}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.linea);
        EXPECT_EQ(DescripcionFormulario::separarCampos(c.linea), c.campos);
    }
    // Reading skips leading blanks and stops at the first character that is not part of the
    // number; with no digits at all the result is 0, not an error.
    EXPECT_EQ(DescripcionFormulario::leerEntero("  -12x"), -12);
    EXPECT_EQ(DescripcionFormulario::leerEntero("x"), 0);
}

// A form held in memory: texts, checks, enabled states and range marks by index.
class FormularioEnMemoria : public FormularioSistema {
public:
    // Each vector has one entry per control, so the index the rules pass is the position in the
    // description. The form must therefore be built from the same list as the ReglasFormulario
    // that uses it. Enabled and range marks start true, so a false seen later was put there by the
    // rules.
    explicit FormularioEnMemoria(const std::vector<DescripcionControl>& c)
        : textos(c.size()), marcados(c.size()), habilitados(c.size(), true), correctos(c.size(), true) {
        for (std::size_t i = 0; i < c.size(); ++i) textos[i] = c[i].texto, marcados[i] = c[i].marcado;
    }
    std::string dameTexto(int i) const override { return textos[i]; }
    void ponTexto(int i, const std::string& t) override { textos[i] = t; }
    bool estaMarcado(int i) const override { return marcados[i]; }
    void habilitar(int i, bool h) override { habilitados[i] = h; }
    void marcarRango(int i, bool c) override { correctos[i] = c; }
    // Public so that a test can play the user, by typing a text or ticking a check, and then read
    // what the rules wrote.
    std::vector<std::string> textos;
    std::vector<bool> marcados, habilitados, correctos;
};

// Positions and tags differ here, and the tests use positions: a 0, b 1, producto 2, sinTag 3, c3
// 4, the group box 5, c4 6 and the label 7. Formulas and conditions use tags, so "3 == 1" asks
// about position 4.
const char* kReglas =
    "[F]\n"
    "Edit, 5, a, no, i, 0, 0, 50, no\n%.2f 0 100 2.5\n"
    "Edit, 6, b, no, i, 0, 0, 50, no\n%.1f 0 100 4\n"
    "Edit, 7, producto, no, i, 0, 0, 50, no\n%.3f 0 1000 -999\n#5, #6, *\n"
    "Edit, 8, sinTag, no, i, 0, 0, 50, no\n%.1f 0 10 -999\n#99, 1, +\n"
    "Chequeo, 3, c3, no, i, 0, 0, 50, C3, 0, no\n"
    "Grupo, 9, 1, i, 0, 0, 50, 50, G, no\n"
    "Chequeo, 4, c4, no, i, 0, 0, 50, C4, 0, no\n"
    "Label, 10, no, i, 0, 0, L, 3 == 1|4 == 1\n";

class ReglasPrueba : public EntornoHVAC {
protected:
    // EXPECT and not ASSERT, because a fatal assertion returns from its function, which a
    // constructor does not allow.
    ReglasPrueba() { EXPECT_TRUE(d.leer(kReglas, "F")); }
    DescripcionFormulario d;
};

TEST_F(ReglasPrueba, FormulasYCamposCalculados) {
    FormularioEnMemoria f(d.dameControles());
    ReglasFormulario r(d.dameControles(), f);
    // Building the rules computes nothing: the box still shows its -999 marker in its own format
    // until the first update.
    EXPECT_EQ(f.textos[2], "-999.000");
    ASSERT_TRUE(r.actualizarFormulario());
    EXPECT_EQ(f.textos[2], "10.000");  // 2.5 × 4
    EXPECT_EQ(f.textos[3], "1.0");     // a tag no control carries reads as 0
    // Postfix steps: 2.5 and 4 are added to 6.5, then divided by 2. The result is dereferenced
    // because an evaluation can end without a value, as it does once box 5 holds letters.
    EXPECT_DOUBLE_EQ(*r.evaluarFormula("#5, #6, +, 2, /"), 3.25);
    f.textos[0] = "letras";
    EXPECT_FALSE(r.evaluarFormula("#5, 1, +"));
    EXPECT_FALSE(r.actualizarFormulario());
    // The count covers both calls above, the evaluation and the update, which together show a
    // single message.
    EXPECT_EQ(mensajes(), 1u);
    EXPECT_EQ(f.textos[2], "10.000");  // left as it was
}

// Conditions group from the right: the first & or | takes all that follows as its second operand.
// With both checks off, "3 == 1&4 == 1|4 == 0" is false and (false or true), so false, where the
// usual precedence would give true. Rows with a malformed comparison expect false.
TEST_F(ReglasPrueba, CondicionesSinPrecedencia) {
    struct Caso { const char* condicion; bool c3, c4, resultado; };
    const Caso casos[] = {
        {"no", false, false, true},
        {"3 == 1", true, false, true},
        {"3 == 1", false, false, false},
        {"3 != 1", false, false, true},
        {"3 == 1|4 == 1", false, true, true},
        {"3 == 1|4 == 1", false, false, false},
        {"3 == 1&4 == 0", true, false, true},
        {"3 == 1&4 == 0", true, true, false},
        {"3 == 1&4 == 1|4 == 0", false, false, false},  // A and (B or C), not (A and B) or C
        {"3 == 1|4 == 1&4 == 0", true, true, true},     // A or (B and C), not (A or B) and C
        {"no&3 == 1", true, false, true},
        {"5 == 0", true, true, true},                   // an edit box reads 0
        {"77 == 0", false, false, true},                // no control with the tag reads 0
        {"3 >= 1", true, false, false},                 // read as ">"
        {"3 <= 1", false, false, true},                 // read as "<"
        {"3 <= 1", true, false, false},
        {"3 => 1", true, false, false},                 // no operator
        {"3 == 1 2", true, false, false},               // four items
        {"3 ==", true, false, false},
        {"3 == 1\n&4 == 1", true, false, true},         // ends at the line end
    };
    // One form and one rules object serve all the rows, so each evaluation has to read the checks
    // afresh; a result kept from an earlier row would fail here.
    FormularioEnMemoria f(d.dameControles());
    ReglasFormulario r(d.dameControles(), f);
    for (const auto& c : casos) {
        SCOPED_TRACE(c.condicion);
        f.marcados[4] = c.c3;
        f.marcados[6] = c.c4;  // inside the group box
        EXPECT_EQ(r.evaluarCondicion(c.condicion), c.resultado);
    }
}

TEST_F(ReglasPrueba, Habilitacion) {
    FormularioEnMemoria f(d.dameControles());
    ReglasFormulario r(d.dameControles(), f);
    ASSERT_TRUE(r.actualizarFormulario());
    // With both checks off the label's condition is false. The form starts with everything
    // enabled, so this shows that the update really disabled it; ticking c4 has no effect until
    // the next update.
    EXPECT_FALSE(f.habilitados[7]);
    f.marcados[6] = true;
    ASSERT_TRUE(r.actualizarFormulario());
    EXPECT_TRUE(f.habilitados[7]);
    EXPECT_TRUE(f.habilitados[5]);  // group boxes are never disabled
}

TEST_F(ReglasPrueba, RangosRechazados) {
    const std::string mensaje =
        "El valor de la variable no est\xE1 comprendido\nentre 0.00 y 100.00, o no es un n\xFAmero v\xE1lido";
    struct Caso { const char* texto; bool correcto; const char* despues; };
    // An accepted text is rewritten in the box's format, so "5" becomes "5.00", while a refused
    // one stays as typed for the user to correct. Both ends, 0 and 100, are accepted. Leading
    // blanks are allowed, but a decimal comma, an empty box or a word is refused.
    const Caso casos[] = {
        {"150", false, "150"},  {"100", true, "100.00"}, {"5", true, "5.00"},   {"0", true, "0.00"},
        {"-1", false, "-1"},    {"", false, ""},         {"abc", false, "abc"}, {"  7", true, "7.00"},
        {"1,5", false, "1,5"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.texto);
        FormularioEnMemoria f(d.dameControles());
        ReglasFormulario r(d.dameControles(), f);
        f.textos[0] = c.texto;
        // Left at -999 they would be outside their own limits, and the check would refuse them
        // too, spoiling the expected result of 1 and the single message.
        f.textos[2] = f.textos[3] = "1";  // the computed boxes within their limits
        const std::size_t antes = mensajes();
        EXPECT_EQ(r.comprobarRangos(), c.correcto ? 0 : 1);
        EXPECT_EQ(f.correctos[0], c.correcto);
        EXPECT_EQ(f.textos[0], c.despues);
        EXPECT_EQ(mensajes() - antes, c.correcto ? 0u : 1u);
        if (!c.correcto) {
            EXPECT_EQ(ui.ultimoMensaje().texto, "a: " + mensaje);   // the box has no label: its property
            EXPECT_EQ(ui.ultimoMensaje().titulo, "Error en el rango de una variable");
        }
    }
}

// In the installed forms a refused number names its box by the label the user reads beside
// it, so that a form of several number boxes says which one is wrong.
TEST_F(ReglasPrueba, RangoRechazadoNombraLaCaja) {
    struct Caso { const char* seccion; const char* propiedad; const char* texto; std::string titulo; };
    const Caso casos[] = {
        {"SIS_CAL_MULTIZONA_AGUA", "tImpulsion", "150", "Temperatura de impulsi\xF3n (\xBA" "C)"},
        {"SIS_EDUnizona", "vVentilacion", "abc", "Caudal de ventilaci\xF3n (m\xB3/h)"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.seccion);
        // This reads the installed control.txt, not the fixture, so renaming a label or property
        // in that file breaks the cases above.
        DescripcionFormulario instalado;
        ASSERT_TRUE(instalado.leerFichero(ZENDA_STAGE "/Librerias/control.txt", c.seccion)) << instalado.dameError();
        FormularioEnMemoria f(instalado.dameControles());
        int caja = -1;
        for (int i = 0; i < static_cast<int>(instalado.dameControles().size()); ++i) {
            const auto& control = instalado.dameControles()[i];
            // Puts each number box at its own minimum, so that the box under test is the only one
            // left to refuse. Boxes with a text format or no limits are skipped, as they have no
            // minimum to show.
            if (control.tipo == "TEdit" && control.limites && !control.limites->esTexto())
                f.textos[i] = control.limites->formatear(control.limites->minimo);
            if (control.nombre == c.propiedad) caja = i;
        }
        ASSERT_GE(caja, 0);
        // Has to come after the loop, which would otherwise overwrite the bad text with the
        // minimum.
        f.textos[caja] = c.texto;
        ReglasFormulario r(instalado.dameControles(), f);
        ui.vaciar();
        EXPECT_EQ(r.comprobarRangos(), 1);
        ASSERT_EQ(mensajes(), 1u);
        // rfind with position 0 tests for a prefix. Only the start is compared because the bounds
        // that follow differ from box to box.
        EXPECT_EQ(ui.ultimoMensaje().texto.rfind(c.titulo + ": El valor de la variable no est\xE1 comprendido", 0), 0u)
            << ui.ultimoMensaje().texto;
    }
}

}  // namespace

namespace {

// Every form the systems window asks for is read from the installed description.
TEST(DescripcionFormulario, SeccionesInstaladas) {
    for (const char* seccion : {"Vacio", "SIS_EDUnizona", "SIS_CAL_MULTIZONA_AGUA", "SIS_MULTIZONA_CD",
                                "SIS_MULTIZONA_ED", "SIS_MULTIZONA_CD2", "SIS_MULTIZONA_ED2", "SIS_ACS", "SIS_MIXTO"}) {
        SCOPED_TRACE(seccion);
        DescripcionFormulario d;
        ASSERT_TRUE(d.leerFichero(ZENDA_STAGE "/Librerias/control.txt", seccion)) << d.dameError();
        // Even the section called Vacio must hold at least one control; an empty list would mean
        // that the header was found and nothing after it was read.
        EXPECT_FALSE(d.dameControles().empty());
    }
}

// A box is named by the label just before it, inside a group box too; a box with no label
// of its own by its hint.
TEST(DescripcionFormulario, TituloDeCadaCaja) {
    DescripcionFormulario instalado;
    ASSERT_TRUE(instalado.leerFichero(ZENDA_STAGE "/Librerias/control.txt", "SIS_MIXTO")) << instalado.dameError();
    DescripcionFormulario propio;
    // vA has both a label before it and a hint, and the label wins. Before vB comes another edit
    // box instead of a label, so its title is the hint.
    ASSERT_TRUE(propio.leer("[S]\nLabel, 1, no, i, 20, 20, Caudal, no\n"
                            "Edit, 2, vA, Caudal de aire, i, 200, 18, 80, no\n%.1f 0 10 1\n"
                            "Edit, 3, vB, Caudal de retorno, i, 200, 48, 80, no\n%.1f 0 10 1\n",
                            "S"))
        << propio.dameError();
    struct Caso {
        const DescripcionFormulario* descripcion;
        const char* propiedad;
        const char* titulo;
    };
    const Caso casos[] = {
        {&instalado, "Nombre", "Nombre del sistema"},
        {&instalado, "Equipo", "Equipo"},
        {&instalado, "EquipoAcumulador", "Acumulador"},
        {&instalado, "tImpulsionCal", "Impulsi\xF3n calefacci\xF3n (\xBA" "C)"},
        {&instalado, "porcentajeES", "Contribuci\xF3n solar (%)"},
        {&propio, "vA", "Caudal"},
        {&propio, "vB", "Caudal de retorno"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.propiedad);
        const auto& controles = c.descripcion->dameControles();
        int indice = -1;
        for (int i = 0; i < static_cast<int>(controles.size()); ++i)
            if (controles[i].nombre == c.propiedad) indice = i;
        ASSERT_GE(indice, 0);
        EXPECT_EQ(c.descripcion->dameTitulo(indice), c.titulo);
    }
    // An index of -1, which a search like the one above leaves when it finds nothing, gives an
    // empty title instead of reading outside the list.
    EXPECT_EQ(instalado.dameTitulo(-1), "");
}

// The composition panels follow the caption of the tab a system's form turns to; any
// other caption leaves them as they were.
TEST(DescripcionFormulario, PaginaDeUnSistema) {
    using V = VisibilidadPanel;
    struct Caso {
        const char* titulo;
        V terminales, demandas, calderas;
    };
    // igual means "leave the panel alone", which is not the same as oculto. Captions are compared
    // exactly, capitals included: "Equipos" shows the boilers, while "equipos" changes nothing.
    const Caso casos[] = {
        {"Propiedades Basicas", V::oculto, V::oculto, V::oculto},
        {"Unidades Terminales", V::visible, V::oculto, V::oculto},
        {"Demandas de ACS", V::oculto, V::visible, V::oculto},
        {"Equipos", V::oculto, V::oculto, V::visible},
        {"Energia solar", V::igual, V::igual, V::igual},
        {"equipos", V::igual, V::igual, V::igual},
        {"", V::igual, V::igual, V::igual},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.titulo);
        const PanelesPagina p = vistaGeneral::cambiarPagina(c.titulo);
        EXPECT_EQ(p.terminales, c.terminales);
        EXPECT_EQ(p.demandas, c.demandas);
        EXPECT_EQ(p.calderas, c.calderas);
    }
}

}  // namespace

namespace {

// Group boxes do not nest: an inner group replaces the open count and, once full, hands
// the rest of the section to the outer group box.
TEST(DescripcionFormulario, GruposSinAnidar) {
    DescripcionFormulario d;
    ASSERT_TRUE(d.leer("[S]\n"
                       "Grupo, 1, 5, i, 0, 0, 100, 100, Fuera, no\n"
                       "Label, 2, no, i, 0, 0, a, no\n"
                       "Grupo, 3, 1, i, 0, 0, 50, 50, Dentro, no\n"
                       "Label, 4, no, i, 0, 0, b, no\n"
                       "Label, 5, no, i, 0, 0, c, no\n"
                       "Label, 6, no, i, 0, 0, d, no\n",
                       "S"));
    std::vector<int> padres;
    for (const auto& c : d.dameControles()) padres.push_back(c.padre);
    // By position: "a" and the inner group belong to 0, "b" fills the inner group at 2, and "c"
    // and "d" return to 0. Without the outer group they would have gone back to the form, as after
    // any full group.
    EXPECT_EQ(padres, (std::vector<int>{-1, 0, 0, 2, 0, 0}));
}

}  // namespace
