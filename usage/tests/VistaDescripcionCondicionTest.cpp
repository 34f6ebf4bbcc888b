// The description dialog's "Guardar": equipment parts over 100 % keep it open with the
// values stored, a new name makes a new description, a cancelled question changes nothing.
#include "EntornoUso.h"

#include "usage/DescripcionCondicion.h"
#include "usage/VistaDescripcionCondicion.h"

namespace {

// Starting parts of 1, 2 and 3 let the tests tell untouched values from stored ones: partes()
// gives "1.00", "2.00", "3.00" until something is saved.
DescripcionCondicion* nueva(const std::string& nombre, const char* tipo) {
    auto* l = bdDescripcionCondicion::dameInstancia();
    DescripcionCondicion* d = l->buscarDescripcion(l->crearHijo(nombre, DescripcionCondicion::codigo, 0));
    d->ponTexto("Tipo", tipo);
    d->ponTexto("Fracci\xF3n latente", "1");
    d->ponTexto("Fracci\xF3n convectivo", "2");
    d->ponTexto("Fracci\xF3n radiante", "3");
    return d;
}

// A temporary view formats the parts with two decimals, in the order latent, convective, radiant.
// The flag is true even for the Equipo descriptions read back here.
std::array<std::string, 3> partes(DescripcionCondicion* d) { return VistaDescripcionCondicion(d, true).dameFracciones(); }

// m starts at 0, so the answer is "not modified" if dameBooleano leaves it alone.
bool modificado(DescripcionCondicion* d) {
    unsigned char m = 0;
    d->dameBooleano("Modificado", m);
    return m != 0;
}

}  // namespace

TEST_F(EntornoUso, GuardarDescripcionSegunUnidades) {
    struct Caso { bool ocupacion; std::array<std::string, 3> textos; bool abierto; std::array<std::string, 3> guardado; };
    const Caso casos[] = {
        {false, {"20", "50", "40"}, true, {"20.00", "50.00", "40.00"}},   // 110 %: stored, stays open
        {true, {"20", "50", "40"}, false, {"20.00", "50.00", "40.00"}},   // W per person: no sum limit
        {false, {"10", "30", "60"}, false, {"10.00", "30.00", "60.00"}},
        {true, {"10", "300", "5"}, true, {"10.00", "0.00", "5.00"}},      // out of range: default, open
        {false, {"10", "x", "5"}, true, {"1.00", "2.00", "3.00"}},        // no number: nothing stored
    };
    int i = 0;
    for (const Caso& c : casos) {
        SCOPED_TRACE(i);
        // A fresh description per case, D0 to D4, keeps one case's parts and modified flag out of
        // the next.
        DescripcionCondicion* d = nueva("D" + std::to_string(i++), c.ocupacion ? "Ocupaci\xF3n" : "Equipo");
        VistaDescripcionCondicion v(d, c.ocupacion);
        EXPECT_EQ(v.aceptar(d->dameNombre(), c.textos), c.abierto);
        EXPECT_EQ(partes(d), c.guardado);
        // Only the row with "x" expects the initial "1.00", so that text stands for "nothing
        // stored" and the flag must be off; the other rows must set it.
        EXPECT_EQ(modificado(d), c.guardado[0] != "1.00");
    }
    float sensible = 0;
    // D0 is the first case: 50 + 40 = 90, with the latent 20 left out.
    bdDescripcionCondicion::dameInstancia()->buscarDescripcion("D0")->dameReal("Fracci\xF3n sensible", sensible);
    EXPECT_FLOAT_EQ(sensible, 90);   // convective + radiant
}

TEST_F(EntornoUso, GuardarDescripcionConOtroNombre) {
    DescripcionCondicion* vieja = nueva("Oficina", "Equipo");
    const std::array<std::string, 3> textos = {"5", "15", "25"};
    {   // A name no description bears: a new one; the one shown stays as it was.
        VistaDescripcionCondicion v(vieja, false);
        EXPECT_FALSE(v.seleccionarPorNombre("Taller"));
        EXPECT_FALSE(v.aceptar("Taller", textos));
        DescripcionCondicion* taller = bdDescripcionCondicion::dameInstancia()->buscarDescripcion("Taller");
        ASSERT_NE(taller, nullptr);
        EXPECT_EQ(v.dameDescripcion(), taller);
        EXPECT_EQ(partes(taller), (std::array<std::string, 3>{"5.00", "15.00", "25.00"}));
        EXPECT_EQ(partes(vieja), (std::array<std::string, 3>{"1.00", "2.00", "3.00"}));
    }
    struct Caso { PuertoUI::Respuesta r; const char* nombreFinal; bool viejaCambia; };
    // The order matters: cancelling must leave vieja as Oficina with its 1.00, and the next row
    // renames that same object to Almacen, the name the last block expects.
    const Caso casos[] = {
        {PuertoUI::Respuesta::cancelar, "Oficina", false},
        {PuertoUI::Respuesta::si, "Almacen", true},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombreFinal);
        ui.vaciar();
        // The question comes up inside aceptar, so its answer has to be queued first.
        ui.encolarRespuestaConCancelar(c.r);
        VistaDescripcionCondicion v(vieja, false);
        EXPECT_FALSE(v.aceptar("Almacen", textos));
        EXPECT_EQ(ui.numeroMensajes(), 1u);
        // The literal is split because D and e are hex digits and would be taken into the \xBF
        // escape.
        EXPECT_EQ(ui.ultimoMensaje().texto, "\xBF" "Desea modificar la descripci\xF3n (SI) o crear una nueva (NO)?\n");
        EXPECT_EQ(vieja->dameNombre(), c.nombreFinal);
        EXPECT_EQ(partes(vieja)[0], c.viejaCambia ? "5.00" : "1.00");
    }
    ui.vaciar();
    ui.encolarRespuestaConCancelar(PuertoUI::Respuesta::no);
    VistaDescripcionCondicion v(vieja, false);
    EXPECT_FALSE(v.aceptar("Almacen2", {"7", "8", "9"}));
    // Answering no moves the view to a new description that takes the 7, while vieja keeps its
    // name.
    EXPECT_NE(v.dameDescripcion(), vieja);
    EXPECT_EQ(vieja->dameNombre(), "Almacen");
    EXPECT_EQ(partes(v.dameDescripcion())[0], "7.00");
}
