// The direct-method zone: set-up, steady states against U A dT, energy and pollutant
// balances of a step, result files.
#include "PruebasDirecto.h"

#include "engine/elementos/Muro1D.h"
#include "engine/zonas/CondicionesPolutantes.h"

#include <cmath>

using namespace holva;
using namespace holva::pruebas;

namespace {

constexpr float cpAire = 1017.0f;

// As the run does: the faces start at the defaults' initial temperature.
void simular(const Directo& d, ZonalZone& z, int pasos) {
    const float inicial = d.defectos.tIniDiferenciasFinitas;
    z.setInitialSurfaceTemperatures(inicial);
    IntercambioZonas x(1, inicial);
    for (int s = 0; s < pasos; ++s) {
        z.timeStep(s, x);
        x.actualizar(z.zoneIndex(), z);
    }
}

float cargaSensible(const Directo& d) { return d.comun.resumen.cargaSensible; }

}  // namespace

// A box held at 20 C with the outside at 0 C reaches the steady load of its walls: the
// inside faces all alike exchange no radiation, so the film in series is hc alone.
TEST(ZonalZone, CajaEstacionariaUADeltaT) {
    struct Caso {
        float u, hcExt, hrExt, to;
    };
    const Caso casos[] = {{0.5f, 20.0f, 5.0f, 0.0f}, {3.0f, 10.0f, 0.0f, 0.0f}, {1.2f, 15.0f, 4.0f, 35.0f}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.u);
        Directo d(200, "", c.to, c.hcExt, c.hrExt);
        d.operacionales.pesoMobiliario = 20.0f;
        auto z = d.zona(d.caja(10.0f, c.u));
        simular(d, *z, 200);
        const float r = 1.0f / (c.hcExt + c.hrExt) + 1.0f / c.u + 1.0f / d.defectos.hcInt;
        const float esperada = 60.0f * (20.0f - c.to) / r;
        EXPECT_NEAR(cargaSensible(d), esperada, 0.01f * std::fabs(esperada));
        EXPECT_NEAR(z->airTemperature(), 20.0f, 1e-4f);
        // What the heater gives the air is what the faces take from it.
        EXPECT_NEAR(z->surfaceConvection(), -cargaSensible(d), 1e-3f * std::fabs(esperada));
    }
}

// The same steady state through walls of layers with mass (their transfer functions'
// steady gain is the layers' U) and through a U-value construction read from records,
// with hourly steps (four passes) and with 600 s steps (two passes).
TEST(ZonalZone, CajaEstacionariaConMurosLeidos) {
    const LeerBDL lector(std::string(ZENDA_TEST_DATA) + "/murosDispositivos.inp");
    for (float paso : {3600.0f, 600.0f})
        for (const char* registro : {"Capas", "Fachada"}) {
            SCOPED_TRACE(testing::Message() << registro << " " << paso << " s");
            Directo d(600, "TIME-STEP = " + std::to_string(int(paso)));
            d.entorno.pasoTiempo = d.elementos.pasoTiempo = paso;
            std::vector<Elemento*> e;
            float u = 0.0f;
            for (int s = 0; s < 6; ++s) {
                auto m = std::make_unique<Muro1D>(d.elementos, lector, registro, std::array<float, 2>{10.0f, 10.0f},
                                                  std::array<int, 2>{s, codigoZona(0)}, false);
                u = m->dameU();
                e.push_back(m.get());
                d.muros.push_back(std::move(m));
            }
            auto z = d.zona(e);
            simular(d, *z, int(600 * 3600.0f / paso));
            const float r = 1.0f / 25.0f + 1.0f / u + 1.0f / d.defectos.hcInt;
            const float esperada = 60.0f * 20.0f / r;
            EXPECT_NEAR(cargaSensible(d), esperada, 0.01f * esperada);
        }
}

