// The weather year of the engine: packed and text files, unit conversions, sky
// temperature and the monthly figures.
#include "engine/exterior/ConversionesClima.h"
#include "engine/exterior/Meteo.h"

#include "engine/nucleo/AnoClimatico.h"
#include "engine/nucleo/FicheroClimaEmpaquetado.h"
#include "engine/nucleo/FinCalculo.h"
#include "engine/numerico/CorrienteAire.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <fstream>

namespace holva {

namespace {

using F = FicheroClimaEmpaquetado;

std::string rutaTmp(const std::string& nombre) { return std::string(ZENDA_TEST_TMP) + "/" + nombre; }

// Dry bulb of hour i in F: 50 + month, one degree more at odd hours; wet bulb equal
// (saturated air).
F anoEmpaquetado() {
    F f;
    f.estacion.latitud = 40.4f;
    for (int i = 0; i < F::horasAno; ++i) {
        int mes, dia, hora;
        F::calendario(i, mes, dia, hora);
        F::Hora& h = f.horas[size_t(i)];
        h[F::seco] = float(50 + mes + hora % 2);
        h[F::humedo] = h[F::seco];
        h[F::presion] = 29.9f;
    }
    return f;
}

// A text year: dry bulb 10 degC in January, 20 the rest, humidity ratio 0.008.
std::string anoTexto(int horas) {
    std::string s = "Clima de prueba\n40.4 -3.7 600\n";
    char b[200];
    for (int i = 0; i < horas; ++i) {
        int mes, dia, hora;
        F::calendario(i, mes, dia, hora);
        std::snprintf(b, sizeof b, "%d %d %d %.1f 5 0 0 0.008 0 2 180 0 90 0\n", mes, dia, hora, mes == 1 ? 10.0 : 20.0);
        s += b;
    }
    return s;
}

void escribir(const std::string& ruta, const std::string& texto) { std::ofstream(ruta, std::ios::binary) << texto; }

int codigoAlLeer(const std::string& ruta) {
    try {
        Meteo m;
        m.leer(ruta);
    } catch (const FinCalculo& e) {
        return e.dameCodigo();
    }
    return 0;
}

}  // namespace

TEST(Meteo, MediasMensualesDelFicheroEmpaquetado) {
    anoEmpaquetado().escribir(rutaTmp("ano.bin"));
    Meteo m;
    m.leer(rutaTmp("ano.bin"));
    m.calcularMensuales();
    for (int mes = 1; mes <= 12; ++mes) {
        SCOPED_TRACE(mes);
        // Half the hours one degree F warmer.
        const double esperada = (50.0 + mes + 0.5 - 32.0) * 5.0 / 9.0;
        EXPECT_NEAR(m.dameTemperaturasMensuales()[size_t(mes - 1)], esperada, 1e-5 * esperada);   // float sums
        EXPECT_NEAR(m.dameHumedadesMensuales()[size_t(mes - 1)], 100.0, 0.05);
    }
    double suma = 0.0;
    for (float t : m.dameSeco()) suma += t;
    EXPECT_NEAR(m.dameTemperaturaAnual(), suma / 8760.0, 1e-4);
    // February is its own 672 hours, from index 744.
    double febrero = 0.0;
    for (int i = 744; i < 744 + 672; ++i) febrero += m.dameSeco()[size_t(i)];
    EXPECT_NEAR(m.dameTemperaturasMensuales()[1], febrero / 672.0, 1e-4);
}

TEST(Meteo, MesDeHora) {
    struct Caso { int hora, dia, mes; };
    const Caso casos[] = {{0, 0, 0}, {743, 30, 0}, {744, 31, 1}, {1416, 59, 2}, {8759, 364, 11}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.hora);
        int dia, mes;
        Meteo::mesDeHora(c.hora, dia, mes);
        EXPECT_EQ(dia, c.dia);
        EXPECT_EQ(mes, c.mes);
    }
}

TEST(Meteo, FicheroDeTexto) {
    escribir(rutaTmp("ano.met"), anoTexto(8760));
    Meteo m;
    m.leer(rutaTmp("ano.met"));
    m.calcularMensuales();
    EXPECT_NEAR(m.dameTemperaturasMensuales()[0], 10.0, 1e-5);
    EXPECT_NEAR(m.dameTemperaturasMensuales()[6], 20.0, 1e-5);
    EXPECT_NEAR(m.dameTemperaturaAnual(), (10.0 * 744 + 20.0 * (8760 - 744)) / 8760.0, 1e-4);
    CorrienteAire a;
    a.pont_w(20.0f, 0.008f, 101325.0f);
    EXPECT_NEAR(m.dameHumedadesMensuales()[6], a.dame("hr"), 1e-3);
}

