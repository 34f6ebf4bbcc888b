#include "PruebasVentanas.h"
#include "engine/elementos/Ventana.h"
#include "engine/nucleo/Global2.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <map>
#include <sstream>

using namespace holva;

namespace {

const double pi = std::acos(-1.0);
constexpr int horas = 4;

class ServiciosPrueba : public ServiciosVentana {
public:
    std::map<std::string, std::vector<float>> horarios;
    std::string condiciones = "Terciario";
    std::vector<float> sinSombra{100, 200, 300, 400}, difusaDefecto{10, 20, 30, 40}, obstaculos{50, 60, 70, 80},
        difusaObstaculos{5, 6, 7, 8};

    const std::vector<float>* buscarSchedule(const std::string& nombre) const override {
        auto it = horarios.find(nombre);
        return it == horarios.end() ? nullptr : &it->second;
    }
    std::string dameCondicionesZona(int) const override { return condiciones; }
    float dameLatitud() const override { return 40.0f; }
    std::string dameRutaTMP(const std::string& nombre) const override { return std::string(ZENDA_TEST_TMP) + "/" + nombre; }
    std::string dameRutaLIB(const std::string& nombre) const override { return std::string(ZENDA_TEST_DATA) + "/" + nombre; }
    const std::vector<float>& radDirectaSinSombra() const override { return sinSombra; }
    const std::vector<float>& radDifusaDefecto() const override { return difusaDefecto; }
    const std::vector<float>& radDirectaObstaculos() const override { return obstaculos; }
    const std::vector<float>& radDifusaObstaculos() const override { return difusaObstaculos; }
    SeriesCara dameSuperficie(int) const override { return superficie.series(); }
    struct Superficie {
        std::vector<float> directa = std::vector<float>(horas, 0.0f), difusa = std::vector<float>(horas, 0.0f),
                           angulo = std::vector<float>(horas, 0.0f), aire = std::vector<float>(horas, 0.0f),
                           radiante = std::vector<float>(horas, 0.0f), hc = std::vector<float>(horas, 20.0f),
                           hr = std::vector<float>(horas, 5.0f);
        SeriesCara series() const {
            return {directa.data(), difusa.data(), angulo.data(), aire.data(), radiante.data(), hc.data(), hr.data()};
        }
    } superficie;
};

// Hourly series of one face, constant over the run.
struct Cara {
    std::vector<float> directa, difusa, angulo, aire, radiante, hc, hr;
    Cara(float tAire, float hcValor, float hrValor, float dir = 0, float dif = 0)
        : directa(horas, dir), difusa(horas, dif), angulo(horas, 0), aire(horas, tAire), radiante(horas, tAire),
          hc(horas, hcValor), hr(horas, hrValor) {}
    SeriesCara series() const {
        return {directa.data(), difusa.data(), angulo.data(), aire.data(), radiante.data(), hc.data(), hr.data()};
    }
};

const std::string vidrios =
    "\"G1\" = GLASS-TYPE\n  TYPE = SHADING-COEF\n  SHADING-COEF = 0.9\n  GLASS-CONDUCTANCE = 3.0\n  ..\n"
    "\"MULTI\" = GLASS-TYPE\n  TYPE = GLASS-TYPE-CODE\n  GLASS-TYPE-CODE = \"MONO-4\"\n  ..\n";

std::string ventana(const std::string& claves, const std::string& nombre = "V1") {
    return "\"" + nombre + "\" = WINDOW\n" + claves + "  ..\n" + vidrios;
}

const std::string basica = "  GLASS-TYPE = \"G1\"\n  WIDTH = 1.2\n  HEIGHT = 1.5\n";

struct Montaje {
    Global2 global;
    ValoresPorDefecto defectos = defectosPrueba();
    ServiciosPrueba servicios;
    EntornoElementos entorno{global, defectos, horas, 1};

    std::unique_ptr<Ventana> crear(const std::string& texto, int numero = 1, const std::string& nombre = "V1") {
        const LeerBDL descripcion = LeerBDL::desdeTexto(texto);
        return std::make_unique<Ventana>(entorno, servicios, descripcion, numero, nombre, 2,
                                         std::vector<float>{1.8f, 1.8f}, std::vector<int>{0, -1}, float(pi / 2));
    }
};

// The same layout byte for byte (digits aside) and the same numbers to 1e-5 relative.
void compararSalida(const std::string& obtenido, const std::string& esperado) {
    auto forma = [](std::string t) {
        for (char& c : t)
            if (c >= '0' && c <= '9') c = '9';
        return t;
    };
    ASSERT_FALSE(esperado.empty());
    EXPECT_EQ(forma(obtenido), forma(esperado));
    std::istringstream a(obtenido), b(esperado);
    std::string x, y;
    while (a >> x && b >> y) {
        char* fin = nullptr;
        const double vx = std::strtod(x.c_str(), &fin);
        if (*fin != '\0') {
            EXPECT_EQ(x, y);
            continue;
        }
        const double vy = std::strtod(y.c_str(), nullptr);
        EXPECT_NEAR(vx, vy, 1e-5 * std::max(1.0, std::fabs(vy))) << x << " / " << y;
    }
}

}  // namespace