// With no furnishings the air node holds no heat: within every step what the faces,
// the heater, the gains and the infiltration give the air adds up to 0. Equipment given
// for the whole zone (kW) heats the air by its own convective part whatever the floor area.
TEST(ZonalZone, ConservacionDeEnergiaDelPaso) {
    struct Caso {
        const char* nombre;
        int metodo;
        float ventilador, infiltracion, equipos, to;
        float area = 10.0f;
        bool equiposDeZona = false;   // equipos in W for the whole zone
    };
    const Caso casos[] = {
        {"ideal en marcha", metodoSistemaIdeal, 1.0f, 36.0f, 15.0f, 5.0f},
        {"ideal parado", metodoSistemaIdeal, 0.0f, 36.0f, 15.0f, 5.0f},
        {"mezcla parada", metodoFullyMixed, 0.0f, 18.0f, 30.0f, 30.0f},
        {"ideal enfriando", metodoSistemaIdeal, 1.0f, 10.0f, 40.0f, 33.0f},
        {"equipos de zona, 10 m2", metodoSistemaIdeal, 0.0f, 36.0f, 600.0f, 5.0f, 10.0f, true},
        {"equipos de zona, 40 m2", metodoSistemaIdeal, 0.0f, 36.0f, 600.0f, 5.0f, 40.0f, true},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        Directo d(48, "", c.to);
        d.sistemas.metodoZona = c.metodo;
        d.sistemas.ventilador.assign(48, c.ventilador);
        d.operacionales.infiltracionHoraria.assign(48, c.infiltracion);
        d.operacionales.equipos.assign(48, c.equipos);
        d.operacionales.equiposEnKW = c.equiposDeZona;
        d.operacionales.fraccionConvectivaEquipos = 0.4f;
        auto z = d.zona(d.caja(10.0f, 1.0f), c.area);
        IntercambioZonas x(1, 21.0f);
        for (int s = 0; s < 24; ++s) {
            z->timeStep(s, x);
            const float t = z->airTemperature();
            const float infiltracion = c.infiltracion * d.global->dameRoCp(c.to) / cpAire / 3600.0f * c.area;
            const float ganancias = (c.equiposDeZona ? 1.0f : c.area) * c.equipos * 0.4f;
            const float suma = cargaSensible(d) + z->surfaceConvection() + infiltracion * cpAire * (c.to - t) + ganancias;
            EXPECT_NEAR(suma, 0.0f, 0.05f) << "paso " << s;
        }
    }
}

// Adiabatic walls (both faces on the zone), massless or of layers with mass, and no
// gains: the air keeps its temperature (the layers' single-precision transfer
// coefficients leave a drift of a few 1e-4 K over the run).
TEST(ZonalZone, ZonaAdiabaticaConservaSuTemperatura) {
    const LeerBDL lector(std::string(ZENDA_TEST_DATA) + "/murosDispositivos.inp");
    for (bool capas : {false, true})
        for (int metodo : {int(metodoSistemaIdeal), int(metodoFullyMixed), int(metodoFullyMixedFreeCooling)}) {
            SCOPED_TRACE(testing::Message() << metodo << (capas ? " capas" : " sin masa"));
            Directo d(100);
            d.sistemas.metodoZona = metodo;
            d.sistemas.ventilador.assign(100, 0.0f);
            d.operacionales.pesoMobiliario = 30.0f;
            std::vector<Elemento*> e;
            for (int i = 0; i < 6; ++i) {
                if (capas)
                    d.muros.push_back(std::make_unique<Muro1D>(d.elementos, lector, "Capas",
                                                               std::array<float, 2>{10.0f, 10.0f},
                                                               std::array<int, 2>{codigoZona(0), codigoZona(0)}, false));
                else
                    d.muros.push_back(std::make_unique<MuroU>(d.elementos, "A" + std::to_string(i), 10.0f,
                                                              codigoZona(0), codigoZona(0), 0.8f));
                e.push_back(d.muros.back().get());
            }
            auto z = d.zona(e);
            simular(d, *z, 100);
            const float inicial = d.defectos.tIniDiferenciasFinitas, tolerancia = capas ? 1e-3f : 1e-4f;
            EXPECT_NEAR(z->airTemperature(), inicial, tolerancia);
            for (int i = 0; i < z->elementCount(); ++i) EXPECT_NEAR(z->faceTemperature(i), inicial, tolerancia);
            EXPECT_NEAR(cargaSensible(d), 0.0f, 1e-4f);
        }
}

// A free-floating box of massless walls whose air holds furniture cools towards the
// outside as one capacity C through its walls' UA, step by step as the implicit step
// gives it: T(n) = To + (T0 - To) / (1 + UA dt / C)^n (the air's own mass is not in the
// temperature's balance). Four passes once each stepped the air on, so the hour took the
// furniture four steps down.
TEST(ZonalZone, MueblesEnfrianComoUnaCapacidad) {
    const struct {
        float u, peso;   // W/m2K, kg/m2
    } casos[] = {{0.5f, 20.0f}, {3.0f, 5.0f}, {0.2f, 60.0f}};
    for (const auto& k : casos) {
        SCOPED_TRACE(testing::Message() << "U " << k.u << " muebles " << k.peso);
        const float u = k.u, peso = k.peso, area = 10.0f, to = 0.0f;   // m2, C
        Directo d(24, "", to);
        d.sistemas.ventilador.assign(24, 0.0f);
        d.sistemas.capacidadCalefaccion.assign(24, 0.0f);
        d.sistemas.capacidadRefrigeracion.assign(24, 0.0f);
        d.operacionales.pesoMobiliario = peso;
        auto z = d.zona(d.caja(10.0f, u), area);
        const float inicial = d.defectos.tIniDiferenciasFinitas;
        const double r = 1.0 / (20.0 + 5.0) + 1.0 / u + 1.0 / d.defectos.hcInt;
        const double ua = 60.0 / r, c = area * peso * 1500.0, factor = 1.0 / (1.0 + ua * 3600.0 / c);
        z->setInitialSurfaceTemperatures(inicial);
        IntercambioZonas x(1, inicial);
        double esperada = inicial;
        for (int s = 0; s < 8; ++s) {
            z->timeStep(s, x);
            x.actualizar(z->zoneIndex(), *z);
            esperada = to + (esperada - to) * factor;
            EXPECT_NEAR(z->airTemperature(), esperada, 0.01) << "paso " << s;
        }
    }
}

