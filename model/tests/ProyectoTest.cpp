// A whole model read from its records, written, and read again; and a broken record.
#include "EntornoModelo.h"
#include "platform/FicheroTexto.h"

using prueba::EntornoModelo;

namespace {
// Checks that a whole model survives the trip through its project text. One test builds a building
// by properties, writes it with proyecto, loads that text into a fresh case and compares both the
// text and a summary of the properties. Another loads a damaged text and checks that the readable
// values arrive, that the rest is reported in the log and in messages, and that what was kept is
// stable when saved and loaded again. The last loads the bundled example. In each, cargar fills
// the model reached through edificio, so the expectations read from there.
class ProyectoTest : public EntornoModelo {};

// What identifies a model: every property a record carries, floor by floor, space by space.
std::string resumen(Edificio* e) {
    // The summary is built from what the objects answer, not from their records, so it can reveal
    // a value that is lost in reading even when the written text looks the same.
    std::string r;
    for (const char* p : {"Nombre", "Localidad", "Zona", "Latitud", "\xC1ngulo", "Renovaciones", "Tipo edificio"}) {
        std::string v;
        e->dameTexto(p, v);
        r += v + "|";
    }
    for (int i = 0; i < e->dameNumeroHijos(); ++i) {
        ObjetoBase* p = e->dameHijo(i);
        r += "\nFLOOR " + p->dameNombre();
        for (const char* k : {"Poligono", "Z", "AlturaPlanta", "AlturaEspacios", "X", "Y", "Azimuth", "Multiplicador", "PlantaAnterior"}) {
            std::string v;
            p->dameTexto(k, v);
            r += " " + v;
        }
        for (int j = 0; j < p->dameNumeroHijos(); ++j) {
            ObjetoBase* s = p->dameHijo(j);
            r += "\n  SPACE " + s->dameNombre();
            for (const char* k : {"Poligono", "TipoEspacio", "Altura", "Repetidor", "Origen", "X", "Y", "Azimuth",
                                  "CondicionesOperacionales", "Clase higrometr\xED" "a", "Potencia iluminaci\xF3n", "Renovaciones"}) {
                std::string v;
                s->dameTexto(k, v);
                r += " " + v;
            }
            // The cast is unchecked: it relies on the children of a floor being Espacio objects.
            auto* es = static_cast<Espacio*>(s);
            for (int v = 0; v < es->dameNumeroVertices(); ++v) {
                float x, y, z;
                es->dameVertice(v, x, y, z);
                // std::to_string writes six decimals, so smaller differences between two models do
                // not show in the summary.
                r += " (" + std::to_string(x) + "," + std::to_string(y) + "," + std::to_string(z) + ")";
            }
        }
    }
    return r;
}
}  // namespace

TEST_F(ProyectoTest, LeerEscribirLeer) {
    // The floors and the space below refer to these outlines by name.
    poligono("PolP01", {{0, 0}, {10, 0}, {10, 5}, {0, 5}});
    poligono("PolP02", {{0, 0}, {10, 0}, {10, 5}, {0, 5}});
    poligono("PolE1", {{0, 0}, {4, 0}, {4, 5}, {0, 5}});
    edificio->ponTexto("Localidad", "Burgos");
    edificio->ponTexto("Latitud", "42.34");
    edificio->ponTexto("\xC1ngulo", "30");
    Planta* p1 = planta("P01", "PolP01");
    p1->ponTexto("AlturaPlanta", "3.2");
    Espacio* e1 = espacio(p1, "P01_E01", "PolE1");
    e1->ponTexto("Altura", "3");
    e1->ponTexto("Origen", "PLNTA-V2");
    e1->ponTexto("Condicion", "Residencial");
    Planta* p2 = planta("P02", "PolP02");
    p2->ponTexto("Z", "3.2");
    p2->ponTexto("PlantaAnterior", "P01");
    p2->ponTexto("Multiplicador", "3");
    Espacio* e2 = p2->crearEspacioUnico();
    e2->ponTexto("Azimuth", "90");
    e2->ponTexto("X", "1");
    e2->ponTexto("Condicion", "Residencial");
    // The geometry is brought up to date before the summary is taken, because the summary includes
    // the vertices of each space. After loading, the test does no such step, so cargar itself has
    // to leave the same vertices.
    for (int i = 0; i < edificio->dameNumeroHijos(); ++i) static_cast<Planta*>(edificio->dameHijo(i))->recalcularGeometria();

    // Text and summary are copied into strings first, as the next step starts a new case and the
    // model built here is no longer at hand.
    const std::string primero = proyecto();
    const std::string antes = resumen(edificio);

    const auto caso = nuevoCaso();
    cargar(primero);
    // Both comparisons are needed: the summary shows that the values were understood, the text
    // that they are written in the same form.
    EXPECT_EQ(resumen(edificio), antes);
    EXPECT_EQ(proyecto(), primero);
    EXPECT_EQ(guion.numeroMensajes(), 0u);
}

