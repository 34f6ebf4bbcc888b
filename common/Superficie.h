#pragma once

#include "Point3.h"
#include "Rayo.h"
#include "Vector3.h"

#include <memory>

// A planar surface that can be hit by a ray, sampled on a grid and measured.
class Superficie {
public:
    virtual ~Superficie() = default;

    virtual bool intersectarRayo(const Rayo& rayo, Point3& punto, double& distancia) const = 0;
    virtual bool calcularPlano() = 0;
    virtual std::unique_ptr<Vector3> aCoordenadasLocales(const Vector3& v) const = 0;
    virtual std::unique_ptr<Vector3> dameNormal() const = 0;
    virtual void calcularMalla(double densidad, int& nU, int& nV) const = 0;
    virtual std::unique_ptr<Point3> damePuntoMalla(int i, int nV, int j, int nU) const = 0;
    virtual double dameArea() const = 0;
    virtual std::unique_ptr<Point3> dameCentro() const = 0;
};
