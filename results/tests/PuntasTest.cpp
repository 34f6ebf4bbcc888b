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
constexpr int kDiaCalBateria = 7 * 8 + 2;      // September, day 2
constexpr int kDiaCalEmpate = 7 * 10 + 1;      // November: the same load later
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
        {"calefacción batería", Estacion::calefaccion, Criterio::bateria, kDiaCalBateria, 8, 2, 6, -7000},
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
    // Month peaks: equal loads keep the first day; a month whose loads never beat the
    // start value has no peak day; from February on a heating day at +100000 or above is
    // never chosen.
    const PicoCarga& ref = e.damePico(Temperatura::variable, Estacion::refrigeracion, Criterio::local);
    EXPECT_EQ(ref.diaPuntaMes[5], 84 + 35);
    EXPECT_EQ(ref.diaPuntaMes[1], -1);
    EXPECT_EQ(ref.diaPuntaMes[6], kDiaRef);
    const PicoCarga& cal = e.damePico(Temperatura::variable, Estacion::calefaccion, Criterio::local);
    EXPECT_EQ(cal.diaPuntaMes[0], 0);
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
    EXPECT_DOUBLE_EQ(d.refrigeracion[16][14], 500);          // Total latent
    EXPECT_DOUBLE_EQ(d.refrigeracion[6][14], 1008);          // conduction: walls (8 interior) + roofs + floors + windows
    EXPECT_DOUBLE_EQ(d.refrigeracion[9][14], 1513);          // + infiltration (5) + solar
    EXPECT_DOUBLE_EQ(d.refrigeracion[47][14], 3130);         // coil total
    EXPECT_DOUBLE_EQ(d.temperaturas[1][14], 24);
    // Outdoor temperatures of the yearly local peak days.
    EXPECT_NEAR(d.temperaturas[2][5], kDiaCalLocal + 0.05, 1e-5);
    EXPECT_NEAR(d.temperaturas[3][5], kDiaRef + 0.05, 1e-5);
    // Every row: sensible + latent = total, every hour.
    for (int k = 0; k < 16; ++k)
        for (int h = 0; h < 24; ++h) {
            EXPECT_NEAR(d.refrigeracion[k][h] + d.refrigeracion[k + 16][h], d.refrigeracion[k + 32][h], 1e-9);
            EXPECT_NEAR(d.calefaccion[k][h] + d.calefaccion[k + 16][h], d.calefaccion[k + 32][h], 1e-9);
        }
    // The building form's walls are exterior plus interior.
    const SeriesEdificio edificio = aSeriesEdificio(d.refrigeracion);
    EXPECT_DOUBLE_EQ(edificio[1][14], d.refrigeracion[1][14] + d.refrigeracion[2][14]);
    EXPECT_DOUBLE_EQ(edificio[44][14], d.refrigeracion[47][14]);
    EXPECT_DOUBLE_EQ(edificio[15 + 13][14], d.refrigeracion[16 + 14][14]);
    EXPECT_STREQ(tituloSerie(46), "Ventilaci\xF3n Total");
    EXPECT_STREQ(tituloSerie(31), "Bater\xED" "a Latente");
}

TEST_F(PuntasTest, FicheroCortoNoInventaPuntas) {
    buscarEnFicheroPlantado((168 + 30) * RegistroDia::bytes);   // space 1: 30 days
    EXPECT_EQ(e.damePico(Temperatura::variable, Estacion::calefaccion, Criterio::local).diaPuntaAnual, kDiaCalLocal);
    EXPECT_EQ(e.damePico(Temperatura::variable, Estacion::refrigeracion, Criterio::local).mesPuntaAnual, -1);
    RegistroDia dia;
    EXPECT_FALSE(e.leerDiaPunta(Temperatura::variable, Estacion::refrigeracion, Criterio::local, 6, dia));
}

