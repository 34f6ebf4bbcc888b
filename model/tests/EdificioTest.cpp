// The building: BUILD-PARAMETERS in its forms and editions, locality and zone, the
// sibling export, building-wide figures, emptying the model.
#include "EntornoModelo.h"
#include "model/ParedExterior.h"

using prueba::EntornoModelo;
using prueba::escrito;

namespace {
// Gives the tests below edificio, ciudad and guion, and the poligono, planta and espacio helpers.
// gtest builds a new fixture object for each TEST_F, so a test must set up the floors and outlines
// it needs itself.
class EdificioTest : public EntornoModelo {};

// Holds pairs that compete, so the test can tell which one wins: LATITUDE = 10 against Madrid's
// own latitude, ZONE "-- Todas --" against Madrid's zone, and AZIMUTH = 10 against ANGLE = 20. It
// has X-REF but no Y-REF.
const char* const kRegistro =
    "\"Mi casa\" = BUILD-PARAMETERS\n"
    "$ NOMBRE = \"Mi casa\"\n LATITUDE = 10\n ALTITUDE = 650\n AZIMUTH = 10\n"
    "$ LOCALIDAD = \"Madrid\"\n$ ZONE = \"-- Todas --\"\n CLASE-HIGROMETRIA = 4\n ANGLE = 20\n"
    "$ COND-OPER = \"Residencial\"\n X-REF = 1.5\n TYPE-BUILD = Unifamiliar\n HR = 0.8\n"
    " RA-AISLAMIENTO-PERIMETRAL = 2\n STOP-AFTER-MINIMUM-REQUIREMENTS = \"NO\"\n ..\n";
}  // namespace

TEST_F(EdificioTest, LecturaDelRegistro) {
    LeerBDL r = LeerBDL::desdeTexto(kRegistro);
    edificio->leer(&r);
    EXPECT_EQ(edificio->dameNombre(), "Mi casa");
    // v is reused for several reads. The expected values run 40.41, 650, 20 and later 10, so a
    // call that left v unwritten would fail on the value before it.
    float v = 0;
    edificio->dameReal("Latitud", v);
    EXPECT_NEAR(v, 40.41, 1e-4);   // the locality's, not the record's
    edificio->dameReal("Altitud", v);
    EXPECT_EQ(v, 650.0f);
    edificio->dameReal("\xC1ngulo", v);
    EXPECT_EQ(v, 20.0f);
    std::string t;
    edificio->dameTexto("Zona", t);
    // The zone also comes from the locality: the record's "-- Todas --" gives way to Madrid's D3.
    EXPECT_EQ(t, "D3");
    // Starts at 9, neither on nor off, so reading 0 proves the call wrote it.
    // RA-AISLAMIENTO-PERIMETRAL = 2 in the record does not turn the insulation on by itself.
    unsigned char aislamiento = 9;
    edificio->dameBooleano("Aislamiento", aislamiento);
    EXPECT_EQ(aislamiento, 0);
    const std::string escrito0 = escrito([&](FILE* f) { edificio->escribir(f); });
    // AZIMUTH goes out with the value read from ANGLE, 20, and not with the 10 the record had
    // under AZIMUTH itself.
    EXPECT_NE(escrito0.find("           AZIMUTH   = 20.000000\n"), std::string::npos);
    EXPECT_NE(escrito0.find("           X-REF     = 1.500000\n"), std::string::npos);
    // A reference the record did not give is left out rather than written as 0.
    EXPECT_EQ(escrito0.find("Y-REF"), std::string::npos);
    // With the insulation off its resistance is not written, although the record that was read
    // carried one.
    EXPECT_EQ(escrito0.find("AISLAMIENTO"), std::string::npos);

    // Without LOCALIDAD the record's latitude holds.
    Edificio otro("Otro");
    // This building is made by hand, outside the fixture's own, so it has to be given the city
    // data before it reads.
    otro.ponCiudad(&ciudad);
    LeerBDL s = LeerBDL::desdeTexto("\"O\" = BUILD-PARAMETERS\n LATITUDE = 10\n ..\n");
    otro.leer(&s);
    otro.dameReal("Latitud", v);
    EXPECT_EQ(v, 10.0f);
    otro.dameTexto("Localidad", t);
    EXPECT_EQ(t, "Ninguna");
}

