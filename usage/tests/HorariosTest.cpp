// Day, week and annual schedules read from keyword text, written back for the engine,
// and files with faults that load what they can.
#include "EntornoUso.h"

#include "usage/HorarioAnual.h"
#include "usage/HorarioDiario.h"
#include "usage/HorarioSemanal.h"

// One reader feeds both lists: each leer takes the records of its own keyword and leaves the
// reader usable for the other. The checks cover how short, long and out-of-range lists are brought
// to 24 hours or 7 days.
TEST_F(EntornoUso, RegistrosDiaYSemana) {
    LeerBDL lector = LeerBDL::desdeTexto(
        "\"F\" = DAY-SCHEDULE-PD TYPE = FRACTION VALUES = ( 0.5, 0.3, 2000, 0.1 ) ..\n"
        "\"T\" = DAY-SCHEDULE-PD TYPE = TEMPERATURE VALUES = ( 21.5 ) ..\n"
        "\"P\" = DAY-SCHEDULE-PD TYPE = FRACTION VALUES = ( 5000, 0.2 ) ..\n"
        "\"S3\" = WEEK-SCHEDULE-PD DAY-SCHEDULES = ( \"a\", \"b\", \"c\" ) ..\n"
        "\"S9\" = WEEK-SCHEDULE-PD DAY-SCHEDULES = ( \"1\", \"2\", \"3\", \"4\", \"5\", \"6\", \"7\", \"8\", \"9\" ) ..\n");
    auto* dias = bdHorariosDiarios::dameInstancia(3);
    auto* semanas = bdHorariosSemanales::dameInstancia(3);
    dias->leer(&lector);
    semanas->leer(&lector);
    HorarioDiario* f = dias->buscarHorario("F");
    ASSERT_NE(f, nullptr);
    // FRACTION values are kept as percentages, so 0.5 becomes 50 and 0.3 becomes 30. TEMPERATURE
    // values further down stay as read.
    EXPECT_FLOAT_EQ(f->dameValores()[0], 50);
    EXPECT_FLOAT_EQ(f->dameValores()[1], 30);
    EXPECT_FLOAT_EQ(f->dameValores()[2], 30);   // above 1000: the hour before
    EXPECT_FLOAT_EQ(f->dameValores()[23], 10);  // a short list repeats its last value
    EXPECT_FLOAT_EQ(dias->buscarHorario("T")->dameValores()[7], 21.5f);
    // Above 1000 in the first hour: no hour before, 0.
    EXPECT_FLOAT_EQ(dias->buscarHorario("P")->dameValores()[0], 0);
    // The 0 put in the first hour is not carried on: 0.2 is read as a value of its own, 20.
    EXPECT_FLOAT_EQ(dias->buscarHorario("P")->dameValores()[1], 20);
    // Three names fill seven days by repeating the last one, and nine are cut to the first seven.
    EXPECT_EQ(semanas->buscarHorario("S3")->dameDiarios(),
              (ListaTextos{"a", "b", "c", "c", "c", "c", "c"}));
    EXPECT_EQ(semanas->buscarHorario("S9")->dameDiarios(),
              (ListaTextos{"1", "2", "3", "4", "5", "6", "7"}));
    std::string t;
    f->dameTexto("Tipo", t);
    EXPECT_EQ(t, "FRACTION");
}

