// Operating conditions: their records, their library and the internal-gain descriptions.
#include "EntornoUso.h"

#include "usage/CondicionOperacion.h"
#include "usage/DescripcionCondicion.h"

TEST_F(EntornoUso, LecturaDeCondiciones) {
    LeerBDL lector(datos("condiciones.lib"));
    auto* l = bdCondicionOperacion::dameInstancia(0);
    l->leer(&lector);
    EXPECT_TRUE(l->estaCargada());
    ListaTextos nombres;
    l->listarNombres(nombres);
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
        float v = -1;
        r->dameReal(c.propiedad, v);
        EXPECT_NEAR(v, c.valor, 1e-4);
    }
    std::string t;
    r->dameTexto("NombreV", t);
    EXPECT_EQ(t, "Vivienda");
    EXPECT_EQ(r->dameNombreCompleto(), "Vivienda");
    r->dameTexto("Tipo Iluminaci\xF3n", t);
    EXPECT_EQ(t, "Fluorescente empotrada no ventilada");
    r->dameTexto("Tipo espacio", t);
    EXPECT_EQ(t, "Acondicionado");
    Estado e = clGreen;
    r->dameEstado("Horario Ocupaci\xF3n", e);
    EXPECT_EQ(e, clBlue);

    CondicionOperacion* a = l->buscarCondicion("Almacen");
    a->dameTexto("Valor Ocupaci\xF3n", t);
    EXPECT_EQ(t, "13");
    a->dameTexto("M\xE9todo Infiltraci\xF3n", t);
    EXPECT_EQ(t, "Sin Infiltraci\xF3n");
    a->dameTexto("Tipo Iluminaci\xF3n", t);
    EXPECT_EQ(t, "FOO");

    ListaTextos visibles;
    l->listarPorTipoEspacio(visibles, "Acondicionado", true);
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
    EXPECT_EQ(mensajesCon("Nueva no tiene definido el horario de ocupaci\xF3n."), 1);

    // Read back, the records write again the same.
    LeerBDL relector = LeerBDL::desdeTexto(capturar([&](FILE* f) { l->escribir(f); }));
    auto* otra = bdCondicionOperacion::dameInstancia(3);
    otra->leer(&relector);
    EXPECT_EQ(capturar([&](FILE* f) { otra->escribir(f); }), capturar([&](FILE* f) { l->escribir(f); }));
}

TEST_F(EntornoUso, BibliotecaDeCondiciones) {
    EXPECT_EQ(bdCondicionOperacion::dameInstancia(2), nullptr);
    EXPECT_EQ(bdCondicionOperacion::dameInstancia(1), nullptr);
    std::string n;
    bdCondicionOperacion::dameInstancia(0)->dameTexto("Nombre", n);
    EXPECT_EQ(bdCondicionOperacion::dameInstancia(0)->dameNombre(), "BDCondicionesEstandar");

    LeerBDL proyecto = LeerBDL::desdeTexto(
        "\"X_SPC\" = SPACE-CONDITIONS NAME = \"Equis\" ..\n"
        "\"X_NOAC\" = SYSTEM-CONDITIONS TYPE = UNCONDITIONED ..\n");
    auto* p = bdCondicionOperacion::dameInstancia(3);
    p->leerCondicionProyecto(&proyecto, "X");
    CondicionOperacion* x = p->buscarCondicion("X");
    ASSERT_NE(x, nullptr);
    x->dameTexto("Nombre sistema", n);
    EXPECT_EQ(n, "X_NOAC");
    x->dameTexto("Nombre espacio", n);
    EXPECT_EQ(n, "X");
    x->dameTexto("Tipo espacio", n);
    EXPECT_EQ(n, "No acondicionado");

    LeerBDL lector(datos("condiciones.lib"));
    auto* estandar = bdCondicionOperacion::dameInstancia(0);
    estandar->leer(&lector);
    p->crearHijo("almacen", CondicionOperacion::codigo, 0);
    p->copiarFaltantes(estandar);
    ListaTextos nombres;
    p->listarNombres(nombres);
    EXPECT_EQ(nombres, (ListaTextos{"X", "almacen", "Residencial"}));
    float v = 0;
    p->buscarCondicion("Residencial")->dameReal("Temperatura verano", v);
    EXPECT_FLOAT_EQ(v, 28);
}

