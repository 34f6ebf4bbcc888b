// The space dialog over the example: kinds and conditions by edition and building type,
// what "Aceptar" writes, refusals, and "Cancelar" writing nothing.

#include "EntornoDialogos.h"

#include "common/Cambios.h"
#include "common/Version.h"
#include "editor2d/nucleo/VistaEspacio.h"
#include "model/Espacio.h"

using prueba::EjemploDialogos;
using prueba::FormularioMemoria;

// Each row starts from a new example and sets the edition and the building type before the view is
// built, so the lists and the visibility are worked out from them. For instance, edition 0 drops
// "No acondicionado" for "Residencial" but keeps it for "Terciario".
TEST(VistaEspacio, TiposYCondicionesPorEdicionYTipoDeEdificio) {
    struct Caso {
        unsigned char edicion;
        const char* tipoEdificio;
        ListaTextos tipos;
        bool soloResidencial;   // conditioned spaces offer "Residencial" only
        bool iluminacion;
    };
    const Caso casos[] = {
        {0, "Residencial", {"Acondicionado", "No habitable"}, true, false},
        {0, "Terciario", {"Acondicionado", "No acondicionado", "No habitable"}, false, true},
        {1, "Residencial", {"Acondicionado", "No acondicionado", "No habitable"}, false, false},
        {5, "Residencial", {"Acondicionado", "No habitable"}, false, false},
    };
    for (const auto& c : casos) {
        // std::to_string promotes the unsigned char to int, so the trace reads "5 Residencial";
        // streaming the field directly would print a control character.
        SCOPED_TRACE(std::to_string(c.edicion) + " " + c.tipoEdificio);
        EjemploDialogos ejemplo;
        dameVersion().ponCodigoVersion(c.edicion);
        Edificio::dameInstanciaExistente()->ponTexto("Tipo edificio", c.tipoEdificio);
        auto* espacio = ejemplo.buscar<Espacio>("P01_E01");
        ASSERT_NE(espacio, nullptr);
        FormularioMemoria f;
        VistaEspacio vista(*espacio, f);
        f.elegir("CB_TipoEspacio", "Acondicionado");
        vista.mostrar();
        EXPECT_EQ(f.controles["CB_TipoEspacio"].elementos, c.tipos);
        // The conditions are asked for by argument, whatever the box holds. They are compared for
        // edition 0 with "Residencial", which offers that one name, and for edition 5, which
        // offers none; the other two rows set no expectation on them.
        const ListaTextos condiciones = vista.listarCondiciones("Acondicionado");
        if (c.soloResidencial) {
            EXPECT_EQ(condiciones, ListaTextos{"Residencial"});
        }
        if (c.edicion == 5) {
            EXPECT_TRUE(condiciones.empty());
        }
        // The kind is read back from the box after mostrar, not assumed from the earlier elegir.
        // Where iluminacion is false the control must be hidden whatever the kind.
        EXPECT_EQ(f.controles["tsIluminarias"].visible, c.iluminacion && f.dameTexto("CB_TipoEspacio") != "No habitable");
        EXPECT_EQ(f.controles["gbRenovaciones"].visible, c.edicion != 1);
    }
}

// Marking one of the three buttons must show its own control and hide the other two. The marks
// change after mostrar, so prepararFormulario is run by hand and the visibility is read after it.
TEST(VistaEspacio, RegimenDeHumedadMuestraSusControles) {
    struct Caso {
        const char* boton;
        bool clase, ritmo, humedad;
    };
    const Caso casos[] = {{"rbClaseHigro", true, false, false},
                          {"rbRitmo", false, true, false},
                          {"rbHumedad", false, false, true}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.boton);
        EjemploDialogos ejemplo;
        auto* espacio = ejemplo.buscar<Espacio>("P01_E01");
        FormularioMemoria f;
        VistaEspacio vista(*espacio, f);
        vista.mostrar();
        // Sets the three marks together so that exactly one is on, whichever was on after mostrar;
        // marking just the wanted one would rest on the form clearing the others.
        for (const char* b : {"rbClaseHigro", "rbRitmo", "rbHumedad"}) f.marcar(b, std::string(b) == c.boton);
        vista.prepararFormulario();
        EXPECT_EQ(f.controles["gbClase"].visible, c.clase);
        EXPECT_EQ(f.controles["edRitmo"].visible, c.ritmo);
        EXPECT_EQ(f.controles["edHumedad"].visible, c.humedad);
    }
}

