// Entries of each family: worked numbers, range-checked properties and record details.
#include "EntornoLibreria.h"

#include <algorithm>
#include <functional>

// Adds nothing to the shared set-up; it gives these tests a suite name of their own.
class FamiliasTest : public EntornoLibreria {};

namespace {

// One step of Rangos: the text typed into a property, then the value and the state that property
// must show afterwards.
struct CasoRango {
    const char* propiedad;
    const char* texto;
    float valor;
    Estado estado;
};

// Returns a maker and not an entry, so one table can hold different classes behind the same type
// and each call yields a new entry named "E", owned by the caller.
template <class T>
std::function<std::unique_ptr<ObjetoBase>()> crear() {
    return [] { return std::make_unique<T>("E"); };
}

}  // namespace

// Accepted, rejected (fallback stored, clRed) and empty texts (fallback, clRed), typed one
// after another into one entry of each family.
TEST_F(FamiliasTest, Rangos) {
    struct Familia {
        const char* clase;
        std::function<std::unique_ptr<ObjetoBase>()> crear;
        std::vector<CasoRango> casos;
    };
    // Limits belong to each property, so the same text can pass in one and fail in another: 0 is
    // refused for frameWidth but accepted for frameConduct. Fallbacks differ as well, such as -1
    // for the solar factor of a glazing and 1500 for a density.
    const Familia familias[] = {
        {"Material", crear<Material>(),
         {{"Conductividad", "0.035", 0.035f, clBlack}, {"Conductividad", "600", 0.6f, clRed},
          {"Conductividad", "", 0.6f, clRed},          {"Conductividad", "abc", 0.6f, clRed},
          {"Espesor", "0,25", 0.25f, clBlack},         {"Espesor", "6", 0.1f, clRed},
          {"Densidad", "16000", 1500, clRed},          {"Densidad", "30", 30, clBlack},
          {"Calor especifico", "-1", 800, clRed},      {"Vapor P", "0.5", 1, clRed},
          {"Resistencia", "0.18", 0.18f, clBlack},     {"Vapor R", "0.01", 0.055f, clRed}}},
        {"Acristalamiento", crear<Acristalamiento>(),
         {{"Factor solar", "0.75", 0.75f, clBlack}, {"Factor solar", "1.2", -1, clRed},
          {"Factor solar", "", -1, clRed},          {"Conductancia", "7.2", 5.6f, clRed},
          {"Conductancia", "0", 0, clBlack}}},
        {"Marco", crear<Marco>(),
         {{"frameWidth", "0", 0.1f, clRed},       {"frameWidth", "0.08", 0.08f, clBlack},
          {"frameConduct", "0", 0, clBlack},      {"frameConduct", "8", 5.6f, clRed},
          {"frameAbs", "", 0.9f, clRed},          {"frameAbs", "0.6", 0.6f, clBlack}}},
        {"Hueco", crear<Hueco>(),
         {{"Porcentaje", "30", 30, clBlack},       {"Porcentaje", "101", 10, clRed},
          {"Permeabilidad", "", 50, clRed},        {"ConductanciaA", "5.9", 5.6f, clRed},
          {"ConductanciaM", "500", 500, clBlack},  {"Factor solar", "0.6", 0.6f, clBlack},
          {"Absortividad", "0", 0.9f, clRed}}},
        {"PuenteTermico", crear<PuenteTermico>(),
         {{"Fi", "-1.5", 0.4f, clRed}, {"Fi", "0.7", 0.7f, clBlack},
          {"Efe", "", 0.4f, clRed},    {"Efe", "0.6", 0.6f, clBlack}}},
    };
    for (const Familia& f : familias) {
        // One entry takes all the rows of its family, so order matters. Conductividad first
        // accepts 0.035, and the refused "600" then gives 0.6, which proves that a refusal stores
        // the fallback and does not keep the last good value.
        std::unique_ptr<ObjetoBase> o = f.crear();
        for (const CasoRango& c : f.casos) {
            SCOPED_TRACE(std::string(f.clase) + ": " + c.propiedad + " <- \"" + c.texto + "\"");
            o->ponTexto(c.propiedad, c.texto);
            // Both start at values no row expects, so a getter that does not know the property and
            // writes nothing cannot pass on what the previous row left.
            float v = -12345;
            Estado e = 0x123456;
            o->dameReal(c.propiedad, v);
            o->dameEstado(c.propiedad, e);
            EXPECT_FLOAT_EQ(v, c.valor);
            EXPECT_EQ(e, c.estado);
        }
    }
}

