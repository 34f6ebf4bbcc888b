#include "PruebasEdificio.h"

#include "engine/edificio/DispositivoSombra.h"
#include "engine/edificio/GeometriaSombra.h"
#include "engine/edificio/PropiedadesRadiantes.h"

using namespace holva;
using Clase = GeometriaCerramiento::Clase;

// The azimuth a wall takes from the side it stands on.
TEST(Colocacion, AzimutDeLado) {
    struct Caso {
        double dx, dy;
        float azimut;
    };
    const Caso casos[] = {{0, 3, 90}, {0, -3, -90}, {-4, 0, 0}, {4, 0, 180}, {3, 3, 135}, {-3, -3, 315}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::to_string(c.dx) + " " + std::to_string(c.dy));
        EXPECT_NEAR(ColocacionEdificio::azimutLado(c.dx, c.dy), c.azimut, 1e-4);
    }
}

// Outlines of walls and roofs in building coordinates, from the worked cases.
TEST(Colocacion, ContornosDeCerramientos) {
    struct Caso {
        const char* nombre;
        std::string planta, espacio, registro, edificio;
        float azimut, xRef;
        Clase clase;
        std::vector<Point3> esquinas;
    };
    const float a = 2.5f;
    const float c30 = std::cos(30 * 0.017453292f), s30 = std::sin(30 * 0.017453292f);
    const Caso casos[] = {
        {"pared en SPACE-V2", "", "", "LOCATION = SPACE-V2", "", noDado, noDado, Clase::pared,
         {{4, 0, 0}, {4, 3, 0}, {4, 3, a}, {4, 0, a}}},
        {"planta y espacio elevados", "Z = 3", "Z = 0.5", "LOCATION = SPACE-V1\nHEIGHT = 2", "", noDado, noDado,
         Clase::pared, {{0, 0, 3.5f}, {4, 0, 3.5f}, {4, 0, 5.5f}, {0, 0, 5.5f}}},
        {"anchura y azimut propios", "", "", "X = 1\nY = 1\nWIDTH = 2\nAZIMUTH = 0", "", noDado, noDado, Clase::pared,
         {{1, 1, 0}, {-1, 1, 0}, {-1, 1, a}, {1, 1, a}}},
        {"cubierta TOP sin Z", "", "", "LOCATION = TOP", "", noDado, noDado, Clase::techo,
         {{0, 0, a}, {4, 0, a}, {4, 3, a}, {0, 3, a}}},
        {"cubierta volteada", "", "", "LOCATION = TOP\nTILT = 180\nZ = 3", "", noDado, noDado, Clase::techo,
         {{0, 0, 3}, {4, 0, 3}, {4, 3, 3}, {0, 3, 3}}},
        {"suelo BOTTOM", "", "", "LOCATION = BOTTOM", "", noDado, noDado, Clase::suelo,
         {{0, 0, 0}, {4, 0, 0}, {4, 3, 0}, {0, 3, 0}}},
        {"edificio girado 30", "", "", "LOCATION = SPACE-V2", "", 30, 10, Clase::pared,
         {{4 * c30 + 10, -4 * s30, 0}, {4 * c30 + 3 * s30 + 10, -4 * s30 + 3 * c30, 0},
          {4 * c30 + 3 * s30 + 10, -4 * s30 + 3 * c30, a}, {4 * c30 + 10, -4 * s30, a}}},
        {"espacio en vertice 2 de la planta", "", "LOCATION = FLOOR-V2", "LOCATION = SPACE-V1", "", noDado, noDado,
         Clase::pared, {{10, 0, 0}, {10, 4, 0}, {10, 4, a}, {10, 0, a}}},
        {"planta desplazada sin vertice", "X = 5\nY = 5\nAZIMUTH = 90", "", "LOCATION = SPACE-V1", "", noDado, noDado,
         Clase::pared, {{0, 0, 0}, {4, 0, 0}, {4, 0, a}, {0, 0, a}}},
        {"planta desplazada y espacio en vertice", "X = 5\nY = 5\nAZIMUTH = 90", "LOCATION = FLOOR-V1",
         "LOCATION = SPACE-V1", "", noDado, noDado, Clase::pared, {{5, 5, 0}, {5, 1, 0}, {5, 1, a}, {5, 5, a}}},
        {"poligono propio", "", "", "POLYGON = \"PR\"\nLOCATION = SPACE-V1\nTILT = 90", "", noDado, noDado,
         Clase::pared, {{0, 0, 0}, {2, 0, 0}, {2, 0, 1}, {0, 0, 1}}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        EscenaPrueba e(descripcionPrueba(c.planta, c.espacio, "\"M\" = EXTERIOR-WALL\n" + c.registro + "\n ..\n"),
                       c.azimut, c.xRef);
        GeometriaCerramiento m = e.elemento("EXTERIOR-WALL", "\"M\"");
        EXPECT_EQ(m.clase, c.clase);
        esperarPuntos(m.enEdificio, c.esquinas);
    }
}

// A downward element above its base becomes a horizontal top with its faces swapped when
// it follows the polygon route; on a space side it stays a rectangle with its faces.
TEST(Colocacion, ElementoVolteado) {
    EscenaPrueba e(descripcionPrueba("", "", "\"T\" = ROOF\nLOCATION = TOP\nTILT = 180\nZ = 3\n ..\n"
                                             "\"L\" = ROOF\nLOCATION = SPACE-V1\nTILT = 180\nZ = 3\n ..\n"
                                             "\"N\" = ROOF\nLOCATION = TOP\n ..\n"));
    GeometriaCerramiento t = e.elemento("ROOF", "\"T\""), l = e.elemento("ROOF", "\"L\""), n = e.elemento("ROOF", "\"N\"");
    EXPECT_TRUE(t.volteado);
    EXPECT_TRUE(t.intercambiarCaras);
    EXPECT_FLOAT_EQ(t.inclinacion, 0.0f);
    esperarPuntos(t.caraExterior(t.enEdificio), n.caraInterior(t.enEdificio));
    EXPECT_TRUE(l.volteado);
    EXPECT_FALSE(l.intercambiarCaras);
    EXPECT_TRUE(l.rectangulo);
    esperarPuntos(l.enEdificio, {{0, 0, 3}, {4, 0, 3}, {4, 2.5f, 3}, {0, 2.5f, 3}});
}

// A slab of its own polygon facing down (TILT 180) covers the same plan above its base,
// where it is turned into a top, as at its base: the model writes the slab under an attic
// that way, and the same slab written as the space's top gave other figures.
TEST(Colocacion, PoligonoVolteadoSobreSuPlanta) {
    struct Caso {
        const char* nombre;
        const char* lugar;
    };
    const Caso casos[] = {{"sin giro", "X = 0\nY = 0"}, {"girado 90 y desplazado", "X = 1\nY = 0.5\nAZIMUTH = 90"}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        const std::string comun = std::string("POLYGON = \"PR\"\nTILT = 180\n") + c.lugar + "\n";
        EscenaPrueba e(descripcionPrueba("", "", "\"B\" = INTERIOR-WALL\n" + comun + "Z = 0\n ..\n"
                                                 "\"A\" = INTERIOR-WALL\n" + comun + "Z = 3\n ..\n"));
        GeometriaCerramiento abajo = e.elemento("INTERIOR-WALL", "\"B\""), arriba = e.elemento("INTERIOR-WALL", "\"A\"");
        ASSERT_FALSE(abajo.volteado);
        ASSERT_TRUE(arriba.volteado);
        EXPECT_EQ(arriba.clase, Clase::techo);
        std::vector<Point3> esperados = abajo.enEdificio;
        for (Point3& p : esperados) p.z += 3;
        esperarPuntos(arriba.enEdificio, esperados);
    }
}

TEST(Colocacion, ElementoSinGeometria) {
    std::string log = finDeCalculo([] {
        EscenaPrueba e(descripcionPrueba("", "", "\"M\" = EXTERIOR-WALL\nHEIGHT = 2\n ..\n"));
        e.elemento("EXTERIOR-WALL", "\"M\"");
    });
    EXPECT_NE(log.find("El elemento \"M\" no est\xE1 bien definido geom\xE9tricamente"), std::string::npos) << log;
}

// A wall of no width stops the calculation naming the wall, placed by its own origin or on
// a side of its space.
TEST(Colocacion, ElementoDeAnchuraNula) {
    struct Caso {
        const char* nombre;
        std::string registro;
    };
    const Caso casos[] = {
        {"origen propio", "WIDTH = 0"},
        {"lado del espacio", "LOCATION = SPACE-V1\nWIDTH = 0"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        const std::string log = finDeCalculo([&] {
            EscenaPrueba e(descripcionPrueba("", "", "\"M\" = EXTERIOR-WALL\n" + c.registro + "\n ..\n"));
            e.elemento("EXTERIOR-WALL", "\"M\"");
        });
        EXPECT_NE(log.find("El elemento \"M\" tiene anchura nula"), std::string::npos) << log;
    }
}

// Overhang and fins of a window in a south wall: X = 1, Y = 1, W = 2, H = 1.5.
TEST(DispositivoSombra, VoladizoYAletas) {
    EscenaPrueba e(descripcionPrueba("", "", "\"S\" = EXTERIOR-WALL\nLOCATION = SPACE-V1\n ..\n"));
    GeometriaCerramiento sur = e.elemento("EXTERIOR-WALL", "\"S\"");
    ASSERT_FLOAT_EQ(sur.azimut, 180.0f);
    // The window rectangle itself.
    esperarPuntos(rectanguloDispositivo(sur, 1, 1, 1.5, 2, 0, 0, 0), {{1, 0, 1}, {3, 0, 1}, {3, 0, 2.5f}, {1, 0, 2.5f}});
    struct Caso {
        double angulo;
        std::vector<Point3> esquinas;
    };
    const Caso casos[] = {
        {90, {{1, 0, 2.5f}, {3, 0, 2.5f}, {3, -0.5f, 2.5f}, {1, -0.5f, 2.5f}}},
        {30, {{1, 0, 2.5f}, {3, 0, 2.5f}, {3, -0.25f, 2.5f + 0.4330127f}, {1, -0.25f, 2.5f + 0.4330127f}}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.angulo);
        DatosSombreado d;
        d.x = 1, d.y = 1, d.ancho = 2, d.alto = 1.5, d.voladizoD = 0.5, d.voladizoW = 2, d.voladizoAngulo = c.angulo;
        std::vector<std::vector<Point3>> r = dispositivosVentana(sur, d);
        ASSERT_EQ(r.size(), 1u);
        esperarPuntos(r[0], c.esquinas);
    }

    DatosSombreado d;
    d.x = 1, d.y = 1, d.ancho = 2, d.alto = 1.5;
    d.aletaIzqA = d.aletaDerA = 0.1, d.aletaIzqB = d.aletaDerB = 0.2, d.aletaIzqD = d.aletaDerD = 0.4;
    d.aletaIzqH = d.aletaDerH = 1.0;
    std::vector<std::vector<Point3>> aletas = dispositivosVentana(sur, d);
    ASSERT_EQ(aletas.size(), 2u);
    // Each fin stands on the wall face and reaches 0.4 out; the right one mirrors the left.
    for (const Point3& p : aletas[0]) {
        EXPECT_NEAR(p.x, 0.9, 1e-5);
        EXPECT_GE(p.y, -0.4 - 1e-5);
        EXPECT_LE(p.y, 1e-5);
        bool espejo = false;
        for (const Point3& q : aletas[1])
            espejo |= std::fabs(q.x - (4 - p.x)) < 1e-5 && std::fabs(q.y - p.y) < 1e-5 && std::fabs(q.z - p.z) < 1e-5;
        EXPECT_TRUE(espejo) << p.x << " " << p.y << " " << p.z;
    }

    d = DatosSombreado{};
    d.x = 1, d.y = 1, d.ancho = 2, d.alto = 1.5, d.retranqueo = 0.2, d.voladizoD = 0.5, d.voladizoW = 2;
    d.voladizoAngulo = 90;
    std::vector<std::vector<Point3>> conRetranqueo = dispositivosVentana(sur, d);
    ASSERT_EQ(conRetranqueo.size(), 5u);   // four reveals and the overhang
    // Top, left, bottom and right reveals fill the 0.2 gap around the window.
    const double areas[] = {2 * 0.2, 1.5 * 0.2, 2 * 0.2, 1.5 * 0.2};
    for (int k = 0; k < 4; ++k) EXPECT_NEAR(parAreaContorno(conRetranqueo[size_t(k)]).area, areas[k], 1e-5);
    EXPECT_NEAR(conRetranqueo[4][0].y, -0.2, 1e-5);   // the overhang moves out with the wall face
    EXPECT_NEAR(conRetranqueo[4][2].y, -0.7, 1e-5);
}

// A window in a roof placed on TOP without its own Z stands at the roof's height.
TEST(DispositivoSombra, VentanaDeCubiertaALaAlturaDeLaCubierta) {
    EscenaPrueba e(descripcionPrueba("", "", "\"T\" = ROOF\nLOCATION = TOP\n ..\n"));
    GeometriaCerramiento techo = e.elemento("ROOF", "\"T\"");
    for (const Point3& p : rectanguloDispositivo(techo, 1, 1, 1, 1, 0, 0, 0)) EXPECT_FLOAT_EQ(p.z, 2.5f);
}

TEST(PropiedadesRadiantes, PorSuperficie) {
    using S = PropiedadesRadiantes::Superficie;
    struct Caso {
        const char* registro;
        S superficie;
        bool luz;
        float tra, ref;
    };
    const Caso casos[] = {
        {"ABS = 0.2\nREF = 0.1\nTRA = 0.5", S::ventana, false, 0.7f, 0.1f},
        {"", S::ventana, false, 1.0f, 0.0f},
        {"REF = 0.1\nVIS-TRANS = 0.3\nABS = 0.5", S::ventana, true, 0.9f, 0.1f},
        {"", S::cerramiento, false, 0.0f, 0.6f},
        {"INSIDE-SOL-ABS = 0.3", S::cerramiento, false, 0.0f, 0.7f},
        {"INSIDE-VIS-REFL = 0.5", S::cerramiento, true, 0.0f, 0.5f},
        {"ABS = 0.4", S::sombra, false, 0.0f, 0.6f},
        {"ABS = 0.4\nTRA = 0.2", S::sombra, false, 0.2f, 0.4f},
        {"", S::sombra, false, 0.0f, 0.7f},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.registro);
        LeerBDL d = LeerBDL::desdeTexto(std::string("\"R\" = WINDOW\n") + c.registro + "\n ..\n");
        PropiedadesRadiantes p = PropiedadesRadiantes::leer(LeerBDL(d, "WINDOW", "\"R\""), c.superficie, c.luz);
        EXPECT_NEAR(p.tra, c.tra, 1e-6);
        EXPECT_NEAR(p.ref, c.ref, 1e-6);
        EXPECT_EQ(p.ficheroTra, "default.bulb");
    }
}

// A side panel 3 m long and 0.6 m high; a ceiling panel is a top element at the space's height.
TEST(PanelRadiante, AreaYPerimetro) {
    EscenaPrueba e(descripcionPrueba("", "", "\"CP\" = COOL-PANEL\nLOCATION = SPACE-V2\nHEIGHT = 0.6\n ..\n"
                                             "\"CT\" = COOL-PANEL\nLOCATION = TOP\n ..\n"
                                             "\"C10\" = COOL-PANEL\nLOCATION = SPACE-V2\nTILT = 10\n ..\n"));
    GeometriaCerramiento p = e.elemento("COOL-PANEL", "\"CP\"", GeometriaCerramiento::Forma::panel);
    ParArea r = parAreaRectangulo(p.longitud, p.altura);
    EXPECT_NEAR(r.area, 1.8, 1e-6);
    EXPECT_NEAR(r.perimetro, 7.2, 1e-6);
    ParArea medido = parAreaContorno(p.enEdificio);
    EXPECT_NEAR(medido.area, 1.8, 1e-5);
    EXPECT_NEAR(medido.perimetro, 7.2, 1e-5);
    GeometriaCerramiento t = e.elemento("COOL-PANEL", "\"CT\"", GeometriaCerramiento::Forma::panel);
    EXPECT_EQ(t.clase, Clase::techo);
    for (const Point3& q : t.enEdificio) EXPECT_FLOAT_EQ(q.z, 2.5f);
    EXPECT_EQ(e.elemento("COOL-PANEL", "\"C10\"", GeometriaCerramiento::Forma::panel).clase, Clase::pared);
}

// Shades: a vertical 4 x 3 rectangle facing north, moved with the building when it is a
// building shade; a shade given by its vertices keeps them.
TEST(GeometriaSombra, Rectangulos) {
    LeerBDL d = LeerBDL::desdeTexto("\"S\" = FIXED-SHADE\n HEIGHT = 3\n WIDTH = 4\n AZIMUTH = 0\n TILT = 90\n ..\n"
                                    "\"H\" = FIXED-SHADE\n HEIGHT = 2\n WIDTH = 1\n TILT = 0\n X = 1\n ..\n"
                                    "\"V\" = FIXED-SHADE\n V1 = ( 0, 0, 1 )\n V2 = ( 1, 0, 1 )\n V3 = ( 1, 1, 1 )\n ..\n");
    LeerBDL s(d, "FIXED-SHADE", "\"S\"");
    std::vector<Point3> fija = contornoSombra(s, noDado, noDado, noDado);
    esperarPuntos(fija, {{0, 0, 0}, {-4, 0, 0}, {-4, 0, 3}, {0, 0, 3}});
    // Its face looks north: the outline turns counter-clockwise seen from +y.
    Point3 a = fija[1], b = fija[3];
    EXPECT_GT(double(a.z - fija[0].z) * (b.x - fija[0].x) - double(a.x - fija[0].x) * (b.z - fija[0].z), 0);

    std::vector<Point3> girada = contornoSombra(s, 30, 10, noDado);
    const float c = std::cos(30 * 0.017453292f), sn = std::sin(30 * 0.017453292f);
    esperarPuntos(girada, {{10, 0, 0}, {-4 * c + 10, 4 * sn, 0}, {-4 * c + 10, 4 * sn, 3}, {10, 0, 3}});

    esperarPuntos(contornoSombra(LeerBDL(d, "FIXED-SHADE", "\"H\""), noDado, noDado, noDado),
                  {{1, 0, 0}, {0, 0, 0}, {0, -2, 0}, {1, -2, 0}});
    esperarPuntos(contornoSombra(LeerBDL(d, "FIXED-SHADE", "\"V\""), noDado, noDado, noDado),
                  {{0, 0, 1}, {1, 0, 1}, {1, 1, 1}});
}
