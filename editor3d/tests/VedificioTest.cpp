// The building scene's nodes: append, update, remove and find keep the list, the counts
// and the renderer consistent; floor and space renames reach every node they name.
#include "EntornoEscena.h"

#include "editor3d/nucleo/AparienciaEscena.h"

using prueba::EntornoEscena;

namespace {
// An upright rectangle, 4 long and 3 high, in the plane y = 0. Its four points are enough for both
// an outline and a face.
const std::vector<PuntoEscena> kMuro = {{0, 0, 0}, {4, 0, 0}, {4, 0, 3}, {0, 0, 3}};
}

TEST_F(EntornoEscena, AnadirActualizarEliminarYBuscar) {
    const auto suelo = rectanguloHorizontal(0, 0, 4, 4, 0);
    anadir(11, 1, suelo, "P01", "P01", "P01");
    anadir(12, 2, suelo, "P01", "E01", "E01");
    anadir(13, 3, kMuro, "P01", "E01", "M01");
    // Node 14 is the only one of type 7, the type that adds to the count of shading elements: 1
    // here, 0 once the node is removed below. Its floor and space names are empty, so a node can
    // be appended without them.
    anadir(14, 7, rectanguloHorizontal(6, 0, 8, 2, 3), "", "", "S01");
    // Nodes 15 and 16 are the edge cases for the loop below: no points at all, and a single point.
    anadir(15, 0, {}, "P01", "E01", "VACIO");
    anadir(16, 3, {{1, 1, 1}}, "P01", "E01", "PUNTO");
    ASSERT_EQ(escena->dameNumeroPoligonos(), 6);
    EXPECT_EQ(escena->dameNumeroSombreadores(), 1);
    int indice = 0;
    for (const auto& n : escena->dameNodos()) {
        SCOPED_TRACE(n->nombreElemento);
        // Indexes follow the order of appending from 0, so the six nodes hold 0 to 5.
        EXPECT_EQ(n->indice, indice++);
        const bool conPuntos = n->dameNumeroPuntos() > 0;
        EXPECT_EQ(n->visible, conPuntos ? 1 : 0);
        EXPECT_EQ(n->caraDibujada, conPuntos);
        // An outline needs two points and a face three. The lone point of node 16 is therefore
        // visible and marked as drawn yet has no cells, while each four-point node has both.
        EXPECT_EQ(celdasContorno(*n), n->dameNumeroPuntos() > 1 ? 1 : 0);
        EXPECT_EQ(celdasCara(*n) > 0, n->dameNumeroPuntos() > 2);
    }

    const std::string m01 = "M01", nadie = "NADIE";
    // With number 0 the search goes by names, and element, floor and space must all match: the
    // same M01 under E02 is not found. Without an element name there is nothing to search by, so
    // the result is null.
    EXPECT_EQ(escena->buscarPoligono(0, &m01, "P01", "E01"), escena->buscarPoligono(13));
    EXPECT_EQ(escena->buscarPoligono(0, &m01, "P01", "E02"), nullptr);
    EXPECT_EQ(escena->buscarPoligono(0, nullptr, "P01", "E01"), nullptr);
    EXPECT_EQ(escena->buscarPoligono(99), nullptr);

    // An update moves the points and keeps the node, its colour and offset.
    poligono& muro = *escena->buscarPoligono(13);
    const double zAntes = muro.desplazamiento[2];
    // Only x changes, from 4 to 5, so the second point shows whether the new geometry arrived. The
    // face must still be one cell: the old one is replaced rather than kept beside the new.
    escena->actualizarPoligono({{0, 0, 0}, {5, 0, 0}, {5, 0, 3}, {0, 0, 3}}, 13, 3, "P01", "E01", "M01");
    EXPECT_FLOAT_EQ(muro.damePuntos()[1].x, 5);
    EXPECT_DOUBLE_EQ(muro.desplazamiento[2], zAntes);
    EXPECT_EQ(celdasCara(muro), 1);
    escena->actualizarPoligono(kMuro, 0, 3, "P01", "E01", "M01");   // by its names
    EXPECT_FLOAT_EQ(muro.damePuntos()[1].x, 4);
    escena->actualizarPoligono(kMuro, 98, 3, "P01", "E01", "M01");  // nobody: nothing
    // Still six: a number that no node has does not append one, even though the names passed are
    // those of the wall.
    EXPECT_EQ(escena->dameNumeroPoligonos(), 6);

    // Removal: the cells leave the merged mesh, counts follow, the rest keep their indexes.
    const int indiceMuro = muro.indice;
    // The index is copied before this call because the scene gives up the node here; `muro` must
    // not be used after it.
    escena->eliminarPoligono(13);
    // A node built outside the scene with the removed wall's index, so that the mesh can still be
    // asked for the cells under that index.
    poligono otro(3, 0, indiceMuro, "P01", "E01", "M01", nullptr);
    EXPECT_EQ(celdasCara(otro), 0);
    EXPECT_EQ(escena->dameNumeroPoligonos(), 5);
    EXPECT_EQ(escena->buscarPoligono(13), nullptr);
    // Removing the same number twice is harmless: the count stays at 5.
    escena->eliminarPoligono(13);
    EXPECT_EQ(escena->dameNumeroPoligonos(), 5);
    escena->seleccionarPoligono(14);
    EXPECT_EQ(escena->dameSeleccionado(), 14);
    // Removing the selected node also clears the selection, which then reads -1.
    escena->eliminarPoligono(14);
    EXPECT_EQ(escena->dameSeleccionado(), -1);
    EXPECT_EQ(escena->dameNumeroSombreadores(), 0);
    anadir(17, 4, kMuro, "P01", "E01", "V01");
    // Six nodes took indexes 0 to 5 and two have gone, yet the next gets 6 and not 4: an index is
    // not reused, so it cannot be taken for a position among the remaining nodes.
    EXPECT_EQ(escena->buscarPoligono(17)->indice, 6);
}