// The texts of a new entry, in each property's own decimals.
TEST_F(FamiliasTest, TextosDeUnaEntradaNueva) {
    struct Caso { std::function<std::unique_ptr<ObjetoBase>()> crear; const char* propiedad; const char* texto; };
    // The number of decimals goes with the property and not with the value: 1500 shows none, a
    // thickness of 0.1 shows three and Fi shows two.
    const Caso casos[] = {
        {crear<Material>(), "Densidad", "1500"},
        {crear<Material>(), "Vapor P", "1"},
        {crear<Material>(), "Espesor", "0.100"},
        {crear<PuenteTermico>(), "Fi", "0.40"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.propiedad);
        std::string t;
        // The new entry lives only until the end of this statement, which is enough because the
        // text has been put into t by then.
        c.crear()->dameTexto(c.propiedad, t);
        EXPECT_EQ(t, c.texto);
    }
    EXPECT_EQ(PuenteTermico("P").dameGrupo(), "_");
}

// A thermal bridge's reals set by the program have wider limits and other fallbacks than
// typed ones.
TEST_F(FamiliasTest, RealesDelProgramaEnPuenteTermico) {
    struct Caso { const char* propiedad; float puesto; float queda; };
    // Fi takes -1.5 here, while the same number typed in Rangos is refused and becomes 0.4. Efe
    // refuses 1.2 and falls back to 0.25, not to the 0.4 of typed text. Code that loads values and
    // code that takes user input are therefore not interchangeable.
    const Caso casos[] = {{"Fi", -1.5f, -1.5f}, {"Efe", 1.2f, 0.25f}};
    PuenteTermico p("P");
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.propiedad);
        p.ponReal(c.propiedad, c.puesto);
        float v = 0;
        p.dameReal(c.propiedad, v);
        EXPECT_FLOAT_EQ(v, c.queda);
    }
}

// Typed names: invalid ones turn clRed and keep the old name; the list's own name is not taken.
// The list's own name is accepted but not taken; a refused glazing name also flags the input.
TEST_F(FamiliasTest, NombresValidados) {
    struct Familia { const char* clase; bdLibreria* lista; unsigned char codigo; bool marcaError; };
    // Only the glazing row sets marcaError: the other three families refuse a name through the
    // state alone.
    const Familia familias[] = {
        {"Material", dameBdMateriales(3), Material::codigo, false},
        {"Marco", dameBdMarcos(3), Marco::codigo, false},
        {"Layers", dameBdCerramientos(3), Layers::codigo, false},
        {"Acristalamiento", dameBdAcristalamientos(3), Acristalamiento::codigo, true},
    };
    for (const Familia& f : familias) {
        f.lista->crearHijo("M", f.codigo, 0);
        // The pointer is fetched once and kept through the renames; a new search for "M" would
        // miss the entry after the first row.
        ObjetoBase* m = f.lista->buscarEntrada("M");
        struct Caso { std::string nombre; const char* queda; Estado estado; };
        // The valid name must come first, since the other rows expect "Ladrillo 1" to be still
        // there. The last row is neither taken nor refused: the state stays clBlack, so the state
        // alone does not tell whether a name was stored.
        const Caso casos[] = {
            {"Ladrillo 1", "Ladrillo 1", clBlack},
            {"Con \"comillas\"", "Ladrillo 1", clRed},
            {"Salto\nde linea", "Ladrillo 1", clRed},
            {f.lista->dameNombre(), "Ladrillo 1", clBlack},
        };
        for (const auto& c : casos) {
            SCOPED_TRACE(std::string(f.clase) + ": " + c.nombre);
            // Clears the mark left by an earlier refusal, so each row is judged on its own.
            // Without it the list's own name, which must not flag, would inherit the flag of the
            // row before.
            m->limpiarErrorEntrada();
            m->ponTexto("Nombre", c.nombre);
            Estado e = 0;
            m->dameEstado("Nombre", e);
            EXPECT_EQ(m->dameNombre(), c.queda);
            EXPECT_EQ(e, c.estado);
            EXPECT_EQ(m->dameErrorEntrada(), f.marcaError && c.estado == clRed);
        }
    }
}

