// The roof and singular-element dialog: roofs named "Techo" hide the openings grid; the
// grid of a singular element takes openings up to 1000 m and at most 50 of them; "Aceptar"
// and "Cancelar" as for the exterior wall.

#include "EntornoDialogos.h"

#include "common/Cambios.h"
#include "editor2d/nucleo/VistaMuroCubierta.h"
#include "library/Layers.h"
#include "model/MuroCubierta.h"

using prueba::EjemploDialogos;
using prueba::FormularioMemoria;

TEST(VistaMuroCubierta, TechoDelEjemploAceptarYCancelar) {
    for (const bool aceptar : {true, false}) {
        SCOPED_TRACE(aceptar ? "Aceptar" : "Cancelar");
        EjemploDialogos ejemplo;
        auto* techo = ejemplo.buscar<MuroCubierta>("P01_E01_Techo");
        ASSERT_NE(techo, nullptr);
        const std::string proyecto = ejemplo.ficheroProyecto();
        FormularioMemoria f;
        VistaMuroCubierta vista(*techo, f);
        vista.mostrar();
        EXPECT_EQ(f.dameTexto("caption"), "Cubierta");
        EXPECT_FALSE(f.controles["sgHuecos"].visible);
        EXPECT_FALSE(f.controles["btnAnadir"].visible);
        EXPECT_EQ(f.dameSeleccion("cbTipoParamento"), -1);
        ListaTextos nombres;
        dameBdCerramientos(3)->listarNombres(nombres);
        const std::string actual = f.dameTexto("cbCerramiento");
        const std::string otro = nombres.front() == actual ? nombres.back() : nombres.front();
        f.elegir("cbCerramiento", otro);
        aceptar ? vista.pulsarAceptar() : vista.pulsarCancelar();
        EXPECT_EQ(f.cierres, 1);
        const std::string escrito = ejemplo.ficheroProyecto();
        if (aceptar) {
            EXPECT_NE(prueba::registro(*techo).find("CONSTRUCTION  = \"" + otro + "\""), std::string::npos);
        } else {
            EXPECT_EQ(escrito, proyecto);
        }
    }
}

TEST(VistaMuroCubierta, HuecosDeUnElementoSingular) {
    EjemploDialogos ejemplo;
    MuroCubierta elemento("Lucernario");
    FormularioMemoria f;
    VistaMuroCubierta vista(elemento, f);
    vista.mostrar();
    EXPECT_TRUE(f.controles["sgHuecos"].visible);
    EXPECT_EQ(f.dameTexto("lbHuecos"), "Huecos");
    struct Caso {
        const char* x;
        const char* y;       // each on a height of its own: stacked openings would be refused
        const char* celda;   // of the row added; nullptr: refused, no row
        const char* mensaje;
    };
    // The grid takes up to 1000 m, the opening itself 999 m: beyond, the box is refused
    // naming it and no opening is made.
    const Caso casos[] = {
        {"1000", "1", nullptr, "X: 1000 est\xE1 fuera del intervalo de -999 a 999"},
        {"1200", "3", nullptr, "X: 1200 est\xE1 fuera del intervalo de -999 a 999"},
        {"-20", "5", "-20.00", ""},
        {"999", "7", "999.00", ""},
    };
    int fila = 0;
    for (const auto& c : casos) {
        SCOPED_TRACE(c.x);
        ejemplo.guion.vaciar();
        f.teclear("edX", c.x);
        for (const char* e : {"edAlto", "edAncho", "edRetran"}) f.teclear(e, "1");
        f.teclear("edY", c.y);
        vista.anadirHueco();
        if (c.celda) ++fila;
        EXPECT_EQ(vista.dameNumeroHuecos(), fila);
        EXPECT_EQ(elemento.dameNumeroHijos(), fila);
        if (c.celda) {
            EXPECT_EQ(f.dameCelda(fila, 2), c.celda);
        }
        if (*c.mensaje) {
            ASSERT_EQ(ejemplo.guion.numeroMensajes(), 1u);
            EXPECT_EQ(ejemplo.guion.ultimoMensaje().texto, c.mensaje);
        } else {
            EXPECT_EQ(ejemplo.guion.numeroMensajes(), 0u) << ejemplo.guion.ultimoMensaje().texto;
        }
    }
    for (int i = 0; i < 60; ++i) {
        f.teclear("edX", std::to_string(2 * i));
        vista.anadirHueco();
    }
    EXPECT_EQ(vista.dameNumeroHuecos(), 50);
    EXPECT_EQ(elemento.dameNumeroHijos(), 50);
    vista.pulsarCancelar();
    EXPECT_EQ(elemento.dameNumeroHijos(), 0);
}
