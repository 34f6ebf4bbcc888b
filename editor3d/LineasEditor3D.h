#pragma once

#include "ActoresLinea.h"

#include <vtkActor.h>
#include <vtkSmartPointer.h>
#include "editor3d/nucleo/LineasAuxiliares.h"

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

class QWidget;
class PoliLinea;
class VistaEdificio3D;
struct EstadoEditor;

// The auxiliary lines and dividing polylines of the 3D editor: the presses of the 2D and
// 3D line tools and of "Dividir Espacios" on the current floor, and the lines drawn in
// the view (a sphere at a line's start while its end is missing, then its tube).
class LineasEditor3D {
public:
    LineasEditor3D(QWidget* ventana, VistaEdificio3D& vista, EstadoEditor& estado);
    ~LineasEditor3D();

    // A press of a line tool (picked and typed points alike snap).
    void primerPunto(PuntoPlano p, bool tresD);
    void segundoPunto(PuntoPlano p, bool tresD);
    // A press of "Dividir Espacios". Answers whether it divided a space.
    bool puntoDivision(PuntoPlano p);
    // The line whose second end is missing goes (its tool was left).
    void cancelarLinea();
    // Before a command leaves a line without its second end, the user is asked; true when
    // the line is kept (the command gives up), false when there was none or it went.
    bool cancelarLineaPendiente();
    // Every line of the model drawn, and none that left it.
    void redibujar();
    // The lines and polylines that left the model (with their floor, or deleted in the plan
    // editor) leave the scene; the others stay as drawn. The caller renders.
    void quitarEliminadas();
    // Every auxiliary line and dividing polyline shown or hidden.
    void mostrar(bool visibles);
    // The options changed "Radio": the lines drawn again with it, their end spheres too.
    void actualizarRadio();

    // Highlighting: every line in its colour (pale cyan, red for type 1; `claras`: all
    // pale cyan) and the named one red; every polyline pale cyan and the named one red.
    void marcarLinea(const std::string& nombre, bool claras = false);
    void marcarPoliLinea(const std::string& nombre);

    // The end spheres of the 3D lines, pickable by the element tools, shown or hidden.
    void mostrarExtremos3D(bool mostrar);
    // "Ocultar Esferas": the 3D lines' end spheres removed, the lines that had them kept
    // in mind; "Mostrar Esferas": those lines' spheres made again.
    void retirarExtremos();
    void reponerExtremos();
    // The lock of a turned building: every line's actors gone (redibujar makes them again).
    void quitarLineas();
    // The end spheres shown, line by line in the list's order (start, then end).
    std::vector<const Esfera*> dameExtremosVisibles() const;

    // The levels of a 3D line's ends (the "Cota" dialog unless replaced; tests).
    void ponPedirCotas(PedirCotas pedir) { pedirCotas_ = std::move(pedir); }
    const ActoresLinea* dameActores(const std::string& linea) const;
    // The tube of a dividing polyline (its first point's sphere while it has one point).
    vtkActor* dameActorPoliLinea(const std::string& poliLinea) const;

private:
    bool ajustar(PuntoPlano& p);
    void redibujarPoliLineas();
    void dibujarPrimerPunto(const PoliLinea& linea);

    VistaEdificio3D& vista_;
    EstadoEditor& estado_;
    PedirCotas pedirCotas_;
    std::map<std::string, std::unique_ptr<ActoresLinea>> actores_;
    std::map<std::string, vtkSmartPointer<vtkActor>> poliLineas_;
    std::set<std::string> extremosRetirados_;   // lines whose end spheres "Ocultar Esferas" took
};
