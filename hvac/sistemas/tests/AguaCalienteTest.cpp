// Hot-water demands, the minimum solar contribution, the hot-water and combined systems'
// solar share, energy types and the lists' kinds.
#include "hvac/tests/EntornoHVAC.h"

#include "hvac/sistemas/ContribucionSolarMinima.h"
#include "hvac/equipos/EQ_Caldera.h"
#include "hvac/sistemas/SIS_Acs.h"
#include "hvac/sistemas/SIS_Mixto.h"
#include "hvac/equipos/TipoEnergia.h"
#include "hvac/ficheros/bdEquipos.h"
#include "hvac/ficheros/bdSistemaBase.h"
#include "hvac/ficheros/bdTablas.h"
#include "hvac/ficheros/bdUnidadesTerminales.h"
#include "hvac/ficheros/bddemandaACS.h"
#include "hvac/equipos/demandaACS.h"

namespace {

// Builds demands, boilers and hot-water systems inside the project lists of kind 3, because
// systems find their equipment and demands there by name. The pointers returned belong to those
// lists and must not be used after a list is emptied or released.
class AguaCaliente : public EntornoHVAC {
protected:
    demandaACS* demanda(const std::string& nombre, const char* consumo = nullptr) {
        bddemandaACS* l = bddemandaACS::dameInstancia(3);
        // The entry is looked up by the name crearHijo returns, then cast to its class to reach
        // the full interface.
        auto* d = dynamic_cast<demandaACS*>(l->buscarEntrada(l->crearHijo(nombre, demandaACS::codigo, 0)));
        // Without a consumption the demand keeps the default derived from the building.
        if (consumo) d->ponTexto("conACSDiario", consumo);
        return d;
    }
    EQ_Caldera* caldera(const std::string& nombre, const char* energia) {
        bdEquipos* l = bdEquipos::dameInstancia(3);
        auto* c = dynamic_cast<EQ_Caldera*>(l->buscarEntrada(l->crearHijo(nombre, EQ_Caldera::codigo, 0)));
        // The energy text decides which of the two solar contribution tables applies to systems
        // using this boiler.
        c->ponTexto("tipoEnergia", energia);
        return c;
    }
    SIS_Acs* acs(const std::string& equipo, const std::string& demandaServida) {
        bdSistemaBase* l = bdSistemaBase::dameInstancia(3);
        // A unique name is asked for because one test creates many systems.
        auto* s = dynamic_cast<SIS_Acs*>(l->buscarEntrada(l->crearHijoNombreUnico("ACS", SIS_Acs::codigo)));
        // Names are stored without a lookup, so a test can pass one that does not exist.
        s->anadirEquipo(equipo);
        s->anadirDemandaACS(demandaServida);
        return s;
    }
    static std::string dame(ObjetoBase& o, const std::string& p) {
        // The starting "-" survives when the object does not answer the property, which sets that
        // case apart from an empty answer.
        std::string t = "-";
        o.dameTexto(p, t);
        return t;
    }
    // Stands in for the building and locality; tests set its type, area, zone and whether a
    // locality exists.
    EntornoACSPrueba entorno;
};

}  // namespace

// A new demand's consumption follows the building: 0.03 × 30 l/day per m² in a
// single-family house, 0.03 × 22 otherwise.
TEST_F(AguaCaliente, DemandaPorTipoDeEdificio) {
    struct Caso { const char* tipo; double area; float consumo; };
    // 0.03 × 30 × 100 = 90 for the house, 0.03 × 22 × 100 = 66 for the block and 0.03 × 22 × 250 =
    // 165 for the tertiary building; a zero area gives 0.
    const Caso casos[] = {{"Unifamiliar", 100, 90}, {"Bloque", 100, 66}, {"Terciario", 250, 165}, {"Unifamiliar", 0, 0}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.tipo);
        // Type and area are set before the demand is built, since its default consumption depends
        // on them.
        entorno.tipo = c.tipo;
        entorno.area = c.area;
        demandaACS d("d");
        // Starts at -1 so that an unanswered property cannot pass for the expected 0 of the
        // zero-area case.
        float v = -1;
        d.dameReal("conACSDiario", v);
        EXPECT_FLOAT_EQ(v, c.consumo);
        d.dameReal("multiplicador", v);
        EXPECT_FLOAT_EQ(v, 1);
        d.dameReal("TUso", v);
        EXPECT_FLOAT_EQ(v, 60);
        d.dameReal("Tred", v);
        EXPECT_FLOAT_EQ(v, 14.5f);
        EXPECT_EQ(dame(d, "perfilDiario"), "Demanda_Hor");
    }
}

