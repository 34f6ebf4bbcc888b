/*
 * Turns mouse events into moves of the active camera of the renderer under the pointer, and
 * renders after each one. In free mode a left or right press only notes an operation and its
 * place; the pointer's move starts it once it is a drag, and the release ends it. In tool mode the
 * flags in the shared modes choose the operation at every move. Rotate, Pan and Dolly measure
 * their step from desde(), so in free mode the previous point must be stored after the operation
 * has run, not before.
 */
#include "vtkInteractorStyleXRV.h"

#include "Vedificio.h"

#include "editor3d/nucleo/CamaraEscena.h"

#include <vtkCallbackCommand.h>
#include <vtkCamera.h>
#include <vtkObjectFactory.h>
#include <vtkRenderWindow.h>
#include <vtkRenderWindowInteractor.h>
#include <vtkRenderer.h>

#include <utility>

vtkStandardNewMacro(vtkInteractorStyleXRV);

// Leaves its result in CurrentRenderer, which callers test for null before they touch the camera.
void vtkInteractorStyleXRV::buscarRenderer() {
    const int* p = Interactor->GetEventPosition();
    FindPokedRenderer(p[0], p[1]);
}

void vtkInteractorStyleXRV::enPuntos(bool puntos) {
    // The scene is optional: without one the camera still moves and the faces keep their look.
    if (!escena_) return;
    if (puntos) escena_->mostrarEscenaEnPuntos();
    else escena_->mostrarEscenaEnSuperficie();
}

void vtkInteractorStyleXRV::pulsarLibre(int operacion) {
    pendiente_ = operacion;
    const int* p = Interactor->GetEventPosition();
    pulsado_[0] = p[0];
    pulsado_[1] = p[1];
}

// Covers the three operations a free-mode press can note; spin is not among them.
void vtkInteractorStyleXRV::empezar(int operacion) {
    switch (operacion) {
    case VTKIS_ROTATE: StartRotate(); break;
    case VTKIS_PAN: StartPan(); break;
    case VTKIS_DOLLY: StartDolly(); break;
    default: break;
    }
}

void vtkInteractorStyleXRV::terminar() {
    // Goes by the state VTK holds, not by the pending operation, so it ends what really started.
    switch (State) {
    case VTKIS_ROTATE: EndRotate(); break;
    case VTKIS_PAN: EndPan(); break;
    case VTKIS_SPIN: EndSpin(); break;
    case VTKIS_DOLLY: EndDolly(); break;
    default: break;
    }
}

const int* vtkInteractorStyleXRV::desde() const { return libre() ? previo_ : Interactor->GetLastEventPosition(); }

void vtkInteractorStyleXRV::OnLeftButtonDown() {
    buscarRenderer();
    if (!CurrentRenderer) return;
    const bool mayusculas = Interactor->GetShiftKey(), control = Interactor->GetControlKey();
    if (libre()) {
        // No roll: Ctrl alone turns as a plain drag does.
        pulsarLibre(mayusculas && control ? VTKIS_DOLLY : mayusculas ? VTKIS_PAN : VTKIS_ROTATE);
        return;
    }
    // A left press in tool mode also lifts the block that a held right button puts on the moves.
    botonDerechoPulsado = 0;
    if (mayusculas && control) StartDolly();
    else if (mayusculas) StartPan();
    else if (control) StartSpin();
    else StartRotate();
}

void vtkInteractorStyleXRV::OnLeftButtonUp() {
    if (libre()) {
        // Cleared before the state is looked at: after a plain click the operation would otherwise
        // still be waiting, and the next move with no button held would start it.
        pendiente_ = VTKIS_NONE;
        if (State == VTKIS_NONE) return;
        enPuntos(false);
        terminar();
        return;
    }
    botonDerechoPulsado = 0;
    if (modos_->modoRotar) {
        if (State == VTKIS_ROTATE) EndRotate();
    } else if (modos_->modoDesplazar) {
        if (State == VTKIS_PAN) EndPan();
    } else if (modos_->modoGirar) {
        if (State == VTKIS_SPIN) EndSpin();
    } else if (modos_->modoZoom) {
        if (State == VTKIS_DOLLY) EndDolly();
    }
}

