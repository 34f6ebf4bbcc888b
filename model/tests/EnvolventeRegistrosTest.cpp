// Records of every envelope element in its project, engine and export forms (golden
// files), read -> write -> read, and the mended faults of the records.

#include "EntornoEnvolvente.h"
#include "model/PuentesTermicos.h"
#include "common/FicheroLog.h"
#include "common/prueba/LecturaPorNombre.h"

using EnvolventeRegistros = EntornoEnvolvente;
using prueba::lecturaPorNombre;

namespace {

// Writes, reads back into a fresh object of the same class, and writes again.
template <class T, class Escribir>
void idaYVuelta(const std::string& escrito, const std::string& tipo, const std::string& nombre,
                Escribir escribir, ObjetoBase* padre = nullptr) {
    // The helper runs for several elements in one test, so a failure prints the element's name
    // with it.
    SCOPED_TRACE(nombre);
    LeerBDL todo = LeerBDL::desdeTexto(escrito);
    // The reader is narrowed to the record with this type and this name; the name goes in with its
    // quotes, as it stands in the record.
    LeerBDL r(todo, tipo, "\"" + nombre + "\"");
    // ASSERT leaves only this helper, not the test that called it. It comes before the object is
    // made, so an early exit leaves nothing behind in the parent.
    ASSERT_TRUE(r.tieneTexto());
    auto nuevo = std::make_unique<T>(nombre);
    // The raw pointer is taken before the move below, because afterwards the parent owns the
    // object and nuevo is empty.
    T* o = nuevo.get();
    // The copy hangs from the parent while it is read and written. For that time the parent holds
    // two children of the same name, the original and the copy.
    if (padre) padre->anadirHijo(std::move(nuevo));
    o->leer(&r);
    // The comparison is on the whole text, blanks included, so a value that is lost, added or
    // formatted in another way in the second writing fails here.
    EXPECT_EQ(capturar([&](FILE* f) { escribir(*o, f); }), escrito);
    // Removing the copy ends it and leaves the parent with its own children for the next call.
    // Without a parent, nuevo still owns the object and frees it on return.
    if (padre) padre->eliminarHijo(o);
}

}  // namespace

// Builds one wall of each class and three kinds of interior wall, compares their engine and export
// forms with golden files, and then sends each record through idaYVuelta. The order matters: the
// goldens are taken while the ground element still has its area and perimeter, which are cleared
// before the round trips.
TEST_F(EnvolventeRegistros, Muros) {
    anadirEntrada<Layers>(dameBdCerramientos(3), "Fachada ligera");
    auto* ext = anadirMuro<ParedExterior>("MURO X Y Z FI");
    // Property names are matched in Latin-1 bytes, so accented letters are written as hex escapes.
    // The escape ends at the first character that is not a hex digit, here the n; a letter from a
    // to f after it would be swallowed.
    ext->ponTexto("Construcci\xF3n", "Fachada ligera");
    ext->ponTexto("Origen", "ESPCO-V2");
    ext->ponTexto("Absortividad", "0.75");
    auto* ter = anadirMuro<ParedContactoTerreno>("SOLERA_X");
    ter->ponTexto("Origen", "SUELO");
    ter->ponTexto("Profundidad", "-2.5");
    ter->ponArea(16);
    ter->ponPerimetro(12);
    auto* est = anadirMuro<ParedInterior>("TABIQUE_Y");
    est->ponTexto("Construcci\xF3n", "Fachada ligera");
    est->ponTexto("Origen", "ESPCO-V3");
    est->ponTexto("Vecino", "P01_E02");
    // This wall is adiabatic and yet names a neighbour, and it is placed by its own X, Y, azimuth
    // and sizes where the others name a side of the space in Origen.
    auto* adi = anadirMuro<ParedInterior>("ADIABATICO_Z");
    adi->ponTexto("TipoParamento", "ADIABATICO");
    adi->ponTexto("Vecino", "P01_E03");
    adi->ponTexto("X", "1.5");
    adi->ponTexto("Y", "2");
    adi->ponTexto("Azimuth", "90");
    adi->ponTexto("Altura", "2.5");
    adi->ponTexto("Anchura", "3");
    adi->ponTexto("Pdec", "PDEC1");
    auto* med = anadirMuro<ParedInterior>("MEDIANERA_FI");
    med->ponTexto("TipoParamento", "MEDIANERA");
    med->ponTexto("Vecino", "Otro");
    med->ponTexto("Origen", "ESPCO-V4");
    med->ponTexto("Air", "RAD1");
    auto* tro = anadirMuro<ParedTrombe>("TROMBE_X");
    tro->ponTexto("Acristalamiento", "VIDRIO_PROYECTO");
    tro->ponTexto("Tipo trombe", "FUERA-DENTRO");
    tro->ponTexto("Origen", "ESPCO-V1");
    // The glazing enters the project's list after the wall has named it. That is enough because it
    // precedes the first writing, and the check for zero messages further down depends on it.
    anadirEntrada<Acristalamiento>(dameBdAcristalamientos(3), "VIDRIO_PROYECTO");
    auto* cub = anadirMuro<MuroCubierta>("CUBIERTA_XYZ");
    // The roof takes its outline by name from this 4 by 4 square; its tilt, azimuth and level are
    // typed apart from it.
    crearPoligono("POL_CUB", {{0, 0}, {4, 0}, {4, 4}, {0, 4}});
    cub->ponTexto("Poligono", "POL_CUB");
    cub->ponTexto("Origen", "TECHO");
    cub->ponTexto("Inclinaci\xF3n", "30");
    cub->ponTexto("Azimuth", "180");
    cub->ponTexto("Z", "3");

    // The roof is written with escribirComoCubierta, which gives the ROOF record that is read back
    // at the end of the test; the other walls use escribir.
    const std::string motor = capturar([&](FILE* f) {
        ext->escribir(f);
        ter->escribir(f);
        est->escribir(f);
        adi->escribir(f);
        med->escribir(f);
        tro->escribir(f);
        cub->escribirComoCubierta(f);
    });
    compararConReferencia(motor, "envolvente_muros.golden");
    const std::string vastron = capturar([&](FILE* f) {
        // The export goes through the children of the space in their stored order, so adding walls
        // in another order above changes the golden file.
        for (int i = 0; i < espacio->dameNumeroHijos(); ++i) espacio->dameHijo(i)->escribirVastronEdificio(f);
        cub->escribir(f);
    });
    compararConReferencia(vastron, "envolvente_muros_vastron.golden");

    // The project's glazing answers first: no false "does not exist".
    EXPECT_EQ(ui.numeroMensajes(), 0u) << (ui.numeroMensajes() ? ui.ultimoMensaje().texto : "");

    // AREA and PERIMETRO are the 3D editor's sums, computed again, not read back.
    ter->ponArea(-1);
    // A wall read from its record has no area or perimeter, so the original gives up its 16 and 12
    // before its text is taken; otherwise the copy could not write the same record.
    ter->ponPerimetro(-1);
    auto una = [&](ObjetoBase* o) { return capturar([&](FILE* f) { o->escribir(f); }); };
    idaYVuelta<ParedExterior>(una(ext), "EXTERIOR-WALL", ext->dameNombre(),
                              [](ParedExterior& o, FILE* f) { o.escribir(f); }, espacio);
    idaYVuelta<ParedContactoTerreno>(una(ter), "UNDERGROUND-WALL", ter->dameNombre(),
                                     [](ParedContactoTerreno& o, FILE* f) { o.escribir(f); }, espacio);
    // The three share the class and the INTERIOR-WALL keyword but differ in TipoParamento: one
    // left as made, one adiabatic and one party wall. Each must come back as its own kind.
    for (ParedInterior* p : {est, adi, med})
        idaYVuelta<ParedInterior>(una(p), "INTERIOR-WALL", p->dameNombre(),
                                  [](ParedInterior& o, FILE* f) { o.escribir(f); }, espacio);
    idaYVuelta<ParedTrombe>(una(tro), "TROMBE-WALL", tro->dameNombre(),
                            [](ParedTrombe& o, FILE* f) { o.escribir(f); }, espacio);
    // MuroCubierta has two writers. The round trip must use the same one on both sides, so the
    // lambda below repeats escribirComoCubierta.
    const std::string techo = capturar([&](FILE* f) { cub->escribirComoCubierta(f); });
    idaYVuelta<MuroCubierta>(techo, "ROOF", cub->dameNombre(),
                             [](MuroCubierta& o, FILE* f) { o.escribirComoCubierta(f); }, espacio);
}