TEST_F(ProyectoTest, RegistroRoto) {
    // Each defect stands beside sound data: words where LATITUDE, Z and MULTIPLIER need numbers,
    // an unknown locality, a space naming a polygon that does not exist, and a floor lacking two
    // keywords. None of them may stop the reading of what follows.
    const std::string texto =
        "\"PolP01\" = POLYGON\n    V1   =( 0, 0 )\n    V2   =( 10, 0 )\n    V3   =( 10, 5 )\n    ..\n"
        "    \"Casa\" = BUILD-PARAMETERS\n           LATITUDE  = norte\n           ALTITUDE  = 700\n"
        "$          LOCALIDAD = \"Atlantida\"\n           ..\n"
        "\"P01\" = FLOOR\n      Z             =  tres\n      POLYGON       =  \"PolP01\"\n"
        "      FLOOR-HEIGHT  = 3.5\n      SPACE-HEIGHT  = 3\n      ..\n"
        "    \"E1\" = SPACE\n            HEIGHT = 2.5\n            POLYGON = \"NoExiste\"\n"
        "            TYPE = CONDITIONED\n            MULTIPLIER = dos\n            ..\n"
        "\"P02\" = FLOOR\n      Z             =  3.5\n      ..\n"   // no POLYGON, no SPACE-HEIGHT
        "    \"E2\" = SPACE\n            TYPE = UNHABITED\n            ..\n";
    cargar(texto);
    // What could be read is there.
    float v = 0;
    edificio->dameReal("Altitud", v);
    // ALTITUDE comes after the unreadable LATITUDE in the same record, so 700 shows that reading
    // went on past the bad value.
    EXPECT_EQ(v, 700.0f);
    std::string t;
    edificio->dameTexto("Localidad", t);
    EXPECT_EQ(t, "Atlantida");   // kept, though unknown
    // Asserted, not just expected, because the lines below take child 0 without a check.
    ASSERT_EQ(edificio->dameNumeroHijos(), 2);
    Planta* p = static_cast<Planta*>(edificio->dameHijo(0));
    p->dameReal("AlturaPlanta", v);
    EXPECT_EQ(v, 3.5f);
    p->dameReal("Z", v);
    // "tres" is not a number, so Z stays at 0. v still held 3.5 from the line before, so the 0
    // really comes from the floor.
    EXPECT_EQ(v, 0.0f);
    ASSERT_EQ(p->dameNumeroHijos(), 1);
    Espacio* e = static_cast<Espacio*>(p->dameHijo(0));
    e->dameReal("Altura", v);
    EXPECT_EQ(v, 2.5f);
    e->dameTexto("Poligono", t);
    EXPECT_EQ(t, "NoExiste");   // the reference is kept and written back
    e->dameTexto("TipoEspacio", t);
    // The record's keyword and the property's text differ: CONDITIONED in the file is answered as
    // "Acondicionado".
    EXPECT_EQ(t, "Acondicionado");
    // The rest is reported: log and messages.
    const auto& m = dameFicheroLog()->dameMensajes();
    // Looks for a fragment in any log line, so the checks depend on the name or keyword reported
    // and not on the full wording.
    auto tiene = [&](const std::string& s) {
        for (const auto& l : m)
            if (l.find(s) != std::string::npos) return true;
        return false;
    };
    EXPECT_TRUE(tiene("LATITUDE"));
    EXPECT_TRUE(tiene("Atlantida"));
    EXPECT_TRUE(tiene("P01: el valor de Z"));
    EXPECT_TRUE(tiene("E1: el pol\xEDgono \"NoExiste\""));
    EXPECT_TRUE(tiene("MULTIPLIER"));
    EXPECT_EQ(dameFicheroLog()->dameEstado(2), "mal");
    // A lower bound, so further warnings do not break the test.
    EXPECT_GE(guion.numeroMensajes(), 5u);
    const std::string escrito = proyecto();
    // The name is written back although no such polygon exists; dropping it would lose the user's
    // data on the first save.
    EXPECT_NE(escrito.find("POLYGON           = \"NoExiste\""), std::string::npos);
    EXPECT_NE(escrito.find("LOCALIDAD = \"Atlantida\""), std::string::npos);
    // The floor without its keywords: the default outline name, and its missing space
    // height told to the user when it is written.
    EXPECT_NE(escrito.find("\"P02\" = FLOOR\n      Z             =" + std::string(13, ' ') + "3.5\n"
                           "      POLYGON       =  \"DEFECTO POLIGONO\"\n"),
              std::string::npos);
    bool avisado = false;
    for (const auto& m : guion.dameMensajes())
        if (m.texto.find("La altura de los espacios no ha sido indicada.") != std::string::npos) avisado = true;
    EXPECT_TRUE(avisado);

    // Read once more in a fresh process context, nothing of what was kept is lost.
    const auto caso = nuevoCaso();
    cargar(escrito);
    // The comparison is with the first saved text, not with the broken input: values such as
    // "tres" are already gone there, and from then on saving and loading must change nothing.
    EXPECT_EQ(proyecto(), escrito);
}

// The bundled example project loads into the model without a message and keeps its
// floors and spaces.
TEST_F(ProyectoTest, EjemploIncluido) {
    // The example is found relative to the test data folder, three levels up, so moving either
    // folder breaks this path.
    cargar(leerFicheroTexto(std::string(ZENDA_TEST_DATA) + "/../../../examples/Ejemplo.CTE"));
    // The last message is asked for just when there is one, so a failure prints its text.
    EXPECT_EQ(guion.numeroMensajes(), 0u) << (guion.numeroMensajes() ? guion.ultimoMensaje().texto : "");
    ASSERT_EQ(edificio->dameNumeroHijos(), 1);
    EXPECT_EQ(edificio->dameHijo(0)->dameNombre(), "P01");
    EXPECT_EQ(edificio->dameHijo(0)->dameNumeroHijos(), 2);
}
