// Systems: the space-marking pass over a fixture building, ducted airflows and shares,
// project-file round trips, the systems-simulation elements and unresolved names.
#include "hvac/tests/EntornoHVAC.h"

#include "hvac/equipos/EQ_Caldera.h"
#include "hvac/equipos/EQ_ED_AireAire_BDC.h"
#include "hvac/equipos/EQ_RendimientoCte.h"
#include "hvac/equipos/EQ_Acumulador_AC.h"
#include "hvac/sistemas/MarcadoZonas.h"
#include "hvac/sistemas/SIS_Acs.h"
#include "hvac/sistemas/SIS_Cal_Multizona_Agua.h"
#include "hvac/sistemas/SIS_EDUnizona.h"
#include "hvac/sistemas/SIS_Mixto.h"
#include "hvac/sistemas/SIS_Multizona_CD2.h"
#include "hvac/sistemas/SIS_Multizona_ED.h"
#include "hvac/equipos/UT_AguaCaliente.h"
#include "hvac/equipos/UT_ED_UnidadInterior.h"
#include "hvac/equipos/UT_ImpulsionAire.h"
#include "hvac/ficheros/bdEquipos.h"
#include "hvac/ficheros/bdSistemaBase.h"
#include "hvac/ficheros/bdUnidadesTerminales.h"
#include "hvac/ficheros/bddemandaACS.h"

#include "model/Edificio.h"
#include "model/Espacio.h"
#include "model/Planta.h"

#include <memory>

namespace {

// Exercises the system classes directly, from airflow sums and the marking of spaces to the XML,
// simulation and report outputs and the limits of their text properties. The helpers create
// systems, equipment and units in the shared lists obtained with dameInstancia(3) and return
// pointers to the entries. Systems hold their equipment, units and zones as names, so a test can
// also add names that match nothing. Tests that count messages depend on ui being empty
// beforehand, and some set the global decimal separator before typing numbers.
class Sistemas : public EntornoHVAC {
protected:
    // The list may return a different, unique name, so the entry is looked up by that name and
    // only then given the exact one the test asked for. T::codigo must produce a T, because the
    // cast result is used at once.
    template <class T>
    T* sistema(const std::string& nombre, unsigned char tipoLista = 3) {
        bdSistemaBase* l = bdSistemaBase::dameInstancia(tipoLista);
        auto* s = dynamic_cast<T*>(l->buscarEntrada(l->crearHijoNombreUnico(nombre, T::codigo)));
        s->ponNombre(nombre);
        return s;
    }
    // The lookup uses what crearHijo returned, not the requested name. Many callers ignore the
    // pointer and need only the entry, so that a system can resolve the name.
    template <class T>
    T* equipo(const std::string& nombre) {
        bdEquipos* l = bdEquipos::dameInstancia(3);
        return dynamic_cast<T*>(l->buscarEntrada(l->crearHijo(nombre, T::codigo, 0)));
    }
    // The zone is stored in the unit itself. A system's own zone list is separate and has to be
    // filled with anadirZona.
    template <class T>
    T* unidad(const std::string& nombre, const std::string& zona) {
        bdUnidadesTerminales* l = bdUnidadesTerminales::dameInstancia(3);
        auto* u = dynamic_cast<T*>(l->buscarEntrada(l->crearHijo(nombre, T::codigo, 0)));
        u->ponZona(zona);
        return u;
    }
    // Two floors: P01 with E1 and E2, P02 with E1 (the same name again), E3 and E4.
    void edificio() {
        Edificio* e = Edificio::dameInstancia("Edificio");
        // The spaces go in before the floor is handed over, since p1 is null once it has been
        // moved into the building.
        auto p1 = std::make_unique<Planta>("P01");
        for (const char* n : {"E1", "E2"}) p1->anadirHijo(std::make_unique<Espacio>(n));
        auto p2 = std::make_unique<Planta>("P02");
        for (const char* n : {"E1", "E3", "E4"}) p2->anadirHijo(std::make_unique<Espacio>(n));
        e->anadirHijo(std::move(p1));
        e->anadirHijo(std::move(p2));
    }
    // The search starts at a floor because E1 exists on both. The floor must exist; an unknown
    // space throws, which fails the test with a reason. The reference points into the building,
    // which keeps ownership.
    static Espacio& espacio(const char* planta, const char* nombre) {
        auto* p = Edificio::dameInstancia("Edificio")->buscarPorNombre(planta);
        for (int i = 0; i < p->dameNumeroHijos(); ++i)
            if (p->dameHijo(i)->tieneNombre(nombre)) return *dynamic_cast<Espacio*>(p->dameHijo(i));
        throw std::logic_error("sin espacio");
    }
    // A ducted system with units of 300.04 and 200 m³/h in E1 and 100 m³/h in E2.
    SIS_Multizona_CD* conductos(const std::string& nombre = "C1") {
        auto* c = sistema<SIS_Multizona_CD>(nombre);
        // Both arrays are read with the same index, so their order must match; it also fixes the
        // unit index, with IA1 as unit 0.
        const std::pair<const char*, const char*> unidades[] = {{"IA1", "E1"}, {"IA2", "E1"}, {"IA3", "E2"}};
        const char* caudales[] = {"300.04", "200", "100"};
        for (int i = 0; i < 3; ++i) {
            unidad<UT_ImpulsionAire>(unidades[i].first, unidades[i].second)->ponTexto("vImpulsionNom", caudales[i]);
            c->anadirUnidadTerminal(unidades[i].first);
        }
        // Each zone is added once even though E1 has two units, because the shares are later
        // summed over this list and a repeated zone would be counted twice.
        for (const char* z : {"E1", "E2"}) c->anadirZona(z);
        // Of these 120, E1 is due 120 * 500 / 600 = 100 and E2 120 * 100 / 600 = 20.
        c->ponTexto("vVentilacion", "120");
        return c;
    }
};

}  // namespace

