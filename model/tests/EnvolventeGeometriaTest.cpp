// Placement of surfaces, windows, devices and obstacles: the worked numbers, and the
// round trip free vertices -> orientation -> coordinates.

#include <cmath>
#include <random>

#include "EntornoEnvolvente.h"

using EnvolventeGeometria = EntornoEnvolvente;

// A free wall at the origin and the edge-placed walls of a square space.
TEST_F(EnvolventeGeometria, EsquinasDeMuros) {
    // A value that is not given differs from one given as 0, hence the two flags: the loop writes
    // Azimuth and Anchura only when they are set. The expected corners run from the base's start
    // to its end, then back along the top.
    struct Caso {
        const char* nombre;
        std::string origen;
        bool azimutDado;
        float azimut;
        bool anchuraDada;
        float anchura;
        float esperado[4][3];
    };
    // Worked by hand: a free wall at azimuth 180 with width 4 runs from (0,0) to (4,0) and rises
    // to 3. The edge rows give no width or azimuth, so both must come from the edge of the 4 x 4
    // outline; edge 4 runs from the last vertex (0,4) back to vertex 0.
    const Caso casos[] = {
        {"libre", "Ninguno", true, 180, true, 4, {{0, 0, 0}, {4, 0, 0}, {4, 0, 3}, {0, 0, 3}}},
        // Azimuth not given counts as 0: the base runs along -X.
        {"libre sin azimut", "Ninguno", false, 0, true, 4, {{0, 0, 0}, {-4, 0, 0}, {-4, 0, 3}, {0, 0, 3}}},
        {"arista 1", "ESPCO-V1", false, 0, false, 0, {{0, 0, 0}, {4, 0, 0}, {4, 0, 3}, {0, 0, 3}}},
        {"arista 2", "ESPCO-V2", false, 0, false, 0, {{4, 0, 0}, {4, 4, 0}, {4, 4, 3}, {4, 0, 3}}},
        {"arista 4 cierra en el 0", "ESPCO-V4", false, 0, false, 0, {{0, 4, 0}, {0, 0, 0}, {0, 0, 3}, {0, 4, 3}}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        auto* m = anadirMuro<ParedExterior>(std::string("M_") + (c.origen == "Ninguno" ? "L" : c.origen));
        m->ponTexto("Origen", c.origen);
        m->ponTexto("Altura", "3");
        if (c.azimutDado) m->ponTexto("Azimuth", std::to_string(c.azimut));
        if (c.anchuraDada) m->ponTexto("Anchura", std::to_string(c.anchura));
        // Only the free wall needs a position of its own; an edge wall starts at the vertex its
        // origin names.
        if (c.origen == "Ninguno") {
            m->ponTexto("X", "0");
            m->ponEstado("colorX", clBlack);
        }
        m->calcularCoordenadas();
        ASSERT_EQ(m->dameNumeroVertices(), 4);
        for (int i = 0; i < 4; ++i)
            esperarPunto(m->dameCoordenadas(), i, c.esperado[i][0], c.esperado[i][1], c.esperado[i][2]);
    }
}

// The azimuth derived from an edge is the bearing of its outward normal (to the right of
// the edge's direction), for the eight compass directions.
TEST_F(EnvolventeGeometria, AzimutDeLasOchoDirecciones) {
    struct Caso {
        float dx, dy;
        float azimut;   // degrees, as the placement derives it
    };
    // Traced for the first row: the edge (1,0) has its right-hand normal (dy, -dx) = (0,-1), which
    // points south, so 180. For (0,-1) the normal is (-1,0), due west, written here as -90 rather
    // than 270.
    const Caso casos[] = {
        {1, 0, 180},  {1, 1, 135},  {0, 1, 90},    {-1, 1, 45},
        {-1, 0, 0},   {-1, -1, 315}, {0, -1, -90},  {1, -1, 225},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::to_string(c.dx) + "," + std::to_string(c.dy));
        // The old outline has to go first, because the new one takes the same name and the wall
        // finds its polygon by name. The third vertex is the edge's end plus (-dy, dx), a step to
        // the left, so the triangle lies on the left of edge 1 and its outside on the right.
        dameBdPoligonos()->eliminarHijo(dameBdPoligonos()->buscarPoligono("PoligonoEspacio"));
        crearPoligono("PoligonoEspacio", {{0, 0}, {c.dx * 2, c.dy * 2}, {c.dx * 2 - c.dy, c.dy * 2 + c.dx}});
        auto* m = anadirMuro<ParedExterior>("M_az");
        m->ponTexto("Origen", "ESPCO-V1");
        m->calcularCoordenadas();
        ASSERT_EQ(m->dameNumeroVertices(), 4);
        // Base from vertex 0 to vertex 1, outward normal at the azimuth.
        esperarPunto(m->dameCoordenadas(), 1, c.dx * 2, c.dy * 2, 0);
        const double a = c.azimut * 3.14159265358979 / 180;
        // Bearings count clockwise from +Y, so x takes the sine and y the cosine, the reverse of
        // the usual angle.
        const double nx = std::sin(a), ny = std::cos(a);
        EXPECT_NEAR(nx * c.dx + ny * c.dy, 0, 1e-5);        // normal across the edge
        // The product of the unit normal with (dy, -dx) equals the edge's length only when both
        // point the same way; a normal on the left would give the same number negative. For (1,1)
        // at 135 it is 0.7071 + 0.7071 = 1.4142.
        EXPECT_NEAR(nx * c.dy - ny * c.dx, std::hypot(c.dx, c.dy), 1e-5);   // on its right
        float az = 0;
        m->dameCoordenadas().calcularArea();
        std::string orientacion = m->dameCoordenadas().dameOrientacion();
        // The orientation is a text that begins with the degrees; strtof reads that number and
        // stops at whatever follows it.
        float enTexto = std::strtof(orientacion.c_str(), nullptr);
        // The text is compared within 0 to 360, so the -90 of the edge (0,-1) becomes 270.
        az = c.azimut < 0 ? c.azimut + 360 : c.azimut;
        EXPECT_NEAR(enTexto, az, 0.06) << orientacion;
        // The next direction adds a wall with the same name, so this one leaves the space first.
        espacio->eliminarHijo(m);
    }
}

