// Peak loads of a space and of groups of spaces on synthetic hourly load files with
// planted extremes, the hourly chart series of a design day, and the group record.
#include "Entorno.h"

#include <cmath>

#include "results/LecturaResultados.h"
#include "results/MaxMin.h"
#include "results/ResEdificio.h"
#include "results/ResEspacio.h"
#include "results/UnionResEspacio.h"
#include "common/LeerBDL.h"
#include "engine/nucleo/CargasHorarias.h"

namespace {

constexpr int kDiaCalLocal = 7 * 3 + 4;        // April, day 4
constexpr int kDiaCalBateria = 7 * 8 + 5;      // September, day 5
constexpr int kDiaCalEmpate = 7 * 10 + 4;      // November: the same load later
constexpr int kDiaRef = 84 + 7 * 6 + 5;        // July, day 5

// Space 1 of the file carries the planted extremes; space 0 a deeper heating load that
// must not be seen by space 1.
float planta(int e, int r, int s, int h) {
    if (e == 0) return s == 0 && r == 0 && h == 0 ? -90000.0f : 0.0f;
    if (r < 84) {
        if (r == kDiaCalLocal && h == 17) return s == 0 ? -5000.0f : 0.0f;
        if (r == kDiaCalEmpate && h == 3) return s == 0 ? -5000.0f : 0.0f;
        if (r == kDiaCalBateria && h == 6) return s == 0 ? -4000.0f : s == 14 ? -3000.0f : 0.0f;
        return s == 0 ? -100.0f : 0.0f;
    }
    if (r >= 84 + 7 && r < 84 + 14) return s == 0 ? -200000.0f : 0.0f;   // February: nothing beats the start
    if (r == kDiaRef && h == 14) {
        const float v[21] = {3000, 500, 100, 200, 300, 400, 500, 10, 20, 30, 40, 50, 5, 6, 60, 70, 24, 7, 8, 9, 0};
        return v[s];
    }
    return s == 0 ? 50.0f : 0.0f;
}

// A space's block of the results file, with its component names.
std::string bloqueEspacio(float escala, const std::vector<std::string>& componentes) {
    std::string t = "20.000000\nConcepto, ...\n";
    for (int i = 0; i < 9; ++i) {
        t += "C" + std::to_string(i);
        for (int c = 0; c < 6; ++c) t += ", " + std::to_string(escala * (i + 1) * (c + 1));
        t += "\n";
    }
    t += "\nNumero de Componentes\n" + std::to_string(componentes.size()) + "\nComponente, ...\n";
    for (const auto& c : componentes) t += c + ", 1, 2, 3, 4, 5, 6\n";
    return t;
}

std::unique_ptr<ResEspacio> espacioConBloque(const std::string& nombre, float escala, float superficie,
                                             float enero, const std::vector<std::string>& componentes,
                                             MaxMin& maxMin) {
    auto e = std::make_unique<ResEspacio>(nombre);
    FicheroResultados f;
    EXPECT_TRUE(f.abrirTexto(bloqueEspacio(escala, componentes)));
    e->leerDesglose(f.dameFichero());
    FicheroResultados m;
    std::string mensual = std::to_string(enero);
    for (int i = 1; i < 12; ++i) mensual += ", " + std::to_string(enero / 2);
    EXPECT_TRUE(m.abrirTexto(mensual + "\n"));
    e->leerMensualCalefaccion(m.dameFichero(), maxMin);
    e->ponSuperficie(superficie);
    return e;
}

}  // namespace

class PuntasTest : public EntornoResultados {
protected:
    // Space 1 of the planted file, its variable-temperature peaks searched; `bytes`
    // shortens the file first.
    void buscarEnFicheroPlantado(std::uintmax_t bytes = 0) {
        escribirCargas(raiz + "tmp/c.TV", 2, planta);
        if (bytes) std::filesystem::resize_file(raiz + "tmp/c.TV", bytes);
        ASSERT_TRUE(tv.abrir(raiz + "tmp/c.TV"));
        e.ponIndiceEspacio(1);
        e.ponFicheros(&tv, nullptr);
        e.calcularPuntasVariable(maxMin);
    }

    FicheroCargas tv;
    ResEspacio e{"E"};
    MaxMin maxMin;
};