// A pollutant emitted by the walls and carried out by the infiltration settles where
// what is emitted equals what leaves: c = sum(A E) / m.
TEST(ZonalZone, ContaminanteConservaMasa) {
    const LeerBDL registro = LeerBDL::desdeTexto("POLLUTANT-LIST = ( \"CO2\" )\nDIFFUSIVITY-ON-AIR = ( 1.6e-5 )\n..\n");
    const CondicionesPolutantes polutantes(registro, "\"P\"");
    struct Caso {
        float emision, infiltracion;
    };
    for (const Caso& c : {Caso{1e-6f, 36.0f}, Caso{5e-6f, 9.0f}}) {
        SCOPED_TRACE(c.infiltracion);
        Directo d(100);
        d.entorno.polutantes = &polutantes;
        d.sistemas.ventilador.assign(100, 0.0f);
        d.operacionales.infiltracionHoraria.assign(100, c.infiltracion);
        auto z = d.zona(d.caja(10.0f, 1.0f, c.emision));
        ASSERT_EQ(z->pollutantCount(), 1);
        simular(d, *z, 60);
        const float m = c.infiltracion * d.global->dameRoCp(0.0f) / cpAire / 3600.0f * 10.0f;
        const float esperada = 60.0f * c.emision / m;
        EXPECT_NEAR(z->concentration(0), esperada, 1e-3f * esperada);
        EXPECT_NEAR(z->meanConcentration(0), esperada, 1e-3f * esperada);
    }
}

// Which elements a zone takes and how it classes them.
TEST(ZonalZone, SeleccionYClasesDeElementos) {
    Directo d;
    int copias = 0;
    d.entorno.copiarParticion = [&](const Elemento& e) -> std::unique_ptr<Elemento> {
        ++copias;
        return std::make_unique<MuroU>(d.elementos, e.dameNombre(), e.dameArea(0), e.dameCodigoCara(0),
                                       e.dameCodigoCara(1), 1.0f);
    };
    auto muro = [&](const std::string& n, float a, int c0, int c1, const std::string& modelo) {
        d.muros.push_back(std::make_unique<MuroU>(d.elementos, n, a, c0, c1, 1.0f, 0.0f, modelo));
        return d.muros.back().get();
    };
    const std::vector<Elemento*> todos = {
        muro("Fachada", 10.0f, 0, codigoZona(0), "onedimensional_wall"),
        muro("Interior", 5.0f, codigoZona(0), codigoZona(0), "onedimensional_wall"),
        muro("Medianera", 5.0f, codigoZona(1), codigoZona(0), "onedimensional_wall"),
        muro("Ajena", 8.0f, 1, codigoZona(1), "onedimensional_wall"),
        muro("Ventana", 2.0f, 2, codigoZona(0), "window"),
        muro("Puerta", 2.0f, 3, codigoZona(0), "puertaOpaca"),
        muro("Solera", 6.0f, 4, codigoZona(0), "underground_wall"),
    };
    auto z = d.zona(todos);
    ASSERT_EQ(z->elementCount(), 6);
    EXPECT_EQ(copias, 2);   // the partition inside the zone once, the one between zones
    const std::vector<int> clases = {0, 0, 0, 1, 1, 0};
    EXPECT_EQ(z->elementKinds(), clases);
    EXPECT_EQ(z->elements()[0], todos[0]);
    EXPECT_NE(z->elements()[1], todos[1]);   // the zone's own copy
    float suma = 0.0f;
    for (float f : z->areaFractions()) suma += f;
    EXPECT_NEAR(suma, 1.0f, 1e-6f);
    EXPECT_FLOAT_EQ(z->areaFractions()[0], 10.0f / 30.0f);
}

