// The interior, ground-contact and Trombe wall dialogs: what each writes on "Aceptar",
// that "Cancelar" writes nothing, and the refused air flow.

#include "EntornoDialogos.h"

#include "common/Cambios.h"
#include "common/Idioma.h"
#include "editor2d/nucleo/VistasParedes.h"
#include "library/Acristalamiento.h"
#include "library/Layers.h"
#include "model/ParedContactoTerreno.h"
#include "model/ParedInterior.h"
#include "model/ParedTrombe.h"

using prueba::EjemploDialogos;
using prueba::FormularioMemoria;

namespace {

// Drives three wall dialogs over in-memory forms and compares each wall's written record before
// and after a button. The view is shown first, then the choices are set in the form, and
// "pulsarAceptar" or "pulsarCancelar" decides whether they reach the wall. Messages, language and
// change counter are shared, so tests clear or restore them where a later check depends on it. The
// helper here gives the first library closure with another name, so that choosing it alters the
// record; if there is no other, it returns the name it was given.
std::string otroCerramiento(const std::string& actual) {
    ListaTextos nombres;
    dameBdCerramientos(3)->listarNombres(nombres);
    for (const auto& n : nombres)
        if (n != actual) return n;
    return actual;
}

}  // namespace

TEST(VistaParedInterior, AceptarYCancelar) {
    struct Caso {
        const char* nombre;
        const char* tipo;
        bool aceptar;
    };
    // Both rows make the same choices, so only the button can account for a different record.
    const Caso casos[] = {{"estandar aceptado", "ESTANDAR", true}, {"cancelado", "ESTANDAR", false}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        EjemploDialogos ejemplo;
        auto* pared = ejemplo.buscar<ParedInterior>("P01_E01_PE002");
        ASSERT_NE(pared, nullptr);
        const std::string antes = prueba::registro(*pared);
        FormularioMemoria f;
        VistaParedInterior vista(*pared, f);
        vista.mostrar();
        EXPECT_EQ(f.controles["cbTipoParamento"].elementos, (ListaTextos{"ADIABATICO", "ESTANDAR"}));
        // Starts from the closure the dialog shows, so the choice is a real change as long as the
        // library has a second name.
        const std::string cerramiento = otroCerramiento(f.dameTexto("cbCerramiento"));
        f.elegir("cbCerramiento", cerramiento);
        f.elegir("cbTipoParamento", c.tipo);
        c.aceptar ? vista.pulsarAceptar() : vista.pulsarCancelar();
        // Either button closes the form, and exactly once.
        EXPECT_EQ(f.cierres, 1);
        const std::string despues = prueba::registro(*pared);
        if (!c.aceptar) {
            EXPECT_EQ(despues, antes);
            continue;
        }
        // The quotes are part of the search, so a longer name that merely contains this one does
        // not match.
        EXPECT_NE(despues.find("\"" + cerramiento + "\""), std::string::npos) << despues;
        std::string tipo;
        pared->dameTexto("TipoParamento", tipo);
        EXPECT_EQ(tipo, c.tipo);
    }
}

TEST(VistaParedInterior, UnTipoFueraDeLaListaNoSeSelecciona) {
    EjemploDialogos ejemplo;
    auto* pared = ejemplo.buscar<ParedInterior>("P01_E01_PE002");
    ASSERT_NE(pared, nullptr);
    // Stored before the view is shown, and absent from the two choices offered. The list must then
    // show no selection (-1) instead of falling back to an item the wall does not have.
    pared->ponTexto("TipoParamento", "MEDIANERA");
    FormularioMemoria f;
    VistaParedInterior vista(*pared, f);
    vista.mostrar();
    EXPECT_EQ(f.dameSeleccion("cbTipoParamento"), -1);
}

TEST(VistaParedContactoTerreno, SoloEscribeLaConstruccion) {
    // Language 1 has its own picture and title. Language 2 gets the title of language 0 and no
    // picture name, so the picture is expected to be empty.
    struct Caso {
        signed char idioma;
        const char* imagen;   // "" the form's own
        const char* titulo;
    };
    const Caso casos[] = {{0, "solEnt1.jpg", "Pared en contacto terreno"},
                          {1, "solEntIngles.jpg", "Underground floor"},
                          {2, "", "Pared en contacto terreno"}};
    for (const auto& c : casos) {
        SCOPED_TRACE(static_cast<int>(c.idioma));
        EjemploDialogos ejemplo;
        // Has to be set before "mostrar", which puts the title and picture for the current
        // language. It is program-wide, so the end of the loop sets it back to 0.
        dameIdioma()->ponCodigoIdioma(c.idioma);
        auto* pared = ejemplo.buscar<ParedContactoTerreno>("P01_E01_Solera");
        ASSERT_NE(pared, nullptr);
        const std::string antes = prueba::registro(*pared);
        FormularioMemoria f;
        VistaParedContactoTerreno vista(*pared, f);
        vista.mostrar();
        EXPECT_EQ(f.dameTexto("caption"), c.titulo);
        const std::string& imagen = f.controles["imgTipo"].imagen;
        if (*c.imagen) {
            EXPECT_NE(imagen.find(c.imagen), std::string::npos) << imagen;
        } else {
            EXPECT_TRUE(imagen.empty());
        }
        std::string profundidad;
        pared->dameTexto("Profundidad", profundidad);
        // The box shows the stored depth with two decimals, so the stored text is put through the
        // same format before comparing.
        EXPECT_EQ(f.dameTexto("edProfundidad"), formatearNumero(profundidad, "%.2f"));
        const std::string cerramiento = otroCerramiento(f.dameTexto("cbCerramiento"));
        f.elegir("cbCerramiento", cerramiento);
        f.teclear("edProfundidad", "7");   // shown only
        vista.pulsarAceptar();
        std::string anterior;
        // Despite its name, the variable holds the closure after "Aceptar". The key carries the
        // accented letter as a single Latin-1 byte and must match byte for byte.
        pared->dameTexto("Construcci\xF3n", anterior);
        EXPECT_EQ(anterior, cerramiento);
        EXPECT_EQ(f.cierres, 1);
        EXPECT_EQ(dameCambios().dameCambio("Cambios"), 1);
        std::string nuevaProfundidad;
        pared->dameTexto("Profundidad", nuevaProfundidad);
        // The 7 typed above must not reach the wall: of the two edits, just the closure is stored.
        EXPECT_EQ(nuevaProfundidad, profundidad);
        // Puts the language back for the next row and for the tests that follow.
        dameIdioma()->ponCodigoIdioma(0);
    }
}

