/*
 * Tests a packed binary weather format that holds a year of hours, each as four 32-bit words, in
 * two records per month. One synthetic year, built in memory, feeds most of the tests: it is
 * encoded to bytes or to a file, sometimes patched at computed offsets, then decoded and compared.
 * Word layouts, record positions, range checks and error messages are each pinned separately. The
 * last tests go through the run context and the calendar-ordered year built from such a file,
 * where a bad file surfaces as FinCalculo instead of ErrorFicheroClima. Files go under the test
 * temporary directory, and the repeated-read test depends on the order of its steps.
 */
#include "engine/nucleo/FicheroClimaEmpaquetado.h"
#include "engine/nucleo/FinCalculo.h"
#include "engine/nucleo/Global2.h"

#include "platform/ContextoProceso.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <fstream>

namespace holva {

namespace {

using F = FicheroClimaEmpaquetado;

// A year whose every field moves through its range, so that every bit of every word
// is exercised somewhere.
F anoDePrueba() {
    F clima;
    clima.estacion = {"MADRID RETIRO", 1995, 40.41f, 3.68f, -1};
    for (int m = 0; m < 12; ++m) {
        clima.claridad[m] = 1.0f + 0.01f * m;
        clima.mensual[m] = 5.5f + m;
    }
    for (int i = 0; i < F::horasAno; ++i) {
        F::Hora& h = clima.horas[size_t(i)];
        // 256 values from -99 to 156 fill the eight bits of the field. For the dry bulb, the
        // factor 7 is odd, so it reaches the same 256 values in another order and the two
        // temperatures differ from hour to hour.
        h[F::humedo] = float(-99 + i % 256);
        h[F::seco] = float(-99 + (i * 7) % 256);
        h[F::presion] = 15.0f + 0.1f * float(i % 300);
        // Stops at 10 although the field has four bits, because the reader refuses a cloud value
        // such as 12 as corrupt.
        h[F::nubes] = float(i % 11);
        h[F::nieve] = float(i % 2);
        // Halving i first makes rain change every two hours while snow changes every hour, so the
        // four combinations of the two bits occur.
        h[F::lluvia] = float((i / 2) % 2);
        h[F::direccion] = float(i % 16);
        h[F::humedad] = 0.0001f * float(i % 400);
        h[F::densidad] = 0.02f + 0.001f * float(i % 128);
        h[F::entalpia] = -30.0f + 0.5f * float(i % 200);
        h[F::total] = float(i % 2048);
        h[F::directa] = float((i * 3) % 1024);
        h[F::tipoNubes] = float(i % 3);
        h[F::viento] = float(i % 128);
    }
    return clima;
}

std::string rutaTmp(const std::string& nombre) { return std::string(ZENDA_TEST_TMP) + "/" + nombre; }

// Truncation matters where a path is reused: a shorter content must not keep the tail of the
// longer one. The stream closes on return, so the bytes can be read back at once.
void escribirBytes(const std::string& ruta, const std::string& bytes) {
    std::ofstream f(ruta, std::ios::binary | std::ios::trunc);
    f.write(bytes.data(), std::streamsize(bytes.size()));
}

// Overwrites four bytes in place, in the machine's byte order. The caller must keep pos + 4 within
// the string, since nothing here checks it.
void ponerPalabra(std::string& bytes, size_t pos, int32_t v) { std::memcpy(&bytes[pos], &v, 4); }

// Byte offset of an hour's first word. Record and day count from 0 but the hour from 1; 60 header
// bytes come first, then 96 words a day (24 hours of 4 words). Day 0 hour 2 of record 0 is
// therefore at 60 + 16 = 76.
size_t posicionHora(int registro, int diaEnRegistro, int hora) {
    return size_t(F::bytesRegistro) * registro + 60 + 4 * (96 * size_t(diaEnRegistro) + 4 * size_t(hora - 1));
}

}  // namespace

// Our encoder and the reader are inverses: all fourteen values of every hour come back
// within the resolution of their fields, and the station and monthly values exactly.
TEST(FicheroClimaEmpaquetado, IdaYVueltaDeUnAnoEntero) {
    F original = anoDePrueba();
    std::string ruta = rutaTmp("ida_vuelta.bin");
    original.escribir(ruta);
    F leido = F::leer(ruta);
    // Fatal on purpose: the loop below indexes every hour of the year.
    ASSERT_EQ(leido.horas.size(), size_t(F::horasAno));
    for (int i = 0; i < F::horasAno; ++i) {
        for (int k = 0; k < F::numCampos; ++k) {
            auto campo = F::Campo(k);
            SCOPED_TRACE(std::string(F::nombreCampo(campo)) + " hora " + std::to_string(i));
            // Rounding to the nearest step loses at most half a step; the extra 0.01 leaves room
            // for float arithmetic.
            EXPECT_NEAR(leido.horas[size_t(i)][k], original.horas[size_t(i)][k], F::resolucion(campo) * 0.51f);
        }
        // One bad hour is enough to diagnose; going on could print thousands of failures.
        if (::testing::Test::HasFailure()) break;
    }
    EXPECT_EQ(leido.estacion.identificador, "MADRID RETIRO");
    EXPECT_EQ(leido.estacion.ano, 1995);
    EXPECT_FLOAT_EQ(leido.estacion.latitud, 40.41f);
    EXPECT_FLOAT_EQ(leido.estacion.longitud, 3.68f);
    EXPECT_EQ(leido.estacion.husoHorario, -1);
    EXPECT_EQ(leido.mensual, original.mensual);
    EXPECT_EQ(leido.claridad, original.claridad);
    // Encoding the decoded year again must give the same bytes, so rounding happens once and does
    // not drift on later passes.
    EXPECT_EQ(leido.aBytes(), original.aBytes());
}

TEST(FicheroClimaEmpaquetado, DisposicionDeLosRegistros) {
    std::string bytes = anoDePrueba().aBytes();
    ASSERT_EQ(bytes.size(), size_t(148992));
    for (int r = 0; r < F::numRegistros; ++r) {
        SCOPED_TRACE(r);
        int32_t numero;
        // Each record carries its own number, counted from 1, at byte 40 of its header.
        std::memcpy(&numero, &bytes[size_t(F::bytesRegistro) * r + 40], 4);
        EXPECT_EQ(numero, r + 1);
    }
}

// Day 17 of a month lies in the month's second record, data day 0; day 16 in the first.
TEST(FicheroClimaEmpaquetado, Dia17EnElSegundoRegistroDelMes) {
    F clima;
    std::string bytes = clima.aBytes();
    // March (records 4 and 5): day 17 hour 1, and day 16 hour 24.
    ponerPalabra(bytes, posicionHora(5, 0, 1), 99 + 30);        // dry bulb 30 F
    // The dry bulb is the low byte plus an offset of -99, so 139 reads as 40. Day index 15 is the
    // 16th, the last day held by a month's first record.
    ponerPalabra(bytes, posicionHora(4, 15, 24), 99 + 40);      // dry bulb 40 F
    F leido = F::desdeBytes(bytes, "marzo");
    // Whole days before 17 March in a 365-day year: 75 x 24 = 1800, the zero-based index of that
    // day's hour 1. Index 1799 is then hour 24 of the 16th.
    int horaDia17 = (31 + 28 + 16) * 24;
    EXPECT_FLOAT_EQ(leido.horas[size_t(horaDia17)][F::seco], 30.0f);
    EXPECT_FLOAT_EQ(leido.horas[size_t(horaDia17 - 1)][F::seco], 40.0f);
    int mes, dia, hora;
    F::calendario(horaDia17, mes, dia, hora);
    EXPECT_EQ(mes, 3);
    EXPECT_EQ(dia, 17);
    EXPECT_EQ(hora, 1);
    F::calendario(1416, mes, dia, hora);   // 1 March hour 1
    EXPECT_EQ(mes, 3);
    EXPECT_EQ(dia, 1);
    EXPECT_EQ(hora, 1);
}

TEST(FicheroClimaEmpaquetado, DecodificacionDeCampos) {
    // Word 0 holds pressure from bit 16 in steps of 0.1 above 15, wet bulb in bits 8-15 and dry
    // bulb in bits 0-7, both offset by -99. Wind direction is the low four bits of word 1.
    F::Hora h = F::decodificar({(5 << 16) | (10 << 8) | 11, 15, 0, 0});
    EXPECT_FLOAT_EQ(h[F::presion], 15.5f);
    EXPECT_FLOAT_EQ(h[F::humedo], -89.0f);
    EXPECT_FLOAT_EQ(h[F::seco], -88.0f);
    EXPECT_FLOAT_EQ(h[F::direccion], 15.0f);
    // Word 1: total from bit 20, direct bits 10-19, cloud 6-9, snow 5, rain 4.
    h = F::decodificar({0, (300 << 20) | (500 << 10) | (7 << 6) | (1 << 5) | (1 << 4) | 3, 0, 0});
    EXPECT_FLOAT_EQ(h[F::total], 300.0f);
    EXPECT_FLOAT_EQ(h[F::directa], 500.0f);
    EXPECT_FLOAT_EQ(h[F::nubes], 7.0f);
    EXPECT_FLOAT_EQ(h[F::nieve], 1.0f);
    EXPECT_FLOAT_EQ(h[F::lluvia], 1.0f);
    EXPECT_FLOAT_EQ(h[F::direccion], 3.0f);
    // Words 2 and 3.
    h = F::decodificar({0, 0, (120 << 7) | 50, (100 << 11) | (2 << 7) | 12});
    // Word 2 has humidity from bit 7 in steps of 0.0001, and density in the low seven bits in
    // steps of 0.001 above 0.02.
    EXPECT_FLOAT_EQ(h[F::humedad], 120 * 0.0001f);
    EXPECT_FLOAT_EQ(h[F::densidad], 50 * 0.001f + 0.02f);
    // Word 3 has enthalpy from bit 11 in half units above -30, so 100 gives 50 - 30 = 20. Cloud
    // type starts at bit 7 and wind speed takes the low seven bits.
    EXPECT_FLOAT_EQ(h[F::entalpia], 20.0f);
    EXPECT_FLOAT_EQ(h[F::tipoNubes], 2.0f);
    EXPECT_FLOAT_EQ(h[F::viento], 12.0f);
}

TEST(FicheroClimaEmpaquetado, ValorQueNoCabeEnSuCampo) {
    struct Caso { F::Campo campo; float valor; };
    // Each value lies just outside what its field can hold: the dry bulb ends at 255 - 99 = 156,
    // cloud at 15 and direct radiation at 1023. NaN needs its own case because ordinary range
    // comparisons with it are false.
    const Caso casos[] = {
        {F::seco, 157.5f}, {F::seco, -100.0f}, {F::nubes, 16.0f}, {F::directa, 1024.0f},
        {F::viento, -1.0f}, {F::presion, 14.0f}, {F::humedad, NAN},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(F::nombreCampo(c.campo)) + " " + std::to_string(c.valor));
        // Zero words decode to the bottom of each field's range, so the one value replaced below
        // is what makes the encoder throw.
        F::Hora h = F::decodificar({0, 0, 0, 0});
        h[c.campo] = c.valor;
        EXPECT_THROW(F::codificar(h), std::out_of_range);
    }
}

