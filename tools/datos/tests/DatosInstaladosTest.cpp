// The data files of the LIB folder that the engine and the reference generator refuse
// to run without, loaded with the programs' own readers: every key a reader asks for is
// in the file (no reader default is taken silently), and the limit tables hold the
// published figures quoted in data/README.md.
#include "engine/nucleo/FinCalculo.h"
#include "engine/nucleo/LectorMotor.h"
#include "engine/nucleo/ValoresPorDefecto.h"
#include "refgen/Tablas.h"

#include "climate/Defectos.h"
#include "common/LeerBDL.h"
#include "platform/LocaleC.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

using holva::FinCalculo;
using holva::LectorMotor;
using holva::ValoresPorDefecto;

namespace {

std::string ruta(const std::string& nombre) { return std::string(ZENDA_DATOS_LIB) + "/" + nombre; }

std::string leerBytes(const std::string& camino) {
    std::ifstream f(camino, std::ios::binary);
    std::ostringstream s;
    s << f.rdbuf();
    return s.str();
}

LeerBDL lector(const std::string& nombre) {
    std::string texto;
    EXPECT_TRUE(LectorMotor::leerFicheroTexto(ruta(nombre), texto)) << nombre;
    return LeerBDL::desdeTexto(texto, true);
}

// A key is present when the reader finds it with a value after its '='.
bool tieneClave(const LeerBDL& l, const std::string& clave) {
    std::string valor;
    return l.leerTexto(LectorMotor::clave(clave), valor) != -1 && !valor.empty();
}

class Locale : public ::testing::Environment {
public:
    void SetUp() override { forzarLocaleNumericoC(); }
};
const auto* const entorno = ::testing::AddGlobalTestEnvironment(new Locale);

// ------------------------------------------------------------------ defectos.inp

// Every key of the engine's reader and of the generator's reader, as each searches it.
const char* const clavesDefectos[] = {
    "DEMANDA-MINIMA-CALEFACCION", "DEMANDA-MINIMA-REFRIGERACION", "STOP-AFTER-MINIMUM-REQUIREMENTS",
    "LONGITUD-DE-REFERENCIA", "AUTOMATIC-SHUTTER", "SHUTTER-TRANSMITTANCE-MULTIPLIER-SUMMER",
    "SHUTTER-CONDUCTANCE-FACTOR", "SHUTTER-PERCENTAGE", "SHUTTER-CONDUCTANCE-MULTIPLIER-WINTER",
    "SHUTTER-CONDUCTANCE-MULTIPLIER-SUMMER", "ABS-CORTA", "EMISIVIDAD", "ROCP", "DELTAT", "FURN-CP",
    "FURN-FRACTION", "FURN-WEIGHT", "MAX-DEN", "MIN-NUM", "MAX-NUM", "HCINT", "HRINT", "HCINT-HOR",
    "HRINT-HOR", "HPINT", "HPOUT", "NINT-WF", "ALTURA-FORJADO", "DELTAP-ENSAYO-PERMEABILIDAD",
    "PERMEABILIDAD", "VAPOUR-DIFFUSIVITY-FACTOR", "NUM-HORAS", "NUM-PUN-VEN", "NUM-PUN-MUR", "HCEXT",
    "FF-SKY-C", "HREXT", "DISCR-FI", "DISCR-TE", "GROUND-REFLECTANCE", "SPACER-TYPE", "FRAME-WIDTH",
    "FRAME-ABS", "FRAME-CONDUCT", "JET-PARTITION", "CROSS-PARTITION", "AIR-TEMPERATURE", "X-PARTITION",
    "Y-PARTITION", "Z-PARTITION", "INTERNAL-PARTITIONS = ", "ABS_PARTITION = ", "EMI_PARTITION = ",
    "CON_PARTITION = ", "DEN_PARTITION = ", "SH_PARTITION = ", "TH_PARTITION = ", "RES_PARTITION = ",
    "U_PARTITION = ", "RV_PARTITION", "TYPE_PARTITION = ", "TINIFINITEDIFFERENCES =",
    "LINEAR-THERMAL-TRANSMITTANCE = ", "PILARES-POR-ZONA", "SEVERAL-OPTIONS = ",
    "MULTIPLICADOR-CONTORNOS = ", "TOLERANCIA-PTL = ", "TOL-HOR-FRENTE-FORJADO = ", "GROUND-K",
    "GROUND-L", "GROUND-RO", "GROUND-SH", "GROUND-R", "GROUND-RV", "GROUND-EIT", "GROUND-L2DSTEADY",
    "GROUND-ZGROUND", "GROUND-HEIGHT", "EIGENRATIO =", "NFRMUROS =", "TAUMUROANCHO =", "NO-HABITABLES",
    "RH-MAX", "RH-MIN", "ANCHO-P", "ANCHO-V", "ALTO-P", "ALTO-V", "CD-P", "CD-V", "H0", "ARF-P",
    "ARF-V", "LONG-LEAK", "C-LEAK", "N-LEAK", "H-LEAK", "SUP-CR", "C-CR", "N-CR", "H-CR",
    // systems table of the Chile results
    "SISTEMAS-CALEFACCION ", "RENDIMIENTOS-CALEFACCION ", "COMBUSTIBLE-CALEFACCION ",
    "PODER-CALORIFICO ", "SISTEMAS-REFRIGERACION ", "RENDIMIENTOS-REFRIGERACION ",
    "COMBUSTIBLE-REFRIGERACION ",
};

TEST(Defectos, CadaClaveDeLosLectoresEstaEnElFichero) {
    const LeerBDL l = lector("defectos.inp");
    for (const char* clave : clavesDefectos) {
        SCOPED_TRACE(clave);
        EXPECT_TRUE(tieneClave(l, clave));
    }
}

// The thermal-bridge kinds the main program fills from their records, and the fixed
// description the engine matches edges against.
TEST(Defectos, PuentesTermicosConTodasSusClaves) {
    struct Caso { const char* nombre; const char* tipo; const char* particion; float min, max; };
    const Caso casos[] = {
        {"FRENTE_FORJADO", "SLAB", "YES", 135, 225},
        {"UNION_CUBIERTA", "SLAB", "BOTH", 0, 135},
        {"ESQUINA_CONVEXA_FORJADO", "SLAB", "BOTH", 225, 360},
        {"ESQUINA_CONCAVA_CERRAMIENTO", "MASONRY", "BOTH", 0, 135},
        {"ESQUINA_CONVEXA_CERRAMIENTO", "MASONRY", "BOTH", 225, 360},
        {"UNION_VERTICAL_ENT_EXT", "MASONRY", "YES", 135, 225},
        {"PILAR", "PILLAR", "BOTH", 0, 0},
        {"HUECO_VENTANA", "WINDOW-FRAME", "BOTH", 0, 0},
        {"UNION_SOLERA_PAREDEXT", "UNDER-EXT", "BOTH", 135, 225},
    };
    const LeerBDL l = lector("defectos.inp");
    const ValoresPorDefecto v(ruta("defectos.inp"));
    ASSERT_EQ(v.numPuentesTermicos, int(std::size(casos)));
    for (size_t i = 0; i < std::size(casos); ++i) {
        const Caso& c = casos[i];
        SCOPED_TRACE(c.nombre);
        const LeerBDL r(l, "THERMAL-BRIDGE", std::string("\"") + c.nombre + "\"");
        ASSERT_TRUE(r.tieneTexto());
        for (const char* clave : {"BRIDGE-NAME ", "TTL =", "FRSI =", "ANGLE-MIN =", "ANGLE-MAX =", "TYPE =",
                                  "PARTITION ="})
            EXPECT_TRUE(tieneClave(r, clave)) << clave;
        EXPECT_EQ(v.nombrePuente[i], std::string("\"") + c.nombre + "\"");
        EXPECT_EQ(v.tipoPuente[i], c.tipo);
        EXPECT_EQ(v.particionPuente[i], c.particion);
        EXPECT_FLOAT_EQ(v.anguloMin[i], c.min);
        EXPECT_FLOAT_EQ(v.anguloMax[i], c.max);
        EXPECT_GT(v.frsi[i], 0.64f);   // above every fRsi,min of the code for hygrometry 3
        EXPECT_LE(v.frsi[i], 1.0f);
        EXPECT_LT(std::fabs(v.ttl[i]), 1.5f);
    }
}

// The engine's reader takes the file, and the values that the physics fixes hold.
TEST(Defectos, ValoresFisicos) {
    const ValoresPorDefecto v(ruta("defectos.inp"));
    EXPECT_EQ(v.hrExtLeido, 'S');
    EXPECT_EQ(v.discrFi, 11);   // the sunlit-fraction tables are 11 x 7
    EXPECT_EQ(v.discrTe, 7);
    EXPECT_NEAR(1.0 / (v.hcInt + v.hrInt), 0.13, 0.002);   // Rsi of walls
    EXPECT_NEAR(1.0 / (v.hcExt + v.hrExt), 0.04, 0.001);   // Rse
    EXPECT_NEAR(1.0 / (v.hcIntHor + v.hrIntHor), 0.10, 0.002);   // Rsi, heat flow upwards
    EXPECT_NEAR(v.roCp, 101325.0 / (287.055 * 293.15) * 1006.0, 1.0);
    EXPECT_NEAR(v.temperaturaAire, 293.15, 1e-3);   // kelvin
    EXPECT_GE(v.maxNum, v.minNum + 4);   // the zones start their fit at MIN-NUM + 4
    EXPECT_GE(v.nintWF, v.maxNum);
    EXPECT_LE(v.nintWF, 4032);   // the shortest run (peak loads)
    EXPECT_EQ(v.numHoras, 8760);
    EXPECT_EQ(v.particionesPropias, 1);
    EXPECT_EQ(v.tipoParticion, "U-VALUE");
    EXPECT_EQ(v.persianaAutomatica, "NO");
    EXPECT_EQ(v.tipoSeparador, "ALUMINIUM");
    EXPECT_LE(v.conductanciaMarco, 5.88f);
    EXPECT_EQ(v.numNoHabitables, 5);
    for (const std::string& n : v.noHabitables) EXPECT_EQ(n.substr(0, 23), "\"Nivel de estanqueidad ");
}

TEST(Defectos, TablaDeSistemasConsistente) {
    const LeerBDL l = lector("defectos.inp");
    std::vector<std::string> cal, comb, refri, combR;
    std::vector<float> rend, poder, rendR;
    ASSERT_GT(l.leerListaTextos("SISTEMAS-CALEFACCION", cal), 0);
    EXPECT_EQ(l.leerListaTextos("COMBUSTIBLE-CALEFACCION", comb), int(cal.size()));
    EXPECT_EQ(l.leerListaReales("RENDIMIENTOS-CALEFACCION", rend), int(cal.size()));
    EXPECT_EQ(l.leerListaReales("PODER-CALORIFICO", poder), int(cal.size()));
    ASSERT_GT(l.leerListaTextos("SISTEMAS-REFRIGERACION", refri), 0);
    EXPECT_EQ(l.leerListaTextos("COMBUSTIBLE-REFRIGERACION", combR), int(refri.size()));
    EXPECT_EQ(l.leerListaReales("RENDIMIENTOS-REFRIGERACION", rendR), int(refri.size()));
    for (float x : rend) EXPECT_GT(x, 0.0f);
    for (float x : poder) EXPECT_GT(x, 0.0f);
}

// ------------------------------------------------------------------ limit tables

const char* const zonasEspana[] = {"A3", "A4", "B3", "B4", "C1", "C2", "C3", "C4", "D1", "D2", "D3", "E1"};
const char* const zonasChile[] = {"1", "2", "3", "4", "5", "6", "7"};
const char* const prefijos[] = {"NORTE-", "ESTE/OESTE-", "SURESTE/SUROESTE-", "SUR-"};

// Both readers' keys in every record of every zone: the generator's ten ZONA keys and
// six ORIENTACION keys, the engine's maxima and fRsi-minimo.
void comprobarClavesTabla(const std::string& fichero, const std::vector<std::string>& zonas) {
    const LeerBDL l = lector(fichero);
    const char* clavesZona[] = {"Transmitancia-media-cubierta", "Transmitancia-media-suelos",
                                "Factor-solar-modificado-de-lucernarios", "Transmitancia-media-de-lucernarios",
                                "Porcentaje-huecos-maximo", "Transmitancia-maxima-murosysuelos",
                                "Transmitancia-maxima-medianeras", "Transmitancia-maxima-muros",
                                "Transmitancia-maxima-suelos", "Transmitancia-maxima-cubiertas",
                                "Transmitancia-maxima-huecos", "Permeabilidad-maxima-huecos",
                                "Multiplicador-inercia", "fRsi-minimo"};
    const char* listas[] = {"Transmitancia-media-de-huecos", "Factor-solar-modificado-de-huecos-bajo",
                            "Factor-solar-modificado-de-huecos-medio", "Factor-solar-modificado-de-huecos-alto"};
    for (const std::string& z : zonas) {
        SCOPED_TRACE(fichero + " " + z);
        const LeerBDL rz(l, "ZONA", "\"" + z + "\"");
        ASSERT_TRUE(rz.tieneTexto());
        for (const char* c : clavesZona) EXPECT_TRUE(tieneClave(rz, c)) << c;
        std::vector<float> frsi;
        EXPECT_EQ(LectorMotor::leerHorario(rz, "fRsi-minimo", 3, frsi), 0);
        for (const char* p : prefijos) {
            const LeerBDL ro(l, "ORIENTACION", "\"" + std::string(p) + z + "\"");
            ASSERT_TRUE(ro.tieneTexto()) << p;
            EXPECT_TRUE(tieneClave(ro, "Transmitancia-media-muros"));
            EXPECT_TRUE(tieneClave(ro, "Porcentaje-huecos-maximo"));
            for (const char* c : listas) {
                std::vector<float> v;
                EXPECT_EQ(LectorMotor::leerHorario(ro, c, 6, v), 0) << p << c;
                int n = 0;
                std::vector<float> todos;
                n = ro.leerListaReales(c, todos);
                EXPECT_EQ(n, 6) << p << c;   // six bands written out, none filled in
                for (float x : v) {
                    EXPECT_GT(x, 0.0f);
                    EXPECT_LE(x, 6.0f);
                }
            }
        }
        // the generator's own reader takes the zone (it refuses a missing list)
        EXPECT_NO_THROW(Tablas(z, ruta(fichero)));
    }
}

TEST(TablasLimite, EspanaTodasLasClavesEnCadaZona) {
    comprobarClavesTabla("Tablas(VELM).dat", {std::begin(zonasEspana), std::end(zonasEspana)});
}

TEST(TablasLimite, ChileTodasLasClavesEnCadaZona) {
    comprobarClavesTabla("Tablas(Chile1).dat", {std::begin(zonasChile), std::end(zonasChile)});
    comprobarClavesTabla("Tablas(Chile2).dat", {std::begin(zonasChile), std::end(zonasChile)});
}

// The published figures quoted in data/README.md (CTE DB-HE1 2006).
TEST(TablasLimite, EspanaValoresPublicados) {
    struct Caso {
        const char* zona;
        float uMuros, uSuelos, uCubierta, fLucernarios;      // Appendix D
        float maxMedianeras, maxMuros, maxSuelos, maxCubiertas, maxHuecos;   // Table 2.1
        float permeabilidad;                                 // section 2.3
        float frsi3, frsi4, frsi5;                           // Table 2.2
        float uHuecosNorteBanda0;                            // Appendix D, 0-10 %
    };
    const Caso casos[] = {
        {"A3", 0.94f, 0.53f, 0.50f, 0.29f, 1.22f, 1.22f, 0.69f, 0.65f, 5.70f, 50, 0.50f, 0.66f, 0.80f, 5.7f},
        {"B4", 0.82f, 0.52f, 0.45f, 0.28f, 1.07f, 1.07f, 0.68f, 0.59f, 5.70f, 50, 0.52f, 0.66f, 0.80f, 5.7f},
        {"C2", 0.73f, 0.50f, 0.41f, 0.32f, 1.00f, 0.95f, 0.65f, 0.53f, 4.40f, 27, 0.56f, 0.69f, 0.80f, 4.4f},
        {"D3", 0.66f, 0.49f, 0.38f, 0.28f, 1.00f, 0.86f, 0.64f, 0.49f, 3.50f, 27, 0.61f, 0.75f, 0.90f, 3.5f},
        {"E1", 0.57f, 0.48f, 0.35f, 0.36f, 1.00f, 0.74f, 0.62f, 0.46f, 3.10f, 27, 0.64f, 0.78f, 0.90f, 3.1f},
    };
    const LeerBDL l = lector("Tablas(VELM).dat");
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.zona);
        const Tablas t(c.zona, ruta("Tablas(VELM).dat"));
        for (float u : t.uMuros) EXPECT_NEAR(u, c.uMuros, 1e-5);
        EXPECT_NEAR(t.uSuelos, c.uSuelos, 1e-5);
        EXPECT_NEAR(t.uCubierta, c.uCubierta, 1e-5);
        EXPECT_NEAR(t.factorSolarLucernarios, c.fLucernarios, 1e-5);
        EXPECT_NEAR(t.uHuecosNorte, c.uHuecosNorteBanda0, 1e-5);
        EXPECT_NEAR(t.uMaximaHuecos, c.maxHuecos, 1e-5);
        EXPECT_NEAR(t.uMaximaCubiertas, c.maxCubiertas, 1e-5);
        EXPECT_NEAR(t.permeabilidadMaximaHuecos, c.permeabilidad, 1e-5);
        EXPECT_EQ(t.porcentajeHuecosMaximo, 5);
        for (int p : t.porcentajeHuecosOrientacion) EXPECT_EQ(p, 60);
        const LeerBDL rz(l, "ZONA", std::string("\"") + c.zona + "\"");
        const struct { const char* clave; float valor; } maximos[] = {
            {"Transmitancia-maxima-medianeras", c.maxMedianeras}, {"Transmitancia-maxima-muros", c.maxMuros},
            {"Transmitancia-maxima-suelos", c.maxSuelos}, {"Transmitancia-maxima-cubiertas", c.maxCubiertas},
            {"Transmitancia-maxima-huecos", c.maxHuecos}, {"Permeabilidad-maxima-huecos", c.permeabilidad}};
        for (const auto& m : maximos) {
            float v = -1;
            EXPECT_EQ(rz.leerReal(m.clave, v), 0) << m.clave;
            EXPECT_NEAR(v, m.valor, 1e-5) << m.clave;
        }
        std::vector<float> frsi;
        ASSERT_EQ(LectorMotor::leerHorario(rz, "fRsi-minimo", 3, frsi), 0);
        EXPECT_NEAR(frsi[0], c.frsi3, 1e-5);
        EXPECT_NEAR(frsi[1], c.frsi4, 1e-5);
        EXPECT_NEAR(frsi[2], c.frsi5, 1e-5);
    }
}

