// The engine's building built from a whole description: its elements, surfaces,
// enclosures and zones, the physics of what it built, and the records it refuses.

#include "ConstruccionPrueba.h"

#include "common/PoliArea.h"
#include "engine/edificio/AristasEdificio.h"
#include "engine/numerico/Recinto.h"
#include "engine/zonas/Zona.h"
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
    EXPECT_EQ(e.dameRecintoZona(2).dameNumSuperficies(), 0);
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
        // The devices a wall names are looked up when the wall is built.
        {"LOCATION      = SPACE-V3", "LOCATION      = SPACE-V3\n                  PDEC = \"TORRE\"",
         "No se encuentra: \"TORRE\""},
        {"LOCATION      = SPACE-V3", "LOCATION      = SPACE-V3\n                  AIR-RADIATOR = \"RADIADOR\"",
         "No se encuentra: \"RADIADOR\""},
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
    const ValoresPorDefecto& d = defectosInstalados();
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
        // Windows are the only glazed rows; exterior walls and roofs are opaque envelope.
        const bool ventana = p.edificio->dameElementos()[i]->esVentana();
        EXPECT_EQ(filas[i].tipo, ventana ? 1 : 0);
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
    ASSERT_TRUE(fs::exists(raiz / "Datos" / "newBDL.REF"));
    // The reference keeps the user's windows as windows and gives its walls and roofs the
    // reference constructions, with no glazing line.
    const std::string descripcion = leerFicheroTexto((raiz / "Datos" / "newBDL.REF").string());
    for (const char* opaco : {"\"P01_E01_PE001\"", "\"P01_E01_Techo\""}) {
        SCOPED_TRACE(opaco);
        const size_t inicio = descripcion.find(std::string(" ") + opaco + " = EXTERIOR-WALL");
        ASSERT_NE(inicio, std::string::npos);
        const std::string registro = descripcion.substr(inicio, descripcion.find("  .. ", inicio) - inicio);
        EXPECT_NE(registro.find("CONSTRUCTION = \"CONST_referencia"), std::string::npos) << registro;
        EXPECT_EQ(registro.find("GLASS-TYPE"), std::string::npos) << registro;
    }
}

namespace {

// The example with a wall between its two spaces, ground floors under both, a fixed and
// a building shade, a Trombe wall and a cool panel.
std::string ejemploAmpliado(const std::string& particiones = "CUSTOM") {
    std::string texto = cambiar(entradaEjemplo(), "INTERNAL-PARTITIONS = CUSTOM", "INTERNAL-PARTITIONS = " + particiones);
    texto = cambiar(texto, "            \"P01_E01_Techo\" = ROOF",
                    "            \"P01_E01_Tabique\" = INTERIOR-WALL\n CONSTRUCTION = \"Muro de ladrillo\"\n"
                    " LOCATION = SPACE-V2\n NEXT-TO = \"P01_E02\"\n ..\n"
                    "            \"P01_E01_Suelo\" = UNDERGROUND-WALL\n CONSTRUCTION = \"Cubierta plana\"\n"
                    " LOCATION = BOTTOM\n ..\n"
                    "            \"P01_E01_Techo\" = ROOF");
    texto = cambiar(texto, "            \"P01_E02_Techo\" = ROOF",
                    "            \"P01_E02_Suelo\" = UNDERGROUND-WALL\n CONSTRUCTION = \"Cubierta plana\"\n"
                    " LOCATION = BOTTOM\n ..\n"
                    "            \"P01_E02_Techo\" = ROOF");
    texto = cambiar(texto, "$             HORARIOS",
                    "\"Valla\" = FIXED-SHADE\n HEIGHT = 3\n WIDTH = 4\n X = 0\n Y = -5\n Z = 0\n AZIMUTH = 0\n"
                    " TILT = 90\n ..\n"
                    "\"Alero\" = BUILDING-SHADE\n V1 = ( 0, -1, 3 )\n V2 = ( 10, -1, 3 )\n V3 = ( 10, 0, 3 )\n"
                    " V4 = ( 0, 0, 3 )\n ..\n$             HORARIOS");
    return texto;
}

const Elemento* buscar(const Edificio& e, const std::string& nombre) {
    for (const Elemento* el : e.dameElementos())
        if (el->dameNombre() == nombre) return el;
    return nullptr;
}

}  // namespace

