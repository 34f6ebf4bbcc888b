// The installed climate data: localities files read by the system's own reader, weather
// files read by the engine's reader and held against the normals they come from, the
// design-day statistics, and the generator giving back exactly the shipped bytes.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include "climate/Ciudad.h"
#include "platform/Texto1252.h"
#include "tools/clima/DatosClima.h"
#include "climate/DiasExtremos.h"
#include "common/Directorios.h"
#include "tools/clima/EstadisticasClima.h"
#include "engine/nucleo/FicheroClimaEmpaquetado.h"
#include "tools/clima/GeneradorClima.h"
#include "tools/clima/NormalesClima.h"
#include "platform/ContextoProceso.h"
#include "platform/FicheroTexto.h"
#include "platform/PuertoUI.h"
#include "platform/PuertoUIGuion.h"
#include "platform/PuertoUIInstalado.h"

using holva::FicheroClimaEmpaquetado;

namespace {

const int diasMes[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

std::string meteo(const std::string& nombre) { return std::string(ZENDA_DATOS) + "/Meteo/" + nombre; }

const NormalesClima& normales() {
    static const NormalesClima tabla = NormalesClima::leer(ZENDA_NORMALES);
    return tabla;
}

// Sun for the checks, with its own formulas (Spencer's declination and equation of
// time), so that they do not lean on the generator's.
struct SolIndependiente {
    static double declinacion(int n) {
        double g = 2 * M_PI * (n - 1) / 365.0;
        return 0.006918 - 0.399912 * std::cos(g) + 0.070257 * std::sin(g) - 0.006758 * std::cos(2 * g) +
               0.000907 * std::sin(2 * g) - 0.002697 * std::cos(3 * g) + 0.00148 * std::sin(3 * g);
    }
    static double ecuacion(int n) {   // hours
        double g = 2 * M_PI * (n - 1) / 365.0;
        return 229.18 / 60.0 *
               (0.000075 + 0.001868 * std::cos(g) - 0.032077 * std::sin(g) - 0.014615 * std::cos(2 * g) -
                0.040849 * std::sin(2 * g));
    }
    // Highest sine of the sun's height over the clock interval [h - 0.5, h + 0.5].
    static double alturaMaxima(double lat, double lonEste, double meridiano, int n, int h) {
        double d = declinacion(n), f = lat * M_PI / 180, mejor = -2;
        for (int k = 0; k <= 60; ++k) {
            double reloj = h - 0.5 + k / 60.0;
            double solar = reloj + (lonEste - meridiano) / 15.0 + ecuacion(n);
            double w = (solar - 12) * 15 * M_PI / 180;
            mejor = std::max(mejor, std::sin(f) * std::sin(d) + std::cos(f) * std::cos(d) * std::cos(w));
        }
        return mejor;
    }
    static double extraterrestre(int n) {   // W/m2, normal incidence
        double g = 2 * M_PI * (n - 1) / 365.0;
        return 1361.0 * (1.00011 + 0.034221 * std::cos(g) + 0.00128 * std::sin(g) + 0.000719 * std::cos(2 * g) +
                         0.000077 * std::sin(2 * g));
    }
};

// Saturation humidity ratio with the design-day file's Goff-Gratch pressure (inHg).
double humedadSaturacion(double t, double presionInHg) {
    double ps = DiasExtremos::presionSaturacion(float(t));
    return 0.62198 * ps / (presionInHg - ps);
}

struct Fichero {
    std::string nombre;
    const SitioClima* sitio;
};

std::vector<Fichero> ficherosClima() {
    std::vector<Fichero> lista;
    for (const SitioClima& s : normales().dameSitios()) lista.push_back({s.fichero + ".bin", &s});
    for (const auto& [zona, fichero] : NormalesClima::zonasRepresentativas())
        lista.push_back({"zona" + zona + ".bin", normales().buscar(fichero)});
    return lista;
}

}  // namespace

// The table holds every provincial capital, the zone representatives and the Chilean sites.
TEST(NormalesClima, TablaCompleta) {
    int espana = 0, chile = 0;
    std::set<std::string> zonas;
    for (const SitioClima& s : normales().dameSitios()) {
        (s.esEspana() ? espana : chile)++;
        if (s.esEspana()) zonas.insert(s.zona);
    }
    EXPECT_EQ(espana, 52);
    EXPECT_EQ(chile, 10);
    EXPECT_EQ(zonas.size(), 12u);
    for (const auto& [zona, fichero] : NormalesClima::zonasRepresentativas()) {
        SCOPED_TRACE(zona);
        const SitioClima* s = normales().buscar(fichero);
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(s->zona, zona);
    }
}

// A broken table is refused with the line that does not read.
TEST(NormalesClima, TablaRotaSeRechaza) {
    const std::string cabecera = "SITIO; x; X; P; D3; 40; -3; 600; 15; INTERIOR; 2; ES\n";
    const std::string fila = " 1 2 3 4 5 6 7 8 9 10 11 12\n";
    const std::string bien = cabecera + "TMAX" + fila + "TMIN" + fila + "HR" + fila + "H" + fila;
    struct Caso { const char* que; std::string texto; bool vale; };
    const Caso casos[] = {
        {"correcta", bien, true},
        {"falta una fila", cabecera + "TMAX" + fila + "TMIN" + fila + "HR" + fila, false},
        {"once valores", cabecera + "TMAX 1 2 3 4 5 6 7 8 9 10 11\n", false},
        {"texto por numero", cabecera + "TMAX 1 2 3 4 5 6 7 8 9 10 11 x\n", false},
        {"campo de costa", "SITIO; x; X; P; D3; 40; -3; 600; 15; PLAYA; 2; ES\n", false},
        {"humedad imposible", cabecera + "TMAX" + fila + "TMIN" + fila + "HR 1 2 3 4 5 6 7 8 9 10 11 120\n" + "H" + fila, false},
        {"linea extrana", "OTRA 1 2\n", false},
        {"sitio repetido", bien + bien, false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.que);
        std::string ruta = std::string(ZENDA_TEST_TMP) + "/normales.txt";
        std::ofstream(ruta, std::ios::binary) << c.texto;
        if (c.vale) EXPECT_EQ(NormalesClima::leer(ruta).dameSitios().size(), 1u);
        else EXPECT_THROW(NormalesClima::leer(ruta), ErrorNormales);
    }
}

// Each fault of the table is told with its line, in the words the user sees.
TEST(NormalesClima, MensajesDeLaTablaRota) {
    const std::string cabecera = "SITIO; x; X; P; D3; 40; -3; 600; 15; INTERIOR; 2; ES\n";
    const std::string fila = " 1 2 3 4 5 6 7 8 9 10 11 12\n";
    const std::string filas = "TMAX" + fila + "TMIN" + fila + "HR" + fila + "H" + fila;
    struct Caso { std::string texto; std::string mensaje; };
    const Caso casos[] = {
        {cabecera + "TMAX" + fila + cabecera, "normales: sitio incompleto antes de la l\xEDnea 3"},
        {"# nota\n\nSITIO; x; X; P; D3; 40\n", "normales: la l\xEDnea 3 no tiene 11 campos"},
        {"SITIO; x; X; P; D3; 4o; -3; 600; 15; INTERIOR; 2; ES\n", "normales: '4o' no es un n\xFAmero en la l\xEDnea 1"},
        {"SITIO; x; X; P; D3; 40; -3; 600; 15; PLAYA; 2; ES\n", "normales: COSTA o INTERIOR en la l\xEDnea 1"},
        {cabecera + filas + cabecera, "normales: sitio repetido x"},
        {"TMAX" + fila, "normales: l\xEDnea 1 no esperada"},
        {cabecera + "PRESION" + fila, "normales: l\xEDnea 2 no esperada"},
        {cabecera + "TMAX 1 2 3 4 5 6 7 8 9 10 11 12 13\n", "normales: m\xE1s de 12 valores en la l\xEDnea 2"},
        {cabecera + "TMIN 1 2\n", "normales: faltan valores en la l\xEDnea 2"},
        {cabecera + "TMAX" + fila + "TMIN" + fila, "normales: el \xFAltimo sitio est\xE1 incompleto"},
        {cabecera + "TMAX" + fila + "TMIN" + fila + "HR" + fila + "H 1 2 3 4 5 6 7 8 9 10 11 0\n",
         "normales: valores imposibles en x"},
    };
    const std::string ruta = std::string(ZENDA_TEST_TMP) + "/normales_rotas.txt";
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.mensaje);
        std::ofstream(ruta, std::ios::binary) << c.texto;
        try {
            NormalesClima::leer(ruta);
            ADD_FAILURE() << "read";
        } catch (const ErrorNormales& e) {
            EXPECT_EQ(std::string(e.what()), c.mensaje);
        }
    }
}

