// The engine zone over small description texts and real walls: its SPACE record, its
// elements and their categories, standard factors, air flows and heat recovery.
#include "PruebasZona.h"

#include "common/PLinea.h"
#include "common/PoliArea.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>

using namespace holva;
using namespace holva::pruebas;

namespace {

EdificioPrueba::DatosZona datos(const std::string& nombre, float pesoSuelo = 300.0f) {
    EdificioPrueba::DatosZona d;
    d.nombre = nombre;
    d.pesoSuelo = pesoSuelo;
    return d;
}

}  // namespace

TEST(Zona, LecturaDelEspacio) {
    struct Caso {
        const char* registro;
        float hr, g, n, clase;
        bool habitable, acondicionada;
        int multiplicador;
        float rango, potencia;
    };
    constexpr float no = HigrometriaEdificio::noDado;
    const Caso casos[] = {
        {"HIGROMETRIA-HR = 0.6", 60, no, no, no, true, true, 1, 2.5f, -99},
        {"HIGROMETRIA-HR = 60", 60, no, no, no, true, true, 1, 2.5f, -99},
        {"HIGROMETRIA-G = 5 HIGROMETRIA-n = 0.5", no, 5, 0.5f, no, true, true, 1, 2.5f, -99},
        {"CLASE-HIGROMETRIA = 4", no, no, no, 4, true, true, 1, 2.5f, -99},
        {"", no, no, no, 5, true, true, 1, 2.5f, -99},
        {"TYPE = UNCONDITIONED", no, no, no, 5, true, false, 1, 2.5f, -99},
        {"TYPE = UNHABITED", no, no, no, 5, false, false, 1, 2.5f, -99},
        {"TYPE = OTRO MULTIPLIER = 3 RANGO-CONFORT = 3.5 POWER = 10", no, no, no, 5, true, true, 3, 3.5f, 10},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.registro);
        EdificioPrueba e("\"E\" = SPACE\n  " + std::string(c.registro) + "\n  ..\n");
        Zona& z = e.anadirZona(datos("\"E\""));
        const HigrometriaEdificio& h = z.dameHigrometria();
        EXPECT_FLOAT_EQ(h.humedadRelativa, c.hr);
        EXPECT_FLOAT_EQ(h.produccion, c.g);
        EXPECT_FLOAT_EQ(h.renovaciones, c.n);
        EXPECT_FLOAT_EQ(h.clase, c.clase);
        EXPECT_EQ(z.esHabitable(), c.habitable);
        EXPECT_EQ(z.esAcondicionada(), c.acondicionada);
        EXPECT_EQ(z.dameMultiplicador(), c.multiplicador);
        EXPECT_EQ(z.dameRangoConfort(), c.rango);
        EXPECT_EQ(z.damePotenciaIluminacion(), c.potencia);
    }
}

// Without a hygrometry of its own the zone takes the building's, in the building's order.
TEST(Zona, HigrometriaDelEdificio) {
    EdificioPrueba e;
    e.entornoZona->higrometria.produccion = 3;
    e.entornoZona->higrometria.renovaciones = 0.7f;
    e.entornoZona->higrometria.clase = 4;
    const Zona& z = e.anadirZona(datos("\"P1\""));
    EXPECT_EQ(z.dameHigrometria().produccion, 3);
    EXPECT_EQ(z.dameHigrometria().renovaciones, 0.7f);
    EXPECT_EQ(z.dameHigrometria().clase, HigrometriaEdificio::noDado);
}

