// The library section and library files: round trip, golden bytes, broken files,
// catalogue choice and report sections.
#include "EntornoLibreria.h"

// Drives the library manager through whole loads and saves. The tests build a GestorBD with 3,
// feed it a .bdc file or a LeerBDL made from text, and then look at the lists through the dameBd
// getters called with the same 3, because that is where the records land. Faults are checked in
// two separate places: mensajesCon counts the noted messages that contain a text, and ui holds
// another set of messages. Input data comes from dato(), while files that are written or removed
// live under raiz.
class GestorBDTest : public EntornoLibreria {};

TEST_F(GestorBDTest, FicheroLibreriaIdaYVueltaIdentico) {
    const std::string cabecera = leer(dato("cabecera.txt"));
    std::string primero, segundo;
    {
        GestorBD gestor("Programa", 3);
        bool cambio = false;
        ASSERT_TRUE(gestor.leerFicheroLibreria(dato("libreria.bdc"), cambio));
        EXPECT_TRUE(cambio);
        gestor.guardarFicheroLibreria(raiz + "uno.bdc", cabecera);
        primero = leer(raiz + "uno.bdc");
    }
    {
        GestorBD gestor("Programa", 3);
        // Preset to the opposite of the expected value, so the check below fails if the reader
        // leaves the flag alone. The first pass does the same with false.
        bool cambio = true;
        ASSERT_TRUE(gestor.leerFicheroLibreria(raiz + "uno.bdc", cambio));
        EXPECT_FALSE(cambio);
        gestor.guardarFicheroLibreria(raiz + "dos.bdc", cabecera);
        segundo = leer(raiz + "dos.bdc");
    }
    // Two different guards: equal passes show that writing is stable, and the golden file catches
    // a format change that alters both passes in the same way.
    EXPECT_EQ(primero, segundo);
    EXPECT_EQ(primero, leer(dato("libreria.golden")));
    // The offset equals the header length only if the header is written whole and the CAMBIO line
    // follows it with nothing in between. That line is also why the saved copy loads with the flag
    // clear.
    EXPECT_EQ(primero.find(" CAMBIO = NO\n$\n$ ---"), cabecera.size());
}

TEST_F(GestorBDTest, FicheroQueNoSeLeeNoTocaLasListas) {
    GestorBD gestor("Programa", 3);
    // Placed before the failed load, so a reader that emptied the lists before opening the file
    // would leave 0 children instead of 1.
    dameBdMateriales(3)->crearHijo("M", Material::codigo, 0);
    bool cambio = false;
    EXPECT_FALSE(gestor.leerFicheroLibreria(raiz + "no_existe.bdc", cambio));
    EXPECT_EQ(dameBdMateriales(3)->dameNumeroHijos(), 1);
}

// The three reads go into one manager and their order matters: no TEMPLARY line leaves it
// non-standard, STANDARD switches it, and the later USER must not switch it back, neither in the
// flag nor in the text written.
TEST_F(GestorBDTest, SinTemplaryEsUsuarioYEstandarSePega) {
    GestorBD gestor("Programa", 3);
    LeerBDL usuario = LeerBDL::desdeTexto("\"A\" = MATERIAL\n TYPE = RESISTANCE\n ..\n");
    gestor.leer(&usuario);
    EXPECT_FALSE(gestor.esEstandar());
    LeerBDL estandar = LeerBDL::desdeTexto("TEMPLARY = STANDARD\n");
    gestor.leer(&estandar);
    LeerBDL user = LeerBDL::desdeTexto("TEMPLARY = USER\n");
    gestor.leer(&user);
    EXPECT_TRUE(gestor.esEstandar());
    EXPECT_NE(escrito([&](FILE* f) { gestor.escribir(f); }).find("TEMPLARY = STANDARD\n"),
              std::string::npos);
}

