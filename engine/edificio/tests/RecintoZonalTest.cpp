// The zonal room of a space as the building reads and places it: plan, openings on the
// walls the space names, and a short zonal run of the room.
#include "ConstruccionPrueba.h"

#include "engine/flujos/Domain.h"
#include "engine/zonas/RegistrosDescripcion.h"
#include "engine/zonas/ZonalZone.h"

#include <algorithm>
#include <cmath>
#include <map>

using namespace holva;

namespace {

std::string sala() { return leerFicheroTexto(std::string(ZENDA_TEST_DATA) + "/sala.inp"); }

// Plan point turned clockwise by `grados` and moved by (x, y), as the description's
// AZIMUTH, X and Y place an outline.
Point3 girar(const Point3& p, double grados, double x, double y) {
    const double a = grados * 3.14159265358979 / 180.0, c = std::cos(a), s = std::sin(a);
    return Point3(float(c * p.x + s * p.y + x), float(-s * p.x + c * p.y + y), p.z);
}

// What `accion` writes on the standard output; the capture ends also when it throws.
template <class F> std::string capturarSalida(F accion) {
    testing::internal::CaptureStdout();
    try {
        accion();
    } catch (...) {
        testing::internal::GetCapturedStdout();
        throw;
    }
    return testing::internal::GetCapturedStdout();
}

void esperarPunto(const Domain::Punto& p, const Point3& q, const char* que) {
    SCOPED_TRACE(que);
    EXPECT_NEAR(p[0], q.x, 1e-4);
    EXPECT_NEAR(p[1], q.y, 1e-4);
    EXPECT_NEAR(p[2], q.z, 1e-4);
}

// Inside the room box, with a margin for float rounding.
void esperarDentro(const Domain& d, const Domain::Punto& p, const char* que) {
    SCOPED_TRACE(que);
    const float tope[3] = {d.Lx, d.Ly, d.H};
    for (size_t k = 0; k < 3; ++k) {
        EXPECT_GE(p[k], -1e-4f) << k;
        EXPECT_LE(p[k], tope[k] + 1e-4f) << k;
    }
}

}  // namespace

