// The report pages of an annual schedule and the report rows of an operating condition,
// as the calls they make on the report document.
#include "EntornoUso.h"

#include "usage/CondicionOperacion.h"
#include "usage/HorarioAnual.h"
#include "usage/InformeUso.h"

namespace {

// Records every call as one line: the operation, its numbers and its texts joined by '|'.
class InformeGrabado : public InformeUso {
public:
    // The lines hold the texts and the simple numbers. Widths and marks go into the vectors
    // further down, which keeps the expected lines readable.
    std::vector<std::string> llamadas;

    // An empty first cell leaves the result opening with the separator: an empty text, 0 and 1
    // give |0|1.
    static std::string unir(const ListaTextos& l) {
        std::string t;
        for (std::size_t i = 0; i < l.size(); ++i) t += (i ? "|" : "") + l[i];
        return t;
    }
    static std::string unir(const std::vector<double>& l) {
        std::string t;
        char b[32];
        for (std::size_t i = 0; i < l.size(); ++i) {
            std::snprintf(b, sizeof b, "%s%g", i ? "|" : "", l[i]);
            t += b;
        }
        return t;
    }
    void ponAltoLinea(double puntos) override {
        char b[64];
        // Four decimals are a fixed form in which a computed height can be compared as text.
        std::snprintf(b, sizeof b, "alto %.4f", puntos);
        llamadas.push_back(b);
    }
    void escribirTextoSangradoTamano(const std::string& e, const std::string& t, double sangria,
                                     int tamano) override {
        char b[64];
        std::snprintf(b, sizeof b, "texto %g %d ", sangria, tamano);
        // The separator is written even when both texts are empty, so a blank line in the report
        // is recorded as a lone |.
        llamadas.push_back(b + e + "|" + t);
    }
    void escribirCabeceraTablaMarcada(const ListaTextos& t, const std::vector<double>& a,
                                      const ListaTextos& m) override {
        llamadas.push_back("cabeceraMarcada " + unir(t));
        anchos.push_back(a);
        marcas.push_back(m);
    }
    void escribirFilaTablaMarcada(const ListaTextos& t, const std::vector<double>& a,
                                  const ListaTextos& m) override {
        llamadas.push_back("filaMarcada " + unir(t));
        anchos.push_back(a);
        marcas.push_back(m);
    }
    void escribirCabeceraTabla(const ListaTextos& t, const std::vector<double>& a) override {
        llamadas.push_back("cabecera " + unir(t));
        anchos.push_back(a);
        // Boxed rows are also kept cell by cell, so that the calendar can be checked by week and
        // day without taking the joined line apart.
        filas.push_back(t);
    }
    void escribirFilaTabla(const ListaTextos& t, const std::vector<double>& a) override {
        llamadas.push_back("fila " + unir(t));
        anchos.push_back(a);
        filas.push_back(t);
    }
    void terminarPagina() override { llamadas.push_back("terminarPagina"); }
    void nuevaPagina() override { llamadas.push_back("nuevaPagina"); }

    // Both kinds of table add their widths here. Index i therefore matches marcas[i] only while no
    // boxed table comes before the marked ones, as in the schedule report, where the calendar is
    // last.
    std::vector<std::vector<double>> anchos;   // of every table call, in order
    std::vector<ListaTextos> marcas;           // of the marked rows, in order
    std::vector<ListaTextos> filas;            // of the boxed rows (calendar), in order
};

// Gives twelve cells, each led by the separator, to be added behind the text of the first cell:
// from 12 the result runs |12|13 and so on to |23.
std::string horas(int desde, const std::function<std::string(int)>& texto) {
    std::string t;
    for (int h = desde; h < desde + 12; ++h) t += "|" + texto(h);
    return t;
}

}  // namespace

