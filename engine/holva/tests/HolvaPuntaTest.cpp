// HOLVA's peak-load run as a process: a closed box held at 20 C, no sun, no gains, outside
// a design-day file of 4032 hours at 0 C (air and sky). The heating peak found in the
// hourly load file is the box's steady loss, U A dT plus its outdoor air.
#include "ProcesoHolva.h"

#include "results/FicheroCargas.h"
#include "results/MaxMin.h"
#include "results/ResEspacio.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <regex>

using holva::InstalacionPrueba;
using namespace holva::pruebas;

namespace {

std::string datos(const std::string& nombre) { return leerFicheroPrueba(std::string(ZENDA_HOLVA_DATA) + "/" + nombre); }

// A design-day file as the main program lays it out (two blocks of 12 months x 7 days x
// 24 hours), every hour at 0 C with the sky at 0 C, no sun, no wind.
std::string extremoConstante() {
    std::string t = "Dia extremo de prueba\n40.4 -3.7 -15\n";
    char linea[120];
    for (int bloque = 0; bloque < 2; ++bloque)
        for (int m = 1; m <= 12; ++m)
            for (int d = 1; d <= 7; ++d)
                for (int h = 1; h <= 24; ++h) {
                    std::snprintf(linea, sizeof linea, "%d %d %d 0 0 0 0 0.003 0 0 0 0 90 0 \n", m, d, h);
                    t += linea;
                }
    return t;
}

// The installed defaults with every linear bridge at 0 and one inside convection
// coefficient for walls, roof and floor, so the box's loss is its layers' U A.
std::string defectosSinPuentes() {
    std::string d = datos("defectos.inp");
    d = std::regex_replace(d, std::regex("TTL( *)= *-?[0-9.]+"), "TTL$1= 0.0");
    d = std::regex_replace(d, std::regex("HCINT-HOR = [0-9.]+"), "HCINT-HOR = 2.5");
    return d;
}

// The box of the building tests as a peak-load input of 4032 hours.
std::string cajaPunta(double renovaciones) {
    std::string caja = leerFicheroPrueba(std::string(ZENDA_HOLVA_DATA) + "/../../../edificio/tests/data/caja.inp");
    caja = std::regex_replace(caja, std::regex("\"Enero\" = RUN-PERIOD-PD[^.]*\\.\\."),
                              "\"Punta\" = RUN-PERIOD-PD\n  NUM-HORAS = 4032\n  ..");
    caja = std::regex_replace(caja, std::regex("AIR-CHANGES/HR = 0"),
                              "AIR-CHANGES/HR = " + std::to_string(renovaciones));
    // The run goes on after the minimum-requirements check, as the main program asks.
    caja = std::regex_replace(caja, std::regex("TYPE-BUILD = Unifamiliar"),
                              "TYPE-BUILD = Unifamiliar\n  STOP-AFTER-MINIMUM-REQUIREMENTS = \"NO\"");
    return "PROGRAM = PUNTA\n" + caja;
}

}  // namespace

// Layers 0.115 m of brick (0.85 W/mK), 0.06 m of insulation (0.035), 0.115 m of brick;
// films 1/(HCEXT + HREXT) = 1/24.63 outside and 1/HCINT = 1/2.5 inside (the faces, all
// alike, exchange no radiation); 94 m2 of envelope (four walls of 3 m round 18 m, roof and
// floor of 20 m2); 60 m3 of air. After the first design week the box has settled: the
// room's heating peak is U A dT, and with one air change an hour the coil's peak adds the
// outdoor air's rho cp V n dT.
TEST(HolvaPunta, CajaEstacionariaAlaTemperaturaDeDiseno) {
    const double u = 1.0 / (1.0 / 24.63 + 2 * 0.115 / 0.85 + 0.06 / 0.035 + 1.0 / 2.5);
    const double perdidaEnvolvente = u * 94.0 * 20.0;   // W
    struct Caso { double renovaciones; };
    for (const Caso c : {Caso{0.0}, Caso{1.0}}) {
        SCOPED_TRACE(c.renovaciones);
        InstalacionPrueba inst(std::string("punta_caja_") + std::to_string(int(c.renovaciones)));
        inst.escribir("DAT/Punta.inp", cajaPunta(c.renovaciones));
        inst.escribir("MET/Extremo.ext", extremoConstante());
        inst.escribir("LIB/defectos.inp", defectosSinPuentes());
        for (const char* f : {"BDCatalogo.bdc", "Tablas(VELM).dat", "default.bulb"})
            inst.escribir(std::string("LIB/") + f, datos(f));
        Corrida corrida = lanzar(inst, {"Punta.inp", "Extremo.ext", "D3", "Res1E.res", "Tablas(VELM).dat"});
        ASSERT_EQ(esperar(corrida, std::chrono::seconds(120)), 0)
            << inst.leer("salida.txt") << inst.leer("TMP/Error.log");

        FicheroCargas tv, tc;
        ASSERT_TRUE(tv.abrir(inst.carpeta + "TMP/cargas.TV"));
        ASSERT_TRUE(tc.abrir(inst.carpeta + "TMP/cargas.TC"));
        ResEspacio sala("Sala");
        sala.ponIndiceEspacio(0);
        sala.ponFicheros(&tv, &tc);
        MaxMin maxMin;
        sala.calcularPuntasVariable(maxMin);
        const PicoCarga& local = sala.damePico(Temperatura::variable, Estacion::calefaccion, Criterio::local);
        const PicoCarga& bateria = sala.damePico(Temperatura::variable, Estacion::calefaccion, Criterio::bateria);
        ASSERT_GE(local.mesPuntaAnual, 0);
        const double aire = c.renovaciones * 60.0 * 1.2 * 1005.0 / 3600.0 * 20.0;   // W
        EXPECT_NEAR(-local.cargasPunta[0][0], perdidaEnvolvente, 0.01 * perdidaEnvolvente);
        EXPECT_NEAR(-bateria.cargasPunta[2][0], perdidaEnvolvente + aire, 0.02 * (perdidaEnvolvente + aire));
        // Without outdoor air no moisture comes in or goes out: no latent load.
        if (c.renovaciones == 0.0) {
            EXPECT_NEAR(bateria.cargasPunta[2][1], 0.0, 1.0);
        }
    }
}
