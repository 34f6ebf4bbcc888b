// The engine's building built from a whole description: its elements, surfaces,
// enclosures and zones, the physics of what it built, and the records it refuses.

#include "ConstruccionPrueba.h"

#include "common/PoliArea.h"
#include "engine/edificio/AristasEdificio.h"
#include "engine/numerico/Recinto.h"
#include "refgen/EdificioReferencia.h"
#include "refgen/GeneradorReferencia.h"

#include <cmath>
#include <filesystem>
#include <map>
#include <set>

using namespace holva;

namespace {

// A third space on the floor that is a multiplied copy of the second one.
std::string conEspacioMultiplicado() {
    return cambiar(entradaEjemplo(), "$             HORARIOS",
                   "\"P01_E03\" = SPACE\n POLYGON = \"P01_E02\"\n MULTIPLIED = 1\n MULTIPLIER = 2\n ..\n"
                   "$             HORARIOS");
}

int contar(const std::vector<Elemento*>& elementos, const std::string& modelo) {
    return int(std::count_if(elementos.begin(), elementos.end(),
                             [&](const Elemento* e) { return e->dameModelo() == modelo; }));
}

int llenas(const Recinto& r) {
    int n = 0;
    for (int i = 0; i < r.dameNumSuperficies(); ++i) n += r.dameSuperficie(i) ? 1 : 0;
    return n;
}

}  // namespace

// The bundled example: two spaces with five walls, two roofs and two windows; every
// element outside is a numbered surface in the all-surfaces and sunlit enclosures, and
// every inward face is in its zone's enclosure.
TEST(Edificio, ConstruyeElEjemplo) {
    ConstruccionPrueba p(entradaEjemplo());
    const Edificio& e = *p.edificio;
    ASSERT_EQ(e.dameNumEspacios(), 2);
    EXPECT_EQ(e.dameNumElementos(), 9);
    EXPECT_EQ(contar(e.dameElementos(), "onedimensional_wall"), 7);
    EXPECT_EQ(contar(e.dameElementos(), "window") + contar(e.dameElementos(), "puertaOpaca"), 2);
    EXPECT_EQ(e.dameNumSuperficies(), 9);
    EXPECT_EQ(llenas(e.dameRecintoTodas()), 9);
    EXPECT_EQ(e.dameNumSoleadas(), 9);
    EXPECT_EQ(e.dameNumSombras(), 0);
    EXPECT_EQ(e.dameNumCarasZona(0) + e.dameNumCarasZona(1), 9);
    EXPECT_EQ(e.dameSuperficiesVentana().size(), 2u);
    EXPECT_EQ(e.dameSuperficiesMuro().size(), 7u);
    // Each element's outside is its own surface and its inside its space's zone.
    std::set<int> superficies;
    for (const Elemento* el : e.dameElementos()) {
        SCOPED_TRACE(el->dameNombre());
        EXPECT_GE(el->dameCodigoCara(0), 0);
        superficies.insert(el->dameCodigoCara(0));
        EXPECT_EQ(e.dameNombreSuperficie(el->dameCodigoCara(0)), el->dameNombre());
        const int zona = indiceZona(el->dameCodigoCara(1));
        EXPECT_EQ(el->dameNombre().substr(0, 8), e.dameNombresEspacios()[size_t(zona)].substr(0, 8));
    }
    EXPECT_EQ(superficies.size(), 9u);
    EXPECT_EQ(e.dameElementoSuperior(0), "\"P01_E01_Techo\"");
    EXPECT_EQ(e.dameElementoSuperior(1), "\"P01_E02_Techo\"");
}

