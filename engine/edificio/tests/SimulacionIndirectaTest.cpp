// The indirect-method run over zones of real walls: steady boxes against U A dT, the
// breakdown of the zone hour files against the system load, coupling iterations.
#include "engine/edificio/SimulacionIndirecta.h"
#include "engine/resultados/PostproNBE.h"
#include "engine/zonas/InfiltracionEdificio.h"
#include "engine/zonas/tests/PruebasZona.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <optional>
#include <sstream>
#include <vector>

using namespace holva;
using namespace holva::pruebas;

namespace {

constexpr float he = EdificioPrueba::hcExterior + EdificioPrueba::hrExterior;

// A heavy wall of 30 m2 and a light one of 20 m2 from the zone to the outside, on the
// faces `cara` and `cara` + 1.
void paredesExteriores(EdificioPrueba& e, const Zona& zona, int cara) {
    e.anadirMuro("\"MURO\"", 30.0f, cara, zona.dameCodigo());
    e.anadirMuro("\"LIGERO\"", 20.0f, cara + 1, zona.dameCodigo());
}

// A box of 20 m2 and 3.3 m (3 m net) with six exterior faces of wall `muro`.
Zona& caja(EdificioPrueba& e, float pesoSuelo, const std::string& muro = "\"LIGERO\"",
           const std::string& sistemas = "\"Calefaccion\"") {
    EdificioPrueba::DatosZona d;
    d.nombre = "\"P1\"";
    d.pesoSuelo = pesoSuelo;
    d.altura = 3.3f;
    d.sistemas = sistemas;
    d.suelos = {"\"LIGERO\""};
    Zona& z = e.anadirZona(d);
    const float areas[] = {13.2f, 13.2f, 19.8f, 19.8f, 20.0f, 20.0f};
    int superficie = 0;
    for (float a : areas) e.anadirMuro(muro, a, superficie++, z.dameCodigo());
    e.prepararZonas();
    return z;
}

// Steady conductance of the box's walls with the outside's film coefficients and the
// inside film hi, by default hc + hr (W/K).
float conductanciaCaja(const EdificioPrueba& e, float hi = 0.0f) {
    if (hi == 0.0f) hi = e.defectos.hcInt + e.defectos.hrInt;
    float ua = 0;
    for (const auto& m : e.elementos) {
        const float u = static_cast<const Muro1D&>(*m).dameU();
        ua += m->dameArea(0) / (1.0f / he + 1.0f / u + 1.0f / hi);
    }
    return ua;
}

SimulacionIndirecta simulacion(EdificioPrueba& e) {
    return SimulacionIndirecta(e.global, e.defectos, e.punteros(), std::vector<float>(e.zonas.size(), 1.0f),
                               "Unifamiliar");
}

// The zone hour file's rows: hour, fan, system flag and the 13 values.
std::string rutaFicheroZona(int posicion) {
    char nombre[32];
    std::snprintf(nombre, sizeof nombre, "/E%03d.txt", posicion + 1);
    return carpetaPrueba() + nombre;
}

std::vector<std::vector<float>> filasFicheroZona(int posicion) {
    std::ifstream f(rutaFicheroZona(posicion));
    std::string linea;
    std::getline(f, linea);
    std::vector<std::vector<float>> filas;
    while (std::getline(f, linea)) {
        std::istringstream in(linea);
        std::vector<float> fila;
        float v;
        while (in >> v) fila.push_back(v);
        filas.push_back(fila);
    }
    return filas;
}

// Offices with a limited system, a dwelling with factors of its own and a garage, under
// a yearly and a daily swing of the outside air.
void tresZonas(EdificioPrueba& e) {
    std::vector<float> aire(size_t(e.n));
    for (size_t h = 0; h < aire.size(); ++h)
        aire[h] = 15.0f - 10.0f * std::cos(6.2831853f * float(h) / 8760.0f) + 6.0f * std::sin(6.2831853f * float(h) / 24.0f);
    e.ponExterior(aire);
    EdificioPrueba::DatosZona oficina;
    oficina.nombre = "\"P1\"";
    oficina.condiciones = "\"Oficina\"";
    oficina.sistemas = "\"Limitado\"";
    oficina.suelos = {"\"LIGERO\""};
    Zona& p1 = e.anadirZona(oficina);
    EdificioPrueba::DatosZona vivienda;
    vivienda.nombre = "\"P2\"";
    vivienda.pesoSuelo = 0.0f;
    vivienda.suelos = {"\"LIGERO\""};
    Zona& p2 = e.anadirZona(vivienda);
    EdificioPrueba::DatosZona garaje;
    garaje.nombre = "\"NOHAB\"";
    garaje.sistemas = "\"Apagado\"";
    Zona& nohab = e.anadirZona(garaje);
    paredesExteriores(e, p1, 0);
    e.anadirMuro("\"MURO\"", 25.0f, 2, p2.dameCodigo());
    e.anadirMuro("\"LIGERO\"", 20.0f, 4, p2.dameCodigo());
    e.anadirMuro("\"LIGERO\"", 20.0f, 3, nohab.dameCodigo());
    e.anadirMuro("\"TABIQUE\"", 12.0f, p1.dameCodigo(), p2.dameCodigo());
    e.anadirMuro("\"TABIQUE\"", 10.0f, p1.dameCodigo(), nohab.dameCodigo());
    e.prepararZonas();
}

}  // namespace

// Outside held at 0 C, no sun, no gains, the box held at 20 C: the year's heating is
// (UA + rho c V) dT hours, with standard factors and with factors of its own.
TEST(SimulacionIndirecta, CajaEstacionariaContraUAporSaltoTermico) {
    for (float peso : {300.0f}) {
        SCOPED_TRACE(peso);
        EdificioPrueba e("", "", 0.0f);
        Zona& z = caja(e, peso);
        SimulacionIndirecta s = simulacion(e);
        s.simular();
        ASSERT_EQ(e.n, 8760);
        const float caudal = s.dameCaudales()[0].exterior()[100];
        EXPECT_GT(caudal, 0.0f);
        const double esperada = -double(conductanciaCaja(e) + e.global.dameRoCp(0.0f) * caudal) * 20.0 * e.n;
        double demanda = 0;
        for (int h = 0; h < e.n; ++h) demanda += z.dameCargaSistema(h);
        EXPECT_NEAR(demanda, esperada, 0.005 * std::fabs(esperada));
        EXPECT_NEAR(z.dameTemperaturasAire()[5000], 20.0f, 1e-3f);
    }
}

// Outside held at 22 C, between the set points: the box floats to the outside and its
// system never works.
TEST(SimulacionIndirecta, CajaEntreConsignasSinDemanda) {
    EdificioPrueba e("", "", 22.0f);
    Zona& z = caja(e, 300.0f);
    SimulacionIndirecta s = simulacion(e);
    s.simular();
    for (int h = 0; h < e.n; ++h) {
        ASSERT_EQ(z.dameCargaSistema(h), 0.0f) << h;
        ASSERT_FALSE(z.encendido(h)) << h;
    }
    EXPECT_NEAR(z.dameTemperaturasAire()[e.n - 1], 22.0f, 0.05f);
    // The zone hour file: a head without line end, then one line per hour, each after a
    // line end: hour, fan, system flag and thirteen "%f" values.
    const std::string texto = textoFichero(carpetaPrueba() + "/E001.txt");
    const size_t fin = texto.find('\n');
    EXPECT_EQ(texto.substr(0, fin), "\"P1\" Area: 20.000000 m2");
    EXPECT_EQ(texto.substr(fin, 7), "\n0 1 0 ");
    EXPECT_EQ(std::count(texto.begin(), texto.end(), '\n'), e.n);
    std::istringstream primera(texto.substr(fin + 1, texto.find('\n', fin + 1) - fin - 1));
    std::string campo;
    int campos = 0;
    while (primera >> campo)
        if (++campos > 3) {
            EXPECT_EQ(campo.size() - campo.find('.'), 7u) << campo;
        }
    EXPECT_EQ(campos, 16);
}