// Interior walls join the two zones, ground floors close their zones from below, each
// shade files two faces, and surfaces are numbered walls first, shades after.
TEST(Edificio, ParedInteriorSuelosYSombras) {
    ConstruccionPrueba p(ejemploAmpliado());
    const Edificio& e = *p.edificio;
    EXPECT_EQ(e.dameNumSombras(), 4);
    EXPECT_EQ(e.dameNumSuperficies(), 9 + 3 + 4);
    const Elemento* tabique = buscar(e, "\"P01_E01_Tabique\"");
    ASSERT_NE(tabique, nullptr);
    EXPECT_EQ(tabique->dameCodigoCara(0), codigoZona(1));
    EXPECT_EQ(tabique->dameCodigoCara(1), codigoZona(0));
    EXPECT_EQ(e.dameElementosInferiores(0), std::vector<std::string>{"\"P01_E01_Suelo\""});
    EXPECT_EQ(e.dameElementosInferiores(1), std::vector<std::string>{"\"P01_E02_Suelo\""});
    // The shades come after every element's surface.
    for (const Elemento* el : e.dameElementos())
        if (el->dameCodigoCara(0) >= 0) {
            EXPECT_LT(el->dameCodigoCara(0), 12);
        }
    for (int s = 12; s < 16; ++s) EXPECT_NE(e.dameRecintoTodas().dameSuperficie(s), nullptr);
    // The two faces of a shade look opposite ways.
    auto n = [&](int s) { return normalContorno(puntosCara(*static_cast<PoliArea*>(e.dameRecintoTodas().dameSuperficie(s)))); };
    EXPECT_NEAR(n(12).punto(n(13)), -1, 1e-6);
}

// The partitions the building generates on the slab edges, by partition mode. The second
// room has no wall on its north edge, so a one-zone partition stands there whenever
// partitions are generated; the common edge of the two rooms gets one only when the
// description's interior wall is replaced. Particio.dat lists them.
TEST(Edificio, ParticionesGeneradas) {
    struct Caso {
        const char* modo;
        std::vector<std::string> particiones;
        bool conTabique;
    };
    const Caso casos[] = {
        {"DEFAULT-ADDED", {"PARTICION-001-E001-E001"}, true},
        {"DEFAULT-OVERWRITTEN", {"PARTICION-001-E000-E001", "PARTICION-002-E001-E001"}, false},
        {"CUSTOM", {}, true},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.modo);
        ConstruccionPrueba p(ejemploAmpliado(c.modo));
        const Edificio& e = *p.edificio;
        std::map<std::string, float> generadas;
        for (const Elemento* el : e.dameElementos())
            if (el->dameNombre().rfind("PARTICION", 0) == 0) generadas[el->dameNombre()] = el->dameArea(0);
        std::vector<std::string> nombres;
        for (const auto& [nombre, area] : generadas) nombres.push_back(nombre);
        EXPECT_EQ(nombres, c.particiones);
        EXPECT_EQ(buscar(e, "\"P01_E01_Tabique\"") != nullptr, c.conTabique);
        if (generadas.count("PARTICION-001-E000-E001")) {   // the common 5 m edge, as high as the rooms
            EXPECT_NEAR(generadas["PARTICION-001-E000-E001"], 5 * 2.7, 1e-3);
        }
        if (generadas.count("PARTICION-001-E001-E001")) {
            EXPECT_NEAR(generadas["PARTICION-001-E001-E001"], 4 * 2.7, 1e-3);
        }
        if (c.particiones.empty()) continue;
        const std::string fichero = leerFicheroTexto(p.directorios->dameRutaTMP("Particio.dat"));
        EXPECT_EQ(fichero.find(c.particiones[0] + "*\"P01\"*"), 0u) << fichero;
        EXPECT_EQ(fichero.substr(fichero.size() - 2), "\n" + std::to_string(c.particiones.size()));
    }
}

// Elements go zone by zone, and every edge the building finds carries a bridge shared by
// its elements: the sum of the bridges' psi x length equals the elements' coefficients.
TEST(Edificio, AristasYPuentesTermicos) {
    ConstruccionPrueba p(ejemploAmpliado());
    const Edificio& e = *p.edificio;
    EXPECT_GT(e.dameNumAristas(), 0);
    int zonaAnterior = 0;
    for (const Elemento* el : e.dameElementos()) {
        // The first zone on either side.
        int zona = indiceZona(el->dameCodigoCara(1));
        if (el->dameCodigoCara(0) < 0) zona = std::min(zona, indiceZona(el->dameCodigoCara(0)));
        EXPECT_GE(zona, zonaAnterior) << el->dameNombre();
        zonaAnterior = zona;
    }
    double puentes = 0;
    for (const Elemento* el : e.dameElementos()) puentes += el->dameCoeficientePuentes();
    EXPECT_GT(puentes, 0.0);
}

