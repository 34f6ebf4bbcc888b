#include "engine/zonas/Pdec.h"

#include "PruebasDispositivos.h"

namespace holva {
namespace {

// A record with only DESIGN-AIR-FLOW keeps every other default; names match whole.
TEST(Pdec, ValoresPorNombre) {
    pruebas::EntornoPruebas e;
    Pdec p;
    p.leerDatos(e.registro("PDEC", "Torre"));
    const struct {
        const char* nombre;
        float valor;
    } casos[] = {
        {"Humedad relativa maxima", 60.0f},      {"Humedad relativa minima", 50.0f},
        {"Humedad relativa maxima salida", 80.0f}, {"Temperatura maxima salida", 35.0f},
        {"Temperatura minima salida", 12.0f},    {"Caudal aire", 0.5f},
        {"Salto termico", 4.6f},                 {"Caudal agua", 0.000851877f},
        {"Caudal", -1.0f},                       {"caudal aire", -1.0f},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        float v = -1.0f;
        p.dameValor(c.nombre, v);
        EXPECT_FLOAT_EQ(v, c.valor);
    }
}

}  // namespace
}  // namespace holva
