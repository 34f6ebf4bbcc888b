#pragma once

#include <memory>

class Espacio;
class Poligono;

// Where a space's own polygon lies on its floor's plan: turned by the space's azimuth and
// shifted to its X, Y, or laid on the floor outline's edge it is referred to, as the space
// places itself (without the building's own turn and shift). The identity for a floor and
// for a space drawn in plan coordinates.
class ColocacionEspacio {
public:
    ColocacionEspacio() = default;
    static ColocacionEspacio de(Espacio& espacio);
    // Turned by `azimut` degrees (clockwise in plan), then shifted by (x, y).
    static ColocacionEspacio desdeGiro(double azimut, double x, double y);

    bool esIdentidad() const;
    void aPlano(double x, double y, double& xp, double& yp) const;
    void aPropio(double xp, double yp, double& x, double& y) const;
    // A copy of the polygon with its vertices on the plan; it is in no polygon list.
    std::unique_ptr<Poligono> enPlano(const Poligono& propio) const;
    // Plan vertices back into the polygon's own frame, in place.
    void pasarAPropio(Poligono& poligono) const;

private:
    double cos_ = 1, sin_ = 0, dx_ = 0, dy_ = 0;
};