// Supply airflows as their one-decimal texts give them; the outdoor air shared by them.
TEST_F(Sistemas, CaudalesDeConductosYVentilacionProporcional) {
    SIS_Multizona_CD* c = conductos();
    EXPECT_FLOAT_EQ(c->dameCaudalImpulsionTotal(), 600);   // 300.04 counts as 300.0
    // Units are matched by their own zone: IA1 and IA2 give 300 + 200.
    EXPECT_FLOAT_EQ(c->dameCaudalImpulsionZona("E1"), 500);
    EXPECT_FLOAT_EQ(c->dameCaudalImpulsionZona("E2"), 100);
    // Zone names are case-sensitive, and an unmatched one gives zero.
    EXPECT_FLOAT_EQ(c->dameCaudalImpulsionZona("e1"), 0);
    EXPECT_FLOAT_EQ(c->dameCaudalImpulsionUnidad(0), 300);
    EXPECT_EQ(c->dameNumeroUnidadesZona("E1"), 2);
    EXPECT_FLOAT_EQ(c->dameVentilacionProporcional(500, 600), 100);
    EXPECT_FLOAT_EQ(c->dameVentilacionProporcional(100, 600), 20);
    EXPECT_FLOAT_EQ(c->dameVentilacionProporcional(0, 0), 0);   // never a division by zero
    // Conservation: with every unit's zone in the list, the shares add up to the outdoor air.
    float suma = 0;
    for (const std::string& z : c->dameZonas())
        suma += c->dameVentilacionProporcional(c->dameCaudalImpulsionZona(z), c->dameCaudalImpulsionTotal());
    EXPECT_FLOAT_EQ(suma, 120);
    // A unit named twice counts twice; a unit that does not exist counts nothing.
    c->anadirUnidadTerminal("IA3");
    // The name is accepted without a lookup; the total rises from 600 to 700 through the repeated
    // IA3 alone.
    c->anadirUnidadTerminal("Fantasma");
    EXPECT_FLOAT_EQ(c->dameCaudalImpulsionTotal(), 700);
    // This class still sums its total from the units, but its queries by unit and by zone answer
    // zero, even though IA1 exists and lies in E1.
    auto* c2 = sistema<SIS_Multizona_CD2>("C2");
    c2->anadirUnidadTerminal("IA1");
    EXPECT_FLOAT_EQ(c2->dameCaudalImpulsionTotal(), 300);
    EXPECT_FLOAT_EQ(c2->dameCaudalImpulsionUnidad(0), 0);
    EXPECT_EQ(c2->dameNumeroUnidadesZona("E1"), 0);
}