// Every localities file reads whole with the system's reader, and each locality names a
// weather file that is installed, with the zone and place of the table.
TEST(DatosClima, LocalidadesInstaladasSeLeen) {
    struct Caso { const char* fichero; Ciudad::Formato formato; int localidades; bool espana; };
    const Caso casos[] = {
        {"Localidades", Ciudad::Formato::localidades, 64, true},
        {"LocalChile", Ciudad::Formato::localChile, 10, false},
        {"LocalidadesCC", Ciudad::Formato::localidadesCC, 52, true},
        {"LocalidadesKo", Ciudad::Formato::localidadesKo, 52, true},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.fichero);
        Ciudad ciudad;
        ASSERT_TRUE(ciudad.leerFichero(meteo(c.fichero), c.formato));
        EXPECT_TRUE(ciudad.dameErrores().empty()) << ciudad.dameErrores().front();
        EXPECT_EQ(ciudad.numeroLocalidades(), c.localidades);
        std::vector<std::string> nombres;
        ciudad.listarLocalidades(nombres);
        for (const std::string& nombre : nombres) {
            SCOPED_TRACE(nombre);
            ciudad.ponTexto("Ciudad", nombre);
            std::string fichero;
            ciudad.dameTexto("Fichero", fichero);
            EXPECT_TRUE(std::filesystem::exists(meteo(fichero)));
            std::string base = fichero.substr(0, fichero.size() - 4);
            const SitioClima* s = normales().buscar(base);
            if (base.rfind("zona", 0) == 0) {
                for (const auto& [zona, rep] : NormalesClima::zonasRepresentativas())
                    if ("zona" + zona == base) s = normales().buscar(rep);
            }
            ASSERT_NE(s, nullptr);
            EXPECT_EQ(s->esEspana(), c.espana);
            float lat = 0;
            ciudad.dameReal("Latitud", lat);
            EXPECT_NEAR(lat, s->latitud, 0.006);
            if (c.formato == Ciudad::Formato::localidades || c.formato == Ciudad::Formato::localChile ||
                c.formato == Ciudad::Formato::localidadesCC) {
                std::string zona;
                ciudad.dameTexto("Zona", zona);
                EXPECT_EQ(zona, s->zona);
            }
        }
    }
}