void vtkInteractorStyleXRV::OnMiddleButtonDown() {
    buscarRenderer();
    if (!CurrentRenderer) return;
    const int* p = Interactor->GetEventPosition();
    // Panning starts at once, without waiting for a drag, so the previous point has to be set
    // here; the first step would otherwise be measured from wherever an earlier drag ended.
    previo_[0] = p[0];
    previo_[1] = p[1];
    StartPan();
}

void vtkInteractorStyleXRV::OnMiddleButtonUp() {
    if (State == VTKIS_PAN) EndPan();
}

void vtkInteractorStyleXRV::OnRightButtonDown() {
    buscarRenderer();
    if (!libre()) {
        botonDerechoPulsado = 1;
        return;
    }
    if (!CurrentRenderer) return;
    pulsarLibre(VTKIS_DOLLY);
}

void vtkInteractorStyleXRV::OnRightButtonUp() {
    if (!libre()) {
        botonDerechoPulsado = 0;
        return;
    }
    pendiente_ = VTKIS_NONE;
    // Only a dolly ends here, so a turn or pan already under way continues when the right button
    // is released.
    if (State != VTKIS_DOLLY) return;
    enPuntos(false);
    EndDolly();
}

// Looks for the renderer again at each step, since the pointer may have crossed into another one.
// Observers hear of the interaction after the camera has moved.
void vtkInteractorStyleXRV::hacer(void (vtkInteractorStyleXRV::*operacion)()) {
    buscarRenderer();
    (this->*operacion)();
    InvokeEvent(vtkCommand::InteractionEvent, nullptr);
}

void vtkInteractorStyleXRV::moverEnModoLibre() {
    switch (State) {
    case VTKIS_ROTATE: hacer(&vtkInteractorStyleXRV::Rotate); break;
    case VTKIS_PAN: hacer(&vtkInteractorStyleXRV::Pan); break;
    case VTKIS_SPIN: hacer(&vtkInteractorStyleXRV::Spin); break;
    case VTKIS_DOLLY: hacer(&vtkInteractorStyleXRV::Dolly); break;
    default: break;
    }
}

void vtkInteractorStyleXRV::moverEnModoHerramienta() {
    if (botonDerechoPulsado) return;
    // If several flags are on, the first in this order wins: rotate, pan, zoom, spin.
    if (modos_->modoRotar) hacer(&vtkInteractorStyleXRV::Rotate);
    else if (modos_->modoDesplazar) hacer(&vtkInteractorStyleXRV::Pan);
    else if (modos_->modoZoom) hacer(&vtkInteractorStyleXRV::Dolly);
    else if (modos_->modoGirar) hacer(&vtkInteractorStyleXRV::Spin);
}

void vtkInteractorStyleXRV::OnMouseMove() {
    if (!libre()) {
        moverEnModoHerramienta();
        return;
    }
    const int* p = Interactor->GetEventPosition();
    if (State == VTKIS_NONE && pendiente_ != VTKIS_NONE) {
        // Still a click: nothing moves.
        if (!esArrastre(p[0] - pulsado_[0], p[1] - pulsado_[1])) return;
        enPuntos(true);
        // The exchange empties the pending operation as it starts, so later moves skip this block
        // and go straight to the step.
        empezar(std::exchange(pendiente_, VTKIS_NONE));
        // The first step counts from the press, so the distance spent on telling a drag from a
        // click is not lost: pressed at x = 300 and recognised at 306, it covers 6 pixels.
        previo_[0] = pulsado_[0];
        previo_[1] = pulsado_[1];
    }
    moverEnModoLibre();
    // Stored last: done before the step, the difference would be zero and the camera would not
    // move.
    previo_[0] = p[0];
    previo_[1] = p[1];
}

// To be called once the camera has moved, and with a current renderer, which is not checked here.
void vtkInteractorStyleXRV::lucesSiguenCamara() {
    if (Interactor->GetLightFollowCamera()) CurrentRenderer->UpdateLightsGeometryToFollowCamera();
}

