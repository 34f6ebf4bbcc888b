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
#include <memory>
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

namespace {

// A run's excitation over a sunny year, writing its traces in `tmp`.
std::unique_ptr<Excitacion> ejecucion(const std::string& tmp) {
    auto e = std::make_unique<Excitacion>("clima.bin");
    e->ponClima(anoSoleado(), 40.0f, 3.7f, 650.0f);
    e->ponCarpetaTrazas(tmp);
    return e;
}

// radDirecta.sal holds the blocks of these zones and nothing else.
void comprobarBloques(const std::vector<std::string>& l, std::initializer_list<const RecintoRadiacion*> zonas) {
    size_t superficies = 0, horas = 0;
    for (const auto* z : zonas) {
        superficies += z->zona.size();
        horas += marcadas(*z) * 8760;
    }
    const Cuenta c = contar(l);
    EXPECT_EQ(c.cabeceras + c.puntos + c.horas, l.size());
    EXPECT_EQ(c.cabeceras, superficies);
    EXPECT_EQ(c.horas, horas);
    EXPECT_GE(c.puntos, superficies);
}

}  // namespace

// radDirecta.sal and Iluminacion.sal are started once per run in the TMP folder: a second
// zone adds its block, a new run starts them again; Iluminacion.sal gets no rows.
TEST(RepartoCalculado, TrazasUnaVezPorEjecucion) {
    const std::string tmp = carpeta("trazas");
    const std::string ruta = tmp + "/radDirecta.sal";
    { std::ofstream(ruta) << "de otra ejecucion\n"; }
    Sala una, otra;
    una.caja(4, 5, 3, 1, 1, 2, 1, 0.8f, {}, 4);
    otra.caja(3, 3, 2.5f, 0.5f, 0.8f, 2, 1.2f, 0.7f, {1.5f}, 4);
    una.recinto.zona[0].salida = true;           // the floor
    una.recinto.zona.back().salida = true;       // the window
    otra.recinto.zona[1].salida = true;
    {
        auto e = ejecucion(tmp);
        e->repartoCalculado(una.recinto);
        comprobarBloques(lineas(ruta), {&una.recinto});
        e->repartoCalculado(otra.recinto);
        const auto l = lineas(ruta);
        comprobarBloques(l, {&una.recinto, &otra.recinto});
        // The floor's first hours: midnight has no sun, noon has.
        const size_t inicio = size_t(std::find(l.begin(), l.end(), ",RD,Rd,RrD,Rrd") - l.begin()) + 1;
        EXPECT_EQ(l[inicio], ",0.000000,0.000000,0.000000,0.000000");
        EXPECT_NE(l[inicio + 12], ",0.000000,0.000000,0.000000,0.000000");
        EXPECT_EQ(std::filesystem::file_size(tmp + "/Iluminacion.sal"), 0u);
    }
    ejecucion(tmp)->repartoCalculado(otra.recinto);
    comprobarBloques(lineas(ruta), {&otra.recinto});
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

// A short run has hours of one season only: the other season shares as the whole period;
// a period without any sun shares the sky's diffuse. The shares never vanish.
TEST(RepartoCalculado, PeriodoCorto) {
    struct Caso { const char* nombre; int primeraHora; float haz, difusa; };
    const Caso casos[] = {{"dos dias de enero", 0, 500.0f, 120.0f},
                          {"dos dias de julio", 4500, 500.0f, 120.0f},
                          {"sin sol", 0, 0.0f, 0.0f}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        Excitacion e("clima.bin");
        SeriesClima clima = prueba::climaConstante(48, 0.0f, 45.0f, 0.0f, 0.0f);
        for (int y = 0; y < 48; ++y)
            if (y % 24 >= 8 && y % 24 < 16) {
                clima.radDirectaHor[size_t(y)] = c.haz;
                clima.radDifusaHor[size_t(y)] = c.difusa;
            }
        e.ponClima(clima, 40.0f, 3.7f, 650.0f, c.primeraHora);
        Sala sala;
        sala.caja(4, 5, 3, 1, 1, 2, 1.2f, 0.8f);
        const Excitacion::RepartoCalculado r = e.repartoCalculado(sala.recinto);
        for (const auto* b : {&r.balanceInvierno, &r.balanceVerano}) {
            EXPECT_GT(b->entrante, 0.0);
            EXPECT_NEAR(suma(b->absorbida) + b->saliente, b->entrante, 1e-6 * b->entrante);
        }
        EXPECT_GT(std::accumulate(r.verano.begin(), r.verano.end(), 0.0), 0.5);
        EXPECT_GT(std::accumulate(r.invierno.begin(), r.invierno.end(), 0.0), 0.5);
    }
}

// An exterior surface marked for output is traced once per run, before the zones: a roof
// under the open sky gets all the horizontal beam and diffuse and no reflection; beside a
// reflecting wall it sees less sky and gets some of the wall's reflected sun.
TEST(RepartoCalculado, ExterioresMarcados) {
    struct Caso { const char* nombre; bool pared; };
    for (const Caso& c : {Caso{"cielo abierto", false}, Caso{"junto a una pared", true}}) {
        SCOPED_TRACE(c.nombre);
        const std::string tmp = carpeta("exteriores");
        Sala sala;
        sala.caja(4, 5, 3, 1, 1, 2, 1, 0.8f, {}, 4);
        sala.exterior({{0, 0, 3}, {4, 0, 0}, {0, 5, 0}, 0.0f, 0.3f, 4}, true);   // the roof
        if (c.pared) sala.obstaculo({{0, 6, 0}, {4, 0, 0}, {0, 0, 12}, 0.0f, 0.6f});   // facing south
        auto e = ejecucion(tmp);
        e->repartoCalculado(sala.recinto);
        e->repartoCalculado(sala.recinto);
        const auto l = lineas(tmp + "/radDirecta.sal");
        const Cuenta cuenta = contar(l);
        EXPECT_EQ(cuenta.cabeceras, 1 + 2 * sala.recinto.zona.size());
        EXPECT_EQ(cuenta.horas, 8760u);
        const size_t inicio = size_t(std::find(l.begin(), l.end(), ",RD,Rd,RrD,Rrd") - l.begin()) + 1;
        double RD, Rd, RrD, Rrd;
        ASSERT_EQ(std::sscanf(l[inicio + 12].c_str(), ",%lf,%lf,%lf,%lf", &RD, &Rd, &RrD, &Rrd), 4);   // noon
        if (c.pared) {
            EXPECT_LT(Rd, 120.0);
            EXPECT_GT(RrD, 0.0);
            EXPECT_GT(Rrd, 0.0);
        } else {
            EXPECT_NEAR(RD, 500.0, 1e-3);
            EXPECT_NEAR(Rd, 120.0, 1e-3);
            EXPECT_EQ(RrD, 0.0);
            EXPECT_EQ(Rrd, 0.0);
        }
    }
}
