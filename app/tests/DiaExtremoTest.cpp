// The design-day weather file and its companion, the hourly interpolation, and the
// demand edition's runs that keep the hourly load files of each design level.
#include "app/CalculoCargas.h"
#include "app/DiaExtremo.h"
#include "EntornoApp.h"
#include "app/EscritorProyecto.h"
#include "app/LectorProyecto.h"

#include "climate/Descripcion.h"
#include "climate/DiasExtremos.h"
#include "climate/Meteorologia.h"
#include "platform/Texto1252.h"

#include <cmath>
#include <cstring>

using namespace prueba;

TEST(InterpolarHora, Casos) {
    std::array<float, 24> v{};
    for (int k = 0; k < 24; ++k) v[k] = 10.0f + k;   // 10 at hour 0.5 ... 33 at hour 23.5
    struct Caso { float x, esperado; };
    const Caso casos[] = {
        {0.5f, 10.0f}, {23.5f, 33.0f}, {24.0f, 21.5f}, {0.0f, 21.5f}, {1.5f, 11.0f}, {1.0f, 10.5f},
        {12.25f, 21.75f}, {23.7f, 33.0f + 0.2f * (10.0f - 33.0f)}, {0.2f, 33.0f + 0.7f * (10.0f - 33.0f)},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.x);
        EXPECT_NEAR(DiaExtremo::interpolarHora(c.x, v), c.esperado, 1e-4f);
    }
    // The series closes on itself: just past the last hour and just before the first agree.
    EXPECT_NEAR(DiaExtremo::interpolarHora(24.2f, v), DiaExtremo::interpolarHora(0.2f, v), 1e-4f);
}

namespace {

class DiaExtremoTest : public EntornoApp {
protected:
    // The bundled example saved with its conditions, opened in the demand edition.
    void abrirEnEdicionDeDemanda() {
        const std::string guardado = ruta("Datos", "Casa.CTE");
        abrirEjemplo();
        LectorProyecto lector(*proyecto, *carpetas);
        EscritorProyecto escritor(*proyecto, *carpetas);
        ASSERT_TRUE(escritor.escribirProyecto(guardado, 0));
        dameVersion().ponCodigoVersion(1);
        ASSERT_TRUE(lector.leerProyecto(guardado)) << textosMensajes();
        guion.vaciar();
    }
};

std::vector<std::string> lineas(const std::string& texto) {
    std::vector<std::string> r;
    std::istringstream s(texto);
    for (std::string l; std::getline(s, l);) r.push_back(l);
    return r;
}

}  // namespace

// 2 header lines and 4032 rows; a binary file of 168 days of 24 floats, each day the dry
// bulb of its block's design day, which the file's first column follows.
TEST_F(DiaExtremoTest, FicherosDeMadrid) {
    DiaExtremo dia(*carpetas);
    ASSERT_TRUE(dia.escribirDiaExtremo("Madrid", 99, 1, -3.68f, 15.0f, 40.41f)) << textosMensajes();
    const std::vector<std::string> l = lineas(leer(ruta("Meteo", "Extremo.ext")));
    ASSERT_EQ(l.size(), 2u + 4032u);
    EXPECT_EQ(l[0], "D\xED" "a extremo generado para la ciudad de Madrid, para programa C\xE1lculo de Cargas");
    EXPECT_EQ(l[1], "40.410000 -3.680000 15.000000");
    EXPECT_EQ(l[2].rfind("1 1 1 ", 0), 0u);
    EXPECT_EQ(l[2 + 2015].rfind("12 7 24 ", 0), 0u);
    EXPECT_EQ(l[2 + 2016].rfind("1 1 1 ", 0), 0u);
    EXPECT_EQ(l.back().rfind("12 7 24 ", 0), 0u);
    EXPECT_EQ(l[2].back(), ' ');
    const std::string binario = leer(ruta("Temporal", "Tempera.e"));
    ASSERT_EQ(binario.size(), 16128u);
    float invierno[24], verano[24];
    std::memcpy(invierno, binario.data(), sizeof invierno);                      // January, day 1
    std::memcpy(verano, binario.data() + 96 * (84 + 6 * 7), sizeof verano);      // July, day 1
    float minimo = 100, maximo = -100;
    for (int h = 0; h < 24; ++h) {
        minimo = std::min(minimo, invierno[h]);
        maximo = std::max(maximo, verano[h]);
    }
    // A Madrid winter design day is below freezing at some hour, a summer one above 30.
    EXPECT_LT(minimo, 2.0f);
    EXPECT_GT(maximo, 30.0f);
    // Each row's first value is the design day interpolated at its solar time: it stays
    // within the day's range.
    for (int fila = 0; fila < 24; ++fila) {
        std::istringstream campos(l[2 + fila]);
        int mes = 0, dia = 0, hora = 0;
        float t = 0;
        campos >> mes >> dia >> hora >> t;
        EXPECT_GE(t, *std::min_element(invierno, invierno + 24) - 1e-3f);
        EXPECT_LE(t, *std::max_element(invierno, invierno + 24) + 1e-3f);
    }
}