// Duplicates, over-long names and a truncated record are reported and skipped in every
// list; the first record of a repeated name stays and the rest of the file loads.
TEST_F(GestorBDTest, FicheroRotoCargaLoQuePuedeYInformaDelResto) {
    GestorBD gestor("Programa", 3);
    bool cambio = false;
    ASSERT_TRUE(gestor.leerFicheroLibreria(dato("rotos.bdc"), cambio));
    struct Caso {
        // One row per list: the names that must survive in file order, then one entry whose value
        // must come from its first record, then the text that reports the repeated one.
        bdLibreria* lista;
        ListaTextos nombres;
        const char* entrada;
        const char* propiedad;
        float valor;
        const char* repetido;
    };
    const Caso casos[] = {
        {dameBdMateriales(3), {"Bueno1", "Bueno2"}, "Bueno1", "Resistencia", 0.5f,
         "MATERIAL: Bueno1 est\xE1 repetido"},
        {dameBdMarcos(3), {"M1", "M2"}, "M1", "frameWidth", 0.1f, "MARCO: M1 est\xE1 repetido"},
        {dameBdAcristalamientos(3), {"V1"}, "V1", "Conductancia", 3, "V1 est\xE1 repetido"},
        {dameBdHuecos(3), {"H1", "H2"}, "H1", "Porcentaje", 20, "H1 est\xE1 repetido"},
        {dameBdPuentesTermicos(3), {"P1"}, "P1", "Fi", 0.3f, "P1 est\xE1 repetido"},
        {dameBdCerramientos(3), {"C1"}, "C1", "", 0, "C1 est\xE1 repetido"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.entrada);
        ListaTextos nombres;
        c.lista->listarNombres(nombres);
        EXPECT_EQ(nombres, c.nombres);
        // The closure row has an empty property and skips the value check; its layer list is
        // compared after the loop instead.
        if (*c.propiedad) {
            float v = 0;
            c.lista->buscarEntrada(c.entrada)->dameReal(c.propiedad, v);
            EXPECT_FLOAT_EQ(v, c.valor);
        }
        EXPECT_EQ(mensajesCon(c.repetido), 1);
    }
    ListaTextos capas;
    dameBdCerramientos(3)->buscarEntrada("C1")->dameLista("Materiales", capas);
    EXPECT_EQ(capas, ListaTextos{"Bueno1"});
    // The messages carry the line number within the file, so adding or removing lines in rotos.bdc
    // above these records means changing the 10 and the 60 expected here.
    EXPECT_EQ(mensajesCon("(l\xEDnea 10): el nombre pasa de 97 caracteres"), 1);
    EXPECT_EQ(mensajesCon("MATERIAL: Cortado (l\xEDnea 60) no se ha cargado correctamente."), 1);
    // A frame share above 100 is refused as a typed one: fallback 10, clRed, message.
    float p = 0;
    Estado e = 0;
    dameBdHuecos(3)->buscarEntrada("H2")->dameReal("Porcentaje", p);
    dameBdHuecos(3)->buscarEntrada("H2")->dameEstado("Porcentaje", e);
    EXPECT_FLOAT_EQ(p, 10);
    EXPECT_EQ(e, clRed);
    EXPECT_NE(ui.ultimoMensaje().texto.find("(m\xE1ximo)"), std::string::npos);
}

TEST_F(GestorBDTest, FicheroBinarioNoRompeNada) {
    std::string basura;
    // 37 is odd, so the product modulo 256 runs through all byte values before repeating (0, 37,
    // 74, ... and 3 at i = 7). The 4096 bytes hold 16 such rounds, with zeros, quotes and line
    // ends among them.
    for (int i = 0; i < 4096; ++i) basura += static_cast<char>((i * 37) & 0xFF);
    // The tail looks like real records: names and keywords in place, but no terminator, and a
    // layer list that stops right after an opening quote.
    basura += "\"X\" = MATERIAL \x01\x02 \"Y\" = LAYERS MATERIAL = (\"";
    // The temporary stream closes at the end of the statement, so the bytes are on disk before the
    // load. Binary mode keeps them unchanged.
    std::ofstream(raiz + "basura.bdc", std::ios::binary) << basura;
    GestorBD gestor("Programa", 3);
    bool cambio = false;
    // Unreadable content is not a failed load: the result is true because the file could be
    // opened, in contrast to the missing file above.
    EXPECT_TRUE(gestor.leerFicheroLibreria(raiz + "basura.bdc", cambio));
    EXPECT_EQ(dameBdCerramientos(3)->dameNumeroHijos(), 0);
}