TEST_F(AguaCaliente, PropiedadesDeLaDemanda) {
    // Each case types a text into one property and reads another, which may differ: "TredLibre" is
    // typed but its effect is read from "Tred".
    struct Caso { const char* tipo; const char* propiedad; const char* tecleado; const char* leido; const char* queda;
                  std::size_t mensajes; };
    // A refused value falls back to a fixed one, which need not be that of a new demand: "TUso"
    // goes to 45 while a new demand has 60, and "multiplicador" to 3 while a new one has 1. Typing
    // "12" into "Tred" leaves 14.5 without a message; only "TredLibre" takes it. "defecto" gives
    // the consumption per m², 0.03 × 30 = 0.90 or 0.03 × 22 = 0.66.
    const Caso casos[] = {
        {"Unifamiliar", "TUso", "95", "TUso", "45.0", 1},
        {"Unifamiliar", "TUso", "30", "TUso", "30.0", 0},
        {"Unifamiliar", "multiplicador", "0", "multiplicador", "3.00", 1},
        {"Unifamiliar", "Tred", "12", "Tred", "14.5", 0},
        {"Unifamiliar", "TredLibre", "12", "Tred", "12.0", 0},
        {"Unifamiliar", "TredLibre", "35", "Tred", "14.5", 1},
        {"Unifamiliar", "conACSDiario", "defecto", "conACSDiario", "0.90", 0},
        {"Bloque", "conACSDiario", "defecto", "conACSDiario", "0.66", 0},
        {"Bloque", "perfilDiario", "otro", "perfilDiario", "1/24", 0},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.propiedad) + " " + c.tecleado);
        entorno.tipo = c.tipo;
        demandaACS d("d");
        // Clears messages after construction, so that only those raised by ponTexto are counted.
        ui.vaciar();
        d.ponTexto(c.propiedad, c.tecleado);
        EXPECT_EQ(dame(d, c.leido), c.queda);
        EXPECT_EQ(mensajes(), c.mensajes);
    }
    // Without a locality the mean is -1000, which "Tred" refuses: 15 after the message.
    entorno.hayLocalidad = false;
    demandaACS d("d");
    ui.vaciar();
    d.ponTexto("Tred", "");
    EXPECT_EQ(dame(d, "Tred"), "15.0");
    EXPECT_EQ(mensajes(), 1u);
}

// Demands stand in the order of their list, numbers as typed with a point; a typed mains
// temperature survives a reload.
TEST_F(AguaCaliente, DemandasEnElFicheroDeSistemas) {
    // A comma as regional separator shows that the file still gets a point: "0,9" is written as
    // 0.9.
    ConfiguracionRegional::ponSeparadorDecimal(',');
    demanda("A", "0,9")->ponTexto("TredLibre", "12");
    demanda("B")->ponTexto("multiplicador", "120");
    DocumentoXML doc;
    pugi::xml_node raiz = contenedor(doc, "DemandasACS");
    bddemandaACS::dameInstancia(3)->escribirXML(doc, raiz);
    EXPECT_EQ(std::string(raiz.first_child().attribute("nombre").value()), "A");
    EXPECT_EQ(std::string(raiz.first_child().child_value("conACSDiario")), "0.9");
    DocumentoXML leido;
    guardarYAbrir(doc, leido, "demandas.xml");
    // Releasing the list forces the reload to start from nothing; the list must then be asked for
    // again, as the old one is gone.
    bddemandaACS::dameInstancia(3)->liberar();
    bddemandaACS* lista = bddemandaACS::dameInstancia(3);
    // A return of 0 is the expected result of loading.
    EXPECT_EQ(lista->cargarXML(leido.dameDocumento().document_element()), 0);
    DocumentoXML otra;
    pugi::xml_node raiz2 = contenedor(otra, "DemandasACS");
    lista->escribirXML(otra, raiz2);
    for (const char* n : {"A", "B"}) {
        SCOPED_TRACE(n);
        // Compares the whole text of each element before and after the reload, so a value lost or
        // changed in any child shows up.
        EXPECT_EQ(texto(raiz2.find_child_by_attribute("nombre", n)), texto(raiz.find_child_by_attribute("nombre", n)));
    }
    // On screen the reloaded value uses the regional comma again.
    EXPECT_EQ(dame(*lista->buscarEntrada("A"), "Tred"), "12,0");
    // Added to the first document only after the comparison above, so it cannot affect it.
    pugi::xml_node sistema = raiz.append_child("S");
    lista->buscarEntrada("A")->escribirXMLDatos(doc, sistema, 1);
    // In the simulation data the demand's name carries the prefix "dem_".
    EXPECT_EQ(std::string(sistema.first_child().attribute("nombre").value()), "dem_A");
}

