// The air entering a zone: sparse origins and the ventilation share.
#include "engine/zonas/CaudalesZona.h"

#include <gtest/gtest.h>

using holva::CaudalesZona;
using Metodo = CaudalesZona::MetodoInfiltracion;

TEST(CaudalesZona, SoloLosOrigenesNombradosLlevanAire) {
    CaudalesZona c(24);
    std::vector<float> horario(24, 0.0f);
    for (int i = 8; i < 18; ++i) horario[size_t(i)] = 100.0f / 3600.0f;
    c.anadirOrigen(7, horario);
    c.anadirOrigen(2, std::vector<float>(24, 0.01f));
    c.anadirOrigen(7, std::vector<float>(24, 0.001f));
    c.exterior()[10] = 0.05f;
    ASSERT_EQ(c.origenes().size(), 2u);
    EXPECT_EQ(c.origenes()[0].first, 2);
    EXPECT_EQ(c.origenes()[1].first, 7);
    EXPECT_FLOAT_EQ(c.dame(8, 10), 100.0f / 3600.0f + 0.001f);
    EXPECT_FLOAT_EQ(c.dame(8, 3), 0.001f);
    EXPECT_FLOAT_EQ(c.dame(3, 3), 0.01f);
    EXPECT_FLOAT_EQ(c.dame(0, 10), 0.05f);
    for (int k : {1, 2, 4, 5, 6, 7, 9, 100}) EXPECT_EQ(c.dame(k, 10), 0.0f) << k;
    EXPECT_FLOAT_EQ(c.total(10), 0.05f + 0.01f + 100.0f / 3600.0f + 0.001f);
}

TEST(CaudalesZona, FraccionDeVentilacion) {
    CaudalesZona c(2);
    c.exterior()[0] = 0.8f;
    const struct {
        const char* caso;
        int hora;
        Metodo metodo;
        float infiltracion, gente, fraccion;
    } casos[] = {
        {"crack con ventilacion", 0, Metodo::crack, 0.5f, 0.0f, 1.0f - 0.5f / 0.8f},
        {"crack solo infiltracion", 0, Metodo::crack, 0.8f, 0.0f, 0.0f},
        {"crack infiltracion mayor", 0, Metodo::crack, 1.0f, 0.0f, 0.0f},
        {"crack sin caudal", 1, Metodo::crack, 0.0f, 0.0f, 0.0f},
        {"renovacion sin gente", 0, Metodo::crackRenovacion, 0.5f, 0.0f, 1.0f},
        {"renovacion con gente", 0, Metodo::crackRenovacion, 0.5f, 3.0f, 0.0f},
        {"otro", 0, Metodo::otro, 0.5f, 0.0f, 0.0f},
    };
    for (const auto& k : casos) {
        SCOPED_TRACE(k.caso);
        EXPECT_FLOAT_EQ(c.fraccionVentilacion(k.hora, k.metodo, k.infiltracion, k.gente), k.fraccion);
    }
}