// OGUC art. 4.1.10 as quoted in data/README.md.
TEST(TablasLimite, ChileValoresPublicados) {
    struct Caso { const char* zona; float techo, muro, piso; int huecosMax; float uBanda0, uBanda5; };
    const Caso casos[] = {
        {"1", 0.84f, 4.0f, 3.60f, 80, 5.8f, 3.6f},
        {"3", 0.47f, 1.9f, 0.70f, 80, 5.8f, 3.6f},
        {"5", 0.33f, 1.6f, 0.50f, 70, 5.8f, 2.4f},
        {"7", 0.25f, 0.6f, 0.32f, 37, 5.8f, 2.4f},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.zona);
        const Tablas t(c.zona, ruta("Tablas(Chile1).dat"));
        EXPECT_NEAR(t.uCubierta, c.techo, 1e-5);
        EXPECT_NEAR(t.uSuelos, c.piso, 1e-5);
        for (float u : t.uMuros) EXPECT_NEAR(u, c.muro, 1e-5);
        EXPECT_EQ(t.porcentajeHuecosOrientacion[0], c.huecosMax);
        EXPECT_NEAR(t.uHuecos[0][0], c.uBanda0, 1e-5);
        EXPECT_NEAR(t.uHuecos[3][5], c.uBanda5, 1e-5);
    }
    EXPECT_EQ(leerBytes(ruta("Tablas(Chile1).dat")), leerBytes(ruta("Tablas(Chile2).dat")));
}

