#include "PruebasZonas.h"

#include "engine/zonas/CondicionesOperacionales.h"
#include "engine/zonas/CondicionesPolutantes.h"
#include "engine/zonas/CondicionesSistemas.h"
#include "engine/zonas/ListaSchedule.h"

using namespace holva;

namespace {

// Schedules: "UNO" 1 all year, "MEDIO" 0.5 all year, "TEMPORADA" 1 up to 31 March then 0.
const char* const horarios = R"(
"D0" = DAY-SCHEDULE-PD
  VALUES = ( 0 )
  ..
"D1" = DAY-SCHEDULE-PD
  VALUES = ( 1 )
  ..
"DM" = DAY-SCHEDULE-PD
  VALUES = ( 0.5 )
  ..
"D18" = DAY-SCHEDULE-PD
  VALUES = ( 18 )
  ..
"S0" = WEEK-SCHEDULE-PD
  DAY-SCHEDULES = ( "D0" )
  ..
"S1" = WEEK-SCHEDULE-PD
  DAY-SCHEDULES = ( "D1" )
  ..
"SM" = WEEK-SCHEDULE-PD
  DAY-SCHEDULES = ( "DM" )
  ..
"S18" = WEEK-SCHEDULE-PD
  DAY-SCHEDULES = ( "D18" )
  ..
"UNO" = SCHEDULE-PD
  MONTH = ( 12 )
  DAY = ( 31 )
  WEEK-SCHEDULES = ( "S1" )
  ..
"MEDIO" = SCHEDULE-PD
  MONTH = ( 12 )
  DAY = ( 31 )
  WEEK-SCHEDULES = ( "SM" )
  ..
"DIECIOCHO" = SCHEDULE-PD
  MONTH = ( 12 )
  DAY = ( 31 )
  WEEK-SCHEDULES = ( "S18" )
  ..
"TEMPORADA" = SCHEDULE-PD
  MONTH = ( 3, 12 )
  DAY = ( 31, 31 )
  WEEK-SCHEDULES = ( "S1", "S0" )
  ..
)";

struct Entorno {
    std::unique_ptr<Global2> global;
    LeerBDL descripcion;
    std::unique_ptr<ListaSchedule> lista;

    explicit Entorno(const std::string& texto, const std::string& parametros = "PROGRAM = DEMANDA")
        : global(contextoPrueba(parametros)), descripcion(LeerBDL::desdeTexto(std::string(horarios) + texto)) {
        global->ponModoPrograma("DEMANDA");
        lista = std::make_unique<ListaSchedule>(descripcion, *global);
    }
    LeerBDL registro(const std::string& tipo, const std::string& nombre) const {
        return LeerBDL(descripcion, tipo, nombre);
    }
    std::unique_ptr<CondicionesOperacionales> operacionales(const std::string& cuerpo) {
        descripcion = LeerBDL::desdeTexto(std::string(horarios) + "\"C\" = SPACE-CONDITIONS\n" + cuerpo + "\n ..\n");
        return std::make_unique<CondicionesOperacionales>(registro("SPACE-CONDITIONS", "\"C\""), "\"C\"", *lista,
                                                          global->dameNumHoras(), defectosMotor());
    }
};

}  // namespace

