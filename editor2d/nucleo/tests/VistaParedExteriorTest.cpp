// The exterior wall dialog over the bundled example: filling, the two buttons, range
// refusals, and the openings grid with its undo.

#include "EntornoDialogos.h"

#include "common/Cambios.h"
#include "common/Version.h"
#include "editor2d/nucleo/VistaParedExterior.h"
#include "library/Layers.h"
#include "model/ParedExterior.h"
#include "model/Ventana.h"

using prueba::EjemploDialogos;
using prueba::FormularioMemoria;

namespace {

constexpr const char* kPared = "P01_E01_PE001";   // one opening
constexpr const char* kParedSinHuecos = "P01_E01_PE003";

// Returns the first library name that differs from the given one. With an empty library, or one
// that holds just that name, it gives back the same name, and a caller would then be testing no
// change at all.
std::string otroCerramiento(const std::string& actual) {
    ListaTextos nombres;
    dameBdCerramientos(3)->listarNombres(nombres);
    for (const auto& n : nombres)
        if (n != actual) return n;
    return actual;
}

// Types the five boxes and no more: the wall and the grid change when anadirHueco or cambiarHueco
// is called afterwards. The five arguments share one type, so a swapped height and width would
// compile unnoticed.
void ponerHueco(FormularioMemoria& f, const char* x, const char* y, const char* alto, const char* ancho,
                const char* retranqueo) {
    f.teclear("edX", x);
    f.teclear("edY", y);
    f.teclear("edAlto", alto);
    f.teclear("edAncho", ancho);
    f.teclear("edRetran", retranqueo);
}

}  // namespace

TEST(VistaParedExterior, RellenaElFormularioConColoresYHuecos) {
    EjemploDialogos ejemplo;
    ASSERT_TRUE(ejemplo.leido);
    auto* pared = ejemplo.buscar<ParedExterior>(kPared);
    ASSERT_NE(pared, nullptr);
    FormularioMemoria f;
    VistaParedExterior vista(*pared, f);
    // The view registers itself with the wall on construction, before it is shown.
    EXPECT_EQ(pared->dameVista(), &vista);
    vista.mostrar();
    // The in-memory form counts the modal showing and returns, so the test goes on with the dialog
    // filled.
    EXPECT_EQ(f.modales, 1);

    std::string construccion;
    pared->dameTexto("Construcci\xF3n", construccion);
    EXPECT_EQ(f.dameTexto("cbCerramiento"), construccion);
    EXPECT_EQ(f.dameColor("cbCerramiento"), clBlue);   // read from the file
    EXPECT_EQ(f.dameTexto("caption"), "Pared exterior");
    // The literal is split because "a" and "d" are hex digits: written in one piece, the \xF1
    // escape would swallow them.
    EXPECT_EQ(f.dameTexto("btnAnadir"), "A\xF1" "adir hueco");
    EXPECT_FALSE(f.controles["edtInclinacion"].visible);   // edition 0
    EXPECT_FALSE(f.controles["cbTipoParamento"].visible);
    EXPECT_TRUE(f.controles["sgHuecos"].visible);

    // Row 0 holds the headings and column 0 the row number, so openings count from 1 in the grid
    // and from 0 among the wall's children: row 1 is dameHijo(0). Row 2 must be blank, as the wall
    // has one opening.
    EXPECT_EQ(vista.dameNumeroHuecos(), 1);
    EXPECT_EQ(f.dameCelda(0, 1), "Hueco");
    EXPECT_EQ(f.dameCelda(0, 6), "Retranqueo");
    EXPECT_EQ(f.dameCelda(1, 0), "1");
    std::string x, hueco;
    pared->dameHijo(0)->dameTexto("X", x);
    pared->dameHijo(0)->dameTexto("Hueco", hueco);
    EXPECT_EQ(f.dameCelda(1, 1), hueco);
    EXPECT_EQ(f.dameCelda(1, 2), x);
    EXPECT_EQ(f.dameCelda(2, 0), "");
    EXPECT_FALSE(f.dameTexto("cbHuecos").empty());
}