// The 20-field file: zone pseudo-localities stay out of "-- Todas --", every capital is
// in, heating months of a cold capital and the figures the rating reads are there.
TEST(DatosClima, LocalidadesDelCodigo) {
    Ciudad ciudad;
    ASSERT_TRUE(ciudad.leerFichero(meteo("Localidades"), Ciudad::Formato::localidades));
    std::vector<std::string> todas, zonaD3;
    ciudad.listarLocalidadesFiltradas("Zonas", "-- Todas --", todas);
    ciudad.listarLocalidadesFiltradas("Zonas", "D3", zonaD3);
    EXPECT_EQ(todas.size(), 52u);
    EXPECT_EQ(zonaD3, (std::vector<std::string>{"Albacete", "Ciudad Real", "Guadalajara", "Lleida", "Madrid",
                                                "Zaragoza", "D3_Localidad"}));
    struct Caso { const char* nombre; const char* calefaccion; int zonaSolar; bool peninsular; };
    const Caso casos[] = {
        {"Burgos", "111110000111", 2, true},
        {"Sevilla", "110000000001", 4, true},
        {"Santa Cruz de Tenerife", "000000000000", 5, false},
        {"Palma", "111000000001", 3, false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        ciudad.ponTexto("Ciudad", c.nombre);
        float meses[12];
        ciudad.dameMeses("Meses calefacci\xF3n", meses);
        std::string flags;
        for (float m : meses) flags += m > 0.5f ? '1' : '0';
        EXPECT_EQ(flags, c.calefaccion);
        int zona = 0;
        ciudad.dameEntero("Zona clim\xE1tica", zona);
        EXPECT_EQ(zona, c.zonaSolar);
        EXPECT_EQ(ciudad.esPeninsular(), c.peninsular);
        float t = 0, dem = 0;
        ciudad.dameReal("Temperatura media", t);
        ciudad.dameReal("demCalUni", dem);
        EXPECT_GT(t, 5.0f);
        EXPECT_GE(dem, 0.0f);
    }
}

// Every weather file, read by the engine's reader, keeps the normals and the physics:
// monthly means within 0.5 K, monthly irradiation within 5 %, no sun at night, no
// direct beam above the extraterrestrial, no humidity above saturation.
TEST(DatosClima, FicherosClimaCumplenNormales) {
    const auto lista = ficherosClima();
    EXPECT_EQ(lista.size(), 74u);
    for (const Fichero& f : lista) {
        SCOPED_TRACE(f.nombre);
        ASSERT_NE(f.sitio, nullptr);
        const SitioClima& s = *f.sitio;
        FicheroClimaEmpaquetado clima = FicheroClimaEmpaquetado::leer(meteo(f.nombre));
        EXPECT_FLOAT_EQ(clima.estacion.latitud, float(s.latitud));
        EXPECT_FLOAT_EQ(clima.estacion.longitud, float(-s.longitud));
        EstadisticasClima e = EstadisticasClima::calcular(clima);
        for (int m = 0; m < 12; ++m) {
            SCOPED_TRACE(m + 1);
            EXPECT_NEAR(e.media[m], s.tmedia(m), 0.5);
            double h = e.globalDiaria[m] / 1000.0;   // MJ/m2
            EXPECT_NEAR(h, s.h[m], 0.05 * s.h[m]);
        }
        int noche = 0, sobreExtraterrestre = 0, saturadas = 0, humedoMayor = 0;
        for (int i = 0; i < FicheroClimaEmpaquetado::horasAno; ++i) {
            int mes, dia, hora;
            FicheroClimaEmpaquetado::calendario(i, mes, dia, hora);
            const auto& v = clima.horas[i];
            int n = i / 24 + 1;
            double g = EstadisticasClima::global(v), dn = EstadisticasClima::directa(v);
            if ((g > 0 || dn > 0) && SolIndependiente::alturaMaxima(s.latitud, s.longitud, s.meridiano, n, hora) < -0.02)
                ++noche;
            if (dn > SolIndependiente::extraterrestre(n)) ++sobreExtraterrestre;
            double t = EstadisticasClima::seca(v);
            double w = v[FicheroClimaEmpaquetado::humedad];
            if (w > humedadSaturacion(t, v[FicheroClimaEmpaquetado::presion]) + 1e-4) ++saturadas;
            if (v[FicheroClimaEmpaquetado::humedo] > v[FicheroClimaEmpaquetado::seco]) ++humedoMayor;
        }
        EXPECT_EQ(noche, 0);
        EXPECT_EQ(sobreExtraterrestre, 0);
        EXPECT_EQ(saturadas, 0);
        EXPECT_EQ(humedoMayor, 0);
    }
}

// Monthly mean temperatures of the sites checked against their stations' published
// 1981-2010 normals (Burgos airport, Bilbao airport, Santiago Quinta Normal).
TEST(NormalesClima, SitiosContrastadosConNormalesPublicas) {
    struct Caso { const char* fichero; int mes; double media; };
    const Caso casos[] = {
        {"burgos", 1, 3.1},  {"burgos", 2, 4.1},  {"burgos", 3, 7.0},    {"burgos", 12, 3.9},
        {"bilbao", 7, 20.0}, {"bilbao", 8, 20.4}, {"santiago", 1, 20.2}, {"santiago", 7, 8.1},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.fichero) + " " + std::to_string(c.mes));
        const SitioClima* s = normales().buscar(c.fichero);
        ASSERT_NE(s, nullptr);
        EXPECT_NEAR(s->tmedia(c.mes - 1), c.media, 0.1);
    }
}

