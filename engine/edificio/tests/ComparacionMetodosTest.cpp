// One steady box run through the building, by both calculation methods and with a Trombe
// wall: the outside held at 0 C (air and sky), no sun, no gains, the room held at 20 C by
// an ideal system.
#include "ConstruccionPrueba.h"

#include "engine/edificio/SimulacionIndirecta.h"
#include "engine/zonas/Zona.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

using namespace holva;

namespace {

constexpr double saltoTermico = 20.0;   // K, room at 20 C, outside at 0 C

// A text weather year with the air and the sky at 0 C every hour, no sun, a light wind.
std::string climaConstante() { return climaDiario("constante", 0.0); }

// The box with a Trombe wall of its walls' construction behind a single glazing in place
// of its south wall.
std::string conMuroTrombe(const std::string& caja) {
    const std::string sur = "    \"Sur\" = EXTERIOR-WALL\n      CONSTRUCTION = \"CFachada\"\n      LOCATION = SPACE-V1\n";
    const std::string trombe = "    \"Trombe\" = TROMBE-WALL\n      LOCATION = SPACE-V1\n      GLASS-TYPE = \"VT\"\n"
                               "      CONSTRUCTION = \"CFachada\"\n      ABSORPTANCE = 0.9\n";
    const std::string vidrio = "\"VT\" = GLASS-TYPE\n  TYPE = SHADING-COEF\n  SHADING-COEF = 0.95\n"
                               "  GLASS-CONDUCTANCE = 5.0\n  ..\n\"P01\" = FLOOR\n";
    return cambiar(cambiar(caja, sur, trombe), "\"P01\" = FLOOR\n", vidrio);
}

// What the weighting factors give for the last hour of January: the heat the system gives
// the room (W), the outdoor air it heats (m3/s) at the run's rho cp (J/m3K), and the
// conductance of the envelope between the outside air and the room air through the
// outside films and hc alone inside (W/K): the faces, all alike, exchange no radiation.
struct Indirecta {
    double carga = 0, caudal = 0, roCp = 0, ua = 0;
    double puentes = 0;   // W/K, psi L of the linear bridges the zone's exterior elements carry
};

double puentesExteriores(const std::vector<Elemento*>& elementos) {
    double b = 0;
    for (const Elemento* e : elementos)
        if (e->dameCodigoCara(0) >= 0 || e->dameCodigoCara(1) >= 0) b += e->dameCoeficientePuentes();
    return b;
}

Indirecta porFactores(const std::string& texto, const ValoresPorDefecto& defectos) {
    ConstruccionPrueba p(texto, "INDIRECTO", climaConstante(), defectos);
    p.edificio->simular(nullptr, "");
    const Zona& z = *p.edificio->dameZona(0);
    const int ultima = p.global->dameNumHoras() - 1;
    Indirecta r;
    r.carga = -z.dameCargaSistema(ultima);
    r.caudal = p.edificio->dameSimulacionIndirecta()->dameCaudales()[0].exterior()[size_t(ultima)];
    r.roCp = p.global->dameRoCp(0.0f);
    const float he = defectos.hcExt + defectos.hrExt;
    for (const Elemento* e : z.dameElementos()) {
        float ua = 0;
        e->dameUAConSuperficies(ua, he, defectos.hcInt);
        r.ua += ua;
    }
    r.puentes = puentesExteriores(z.dameElementos());
    return r;
}

// The same room by the direct method: the sensible load of the zone's last result line (W);
// the bridges' psi L its exterior elements carry (W/K).
double porPasos(const std::string& texto, const ValoresPorDefecto& defectos, double* puentes = nullptr) {
    ConstruccionPrueba p(texto, "DIRECTO", climaConstante(), defectos);
    if (puentes) *puentes = puentesExteriores(p.edificio->dameZonasZonales().at(0)->elements());
    testing::internal::CaptureStdout();
    p.edificio->simular(nullptr, "");
    testing::internal::GetCapturedStdout();
    std::ifstream in(std::string(ZENDA_TEST_TMP) + "/instalacion/res/E001.txt");
    std::string linea, ultima;
    while (std::getline(in, linea)) ultima = linea;
    float hora = 0, horaDia = 0, aire = 0, sensible = 0;
    EXPECT_EQ(std::sscanf(ultima.c_str(), "%f %f %f %f", &hora, &horaDia, &aire, &sensible), 4) << ultima;
    EXPECT_NEAR(aire, 20.0f, 1e-3f);
    return sensible;
}

}  // namespace