// Without sun, the steady flux into the zone is U (Tz - To) with U = UA / A.
TEST(Ventana, SinSolElFlujoEsUPorSalto) {
    for (const char* marco : {"  FRAME-WIDTH = 0\n", "  FRAME-WIDTH = 0.08\n  FRAME-CONDUCT = 4.0\n"}) {
        SCOPED_TRACE(marco);
        Montaje m;
        auto v = m.crear(ventana(basica + marco));
        const Cara exterior(-3, 20, 5), interior(21, 2.5f, 5.5f);
        v->calcularConduccion(horas, -1, exterior.series(), interior.series(), true);
        float ua;
        v->dameUA(ua);
        const float u = ua / 1.8f;
        for (int i = 0; i < horas; ++i) EXPECT_NEAR(v->flujoConduccion[size_t(i)], -u * 24.0f, 1e-3f);
    }
}

// In sun, the window's conduction is U (Tz - To) plus the absorbed solar it passes
// inwards, and the second is kept apart: without it the conduction is the dark one.
TEST(Ventana, SolarAbsorbidoAparteDeLaConduccion) {
    for (const char* marco : {"  FRAME-WIDTH = 0\n", "  FRAME-WIDTH = 0.08\n  FRAME-CONDUCT = 4.0\n"}) {
        SCOPED_TRACE(marco);
        Montaje m;
        auto v = m.crear(ventana(basica + marco));
        const Cara exterior(-3, 20, 5, 400, 100), interior(21, 2.5f, 5.5f);
        v->calcularConduccion(horas, -1, exterior.series(), interior.series(), true);
        float ua;
        v->dameUA(ua);
        const float u = ua / 1.8f;
        for (int i = 0; i < horas; ++i) {
            EXPECT_GT(v->solarAbsorbido[size_t(i)], 1.0f);
            EXPECT_NEAR(v->flujoConduccion[size_t(i)] - v->solarAbsorbido[size_t(i)], -u * 24.0f, 1e-3f);
        }
    }
}

// Frame fraction, opaque-door rules and the frame U limit.
TEST(Ventana, ReglasDeMarcoYPuertaOpaca) {
    struct Caso {
        std::string claves;
        float fraccionMarco, uMarco, permeabilidad;
        std::string modelo;
    };
    const Caso casos[] = {
        {"  FRAME-WIDTH = 0\n", 0.0f, 3.5f, 42.0f, "window"},
        {"  FRAME-WIDTH = 0.1\n  FRAME-CONDUCT = 7.0\n", 1 - 1.0f * 1.3f / 1.8f, 5.88f, 42.0f, "window"},
        {"  FRAME-WIDTH = 0.4\n", 1 - 0.4f * 0.7f / 1.8f, 3.5f, 60.0f, "puertaOpaca"},
        {"  FRAME-WIDTH = 0\n  INF-COEF = 60\n", 0.0f, 3.5f, 60.0f, "puertaOpaca"},
        {"  FRAME-WIDTH = 0\n  INF-COEF = 9\n", 0.0f, 3.5f, 9.0f, "window"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.claves);
        Montaje m;
        auto v = m.crear(ventana(basica + c.claves));
        EXPECT_NEAR(v->dameFraccionMarco(), c.fraccionMarco, 1e-6);
        EXPECT_NEAR(v->dameFraccionVidrio() + v->dameFraccionMarco(), 1.0f, 1e-6);
        EXPECT_FLOAT_EQ(v->dameUMarco(), c.uMarco);
        EXPECT_FLOAT_EQ(v->damePermeabilidad(), c.permeabilidad);
        EXPECT_EQ(v->dameModelo(), c.modelo);
        const float infiltracion = c.claves.find("INF-COEF") == std::string::npos && c.modelo == "window"
                                       ? 0.0f
                                       : c.permeabilidad * float(std::pow(0.04, 0.66) / 3600);
        EXPECT_NEAR(v->dameCoeficienteInfiltracion(), infiltracion, 1e-9);
    }
}

// Frame check only with a frame; permeability check skipped for opaque doors.
TEST(Ventana, ComprobacionesDeRequisitos) {
    Montaje m;
    auto v = m.crear(ventana(basica + "  FRAME-WIDTH = 0.1\n  FRAME-CONDUCT = 7.0\n  INF-COEF = 50\n"));
    v->comprobarTransmitanciaHueco(2.0f, 0, 0, 27.0f);
    ASSERT_EQ(m.global.dameIncumplimientos(0).size(), 2u);
    EXPECT_EQ(m.global.dameIncumplimientos(0)[0], "V1: Umarco = 5.88W/m2K Ulimite = 2.00W/m2K");
    EXPECT_EQ(m.global.dameIncumplimientos(0)[1], "V1: Uvidrio = 3.00W/m2K Ulimite = 2.00W/m2K");
    ASSERT_EQ(m.global.dameIncumplimientos(3).size(), 1u);
    EXPECT_EQ(m.global.dameIncumplimientos(3)[0], "V1: Permeabilidad = 50.00 Permeabilidad_limite = 27.00");

    Montaje sinMarco;
    auto puerta = sinMarco.crear(ventana(basica + "  FRAME-WIDTH = 0\n  INF-COEF = 60\n"));
    puerta->comprobarTransmitanciaHueco(5.0f, 0, 0, 27.0f);
    EXPECT_TRUE(sinMarco.global.dameIncumplimientos(0).empty());
    EXPECT_TRUE(sinMarco.global.dameIncumplimientos(3).empty());
}