// The marking pass over a building with a name on two floors, names matching nothing or
// only a floor, and the warning at every addition after a positive one.
TEST_F(Sistemas, MarcadoDeZonas) {
    edificio();
    equipo<EQ_ED_AireAire_BDC>("BDC");
    auto* rc = equipo<EQ_RendimientoCte>("RC");
    // With this off, the equipment contributes heating only, which is what E4 expects below.
    rc->ponTexto("daRef", "False");
    // The systems are created in the order U1, M1, C1, W1, U2, and the order of the warnings rests
    // on it.
    auto* u1 = sistema<SIS_EDUnizona>("U1");
    u1->ponTexto("Zona", "E1");
    u1->ponTexto("equipo", "BDC");
    u1->ponTexto("vVentilacion", "100");
    auto* m1 = sistema<SIS_Multizona_ED>("M1");
    // Both units lie in E2, so the multizone system adds 50 and then 30 to the same space.
    unidad<UT_ED_UnidadInterior>("UI1", "E2")->ponTexto("vVentilacion", "50");
    unidad<UT_ED_UnidadInterior>("UI2", "E2")->ponTexto("vVentilacion", "30");
    m1->anadirUnidadTerminal("UI1");
    m1->anadirUnidadTerminal("UI2");
    // Nada matches no space, so it must neither mark anything nor add a warning.
    conductos()->anadirZona("Nada");
    auto* w1 = sistema<SIS_Cal_Multizona_Agua>("W1");
    // P02 is the name of a floor, not of a space. E2 already has airflow when this system comes to
    // it, while E3 has none.
    for (const char* z : {"P02", "E2", "E3"}) w1->anadirZona(z);
    auto* u2 = sistema<SIS_EDUnizona>("U2");
    u2->ponTexto("Zona", "E4");
    u2->ponTexto("equipo", "RC");
    // Drops anything reported during the setup, so that the count below covers the marking alone.
    ui.vaciar();
    MarcadoZonas::marcar(*bdSistemaBase::dameInstancia(3));
    struct Caso { const char* planta; const char* espacio; bool calefaccion, refrigeracion; float caudal; };
    const Caso casos[] = {
        {"P01", "E1", true, true, 200},   // single zone 100, ducted share 100
        {"P02", "E1", true, true, 200},   // the same name on the other floor
        {"P01", "E2", true, true, 100},   // indoor units 50 + 30, ducted share 20, hot water 0
        {"P02", "E3", true, false, 0},    // hot-water heating: heated only
        {"P02", "E4", true, false, 0},    // constant efficiency heating only
    };
    // Looking the space up by floor and name checks both E1 spaces separately.
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.planta) + " " + c.espacio);
        Espacio& e = espacio(c.planta, c.espacio);
        EXPECT_EQ(e.tieneCalefaccion(), c.calefaccion);
        EXPECT_EQ(e.tieneRefrigeracion(), c.refrigeracion);
        EXPECT_FLOAT_EQ(e.dameCaudalVentilacion(), c.caudal);
    }
    // Warnings: E2's second unit, E1's ducted share on each floor, E2's share, E2's hot water.
    const auto m = ui.dameMensajes();
    // The first airflow on a space is silent: 100 from U1 on each E1 and 50 from UI1 on E2. E3 and
    // E4 never have a positive airflow, so they give no warning either.
    ASSERT_EQ(m.size(), 5u);
    // E2 comes first because the second indoor unit of M1 is added before C1 is handled.
    EXPECT_EQ(m[0].texto, "Existen mas de un sistema con caudal de ventilaci\xF3n sobre la zona: 'E2' \n"
                          "Se sumaran los caudales de ventilaci\xF3n");
    // The floor named like a zone is never marked.
    EXPECT_EQ(MarcadoZonas::buscarEspacios("P02").size(), 0u);
    // A name on two floors returns both spaces, which is why each E1 gets the full 200 and not
    // half of it.
    EXPECT_EQ(MarcadoZonas::buscarEspacios("E1").size(), 2u);
}

