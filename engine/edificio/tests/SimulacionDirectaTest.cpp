// The direct-method building run: which steps it simulates, its progress letters, the
// values the zones exchange and the files of the program modes.
#include "engine/edificio/SimulacionDirecta.h"
#include "engine/zonas/tests/PruebasDirecto.h"

#include <filesystem>

using namespace holva;
using namespace holva::pruebas;

namespace {

// Zone 0 a box of six exterior walls, zone 1 (when asked) another box.
struct EdificioPrueba {
    explicit EdificioPrueba(int n, const std::string& parametros = "", std::string carpeta = {})
        : d(n, parametros, 0.0f, 20.0f, 5.0f, std::move(carpeta)) {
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

// A year of hourly steps simulates the heating (1, 2, 12) and cooling (6-9) months only,
// and a five-letter mode word writes a letter about every 1460 steps.
TEST(SimulacionDirecta, PasosYLetras) {
    EdificioPrueba e(8760);
    auto s = e.simulacion("PUNTA");
    testing::internal::CaptureStdout();
    s.simular();
    const std::string salida = testing::internal::GetCapturedStdout();
    EXPECT_EQ(s.pasosSimulados(), (31 + 28 + 30 + 31 + 31 + 30 + 31) * 24);
    EXPECT_EQ(s.letrasEscritas(), "PUNTA");
    EXPECT_EQ(salida, "PUNTA");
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

// The "TUVORI" mode writes the day schedules and mean set points; "KOLF" appends one
// line to each comfort and savings file per run, and no expense file without ponds.
TEST(SimulacionDirecta, FicherosDeLosModos) {
    const std::string carpeta = carpetaLimpia("simulacion_modos");
    {
        EdificioPrueba e(200, "", carpeta);
        e.d.operacionales.ocupacion.assign(200, 13.0f);
        auto s = e.simulacion("TUVORI");
        testing::internal::CaptureStdout();
        s.simular();
        testing::internal::GetCapturedStdout();
    }
    for (const char* f : {"Weekdays.sch", "Saturdays.sch", "Sundays.sch"}) {
        SCOPED_TRACE(f);
        const auto l = lineas(carpeta + "/" + f);
        ASSERT_EQ(l.size(), 24u);
        EXPECT_EQ(l[0], "2");   // 13 W/m2 x 10 m2 / 65 W, rounded
    }
    EXPECT_EQ(lineas(carpeta + "/Consigna.txt"), (std::vector<std::string>{"20.000000", "20.000000"}));
    EXPECT_TRUE(std::filesystem::exists(carpeta + "/PDEC001.txt"));
    for (int corrida = 0; corrida < 2; ++corrida) {
        EdificioPrueba e(48, "", carpeta);
        auto s = e.simulacion("KOLF");
        testing::internal::CaptureStdout();
        s.simular();
        testing::internal::GetCapturedStdout();
    }
    for (const char* f : {"Ahorro.res", "Comfort23.res", "Comfort25.res", "Comfort27.res", "ComfortMax.res",
                          "ComfortMed.res"}) {
        SCOPED_TRACE(f);
        EXPECT_EQ(lineas(carpeta + "/" + f).size(), 2u);
    }
    EXPECT_FALSE(std::filesystem::exists(carpeta + "/Gasto.res"));
}