// The glass is checked only where there is glass: an opening all frame (a solid door,
// 1.2 x 1.5 m under a 0.6 m frame) passes or fails on its frame alone; a door with a
// glazed part still fails on its glass.
TEST(Ventana, VidrioComprobadoSoloSiLoHay) {
    struct Caso {
        const char* nombre;
        std::string marco;
        bool fallaMarco, fallaVidrio;
    };
    const Caso casos[] = {
        {"puerta maciza", "  FRAME-WIDTH = 0.6\n  FRAME-CONDUCT = 1.0\n", false, false},
        {"puerta maciza de marco malo", "  FRAME-WIDTH = 0.6\n  FRAME-CONDUCT = 9.0\n", true, false},
        {"puerta con vidrio", "  FRAME-WIDTH = 0.4\n  FRAME-CONDUCT = 1.0\n", false, true},
        {"ventana", "  FRAME-WIDTH = 0.1\n  FRAME-CONDUCT = 1.0\n", false, true},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        Montaje m;
        auto v = m.crear(ventana(basica + c.marco));
        v->comprobarTransmitanciaHueco(2.5f, 0, 0, 100.0f);
        bool marco = false, vidrio = false;
        for (const std::string& linea : m.global.dameIncumplimientos(0)) {
            marco = marco || linea.rfind("V1: Umarco = ", 0) == 0;
            vidrio = vidrio || linea == "V1: Uvidrio = 3.00W/m2K Ulimite = 2.50W/m2K";
        }
        EXPECT_EQ(marco, c.fallaMarco);
        EXPECT_EQ(vidrio, c.fallaVidrio);
        EXPECT_EQ(m.global.dameIncumplimientos(0).size(), std::size_t(c.fallaMarco) + std::size_t(c.fallaVidrio));
    }
}

TEST(Ventana, EspaciadorSoloConTiposAceptados) {
    struct Caso { std::string tipo; bool espaciador; };
    for (const Caso& c : {Caso{"STEEL", true}, Caso{"ALUMINIUM", true}, Caso{"MADERA", false}}) {
        SCOPED_TRACE(c.tipo);
        Montaje m;
        EXPECT_EQ(m.crear(ventana(basica + "  SPACER-TYPE = " + c.tipo + "\n"))->tieneEspaciador(), c.espaciador);
    }
}

TEST(Ventana, ErroresDeDefinicion) {
    struct Caso { std::string texto, mensaje; };
    const Caso casos[] = {
        {ventana(basica, "OTRA"), "No se encuentra: V1"},
        {ventana("  WIDTH = 1\n  HEIGHT = 1\n"), "Ventana mal definida, falta clave GLASS-TYPE"},
        {ventana("  GLASS-TYPE = \"G9\"\n  WIDTH = 1\n  HEIGHT = 1\n"), "No se encuentra: G9"},
        {"\"V1\" = WINDOW\n  GLASS-TYPE = \"G2\"\n  WIDTH = 1\n  HEIGHT = 1\n  ..\n"
         "\"G2\" = GLASS-TYPE\n  SHADING-COEF = 0.9\n  GLASS-CONDUCTANCE = 3\n  ..\n",
         "GLASS-TYPE mal definido, falta clave obligatoria TYPE"},
        {"\"V1\" = WINDOW\n  GLASS-TYPE = \"G2\"\n  WIDTH = 1\n  HEIGHT = 1\n  ..\n"
         "\"G2\" = GLASS-TYPE\n  TYPE = SHADING-COEF\n  GLASS-CONDUCTANCE = 3\n  ..\n",
         "GLASS-TYPE mal definido falta SHADING-COEF"},
        {"\"V1\" = WINDOW\n  GLASS-TYPE = \"G2\"\n  WIDTH = 1\n  HEIGHT = 1\n  ..\n"
         "\"G2\" = GLASS-TYPE\n  TYPE = SHADING-COEF\n  SHADING-COEF = 0.9\n  ..\n",
         "GLASS-TYPE mal definido falta GLASS-CONDUCTANCE"},
        {ventana("  GLASS-TYPE = \"G1\"\n  HEIGHT = 1\n"), "Ventana mal definida falta WIDTH: V1"},
        {ventana("  GLASS-TYPE = \"G1\"\n  WIDTH = 1\n"), "Ventana mal definida falta HEIGHT: V1"},
        {ventana(basica + "  SHADING-SCH = \"S1\"\n"),
         "Ventana mal definida, hay que incluir ambas SHADING-SCH y CONDUCT-SCH"},
        {ventana(basica + "  SHADING-SCH = \"S1\"\n  CONDUCT-SCH = \"NADA\"\n"), "No se encuentra: S1"},
        {ventana(basica + "  FICH-RESULTADOS = \"../fuera\"\n"),
         "Ventana mal definida, FICH-RESULTADOS no es un nombre de fichero: V1"},
        {ventana("  GLASS-TYPE = \"MULTI\"\n  WIDTH = 1\n  HEIGHT = 1\n"),
         "Ventana mal definida, un vidrio GLASS-TYPE-CODE exige el m\xE9todo directo: V1"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.mensaje);
        Montaje m;
        EXPECT_EQ(mensajeFatal([&] { m.crear(c.texto); }), c.mensaje);
    }
}

