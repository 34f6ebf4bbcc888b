// The peak-load chain of the demand edition on the bundled example, run for real (design
// days of Madrid, the staged engine), checked hour by hour against hand psychrometrics: the
// outdoor air the engine reads is the design day's, and the outdoor air's loads and the
// coil total are what its mass flow, temperature and humidity give.
#include "EntornoApp.h"
#include "app/CalculoCargas.h"
#include "app/DiaExtremo.h"
#include "app/EscritorProyecto.h"
#include "app/LectorProyecto.h"

#include "climate/Ciudad.h"
#include "climate/Defectos.h"
#include "climate/DiasExtremos.h"
#include "climate/Meteorologia.h"
#include "common/LeerBDL.h"
#include "common/prueba/ArbolEjecucion.h"
#include "engine/exterior/Excitacion.h"
#include "engine/nucleo/Global2.h"
#include "engine/nucleo/ValoresPorDefecto.h"
#include "engine/zonas/CondicionesSistemas.h"
#include "engine/zonas/ListaSchedule.h"
#include "engine/zonas/RegistrosDescripcion.h"
#include "results/FicheroCargas.h"
#include "results/MaxMin.h"
#include "results/PuntasCarga.h"
#include "results/ResEspacio.h"
#include "results/ResVentana.h"
#include "results/LecturaResultados.h"

#include <algorithm>
#include <cmath>

using namespace prueba;

namespace {

constexpr double kPatm = 101325.0;   // Pa
constexpr double kHfg = 2.501e6;     // J/kg, water at 0 degC
constexpr double kCv = 1805.0;       // J/kg K, water vapour
constexpr int kRegistroJulio = registroDiaProyecto(false, 6, 0);   // first July cooling day
constexpr int kHora = 15;                                       // 15-16 h

// Hand psychrometrics (Magnus saturation over water, ideal gases).
double humedadRelativaA(double t, double relativa) {
    const double pv = relativa * 610.94 * std::exp(17.625 * t / (t + 243.04));
    return 0.622 * pv / (kPatm - pv);
}
double densidadAireHumedo(double t, double w) { return kPatm / (287.055 * (t + 273.15) * (1.0 + 1.6078 * w)); }

struct ResultadosNulos : ResultadosCargas {
    bool cargarDemanda(const std::string&) override { return true; }
    void cargarResultadosHorarios(const std::vector<int>&) override {}
};

// One hour line of a zone hour file: its outdoor-air flow per m2 of floor (m3/s m2) and
// the sensible load the zone's system meets (W): c1 + ... + c10 times the area, the
// outdoor air's share at the coil, c8 (1 - f), left out.
struct HoraZona {
    double v0PorArea = 0;
    double cargaSistema = 0;
};

class CargasPuntaEjemplo : public EntornoApp {
protected:
    // A tree with the staged engine, settings, libraries and weather.
    void crearArbol() override {
        prepararArbolEjecucion(base, ZENDA_STAGE, {"HOLVA"});
    }

    // The example saved with its conditions, read in the demand edition, its peak loads
    // run for design level 1 (99 % winter, 1 % summer); in Madrid, or moved to the
    // locality, community and climatic zone given (Windows-1252).
    void calcularPuntas(const std::string& localidad = "", const std::string& comunidad = "",
                        const std::string& zona = "") {
        if (localidad.empty()) {
            abrirEjemplo();
            guardarYCalcular();
            return;
        }
        calcularPuntasCon({
            {"COMMUNITY      = \"Madrid\"", "COMMUNITY      = \"" + comunidad + "\""},
            {"LOCALITY       = \"Madrid\"", "LOCALITY       = \"" + localidad + "\""},
            {"COMON-LOCALITY = \"Madrid\"", "COMON-LOCALITY = \"" + localidad + "\""},
            {"LOCALIDAD = \"Madrid\"", "LOCALIDAD = \"" + localidad + "\""},
            {"ZONE      = \"D3\"", "ZONE      = \"" + zona + "\""},
        });
    }
    // The same on the example with every occurrence of each text replaced (Windows-1252).
    void calcularPuntasCon(const std::vector<std::pair<std::string, std::string>>& cambios) {
        std::string texto = leer(ZENDA_EJEMPLO);
        for (const auto& [antes, despues] : cambios) {
            size_t p = texto.find(antes);
            ASSERT_NE(p, std::string::npos) << antes;
            for (; p != std::string::npos; p = texto.find(antes, p + despues.size()))
                texto.replace(p, antes.size(), despues);
        }
        const std::string copia = ruta("Datos", "Ejemplo.CTE");
        escribir(copia, texto);
        ASSERT_TRUE(LectorProyecto(*proyecto, *carpetas).leerProyecto(copia)) << textosMensajes();
        guion.vaciar();
        guardarYCalcular();
    }
    void guardarYCalcular() {
        const std::string guardado = ruta("Datos", "Casa.CTE");
        ASSERT_TRUE(EscritorProyecto(*proyecto, *carpetas).escribirProyecto(guardado, 0));
        dameVersion().ponCodigoVersion(1);
        ASSERT_TRUE(LectorProyecto(*proyecto, *carpetas).leerProyecto(guardado)) << textosMensajes();
        guion.vaciar();
        Defectos::dameInstancia()->calPunta = 1;
        ResultadosNulos resultados;
        CalculoCargas calculo(*proyecto, *carpetas, resultados);
        ASSERT_TRUE(calculo.calcularCargasPunta()) << textosMensajes();
        ASSERT_EQ(guion.numeroMensajes(), 0u) << textosMensajes();
        ASSERT_TRUE(cargas.abrir(ruta("Temporal", "Cargas1.TV")));
    }
    void TearDown() override { dameVersion().ponCodigoVersion(0); }