// A multiplied space keeps its space index and multiplier but has no elements, no
// enclosure faces and no zone.
TEST(Edificio, EspacioMultiplicado) {
    ConstruccionPrueba p(conEspacioMultiplicado());
    const Edificio& e = *p.edificio;
    ASSERT_EQ(e.dameNumEspacios(), 3);
    EXPECT_TRUE(e.esMultiplicado(2));
    EXPECT_FLOAT_EQ(e.dameMultiplicador(2), 2.0f);
    EXPECT_EQ(e.dameNumElementos(), 9);
    EXPECT_EQ(e.dameZona(2), nullptr);
    EXPECT_NE(e.dameZona(0), nullptr);
    EXPECT_NE(e.dameZona(1), nullptr);
}

// The net opaque area of a wall is its outline less its windows; the areas of a space's
// walls, windows and roof close its box.
TEST(Edificio, AreasDeLosElementos) {
    ConstruccionPrueba p(entradaEjemplo());
    std::map<std::string, float> area;
    for (const Elemento* el : p.edificio->dameElementos()) area[el->dameNombre()] = el->dameArea(0);
    struct Caso {
        const char* nombre;
        float area;
    };
    const Caso casos[] = {
        {"\"P01_E01_PE001\"", 6 * 2.7f - 2.4f * 1.2f},
        {"\"P01_E01_PE001_V\"", 2.4f * 1.2f},
        {"\"P01_E01_PE003\"", 6 * 2.7f},
        {"\"P01_E01_PE004\"", 5 * 2.7f},
        {"\"P01_E01_Techo\"", 30},
        {"\"P01_E02_Techo\"", 20},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        EXPECT_NEAR(area[c.nombre], c.area, 1e-3);
    }
}

// Missing or broken records stop the construction and name what is wrong.
TEST(Edificio, RegistrosQueNoSePuedenConstruir) {
    struct Caso {
        const char* original;
        const char* cambiado;
        const char* mensaje;
    };
    const Caso casos[] = {
        {"LOCATION      = SPACE-V3", "NEXT-TO = \"NADIE\"", "El elemento \"P01_E01_PE003\""},
        {"SPACE-CONDITIONS  = \"Residencial\"", "SPACE-CONDITIONS  = \"Otra\"",
         "No se encuentra SPACE-CONDITIONS en zona: \"P01_E01\""},
        {"POLYGON           = \"P01_E01\"", "POLYGON           = \"NADA\"", "No se encuentra: \"NADA\""},
        {"                  TILT          =              0\n                  LOCATION      = TOP",
         "                  TILT          =              0\n                  NEXT-TO = \"NADIE\"\n"
         "                  LOCATION      = TOP",
         "No se encuentra la zona \"NADIE\""},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.cambiado);
        const std::string texto = cambiar(entradaEjemplo(), c.original, c.cambiado);
        std::string log = finDeCalculo([&] { ConstruccionPrueba p(texto); });
        EXPECT_NE(log.find(c.mensaje), std::string::npos) << log;
    }
}

namespace {

// Thermal resistance of a LAYERS record from its materials' thicknesses and
// conductivities (m2K/W), as the model's own constructions define it.
double resistenciaCapas(const LeerBDL& d, const std::string& capas) {
    LeerBDL registro(d, "LAYERS", capas);
    std::vector<std::string> materiales;
    std::vector<float> espesores;
    registro.leerListaTextos("MATERIAL", materiales);
    registro.leerListaReales("THICKNESS", espesores);
    double r = 0;
    for (size_t i = 0; i < materiales.size(); ++i) {
        float lambda = 0;
        LeerBDL(d, "MATERIAL", materiales[i]).leerReal("CONDUCTIVITY", lambda);
        r += espesores.at(i) / lambda;
    }
    return r;
}

}  // namespace

