// Behaviour tables of one, two and three variables: ranges of the values, the project
// and systems-simulation elements, the loader, copies and the report grids.
#include "hvac/tests/EntornoHVAC.h"

#include "hvac/factores/TablasTip1.h"
#include "hvac/factores/TablasTip2.h"
#include "hvac/factores/TablasTip3.h"
#include "hvac/ficheros/bdTablas.h"

#include <memory>

namespace {

class Tablas : public EntornoHVAC {
protected:
    template <class T>
    T* nueva(unsigned char tipoLista = 3, const std::string& prefijo = "tabla") {
        bdTablas* lista = bdTablas::dameInstancia(tipoLista);
        return dynamic_cast<T*>(lista->buscarEntrada(lista->crearHijoNombreUnico(prefijo, T::forma.codigo)));
    }
    // A table of every size with names, ranges, values and the modified flag.
    TablaComportamiento* llenar(TablaComportamiento* t) {
        const int n = t->dameTipo() - 63;
        for (int v = 1; v <= n; ++v) {
            t->ponTexto("nomVariable" + std::to_string(v), "Var " + std::to_string(v));
            t->ponTexto("MinVarInd" + std::to_string(v), "0,1");
            t->ponTexto("MaximoVariableIndependiente" + std::to_string(v), std::to_string(10 * v) + ".5");
            for (const char* x : {"1", "2.5"}) t->anadirValorVI(x, v);
        }
        for (int i = 0; i < (1 << n); ++i) t->anadirValorVD(std::to_string(i) + ".25");
        t->ponTexto("TipoTabla", "EQ_ED_AireAire_BDC");
        t->ponTexto("SubTipo", "capTotRef_T");
        t->ponBooleano("Modificado", 1);
        return t;
    }
};

}  // namespace

// The value ranges differ by size; a refused value is stored as 0 after the message.
TEST_F(Tablas, RangosDeLosValores) {
    struct Caso { const char* texto; bool dependiente; const char* guardado[3]; std::size_t mensajes; };
    const Caso casos[] = {
        {"1500", true, {"0", "0", "0"}, 3},
        {"-500", true, {"0", "0", "-500"}, 2},
        {"-5", false, {"0", "-5", "-5"}, 1},
        {"123.4567", false, {"123.457", "123.457", "123.457"}, 0},
        {"0,25", true, {"0.25", "0.25", "0.25"}, 0},
        {"0.00001", true, {"1e-05", "1e-05", "1e-05"}, 0},
        {"x", true, {"0", "0", "0"}, 0},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.texto);
        ui.vaciar();
        TablasTip1 t1("a");
        TablasTip2 t2("b");
        TablasTip3 t3("c");
        TablaComportamiento* tablas[] = {&t1, &t2, &t3};
        for (int i = 0; i < 3; ++i) {
            if (c.dependiente) tablas[i]->anadirValorVD(c.texto);
            else tablas[i]->anadirValorVI(c.texto, 1);
            EXPECT_EQ(c.dependiente ? tablas[i]->dameValorVD(0) : tablas[i]->dameValorVI(0, 1), c.guardado[i]);
        }
        EXPECT_EQ(mensajes(), c.mensajes);
    }
}

TEST_F(Tablas, PropiedadesPorNombre) {
    TablasTip2 t2("b");
    TablasTip3 t3("c");
    t3.ponTexto("TipoTabla", "EQ_Caldera");
    t2.ponTexto("TipoTabla", "EQ_Caldera");
    std::string g = "-";
    t2.dameTexto("grupo", g);
    EXPECT_EQ(g, "-");
    t3.dameTexto("grupo", g);
    EXPECT_EQ(g, "EQ_Caldera");
    // Variable 3 does not exist in a two-variable table.
    t2.ponTexto("nomVariable3", "z");
    std::string v = "-";
    t2.dameTexto("nomVariable3", v);
    EXPECT_EQ(v, "-");
    t3.ponTexto("MinVarInd3", "0,1");
    t3.dameTexto("MinimoVariableIndependiente3", v);
    EXPECT_EQ(v, "0.1");
    t3.ponTexto("MaxVarInd2", "1e7");
    t3.dameTexto("MaxVarInd2", v);
    EXPECT_EQ(v, "0");
    EXPECT_EQ(mensajes(), 1u);
    Estado e = 0;
    t3.dameEstado("Nombre", e);
    EXPECT_EQ(e, clGreen);
}

