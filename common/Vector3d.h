#pragma once

#include "Space3.h"

#include <cmath>

// Double-precision vector for the sums, products and lengths the plane geometry takes
// over single-precision points.
struct Vector3d {
    double x = 0.0, y = 0.0, z = 0.0;

    Vector3d() = default;
    Vector3d(double x_, double y_, double z_) : x(x_), y(y_), z(z_) {}
    explicit Vector3d(const Space3& s) : x(s.x), y(s.y), z(s.z) {}

    Vector3d operator+(const Vector3d& v) const { return {x + v.x, y + v.y, z + v.z}; }
    Vector3d operator-(const Vector3d& v) const { return {x - v.x, y - v.y, z - v.z}; }
    Vector3d operator*(double k) const { return {x * k, y * k, z * k}; }
    double punto(const Vector3d& v) const { return x * v.x + y * v.y + z * v.z; }
    Vector3d cruz(const Vector3d& v) const {
        return {y * v.z - z * v.y, z * v.x - x * v.z, x * v.y - y * v.x};
    }
    double modulo() const { return std::sqrt(punto(*this)); }
};