// A text file of a shorter run (the design days of a peak-load run) covers that run:
// its hours are read and the rest of the year repeats its last hour; one hour short of
// the run ends it with exit code 3.
TEST(Meteo, FicheroDeTextoDeUnCalculoCorto) {
    escribir(rutaTmp("extremo.met"), anoTexto(4032));   // January at 10, later at 20
    Meteo m;
    m.leer(rutaTmp("extremo.met"), 4032);
    m.calcularMensuales();
    EXPECT_NEAR(m.dameTemperaturasMensuales()[0], 10.0, 1e-5);
    EXPECT_NEAR(m.dameTemperaturasMensuales()[11], 20.0, 1e-5);
    EXPECT_FLOAT_EQ(m.dameSeco()[8759], 20.0f);
    escribir(rutaTmp("extremo_corto.met"), anoTexto(4031));
    try {
        Meteo().leer(rutaTmp("extremo_corto.met"), 4032);
        ADD_FAILURE() << "aceptado";
    } catch (const FinCalculo& e) {
        EXPECT_EQ(e.dameCodigo(), 3);
        EXPECT_NE(std::string(e.what()).find("tiene 4031 horas, faltan 1"), std::string::npos) << e.what();
    }
}

// Missing, short or garbage files, and a packed file whose extension is not exactly
// ".bin" (read as text), end the run with exit code 3.
TEST(Meteo, FicherosQueNoSirven) {
    anoEmpaquetado().escribir(rutaTmp("mayusculas.BIN"));
    escribir(rutaTmp("corto.met"), anoTexto(8759));
    std::string basura = anoTexto(8760);
    basura.replace(basura.find("\n1 1 1 ") + 1, 6, "x y z ");
    escribir(rutaTmp("basura.met"), basura);
    escribir(rutaTmp("corto.bin"), std::string(6208 * 3, '\0'));
    escribir(rutaTmp("vacio.met"), "");
    const char* ficheros[] = {"noexiste.bin", "noexiste.met", "mayusculas.BIN", "corto.met", "basura.met",
                              "corto.bin", "vacio.met", "sinpunto"};
    for (const char* f : ficheros) {
        SCOPED_TRACE(f);
        EXPECT_EQ(codigoAlLeer(rutaTmp(f)), 3);
    }
}

TEST(ConversionesClima, Unidades) {
    struct Caso { const char* nombre; float valor, esperado; double tolerancia; };
    const Caso casos[] = {
        {"32 F", ConversionesClima::celsius(32.0f), 0.0f, 1e-6},
        {"212 F", ConversionesClima::celsius(212.0f), 100.0f, 1e-4},
        {"-40 F", ConversionesClima::celsius(-40.0f), -40.0f, 1e-5},
        {"29.92 inHg", ConversionesClima::pascales(29.92f), 101325.0f, 5.0},
        {"100 Btu", ConversionesClima::irradiancia(100.0f), 315.459f, 1e-2},
        {"10 nudos", ConversionesClima::vientoMetrosSegundo(10.0f), 5.1444f, 1e-5},
        {"sector 4", ConversionesClima::direccionGrados(4.0f), 90.0f, 0.0},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        EXPECT_NEAR(c.valor, c.esperado, c.tolerancia);
    }
    float directa, difusa;
    ConversionesClima::radiacionHorizontal(800.0f, 600.0f, 60.0f, directa, difusa);
    EXPECT_NEAR(directa, 400.0, 1e-3);
    EXPECT_NEAR(difusa, 200.0, 1e-3);
    ConversionesClima::radiacionHorizontal(800.0f, 300.0f, 0.0f, directa, difusa);
    EXPECT_FLOAT_EQ(difusa, 0.0f);
}

