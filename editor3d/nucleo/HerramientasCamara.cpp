/*
 * Applies each camera command to the shared EstadoEditor and answers with the pointer and status
 * text to show. The tool-bar commands set modoCamara and btnMover together with the navigation
 * mode, while menu items change only the mode. Every way of ending goes through terminarCamara.
 */
#include "HerramientasCamara.h"

namespace {

using N = EstadoEditor::Navegacion;

CursorEditor cursorDe(N modo) {
    switch (modo) {
        case N::zoom: return CursorEditor::zoom;
        case N::desplazar: return CursorEditor::desplazar;
        case N::trackball: return CursorEditor::mano;
        default: return CursorEditor::normal;
    }
}

bool modoPuesto(const EstadoEditor& e, N modo) {
    switch (modo) {
        case N::zoom: return e.modoZoom;
        case N::desplazar: return e.modoDesplazar;
        case N::trackball: return e.modoTrackball;
        default: return false;
    }
}

const char* indicacion(N modo) {
    switch (modo) {
        case N::zoom:
            // The literal is split because the "c" that follows would be read as another hex digit
            // of the escape.
            return "Zoom. Pulse el bot\xF3n izquierdo del rat\xF3n y despl\xE1" "celo arriba o abajo para acercar o alejar";
        case N::desplazar:
            return "Desplazar. Pulse el bot\xF3n izquierdo del rat\xF3n y arr\xE1strelo para desplazar el punto de vista";
        case N::trackball: return "Movimiento libre del punto de vista";
        default: return " ";
    }
}

}  // namespace

RespuestaCamara terminarCamara(EstadoEditor& e) {
    e.ponerNavegacion(N::puntos);
    e.modoCamara = e.btnMover = false;
    return {};
}

RespuestaCamara botonCamara(EstadoEditor& e, N modo) {
    // The mode flag is tested, not modoCamara, so a mode chosen from a menu is also switched off
    // by its button.
    if (modoPuesto(e, modo)) {
        RespuestaCamara r = terminarCamara(e);
        r.mensaje.emplace(" ");
        return r;
    }
    e.ponerNavegacion(modo);
    e.modoCamara = e.btnMover = true;
    return {cursorDe(modo), indicacion(modo)};
}

RespuestaCamara botonMover(EstadoEditor& e) {
    // Here modoCamara decides: with a mode set only from a menu, this turns pan on.
    if (e.modoCamara) return terminarCamara(e);
    e.ponerNavegacion(N::desplazar);
    e.modoCamara = e.btnMover = true;
    return {CursorEditor::desplazar, std::nullopt};
}

RespuestaCamara itemCamara(EstadoEditor& e, N modo) {
    if (modo == N::puntos) return terminarCamara(e);
    e.ponerNavegacion(modo);
    // From a menu, free rotation keeps the arrow.
    return {modo == N::trackball ? CursorEditor::normal : cursorDe(modo), std::nullopt};
}
