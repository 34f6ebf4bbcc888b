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

    bool calibrando() const { return calibrado_ != nullptr; }
    bool marcandoPrimerPunto() const { return seleccionado_ && !segundo_; }
    bool marcandoSegundoPunto() const { return seleccionado_ && segundo_; }

private:
    void picarCalibracion(float x, float y);
    void picarPrimerPunto(Plano::Punto p);
    void picarSegundoPunto(Plano::Punto p);

    Ventana ventana_;
    Plano* calibrado_ = nullptr;             // the picture being calibrated
    std::optional<Plano::Punto> medicion_;   // its first pick
    Plano* seleccionado_ = nullptr;          // the plan whose points are being marked
    bool segundo_ = false;                   // its second point is next
};