TEST(Zona, EntradasQueParanElCalculo) {
    struct Caso {
        const char* registro;
        const char* zona;
        float pesoSuelo;
        const char* mensaje;
    };
    const Caso casos[] = {
        {"HIGROMETRIA-HR = 0", "\"E\"", 300, "Error en definici\xF3n de higrometr\xED" "a en la zona: \"E\""},
        {"HIGROMETRIA-G = 5", "\"E\"", 300, "Error en definici\xF3n de higrometr\xED" "a en la zona: \"E\""},
        {"HIGROMETRIA-G = 5 HIGROMETRIA-n = 0", "\"E\"", 300, "higrometr\xED" "a en la zona: \"E\""},
        {"CLASE-HIGROMETRIA = 6", "\"E\"", 300, "higrometr\xED" "a en la zona: \"E\""},
        {"", "\"X\"", 300, "No se encuentra: \"X\""},
        {"", "\"E\"", -1, "FLOOR-WEIGHT en la zona: \"E\""},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.registro);
        EdificioPrueba e("\"E\" = SPACE\n  " + std::string(c.registro) + "\n  ..\n");
        const std::string m = mensajeFin([&] { e.anadirZona(datos(c.zona, c.pesoSuelo)); });
        EXPECT_NE(m.find(c.mensaje), std::string::npos) << m;
        EXPECT_TRUE(e.zonas.empty());
    }
}

// A listed name makes a zone non-habitable by its own name or by its conditions' name
// (contained either way); it stays conditioned.
TEST(Zona, NoHabitablesPorLista) {
    const std::string texto = "\"Nivel de estanqueidad 2\" = SPACE\n  ..\n"
                              "\"Nivel\" = SPACE-CONDITIONS\n  TEMPERATURE = 20\n  ..\n"
                              "\"Nivel de estanqueidad 1 bis\" = SPACE-CONDITIONS\n  TEMPERATURE = 20\n  ..\n";
    struct Caso {
        const char* zona;
        const char* condiciones;
        bool habitable;
    };
    const Caso casos[] = {
        {"\"Nivel de estanqueidad 2\"", "\"Vivienda\"", false},
        {"\"P1\"", "\"Nivel\"", false},
        {"\"P1\"", "\"Nivel de estanqueidad 1 bis\"", false},
        {"\"P1\"", "\"Vivienda\"", true},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.zona) + c.condiciones);
        EdificioPrueba e(texto);
        auto d = datos(c.zona);
        d.condiciones = c.condiciones;
        const Zona& z = e.anadirZona(d);
        EXPECT_EQ(z.esHabitable(), c.habitable);
        EXPECT_TRUE(z.esAcondicionada());
    }
}

// Standard sets by floor weight at the thresholds (32-bit weights against double
// thresholds); g0, g1, g2 from the floor area and the exterior conductance.
TEST(Zona, FactoresEstandarPorPesoDeForjado) {
    struct Caso {
        float peso, w1, g0, g1, g2;
    };
    const Caso casos[] = {
        {100.0f, -0.82f, 9.54f, -9.82f, 0.28f},  {244.15f, -0.82f, 9.54f, -9.82f, 0.28f},
        {244.16f, -0.87f, 10.28f, -10.73f, 0.45f}, {488.3f, -0.87f, 10.28f, -10.73f, 0.45f},
        {488.31f, -0.91f, 10.5f, -11.07f, 0.57f},  {0.0f, -0.87f, 10.28f, -10.73f, 0.45f},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.peso);
        EdificioPrueba e;
        Zona& z = e.anadirZona(datos("\"P1\"", c.peso));
        e.anadirMuro("\"LIGERO\"", 12.0f, 0, z.dameCodigo());
        e.anadirMuro("\"LIGERO\"", 8.0f, 1, z.dameCodigo());
        e.prepararZonas();
        const auto& d = e.defectos;
        const float ua = 20.0f / (1.0f / 0.5f + 1.0f / d.hcExt + 1.0f / (d.hcInt + d.hrInt));
        EXPECT_NEAR(z.dameSumaUA(), ua, 1e-4f);
        const auto& f = z.dameFactores();
        EXPECT_EQ(f.w[0], 1.0f);
        EXPECT_FLOAT_EQ(f.w[1], c.w1);
        EXPECT_NEAR(f.g[0], 20.0f * c.g0 + ua, 1e-3f);
        EXPECT_NEAR(f.g[1], 20.0f * c.g1 + c.w1 * ua, 1e-3f);
        EXPECT_NEAR(f.g[2], 20.0f * c.g2, 1e-3f);
        // Every numerator sums to 1 + w1: a steady gain passes whole.
        EXPECT_NEAR(f.numConduccion[0] + f.numConduccion[1], 1.0f + c.w1, 1e-6f);
    }
}