// The catalogue depends on the country variant only: English uses the Spanish one.
TEST_F(GestorBDTest, CatalogoSegunVarianteNoSegunIdioma) {
    struct Caso { signed char idioma; float conductividad; };
    const Caso casos[] = {{0, 0.035f}, {1, 0.035f}, {2, 0.04f}};
    for (const auto& c : casos) {
        // Cast because a signed char would be printed as a character, not as a number.
        SCOPED_TRACE(static_cast<int>(c.idioma));
        // Held in a variable so that it lasts for the whole iteration, and declared before the
        // manager so that it is destroyed after it.
        const auto caso = nuevoCaso();
        // Set before the manager is built and reads, so that the language is in place when the
        // catalogue is chosen.
        dameIdioma()->ponCodigoIdioma(c.idioma);
        GestorBD gestor("Programa", 3);
        // Neither material is defined in the text, which forces the search in the catalogue: one
        // name is there and the other is not. The conductivity found then tells which catalogue
        // was used, 0.035 or 0.04.
        LeerBDL lector = LeerBDL::desdeTexto(
            "\"C\" = LAYERS\n MATERIAL = (\"Aislante\",\"Nada\")\n THICKNESS = ( 0.05, 0.1)\n ..\n");
        gestor.leer(&lector);
        float k = 0;
        ObjetoBase* a = dameBdMateriales(3)->buscarEntrada("Aislante");
        ASSERT_NE(a, nullptr);
        a->dameReal("Conductividad", k);
        EXPECT_FLOAT_EQ(k, c.conductividad);
        // Found nowhere: reported, never made up with constructor values.
        EXPECT_EQ(dameBdMateriales(3)->buscarEntrada("Nada"), nullptr);
        EXPECT_EQ(mensajesCon("CERRAMIENTO: C: el material \"Nada\" no existe."), 1);
        EXPECT_EQ(gestor.dameFallidos(), 1);
        EXPECT_EQ(dameBdMateriales(0)->dameNumeroHijos(), 0);   // catalogue released
    }
    // No ui message although mensajesCon found one in each case: an unknown material is noted
    // without interrupting the user.
    EXPECT_EQ(ui.numeroMensajes(), 0u);
}

TEST_F(GestorBDTest, CatalogoHuecosCompletaAcristalamientosYMarcos) {
    dameIdioma()->ponCodigoIdioma(1);
    GestorBD gestor("Programa", 3);
    // The opening names a glazing and a frame that the text does not define, so both must be
    // brought from the catalogue into list 3 while list 0 ends up empty.
    LeerBDL lector = LeerBDL::desdeTexto(
        "\"H\" = GAP\n GLASS-TYPE = \"VidrioCat\"\n NAME-FRAME = \"MarcoCat\"\n ..\n");
    gestor.leer(&lector);
    float g = 0, uf = 0;
    ASSERT_NE(dameBdAcristalamientos(3)->buscarEntrada("VidrioCat"), nullptr);
    dameBdAcristalamientos(3)->buscarEntrada("VidrioCat")->dameReal("Factor solar", g);
    EXPECT_NEAR(g, 0.68f, 1e-6);
    dameBdMarcos(3)->buscarEntrada("MarcoCat")->dameReal("frameConduct", uf);
    EXPECT_FLOAT_EQ(uf, 3.2f);
    EXPECT_EQ(dameBdAcristalamientos(0)->dameNumeroHijos(), 0);
}