// Compares the wall's record before and after "Aceptar". Accepted rows close the form and count a
// change; refused rows leave the record as it was, with the box red and its text kept.
TEST(VistaParedExterior, AceptarCambiaElRegistroComoSeEspera) {
    struct Caso {
        const char* nombre;
        unsigned char edicion;
        bool otroCerramiento;
        // nullptr leaves the box alone, while "" types an empty text, which is refused as not
        // being a number.
        const char* inclinacion;
        bool rechazado;
        const char* mensaje;          // "" when none
        // nullptr when no fixed line can be given: the name of the other construction is picked at
        // run time and is looked for separately below.
        const char* lineaEsperada;    // in the wall's record afterwards
    };
    const Caso casos[] = {
        {"sin cambios", 0, false, nullptr, false, "", "EXTERIOR-WALL"},
        {"otro cerramiento", 0, true, nullptr, false, "", nullptr},
        {"inclinacion tecleada", 2, false, "45", false, "", "TILT          =             45"},
        // Out of range or no number: refused before anything is written, the box kept as typed.
        {"inclinacion fuera de rango", 2, false, "400", true,
         "Inclinaci\xF3n: 400 est\xE1 fuera del intervalo de -360 a 360", nullptr},
        {"inclinacion vacia", 2, false, "", true, "Inclinaci\xF3n: \"\" no es un n\xFAmero", nullptr},
        {"inclinacion que no es numero", 2, false, "abc", true, "Inclinaci\xF3n: \"abc\" no es un n\xFAmero",
         nullptr},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        EjemploDialogos ejemplo;
        // Set before the view is built. The rows that type a tilt use edition 2, since edition 0
        // hides that box.
        dameVersion().ponCodigoVersion(c.edicion);
        auto* pared = ejemplo.buscar<ParedExterior>(kPared);
        ASSERT_NE(pared, nullptr);
        const std::string antes = prueba::registro(*pared);
        FormularioMemoria f;
        VistaParedExterior vista(*pared, f);
        vista.mostrar();
        std::string construccion = f.dameTexto("cbCerramiento");
        if (c.otroCerramiento) {
            construccion = otroCerramiento(construccion);
            f.elegir("cbCerramiento", construccion);
        }
        if (c.inclinacion) f.teclear("edtInclinacion", c.inclinacion);
        // Cleared after the form is filled, so that the count comes from "Aceptar" alone.
        dameCambios().limpiar();
        vista.pulsarAceptar();

        const std::string despues = prueba::registro(*pared);
        EXPECT_EQ(f.cierres, c.rechazado ? 0 : 1);
        // The row without edits also counts one change, although its record stays the same.
        EXPECT_EQ(dameCambios().dameCambio("Cambios"), c.rechazado ? 0 : 1);
        if (*c.mensaje) {
            ASSERT_EQ(ejemplo.guion.numeroMensajes(), 1u);
            EXPECT_EQ(ejemplo.guion.ultimoMensaje().texto, c.mensaje);
            EXPECT_EQ(ejemplo.guion.ultimoMensaje().titulo, "Error");
        } else {
            EXPECT_EQ(ejemplo.guion.numeroMensajes(), 0u);
        }
        if (c.rechazado && !c.lineaEsperada) {
            EXPECT_EQ(f.dameTexto("edtInclinacion"), c.inclinacion);
            EXPECT_EQ(f.dameColor("edtInclinacion"), clRed);
            EXPECT_EQ(despues, antes);
        }
        // Filling the form and reading it back must not reformat any value: with nothing edited
        // the record keeps the same text.
        if (!c.otroCerramiento && !c.inclinacion) {
            EXPECT_EQ(despues, antes);
        }
        if (c.otroCerramiento) {
            EXPECT_NE(despues.find("CONSTRUCTION  = \"" + construccion + "\""), std::string::npos) << despues;
            EXPECT_NE(f.dameColor("cbCerramiento"), clRed);
            // Writing the name in the record is not enough: the library entry must also be marked
            // as used.
            EXPECT_TRUE(dameBdCerramientos(3)->buscarPorNombre(construccion)->estaUtilizado());
        }
        if (c.lineaEsperada) {
            EXPECT_NE(despues.find(c.lineaEsperada), std::string::npos) << despues;
        }
    }
}