// Pillar bridges: pillars x height shared among the exterior elements; a zone without
// exterior elements gets none and an exterior fraction of 0, one without elements 1.
TEST(Zona, PilaresYFraccionExterior) {
    EdificioPrueba e;
    auto d1 = datos("\"P1\"");
    d1.pilares = 2;
    Zona& p1 = e.anadirZona(d1);
    auto d2 = datos("\"P2\"");
    d2.pilares = 2;
    Zona& p2 = e.anadirZona(d2);
    Zona& vacia = e.anadirZona(datos("\"NOHAB\""));
    Muro1D& a = e.anadirMuro("\"LIGERO\"", 12.0f, 0, p1.dameCodigo());
    Muro1D& b = e.anadirMuro("\"LIGERO\"", 8.0f, 1, p1.dameCodigo());
    Muro1D& t = e.anadirMuro("\"TABIQUE\"", 10.0f, p1.dameCodigo(), p2.dameCodigo());
    e.prepararZonas();
    const auto& d = e.defectos;
    float psi = 0;
    for (size_t k = 0; k < d.tipoPuente.size(); ++k)
        if (d.tipoPuente[k] == "PILLAR" || d.tipoPuente[k] == "\"PILLAR\"") {
            psi = d.ttl[k];
            break;
        }
    ASSERT_GT(psi, 0.0f);
    // Each of the two exterior walls carries half of 2 pillars x 3 m.
    EXPECT_NEAR(a.dameCoeficientePuentes(), psi * 6.0f * 0.5f, 1e-5f);
    EXPECT_NEAR(b.dameCoeficientePuentes(), psi * 6.0f * 0.5f, 1e-5f);
    EXPECT_EQ(t.dameCoeficientePuentes(), 0.0f);
    EXPECT_NEAR(p1.dameFraccionExterior(), 20.0f / 30.0f, 1e-6f);
    EXPECT_EQ(p2.dameFraccionExterior(), 0.0f);
    EXPECT_EQ(vacia.dameFraccionExterior(), 1.0f);
    EXPECT_EQ(p1.multiplicidadElemento(2), 1);   // P1's multiplier is 1
    EXPECT_EQ(p2.multiplicidadElemento(0), 3);   // P2 is multiplied by 3
}

TEST(Zona, CategoriasDeElementos) {
    struct Caso {
        const char* nombre;
        int lado0, lado1;   // >= 0 a surface; -1, -2, -3 the zones P1, P2, NOHAB
        int categoria;
    };
    const Caso casos[] = {
        {"\"FACHADA\"", 0, -1, 0},      {"\"TECHO\"", 1, -1, 2},       {"\"SUELO\"", 2, -1, 3},
        {"\"OTRO-SUELO\"", 3, -1, 3},        {"\"ENTRE\"", -1, -2, 1},      {"\"HACIA-NOHAB\"", -1, -3, 0},
        {"\"HACIA-ARRIBA\"", -3, -1, 3}, {"\"EXCITADO\"", 7, -1, 4},
    };
    std::string texto;
    for (const auto& c : casos) texto += std::string(c.nombre) + " = EXTERIOR-WALL\n  CONSTRUCTION = \"CU\"\n  ..\n";
    EdificioPrueba e(texto);
    auto d1 = datos("\"P1\"");
    d1.techo = "\"TECHO\"";
    d1.suelos = {"\"SUELO\"", "\"OTRO-SUELO\""};
    Zona& p1 = e.anadirZona(d1);
    e.anadirZona(datos("\"P2\""));
    auto dn = datos("\"NOHAB\"");
    dn.techo = "\"HACIA-ARRIBA\"";
    e.anadirZona(dn);
    e.entornoZona->claseSuperficie = [](int superficie) { return superficie == 7 ? 4 : 0; };
    for (const auto& c : casos) e.anadirMuro(c.nombre, 10.0f, c.lado0, c.lado1);
    e.prepararZonas();
    ASSERT_EQ(p1.dameNumElementos(), 8);
    for (int i = 0; i < 8; ++i) {
        SCOPED_TRACE(casos[i].nombre);
        EXPECT_EQ(p1.tipoElemento(i), casos[i].categoria);
        EXPECT_EQ(p1.tabularElementos()[size_t(i)].tipo, casos[i].categoria);
    }
}