// Each block's day of its design month reaches the design temperature of its level: the
// January heating day bottoms at the 99 % temperature of the heating months, the July
// cooling day peaks at the 1 % one of the cooling months. The file holds hours at
// half past, which miss the extreme by a few hundredths of a kelvin.
TEST_F(DiaExtremoTest, DiasEnSuTemperaturaDeProyecto) {
    struct Caso { const char* localidad; float latitud, longitud; };
    const Caso casos[] = {{"Madrid", 40.41f, -3.68f}, {"Burgos", 42.34f, -3.70f}, {"Sevilla", 37.39f, -5.98f}};
    const int cal[12] = {1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1}, ref[12] = {0, 0, 0, 0, 0, 1, 1, 1, 1, 0, 0, 0};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.localidad);
        DiasExtremos anual;
        ASSERT_TRUE(anual.generarDiasExtremos(mayusculas1252(c.localidad), 99, 1, cal, ref, 1, 7));
        DiaExtremo dia(*carpetas);
        ASSERT_TRUE(dia.escribirDiaExtremo(c.localidad, 99, 1, c.longitud, 15.0f, c.latitud)) << textosMensajes();
        const std::string binario = leer(ruta("Temporal", "Tempera.e"));
        ASSERT_EQ(binario.size(), 16128u);
        float enero[24], julio[24];
        std::memcpy(enero, binario.data(), sizeof enero);                       // heating block, January
        std::memcpy(julio, binario.data() + 96 * (84 + 6 * 7), sizeof julio);   // cooling block, July
        EXPECT_NEAR(*std::min_element(enero, enero + 24), anual.dameTemperaturaCalefaccion(), 0.1f);
        EXPECT_NEAR(*std::max_element(julio, julio + 24), anual.dameTemperaturaRefrigeracion(), 0.1f);
    }
}

// The sun's zenith angle in the file at the month's mid-day reaches latitude minus
// declination: about 17 degrees in June and 64 in December at Madrid.
TEST_F(DiaExtremoTest, CenitAlMediodia) {
    DiaExtremo dia(*carpetas);
    ASSERT_TRUE(dia.escribirDiaExtremo("Madrid", 99, 1, -3.68f, 15.0f, 40.41f));
    const std::vector<std::string> l = lineas(leer(ruta("Meteo", "Extremo.ext")));
    struct Caso { int mes; float declinacion; };
    for (const Caso& c : {Caso{6, 23.3f}, Caso{12, -23.3f}}) {
        SCOPED_TRACE(c.mes);
        float minimo = 180;
        for (int h = 0; h < 24; ++h) {
            std::istringstream campos(l[2 + ((c.mes - 1) * 7) * 24 + h]);
            float v[14];
            for (float& x : v) campos >> x;
            ASSERT_EQ(static_cast<int>(v[0]), c.mes);
            minimo = std::min(minimo, v[12]);
        }
        // Hourly rows miss the exact noon by up to half an hour: 0.5 h x 15 deg/h of hour
        // angle changes the zenith by well under 4 degrees at these latitudes.
        EXPECT_NEAR(minimo, 40.41f - c.declinacion, 4.0f);
        EXPECT_GE(minimo, 40.41f - c.declinacion - 0.5f);
    }
}

