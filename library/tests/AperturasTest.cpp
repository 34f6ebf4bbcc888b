// The second family of opening records: opening, case, frame and glass records, their
// two lists, their records and their report blocks.
#include "EntornoLibreria.h"

#include "library/Caso.h"
#include "library/MarcoK.h"
#include "library/TipoHueco.h"
#include "library/Vidrio.h"
#include "common/FabricaObjetos.h"

namespace {

// Takes out the first child until none is left. Index 0 is always the right one, because each
// removal moves the rest up, while a rising index would skip children. The loop ends only because
// eliminarHijo lowers the count, and lista must not be null.
void vaciarLista(Contenedor* lista) {
    while (lista->dameNumeroHijos() > 0) lista->eliminarHijo(lista->dameHijo(0));
}

// Creates a record of `codigo` in `lista` through the factory and lets it read the
// record of that name from `texto`.
ObjetoBase* leerRegistro(Contenedor& lista, const std::string& texto, const std::string& clave,
                         unsigned char codigo) {
    // texto has to hold at least one record of the keyword clave, and codigo has to be the class
    // that reads it. The returned pointer belongs to lista, so it is good only while the list
    // keeps the record.
    LeerBDL origen = LeerBDL::desdeTexto(texto);
    const std::string nombre = origen.dameSiguienteNombre(clave);
    // The lookup goes by the name crearHijo returns and not by the one asked for, so it still
    // finds the record if the list stored it under another name.
    const std::string creado = lista.crearHijo(nombre, codigo, 0);
    ObjetoBase* o = lista.buscarPorNombre(creado);
    // The second reader is narrowed to the one record. The name came out of the text without its
    // quotes, so they are put back to match how the record is headed.
    LeerBDL registro(origen, clave, "\"" + nombre + "\"");
    o->leer(&registro);
    return o;
}

}  // namespace

// Tests of the four record classes. The getters hand out the same list on every call, so TearDown
// empties the standard (0) and user (2) lists of both kinds, before the shared tear-down, to leave
// no record for the next test.
class AperturasTest : public EntornoLibreria {
protected:
    void TearDown() override {
        vaciarLista(dameBdMarcosK(0));
        vaciarLista(dameBdVidrios(0));
        vaciarLista(dameBdMarcosK(2));
        vaciarLista(dameBdVidrios(2));
        EntornoLibreria::TearDown();
    }
};

TEST_F(AperturasTest, LaFabricaCreaCadaRegistro) {
    struct Caso_ { unsigned char codigo; const char* clase; };
    // The codes are part of the contract between lists, factory and classes: crearHijo takes the
    // same numbers. They are not consecutive, as 30 is missing from the table. The class name here
    // serves only the trace; the real class is checked by the casts below.
    const Caso_ casos[] = {{27, "TipoHueco"}, {28, "Caso"}, {29, "Vidrio"}, {31, "MarcoK"}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.clase);
        std::unique_ptr<ObjetoBase> o = dameFabricaObjetos().crear(c.codigo, "X");
        // A fatal check, because the next lines go through the pointer.
        ASSERT_NE(o, nullptr);
        EXPECT_EQ(o->dameTipo(), c.codigo);
        EXPECT_EQ(o->dameNombre(), "X");
    }
    // The temporary owner lives until the end of the whole statement, so the raw pointer is still
    // good when it is cast and compared.
    EXPECT_NE(dynamic_cast<TipoHueco*>(dameFabricaObjetos().crear(27, "T").get()), nullptr);
    EXPECT_NE(dynamic_cast<Caso*>(dameFabricaObjetos().crear(28, "C").get()), nullptr);
    EXPECT_NE(dynamic_cast<Vidrio*>(dameFabricaObjetos().crear(29, "V").get()), nullptr);
    EXPECT_NE(dynamic_cast<MarcoK*>(dameFabricaObjetos().crear(31, "M").get()), nullptr);
}

// Types 0 and 2 have a list and the other numbers tried give null, so a caller has to check the
// type before using the result. Repeated calls must return the same object, or records added
// through one call would be lost to the next.
TEST_F(AperturasTest, ListasSoloDeTiposCeroYDos) {
    EXPECT_EQ(dameBdVidrios(3), nullptr);
    EXPECT_EQ(dameBdMarcosK(3), nullptr);
    EXPECT_EQ(dameBdVidrios(1), nullptr);
    EXPECT_EQ(dameBdMarcosK(4), nullptr);
    EXPECT_EQ(dameBdVidrios(0), dameBdVidrios(0));
    EXPECT_EQ(dameBdVidrios(0)->dameNombre(), "ListaMarEstandar");
    EXPECT_EQ(dameBdVidrios(2)->dameNombre(), "ListaMarUsuario");
    EXPECT_EQ(dameBdMarcosK(0)->dameNombre(), "ListaMarEstandar");
    EXPECT_EQ(dameBdMarcosK(2)->dameNombre(), "ListaMarUsuario");
    // Same names as the frames lists, different objects.
    EXPECT_NE(static_cast<void*>(dameBdMarcosK(0)), static_cast<void*>(dameBdMarcos(0)));
    // Frame and glass lists share their names too, so only the addresses tell them apart. They are
    // compared as void* because the list classes differ.
    EXPECT_NE(static_cast<void*>(dameBdMarcosK(0)), static_cast<void*>(dameBdVidrios(0)));
}

