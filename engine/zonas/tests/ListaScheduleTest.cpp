#include "PruebasZonas.h"

#include "engine/zonas/ListaSchedule.h"

using holva::ListaSchedule;

namespace {

// Day schedules of constant value 1, 2 and 3, weeks of one and of two day schedules, and
// an annual schedule of two periods ending 31 March and 31 December.
const char* const horariosBase = R"(
"D1" = DAY-SCHEDULE-PD
  VALUES = ( 1 )
  ..
"D2" = DAY-SCHEDULE-PD
  VALUES = ( 2 )
  ..
"D3" = DAY-SCHEDULE-PD
  VALUES = ( 0, 1, 2, 3, &D, 5 )
  ..
"S1" = WEEK-SCHEDULE-PD
  DAY-SCHEDULES = ( "D1" )
  ..
"S12" = WEEK-SCHEDULE-PD
  DAY-SCHEDULES = ( "D1", "D2" )
  ..
"S2" = WEEK-SCHEDULE-PD
  DAY-SCHEDULES = ( "D2" )
  ..
"S3" = WEEK-SCHEDULE-PD
  DAY-SCHEDULES = ( "D3" )
  ..
"ANUAL" = SCHEDULE-PD
  MONTH = ( 3, 12 )
  DAY = ( 31, 31 )
  WEEK-SCHEDULES = ( "S1", "S2" )
  ..
"SEMANA" = SCHEDULE-PD
  MONTH = ( 12 )
  DAY = ( 31 )
  WEEK-SCHEDULES = ( "S12" )
  ..
"CORTO" = SCHEDULE-PD
  MONTH = ( 6 )
  DAY = ( 30 )
  WEEK-SCHEDULES = ( "S3" )
  ..
)";

}  // namespace

// Period boundaries, weekdays, the last period's reach and the hourly values of a day.
TEST(ListaSchedule, ExpansionAnual) {
    auto g = contextoPrueba();
    LeerBDL lector = LeerBDL::desdeTexto(horariosBase);
    ListaSchedule lista(lector, *g);
    EXPECT_EQ(lista.dameNumAnuales(), 3);
    struct Caso {
        const char* horario;
        int hora;
        float valor;
    };
    const Caso casos[] = {
        {"\"ANUAL\"", 0, 1.0f},           {"\"ANUAL\"", 89 * 24 + 23, 1.0f},   // 31 March is day 89
        {"\"ANUAL\"", 90 * 24, 2.0f},     {"\"ANUAL\"", 8759, 2.0f},
        {"\"SEMANA\"", 0, 1.0f},          {"\"SEMANA\"", 24, 2.0f},            // weekday 0, then 1
        {"\"SEMANA\"", 6 * 24, 2.0f},     {"\"SEMANA\"", 7 * 24, 1.0f},        // day 7 is weekday 0 again
        {"SEMANA", 364 * 24, 1.0f},       // 364 = 52 * 7
        {"\"CORTO\"", 3, 3.0f},           {"\"CORTO\"", 4, 3.0f},              // "&D" repeats
        {"\"CORTO\"", 5, 5.0f},           {"\"CORTO\"", 23, 5.0f},             // a short list repeats its last value
        {"\"CORTO\"", 8759 - 23 + 2, 2.0f},                                    // past the last period's end
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.horario) + " " + std::to_string(c.hora));
        const std::vector<float>& v = lista.buscar(c.horario);
        ASSERT_EQ(v.size(), 8760u);
        EXPECT_FLOAT_EQ(v[size_t(c.hora)], c.valor);
    }
    EXPECT_EQ(lista.periodoDelDia(89, 0), 0);
    EXPECT_EQ(lista.periodoDelDia(90, 0), 1);
    EXPECT_EQ(lista.periodoDelDia(364, 2), 0);
    EXPECT_EQ(ListaSchedule::diaDelAno(30, 2), 89);
    EXPECT_EQ(ListaSchedule::diaSemana(7), 0);
}

// A run of part of the year sees its own hours from entry 0.
TEST(ListaSchedule, CorteAlPeriodo) {
    auto g = contextoPrueba("START-DAY = 1\nSTART-MONTH = 4\nEND-DAY = 30\nEND-MONTH = 4");
    LeerBDL lector = LeerBDL::desdeTexto(horariosBase);
    ListaSchedule lista(lector, *g);
    const std::vector<float>& v = lista.buscar("\"ANUAL\"");
    ASSERT_EQ(v.size(), 720u);
    EXPECT_FLOAT_EQ(v[0], 2.0f);
    const std::vector<float>& s = lista.buscar("\"SEMANA\"");
    EXPECT_FLOAT_EQ(s[0], 2.0f);   // 1 April is day 90, weekday 6
}

// Every broken record ends the run with a message naming it.
TEST(ListaSchedule, RegistrosRotos) {
    struct Caso {
        std::string texto, mensaje;
    };
    const Caso casos[] = {
        {"\"D\" = DAY-SCHEDULE-PD\n ..\n", "Error leyendo schedule diario \"D\""},
        {"\"D\" = DAY-SCHEDULE-PD\n VALUES = ( &D, 1 )\n ..\n", "mal definido"},
        {"\"S\" = WEEK-SCHEDULE-PD\n ..\n", "Error leyendo schedule semanal \"S\""},
        {"\"S\" = WEEK-SCHEDULE-PD\n DAY-SCHEDULES = ( \"NADA\" )\n ..\n",
         "No se encuentra el schedule diario \"NADA\""},
        {"\"A\" = SCHEDULE-PD\n MONTH = ( 12 )\n DAY = ( 31 )\n ..\n", "Error leyendo schedule anual \"A\""},
        {"\"A\" = SCHEDULE-PD\n DAY = ( 31 )\n WEEK-SCHEDULES = ( \"S1\" )\n ..\n",
         "Error leyendo meses en schedule anual \"A\""},
        {"\"A\" = SCHEDULE-PD\n MONTH = ( 12 )\n WEEK-SCHEDULES = ( \"S1\" )\n ..\n",
         "Error leyendo dias en schedule anual \"A\""},
        {"\"A\" = SCHEDULE-PD\n MONTH = ( 12 )\n DAY = ( 31 )\n WEEK-SCHEDULES = ( \"X\" )\n ..\n",
         "No se encuentra el schedule semanal \"X\""},
        {"\"A\" = SCHEDULE-PD\n MONTH = ( 6, 12 )\n DAY = ( 31 )\n WEEK-SCHEDULES = ( \"S1\" )\n ..\n",
         "distinta longitud en schedule anual \"A\""},
        {"\"A\" = SCHEDULE-PD\n MONTH = ( 13 )\n DAY = ( 31 )\n WEEK-SCHEDULES = ( \"S1\" )\n ..\n",
         "Fecha fuera de rango en schedule anual \"A\""},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.texto);
        std::string log = finDeCalculo([&] {
            auto g = contextoPrueba();
            LeerBDL lector = LeerBDL::desdeTexto(std::string(horariosBase) + c.texto);
            ListaSchedule lista(lector, *g);
        });
        EXPECT_NE(log.find(c.mensaje), std::string::npos) << log;
    }
}

TEST(ListaSchedule, NombreDesconocido) {
    auto g = contextoPrueba();
    LeerBDL lector = LeerBDL::desdeTexto(horariosBase);
    ListaSchedule lista(lector, *g);
    EXPECT_FALSE(lista.existe("\"D1\""));
    std::string log = finDeCalculo([&] { lista.buscar("\"NINGUNO\""); });
    EXPECT_NE(log.find("\"NINGUNO\""), std::string::npos);
}