// Gains, fractions and flags of a SPACE-CONDITIONS record.
TEST(CondicionesOperacionales, Ganancias) {
    struct Caso {
        const char* cuerpo;
        float iluminacion, ocupacion, equipos, latente;
        bool enKW, enNumero;
        float fraccionSensible;
    };
    const Caso casos[] = {
        {"LIGHTING-KW = 2\nLIGHTING-SCHEDULE = \"UNO\"", 0.002f, 0, 0, 0, true, false, 1},
        {"LIGHTING-W/AREA = 10\nLIGHTING-SCHEDULE = \"UNO\"", 10, 0, 0, 0, false, false, 1},
        {"LIGHTING-W/AREA = 10\nLIGHTING-TYPE = REC-FLUOR-RSV\nLIGHTING-SCHEDULE = \"UNO\"", 8, 0, 0, 0, false, false, 1},
        {"NUMBER-OF-PEOPLE = 4\nPEOPLE-HG-SENS = 70\nPEOPLE-SCHEDULE = \"MEDIO\"", 0, 140, 0, 0, false, true, 1},
        {"NUMBER-OF-PEOPLE = 0\nPEOPLE-HG-SENS = 70\nPEOPLE-HG-LAT = 50\nPEOPLE-SCHEDULE = \"UNO\"\n"
         "EQUIPMENT-W/AREA = 10\nEQUIP-SENSIBLE = 0.8\nEQUIP-LATENT = 0.1\nEQUIP-SCHEDULE = \"UNO\"",
         0, 0, 8, 0, false, true, 0.8f},
        {"EQUIPMENT-W/AREA = 10\nEQUIP-SENSIBLE = 0.8\nEQUIP-SCHEDULE = \"UNO\"", 0, 0, 10, 0, false, false, 1},
        {"EQUIPMENT-W/AREA = 10\nEQUIP-SENSIBLE = 0.8\nEQUIP-LATENT = 0.5\nEQUIP-SCHEDULE = \"UNO\"", 0, 0, 8, 2,
         false, false, 0.8f},
        {"AREA/PERSON = 2\nPEOPLE-HG-SENS = 70\nPEOPLE-HG-LAT = 40\nPEOPLE-SCHEDULE = \"UNO\"", 0, 35, 0, 20, false,
         false, 1},
        {"PEOPLE-HG-SENS = 70\nPEOPLE-SCHEDULE = \"UNO\"", 0, 0, 0, 0, false, false, 1},   // no AREA/PERSON
    };
    Entorno e("");
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.cuerpo);
        auto k = e.operacionales(c.cuerpo);
        EXPECT_FLOAT_EQ(k->iluminacion[100], c.iluminacion);
        EXPECT_FLOAT_EQ(k->ocupacion[100], c.ocupacion);
        EXPECT_FLOAT_EQ(k->equipos[100], c.equipos);
        EXPECT_FLOAT_EQ(k->latente[100], c.latente);
        EXPECT_EQ(k->iluminacionEnKW, c.enKW);
        EXPECT_EQ(k->ocupantesEnNumero, c.enNumero);
        EXPECT_FLOAT_EQ(k->fraccionSensibleEquipos, c.fraccionSensible);
        EXPECT_FLOAT_EQ(k->fraccionLatenteEquipos, 1.0f - c.fraccionSensible);
        EXPECT_FLOAT_EQ(k->gananciaMediaSensible, c.iluminacion + c.ocupacion + c.equipos);
        float convectiva = 2.5f / 8.0f;   // HCINT / (HCINT + HRINT) of the test defaults
        EXPECT_NEAR(k->convectiva[100], convectiva * (c.iluminacion + c.ocupacion + c.equipos), 1e-5);
    }
}

// Defaults of a record without keywords and of the built-in object agree.
TEST(CondicionesOperacionales, ValoresPorDefecto) {
    Entorno e("");
    auto leido = e.operacionales("TEMPERATURE = 20\nFURN-FRACTION = 0.3\nINF-METHOD = CRACK\nAIR-CHANGES/HR = 0.6\n"
                                 "INF-SCHEDULE = \"MEDIO\"");
    EXPECT_FLOAT_EQ(leido->temperatura[5], 20.0f);
    EXPECT_FLOAT_EQ(leido->fraccionMobiliario, 0.3f);
    EXPECT_FLOAT_EQ(leido->pesoMobiliario, defectosMotor().furnWeight);
    EXPECT_EQ(leido->metodoInfiltracion, 0);
    EXPECT_TRUE(leido->infiltracionPorRenovaciones);
    EXPECT_FLOAT_EQ(leido->infiltracionHoraria[7], 0.3f);
    EXPECT_FLOAT_EQ((*leido->humedadRelativa)[3], 0.5f);

    CondicionesOperacionales defecto(e.global->dameNumHoras(), defectosMotor());
    EXPECT_EQ(defecto.nombre, "SIN-FUENTES-INTERNAS-POR-DEFECTO");
    EXPECT_FLOAT_EQ(defecto.temperatura[8759], 22.0f);
    EXPECT_EQ(defecto.metodoInfiltracion, 2);
    EXPECT_FLOAT_EQ(defecto.ponderacionCalefaccion, 1.0f);
    EXPECT_FLOAT_EQ(defecto.fraccionMobiliario, defectosMotor().furnFraction);
    EXPECT_FLOAT_EQ(defecto.gananciaMediaSensible, 0.0f);
}