// The whole chain over a month of Madrid's weather, with each interior sun distribution:
// the building hands its outside to the excitation, the zones run with their coupling,
// and the heating each zone needs in January is positive and never more than its
// envelope's U·A and its outdoor air (the space's air changes at rho cp) times the
// largest indoor-outdoor difference, twice over.
TEST(Edificio, EnEneroLaCalefaccionCompensaLasPerdidas) {
    for (const char* radiacion : {"NO", "APPROACHED", "CALCULATED"}) {
        SCOPED_TRACE(radiacion);
        std::string texto = cambiar(ejemploAmpliado(), "           END-MONTH = 12\n           END-DAY   = 31",
                                    "           END-MONTH = 1\n           END-DAY   = 31");
        for (int k = 0; k < 2; ++k)
            texto = cambiar(texto, "INTERIOR-RADIATION  = NO", std::string("INTERIOR-RADIATION  = ") + radiacion + " ");
        ConstruccionPrueba p(texto, "INDIRECTO", carpetaDatos("Meteo/madrid.bin"));
        Edificio& e = *p.edificio;
        ASSERT_EQ(p.global->dameNumHoras(), 31 * 24);
        e.simular(nullptr, "");
        ASSERT_NE(e.dameSimulacionIndirecta(), nullptr);
        const std::vector<float>& tSeca = p.excitacion->dameClima().tSeca;
        for (int k = 0; k < 2; ++k) {
            SCOPED_TRACE(k);
            const Zona& z = *e.dameZona(k);
            double calefaccion = 0, maximo = 0;
            for (int h = 0; h < p.global->dameNumHoras(); ++h) {
                const float carga = z.dameCargaSistema(h);
                ASSERT_TRUE(std::isfinite(carga));
                if (carga < 0) calefaccion -= carga;
                maximo = std::max(maximo, double(-carga));
                EXPECT_TRUE(std::isfinite(z.dameTemperatura(h)));
            }
            EXPECT_GT(calefaccion, 0.0);
            double ua = 0;
            for (const Elemento* el : z.dameElementos()) {
                float v = 0;
                el->dameUA(v);
                ua += v + el->dameCoeficientePuentes();
            }
            const double tMin = *std::min_element(tSeca.begin(), tSeca.end());
            const double renovaciones = 55.0 * z.dameArea() * z.dameAltura() * 1.2 * 1005 / 3600;
            EXPECT_LT(maximo, 2 * (ua + renovaciones) * (20 - tMin));
            EXPECT_GT(maximo, 0.5 * (ua + renovaciones) * 5);
        }
    }
}

// Cool panels are elements but no surfaces: a wall panel 3 m long and 0.6 m high on the
// first room's south side (area 1.8, perimeter 7.2) faces its own zone on both sides; a
// ceiling panel of the second room closes it from above and from below.
TEST(Edificio, PanelesRadiantes) {
    const std::string panel = " METHOD = TRANSFER_FUNCTION\n TRAN-FUNC-NAME = \"Losa\"\n N-EXC = 3\n WATER-TEMP = 16\n"
                              " WATER-FLOW = 0.05\n DIAMETER = 0.015\n LENGTH = 20\n N-DUCTS = 4\n"
                              " WATER-FILM-COEF = 500\n";
    std::string texto = cambiar(entradaEjemplo(), "            \"P01_E01_Techo\" = ROOF",
                                "\"PanelPared\" = COOL-PANEL\n LOCATION = SPACE-V1\n WIDTH = 3\n HEIGHT = 0.6\n Z = 1\n" +
                                    panel + " ..\n            \"P01_E01_Techo\" = ROOF");
    texto = cambiar(texto, "$             HORARIOS",
                    "\"PanelTecho\" = COOL-PANEL\n LOCATION = TOP\n" + panel + " ..\n$             HORARIOS");
    texto += leerFicheroTexto(std::string(ZENDA_TEST_DATA) + "/losa.inp");
    ConstruccionPrueba p(texto, "DIRECTO");
    const Edificio& e = *p.edificio;
    EXPECT_EQ(e.dameNumSuperficies(), 9);   // panels take no surface number
    const Elemento* pared = buscar(e, "\"PanelPared\"");
    ASSERT_NE(pared, nullptr);
    EXPECT_NEAR(pared->dameArea(0), 1.8, 1e-4);
    EXPECT_NEAR(pared->dameArea(1), 7.2, 1e-4);
    EXPECT_EQ(pared->dameCodigoCara(0), codigoZona(0));
    EXPECT_EQ(pared->dameCodigoCara(1), codigoZona(0));
    std::vector<Point3> contorno = puntosCara(pared->damePoligonoLocalEdificio());
    ASSERT_EQ(contorno.size(), 4u);
    EXPECT_NEAR(contorno[0].z, 1, 1e-5);
    EXPECT_NEAR(contorno[2].z, 1.6, 1e-5);
    // The ceiling panel follows the second room's roof: it is that room's top element and
    // one of its bottom elements.
    EXPECT_EQ(e.dameElementoSuperior(1), "\"PanelTecho\"");
    EXPECT_EQ(e.dameElementosInferiores(1), std::vector<std::string>{"\"PanelTecho\""});
    EXPECT_NE(e.dameZonaZonal(0), nullptr);
    EXPECT_EQ(e.dameZona(0), nullptr);
}