    // The July cooling design day of Madrid at level 1, as the design-day file takes it.
    void diaDeJulio(DiasExtremos& julio) {
        const int cal[12] = {1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1}, ref[12] = {0, 0, 0, 0, 0, 1, 1, 1, 1, 0, 0, 0};
        DiasExtremos anual;
        ASSERT_TRUE(anual.generarDiasExtremos("MADRID", 99, 1, cal, ref, 1, 7));
        const int julioSolo[12] = {0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0};
        ASSERT_TRUE(julio.generarDiasExtremos("MADRID", (1 - anual.dameFrecuenciaCalefaccion()) * 100,
                                              (1 - anual.dameFrecuenciaRefrigeracion()) * 100, julioSolo, julioSolo,
                                              7, 7));
    }

    // The hour lines of the zone hour file of space `n` (from 1), each its 16 fields: hour,
    // fan, system on, c1 ... c10 (W/m2), rho cp (J/m3 K), V0 / A (m3/s m2), f; its floor area.
    using LineaZona = std::array<double, 16>;
    std::vector<LineaZona> lineasZona(int n, double& area) {
        char nombre[16];
        std::snprintf(nombre, sizeof nombre, "E%03d.txt", n);
        const std::string texto = leer(ruta("Temporal", nombre));
        const size_t a = texto.find("Area:");
        EXPECT_NE(a, std::string::npos) << nombre;
        area = std::strtod(texto.c_str() + a + 5, nullptr);
        std::istringstream lineas(texto);
        std::string l;
        std::getline(lineas, l);   // the head
        std::vector<LineaZona> horas;
        while (std::getline(lineas, l)) {
            std::istringstream campos(l);
            LineaZona v{};
            for (double& x : v) campos >> x;
            EXPECT_EQ(int(v[0]), int(horas.size())) << nombre;
            horas.push_back(v);
        }
        return horas;
    }
    static HoraZona horaZona(const LineaZona& v, double area) {
        double suma = 0;
        for (int k = 3; k <= 12; ++k) suma += v[size_t(k)];
        return {v[14], (suma - v[10] * (1.0 - v[15])) * area};
    }
    // Line `hora` (from 0) of the zone hour file of space `n` (from 1); its floor area.
    HoraZona horaZona(int n, int hora, double& area) {
        const std::vector<LineaZona> lineas = lineasZona(n, area);
        if (size_t(hora) < lineas.size()) return horaZona(lineas[size_t(hora)], area);
        ADD_FAILURE() << "no hour " << hora << " in space " << n;
        return {};
    }

    // The sensible rows of a design day's hour the tables show, the outdoor air at the coil
    // ("Ventilaci\xF3n", row 9) aside: what adds up to "Local".
    static double filasDelLocal(const RegistroDia& dia, int h) {
        TablaPunta t;
        llenarTablaPunta(dia, h, t);
        double filas = 0;
        for (const FilaDesglose& f : filasDesglose())
            if (f.fila != 9) filas += t[size_t(f.fila)][0];
        return filas;
    }

    // The day whose hour 23 comes before hour 0 of a record: the day before in its design
    // week, and the first day itself for a week's first (each week starts from its first day
    // repeated, not from the week before it).
    static int registroAnterior(int registro) {
        return registro % kDiasSemanaProyecto == 0 ? registro : registro - 1;
    }

    // The peaks of space `espacio` (from 0) searched in the hourly files, `constante` the
    // constant-temperature one.
    void buscarPuntas(ResEspacio& sala, int espacio, FicheroCargas& constante) {
        sala.ponIndiceEspacio(espacio);
        sala.ponFicheros(&cargas, &constante);
        MaxMin maxMin;
        sala.calcularPuntasVariable(maxMin);
        sala.calcularPuntasConstante(maxMin);
    }

    // Columns 4 to 13 of the design-day file's row of the run's hour `hora`.
    std::array<double, 14> filaClima(int hora) { return filasClima().at(size_t(hora)); }
    // Those of every row.
    std::vector<std::array<double, 14>> filasClima() {
        std::istringstream texto(leer(ruta("Meteo", "Extremo.ext")));
        std::string l;
        std::getline(texto, l);
        std::getline(texto, l);
        std::vector<std::array<double, 14>> filas;
        while (std::getline(texto, l)) {
            std::istringstream campos(l);
            std::array<double, 14> v{};
            for (double& x : v) campos >> x;
            filas.push_back(v);
        }
        return filas;
    }

