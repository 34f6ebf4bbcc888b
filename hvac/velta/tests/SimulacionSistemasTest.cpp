// The systems simulation on hand cases: constant loads served by a boiler, a heat pump
// with a correction curve, hot water with a solar share; energy conserved.
#include <gtest/gtest.h>

#include "hvac/velta/SimulacionSistemas.h"

#include <pugixml.hpp>

#include <map>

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
    d.energias["Gasoleo"] = {1.081, 0.287};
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

// A load beyond the capacity is served up to it; the rest goes to the default system
// (0.87 on heating oil), is charged to it and reported with its hours.
TEST(SimulacionSistemas, CalderaAlLimiteDePotencia) {
    const DescripcionSistemas d = descripcion(caldera(5, 0.9));
    SimulacionSistemas s(d, {});
    s.simular(zonaConstante("e1", -6000));   // zone names match whatever their case
    const auto& b = s.dameBalance(SimulacionSistemas::calefaccion);
    EXPECT_NEAR(b.servida, 5.0 * horas, 1e-6);
    EXPECT_NEAR(b.noServida, 1.0 * horas, 1e-6);
    EXPECT_NEAR(b.final, 5.0 * horas / 0.9 + 1.0 * horas / 0.87, 1e-6);
    EXPECT_NEAR(b.co2, 5.0 * horas / 0.9 * 0.252 + 1.0 * horas / 0.87 * 0.287, 1e-6);
    comprobarConservacion(b);
    ASSERT_EQ(s.dameUsos().size(), 3u);   // the boiler's heating, the default heating and cooling
    EXPECT_EQ(s.dameUsos()[0].sistema, "S_1");
    EXPECT_EQ(s.dameUsos()[0].horasNoServidas, horas);
    EXPECT_NEAR(s.dameUsos()[0].noServida, 1.0 * horas, 1e-6);
    const auto& defecto = s.dameUsos()[2];
    EXPECT_TRUE(defecto.defecto);
    EXPECT_EQ(defecto.servicio, SimulacionSistemas::Uso::calefaccion);
    EXPECT_NEAR(defecto.servida, 1.0 * horas, 1e-6);
    EXPECT_EQ(s.dameAvisos(), (std::vector<std::string>{
                                  "Sistema '1', calefacci\xF3n: 43800.0 kWh en 'e1'; 8760 horas por encima de su "
                                  "capacidad, 8760.0 kWh al sistema por defecto",
                                  "Sistema por defecto de calefacci\xF3n: 8760.0 kWh"}));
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
        // What is beyond the unit goes to the default system of its service.
        const double defecto = c.noServida / (c.carga < 0 ? 0.87 : 2.6);
        EXPECT_NEAR(b.final, c.final + defecto, 1e-9);
        EXPECT_NEAR(b.noServida, c.noServida, 1e-9);
        EXPECT_NEAR(b.primaria, c.final * 2.603 + defecto * 1.081, 1e-9);
        comprobarConservacion(b);
    }
}

// Every heat-pump class under the names its element is written with: capacity and power
// input of each service it gives; a service it does not give goes whole to the default
// system. A 2 kW load on 4 kW (8 kW water) units: half load, power input � 0.5.
TEST(SimulacionSistemas, CadaBombaDeCalorConLosNombresDeSuClase) {
    const std::map<std::string, std::string> aireAire = {
        {"capCalNom", "4"}, {"conCalNom", "1"}, {"capTotRefNom", "4"}, {"conRefNom", "1.6"}};
    struct Caso {
        Equipo equipo;
        double finalCalor, finalFrio;   // kWh of the unit for 2 kWh; < 0: the service goes to the default system
    };
    const Caso casos[] = {
        {{"EQ_ED_AireAire_BDC", "EQ_Split", aireAire}, 0.5, 0.8},
        {{"EQ_ED_UnidadExterior", "EQ_Exterior", aireAire}, 0.5, 0.8},
        {{"EQ_ED_AireAire_SF", "EQ_Frio", {{"capTotRefNom", "4"}, {"conRefNom", "1.6"}}}, -1, 0.8},
        {{"EQ_ED_AireAgua_BDC", "EQ_Agua", {{"capNom", "8"}, {"conNom", "2.5"}}}, 2.5 / 4, -1},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.equipo.clase);
        for (bool calor : {true, false}) {
            SCOPED_TRACE(calor ? "calor" : "frio");
            const double final = calor ? c.finalCalor : c.finalFrio;
            EXPECT_EQ(SimulacionSistemas::daServicio(c.equipo, calor), final >= 0);
            ZonasCarga z = zonaConstante("E1", 0);
            z.zonas[0].carga[0] = calor ? -2000 : 2000;
            const DescripcionSistemas d = descripcion(c.equipo);
            SimulacionSistemas s(d, std::vector<float>(horas, 7));
            s.simular(z);
            const auto& b = s.dameBalance(calor ? SimulacionSistemas::calefaccion : SimulacionSistemas::refrigeracion);
            EXPECT_NEAR(b.servida, final >= 0 ? 2 : 0, 1e-9);
            EXPECT_NEAR(b.noServida, final >= 0 ? 0 : 2, 1e-9);
            EXPECT_NEAR(b.final, final >= 0 ? final : 2 / (calor ? 0.87 : 2.6), 1e-9);
        }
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

// Constant-efficiency equipment: each service by its own efficiency and energy type; a
// service it does not give goes to the default system of that service, and is said.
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
    EXPECT_NEAR(s.dameBalance(SimulacionSistemas::calefaccion).final, 1.0 / 0.87, 1e-9);
    ASSERT_EQ(s.dameAvisos().size(), 2u);
    EXPECT_EQ(s.dameAvisos()[0], "Sistema '1', refrigeraci\xF3n: 22773.4 kWh en 'E1'");
    EXPECT_EQ(s.dameAvisos()[1], "Sistema por defecto de calefacci\xF3n: 1.0 kWh, sin sistema en 'E1'");
}