// Wind and humidity as station records show them: calm hours and gusty days, and air that
// stays below 97 % relative humidity (the generator's cap) at the file's own temperature.
TEST(DatosClima, VientoYHumedadComoRegistros) {
    for (const Fichero& f : ficherosClima()) {
        SCOPED_TRACE(f.nombre);
        FicheroClimaEmpaquetado clima = FicheroClimaEmpaquetado::leer(meteo(f.nombre));
        std::vector<double> viento;
        int calmas = 0, casiSaturadas = 0;
        for (const auto& v : clima.horas) {
            viento.push_back(v[FicheroClimaEmpaquetado::viento] * 0.51444);
            if (viento.back() < 0.5) ++calmas;
            double t = EstadisticasClima::seca(v);
            if (v[FicheroClimaEmpaquetado::humedad] > 0.98 * humedadSaturacion(t, v[FicheroClimaEmpaquetado::presion]) + 1e-4)
                ++casiSaturadas;
        }
        double media = 0;
        for (double x : viento) media += x;
        media /= viento.size();
        std::sort(viento.begin(), viento.end());
        double p99 = viento[size_t(0.99 * (viento.size() - 1))];
        EXPECT_NEAR(media, f.sitio->viento, 0.1 * f.sitio->viento);
        EXPECT_GT(calmas, 0.01 * viento.size());
        EXPECT_LT(calmas, 0.2 * viento.size());
        EXPECT_GT(p99 / media, 2.8);
        EXPECT_EQ(casiSaturadas, 0);
    }
}

