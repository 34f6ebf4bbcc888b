#include "engine/resultados/ConfortAdaptativo.h"
#include "engine/resultados/ConfortYResumen.h"
#include "engine/resultados/Resultados.h"
#include "PruebasResultados.h"

#include <gtest/gtest.h>

#include <cstring>

namespace holva {

namespace {

// Outdoor temperature equal to the day's number for every hour of the day.
std::vector<float> diaComoTemperatura(int horas) {
    std::vector<float> t(static_cast<size_t>(horas));
    for (int h = 0; h < horas; ++h) t[size_t(h)] = float(h / 24);
    return t;
}

ZonaResultados zonaConstante(const std::string& nombre, float t, int horas) {
    ZonaResultados z;
    z.nombre = nombre;
    z.temperaturaAire = serieConstante(t, horas);
    return z;
}

}  // namespace

// Running mean of the first week worked out by hand, and the two comfort temperatures.
TEST(ConfortAdaptativo, MediasYTemperaturasDeConfort) {
    const ConfortAdaptativo c(diaComoTemperatura(8760), 8760);
    for (int d = 0; d < 6; ++d) EXPECT_FLOAT_EQ(c.dameMediaMovil(d), float(d));
    const double dia6 = 0.2 * (5 + 0.8 * 4 + 0.64 * 3 + 0.512 * 2 + 0.4096 * 1);
    EXPECT_NEAR(c.dameMediaMovil(6), dia6, 1e-5);
    EXPECT_NEAR(c.dameMediaMovil(7), 0.2 * 7 + 0.8 * dia6, 1e-5);
    EXPECT_NEAR(c.dameConfortDiario(6), 0.33 * dia6 + 18.8, 1e-5);
    EXPECT_NEAR(c.dameMediaMensual(0), 15.0, 1e-4);
    EXPECT_NEAR(c.dameConfortMensual(0), 0.31 * 15 + 17.8, 1e-4);
    EXPECT_NEAR(c.dameConfortMensual(1), 0.31 * 44.5 + 17.8, 1e-4);
    // A steady outdoor temperature is its own running mean.
    const ConfortAdaptativo fijo(std::vector<float>(8760, 12.0f), 8760);
    EXPECT_NEAR(fijo.dameMediaMovil(300), 12.0, 1e-4);
}

// Hours beyond a short run count as 0 in the daily and monthly means.
TEST(ConfortAdaptativo, RunCorto) {
    const ConfortAdaptativo c(diaComoTemperatura(36), 36);
    EXPECT_NEAR(c.dameMediaDiaria(1), 0.5, 1e-6);
    EXPECT_NEAR(c.dameMediaMensual(0), 12.0 / 744, 1e-6);
    EXPECT_FLOAT_EQ(c.dameMediaMensual(1), 0.0f);
}

// Winter and summer discomfort of a week against hand sums; a multiplied zone stays 0.
TEST(ConfortAdaptativo, IndicesDeDisconfort) {
    EdificioResultados e;
    e.zonas = {zonaConstante("FRIA", 17.0f, 168), zonaConstante("CALIDA", 23.0f, 168),
               zonaConstante("MULT", 40.0f, 168), zonaConstante("NEUTRA", 19.5f, 168)};
    e.zonas[2].multiplicado = true;
    e.zonas[3].rangoConfort = 2.0f;
    const ConfortAdaptativo c(diaComoTemperatura(168), 168);
    const auto invierno = c.indiceDisconfort(e, true);
    const auto verano = c.indiceDisconfort(e, false);
    const double tc[7] = {18.8, 19.13, 19.46, 19.79, 20.12, 20.45, 0.33 * 2.31072 + 18.8};
    double esperadoInvierno = 0, esperadoVerano = 0;
    for (double t : tc) {
        if (t - 2.5 > 17) esperadoInvierno += 24 * (1 + (t - 2.5 - 17) / 2.5);
        if (t + 2.5 < 23) esperadoVerano += 24 * (1 + (23 - t - 2.5) / 2.5);
    }
    EXPECT_NEAR(invierno[0][0], esperadoInvierno, 1e-3);
    EXPECT_NEAR(verano[0][1], esperadoVerano, 1e-3);
    for (const auto* tabla : {&invierno, &verano}) {
        EXPECT_EQ((*tabla)[0][2], 0.0f);
        EXPECT_EQ((*tabla)[0][3], 0.0f);   // within Tc +- B the whole week
        for (size_t m = 1; m < 12; ++m)
            for (float v : (*tabla)[m]) EXPECT_EQ(v, 0.0f);
    }
}

// The four tables go to the run results file except in regulation-check runs; the
// zone summary is written in every mode.
TEST(ConfortAdaptativo, TablasSegunModo) {
    EdificioResultados e;
    e.zonas = {zonaConstante("A", 20.0f, 48)};
    for (const char* modo : {"DEMANDA", "ZENDA"}) {
        SCOPED_TRACE(modo);
        Global2 g(rutaPrueba("Error.log"));
        leerContexto(g, "NUM-HORAS = 48\n");
        g.ponModoPrograma(modo);
        const std::string rr = rutaPrueba("rr"), rcc = rutaPrueba("ResumenRCC.bin");
        {
            Resultados r(rr, g);
            escribirConfortYResumen(g, r, e, diaComoTemperatura(48), {1, [](size_t) { return BloqueResumenZona{}; }}, rcc);
        }
        EXPECT_EQ(leerFicheroPrueba(rcc).size(), 4 + BloqueResumenZona::tamano);
        const std::string texto = leerFicheroPrueba(rr);
        if (std::strcmp(modo, "ZENDA") == 0) {
            EXPECT_EQ(texto, "");
            continue;
        }
        const std::string raya = "//***********************************";
        const std::string cabecera = "\n" + raya + "\ni, mes ,dia, hora, Temperatura exterior, Temperatura operativa "
                                     "de confort Metodo adaptativo 1, Temperatura operativa de confort Metodo "
                                     "adaptativo 2\n" + raya + "\n";
        ASSERT_EQ(texto.substr(0, cabecera.size()), cabecera);
        char fila[200];
        std::snprintf(fila, sizeof fila, "1.000000, 1.000000, 1.000000, 1.000000, 0.000000, %f, %f\n",
                      double(0.31f * (24.0f / 744.0f) + 17.8f), double(18.8f));
        EXPECT_EQ(texto.substr(cabecera.size(), std::strlen(fila)), fila);
        for (const char* titulo : {"\nTemperatura real de cada zona\n",
                                   "\nResultados de confort para invierno para todos los meses y todas las zonas\n",
                                   "\nResultados de confort para verano para todos los meses y todas las zonas\n"})
            EXPECT_NE(texto.find(titulo), std::string::npos) << titulo;
    }
}

}  // namespace holva
