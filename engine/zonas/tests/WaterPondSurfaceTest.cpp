#include "engine/zonas/WaterPondSurface.h"

#include "PruebasDispositivos.h"

#include <cmath>

namespace holva {
namespace {

using pruebas::EntornoPruebas;

DatosEstanque estanque(float profundidad = 0.2f) {
    DatosEstanque d;
    d.nombre = "Balsa";
    d.profundidad = profundidad;
    d.transmitanciaCubierta = 0.9f;
    d.espesorCubierta = 0.05f;
    d.conductividadCubierta = 0.04f;
    return d;
}

EntradaEstanque exterior(float ta = 25.0f) {
    EntradaEstanque e;
    e.ta = ta;
    e.trad = ta - 10.0f;
    e.thumeda = ta - 6.0f;
    e.hr = 40.0f;
    e.hcExt = 10.0f;
    e.hrExt = 5.0f;
    e.angulo = 0.5f;
    e.directa = 500.0f;
    e.difusa = 100.0f;
    return e;
}

// The stored water temperature closes the pond's energy balance: what the water stores
// equals the heat from outside, sun, roof and returning water less evaporation and spray.
TEST(WaterPondSurface, BalanceDeEnergia) {
    struct Caso {
        const char* nombre;
        float q, caudal, tRetorno, pulverizacion;
        float cubierta;
    };
    const Caso casos[] = {
        {"sin retorno", 0.0f, 0.0f, 0.0f, 0.0f, 0.0f},
        {"calor del forjado", 40.0f, 0.0f, 0.0f, 0.0f, 0.0f},
        {"retorno de paneles", 0.0f, 0.01f, 24.0f, 0.0f, 0.0f},
        {"pulverizacion", 0.0f, 0.0f, 0.0f, 2.0f, 0.0f},
        {"cubierta cerrada", 10.0f, 0.0f, 0.0f, 0.0f, 1.0f},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        EntornoPruebas e;
        DatosEstanque d = estanque();
        d.renovacionesAgua = c.pulverizacion;
        d.alturaPulverizacion = 2.0f;
        d.radioGota = 0.001f;
        d.programaPulverizacion.assign(48, 1.0f);
        d.programaCubierta.assign(48, c.cubierta);
        WaterPondSurface p(e.dispositivos, d);
        EntradaEstanque x = exterior();
        x.q = c.q;
        x.caudalRetorno = c.caudal;
        x.temperaturaRetorno = c.tRetorno;
        const float tp = e.comun.temperaturaAguaAnterior;
        const float tw = p.calcularTemperaturaAgua(0, 12, x);
        const float capacidad = 0.2f * 1000.0f * 4180.0f / 3600.0f;
        const float h = x.hcExt + x.hrExt;
        float u = h, te = (x.hcExt * x.ta + x.hrExt * x.trad) / h;
        if (c.cubierta > 0.0f) u = 1.0f / (0.05f / 0.04f + 1.0f / h);
        const float entra = u * (te - tw) + p.dameSolarAbsorbido(12, x) + x.q - p.evaporacion - p.pulverizacion +
                            4180.0f * x.caudalRetorno * (x.temperaturaRetorno - tw);
        EXPECT_NEAR(capacidad * (tw - tp), entra, 1e-3f * std::max(1.0f, std::fabs(entra)));
        if (c.pulverizacion > 0.0f) {
            EXPECT_GT(p.pulverizacion, 0.0f);
        }
        if (c.cubierta > 0.0f) {
            EXPECT_EQ(p.dameSolarAbsorbido(12, x), 0.0f);
        }
    }
}

// Water, air and sky at one temperature, saturated air and no sun: nothing changes.
TEST(WaterPondSurface, EquilibrioSinIntercambio) {
    EntornoPruebas e;
    WaterPondSurface p(e.dispositivos, estanque());
    EntradaEstanque x;
    x.ta = x.trad = x.thumeda = 20.0f;
    x.hr = 100.0f;
    x.hcExt = 10.0f;
    x.hrExt = 5.0f;
    for (int s = 0; s < 4; ++s) EXPECT_NEAR(p.calcularTemperaturaAgua(s, s, x), 20.0f, 1e-3f);
    EXPECT_NEAR(p.evaporacion, 0.0f, 1e-3f);
}

TEST(WaterPondSurface, LimitesDeTemperatura) {
    const struct {
        float q;
        float esperada;
    } casos[] = {{1e6f, 50.0f}, {-1e6f, 10.0f}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.q);
        EntornoPruebas e;
        WaterPondSurface p(e.dispositivos, estanque());
        EntradaEstanque x = exterior();
        x.q = c.q;
        EXPECT_EQ(p.calcularTemperaturaAgua(0, 0, x), c.esperada);
        EXPECT_EQ(p.dameTemperaturaAgua(0), c.esperada);
    }
}

// The evaporated water is reported on the second call of each pair only.
TEST(WaterPondSurface, EvaporacionCadaDosLlamadas) {
    EntornoPruebas e;
    WaterPondSurface p(e.dispositivos, estanque());
    const EntradaEstanque x = exterior();
    for (int llamada = 1; llamada <= 4; ++llamada) {
        SCOPED_TRACE(llamada);
        p.calcularTemperaturaAgua(0, 0, x);
        if (llamada % 2 == 1)
            EXPECT_EQ(p.tasaEvaporacion, 0.0f);
        else
            EXPECT_NEAR(p.tasaEvaporacion, (p.evaporacion + p.pulverizacion) / 2501000.0f, 1e-9f);
    }
}

// A second pond starts its first step from the water the first pond computed.
TEST(WaterPondSurface, TemperaturaCompartidaEntreEstanques) {
    EntornoPruebas e;
    WaterPondSurface a(e.dispositivos, estanque()), b(e.dispositivos, estanque());
    EntradaEstanque x = exterior();
    x.q = 300.0f;
    const float ta = a.calcularTemperaturaAgua(0, 0, x);
    EntradaEstanque y = exterior();
    y.hcExt = y.hrExt = 0.0f;
    y.directa = y.difusa = 0.0f;
    y.ta = y.trad = 0.0f;
    y.hr = 0.0f;
    // Only evaporation acts on the second pond.
    const float tb = b.calcularTemperaturaAgua(0, 0, y);
    EXPECT_GT(b.evaporacion, 0.0f);
    EXPECT_NEAR(tb, ta - b.evaporacion / (0.2f * 1000.0f * 4180.0f / 3600.0f), 1e-4f);
}

TEST(WaterPondSurface, CoeficienteAguaFondo) {
    EXPECT_EQ(WaterPondSurface::dameCoefAguaFondo(20.0f, 20.0f), 100.0f);
    EXPECT_NEAR(WaterPondSurface::dameCoefAguaFondo(20.0f, 12.0f), 217.2f * 2.0f, 1e-3f);
    EXPECT_EQ(WaterPondSurface::dameCoefAguaFondo(60.0f, 0.0f), 500.0f);
}

TEST(WaterPondSurface, ErroresDeEntrada) {
    EntornoPruebas e;
    pruebas::esperarErrorEntrada([&] { WaterPondSurface p(e.dispositivos, estanque(0.0f)); }, "Balsa");
    DatosEstanque d = estanque();
    d.renovacionesAgua = 1.0f;
    d.programaPulverizacion.assign(48, 1.0f);
    pruebas::esperarErrorEntrada([&] { WaterPondSurface p(e.dispositivos, d); }, "Balsa");
    pruebas::esperarErrorEntrada([&] { WaterPondSurface p(e.dispositivos, estanque(), e.lector, "NoHay"); },
                                 "No se encuentra: NoHay");
}

// The radiator variant: the pond owns its radiator, read from its record.
TEST(WaterPondSurface, ConRadiador) {
    EntornoPruebas e;
    WaterPondSurface p(e.dispositivos, estanque(), e.lector, "Placa");
    ASSERT_TRUE(p.tieneRadiador());
    EXPECT_EQ(p.zonas, std::vector<int>{-1});
    EXPECT_FLOAT_EQ(p.radiador->anchoRadiador, 3.0f);
}

}  // namespace
}  // namespace holva