// A locality chosen from the list brings its latitude and zone, whatever its spelling; a
// name the list lacks keeps both.
TEST_F(EdificioTest, LaLocalidadElegidaTraeSuLatitud) {
    struct Caso { const char* localidad; float latitud; const char* zona; };
    // The order of the rows matters, as one building takes them all. Burgos sits between the two
    // Madrid spellings so that "MADRID" has something to change, and the unknown name comes last,
    // where keeping both values means still showing the 40.41 and D3 of the row before.
    const Caso casos[] = {
        {"Madrid", 40.41f, "D3"},
        {"Burgos", 42.34f, "E1"},
        {"MADRID", 40.41f, "D3"},
        {"Villa Inventada", 40.41f, "D3"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.localidad);
        edificio->ponTexto("Localidad", c.localidad);
        float latitud = 0;
        edificio->dameReal("Latitud", latitud);
        EXPECT_NEAR(latitud, c.latitud, 0.01);
        std::string zona;
        edificio->dameTexto("Zona", zona);
        EXPECT_EQ(zona, c.zona);
    }
}

TEST_F(EdificioTest, RegistrosPorEdicion) {
    poligono("PolP01", {{0, 0}, {10, 0}, {10, 5}, {0, 5}});
    // The building needs a floor before it is written: without one the log receives the missing
    // floors message that SinDefectosNiPlantas expects.
    Planta* p = planta("P01", "PolP01");
    p->crearEspacioUnico();
    edificio->ponTexto("Localidad", "Madrid");
    // Must follow the locality. Choosing Madrid sets the latitude to 40.41, so the other order
    // would lose the 40.5 typed here.
    edificio->ponTexto("Latitud", "40.5");
    edificio->ponTexto("Altitud", "650");
    edificio->ponTexto("\xC1ngulo", "15");
    edificio->ponTexto("Renovaciones", "0.8");
    edificio->ponBooleano("Aislamiento", 1);
    edificio->ponTexto("Ancho aislamiento", "0.5");
    edificio->ponTexto("Resistencia aislamiento", "1.25");
    struct Caso { int edicion; const char* tipo; const char* golden; };
    const Caso casos[] = {
        {0, "Unifamiliar", "edificio_ed0.golden"},
        {1, "Unifamiliar", "edificio_ed1.golden"},
        {4, "Terciario", "edificio_ed4.golden"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.edicion);
        // The edition is kept outside the building, so it has to be set before the record is
        // written, and it stays set after the row ends.
        dameVersion().ponCodigoVersion(c.edicion);
        edificio->ponTexto("Tipo edificio", c.tipo);
        prueba::compararConReferencia(escrito([&](FILE* f) { edificio->escribir(f); }), c.golden);
    }
    // The loop leaves edition 4 behind; the two writers below are compared under edition 0. The
    // building type is not put back, so they run with "Terciario" from the last row, and
    // reordering the rows would change their input.
    dameVersion().ponCodigoVersion(0);
    prueba::compararConReferencia(escrito([&](FILE* f) { edificio->escribirParametrosEdificio(f, 96); }),
                                  "edificio_punta.golden");
    // Both writers go into one capture, so the reference file holds their output joined in this
    // order.
    prueba::compararConReferencia(escrito([&](FILE* f) {
                                      edificio->escribirVastronEdificio(f);
                                      edificio->escribirZonasVastron(f);
                                  }),
                                  "edificio_vastron.golden");
    EXPECT_EQ(dameFicheroLog()->dameEstado(0), "bien");
}

