// A measured year in the EnergyPlus text layout turned into a packed year: units, the
// irradiances centred on the packed hour, the station, and broken files refused by name.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>

#include "tools/clima/ClimaEPW.h"
#include "tools/clima/GeneradorClima.h"

using holva::ErrorFicheroClima;
using holva::FicheroClimaEmpaquetado;
using F = FicheroClimaEmpaquetado;

namespace {

const std::string cabecera =
    "LOCATION,PRUEBA,CO,USA,TMY3,725650,39.83,-104.65,-7.0,1650.0\n"
    "DESIGN CONDITIONS,0\nTYPICAL/EXTREME PERIODS,0\n"
    "GROUND TEMPERATURES,1,.5,,,,0,1,2,3,4,5,6,7,8,9,10,11\n"
    "HOLIDAYS/DAYLIGHT SAVINGS,No,0,0,0\nCOMMENTS 1,prueba\nCOMMENTS 2,\nDATA PERIODS,1,1,Data,Sunday, 1/ 1,12/31\n";

// A year whose hour i has dry bulb 10 C (20 C at noon), dew point 0 C, 83000 Pa, a global of
// 10 i mod 600 W/m2 and a direct normal of half that, wind 5 m/s from 90 degrees, 4 tenths
// of opaque cover; `cambiar` edits the text of one row.
std::string ano(int filas = F::horasAno, int filaCambiada = -1, const std::string& cambio = "") {
    std::string t = cabecera;
    const int dias[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    int i = 0;
    for (int m = 1; m <= 12; ++m)
        for (int d = 1; d <= dias[m - 1]; ++d)
            for (int h = 1; h <= 24 && i < filas; ++h, ++i) {
                if (i == filaCambiada) {
                    t += cambio + "\n";
                    continue;
                }
                char b[300];
                std::snprintf(b, sizeof b,
                              "1995,%d,%d,%d,0,x,%.1f,0.0,50,83000,0,0,300,%d,%d,0,0,0,0,0,90,5.0,8,4,16,77777,9,0\n",
                              m, d, h, h == 12 ? 20.0 : 10.0, (10 * i) % 600, (5 * i) % 300);
                t += b;
            }
    return t;
}

}  // namespace

TEST(ClimaEPW, UnidadesYHorasCentradas) {
    const F f = ClimaEPW::convertir(ano(), "prueba.epw");
    EXPECT_EQ(f.estacion.identificador, "PRUEBA");
    EXPECT_FLOAT_EQ(f.estacion.latitud, 39.83f);
    EXPECT_FLOAT_EQ(f.estacion.longitud, 104.65f);   // west positive
    EXPECT_EQ(f.estacion.husoHorario, 7);
    EXPECT_FLOAT_EQ(f.mensual[0], 32.0f);            // 0 C at 0.5 m in January
    const F::Hora& manana = f.horas[10];              // 1 January, 11 h
    EXPECT_FLOAT_EQ(manana[F::seco], 50.0f);
    EXPECT_FLOAT_EQ(f.horas[11][F::seco], 68.0f);     // the row ending at noon
    EXPECT_NEAR(manana[F::presion], 83000 / 3386.38815789, 0.05);
    EXPECT_NEAR(manana[F::humedad], 0.621945 * 611.2 / (83000 - 611.2), 2e-4);
    EXPECT_LE(manana[F::humedo], manana[F::seco]);
    EXPECT_FLOAT_EQ(manana[F::viento], std::nearbyint(5.0f / 0.51444f));
    EXPECT_FLOAT_EQ(manana[F::direccion], 4.0f);      // east, the fifth sector
    EXPECT_FLOAT_EQ(manana[F::nubes], 4.0f);
    // The global of 11 h is the mean of the rows ending at 11 and 12 h (100 and 110 W/m2).
    EXPECT_FLOAT_EQ(manana[F::total], std::nearbyint(105.0f / float(GeneradorClima::wattsPorBtu)));
    // At night no beam, whatever the row says.
    EXPECT_FLOAT_EQ(f.horas[1][F::directa], 0.0f);
    for (int i = 0; i < F::horasAno; ++i) ASSERT_NO_THROW(F::codificar(f.horas[size_t(i)])) << i;
}

TEST(ClimaEPW, FicherosRotos) {
    const struct {
        const char* nombre;
        std::string texto;
        const char* mensaje;
    } casos[] = {
        {"sin LOCATION", ano().substr(9), "LOCATION"},
        {"corto", ano(F::horasAno - 1), "8759 filas"},
        {"largo", ano() + ano().substr(cabecera.size(), 100), "m\xE1s de 8760"},
        {"temperatura ausente", ano(F::horasAno, 5, "1995,1,1,6,0,x,99.9,0.0,50,83000,0,0,300,0,0,0,0,0,0,0,90,5,8,4"),
         "fila 6"},
        {"hora fuera de orden", ano(F::horasAno, 5, "1995,1,1,9,0,x,1,0.0,50,83000,0,0,300,0,0,0,0,0,0,0,90,5,8,4"),
         "fila 6 no es la hora 6"},
        {"fila corta", ano(F::horasAno, 7, "1995,1,1,8,0,x,1"), "menos de 24 campos"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        try {
            ClimaEPW::convertir(c.texto, "roto.epw");
            FAIL() << "aceptado";
        } catch (const ErrorFicheroClima& e) {
            EXPECT_NE(std::string(e.what()).find("roto.epw"), std::string::npos) << e.what();
            EXPECT_NE(std::string(e.what()).find(c.mensaje), std::string::npos) << e.what();
        }
    }
}