// Reads hand-written records with keywords missing, to fix how the record's words become property
// values and what an absent keyword leaves. These walls have no parent, so what they answer comes
// from the record and their own defaults.
TEST_F(EnvolventeRegistros, LecturaDeMuros) {
    // Several records share one text, some of the same type, so each reader must find its own by
    // type and name. The names end in X, Y and Z, letters that are also keywords, to show that a
    // name is not taken for a value.
    const std::string texto =
        "\"SUELO_X\" = UNDERGROUND-WALL\n Z-GROUND = -1\n CONSTRUCTION = \"C1\"\n LOCATION = BOTTOM\n ..\n"
        "\"ARISTA_Y\" = EXTERIOR-WALL\n CONSTRUCTION = \"C1\"\n LOCATION = SPACE-V3\n POLYGON = \"P\"\n"
        " HEIGHT = 2\n WIDTH = 3\n ..\n"
        "\"TECHO_Z\" = ROOF\n LOCATION = TOP\n CONSTRUCTION = \"C1\"\n ..\n"
        "\"PARTY_FI\" = INTERIOR-WALL\n INT-WALL-TYPE = PARTY_WALL\n NEXT-TO = \"E2\"\n ..\n"
        "\"SIN_TIPO\" = INTERIOR-WALL\n NEXT-TO = \"E2\"\n ..\n";
    ParedContactoTerreno suelo("SUELO_X");
    LeerBDL r1 = registro(texto, "UNDERGROUND-WALL", "SUELO_X");
    suelo.leer(&r1);
    std::string t;
    // LOCATION = BOTTOM is read as the origin SUELO.
    suelo.dameTexto("Origen", t);
    EXPECT_EQ(t, "SUELO");
    float inclinacion = 0;
    // The record has no TILT; the 180 follows from the element being the bottom of its space.
    suelo.dameReal("Inclinaci\xF3n", inclinacion);
    EXPECT_EQ(inclinacion, 180);
    // The state starts as black so that a getter that left it untouched would fail. Green marks a
    // value that was not given, here the tilt worked out from the location.
    Estado e = clBlack;
    suelo.dameEstado("Inclinaci\xF3n", e);
    EXPECT_EQ(e, clGreen);

    ParedExterior arista("ARISTA_Y");
    LeerBDL r2 = registro(texto, "EXTERIOR-WALL", "ARISTA_Y");
    arista.leer(&r2);
    // The side is called SPACE-V3 in the record and ESPCO-V3 as a property; the writer must turn
    // it back, as the check on LOCATION below shows.
    arista.dameTexto("Origen", t);
    EXPECT_EQ(t, "ESPCO-V3");
    // Name "ARISTA_Y" holds a Y: the record has no Y keyword, so Y is not given.
    arista.dameEstado("Y", e);
    EXPECT_EQ(e, clGreen);
    const std::string escrito = capturar([&](FILE* f) { arista.escribir(f); });
    // The two blanks before the line end are part of the record's format and are compared too.
    EXPECT_NE(escrito.find("LOCATION      = SPACE-V3  \n"), std::string::npos);
    EXPECT_EQ(escrito.find("HEIGHT"), std::string::npos);   // POLYGON given: no HEIGHT or WIDTH
    EXPECT_EQ(escrito.find("WIDTH"), std::string::npos);

    MuroCubierta techo("TECHO_Z");
    LeerBDL r3 = registro(texto, "ROOF", "TECHO_Z");
    techo.leer(&r3);
    // A roof without TILT is flat. The variable still held 180 from the ground element, so the 0
    // shows that the getter did answer.
    techo.dameReal("Inclinaci\xF3n", inclinacion);
    EXPECT_EQ(inclinacion, 0);
    // With no POLYGON in the record the property answers the word Ninguno, not an empty text.
    techo.dameTexto("Poligono", t);
    EXPECT_EQ(t, "Ninguno");
    // The tilt that was not given is not written either, so reading and writing adds no keyword to
    // the record.
    EXPECT_EQ(capturar([&](FILE* f) { techo.escribirComoCubierta(f); }).find("TILT"), std::string::npos);

    // PARTY_WALL becomes MEDIANERA when read. The engine form turns it back, drops the neighbour
    // E2 that was read and adds COMPROBAR-REQUISITOS-MINIMOS = NO, while the export form calls the
    // same wall ADIABATIC.
    ParedInterior party("PARTY_FI");
    LeerBDL r4 = registro(texto, "INTERIOR-WALL", "PARTY_FI");
    party.leer(&r4);
    party.dameTexto("TipoParamento", t);
    EXPECT_EQ(t, "MEDIANERA");
    const std::string motor = capturar([&](FILE* f) { party.escribir(f); });
    EXPECT_NE(motor.find("INT-WALL-TYPE = PARTY_WALL"), std::string::npos);
    EXPECT_EQ(motor.find("NEXT-TO"), std::string::npos);
    EXPECT_NE(motor.find("COMPROBAR-REQUISITOS-MINIMOS = NO"), std::string::npos);
    EXPECT_NE(capturar([&](FILE* f) { party.escribirVastronEdificio(f); }).find("INT-WALL-TYPE = ADIABATIC"),
              std::string::npos);

    // Without INT-WALL-TYPE the wall counts as ESTANDAR and keeps its neighbour.
    ParedInterior sinTipo("SIN_TIPO");
    LeerBDL r5 = registro(texto, "INTERIOR-WALL", "SIN_TIPO");
    sinTipo.leer(&r5);
    sinTipo.dameTexto("TipoParamento", t);
    EXPECT_EQ(t, "ESTANDAR");
    sinTipo.dameTexto("Vecino", t);
    EXPECT_EQ(t, "E2");
}

// The depth of a ground element, as written, shown and read back, is the level of its
// lowest vertex as placed, whatever its record said: no Z-GROUND, a stale one (the 0 a
// lowered slab was saved with) or its own. A slab of a floor lowered to -2.5 m, a wall of
// that floor, a slab raised to 0.6 m and one at ground level; an element that has no
// vertices keeps the depth it read. Asking for the depth changes nothing written.
TEST_F(EnvolventeRegistros, ProfundidadDeLosVertices) {
    struct Caso {
        const char* nombre;
        const char* localizacion;   // null: never placed
        // Z given to the floor before the element is placed; the vertices take their level from
        // it.
        float cotaPlanta;
        const char* leida;          // Z-GROUND of the record, null when absent
        // The depth is asked for twice: esperada is the number from dameReal, and texto, the next
        // field, is what dameTexto shows, with one decimal.
        float esperada;
        const char* texto;
        float escrita;              // Z-GROUND written
    };
    // The two wall rows stand for a wall 3 m high: with its foot at -3 the top is at 0, and with
    // its foot at -1.5 the top is at 1.5. So a wall shows the level of its foot and writes that of
    // its top, while a slab has one level for both.
    const Caso casos[] = {
        {"losa bajada sin Z-GROUND", "BOTTOM", -2.5f, nullptr, -2.5f, "-2.5", -2.5f},
        {"losa bajada guardada a 0", "BOTTOM", -2.5f, "0", -2.5f, "-2.5", -2.5f},
        {"losa bajada con la suya", "BOTTOM", -2.5f, "-2.5", -2.5f, "-2.5", -2.5f},
        // A wall writes the level of its top: the engine buries HEIGHT - Z-GROUND of it.
        {"muro del sotano", "SPACE-V1", -3.0f, "-7", -3.0f, "-3.0", 0.0f},
        {"muro de un semisotano", "SPACE-V1", -1.5f, nullptr, -1.5f, "-1.5", 1.5f},
        {"losa elevada", "BOTTOM", 0.6f, nullptr, 0.6f, "0.6", 0.6f},
        {"losa a ras del terreno", "BOTTOM", 0.0f, "-1", 0.0f, "0.0", 0.0f},
        // The piece of a split room, placed through the room's frame, a float's rounding off 0.
        {"losa con el redondeo de un marco", "BOTTOM", 2.339745e-07f, nullptr, 0.0f, "0.0", 0.0f},
        {"sin vertices", nullptr, -2.5f, "-1", -1.0f, "-1.0", -1.0f},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        // The floor's level must be in place before calcularCoordenadas; set later, the vertices
        // would keep the level of the previous case.
        planta->reales["Z"] = c.cotaPlanta;
        std::string texto = "\"S\" = UNDERGROUND-WALL\n";
        // A null field leaves its keyword out altogether, which is a different case from a keyword
        // with the value 0.
        if (c.leida) texto += " Z-GROUND = " + std::string(c.leida) + "\n";
        if (c.localizacion) texto += " LOCATION = " + std::string(c.localizacion) + "\n";
        texto += " CONSTRUCTION = \"C1\"\n ..\n";
        auto* suelo = anadirMuro<ParedContactoTerreno>("S");
        LeerBDL r = registro(texto, "UNDERGROUND-WALL", "S");
        suelo->leer(&r);
        // The last case skips this step, so it has no vertices and answers the -1 of its record
        // although the floor lies at -2.5.
        if (c.localizacion) {
            suelo->calcularCoordenadas();
            ASSERT_GE(suelo->dameNumeroVertices(), 4);
        }
        const std::string escrito = capturar([&](FILE* f) { suelo->escribir(f); });
        char linea[64];
        // The expected line is built with a width of 14 and seven significant digits, and the line
        // end is part of it, so a longer number that starts with the same digits does not match.
        std::snprintf(linea, sizeof linea, "Z-GROUND      = %14.7g\n", double(c.escrita));
        EXPECT_NE(escrito.find(linea), std::string::npos) << escrito;
        std::string t;
        suelo->dameTexto("Profundidad", t);
        EXPECT_EQ(t, c.texto);
        // 99 is no depth of the table, so an unanswered question shows up.
        float real = 99;
        suelo->dameReal("Profundidad", real);
        // The comparison is exact: the frame's rounding of 2.339745e-07 must have become a true 0
        // and not just a number that prints as 0.0.
        EXPECT_EQ(real, c.esperada);
        // Written again after both getters have run, to show that asking for the depth stores
        // nothing the writer uses.
        EXPECT_EQ(capturar([&](FILE* f) { suelo->escribir(f); }), escrito);

        // Read back beside the same geometry: the same record.
        auto* leido = anadirMuro<ParedContactoTerreno>("S");
        // For the basement wall the record now says 0, the level of its top, and no longer the -7
        // first read. The copy must work its depth out from the vertices again and not take that 0
        // for its foot.
        LeerBDL otra = registro(escrito, "UNDERGROUND-WALL", "S");
        leido->leer(&otra);
        // Only a placed element is placed again; the one without vertices must write the depth it
        // has just read.
        if (c.localizacion) leido->calcularCoordenadas();
        EXPECT_EQ(capturar([&](FILE* f) { leido->escribir(f); }), escrito);
        // Every case uses the name S, so both elements leave the space before the next round.
        espacio->eliminarHijo(leido);
        espacio->eliminarHijo(suelo);
    }
}

