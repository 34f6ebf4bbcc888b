// Angle-dependent radiative properties: angle tables, grids of sampling directions,
// random draws and absorptance.
#include "engine/exterior/PropRadVariables.h"

#include "engine/nucleo/FinCalculo.h"

#include "common/Directorios.h"
#include "common/PoliArea.h"
#include "platform/Aleatorio.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>

namespace holva {

namespace {

// A folder table in `base` whose LIB folder is `lib`.
std::unique_ptr<Directorios> directoriosEn(const std::string& base, const std::string& lib) {
    std::filesystem::create_directories(base);
    std::ofstream(base + "/config.ini") << "LIB = \"" << lib << "/\"\n";
    OpcionesDirectorios o = OpcionesDirectorios::motor();
    o.carpeta = base;
    o.cambiarCarpetaActual = false;
    o.avisarUsuario = false;
    return std::make_unique<Directorios>(o);
}

// A folder table whose LIB folder holds the fixtures.
const Directorios& directorios() {
    static std::unique_ptr<Directorios> d = directoriosEn(std::string(ZENDA_TEST_TMP) + "/dirs", ZENDA_TEST_DATA);
    return *d;
}

std::unique_ptr<PropRadVariables> propiedades(float tra, float ref, Aleatorio& a, int puntos = 13,
                                              const std::string& tabla = "cuartos.bulb") {
    TablasAngulos tablas(directorios());
    return std::make_unique<PropRadVariables>(puntos, tabla, tabla, tra, ref, tablas, a);
}

std::pair<int, std::string> fin(const std::function<void()>& f) {
    try {
        f();
    } catch (const FinCalculo& e) {
        return {e.dameCodigo(), e.what()};
    }
    return {-1, ""};
}

}  // namespace

TEST(PropRadVariables, AjustarRejilla) {
    Aleatorio a;
    auto p = propiedades(0.0f, 0.5f, a);
    struct Caso { int puntos, esperado, n, m; };
    const Caso casos[] = {
        {13, 13, 2, 6},   // 3e^2+1 with e = 2
        {1, 1, 0, 0},     // three empty grids: the 5-kind wins the tie
        {17, 17, 2, 8},   // 4g^2+1
        {21, 21, 2, 10},  // 5o^2+1
        {100, 101, 5, 20},
        {30, 28, 3, 9},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.puntos);
        int puntos = c.puntos, n = -1, m = -1;
        p->ajustarRejilla(puntos, n, m);
        EXPECT_EQ(puntos, c.esperado);
        EXPECT_EQ(n, c.n);
        EXPECT_EQ(m, c.m);
        if (n > 0) {
            EXPECT_EQ(n * m + 1, puntos);
        }
    }
}

TEST(PropRadVariables, AngulosDeMuestra) {
    Aleatorio a;
    auto p = propiedades(0.0f, 0.5f, a);
    int puntos = 13;
    float polar = -1, azimut = -1;
    p->dameAngulosMuestra(0, puntos, polar, azimut);
    EXPECT_FLOAT_EQ(polar, 90.0f);
    EXPECT_FLOAT_EQ(azimut, 0.0f);
    // Grid 2 x 6: sample 8 is row 2, column 2; c = 5/13 lies between 30 and 45 degrees.
    p->dameAngulosMuestra(8, puntos, polar, azimut);
    EXPECT_FLOAT_EQ(azimut, 60.0f + 30.0f);
    EXPECT_NEAR(polar, 30.0 + (5.0 / 13.0 - 0.25) / 0.25 * 15.0, 1e-4);
    // The last sample (c = 0) takes the first row.
    p->dameAngulosMuestra(13, puntos, polar, azimut);
    EXPECT_FLOAT_EQ(polar, 0.0f);
    // The caller's grid, the count as given.
    p->dameAngulosMuestraRejilla(10, 5, 2, 5, polar, azimut);
    EXPECT_FLOAT_EQ(azimut, 4 * 72.0f);
    EXPECT_NEAR(polar, 45.0, 1e-4);
    auto nada = propiedades(0.0f, 0.0f, a);
    nada->dameAngulosMuestra(3, puntos, polar, azimut);
    EXPECT_FLOAT_EQ(polar, 0.0f);
    EXPECT_FLOAT_EQ(azimut, 0.0f);
}