// A zone's file is its representative city's year under the zone's name.
TEST(DatosClima, ZonasSonSuCiudadRepresentativa) {
    for (const auto& [zona, fichero] : NormalesClima::zonasRepresentativas()) {
        SCOPED_TRACE(zona);
        FicheroClimaEmpaquetado z = FicheroClimaEmpaquetado::leer(meteo("zona" + zona + ".bin"));
        FicheroClimaEmpaquetado c = FicheroClimaEmpaquetado::leer(meteo(fichero + ".bin"));
        EXPECT_EQ(z.estacion.identificador, "ZONA " + zona);
        EXPECT_TRUE(z.horas == c.horas);
    }
}

// The generator and its table are the only source of the shipped files.
TEST(DatosClima, RegenerarDaLosMismosBytes) {
    DatosClima datos(normales());
    const auto ficheros = datos.generar();
    EXPECT_EQ(ficheros.size(), 79u);
    std::uintmax_t total = 0;
    for (const auto& [nombre, bytes] : ficheros) {
        SCOPED_TRACE(nombre);
        std::string enDatos = leerFicheroBytes(std::string(ZENDA_DATOS) + "/" + nombre);
        EXPECT_TRUE(enDatos == bytes);
        total += bytes.size();
    }
    EXPECT_LT(total, 12u * 1024 * 1024);
    // A second run in the same process gives the same bytes again.
    const SitioClima* madrid = normales().buscar("madrid");
    EXPECT_TRUE(datos.clima(*madrid).aBytes() == datos.clima(*madrid).aBytes());
}

