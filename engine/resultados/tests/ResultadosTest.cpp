#include "engine/nucleo/FinCalculo.h"
#include "engine/resultados/Resultados.h"
#include "PruebasResultados.h"

#include <gtest/gtest.h>

namespace holva {

// The three row forms and the title lines; the file starts with a line feed and has none at its end.
TEST(Resultados, TablasConTitulo) {
    const std::string ruta = rutaPrueba("rr");
    Global2 g;
    {
        Resultados r(ruta, g);
        r.escribirTabla("Tabla", {{1.5f, -2.0f}, {0.0f, 3.25f}}, 2, 2);
        r.escribirTabla("Vacia", {}, 0, 3);
        std::vector<float> c[7];
        for (int k = 0; k < 7; ++k) c[k] = {float(k), float(10 * k)};
        const std::vector<float>* const columnas[7] = {&c[0], &c[1], &c[2], &c[3], &c[4], &c[5], &c[6]};
        r.escribirColumnas("Columnas", columnas, 2);
        r.escribirTemperaturasZonas("Zonas", {{20.0f, 21.0f}, {99.0f, 99.0f}, {18.5f, 19.5f}}, 3, 2,
                                    {false, true, false});
    }
    const std::string raya = "//***********************************";
    EXPECT_EQ(leerFicheroPrueba(ruta), "\n" + raya + "\nTabla\n" + raya + "\n 1.500000, -2.000000,\n 0.000000, 3.250000," +
                                     "\n" + raya + "\nVacia\n" + raya +
                                     "\n" + raya + "\nColumnas\n" + raya +
                                     "\n0.000000, 1.000000, 2.000000, 3.000000, 4.000000, 5.000000, 6.000000"
                                     "\n0.000000, 10.000000, 20.000000, 30.000000, 40.000000, 50.000000, 60.000000"
                                     "\n" + raya + "\nZonas\n" + raya +
                                     "\n20.000000, 18.500000, \n21.000000, 19.500000, ");
}

// An older file is replaced; a file that cannot be created ends the run with exit code 3.
TEST(Resultados, FicheroNuevoOFallo) {
    const std::string ruta = rutaPrueba("rr");
    escribirFicheroPrueba(ruta, "viejo");
    Global2 g;
    { Resultados r(ruta, g); }
    EXPECT_EQ(leerFicheroPrueba(ruta), "");
    try {
        Resultados r(rutaPrueba("no/existe/rr"), g);
        FAIL() << "sin error";
    } catch (const FinCalculo& e) {
        EXPECT_EQ(e.dameCodigo(), 3);
    }
}

}  // namespace holva
