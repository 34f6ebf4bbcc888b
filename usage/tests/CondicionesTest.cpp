// Operating conditions: their records, their library and the internal-gain descriptions.
#include "EntornoUso.h"

#include <memory>

#include "common/prueba/ComprobarPropiedades.h"
#include "usage/CondicionOperacion.h"
#include "usage/DescripcionCondicion.h"

// Reads a conditions library into the standard list, dameInstancia(0), and checks what the two
// conditions answer by property name, as number, text or state. Later tests in this file use the
// same list and the project's, dameInstancia(3).
TEST_F(EntornoUso, LecturaDeCondiciones) {
    LeerBDL lector(datos("condiciones.lib"));
    auto* l = bdCondicionOperacion::dameInstancia(0);
    l->leer(&lector);
    EXPECT_TRUE(l->estaCargada());
    ListaTextos nombres;
    l->listarNombres(nombres);
    // Names come back in reading order, and the second Residencial adds no entry, only the message
    // checked next.
    EXPECT_EQ(nombres, (ListaTextos{"Residencial", "Almacen"}));
    EXPECT_EQ(mensajesCon("Residencial est\xE1 repetido"), 1);
    CondicionOperacion* r = l->buscarCondicion("Residencial");
    struct Caso { const char* propiedad; float valor; };
    const Caso reales[] = {
        {"Convectivo Ocupaci\xF3n", 40}, {"Radiante Ocupaci\xF3n", 40}, {"Latente Ocupaci\xF3n", 45},
        {"Convectivo Equipo", 45},      {"Radiante Equipo", 45},        {"Valor Ocupaci\xF3n", 20},
        {"Temperatura verano", 28},     {"Renovaci\xF3n", 1},
    };
    for (const auto& c : reales) {
        SCOPED_TRACE(c.propiedad);
        // The start value is none of the expected ones, so a property that is not answered fails
        // instead of passing with an old number.
        float v = -1;
        r->dameReal(c.propiedad, v);
        EXPECT_NEAR(v, c.valor, 1e-4);
    }
    std::string t;
    r->dameTexto("NombreV", t);
    EXPECT_EQ(t, "Vivienda");
    // The full name is the visible one, NombreV, and not the record name Residencial under which
    // the condition is looked up.
    EXPECT_EQ(r->dameNombreCompleto(), "Vivienda");
    r->dameTexto("Tipo Iluminaci\xF3n", t);
    EXPECT_EQ(t, "Fluorescente empotrada no ventilada");
    r->dameTexto("Tipo espacio", t);
    EXPECT_EQ(t, "Acondicionado");
    // Starting from another colour shows that the state is really answered: a schedule read from
    // the file reports clBlue.
    Estado e = clGreen;
    r->dameEstado("Horario Ocupaci\xF3n", e);
    EXPECT_EQ(e, clBlue);

    CondicionOperacion* a = l->buscarCondicion("Almacen");
    a->dameTexto("Valor Ocupaci\xF3n", t);
    // The text of a whole number carries no decimals, 13 and not 13.00.
    EXPECT_EQ(t, "13");
    a->dameTexto("M\xE9todo Infiltraci\xF3n", t);
    EXPECT_EQ(t, "Sin Infiltraci\xF3n");
    a->dameTexto("Tipo Iluminaci\xF3n", t);
    // A lighting type outside the usual names is answered as it stands and is not replaced by a
    // default.
    EXPECT_EQ(t, "FOO");

    ListaTextos visibles;
    l->listarPorTipoEspacio(visibles, "Acondicionado", true);
    // This list holds visible names, so the entry is Vivienda although the record is called
    // Residencial.
    EXPECT_EQ(visibles, ListaTextos{"Vivienda"});

    // Loading again adds nothing.
    l->leer(&lector);
    EXPECT_EQ(l->dameNumeroHijos(), 2);
}