TEST_F(EdificioTest, ZonaClimaticaDeExportacion) {
    struct Caso { const char* localidad; const char* lineas; };
    const Caso casos[] = {
        {"Burgos", "          C-CLIMATE-REGION  = 2\n          C-CLIMATE-ZONE  = 12\n"},
        {"Lugo", "          C-CLIMATE-REGION  = 2\n          C-CLIMATE-ZONE  = 0\n"},
        {"Tenerife", "          C-CLIMATE-ZONE  = 1\n"},
        {"Madrid", "          C-REGION  = 28\n          C-LOCATION  = 79\n"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.localidad);
        edificio->ponTexto("Localidad", c.localidad);
        // Looks for the row's lines as one joined text, so where a row has two they must be
        // adjacent and in that order. The building is reused, so each locality also has to replace
        // what the one before it left.
        EXPECT_NE(escrito([&](FILE* f) { edificio->escribirVastronEdificio(f); }).find(c.lineas),
                  std::string::npos);
    }
}

TEST_F(EdificioTest, SinDefectosNiPlantas) {
    // No fdefault in the LIB folder: message 1, the record complete, the log told.
    OpcionesDirectorios o = OpcionesDirectorios::programa();
    const std::string base = std::string(ZENDA_TEST_TMP) + "/sinlib";
    (void)std::system(("mkdir -p '" + base + "'").c_str());
    // The stream is a temporary, closed at the end of this statement, so config.ini is complete on
    // disk before the options are installed. LIB and TMP both point to this folder, where the test
    // puts nothing else.
    std::ofstream(base + "/config.ini") << "LIB = \"" << base << "/\"\nTMP = \"" << base << "/\"\n";
    o.carpeta = base;
    o.cambiarCarpetaActual = false;
    o.leerRegistro = false;
    o.avisarUsuario = false;
    ponOpcionesDirectorios(o);
    // Done just before writing, so that the state and the last message checked below come from
    // this one record.
    dameFicheroLog()->inicializar();
    const std::string t = escrito([&](FILE* f) { edificio->escribir(f); });
    // 14 is the length of the closing line: 11 spaces, two dots and the newline. On a shorter text
    // the subtraction wraps round and substr throws, which fails the test too.
    EXPECT_EQ(t.substr(t.size() - 14), "           ..\n");
    EXPECT_EQ(guion.ultimoMensaje().titulo, "Error");
    EXPECT_EQ(dameFicheroLog()->dameEstado(0), "mal");
    EXPECT_EQ(dameFicheroLog()->dameMensajes().back(), "EDIFICIO:  no tiene definidas las plantas.\n");
    EXPECT_EQ(edificio->buscarEspacio("Edificio"), nullptr);

    // No floor area: building figures 0, never a division by zero.
    float e = -1, r = -1;
    edificio->dameEmisionesIluminacion(e, r);
    EXPECT_EQ(e, 0.0f);
    EXPECT_EQ(r, 0.0f);
}

TEST_F(EdificioTest, DiaFueraDeRangoYVaciar) {
    edificio->ponTexto("Dia", "40");
    int dia = 0;
    edificio->dameEntero("Dia", dia);
    // 40 is not clamped to the nearest valid day: the property ends at 14, and its state turns red
    // to show the value was refused.
    EXPECT_EQ(dia, 14);
    Estado s = 0;
    edificio->dameEstado("Dia", s);
    EXPECT_EQ(s, clRed);

    poligono("PolP01", {{0, 0}, {10, 0}, {10, 5}, {0, 5}});
    Planta* p = planta("P01", "PolP01");
    p->crearEspacioUnico();
    // Moves the zone to D3 first, so finding "-- Todas --" after emptying shows that it was reset.
    edificio->ponTexto("Localidad", "Madrid");
    edificio->vaciar();
    EXPECT_EQ(edificio->dameNumeroHijos(), 0);
    EXPECT_EQ(dameBdPoligonos()->dameNumeroHijos(), 0);
    std::string t;
    edificio->dameTexto("Zona", t);
    EXPECT_EQ(t, "-- Todas --");
}

