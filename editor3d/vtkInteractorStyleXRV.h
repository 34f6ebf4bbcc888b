#pragma once

#include <vtkInteractorStyle.h>

class Vedificio;

// The editor window's navigation modes the style reads at every event: free trackball,
// or tool mode where one of rotate, pan, zoom or spin follows every pointer move.
struct ModosNavegacion {
    unsigned char modoTrackball = 1;
    unsigned char modoRotar = 0;
    unsigned char modoDesplazar = 0;
    unsigned char modoZoom = 0;
    unsigned char modoGirar = 0;
};

// The system's own interactor style. In free mode a drag turns the view about the vertical
// (left), pans (Shift+left or middle) or dollies (Shift+Ctrl+left or right) the camera, with
// the building's faces drawn as points while it lasts; a left or right press that moves no
// farther than a click moves nothing, so that the window can take it as a click. In tool
// mode the mode that is on moves the camera with every pointer move, button or not, unless
// the right button is held. The wheel zooms in both.
class vtkInteractorStyleXRV : public vtkInteractorStyle {
public:
    static vtkInteractorStyleXRV* New();
    vtkTypeMacro(vtkInteractorStyleXRV, vtkInteractorStyle);

    // The scene whose faces are drawn as points, and the modes; neither owned.
    void ponEscena(Vedificio* escena) { escena_ = escena; }
    void ponModos(const ModosNavegacion* modos) { modos_ = modos; }

    void OnMouseMove() override;
    void OnLeftButtonDown() override;
    void OnLeftButtonUp() override;
    void OnMiddleButtonDown() override;
    void OnMiddleButtonUp() override;
    void OnRightButtonDown() override;
    void OnRightButtonUp() override;
    void Rotate() override;
    void Spin() override;
    void Pan() override;
    void Dolly() override;
    void OnMouseWheelForward() override;
    void OnMouseWheelBackward() override;

    float factorMovimiento = 10.0f;
    unsigned char botonDerechoPulsado = 0;

protected:
    vtkInteractorStyleXRV() = default;
    ~vtkInteractorStyleXRV() override = default;

private:
    vtkInteractorStyleXRV(const vtkInteractorStyleXRV&) = delete;
    void operator=(const vtkInteractorStyleXRV&) = delete;

    bool libre() const { return !modos_ || modos_->modoTrackball; }
    // A free-mode press: its operation starts once the pointer has moved beyond a click.
    void pulsarLibre(int operacion);
    void empezar(int operacion);
    void terminar();
    // Where the pointer was at the previous step of the operation.
    const int* desde() const;
    void buscarRenderer();
    void enPuntos(bool puntos);
    void moverEnModoLibre();
    void moverEnModoHerramienta();
    void hacer(void (vtkInteractorStyleXRV::*operacion)());
    void lucesSiguenCamara();
    // The camera brought nearer by `z` (> 1) or taken away (< 1).
    void acercar(double z);

    Vedificio* escena_ = nullptr;
    const ModosNavegacion* modos_ = nullptr;
    int pendiente_ = 0;   // VTKIS_NONE, or the operation a free-mode press waits to start
    int pulsado_[2] = {0, 0};
    int previo_[2] = {0, 0};
};