// Exterior surfaces of the "wall or roof" kind are booked by their tilt, with the
// boundary of 60 degrees from the horizontal: roofs up to it, walls beyond, floors
// facing down.
TEST(Zona, MuroOCubiertaPorInclinacion) {
    struct Caso {
        const char* nombre;
        float inclinacion;   // degrees from facing up
        int categoria;
    };
    const Caso casos[] = {{"\"PLANA\"", 0.0f, 2},       {"\"FALDON\"", 30.0f, 2},  {"\"CASI-60\"", 59.0f, 2},
                          {"\"PASADO-60\"", 61.0f, 0},  {"\"FACHADA\"", 90.0f, 0}, {"\"DESPLOME\"", 120.0f, 0},
                          {"\"VOLADIZO\"", 180.0f, 3}};
    std::string texto;
    for (const auto& c : casos) texto += std::string(c.nombre) + " = EXTERIOR-WALL\n  CONSTRUCTION = \"CU\"\n  ..\n";
    EdificioPrueba e(texto);
    Zona& p1 = e.anadirZona(datos("\"P1\""));
    e.entornoZona->claseSuperficie = [](int) { return 2; };
    for (const auto& c : casos) {
        Muro1D& m = e.anadirMuro(c.nombre, 10.0f, 0, p1.dameCodigo());
        // A unit square whose normal leans c.inclinacion degrees from the vertical, to the south.
        const double t = c.inclinacion * 3.14159265358979 / 180.0;
        const double ny = -std::sin(t), nz = std::cos(t);
        PLinea linea(4);
        linea.ponPunto(0, 0, 0, 0);
        linea.ponPunto(1, 0, -nz, ny);
        linea.ponPunto(2, 1, -nz, ny);
        linea.ponPunto(3, 1, 0, 0);
        PoliArea poligono(1);
        poligono.ponContorno(0, &linea);
        m.ponPoligonosGlobales(poligono, poligono);
    }
    e.prepararZonas();
    ASSERT_EQ(p1.dameNumElementos(), 7);
    for (int i = 0; i < 7; ++i) {
        SCOPED_TRACE(casos[i].nombre);
        const FilaElementoZona& fila = p1.tabularElementos()[size_t(i)];
        EXPECT_NEAR(fila.inclinacion, casos[i].inclinacion, 0.01f);
        EXPECT_EQ(fila.tipo, casos[i].categoria);
        EXPECT_EQ(p1.tipoElemento(i), casos[i].categoria);
    }
}

// Air from other zones: only the named origins carry a flow; broken lists and unknown
// origins stop the run naming them.
TEST(Zona, CaudalesEntreZonas) {
    const std::string origen = "\"A\" = SPACE\n  AIR-FLOW-RATE = ( 100 )\n  AIR-FLOW-SCH = ( \"GENTE\" )\n"
                               "  AIR-FLOW-FROM = ( \"P2\" )\n  ..\n";
    EdificioPrueba e(origen, "NUM-HORAS = 48");
    Zona& a = e.anadirZona(datos("\"A\""));
    e.anadirZona(datos("\"P1\""));
    e.anadirZona(datos("\"P2\""));
    e.prepararZonas();
    CaudalesZona caudales(e.n);
    a.calcularCaudales(caudales);
    const std::vector<float>& gente = e.horarios->buscar("\"GENTE\"");
    for (int h = 0; h < e.n; ++h) {
        EXPECT_FLOAT_EQ(caudales.dame(3, h), 100.0f / 3600.0f * gente[size_t(h)]);
        EXPECT_EQ(caudales.dame(2, h), 0.0f);
        EXPECT_EQ(caudales.dame(1, h), 0.0f);
    }
    ASSERT_EQ(caudales.origenes().size(), 1u);

    struct Caso {
        const char* listas;
        const char* mensaje;
    };
    const Caso fallos[] = {
        {"AIR-FLOW-RATE = ( 100, 50 )\n  AIR-FLOW-SCH = ( \"UNO\" )\n  AIR-FLOW-FROM = ( \"P2\" )",
         "Error en definici\xF3n de ventilaci\xF3n entre zonas \"B\""},
        {"AIR-FLOW-RATE = ( 100 )\n  AIR-FLOW-SCH = ( \"UNO\" )\n  AIR-FLOW-FROM = ( \"P9\" )",
         "Error no se encuentra la zona \"P9\""},
    };
    for (const auto& f : fallos) {
        SCOPED_TRACE(f.mensaje);
        EdificioPrueba m("\"B\" = SPACE\n  " + std::string(f.listas) + "\n  ..\n", "NUM-HORAS = 48");
        Zona& b = m.anadirZona(datos("\"B\""));
        m.anadirZona(datos("\"P2\""));
        CaudalesZona c(m.n);
        const std::string texto = mensajeFin([&] { b.calcularCaudales(c); });
        EXPECT_NE(texto.find(f.mensaje), std::string::npos) << texto;
    }
}

