#pragma once

// Two small vector helpers over loose coordinates.
class Vectores {
public:
    // The vector from the first point to the second.
    static void restarPuntos(double x1, double y1, double z1, double x2, double y2, double z2,
                             double& dx, double& dy, double& dz);
    static double calcularModulo(double x, double y, double z);
};
