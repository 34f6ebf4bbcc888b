// The direct-method building run: which steps it simulates, its progress letters, the
// values the zones exchange and the files of the program modes.
#include "engine/edificio/SimulacionDirecta.h"
#include "engine/elementos/Muro1D.h"
#include "engine/zonas/DispositivosMuro.h"
#include "engine/zonas/tests/PruebasDirecto.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>

using namespace holva;
using namespace holva::pruebas;

namespace {

// Zone 0 a box of six exterior walls, zone 1 (when asked) another box.
struct EdificioPrueba {
    explicit EdificioPrueba(int n, const std::string& parametros = "", std::string carpeta = {}, float exterior = 0.0f)
        : d(n, parametros, exterior, 20.0f, 5.0f, std::move(carpeta)) {
        a = d.zona(d.caja(10.0f, 1.0f), 10.0f, 0, "A");
    }
    SimulacionDirecta simulacion(const std::string& modo, std::vector<ZonalZone*> zonas = {}) {
        if (zonas.empty()) zonas = {a.get()};
        SimulacionDirecta::Datos datos;
        datos.zonas = zonas;
        datos.multiplicadores.assign(zonas.size(), 1.0f);
        datos.modo = modo;
        datos.carpetaAuxiliar = d.entorno.carpetaTmp;
        datos.primerasOperacionales = &d.operacionales;
        datos.primerasSistemas = &d.sistemas;
        return SimulacionDirecta(d.entorno, datos);
    }
    Directo d;
    std::unique_ptr<ZonalZone> a;
};

}  // namespace