// Outdoor air by the infiltration method: CRACK takes the larger of infiltration and
// ventilation; the share of ventilation then follows from the infiltration flow.
TEST(Zona, RenovacionYFraccionDeVentilacion) {
    const std::string texto = "\"R\" = SPACE\n  AIR-CHANGES/HR = 0.5\n  ..\n"
                              "\"Grieta\" = SPACE-CONDITIONS\n  TEMPERATURE = 20\n  INF-METHOD = CRACK\n"
                              "  INF-SCHEDULE = \"UNO\"\n  ..\n";
    struct Caso {
        float ventilacion, renovacion, fraccionHora, fraccion;
    };
    const Caso casos[] = {{0.8f, 0.8f, 1.0f, 1.0f - 0.5f / 0.8f}, {0.3f, 0.5f, 1.0f, 0.0f}, {0.0f, 0.5f, 1.0f, 0.0f}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.ventilacion);
        EdificioPrueba e(texto, "NUM-HORAS = 24");
        auto d = datos("\"R\"");
        d.condiciones = "\"Grieta\"";
        d.altura = 3.3f;   // net height 3 m with a 0.3 m slab
        Zona& z = e.anadirZona(d);
        e.prepararZonas();
        CaudalesZona caudales(e.n);
        z.calcularCaudales(caudales);
        EXPECT_NEAR(caudales.exterior()[0], 0.5f * 60.0f / 3600.0f, 1e-7f);
        z.ponRenovacionVentilacion(c.ventilacion);
        EXPECT_FLOAT_EQ(z.calcularRenovacionHora(0, caudales), c.fraccionHora);
        EXPECT_NEAR(caudales.exterior()[0], c.renovacion * 60.0f / 3600.0f, 1e-7f);
        EXPECT_NEAR(z.fraccionVentilacion(0, caudales), c.fraccion, 1e-6f);
    }
    // Without outdoor air there is no ventilation share.
    EdificioPrueba e("\"R0\" = SPACE\n  ..\n", "NUM-HORAS = 24");
    Zona& z = e.anadirZona(datos("\"R0\""));
    CaudalesZona caudales(e.n);
    z.calcularCaudales(caudales);
    z.ponRenovacionVentilacion(0.0f);
    EXPECT_EQ(z.calcularRenovacionHora(0, caudales), 0.0f);
    EXPECT_EQ(z.fraccionVentilacion(0, caudales), 0.0f);
}

