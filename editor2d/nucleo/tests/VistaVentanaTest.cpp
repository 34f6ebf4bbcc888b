// The opening dialog over the example's window: filling, applying, refusals and Cancel.

#include "EntornoDialogos.h"

#include "common/Cambios.h"
#include "editor2d/nucleo/VistaVentana.h"
#include "model/Ventana.h"

using prueba::EjemploDialogos;
using prueba::FormularioMemoria;

// Checks the opening dialog by comparing the window's written record before and after each action,
// along with the shared change counter and the scripted messages. The view is built over the
// window and an in-memory form; "mostrar" fills the form, the test types into it, and then a
// button method is called. The solar view is replaced by a test function that notes its arguments
// in a file-level record. That record is reset for each case, and the function is taken out again
// at the end of each one.
TEST(VistaVentana, RellenaConFormatoYColores) {
    EjemploDialogos ejemplo;
    auto* ventana = ejemplo.buscar<Ventana>("P01_E01_PE001_V");
    ASSERT_NE(ventana, nullptr);
    FormularioMemoria f;
    VistaVentana vista(*ventana, f);
    vista.mostrar();
    EXPECT_EQ(f.dameTexto("caption"), "Hueco - P01_E01_PE001_V");
    EXPECT_EQ(f.dameTexto("edX"), "1.50");
    EXPECT_EQ(f.dameColor("edX"), clBlue);
    EXPECT_EQ(f.dameTexto("edLD"), "0.00");
    EXPECT_EQ(f.dameTexto("cbHueco"), "Ventana doble");
    EXPECT_TRUE(f.estaMarcado("rbNinguno"));
    EXPECT_TRUE(f.controles["imagen"].imagen.empty());
}

TEST(VistaVentana, AceptarYCancelar) {
    struct Caso {
        const char* nombre;
        const char* control;
        const char* texto;
        bool aceptar;
        const char* lineaEsperada;   // nullptr: the record stays as it was
        const char* mensaje;
    };
    const Caso casos[] = {
        {"voladizo", "edOD", "0.6", true, "OVERHANG-D     =            0.6", ""},
        {"retranqueo", "edRetranqueo", "0.15", true, "SETBACK        =           0.15", ""},
        // Refused naming the box before anything is written: the dialog stays open.
        {"corrector fuera de rango", "edTransmisividadVerano", "1.5", true, nullptr,
         "Corrector del Factor Solar (Verano): 1.5 est\xE1 fuera del intervalo de 0 a 1"},
        {"cancelado", "edOD", "0.6", false, nullptr, ""},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        // A new example for each row, so what one row stores in the window is not there for the
        // next.
        EjemploDialogos ejemplo;
        auto* ventana = ejemplo.buscar<Ventana>("P01_E01_PE001_V");
        ASSERT_NE(ventana, nullptr);
        // Taken before the view exists, as the reference for the refused and cancelled rows. The
        // lambda's "f" is a FILE pointer, unrelated to the form "f" declared below.
        const std::string antes = prueba::capturar([&](FILE* f) { ventana->escribirProyecto(f); });
        const std::string proyecto = ejemplo.ficheroProyecto();
        // The counters are shared by the whole program; clearing them makes a later 1 attributable
        // to this dialog.
        dameCambios().limpiar();
        FormularioMemoria f;
        VistaVentana vista(*ventana, f);
        vista.mostrar();
        f.teclear(c.control, c.texto);
        c.aceptar ? vista.pulsarAceptar() : vista.pulsarCancelar();
        // An empty message marks a row that is not refused. The first character is read directly,
        // so "mensaje" must not be null.
        const bool rechazado = *c.mensaje != '\0';
        EXPECT_EQ(f.cierres, rechazado ? 0 : 1);
        // The condition groups as (accepted and not refused), so the first two rows expect 1 and
        // the last two 0.
        EXPECT_EQ(dameCambios().dameCambio("Cambios"), c.aceptar && !rechazado ? 1 : 0);
        const std::string despues = prueba::capturar([&](FILE* f) { ventana->escribirProyecto(f); });
        if (c.lineaEsperada) {
            EXPECT_NE(despues.find(c.lineaEsperada), std::string::npos) << despues;
        } else {
            // Refusal and "Cancelar" are held to the same rule: neither the window's record nor
            // the project file may differ.
            EXPECT_EQ(despues, antes);
            EXPECT_EQ(ejemplo.ficheroProyecto(), proyecto);
        }
        if (rechazado) {
            ASSERT_EQ(ejemplo.guion.numeroMensajes(), 1u);
            EXPECT_EQ(ejemplo.guion.ultimoMensaje().texto, c.mensaje);
            EXPECT_EQ(f.dameColor(c.control), clRed);
        }
    }
}

