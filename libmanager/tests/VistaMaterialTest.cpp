// The material editor's page texts and accept.
#include "EntornoGestor.h"

#include "libmanager/VistaMaterial.h"

class VistaMaterialTest : public EntornoGestor {};

TEST_F(VistaMaterialTest, MostrarSegunTipologia) {
    GestorBD g("nombre", 3);
    g.cargar(escribirUsuario("u.bdc"));
    const DatosMaterial a = VistaMaterial::mostrar(*static_cast<Material*>(g.buscar(13, "A")));
    EXPECT_EQ(a.tipologia, "PROPIEDADES");
    EXPECT_EQ(a.conductividad, "0.500");
    EXPECT_EQ(a.resistencia, "0.000");
    EXPECT_TRUE(a.editable);
    const DatosMaterial r = VistaMaterial::mostrar(*static_cast<Material*>(g.buscar(13, "R")));
    EXPECT_EQ(r.tipologia, "RESISTENCIA");
    EXPECT_EQ(r.resistencia, "0.180");
    EXPECT_EQ(r.espesor, "0.000");
    EXPECT_EQ(r.grupo, "Camaras");
}

// The typed name: a valid free one is taken, an invalid or taken one is not (the values
// are stored all the same), an empty box keeps the name.
TEST_F(VistaMaterialTest, AceptarNombre) {
    struct Caso { const char* nombre; bool aceptado; const char* queda; };
    const Caso casos[] = {{"Ladrillo", true, "Ladrillo"}, {"mal\"nombre", false, "A"}, {"R", false, "A"},
                          {"", true, "A"}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        GestorBD g("nombre", 3);
        g.cargar(escribirUsuario("u.bdc"));
        auto* m = static_cast<Material*>(g.buscar(13, "A"));
        DatosMaterial d = VistaMaterial::mostrar(*m);
        d.nombre = c.nombre;
        d.conductividad = "0.7";
        d.imagen = "C:\\Imagenes\\Materiales/ladrillo.jpg";
        std::string motivo;
        EXPECT_EQ(VistaMaterial::aceptar(*m, d, "Nuevo", motivo), c.aceptado);
        EXPECT_EQ(m->dameNombre(), c.queda);
        EXPECT_EQ(motivo.empty(), c.aceptado);
        float k = 0;
        m->dameReal("Conductividad", k);
        EXPECT_FLOAT_EQ(k, 0.7f);
        EXPECT_EQ(m->dameGrupo(), "Nuevo");
        std::string imagen;
        m->dameTexto("Imagen", imagen);
        EXPECT_EQ(imagen, "ladrillo.jpg");
    }
}