// Heat recovery: outdoor air enters at tExt - (tExt - tZona) x efficiency when the hour
// asks for it and the recovered power reaches RECOV-KW.
TEST(Zona, RecuperacionDeCalor) {
    struct Caso {
        const char* registro;
        float tExterior, esperada;
    };
    // Season 1 (heating) every hour; heating set point 20.
    const Caso casos[] = {
        {"RECOV-TEMP = -10 RECOV-KW = 0 RECOV-EFF = 0.5", 0.0f, 10.0f},
        {"RECOV-TEMP = 0 RECOV-KW = 0 RECOV-EFF = 0.5", 0.0f, 0.0f},
        {"RECOV-TEMP = -10 RECOV-KW = 2 RECOV-EFF = 0.5", 0.0f, 0.0f},
        {"RECOV-TEMP = -10 RECOV-KW = 0 RECOV-EFF = 0.5", 21.0f, 21.0f},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.registro) + " " + std::to_string(c.tExterior));
        EdificioPrueba e("\"Recupera\" = SYSTEM-CONDITIONS\n  HEAT-TEMP-SCH = \"VEINTE\"\n  COOL-TEMP-SCH = \"VEINTICINCO\"\n"
                         "  SEASON-SCH = \"UNO\"\n  " + std::string(c.registro) + "\n  ..\n",
                         "NUM-HORAS = 24 PROGRAM = DEMANDA");
        e.global.ponModoPrograma("DEMANDA");
        auto d = datos("\"P1\"");
        d.sistemas = "\"Recupera\"";
        Zona& z = e.anadirZona(d);
        EXPECT_FLOAT_EQ(z.temperaturaAireExterior(0, c.tExterior, 20.0f, 0.1f), c.esperada);
    }
}

// The hour loop asks for the recovered outdoor air temperature in every coupling round; a zone
// answers again only while the hour and the three values repeat bit for bit. The rows run in
// order on one zone, each changing one input of the row before.
TEST(Zona, RecuperacionRecordadaComoCalculada) {
    EdificioPrueba e("\"Recupera\" = SYSTEM-CONDITIONS\n  HEAT-TEMP-SCH = \"VEINTE\"\n  COOL-TEMP-SCH = \"VEINTICINCO\"\n"
                     "  SEASON-SCH = \"GENTE\"\n  RECOV-TEMP = -10 RECOV-KW = 2 RECOV-EFF = 0.5\n  ..\n",
                     "NUM-HORAS = 24 PROGRAM = DEMANDA");
    e.global.ponModoPrograma("DEMANDA");
    auto d = datos("\"P1\"");
    d.sistemas = "\"Recupera\"";
    Zona& z = e.anadirZona(d);
    struct Caso {
        const char* cambio;
        int hora;
        float tExterior, tZona, caudal;
        bool otraRespuesta = true;   // than the row before
    };
    // Hours 8 to 21 are in season, with recovery.
    const Caso casos[] = {
        {"recovered", 8, 0.0f, 20.0f, 10.0f},         {"less flow than the power needs", 8, 0.0f, 20.0f, 0.01f},
        {"flow back", 8, 0.0f, 20.0f, 10.0f},         {"zone temperature", 8, 0.0f, 10.0f, 10.0f},
        {"outdoor temperature", 8, 4.0f, 10.0f, 10.0f}, {"hour out of season", 0, 4.0f, 10.0f, 10.0f},
        {"no flow", 8, 0.0f, 20.0f, 0.0f},            {"negative zero outside", 8, -0.0f, 20.0f, 0.0f},
        {"negative zero flow", 8, -0.0f, 20.0f, -0.0f, false}, {"repeated", 8, -0.0f, 20.0f, -0.0f, false},
    };
    float anterior = std::nanf("");
    for (const auto& c : casos) {
        SCOPED_TRACE(c.cambio);
        const float calculada = z.temperaturaAireExterior(c.hora, c.tExterior, c.tZona, c.caudal);
        const float recordada = z.temperaturaAireExteriorRecordada(c.hora, c.tExterior, c.tZona, c.caudal);
        EXPECT_EQ(std::bit_cast<std::uint32_t>(recordada), std::bit_cast<std::uint32_t>(calculada))
            << recordada << " " << calculada;
        if (c.otraRespuesta) {
            EXPECT_NE(std::bit_cast<std::uint32_t>(calculada), std::bit_cast<std::uint32_t>(anterior)) << calculada;
        }
        anterior = calculada;
    }
}