// With no polygon named, both surfaces take the space's 4 x 4 outline: SUELO at height 0 and TECHO
// at the space's height, 3. The ceiling keeps the outline's vertex order, while the floor takes it
// as 0, 3, 2, 1.
TEST_F(EnvolventeGeometria, SueloYTechoSinPoligonoPropio) {
    auto* suelo = anadirMuro<ParedInterior>("Suelo");
    suelo->ponTexto("Origen", "SUELO");
    suelo->calcularCoordenadas();
    ASSERT_EQ(suelo->dameNumeroVertices(), 4);
    // Reversed behind the first vertex, so that the normal points down.
    const float suelos[4][2] = {{0, 0}, {0, 4}, {4, 4}, {4, 0}};
    for (int i = 0; i < 4; ++i) esperarPunto(suelo->dameCoordenadas(), i, suelos[i][0], suelos[i][1], 0);
    auto* techo = anadirMuro<ParedExterior>("Techo");
    techo->ponTexto("Origen", "TECHO");
    techo->calcularCoordenadas();
    const float techos[4][2] = {{0, 0}, {4, 0}, {4, 4}, {0, 4}};
    for (int i = 0; i < 4; ++i) esperarPunto(techo->dameCoordenadas(), i, techos[i][0], techos[i][1], 3);
    EXPECT_TRUE(suelo->estaEnSuelo());
    EXPECT_TRUE(techo->estaEnTecho());
}

// Without a width no corners are made and the scene is not called. The second wall shows that a
// given azimuth matters too: an edge wall with neither value takes its width from the edge, as in
// EsquinasDeMuros, but one with an azimuth and no width stays empty.
TEST_F(EnvolventeGeometria, SinAnchuraNoHayCoordenadas) {
    auto* libre = anadirMuro<ParedExterior>("Libre");
    libre->calcularCoordenadas();
    EXPECT_EQ(libre->dameNumeroVertices(), 0);
    auto* arista = anadirMuro<ParedExterior>("Arista");
    arista->ponTexto("Origen", "ESPCO-V2");
    arista->ponTexto("Azimuth", "90");
    arista->calcularCoordenadas();
    EXPECT_EQ(arista->dameNumeroVertices(), 0);
    EXPECT_TRUE(escena.llamadas.empty());
}