// The inlet INLET-X along and INLET-Y up the west wall (from its first point (0, 3)), the
// outlet on the east wall (from (4, 0)); a tilted wall leans into the room at 90 degrees
// less. On a ceiling cooling panel the inlet lies along and across the panel's first side.
// However the building or the space is turned and moved, the room frame has its origin at
// the outline's first vertex and its x axis along the first side, so the openings keep
// their room coordinates and the building coordinates follow the turn.
TEST(RecintoZonal, AberturasDondeLasPoneLaDescripcion) {
    const double radian = 3.14159265358979 / 180.0;
    auto enOeste = [&](double grados) {
        return Point3(float(1.6 * std::cos(grados * radian)), 1.5f, float(1.6 * std::sin(grados * radian)));
    };
    auto enEste = [&](double grados) {
        return Point3(float(4 - 0.3 * std::cos(grados * radian)), 1.6f, float(0.3 * std::sin(grados * radian)));
    };
    struct Caso {
        const char* nombre;
        std::vector<std::pair<std::string, std::string>> cambios;
        Point3 entrada, salida;    // room frame
        double azimut, x, y;       // the turn and shift of the outline
        bool entradaDentro = true;
    };
    const std::string edificio = "  LATITUDE = 40.4\n";
    const std::string espacio = "  POLYGON = \"PE\"\n";
    const std::string este = "  LOCATION = SPACE-V2\n";
    const std::string oeste = "  LOCATION = SPACE-V4\n";
    const std::string muroEntrada = "  INLET-WALL = \"Oeste\"\n";
    const std::string difusor = "\"Difusor\" = INLET-TYPE";
    const std::string panel =
        "\"Panel\" = COOL-PANEL\n  LOCATION = TOP\n  TILT = 0\n  METHOD = TRANSFER_FUNCTION\n"
        "  TRAN-FUNC-NAME = \"Losa\"\n  N-EXC = 3\n  WATER-TEMP = 16\n  WATER-FLOW = 0.05\n  DIAMETER = 0.015\n"
        "  LENGTH = 20\n  N-DUCTS = 4\n  WATER-FILM-COEF = 500\n  ..\n"
        "\"Losa\" = TRANSFER-FUNCTION\n  NUM-SERIES = ( \"S00\", \"S01\", \"S02\", \"S01\", \"S11\", \"S12\", \"S02\","
        " \"S12\", \"S22\" )\n  DEN-SERIES = ( \"Cero\" )\n  ..\n"
        "\"S00\" = TRAN-FUNC-SERIES\n  VALUES = ( -5 )\n  ..\n\"S01\" = TRAN-FUNC-SERIES\n  VALUES = ( 1 )\n  ..\n"
        "\"S02\" = TRAN-FUNC-SERIES\n  VALUES = ( 4 )\n  ..\n\"S11\" = TRAN-FUNC-SERIES\n  VALUES = ( -4 )\n  ..\n"
        "\"S12\" = TRAN-FUNC-SERIES\n  VALUES = ( 3 )\n  ..\n\"S22\" = TRAN-FUNC-SERIES\n  VALUES = ( -7 )\n  ..\n"
        "\"Cero\" = TRAN-FUNC-SERIES\n  VALUES = ( 0 )\n  ..\n";
    const Caso casos[] = {
        {"ejes del edificio", {}, enOeste(90), enEste(90), 0, 0, 0},
        {"muro de salida inclinado", {{este, este + "  TILT = 75\n"}}, enOeste(90), enEste(75), 0, 0, 0},
        {"muro de entrada inclinado hacia fuera", {{oeste, oeste + "  TILT = 110\n"}}, enOeste(110), enEste(90), 0,
         0, 0, false},
        {"edificio girado y desplazado", {{edificio, edificio + "  AZIMUTH = 30\n  X-REF = 5\n  Y-REF = -2\n"}},
         enOeste(90), enEste(90), 30, 5, -2},
        {"espacio girado sobre su planta", {{espacio, espacio + "  AZIMUTH = 90\n  X = 2\n  Y = 1\n"}}, enOeste(90),
         enEste(90), 90, 2, 1},
        {"girado e inclinado", {{edificio, edificio + "  AZIMUTH = -45\n"}, {este, este + "  TILT = 60\n"}},
         enOeste(90), enEste(60), -45, 0, 0},
        {"entrada en un panel de techo",
         {{muroEntrada, "  INLET-WALL = \"Panel\"\n"}, {difusor, panel + difusor},
          {edificio, edificio + "  AZIMUTH = 120\n"}},
         Point3(1.5f, 1.6f, 2.5f), enEste(90), 120, 0, 0},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        std::string texto = sala();
        for (const auto& [original, cambiado] : c.cambios) texto = cambiar(texto, original, cambiado);
        ConstruccionPrueba p(texto, "DIRECTO");
        const Domain& d = *p.edificio->dameDominio(0);
        EXPECT_FLOAT_EQ(d.Lx, 4.0f);
        EXPECT_FLOAT_EQ(d.Ly, 3.0f);
        EXPECT_FLOAT_EQ(d.H, 2.5f);
        esperarPunto(d.inletCentre, c.entrada, "entrada en la sala");
        esperarPunto(d.outletCentre, c.salida, "salida en la sala");
        esperarPunto(d.toBuilding(d.inletCentre), girar(c.entrada, c.azimut, c.x, c.y), "entrada en el edificio");
        esperarPunto(d.toBuilding(d.outletCentre), girar(c.salida, c.azimut, c.x, c.y), "salida en el edificio");
        esperarPunto(d.origin, girar(Point3(0, 0, 0), c.azimut, c.x, c.y), "origen");
        if (c.entradaDentro) esperarDentro(d, d.inletCentre, "entrada");
        esperarDentro(d, d.outletCentre, "salida");
    }
}

// Without pollutant conditions a room has no openings and names no element, so no wall
// moves them; a zonal zone cannot be computed without them.
TEST(RecintoZonal, SinCondicionesDeContaminantes) {
    const std::string condiciones = "\"Aire\" = POLLUTANT-CONDITIONS";
    const std::string sinCondiciones = cambiar(sala(), condiciones, "\"Aire\" = NADA");
    {
        // Not even a wall called "none" takes an opening.
        const std::string conMuroNone =
            cambiar(sinCondiciones, "\"Oeste\" = EXTERIOR-WALL", "\"none\" = EXTERIOR-WALL");
        ConstruccionPrueba p(cambiar(conMuroNone, "ZONAL-MODEL", "SISTEMA-IDEAL"), "DIRECTO");
        const Domain& d = *p.edificio->dameDominio(0);
        EXPECT_EQ(d.inletWall, Domain::sinMuro);
        EXPECT_EQ(d.outletWall, Domain::sinMuro);
        esperarPunto(d.toBuilding(d.inletCentre), Point3(0, 0, 0), "entrada");
        esperarPunto(d.toBuilding(d.outletCentre), Point3(0, 0, 0), "salida");
        EXPECT_TRUE(d.faltas().empty());
    }
    const std::string log = finDeCalculo([&] { ConstruccionPrueba p(sinCondiciones, "DIRECTO"); });
    EXPECT_NE(log.find("POLLUTANT-CONDITIONS"), std::string::npos) << log;
}