// Hand computations of the Clark-Allen sky emissivity with the cloud correction.
TEST(ConversionesClima, TemperaturaDeCielo) {
    // 20 degC, dew point 10, five tenths: e_clear = 0.787 + 0.764 ln(283.15/273.15) =
    // 0.814470, factor 1.0595, e = 0.862931, T = 293.15 e^0.25 - 273.15.
    EXPECT_NEAR(ConversionesClima::temperaturaCielo(20.0f, 10.0f, 5.0f), 9.3926, 1e-3);
    EXPECT_NEAR(ConversionesClima::temperaturaCielo(-5.0f, -12.0f, 0.0f), -23.3860, 1e-3);
    // Overcast sky (ten tenths) is warmer than a clear one.
    EXPECT_GT(ConversionesClima::temperaturaCielo(10.0f, 5.0f, 10.0f), ConversionesClima::temperaturaCielo(10.0f, 5.0f, 0.0f));
}

// An hour of the packed file in SI units: every conversion and the derived values.
TEST(ConversionesClima, HoraDelFicheroEmpaquetado) {
    F f;
    F::Hora& h = f.horas[4000];
    h[F::seco] = 77.0f;      // 25 degC
    h[F::humedo] = 68.0f;    // 20 degC
    h[F::presion] = 29.9f;
    h[F::directa] = 200.0f;
    h[F::total] = 150.0f;
    h[F::nubes] = 4.0f;
    h[F::viento] = 10.0f;
    h[F::direccion] = 8.0f;
    f.escribir(rutaTmp("hora.bin"));
    const AnoClimatico a = AnoClimatico::leer(rutaTmp("hora.bin"));
    EstadosAire estados;
    const HoraClima c = ConversionesClima::convertir(a, 4000, 60.0f, estados);
    EXPECT_NEAR(c.seco, 25.0, 1e-5);
    EXPECT_NEAR(c.humedo, 20.0, 1e-5);
    EXPECT_NEAR(c.presion, 29.9 * 3386.38815789, 0.1);
    CorrienteAire aire;
    aire.pont_th(25.0f, 20.0f, c.presion);
    EXPECT_FLOAT_EQ(c.humedad, aire.w);
    EXPECT_FLOAT_EQ(c.humedadRelativa, aire.dame("hr"));
    EXPECT_NEAR(CorrienteAire::psat(c.rocio), aire.dame("pv"), 1.0);
    EXPECT_NEAR(c.directaHorizontal, 200.0 * 3.15459 * 0.5, 0.05);
    EXPECT_NEAR(c.difusaHorizontal, 150.0 * 3.15459 - c.directaHorizontal, 0.05);
    EXPECT_NEAR(c.viento, 5.1444, 1e-4);
    EXPECT_FLOAT_EQ(c.direccion, 180.0f);
    EXPECT_FLOAT_EQ(c.cielo, ConversionesClima::temperaturaCielo(c.seco, c.rocio, 4.0f));
}

// Hours that share a moist-air state take it from the ones before; hours that differ in any
// one reading (dry bulb, wet bulb or pressure) get their own, bit for bit as computed alone.
TEST(ConversionesClima, EstadosAireRepetidos) {
    struct Lectura { float seco, humedo, presion; };
    const Lectura lecturas[] = {{77.0f, 68.0f, 29.9f}, {77.0f, 68.0f, 29.9f}, {78.0f, 68.0f, 29.9f},
                                {77.0f, 67.0f, 29.9f}, {77.0f, 68.0f, 28.0f}, {77.0f, 68.0f, 29.9f}};
    F f;
    for (size_t i = 0; i < std::size(lecturas); ++i) {
        F::Hora& h = f.horas[i];
        h[F::seco] = lecturas[i].seco;
        h[F::humedo] = lecturas[i].humedo;
        h[F::presion] = lecturas[i].presion;
    }
    f.escribir(rutaTmp("estados.bin"));
    const AnoClimatico a = AnoClimatico::leer(rutaTmp("estados.bin"));
    EstadosAire estados;
    for (int i = 0; i < int(std::size(lecturas)); ++i) {
        SCOPED_TRACE(i);
        EstadosAire propios;
        const HoraClima solo = ConversionesClima::convertir(a, i, 60.0f, propios);
        const HoraClima compartido = ConversionesClima::convertir(a, i, 60.0f, estados);
        EXPECT_EQ(std::memcmp(&solo, &compartido, sizeof solo), 0);
    }
    const HoraClima base = ConversionesClima::convertir(a, 0, 60.0f, estados);
    for (int i : {2, 3, 4}) {
        SCOPED_TRACE(i);
        const HoraClima otra = ConversionesClima::convertir(a, i, 60.0f, estados);
        EXPECT_NE(otra.humedadRelativa, base.humedadRelativa);
        EXPECT_NE(otra.humedad, base.humedad);
    }
}

}  // namespace holva