// The shaded beam becomes diffuse: Td = s (Tb + Td), Tb = 0.
TEST(Ventana, HorarioDeSombraPasaLaDirectaADifusa) {
    Montaje m;
    m.servicios.horarios["S1"] = std::vector<float>(horas, 0.3f);
    m.servicios.horarios["C1"] = std::vector<float>(horas, 1.0f);
    auto v = m.crear(ventana(basica + "  FRAME-WIDTH = 0\n  SHADING-SCH = \"S1\"\n  CONDUCT-SCH = \"C1\"\n"));
    const Cara exterior(10, 20, 5, 400, 100), interior(20, 2.5f, 5.5f);
    v->calcularConduccion(horas, -1, exterior.series(), interior.series(), true);
    const float w = 0.9f;   // glass B
    const float tb = 400 * 0.7998f * w, td = 100 * 0.6990252f * w;
    EXPECT_FLOAT_EQ(v->solarDirectoTransmitido[1], 0.0f);
    EXPECT_NEAR(v->solarDifusoTransmitido[1], 0.3f * (tb + td), 1e-3);
}

// The automatic shutter changes the window's own schedules, never the named ones.
TEST(Ventana, PersianaAutomaticaUsaSuPropiaCopia) {
    Montaje m;
    m.defectos.persianaAutomatica = "YES";
    m.defectos.porcentajePersiana = 0.5f;
    m.defectos.factorConductanciaPersiana = 0.2f;
    m.defectos.multiplicadorTransmitanciaVerano = 0.25f;
    m.servicios.condiciones = "Residencial - Acondicionado";
    m.servicios.horarios["S1"] = std::vector<float>(horas, 1.0f);
    m.servicios.horarios["C1"] = std::vector<float>(horas, 1.0f);
    m.global.ponModoPrograma("DEMANDA");
    m.global.dameEstacion() = {1, 1, 0, 0};
    auto v = m.crear(ventana(basica + "  FRAME-WIDTH = 0\n  SHADING-SCH = \"S1\"\n  CONDUCT-SCH = \"C1\"\n"));
    Cara exterior(10, 20, 5, 0, 0);
    exterior.difusa = {0, 50, 50, 0};   // sunny in hours 1 and 2
    const Cara interior(20, 2.5f, 5.5f);
    v->calcularConduccion(horas, -1, exterior.series(), interior.series(), true);
    float ua;
    v->dameUA(ua);
    const float factor = 0.5f / (ua / 1.8f * 0.2f + 1) + 0.5f;
    // Active hours: without sun the conductance factor; inactive hours with sun: both.
    const std::vector<float> conductancia{factor, 1, factor, 1}, sombra{1, 1, 0.25f, 1};
    for (size_t i = 0; i < horas; ++i) {
        SCOPED_TRACE(i);
        EXPECT_FLOAT_EQ(v->dameHorarioConductancia(int(i)), conductancia[i]);
        EXPECT_FLOAT_EQ(v->dameHorarioSombra(int(i)), sombra[i]);
        EXPECT_FLOAT_EQ(m.servicios.horarios["S1"][i], 1.0f);
        EXPECT_FLOAT_EQ(m.servicios.horarios["C1"][i], 1.0f);
    }
}

