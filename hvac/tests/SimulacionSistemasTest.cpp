// The systems simulation on hand cases: constant loads served by a boiler, a heat pump
// with a correction curve, hot water with a solar share; energy conserved.
#include <gtest/gtest.h>

#include "hvac/SimulacionSistemas.h"

#include <pugixml.hpp>

namespace {

using Equipo = DescripcionSistemas::Equipo;

constexpr int horas = ZonasCarga::horas;

// One zone with the same load (W) every hour, signed as the engine signs it (heating
// negative).
ZonasCarga zonaConstante(const std::string& nombre, float carga) {
    ZonasCarga z;
    ZonasCarga::Zona zona;
    zona.nombre = nombre;
    zona.carga.assign(horas, carga);
    z.zonas.push_back(zona);
    return z;
}

DescripcionSistemas descripcion(const Equipo& equipo, const std::string& zona = "E1") {
    DescripcionSistemas d;
    d.energias["GasNatural"] = {1.195, 0.252};
    d.energias["Electricidad"] = {2.603, 0.649};
    DescripcionSistemas::Sistema s;
    s.clase = "SIS_UNIZONA";
    s.nombre = "S_1";
    s.zonas = {zona};
    s.equipos = {equipo};
    d.sistemas.push_back(s);
    return d;
}

Equipo caldera(double potencia, double rendimiento) {
    return {"EQ_Caldera", "EQ_C", {{"capNom", std::to_string(potencia)}, {"renNom", std::to_string(rendimiento)},
                                   {"tipoEnergia", "GasNatural"}, {"ren_T", "Sin Definir"}}};
}

// A split heat pump of 4 kW both ways, COP 4 and EER 2.5 at nominal conditions.
Equipo bombaDeCalor() {
    return {"EQ_ED_AireAire_BDC", "EQ_S",
            {{"capCalNom", "4"}, {"conCalNom", "1"}, {"capTotRefNom", "4"}, {"conRefNom", "1.6"}, {"conCal_T", "ct"}}};
}

// Served + not served = asked; for heating, final - served = the losses, never below 0.
void comprobarConservacion(const SimulacionSistemas::Balance& b) {
    EXPECT_NEAR(b.solar + b.servida + b.noServida, b.demanda, 1e-6 * std::max(1.0, b.demanda));
    EXPECT_GE(b.noServida, -1e-9);
}

}  // namespace

// Final energy = load / 0.9; primary and CO2 = final times the energy type's factors.
TEST(SimulacionSistemas, CalderaConCargaConstante) {
    const DescripcionSistemas d = descripcion(caldera(5, 0.9));
    SimulacionSistemas s(d, {});
    s.simular(zonaConstante("E1", -1000));
    const auto& b = s.dameBalance(SimulacionSistemas::calefaccion);
    EXPECT_NEAR(b.demanda, 8760, 1e-6);
    EXPECT_NEAR(b.servida, 8760, 1e-6);
    EXPECT_NEAR(b.final, 8760 / 0.9, 1e-6);
    EXPECT_NEAR(b.primaria, 8760 / 0.9 * 1.195, 1e-6);
    EXPECT_NEAR(b.co2, 8760 / 0.9 * 0.252, 1e-6);
    EXPECT_NEAR(b.final - b.servida, 8760 / 0.9 * 0.1, 1e-6);   // the boiler's losses
    comprobarConservacion(b);
    EXPECT_EQ(s.dameBalance(SimulacionSistemas::refrigeracion).demanda, 0);
    EXPECT_NEAR(s.dameTotal().final, b.final, 1e-9);
}

// A load beyond the capacity is served up to it; the rest is left unserved.
TEST(SimulacionSistemas, CalderaAlLimiteDePotencia) {
    const DescripcionSistemas d = descripcion(caldera(5, 0.9));
    SimulacionSistemas s(d, {});
    s.simular(zonaConstante("e1", -6000));   // zone names match whatever their case
    const auto& b = s.dameBalance(SimulacionSistemas::calefaccion);
    EXPECT_NEAR(b.servida, 5.0 * horas, 1e-6);
    EXPECT_NEAR(b.noServida, 1.0 * horas, 1e-6);
    EXPECT_NEAR(b.final, 5.0 * horas / 0.9, 1e-6);
    comprobarConservacion(b);
}