// The site and the weather file of each record name of the design-day statistics: every
// Spanish locality of "Localidades", the zone localities over their zone's file.
std::map<std::string, std::pair<const SitioClima*, std::string>> sitiosDeRegistros() {
    std::map<std::string, std::pair<const SitioClima*, std::string>> sitios;
    for (const SitioClima& s : normales().dameSitios())
        if (s.esEspana()) sitios[DatosClima::nombreGDR(s.localidad)] = {&s, s.fichero};
    for (const auto& [zona, fichero] : NormalesClima::zonasRepresentativas())
        sitios[DatosClima::nombreGDR(zona + "_Localidad")] = {normales().buscar(fichero), "zona" + zona};
    return sitios;
}

// The design-day statistics are those of the weather files: a record for every Spanish
// locality, its rows those of the weather file the locality names.
TEST(DatosClima, EstadisticasDeDiaDeProyecto) {
    std::istringstream gdr(leerFicheroTexto(std::string(ZENDA_DATOS) + "/Librerias/GDR.TXT"));
    const auto sitios = sitiosDeRegistros();
    std::set<std::string> nombres;
    std::string cabecera;
    while (std::getline(gdr, cabecera)) {
        std::istringstream c(cabecera);
        std::string nombre, tipo;
        c >> nombre >> tipo;
        SCOPED_TRACE(nombre);
        EXPECT_TRUE(nombres.insert(nombre).second) << "repetido";
        const auto sitio = sitios.find(nombre);
        ASSERT_NE(sitio, sitios.end());
        const SitioClima* s = sitio->second.first;
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(tipo, s->costa ? "COSTA" : "INTERIOR");
        EstadisticasClima e =
            EstadisticasClima::calcular(FicheroClimaEmpaquetado::leer(meteo(sitio->second.second + ".bin")));
        const std::array<double, 12>* esperado[6] = {&e.maximaMedia, &e.minimaMedia, &e.desviacionMaxima,
                                                      &e.desviacionMinima, &e.globalDiaria, &e.humedad};
        const double tolerancia[6] = {0.051, 0.051, 0.051, 0.051, 0.51, 0.0051};
        for (int f = 0; f < 6; ++f) {
            std::string linea;
            ASSERT_TRUE(std::getline(gdr, linea));
            std::istringstream l(linea);
            for (int m = 0; m < 12; ++m) {
                double v;
                ASSERT_TRUE(l >> v);
                EXPECT_NEAR(v, (*esperado[f])[m], tolerancia[f]) << "fila " << f + 1 << " mes " << m + 1;
            }
        }
        EXPECT_NEAR(e.maximaMedia[6], s->tmax[6], 1.5);
        EXPECT_NEAR(e.minimaMedia[0], s->tmin[0], 1.5);
    }
    EXPECT_EQ(nombres.size(), sitios.size());
}

