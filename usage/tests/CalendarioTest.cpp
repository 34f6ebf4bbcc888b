// The schedule calendar: day numbers and dates, the periods the engine writer derives
// from the weeks of a day map, and the representative weeks of the peak-load input.
#include "EntornoUso.h"

#include "usage/HorarioAnual.h"

namespace {

const int diasMes[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

// A schedule whose slot 0 is "A" and whose other slots are named as given; `dia(d)`
// gives the slot of day d.
std::unique_ptr<HorarioAnual> horarioCon(int huecos, const std::function<int(int)>& dia) {
    auto h = std::make_unique<HorarioAnual>("Cal");
    std::array<float, 24> v{};
    for (int s = 0; s < huecos; ++s) {
        v.fill(static_cast<float>(10 * s));
        h->ponHueco(s, std::string(1, static_cast<char>('A' + s)), v);
    }
    for (int d = 0; d < HorarioAnual::numeroDias; ++d) h->ponDia(d, dia(d));
    return h;
}

}  // namespace

// Every day of the year to its date and back; month starts give DAY 0 of the next month.
TEST(Calendario, DiaYFechaTodoElAno) {
    int n = 0;
    for (int m = 1; m <= 12; ++m) {
        for (int dm = 1; dm <= diasMes[m - 1]; ++dm) {
            ++n;
            SCOPED_TRACE("dia " + std::to_string(n));
            EXPECT_EQ(HorarioAnual::fechaADia(dm, m), n);
            int mes = 0, dia = 0;
            HorarioAnual::diaAFecha(n, mes, dia);
            EXPECT_EQ(HorarioAnual::fechaADia(dia, mes), n);
        }
    }
    EXPECT_EQ(n, 365);

    struct Caso { int n, mes, dia; };
    const Caso casos[] = {
        {1, 1, 1}, {7, 1, 7}, {30, 1, 30}, {31, 2, 0}, {32, 2, 1}, {59, 3, 0}, {60, 3, 1},
        {90, 4, 0}, {181, 7, 0}, {212, 8, 0}, {273, 10, 0}, {274, 10, 1}, {334, 12, 0},
        {335, 12, 1}, {364, 12, 30}, {365, 12, 31},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.n);
        int mes = 0, dia = 0;
        HorarioAnual::diaAFecha(c.n, mes, dia);
        EXPECT_EQ(mes, c.mes);
        EXPECT_EQ(dia, c.dia);
        EXPECT_EQ(HorarioAnual::fechaADia(c.dia, c.mes), c.n);
    }
    // DAY 0 of a month is the last day of the one before.
    EXPECT_EQ(HorarioAnual::fechaADia(0, 10), 273);
    EXPECT_EQ(HorarioAnual::fechaADia(0, 3), 59);
}

// Weeks of equal pattern make one period; each period ends with its last week, and the
// last one on 31 December when day 365 shares week 52's pattern.
TEST_F(EntornoUso, PeriodosDesdeSemanas) {
    struct Caso {
        const char* nombre;
        int huecos;
        std::function<int(int)> dia;
        std::vector<int> meses, dias, diasVastron;
    };
    const Caso casos[] = {
        {"todo el ano igual", 1, [](int) { return 0; }, {12}, {31}, {31}},
        {"semanas 1-39 y 40-52", 2, [](int d) { return d < 273 ? 0 : 1; },
         {10, 12}, {0, 31}, {0, 31}},
        {"tercer patron solo el dia 365", 3,
         [](int d) { return d == 364 ? 2 : d < 273 ? 0 : 1; }, {10, 12, 12}, {0, 30, 31}, {0, 30, 31}},
        {"fin de semana distinto todo el ano", 2, [](int d) { return d % 7 >= 5 ? 1 : 0; },
         {12}, {31}, {31}},
        {"agosto aparte", 2, [](int d) { return d >= 212 && d < 243 ? 1 : 0; },
         {7, 8, 8, 9, 12}, {29, 5, 26, 2, 31}, {29, 5, 26, 2, 31}},
        {"periodo que acaba en fin de mes", 2, [](int d) { return d < 7 * 26 ? 0 : 1; },
         {7, 12}, {1, 31}, {1, 31}},
        {"dia 365 como la semana 1", 2, [](int d) { return d >= 7 && d < 364 ? 1 : 0; },
         {1, 12, 12}, {7, 30, 31}, {7, 30, 31}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        auto h = horarioCon(c.huecos, c.dia);
        capturar([&](FILE* f) { h->escribirRegistrosMotor(f, 0); });
        EXPECT_EQ(h->dameMeses(), c.meses);
        EXPECT_EQ(h->dameDias(), c.dias);
        const std::string vastron = capturar([&](FILE* f) { h->escribirRegistrosVastron(f, 0); });
        std::string linea = "    DAY   = ( " + std::to_string(c.diasVastron[0]);
        for (std::size_t i = 1; i < c.diasVastron.size(); ++i)
            linea += ", " + std::to_string(c.diasVastron[i] == 0 ? 1 : c.diasVastron[i]);
        EXPECT_NE(vastron.find(linea + ")\n"), std::string::npos) << vastron;
    }
}

// The peak-load input: one week of each month twice, 24 weeks to 17 June.
TEST_F(EntornoUso, CalendarioDePunta) {
    const int inicio[12] = {1, 36, 64, 92, 120, 154, 182, 217, 245, 273, 308, 336};
    const int mesFin[24] = {1, 1, 1, 1, 2, 2, 2, 2, 3, 3, 3, 3, 4, 4, 4, 4, 4, 5, 5, 5, 5, 6, 6, 6};
    const int diaFin[24] = {7, 14, 21, 28, 4, 11, 18, 25, 4, 11, 18, 25, 1, 8, 15, 22, 29, 6, 13, 20, 27, 3, 10, 17};
    // Week k ends on day 7(k + 1) of the year.
    for (int k = 0; k < 24; ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(HorarioAnual::fechaADia(diaFin[k], mesFin[k]), 7 * (k + 1));
    }

    // Each month its own slot: the representative weeks follow the months, twice.
    auto h = horarioCon(10, [](int d) {
        int m = 0;
        while (m < 11 && d >= HorarioAnual::fechaADia(1, m + 2) - 1) ++m;
        return m % 10;
    });
    const std::string texto = capturar([&](FILE* f) { h->escribirRegistrosPunta(f, 4); });
    ASSERT_EQ(h->dameMeses().size(), 24u);
    for (int k = 0; k < 24; ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(h->dameMeses()[k], mesFin[k]);
        EXPECT_EQ(h->dameDias()[k], diaFin[k]);
        // The week starting at day index inicio[k % 12] lies in month k % 12.
        EXPECT_EQ(h->dameMapa()[inicio[k % 12]], (k % 12) % 10);
    }
    // November and December share the slots of January and February: ten patterns.
    EXPECT_NE(texto.find("\"HA4_HS9\" = WEEK-SCHEDULE-PD"), std::string::npos);
    EXPECT_EQ(texto.find("\"HA4_HS10\""), std::string::npos);

    // All representative weeks equal: one period to 17 June.
    auto igual = horarioCon(1, [](int) { return 0; });
    capturar([&](FILE* f) { igual->escribirRegistrosPunta(f, 0); });
    EXPECT_EQ(igual->dameMeses(), std::vector<int>{6});
    EXPECT_EQ(igual->dameDias(), std::vector<int>{17});
}