// One system of each class, away from its defaults, written into the project systems
// file, saved, loaded into an empty list and written again: the same elements.
TEST_F(Sistemas, IdaYVueltaPorElFicheroDeSistemas) {
    EntornoACSPrueba entorno;
    auto* u = sistema<SIS_EDUnizona>("U");
    u->ponTexto("Zona", "E1");
    u->ponTexto("equipo", "BDC");
    u->ponTexto("vVentilacion", "125.5");
    auto* w = sistema<SIS_Cal_Multizona_Agua>("W");
    for (const char* g : {"B1", "B2", "B3"}) w->anadirEquipo(g);
    w->ponTexto("EquipoAcumulador", "T");
    w->ponTexto("tImpulsion", "62.5");
    w->ponTexto("multiplicador", "2");
    w->anadirUnidadTerminal("U1");
    w->anadirZona("E1");
    auto* m = sistema<SIS_Multizona_ED>("M");
    m->ponTexto("Equipo", "UE");
    m->ponTexto("multiplicador", "3");
    m->anadirUnidadTerminal("UI1");
    m->anadirZona("E2");
    // M2 names the same unit as M; each system keeps its own list of names.
    auto* m2 = sistema<SIS_Multizona_ED2>("M2");
    m2->ponTexto("recuperacionCalor", "Rueda");
    m2->anadirUnidadTerminal("UI1");
    auto* c = conductos("C");
    c->ponTexto("zonaControl", "E1");
    c->ponTexto("Equipo", "BDC");
    auto* c2 = sistema<SIS_Multizona_CD2>("C2");
    // Only the first element spells out std::pair, which fixes the list's element type as a pair
    // of const char*; the braced ones after it convert to that type.
    for (auto [p, v] : {std::pair{"vRetorno", "80.25"}, {"enfriamientoGratuito", "Control por temperatura"},
                        {"recuperacionCalor", "Placas"}, {"eficienciaRecuperador", "0.65"}, {"vVentilacion", "90"},
                        {"zonaControl", "E2"}, {"multiplicador", "4"}, {"Equipo", "BDC"}})
        c2->ponTexto(p, v);
    auto* a = sistema<SIS_Acs>("A");
    a->anadirEquipo("B1");
    a->anadirDemandaACS("D1");
    for (auto [p, v] : {std::pair{"EquipoAcumulador", "T"}, {"porcentajeES", "62.5"}, {"tImpulsion", "55"},
                        {"contribucionSolarMinima", "60"}, {"multiplicador", "2"}})
        a->ponTexto(p, v);
    auto* x = sistema<SIS_Mixto>("X");
    x->anadirEquipo("B1");
    x->anadirDemandaACS("D1");
    x->anadirUnidadTerminal("U1");
    x->anadirZona("E3");
    for (auto [p, v] : {std::pair{"EquipoAcumulador", "T"}, {"porcentajeES", "40"}, {"tImpulsionACS", "55"},
                        {"tImpulsionCal", "70"}, {"contribucionSolarMinima", "50"}, {"multiplicador", "5"}})
        x->ponTexto(p, v);
    // A refused value would raise a message and leave the default in place, and the round trip
    // would then prove nothing about that property.
    ASSERT_EQ(mensajes(), 0u);
    DocumentoXML doc;
    pugi::xml_node raiz = contenedor(doc, "Sistemas");
    bdSistemaBase::dameInstancia(3)->escribirXML(doc, raiz);
    DocumentoXML leido;
    guardarYAbrir(doc, leido, "sistemas.xml");
    // The list is fetched again afterwards, and the system pointers obtained above are not used
    // past this point.
    bdSistemaBase::dameInstancia(3)->liberar();
    bdSistemaBase* lista = bdSistemaBase::dameInstancia(3);
    EXPECT_EQ(lista->cargarXML(leido.dameDocumento().document_element()), 0);
    // U, W, M, M2, C, C2, A and X.
    ASSERT_EQ(lista->dameNumeroHijos(), 8);
    DocumentoXML otra;
    pugi::xml_node raiz2 = contenedor(otra, "Sistemas");
    lista->escribirXML(otra, raiz2);
    // Equal texts cover both content and order, but a property the writer omits would be missing
    // from both. The checks that follow therefore ask the loaded objects themselves.
    EXPECT_EQ(texto(raiz2), texto(raiz));
    EXPECT_EQ(mensajes(), 0u);
    auto* w2 = dynamic_cast<SIS_Cal_Multizona_Agua*>(lista->buscarEntrada("W"));
    ASSERT_NE(w2, nullptr);
    EXPECT_EQ(w2->dameNumeroEquipos(), 3);
    EXPECT_EQ(w2->dameAcumulador(), "T");
    std::string t;
    lista->buscarEntrada("X")->dameTexto("Equipo", t);
    // Its generator was added with anadirEquipo, which leaves the separate Equipo text at its
    // default.
    EXPECT_EQ(t, "sin definir");
}

