#include "PruebasVentanas.h"
#include "engine/elementos/MuroTrombe.h"
#include "engine/nucleo/Global2.h"
#include "engine/conduccion/FuncTran.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>

using namespace holva;

namespace {

const double pi = std::acos(-1.0);
constexpr int horas = 48;

// Hourly series of each exterior surface code; preparing one replaces the series.
class ExcitacionPrueba : public ExcitacionElementos {
public:
    struct Superficie {
        std::vector<float> directa, difusa, angulo, aire, radiante;
    };
    std::map<int, Superficie> superficies;
    Superficie actual;
    std::vector<float> hc = std::vector<float>(horas, 20.0f), hr = std::vector<float>(horas, 5.0f),
                       viento = std::vector<float>(horas, 2.0f);

    void prepararSuperficie(int codigo) override { actual = superficies.at(codigo); }
    const std::vector<float>& radDirecta() const override { return actual.directa; }
    const std::vector<float>& radDifusa() const override { return actual.difusa; }
    const std::vector<float>& anguloIncidencia() const override { return actual.angulo; }
    const std::vector<float>& tAire() const override { return actual.aire; }
    const std::vector<float>& tRadiante() const override { return actual.radiante; }
    const std::vector<float>& hConvExt() const override { return hc; }
    const std::vector<float>& hRadExt() const override { return hr; }
    const std::vector<float>& velViento() const override { return viento; }
    void ponSeries(const std::vector<float>& directa, const std::vector<float>& difusa,
                   const std::vector<float>& angulo, const std::vector<float>& aire,
                   const std::vector<float>& radiante) override {
        actual = {directa, difusa, angulo, aire, radiante};
    }
    int dameMetodoCalculo() const override { return 0; }
};

// A sunny day and a clear night, repeated.
ExcitacionPrueba::Superficie dia(float pico, float tMedia) {
    ExcitacionPrueba::Superficie s;
    for (int i = 0; i < horas; ++i) {
        const double h = i % 24;
        const float sol = (h > 7 && h < 17) ? float(pico * std::sin(pi * (h - 7) / 10)) : 0.0f;
        s.directa.push_back(sol);
        s.difusa.push_back(0.2f * sol);
        s.angulo.push_back(40.0f);
        s.aire.push_back(tMedia + float(5 * std::sin(pi * (h - 9) / 12)));
        s.radiante.push_back(s.aire.back() - 3.0f);
    }
    return s;
}

const std::string registros =
    "\"VT\" = GLASS-TYPE\n  TYPE = SHADING-COEF\n  SHADING-COEF = 0.95\n  GLASS-CONDUCTANCE = 5.0\n  ..\n"
    "\"CU\" = CONSTRUCTION\n  TYPE = U-VALUE\n  U-VALUE = 2.0\n  ..\n"
    "\"CU2\" = CONSTRUCTION\n  TYPE = U-VALUE\n  U-VALUE = 0.8\n  ..\n";

std::string muro(const std::string& nombre, const std::string& claves) {
    return "\"" + nombre + "\" = TROMBE-WALL\n" + claves + "  ..\n";
}

const std::string basico = "  GLASS-TYPE = \"VT\"\n  CONSTRUCTION = \"CU\"\n  ABSORPTANCE = 0.9\n";

struct Montaje {
    Global2 global;
    ExcitacionPrueba excitacion;
    EntornoElementos entorno{global, defectosPrueba(), horas, 1};
    Montaje() {
        entorno.excitacion = &excitacion;
        excitacion.superficies[0] = dia(600, 8);
        excitacion.superficies[1] = dia(300, 2);
    }
    std::unique_ptr<MuroTrombe> crear(const std::string& texto, const std::string& nombre = "T1", int codigo = 0) {
        return std::make_unique<MuroTrombe>(entorno, LeerBDL::desdeTexto(texto + registros), nombre, 2,
                                            std::vector<float>{6.0f, 6.0f}, std::vector<int>{codigo, -1},
                                            float(pi / 2));
    }
};

// One hour as the zone runs it: vents, excitation, at most ten passes.
void pasarHora(MuroTrombe& m, int h, float apertura, float tZona, float& tCamara) {
    m.aperturaHora[size_t(h)] = apertura;
    m.fijarExcitacion(m.dameCodigoCara(0));
    for (int pasada = 0; pasada < 3; ++pasada) m.calcularHoraIterada(h, tCamara, tZona);
}

}  // namespace

