// Where a multiplied floor's adiabatic slabs hide a real boundary of the building: a heated
// space under a roof or an unheated space, over the ground, the outside or an unheated
// space; and what the user is told to draw instead.
#include "model/PlantasMultiplicadas.h"

#include "EntornoSuperficies.h"

#include <sstream>

namespace prueba {
namespace {

// Fixture that turns short tables of floors and spaces into a real building. A test calls
// construir, passes the building to the search for hidden limits, and compares the result as text
// through resumen.
class PlantasMultiplicadas : public EntornoSuperficies {
protected:
    // x0 and x1 are places in the building, not in the space: construir draws the outline from 0
    // and then moves it to x0. With the common depth of 10 m, areas are ten times the overlap
    // along x.
    struct EspacioDado {
        const char* nombre;
        float x0, x1;           // along x; every space is 10 m deep (y 0 .. 10)
        bool habitable = true;
        const char* techo = nullptr;   // "A" adiabatic interior ceiling, "C" a roof; null none
        const char* suelo = nullptr;   // "A" adiabatic interior floor; null none
    };
    // Floors are listed from the bottom up, and anterior gives the name of the floor underneath.
    // That link decides what a slab faces: naming "Ninguna" leaves the floor below open to the
    // outside, even though the upper floor still exists.
    struct PlantaDada {
        const char* nombre;
        float z;
        const char* anterior;
        int multiplicador;
        std::vector<EspacioDado> espacios;
    };

    // Builds the floors in the order given. A failed assertion inside pieza returns from pieza
    // alone and this loop carries on, so callers must check HasFatalFailure afterwards.
    void construir(const std::vector<PlantaDada>& plantas) {
        for (const PlantaDada& p : plantas) {
            float x1 = 0;
            // The floor's outline is one rectangle from 0 to the furthest x1 of its spaces: spaces
            // 0 to 8 and 8 to 12 give a floor of 12 x 10 m.
            for (const EspacioDado& e : p.espacios) x1 = std::max(x1, e.x1);
            Planta* planta = nuevaPlanta(p.nombre, {{0, 0}, {x1, 0}, {x1, 10}, {0, 10}}, p.z, p.anterior);
            planta->ponTexto("Multiplicador", std::to_string(p.multiplicador));
            for (const EspacioDado& d : p.espacios) {
                // The polygon is in the space's own coordinates. A space from 8 to 12 is drawn 0
                // to 4 here, and its X of 8 then puts it in place.
                Espacio* e = nuevoEspacio(planta, d.nombre, {{0, 0}, {d.x1 - d.x0, 0}, {d.x1 - d.x0, 10}, {0, 10}});
                e->ponTexto("X", std::to_string(d.x0));
                // The position is brought up to date before any slab is made, because pieza
                // computes a slab's coordinates straight away.
                e->calcularPosicion();
                if (!d.habitable) e->ponTexto("TipoEspacio", "No habitable");
                // Only "C" makes an exterior ceiling, which stays non-adiabatic. The letters are
                // wrapped in std::string because == between two char pointers would compare
                // addresses, not text.
                if (d.techo) pieza(*e, std::string(d.techo) == "C" ? e->crearSuperficie("Techo", 3) : e->crearTechoInterior(),
                                   std::string(d.techo) == "A");
                if (d.suelo) pieza(*e, e->crearSueloInterior(), true);
            }
        }
    }
    // Returns void because ASSERT_NE needs a function that returns nothing. It completes a new
    // slab: coordinates first, where the object is a Muro, then the adiabatic mark if asked for.
    static void pieza(Espacio& e, ObjetoBase* s, bool adiabatica) {
        ASSERT_NE(s, nullptr) << e.dameNombre();
        if (auto* m = dynamic_cast<Muro*>(s)) m->calcularCoordenadas();
        if (adiabatica) s->ponTexto("TipoParamento", "ADIABATICO");
    }

