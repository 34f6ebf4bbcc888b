#pragma once

#include <QWidget>

#include <vtkActor.h>
#include <vtkGenericOpenGLRenderWindow.h>
#include <vtkLookupTable.h>
#include <vtkRenderer.h>
#include <vtkSmartPointer.h>

#include <vector>

#include "usage/AlfombraHorario.h"

class QLabel;
class QLineEdit;
class QVTKOpenGLNativeWidget;

// The carpet plot of an annual schedule ("Gráfico"): 365 days by 24 hours, the value as
// height and as colour through a lookup table from white (lowest) to red (highest), with
// the day and hour frame and its labels.
class TforVentanaGrafico3D : public QWidget {
    Q_OBJECT
public:
    explicit TforVentanaGrafico3D(QWidget* padre = nullptr);

    // Builds the scene from 8760 values (day-major) and renders it.
    void dibujarAlfombra(const std::vector<float>& valores);

    QVTKOpenGLNativeWidget* BCB = nullptr;
    vtkRenderer* dameRenderer() const { return renderer_; }
    vtkActor* dameSuperficie() const { return superficie_; }
    vtkLookupTable* dameTabla() const { return tabla_; }
    const AlfombraHorario& dameAlfombra() const { return alfombra_; }

private:
    vtkSmartPointer<vtkActor> crearSuperficie();
    vtkSmartPointer<vtkActor> crearMarco();
    void anadirEtiqueta(const char* texto, double x, double y);

    vtkSmartPointer<vtkGenericOpenGLRenderWindow> ventana_;
    vtkSmartPointer<vtkRenderer> renderer_;
    vtkSmartPointer<vtkActor> superficie_;
    vtkSmartPointer<vtkLookupTable> tabla_;
    AlfombraHorario alfombra_;
    QLineEdit* edtMax = nullptr;
    QLineEdit* edtMin = nullptr;
};