// Steady conduction: each zone's opaque UA (outside and inside films included) equals the
// sum of net area / (films + layers) worked out from the description's own layers, so a
// steady difference of 1 K drives exactly that many watts through the envelope.
TEST(Edificio, UADeLasZonasComoLasCapasDelModelo) {
    ConstruccionPrueba p(entradaEjemplo());
    const ValoresPorDefecto& d = defectosMotor();
    const double he = d.hcExt + d.hrExt, hi = d.hcInt + d.hrInt;
    std::map<int, double> motor, modelo;
    for (const Elemento* e : p.edificio->dameElementos()) {
        if (e->esVentana()) continue;
        const int zona = indiceZona(e->dameCodigoCara(1));
        float ua = 0;
        e->dameUAConSuperficies(ua, float(he), float(hi));
        motor[zona] += ua;
        std::string construccion;
        for (const char* tipo : {"EXTERIOR-WALL", "ROOF"}) {
            LeerBDL registro(p.lector, tipo, e->dameNombre());
            if (registro.tieneTexto()) registro.leerTexto("CONSTRUCTION", construccion);
        }
        ASSERT_FALSE(construccion.empty()) << e->dameNombre();
        modelo[zona] += e->dameArea(0) / (1 / he + 1 / hi + resistenciaCapas(p.lector, construccion));
    }
    ASSERT_EQ(motor.size(), 2u);
    for (const auto& [zona, ua] : modelo) {
        SCOPED_TRACE(zona);
        EXPECT_NEAR(motor[zona], ua, 1e-4 * ua);
        EXPECT_GT(ua, 1.0);
    }
}

// The element table of the example: every element between its zone and the outside has
// a row, the counts announced are the rows written, and the reference generator reads it
// with its own reader and runs on it.
TEST(Edificio, TablaDeElementosLeidaPorElGenerador) {
    namespace fs = std::filesystem;
    ConstruccionPrueba p(entradaEjemplo());
    const fs::path raiz = fs::path(ZENDA_TEST_TMP) / "generador";
    fs::remove_all(raiz);
    for (const char* c : {"Datos", "Librerias", "Resultados", "Meteo", "Temporal"}) fs::create_directories(raiz / c);
    const std::string tabla = (raiz / "Resultados" / "NewBDLO.tbl").string();
    p.edificio->escribirTablaElementos(tabla);

    EdificioReferencia referencia(leerFicheroTexto(tabla), "D3", "newBDL.inp2");
    ASSERT_EQ(referencia.dameElementos().size(), 9u);
    ASSERT_EQ(referencia.dameEspacios().size(), 2u);
    std::vector<TablaElementos::Elemento> filas = p.edificio->dameFilasElementos();
    for (size_t i = 0; i < filas.size(); ++i) {
        SCOPED_TRACE(filas[i].nombre);
        EXPECT_EQ(referencia.dameElementos()[i].Nombre, filas[i].nombre);
        EXPECT_GT(filas[i].U, 0.0f);
        EXPECT_EQ(filas[i].tipo, 1);   // every element of the example is exterior
    }

    const std::string fuente = std::string(ZENDA_TEST_DATA) + "/../../../../";
    fs::copy_file(fuente + "refgen/tests/data/config.ini", raiz / "config.ini");
    fs::copy_file(fuente + "app/tests/data/ejemplo_NewBDL.inp2.golden", raiz / "Datos" / "newBDL.inp2");
    fs::copy_file(carpetaDatos("Librerias/Tablas(VELM).dat"), raiz / "Librerias" / "Tablas(VELM).dat");
    fs::copy_file(carpetaDatos("Librerias/defectos.inp"), raiz / "Librerias" / "defectos.inp");
    const fs::path anterior = fs::current_path();
    fs::current_path(raiz);
    std::ostringstream salida, errores;
    const int codigo =
        ejecutarPanoxW({"newBDL.inp2", "NewBDLO.tbl", "newBDL.REF", "D3", "Tablas(VELM).dat"}, salida, errores, 0);
    fs::current_path(anterior);
    EXPECT_EQ(codigo, 0) << leerFicheroTexto((raiz / "Temporal" / "Error.log").string());
    EXPECT_TRUE(fs::exists(raiz / "Datos" / "newBDL.REF"));
}