TEST(VistaParedTrombe, AceptarRechazarYCancelar) {
    // "aceptar" is the button pressed and "rechazado" the outcome. A refused row presses "Aceptar"
    // and must still leave the record unchanged.
    struct Caso {
        const char* nombre;
        const char* caudal;
        bool aceptar;
        bool rechazado;
        const char* mensaje;
    };
    const Caso casos[] = {
        {"aceptado", "150", true, false, ""},
        // Out of range or no number: refused before anything is written.
        {"caudal por encima del maximo", "20000", true, true,
         "Caudal aire: 20000 est\xE1 fuera del intervalo de 0 a 10000"},
        {"caudal vacio", "", true, true, "Caudal aire: \"\" no es un n\xFAmero"},
        {"caudal que no es numero", "abc", true, true, "Caudal aire: \"abc\" no es un n\xFAmero"},
        {"cancelado", "150", false, false, ""},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        EjemploDialogos ejemplo;
        ParedTrombe pared("TROMBE1");
        // Writing the record can itself raise a message, which is why the messages are cleared
        // after this line and not before it.
        const std::string antes = prueba::registro(pared);
        ejemplo.guion.vaciar();   // the record names a closure the library lacks
        FormularioMemoria f;
        VistaParedTrombe vista(pared, f);
        vista.mostrar();
        EXPECT_EQ(f.dameTexto("caption"), "Pared trombe ");
        f.elegir("cbTipo", "FUERA-FUERA");
        // Called by hand after the type is chosen, since the picture is brought up to date here.
        vista.prepararFormulario();
        EXPECT_NE(f.controles["imgTipo"].imagen.find("fue-fue.jpg"), std::string::npos);
        // The project's glazing list, as read from the example, is offered.
        ASSERT_EQ(f.controles["cbAcristalamiento"].elementos, ListaTextos{"Doble 4-12-4"});
        f.elegir("cbAcristalamiento", "Doble 4-12-4");
        f.teclear("edCaudalAire", c.caudal);
        c.aceptar ? vista.pulsarAceptar() : vista.pulsarCancelar();
        // Counted before the record is written again, because that writing may add a message that
        // is not the dialog's.
        const std::size_t mensajes = ejemplo.guion.numeroMensajes();
        const std::string despues = prueba::registro(pared);
        if (!c.aceptar) {
            EXPECT_EQ(despues, antes);
            continue;
        }
        EXPECT_EQ(f.cierres, c.rechazado ? 0 : 1);
        if (c.rechazado) {
            EXPECT_EQ(despues, antes);
            // The refused text stays in the box to be corrected, even when it is empty.
            EXPECT_EQ(f.dameTexto("edCaudalAire"), c.caudal);
            EXPECT_EQ(f.dameColor("edCaudalAire"), clRed);
        } else {
            std::string tipo;
            pared.dameTexto("Tipo trombe", tipo);
            EXPECT_EQ(tipo, "FUERA-FUERA");
            // The run of spaces belongs to the record's column layout, so this checks the padding
            // as well as the number.
            EXPECT_NE(despues.find("AIR-FLOW-RATE =            150"), std::string::npos) << despues;
            EXPECT_NE(despues.find("\"Doble 4-12-4\""), std::string::npos) << despues;
        }
        if (*c.mensaje) {
            // The total may have grown with the second writing of the record, hence "at least one"
            // here and exactly one in the count saved earlier. The dialog's own message is the
            // first in the list.
            ASSERT_GE(ejemplo.guion.numeroMensajes(), 1u);
            EXPECT_EQ(mensajes, 1u);
            EXPECT_EQ(ejemplo.guion.dameMensajes().front().texto, c.mensaje);
            EXPECT_EQ(ejemplo.guion.dameMensajes().front().titulo, "Error");
        } else {
            EXPECT_EQ(mensajes, 0u);
        }
    }
}