// Typed values pass through a range check: one out of range is replaced by a fallback and its
// state turns red, while an accepted one turns black. States can also be set by name, with "color"
// before the property.
TEST_F(EnvolventeRegistros, PropiedadesDeMuro) {
    ParedExterior m("M");
    m.ponTexto("Altura", "150");
    float v = 0;
    // Green is the starting value because red is expected; a getter that did nothing would be
    // seen.
    Estado e = clGreen;
    m.dameReal("Altura", v);
    m.dameEstado("Altura", e);
    // 150 is refused as a height and 3 takes its place. The refusal stays visible in the state,
    // not in the number.
    EXPECT_EQ(v, 3);
    EXPECT_EQ(e, clRed);
    m.ponTexto("X", "-1");
    m.dameEstado("X", e);
    EXPECT_EQ(e, clRed);
    m.ponTexto("Absortividad", "1.5");
    m.dameReal("Absortividad", v);
    // The fallback 0.3 has no exact binary form, so it is compared with a tolerance, unlike the 3
    // above.
    EXPECT_NEAR(v, 0.3, 1e-6);
    m.ponTexto("Absortividad", "0.75");
    m.dameEstado("Absortividad", e);
    EXPECT_EQ(e, clBlack);
    // Pdec and Air are separate properties: naming one leaves the other at Ninguno.
    m.ponTexto("Pdec", "P1");
    std::string t;
    m.dameTexto("Air", t);
    EXPECT_EQ(t, "Ninguno");
    // The setter takes "colorZ" but the getter takes plain "Z".
    m.ponEstado("colorZ", clBlue);
    m.dameEstado("Z", e);
    EXPECT_EQ(e, clBlue);
    const std::size_t antes = ui.numeroMensajes();
    // A state word that names no property gives one message instead of passing in silence. The
    // count is compared with the one before, as earlier typing may have left messages.
    m.ponEstado("colorW", clBlue);
    EXPECT_EQ(ui.numeroMensajes(), antes + 1);
    EXPECT_EQ(ui.ultimoMensaje().titulo, "Confirmaci\xF3n");
    // A yes/no property can also be set through ponReal, where 0 means no; mod starts at 1 so that
    // the 0 must come from the getter.
    m.ponReal("Modificado", 0);
    unsigned char mod = 1;
    m.dameBooleano("Modificado", mod);
    EXPECT_EQ(mod, 0);

    ParedTrombe tr("T");
    tr.ponTexto("Caudal aire", "20000");
    // v still held the 0.3 of the last absorptivity read, so the 0 is the fallback for the refused
    // 20000 and not a leftover.
    tr.dameReal("Caudal aire", v);
    EXPECT_EQ(v, 0);
}

// A wall that was given no construction is still written in full: it names "Ninguno" and a
// CONSTRUCTION record of that name goes with it, so the reference has something to point at. The
// fault is told by the validation log, whose verdict becomes "mal".
TEST_F(EnvolventeRegistros, ConstruccionInexistenteVaAlRegistroDeValidacion) {
    // The log is reached through a shared accessor, so it is started again here to keep verdicts
    // of earlier writing out of this check.
    dameFicheroLog()->inicializar();
    auto* m = anadirMuro<ParedExterior>("SIN_CONSTRUCCION");
    const std::string r = capturar([&](FILE* f) { m->escribir(f); });
    EXPECT_NE(r.find("CONSTRUCTION  = \"Ninguno\"  \n"), std::string::npos);
    EXPECT_NE(r.find("\"Ninguno\" =  CONSTRUCTION\n"), std::string::npos);
    EXPECT_EQ(dameFicheroLog()->dameEstado(3), "mal");
}