TEST_F(FamiliasTest, UCerramientos) {
    // The manager is given type 3, and what it reads turns up in the lists of type 3, where the
    // checks look for it. The materials stand before the constructions that name them.
    GestorBD gestor("Programa", 3);
    LeerBDL lector = LeerBDL::desdeTexto(
        "\"L\" = MATERIAL\n TYPE = PROPERTIES\n CONDUCTIVITY = 0.6\n DENSITY = 1200\n ..\n"
        "\"G\" = MATERIAL\n TYPE = RESISTANCE\n RESISTANCE = 0.18\n ..\n"
        "\"Z\" = MATERIAL\n TYPE = PROPERTIES\n CONDUCTIVITY = 0\n DENSITY = 30\n ..\n"
        "\"C1\" = LAYERS\n MATERIAL = (\"L\")\n THICKNESS = ( 0.24)\n UTIL = YES\n ..\n"
        "\"C2\" = LAYERS\n MATERIAL = (\"L\",\"G\")\n THICKNESS = ( 0.24, 0.04)\n UTIL = YES\n ..\n"
        "\"C3\" = LAYERS\n MATERIAL = (\"Z\")\n THICKNESS = ( 0.1)\n UTIL = YES\n ..\n");
    gestor.leer(&lector);
    // U = 1 / (sum of d / k + R + 0.17); weight = sum of density x thickness (kg/m2), the
    // resistive layer adding none.
    struct Caso { const char* nombre; const char* u; const char* peso; const char* espesores; };
    // C1: 0.24 / 0.6 + 0.17 = 0.57, so U is 1.75, and 1200 x 0.24 gives 288. C2 adds the 0.18 of
    // G: 0.75, so U is 1.33; the 0.04 read for G is shown as 0.000. C3 has no U because its
    // conductivity is 0, but it still weighs 30 x 0.1 = 3.
    const Caso casos[] = {{"C1", "1.75", "288.00", "0.240"},
                          {"C2", "1.33", "288.00", "0.240|0.000"},
                          {"C3", "--", "3.00", "0.100"}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        ListaTextos filas, mats, esps;
        dynamic_cast<Layers*>(dameBdCerramientos(3)->buscarEntrada(c.nombre))
            ->dameFilasComposicion(filas, mats, esps);
        // Fatal, since the next lines index the row: U is in the second cell and the weight in the
        // third.
        ASSERT_EQ(filas.size(), 3u);
        EXPECT_EQ(filas[1], c.u);
        EXPECT_EQ(filas[2], c.peso);
        EXPECT_EQ(InformeGrabado::unir(esps), c.espesores);
    }
    // A conductivity of 0 gives no U and is reported.
    EXPECT_EQ(mensajesCon("CERRAMIENTO: C3"), 1);
}

TEST_F(FamiliasTest, EspesoresDeCapas) {
    Layers c("C");
    c.ponLista("Materiales", {"A", "B", "C"});
    // The middle thickness of zero is written as 0.005, so no layer goes out with thickness 0. The
    // last number is also formatted differently from the others, as a padded 0.1 and not with six
    // decimals.
    c.ponLista("Espesores", {"0.0200", "0.0000", "0.1000"});
    const std::string t = escrito([&](FILE* f) { c.escribir(f); });
    EXPECT_NE(t.find("    THICKNESS = ( 0.020000, 0.005000,            0.1)\n"), std::string::npos);
    // An entry with no layers writes nothing at all in either format, not even a heading.
    Layers vacio("V");
    EXPECT_EQ(escrito([&](FILE* f) { vacio.escribir(f); vacio.escribirVastron(f); }), "");
}

