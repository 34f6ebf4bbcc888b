// Short-form readers: glazings by glass code through the glass-code index and the glass
// library of the LIB folder, materials and closures from fixed-column library entries.
#include "EntornoLibreria.h"

class FormatoCortoTest : public EntornoLibreria {
protected:
    void SetUp() override {
        EntornoLibreria::SetUp();
        for (const char* c : {"VELMLib.dat", "Vastron.Dat"})
            std::filesystem::copy_file(dato(std::string("corto/") + c), raiz + "Lib/" + c);
    }
    // A glazing after reading the short record "TYPE = <tipo> GLASS-TYPE-CODE = <codigo>".
    static void leerVidrio(Acristalamiento& a, const std::string& tipo, const std::string& codigo) {
        LeerBDL lector = LeerBDL::desdeTexto("\"A\" = GLASS-TYPE\n TYPE = " + tipo +
                                             "\n GLASS-TYPE-CODE = " + codigo + "\n ..\n");
        a.leerFormatoCorto(&lector);
    }
};

TEST_F(FormatoCortoTest, AcristalamientoPorCodigoDeVidrio) {
    // Films are kept with two decimals: 17.004 counts as 17.
    const double doble = 1.0 / (1.0 / 2.8 - 1.0 / 23.0 - 1.0 / 8.0);
    const double simple = 1.0 / (1.0 / 5.8 - 1.0 / 23.0 - 1.0 / 8.3);
    struct Caso {
        const char* tipo;
        const char* codigo;
        double g;
        double u;
        Estado estadoG;
        const char* textoCodigo;
    };
    const Caso casos[] = {
        {"GLASS-TYPE-CODE", "2000", 0.8 * 0.85, doble, clBlue, "2000.00"},
        {"GLASS-TYPE-CODE", "1000", 0.85, simple, clBlue, "1000.00"},
        // Listed nowhere: only type and code change.
        {"GLASS-TYPE-CODE", "4000", -1, 5.6, clGreen, "4000.00"},
        // Another type word: nothing past the type is read.
        {"SHADING-COEF", "2000", -1, 5.6, clGreen, "-1.00"},
        // Its entry in the glass library is over-long: the glazing keeps its values.
        {"GLASS-TYPE-CODE", "3000", -1, 5.6, clGreen, "3000.00"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.tipo) + " " + c.codigo);
        Acristalamiento a("A");
        leerVidrio(a, c.tipo, c.codigo);
        float g = 0, u = 0;
        Estado e = 0;
        std::string t;
        a.dameReal("Factor solar", g);
        a.dameReal("Conductancia", u);
        a.dameEstado("Factor solar", e);
        EXPECT_NEAR(g, c.g, 1e-6);
        EXPECT_NEAR(u, c.u, 1e-5 * c.u);
        EXPECT_EQ(e, c.estadoG);
        a.dameTexto("Tipo", t);
        EXPECT_EQ(t, c.tipo);
        a.dameTexto("Glass tipo", t);
        EXPECT_EQ(t, c.textoCodigo);
    }
}

TEST_F(FormatoCortoTest, SinIndiceDeVidriosNoCambiaNada) {
    std::filesystem::remove(raiz + "Lib/VELMLib.dat");
    Acristalamiento a("A");
    leerVidrio(a, "GLASS-TYPE-CODE", "2000");
    float g = 0;
    a.dameReal("Factor solar", g);
    EXPECT_FLOAT_EQ(g, -1);
    std::filesystem::copy_file(dato("corto/VELMLib.dat"), raiz + "Lib/VELMLib.dat");
    std::filesystem::remove(raiz + "Lib/Vastron.Dat");
    // The index lists the code but the library is missing: every keyword is missing,
    // so the value read is the default times 0.85 and U stays.
    Acristalamiento b("B");
    leerVidrio(b, "GLASS-TYPE-CODE", "2000");
    float u = 0;
    b.dameReal("Conductancia", u);
    EXPECT_FLOAT_EQ(u, 5.6f);
}

TEST_F(FormatoCortoTest, MaterialesDeEntradasDeLibreria) {
    struct Caso {
        const char* entrada;
        const char* tipologia;
        const char* nombreCompleto;
        const char* grupo;
        const char* propiedad;
        float valor;
    };
    const Caso casos[] = {
        {"LADRILLO", "PROPIEDADES", "Ladrillo perforado", "Fabricas", "Conductividad", 0.35f},
        {"LADRILLO", "PROPIEDADES", "Ladrillo perforado", "Fabricas", "Espesor", 0.115f},
        {"LADRILLO", "PROPIEDADES", "Ladrillo perforado", "Fabricas", "Densidad", 1020},
        {"LADRILLO", "PROPIEDADES", "Ladrillo perforado", "Fabricas", "Calor especifico", 1000},
        {"LADRILLO", "PROPIEDADES", "Ladrillo perforado", "Fabricas", "Vapor P", 10},
        {"CAMARA", "RESISTENCIA", "Camara de aire", "Otro", "Resistencia", 0.17f},
        {"CAMARA", "RESISTENCIA", "Camara de aire", "Otro", "Vapor R", 0.05f},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.entrada) + " " + c.propiedad);
        LeerBDL entrada = LeerBDL::entradaLibreria(dato("corto/entradas.lib"), "MATERIAL", "*", c.entrada);
        ASSERT_TRUE(entrada.tieneTexto());
        Material m(c.entrada);
        m.leerFormatoCorto(&entrada);
        std::string t;
        float v = 0;
        Estado e = 0;
        m.dameTexto("Tipologia", t);
        EXPECT_EQ(t, c.tipologia);
        m.dameTexto("Nombre completo", t);
        EXPECT_EQ(t, c.nombreCompleto);
        EXPECT_EQ(m.dameGrupo(), c.grupo);
        m.dameReal(c.propiedad, v);
        m.dameEstado(c.propiedad, e);
        EXPECT_FLOAT_EQ(v, c.valor);
        EXPECT_EQ(e, clBlue);
    }
}

TEST_F(FormatoCortoTest, CerramientoDeEntradaDeLibreria) {
    LeerBDL entrada = LeerBDL::entradaLibreria(dato("corto/entradas.lib"), "LAYERS", "*", "FACHADA");
    ASSERT_TRUE(entrada.tieneTexto());
    Layers c("FACHADA");
    c.leerFormatoCortoCapas(&entrada);
    ListaTextos materiales, espesores;
    c.dameLista("Materiales", materiales);
    c.dameLista("Espesores", espesores);
    EXPECT_EQ(materiales, (ListaTextos{"LADRILLO", "CAMARA", "YESO"}));
    // One thickness per material; a missing one is 0.
    EXPECT_EQ(espesores, (ListaTextos{"0.1150", "0.0400", "0.0000"}));
    float ifr = 0;
    Estado e = 0;
    c.dameReal("Ifr", ifr);
    c.dameEstado("Ifr", e);
    EXPECT_FLOAT_EQ(ifr, 0.5f);
    EXPECT_EQ(e, clBlue);
    int n = 0;
    c.dameEntero("Numero materiales", n);
    EXPECT_EQ(n, 3);
}