// Every column in the unit its reader takes: on a January noon, a July noon and a July
// night, in both blocks, column 7 is the design day's diffuse on the horizontal in W/m2
// (its Wh/m2 in the hour, unscaled) and column 8 its humidity ratio in kg/kg (g/kg x
// 0.001), below saturation at the row's dry bulb (column 4).
TEST_F(DiaExtremoTest, ColumnasEnLasUnidadesDelMotor) {
    DiaExtremo dia(*carpetas);
    const float latitud = 40.41f, longitud = -3.68f;
    ASSERT_TRUE(dia.escribirDiaExtremo("Madrid", 99, 1, longitud, 15.0f, latitud)) << textosMensajes();
    const std::vector<std::string> l = lineas(leer(ruta("Meteo", "Extremo.ext")));
    ASSERT_EQ(l.size(), 2u + 4032u);
    const int cal[12] = {1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1}, ref[12] = {0, 0, 0, 0, 0, 1, 1, 1, 1, 0, 0, 0};
    DiasExtremos anual;
    ASSERT_TRUE(anual.generarDiasExtremos("MADRID", 99, 1, cal, ref, 1, 7));
    const Meteorologia solar(latitud, longitud, 15.0f, 1.0f);
    struct Caso { int bloque, mes, hora; };   // hora: clock hour 1-24
    const Caso casos[] = {{0, 1, 13}, {1, 1, 13}, {0, 7, 13}, {1, 7, 13}, {1, 7, 16}, {1, 7, 3}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(testing::Message() << "bloque " << c.bloque << " mes " << c.mes << " hora " << c.hora);
        int meses[12] = {};
        meses[c.mes - 1] = 1;
        DiasExtremos mes;
        ASSERT_TRUE(mes.generarDiasExtremos("MADRID", (1 - anual.dameFrecuenciaCalefaccion()) * 100,
                                            (1 - anual.dameFrecuenciaRefrigeracion()) * 100, meses, meses, c.mes,
                                            c.mes));
        float s = solar.horaSolar(15, c.mes, c.hora - 0.5f);
        if (s < 0) s += 24;
        else if (s > 24) s -= 24;
        const auto serie = [&](DiasExtremos::Resultado calefaccion, DiasExtremos::Resultado refrigeracion) {
            return DiaExtremo::interpolarHora(s, mes.dameResultado(c.bloque == 0 ? calefaccion : refrigeracion));
        };
        const int fila = 2 + c.bloque * 2016 + (c.mes - 1) * 7 * 24 + 3 * 24 + c.hora - 1;   // the fourth day
        std::istringstream campos(l[size_t(fila)]);
        double v[14] = {};
        for (double& x : v) campos >> x;
        ASSERT_EQ(int(v[0]), c.mes);
        ASSERT_EQ(int(v[2]), c.hora);
        const double difusa = serie(DiasExtremos::difusaCalefaccion, DiasExtremos::difusaRefrigeracion);
        const double humedad = serie(DiasExtremos::humedadCalefaccion, DiasExtremos::humedadRefrigeracion) * 1e-3;
        EXPECT_NEAR(v[6], difusa, 1e-3 + 1e-5 * difusa);
        EXPECT_NEAR(v[7], humedad, 2e-6);
        // g/kg of a Madrid design day: 2 to 12; in kg/kg below saturation at the dry bulb.
        EXPECT_GT(v[7], 0.002);
        EXPECT_LT(v[7], 0.012);
        const double pv = 610.94 * std::exp(17.625 * v[3] / (v[3] + 243.04));
        EXPECT_LT(v[7], 0.622 * pv / (101325 - pv) * 1.001);
        if (c.hora == 13) {
            EXPECT_GT(v[6], 20.0);   // a noon's diffuse, not thousandths of it
        }
    }
}