// Three windows cover the ways an opening type can resolve: H1 with its frame in the project, a
// name with no opening type behind it, and H2 whose frame is not in the project. They are written
// in engine, project and export forms; the project form is then read back and the frame's effect
// on the exported sizes is checked.
TEST_F(EnvolventeRegistros, Ventanas) {
    Hueco* h = anadirEntrada<Hueco>(dameBdHuecos(3), "H1",
                                    {{"Acristalamiento", "Otro"}, {"Marco", "M_PVC"}, {"Porcentaje", "20"},
                                     {"Permeabilidad", "27"}, {"ConductanciaM", "2.2"}, {"Absortividad", "0.6"}});
    Marco* marco = anadirEntrada<Marco>(dameBdMarcos(3), "M_PVC", {{"frameConduct", "2.2"}, {"frameAbs", "0.5"}});
    marco->ponBooleano("Utilizado", 1);
    anadirEntrada<Hueco>(dameBdHuecos(3), "H2",
                         {{"Acristalamiento", "VIDRIO_DOBLE"}, {"Marco", "M_CATALOGO"}, {"Porcentaje", "10"},
                          {"Permeabilidad", "9"}, {"ConductanciaM", "3.1"}, {"Absortividad", "0.4"}});
    auto* m = anadirMuro<ParedExterior>("FACHADA");
    m->ponTexto("Origen", "ESPCO-V1");
    m->calcularCoordenadas();
    dameBdLineas()->crearHijoNombreUnico("Linea", Linea::codigo);
    // The line has just been created in an empty list, so it is child 0.
    auto* linea = dynamic_cast<Linea*>(dameBdLineas()->dameHijo(0));

    // crearHijo returns the name the child really got, which need not be the one asked for. The
    // window is looked up by that returned name, and the same name finds its record later.
    const std::string n1 = m->crearHijo("VENTANA_X_FI", Ventana::codigo, 0);
    auto* v = dynamic_cast<Ventana*>(m->buscarPorNombre(n1));
    for (auto [p, t] : std::initializer_list<std::pair<const char*, const char*>>{
             {"X", "0.5"}, {"Y", "1"}, {"Altura", "2"}, {"Anchura", "1"}, {"Hueco", "H1"}, {"Retranqueo", "0.25"},
             {"TransmisividadInvierno", "0.8"}, {"longOW", "1.6"}, {"longOD", "0.5"}, {"Angulo", "90"},
             {"Tipo lama", "Horizontal"}, {"Ancho lama", "0.05"}, {"Distancia lama", "0.04"},
             {"Angulo lama", "30"}, {"Transmisividad lama", "0.2"}, {"Reflectividad lama", "0.5"}})
        v->ponTexto(p, t);
    v->ponLineaAuxiliar(linea);
    const std::string n2 = m->crearHijo("V_SIN_TIPO", Ventana::codigo, 0);
    auto* sinTipo = dynamic_cast<Ventana*>(m->buscarPorNombre(n2));
    // An opening type that does not exist must not stop the window from being written in any of
    // the three forms.
    sinTipo->ponTexto("Hueco", "NO_EXISTE");
    sinTipo->ponTexto("Altura", "1");
    sinTipo->ponTexto("Anchura", "1");

    const std::string n3 = m->crearHijo("V_CATALOGO", Ventana::codigo, 0);
    auto* catalogo = dynamic_cast<Ventana*>(m->buscarPorNombre(n3));
    catalogo->ponTexto("Hueco", "H2");
    catalogo->ponTexto("Altura", "1.2");
    catalogo->ponTexto("Anchura", "0.9");
    const std::vector<Ventana*> todas = {v, sinTipo, catalogo};
    const std::string motor = capturar([&](FILE* f) { for (Ventana* w : todas) w->escribir(f); });
    const std::string proyecto = capturar([&](FILE* f) { for (Ventana* w : todas) w->escribirProyecto(f); });
    const std::string vastron = capturar([&](FILE* f) { for (Ventana* w : todas) w->escribirVastronEdificio(f); });
    compararConReferencia(motor, "envolvente_ventanas.golden");
    compararConReferencia(proyecto, "envolvente_ventanas_proyecto.golden");
    compararConReferencia(vastron, "envolvente_ventanas_vastron.golden");
    // The engine gets no setback with louvres; the project keeps it; the export too.
    EXPECT_NE(motor.find("SETBACK        =              0\n"), std::string::npos);
    EXPECT_NE(proyecto.find("SETBACK        =           0.25\n"), std::string::npos);
    // The frame takes 20 % of a 2 by 1 window with the same width w on each side: (2 - 2w)(1 - 2w)
    // = 1.6, so w = (6 - sqrt(29.6)) / 8 = 0.069926, and the glazed height is 2 - 2w = 1.860147.
    EXPECT_NE(vastron.find("HEIGHT         =       1.860147\n"), std::string::npos);
    // The temporary frame of an opening type whose frame is not in the project writes its lines.
    EXPECT_NE(vastron.find("      FRAME-CONDUCT =            3.1\n"), std::string::npos);

    // read -> write -> read: the project form keeps every value.
    LeerBDL todo = LeerBDL::desdeTexto(proyecto);
    LeerBDL r(todo, "WINDOW", "\"" + n1 + "\"");
    // Reading fills in the values but leaves the object its own name, so a window of another name
    // can read this record.
    Ventana copia("otra");
    copia.leer(&r);
    float setback = 0;
    copia.dameReal("Retranqueo", setback);
    EXPECT_NEAR(setback, 0.25, 1e-6);
    float anchura = 0;
    copia.dameReal("Anchura", anchura);
    EXPECT_EQ(anchura, 1);   // FRAME-WIDTH and LAMAS-WIDTH do not answer WIDTH
    // The record names the line, and reading finds the line of the project's list again: the same
    // object, not a copy.
    EXPECT_EQ(copia.dameLineaAuxiliar(), linea);
    // A second copy hangs from the same wall so that its whole project record can be compared. Its
    // name gets a B to tell it from the original.
    m->anadirHijo(std::make_unique<Ventana>(n1 + "B"));
    auto* otra = dynamic_cast<Ventana*>(m->buscarPorNombre(n1 + "B"));
    LeerBDL r2(todo, "WINDOW", "\"" + n1 + "\"");
    otra->leer(&r2);
    std::string dos = capturar([&](FILE* f) { otra->escribirProyecto(f); });
    const std::string uno = capturar([&](FILE* f) { v->escribirProyecto(f); });
    // The copy writes its own name, so that one difference is taken out before comparing. If the
    // name were not in the text, find would give npos and replace would throw.
    dos.replace(dos.find(n1 + "B"), n1.size() + 1, n1);
    EXPECT_EQ(dos, uno);

    // Copies are purple, the seasonal coefficients included.
    Estado e = clGreen;
    // The copy had read black or green states from its record; copiar marks them anew instead of
    // carrying over those of the source.
    copia.copiar(v);
    copia.dameEstado("TransmisividadInvierno", e);
    EXPECT_EQ(e, Ventana::clPurple);
    // A window opening type of frame percentage 0 exports its sizes unchanged.
    h->ponTexto("Porcentaje", "0");
    EXPECT_NE(capturar([&](FILE* f) { v->escribirVastronEdificio(f); }).find("HEIGHT         =              2\n"),
              std::string::npos);
}

// A window never keeps a deleted auxiliary line.
TEST_F(EnvolventeRegistros, VentanaOlvidaLineaBorrada) {
    auto* m = anadirMuro<ParedExterior>("F");
    const std::string nl = dameBdLineas()->crearHijoNombreUnico("Linea", Linea::codigo);
    auto* linea = dynamic_cast<Linea*>(dameBdLineas()->buscarPorNombre(nl));
    const std::string nv = m->crearHijo("V", Ventana::codigo, 0);
    auto* v = dynamic_cast<Ventana*>(m->buscarPorNombre(nv));
    // The window refers to a line that the line list owns, so either of the two can be deleted
    // first. Both orders are tried here.
    v->ponLineaAuxiliar(linea);
    dameBdLineas()->eliminarHijo(linea);
    // Deleting the line must reach the window and clear its reference; a pointer left behind would
    // be used by the writing that follows.
    EXPECT_EQ(v->dameLineaAuxiliar(), nullptr);
    EXPECT_EQ(capturar([&](FILE* f) { v->escribir(f); }).find("LINEW"), std::string::npos);
    v->borrarActor3D();   // a second removal finds nothing to delete
    // Deleting the window first leaves the line sound.
    const std::string nl2 = dameBdLineas()->crearHijoNombreUnico("Linea", Linea::codigo);
    auto* linea2 = dynamic_cast<Linea*>(dameBdLineas()->buscarPorNombre(nl2));
    v->ponLineaAuxiliar(linea2);
    // The other order: the window goes while the line still exists. If the line still referred to
    // the window, emptying the list would reach an object already freed.
    m->eliminarHijo(v);
    dameBdLineas()->vaciar();
    EXPECT_EQ(dameBdLineas()->dameNumeroHijos(), 0);
}