TEST_F(PuntasTest, PuntasDeUnEspacioEnDiasDeProyecto) {
    buscarEnFicheroPlantado();

    struct Caso {
        const char* nombre;
        Estacion estacion;
        Criterio criterio;
        int dia, mes, diaSemana, hora;
        float total;   // table row 2, total column
    };
    const Caso casos[] = {
        {"calefacción local (el empate posterior no cuenta)", Estacion::calefaccion, Criterio::local,
         kDiaCalLocal, 3, 4, 17, -5000},
        {"calefacción batería", Estacion::calefaccion, Criterio::bateria, kDiaCalBateria, 8, 5, 6, -7000},
        {"refrigeración local", Estacion::refrigeracion, Criterio::local, kDiaRef, 6, 5, 14, 3130},
        {"refrigeración batería", Estacion::refrigeracion, Criterio::bateria, kDiaRef, 6, 5, 14, 3130},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        const PicoCarga& p = e.damePico(Temperatura::variable, c.estacion, c.criterio);
        EXPECT_EQ(p.diaPuntaAnual, c.dia);
        EXPECT_EQ(p.mesPuntaAnual, c.mes);
        EXPECT_EQ(p.diaSemanaPunta, c.diaSemana);
        EXPECT_EQ(p.horaPunta, c.hora);
        EXPECT_EQ(p.mesPunta, c.mes + 1);
        EXPECT_FLOAT_EQ(p.cargasPunta[2][2], c.total);
    }
    // The breakdown of the cooling peak; sensible + latent = total on every row.
    const TablaPunta& t = e.damePico(Temperatura::variable, Estacion::refrigeracion, Criterio::local).cargasPunta;
    // Rows 10 to 13: infiltration, bridges, interior walls and the room's storage.
    const float esperada[14][3] = {{2500, 500, 3000}, {60, 70, 130}, {2560, 570, 3130}, {100, 0, 100},
                                   {200, 0, 200},     {300, 0, 300}, {400, 0, 400},     {500, 0, 500},
                                   {80, 70, 150},     {60, 70, 130}, {5, 6, 11},        {7, 0, 7},
                                   {8, 0, 8},         {9, 0, 9}};
    for (int f = 0; f < 14; ++f) {
        SCOPED_TRACE(f);
        for (int c = 0; c < 3; ++c) EXPECT_FLOAT_EQ(t[f][c], esperada[f][c]);
        EXPECT_FLOAT_EQ(t[f][0] + t[f][1], t[f][2]);
    }
    // Month peaks: equal loads keep the first settled day; a month whose loads never beat the
    // start value has no peak day; from February on a heating day at +100000 or above is
    // never chosen.
    const PicoCarga& ref = e.damePico(Temperatura::variable, Estacion::refrigeracion, Criterio::local);
    EXPECT_EQ(ref.diaPuntaMes[5], registroDiaProyecto(false, 5, kPrimerDiaAsentado));
    EXPECT_EQ(ref.diaPuntaMes[1], -1);
    EXPECT_EQ(ref.diaPuntaMes[6], kDiaRef);
    const PicoCarga& cal = e.damePico(Temperatura::variable, Estacion::calefaccion, Criterio::local);
    EXPECT_EQ(cal.diaPuntaMes[0], kPrimerDiaAsentado);
    EXPECT_EQ(cal.diaPuntaMes[10], kDiaCalEmpate);
    // Chart ranges of all spaces.
    EXPECT_FLOAT_EQ(maxMin.dameRango("EspHInv").minimo, -7000);
    EXPECT_FLOAT_EQ(maxMin.dameRango("EspHVer").maximo, 3130);
    // No constant-temperature file: no search, no peak.
    e.calcularPuntasConstante(maxMin);
    EXPECT_EQ(e.damePico(Temperatura::constante, Estacion::calefaccion, Criterio::local).mesPuntaAnual, -1);
    EXPECT_FLOAT_EQ(maxMin.dameRango("Temp").minimo, -20);
    EXPECT_FLOAT_EQ(maxMin.dameRango("Temp").maximo, 55);
}

TEST_F(PuntasTest, DiaDePuntaEnSeriesHorarias) {
    // Outdoor temperature of record r: r + hour / 100.
    std::FILE* f = std::fopen((raiz + "tmp/Tempera.e").c_str(), "wb");
    for (int r = 0; r < 168; ++r)
        for (int h = 0; h < 24; ++h) {
            float v = r + h / 100.0f;
            std::fwrite(&v, 4, 1, f);
        }
    std::fclose(f);
    buscarEnFicheroPlantado();
    const CargasDia d = e.calcularDia(Temperatura::variable, 6, 3, Criterio::local, Criterio::local,
                                      raiz + "tmp/Tempera.e");
    // Cooling day of July: the planted hour.
    EXPECT_DOUBLE_EQ(d.refrigeracion[0][14], 2500);          // Total sensible
    EXPECT_DOUBLE_EQ(d.refrigeracion[indiceSerie(1, 0)][14], 500);   // Total latent
    // Conduction: walls (8 interior) + roofs + floors + windows + bridges (7).
    EXPECT_DOUBLE_EQ(d.refrigeracion[6][14], 1015);
    EXPECT_DOUBLE_EQ(d.refrigeracion[9][14], 1520);          // + infiltration (5) + solar
    EXPECT_DOUBLE_EQ(d.refrigeracion[14][14], 7);            // bridges
    EXPECT_DOUBLE_EQ(d.refrigeracion[15][14], 9);            // storage
    EXPECT_DOUBLE_EQ(d.refrigeracion[indiceSerie(2, kFilaBateria)][14], 3130);   // coil total
    EXPECT_DOUBLE_EQ(d.temperaturas[1][14], 24);
    // Outdoor temperatures of the yearly local peak days.
    EXPECT_NEAR(d.temperaturas[2][5], kDiaCalLocal + 0.05, 1e-5);
    EXPECT_NEAR(d.temperaturas[3][5], kDiaRef + 0.05, 1e-5);
    // Every row: sensible + latent = total, every hour.
    for (int k = 0; k < kFilasSerie; ++k)
        for (int h = 0; h < 24; ++h)
            for (const SeriesCargas* s : {&d.refrigeracion, &d.calefaccion})
                EXPECT_NEAR((*s)[indiceSerie(0, k)][h] + (*s)[indiceSerie(1, k)][h], (*s)[indiceSerie(2, k)][h], 1e-9);
    // The building form's walls are exterior plus interior.
    const SeriesEdificio edificio = aSeriesEdificio(d.refrigeracion);
    EXPECT_DOUBLE_EQ(edificio[1][14], d.refrigeracion[1][14] + d.refrigeracion[2][14]);
    EXPECT_DOUBLE_EQ(edificio[2 * kFilasSerieEdificio + kFilasSerieEdificio - 1][14],
                     d.refrigeracion[indiceSerie(2, kFilaBateria)][14]);
    EXPECT_DOUBLE_EQ(edificio[kFilasSerieEdificio + kFilasSerieEdificio - 2][14],
                     d.refrigeracion[indiceSerie(1, kFilaVentilacion)][14]);
    EXPECT_STREQ(tituloSerie(indiceSerie(2, kFilaVentilacion)), "Ventilaci\xF3n Total");
    EXPECT_STREQ(tituloSerie(indiceSerie(1, kFilaBateria)), "Bater\xED" "a Latente");
    EXPECT_STREQ(tituloSerie(indiceSerie(2, 14)), "Puentes T\xE9rmicos");
    EXPECT_STREQ(tituloSerie(15), "Almacenamiento");
}