// Accepted, rejected (fallback, clRed) and empty texts (fallback, clRed, as every range
// setter treats a text that is no number); the fallbacks are not the constructor values.
TEST_F(AperturasTest, RangosTipoHueco) {
    TipoHueco t("T");
    float v = 0;
    std::string texto;
    // These reads must come before the first ponTexto: they pin the constructor values 3 and 10,
    // which differ from the fallbacks 30 and 1 used in the table.
    t.dameReal("Porcentaje", v);
    EXPECT_FLOAT_EQ(v, 3);
    t.dameReal("CosteTH", v);
    EXPECT_FLOAT_EQ(v, 10);
    t.dameTexto("Porcentaje", texto);
    EXPECT_EQ(texto, "3");
    struct CasoRango { const char* propiedad; const char* texto; float valor; Estado estado; };
    // Both ends of Porcentaje are tried with 101 and -1, and a decimal comma counts as a point, so
    // "12,5" gives 12.5. For CosteTH 0 is a valid cost and keeps clBlack, while an empty text is
    // refused and gives 1.
    const CasoRango casos[] = {
        {"Porcentaje", "", 30, clRed},          {"Porcentaje", "25", 25, clBlack},
        {"Porcentaje", "101", 30, clRed},       {"Porcentaje", "-1", 30, clRed},
        {"Porcentaje", "12,5", 12.5f, clBlack}, {"CosteTH", "250", 250, clBlack},
        {"CosteTH", "2000000", 1, clRed},       {"CosteTH", "abc", 1, clRed},
        {"CosteTH", "", 1, clRed},              {"CosteTH", "0", 0, clBlack},
    };
    // All rows act on the same object, in order. The last Porcentaje row leaves 12.5, which the
    // check after the loop relies on, so a new row for that property belongs before it.
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.propiedad) + " <- \"" + c.texto + "\"");
        t.ponTexto(c.propiedad, c.texto);
        // A marker that is none of the expected states, so a dameEstado that leaves its argument
        // untouched makes the test fail.
        Estado e = 0x123456;
        t.dameReal(c.propiedad, v);
        t.dameEstado(c.propiedad, e);
        EXPECT_FLOAT_EQ(v, c.valor);
        EXPECT_EQ(e, c.estado);
    }
    t.dameTexto("Porcentaje", texto);
    EXPECT_EQ(texto, "12.5");
}

// Names are written between quotes in the record, so a quote inside one would end it early. A
// refused name leaves the property at the value it had, here the one from the constructor.
TEST_F(AperturasTest, NombresQueRompenElRegistroNoSeAceptan) {
    TipoHueco t("T");
    Caso c("C");
    struct Prueba { ObjetoBase* o; const char* propiedad; const char* queda; };
    const Prueba pruebas[] = {{&t, "Nombre", "T"}, {&t, "Vidrio", "Otro"}, {&t, "Marco", "Otro"},
                              {&c, "Nombre", "C"}, {&c, "CASO2", "Ninguno"}};
    for (const auto& p : pruebas) {
        SCOPED_TRACE(p.propiedad);
        p.o->ponTexto(p.propiedad, "Con \"comillas\"");
        std::string v;
        p.o->dameTexto(p.propiedad, v);
        EXPECT_EQ(v, p.queda);
    }
    // One message for each refusal: five rows, five messages. A property that refused silently or
    // warned twice would change the total.
    EXPECT_EQ(ui.numeroMensajes(), std::size(pruebas));
}