// Input errors name the zone and end the run (exit 3).
TEST(ZonalZone, ErroresDeEntrada) {
    struct Caso {
        const char* nombre;
        std::string modelo;
        int metodo;
        const char* mensaje;
    };
    const Caso casos[] = {
        {"modelo desconocido", "trombe", metodoSistemaIdeal, "Error Grave: Elemento no identificado"},
        {"torre sin PDEC", "onedimensional_wall", metodoFullyMixedPdec, "PDEC"},
        {"radiador sin AIR-RADIATOR", "onedimensional_wall", metodoSistemaIdealAirRadiator, "AIR-RADIATOR"},
        {"zonal sin contaminantes", "onedimensional_wall", metodoZonal, "POLLUTANT-CONDITIONS"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        Directo d;
        d.sistemas.metodoZona = c.metodo;
        d.muros.push_back(std::make_unique<MuroU>(d.elementos, "M", 10.0f, 0, codigoZona(0), 1.0f, 0.0f, c.modelo));
        const std::vector<Elemento*> e = {d.muros.back().get()};
        esperarErrorEntrada([&] { d.zona(e); }, c.mensaje);
    }
    Directo d;
    d.muros.push_back(std::make_unique<MuroU>(d.elementos, "M", 10.0f, 0, codigoZona(1), 1.0f));
    const std::vector<Elemento*> ajenos = {d.muros.back().get()};
    esperarErrorEntrada([&] { d.zona(ajenos, 10.0f, 0, "Vacia"); }, "Vacia");
}

// Gains given for the whole zone are shared out over each zone's own floor area; the
// conditions both zones name stay as they were.
TEST(ZonalZone, GananciasDeZonaPorSuArea) {
    Directo d;
    d.operacionales.ocupacion.assign(200, 1000.0f);
    d.operacionales.ocupantesEnNumero = true;
    d.operacionales.iluminacion.assign(200, 5.0f);
    auto a = d.zona(d.caja(10.0f, 1.0f), 10.0f, 0, "A");
    auto b = d.zona(d.caja(10.0f, 1.0f), 40.0f, 0, "B");
    EXPECT_FLOAT_EQ(a->peopleGain()[3], 100.0f);
    EXPECT_FLOAT_EQ(b->peopleGain()[3], 25.0f);
    EXPECT_FLOAT_EQ(b->lightingGain()[3], 5.0f);
    EXPECT_FLOAT_EQ(d.operacionales.ocupacion[3], 1000.0f);
}

// Names of the defaults' NO-HABITABLES list match the zone exactly or its conditions
// as a substring either way.
TEST(ZonalZone, Habitable) {
    struct Caso {
        std::string lista, zona, condiciones;
        bool habitable;
    };
    const Caso casos[] = {
        {"GARAJE", "GARAJE", "OFICINA", false},      {"GARAJE", "GARAJE-2", "OFICINA", true},
        {"ALMACEN", "Z1", "ALMACEN-FRIO", false},    {"ALMACEN-FRIO", "Z1", "ALMACEN", false},
        {"garaje", "GARAJE", "OFICINA", true},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.lista + "/" + c.zona + "/" + c.condiciones);
        Directo d;
        d.defectos.noHabitables = {c.lista};
        d.operacionales.nombre = c.condiciones;
        auto z = d.zona(d.caja(10.0f, 1.0f), 10.0f, 0, c.zona);
        EXPECT_EQ(z->habitable(), c.habitable);
        EXPECT_TRUE(z->conditioned());
    }
}

// "E%03d.txt" gets one line per step (five numbers without pollutants), the surface
// trace a header of element names and one row per step.
TEST(ZonalZone, FicherosDeResultados) {
    const std::string carpeta = carpetaLimpia("zonal_ficheros");
    {
        Directo d(48, "", 0.0f, 20.0f, 5.0f, carpeta);
        auto z = d.zona(d.caja(10.0f, 1.0f));
        simular(d, *z, 3);
    }
    const auto e = lineas(carpeta + "/E001.txt");
    ASSERT_EQ(e.size(), 3u);
    std::istringstream linea(e[2]);
    std::vector<float> v;
    for (float x; linea >> x;) v.push_back(x);
    ASSERT_EQ(v.size(), 5u);
    EXPECT_FLOAT_EQ(v[0], 2.0f);   // hour
    EXPECT_FLOAT_EQ(v[1], 2.0f);   // hour of the day
    const auto t = lineas(carpeta + "/TemperaturasSuperficiales1.txt");
    ASSERT_EQ(t.size(), 4u);
    EXPECT_EQ(t[0], "M0\tM1\tM2\tM3\tM4\tM5\t");
}
