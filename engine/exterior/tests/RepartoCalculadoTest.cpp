// The excitation's CALCULATED distribution of a zone over a year, and its trace files.
#include "ClimaPrueba.h"
#include "SalaPrueba.h"

#include "engine/exterior/Excitacion.h"
#include "engine/nucleo/FinCalculo.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <numeric>
#include <string>

using namespace holva;
using prueba::Sala;

namespace {

// A year of sun from 6 to 18 h: beam and diffuse on the horizontal.
SeriesClima anoSoleado() {
    SeriesClima c = prueba::climaConstante(8760, 0.0f, 45.0f, 0.0f, 0.0f);
    for (int y = 0; y < 8760; ++y)
        if (y % 24 >= 6 && y % 24 < 18) {
            c.radDirectaHor[size_t(y)] = 500.0f;
            c.radDifusaHor[size_t(y)] = 120.0f;
        }
    return c;
}

std::string carpeta(const char* nombre) {
    const std::string r = std::string(ZENDA_TEST_TMP) + "/" + nombre;
    std::filesystem::remove_all(r);
    std::filesystem::create_directories(r);
    return r;
}

std::vector<std::string> lineas(const std::string& ruta) {
    std::ifstream f(ruta);
    std::vector<std::string> r;
    for (std::string l; std::getline(f, l);) r.push_back(l);
    return r;
}

// What a block of radDirecta.sal holds: grid-point lines (x, y, z), header lines and hour
// lines (RD, Rd, RrD, Rrd).
struct Cuenta {
    size_t puntos = 0, cabeceras = 0, horas = 0;
};
Cuenta contar(const std::vector<std::string>& l) {
    Cuenta c;
    for (const auto& x : l) {
        if (x == ",RD,Rd,RrD,Rrd") ++c.cabeceras;
        else if (std::count(x.begin(), x.end(), ',') == 3) ++c.puntos;
        else if (std::count(x.begin(), x.end(), ',') == 4) ++c.horas;
    }
    return c;
}

size_t marcadas(const RecintoRadiacion& r) {
    return size_t(std::count_if(r.zona.begin(), r.zona.end(), [](const auto& s) { return s.salida; }));
}

double suma(const std::vector<double>& v) { return std::accumulate(v.begin(), v.end(), 0.0); }

}  // namespace

// Each season's shares are what each surface absorbed over the season per unit of what
// entered; with what left again through the windows they make up all of it.
TEST(RepartoCalculado, FraccionesEstacionales) {
    Excitacion e("clima.bin");
    e.ponClima(anoSoleado(), 40.0f, 3.7f, 650.0f);
    struct Caso { const char* nombre; float tau; std::vector<float> cortes; };
    const Caso casos[] = {{"caja", 0.8f, {}}, {"suelo partido", 0.6f, {2.0f}}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        Sala sala;
        sala.caja(4, 5, 3, 1, 1, 2, 1.2f, c.tau, c.cortes, 16);
        const Excitacion::RepartoCalculado r = e.repartoCalculado(sala.recinto);
        const size_t n = sala.recinto.zona.size();
        ASSERT_EQ(r.invierno.size(), n);
        ASSERT_EQ(r.verano.size(), n);
        for (const auto* b : {&r.balanceInvierno, &r.balanceVerano}) {
            EXPECT_GT(b->entrante, 0.0);
            EXPECT_NEAR(suma(b->absorbida) + b->saliente, b->entrante, 1e-6 * b->entrante);
        }
        const double fuera = r.balanceInvierno.saliente / r.balanceInvierno.entrante;
        EXPECT_NEAR(std::accumulate(r.invierno.begin(), r.invierno.end(), 0.0) + fuera, 1.0, 1e-5);
        for (float f : r.invierno) EXPECT_GE(f, 0.0f);
        // The low winter sun's beam lands on the floor and the north wall, never on the ceiling.
        const size_t techo = c.cortes.size() + 1, norte = techo + 1;
        EXPECT_GT(r.invierno[0] + r.invierno[norte], r.invierno[techo]);
    }
}

