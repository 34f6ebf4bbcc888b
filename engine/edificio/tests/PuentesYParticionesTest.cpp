#include "engine/zonas/tests/PruebasZonas.h"

#include "engine/edificio/ListaAristas.h"
#include "engine/edificio/Particiones.h"
#include "engine/edificio/PuenteTermico.h"

#include <cstdio>
#include <fstream>
#include <sstream>

using namespace holva;

namespace {

// A bridge table of the defaults file: name, TTL, FRSI, angles, TYPE and PARTITION.
ValoresPorDefecto defectosConPuentes(const std::string& puentes) {
    std::string texto = leerFicheroTexto(datosMotor("defectos.inp"));
    size_t p = texto.find("SEVERAL-OPTIONS");
    return ValoresPorDefecto(LeerBDL::desdeTexto(texto.substr(0, p) + puentes));
}

const char* const tablaPuentes = R"(
"MARCO" = THERMAL-BRIDGE
  TTL = 0.2
  FRSI = 0.6
  TYPE = WINDOW-FRAME
  ..
"LIBRE" = THERMAL-BRIDGE
  TTL = 0.05
  TYPE = ISOLATED-WALL
  ..
"FORJADO-A" = THERMAL-BRIDGE
  TTL = 0.5
  FRSI = 0.7
  ANGLE-MIN = 80
  ANGLE-MAX = 100
  TYPE = SLAB
  PARTITION = BOTH
  ..
"FORJADO-B" = THERMAL-BRIDGE
  TTL = 0.8
  FRSI = 0.75
  ANGLE-MIN = 85
  ANGLE-MAX = 95
  TYPE = SLAB
  PARTITION = BOTH
  ..
"ESQUINA" = THERMAL-BRIDGE
  TTL = 0.1
  FRSI = 0.8
  ANGLE-MIN = 0
  ANGLE-MAX = 360
  TYPE = MASONRY
  PARTITION = NO
  ..
)";

}  // namespace

TEST(PuenteTermico, Eleccion) {
    struct Caso {
        const char* nombre;
        bool varias;
        PuenteTermico::Arista arista;
        const char* elegido;
        float ttl;
    };
    const Caso casos[] = {
        {"forjado, primera entrada", false, {90, false, false, false, 0}, "\"FORJADO-A\"", 0.5f},
        {"forjado, varias opciones", true, {90, false, false, false, 0}, "\"FORJADO-B\"", 0.8f},
        {"forjado fuera del rango de B", true, {82, false, false, false, 0}, "\"FORJADO-A\"", 0.5f},
        {"esquina vertical", false, {270, true, false, false, 0}, "\"ESQUINA\"", 0.1f},
        {"esquina con particion", false, {270, true, false, true, 0}, "default", 0.0f},
        {"bajo tierra sin entrada", false, {90, false, false, false, 1}, "default", 0.0f},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        ValoresPorDefecto d = defectosConPuentes(std::string(tablaPuentes) +
                                                 (c.varias ? "SEVERAL-OPTIONS = YES\n" : "SEVERAL-OPTIONS = NO\n"));
        PuenteTermico p = PuenteTermico::elegir(c.arista, d, LeerBDL::desdeTexto(""));
        EXPECT_EQ(p.nombre, c.elegido);
        EXPECT_FLOAT_EQ(p.ttl, c.ttl);
    }
}

TEST(PuenteTermico, BordesYRegistrosDeLaDescripcion) {
    ValoresPorDefecto d = defectosConPuentes(tablaPuentes);
    LeerBDL vacia = LeerBDL::desdeTexto("");
    EXPECT_EQ(PuenteTermico::deBorde(true, d, vacia).nombre, "\"MARCO\"");
    EXPECT_EQ(PuenteTermico::deBorde(false, d, vacia).nombre, "\"LIBRE\"");
    LeerBDL descripcion = LeerBDL::desdeTexto("\"MARCO\" = THERMAL-BRIDGE\n EFE = 0.9\n ..\n"
                                              "\"LIBRE\" = THERMAL-BRIDGE\n TTL = 0.3\n ..\n");
    PuenteTermico marco = PuenteTermico::deBorde(true, d, descripcion);
    EXPECT_FLOAT_EQ(marco.frsi, 0.9f);
    EXPECT_FLOAT_EQ(marco.ttl, 0.2f);
    PuenteTermico libre = PuenteTermico::deBorde(false, d, descripcion);
    EXPECT_FLOAT_EQ(libre.ttl, 0.3f);
    EXPECT_FLOAT_EQ(libre.frsi, 1.0f);   // the table's FRSI stays
}

// The angle between two exterior faces: a convex corner of two walls is 90, a
// re-entrant one 270, a flat joint 180.
TEST(PuenteTermico, AnguloEntreCaras) {
    // Edge along z at the origin; face A along +x (normal -y), face B along +y (normal -x).
    const double nA[3] = {0, -1, 0}, uA[3] = {1, 0, 0};
    const double nB[3] = {-1, 0, 0}, uB[3] = {0, 1, 0};
    EXPECT_NEAR(PuenteTermico::anguloEntreCaras(nA, nB, uA, uB), 90, 1e-5);
    const double nA2[3] = {0, 1, 0}, nB2[3] = {1, 0, 0};
    EXPECT_NEAR(PuenteTermico::anguloEntreCaras(nA2, nB2, uA, uB), 270, 1e-5);
    const double uC[3] = {-1, 0, 0};
    EXPECT_NEAR(PuenteTermico::anguloEntreCaras(nA, nA, uA, uC), 180, 1e-5);
}