TEST_F(EntornoUso, LecturaDeAnuales) {
    LeerBDL lector(datos("horarios.inp"));
    // One call fills the day, week and annual lists of number 3 from the file. The annual
    // schedules keep the hourly values in their own slots, so they can still be read after the
    // other two lists are emptied.
    cargarHorarios(lector, 3);
    auto* anuales = bdHorariosAnuales::dameInstancia(3);
    ListaTextos nombres;
    anuales->listarNombres(nombres);
    EXPECT_EQ(nombres, (ListaTextos{"Ocupacion oficina", "Consigna calefaccion"}));   // no SSHA
    // The week and day lists went once the annual schedules took their values.
    EXPECT_EQ(bdHorariosSemanales::dameInstancia(3)->dameNumeroHijos(), 0);
    EXPECT_EQ(bdHorariosDiarios::dameInstancia(3)->dameNumeroHijos(), 0);

    HorarioAnual* o = anuales->buscarHorario("Ocupacion oficina");
    ASSERT_NE(o, nullptr);
    EXPECT_EQ(o->dameNombreHueco(0), "Oficina");
    EXPECT_EQ(o->dameNombreHueco(1), "Festivo");
    // A single blank, not an empty text, is the name of an unused slot.
    EXPECT_EQ(o->dameNombreHueco(2), " ");
    EXPECT_FLOAT_EQ(o->dameValoresHueco(0)[8], 50);
    // Entry 0 of a week is 1 January; August is the holiday week.
    struct Caso { int d, hueco; };
    // Days count from 0, and d % 7 gives the entry of the week: 0 to 4 use slot 0, 5 and 6 use
    // slot 1. So 243 is 1 September with 243 % 7 = 5, slot 1, and 245 is back at entry 0. Days 212
    // to 242 are August: 212 % 7 is 2, slot 0 in a normal week, so slot 1 there shows that the
    // holiday week was taken.
    const Caso casos[] = {{0, 0}, {4, 0}, {5, 1}, {6, 1}, {7, 0}, {211, 0}, {212, 1}, {213, 1},
                          {242, 1}, {243, 1}, {245, 0}, {364, 0}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.d);
        EXPECT_EQ(o->dameMapa()[c.d], c.hueco);
    }
    HorarioAnual* t = anuales->buscarHorario("Consigna calefaccion");
    ASSERT_NE(t, nullptr);
    EXPECT_FLOAT_EQ(t->dameValoresHueco(0)[7], 21.5f);
    ListaTextos temperaturas;
    anuales->listarNombresPorClave(temperaturas, "Temperaturas");
    EXPECT_EQ(temperaturas, ListaTextos{"Consigna calefaccion"});
}

// The engine records of the schedules, byte for byte, for the three calendars.
TEST_F(EntornoUso, RegistrosMotorReferencia) {
    LeerBDL lector(datos("horarios.inp"));
    cargarHorarios(lector, 3);
    auto* anuales = bdHorariosAnuales::dameInstancia(3);
    // The second argument selects the calendar, so 0 and 1 are compared with different reference
    // files. capturar hands the lambda a FILE and returns the text written to it.
    compararConReferencia(capturar([&](FILE* f) { anuales->escribirProyecto(f, 0); }),
                          "horarios_motor.golden");
    compararConReferencia(capturar([&](FILE* f) { anuales->escribirProyecto(f, 1); }),
                          "horarios_punta.golden");
    compararConReferencia(capturar([&](FILE* f) { anuales->escribirVastronEdificio(f); }),
                          "horarios_vastron.golden");
}

// What the engine writer writes reads back as the same schedule, and writes again the same.
TEST_F(EntornoUso, LeerLoEscritoDaLoMismo) {
    LeerBDL lector(datos("horarios.inp"));
    cargarHorarios(lector, 3);
    auto* origen = bdHorariosAnuales::dameInstancia(3);
    // A schedule with a pattern only on day 365 and an ON/OFF type too.
    origen->crearHijo("Equipos", HorarioAnual::codigo, 0);
    HorarioAnual* e = origen->buscarHorario("Equipos");
    e->ponTexto("Tipo", "ON/OFF");
    // The empty initialiser gives 24 zero hours. Slots 0 and 3 are filled and 1 and 2 left unused,
    // so the test also shows that slot numbers with a gap survive the round trip.
    e->ponHueco(0, "Apagado", {});
    std::array<float, 24> encendido{};
    encendido.fill(1);
    e->ponHueco(3, "Encendido", encendido);
    // Slot 3 covers days 100 to 149 and day 364, which is 31 December. Since 52 weeks take 364
    // days, that day stands alone after the last full week, where a writer working by weeks could
    // drop it.
    for (int d = 0; d < 365; ++d) e->ponDia(d, d == 364 || (d >= 100 && d < 150) ? 3 : 0);

    const std::string escrito = capturar([&](FILE* f) { origen->escribirProyecto(f, 0); });
    LeerBDL relector = LeerBDL::desdeTexto(escrito);
    // The text goes into list 0 because list 3 still holds the originals needed for the
    // comparison.
    cargarHorarios(relector, 0);
    auto* leido = bdHorariosAnuales::dameInstancia(0);
    ListaTextos nombres;
    origen->listarNombres(nombres);
    for (const auto& n : nombres) {
        SCOPED_TRACE(n);
        HorarioAnual* a = origen->buscarHorario(n);
        HorarioAnual* b = leido->buscarHorario(n);
        ASSERT_NE(b, nullptr);
        // The maps hold slot numbers, so equality means that each day points to the same slot, not
        // merely to one with the same hours.
        EXPECT_EQ(a->dameMapa(), b->dameMapa());
        for (int s = 0; s < HorarioAnual::numeroHuecos; ++s) {
            EXPECT_EQ(a->dameNombreHueco(s), b->dameNombreHueco(s));
            if (HorarioAnual::huecoUsado(a->dameNombreHueco(s))) {
                // The written fraction is the percentage divided by 100 and reading multiplies it
                // again, hence a small tolerance for float rounding.
                for (int h = 0; h < 24; ++h) EXPECT_NEAR(a->dameValoresHueco(s)[h], b->dameValoresHueco(s)[h], 1e-4);
            }
        }
    }
    EXPECT_EQ(capturar([&](FILE* f) { leido->escribirProyecto(f, 0); }), escrito);
}