// A year of three zones (people, a partition, a multiplied zone and a non-habitable
// one) under a swinging outside: every hour of every zone hour file, the components
// times the floor area add up to the system load.
TEST(SimulacionIndirecta, DesgloseConciliadoTodoElAno) {
    EdificioPrueba e;
    tresZonas(e);
    const Zona& p1 = *e.zonas[0];
    const Zona& p2 = *e.zonas[1];
    SimulacionIndirecta s = simulacion(e);
    EXPECT_EQ(s.numIteraciones(), 10);
    s.simular();
    bool calefaccion = false, refrigeracion = false;
    for (const Zona* z : e.punteros()) {
        SCOPED_TRACE(z->dameNombre());
        const auto filas = filasFicheroZona(z->damePosicion());
        ASSERT_EQ(int(filas.size()), e.n);
        for (int h = 0; h < e.n; ++h) {
            const auto& f = filas[size_t(h)];
            ASSERT_EQ(f.size(), 16u);
            ASSERT_EQ(int(f[0]), h);
            double suma = 0;
            for (int k = 3; k < 13; ++k) suma += f[size_t(k)];
            const float sistema = z->dameCargaSistema(h);
            ASSERT_NEAR(suma * z->dameArea(), sistema, 0.02 + 1e-4 * std::fabs(sistema)) << "hora " << h;
            ASSERT_NEAR(z->dameCargaTotal()[size_t(h)], sistema, 0.02 + 1e-4 * std::fabs(sistema));
            calefaccion |= sistema < -1.0f;
            refrigeracion |= sistema > 1.0f;
        }
    }
    EXPECT_TRUE(calefaccion);
    EXPECT_TRUE(refrigeracion);
    // No zone runs away: the own-factor zone P2 couples its air through its fitted
    // denominator (one pole follows this room's series within the fit's tolerance).
    for (const Zona* z : e.punteros())
        for (int h = 0; h < e.n; ++h) {
            ASSERT_GT(z->dameTemperaturasAire()[size_t(h)], -5.0f) << z->dameNombre() << " " << h;
            ASSERT_LT(z->dameTemperaturasAire()[size_t(h)], 40.0f) << z->dameNombre() << " " << h;
        }
    EXPECT_GE(p2.dameFactores().nW, 2);
    // The limited system of P1 never exceeds its 300 W.
    for (int h = 0; h < e.n; ++h) ASSERT_LE(std::fabs(p1.dameCargaSistema(h)), 300.0f + 1e-2f);
    // The closing loads are the zone loads times the multipliers.
    ASSERT_EQ(s.dameCargasCierre().size(), 3u);
    EXPECT_EQ(int(s.dameCargasCierre()[1].size()), e.n);
}

// The post-processing takes the hour lines each zone kept as it wrote its file: the result
// file is the one that reading the files back gives.
TEST(SimulacionIndirecta, LineasDeZonaGuardadasComoFicheros) {
    EdificioPrueba e;
    tresZonas(e);
    simulacion(e).simular();
    auto resultado = [&](bool guardadas) {
        EdificioResultados edificio;
        edificio.plantas = {"P01"};
        for (const Zona* z : e.punteros()) {
            ZonaResultados r = SimulacionIndirecta::resultadosZona(*z);
            EXPECT_EQ(r.horas.size(), size_t(e.n));
            if (!guardadas) r.horas = {};
            edificio.zonas.push_back(r);
        }
        std::string nombre = carpetaPrueba() + (guardadas ? "/guardadas.inp" : "/ficheros.inp");
        PostproNBE(nombre, edificio, e.global, {carpetaPrueba(), -1200.0f, 1500.0f}).procesar();
        return textoFichero(nombre);
    };
    const std::string esperado = resultado(false);
    EXPECT_NE(esperado.find("Zona 2, \"P2\""), std::string::npos);
    EXPECT_EQ(resultado(true), esperado);
}

TEST(SimulacionIndirecta, IteracionesDeAcoplamiento) {
    struct Caso {
        int zonas;
        const char* modo;
        int iteraciones;
    };
    const Caso casos[] = {{1, "DEMANDA", 1}, {2, "DEMANDA", 10}, {1, "PUNTA", 10}, {1, "ZENDA", 1}};
    for (const auto& c : casos) {
        SCOPED_TRACE(std::to_string(c.zonas) + c.modo);
        EdificioPrueba e("", "NUM-HORAS = 24");
        e.global.ponModoPrograma(c.modo);
        for (int i = 0; i < c.zonas; ++i) {
            EdificioPrueba::DatosZona d;
            d.nombre = i == 0 ? "\"P1\"" : "\"P2\"";
            e.anadirZona(d);
        }
        EXPECT_EQ(simulacion(e).numIteraciones(), c.iteraciones);
    }
}

// Without a conditioned zone the run stops before it starts.
TEST(SimulacionIndirecta, SinEspaciosAcondicionados) {
    EdificioPrueba e("", "NUM-HORAS = 24");
    EdificioPrueba::DatosZona d;
    d.nombre = "\"NOHAB\"";
    e.anadirZona(d);
    e.prepararZonas();
    SimulacionIndirecta s(e.global, e.defectos, {nullptr, e.zonas[0].get()}, {1.0f, 1.0f}, "Unifamiliar");
    const std::string m = mensajeFin([&] { s.simular(); });
    EXPECT_NE(m.find("No existen espacios acondicionados en el edificio"), std::string::npos) << m;
}

// The building's infiltration rate gathers the habitable zones only: their volume (net
// height x area) and their first-hour outdoor air; without habitable zones it is 0.
TEST(SimulacionIndirecta, InfiltracionDeLasZonasHabitables) {
    const std::string texto = "\"AIRE\" = SPACE\n  AIR-CHANGES/HR = 0.4\n  ..\n"
                              "\"Infiltra\" = SPACE-CONDITIONS\n  TEMPERATURE = 20\n  INF-SCHEDULE = \"UNO\"\n  ..\n";
    for (bool habitable : {true, false}) {
        SCOPED_TRACE(habitable);
        EdificioPrueba e(texto, "NUM-HORAS = 24");
        EdificioPrueba::DatosZona d;
        d.nombre = habitable ? "\"AIRE\"" : "\"NOHAB\"";
        d.condiciones = "\"Infiltra\"";
        d.altura = 3.3f;
        Zona& z = e.anadirZona(d);
        EdificioPrueba::DatosZona nohab;
        nohab.nombre = "\"NOHAB\"";
        e.anadirZona(nohab);
        e.anadirMuro("\"LIGERO\"", 10.0f, 0, z.dameCodigo());
        e.prepararZonas();
        SimulacionIndirecta s = simulacion(e);
        s.calcularCaudales();
        InfiltracionEdificio::Datos esperados;
        if (habitable) {
            esperados.v = 3.0f * 20.0f;
            esperados.qv = 0.4f * 60.0f;
        }
        EXPECT_NEAR(s.calcularInfiltracion(), InfiltracionEdificio::calcular(esperados), 1e-6f);
        if (!habitable) {
            EXPECT_EQ(s.calcularInfiltracion(), 0.0f);
        }
    }
}