// A rectangular obstacle, a polygonal shade and a rectangular shade read from the obstacle's
// record are written in both forms. The engine form keeps the coordinates as typed, and the export
// turns them by the building's angle.
TEST_F(EnvolventeRegistros, SombrasYObstaculos) {
    // The export asks this source for the building. The angle is set inside the function, so
    // whoever asks finds 90 degrees in place.
    ponFuenteEdificio([this] {
        edificio->reales["\xC1ngulo"] = 90;
        return edificio.get();
    });
    // The factory returns an owning pointer; it is released for the cast and handed to the list in
    // the next line, which owns the shade from then on. s stays valid as long as the list keeps
    // it.
    auto* s = dynamic_cast<Sombra*>(dameFabricaObjetos().crear(7, "OBST_X").release());
    dameBdSombras()->anadirHijo(std::unique_ptr<ObjetoBase>(s));
    s->ponReal("Y", 10);
    s->ponReal("Anchura", 5);
    s->ponReal("Altura", 3);
    s->ponReal("Azimuth", 300);
    auto bs = std::make_unique<BuildingShade>("SOMBRA_XYZ");
    // Ten vertices are used so that the record needs V10, a keyword with two digits that begins
    // like V1.
    std::vector<std::array<float, 3>> v = {{0, 0, 0}, {1, 0, 0}, {1, 0, 1}, {0, 0, 1}, {0, 0, 0.5f},
                                           {0, 0, 0.4f}, {0, 0, 0.3f}, {0, 0, 0.2f}, {0, 0, 0.1f}, {0, 0, 0.05f}};
    bs->ponerVertices(v);
    // Taken before the move, as the list owns the shade afterwards.
    BuildingShade* poligonal = bs.get();
    dameBdBuildingShades()->anadirHijo(std::move(bs));
    auto rect = std::make_unique<BuildingShade>("RECT_FI");
    // Sombra writes a BUILDING-SHADE record too, so a BuildingShade can read it. Having no
    // vertices in it, the record must give the rectangular form. The object keeps the name
    // RECT_FI, under which it is looked up again below.
    LeerBDL todo = LeerBDL::desdeTexto(capturar([&](FILE* f) { s->escribir(f); }));
    LeerBDL r(todo, "BUILDING-SHADE", "\"OBST_X\"");
    rect->leer(&r);
    EXPECT_FALSE(rect->esPoligonal());
    BuildingShade* rectangular = rect.get();
    dameBdBuildingShades()->anadirHijo(std::move(rect));

    const std::string motor = capturar([&](FILE* f) {
        dameBdSombras()->escribir(f);
        dameBdBuildingShades()->escribir(f);
    });
    compararConReferencia(motor, "envolvente_sombras.golden");
    const std::string vastron = capturar([&](FILE* f) {
        s->escribirVastronEdificio(f);
        poligonal->escribirVastronEdificio(f);
        rectangular->escribirVastronEdificio(f);
    });
    compararConReferencia(vastron, "envolvente_sombras_vastron.golden");
    // Base corner (0, 10) turned by 90 degrees: (10, 0); azimuth 300 + 90 -> 30.
    EXPECT_NE(vastron.find("X-REF        = 10.000000\n"), std::string::npos);
    // 300 + 90 = 390 passes the full turn, so 360 is taken off before writing.
    EXPECT_NE(vastron.find("AZIMUTH  = 30.000000\n"), std::string::npos);

    // Polygonal shade back from its record: ten vertices, V10 included.
    LeerBDL todo2 = LeerBDL::desdeTexto(motor);
    LeerBDL r2(todo2, "BUILDING-SHADE", "\"SOMBRA_XYZ\"");
    BuildingShade leida("SOMBRA_XYZ");
    leida.leer(&r2);
    EXPECT_TRUE(leida.esPoligonal());
    EXPECT_EQ(leida.dameVertices().dameNumeroPuntos(), 10);
    EXPECT_EQ(capturar([&](FILE* f) { leida.escribir(f); }),
              capturar([&](FILE* f) { poligonal->escribir(f); }));

    // The rectangle form back from its record writes the same record.
    LeerBDL r3(todo2, "BUILDING-SHADE", "\"RECT_FI\"");
    BuildingShade rectLeida("RECT_FI");
    rectLeida.leer(&r3);
    EXPECT_FALSE(rectLeida.esPoligonal());
    EXPECT_EQ(capturar([&](FILE* f) { rectLeida.escribir(f); }),
              capturar([&](FILE* f) { rectangular->escribir(f); }));

    // Degenerate shades are left out; two points are refused.
    BuildingShade vacia("VACIA");
    // A shade without points gives no text at all, not even an empty record.
    EXPECT_EQ(capturar([&](FILE* f) { vacia.escribir(f); }), "");
    const std::size_t antes = ui.numeroMensajes();
    vacia.ponerVertices({{0, 0, 0}, {1, 1, 1}});
    EXPECT_EQ(ui.numeroMensajes(), antes + 1);
    // The refusal leaves the shade as it was, with no points, and does not store the two it was
    // given.
    EXPECT_EQ(vacia.dameVertices().dameNumeroPuntos(), 0);
    // Height through ponReal with 0: below the minimum, the fallback 5.
    s->ponReal("Altura", 0);
    float h = 0;
    s->dameReal("Altura", h);
    EXPECT_EQ(h, 5);
}

// Covers the list's writing, the splitting of a line where others cross it, reading back, and the
// intersection formula with its parallel and vertical cases.
TEST_F(EnvolventeRegistros, LineasAuxiliares) {
    bdLineas* lista = dameBdLineas();
    // An empty list still writes its heading.
    EXPECT_EQ(capturar([&](FILE* f) { lista->escribir(f); }),
              "$ -----------------------------------\n$         Lineas Auxiliares\n"
              "$ -----------------------------------\n$\n");
    // Makes a finished line in the list. The ends go in before terminarConstruccion closes it, and
    // the returned pointer belongs to the list.
    auto nueva = [&](float x0, float y0, float x1, float y1, int tipo, const std::string& planta) {
        auto* l = dynamic_cast<Linea*>(lista->buscarPorNombre(lista->crearHijoNombreUnico("Linea", Linea::codigo)));
        l->ponReal("X0", x0);
        l->ponReal("Y0", y0);
        l->ponReal("X1", x1);
        l->ponReal("Y1", y1);
        l->ponEntero("Tipo", tipo);
        l->propietarioPlanta = planta;
        l->terminarConstruccion();
        return l;
    };
    Linea* a = nueva(0, 0, 10, 0, 0, "P01");
    nueva(5, -5, 5, 5, 0, "P01");
    nueva(8, -5, 8, 5, 1, "P01");    // another TYPE: not split
    nueva(2, -5, 2, 5, 0, "P02");    // another floor: not split
    // Line a runs from x = 0 to 10 and is crossed at 5, 8 and 2, but only the crossing at 5 has
    // the same TYPE and floor. So a is shortened to end at 5 and one new piece covers the rest: 4
    // lines become 5.
    a->partirPorIntersecciones();
    EXPECT_EQ(lista->dameNumeroHijos(), 5);   // the crossing line itself is not split
    EXPECT_NEAR(a->dameFin().x, 5, 1e-5);
    EXPECT_EQ(a->estadoFin, 3);
    const std::string escrito = capturar([&](FILE* f) { lista->escribir(f); });
    compararConReferencia(escrito, "envolvente_lineas.golden");
    // Read back: same points, TYPE and owners, not under construction.
    LeerBDL todo = LeerBDL::desdeTexto(escrito);
    for (int i = 0; i < lista->dameNumeroHijos(); ++i) {
        const std::string n = lista->dameHijo(i)->dameNombre();
        LeerBDL r(todo, "AUX-LINE", "\"" + n + "\"");
        Linea l(n);
        l.leer(&r);
        // terminarConstruccion is not called on this line, so leer itself must leave it finished.
        EXPECT_FALSE(l.estaEnConstruccion());
        EXPECT_EQ(capturar([&](FILE* f) { l.escribir(f); }),
                  capturar([&](FILE* f) { lista->dameHijo(i)->escribir(f); }));
    }
    // Intersections of infinite lines.
    Linea h("H");
    // H goes from the origin, its default start, to (4, 2), so y = x / 2. The other line is y = 2
    // - x / 2, and they meet at x = 2, y = 1.
    h.ponReal("X1", 4);
    h.ponReal("Y1", 2);
    Point3 p;
    EXPECT_TRUE(h.calcularInterseccion(Point3(0, 2, 0), Point3(4, 0, 0), p));
    EXPECT_NEAR(p.x, 2, 1e-5);
    EXPECT_NEAR(p.y, 1, 1e-5);
    // The second line is y = x / 2 + 1, with the same slope, so there is no point to give and the
    // answer is false.
    EXPECT_FALSE(h.calcularInterseccion(Point3(0, 1, 0), Point3(4, 3, 0), p));   // parallel
    Linea vert("V");
    // A vertical line has no finite slope, so it needs its own case: at x = 3 the line y = x / 2
    // gives 1.5.
    vert.ponReal("X0", 3);
    vert.ponReal("X1", 3);
    vert.ponReal("Y1", 5);
    EXPECT_TRUE(vert.calcularInterseccion(Point3(0, 0, 0), Point3(6, 3, 0), p));
    EXPECT_NEAR(p.x, 3, 1e-6);
    EXPECT_NEAR(p.y, 1.5, 1e-5);
    // A crossing at the line's own end creates no piece.
    Linea* b = nueva(20, 0, 25, 0, 0, "P03");
    nueva(25, -2, 25, 2, 0, "P03");
    // Counted after both lines exist, so that only pieces made by the split would change the
    // number. The floor P03 keeps the earlier lines out.
    const int antes = lista->dameNumeroHijos();
    b->partirPorIntersecciones();
    EXPECT_EQ(lista->dameNumeroHijos(), antes);
}

// Freeing the line list ends its lines; the next use starts an empty one.
TEST_F(EnvolventeRegistros, LiberarLaListaDeLineasEmpiezaOtra) {
    dameBdLineas()->anadirHijo(std::make_unique<Linea>("L1"));
    ASSERT_EQ(dameBdLineas()->dameNumeroHijos(), 1);
    // The list is asked for again after this call; a pointer to it kept from before must not be
    // used any more.
    dameBdLineas()->liberar();
    EXPECT_EQ(dameBdLineas()->dameNumeroHijos(), 0);
}