// Each row makes its edits through the view and then cancels. Edits to openings reach the wall's
// children while the dialog is open, so "Cancelar" has to bring the old ones back, values
// included, and not merely skip the writing.
TEST(VistaParedExterior, CancelarDejaElProyectoByteAByte) {
    struct Caso {
        const char* nombre;
        std::function<void(VistaParedExterior&, FormularioMemoria&)> editar;
    };
    const Caso casos[] = {
        {"campos cambiados",
         [](VistaParedExterior&, FormularioMemoria& f) {
             f.elegir("cbCerramiento", otroCerramiento(f.dameTexto("cbCerramiento")));
             f.teclear("edtInclinacion", "30");
         }},
        {"hueco anadido",
         [](VistaParedExterior& v, FormularioMemoria& f) {
             ponerHueco(f, "0.5", "0.5", "1", "1", "0");
             v.anadirHueco();
         }},
        {"hueco cambiado",
         [](VistaParedExterior& v, FormularioMemoria& f) {
             ponerHueco(f, "0.3", "0.2", "1.1", "0.9", "0.05");
             v.cambiarHueco(1);
         }},
        {"hueco eliminado",
         [](VistaParedExterior& v, FormularioMemoria&) { v.eliminarHueco(1); }},
        {"protecciones aceptadas",
         [](VistaParedExterior& v, FormularioMemoria& f) {
             // The callback stands in for the second dialog and edits the window it is given. The
             // "2" set here must show at once in the grid as "2.00", and still be undone by the
             // later "Cancelar".
             v.abrirProtecciones(1, [](Ventana& w) {
                 w.ponTexto("longOD", "0.6");
                 w.ponTexto("X", "2");
             });
             EXPECT_EQ(f.dameCelda(1, 2), "2.00");
             bool abierto = false;
             // The wall has one opening, so row 2 is empty and the callback must not be run.
             v.abrirProtecciones(2, [&](Ventana&) { abierto = true; });
             EXPECT_FALSE(abierto);
         }},
        {"cambiado, anadido y eliminado",
         [](VistaParedExterior& v, FormularioMemoria& f) {
             // Changes the original opening, adds a second and then removes the original. Undoing
             // this takes both bringing back a removed window with its first values and dropping
             // the added one.
             ponerHueco(f, "0.3", "0.2", "1.1", "0.9", "0.05");
             v.cambiarHueco(1);
             ponerHueco(f, "2", "0.5", "1", "1", "0");
             v.anadirHueco();
             v.eliminarHueco(1);
         }},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        EjemploDialogos ejemplo;
        auto* pared = ejemplo.buscar<ParedExterior>(kPared);
        ASSERT_NE(pared, nullptr);
        const std::string proyecto = ejemplo.ficheroProyecto();
        // The calculation input is compared as well as the project file, so a trace left by the
        // cancelled edits in either text is noticed.
        const std::string entrada = ejemplo.entradaCalculo();
        {
            // The scope ends the view's life before the wall is examined: dameVista must then be
            // null, not a pointer to a destroyed view.
            FormularioMemoria f;
            VistaParedExterior vista(*pared, f);
            vista.mostrar();
            c.editar(vista, f);
            vista.pulsarCancelar();
            EXPECT_EQ(f.cierres, 1);
        }
        EXPECT_EQ(pared->dameVista(), nullptr);
        EXPECT_EQ(ejemplo.ficheroProyecto(), proyecto);
        EXPECT_EQ(ejemplo.entradaCalculo(), entrada);
    }
}