namespace {

// The excitation's detailed distributions: records what it is given, answers fixed values.
class RadiacionFija : public RadiacionInteriorZona {
public:
    void aproximada(const Grupos& g, std::vector<float>& r0, std::vector<float>& r1) override {
        grupos = g;
        r0.clear();
        for (size_t k = 0; k < g.areas.size(); ++k) r0.push_back(float(k + 1));
        r1 = r0;
    }
    void calculada(int, std::vector<float>& r0, std::vector<float>& r1) override {
        r0 = {2, 1, 1, 0};
        r1 = r0;
    }
    Grupos grupos;
};

// A zone of four 10 m2 walls, the last one counted as a window, with its SPACE record's
// INTERIOR-RADIATION `metodo`; its interior radiation is worked out.
struct ZonaConVentana {
    ZonaConVentana(const std::string& metodo, const std::string& tipoEdificio)
        : e(muros() + "\"Z\" = SPACE\n  INTERIOR-RADIATION = " + metodo + "\n  ..\n",
            "NUM-HORAS = 24\nBUILDING-TYPE = " + tipoEdificio) {
        e.entornoZona->radiacionInterior = &radiacion;
        e.entornoZona->claseSuperficie = [](int superficie) { return superficie == 3 ? 4 : 0; };
        EdificioPrueba::DatosZona d;
        d.nombre = "\"Z\"";
        d.techo = "\"TECHO\"";
        d.suelos = {"\"SUELO\""};
        Zona& z = e.anadirZona(d);
        int superficie = 0;
        for (const char* m : nombres) e.anadirMuro(m, 10.0f, superficie++, z.dameCodigo());
        e.prepararZonas();
        z.calcularRadiacionInterior();
    }
    static constexpr const char* nombres[4] = {"\"FACHADA\"", "\"SUELO\"", "\"TECHO\"", "\"VENTANA\""};
    static std::string muros() {
        std::string texto;
        for (const char* m : nombres) texto += std::string(m) + " = EXTERIOR-WALL\n  CONSTRUCTION = \"CU\"\n  ..\n";
        return texto;
    }
    Zona& zona() { return *e.zonas.front(); }
    RadiacionFija radiacion;
    EdificioPrueba e;
};

}  // namespace

// Interior solar shares: APPROACHED by groups of surfaces, CALCULATED per element, both
// ignored by a reference building (which takes the approximate split).
TEST(Zona, RadiacionInteriorPorMetodo) {
    struct Caso {
        const char* metodo;
        const char* tipoEdificio;
        std::vector<float> repartos;
    };
    const Caso casos[] = {
        {"APPROACHED", "OBJETO", {1 / 19.0f, 5 / 19.0f, 6 / 19.0f, 7 / 19.0f}},
        {"CALCULATED", "OBJETO", {0.5f, 0.25f, 0.25f, 0.0f}},
        {"APPROACHED", "REFERENCIA", {1 / 3.0f, 0.0f, 1 / 3.0f, 1 / 3.0f}},
        {"NONE", "OBJETO", {1 / 3.0f, 0.0f, 1 / 3.0f, 1 / 3.0f}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.metodo) + " " + c.tipoEdificio);
        ZonaConVentana p(c.metodo, c.tipoEdificio);
        Zona& z = p.zona();
        for (int i = 0; i < 4; ++i) {
            float reparto = -1, area = -1;
            z.dameElemento(i).dameFactorZona(z.dameCodigo(), 0, reparto);
            z.dameElemento(i).dameFactorZona(z.dameCodigo(), 1, area);
            EXPECT_NEAR(reparto, c.repartos[size_t(i)], 1e-6f) << i;
            EXPECT_FLOAT_EQ(area, 0.25f);
        }
    }
}