    // "planta: espacio techo|suelo frente [vecino] área" per line, as found.
    static std::string resumen(const std::vector<PlantaConLimitesOcultos>& plantas) {
        // Two fixed decimals keep the areas comparable as text. Lines keep the order of the
        // search, so the expected strings check that order as well as the content.
        std::ostringstream s;
        s.setf(std::ios::fixed);
        s.precision(2);
        for (const PlantaConLimitesOcultos& p : plantas)
            for (const LimiteOculto& l : p.limites) {
                // Indexed by the value of the enum, so these labels must stay in the same order as
                // FrenteForjado and grow with it.
                const char* frentes[] = {"noHabitable", "habitable", "exterior", "terreno"};
                // The neighbour is left out with its space when there is none, as with the outside
                // or the ground: "P03x3: P03_E01 techo exterior 60.00".
                s << p.planta << "x" << p.multiplicador << ": " << l.espacio << (l.techo ? " techo " : " suelo ")
                  << frentes[int(l.frente)] << (l.vecino.empty() ? "" : " " + l.vecino) << " " << l.area << "\n";
            }
        return s.str();
    }
};

// The block of flats: a garage, a flat and an unheated hall, two flats multiplied by 2,
// an unheated attic; and the same block changed one thing at a time.
TEST_F(PlantasMultiplicadas, LimitesQueOcultanSusForjados) {
    // Only P03 takes the multiplier. Without atico, P04 is still built but not linked to P03, so
    // P03's ceilings face the outside. With portal, P02_E03 is the unheated hall; without it, that
    // space is heated.
    const auto bloque = [](int multiplicador, bool atico, bool portal, const char* techoPisos = "A") {
        return std::vector<PlantaDada>{
            {"P01", -2.8f, "", 1, {{"P01_E01", 0, 12, false}}},
            {"P02", 0, "P01", 1, {{"P02_E02", 0, 8, true, "A"}, {"P02_E03", 8, 12, !portal, "A"}}},
            {"P03", 3, "P02", multiplicador, {{"P03_E01", 0, 6, true, techoPisos, "A"}, {"P03_E02", 6, 12, true, techoPisos, "A"}}},
            {"P04", 9, atico ? "P03" : "Ninguna", 1, {{"P04_E01", 0, 12, false, nullptr, "A"}}},
        };
    };
    struct Caso {
        const char* nombre;
        std::vector<PlantaDada> plantas;
        std::string esperado;
    };
    // Areas are the overlap in plan. P03_E02 (6 to 12) over the hall P02_E03 (8 to 12) gives 4 x
    // 10 = 40; its strip from 6 to 8 lies over a heated flat and is not listed. In the overhang, 0
    // to 10 above 0 to 6 leaves 40 facing the outside. The multiplied storeroom lists its floor
    // over the heated flat, but not its ceiling, since neither side of that one is heated.
    const Caso casos[] = {
        {"pisos bajo el desv\xE1n, sobre piso y portal", bloque(2, true, true),
         "P03x2: P03_E01 techo noHabitable P04_E01 60.00\n"
         "P03x2: P03_E02 techo noHabitable P04_E01 60.00\n"
         "P03x2: P03_E02 suelo noHabitable P02_E03 40.00\n"},
        {"el portal calefactado", bloque(2, true, false),
         "P03x2: P03_E01 techo noHabitable P04_E01 60.00\nP03x2: P03_E02 techo noHabitable P04_E01 60.00\n"},
        {"sin desv\xE1n encima: cubierta", bloque(3, false, false),
         "P03x3: P03_E01 techo exterior 60.00\nP03x3: P03_E02 techo exterior 60.00\n"},
        {"con su cubierta, que no es adiabática", bloque(2, false, false, "C"), ""},
        {"multiplicador 1", bloque(1, true, true), ""},
        {"entre plantas calefactadas",
         {{"P01", 0, "", 1, {{"P01_E01", 0, 10, true, "A"}}},
          {"P02", 3, "P01", 3, {{"P02_E01", 0, 10, true, "A", "A"}}},
          {"P03", 12, "P02", 1, {{"P03_E01", 0, 10, true, nullptr, "A"}}}},
         ""},
        {"planta baja sobre el terreno", {{"P01", 0, "", 2, {{"P01_E01", 0, 10, true, nullptr, "A"}}}},
         "P01x2: P01_E01 suelo terreno 100.00\n"},
        {"vuelo sobre la planta de abajo",
         {{"P01", 0, "", 1, {{"P01_E01", 0, 6, true, "A"}}}, {"P02", 3, "P01", 2, {{"P02_E01", 0, 10, true, nullptr, "A"}}}},
         "P02x2: P02_E01 suelo exterior 40.00\n"},
        {"trastero multiplicado sobre un piso",
         {{"P01", 0, "", 1, {{"P01_E01", 0, 10, true, "A"}}},
          {"P02", 3, "P01", 2, {{"P02_E01", 0, 10, false, "A", "A"}}}},
         "P02x2: P02_E01 suelo habitable P01_E01 100.00\n"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        // The cases reuse names such as P01, so the context is renewed before building and held in
        // a variable until the iteration ends.
        const ContextoDelCaso caso = nuevoCaso();
        construir(c.plantas);
        // Leaves the whole test, later cases included, rather than compare a half-built building.
        if (HasFatalFailure()) return;
        EXPECT_EQ(resumen(limitesOcultosPorMultiplicador(*edificio)), c.esperado);
    }
}

// The notice names each hidden part once per side and thing across, its spaces together,
// and says which floors of the group to draw on their own: the last where the ceiling is
// hidden, the first where the floor is, both only from three floors up.
TEST_F(PlantasMultiplicadas, AvisoYComoDibujarlo) {
    // These limits are written by hand, since the notice is made from the list alone and needs no
    // building. techo1 and techo2 share side, front and neighbour, so they become one line of 60 +
    // 60 = 120.00.
    const LimiteOculto techo1{"P03_E01", true, FrenteForjado::noHabitable, "P04_E01", 60};
    const LimiteOculto techo2{"P03_E02", true, FrenteForjado::noHabitable, "P04_E01", 60};
    const LimiteOculto suelo{"P03_E02", false, FrenteForjado::noHabitable, "P02_E03", 40};
    const LimiteOculto cubierta{"P03_E01", true, FrenteForjado::exterior, "", 12.5};
    const LimiteOculto terreno{"P03_E01", false, FrenteForjado::terreno, "", 60};
    // Nothing here says that P03_E03 is unheated. A heated space across is a hidden limit only for
    // an unheated one, which is why the notice adds "(no habitable)" to its name.
    const LimiteOculto sobrePiso{"P03_E03", false, FrenteForjado::habitable, "P02_E02", 20};
    const auto cabecera = [](const char* n) {
        return std::string("La planta P03 tiene Multiplicador ") + n + ": se calcula como " + n +
               " plantas iguales, una sobre otra, y los forjados que la tocan se toman como adiab\xE1ticos, como "
               "entre dos de ellas. Tambi\xE9n se toman as\xED, sin p\xE9rdidas ni ganancias, estos forjados, que "
               "son l\xEDmites reales del edificio:\n";
    };
    const std::string pasos = " Los pasos est\xE1n en la ayuda, \xABPlantas iguales: el multiplicador\xBB.\n";
    struct Caso {
        const char* nombre;
        int multiplicador;
        std::vector<LimiteOculto> limites;
        std::string aviso;
    };
    // The advice must keep the total number of floors: for 3 with a hidden ceiling, 2 + 1; for 3
    // with a hidden floor, 1 + 2; for 4 with both, 1 + 2 + 1. With 2 and both hidden, 1 + 1 is
    // enough, as each floor then has one of the two real limits. Lines follow the order of the
    // input, ending in a semicolon except the last, which ends in a full stop.
    const Caso casos[] = {
        {"techo y suelo, 2", 2, {techo1, techo2, suelo},
         cabecera("2") +
             "- el techo de P03_E01 y P03_E02 da a P04_E01, un espacio no habitable (120.00 m\xB2);\n"
             "- el suelo de P03_E02 da a P02_E03, un espacio no habitable (40.00 m\xB2).\n"
             "\nEl c\xE1lculo sigue con ellos adiab\xE1ticos. Para que cuenten como l\xEDmites del edificio, "
             "baje el Multiplicador de P03 a 1 y dibuje aparte la \xFAltima planta del grupo: "
             "una planta igual sobre P03, con Multiplicador 1, y encima de ella lo que hoy est\xE1 sobre P03." + pasos},
        {"techo, 3", 3, {cubierta},
         cabecera("3") + "- el techo de P03_E01 es la cubierta del edificio (12.50 m\xB2).\n"
                     "\nEl c\xE1lculo sigue con ellos adiab\xE1ticos. Para que cuenten como l\xEDmites del edificio, "
             "baje el Multiplicador de P03 a 2 y dibuje aparte la \xFAltima planta del "
                     "grupo: una planta igual sobre P03, con Multiplicador 1, y encima de ella lo que hoy est\xE1 "
                     "sobre P03." + pasos},
        {"suelo, 3", 3, {terreno, sobrePiso},
         cabecera("3") + "- el suelo de P03_E01 da al terreno (60.00 m\xB2);\n"
                     "- el suelo de P03_E03 (no habitable) da a P02_E02, un espacio habitable (20.00 m\xB2).\n"
                     "\nEl c\xE1lculo sigue con ellos adiab\xE1ticos. Para que cuenten como l\xEDmites del edificio, "
             "deje P03 con Multiplicador 1, como la primera planta del grupo, y dibuje "
                     "sobre ella las otras 2: una planta igual con Multiplicador 2, y encima de ella lo que hoy "
                     "est\xE1 sobre P03." + pasos},
        {"techo y suelo, 4", 4, {suelo, techo1},
         cabecera("4") +
             "- el suelo de P03_E02 da a P02_E03, un espacio no habitable (40.00 m\xB2);\n"
             "- el techo de P03_E01 da a P04_E01, un espacio no habitable (60.00 m\xB2).\n"
             "\nEl c\xE1lculo sigue con ellos adiab\xE1ticos. Para que cuenten como l\xEDmites del edificio, "
             "deje P03 con Multiplicador 1, como la primera planta del grupo, dibuje sobre ella "
             "una planta igual con Multiplicador 2 y, encima, la \xFAltima, igual y con Multiplicador 1, y sobre "
             "\xE9sta lo que hoy est\xE1 sobre P03." + pasos},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        EXPECT_EQ(avisoLimitesOcultos({{"P03", c.multiplicador, c.limites}}), c.aviso);
    }
    EXPECT_EQ(avisoLimitesOcultos({}), "");
    // Two floors, one paragraph each.
    const std::string dos = avisoLimitesOcultos({{"P03", 2, {techo1}}, {"P05", 2, {cubierta}}});
    // Checks that the first mention of P05 comes right after a blank line. If the text were
    // missing, both searches would give npos, and npos + 2 wraps round to 1, so the comparison
    // would still fail.
    EXPECT_EQ(dos.find("La planta P05"), dos.find("\n\nLa planta P05") + 2) << dos;
}

// Told once, as information, through the UI port; nothing for a building without them.
TEST_F(PlantasMultiplicadas, SeAvisaComoInformacion) {
    // P02's floor lies over a heated space and hides nothing; its adiabatic ceiling has no floor
    // above, and that is what the notice reports.
    construir({{"P01", 0, "", 1, {{"P01_E01", 0, 10, true, "A"}}},
               {"P02", 3, "P01", 2, {{"P02_E01", 0, 10, true, "A", "A"}}}});
    if (HasFatalFailure()) return;
    // Drops whatever was said during construction, so that the count below belongs to the notice
    // alone.
    guion.vaciar();
    avisarLimitesOcultosPorMultiplicador(*edificio);
    ASSERT_EQ(guion.numeroMensajes(), 1u);
    EXPECT_EQ(guion.ultimoMensaje().titulo, "Informaci\xF3n");
    // rfind from position 0 can match only at the start, so this tests how the message begins.
    EXPECT_EQ(guion.ultimoMensaje().texto.rfind("La planta P02 tiene Multiplicador 2", 0), 0u) << guion.ultimoMensaje().texto;
    // The slabs stay adiabatic and only the multiplier changes, which shows that the notice
    // depends on the floor being multiplied.
    dynamic_cast<Planta*>(edificio->buscarPorNombre("P02"))->ponTexto("Multiplicador", "1");
    guion.vaciar();
    avisarLimitesOcultosPorMultiplicador(*edificio);
    EXPECT_EQ(guion.numeroMensajes(), 0u);
}

}  // namespace
}  // namespace prueba