TEST_F(GestorBDTest, CatalogoQueFaltaAvisa) {
    std::filesystem::remove(raiz + "Lib/BDCATALOGO.BDC");
    GestorBD gestor("Programa", 3);
    LeerBDL lector = LeerBDL::desdeTexto("\"C\" = LAYERS\n MATERIAL = (\"A\")\n ..\n");
    gestor.leer(&lector);
    // Closures and opening types each look for the catalogue.
    ASSERT_EQ(ui.numeroMensajes(), 2u);
    EXPECT_NE(ui.ultimoMensaje().texto.find("No se puede abrir el fichero"), std::string::npos);
    // The closure stays even though its material could not be looked up.
    EXPECT_EQ(dameBdCerramientos(3)->dameNumeroHijos(), 1);
}

TEST_F(GestorBDTest, InformeConSeccionesYFilas) {
    GestorBD gestor("Programa", 3);
    bool cambio = false;
    ASSERT_TRUE(gestor.leerFicheroLibreria(dato("libreria.bdc"), cambio));
    InformeGrabado informe;
    gestor.escribirMaterialesPDF(informe);
    gestor.escribirCerramientosPDF(informe);
    gestor.escribirAcristalamientosPDF(informe);
    gestor.escribirMarcosPDF(informe);
    gestor.escribirHuecosPDF(informe);
    // The lines follow the order of the calls above. The figures can be followed by hand: the
    // wall's 432.00 is 0.240 x 1800 for the brick plus nothing for the layer of zero thickness,
    // and the window's U is 0.9 x 3.30 + 0.1 x 5.70 = 3.54 with its 10 % frame.
    const std::vector<std::string> esperado = {
        "#materiales",
        "Ladrillo|PROPIEDADES|0.600|1800.00|1000.00|10|0.20|SI",
        "#composicion",
        "Muro|1.33|432.00/Ladrillo|Camara/0.240|0.000",
        "#acristalamientos",
        "Doble|3.30|0.60|SI",
        "#marcos",
        "Aluminio|5.70|SI",
        "Nombre|Ventana1", "Acristalamiento|Doble", "Marco|Aluminio", "% Hueco|10.00",
        "Permeabilidad m\xB3/hm\xB2 a 100Pa|27.00", "U (W/m\xB2K)|3.54", "Factor solar|0.55",
        "Justificaci\xF3n|SI", "--"};
    EXPECT_EQ(informe.lineas, esperado);
}

// A record with an enormous value loads; a closure of thousands of layers is refused and
// reported; neither stops the records after them.
TEST_F(GestorBDTest, RegistrosEnormesNoRompenLaCarga) {
    std::string texto = "TEMPLARY = USER\n\"Largo\" = MATERIAL\n    TYPE = RESISTANCE\n    NAME = \"" +
                        std::string(20000, 'x') + "\"\n    RESISTANCE = 0.3\n    ..\n";
    texto += "\"Capas\" = LAYERS\n    MATERIAL = (";
    // All 3000 layers name a material loaded just before, so the number of layers is the one
    // reason left to refuse the closure.
    for (int i = 0; i < 3000; ++i) texto += (i ? ",\"" : "\"") + std::string("Largo") + "\"";
    texto += ")\n    THICKNESS = ( 0.1)\n    ..\n";
    texto += "\"Despues\" = MATERIAL\n    TYPE = RESISTANCE\n    RESISTANCE = 0.4\n    ..\n";
    std::ofstream(raiz + "enorme.bdc", std::ios::binary) << texto;
    GestorBD gestor("Programa", 3);
    bool cambio = false;
    ASSERT_TRUE(gestor.leerFicheroLibreria(raiz + "enorme.bdc", cambio));
    ListaTextos nombres;
    dameBdMateriales(3)->listarNombres(nombres);
    EXPECT_EQ(nombres, (ListaTextos{"Largo", "Despues"}));
    float r = 0;
    dameBdMateriales(3)->buscarEntrada("Despues")->dameReal("Resistencia", r);
    // The record after the refused closure must have its own value, which shows that reading
    // resumed at the right place.
    EXPECT_FLOAT_EQ(r, 0.4f);
    EXPECT_EQ(dameBdCerramientos(3)->dameNumeroHijos(), 0);
    EXPECT_EQ(mensajesCon("CERRAMIENTO: Capas: el cerramiento pasa de 100 capas"), 1);
    // What was loaded can be written again.
    EXPECT_NO_THROW(gestor.guardarFicheroLibreria(raiz + "copia.bdc", ""));
}

