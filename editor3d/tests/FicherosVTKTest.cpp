// The engine's partitions drawn as interior closures, and the node listing.
#include "EntornoEscena.h"

#include "common/prueba/CarpetaPruebas.h"

#include <fstream>

using prueba::EntornoEscena;

TEST_F(EntornoEscena, ParticionesDelMotor) {
    anadir(1, 1, rectanguloHorizontal(0, 0, 40, 10, 0), "Planta 1", "Planta 1", "Planta 1");
    const std::string ruta = std::string(ZENDA_TEST_TMP) + "/Particio.dat";
    // The temporary stream closes at the end of the statement, so the file is complete before it
    // is read. P1 runs to x = 45, past the floor's 40, to make the extent grow.
    std::ofstream(ruta, std::ios::binary)
        << "P1*Planta 1*E1*4 0 4 0.000000 5.000000 0.000000 45.000000 5.000000 0.000000 "
           "45.000000 5.000000 3.000000 0.000000 5.000000 3.000000 \n"
           "P2*Planta 1*E2*4 0 4 1.000000 1.000000 0.000000 2.000000 1.000000 0.000000 "
           "2.000000 1.000000 3.000000 1.000000 1.000000 3.000000 \n"
           "\n2";
    // Kept from before the reading: finding the same pointer afterwards shows that the axes were
    // not rebuilt.
    const vtkActor* ejes = escena->dameActorEjes();
    EXPECT_EQ(escena->leerParticiones(ruta), 2);
    ASSERT_EQ(escena->dameNumeroPoligonos(), 3);
    // Nodes are appended in file order after the floor, so the last one is P2.
    const poligono& p = *escena->dameNodos().back();
    EXPECT_EQ(p.tipo, 5);   // whatever code the record gives
    EXPECT_EQ(p.nombreElemento, "P2");
    EXPECT_EQ(p.nombreEspacio, "E2");
    EXPECT_EQ(p.visible, 1);
    EXPECT_EQ(celdasCara(p), 1);
    EXPECT_NEAR(p.desplazamiento[2], 0.001, 1e-12);   // mixed class
    EXPECT_DOUBLE_EQ(escena->dameActorCaras(p)->GetProperty()->GetSpecular(), 0.01);
    EXPECT_EQ(p.colorCara, (ColorRGB{0.5, 0.5, 0}));
    EXPECT_TRUE(caraPintada(p, {0.5, 0.5, 0}));
    EXPECT_FLOAT_EQ(escena->dameExtension().xMax, 45);   // widened, the axes not redrawn
    EXPECT_EQ(escena->dameActorEjes(), ejes);

    // A file that cannot be found counts as zero partitions and leaves the three nodes in place.
    EXPECT_EQ(escena->leerParticiones(std::string(ZENDA_TEST_TMP) + "/no_hay.dat"), 0);
    EXPECT_EQ(escena->dameNumeroPoligonos(), 3);
}

TEST_F(EntornoEscena, ListadoDeNodos) {
    anadir(1, 1, rectanguloHorizontal(0, 0, 4, 4, 0), "P01", "P01", "P01");
    anadir(2, 3, {{0, 0, 0}, {4, 0, 0}, {4, 0, 3}}, "P01", "E01", "M01");
    const std::string ruta = std::string(ZENDA_TEST_TMP) + "/Nombrec.txt";
    ASSERT_TRUE(escena->listarPoligonos(ruta));
    // Each line gives the node's position counted from 0, its element name and its number of
    // vertices, with a space before the line end. The object numbers 1 and 2 do not appear.
    EXPECT_EQ(leerBytesFichero(ruta), "0 P01 4 \n1 M01 3 \n");
    // A path inside a folder that does not exist is reported as false.
    EXPECT_FALSE(escena->listarPoligonos(std::string(ZENDA_TEST_TMP) + "/no/existe/Nombrec.txt"));
}
