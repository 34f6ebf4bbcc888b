// A library record whose value a calculation needs is missing, no number, not finite or
// out of its range: the entry stays (nothing of it is lost), the list is not read whole
// and the validation log names the record, the key and the value.
#include "EntornoLibreria.h"

namespace {

// One line of a test record. The tests break one key at a time while the other lines keep their
// `valor`, so a failure can only come from the key under test.
struct Linea {
    std::string clave;
    std::string valor;
    bool opcional = false;   // absent, the entry keeps its default
};

// A record of `tipo` named "R" with its lines, `clave` given `valor` (dropped when null).
std::string registro(const std::string& tipo, const std::vector<Linea>& lineas, const std::string& clave,
                     const char* valor) {
    std::string t = "\"R\" = " + tipo + "\n";
    for (const Linea& l : lineas) {
        // A null `valor` drops only the line of `clave`. An empty `clave` matches no line, so the
        // record comes out whole, which the closing check of the first test relies on.
        if (l.clave == clave && !valor) continue;
        t += "    " + l.clave + " = " + (l.clave == clave ? std::string(valor) : l.valor) + "\n";
    }
    // The two dots end the record in BDL; the reader needs them after the last key.
    return t + "    ..\n";
}

struct Familia {
    const char* tipo;
    std::vector<Linea> lineas;
    const char* prefijo;       // of the kind in the log
    int codigo;
    // Finite numbers that parse well but lie outside what the key admits; each pair is used only
    // when its key is the one under test.
    std::vector<std::pair<std::string, const char*>> fueraDeRango;   // key, value
};

}  // namespace

class ValoresNecesariosTest : public EntornoLibreria {};

TEST_F(ValoresNecesariosTest, ValorQueNoSirveSeNombraYLaEntradaQueda) {
    // MATERIAL stands twice because its TYPE decides which keys are needed: four properties in one
    // form, a single RESISTANCE in the other. The valid values here must all be accepted, as the
    // whole record of each family is read at the end of its turn.
    const Familia familias[] = {
        {"MATERIAL",
         {{"TYPE", "PROPERTIES"}, {"THICKNESS", "0.06"}, {"CONDUCTIVITY", "0.038"}, {"DENSITY", "40"},
          {"SPECIFIC-HEAT", "1000"}},
         "MATERIAL: ", Material::codigo,
         {{"THICKNESS", "-0.1"}, {"CONDUCTIVITY", "0"}, {"DENSITY", "1e6"}, {"SPECIFIC-HEAT", "-5"}}},
        {"MATERIAL", {{"TYPE", "RESISTANCE"}, {"RESISTANCE", "0.15"}}, "MATERIAL: ", Material::codigo,
         {{"RESISTANCE", "-1"}}},
        {"GLASS-TYPE", {{"TYPE", "SHADING-COEF"}, {"SHADING-COEF", "0.86"}, {"GLASS-CONDUCTANCE", "2.8"}},
         "VIDRIO: ", Acristalamiento::codigo, {{"SHADING-COEF", "5"}, {"GLASS-CONDUCTANCE", "100"}}},
        {"NAME-FRAME", {{"FRAME-WIDTH", "0.08", true}, {"FRAME-CONDUCT", "3.2"}, {"FRAME-ABS", "0.6"}}, "MARCO: ",
         Marco::codigo, {{"FRAME-WIDTH", "2"}, {"FRAME-CONDUCT", "50"}, {"FRAME-ABS", "-3"}}},
    };
    for (const Familia& f : familias) {
        for (const Linea& l : f.lineas) {
            // TYPE selects the form of the record and holds a word, so the numeric cases do not
            // apply to it.
            if (l.clave == "TYPE") continue;
            // Each case pairs the text put in the record with the message expected, null meaning
            // that the line is left out. An empty message means no failure is expected, which
            // happens only for an absent optional key. 1e39 is finite as a double but beyond the
            // largest float, about 3.4e38.
            std::vector<std::pair<const char*, std::string>> casos = {
                {nullptr, l.opcional ? "" : "falta " + l.clave},
                {"abc", l.clave + " = abc no es v\xE1lido"},
                {"nan", l.clave + " = nan no es v\xE1lido"},
                {"-inf", l.clave + " = -inf no es v\xE1lido"},
                {"1e39", l.clave + " = 1e39 no es v\xE1lido"},
            };
            // The message repeats the text as written in the record: for THICKNESS given -0.1 it
            // is "THICKNESS = -0.1 no es válido".
            for (const auto& [clave, valor] : f.fueraDeRango)
                if (clave == l.clave) casos.push_back({valor, clave + " = " + valor + " no es v\xE1lido"});
            for (const auto& [valor, mensaje] : casos) {
                SCOPED_TRACE(std::string(f.tipo) + " " + l.clave + " " + (valor ? valor : "(falta)"));
                // The log is shared by all the cases, so it is started afresh before each read;
                // otherwise messages of earlier cases would spoil the exact counts below.
                dameFicheroLog()->inicializar();
                GestorBD gestor("Programa", 3);
                LeerBDL lector = LeerBDL::desdeTexto(registro(f.tipo, f.lineas, l.clave, valor));
                gestor.leer(&lector);
                EXPECT_NE(gestor.buscar(f.codigo, "R"), nullptr);
                // A missing optional key leaves nothing to look for in the log, so the case ends
                // here and the loop goes on to the next value.
                if (mensaje.empty()) {
                    EXPECT_EQ(gestor.dameFallidos(), 0);
                    continue;
                }
                EXPECT_EQ(gestor.dameFallidos(), 1);
                EXPECT_FALSE(gestor.leidoEntero());
                // Exactly one message is wanted, with kind, record and key together, such as
                // MATERIAL: "R": falta DENSITY.
                EXPECT_EQ(mensajesCon(std::string(f.prefijo) + "\"R\": " + mensaje), 1);
            }
        }
        SCOPED_TRACE(std::string(f.tipo) + " entero");
        dameFicheroLog()->inicializar();
        GestorBD gestor("Programa", 3);
        // Control read with nothing altered. It shows that the failures above came from the
        // altered line and not from another value of the family.
        LeerBDL lector = LeerBDL::desdeTexto(registro(f.tipo, f.lineas, "", nullptr));
        gestor.leer(&lector);
        EXPECT_EQ(gestor.dameFallidos(), 0);
        EXPECT_EQ(mensajesCon("\"R\""), 0);
    }
}