// An outline reaching 2500 is refused with a single message and nothing is drawn. A polygon name
// that is not in the list gives a message that contains the name, so the user can tell which one
// is absent.
TEST_F(EnvolventeGeometria, CoordenadasErroneasYPoligonoInexistente) {
    crearPoligono("Lejos", {{0, 0}, {2500, 0}, {2500, 1}});
    auto* m = anadirMuro<ParedExterior>("Lejano");
    m->ponTexto("Poligono", "Lejos");
    m->calcularCoordenadas();
    ASSERT_EQ(ui.numeroMensajes(), 1u);
    EXPECT_EQ(ui.ultimoMensaje().texto, "Coordenadas err\xF3neas");
    EXPECT_EQ(ui.ultimoMensaje().titulo, "Error");
    EXPECT_TRUE(escena.llamadas.empty());
    m->ponTexto("Poligono", "NoExiste");
    m->calcularCoordenadas();
    EXPECT_NE(ui.ultimoMensaje().texto.find("NoExiste"), std::string::npos);
}

// A tilt of 180 has a zero sine: the slant height is not divided by it.
TEST_F(EnvolventeGeometria, InclinacionConSenoNuloNoDivide) {
    auto* m = anadirMuro<ParedExterior>("Plano");
    m->ponTexto("Inclinaci\xF3n", "180");
    m->ponTexto("Anchura", "2");
    m->ponTexto("Altura", "3");
    m->calcularCoordenadas();
    ASSERT_EQ(m->dameNumeroVertices(), 4);
    for (const Point3& p : m->dameCoordenadas().damePuntos()) {
        EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z));
        // Checking for finite values is not enough: in floating point the sine of 180 degrees
        // comes out as a tiny number, and 3 divided by it would be finite but enormous. Lying
        // flat, the wall can reach no further along y than its height, 3, plus rounding.
        EXPECT_LT(std::fabs(p.y), 3.01f);
    }
}

// The first calculation adds the wall to the scene and the second updates it, so recalculating
// must not create a second actor. The three names passed along go from floor to space to surface.
TEST_F(EnvolventeGeometria, EscenaAnadeUnaVezYLuegoActualiza) {
    auto* m = anadirMuro<ParedExterior>("M1");
    m->ponTexto("Origen", "ESPCO-V1");
    m->calcularCoordenadas();
    m->calcularCoordenadas();
    ASSERT_EQ(escena.llamadas.size(), 2u);
    EXPECT_EQ(escena.llamadas[0].operacion, "anadir");
    EXPECT_EQ(escena.llamadas[0].tipo, 3);
    EXPECT_EQ(escena.llamadas[0].nombre1, "P01");
    EXPECT_EQ(escena.llamadas[0].nombre2, "P01_E01");
    EXPECT_EQ(escena.llamadas[0].nombre3, "M1");
    EXPECT_EQ(escena.llamadas[1].operacion, "actualizar");
    m->borrarActor3D();
    // The actor code is read after the removal, so it must still be the one that was handed to the
    // scene.
    EXPECT_EQ(escena.contar("eliminar", m->dameActor()), 1);
}