// The hot-water heating system's simulation element: its values first (with a point
// whatever the regional separator), then the units, the generators and the tank.
TEST_F(Sistemas, ElementoDelMotorDeCalefaccionPorAgua) {
    // Has to come before the values are typed: "62,5" below is read with the comma and written to
    // the element as 62.5.
    ConfiguracionRegional::ponSeparadorDecimal(',');
    // The equipment, tank and units must really exist here, since a system with unresolved names
    // is left out of the simulation input.
    for (const char* b : {"B1", "B2"}) equipo<EQ_Caldera>(b);
    equipo<EQ_Acumulador_AC>("T");
    for (const char* u : {"U1", "U2"}) unidad<UT_AguaCaliente>(u, "E1");
    auto* w = sistema<SIS_Cal_Multizona_Agua>("CMA");
    for (const char* g : {"B1", "B2"}) w->anadirEquipo(g);
    w->ponTexto("EquipoAcumulador", "T");
    w->ponTexto("tImpulsion", "62,5");
    for (const char* u : {"U1", "U2"}) w->anadirUnidadTerminal(u);
    DocumentoXML doc;
    pugi::xml_node raiz = contenedor(doc, "Sistemas");
    // Stops here on an unresolved name, because the missing element would otherwise make each
    // later check fail for an unclear reason.
    ASSERT_TRUE(bdSistemaBase::dameInstancia(3)->comprobarNombres());
    bdSistemaBase::dameInstancia(3)->escribirXMLSistema(doc, raiz);
    pugi::xml_node e = raiz.child("SIS_CAL_MULTIZONA_AGUA");
    EXPECT_EQ(std::string(e.attribute("nombre").value()), "S_CMA");
    std::vector<std::string> orden;
    // Each child becomes "element:value", taking the nombre attribute where there is one and the
    // text otherwise, as in "EQ_Caldera:EQ_B1" and "tImpulsion:62.5".
    for (pugi::xml_node h : e.children())
        orden.push_back(std::string(h.name()) + ":" + (h.attribute("nombre") ? h.attribute("nombre").value() : h.child_value()));
    // Generators, tank and units in the system's own order.
    EXPECT_EQ(orden, (std::vector<std::string>{"tImpulsion:62.5", "multiplicador:1", "EQ_Caldera:EQ_B1",
                                               "EQ_Caldera:EQ_B2", "EQ_Acumulador_AC:EQ_T", "UT_AguaCaliente:UT_U1",
                                               "UT_AguaCaliente:UT_U2"}));
}

// A system naming what does not exist is reported, left out of the simulation input and
// of the report, and the input is refused; the others are written.
TEST_F(Sistemas, NombresSinResolver) {
    equipo<EQ_ED_AireAire_BDC>("BDC");
    auto* bien = sistema<SIS_EDUnizona>("Bien");
    bien->ponTexto("Zona", "E1");
    bien->ponTexto("equipo", "BDC");
    auto* mal = sistema<SIS_Multizona_ED>("Mal");
    // Both names are broken to show that the check does not stop at the first: one message each,
    // equipment before unit.
    mal->ponTexto("Equipo", "NoExiste");
    mal->anadirUnidadTerminal("TampocoExiste");
    ui.vaciar();
    EXPECT_FALSE(bdSistemaBase::dameInstancia(3)->comprobarNombres());
    const auto m = ui.dameMensajes();
    ASSERT_EQ(m.size(), 2u);
    EXPECT_EQ(m[0].texto, "El sistema 'Mal' usa el equipo 'NoExiste', que no existe");
    EXPECT_EQ(m[1].texto, "El sistema 'Mal' usa la unidad terminal 'TampocoExiste', que no existe");
    EXPECT_EQ(m[0].titulo, "Error");
    DocumentoXML doc;
    pugi::xml_node raiz = contenedor(doc, "Sistemas");
    // Writing goes ahead after the failed check, and the skipping is done system by system.
    bdSistemaBase::dameInstancia(3)->escribirXMLSistema(doc, raiz);
    EXPECT_TRUE(raiz.find_child_by_attribute("nombre", "S_Bien"));
    EXPECT_FALSE(raiz.find_child_by_attribute("nombre", "S_Mal"));
    // The equipment is nested under its own class name with an EQ_ prefix, inside an element whose
    // name differs from that of the C++ class.
    EXPECT_EQ(std::string(raiz.child("SIS_UNIZONA").child("EQ_ED_AireAire_BDC").attribute("nombre").value()), "EQ_BDC");
    InformeHVAC informe;
    bdSistemaBase::dameInstancia(3)->escribirPDFZenda(informe.documento);
    EXPECT_TRUE(informe.contiene("Bien"));
    EXPECT_FALSE(informe.contiene("Mal"));
    // The report shows the description of the equipment's kind, so BDC has been resolved and not
    // just printed by name.
    EXPECT_TRUE(informe.contiene("Expansi\xF3n directa aire-aire bomba de calor"));
}