namespace {

// What the test viewer received in its last call. "veces" separates a call that did not happen
// from one that passed empty values.
struct VistaSolarPedida {
    int veces = 0;
    std::string ventana, localidad;
    float anchura = 0, voladizoD = 0;
};
// Kept at file level because the viewer is installed as a plain function, which cannot capture a
// test's local variables.
VistaSolarPedida pedida;

// Keeps two of the values: index 0 is compared with "Anchura" and index 4 with "longOD". The 17 in
// the parameter is not enforced by the language, since the array arrives as a pointer.
void visorDePrueba(Ventana& v, const std::string& localidad, const float valores[17], const ObstaculosEdificio&) {
    ++pedida.veces;
    pedida.ventana = v.dameNombre();
    pedida.localidad = localidad;
    pedida.anchura = valores[0];
    pedida.voladizoD = valores[4];
}

}  // namespace

// "Animación" opens the solar view of the opening as stored: a width typed and not yet
// accepted does not reach it. Without a locality the user is told and nothing opens.
TEST(VistaVentana, AnimacionConLosValoresGuardados) {
    // A null "localidad" leaves the example's own locality in place, while an empty one erases it.
    struct Caso { const char* nombre; const char* localidad; int veces; bool mensaje; };
    const Caso casos[] = {{"con localidad", nullptr, 1, false}, {"sin localidad", "", 0, true}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        EjemploDialogos ejemplo;
        pedida = {};
        ponVisorSolar(&visorDePrueba);
        auto* ventana = ejemplo.buscar<Ventana>("P01_E01_PE001_V");
        ASSERT_NE(ventana, nullptr);
        if (c.localidad) Edificio::dameInstanciaExistente()->ponTexto("Localidad", c.localidad);
        std::string localidad;
        Edificio::dameInstanciaExistente()->dameTexto("Localidad", localidad);
        float anchura = 0, voladizoD = 0;
        // Read before the dialog opens, so these are the stored values the viewer must receive.
        ventana->dameReal("Anchura", anchura);
        ventana->dameReal("longOD", voladizoD);
        FormularioMemoria f;
        VistaVentana vista(*ventana, f);
        vista.mostrar();
        f.teclear("edAnchura", "0.5");
        vista.abrirAnimacion();
        EXPECT_EQ(pedida.veces, c.veces);
        EXPECT_EQ(ejemplo.guion.numeroMensajes() > 0, c.mensaje);
        if (c.veces) {
            EXPECT_EQ(pedida.ventana, "P01_E01_PE001_V");
            EXPECT_EQ(pedida.localidad, localidad);
            EXPECT_FLOAT_EQ(pedida.anchura, anchura);
            // Guards the comparison above: if the stored width were 0.5 as well, the test could
            // not tell it from the typed one.
            EXPECT_NE(anchura, 0.5f);
            EXPECT_FLOAT_EQ(pedida.voladizoD, voladizoD);
        }
        // The viewer is shared state, so it is removed before the next case or test runs.
        ponVisorSolar(nullptr);
    }
}