// A window naming no schedules runs as one whose named schedules are 1 every hour, bit for
// bit, with the automatic shutter closing it or not; a named schedule below 1 still counts.
TEST(Ventana, SinHorariosComoHorariosDeUnos) {
    struct Caso {
        const char* persiana;
        float sombraNombrada;
        bool iguales;
    };
    const Caso casos[] = {{"NO", 1.0f, true}, {"YES", 1.0f, true}, {"YES", 0.3f, false}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.persiana) + " " + std::to_string(c.sombraNombrada));
        Montaje m;
        m.defectos.persianaAutomatica = c.persiana;
        m.defectos.porcentajePersiana = 0.5f;
        m.defectos.factorConductanciaPersiana = 0.2f;
        m.defectos.multiplicadorTransmitanciaVerano = 0.25f;
        m.servicios.condiciones = "Residencial - Acondicionado";
        m.servicios.horarios["S1"] = std::vector<float>(horas, c.sombraNombrada);
        m.servicios.horarios["C1"] = std::vector<float>(horas, 1.0f);
        m.global.ponModoPrograma("DEMANDA");
        m.global.dameEstacion() = {1, 1, 0, 0};
        auto nombrados = m.crear(ventana(basica + "  SHADING-SCH = \"S1\"\n  CONDUCT-SCH = \"C1\"\n"));
        auto sinNombrar = m.crear(ventana(basica));
        Cara exterior(10, 20, 5, 300, 0);
        exterior.difusa = {0, 50, 50, 0};
        const Cara interior(20, 2.5f, 5.5f);
        for (Ventana* v : {nombrados.get(), sinNombrar.get()})
            v->calcularConduccion(horas, -1, exterior.series(), interior.series(), true);
        bool iguales = true;
        for (int i = 0; i < horas; ++i) {
            const auto k = size_t(i);
            iguales = iguales && nombrados->dameHorarioSombra(i) == sinNombrar->dameHorarioSombra(i) &&
                      nombrados->dameHorarioConductancia(i) == sinNombrar->dameHorarioConductancia(i);
            for (auto serie : {&Elemento::flujoConduccion, &Elemento::solarAbsorbido,
                               &Elemento::solarDirectoTransmitido, &Elemento::solarDifusoTransmitido})
                iguales = iguales && std::bit_cast<std::uint32_t>(((*nombrados).*serie)[k]) ==
                                         std::bit_cast<std::uint32_t>(((*sinNombrar).*serie)[k]);
        }
        EXPECT_EQ(iguales, c.iguales);
    }
}

// The output file of a peak-load run: the layout byte for byte, the numbers to 1e-5;
// a second pass starts the file again.
TEST(Ventana, FicheroDeSalida) {
    Montaje m;
    m.global.ponModoPrograma("PUNTA");
    auto v = m.crear(ventana(basica + "  FRAME-WIDTH = 0\n"), 7);
    EXPECT_EQ(v->dameRutaSalida(), std::string(ZENDA_TEST_TMP) + "/V007.txt");
    v->pasadaFinal = true;
    const Cara exterior(5, 20, 5, 400, 100), interior(20, 2.5f, 5.5f);
    v->calcularConduccion(horas, -1, exterior.series(), interior.series(), true);
    v->calcularConduccion(horas, -1, exterior.series(), interior.series(), true);
    v.reset();
    compararSalida(leerFichero(std::string(ZENDA_TEST_TMP) + "/V007.txt"),
                   leerFichero(std::string(ZENDA_TEST_DATA) + "/V007.golden"));

    Montaje otra;
    auto doce = otra.crear(ventana(basica + "  FICH-RESULTADOS = \"VEN\"\n"), 12);
    EXPECT_EQ(doce->dameRutaSalida(), std::string(ZENDA_TEST_TMP) + "/VEN012.txt");
}

// Other program modes write no file.
TEST(Ventana, SinFicheroFueraDeLosModosDePunta) {
    Montaje m;
    m.global.ponModoPrograma("DEMANDA");
    auto v = m.crear(ventana(basica), 31);
    std::remove(v->dameRutaSalida().c_str());
    v->pasadaFinal = true;
    const Cara exterior(20, 20, 5), interior(20, 2.5f, 5.5f);
    v->calcularConduccion(horas, -1, exterior.series(), interior.series(), true);
    EXPECT_FALSE(std::ifstream(v->dameRutaSalida()).good());
}

// A unit flux entering face 1 through its radiative coefficient leaves by both faces:
// without bridges the two responses cancel.
TEST(Ventana, RespuestaAlPulsoConservaLaEnergia) {
    Montaje m;
    auto v = m.crear(ventana(basica + "  FRAME-WIDTH = 0.05\n"));
    const std::vector<float> hc0(horas, 20), hr0(horas, 5), hc1(horas, 2.5f), hr1(horas, 5.5f);
    std::vector<float> q0(horas), q1(horas), t0(horas), t1(horas);
    v->calcularRespuestaImpulso(-1, horas, q0, q1, t0, t1, hc0, hr0, hc1, hr1);
    EXPECT_GT(t1[1], t0[1]);
    EXPECT_GT(t0[1], 0.0f);
    EXPECT_NEAR(q0[1] + q1[1], 0.0f, 1e-5);
    EXPECT_NEAR(q0[1], 25 * t0[1], 1e-5);
    EXPECT_EQ(q0[0], 0.0f);
    EXPECT_EQ(q1[2], 0.0f);
}

