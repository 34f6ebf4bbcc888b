#pragma once

#include "EstadoEditor.h"

#include <optional>
#include <string>

// The camera tools of the 3D editor over the editing state: the three buttons of the top
// tool bar, the hidden "Mover" button, the camera items of the right-button menus and
// their "Definir Puntos" and "Fin". Each call answers the pointer and the status text the
// window then shows; the buttons' down state follows the modes (btnMover: modoCamara).

// The render window's pointer: arrow, zoom (vertical split), pan (all directions), free
// rotation (hand).
enum class CursorEditor { normal, zoom, desplazar, mano };

struct RespuestaCamara {
    CursorEditor cursor = CursorEditor::normal;
    std::optional<std::string> mensaje;   // the status bar's new text; none: unchanged
};

// "Zoom", "Desplazar" or "Movimiento Libre" of the top tool bar: that tool on with its
// prompt, or every camera tool off when it was already on.
RespuestaCamara botonCamara(EstadoEditor& e, EstadoEditor::Navegacion modo);
// The hidden "Mover": the camera on with pan, or off.
RespuestaCamara botonMover(EstadoEditor& e);
// "Zoom", "Desplazar", "TrackBall" and "Definir Puntos" of the right-button menus: the mode
// chosen, the tool-bar camera left as it was; "Definir Puntos" ends every camera tool.
RespuestaCamara itemCamara(EstadoEditor& e, EstadoEditor::Navegacion modo);
// "Fin" of the camera menu and the start of the tools that pick: every camera tool off
// (status emptied only by that "Fin").
RespuestaCamara terminarCamara(EstadoEditor& e);
