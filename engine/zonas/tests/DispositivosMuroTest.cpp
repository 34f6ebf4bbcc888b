// Devices named by wall records: roof ponds, downdraught towers and air radiators hung
// on the opaque wall that owns them.
#include "engine/elementos/Muro1D.h"
#include "engine/zonas/AirRadiator.h"
#include "engine/zonas/DispositivosMuro.h"
#include "engine/zonas/Pdec.h"
#include "engine/zonas/WaterPondSurface.h"
#include "PruebasDispositivos.h"

using namespace holva;
using namespace holva::pruebas;

namespace {

struct Muros {
    Muros() : lector(std::string(ZENDA_TEST_DATA) + "/murosDispositivos.inp"), fabrica(e.dispositivos, {"Z1", "Z2"}) {
        e.elementos.dispositivos = &fabrica;
    }
    std::unique_ptr<Muro1D> muro(const std::string& nombre) {
        return std::make_unique<Muro1D>(e.elementos, lector, nombre, std::array<float, 2>{10.0f, 10.0f},
                                        std::array<int, 2>{0, codigoZona(0)}, false);
    }
    EntornoPruebas e;
    LeerBDL lector;
    DispositivosMuro fabrica;
};

}  // namespace

TEST(DispositivosMuro, DispositivosDeCadaMuro) {
    struct Caso {
        const char* muro;
        bool estanque, pdec, radiadorAire, radiadorAgua;
        std::vector<int> zonas;
    };
    const Caso casos[] = {
        {"Cubierta", true, true, true, false, {1, 0}},
        {"CubiertaRadiador", true, false, false, true, {-1}},
        {"CubiertaSola", true, false, false, false, {-1}},
        {"Fachada", false, false, false, false, {}},
    };
    Muros m;
    for (const auto& c : casos) {
        SCOPED_TRACE(c.muro);
        auto w = m.muro(c.muro);
        EXPECT_EQ(w->tieneEstanque, c.estanque);
        EXPECT_EQ(w->estanque != nullptr, c.estanque);
        EXPECT_EQ(w->tienePdec, c.pdec);
        EXPECT_EQ(w->pdec != nullptr, c.pdec);
        EXPECT_EQ(w->tieneRadiadorAire, c.radiadorAire);
        EXPECT_EQ(w->radiadorAire != nullptr, c.radiadorAire);
        if (!w->estanque) continue;
        EXPECT_EQ(w->estanque->zonas, c.zonas);
        EXPECT_EQ(w->estanque->tieneRadiador(), c.radiadorAgua);
    }
    auto w = m.muro("Cubierta");
    float v = 0.0f;
    w->pdec->dameValor("Caudal aire", v);
    EXPECT_FLOAT_EQ(v, 0.5f);
    EXPECT_FLOAT_EQ(w->radiadorAire->anchoRadiador, 1.0f);
}

// The zonal copy's pond serves the zones its caller gives, not the record's.
TEST(DispositivosMuro, CopiaZonalConZonasDelLlamador) {
    Muros m;
    const std::vector<int> zonas = {1};
    Muro1D copia(Muro1D::CopiaZonal{}, m.e.elementos, m.lector, "Cubierta", {10.0f, 10.0f},
                 {codigoZona(1), codigoZona(0)}, &zonas);
    ASSERT_TRUE(copia.tieneEstanque && copia.estanque);
    EXPECT_EQ(copia.estanque->zonas, zonas);
    Muro1D sinZonas(Muro1D::CopiaZonal{}, m.e.elementos, m.lector, "CubiertaRadiador", {10.0f, 10.0f},
                    {codigoZona(1), codigoZona(0)});
    ASSERT_TRUE(sinZonas.estanque);
    EXPECT_FALSE(sinZonas.estanque->tieneRadiador());   // a copy reads no WATER-RADIATOR
}

TEST(DispositivosMuro, ErroresDeEntrada) {
    struct Caso {
        const char* muro;
        const char* mensaje;
    };
    const Caso casos[] = {
        {"CubiertaSinEstanque", "No se encuentra: \"NoExiste\""},
        {"CubiertaSinProfundidad", "ROOFPOND mal definido: CubiertaSinProfundidad"},
        {"CubiertaZonaMala", "NINGUNA"},
        {"FachadaTorreMala", "No se encuentra: \"NoHay\""},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.muro);
        Muros m;
        esperarErrorEntrada([&] { m.muro(c.muro); }, c.mensaje);
    }
}
