// Equipment: properties by name, project and systems-simulation elements read back,
// copies into the project carrying full values, the import of their factors, use by
// project systems and report blocks.
#include "hvac/tests/EntornoHVAC.h"

#include "hvac/factores/Curva.h"
#include "hvac/equipos/EQ_Acumulador_AC.h"
#include "hvac/equipos/EQ_CalefaccionElectrica.h"
#include "hvac/equipos/EQ_Caldera.h"
#include "hvac/equipos/EQ_ED_AireAgua_BDC.h"
#include "hvac/equipos/EQ_ED_AireAire_BDC.h"
#include "hvac/equipos/EQ_ED_AireAire_SF.h"
#include "hvac/equipos/EQ_ED_UnidadExterior.h"
#include "hvac/equipos/EQ_RendimientoCte.h"
#include "hvac/sistemas/SIS_Cal_Multizona_Agua.h"
#include "hvac/ficheros/bdEquipos.h"
#include "hvac/ficheros/bdSistemaBase.h"
#include "hvac/ficheros/bdTablas.h"


namespace {

// Fixture for the equipment tests. The lists are shared instances picked by a number: 3 is the
// project, 0 the standard list that copies come from, and 4 a list whose systems do not count as
// project use.
class EquiposPrueba : public EntornoHVAC {
protected:
    template <class T>
    T* nuevo(const std::string& nombre, unsigned char tipoLista = 3) {
        // The entry is looked up by what crearHijo returns, not by nombre, so it is found under
        // the name the list really gave it. The cast gives null for an entry of another class, and
        // the tests use the result without checking it.
        bdEquipos* lista = bdEquipos::dameInstancia(tipoLista);
        return dynamic_cast<T*>(lista->buscarEntrada(lista->crearHijo(nombre, T::codigo, 0)));
    }
    // A hot-water heating system: it names generators and a storage tank.
    SIS_Cal_Multizona_Agua* sistema(unsigned char tipoLista = 3) {
        bdSistemaBase* lista = bdSistemaBase::dameInstancia(tipoLista);
        // Repeated calls ask for a further system each, which lets one test put the boiler and the
        // tank in two different systems of the same list.
        return dynamic_cast<SIS_Cal_Multizona_Agua*>(
            lista->buscarEntrada(lista->crearHijoNombreUnico("S", SIS_Cal_Multizona_Agua::codigo)));
    }
    static std::string dame(ObjetoBase& o, const std::string& p) {
        // The "-" stays when the object does not answer to the property, so an expected "-" in the
        // tables below means that the class has no such property.
        std::string t = "-";
        o.dameTexto(p, t);
        return t;
    }
    // One of each class, every value away from its default.
    void llenarProyecto() {
        auto* rc = nuevo<EQ_RendimientoCte>("RC");
        // Only the first element names std::pair; the type of the whole braced list is deduced
        // from it and the other pairs convert to it. The limits are typed once with a comma and
        // once with a point, because both must be read as decimals.
        for (auto [p, v] : {std::pair{"renCal", "0.87"}, {"renRef", "3.1"}, {"tipoEnergiaCal", "GasNatural"},
                            {"tipoEnergiaRef", "Electricidad Pen"}, {"demandaMinLimCal", "1,2"},
                            {"demandaMinLimRef", "1.5"}})
            rc->ponTexto(p, v);
        auto* cal = nuevo<EQ_Caldera>("Cal");
        for (auto [p, v] : {std::pair{"capNom", "24.5"}, {"renNom", "0.87"}, {"tipoEnergia", "Gasoleo"},
                            {"cap_T", "CapT"}, {"ren_T", "RenT"}, {"ren_FCP_Potencia", "FCPp"},
                            {"ren_FCP_Tiempo", "FCPt"}})
            cal->ponTexto(p, v);
        auto* ce = nuevo<EQ_CalefaccionElectrica>("CE");
        for (auto [p, v] : {std::pair{"capNom", "6.25"}, {"conNom", "6.5"}, {"dtTermostato", "0.75"},
                            {"con_FCP", "ConFCP"}})
            ce->ponTexto(p, v);
        auto* ac = nuevo<EQ_Acumulador_AC>("AC");
        for (auto [p, v] : {std::pair{"volumen", "150.5"}, {"UA", "1.26"}, {"tConsignaBaja", "55.55"},
                            {"tConsignaAlta", "85"}, {"temperaturaEntrada", "12"}, {"temperaturaAmbiente", "20"}})
            ac->ponTexto(p, v);
        auto* aa = nuevo<EQ_ED_AireAgua_BDC>("AA");
        for (auto [p, v] : {std::pair{"capNom", "20"}, {"conNom", "6.125"}, {"con_T", "ConT"}})
            aa->ponTexto(p, v);
        auto* bdc = nuevo<EQ_ED_AireAire_BDC>("BDC");
        for (auto [p, v] : {std::pair{"capTotRefNom", "7.1"}, {"capSenRefNom", "5.05"}, {"conRefNom", "2.2"},
                            {"capCalNom", "7.7"}, {"conCalNom", "2.4"}, {"vImpulsionNom", "1300"},
                            {"dtTermostato", "1.5"}, {"capCal_T", "CapCalT"}, {"conCal_FCP", "ConCalFCP"}})
            bdc->ponTexto(p, v);
        // The "X" in conRef_FCP is just a factor name that the report test looks for later; no
        // such factor is created.
        auto* sf = nuevo<EQ_ED_AireAire_SF>("SF");
        for (auto [p, v] : {std::pair{"capTotRefNom", "5.5"}, {"dtTermostato", "2.5"}, {"conRef_FCP", "X"}})
            sf->ponTexto(p, v);
        auto* ue = nuevo<EQ_ED_UnidadExterior>("UE");
        for (auto [p, v] : {std::pair{"capTotRefNom", "14"}, {"capCalNom", "16"}, {"conCalNom", "4.4"},
                            {"capCal_T", "CapCalT"}})
            ue->ponTexto(p, v);
    }
};

}  // namespace