    // Over each space's heating and cooling peak day (variable temperature, "Local"), hour by
    // hour: the rows add up to "Local" and "Local" is the zone hour file's system load, both
    // within 1 %; the outdoor air is booked once, the room's share and the coil's adding up to
    // rho cp V0 (T_out - T_room) within 1 %, none at the coil with the system off; and the
    // system load less the zone's rows before they are reconciled (its hour file's storage
    // less the furniture's pick-up) sums over the day to at most `resto` of the day's load.
    void comprobarBalanceDelDia(double restoAdmitido) {
        FicheroCargas constante;
        ASSERT_TRUE(constante.abrir(ruta("Temporal", "Cargas1.TC")));
        constexpr double kMobiliario = 20.0 * 1200.0 / 3600.0;   // W/K per m2 of floor
        const std::vector<std::array<double, 14>> clima = filasClima();
        ASSERT_EQ(clima.size(), 4032u);
        for (int espacio = 0; espacio < 2; ++espacio) {
            double area = 0;
            const std::vector<LineaZona> lineas = lineasZona(espacio + 1, area);
            ASSERT_EQ(lineas.size(), 4032u);
            ResEspacio sala("sala");
            buscarPuntas(sala, espacio, constante);
            for (Estacion e : {Estacion::calefaccion, Estacion::refrigeracion}) {
                const PicoCarga& pico = sala.damePico(Temperatura::variable, e, Criterio::local);
                const int registro = pico.diaPuntaAnual;
                SCOPED_TRACE(testing::Message() << "espacio " << espacio << ", registro " << registro);
                ASSERT_GT(registro, 0);
                RegistroDia dia, anterior;
                ASSERT_TRUE(cargas.leerRegistro(espacio, registro, dia));
                ASSERT_TRUE(cargas.leerRegistro(espacio, registroAnterior(registro), anterior));
                double resto = 0, carga = 0;
                int enServicio = 0;
                for (int h = 0; h < 24; ++h) {
                    SCOPED_TRACE(testing::Message() << "hora " << h);
                    const int hora = registro * 24 + h;
                    const LineaZona& z = lineas[size_t(hora)];
                    const double local = cargaLocal(dia, h);
                    const double sistema = horaZona(z, area).cargaSistema;
                    EXPECT_NEAR(local, sistema, 0.01 * std::fabs(sistema) + 0.5);
                    EXPECT_NEAR(filasDelLocal(dia, h), local, 0.01 * std::fabs(local) + 0.5);
                    const double salto = (h > 0 ? dia(16, h - 1) : anterior(16, 23)) - dia(16, h);
                    resto += z[11] * area - kMobiliario * area * salto;
                    carga += std::fabs(local);
                    if (dia(RegistroDia::serieFueraDeServicio, h) != 0) continue;
                    ++enServicio;
                    const double aire = z[13] * z[14] * area * (clima[size_t(hora)][3] - dia(16, h));
                    EXPECT_NEAR(dia(12, h) + dia(14, h), aire, 0.01 * std::fabs(aire) + 0.5);
                    if (z[2] == 0) {
                        EXPECT_EQ(dia(14, h), 0.0f) << "the coil with the system off";
                    }
                }
                EXPECT_GT(enServicio, 0);
                EXPECT_GT(carga, 5000.0);
                EXPECT_LT(std::fabs(resto), restoAdmitido * carga) << resto << " Wh of " << carga;
            }
        }
    }

    // Every design week of each space: the days after its first that have its schedules
    // (the fan, the system's hours, the outdoor air, the internal gains and the hours out of
    // service, each hour as on the first day), and follow only such days, repeat the first:
    // "Local" within 1 W and the room's temperature within 0.01 K at every hour. Each week
    // has some, and some of the weeks float through their first day.
    void comprobarSemanasPeriodicas() {
        int iguales = 0, flotantes = 0;
        for (int espacio = 0; espacio < 2; ++espacio) {
            double area = 0;
            const std::vector<LineaZona> lineas = lineasZona(espacio + 1, area);
            ASSERT_EQ(lineas.size(), 4032u);
            for (int semana = 0; semana < 2 * 12; ++semana) {
                const int primero = semana * kDiasSemanaProyecto;
                RegistroDia base;
                ASSERT_TRUE(cargas.leerRegistro(espacio, primero, base));
                bool flota = true;
                for (int h = 0; h < 24; ++h) flota = flota && std::fabs(cargaLocal(base, h)) < 0.01f;
                flotantes += flota;
                for (int d = 1; d < kDiasSemanaProyecto; ++d) {
                    RegistroDia dia;
                    ASSERT_TRUE(cargas.leerRegistro(espacio, primero + d, dia));
                    bool mismos = true;
                    for (int h = 0; h < 24 && mismos; ++h) {
                        const LineaZona& a = lineas[size_t(horaDeLaCorrida(primero, h))];
                        const LineaZona& b = lineas[size_t(horaDeLaCorrida(primero + d, h))];
                        for (int k : {1, 2, 14}) mismos = mismos && a[size_t(k)] == b[size_t(k)];
                        for (int s : {7, 9, 10, RegistroDia::serieFueraDeServicio})
                            mismos = mismos && std::fabs(dia(s, h) - base(s, h)) <= 1e-3 * std::fabs(base(s, h)) + 1e-3;
                    }
                    if (!mismos) break;
                    ++iguales;
                    SCOPED_TRACE(testing::Message() << "espacio " << espacio << ", semana " << semana << ", dia " << d);
                    for (int h = 0; h < 24; ++h) {
                        EXPECT_NEAR(cargaLocal(dia, h), cargaLocal(base, h), 1.0) << "hora " << h;
                        EXPECT_NEAR(dia(16, h), base(16, h), 0.01) << "hora " << h;
                    }
                }
            }
        }
        EXPECT_GE(iguales, 2 * 24);
        EXPECT_GT(flotantes, 0);
    }

    // The heating and cooling set points of every space of the peak run, hour by hour, as
    // the engine reads them from the run's Punta.inp.
    struct Consignas {
        std::vector<float> calefaccion, refrigeracion;
    };
    std::vector<Consignas> consignasPunta() {
        LeerBDL descripcion = LeerBDL::desdeTexto(leer(ruta("Datos", "Punta.inp")));
        const holva::ValoresPorDefecto defectos(ruta("Librerias", "defectos.inp"));
        holva::Global2 global(ruta("Temporal", "Consignas.log"));
        global.leerParametros(descripcion, ruta("Datos", "Punta.inp"), defectos);
        holva::ListaSchedule horarios(descripcion, global);
        std::vector<Consignas> consignas;
        for (const std::string& espacio : holva::leerNombresRegistros(descripcion, "SPACE")) {
            std::string nombre;
            holva::tomarRegistro(descripcion, "SPACE", espacio, global).leerTexto("SYSTEM-CONDITIONS", nombre);
            if (nombre.empty() || nombre.front() != '"') nombre = "\"" + nombre + "\"";
            const holva::CondicionesSistemas c(holva::tomarRegistro(descripcion, "SYSTEM-CONDITIONS", nombre, global),
                                               nombre, descripcion, horarios, global);
            consignas.push_back({*c.consignaCalefaccion, *c.consignaRefrigeracion});
        }
        return consignas;
    }

