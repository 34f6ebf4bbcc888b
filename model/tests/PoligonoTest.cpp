// Plan polygons, their record and plan queries, and the global polygon and plan lists.
#include "EntornoModelo.h"

using prueba::EntornoModelo;
using prueba::escrito;

namespace {
// Exercises Poligono through its text record, its vertex edits and its plan queries, and then the
// global lists that own polygons. The record tests go round a loop: a polygon is written with
// escrito, parsed again by LeerBDL::desdeTexto and leer, and written once more, and the two texts
// must agree. Edits that need the user's consent take their answer from guion, so the answer has
// to be queued before the call; guion also keeps the messages shown, which the tests count or
// read.
class PoligonoTest : public EntornoModelo {};

// Builds n vertices on a circle of radius 10 whose centre is shifted by 0.125 and -1/3, so the
// coordinates are not round numbers: vertex 0 is (10.125, -0.333333).
std::unique_ptr<Poligono> regular(const std::string& nombre, int n) {
    auto p = std::make_unique<Poligono>(nombre);
    // The count is set before the loop because ponVertice then fills the vertices by index.
    p->ponEntero("nVertices", n);
    for (int i = 0; i < n; ++i) {
        p->ponVertice("X", i, 10.0f * std::cos(6.2831853f * i / n) + 0.125f);
        p->ponVertice("Y", i, 10.0f * std::sin(6.2831853f * i / n) - 1.0f / 3.0f);
    }
    return p;
}
}  // namespace

TEST_F(PoligonoTest, RegistroDeNueveYDeDoceVertices) {
    struct Caso { int n; const char* golden; };
    for (const Caso c : {Caso{9, "poligono9.golden"}, Caso{12, "poligono12.golden"}}) {
        SCOPED_TRACE(c.n);
        auto p = regular("P_" + std::to_string(c.n), c.n);
        const std::string texto = escrito([&](FILE* f) { p->escribir(f); });
        // The layout of the record is fixed by the reference file, so a deliberate change to what
        // escribir writes needs the same change there.
        prueba::compararConReferencia(texto, c.golden);
        // Read back: the same vertices, written byte for byte again.
        LeerBDL r = LeerBDL::desdeTexto(texto);
        Poligono leido(p->dameNombre());
        leido.leer(&r);
        ASSERT_EQ(leido.dameNumeroVertices(), c.n);
        for (int i = 0; i < c.n; ++i) {
            // Coordinates pass through decimal text, hence the tolerance; the text written again
            // must still match exactly, so rounding may not drift from one save to the next.
            EXPECT_NEAR(leido.dameX(i), p->dameX(i), 1e-5);
            EXPECT_NEAR(leido.dameY(i), p->dameY(i), 1e-5);
        }
        EXPECT_EQ(escrito([&](FILE* f) { leido.escribir(f); }), texto);
    }
}

// An outline of fewer than three vertices (a floor or space the user left so) keeps its
// record, read back with the same vertices; its area is 0.
TEST_F(PoligonoTest, MenosDeTresVerticesIdaYVuelta) {
    // The index in this table is the vertex count, which the loop below relies on.
    const char* const registros[] = {
        "\"Cero\" = POLYGON\n    ..\n",
        "\"Uno\" = POLYGON\n    V1   =( 0.5, 0 )\n    ..\n",
        "\"Dos\" = POLYGON\n    V1   =( 0, 0 )\n    V2   =( 5, 0 )\n    ..\n",
    };
    for (int n = 0; n < 3; ++n) {
        SCOPED_TRACE(n);
        // The name has to be the one in registros[n], since the record starts with it.
        Poligono p(n == 0 ? "Cero" : n == 1 ? "Uno" : "Dos");
        if (n == 1) p.anadirVertice(0.5f, 0);
        if (n == 2) {
            p.anadirVertice(0, 0);
            p.anadirVertice(5, 0);
        }
        const std::string texto = escrito([&](FILE* f) { p.escribir(f); });
        EXPECT_EQ(texto, registros[n]);
        LeerBDL r = LeerBDL::desdeTexto(texto);
        Poligono leido(p.dameNombre());
        leido.leer(&r);
        ASSERT_EQ(leido.dameNumeroVertices(), n);
        EXPECT_EQ(escrito([&](FILE* f) { leido.escribir(f); }), texto);
        // Starting from -1 shows that calcularArea really stores 0 for a degenerate outline rather
        // than leaving the argument untouched.
        float area = -1;
        p.calcularArea(area);
        EXPECT_EQ(area, 0.0f);
    }
}

