#pragma once

#include <QWidget>

#include <vtkNew.h>

#include <memory>
#include <vector>

#include "editor2d/nucleo/CubiertasPlanta.h"

class ActoresCubierta;
class ActoresLinea;
class PantallaEspacio;
class QVTKOpenGLNativeWidget;
class vtkGenericOpenGLRenderWindow;
class vtkRenderer;

// The roofs viewer of the plan editor: one floor's spaces in 3D with their roofs, and the
// end spheres of the roof lines, in a window of its own.
class TforVentanaVisualizacionCubiertas : public QWidget {
public:
    explicit TforVentanaVisualizacionCubiertas(QWidget* padre = nullptr);
    ~TforVentanaVisualizacionCubiertas() override;

    // Draws what was gathered; `radio` is the spheres' radius. Shows the window, the
    // camera fitted, when the filling was complete.
    void mostrar(const CubiertasPlanta& contenido, double radio);
    // Removes the spaces, roofs and spheres of the floor shown last.
    void borrarActoresEspacios();

    vtkRenderer* dameRenderer() { return renderer_; }
    QVTKOpenGLNativeWidget* dameVistaVTK() { return vista_; }
    int dameNumeroCubiertas() const { return static_cast<int>(cubiertas_.size()); }

private:
    QVTKOpenGLNativeWidget* vista_;
    vtkNew<vtkGenericOpenGLRenderWindow> ventana_;
    vtkNew<vtkRenderer> renderer_;
    std::vector<std::unique_ptr<PantallaEspacio>> espacios_;
    std::vector<std::unique_ptr<ActoresCubierta>> cubiertas_;
    std::vector<std::unique_ptr<ActoresLinea>> lineas_;
};