    // Over every hour of both spaces' design weeks: "Local" has the sign of what the system
    // does, no cooling above 1 W while the room sits more than 0.5 K below the hour's cooling
    // set point, nor heating below -1 W while it sits more than 0.5 K above the heating set
    // point; and the room and the coil add up to the total the zone hour file gives (its rows,
    // all the outdoor air brought to the room's temperature), within 1 % and 0.5 W.
    void comprobarSignos() {
        const std::vector<Consignas> consignas = consignasPunta();
        ASSERT_EQ(consignas.size(), 2u);
        for (int espacio = 0; espacio < 2; ++espacio) {
            SCOPED_TRACE(testing::Message() << "espacio " << espacio);
            const Consignas& c = consignas[size_t(espacio)];
            ASSERT_EQ(c.calefaccion.size(), 4032u);
            double area = 0;
            const std::vector<LineaZona> lineas = lineasZona(espacio + 1, area);
            ASSERT_EQ(lineas.size(), 4032u);
            int calentando = 0, enfriando = 0, malas = 0;
            for (int registro = 0; registro < kRegistrosPorEspacio; ++registro) {
                RegistroDia dia;
                ASSERT_TRUE(cargas.leerRegistro(espacio, registro, dia));
                for (int h = 0; h < 24; ++h) {
                    const int hora = horaDeLaCorrida(registro, h);
                    const double local = cargaLocal(dia, h), t = dia(16, h);
                    calentando += local < -1.0;
                    enfriando += local > 1.0;
                    const bool frioSinEnfriar = local > 1.0 && t < c.refrigeracion[size_t(hora)] - 0.5;
                    const bool calienteSinCalentar = local < -1.0 && t > c.calefaccion[size_t(hora)] + 0.5;
                    if ((frioSinEnfriar || calienteSinCalentar) && ++malas <= 5)
                        ADD_FAILURE() << "registro " << registro << ", hora " << h << ": Local " << local << " W a "
                                      << t << " C, consignas " << c.calefaccion[size_t(hora)] << " / "
                                      << c.refrigeracion[size_t(hora)];
                    double total = 0;
                    for (int k = 3; k <= 12; ++k) total += lineas[size_t(hora)][size_t(k)];
                    total *= area;
                    const double salaYBateria = local + dia(14, h);
                    EXPECT_NEAR(salaYBateria, total, 0.01 * std::fabs(total) + 0.5)
                        << "registro " << registro << ", hora " << h;
                }
            }
            EXPECT_EQ(malas, 0);
            // Both seasons have loads to check.
            EXPECT_GT(calentando, 500);
            EXPECT_GT(enfriando, 200);
        }
    }

    FicheroCargas cargas;
};

}  // namespace

// The peak loads of the example with the spaces' own factors and with the standard ones:
// every room load has the sign of what the system does and room and coil keep the total.
// A room held at its heating set point showed cooling in 160 to 205 hours (up to 233 W:
// all the outdoor air in the room decided the heating, and the room without the coil's
// share was left over), and those were the monthly cooling peaks of January, February,
// November and December.
TEST_F(CargasPuntaEjemplo, LocalConElSignoDelSistema) {
    calcularPuntas();
    ASSERT_NO_FATAL_FAILURE(comprobarSignos());
    calcularPuntasCon({{"FLOOR-WEIGHT      =              0", "FLOOR-WEIGHT      =            300"}});
    ASSERT_NO_FATAL_FAILURE(comprobarSignos());
}

// A project whose locality the design-day statistics do not hold is told so, with what to
// do, before any program runs: the demand run does not take place for nothing, and no peak
// files are left.
TEST_F(CargasPuntaEjemplo, LocalidadSinDiasDeProyectoSeDiceAntes) {
    abrirEjemplo();
    const std::string gdr = ruta("Librerias", "GDR.TXT");
    std::string texto = leer(gdr);
    const size_t inicio = texto.find("MADRID ");
    ASSERT_NE(inicio, std::string::npos);
    size_t fin = inicio;
    for (int k = 0; k < 7; ++k) fin = texto.find('\n', fin) + 1;
    texto.erase(inicio, fin - inicio);
    escribir(gdr, texto);
    dameVersion().ponCodigoVersion(1);
    Defectos::dameInstancia()->calDemanda = 1;
    Defectos::dameInstancia()->calPunta = 1;
    guion.vaciar();
    ResultadosNulos resultados;
    CalculoCargas calculo(*proyecto, *carpetas, resultados);
    EXPECT_FALSE(calculo.calcularDemandaYCargas());
    ASSERT_EQ(guion.numeroMensajes(), 1u) << textosMensajes();
    EXPECT_EQ(guion.ultimoMensaje().texto,
              "La localidad Madrid no tiene d\xED" "as de proyecto en el fichero GDR.TXT: no se pueden calcular sus "
              "cargas punta.\nElija en \"Descripci\xF3n\" otra localidad de la lista, o quite \"Carga Punta\" en "
              "\"Opciones\" (C\xE1lculos) para calcular s\xF3lo la demanda.");
    EXPECT_TRUE(calculo.dameEjecuciones().empty());
    EXPECT_FALSE(fs::exists(ruta("Temporal", "Cargas1.TV")));
}