// Both methods reach U A dT plus their outdoor air, and the same load within 2 %, with the
// inside radiation or without it, with outdoor air or without it; with a window, whose
// colder face the others radiate to, the same load within 2 %. Both methods heat the net
// volume of air (2.7 m per m2 of floor) at the run's rho cp: the direct method once heated
// 3 m of sea-level air whatever the room and the site. The defaults' linear bridges are set
// to 0 (they have a test of their own below).
TEST(ComparacionMetodos, CajaEstacionaria) {
    const std::string caja = leerFicheroTexto(std::string(ZENDA_TEST_DATA) + "/caja.inp");
    const std::string ventilada = cambiar(caja, "AIR-CHANGES/HR = 0", "AIR-CHANGES/HR = 1");
    const std::string conVentana = conVentanaSur(caja);
    struct Caso {
        const char* nombre;
        const std::string& texto;
        float hrInt;
        double renovaciones;   // 1/h
        bool carasIguales;     // all faces alike: no radiation between them, U A dT holds
    };
    const Caso casos[] = {
        {"hr instalado", caja, defectosInstalados().hrInt, 0.0, true},
        {"sin radiacion interior", caja, 0.0f, 0.0, true},
        {"hr instalado y 1 renovacion", ventilada, defectosInstalados().hrInt, 1.0, true},
        {"hr instalado y una ventana", conVentana, defectosInstalados().hrInt, 0.0, false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        ValoresPorDefecto defectos = defectosInstalados();
        defectos.hrInt = c.hrInt;
        std::fill(defectos.ttl.begin(), defectos.ttl.end(), 0.0f);
        const Indirecta indirecta = porFactores(c.texto, defectos);
        const double directa = porPasos(c.texto, defectos);
        const double aire = indirecta.caudal * indirecta.roCp;   // W/K
        EXPECT_NEAR(aire, c.renovaciones * 20.0 * 2.7 / 3600.0 * indirecta.roCp, 1e-3 * indirecta.roCp);
        if (c.carasIguales) {
            EXPECT_NEAR(indirecta.carga, (indirecta.ua + aire) * saltoTermico, 5e-3 * indirecta.carga);
            EXPECT_NEAR(directa, (indirecta.ua + aire) * saltoTermico, 5e-3 * directa);
        }
        EXPECT_NEAR(directa, indirecta.carga, 0.02 * indirecta.carga);
    }
}

// With the installed defaults' linear bridges (edges of the box, the window's edges, four
// pillars of the room's height) both methods carry the same psi L on the same elements.
// A bridge is a conductance without mass between the outside and the room's air: each
// method's load grows by psi L dT over its own run without bridges, to U A dT + psi L dT
// when the faces are all alike. The direct method once added nothing; the weighting-factor
// method weighed the bridges' flux as the faces' conduction, part of it as radiation that
// the walls took and lost outwards, and added only 89 % of psi L dT.
TEST(ComparacionMetodos, PuentesLinealesEstacionarios) {
    const std::string caja = leerFicheroTexto(std::string(ZENDA_TEST_DATA) + "/caja.inp");
    const std::string conPilares = cambiar(caja, "    FLOOR-WEIGHT = 0\n", "    FLOOR-WEIGHT = 0\n    PILLARS-NUMBER = 4\n");
    const struct Caso {
        const char* nombre;
        std::string texto;
        bool carasIguales;
    } casos[] = {
        {"caja", caja, true},
        {"caja con cuatro pilares", conPilares, true},
        {"caja con una ventana", conVentanaSur(caja), false},
    };
    ValoresPorDefecto sin = defectosInstalados();
    std::fill(sin.ttl.begin(), sin.ttl.end(), 0.0f);
    std::vector<double> puentesCaso;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        const Indirecta indirecta = porFactores(c.texto, defectosInstalados());
        const Indirecta indirectaSin = porFactores(c.texto, sin);
        double puentes = 0, ningunoDirecto = -1;
        const double directa = porPasos(c.texto, defectosInstalados(), &puentes);
        const double directaSin = porPasos(c.texto, sin, &ningunoDirecto);
        const double salto = puentes * saltoTermico;
        std::printf("%-24s psi L %.3f W/K: factores %.1f W (sin puentes %.1f), directo %.1f W (sin puentes %.1f)\n",
                    c.nombre, puentes, indirecta.carga, indirectaSin.carga, directa, directaSin);
        puentesCaso.push_back(puentes);
        EXPECT_GT(puentes, 5.0);
        EXPECT_NEAR(puentes, indirecta.puentes, 1e-5 * puentes);
        EXPECT_EQ(ningunoDirecto, 0.0);
        EXPECT_NEAR(directa - directaSin, salto, 1e-2 * salto);
        EXPECT_NEAR(indirecta.carga - indirectaSin.carga, salto, 5e-3 * salto);
        if (c.carasIguales) {
            EXPECT_NEAR(directa, (indirecta.ua + puentes) * saltoTermico, 5e-3 * directa);
            EXPECT_NEAR(indirecta.carga, (indirecta.ua + puentes) * saltoTermico, 5e-3 * indirecta.carga);
        }
    }
    // Four pillars 3 m high of the defaults' 0.85 W/mK; the window's 7.2 m of frame of 0.25 W/mK.
    ASSERT_EQ(puentesCaso.size(), 3u);
    EXPECT_NEAR(puentesCaso[1] - puentesCaso[0], 4 * 3 * 0.85, 1e-3);
    EXPECT_NEAR(puentesCaso[2] - puentesCaso[0], 7.2 * 0.25, 1e-3);
}

