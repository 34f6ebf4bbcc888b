#pragma once

#include <vtkActor.h>
#include <vtkSmartPointer.h>

#include <functional>
#include <memory>

class poligono;
struct ColorRGB;
class vtkPolyData;
class vtkRenderer;
class FuenteEscena;

// Thermal-bridge lines are drawn as tubes of this radius (m).
constexpr double kRadioTubo = 0.2;

// The cells of one group's merged actors: each node's face (and a window's back face)
// and outline, with the node's colour and index as cell data ("Colores", "Nodos"). The
// meshes are handed over complete when it goes.
class MallaGrupo {
public:
    MallaGrupo(vtkPolyData* caras, vtkPolyData* contornos);
    ~MallaGrupo();
    MallaGrupo(const MallaGrupo&) = delete;
    MallaGrupo& operator=(const MallaGrupo&) = delete;

    // What the node shows: its face when drawn (a tube for thermal-bridge codes), its
    // outline when drawn.
    void anadir(const poligono& nodo);

private:
    struct Datos;
    void anadirCara(const poligono& nodo);
    void anadirTubo(const poligono& nodo);
    void anadirContorno(const poligono& nodo);

    std::unique_ptr<Datos> caras_, contornos_;
};

// The merged actors of one group of scene nodes (one scene code): every face in one
// actor and every outline in another. The cells are built again from the nodes when the
// group has changed and VTK next asks for them (a bound, a pick or a frame), so a
// building of thousands of spaces draws in a few actors and many changes cost one build.
class GrupoEscena {
public:
    // `construir` puts the group's nodes into the mesh it is given.
    GrupoEscena(vtkRenderer* renderer, std::function<void(MallaGrupo&)> construir, double especular);
    ~GrupoEscena();
    GrupoEscena(const GrupoEscena&) = delete;
    GrupoEscena& operator=(const GrupoEscena&) = delete;

    void cambiado();
    // The faces and outlines built and the faces triangulated, if out of date.
    void preparar();
    vtkActor* dameActorCaras() const { return caras_; }
    vtkActor* dameActorContornos() const { return contornos_; }
    // The faces as drawn (before triangulation), built if they are out of date.
    vtkPolyData* dameCaras();

private:
    vtkRenderer* renderer_;   // not owned
    vtkSmartPointer<FuenteEscena> fuente_;
    vtkSmartPointer<vtkActor> caras_, contornos_;
};

// A node's face alone in an actor painted `color` and lit as the scene's faces, for a
// view of its own.
vtkSmartPointer<vtkActor> crearActorCara(const poligono& nodo, const ColorRGB& color);