TEST_F(AperturasTest, NumeroDeCasos) {
    struct Prueba { const char* c1; const char* c2; const char* c3; int n; };
    // Both "Ninguno" and an empty text count as no case, and gaps do not matter: an empty first
    // case, "B" and "Ninguno" give 1.
    const Prueba pruebas[] = {
        {"Verano", "Ninguno", "", 1}, {"Ninguno", "Ninguno", "Ninguno", 0},
        {"A", "B", "C", 3},           {"", "B", "Ninguno", 1},
    };
    for (const auto& p : pruebas) {
        SCOPED_TRACE(std::string(p.c1) + "/" + p.c2 + "/" + p.c3);
        Caso c("C");
        c.ponTexto("CASO1", p.c1);
        c.ponTexto("CASO2", p.c2);
        c.ponTexto("CASO3", p.c3);
        int n = -1;
        c.dameEntero("NumeroDeCasos", n);
        EXPECT_EQ(n, p.n);
    }
    Caso nuevo("N");
    // Starting at -1 keeps an output that was never written from passing as the expected 0.
    int n = -1;
    nuevo.dameEntero("NumeroDeCasos", n);
    EXPECT_EQ(n, 0);
}

// The shading coefficient is stored as the solar factor with no 0.85 applied, unlike
// Acristalamiento, where 0.7 becomes 0.595. Here 0.6 is read, shown as "0.60" and written back as
// 0.6.
TEST_F(AperturasTest, VidrioSinConversionDeCoeficiente) {
    Contenedor lista("L");
    ObjetoBase* v = leerRegistro(lista,
        "   \"V1\" = GLASS-TYPE\n TYPE = SHADING-COEF\n SHADING-COEF = 0.6\n"
        " GLASS-CONDUCTANCE = 2.85\n ..\n", "GLASS-TYPE", Vidrio::codigo);
    std::string t;
    v->dameTexto("FACTORSOLAR", t);
    EXPECT_EQ(t, "0.60");
    v->dameTexto("U", t);
    EXPECT_EQ(t, "2.85");
    const std::string registro = escrito([&](FILE* f) { v->escribir(f); });
    EXPECT_NE(registro.find("       SHADING-COEF      =            0.6\n"), std::string::npos);
}

// The record says FRAME-ABS = 0.5 and the output says 0.7, so the absorptivity read does not
// survive writing. The whole text is compared, which also fixes the order of the fields and their
// padding.
TEST_F(AperturasTest, MarcoKSiempreEscribeAbsortividad07) {
    Contenedor lista("L");
    ObjetoBase* m = leerRegistro(lista,
        "\"MK\" = FRAMEK\n FRAME-WIDTH = 0.06\n FRAME-ABS = 0.5\n FRAME-CONDUCT = 3.1\n"
        " INF-COEF = 9\n ..\n", "FRAMEK", MarcoK::codigo);
    EXPECT_EQ(escrito([&](FILE* f) { m->escribir(f); }),
              "   \"MK\" = FRAMEK\n"
              "       FRAME-WIDTH   =           0.06\n"
              "       FRAME-CONDUCT =            3.1\n"
              "       FRAME-ABS     =            0.7\n"
              "       INF-COEF      =              9\n"
              "       ..\n");
}

TEST_F(AperturasTest, TipoHuecoLeeYEscribe) {
    Contenedor lista("L");
    ObjetoBase* t = leerRegistro(lista,
        "\"TH1\" = TYPE-GAP\n GLASS-TYPE = \"V1\"\n NAME-FRAME = \"MK\"\n PORCENTAGE = 25\n"
        " COSTETH = 120.5\n ..\n", "TYPE-GAP", TipoHueco::codigo);
    struct Prop { const char* nombre; const char* valor; Estado estado; };
    // Values that come from a record carry clBlue, which sets them apart from typed ones, clBlack
    // when accepted and clRed when refused.
    const Prop props[] = {{"Nombre", "TH1", clBlue}, {"Vidrio", "V1", clBlue}, {"Marco", "MK", clBlue},
                          {"Porcentaje", "25", clBlue}, {"CosteTH", "120.5", clBlue}};
    for (const auto& p : props) {
        SCOPED_TRACE(p.nombre);
        std::string v;
        Estado e = 0;
        t->dameTexto(p.nombre, v);
        t->dameEstado(p.nombre, e);
        EXPECT_EQ(v, p.valor);
        EXPECT_EQ(e, p.estado);
    }
    EXPECT_EQ(escrito([&](FILE* f) { t->escribir(f); }),
              "\"TH1\" = TYPE-GAP\n"
              "     GLASS-TYPE        = \"V1\"\n"
              "     NAME-FRAME        = \"MK\"\n"
              "     PORCENTAGE        =             25\n"
              "     COSTETH           =          120.5\n"
              "    ..\n");
}

