#pragma once

// An offscreen render window with the building scene in it, for the tests that need VTK
// (run under Xvfb).

#include <gtest/gtest.h>

#include "editor3d/Vedificio.h"
#include "editor3d/tests/AplicacionVTK.h"
#include "editor3d/nucleo/AparienciaEscena.h"

#include <vtkActor.h>
#include <vtkCellData.h>
#include <vtkDataArray.h>
#include <vtkNew.h>
#include <vtkPolyDataMapper.h>
#include <vtkProperty.h>
#include <vtkRenderWindow.h>
#include <vtkRenderer.h>

#include <cmath>
#include <memory>
#include <vector>

namespace prueba {

class EntornoEscena : public ::testing::Test {
protected:
    void SetUp() override {
        // The application keeps its connection to the display from the first test to the
        // last, as the program's does. Each render window opens a connection of its own and
        // closes it with the test; were it the display's only client, the X server would
        // reset between two tests and refuse the next window, which VTK answers with abort().
        asegurarAplicacionVTK();
        ventana->SetOffScreenRendering(1);
        ventana->SetSize(400, 300);
        ventana->AddRenderer(renderer);
        renderer->SetBackground(1, 1, 1);
        escena = std::make_unique<Vedificio>(renderer);
        escena->crearEscena();
    }

    bool enRenderer(vtkProp* p) const { return renderer->HasViewProp(p) != 0; }

    // The cells the node's face has in its group's merged mesh (a window's back face too).
    int celdasCara(const poligono& n) const { return celdasDe(escena->dameCarasGrupo(n), n); }
    // The cells of the node's outline in its group's merged outlines.
    int celdasContorno(const poligono& n) const {
        auto* mapeador = vtkPolyDataMapper::SafeDownCast(escena->dameActorContornos(n)->GetMapper());
        mapeador->GetInputAlgorithm()->Update();
        return celdasDe(mapeador->GetInput(), n);
    }
    static int celdasDe(vtkPolyData* malla, const poligono& n) {
        vtkDataArray* nodos = malla->GetCellData()->GetArray("Nodos");
        int celdas = 0;
        for (vtkIdType i = 0; nodos && i < nodos->GetNumberOfTuples(); ++i) celdas += nodos->GetTuple1(i) == n.indice;
        return celdas;
    }

    // Whether every cell of the node's face is drawn in `c` (to the byte the mesh keeps),
    // and there is one.
    bool caraPintada(const poligono& n, const ColorRGB& c) const {
        vtkPolyData* caras = escena->dameCarasGrupo(n);
        vtkDataArray* nodos = caras->GetCellData()->GetArray("Nodos");
        vtkDataArray* colores = caras->GetCellData()->GetScalars();
        int celdas = 0;
        for (vtkIdType i = 0; nodos && i < nodos->GetNumberOfTuples(); ++i) {
            if (nodos->GetTuple1(i) != n.indice) continue;
            ++celdas;
            const double* t = colores->GetTuple(i);
            const double esperado[3] = {c.r, c.g, c.b};
            for (int k = 0; k < 3; ++k)
                if (std::abs(t[k] / 255 - esperado[k]) > 0.5 / 255) return false;
        }
        return celdas > 0;
    }

    // Adds a node through the scene port as a model object would.
    poligono& anadir(int numero, int tipo, const std::vector<PuntoEscena>& puntos, const std::string& planta,
                     const std::string& espacio, const std::string& elemento) {
        escena->anadirPoligono(puntos, numero, static_cast<unsigned char>(tipo), planta, espacio, elemento, "NULL",
                               nullptr);
        return *escena->buscarPoligono(numero);
    }

    static std::vector<PuntoEscena> rectanguloHorizontal(float x0, float y0, float x1, float y1, float z) {
        return {{x0, y0, z}, {x1, y0, z}, {x1, y1, z}, {x0, y1, z}};
    }

    vtkNew<vtkRenderWindow> ventana;
    vtkNew<vtkRenderer> renderer;
    std::unique_ptr<Vedificio> escena;
};

// The colour an actor was painted (SetColor sets the diffuse colour as given).
inline ColorRGB colorDe(vtkActor* a) {
    double c[3];
    a->GetProperty()->GetDiffuseColor(c);
    return {c[0], c[1], c[2]};
}

}  // namespace prueba