TEST(PropRadVariables, Absortancia) {
    Aleatorio a;
    struct Caso { float tra, ref, absortancia; bool tablaT, tablaR; };
    const Caso casos[] = {
        {0.0f, 0.3f, 0.7f, false, true},
        {0.6f, 0.1f, 0.3f, true, true},
        {0.0f, 0.0f, 1.0f, false, false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(testing::Message() << c.tra << " " << c.ref);
        auto p = propiedades(c.tra, c.ref, a);
        EXPECT_FLOAT_EQ(p->dameAbsortancia(), c.absortancia);
        EXPECT_EQ(p->tieneTablaTransmitancia(), c.tablaT);
        EXPECT_EQ(p->tieneTablaReflectancia(), c.tablaR);
        EXPECT_FLOAT_EQ(p->dameReflectanciaAngular(0.3f), c.ref);
        EXPECT_FLOAT_EQ(p->dameTransmitanciaAngular(0.9f), c.tra);
    }
}

// Draws follow the table: a quarter of the polar angles below 30 degrees, half below 45.
TEST(PropRadVariables, SorteosSiguenLaTabla) {
    Aleatorio a(7);
    auto p = propiedades(0.0f, 0.5f, a);
    const int n = 20000;
    int bajo30 = 0, bajo45 = 0;
    double azimutMedio = 0.0;
    for (int i = 0; i < n; ++i) {
        Rayo r{{0, 0, 0}, {0, 0, 1}};
        ASSERT_EQ(p->sortearReflexion(1, r), 1);   // no absorption threshold: always on
        EXPECT_NEAR(r.direccion.modulo(), 1.0, 1e-6);
        const double polar = std::acos(r.direccion.z) * 180.0 / M_PI;
        bajo30 += polar < 29.9;
        bajo45 += polar < 44.9;
        float pol, az;
        p->sortearAngulos(pol, az);
        azimutMedio += az / n;
    }
    EXPECT_NEAR(double(bajo30) / n, 0.25, 0.02);
    EXPECT_NEAR(double(bajo45) / n, 0.50, 0.02);
    EXPECT_NEAR(azimutMedio, 180.0, 5.0);
    Rayo r{{0, 0, 0}, {0, 0, 1}};
    EXPECT_EQ(p->sortearReflexion(0, r), 1);
    EXPECT_FLOAT_EQ(r.direccion.z, 1.0f);   // other kinds leave the ray
}

// Diffuse directions are cosine-weighted about the owner surface's normal.
TEST(PropRadVariables, DireccionDifusa) {
    Aleatorio a(3);
    auto p = propiedades(0.0f, 0.5f, a);
    Vector3 d;
    EXPECT_EQ(fin([&] { p->dameDireccionDifusa(d); }), std::make_pair(3, std::string("vecDif!=NULL")));
    PLinea l(4);
    l.ponPunto(0, 0, 0, 0), l.ponPunto(1, 0, 0, 1), l.ponPunto(2, 0, 1, 1), l.ponPunto(3, 0, 1, 0);   // a wall in the plane x = 0
    PoliArea pared(1, CriterioGeometria::motor());
    pared.ponContorno(0, &l);
    pared.calcularPlano();
    p->ponSuperficie(&pared);
    Vector3 normal;
    pared.copiarNormal(normal);
    double cosenoMedio = 0.0;
    const int n = 20000;
    for (int i = 0; i < n; ++i) {
        ASSERT_TRUE(p->dameDireccionDifusa(d));
        const double c = d.productoEscalar(normal);
        ASSERT_GE(c, -1e-6);
        cosenoMedio += c / n;
    }
    EXPECT_NEAR(cosenoMedio, 2.0 / 3.0, 0.01);   // mean cosine of a Lambertian emitter
}

// A missing or broken table, or a name that leaves the LIB folder, ends the run.
TEST(PropRadVariables, TablasQueFaltan) {
    Aleatorio a;
    struct Caso { std::string fichero; bool fallo; };
    const Caso casos[] = {
        {"cuartos.bulb", false}, {"noexiste.bulb", true}, {"corta.bulb", true}, {"basura.bulb", true},
        {"../data/cuartos.bulb", true}, {"sub/cuartos.bulb", true}, {"sub\\cuartos.bulb", true}, {"", true},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.fichero);
        const auto r = fin([&] { propiedades(0.5f, 0.0f, a, 13, c.fichero); });
        EXPECT_EQ(r.first, c.fallo ? 3 : -1) << r.second;
    }
    // Without transmittance no transmittance table is read at all.
    EXPECT_EQ(fin([&] { propiedades(0.0f, 0.0f, a, 13, "noexiste.bulb"); }).first, -1);
}