TEST_F(EquiposPrueba, ValoresDeUnEquipoNuevo) {
    struct Caso { ObjetoBase* equipo; const char* propiedad; const char* texto; };
    // Set before any text is asked for, as the expected texts below carry a comma. The equipment
    // is built on the stack and belongs to no list, so what is read comes from the constructors
    // alone.
    ConfiguracionRegional::ponSeparadorDecimal(',');
    EQ_RendimientoCte rc("rc");
    EQ_Caldera cal("cal");
    EQ_CalefaccionElectrica ce("ce");
    EQ_Acumulador_AC ac("ac");
    // The number of decimals belongs to the property and not to the class: in the tank the volume
    // shows none, UA one and the low set point two.
    const Caso casos[] = {
        {&rc, "daCal", "True"}, {&rc, "renCal", "0,9"}, {&rc, "renRef", "2,5"}, {&rc, "vVentilacion", "-"},
        {&rc, "tipoEnergiaCal", "Gasoleo"}, {&rc, "multiplicador", "1"},
        {&cal, "capNom", "11,0"}, {&cal, "renNom", "0,92"}, {&cal, "tipoEnergia", "Electricidad"},
        {&cal, "ren_FCP_Tiempo", "Sin Definir"}, {&cal, "Tipo", "-"},
        {&ce, "conNom", "4,0"}, {&ce, "dtTermostato", "1,0"}, {&ce, "con_FCP", "Sin Definir"},
        {&ac, "volumen", "100"}, {&ac, "tConsignaBaja", "60,00"}, {&ac, "UA", "1,0"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.propiedad);
        EXPECT_EQ(dame(*c.equipo, c.propiedad), c.texto);
    }
    // The literal is cut after \xE9 because a hexadecimal escape takes every hexadecimal digit
    // that follows, and the "c" of "ctrica" is one of them.
    EXPECT_EQ(cal.dameGrupo(), "Caldera el\xE9" "ctrica o de combustible");
    // The boiler has four factor slots (cap_T, ren_T and the two ren_FCP ones) and the electric
    // heater has one, con_FCP.
    EXPECT_EQ(cal.dameNumeroTablas(), 4);
    EXPECT_EQ(ce.dameNumeroTablas(), 1);
}