// A year of hourly steps simulates the heating and cooling months only, and a five-letter
// mode word writes its next letter at the first simulated step past each multiple of
// 8760 / 6 = 1460 steps: one every 1460 steps when every month is simulated, bunched after
// the months that are skipped.
TEST(SimulacionDirecta, PasosYLetras) {
    struct Caso {
        const char* nombre;
        std::string parametros;
        int pasos;
        std::vector<int> pasosLetras;
    };
    const Caso casos[] = {
        {"calefaccion 1 2 12, refrigeracion 6-9", "", (31 + 28 + 30 + 31 + 31 + 30 + 31) * 24,
         {3624, 3625, 4381, 5841, 8016}},
        {"todo el ano", "HEATING-PERIOD = ( 1, 2, 3, 4, 5, 10, 11, 12 )\nCOOLING-PERIOD = ( 6, 7, 8, 9 )", 8760,
         {1461, 2921, 4381, 5841, 7301}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        EdificioPrueba e(8760, c.parametros);
        auto s = e.simulacion("PUNTA");
        testing::internal::CaptureStdout();
        s.simular();
        const std::string salida = testing::internal::GetCapturedStdout();
        EXPECT_EQ(s.pasosSimulados(), c.pasos);
        EXPECT_EQ(s.letrasEscritas(), "PUNTA");
        EXPECT_EQ(salida, "PUNTA");
        EXPECT_EQ(s.pasosLetras(), c.pasosLetras);
    }
}

// A period without heating or cooling months steps nothing: the exchanged values keep
// their start values.
TEST(SimulacionDirecta, MesesSinCalculoConservanElIntercambio) {
    EdificioPrueba e(720, "START-DAY = 1\nSTART-MONTH = 4\nEND-DAY = 30\nEND-MONTH = 4");
    auto s = e.simulacion("DEMANDA");
    s.simular();
    EXPECT_EQ(s.pasosSimulados(), 0);
    const float inicial = e.d.defectos.tIniDiferenciasFinitas;
    EXPECT_EQ(s.intercambio().aire[0], inicial);
    EXPECT_EQ(s.intercambio().cargaRadiante[0], 0.0f);
    EXPECT_FLOAT_EQ(s.intercambio().caudalPanel[0], 0.1f);
}

// Two zones side by side through one wall: each sees the other's air of the step before,
// and a multiplied space (no zone) is skipped.
TEST(SimulacionDirecta, ZonasIntercambian) {
    EdificioPrueba e(48);
    e.d.consigna.assign(48, 25.0f);
    e.d.muros.push_back(std::make_unique<MuroU>(e.d.elementos, "Medianera", 10.0f, codigoZona(1), codigoZona(0), 1.0f));
    Elemento* medianera = e.d.muros.back().get();
    std::vector<Elemento*> a = e.d.caja(10.0f, 1.0f, 0.0f, 0), b = e.d.caja(10.0f, 1.0f, 0.0f, 1);
    a.push_back(medianera);
    b.push_back(medianera);
    auto za = e.d.zona(a, 10.0f, 0, "A");
    auto zb = e.d.zona(b, 10.0f, 1, "B");
    auto s = e.simulacion("DEMANDA", {za.get(), zb.get(), nullptr});
    testing::internal::CaptureStdout();
    s.simular();
    testing::internal::GetCapturedStdout();
    EXPECT_EQ(s.pasosSimulados(), 48);
    EXPECT_NEAR(s.intercambio().aire[0], 25.0f, 1e-3f);
    EXPECT_NEAR(s.intercambio().aire[1], 25.0f, 1e-3f);
    EXPECT_EQ(s.intercambio().aire[2], e.d.defectos.tIniDiferenciasFinitas);
    // Both zones at the same air: the wall between them carries nothing, so each needs
    // what its six outer walls lose.
    EXPECT_NEAR(zb->surfaceConvection(), za->surfaceConvection(), 1e-2f);
}

// The "TUVORI" mode writes the first zone's people (of 65 W) at hours 0-23, 120-143 and
// 144-167, one rounded count a line, and the mean cooling then heating set point; "KOLF"
// appends one line to each comfort and savings file per run (the savings: the cooling
// the zone's result lines add up, in kWh), and no expense file without ponds.
TEST(SimulacionDirecta, FicherosDeLosModos) {
    const std::string carpeta = carpetaLimpia("simulacion_modos");
    {
        EdificioPrueba e(200, "", carpeta);
        for (int h = 0; h < 200; ++h) e.d.operacionales.ocupacion[size_t(h)] = 0.5f * float(h);
        std::vector<float> refrigeracion(200, 26.0f);
        e.d.sistemas.consignaRefrigeracion = &refrigeracion;
        auto s = e.simulacion("TUVORI");
        testing::internal::CaptureStdout();
        s.simular();
        testing::internal::GetCapturedStdout();
    }
    const struct {
        const char* fichero;
        int desde;
    } dias[] = {{"Weekdays.sch", 0}, {"Saturdays.sch", 120}, {"Sundays.sch", 144}};
    for (const auto& d : dias) {
        SCOPED_TRACE(d.fichero);
        std::vector<std::string> esperadas;
        for (int h = d.desde; h < d.desde + 24; ++h) esperadas.push_back(std::to_string(int(0.5f * float(h) * 10.0f / 65.0f + 0.5f)));
        EXPECT_EQ(lineas(carpeta + "/" + d.fichero), esperadas);
    }
    EXPECT_EQ(leerFicheroTexto(carpeta + "/Consigna.txt"), "26.000000\n20.000000\n");
    EXPECT_TRUE(std::filesystem::exists(carpeta + "/PDEC001.txt"));
    double enfriamiento = 0.0;
    for (float exterior : {0.0f, 35.0f}) {
        {
            EdificioPrueba e(48, "", carpeta, exterior);
            e.d.consigna.assign(48, 25.0f);
            auto s = e.simulacion("KOLF");
            testing::internal::CaptureStdout();
            s.simular();
            testing::internal::GetCapturedStdout();
        }
        if (exterior > 0.0f)
            for (const std::string& l : lineas(carpeta + "/E001.txt")) {
                float hora, horaDia, aire, sensible, latente;
                ASSERT_EQ(std::sscanf(l.c_str(), "%f %f %f %f %f", &hora, &horaDia, &aire, &sensible, &latente), 5);
                enfriamiento += std::min(0.0, double(sensible) + latente) / 1000.0;
            }
    }
    ASSERT_LT(enfriamiento, -0.1);
    const auto ahorro = lineas(carpeta + "/Ahorro.res");
    ASSERT_EQ(ahorro.size(), 2u);
    EXPECT_EQ(ahorro[0], "0.000000");
    EXPECT_NEAR(std::stod(ahorro[1]), enfriamiento, 1e-3 * std::fabs(enfriamiento));
    for (const char* f : {"Comfort23.res", "Comfort25.res", "Comfort27.res", "ComfortMax.res", "ComfortMed.res"}) {
        SCOPED_TRACE(f);
        EXPECT_EQ(leerFicheroTexto(carpeta + "/" + f), "0.000000\n0.000000\n");
    }
    EXPECT_FALSE(std::filesystem::exists(carpeta + "/Gasto.res"));
}

// A zone whose roof carries a pond: each "KOLF" run rewrites "Gasto.res" with the water
// the pond evaporated over the run (its rate summed over the steps, times the step).
TEST(SimulacionDirecta, GastoDeLosEstanques) {
    const std::string carpeta = carpetaLimpia("simulacion_gasto");
    const std::string defectos = ZENDA_DEFECTOS;
    const LeerBDL lector(defectos.substr(0, defectos.rfind("/data/")) + "/engine/zonas/tests/data/murosDispositivos.inp");
    for (int corrida = 0; corrida < 2; ++corrida) {
        EntornoPruebas dispositivos(48);
        EdificioPrueba e(48, "", carpeta, 30.0f);
        DispositivosMuro fabrica(dispositivos.dispositivos, {"A"});
        e.d.elementos.dispositivos = &fabrica;
        std::vector<Elemento*> elementos = e.d.caja(10.0f, 1.0f);
        Muro1D cubierta(e.d.elementos, lector, "CubiertaSola", {10.0f, 10.0f}, {6, codigoZona(0)}, false);
        ASSERT_TRUE(cubierta.tieneEstanque);
        elementos.push_back(&cubierta);
        auto zona = e.d.zona(elementos, 10.0f, 0, "A");
        auto s = e.simulacion("KOLF", {zona.get()});
        testing::internal::CaptureStdout();
        s.simular();
        testing::internal::GetCapturedStdout();
        const double gasto = zona->pondEvaporation() * 3600.0;
        ASSERT_GT(gasto, 0.0);
        const auto l = lineas(carpeta + "/Gasto.res");
        ASSERT_EQ(l.size(), 1u);
        EXPECT_NEAR(std::stod(l[0]), gasto, 1e-6 + 1e-5 * gasto);
    }
}