TEST(SimulacionSistemas, ZonaSinSistemaYTipoDeEnergiaDesconocido) {
    const DescripcionSistemas d = descripcion(caldera(5, 0.9), "Otra");
    SimulacionSistemas s(d, {});
    s.simular(zonaConstante("E1", -1000));
    EXPECT_NEAR(s.dameBalance(SimulacionSistemas::calefaccion).noServida, 8760, 1e-6);
    EXPECT_NEAR(s.dameBalance(SimulacionSistemas::calefaccion).final, 8760 / 0.87, 1e-6);
    EXPECT_EQ(s.dameAvisos().size(), 1u);   // the default heating; the boiler serves nothing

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

namespace {

DescripcionSistemas::Sistema sistema(const std::string& nombre, std::vector<std::string> zonas, std::vector<Equipo> equipos) {
    DescripcionSistemas::Sistema s;
    s.clase = "SIS_UNIZONA";
    s.nombre = nombre;
    s.zonas = std::move(zonas);
    s.equipos = std::move(equipos);
    return s;
}

Equipo splitFrio(double capacidad, double potencia) {
    return {"EQ_ED_AireAire_SF", "EQ_SF", {{"capTotRefNom", std::to_string(capacidad)}, {"conRefNom", std::to_string(potencia)}}};
}

Equipo calefactor(double capacidad) {
    return {"EQ_CalefaccionElectrica", "EQ_E", {{"capNom", std::to_string(capacidad)}, {"conNom", std::to_string(capacidad)}}};
}

ZonasCarga zonas(std::initializer_list<std::pair<const char*, float>> cargas) {
    ZonasCarga z;
    for (const auto& [nombre, carga] : cargas) z.zonas.push_back(zonaConstante(nombre, carga).zonas[0]);
    return z;
}

}  // namespace

// One service of a space from two systems is a definition error naming the space and both
// systems, whatever their order; heating from one and cooling from another is not.
TEST(SimulacionSistemas, UnServicioDeDosSistemas) {
    struct Caso { Equipo a, b; std::string error; };
    const Caso casos[] = {
        {caldera(5, 0.9), caldera(8, 0.8), "El espacio 'E1' recibe calefacci\xF3n de dos sistemas: 'A' y 'B'"},
        {bombaDeCalor(), splitFrio(4, 1.6), "El espacio 'E1' recibe refrigeraci\xF3n de dos sistemas: 'A' y 'B'"},
        {caldera(5, 0.9), splitFrio(4, 1.6), ""},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.a.clase + " " + c.b.clase);
        DescripcionSistemas d = descripcion(caldera(1, 1), "Otra");
        d.sistemas = {sistema("A", {"E1"}, {c.a}), sistema("B", {"e1"}, {c.b})};
        SimulacionSistemas s(d, {});
        if (c.error.empty()) {
            EXPECT_NO_THROW(s.simular(zonas({{"E1", -1000}})));
            continue;
        }
        try {
            s.simular(zonas({{"E1", -1000}}));
            ADD_FAILURE() << "aceptado";
        } catch (const DescripcionSistemas::Error& e) {
            EXPECT_EQ(e.what(), c.error);
        }
    }
}