TEST(Particiones, Cuenta) {
    auto g = contextoPrueba();
    std::vector<SegmentoParticion> s(4);
    s[0].zonas = {0};
    s[1].zonas = {0, 1};
    s[2].zonas = {0, 1};
    s[2].bajoMuroInterior = true;
    s[3].zonas = {2, 2};
    EXPECT_EQ(contarParticiones(s, *g), 2);
    s.push_back({});
    s.back().zonas = {0, 1, 2};
    std::string log = finDeCalculo([&] { contarParticiones(s, *g); });
    EXPECT_NE(log.find("el numero de zonas que separa el segmento-particion es tres o mas."), std::string::npos) << log;
}

// Particio.dat read as the 3D editor reads it: the count from the last line, then per
// record three texts ended by "*", three integers and V points.
TEST(Particiones, FicheroParticiones) {
    std::vector<ParticionGenerada> p = {
        {"\"PART-1\"", "\"P01\"", "\"E1\"", verticesParticion(Point3(0, 0, 0), Point3(4, 0, 0), 2.6)},
        {"\"PART-2\"", "\"P01\"", "\"E2\"", verticesParticion(Point3(4, 0, 3), Point3(4, 3, 3), 2.5)},
    };
    std::string ruta = rutaPrueba("Particio.dat");
    escribirParticiones(ruta, p);
    std::string texto = leerFicheroTexto(ruta);
    EXPECT_EQ(std::stoi(texto.substr(texto.rfind('\n') + 1)), 2);
    const char* c = texto.c_str();
    for (const ParticionGenerada& esperada : p) {
        std::string campos[3];
        for (std::string& campo : campos) {
            while (*c != '*') campo += *c++;
            ++c;
        }
        EXPECT_EQ(campos[0], esperada.elemento);
        EXPECT_EQ(campos[2], esperada.zona);
        int codigo, objeto, v, leidos;
        ASSERT_EQ(std::sscanf(c, "%d %d %d %n", &codigo, &objeto, &v, &leidos), 3);
        c += leidos;
        ASSERT_EQ(v, 4);
        for (int k = 0; k < v; ++k) {
            float x, y, z;
            ASSERT_EQ(std::sscanf(c, "%f %f %f %n", &x, &y, &z, &leidos), 3);
            c += leidos;
            EXPECT_NEAR(x, esperada.vertices[size_t(k)].x, 1e-5);
            EXPECT_NEAR(z, esperada.vertices[size_t(k)].z, 1e-5);
        }
    }
    EXPECT_NEAR(p[0].vertices[2].z - p[0].vertices[3].z, 2.6, 1e-6);

    escribirParticiones(ruta, {});
    EXPECT_EQ(leerFicheroTexto(ruta), "\n0");
}

// Two walls meeting at a corner share one vertical edge; a partly overlapping edge splits
// into the shared stretch and the remains of each edge.
TEST(ListaAristas, UnionDeAristas) {
    auto g = contextoPrueba();
    ListaAristas a(100, *g);
    a.anadirContorno({{0, 0, 0}, {4, 0, 0}, {4, 0, 3}, {0, 0, 3}}, 0);
    a.anadirContorno({{4, 0, 0}, {4, 3, 0}, {4, 3, 3}, {4, 0, 3}}, 1);
    ASSERT_EQ(a.dameAristas().size(), 7u);
    int compartidas = 0;
    for (const ElementContour& e : a.dameAristas())
        if (e.dameNumElementos() == 2) {
            ++compartidas;
            EXPECT_NEAR(e.dameLongitud(), 3, 1e-5);
        }
    EXPECT_EQ(compartidas, 1);

    ListaAristas b(100, *g);
    b.anadirArista(ElementContour(Point3(0, 0, 0), Point3(4, 0, 0)), 0);
    b.anadirArista(ElementContour(Point3(2, 0, 0), Point3(6, 0, 0)), 1);
    ASSERT_EQ(b.dameAristas().size(), 3u);
    double longitud = 0;
    for (const ElementContour& e : b.dameAristas()) {
        longitud += e.dameLongitud();
        float medio = (e.dameInicio().x + e.dameFin().x) / 2;
        SCOPED_TRACE(medio);
        if (medio < 2) EXPECT_EQ(e.dameElemento(0), 0);
        else if (medio > 4) EXPECT_EQ(e.dameElemento(0), 1);
        else EXPECT_EQ(e.dameNumElementos(), 2);
        EXPECT_EQ(e.dameNumElementos(), medio > 2 && medio < 4 ? 2 : 1);
    }
    EXPECT_NEAR(longitud, 6, 1e-5);   // nothing of either edge is lost
}

TEST(ListaAristas, DemasiadasAristas) {
    std::string log = finDeCalculo([] {
        auto g = contextoPrueba();
        ListaAristas a(4, *g);
        a.anadirContorno({{0, 0, 0}, {4, 0, 0}, {4, 0, 3}, {0, 0, 3}}, 0);
    });
    EXPECT_NE(log.find("El numero maximo de puentes termicos se ha sobrepasado"), std::string::npos) << log;
}