// The opening record's block names its frame and glass records only when the standard
// lists hold them, each followed by that record's own block.
TEST_F(AperturasTest, BloqueDeInforme) {
    leerRegistro(*dameBdMarcosK(0),
                 "\"MK\" = FRAMEK\n FRAME-WIDTH = 0.06\n FRAME-CONDUCT = 3.1\n INF-COEF = 9\n ..\n",
                 "FRAMEK", MarcoK::codigo);
    leerRegistro(*dameBdVidrios(0),
                 "\"V1\" = GLASS-TYPE\n SHADING-COEF = 0.6\n GLASS-CONDUCTANCE = 2.85\n ..\n",
                 "GLASS-TYPE", Vidrio::codigo);
    struct Prueba { const char* vidrio; const char* marco; std::vector<std::string> lineas; };
    // In the first row the frame's lines come before the glass's, and the two transfer
    // coefficients, 3.10 and 2.85, are told apart only by that order. Numbers have two decimals,
    // so 9 becomes 9.00. The escape \xF3 is a single byte and ends there because n is no hex
    // digit.
    const Prueba pruebas[] = {
        {"V1", "MK",
         {"Nombre: T", "Perfil: MK", "Ancho del perfil: 0.06", "Coeficiente de transferencia: 3.10",
          "Coeficiente de infiltraci\xF3n: 9.00", "Vidrio: V1", "Factor solar: 0.60",
          "Coeficiente de transferencia: 2.85"}},
        {"Otro", "Otro", {"Nombre: T"}},
        {"Falta", "Falta", {"Nombre: T"}},
        // The lists' own name is no record.
        {"ListaMarEstandar", "ListaMarEstandar", {"Nombre: T"}},
    };
    for (const auto& p : pruebas) {
        SCOPED_TRACE(p.vidrio);
        TipoHueco t("T");
        t.ponTexto("Vidrio", p.vidrio);
        t.ponTexto("Marco", p.marco);
        // A new recorder for each row, since its lines pile up from call to call.
        InformeGrabado informe;
        t.escribirInforme(informe);
        EXPECT_EQ(informe.lineas, p.lineas);
    }
    // Records of the user lists are not looked at.
    vaciarLista(dameBdMarcosK(0));
    // MK now exists only in the user list, and the glass keeps its initial "Otro", so the block
    // shrinks to the name line.
    leerRegistro(*dameBdMarcosK(2), "\"MK\" = FRAMEK\n ..\n", "FRAMEK", MarcoK::codigo);
    TipoHueco t("T");
    t.ponTexto("Marco", "MK");
    InformeGrabado informe;
    t.escribirInforme(informe);
    EXPECT_EQ(informe.lineas, std::vector<std::string>{"Nombre: T"});
}

// The report row shows the name and the first two cases only, although NumeroDeCasos still counts
// all 3.
TEST_F(AperturasTest, CasoEnUnaFilaSinTercerCaso) {
    Contenedor lista("L");
    ObjetoBase* c = leerRegistro(lista,
        "\"C1\" = CASE-TYPE\n CASE-1 = \"Invierno\"\n CASE-2 = \"Verano\"\n CASE-3 = \"Noche\"\n ..\n",
        "CASE-TYPE", Caso::codigo);
    InformeGrabado informe;
    dynamic_cast<Caso*>(c)->escribirInforme(informe);
    EXPECT_EQ(informe.lineas, std::vector<std::string>{"C1|Invierno|Verano"});
    int n = 0;
    c->dameEntero("NumeroDeCasos", n);
    EXPECT_EQ(n, 3);
}

// A case record writes back what it read; a missing case stays "Ninguno".
TEST_F(AperturasTest, CasoLeeYEscribe) {
    struct Prueba { const char* casos; const char* escrito; };
    // The second row reads CASE-2 alone, yet all three lines are written: the absent ones appear
    // as "Ninguno" and are not left out.
    const Prueba pruebas[] = {
        {" CASE-1 = \"Invierno\"\n CASE-2 = \"Verano\"\n CASE-3 = \"Noche\"\n",
         "\"C1\" = CASE-TYPE\n"
         "     CASE-1        = \"Invierno\"\n"
         "     CASE-2        = \"Verano\"\n"
         "     CASE-3        = \"Noche\"\n"
         "    ..\n"},
        {" CASE-2 = \"Verano\"\n",
         "\"C1\" = CASE-TYPE\n"
         "     CASE-1        = \"Ninguno\"\n"
         "     CASE-2        = \"Verano\"\n"
         "     CASE-3        = \"Ninguno\"\n"
         "    ..\n"},
    };
    for (const auto& p : pruebas) {
        SCOPED_TRACE(p.casos);
        // A list for each row, so C1 is a free name both times. The record dies with its list at
        // the end of the round.
        Contenedor lista("L");
        ObjetoBase* c = leerRegistro(lista, std::string("\"C1\" = CASE-TYPE\n") + p.casos + " ..\n", "CASE-TYPE",
                                     Caso::codigo);
        EXPECT_EQ(escrito([&](FILE* f) { c->escribir(f); }), p.escrito);
    }
}