// The groups handed to the APPROACHED method: walls by direction, floor, roof, the one
// window orientation and the furniture.
TEST(Zona, GruposDeSuperficiesAproximados) {
    ZonaConVentana p("APPROACHED", "OBJETO");
    const auto& g = p.radiacion.grupos;
    ASSERT_EQ(g.areas.size(), 8u);
    EXPECT_EQ(g.orientaciones, std::vector<int>{90});
    EXPECT_EQ(g.codigosVentana, std::vector<int>{3});
    const float ff = p.zona().dameCondiciones().fraccionMobiliario;
    const std::vector<float> areas = {20, 0, 0, 0, 10, 10, 10, 10 * ff};
    for (size_t k = 0; k < areas.size(); ++k) EXPECT_NEAR(g.areas[k], areas[k], 1e-5f) << k;
    EXPECT_FLOAT_EQ(g.valor1.back(), 0.1f);
    EXPECT_FLOAT_EQ(g.valor1[1], 0.3f);   // an empty wall direction
    EXPECT_EQ(g.ratios, std::vector<float>{1.0f});
}

// The temperature a zone shows its neighbours in a peak-load run, by its peak-load type;
// outside that mode always its air temperature, whether its peak-load type was read or not.
TEST(Zona, TemperaturaSegunTipoDeCargaPunta) {
    struct Caso {
        const char* modo;
        const char* registro;
        float invierno, verano;   // shown at a heating-season hour and at another hour
        bool leerTipo = true;
    };
    // Air and reference 20, set points 20 / 25, outside 5 (season 1 in January only).
    const Caso casos[] = {
        {"PUNTA", "PEAK-LOAD-TYPE = CONDITIONED-TI", 20.0f, 25.0f},
        {"PUNTA", "PEAK-LOAD-TYPE = CONDITIONED-TI PEAK-LOAD-TEMP-W = 18 PEAK-LOAD-TEMP-S = 27", 18.0f, 27.0f},
        {"PUNTA", "PEAK-LOAD-TYPE = CONDITIONED-TI PEAK-LOAD-TEMP-SCH = \"UNO\"", 1.0f, 1.0f},
        {"PUNTA", "PEAK-LOAD-TYPE = CONDITIONED-DELTA-TI PEAK-LOAD-TEMP-SCH = \"CERO\"", 20.0f, 20.0f},
        {"PUNTA", "PEAK-LOAD-TYPE = CONDITIONED-DELTA-TI PEAK-LOAD-TEMP-SCH = \"UNO\"", 26.0f, 26.0f},
        {"PUNTA", "PEAK-LOAD-TYPE = CONDITIONED-TM", 12.5f, 12.5f},
        {"PUNTA", "PEAK-LOAD-TYPE = CONDITIONED-TP", 5.0f, 5.0f},
        {"PUNTA", "PEAK-LOAD-TYPE = OTRO", 20.0f, 20.0f},
        {"DEMANDA", "PEAK-LOAD-TYPE = CONDITIONED-TI", 20.0f, 20.0f},
        {"DEMANDA", "PEAK-LOAD-TYPE = CONDITIONED-TI", 20.0f, 20.0f, false},
    };
    const std::string estacion = "\"DENERO\" = SCHEDULE-PD\n  MONTH = ( 1, 12 )\n  DAY = ( 31, 31 )\n"
                                 "  WEEK-SCHEDULES = ( \"S1\", \"S0\" )\n  ..\n"
                                 "\"Punta\" = SYSTEM-CONDITIONS\n  HEAT-TEMP-SCH = \"VEINTE\"\n"
                                 "  COOL-TEMP-SCH = \"VEINTICINCO\"\n  SEASON-SCH = \"DENERO\"\n  ..\n";
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.modo) + " " + c.registro + (c.leerTipo ? "" : ", type not read"));
        EdificioPrueba e(estacion + "\"T\" = SPACE\n  " + c.registro + "\n  ..\n", "", 5.0f);
        e.global.ponModoPrograma(c.modo);
        auto d = datos("\"T\"");
        d.sistemas = "\"Punta\"";
        Zona& z = e.anadirZona(d);
        e.anadirMuro("\"LIGERO\"", 10.0f, 0, z.dameCodigo());
        e.prepararZonas();
        if (c.leerTipo) z.leerTipoCargaPunta();
        EXPECT_FLOAT_EQ(z.dameTemperatura(10), c.invierno);
        EXPECT_FLOAT_EQ(z.dameTemperatura(5000), c.verano);
    }
}