// Zone method codes, flows per 3000, capacities and the season temperatures.
TEST(CondicionesSistemas, Registro) {
    Entorno e(R"(
"SC" = SYSTEM-CONDITIONS
  FLOW/AREA = 3
  HEAT-TEMP-SCH = "DIECIOCHO"
  COOL-TEMP-SCH = "DIECIOCHO"
  HEATING-SCHEDULE = "MEDIO"
  MAX-HEAT-RATE = 1000
  RECOV-KW = 2
  ..
"SE" = SYSTEM-CONDITIONS
  ZONAL-ZONE-METHOD = FULLY-MIXED-FREE-COOLING
  OA-CONTROL = ENTHALPY
  HEAT-TEMP-SCH = "DIECIOCHO"
  SEASON-SCH = "TEMPORADA"
  ..
WINTER-INTERNAL-TEMPERATURE = 20
SUMMER-INTERNAL-TEMPERATURE = 25
)");
    CondicionesSistemas sc(e.registro("SYSTEM-CONDITIONS", "\"SC\""), "\"SC\"", e.descripcion, *e.lista, *e.global);
    EXPECT_EQ(sc.metodoZona, 5);
    EXPECT_NEAR(sc.caudalImpulsionArea, 0.001f, 1e-9);
    EXPECT_FLOAT_EQ(sc.capacidadCalefaccion[10], 500.0f);
    EXPECT_FLOAT_EQ(sc.potenciaRecuperacion, 2000.0f);
    EXPECT_FLOAT_EQ(sc.estacion[0], 0.0f);   // no SEASON-SCH: 0 every hour
    EXPECT_FLOAT_EQ((*sc.consignaCalefaccion)[0], 18.0f);   // no season: the season temperatures do not apply
    EXPECT_FALSE(sc.controlEntalpia);

    CondicionesSistemas se(e.registro("SYSTEM-CONDITIONS", "\"SE\""), "\"SE\"", e.descripcion, *e.lista, *e.global);
    EXPECT_EQ(se.metodoZona, 1);
    EXPECT_TRUE(se.controlEntalpia);
    EXPECT_FLOAT_EQ(se.estacion[0], 1.0f);
    EXPECT_FLOAT_EQ(se.estacion[100 * 24], 0.0f);
    EXPECT_FLOAT_EQ(e.global->dameEstacion()[100 * 24], 0.0f);
    EXPECT_FLOAT_EQ((*se.consignaCalefaccion)[0], 20.0f);          // active hour
    EXPECT_FLOAT_EQ((*se.consignaCalefaccion)[100 * 24], 18.0f);
    EXPECT_FLOAT_EQ((*se.consignaRefrigeracion)[100 * 24], 25.0f);   // inactive hour
    EXPECT_FLOAT_EQ((*se.consignaRefrigeracion)[0], 0.0f);

    CondicionesSistemas defecto(e.global->dameNumHoras());
    EXPECT_EQ(defecto.metodoZona, 5);
    EXPECT_FLOAT_EQ(defecto.estacion[0], 0.0f);
}

TEST(CondicionesSistemas, CodigosYErrores) {
    const char* const valores[] = {"ZONAL-MODEL",         "FULLY-MIXED-FREE-COOLING", "FULLY-MIXED-PDEC",
                                   "SISTEMA-IDEAL-PDEC",  "FULLY-MIXED",              "SISTEMA-IDEAL",
                                   "FULLY-MIXED-AIR-RADIATOR", "SISTEMA-IDEAL-AIR-RADIATOR"};
    for (int k = 0; k < 8; ++k) EXPECT_EQ(CondicionesSistemas::codigoMetodo(valores[k]), k);
    EXPECT_EQ(CondicionesSistemas::codigoMetodo("OTRO"), -1);

    std::string log = finDeCalculo([] {
        Entorno e("\"SX\" = SYSTEM-CONDITIONS\n  ZONAL-ZONE-METHOD = OTRO\n  ..\n");
        CondicionesSistemas s(e.registro("SYSTEM-CONDITIONS", "\"SX\""), "\"SX\"", e.descripcion, *e.lista,
                              *e.global);
    });
    EXPECT_NE(log.find("\"SX\""), std::string::npos) << log;
}

// The internal-temperature schedules anywhere in the description replace the set points.
TEST(CondicionesSistemas, ConsignasDelEdificio) {
    Entorno e("\"SC\" = SYSTEM-CONDITIONS\n  HEAT-TEMP-SCH = \"UNO\"\n  ..\n"
              "MAX-INTERNAL-TEMPERATURE-SCH = \"DIECIOCHO\"\n");
    CondicionesSistemas s(e.registro("SYSTEM-CONDITIONS", "\"SC\""), "\"SC\"", e.descripcion, *e.lista, *e.global);
    EXPECT_FALSE(s.refrigeracionPropia);
    EXPECT_TRUE(s.calefaccionPropia);
    EXPECT_FLOAT_EQ((*s.consignaRefrigeracion)[50], 18.0f);
    EXPECT_FLOAT_EQ((*s.consignaCalefaccion)[50], 1.0f);
}

TEST(CondicionesPolutantes, Listas) {
    LeerBDL d = LeerBDL::desdeTexto("\"P\" = POLLUTANT-CONDITIONS\n POLLUTANT-LIST = ( \"CO2\", \"H2O\" )\n"
                                    " MOLECULAR-MASS = ( 44, 18 )\n ..\n\"Q\" = POLLUTANT-CONDITIONS\n ..\n");
    CondicionesPolutantes p(LeerBDL(d, "POLLUTANT-CONDITIONS", "\"P\""), "\"P\"");
    ASSERT_EQ(p.dameNumPolutantes(), 2);
    EXPECT_EQ(p.polutantes[1], "\"H2O\"");
    EXPECT_FLOAT_EQ(p.masaMolecular[1], 18.0f);
    EXPECT_FLOAT_EQ(p.difusividad[0], 0.0f);
    CondicionesPolutantes q(LeerBDL(d, "POLLUTANT-CONDITIONS", "\"Q\""), "\"Q\"");
    EXPECT_EQ(q.dameNumPolutantes(), 0);
}