TEST_F(FamiliasTest, CoeficienteDeSombraYFactorSolar) {
    bdAcristalamientos* lista = dameBdAcristalamientos(3);
    LeerBDL lector = LeerBDL::desdeTexto(
        "\"A\" = GLASS-TYPE\n SHADING-COEF = 0.7\n UTIL = YES\n ..\n\"B\" = GLASS-TYPE\n ..\n");
    lista->leer(&lector);
    float g = 0;
    lista->buscarEntrada("A")->dameReal("Factor solar", g);
    EXPECT_NEAR(g, 0.595, 1e-6);
    lista->buscarEntrada("B")->dameReal("Factor solar", g);
    // B has no SHADING-COEF, and -0.85 is -1 x 0.85: the conversion is applied to the unset mark
    // as well, so a test for exactly -1 would miss such an entry.
    EXPECT_NEAR(g, -0.85, 1e-6);
    // Writing undoes the conversion, 0.595 / 0.85 = 0.7, so a record can be read and written again
    // without drifting. The export further down puts the solar factor itself, 0.595, under the
    // same keyword.
    const std::string registro = escrito([&](FILE* f) { lista->buscarEntrada("A")->escribir(f); });
    EXPECT_NE(registro.find("     SHADING-COEF      =            0.7\n"), std::string::npos);
    EXPECT_EQ(registro.find("CHANGE"), std::string::npos);
    const std::string exportado = escrito([&](FILE* f) { lista->buscarEntrada("A")->escribirVastron(f); });
    EXPECT_NE(exportado.find("     SHADING-COEF  =          0.595\n"), std::string::npos);
}

TEST_F(FamiliasTest, CorreccionDePeliculas) {
    struct Caso { ListaTextos peliculas; float u; double esperado; };
    // First row: 23 is 17.00 + 6.00 and 8 is the third text, so 1 / (0.35714 - 0.04348 - 0.125) is
    // about 5.30. A U of 0 gives 0 and never reaches the division. With only two films the formula
    // cannot be used and the result is 5.6, the fallback of Conductancia in Rangos.
    const Caso casos[] = {
        {{"17.00", "6.00", "8.00"}, 2.8f, 1.0 / (1 / 2.8 - 1.0 / 23 - 1.0 / 8)},
        {{"17.00", "6.00", "8.00"}, 0, 0},
        {{"17.00", "6.00"}, 2.8f, 5.6},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.peliculas.size());
        Acristalamiento a("A");
        a.ponValores(c.peliculas, c.u);
        float v = 0;
        a.dameReal("Conductancia", v);
        // The margin grows with the expected value, about 6e-5 for 5.30, and still leaves 1e-5
        // where 0 is expected.
        EXPECT_NEAR(v, c.esperado, 1e-5 * (1 + c.esperado));
    }
}

TEST_F(FamiliasTest, UyFactorSolarDeHueco) {
    bdAcristalamientos* acr = dameBdAcristalamientos(3);
    bdMarcos* mar = dameBdMarcos(3);
    bdHuecos* hue = dameBdHuecos(3);
    acr->crearHijo("V", Acristalamiento::codigo, 0);
    acr->buscarEntrada("V")->ponReal("Conductancia", 3.3f);
    acr->buscarEntrada("V")->ponReal("Factor solar", 0.75f);
    mar->crearHijo("M", Marco::codigo, 0);
    mar->buscarEntrada("M")->ponReal("frameConduct", 5.7f);
    mar->buscarEntrada("M")->ponReal("frameAbs", 0.6f);
    struct Caso { const char* marco; double u; double f; };
    // The frame takes a tenth of the opening. U = 0.9 x 3.3 + 0.1 x 5.7 = 3.54. The solar factor
    // is 0.9 x 0.75 + 0.1 x 0.04 x 5.7 x 0.6 = 0.675 + 0.01368 = 0.68868. When the named frame
    // does not exist its part drops out, and the glass part is not scaled up to make good for it.
    const Caso casos[] = {{"M", 3.54, 0.68868}, {"Falta", 0.9 * 3.3, 0.9 * 0.75}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.marco);
        // Empties the list so that "H" can be created again under that very name; the pointer of
        // the previous round is dead from here on.
        hue->vaciar();
        hue->crearHijo("H", Hueco::codigo, 0);
        auto* h = dynamic_cast<Hueco*>(hue->buscarEntrada("H"));
        // Glazing and frame are linked by name only, so both must be in their lists by the time
        // the calculation runs.
        h->ponTexto("Acristalamiento", "V");
        h->ponTexto("Marco", c.marco);
        float u = 0, f = 0;
        h->calcularUyFactorSolar(u, f);
        EXPECT_NEAR(u, c.u, 1e-5);
        EXPECT_NEAR(f, c.f, 1e-5);
    }
}

