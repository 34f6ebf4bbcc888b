#include "engine/exterior/ConversionesClima.h"
#include "engine/exterior/Excitacion.h"

#include "climate/Meteorologia.h"
#include "climate/possol.h"
#include "engine/nucleo/AnoClimatico.h"
#include "engine/nucleo/FicheroClimaEmpaquetado.h"
#include "engine/nucleo/FinCalculo.h"
#include "engine/numerico/CorrienteAire.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <fstream>

using namespace holva;

namespace {

std::string rutaTmp(const std::string& nombre) { return std::string(ZENDA_TEST_TMP) + "/" + nombre; }

// A packed year of constant weather at latitude 40.4, longitude 3.7 west, on the clock of
// the meridian 15 east (time zone -1, west positive) as the shipped Spanish files.
std::string climaEmpaquetado() {
    FicheroClimaEmpaquetado f;
    f.estacion.latitud = 40.4f;
    f.estacion.longitud = 3.7f;
    f.estacion.husoHorario = -1;
    f.horas.assign(FicheroClimaEmpaquetado::horasAno, FicheroClimaEmpaquetado::Hora{});
    for (auto& h : f.horas) {
        h[FicheroClimaEmpaquetado::seco] = 68;
        h[FicheroClimaEmpaquetado::humedo] = 59;
        h[FicheroClimaEmpaquetado::presion] = 29.9f;
        h[FicheroClimaEmpaquetado::nubes] = 5;
        h[FicheroClimaEmpaquetado::total] = 150;
        h[FicheroClimaEmpaquetado::directa] = 100;
        h[FicheroClimaEmpaquetado::viento] = 10;
        h[FicheroClimaEmpaquetado::direccion] = 4;
        h[FicheroClimaEmpaquetado::humedad] = 0.008f;
        h[FicheroClimaEmpaquetado::densidad] = 0.075f;
        h[FicheroClimaEmpaquetado::entalpia] = 25.0f;
    }
    const std::string ruta = rutaTmp("excitacion.bin");
    f.escribir(ruta);
    return ruta;
}

// A text year whose dry bulb is the line number and whose sun rises at line 5 (PUNTA reads
// the lines by count).
std::string climaTexto() {
    const std::string ruta = rutaTmp("excitacion.met");
    std::ofstream f(ruta);
    f << "prueba\n40.4 -3.7 650\n";
    int r = 0;
    for (int m = 1; m <= 12; ++m)
        for (int d = 1; d <= diasDelMes(m); ++d)
            for (int h = 1; h <= 24; ++h, ++r) {
                const float az = r < 5 ? 0.0f : -100.0f + 10.0f * float(r - 5);
                const float cen = r < 5 ? 90.0f : 90.0f - 5.0f * float(r - 4);
                f << m << ' ' << d << ' ' << h << ' ' << r << " -3 100 50 0.003 0 2 90 " << az << ' '
                  << std::max(0.0f, cen) << " 0\n";
            }
    return ruta;
}

// Clock hours from `primeraHora` on, the site on its reference meridian, every hour active.
Excitacion::PeriodoClima periodoEnHoraOficial(int primeraHora, int horas) {
    Excitacion::PeriodoClima p;
    p.primeraHora = primeraHora;
    p.ultimaHora = primeraHora + horas - 1;
    p.longitudReferencia = -3.7f;
    p.esHoraInactiva = [](int) { return false; };
    return p;
}

// The equation of time of day n of the year, minutes.
double ecuacionDelTiempo(int n) {
    const double b = (n - 1) * 360.0 / 365.0 * 3.141592654 / 180.0;
    return 229.2 * (0.000075 + 0.001868 * std::cos(b) - 0.032077 * std::sin(b) - 0.014615 * std::cos(2 * b) -
                    0.04089 * std::sin(2 * b));
}

}  // namespace