// Window on a wall (0,0,0) (4,0,0) (4,0,3) (0,0,3), with its overhang and fins.
TEST_F(EnvolventeGeometria, VentanaVoladizoYAletas) {
    auto* m = anadirMuro<ParedExterior>("Fachada");
    m->ponTexto("Origen", "ESPCO-V1");
    m->calcularCoordenadas();
    const std::string nv = m->crearHijo("V1", Ventana::codigo, 0);
    auto* v = dynamic_cast<Ventana*>(m->buscarPorNombre(nv));
    ASSERT_NE(v, nullptr);
    for (auto [p, t] : std::initializer_list<std::pair<const char*, const char*>>{
             {"X", "1"}, {"Y", "0.5"}, {"Anchura", "1.2"}, {"Altura", "1"}})
        v->ponTexto(p, t);
    v->calcularCoordenadas();
    // X and Y are measured on the wall from its lower start corner: 1 to 1 + 1.2 = 2.2 along the
    // base, and 0.5 to 0.5 + 1 = 1.5 in height.
    const float w[4][3] = {{1, 0, 0.5}, {2.2f, 0, 0.5}, {2.2f, 0, 1.5}, {1, 0, 1.5}};
    for (int i = 0; i < 4; ++i) esperarPunto(v->dameCoordenadas(), i, w[i][0], w[i][1], w[i][2]);

    for (auto [p, t] : std::initializer_list<std::pair<const char*, const char*>>{
             {"longOW", "1.6"}, {"longOA", "0.2"}, {"longOB", "0.1"}, {"longOD", "0.5"}, {"Angulo", "90"}})
        v->ponTexto(p, t);
    v->calcularCoordenadas();
    // The overhang starts longOA left of the window, 1 - 0.2 = 0.8, and is longOW wide, up to 2.4.
    // It sits longOB above the top, 1.5 + 0.1 = 1.6, and at 90 degrees its depth of 0.5 goes
    // straight out along the wall's normal, -y.
    const float o[4][3] = {{0.8f, 0, 1.6f}, {0.8f, -0.5f, 1.6f}, {2.4f, -0.5f, 1.6f}, {2.4f, 0, 1.6f}};
    for (int i = 0; i < 4; ++i) esperarPunto(v->dameVoladizo(), i, o[i][0], o[i][1], o[i][2], 1e-3f);
    // At angle 0 the overhang hangs flat against the wall: its depth goes down instead of out,
    // from 1.6 to 1.6 - 0.5 = 1.1.
    v->ponTexto("Angulo", "0");
    v->calcularCoordenadas();
    esperarPunto(v->dameVoladizo(), 0, 0.8f, 0, 1.6f, 1e-3f);
    esperarPunto(v->dameVoladizo(), 1, 0.8f, 0, 1.1f, 1e-3f);

    // Right fin: from the upper right corner, along the normal, down by its height.
    for (auto [p, t] : std::initializer_list<std::pair<const char*, const char*>>{
             {"longRD", "0.3"}, {"longRA", "0.1"}, {"longRB", "0.2"}, {"longRH", "1.5"}})
        v->ponTexto(p, t);
    v->ponTexto("longLD", "0.4");
    v->ponTexto("longLH", "1");
    v->calcularCoordenadas();
    // From the window's corner (2.2, 1.5): longRA moves the fin right to 2.3, longRB lowers its
    // top to 1.3, longRD takes it out to y = -0.3 and longRH down to 1.3 - 1.5 = -0.2. It may
    // therefore end below the wall's base.
    const float r[4][3] = {{2.3f, 0, 1.3f}, {2.3f, -0.3f, 1.3f}, {2.3f, -0.3f, -0.2f}, {2.3f, 0, -0.2f}};
    for (int i = 0; i < 4; ++i) esperarPunto(v->dameAletaDerecha(), i, r[i][0], r[i][1], r[i][2]);
    // No offsets are given for the left fin, so it starts at the window's own corner. Its corners
    // also run in another order than the right fin's: down first and then out, where the right one
    // goes out first.
    const float l[4][3] = {{1, 0, 1.5f}, {1, 0, 0.5f}, {1, -0.4f, 0.5f}, {1, -0.4f, 1.5f}};
    for (int i = 0; i < 4; ++i) esperarPunto(v->dameAletaIzquierda(), i, l[i][0], l[i][1], l[i][2]);

    // Devices come and go with their defining value.
    const int fin = v->dameCodigoAletaDerecha();
    // The counts add up over the whole test. The fin is added once when longRD gets a value,
    // removed when it becomes 0, and added again under the same code, which makes two.
    EXPECT_EQ(escena.contar("anadir", fin), 1);
    v->ponTexto("longRD", "0");
    v->calcularCoordenadas();
    EXPECT_EQ(escena.contar("eliminar", fin), 1);
    v->ponTexto("longRD", "0.3");
    v->calcularCoordenadas();
    EXPECT_EQ(escena.contar("anadir", fin), 2);
}

// The outline's first three vertices lie on one line, so their cross product is zero and gives no
// normal. The wall still gets its four corners, but its window cannot be placed.
TEST_F(EnvolventeGeometria, VentanaEnMuroDegenerado) {
    crearPoligono("Colineal", {{0, 0}, {1, 0}, {2, 0}, {2, 3}});
    auto* m = anadirMuro<ParedExterior>("Degenerado");
    m->ponTexto("Poligono", "Colineal");
    m->ponTexto("Azimuth", "180");
    m->calcularCoordenadas();
    ASSERT_EQ(m->dameNumeroVertices(), 4);
    const std::string nv = m->crearHijo("V", Ventana::codigo, 0);
    auto* v = dynamic_cast<Ventana*>(m->buscarPorNombre(nv));
    v->ponTexto("Anchura", "1");
    v->ponTexto("Altura", "1");
    // Counted after the wall's own calculation, so that only calls caused by the window could
    // change it.
    const std::size_t antes = escena.llamadas.size();
    v->calcularCoordenadas();
    EXPECT_EQ(escena.llamadas.size(), antes);   // not placed, not drawn
}