// The two records of each condition, byte for byte, and read(write(x)) = x.
TEST_F(EntornoUso, RegistrosDeCondiciones) {
    LeerBDL lector(datos("condiciones.lib"));
    auto* l = bdCondicionOperacion::dameInstancia(0);
    l->leer(&lector);
    CondicionOperacion nueva("Nueva");
    // The library writes the conditions noted as used, so the notes must come before
    // escribirProyecto. Almacen is then written once more on its own with the other argument
    // value, and Nueva, which belongs to no library, is written with the defaults of a new
    // condition.
    const std::string escrito = capturar([&](FILE* f) {
        l->anotarUsada("Residencial");
        l->anotarUsada("residencial");   // noted once, case aside
        l->anotarUsada("Almacen");
        l->anotarUsada("NoExiste");
        l->escribirProyecto(f, 0);
        l->buscarCondicion("Almacen")->escribirProyecto(f, 1);
        nueva.escribirProyecto(f, 0);
    });
    compararConReferencia(escrito, "condiciones.golden");
    // The message comes from writing Nueva, which was given no occupancy schedule; writing goes on
    // all the same.
    EXPECT_EQ(mensajesCon("Nueva no tiene definido el horario de ocupaci\xF3n."), 1);

    // Read back, the records write again the same.
    LeerBDL relector = LeerBDL::desdeTexto(capturar([&](FILE* f) { l->escribir(f); }));
    // The records are read into the project list because the standard one already holds these
    // names and would skip them as repeated.
    auto* otra = bdCondicionOperacion::dameInstancia(3);
    otra->leer(&relector);
    // Comparing the two written texts covers whatever the records hold, without naming each
    // property.
    EXPECT_EQ(capturar([&](FILE* f) { otra->escribir(f); }), capturar([&](FILE* f) { l->escribir(f); }));
}

TEST_F(EntornoUso, BibliotecaDeCondiciones) {
    // Indexes 1 and 2 have no library, so a caller with a variable index must check for null
    // before using the result.
    EXPECT_EQ(bdCondicionOperacion::dameInstancia(2), nullptr);
    EXPECT_EQ(bdCondicionOperacion::dameInstancia(1), nullptr);
    std::string n;
    bdCondicionOperacion::dameInstancia(0)->dameTexto("Nombre", n);
    EXPECT_EQ(bdCondicionOperacion::dameInstancia(0)->dameNombre(), "BDCondicionesEstandar");

    // In a project one condition is spread over two records that share a prefix: X_SPC for the
    // space and X_NOAC for the system. Asking for X must join both into a single condition.
    LeerBDL proyecto = LeerBDL::desdeTexto(
        "\"X_SPC\" = SPACE-CONDITIONS NAME = \"Equis\" ..\n"
        "\"X_NOAC\" = SYSTEM-CONDITIONS TYPE = UNCONDITIONED ..\n");
    auto* p = bdCondicionOperacion::dameInstancia(3);
    p->leerCondicionProyecto(&proyecto, "X");
    CondicionOperacion* x = p->buscarCondicion("X");
    ASSERT_NE(x, nullptr);
    x->dameTexto("Nombre sistema", n);
    // The system name keeps its suffix while the space name, checked next, is the bare X.
    EXPECT_EQ(n, "X_NOAC");
    x->dameTexto("Nombre espacio", n);
    EXPECT_EQ(n, "X");
    x->dameTexto("Tipo espacio", n);
    // The type comes from the system record, where UNCONDITIONED is turned into the Spanish text.
    EXPECT_EQ(n, "No acondicionado");

    LeerBDL lector(datos("condiciones.lib"));
    auto* estandar = bdCondicionOperacion::dameInstancia(0);
    estandar->leer(&lector);
    // The lower-case almacen stands in for a condition the project already has. copiarFaltantes
    // compares names without regard to case, so the standard Almacen is not copied and Residencial
    // alone is added, at the end of the list.
    p->crearHijo("almacen", CondicionOperacion::codigo, 0);
    p->copiarFaltantes(estandar);
    ListaTextos nombres;
    p->listarNombres(nombres);
    EXPECT_EQ(nombres, (ListaTextos{"X", "almacen", "Residencial"}));
    float v = 0;
    p->buscarCondicion("Residencial")->dameReal("Temperatura verano", v);
    EXPECT_FLOAT_EQ(v, 28);
    // The copy is written as the standard condition is: infiltration by air changes (not a
    // flow of 0, which left the demand runs without any) and the lighting's convective part.
    const std::string copia = capturar([&](FILE* f) { p->buscarCondicion("Residencial")->escribirProyecto(f, 0); });
    EXPECT_NE(copia.find("AIR-CHANGES/HR        =              1\n"), std::string::npos) << copia;
    EXPECT_EQ(copia.find("INF-FLOW/AREA"), std::string::npos) << copia;
    EXPECT_NE(copia.find("LIGHTING-SPLIT-CR =             0.3\n"), std::string::npos) << copia;
}