TEST_F(EntornoUso, TiposYGruposEscritos) {
    struct Caso { const char* tipo; const char* grupo; float valor; const char* tipoEscrito; const char* grupoEscrito; const char* valores; };
    // The type decides the number format: FRACTION divides by 100 and writes two decimals, 25 as
    // 0.25; TEMPERATURE writes one decimal; ON/OFF writes whole numbers. The group Temperaturas
    // goes with the temperature type: a fraction in that group is written as Internas, and a
    // temperature in Internas as Temperaturas.
    const Caso casos[] = {
        {"FRACCI\xD3N", "Internas", 50, "FRACTION", "Internas", "( 0.50, 0.50"},
        {"FRACCI\xD3N", "Temperaturas", 50, "FRACTION", "Internas", "( 0.50"},
        {"FRACTION", "Ventilaci\xF3n", 25, "FRACTION", "Ventilaci\xF3n", "( 0.25"},
        {"TEMPERATURA", "Internas", 21.5f, "TEMPERATURE", "Temperaturas", "( 21.5, 21.5"},
        {"ON/OFF", "Equipos", 1, "ON/OFF", "Equipos", "( 1, 1"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.tipoEscrito);
        HorarioAnual h("H");
        h.ponTexto("Tipo", c.tipo);
        h.ponTexto("Grupo", c.grupo);
        std::array<float, 24> v;
        v.fill(c.valor);
        h.ponHueco(0, "D", v);
        const std::string t = capturar([&](FILE* f) { h.escribirRegistrosMotor(f, 0); });
        // The three lines are searched as one text, so their order and spacing are checked as
        // well.
        EXPECT_NE(t.find(std::string("    TYPE  = ") + c.tipoEscrito + "\n    GROUP = " + c.grupoEscrito + "\n    INDEX = 0\n"), std::string::npos) << t;
        EXPECT_NE(t.find(c.valores), std::string::npos) << t;
    }
    // With no used slot there are no day records to write and the GROUP value stays blank,
    // although a new schedule answers Internas when asked for its group.
    HorarioAnual vacio("V");
    const std::string t = capturar([&](FILE* f) { vacio.escribirRegistrosMotor(f, 0); });
    EXPECT_EQ(t.find("DAY-SCHEDULE-PD"), std::string::npos);
    EXPECT_NE(t.find("    GROUP = \n"), std::string::npos);
}

