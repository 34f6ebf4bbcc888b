// Correction factors edited in the systems window, headless: the roles of each equipment
// kind, and a curve and one- and two-variable tables accepted new and edited, with the
// naming rules that keep the names an equipment uses.
#include "hvac/tests/EntornoHVAC.h"

#include <functional>
#include <tuple>

#include "hvac/factores/Curva.h"
#include "hvac/equipos/EQ_Caldera.h"
#include "hvac/factores/EdicionFactores.h"
#include "hvac/factores/TablaComportamiento.h"
#include "hvac/ficheros/bdEquipos.h"
#include "hvac/ficheros/bdTablas.h"

namespace {

// Fixture with ready-made valid input for the accept calls and lookups in the project's lists, so
// that a test changes only the cells it is about.
class EdicionFactoresPrueba : public EntornoHVAC {
protected:
    // Gives null when the project has no factor of that name, which is how a refused rename is
    // checked.
    static ObjetoBase* factor(const std::string& n) { return bdTablas::dameInstancia(3)->buscarPorNombre(n); }
    static std::string texto(ObjetoBase* o, const char* p) {
        std::string v;
        o->dameTexto(p, v);
        return v;
    }
    // Adds a boiler to the project and names the factor in its table 0, which makes the factor
    // count as in use. Call it after the factor has been accepted and before the edit under test.
    static void equipoQueUsa(const std::string& f) {
        bdEquipos* l = bdEquipos::dameInstancia(3);
        dynamic_cast<EQ_Caldera*>(l->buscarPorNombre(l->crearHijo("Cal", EQ_Caldera::codigo, 0)))->ponTabla(0, f);
    }
    // A one-variable table "T1" of capacity against outdoor temperature, 0 to 40, two
    // values whose cells are left to the test.
    static DatosFactor tablaUnaVariable() {
        DatosFactor d;
        d.nombre = "T1";
        d.tipoEquipo = EdicionFactores::textoTablaTipo(3);
        d.tipoPropiedad = "cap_T";
        d.nombresVariables = {"Text"};
        d.maximos = {"40"};
        d.minimos = {"0"};
        // Cells are addressed by column, then row. Column 0 holds the variable and column 1 the
        // dependent value, with one row per point and no heading row.
        d.valores = RejillaTextos(2, 2);
        return d;
    }
    // A curve of two terms in one variable: 1.14 − 0.02·T, T from −15 to 25.
    static DatosFactor curva(const std::string& nombre) {
        DatosFactor d;
        d.nombre = nombre;
        // The literal is split because a hexadecimal escape takes in as many hex digits as follow:
        // without the break, the "c" of "ctrica" would become part of \xE9.
        d.tipoEquipo = "Caldera el\xE9" "ctrica o de combustible";
        d.tipoPropiedad = "ren_T";
        // Row 0 and column 0 are headings and stay empty. From row 1 there is one term per row,
        // with its coefficient in column 1 and its exponent in column 2.
        d.valores = RejillaTextos(3, 3);
        d.valores.ponCelda(1, 1, "1.14");
        d.valores.ponCelda(2, 1, "0");
        d.valores.ponCelda(1, 2, "-0.02");
        d.valores.ponCelda(2, 2, "1");
        // One column per variable from column 1, holding the name, the maximum and the minimum in
        // that order; the maximum comes before the minimum.
        d.variables = RejillaTextos(2, 4);
        d.variables.ponCelda(1, 1, "Text");
        d.variables.ponCelda(1, 2, "25");
        d.variables.ponCelda(1, 3, "-15");
        return d;
    }
    // Gives an empty text when nothing was told, so that a comparison fails instead of reading a
    // message that does not exist.
    std::string ultimo() const { return mensajes() ? ui.ultimoMensaje().texto : ""; }
};

TEST_F(EdicionFactoresPrueba, RolesPorTipoDeEquipo) {
    EXPECT_EQ(EdicionFactores::numeroTipos(), 6);
    struct Caso {
        int posicion;
        const char* propiedad;
        int variables;
    };
    for (const Caso& c : {Caso{1, "capSenRef_T", 3}, Caso{4, "con_T", 2}, Caso{4, "con_FCP", 1},
                          Caso{5, "capSenRef_T", 3}, Caso{3, "ren_FCP_Tiempo", 0}}) {
        SCOPED_TRACE(c.propiedad);
        // A role of this name adds 1 with the expected number of variables and 100 with another,
        // so a total of 1 means that the name occurs once and with the right number.
        int encontrados = 0;
        for (const RolFactor& r : EdicionFactores::roles(c.posicion))
            if (std::string(r.propiedad) == c.propiedad) encontrados += r.variables == c.variables ? 1 : 100;
        EXPECT_EQ(encontrados, 1);
    }
    // The six kinds take positions 0 to 5; the position after the last gives an empty list.
    EXPECT_TRUE(EdicionFactores::roles(6).empty());
    // The caption shown for a kind leads back to its class name, and position 3 is the boiler.
    EXPECT_EQ(EdicionFactores::dameClaseTablaEquipo(EdicionFactores::textoTablaTipo(3)), "EQ_Caldera");
}

// A curve missing its name, kind or role is refused, and the message names each empty box.
TEST_F(EdicionFactoresPrueba, CurvaIncompletaNombraSusCampos) {
    // A true flag leaves that box filled; a false one empties it.
    struct Caso {
        bool nombre, tipo, rol;
        const char* mensaje;
    };
    // The message lists the empty boxes in a fixed order, one per line: name, kind, role.
    const Caso casos[] = {
        {false, true, true, "Debe Completar todos los campos\nNombre de la Curva"},
        {true, false, true, "Debe Completar todos los campos\nTipo de Equipo"},
        {false, false, false, "Debe Completar todos los campos\nNombre de la Curva\nTipo de Equipo\nTipo de Curva"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.mensaje);
        DatosFactor d = curva("C");
        if (!c.nombre) d.nombre.clear();
        if (!c.tipo) d.tipoEquipo.clear();
        if (!c.rol) d.tipoPropiedad.clear();
        // The first argument is true for a new factor; an edit passes false and the name of the
        // factor being edited.
        EXPECT_FALSE(EdicionFactores::aceptarCurva(true, "", true, d));
        EXPECT_EQ(ultimo(), c.mensaje);
        EXPECT_EQ(bdTablas::dameInstancia(3)->dameNumeroHijos(), 0);
    }
}

TEST_F(EdicionFactoresPrueba, CurvaNuevaYEditada) {
    DatosFactor sinTipo = curva("C");
    sinTipo.tipoPropiedad.clear();
    EXPECT_FALSE(EdicionFactores::aceptarCurva(true, "", true, sinTipo));
    EXPECT_EQ(ultimo(), "Debe Completar todos los campos\nTipo de Curva");
    EXPECT_EQ(bdTablas::dameInstancia(3)->dameNumeroHijos(), 0);

    ASSERT_TRUE(EdicionFactores::aceptarCurva(true, "", true, curva("RenCaldera")));
    auto* c = dynamic_cast<Curva*>(factor("RenCaldera"));
    ASSERT_NE(c, nullptr);
    // The input carried the caption of the equipment kind; the curve stores the class name, and
    // its group is the same.
    EXPECT_EQ(texto(c, "tipoObjeto"), "EQ_Caldera");
    EXPECT_EQ(c->dameGrupo(), "EQ_Caldera");
    EXPECT_EQ(c->dameNumeroVariables(), 1);
    // Compared as numbers, so the check does not depend on how the stored text is written.
    EXPECT_EQ(std::stof(c->dameCoeficiente(1)), -0.02f);
    EXPECT_EQ(std::stof(c->dameExponente(1)), 1.f);
    EXPECT_EQ(c->dameNombreVariable(0), "Text");
    EXPECT_EQ(std::stof(c->dameMinimoVariable(0)), -15.f);
    // Accepting marks the curve as modified, without which it would be left out of the report.
    unsigned char modificado = 0;
    c->dameBooleano("Modificado", modificado);
    EXPECT_TRUE(modificado);

    // An equipment uses it: edited, the values change but not the name.
    equipoQueUsa("RenCaldera");
    // This edit asks for a new name and a new first coefficient at once; only the coefficient,
    // 1.14 to 1.2, is taken.
    DatosFactor otra = curva("Otro");
    otra.valores.ponCelda(1, 1, "1.2");
    ui.vaciar();
    // The accept succeeds even though the rename is not done: the message about the equipment is a
    // notice, not a refusal.
    ASSERT_TRUE(EdicionFactores::aceptarCurva(false, "RenCaldera", false, otra));
    EXPECT_NE(factor("RenCaldera"), nullptr);
    EXPECT_EQ(factor("Otro"), nullptr);
    // The pointer from before the edit shows the new value, so the curve was changed in place and
    // not replaced.
    EXPECT_EQ(std::stof(c->dameCoeficiente(0)), 1.2f);
    EXPECT_EQ(ultimo(), "El factor de correcci\xF3n 'RenCaldera' . Esta siendo usado por un equipo");
}

TEST_F(EdicionFactoresPrueba, TablasDeUnaYDosVariables) {
    DatosFactor una = tablaUnaVariable();
    una.valores.ponCelda(0, 0, "5");
    una.valores.ponCelda(1, 0, "0.9");
    una.valores.ponCelda(0, 1, "20");
    una.valores.ponCelda(1, 1, "1");
    ASSERT_TRUE(EdicionFactores::aceptarTablasTip1(true, "", false, una));
    ASSERT_TRUE(EdicionFactores::aceptarTablasTip1(true, "", false, una));  // the name taken: numbered
    EXPECT_EQ(bdTablas::dameInstancia(3)->dameNumeroHijos(), 2);
    // A taken name is numbered silently for a one-variable table, unlike the two-variable table
    // below, which tells the new name.
    EXPECT_EQ(mensajes(), 0u);
    auto* t1 = dynamic_cast<TablaComportamiento*>(factor("T1"));
    ASSERT_NE(t1, nullptr);
    EXPECT_EQ(texto(t1, "TipoTabla"), "EQ_Caldera");
    EXPECT_EQ(std::stof(t1->dameValorVD(1)), 1.f);
    EXPECT_EQ(texto(t1, "nomVariable1"), "Text");

    DatosFactor dos = una;
    dos.nombre = "T1";  // taken: the generated name stays, told
    dos.nombresVariables = {"Text", "Timp"};
    dos.valores = RejillaTextos(4, 3);  // two values of variable 1, one of variable 2
    // Row 1 holds the values of variable 1 from column 2 on, column 1 those of variable 2 from row
    // 2 on, and the crossing cells the dependent values.
    dos.valores.ponCelda(2, 1, "7");
    dos.valores.ponCelda(3, 1, "15");
    dos.valores.ponCelda(1, 2, "35");
    dos.valores.ponCelda(2, 2, "0.8");
    dos.valores.ponCelda(3, 2, "0.95");
    ASSERT_TRUE(EdicionFactores::aceptarTablasTip2(true, "", false, dos));
    const std::string aviso = ultimo();
    // Searching backwards from position 0 tests for a prefix. It must stop the test on failure,
    // because the generated name is cut from this message next.
    ASSERT_EQ(aviso.rfind("Ya existe un factor de correcci\xF3n con ese nombre se renombrara a: tabla", 0), 0u) << aviso;
    // The name follows the first colon and space, which the 2 skips.
    const std::string generado = aviso.substr(aviso.find(": ") + 2);
    auto* t2 = dynamic_cast<TablaComportamiento*>(factor(generado));
    ASSERT_NE(t2, nullptr);
    EXPECT_EQ(t2->dameNumeroValoresVI(1), 2);
    EXPECT_EQ(t2->dameNumeroValoresVI(2), 1);
    // With two values of variable 1, index 1 is a = 1, b = 0: the cell under 15 in the row of 35.
    EXPECT_EQ(std::stof(t2->dameValorVD(1)), 0.95f);

    // Edited while an equipment uses it: nothing changes.
    equipoQueUsa(generado);
    DatosFactor cambiada = dos;
    cambiada.valores.ponCelda(2, 2, "0.5");
    // The result is true although the edit is dropped, so it does not tell the caller that the
    // values stayed. A curve in use does take its new values.
    ASSERT_TRUE(EdicionFactores::aceptarTablasTip2(false, generado, false, cambiada));
    EXPECT_EQ(std::stof(t2->dameValorVD(0)), 0.8f);
}

TEST_F(EdicionFactoresPrueba, TablaDeTresVariables) {
    DatosFactor d;
    d.nombre = "T3";
    d.tipoEquipo = EdicionFactores::textoTablaTipo(5);
    d.tipoPropiedad = "capSenRef_T";
    d.nombresVariables = {"Text", "Tint", "Thum"};
    d.maximos = {"50", "50", "50"};
    d.minimos = {"0", "0", "0"};
    // The grid has room for two variables only, so the values of variable 1 come in a list of
    // their own, one page for each.
    d.valoresVI1 = {"20", "30"};
    d.valores = RejillaTextos(4, 3);  // two values of variable 2, one of variable 3
    d.valores.ponCelda(2, 1, "24");
    d.valores.ponCelda(3, 1, "27");
    d.valores.ponCelda(1, 2, "17");
    // With N2 = 2 and N3 = 1, the first two values belong to variable 1 = 20 and the last two to
    // 30.
    d.valoresTabla = {"0.9", "1", "1.1", "1.2"};
    ASSERT_TRUE(EdicionFactores::aceptarTablasTip3(true, "", false, d));
    EXPECT_EQ(mensajes(), 0u);
    auto* t = dynamic_cast<TablaComportamiento*>(factor("T3"));
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->dameTipo(), 66);
    EXPECT_EQ(texto(t, "TipoTabla"), "EQ_ED_UnidadExterior");
    EXPECT_EQ(t->dameNumeroValoresVI(1), 2);
    EXPECT_EQ(t->dameNumeroValoresVI(2), 2);
    EXPECT_EQ(t->dameNumeroValoresVI(3), 1);
    // Index 3 is a = 1, c = 0, b = 1: (1 × 1 + 0) × 2 + 1.
    EXPECT_EQ(std::stof(t->dameValorVD(3)), 1.2f);
    EXPECT_EQ(texto(t, "nomVariable3"), "Thum");
}

