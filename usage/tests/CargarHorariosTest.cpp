// The schedule editor's load dialogs: an annual schedule of HAnual.bin copied into the
// project, and a day-schedule profile of HDiario.bin loaded into a slot.
#include "EntornoUso.h"

#include "usage/HorarioAnual.h"
#include "usage/VistaCargarHA.h"
#include "usage/VistaCargarHD.h"
#include "usage/VistaHorarios.h"

// The load dialog lists the user library's schedules of one type. Accepting a name copies that
// schedule into the project library, dameInstancia(3), which is a separate object from
// dameInstanciaUsuario(). The test follows one schedule, Consigna, through listing, copying and a
// refused second copy.
TEST_F(EntornoUso, CargarHorarioAnualAlProyecto) {
    // The bytes are kept so that the last check can show that neither the copy nor the refusals
    // rewrote the user's file.
    const std::string anual = leerBytes(datos("HAnual.bin"));
    escribirBytes(rutaLIB("HAnual.bin"), anual);
    struct Caso { const char* tipo; ListaTextos nombres; };
    const Caso casos[] = {
        {"FRACCI\xD3N", {"Oficina central"}},
        {"TEMPERATURA", {"Consigna"}},
        {"ON/OFF", {}},
        {"FRACCION", {}},   // types compare exactly
    };
    // The group, Internas here, does not filter the list: Consigna is offered under it and also
    // under Temperaturas below.
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.tipo);
        VistaCargarHA v(c.tipo, "Internas");
        EXPECT_EQ(v.actualizarFormulario(), c.nombres);
        EXPECT_EQ(v.actualizarFormulario(), c.nombres);   // a second listing reads no duplicates
    }
    VistaCargarHA v("TEMPERATURA", "Temperaturas");
    v.actualizarFormulario();
    ASSERT_TRUE(v.aceptar("Consigna"));
    EXPECT_EQ(v.dameNombreElegido(), "Consigna");
    HorarioAnual* h = bdHorariosAnuales::dameInstancia(3)->buscarHorario("Consigna");
    ASSERT_NE(h, nullptr);
    HorarioAnual* origen = bdHorariosAnuales::dameInstanciaUsuario()->buscarHorario("Consigna");
    EXPECT_EQ(h->dameNombreHueco(0), "Invierno");
    // The copy is compared with its source in the user library, so hourly values and day map must
    // both come across whole.
    EXPECT_EQ(h->dameValoresHueco(0), origen->dameValoresHueco(0));
    EXPECT_EQ(h->dameMapa(), origen->dameMapa());
    std::string tipo, grupo;
    h->dameTexto("Tipo", tipo);
    h->dameTexto("Grupo", grupo);
    EXPECT_EQ(tipo, "TEMPERATURA");
    // The group expected is the one passed to the dialog's constructor.
    EXPECT_EQ(grupo, "Temperaturas");
    ListaTextos deGrupo;
    bdHorariosAnuales::dameInstancia(3)->listarNombresPorClave(deGrupo, "Temperaturas");
    EXPECT_EQ(deGrupo, ListaTextos{"Consigna"});

    // The same name again: refused with its message, nothing chosen, nothing written.
    VistaCargarHA otra("TEMPERATURA", "Temperaturas");
    otra.actualizarFormulario();
    EXPECT_FALSE(otra.aceptar("Consigna"));
    EXPECT_EQ(otra.dameNombreElegido(), "");
    EXPECT_EQ(ui.ultimoMensaje().texto, "EL horario elegido ya existe en la base de datos de horarios.");
    EXPECT_EQ(ui.ultimoMensaje().titulo, "Informaci\xF3n");
    // An unknown name is refused as well, by the return value.
    EXPECT_FALSE(otra.aceptar("No existe"));
    EXPECT_EQ(leerBytes(rutaLIB("HAnual.bin")), anual);
}

TEST_F(EntornoUso, CargarPerfilEnUnaRanura) {
    const std::string diario = leerBytes(datos("HDiario.bin"));
    escribirBytes(rutaLIB("HDiario.bin"), diario);
    VistaHorarios editor;
    // The new schedule goes into the project library under the returned name, which is how it is
    // found again below.
    const std::string nombre = editor.nuevoHorario(1);   // "Temperaturas"
    EXPECT_EQ(editor.dameTipoEditado(), "TEMPERATURA");
    std::array<float, 24> valores{};
    {
        VistaCargarHD v(editor.dameTipoEditado());
        EXPECT_EQ(v.dameNombres(), ListaTextos{"Noche"});
        ASSERT_TRUE(v.dameValores("Noche", valores));
        // The failed request must leave the array alone, since the values of Noche are checked in
        // it afterwards.
        EXPECT_FALSE(v.dameValores("Otro", valores));
    }
    EXPECT_EQ(valores[0], 17.5f);
    EXPECT_EQ(valores[7], 21.0f);
    // Slots are numbered from 1 here, so slot 3 is index 2 in dameNombreHueco, dameValoresHueco
    // and dameValoresRanura. In dameNombresRanuras the same slot is index 3, so that list runs one
    // entry ahead.
    editor.cargarPerfil(3, "Noche", valores);
    HorarioAnual* h = bdHorariosAnuales::dameInstancia(3)->buscarHorario(nombre);
    EXPECT_EQ(h->dameNombreHueco(2), "Noche");
    EXPECT_EQ(h->dameValoresHueco(2), valores);
    EXPECT_EQ(editor.dameValoresRanura(2), valores);
    EXPECT_EQ(editor.dameNombresRanuras()[3], "Noche");
    EXPECT_EQ(leerBytes(rutaLIB("HDiario.bin")), diario);

    struct Eje { const char* tipo; std::array<float, 3> eje; };
    for (const Eje& e : {Eje{"FRACCI\xD3N", {100, 0, 20}}, Eje{"TEMPERATURA", {35, 0, 7}}, Eje{"ON/OFF", {1, 0, 1}}}) {
        SCOPED_TRACE(e.tipo);
        EXPECT_EQ(VistaCargarHD::ejeValores(e.tipo), e.eje);
        VistaCargarHD v(e.tipo);
        // The test data has one profile for each of the first two types and none for ON/OFF, so an
        // empty list is a normal result.
        EXPECT_EQ(v.dameNombres().size(), std::string(e.tipo) == "ON/OFF" ? 0u : 1u);
    }
}
