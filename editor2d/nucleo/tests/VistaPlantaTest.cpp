// The new-floor dialog's rules: the lists it is given, the level that follows the
// previous floor, and what "AceptarCosas" its choices leave on the floor.
#include <gtest/gtest.h>

#include "editor2d/nucleo/EditorPlano.h"
#include "editor2d/nucleo/VistaPlanta.h"
#include "editor2d/nucleo/tests/EntornoDialogos.h"
#include "model/Planta.h"

namespace {

using prueba::EjemploDialogos;
using prueba::FormularioMemoria;

// Runs the dialog's view against an in-memory form, so no window is opened. Each test loads the
// example project, hands the lists built by "listasNuevaPlanta" to the view, and lets
// "rellenarFormulario" fill the form before any choice is changed. Choices are set on the form
// first, then the matching view method is called by hand. Results are read back from the form
// while the dialog is open, and from the floor once "Aceptar" or "Cancelar" has run.
TEST(VistaPlanta, ListasDeUnaPlantaNueva) {
    EjemploDialogos ejemplo;
    ASSERT_TRUE(ejemplo.leido);
    // The example's P01: level 0, spaces 2.7 m high (its top), then "Ninguna".
    VistaPlanta::Listas l = VistaPlanta::listasNuevaPlanta({"P01", "Planta_101"}, "P01", "Planta_101");
    EXPECT_EQ(l.anteriores, (ListaTextos{"P01", "Ninguna"}));
    EXPECT_EQ(l.seleccionAnterior, 0);
    // Stops the test here if the size is wrong, because the next lines index both entries.
    ASSERT_EQ(l.cotas.size(), 2u);
    // The levels run parallel to "anteriores": entry 0 is the top of P01, 0 + 2.7 = 2.7, and entry
    // 1 belongs to "Ninguna". The first is compared as a number with a tolerance, so its count of
    // decimals is free.
    EXPECT_NEAR(std::stod(l.cotas[0]), 2.7, 1e-5);
    EXPECT_EQ(l.cotas[1], "0.000");
    EXPECT_EQ(l.iguales, (ListaTextos{"P01", "Ninguna"}));
    EXPECT_EQ(l.seleccionIgual, 0);
    // A building without floors: only "Ninguna", selected.
    l = VistaPlanta::listasNuevaPlanta({"Planta_101"}, "", "Planta_101");
    EXPECT_EQ(l.anteriores, (ListaTextos{"Ninguna"}));
    EXPECT_EQ(l.seleccionAnterior, 0);
    EXPECT_EQ(l.cotas, (ListaTextos{"0.000"}));
    EXPECT_EQ(l.seleccionIgual, 0);
}

TEST(VistaPlanta, LaCotaSigueALaPlantaAnterior) {
    EjemploDialogos ejemplo;
    ASSERT_TRUE(ejemplo.leido);
    EditorPlano editor;
    editor.activar();
    Planta* p = editor.damePlanta("P01");
    FormularioMemoria f;
    VistaPlanta v(*p, f, VistaPlanta::listasNuevaPlanta({"P01"}, "P01", ""));
    v.rellenarFormulario();
    EXPECT_EQ(f.dameTexto("edtNombre"), "P01");
    EXPECT_EQ(f.dameTexto("edtCota"), "2.70");
    EXPECT_TRUE(f.estaMarcado("cbEspIgualPlanta"));
    EXPECT_FALSE(f.estaMarcado("cbEspacio"));
    f.elegir("cbPlantaAnterior", "Ninguna");
    v.cambiarPlantaAnterior();
    EXPECT_EQ(f.dameTexto("edtCota"), "0.00");
    // With nothing selected there is no level to follow, so the box has to keep the "0.00" it
    // already shows.
    f.seleccionar("cbPlantaAnterior", -1);
    v.cambiarPlantaAnterior();
    EXPECT_EQ(f.dameTexto("edtCota"), "0.00");
    // The two take-over boxes exclude each other.
    f.marcar("cbEspacio", true);
    v.pulsarEspacio();
    EXPECT_FALSE(f.estaMarcado("cbEspIgualPlanta"));
    f.marcar("cbEspIgualPlanta", true);
    v.pulsarEspIgualPlanta();
    EXPECT_FALSE(f.estaMarcado("cbEspacio"));
}

TEST(VistaPlanta, AceptarCosasPorLasElecciones) {
    EjemploDialogos ejemplo;
    ASSERT_TRUE(ejemplo.leido);
    // "igual" is the floor to be equal to and "codigo" the expected "AceptarCosas". With P01,
    // "espacios" wins over "unEspacio": both marked give 2, the same as "espacios" alone. With
    // "Ninguna", "espacios" has no floor to take from and is refused.
    struct Caso { const char* igual; bool espacios; bool unEspacio; int codigo; bool cierra; };
    const Caso casos[] = {
        {"P01", false, false, 1, true},  {"P01", false, true, 3, true},     {"P01", true, false, 2, true},
        {"P01", true, true, 2, true},    {"Ninguna", false, false, 0, true}, {"Ninguna", false, true, 4, true},
        {"Ninguna", true, false, -1, false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(testing::Message() << c.igual << " " << c.espacios << " " << c.unEspacio);
        EditorPlano editor;
        editor.activar();
        const std::string nueva = editor.crearPlanta(nullptr);
        Planta* p = editor.damePlanta(nueva);
        // A value that no accepted choice produces, so the refused row can show that the code was
        // left alone.
        p->ponEntero("AceptarCosas", -1);
        FormularioMemoria f;
        // The editor's names already include the new floor; passing it as the third argument keeps
        // it out of its own lists.
        VistaPlanta v(*p, f, VistaPlanta::listasNuevaPlanta(editor.nombresPlantas(), "P01", nueva));
        v.rellenarFormulario();
        f.teclear("edMultiplicador", "2");
        f.elegir("cbPlanta", c.igual);
        // The boxes are set without calling their click methods, which would clear one another.
        // That is how the row with both marked reaches "pulsarAceptar".
        f.marcar("cbEspacio", c.espacios);
        f.marcar("cbEspIgualPlanta", c.unEspacio);
        ejemplo.guion.vaciar();
        EXPECT_EQ(v.pulsarAceptar(), c.cierra);
        EXPECT_EQ(f.cierres, c.cierra ? 1 : 0);
        int codigo = 0;
        p->dameEntero("AceptarCosas", codigo);
        EXPECT_EQ(codigo, c.codigo);
        std::string anterior;
        p->dameTexto("PlantaAnterior", anterior);
        EXPECT_EQ(anterior, "P01");   // written before any refusal
        float z = 0;
        p->dameReal("Z", z);
        EXPECT_NEAR(z, 2.7f, 1e-5);
        if (!c.cierra) {
            ASSERT_EQ(ejemplo.guion.numeroMensajes(), 1u);
            EXPECT_EQ(ejemplo.guion.ultimoMensaje().texto,
                      "Debe seleccionar la planta a la que es igual la que vamos a crear");
            EXPECT_EQ(ejemplo.guion.ultimoMensaje().titulo, "Error");
        }
    }
}

TEST(VistaPlanta, CancelarNoEscribeNada) {
    EjemploDialogos ejemplo;
    ASSERT_TRUE(ejemplo.leido);
    EditorPlano editor;
    editor.activar();
    Planta* p = editor.damePlanta("P01");
    FormularioMemoria f;
    VistaPlanta v(*p, f, VistaPlanta::listasNuevaPlanta({"P01"}, "P01", ""));
    v.rellenarFormulario();
    f.teclear("edtCota", "9");
    v.pulsarCancelar();
    EXPECT_TRUE(v.cancelado);
    // Starts away from the expected 0, so a read that wrote nothing could not pass.
    float z = 1;
    p->dameReal("Z", z);
    EXPECT_FLOAT_EQ(z, 0.0f);
}

}  // namespace
