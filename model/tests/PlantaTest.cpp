// Floors: the FLOOR record in both forms, the typed setters, validation, the absolute
// contour and the single space that covers the floor.
#include "EntornoModelo.h"
#include "common/prueba/ComprobarPropiedades.h"

#include <algorithm>
#include <cmath>

using prueba::EntornoModelo;
using prueba::escrito;

namespace {
class PlantaTest : public EntornoModelo {};
}  // namespace

TEST_F(PlantaTest, RegistroCompletoYDeExportacion) {
    poligono("PolP01", {{0, 0}, {10, 0}, {10, 5}, {0, 5}});
    Planta* p = planta("P01", "PolP01");
    p->ponTexto("X", "2.5");
    p->ponTexto("Z", "3");
    p->ponTexto("AlturaPlanta", "3.456");
    p->ponTexto("Multiplicador", "2");
    p->ponTexto("PlantaAnterior", "P00");
    espacio(p, "P01_E01", "PolP01");
    edificio->ponTexto("\xC1ngulo", "30");
    const std::string completo = escrito([&](FILE* f) { p->escribir(f); });
    const std::string exportado = escrito([&](FILE* f) { p->escribirVastronEdificio(f); });
    prueba::compararConReferencia(completo, "planta.golden");
    prueba::compararConReferencia(exportado, "planta_vastron.golden");

    // Read back, then written again byte for byte.
    LeerBDL r = LeerBDL::desdeTexto(completo);
    Planta leida("P01");
    leida.leer(&r);
    float v = 0;
    leida.dameReal("AlturaPlanta", v);
    EXPECT_FLOAT_EQ(v, 3.46f);
    leida.anadirHijo(std::make_unique<Espacio>("E"));
    EXPECT_EQ(escrito([&](FILE* f) { leida.escribir(f); }), completo);
}

TEST_F(PlantaTest, SoloLasCoordenadasDadasSeEscriben) {
    struct Caso { const char* propiedad; bool x, y; };
    for (const Caso c : {Caso{"X", true, false}, Caso{"Y", false, true}}) {
        SCOPED_TRACE(c.propiedad);
        Planta p("P");
        p.ponTexto(c.propiedad, "1");
        const std::string t = escrito([&](FILE* f) { p.escribir(f); });
        EXPECT_EQ(t.find("      X             =") != std::string::npos, c.x);
        EXPECT_EQ(t.find("      Y             =") != std::string::npos, c.y);
    }
}

TEST_F(PlantaTest, SetterDeAlturas) {
    Planta p("P");
    float planta = 0, espacios = 0;
    p.ponTexto("AlturaPlanta", "3.456");
    p.dameReal("AlturaPlanta", planta);
    p.dameReal("AlturaEspacios", espacios);
    EXPECT_FLOAT_EQ(planta, 3.46f);
    EXPECT_FLOAT_EQ(espacios, 3.46f);
    p.ponTexto("AlturaEspacios", "3.456");
    p.dameReal("AlturaEspacios", espacios);
    EXPECT_FLOAT_EQ(espacios, 3.456f);
    std::string t;
    p.dameTexto("AlturaEspacios", t);
    EXPECT_EQ(t, "3.46");
    p.ponTexto("Azimuth", "150");   // 0 ... 100: the default after the range message
    float az = -1;
    p.dameReal("Azimuth", az);
    EXPECT_EQ(az, 0.0f);
    EXPECT_EQ(guion.ultimoMensaje().titulo, "Error");
    p.ponTexto("Z", "1.234");
    p.dameTexto("Z", t);
    EXPECT_EQ(t, "1.23000001907349");
}

TEST_F(PlantaTest, Validacion) {
    Planta sinEspacios("Vacia");
    escrito([&](FILE* f) { sinEspacios.escribir(f); });
    EXPECT_EQ(dameFicheroLog()->dameEstado(1), "mal");
    ASSERT_FALSE(dameFicheroLog()->dameMensajes().empty());
    EXPECT_EQ(dameFicheroLog()->dameMensajes().back(), "PLANTA: Vacia: no tiene definido ning\xFAn espacio.\n");

    // No SPACE-HEIGHT in the record: 0, and writing reports it.
    LeerBDL r = LeerBDL::desdeTexto("\"P\" = FLOOR\n Z = 3\n ..\n");
    Planta p("P");
    p.leer(&r);
    std::string poligono;
    p.dameTexto("Poligono", poligono);
    EXPECT_EQ(poligono, "DEFECTO POLIGONO");
    p.anadirHijo(std::make_unique<Espacio>("E"));
    guion.vaciar();
    escrito([&](FILE* f) { p.escribir(f); });
    EXPECT_NE(guion.ultimoMensaje().texto.find("La altura de los espacios no ha sido indicada."),
              std::string::npos);
}