// A closure needs one thickness per layer, each one a material may have.
TEST_F(ValoresNecesariosTest, EspesoresDeLasCapas) {
    // Both layers of the closure name this one material, so "C" needs two thicknesses while its
    // material reads without failure.
    const std::string materiales = "\"A\" = MATERIAL\n TYPE = RESISTANCE\n RESISTANCE = 0.1\n ..\n";
    // Null `espesores` leaves the THICKNESS line out; null `mensaje` expects a read without
    // failures.
    struct Caso { const char* espesores; const char* mensaje; };
    // The bad value is tried in the first and in the second place, so that checking one layer
    // alone would not pass. The short list expects only the start of the message, up to the count
    // of 2. 2147483648 is one more than a 32-bit int holds, and far above the limit of 5.
    const Caso casos[] = {
        {"( 0.1, 0.2)", nullptr},
        {nullptr, "\"C\": faltan valores de THICKNESS (2, un n\xFAmero de 1e-05 a 5)"},
        {"( 0.1)", "\"C\": faltan valores de THICKNESS (2"},
        {"( 0.1, -0.1)", "\"C\": THICKNESS = -0.1 no es v\xE1lido"},
        {"( nan, 0.2)", "\"C\": THICKNESS = nan no es v\xE1lido"},
        {"( 0.1, -inf)", "\"C\": THICKNESS = -inf no es v\xE1lido"},
        {"( abc, 0.2)", "\"C\": THICKNESS = abc no es v\xE1lido"},
        {"( 0.1, 2147483648)", "\"C\": THICKNESS = 2147483648 no es v\xE1lido"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.espesores ? c.espesores : "(falta)");
        dameFicheroLog()->inicializar();
        GestorBD gestor("Programa", 3);
        std::string texto = materiales + "\"C\" = LAYERS\n MATERIAL = (\"A\", \"A\")\n";
        if (c.espesores) texto += std::string(" THICKNESS = ") + c.espesores + "\n";
        LeerBDL lector = LeerBDL::desdeTexto(texto + " ..\n");
        gestor.leer(&lector);
        EXPECT_NE(gestor.buscar(Layers::codigo, "C"), nullptr);
        // Failures are counted by record, not by layer: with THICKNESS left out both layers lack a
        // value, yet the count is 1.
        EXPECT_EQ(gestor.dameFallidos(), c.mensaje ? 1 : 0);
        if (c.mensaje) {
            EXPECT_EQ(mensajesCon(std::string("CERRAMIENTO: ") + c.mensaje), 1);
        }
    }
}