TEST_F(EntornoUso, PropiedadesDeCondicion) {
    CondicionOperacion c("C");
    float v = 0;
    // Nothing was read or typed yet, so these are the values a new condition starts with.
    c.dameReal("Convectivo Ocupaci\xF3n", v);
    EXPECT_FLOAT_EQ(v, 40.79f);
    c.dameReal("Radiante Ocupaci\xF3n", v);
    EXPECT_FLOAT_EQ(v, 31);
    // Text that is not a number does not become 0: the summer temperature takes 10 and, below, the
    // winter one takes 30.
    c.ponTexto("Temperatura verano", "abc");
    c.dameReal("Temperatura verano", v);
    EXPECT_FLOAT_EQ(v, 10);
    c.ponTexto("Temperatura invierno", "abc");
    c.dameReal("Temperatura invierno", v);
    EXPECT_FLOAT_EQ(v, 30);
    // A lighting type set by ponTexto reports clGreen, unlike the clBlue of a schedule read from a
    // library.
    Estado e = clBlack;
    c.ponTexto("Tipo Iluminaci\xF3n", "Fluorescente suspendida");
    c.dameEstado("Tipo Iluminaci\xF3n", e);
    EXPECT_EQ(e, clGreen);
    // 4 lies above the range, and the level goes to 1; it is not cut to the nearest limit, 3.
    c.ponTexto("Nivel", "4");
    int nivel = 0;
    c.dameEntero("Nivel", nivel);
    EXPECT_EQ(nivel, 1);
    c.ponTexto("Horario Equipo", "Con \"comillas\"");   // refused: it would break the record
    std::string t;
    c.dameTexto("Horario Equipo", t);
    EXPECT_EQ(t, "Ninguno");
}

// FueInt.lib: loaded, written back byte for byte, repeated records skipped.
TEST_F(EntornoUso, DescripcionesFueInt) {
    // The test works on a copy in its own lib folder, because the file is deleted and saved again
    // further down.
    const std::string original = leerBytes(datos("FueInt.lib"));
    escribirBytes(rutaLIB("FueInt.lib"), original);
    auto* l = bdDescripcionCondicion::dameInstancia();
    l->cargarFueInt();
    l->cargarFueInt();
    EXPECT_EQ(l->dameNumeroHijos(), 2);
    // With the file gone, the bytes compared below can only come from the save.
    fs::remove(rutaLIB("FueInt.lib"));
    ASSERT_TRUE(l->guardarFueInt());
    EXPECT_EQ(leerBytes(rutaLIB("FueInt.lib")), original);
    ListaTextos equipos;
    l->listarNombresPorClave(equipos, "Equipo");
    EXPECT_EQ(equipos, ListaTextos{"Ordenadores"});

    DescripcionCondicion* d = l->buscarDescripcion("Ordenadores");
    // Each part typed renews the sensible fraction, so after both it is 30 + 60 = 90.
    d->ponTexto("Fracci\xF3n convectivo", "30");
    d->ponTexto("Fracci\xF3n radiante", "60");
    float s = 0;
    d->dameReal("Fracci\xF3n sensible", s);
    EXPECT_FLOAT_EQ(s, 90);

    // A project's record replaces the description of the same name.
    LeerBDL proyecto = LeerBDL::desdeTexto(
        "\"Sentado\" = DESCRIPTION-CONDICTION TYPE = \"Ocupaci\xF3n\" FRACTION-LATENT = 50 ..\n");
    // Unlike cargarFueInt, which skips a name already present, leer on a project's records
    // overwrites it. The count therefore stays at 2 while the latent fraction becomes 50.
    l->leer(&proyecto);
    l->buscarDescripcion("Sentado")->dameReal("Fracci\xF3n latente", s);
    EXPECT_FLOAT_EQ(s, 50);
    EXPECT_EQ(l->dameNumeroHijos(), 2);

    // A file with a repeated record loads the rest; saving a library that never loaded
    // the file (in a fresh process context) keeps the file's descriptions.
    const auto caso = nuevoCaso();
    escribirBytes(rutaLIB("FueInt.lib"), original + "\"Sentado\" = DESCRIPTION-CONDICTION\n    TYPE = \"Equipo\"\n..\n"
                                                  "\"Tercera\" = DESCRIPTION-CONDICTION\n    TYPE = \"Equipo\"\n..\n");
    // The library is asked for again because the earlier pointer belongs to the previous process
    // context.
    l = bdDescripcionCondicion::dameInstancia();
    // Propia is created before the file has been read, which is the state in which a plain save
    // would lose the file's records.
    l->crearHijo("Propia", DescripcionCondicion::codigo, 0);
    ASSERT_TRUE(l->guardarFueInt());
    ListaTextos nombres;
    l->listarNombres(nombres);
    // The save has brought the file's descriptions in behind Propia. The second Sentado is passed
    // over with one message, and Tercera, which follows it, is still read.
    EXPECT_EQ(nombres, (ListaTextos{"Propia", "Sentado", "Ordenadores", "Tercera"}));
    EXPECT_EQ(mensajesCon("Sentado est\xE1 repetido"), 1);
}