// A floor read with MULTIPLIER = 0 stands for no floor (a building of no area): it is kept
// as read, and writing it for the calculation reports it by name, so the calculation stops
// before the engine. From 1 on it is a floor like any other.
TEST_F(PlantaTest, MultiplicadorCeroNoSeCalcula) {
    struct Caso { const char* multiplicador; bool bien; };
    for (const Caso& c : {Caso{"0", false}, Caso{"-2", false}, Caso{"1", true}, Caso{"3", true}}) {
        SCOPED_TRACE(c.multiplicador);
        const auto caso = nuevoCaso();
        LeerBDL r = LeerBDL::desdeTexto(std::string("\"P\" = FLOOR\n SPACE-HEIGHT = 3\n MULTIPLIER = ") +
                                        c.multiplicador + "\n ..\n");
        Planta p("P");
        p.leer(&r);
        p.anadirHijo(std::make_unique<Espacio>("E"));
        const std::string registro = escrito([&](FILE* f) { p.escribir(f); });
        EXPECT_NE(registro.find(std::string("MULTIPLIER    = ") + c.multiplicador + "\n"), std::string::npos) << registro;
        EXPECT_EQ(dameFicheroLog()->dameEstado(1), c.bien ? "bien" : "mal");
        if (!c.bien) {
            const auto& mensajes = dameFicheroLog()->dameMensajes();
            EXPECT_NE(std::find(mensajes.begin(), mensajes.end(),
                                std::string("PLANTA: P: el multiplicador es ") + c.multiplicador + " y debe ser al menos 1.\n"),
                      mensajes.end());
        }
    }
}

TEST_F(PlantaTest, EspacioUnicoYNombres) {
    poligono("PolP01", {{0, 0}, {10, 0}, {10, 5}, {0, 5}});
    Planta* p = planta("P01", "PolP01");
    p->ponTexto("AlturaEspacios", "2.8");
    Espacio* e = p->crearEspacioUnico();
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->dameNombre(), "P01_E01");
    EXPECT_EQ(e->damePoligono(), "P01_E01_Pol001");
    EXPECT_NEAR(e->dameArea(), 50.0, 1e-4);
    float altura = 0;
    e->dameReal("Altura", altura);
    EXPECT_FLOAT_EQ(altura, 2.8f);
    EXPECT_EQ(p->crearEspacioUnico()->dameNombre(), "P01_E02");
    EXPECT_EQ(edificio->contarUsosPoligono("PolP01"), 1);
    EXPECT_EQ(edificio->contarUsosPoligono("P01_E01_Pol001"), 1);

    guion.vaciar();
    p->eliminarVerticePoligono(0, 0, 0.5f);
    EXPECT_EQ(guion.ultimoMensaje().texto,
              "No se puede eliminar un v\xE9rtice cuando hay definidos espacios en la planta");
}

TEST_F(PlantaTest, ContornoAbsoluto) {
    poligono("PolP01", {{0, 0}, {10, 0}, {10, 5}, {0, 5}});
    Planta* p = planta("P01", "PolP01");
    p->ponTexto("X", "100");      // beyond 0 ... 100? no: 100 is the maximum
    p->ponTexto("Azimuth", "90");
    p->ponTexto("Z", "6");
    LeerBDL r = LeerBDL::desdeTexto("\"E\" = BUILD-PARAMETERS\n X-REF = 5\n ..\n");
    edificio->leer(&r);
    p->calcularContorno();
    const Coordenadas& c = p->dameContorno();
    ASSERT_EQ(c.dameNumeroPuntos(), 4);
    // (x, y) turned clockwise by 90 degrees about the origin: (y, -x), then + (100, 0) + XRef.
    EXPECT_NEAR(c.dameX(1), 105.0, 1e-4);
    EXPECT_NEAR(c.dameY(1), -10.0, 1e-4);
    EXPECT_NEAR(c.dameX(2), 110.0, 1e-4);
    EXPECT_FLOAT_EQ(c.dameZ(2), 6.0f);
}