// The weighting-factor method in the other ways its zone meets the bridges, each against
// its own run without them: the room held at 20 C off the reference temperature of its
// loads (25 C), where the room-air coefficients carry the bridges; the standard factors of
// a floor weight; a Trombe wall, whose bridges go hour by hour. Each adds psi L dT.
TEST(ComparacionMetodos, PuentesEstacionariosPorFactores) {
    const std::string caja = leerFicheroTexto(std::string(ZENDA_TEST_DATA) + "/caja.inp");
    const std::string referencia25 = cambiar(caja, "  TEMPERATURE = 20\n", "  TEMPERATURE = 25\n");
    auto tipo = [](const std::string& texto) { return cambiar(texto, "FLOOR-WEIGHT = 0", "FLOOR-WEIGHT = 150"); };
    const struct Caso {
        const char* nombre;
        std::string texto;
    } casos[] = {
        {"factores propios, referencia 25 C", referencia25},
        {"factores tipo", tipo(caja)},
        {"factores tipo, referencia 25 C", tipo(referencia25)},
        {"factores tipo con una ventana", tipo(conVentanaSur(caja))},
        {"muro Trombe", conMuroTrombe(caja)},
    };
    ValoresPorDefecto sin = defectosInstalados();
    std::fill(sin.ttl.begin(), sin.ttl.end(), 0.0f);
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        const Indirecta indirecta = porFactores(c.texto, defectosInstalados());
        const Indirecta indirectaSin = porFactores(c.texto, sin);
        const double salto = indirecta.puentes * saltoTermico;
        std::printf("%-36s psi L %.3f W/K: factores %.1f W (sin puentes %.1f)\n", c.nombre, indirecta.puentes,
                    indirecta.carga, indirectaSin.carga);
        EXPECT_GT(indirecta.puentes, 5.0);
        EXPECT_NEAR(indirecta.carga - indirectaSin.carga, salto, 5e-3 * salto);
    }
}

// The box with a Trombe wall in place of its south wall, its vents shut (no occupants), no
// sun: the run goes hour by hour from the first hour and settles. The glazed cavity in
// front of the wall adds resistance, so the box loses less than with the bare wall in its
// place; a single glazing and its cavity's films add far less resistance than the
// insulated wall, so more than with half that wall.
TEST(ComparacionMetodos, CajaConMuroTrombe) {
    const std::string caja = leerFicheroTexto(std::string(ZENDA_TEST_DATA) + "/caja.inp");
    ValoresPorDefecto defectos = defectosInstalados();
    std::fill(defectos.ttl.begin(), defectos.ttl.end(), 0.0f);
    ConstruccionPrueba p(conMuroTrombe(caja), "INDIRECTO", climaConstante(), defectos);
    p.edificio->simular(nullptr, "");
    const Zona& z = *p.edificio->dameZona(0);
    const float he = defectos.hcExt + defectos.hrExt;
    double uaResto = 0, uaMuro = 0;
    for (const Elemento* e : z.dameElementos()) {
        float ua = 0;
        e->dameUAConSuperficies(ua, he, defectos.hcInt);
        (e->esTrombe ? uaMuro : uaResto) += ua;
    }
    ASSERT_GT(uaMuro, 0.0);
    const int ultima = p.global->dameNumHoras() - 1;
    const double carga = -z.dameCargaSistema(ultima);
    EXPECT_GT(carga, (uaResto + 0.5 * uaMuro) * saltoTermico);
    EXPECT_LT(carga, (uaResto + uaMuro) * saltoTermico);
    EXPECT_NEAR(-z.dameCargaSistema(ultima - 24), carga, 1e-3 * carga);
}