namespace {

// Gives the next tests a description in a known state. The text starts at TYPE because the name
// comes from the constructor, and leer here takes the body of a record. The figures agree with
// each other: 40 + 49.5 = 89.5 sensible, and 10.5 latent completes 100.
std::unique_ptr<DescripcionCondicion> descripcionLeida() {
    auto d = std::make_unique<DescripcionCondicion>("Oficina");
    LeerBDL r = LeerBDL::desdeTexto("TYPE = \"Equipo\" FRACTION-LATENT = 10.5 FRACTION-SENSIBLE = 89.5 "
                                    "FRACTION-CONVECTIVE = 40 FRACTION-RADIANT = 49.5 ..\n");
    d->leer(&r);
    return d;
}

}  // namespace

// A description read from its record answers each name and writes the record back.
TEST_F(EntornoUso, DescripcionPorNombres) {
    const auto leida = descripcionLeida();
    DescripcionCondicion& d = *leida;
    // As text a fraction has two decimals, 10.50 or 40.00, whereas the written record below shows
    // 10.5 and 40. The last row asks for an unknown name and expects no answer.
    const prueba::Pregunta preguntas[] = {
        {"Nombre", {.texto = "Oficina"}},
        {"Tipo", {.texto = "Equipo"}},
        {"Fracci\xF3n latente", {.texto = "10.50", .real = 10.5f}},
        {"Fracci\xF3n sensible", {.texto = "89.50", .real = 89.5f}},
        {"Fracci\xF3n convectivo", {.texto = "40.00", .real = 40}},
        {"Fracci\xF3n radiante", {.texto = "49.50", .real = 49.5f}},
        {"Modificado", {.booleano = 0}},
        {"Desconocida", {}},
    };
    prueba::comprobarRespuestas(d, preguntas);
    EXPECT_EQ(capturar([&](FILE* f) { d.escribir(f); }),
              "\"Oficina\" = DESCRIPTION-CONDICTION\n"
              "    TYPE                = \"Equipo\"\n"
              "    FRACTION-LATENT     =           10.5\n"
              "    FRACTION-SENSIBLE   =           89.5\n"
              "    FRACTION-CONVECTIVE =             40\n"
              "    FRACTION-RADIANT    =           49.5\n"
              "..\n");
}