// Name, group, the hourly tables of each used slot, then the calendar on a new page.
TEST_F(EntornoUso, InformeDeHorario) {
    HorarioAnual h("Oficina");
    // The type is left at its default, so the line labelled Tipo in the report can be seen to show
    // the group.
    h.ponTexto("Grupo", "Ventilaci\xF3n");
    std::array<float, 24> laborable{}, festivo{};
    // Hours 0 to 7 are 0; from 8 on the value is 12.5 times k % 9, so hour 8 gives 100, hour 9
    // gives 0, hour 10 gives 12.5 and hour 11 gives 25. These values are exact in float and short
    // as text.
    for (int k = 0; k < 24; ++k) laborable[k] = k < 8 ? 0 : 12.5f * (k % 9);
    // 0.1 has no exact float, so the report must show the stored value to 15 digits,
    // 0.100000001490116.
    festivo.fill(0.1f);
    h.ponHueco(0, "Laborable", laborable);
    h.ponHueco(2, "Festivo", festivo);   // slot 1 stays empty
    // The last two days of each block of seven use slot 2, the rest slot 0. Day 0 is 1 January, so
    // the first pair is 6 and 7 January.
    for (int d = 0; d < HorarioAnual::numeroDias; ++d) h.ponDia(d, d % 7 >= 5 ? 2 : 0);

    InformeGrabado informe;
    h.escribirInforme(informe);
    const auto& ll = informe.llamadas;

    // Six significant digits, the limit of %g, are enough for multiples of 12.5 up to 100.
    const auto valorLaborable = [&](int k) {
        char b[32];
        std::snprintf(b, sizeof b, "%g", static_cast<double>(laborable[k]));
        return std::string(b);
    };
    // Each used slot gives two tables of twelve hours. The first has the slot name in its corner,
    // the second the slot number counted from 1: Festivo in slot 2 shows 3, although it is the
    // second one written. A blank line comes before each slot.
    std::vector<std::string> esperado = {
        "alto 17.0040",
        "texto 2 12 Nombre:    |Oficina",
        "texto 4 12 Tipo:    |Ventilaci\xF3n",
        "texto 2 12 |",
        "texto 4 12 Esquemas horarios:    |",
        "texto 2 12 |",
        "cabeceraMarcada Laborable" + horas(0, [](int k) { return std::to_string(k); }),
        "filaMarcada " + horas(0, valorLaborable),
        "cabeceraMarcada 1" + horas(12, [](int k) { return std::to_string(k); }),
        "filaMarcada " + horas(12, valorLaborable),
        "texto 2 12 |",
        "cabeceraMarcada Festivo" + horas(0, [](int k) { return std::to_string(k); }),
        "filaMarcada " + horas(0, [](int) { return std::string("0.100000001490116"); }),
        "cabeceraMarcada 3" + horas(12, [](int k) { return std::to_string(k); }),
        "filaMarcada " + horas(12, [](int) { return std::string("0.100000001490116"); }),
        "terminarPagina",
        "nuevaPagina",
        "alto 12.1862",
        "cabecera Semana|Lunes|Martes|Miercoles|Jueves|Viernes|Sabado|Domingo",
    };
    // 365 days fill 52 rows of seven and one row with a single day, hence 53. The size is asserted
    // first because the checks below index into the lines.
    ASSERT_EQ(ll.size(), esperado.size() + 53);
    for (std::size_t i = 0; i < esperado.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(ll[i], esperado[i]);
    }
    // This row is written out in full, so the values are also checked without the helpers that
    // built the expected lines.
    EXPECT_EQ(ll[7], "filaMarcada |0|0|0|0|0|0|0|0|100|0|12.5|25");

    // Marked tables: a narrow unboxed first column and twelve boxed hour columns.
    for (std::size_t i = 0; i < informe.marcas.size(); ++i) {
        SCOPED_TRACE(i);
        ASSERT_EQ(informe.anchos[i].size(), 13u);
        // The widths are shares of the whole line: 0.136 + 12 * 0.072 = 1.
        EXPECT_DOUBLE_EQ(informe.anchos[i][0], 0.136);
        EXPECT_DOUBLE_EQ(informe.anchos[i][12], 0.072);
        EXPECT_EQ(informe.marcas[i], (ListaTextos{"No", "Si", "Si", "Si", "Si", "Si", "Si", "Si",
                                                  "Si", "Si", "Si", "Si", "Si"}));
    }
    // Two used slots, two tables each, and a header and a row in each table make 8.
    EXPECT_EQ(informe.marcas.size(), 8u);

    // Calendar rows, the header included: eight columns of an eighth each.
    struct Fila { int r; const char* texto; };
    const Fila filas[] = {
        {1, "fila 1|01 Ene:  1|02 Ene:  1|03 Ene:  1|04 Ene:  1|05 Ene:  1|06 Ene:  3|07 Ene:  3"},
        {5, "fila 5|29 Ene:  1|30 Ene:  1|31 Ene:  1|01 Feb:  1|02 Feb:  1|03 Feb:  3|04 Feb:  3"},
        {9, "fila 9|26 Feb:  1|27 Feb:  1|28 Feb:  1|01 Mar:  1|02 Mar:  1|03 Mar:  3|04 Mar:  3"},
        {52, "fila 52|24 Dic:  1|25 Dic:  1|26 Dic:  1|27 Dic:  1|28 Dic:  1|29 Dic:  3|30 Dic:  3"},
        {53, "fila 53|31 Dic:  1| | | | | | "},
    };
    // The expected lines above number 19, so calendar row 1 is ll[19] and row 53 is ll[71].
    const std::size_t primeraFila = esperado.size();
    for (const auto& f : filas) {
        SCOPED_TRACE(f.r);
        EXPECT_EQ(ll[primeraFila + f.r - 1], f.texto);
    }
    ASSERT_EQ(informe.filas.size(), 54u);
    // The last 54 widths belong to the calendar, one header and 53 rows; the ones before them come
    // from the marked tables.
    for (const auto& a : std::vector<std::vector<double>>(informe.anchos.end() - 54, informe.anchos.end()))
        EXPECT_EQ(a, std::vector<double>(8, 0.125));

    // Every day of the year in order: its day of the month and month text, and the
    // slot of the day map (1-based).
    const int diasMes[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const char* const meses[12] = {"Ene", "Feb", "Mar", "Abr", "May", "Jun",
                                   "Jul", "Ago", "Sep", "Oct", "Nov", "Dic"};
    // The day number n runs on across the months from 0 to 364, while dm starts again at 1 in each
    // month.
    int n = 0;
    for (int m = 0; m < 12; ++m) {
        for (int dm = 1; dm <= diasMes[m]; ++dm, ++n) {
            SCOPED_TRACE(n + 1);
            // Row 0 of filas is the header and cell 0 of a row is the week number, hence both
            // additions of 1. For 1 February n is 31: row 1 + 31 / 7 = 5 and cell 1 + 31 % 7 = 4.
            const ListaTextos& fila = informe.filas[1 + n / 7];
            EXPECT_EQ(fila[0], std::to_string(n / 7 + 1));
            char celda[32];
            std::snprintf(celda, sizeof celda, "%02d %s:  %d", dm, meses[m], h.dameMapa()[n] + 1);
            EXPECT_EQ(fila[1 + n % 7], celda);
        }
    }
}

// An annual schedule without used slots writes only its heading lines and the calendar.
TEST_F(EntornoUso, InformeDeHorarioSinHuecos) {
    HorarioAnual h("Vacio");
    InformeGrabado informe;
    h.escribirInforme(informe);
    EXPECT_EQ(informe.marcas.size(), 0u);
    // Five heading lines, then the end of the page, the new page, the line height and the calendar
    // header, then 53 rows. The blank line that comes before a slot's tables has no place here, so
    // the heading is five lines and not six.
    ASSERT_EQ(informe.llamadas.size(), 5u + 4u + 53u);
    EXPECT_EQ(informe.llamadas[2], "texto 4 12 Tipo:    |Internas");
    EXPECT_EQ(informe.llamadas[5], "terminarPagina");
    // A new schedule's days point to slot 0, so this week prints 1 even though that slot is not
    // used.
    EXPECT_EQ(informe.llamadas[9], "fila 1|01 Ene:  1|02 Ene:  1|03 Ene:  1|04 Ene:  1|05 Ene:  1|06 Ene:  1|07 Ene:  1");
}

// The rows of a condition: labels, values and indentations; the kW and flow choices
// pick their label and value.
TEST_F(EntornoUso, InformeDeCondicion) {
    LeerBDL lector(datos("condiciones.lib"));
    auto* l = bdCondicionOperacion::dameInstancia(0);
    l->leer(&lector);
    CondicionOperacion nueva("Nueva");
    // The flow is typed as text and held as a float. 0.3 has no exact float, which shows in the
    // row checked at the end.
    nueva.ponTexto("Caudal", "0.3");

    struct Caso {
        const char* nombre;
        CondicionOperacion* condicion;
        std::vector<std::string> filas;
    };
    // The two conditions give the same sequence of rows and differ in two labels: equipment power
    // is written per square metre or as plain Potencia, and infiltration as Renovaciones / hora or
    // Caudal. The infiltration amount uses the default float text, 1 and 2, where powers and
    // percentages have two decimals.
    const Caso casos[] = {
        {"por superficie y renovaciones", l->buscarCondicion("Residencial"),
         {"texto 2 12 Nombre: |Residencial",
          "alto 17.0040",
          "texto 2 12 Ocupaci\xF3n:    |",
          "texto 4 12 Horario:   |Ocupacion oficina",
          "texto 4 12 Desglose:  |Sentado",
          "texto 4 12 Potencia:   |117.21",
          "texto 4 12 Latente:    |45.00",
          "texto 4 12 Convectivo: |40.00",
          "texto 4 12 Radiante:   |40.00",
          "texto 2 12 Iluminaci\xF3n:    |",
          "texto 4 12 Tipo de Luminaria:   |Fluorescente empotrada no ventilada",
          "texto 4 12 Horario:   |Ocupacion oficina",
          "texto 4 12 Potencia:  |4.40",
          "texto 2 12 Equipos:    |",
          "texto 4 12 Horario:   |Ocupacion oficina",
          "texto 4 12 Desglose:  |Definido por usuario",
          "texto 4 12 Potencia / m\xB2:    |4.40",
          "texto 4 12 Latente:    |10.00",
          "texto 4 12 Convectivo: |45.00",
          "texto 4 12 Radiante:   |45.00",
          "texto 2 12 Peso del Mobiliario: |20.00",
          "texto 2 12 Infiltraci\xF3n:|",
          "texto 4 12 Horario: |Ocupacion oficina",
          "texto 4 12 Renovaciones / hora: |1",
          "texto 4 12 M\xE9todo: |Vent/Inf seg\xFAn Ocupaci\xF3n",
          "texto 2 12 Equipo Acondicionador:|",
          "texto 4 12 Temperatura de Consigna M\xE1xima: |Ninguno",
          "texto 4 12 Temperatura de Consigna M\xEDnima: |Consigna calefaccion",
          "texto 4 12 Horario de Funcionamiento: |Consigna calefaccion",
          "texto 4 12 Tipo de Espacio: |Acondicionado"}},
        {"por kW y caudal", l->buscarCondicion("Almacen"),
         {"texto 2 12 Nombre: |Almacen",
          "alto 17.0040",
          "texto 2 12 Ocupaci\xF3n:    |",
          "texto 4 12 Horario:   |Ninguno",
          "texto 4 12 Desglose:  |Definido por usuario",
          "texto 4 12 Potencia:   |117.21",
          "texto 4 12 Latente:    |45.42",
          "texto 4 12 Convectivo: |27.00",
          "texto 4 12 Radiante:   |63.00",
          "texto 2 12 Iluminaci\xF3n:    |",
          "texto 4 12 Tipo de Luminaria:   |FOO",
          "texto 4 12 Horario:   |Ninguno",
          "texto 4 12 Potencia:  |0.50",
          "texto 2 12 Equipos:    |",
          "texto 4 12 Horario:   |Ninguno",
          "texto 4 12 Desglose:  |Definido por usuario",
          "texto 4 12 Potencia:    |5.00",
          "texto 4 12 Latente:    |10.00",
          "texto 4 12 Convectivo: |0.00",
          "texto 4 12 Radiante:   |0.00",
          "texto 2 12 Peso del Mobiliario: |0.00",
          "texto 2 12 Infiltraci\xF3n:|",
          "texto 4 12 Horario: |Ninguno",
          "texto 4 12 Caudal: |2",
          "texto 4 12 M\xE9todo: |Sin Infiltraci\xF3n",
          "texto 2 12 Equipo Acondicionador:|",
          "texto 4 12 Temperatura de Consigna M\xE1xima: |Ninguno",
          "texto 4 12 Temperatura de Consigna M\xEDnima: |Ninguno",
          "texto 4 12 Horario de Funcionamiento: |Ninguno",
          "texto 4 12 Tipo de Espacio: |No habitable"}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        // The search by name may have found nothing, and the pointer is used just below.
        ASSERT_NE(c.condicion, nullptr);
        InformeGrabado informe;
        c.condicion->escribirInforme(informe);
        // A missing or extra row stops the test here, before the loop indexes both lists with one
        // counter.
        ASSERT_EQ(informe.llamadas.size(), c.filas.size());
        for (std::size_t i = 0; i < c.filas.size(); ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(informe.llamadas[i], c.filas[i]);
        }
    }

    // A new condition: its defaults, and the flow in the default float text.
    InformeGrabado informe;
    // The indices below are positions in the row lists above: 16 is the equipment power, 23 the
    // infiltration amount, 24 its method and 29 the type of space. This condition takes the plain
    // power and flow labels, not the ones per square metre or per hour.
    nueva.escribirInforme(informe);
    EXPECT_EQ(informe.llamadas[0], "texto 2 12 Nombre: |Nueva");
    EXPECT_EQ(informe.llamadas[23], "texto 4 12 Caudal: |0.300000011920929");
    EXPECT_EQ(informe.llamadas[24], "texto 4 12 M\xE9todo: |Con Infiltraci\xF3n");
    EXPECT_EQ(informe.llamadas[16], "texto 4 12 Potencia:    |5.00");
    EXPECT_EQ(informe.llamadas[29], "texto 4 12 Tipo de Espacio: |Acondicionado");
}