// A boiler's capacity is shared in every hour by the zones it heats and the hot water it
// makes: 10 kW against 6 + 3 kW of heating and the hot-water profile. Hand figures hour
// by hour: served = min(asked, 10), the rest to the default system, hours counted.
TEST(SimulacionSistemas, CalderaCompartida) {
    DescripcionSistemas d = descripcion(caldera(1, 1), "Otra");
    DescripcionSistemas::Sistema mixto = sistema("Mixto", {"E1", "E2"}, {caldera(10, 0.9)});
    mixto.clase = "SIS_MIXTO";
    mixto.demandas = {{1000, 1, 60, 10}};   // 58.1 kWh a day
    d.sistemas = {mixto};
    SimulacionSistemas s(d, {});
    s.simular(zonas({{"E1", -6000}, {"E2", -3000}}));
    const double diaria = 1000 * 4.182 * 50 / 3600.0;
    double suma = 0;
    for (double f : d.perfilHorario) suma += f;
    double servida = 0, noServida = 0;
    int horasNoServidas = 0;
    for (int h = 0; h < horas; ++h) {
        const double pedida = 9 + diaria * d.perfilHorario[h % 24] / suma;
        servida += std::min(pedida, 10.0);
        noServida += std::max(pedida - 10, 0.0);
        horasNoServidas += pedida > 10 + 1e-9;
    }
    const auto& cal = s.dameBalance(SimulacionSistemas::calefaccion);
    const auto& agua = s.dameBalance(SimulacionSistemas::acs);
    EXPECT_NEAR(cal.servida + agua.servida, servida, 1e-6);
    EXPECT_LE(cal.servida + agua.servida, 10.0 * horas);
    EXPECT_NEAR(cal.noServida + agua.noServida, noServida, 1e-6);
    comprobarConservacion(cal);
    comprobarConservacion(agua);
    ASSERT_GT(horasNoServidas, 0);
    int horasInformadas = 0;
    double noServidaInformada = 0;
    for (const auto& u : s.dameUsos())
        if (u.sistema == "Mixto") {
            horasInformadas = std::max(horasInformadas, u.horasNoServidas);
            noServidaInformada += u.noServida;
        }
    EXPECT_EQ(horasInformadas, horasNoServidas);
    EXPECT_NEAR(noServidaInformada, noServida, 1e-6);
    // A boiler named by a heating system and a hot-water system is still one boiler.
    DescripcionSistemas::Sistema calefaccion = sistema("Radiadores", {"E1", "E2"}, {caldera(10, 0.9)});
    DescripcionSistemas::Sistema acs = sistema("ACS", {}, {caldera(10, 0.9)});
    acs.demandas = mixto.demandas;
    d.sistemas = {calefaccion, acs};
    SimulacionSistemas dos(d, {});
    dos.simular(zonas({{"E1", -6000}, {"E2", -3000}}));
    EXPECT_NEAR(dos.dameBalance(SimulacionSistemas::calefaccion).servida + dos.dameBalance(SimulacionSistemas::acs).servida,
                servida, 1e-6);
}

// A zone repeated three times: each copy's load against one copy of its unit, final energy
// three times the single zone's; nothing beyond the 4.5 kW unit.
TEST(SimulacionSistemas, MultiplicadorUnaVez) {
    const DescripcionSistemas d = descripcion(bombaDeCalor());
    ZonasCarga una = zonas({{"E1", -3000}}), tres = una;
    tres.zonas[0].multiplicador = 3;
    SimulacionSistemas s1(d, {}), s3(d, {});
    s1.simular(una);
    s3.simular(tres);
    const auto &b1 = s1.dameBalance(SimulacionSistemas::calefaccion), &b3 = s3.dameBalance(SimulacionSistemas::calefaccion);
    EXPECT_NEAR(b3.demanda, 3 * b1.demanda, 1e-6);
    EXPECT_NEAR(b3.final, 3 * b1.final, 1e-6);
    EXPECT_NEAR(b3.co2, 3 * b1.co2, 1e-6);
    EXPECT_EQ(b3.noServida, 0);
}

// Monthly demands below 1.2 (heating) and 1.5 (cooling) kWh/m² are left out, as the
// demand calculation leaves them out; the months above are served whole.
TEST(SimulacionSistemas, LimitesMensualesDeDemanda) {
    const DescripcionSistemas d = descripcion(bombaDeCalor());
    ZonasCarga z = zonas({{"E1", 0}});
    z.zonas[0].area = 100;
    // January: 119 kWh of heat (1.19 kWh/m², left out); February: 121 kWh (served).
    // July: 149 kWh of cooling (left out); August: 151 kWh (served).
    const std::pair<int, double> meses[] = {{0, -119}, {744, -121}, {4344, 149}, {5088, 151}};
    for (const auto& [inicio, kWh] : meses) z.zonas[0].carga[inicio] = float(kWh * 1000);
    SimulacionSistemas s(d, {});
    s.simular(z);
    EXPECT_NEAR(s.dameBalance(SimulacionSistemas::calefaccion).demanda, 121, 1e-3);
    EXPECT_NEAR(s.dameBalance(SimulacionSistemas::refrigeracion).demanda, 151, 1e-3);
}