// A load file is taken only whole: spaces of 168 records of today's 21 series. A file of
// the older 19-series day, one cut short or one of fewer spaces than the results hold is
// refused with a message naming it, and gives no peaks.
TEST_F(PuntasTest, FicheroDeOtroTamanoSeRechaza) {
    const std::uintmax_t espacio = std::uintmax_t(kRegistrosPorEspacio) * RegistroDia::bytes;
    const std::uintmax_t viejo = std::uintmax_t(kRegistrosPorEspacio) * 19 * 24 * 4;   // 1824-byte days
    struct Caso {
        const char* nombre;
        std::uintmax_t bytes;
        int espacios;   // the results' spaces
        bool aceptado;
    };
    const Caso casos[] = {
        {"dos espacios de hoy", 2 * espacio, 2, true},
        {"m\xE1s espacios que los resultados", 3 * espacio, 2, true},
        {"dos espacios del d\xED" "a de 19 series", 2 * viejo, 2, false},
        {"21 espacios del d\xED" "a de 19 series (19 de hoy)", 21 * viejo, 21, false},
        {"cortado en el d\xED" "a 30 del segundo espacio", espacio + 30 * RegistroDia::bytes, 2, false},
        {"un espacio donde se esperan dos", espacio, 2, false},
        {"vac\xEDo", 0, 1, false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        const std::string ruta = raiz + "tmp/c.TV";
        escribirCargas(ruta, 2, planta);
        std::filesystem::resize_file(ruta, c.bytes);
        FicheroCargas f;
        EXPECT_EQ(f.abrir(ruta, c.espacios), c.aceptado);
        EXPECT_EQ(f.estaAbierto(), c.aceptado);
        if (c.aceptado) {
            EXPECT_TRUE(f.dameMotivo().empty());
            continue;
        }
        EXPECT_NE(f.dameMotivo().find(ruta), std::string::npos) << f.dameMotivo();
        EXPECT_NE(f.dameMotivo().find(std::to_string(c.bytes) + " bytes"), std::string::npos) << f.dameMotivo();
        ResEspacio espacioSinPuntas("E");
        espacioSinPuntas.ponIndiceEspacio(1);
        espacioSinPuntas.ponFicheros(&f, nullptr);
        espacioSinPuntas.calcularPuntasVariable(maxMin);
        for (const PicoCarga& p : espacioSinPuntas.damePicos()) EXPECT_EQ(p.mesPuntaAnual, -1);
    }
    // A file that does not exist is no file of another size: nothing to say.
    FicheroCargas ausente;
    EXPECT_FALSE(ausente.abrir(raiz + "tmp/no-existe.TV"));
    EXPECT_TRUE(ausente.dameMotivo().empty());
}

// Hours marked as ones the space's system is off for the day's season (a summer night
// held at the set point, a cooling set point of "off") are passed over: the peaks are the
// deepest and highest of the hours it runs. A group's system is off only when every
// member's is.
TEST_F(PuntasTest, HorasFueraDeServicioNoDanPuntas) {
    constexpr int kSeptiembre = 7 * 8 + 5, kEnero = 4, kJulio = 84 + 7 * 6 + 4;
    // Space 0 is off on September's day 5 at 7 h (-9000 W) and on July's day 4 at
    // 12 h (+9000 W); space 1 runs always, at -10 / +10 W.
    escribirCargas(raiz + "tmp/c.TV", 2, [](int e, int r, int s, int h) {
        const bool marcada = e == 0 && ((r == kSeptiembre && h == 7) || (r == kJulio && h == 12));
        if (s == RegistroDia::serieFueraDeServicio) return marcada ? 1.0f : 0.0f;
        if (s != 0) return 0.0f;
        if (e == 1) return r < 84 ? -10.0f : 10.0f;
        if (marcada) return r < 84 ? -9000.0f : 9000.0f;
        if (r == kEnero && h == 8) return -3000.0f;
        if (r == kJulio && h == 16) return 2000.0f;
        return r < 84 ? -100.0f : 100.0f;
    });
    ASSERT_TRUE(tv.abrir(raiz + "tmp/c.TV"));
    ResEspacio a("A"), b("B");
    a.ponIndiceEspacio(0);
    b.ponIndiceEspacio(1);
    for (ResEspacio* e : {&a, &b}) {
        e->ponFicheros(&tv, nullptr);
        e->calcularPuntasVariable(maxMin);
    }
    UnionResEspacio grupo;
    grupo.ponMiembros({"A", "B"}, {&a, &b});
    grupo.ponTipoUnion(1);
    grupo.calcularPuntasDiasTipo();
    struct Caso {
        const char* nombre;
        const PicoCarga& pico;
        int dia, hora;
        float local;
    };
    const Caso casos[] = {
        {"calefacci\xF3n", a.damePico(Temperatura::variable, Estacion::calefaccion, Criterio::local), kEnero, 8, -3000},
        {"calefacci\xF3n, bater\xED" "a", a.damePico(Temperatura::variable, Estacion::calefaccion, Criterio::bateria),
         kEnero, 8, -3000},
        {"refrigeraci\xF3n", a.damePico(Temperatura::variable, Estacion::refrigeracion, Criterio::local), kJulio, 16,
         2000},
        {"grupo, calefacci\xF3n", grupo.damePico(Temperatura::variable, Estacion::calefaccion, Criterio::local),
         kSeptiembre, 7, -9010},
        {"grupo, refrigeraci\xF3n", grupo.damePico(Temperatura::variable, Estacion::refrigeracion, Criterio::local),
         kJulio, 12, 9010},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        EXPECT_EQ(c.pico.diaPuntaAnual, c.dia);
        EXPECT_EQ(c.pico.horaPunta, c.hora);
        EXPECT_FLOAT_EQ(c.pico.cargasPunta[0][0], c.local);
    }
}

// Every day of a design week takes part in the search, the first four too: a peak planted
// on day 0, 1, 2 or 3 of March's heating week and of August's cooling week is that month's
// and the year's, of the space and of a group of it.
TEST_F(PuntasTest, PuntaEnLosPrimerosDiasDeLaSemana) {
    for (int dia : {0, 1, 2, 3}) {
        SCOPED_TRACE(testing::Message() << "d\xED" "a " << dia);
        const int cal = 7 * 2 + dia, ref = 84 + 7 * 7 + dia;
        escribirCargas(raiz + "tmp/c.TV", 1, [&](int, int r, int s, int h) {
            if (s != 0) return 0.0f;
            if (r == cal && h == 9) return -3000.0f;
            if (r == ref && h == 15) return 2500.0f;
            return r < 84 ? -100.0f : 100.0f;
        });
        ASSERT_TRUE(tv.abrir(raiz + "tmp/c.TV"));
        ResEspacio a("A");
        a.ponIndiceEspacio(0);
        a.ponFicheros(&tv, nullptr);
        a.calcularPuntasVariable(maxMin);
        UnionResEspacio grupo;
        grupo.ponMiembros({"A"}, {&a});
        grupo.ponTipoUnion(1);
        grupo.calcularPuntasDiasTipo();
        struct Caso {
            const char* nombre;
            const PicoCarga& pico;
            int registro, mes, hora;
            float local;
        };
        const Caso casos[] = {
            {"calefacci\xF3n", a.damePico(Temperatura::variable, Estacion::calefaccion, Criterio::local), cal, 2, 9,
             -3000},
            {"refrigeraci\xF3n", a.damePico(Temperatura::variable, Estacion::refrigeracion, Criterio::local), ref, 7,
             15, 2500},
            {"grupo, calefacci\xF3n", grupo.damePico(Temperatura::variable, Estacion::calefaccion, Criterio::local),
             cal, 2, 9, -3000},
            {"grupo, refrigeraci\xF3n",
             grupo.damePico(Temperatura::variable, Estacion::refrigeracion, Criterio::local), ref, 7, 15, 2500},
        };
        for (const Caso& c : casos) {
            SCOPED_TRACE(c.nombre);
            EXPECT_EQ(c.pico.diaPuntaAnual, c.registro);
            EXPECT_EQ(c.pico.diaPuntaMes[c.mes], c.registro);
            EXPECT_EQ(c.pico.diaSemanaPunta, dia);
            EXPECT_EQ(c.pico.horaPunta, c.hora);
            EXPECT_FLOAT_EQ(c.pico.cargasPunta[0][0], c.local);
        }
    }
}

TEST_F(PuntasTest, AgrupacionSumaDeMaximosYMaximoDeLaSuma) {
    // Member A peaks at -1000 W on record 11 hour 5, member B at -800 W on record 20
    // hour 9, both -100 W elsewhere; cooling +100 W with B at +900 W on record 90 hour 12.
    escribirCargas(raiz + "tmp/c.TV", 2, [](int e, int r, int s, int h) {
        if (s != 0) return 0.0f;
        if (r < 84) {
            if (e == 0 && r == 11 && h == 5) return -1000.0f;
            if (e == 1 && r == 20 && h == 9) return -800.0f;
            return -100.0f;
        }
        return e == 1 && r == 90 && h == 12 ? 900.0f : 100.0f;
    });
    ASSERT_TRUE(tv.abrir(raiz + "tmp/c.TV"));
    ResEspacio a("A"), b("B");
    a.ponIndiceEspacio(0);
    b.ponIndiceEspacio(1);
    for (ResEspacio* e : {&a, &b}) {
        e->ponFicheros(&tv, nullptr);
        e->calcularPuntasVariable(maxMin);
    }
    UnionResEspacio grupo;
    EXPECT_EQ(grupo.damePico(Temperatura::variable, Estacion::calefaccion, Criterio::local).mesPuntaAnual, -1);
    grupo.ponMiembros({"A", "B"}, {&a, &b});
    grupo.ponTipoUnion(1);
    grupo.calcularPuntasDiasTipo();
    const PicoCarga& suma = grupo.damePico(Temperatura::variable, Estacion::calefaccion, Criterio::local);
    EXPECT_EQ(suma.diaPuntaAnual, 11);
    EXPECT_EQ(suma.horaPunta, 5);
    EXPECT_FLOAT_EQ(suma.cargasPunta[0][2], -1100);
    const PicoCarga& sumaRef = grupo.damePico(Temperatura::variable, Estacion::refrigeracion, Criterio::local);
    EXPECT_EQ(sumaRef.diaPuntaAnual, 90);
    EXPECT_FLOAT_EQ(sumaRef.cargasPunta[0][2], 1000);
    // Its day page: the members' records of the group's peak day, summed.
    CargasDia d = grupo.mostrarCargasHorariasTVar(0, 1, Criterio::local, Criterio::local);
    EXPECT_DOUBLE_EQ(d.calefaccion[indiceSerie(2, 0)][5], -1100);
    EXPECT_DOUBLE_EQ(d.refrigeracion[indiceSerie(2, 0)][0], 200);

    // Method 0: the sum of the members' own peaks, which is never smaller in magnitude.
    grupo.ponTipoUnion(0);
    d = grupo.mostrarCargasHorariasTVar(0, 1, Criterio::local, Criterio::local);
    const float sumaMaximos = grupo.damePico(Temperatura::variable, Estacion::calefaccion, Criterio::local)
                                  .cargasPunta[0][2];
    EXPECT_FLOAT_EQ(sumaMaximos, -1800);
    EXPECT_GE(std::fabs(sumaMaximos), 1100);
    EXPECT_FLOAT_EQ(grupo.damePico(Temperatura::variable, Estacion::refrigeracion, Criterio::local)
                        .cargasPunta[0][2], 1000);
    // Each member's own February day (A: record 11 hour 5; B: its first settled February day).
    EXPECT_DOUBLE_EQ(d.calefaccion[indiceSerie(2, 0)][5], -1000 + -100);
    // The group's peak months are the last member's.
    EXPECT_EQ(grupo.damePico(Temperatura::variable, Estacion::calefaccion, Criterio::local).mesPuntaAnual, 2);
}

TEST_F(PuntasTest, BusquedaAnualATemperaturaConstante) {
    // Total coil load s0 + s14 + s15: lowest on record 32 hour 2, highest on record 102 hour 20.
    escribirCargas(raiz + "tmp/c.TC", 1, [](int, int r, int s, int h) {
        if (r == 32 && h == 2) return s == 0 ? -300.0f : s == 14 ? -200.0f : s == 15 ? -10.0f : 0.0f;
        if (r == 102 && h == 20) return s == 0 ? 400.0f : s == 15 ? 40.0f : 0.0f;
        return 0.0f;
    });
    FicheroCargas tc;
    ASSERT_TRUE(tc.abrir(raiz + "tmp/c.TC"));
    ResEspacio a("A");
    a.ponFicheros(nullptr, &tc);
    UnionResEspacio grupo;
    grupo.ponMiembros({"A"}, {&a});
    maxMin.anadirValor("EspMInv", -7);
    maxMin.anadirValor("EspHVer", 5000);
    grupo.calcularPuntasAnuales(maxMin);
    const PicoCarga& cal = grupo.damePico(Temperatura::constante, Estacion::calefaccion, Criterio::local);
    const PicoCarga& ref = grupo.damePico(Temperatura::constante, Estacion::refrigeracion, Criterio::local);
    EXPECT_EQ(cal.diaPuntaAnual, 32);
    EXPECT_EQ(cal.mesPuntaAnual, 4);
    EXPECT_EQ(cal.horaPunta, 2);
    EXPECT_FLOAT_EQ(cal.cargasPunta[2][2], -510);
    EXPECT_EQ(ref.diaPuntaAnual, 102);
    EXPECT_FLOAT_EQ(ref.cargasPunta[2][2], 440);
    // Every other day is all zeros: each month's first settled day keeps the zero peak.
    EXPECT_EQ(cal.diaPuntaMes[0], kPrimerDiaAsentado);
    EXPECT_EQ(ref.diaPuntaMes[0], 84 + kPrimerDiaAsentado);
    EXPECT_FLOAT_EQ(maxMin.dameRango("EspHVer").maximo, 100);
    EXPECT_FLOAT_EQ(maxMin.dameRango("EspHVer").minimo, 0);
    EXPECT_FLOAT_EQ(maxMin.dameRango("EspMInv").minimo, -7);

    // Relinked to new results, the group forgets the peaks of the old files until its
    // next search.
    ResEdificio nuevos("Edificio");
    auto* p1 = dynamic_cast<Contenedor*>(crearHijoResultado(nuevos, "P1", 1));
    ASSERT_NE(p1, nullptr);
    crearHijoResultado(*p1, "A", 2);
    grupo.reconstruirMiembros(nuevos);
    ASSERT_EQ(grupo.dameMiembros().size(), 1u);
    for (const PicoCarga& pico : grupo.damePicos()) {
        EXPECT_EQ(pico.diaPuntaAnual, -1);
        EXPECT_EQ(pico.mesPuntaAnual, -1);
        EXPECT_EQ(pico.diaPuntaMes[0], -1);
        EXPECT_FLOAT_EQ(pico.cargasPunta[2][2], 0);
    }
}

TEST_F(PuntasTest, MediasDeUnaAgrupacion) {
    auto a = espacioConBloque("A", 1, 10, -20, {"a1", "a2", "a3"}, maxMin);
    auto b = espacioConBloque("B", 3, 30, -40, {"b1", "b2", "b3", "b4"}, maxMin);
    UnionResEspacio g;
    g.ponMiembros({"A", "B"}, {a.get(), b.get()});
    g.sumarSuperficies();
    EXPECT_FLOAT_EQ(g.dameSuperficie(), 40);
    EXPECT_EQ(g.dameNumComponentes(), 7);
    EXPECT_FLOAT_EQ(g.dameDemandaMensualCal(0), -35);
    EXPECT_FLOAT_EQ(g.dameDemandaMensualCal(0) * g.dameSuperficie(), -1400);
    // Concepts weighted 1:3, the total row too.
    for (int f : {0, 4, 8})
        for (int c = 0; c < 6; ++c) {
            SCOPED_TRACE(f * 10 + c);
            const float va = a->dameBalance().conceptos[f].valores[c], vb = b->dameBalance().conceptos[f].valores[c];
            EXPECT_NEAR(g.dameValorConcepto(f, c), (va + 3 * vb) / 4, 1e-4);
        }
    EXPECT_EQ(g.dameNombreConcepto(2), "C2");
    const auto componentes = g.listarComponentes();
    ASSERT_EQ(componentes.size(), 7u);
    EXPECT_EQ(componentes[2].nombre, "a3");
    EXPECT_EQ(componentes[3].nombre, "b1");
    // A group left without members shows zeros, never a division by zero.
    UnionResEspacio vacio;
    vacio.sumarSuperficies();
    EXPECT_EQ(vacio.dameSuperficie(), 0);
    EXPECT_EQ(vacio.dameDemandaMensualCal(0), 0);
    EXPECT_EQ(vacio.dameValorConcepto(8, 2), 0);
}

TEST_F(PuntasTest, RegistroDeLaAgrupacionYMiembrosTrasRecalcular) {
    ResEdificio edificio("Edificio");
    auto* p1 = dynamic_cast<Contenedor*>(crearHijoResultado(edificio, "P1", 1));
    auto* p2 = dynamic_cast<Contenedor*>(crearHijoResultado(edificio, "P2", 1));
    ASSERT_TRUE(p1 && p2);
    crearHijoResultado(*p1, "Sala", 2);
    crearHijoResultado(*p1, "Cocina", 2);
    crearHijoResultado(*p2, "Sala", 2);

    UnionResEspacio g;
    g.ponNombre("Zona de d\xED" "a");
    g.ponTipoUnion(1);
    g.ponMiembros({"Sala", "Cocina", "Ba\xF1o", "cocina"}, {});
    const std::string ruta = raiz + "tmp/grupo.inp";
    std::FILE* f = std::fopen(ruta.c_str(), "w");
    g.escribirBDL(f);
    std::fclose(f);
    EXPECT_EQ(leerBytesFichero(ruta),
              "\"Zona de d\xED" "a\" = SPC-UNION \n    UNION-TYPE = 1\n    MEMBER-SPACES = (\"Sala\",\n"
              "\"Cocina\",\n\"Ba\xF1o\",\n\"cocina\")\n  ..\n");

    LeerBDL todo(ruta);
    LeerBDL registro(todo, "SPC-UNION", "\"Zona de d\xED" "a\"");
    UnionResEspacio leido;
    leido.leerBDL(registro);
    EXPECT_EQ(leido.dameTipoUnion(), 1);
    EXPECT_EQ(leido.dameNombresMiembros(), g.dameNombresMiembros());

    // Relinked: "Sala", on both floors, is the first floor's; "Cocina" once; "Baño" and
    // "cocina" (other case) dropped. One member per name, in the names' order.
    leido.reconstruirMiembros(edificio);
    EXPECT_EQ(leido.dameNombresMiembros(), (std::vector<std::string>{"Sala", "Cocina"}));
    ASSERT_EQ(leido.dameMiembros().size(), 2u);
    EXPECT_EQ(leido.dameMiembros()[0]->dameNombre(), "Sala");
    EXPECT_EQ(leido.dameMiembros()[0]->damePadre(), p1);
    EXPECT_EQ(leido.dameMiembros()[1]->dameNombre(), "Cocina");

    // One member closes its line; a group whose every name was dropped writes nothing.
    UnionResEspacio uno, vacio;
    uno.ponNombre("U");
    uno.ponMiembros({"Sala"}, {});
    vacio.ponNombre("V");
    vacio.ponMiembros({"Desaparecido"}, {});
    vacio.reconstruirMiembros(edificio);
    f = std::fopen(ruta.c_str(), "w");
    uno.escribirBDL(f);
    vacio.escribirBDL(f);
    std::fclose(f);
    EXPECT_EQ(leerBytesFichero(ruta), "\"U\" = SPC-UNION \n    UNION-TYPE = 0\n    MEMBER-SPACES = (\"Sala\")\n  ..\n");
}

// A day's chart series add up to their "Total" at every hour, for a space and for a
// group of two, in each kind (sensible, latent, total): the parts (walls, interior walls,
// roofs, floors, windows, bridges, sun, infiltration, occupants, lighting, equipment,
// storage) and the subtotals (conduction, external, internal; external + internal +
// storage). The files come from the engine's own writer, with bridges and storage
// carrying half the heating load at the peak hour, as in a room after a night set-back.
TEST_F(PuntasTest, SeriesDelDiaSumanSuTotal) {
    holva::CargasHorarias cargas;
    ASSERT_TRUE(cargas.abrir(raiz + "tmp/cargas.TC", raiz + "tmp/cargas.TV"));
    const int horas = kRegistrosPorEspacio * 24;
    cargas.reservar(2, horas);
    for (int zona = 0; zona < 2; ++zona)
        for (int h = 0; h < horas; ++h) {
            const float signo = h / 24 < kRegistrosCalefaccion ? -1.0f : 1.0f;
            const float x = static_cast<float>(h % 24) + 10.0f * static_cast<float>(zona);
            // Values 1 … 17 of an hour: walls, interior walls, roofs, floors, windows,
            // sun, bridges, occupants (sensible, latent), lighting, equipment (sensible,
            // latent), infiltration (sensible, latent), outdoor air (sensible, latent),
            // storage.
            const float v[17] = {signo * (390 + x), signo * 66,       signo * (200 - x), signo * 180,
                                 signo * 144,       3.6f + x,         signo * 324,       100 + x,
                                 45,                30,               20 + x,            12,
                                 signo * 500,       -270,             signo * 505,       -125,
                                 signo * (519 - 7 * x)};
            cargas.ponCargasTV(h, zona, v);
            cargas.ponCargasTC(h, zona, v);
        }
    ASSERT_TRUE(cargas.escribir());
    FicheroCargas tc;
    ASSERT_TRUE(tv.abrir(raiz + "tmp/cargas.TV", 2));
    ASSERT_TRUE(tc.abrir(raiz + "tmp/cargas.TC", 2));
    ResEspacio a("A"), b("B");
    a.ponIndiceEspacio(0);
    b.ponIndiceEspacio(1);
    for (ResEspacio* m : {&a, &b}) {
        m->ponFicheros(&tv, &tc);
        m->calcularPuntasVariable(maxMin);
        m->calcularPuntasConstante(maxMin);
    }
    UnionResEspacio grupo;
    grupo.ponMiembros({"A", "B"}, {&a, &b});
    grupo.ponTipoUnion(1);
    grupo.calcularPuntas(maxMin);
    const std::string tempera = raiz + "tmp/no-existe.e";
    struct Caso {
        const char* nombre;
        CargasDia dia;
    };
    const Caso casos[] = {
        {"espacio, T var.", a.calcularDia(Temperatura::variable, 6, 0, Criterio::local, Criterio::local, tempera)},
        {"espacio, T cte., bater\xED" "a",
         b.calcularDia(Temperatura::constante, 7, 11, Criterio::bateria, Criterio::bateria, tempera)},
        {"grupo, T var.", grupo.mostrarCargasHorariasTVar(6, 0, Criterio::local, Criterio::local)},
        {"grupo, T cte.", grupo.mostrarCargasHorariasTCte(6, 0, Criterio::local, Criterio::local)},
    };
    const int partes[] = {1, 2, 3, 4, 5, 14, 7, 8, 10, 11, 12, 15};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        for (const SeriesCargas* series : {&c.dia.calefaccion, &c.dia.refrigeracion})
            for (int tipo = 0; tipo < 3; ++tipo)
                for (int h = 0; h < 24; ++h) {
                    SCOPED_TRACE(tipo * 100 + h);
                    auto q = [&](int fila) { return (*series)[indiceSerie(tipo, fila)][h]; };
                    const double total = q(0);
                    ASSERT_GT(std::fabs(total), 100.0);   // a day that was read
                    double suma = 0;
                    for (int p : partes) suma += q(p);
                    EXPECT_NEAR(suma, total, 0.05);
                    EXPECT_NEAR(q(1) + q(2) + q(3) + q(4) + q(5) + q(14), q(6), 0.05);
                    EXPECT_NEAR(q(6) + q(7) + q(8), q(9), 0.05);
                    EXPECT_NEAR(q(10) + q(11) + q(12), q(13), 0.05);
                    EXPECT_NEAR(q(9) + q(13) + q(15), total, 0.05);
                    // The coil is the room plus the outdoor air.
                    EXPECT_NEAR(total + q(kFilaVentilacion), q(kFilaBateria), 0.05);
                }
        // The building form's series add up the same way, its walls one series.
        const SeriesEdificio edificio = aSeriesEdificio(c.dia.calefaccion);
        for (int h = 0; h < 24; ++h) {
            double suma = 0;
            for (int p : {1, 2, 3, 4, 6, 7, 9, 10, 11, 13, 14}) suma += edificio[p][h];
            EXPECT_NEAR(suma, edificio[0][h], 0.05);
        }
    }
    // At January's first hour of space A: bridges -324 W and storage -519 W of the total.
    const CargasDia& enero = casos[0].dia;
    EXPECT_NEAR(enero.calefaccion[14][0], -324, 1e-3);
    EXPECT_NEAR(enero.calefaccion[15][0], -519, 1e-3);
}