// Typed values: fractions within 0-100 (the default 0 and a message otherwise); typing
// the convective or the radiant part makes the sensible part their sum again.
TEST_F(EntornoUso, DescripcionTecleada) {
    // The columns after the typed text give the complete state expected afterwards, so a row also
    // shows what typing must leave unchanged.
    struct Caso {
        const char* nombre;
        const char* tecleado;
        float latente, sensible, convectivo, radiante;
        const char* tipo;
        const char* nombreObjeto;
        int mensajes;
    };
    // Starting from convective 40 and radiant 49.5, typing convective 30 gives sensible 30 + 49.5
    // = 79.5, and typing radiant 10 gives 40 + 10 = 50. A radiant part of -5 is refused and
    // becomes 0, and the sum is still renewed: 40 + 0 = 40. Typing the sensible fraction itself
    // leaves both parts alone. A type holding a quote is refused and the old one stays.
    const Caso casos[] = {
        {"Fracci\xF3n latente", "120", 0, 89.5f, 40, 49.5f, "Equipo", "Oficina", 1},
        {"Fracci\xF3n latente", "20", 20, 89.5f, 40, 49.5f, "Equipo", "Oficina", 0},
        {"Fracci\xF3n sensible", "70", 10.5f, 70, 40, 49.5f, "Equipo", "Oficina", 0},
        {"Fracci\xF3n convectivo", "30", 10.5f, 79.5f, 30, 49.5f, "Equipo", "Oficina", 0},
        {"Fracci\xF3n radiante", "10", 10.5f, 50, 40, 10, "Equipo", "Oficina", 0},
        {"Fracci\xF3n radiante", "-5", 10.5f, 40, 40, 0, "Equipo", "Oficina", 1},
        {"Tipo", "Ocupaci\xF3n", 10.5f, 89.5f, 40, 49.5f, "Ocupaci\xF3n", "Oficina", 0},
        {"Tipo", "a\"b", 10.5f, 89.5f, 40, 49.5f, "Equipo", "Oficina", 1},
        {"Nombre", "Taller", 10.5f, 89.5f, 40, 49.5f, "Equipo", "Taller", 0},
        {"Desconocida", "1", 10.5f, 89.5f, 40, 49.5f, "Equipo", "Oficina", 0},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.nombre) + " = " + c.tecleado);
        // Messages are counted per row, so those of the row before must go first.
        ui.vaciar();
        // Each row needs a new description, as its expected figures start from the values read and
        // not from the previous row's typing.
        const auto leida = descripcionLeida();
        DescripcionCondicion& d = *leida;
        d.ponTexto(c.nombre, c.tecleado);
        float f[4] = {};
        d.dameReal("Fracci\xF3n latente", f[0]);
        d.dameReal("Fracci\xF3n sensible", f[1]);
        d.dameReal("Fracci\xF3n convectivo", f[2]);
        d.dameReal("Fracci\xF3n radiante", f[3]);
        EXPECT_FLOAT_EQ(f[0], c.latente);
        EXPECT_FLOAT_EQ(f[1], c.sensible);
        EXPECT_FLOAT_EQ(f[2], c.convectivo);
        EXPECT_FLOAT_EQ(f[3], c.radiante);
        std::string t;
        d.dameTexto("Tipo", t);
        EXPECT_EQ(t, c.tipo);
        d.dameTexto("Nombre", t);
        EXPECT_EQ(t, c.nombreObjeto);
        EXPECT_EQ(ui.numeroMensajes(), static_cast<size_t>(c.mensajes));
    }
}

// Figures a condition answers as numbers only: no text, no state; only the level is
// typed, within 1 to 3.
TEST_F(EntornoUso, CifrasDeCondicion) {
    // Text typed for the first two figures is ignored without a message, so Mobiliario still
    // answers 0.5 after 0.9. The level accepts 2, while 4 falls back to 1 with one message.
    const prueba::Tecleo tecleos[] = {
        {"Horas Iluminaci\xF3n", "100", {.real = -1}, 0},
        {"Mobiliario", "0.9", {.real = 0.5f}, 0},
        {"Nivel", "2", {.entero = 2}, 0},
        {"Nivel", "4", {.entero = 1}, 1},
    };
    // The helper receives a function that makes conditions, not one shared object.
    prueba::comprobarTecleos(ui, [] { return std::make_unique<CondicionOperacion>("C"); }, tecleos);
}

// The infiltration given by flow or by air changes: the choice picks the one keyword written,
// and the record read back gives the same choice and value.
TEST_F(EntornoUso, InfiltracionPorCaudalOPorRenovaciones) {
    struct Caso {
        const char* nombre;
        bool porCaudal;
        const char* escrita;
        const char* omitida;
        const char* propiedad;
    };
    // The two names must differ: both turns read into the same project list, where a repeated name
    // would be skipped and the first turn's condition found again.
    const Caso casos[] = {
        {"PorCaudal", true, "INF-FLOW/AREA", "AIR-CHANGES/HR", "Caudal"},
        {"PorRenovaciones", false, "AIR-CHANGES/HR", "INF-FLOW/AREA", "Renovaci\xF3n"},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nombre);
        CondicionOperacion c(caso.nombre);
        c.ponInfiltracionPorCaudal(caso.porCaudal);
        // Both figures are typed in both cases, so the keyword left out is missing because of the
        // choice and not for want of a value.
        c.ponTexto("Caudal", "7.5");
        c.ponTexto("Renovaci\xF3n", "2.25");
        const std::string escrito = capturar([&](FILE* f) { c.escribirProyecto(f, 0); });
        EXPECT_NE(escrito.find(caso.escrita), std::string::npos);
        EXPECT_EQ(escrito.find(caso.omitida), std::string::npos);

        LeerBDL lector = LeerBDL::desdeTexto(escrito);
        auto* lista = bdCondicionOperacion::dameInstancia(3);
        lista->leer(&lector);
        CondicionOperacion* leida = lista->buscarCondicion(caso.nombre);
        ASSERT_NE(leida, nullptr);
        EXPECT_EQ(leida->dameInfiltracionPorCaudal(), caso.porCaudal);
        // The two start values differ, so the comparison cannot pass when neither condition
        // answers.
        float original = 0, releida = -1;
        c.dameReal(caso.propiedad, original);
        leida->dameReal(caso.propiedad, releida);
        EXPECT_FLOAT_EQ(releida, original);
        // Writing the condition read back must give the same bytes, which also covers the
        // properties not compared one by one.
        EXPECT_EQ(capturar([&](FILE* f) { leida->escribirProyecto(f, 0); }), escrito);
    }
}