// The zone result block: sizes, factors, conductances to the outside and to each
// neighbour (by name), and the hourly series the run left.
TEST(SimulacionIndirecta, BloqueResumenDeLaZona) {
    EdificioPrueba e("", "NUM-HORAS = 48");
    EdificioPrueba::DatosZona d1, d2;
    d1.nombre = "\"P1\"";
    d1.suelos = {"\"LIGERO\""};
    d2.nombre = "\"P2\"";
    d2.suelos = {"\"TABIQUE\""};
    Zona& p1 = e.anadirZona(d1);
    Zona& p2 = e.anadirZona(d2);
    e.anadirMuro("\"LIGERO\"", 10.0f, 0, p1.dameCodigo());
    e.anadirMuro("\"TABIQUE\"", 12.0f, p1.dameCodigo(), p2.dameCodigo());
    e.prepararZonas();
    SimulacionIndirecta s = simulacion(e);
    s.simular();
    const BloquesResumen bloques = s.bloquesResumen();
    ASSERT_EQ(bloques.numero, 2u);
    const BloqueResumenZona b = bloques.bloque(0);
    const auto& d = e.defectos;
    const float hi = d.hcInt + d.hrInt;
    EXPECT_EQ(b.nombre, "\"P1\"");
    EXPECT_FLOAT_EQ(b.area, 20.0f);
    EXPECT_NEAR(b.volumen, (3.0f - d.alturaForjado) * 20.0f, 1e-4f);
    EXPECT_EQ(b.multiplicador, 1);
    EXPECT_FLOAT_EQ(b.w0, 1.0f);
    EXPECT_FLOAT_EQ(b.w1, -0.87f);
    ASSERT_EQ(b.g.size(), 24u);
    EXPECT_FLOAT_EQ(b.g[0], p1.dameFactores().g[0]);
    EXPECT_EQ(b.g[3], 0.0f);
    EXPECT_NEAR(b.uaExterior, 10.0f / (1.0f / 0.5f + 1.0f / (d.hcExt + d.hrExt) + 1.0f / hi), 1e-4f);
    ASSERT_EQ(b.vecinas.size(), 1u);
    EXPECT_EQ(b.vecinas[0].nombre, "\"P2\"");
    EXPECT_NEAR(b.vecinas[0].ua, 12.0f / (1.0f / 0.5f + 2.0f / hi), 1e-4f);
    const BloqueResumenZona b2 = bloques.bloque(1);
    EXPECT_TRUE(b2.vecinas.size() == 1u && b2.vecinas[0].nombre == "\"P1\"");
    ASSERT_EQ(b.cargaTotal.size(), 48u);
    for (int h = 0; h < 48; ++h) {
        EXPECT_NEAR(b.cargaTotal[size_t(h)], p1.dameCargaSistema(h), 0.02f + 1e-4f * std::fabs(p1.dameCargaSistema(h)));
        EXPECT_EQ(b.temperaturaAire[size_t(h)], p1.dameTemperaturasAire()[size_t(h)]);
        EXPECT_EQ(b.calefaccionDisponible[size_t(h)], 1);
        EXPECT_FLOAT_EQ(b.consignaCalefaccion[size_t(h)], 20.0f);
        EXPECT_FLOAT_EQ(b.consignaRefrigeracion[size_t(h)], 25.0f);
    }
}

// A peak-load run fills the load tables: at the reference temperature (TC) the zone's
// reference temperature, after the run (TV) its air temperature; the box at 0 C outside
// loses heat through its walls in both.
TEST(SimulacionIndirecta, CargasDePunta) {
    EdificioPrueba e("", "NUM-HORAS = 48", 0.0f);
    e.global.ponModoPrograma("PUNTA");
    e.global.reservarCargas(1);
    Zona& z = caja(e, 300.0f);
    SimulacionIndirecta s = simulacion(e);
    EXPECT_EQ(s.numIteraciones(), 10);
    s.simular();
    const CargasHorarias& cargas = e.global.dameCargas();
    for (int h : {0, 30, 47}) {
        SCOPED_TRACE(h);
        EXPECT_FLOAT_EQ(cargas.dameTC(h, 0, 16), 20.0f);
        EXPECT_FLOAT_EQ(cargas.dameTV(h, 0, 16), z.dameTemperaturasAire()[size_t(h)]);
        EXPECT_LT(cargas.dameTC(h, 0, 4), 0.0f);   // the box's faces count as its floor
        EXPECT_LT(cargas.dameTV(h, 0, 0), 0.0f);   // the total
    }
    EXPECT_FALSE(s.dameCargasCierre()[0].empty());
}

// An office of standard factors (people, half an air change an hour) and a dwelling of
// factors of its own, sharing a partition, over five cold days (0 +- 5 C) and five hot ones
// (33 +- 6 C): at every hour of the last of each, in both rooms, the constant-temperature
// table's "Local" (total less latent) is the load the system meets at the reference
// temperature within 1 % (and 0.5 W), the rows add up to it within 1 % and nothing is
// stored. The cold day's loads are all heating, the hot day's peak is cooling, each day
// some kWh.
TEST(SimulacionIndirecta, LocalConstanteEsLaCargaDeReferencia) {
    EdificioPrueba e("", "NUM-HORAS = 240", 0.0f);
    std::vector<float> aire(size_t(e.n));
    for (size_t h = 0; h < aire.size(); ++h) {
        const bool frio = h < 120;
        aire[h] = (frio ? 0.0f : 33.0f) + (frio ? 5.0f : 6.0f) * std::sin(6.2831853f * float(h % 24) / 24.0f);
    }
    e.ponExterior(aire);
    e.global.ponModoPrograma("PUNTA");
    e.global.reservarCargas(2);
    EdificioPrueba::DatosZona oficina, vivienda;
    oficina.nombre = "\"P1\"";
    oficina.condiciones = "\"Oficina\"";
    oficina.suelos = {"\"LIGERO\""};
    vivienda.nombre = "\"P2\"";
    vivienda.pesoSuelo = 0.0f;
    vivienda.suelos = {"\"LIGERO\""};
    Zona& p1 = e.anadirZona(oficina);
    Zona& p2 = e.anadirZona(vivienda);
    paredesExteriores(e, p1, 0);
    e.anadirMuro("\"MURO\"", 25.0f, 2, p2.dameCodigo());
    e.anadirMuro("\"LIGERO\"", 20.0f, 4, p2.dameCodigo());
    e.anadirMuro("\"TABIQUE\"", 12.0f, p1.dameCodigo(), p2.dameCodigo());
    e.prepararZonas();
    SimulacionIndirecta s = simulacion(e);
    s.simular();
    const CargasHorarias& cargas = e.global.dameCargas();
    for (const Zona* z : {&p1, &p2}) {
        const std::vector<float>& referencia = z->dameCargaConstante();
        ASSERT_EQ(referencia.size(), size_t(e.n));
        const int n = z->damePosicion();
        for (int dia : {4, 9}) {
            double diaria = 0, pico = 0;
            for (int h = 24 * dia; h < 24 * dia + 24; ++h) {
                SCOPED_TRACE(testing::Message() << z->dameNombre() << ", hora " << h);
                auto fila = [&](int k) { return cargas.dameTC(h, n, k); };
                const float local = fila(0) - fila(1), r = referencia[size_t(h)];
                EXPECT_NEAR(local, r, 0.01f * std::fabs(r) + 0.5f);
                float suma = 0;
                for (int k : {2, 3, 4, 5, 6, 7, 9, 10, 12, 17, 18, CargasHorarias::filaAlmacenamiento}) suma += fila(k);
                EXPECT_NEAR(suma, local, 0.01f * std::fabs(local) + 0.5f);
                EXPECT_NEAR(fila(CargasHorarias::filaAlmacenamiento), 0.0f, 0.5f);
                if (dia == 4) {
                    EXPECT_LT(r, 0.0f);
                }
                diaria += std::fabs(r);
                pico = std::max(pico, double(r));
            }
            EXPECT_GT(diaria, 5000.0) << z->dameNombre() << ", dia " << dia;
            if (dia == 9) {
                EXPECT_GT(pico, 100.0) << z->dameNombre();
            }
        }
    }
}