TEST_F(EntornoUso, PropiedadesDeAnual) {
    HorarioAnual h("H");
    // HR does not reach all hours alike: 2 gives 2 * 100 = 200 in hour 0 of slot 1, while hour 8
    // of that slot and hour 3 of slot 0 hold 100.
    h.ponReal("HR", 2);
    EXPECT_FLOAT_EQ(h.dameValoresHueco(1)[0], 200);
    EXPECT_FLOAT_EQ(h.dameValoresHueco(1)[8], 100);
    EXPECT_FLOAT_EQ(h.dameValoresHueco(0)[3], 100);
    // Zero is a case of its own: the hour checked holds 40000, not 0 * 100.
    h.ponReal("HR", 0);
    EXPECT_FLOAT_EQ(h.dameValoresHueco(1)[7], 40000);

    // The texts become whole numbers on the way in, and dameLista gives them back with two
    // decimals, so 12 returns as 12.00.
    h.ponLista("Mes", {"12", "abc"});
    EXPECT_EQ(h.dameMeses(), (std::vector<int>{12, 3}));
    ListaTextos mes;
    h.dameLista("Mes", mes);
    EXPECT_EQ(mes, (ListaTextos{"12.00", "3.00"}));

    std::string t;
    const std::size_t antes = ui.numeroMensajes();
    h.dameTexto("Color", t);
    EXPECT_EQ(ui.numeroMensajes(), antes + 1);
    EXPECT_EQ(ui.ultimoMensaje().texto, "Atributo erroneo pedido a horario anual");

    // Slot names written by the engine writer lose only the writer's own prefix.
    LeerBDL lector = LeerBDL::desdeTexto(
        "\"HA3_Oficina\" = DAY-SCHEDULE-PD VALUES = ( 1 ) ..\n"
        "\"HA3_Sala_1\" = DAY-SCHEDULE-PD VALUES = ( 1 ) ..\n"
        "\"CHAPA_2\" = DAY-SCHEDULE-PD VALUES = ( 1 ) ..\n"
        "\"W\" = WEEK-SCHEDULE-PD DAY-SCHEDULES = ( \"HA3_Oficina\", \"HA3_Sala_1\", \"CHAPA_2\" ) ..\n"
        "\"A\" = SCHEDULE-PD WEEK-SCHEDULES = ( \"W\" ) MONTH = ( 12 ) DAY = ( 31 ) ..\n");
    cargarHorarios(lector, 3);
    HorarioAnual* a = bdHorariosAnuales::dameInstancia(3)->buscarHorario("A");
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->dameNombreHueco(0), "Oficina");
    // HA, a number and an underscore go when they open the name, and the rest stays, so Sala_1
    // keeps its own underscore and number. CHAPA_2 has HA inside but does not begin with it and is
    // left whole.
    EXPECT_EQ(a->dameNombreHueco(1), "Sala_1");
    EXPECT_EQ(a->dameNombreHueco(2), "CHAPA_2");
}

// The type and the group are answered and typed by name; the name is not answered but
// asking it is no fault; any other name is reported.
TEST_F(EntornoUso, TextosDeAnual) {
    // A null tecleado means that nothing is typed first, which shows the default. The expected
    // text is ? where dameTexto must leave the caller's string untouched.
    struct Caso { const char* nombre; const char* tecleado; const char* texto; size_t mensajes; };
    const Caso casos[] = {
        {"Tipo", nullptr, "FRACCI\xD3N", 0},
        {"Tipo", "TEMPERATURE", "TEMPERATURE", 0},
        {"Grupo", nullptr, "Internas", 0},
        {"Grupo", "Equipos", "Equipos", 0},
        {"Nombre", nullptr, "?", 0},
        {"Semanales", nullptr, "?", 1},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.nombre) + " = " + (c.tecleado ? c.tecleado : "-"));
        ui.vaciar();
        HorarioAnual h("H");
        if (c.tecleado) h.ponTexto(c.nombre, c.tecleado);
        std::string t = "?";
        h.dameTexto(c.nombre, t);
        EXPECT_EQ(t, c.texto);
        EXPECT_EQ(ui.numeroMensajes(), c.mensajes);
    }
    HorarioAnual h("H");
    // The name can be typed through ponTexto like the others, but it is read back with dameNombre.
    h.ponTexto("Nombre", "Oficina");
    EXPECT_EQ(h.dameNombre(), "Oficina");
}