// A zone the table lacks is refused by the generator, not read as defaults.
TEST(TablasLimite, ZonaInexistenteRechazada) {
    EXPECT_THROW(Tablas("Z9", ruta("Tablas(VELM).dat")), FinCalculo);
    EXPECT_THROW(Tablas("D3", ruta("Tablas(Chile1).dat")), FinCalculo);
}

// ------------------------------------------------------------------ default.bulb

// Row count, then "angle probability" rows: angles rising from 0 to 90 degrees, the
// cumulative probability of a diffuse surface, sin^2 of the angle, from 0 to 1.
TEST(Bulbo, DistribucionDifusaAcumulada) {
    std::ifstream f(ruta("default.bulb"));
    ASSERT_TRUE(f);
    int n = 0;
    ASSERT_TRUE(f >> n);
    ASSERT_EQ(n, 91);
    double anguloPrevio = -1, pPrevia = -1;
    for (int i = 0; i < n; ++i) {
        double a = 0, p = 0;
        ASSERT_TRUE(f >> a >> p) << i;
        EXPECT_GT(a, anguloPrevio);
        EXPECT_GE(p, pPrevia);
        const double s = std::sin(a * 3.14159265358979 / 180.0);
        EXPECT_NEAR(p, s * s, 1e-6) << a;
        anguloPrevio = a, pPrevia = p;
    }
    EXPECT_DOUBLE_EQ(anguloPrevio, 90.0);
    EXPECT_DOUBLE_EQ(pPrevia, 1.0);
    std::string resto;
    EXPECT_FALSE(f >> resto);
}