TEST(MuroTrombe, CaudalYDisposicionDeRejillas) {
    struct Caso { std::string claves; float caudal; int control; };
    const Caso casos[] = {
        {"  AIR-FLOW-RATE = 360\n  TYPE-TROMBE = OUT-IN\n", 0.12f, MuroTrombe::fueraDentro},
        {"  AIR-FLOW-RATE = 36\n  TYPE-TROMBE = IN-OUT\n", 0.012f, MuroTrombe::dentroFuera},
        {"  TYPE-TROMBE = OUT-OUT\n", 0.0f, MuroTrombe::fueraFuera},
        {"  TYPE-TROMBE = OTRO\n", 0.0f, MuroTrombe::dentroDentro},
        {"", 0.0f, MuroTrombe::dentroDentro},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.claves);
        Montaje m;
        auto t = m.crear(muro("T1", basico + c.claves));
        EXPECT_NEAR(t->caudalRejilla, c.caudal, 1e-7);
        EXPECT_EQ(t->controlRejilla, c.control);
        EXPECT_FLOAT_EQ(t->dameAbsortividad(0), 0.9f);
        float ua;
        t->dameUA(ua);
        EXPECT_FLOAT_EQ(ua, 12.0f);
    }
}

// Closed vents: no flow, the gap air is the mean of glazing and wall, and the zone gets
// no vent heat.
TEST(MuroTrombe, RejillasCerradasSinCaudal) {
    Montaje m;
    auto t = m.crear(muro("T1", basico + "  AIR-FLOW-RATE = 360\n  TYPE-TROMBE = IN-IN\n"));
    float tCamara = 0;
    for (int h = 0; h < 14; ++h) pasarHora(*t, h, 0.0f, 20.0f, tCamara);
    EXPECT_NEAR(tCamara, (t->dameTemperaturaVidrio() + t->dameTemperaturaCara0()) / 2, 1e-4);
    float flujo;
    t->dameFlujoHora(13, flujo, tCamara, 20.0f);
    EXPECT_FLOAT_EQ(flujo, t->flujoZona[13] + t->flujoPuentesZona[13]);
}

// Open vents into the zone add m cp (To - Tz) / A; vents out of the zone add nothing.
TEST(MuroTrombe, AireDeLaCamaraEnLaZona) {
    struct Caso { std::string tipo; bool aporta; };
    for (const Caso& c : {Caso{"OUT-IN", true}, Caso{"IN-IN", true}, Caso{"IN-OUT", false}, Caso{"OUT-OUT", false}}) {
        SCOPED_TRACE(c.tipo);
        Montaje m;
        auto t = m.crear(muro("T1", basico + "  AIR-FLOW-RATE = 360\n  TYPE-TROMBE = " + c.tipo + "\n"));
        float tCamara = 0;
        for (int h = 0; h < 13; ++h) pasarHora(*t, h, 1.0f, 20.0f, tCamara);
        EXPECT_GT(tCamara, 20.0f);   // a sunny noon warms the gap
        float flujo;
        t->dameFlujoHora(12, flujo, tCamara, 20.0f);
        const float base = t->flujoZona[12] + t->flujoPuentesZona[12];
        EXPECT_NEAR(flujo, base + (c.aporta ? 0.12f * 1017 * (tCamara - 20) / 6 : 0.0f), 1e-3);
    }
}