// The zone's weighting with a unit transfer function passes the series through; in
// mode "queranta" the second block goes to the output file, which is then closed.
TEST(Ventana, FlujoDeZonaYSegundoBloque) {
    Montaje m;
    m.global.ponModoPrograma("queranta");
    m.global.dameEstacion() = std::vector<float>(horas, 1.0f);
    auto v = m.crear(ventana(basica + "  FRAME-WIDTH = 0\n"), 8);
    v->pasadaFinal = true;
    const Cara exterior(5, 20, 5, 400, 100), interior(20, 2.5f, 5.5f);
    v->calcularConduccion(horas, -1, exterior.series(), interior.series(), false);
    const SerieZona unidad{{1.0f}, {1.0f}};
    v->calcularFlujoZona(horas, unidad, 0.4f, unidad, 0.6f, 0.5f, false);
    std::vector<float> flujo(horas);
    v->dameFlujo(-1, flujo, horas);
    for (size_t i = 0; i < horas; ++i) {
        SCOPED_TRACE(i);
        EXPECT_NEAR(v->flujoZona[i], v->flujoConduccion[i], 1e-4);
        EXPECT_NEAR(v->solarDirectoZona[i], 0.5f * v->solarDirectoTransmitido[i], 1e-3);
        EXPECT_NEAR(flujo[i], v->flujoZona[i] + v->solarDirectoZona[i] + v->solarDifusoZona[i], 1e-3);
    }
    const std::string texto = leerFichero(v->dameRutaSalida());
    EXPECT_EQ(std::count(texto.begin(), texto.end(), '\n'), 1 + 2 * horas);
    EXPECT_NE(texto.find("\n0 " + std::to_string(v->flujoZona[0]).substr(0, 6)), std::string::npos);
}

// Windows weighted in one call, as a zone runs them, get what each gets alone: each of the
// five series through its own weighting and blend.
TEST(Ventana, FlujosDeZonaJuntosComoUnoAUno) {
    Montaje m;
    const SerieZona conduccion{{1.0f, -0.6f}, {0.3f, 0.1f}}, solar{{1.0f, -0.2f}, {0.5f, 0.3f}};
    auto preparar = [&] {
        std::vector<std::unique_ptr<Ventana>> ventanas;
        for (int j = 0; j < 2; ++j) {
            ventanas.push_back(m.crear(ventana(basica), j + 1));
            Ventana& v = *ventanas.back();
            v.prepararEntradas();
            for (size_t i = 0; i < horas; ++i) {
                const float x = float(i + 1) * float(j + 1);
                v.flujoConduccion[i] = x;
                v.solarDirectoTransmitido[i] = 2 * x;
                v.solarDifusoTransmitido[i] = 3 * x;
                v.flujoPuentes[i] = 4 * x;
                v.solarAbsorbido[i] = 5 * x;
            }
        }
        return ventanas;
    };
    auto solas = preparar(), juntas = preparar();
    for (auto& v : solas) v->calcularFlujoZona(horas, conduccion, 0.4f, solar, 0.6f, 0.5f, false);
    std::vector<FuncTran::Filtrado> filtros;
    for (auto& v : juntas) v->anadirFiltrosZona(conduccion, solar, filtros);
    FuncTran::filtrarSeries(filtros, horas, false);
    for (auto& v : juntas) v->mezclarFlujoZona(horas, 0.4f, 0.6f, 0.5f);
    for (size_t j = 0; j < solas.size(); ++j) {
        SCOPED_TRACE(j);
        const Ventana &a = *solas[j], &b = *juntas[j];
        EXPECT_EQ(b.flujoZona, a.flujoZona);
        EXPECT_EQ(b.solarDirectoZona, a.solarDirectoZona);
        EXPECT_EQ(b.solarDifusoZona, a.solarDifusoZona);
        EXPECT_EQ(b.flujoPuentesZona, a.flujoPuentesZona);
        EXPECT_EQ(b.solarAbsorbidoZona, a.solarAbsorbidoZona);
        // Hour 1: 0.3 x1 + 0.1 x0 + 0.6 y0 through the conduction weighting, blended with 0.4 x1.
        const float x0 = float(j + 1), x1 = 2 * x0, y0 = 0.3f * x0;
        EXPECT_FLOAT_EQ(a.flujoZona[1], 0.4f * x1 + 0.6f * (0.3f * x1 + 0.1f * x0 + 0.6f * y0));
    }
}

// Slats act only with a position and every LAMAS value; without them nothing changes.
TEST(Ventana, LamasSoloConTodosSusDatos) {
    const std::string lamas = "  LAMAS-DISTANCE = 0.04\n  LAMAS-ANGLE = 30\n  LAMAS-TRANSMISIVITY = 0.1\n"
                              "  LAMAS-REFLECTIVITY = 0.6\n";
    struct Caso { std::string claves; bool activas; };
    const Caso casos[] = {
        {"  POSITION-LAMAS = HORIZONTAL\n  LAMAS-WIDTH = 0.05\n" + lamas, true},
        {"  POSITION-LAMAS = HORIZONTAL\n  LAMAS-WIDTH = 0\n" + lamas, false},
        {"  LAMAS-WIDTH = 0.05\n" + lamas, false},
        {"  POSITION-LAMAS = VERTICAL\n  LAMAS-WIDTH = 0.05\n  LAMAS-ANGLE = 30\n", false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.claves);
        Montaje m;
        EXPECT_EQ(m.crear(ventana(basica + c.claves))->tieneLamas(), c.activas);
    }
}

