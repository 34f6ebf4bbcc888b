// The grids a correction factor is shown in, their sizes, a curve's formula text and the
// names of the equipment kinds.
#include "hvac/tests/EntornoHVAC.h"

#include "hvac/factores/Curva.h"
#include "hvac/factores/RejillasFactor.h"
#include "hvac/factores/TablasTip1.h"
#include "hvac/factores/TablasTip2.h"
#include "hvac/factores/TablasTip3.h"

namespace {

// Adds nothing to EntornoHVAC; it only gives these tests a suite name of their own on top of the
// common set-up.
class RejillasFactorPrueba : public EntornoHVAC {};

// The expected heights follow 25 per value plus 3: 28 for one value and 178 for seven. Eight
// values would need 203, so from there the size stays at 153 by 200, with 20 more in width. The
// cases 7 and 8 sit on either side of that change.
TEST_F(RejillasFactorPrueba, TamanoDeLaTablaDeUnaVariable) {
    struct Caso {
        int n, ancho, alto;
    };
    for (const Caso& c : {Caso{1, 133, 28}, Caso{7, 133, 178}, Caso{8, 153, 200}, Caso{30, 153, 200}}) {
        SCOPED_TRACE(c.n);
        EXPECT_EQ(RejillasFactor::tamanoTabla1(c.n), std::make_pair(c.ancho, c.alto));
    }
}

// Cells are addressed as column, then row. Variable 1 runs across from column 2 and variable 2
// runs down from row 2, so 3 and 4 values give 5 columns and 6 rows. Cell (4, 3) is the third
// value of variable 1 and the second of variable 2: 1 × 3 + 2 = 5.
TEST_F(RejillasFactorPrueba, TablaDeDosVariables) {
    TablasTip2 t("T");
    for (const char* v : {"10", "20", "30"}) t.anadirValorVI(v, 1);
    for (const char* v : {"1", "2", "3", "4"}) t.anadirValorVI(v, 2);
    for (int k = 0; k < 12; ++k) t.anadirValorVD(std::to_string(k));
    const RejillaTextos r = RejillasFactor::tabla2(t);
    EXPECT_EQ(r.dameColumnas(), 5);
    EXPECT_EQ(r.dameFilas(), 6);
    EXPECT_EQ(std::stof(r.celda(4, 3)), 5.f);  // dependent value number 5
    EXPECT_EQ(std::stof(r.celda(2, 1)), 10.f);
    EXPECT_EQ(std::stof(r.celda(1, 5)), 4.f);
    EXPECT_EQ(r.celda(2, 0), "Vi1");
    EXPECT_EQ(r.celda(0, 2), "Vi2");
    TablasTip1 t1("U");
    for (const char* v : {"0.2", "1"}) t1.anadirValorVI(v);
    for (const char* v : {"0.8", "1"}) t1.anadirValorVD(v);
    // The one-variable grid has no heading row: row 0 already holds the first pair, with the
    // dependent value in column 1.
    const RejillaTextos r1 = RejillasFactor::tabla1(t1);
    EXPECT_EQ(r1.dameFilas(), 2);
    EXPECT_EQ(std::stof(r1.celda(1, 0)), 0.8f);
}

// Variable 1 picks the page, counted from 0, variable 2 the column and variable 3 the row. Each
// page holds 3 × 2 = 6 dependent values, so page 1 starts at value 6. Two heading columns and two
// heading rows make it 5 by 4.
TEST_F(RejillasFactorPrueba, TablaDeTresVariablesPorPaginas) {
    TablasTip3 t("T3");
    for (const char* v : {"1", "2"}) t.anadirValorVI(v, 1);       // two pages
    for (const char* v : {"10", "20", "30"}) t.anadirValorVI(v, 2);  // three columns
    for (const char* v : {"5", "6"}) t.anadirValorVI(v, 3);        // two rows
    for (int i = 0; i < 12; ++i) t.anadirValorVD(std::to_string(i));
    const RejillaTextos v1 = RejillasFactor::tabla3Variable1(t);
    EXPECT_EQ(v1.dameColumnas(), 2);
    EXPECT_EQ(v1.celda(0, 0), "Vi1");
    const RejillaTextos p1 = RejillasFactor::tabla3Pagina(t, 1);
    EXPECT_EQ(p1.dameColumnas(), 5);
    EXPECT_EQ(p1.dameFilas(), 4);
    // Page 1, row j = 1, column k = 2: value 1򈭿 + 1�3 + 2 = 11.
    EXPECT_EQ(std::stof(p1.celda(4, 3)), 11.f);
    EXPECT_EQ(std::stof(RejillasFactor::tabla3Pagina(t, 0).celda(2, 2)), 0.f);
    EXPECT_EQ(p1.celda(0, 2), "Vi3");
}

// Each term is a row and each variable's exponent a column, after the labels and the coefficients:
// 2 + 2 columns and 1 + 3 rows. Three terms of two variables need six exponents.
TEST_F(RejillasFactorPrueba, CurvaDeTresTerminosYDosVariables) {
    Curva c("C");
    c.ponTexto("numeroVariablesIndependientes", "2");
    for (const char* v : {"1", "2", "3"}) c.anadirCoeficiente(v);
    for (const char* v : {"0", "0", "1", "0", "0", "2"}) c.anadirExponente(v);
    c.anadirNombreVariable("Text");
    c.anadirMaximoVariable("25");
    c.anadirMinimoVariable("-15");
    const RejillaTextos t = RejillasFactor::curvaTerminos(c);
    EXPECT_EQ(t.dameColumnas(), 4);
    EXPECT_EQ(t.dameFilas(), 4);
    EXPECT_EQ(t.celda(1, 0), "Coeficientes");
    EXPECT_EQ(t.celda(3, 0), "Exponente VI2");
    EXPECT_EQ(t.celda(0, 3), "T\xE9rmino 3");
    EXPECT_EQ(std::stof(t.celda(3, 3)), 2.f);  // exponent of variable 2 in term 3
    // Here the variables are the columns. Only the first was given a name and limits, so the
    // column of the second must still exist, with empty text.
    const RejillaTextos v = RejillasFactor::curvaVariables(c);
    EXPECT_EQ(v.dameColumnas(), 3);
    EXPECT_EQ(v.celda(2, 0), "VI2");
    EXPECT_EQ(v.celda(1, 1), "Text");
    EXPECT_EQ(v.celda(2, 1), "");  // the second variable has no name
    EXPECT_EQ(v.celda(0, 2), "M\xE1ximo");
}

// The cases cover the sign of a negative coefficient becoming the separator, an exponent of 1 left
// unwritten, an exponent of 0 dropping the variable, and the superscripts for 2 and 3.
TEST_F(RejillasFactorPrueba, FormulaDeLaCurva) {
    struct Caso {
        std::vector<std::pair<const char*, const char*>> terminos;
        const char* formula;
    };
    const Caso casos[] = {
        {{{"2", "1"}, {"-0.5", "2"}}, "2 VI1 - 0.5 VI1\xB2"},
        {{{"1", "0"}, {"3", "1"}}, "1 + 3 VI1"},
        {{{"4", "3"}}, "4 VI1\xB3"},
        {{{"1", "0.5"}}, "1.5"},  // text replacement, not numbers: "^0" goes with its variable
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.formula);
        // Same layout as curvaTerminos for one variable: labels in column 0, coefficients in 1,
        // exponents in 2. Row 0 is the heading, hence the extra row and the i + 1 below.
        RejillaTextos t(3, static_cast<int>(c.terminos.size()) + 1);
        for (int i = 0; i < static_cast<int>(c.terminos.size()); ++i) {
            t.ponCelda(1, i + 1, c.terminos[i].first);
            t.ponCelda(2, i + 1, c.terminos[i].second);
        }
        EXPECT_EQ(RejillasFactor::formula(t), c.formula);
    }
}

TEST_F(RejillasFactorPrueba, TiposDeEquipo) {
    // The literal is split after \xE9 because a hexadecimal escape takes in every hex digit that
    // follows, and the "c" of "ctrica" is one.
    EXPECT_EQ(RejillasFactor::dameClaseTipoEquipo("Caldera el\xE9" "ctrica o de combustible"), "EQ_Caldera");
    // The table's heading text is not a kind's name, although the two read nearly alike, so it
    // gives no class.
    EXPECT_EQ(RejillasFactor::dameClaseTipoEquipo("Equipo caldera el\xE9" "ctrica o combustible"), "");
    EXPECT_EQ(RejillasFactor::dameTextoTablaEquipo("EQ_Caldera"), "Equipo caldera el\xE9" "ctrica o combustible");
    EXPECT_EQ(RejillasFactor::dameTextoTipoEquipo("EQ_RendimientoCte"), "");
}

}  // namespace