// The terraced house in Zaragoza of the walk, which had no peak loads ("La localidad
// ZARAGOZA no est\xE1 en el fichero GDR.TXT"): its peak run goes through, every habitable
// space has a heating and a cooling peak of a size a house in Zaragoza has (heating 25 to
// 150 W/m2 at about -3 C outside, cooling 10 to 120 W/m2), and at each peak the table's
// rows, the outdoor air at the coil aside, add up to "Local" within 1 %.
TEST_F(CargasPuntaEjemplo, CasaDeZaragoza) {
    const std::string copia = ruta("Datos", "CasaZaragoza.CTE");
    escribir(copia, leer(datos("CasaZaragoza.CTE")));
    ASSERT_TRUE(LectorProyecto(*proyecto, *carpetas).leerProyecto(copia)) << textosMensajes();
    guion.vaciar();
    guardarYCalcular();
    FicheroCargas constante;
    ASSERT_TRUE(constante.abrir(ruta("Temporal", "Cargas1.TC")));
    int habitables = 0;
    for (int espacio = 0; espacio < 64; ++espacio) {
        char nombre[16];
        std::snprintf(nombre, sizeof nombre, "E%03d.txt", espacio + 1);
        if (!fs::exists(ruta("Temporal", nombre))) break;
        double area = 0;
        lineasZona(espacio + 1, area);
        ResEspacio sala("sala");
        buscarPuntas(sala, espacio, constante);
        const PicoCarga& cal = sala.damePico(Temperatura::variable, Estacion::calefaccion, Criterio::local);
        const PicoCarga& ref = sala.damePico(Temperatura::variable, Estacion::refrigeracion, Criterio::local);
        SCOPED_TRACE(testing::Message() << nombre << ", " << area << " m2: " << cal.cargasPunta[0][0] << " / "
                                        << ref.cargasPunta[0][0] << " W");
        // The store and the attic float: no load.
        if (std::fabs(cal.cargasPunta[0][0]) < 1.0f) continue;
        ++habitables;
        std::printf("%s %.1f m2: calefaccion %.0f W (%.1f W/m2), refrigeracion %.0f W (%.1f W/m2)\n", nombre, area,
                    cal.cargasPunta[0][0], cal.cargasPunta[0][0] / area, ref.cargasPunta[0][0],
                    ref.cargasPunta[0][0] / area);
        EXPECT_LT(cal.cargasPunta[0][0] / area, -25.0);
        EXPECT_GT(cal.cargasPunta[0][0] / area, -150.0);
        EXPECT_GT(ref.cargasPunta[0][0] / area, 10.0);
        EXPECT_LT(ref.cargasPunta[0][0] / area, 120.0);
        for (const PicoCarga* p : {&cal, &ref}) {
            double filas = 0;
            for (const FilaDesglose& f : filasDesglose())
                if (f.fila != 9) filas += p->cargasPunta[size_t(f.fila)][0];
            EXPECT_NEAR(filas, p->cargasPunta[0][0], 0.01 * std::fabs(p->cargasPunta[0][0]) + 0.5);
        }
    }
    // Playroom, ground floor, three bedrooms.
    EXPECT_EQ(habitables, 5);
}

// The weather the engine reads from the design-day file: on the July cooling day at 15-16
// h its outdoor humidity ratio is the design day's (7.9 g/kg in kg/kg, within 1 %, well
// below saturation at 35 degC) and its diffuse on the horizontal is the design day's
// (W/m2, a July afternoon's 100-300), both at the row's solar time.
TEST_F(CargasPuntaEjemplo, ElMotorLeeElAireDelDiaDeProyecto) {
    calcularPuntas();
    DiasExtremos julio;
    diaDeJulio(julio);
    const int hora = kRegistroJulio * 24 + kHora;
    holva::Excitacion motor(ruta("Meteo", "Extremo.ext"));
    holva::Excitacion::PeriodoClima periodo;
    periodo.primeraHora = 0;
    periodo.ultimaHora = 4031;
    periodo.programa = "PUNTA";
    motor.leerClima(periodo);
    const holva::SeriesClima& clima = motor.dameClima();

    float latitud = 0, longitud = 0;
    std::string localidad;
    Edificio::dameInstancia("Edificio")->dameTexto("Localidad", localidad);
    Ciudad::dameInstancia()->ponTexto("Ciudad", localidad);
    Ciudad::dameInstancia()->dameReal("Latitud", latitud);
    Ciudad::dameInstancia()->dameReal("Longitud", longitud);
    float s = Meteorologia(latitud, longitud, 15.0f, 1.0f).horaSolar(15, 7, kHora + 0.5f);
    if (s < 0) s += 24;
    const double humedad = DiaExtremo::interpolarHora(s, julio.dameResultado(DiasExtremos::humedadRefrigeracion)) * 1e-3;
    const double difusa = DiaExtremo::interpolarHora(s, julio.dameResultado(DiasExtremos::difusaRefrigeracion));
    const double seca = clima.tSeca[size_t(hora)];
    EXPECT_GT(seca, 30.0);
    EXPECT_NEAR(seca, DiaExtremo::interpolarHora(s, julio.dameResultado(DiasExtremos::secaRefrigeracion)), 0.01);
    // Madrid's July design air: a few g/kg, far from saturated at its dry bulb.
    EXPECT_GT(humedad, 0.004);
    EXPECT_LT(humedad, 0.5 * humedadRelativaA(seca, 1.0));
    EXPECT_NEAR(clima.humedadAbs[size_t(hora)], humedad, 0.01 * humedad);
    EXPECT_GT(difusa, 100.0);
    EXPECT_LT(difusa, 300.0);
    EXPECT_NEAR(clima.radDifusaHor[size_t(hora)], difusa, 0.01 * difusa);
}

