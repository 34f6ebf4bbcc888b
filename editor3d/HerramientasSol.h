#pragma once

#include "Esfera.h"
#include "editor3d/nucleo/PosicionesSol.h"

#include <vtkActor.h>
#include <vtkSmartPointer.h>

#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

class Vedificio;
class vtkProp3D;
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

    // "btnMallaSol": built once (a missing file leaves it unbuilt), then shown or hidden
    // (hiding it puts away the shadows of a probed sun).
    void ToolButton1Click();
    // The sweep; nothing when the file is missing. Answers how many positions it drew.
    int ToolButton2Click();
    // A right press while the mesh is shown, over the props it hit: the first sun sphere
    // among them lights the building (its shadows drawn), that sphere bright and the
    // others dim; none (or one too near the origin): every sphere dim, the shadows gone.
    // Answers the light drawn.
    std::optional<Rayo> sondaSol(const std::set<vtkProp3D*>& tocados);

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
