#pragma once

#include "engine/flujos/Domain.h"
#include "engine/flujos/Mesh.h"
#include "engine/flujos/Properties.h"

namespace holva {

// A 4 x 3 x 2.5 m room with its air at 295 K: a regular 4/2/3 grid, or a cold jet from
// a round inlet on the wall x = 0 with the outlet low on the far wall.
struct SalaDePrueba {
    Properties propiedades;
    Domain dominio;
    Mesh malla;

    SalaDePrueba() {
        dominio.name = "Sala";
        dominio.Lx = 4.0f;
        dominio.Ly = 3.0f;
        dominio.H = 2.5f;
        dominio.partitions = {4, 2, 3};
        dominio.airTemperature = 295.0f;
        dominio.inletShape = Domain::redonda;
        dominio.Doi = 0.1f;
        dominio.inletCentre = {0.0f, 1.5f, 1.6f};
        dominio.outletShape = Domain::cuadrada;
        dominio.Hoo = 0.2f;
        dominio.Loo = 0.2f;
        dominio.outletCentre = {4.0f, 1.4f, 0.3f};
        dominio.V0 = 1.0f;
        dominio.T0 = 292.0f;
        dominio.jetPartition = 3;
        dominio.crossPartition = 3;
        malla.setProperties(&propiedades);
        malla.setDomain(&dominio);
    }
    void regular() {
        malla.readDomain();
        malla.buildRegular();
    }
    void chorro() {
        malla.readDomain();
        malla.buildJet();
    }
};

}  // namespace holva
