#pragma once

#include "Vector3.h"

// A point in metres.
struct Point3 : Space3 {
    Point3() = default;
    Point3(float x_, float y_, float z_) : Space3(x_, y_, z_) {}
    explicit Point3(const Space3& s) : Space3(s) {}
    // The point p displaced by v.
    Point3(const Point3& p, const Vector3& v) : Space3(p.x + v.x, p.y + v.y, p.z + v.z) {}
};