// radDirecta.sal and Iluminacion.sal are started once per run in the TMP folder: a second
// zone adds its block, a new run starts them again; Iluminacion.sal gets no rows.
TEST(RepartoCalculado, TrazasUnaVezPorEjecucion) {
    const std::string tmp = carpeta("trazas");
    { std::ofstream(tmp + "/radDirecta.sal") << "de otra ejecucion\n"; }
    Sala una, otra;
    una.caja(4, 5, 3, 1, 1, 2, 1, 0.8f, {}, 4);
    otra.caja(3, 3, 2.5f, 0.5f, 0.8f, 2, 1.2f, 0.7f, {1.5f}, 4);
    una.recinto.zona[0].salida = true;           // the floor
    una.recinto.zona.back().salida = true;       // the window
    otra.recinto.zona[1].salida = true;
    const int horas = 8760;
    {
        Excitacion e("clima.bin");
        e.ponClima(anoSoleado(), 40.0f, 3.7f, 650.0f);
        e.ponCarpetaTrazas(tmp);
        e.repartoCalculado(una.recinto);
        const Cuenta primera = contar(lineas(tmp + "/radDirecta.sal"));
        EXPECT_EQ(primera.cabeceras, una.recinto.zona.size());
        EXPECT_EQ(primera.horas, marcadas(una.recinto) * size_t(horas));
        EXPECT_GE(primera.puntos, una.recinto.zona.size());
        e.repartoCalculado(otra.recinto);
        const auto l = lineas(tmp + "/radDirecta.sal");
        const Cuenta ambas = contar(l);
        EXPECT_EQ(ambas.cabeceras + ambas.puntos + ambas.horas, l.size());   // nothing of the old run
        EXPECT_EQ(ambas.cabeceras, una.recinto.zona.size() + otra.recinto.zona.size());
        EXPECT_EQ(ambas.horas, (marcadas(una.recinto) + marcadas(otra.recinto)) * size_t(horas));
        // The floor's first hours: midnight has no sun, noon has.
        const size_t inicio = size_t(std::find(l.begin(), l.end(), ",RD,Rd,RrD,Rrd") - l.begin()) + 1;
        EXPECT_EQ(l[inicio], ",0.000000,0.000000,0.000000,0.000000");
        EXPECT_NE(l[inicio + 12], ",0.000000,0.000000,0.000000,0.000000");
        EXPECT_EQ(std::filesystem::file_size(tmp + "/Iluminacion.sal"), 0u);
    }
    Excitacion nueva("clima.bin");
    nueva.ponClima(anoSoleado(), 40.0f, 3.7f, 650.0f);
    nueva.ponCarpetaTrazas(tmp);
    nueva.repartoCalculado(otra.recinto);
    const Cuenta nuevaEjecucion = contar(lineas(tmp + "/radDirecta.sal"));
    EXPECT_EQ(nuevaEjecucion.cabeceras, otra.recinto.zona.size());
    EXPECT_EQ(nuevaEjecucion.horas, marcadas(otra.recinto) * size_t(horas));
}

// A zone without surfaces, a surface without its polygon or properties, and a TMP folder
// where the trace cannot be created end the run with a clear message.
TEST(RepartoCalculado, DatosQueFaltan) {
    Excitacion e("clima.bin");
    e.ponClima(anoSoleado(), 40.0f, 3.7f, 650.0f);
    Sala sala;
    sala.caja(4, 5, 3, 1, 1, 2, 1, 0.8f);
    RecintoRadiacion vacio, sinPropiedades = sala.recinto;
    sinPropiedades.zona[2].propiedades = nullptr;
    for (const auto* r : {&vacio, &sinPropiedades}) {
        try {
            e.repartoCalculado(*r);
            ADD_FAILURE() << "sin error";
        } catch (const FinCalculo& f) {
            EXPECT_EQ(f.dameCodigo(), 3);
            EXPECT_NE(std::string(f.what()).find("Radiaci\xF3n interior calculada"), std::string::npos) << f.what();
        }
    }
    e.ponCarpetaTrazas(std::string(ZENDA_TEST_TMP) + "/no/existe");
    EXPECT_THROW(e.repartoCalculado(sala.recinto), FinCalculo);
}
