#include "engine/flujos/Domain.h"

#include "common/CriterioGeometria.h"
#include "common/LeerBDL.h"
#include "common/PLinea.h"
#include "common/PoliArea.h"
#include "engine/nucleo/ValoresPorDefecto.h"
#include "engine/numerico/Recinto.h"

#include <gtest/gtest.h>

namespace holva {
namespace {

// The engine's test defaults (partitions 3/2 and 4/5/6, air at 20).
const ValoresPorDefecto& defectos() {
    static const ValoresPorDefecto d([] {
        const std::string datos = ZENDA_TEST_DATA;
        return datos.substr(0, datos.rfind("/engine/")) + "/engine/nucleo/tests/data/defectos.inp";
    }());
    return d;
}

// A space with a round inlet on "Oeste" and a square outlet on "Este", and the blocks it names.
const std::string salaCompleta =
    "\"E\" = SPACE\n INLET-TYPE = \"Difusor\"\n INLET-CONDITIONS = \"Impulsion\"\n OUTLET-TYPE = \"Rejilla\"\n"
    " OUTLET-CONDITIONS = \"Extraccion\"\n INLET-WALL = \"Oeste\"\n OUTLET-WALL = \"Este\"\n INLET-X = 1.5\n"
    " INLET-Y = 1.6\n OUTLET-X = 1.6\n OUTLET-Y = 0.3\n ..\n"
    "\"Difusor\" = INLET-TYPE\n INLET-SHAPE = ROUND\n INLET-DIAMETER = 0.1\n ..\n"
    "\"Rejilla\" = OUTLET-TYPE\n OUTLET-SHAPE = SQUARE\n OUTLET-X-DIMENSION = 0.2\n OUTLET-Y-DIMENSION = 0.25\n ..\n"
    "\"Impulsion\" = INLET-CONDITIONS\n INLET-V0 = 1.2\n INLET-T0 = 292\n ..\n"
    "\"Extraccion\" = OUTLET-CONDITIONS\n EXTERNAL-PRESSURE = 3.5\n ..\n";

const ContaminantesSala co2{{1.6e-5f}, {4e-4f}};

// `texto` with `original` replaced (it must be there).
std::string cambiar(std::string texto, const std::string& original, const std::string& nuevo) {
    const size_t p = texto.find(original);
    EXPECT_NE(p, std::string::npos) << original;
    if (p != std::string::npos) texto.replace(p, original.size(), nuevo);
    return texto;
}

// The room read from a description; what it wrote on the standard output in `salida`.
Domain leerSala(const std::string& texto, const ContaminantesSala* contaminantes, std::string& salida) {
    const LeerBDL descripcion = LeerBDL::desdeTexto(texto);
    testing::internal::CaptureStdout();
    Domain d(LeerBDL(descripcion, "SPACE", "\"E\""), descripcion, defectos(), contaminantes);
    salida = testing::internal::GetCapturedStdout();
    return d;
}

TEST(Domain, LeeLaSalaDeLaDescripcion) {
    std::string salida;
    const Domain d = leerSala(salaCompleta, &co2, salida);
    EXPECT_EQ(salida, "");
    EXPECT_TRUE(d.faltas().empty());
    EXPECT_EQ(d.inletShape, Domain::redonda);
    EXPECT_FLOAT_EQ(d.Doi, 0.1f);
    EXPECT_EQ(d.outletShape, Domain::cuadrada);
    EXPECT_FLOAT_EQ(d.Hoo, 0.2f);
    EXPECT_FLOAT_EQ(d.Loo, 0.25f);
    EXPECT_FLOAT_EQ(d.V0, 1.2f);
    EXPECT_FLOAT_EQ(d.T0, 292.0f);
    EXPECT_FLOAT_EQ(d.externalPressure, 3.5f);
    EXPECT_EQ(d.inletWall, "\"Oeste\"");
    EXPECT_EQ(d.outletWall, "\"Este\"");
    EXPECT_FLOAT_EQ(d.inletX, 1.5f);
    EXPECT_FLOAT_EQ(d.inletY, 1.6f);
    EXPECT_FLOAT_EQ(d.outletX, 1.6f);
    EXPECT_FLOAT_EQ(d.outletY, 0.3f);
    EXPECT_EQ(d.jetPartition, 3);
    EXPECT_EQ(d.crossPartition, 2);
    EXPECT_EQ(d.partitions, (std::array<int, 3>{4, 5, 6}));
    EXPECT_FLOAT_EQ(d.airTemperature, 20.0f);
    EXPECT_EQ(d.pollutantCount, 1);
    EXPECT_EQ(d.diffusivities, co2.difusividades);
    EXPECT_EQ(d.jetConcentrations, co2.concentracionesChorro);
}

// Without pollutant conditions a room has no zonal data: nothing is read or reported,
// and its opening walls are "none", which no element is called.
TEST(Domain, SinCondicionesDeContaminantes) {
    std::string salida;
    const Domain d = leerSala(salaCompleta, nullptr, salida);
    EXPECT_EQ(salida, "");
    EXPECT_TRUE(d.faltas().empty());
    EXPECT_EQ(d.inletWall, "none");
    EXPECT_EQ(d.outletWall, "none");
    EXPECT_EQ(d.inletCentre, (Domain::Punto{0, 0, 0}));
    EXPECT_EQ(d.outletCentre, (Domain::Punto{0, 0, 0}));
    EXPECT_EQ(d.inletShape, Domain::sinForma);
    EXPECT_EQ(d.partitions, (std::array<int, 3>{0, 0, 0}));
    EXPECT_EQ(d.pollutantCount, 0);
}

// A broken opening is told on the standard output and kept as a fault naming what is
// missing; the reading goes on with everything else.
TEST(Domain, BloquesRotos) {
    struct Caso {
        const char* nombre;
        std::string original, roto;
        std::string salida, falta;
        size_t faltas;
        bool entradaLeida, salidaLeida;   // shape and size kept
    };
    const Caso casos[] = {
        {"sin INLET-TYPE", " INLET-TYPE = \"Difusor\"\n", "", "Error reading inlet type...\n Inlet shape definition error.\n",
         "Error reading inlet type...", 2, false, true},
        {"forma desconocida", "INLET-SHAPE = ROUND", "INLET-SHAPE = OVAL", "\n Inlet shape definition error.\n",
         "INLET-SHAPE = OVAL", 1, false, true},
        {"round en minusculas", "INLET-SHAPE = ROUND", "INLET-SHAPE = round", "\n Inlet shape definition error.\n",
         "INLET-SHAPE = round", 1, false, true},
        {"bloque de entrada ausente", "\"Difusor\" = INLET-TYPE", "\"Otro\" = INLET-TYPE",
         "\n Inlet shape definition error.\n", "No se encuentra: \"Difusor\"", 2, false, true},
        {"sin INLET-CONDITIONS", " INLET-CONDITIONS = \"Impulsion\"\n", "",
         "\nfallamos leyendo el inlet conditions\n", "INLET-CONDITIONS", 1, true, true},
        {"sin OUTLET-TYPE", " OUTLET-TYPE = \"Rejilla\"\n", "",
         "Error reading outlet type...\n Outlet shape definition error.\n", "Error reading outlet type...", 2, true, false},
        {"sin OUTLET-CONDITIONS", " OUTLET-CONDITIONS = \"Extraccion\"\n", "",
         "\nError reading outlet conditions...\n", "OUTLET-CONDITIONS", 1, true, true},
        {"sin diametro", " INLET-DIAMETER = 0.1\n", "", "", "INLET-DIAMETER", 1, false, true},
        {"sin velocidad", " INLET-V0 = 1.2\n", "", "", "INLET-V0", 1, true, true},
        {"sin muro de entrada", " INLET-WALL = \"Oeste\"\n", "", "", "INLET-WALL", 1, true, true},
        {"sin altura de salida", " OUTLET-Y = 0.3\n", "", "", "OUTLET-Y", 1, true, true},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        std::string salida;
        const Domain d = leerSala(cambiar(salaCompleta, c.original, c.roto), &co2, salida);
        EXPECT_EQ(salida, c.salida);
        ASSERT_EQ(d.faltas().size(), c.faltas);
        EXPECT_NE(d.faltas().front().find(c.falta), std::string::npos) << d.faltas().front();
        EXPECT_EQ(d.inletShape == Domain::redonda && d.Doi == 0.1f, c.entradaLeida);
        EXPECT_EQ(d.outletShape == Domain::cuadrada && d.Loo == 0.25f, c.salidaLeida);
        // The space's own keywords and the defaults are read all the same.
        EXPECT_EQ(d.partitions, (std::array<int, 3>{4, 5, 6}));
        EXPECT_FLOAT_EQ(d.airTemperature, 20.0f);
    }
}

TEST(Domain, MarcoDeLaSala) {
    struct Caso { const char* nombre; float c, s; };
    const Caso casos[] = {{"ejes del edificio", 1, 0}, {"90 grados", 0, 1}, {"30 grados", 0.8660254f, 0.5f},
                          {"-135 grados", -0.7071068f, -0.7071068f}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        Domain d;
        d.setOrigin(10.0f, -4.0f, 3.0f);
        d.setAxis(c.c, c.s);
        for (const Domain::Punto p : {Domain::Punto{0, 0, 0}, Domain::Punto{2.5f, 1.0f, 0.7f},
                                      Domain::Punto{-3.0f, 8.0f, 2.0f}}) {
            const auto ida = d.toBuilding(d.toLocal(p));
            for (size_t k = 0; k < 3; ++k) EXPECT_NEAR(ida[k], p[k], 1e-4);
        }
    }
    Domain d;
    d.setOrigin(5.0f, 7.0f, 3.0f);
    d.setAxis(0.0f, 1.0f);
    d.inletCentre = {5.0f, 9.0f, 4.5f};
    d.toLocal();
    EXPECT_NEAR(d.inletCentre[0], 2.0f, 1e-6);
    EXPECT_NEAR(d.inletCentre[1], 0.0f, 1e-6);
    EXPECT_NEAR(d.inletCentre[2], 1.5f, 1e-6);
}

// Rays of the six faces point along the room's own axes, in building coordinates.
TEST(Domain, RayosDeLasCaras) {
    Domain d;
    d.setOrigin(1.0f, 2.0f, 0.0f);
    d.setAxis(0.0f, 1.0f);
    const Rayo r = d.faceRay({1.0f, 1.0f, 1.0f}, 2);
    EXPECT_NEAR(r.origen.x, 0.0f, 1e-6);
    EXPECT_NEAR(r.origen.y, 3.0f, 1e-6);
    EXPECT_NEAR(r.direccion.y, 1.0f, 1e-6);
    const Rayo este = d.faceRay({1.0f, 1.0f, 1.0f}, 4);
    EXPECT_NEAR(este.direccion.x, 1.0f, 1e-6);
    // Without the zone's enclosures no element is seen: the face sees the room air.
    d.setAirTemperature(296.0f);
    EXPECT_EQ(d.elementHit(r), -1);
    EXPECT_EQ(d.surfaceTemperatureSeen({1, 1, 1}, 0), 296.0f);
}

// The pollutant values a face sees: the seen element's value, and 0 where the tables hold
// none (no element seen, a pollutant without a list, an element past its list), as for a
// room whose pollutant count was set without its zone's tables.
TEST(Domain, ValoresDeContaminanteVistos) {
    // A 4 x 3 m ceiling at 2.5 m, the room's one opaque element, both of its faces.
    PLinea abajo(4), arriba(4);
    const Space3 v[4] = {{0, 0, 2.5f}, {4, 0, 2.5f}, {4, 3, 2.5f}, {0, 3, 2.5f}};
    for (int i = 0; i < 4; ++i) {
        abajo.ponPunto(i, v[i]);
        arriba.ponPunto(3 - i, v[i]);
    }
    PoliArea techoAbajo(1, CriterioGeometria::motor()), techoArriba(1, CriterioGeometria::motor());
    techoAbajo.ponContorno(0, &abajo);
    techoArriba.ponContorno(0, &arriba);
    ASSERT_TRUE(techoAbajo.calcularPlano());
    ASSERT_TRUE(techoArriba.calcularPlano());
    Recinto otros(2);
    otros.ponSuperficie(0, &techoAbajo);
    otros.ponSuperficie(1, &techoArriba);
    const std::vector<int> clases{0};

    struct Caso { const char* nombre; int contaminantes, elementos, k, cara; float emision, concentracion; };
    const Caso casos[] = {
        {"techo visto", 1, 1, 0, 0, 2e-6f, 5e-4f},
        {"cara sin elemento", 1, 1, 0, 1, 0.0f, 0.0f},
        {"contaminante sin lista", 1, 1, 1, 0, 0.0f, 0.0f},
        {"tablas sin asignar", 0, 0, 0, 0, 0.0f, 0.0f},
        {"elemento fuera de la lista", 1, 0, 0, 0, 0.0f, 0.0f},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        Domain d;
        d.setEnclosures(&otros, &clases);
        d.allocatePollutantTables(c.contaminantes, c.elementos);
        d.pollutantCount = 2;
        if (c.contaminantes > 0 && c.elementos > 0) {
            d.setSurfaceEmission(0, 0, 2e-6f);
            d.setSurfaceConcentration(0, 0, 5e-4f);
        }
        EXPECT_EQ(d.surfaceEmissionSeen({1, 1, 1}, c.cara, c.k), c.emision);
        EXPECT_EQ(d.surfaceConcentrationSeen({1, 1, 1}, c.cara, c.k), c.concentracion);
    }
}

}  // namespace
}  // namespace holva
