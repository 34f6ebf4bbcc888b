// The library document's lookups, removals, solar-factor check and XML export.
#include "EntornoGestor.h"

#include <pugixml.hpp>

#include "common/DocumentoXML.h"

class GestorBDVorkTest : public EntornoGestor {};

TEST_F(GestorBDVorkTest, EliminarRespetaLoQueOtroUsa) {
    GestorBD g("nombre", 3);
    ASSERT_TRUE(g.cargar(escribirUsuario("u.bdc")));
    struct Caso { int codigo; const char* nombre; bool eliminado; };
    const Caso casos[] = {
        {13, "A", false},   // a layer of C
        {10, "V", false},   // the glazing of H
        {11, "M", false},   // the frame of H
        {99, "A", false},   // no family
        {13, "X", false},   // no entry
        {16, "H", true},    // nothing uses an opening type
        {10, "V", true},    // free once H is gone
        {12, "C", true},
        {13, "A", true},    // free once C is gone
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::to_string(c.codigo) + c.nombre);
        EXPECT_EQ(g.eliminar(c.codigo, c.nombre), c.eliminado);
        EXPECT_EQ(g.buscar(c.codigo, c.nombre) == nullptr, c.eliminado || c.codigo == 99 || *c.nombre == 'X');
    }
}

TEST_F(GestorBDVorkTest, EntradaUtilizadaNoSeElimina) {
    GestorBD g("nombre", 3);
    g.cargar(escribirUsuario("u.bdc"));
    g.buscar(11, "M")->ponBooleano("Utilizado", 1);
    g.eliminar(16, "H");
    EXPECT_FALSE(g.eliminar(11, "M"));
    EXPECT_NE(g.buscar(11, "M"), nullptr);
}

TEST_F(GestorBDVorkTest, FactorSolarIndefinidoImpideGuardar) {
    struct Caso { const char* factor; bool pasa; };
    const Caso casos[] = {{"-1", false}, {"0", true}, {"0.85", true}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.factor);
        GestorBD g("nombre", 3);
        EXPECT_TRUE(g.comprobarFactorSolar());   // no glazing passes
        bdLibreria* l = g.dameAcristalamientos();
        l->buscarEntrada(l->crearHijo("V", 10, 0))->ponReal("Factor solar", std::stof(c.factor));
        EXPECT_EQ(g.comprobarFactorSolar(), c.pasa);
    }
}

TEST_F(GestorBDVorkTest, CargarFicheroInexistenteNoDiceNadaYSumaEntradas) {
    GestorBD g("nombre", 3);
    EXPECT_TRUE(g.cargar(raiz + "no_existe.bdc"));
    EXPECT_EQ(ui.numeroMensajes(), 0u);
    const std::string u = escribirUsuario("u.bdc");
    g.cargar(u);
    g.cargar(u);
    ListaTextos nombres;
    g.dameCerramientos()->listarNombres(nombres);
    // The second reading's repeated names are reported and skipped.
    EXPECT_EQ(nombres, ListaTextos{"C"});
}

// The export is read back: families in order, one element per entry, the kind of each
// material, the glazing's solar factor as a shading coefficient.
TEST_F(GestorBDVorkTest, ExportacionXMLSeLeeDeVuelta) {
    GestorBD g("nombre", 3);
    g.cargar(escribirUsuario("u.bdc"));
    g.buscar(10, "V")->ponReal("Factor solar", 0.85f);
    DocumentoXML d;
    ASSERT_TRUE(g.exportarXML(raiz + "u.xml", d));
    pugi::xml_document leido;
    ASSERT_TRUE(leido.load_file((raiz + "u.xml").c_str()));
    pugi::xml_node bd = leido.document_element();
    EXPECT_STREQ(bd.name(), "DATABASE");
    EXPECT_STREQ(bd.child("BD").attribute("templary").value(), "user");
    std::string familias;
    for (pugi::xml_node n : bd.children()) familias += std::string(n.name()) + " ";
    EXPECT_EQ(familias, "BD gMaterials gLayers gNameFrames gGlassTypes gGaps gPuentesTermicos ");
    pugi::xml_node a = bd.child("gMaterials").find_child_by_attribute("Material", "name", "A");
    pugi::xml_node r = bd.child("gMaterials").find_child_by_attribute("Material", "name", "R");
    EXPECT_FLOAT_EQ(std::stof(a.child("typeProperties").child("conductivity").text().get()), 0.5f);
    EXPECT_TRUE(r.child("typeProperties").empty());
    EXPECT_FLOAT_EQ(std::stof(r.child("typeResistance").child("resistance").text().get()), 0.18f);
    pugi::xml_node capas = bd.child("gLayers").child("Layer");
    EXPECT_EQ(std::distance(capas.children("Material").begin(), capas.children("Material").end()), 2);
    EXPECT_FLOAT_EQ(std::stof(bd.child("gGlassTypes").child("GLASS-TYPE").child("shadingCoef").text().get()), 1);
    EXPECT_STREQ(bd.child("gGaps").child("Gap").child("nameFrame").text().get(), "M");
}

TEST_F(GestorBDVorkTest, ExportacionDeLibreriaVaciaYEstandar) {
    {
        GestorBD g("nombre", 3);
        DocumentoXML d;
        ASSERT_TRUE(g.exportarXML(raiz + "vacia.xml", d));
        pugi::xml_document leido;
        leido.load_file((raiz + "vacia.xml").c_str());
        int familias = 0;
        for (pugi::xml_node n : leido.document_element().children()) familias += n.first_child().empty();
        EXPECT_EQ(familias, 7);
    }
    GestorBD g("nombre", 3);
    g.cargar(libreriaInstalada());
    DocumentoXML d;
    ASSERT_TRUE(g.exportarXML(raiz + "nerola.xml", d));
    pugi::xml_document leido;
    leido.load_file((raiz + "nerola.xml").c_str());
    EXPECT_STREQ(leido.document_element().child("BD").attribute("templary").value(), "standard");
    EXPECT_FALSE(g.exportarXML(raiz + "no/hay/carpeta.xml", d));
}

// The library's U: one layer of 0.1 m at 0.5 W/mK gives 1 / 0.37; a resistance adds; a
// composition that has no U says so.
TEST_F(GestorBDVorkTest, UDeLaComposicion) {
    GestorBD g("nombre", 3);
    g.cargar(escribirUsuario("u.bdc"));
    struct Caso { ListaTextos mats, esps; bool hay; float u; };
    const Caso casos[] = {
        {{}, {}, true, 1 / 0.17f},
        {{"A"}, {"0.1"}, true, 1 / 0.37f},
        {{"A", "R"}, {"0.1", "0.05"}, true, 1 / 0.55f},
        {{"A"}, {"0,2"}, true, 1 / 0.57f},
        {{"A"}, {"abc"}, false, 0},
        {{"X"}, {"0.1"}, false, 0},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.mats.empty() ? "" : c.mats[0] + c.esps[0]);
        float u = -1;
        EXPECT_EQ(Layers::calcularU(c.mats, c.esps, g.dameMateriales(), u), c.hay);
        if (c.hay) {
            EXPECT_NEAR(u, c.u, 1e-5);
        }
    }
}