// The check points of the two tables and the rows' thresholds.
TEST_F(AguaCaliente, TablasDeContribucionSolarMinima) {
    struct Caso { bool electrica; float consumo; int zona; int valor; };
    // The upper end of a row belongs to it: with electricity in zone 1, 6000 l/day still gives 62
    // and 6000.5 already gives 70. Very small and very large consumptions are covered too.
    const Caso casos[] = {
        {false, 5500, 3, 55}, {true, 5500, 1, 62}, {true, 6000, 1, 62}, {true, 6000.5f, 1, 70}, {true, 1e6f, 1, 70},
        {true, 20, 3, 70},    {true, 5500, 3, 70}, {true, 6500, 3, 70}, {false, 20, 5, 70},     {false, 5000, 1, 30},
        {false, 5000.5f, 3, 55}, {false, 20001, 1, 52},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::to_string(c.electrica) + " " + std::to_string(c.consumo) + " " + std::to_string(c.zona));
        EXPECT_EQ(ContribucionSolarMinima::deTabla(c.electrica, c.consumo, c.zona), c.valor);
    }
}

// An empty or refused share falls back to the contribution computed from the locality's
// zone, the first generator and the first demand's daily total.
TEST_F(AguaCaliente, PorcentajeSolarPorDefecto) {
    // One boiler per table: electricity uses its own, other energies the general one.
    caldera("Gas", "Gas Natural");
    caldera("Elec", "Electricidad");
    demanda("D5500", "5500");
    demanda("D6000", "6000");
    demanda("D6001", "6001");
    demanda("D20", "20");
    // The daily total counts the multiplier: 0.9 l/day per m² over 6000 m² is 5400 l/day.
    demanda("Porm2", "0.9")->ponTexto("multiplicador", "6000");
    struct Caso { const char* equipo; const char* demandaServida; int zona; const char* queda; };
    // An unknown generator gives the same 55 as the gas boiler, so it is treated as not electric.
    // An unknown demand gives 0. 6000 and 6001 l/day lie on either side of a row's limit.
    const Caso casos[] = {
        {"Gas", "D5500", 3, "55.0"},  {"Elec", "D5500", 1, "62.0"}, {"Elec", "D6000", 1, "62.0"},
        {"Elec", "D6001", 1, "70.0"}, {"Elec", "D5500", 3, "70.0"}, {"Gas", "D20", 5, "70.0"},
        {"Gas", "Porm2", 3, "55.0"},  {"NoExiste", "D5500", 3, "55.0"}, {"Gas", "NoExiste", 3, "0.0"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.equipo) + " " + c.demandaServida + " " + std::to_string(c.zona));
        // The zone is set before the empty share is typed, because typing it starts the
        // computation.
        entorno.zona = c.zona;
        SIS_Acs* s = acs(c.equipo, c.demandaServida);
        ui.vaciar();
        // An empty share counts as a request for the default, so no message is expected.
        s->ponTexto("porcentajeES", "");
        EXPECT_EQ(dame(*s, "porcentajeES"), c.queda);
        EXPECT_EQ(mensajes(), 0u);
    }
    // A share typed within range is kept and computes nothing.
    SIS_Acs* s = acs("Gas", "D5500");
    // With no locality a computation would raise a message; none appears, which shows that a valid
    // share does not start one.
    entorno.hayLocalidad = false;
    s->ponTexto("porcentajeES", "62,5");
    EXPECT_EQ(dame(*s, "porcentajeES"), "62.5");
    EXPECT_EQ(mensajes(), 0u);
    // Without a locality, or with no generator, the computation is refused with a message.
    s->ponTexto("porcentajeES", "");
    // After the refused computation the share is 62, not the 62.5 held before.
    EXPECT_EQ(dame(*s, "porcentajeES"), "62.0");
    // Stops the test here if there is no message, since the next line reads the last one.
    ASSERT_EQ(mensajes(), 1u);
    EXPECT_EQ(ui.ultimoMensaje().titulo, "Error");
    entorno.hayLocalidad = true;
    entorno.zona = 6;
    // 200 is out of range, which gives one message, and the computation it falls back to is
    // refused for zone 6, which gives another. The count was not cleared, so with the earlier one
    // it reaches 3.
    s->ponTexto("porcentajeES", "200");
    EXPECT_EQ(mensajes(), 3u);   // the range message and the refusal
}