TEST(VistaEspacio, AceptarRechazarYCancelar) {
    struct Caso {
        const char* nombre;
        const char* repetidor;
        const char* humedad;
        bool aceptar;
        // Has a meaning when aceptar is true: the form must then stay open, count no change and
        // show mensaje.
        bool rechazado;
        std::string mensaje;
    };
    // \xE1 is an accented a in Latin-1, one byte. The space after it ends the escape, which would
    // otherwise take in any hex digit that followed.
    const std::string fuera = " est\xE1 fuera del intervalo de ";
    const Caso casos[] = {
        {"aceptado", "3", "55", true, false, ""},
        {"multiplicador fuera de rango", "0", "55", true, true, "Multiplicador: 0" + fuera + "1 a 1000"},
        {"humedad por encima del maximo", "2", "150", true, true,
         "Humedad relativa interior constante: 150" + fuera + "0 a 100"},
        {"cancelado", "3", "55", false, false, ""},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        EjemploDialogos ejemplo;
        auto* espacio = ejemplo.buscar<Espacio>("P01_E01");
        ASSERT_NE(espacio, nullptr);
        const std::string proyecto = ejemplo.ficheroProyecto();
        // Starts the counter from zero, so that the value read after the button belongs to this
        // dialog.
        dameCambios().limpiar();
        FormularioMemoria f;
        VistaEspacio vista(*espacio, f);
        vista.mostrar();
        // Measures from the point to the end: "3.000" has size 5 and its point at 1, which gives
        // 4, the point and three decimals.
        EXPECT_EQ(f.dameTexto("edAltura").size() - f.dameTexto("edAltura").find('.'), 4u);   // "0.000"
        f.teclear("edRepetidor", c.repetidor);
        for (const char* b : {"rbClaseHigro", "rbRitmo", "rbHumedad"}) f.marcar(b, std::string(b) == "rbHumedad");
        f.teclear("edHumedad", c.humedad);
        // A valid choice made beside the numbers: an accepted dialog must store it, and a refused
        // one must hold it back together with the number at fault.
        f.marcar("rbPrefijada", false);
        f.marcar("rbCalculada", true);
        c.aceptar ? vista.pulsarAceptar() : vista.pulsarCancelar();
        EXPECT_EQ(f.cierres, c.rechazado ? 0 : 1);
        if (!c.aceptar) {
            EXPECT_EQ(ejemplo.ficheroProyecto(), proyecto);
            continue;
        }
        // Accepting counts as one change however many fields were edited.
        EXPECT_EQ(dameCambios().dameCambio("Cambios"), c.rechazado ? 0 : 1);
        EXPECT_EQ(f.dameTexto("edRepetidor"), c.repetidor);   // the form stays as typed
        if (c.rechazado) {
            // Refused before anything is written: not even the radiation chosen.
            EXPECT_EQ(ejemplo.ficheroProyecto(), proyecto);
            // Stops the test here if there is no message, since the lines below read the last one.
            ASSERT_EQ(ejemplo.guion.numeroMensajes(), 1u);
            EXPECT_EQ(ejemplo.guion.ultimoMensaje().texto, c.mensaje);
            EXPECT_EQ(ejemplo.guion.ultimoMensaje().titulo, "Error");
            continue;
        }
        std::string radiacion;
        espacio->dameTexto("Radiaci\xF3n", radiacion);
        EXPECT_EQ(radiacion, "CALCULATED");
        int repetidor = 0;
        espacio->dameEntero("Repetidor", repetidor);
        EXPECT_EQ(repetidor, 3);
        EXPECT_NE(ejemplo.ficheroProyecto(), proyecto);
    }
}