// Follows the bridges' values through their sources in turn: the defaults file, typing, a reload
// of the defaults and the project's records. Then the written form is read back and the rows of
// the report are checked.
TEST_F(EnvolventeRegistros, PuentesTermicos) {
    const std::string ruta = std::string(ZENDA_TEST_TMP) + "/Defectos.inp";
    {
        // Opened in binary so that the line ends stay as written on every platform.
        FILE* f = std::fopen(ruta.c_str(), "wb");
        std::fputs("\"FRENTE_FORJADO\" = THERMAL-BRIDGE\n BRIDGE-NAME = B1\n ..\n", f);
        std::fclose(f);
    }
    ::PuentesTermicos p("Puentes");
    p.cargarDefectosDe(ruta);
    std::string t;
    p.dameTexto("For puente", t);
    EXPECT_EQ(t, "B1");
    // The file gives no TTL, so the transmittance is 0, shown like the others with two decimals.
    p.dameTexto("For trans", t);
    EXPECT_EQ(t, "0.00");
    p.dameTexto("For longitud", t);
    EXPECT_EQ(t, "");   // no length before the engine measures the junctions
    // Set as a number or typed as text, the value is shown in the same form, 0.60 and 0.30.
    p.ponReal("CEsqSal trans", 0.6f);
    p.dameTexto("CEsqSal trans", t);
    EXPECT_EQ(t, "0.60");
    p.ponTexto("CEsqSal trans", "0.3");
    p.dameTexto("CEsqSal trans", t);
    EXPECT_EQ(t, "0.30");
    p.ponTexto("For trans", "2.5");
    Estado e = clGreen;
    p.dameEstado("For trans", e);
    // 2.5 is out of range for a transmittance, and the refusal shows as red.
    EXPECT_EQ(e, clRed);
    p.ponTexto("UniVer efe", "0.5");
    p.cargarDefectosDe(ruta);
    p.dameEstado("For puente", e);
    // After loading the defaults again the bridge name counts as a default, which is what green
    // means.
    EXPECT_EQ(e, clGreen);

    const std::string proyecto =
        "\"UNION_VERTICAL_ENT_EXT\" = THERMAL-BRIDGE\n BRIDGE-NAME = \"BV\"\n TTL = 0.4\n FRSI = 0.7\n ..\n"
        "\"PILAR\" = THERMAL-BRIDGE\n BRIDGE-NAME = \"BP\"\n TTL = 0.9\n FRSI = 0.6\n ..\n";
    LeerBDL lector = LeerBDL::desdeTexto(proyecto);
    p.leer(&lector);
    p.dameTexto("UniVer puente", t);
    EXPECT_EQ(t, "BV");
    const std::string escrito = capturar([&](FILE* f) { p.escribir(f); });
    // This kind is read from a project, and its name answers BV above, but it gets no record of
    // its own when written.
    EXPECT_EQ(escrito.find("UNION_VERTICAL_ENT_EXT"), std::string::npos);
    compararConReferencia(escrito, "envolvente_puentes.golden");
    ::PuentesTermicos otro("Puentes");
    LeerBDL vuelta = LeerBDL::desdeTexto(escrito);
    // otro has not loaded the defaults file, so the equal text shows that the records carry what
    // the writer needs.
    otro.leer(&vuelta);
    EXPECT_EQ(capturar([&](FILE* f) { otro.escribir(f); }), escrito);

    ListaTextos filas;
    p.ponBooleano("UniSol", 1);
    p.ponBooleano("EsqSal", 0);
    p.dameFilasInforme(filas);
    // The rows come in the report's own order and not in that of the calls: the flag for EsqSal
    // was set last and its row is first.
    EXPECT_EQ(filas, (ListaTextos{"Esquina horizontal saliente", "Uni\xF3n solera pared exterior"}));
    p.ponModificadoTodos(false);
    // UniVer gives no row even when its flag is set, so after the other flags are cleared the
    // report is empty.
    p.ponBooleano("UniVer", 1);
    filas.clear();
    p.dameFilasInforme(filas);
    EXPECT_TRUE(filas.empty());
}

// A closed project's bridges start again as made anew: the project's records, typed
// values, flags and the refusal are all gone.
TEST_F(EnvolventeRegistros, PuentesTermicosReiniciados) {
    ::PuentesTermicos nuevo("Puentes");
    // The text of an untouched object is the measure of "as made anew" for the comparison after
    // reiniciar.
    const std::string limpio = capturar([&](FILE* f) { nuevo.escribir(f); });
    ::PuentesTermicos p("Puentes");
    LeerBDL lector = LeerBDL::desdeTexto(
        "\"PILAR\" = THERMAL-BRIDGE\n BRIDGE-NAME = \"BP\"\n TTL = 0.9\n FRSI = 0.6\n ..\n");
    p.leer(&lector);
    p.ponTexto("For trans", "2.5");   // refused
    p.ponBooleano("UniSol", 1);
    // Shows first that the object has really changed; without this the equality after reiniciar
    // would prove nothing.
    ASSERT_NE(capturar([&](FILE* f) { p.escribir(f); }), limpio);
    p.reiniciar();
    EXPECT_EQ(capturar([&](FILE* f) { p.escribir(f); }), limpio);
    // The refused 2.5 had raised the input error, which is not part of the written text and so
    // needs its own check.
    EXPECT_FALSE(p.dameErrorEntrada());
    ListaTextos filas;
    p.dameFilasInforme(filas);
    EXPECT_TRUE(filas.empty());
}

// The zone's library values: each kind takes the transmittance and FRSI of the library
// bridge of the project's zone, in its own group, whose name holds the kind's default
// bridge name; the project's own records then override them.
TEST_F(EnvolventeRegistros, PuentesTermicosPorZona) {
    // No call below receives this path: asignarPorZona finds the file by itself, so it has to lie
    // in this folder. fopen creates no folders, so the folder must already exist.
    const std::string lib = std::string(ZENDA_TEST_TMP) + "/envolvente/tmp/Defectos.inp";
    {
        FILE* f = std::fopen(lib.c_str(), "wb");
        std::fputs("\"FRENTE_FORJADO\" = THERMAL-BRIDGE\n BRIDGE-NAME = \"FRENTE\"\n ..\n"
                   "\"PILAR\" = THERMAL-BRIDGE\n BRIDGE-NAME = \"PILAR\"\n ..\n"
                   "\"HUECO_VENTANA\" = THERMAL-BRIDGE\n BRIDGE-NAME = \"FRENTE_D\"\n ..\n",
                   f);
        std::fclose(f);
    }
    bdPuentesTermicos* estandar = dameBdPuentesTermicos(0);
    struct Entrada { const char* nombre; const char* zona; const char* grupo; const char* fi; const char* efe; };
    // The rows hold near misses as well as matches: an entry without zone, one of the right zone
    // in the wrong group, and one whose shorter zone is part of the project's.
    const Entrada entradas[] = {
        {"FRENTE", "", "Floors", "0.10", "0.10"},            // no zone: never taken
        {"FRENTE_D3", "D3", "Floors", "0.70", "0.74"},
        {"FRENTE_A3", "A3", "Floors", "0.45", "0.70"},
        {"PILAR_D3", "D3", "Otro", "0.95", "0.67"},          // not in the pillars' group
        {"PILAR_D", "D", "Pillars", "0.90", "0.66"},         // zone "D" lies inside "D3"
    };
    for (const auto& e : entradas)
        anadirEntrada<PuenteTermico>(estandar, e.nombre,
                                     {{"Zona", e.zona}, {"Grupo", e.grupo}, {"Fi", e.fi}, {"Efe", e.efe}});
    struct Caso {
        const char* zona;
        const char* forjado;   // "For trans" and "For efe"
        const char* pilar;     // "CPil ..."
        const char* hueco;     // "CHue ...": its name is looked for among the groups before it too
    };
    // In D3 the opening's default name FRENTE_D is part of FRENTE_D3, so it takes 0.70 and 0.74;
    // in A3 it is not part of FRENTE_A3 and stays at 0. The pillar skips PILAR_D3 for its group
    // and takes PILAR_D. An empty zone matches nothing, not even the entry whose zone is empty.
    const Caso casos[] = {
        {"D3", "0.70 0.74", "0.90 0.66", "0.70 0.74"},
        {"A3", "0.45 0.70", "0.00 0.00", "0.00 0.00"},
        {"", "0.00 0.00", "0.00 0.00", "0.00 0.00"},
        {"E1", "0.00 0.00", "0.00 0.00", "0.00 0.00"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.zona);
        ::PuentesTermicos p("Puentes");
        p.asignarPorZona(c.zona);
        auto valores = [&](const std::string& tipo) {
            std::string t, e;
            p.dameTexto(tipo + " trans", t);
            p.dameTexto(tipo + " efe", e);
            return t + " " + e;
        };
        EXPECT_EQ(valores("For"), c.forjado);
        EXPECT_EQ(valores("CPil"), c.pilar);
        EXPECT_EQ(valores("CHue"), c.hueco);
        // Zone values are defaults: a project record overrides them, typing keeps the range.
        Estado e = clBlack;
        p.dameEstado("For trans", e);
        EXPECT_EQ(e, clGreen);
    }
    ::PuentesTermicos p("Puentes");
    p.asignarPorZona("D3");
    LeerBDL proyecto = LeerBDL::desdeTexto(
        "\"FRENTE_FORJADO\" = THERMAL-BRIDGE\n BRIDGE-NAME = \"FRENTE\"\n TTL = 0.5\n FRSI = 0.8\n ..\n");
    p.leer(&proyecto);
    float y = 0, pilar = 0;
    // The project's record speaks of one kind only: that one takes 0.5, while the pillar keeps the
    // 0.90 of the zone.
    p.dameReal("For trans", y);
    p.dameReal("CPil trans", pilar);
    EXPECT_FLOAT_EQ(y, 0.5f);
    EXPECT_FLOAT_EQ(pilar, 0.9f);

    // A new zone replaces the values of a kind's own only when asked to; what was not
    // typed takes the new zone's either way.
    struct CasoPropio { const char* nombre; const char* forjado; bool conservar; const char* esperado; bool propios; };
    // Moving from D3 to A3, the kept 0.55 stands beside A3's 0.70 for the factor that was not
    // typed. Typing 0.70, which D3 already gave, does not make the value the kind's own, so it
    // becomes 0.45 even with conservar set.
    const CasoPropio propios[] = {
        {"escrito, conservado", "0.55", true, "0.55 0.70", true},
        {"escrito, sustituido", "0.55", false, "0.45 0.70", true},
        {"igual al de la zona", "0.70", true, "0.45 0.70", false},
    };
    for (const auto& c : propios) {
        SCOPED_TRACE(c.nombre);
        ::PuentesTermicos q("Puentes");
        q.asignarPorZona("D3");
        // Values taken from the zone are not the kind's own, so the answer is no until something
        // different is typed.
        EXPECT_FALSE(q.hayValoresPropios());
        q.ponTexto("For trans", c.forjado);
        EXPECT_EQ(q.hayValoresPropios(), c.propios);
        q.asignarPorZona("A3", c.conservar);
        std::string t, e;
        q.dameTexto("For trans", t);
        q.dameTexto("For efe", e);
        EXPECT_EQ(t + " " + e, c.esperado);
    }
    // Values read from a project count as the kinds' own when they differ from the zone's.
    EXPECT_TRUE(p.hayValoresPropios());
    p.asignarPorZona("D3", true);
    p.dameReal("For trans", y);
    EXPECT_FLOAT_EQ(y, 0.5f);
    // The file lies where the bridges look by themselves, so it is removed to keep later tests
    // from picking it up.
    std::remove(lib.c_str());
}