// A locality without design-day statistics writes nothing and says so.
TEST_F(DiaExtremoTest, LocalidadSinEstadisticas) {
    DiaExtremo dia(*carpetas);
    EXPECT_FALSE(dia.escribirDiaExtremo("Atlantida", 99, 1, 0, 15, 40));
    EXPECT_FALSE(fs::exists(ruta("Meteo", "Extremo.ext")));
    EXPECT_FALSE(fs::exists(ruta("Temporal", "Tempera.e")));
    EXPECT_GE(guion.numeroMensajes(), 1u);
}

namespace {

class ResultadosFalsos : public ResultadosCargas {
public:
    bool cargarDemanda(const std::string& nombreProyecto) override {
        demanda = nombreProyecto;
        return true;
    }
    void cargarResultadosHorarios(const std::vector<int>& c) override { casos = c; }
    std::string demanda;
    std::vector<int> casos;
};

}  // namespace

// The demand run, then one peak-load run per active level; level 3 without level 2 runs
// and loads cases 1 and 3 only; each case keeps the hourly files of its own run.
TEST_F(DiaExtremoTest, CasosDePunta) {
    abrirEnEdicionDeDemanda();
    instalarSustitutos();
    Descripcion& d = proyecto->dameDescripcion();
    d.nivel2 = 0;
    d.nivel3 = 1;
    d.niveles[4] = 97.5f;
    d.niveles[5] = 5.0f;
    escribir(ruta("Temporal", "Cargas2.TV"), "de otro calculo");
    ResultadosFalsos resultados;
    CalculoCargas calculo(*proyecto, *carpetas, resultados);
    ASSERT_TRUE(calculo.calcularDemandaYCargas()) << textosMensajes();
    EXPECT_EQ(resultados.demanda, "Casa");
    EXPECT_EQ(resultados.casos, (std::vector<int>{1, 3}));
    EXPECT_TRUE(fs::exists(ruta("Resultados", "Demanda.res")));
    const std::string tv1 = leer(ruta("Temporal", "Cargas1.TV")), tv3 = leer(ruta("Temporal", "Cargas3.TV"));
    EXPECT_EQ(tv1.rfind("TV D\xED" "a extremo", 0), 0u);
    EXPECT_EQ(leer(ruta("Temporal", "Cargas3.TC")).rfind("TC ", 0), 0u);
    EXPECT_FALSE(fs::exists(ruta("Temporal", "Cargas.TV")));
    EXPECT_EQ(leer(ruta("Temporal", "Cargas2.TV")), "de otro calculo");
    const std::string llamadas = leer(ruta("Temporal", "llamadas.txt"));
    EXPECT_EQ(llamadas, "HOLVA|Demanda.inp|madrid.bin|D3|Res1.res|Tablas(VELM).dat\n"
                        "HOLVA|Punta.inp|Extremo.ext|A3|Res1E.res|Tablas(velm).Dat\n"
                        "HOLVA|Punta.inp|Extremo.ext|A3|Res1E.res|Tablas(velm).Dat\n");
    EXPECT_EQ(dameCambios().dameCambio("Calculado"), 1);
}

// One peak-load run per active level, each keeping its own hourly files.
TEST_F(DiaExtremoTest, NivelesActivos) {
    abrirEnEdicionDeDemanda();
    instalarSustitutos();
    struct Caso { unsigned char nivel2, nivel3; std::vector<int> casos; };
    const Caso casos[] = {{0, 0, {1}}, {1, 0, {1, 2}}, {1, 1, {1, 2, 3}}, {0, 1, {1, 3}}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::to_string(c.nivel2) + std::to_string(c.nivel3));
        for (const char* f : {"Cargas1.TV", "Cargas2.TV", "Cargas3.TV"}) fs::remove(ruta("Temporal", f));
        fs::remove(ruta("Temporal", "llamadas.txt"));
        Descripcion& d = proyecto->dameDescripcion();
        d.nivel2 = c.nivel2;
        d.nivel3 = c.nivel3;
        ResultadosFalsos resultados;
        CalculoCargas calculo(*proyecto, *carpetas, resultados);
        ASSERT_TRUE(calculo.calcularCargasPunta()) << textosMensajes();
        EXPECT_EQ(resultados.casos, c.casos);
        for (int k = 1; k <= 3; ++k) {
            const bool activo = std::find(c.casos.begin(), c.casos.end(), k) != c.casos.end();
            EXPECT_EQ(fs::exists(ruta("Temporal", "Cargas" + std::to_string(k) + ".TV")), activo) << k;
        }
        const std::string llamadas = leer(ruta("Temporal", "llamadas.txt"));
        EXPECT_EQ(static_cast<std::size_t>(std::count(llamadas.begin(), llamadas.end(), '\n')), c.casos.size());
    }
}

