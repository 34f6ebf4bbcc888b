#pragma once

// Three single-precision coordinates in metres: the common data of points and vectors.
struct Space3 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;

    Space3() = default;
    Space3(float x_, float y_, float z_) : x(x_), y(y_), z(z_) {}
};
