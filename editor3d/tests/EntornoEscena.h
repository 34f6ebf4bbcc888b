#pragma once

// An offscreen render window with the building scene in it, for the tests that need VTK
// (run under Xvfb).

#include <gtest/gtest.h>

#include "editor3d/Vedificio.h"
#include "editor3d/nucleo/AparienciaEscena.h"

#include <vtkActor.h>
#include <vtkNew.h>
#include <vtkProperty.h>
#include <vtkRenderWindow.h>
#include <vtkRenderer.h>

#include <memory>
#include <vector>

namespace prueba {

class EntornoEscena : public ::testing::Test {
protected:
    void SetUp() override {
        ventana->SetOffScreenRendering(1);
        ventana->SetSize(400, 300);
        ventana->AddRenderer(renderer);
        renderer->SetBackground(1, 1, 1);
        escena = std::make_unique<Vedificio>(renderer);
        escena->crearEscena();
    }

    bool enRenderer(vtkProp* p) const { return renderer->HasViewProp(p) != 0; }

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