// Emptying the building takes every outline a floor, space or wall used, however many
// shared it, and leaves those nothing in the building used.
TEST_F(EdificioTest, VaciarBorraLosPoligonosUsadosYDejaLosLibres) {
    // All seven outlines have the same 2 x 1 shape, so just their names tell them apart, as the
    // uses are by name.
    for (const char* n : {"PolP", "PolE1", "PolE2", "PolE3", "PW", "PWSolo", "Libre"})
        poligono(n, {{0, 0}, {2, 0}, {2, 1}, {0, 1}});
    Planta* p01 = planta("P01", "PolP");
    Planta* p02 = planta("P02", "PolP");   // two floors on one outline
    Espacio* e1 = espacio(p01, "E1", "PolE1");
    Espacio* e2 = espacio(p01, "E2", "PolE2");
    Espacio* e3 = espacio(p02, "E3", "PolE3");
    // The wall refers to its outline by name and passes to the space, which owns it from then on.
    auto muro = [](Espacio* e, const char* nombre, const char* poligono) {
        auto m = std::make_unique<ParedExterior>(nombre);
        m->ponTexto("Poligono", poligono);
        e->anadirHijo(std::move(m));
    };
    muro(e1, "E1_PE1", "PW");   // one wall outline in three spaces, once twice in a space
    muro(e1, "E1_PE2", "PW");
    muro(e2, "E2_PE1", "PW");
    muro(e3, "E3_PE1", "PW");
    muro(e3, "E3_PE2", "PolE1");   // a wall on another floor's space outline
    muro(e2, "E2_PE2", "PWSolo");
    // Counts uses, not spaces: E1 twice, E2 once and E3 once. The ASSERT stops here if the sharing
    // was not set up, since the checks after emptying would then prove little.
    ASSERT_EQ(edificio->contarUsosPoligono("PW"), 4);

    // Do not use the floor and space pointers above after this call: the building no longer holds
    // those objects.
    edificio->vaciar();

    EXPECT_EQ(edificio->dameNumeroHijos(), 0);
    const struct {
        const char* poligono;
        bool queda;
    } casos[] = {{"PolP", false}, {"PolE1", false}, {"PolE2", false}, {"PolE3", false},
                 {"PW", false},   {"PWSolo", false}, {"Libre", true}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.poligono);
        EXPECT_EQ(dameBdPoligonos()->buscarPoligono(c.poligono) != nullptr, c.queda);
    }
}

// Typed values by name: what each property shows afterwards and how its state word reads
// (kSinEstado: the property keeps no state that can be asked for).
TEST_F(EdificioTest, PropiedadesTecleadas) {
    // Put into the variable before the state is asked for, it survives if the property does not
    // answer. It must differ from clBlack, clRed and clGreen.
    constexpr Estado kSinEstado = 12345;
    struct Caso {
        const char* nombre;
        const char* tecleado;
        const char* mostrado;
        Estado estado;
    };
    // Out of range numbers fall to a default, not to the nearest limit: latitude 100 shows 0.00
    // and month 13 shows 1, both red. A decimal comma is accepted. The literal with \xED is split
    // in two because a hex escape takes in every hex digit that follows, and the next letter, a,
    // is one.
    const Caso casos[] = {
        {"Latitud", "45,5", "45.50", clBlack},
        {"Latitud", "100", "0.00", clRed},
        {"Altitud", "650", "650.00", clBlack},
        {"Building", "90", "90.00", kSinEstado},
        {"\xC1ngulo", "400", "0.00", clRed},
        {"Renovaciones", "2.5", "2.5", clBlack},
        {"Ancho aislamiento", "1.5", "1.5", kSinEstado},
        {"Resistencia aislamiento", "11", "0.0", kSinEstado},
        {"Dia", "7", "7", clBlack},
        {"Mes", "13", "1", clRed},
        {"Zona", "D3", "D3", clBlack},
        {"Zona", "Ninguno", "Ninguno", clGreen},
        {"Zona", "D\"3", "-- Todas --", clGreen},          // would break the record
        {"Tipo edificio", "Bloque", "Bloque", kSinEstado},
        {"SpaceCondition", "Residencial", "Residencial", kSinEstado},
        {"Parar c\xE1lculos", "NO", "NO", kSinEstado},
        {"Clase higrometr\xED" "a", "5", "3", kSinEstado},   // set as a number only
        {"Nombre", "Casa", "Casa", kSinEstado},
        {"XRef", "5", "", kSinEstado},                     // read from the record only
        {"Aislamiento", "1", "", kSinEstado},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.nombre) + " <- " + c.tecleado);
        // A new building per row, so a refused value shows the default and not what an earlier row
        // typed: latitude 100 must give 0.00, not the 45.50 before it.
        Edificio e("E");
        e.ponCiudad(&ciudad);
        e.ponTexto(c.nombre, c.tecleado);
        // Starts empty, so "" in the table also covers a property that leaves the text untouched.
        std::string mostrado;
        e.dameTexto(c.nombre, mostrado);
        EXPECT_EQ(mostrado, c.mostrado);
        Estado estado = kSinEstado;
        e.dameEstado(c.nombre, estado);
        EXPECT_EQ(estado, c.estado);
    }
}