// An empty cell or one without a number refuses the accept, the message naming the cell by
// the captions of its row and column; nothing is created, an edited factor keeps its values.
TEST_F(EdicionFactoresPrueba, CeldaSinNumeroRechazaLaTabla) {
    DatosFactor una = tablaUnaVariable();
    // Makes the points (0, 0.9) and (10, 0.9), a valid table that each one-variable case below
    // spoils in one place.
    for (int f = 0; f < 2; ++f) {
        una.valores.ponCelda(0, f, std::to_string(10 * f));
        una.valores.ponCelda(1, f, "0.9");
    }
    DatosFactor dos = una;
    dos.nombre = "T2";
    dos.nombresVariables = {"Text", "Timp"};
    dos.maximos = {"40", "80"};
    dos.minimos = {"0", "30"};
    dos.valores = RejillaTextos(4, 3);  // two values of variable 1, one of variable 2
    // Column, row and text of each cell.
    const std::tuple<int, int, const char*> celdasDos[] = {{2, 1, "7"}, {3, 1, "15"}, {1, 2, "35"}, {2, 2, "0.8"}, {3, 2, "0.95"}};
    for (const auto& [c, f, v] : celdasDos) dos.valores.ponCelda(c, f, v);
    DatosFactor tres = dos;
    tres.nombre = "T3";
    tres.tipoEquipo = EdicionFactores::textoTablaTipo(5);
    tres.tipoPropiedad = "capSenRef_T";
    tres.nombresVariables = {"Text", "Tint", "Thum"};
    tres.maximos = {"50", "50", "50"};
    tres.minimos = {"0", "0", "0"};
    tres.valoresVI1 = {"20", "30"};
    // A three-variable table takes its dependent values from valoresTabla, so these crossing cells
    // may be empty without a refusal.
    tres.valores.ponCelda(2, 2, "");
    tres.valores.ponCelda(3, 2, "");
    tres.valoresTabla = {"0.9", "1", "1.1", "1.2"};

    // tipo selects the input and the accept call: 62 is the curve, 64 to 66 the tables of one to
    // three variables. estropear spoils a single entry, so each refusal has one cause.
    struct Caso {
        int tipo;
        std::function<void(DatosFactor&)> estropear;
        const char* mensaje;
    };
    const std::string no = " no es un n\xFAmero";
    // Captions count from 1 and skip the headings: cell (3, 1) of the two-variable grid is "Vi1,
    // columna 2", and item 3 of valoresTabla is page 2, row 1, column 2. A text must be a number
    // to its end, so "8O", with a letter O, and "1.2.3" are refused although they begin with
    // digits.
    const Caso casos[] = {
        {62, [](DatosFactor& d) { d.valores.ponCelda(2, 2, ""); }, "T\xE9rmino 2, Exponente VI1: \"\""},
        {62, [](DatosFactor& d) { d.valores.ponCelda(1, 1, "uno"); }, "T\xE9rmino 1, Coeficientes: \"uno\""},
        {62, [](DatosFactor& d) { d.variables.ponCelda(1, 2, "abc"); }, "VI1, M\xE1ximo: \"abc\""},
        {64, [](DatosFactor& d) { d.valores.ponCelda(1, 1, ""); }, "Valor, fila 2: \"\""},
        {64, [](DatosFactor& d) { d.valores.ponCelda(0, 0, "x1"); }, "Vi1, fila 1: \"x1\""},
        {64, [](DatosFactor& d) { d.minimos[0] = ""; }, "Vi1, M\xEDnimo: \"\""},
        {65, [](DatosFactor& d) { d.valores.ponCelda(3, 1, ""); }, "Vi1, columna 2: \"\""},
        {65, [](DatosFactor& d) { d.valores.ponCelda(1, 2, "abc"); }, "Vi2, fila 1: \"abc\""},
        {65, [](DatosFactor& d) { d.valores.ponCelda(3, 2, " "); }, "Valor, fila 1, columna 2: \" \""},
        {65, [](DatosFactor& d) { d.maximos[1] = "8O"; }, "Vi2, M\xE1ximo: \"8O\""},
        {66, [](DatosFactor& d) { d.valoresVI1[1] = ""; }, "Vi1, columna 2: \"\""},
        {66, [](DatosFactor& d) { d.valores.ponCelda(1, 2, "-"); }, "Vi3, fila 1: \"-\""},
        {66, [](DatosFactor& d) { d.valoresTabla[3] = "1.2.3"; }, "Valor, p\xE1gina 2, fila 1, columna 2: \"1.2.3\""},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.mensaje);
        // Works on a copy, so the valid inputs stay whole for the cases that follow and for the
        // edit at the end.
        DatosFactor d = c.tipo == 62 ? curva("C") : c.tipo == 64 ? una : c.tipo == 65 ? dos : tres;
        // Checks the setup itself: only the three-variable input may carry valoresTabla.
        ASSERT_TRUE(d.valoresTabla.empty() || c.tipo == 66);
        c.estropear(d);
        ui.vaciar();
        const bool aceptada = c.tipo == 62   ? EdicionFactores::aceptarCurva(true, "", true, d)
                              : c.tipo == 64 ? EdicionFactores::aceptarTablasTip1(true, "", true, d)
                              : c.tipo == 65 ? EdicionFactores::aceptarTablasTip2(true, "", true, d)
                                             : EdicionFactores::aceptarTablasTip3(true, "", true, d);
        EXPECT_FALSE(aceptada);
        // One bad cell gives one message. This stops the test on failure, since the last message
        // is read next.
        ASSERT_EQ(mensajes(), 1u);
        EXPECT_EQ(ui.ultimoMensaje().texto, c.mensaje + no);
        EXPECT_EQ(ui.ultimoMensaje().titulo, "Error");
        EXPECT_EQ(bdTablas::dameInstancia(3)->dameNumeroHijos(), 0);
    }

    // Edited: the refused accept leaves every value as it was.
    ASSERT_TRUE(EdicionFactores::aceptarTablasTip1(true, "", false, una));
    auto* t1 = dynamic_cast<TablaComportamiento*>(factor("T1"));
    ASSERT_NE(t1, nullptr);
    DatosFactor vacia = una;
    // A valid change comes before the empty cell: value 0 must still be 0.9 and not 1.5, so a
    // refused edit is not applied in part.
    vacia.valores.ponCelda(1, 0, "1.5");
    vacia.valores.ponCelda(1, 1, "");
    EXPECT_FALSE(EdicionFactores::aceptarTablasTip1(false, "T1", true, vacia));
    ASSERT_EQ(t1->dameNumeroValoresVD(), 2);
    EXPECT_EQ(std::stof(t1->dameValorVD(0)), 0.9f);
    EXPECT_EQ(std::stof(t1->dameValorVD(1)), 0.9f);
}

}  // namespace