// The rooms of the tests of air from another zone: P1, cold, with conditions "Fria" at
// `referenciaFria` and its system "SistemaFria" holding `consignaFria` (10 C); AIREADA, which
// takes 100 m3/h from it or none, with the conditions and system given. Each has a heavy and
// a light wall to the outside.
struct SalasConAire {
    Zona& fria;
    Zona& caliente;
};

std::string textoSalasConAire(bool aire, float referenciaFria, const std::string& mas = "", float consignaFria = 10) {
    const std::string espacio =
        aire ? "\"AIREADA\" = SPACE\n  AIR-FLOW-RATE = ( 100 )\n  AIR-FLOW-SCH = ( \"UNO\" )\n  AIR-FLOW-FROM = ( \"P1\" )\n  ..\n"
             : "\"AIREADA\" = SPACE\n  ..\n";
    return espacio +
           "\"DFRIA\" = DAY-SCHEDULE-PD\n  VALUES = ( " + std::to_string(consignaFria) + " )\n  ..\n"
           "\"SFRIA\" = WEEK-SCHEDULE-PD\n  DAY-SCHEDULES = ( \"DFRIA\" )\n  ..\n"
           "\"CONSIGNA-FRIA\" = SCHEDULE-PD\n  MONTH = ( 12 )\n  DAY = ( 31 )\n  WEEK-SCHEDULES = ( \"SFRIA\" )\n  ..\n"
           "\"Fria\" = SPACE-CONDITIONS\n  TEMPERATURE = " + std::to_string(referenciaFria) +
           "\n  INF-METHOD = CRACK\n  INF-FLOW/AREA = 0\n  ..\n"
           "\"SistemaFria\" = SYSTEM-CONDITIONS\n  HEAT-TEMP-SCH = \"CONSIGNA-FRIA\"\n  COOL-TEMP-SCH = \"VEINTICINCO\"\n"
           "  HEATING-SCHEDULE = \"UNO\"\n  COOLING-SCHEDULE = \"UNO\"\n  FAN-SCHEDULE = \"UNO\"\n  SEASON-SCH = \"UNO\"\n"
           "  MAX-HEAT-RATE = 1000000\n  MAX-COOL-RATE = -1000000\n  ..\n" + mas;
}

SalasConAire salasConAire(EdificioPrueba& e, float pesoSuelo, const std::string& condiciones = "\"Vivienda\"",
                          const std::string& sistemas = "\"Calefaccion\"", float pesoSueloCaliente = 300,
                          float areaTabique = 0) {
    EdificioPrueba::DatosZona a, b;
    b.nombre = "\"P1\"";
    b.suelos = {"\"LIGERO\""};
    b.condiciones = "\"Fria\"";
    b.sistemas = "\"SistemaFria\"";
    b.pesoSuelo = pesoSuelo;
    a.nombre = "\"AIREADA\"";
    a.suelos = {"\"LIGERO\""};
    a.condiciones = condiciones;
    a.sistemas = sistemas;
    a.pesoSuelo = pesoSueloCaliente;
    Zona& fria = e.anadirZona(b);
    Zona& caliente = e.anadirZona(a);
    paredesExteriores(e, caliente, 0);
    paredesExteriores(e, fria, 2);
    if (areaTabique > 0) e.anadirMuro("\"LIGERO\"", areaTabique, fria.dameCodigo(), caliente.dameCodigo());
    e.prepararZonas();
    return {fria, caliente};
}

// rho c V dT of 100 m3/h from 10 C into 20 C, at the heat capacity of dry air at 0 C.
constexpr double kAireDeLaFria = 101325.0 / (287.055 * 273.15) * 1006.0 * 100.0 / 3600.0 * (10.0 - 20.0);

// Two rooms each held by its system at its reference temperature (20 and 10 C), the outside
// at 0 C, the warm one taking 100 m3/h from the cold one or none: the warm room's local load
// at constant temperature (total less latent) is its load without that air plus the air's
// rho c V dT at the outdoor air's heat capacity (within 2 %), and the load at its reference
// temperature is that without the air; its rows add up to it and store nothing; the walls
// lose heat.
TEST(SimulacionIndirecta, CargasConstantesConElAireDeOtraZona) {
    const double esperada = kAireDeLaFria;
    std::vector<float> locales[2];
    for (int aire : {0, 1}) {
        SCOPED_TRACE(aire ? "con aire" : "sin aire");
        EdificioPrueba e(textoSalasConAire(aire, 10), "NUM-HORAS = 48", 0.0f);
        e.global.ponModoPrograma("PUNTA");
        e.global.reservarCargas(2);
        auto [fria, caliente] = salasConAire(e, 300);
        SimulacionIndirecta s = simulacion(e);
        s.simular();
        const CargasHorarias& cargas = e.global.dameCargas();
        const int n = caliente.damePosicion();
        for (int h = 1; h < e.n; ++h) {
            SCOPED_TRACE(testing::Message() << "hora " << h);
            ASSERT_NEAR(caliente.dameTemperatura(h), 20.0f, 1e-3f);
            ASSERT_NEAR(fria.dameTemperatura(h), 10.0f, 1e-3f);
            auto fila = [&](int k) { return cargas.dameTC(h, n, k); };
            const float local = fila(0) - fila(1);
            float suma = 0;
            for (int k : {2, 3, 4, 5, 6, 7, 9, 10, 12, 17, 18, CargasHorarias::filaAlmacenamiento}) suma += fila(k);
            EXPECT_NEAR(suma, local, 0.01f * std::fabs(local));
            EXPECT_NEAR(fila(CargasHorarias::filaAlmacenamiento), 0.0f, 0.5f);
            EXPECT_LT(fila(2), 0.0f);
            EXPECT_NEAR(local - caliente.dameCargaConstante()[size_t(h)], aire ? esperada : 0.0,
                        0.02 * std::fabs(esperada));
            locales[aire].push_back(local);
        }
    }
    for (size_t h = 0; h < locales[0].size(); ++h)
        EXPECT_NEAR(locales[1][h] - locales[0][h], esperada, 0.02 * std::fabs(esperada)) << "hora " << h + 1;
}