// Each wall keeps its own excitation, surface state and history: two walls stepped
// together give what each gives alone.
TEST(MuroTrombe, DosMurosSonIndependientes) {
    const std::string texto = muro("T1", basico) + muro("T2", "  GLASS-TYPE = \"VT\"\n  CONSTRUCTION = \"CU2\"\n");
    auto solo = [&](const std::string& nombre, int codigo) {
        Montaje m;
        auto t = m.crear(texto, nombre, codigo);
        std::vector<float> r;
        float tCamara;
        for (int h = 0; h < horas; ++h) {
            pasarHora(*t, h, 0.0f, 20.0f, tCamara);
            r.push_back(t->flujoConduccion[size_t(h)]);
        }
        return r;
    };
    const std::vector<float> a = solo("T1", 0), b = solo("T2", 1);
    Montaje m;
    auto t1 = m.crear(texto, "T1", 0);
    auto t2 = m.crear(texto, "T2", 1);
    float c1, c2;
    for (int h = 0; h < horas; ++h) {
        pasarHora(*t1, h, 0.0f, 20.0f, c1);
        pasarHora(*t2, h, 0.0f, 20.0f, c2);
        SCOPED_TRACE(h);
        EXPECT_FLOAT_EQ(t1->flujoConduccion[size_t(h)], a[size_t(h)]);
        EXPECT_FLOAT_EQ(t2->flujoConduccion[size_t(h)], b[size_t(h)]);
    }
    EXPECT_NE(a[12], b[12]);
}

// Only the first pass of an hour advances the history: repeating passes converge to
// the same state, and a sunny hour heats the wall and the zone.
TEST(MuroTrombe, PasadasDeUnaMismaHora) {
    Montaje m;
    auto t = m.crear(muro("T1", basico));
    float tCamara;
    for (int h = 0; h < 12; ++h) pasarHora(*t, h, 0.0f, 20.0f, tCamara);
    const float q = t->flujoConduccion[11];
    t->calcularHoraIterada(11, tCamara, 20.0f);
    EXPECT_NEAR(t->flujoConduccion[11], q, 1e-4);
    EXPECT_GT(t->dameTemperaturaCara0(), t->dameTemperaturaCara1());
}

TEST(MuroTrombe, ErroresDeDefinicion) {
    struct Caso { std::string texto, nombre, mensaje; };
    const Caso casos[] = {
        {muro("OTRO", basico), "T1", "No se encuentra el muro: T1"},
        {muro("T1", "  CONSTRUCTION = \"CU\"\n"), "T1", "Muro Trombe mal definido, falta clave GLASS-TYPE"},
        {muro("T1", "  GLASS-TYPE = \"NO\"\n  CONSTRUCTION = \"CU\"\n"), "T1", "No se encuentra: NO"},
        {muro("T1", "  GLASS-TYPE = \"VT\"\n"), "T1", "MURO TROMBE mal definido falta CONSTRUCTION"},
        {muro("T1", "  GLASS-TYPE = \"VT\"\n  CONSTRUCTION = \"NADA\"\n"), "T1", "No se encuentra: NADA"},
        {muro("T1", "  GLASS-TYPE = \"VT\"\n  CONSTRUCTION = \"MAL\"\n") +
             "\"MAL\" = CONSTRUCTION\n  U-VALUE = 2\n  ..\n",
         "T1", "CONSTRUCTION mal definido: T1"},
        {muro("T1", "  GLASS-TYPE = \"VT\"\n  CONSTRUCTION = \"CL\"\n") +
             "\"CL\" = CONSTRUCTION\n  TYPE = LAYERS\n  LAYERS = \"L\"\n  ..\n"
             "\"L\" = LAYERS\n  MATERIAL = ( \"NINGUNO\" )\n  ..\n",
         "T1", "CONSTRUCTION mal definido: T1"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.mensaje);
        Montaje m;
        EXPECT_EQ(mensajeFatal([&] { m.crear(c.texto, c.nombre); }), c.mensaje);
    }
    Montaje directo;
    directo.entorno.metodoDirecto = true;
    EXPECT_EQ(mensajeFatal([&] { directo.crear(muro("T1", basico)); }),
              "Muro Trombe no admitido con el m\xE9todo directo: T1");
}