// Louvres in front of the glass let through one fixed share of the diffuse irradiance,
// less than all of it, in every hour.
TEST(Ventana, LamasRecortanLaDifusaEnUnaProporcionFija) {
    const std::string lamas = "  POSITION-LAMAS = HORIZONTAL\n  LAMAS-WIDTH = 0.05\n  LAMAS-DISTANCE = 0.04\n"
                              "  LAMAS-ANGLE = 30\n  LAMAS-TRANSMISIVITY = 0.1\n  LAMAS-REFLECTIVITY = 0.6\n";
    Montaje sin, con;
    auto v0 = sin.crear(ventana(basica + "  FRAME-WIDTH = 0\n"));
    auto v1 = con.crear(ventana(basica + "  FRAME-WIDTH = 0\n" + lamas));
    ASSERT_TRUE(v1->tieneLamas());
    const Cara exterior(10, 20, 5, 0, 100), interior(20, 2.5f, 5.5f);
    v0->calcularConduccion(horas, -1, exterior.series(), interior.series(), true);
    v1->calcularConduccion(horas, -1, exterior.series(), interior.series(), true);
    const float proporcion = v1->solarDifusoTransmitido[0] / v0->solarDifusoTransmitido[0];
    EXPECT_GT(proporcion, 0.0f);
    EXPECT_LT(proporcion, 1.0f);
    for (size_t i = 0; i < horas; ++i) {
        SCOPED_TRACE(i);
        EXPECT_NEAR(v1->solarDifusoTransmitido[i], proporcion * v0->solarDifusoTransmitido[i], 1e-4);
        EXPECT_FLOAT_EQ(v1->solarDirectoTransmitido[i], 0.0f);
    }
}

// Direct method: without sun the glass conducts U (Ti - To) in series with its films,
// and the solar gain is the transmitted irradiance times the shading coefficient and
// the glazed area.
TEST(Ventana, PasoDelMetodoDirecto) {
    Montaje m;
    m.entorno.metodoDirecto = true;
    m.servicios.superficie.aire = {-2, -2, -2, -2};
    m.servicios.superficie.radiante = {-2, -2, -2, -2};
    auto v = m.crear(ventana(basica + "  FRAME-WIDTH = 0\n"));
    v->ponTiempoActual(1.0f);
    v->ponValorZona(20.0f);
    v->avanzarHistoria(0.0f, 20.0f);
    float t0, t1;
    v->calcularPasoDirecto(t0, t1, 0.0f);
    const ValoresPorDefecto& d = m.defectos;
    const float hi = d.hcInt + d.hrInt, ho = 25.0f;
    const float r = 1 / 3.0f - 1 / (d.hcExt + d.hrExt) - 1 / hi;   // the glass resistance of a vertical pane
    const float q = 22.0f / (1 / ho + r + 1 / hi);
    EXPECT_NEAR(t1, 20 - q / hi, 1e-3);
    EXPECT_NEAR(t0, -2 + q / ho, 1e-3);

    m.servicios.superficie.directa[1] = 500;
    m.servicios.superficie.difusa[1] = 100;
    v->calcularPasoDirecto(t0, t1, 0.0f);
    float directa, difusa;
    v->dameSolarTransmitido(directa, difusa);
    EXPECT_NEAR(directa, 500 * 0.7998f * 0.9f * 1.8f, 1e-2);
    EXPECT_NEAR(difusa, 100 * 0.6990252f * 0.9f * 1.8f, 1e-2);
}

