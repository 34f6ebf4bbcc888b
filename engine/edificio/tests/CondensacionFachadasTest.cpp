// The façades of the installed construction catalogue through the engine's minimum
// requirements on the installed weather years: the Glaser profile of a brick façade lined
// inside with mineral wool in Burgos against a hand calculation, and the brick and block
// façades that meet every requirement of each climatic zone.
#include "engine/elementos/Muro1D.h"
#include "engine/edificio/EtapaMotor.h"
#include "engine/edificio/Tablas.h"
#include "engine/nucleo/Global2.h"
#include "engine/nucleo/ValoresPorDefecto.h"
#include "engine/numerico/CorrienteAire.h"
#include "engine/resultados/RequerimientosElemento.h"
#include "engine/resultados/RequerimientosMinimos.h"

#include "common/LeerBDL.h"
#include "common/prueba/CarpetaPruebas.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <fstream>
#include <map>

using namespace holva;

namespace {

const std::string kDatos = ZENDA_DATOS;
constexpr int kDias[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

// The catalogue with one exterior wall per closure named, each built of it, in a file of
// the test's own (one per closure: the tests of the program may run side by side).
std::string descripcionConMuros(const std::vector<std::string>& cerramientos) {
    std::string texto = leerBytesFichero(kDatos + "/Librerias/BDCATALOGO.BDC");
    for (size_t i = 0; i < cerramientos.size(); ++i) {
        const std::string c = "C" + std::to_string(i);
        texto += "\n\"" + c + "\" = CONSTRUCTION\n  TYPE = LAYERS\n  LAYERS = \"" + cerramientos[i] + "\"\n  ..\n";
        texto += "\"M" + std::to_string(i) + "\" = EXTERIOR-WALL\n  CONSTRUCTION = \"" + c + "\"\n  ..\n";
    }
    std::string fichero = cerramientos.front();
    std::replace_if(fichero.begin(), fichero.end(), [](char ch) { return !std::isalnum(static_cast<unsigned char>(ch)); }, '_');
    const std::string ruta = std::string(ZENDA_TEST_TMP) + "/" + fichero + ".inp";
    std::ofstream(ruta, std::ios::binary) << texto;
    return ruta;
}

// The monthly design conditions the engine takes from an installed weather year.
CondicionesMensuales condiciones(const std::string& clima) {
    return condicionesDeDiseno(kDatos + "/Meteo/" + clima, 8760);
}

// Saturation pressure over water and ice as the building code's hygrothermal appendix
// gives it (Magnus form), independent of the engine's psychrometrics.
double psatCodigo(double t) {
    return t >= 0 ? 610.5 * std::exp(17.269 * t / (237.3 + t)) : 610.5 * std::exp(21.875 * t / (265.5 + t));
}

struct Capa {
    double espesor, conductividad, mu;
};

// "Fachada LP con MW 8 cm y PYL", outside to inside, as the catalogue's tables give it.
const Capa kFachadaLP[] = {
    {0.015, 1.300, 10},    // cement or lime mortar d 1900
    {0.115, 0.567, 10},    // 1/2 pie perforated brick
    {0.015, 1.300, 10},    // cement or lime mortar d 1900
    {0.080, 0.031, 1},     // mineral wool 0.031
    {0.015, 0.250, 4},     // plasterboard d 825
};

// One closure as an exterior wall of a dwelling's zone, outside on face 0, with the run
// context its checks report to.
struct Banco {
    explicit Banco(const std::string& cerramiento)
        : defectos(ZENDA_DEFECTOS), lector(descripcionConMuros({cerramiento})),
          entorno{global, defectos, 24, 1, 3600.0f, false},
          muro(entorno, lector, "M0", {10.0f, 10.0f}, {0, codigoZona(0)}, false) {}

    // The minimum requirements of the climatic zone on the wall, with the design
    // conditions of `clima`.
    void comprobar(const std::string& zona, const CondicionesMensuales& c) {
        RequerimientosMinimos::Ajustes ajustes;
        {
            const Tablas tablas(zona, kDatos + "/Librerias/Tablas(VELM).dat", global);
            ajustes.limites.uMuro = tablas.maximaMuros;
            ajustes.limites.fRsiMinimo = tablas.fRsiMinimo;
        }
        ajustes.hext = defectos.hcExt + defectos.hrExt;
        ajustes.hint = defectos.hcInt + defectos.hrInt;
        RequerimientosElemento vista(muro, 0);
        ZonaRequerimientos z;
        z.claseHigrometria = 3;
        z.elementos = {&vista};
        const std::vector<ZonaRequerimientos> zonas{z};
        RequerimientosMinimos(global, zonas, ajustes).comprobar(c);
    }

    Global2 global;
    ValoresPorDefecto defectos;
    LeerBDL lector;
    EntornoElementos entorno;
    Muro1D muro;
};

// The kinds of requirement a closure fails in a climatic zone, on the zone's weather year.
std::vector<std::string> incumplimientos(const std::string& cerramiento, const std::string& zona) {
    Banco b(cerramiento);
    b.comprobar(zona, condiciones("zona" + zona + ".bin"));
    const char* tipos[] = {"TRANSMITANCIA", "CONDENSACIONES SUPERFICIALES", "CONDENSACIONES INTERSTICIALES"};
    std::vector<std::string> r;
    for (int k = 0; k < 3; ++k)
        if (!b.global.dameIncumplimientos(k).empty()) r.push_back(tipos[k]);
    return r;
}

}  // namespace

// Burgos (zone E1), a dwelling of hygrometry class 3 (55 % indoors): the façade of brick
// lined inside with 8 cm of mineral wool and plasterboard has its brick leaf (1.45 m of
// air-equivalent thickness with its mortars) on the cold side of an open insulation
// (0.14 m with the board). By hand: temperatures along the thermal resistances (Rse 0.04,
// Rsi 0.13), vapour pressure linear in the air-equivalent thickness; in January the plane
// behind the brick and its inner mortar, at 4.6 degC, would hold 1230 Pa against a
// saturation of 847 Pa: it condenses, fed from the room faster than the brick lets the
// vapour out. The engine's profile and monthly amounts agree with the hand calculation,
// the amount that gathers in the year does not dry out, and the wall fails on interstitial
// condensation while it meets the U limit and the surface factor of the zone.
TEST(CondensacionFachadas, FachadaLPConLanaMineralEnBurgos) {
    Banco b("Fachada LP con MW 8 cm y PYL");
    const Muro1D& muro = b.muro;
    const ValoresPorDefecto& defectos = b.defectos;
    const CondicionesMensuales c = condiciones("burgos.bin");
    // The weather year keeps the station's normals: January 3.1 degC and 86 %.
    EXPECT_NEAR(c.te[0], 3.1f, 0.15f);
    EXPECT_NEAR(c.hre[0], 86.0f, 3.0f);

    const double rse = 1.0 / (defectos.hcExt + defectos.hrExt), rsi = 1.0 / (defectos.hcInt + defectos.hrInt);
    double rTotal = rse + rsi;
    for (const Capa& k : kFachadaLP) rTotal += k.espesor / k.conductividad;
    EXPECT_NEAR(1.0 / rTotal, 0.33, 0.005);

    // Hand profile of each month: plane temperatures and vapour pressures.
    std::array<std::array<double, 6>, 12> t{}, pv{}, ps{};
    std::array<double, 6> x{};
    for (size_t j = 1; j < 6; ++j) x[j] = x[j - 1] + kFachadaLP[j - 1].espesor * kFachadaLP[j - 1].mu;
    for (size_t m = 0; m < 12; ++m) {
        const double te = c.te[m], ti = 20.0;
        const double pvE = c.hre[m] / 100.0 * psatCodigo(te), pvI = 0.55 * psatCodigo(ti);
        double r = rse;
        for (size_t j = 0; j < 6; ++j) {
            if (j > 0) r += kFachadaLP[j - 1].espesor / kFachadaLP[j - 1].conductividad;
            t[m][j] = te + (ti - te) * r / rTotal;
            pv[m][j] = pvE + (pvI - pvE) * x[j] / x[5];
            ps[m][j] = psatCodigo(t[m][j]);
        }
    }
    const auto enero = muro.calcularPerfilGlaser(c.te[0], 20.0f, c.hre[0], 55.0f, {});
    ASSERT_EQ(enero.posicion.size(), 6u);
    for (size_t j = 0; j < 6; ++j) {
        SCOPED_TRACE(j);
        EXPECT_NEAR(enero.posicion[j], x[j], 1e-4);
        EXPECT_NEAR(enero.temperatura[j], t[0][j], 0.01);
        EXPECT_NEAR(CorrienteAire::psat(enero.temperatura[j]), ps[0][j], 0.005 * ps[0][j]);
        EXPECT_EQ(enero.condensa[j], pv[0][j] > ps[0][j]);
    }
    EXPECT_NEAR(t[0][3], 4.6, 0.1);
    EXPECT_NEAR(pv[0][3], 1230, 15);
    EXPECT_NEAR(ps[0][3], 847, 5);
    EXPECT_TRUE(enero.condensa[3]);

    // By hand over the year, the plane behind the brick (plane 3) at saturation while it
    // holds water: vapour flow in from the room minus flow out through the brick, each
    // month, from October on while the plane condenses and until it would dry.
    std::array<double, 12> g{};
    for (size_t m = 0; m < 12; ++m) {
        const double p3 = ps[m][3];
        const double pvE = pv[m][0], pvI = pv[m][5];
        g[m] = ((pvI - p3) / (x[5] - x[3]) - (p3 - pvE) / x[3]) * kDias[m] * 2e-10 * 86400.0;
    }
    std::vector<float> positiva;
    std::array<float, 12> hri;
    hri.fill(55.0f);
    const std::vector<float> neta = muro.calcularCondensacionAnual(c.te, c.ti, c.hre, hri, &positiva);
    ASSERT_EQ(neta.size(), 5u);
    double positivaMano = 0.0;
    for (double v : g) positivaMano += std::max(v, 0.0);
    EXPECT_GT(positivaMano, 1.0);   // kg/m2 a year gather behind the brick
    // Planes 3 meets both the mortar (layer 2) and the wool (layer 3).
    EXPECT_NEAR(positiva[3], positivaMano, 0.02 * positivaMano);
    EXPECT_NEAR(positiva[2], positiva[3], 1e-4f);
    EXPECT_EQ(positiva[4], 0.0f);

    // The whole check of the zone: only the interstitial condensation fails.
    b.comprobar("E1", c);
    EXPECT_TRUE(b.global.dameIncumplimientos(0).empty());
    EXPECT_TRUE(b.global.dameIncumplimientos(1).empty());
    EXPECT_EQ(b.global.dameIncumplimientos(2), std::vector<std::string>{"M0"});
}

// Every climatic zone of the regulation on its zone's weather year, a dwelling (class 3):
// the brick fa�ade lined with wool behind a vapour barrier, the insulated ceramic block
// one, the concrete block one insulated outside and the brick one with sprayed foam meet
// the U limit, the surface factor and the interstitial-condensation check, as walls that
// reach a verdict of compliance do; the brick one lined with wool and board alone
// condenses wherever winters are cold.
TEST(CondensacionFachadasZonas, FachadasQueCumplenEnCadaZona) {
    const std::vector<std::string> cumplen = {"Fachada LP con MW 8 cm BV y PYL", "Fachada bloque cer\xE1mico MW y BV",
                                              "Fachada BH con SATE EPS 6 cm", "Fachada LP con PUR 3 cm y LHD"};
    const std::string sinBarrera = "Fachada LP con MW 8 cm y PYL";
    struct Zona {
        const char* nombre;
        bool condensaSinBarrera;
    };
    const Zona zonas[] = {{"A3", false}, {"A4", false}, {"B3", false}, {"B4", false}, {"C1", true}, {"C2", false},
                          {"C3", true},  {"C4", true},  {"D1", true},  {"D2", true},  {"D3", true},  {"E1", true}};
    for (const Zona& z : zonas) {
        SCOPED_TRACE(z.nombre);
        for (const std::string& c : cumplen) {
            SCOPED_TRACE(c);
            EXPECT_EQ(incumplimientos(c, z.nombre), std::vector<std::string>{});
        }
        const std::vector<std::string> esperado =
            z.condensaSinBarrera ? std::vector<std::string>{"CONDENSACIONES INTERSTICIALES"} : std::vector<std::string>{};
        EXPECT_EQ(incumplimientos(sinBarrera, z.nombre), esperado);
    }
}