// A space standing for five saved, then a refused multiplier: "Cancelar" keeps the five in
// the space and in the project file, and a corrected "Aceptar" stores the correction.
TEST(VistaEspacio, UnMultiplicadorRechazadoNoCambiaElGuardado) {
    const std::string fuera = " est\xE1 fuera del intervalo de ";
    struct Caso {
        const char* texto;
        std::string mensaje;
    };
    const Caso casos[] = {
        {"0", "Multiplicador: 0" + fuera + "1 a 1000"},
        {"1001", "Multiplicador: 1001" + fuera + "1 a 1000"},
        {"5000", "Multiplicador: 5000" + fuera + "1 a 1000"},
        {"abc", "Multiplicador: \"abc\" no es un n\xFAmero"},
    };
    // The closing newline is part of the match: without it "= 50" would also pass as "= 5".
    const std::string guardadoCinco = "MULTIPLIER        = 5\n";
    for (const auto& c : casos) {
        // Each wrong text is tried with both endings, eight runs in all, each on an example of its
        // own so that no stored multiplier carries over.
        for (const bool corregir : {false, true}) {
            SCOPED_TRACE(std::string(c.texto) + (corregir ? ", corregido y Aceptar" : ", Cancelar"));
            EjemploDialogos ejemplo;
            auto* espacio = ejemplo.buscar<Espacio>("P01_E01");
            ASSERT_NE(espacio, nullptr);
            {
                // The first dialog has a scope of its own, so its view and form are destroyed
                // before the second pair is built on the same space, and the second form counts
                // its closings from zero.
                FormularioMemoria f;
                VistaEspacio vista(*espacio, f);
                vista.mostrar();
                f.teclear("edRepetidor", "5");
                vista.pulsarAceptar();
                ASSERT_EQ(f.cierres, 1);
            }
            const std::string guardado = ejemplo.ficheroProyecto();
            ASSERT_NE(guardado.find(guardadoCinco), std::string::npos);
            // Empties the messages of the first dialog, so the count of 1 below is the refusal
            // alone.
            ejemplo.guion.vaciar();

            FormularioMemoria f;
            VistaEspacio vista(*espacio, f);
            vista.mostrar();
            f.teclear("edRepetidor", c.texto);
            vista.pulsarAceptar();
            ASSERT_EQ(ejemplo.guion.numeroMensajes(), 1u);
            EXPECT_EQ(ejemplo.guion.ultimoMensaje().texto, c.mensaje);
            EXPECT_EQ(f.cierres, 0);
            EXPECT_EQ(f.dameColor("edRepetidor"), clRed);
            // Read from the space, not from the box, which still holds the refused text.
            int repetidor = 0;
            espacio->dameEntero("Repetidor", repetidor);
            EXPECT_EQ(repetidor, 5);
            if (corregir) {
                f.teclear("edRepetidor", "7");
                vista.pulsarAceptar();
                EXPECT_EQ(f.cierres, 1);
            } else {
                vista.pulsarCancelar();
                EXPECT_EQ(ejemplo.ficheroProyecto(), guardado);
            }
            espacio->dameEntero("Repetidor", repetidor);
            EXPECT_EQ(repetidor, corregir ? 7 : 5);
            const std::string escrito = ejemplo.ficheroProyecto();
            EXPECT_NE(escrito.find(corregir ? "MULTIPLIER        = 7\n" : guardadoCinco), std::string::npos);
            // Still the one message of the refusal: neither the corrected "Aceptar" nor "Cancelar"
            // may add another.
            EXPECT_EQ(ejemplo.guion.numeroMensajes(), 1u);
        }
    }
}
