// The scene drawn in merged actors: one group per scene code whatever the building's
// size, each cell carrying its node's colour and index; hiding, selecting and picking
// reach the right nodes through them.
#include "EntornoEjemplo.h"
#include "EntornoEscena.h"

#include <vtkCamera.h>
#include <vtkCellData.h>
#include <vtkDataArray.h>
#include <vtkImageData.h>
#include <vtkPropCollection.h>

#include <algorithm>
#include <array>
#include <map>
#include <string>

using prueba::EntornoEscena;

namespace {

// `plantas` floors of `espacios` 4 × 4 m spaces in a row, each with its floor polygon,
// its space, a south wall and a window in it.
void construirEdificio(Vedificio& escena, int plantas, int espacios) {
    int numero = 0;
    for (int p = 0; p < plantas; ++p) {
        const std::string planta = "P" + std::to_string(p);
        const float z = 3.0f * p;
        escena.anadirPoligono({{0, 0, z}, {4.0f * espacios, 0, z}, {4.0f * espacios, 4, z}, {0, 4, z}}, ++numero, 1,
                              planta, planta, planta, "NULL", nullptr);
        for (int s = 0; s < espacios; ++s) {
            const std::string espacio = planta + "_E" + std::to_string(s);
            const float x = 4.0f * s;
            escena.anadirPoligono({{x, 0, z}, {x + 4, 0, z}, {x + 4, 4, z}, {x, 4, z}}, ++numero, 2, planta, espacio,
                                  espacio, "NULL", nullptr);
            escena.anadirPoligono({{x, 0, z}, {x + 4, 0, z}, {x + 4, 0, z + 3}, {x, 0, z + 3}}, ++numero, 3, planta,
                                  espacio, "M" + espacio, espacio, nullptr);
            escena.anadirPoligono({{x + 1, 0, z + 1}, {x + 3, 0, z + 1}, {x + 3, 0, z + 2}, {x + 1, 0, z + 2}},
                                  ++numero, 4, planta, espacio, "V" + espacio, espacio, nullptr);
        }
    }
}

}  // namespace

TEST_F(EntornoEscena, UnGrupoPorCodigoSeaCualSeaElEdificio) {
    const int antes = renderer->GetViewProps()->GetNumberOfItems();
    construirEdificio(*escena, 5, 10);
    ASSERT_EQ(escena->dameNumeroPoligonos(), 5 * (1 + 3 * 10));
    EXPECT_EQ(escena->dameNumeroGrupos(), 4);
    // Faces and outlines of four codes: eight actors for 155 nodes.
    EXPECT_EQ(renderer->GetViewProps()->GetNumberOfItems() - antes, 8);

    // Every cell names a node of its group and carries its colour.
    std::map<int, const poligono*> porIndice;
    for (const auto& n : escena->dameNodos()) porIndice[n->indice] = n.get();
    for (int tipo : {1, 2, 3, 4}) {
        SCOPED_TRACE(tipo);
        const poligono* alguno = nullptr;
        for (const auto& n : escena->dameNodos())
            if (n->tipo == tipo) alguno = n.get();
        vtkPolyData* caras = escena->dameCarasGrupo(*alguno);
        vtkDataArray* nodos = caras->GetCellData()->GetArray("Nodos");
        vtkDataArray* colores = caras->GetCellData()->GetScalars();
        ASSERT_NE(nodos, nullptr);
        ASSERT_NE(colores, nullptr);
        EXPECT_EQ(caras->GetNumberOfCells(), (tipo == 1 ? 5 : 50) * (tipo == 4 ? 2 : 1));
        for (vtkIdType i = 0; i < caras->GetNumberOfCells(); ++i) {
            const poligono* n = porIndice.at(static_cast<int>(nodos->GetTuple1(i)));
            EXPECT_EQ(n->tipo, tipo);
            EXPECT_NEAR(colores->GetComponent(i, 0), 255 * n->colorCara.r, 0.5);
            EXPECT_NEAR(colores->GetComponent(i, 3), 255 * n->opacidad, 0.5);
        }
    }
}

TEST_F(EntornoEscena, OcultarUnaPlantaQuitaSusCeldas) {
    construirEdificio(*escena, 3, 4);
    escena->ocultarPlanta("P1");
    for (const auto& n : escena->dameNodos()) {
        SCOPED_TRACE(n->nombreElemento);
        const int esperadas = n->nombrePlanta == "P1" ? 0 : n->tipo == 4 ? 2 : 1;
        EXPECT_EQ(celdasCara(*n), esperadas);
    }
    escena->mostrarPlanta("P1");
    for (const auto& n : escena->dameNodos()) EXPECT_GE(celdasCara(*n), 1);
}

// A face under the pointer is found through the merged actors, and the selected one is
// drawn red in the frame.
TEST_F(EntornoEscena, ElNodoBajoElPunteroYSuResalte) {
    construirEdificio(*escena, 2, 3);
    vtkCamera* c = renderer->GetActiveCamera();
    c->SetFocalPoint(6, 0, 3);
    c->SetPosition(6, -30, 3);
    c->SetViewUp(0, 0, 1);
    renderer->ResetCameraClippingRange();
    ventana->Render();
    poligono* muro = nullptr;
    for (const auto& n : escena->dameNodos())
        if (n->nombreElemento == "MP1_E2") muro = n.get();
    ASSERT_NE(muro, nullptr);
    // The wall's lower left quarter, off its window.
    double mundo[4] = {8.5, 0, 3.5, 1};
    renderer->SetWorldPoint(mundo);
    renderer->WorldToDisplay();
    const double* pantalla = renderer->GetDisplayPoint();
    const double x = pantalla[0], y = pantalla[1];
    // Within a hair: the wall alone; within the picker's usual 2.5 % of the window's
    // diagonal (0.67 m here) its neighbours' boxes too.
    EXPECT_EQ(escena->nodosBajo(x, y, 0.001), std::vector<poligono*>{muro});
    const std::vector<poligono*> cerca = escena->nodosBajo(x, y);
    EXPECT_NE(std::find(cerca.begin(), cerca.end(), muro), cerca.end());
    EXPECT_GT(cerca.size(), 1u);
    EXPECT_TRUE(escena->nodosBajo(1, 1).empty());

    auto pixel = [&](const std::string& foto) {
        vtkSmartPointer<vtkImageData> imagen = prueba::capturar(ventana, foto);
        const auto* p = static_cast<unsigned char*>(imagen->GetScalarPointer(int(x), int(y), 0));
        return std::array<int, 3>{p[0], p[1], p[2]};
    };
    const std::array<int, 3> antes = pixel("grupos.png");
    escena->seleccionarPoligono(muro->numeroObjeto);
    const std::array<int, 3> rojo = pixel("grupos_seleccion.png");
    EXPECT_GT(rojo[0], 200);
    EXPECT_LT(rojo[1], 60);
    EXPECT_LT(rojo[2], 60);
    escena->seleccionarPoligono(-1);
    EXPECT_EQ(pixel("grupos_despues.png"), antes);
}
