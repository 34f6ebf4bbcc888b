// The camera tools over the editing state: which mode each control leaves, with which
// pointer and prompt, and that every way out gives the presses back to the tools.
#include "editor3d/nucleo/HerramientasCamara.h"

#include "editor3d/nucleo/DespachoRaton.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

using N = EstadoEditor::Navegacion;
using C = CursorEditor;

const char* const kZoom =
    "Zoom. Pulse el bot\xF3n izquierdo del rat\xF3n y despl\xE1" "celo arriba o abajo para acercar o alejar";
const char* const kDesplazar =
    "Desplazar. Pulse el bot\xF3n izquierdo del rat\xF3n y arr\xE1strelo para desplazar el punto de vista";
const char* const kLibre = "Movimiento libre del punto de vista";

struct Modos {
    bool camara, zoom, desplazar, trackball;
};

Modos modosDe(const EstadoEditor& e) { return {e.modoCamara, e.modoZoom, e.modoDesplazar, e.modoTrackball}; }

// From the start state (point entry), one control: the modes, pointer and prompt it leaves.
TEST(HerramientasCamara, CadaControlDesdePuntos) {
    struct Caso {
        const char* nombre;
        std::function<RespuestaCamara(EstadoEditor&)> control;
        Modos modos;
        C cursor;
        const char* mensaje;   // null: unchanged
    };
    const Caso casos[] = {
        {"btnZoom3", [](EstadoEditor& e) { return botonCamara(e, N::zoom); }, {true, true, false, false}, C::zoom, kZoom},
        {"btnDesplazar3", [](EstadoEditor& e) { return botonCamara(e, N::desplazar); }, {true, false, true, false},
         C::desplazar, kDesplazar},
        {"btnTrackball3", [](EstadoEditor& e) { return botonCamara(e, N::trackball); }, {true, false, false, true}, C::mano,
         kLibre},
        {"btnMover", [](EstadoEditor& e) { return botonMover(e); }, {true, false, true, false}, C::desplazar, nullptr},
        {"Zoom", [](EstadoEditor& e) { return itemCamara(e, N::zoom); }, {false, true, false, false}, C::zoom, nullptr},
        {"Desplazar", [](EstadoEditor& e) { return itemCamara(e, N::desplazar); }, {false, false, true, false},
         C::desplazar, nullptr},
        {"TrackBall", [](EstadoEditor& e) { return itemCamara(e, N::trackball); }, {false, false, false, true}, C::normal,
         nullptr},
        {"Definir Puntos", [](EstadoEditor& e) { return itemCamara(e, N::puntos); }, {false, false, false, false},
         C::normal, nullptr},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        EstadoEditor e;
        const RespuestaCamara r = c.control(e);
        const Modos m = modosDe(e);
        EXPECT_EQ(m.camara, c.modos.camara);
        EXPECT_EQ(e.btnMover, c.modos.camara);
        EXPECT_EQ(m.zoom, c.modos.zoom);
        EXPECT_EQ(m.desplazar, c.modos.desplazar);
        EXPECT_EQ(m.trackball, c.modos.trackball);
        EXPECT_EQ(r.cursor, c.cursor);
        EXPECT_EQ(r.mensaje.has_value(), c.mensaje != nullptr);
        if (c.mensaje && r.mensaje) {
            EXPECT_EQ(*r.mensaje, c.mensaje);
        }
    }
}

// A tool-bar camera button clicked twice leaves no camera tool, the arrow and " "; another
// button switches over; "Mover" clicked again ends the camera too.
TEST(HerramientasCamara, SegundoClicTermina) {
    EstadoEditor e;
    botonCamara(e, N::zoom);
    const RespuestaCamara otro = botonCamara(e, N::desplazar);
    EXPECT_TRUE(e.modoDesplazar && !e.modoZoom && e.modoCamara);
    EXPECT_EQ(otro.cursor, C::desplazar);
    const RespuestaCamara fin = botonCamara(e, N::desplazar);
    EXPECT_FALSE(e.navegando());
    EXPECT_FALSE(e.btnMover);
    EXPECT_EQ(fin.cursor, C::normal);
    ASSERT_TRUE(fin.mensaje);
    EXPECT_EQ(*fin.mensaje, " ");
    botonMover(e);
    ASSERT_TRUE(e.navegando());
    botonMover(e);
    EXPECT_FALSE(e.navegando());
}

// With a tool-bar camera tool on, every way back to picking leaves presses to the tools
// (the pointer's dispatch no longer sees a navigation), and a right press no longer opens
// the camera menu.
TEST(HerramientasCamara, VolverAPuntosSueltaLaCamara) {
    struct Caso {
        const char* nombre;
        std::function<RespuestaCamara(EstadoEditor&)> salida;
    };
    const Caso casos[] = {
        {"Definir Puntos", [](EstadoEditor& e) { return itemCamara(e, N::puntos); }},
        {"Fin", [](EstadoEditor& e) { return terminarCamara(e); }},
        {"mismo boton", [](EstadoEditor& e) { return botonCamara(e, N::zoom); }},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        EstadoEditor e;
        e.modoCrearPlanta = e.btnCrearPlanta = true;
        botonCamara(e, N::zoom);
        ASSERT_EQ(menuBotonDerecho(e), MenuDerecho::PopUpZoom);
        c.salida(e);
        EXPECT_FALSE(e.navegando());
        EXPECT_EQ(menuBotonDerecho(e), MenuDerecho::PopupDerecho);
        EXPECT_EQ(pulsar(e, BotonRaton::izquierdo).tipo, Pulsacion::Tipo::edicion);
    }
}

}  // namespace