TEST_F(EnvolventeGeometria, AnchoDeMarco) {
    // The width w solves (2 - 2w)(1 - 2w) = 2 * (1 - 0.20), that is 4w² - 6w + 0.4 = 0. The
    // smaller root, (6 - 5.44059) / 8 = 0.069926, is the one that fits; the other, about 1.43, is
    // wider than the opening.
    EXPECT_NEAR(Ventana::calcularAnchoMarco(2, 1, 20), 0.069926, 1e-6);
    // An opening without size has no frame to solve for, and the percentage itself comes back.
    EXPECT_NEAR(Ventana::calcularAnchoMarco(0, 0, 20), 20, 1e-6);
    EXPECT_NEAR(Ventana::calcularAnchoMarco(2, 1, 0), 0, 1e-7);
    const float w = Ventana::calcularAnchoMarco(2, 1, 20);
    // The frame covers 20 % of the opening.
    EXPECT_NEAR(2 * 1 - (2 - 2 * w) * (1 - 2 * w), 0.4, 1e-5);
}

TEST_F(EnvolventeGeometria, EsquinasDeObstaculos) {
    struct Caso {
        float inclinacion, azimut;
        float esperado[4][3];
    };
    // At azimuth 0 the base runs from x = 10 towards -X, and at 90 towards +Y. Altura is measured
    // along the slope: at a tilt of 45 the height 3 becomes 3 * 0.7071 = 2.1213 upwards and as
    // much backwards, towards -y.
    const Caso casos[] = {
        {90, 0, {{10, 0, 0}, {5, 0, 0}, {5, 0, 3}, {10, 0, 3}}},
        {90, 90, {{10, 0, 0}, {10, 5, 0}, {10, 5, 3}, {10, 0, 3}}},
        {45, 0, {{10, 0, 0}, {5, 0, 0}, {5, -2.1213f, 2.1213f}, {10, -2.1213f, 2.1213f}}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::to_string(c.inclinacion) + " " + std::to_string(c.azimut));
        Sombra s("Obs");
        s.ponReal("X", 10);
        s.ponReal("Anchura", 5);
        s.ponReal("Altura", 3);
        s.ponReal("Inclinaci\xF3n", c.inclinacion);
        s.ponReal("Azimuth", c.azimut);
        s.calcularCoordenadas();
        for (int i = 0; i < 4; ++i)
            esperarPunto(s.dameEsquinas(), i, c.esperado[i][0], c.esperado[i][1], c.esperado[i][2]);
    }
}

TEST_F(EnvolventeGeometria, PuntoSobreLaBaseDelObstaculo) {
    Sombra s("Base");
    s.ponReal("X", 10);
    s.ponReal("Anchura", 5);
    s.ponReal("Azimuth", 90);   // base along +y from (10, 0) to (10, 5)
    EXPECT_TRUE(s.puntoSobreBase(10, 2));
    EXPECT_TRUE(s.puntoSobreBase(10, 0));       // an end of the base
    EXPECT_TRUE(s.puntoSobreBase(10, 5.5f));    // beyond the end: only x is bounded
    EXPECT_FALSE(s.puntoSobreBase(12, 2));
    EXPECT_FALSE(s.puntoSobreBase(10.5f, 2));
}

// The obstacle and building-shade dialogs: values in range are taken, one out of range
// falls back to its default in red with a message, a name in use is refused, and the
// corners follow the values; an empty X leaves a building shade polygonal.
TEST_F(EnvolventeGeometria, DialogoDeSombras) {
    auto* otra = anadirEntrada<Sombra>(dameBdSombras(), "Ocupado");
    ASSERT_NE(otra, nullptr);
    Sombra s("Obs");
    // After the name come X, Y, Z, height 3, width 5, tilt 90 and azimuth 0; the last value is the
    // transmissivity. The name already belongs to an entry of the shade list, so the obstacle
    // keeps its own.
    s.aplicarDialogo("Ocupado", "10", "0", "0", "3", "5", "90", "0", "0.5", "0");
    EXPECT_EQ(s.dameNombre(), "Obs");
    // Taken after the refused name, so that only messages from the next call are counted.
    const std::size_t antes = ui.numeroMensajes();
    s.aplicarDialogo("Obs2", "10", "0", "0", "3", "5", "90", "0", "0.5", "600");
    EXPECT_EQ(s.dameNombre(), "Obs2");
    EXPECT_EQ(ui.numeroMensajes(), antes + 1);   // the transmissivity above its maximum
    std::string t;
    s.dameTexto("Anchura", t);
    EXPECT_EQ(t, "5");
    const float esperado[4][3] = {{10, 0, 0}, {5, 0, 0}, {5, 0, 3}, {10, 0, 3}};
    for (int i = 0; i < 4; ++i) esperarPunto(s.dameEsquinas(), i, esperado[i][0], esperado[i][1], esperado[i][2]);

    struct Caso {
        const char* x;
        bool poligonal;
    };
    for (const Caso& c : {Caso{"", true}, Caso{"10", false}}) {
        SCOPED_TRACE(std::string("X '") + c.x + "'");
        BuildingShade b("Alero");
        b.aplicarDialogo("Alero", c.x, "0", "0", "3", "5", "90", "0", "0.5", "0");
        EXPECT_EQ(b.esPoligonal(), c.poligonal);
        // Without an X there is no rectangle whose corners could be compared.
        if (c.poligonal) continue;
        for (int i = 0; i < 4; ++i)
            esperarPunto(b.dameVertices(), i, esperado[i][0], esperado[i][1], esperado[i][2]);
    }
}