// Typed values against the ranges: refused numbers give the default after one message.
TEST_F(EquiposPrueba, RangosYTextos) {
    struct Caso { const char* propiedad; const char* tecleado; const char* queda; std::size_t mensajes; };
    EQ_RendimientoCte rc("rc");
    EQ_Caldera cal("cal");
    EQ_CalefaccionElectrica ce("ce");
    EQ_Acumulador_AC ac("ac");
    // With the capacity at 6, a refused consumption must come back as 6.0. A new heater would give
    // 4.0, so the case shows that the default follows the capacity of the moment.
    ce.ponTexto("capNom", "6");
    // Text that is no number falls back silently ("abc", no message), while a number out of range
    // is reported ("-1", one message). Pairs around a limit fix whether it is included: 19.9 is
    // refused and 20 kept for the low set point. The fallback may differ from the value of a new
    // object: the tank starts at 100 but a refused volume gives 200. Quotes are stripped from the
    // boiler's factor names and kept in the heater's.
    const std::pair<ObjetoBase*, Caso> casos[] = {
        {&rc, {"daCal", "true", "False", 0}},          {&rc, {"renCal", "11", "0.9", 1}},
        {&rc, {"demandaMinLimRef", "1,5", "1.5", 0}},  {&rc, {"demandaMinLimRef", "2", "1.5", 1}},
        {&rc, {"multiplicador", "101", "1", 1}},       {&cal, {"renNom", "1.2", "0.92", 1}},
        {&cal, {"cap_T", "\"Cap\"T\"", "CapT", 0}},    {&ce, {"con_FCP", "\"Cap\"", "\"Cap\"", 0}},
        {&ce, {"conNom", "abc", "6.0", 0}},            {&ce, {"conNom", "-1", "6.0", 1}},
        {&ce, {"dtTermostato", "0.05", "1.0", 1}},     {&ce, {"dtTermostato", "10", "10.0", 0}},
        {&ac, {"volumen", "-5", "200", 1}},            {&ac, {"tConsignaBaja", "19.9", "60.00", 1}},
        {&ac, {"tConsignaBaja", "20", "20.00", 0}},    {&ac, {"temperaturaEntrada", "12", "12.0", 0}},
    };
    for (const auto& [equipo, c] : casos) {
        SCOPED_TRACE(std::string(c.propiedad) + " " + c.tecleado);
        // Emptied for each case, so that the count below belongs to this one write.
        ui.vaciar();
        equipo->ponTexto(c.propiedad, c.tecleado);
        EXPECT_EQ(dame(*equipo, c.propiedad), c.queda);
        EXPECT_EQ(mensajes(), c.mensajes);
    }
    // No case types the high set point; it must still read 80.0 after the writes to the low one.
    EXPECT_EQ(dame(ac, "tConsignaAlta"), "80.0");
}