// Each faulty schedule is refused and noted; the rest of the file loads.
TEST_F(EntornoUso, FicheroConFaltas) {
    LeerBDL lector(datos("horarios_rotos.inp"));
    // The week and day lists stay, to be looked at.
    bdHorariosSemanales::dameInstancia(3)->leer(&lector);
    bdHorariosDiarios::dameInstancia(3)->leer(&lector);
    // The annual list comes last because its schedules look up their weeks and days by name. The
    // three lists are read one by one since cargarHorarios would leave the week and day lists
    // empty.
    bdHorariosAnuales::dameInstancia(3)->leer(&lector);
    ListaTextos dias;
    bdHorariosDiarios::dameInstancia(3)->listarNombres(dias);
    EXPECT_EQ(dias, (ListaTextos{"Bueno", "Repetido", "IndiceFuera", "IndiceEnorme"}));
    // 99999999999 does not fit a 32-bit int. The index is dropped and noted, but the schedule
    // itself is kept.
    EXPECT_FALSE(bdHorariosDiarios::dameInstancia(3)->buscarHorario("IndiceEnorme")->tieneIndiceLeido());
    EXPECT_FLOAT_EQ(bdHorariosDiarios::dameInstancia(3)->buscarHorario("Repetido")->dameValores()[0], 50);

    ListaTextos anuales;
    bdHorariosAnuales::dameInstancia(3)->listarNombres(anuales);
    EXPECT_EQ(anuales, (ListaTextos{"A1", "A6"}));
    HorarioAnual* a6 = bdHorariosAnuales::dameInstancia(3)->buscarHorario("A6");
    EXPECT_EQ(a6->dameMeses()[0], 12);   // DAY led by a repeat: one period to 31 December
    EXPECT_EQ(a6->dameDias()[0], 31);
    EXPECT_EQ(ui.ultimoMensaje().texto, "El schedule esta mal definido");

    struct Caso { const char* texto; int veces; };
    // The entry for A6 searches for the bare name and expects 0, so a note about it in whatever
    // wording would fail the test.
    const Caso casos[] = {
        {"Repetido est\xE1 repetido", 1}, {"MalDefinido est\xE1 mal definido", 1},
        {"A1 est\xE1 repetido", 1},       {"A2 est\xE1 mal definido", 1},
        {"A3 est\xE1 mal definido", 1},   {"A4 est\xE1 mal definido", 1},
        {"A5 est\xE1 mal definido", 1},   {"A6", 0},
        {"ValorPalabra est\xE1 mal definido (el valor uno de VALUES no es un n\xFAmero)", 1},
        {"IndiceEnorme: el valor de INDEX no es un n\xFAmero v\xE1lido (99999999999).", 1},
        {"A7 est\xE1 mal definido (el horario semanal SemQueFalta no existe)", 1},
        {"A8 est\xE1 mal definido (el horario semanal SemSinDias no nombra sus horarios diarios)", 1},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.texto);
        EXPECT_EQ(mensajesCon(c.texto), c.veces);
    }

    // Loading the same text again adds nothing and notes nothing new.
    const std::size_t notas = dameFicheroLog()->dameMensajes().size();
    bdHorariosAnuales::dameInstancia(3)->leer(&lector);
    bdHorariosDiarios::dameInstancia(3)->leer(&lector);
    EXPECT_EQ(bdHorariosAnuales::dameInstancia(3)->dameNumeroHijos(), 2);
    EXPECT_EQ(bdHorariosDiarios::dameInstancia(3)->dameNumeroHijos(), 4);
    EXPECT_EQ(dameFicheroLog()->dameMensajes().size(), notas);
}

TEST_F(EntornoUso, ListasPorTipo) {
    // There is no user list of weeks and no list number 4. Both requests answer null, so a caller
    // with a variable number must check the result.
    EXPECT_EQ(bdHorariosSemanales::dameInstancia(2), nullptr);
    EXPECT_EQ(bdHorariosAnuales::dameInstancia(4), nullptr);
    EXPECT_NE(bdHorariosAnuales::dameInstancia(1), bdHorariosAnuales::dameInstancia(0));
    EXPECT_EQ(bdHorariosAnuales::dameInstanciaUsuario(), bdHorariosAnuales::dameInstancia(2));
    std::string n;
    bdHorariosAnuales::dameInstancia(3)->dameTexto("Nombre", n);
    EXPECT_EQ(n, "ListaPrograma");
    bdHorariosDiarios::dameInstancia(2)->dameTexto("Nombre", n);
    EXPECT_EQ(n, "ListaUsuario");

    // completarDesde copies only what the project list lacks.
    LeerBDL lector(datos("horarios.inp"));
    cargarHorarios(lector, 0);
    auto* proyecto = bdHorariosAnuales::dameInstancia(3);
    // The project already has an empty schedule under one of the two names. completarDesde must
    // leave it as it is and add the other behind it, slots included, which gives the order checked
    // below.
    proyecto->crearHijo("Consigna calefaccion", HorarioAnual::codigo, 0);
    proyecto->completarDesde(bdHorariosAnuales::dameInstancia(0));
    ListaTextos nombres;
    proyecto->listarNombres(nombres);
    EXPECT_EQ(nombres, (ListaTextos{"Consigna calefaccion", "Ocupacion oficina"}));
    EXPECT_EQ(proyecto->buscarHorario("Consigna calefaccion")->dameNombreHueco(0), " ");
    EXPECT_EQ(proyecto->buscarHorario("Ocupacion oficina")->dameNombreHueco(1), "Festivo");
}