// Station values come from December's first record (record 22).
TEST(FicheroClimaEmpaquetado, EstacionDelRegistro22) {
    F clima;
    // Differs from the latitude patched in below, so 37.5 can only have come from record 22.
    clima.estacion.latitud = 10.0f;
    std::string bytes = clima.aBytes();
    float lat = 37.5f, lon = 5.9f;
    int32_t huso = 1;
    std::memcpy(&bytes[size_t(F::bytesRegistro) * 22 + 28], &lat, 4);
    std::memcpy(&bytes[size_t(F::bytesRegistro) * 22 + 32], &lon, 4);
    std::memcpy(&bytes[size_t(F::bytesRegistro) * 22 + 36], &huso, 4);
    F leido = F::desdeBytes(bytes, "estacion");
    EXPECT_FLOAT_EQ(leido.estacion.latitud, 37.5f);
    EXPECT_FLOAT_EQ(leido.estacion.longitud, 5.9f);
    EXPECT_EQ(leido.estacion.husoHorario, 1);
}

// Missing, short and garbage files are refused with a message naming the file.
TEST(FicheroClimaEmpaquetado, FicherosRotos) {
    std::string bueno = anoDePrueba().aBytes();
    std::string negativo = bueno;
    // A negative word has bit 31 set, which no field of word 0 uses in a valid hour.
    ponerPalabra(negativo, posicionHora(7, 3, 5), -5);
    std::string nubes = bueno;
    // The + 4 selects word 1 of the year's first hour. Cloud 12 fits its four bits, so only a
    // check on the value can refuse it.
    ponerPalabra(nubes, posicionHora(0, 0, 1) + 4, 12 << 6);
    std::string cabecera = bueno;
    float lat = 1e30f;
    // Record 6 is not the one the station values are taken from, so this shows that the other
    // headers are checked too.
    std::memcpy(&cabecera[size_t(F::bytesRegistro) * 6 + 28], &lat, 4);
    // Grown past the 148992 bytes of a real file, so that it is refused for its content and not
    // for being short.
    std::string texto;
    while (texto.size() < 200000) texto += "1 1 1 12.5 3.2 400.0 100.0 0.0071 0 2.0 180 45 60 0\n";

    struct Caso { const char* nombre; std::string bytes; const char* mensaje; };
    const Caso casos[] = {
        {"vacio.bin", "", "incompleto"},
        {"corto.bin", bueno.substr(0, bueno.size() - 1), "incompleto"},
        {"medio.bin", bueno.substr(0, 12 * F::bytesRegistro), "incompleto"},
        {"negativo.bin", negativo, "corrupto"},
        {"nubes.bin", nubes, "corrupto"},
        {"cabecera.bin", cabecera, "corrupto"},
        {"texto.bin", texto, "corrupto"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        std::string ruta = rutaTmp(c.nombre);
        escribirBytes(ruta, c.bytes);
        try {
            F::leer(ruta);
            // Records the failure without leaving the loop, so the remaining files are still
            // tried.
            ADD_FAILURE() << "no error";
        } catch (const ErrorFicheroClima& e) {
            EXPECT_NE(std::string(e.what()).find(c.mensaje), std::string::npos) << e.what();
            EXPECT_NE(std::string(e.what()).find(ruta), std::string::npos) << e.what();
        }
    }
    EXPECT_THROW(F::leer(rutaTmp("no_existe.bin")), ErrorFicheroClima);
}

// Only the extension of the last path component counts, in either case: a folder called
// carpeta.bin does not make its file packed.
TEST(FicheroClimaEmpaquetado, NombreEmpaquetado) {
    struct Caso { const char* nombre; bool empaquetado; };
    const Caso casos[] = {
        {"Madrid.bin", true}, {"MADRID.BIN", true}, {"Extremo.ext", false}, {"Madrid.met", false},
        {"sin_extension", false}, {"carpeta.bin/fichero", false}, {"a/b.c/zona.bin", true},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        EXPECT_EQ(F::esNombreEmpaquetado(c.nombre), c.empaquetado);
    }
}

// The run context hands the year out in calendar order; a broken file is a fatal check.
TEST(FicheroClimaEmpaquetado, LecturaDelContextoDeCalculo) {
    F original = anoDePrueba();
    std::string ruta = rutaTmp("global.bin");
    original.escribir(ruta);
    Global2 g;
    const AnoClimatico a = g.leerFicheroClima(ruta);
    ASSERT_EQ(a.seco.size(), size_t(8760));
    EXPECT_EQ(a.mes[0], 1);
    EXPECT_EQ(a.mes[8759], 12);
    EXPECT_FLOAT_EQ(a.dia[8759], 31.0f);
    EXPECT_FLOAT_EQ(a.hora[8759], 24.0f);
    // Hour 100 has a dry bulb of -99 + 700 % 256 = 89, a whole degree, so it survives packing
    // without rounding.
    EXPECT_FLOAT_EQ(a.seco[100], original.horas[100][F::seco]);
    EXPECT_FLOAT_EQ(a.directa[100], original.horas[100][F::directa]);
    EXPECT_FLOAT_EQ(a.direccion[15], 15.0f);
    EXPECT_FLOAT_EQ(a.husoHorario, -1.0f);
    EXPECT_FLOAT_EQ(a.mensual[11], 16.5f);

    escribirBytes(rutaTmp("global_corto.bin"), std::string(1000, '\0'));
    EXPECT_THROW(g.leerFicheroClima(rutaTmp("global_corto.bin")), FinCalculo);
    EXPECT_THROW(AnoClimatico::leer(rutaTmp("no_existe.bin")), FinCalculo);
}

}  // namespace holva