// Written into the project systems file, saved, loaded into an empty list and written
// again: the same elements, the demand limits and the tank's temperatures included.
TEST_F(EquiposPrueba, IdaYVueltaPorElFicheroDeSistemas) {
    // The filled project holds values away from the defaults, so a property lost on writing or
    // reading would come back as its default and show up below.
    llenarProyecto();
    DocumentoXML doc;
    pugi::xml_node raiz = contenedor(doc, "Equipos");
    bdEquipos::dameInstancia(3)->escribirXML(doc, raiz);
    // Every element in list order, so that a file read back and written again keeps it.
    std::vector<std::string> orden;
    for (pugi::xml_node e : raiz.children()) orden.push_back(e.name());
    // The order expected is the one in which llenarProyecto creates the equipment.
    EXPECT_EQ(orden, (std::vector<std::string>{"EQ_RendimientoCte", "EQ_Caldera", "EQ_CalefaccionElectrica",
                                               "EQ_Acumulador_AC", "EQ_ED_AireAgua_BDC", "EQ_ED_AireAire_BDC",
                                               "EQ_ED_AireAire_SF", "EQ_ED_UnidadExterior"}));
    DocumentoXML leido;
    guardarYAbrir(doc, leido, "equipos.xml");
    bdEquipos::dameInstancia(3)->liberar();
    // The list is asked for again after liberar, so nothing from before the release is used. The
    // elements in raiz remain valid because doc still owns them.
    bdEquipos* lista = bdEquipos::dameInstancia(3);
    EXPECT_EQ(lista->cargarXML(leido.dameDocumento().document_element()), 0);
    // Stops the test here if any element was not loaded, before the entries are looked up by name.
    ASSERT_EQ(lista->dameNumeroHijos(), 8);
    DocumentoXML otra;
    pugi::xml_node raiz2 = contenedor(otra, "Equipos");
    lista->escribirXML(otra, raiz2);
    for (const char* n : {"RC", "Cal", "CE", "AC", "AA", "BDC", "SF", "UE"}) {
        SCOPED_TRACE(n);
        // Elements are compared as whole texts, children and their order included, and paired by
        // name rather than by position.
        EXPECT_EQ(texto(raiz2.find_child_by_attribute("nombre", n)), texto(raiz.find_child_by_attribute("nombre", n)));
        auto* e = dynamic_cast<Equipos*>(lista->buscarEntrada(n));
        ASSERT_NE(e, nullptr);
        // The element's name must also reach the display name, which is kept apart from the
        // object's own name.
        EXPECT_EQ(e->dameNombreEquipo(), n);
    }
    // Dereferenced without a check because the loop above has already ended the test if a name was
    // absent.
    ObjetoBase& rc = *lista->buscarEntrada("RC");
    // Typed as "1,2" and read back as "1.2": the comma was taken as a decimal separator and did
    // not survive as text.
    EXPECT_EQ(dame(rc, "demandaMinLimCal"), "1.2");
    EXPECT_EQ(dame(rc, "tipoEnergiaRef"), "Electricidad Pen");
    EXPECT_EQ(dame(*lista->buscarEntrada("Cal"), "cap_T"), "CapT");
    EXPECT_EQ(dame(*lista->buscarEntrada("AC"), "temperaturaEntrada"), "12.0");
    EXPECT_EQ(dame(*lista->buscarEntrada("AC"), "temperaturaAmbiente"), "20.0");
    EXPECT_EQ(mensajes(), 0u);
    // The file holds the energy type in quotes, while reading the property gives it bare, as with
    // "Electricidad Pen" above. The quotes belong to the file format and must be removed on
    // loading.
    EXPECT_EQ(std::string(raiz.find_child_by_attribute("nombre", "Cal").child_value("tipoEnergia")), "\"Gasoleo\"");
}

// The boiler's slots stand in the order 2, 3, 1, 0; the systems-simulation element
// carries the "EQ_" prefix and points whatever the regional separator.
TEST_F(EquiposPrueba, ElementoDelMotorDeSistemas) {
    // The comma is what makes this test useful: 0,875 is typed with it and must still leave as
    // 0.875 in the element.
    ConfiguracionRegional::ponSeparadorDecimal(',');
    EQ_Caldera cal("Cal");
    cal.ponTexto("renNom", "0,875");
    DocumentoXML doc;
    pugi::xml_node raiz = contenedor(doc, "Sistema");
    cal.escribirXMLDatos(doc, raiz, 1);
    EQ_CalefaccionElectrica ce("CE");
    ce.ponTexto("dtTermostato", "0,9");
    ce.escribirXMLDatos(doc, raiz, 1);
    // The exact text fixes tags, order and decimals at once. Counting the slots from 0 as cap_T,
    // ren_T, ren_FCP_Potencia and ren_FCP_Tiempo, the order 2, 3, 1, 0 gives the sequence below.
    // The efficiency keeps its third decimal although its displayed text has two.
    EXPECT_EQ(texto(raiz.child("EQ_Caldera")),
              "<EQ_Caldera nombre=\"EQ_Cal\">\n <capNom>11.00</capNom>\n <renNom>0.875</renNom>\n"
              " <ren_FCP_Potencia>\"Sin Definir\"</ren_FCP_Potencia>\n <ren_FCP_Tiempo>\"Sin Definir\"</ren_FCP_Tiempo>\n"
              " <ren_T>\"Sin Definir\"</ren_T>\n <cap_T>\"Sin Definir\"</cap_T>\n <tipoEnergia>\"Electricidad\"</tipoEnergia>\n"
              "</EQ_Caldera>\n");
    EXPECT_EQ(std::string(raiz.child("EQ_CalefaccionElectrica").child_value("dtTermostato")), "0.9");
    EXPECT_EQ(std::string(raiz.child("EQ_CalefaccionElectrica").attribute("nombre").value()), "EQ_CE");
    // Only the services given write their efficiency.
    EQ_RendimientoCte rc("RC");
    // Turning cooling off must remove renRef from the element and leave renCal, since heating is
    // still given.
    rc.ponTexto("daRef", "False");
    rc.escribirXMLDatos(doc, raiz, 0);
    EXPECT_TRUE(raiz.child("EQ_RendimientoCte").child("renCal"));
    EXPECT_FALSE(raiz.child("EQ_RendimientoCte").child("renRef"));
}