// A missing frame does not stop the record from being written: it goes out with "Ninguno", one
// note names the opening, and the log state kept for the code of this class turns to "mal".
TEST_F(FamiliasTest, HuecoSinMarcoSeAnotaYSeEscribe) {
    Hueco h("H1");
    const std::string t = escrito([&](FILE* f) { h.escribir(f); });
    EXPECT_NE(t.find("     NAME-FRAME        = \"Ninguno\"\n"), std::string::npos);
    EXPECT_EQ(mensajesCon("HUECO: H1: no tiene definido el marco."), 1);
    EXPECT_EQ(dameFicheroLog()->dameEstado(Hueco::codigo), "mal");
}

TEST_F(FamiliasTest, MarcoExportaDosLineas) {
    Marco m("M");
    // Nothing is exported until the frame is marked as used. After that come two bare lines, with
    // no heading and no closing mark, so the caller has to supply whatever goes around them.
    EXPECT_EQ(escrito([&](FILE* f) { m.escribirVastron(f); }), "");
    m.ponBooleano("Utilizado", 1);
    m.ponReal("frameWidth", 0.08f);
    EXPECT_EQ(escrito([&](FILE* f) { m.escribirVastron(f); }),
              "      FRAME-WIDTH   =           0.08\n      FRAME-CONDUCT =            5.6\n");
    // As a library entry the frame writes no record, and its report row ends in "--". Setting "NO"
    // takes the mark off again, so it is not a one-way switch.
    m.ponTexto("Libreria", "YES");
    EXPECT_EQ(escrito([&](FILE* f) { m.escribir(f); }), "");
    ListaTextos filas;
    m.dameFilasInforme(filas);
    EXPECT_EQ(filas.back(), "--");
    m.ponTexto("Libreria", "NO");
    EXPECT_FALSE(m.esLibreria());
}

TEST_F(FamiliasTest, NombreVastronDeMaterial) {
    struct Caso { std::string nombre; std::string vastron; };
    const std::string cuarenta = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789abcd";
    // The export name has at most 32 characters. The name of 41 loses its first 8 and its last
    // one, keeping indexes 8 to 39, so long names that differ only at the start or in the last
    // character end up alike. A name of exactly 32 is left whole.
    const Caso casos[] = {{cuarenta + "e", cuarenta.substr(8, 32)},
                          {cuarenta.substr(0, 32), cuarenta.substr(0, 32)}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        Material m(c.nombre);
        m.ponBooleano("Utilizado", 1);
        // The exported text is thrown away here; the test only wants the name the material has
        // after an export.
        escrito([&](FILE* f) { m.escribirVastron(f); });
        EXPECT_EQ(m.dameNombreVastron(), c.vastron);
    }
}

TEST_F(FamiliasTest, GettersPorTipo) {
    EXPECT_EQ(dameBdMateriales(1), nullptr);
    EXPECT_EQ(dameBdMateriales(4), nullptr);
    EXPECT_EQ(dameBdAcristalamientos(4), nullptr);
    // Asking twice must give the same list, because the tests and the library reach the entries
    // through these getters and keep no copy.
    EXPECT_EQ(dameBdMateriales(0), dameBdMateriales(0));
    EXPECT_EQ(dameBdHuecos(0)->dameNombre(), "ListaAcrEstandar");
    EXPECT_NE(static_cast<void*>(dameBdHuecos(0)), static_cast<void*>(dameBdAcristalamientos(0)));
}

