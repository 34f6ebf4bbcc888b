/*
 * Checks which message port is in force as ports are installed and removed, what the console port
 * writes and answers, and how the scripted port records messages and plays back queued answers.
 * The port in force is shared by the whole process, so a test that puts one in takes it out again,
 * by leaving a scope or by ponPuertoUI(nullptr). Texts go in as Windows-1252 bytes, and the
 * console's output is compared as UTF-8.
 */
#include "platform/PuertoUI.h"
#include "platform/PuertoUIConsola.h"
#include "platform/PuertoUIGuion.h"
#include "platform/PuertoUIInstalado.h"

#include <gtest/gtest.h>

#include <cstdio>

namespace {

// The rewind is needed because the port has left the position at the end of what it wrote, and C
// asks for a repositioning between writing and reading one stream. The character is kept in an int
// so that a 0xFF byte is not taken for EOF.
std::string contenido(std::FILE* f) {
    std::string texto;
    std::rewind(f);
    for (int c; (c = std::fgetc(f)) != EOF;) texto += static_cast<char>(c);
    return texto;
}

}  // namespace

TEST(PuertoUI, InstalarYRestaurar) {
    PuertoUI& porDefecto = damePuertoUI();
    // With nothing installed damePuertoUI() still gives a usable console port, while
    // damePuertoUIInstalado() gives null; only the second call tells the two states apart.
    EXPECT_NE(dynamic_cast<PuertoUIConsola*>(&porDefecto), nullptr);
    EXPECT_EQ(damePuertoUIInstalado(), nullptr);

    // Declared outside the blocks so that both ports outlive their installers and can still be
    // asked for their counts afterwards.
    PuertoUIGuion a, b;
    {
        PuertoUIInstalado instalaA(a);
        EXPECT_EQ(&damePuertoUI(), &a);
        {
            PuertoUIInstalado instalaB(b);
            damePuertoUI().mostrar("dentro", "Error", PuertoUI::Icono::error);
        }
        // The end of the inner block brings back the port that was in force before it, a, and not
        // the default.
        EXPECT_EQ(&damePuertoUI(), &a);
    }
    EXPECT_EQ(&damePuertoUI(), &porDefecto);
    // The message shown in the inner block went to b alone: an installed port hides the outer one
    // and passes nothing on to it.
    EXPECT_EQ(a.numeroMensajes(), 0u);
    EXPECT_EQ(b.numeroMensajes(), 1u);
}

// The port set by hand is in force until it is taken away; then the default is back.
TEST(PuertoUI, PonerYQuitarAMano) {
    PuertoUI& porDefecto = damePuertoUI();
    PuertoUIGuion a;
    ponPuertoUI(&a);
    EXPECT_EQ(&damePuertoUI(), &a);
    // The port in force is the local object itself, not a copy, so it must be taken out before a
    // is destroyed.
    ponPuertoUI(nullptr);
    EXPECT_EQ(&damePuertoUI(), &porDefecto);
}

// Standard error gets "caption: text" in UTF-8; questions get the default answer.
TEST(PuertoUIConsola, EscribeYRespondePorDefecto) {
    std::FILE* f = std::tmpfile();
    ASSERT_NE(f, nullptr);
    PuertoUIConsola puerto(f);
    // The text brings its own line end and the expected output has just one, so the port does not
    // double it.
    puerto.mostrar("El fichero no existe\n", "Informaci\xF3n", PuertoUI::Icono::informacion);
    // Without a caption the ": " goes too, and the line starts with the text.
    puerto.mostrar("sin t\xEDtulo", "", PuertoUI::Icono::aviso);
    EXPECT_FALSE(puerto.preguntar("\xBF" "Guardar?", "Confirmaci\xF3n"));
    puerto.ponRespuestaPorDefecto(true);
    EXPECT_TRUE(puerto.preguntar("\xBF" "Guardar?", "Confirmaci\xF3n"));
    EXPECT_EQ(contenido(f),
              "Informaci\xC3\xB3n: El fichero no existe\n"
              "sin t\xC3\xADtulo\n"
              "Confirmaci\xC3\xB3n: \xC2\xBFGuardar? [No]\n"
              "Confirmaci\xC3\xB3n: \xC2\xBFGuardar? [S\xC3\xAD]\n");
    std::fclose(f);
}