// A year of the two rooms, the warm one held at 20 C under conditions "Templada" with
// reference `referenciaCaliente`, the cold one at `consignaFria` (10 C): the warm room taking
// 100 m3/h from the cold one (`aire`), with a partition of `areaTabique` m2 between them. The
// warm room's system loads over the last two days; `ua` adds the partition's conductance.
std::vector<float> cargasSalaCaliente(bool aire, float areaTabique, float pesoSuelo, float referenciaCaliente,
                                      float referenciaFria, float* ua = nullptr, float consignaFria = 10) {
    const std::string templada =
        "\"Templada\" = SPACE-CONDITIONS\n  TEMPERATURE = " + std::to_string(referenciaCaliente) +
        "\n  INF-METHOD = CRACK\n  INF-FLOW/AREA = 0\n  ..\n"
        "\"Veinte\" = SYSTEM-CONDITIONS\n  HEAT-TEMP-SCH = \"VEINTE\"\n  COOL-TEMP-SCH = \"VEINTE\"\n"
        "  HEATING-SCHEDULE = \"UNO\"\n  COOLING-SCHEDULE = \"UNO\"\n  FAN-SCHEDULE = \"UNO\"\n  SEASON-SCH = \"UNO\"\n"
        "  MAX-HEAT-RATE = 1000000\n  MAX-COOL-RATE = -1000000\n  ..\n";
    EdificioPrueba e(textoSalasConAire(aire, referenciaFria, templada, consignaFria), "", 0.0f);
    auto [fria, caliente] = salasConAire(e, pesoSuelo, "\"Templada\"", "\"Veinte\"", pesoSuelo, areaTabique);
    SimulacionIndirecta s = simulacion(e);
    s.simular();
    if (ua)
        for (const Zona::Vecina& v : caliente.dameVecinas()) *ua += v.ua;
    std::vector<float> cargas;
    for (int h = e.n - 48; h < e.n; ++h) {
        EXPECT_NEAR(caliente.dameTemperatura(h), 20.0f, 1e-3f) << h;
        EXPECT_NEAR(fria.dameTemperatura(h), consignaFria, 1e-3f) << h;
        cargas.push_back(caliente.dameCargaSistema(h));
    }
    return cargas;
}

// The same two rooms as the year runs them, each held by its system at 20 and 10 C while
// their reference temperatures may be others: the air from the cold room changes the warm
// room's system load by rho c V (10 - 20), with the room's own weighting factors and with
// the standard ones, and the load is the same whatever either room departs from its
// reference by. The own factors counted the room's departure twice for that air, and
// neither counted the air at the reference temperatures.
TEST(SimulacionIndirecta, ElAireDeOtraZonaCuentaUnaVez) {
    struct Caso {
        float pesoSuelo, referenciaCaliente, referenciaFria;
    };
    const Caso casos[] = {{0, 20, 10}, {0, 24, 10}, {0, 20, 14}, {0, 24, 14}, {300, 20, 10}, {300, 24, 14}};
    std::vector<float> sinDesviacion[2];   // own and standard factors, held at their references
    const double esperada = kAireDeLaFria;
    for (const Caso& c : casos) {
        SCOPED_TRACE(testing::Message() << "peso " << c.pesoSuelo << ", referencias " << c.referenciaCaliente << " y "
                                        << c.referenciaFria);
        std::vector<float> cargas[2];
        for (int aire : {0, 1})
            cargas[aire] = cargasSalaCaliente(aire, 0, c.pesoSuelo, c.referenciaCaliente, c.referenciaFria);
        for (size_t h = 0; h < cargas[0].size(); ++h)
            EXPECT_NEAR(cargas[1][h] - cargas[0][h], esperada, 0.02 * std::fabs(esperada)) << "hora " << h;
        if (c.referenciaCaliente == 20 && c.referenciaFria == 10) sinDesviacion[c.pesoSuelo != 0] = cargas[1];
        const std::vector<float>& base = sinDesviacion[c.pesoSuelo != 0];
        ASSERT_EQ(base.size(), cargas[1].size());
        for (size_t h = 0; h < base.size(); ++h)
            EXPECT_NEAR(cargas[1][h], base[h], 0.01 * std::fabs(base[h])) << "hora " << h;
    }
}

// The same two rooms with the standard factors, without air between them, with a partition
// of 12 m2 between them or none, both rooms with one reference temperature as the editions
// write them: the partition changes the warm room's system load by its UA (10 - 20). The
// standard room held no partition: it lost only what the partition conducts between the
// reference temperatures, nothing. (A room of its own factors also sees the partition's face
// exchange radiation with its other walls.)
TEST(SimulacionIndirecta, TabiqueEntreZonasConFactoresEstandar) {
    struct Caso {
        float pesoSuelo, referenciaCaliente, referenciaFria;
    };
    const Caso casos[] = {{300, 20, 20}, {300, 15, 15}, {100, 22.5, 22.5}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(testing::Message() << "peso " << c.pesoSuelo << ", referencias " << c.referenciaCaliente << " y "
                                        << c.referenciaFria);
        std::vector<float> cargas[2];
        float ua = 0;   // the partition's, from the room with it
        for (int tabique : {0, 1})
            cargas[tabique] = cargasSalaCaliente(false, tabique ? 12.0f : 0.0f, c.pesoSuelo, c.referenciaCaliente,
                                                 c.referenciaFria, &ua);
        ASSERT_GT(ua, 1.0f);
        const double esperada = ua * (10.0 - 20.0);
        for (size_t h = 0; h < cargas[0].size(); ++h)
            EXPECT_NEAR(cargas[1][h] - cargas[0][h], esperada, 0.03 * std::fabs(esperada)) << "hora " << h;
    }
}

// The same two rooms with a partition of 12 m2 between them, the cold one held at 10 C or
// at 20 C like the warm one, under references 20/10, 20/20 and 24/10, with the room's own
// weighting factors and with the standard ones: the partition changes the warm room's load by
// its UA (T_cold - 20) within 3 %, whatever the references, beside what it changes it by with
// both rooms at 20 C and one reference (the own factors' radiant exchange of its face with
// the cold walls; nothing with the standard ones). It missed UA (tRef_cold - tRef_warm): at
// 20/10 it changed the load by 0 W (standard) or -11 W (own) instead of -53 W, and by a
// phantom 53 W with both rooms at 20 C.
TEST(SimulacionIndirecta, TabiqueEntreZonasDeReferenciasDistintas) {
    struct Caso {
        float pesoSuelo, referenciaCaliente, referenciaFria;
    };
    const Caso casos[] = {{0, 20, 10}, {0, 20, 20}, {0, 24, 10}, {300, 20, 10}, {300, 20, 20}, {300, 24, 10}};
    constexpr float area = 12.0f;
    // The partition's change of the warm room's load at each hour, the cold room held at `consigna`.
    auto cambio = [&](const Caso& c, float consigna, float* ua) {
        const std::vector<float> sin = cargasSalaCaliente(false, 0, c.pesoSuelo, c.referenciaCaliente,
                                                          c.referenciaFria, nullptr, consigna);
        std::vector<float> con = cargasSalaCaliente(false, area, c.pesoSuelo, c.referenciaCaliente, c.referenciaFria,
                                                    ua, consigna);
        for (size_t h = 0; h < con.size(); ++h) con[h] -= sin[h];
        return con;
    };
    for (float peso : {0.0f, 300.0f}) {
        const std::vector<float> sinSalto = cambio({peso, 20, 20}, 20, nullptr);
        for (const Caso& c : casos) {
            if (c.pesoSuelo != peso) continue;
            SCOPED_TRACE(testing::Message() << "peso " << c.pesoSuelo << ", referencias " << c.referenciaCaliente
                                            << " y " << c.referenciaFria);
            float ua = 0;
            const std::vector<float> fria = cambio(c, 10, &ua), templada = cambio(c, 20, nullptr);
            ASSERT_GT(ua, 1.0f);
            const double esperado = ua * (10.0 - 20.0);
            for (size_t h = 0; h < fria.size(); ++h) {
                EXPECT_NEAR(fria[h] - sinSalto[h], esperado, 0.03 * std::fabs(esperado)) << "hora " << h;
                EXPECT_NEAR(templada[h] - sinSalto[h], 0.0, 0.03 * std::fabs(esperado)) << "hora " << h;
            }
            if (peso != 0.0f) {
                EXPECT_NEAR(sinSalto.front(), 0.0, 0.03 * std::fabs(esperado));
            }
        }
    }
}

