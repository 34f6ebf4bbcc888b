#include "engine/nucleo/FinCalculo.h"
#include "engine/resultados/ResumenRCC.h"
#include "PruebasResultados.h"

#include <gtest/gtest.h>

#include <cstring>

namespace holva {

namespace {

int32_t entero(const std::string& b, size_t offset) {
    uint32_t u = 0;
    for (size_t i = 0; i < 4; ++i) u |= uint32_t((unsigned char)b[offset + i]) << (8 * i);
    return int32_t(u);
}

float real(const std::string& b, size_t offset) {
    int32_t bits = entero(b, offset);
    float v;
    std::memcpy(&v, &bits, 4);
    return v;
}

BloqueResumenZona bloque(const std::string& nombre, int vecinas) {
    BloqueResumenZona b;
    b.nombre = nombre;
    b.area = 25.5f;
    b.volumen = 68.0f;
    b.multiplicador = 3;
    b.w0 = 1.25f;
    b.w1 = -0.75f;
    b.g = std::vector<float>(30, 0.5f);
    b.uaExterior = 42.0f;
    for (int i = 0; i < vecinas; ++i) b.vecinas.push_back({"V" + std::to_string(i), float(i + 1)});
    b.calefaccionDisponible.assign(8760, 1);
    b.refrigeracionDisponible = {0, 1};
    b.cargaTotal = {-1500.0f};
    b.cargaLatente = {10.0f};
    b.temperaturaAire.assign(8760, 21.0f);
    b.consignaRefrigeracion = {25.0f};
    b.consignaCalefaccion = {20.0f};
    b.caudalAireExterior = {0.02f};
    return b;
}

BloquesResumen lista(std::vector<BloqueResumenZona> bloques) {
    const size_t n = bloques.size();
    return {n, [bloques = std::move(bloques)](size_t i) { return bloques[i]; }};
}

}  // namespace

// Record size, every field at its offset, little-endian.
TEST(ResumenRCC, Registro) {
    const std::string ruta = rutaPrueba("ResumenRCC.bin");
    Global2 g;
    escribirResumenRCC(ruta, lista({bloque("SALON", 2), bloque(std::string(60, 'N'), 120)}), g);
    const std::string f = leerFicheroPrueba(ruta);
    ASSERT_EQ(BloqueResumenZona::tamano, 285896u);
    ASSERT_EQ(f.size(), 4 + 2 * 285896u);
    EXPECT_EQ(entero(f, 0), 2);
    const std::string r = f.substr(4, 285896);
    EXPECT_EQ(std::string(r.c_str()), "SALON");
    EXPECT_EQ(real(r, 52), 25.5f);
    EXPECT_EQ(real(r, 56), 68.0f);
    EXPECT_EQ(entero(r, 60), 3);
    EXPECT_EQ(real(r, 64), 1.25f);
    EXPECT_EQ(real(r, 68), -0.75f);
    EXPECT_EQ(real(r, 72 + 4 * 23), 0.5f);
    EXPECT_EQ(entero(r, 168), 1);   // neighbours - 1
    EXPECT_EQ(real(r, 172), 42.0f);
    EXPECT_EQ(real(r, 176), 1.0f);
    EXPECT_EQ(real(r, 180), 2.0f);
    EXPECT_EQ(std::string(r.c_str() + 576), "V0");
    EXPECT_EQ(std::string(r.c_str() + 626), "V1");
    const size_t serie = 35040;
    EXPECT_EQ(entero(r, 5576 + 4 * 8759), 1);
    EXPECT_EQ(entero(r, 5576 + serie + 4), 1);
    EXPECT_EQ(entero(r, 5576 + serie + 8), 0);   // beyond the series: 0
    EXPECT_EQ(real(r, 5576 + 2 * serie), -1500.0f);
    EXPECT_EQ(real(r, 5576 + 3 * serie), 10.0f);
    EXPECT_EQ(real(r, 5576 + 4 * serie + 4 * 8759), 21.0f);
    EXPECT_EQ(real(r, 5576 + 5 * serie), 25.0f);
    EXPECT_EQ(real(r, 5576 + 6 * serie), 20.0f);
    EXPECT_EQ(real(r, 5576 + 7 * serie), 0.02f);
    // A long name is cut to 51 characters; only 100 neighbours fit.
    const std::string r2 = f.substr(4 + 285896);
    EXPECT_EQ(std::string(r2.c_str()), std::string(51, 'N'));
    EXPECT_EQ(entero(r2, 168), 99);
    EXPECT_EQ(std::string(r2.c_str() + 576 + 50 * 99), "V99");
}

// One neighbour and none both store 0; an empty building gives the 4-byte file holding 0.
TEST(ResumenRCC, VecinasYEdificioVacio) {
    const std::string ruta = rutaPrueba("ResumenRCC.bin");
    Global2 g;
    for (int n : {0, 1}) {
        SCOPED_TRACE(n);
        escribirResumenRCC(ruta, lista({bloque("Z", n)}), g);
        EXPECT_EQ(entero(leerFicheroPrueba(ruta).substr(4), 168), 0);
    }
    escribirResumenRCC(ruta, {}, g);
    EXPECT_EQ(leerFicheroPrueba(ruta), std::string(4, '\0'));
}

// A summary that cannot be created ends the run with exit code 3 and its message.
TEST(ResumenRCC, NoSePuedeCrear) {
    Global2 g;
    try {
        escribirResumenRCC(rutaPrueba("no/existe/ResumenRCC.bin"), {}, g);
        FAIL() << "sin error";
    } catch (const FinCalculo& e) {
        EXPECT_EQ(e.dameCodigo(), 3);
        EXPECT_EQ(std::string(e.what()), "Error abriendo archivo de escritura de datos para el c\xE1lculo del consumo");
    }
}

}  // namespace holva
