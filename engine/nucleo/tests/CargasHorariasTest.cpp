#include "engine/nucleo/CargasHorarias.h"
#include "engine/nucleo/FinCalculo.h"
#include "engine/nucleo/Global2.h"

#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <iterator>

namespace holva {

namespace {

std::string rutaTmp(const std::string& nombre) { return std::string(ZENDA_TEST_TMP) + "/" + nombre; }

std::string leerBytes(const std::string& ruta) {
    std::ifstream f(ruta, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
}

float flotanteEn(const std::string& bytes, size_t pos) {
    float v;
    std::memcpy(&v, &bytes[pos], 4);
    return v;
}

// Position of row `fila`, hour `hora` of the run, zone `zona` in a file of `dias` days per zone.
size_t posicion(int zona, int hora, int fila, int dias) {
    return size_t(zona) * dias * 2016 + size_t(hora / 24) * 2016 + size_t(fila) * 96 + size_t(hora % 24) * 4;
}

}  // namespace

// Two zones, 48 hours: 2 x 2 x 2016 bytes per file; zone 1's second day starts at 6048.
TEST(CargasHorarias, DosZonasCuarentaYOchoHoras) {
    CargasHorarias cargas;
    std::string tc = rutaTmp("cargas.TC"), tv = rutaTmp("cargas.TV");
    ASSERT_TRUE(cargas.abrir(tc, tv));
    cargas.reservar(2, 48);
    EXPECT_EQ(cargas.dameNumDias(), 2);
    float valores[17];
    for (int k = 0; k < 17; ++k) valores[k] = float(k + 1);
    cargas.ponCargasTC(24, 1, valores);     // zone 1, day 1, hour 0
    cargas.ponCargasTC(47, 0, valores);     // zone 0, last hour
    cargas.ponCargaTV(30, 1, 7.0f, 99.0f, 3.5f);
    ASSERT_TRUE(cargas.escribir());

    std::string bytesTC = leerBytes(tc), bytesTV = leerBytes(tv);
    ASSERT_EQ(bytesTC.size(), size_t(8064));
    ASSERT_EQ(bytesTV.size(), size_t(8064));
    EXPECT_EQ(posicion(1, 24, 0, 2), size_t(6048));

    // The detailed writer's rows for values 1 ... 17: row 0 takes values 1-14 and the
    // storage (value 17), which has row 19 of its own.
    struct Fila { int fila; float valor; };
    const Fila filas[] = {
        {0, 122.0f}, {1, 35.0f}, {2, 1.0f}, {3, 3.0f}, {4, 4.0f}, {5, 5.0f}, {6, 6.0f}, {7, 8.0f},
        {8, 9.0f}, {9, 10.0f}, {10, 11.0f}, {11, 12.0f}, {12, 13.0f}, {13, 14.0f}, {14, 15.0f},
        {15, 16.0f}, {16, 0.0f}, {17, 7.0f}, {18, 2.0f}, {19, 17.0f}, {20, 0.0f},
    };
    for (const auto& f : filas) {
        SCOPED_TRACE(f.fila);
        EXPECT_FLOAT_EQ(flotanteEn(bytesTC, posicion(1, 24, f.fila, 2)), f.valor);
        EXPECT_FLOAT_EQ(flotanteEn(bytesTC, posicion(0, 47, f.fila, 2)), f.valor);
    }
    // The short writer fills rows 0, 1 and 16; everything else stays zero.
    EXPECT_FLOAT_EQ(flotanteEn(bytesTV, posicion(1, 30, 0, 2)), 7.0f);
    EXPECT_FLOAT_EQ(flotanteEn(bytesTV, posicion(1, 30, 1, 2)), 99.0f);
    EXPECT_FLOAT_EQ(flotanteEn(bytesTV, posicion(1, 30, 16, 2)), 3.5f);
    float suma = 0;
    for (size_t p = 0; p < bytesTV.size(); p += 4) suma += flotanteEn(bytesTV, p);
    EXPECT_FLOAT_EQ(suma, 7.0f + 99.0f + 3.5f);
}

// Given the sensible load the system meets, the detailed writer puts it with the latent
// values (9, 12 and 14) in row 0 instead of the values' sum; the other rows are the values'
// as ever.
TEST(CargasHorarias, LocalDadoEnLugarDeLaSuma) {
    CargasHorarias cargas;
    ASSERT_TRUE(cargas.abrir(rutaTmp("local.TC"), rutaTmp("local.TV")));
    cargas.reservar(1, 24);
    float valores[17];
    for (int k = 0; k < 17; ++k) valores[k] = float(k + 1);
    cargas.ponCargasTC(5, 0, valores, -250.0f);
    cargas.ponCargasTC(6, 0, valores);
    EXPECT_FLOAT_EQ(cargas.dameTC(5, 0, 0), -250.0f + 35.0f);
    EXPECT_FLOAT_EQ(cargas.dameTC(6, 0, 0), 122.0f);
    for (int fila = 1; fila < CargasHorarias::filas; ++fila) {
        SCOPED_TRACE(fila);
        EXPECT_FLOAT_EQ(cargas.dameTC(5, 0, fila), cargas.dameTC(6, 0, fila));
    }
    EXPECT_FLOAT_EQ(cargas.dameTC(5, 0, CargasHorarias::filaAlmacenamiento), 17.0f);
}

// Only whole days are stored: hours past the last whole day are dropped, not written
// beyond the arrays.
TEST(CargasHorarias, HorasFueraDelUltimoDiaCompleto) {
    CargasHorarias cargas;
    ASSERT_TRUE(cargas.abrir(rutaTmp("parcial.TC"), rutaTmp("parcial.TV")));
    cargas.reservar(1, 30);
    cargas.ponCargaTC(23, 0, 1.0f, 2.0f, 3.0f);
    cargas.ponCargaTC(24, 0, 9.0f, 9.0f, 9.0f);
    cargas.ponCargaTC(-1, 0, 9.0f, 9.0f, 9.0f);
    EXPECT_FLOAT_EQ(cargas.dameTC(23, 0, 0), 1.0f);
    EXPECT_FLOAT_EQ(cargas.dameTC(24, 0, 0), 0.0f);
    EXPECT_THROW(cargas.ponCargaTC(0, 1, 1.0f, 1.0f, 1.0f), std::out_of_range);
    ASSERT_TRUE(cargas.escribir());
    EXPECT_EQ(leerBytes(rutaTmp("parcial.TC")).size(), size_t(2016));
}

// An hour marked as one the zone's system is off is 1 in row 20 of both files, and only
// there.
TEST(CargasHorarias, HoraFueraDeServicio) {
    CargasHorarias cargas;
    ASSERT_TRUE(cargas.abrir(rutaTmp("servicio.TC"), rutaTmp("servicio.TV")));
    cargas.reservar(2, 48);
    cargas.ponFueraDeServicio(31, 1);
    cargas.ponFueraDeServicio(48, 1);   // past the last whole day: not stored
    for (auto dame : {&CargasHorarias::dameTC, &CargasHorarias::dameTV}) {
        EXPECT_FLOAT_EQ((cargas.*dame)(31, 1, CargasHorarias::filaFueraDeServicio), 1.0f);
        EXPECT_FLOAT_EQ((cargas.*dame)(31, 0, CargasHorarias::filaFueraDeServicio), 0.0f);
        EXPECT_FLOAT_EQ((cargas.*dame)(30, 1, CargasHorarias::filaFueraDeServicio), 0.0f);
        EXPECT_FLOAT_EQ((cargas.*dame)(31, 1, 0), 0.0f);
    }
    ASSERT_TRUE(cargas.escribir());
    const std::string bytes = leerBytes(rutaTmp("servicio.TV"));
    ASSERT_EQ(bytes.size(), size_t(8064));
    EXPECT_FLOAT_EQ(flotanteEn(bytes, posicion(1, 31, 20, 2)), 1.0f);
}

// A load file that cannot be created ends the run (exit 3) instead of losing the results.
TEST(CargasHorarias, FicheroQueNoSePuedeCrear) {
    Global2 g(rutaTmp("Error.log"));
    try {
        g.abrirFicherosCargas(rutaTmp("no/existe/cargas.TC"), rutaTmp("no/existe/cargas.TV"));
        FAIL() << "no error";
    } catch (const FinCalculo& e) {
        EXPECT_EQ(e.dameCodigo(), 3);
        EXPECT_NE(std::string(e.what()).find("cargas.TC"), std::string::npos);
    }
}

}  // namespace holva