// Every Spanish locality a localities file offers (the capitals, with their accents and
// blanks, and the zone localities) has its design days, made by the system's own reader
// from the installed statistics without a word to the user, and their temperatures lie
// where the public climate normals put a 99 % winter and a 1 % summer design temperature:
// between 1 and 9 K below the normal January mean minimum, and between 1 and 8 K above the
// normal July mean maximum (the spread of published design temperatures of Spanish
// capitals against their normals, e.g. Madrid about -3 and 36 C against 2.7 and 32.1 C).
TEST(DatosClima, DiasDeProyectoDeCadaLocalidadOfrecida) {
    ContextoProceso contexto;
    const std::string base = std::string(ZENDA_TEST_TMP) + "/gdr";
    std::filesystem::create_directories(base);
    std::ofstream(base + "/config.ini", std::ios::binary)
        << "MET = \"" << ZENDA_DATOS << "/Meteo/\"\nLIB = \"" << ZENDA_DATOS << "/Librerias/\"\n";
    OpcionesDirectorios o = OpcionesDirectorios::programa();
    o.carpeta = base;
    o.cambiarCarpetaActual = false;
    o.leerRegistro = false;
    o.avisarUsuario = false;
    ponOpcionesDirectorios(o);
    PuertoUIGuion guion;
    PuertoUIInstalado instalado{guion};

    // Locality -> the site whose normals it stands on.
    std::map<std::string, const SitioClima*> ofrecidas;
    struct Fichero { const char* nombre; Ciudad::Formato formato; };
    for (const Fichero& f : {Fichero{"Localidades", Ciudad::Formato::localidades},
                             Fichero{"LocalidadesCC", Ciudad::Formato::localidadesCC},
                             Fichero{"LocalidadesKo", Ciudad::Formato::localidadesKo}}) {
        Ciudad ciudad;
        ASSERT_TRUE(ciudad.leerFichero(meteo(f.nombre), f.formato)) << f.nombre;
        std::vector<std::string> lista;
        ciudad.listarLocalidades(lista);
        for (const std::string& l : lista) ofrecidas[l] = nullptr;
    }
    for (auto& [localidad, sitio] : ofrecidas) {
        for (const SitioClima& s : normales().dameSitios())
            if (s.esEspana() && s.localidad == localidad) sitio = &s;
        for (const auto& [zona, fichero] : NormalesClima::zonasRepresentativas())
            if (localidad == zona + "_Localidad") sitio = normales().buscar(fichero);
    }
    ASSERT_EQ(ofrecidas.size(), 64u);
    ASSERT_TRUE(ofrecidas.count("Zaragoza") && ofrecidas.count("A Coru\xF1" "a") &&
                ofrecidas.count("Las Palmas de Gran Canaria") && ofrecidas.count("D3_Localidad"));

    std::vector<std::string> registros;
    DiasExtremos().listarLocalidadesGDR(registros);
    EXPECT_EQ(registros.size(), 64u);
    const int cal[12] = {1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1};
    const int ref[12] = {0, 0, 0, 0, 0, 1, 1, 1, 1, 0, 0, 0};
    for (const auto& [localidad, s] : ofrecidas) {
        SCOPED_TRACE(localidad);
        ASSERT_NE(s, nullptr);
        DiasExtremos d;
        // The caller passes the project's locality in capitals.
        ASSERT_TRUE(d.generarDiasExtremos(mayusculas1252(localidad), 99, 1, cal, ref, 1, 7));
        const double invierno = d.dameTemperaturaCalefaccion(), verano = d.dameTemperaturaRefrigeracion();
        EXPECT_LE(invierno, s->tmin[0] - 1.0);
        EXPECT_GE(invierno, s->tmin[0] - 9.0);
        EXPECT_GE(verano, s->tmax[6] + 1.0);
        EXPECT_LE(verano, s->tmax[6] + 8.0);
        if (localidad == "Zaragoza") {
            // Zaragoza: about -3 C in winter and 36 C in summer.
            EXPECT_NEAR(invierno, -3.0, 2.5);
            EXPECT_NEAR(verano, 36.0, 2.5);
        }
    }
    EXPECT_EQ(guion.numeroMensajes(), 0u);
}

// The Erbs split at its joints and ends.
TEST(GeneradorClima, FraccionDifusa) {
    struct Caso { double kt, kd; };
    const Caso casos[] = {{0.0, 1.0}, {0.22, 0.9802}, {0.5, 0.6592}, {0.8, 0.1653}, {0.95, 0.165}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.kt);
        EXPECT_NEAR(GeneradorClima::fraccionDifusa(c.kt), c.kd, 2e-3);
    }
}