// Direct method: a window gains what its shading coefficient declares, the coefficient times
// the reference pane's gain. With the room and outside at one temperature that gain is the
// heat the inner face gives the room plus the sun let in; a lone pane between films ho and hi
// sends hi / (ho + hi) of the sun it absorbs into the room, and the glazing's resistance
// between its faces changes how warm they run, not that share: glazings of any conductance
// with one coefficient gain alike. The absorbed sun once sat wholly on the outer face,
// behind the resistance: a double glazing let in 3 % less than its coefficient declared, and
// the light windowed box floated 0.36 K cooler by the direct method than by the weighting
// factors.
TEST(Ventana, ElMetodoDirectoGanaLoQueDeclaraElCoeficienteDeSombra) {
    struct Referencia {
        float transmitancia, transmitanciaDifusa, absortancia, absortanciaDifusa;   // at normal incidence
    };
    const Referencia vidrioA{0.8342f, 0.7457748f, 0.0946f, 0.0845724f};
    const Referencia vidrioB{0.7998f, 0.6990252f, 0.2238905f, 0.1956803f};
    const struct {
        float coeficiente, u;
        const Referencia& referencia;
    } casos[] = {{0.9f, 5.0f, vidrioB}, {0.9f, 2.7f, vidrioB}, {0.9f, 1.4f, vidrioB},
                 {0.6f, 2.7f, vidrioB}, {1.0f, 5.0f, vidrioA}, {1.0f, 1.4f, vidrioA}};
    const float directa = 500, difusa = 100, aire = 20, area = 1.8f;
    for (const auto& c : casos) {
        SCOPED_TRACE("SC " + std::to_string(c.coeficiente) + " U " + std::to_string(c.u));
        Montaje m;
        m.entorno.metodoDirecto = true;
        m.servicios.superficie.aire.assign(horas, aire);
        m.servicios.superficie.radiante.assign(horas, aire);
        m.servicios.superficie.directa[1] = directa;
        m.servicios.superficie.difusa[1] = difusa;
        char vidrio[160];
        std::snprintf(vidrio, sizeof vidrio,
                      "\"G2\" = GLASS-TYPE\n  TYPE = SHADING-COEF\n  SHADING-COEF = %g\n  GLASS-CONDUCTANCE = %g\n  ..\n",
                      double(c.coeficiente), double(c.u));
        auto v = m.crear(ventana("  GLASS-TYPE = \"G2\"\n  WIDTH = 1.2\n  HEIGHT = 1.5\n  FRAME-WIDTH = 0\n") + vidrio);
        v->ponTiempoActual(1.0f);
        v->ponValorZona(aire);
        v->avanzarHistoria(0.0f, aire);
        float t0, t1, tb, td;
        v->calcularPasoDirecto(t0, t1, 0.0f);
        v->dameSolarTransmitido(tb, td);
        const double hi = m.defectos.hcInt + m.defectos.hrInt, ho = 20.0 + 5.0;
        const double ganancia = hi * (t1 - aire) + (tb + td) / area;   // W/m2
        const Referencia& r = c.referencia;
        const double absorbido = r.absortancia * directa + r.absortanciaDifusa * difusa;
        const double panel = r.transmitancia * directa + r.transmitanciaDifusa * difusa + absorbido * hi / (hi + ho);
        EXPECT_NEAR(ganancia, c.coeficiente * panel, 1e-3 * c.coeficiente * panel);
    }
}

// Both methods: of the sun a frame absorbs on its outer face, U / ho reaches the room, and of
// what it absorbs on its inner face all but U / hi, as a lone frame between its two films
// passes it; with the room and outside at one temperature that is all the frame adds. A frame
// without a U passes none of its outer sun. The weighting factors once put half of the frame's
// sun on the inner face, and the direct method's frame without a U had no resistance at all.
TEST(Ventana, ElMarcoPasaDeSuSolLoQueDejaSuU) {
    const float fuera = 600, dentro = 50, aire = 20;   // W/m2 on each face; C
    const float ho = 20.0f + 5.0f, hi = 2.5f + 5.5f;     // both sides' films, W/m2K
    const float u[] = {3.2f, 5.7f, 0.0f};
    for (const bool directo : {false, true})
        for (const float uMarco : u) {
            SCOPED_TRACE(std::string(directo ? "directo" : "factores") + ", U " + std::to_string(uMarco));
            // Heat into the room per m2 of window, by a frame of absortance a.
            float fraccionMarco = 0;
            auto ganancia = [&](float a) {
                char marco[120];
                std::snprintf(marco, sizeof marco, "  FRAME-WIDTH = 0.08\n  FRAME-ABS = %g\n  FRAME-CONDUCT = %g\n",
                              double(a), double(uMarco));
                Montaje m;
                m.entorno.metodoDirecto = directo;
                if (!directo) {
                    auto v = m.crear(ventana(basica + marco));
                    fraccionMarco = v->dameFraccionMarco();
                    const Cara exterior(aire, 20, 5, fuera - 100, 100), interior(aire, 2.5f, 5.5f, 0, dentro);
                    v->calcularConduccion(horas, -1, exterior.series(), interior.series(), true);
                    return double(v->flujoConduccion[1]);
                }
                m.servicios.superficie.aire.assign(horas, aire);
                m.servicios.superficie.radiante.assign(horas, aire);
                m.servicios.superficie.directa[1] = fuera - 100;
                m.servicios.superficie.difusa[1] = 100;
                auto v = m.crear(ventana(basica + marco));
                fraccionMarco = v->dameFraccionMarco();
                v->ponTiempoActual(1.0f);
                v->ponValorZona(aire);
                v->avanzarHistoria(0.0f, aire);
                float t0, t1;
                v->calcularPasoDirecto(t0, t1, dentro);
                return double(hi * (t1 - aire));
            };
            const double marco = ganancia(0.6f) - ganancia(0.0f);
            const double esperado = fraccionMarco * 0.6 * (fuera * uMarco / ho + dentro * (1 - uMarco / hi));
            EXPECT_GT(fraccionMarco, 0.2f);
            EXPECT_NEAR(marco, esperado, 1e-3 * esperado);
        }
}