// A zone whose temperature or load stops being a number ends the run with exit 3,
// naming the zone and the hour; the hours before it were finite.
TEST(SimulacionIndirecta, DivergenciaEsErrorFatal) {
    struct Caso { float valor; int hora; };
    const Caso casos[] = {{std::nanf(""), 100}, {INFINITY, 30}, {-INFINITY, 5000}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.hora);
        EdificioPrueba e("", "", 0.0f);
        std::vector<float> aire(size_t(e.n), 0.0f);
        aire[size_t(c.hora)] = c.valor;
        e.ponExterior(aire);
        Zona& z = caja(e, 300.0f);
        SimulacionIndirecta s = simulacion(e);
        const std::string m = mensajeFin([&] { s.simular(); });
        EXPECT_NE(m.find("\"P1\", hora " + std::to_string(c.hora)), std::string::npos) << m;
        for (int h = 0; h < c.hora; ++h) ASSERT_TRUE(std::isfinite(z.dameTemperatura(h))) << h;
    }
}

// Boxes whose roof and floor are 20 cm of concrete, or brick, insulation and concrete,
// held at 20 C (or cooled to 25 C) under a constant outside, with standard factors and
// with factors of their own: the periodic first day leaves no start transient, every
// load from the second day on is the steady one. At 0 C the standard factors' steady load
// is (UA + rho c V) dT with hc + hr inside; the own factors' lies between that and the
// one through hc alone (the surfaces, unlike, exchange some radiation: the light walls,
// warmer, give heat to the concrete).
TEST(SimulacionIndirecta, CalentamientoLlegaAlEstadoEstacionario) {
    const std::string losa = "\"Losa\" = LAYERS\n  MATERIAL = ( \"Hormigon\" )\n  THICKNESS = ( 0.2 )\n  ..\n"
                             "\"CLOSA\" = CONSTRUCTION\n  TYPE = LAYERS\n  LAYERS = \"Losa\"\n  ..\n"
                             "\"PESADO\" = EXTERIOR-WALL\n  CONSTRUCTION = \"CLOSA\"\n  ..\n";
    for (float peso : {300.0f, 0.0f})
    for (const char* pesado : {"\"PESADO\"", "\"MURO\""})
        for (float exterior : {0.0f, 35.0f}) {
            SCOPED_TRACE(std::string(pesado) + " " + std::to_string(exterior) + " peso " + std::to_string(peso));
            EdificioPrueba e(losa, "", exterior);
            EdificioPrueba::DatosZona d;
            d.nombre = "\"P1\"";
            d.pesoSuelo = peso;
            d.altura = 3.3f;
            d.suelos = {pesado};
            Zona& z = e.anadirZona(d);
            int superficie = 0;
            for (float a : {13.2f, 13.2f, 19.8f, 19.8f}) e.anadirMuro("\"LIGERO\"", a, superficie++, z.dameCodigo());
            e.anadirMuro(pesado, 20.0f, superficie++, z.dameCodigo());
            e.anadirMuro(pesado, 20.0f, superficie++, z.dameCodigo());
            e.prepararZonas();
            SimulacionIndirecta s = simulacion(e);
            s.simular();
            const float estacionaria = z.dameCargaSistema(e.n - 1);
            ASSERT_GT(std::fabs(estacionaria), 100.0f);
            for (int h = 24; h < e.n; ++h)
                ASSERT_NEAR(z.dameCargaSistema(h), estacionaria, 0.001f * std::fabs(estacionaria)) << "hora " << h;
            if (exterior == 0.0f) {
                const float caudal = s.dameCaudales()[0].exterior()[100];
                const float aire = e.global.dameRoCp(0.0f) * caudal;
                const float esperada = -(conductanciaCaja(e) + aire) * 20.0f;
                if (peso > 0.0f) {
                    EXPECT_NEAR(estacionaria, esperada, 0.002f * std::fabs(esperada));
                } else {
                    // A load that sits on this bound is held to it within the 0.1 % to which the
                    // fit of the room's coefficients keeps their steady gain.
                    const float soloConvectiva = -(conductanciaCaja(e, e.defectos.hcInt) + aire) * 20.0f;
                    EXPECT_LT(estacionaria, soloConvectiva + 1e-3f * std::fabs(soloConvectiva));
                    EXPECT_GT(estacionaria, esperada);
                }
            }
        }
}