// The community of each capital's province, read back from the installed file as a reader
// shows it (the expected texts are written in UTF-8 here, the file holds Windows-1252).
TEST(DatosClima, ComunidadDeCadaCapital) {
    Ciudad ciudad;
    ASSERT_TRUE(ciudad.leerFichero(meteo("Localidades"), Ciudad::Formato::localidades));
    struct Caso { const char* localidad; const char* comunidad; };
    const Caso casos[] = {
        {"Sevilla", "Andaluc\u00eda"},      {"Burgos", "Castilla y Le\u00f3n"},
        {"Barcelona", "Catalu\u00f1a"},     {"Bilbao", "Pa\u00eds Vasco"},
        {"Murcia", "Regi\u00f3n de Murcia"}, {"Zaragoza", "Arag\u00f3n"},
        {"Madrid", "Comunidad de Madrid"}, {"Las Palmas de Gran Canaria", "Canarias"},
        {"Ceuta", "Ceuta"},                {"E1_Localidad", ""},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.localidad);
        ciudad.ponTexto("Ciudad", c.localidad);
        ASSERT_TRUE(ciudad.hayLocalidad());
        std::string comunidad;
        ciudad.dameTexto("Comunidad", comunidad);
        EXPECT_EQ(utf8DesdeWin1252(comunidad), c.comunidad);
    }
    // Every capital has one.
    std::vector<std::string> nombres;
    ciudad.listarLocalidades(nombres);
    for (const std::string& n : nombres) {
        if (n.find("_Localidad") != std::string::npos) continue;
        SCOPED_TRACE(n);
        ciudad.ponTexto("Ciudad", n);
        std::string comunidad;
        ciudad.dameTexto("Comunidad", comunidad);
        EXPECT_FALSE(comunidad.empty());
    }
}

// Localities show their names with their accents, in Windows-1252, in every localities file;
// a project that names a locality in the plain spelling of older files still finds it,
// with its weather file and zone; the weather files keep their stations in plain capitals.
TEST(DatosClima, NombresConSusAcentos) {
    struct Caso { const char* antiguo; const char* nombre; const char* fichero; const char* zona; };
    const Caso casos[] = {
        {"Cordoba", "C\xF3rdoba", "cordoba.bin", "B4"},   {"Avila", "\xC1vila", "avila.bin", "E1"},
        {"Leon", "Le\xF3n", "leon.bin", "E1"},            {"Almeria", "Almer\xED" "a", "almeria.bin", "A4"},
        {"A Coruna", "A Coru\xF1" "a", "la_coruna.bin", "C1"}, {"Cadiz", "C\xE1" "diz", "cadiz.bin", "A3"},
        {"CORDOBA", "C\xF3rdoba", "cordoba.bin", "B4"},   {"Logrono", "Logro\xF1o", "logrono.bin", "D2"},
    };
    for (const auto& [fichero, formato] : {std::pair{"Localidades", Ciudad::Formato::localidades},
                                           std::pair{"LocalidadesCC", Ciudad::Formato::localidadesCC}}) {
        SCOPED_TRACE(fichero);
        Ciudad ciudad;
        ASSERT_TRUE(ciudad.leerFichero(meteo(fichero), formato));
        std::vector<std::string> nombres;
        ciudad.listarLocalidades(nombres);
        for (const auto& c : casos) {
            SCOPED_TRACE(c.antiguo);
            EXPECT_NE(std::find(nombres.begin(), nombres.end(), c.nombre), nombres.end());
            EXPECT_EQ(std::find(nombres.begin(), nombres.end(), c.antiguo), nombres.end());
            const ObjetoCiudad* o = ciudad.buscarLocalidad(c.antiguo);
            ASSERT_NE(o, nullptr);
            EXPECT_EQ(o->localidad, c.nombre);
            ciudad.ponTexto("Ciudad", c.antiguo);
            ASSERT_TRUE(ciudad.hayLocalidad());
            std::string meteoLocalidad, zona;
            ciudad.dameTexto("Fichero", meteoLocalidad);
            ciudad.dameTexto("Zona", zona);
            EXPECT_EQ(meteoLocalidad, c.fichero);
            EXPECT_EQ(zona, c.zona);
        }
    }
    for (const char* chile : {"Valpara\xEDso", "Concepci\xF3n"}) {
        Ciudad ciudad;
        ASSERT_TRUE(ciudad.leerFichero(meteo("LocalChile"), Ciudad::Formato::localChile));
        EXPECT_NE(ciudad.buscarLocalidad(chile), nullptr) << chile;
        EXPECT_EQ(ciudad.buscarLocalidad(chile)->localidad, chile);
    }
    const FicheroClimaEmpaquetado clima = FicheroClimaEmpaquetado::leer(meteo("cordoba.bin"));
    EXPECT_EQ(clima.estacion.identificador.substr(0, 7), "CORDOBA");
}