// The window results of the run show January's heating day and July's cooling day of
// Madrid, 0 to 24 h: their outdoor temperatures are the design-day air the engine read at
// those hours, above 30 C on the July afternoon and cold all the January day, and hour 24
// closes each day where hour 0 opened it (the building has settled on the repeated day).
TEST_F(CargasPuntaEjemplo, VentanasConLosDiasDeEneroYJulio) {
    calcularPuntas();
    holva::Excitacion motor(ruta("Meteo", "Extremo.ext"));
    holva::Excitacion::PeriodoClima periodo;
    periodo.primeraHora = 0;
    periodo.ultimaHora = horaDeLaCorrida(kRegistrosPorEspacio, 0) - 1;
    periodo.programa = "PUNTA";
    motor.leerClima(periodo);
    const holva::SeriesClima& clima = motor.dameClima();
    for (const char* nombre : {"V001.txt", "V002.txt"}) {
        SCOPED_TRACE(nombre);
        FicheroResultados fichero;
        ASSERT_TRUE(fichero.abrir(ruta("Temporal", nombre)));
        ResVentana v("V");
        v.leerFicheroVentana(fichero.dameFichero());
        double maximoVerano = -100, maximoInvierno = -100;
        for (int h = 0; h < ResVentana::horas; ++h) {
            EXPECT_NEAR(v.dameValorSerie(7, h), clima.tSeca[size_t(ResVentana::primeraHoraVerano + h)], 1e-3) << h;
            EXPECT_NEAR(v.dameValorSerie(15, h), clima.tSeca[size_t(ResVentana::primeraHoraInvierno + h)], 1e-3) << h;
            maximoVerano = std::max(maximoVerano, v.dameValorSerie(7, h));
            maximoInvierno = std::max(maximoInvierno, v.dameValorSerie(15, h));
        }
        EXPECT_GT(maximoVerano, 30.0);
        EXPECT_LT(maximoInvierno, 10.0);
        for (int serie : {6, 7, 14, 15}) EXPECT_NEAR(v.dameValorSerie(serie, 24), v.dameValorSerie(serie, 0), 0.05) << serie;
    }
}

// The outdoor air of P01_E01 (72 m3, 1 air change an hour) on the July cooling day at
// 15-16 h: its latent gain is m (h_fg + c_v t_room)(w_out - w_room) within 2 %, negative
// (Madrid's air is drier than the room at 50 %), and its sensible gain m c_p (T_out - T_room) within
// 8 % (the engine takes the site's air density, 657 m up). The space's cooling-coil peak
// over the design days (room + outdoor air sensible + latent) is positive and within 5 %
// of the room's load at that hour plus the two by hand.
TEST_F(CargasPuntaEjemplo, AireExteriorYBateria) {
    calcularPuntas();
    auto aMano = [&](int registro, int h, double& sensible, double& latente, double& masa) {
        const int hora = registro * 24 + h;
        const std::array<double, 14> clima = filaClima(hora);
        const double tExterior = clima[3], wExterior = clima[7];
        RegistroDia dia;
        EXPECT_TRUE(cargas.leerRegistro(0, registro, dia));
        const double tLocal = dia(16, h);
        double area = 0;
        const HoraZona z = horaZona(1, hora, area);
        const double caudal = z.v0PorArea * area;   // m3/s
        masa = caudal * densidadAireHumedo(tExterior, wExterior);
        sensible = masa * (1006.0 + 1860.0 * wExterior) * (tExterior - tLocal);
        // The vapour's enthalpy at the room's temperature: the latent part of the outdoor
        // air's enthalpy against the room's.
        latente = masa * (kHfg + kCv * tLocal) * (wExterior - humedadRelativaA(tLocal, 0.5));
    };

    double sensible = 0, latente = 0, masa = 0;
    aMano(kRegistroJulio, kHora, sensible, latente, masa);
    // 1 air change an hour of 72 m3 at about 1.13 kg/m3.
    EXPECT_NEAR(masa, 72.0 / 3600.0 * 1.13, 0.02 * 72.0 / 3600.0 * 1.13);
    RegistroDia dia;
    ASSERT_TRUE(cargas.leerRegistro(0, kRegistroJulio, dia));
    EXPECT_LT(latente, 0.0);
    EXPECT_NEAR(dia(15, kHora), latente, 0.02 * std::fabs(latente));
    EXPECT_GT(sensible, 0.0);
    EXPECT_NEAR(dia(14, kHora), sensible, 0.08 * sensible);

    // The coil's cooling peak over the 84 cooling days.
    float pico = -1e30f;
    int registroPico = -1, horaPico = -1;
    for (int r = kRegistrosCalefaccion; r < kRegistrosPorEspacio; ++r) {
        ASSERT_TRUE(cargas.leerRegistro(0, r, dia));
        for (int h = 0; h < 24; ++h)
            if (cargaBateriaTotal(dia, h) > pico) {
                pico = cargaBateriaTotal(dia, h);
                registroPico = r;
                horaPico = h;
            }
    }
    SCOPED_TRACE(testing::Message() << "pico " << pico << " W, registro " << registroPico << ", hora " << horaPico);
    ASSERT_GT(pico, 0.0f);
    ASSERT_TRUE(cargas.leerRegistro(0, registroPico, dia));
    aMano(registroPico, horaPico, sensible, latente, masa);
    const double esperado = dia(0, horaPico) + sensible + latente;
    EXPECT_NEAR(pico, esperado, 0.05 * esperado);
    // A 30 m2 room on a Madrid summer afternoon: over 1 kW at the coil.
    EXPECT_GT(pico, 1000.0f);
}