// Freeing a list ends its entries; the next use of its kind starts an empty one.
TEST_F(FamiliasTest, LiberarUnaListaEmpiezaOtraDelMismoTipo) {
    dameBdMateriales(3)->crearHijo("A", Material::codigo, 0);
    // Pointers to the old list or its entries must not be used after this. That is why each line
    // asks the getter again and stores nothing.
    dameBdMateriales(3)->liberar();
    EXPECT_EQ(dameBdMateriales(3)->dameNombre(), "programa");
    EXPECT_EQ(dameBdMateriales(3)->dameNumeroHijos(), 0);
}

TEST_F(FamiliasTest, CompletarYCopiarListas) {
    bdMateriales* a = dameBdMateriales(0);
    bdMateriales* b = dameBdMateriales(2);
    a->crearHijo("A", Material::codigo, 0);
    a->crearHijo("B", Material::codigo, 0);
    b->crearHijo("B", Material::codigo, 0);
    // Only names not yet present are added, at the end: B stays first and single, and A follows
    // it.
    b->completarDesde(a);
    ListaTextos n;
    b->listarNombres(n);
    EXPECT_EQ(n, (ListaTextos{"B", "A"}));
    bdMateriales* c = dameBdMateriales(3);
    bdLibreria solo("solo", 3);
    // A list made on the stack, apart from the ones the getters hand out, so the copy has a source
    // of its own.
    solo.crearHijo("A", Material::codigo, 0);
    c->copiar(&solo);
    // Cleared so that the names of b cannot be counted with those of c.
    n.clear();
    c->listarNombres(n);
    // A copied entry does not keep its plain name: it must begin with "A" but be longer. Code that
    // looks for a copy under the old name will not find it. The size is checked first because the
    // next lines index the result.
    ASSERT_EQ(n.size(), 1u);
    EXPECT_NE(n[0], "A");
    EXPECT_EQ(n[0].rfind("A", 0), 0u);
}

TEST_F(FamiliasTest, QuitarAcristalamientoLoDevuelve) {
    bdAcristalamientos* l = dameBdAcristalamientos(2);
    l->crearHijo("V", Acristalamiento::codigo, 0);
    // Removal passes ownership to the caller. The entry outlives its place in the list and is
    // destroyed with v; dropping the result, as vaciarLista does, destroys it at once.
    std::unique_ptr<ObjetoBase> v = l->eliminarHijo(l->buscarEntrada("V"));
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(v->dameNombre(), "V");
    EXPECT_EQ(l->dameNumeroHijos(), 0);
}

// Library insulation materials still need justifying in the report; other library
// materials do not; user materials always do.
TEST_F(FamiliasTest, JustificacionDeMateriales) {
    struct Caso { bool libreria; const char* grupo; const char* justificacion; };
    const Caso casos[] = {{true, "Aislantes", "SI"}, {true, "Otro", "--"}, {false, "Otro", "SI"}};
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.grupo) + (c.libreria ? " libreria" : " usuario"));
        Material m("M");
        m.ponTexto("Grupo", c.grupo);
        if (c.libreria) m.marcarLibreria();
        ListaTextos filas;
        m.dameFilasInforme(filas);
        // An empty result here also makes the later size check valid, because the same list is
        // passed again once the material is used and must then hold one row of 8 cells.
        EXPECT_TRUE(filas.empty());   // unused materials give no row
        m.ponBooleano("Utilizado", 1);
        m.dameFilasInforme(filas);
        ASSERT_EQ(filas.size(), 8u);
        EXPECT_EQ(filas.back(), c.justificacion);
    }
}