// A Trombe wall's glazing is found in the project's list, else in the standard one; only
// a glazing in neither, or none, is reported, and put in the list of ill-defined elements
// (which stops the calculation) naming the wall.
TEST_F(EnvolventeRegistros, AcristalamientoTrombeEnProyectoOEstandar) {
    struct Caso {
        const char* nombre;
        const char* vidrio;
        bool enProyecto;
        bool enEstandar;
        std::size_t mensajes;
        const char* falta;   // the line of the ill-defined list after the wall's name; null: none
    };
    // The last row has VIDRIO_T in both lists and is still reported, since the wall names Ninguno:
    // a glazing that exists does not stand in for one that was not chosen.
    const Caso casos[] = {
        {"en el proyecto", "VIDRIO_T", true, false, 0, nullptr},
        {"solo en el estandar", "VIDRIO_T", false, true, 0, nullptr},
        {"en ninguna", "VIDRIO_T", false, false, 1, ": el acristalamiento VIDRIO_T no existe en la base de datos."},
        {"ninguno", "Ninguno", true, true, 1, ": no tiene definido el acristalamiento."},
    };
    int i = 0;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        // Held in a variable for the whole round. The third row needs lists without the VIDRIO_T
        // that the first two put there.
        const auto caso = nuevoCaso();
        dameFicheroLog()->inicializar();
        if (c.enProyecto) anadirEntrada<Acristalamiento>(dameBdAcristalamientos(3), "VIDRIO_T");
        if (c.enEstandar) anadirEntrada<Acristalamiento>(dameBdAcristalamientos(0), "VIDRIO_T");
        const std::string nombre = "TROMBE_" + std::to_string(i++);
        auto* t = anadirMuro<ParedTrombe>(nombre);
        t->ponTexto("Acristalamiento", c.vidrio);
        t->ponTexto("Tipo trombe", "DENTRO-FUERA");
        t->ponTexto("Origen", "ESPCO-V1");
        const std::size_t antes = ui.numeroMensajes();
        const std::string escrito = capturar([&](FILE* f) { t->escribir(f); });
        // The name is written even when the glazing is not found; the fault goes to the message
        // and the log, not into the record.
        EXPECT_NE(escrito.find(c.vidrio), std::string::npos);
        ASSERT_EQ(ui.numeroMensajes() - antes, c.mensajes);
        if (c.mensajes) {
            EXPECT_NE(ui.ultimoMensaje().texto.find(c.vidrio), std::string::npos);
        }
        // Only the log lines about glazing are kept, so that other remarks about the wall do not
        // count. front() in the check below is evaluated only when that check fails, that is, when
        // the list has an entry.
        std::vector<std::string> vidrios;
        for (const std::string& m : dameFicheroLog()->dameMensajes())
            if (m.find("acristalamiento") != std::string::npos) vidrios.push_back(m);
        if (!c.falta) {
            EXPECT_TRUE(vidrios.empty()) << vidrios.front();
            continue;
        }
        // Compares the whole list, so the fault must appear once and with the exact text, the
        // wall's name included.
        EXPECT_EQ(vidrios, std::vector<std::string>{"MURO TROMBE: " + nombre + c.falta + "\n"});
        EXPECT_EQ(dameFicheroLog()->dameEstado(ParedTrombe::codigo), "mal");
        EXPECT_FALSE(dameFicheroLog()->esCorrecto());
    }
}

// A window record carrying its frame inline creates that frame in the project's frame
// list; a frame already there is left as it is.
TEST_F(EnvolventeRegistros, VentanaConMarcoEnElRegistro) {
    // V_X and V_Y carry the same frame name with different values, and V_X has no FRAME-ABS. The
    // result tells whether the second record overwrote the frame and what fills the missing value.
    const std::string texto =
        "\"V_X\" = WINDOW\n X = 0\n Y = 0\n HEIGHT = 1\n WIDTH = 1\n GAP = \"H1\"\n"
        " NAME-FRAME = \"M_LINEA\"\n FRAME-WIDTH = 0.08\n FRAME-CONDUCT = 3.5\n ..\n"
        "\"V_Y\" = WINDOW\n X = 0\n Y = 0\n HEIGHT = 1\n WIDTH = 1\n GAP = \"H1\"\n"
        " NAME-FRAME = \"M_LINEA\"\n FRAME-WIDTH = 0.2\n FRAME-CONDUCT = 1\n FRAME-ABS = 0.3\n ..\n";
    // The order counts: V_X creates the frame and V_Y must find it there. The windows are gone
    // after each round, but the frame stays in the project's list.
    for (const char* nombre : {"V_X", "V_Y"}) {
        LeerBDL r = registro(texto, "WINDOW", nombre);
        Ventana v(nombre);
        v.leer(&r);
        float anchura = 0;
        v.dameReal("Anchura", anchura);
        // WIDTH must not be answered by FRAME-WIDTH, which would give 0.08 or 0.2.
        EXPECT_EQ(anchura, 1);
    }
    ASSERT_EQ(dameBdMarcos(3)->dameNumeroHijos(), 1);
    ObjetoBase* m = dameBdMarcos(3)->buscarEntrada("M_LINEA");
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->dameTipo(), Marco::codigo);
    float ancho = 0, conduct = 0, abs = 0;
    m->dameReal("frameWidth", ancho);
    m->dameReal("frameConduct", conduct);
    m->dameReal("frameAbs", abs);
    EXPECT_FLOAT_EQ(ancho, 0.08f);
    EXPECT_FLOAT_EQ(conduct, 3.5f);
    EXPECT_FLOAT_EQ(abs, 0.9f);   // not in the record: the frame's own default
}