// At P01_E01's heating and cooling peaks in the room (variable temperature), "Local" is
// the sensible load the zone's system meets at that hour, as its zone hour file gives it,
// within 1 %: the room's storage (the furniture's pick-up after the night set-back, or
// its pull-down after the float) is in it. The breakdown rows the tables show, the
// outdoor air at the coil aside, add up to "Local" within 1 % (sensible) and to its
// latent part; the coil adds the outdoor air at the coil to the same hour.
TEST_F(CargasPuntaEjemplo, LocalEsLaCargaDelSistema) {
    calcularPuntas();
    FicheroCargas constante;
    ASSERT_TRUE(constante.abrir(ruta("Temporal", "Cargas1.TC")));
    ResEspacio sala("P01_E01");
    buscarPuntas(sala, 0, constante);
    for (Estacion e : {Estacion::calefaccion, Estacion::refrigeracion}) {
        const PicoCarga& pico = sala.damePico(Temperatura::variable, e, Criterio::local);
        SCOPED_TRACE(testing::Message() << (e == Estacion::calefaccion ? "calefaccion" : "refrigeracion")
                                        << ", registro " << pico.diaPuntaAnual << ", hora " << pico.horaPunta);
        ASSERT_GE(pico.diaPuntaAnual, 0);
        const int hora = pico.diaPuntaAnual * 24 + int(pico.horaPunta);
        double area = 0;
        const HoraZona z = horaZona(1, hora, area);
        const double local = pico.cargasPunta[0][0];
        // A 30 m2 room: some hundreds of watts at least, either way.
        EXPECT_GT(std::fabs(z.cargaSistema), 500.0);
        EXPECT_NEAR(local, z.cargaSistema, 0.01 * std::fabs(z.cargaSistema));
        double sensible = 0, latente = 0;
        for (const FilaDesglose& f : filasDesglose()) {
            if (f.fila == 9) continue;   // "Ventilaci\xF3n": the outdoor air at the coil
            sensible += pico.cargasPunta[size_t(f.fila)][0];
            latente += pico.cargasPunta[size_t(f.fila)][1];
        }
        EXPECT_NEAR(sensible, local, 0.01 * std::fabs(local));
        EXPECT_NEAR(latente, pico.cargasPunta[0][1], 1.0);
        // "Total" sensible: the room and the outdoor air at the coil.
        EXPECT_FLOAT_EQ(pico.cargasPunta[2][0], pico.cargasPunta[0][0] + pico.cargasPunta[1][0]);
    }
}

// A dwelling in Bilbao under the residential conditions, whose summer nights (June to
// September) ventilate at four air changes an hour with the heating off: every heating
// peak of both spaces, room and coil, at variable and at constant temperature, falls in
// a month the conditions heat, not on a cool September night with the room held at its
// set point. The coil's peak still takes the outdoor air of a heating hour.
TEST_F(CargasPuntaEjemplo, PuntasDeCalefaccionEnMesesQueCalientan) {
    calcularPuntas("Bilbao", "Pa\xEDs Vasco", "C1");
    FicheroCargas constante;
    ASSERT_TRUE(constante.abrir(ruta("Temporal", "Cargas1.TC")));
    for (int espacio = 0; espacio < 2; ++espacio) {
        ResEspacio sala("sala");
        buscarPuntas(sala, espacio, constante);
        for (Temperatura t : {Temperatura::variable, Temperatura::constante})
            for (Criterio c : {Criterio::local, Criterio::bateria}) {
                const PicoCarga& pico = sala.damePico(t, Estacion::calefaccion, c);
                SCOPED_TRACE(testing::Message() << "espacio " << espacio << ", constante " << int(t) << ", bateria "
                                                << int(c) << ": mes " << pico.mesPunta << ", hora " << pico.horaPunta
                                                << ", " << pico.cargasPunta[2][0] << " W");
                ASSERT_GE(pico.mesPuntaAnual, 0);
                EXPECT_TRUE(pico.mesPunta <= 5 || pico.mesPunta >= 10);
                EXPECT_LT(pico.cargasPunta[0][0], 0.0f);
            }
        // The coil's heating peak is the room's and the outdoor air's at that hour.
        const PicoCarga& bateria = sala.damePico(Temperatura::constante, Estacion::calefaccion, Criterio::bateria);
        EXPECT_LT(bateria.cargasPunta[1][0], 0.0f);
    }
}

// Over the heating and the cooling peak day of each space (design days repeated through
// their week), hour by hour: the rows, the outdoor air at the coil aside, add up to
// "Local" within 1 %; at variable temperature "Local" is the zone hour file's system
// load within 1 % and storage is the furniture's pick-up (20 kg/m2 of 1200 J/kg K per
// kelvin the room moves in the hour); at constant temperature the room stays put and
// storage is 0. Heat stored over a repeated day is given back the same day: storage sums
// over the day to within 3 % of the day's load.
TEST_F(CargasPuntaEjemplo, AlmacenamientoEsElDelMobiliario) {
    calcularPuntas();
    FicheroCargas constante;
    ASSERT_TRUE(constante.abrir(ruta("Temporal", "Cargas1.TC")));
    constexpr double kMobiliario = 20.0 * 1200.0 / 3600.0;   // W/K per m2 of floor
    for (int espacio = 0; espacio < 2; ++espacio) {
        ResEspacio sala("sala");
        buscarPuntas(sala, espacio, constante);
        for (Estacion e : {Estacion::calefaccion, Estacion::refrigeracion})
            for (const FicheroCargas* fichero : {&cargas, &constante}) {
                const bool variable = fichero == &cargas;
                const int registro = sala.damePico(Temperatura::variable, e, Criterio::local).diaPuntaAnual;
                SCOPED_TRACE(testing::Message() << "espacio " << espacio << (variable ? " TV" : " TC") << ", registro "
                                                << registro);
                ASSERT_GE(registro, 0);
                RegistroDia dia, anterior;
                ASSERT_TRUE(fichero->leerRegistro(espacio, registro, dia));
                ASSERT_TRUE(fichero->leerRegistro(espacio, registroAnterior(registro), anterior));
                double almacenado = 0, carga = 0;
                for (int h = 0; h < 24; ++h) {
                    SCOPED_TRACE(testing::Message() << "hora " << h);
                    const double local = cargaLocal(dia, h);
                    EXPECT_NEAR(filasDelLocal(dia, h), local, 0.01 * std::fabs(local) + 0.5);
                    const double almacen = dia(RegistroDia::serieAlmacenamiento, h);
                    double area = 0;
                    const HoraZona z = horaZona(espacio + 1, registro * 24 + h, area);
                    const double salto = (h > 0 ? dia(16, h - 1) : anterior(16, 23)) - dia(16, h);
                    if (variable) {
                        EXPECT_NEAR(local, z.cargaSistema, 0.01 * std::fabs(z.cargaSistema) + 0.5);
                        EXPECT_NEAR(almacen, kMobiliario * area * salto, 0.01 * std::fabs(local) + 0.5);
                    } else {
                        EXPECT_EQ(salto, 0.0);
                        EXPECT_NEAR(almacen, 0.0, 0.5);
                    }
                    almacenado += almacen;
                    carga += std::fabs(local);
                }
                // A 30 m2 room's design day: several kWh.
                EXPECT_GT(carga, 5000.0);
                EXPECT_LT(std::fabs(almacenado), 0.03 * carga);
            }
    }
}

