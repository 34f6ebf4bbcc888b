// Performance curves: numbers stored as "%g" texts, the project and systems-simulation
// elements, the loader, copies into the project and reference lists, use and report.
#include "platform/FicheroTexto.h"
#include "hvac/tests/EntornoHVAC.h"

#include "hvac/factores/Curva.h"
#include "hvac/equipos/EQ_Caldera.h"
#include "hvac/ficheros/bdEquipos.h"
#include "hvac/ficheros/bdTablas.h"

namespace {

// Fixture that creates its curves inside the factor lists, since copies, use by equipment, loading
// and the list's report work on curves that a list holds.
class CurvaPrueba : public EntornoHVAC {
protected:
    // Returns the curve that the list itself holds. The lookup goes by the name
    // crearHijoNombreUnico returns, because that can differ from the one asked for: the first
    // "Curva" becomes "Curva1". List 3 is the project's, 0 the standard one and 4 the reference
    // one.
    Curva* nueva(unsigned char tipoLista = 3, const std::string& nombre = "Curva") {
        bdTablas* lista = bdTablas::dameInstancia(tipoLista);
        return dynamic_cast<Curva*>(lista->buscarEntrada(lista->crearHijoNombreUnico(nombre, Curva::codigo)));
    }
    // A curve of two variables and three terms, modified, for the boilers' capacity.
    Curva* completa() {
        Curva* c = nueva();
        for (const char* t : {"1.5", "-0.25", "0.003"}) c->anadirCoeficiente(t);
        // Exponents are stored term by term, one per variable: the pairs (0, 0), (1, 0) and (0, 1)
        // make the curve 1.5 − 0.25·v1 + 0.003·v2.
        for (const char* t : {"0", "0", "1", "0", "0", "1"}) c->anadirExponente(t);
        // The commas in this name tell the two XML outputs apart: the systems element turns the
        // first one into a point, the project element keeps both.
        c->anadirNombreVariable("T,impulsion,agua");
        c->anadirNombreVariable("FCP");
        c->anadirMaximoVariable("80");
        c->anadirMaximoVariable("1");
        // One limit has a decimal comma and the other a point; both are stored with a point.
        c->anadirMinimoVariable("30,5");
        c->anadirMinimoVariable("0.1");
        c->ponTexto("tipoObjeto", "EQ_Caldera");
        c->ponTexto("tipoPropiedad", "cap_T");
        c->ponReal("numeroVariablesIndependientes", 2);
        c->ponBooleano("Modificado", 1);
        return c;
    }
};

}  // namespace

// Either separator is accepted, six significant digits are kept, a non-number is 0
// silently and a number beyond 1e16 is 0 after the range message.
TEST_F(CurvaPrueba, NumerosGuardadosComoTextoG) {
    struct Caso { char separador; const char* texto; const char* guardado; std::size_t mensajes; };
    const Caso casos[] = {
        {'.', "1,5", "1.5", 0}, {',', "1.5", "1.5", 0},        {',', "1,5", "1.5", 0},
        {'.', "0.123456789", "0.123457", 0}, {'.', "letras", "0", 0}, {'.', "", "0", 0},
        {'.', "2e17", "0", 1},  {'.', "-2e17", "0", 1},      {'.', "123.4567", "123.457", 0},
        {'.', "0.00001", "1e-05", 0},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.texto);
        // Drops the messages of the row before, so that the count below belongs to this row alone.
        ui.vaciar();
        // The separator is shared state and is set before the texts are stored. It does not show
        // in the result: "1,5" under a decimal comma is still kept as "1.5".
        ConfiguracionRegional::ponSeparadorDecimal(c.separador);
        Curva curva("c");
        curva.anadirCoeficiente(c.texto);
        curva.anadirExponente(c.texto);
        curva.anadirMaximoVariable(c.texto);
        EXPECT_EQ(curva.dameCoeficiente(0), c.guardado);
        EXPECT_EQ(curva.dameExponente(0), c.guardado);
        EXPECT_EQ(curva.dameMaximoVariable(0), c.guardado);
        // Three setters received the text, so one beyond the range is told three times: 2e17 gives
        // 3 messages.
        EXPECT_EQ(mensajes(), 3 * c.mensajes);
    }
}

