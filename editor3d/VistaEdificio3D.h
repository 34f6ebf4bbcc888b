#pragma once

#include "Vedificio.h"
#include "vtkInteractorStyleXRV.h"

#include <QWidget>

#include <vtkGenericOpenGLRenderWindow.h>
#include <vtkNew.h>
#include <vtkRenderer.h>

#include <memory>

class QVTKOpenGLNativeWidget;

// The 3D view of the building: a VTK render window in a Qt widget, with the building
// scene, its ground reference and camera, and the system's interactor style. The model
// draws into it once the scene is bound (enlazarEscenaAlModelo).
class VistaEdificio3D : public QWidget {
    Q_OBJECT
public:
    explicit VistaEdificio3D(QWidget* padre = nullptr);
    ~VistaEdificio3D() override;

    Vedificio& dameEscena() { return *escena_; }
    vtkRenderWindow* dameVentanaRender() { return ventana_; }
    vtkRenderer* dameRenderer() { return renderer_; }
    ModosNavegacion& dameModos() { return modos_; }
    QVTKOpenGLNativeWidget* dameVistaVTK() { return vista_; }
    // The VTK widget hides until the next turn of the event loop, so the form around it
    // is shown and laid out first and the view draws once, at its final size, instead of
    // once per resize (each one making VTK's framebuffers again); the scene's first frame
    // comes a turn later still, so the window is served between the two.
    void aplazarDibujo();

private:
    QVTKOpenGLNativeWidget* vista_;
    vtkNew<vtkGenericOpenGLRenderWindow> ventana_;
    vtkNew<vtkRenderer> renderer_;
    vtkNew<vtkInteractorStyleXRV> estilo_;
    ModosNavegacion modos_;
    std::unique_ptr<Vedificio> escena_;
};

// The surface format the VTK widget needs; set it before the QApplication is made.
void prepararFormatoVTK();

// The model draws into `escena` from now on: floors, spaces, walls, windows and shades
// add, move and remove their nodes as they compute their geometry. Bind it before a
// project is read. desenlazarEscena gives the model the null scene again.
void enlazarEscenaAlModelo(Vedificio& escena);
void desenlazarEscena();