// A value typed in the conditions window is bounded by its unit there (kW 0 to 10, W per
// area 0 to 1000, persons and area per person 0 to 1000), not by the setter's 0 to 100 or
// 0 to 10000: 300 W/m2 is kept, and written and read back as it is; a refused value takes
// the unit's default, in red.
TEST_F(EntornoUso, ValoresDeLaVentanaSegunSuUnidad) {
    struct Caso {
        const char* nombre;
        const char* propiedad;
        const char* bandera;
        bool primero;   // persons, kW
        const char* texto;
        float valor;
        bool rechazado;
        const char* clave;
    };
    // The limits belong to the accepted range: 1000 W per area, 10 kW and 1000 persons are kept.
    // Just above them the default of the unit in use applies, so 1001 W per area gives 4.4, 11 kW
    // gives 0.05, 1001 persons gives 1 and 5000 of area per person gives 5.
    const Caso casos[] = {
        {"Servidores", "Valor Equipo", "KW equ", false, "300", 300, false, "EQUIPMENT-W/AREA"},
        {"Cocina", "Valor Iluminaci\xF3n", "KW ilu", false, "1000", 1000, false, "LIGHTING-W/AREA"},
        {"Sala", "Valor Iluminaci\xF3n", "KW ilu", false, "1001", 4.4f, true, "LIGHTING-W/AREA"},
        {"Nave", "Valor Equipo", "KW equ", true, "11", 0.05f, true, "EQUIPMENT-KW"},
        {"Taller", "Valor Iluminaci\xF3n", "KW ilu", true, "10", 10, false, "LIGHTING-KW"},
        {"Auditorio", "Valor Ocupaci\xF3n", "Persona", true, "1000", 1000, false, "NUMBER-OF-PEOPLE"},
        {"Estadio", "Valor Ocupaci\xF3n", "Persona", true, "1001", 1, true, "NUMBER-OF-PEOPLE"},
        {"Archivo", "Valor Ocupaci\xF3n", "Persona", false, "5000", 5, true, "AREA/PERSON"},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nombre);
        ui.vaciar();
        CondicionOperacion c(caso.nombre);
        // The flag holds the unit of the condition and decides the keyword written, for instance
        // EQUIPMENT-KW or EQUIPMENT-W/AREA. It has to agree with the unit passed to
        // ponTextoVentana, or the figure would be written under the wrong keyword.
        c.ponBooleano(caso.bandera, caso.primero ? 1 : 0);
        c.ponTextoVentana(caso.propiedad, caso.primero, caso.texto);
        float valor = -1;
        c.dameReal(caso.propiedad, valor);
        EXPECT_FLOAT_EQ(valor, caso.valor);
        // Green is neither of the expected states, so an unanswered request fails in every row.
        Estado estado = clGreen;
        c.dameEstado(caso.propiedad, estado);
        EXPECT_EQ(estado, caso.rechazado ? clRed : clBlack);
        EXPECT_EQ(ui.numeroMensajes(), caso.rechazado ? 1u : 0u);

        const std::string escrito = capturar([&](FILE* f) { c.escribirProyecto(f, 0); });
        EXPECT_NE(escrito.find(caso.clave), std::string::npos);
        // Reading back matters because a value allowed by the window, such as 300, must not be cut
        // by narrower limits on the way in.
        LeerBDL lector = LeerBDL::desdeTexto(escrito);
        auto* lista = bdCondicionOperacion::dameInstancia(3);
        lista->leer(&lector);
        CondicionOperacion* leida = lista->buscarCondicion(caso.nombre);
        ASSERT_NE(leida, nullptr);
        float releido = -1;
        leida->dameReal(caso.propiedad, releido);
        EXPECT_FLOAT_EQ(releido, caso.valor);
    }
}