namespace {
// A space as the sums over a floor see it: its area, kind and lighting figures.
class EspacioSumado : public ObjetoBase {
public:
    // Both pointers must reach two floats, which are copied, so the caller's arrays need not
    // outlive the space.
    EspacioSumado(const std::string& nombre, const char* tipo, double area, const float* emisiones,
                  const float* consumo)
        : ObjetoBase(nombre), tipo_(tipo), area_(area), emisiones_{emisiones[0], emisiones[1]},
          consumo_{consumo[0], consumo[1]} {}
    double dameArea() override { return area_; }
    // Never asked by a floor, which tells habitable spaces by their kind.
    double dameAreaHabitable() override { return -1000; }
    void dameTexto(const std::string& p, std::string& v) override {
        if (p == "TipoEspacio") v = tipo_;
    }
    void dameEmisionesIluminacion(float& v, float& r) override { v = emisiones_[0], r = emisiones_[1]; }
    void dameConsumoIluminacion(float& v, float& r) override { v = consumo_[0], r = consumo_[1]; }
    void marcarUtilizados() override { ++marcas; }
    // Counts calls rather than keeping a flag, so a space marked twice would show.
    int marcas = 0;

private:
    std::string tipo_;
    double area_;
    float emisiones_[2], consumo_[2];
};
}  // namespace

// Floors sum their spaces (lighting and habitable area over the habitable ones only); the
// building sums its floors and gives lighting per square metre of all their area, so the
// figure times the area is what the floors hold.
TEST_F(EdificioTest, SumasDePlantasYEspacios) {
    struct Caso { const char* planta; const char* tipo; double area; float emisiones[2], consumo[2]; };
    const Caso casos[] = {
        {"P1", "Acondicionado", 20, {100, 200}, {40, 80}},
        {"P1", "No habitable", 10, {50, 60}, {7, 9}},
        {"P2", "No acondicionado", 30, {30, 60}, {15, 30}},
    };
    // Not owning: the floors own the spaces, and these pointers serve to read the marks at the
    // end, while the building still holds them.
    std::vector<EspacioSumado*> espacios;
    for (const Caso& c : casos) {
        // A floor is made the first time its name appears and found again afterwards, so both P1
        // rows land on one floor. Its outline is "Ninguno", so the areas expected below are those
        // of the spaces.
        auto* p = dynamic_cast<Planta*>(edificio->buscarPorNombre(c.planta));
        if (!p) p = planta(c.planta, "Ninguno");
        auto e = std::make_unique<EspacioSumado>(std::string(c.planta) + "_" + c.tipo, c.tipo, c.area, c.emisiones, c.consumo);
        espacios.push_back(e.get());
        p->anadirHijo(std::move(e));
    }
    auto* p1 = dynamic_cast<Planta*>(edificio->buscarPorNombre("P1"));
    ASSERT_NE(p1, nullptr);
    // The whole area takes in the uninhabitable space, 20 + 10, while the habitable one stops at
    // 20.
    EXPECT_DOUBLE_EQ(p1->dameArea(), 30);
    EXPECT_DOUBLE_EQ(p1->dameAreaHabitable(), 20);
    float v = -1, r = -1;
    p1->dameEmisionesIluminacion(v, r);
    // 100 and not 150: the uninhabitable space's 50 stays out of the sum.
    EXPECT_FLOAT_EQ(v, 100);
    EXPECT_FLOAT_EQ(r, 200);
    p1->dameConsumoIluminacion(v, r);
    EXPECT_FLOAT_EQ(v, 40);
    EXPECT_FLOAT_EQ(r, 80);

    EXPECT_DOUBLE_EQ(edificio->dameArea(), 60);
    EXPECT_DOUBLE_EQ(edificio->dameAreaHabitable(), 50);
    edificio->dameEmisionesIluminacion(v, r);
    // The building gives 130 / 60, about 2.17. The 60 includes the 10 of the uninhabitable space,
    // whose emissions are left out of the 130, so dividing by the habitable 50 would fail here.
    EXPECT_FLOAT_EQ(v * 60, 100 + 30);
    EXPECT_FLOAT_EQ(r * 60, 200 + 60);
    edificio->dameConsumoIluminacion(v, r);
    EXPECT_FLOAT_EQ(v * 60, 40 + 15);
    EXPECT_FLOAT_EQ(r * 60, 80 + 30);

    edificio->marcarUtilizados();
    for (const EspacioSumado* e : espacios) EXPECT_EQ(e->marcas, 1);
}