// The values of a systems file: runs of ';' count as one, a list without values is one 0.
TEST_F(Tablas, LecturaDeListasYHijosQueFaltan) {
    pugi::xml_document d;
    pugi::xml_node e = d.append_child("TablaComportamiento_Niveles");
    e.append_child("valoresVI_1").text().set("10;;20;");
    e.append_child("valoresVD").text().set(";");
    TablasTip1 t("t");
    t.ponTexto("nomVariable1", "Tseca");
    t.ponBooleano("Modificado", 1);
    t.leerXML(e);
    ASSERT_EQ(t.dameNumeroValoresVI(1), 2);
    EXPECT_EQ(t.dameValorVI(1, 1), "20");
    ASSERT_EQ(t.dameNumeroValoresVD(), 1);
    EXPECT_EQ(t.dameValorVD(0), "0");
    // Missing children keep what the table holds.
    std::string n;
    t.dameTexto("nomVariable1", n);
    EXPECT_EQ(n, "Tseca");
    unsigned char m = 0;
    t.dameBooleano("Modificado", m);
    EXPECT_EQ(m, 1);
}

// The systems-simulation input holds points whatever the regional separator.
TEST_F(Tablas, ElementoDelMotorDeSistemas) {
    ConfiguracionRegional::ponSeparadorDecimal(',');
    auto* t = nueva<TablasTip1>();
    t->ponTexto("MinVarInd1", "0,1");
    t->anadirValorVI("0,5");
    t->anadirValorVI("1");
    t->anadirValorVD("2");
    t->anadirValorVD("3");
    DocumentoXML doc;
    pugi::xml_node raiz = contenedor(doc);
    t->escribirXMLElemento(doc, raiz);
    const std::string esperado =
        "<TablaComportamiento nombre=\"tabla1\">\n"
        " <tipoObjeto />\n"
        " <tipoPropiedad />\n"
        " <numeroVariablesIndependientes>1</numeroVariablesIndependientes>\n"
        " <nombreVI_1>Sin definir</nombreVI_1>\n"
        " <minVI_1>0.1</minVI_1>\n"
        " <maxVI_1>0</maxVI_1>\n"
        " <valoresVI_1>\"0.5;1\"</valoresVI_1>\n"
        " <valoresVD>\"2;3\"</valoresVD>\n"
        "</TablaComportamiento>\n";
    EXPECT_EQ(texto(raiz.first_child()), esperado);
}

// Each size written into a systems file, saved, loaded into an empty list and written
// again gives the same element; the loaded table's full name is the generated one.
TEST_F(Tablas, IdaYVueltaPorElFicheroDeSistemas) {
    ConfiguracionRegional::ponSeparadorDecimal(',');
    llenar(nueva<TablasTip1>(3, "T1_"));
    llenar(nueva<TablasTip2>(3, "T2_"));
    llenar(nueva<TablasTip3>(3, "T3_"));
    DocumentoXML doc;
    pugi::xml_node raiz = contenedor(doc);
    bdTablas::dameInstancia(3)->escribirXML(doc, raiz);
    EXPECT_EQ(std::string(raiz.first_child().attribute("nombre").value()), "T1_1");
    EXPECT_EQ(std::string(raiz.first_child().child_value("minVI_1")), "0.1");
    DocumentoXML leido;
    guardarYAbrir(doc, leido, "tablas.xml");
    bdTablas::dameInstancia(3)->liberar();
    bdTablas* lista = bdTablas::dameInstancia(3);
    EXPECT_EQ(lista->cargarXML(leido.dameDocumento().document_element()), 0);
    ASSERT_EQ(lista->dameNumeroHijos(), 3);
    DocumentoXML otra;
    pugi::xml_node raiz2 = contenedor(otra);
    lista->escribirXML(otra, raiz2);
    for (const char* n : {"T1_1", "T2_1", "T3_1"}) {
        SCOPED_TRACE(n);
        EXPECT_EQ(texto(raiz2.find_child_by_attribute("nombre", n)), texto(raiz.find_child_by_attribute("nombre", n)));
        ObjetoBase* t = lista->buscarEntrada(n);
        ASSERT_NE(t, nullptr);
        std::string completo, maximo;
        t->dameTexto("Nombre completo", completo);
        EXPECT_EQ(completo.rfind("tabla", 0), 0u);
        t->dameTexto("MaxVarInd1", maximo);
        EXPECT_EQ(maximo, "10,5");
        EXPECT_EQ(t->dameGrupo(), "EQ_ED_AireAire_BDC");
    }
    EXPECT_EQ(mensajes(), 0u);
    // A count of variables outside 1 to 3 loads nothing.
    pugi::xml_document d;
    pugi::xml_node c = d.append_child("Contenedor");
    c.append_child("TablaComportamiento_Niveles").append_child("numeroVariablesIndependientes").text().set("4");
    EXPECT_EQ(lista->cargarXML(c), 1);
    EXPECT_EQ(lista->dameNumeroHijos(), 3);
}