// A stray quote in a record's name loses that record only; saving the list over its file
// keeps the old file beside it and says so.
TEST_F(GestorBDTest, ComillaSueltaPierdeSoloSuRegistroYElGuardadoLoConserva) {
    const std::string ruta = raiz + "Lib/comilla.bdc";
    std::filesystem::copy_file(dato("comilla.bdc"), ruta);
    // Taken before the save overwrites the file; the backup is compared with these bytes.
    const std::string original = leer(ruta);
    GestorBD gestor("Programa", 3);
    bool cambio = false;
    ASSERT_TRUE(gestor.leerFicheroLibreria(ruta, cambio));
    ListaTextos nombres;
    dameBdMateriales(3)->listarNombres(nombres);
    EXPECT_EQ(nombres, (ListaTextos{"Bueno1", "Bueno2", "Bueno3"}));
    EXPECT_EQ(mensajesCon("MATERIAL: Lad\"rillo (l\xEDnea 6) no se ha cargado correctamente."), 1);
    EXPECT_EQ(gestor.dameFallidos(), 1);

    gestor.guardarFicheroLibreria(ruta, "");
    EXPECT_EQ(leer(ruta + ".bak"), original);
    // The single ui message is the one about the backup. The lost record was counted by
    // mensajesCon and is not among them.
    ASSERT_EQ(ui.numeroMensajes(), 1u);
    EXPECT_NE(ui.dameMensajes()[0].texto.find("comilla.bdc.bak"), std::string::npos);
    // The next save has nothing more to keep: the backup stays as it was.
    gestor.guardarFicheroLibreria(ruta, "");
    EXPECT_EQ(leer(ruta + ".bak"), original);
    EXPECT_EQ(ui.numeroMensajes(), 1u);
}

// A number keyword whose value no field can hold is noted in the log and the field keeps
// its preset value; a number on the line after its "=" is read.
TEST_F(GestorBDTest, NumerosQueNoCabenSeAnotanYNoSeToman) {
    struct Caso { const char* valor; float esperado; int notas; };
    // 0.6 is the preset value. 1e400 is too large even for a double, while 1e39 fits a double but
    // not a float, whose limit is about 3.4e38; nan and -inf are spellings that number parsers
    // such as strtod accept, so they need a check of their own.
    const Caso casos[] = {
        {"abc", 0.6f, 1}, {"1e400", 0.6f, 1}, {"1e39", 0.6f, 1}, {"nan", 0.6f, 1}, {"-inf", 0.6f, 1},
        {"\n      1.25", 1.25f, 0}, {"0.04", 0.04f, 0},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.valor);
        // Every case loads a material called M and counts notes, so entries or notes carried over
        // from the case before would spoil both checks.
        const auto caso = nuevoCaso();
        GestorBD gestor("Programa", 3);
        LeerBDL lector = LeerBDL::desdeTexto(std::string("\"M\" = MATERIAL\n    TYPE = PROPERTIES\n    CONDUCTIVITY = ") +
                                             c.valor + "\n    ..\n");
        gestor.leer(&lector);
        ObjetoBase* m = dameBdMateriales(3)->buscarEntrada("M");
        ASSERT_NE(m, nullptr);
        float v = 0;
        m->dameReal("Conductividad", v);
        EXPECT_FLOAT_EQ(v, c.esperado);
        EXPECT_EQ(mensajesCon("CONDUCTIVITY no es un n\xFAmero v\xE1lido"), c.notas);
    }
}