// A copy carries every value of its copy list whole, never rounded to its get pattern;
// what is outside the list keeps the new object's value.
TEST_F(EquiposPrueba, CopiasAlProyectoConValoresCompletos) {
    // The sources are created in list 0, so that the names are still free in the project when the
    // first copies are made.
    auto* cal = nuevo<EQ_Caldera>("Cal", 0);
    // 11.26 has more decimals than the property's displayed text, which shows one. A copy made
    // through that text would carry 11.3, so the value tells the two ways apart; 0.915 does the
    // same for a two-decimal text.
    cal->ponTexto("capNom", "11.26");
    cal->ponTexto("renNom", "0.915");
    cal->ponTexto("ren_T", "RenT");
    // The multiplier is outside the copy list: the source holds 3 and the copy must read 1.
    cal->ponTexto("multiplicador", "3");
    auto* rc = nuevo<EQ_RendimientoCte>("RC", 0);
    rc->ponTexto("renCal", "0.87");
    rc->ponTexto("demandaMinLimCal", "1.2");
    auto* ac = nuevo<EQ_Acumulador_AC>("AC", 0);
    ac->ponTexto("UA", "1.26");
    ac->ponTexto("temperaturaEntrada", "10");
    // What the copy's own element holds shows the value it carries.
    struct Caso { Equipos* fuente; const char* etiqueta; const char* texto; };
    // The two values that differ from their source are the ones not carried over: the demand limit
    // goes from 1.2 to 0 and the inlet temperature from 10 to 15.
    const Caso casos[] = {
        {cal, "capNom", "11.26"}, {cal, "renNom", "0.915"}, {rc, "renCal", "0.87"},
        {rc, "demandaMinLimCal", "0"}, {ac, "UA", "1.26"}, {ac, "temperaturaEntrada", "15"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.etiqueta);
        ObjetoBase* copia = bdEquipos::dameInstancia(3)->buscarEntrada(c.fuente->dameNombre());
        // Copied on the first case of each source and reused afterwards. A second copy would find
        // the name taken and get a generated one, leaving an extra object in the project.
        if (!copia) copia = bdEquipos::dameInstancia(3)->buscarEntrada(c.fuente->copiarAProyecto(c.fuente, 0));
        ASSERT_NE(copia, nullptr);
        DocumentoXML doc;
        pugi::xml_node raiz = contenedor(doc, "E");
        copia->escribirXML(doc, raiz);
        EXPECT_EQ(std::string(raiz.first_child().child_value(c.etiqueta)), c.texto);
    }
    auto* copia = dynamic_cast<EQ_Caldera*>(bdEquipos::dameInstancia(3)->buscarEntrada("Cal"));
    ASSERT_NE(copia, nullptr);
    EXPECT_EQ(dame(*copia, "ren_T"), "RenT");
    EXPECT_EQ(dame(*copia, "multiplicador"), "1");
    // Names: a taken name gives a generated one, and the unique flag always does.
    const std::string segunda = cal->copiarAProyecto(cal, 0);
    // Callers must go on with the returned name, not the source's, to find the copy; the next
    // check does so.
    EXPECT_NE(segunda, "Cal");
    EXPECT_NE(bdEquipos::dameInstancia(3)->buscarEntrada(segunda), nullptr);
    EXPECT_NE(cal->copiarAProyecto(cal, 1), "Cal");
}

