#pragma once

#include <QWidget>

#include <vtkNew.h>

class Muro;
class QVTKOpenGLNativeWidget;
class vtkGenericOpenGLRenderWindow;
class vtkRenderer;

// The small 3D preview of a wall in its dialog: the wall's face and outline with its
// openings, seen along the wall's normal on white.
class VistaPreviaMuro : public QWidget {
    Q_OBJECT
public:
    explicit VistaPreviaMuro(QWidget* padre = nullptr);
    ~VistaPreviaMuro() override;

    // Redraws the wall and its openings as they stand; the camera is placed again.
    void mostrar(Muro& muro);
    void zoom(double factor);
    vtkRenderer* dameRenderer() const { return renderer; }
    vtkGenericOpenGLRenderWindow* dameVentana() const { return ventana; }
    int dameNumeroHuecos() const { return huecos; }

private:
    QVTKOpenGLNativeWidget* lienzo;
    vtkNew<vtkGenericOpenGLRenderWindow> ventana;
    vtkNew<vtkRenderer> renderer;
    int huecos = 0;
};
