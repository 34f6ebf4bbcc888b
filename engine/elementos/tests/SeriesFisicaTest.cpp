// The transfer functions of real constructions against physics: their steady gains
// against the construction's U, their response to an arbitrary temperature history
// against the finite-difference model they were derived from. Covers the shipped
// catalogue, heavy symmetric two-leaf walls and slabs with a metre of soil in front.
#include "common/LeerBDL.h"
#include "engine/conduccion/FiniteDifferences.h"
#include "engine/conduccion/FuncTran.h"
#include "engine/conduccion/SeriesConduccion.h"
#include "engine/elementos/CapasMuro.h"
#include "engine/nucleo/Global2.h"
#include "engine/nucleo/ValoresPorDefecto.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numeric>
#include <string>

using namespace holva;

namespace {

constexpr double pi = 3.14159265358979323846;

struct Cerramiento {
    std::string nombre;
    CapasConstruccion capas;
    float u;
};

struct Material {
    const char* nombre;
    float conductividad, densidad, calorEspecifico;
};

constexpr Material hormigon{"hormig\xF3n", 1.65f, 2300.0f, 900.0f};
constexpr Material ladrillo{"ladrillo", 0.85f, 1800.0f, 840.0f};
constexpr Material piedra{"piedra", 2.3f, 2500.0f, 1000.0f};
constexpr Material aislante{"aislante", 0.035f, 30.0f, 1450.0f};
constexpr Material terreno{"terreno", 2.0f, 2000.0f, 1000.0f};   // the engine's default soil

void anadir(CapasConstruccion& c, const Material& m, float espesor) {
    c.espesor.push_back(espesor);
    c.conductividad.push_back(m.conductividad);
    c.densidad.push_back(m.densidad);
    c.calorEspecifico.push_back(m.calorEspecifico);
}

float transmitancia(const CapasConstruccion& c) {
    double r = 0.0;
    for (int i = 0; i < c.numCapas(); ++i) r += double(c.espesor[size_t(i)]) / c.conductividad[size_t(i)];
    return float(1.0 / r);
}

const ValoresPorDefecto& defectos() {
    static const ValoresPorDefecto d(ZENDA_DEFECTOS);
    return d;
}

AjusteConduccion ajusteMuro() { return ajusteDeDefectos(defectos(), 3600.0f, 3600.0f); }

// A ground element keeps every pole and face 1's cross response.
AjusteConduccion ajusteTerreno() {
    AjusteConduccion a = ajusteMuro();
    a.podarPolos = false;
    a.elegirCruzada = false;
    return a;
}

std::vector<Cerramiento> catalogo() {
    Global2 global;
    const LeerBDL lector(ZENDA_CATALOGO);
    LeerBDL recorrido = lector;
    recorrido.rebobinar();
    std::vector<Cerramiento> r;
    std::string nombre;
    while (recorrido.leerSiguienteNombre("LAYERS", nombre)) {
        CapasMuro capas = CapasMuro::leer(global, defectos(), lector, "\"" + nombre + "\"", nombre, false, 20);
        const float u = capas.dameU();
        capas.prepararModelo(0.01f);
        r.push_back({nombre, capas.paraModelo(), u});
    }
    return r;
}

// Leaf, insulation, leaf: 10-40 cm of concrete, brick or stone, 4-12 cm of insulation.
std::vector<Cerramiento> murosDobles() {
    std::vector<Cerramiento> r;
    for (const Material* hoja : {&hormigon, &ladrillo, &piedra})
        for (int cm = 10; cm <= 40; cm += 5)
            for (int aislamiento : {4, 8, 12}) {
                CapasConstruccion c;
                anadir(c, *hoja, float(cm) / 100.0f);
                anadir(c, aislante, float(aislamiento) / 100.0f);
                anadir(c, *hoja, float(cm) / 100.0f);
                r.push_back({std::string(hoja->nombre) + " " + std::to_string(cm) + "+" +
                                 std::to_string(aislamiento) + "+" + std::to_string(cm),
                             c, transmitancia(c)});
            }
    return r;
}

// A metre of soil, then a slab: concrete with or without insulation under a screed.
std::vector<Cerramiento> solerasTerreno() {
    std::vector<Cerramiento> r;
    for (int losa : {10, 15, 20, 30})
        for (int aislamiento : {0, 4, 8, 12}) {
            CapasConstruccion c;
            anadir(c, terreno, 1.0f);
            anadir(c, hormigon, float(losa) / 100.0f);
            if (aislamiento > 0) anadir(c, aislante, float(aislamiento) / 100.0f);
            anadir(c, {"mortero", 1.3f, 1900.0f, 1000.0f}, 0.05f);
            r.push_back({"terreno + losa " + std::to_string(losa) + " + aislante " + std::to_string(aislamiento),
                         c, transmitancia(c)});
        }
    return r;
}

// Largest relative departure of the series' steady gains from U: sum(Y) / sum(d) = U,
// (X0 - sum Xk) / sum(d) = (Z0 - sum Zk) / sum(d) = -U.
double errorGanancia(const SeriesConduccion& s, float u) {
    const double sumaD = std::accumulate(s.d.begin(), s.d.end(), 0.0);
    const double y = std::accumulate(s.y.begin(), s.y.end(), 0.0) / sumaD;
    const double x = (2.0 * s.x[0] - std::accumulate(s.x.begin(), s.x.end(), 0.0)) / sumaD;
    const double z = (2.0 * s.z[0] - std::accumulate(s.z.begin(), s.z.end(), 0.0)) / sumaD;
    return std::max({std::fabs(y / u - 1.0), std::fabs(x / u + 1.0), std::fabs(z / u + 1.0)});
}

// Both face temperatures follow an arbitrary history (films so large that the surfaces
// take their air temperatures); rms of the face fluxes' departure from the model's,
// over the rms of the model's fluxes.
double errorRespuesta(Global2& g, const Cerramiento& c, const SeriesConduccion& s) {
    const int n = 600;
    std::vector<float> t0(n), t1(n), cero(n, 0.0f), h(n, 1e5f);
    for (int i = 0; i < n; ++i) {
        t0[size_t(i)] = 8.0f * std::sin(2 * float(pi) * float(i) / 24) +
                        4.0f * std::sin(2 * float(pi) * float(i) / 71) + (i > 90 && i < 130 ? 6.0f : 0.0f);
        t1[size_t(i)] = 3.0f * std::cos(2 * float(pi) * float(i) / 24) + (i > 60 ? 10.0f : 0.0f);
    }
    FuncTran f(n, defectos());
    f.ponCoeficientes(s.n, s.x.data(), s.y.data(), s.z.data(), s.d.data());
    f.ponAbsortancias(0.0f, 0.0f);
    f.ponCoeficientesPelicula(h.data(), cero.data(), h.data(), cero.data());
    f.ponExcitaciones(n, cero.data(), cero.data(), t0.data(), t0.data(), cero.data(), cero.data(), t1.data(),
                      t1.data());
    f.calcular(false);
    std::vector<float> q0(n), q1(n), ts0(n), ts1(n), m0(n), m1(n);
    f.dameFlujoCara0(q0.data());
    f.dameFlujoCara1(q1.data());
    f.dameTemperaturaCara0(ts0.data());
    f.dameTemperaturaCara1(ts1.data());
    FiniteDifferences modelo(g, "THERMAL", "constant", c.capas.numCapas(), c.capas.conductividad.data(),
                             c.capas.densidad.data(), c.capas.calorEspecifico.data(), c.capas.espesor.data(), 0.0f,
                             3600.0f);
    modelo.simular(m0.data(), m1.data(), ts0.data(), ts1.data(), n);
    double error = 0.0, escala = 0.0;
    for (size_t i = 0; i < size_t(n); ++i) {
        error += std::pow(q0[i] - m0[i], 2) + std::pow(q1[i] - m1[i], 2);
        escala += std::pow(m0[i], 2) + std::pow(m1[i], 2);
    }
    return std::sqrt(error / escala);
}

void comprobar(const std::vector<Cerramiento>& lista, const AjusteConduccion& ajuste, double maxRespuesta) {
    Global2 g;
    ASSERT_FALSE(lista.empty());
    for (const Cerramiento& c : lista) {
        SCOPED_TRACE(c.nombre);
        const SeriesConduccion s = derivarSeriesConduccion(g, c.capas, c.u, ajuste);
        EXPECT_LT(errorGanancia(s, c.u), 0.001);
        EXPECT_LT(errorRespuesta(g, c, s), maxRespuesta);
    }
}

}  // namespace

TEST(SeriesFisica, CatalogoConservaU) { comprobar(catalogo(), ajusteMuro(), 0.01); }

TEST(SeriesFisica, MurosDoblesPesadosConservanU) { comprobar(murosDobles(), ajusteMuro(), 0.01); }

TEST(SeriesFisica, SolerasConTerrenoConservanU) { comprobar(solerasTerreno(), ajusteTerreno(), 0.01); }