// About the vertical through the focal point, the view up kept upright.
void vtkInteractorStyleXRV::Rotate() {
    if (!CurrentRenderer) return;
    const int* p = Interactor->GetEventPosition();
    const int* p0 = desde();
    const int* tamano = CurrentRenderer->GetRenderWindow()->GetSize();
    vtkCamera* camara = CurrentRenderer->GetActiveCamera();
    double foco[3], posicion[3], arriba[3];
    camara->GetFocalPoint(foco);
    camara->GetPosition(posicion);
    camara->GetViewUp(arriba);
    // Pixel differences become angles in proportion to the window's size and the movement factor,
    // horizontal against width and vertical against height. The new position and view up are
    // worked out first and then set on the camera together.
    const Orbita o = girarEnTorno(foco, posicion, arriba, anguloRotacion(p[0] - p0[0], tamano[0], factorMovimiento),
                                  anguloRotacion(p[1] - p0[1], tamano[1], factorMovimiento));
    camara->SetPosition(o.posicion.data());
    camara->SetViewUp(o.arriba.data());
    camara->OrthogonalizeViewUp();
    // The near and far planes were fitted to the old position and could cut the building from the
    // new one.
    if (AutoAdjustCameraClippingRange) CurrentRenderer->ResetCameraClippingRange();
    lucesSiguenCamara();
    Interactor->Render();
}

void vtkInteractorStyleXRV::Spin() {
    if (!CurrentRenderer) return;
    const int* p = Interactor->GetEventPosition();
    const int* p0 = Interactor->GetLastEventPosition();
    const double* centro = CurrentRenderer->GetCenter();
    vtkCamera* camara = CurrentRenderer->GetActiveCamera();
    // Rolls about the line of sight; position and focal point stay put, so the clipping range
    // needs no refitting.
    camara->Roll(anguloGiro(p[0], p[1], p0[0], p0[1], centro[0], centro[1]));
    camara->OrthogonalizeViewUp();
    Interactor->Render();
}

void vtkInteractorStyleXRV::Pan() {
    if (!CurrentRenderer) return;
    const int* p = Interactor->GetEventPosition();
    const int* p0 = desde();
    vtkCamera* camara = CurrentRenderer->GetActiveCamera();
    double foco[4], punto[4], punto0[4];
    camara->GetFocalPoint(foco);
    // Overwrites `foco` with display coordinates; what matters is foco[2], the depth of the focal
    // point. Both pointer positions are taken back to the world at that depth, so what lies there
    // keeps up with the pointer.
    ComputeWorldToDisplay(foco[0], foco[1], foco[2], foco);
    ComputeDisplayToWorld(p[0], p[1], foco[2], punto);
    ComputeDisplayToWorld(p0[0], p0[1], foco[2], punto0);
    double f[3], posicion[3];
    camara->GetFocalPoint(f);
    camara->GetPosition(posicion);
    for (int i = 0; i < 3; ++i) {
        // Old minus new, because the camera moves against the drag: from world x = 2 to x = 5
        // gives -3, and the building appears to go 3 the other way. Shifting focal point and
        // position alike keeps the direction of view.
        const double m = punto0[i] - punto[i];
        f[i] += m;
        posicion[i] += m;
    }
    camara->SetFocalPoint(f);
    camara->SetPosition(posicion);
    lucesSiguenCamara();
    Interactor->Render();
}

void vtkInteractorStyleXRV::Dolly() {
    if (!CurrentRenderer) return;
    const double* centro = CurrentRenderer->GetCenter();
    // Only the vertical part of the drag counts.
    const int dy = Interactor->GetEventPosition()[1] - desde()[1];
    acercar(factorAcercamiento(dy, centro[1], factorMovimiento));
}

// Each notch of the wheel brings the camera 10 % nearer (forward) or farther, in every mode.
void vtkInteractorStyleXRV::OnMouseWheelForward() {
    buscarRenderer();
    acercar(1.1);
}

void vtkInteractorStyleXRV::OnMouseWheelBackward() {
    buscarRenderer();
    // The exact inverse of the forward step, so a notch each way restores the view.
    acercar(1 / 1.1);
}

void vtkInteractorStyleXRV::acercar(double z) {
    if (!CurrentRenderer) return;
    vtkCamera* camara = CurrentRenderer->GetActiveCamera();
    if (camara->GetParallelProjection()) {
        // In parallel projection distance does not affect size, so the scale is changed instead:
        // 11 with z = 1.1 becomes 10, and the building looks larger.
        camara->SetParallelScale(camara->GetParallelScale() / z);
    } else {
        // In perspective the distance to the focal point is divided by `z`, and the clipping range
        // has to follow.
        camara->Dolly(z);
        if (AutoAdjustCameraClippingRange) CurrentRenderer->ResetCameraClippingRange();
    }
    lucesSiguenCamara();
    Interactor->Render();
}