namespace holva {

namespace {

void esperarIguales(const AnoClimatico& a, const AnoClimatico& b) {
    EXPECT_EQ(a.mes, b.mes);
    for (auto campo : {&AnoClimatico::dia, &AnoClimatico::hora, &AnoClimatico::seco, &AnoClimatico::humedo,
                       &AnoClimatico::directa, &AnoClimatico::total, &AnoClimatico::humedad, &AnoClimatico::nubes,
                       &AnoClimatico::presion, &AnoClimatico::viento, &AnoClimatico::direccion}) {
        const std::vector<float>& x = a.*campo;
        const std::vector<float>& y = b.*campo;
        // Keeps memcmp within both arrays. A failure here returns from this helper only; the
        // calling test carries on.
        ASSERT_EQ(x.size(), y.size());
        EXPECT_EQ(std::memcmp(x.data(), y.data(), x.size() * sizeof(float)), 0);
    }
    EXPECT_EQ(a.latitud, b.latitud);
    EXPECT_EQ(a.longitud, b.longitud);
    EXPECT_EQ(a.husoHorario, b.husoHorario);
    EXPECT_EQ(a.mensual, b.mensual);
}

}  // namespace

// A year read again is the one decoded the first time, bit for bit; a file rewritten at
// the same path is read anew, and a broken one still fails.
TEST(AnoClimatico, LecturaRepetidaSigueAlFichero) {
    ContextoProceso contexto;
    const std::string ruta = rutaTmp("repetido.bin");
    F otro = anoDePrueba();
    otro.estacion.latitud = 28.0f;
    for (F::Hora& h : otro.horas) h[F::seco] = 20.0f;
    escribirBytes(rutaTmp("repetido_original.bin"), anoDePrueba().aBytes());
    escribirBytes(rutaTmp("repetido_otro.bin"), otro.aBytes());
    const AnoClimatico original = AnoClimatico::leer(rutaTmp("repetido_original.bin"));
    const AnoClimatico cambiado = AnoClimatico::leer(rutaTmp("repetido_otro.bin"));
    // If the two years had equal dry bulbs, the steps below could not tell a stale result from a
    // fresh one.
    ASSERT_NE(original.seco, cambiado.seco);

    // A null esperado marks a step whose read must fail.
    struct Caso { const char* paso; std::string bytes; const AnoClimatico* esperado; };
    // The order is the test: same bytes twice, then a different year of the same length, so size
    // alone cannot reveal the change, then a broken file, then the first year again to show that
    // the failure leaves nothing behind.
    const Caso casos[] = {
        {"primera", anoDePrueba().aBytes(), &original},
        {"otra vez", anoDePrueba().aBytes(), &original},
        {"reescrito", otro.aBytes(), &cambiado},
        {"roto", std::string(1000, '\0'), nullptr},
        {"de nuevo el primero", anoDePrueba().aBytes(), &original},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.paso);
        escribirBytes(ruta, c.bytes);
        if (!c.esperado) {
            EXPECT_THROW(AnoClimatico::leer(ruta), FinCalculo);
            // Skips the comparison, which would dereference the null esperado.
            continue;
        }
        esperarIguales(AnoClimatico::leer(ruta), *c.esperado);
    }
}

}  // namespace holva