TEST_F(Sistemas, PropiedadesDeLosSistemas) {
    // An empty tecleado means nothing is typed and the current value is read; "-" in queda means
    // that the class does not know the property.
    struct Caso { SistemaBase* s; const char* propiedad; const char* tecleado; const char* queda; std::size_t mensajes; };
    auto* u = sistema<SIS_EDUnizona>("U");
    auto* m2 = sistema<SIS_Multizona_ED2>("M2");
    auto* c = sistema<SIS_Multizona_CD>("C");
    auto* c2 = sistema<SIS_Multizona_CD2>("C2");
    auto* w = sistema<SIS_Cal_Multizona_Agua>("W");
    // Out-of-range numbers leave the old value and raise one message: 101 keeps multiplicador at
    // 1, and 15 keeps tImpulsion at 80.0, while 100 is then accepted. Unknown properties and the
    // fixed Ambito are ignored without a message. Names are case-sensitive, so U knows equipo but
    // not Equipo. The number of decimals read back varies by property and class.
    const Caso casos[] = {
        {u, "vVentilacion", "", "0.0", 0},         {u, "Ambito", "X", "Viviendas", 0},
        {u, "Equipo", "X", "-", 0},               {m2, "recuperacionCalor", "", "No tiene", 0},
        {m2, "Ambito", "", "RsmMT", 0},           {c, "vVentilacion", "2E11", "0.00", 1},
        {c, "tipoControl", "x", "-", 0},          {c, "multiplicador", "101", "1", 1},
        {c2, "eficienciaRecuperador", "1.5", "0.00", 1}, {c2, "vRetorno", "", "0.000", 0},
        {w, "tImpulsion", "15", "80.0", 1},       {w, "tImpulsion", "100", "100.0", 0},
        {w, "EquipoAcumulador", "", "ninguno", 0}, {w, "zonaControl", "Z", "-", 0},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(std::string(caso.s->dameNombre()) + " " + caso.propiedad);
        ui.vaciar();
        if (*caso.tecleado) caso.s->ponTexto(caso.propiedad, caso.tecleado);
        // Stays as it is when dameTexto does not recognise the property, which tells that apart
        // from an empty value.
        std::string t = "-";
        caso.s->dameTexto(caso.propiedad, t);
        EXPECT_EQ(t, caso.queda);
        EXPECT_EQ(mensajes(), caso.mensajes);
    }
    u->ponTexto("Zona", "A");
    // A single-zone system replaces its zone instead of collecting a second one.
    u->ponTexto("Zona", "B");
    EXPECT_EQ(u->dameZonas(), ListaTextos{"B"});
    EXPECT_EQ(u->dameAcumulador(), "");
    EXPECT_EQ(u->dameNumeroUnidadesTerminales(), 0);
}