TEST(VistaParedExterior, CincuentaHuecosYElQuincuagesimoPrimeroRechazado) {
    EjemploDialogos ejemplo;
    auto* pared = ejemplo.buscar<ParedExterior>(kParedSinHuecos);
    ASSERT_NE(pared, nullptr);
    ASSERT_EQ(pared->dameNumeroHijos(), 0);
    FormularioMemoria f;
    VistaParedExterior vista(*pared, f);
    vista.mostrar();
    // Side by side, ten a row: windows stacked on one spot would be refused.
    for (int i = 0; i < 51; ++i) {
        // Windows of 0.2 at steps of 0.25 leave gaps of 0.05. The last one, i = 50, falls at x 0.1
        // and y 1.35, clear of the first fifty, so overlap is not what refuses it. The temporary
        // strings live until the call returns, which keeps the c_str() pointers valid.
        ponerHueco(f, std::to_string(0.1 + 0.25 * (i % 10)).c_str(), std::to_string(0.1 + 0.25 * (i / 10)).c_str(),
                   "0.2", "0.2", "0");
        vista.anadirHueco();
    }
    EXPECT_EQ(vista.dameNumeroHuecos(), 50);
    EXPECT_EQ(pared->dameNumeroHijos(), 50);
    // Row 50 is the last one filled; row 51 must stay blank.
    EXPECT_EQ(f.dameCelda(50, 0), "50");
    EXPECT_EQ(f.dameCelda(51, 0), "");
    EXPECT_EQ(ejemplo.guion.numeroMensajes(), 0u);   // refused without a message

    vista.pulsarAceptar();
    EXPECT_EQ(f.cierres, 1);
    const std::string entrada = ejemplo.entradaCalculo();
    int ventanas = 0;
    // Walks through each quoted name that begins with the wall's name and "_V", and counts those
    // whose next "=" starts the nine characters "= WINDOW" and newline. Other mentions of such a
    // name are not counted.
    for (std::size_t p = entrada.find("\"" + std::string(kParedSinHuecos) + "_V"); p != std::string::npos;
         p = entrada.find("\"" + std::string(kParedSinHuecos) + "_V", p + 1))
        if (entrada.compare(entrada.find('=', p), 9, "= WINDOW\n") == 0) ++ventanas;
    EXPECT_EQ(ventanas, 50);
    // "Aceptar" must clear this mark on each window, as they are no longer new once the dialog has
    // been accepted.
    for (int i = 0; i < pared->dameNumeroHijos(); ++i)
        EXPECT_EQ(static_cast<Ventana*>(pared->dameHijo(i))->nuevaEnDialogo, 0);
}