// A broken opening block is told on the standard output as it is read; a zonal zone with
// it ends the run (exit 3) naming the zone and what is missing. The same room with a
// fully mixed method is built.
TEST(RecintoZonal, BloquesRotos) {
    struct Caso {
        const char* nombre;
        std::string original, roto, salida, mensaje;
    };
    const Caso casos[] = {
        {"sin INLET-TYPE", "  INLET-TYPE = \"Difusor\"\n", "", "Error reading inlet type...",
         "Error reading inlet type..."},
        {"forma desconocida", "INLET-SHAPE = ROUND", "INLET-SHAPE = CIRCLE", "\n Inlet shape definition error.\n",
         "INLET-SHAPE = CIRCLE"},
        {"round en minusculas", "INLET-SHAPE = ROUND", "INLET-SHAPE = round", "\n Inlet shape definition error.\n",
         "INLET-SHAPE = round"},
        {"sin OUTLET-CONDITIONS", "  OUTLET-CONDITIONS = \"Extraccion\"\n", "",
         "\nError reading outlet conditions...\n", "OUTLET-CONDITIONS"},
        {"sin presion exterior", "  EXTERNAL-PRESSURE = 0\n", "", "", "EXTERNAL-PRESSURE"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        const std::string texto = cambiar(sala(), c.original, c.roto);
        std::string log;
        const std::string salida =
            capturarSalida([&] { log = finDeCalculo([&] { ConstruccionPrueba p(texto, "DIRECTO"); }); });
        EXPECT_NE(salida.find(c.salida), std::string::npos) << salida;
        EXPECT_NE(log.find("La zona \"E\""), std::string::npos) << log;
        EXPECT_NE(log.find(c.mensaje), std::string::npos) << log;

        capturarSalida([&] {
            ConstruccionPrueba mezclado(cambiar(texto, "ZONAL-MODEL", "FULLY-MIXED"), "DIRECTO");
            EXPECT_FALSE(mezclado.edificio->dameDominio(0)->faltas().empty());
        });
    }
}

// Three hours of the room by the zonal model (it takes over from the 97th hour): every
// boundary face of a cell sees the wall of the description that bounds the room on that
// side, the west wall with the inlet behind the faces that look down the room's x axis;
// the room's frame and the walls agree also when the building is turned and moved. The
// room has no linear bridges: with the defaults' it is colder and its supply jet runs past
// the last cell, which the zonal model refuses.
TEST(RecintoZonal, PasosDelModeloZonal) {
    const std::string periodo = "  START-MONTH = 1\n  START-DAY = 1\n  END-MONTH = 1\n  END-DAY = 5\n";
    const std::string edificio = "  LATITUDE = 40.4\n";
    struct Caso {
        const char* nombre;
        std::string cambioEdificio;
    };
    const Caso casos[] = {{"ejes del edificio", edificio},
                          {"edificio girado", edificio + "  AZIMUTH = 30\n  X-REF = 5\n  Y-REF = -2\n"}};
    // Face + 1 through which a cell touches each wall: Up, Down, North (+x), South (-x),
    // East (-y), West (+y).
    const std::map<std::string, int> caras = {{"\"Techo\"", 1}, {"\"Suelo\"", 2}, {"\"Este\"", 3},
                                              {"\"Oeste\"", 4}, {"\"Sur\"", 5},   {"\"Norte\"", 6}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        const std::string texto =
            cambiar(cambiar(sala(), periodo, "  NUM-HORAS = 99\n"), edificio, c.cambioEdificio);
        ValoresPorDefecto sinPuentes = defectosInstalados();
        std::fill(sinPuentes.ttl.begin(), sinPuentes.ttl.end(), 0.0f);
        ConstruccionPrueba p(texto, "DIRECTO", carpetaDatos("Meteo/madrid.bin"), sinPuentes);
        capturarSalida([&] { p.edificio->simular(nullptr, ""); });
        const ZonalZone& z = *p.edificio->dameZonaZonal(0);
        EXPECT_TRUE(std::isfinite(z.airTemperature()));
        EXPECT_GT(z.airTemperature(), 0.0f);
        EXPECT_LT(z.airTemperature(), 30.0f);
        const Domain& d = *p.edificio->dameDominio(0);
        ASSERT_EQ(d.contacts().size(), size_t(z.elementCount()));
        for (int e = 0; e < z.elementCount(); ++e) {
            const std::string nombre = conComillas(z.elements()[size_t(e)]->dameNombre());
            SCOPED_TRACE(nombre);
            ASSERT_EQ(caras.count(nombre), 1u);
            int tocan = 0;
            for (int cara : d.contacts()[size_t(e)]) {
                if (cara == 0) continue;
                EXPECT_EQ(cara, caras.at(nombre));
                ++tocan;
            }
            EXPECT_GT(tocan, 0);
        }
    }
}