TEST_F(CurvaPrueba, PropiedadesPorNombre) {
    Curva c("c");
    std::string t = "-";
    c.dameTexto("tipoObjeto", t);
    EXPECT_EQ(t, "Sin Definir");
    c.ponTexto("tipoObjeto", "EQ_Caldera");
    EXPECT_EQ(c.dameGrupo(), "EQ_Caldera");
    // The count is cut to a whole number, not rounded: 2.9 reads back as 2.
    c.ponReal("numeroVariablesIndependientes", 2.9f);
    c.dameTexto("numeroVariablesIndependientes", t);
    EXPECT_EQ(t, "2");
    // The marker must survive the call: a curve gives no "Nombre completo" and leaves the caller's
    // text alone.
    t = "-";
    c.dameTexto("Nombre completo", t);
    EXPECT_EQ(t, "-");
    // A count that is no number is refused like any ranged text: the default, no throw.
    c.ponTexto("numeroVariablesIndependientes", "dos");
    // The refused text puts the count back to the default 1; the 2 set before is not kept.
    EXPECT_EQ(c.dameNumeroVariables(), 1);
    // The count can be set as a real but not read as one: dameReal leaves the −1 alone.
    float r = -1;
    c.dameReal("numeroVariablesIndependientes", r);
    EXPECT_EQ(r, -1);
}

// The systems-simulation exponents leave out the first term and group the rest per term.
TEST_F(CurvaPrueba, ExponentesAgrupadosPorTermino) {
    struct Caso { int n; std::vector<const char*> exponentes; const char* texto; };
    // In the first row, eight exponents of two variables make four pairs. The first pair, 0 and 0,
    // is left out, and the others are joined by "/" inside a term and by ";" between terms. A
    // curve with its first term alone gives an empty text.
    const std::vector<Caso> casos = {
        {2, {"0", "0", "1", "0", "0", "1", "2", "0"}, "1/0;0/1;2/0"},
        {1, {"0", "1", "2"}, "1;2"},
        {1, {"0"}, ""},
        {3, {"0", "0", "0", "1", "2", "3"}, "1/2/3"},
        {0, {"1", "2"}, ""},   // no variables: no groups, never a division by zero
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.texto);
        Curva curva("c");
        curva.ponReal("numeroVariablesIndependientes", static_cast<float>(c.n));
        for (const char* e : c.exponentes) curva.anadirExponente(e);
        EXPECT_EQ(curva.textoExponentesVELTA(), c.texto);
    }
}

TEST_F(CurvaPrueba, ElementoDelMotorDeSistemas) {
    // The element must carry decimal points even while the regional separator is a comma.
    ConfiguracionRegional::ponSeparadorDecimal(',');
    Curva* c = completa();
    DocumentoXML doc;
    pugi::xml_node raiz = contenedor(doc);
    c->escribirXMLElemento(doc, raiz);
    // Three coefficients stand against two groups of exponents, because the first term's exponents
    // are left out. Both lists are written inside double quotes, and the Modificado flag set by
    // completa does not appear in this element.
    const std::string esperado =
        "<CurvaComportamiento nombre=\"Curva1\">\n"
        " <tipoObjeto>EQ_Caldera</tipoObjeto>\n"
        " <tipoPropiedad>cap_T</tipoPropiedad>\n"
        " <numeroVariablesIndependientes>2</numeroVariablesIndependientes>\n"
        " <nombreVI_1>T.impulsion,agua</nombreVI_1>\n"
        " <nombreVI_2>FCP</nombreVI_2>\n"
        " <minVI_1>30.5</minVI_1>\n"
        " <minVI_2>0.1</minVI_2>\n"
        " <maxVI_1>80</maxVI_1>\n"
        " <maxVI_2>1</maxVI_2>\n"
        " <coeficientes>\"1.5;-0.25;0.003\"</coeficientes>\n"
        " <exponentes>\"1/0;0/1\"</exponentes>\n"
        "</CurvaComportamiento>\n";
    EXPECT_EQ(texto(raiz.first_child()), esperado);
    // In the project file the name is written as it is.
    DocumentoXML proyecto;
    pugi::xml_node p = contenedor(proyecto);
    c->escribirXML(proyecto, p);
    EXPECT_EQ(p.first_child().child_value("nombreVI_1"), std::string("T,impulsion,agua"));
}