TEST(PuertoUIGuion, RegistraYRespondeEnOrden) {
    PuertoUIGuion guion;
    // Answers leave the queue in the order they entered: P1 gets true and P2 false. The message
    // shown before them takes none.
    guion.encolarRespuesta(true);
    guion.encolarRespuesta(false);
    guion.mostrar("Aviso 1", "Error", PuertoUI::Icono::error);
    EXPECT_TRUE(guion.preguntar("P1", "Confirmaci\xF3n"));
    EXPECT_FALSE(guion.preguntar("P2", "Confirmaci\xF3n"));
    EXPECT_EQ(guion.respuestasPendientes(), 0u);
    EXPECT_EQ(guion.preguntasSinRespuesta(), 0u);

    struct Esperado { std::string texto, titulo; PuertoUI::Icono icono; bool pregunta, respuesta; };
    // The calls to preguntar() pass no icon; the port records Icono::pregunta for them. A plain
    // message keeps respuesta at false.
    const Esperado esperados[] = {
        {"Aviso 1", "Error", PuertoUI::Icono::error, false, false},
        {"P1", "Confirmaci\xF3n", PuertoUI::Icono::pregunta, true, true},
        {"P2", "Confirmaci\xF3n", PuertoUI::Icono::pregunta, true, false},
    };
    const auto mensajes = guion.dameMensajes();
    // Stops the test on a mismatch, because the loop below runs to the size of mensajes and would
    // read past the end of esperados if there were more messages.
    ASSERT_EQ(mensajes.size(), std::size(esperados));
    for (std::size_t i = 0; i < mensajes.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(mensajes[i].texto, esperados[i].texto);
        EXPECT_EQ(mensajes[i].titulo, esperados[i].titulo);
        EXPECT_EQ(mensajes[i].icono, esperados[i].icono);
        EXPECT_EQ(mensajes[i].pregunta, esperados[i].pregunta);
        EXPECT_EQ(mensajes[i].respuesta, esperados[i].respuesta);
        EXPECT_FALSE(mensajes[i].sinRespuesta);
    }
}

// A question the test did not expect is answered "no" and reported.
TEST(PuertoUIGuion, PreguntaSinRespuesta) {
    PuertoUIGuion guion;
    EXPECT_FALSE(guion.preguntar("\xBFSobrescribir?", "Confirmaci\xF3n"));
    EXPECT_EQ(guion.preguntasSinRespuesta(), 1u);
    EXPECT_TRUE(guion.ultimoMensaje().sinRespuesta);
    // Emptying drops the count of unanswered questions along with the messages, and
    // ultimoMensaje() then throws, having nothing to give.
    guion.vaciar();
    EXPECT_EQ(guion.preguntasSinRespuesta(), 0u);
    EXPECT_EQ(guion.numeroMensajes(), 0u);
    EXPECT_THROW(guion.ultimoMensaje(), std::logic_error);
}

// Yes/no/cancel questions: the scripted port answers from its own queue and cancels an
// unexpected one (nothing is lost); a port without the third button answers as a yes/no.
TEST(PuertoUIGuion, PreguntaConCancelar) {
    using R = PuertoUI::Respuesta;
    PuertoUIGuion guion;
    guion.encolarRespuesta(true);   // a yes/no answer is not taken by a three-way question
    for (R r : {R::no, R::cancelar, R::si}) guion.encolarRespuestaConCancelar(r);
    EXPECT_EQ(guion.preguntarConCancelar("\xBFGuardar?", "Confirmaci\xF3n"), R::no);
    EXPECT_EQ(guion.preguntarConCancelar("\xBFGuardar?", "Confirmaci\xF3n"), R::cancelar);
    EXPECT_EQ(guion.preguntarConCancelar("\xBFGuardar?", "Confirmaci\xF3n"), R::si);
    // A three-way answer also fills the yes/no field: si is recorded as respuesta true.
    EXPECT_TRUE(guion.ultimoMensaje().respuesta);
    EXPECT_EQ(guion.ultimoMensaje().respuestaTriple, R::si);
    // The three queued answers are used up, so this fourth question is cancelled and counted,
    // although a yes/no answer is still waiting.
    EXPECT_EQ(guion.preguntarConCancelar("\xBFOtra?", "Confirmaci\xF3n"), R::cancelar);
    EXPECT_EQ(guion.preguntasSinRespuesta(), 1u);
    EXPECT_TRUE(guion.preguntar("\xBFS\xED?", "Confirmaci\xF3n"));

    // The console turns its yes/no default into the three-way answer: true gives si and false
    // gives no.
    PuertoUIConsola consola(std::tmpfile());
    consola.ponRespuestaPorDefecto(true);
    EXPECT_EQ(consola.preguntarConCancelar("\xBFGuardar?", "Confirmaci\xF3n"), R::si);
    consola.ponRespuestaPorDefecto(false);
    EXPECT_EQ(consola.preguntarConCancelar("\xBFGuardar?", "Confirmaci\xF3n"), R::no);
}