// Hours marked as ones the space's system is off for the day's season (a summer night
// held at the set point, a cooling set point of "off") are passed over: the peaks are the
// deepest and highest of the hours it runs. A group's system is off only when every
// member's is.
TEST_F(PuntasTest, HorasFueraDeServicioNoDanPuntas) {
    constexpr int kSeptiembre = 7 * 8 + 3, kEnero = 2, kJulio = 84 + 7 * 6;
    // Space 0 is off on September's day 3 at 7 h (-9000 W) and on July's first day at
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

TEST_F(PuntasTest, AgrupacionSumaDeMaximosYMaximoDeLaSuma) {
    // Member A peaks at -1000 W on record 10 hour 5, member B at -800 W on record 20
    // hour 9, both -100 W elsewhere; cooling +100 W with B at +900 W on record 90 hour 12.
    escribirCargas(raiz + "tmp/c.TV", 2, [](int e, int r, int s, int h) {
        if (s != 0) return 0.0f;
        if (r < 84) {
            if (e == 0 && r == 10 && h == 5) return -1000.0f;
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
    EXPECT_EQ(suma.diaPuntaAnual, 10);
    EXPECT_EQ(suma.horaPunta, 5);
    EXPECT_FLOAT_EQ(suma.cargasPunta[0][2], -1100);
    const PicoCarga& sumaRef = grupo.damePico(Temperatura::variable, Estacion::refrigeracion, Criterio::local);
    EXPECT_EQ(sumaRef.diaPuntaAnual, 90);
    EXPECT_FLOAT_EQ(sumaRef.cargasPunta[0][2], 1000);
    // Its day page: the members' records of the group's peak day, summed.
    CargasDia d = grupo.mostrarCargasHorariasTVar(0, 1, Criterio::local, Criterio::local);
    EXPECT_DOUBLE_EQ(d.calefaccion[32][5], -1100);
    EXPECT_DOUBLE_EQ(d.refrigeracion[32][0], 200);

    // Method 0: the sum of the members' own peaks, which is never smaller in magnitude.
    grupo.ponTipoUnion(0);
    d = grupo.mostrarCargasHorariasTVar(0, 1, Criterio::local, Criterio::local);
    const float sumaMaximos = grupo.damePico(Temperatura::variable, Estacion::calefaccion, Criterio::local)
                                  .cargasPunta[0][2];
    EXPECT_FLOAT_EQ(sumaMaximos, -1800);
    EXPECT_GE(std::fabs(sumaMaximos), 1100);
    EXPECT_FLOAT_EQ(grupo.damePico(Temperatura::variable, Estacion::refrigeracion, Criterio::local)
                        .cargasPunta[0][2], 1000);
    // Each member's own February day (A: record 10 hour 5; B: its first February day).
    EXPECT_DOUBLE_EQ(d.calefaccion[32][5], -1000 + -100);
    // The group's peak months are the last member's.
    EXPECT_EQ(grupo.damePico(Temperatura::variable, Estacion::calefaccion, Criterio::local).mesPuntaAnual, 2);
}

TEST_F(PuntasTest, BusquedaAnualATemperaturaConstante) {
    // Total coil load s0 + s14 + s15: lowest on record 30 hour 2, highest on record 100 hour 20.
    escribirCargas(raiz + "tmp/c.TC", 1, [](int, int r, int s, int h) {
        if (r == 30 && h == 2) return s == 0 ? -300.0f : s == 14 ? -200.0f : s == 15 ? -10.0f : 0.0f;
        if (r == 100 && h == 20) return s == 0 ? 400.0f : s == 15 ? 40.0f : 0.0f;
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
    EXPECT_EQ(cal.diaPuntaAnual, 30);
    EXPECT_EQ(cal.mesPuntaAnual, 4);
    EXPECT_EQ(cal.horaPunta, 2);
    EXPECT_FLOAT_EQ(cal.cargasPunta[2][2], -510);
    EXPECT_EQ(ref.diaPuntaAnual, 100);
    EXPECT_FLOAT_EQ(ref.cargasPunta[2][2], 440);
    // Every other day is all zeros: each month's first day keeps the zero peak.
    EXPECT_EQ(cal.diaPuntaMes[0], 0);
    EXPECT_EQ(ref.diaPuntaMes[0], 84);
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
    // The constant-temperature file of this zone is all zero: the first day keeps the peak.
    EXPECT_EQ(e.damePico(Temperatura::constante, Estacion::calefaccion, Criterio::local).diaPuntaAnual, 0);
}