// Free vertices -> local polygon and orientation -> coordinates gives the vertices back.
TEST_F(EnvolventeGeometria, PropiedadIdaYVueltaDeVerticesLibres) {
    // The fixed seed repeats the same outlines in each run with the same standard library, so the
    // case number in a failure is enough to find it again.
    std::mt19937 gen(20240613);
    std::uniform_real_distribution<double> u01(0, 1);
    const double pi = 3.14159265358979;
    for (int caso = 0; caso < 300; ++caso) {
        SCOPED_TRACE("caso " + std::to_string(caso));
        // A convex outline in its own plane, turned to a random tilt and bearing.
        const int n = 3 + static_cast<int>(u01(gen) * 6);
        std::vector<std::pair<double, double>> local;
        const double rx = 1 + 9 * u01(gen), ry = 1 + 9 * u01(gen), fase = 2 * pi * u01(gen);
        for (int i = 0; i < n; ++i) {
            // The random shift is at most 0.3 of a step, so neighbouring angles stay at least 0.7
            // of a step apart. The vertices thus keep their order around the ellipse and the
            // outline stays convex, with 3 to 8 vertices.
            const double t = fase + 2 * pi * (i + 0.3 * u01(gen)) / n;
            local.push_back({rx * std::cos(t), ry * std::sin(t)});
        }
        double inclinacion;
        const double sorteo = u01(gen);
        // One case in ten is exactly level facing up and one exactly level facing down, which a
        // random tilt would hardly ever hit. The others stay between 1 and 179 degrees.
        if (sorteo < 0.1) inclinacion = 0;
        else if (sorteo < 0.2) inclinacion = pi;
        else inclinacion = (1 + 178 * u01(gen)) * pi / 180;
        const double rumbo = 2 * pi * u01(gen);
        // Normal at bearing `rumbo` and tilt `inclinacion`; axes across it.
        const Vector3 nn(float(std::sin(inclinacion) * std::sin(rumbo)), float(std::sin(inclinacion) * std::cos(rumbo)),
                         float(std::cos(inclinacion)));
        // For a level outline (-ny, nx, 0) has almost no length and could not be normalised, so
        // the axis comes from the bearing instead. A tilt of 1 degree still takes the general
        // branch, as its cosine is 0.99985.
        Vector3 e1 = std::fabs(nn.z) > 0.9999f ? Vector3(float(std::cos(rumbo)), float(std::sin(rumbo)), 0)
                                               : Vector3(-nn.y, nn.x, 0);
        const double m1 = e1.modulo();
        e1 = Vector3(float(e1.x / m1), float(e1.y / m1), float(e1.z / m1));
        // Taken in this order, e1, e2 and the normal form a right-handed set, so the outline runs
        // counterclockwise seen from the side the normal points to.
        const Vector3 e2 = nn.productoVectorial(e1);
        const double ox = 50 * u01(gen), oy = 50 * u01(gen), oz = 20 * u01(gen);
        Coordenadas libres;
        libres.redimensionar(n);
        for (int i = 0; i < n; ++i)
            libres.ponPunto(i, float(ox + local[i].first * e1.x + local[i].second * e2.x),
                            float(oy + local[i].first * e1.y + local[i].second * e2.y),
                            float(oz + local[i].first * e1.z + local[i].second * e2.z));
        auto* m = anadirMuro<ParedExterior>("Libre");
        m->ponGenerador(planta, espacio->dameNombre());
        m->ponVertices3D(libres);
        m->calcularCoordenadas();
        ASSERT_EQ(m->dameNumeroVertices(), n);
        // Compared index by index: the round trip must also keep the starting vertex and the
        // direction, not just the shape. The tolerance leaves room for float rounding with
        // coordinates of some tens.
        for (int i = 0; i < n; ++i)
            esperarPunto(m->dameCoordenadas(), i, libres.dameX(i), libres.dameY(i), libres.dameZ(i), 1e-4f);
        espacio->eliminarHijo(m);
    }
    EXPECT_EQ(ui.numeroMensajes(), 0u);
}