// The systems-simulation elements: names with or without "S_", the multiplier as text or
// attribute, the values each class writes, the nested equipment and units.
TEST_F(Sistemas, ElementosDelMotorDeSistemas) {
    ConfiguracionRegional::ponSeparadorDecimal(',');
    equipo<EQ_ED_AireAire_BDC>("BDC");
    unidad<UT_ED_UnidadInterior>("UI", "E1");
    unidad<UT_ImpulsionAire>("IA", "E1");
    auto* m = sistema<SIS_Multizona_ED>("M");
    auto* m2 = sistema<SIS_Multizona_ED2>("M2");
    // The cast to the base class gives both pointers one type, as the braced list requires; the
    // same values then go to both classes so that their elements can be compared.
    for (SIS_Multizona_ED* s : {m, static_cast<SIS_Multizona_ED*>(m2)}) {
        s->ponTexto("Equipo", "BDC");
        s->ponTexto("multiplicador", "3");
        s->anadirUnidadTerminal("UI");
    }
    auto* c = sistema<SIS_Multizona_CD>("SCD1");
    auto* c2 = sistema<SIS_Multizona_CD2>("SCD2");
    for (SIS_Multizona_CD* s : {c, static_cast<SIS_Multizona_CD*>(c2)}) {
        s->ponTexto("Equipo", "BDC");
        s->ponTexto("vVentilacion", "0,1");
        s->anadirUnidadTerminal("IA");
    }
    // The literal is split because the letter a is a hex digit and would otherwise be read as part
    // of the escape.
    c2->ponTexto("enfriamientoGratuito", "Control por entalp\xED" "a");
    auto* u = sistema<SIS_EDUnizona>("P1");
    u->ponTexto("Zona", "Z1");
    u->ponTexto("equipo", "BDC");
    u->ponTexto("vVentilacion", "0,5");
    DocumentoXML doc;
    pugi::xml_node raiz = contenedor(doc, "Sistemas");
    bdSistemaBase::dameInstancia(3)->escribirXMLSistema(doc, raiz);
    EXPECT_EQ(mensajes(), 0u);
    // An unknown name returns an empty node whose children are empty as well. A check that
    // something is absent is therefore meaningful only beside a positive check on the same
    // element.
    const auto elemento = [&](const char* nombre) { return raiz.find_child_by_attribute("nombre", nombre); };
    EXPECT_EQ(std::string(elemento("S_M").child_value("multiplicador")), "3");
    // For this class the number sits in an attribute, and the element's text, checked next, stays
    // empty.
    EXPECT_EQ(std::string(elemento("M2").child("multiplicador").attribute("multiplicador").value()), "3");
    EXPECT_EQ(std::string(elemento("M2").child_value("multiplicador")), "");
    EXPECT_TRUE(elemento("S_M").find_child_by_attribute("nombre", "UT_UI"));
    EXPECT_TRUE(elemento("S_M").find_child_by_attribute("nombre", "EQ_BDC"));
    EXPECT_EQ(std::string(elemento("S_SCD1").child_value("vVentilacion")), "0.1");
    // Texts are written in quotes and numbers without them; this one is the default, as no control
    // zone was set.
    EXPECT_EQ(std::string(elemento("S_SCD1").child_value("zonaControl")), "\"Sin Definir\"");
    EXPECT_FALSE(elemento("SCD2").child("vVentilacion"));
    // The Latin-1 byte ED typed above comes out as the UTF-8 pair C3 AD.
    EXPECT_EQ(std::string(elemento("SCD2").child_value("enfriamientoGratuito")), "\"Control por entalp\xC3\xAD" "a\"");
    // The values in their order, then the units.
    EXPECT_EQ(std::string(elemento("SCD2").last_child().name()), "UT_ImpulsionAire");
    EXPECT_EQ(std::string(elemento("SCD2").child("vRetorno").next_sibling().name()), "enfriamientoGratuito");
    EXPECT_EQ(std::string(elemento("S_P1").child_value("zona")), "\"Z1\"");
    EXPECT_EQ(std::string(elemento("S_P1").child_value("vVentilacion")), "0.5");
    // The equipment is nested under the name of its own class, so there is no child called Equipo.
    EXPECT_FALSE(elemento("S_P1").child("Equipo"));
    // The heat-recovery rows of the non-residential form.
    InformeHVAC informe;
    // Both calls append to the same document, which is why the counts below add up over two forms.
    m2->escribirPDFZenda(informe.documento);
    // This differs from the default "No tiene" only in its capital letter, yet the two forms give
    // one No and one Si, so the row depends on the exact spelling.
    m2->ponTexto("recuperacionCalor", "no tiene");
    m2->escribirPDFZenda(informe.documento);
    const auto t = informe.textos();
    EXPECT_EQ(std::count(t.begin(), t.end(), "Capacidad de recuperacion"), 2);
    EXPECT_EQ(std::count(t.begin(), t.end(), "No"), 1);
    EXPECT_EQ(std::count(t.begin(), t.end(), "Si"), 1);
}
