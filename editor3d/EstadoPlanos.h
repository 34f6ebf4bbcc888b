#pragma once

#include "app/Plano.h"

#include <functional>
#include <optional>
#include <string>

// The calibration dialog: its result for a distance measured on a picture (m); none when
// cancelled.
using PedirCalibracion = std::function<std::optional<float>(float medida)>;

// The plan underlays' part of the 3D editor's command state: the scale calibration of the
// last loaded picture and the marking of a plan's reference points, each running across
// picks in the 3D view. The window hands every pick to picar first and supplies the
// dialogs and the status bar.
class EstadoPlanos {
public:
    struct Ventana {
        PedirCalibracion calibrar;
        // The placing dialog for a plan whose first point was just marked.
        std::function<void(Plano&)> situar;
        // Panel 0 of the status bar.
        std::function<void(const std::string&)> estado;
        // The plan's actors follow its values.
        std::function<void(Plano&)> actualizar;
    };

    explicit EstadoPlanos(Ventana ventana);

    // After a picture was loaded while no reference plan exists: the next two picks measure
    // a known distance on it.
    void iniciarCalibracion(Plano& plano);
    // From the plan list: the next pick marks the plan's first reference point.
    void marcarPuntos(Plano& plano);
    // A pick at (x, y) in the plane; true when it was taken for a plan.
    bool picar(float x, float y);
    // The plan is going away: nothing pending may use it.
    void olvidar(const Plano& plano);
    // Nothing pending any more (the plans were replaced).
    void olvidarTodo();

    bool calibrando() const { return !calibrado_.empty(); }
    bool marcandoPrimerPunto() const { return !seleccionado_.empty() && !segundo_; }
    bool marcandoSegundoPunto() const { return !seleccionado_.empty() && segundo_; }

private:
    void picarCalibracion(Plano& plano, float x, float y);
    void picarPrimerPunto(Plano& plano, Plano::Punto p);
    void picarSegundoPunto(Plano& plano, Plano::Punto p);
    // What is pending on a plan no longer in the list is dropped.
    void olvidarDesaparecidos();

    // The plans by name, looked up in the list at each pick: one deleted meanwhile is
    // never reached.
    Ventana ventana_;
    std::string calibrado_;                  // the picture being calibrated
    std::optional<Plano::Punto> medicion_;   // its first pick
    std::string seleccionado_;               // the plan whose points are being marked
    bool segundo_ = false;                   // its second point is next
};