// A group's constant-temperature coil tables hold its own coil peaks, found in the
// members' hourly sums by a space's coil criteria: the sensible coil load in heating, the
// total coil load in cooling; they equal the members' coil loads summed at that hour.
TEST_F(PuntasTest, BateriaDeUnaAgrupacionATemperaturaConstante) {
    // Member A: room heating peak (-3000 W) on record 20 at 4 h with little outdoor air;
    // coil heating peak on record 40 at 9 h (-1000 W room, -2600 W outdoor air). Member B
    // adds -100 W of room load and -50 W of outdoor air at every hour. Cooling: the coil
    // total peaks on record 123 at 16 h.
    escribirCargas(raiz + "tmp/c.TC", 2, [](int e, int r, int s, int h) {
        if (e == 1) return s == 0 ? (r < 84 ? -100.0f : 100.0f) : s == 14 ? (r < 84 ? -50.0f : 50.0f) : 0.0f;
        if (r == 20 && h == 4) return s == 0 ? -3000.0f : s == 14 ? -100.0f : 0.0f;
        if (r == 40 && h == 9) return s == 0 ? -1000.0f : s == 1 ? 40.0f : s == 14 ? -2600.0f : 0.0f;
        if (r == 123 && h == 16) return s == 0 ? 900.0f : s == 1 ? 200.0f : s == 14 ? 300.0f : s == 15 ? 400.0f : 0.0f;
        return 0.0f;
    });
    FicheroCargas tc;
    ASSERT_TRUE(tc.abrir(raiz + "tmp/c.TC", 2));
    ResEspacio a("A"), b("B");
    a.ponIndiceEspacio(0);
    b.ponIndiceEspacio(1);
    for (ResEspacio* m : {&a, &b}) {
        m->ponFicheros(nullptr, &tc);
        m->calcularPuntasConstante(maxMin);
    }
    UnionResEspacio grupo;
    grupo.ponMiembros({"A", "B"}, {&a, &b});
    grupo.ponTipoUnion(1);
    grupo.calcularPuntasAnuales(maxMin);
    struct Caso {
        const char* nombre;
        Estacion estacion;
        int dia, hora;
        float (*criterio)(const RegistroDia&, int);
        float carga;   // the group's coil load at the peak, W
    };
    const Caso casos[] = {
        {"calefacci\xF3n", Estacion::calefaccion, 40, 9, cargaBateriaCalefaccion, (-1000 - 40 - 2600) + (-100 - 50)},
        {"refrigeraci\xF3n", Estacion::refrigeracion, 123, 16, cargaBateriaTotal, (900 + 300 + 400) + (100 + 50)},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        const PicoCarga& p = grupo.damePico(Temperatura::constante, c.estacion, Criterio::bateria);
        EXPECT_EQ(p.diaPuntaAnual, c.dia);
        EXPECT_EQ(p.horaPunta, c.hora);
        EXPECT_EQ(p.mesPunta, (c.dia % 84) / 7 + 1);
        // The members' coil loads at that hour, summed.
        double suma = 0;
        for (const ResEspacio* m : {&a, &b}) {
            RegistroDia dia;
            ASSERT_TRUE(tc.leerRegistro(m->dameIndiceEspacio(), c.dia, dia));
            suma += c.criterio(dia, c.hora);
        }
        EXPECT_NEAR(suma, c.carga, 1e-3);
        const TablaPunta& t = p.cargasPunta;
        const int columna = c.estacion == Estacion::calefaccion ? 0 : 2;   // "Sensible" / "Total"
        EXPECT_NEAR(t[2][columna], suma, 0.01);
        EXPECT_NEAR(t[0][columna] + t[1][columna], t[2][columna], 0.01);
    }
}

