#pragma once

#include "common/PLinea.h"
#include "common/PoliArea.h"

#include <array>

// A planar quadrilateral of the window solar view in the window frame (cm): the glass,
// the wall opening, a device or reveal, or the shadow one of them casts.
class PoligonoSombra {
public:
    PoligonoSombra();
    // The area refers to the polygon's own contour: a copy rebuilds both from the corners.
    PoligonoSombra(const PoligonoSombra& otro);
    PoligonoSombra& operator=(const PoligonoSombra& otro);

    // The corners from valores[indice] .. valores[indice + 11] (x, y, z of each corner);
    // answers indice + 12.
    int cargarEsquinas(const float* valores, int indice);
    // The same with every y reduced by 0.0001, so the corners lie in front of the planes.
    int cargarEsquinasDesplazadas(const float* valores, int indice);
    // The four corners given (a shadow), with its plane recomputed.
    void ponEsquinas(const std::array<Point3, 4>& esquinas);

    const Point3& dameEsquina(int k) const { return esquinas_[size_t(k)]; }
    const PoliArea& dameArea() const { return area_; }
    // False when the corners span no plane (a shadow seen edge on).
    bool tienePlano() const { return tienePlano_; }

private:
    int cargar(const float* valores, int indice, float desplazamiento);

    PLinea contorno_;
    PoliArea area_;
    std::array<Point3, 4> esquinas_;
    bool tienePlano_ = false;
    bool cargado_ = false;
};