// The replaced local polygon leaves the global list.
TEST_F(EnvolventeGeometria, PoligonoLocalReemplazadoSeQuita) {
    auto* m = anadirMuro<MuroCubierta>("Cub");
    m->ponGenerador(planta, espacio->dameNombre());
    Coordenadas c;
    c.redimensionar(3);
    c.ponPunto(0, 0, 0, 3);
    c.ponPunto(1, 2, 0, 3);
    c.ponPunto(2, 0, 2, 4);
    m->ponVertices3D(c);
    // The name is copied because the second ponVertices3D replaces the polygon.
    const std::string primero = m->damePoligonoLocal();
    ASSERT_NE(dameBdPoligonos()->buscarPoligono(primero), nullptr);
    const int antes = dameBdPoligonos()->dameNumeroHijos();
    m->ponVertices3D(c);
    // The new polygon must carry another name, or this search would find it. One polygon leaves
    // and one enters, so the count stays the same.
    EXPECT_EQ(dameBdPoligonos()->buscarPoligono(primero), nullptr);
    EXPECT_EQ(dameBdPoligonos()->dameNumeroHijos(), antes);
}

TEST_F(EnvolventeGeometria, TriangularCubiertas) {
    struct Caso {
        int vertices;
        int elementos;
    };
    // A convex outline of n vertices splits into n - 2 triangles, and one of 3 stays as it is.
    for (const Caso& caso : {Caso{4, 2}, Caso{5, 3}, Caso{3, 1}}) {
        SCOPED_TRACE(caso.vertices);
        auto* m = anadirMuro<MuroCubierta>("Cub");
        m->ponGenerador(planta, espacio->dameNombre());
        Coordenadas c;
        c.redimensionar(caso.vertices);
        for (int i = 0; i < caso.vertices; ++i) {
            const double t = 2 * 3.14159265 * i / caso.vertices;
            c.ponPunto(i, float(5 + 3 * std::cos(t)), float(5 + 3 * std::sin(t)), 3);
        }
        m->ponVertices3D(c);
        const int antes = espacio->dameNumeroHijos();
        m->triangular();
        // The roof itself becomes one of the triangles and the rest are added to the space, hence
        // the + 1: with 4 vertices one child is added, 1 + 1 = 2.
        EXPECT_EQ(espacio->dameNumeroHijos() - antes + 1, caso.elementos);
        EXPECT_EQ(m->dameVertices3D().size(), 3u);
        while (espacio->dameNumeroHijos() > 0) espacio->eliminarHijo(espacio->dameHijo(0));
    }
    // Beyond what the triangulator holds: refused with a message, nothing changes.
    auto* grande = anadirMuro<MuroCubierta>("Grande");
    Coordenadas c;
    c.redimensionar(60);
    for (int i = 0; i < 60; ++i) {
        const double t = 2 * 3.14159265 * i / 60;
        c.ponPunto(i, float(5 + 3 * std::cos(t)), float(5 + 3 * std::sin(t)), 3);
    }
    grande->ponGenerador(planta, espacio->dameNombre());
    grande->ponVertices3D(c);
    const std::size_t mensajes = ui.numeroMensajes();
    EXPECT_FALSE(grande->triangular());
    EXPECT_EQ(ui.numeroMensajes(), mensajes + 1);
    EXPECT_EQ(grande->dameVertices3D().size(), 60u);
}

TEST_F(EnvolventeGeometria, SlabsAdyacentes) {
    auto* a = anadirMuro<ParedContactoTerreno>("A");
    auto* b = anadirMuro<ParedContactoTerreno>("B");
    auto* c = anadirMuro<ParedContactoTerreno>("C");
    crearPoligono("PA", {{0, 0}, {2, 0}, {2, 2}, {0, 2}});
    crearPoligono("PB", {{0, 0}, {2, 0}, {2, 2}, {0, 2}});
    crearPoligono("PC", {{0, 0}, {2, 0}, {2, 2}, {0, 2}});
    // Three equal squares of side 2 at X 0, 2 and 4 lie side by side, so A and B share an edge,
    // while B's whole width separates A from C.
    for (auto [m, p, x] : {std::tuple{a, "PA", "0"}, std::tuple{b, "PB", "2"}, std::tuple{c, "PC", "4"}}) {
        m->ponTexto("Poligono", p);
        m->ponTexto("Origen", "SUELO");
        m->ponTexto("X", x);
        m->ponTexto("Azimuth", "180");
        m->calcularCoordenadas();
    }
    // C shares no vertex with A; B shares two with A.
    EXPECT_TRUE(a->esAdyacente(b));
    EXPECT_FALSE(a->esAdyacente(c));
}