// Written, saved, loaded into an empty list and written again: the same element.
TEST_F(CurvaPrueba, IdaYVueltaPorElFicheroDeSistemas) {
    completa();
    // This curve keeps the default count of one variable, so its single exponent 0 makes it the
    // constant 7. It is the second one created and is named "Curva2".
    Curva* constante = nueva();
    constante->anadirCoeficiente("7");
    constante->anadirExponente("0");
    DocumentoXML doc;
    pugi::xml_node raiz = contenedor(doc);
    bdTablas::dameInstancia(3)->escribirXML(doc, raiz);
    // Factors stand in the order of their list.
    EXPECT_EQ(std::string(raiz.first_child().attribute("nombre").value()), "Curva1");
    DocumentoXML leido;
    guardarYAbrir(doc, leido, "curvas.xml");
    // Emptied before loading, so that the curves found afterwards can only come from the file. No
    // curve pointer taken before this call is used after it.
    bdTablas::dameInstancia(3)->liberar();
    bdTablas* lista = bdTablas::dameInstancia(3);
    EXPECT_EQ(lista->cargarXML(leido.dameDocumento().document_element()), 0);
    ASSERT_EQ(lista->dameNumeroHijos(), 2);
    DocumentoXML otra;
    pugi::xml_node raiz2 = contenedor(otra);
    lista->escribirXML(otra, raiz2);
    // Elements are matched by name, not by position, so the comparison does not depend on the
    // order in which the loaded list writes them.
    for (const char* n : {"Curva1", "Curva2"}) {
        SCOPED_TRACE(n);
        EXPECT_EQ(texto(raiz2.find_child_by_attribute("nombre", n)), texto(raiz.find_child_by_attribute("nombre", n)));
    }
    auto* vuelta = dynamic_cast<Curva*>(lista->buscarEntrada("Curva1"));
    ASSERT_NE(vuelta, nullptr);
    EXPECT_EQ(vuelta->dameNumeroVariables(), 2);
    unsigned char modificado = 0;
    vuelta->dameBooleano("Modificado", modificado);
    EXPECT_EQ(modificado, 1);
    EXPECT_EQ(vuelta->dameCoeficiente(2), "0.003");
    EXPECT_EQ(vuelta->dameNumeroExponentes(), 6);
    // The list was written with the name as it is, so the comma comes back, while the limit given
    // as "30,5" returns with the point it was stored with.
    EXPECT_EQ(vuelta->dameNombreVariable(0), "T,impulsion,agua");
    EXPECT_EQ(vuelta->dameMinimoVariable(0), "30.5");
    EXPECT_EQ(vuelta->dameMaximoVariable(1), "1");
    std::string t;
    vuelta->dameTexto("tipoPropiedad", t);
    EXPECT_EQ(t, "cap_T");
    EXPECT_EQ(vuelta->dameGrupo(), "EQ_Caldera");
    EXPECT_EQ(mensajes(), 0u);
}