// Checks and used marks go to the project's own library entries.
TEST_F(EnvolventeRegistros, ComprobacionYUsoConLasListasDelProyecto) {
    // The opening types name a glazing and a frame that are added only afterwards; names are
    // looked up when they are needed, not when they are typed.
    anadirEntrada<Hueco>(dameBdHuecos(3), "H_BIEN", {{"Acristalamiento", "VIDRIO_P"}, {"Marco", "MARCO_P"}});
    anadirEntrada<Hueco>(dameBdHuecos(3), "H_SIN_VIDRIO", {{"Acristalamiento", "NO_ESTA"}});
    Acristalamiento* vidrio = anadirEntrada<Acristalamiento>(dameBdAcristalamientos(3), "VIDRIO_P");
    Marco* marco = anadirEntrada<Marco>(dameBdMarcos(3), "MARCO_P");
    Layers* cerramiento = anadirEntrada<Layers>(dameBdCerramientos(3), "C_P");
    auto* m = anadirMuro<ParedExterior>("FACHADA");
    m->ponTexto("Construcci\xF3n", "C_P");
    m->ponTexto("Origen", "ESPCO-V1");
    struct Caso {
        const char* hueco;
        const char* estado;
    };
    // No opening type gives the engine no glazing: it is as ill-defined as a missing one.
    const Caso casos[] = {
        {"Ninguno", "mal"}, {"", "mal"}, {"H_BIEN", "bien"}, {"H_SIN_VIDRIO", "mal"}, {"NO_EXISTE", "mal"}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.hueco);
        // Started again for each case, as a "mal" from one window would otherwise still be there
        // for the next.
        dameFicheroLog()->inicializar();
        Ventana v("V");
        v.ponTexto("Hueco", c.hueco);
        v.comprobarDefinicion();
        EXPECT_EQ(dameFicheroLog()->dameEstado(Ventana::codigo), c.estado);
    }
    dameFicheroLog()->inicializar();
    (void)capturar([&](FILE* f) { m->escribir(f); });
    EXPECT_EQ(dameFicheroLog()->dameEstado(m->dameTipo()), "bien");

    const std::string nv = m->crearHijo("V_USADA", Ventana::codigo, 0);
    m->buscarPorNombre(nv)->ponTexto("Hueco", "H_BIEN");
    // Checked before marking, so that the mark found afterwards must come from marcarUtilizados.
    EXPECT_FALSE(marco->estaUtilizado());
    // The mark travels down by name: from the wall to its construction and its windows, from the
    // window to the opening type, and from there to frame and glazing. H_SIN_VIDRIO, which no
    // window uses, stays unmarked.
    m->marcarUtilizados();
    EXPECT_TRUE(cerramiento->estaUtilizado());
    EXPECT_TRUE(dameBdHuecos(3)->buscarEntrada("H_BIEN")->estaUtilizado());
    EXPECT_TRUE(marco->estaUtilizado());
    EXPECT_TRUE(vidrio->estaUtilizado());
    EXPECT_FALSE(dameBdHuecos(3)->buscarEntrada("H_SIN_VIDRIO")->estaUtilizado());
}

// An opening type read with a frame share above 100 is refused as a typed one is, so
// the window's frame width stays a number.
TEST_F(EnvolventeRegistros, PorcentajeDeMarcoFueraDeRangoLeido) {
    Hueco* h = anadirEntrada<Hueco>(dameBdHuecos(3), "H_MAL");
    LeerBDL r = registro("\"H_MAL\" = GAP\n GLASS-TYPE = \"VIDRIO_P\"\n PORCENTAGE = 150\n ..\n", "GAP", "H_MAL");
    h->leer(&r);
    float porcentaje = 0;
    h->dameReal("Porcentaje", porcentaje);
    // 150 is refused on reading and 10 takes its place.
    EXPECT_EQ(porcentaje, 10);
    auto* m = anadirMuro<ParedExterior>("FACHADA");
    const std::string nv = m->crearHijo("V", Ventana::codigo, 0);
    auto* v = dynamic_cast<Ventana*>(m->buscarPorNombre(nv));
    v->ponTexto("Hueco", "H_MAL");
    v->ponTexto("Altura", "2");
    v->ponTexto("Anchura", "1");
    const std::string escrito = capturar([&](FILE* f) { v->escribirVastronEdificio(f); });
    // With the share of 150 the equation for the frame width of this 2 by 1 window would be 4w² -
    // 6w + 3 = 0, whose root needs sqrt(36 - 48), which is not a number.
    EXPECT_EQ(escrito.find("nan"), std::string::npos) << escrito;
    // The share falls back to 10: width (6 - sqrt(32.8)) / 8 = 0.034109 on each side.
    EXPECT_NE(escrito.find("HEIGHT         =       1.931782\n"), std::string::npos) << escrito;
}

// Every named property of each wall kind, typed and read back: what each getter answers
// (or "-" when it leaves its output untouched) and how many messages the typing gave;
// then a program-set value and each geometry state word set by name.
TEST_F(EnvolventeRegistros, PropiedadesPorNombreDeMuros) {
    // The list mixes names of several wall kinds and one that none should know, and each class is
    // asked for all of them, so the golden file also shows how a class treats a foreign name. The
    // order of these arrays is the order of the golden file.
    const char* const nombres[] = {
        "Nombre", "Poligono", "Construcci\xF3n", "Origen", "Altura", "Anchura", "X", "Y", "Z", "Azimuth",
        "Inclinaci\xF3n", "\xC1nguloRadianes", "RoofPond", "Pdec", "Air", "Modificado", "TipoParamento",
        "Absortividad", "Vecino", "Caudal aire", "Acristalamiento", "Tipo trombe", "Profundidad",
        "Desconocida"};
    // A small decimal, a negative number, a very large one, a word that is no number, and the word
    // that stands for no choice.
    const char* const tecleados[] = {"0.25", "-7", "1e6", "Texto", "Ninguno"};
    const char* const estados[] = {"colorX", "colorY", "colorZ", "colorInclinaci\xF3n", "colorAzimuth",
                                   "colorPol\xEDgono", "colorW"};
    struct Clase {
        const char* nombre;
        std::function<std::unique_ptr<Muro>()> crear;
    };
    const Clase clases[] = {
        {"ParedExterior", [] { return std::make_unique<ParedExterior>("M"); }},
        {"ParedInterior", [] { return std::make_unique<ParedInterior>("M"); }},
        {"ParedTrombe", [] { return std::make_unique<ParedTrombe>("M"); }},
        {"ParedContactoTerreno", [] { return std::make_unique<ParedContactoTerreno>("M"); }},
    };
    std::string informe;
    for (const Clase& c : clases) {
        informe += std::string("== ") + c.nombre + "\n";
        for (const char* nombre : nombres) {
            for (const char* tecleado : tecleados) {
                // Emptied before each typing so that the number in brackets belongs to this one
                // alone.
                ui.vaciar();
                // A new wall for each typed value, so that an earlier value or refusal cannot
                // colour the answer.
                auto m = c.crear();
                m->ponTexto(nombre, tecleado);
                informe += std::string(nombre) + " <- " + tecleado + ": " + lecturaPorNombre(*m, nombre) + " (" +
                           std::to_string(ui.numeroMensajes()) + ")\n";
            }
            // One wall serves both lines: the boolean is set on top of the real 0, so the second
            // line shows the property after both calls.
            auto m = c.crear();
            m->ponReal(nombre, 0);
            informe += std::string(nombre) + " <- real 0: " + lecturaPorNombre(*m, nombre) + "\n";
            m->ponBooleano(nombre, 0);
            informe += std::string(nombre) + " <- booleano 0: " + lecturaPorNombre(*m, nombre) + "\n";
        }
        for (const char* estado : estados) {
            ui.vaciar();
            auto m = c.crear();
            // The state word for the polygon carries an accent while the property asked for below
            // does not; the two spellings are kept apart on purpose in the lists.
            m->ponEstado(estado, clBlue);
            informe += std::string(estado) + ":";
            for (const char* n : {"X", "Y", "Z", "Inclinaci\xF3n", "Azimuth", "Poligono"}) {
                // A state the getter does not answer shows as 12345 in the report.
                Estado e = 12345;
                m->dameEstado(n, e);
                informe += " " + std::to_string(static_cast<unsigned>(e));
            }
            informe += " (" + std::to_string(ui.numeroMensajes()) + ")\n";
        }
    }
    compararConReferencia(informe, "muros_propiedades.golden");
}