// An undersized unit never rates better than a right-sized one of the same efficiency:
// what is beyond it is charged at the default system or at the unit's own rate,
// whichever emits more.
TEST(SimulacionSistemas, UnidadPequenaNuncaMejor) {
    struct Caso { const char* nombre; Equipo pequena, justa; float carga; };
    const Caso casos[] = {
        {"caldera", caldera(2, 0.9), caldera(10, 0.9), -4000},
        {"calefactor electrico", calefactor(2), calefactor(10), -4000},
        {"bomba de calor", bombaDeCalor(), [] { Equipo e = bombaDeCalor(); e.datos["capCalNom"] = "12"; e.datos["conCalNom"] = "3"; return e; }(), -6000},
        {"split EER 2.5", splitFrio(2, 0.8), splitFrio(10, 4), 4000},
        {"split EER 4", splitFrio(2, 0.5), splitFrio(10, 2.5), 4000},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        const DescripcionSistemas dp = descripcion(c.pequena), dj = descripcion(c.justa);
        SimulacionSistemas p(dp, {}), j(dj, {});
        p.simular(zonas({{"E1", c.carga}}));
        j.simular(zonas({{"E1", c.carga}}));
        EXPECT_GT(p.dameBalance(c.carga < 0 ? SimulacionSistemas::calefaccion : SimulacionSistemas::refrigeracion).noServida, 0);
        EXPECT_GE(p.dameTotal().co2, j.dameTotal().co2 * (1 - 1e-12));
    }
}

// Nonsense equipment ends the simulation with a message that names the equipment and the
// value: nothing is served by it.
TEST(SimulacionSistemas, EquiposSinSentido) {
    pugi::xml_document x;
    x.load_string("<CurvaComportamiento nombre=\"negativa\"><numeroVariablesIndependientes>1</numeroVariablesIndependientes>"
                  "<nombreVI_1>Text</nombreVI_1><coeficientes>\"-0.5;0\"</coeficientes>"
                  "<exponentes>\"1\"</exponentes></CurvaComportamiento>");
    struct Caso { const char* nombre; Equipo equipo; float carga; std::string mensaje; };
    auto con = [](Equipo e, const char* clave, const char* valor) { e.datos[clave] = valor; return e; };
    const Caso casos[] = {
        {"rendimiento 0", caldera(5, 0), -1000, "El equipo 'C' tiene rendimiento nominal = 0: debe ser un n\xFAmero mayor que 0"},
        {"rendimiento negativo", caldera(5, -0.9), -1000, "El equipo 'C' tiene rendimiento nominal = -0.9: debe ser un n\xFAmero mayor que 0"},
        {"potencia 0", con(bombaDeCalor(), "conCalNom", "0"), -1000, "El equipo 'S' tiene consumo de calefacci\xF3n nominal = 0: debe ser un n\xFAmero mayor que 0"},
        {"rendimiento nan", con(caldera(5, 0.9), "renNom", "nan"), -1000, "Valor no v\xE1lido en 'C': rendimiento nominal = nan"},
        {"curva negativa", con(caldera(5, 0.9), "ren_T", "negativa"), -1000,
         "El equipo 'C': su factor de correcci\xF3n 'negativa' (correcci\xF3n del rendimiento por temperatura) vale -0.5 a 15 \xBA" "C y fracci\xF3n de carga 0.2"},
        {"rendimiento constante 0", Equipo{"EQ_RendimientoCte", "EQ_R", {{"daRef", "True"}, {"renRef", "0"}, {"tipoEnergiaRef", "Electricidad"}}},
         1000, "El equipo 'R' tiene rendimiento de refrigeraci\xF3n = 0: debe ser un n\xFAmero mayor que 0"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        DescripcionSistemas d = descripcion(c.equipo);
        d.curvas.emplace("negativa", CurvaCorreccion::leer(x.first_child()));
        SimulacionSistemas s(d, {});
        try {
            s.simular(zonas({{"E1", c.carga}}));
            ADD_FAILURE() << "aceptado";
        } catch (const DescripcionSistemas::Error& e) {
            EXPECT_EQ(e.what(), c.mensaje);
        }
    }
}
