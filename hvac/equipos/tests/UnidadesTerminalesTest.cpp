// Terminal units: properties and ranges, the systems-file elements read back, copies
// with full values, use by project systems and the list's report.
#include "hvac/tests/EntornoHVAC.h"

#include "hvac/sistemas/SIS_Multizona_CD.h"
#include "hvac/equipos/UT_AguaCaliente.h"
#include "hvac/equipos/UT_ED_UnidadInterior.h"
#include "hvac/equipos/UT_ImpulsionAire.h"
#include "hvac/ficheros/bdSistemaBase.h"
#include "hvac/ficheros/bdUnidadesTerminales.h"


namespace {

// Fixture for the terminal unit tests, adding one helper that makes units in a list and one that
// reads a property as text.
class Unidades : public EntornoHVAC {
protected:
    // The entry is looked up by the name crearHijo returned, not by the one asked for, so the
    // helper still finds it if the list chose another. The result is null when the entry is not a
    // T, and the tests use it unchecked.
    template <class T>
    T* nueva(const std::string& nombre, unsigned char tipoLista = 3) {
        bdUnidadesTerminales* l = bdUnidadesTerminales::dameInstancia(tipoLista);
        return dynamic_cast<T*>(l->buscarEntrada(l->crearHijo(nombre, T::codigo, 0)));
    }
    // The "-" put in beforehand survives when dameTexto does not know the property, so a "-" in an
    // expected value means that the unit gave no answer.
    static std::string dame(ObjetoBase& o, const std::string& p) {
        std::string t = "-";
        o.dameTexto(p, t);
        return t;
    }
};

}  // namespace

TEST_F(Unidades, PropiedadesYRangos) {
    // One row: an optional write that prepares the unit, the property and the text typed into it,
    // then the text it must read afterwards and the number of messages raised. A row with no
    // characters in antes or tecleado skips that write.
    struct Caso { const char* antes; const char* antesValor; const char* propiedad; const char* tecleado;
                  const char* queda; std::size_t mensajes; };
    UT_AguaCaliente ac("ac");
    UT_ImpulsionAire ia("ia");
    UT_ED_UnidadInterior ui1("ui");
    // The rows share three units and run in order, so a unit keeps what earlier rows left in it.
    // With capTotRefNom at 5 the sensible capacity reads 3.2500, which is 0.65 of it, both after
    // "abc" and after "-1"; only the negative number raises a message. A vVentilacion of 900 is
    // refused above a vImpulsionNom of 800, while 700 is taken.
    const std::pair<ObjetoBase*, Caso> casos[] = {
        {&ac, {"", "", "dtTermostato", "", "1.0", 0}},
        {&ac, {"", "", "Zona", "", "Sin definir", 0}},
        {&ac, {"", "", "zona", "P01_E01", "-", 0}},
        {&ac, {"", "", "multiplicador", "0", "1", 1}},
        {&ia, {"", "", "proporcionvVentilacion", "", "0.00000", 0}},
        {&ia, {"", "", "vImpulsionNom", "-3", "1200.0", 1}},
        {&ia, {"", "", "dtTermostato", "3", "-", 0}},
        {&ui1, {"", "", "capSenRefNom", "", "2.6000", 0}},
        {&ui1, {"capTotRefNom", "5", "capSenRefNom", "abc", "3.2500", 0}},
        {&ui1, {"capTotRefNom", "5", "capSenRefNom", "-1", "3.2500", 1}},
        {&ui1, {"vImpulsionNom", "800", "vVentilacion", "900", "0.0", 1}},
        {&ui1, {"vImpulsionNom", "800", "vVentilacion", "700", "700.0", 0}},
    };
    for (const auto& [unidad, c] : casos) {
        SCOPED_TRACE(std::string(c.propiedad) + " " + c.tecleado);
        if (*c.antes) unidad->ponTexto(c.antes, c.antesValor);
        // Emptied between the two writes, so that the count covers the typed text and not the
        // preparation.
        ui.vaciar();
        if (*c.tecleado) unidad->ponTexto(c.propiedad, c.tecleado);
        EXPECT_EQ(dame(*unidad, c.propiedad), c.queda);
        EXPECT_EQ(mensajes(), c.mensajes);
    }
    // The -1 shows whether dameReal wrote anything: the hot water unit answers capNom with 4,
    // while the air unit leaves r alone although it has a text for the same property.
    float r = -1;
    ac.dameReal("capNom", r);
    EXPECT_EQ(r, 4);
    r = -1;
    ia.dameReal("vImpulsionNom", r);
    EXPECT_EQ(r, -1);
}