TEST_F(PoligonoTest, VisiblesDelRegistro) {
    LeerBDL r = LeerBDL::desdeTexto(
        "\"P\" = POLYGON\n V1 =( 0, 0 )\n V2 =( 4, 0 )\n V3 =( 4, 3 )\n V4 =( 0, 3 )\n VISIBLE = ( 1, 0 )\n ..\n");
    Poligono p("P");
    p.leer(&r);
    std::vector<unsigned char> v;
    p.dameBanderasVertices("Visible", v);
    // VISIBLE gives two flags for four vertices; the vertices it does not reach count as visible,
    // so ( 1, 0 ) becomes 1, 0, 1, 1.
    EXPECT_EQ(v, (std::vector<unsigned char>{1, 0, 1, 1}));
    float area = 0;
    p.calcularArea(area);
    EXPECT_NEAR(area, 12.0, 1e-5);
}

// Vertex groups are taken in order from V1 whatever their labels: a gap in the numbering
// loses no vertex, and the polygon is written back whole.
TEST_F(PoligonoTest, EtiquetasConHuecosNoPierdenVertices) {
    struct Caso { const char* nombre; const char* registro; };
    const Caso casos[] = {
        {"V1 V2 V4 V5", "\"P\" = POLYGON\n V1 =( 0, 0 )\n V2 =( 4, 0 )\n V4 =( 4, 3 )\n V5 =( 0, 3 )\n ..\n"},
        {"desordenadas", "\"P\" = POLYGON\n V1 =( 0, 0 )\n V3 =( 4, 0 )\n V2 =( 4, 3 )\n V14 =( 0, 3 )\n VISIBLE = ( 1, 1 )\n ..\n"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        LeerBDL r = LeerBDL::desdeTexto(c.registro);
        Poligono p("P");
        p.leer(&r);
        ASSERT_EQ(p.dameNumeroVertices(), 4);
        float area = 0;
        p.calcularArea(area);
        // The area also proves the order. Taken as they appear, the shuffled vertices form the 4
        // by 3 rectangle, area 12; sorted by label they would run (0,0), (4,3), (4,0), (0,3),
        // whose signed area cancels to 0.
        EXPECT_NEAR(area, 12.0, 1e-5);
        // Labels are renumbered on writing: the last vertex, read as V5 or V14, leaves as V4.
        EXPECT_NE(escrito([&](FILE* f) { p.escribir(f); }).find("V4   =( 0, 3 )"), std::string::npos);
    }
}

TEST_F(PoligonoTest, VerticesNuevosYBorrados) {
    Poligono p("P");
    p.anadirVertice(0, 0);
    p.anadirVertice(10, 0);
    p.anadirVertice(10, 10);
    p.anadirVertice(0, 10);
    // The distance to the vertex (0, 10) is about 0.11 m.
    p.anadirVertice(0.1f, 9.95f);   // closer than 0.2 m: refused
    EXPECT_EQ(p.dameNumeroVertices(), 4);
    // Edge k runs from vertex k to the next one, so the new vertex takes index k + 1, here 1.
    p.insertarVertice(5, 0, 0);      // into edge 0
    EXPECT_EQ(p.dameX(1), 5.0f);
    // There are five vertices by now, so k = 4 is the edge from the last vertex back to vertex 0,
    // and the new one gets index 5.
    p.insertarVertice(0, 5, 4);      // k = n-1: appended at the end, into the closing edge
    EXPECT_EQ(p.dameY(5), 5.0f);
    // With six vertices the last valid k is 5; the call changes nothing.
    p.insertarVertice(3, 3, 6);      // k outside 0 ... n-1
    EXPECT_EQ(p.dameNumeroVertices(), 6);

    // Deleting asks first. A refusal answers -1 and keeps the vertex, which is why the same call
    // can then succeed and answer its index, 1.
    guion.encolarRespuesta(false);
    EXPECT_EQ(p.eliminarVertice(5.05f, 0, 0.2f), -1);
    guion.encolarRespuesta(true);
    EXPECT_EQ(p.eliminarVertice(5.05f, 0, 0.2f), 1);
    EXPECT_EQ(p.dameNumeroVertices(), 5);
    EXPECT_EQ(guion.ultimoMensaje().titulo, "Confirmaci\xF3n");
    EXPECT_EQ(p.eliminarVertice(50, 50, 0.2f), -1);   // none near: nothing asked
    // Just the refused and the accepted deletion have asked.
    EXPECT_EQ(guion.numeroMensajes(), 2u);

    Poligono uno("Uno");
    uno.anadirVertice(1, 1);
    guion.encolarRespuesta(true);
    // The last remaining vertex can be deleted too, leaving an empty polygon.
    EXPECT_EQ(uno.eliminarVertice(1, 1, 0.1f), 0);
    EXPECT_EQ(uno.dameNumeroVertices(), 0);
}

TEST_F(PoligonoTest, ConsultasEnPlanta) {
    Poligono p("P");
    for (auto [x, y] : {std::pair{0.f, 0.f}, {10.f, 0.f}, {10.f, 10.f}, {0.f, 10.f}}) p.anadirVertice(x, y);
    // The third argument decides about the outline itself: with true a point on an edge does not
    // count as contained.
    EXPECT_TRUE(p.contienePunto(5, 0, false));
    EXPECT_FALSE(p.contienePunto(5, 0, true));
    EXPECT_TRUE(p.contienePunto(5, 5, true));
    int arista = -1;
    // On an edge the answer is 3 and arista receives the edge's index; a point outside answers 0.
    EXPECT_EQ(p.clasificarPunto(5, 0, arista), 3);
    EXPECT_EQ(arista, 0);
    EXPECT_EQ(p.clasificarPunto(20, 20, arista), 0);
    EXPECT_EQ(p.buscarVertice(10.005f, 0), 1);
    EXPECT_EQ(p.buscarVertice(10.5f, 0), -1);
    // The answer 3 is not the edge's index. The edge chosen, 1 from (10, 0) to (10, 10), is
    // remembered and read through "Contorno".
    EXPECT_EQ(p.seleccionarLadoCercano(10.02f, 5), 3);
    int lado = -2;
    p.dameEntero("Contorno", lado);
    EXPECT_EQ(lado, 1);
    // The square has edges 0 to 3, so 7 is not kept and reads back as -1. Since lado held 1
    // before, the -1 is freshly written.
    p.ponEntero("Contorno", 7);
    p.dameEntero("Contorno", lado);
    EXPECT_EQ(lado, -1);

    // A diagonal edge matches 0.05 m off within edges 0 ... n-2, not as the closing edge.
    Poligono t("T");
    for (auto [x, y] : {std::pair{0.f, 0.f}, {10.f, 10.f}, {0.f, 10.f}}) t.anadirVertice(x, y);
    // The point is 0.07 / sqrt(2), about 0.0495 m, from the diagonal, which is edge 0 here.
    EXPECT_EQ(t.buscarLado(5.0f + 0.035f, 5.0f - 0.035f), 0);
    Poligono u("U");
    for (auto [x, y] : {std::pair{10.f, 10.f}, {0.f, 10.f}, {0.f, 0.f}}) u.anadirVertice(x, y);
    // The same diagonal now joins vertex 2 to vertex 0, so it is edge n-1 and the same point
    // misses it.
    EXPECT_EQ(u.buscarLado(5.0f + 0.035f, 5.0f - 0.035f), -1);

    // Crossing edges.
    Poligono x("X");
    // Edge 0, (0,0)-(10,10), and edge 2, (10,0)-(0,10), cross at (5, 5).
    for (auto [a, b] : {std::pair{0.f, 0.f}, {10.f, 10.f}, {10.f, 0.f}, {0.f, 10.f}}) x.anadirVertice(a, b);
    EXPECT_EQ(x.tieneErrores(), 1);
    EXPECT_EQ(p.tieneErrores(), 0);
}

TEST_F(PoligonoTest, VerticeInexistenteAvisa) {
    Poligono p("P");
    p.anadirVertice(1, 2);
    // Nonzero start values show that dameVertice overwrites both with 0 when the index does not
    // exist.
    float x = 9, y = 9;
    p.dameVertice(3, x, y);
    EXPECT_EQ(x, 0.0f);
    EXPECT_EQ(y, 0.0f);
    EXPECT_EQ(guion.ultimoMensaje().texto, "Se ha solicitado un v\xE9rtice que no pertenece al poligono");
    // Unlike dameVertice, which tells the user and answers zeros, dameX throws for a bad index, so
    // its callers must check the range first.
    EXPECT_THROW(p.dameX(3), std::out_of_range);
    p.ponCoordenadaTexto("X", 0, "2000000");   // out of range: 0 after the range message
    EXPECT_EQ(p.dameX(0), 0.0f);
    EXPECT_TRUE(p.dameErrorEntrada());
}

// Freeing a polygon list ends its polygons; the next use of its kind starts an empty one.
TEST_F(PoligonoTest, LiberarUnaListaEmpiezaOtraDelMismoTipo) {
    bdPoligonos* programa = dameBdPoligonosDeTipo(3);
    programa->anadirHijo(std::make_unique<Poligono>("Temporal"));
    programa->liberar();
    // The list is fetched again because the pointer held before liberar must not be used
    // afterwards.
    bdPoligonos* nueva = dameBdPoligonosDeTipo(3);
    EXPECT_EQ(nueva->dameNumeroHijos(), 0);
    EXPECT_EQ(nueva->dameNombre(), "ListaPrograma");
}

TEST_F(PoligonoTest, ListasGlobales) {
    // Kind 2 is the same list object as the general one, not a copy, while kinds 1 and 4 have no
    // list and answer null, which callers have to check.
    EXPECT_EQ(dameBdPoligonosDeTipo(2), dameBdPoligonos());
    EXPECT_EQ(dameBdPoligonosDeTipo(1), nullptr);
    EXPECT_EQ(dameBdPoligonosDeTipo(4), nullptr);
    EXPECT_EQ(escrito([&](FILE* f) { dameBdPoligonos()->escribir(f); }),
              "\n$ -----------------------------------\n$             POLIGONOS\n"
              "$ -----------------------------------\n$\n");

    bdPlanos* planos = dameBdPlanos();
    planos->anadirHijo(std::make_unique<Poligono>("Plano1"));
    // A null child is ignored, and the list keeps its polygon.
    planos->eliminarHijo(nullptr);
    EXPECT_EQ(planos->dameNumeroHijos(), 1);
    // The banner, then each child's record (an empty polygon's too).
    EXPECT_EQ(escrito([&](FILE* f) { planos->escribir(f); }),
              "$ -----------------------------------\n$              Planos\n"
              "$ -----------------------------------\n$\n\"Plano1\" = POLYGON\n    ..\n");
    planos->eliminarPlanos();
    EXPECT_EQ(planos->dameNumeroHijos(), 0);
}