TEST_F(AguaCaliente, SistemasDeAguaCalienteYMixto) {
    // Both systems are built outside the project list, so the report check further down still
    // finds that list empty.
    SIS_Acs a("A");
    SIS_Mixto x("X");
    struct Caso { ObjetoBase* s; const char* propiedad; const char* tecleado; const char* queda; std::size_t mensajes; };
    // An empty typed text means that only the default is read. The first system clamps nothing: a
    // supply temperature of 10 is refused and replaced by 50. "zonaControl" is not a property of
    // the combined system, so the "-" of dame remains and no message appears.
    const Caso casos[] = {
        {&a, "tImpulsion", "", "60.0", 0},          {&a, "tImpulsion", "10", "50.0", 1},
        {&a, "contribucionSolarMinima", "", "70.0", 0}, {&a, "EquipoAcumulador", "", "ninguno", 0},
        {&a, "Ambito", "", "Viviendas", 0},         {&a, "multiplicador", "", "1", 0},
        {&x, "tImpulsionACS", "10", "50.0", 1},     {&x, "tImpulsionCal", "10", "80.0", 1},
        {&x, "Equipo", "", "sin definir", 0},       {&x, "zonaControl", "Z", "-", 0},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.propiedad);
        ui.vaciar();
        if (*c.tecleado) c.s->ponTexto(c.propiedad, c.tecleado);
        EXPECT_EQ(dame(*c.s, c.propiedad), c.queda);
        EXPECT_EQ(mensajes(), c.mensajes);
    }
    a.ponTexto("porcentajeES", "30");
    x.ponTexto("porcentajeES", "40");
    float r = -1;
    a.dameReal("porcentajeES", r);
    // The hot-water system does not answer "porcentajeES" as a real number, so r keeps its -1; it
    // answers under "porcentajesES". The combined system answers both names.
    EXPECT_EQ(r, -1);
    a.dameReal("porcentajesES", r);
    EXPECT_EQ(r, 30);
    x.dameReal("porcentajeES", r);
    EXPECT_EQ(r, 40);
    x.dameReal("porcentajesES", r);
    EXPECT_EQ(r, 40);
    // Simulation input: the name prefixed, the share with a point whatever the separator.
    ConfiguracionRegional::ponSeparadorDecimal(',');
    a.ponTexto("porcentajeES", "62,5");
    DocumentoXML doc;
    pugi::xml_node raiz = contenedor(doc, "Sistemas");
    a.escribirXMLSistema(doc, raiz);
    EXPECT_EQ(std::string(raiz.first_child().attribute("nombre").value()), "S_A");
    EXPECT_EQ(std::string(raiz.first_child().child_value("porcentajeES")), "62.5");
    // The report's "Contribución solar" table.
    InformeHVAC informe;
    // No system is in the project list yet, so the table writes nothing at all, not even its
    // title.
    bdSistemaBase::dameInstancia(3)->escribirPDFContribucionSolar(informe.documento);
    EXPECT_TRUE(informe.textos().empty());
    // One system in the list is enough for the table. Its typed share appears as 45,0 with the
    // regional comma, and 70,0 is the default minimum contribution seen in the cases above.
    acs("Gas", "D")->ponTexto("porcentajeES", "45");
    bdSistemaBase::dameInstancia(3)->escribirPDFContribucionSolar(informe.documento);
    EXPECT_TRUE(terminaEn(informe.textos(), "Contribuci\xF3n solar"));
    EXPECT_TRUE(informe.contiene("Contribuci\xF3n Solar Minima HE-4"));
    EXPECT_TRUE(informe.contiene("45,0"));
    EXPECT_TRUE(informe.contiene("70,0"));
}