// A layered massive wall: U and mass from its layers, and the sun reaches the zone
// hours later than through a massless wall of the same U.
TEST(MuroTrombe, MuroMasivoRetrasaElSol) {
    const std::string capas =
        "\"Hormigon\" = MATERIAL\n  TYPE = PROPERTIES\n  THICKNESS = 0.3\n  CONDUCTIVITY = 1.65\n"
        "  DENSITY = 2300\n  SPECIFIC-HEAT = 900\n  ..\n"
        "\"Macizo\" = LAYERS\n  MATERIAL = ( \"Hormigon\" )\n  ..\n"
        "\"CM\" = CONSTRUCTION\n  TYPE = LAYERS\n  LAYERS = \"Macizo\"\n  ..\n"
        "\"CL\" = CONSTRUCTION\n  TYPE = U-VALUE\n  U-VALUE = 5.5\n  ..\n";
    auto picoDelSegundoDia = [&](const std::string& construccion, float& masa, float& ua) {
        Montaje m;
        auto t = m.crear(muro("T1", "  GLASS-TYPE = \"VT\"\n  CONSTRUCTION = \"" + construccion + "\"\n") + capas);
        t->dameMasaSuperficial(masa);
        t->dameUA(ua);
        t->inicializarHistoria(20.0f, 0.0f);
        float tCamara;
        int pico = 24;
        for (int h = 0; h < horas; ++h) {
            pasarHora(*t, h, 0.0f, 20.0f, tCamara);
            if (h >= 24 && t->flujoConduccion[size_t(h)] > t->flujoConduccion[size_t(pico)]) pico = h;
        }
        return pico - 24;
    };
    float masa, ua;
    const int masivo = picoDelSegundoDia("CM", masa, ua);
    EXPECT_NEAR(masa, 690.0f, 1e-3);
    EXPECT_NEAR(ua, 6.0f * 1.65f / 0.3f, 1e-3);
    const int ligero = picoDelSegundoDia("CL", masa, ua);
    EXPECT_EQ(masa, 0.0f);
    EXPECT_GE(masivo, ligero + 3);
}

// The pulse response of the wall's zone face, and the history it leaves at 20 C.
TEST(MuroTrombe, RespuestaAlPulso) {
    Montaje m;
    auto t = m.crear(muro("T1", basico));
    const std::vector<float> hc(horas, 2.5f), hr(horas, 5.5f), hce(horas, 20.0f), hre(horas, 5.0f);
    std::vector<float> q0(horas), q1(horas), t0(horas), t1(horas);
    t->calcularRespuestaImpulso(-1, horas, q0, q1, t0, t1, hce, hre, hc, hr);
    EXPECT_EQ(q1[0], 0.0f);
    EXPECT_GT(t1[1], 0.0f);    // the absorbed pulse warms the zone face
    EXPECT_GT(t1[1], t0[1]);
    EXPECT_NEAR(q1[3], 0.0f, 1e-4);   // a massless construction forgets at once
}

// The zone filters the wall's flux hour by hour from the run's first hour, with the
// first day taken as periodic: before that day is whole only the hours run so far count.
TEST(MuroTrombe, FiltroDeLaZonaHoraAHoraDesdeLaPrimeraHora) {
    const SerieZona identidad{{1.0f}, {1.0f}};
    const SerieZona primerOrden{{1.0f, -0.5f}, {0.5f}};   // gain 0.5 / (1 - 0.5) = 1
    Montaje m;
    auto t = m.crear(muro("T1", basico));
    float tCamara;
    for (int h = 0; h < horas; ++h) {
        SCOPED_TRACE(h);
        pasarHora(*t, h, 0.0f, 20.0f, tCamara);
        const auto i = size_t(h);
        ASSERT_NO_THROW(t->calcularFlujoZona(h, identidad, 0.0f, identidad, 0.0f, 0.0f, true));
        EXPECT_FLOAT_EQ(t->flujoZona[i], t->flujoConduccion[i]);
        t->calcularFlujoZona(h, primerOrden, 1.0f, primerOrden, 0.0f, 0.0f, true);
        EXPECT_FLOAT_EQ(t->flujoZona[i], t->flujoConduccion[i]);
        t->calcularFlujoZona(h, primerOrden, 0.0f, primerOrden, 0.0f, 0.0f, true);
        if (h < FuncTran::periodoDia) {
            std::vector<float> esperado(i + 1);
            FuncTran::filtrarSerie(1, primerOrden.num.data(), 2, primerOrden.den.data(), h + 1,
                                   t->flujoConduccion.data(), esperado.data(), false);
            EXPECT_FLOAT_EQ(t->flujoZona[i], esperado[i]);
        }
    }
}