// A failed peak-load run is told as such, with the engine's own text when the run wrote
// one, and keeps the cases that ran before it.
TEST_F(DiaExtremoTest, PuntaQueFalla) {
    struct Caso { const char* guion; const char* mensaje; };
    const Caso casos[] = {
        {"HOLVA Punta.inp 3", "Error: Error al calcular el edificio\nHOLVA ha fallado con Punta.inp\n\n"},
        {"HOLVA Punta.inp 3 sinlog", "Error: Error al calcular el edificio\n"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.guion);
        abrirEnEdicionDeDemanda();
        instalarSustitutos(c.guion);
        fs::remove(ruta("Temporal", "Cargas1.TV"));
        guion.vaciar();
        ResultadosFalsos resultados;
        CalculoCargas calculo(*proyecto, *carpetas, resultados);
        EXPECT_FALSE(calculo.calcularDemandaYCargas());
        EXPECT_EQ(textosMensajes(), c.mensaje);
        EXPECT_TRUE(resultados.casos.empty());
        EXPECT_FALSE(fs::exists(ruta("Temporal", "Cargas1.TV")));
    }
}

// A design level outside 0-100 (read from a project file, or typed before the description
// checked its boxes) is refused naming the level before any program runs: the demand is
// not run for nothing and no design-day file is written.
TEST_F(DiaExtremoTest, NivelFueraDeRangoNoEjecutaNada) {
    struct Caso { int indice; float valor; unsigned char nivel2; const char* mensaje; };
    const Caso casos[] = {
        {0, 150, 0, "Error: Nivel 1 Invierno: 150 est\xE1 fuera del intervalo de 0 a 100\n"},
        {1, -5, 0, "Error: Nivel 1 Verano: -5 est\xE1 fuera del intervalo de 0 a 100\n"},
        {3, 100.5f, 1, "Error: Nivel 2 Verano: 100.5 est\xE1 fuera del intervalo de 0 a 100\n"},
        {0, NAN, 0, "Error: Nivel 1 Invierno: nan est\xE1 fuera del intervalo de 0 a 100\n"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.mensaje);
        abrirEnEdicionDeDemanda();
        instalarSustitutos();
        for (const char* f : {"Temporal/llamadas.txt", "Meteo/Extremo.ext"}) fs::remove(base + "/" + f);
        Descripcion& d = proyecto->dameDescripcion();
        d.nivel2 = c.nivel2;
        d.niveles[2] = 97.5f;
        d.niveles[3] = 2.5f;
        d.niveles[c.indice] = c.valor;
        guion.vaciar();
        ResultadosFalsos resultados;
        CalculoCargas calculo(*proyecto, *carpetas, resultados);
        EXPECT_FALSE(calculo.calcularDemandaYCargas());
        EXPECT_EQ(textosMensajes(), c.mensaje);
        EXPECT_FALSE(fs::exists(ruta("Temporal", "llamadas.txt")));
        EXPECT_FALSE(fs::exists(ruta("Meteo", "Extremo.ext")));
        // The peak loads alone refuse it the same way.
        guion.vaciar();
        EXPECT_FALSE(calculo.calcularCargasPunta());
        EXPECT_EQ(textosMensajes(), c.mensaje);
        EXPECT_TRUE(calculo.dameCasos().empty());
    }
}