// The packed year in SI units, with the sun of each hour's solar time.
TEST(ExcitacionClima, Empaquetado) {
    const std::string ruta = climaEmpaquetado();
    const AnoClimatico ano = AnoClimatico::leer(ruta);
    Excitacion e(ruta);
    Excitacion::PeriodoClima p;
    p.primeraHora = 4000;
    p.ultimaHora = 4047;
    p.esHoraInactiva = [](int) { return false; };
    e.leerClima(p);
    const SeriesClima& c = e.dameClima();
    ASSERT_EQ(c.dameNumeroHoras(), 48);
    EXPECT_FLOAT_EQ(e.dameLongitud(), -3.7f);   // east positive beside a reference of -30 or more
    EXPECT_EQ(e.dameAltitud(), 0.0f);
    CorrienteAire aire;
    aire.pont_th(20.0f, 15.0f, ConversionesClima::pascales(ano.presion[4000]));
    const float global = ConversionesClima::irradiancia(ano.total[4000]);
    possol sol = possol::delMotor();
    int noches = 0;
    for (int i = 0; i < 48; ++i) {
        SCOPED_TRACE(i);
        EXPECT_NEAR(c.tSeca[size_t(i)], 20.0f, 1e-4);
        EXPECT_NEAR(c.humedadAbs[size_t(i)], aire.dame("w"), 1e-6);
        EXPECT_NEAR(c.tCielo[size_t(i)], ConversionesClima::temperaturaCielo(20.0f, aire.dame("tr"), 5.0f), 1e-4);
        EXPECT_NEAR(c.velViento[size_t(i)], 5.1444f, 1e-4);
        EXPECT_FLOAT_EQ(c.dirViento[size_t(i)], 90.0f);
        const double cenit = c.cenitSol[size_t(i)];
        EXPECT_NEAR(c.radDirectaHor[size_t(i)],
                    ConversionesClima::irradiancia(100) * std::cos(cenit * 3.141592654 / 180.0), 1e-2);
        EXPECT_NEAR(c.radDirectaHor[size_t(i)] + c.radDifusaHor[size_t(i)], global, 1e-2);
        noches += cenit >= 90.0;
    }
    EXPECT_GT(noches, 10);
    // Hour 4000 is 17 June, 17:00 clock time: solar time 17 - 18.7/15 + E/60 (E about -0.7 min).
    float az, alt, cen;
    const double solar = 17.0 + (-3.7 - 15.0) / 15.0 - 0.7 / 60.0;
    sol.alturaAzimutSol(40.4f, 6, 17, float(solar), az, alt, cen);
    EXPECT_NEAR(c.azimutSol[0], az, 0.3);
    EXPECT_NEAR(c.cenitSol[0], cen, 0.3);

    // A reference longitude west of -30 keeps the file's sign; the sun still follows the
    // file's own clock.
    p.longitudReferencia = -60.0f;
    e.leerClima(p);
    EXPECT_FLOAT_EQ(e.dameLongitud(), 3.7f);
    EXPECT_NEAR(e.dameClima().azimutSol[0], az, 0.3);
    EXPECT_NEAR(e.dameClima().cenitSol[0], cen, 0.3);
}

// Text lines resampled to clock hours; PUNTA takes each line's time as its count. Near
// sunrise the azimuth and zenith come from the next pair of lines, both with the sun up.
TEST(ExcitacionClima, TextoPunta) {
    Excitacion e(climaTexto());
    Excitacion::PeriodoClima p;
    p.primeraHora = 0;
    p.ultimaHora = 23;
    p.programa = "PUNTA";
    e.leerClima(p);
    const SeriesClima& c = e.dameClima();
    ASSERT_EQ(c.dameNumeroHoras(), 24);
    EXPECT_FLOAT_EQ(e.dameAltitud(), 650.0f);
    for (int i = 0; i < 22; ++i) EXPECT_FLOAT_EQ(c.tSeca[size_t(i)], float(i)) << i;
    EXPECT_FLOAT_EQ(c.azimutSol[4], -110.0f);
    EXPECT_FLOAT_EQ(c.cenitSol[4], 90.0f);
    EXPECT_FLOAT_EQ(c.azimutSol[8], -70.0f);
    EXPECT_FLOAT_EQ(c.radDirectaHor[8], 100.0f);
    EXPECT_FLOAT_EQ(c.humedadAbs[8], 0.003f);
}

// A peak-load run reads a design-day file of exactly its hours (two blocks of 12 months x
// 7 days x 24 hours, the months' days numbered 1 to 7) by line count; one line short is
// refused, naming the hours missing.
TEST(ExcitacionClima, TextoPuntaDeDiasDeDiseno) {
    const std::string ruta = rutaTmp("Extremo.ext");
    auto escribir = [&](int lineas) {
        std::ofstream f(ruta);
        f << "Dia extremo\n40.4 -3.7 -15\n";
        for (int r = 0; r < lineas; ++r)
            f << (r / 168) % 12 + 1 << ' ' << (r / 24) % 7 + 1 << ' ' << r % 24 + 1 << ' ' << r
              << " -3 0 0 0.003 0 0 0 0 90 0 \n";
    };
    Excitacion::PeriodoClima p;
    p.primeraHora = 0;
    p.ultimaHora = 4031;
    p.programa = "PUNTA";
    escribir(4032);
    Excitacion e(ruta);
    e.leerClima(p);
    const SeriesClima& c = e.dameClima();
    ASSERT_EQ(c.dameNumeroHoras(), 4032);
    for (int i : {0, 1, 167, 168, 2016, 4030}) EXPECT_FLOAT_EQ(c.tSeca[size_t(i)], float(i)) << i;
    escribir(4031);
    try {
        Excitacion(ruta).leerClima(p);
        ADD_FAILURE() << "aceptado";
    } catch (const FinCalculo& f) {
        EXPECT_NE(std::string(f.what()).find("no cubre las 4032 horas del c\xE1lculo: tiene 4031 horas, faltan 1"),
                  std::string::npos)
            << f.what();
    }
}

