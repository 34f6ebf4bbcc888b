#include "engine/flujos/Domain.h"

#include <gtest/gtest.h>

namespace holva {
namespace {

TEST(Domain, MarcoDeLaSala) {
    struct Caso { const char* nombre; float c, s; };
    const Caso casos[] = {{"ejes del edificio", 1, 0}, {"90 grados", 0, 1}, {"30 grados", 0.8660254f, 0.5f},
                          {"-135 grados", -0.7071068f, -0.7071068f}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        Domain d;
        d.setOrigin(10.0f, -4.0f, 3.0f);
        d.setAxis(c.c, c.s);
        for (const Domain::Punto p : {Domain::Punto{0, 0, 0}, Domain::Punto{2.5f, 1.0f, 0.7f},
                                      Domain::Punto{-3.0f, 8.0f, 2.0f}}) {
            const auto ida = d.toBuilding(d.toLocal(p));
            for (size_t k = 0; k < 3; ++k) EXPECT_NEAR(ida[k], p[k], 1e-4);
        }
    }
    Domain d;
    d.setOrigin(5.0f, 7.0f, 3.0f);
    d.setAxis(0.0f, 1.0f);
    d.inletCentre = {5.0f, 9.0f, 4.5f};
    d.toLocal();
    EXPECT_NEAR(d.inletCentre[0], 2.0f, 1e-6);
    EXPECT_NEAR(d.inletCentre[1], 0.0f, 1e-6);
    EXPECT_NEAR(d.inletCentre[2], 1.5f, 1e-6);
}

// Rays of the six faces point along the room's own axes, in building coordinates.
TEST(Domain, RayosDeLasCaras) {
    Domain d;
    d.setOrigin(1.0f, 2.0f, 0.0f);
    d.setAxis(0.0f, 1.0f);
    const Rayo r = d.faceRay({1.0f, 1.0f, 1.0f}, 2);
    EXPECT_NEAR(r.origen.x, 0.0f, 1e-6);
    EXPECT_NEAR(r.origen.y, 3.0f, 1e-6);
    EXPECT_NEAR(r.direccion.y, 1.0f, 1e-6);
    const Rayo este = d.faceRay({1.0f, 1.0f, 1.0f}, 4);
    EXPECT_NEAR(este.direccion.x, 1.0f, 1e-6);
    // Without the zone's enclosures no element is seen: the face sees the room air.
    d.setAirTemperature(296.0f);
    EXPECT_EQ(d.elementHit(r), -1);
    EXPECT_EQ(d.surfaceTemperatureSeen({1, 1, 1}, 0), 296.0f);
}

}  // namespace
}  // namespace holva