// A building's catalogue reads a file once: a later surface naming it gets the first
// reading even when the file has changed since, and another file gets its own table.
TEST(TablasAngulos, CadaFicheroSeLeeUnaVez) {
    const std::string lib = std::string(ZENDA_TEST_TMP) + "/tablasLib";
    std::filesystem::create_directories(lib);
    auto escribir = [&](const std::string& nombre, const std::string& texto) { std::ofstream(lib + "/" + nombre) << texto; };
    escribir("a.bulb", "2\n0 0\n90 1\n");
    escribir("b.bulb", "2\n0 0\n60 1\n");
    const auto d = directoriosEn(std::string(ZENDA_TEST_TMP) + "/dirsTablas", lib);
    TablasAngulos tablas(*d);
    const auto primera = tablas.dame("a.bulb");
    escribir("a.bulb", "2\n0 0\n30 1\n");
    const auto segunda = tablas.dame("a.bulb");
    const auto otra = tablas.dame("b.bulb");
    EXPECT_EQ(primera, segunda);
    EXPECT_FLOAT_EQ(segunda->angulos.back(), 90.0f);
    EXPECT_FLOAT_EQ(otra->angulos.back(), 60.0f);
    EXPECT_EQ(fin([&] { tablas.dame("../a.bulb"); }).first, 3);
    EXPECT_EQ(fin([&] { tablas.dame("falta.bulb"); }).first, 3);
}

// Surfaces sharing a catalogue's table sample the same directions, bit for bit, as a
// surface that read the file on its own.
TEST(TablasAngulos, TablaCompartidaMuestreaIgual) {
    Aleatorio a;
    TablasAngulos tablas(directorios());
    const PropRadVariables primera(13, "cuartos.bulb", "cuartos.bulb", 0.0f, 0.5f, tablas, a);
    const PropRadVariables compartida(13, "cuartos.bulb", "cuartos.bulb", 0.0f, 0.5f, tablas, a);
    const auto sola = propiedades(0.0f, 0.5f, a);
    for (int k = 1; k <= 13; ++k) {
        SCOPED_TRACE(k);
        float polar[3], azimut[3];
        primera.dameAngulosMuestraRejilla(13, k, 2, 6, polar[0], azimut[0]);
        compartida.dameAngulosMuestraRejilla(13, k, 2, 6, polar[1], azimut[1]);
        sola->dameAngulosMuestraRejilla(13, k, 2, 6, polar[2], azimut[2]);
        for (int i : {1, 2}) {
            EXPECT_EQ(std::bit_cast<std::uint32_t>(polar[i]), std::bit_cast<std::uint32_t>(polar[0]));
            EXPECT_EQ(std::bit_cast<std::uint32_t>(azimut[i]), std::bit_cast<std::uint32_t>(azimut[0]));
        }
    }
}

TEST(PropRadVariables, Resultados) {
    Aleatorio a;
    auto p = propiedades(0.0f, 0.5f, a);
    p->reservarResultados(12, 3, 4, 49, 6);
    int puntos, n, m;
    p->dameRejilla(puntos, n, m);
    EXPECT_EQ(puntos, 12);
    EXPECT_EQ(n * m, 12);
    ASSERT_EQ(p->dameResultados()->directaPorSol.size(), 49u);
    EXPECT_EQ(p->dameResultados()->fraccionesSuperficie.size(), 6u);
    ResultadosTrazado r = *p->dameResultados();
    r.alcanzaCielo = 0.4f;
    r.directaPorSol[10] = 0.7f;
    p->guardarResultados(r);
    EXPECT_FLOAT_EQ(p->dameResultados()->alcanzaCielo, 0.4f);
    EXPECT_FLOAT_EQ(p->dameResultados()->directaPorSol[10], 0.7f);
}

}  // namespace holva