// The example as it is: its spaces' own weighting factors (no floor weight). Under 0.5 %
// of the day: a ventilation air the rows missed left 13-37 %, and a design week that began
// where the month before left the ground slab up to 5.6 % (on a July day whose room floats
// 13 hours up to 30 C).
TEST_F(CargasPuntaEjemplo, BalanceDelDiaDePunta) {
    calcularPuntas();
    comprobarBalanceDelDia(0.005);
}

// The same spaces read with a floor weight of 300 kg/m2: the standard weighting factors.
// Their room holds no furniture of its own: the furniture's pick-up is the rows' and not
// the room's, hour by hour, and nets out over the day. The generic room answers its swing
// otherwise than the rows hour by hour, but over a day that repeats it conducts what they
// do, within 1 %: its conductance takes the ground slab's as the slab conducts (8.3 W/K in
// P01_E01, not its floor U's 17.7), and the partition between the spaces couples them (the
// two left 7.9 % and 5.0 %).
TEST_F(CargasPuntaEjemplo, BalanceDelDiaDePuntaConFactoresEstandar) {
    calcularPuntasCon({{"FLOOR-WEIGHT      =              0", "FLOOR-WEIGHT      =            300"}});
    comprobarBalanceDelDia(0.01);
}

// The peaks come from design days that do not carry the month before: at every space's
// yearly peak (room and coil, heating and cooling, variable and constant temperature) the
// day's conduction through walls and roofs held at the set point, which remembers only the
// weather, is within 1 % of the same design week's last day. September's first cooling day
// carried August's heat in its walls when a design week began where the one before ended.
TEST_F(CargasPuntaEjemplo, PuntasDeDiasAsentados) {
    calcularPuntas();
    FicheroCargas constante;
    ASSERT_TRUE(constante.abrir(ruta("Temporal", "Cargas1.TC")));
    auto envolvente = [&](int espacio, int registro) {
        RegistroDia dia;
        EXPECT_TRUE(constante.leerRegistro(espacio, registro, dia));
        double suma = 0;
        for (int h = 0; h < 24; ++h) suma += dia(2, h) + dia(3, h);
        return suma;
    };
    for (int espacio = 0; espacio < 2; ++espacio) {
        ResEspacio sala("sala");
        buscarPuntas(sala, espacio, constante);
        for (Temperatura t : {Temperatura::variable, Temperatura::constante})
            for (Estacion e : {Estacion::calefaccion, Estacion::refrigeracion})
                for (Criterio c : {Criterio::local, Criterio::bateria}) {
                    const PicoCarga& pico = sala.damePico(t, e, c);
                    const int registro = pico.diaPuntaAnual;
                    SCOPED_TRACE(testing::Message() << "espacio " << espacio << ", constante " << int(t) << ", "
                                                    << int(e) << int(c) << ", registro " << registro);
                    ASSERT_GE(registro, 0);
                    const int mes = (registro % kRegistrosCalefaccion) / kDiasSemanaProyecto;
                    const int ultimo =
                        registroDiaProyecto(e == Estacion::calefaccion, mes, kDiasSemanaProyecto - 1);
                    const double asentada = envolvente(espacio, ultimo);
                    // Some kWh a day through a 30 m2 room's walls and roof.
                    EXPECT_GT(std::fabs(asentada), 1000.0);
                    EXPECT_NEAR(envolvente(espacio, registro), asentada, 0.01 * std::fabs(asentada));
                }
    }
}

// Each design week warms up on its first day until the day repeats, in the room's air as
// well as in its load: with the spaces' own factors, the days with the first day's
// schedules repeat it, also in the weeks the room floats through (load 0 at every hour,
// which repeated at once while the room was still days from repeating: it drifted up to
// 4 K over the week, and February's cooling week had heating hours).
TEST_F(CargasPuntaEjemplo, DiasIgualesDeCadaSemanaSeRepiten) {
    calcularPuntas();
    comprobarSemanasPeriodicas();
}

// The same with the standard weighting factors.
TEST_F(CargasPuntaEjemplo, DiasIgualesDeCadaSemanaSeRepitenConFactoresEstandar) {
    calcularPuntasCon({{"FLOOR-WEIGHT      =              0", "FLOOR-WEIGHT      =            300"}});
    comprobarSemanasPeriodicas();
}