// Runs of separators count as one; a text with no value gives one 0; a missing list or
// flag keeps what the curve holds.
TEST_F(CurvaPrueba, LecturaDeListas) {
    pugi::xml_document d;
    pugi::xml_node e = d.append_child("CurvaComportamiento");
    // The doubled semicolon makes one break and the last one adds no value, so two coefficients
    // are read.
    e.append_child("coeficientes").text().set("1;;2;");
    e.append_child("exponentes").text().set("");
    // Mixed letter case still counts as true.
    e.append_child("Modificado").text().set("tRUE");
    Curva c("c");
    c.leerXML(1, e);
    ASSERT_EQ(c.dameNumeroCoeficientes(), 2);
    EXPECT_EQ(c.dameCoeficiente(1), "2");
    ASSERT_EQ(c.dameNumeroExponentes(), 1);
    EXPECT_EQ(c.dameExponente(0), "0");
    unsigned char m = 0;
    c.dameBooleano("Modificado", m);
    EXPECT_EQ(m, 1);
    Curva sinListas("s");
    sinListas.anadirCoeficiente("3");
    // This element has no children: the coefficient added before the read stays, and no exponent
    // appears.
    sinListas.leerXML(1, d.append_child("CurvaComportamiento"));
    EXPECT_EQ(sinListas.dameNumeroCoeficientes(), 1);
    EXPECT_EQ(sinListas.dameNumeroExponentes(), 0);
}

TEST_F(CurvaPrueba, CopiasAlProyectoYALaReferencia) {
    Curva* estandar = nueva(0, "CapT");
    estandar->anadirCoeficiente("0.123456");
    estandar->anadirExponente("1");
    estandar->anadirNombreVariable("T");
    estandar->anadirMaximoVariable("90");
    estandar->anadirMinimoVariable("20");
    estandar->ponTexto("tipoObjeto", "EQ_Caldera");
    // Set on the source so that the 0 expected below shows the flag is not carried over to a copy.
    estandar->ponBooleano("Modificado", 1);
    struct Caso { unsigned char tipoLista; bool unico; };
    // With unico false the copy keeps the source's name; with true it gets another one, and the
    // project list then holds both copies.
    for (const Caso& caso : {Caso{3, false}, Caso{3, true}, Caso{4, false}}) {
        // Gives each case its own number in a failure message: 30, 31 and 40.
        SCOPED_TRACE(static_cast<int>(caso.tipoLista) * 10 + caso.unico);
        const std::string n = caso.tipoLista == 3 ? estandar->copiarAProyecto(estandar, caso.unico)
                                                  : estandar->copiarAReferencia(estandar, caso.unico);
        auto* copia = dynamic_cast<Curva*>(bdTablas::dameInstancia(caso.tipoLista)->buscarEntrada(n));
        ASSERT_NE(copia, nullptr);
        EXPECT_EQ(n == estandar->dameNombre(), !caso.unico);
        EXPECT_EQ(copia->dameCoeficiente(0), "0.123456");
        EXPECT_EQ(copia->dameNombreVariable(0), "T");
        EXPECT_EQ(copia->dameMaximoVariable(0), "90");
        EXPECT_EQ(copia->dameGrupo(), "EQ_Caldera");
        // Starts at a value that is neither true nor false, so a 0 can only have been written by
        // the call.
        unsigned char m = 9;
        copia->dameBooleano("Modificado", m);
        EXPECT_EQ(m, 0);
    }
    // The first two cases each added one curve here; the third went to list 4.
    EXPECT_EQ(bdTablas::dameInstancia(3)->dameNumeroHijos(), 2);
}

// In use when a project equipment names it; the standard equipment do not count.
TEST_F(CurvaPrueba, EnUsoPorLosEquiposDelProyecto) {
    Curva* c = nueva(3, "CapT");
    EXPECT_FALSE(c->estaEnUso());
    bdEquipos* estandar = bdEquipos::dameInstancia(0);
    estandar->crearHijo("Caldera", EQ_Caldera::codigo, 0);
    // Refers to the name the curve really got, which may differ from "CapT".
    estandar->buscarEntrada("Caldera")->ponTexto("cap_T", c->dameNombre());
    EXPECT_FALSE(c->estaEnUso());
    bdEquipos* proyecto = bdEquipos::dameInstancia(3);
    proyecto->crearHijo("Caldera", EQ_Caldera::codigo, 0);
    // The name is stored inside double quotes here and under another property than above, and it
    // still counts as use.
    proyecto->buscarEntrada("Caldera")->ponTexto("ren_FCP_Tiempo", "\"" + c->dameNombre() + "\"");
    EXPECT_TRUE(c->estaEnUso());
}