// The exposed perimeter of a slab on the 4 x 4 space: an edge is not exposed when another
// space of the floor holds the point 0.3 m outside its midpoint, or when the space found on
// the edge has an adiabatic partition there.
TEST_F(EnvolventeGeometria, PerimetroExpuesto) {
    struct Caso {
        const char* nombre;
        const char* origen;
        bool vecinoAlEste;       // a space of the floor east of x = 4
        const char* particion;   // the space's wall on the east edge: null none, "" default kind
        float esperado;
    };
    // The full perimeter is 4 * 4 = 16, and losing the east edge leaves 12. Of the three partition
    // kinds used here only "ADIABATICO" removes its edge.
    const Caso casos[] = {
        {"suelo aislado", "SUELO", false, nullptr, 16},
        {"suelo con vecino al este", "SUELO", true, nullptr, 12},
        {"techo con vecino al este", "TECHO", true, nullptr, 12},
        {"suelo contra adiabatico", "SUELO", false, "ADIABATICO", 12},
        {"techo contra adiabatico", "TECHO", false, "ADIABATICO", 12},
        {"suelo contra medianera", "SUELO", false, "MEDIANERA", 16},
        // The default kind "ADIABATIC" is a standard partition: the edge counts.
        {"suelo contra tabique por defecto", "SUELO", false, "", 16},
    };
    // Test points lie 0.3 m outside the slab, on either face.
    const std::vector<std::pair<float, float>> fuera = {{2, -0.3f}, {4.3f, 2}, {2, 4.3f}, {-0.3f, 2}};
    int i = 0;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        std::vector<std::pair<float, float>> preguntados;
        // The search is installed anew in each round because it refers to that round's case and
        // list of points. It stands in for the floor: true with the neighbour's name for a point
        // east of x = 4, false where no space holds the point.
        ponBuscadorEspacioEnPunto([&](const std::string& planta, const std::string& excluido, float x, float y,
                                      std::string& vecino) {
            EXPECT_EQ(planta, "P01");
            EXPECT_EQ(excluido, "P01_E01");
            preguntados.emplace_back(x, y);
            if (!(c.vecinoAlEste && x > 4 && y > 0 && y < 4)) return false;
            vecino = "P01_E02";
            return true;
        });
        // The test owns the partition, and the space only holds a plain pointer to it.
        std::unique_ptr<ParedInterior> particion;
        if (c.particion) {
            particion = std::make_unique<ParedInterior>("PARTICION");
            if (*c.particion) particion->ponTexto("TipoParamento", c.particion);
            espacio->paredes[1] = particion.get();   // edge (4,0)-(4,4) of the space polygon
        }
        // The casts give both branches one common type, since the floor slab and the roof are
        // different classes.
        Muro* losa = std::string(c.origen) == "SUELO"
                         ? static_cast<Muro*>(anadirMuro<ParedContactoTerreno>("LOSA_" + std::to_string(i)))
                         : static_cast<Muro*>(anadirMuro<ParedExterior>("LOSA_" + std::to_string(i)));
        ++i;
        losa->ponTexto("Origen", c.origen);
        losa->calcularCoordenadas();
        ASSERT_EQ(losa->dameNumeroVertices(), 4);
        EXPECT_NEAR(losa->calcularPerimetroExpuesto(), c.esperado, 1e-4);
        // One question for each edge, also in the cases where an adiabatic partition decides the
        // result.
        ASSERT_EQ(preguntados.size(), 4u);
        // The points are looked up in any order, because a floor runs round its outline in the
        // opposite direction to a ceiling.
        for (const auto& [x, y] : fuera) {
            bool esta = false;
            for (const auto& [px, py] : preguntados)
                if (std::fabs(px - x) < 1e-4f && std::fabs(py - y) < 1e-4f) esta = true;
            EXPECT_TRUE(esta) << x << ", " << y;
        }
        // The pointer must leave the space before the partition is destroyed at the end of the
        // round.
        espacio->paredes.clear();
        espacio->eliminarHijo(losa);
    }
}