TEST_F(PlantaTest, ExportacionSinAlturaDePlanta) {
    Planta p("P");
    p.ponTexto("AlturaPlanta", "0");
    p.ponTexto("AlturaEspacios", "2.75");
    EXPECT_NE(escrito([&](FILE* f) { p.escribirVastronEdificio(f); }).find("      FLOOR-HEIGHT  =           2.75\n"),
              std::string::npos);
}

// A number on the line after its "=" is read; a value no field can hold (out of float's or
// int's range, not finite) is reported and the field keeps what it had, as a word does.
TEST_F(PlantaTest, NumerosFueraDeRangoSeInformanYNoSeToman) {
    poligono("PolP01", {{0, 0}, {10, 0}, {10, 5}, {0, 5}});
    // `esperado` -1: the value of a floor that read nothing.
    struct Caso { const char* registro; const char* propiedad; float esperado; std::size_t mensajes; };
    const Caso casos[] = {
        {"Z =\n   3.5", "Z", 3.5f, 0},
        {"MULTIPLIER =\n   4", "Multiplicador", 4, 0},
        {"Z = 1e309", "Z", -1, 1},
        {"FLOOR-HEIGHT = 1e39", "AlturaPlanta", -1, 1},
        {"MULTIPLIER = 99999999999999999999", "Multiplicador", -1, 1},
        {"Z = nan", "Z", -1, 1},
        {"Z = inf", "Z", -1, 1},
        {"X = -inf", "X", -1, 1},
        {"Z = abc", "Z", -1, 1},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.registro);
        guion.vaciar();
        LeerBDL r = LeerBDL::desdeTexto(std::string("\"P01\" = FLOOR\n   POLYGON = \"PolP01\"\n   ") + c.registro + "\n   ..\n");
        Planta leida("P01"), nueva("P01");
        leida.leer(&r);
        float v = 0, antes = 0;
        leida.dameReal(c.propiedad, v);
        nueva.dameReal(c.propiedad, antes);
        EXPECT_FLOAT_EQ(v, c.esperado == -1 ? antes : c.esperado);
        EXPECT_TRUE(std::isfinite(v));
        EXPECT_EQ(guion.numeroMensajes(), c.mensajes);
    }
}

// Every name through every getter: what each one answers, and that a name a getter does not
// know leaves its output as it was.
TEST_F(PlantaTest, PropiedadesPorNombre) {
    Planta p("P");
    p.ponTexto("Poligono", "PolA");
    p.ponTexto("Shape", "BOX");
    p.ponTexto("Z", "1.234");
    p.ponTexto("Multiplicador", "3");
    p.ponTexto("AlturaPlanta", "3.456");
    p.ponTexto("X", "2.5");
    p.ponTexto("Y", "4.25");
    p.ponTexto("Azimuth", "12.5");
    p.ponTexto("PlantaAnterior", "P0");
    p.ponTexto("PlantaSiguiente", "P2");
    p.ponEntero("AceptarCosas", 5);
    p.ponTexto("Condici\xF3n operaci\xF3n", "C1");
    const prueba::Pregunta preguntas[] = {
        {"Nombre", {"P", -1, -1}},
        {"Poligono", {"PolA", -1, -1}},
        {"Shape", {"BOX", -1, -1}},
        {"Z", {"1.23000001907349", 1.23f, -1}},
        {"Multiplicador", {"3", 3, 3}},
        {"AlturaPlanta", {"3.46", 3.46f, -1}},
        {"AlturaEspacios", {"3.46", 3.46f, -1}},
        {"X", {"2.50", 2.5f, -1}},
        {"Y", {"4.25", 4.25f, -1}},
        {"Azimuth", {"12.5", 12.5f, -1}},
        {"PlantaAnterior", {"P0", -1, -1}},
        {"PlantaIgual", {"", -1, -1}},
        {"PlantaSiguiente", {"-", -1, -1}},
        {"Condici\xF3n operaci\xF3n", {"C1", -1, -1}},
        {"NumeroEspacio", {"-", -1, 0}},
        {"AceptarCosas", {"-", -1, 5}},
        {"alturaEspacios", {"-", -1, -1}},
        {"Otra", {"-", -1, -1}},
    };
    prueba::comprobarRespuestas(p, preguntas);
    EXPECT_FLOAT_EQ(static_cast<float>(p.dameValorReal("alturaEspacios")), 3.46f);
    EXPECT_EQ(p.dameValorReal("AlturaEspacios"), 0.0);
}