// Clock hours: with the site on its reference meridian and no summer offset, line r of
// the day n stands at 24 (n - 1) + hour - E/60 + 1, E the equation of time in minutes.
TEST(ExcitacionClima, TextoHoraOficial) {
    Excitacion e(climaTexto());
    const Excitacion::PeriodoClima p = periodoEnHoraOficial(24 * 100, 48);
    e.leerClima(p);
    const SeriesClima& c = e.dameClima();
    for (int i = 2; i < 46; ++i) {
        SCOPED_TRACE(i);
        const double E = ecuacionDelTiempo((p.primeraHora + i) / 24 + 1);
        // the value at clock x = y + 1 on a line whose time is its number + 2 - E/60
        EXPECT_NEAR(c.tSeca[size_t(i)], p.primeraHora + i - 1 + E / 60.0, 0.02);
    }
}

// Between a sunlit line and a sun-down one (azimuth 0 before sunrise, 180 after sunset) the
// sun's azimuth is carried on from the two nearest sunlit lines instead of swinging
// towards the sun-down value: over the day it follows one straight line in clock time.
TEST(ExcitacionClima, TextoAzimutEnLaSalidaYLaPuesta) {
    const std::string ruta = rutaTmp("excitacion_ocaso.met");
    {
        std::ofstream f(ruta);
        f << "prueba\n40.4 -3.7 650\n";
        for (int m = 1; m <= 12; ++m)
            for (int d = 1; d <= diasDelMes(m); ++d)
                for (int h = 1; h <= 24; ++h) {
                    const float az = h < 7 ? 0.0f : h > 18 ? 180.0f : 15.0f * float(h - 12);
                    f << m << ' ' << d << ' ' << h << " 10 -3 100 50 0.008 0 2 90 " << az << " 40 0\n";
                }
    }
    Excitacion e(ruta);
    e.leerClima(periodoEnHoraOficial(24 * 100, 24));
    const SeriesClima& c = e.dameClima();
    const double E = ecuacionDelTiempo(101);
    // Line h of the day stands at clock h + 1 - E/60 of the period and hour i is read at
    // i + 1, so hour i falls on line i + E/60 (E is about -1 min: just before line i).
    ASSERT_LT(E, 0.0);
    for (int i = 7; i <= 19; ++i) {   // from between lines 6 and 7 to between lines 18 and 19
        SCOPED_TRACE(i);
        const double linea = i + E / 60.0;
        EXPECT_NEAR(c.azimutSol[size_t(i)], 15.0 * (linea - 12), 0.05);
    }
}

// Files that cannot give the period end the run.
TEST(ExcitacionClima, Errores) {
    Excitacion::PeriodoClima p;
    EXPECT_THROW(Excitacion(rutaTmp("no-existe.bin")).leerClima(p), FinCalculo);
    EXPECT_THROW(Excitacion(rutaTmp("no-existe.met")).leerClima(p), FinCalculo);
    const std::string corto = rutaTmp("corto.met");
    std::ofstream(corto) << "x\n40 0 0\n1 1 1 5 0 0 0 0.004 0 0 0 0 90 0\n";
    EXPECT_THROW(Excitacion(corto).leerClima(p), FinCalculo);
    p.ultimaHora = 8760;
    EXPECT_THROW(Excitacion(climaEmpaquetado()).leerClima(p), FinCalculo);
}

// The shipped packed files hold the standard time of their own time zone all year: in
// July, with every hour outside the heating season, the sun is up in every hour the file
// has sunshine, and no hour with the sun well up (10 degrees) is dark in the file, whatever
// the run's reference longitude (Chilean sites with the default 15 were 5 hours off, and
// with their own meridian west of -30 more).
TEST(ExcitacionClima, SolDeJulioConLaRadiacionDelFichero) {
    struct Caso { const char* fichero; float longitudReferencia; };
    const Caso casos[] = {{"madrid.bin", 15.0f},      {"sevilla.bin", 15.0f},       {"burgos.bin", 15.0f},
                          {"las_palmas.bin", 15.0f},  {"santiago.bin", 15.0f},      {"santiago.bin", -60.0f},
                          {"arica.bin", 15.0f},       {"punta_arenas.bin", -60.0f}, {"puerto_montt.bin", 15.0f}};
    for (const auto& caso : casos) {
        SCOPED_TRACE(std::string(caso.fichero) + " " + std::to_string(caso.longitudReferencia));
        const std::string ruta = std::string(ZENDA_METEO) + "/" + caso.fichero;
        const AnoClimatico ano = AnoClimatico::leer(ruta);
        Excitacion e(ruta);
        Excitacion::PeriodoClima p;
        p.primeraHora = 4344;   // 1 July
        p.ultimaHora = 5087;
        p.longitudReferencia = caso.longitudReferencia;
        p.esHoraInactiva = [](int) { return true; };
        e.leerClima(p);
        const SeriesClima& c = e.dameClima();
        int soleadas = 0, sinSol = 0, oscuras = 0;
        for (int i = 0; i < c.dameNumeroHoras(); ++i) {
            if (ano.total[size_t(p.primeraHora + i)] <= 0.0f) {
                if (c.cenitSol[size_t(i)] < 80.0f) ++oscuras;
                continue;
            }
            ++soleadas;
            if (c.cenitSol[size_t(i)] >= 90.0f) ++sinSol;
        }
        EXPECT_GT(soleadas, 150);
        EXPECT_EQ(sinSol, 0);
        EXPECT_EQ(oscuras, 0);
    }
}
