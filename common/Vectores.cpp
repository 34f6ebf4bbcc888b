#include "Vectores.h"

#include <cmath>

void Vectores::restarPuntos(double x1, double y1, double z1, double x2, double y2, double z2,
                            double& dx, double& dy, double& dz) {
    dx = x2 - x1;
    dy = y2 - y1;
    dz = z2 - z1;
}

double Vectores::calcularModulo(double x, double y, double z) {
    return std::sqrt(x * x + y * y + z * z);
}
