#include "engine/nucleo/FinCalculo.h"
#include "engine/resultados/PostproNBE.h"
#include "PruebasResultados.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <limits>
#include <sstream>
#include <vector>

namespace holva {

namespace {

using Flujos = std::array<float, 10>;

// Heating hour: S = -2.625; cooling hour: S = 6; a free-running hour gets its own flows.
const Flujos calor = {-2.0f, -0.25f, -1.0f, 0.0f, 0.0f, 0.0f, 0.5f, 0.0f, 0.25f, -0.125f};
const Flujos frio = {0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 6.5f, 0.0f, -0.5f, 0.0f, 0.0f};
const Flujos libreFrio = {-1.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f};
const Flujos libreCalor = {1.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f};

std::string lineaHora(int t, int sistema, const Flujos& f) {
    char linea[400];
    std::snprintf(linea, sizeof linea, "\n%d %d %d %f %f %f %f %f %f %f %f %f %f %f %f %f", t, 1, sistema,
                  double(f[0]), double(f[1]), double(f[2]), double(f[3]), double(f[4]), double(f[5]), double(f[6]),
                  double(f[7]), double(f[8]), double(f[9]), 1200.0, 0.001, 0.5);
    return linea;
}

// The year of zone Z2 (heating months 1, 2, 5, 12; cooling months 5 to 9):
// January: one free-running day, then heating; February heating; May half heating, then
// cooling, free running on its last day; June, July cooling; August free running only;
// September cooling after a first day of heating flows (not counted); other months free.
std::string ficheroZ2() {
    std::string texto = "Z2 Area: 10.000000 m2";
    for (int t = 0; t < 8760; ++t) {
        int hora, dia, mes;
        Global2::descomponerHora(t, hora, dia, mes);
        int sistema = 1;
        Flujos f = libreCalor;
        switch (mes) {
            case 0: if (dia == 0) { sistema = 0; f = libreFrio; } else f = calor; break;
            case 1: case 11: f = calor; break;
            case 4: if (dia < 15) f = calor; else if (dia < 30) f = frio; else { sistema = 0; f = libreCalor; } break;
            case 5: case 6: f = frio; break;
            case 7: sistema = 0; f = frio; break;
            case 8: f = dia == 0 ? calor : frio; break;
            default: sistema = 0; break;
        }
        texto += lineaHora(t, sistema, f);
    }
    return texto;
}

ElementoResultados elemento(const std::string& nombre, const std::string& tipo, int categoria, float area,
                            float flujoZona, float flujosVentana, bool entreZonas = false) {
    ElementoResultados e;
    e.nombre = nombre;
    e.tipo = tipo;
    e.categoria = categoria;
    e.area = area;
    e.entreZonas = entreZonas;
    e.ambasHabitables = entreZonas;
    e.flujoZona.serie = serieConstante(flujoZona);
    e.flujosVentana.serie = serieConstante(flujosVentana);
    return e;
}

ZonaResultados zona(const std::string& nombre, int planta, float area, float multiplicador) {
    ZonaResultados z;
    z.nombre = nombre;
    z.planta = planta;
    z.area = area;
    z.multiplicador = multiplicador;
    return z;
}

// Floor P00 holds only an uninhabited zone; P01 a reported zone with elements, a
// multiplied zone and a zone whose hour file has one hour line only.
EdificioResultados edificioPrueba() {
    EdificioResultados e;
    e.plantas = {"P00", "P01"};
    ZonaResultados z1 = zona("Z1", 0, 30.0f, 1.0f);
    z1.habitable = z1.acondicionada = false;
    ZonaResultados z2 = zona("Z2", 1, 10.0f, 2.0f);
    z2.elementos = {
        elemento("M1", "muro", 0, 5.0f, -4.0f, 0.0f),
        elemento("V1", "window", 4, 2.0f, -1.0f, 1.0f),
        elemento("P1", "muro", 1, 8.0f, 7.0f, 0.0f, true),
        elemento("VI", "window", 1, 2.0f, 9.0f, 3.0f, true),
        elemento("S1", "suelo", 3, 10.0f, -2.0f, 0.0f),
        elemento("C1", "cubierta", 2, 10.0f, -1.0f, 0.0f),
    };
    ZonaResultados z3 = zona("Z3", 1, 50.0f, 1.0f);
    z3.multiplicado = true;
    ZonaResultados z4 = zona("Z4", 1, 20.0f, 1.0f);
    e.zonas = {z1, z2, z3, z4};
    return e;
}

const char* const periodos = "HEATING-PERIOD = ( 1, 2, 5, 12 )\nCOOLING-PERIOD = ( 5, 6, 7, 8, 9 )\n";

// Writes the zone hour files into the test's folder and runs the post-processing.
std::string procesar(const EdificioResultados& edificio, const std::string& modo = "DEMANDA",
                     std::array<float, 13>* cal = nullptr) {
    const std::string carpeta = std::string(ZENDA_TEST_TMP);
    escribirFicheroPrueba(carpeta + "/E001.txt", "Z1 Area: 30.000000 m2" + lineaHora(0, 0, libreFrio));
    escribirFicheroPrueba(carpeta + "/E002.txt", ficheroZ2());
    escribirFicheroPrueba(carpeta + "/E004.txt", "Z4 Area: 20.000000 m2" + lineaHora(0, 1, {-3.0f}));
    Global2 g(rutaPrueba("Error.log"));
    leerContexto(g, periodos);
    g.ponModoPrograma(modo);
    std::string nombre = rutaPrueba("newBDL.inp");
    PostproNBE p(nombre, edificio, g, {carpeta, -1200.0f, 1500.0f});
    p.procesar();
    if (cal) *cal = p.dameCalefaccionEdificio();
    return nombre;
}

}  // namespace

// The engine result file of the test building, byte for byte.
TEST(PostproNBE, FicheroDeResultados) {
    const std::string ruta = procesar(edificioPrueba());
    EXPECT_EQ(ruta, rutaPrueba("newBDL.res"));
    EXPECT_EQ(leerFicheroPrueba(ruta), leerFicheroPrueba(std::string(ZENDA_TEST_DATA) + "/newBDL.res"));
}

// Hour lines in other forms the C library reads as the same numbers (blanks and tabs,
// plus signs, exponents, carriage returns, no trailing columns) give the same result file.
TEST(PostproNBE, FormasDeLosNumerosDeUnaHora) {
    const std::string ruta = procesar(edificioPrueba());
    const std::string esperado = leerFicheroPrueba(ruta);
    std::string otro;
    std::istringstream lineas(ficheroZ2());
    std::string linea;
    std::getline(lineas, linea);
    otro = linea;
    for (int k = 0; std::getline(lineas, linea); ++k) {
        std::istringstream campos(linea);
        int t = 0, v = 0, s = 0;
        float f[10];
        campos >> t >> v >> s;
        for (float& x : f) campos >> x;
        char texto[400];
        int n = std::snprintf(texto, sizeof texto, k % 2 ? "\n \t%+d %d\t%d" : "\n%d  %+d %d", t, v, s);
        for (float x : f) n += std::snprintf(texto + n, sizeof texto - size_t(n), k % 3 ? " %+.9e" : "\t%.7f", double(x));
        otro += texto;
        if (k % 5 == 0) otro += "\r";
    }
    const std::string carpeta = std::string(ZENDA_TEST_TMP);
    escribirFicheroPrueba(carpeta + "/E001.txt", "Z1 Area: 30.000000 m2" + lineaHora(0, 0, libreFrio));
    escribirFicheroPrueba(carpeta + "/E002.txt", otro);
    escribirFicheroPrueba(carpeta + "/E004.txt", "Z4 Area: 20.000000 m2" + lineaHora(0, 1, {-3.0f}));
    Global2 g(rutaPrueba("Error.log"));
    leerContexto(g, periodos);
    g.ponModoPrograma("DEMANDA");
    std::string nombre = rutaPrueba("formas.inp");
    const EdificioResultados edificio = edificioPrueba();
    {
        PostproNBE p(nombre, edificio, g, {carpeta, -1200.0f, 1500.0f});
        p.procesar();
    }
    EXPECT_EQ(leerFicheroPrueba(nombre), esperado);
}

// The demand figures against the hour files worked out by hand.
TEST(PostproNBE, DemandaMensualYAnual) {
    std::array<float, 13> cal{};
    const auto l = lineasTexto(leerFicheroPrueba(procesar(edificioPrueba(), "DEMANDA", &cal)));
    // Monthly heating of Z2: January takes its free day whole (-1890 - 24); May is
    // shared 945 : 2160 and stays above -1200, so it is 0.
    const double z2Cal[12] = {-1914, -1764, 0, 0, 0, 0, 0, 0, 0, 0, 0, -1953};
    const double z2Ref[12] = {0, 0, 0, 0, 2160 + 24 * 2160.0 / 3105, 4320, 4464, 0, 4176, 0, 0, 0};
    // Z4 repeats its only hour (-3, system on) the whole year.
    const double z4Cal[12] = {-2232, -2016, 0, 0, -2232, 0, 0, 0, 0, 0, 0, -2232};
    const double area = 2 * 10 + 20;
    auto buscar = [&](const std::string& texto) {
        for (size_t i = 0; i < l.size(); ++i)
            if (l[i] == texto) return i;
        ADD_FAILURE() << texto;
        return size_t(0);
    };
    const size_t mensualZonas = buscar("Calefacci\xF3n mensual por zonas");
    const size_t frioZonas = buscar("Refrigeraci\xF3n mensual por zonas");
    const size_t edificio = buscar("Calefacci\xF3n mensual");
    const auto calZ2 = numerosLinea(l[mensualZonas + 1]), calZ4 = numerosLinea(l[mensualZonas + 2]);
    const auto refZ2 = numerosLinea(l[frioZonas + 1]);
    const auto calEdificio = numerosLinea(l[edificio + 1]);
    ASSERT_EQ(calZ2.size(), 12u);
    ASSERT_EQ(calEdificio.size(), 12u);
    for (size_t m = 0; m < 12; ++m) {
        SCOPED_TRACE(m);
        EXPECT_NEAR(calZ2[m], z2Cal[m] * 0.001, 1e-5);
        EXPECT_NEAR(refZ2[m], z2Ref[m] * 0.001, 1e-5);
        EXPECT_NEAR(calZ4[m], z4Cal[m] * 0.001, 1e-5);
        EXPECT_NEAR(calEdificio[m], (2 * 10 * z2Cal[m] + 20 * z4Cal[m]) * 0.001 / area, 1e-5);
        EXPECT_NEAR(cal[m + 1], 2 * 10 * z2Cal[m] + 20 * z4Cal[m], 0.05);
    }
    size_t fila = mensualZonas - 2;
    ASSERT_EQ(l[fila].rfind("TOTAL, 40.000000, ", 0), 0u);
    const auto total = numerosLinea(l[fila]);
    ASSERT_EQ(total.size(), 3u);
    double anual = 0;
    for (size_t m = 0; m < 12; ++m) anual += 2 * 10 * z2Cal[m] + 20 * z4Cal[m];
    EXPECT_NEAR(total[1], anual * 0.001 / area, 1e-5);
}

// The component balance keeps the energy: the net of the ten slots is the month total
// before the minimums (May's heating share included), and interior windows count once.
TEST(PostproNBE, BalanceConserva) {
    const auto l = lineasTexto(leerFicheroPrueba(procesar(edificioPrueba())));
    size_t zona = 0;
    while (zona < l.size() && l[zona] != "Zona 2, Z2") ++zona;
    ASSERT_LT(zona + 20, l.size());
    const auto total = numerosLinea(l[zona + 11]);
    ASSERT_EQ(l[zona + 11].rfind("TOTAL, ", 0), 0u);
    const double mayoCal = -945 + 24 * 945.0 / 3105;
    const double mayoRef = 2160 + 24 * 2160.0 / 3105;
    EXPECT_NEAR(total[2], (-1914 - 1764 + mayoCal - 1953) * 0.001, 1e-5);
    EXPECT_NEAR(total[5], (mayoRef + 4320 + 4464 + 4176) * 0.001, 1e-5);
    // Elements: M1, C1, S1 (P1 is not counted), then V1 and VI.
    EXPECT_EQ(l[zona + 13], "Numero de Componentes");
    EXPECT_EQ(l[zona + 14], "5");
    const char* orden[5] = {"M1", "C1", "S1", "V1", "VI"};
    for (size_t i = 0; i < 5; ++i) EXPECT_EQ(l[zona + 16 + i].substr(0, 2), orden[i]);
    const auto v1 = numerosLinea(l[zona + 19]);
    const auto vi = numerosLinea(l[zona + 20]);
    EXPECT_NEAR(v1[0], -v1[1], 1e-6);
    EXPECT_NEAR(vi[0], 3 * v1[0], 1e-6);
    EXPECT_NEAR(vi[1], 0.0, 1e-9);
}

// Regulation-check runs delete every zone's hour file; other runs keep them. A zone that
// wrote no file (Z3's is missing) is no error.
TEST(PostproNBE, BorradoDeFicherosDeZona) {
    const std::string carpeta = std::string(ZENDA_TEST_TMP);
    procesar(edificioPrueba());
    EXPECT_FALSE(leerFicheroPrueba(carpeta + "/E002.txt").empty());
    testing::internal::CaptureStdout();
    procesar(edificioPrueba(), "ZENDA");
    EXPECT_EQ(testing::internal::GetCapturedStdout().find("Error"), std::string::npos);
    for (const char* f : {"/E001.txt", "/E002.txt", "/E004.txt"}) {
        SCOPED_TRACE(f);
        EXPECT_EQ(std::fopen((carpeta + f).c_str(), "r"), nullptr);
    }
}

// The hour lines a zone keeps as it writes its file give the result file that reading the
// file back gives: loads of every size and sign, ties of the seventh decimal, values the
// text rounds to zero, values beyond the text's exact range and ones that are not finite.
TEST(PostproNBE, LineasGuardadasComoFichero) {
    constexpr float inf = std::numeric_limits<float>::infinity();
    struct Caso {
        const char* nombre;
        float (*flujo)(int t, int k);
    };
    const Caso casos[] = {
        {"horas del edificio de prueba", [](int t, int k) { return t % 5 == 0 ? 0.0f : (k < 4 ? -1.5f : 2.25f); }},
        {"decimales", [](int t, int k) { return float(t % 97 - 48) * 0.0123457f + float(k) / 7.0f; }},
        {"septimo decimal", [](int t, int k) { return float(t % 256 - 128) / 128.0f * 1e-4f + float(k - 5) * 5e-7f; }},
        {"casi cero", [](int t, int k) { return float((t + k) % 11 - 5) * 1e-7f; }},
        {"grandes", [](int t, int k) { return float(t % 3 - 1) * 3.7e12f + float(k) * 1e9f; }},
        {"no finitos", [](int t, int k) { return t % 1000 == 7 && k == 2 ? (t % 2 ? inf : -inf) : float(k - 4); }},
        {"nan", [](int t, int k) { return t == 4000 && k == 5 ? std::nanf("") : float(k) - 4.5f; }},
    };
    const std::string carpeta = std::string(ZENDA_TEST_TMP);
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        std::vector<HoraZona> horas(8760);
        std::string fichero = "Z2 Area: 10.000000 m2";
        LineaHoraZona linea;
        for (int t = 0; t < 8760; ++t) {
            std::array<float, 10> flujos{};
            for (int k = 0; k < 10; ++k) flujos[size_t(k)] = c.flujo(t, k);
            horas[size_t(t)] = linea.componer(t, 1, t % 3 != 0, flujos, 1200.0f, 0.001f, 0.5f);
            fichero.append(linea.texto(), linea.longitud());
            // A zone that writes no file keeps the same lines, bit for bit.
            const HoraZona sinTexto = LineaHoraZona::leida(t, t % 3 != 0, flujos);
            ASSERT_EQ(std::memcmp(sinTexto.flujos.data(), horas[size_t(t)].flujos.data(), sizeof flujos), 0) << t;
            ASSERT_EQ(sinTexto.sistema, horas[size_t(t)].sistema);
        }
        auto resultado = [&](bool guardadas) {
            EdificioResultados edificio = edificioPrueba();
            if (guardadas) edificio.zonas[1].horas = horas;
            escribirFicheroPrueba(carpeta + "/E002.txt", guardadas ? std::string("Z2 Area: 10.000000 m2") : fichero);
            escribirFicheroPrueba(carpeta + "/E004.txt", "Z4 Area: 20.000000 m2" + lineaHora(0, 1, {-3.0f}));
            Global2 g(rutaPrueba("Error.log"));
            leerContexto(g, periodos);
            g.ponModoPrograma("DEMANDA");
            std::string nombre = rutaPrueba(guardadas ? "guardadas.inp" : "fichero.inp");
            PostproNBE(nombre, edificio, g, {carpeta, -1200.0f, 1500.0f}).procesar();
            return leerFicheroPrueba(nombre);
        };
        EXPECT_EQ(resultado(true), resultado(false));
    }
}

// A building without reported zones ends the run with exit code 3.
TEST(PostproNBE, SinEspaciosHabitables) {
    EdificioResultados e = edificioPrueba();
    for (auto& z : e.zonas) z.acondicionada = false;
    try {
        procesar(e);
        FAIL() << "sin error";
    } catch (const FinCalculo& f) {
        EXPECT_EQ(f.dameCodigo(), 3);
        EXPECT_EQ(std::string(f.what()), "No existen espacios habitables en el edificio");
    }
}

}  // namespace holva