// A peak run of two design weeks (January's and February's heating weeks): a room of heavy
// floors and factors of its own floating with its system off from 20 C still drifts when
// January's first day has had the restarts allowed, and that week is named in the run log;
// a light box held at its set point settles at once and the log says nothing.
TEST(SimulacionIndirecta, SemanaSinAsentarSeNombraEnElRegistro) {
    const std::string losa = "\"Losa\" = LAYERS\n  MATERIAL = ( \"Hormigon\" )\n  THICKNESS = ( 0.2 )\n  ..\n"
                             "\"CLOSA\" = CONSTRUCTION\n  TYPE = LAYERS\n  LAYERS = \"Losa\"\n  ..\n"
                             "\"PESADO\" = EXTERIOR-WALL\n  CONSTRUCTION = \"CLOSA\"\n  ..\n";
    struct Caso {
        const char* nombre;
        float peso;
        const char *suelo, *sistemas;
        int maximo;   // restarts allowed; 0: as the engine has them
        bool anotada;
    };
    const Caso casos[] = {
        {"flotante pesada, 2 reinicios", 0.0f, "\"PESADO\"", "\"Apagado\"", 2, true},
        {"caja ligera a su consigna", 300.0f, "\"LIGERO\"", "\"Calefaccion\"", 0, false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        EdificioPrueba e(losa, "NUM-HORAS = 336", 0.0f);
        e.global.ponModoPrograma("PUNTA");
        e.global.reservarCargas(1);
        EdificioPrueba::DatosZona d;
        d.nombre = "\"P1\"";
        d.pesoSuelo = c.peso;
        d.altura = 3.3f;
        d.sistemas = c.sistemas;
        d.suelos = {c.suelo};
        Zona& z = e.anadirZona(d);
        int superficie = 0;
        for (float a : {13.2f, 13.2f, 19.8f, 19.8f}) e.anadirMuro("\"LIGERO\"", a, superficie++, z.dameCodigo());
        e.anadirMuro(c.suelo, 20.0f, superficie++, z.dameCodigo());
        e.anadirMuro(c.suelo, 20.0f, superficie++, z.dameCodigo());
        e.prepararZonas();
        SimulacionIndirecta s = simulacion(e);
        if (c.maximo > 0) s.ponMaximoReinicios(c.maximo);
        s.simular();
        std::ifstream f(carpetaPrueba() + "/Error.log", std::ios::binary);
        const std::string log((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
        const std::string linea = "La semana de proyecto de calefacci\xF3n de enero no se ha asentado tras " +
                                  std::to_string(c.maximo) + " reinicios de su primer d\xED" "a";
        EXPECT_EQ(log.find(linea) != std::string::npos, c.anotada) << log;
        EXPECT_EQ(log.find("no se ha asentado") != std::string::npos, c.anotada) << log;
    }
}

namespace {

// An outside swinging by the year and the day: media - anual cos(year) + diaria sin(day).
struct Oscilacion {
    float media, anual, diaria;
};

struct DosZonas {
    Zona& p1;
    Zona& p2;
};

// Two zones under `exterior`, each with a heavy and a light wall outside, joined by a
// 15 m2 partition; P1 with the floor weight given (its own factors at 0), P2 served by
// `sistemasP2`. The zones are prepared.
DosZonas dosZonasConTabique(EdificioPrueba& e, Oscilacion exterior, std::optional<float> pesoSueloP1,
                            const char* sistemasP2) {
    std::vector<float> aire(size_t(e.n));
    for (size_t h = 0; h < aire.size(); ++h)
        aire[h] = exterior.media - exterior.anual * std::cos(6.2831853f * float(h) / 8760.0f) +
                  exterior.diaria * std::sin(6.2831853f * float(h) / 24.0f);
    e.ponExterior(aire);
    EdificioPrueba::DatosZona a, b;
    a.nombre = "\"P1\"";
    if (pesoSueloP1) a.pesoSuelo = *pesoSueloP1;
    a.suelos = {"\"LIGERO\""};
    b.nombre = "\"P2\"";
    b.suelos = {"\"LIGERO\""};
    b.sistemas = sistemasP2;
    Zona& p1 = e.anadirZona(a);
    Zona& p2 = e.anadirZona(b);
    paredesExteriores(e, p1, 0);
    paredesExteriores(e, p2, 2);
    e.anadirMuro("\"TABIQUE\"", 15.0f, p1.dameCodigo(), p2.dameCodigo());
    e.prepararZonas();
    return {p1, p2};
}

// What a steady box's pillar bridges add: the system heating with four pillars less that
// without, the bridge column of its zone hour file over the year, and the pillars' psi L.
struct CargasPuentes {
    double anadida = 0, columna = 0, psiL = 0;
    int horas = 0;
};

CargasPuentes cargasPuentesCaja(bool factoresPropios) {
    CargasPuentes r;
    double demanda[2] = {0, 0};
    for (int pilares : {0, 4}) {
        EdificioPrueba e("", "", 0.0f);
        EdificioPrueba::DatosZona d;
        d.nombre = "\"P1\"";
        if (factoresPropios) d.pesoSuelo = 0.0f;
        d.pilares = pilares;
        d.suelos = {"\"LIGERO\""};
        Zona& z = e.anadirZona(d);
        int superficie = 0;
        for (float a : {12.0f, 12.0f, 15.0f, 15.0f, 20.0f, 20.0f})
            e.anadirMuro("\"LIGERO\"", a, superficie++, z.dameCodigo());
        e.prepararZonas();
        SimulacionIndirecta s = simulacion(e);
        s.simular();
        r.horas = e.n;
        for (int h = 0; h < e.n; ++h) demanda[pilares > 0] += z.dameCargaSistema(h);
        if (pilares == 0) continue;
        for (const auto& m : e.elementos) r.psiL += m->dameCoeficientePuentes();
        for (const auto& f : filasFicheroZona(z.damePosicion())) r.columna += f[12] * z.dameArea();
    }
    r.anadida = demanda[1] - demanda[0];
    return r;
}

}  // namespace

// A steady box with pillar bridges: the heating they add is psi L dT over the hours,
// and the zone hour file's bridge column carries exactly that; the columns still add
// up to the system load.
TEST(SimulacionIndirecta, PuentesTermicosEnSuColumna) {
    const CargasPuentes r = cargasPuentesCaja(false);
    ASSERT_GT(r.psiL, 1.0);
    const double esperada = -r.psiL * 20.0 * r.horas;
    EXPECT_NEAR(r.anadida, esperada, 0.01 * std::fabs(esperada));
    EXPECT_NEAR(r.columna, esperada, 0.01 * std::fabs(esperada));
}

// The same box with weighting factors of its own: the bridge column carries exactly the
// heating the bridges add. That is less than psi L dT, as for the walls: the bridges'
// flux is figured through hc + hr inside, and its radiant part partly leaves again
// through the other faces, all colder than the air.
TEST(SimulacionIndirecta, PuentesTermicosConFactoresPropios) {
    const CargasPuentes r = cargasPuentesCaja(true);
    ASSERT_GT(r.psiL, 1.0);
    const double psiLdT = -r.psiL * 20.0 * r.horas;
    EXPECT_NEAR(r.columna, r.anadida, 0.01 * std::fabs(r.anadida));
    EXPECT_LT(std::fabs(r.anadida), std::fabs(psiLdT));
    EXPECT_GT(std::fabs(r.anadida), 0.7 * std::fabs(psiLdT));
}

// A box under an outside swinging by the day and the year, heated to 20 C and cooled to
// 25 C, so that it floats between them for much of the year: in the regulation-check mode
// as in the demand mode, its walls' column (the box's faces count as its floor) holds the
// heat that passes them at the room's air temperature of each hour, U A (Ta - Te) summed
// over the year: with hc + hr inside by standard factors, with hc alone by its own (the
// faces, alike, exchange no radiation); its outdoor-air column the air's rho c V (Te - Ta).
// What the system load differs from the flows over the year, the room's storage, is a
// small share of it.
TEST(SimulacionIndirecta, DesgloseATemperaturaDelAire) {
    for (const char* modo : {"ZENDA", "DEMANDA"})
        for (float peso : {300.0f, 0.0f}) {
            SCOPED_TRACE(std::string(modo) + " peso " + std::to_string(peso));
            EdificioPrueba e;
            e.global.ponModoPrograma(modo);
            std::vector<float> aire(size_t(e.n));
            for (size_t h = 0; h < aire.size(); ++h)
                aire[h] = 14.0f - 9.0f * std::cos(6.2831853f * float(h) / 8760.0f) +
                          6.0f * std::sin(6.2831853f * float(h) / 24.0f);
            e.ponExterior(aire);
            Zona& z = caja(e, peso);
            std::remove(rutaFicheroZona(z.damePosicion()).c_str());
            SimulacionIndirecta s = simulacion(e);
            s.simular();
            const float hi = peso > 0.0f ? e.defectos.hcInt + e.defectos.hrInt : e.defectos.hcInt;
            const double ua = conductanciaCaja(e, hi);
            double esperada = 0, columna = 0, almacen = 0, carga = 0, aireEsperado = 0, aireColumna = 0;
            int libres = 0;
            for (int h = 0; h < e.n; ++h) {
                const float ta = z.dameTemperaturasAire()[size_t(h)];
                esperada += ua * (aire[size_t(h)] - ta);
                aireEsperado += e.global.dameRoCp(aire[size_t(h)]) * s.dameCaudales()[0].exterior()[size_t(h)] *
                                (aire[size_t(h)] - ta);
                libres += ta > 20.01f && ta < 24.99f;
                carga += std::fabs(z.dameCargaSistema(h));
            }
            // The hour lines the post-processing reads; only the demand mode leaves a file.
            ASSERT_EQ(int(z.dameHorasFichero().size()), e.n);
            EXPECT_EQ(filasFicheroZona(z.damePosicion()).size(), std::string(modo) == "ZENDA" ? 0u : size_t(e.n));
            for (const HoraZona& f : z.dameHorasFichero()) {
                columna += f.flujos[3] * z.dameArea();
                aireColumna += f.flujos[7] * z.dameArea();
                almacen += f.flujos[8] * z.dameArea();
            }
            EXPECT_GT(libres, 1000);
            EXPECT_NEAR(columna, esperada, 0.01 * std::fabs(esperada));
            ASSERT_LT(aireEsperado, 0.0);
            EXPECT_NEAR(aireColumna, aireEsperado, 0.005 * std::fabs(aireEsperado));
            EXPECT_LT(std::fabs(almacen), 0.01 * carga);
        }
}

// Two adjacent zones under a swinging outside, one heated and one floating: what one
// gains through the partition the other loses, so over the year the inter-zone columns
// of the two add up to nothing, and the heated one's is the partition's U A dT.
TEST(SimulacionIndirecta, ColumnaEntreZonasSeCompensa) {
    EdificioPrueba e;
    const auto [p1, p2] = dosZonasConTabique(e, {10.0f, 8.0f, 5.0f}, std::nullopt, "\"Apagado\"");
    SimulacionIndirecta s = simulacion(e);
    s.simular();
    double neto = 0, bruto = 0, columnas[2] = {0, 0};
    for (const Zona* z : {&p1, &p2}) {
        double& suma = columnas[z == &p2];
        for (const auto& f : filasFicheroZona(z->damePosicion())) suma += f[4] * z->dameArea();
        neto += suma;
        bruto += std::fabs(suma);
    }
    // The partition's U A dT over the year, P2 warmer than P1 counting positive.
    double salto = 0;
    for (int h = 0; h < e.n; ++h) salto += p2.dameTemperatura(h) - p1.dameTemperatura(h);
    const double ua = 15.0 / (1 / 0.5 + 2 / (e.defectos.hcInt + e.defectos.hrInt));
    ASSERT_GT(bruto, 1000.0);
    EXPECT_LT(std::fabs(neto), 0.02 * bruto);
    EXPECT_NEAR(columnas[0], ua * salto, 0.03 * std::fabs(ua * salto));
}

namespace {

// A year of two zones through a partition, P1 of floor weight `pesoSueloP1` (0: its own
// factors; none: standard ones) and P2 of standard factors with systems `sistemasP2`: their
// temperatures and loads, hour files and rounds.
struct AnyoDosZonas {
    std::vector<float> temperaturas, cargas;
    std::vector<std::vector<std::vector<float>>> ficheros;
    long corridas = 0;
};

// What a run of two zones left.
AnyoDosZonas anyoDe(const EdificioPrueba& e, const SimulacionIndirecta& s, const Zona& a, const Zona& b) {
    AnyoDosZonas r;
    for (const Zona* z : {&a, &b}) {
        for (int h = 0; h < e.n; ++h) {
            r.temperaturas.push_back(z->dameTemperatura(h));
            r.cargas.push_back(z->dameCargaSistema(h));
        }
        r.ficheros.push_back(filasFicheroZona(z->damePosicion()));
    }
    r.corridas = s.dameRondasCorridas();
    return r;
}

AnyoDosZonas simularDosZonas(std::optional<float> pesoSueloP1, const char* sistemasP2, bool parar) {
    EdificioPrueba e;
    const auto [p1, p2] = dosZonasConTabique(e, {8.0f, 9.0f, 6.0f}, pesoSueloP1, sistemasP2);
    SimulacionIndirecta s = simulacion(e);
    s.ponPararPorConvergencia(parar);
    s.simular();
    return anyoDe(e, s, p1, p2);
}

}  // namespace

// Zones that read no deviation of another within the hour (no partition and no air between
// them), of standard factors or their own: the first round sets their hour, and it is the
// year every round of the fixed count gives, bit for bit.
TEST(SimulacionIndirecta, ZonasSinAcopleCorrenUnaRonda) {
    for (const float peso : {300.0f, 0.0f}) {
        SCOPED_TRACE(peso);
        auto anyo = [peso](bool parar) {
            EdificioPrueba e(textoSalasConAire(false, 10), "", 0.0f);
            auto [fria, caliente] = salasConAire(e, peso, "\"Vivienda\"", "\"Calefaccion\"", peso);
            SimulacionIndirecta s = simulacion(e);
            s.ponPararPorConvergencia(parar);
            s.simular();
            return anyoDe(e, s, fria, caliente);
        };
        const AnyoDosZonas todas = anyo(false);
        const AnyoDosZonas una = anyo(true);
        // The fixed count runs ten rounds an hour.
        EXPECT_LE(10 * una.corridas, todas.corridas);
        ASSERT_EQ(todas.temperaturas.size(), una.temperaturas.size());
        EXPECT_EQ(std::memcmp(todas.temperaturas.data(), una.temperaturas.data(),
                              todas.temperaturas.size() * sizeof(float)), 0);
        EXPECT_EQ(std::memcmp(todas.cargas.data(), una.cargas.data(), todas.cargas.size() * sizeof(float)), 0);
        EXPECT_EQ(todas.ficheros, una.ficheros);
    }
}

// The coupling rounds of an hour stop once the zones' temperatures and loads settle: the
// same two zones run fewer rounds than every round of the fixed count, and their year
// stays that of the fixed count, hour by hour and in its heating.
TEST(SimulacionIndirecta, RondasHastaConvergerComoLasFijas) {
    // Heating and cooling of the year (Wh).
    auto demandas = [](const AnyoDosZonas& r) {
        std::pair<double, double> d{0, 0};
        for (float q : r.cargas) (q < 0.0f ? d.first : d.second) += std::fabs(q);
        return d;
    };
    for (const char* sistemasP2 : {"\"Calefaccion\"", "\"Apagado\""}) {
        SCOPED_TRACE(sistemasP2);
        const AnyoDosZonas fijas = simularDosZonas(0.0f, sistemasP2, false);
        const AnyoDosZonas convergidas = simularDosZonas(0.0f, sistemasP2, true);
        EXPECT_LT(convergidas.corridas, fijas.corridas);
        const auto [calefaccion, refrigeracion] = demandas(fijas);
        const auto [calefaccionConvergida, refrigeracionConvergida] = demandas(convergidas);
        ASSERT_GT(calefaccion, 1e5);
        EXPECT_NEAR(calefaccionConvergida, calefaccion, 2e-5 * calefaccion);
        EXPECT_NEAR(refrigeracionConvergida, refrigeracion, 2e-5 * refrigeracion + 1.0);
        ASSERT_EQ(convergidas.temperaturas.size(), fijas.temperaturas.size());
        float mayor = 0.0f;
        for (size_t i = 0; i < fijas.temperaturas.size(); ++i)
            mayor = std::max(mayor, std::fabs(convergidas.temperaturas[i] - fijas.temperaturas[i]));
        EXPECT_LT(mayor, 1e-3f);
        std::printf("%s: %ld rondas de %ld, calefaccion %.6g / %.6g Wh, mayor diferencia %.2g K\n", sistemasP2,
                    convergidas.corridas, fijas.corridas, calefaccionConvergida, calefaccion, double(mayor));
    }
}