TEST_F(EntornoUso, PropiedadesDeCondicion) {
    CondicionOperacion c("C");
    float v = 0;
    c.dameReal("Convectivo Ocupaci\xF3n", v);
    EXPECT_FLOAT_EQ(v, 40.79f);
    c.dameReal("Radiante Ocupaci\xF3n", v);
    EXPECT_FLOAT_EQ(v, 31);
    c.ponTexto("Temperatura verano", "abc");
    c.dameReal("Temperatura verano", v);
    EXPECT_FLOAT_EQ(v, 10);
    c.ponTexto("Temperatura invierno", "abc");
    c.dameReal("Temperatura invierno", v);
    EXPECT_FLOAT_EQ(v, 30);
    Estado e = clBlack;
    c.ponTexto("Tipo Iluminaci\xF3n", "Fluorescente suspendida");
    c.dameEstado("Tipo Iluminaci\xF3n", e);
    EXPECT_EQ(e, clGreen);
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
    const std::string original = leerBytes(datos("FueInt.lib"));
    escribirBytes(rutaLIB("FueInt.lib"), original);
    auto* l = bdDescripcionCondicion::dameInstancia();
    l->cargarFueInt();
    l->cargarFueInt();
    EXPECT_EQ(l->dameNumeroHijos(), 2);
    fs::remove(rutaLIB("FueInt.lib"));
    ASSERT_TRUE(l->guardarFueInt());
    EXPECT_EQ(leerBytes(rutaLIB("FueInt.lib")), original);
    ListaTextos equipos;
    l->listarNombresPorClave(equipos, "Equipo");
    EXPECT_EQ(equipos, ListaTextos{"Ordenadores"});

    DescripcionCondicion* d = l->buscarDescripcion("Ordenadores");
    d->ponTexto("Fracci\xF3n convectivo", "30");
    d->ponTexto("Fracci\xF3n radiante", "60");
    float s = 0;
    d->dameReal("Fracci\xF3n sensible", s);
    EXPECT_FLOAT_EQ(s, 90);

    // A project's record replaces the description of the same name.
    LeerBDL proyecto = LeerBDL::desdeTexto(
        "\"Sentado\" = DESCRIPTION-CONDICTION TYPE = \"Ocupaci\xF3n\" FRACTION-LATENT = 50 ..\n");
    l->leer(&proyecto);
    l->buscarDescripcion("Sentado")->dameReal("Fracci\xF3n latente", s);
    EXPECT_FLOAT_EQ(s, 50);
    EXPECT_EQ(l->dameNumeroHijos(), 2);

    // A file with a repeated record loads the rest; saving a library that never loaded
    // the file (in a fresh process context) keeps the file's descriptions.
    const auto caso = nuevoCaso();
    escribirBytes(rutaLIB("FueInt.lib"), original + "\"Sentado\" = DESCRIPTION-CONDICTION\n    TYPE = \"Equipo\"\n..\n"
                                                  "\"Tercera\" = DESCRIPTION-CONDICTION\n    TYPE = \"Equipo\"\n..\n");
    l = bdDescripcionCondicion::dameInstancia();
    l->crearHijo("Propia", DescripcionCondicion::codigo, 0);
    ASSERT_TRUE(l->guardarFueInt());
    ListaTextos nombres;
    l->listarNombres(nombres);
    EXPECT_EQ(nombres, (ListaTextos{"Propia", "Sentado", "Ordenadores", "Tercera"}));
    EXPECT_EQ(mensajesCon("Sentado est\xE1 repetido"), 1);
}