// A plain copy keeps the source's name and takes the creation name as its full name; a
// copy is never modified; its lists equal the source's, also of different lengths.
TEST_F(Tablas, CopiasAlProyecto) {
    auto* fuente = nueva<TablasTip3>(0, "T");
    llenar(fuente);
    fuente->anadirValorVI("7", 2);   // lengths no longer agree
    fuente->ponNombre("T");
    const std::string n = fuente->copiarAProyecto(fuente, 0);
    EXPECT_EQ(n, "T");
    auto* copia = dynamic_cast<TablasTip3*>(bdTablas::dameInstancia(3)->buscarEntrada("T"));
    ASSERT_NE(copia, nullptr);
    std::string completo;
    copia->dameTexto("Nombre completo", completo);
    EXPECT_EQ(completo, "Tabla3");
    unsigned char m = 9;
    copia->dameBooleano("Modificado", m);
    EXPECT_EQ(m, 0);
    for (int v = 1; v <= 3; ++v) {
        ASSERT_EQ(copia->dameNumeroValoresVI(v), fuente->dameNumeroValoresVI(v));
        for (int i = 0; i < fuente->dameNumeroValoresVI(v); ++i) EXPECT_EQ(copia->dameValorVI(i, v), fuente->dameValorVI(i, v));
    }
    EXPECT_EQ(copia->dameNumeroValoresVD(), 8);
    for (const char* p : {"SubTipo", "TipoTabla", "nomVariable3", "MinVarInd2", "MaxVarInd3"}) {
        SCOPED_TRACE(p);
        std::string a, b;
        fuente->dameTexto(p, a);
        copia->dameTexto(p, b);
        EXPECT_EQ(a, b);
    }
    // The reference list gets its own copy under a new name.
    EXPECT_NE(fuente->copiarAReferencia(fuente, 1), "T");
    EXPECT_EQ(bdTablas::dameInstancia(4)->dameNumeroHijos(), 1);
}

TEST_F(Tablas, CopiarSoloTraeElNombreCompletoEnLaDeUnaVariable) {
    TablasTip1 origen1("o1");
    origen1.ponTexto("Nombre completo", "Completo");
    origen1.marcarLibreria();
    TablasTip1 t1("d1");
    TablasTip3 t3("d3");
    t1.copiar(&origen1);
    t3.copiar(&origen1);
    std::string c1, c3;
    t1.dameTexto("Nombre completo", c1);
    t3.dameTexto("Nombre completo", c3);
    EXPECT_EQ(c1, "Completo");
    EXPECT_EQ(c3, "d3");
    EXPECT_TRUE(t1.esLibreria());
    EXPECT_TRUE(t3.esLibreria());
    origen1.anadirValorVI("4");
    origen1.anadirValorVD("0.5");
    EXPECT_EQ(origen1.dameFila(0), (ListaTextos{"4", "0.5"}));
}

// The grid of three variables: block a, row c, column b shows value (a × N3 + c) × N2 + b.
TEST_F(Tablas, RejillaDelInformeDeTresVariables) {
    TablasTip3 t("T3");
    for (const char* x : {"1", "2"}) t.anadirValorVI(x, 1);
    for (const char* x : {"10", "20", "30"}) t.anadirValorVI(x, 2);
    for (const char* x : {"100", "200"}) t.anadirValorVI(x, 3);
    for (int i = 0; i < 12; ++i) t.anadirValorVD(std::to_string(500 + i));
    t.ponBooleano("Modificado", 1);
    InformeHVAC informe;
    t.escribirPDFZenda(informe.documento);
    const auto textos = informe.textos();
    EXPECT_TRUE(terminaEn(textos, "Definicion del factor de correcci\xF3n: Tabla tipo 3"));
    // The last row drawn: value c = 1 of variable 3, then positions 9, 10, 11.
    const auto fin = std::find(textos.begin(), textos.end(), "511");
    ASSERT_NE(fin, textos.end());
    EXPECT_EQ(*(fin - 1), "510");
    EXPECT_EQ(*(fin - 2), "509");
    EXPECT_EQ(*(fin - 3), "200");
}

// The grid of two variables: row b shows positions b × N1 .. b × N1 + N1 - 1.
TEST_F(Tablas, RejillaDelInformeDeDosVariables) {
    TablasTip2 t("T2");
    for (const char* x : {"1", "2", "3"}) t.anadirValorVI(x, 1);
    for (const char* x : {"10", "20"}) t.anadirValorVI(x, 2);
    for (int i = 0; i < 6; ++i) t.anadirValorVD(std::to_string(500 + i));
    t.ponBooleano("Modificado", 1);
    InformeHVAC informe;
    t.escribirPDFZenda(informe.documento);
    const auto textos = informe.textos();
    const auto fila = std::find(textos.begin(), textos.end(), "20");
    ASSERT_NE(fila, textos.end());
    EXPECT_EQ(std::vector<std::string>(fila + 1, fila + 4), (std::vector<std::string>{"503", "504", "505"}));
    TablasTip2 sinModificar("x");
    InformeHVAC vacio;
    sinModificar.escribirPDFZenda(vacio.documento);
    EXPECT_TRUE(vacio.textos().empty());
}