// Every number of a material record that is no number is noted once (the log keeps its
// notes sorted) and leaves its property as it was.
TEST_F(FamiliasTest, NumerosIlegiblesDeMaterial) {
    struct Forma {
        const char* nombre;
        // A pointer to the member that reads the record, so the same steps run over the long and
        // the short form with only their keywords changed.
        void (Material::*leer)(LeerBDL*);
        std::vector<std::string> claves;
    };
    const Forma formas[] = {
        {"completa", &Material::leer,
         {"CONDUCTIVITY", "THICKNESS", "THICKNESS_MAX", "THICKNESS_MIN", "DENSITY", "SPECIFIC-HEAT",
          "VAPOUR-DIFFUSIVITY-FACTOR", "RESISTANCE", "VAPOUR-RESISTIVITY"}},
        {"corta", &Material::leerFormatoCorto, {"TH", "COND", "DENS", "S-H", "V-DIF", "RESISTANCE", "V-RES"}},
    };
    for (const Forma& f : formas) {
        SCOPED_TRACE(f.nombre);
        // The notes are compared as a whole, so the log must hold none from the round before. The
        // object is kept until the round ends.
        auto caso = nuevoCaso();
        std::string registro = "\"M\" = MATERIAL\n";
        // Each keyword gets a text that is no number, so one reading must go on past the first bad
        // value and note all of them.
        for (const std::string& c : f.claves) registro += " " + c + " = abc\n";
        LeerBDL lector = LeerBDL::desdeTexto(registro + " ..\n");
        Material m("M");
        (m.*f.leer)(&lector);
        std::vector<std::string> notadas;
        for (const std::string& msj : dameFicheroLog()->dameMensajes()) {
            // The searched text is 12 characters long, hence the 12: from "el valor de DENSITY no
            // es" the piece between the two marks is "DENSITY". Messages without the phrase are
            // skipped.
            const std::size_t i = msj.find("el valor de ");
            if (i != std::string::npos) notadas.push_back(msj.substr(i + 12, msj.find(" no es", i) - i - 12));
        }
        std::vector<std::string> esperadas = f.claves;
        // The keywords above stand in no particular order, while the log returns its notes sorted,
        // so the expected ones are sorted too. Comparing whole vectors also catches a keyword
        // noted twice.
        std::sort(esperadas.begin(), esperadas.end());
        EXPECT_EQ(notadas, esperadas);
        float v = 0;
        m.dameReal("Conductividad", v);
        EXPECT_FLOAT_EQ(v, 0.6f);
    }
}

// The export record of a used material carries the values of its kind only.
TEST_F(FamiliasTest, RegistroVastronDeMaterial) {
    struct Caso { const char* tipologia; const char* registro; };
    // Every value is set in both rounds, so what is absent from a record is left out because of
    // its kind. The resistive one drops even the thickness, and Vapor R appears in neither. The
    // two kinds pad their keywords differently, by one column, so the texts must not be merged.
    const Caso casos[] = {
        {"PROPIEDADES",
         "\"M\" = MATERIAL\n"
         "    TYPE              = PROPERTIES\n"
         "    THICKNESS         =           0.25\n"
         "    CONDUCTIVITY      =          0.035\n"
         "    DENSITY           =             30\n"
         "    SPECIFIC-HEAT     =           1000\n"
         "    ..\n"},
        {"RESISTENCIA",
         "\"M\" = MATERIAL\n"
         "    TYPE               = RESISTANCE\n"
         "    RESISTANCE         =           0.18\n"
         "    ..\n"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.tipologia);
        Material m("M");
        m.ponTexto("Tipologia", c.tipologia);
        // Only the first element names std::pair: it fixes the element type of the list, and the
        // plain braces after it are converted to that type.
        for (const auto& [p, v] : {std::pair{"Espesor", "0.25"}, {"Conductividad", "0.035"}, {"Densidad", "30"},
                                   {"Calor especifico", "1000"}, {"Resistencia", "0.18"}, {"Vapor R", "60"}})
            m.ponTexto(p, v);
        m.ponBooleano("Utilizado", 1);
        EXPECT_EQ(escrito([&](FILE* f) { m.escribirVastron(f); }), c.registro);
    }
}
