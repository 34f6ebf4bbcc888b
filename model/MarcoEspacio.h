#pragma once

class Espacio;

// The plane map between a space's own outline (its polygon, where it is drawn) and its
// absolute contour (where placement puts it): turn, shift and the building's rotation,
// taken from the correspondence of outline vertices and contour points. Split and join
// work on the contours and write back through the inverse, so that spaces placed with
// an origin, an azimuth, a floor vertex or a rotated building keep their own frame.
class MarcoEspacio {
public:
    // The identity.
    MarcoEspacio() = default;

    // From the space's polygon and contour; false (identity kept) when the space has no
    // polygon or no three vertices that span a plane.
    bool desdeEspacio(Espacio& espacio);
    // For a space without outline yet: gives it a probe triangle, places it, reads the
    // map and leaves the triangle in place (the caller writes the real outline next).
    bool sondear(Espacio& espacio);

    void aAbsoluto(float x, float y, float& xa, float& ya) const;
    void aPropio(float xa, float ya, float& x, float& y) const;

private:
    bool ajustar(const double propio[3][2], const double absoluto[3][2]);

    // absoluto = M · propio + t
    double m_[2][2] = {{1, 0}, {0, 1}};
    double t_[2] = {0, 0};
};