// Energy types: three decimals, the region's factors into the simulation input with a
// point, reverse order of writing.
TEST_F(AguaCaliente, TiposDeEnergia) {
    ConfiguracionRegional::ponSeparadorDecimal(',');
    bdTipoEnergia* lista = bdTipoEnergia::dameInstancia(0);
    ObjetoBase* el = lista->buscarEntrada(lista->crearHijo("Electricidad", TipoEnergia::codigo, 0));
    ObjetoBase* gas = lista->buscarEntrada(lista->crearHijo("GasNatural", TipoEnergia::codigo, 0));
    EXPECT_EQ(dame(*el, "conversionEmisionesCO2Ins"), "1,000");
    // Typed numbers may use a comma or a point whatever the regional separator; only the displayed
    // text follows the region.
    el->ponTexto("conversionEnergiaPrimariaPen", "2,6034");
    el->ponTexto("conversionEnergiaPrimariaIns", "3.347");
    // The name without a region suffix sets both regional prices at once, as the two reads below
    // check.
    gas->ponTexto("precioEnergia", "0.15");
    EXPECT_EQ(dame(*gas, "precioEnergiaPen"), "0,150");
    EXPECT_EQ(dame(*gas, "precioEnergiaIns"), "0,150");
    ui.vaciar();
    gas->ponTexto("conversionEmisionesCO2Ins", "-1");
    // The negative factor is refused with one message and the value reads 1,000.
    EXPECT_EQ(dame(*gas, "conversionEmisionesCO2Ins"), "1,000");
    EXPECT_EQ(mensajes(), 1u);
    for (const bool peninsular : {true, false}) {
        SCOPED_TRACE(peninsular);
        DocumentoXML doc;
        pugi::xml_node raiz = contenedor(doc, "TiposEnergia");
        // The flag picks which regional factor goes out under the common name: 2.6034 is written
        // as 2.603 for the peninsula, 3.347 otherwise.
        lista->escribirXMLDatos(doc, raiz, peninsular);
        EXPECT_EQ(std::string(raiz.first_child().attribute("nombre").value()), "Electricidad");
        pugi::xml_node e = raiz.find_child_by_attribute("nombre", "Electricidad");
        EXPECT_EQ(std::string(e.child_value("conversionEnergiaPrimaria")), peninsular ? "2.603" : "3.347");
        // The electricity price was never set, so its default of 1 is written for both regions.
        EXPECT_EQ(std::string(e.child_value("precioEnergia")), "1.000");
    }
}

// The standard library's energy types: one factor for both regions, or one per region.
TEST_F(AguaCaliente, TiposDeEnergiaDeLaLibreria) {
    pugi::xml_document d;
    pugi::xml_node c = d.append_child("TiposEnergia");
    pugi::xml_node el = c.append_child("TipoEnergia");
    el.append_attribute("nombre").set_value("Electricidad");
    el.append_child("conversionEnergiaPrimariaPen").text().set("2.6034");
    // The library's "ExtPen" element ends up in the "Ins" property; the comma in its number is
    // accepted as well.
    el.append_child("conversionEnergiaPrimariaExtPen").text().set("3,347");
    // A single price without a suffix serves both regions.
    el.append_child("precioEnergia").text().set("0.15");
    bdTipoEnergia* lista = bdTipoEnergia::dameInstancia(0);
    EXPECT_EQ(lista->cargarXML(c), 0);
    ObjetoBase* t = lista->buscarEntrada("Electricidad");
    // Ends the test if the entry was not loaded, because the lines below dereference it.
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(dame(*t, "conversionEnergiaPrimariaPen"), "2.603");
    EXPECT_EQ(dame(*t, "conversionEnergiaPrimariaIns"), "3.347");
    EXPECT_EQ(dame(*t, "precioEnergiaIns"), "0.150");
    // A factor the library element does not give stays at its default of 1.
    EXPECT_EQ(dame(*t, "conversionEmisionesCO2Pen"), "1.000");
}

// Each list keeps one object per kind it has; a release gives a new, empty one.
TEST_F(AguaCaliente, ListasPorTipo) {
    // Asking for a kind that a list does not have gives null instead of creating it, so callers
    // must pass a kind that exists.
    EXPECT_EQ(bdTablas::dameInstancia(1), nullptr);
    EXPECT_EQ(bdEquipos::dameInstancia(5), nullptr);
    EXPECT_EQ(bdSistemaBase::dameInstancia(1), nullptr);
    EXPECT_EQ(bdUnidadesTerminales::dameInstancia(4), nullptr);
    EXPECT_EQ(bddemandaACS::dameInstancia(4), nullptr);
    EXPECT_EQ(bdTipoEnergia::dameInstancia(4), nullptr);
    EXPECT_NE(bdTablas::dameInstancia(4), nullptr);
    // Repeated calls give the same object, which is what lets systems and equipment meet through
    // the lists.
    EXPECT_EQ(bdSistemaBase::dameInstancia(3), bdSistemaBase::dameInstancia(3));
    EXPECT_EQ(bdSistemaBase::dameInstancia(3)->dameTipoLista(), 3);
    bddemandaACS* l = bddemandaACS::dameInstancia(3);
    demanda("D");
    l->crearHijo("D", demandaACS::codigo, 0);
    // Two entries of one name: the list is emptied all the same.
    l->buscarEntrada(l->dameHijo(1)->dameNombre())->ponNombre("D");
    l->vaciar();
    EXPECT_EQ(l->dameNumeroHijos(), 0);
    demanda("E");
    l->liberar();
    // l may no longer be used after the release, so the list is asked for again and must come back
    // without "E".
    EXPECT_EQ(bddemandaACS::dameInstancia(3)->dameNumeroHijos(), 0);
}