namespace {
// A space as the multiplied area sees it: its kind, area and "Repetidor".
class EspacioRepetido : public ObjetoBase {
public:
    EspacioRepetido(const std::string& nombre, const char* tipo, double area, float repetidor)
        : ObjetoBase(nombre), tipo_(tipo), area_(area), repetidor_(repetidor) {}
    double dameArea() override { return area_; }
    void dameTexto(const std::string& p, std::string& v) override {
        if (p == "TipoEspacio") v = tipo_;
    }
    // Answers "Repetidor" alone; for other names v keeps the caller's value.
    void dameReal(const std::string& p, float& v) override {
        if (p == "Repetidor") v = repetidor_;
    }

private:
    std::string tipo_;
    double area_;
    float repetidor_;
};
}  // namespace

// The multiplied habitable area counts each habitable space once per copy of its floor and
// of itself; the plain one counts it once.
TEST_F(EdificioTest, AreaHabitableMultiplicada) {
    struct Caso { const char* planta; int multiplicador; const char* tipo; double area; float repetidor; };
    const Caso casos[] = {
        {"P1", 1, "Acondicionado", 90, 1},
        {"P1", 1, "No habitable", 20, 1},
        {"P2", 2, "Acondicionado", 90, 1},
        {"P2", 2, "No acondicionado", 30, 3},
        {"P3", 1, "Acondicionado", 90, 1},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.planta) + " " + c.tipo);
        auto* p = dynamic_cast<Planta*>(edificio->buscarPorNombre(c.planta));
        if (!p) {
            p = planta(c.planta, "Ninguno");
            // Set just when the floor is made, so the first row naming a floor decides its
            // multiplier; later rows for that floor should repeat the same number.
            p->ponTexto("Multiplicador", std::to_string(c.multiplicador));
        }
        p->anadirHijo(std::make_unique<EspacioRepetido>(std::string(c.planta) + "_" + c.tipo, c.tipo, c.area, c.repetidor));
    }
    EXPECT_DOUBLE_EQ(edificio->dameAreaHabitable(), 90 + 90 + 30 + 90);
    // Floor and space multipliers combine: P2's second space counts 2 x 3 x 30 = 180, so the total
    // is 90 + 180 + 180 + 90 = 540 against 300 for the plain area. The uninhabitable 20 in P1
    // enters neither.
    EXPECT_DOUBLE_EQ(edificio->dameAreaHabitableMultiplicada(), 90 + 2 * 90 + 2 * 3 * 30 + 90);
}