// One information message, then one per named factor the standard list lacks; factors
// already in the project are neither copied again nor reported, and an unset slot ("Sin
// Definir") names no factor, so it is never reported as missing.
TEST_F(EquiposPrueba, ImportarTablasAsociadas) {
    // This equipment has no factor to import, so even the opening information message must not
    // appear.
    EQ_RendimientoCte rc("rc");
    rc.importarTablasAsociadas("rc");
    EXPECT_EQ(mensajes(), 0u);
    bdTablas* estandar = bdTablas::dameInstancia(0);
    estandar->crearHijo("CapT", Curva::codigo, 0);
    estandar->crearHijo("RenT", Curva::codigo, 0);
    // RenT is already in the project before any import, and CapT exists only in the standard list;
    // the cases below rest on that difference.
    bdTablas::dameInstancia(3)->crearHijo("RenT", Curva::codigo, 0);
    struct Caso {
        const char* nombre;
        std::vector<std::pair<const char*, const char*>> ranuras;
        std::vector<std::string> esperados;
    };
    const std::string aviso = "El equipo: Cal tiene tablas asociadas: se importar\xE1n estas tablas";
    // The cases run in order on the same project list. The second copies CapT, so in the third
    // CapT is already there and "Falta" is the one name left to report.
    const Caso casos[] = {
        {"todas sin definir", {}, {}},
        {"dos halladas, dos sin definir", {{"cap_T", "CapT"}, {"ren_T", "RenT"}}, {aviso}},
        {"una que falta", {{"cap_T", "CapT"}, {"ren_FCP_Tiempo", "Falta"}},
         {aviso, "factor de correcci\xF3n 'Falta' no encontrado"}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        ui.vaciar();
        // A new boiler for each case, so that the slots named by the previous one are undefined
        // again.
        EQ_Caldera cal("Cal");
        for (const auto& [propiedad, factor] : c.ranuras) cal.ponTexto(propiedad, factor);
        cal.importarTablasAsociadas("Cal");
        std::vector<std::string> textos;
        for (const auto& m : ui.dameMensajes()) textos.push_back(m.texto);
        // Whole lists are compared, so an extra message or a wrong order fails as well as an
        // absent one.
        EXPECT_EQ(textos, c.esperados);
    }
    EXPECT_NE(bdTablas::dameInstancia(3)->buscarEntrada("CapT"), nullptr);
    // RenT from the preparation plus CapT from the import make 2. A duplicate or an entry made for
    // "Falta" would raise the count.
    EXPECT_EQ(bdTablas::dameInstancia(3)->dameNumeroHijos(), 2);
}

// In use when a project system lists it; a tank only through a system's tank field.
TEST_F(EquiposPrueba, EnUsoPorLosSistemasDelProyecto) {
    auto* cal = nuevo<EQ_Caldera>("Cal");
    auto* ac = nuevo<EQ_Acumulador_AC>("AC");
    // Both names are given to systems of list 4 first, and neither piece may count as used because
    // of them.
    sistema(4)->anadirEquipo("Cal");
    sistema(4)->ponTexto("EquipoAcumulador", "AC");
    EXPECT_FALSE(cal->estaEnUso());
    EXPECT_FALSE(ac->estaEnUso());
    SIS_Cal_Multizona_Agua* s = sistema();
    s->anadirEquipo("AC");
    // Naming the tank among the ordinary equipment is not enough; it counts as used once
    // "EquipoAcumulador" names it below.
    EXPECT_FALSE(ac->estaEnUso());
    s->anadirEquipo("Cal");
    s->ponTexto("EquipoAcumulador", "AC");
    EXPECT_TRUE(cal->estaEnUso());
    EXPECT_TRUE(ac->estaEnUso());
}

// The list prints the blocks of equipment in use only, and the constant-efficiency
// summary only when such equipment is in use.
TEST_F(EquiposPrueba, InformeDeLaLista) {
    llenarProyecto();
    {
        // At this point there is equipment but no system, so nothing is in use: the list's title
        // is still expected, without blocks and without the summary. The inner block ends this
        // report before the next one starts.
        InformeHVAC informe;
        bdEquipos::dameInstancia(3)->escribirPDFZenda(informe.documento);
        bdEquipos::dameInstancia(3)->escribirPDFZendaResumen(informe.documento);
        EXPECT_TRUE(terminaEn(informe.textos(), "Equipos"));
        EXPECT_FALSE(informe.contiene("Rendimiento Constante"));
        EXPECT_FALSE(terminaEn(informe.textos(), "Equipos rendimiento constante"));
    }
    SIS_Cal_Multizona_Agua* s = sistema();
    s->anadirEquipo("RC");
    s->anadirEquipo("Cal");
    InformeHVAC informe;
    bdEquipos::dameInstancia(3)->escribirPDFZenda(informe.documento);
    bdEquipos::dameInstancia(3)->escribirPDFZendaResumen(informe.documento);
    const auto t = informe.textos();
    // These come from the two pieces just added: 0.87 is an efficiency and 24.50 the boiler's 24.5
    // kW in two decimals. FCPt is the name in its time slot.
    for (const char* x : {"Rendimiento Constante", "0.87", "Capacidad nominal (kW)", "24.50",
                          "la temperatura de impulsi\xF3n", "en t\xE9rminos de tiempo", "FCPt"}) {
        SCOPED_TRACE(x);
        EXPECT_TRUE(informe.contiene(x));
    }
    // The tank exists in the project but no system names it, so its rows must stay out.
    EXPECT_FALSE(informe.contiene("Volumen del deposito (L)"));
    EXPECT_TRUE(terminaEn(t, "Equipos rendimiento constante"));
    EXPECT_TRUE(informe.contiene("En el edificio se utilizan los sistemas de rendimiento constante:"));
}

// Defaults given by another property follow that property's current value.
TEST_F(EquiposPrueba, ExpansionDirectaYBombaAireAgua) {
    // An empty "antes" means nothing is set beforehand, and an empty "tecleado" means the property
    // is only read, which shows the value of a new object.
    struct Caso { const char* antes; const char* antesValor; const char* propiedad; const char* tecleado;
                  const char* queda; std::size_t mensajes; };
    EQ_ED_AireAgua_BDC aa("aa");
    EQ_ED_AireAire_BDC bdc("bdc");
    EQ_ED_AireAire_SF sf("sf");
    EQ_ED_UnidadExterior ue("ue");
    // Cases on one object run in order and keep what earlier ones set. The expected numbers follow
    // from the governing capacity: 20 / 2.8 gives 7.1 for the air-to-water consumption, 10 × 0.65
    // gives 6.50 for sensible capacity, 10 × 0.4 gives 4.00 for cooling consumption and 7 / 2.8
    // gives 2.50 for heating consumption. The outdoor unit's refused heating capacity becomes 4 ×
    // 1.1 = 4.40, though a new unit holds 4.
    const std::pair<ObjetoBase*, Caso> casos[] = {
        {&aa, {"", "", "capNom", "", "11.0", 0}},
        {&aa, {"", "", "conNom", "", "3.9", 0}},
        {&aa, {"capNom", "20", "conNom", "-5", "7.1", 1}},
        {&aa, {"", "", "capNom", "-1", "11.0", 1}},
        {&aa, {"", "", "con_FCP", "\"C\"", "\"C\"", 0}},
        {&aa, {"", "", "tImpulsionNom", "3", "-", 0}},
        {&bdc, {"", "", "capSenRefNom", "", "2.60", 0}},
        {&bdc, {"", "", "conCalNom", "", "1.43", 0}},
        {&bdc, {"", "", "vImpulsionNom", "", "1200.00", 0}},
        {&bdc, {"capTotRefNom", "10", "capSenRefNom", "-1", "6.50", 1}},
        {&bdc, {"capTotRefNom", "10", "conRefNom", "abc", "4.00", 0}},
        {&bdc, {"capTotRefNom", "4", "conRefNom", "2e14", "1.60", 1}},
        {&bdc, {"", "", "dtTermostato", "10.5", "1.00", 1}},
        {&bdc, {"", "", "capCal_T", "\"C\"", "C", 0}},
        {&bdc, {"", "", "vVentilacion", "3", "-", 0}},
        {&sf, {"", "", "capTotRefNom", "", "4.0", 0}},
        {&sf, {"", "", "conRefNom", "2e14", "200000000753664.0", 0}},   // the float nearest 2e14
        {&sf, {"", "", "capCalNom", "3", "-", 0}},
        {&sf, {"", "", "capTotRef_T", "\"C\"", "\"C\"", 0}},
        {&ue, {"", "", "capCalNom", "-1", "4.40", 1}},
        {&ue, {"capCalNom", "7", "conCalNom", "x", "2.50", 0}},
        {&ue, {"", "", "capCal_T", "\"C\"", "\"C\"", 0}},
        {&ue, {"", "", "multiplicador", "100", "100", 0}},
    };
    for (const auto& [equipo, c] : casos) {
        SCOPED_TRACE(std::string(c.propiedad) + " " + c.tecleado);
        if (*c.antes) equipo->ponTexto(c.antes, c.antesValor);
        // Emptied after the preparatory write, so that only messages from the write under test are
        // counted.
        ui.vaciar();
        if (*c.tecleado) equipo->ponTexto(c.propiedad, c.tecleado);
        EXPECT_EQ(dame(*equipo, c.propiedad), c.queda);
        EXPECT_EQ(mensajes(), c.mensajes);
    }
}

// New units write the full values of their defaults and their slots quoted.
TEST_F(EquiposPrueba, ElementosDeUnidadesNuevas) {
    struct Caso { Equipos* equipo; std::vector<std::string> textos; };
    EQ_ED_AireAgua_BDC aa("aa");
    EQ_ED_AireAire_BDC bdc("bdc");
    EQ_ED_AireAire_SF sf("sf");
    EQ_ED_UnidadExterior ue("ue");
    // The undefined slots are expected with their quotes, as the element holds them.
    const std::string sd = "\"Sin Definir\"";
    // Texts stand in element order. The heat pump has cooling capacities and consumption, the
    // heating pair, air flow and thermostat; the cooling-only unit lacks the heating pair, and the
    // outdoor unit lacks air flow and thermostat.
    const Caso casos[] = {
        // 11/2.8 and 4/2.8 need eight digits to read back as the float they are.
        {&aa, {"11", "3.9285715", sd, sd, sd}},
        {&bdc, {"4", "2.6", "1.6", "4", "1.4285715", "1200", "1", sd, sd, sd, sd, sd, sd, sd, sd}},
        {&sf, {"4", "2.6", "1.6", "1200", "1", sd, sd, sd, sd, sd}},
        {&ue, {"4", "2.6", "1.6", "4", "1.4285715", sd, sd, sd, sd, sd, sd, sd, sd}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.equipo->dameNombre());
        DocumentoXML doc;
        pugi::xml_node raiz = contenedor(doc, "S");
        c.equipo->escribirXMLDatos(doc, raiz, 1);
        EXPECT_EQ(std::string(raiz.first_child().attribute("nombre").value()), "EQ_" + c.equipo->dameNombre());
        std::vector<std::string> textos;
        // Only the contents are gathered, so this test fixes the number and order of the children
        // but not their tags.
        for (pugi::xml_node h : raiz.first_child().children()) textos.push_back(h.child_value());
        EXPECT_EQ(textos, c.textos);
    }
}

TEST_F(EquiposPrueba, InformesDeLasUnidades) {
    SIS_Cal_Multizona_Agua* s = sistema();
    llenarProyecto();
    // The units must be named by a project system to be printed, and the tank goes through its own
    // field below. RC and Cal are left out, so their blocks are not expected.
    for (const char* n : {"AA", "BDC", "SF", "UE", "CE"}) s->anadirEquipo(n);
    s->ponTexto("EquipoAcumulador", "AC");
    InformeHVAC informe;
    bdEquipos::dameInstancia(3)->escribirPDFZenda(informe.documento);
    // The figures are those of llenarProyecto in two decimals: 1300.00 is the heat pump's air
    // flow, 16.00 the outdoor unit's heating capacity and 150.50 the tank's volume. "\xBA" and "C"
    // are separate literals because C would be read as another hexadecimal digit.
    for (const char* x : {"Expansi\xF3n directa bomba de calor aire-agua", "ConT", "CapCalT", "ConCalFCP", "1300.00",
                          "de la fracci\xF3n de carga parcial", "16.00", "Volumen del deposito (L)", "150.50",
                          "Dif. temperatura del termostato (\xBA" "C)", "X"}) {
        SCOPED_TRACE(x);
        EXPECT_TRUE(informe.contiene(x));
    }
}
