#pragma once

#include "Esfera.h"
#include "editor3d/nucleo/PosicionesSol.h"

#include <vtkActor.h>
#include <vtkSmartPointer.h>

#include <functional>
#include <string>
#include <vector>

class Vedificio;
class vtkRenderer;

// The 3D editor's hidden sun tools over the positions the solar view wrote: a blue mesh
// of the sun's path with a sphere per position above the horizon, shown and hidden in
// turn; and a sweep that moves a yellow sun along the positions and lets the scene draw
// the building's shadows for each.
class HerramientasSol {
public:
    // `fichero`: the positions file; `anchoPlano`: the work plane's width now.
    HerramientasSol(Vedificio& escena, vtkRenderer* renderer, std::string fichero, std::function<float()> anchoPlano);
    ~HerramientasSol();

    // "btnMallaSol": built once (a missing file leaves it unbuilt), then shown or hidden.
    void ToolButton1Click();
    // The sweep; nothing when the file is missing. Answers how many positions it drew.
    int ToolButton2Click();

    bool mallaConstruida() const { return construida_; }
    bool mallaMostrada() const { return mostrada_; }
    const std::vector<Esfera>& dameEsferas() const { return esferas_; }
    vtkActor* dameActorMalla() const { return actorMalla_; }

private:
    bool construirMalla();

    Vedificio& escena_;
    vtkRenderer* renderer_;
    std::string fichero_;
    std::function<float()> anchoPlano_;
    std::vector<Esfera> esferas_;
    vtkSmartPointer<vtkActor> actorMalla_;
    bool construida_ = false, mostrada_ = false;
};