// A typed value: what is kept, whether the user is told, and whether the record then
// writes the value's line (only a value given by the user or a file is written).
TEST_F(PlantaTest, ValoresTecleados) {
    // `linea`: the record line that shows whether the value counts as given.
    struct Caso {
        const char* nombre;
        const char* texto;
        const char* queda;
        bool aviso;
        const char* linea;
        bool escrita;
    };
    const char* const lx = "      X             =";
    const char* const ly = "      Y             =";
    const char* const lz = "      Z             =";
    const char* const la = "      AZIMUTH       =";
    const char* const lm = "      MULTIPLIER    =";
    const Caso casos[] = {
        {"X", "7.5", "7.50", false, lx, true},
        {"X", "0", "0.00", false, lx, false},
        {"X", "150", "0.00", true, lx, true},
        {"Y", "-1", "0.00", true, ly, true},
        {"Z", "-2.345", "-2.34999990463257", false, lz, true},
        {"Z", "101", "0", true, lz, true},
        {"Azimuth", "45", "45", false, la, true},
        {"Multiplicador", "1", "1", false, lm, false},
        {"Multiplicador", "4", "4", false, lm, true},
        {"Multiplicador", "101", "1", true, lm, true},
        {"Multiplicador", "dos", "1", false, lm, true},   // not a number: red, untold
        {"AlturaEspacios", "-3", "3.00", true, nullptr, false},
        {"AlturaPlanta", "2.718", "2.72", false, nullptr, false},
        {"Poligono", "Pol\"A", "Ninguno", true, nullptr, false},
        {"Shape", "CAJA", "CAJA", false, nullptr, false},
        {"PlantaAnterior", "P\n0", "", true, nullptr, false},
        {"PlantaIgual", "P9", "", false, nullptr, false},
        {"Nombre", "Q", "Q", false, nullptr, false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.nombre) + " = " + c.texto);
        guion.vaciar();
        Planta p("P");
        p.anadirHijo(std::make_unique<Espacio>("E"));
        p.ponTexto(c.nombre, c.texto);
        std::string t;
        p.dameTexto(c.nombre, t);
        EXPECT_EQ(t, c.queda);
        EXPECT_EQ(guion.numeroMensajes() > 0, c.aviso);
        if (c.linea) {
            EXPECT_EQ(escrito([&](FILE* f) { p.escribir(f); }).find(c.linea) != std::string::npos, c.escrita);
        }
    }
}

// The multiplier typed back to 1 leaves the floor's record as a floor never multiplied (no
// line); a 1 the file gave, typed over itself, stays as it was.
TEST_F(PlantaTest, MultiplicadorDeVueltaAUnoSinLinea) {
    struct Caso { const char* leido; std::vector<const char*> tecleados; bool conLinea; };
    const Caso casos[] = {{"", {"2", "1"}, false}, {"", {"3"}, true}, {"2", {"1"}, false},
                          {"1", {"1"}, true},      {"3", {"3"}, true}, {"", {"1"}, false}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string("read ") + c.leido + ", typed " + c.tecleados.back());
        const auto caso = nuevoCaso();
        const std::string linea = *c.leido ? std::string(" MULTIPLIER = ") + c.leido + "\n" : "";
        LeerBDL r = LeerBDL::desdeTexto("\"P\" = FLOOR\n SPACE-HEIGHT = 3\n" + linea + " ..\n");
        Planta p("P");
        p.leer(&r);
        p.anadirHijo(std::make_unique<Espacio>("E"));
        for (const char* t : c.tecleados) p.ponTexto("Multiplicador", t);
        const std::string registro = escrito([&](FILE* f) { p.escribir(f); });
        EXPECT_EQ(registro.find("MULTIPLIER") != std::string::npos, c.conLinea) << registro;
    }
}
