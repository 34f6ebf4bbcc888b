#pragma once

#include "Space3.h"

#include <cmath>

// A direction or displacement in metres. Products and lengths are taken in double precision.
struct Vector3 : Space3 {
    Vector3() = default;
    Vector3(float x_, float y_, float z_) : Space3(x_, y_, z_) {}
    explicit Vector3(const Space3& s) : Space3(s) {}

    double productoEscalar(const Space3& v) const {
        return double(x) * v.x + double(y) * v.y + double(z) * v.z;
    }
    Vector3 productoVectorial(const Space3& v) const {
        return Vector3(float(double(y) * v.z - double(z) * v.y),
                       float(double(z) * v.x - double(x) * v.z),
                       float(double(x) * v.y - double(y) * v.x));
    }
    double modulo() const { return std::sqrt(productoEscalar(*this)); }
};
