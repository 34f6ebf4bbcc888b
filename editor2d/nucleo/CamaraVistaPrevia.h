#pragma once

#include <array>
#include <vector>

// Where the preview of a wall looks from: at the centroid of its outline, from two
// metres along its normal, with the vertical up (north up for a surface within about
// 5.7 degrees of horizontal).
struct CamaraVistaPrevia {
    using Punto = std::array<double, 3>;
    Punto foco{};
    Punto posicion{};
    Punto arriba{};

    // False when the outline gives no plane (fewer than three vertices, or the first
    // edges of length 0); the camera is then left as it was.
    bool situar(const std::vector<Punto>& vertices);
};