TEST_F(EntornoEscena, UnPuntoFueraDeLaExtensionRehaceLosEjes) {
    anadir(1, 3, {{10, 10, 0}, {20, 10, 0}, {20, 10, 3}}, "P", "E", "dentro");
    // The first wall reaches x = 20, inside the extent, which stays at 30. The second reaches 31,
    // one unit beyond, and forces the change.
    EXPECT_FLOAT_EQ(escena->dameExtension().xMax, 30);
    vtkActor* ejes = escena->dameActorEjes();
    anadir(2, 3, {{10, 10, 0}, {31, 10, 0}, {31, 10, 3}}, "P", "E", "fuera");
    EXPECT_FLOAT_EQ(escena->dameExtension().xMax, 31);
    // The extent stays symmetric about the origin: -31 although no point has a negative x.
    EXPECT_FLOAT_EQ(escena->dameExtension().xMin, -31);
    EXPECT_NE(escena->dameActorEjes(), ejes);
    double b[6];
    escena->dameActorEjes()->GetBounds(b);
    // The axes run 10 % past the extent on both sides: 31 × 1.1 = 34.1.
    EXPECT_NEAR(b[0], -34.1, 1e-4);
    EXPECT_NEAR(b[1], 34.1, 1e-4);
    EXPECT_TRUE(enRenderer(escena->dameActorEjes()));
}

// A floor's new name reaches every node of the floor; a space's, every node of that
// space name on any floor.
TEST_F(EntornoEscena, RenombrarPlantaYEspacio) {
    // Both floors have a space called E01, which is what tells a rename limited to one floor from
    // one that crosses floors.
    const auto suelo = rectanguloHorizontal(0, 0, 4, 4, 0);
    anadir(1, 1, suelo, "P01", "P01", "P01");
    anadir(2, 2, suelo, "P01", "E01", "E01");
    anadir(3, 3, kMuro, "P01", "E01", "M01");
    anadir(4, 1, rectanguloHorizontal(0, 0, 4, 4, 3), "P02", "P02", "P02");
    anadir(5, 2, rectanguloHorizontal(0, 0, 4, 4, 3), "P02", "E01", "E01");
    anadir(6, 3, kMuro, "P02", "E01", "M02");

    escena->actualizarPoligono(suelo, 1, 1, "Baja", "Baja", "Baja");
    struct Caso {
        int numero;
        const char *planta, *espacio, *elemento;
    };
    // Node 1 takes the new floor and element names but keeps P01 as its space, although "Baja" was
    // passed for that too. Nodes 2 and 3 change only their floor name, and P02 is untouched.
    const Caso trasPlanta[] = {{1, "Baja", "P01", "Baja"}, {2, "Baja", "E01", "E01"}, {3, "Baja", "E01", "M01"},
                               {4, "P02", "P02", "P02"},   {5, "P02", "E01", "E01"},  {6, "P02", "E01", "M02"}};
    for (const Caso& c : trasPlanta) {
        SCOPED_TRACE(c.numero);
        const poligono& n = *escena->buscarPoligono(c.numero);
        EXPECT_EQ(n.nombrePlanta, c.planta);
        EXPECT_EQ(n.nombreEspacio, c.espacio);
        EXPECT_EQ(n.nombreElemento, c.elemento);
    }

    escena->actualizarPoligono(suelo, 2, 2, "Baja", "Cocina", "Cocina");
    // Node 5 is a space on the other floor: its space name follows the change, but its element
    // name stays E01, since only the updated node takes the new element name. Nodes 1 and 4 are
    // left out because their space name was not E01.
    const Caso trasEspacio[] = {{2, "Baja", "Cocina", "Cocina"}, {3, "Baja", "Cocina", "M01"},
                                {5, "P02", "Cocina", "E01"},     {6, "P02", "Cocina", "M02"}};
    for (const Caso& c : trasEspacio) {
        SCOPED_TRACE(c.numero);
        const poligono& n = *escena->buscarPoligono(c.numero);
        EXPECT_EQ(n.nombrePlanta, c.planta);
        EXPECT_EQ(n.nombreEspacio, c.espacio);
        EXPECT_EQ(n.nombreElemento, c.elemento);
    }

    // An element's rename goes no further than the element itself.
    escena->actualizarPoligono(kMuro, 3, 3, "Baja", "Cocina", "Fachada");
    EXPECT_EQ(escena->buscarPoligono(3)->nombreElemento, "Fachada");
    EXPECT_EQ(escena->buscarPoligono(6)->nombreElemento, "M02");
}