// ------------------------------------------------------------------ fdefault

// The block copied into every engine input: defaults of the radiant elements, found by
// the sub-reader of each record type, naming the angle table that is installed.
TEST(FicheroFdefault, BloquesDeDefectosDelMotor) {
    const std::string bloque = leerBytes(ruta("fdefault"));
    ASSERT_FALSE(bloque.empty());
    EXPECT_EQ(bloque.back(), '\n');
    for (const char* tipo : {"EXTERIOR-WALL", "ROOF", "INTERIOR-WALL", "UNDERGROUND-WALL", "WINDOW"}) {
        SCOPED_TRACE(tipo);
        const std::string texto = std::string("\"E1\" = ") + tipo + "\n   HEIGHT = 3\n   ..\n" + bloque;
        const LeerBDL l = LeerBDL::desdeTexto(texto);
        EXPECT_EQ(l.contarRegistros(tipo), 1);   // the block adds no record
        const LeerBDL r(l, tipo, "\"E1\"");
        ASSERT_TRUE(r.tieneTexto());
        std::string tra, ref;
        int puntos = 0;
        EXPECT_EQ(r.leerTexto("BULB-TRA", tra), 0);
        EXPECT_EQ(r.leerTexto("BULB-REF", ref), 0);
        EXPECT_EQ(r.leerEntero("RADIANT-POINTS", puntos), 0);
        EXPECT_EQ(tra, "\"default.bulb\"");
        EXPECT_EQ(ref, "\"default.bulb\"");
        EXPECT_EQ(puntos, 1);
    }
    std::ifstream bulbo(ruta("default.bulb"));
    EXPECT_TRUE(bulbo.good());
}

// ------------------------------------------------------------------ VDef.dat

// The DEFECTOS record of a new project: cut out and read by the main program's reader,
// then written again by its writer, it gives the file byte for byte.
TEST(VDef, RegistroDefectosIdaYVuelta) {
    const LeerBDL l(ruta("VDef.dat"), true);
    ASSERT_TRUE(l.tieneTexto());
    LeerBDL r(l, "DEFECTOS", "\"Por Defecto\"");
    ASSERT_TRUE(r.tieneTexto());
    Defectos d;
    d.ponerValoresDefecto();
    d.GAlturaEspacios = 99.0f;   // so that the read has something to restore
    d.leer(&r);
    EXPECT_FLOAT_EQ(d.GAlturaEspacios, 3.0f);
    const std::string salida = std::string(ZENDA_TEST_TMP) + "/VDef.dat";
    FILE* f = std::fopen(salida.c_str(), "wb");
    ASSERT_NE(f, nullptr);
    d.escribir(f);
    std::fclose(f);
    EXPECT_EQ(leerBytes(salida), leerBytes(ruta("VDef.dat")));
}

}  // namespace