// Each class written, saved and loaded into an empty list gives the same element; units
// stand in reverse list order; a multiplier 0 from a file stays 0.
TEST_F(Unidades, IdaYVueltaPorElFicheroDeSistemas) {
    auto* ac = nueva<UT_AguaCaliente>("AC");
    ac->ponTexto("capNom", "4.56");
    ac->ponTexto("dtTermostato", "2.5");
    ac->ponZona("P01_E01");
    auto* ia = nueva<UT_ImpulsionAire>("IA");
    ia->ponTexto("vImpulsionNom", "300.04");
    ia->ponTexto("multiplicador", "3");
    ia->ponZona("P01_E02");
    auto* u = nueva<UT_ED_UnidadInterior>("UI");
    // vImpulsionNom goes in before vVentilacion, which is checked against it: 150 fits under 900.
    for (auto [p, v] : {std::pair{"capTotRefNom", "5"}, {"capSenRefNom", "3.3"}, {"capCalNom", "5.5"},
                        {"vImpulsionNom", "900"}, {"vVentilacion", "150"}, {"dtTermostato", "2.5"}})
        u->ponTexto(p, v);
    u->ponZona("P02_E01");
    DocumentoXML doc;
    pugi::xml_node raiz = contenedor(doc, "UnidadesTerminales");
    bdUnidadesTerminales::dameInstancia(3)->escribirXML(doc, raiz);
    // In list order, each number as it was typed.
    EXPECT_EQ(std::string(raiz.first_child().name()), "UT_AguaCaliente");
    // The zone is written with quotation marks inside the element's text, the capacity without
    // them.
    EXPECT_EQ(std::string(raiz.first_child().child_value("zona")), "\"P01_E01\"");
    EXPECT_EQ(std::string(raiz.first_child().child_value("capNom")), "4.56");
    // Set in the document because typing 0 is refused, as the ranges test shows. It is done before
    // saving, so the later comparison with raiz also expects the 0.
    raiz.find_child_by_attribute("nombre", "IA").child("multiplicador").text().set("0");
    DocumentoXML leido;
    guardarYAbrir(doc, leido, "unidades.xml");
    // The list is fetched again after being freed, and the pointers ac, ia and u are not used from
    // here on.
    bdUnidadesTerminales::dameInstancia(3)->liberar();
    bdUnidadesTerminales* lista = bdUnidadesTerminales::dameInstancia(3);
    EXPECT_EQ(lista->cargarXML(leido.dameDocumento().document_element()), 0);
    ASSERT_EQ(lista->dameNumeroHijos(), 3);
    // Writing the loaded list once more lets whole elements be compared as text, so a property
    // lost on either path shows up.
    DocumentoXML otra;
    pugi::xml_node raiz2 = contenedor(otra, "UnidadesTerminales");
    lista->escribirXML(otra, raiz2);
    for (const char* n : {"AC", "IA", "UI"}) {
        SCOPED_TRACE(n);
        EXPECT_EQ(texto(raiz2.find_child_by_attribute("nombre", n)), texto(raiz.find_child_by_attribute("nombre", n)));
        auto* unidad = dynamic_cast<UnidadesTerminales*>(lista->buscarEntrada(n));
        ASSERT_NE(unidad, nullptr);
        EXPECT_EQ(unidad->dameNombreUnidad(), n);
    }
    EXPECT_EQ(dame(*lista->buscarEntrada("IA"), "multiplicador"), "0");
    EXPECT_EQ(dame(*lista->buscarEntrada("UI"), "dtTermostato"), "2.5");
    EXPECT_EQ(dynamic_cast<UnidadesTerminales*>(lista->buscarEntrada("UI"))->dameZona(), "P02_E01");
    EXPECT_EQ(mensajes(), 0u);
}

// Copies carry full values and leave the zone unassigned.
TEST_F(Unidades, CopiasAlProyecto) {
    // The source stands in list 0 and the copy is looked for in list 3, so both can be called
    // "AC".
    auto* ac = nueva<UT_AguaCaliente>("AC", 0);
    ac->ponTexto("capNom", "4.56");
    ac->ponZona("Z");
    const std::string n = ac->copiarAProyecto(ac, 0);
    EXPECT_EQ(n, "AC");
    auto* copia = dynamic_cast<UT_AguaCaliente*>(bdUnidadesTerminales::dameInstancia(3)->buscarEntrada(n));
    ASSERT_NE(copia, nullptr);
    float capNom = 0;
    copia->dameReal("capNom", capNom);
    EXPECT_EQ(capNom, 4.56f);
    EXPECT_EQ(copia->dameZona(), "Sin definir");
    EXPECT_EQ(dame(*copia, "dtTermostato"), "1.0");
    // With 1 as second argument a unique name is asked for, and "AC" is already taken in list 3 by
    // the first copy.
    EXPECT_NE(ac->copiarAProyecto(ac, 1), "AC");
    EXPECT_EQ(mensajes(), 0u);
}

TEST_F(Unidades, EnUsoEInforme) {
    auto* ia = nueva<UT_ImpulsionAire>("IA");
    nueva<UT_AguaCaliente>("Libre");
    // Systems refer to the unit by name. One in list 4 does not make it count as used, while the
    // same reference from list 3 does.
    bdSistemaBase* referencia = bdSistemaBase::dameInstancia(4);
    dynamic_cast<SIS_Multizona_CD*>(referencia->buscarEntrada(referencia->crearHijo("R", 79, 0)))->anadirUnidadTerminal("IA");
    EXPECT_FALSE(ia->estaEnUso());
    bdSistemaBase* proyecto = bdSistemaBase::dameInstancia(3);
    dynamic_cast<SIS_Multizona_CD*>(proyecto->buscarEntrada(proyecto->crearHijo("S", 79, 0)))->anadirUnidadTerminal("IA");
    EXPECT_TRUE(ia->estaEnUso());
    InformeHVAC informe;
    bdUnidadesTerminales::dameInstancia(3)->escribirPDFZenda(informe.documento);
    EXPECT_TRUE(terminaEn(informe.textos(), "Unidades terminales"));
    EXPECT_TRUE(informe.contiene("Sin definir"));
    EXPECT_TRUE(informe.contiene("0.00"));
    EXPECT_TRUE(informe.contiene("aire impulsado (m\xB3/h)"));
    // "Libre" is in the same list, but no system refers to it, so the report leaves it out.
    EXPECT_FALSE(informe.contiene("Libre"));
}