TEST_F(EntornoEscena, VisibilidadPorPlantaEspacioYTipo) {
    const auto suelo = rectanguloHorizontal(0, 0, 4, 4, 0);
    anadir(1, 1, suelo, "P01", "P01", "P01");
    anadir(2, 3, kMuro, "P01", "E01", "M01");
    anadir(3, 1, rectanguloHorizontal(0, 0, 4, 4, 3), "P02", "P02", "P02");
    anadir(4, 3, kMuro, "P02", "E02", "M02");
    escena->ocultarPlanta("P01");
    EXPECT_EQ(escena->buscarPoligono(1)->visible, 0);
    EXPECT_EQ(celdasCara(*escena->buscarPoligono(2)), 0);
    escena->seleccionarPoligono(1);   // shows it again
    EXPECT_EQ(escena->buscarPoligono(1)->visible, 1);
    // Node 2 was hidden along with its floor; this call brings it back as well as hiding the two
    // nodes of P02.
    escena->mostrarSoloPlanta("P01", true);
    EXPECT_EQ(escena->buscarPoligono(2)->visible, 1);
    EXPECT_EQ(escena->buscarPoligono(3)->visible, 0);
    EXPECT_EQ(escena->buscarPoligono(4)->visible, 0);
    // Showing a type adds to what is visible whatever the floor: wall 4 returns while node 3, of
    // type 1 on the same floor, stays hidden.
    escena->mostrarTipo(3);
    EXPECT_EQ(celdasCara(*escena->buscarPoligono(4)), 1);
    EXPECT_EQ(escena->buscarPoligono(3)->visible, 0);
    escena->ocultarEspacio("P02", "E02");
    EXPECT_EQ(escena->buscarPoligono(4)->visible, 0);
    escena->mostrarTodo();
    for (const auto& n : escena->dameNodos()) EXPECT_EQ(celdasCara(*n), 1);
    escena->ocultarContornos();
    for (const auto& n : escena->dameNodos()) EXPECT_EQ(celdasContorno(*n), 0);
}

// The thermal bridges of one kind add up their lengths (first two points of each tube);
// other kinds and bridges of another kind do not count.
TEST_F(EntornoEscena, LongitudTotalDeLosPuentesDeUnTipo) {
    anadir(21, 42, {{0, 0, 0}, {3, 0, 0}}, "P01", "E01", "PT1");
    // The third point must not count: the length is 4, from the first two, so kind 42 adds up to 3
    // + 4 = 7. Kind 44 has no bridges and gives 0.
    anadir(22, 42, {{0, 0, 0}, {0, 4, 0}, {9, 9, 9}}, "P01", "E01", "PT2");
    anadir(23, 43, {{0, 0, 0}, {0, 0, 2}}, "P01", "E01", "PT3");
    anadir(24, 3, kMuro, "P01", "E01", "M01");
    EXPECT_NEAR(escena->buscarPoligono(22)->dameLongitud(), 4, 1e-6);
    EXPECT_NEAR(escena->dameLongitudPuentes(42), 7, 1e-6);
    EXPECT_NEAR(escena->dameLongitudPuentes(43), 2, 1e-6);
    EXPECT_NEAR(escena->dameLongitudPuentes(44), 0, 1e-6);
}