// The files written by the engine's own writer of a peak-load run: 168 design days per
// zone, zone after zone, read back at the records and hours they were written.
TEST_F(PuntasTest, FicherosDelEscritorDelMotor) {
    holva::CargasHorarias cargas;
    ASSERT_TRUE(cargas.abrir(raiz + "tmp/cargas.TC", raiz + "tmp/cargas.TV"));
    const int horas = kRegistrosPorEspacio * 24;
    cargas.reservar(2, horas);
    for (int zona = 0; zona < 2; ++zona)
        for (int h = 0; h < horas; ++h) {
            const int registro = h / 24;
            float total = registro < kRegistrosCalefaccion ? -100.0f : 100.0f;
            if (zona == 1 && h == kDiaCalLocal * 24 + 17) total = -5000;
            if (zona == 1 && h == kDiaRef * 24 + 14) total = 3000;
            cargas.ponCargaTV(h, zona, total, 0, 21);
            cargas.ponCargaTC(h, zona, zona == 0 ? total : 0, 0, 20);
        }
    ASSERT_TRUE(cargas.escribir());
    FicheroCargas tc;
    ASSERT_TRUE(tv.abrir(raiz + "tmp/cargas.TV"));
    ASSERT_TRUE(tc.abrir(raiz + "tmp/cargas.TC"));
    e.ponIndiceEspacio(1);
    e.ponFicheros(&tv, &tc);
    e.calcularPuntasVariable(maxMin);
    e.calcularPuntasConstante(maxMin);
    const PicoCarga& cal = e.damePico(Temperatura::variable, Estacion::calefaccion, Criterio::local);
    EXPECT_EQ(cal.diaPuntaAnual, kDiaCalLocal);
    EXPECT_EQ(cal.horaPunta, 17);
    EXPECT_FLOAT_EQ(cal.cargasPunta[0][2], -5000);
    const PicoCarga& ref = e.damePico(Temperatura::variable, Estacion::refrigeracion, Criterio::local);
    EXPECT_EQ(ref.diaPuntaAnual, kDiaRef);
    EXPECT_EQ(ref.horaPunta, 14);
    RegistroDia dia;
    ASSERT_TRUE(e.leerDiaPunta(Temperatura::variable, Estacion::refrigeracion, Criterio::local, 6, dia));
    EXPECT_FLOAT_EQ(dia(16, 3), 21);
    // The constant-temperature file of this zone is all zero: the first settled day keeps
    // the peak.
    EXPECT_EQ(e.damePico(Temperatura::constante, Estacion::calefaccion, Criterio::local).diaPuntaAnual,
              kPrimerDiaAsentado);
}
