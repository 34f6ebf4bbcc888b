#pragma once

#include <vtkActor.h>
#include <vtkCamera.h>
#include <vtkPlane.h>
#include <vtkPolyData.h>
#include <vtkTransform.h>
#include <vtkRenderer.h>
#include <vtkSmartPointer.h>

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "PoligonoStereo.h"
#include "climate/VentanaSolar.h"

// The window solar view in VTK: the window with its glass, reveals, overhang, fins and the
// wall around it in a 3D view, the stereographic chart of what the glass sees, the sun
// markers and the shadows of the devices on the glass and the wall. The geometry and the
// shading are VentanaSolar's; this class only draws them.
class VVentana {
public:
    VVentana();

    // The renderers of the 3D view and of the chart.
    void ponVentanasRender(vtkRenderer* vista3d, vtkRenderer* carta);
    VentanaSolar& dameModelo() { return modelo_; }

    void cargarVentana(const float* parametros, const std::array<float, 3>& normal);
    void construirEscena();
    void construirCartaEstereografica();
    // Draws in the chart the obstacles of an obstacle file (none when it is missing).
    void proyectarObstaculos(const std::string& ruta);
    void girar(int grados);
    void acercar(float factor);

    // Walks the sun positions one at a time: each sun in front of the window takes the
    // place of the previous one's shadows with its own and adds its marker to the chart,
    // then `paso` (position) shows the step; `fraccion` receives (position, shaded
    // fraction, series) of every position as it is walked. The last sun's shadows stay.
    void recorrerTrayectorias(const std::vector<VectorSol>& soles,
                              const std::function<void(int, float, int)>& fraccion,
                              const std::function<void(int)>& paso = {});
    // The animation: the walk, then the shadows are taken off the model.
    void animar(const std::vector<VectorSol>& soles, const std::function<void(int, float, int)>& fraccion,
                const std::function<void(int)>& paso);
    void dibujarSol(const std::array<float, 3>& luz);
    void dibujarSombras();
    void quitarSombras();
    void borrarSoles();
    // Removes everything drawn; a second call finds nothing more.
    void borrarEscena();

    int dameNumeroSoles() const { return int(soles_.size()); }
    vtkActor* dameVidrio() const { return vidrio_; }
    vtkActor* dameHorizonte() const { return horizonte_; }
    const std::vector<vtkSmartPointer<vtkActor>>& dameIndicadorY() const { return indicadorY_; }
    const std::vector<PoligonoStereo>& dameObstaculos() const { return obstaculos_; }
    vtkActor* dameSombraVidrio() const { return sombras_[4]; }
    // Shadow actors the 3D view shows now.
    int contarSombrasMostradas() const;

private:
    vtkSmartPointer<vtkActor> actorDeCaras(const std::vector<int>& caras);
    void situarCamara();
    void dibujarHorizonte();
    // The building's Y axis beside the window: a red arrow, a black cross and the letter.
    void dibujarIndicadorY();
    void anadirIndicador(vtkPolyData* forma, const std::array<double, 3>& color, vtkTransform* colocacion);
    void construirPlanos();
    void anadirMascara(int indice, const std::array<double, 3>& color, double z);
    vtkSmartPointer<vtkActor> actorRecortado(const std::vector<std::array<Point3, 4>>& piezas,
                                             const std::vector<int>& planos);

    VentanaSolar modelo_;
    vtkRenderer* vista3d_ = nullptr;
    vtkRenderer* carta_ = nullptr;
    vtkSmartPointer<vtkActor> dispositivos_, vidrio_, muro_;
    vtkSmartPointer<vtkCamera> camaraGuardada_;
    std::array<vtkSmartPointer<vtkPlane>, 9> planos_;   // 1..8
    std::array<vtkSmartPointer<vtkActor>, 5> sombras_;  // above, left, below, right, glass
    std::vector<PoligonoStereo> mascaras_;
    std::vector<vtkSmartPointer<vtkActor>> soles_;
    vtkSmartPointer<vtkActor> horizonte_;
    std::vector<vtkSmartPointer<vtkActor>> indicadorY_;
    std::vector<PoligonoStereo> obstaculos_;
};