// Heat pump, heating power input corrected by 1.14 - 0.02·T: 1.0 at 7 ºC, 1.2 at -3 ºC.
TEST(SimulacionSistemas, BombaDeCalorConCurva) {
    DescripcionSistemas d = descripcion(bombaDeCalor());
    pugi::xml_document x;
    x.load_string("<CurvaComportamiento nombre=\"ct\"><numeroVariablesIndependientes>1</numeroVariablesIndependientes>"
                  "<nombreVI_1>Text</nombreVI_1><coeficientes>\"1.14;-0.02\"</coeficientes>"
                  "<exponentes>\"1\"</exponentes></CurvaComportamiento>");
    d.curvas.emplace("ct", CurvaCorreccion::leer(x.first_child()));
    struct Caso { float temperatura, carga; double final, noServida; };
    const Caso casos[] = {
        {7, -2000, 0.5, 0},       // half load: 1 kW × 1.0 × 0.5
        {-3, -2000, 0.6, 0},      // 1 kW × 1.2 × 0.5
        {-3, -5000, 1.2, 1},      // full load, 1 kWh not served
        {35, 3000, 1.2, 0},       // cooling: 1.6 kW × 0.75, no curve
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::to_string(c.temperatura) + " " + std::to_string(c.carga));
        ZonasCarga z = zonaConstante("E1", 0);
        z.zonas[0].carga[0] = c.carga;
        SimulacionSistemas s(d, std::vector<float>(horas, c.temperatura));
        s.simular(z);
        const auto& b = s.dameBalance(c.carga < 0 ? SimulacionSistemas::calefaccion : SimulacionSistemas::refrigeracion);
        EXPECT_NEAR(b.final, c.final, 1e-9);
        EXPECT_NEAR(b.noServida, c.noServida, 1e-9);
        EXPECT_NEAR(b.primaria, c.final * 2.603, 1e-9);
        comprobarConservacion(b);
    }
}

// 100 l/day from 10 to 60 ºC: 100 × 4.182 × 50 / 3600 × 365 kWh a year; 60 % solar, the
// rest through a boiler of 0.9.
TEST(SimulacionSistemas, AguaCalienteConSolar) {
    DescripcionSistemas d;
    d.energias["GasNatural"] = {1.195, 0.252};
    DescripcionSistemas::Sistema acs;
    acs.clase = "SIS_ACS";
    acs.nombre = "S_ACS";
    acs.porcentajeSolar = 60;
    acs.equipos = {caldera(24, 0.9)};
    acs.demandas = {{100, 1, 60, 10}};
    d.sistemas.push_back(acs);
    SimulacionSistemas s(d, {});
    s.simular(ZonasCarga{});
    const double anual = 100 * 4.182 * 50 / 3600.0 * 365;
    const auto& b = s.dameBalance(SimulacionSistemas::acs);
    EXPECT_NEAR(b.demanda, anual, 1e-6);
    EXPECT_NEAR(b.solar, 0.6 * anual, 1e-6);
    EXPECT_NEAR(b.servida, 0.4 * anual, 1e-6);
    EXPECT_NEAR(b.final, 0.4 * anual / 0.9, 1e-6);
    EXPECT_NEAR(b.co2, 0.4 * anual / 0.9 * 0.252, 1e-6);
    comprobarConservacion(b);
}

// Constant-efficiency equipment (the default systems): each service by its own
// efficiency and energy type; a service it does not give is left unserved.
TEST(SimulacionSistemas, RendimientoConstante) {
    const Equipo e{"EQ_RendimientoCte", "EQ_R", {{"daCal", "False"}, {"daRef", "True"}, {"renRef", "2.60"},
                                                  {"tipoEnergiaRef", "Electricidad"}}};
    const DescripcionSistemas d = descripcion(e);
    SimulacionSistemas s(d, {});
    ZonasCarga z = zonaConstante("E1", 2600);
    z.zonas[0].carga[0] = -1000;
    s.simular(z);
    EXPECT_NEAR(s.dameBalance(SimulacionSistemas::refrigeracion).final, 8759.0, 1e-6);
    EXPECT_NEAR(s.dameBalance(SimulacionSistemas::calefaccion).noServida, 1.0, 1e-9);
    ASSERT_EQ(s.dameAvisos().size(), 1u);
    EXPECT_EQ(s.dameAvisos()[0], "Zona 'E1' sin equipo de calefacci\xF3n");
}