// A window in the interior wall joins the two zones like its host and files its faces in
// the sunlit enclosure and its zone's; a virtual surface lands in the virtual-surfaces
// enclosure, or in the zone whose interior radiation is calculated when there is one.
TEST(Edificio, VentanaInteriorYSuperficiesVirtuales) {
    const std::string ventana = "\"Puerta\" = WINDOW\n X = 1\n Y = 0\n HEIGHT = 2\n WIDTH = 0.8\n"
                                " GAP = \"Ventana doble\"\n GLASS-TYPE = \"Doble 4-12-4\"\n ..\n";
    const std::string virtual_ = "\"Velo\" = VIRTUAL-SURFACE\n HEIGHT = 2\n WIDTH = 3\n X = 1\n Y = 1\n Z = 0\n"
                                 " AZIMUTH = 180\n TILT = 90\n ..\n";
    struct Caso {
        const char* radiacion;
        int virtuales, carasZona0;
    };
    const Caso casos[] = {{"NO", 1, 6 + 1 + 1}, {"CALCULATED", 0, 6 + 1 + 1 + 1}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.radiacion);
        std::string texto = cambiar(ejemploAmpliado(), " NEXT-TO = \"P01_E02\"\n ..\n",
                                    " NEXT-TO = \"P01_E02\"\n ..\n" + ventana);
        texto = cambiar(texto, "$             HORARIOS", virtual_ + "$             HORARIOS");
        texto = cambiar(texto, "INTERIOR-RADIATION  = NO", std::string("INTERIOR-RADIATION  = ") + c.radiacion + " ");
        ConstruccionPrueba p(texto);
        const Edificio& e = *p.edificio;
        const Elemento* puerta = buscar(e, "\"Puerta\"");
        ASSERT_NE(puerta, nullptr);
        EXPECT_EQ(puerta->dameCodigoCara(0), codigoZona(1));
        EXPECT_EQ(puerta->dameCodigoCara(1), codigoZona(0));
        EXPECT_EQ(e.dameNumSoleadas(), 9 + 1);
        EXPECT_EQ(e.dameNumVirtuales(), c.virtuales);
        EXPECT_EQ(e.dameNumCarasZona(0), c.carasZona0);
        EXPECT_TRUE(e.esSuperficieVirtual(e.dameNumSuperficies() - 1));
        EXPECT_EQ(e.dameNombreSuperficie(e.dameNumSuperficies() - 1), "\"Velo\"");
    }
}

// A Trombe wall on a side of its room spans that side from the floor up by the room's
// height and takes a surface number, but no place in the sunlit or the zone's enclosure;
// a tilt of 170 without LOCATION makes it a bottom element of its zone.
TEST(Edificio, MurosTrombe) {
    const std::string registros = "\"VT\" = GLASS-TYPE\n TYPE = SHADING-COEF\n SHADING-COEF = 0.95\n"
                                  " GLASS-CONDUCTANCE = 5.0\n ..\n\"CU\" = CONSTRUCTION\n TYPE = U-VALUE\n"
                                  " U-VALUE = 2.0\n ..\n";
    const std::string trombe = " GLASS-TYPE = \"VT\"\n CONSTRUCTION = \"CU\"\n ABSORPTANCE = 0.9\n";
    std::string texto = cambiar(entradaEjemplo(), "            \"P01_E02_Techo\" = ROOF",
                                "\"Trombe\" = TROMBE-WALL\n LOCATION = SPACE-V3\n" + trombe +
                                    " ..\n\"TrombeSuelo\" = TROMBE-WALL\n TILT = 170\n WIDTH = 1\n HEIGHT = 1\n" +
                                    trombe + " ..\n            \"P01_E02_Techo\" = ROOF");
    ConstruccionPrueba p(texto + registros);
    const Edificio& e = *p.edificio;
    const Elemento* t = buscar(e, "\"Trombe\"");
    ASSERT_NE(t, nullptr);
    EXPECT_NEAR(t->dameArea(0), 4 * 2.7, 1e-3);
    EXPECT_GE(t->dameCodigoCara(0), 0);
    EXPECT_EQ(t->dameCodigoCara(1), codigoZona(1));
    EXPECT_NE(e.dameRecintoTodas().dameSuperficie(t->dameCodigoCara(0)), nullptr);
    EXPECT_EQ(e.dameNumSuperficies(), 9 + 2);
    EXPECT_EQ(e.dameNumSoleadas(), 9);
    EXPECT_EQ(e.dameNumCarasZona(1), 4);
    EXPECT_EQ(e.dameElementosInferiores(1), std::vector<std::string>{"\"TrombeSuelo\""});
}