TEST_F(CurvaPrueba, InformeSoloSiModificada) {
    Curva* c = completa();
    // completa leaves the flag set, so it is cleared first: an unmodified curve adds no text to
    // the report.
    c->ponBooleano("Modificado", 0);
    {
        InformeHVAC informe;
        c->escribirPDFZenda(informe.documento);
        EXPECT_TRUE(informe.textos().empty());
    }
    c->ponBooleano("Modificado", 1);
    InformeHVAC informe;
    c->escribirPDFZenda(informe.documento);
    const auto t = informe.textos();
    EXPECT_TRUE(terminaEn(t, "Definicion del factor de correcci\xF3n: Curva"));
    // Two variables bring the captions Vi1 and Vi2, and three terms reach "Término 3". Text is
    // Latin-1, where \xE9 is the e with an acute accent.
    for (const char* s : {"Vi1", "Vi2", "Coeficientes", "Exp. Vi2", "T\xE9rmino 3", "0.003", "T,impulsion,agua", "30.5"}) {
        SCOPED_TRACE(s);
        EXPECT_TRUE(informe.contiene(s));
    }
}

// The list's section: no heading without a modified factor; modified factors in use only.
TEST_F(CurvaPrueba, InformeDeLaListaDeFactores) {
    Curva* usada = nueva(3, "Usada");
    Curva* libre = nueva(3, "Libre");
    bdEquipos* equipos = bdEquipos::dameInstancia(3);
    equipos->crearHijo("Caldera", EQ_Caldera::codigo, 0);
    // Only this factor is named by an equipment; the other stays free for the rest of the test.
    equipos->buscarEntrada("Caldera")->ponTexto("cap_T", usada->dameNombre());
    {
        InformeHVAC informe;
        bdTablas::dameInstancia(3)->escribirPDFZenda(informe.documento);
        EXPECT_TRUE(informe.textos().empty());
    }
    // The heading needs only a modified factor, while an entry needs one that is also in use: with
    // just the free one modified, the heading is printed without its name.
    libre->ponBooleano("Modificado", 1);
    {
        InformeHVAC informe;
        bdTablas::dameInstancia(3)->escribirPDFZenda(informe.documento);
        EXPECT_TRUE(terminaEn(informe.textos(), "Factores de correcci\xF3n"));
        EXPECT_FALSE(informe.contiene(libre->dameNombre()));
    }
    usada->ponBooleano("Modificado", 1);
    // The count covers modified factors whether they are in use or not.
    EXPECT_EQ(bdTablas::dameInstancia(3)->contarModificados(), 2);
    InformeHVAC informe;
    bdTablas::dameInstancia(3)->escribirPDFZenda(informe.documento);
    EXPECT_TRUE(informe.contiene(usada->dameNombre()));
    EXPECT_FALSE(informe.contiene(libre->dameNombre()));
}

// Keyword records of a factor: the quoted full name and the library flag.
TEST_F(CurvaPrueba, RegistroDePalabrasClave) {
    Curva c("c");
    c.ponTexto("tipoObjeto", "EQ_Caldera");
    Curva fuente("f");
    // The flag is set on the source alone, so the LIBRARY line below shows that copiar carries it
    // over.
    fuente.marcarLibreria();
    c.copiar(&fuente);
    // The two records follow each other in one text: escribir writes the LIBRARY line,
    // escribirVastron leaves it out.
    const std::string texto = textoEscrito([&c](FILE* f) {
        c.escribir(f);
        c.escribirVastron(f);
    });
    // A curve never sets its full name: the record names it empty.
    EXPECT_EQ(texto, "\"\" = CURVE\n     LIBRARY       =  YES\n    ..\n\"\" = CURVE\n    ..\n");
    ListaTextos filas;
    c.dameFilasInforme(filas);
    EXPECT_EQ(filas, (ListaTextos{"", "--"}));
}
