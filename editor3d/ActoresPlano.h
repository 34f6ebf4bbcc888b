#pragma once

#include "editor3d/nucleo/AjustePuntos.h"

#include "app/Plano.h"
#include "editor3d/nucleo/LeerDXF.h"

#include <vtkNew.h>
#include <vtkSmartPointer.h>

#include <array>
#include <string>
#include <vector>

class vtkActor;
class vtkConeSource;
class vtkPolyData;
class vtkRenderer;
class vtkTexture;

// What a plan underlay shows in the 3D view: a picture as a textured rectangle, or a DXF
// drawing as light-blue lines over a white rectangle, at the plan's level and offset, and
// a red and a blue cone on its reference points. The plan keeps the values; this draws
// them and follows them on actualizar.
class ActoresPlano {
public:
    ActoresPlano(Plano& plano, vtkRenderer* renderer);
    ~ActoresPlano();   // its actors leave the view

    ActoresPlano(const ActoresPlano&) = delete;
    ActoresPlano& operator=(const ActoresPlano&) = delete;

    // A BMP picture at level `cota`; false (with the plan's message) when it cannot be used.
    bool cargarImagen(const std::string& fichero, float cota);
    // A drawing the DXF reader gave, with its extent (m) and layers.
    bool cargarDXF(float cota, const DibujoDXF& dibujo, const std::array<float, 2>& extMin,
                   const std::array<float, 2>& extMax, std::vector<std::string> capas);
    // The plan of a PLANE record already read into the plan: its picture or drawing comes
    // from the plans folder (the record names a bare file there). False when it cannot be
    // loaded; the caller then removes the plan.
    bool cargarDesdeRegistro(const LeerDXF::BuscarFichero& buscar = {});

    // Brings the actors to the plan's scale, level, offset, points and visibility.
    void actualizar();

    // The drawing's lines in plan coordinates (m): its points moved by the plan's offset.
    // None for a picture.
    std::vector<TrazoPlano> dameTrazos() const;

    vtkActor* dameActorPlano() const { return actorPlano_; }
    vtkActor* dameActorLineas() const { return actorLineas_; }
    vtkActor* dameCono(int punto) const { return punto == 1 ? cono1_ : cono2_; }

private:
    void construirRectangulo();
    void ponerCono(vtkSmartPointer<vtkActor>& actor, const std::optional<Plano::Punto>& punto,
                   const std::array<double, 3>& color);
    void quitarActores();

    Plano& plano_;
    vtkRenderer* renderer_;
    vtkNew<vtkPolyData> rectangulo_;
    vtkSmartPointer<vtkTexture> textura_;
    vtkSmartPointer<vtkActor> actorPlano_, actorLineas_, cono1_, cono2_;
    DibujoDXF dibujo_;
};

// Line geometry of the DXF reader as VTK poly data: points and two-point line cells.
vtkSmartPointer<vtkPolyData> polyDataDeDibujo(const DibujoDXF& dibujo);