// Follows one sequence from the grid to the record: add a second opening, change the first, delete
// the second, add another and accept. The record must end with the original window, now 0.75 wide,
// and the last one added, 2 wide.
TEST(VistaParedExterior, AnadirCambiarYEliminarSiguenEnElRegistro) {
    EjemploDialogos ejemplo;
    auto* pared = ejemplo.buscar<ParedExterior>(kPared);
    ASSERT_NE(pared, nullptr);
    // The name is kept to show later that the change was made on the same window and did not
    // replace it.
    const std::string original = pared->dameHijo(0)->dameNombre();
    FormularioMemoria f;
    VistaParedExterior vista(*pared, f);
    vista.mostrar();

    ponerHueco(f, "1.5", "0.25", "0.6", "0.8", "0.1");   // under the wall's window
    vista.anadirHueco();
    ASSERT_EQ(pared->dameNumeroHijos(), 2);
    const std::string nueva = pared->dameHijo(1)->dameNombre();
    // The second window is named after the wall, with "_V2" at its end.
    EXPECT_EQ(nueva, std::string(kPared) + "_V2");
    EXPECT_EQ(f.dameCelda(2, 2), "1.50");
    EXPECT_EQ(f.dameCelda(2, 6), "0.10");
    EXPECT_GT(f.refrescos, 0);

    // Puts the form on row 1 before the width is typed; cambiarHueco is still told the row by
    // number.
    f.filaActual = 1;
    vista.seleccionarFila(1);
    f.teclear("edAncho", "0.75");
    vista.cambiarHueco(1);
    vista.eliminarHueco(2);   // the new one leaves at once
    EXPECT_EQ(vista.dameNumeroHuecos(), 1);
    EXPECT_EQ(f.dameCelda(2, 0), "");
    ponerHueco(f, "3", "0.5", "1", "2", "0");
    vista.anadirHueco();
    vista.pulsarAceptar();

    const std::string texto = prueba::registro(*pared);
    EXPECT_EQ(pared->dameNumeroHijos(), 2);
    EXPECT_NE(texto.find("\"" + original + "\""), std::string::npos);
    EXPECT_NE(texto.find("WIDTH          =           0.75"), std::string::npos) << texto;
    EXPECT_NE(texto.find("WIDTH          =              2"), std::string::npos) << texto;
    const std::string entrada = ejemplo.entradaCalculo();
    // The name is read from the wall and not written out, so the test does not settle whether the
    // number of the deleted window is used again.
    EXPECT_NE(entrada.find("\"" + pared->dameHijo(1)->dameNombre() + "\" = WINDOW"), std::string::npos);
}

// The wall has no openings at the start, so changing or deleting row 1 has nothing to act on. The
// other rows type one value out of range and leave the rest valid, so exactly one message is
// expected.
TEST(VistaParedExterior, MensajesDeLosHuecos) {
    struct Caso {
        const char* nombre;
        std::function<void(VistaParedExterior&, FormularioMemoria&)> accion;
        const char* mensaje;
        // An empty text is an expectation too: row 1 must still be blank, because the refused
        // opening was not added.
        const char* celdaX;   // of row 1 afterwards, nullptr: not looked at
    };
    const Caso casos[] = {
        {"cambiar sin hueco", [](VistaParedExterior& v, FormularioMemoria&) { v.cambiarHueco(1); },
         "Debe crear una ventana antes de cambiarla", nullptr},
        {"eliminar sin hueco", [](VistaParedExterior& v, FormularioMemoria&) { v.eliminarHueco(1); },
         "No ha seleccionado ninguna Ventana", nullptr},
        {"X por encima del maximo",
         [](VistaParedExterior& v, FormularioMemoria& f) {
             ponerHueco(f, "1200", "0", "1", "1", "0");
             v.anadirHueco();
         },
         "X: 1200 est\xE1 fuera del intervalo de -999 a 999", ""},
        {"alto negativo",
         [](VistaParedExterior& v, FormularioMemoria& f) {
             // X may go down to -999, but a height starts at 0, so -2 is refused here.
             ponerHueco(f, "1", "0", "-2", "1", "0");
             v.anadirHueco();
         },
         "Alto: -2 est\xE1 fuera del intervalo de 0 a 999", ""},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        EjemploDialogos ejemplo;
        auto* pared = ejemplo.buscar<ParedExterior>(kParedSinHuecos);
        ASSERT_NE(pared, nullptr);
        FormularioMemoria f;
        VistaParedExterior vista(*pared, f);
        vista.mostrar();
        c.accion(vista, f);
        ASSERT_EQ(ejemplo.guion.numeroMensajes(), 1u);
        EXPECT_EQ(ejemplo.guion.ultimoMensaje().texto, c.mensaje);
        EXPECT_EQ(ejemplo.guion.ultimoMensaje().titulo, "Error");
        if (c.celdaX) {
            EXPECT_EQ(f.dameCelda(1, 2), c.celdaX);
        }
    }
}
