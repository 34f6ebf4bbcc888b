#include "engine/nucleo/FicheroClimaTexto.h"

#include "engine/nucleo/FicheroClimaEmpaquetado.h"

#include <gtest/gtest.h>

#include <string>

using holva::ErrorFicheroClima;
using holva::FicheroClimaTexto;

namespace {

// A text weather file of `lineas` hour lines whose dry bulb is the line number.
std::string climaDeLineas(int lineas) {
    std::string t = "prueba\n40.4 -3.7 650\n";
    for (int r = 0; r < lineas; ++r)
        t += "1 1 " + std::to_string(r % 24 + 1) + " " + std::to_string(r) + " -3 100 50 0.003 0 2 90 10 40 0 \n";
    return t;
}

}  // namespace

// A file is read as far as the run asks: a year file for a year, the design days of a
// peak-load run for that run; a file shorter than the run is refused with the hours it
// lacks, and a longer one is read only up to the run's hours.
TEST(FicheroClimaTexto, LasHorasDelCalculo) {
    struct Caso { int lineas; int numHoras; const char* error; };
    const Caso casos[] = {
        {8760, 8760, nullptr},
        {4032, 4032, nullptr},
        {8760, 4032, nullptr},
        {24, 1, nullptr},
        {4032, 8760, "Extremo.ext no tiene un a\xF1o completo: tiene 4032 horas, faltan 4728"},
        {0, 4032, "Extremo.ext no cubre las 4032 horas del c\xE1lculo: tiene 0 horas, faltan 4032"},
        {4031, 4032, "Extremo.ext no cubre las 4032 horas del c\xE1lculo: tiene 4031 horas, faltan 1"},
        {8759, 8760, "no tiene un a\xF1o completo: tiene 8759 horas, faltan 1"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::to_string(c.lineas) + " lineas, " + std::to_string(c.numHoras) + " horas");
        const std::string texto = climaDeLineas(c.lineas);
        if (c.error) {
            try {
                FicheroClimaTexto::desdeTexto(texto, "MET/Extremo.ext", c.numHoras);
                ADD_FAILURE() << "aceptado";
            } catch (const ErrorFicheroClima& e) {
                EXPECT_NE(std::string(e.what()).find(c.error), std::string::npos) << e.what();
            }
            continue;
        }
        const FicheroClimaTexto f = FicheroClimaTexto::desdeTexto(texto, "MET/Extremo.ext", c.numHoras);
        ASSERT_EQ(int(f.horas.size()), c.numHoras);
        EXPECT_FLOAT_EQ(f.latitud, 40.4f);
        EXPECT_FLOAT_EQ(f.altitud, 650.0f);
        EXPECT_FLOAT_EQ(f.horas.back()[FicheroClimaTexto::seco], float(c.numHoras - 1));
    }
}

// Broken lines inside the run's hours are refused whatever the run's length; the same
// line after them is never read.
TEST(FicheroClimaTexto, LineaRotaDentroYFuera) {
    std::string texto = climaDeLineas(48);
    texto += "basura\n";
    EXPECT_NO_THROW(FicheroClimaTexto::desdeTexto(texto, "x.met", 48));
    try {
        FicheroClimaTexto::desdeTexto(texto, "x.met", 49);
        ADD_FAILURE() << "aceptado";
    } catch (const ErrorFicheroClima& e) {
        EXPECT_NE(std::string(e.what()).find("no cubre las 49 horas del c\xE1lculo: la hora 49 no se puede leer"),
                  std::string::npos)
            << e.what();
    }
}

// A humidity ratio no air has is refused, naming the file, the line and the value: a
// figure in g/kg where kg/kg is meant, a negative one, one above 0.1 kg/kg, one far above
// saturation at the line's dry bulb. Saturated and slightly supersaturated air (fog, the
// rounding of the file) and very dry air are read.
TEST(FicheroClimaTexto, HumedadImposible) {
    struct Caso { float seco, humedad; const char* error; };
    const Caso casos[] = {
        {34.93f, 7.91f, "Extremo.ext, l\xEDnea 4: la humedad absoluta 7.91 kg/kg no es posible con 34.93 \xBA" "C"},
        {20, -0.001f, "Extremo.ext, l\xEDnea 4: la humedad absoluta -0.001 kg/kg no es posible con 20 \xBA" "C"},
        {60, 0.12f, "Extremo.ext, l\xEDnea 4: la humedad absoluta 0.12 kg/kg no es posible con 60 \xBA" "C"},
        {-10, 0.01f, "Extremo.ext, l\xEDnea 4: la humedad absoluta 0.01 kg/kg no es posible con -10 \xBA" "C"},
        {0, 0.0101f, "Extremo.ext, l\xEDnea 4: la humedad absoluta 0.0101 kg/kg no es posible con 0 \xBA" "C"},
        {34.93f, 0.00791f, nullptr},   // a dry Madrid afternoon
        {35, 0.0365f, nullptr},        // saturated at 35 degC
        {25, 0.022f, nullptr},         // 10 % above saturation
        {-10, 0.0018f, nullptr},       // saturated over ice
        {30, 0.0f, nullptr},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(testing::Message() << c.seco << " " << c.humedad);
        // The second hour line (line 4 of the file) carries the case.
        std::string texto = climaDeLineas(1);
        char linea[160];
        std::snprintf(linea, sizeof linea, "1 1 2 %g -3 100 50 %g 0 2 90 10 40 0 \n", c.seco, c.humedad);
        texto += linea;
        texto += "basura\n";
        if (!c.error) {
            const FicheroClimaTexto f = FicheroClimaTexto::desdeTexto(texto, "MET/Extremo.ext", 2);
            EXPECT_FLOAT_EQ(f.horas[1][FicheroClimaTexto::humedad], c.humedad);
            continue;
        }
        try {
            FicheroClimaTexto::desdeTexto(texto, "MET/Extremo.ext", 2);
            ADD_FAILURE() << "aceptado";
        } catch (const ErrorFicheroClima& e) {
            EXPECT_NE(std::string(e.what()).find(std::string("El fichero de clima MET/") + c.error), std::string::npos)
                << e.what();
        }
    }
}