TEST(SimulacionSistemas, ZonaSinSistemaYTipoDeEnergiaDesconocido) {
    const DescripcionSistemas d = descripcion(caldera(5, 0.9), "Otra");
    SimulacionSistemas s(d, {});
    s.simular(zonaConstante("E1", -1000));
    EXPECT_NEAR(s.dameBalance(SimulacionSistemas::calefaccion).noServida, 8760, 1e-6);
    EXPECT_EQ(s.dameBalance(SimulacionSistemas::calefaccion).final, 0);
    EXPECT_EQ(s.dameAvisos().size(), 2u);

    Equipo sinTipo = caldera(5, 0.9);
    sinTipo.datos["tipoEnergia"] = "Hidrogeno";
    const DescripcionSistemas d2 = descripcion(sinTipo);
    SimulacionSistemas s2(d2, {});
    EXPECT_THROW(s2.simular(zonaConstante("E1", -1000)), DescripcionSistemas::Error);
}

// Two variables, one of them the part-load fraction, each held in its range.
TEST(CurvaCorreccion, DosVariablesConRangos) {
    pugi::xml_document x;
    x.load_string("<CurvaComportamiento nombre=\"c\"><numeroVariablesIndependientes>2</numeroVariablesIndependientes>"
                  "<minVI_1>0</minVI_1><maxVI_1>1</maxVI_1><minVI_2>-10</minVI_2><maxVI_2>20</maxVI_2>"
                  "<coeficientes>\"1;0.5;0.01\"</coeficientes><exponentes>\"1/0;0/1\"</exponentes></CurvaComportamiento>");
    const CurvaCorreccion c = CurvaCorreccion::leer(x.first_child());
    ASSERT_EQ(c.dameNumeroVariables(), 2);
    struct Caso { double fcp, t, valor; };
    const Caso casos[] = {{0.5, 10, 1 + 0.25 + 0.1}, {2, 10, 1 + 0.5 + 0.1}, {0, 40, 1 + 0.2}, {0, -20, 1 - 0.1}};
    for (const auto& k : casos) {
        SCOPED_TRACE(std::to_string(k.fcp) + " " + std::to_string(k.t));
        EXPECT_NEAR(c.evaluar({k.fcp, k.t}), k.valor, 1e-12);
    }
}

TEST(ZonasCarga, IdaYVueltaYFicherosRotos) {
    ZonasCarga z = zonaConstante("\"Salon\"", 0);
    z.zonas[0].area = 25;
    z.zonas[0].multiplicador = 2;
    z.zonas[0].carga[100] = -1234.5f;
    const std::string ruta = std::string(ZENDA_TEST_TMP) + "/ResumenRCC_O.bin";
    std::string bytes = z.serializar();
    std::FILE* f = std::fopen(ruta.c_str(), "wb");
    std::fwrite(bytes.data(), 1, bytes.size(), f);
    std::fclose(f);
    const ZonasCarga leida = ZonasCarga::leer(ruta);
    ASSERT_EQ(leida.zonas.size(), 1u);
    EXPECT_EQ(leida.zonas[0].nombre, "Salon");
    EXPECT_EQ(leida.zonas[0].area, 25);
    EXPECT_EQ(leida.zonas[0].multiplicador, 2);
    EXPECT_EQ(leida.zonas[0].carga[100], -1234.5f);

    f = std::fopen(ruta.c_str(), "wb");
    std::fwrite(bytes.data(), 1, bytes.size() - 1, f);
    std::fclose(f);
    EXPECT_THROW(ZonasCarga::leer(ruta), std::runtime_error);
    EXPECT_THROW(ZonasCarga::leer(ruta + ".no"), std::runtime_error);
}
